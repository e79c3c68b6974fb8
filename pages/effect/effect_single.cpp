// The Effect 1-99 pages with one register list: the list, buttons and knobs of Lock, Delete and
// Rename, then their page code: a range of registers of the shown region locked, deleted after a
// Yes/No box, or one register renamed, in every region chosen in the region pane.
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define EFFECT_SINGLE_LIST(single, page_marks)                                                           \
  {1, 11, 12, 100, 150, {"No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""},                     \
   {35, 110, 40, 60, 40, 40, 40, 40, 45, 50, 50}, {1, 1, 1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0}, 0, \
   single, page_marks, 150, 438, 1}
const ListRecord Effect199SingleLists[] = {EFFECT_SINGLE_LIST(0, 1), {0}};
const ListRecord Effect199RenameLists[] = {EFFECT_SINGLE_LIST(1, 0), {0}};
#undef EFFECT_SINGLE_LIST

namespace {
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x0, int32_t y0, int32_t x1,
                           int32_t y1, const char* item) {
  return {id, label, nullptr, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}
constexpr ButtonRecord RegionKey(const char* item) { return Key(1, "", BT_LOCAL_TAB, 100, 105, 200, 150, item); }
constexpr ButtonRecord OperationKey(const char* label, int32_t type, const char* item) {
  return Key(49, label, type, 112, 448, 196, 513, item);
}
}  // namespace

const ButtonRecord EffectLockButtons[] = {
    RegionKey("LOCAL@Effect@Lock@Region#*"), OperationKey("Lock", BT_TOGGLE, "LOCAL@Effect@Lock@Lock#*"), {}};
const ButtonRecord EffectDeleteButtons[] = {RegionKey("LOCAL@Effect@Delete@Region#*"),
                                            OperationKey("Delete", BT_MOMENTARY, "LOCAL@Effect@Delete@Delete#*"),
                                            {}};
const ButtonRecord EffectRenameButtons[] = {RegionKey("LOCAL@Effect@Rename@Region#*"),
                                            OperationKey("Rename", BT_JUMP_KEY, "LOCAL@Effect@Rename@Rename#*"),
                                            {}};

const KnobRecord EffectRangeKnobs[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1},
    {0},
};
const KnobRecord EffectRegisterKnobs[] = {{1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}, {0}};

const PageProcPair EffectLockPagePair = {EffectLockPage_Proc, EffectLockPage_Init};
const PageProcPair EffectDeletePagePair = {EffectDeletePage_Proc, EffectDeletePage_Init};
const PageProcPair EffectRenamePagePair = {EffectRenamePage_Proc, EffectRenamePage_Init};

// ---- Shared ---------------------------------------------------------------------------------------

namespace {

const EffectRegisterRow& Current() { return EffectState.single[EffectState.current]; }
bool CurrentLocked() { return Current().le[0] == 'L'; }

enum class Kind { Lock, Delete, Rename };
struct SinglePage {
  Kind kind;
  const char* region;     // the region button's item
  const char* operation;  // button 49's item
  const char* recall;     // carried by no record
};
constexpr SinglePage kLock = {Kind::Lock, "LOCAL@Effect@Lock@Region", "LOCAL@Effect@Lock@Lock",
                              "LOCAL@Effect@Lock@Recall"};
constexpr SinglePage kDelete = {Kind::Delete, "LOCAL@Effect@Delete@Region", "LOCAL@Effect@Delete@Delete",
                                "LOCAL@Effect@Delete@Recall"};
constexpr SinglePage kRename = {Kind::Rename, "LOCAL@Effect@Rename@Region", "LOCAL@Effect@Rename@Rename",
                                "LOCAL@Effect@Rename@Recall"};

void Operate(Kind kind) {
  switch (kind) {
    case Kind::Lock: EffectLockPage_ToggleLock(); break;
    case Kind::Delete: EffectDeletePage_Confirm(); break;
    case Kind::Rename: EffectRenamePage_OpenKeyboard(); break;
  }
}

void Recall(Kind kind) {
  if (kind == Kind::Rename) {
    EffectRegs_RecallOne(0, EffectState.current);
    return;
  }
  EffectRegs_Recall(0, EffectState.range_count, EffectState.current);
  EffectState.range_count = 1;
}

// The messages of the three pages; Lock shows the lock state again after every change of the
// selection or the current register.
int32_t SingleProc(const SinglePage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  const bool lock = page.kind == Kind::Lock;
  const bool rename = page.kind == Kind::Rename;
  const EffectRange range = EffectRegs_Range();
  bool changed = false;
  switch (code) {
    case MSG_TICK: EffectRegs_DrawDetailOnTick(); break;
    case LMSG_LISTSEL:
      if (a != 1) break;
      if (rename) EffectRenamePage_SelectRow(static_cast<int32_t>(b));
      else changed = EffectRegs_SelectRow(range, static_cast<int32_t>(b)) == 0;
      break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, page.region)) EffectRegs_OpenRegionPane();
      else if (EffectRegs_IsPath(a, page.operation)) Operate(page.kind);
      else if (EffectRegs_IsPath(a, page.recall)) {
        Recall(page.kind);
        changed = true;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && rename) EffectRenamePage_SetRegisterKnob(static_cast<int32_t>(b));
      else if (a == 1) changed = EffectRegs_SetRegisterKnob(range, static_cast<int32_t>(b)) == 0;
      else if (a == 3 && !rename) changed = EffectRegs_SetNumKnob(range, static_cast<int32_t>(b)) == 0;
      break;
    case LMSG_LISTFLASH:
      if (a == 1 && !rename) changed = EffectRegs_ToggleAll(range) == 0;
      break;
    case LMSG_PANEQUIT: changed = EffectRegs_OnPaneQuit(a) == 1; break;
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_EFFECT)
        changed = EffectRegs_OnRegister(static_cast<int32_t>(b), static_cast<int32_t>(c)) == 1;
      break;
    default: break;
  }
  if (lock && changed) EffectLockPage_ShowLock();
  return 0;
}

// Entry of the three pages: the list and the shown region's list read again.
void EnterList() {
  EffectState.detail_redraw = 0;
  EffectRegs_LoadList();
  RegList_SetNotify(1);
  EffectRegs_ReadList(EffectState.shown);
}

int32_t Leave() {
  RegList_SetNotify(0);
  return 1;
}

}  // namespace

// ---- Lock ---------------------------------------------------------------------------------------------

int32_t EffectLockPage_ShowLock() {
  Local_Post(CurrentLocked() ? "LOCAL@Effect@Lock@Lock#true" : "LOCAL@Effect@Lock@Lock#false");
  return 0;
}

int32_t EffectLockPage_ToggleLock() {
  EffectRegs_SendLock(EffectRegs_MaskText(), EffectState.current + 1, EffectState.current + EffectState.range_count,
                      !CurrentLocked());
  return 0;
}

int32_t EffectLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return SingleProc(kLock, code, a, b, c);
}

int32_t EffectLockPage_Init(int32_t on) {
  if (!on) return Leave();
  EnterList();
  EffectRegs_EnterRange(EffectRegs_Range());
  EffectLockPage_ShowLock();
  return 0;
}

// ---- Delete -------------------------------------------------------------------------------------------

int32_t EffectDeletePage_Confirm() {
  EffectRegs_AskDelete("Effect 1-99 Delete", EffectDeletePage_Delete);
  return 0;
}

int32_t EffectDeletePage_Delete(intptr_t) {
  EffectRegs_SendDelete(EffectRegs_MaskText(), EffectState.current + 1, EffectState.current + EffectState.range_count);
  return 0;
}

int32_t EffectDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return SingleProc(kDelete, code, a, b, c);
}

int32_t EffectDeletePage_Init(int32_t on) {
  if (!on) return Leave();
  EnterList();
  EffectRegs_EnterRange(EffectRegs_Range());
  return 0;
}

// ---- Rename -------------------------------------------------------------------------------------------

int32_t EffectRenamePage_SelectRow(int32_t row) {
  if (row < 0 || row >= EFFECT_REGISTERS) return -1;
  EffectState.current = row;
  NB_SetVar(1, row + 1);
  EffectState.detail_redraw = 1;
  return 0;
}

int32_t EffectRenamePage_SetRegisterKnob(int32_t value) {
  if (value < 1 || value > EFFECT_REGISTERS) return -1;
  EffectState.current = value - 1;
  List_SetCurrentRow(1, EffectState.current);
  EffectState.detail_redraw = 1;
  return 0;
}

int32_t EffectRenamePage_OpenKeyboard() {
  EffectRegs_OpenNameKeyboard(Current().name, EffectRenamePage_Rename);
  return 0;
}

int32_t EffectRenamePage_Rename(intptr_t text) {
  EffectRegs_SendRename(EffectRegs_MaskText(), EffectState.current + 1, reinterpret_cast<const char*>(text));
  return 0;
}

int32_t EffectRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return SingleProc(kRename, code, a, b, c);
}

int32_t EffectRenamePage_Init(int32_t on) {
  if (!on) return Leave();
  EnterList();
  NB_SetVar(1, EffectState.current + 1);
  List_SetCurrentRow(1, EffectState.current);
  return 0;
}
