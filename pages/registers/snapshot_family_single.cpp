// The Wipe, DME and Key Snapshot pages with one register list: the lists, buttons and knobs of
// Lock, Delete and Rename, then their page code, written once for the three families: a range of
// the current region's registers locked or unlocked, deleted after a Yes/No box, or one register
// renamed, in every region chosen in the family's region pane.
#include <cstdio>

#include "components/button_procs.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/registers/snapshot_family.h"
#include "pages/registers/snapshot_family_pages.h"
#include "pages/registers/snapshot_pages.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

// "No", "Name", "L/E" and the mark columns, whose titles the page sets.
#if SW_ME_COUNT == 5
#define WIPE_COLUMNS 9
#define WIPE_WIDTHS 35, 120, 65, 55, 55, 55, 55, 55, 55
#define KEY_COLUMNS WIPE_COLUMNS
#define KEY_WIDTHS WIPE_WIDTHS
#else
#define WIPE_COLUMNS 13
#define WIPE_WIDTHS 35, 120, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40
#define KEY_COLUMNS 10
#define KEY_WIDTHS 35, 120, 80, 45, 45, 45, 45, 45, 45, 45
#endif
#define FAMILY_LIST(columns, single, page_marks, ...)                                                  \
  {1, columns, 11, 100, 150, {"No", "Name", "L/E"}, {__VA_ARGS__}, {1, 1, 1, LIST_SEPARATOR_NONE}, 0, single, \
   page_marks, 150, 414, 1}
const ListRecord WipeSnapshotRangeLists[] = {FAMILY_LIST(WIPE_COLUMNS, 0, 1, WIPE_WIDTHS), {0}};
const ListRecord WipeSnapshotRenameLists[] = {FAMILY_LIST(WIPE_COLUMNS, 1, 0, WIPE_WIDTHS), {0}};
const ListRecord KeySnapshotRangeLists[] = {FAMILY_LIST(KEY_COLUMNS, 0, 1, KEY_WIDTHS), {0}};
const ListRecord KeySnapshotRenameLists[] = {FAMILY_LIST(KEY_COLUMNS, 1, 0, KEY_WIDTHS), {0}};
#undef FAMILY_LIST
#undef KEY_WIDTHS
#undef KEY_COLUMNS
#undef WIPE_WIDTHS
#undef WIPE_COLUMNS

#define SINGLE_KEY(id, label, type, x0, y0, x1, y1, procs, item) \
  {id, label, nullptr, type, x0, y0, x1, y1, procs, {item}, KNOB_NONE, 0}
#define REGION_KEY(procs, item) SINGLE_KEY(1, "", BT_LOCAL_TAB, 100, 85, 200, 130, procs, item)
#define OPERATION_KEY(label, type, item) SINGLE_KEY(49, label, type, 112, 448, 196, 513, BT_GENERIC, item)
// The Lock page's region key is a generic one; those of Delete and Rename take the pull-down class.
#define SINGLE_BUTTONS(Family, word)                                                                         \
  const ButtonRecord Family##LockButtons[] = {REGION_KEY(BT_GENERIC, "LOCAL@" word "@Lock@Region#*"),       \
                                              OPERATION_KEY("Lock", BT_TOGGLE, "LOCAL@" word "@Lock@Lock#*"), \
                                              {0}};                                                          \
  const ButtonRecord Family##DeleteButtons[] = {                                                             \
      REGION_KEY(BT_REGION_KEY_PROCS, "LOCAL@" word "@Delete@Region#*"),                                     \
      OPERATION_KEY("Delete", BT_MOMENTARY, "LOCAL@" word "@Delete@Delete#*"), {0}};                         \
  const ButtonRecord Family##RenameButtons[] = {                                                             \
      REGION_KEY(BT_REGION_KEY_PROCS, "LOCAL@" word "@Rename@Region#*"),                                     \
      OPERATION_KEY("Rename", BT_JUMP_KEY, "LOCAL@" word "@Rename@Rename#*"), {0}};
SINGLE_BUTTONS(WipeSnapshot, "Wipe Snapshot")
SINGLE_BUTTONS(DmeSnapshot, "DME Snapshot")
SINGLE_BUTTONS(KeySnapshot, "Key Snapshot")
#undef SINGLE_BUTTONS
#undef OPERATION_KEY
#undef REGION_KEY
#undef SINGLE_KEY

#define REGISTER_KNOB(registers) {1, "Register", 16, 1, registers, "Panel@Common@Knob0", 1}
const KnobRecord WipeSnapshotRangeKnobs[] = {
    REGISTER_KNOB(10), {3, "Num", 16, 1, 10, "Panel@Common@Knob2", 1}, {0}};
const KnobRecord WipeSnapshotRegisterKnobs[] = {REGISTER_KNOB(10), {0}};
const KnobRecord KeySnapshotRangeKnobs[] = {REGISTER_KNOB(4), {3, "Num", 16, 1, 4, "Panel@Common@Knob2", 1}, {0}};
const KnobRecord KeySnapshotRegisterKnobs[] = {REGISTER_KNOB(4), {0}};
#undef REGISTER_KNOB

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

enum class Op { Lock, Delete, Rename };
struct SinglePage {
  const SnapshotFamily& family;
  Op op;
  const char* region;     // the region key's item
  const char* operation;  // key 49's item
  const char* recall;     // carried by no record
};
#define SINGLE_PAGE(family, word, op, page)                                                                 \
  {family, Op::op, "LOCAL@" word "@" page "@Region", "LOCAL@" word "@" page "@" page, "LOCAL@" word "@" page "@Recall"}
const SinglePage kWipeLock = SINGLE_PAGE(WipeSnapshotFamily, "Wipe Snapshot", Lock, "Lock");
const SinglePage kWipeDelete = SINGLE_PAGE(WipeSnapshotFamily, "Wipe Snapshot", Delete, "Delete");
const SinglePage kWipeRename = SINGLE_PAGE(WipeSnapshotFamily, "Wipe Snapshot", Rename, "Rename");
const SinglePage kDmeLock = SINGLE_PAGE(DmeSnapshotFamily, "DME Snapshot", Lock, "Lock");
const SinglePage kDmeDelete = SINGLE_PAGE(DmeSnapshotFamily, "DME Snapshot", Delete, "Delete");
const SinglePage kDmeRename = SINGLE_PAGE(DmeSnapshotFamily, "DME Snapshot", Rename, "Rename");
const SinglePage kKeyLock = SINGLE_PAGE(KeySnapshotFamily, "Key Snapshot", Lock, "Lock");
const SinglePage kKeyDelete = SINGLE_PAGE(KeySnapshotFamily, "Key Snapshot", Delete, "Delete");
const SinglePage kKeyRename = SINGLE_PAGE(KeySnapshotFamily, "Key Snapshot", Rename, "Rename");
#undef SINGLE_PAGE

// The family of the page on screen, for the answers of its Delete box and Name keyboard.
const SnapshotFamily* g_family = &WipeSnapshotFamily;

// The Lock key shows the lock state of the first selected register.
void ShowLock(const SnapshotFamily& f) {
  char item[64];
  std::snprintf(item, sizeof item, "LOCAL@%s@Lock@Lock#%s", f.word, BoolString(SnapshotFamily_FirstLocked(f)));
  Local_Post(item);
}

// The regions are taken as they are chosen when the operator answers.
int32_t DeleteYes(intptr_t) {
  SnapshotFamily_SendDelete(*g_family);
  return 0;
}
int32_t RenameAnswer(intptr_t text) {
  SnapshotFamily_SendRename(*g_family, reinterpret_cast<const char*>(text));
  return 0;
}

void Operate(const SinglePage& page) {
  const SnapshotFamily& f = page.family;
  switch (page.op) {
    case Op::Lock: SnapshotFamily_SendLock(f); break;
    case Op::Delete:
      if (SnapshotFamily_ChosenMask(f) != 0) EffectRegs_AskDelete(f.delete_title, DeleteYes);
      break;
    case Op::Rename: EffectRegs_OpenNameKeyboard(f.rows[f.state->first].name, RenameAnswer); break;
  }
}

// Rename works on one register, the list's current row.
void RenameSelect(const SnapshotFamily& f, intptr_t index, bool touched) {
  if (index < 0 || index >= f.registers) return;
  f.state->first = static_cast<int32_t>(index);
  if (touched) NB_SetVar(1, f.state->first + 1);
  List_SetCurrentRow(1, f.state->first);
  SnapshotFamilyRedraw = 1;
}

void Recall(const SinglePage& page) {
  const SnapshotFamily& f = page.family;
  SnapshotFamilyState& s = *f.state;
  if (page.op == Op::Rename) {
    if (SnapshotFamily_SendRecall(f) == 0) SnapshotFamilyRedraw = 1;
    return;
  }
  if (s.count <= 0 || SnapshotFamily_SendRecall(f) != 0) return;
  EffectRegs_SelectRecalled(SnapshotFamily_Range(f), s.first);
  s.count = 1;
}

// The region summary, the emptied rows and the current region's entries.
void Load(const SnapshotFamily& f) {
  SnapshotFamily_Summarise(f);
  SnapshotFamily_SetUp(f);
  SnapshotFamily_Fill(f);
}

// The messages of the pages; Lock shows the lock state again after every change of the first
// register or of the regions.
int32_t SingleProc(const SinglePage& page, uint32_t code, intptr_t a, intptr_t b) {
  const SnapshotFamily& f = page.family;
  SnapshotFamilyState& s = *f.state;
  const bool rename = page.op == Op::Rename;
  const EffectRange range = SnapshotFamily_Range(f);
  bool changed = false;
  switch (code) {
    case MSG_TICK: SnapshotFamily_DrawStripOnTick(f); break;
    case MSG_ITEM:
      changed = SnapshotFamily_TakeValue(f, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)) == 1;
      break;
    case LMSG_LISTSEL:
      if (a != 1) break;
      if (rename) {
        RenameSelect(f, b, true);
      } else if (EffectRegs_SelectRow(range, static_cast<int32_t>(b)) == 0) {
        SnapshotFamily_MarkRange(f);
        changed = true;
      }
      break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, page.region)) s.pane = OpenRegionPopup(f.pane_kind(), 0);
      else if (EffectRegs_IsPath(a, page.operation)) Operate(page);
      else if (EffectRegs_IsPath(a, page.recall)) Recall(page);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && rename) {
        RenameSelect(f, b - 1, false);
      } else if (a == 1 || (a == 3 && !rename)) {
        const int32_t value = static_cast<int32_t>(b);
        const int32_t moved =
            a == 1 ? EffectRegs_SetRegisterKnob(range, value) : EffectRegs_SetNumKnob(range, value);
        if (moved == 0) {
          SnapshotFamily_MarkRange(f);
          changed = true;
        }
      }
      break;
    case LMSG_LISTFLASH:
      if (a == 1 && !rename && EffectRegs_ToggleAll(range) == 0) {
        SnapshotFamily_MarkRange(f);
        changed = true;
      }
      break;
    case LMSG_PANEQUIT:
      if (a == 0 || a != s.pane) break;
      s.pane = 0;
      Load(f);
      changed = true;
      break;
    default: break;
  }
  if (page.op == Op::Lock && changed) ShowLock(f);
  return 0;
}

int32_t SingleInit(const SinglePage& page, int32_t on) {
  if (!on) return 1;
  const SnapshotFamily& f = page.family;
  g_family = &f;
  Load(f);
  if (page.op == Op::Rename) {
    NB_SetVar(1, f.state->first + 1);
    List_SetCurrentRow(1, f.state->first);
    return 0;
  }
  EffectRegs_EnterRange(SnapshotFamily_Range(f));
  if (page.op == Op::Lock) ShowLock(f);
  return 0;
}

}  // namespace

SNAPSHOT_FAMILIES_PAGE_CODES(SingleProc, SingleInit, Lock, Delete, Rename)
