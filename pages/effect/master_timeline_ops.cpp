// The Master Timeline operation pages: the lists, buttons and knobs of Lock, Copy, Move, Swap,
// Delete and Rename, then their code: a range of master timeline registers locked or deleted on
// the 13-column list, one renamed, or a range copied, moved or swapped between two lists.
#include <cstdio>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/effect/effect_regs.h"
#include "pages/effect/master_timeline.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define MT_PAIR_LIST(id, x) \
  {id, 3, 12, x, 86, {"No", "Name", "L/E"}, {30, 110, 90}, {1, 1, LIST_SEPARATOR_NONE}, 0, 0, 1, 86, 374, 1}
// Ids 1 and 2 are the left (from) and right (to) list; FillPairLists addresses them by these
// numbers.
const ListRecord MasterTimelinePairLists[] = {MT_PAIR_LIST(1, 100), MT_PAIR_LIST(2, 420), {0}};
#undef MT_PAIR_LIST

// The shared part of the operation keys: same height, style and layout, with only id, label, type,
// width and item given.
#define MT_KEY(id, label, type, x0, x1, item) \
  {id, label, nullptr, type, x0, 448, x1, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
// The word is joined to its neighbours as string literals, so it must be a literal itself. "Copy"
// gives "LOCAL@Effect@Master Timeline@Copy@Copy#*", the path that PathsOf spells out and IsLocal
// builds when the press comes back.
#define MT_OPERATION(word, type) MT_KEY(49, word, type, 112, 196, "LOCAL@Effect@Master Timeline@" word "@" word "#*")
#define MT_WITHOUT_NAME(word) MT_KEY(50, "W/o Name", BT_TOGGLE, 210, 294, "LOCAL@Effect@Master Timeline@" word "@W/o Name#*")
// Lock is a toggle because its lamp has a state to show, which ShowLock posts; the other
// operations hold none.
const ButtonRecord MasterTimelineLockButtons[] = {MT_OPERATION("Lock", BT_TOGGLE), {}};
const ButtonRecord MasterTimelineCopyButtons[] = {MT_OPERATION("Copy", BT_MOMENTARY), MT_WITHOUT_NAME("Copy"), {}};
const ButtonRecord MasterTimelineMoveButtons[] = {MT_OPERATION("Move", BT_MOMENTARY), MT_WITHOUT_NAME("Move"), {}};
const ButtonRecord MasterTimelineSwapButtons[] = {MT_OPERATION("Swap", BT_MOMENTARY), MT_WITHOUT_NAME("Swap"), {}};
const ButtonRecord MasterTimelineDeleteButtons[] = {MT_OPERATION("Delete", BT_MOMENTARY), {}};
const ButtonRecord MasterTimelineRenameButtons[] = {MT_OPERATION("Rename", BT_JUMP_KEY), {}};
#undef MT_KEY
#undef MT_OPERATION
#undef MT_WITHOUT_NAME

// Num keeps id 3 and Knob2, as on the two-list pages, although there is no knob with id 2 here.
const KnobRecord MasterTimelineRangeKnobs[] = {{1, "Master Reg", 16, 1, MT_REGISTERS, "Panel@Common@Knob0", 1},
                                               {3, "Num", 16, 1, MT_REGISTERS, "Panel@Common@Knob2", 1},
                                               {0}};
const KnobRecord MasterTimelineCopyKnobs[] = {{1, "From Reg", 16, 1, MT_REGISTERS, "Panel@Common@Knob0", 1},
                                              {2, "To Reg", 16, 1, MT_REGISTERS, "Panel@Common@Knob1", 1},
                                              {3, "Num", 16, 1, MT_REGISTERS, "Panel@Common@Knob2", 1},
                                              {0}};
const KnobRecord MasterTimelineSwapKnobs[] = {{1, "Left Reg", 16, 1, MT_REGISTERS, "Panel@Common@Knob0", 1},
                                              {2, "Right Reg", 16, 1, MT_REGISTERS, "Panel@Common@Knob1", 1},
                                              {3, "Num", 16, 1, MT_REGISTERS, "Panel@Common@Knob2", 1},
                                              {0}};

const PageProcPair MasterTimelineLockPagePair = {MasterTimelineLockPage_Proc, MasterTimelineLockPage_Init};
const PageProcPair MasterTimelineCopyPagePair = {MasterTimelineCopyPage_Proc, MasterTimelineCopyPage_Init};
const PageProcPair MasterTimelineMovePagePair = {MasterTimelineMovePage_Proc, MasterTimelineMovePage_Init};
const PageProcPair MasterTimelineSwapPagePair = {MasterTimelineSwapPage_Proc, MasterTimelineSwapPage_Init};
const PageProcPair MasterTimelineDeletePagePair = {MasterTimelineDeletePage_Proc, MasterTimelineDeletePage_Init};
const PageProcPair MasterTimelineRenamePagePair = {MasterTimelineRenamePage_Proc, MasterTimelineRenamePage_Init};

namespace {

MasterTimelineState& S() { return MasterTimelineShared; }
constexpr char kListItem[] = "Effect@Master Timeline@Store/Recall@List";

// Holds addresses, not values, so a range made at the start of ListProc still sees changes to the
// shared state made later in the same call.
EffectRange Range() { return {&S().current, &S().count, MT_REGISTERS}; }
// The first registers are separate from the list pages' current one, but the count is the same
// variable, so a Num set on Lock or Delete carries over to Copy, Move and Swap.
EffectPairRange PairRange() { return {&S().from, &S().to, &S().count, MT_REGISTERS}; }

// The test for -1 comes first, because it keeps the index out of the table's range when no
// register is current.
bool CurrentLocked() { return S().current >= 0 && MasterTimelineTable[S().current].le[0] == 'L'; }

void ReadList() { Net_SendCommandF("read %s", kListItem); }

void SendMasterRecall() { Net_SendCommandF("put Master@Effect@Recall@Recall#%d", S().current + 1); }

// ---- Lock, Delete, Rename: the 13-column list ----

enum class ListPage { Lock, Delete, Rename };

// The two local items a list page answers to, chosen by page so that ListProc can serve all three.
struct ListPaths {
  const char* operation;
  const char* recall;  // carried by no record
};
ListPaths PathsOf(ListPage page) {
  switch (page) {
    case ListPage::Lock: return {"LOCAL@Effect@Master Timeline@Lock@Lock", "LOCAL@Effect@Master Timeline@Lock@Recall"};
    case ListPage::Delete:
      return {"LOCAL@Effect@Master Timeline@Delete@Delete", "LOCAL@Effect@Master Timeline@Delete@Recall"};
    case ListPage::Rename:
      return {"LOCAL@Effect@Master Timeline@Rename@Rename", "LOCAL@Effect@Master Timeline@Rename@Recall"};
  }
  return {"", ""};
}

// The lamp shows the lock of the first register only, whatever the rest of the range holds.
void ShowLock() {
  Local_Post(CurrentLocked() ? "LOCAL@Effect@Master Timeline@Lock@Lock#true"
                             : "LOCAL@Effect@Master Timeline@Lock@Lock#false");
}

// The whole range follows the first register's lock: one command per register.
void ToggleLock() {
  // Worked out once, before the loop, so a mixed range ends up uniform. With register 5 locked and
  // Num 3, registers 5, 6 and 7 are all sent the unlocking word, even if 6 was unlocked already.
  // The table is not changed here; it follows the server's reports.
  const char* word = BoolStringNot(CurrentLocked());
  for (int32_t n = S().current + 1; n <= S().current + S().count; ++n)
    Net_SendCommandF("put Effect@Master Timeline@Lock#%d,%s", n, word);
}

int32_t DeleteOnYes(intptr_t) {
  // One command covers the range with its first and last register, both included: current 4 and
  // count 3 give "#5,7". The shared state is read when the question is answered, not when it is
  // asked.
  Net_SendCommandF("put Effect@Master Timeline@Delete#%d,%d", S().current + 1, S().current + S().count);
  return 0;
}

int32_t RenameOnEntry(intptr_t text) {
  char name[EFFECT_KEYBOARD_CUT];
  // The entry arrives as a text pointer packed in an integer. When the cleaning refuses it,
  // nothing is sent and the register keeps its name.
  if (!EffectRegs_CleanName(reinterpret_cast<const char*>(text), name, sizeof name)) return 0;
  Net_SendCommandF("put Effect@Master Timeline@Rename#%d,%s", S().current + 1, name);
  return 0;
}

void Operate(ListPage page) {
  switch (page) {
    // Only Lock acts at once. Delete and Rename open a popup or the keyboard, and their command
    // goes out from the callback.
    case ListPage::Lock: ToggleLock(); break;
    case ListPage::Delete: EffectRegs_AskDelete("Master Timeline Delete", DeleteOnYes); break;
    case ListPage::Rename: EffectRegs_OpenNameKeyboard(MasterTimelineTable[S().current].name, RenameOnEntry); break;
  }
}

void Recall(ListPage page) {
  if (S().current < 0) return;
  // Rename has no range, so it sends the command and leaves selection and count alone.
  if (page == ListPage::Rename) {
    SendMasterRecall();
    return;
  }
  if (S().count < 1) return;
  SendMasterRecall();
  // Runs while the count still has its old value; only afterwards does the range shrink to the one
  // recalled register.
  EffectRegs_SelectRecalled(Range(), S().current);
  S().tabs_redraw = 1;
  S().count = 1;
}

int32_t ListProc(ListPage page, uint32_t code, intptr_t a, intptr_t b) {
  const bool rename = page == ListPage::Rename;
  // Shared by Lock, Delete and Rename. Each case that may have altered the range or a register
  // sets "changed", and the lamp is brought up to date once at the end.
  const EffectRange range = Range();
  const ListPaths paths = PathsOf(page);
  const int32_t value = static_cast<int32_t>(b);
  bool changed = false;
  switch (code) {
    case MSG_TICK: MasterTimeline_DrawGroupTabs(); break;
    case MSG_PRESS: MasterTimeline_PressGroupTab(static_cast<int32_t>(a), value); break;
    case MSG_ITEM:
      // A refused value returns -1 and does not count as a change. Any accepted register does,
      // since it may be the one the lamp shows.
      if (EffectRegs_IsPath(a, kListItem)) changed = MasterTimeline_ParseListValue(listener::ItemValue(b)) >= 0;
      break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH: changed = EffectRegs_RangeMessage(range, rename, code, a, b) == 1; break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, paths.operation)) Operate(page);
      else if (EffectRegs_IsPath(a, paths.recall)) Recall(page);
      break;
    default: break;
  }
  // Only Lock has a lamp that depends on the current register, so the other pages have nothing to
  // refresh.
  if (changed && page == ListPage::Lock) ShowLock();
  return 0;
}

int32_t ListInit(ListPage page, int32_t on) {
  if (!on) {
    // Undoes the key change made on entry, so each visit has to pair the two calls.
    MasterTimeline_LeaveListKeys();
    return 1;
  }
  MasterTimeline_EnterListKeys();
  // The list is filled at once from the last reported values, and the read then asks for current
  // ones, which arrive as item messages and replace rows one by one.
  MasterTimeline_FillList();
  ReadList();
  // After this the current register is a valid index, which ToggleLock, Operate and the Rename
  // branch below rely on.
  if (S().current < 0) S().current = 0;
  // Rename works on a single register, so row and knob are set directly instead of through the
  // range helper.
  if (page == ListPage::Rename) {
    List_SetCurrentRow(1, S().current);
    NB_SetVar(1, S().current + 1);
    return 0;
  }
  EffectRegs_EnterRange(Range());
  if (page == ListPage::Lock) ShowLock();
  return 0;
}

// ---- Copy, Move, Swap: two lists ----

struct PairPage {
  const char* word;  // of the items and the command
  int32_t image;
  bool swap;
};
constexpr PairPage kCopy = {"Copy", IMG_migiya, false};
constexpr PairPage kMove = {"Move", IMG_migiya, false};
constexpr PairPage kSwap = {"Swap", IMG_ryouya, true};
// The id that MT_OPERATION gives each operation key; the inhibit in UpdateButtons relies on it.
constexpr int32_t kOperationButton = 49;

bool IsLocal(const PairPage& page, intptr_t path, const char* name) {
  char item[96];
  // Rebuilds the page's item from its word, so one handler recognises the keys of all three pages.
  // For Copy and "W/o Name" it is "LOCAL@Effect@Master Timeline@Copy@W/o Name".
  std::snprintf(item, sizeof item, "LOCAL@Effect@Master Timeline@%s@%s", page.word, name);
  return EffectRegs_IsPath(path, item);
}

// The W/o Name lamp; the operation is greyed while it could not be carried out (Copy and Move
// onto their own first register, Swap of overlapping ranges).
void UpdateButtons(const PairPage& page) {
  char item[96];
  std::snprintf(item, sizeof item, "LOCAL@Effect@Master Timeline@%s@W/o Name#%s", page.word,
                BoolString(S().without_name));
  Local_Post(item);
  const int32_t l = S().from, r = S().to, n = S().count;
  // Swap needs two ranges apart from each other: with from 0 and Num 5, to 4 is blocked because 0
  // + 5 > 4, while to 5 is allowed. Copy and Move are blocked only on the same first register, so
  // partly overlapping ranges pass.
  const bool blocked = page.swap ? (l <= r && l + n > r) || (l >= r && l < r + n) : l == r;
  BT_SetInhibit(kOperationButton, blocked ? 1 : 0);
}

void FillPairLists() {
  // Both lists show the same 99 registers, so a register always has the same row in each.
  for (int32_t list = 1; list <= 2; ++list) {
    for (int32_t index = 0; index < MT_REGISTERS; ++index) {
      const MasterTimelineRegister& r = MasterTimelineTable[index];
      List_SetCell(list, 0, index, NumString(index + 1));
      List_SetCell(list, 1, index, r.name);
      List_SetCell(list, 2, index, r.le);
    }
  }
  // A separate loop, because one call sets the look of a register in both lists.
  for (int32_t index = 0; index < MT_REGISTERS; ++index) MasterTimeline_SetRowLook(index);
}

void SendOperation(const PairPage& page) {
  // Sends first and last source register, then the first target; the target's end follows from the
  // length. From 9, Num 3 and to 19 give "#10,12,20" and the W/o Name word.
  Net_SendCommandF("put Effect@Master Timeline@%s#%d,%d,%d,%s", page.word, S().from + 1, S().from + S().count,
                   S().to + 1, BoolString(S().without_name));
}

int32_t PairProc(const PairPage& page, uint32_t code, intptr_t a, intptr_t b) {
  bool changed = false;
  switch (code) {
    case MSG_ITEM:
      // A report needs no button update, since the inhibit depends on the two ranges and not on
      // what the registers hold.
      if (EffectRegs_IsPath(a, kListItem)) MasterTimeline_ParseListValue(listener::ItemValue(b));
      break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH: changed = EffectRegs_PairRangeMessage(PairRange(), code, a, b) == 1; break;
    case LMSG_BTNSEL:
      if (IsLocal(page, a, "W/o Name")) {
        // Switched locally without a command; the server learns of it as the last field of the
        // next operation. The flag is shared, so it stays set when changing between Copy, Move and
        // Swap.
        S().without_name = !S().without_name;
        changed = true;
      } else if (IsLocal(page, a, page.word)) {
        SendOperation(page);
      }
      break;
    default: break;
  }
  if (changed) UpdateButtons(page);
  return 0;
}

int32_t PairInit(const PairPage& page, int32_t on) {
  // Unlike the list pages, these change no key table, so leaving has nothing to restore.
  if (!on) return 1;
  FillPairLists();
  ReadList();
  // Has to come before UpdateButtons, which judges the operation by the from, to and count in
  // force on this page.
  EffectRegs_PairEnterRange(PairRange());
  UpdateButtons(page);
  // Drawn once on entry, in the space between the columns of the left list, which end at 100 + 230
  // = 330, and the right list at 420.
  Blit_SurfaceUpd(385, 250, Graphics_Image(page.image));
  return 0;
}

}  // namespace

int32_t MasterTimelineLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // The page functions from here on only add their page's identity; behaviour is changed in
  // ListProc and ListInit and then applies to Lock, Delete and Rename alike.
  return ListProc(ListPage::Lock, code, a, b);
}
int32_t MasterTimelineLockPage_Init(int32_t on) { return ListInit(ListPage::Lock, on); }
int32_t MasterTimelineDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ListProc(ListPage::Delete, code, a, b);
}
int32_t MasterTimelineDeletePage_Init(int32_t on) { return ListInit(ListPage::Delete, on); }
int32_t MasterTimelineRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ListProc(ListPage::Rename, code, a, b);
}
int32_t MasterTimelineRenamePage_Init(int32_t on) { return ListInit(ListPage::Rename, on); }

int32_t MasterTimelineCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // The same arrangement for the two-list pages, where a constant PairPage takes the place of the
  // enum value.
  return PairProc(kCopy, code, a, b);
}
int32_t MasterTimelineCopyPage_Init(int32_t on) { return PairInit(kCopy, on); }
int32_t MasterTimelineMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(kMove, code, a, b);
}
int32_t MasterTimelineMovePage_Init(int32_t on) { return PairInit(kMove, on); }
int32_t MasterTimelineSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(kSwap, code, a, b);
}
int32_t MasterTimelineSwapPage_Init(int32_t on) { return PairInit(kSwap, on); }
