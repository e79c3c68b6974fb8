// The Format page (Engineering Setup > System > Format): every unit's signal format, aspect and
// reference, each switcher's FC groups, one signal format for the whole system, the references,
// and the 3D and 4K mode switches.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#if SW_ME_COUNT == 4
#include "build4/system_pages4.h"
#endif
#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"
#include "pages/setup_system/format_pages.h"

namespace {

// Shows every unit in list 1 and the FC groups of each switcher as a column of list 2. Edits
// change FormatEdited, and SystemFormatPage_MarkChanges compares it with FormatReported, colours
// the cells, sets the execute class and ends in SystemFormatPage_RefreshButtons. The signal format
// popup answers later through LMSG_PANEQUIT, and its choice goes to all rows but the KFX units,
// with the switchers' FC groups fitted to it. SystemFormatPage_Init subscribes and builds the rows
// before the first marking, and drops the subscriptions on leaving.
constexpr ButtonRecord Key(int32_t id, const char* label, const char* caption, int32_t type, int32_t x0, int32_t y0,
                           int32_t x1, int32_t y1, const char* item) {
  return {id, label, caption, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}

}  // namespace

// Some ids mean other keys than on the older forms: 49 is Signal Format here but Tri Sync there,
// and 50 is Tri Sync here but BB there. Keys 33 to 36 exist only when SW_ME_COUNT is 5.
const ButtonRecord SystemFormatButtons[] = {
#if SW_ME_COUNT == 5
    Key(33, "Off", "4K/QFHD Mode", BT_SELECT, 112, 360, 196, 425, "LOCAL@Format@4K Mode#Off"),
    Key(34, "Square", "4K/QFHD Mode", BT_SELECT, 210, 360, 294, 425, "LOCAL@Format@4K Mode#SQD"),
    Key(35, "2-sample\ninterleave", "4K/QFHD Mode", BT_SELECT, 308, 360, 392, 425, "LOCAL@Format@4K Mode#2SI"),
    Key(36, "AUX Signal\nFormat", nullptr, BT_JUMP, 406, 360, 490, 425, "#73130005"),
#endif
    Key(37, "3D Mode", nullptr, BT_TOGGLE, 504, 360, 588, 425, "LOCAL@Format@3D Mode#*"),
    Key(38, "Aspect", nullptr, BT_JUMP, 602, 360, 686, 425, "#73130001"),
    Key(49, "Signal\nFormat", nullptr, BT_JUMP_POPUP, 112, 448, 196, 513, "LOCAL@Format@Signal Format#*"),
    Key(50, "Tri Sync", "Ref Input Format", BT_SELECT, 210, 448, 294, 513, "LOCAL@Format@Ref Input Format#Tri Sync"),
    Key(51, "BB", "Ref Input Format", BT_SELECT, 308, 448, 392, 513, "LOCAL@Format@Ref Input Format#BB"),
    Key(52, "Format\nConverter", nullptr, BT_JUMP, 406, 448, 490, 513, "#73130004"),
    Key(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, 588, 513, "LOCAL@Format@Clear#*"),
    Key(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, 686, 513, "LOCAL@Format@Execute#*"),
    {},
};

// List 2's data columns take the switchers' names.
const ListRecord SystemFormatLists[] = {
    {1, 4, 11, 100, 76, {"Device", "Signal Format", "Aspect", "Ref"}, {54, 98, 58, 58}, {1, 999, 0, 0}, 0, 1, 0,
     76, 341, 0},
    {2, 3, build::FourMe ? 3 : 6, 422, 76, {"FC", "", ""}, {78, 98, 98}, {1, 1, 999}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// Turns come to the page, which selects the unit row.
const KnobRecord SystemFormatKnobs[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair SystemFormatPair = {SystemFormatPage_Proc, SystemFormatPage_Init};

namespace {

// The ids must match SystemFormatButtons; these names are declared in both builds, though the
// table has 33 to 36 in one only.
constexpr int32_t kBtn4kOff = 33, kBtn4kSqd = 34, kBtn4k2si = 35, kBtnAuxFormat = 36, kBtn3dMode = 37,
                  kBtnTriSync = 50, kBtnBB = 51, kBtnFormatConverter = 52, kBtnClear = 53, kBtnExecute = 54;
constexpr int32_t kSignalListKind = 3;
// The largest switcher model, whose FC has no inputs 9-16.
constexpr int32_t kEightInputModel = build::FourMe ? 2048 : 1024;
// The input labels come first and the output labels start at index FORMAT_FC_INPUTS, whatever
// number of input groups is shown.
constexpr const char* kGroupLabels[] = {"Input1-4", "Input5-8", "Input9-12", "Input13-16", "Output1-2", "Output3-4"};
// Shown where neither the FC nor its alternative can run on the board.
constexpr const char* kNoBoard = "--";

constexpr const char* kSignalFormatItem = "LOCAL@Format@Signal Format";
constexpr const char* kReferenceItem = "LOCAL@Format@Ref Input Format";
constexpr const char* kClearItem = "LOCAL@Format@Clear";
constexpr const char* kExecuteItem = "LOCAL@Format@Execute";
constexpr const char* k3dModeItem = "LOCAL@Format@3D Mode";
constexpr const char* k4kModeItem = "LOCAL@Format@4K Mode";

// A null on either side, or on both, counts as different.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// FC cells are live only with the board present and 3D mode off, so a change of ThreeDMode alone
// alters what the page shows.
bool Fc(int32_t board) { return Board_HasFc(board) && ThreeDMode == 0; }
bool FcAlt(int32_t board) { return Format_HasFcAlt(board) && ThreeDMode == 0; }
// The second output pair needs output board 2 in addition to the FC itself.
bool Output34() { return Fc(0) && Board_HasOut(2); }
// This count also fixes the row of list 2 where the outputs begin, so FormatPage_ShowRows and
// SystemFormatPage_MarkChanges must both take it from here.
int32_t InputGroups() { return SetupTargetModelType == kEightInputModel ? 2 : FORMAT_FC_INPUTS; }
// A panel number outside the table falls back to entry 0, which keeps the index in range.
int32_t OwnPanel() { return OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0; }

bool SelectedRowValid() { return FormatSelectedRow >= 0 && FormatSelectedRow < FormatRowCount; }

// The attribute of an FC cell: yellow when changed, white, or grey when its format cannot be used
// (a Tri Sync reference, or a format that does not fit the system format).
uint8_t FcAttr(bool usable, bool changed) { return usable ? (changed ? 3 : 0) : 1; }

// Does nothing when the named unit has no row, so SetReference need not check that the partner
// exists.
void SetReferenceOf(const char* name, const char* value) {
  const int32_t row = Format_RowOf(name);
  if (row >= 0) SafeStrCopy(FormatEdited[row].reference, value, sizeof FormatEdited[row].reference);
}

// The reference of the selected row, and of the unit built in with it: a switcher and its DME of
// model 64 share one reference.
void SetReference(const char* value) {
  if (!SelectedRowValid() || !value) return;
  FormatRow& e = FormatEdited[FormatSelectedRow];
  SafeStrCopy(e.reference, value, sizeof e.reference);
  // DME1 pairs with SWR1 and DME3 with SWR2. With DME3 of model 64, choosing BB on either SWR2 or
  // DME3 sets both.
  const bool dme1 = DmeModel_ByName("DME1") == 64, dme3 = DmeModel_ByName("DME3") == 64;
  if (Same(e.name, "SWR1") && dme1) SetReferenceOf("DME1", value);
  if (Same(e.name, "SWR2") && dme3) SetReferenceOf("DME3", value);
  if (Same(e.name, "DME1") && dme1) SetReferenceOf("SWR1", value);
  if (Same(e.name, "DME3") && dme3) SetReferenceOf("SWR2", value);
  SystemFormatPage_MarkChanges();
}

void OpenSignalList() {
  // The position is -1 when no row is selected.
  const int32_t p = SelectedRowValid() ? Format_SignalListIndex(FormatEdited[FormatSelectedRow].signal) : -1;
  SYS_SignalListPosition = p;
  FormatPopupId = OpenPopupList(kSignalListKind, p);
  // The frame delay key belongs to the FC lists and is no system format.
  HidePopupButton(FormatPopupId, FORMAT_KEY_FRAME_DELAY);
  // 1080P needs a unit to run it, driven by this panel's first switcher.
  if (!((ActiveSwrCount > 0 || ActiveDmeCount > 0) && PanelAssign[OwnPanel()].main == 1)) {
    DisablePopupButton(FormatPopupId, 13);
    DisablePopupButton(FormatPopupId, 14);
  }
}

// The reference a signal format forces on every row but the panels' (null: none).
const char* ForcedReference(const FormatChoice& c) {
  // These two keys replace the table's reference in a FourMe build; in every other case the
  // choice's own reference is used.
  if (build::FourMe && c.key == 4) return "BB";
  if (build::FourMe && c.key == 8) return "Tri Sync";
  return c.reference;
}

// A format with an FC default keeps the FC edits that fit and drops the up-converter edits. A
// format without one puts the FC groups back as reported and then fits the 4K groups, if it has a
// default for them.
void AdjustSwitcherGroups(FormatRow& e, const FormatRow& r, const FormatChoice& c) {
  if (c.fc_default) {
    // Only the groups this model has are fitted; on the eight-input model the last ones stay
    // untouched.
    for (int32_t g = 0; g < InputGroups(); ++g)
      if (!Format_FcInputAllowed(c.signal, e.fc_in[g])) SafeStrCopy(e.fc_in[g], c.fc_default, FORMAT_TEXT_SIZE);
    // Each element is an array that decays to a pointer, so the copy writes into the row itself.
    for (char* out : e.fc_out)
      if (!Format_FcOutputAllowed(c.signal, out)) SafeStrCopy(out, c.fc_default, FORMAT_TEXT_SIZE);
    // Copies all groups at once, which works because both rows have the same type and so the same
    // array size.
    std::memcpy(e.up_conv, r.up_conv, sizeof e.up_conv);
    return;
  }
  std::memcpy(e.fc_in, r.fc_in, sizeof e.fc_in);
  std::memcpy(e.fc_out, r.fc_out, sizeof e.fc_out);
  // The up-converter is handled only outside a FourMe build.
  if (build::FourMe) return;
  if (!c.up_default) {
    std::memcpy(e.up_conv, r.up_conv, sizeof e.up_conv);
    return;
  }
  // A 4K group that fits stays; else its reported format when that fits, else the default.
  for (int32_t g = 0; g < InputGroups(); ++g) {
    // With a group that does not fit, the reported format wins over the default, so the cell shows
    // no change where that is possible.
    if (Format_UpConvAllowed(c.signal, e.up_conv[g])) continue;
    SafeStrCopy(e.up_conv[g], Format_UpConvAllowed(c.signal, r.up_conv[g]) ? r.up_conv[g] : c.up_default,
                FORMAT_TEXT_SIZE);
  }
}

// One signal format for every panel, switcher and DME unit; the KFX units keep theirs.
void OnSignalChosen(int32_t key) {
  // Below 1 nothing was chosen. A key without a format also leaves the rows alone, but the KFX
  // rows are still restored and the page marked again.
  if (key < 1) return;
  if (const FormatChoice* c = Format_ChoiceOf(key)) {
    for (int32_t i = 0; i < FormatRowCount; ++i) {
      Format_TakeChoice(i, *c, ForcedReference(*c));
      // The groups are adjusted after the row has taken the format and only for switchers, as
      // other units have no column in list 2.
      if (Format_IsSwitcherRow(i)) AdjustSwitcherGroups(FormatEdited[i], FormatReported[i], *c);
    }
  }
  Format_RestoreKfxRows();
  SystemFormatPage_MarkChanges();
}

void On4kMode(const char* mode) {
  if (build::FourMe || !mode) return;
  // FourKMode 0, 1 and 2 stand for Off, SQD and 2SI. Pressing the mode already in force asks
  // nothing.
  if (Same(mode, "Off") && FourKMode != 0) SystemFormatPage_Ask4kOff();
  else if (Same(mode, "SQD") && FourKMode != 1) SystemFormatPage_Ask4kSqd();
  else if (Same(mode, "2SI") && FourKMode != 2) SystemFormatPage_Ask4k2si();
}

void OnButton(const char* path, const char* value) {
  if (Same(path, kSignalFormatItem)) OpenSignalList();
  else if (Same(path, kReferenceItem)) SetReference(value);
  else if (Same(path, kClearItem)) {
    Format_ClearEdits();
    SystemFormatPage_MarkChanges();
  } else if (Same(path, kExecuteItem)) Format_AskExecute();
  else if (Same(path, k3dModeItem)) SystemFormatPage_Ask3dMode();
  else if (Same(path, k4kModeItem)) On4kMode(value);
}

// Used when list 1 reports the selection, so only the knob has to follow. It counts from 1, so row
// 0 is knob value 1.
void SelectRow(int32_t row) {
  FormatSelectedRow = row;
  NB_SetVar(FORMAT_DEVICE_KNOB, FormatSelectedRow + 1);
  SystemFormatPage_RefreshButtons();
}

// The values that change only what the page shows or greys.
bool IsModeValue(const char* path) {
  static constexpr const char* kUnits[] = {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"};
  constexpr const char* k3dHead = "Engineering Setup@System@Format@3D Mode@";
  // The 4K path must match in full, while a 3D path must end in exactly one of the six names: "3D
  // Mode@DME2" is accepted and "3D Mode@PNL1" is not.
  if (Same(path, "Engineering Setup@System@Format@4K Mode")) return true;
  if (!Begins(path, k3dHead)) return false;
  for (const char* u : kUnits)
    if (Same(path + std::strlen(k3dHead), u)) return true;
  return false;
}

void OnValue(const char* path, const char* value) {
  if (!path) return;
  // The first branch that accepts the path takes the value, so the general unit values are tried
  // before the page's own paths.
  if (Format_TakeUnitValue(path, value, true)) {
    SystemFormatPage_MarkChanges();
  } else if (Same(path, "Engineering Setup@System@Format@Switcher Aspect")) {
    // Aspects are not compared for changes, so no marking follows here.
    Format_ParseSwitcherAspect(value);
  } else if (Same(path, "Engineering Setup@System@Format@DME Aspect")) {
    Format_ParseDmeAspect(value);
  } else if (const char* swr = Format_SwitcherOf(path, FORMAT_FC_PATH)) {
    Format_ParseFcFormat(swr, value);
    SystemFormatPage_MarkChanges();
  } else if (!build::FourMe && (swr = Format_SwitcherOf(path, FORMAT_UPCONV_PATH)) != nullptr) {
    Format_ParseUpConverter(swr, value);
    FcFormat_RefreshExecute();
  } else if (!build::FourMe && Format_TakeFrameSync(path, value, FORMAT_FC_SYNC_PATH)) {
    SystemFormatPage_MarkChanges();
  } else if (IsModeValue(path)) {
    // The value is not read here; marking again is enough, since cells and keys depend on the
    // modes.
    SystemFormatPage_MarkChanges();
  }
}

void SendRequests(const char* word) {
  // The reads belong to entering only; with "remove" just the subscriptions below are taken back.
  // A subscription added here must therefore stay outside this block.
  if (Same(word, "add")) {
    Format_ReadVideoFormats(true);
    if (!build::FourMe) Net_SendCommand("read Engineering Setup@System@Format@4K Mode");
    Format_ReadReferences();
    Net_SendCommand("read Engineering Setup@System@Format@Switcher Aspect");
    Net_SendCommand("read Engineering Setup@System@Format@DME Aspect");
  }
  Format_SubscribeSwitchers(word, FORMAT_FC_PATH, false);
  // The up-converter and frame sync paths are left out in a FourMe build, for "add" and "remove"
  // alike.
  if (build::FourMe) return;
  Format_SubscribeSwitchers(word, FORMAT_UPCONV_PATH, false);
  Format_SubscribeFrameSyncs(word, FORMAT_FC_PATH);
}

// Greyed on a locked page.
constexpr int32_t kLockedButtons[] = {
#if SW_ME_COUNT == 5
    kBtn4kOff, kBtn4kSqd, kBtn4k2si, kBtn3dMode, kBtnTriSync, kBtnBB, kBtnClear, kBtnExecute,
#else
    kBtn3dMode, 49, kBtnTriSync, kBtnBB, kBtnClear, kBtnExecute,
#endif
};

}  // namespace

void FormatPage_ShowRows() {
  // Both lists are cleared first, because units and input groups can be fewer than at the last
  // call.
  List_Clear(1);
  List_Clear(2);
  for (int32_t i = 0; i < FormatRowCount; ++i) {
    List_SetCell(1, 0, i, FormatEdited[i].name);
    List_SetCell(1, 1, i, FormatEdited[i].signal);
    List_SetCell(1, 2, i, FormatReported[i].aspect);
    List_SetCell(1, 3, i, FormatEdited[i].reference);
  }
  const int32_t inputs = InputGroups();
  for (int32_t g = 0; g < inputs; ++g) List_SetCell(2, 0, g, kGroupLabels[g]);
  // On the eight-input model the outputs stand in rows 2 and 3 but keep the labels Output1-2 and
  // Output3-4.
  for (int32_t o = 0; o < FORMAT_FC_OUTPUTS; ++o) List_SetCell(2, 0, inputs + o, kGroupLabels[FORMAT_FC_INPUTS + o]);
  int32_t rows[FORMAT_SWITCHERS];
  const int32_t switchers = Format_SwitcherRows(rows);
  for (int32_t k = 0; k < switchers; ++k) {
    FormatRow& e = FormatEdited[rows[k]];
    // Column 0 holds the group labels, so switcher k has column k + 1 and its title is the
    // switcher's name.
    List_SetColumnTitle(2, k + 1, e.name);
    for (int32_t g = 0; g < inputs; ++g) {
      // Groups 0 and 1, inputs 1 to 8, are on FC board 1 and the others on board 2.
      const int32_t board = g < 2 ? 1 : 2;
      // The FC group comes first, then the up-converter group if the board can run that instead,
      // else the dashes.
      List_SetCell(2, k + 1, g, Fc(board) ? e.fc_in[g] : FcAlt(board) ? e.up_conv[g] : kNoBoard);
    }
    List_SetCell(2, k + 1, inputs, Fc(0) ? e.fc_out[0] : kNoBoard);
    List_SetCell(2, k + 1, inputs + 1, Output34() ? e.fc_out[1] : kNoBoard);
  }
}

// Must follow any change of the rows, the boards or the modes. It must use the same row and column
// layout as FormatPage_ShowRows, or the attributes land on other cells.
int32_t SystemFormatPage_MarkChanges() {
  int32_t signal_changes = 0, reference_changes = 0, fc_changes = 0;
  Format_MarkUnitRows(&signal_changes, &reference_changes);
  int32_t rows[FORMAT_SWITCHERS];
  const int32_t switchers = Format_SwitcherRows(rows);
  const int32_t inputs = InputGroups();
  for (int32_t k = 0; k < switchers; ++k) {
    const FormatRow& e = FormatEdited[rows[k]];
    const FormatRow& r = FormatReported[rows[k]];
    const bool bb = e.reference[0] == 'B';
    for (int32_t g = 0; g < inputs; ++g) {
      const int32_t board = g < 2 ? 1 : 2;
      uint8_t attr = 1;
      if (Fc(board)) {
        const bool changed = !Same(e.fc_in[g], r.fc_in[g]);
        // The change counts even if the reference or the system format greys the cell.
        fc_changes += changed;
        attr = FcAttr(bb && Format_FcInputAllowed(e.signal, e.fc_in[g]), changed);
      } else if (FcAlt(board) && Format_UpConvAllowed(e.signal, e.up_conv[g])) {
        // Reached only when the up-converter format fits; one that does not is neither counted nor
        // coloured and stays grey.
        const bool changed = !Same(e.up_conv[g], r.up_conv[g]);
        fc_changes += changed;
        attr = FcAttr(true, changed);
      }
      List_SetCellAttr(2, k + 1, g, attr);
    }
    for (int32_t o = 0; o < FORMAT_FC_OUTPUTS; ++o) {
      uint8_t attr = 1;
      // The first output pair needs the FC alone, the second also output board 2.
      if (o == 0 ? Fc(0) : Output34()) {
        const bool changed = !Same(e.fc_out[o], r.fc_out[o]);
        fc_changes += changed;
        attr = FcAttr(bb && Format_FcOutputAllowed(e.signal, e.fc_out[o]), changed);
      }
      List_SetCellAttr(2, k + 1, inputs + o, attr);
    }
  }
#if SW_ME_COUNT == 4
  SystemFormatPage_GreyFcRow();
#endif
  // Comes before the refresh, because Clear and Execute are greyed by FormatExecMode.
  Format_SetExecClass(signal_changes, reference_changes, fc_changes, false);
  return SystemFormatPage_RefreshButtons();
}

// Returns -1 and changes nothing when no row is selected. The reference and mode keys are posted
// before the lock test, so a locked page still shows the current state.
int32_t SystemFormatPage_RefreshButtons() {
  if (!SelectedRowValid()) return -1;
  const FormatRow& e = FormatEdited[FormatSelectedRow];
  const FormatRow& r = FormatReported[FormatSelectedRow];
  char line[NET_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s#%s", kReferenceItem, e.reference);
  // The second argument is 1 when the edited reference differs from the reported one.
  BT_SetValue(line, Same(e.reference, r.reference) ? 0 : 1);
  Local_Post(ThreeDMode != 0 ? "LOCAL@Format@3D Mode#true" : "LOCAL@Format@3D Mode#false");
  if (!build::FourMe)
    Local_Post(FourKMode == 1   ? "LOCAL@Format@4K Mode#SQD"
               : FourKMode == 2 ? "LOCAL@Format@4K Mode#2SI"
                                : "LOCAL@Format@4K Mode#Off");
  // The keys were greyed when the page opened; going on would free some of them on a locked page.
  if (EngSetup_PageLocked()) return 0;

  if (Begins(e.name, "PNL") || Begins(e.name, "KFX")) {
    // Panels and KFX units take no reference from these keys.
    BT_SetInhibit(kBtnTriSync, 1);
    BT_SetInhibit(kBtnBB, 1);
  } else if (Same(e.signal, "720P/50")) {
    // At 720P/50 only BB can be chosen; at 1080PsF/24, and in a FourMe build also at
    // 1080PsF/23.98, only Tri Sync.
    BT_SetInhibit(kBtnTriSync, 1);
    BT_SetInhibit(kBtnBB, 0);
  } else if (Same(e.signal, "1080PsF/24") || (build::FourMe && Same(e.signal, "1080PsF/23.98"))) {
    BT_SetInhibit(kBtnTriSync, 0);
    BT_SetInhibit(kBtnBB, 1);
  } else {
    BT_SetInhibit(kBtnTriSync, 0);
    BT_SetInhibit(kBtnBB, 0);
  }
  BT_SetInhibit(kBtnClear, FormatExecMode != FORMAT_EXEC_NONE ? 0 : 1);
  BT_SetInhibit(kBtnExecute, FormatExecMode != FORMAT_EXEC_NONE ? 0 : 1);
  // Only greys: the page built anew releases it.
  if (!((SwrFormat == FORMAT_1080I || SwrFormat == FORMAT_1080PSF) && SwrFrameRate == 29.97 && ActiveSwrCount > 0 &&
        ThreeDMode != 1))
    BT_SetInhibit(kBtnAuxFormat, 1);
  // One usable converter of either kind opens the page behind this key, but not while a 3D mode is
  // on.
  const bool converters = Format_FcUsable() || (!build::FourMe && Format_FcAltUsable());
  BT_SetInhibit(kBtnFormatConverter, ThreeDMode == 0 && converters ? 0 : 1);
  return 0;
}

int32_t SystemFormatPage_Init(int32_t on) {
  if (!on) {
    SendRequests("remove");
    return 0;
  }
  SendRequests("add");
  // The order counts: the rows must exist before a selected row can be kept, and the selection
  // must be settled before marking refreshes the buttons by it.
  Format_EnterPage(FORMAT_VIEW_UNITS);
  Format_BuildRows(1);
  Format_KeepSelectedRow();
  SystemFormatPage_MarkChanges();
  Format_SetDeviceKnob();
  // Follows the marking, which sets this key by its own rule and would undo the greying.
  if (!Board_HasFc(0)) BT_SetInhibit(kBtnFormatConverter, 1);
  if (EngSetup_PageLocked())
    for (int32_t id : kLockedButtons) BT_SetInhibit(id, 1);
  const bool format_3d = SwrFormat == FORMAT_720P || SwrFormat == FORMAT_1080I || SwrFormat == FORMAT_1080P;
  // 3D needs 720P, 1080I or 1080P, and at 1080P also an active switcher or DME.
  if (!format_3d || (SwrFormat == FORMAT_1080P && ActiveSwrCount == 0 && ActiveDmeCount == 0))
    BT_SetInhibit(kBtn3dMode, 1);
  if (ActiveSwrCount == 0)
    for (int32_t id : {kBtn3dMode, kBtn4kOff, kBtn4kSqd, kBtn4k2si}) BT_SetHidden(id, 1);
  return 0;
}

int32_t SystemFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Only MSG_ITEM and LMSG_BTNSEL carry texts; in the other cases the arguments are numbers.
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = reinterpret_cast<const char*>(b);
  switch (code) {
    case MSG_ITEM: OnValue(path, value); break;
    case LMSG_BTNSEL: OnButton(path, value); break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < FormatRowCount) SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      // The knob counts from 1, so value 1 is row 0. The list has to be moved here, unlike when it
      // reported the selection itself.
      if (a == FORMAT_DEVICE_KNOB && b >= 1 && b <= FormatRowCount) {
        FormatSelectedRow = static_cast<int32_t>(b - 1);
        List_SetCurrentRow(1, FormatSelectedRow);
        SystemFormatPage_RefreshButtons();
      }
      break;
    case LMSG_PANEQUIT:
      // Other panes report closing too, so the id must match. The page opens just one kind of
      // list, so the key goes straight to OnSignalChosen.
      if (FormatPopupId != 0 && a == FormatPopupId) {
        FormatPopupId = 0;
        OnSignalChosen(static_cast<int32_t>(b));
      }
      break;
    default: break;
  }
  return 0;
}
