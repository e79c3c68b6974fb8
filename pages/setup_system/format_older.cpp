// The two older forms of the Format page, reached by page number only: the first (0x73130100)
// chooses the signal format and the references; the second (0x73130200) adds each switcher's FC
// inputs 1-8 and 9-16, an FC-only Execute and the 3D mode. They work on the Format pages' model.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"
#include "pages/setup_system/format_pages.h"

namespace {

// Runs both forms through one set of handlers: Enter stores the form number in g_form, and
// Second() switches the FC parts on or off. User edits go into FormatEdited and are compared with
// FormatReported in MarkChanges, which colours the cells, sets the execute class and refreshes the
// buttons. A popup list only notes its kind in g_open when opened; its answer comes later as
// LMSG_PANEQUIT in Proc. Edited formats and references stay in the model until the question asked
// by AskInitialize calls Apply, which chooses what to send by FormatExecMode.
constexpr ButtonRecord Key(int32_t id, const char* label, const char* caption, int32_t type, int32_t x0, int32_t y0,
                           const char* item) {
  // The far corner is the origin plus 84 by 65, so a key at 504, 360 ends at 588, 425.
  return {id, label, caption, type, x0, y0, x0 + 84, y0 + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}

// Expands to six records without a comma after the last, so each table writes its own comma after
// the name. The code below reaches these keys by number, so a changed id needs the same change in
// the kBtn constants.
#define OLDER_FORM_KEYS                                                                                     \
  Key(37, "3D Mode", nullptr, BT_TOGGLE, 504, 360, "LOCAL@Format@3D Mode#*"),                               \
      Key(38, "Aspect", nullptr, BT_JUMP, 602, 360, "#73130001"),                                           \
      Key(49, "Tri Sync", "Ref Input Format", BT_SELECT, 112, 448, "LOCAL@Format@Ref Input Format#Tri Sync"), \
      Key(50, "BB", "Ref Input Format", BT_SELECT, 210, 448, "LOCAL@Format@Ref Input Format#BB"),           \
      Key(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@Format@Clear#*"),                            \
      Key(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@Format@Execute#*")

}  // namespace

// The table closes with an empty record; new keys go before it.
const ButtonRecord SystemFormatV1Buttons[] = {
    Key(33, "Signal\nFormat", nullptr, BT_JUMP_POPUP, 112, 360, "LOCAL@Format@Signal Format#*"),
    OLDER_FORM_KEYS,
    {},
};
// List 1 is the number that ShowRows writes to and Proc listens for. The four column widths add up
// to 550, as do the six of the second form, so both tables fill the same width.
const ListRecord SystemFormatV1Lists[] = {
    {1, 4, 11, 100, 76, {"Device", "Signal Format", "Screen Aspect", "Ref Input Format"}, {80, 120, 120, 230},
     {1, 999}, 0, 1, 0, 76, 341, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SystemFormatV1Pair = {SystemFormatV1Page_Proc, SystemFormatV1Page_Init};

// Keys 34 and 35 exist on this form alone, and OnButton answers their items only while Second()
// holds.
const ButtonRecord SystemFormatV2Buttons[] = {
    Key(33, "Signal\nFormat", nullptr, BT_JUMP_POPUP, 112, 360, "LOCAL@Format@Signal Format#*"),
    Key(34, "FC Input\n1-8\nFormat", nullptr, BT_JUMP_POPUP, 210, 360, "LOCAL@Format@FC Format1#*"),
    Key(35, "FC Input\n9-16\nFormat", nullptr, BT_JUMP_POPUP, 308, 360, "LOCAL@Format@FC Format2#*"),
    OLDER_FORM_KEYS,
    {},
};
// The two FC columns must stay at positions 4 and 5, counted from 0, because kFc1Column and
// kFc2Column address them by number.
const ListRecord SystemFormatV2Lists[] = {
    {1, 6, 11, 100, 76, {"Device", "Signal Format", "Screen Aspect", "Ref Input Format", "FC Input1-8", "FC Input9-16"},
     {55, 100, 95, 110, 95, 95}, {1, 999}, 0, 1, 0, 76, 341, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SystemFormatV2Pair = {SystemFormatV2Page_Proc, SystemFormatV2Page_Init};

namespace {

// These ids must match the two button tables. 34 and 35 have no record on the first form, so code
// that touches them runs only after a Second() test.
constexpr int32_t kBtnSignal = 33, kBtnFc1 = 34, kBtnFc2 = 35, kBtn3dMode = 37, kBtnTriSync = 49, kBtnBB = 50,
                  kBtnClear = 53, kBtnExecute = 54;
// MarkChanges reaches the second FC column as kFc1Column + 1, so the two columns must stay next to
// each other.
constexpr int32_t kFc1Column = 4, kFc2Column = 5;
// The number to compare with a model type depends on the build: 2048 in a FourMe build and 1024
// otherwise.
constexpr int32_t kLargeModel = build::FourMe ? 2048 : 1024;
// Stands in an FC cell whose board is not there or while ThreeDMode is not 0. A blank FC cell
// means something else: the row has no such inputs.
constexpr const char* kDisable = "Disable";

// A button's item is split at '#': the handlers get the part before it as the path, which these
// constants must equal, and the part after it as the value.
constexpr const char* kSignalFormatItem = "LOCAL@Format@Signal Format";
constexpr const char* kReferenceItem = "LOCAL@Format@Ref Input Format";
constexpr const char* kClearItem = "LOCAL@Format@Clear";
constexpr const char* kExecuteItem = "LOCAL@Format@Execute";
constexpr const char* k3dModeItem = "LOCAL@Format@3D Mode";
constexpr const char* kFc1Item = "LOCAL@Format@FC Format1";
constexpr const char* kFc2Item = "LOCAL@Format@FC Format2";

// The key ids of the popup lists by position.
constexpr int32_t kKind0Keys[] = {1, 2, 0, 0, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 0, 0};
// The index is the position in the list and a 0 is a position without a key. Key 3 is therefore at
// position 4 in kind 0 but at position 2 here.
constexpr int32_t kKind1Keys[] = {1, 2, 3, 4, 5, 6, 0, 0};
// Only this kind lists keys 7 and 15.
constexpr int32_t kKind2Keys[] = {1, 2, 3, 4, 5, 6, 7, 15, 8, 9, 10, 11, 12, 13, 14, 0};

// Which form is on screen and which of its lists is open.
enum OlderForm { kFirstForm = 1, kSecondForm = 2 };
// The popup's answer carries a key but not the list it came from, so g_open keeps that until the
// answer arrives.
enum OpenList { kNoList, kSignalList, kFc1List, kFc2List };
int32_t g_form = kFirstForm;
int32_t g_open = kNoList;

// Null is accepted and equals nothing, not even another null. Names that were not found can
// therefore be compared without a check.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
// Unlike Same, this needs a text that is not null.
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
// The array length is deduced from the argument, so a list can grow without a count to keep in
// step. A null text matches no entry.
template <size_t N>
bool OneOf(const char* text, const char* const (&list)[N]) {
  for (const char* l : list)
    if (Same(text, l)) return true;
  return false;
}

bool Second() { return g_form == kSecondForm; }
// Also false when there are no rows, since no index is below a count of 0. Code that indexes by
// FormatSelectedRow asks this first.
bool SelectedRowValid() { return FormatSelectedRow >= 0 && FormatSelectedRow < FormatRowCount; }
// A panel number outside the assignment table falls back to entry 0, which keeps the index into
// PanelAssign in range.
int32_t OwnPanel() { return OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0; }

// ---- FC switchers of the second form ----

// The active switcher the row names, null for any other row.
const DeviceRecord* SwitcherOfRow(int32_t row) {
  if (!Format_IsSwitcherRow(row)) return nullptr;
  // The search is by name and is bounded both by the active count and by the size of the record
  // array; null entries are skipped.
  for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i)
    if (ActiveSwr[i] && Same(ActiveSwr[i]->name, FormatEdited[row].name)) return ActiveSwr[i];
  return nullptr;
}
// A row without an active switcher gives 0, which is none of the model numbers tested below.
int32_t ModelOfRow(int32_t row) {
  const DeviceRecord* swr = SwitcherOfRow(row);
  return swr ? swr->model_type : 0;
}
// The models whose second FC board (inputs 9-16) can run a frame delay.
bool IsFrameDelayModel(int32_t model) { return model == 64 || model == 128 || model == 512 || model == kLargeModel; }
// A switcher with FC inputs; model 256 has inputs 1-8 only.
bool IsFcSwitcher(int32_t row) {
  const int32_t model = ModelOfRow(row);
  return SwitcherOfRow(row) && (IsFrameDelayModel(model) || model == 256);
}
// True for a row without a switcher as well, because its model is 0 and not 256. Callers therefore
// ask IsFcSwitcher first.
bool HasFc2Column(int32_t row) { return ModelOfRow(row) != 256; }

// Frame rates and formats at which the FC converts nothing.
bool NoConversion(const FormatRow& e) {
  // The frame rate and the format are separate fields of the row; a match in either one is enough.
  static constexpr const char* kRates[] = {"30/60", "23.976", "24"};
  return OneOf(e.frame_rate, kRates) || Same(e.format, "1080p");
}
// An FC cell can carry a format: a BB reference and a system format the FC converts.
bool FcUsable(const FormatRow& e) {
  static constexpr const char* kFormats[] = {"1080i/60", "1080PsF/23.98", "1080PsF/24", "1080PsF/30", "1080P/50",
                                             "1080P/59.94"};
  // The first letter is enough to tell "BB" from "Tri Sync"; an empty reference counts as not BB.
  return e.reference[0] == 'B' && !OneOf(e.signal, kFormats);
}

// Four things must hold: an active switcher, a frame delay model, FC board 2 and an interlaced
// 1080 system format. Model 128 with the board passes at "1080i/50" but not at "720P/50", and
// model 256 does not pass at all.
bool HasFrameDelay(int32_t row) {
  if (!SwitcherOfRow(row) || !IsFrameDelayModel(ModelOfRow(row)) || !Board_HasFc(2)) return false;
  const char* signal = FormatEdited[row].signal;
  return Same(signal, "1080i/50") || Same(signal, "1080i/59.94");
}

// ---- Rows and marks ----

void ShowRows() {
  // Rows without FC inputs are skipped further down, so the clear is what leaves their FC cells
  // blank.
  List_Clear(1);
  for (int32_t i = 0; i < FormatRowCount; ++i) {
    FormatRow& e = FormatEdited[i];
    List_SetCell(1, 0, i, e.name);
    List_SetCell(1, 1, i, e.signal);
    // The aspect comes from the reported row because this page has no way to edit it.
    List_SetCell(1, 2, i, FormatReported[i].aspect);
    List_SetCell(1, 3, i, e.reference);
    // On the first form this ends each row after four columns, which is all its list has.
    if (!Second() || !IsFcSwitcher(i)) continue;
    List_SetCell(1, kFc1Column, i, Board_HasFc(1) && ThreeDMode == 0 ? e.fc_in[0] : kDisable);
    if (HasFc2Column(i)) List_SetCell(1, kFc2Column, i, Board_HasFc(2) && ThreeDMode == 0 ? e.fc_in[1] : kDisable);
  }
}

// Gives 3 for a changed usable cell, 0 for an unchanged usable one and 1 for the rest. A changed
// group with its board present gets 3 under a BB reference but 1 under Tri Sync, as FcUsable then
// fails.
uint8_t FcAttr(bool board, bool usable, bool changed) {
  if (!board || ThreeDMode == 1) return 1;
  if (changed) return usable ? 3 : 1;
  return usable ? 0 : 1;
}

void RefreshButtons();

// The last step after an edit or a received value. It must run whenever a row, a board or the 3D
// mode may have changed, since the cell attributes, the execute class and the buttons are all
// worked out here.
void MarkChanges() {
  int32_t signal_changes = 0, reference_changes = 0, fc_changes = 0;
  Format_MarkUnitRows(&signal_changes, &reference_changes);
  // The Second() test sits in the loop condition, so the first form makes no pass and its FC count
  // stays 0.
  for (int32_t i = 0; i < FormatRowCount && Second(); ++i) {
    const FormatRow& e = FormatEdited[i];
    const FormatRow& r = FormatReported[i];
    if (!IsFcSwitcher(i)) continue;
    for (int32_t g = 0; g < 2; ++g) {
      if (g == 1 && !HasFc2Column(i)) continue;
      const bool board = Board_HasFc(g + 1) != 0;
      const bool changed = !Same(e.fc_in[g], r.fc_in[g]);
      // A difference counts only when the board is present and 3D mode is not 1. It still counts
      // when FcUsable greys the cell, so such a group can affect the execute class.
      if (board && ThreeDMode != 1) fc_changes += changed;
      List_SetCellAttr(1, kFc1Column + g, i, FcAttr(board, FcUsable(e), changed));
    }
  }
  // The class is set before the buttons are refreshed, because RefreshButtons greys Clear and
  // Execute by FormatExecMode.
  Format_SetExecClass(signal_changes, reference_changes, fc_changes, false);
  RefreshButtons();
}

// Both keys start as greyed and are freed only for an FC switcher outside 3D mode 1, at a format
// that needs conversion, with a BB reference and the matching board. A row at frame rate "24"
// keeps both greyed even with both boards present.
void RefreshFcButtons(int32_t row) {
  const FormatRow& e = FormatEdited[row];
  const bool bb = e.reference[0] == 'B';
  int32_t fc1 = 1, fc2 = 1;
  // A switcher of model 256 has no FC inputs 9-16 and leaves button 35 alone.
  bool set_fc2 = true;
  if (IsFcSwitcher(row) && ThreeDMode != 1) {
    set_fc2 = HasFc2Column(row);
    if (!NoConversion(e)) {
      fc1 = Board_HasFc(1) && bb ? 0 : 1;
      fc2 = Board_HasFc(2) && bb ? 0 : 1;
    }
  }
  BT_SetInhibit(kBtnFc1, fc1);
  // On a setup target of model 256 the button is hidden: greying it would show it.
  if (set_fc2 && SetupTargetModelType != 256) BT_SetInhibit(kBtnFc2, fc2);
}

// Shows the selected row's state on the buttons. The reference is shown before the lock test, so a
// locked page still follows the selection.
void RefreshButtons() {
  if (!SelectedRowValid()) return;
  const FormatRow& e = FormatEdited[FormatSelectedRow];
  char line[NET_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s#%s", kReferenceItem, e.reference);
  // The second argument is 1 when the edited reference differs from the reported one.
  BT_SetValue(line, Same(e.reference, FormatReported[FormatSelectedRow].reference) ? 0 : 1);
  // Enter has greyed the keys of a locked page; going on from here would free some of them again.
  if (EngSetup_PageLocked()) return;
  if (Begins(e.name, "PNL") || Begins(e.name, "KFX")) {
    // Panel and KFX rows take no reference from these keys.
    BT_SetInhibit(kBtnTriSync, 1);
    BT_SetInhibit(kBtnBB, 1);
  } else if (Same(e.frame_rate, "30/60") || Same(e.frame_rate, "24")) {
    // At frame rates 30/60 and 24 only Tri Sync can be chosen; at 720P/50, the next case, only BB.
    BT_SetInhibit(kBtnTriSync, 0);
    BT_SetInhibit(kBtnBB, 1);
  } else if (Same(e.signal, "720P/50")) {
    BT_SetInhibit(kBtnTriSync, 1);
    BT_SetInhibit(kBtnBB, 0);
  } else {
    BT_SetInhibit(kBtnTriSync, 0);
    BT_SetInhibit(kBtnBB, 0);
  }
  if (Second()) RefreshFcButtons(FormatSelectedRow);
  BT_SetInhibit(kBtnClear, FormatExecMode != FORMAT_EXEC_NONE ? 0 : 1);
  BT_SetInhibit(kBtnExecute, FormatExecMode != FORMAT_EXEC_NONE ? 0 : 1);
  // Posts the mode the model holds under the key's own item, so the toggle shows ThreeDMode and
  // not merely the last press.
  if (Second()) Local_Post(ThreeDMode == 1 ? "LOCAL@Format@3D Mode#true" : "LOCAL@Format@3D Mode#false");
}

// move_list is false when the list itself reported the selection and true when the knob did, as
// the list must then be moved to follow.
void SelectRow(int32_t row, bool move_list) {
  FormatSelectedRow = row;
  if (move_list) List_SetCurrentRow(1, row);
  // The knob counts from 1 and rows from 0, so row 0 is knob value 1.
  NB_SetVar(FORMAT_DEVICE_KNOB, row + 1);
  RefreshButtons();
}

// ---- Signal format ----

bool Drives1080P() { return (ActiveSwrCount > 0 || ActiveDmeCount > 0) && PanelAssign[OwnPanel()].main == 1; }

// Works on the popup in FormatPopupId, so it can be called only after OpenPopupList's result has
// been stored there.
void Disable(std::initializer_list<int32_t> keys) {
  for (int32_t key : keys) DisablePopupButton(FormatPopupId, key);
}

void OpenSignalList() {
  // Without a valid row the position is -1, the value PositionOf also uses for no match.
  const int32_t p = SelectedRowValid() ? Format_SignalListIndex(FormatEdited[FormatSelectedRow].signal) : -1;
  const int32_t model = SetupTargetModelType;
  g_open = kSignalList;
  // The second form, and model 512 on either form, use list kind 3; the first form otherwise uses
  // kind 0 with keys barred by the switcher and DME models.
  if (Second() || model == 512) {
    FormatPopupId = OpenPopupList(3, p);
    HidePopupButton(FormatPopupId, FORMAT_KEY_FRAME_DELAY);
    if (Second()) Disable({10, 11});
    else Disable({1, 2, 10, 11});
    // Keys 13 and 14 are the 1080P formats, which need an active switcher or DME and this panel's
    // main assignment to be 1.
    if (!Drives1080P()) Disable({13, 14});
    return;
  }
  FormatPopupId = OpenPopupList(0, p);
  // The pairs are switcher model and DME model. Switcher 4 with DME 2 is the narrowest: of the
  // keys in kind 0 only 1 and 2 stay enabled.
  if ((model == 1 || model == 2) && DmeModelType == 1) Disable({3, 13, 14});
  else if (model == 4 && DmeModelType == 2) Disable({3, 4, 5, 6, 8, 9, 10, 11, 13, 14});
  else Disable({13, 14});
}

// What a new signal format does to the second form's FC inputs: a group the format cannot take
// becomes the given format (8 and 9, whose FC converts nothing, take the reported groups).
struct FcAdjust {
  int32_t key;
  // Unused places are null and match nothing, because Same rejects null.
  const char* keep[3];
  const char* becomes;
};
// Choosing key 3 with a group at "720P/50" turns it into "576i/50", while a group at "1080i/50" is
// in the keep list and stays. A key without an entry leaves the groups as they are.
constexpr FcAdjust kFcAdjusts[] = {
    {1, {"720P/50", "1080i/50", "1080PsF/25"}, "1080i/50"},
    {2, {"720P/59.94", "1080i/59.94", "1080PsF/29.97"}, "1080i/59.94"},
    {3, {"576i/50", "1080i/50"}, "576i/50"},
    {4, {"480i/59.94", "1080i/59.94"}, "480i/59.94"},
    {5, {"576i/50", "720P/50"}, "576i/50"},
    {6, {"480i/59.94", "720P/59.94"}, "480i/59.94"},
    {10, {"576i/50"}, "576i/50"},
    {11, {"480i/59.94"}, "480i/59.94"},
    {13, {"576i/50", "720P/50"}, "576i/50"},
    {14, {"480i/59.94", "720P/59.94"}, "480i/59.94"},
};

// The group is overwritten in place and must be a buffer of FORMAT_TEXT_SIZE.
void KeepOrBecome(char* group, const FcAdjust& a) {
  for (const char* k : a.keep)
    if (Same(group, k)) return;
  SafeStrCopy(group, a.becomes, FORMAT_TEXT_SIZE);
}

// FC 2 of a qualifying switcher runs as a frame delay at 1080i: a group at the previous 1080i
// format follows the new one.
void AdjustFc2At1080i(char* group, const char* previous, const FcAdjust& a, bool qualifies) {
  // Called for keys 5 and 6 only, so any key other than 5 means the 59.94 format.
  const char* now = a.key == 5 ? "1080i/50" : "1080i/59.94";
  const char* other = a.key == 5 ? "1080i/59.94" : "1080i/50";
  // Going from 1080i/59.94 to key 5 with a group at "1080i/59.94" gives "1080i/50". The plain
  // table would give "576i/50" instead and lose the frame delay.
  if (qualifies && Same(previous, other) && Same(group, previous)) {
    SafeStrCopy(group, now, FORMAT_TEXT_SIZE);
    return;
  }
  // The system format was already this one and the group equals it, so the frame delay stays. The
  // keep lists of keys 5 and 6 do not hold the 1080i format, so KeepOrBecome would replace it.
  if (qualifies && Same(group, now) && Same(previous, now)) return;
  KeepOrBecome(group, a);
}

// The previous text is the row's system format before the choice; only the 1080i rule for the
// second group uses it.
void AdjustFcGroups(int32_t row, int32_t key, const char* previous) {
  FormatRow& e = FormatEdited[row];
  const FormatRow& r = FormatReported[row];
  if (key == 8 || key == 9) {
    SafeStrCopy(e.fc_in[0], r.fc_in[0], FORMAT_TEXT_SIZE);
    SafeStrCopy(e.fc_in[1], r.fc_in[1], FORMAT_TEXT_SIZE);
    return;
  }
  for (const FcAdjust& a : kFcAdjusts) {
    if (a.key != key) continue;
    // The first group follows the plain table for every key; only the second can run as a frame
    // delay.
    KeepOrBecome(e.fc_in[0], a);
    if (key == 5 || key == 6) {
      const bool qualifies = Board_HasFc(2) && IsFrameDelayModel(SetupTargetModelType);
      AdjustFc2At1080i(e.fc_in[1], previous, a, qualifies);
    } else {
      KeepOrBecome(e.fc_in[1], a);
    }
  }
}

void OnSignalChosen(int32_t key) {
  // A key below 1 stands for no choice and leaves all rows alone.
  if (key < 1) return;
  if (const FormatChoice* c = Format_ChoiceOf(key)) {
    for (int32_t i = 0; i < FormatRowCount; ++i) {
      // The copy must be made before Format_TakeChoice puts the new format into the row, or
      // AdjustFcGroups could not see a change between the two 1080i formats.
      char previous[FORMAT_TEXT_SIZE];
      SafeStrCopy(previous, FormatEdited[i].signal, sizeof previous);
      Format_TakeChoice(i, *c, c->reference);
      if (Second() && Format_IsSwitcherRow(i)) AdjustFcGroups(i, key, previous);
    }
  }
  // The loop goes over all rows, so the KFX rows are put back afterwards.
  Format_RestoreKfxRows();
  MarkChanges();
}

// ---- FC lists of the second form ----

int32_t KeyOf(const char* name) {
  // Stops before the frame delay key, which OpenFcList handles by itself; a name with no key gives
  // 0.
  for (int32_t key = 1; key < FORMAT_KEY_FRAME_DELAY; ++key)
    if (Same(Format_KeyName(key), name)) return key;
  return 0;
}
// Key 0 is refused because 0 marks the gaps: without that test an unknown name would match the
// first gap, position 2 in kind 0.
template <size_t N>
int32_t PositionOf(const int32_t (&keys)[N], int32_t key) {
  for (size_t p = 0; p < N; ++p)
    if (key != 0 && keys[p] == key) return static_cast<int32_t>(p);
  return -1;
}

// Only the inputs the system format can convert; "Frame\nDelay" where the FC 2 board runs one.
template <size_t N>
void OpenFcList(int32_t kind, const int32_t (&keys)[N], const char* group, bool frame_delay) {
  // The row is used without a check here, so both callers test SelectedRowValid first.
  const FormatRow& e = FormatEdited[FormatSelectedRow];
  int32_t p = PositionOf(keys, KeyOf(group));
  // A frame delay is stored as a group equal to the system format. With "1080i/50" in both, the
  // list opens on the frame delay key and not on the key named 1080i/50.
  if (frame_delay && Same(group, e.signal)) p = PositionOf(keys, FORMAT_KEY_FRAME_DELAY);
  FormatPopupId = OpenPopupList(kind, p);
  for (int32_t key : keys) {
    if (key == 0) continue;
    const bool fits =
        key == FORMAT_KEY_FRAME_DELAY ? frame_delay : Format_FcOutputAllowed(e.signal, Format_KeyName(key)) != 0;
    if (!fits) DisablePopupButton(FormatPopupId, key);
  }
}

void OpenFc1List() {
  if (!SelectedRowValid()) return;
  g_open = kFc1List;
  const char* group = FormatEdited[FormatSelectedRow].fc_in[0];
  // Model 256 gets the shorter list with keys 1 to 6. The frame delay is false for both, as it
  // belongs to the second group.
  if (SetupTargetModelType == 256) OpenFcList(1, kKind1Keys, group, false);
  else OpenFcList(0, kKind0Keys, group, false);
}

void OpenFc2List() {
  if (!SelectedRowValid()) return;
  g_open = kFc2List;
  OpenFcList(2, kKind2Keys, FormatEdited[FormatSelectedRow].fc_in[1], HasFrameDelay(FormatSelectedRow));
}

// Group 0 is inputs 1-8 and group 1 is inputs 9-16.
void OnFcChosen(int32_t group, int32_t key) {
  if (key < 1 || !SelectedRowValid()) return;
  FormatRow& e = FormatEdited[FormatSelectedRow];
  // A normal key stores its format name. The frame delay key is taken for the second group alone
  // and stores the 1080i format of the system, which OpenFcList later reads back as a frame delay.
  if (key < FORMAT_KEY_FRAME_DELAY) SafeStrCopy(e.fc_in[group], Format_KeyName(key), FORMAT_TEXT_SIZE);
  else if (group == 1 && key == FORMAT_KEY_FRAME_DELAY)
    SafeStrCopy(e.fc_in[1], Same(e.signal, "1080i/50") ? "1080i/50" : "1080i/59.94", FORMAT_TEXT_SIZE);
  MarkChanges();
}

// ---- References and Clear ----

void SetReference(const char* value) {
  if (!SelectedRowValid() || !value) return;
  // The second form gives every unit one reference once a switcher runs.
  const bool all = Second() && Swr_HasFourDmeChannels();
  for (int32_t i = 0; i < FormatRowCount; ++i) {
    FormatRow& e = FormatEdited[i];
    // In the shared case only the panels' rows are left out; otherwise the selected row alone
    // changes.
    if (all ? !Begins(e.name, "PNL") : i == FormatSelectedRow) SafeStrCopy(e.reference, value, sizeof e.reference);
  }
  MarkChanges();
}

void ClearEdits() {
  for (int32_t i = 0; i < FormatRowCount; ++i) {
    // Puts back the fields both forms edit; the FC groups exist only on the second form and are
    // restored separately below.
    Format_ClearUnitFields(i);
    if (!Second()) continue;
    SafeStrCopy(FormatEdited[i].fc_in[0], FormatReported[i].fc_in[0], FORMAT_TEXT_SIZE);
    SafeStrCopy(FormatEdited[i].fc_in[1], FormatReported[i].fc_in[1], FORMAT_TEXT_SIZE);
  }
  MarkChanges();
}

// ---- Execute ----

void SendOperationMode(const char* mode) {
  // The line is addressed to this panel: number 1 and mode "Dual Proc" end it in "@PNL1#Dual
  // Proc".
  Net_SendCommandF("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#%s", OwnPanelNumber, mode);
}

// The second form sends an FC switcher's format with its FC inputs in one FC Adjust line.
void SendSwitcherFormat(int32_t row) {
  // Switchers without FC inputs, and all rows on the first form, get the plain video format line
  // instead.
  if (!Second() || !IsFcSwitcher(row)) {
    Format_SendVideoFormat(row);
    return;
  }
  const FormatRow& e = FormatEdited[row];
  char codes[64];
  Format_FcAdjustText(e.fc_in[0], e.fc_in[1], e.signal, codes, sizeof codes);
  Net_SendCommandF("put %d@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#%s", Format_UnitPrefix(e.name),
                   codes);
}

void SendOperationModes(int32_t row) {
  const FormatRow& e = FormatEdited[row];
  // The slash matters: "1080P/50" matches but "1080PsF/24" does not.
  const bool p1080 = std::strstr(e.signal, "1080P/") != nullptr;
  // True when this panel has no second switcher assigned.
  const bool single = PanelAssign[OwnPanel()].second == 0;
  if (Begins(e.name, "SWR1")) {
    bool send = single;
    // On the second form SWR1's mode depends on the single assignment alone. The first form also
    // wants model 512 or the large model, and a FourMe build then sends it with a second switcher
    // too.
    if (!Second()) {
      const bool large = SwrModelType == 512 || SwrModelType == kLargeModel;
      send = large && (build::FourMe || single);
    }
    if (send) SendOperationMode(p1080 ? "Single Proc 3G" : "Single Proc");
  } else if (Second() && IsFcSwitcher(row)) {
    // ApplyAll calls this for SWR1 and SWR2 rows only, so this branch serves SWR2.
    SendOperationMode(p1080 ? "Dual Proc" : "Dual Simul");
  }
}

// Goes through all rows, changed or not. Rows that match no branch, such as other panels and the
// KFX units, send nothing.
void ApplyAll() {
  Format_StartRebootingSend();
  for (int32_t row = 0; row < FormatRowCount; ++row) {
    const char* name = FormatEdited[row].name;
    if (Format_IsOwnPanelRow(row)) {
      Format_SendPanelVideoFormat();
    } else if (Begins(name, "SWR1") || Begins(name, "SWR2")) {
      // Each unit gets its reference first, then its format, and a switcher its operation mode
      // last.
      Format_SendReference(row);
      SendSwitcherFormat(row);
      SendOperationModes(row);
    } else if (Begins(name, "DME1") || Begins(name, "DME2") || Begins(name, "DME3") || Begins(name, "DME4")) {
      Format_SendReference(row);
      Format_SendVideoFormat(row);
    }
  }
}

void ApplyFcOnly() {
  Format_StartRebootingSend();
  for (int32_t row = 0; row < FormatRowCount; ++row) {
    const FormatRow& e = FormatEdited[row];
    if (!Begins(e.name, "SWR1") && !Begins(e.name, "SWR2")) continue;
    FormatCodeTriple a{}, b{};
    Format_NamePairToTriples(e.fc_in[0], e.fc_in[1], &a.size, &a.rate, &a.scan, &b.size, &b.rate, &b.scan);
    // "%.4s" cuts the name to its first four characters, such as SWR1. The six codes are size,
    // rate and scan of inputs 1-8, then of 9-16, the order OnValue reads them in.
    Net_SendCommandF("put Engineering Setup@System@Format@FC Format@%.4s#%d,%d,%d,%d,%d,%d", e.name, a.size, a.rate,
                     a.scan, b.size, b.rate, b.scan);
  }
}

// Called back from the question box, so it acts on FormatExecMode as it is at the answer, not as
// it was when the question opened.
int32_t Apply(intptr_t) {
  switch (FormatExecMode) {
    case FORMAT_EXEC_ALL: ApplyAll(); break;
    case FORMAT_EXEC_FC:
      if (Second()) ApplyFcOnly();
      break;
    case FORMAT_EXEC_REFERENCE: Format_SendReferencesOnly(); break;
    default: break;
  }
  return 0;
}

// Picks the question for the execute class. With no changes, or an FC class on the first form,
// there is no text and no box opens.
void AskInitialize() {
  const char* text = nullptr;
  if (FormatExecMode == FORMAT_EXEC_ALL) text = FormatRebootQuestion;
  else if (FormatExecMode == FORMAT_EXEC_REFERENCE) text = FormatReferenceQuestion;
  else if (FormatExecMode == FORMAT_EXEC_FC && Second()) text = FormatFcRebootQuestion;
  if (!text) return;
  constexpr int32_t kAlertIcon = 1;
  Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(text), BoxArg(Apply), 0);
}

// ---- Messages ----

void OnButton(const char* path, const char* value) {
  // The FC and 3D items are tested together with Second(), so they act on the second form alone.
  if (Same(path, kSignalFormatItem)) OpenSignalList();
  else if (Same(path, kReferenceItem)) SetReference(value);
  else if (Same(path, kClearItem)) ClearEdits();
  else if (Same(path, kExecuteItem)) AskInitialize();
  else if (Second() && Same(path, kFc1Item)) OpenFc1List();
  else if (Second() && Same(path, kFc2Item)) OpenFc2List();
  else if (Second() && Same(path, k3dModeItem)) SystemFormatPage_Ask3dMode();
}

// The first form's Switcher Aspect has five aspects and the second's six; the second form's DME
// compares its second channel only on model 32.
void TakeAspect(const char* path, const char* value) {
  if (Same(path, "Engineering Setup@System@Format@Switcher Aspect")) {
    Format_TakeAspect(value, Second() ? 6 : 5, Second() ? 6 : 5, Second());
    return;
  }
  if (!Second()) {
    Format_ParseDmeAspect(value);
    return;
  }
  char unit[FORMAT_TEXT_SIZE];
  // The name before the first comma is cut from a copy, because Format_TakeAspect still needs the
  // whole value. A null value gives an empty name.
  SafeStrCopy(unit, value ? value : "", sizeof unit);
  if (char* comma = std::strchr(unit, ',')) *comma = '\0';
  Format_TakeAspect(value, 4, DmeModel_ByName(unit) == 32 ? 2 : 4, false);
}

void OnValue(const char* path, const char* value) {
  if (!path) return;
  // Each value goes to the first branch that accepts it, so the general unit values are tried
  // before the paths special to this page.
  if (Format_TakeUnitValue(path, value, true)) {
    MarkChanges();
  } else if (Same(path, "Engineering Setup@System@Format@Switcher Aspect") ||
             Same(path, "Engineering Setup@System@Format@DME Aspect")) {
    TakeAspect(path, value);
  } else if (!Second()) {
    // The first form takes unit values and aspects only; everything below concerns FC.
    return;
  } else if (const char* swr = Format_SwitcherOf(path, FORMAT_FC_PATH)) {
    // This form's FC Format value holds FC inputs 1-8 and 9-16.
    const int32_t row = Format_RowOf(swr);
    if (row < 0) return;
    FormatCodeTriple t[2];
    char text[NET_LINE_SIZE];
    SafeStrCopy(text, value ? value : "", sizeof text);
    // There are seven places for six codes, so that a value with an extra field is not mistaken
    // for one of six and is dropped.
    char* parts[7] = {};
    if (Split_Commas(text, parts, 7) != 6) return;
    for (int32_t g = 0; g < 2; ++g) {
      int32_t n[3] = {-1, -1, -1};
      // The first group reads parts 0 to 2 and the second parts 3 to 5. The codes start at -1,
      // which lies below the range given to Num_Read.
      for (int32_t i = 0; i < 3; ++i) Num_Read("FC Format", parts[3 * g + i], 0, FORMAT_CODE_NONE, &n[i]);
      t[g] = {n[0], n[1], n[2]};
      Format_TakeReported(FormatEdited[row].fc_in[g], FormatReported[row].fc_in[g],
                          Format_TripleToName(t[g].size, t[g].rate, t[g].scan), FORMAT_TEXT_SIZE);
    }
    MarkChanges();
    if (Board_HasFc(2) && IsFrameDelayModel(SetupTargetModelType))
      Net_SendCommand("read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
  } else if (!build::FourMe && (swr = Format_SwitcherOf(path, FORMAT_UPCONV_PATH)) != nullptr) {
    Format_ParseUpConverter(swr, value);
    FcFormat_RefreshExecute();
  } else if (Format_SwitcherOf(path, "Engineering Setup@System@Format@3D Mode@")) {
    // The value itself is not read here; the cells and keys are worked out again because they
    // depend on ThreeDMode.
    MarkChanges();
  }
}

// The word is "add" on entering and "remove" on leaving; both must cover the same paths, or a
// subscription would outlive the page.
void SendSubscriptions(const char* word) {
  Format_SubscribeSwitchers(word, FORMAT_FC_PATH, false);
  if (!build::FourMe) Format_SubscribeSwitchers(word, FORMAT_UPCONV_PATH, false);
}

int32_t Enter(int32_t form) {
  g_form = form;
  g_open = kNoList;
  Format_ReadVideoFormats(true);
  Format_ReadReferences();
  Net_SendCommand("read Engineering Setup@System@Format@Switcher Aspect");
  Net_SendCommand("read Engineering Setup@System@Format@DME Aspect");
  if (Second()) SendSubscriptions("add");
  Format_EnterPage(FORMAT_VIEW_UNITS);
  // The whole row follows its unit, so that no unit is left with another's FC formats.
  Format_BuildRows(0);
  // ShowRows clears the list, so it comes before MarkChanges sets the cell attributes. The
  // selected row is settled in between, as RefreshButtons needs it.
  ShowRows();
  Format_KeepSelectedRow();
  MarkChanges();
  Format_SetDeviceKnob();
  // RefreshButtons stops early on a locked page, so the keys greyed here stay greyed through later
  // refreshes.
  if (EngSetup_PageLocked()) {
    for (int32_t id : {kBtnSignal, kBtnTriSync, kBtnBB, kBtnClear, kBtnExecute}) BT_SetInhibit(id, 1);
    if (Second())
      for (int32_t id : {kBtnFc1, kBtnFc2, kBtn3dMode}) BT_SetInhibit(id, 1);
  }
  if (!Second()) return 0;
  // Must follow the greying above, since setting the inhibit of a hidden key would show it again.
  if (SetupTargetModelType == 256) {
    BT_SetHidden(kBtnFc2, 1);
    List_SetColumnTitle(1, kFc2Column, "");
  }
  if (ActiveSwrCount == 0) BT_SetHidden(kBtn3dMode, 1);
  // 3D mode can be switched only at 720P and 1080I.
  if (SwrFormat != FORMAT_720P && SwrFormat != FORMAT_1080I) BT_SetInhibit(kBtn3dMode, 1);
  return 0;
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b) {
  // The arguments are texts only for MSG_ITEM and LMSG_BTNSEL; in the other cases they are plain
  // numbers and these pointers must not be used.
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = reinterpret_cast<const char*>(b);
  switch (code) {
    case MSG_ITEM: OnValue(path, value); break;
    case LMSG_BTNSEL: OnButton(path, value); break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < FormatRowCount) SelectRow(static_cast<int32_t>(b), false);
      break;
    case LMSG_KNOBVAR:
      // The knob counts from 1, so value 3 selects row 2.
      if (a == FORMAT_DEVICE_KNOB && b >= 1 && b <= FormatRowCount) SelectRow(static_cast<int32_t>(b - 1), true);
      break;
    case LMSG_PANEQUIT: {
      // Other panes also report closing, so the id must match; 0 means that no list of this page
      // is open.
      if (FormatPopupId == 0 || a != FormatPopupId) break;
      FormatPopupId = 0;
      // The open state is cleared before the handler runs, and the local copy decides which
      // handler gets the key.
      const int32_t open = g_open;
      g_open = kNoList;
      if (open == kSignalList) OnSignalChosen(static_cast<int32_t>(b));
      else if (open == kFc1List) OnFcChosen(0, static_cast<int32_t>(b));
      else if (open == kFc2List) OnFcChosen(1, static_cast<int32_t>(b));
      break;
    }
    default: break;
  }
  return 0;
}

}  // namespace

int32_t SystemFormatV1Page_Init(int32_t on) {
  // Leaving sends nothing: the form only reads.
  return on ? Enter(kFirstForm) : 1;
}
int32_t SystemFormatV1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(code, a, b); }

// Leaving must take back the subscriptions that Enter added for this form; the first form adds
// none.
int32_t SystemFormatV2Page_Init(int32_t on) {
  if (on) return Enter(kSecondForm);
  SendSubscriptions("remove");
  return 1;
}
int32_t SystemFormatV2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(code, a, b); }
