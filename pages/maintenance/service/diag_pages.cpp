// The DIAG pages: every diagnosis entry in error now, the error log with the deletion of marked
// rows, the Error Popup setting on both, and the Online Manual's viewer key.
#include "pages/maintenance/service/diag_pages.h"

#include <cstring>

#include "components/frame.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/file_jobs.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/maintenance/self_diagnosis.h"
#if SW_ME_COUNT == 4
#include "build4/ui_unit4.h"
#endif

namespace {

// Both Error Info pages draw into list 1 and share the SelfDiag_ErrorPopup flag. A page's Init
// with a nonzero argument lowers the error indicator and fills the list, and its Proc then answers
// key, list, knob and diagnosis messages. The status list is rebuilt from the unit records at each
// LMSG_DIAGCHANGE, while the log page keeps row count, current row and knob in step through
// SyncLog. The Online Manual page has no list and reacts to a single key.
constexpr int32_t kList = 1;
constexpr int32_t kKnob = 1;
// The listed slots of each unit kind: every slot the error count counts, the supplies' operation
// hours of the DME and the panel (kept beyond their reported slots) included.
constexpr int32_t kSwitcherSlots = DIAG_SWR_SLOTS;
constexpr int32_t kDmeSlots = DIAG_DME_SLOTS;
constexpr int32_t kPanelSlots = DIAG_PNL_SLOTS;
constexpr int32_t kKfxSlots = DIAG_KFX_SLOTS;
constexpr const char* kErrorPopup = "LOCAL@DIAG@Error Info@Error Popup";

// x and y are the top left corner and the far corner is derived from them: a key at (112, 448)
// ends at (196, 513).
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x, int32_t y, const char* item) {
  return {id, label, nullptr, type, x, y, x + 84, y + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}

// Posts the setting under the path that both Error Popup keys carry, so one post serves either
// page.
void PostErrorPopup() { Local_PostF("%s#%s", kErrorPopup, BoolString(SelfDiag_ErrorPopup)); }

// The flag is flipped first because both sends read it: the network command takes it as 0 or 1,
// the local item as the text from BoolString.
void ToggleErrorPopup() {
  SelfDiag_ErrorPopup = SelfDiag_ErrorPopup ? 0 : 1;
  Net_SendCommandF("put Info@Operation Setup Data@Error Status#%d", SelfDiag_ErrorPopup);
  PostErrorPopup();
}

// Entering an Error Info page lowers the frame's error indicator.
void Acknowledge() {
  SelfDiag_IndicatorOn = 0;
  Frame_RefreshTitle();
  PostErrorPopup();
}

// Next free row of the status list. It runs on across units, so only FillStatus may set it back to
// 0.
int32_t g_rows = 0;

// Appends one unit's entries behind the rows already there. A null unit adds nothing, and the loop
// stops at the caller's slot count, the record's own slot limit or a full list, whichever comes
// first. With g_rows at 3, the next entry goes into row 3 and shows the number 4.
void AddEntries(DeviceRecord* unit, int32_t slots) {
  if (!unit) return;
  for (int32_t i = 0; i < slots && i < DEVICE_DIAG_SLOTS && g_rows < LIST_MAX_ROWS; ++i) {
    DiagEntry& e = unit->diag[i];
    // Only a status of 128 or more is listed: 127 is skipped, 128 gets a row.
    if (e.status < 128) continue;
    List_SetCell(kList, 0, g_rows, NumString(g_rows + 1));
    List_SetCell(kList, 1, g_rows, e.time);
    List_SetCell(kList, 2, g_rows, unit->name);
    List_SetCell(kList, 3, g_rows, e.text);
    ++g_rows;
  }
}

// Rebuilds the list from nothing, so entries that have cleared disappear. The order of the calls
// is the order on screen, and when the list is full the later unit kinds are the ones left out.
void FillStatus() {
  List_Clear(kList);
  g_rows = 0;
  for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i) AddEntries(ActiveSwr[i], kSwitcherSlots);
  for (int32_t i = 0; i < ActiveDmeCount && i < DEVICE_RECORDS; ++i) AddEntries(ActiveDme[i], kDmeSlots);
  // Only the first active panel is listed, unlike the switchers and DMEs, which are walked to
  // their count.
  if (ActivePnlCount > 0) AddEntries(ActivePnl[0], kPanelSlots);
  for (DeviceRecord& dcu : DcuRecords) AddEntries(&dcu, kPanelSlots);
  for (int32_t i = 0; i < KfxRecordCount && i < DEVICE_RECORDS; ++i) AddEntries(&KfxRecords[i], kKfxSlots);
#if SW_ME_COUNT == 4
  // swmenu4: the integrated panel's UI unit after the KFX units.
  for (int32_t i = 0; i < UI_UNIT_RECORDS && g_rows < LIST_MAX_ROWS; ++i) {
    UiUnitRecord& u = UiUnitStatus[i];
    // The same threshold and row numbering as in AddEntries, which cannot be used here because it
    // takes a DeviceRecord with a slot array.
    if (u.status < 128) continue;
    List_SetCell(kList, 0, g_rows, NumString(g_rows + 1));
    List_SetCell(kList, 1, g_rows, u.time);
    List_SetCell(kList, 2, g_rows, "UI");
    List_SetCell(kList, 3, g_rows, u.text);
    ++g_rows;
  }
#endif
  List_Refresh(kList);
}

// Sets the cells only. The row count, the knob and the redraw come from SyncLog, which has to
// follow.
void FillLog() {
  List_Clear(kList);
  for (int32_t i = 0; i < ERRLOG_SIZE; ++i) {
    const ErrLogRecord* r = ErrLog_Get(i);
    // The first null record ends the log, so entries are expected without gaps from index 0.
    if (!r) break;
    List_SetCell(kList, 0, i, NumString(i + 1));
    List_SetCell(kList, 1, i, r->time);
    List_SetCell(kList, 2, i, r->unit);
    List_SetCell(kList, 3, i, r->text);
  }
}

// Brings row count, current row and knob into line with the number of log entries. With 5 entries,
// no selected row and a current row of 7 in a list that is not plural, the current row becomes 0
// and the knob 1.
void SyncLog() {
  const int32_t n = ErrLog_Count();
  List_SetRowCount(kList, n);
  int32_t r = List_GetFirstSelectedRow(kList);
  if (r < 0) {
    // In a plural list without marks the knob goes to the first entry and the current row is left
    // as it is.
    if (List_IsPlural(kList)) {
      r = 0;
    } else {
      r = List_GetCurrentRow(kList);
      // The current row can lie behind the end once entries have been deleted.
      if (r < 0 || r >= n) r = 0;
      List_SetCurrentRow(kList, r);
    }
  }
  // An empty log gives the range 1..0: the knob column takes it as a reversed 0..1, and no knob
  // value reaches a row, as none is there.
  NB_SetRange(kKnob, 1, n);
  // Rows count from 0 and knob values from 1.
  NB_SetVar(kKnob, r + 1);
  List_Refresh(kList);
}

// Works from the last row to the first, so a deletion cannot shift rows that are still to be
// looked at: with rows 2 and 4 marked, 4 goes first and row 2 still names the same entry.
void ClearMarked() {
  for (int32_t row = ErrLog_Count() - 1; row >= 0; --row) {
    if (!List_IsRowSelected(kList, row)) continue;
    ErrLog_Delete(row);
    // The mark belongs to the list row, not to the entry, so it is taken off along with the
    // deletion.
    List_SelectRow(kList, row, 0);
  }
  SyncLog();
}

// A zero argument is no match and never reaches ItemPath. The paths compared here leave out the
// "#*" that ends the key items.
bool Is(intptr_t a, const char* path) { return a && std::strcmp(listener::ItemPath(a), path) == 0; }

}  // namespace

// The four columns must stay in the order in which AddEntries and FillLog number their cells.
const ListRecord DiagErrorLists[] = {
    {1, 4, 12, 100, 76, {"No", "Time", "Unit", "Message"}, {40, 170, 60, 330}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 0, 0, 0},
    {0},
};
const ButtonRecord DiagErrorStatusButtons[] = {
    Key(49, "Refresh", BT_MOMENTARY, 112, 448, "LOCAL@DIAG@Error Info@Refresh Error Status#*"),
    Key(54, "Error\nPopup", BT_TOGGLE, 602, 448, "LOCAL@DIAG@Error Info@Error Popup#*"),
    {0},
};
const ButtonRecord DiagErrorLogButtons[] = {
    Key(49, "Clear\nError Log", BT_MOMENTARY, 112, 448, "LOCAL@DIAG@Error Info@Clear Error Log#*"),
    Key(54, "Error\nPopup", BT_TOGGLE, 602, 448, "LOCAL@DIAG@Error Info@Error Popup#*"),
    {0},
};
// The full log size is only the starting range; SyncLog narrows it to the entries present.
const KnobRecord DiagErrorLogKnobs[] = {
    {1, "Error Log", 16, 1, ERRLOG_SIZE, "Panel@Common@Knob1", 1},
    {0},
};
const ButtonRecord DiagOnlineManualButtons[] = {
    Key(33, "Online\nManual", BT_MOMENTARY, 112, 96, "LOCAL@DIAG@Online Manual@Online Manual@Execute Viewer#*"),
    {0},
};
const PageProcPair DiagErrorStatusPagePair = {DiagErrorStatusPage_Proc, DiagErrorStatusPage_Init};
const PageProcPair DiagErrorLogPagePair = {DiagErrorLogPage_Proc, DiagErrorLogPage_Init};
const PageProcPair DiagOnlineManualPagePair = {DiagOnlineManualPage_Proc, DiagOnlineManualPage_Init};

// Starts the query only. The list changes when LMSG_DIAGCHANGE reaches the page's Proc.
int32_t DiagErrorStatus_Refresh() { return SelfDiag_RefreshAll(); }

int32_t DiagErrorStatusPage_Init(int32_t on) {
  if (!on) return 1;
  Acknowledge();
  FillStatus();
  return 0;
}

int32_t DiagErrorStatusPage_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && Is(a, "LOCAL@DIAG@Error Info@Refresh Error Status")) DiagErrorStatus_Refresh();
  else if (code == LMSG_BTNSEL && Is(a, kErrorPopup)) ToggleErrorPopup();
  else if (code == LMSG_DIAGCHANGE) FillStatus();
  return 0;
}

// The cells and current row 0 come first, as SyncLog reads the current row to place the knob and
// then redraws.
int32_t DiagErrorLogPage_Init(int32_t on) {
  if (!on) return 1;
  Acknowledge();
  FillLog();
  List_SetCurrentRow(kList, 0);
  SyncLog();
  return 0;
}

int32_t DiagErrorLogPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_LISTSEL:
      // Selecting row 0 puts the knob at 1; a negative row is ignored.
      if (a == kList && b >= 0) NB_SetVar(kKnob, static_cast<double>(b) + 1);
      break;
    case LMSG_KNOBVAR:
      // The check against the live count keeps a knob value from naming a row behind the last
      // entry.
      if (a == kKnob && b >= 1 && b <= ErrLog_Count()) {
        List_SetCurrentRow(kList, static_cast<int32_t>(b) - 1);
        List_Refresh(kList);
      }
      break;
    case LMSG_BTNSEL:
      if (Is(a, "LOCAL@DIAG@Error Info@Clear Error Log")) ClearMarked();
      else if (Is(a, kErrorPopup)) ToggleErrorPopup();
      break;
    case LMSG_DIAGCHANGE: SyncLog(); break;
    default: break;
  }
  return 0;
}

int32_t DiagOnlineManualPage_Init(int32_t on) { return on ? 0 : 1; }

int32_t DiagOnlineManualPage_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  // The viewer is started only when the key's path matches, because the call stands last in the
  // condition; a nonzero result brings up the message.
  if (code == LMSG_BTNSEL && Is(a, "LOCAL@DIAG@Online Manual@Online Manual@Execute Viewer") && File_OpenOnlineManual() != 0)
    OpenMessagePopup("Error", 2, "Please confirm both PDF Viewer and Online Manual have been installed.");
  return 0;
}
