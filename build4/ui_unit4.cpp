// swmenu4's UI unit and compact switchers on the Main, Latest Error, Circuit Board and Fan pages.
#include "build4/ui_unit4.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/text.h"
#include "pages/maintenance/board_pages.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"

// Holds the UI unit's sensor records and turns them into what four maintenance pages show. The
// drawing functions read the records by fixed index, judge each by its status, and pass the texts
// to the pages' shared table or list routines; apart from the compact switchers' fan list, which
// reads MaintFanTable, they draw for MAINT_UI alone. Nothing here fills the records, so a page
// shows whatever they hold when it is drawn. The SSD switch of the USB check at the end is
// separate from them.
UiUnitRecord UiUnitStatus[UI_UNIT_RECORDS];

namespace {

// Indexes into UiUnitStatus. A fan or supply has one record for its function and another for its
// hours, each with its own status and latest time.
enum : int32_t { kFanSpeed = 0, kFanHours = 1, kPsuA = 3, kPsuAHours = 4, kPsuB = 6, kPsuBHours = 7, kBoardTemp = 8 };
constexpr const char* kMainBoard = "UI-MAIN";
// Lines of one group are 31 apart and groups 39: two lines for the board, two for the supplies,
// three for the fan.
constexpr int32_t kLineY[7] = {31, 62, 101, 132, 171, 202, 233};
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kBoardList = 1, kFanList = 2, kSetHoursButton = 49;

const UiUnitRecord& Rec(int32_t n) { return UiUnitStatus[n]; }
// A status of 128 or more is an error, and 2 means the part is absent; an absent part is therefore
// never in error.
bool InError(int32_t n) { return Rec(n).status >= 128; }
bool Absent(int32_t n) { return Rec(n).status == 2; }
const char* OkError(int32_t n) { return InError(n) ? "Error" : "OK"; }

// The first column ends at 295, where the lines' second column starts (x 100 plus width 195). Both
// forms are 595 wide in all.
MaintTableRow Header(int32_t cells) {
  MaintTableRow h{};
  h.width[0] = 295;
  h.width[1] = cells == 3 ? 100 : 300;
  h.width[2] = cells == 3 ? 200 : 0;
  SafeStrCopy(h.text[0], "Category/Sub Category", MAINT_NAME_SIZE);
  SafeStrCopy(h.text[1], cells == 3 ? "Status" : "Latest Error", MAINT_NAME_SIZE);
  if (cells == 3) SafeStrCopy(h.text[2], "Comment", MAINT_NAME_SIZE);
  h.colour = MAINT_HEADER_TEXT;
  return h;
}

// The seven lines with their sub categories, the second column "--" (status) or empty.
void Lines(MaintTableRow (&rows)[7], const char* const (&labels)[7], int32_t w1, int32_t w2, const char* second) {
  for (int32_t i = 0; i < 7; ++i) {
    MaintTableRow& r = rows[i];
    // The callers keep their rows in static storage, so without this reset a cell not written this
    // time would show the text of the last draw.
    r = MaintTableRow{};
    r.x = 100;
    r.y = kLineY[i];
    r.width[0] = 195;
    r.width[1] = w1;
    r.width[2] = w2;
    r.colour = kWhite;
    SafeStrCopy(r.text[0], labels[i], MAINT_NAME_SIZE);
    SafeStrCopy(r.text[1], second, MAINT_NAME_SIZE);
  }
}

void Put(MaintTableRow& r, int32_t cell, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Put(MaintTableRow& r, int32_t cell, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(r.text[cell], MAINT_NAME_SIZE, format, args);
  va_end(args);
}

// Of two supply records a and b: -1 when both are absent, else the one shown.
int32_t PickSupply(int32_t a, int32_t b, bool by_time) {
  // On a tie a wins. With both supplies present, 1200 and 1500 hours give b by value, whichever
  // had the later error; by_time compares the latest times instead.
  if (Absent(a) && Absent(b)) return -1;
  if (Absent(a)) return b;
  if (Absent(b)) return a;
  if (by_time) return Rec(b).latest > Rec(a).latest ? b : a;
  return Rec(b).value > Rec(a).value ? b : a;
}

void LatestCell(MaintTableRow& r, const char* source, int32_t n) {
  // A time of 0 or less means there is nothing to show, and both cells stay empty.
  if (Rec(n).latest <= 0) return;
  SafeStrCopy(r.text[1], source, MAINT_NAME_SIZE);
  Maint_FormatTime(Rec(n).latest, r.text[2], MAINT_NAME_SIZE);
}

}  // namespace

UiUnitRecord* UiUnitStatus_Get(int32_t n) { return n >= 0 && n < UI_UNIT_RECORDS ? &UiUnitStatus[n] : nullptr; }

int32_t UiUnitStatus_CountErrors() {
  int32_t errors = 0;
  for (const UiUnitRecord& r : UiUnitStatus) errors += r.status >= 128 ? 1 : 0;
  return errors;
}

// For another unit the rows are still filled, but nothing is drawn and -1 is returned.
int32_t Maint_DrawUiUnitStatus(int32_t unit) {
  static const char* const kLabels[7] = {"Function", "Temperature", "Function", "Operation Hours",
                                         "Fan Speed", "", "Operation Hours"};
  static MaintTableRow rows[7];
  Lines(rows, kLabels, 100, 200, "--");
  // This line has no label, so the "--" that Lines put there is taken out again.
  rows[5].text[1][0] = '\0';
  Put(rows[0], 1, "OK");
  Put(rows[1], 1, "%s", OkError(kBoardTemp));
  Put(rows[1], 2, "%s (%d)", kMainBoard, Rec(kBoardTemp).value);
  Put(rows[2], 1, "OK");
  // PowerB is tested first, so with both supplies in error the line names PowerB.
  if (InError(kPsuB)) Put(rows[2], 1, "Error"), Put(rows[2], 2, "PowerB");
  else if (InError(kPsuA)) Put(rows[2], 1, "Error"), Put(rows[2], 2, "PowerA");
  // The supply with more hours is shown; if both are absent the line keeps its "--".
  const int32_t hours = PickSupply(kPsuAHours, kPsuBHours, false);
  if (hours >= 0) {
    Put(rows[3], 1, "%s", OkError(hours));
    Put(rows[3], 2, "%s (%dh)", hours == kPsuAHours ? "PowerA" : "PowerB", Rec(hours).value);
  }
  Put(rows[4], 1, "%s", OkError(kFanSpeed));
  // The stored speed is multiplied by 60 for display, as on the Fan page: a value of 50 shows as
  // "FAN (3000)".
  Put(rows[4], 2, "FAN (%d)", Rec(kFanSpeed).value * 60);
  Put(rows[6], 1, "%s", OkError(kFanHours));
  Put(rows[6], 2, "FAN (%dh)", Rec(kFanHours).value);
  if (unit != MAINT_UI) return -1;
  return Maint_DrawGroupTable(Header(3), 3, rows, true);
}

int32_t Maint_DrawUiUnitLatestError(int32_t unit) {
  if (unit != MAINT_UI) return -1;
  static const char* const kLabels[7] = {"Function", "Temperature", "Function", "Operation Hours",
                                         "Speed", "", "Operation Hours"};
  static MaintTableRow rows[7];
  Lines(rows, kLabels, 150, 150, "");
  LatestCell(rows[1], kMainBoard, kBoardTemp);
  // Function and hours are picked separately, each by its later time, so the two lines can name
  // different supplies.
  const int32_t function = PickSupply(kPsuA, kPsuB, true);
  if (function >= 0) LatestCell(rows[2], function == kPsuA ? "PowerA" : "PowerB", function);
  const int32_t hours = PickSupply(kPsuAHours, kPsuBHours, true);
  if (hours >= 0) LatestCell(rows[3], hours == kPsuAHours ? "PowerA" : "PowerB", hours);
  LatestCell(rows[4], "FAN", kFanSpeed);
  LatestCell(rows[6], "FAN", kFanHours);
  return Maint_DrawGroupTable(Header(2), 2, rows, true);
}

int32_t Maint_DrawUiUnitBoards(int32_t unit) {
  if (unit != MAINT_UI) return 0;
  MaintCircuitBoard_ClearLines();
  char temp[16], time[32] = "";
  std::snprintf(temp, sizeof temp, "%d", Rec(kBoardTemp).value);
  if (Rec(kBoardTemp).latest > 0) Maint_FormatTime(Rec(kBoardTemp).latest, time, sizeof time);
  MaintCircuitBoard_SetLine(0, "1", kMainBoard, "OK", temp, time);
  // Written in both cases, so the mark of an earlier error goes away once the temperature is back
  // in order.
  List_SetCellAttr(kBoardList, 3, 0, InError(kBoardTemp) ? 3 : 0);
  List_Refresh(kBoardList);
  return 0;
}

int32_t MaintFan_DrawUiUnit(int32_t unit) {
  // The title is set before the unit is checked, so it also changes for units this function
  // doesn't draw.
  List_SetColumnTitle(kFanList, 2, "Fan Speed");
  if (unit != MAINT_UI) return 0;
  MaintFan_RefreshList(unit);
  char speed[16], hours[16], time[32] = "";
  std::snprintf(speed, sizeof speed, "%d", Rec(kFanSpeed).value * 60);
  std::snprintf(hours, sizeof hours, "%d", Rec(kFanHours).value);
  // The row has one time cell for two records, so the later of the speed and hours times goes in.
  const int64_t latest = Rec(kFanHours).latest > Rec(kFanSpeed).latest ? Rec(kFanHours).latest : Rec(kFanSpeed).latest;
  if (latest > 0) Maint_FormatTime(latest, time, sizeof time);
  MaintFan_SetLine(0, "1", "", "FAN", speed, hours, time);
  if (InError(kFanSpeed)) List_SetCellAttr(kFanList, 2, 0, 3);
  if (InError(kFanHours)) List_SetCellAttr(kFanList, 3, 0, 3);
  List_Refresh(kFanList);
  BT_SetInhibit(kSetHoursButton, 0);
  return 0;
}

int32_t MaintFan_DrawCompactSwitcher(int32_t unit) {
  List_SetColumnTitle(kFanList, 2, "Fan Speed");
  // The unit is used as an index into MaintFanTable below, so anything outside 0..6 must leave
  // here.
  if (unit < 0 || unit > 6) return 0;
  MaintFan_RefreshList(unit);
  int32_t row = 0;
  for (int32_t i = 0; i < MAINT_FAN_ROWS; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][i];
    if (f.id[0] == '\0') continue;
    char number[12], name[MAINT_NAME_SIZE], speed[16], hours[24], time[32] = "";  // number: any row number
    std::snprintf(number, sizeof number, "%d", row + 1);
    if (unit == MAINT_SWR1 || unit == MAINT_SWR2) Maint_FanDisplayName(unit, f.id, name, sizeof name);
    else Maint_FanPositionName(unit, f.id, name, sizeof name);
    std::snprintf(speed, sizeof speed, "%" PRIu32, f.speed);
    std::snprintf(hours, sizeof hours, "%" PRIu32, f.hours);
    // The latest of the three times; on a tie the hours time, then low, then high speed.
    int64_t latest = f.hours_time;
    if (f.low_speed_time > latest) latest = f.low_speed_time;
    if (f.high_speed_time > latest) latest = f.high_speed_time;
    if (latest > 0) Maint_FormatTime(latest, time, sizeof time);
    MaintFan_SetLine(row, number, f.id, name, speed, hours, time);
    // Anything but the exact text "OK" marks the cell, column 3 for the hours and column 2 for the
    // speed.
    if (std::strcmp(f.hours_state, "OK") != 0) List_SetCellAttr(kFanList, 3, row, 3);
    if (std::strcmp(f.speed_state, "OK") != 0) List_SetCellAttr(kFanList, 2, row, 3);
    ++row;
  }
  List_Refresh(kFanList);
  // Set Hours is open when the selected row has hours to set; this is asked after the list is
  // filled, so it goes by the rows now shown.
  BT_SetInhibit(kSetHoursButton, MaintFan_RowHasHours(List_GetFirstSelectedRow(kFanList)) ? 0 : 1);
  return 0;
}

int32_t UsbCheckSsd = 0;

// Any non-zero value turns to 0 and 0 to 1; the refresh follows so that it sees the new value.
int32_t UsbStorageCheckPage_ToggleSsd() {
  UsbCheckSsd = UsbCheckSsd ? 0 : 1;
  UsbCheck_Refresh();
  return 0;
}
