// The Snapshot pages with one register list: the list, buttons and knobs of Lock, Delete and
// Rename, then their page code: a range of registers of the current region locked or unlocked,
// deleted after a Yes/No box, or one register renamed, in every region selected in the pane.
#include <cstdio>
#include <cstring>

#include "components/button_procs.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define SNAPSHOT_SINGLE_LIST(single, page_marks)                                                          \
  {1, 11, 11, 100, 150, {"No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""},                      \
   {35, 115, 40, 80, 40, 40, 40, 40, 40, 40, 40}, {1, 1, 1, 1, LIST_SEPARATOR_NONE}, 0, single, page_marks, \
   150, 414, 1}
// Three pages share one message handler and one init routine, each passed a small constant record
// that names the operation and the item paths of its keys. List, knob and key messages move a
// selection kept in the shared SnapshotState, and a command is built from that selection and the
// region mask when a key is pressed or a box is answered. Lock and Delete work on `count`
// registers starting at `first`, Rename on `first` alone. Registers are 0-based in the state and
// list rows, but 1-based on the knobs and in commands.
const ListRecord SnapshotRangeLists[] = {SNAPSHOT_SINGLE_LIST(0, 1), {0}};
const ListRecord SnapshotRenameLists[] = {SNAPSHOT_SINGLE_LIST(1, 0), {0}};
#undef SNAPSHOT_SINGLE_LIST

#define SINGLE_KEY(id, label, type, x0, y0, x1, y1, procs, item) \
  {id, label, nullptr, type, x0, y0, x1, y1, procs, {item}, KNOB_NONE, 0}
#define REGION_KEY(procs, item) SINGLE_KEY(1, "", BT_LOCAL_TAB, 100, 85, 200, 130, procs, item)
#define OPERATION_KEY(label, type, item) SINGLE_KEY(49, label, type, 112, 448, 196, 513, BT_GENERIC, item)
// The Lock key is a toggle that shows a state, so ShowLock posts this path with "#true" or
// "#false" in place of "#*".
const ButtonRecord SnapshotLockButtons[] = {REGION_KEY(BT_REGION_KEY_PROCS, "LOCAL@Snapshot@Lock@Region#*"),
                                            OPERATION_KEY("Lock", BT_TOGGLE, "LOCAL@Snapshot@Lock@Lock#*"), {0}};
const ButtonRecord SnapshotDeleteButtons[] = {
    REGION_KEY(BT_REGION_KEY_PROCS, "LOCAL@Snapshot@Delete@Region#*"),
    OPERATION_KEY("Delete", BT_MOMENTARY, "LOCAL@Snapshot@Delete@Delete#*"), {0}};
const ButtonRecord SnapshotRenameButtons[] = {
    REGION_KEY(BT_REGION_KEY_PROCS, "LOCAL@Snapshot@Rename@Region#*"),
    OPERATION_KEY("Rename", BT_JUMP_KEY, "LOCAL@Snapshot@Rename@Rename#*"), {0}};
#undef OPERATION_KEY
#undef REGION_KEY
#undef SINGLE_KEY

// SingleProc tests these knob ids: 1 sets the first register and 2 the count. Rename has no knob 2
// because it takes a single register.
const KnobRecord SnapshotRangeKnobs[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {2, "Num", 16, 1, 99, "Panel@Common@Knob1", 1},
    {0},
};
const KnobRecord SnapshotRegisterKnobs[] = {{1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}, {0}};

const PageProcPair SnapshotLockPagePair = {SnapshotLockPage_Proc, SnapshotLockPage_Init};
const PageProcPair SnapshotDeletePagePair = {SnapshotDeletePage_Proc, SnapshotDeletePage_Init};
const PageProcPair SnapshotRenamePagePair = {SnapshotRenamePage_Proc, SnapshotRenamePage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

// A reference, not a copy: a register chosen here is also the one the Xpt Hold page starts from.
SnapshotPageState& S = SnapshotState;
// There is no range check, so S.first must be a valid 0-based row before this is called.
const SnapshotRow& First() { return S.left[S.first]; }
// Only the first letter of the state text counts, so an empty text reads as unlocked.
bool FirstLocked() { return First().state[0] == 'L'; }

enum class Kind { Lock, Delete, Rename };
struct SinglePage {
  Kind kind;
  const char* region;     // the region key's item
  const char* operation;  // key 49's item
  const char* recall;     // carried by no record
};
constexpr SinglePage kLock = {Kind::Lock, "LOCAL@Snapshot@Lock@Region", "LOCAL@Snapshot@Lock@Lock",
                              "LOCAL@Snapshot@Lock@Recall"};
constexpr SinglePage kDelete = {Kind::Delete, "LOCAL@Snapshot@Delete@Region", "LOCAL@Snapshot@Delete@Delete",
                                "LOCAL@Snapshot@Delete@Recall"};
constexpr SinglePage kRename = {Kind::Rename, "LOCAL@Snapshot@Rename@Region", "LOCAL@Snapshot@Rename@Rename",
                                "LOCAL@Snapshot@Rename@Recall"};

// The Lock key shows the lock state of the first selected register.
void ShowLock() { Local_Post(FirstLocked() ? "LOCAL@Snapshot@Lock@Lock#true" : "LOCAL@Snapshot@Lock@Lock#false"); }

// The whole range gets the opposite of the first register's lock state.
void ToggleLock() { Snapshot_SendLock(Snapshot_RegionMask(), S.first + 1, S.first + S.count, !FirstLocked()); }

// The mask and range are read when the answer arrives, not when the box opens. With first 4 and
// count 3, registers 5 to 7 are sent.
int32_t DeleteYes(intptr_t) {
  Snapshot_SendDelete(Snapshot_RegionMask(), S.first + 1, S.first + S.count);
  return 0;
}

void ConfirmDelete() {
  // With no region selected there is nothing to delete, so the question is not asked.
  if (Snapshot_RegionMask() == 0) return;
  EffectRegs_AskDelete("Snapshot Delete", DeleteYes);
}

// The answer carries the address of the typed text as an integer, hence the cast back to a string.
int32_t RenameAnswer(intptr_t text) {
  Snapshot_SendRename(Snapshot_RegionMask(), S.first + 1, reinterpret_cast<const char*>(text));
  return 0;
}

// The box takes the first characters of the name up to its length.
void OpenKeyboard() { EffectRegs_OpenNameKeyboard(First().name, RenameAnswer); }

// Lock sends its command at once; Delete and Rename only open a box, and their commands go out
// from DeleteYes and RenameAnswer.
void Operate(Kind kind) {
  switch (kind) {
    case Kind::Lock: ToggleLock(); break;
    case Kind::Delete: ConfirmDelete(); break;
    case Kind::Rename: OpenKeyboard(); break;
  }
}

void MarkRange() {
  // The second test stops a range that runs past the last register: with 99 registers, first 97
  // and count 5 mark only rows 97 and 98.
  for (int32_t index = S.first; index < S.first + S.count && index < SNAPSHOT_REGISTERS; ++index)
    Snapshot_UpdateMarks(index);
}

// Rename works on one register, the list's current row.
void RenameSelect(int32_t index, bool from_knob) {
  if (index < 0 || index >= SNAPSHOT_REGISTERS) return;
  S.first = index;
  // The control that did not make the change is brought into line: row 6 from the list sets the
  // knob to 7, and knob value 7 selects row 6.
  if (from_knob) List_SetCurrentRow(1, index);
  else NB_SetVar(1, index + 1);
  S.redraw = 1;
}

void Recall(Kind kind) {
  if (kind != Kind::Rename) {
    Snapshot_Recall();
    return;
  }
  // A negative row would give a register number below 1, so nothing is sent.
  if (S.first < 0) return;
  Snapshot_SendRecall(Snapshot_RegionMask(), S.first + 1);
  S.redraw = 1;
}

// The messages of the three pages; Lock shows the lock state again after every change of the
// first register.
int32_t SingleProc(const SinglePage& page, uint32_t code, intptr_t a, intptr_t b) {
  const bool rename = page.kind == Kind::Rename;
  const EffectRange range = Snapshot_Range();
  // Set when the first register or its lock state may have changed; only the Lock page uses it,
  // after the switch.
  bool changed = false;
  switch (code) {
    case MSG_TICK: Snapshot_DrawStripOnTick(); break;
    case MSG_ITEM: {
      bool current = false;
      const int32_t index =
          Snapshot_TakeEntry(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b), true, &current);
      // Values for other registers leave the Lock key as it is.
      changed = current && index == S.first;
      break;
    }
    case LMSG_LISTSEL:
      if (a != 1) break;
      if (rename) {
        RenameSelect(static_cast<int32_t>(b), false);
      } else if (EffectRegs_SelectRow(range, static_cast<int32_t>(b)) == 0) {
        // A return of 0 from the selection call is what leads to new marks and a fresh lock state.
        MarkRange();
        changed = true;
      }
      break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, page.region)) {
        // The pane's id is kept so that LMSG_PANEQUIT can tell this pane from others.
        S.paneId = OpenRegionPopup(Snapshot_PaneKind(), 0);
      } else if (EffectRegs_IsPath(a, page.operation)) {
        Operate(page.kind);
      } else if (EffectRegs_IsPath(a, page.recall)) {
        Recall(page.kind);
        changed = true;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && rename) {
        RenameSelect(static_cast<int32_t>(b) - 1, true);
      } else if (a == 1 && EffectRegs_SetRegisterKnob(range, static_cast<int32_t>(b)) == 0) {
        MarkRange();
        changed = true;
      } else if (a == 2 && !rename) {
        changed = EffectRegs_SetNumKnob(range, static_cast<int32_t>(b)) == 0;
      }
      break;
    case LMSG_LISTFLASH:
      if (a == 1 && !rename) changed = EffectRegs_ToggleAll(range) == 0;
      break;
    case LMSG_PANEQUIT:
      // Zero means no pane is open, so it must not match an empty paneId.
      if (a == 0 || a != S.paneId) break;
      S.paneId = 0;
      // The pane may have changed the selected regions, so the list is built anew and then
      // reloaded, in the same order as in SingleInit.
      Snapshot_Rebuild();
      Snapshot_Reload();
      changed = true;
      break;
    default: break;
  }
  if (page.kind == Kind::Lock && changed) ShowLock();
  return 0;
}

int32_t SingleInit(const SinglePage& page, int32_t on) {
  if (!on) return 1;
  S.operationColumns = true;
  Snapshot_Rebuild();
  Snapshot_Reload();
  if (page.kind == Kind::Rename) {
    // The register kept in the shared state stays selected on entry, so knob and list row are both
    // set from it.
    NB_SetVar(1, S.first + 1);
    List_SetCurrentRow(1, S.first);
    return 0;
  }
  EffectRegs_EnterRange(Snapshot_Range());
  if (page.kind == Kind::Lock) ShowLock();
  return 0;
}

}  // namespace

int32_t SnapshotLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return SingleProc(kLock, code, a, b);
}
int32_t SnapshotLockPage_Init(int32_t on) { return SingleInit(kLock, on); }
int32_t SnapshotDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return SingleProc(kDelete, code, a, b);
}
int32_t SnapshotDeletePage_Init(int32_t on) { return SingleInit(kDelete, on); }
int32_t SnapshotRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return SingleProc(kRename, code, a, b);
}
int32_t SnapshotRenamePage_Init(int32_t on) { return SingleInit(kRename, on); }
