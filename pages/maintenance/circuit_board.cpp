// Maintenance > Circuit Board: the boards of the chosen unit, each with its slot, type, function
// state, temperature and the time of its latest error; the panel's temperature sensors.
#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "core/dispatch.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/maintenance/board_pages.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"

namespace {
// Keeps one fixed buffer of text rows for the Circuit Board list and fills it from the board or
// sensor table of the selected unit. Opening the page connects the buffers to the list cells;
// after that, a redraw clears the rows and their attributes, picks a drawer by unit and class, and
// refreshes the list. The drawers share g_rows and the fill counter g_filled, so the clearing has
// to come before them. Drawers for other units can write the same rows through the ClearLines and
// SetLine calls.
constexpr const char* kDeviceItem = "LOCAL@Maintenance@Circuit Board@Device";
constexpr ButtonRecord Device(int32_t id, const char* label, int32_t x0, int32_t y0, const char* item) {
  return Maint_DeviceKey(id, label, x0, y0, item);
}
}  // namespace

// swmenu4 adds the panel's own UI unit as an eighth device.
const ButtonRecord MaintCircuitBoardButtons[] = {
    Device(0x21, "SWR1", 112, 360, "LOCAL@Maintenance@Circuit Board@Device#SWR1"),
    Device(0x22, "SWR2", 210, 360, "LOCAL@Maintenance@Circuit Board@Device#SWR2"),
    Device(0x23, "PNL", 308, 360, "LOCAL@Maintenance@Circuit Board@Device#PNL"),
#if SW_ME_COUNT == 4
    Device(0x24, "UI", 406, 360, "LOCAL@Maintenance@Circuit Board@Device#UI"),
#endif
    Device(0x31, "DME1", 112, 448, "LOCAL@Maintenance@Circuit Board@Device#DME1"),
    Device(0x32, "DME2", 210, 448, "LOCAL@Maintenance@Circuit Board@Device#DME2"),
    Device(0x33, "DME3", 308, 448, "LOCAL@Maintenance@Circuit Board@Device#DME3"),
    Device(0x34, "DME4", 406, 448, "LOCAL@Maintenance@Circuit Board@Device#DME4"),
    Maint_Key(0x36, "Mainte-\n nance\n> Main", nullptr, BT_JUMP, 602, 448, 686, 513, "#59370000"),
    {},
};
const ListRecord MaintCircuitBoardLists[] = {
    {1, 5, 10, 100, 76, {"Slot", "Board Name", "Func", "Temp", "Latest Error"}, {50, 100, 60, 50, 160},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 0, 76, 319, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MaintCircuitBoardPagePair = {MaintenanceCircuitBoardPage_Proc, MaintenanceCircuitBoardPage_Init};

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kRows = MAINT_BOARD_ROWS;
// PointCells indexes g_rows up to this count, so it must not exceed kRows.
constexpr int32_t kListedRows = build::FourMe ? 8 : 18;

// Sizes include the terminator: slot holds two digits and func just fits "Error" (5 + 1), so a
// longer state text needs a wider field.
struct Row {
  char slot[3];
  char name[16];
  char func[6];
  char temp[8];
  char time[32];
};
Row g_rows[kRows];
// The row NextRow hands out next. Rows that ListBoard writes at a fixed position do not move it;
// SetLine can raise it.
int32_t g_filled = 0;
char g_panel_title[32];

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool IsSwitcher(int32_t unit) { return unit == MAINT_SWR1 || unit == MAINT_SWR2; }

// N is deduced from the array, so the limit follows the field's size; a plain pointer does not
// compile here.
template <size_t N>
void Put(char (&dst)[N], const char* text) {
  SafeStrCopy(dst, text, N);
}

// How a drawer shows the temperatures of a unit's boards.
enum TempRule { TEMP_ALWAYS, TEMP_FAMILY, TEMP_SENSORS };

// Compares the displayed name, not the id, so ids that share a name are treated alike: 0x3030 and
// 0x3031 both read BRD-3030.
bool SensorLess(const char* name) {
  for (const char* const* n = MaintSensorlessBoards; *n; ++n)
    if (Same(name, *n)) return true;
  return false;
}

int32_t NextRow() { return g_filled < kRows ? g_filled++ : -1; }

// Lists one board row of a unit; false when the row buffers are full. The temperature alarm follows
// the temperature rule, or with alarm_always marks every board whose temperature is not OK.
bool ListBoard(int32_t unit, const MaintBoardRow& b, TempRule rule, int32_t at = -1, bool alarm_always = false) {
  // An unused entry takes no row, yet the result is true so that the caller's loop goes on; false
  // is kept for full buffers. An EMPTY entry that still has a board id passes and gets a greyed
  // row below.
  if (b.slot == 0 || (b.board_id == 0 && Same(b.state, "EMPTY"))) return true;
  // A fixed row leaves g_filled alone and is not checked against kRows here, so the caller must
  // pass one in range.
  const int32_t r = at >= 0 ? at : NextRow();
  if (r < 0) return false;
  Row& row = g_rows[r];
  std::snprintf(row.slot, sizeof row.slot, "%u", b.slot % 100u);
  char name[MAINT_NAME_SIZE];
  // The unit selects the name table, so the paired drawers must pass the unit that owns the entry,
  // not the one chosen on the page.
  if (IsSwitcher(unit)) Maint_SwrBoardName(b.board_id, name, sizeof name);
  else Maint_DmeBoardName(b.board_id, name, sizeof name);
  Put(row.name, name);
  Put(row.func, b.function_bits == 0 ? "OK" : "Error");
  const bool family = Maint_IsFamilyBoard(unit, b.board_id);
  // TEMP_FAMILY shows processor-family boards only, and TEMP_SENSORS leaves out the names in
  // MaintSensorlessBoards. A hidden temperature reads "----".
  const bool shown = rule == TEMP_ALWAYS || (rule == TEMP_FAMILY && family) || (rule == TEMP_SENSORS && !SensorLess(name));
  if (shown) std::snprintf(row.temp, sizeof row.temp, "%d", b.temperature);
  else Put(row.temp, "----");
  // The later of the two error times is shown; when it is 0 the cell keeps the empty text left by
  // the clearing.
  const int64_t latest = b.board_error_time > b.temp_error_time ? b.board_error_time : b.temp_error_time;
  if (latest != 0) Maint_FormatTime(latest, row.time, sizeof row.time);
  // Has to follow the normal texts because it overwrites them: an NG board loses its name and
  // temperature but keeps its slot and latest error time.
  if (Same(b.state, "NG")) {
    Put(row.name, "???");
    Put(row.func, "Error");
    row.temp[0] = '\0';
  } else if (Same(b.state, "EMPTY")) {
    // An empty slot's row stays greyed whole: it shows no temperature to alarm on.
    row.func[0] = row.temp[0] = row.time[0] = '\0';
    List_SetRowAttr(kList, r, 1);
    return true;
  }
  if (!Same(b.temp_state, "OK") && (alarm_always || rule != TEMP_FAMILY || family)) List_SetCellAttr(kList, 3, r, 3);
  return true;
}

// A greyed row naming a board the attached DME would have.
void Placeholder(int32_t r, int32_t slot, const char* name) {
  // Lets callers pass NextRow's result straight in, including its -1 for full buffers.
  if (r < 0 || r >= kRows) return;
  std::snprintf(g_rows[r].slot, sizeof g_rows[r].slot, "%d", slot);
  Put(g_rows[r].name, name);
  List_SetRowAttr(kList, r, 1);
}

void DrawPlain(int32_t unit) {
  const int32_t cls = Maint_UnitClass(unit);
  const TempRule rule = cls == 10 || cls == 11 || (build::FourMe && cls == 12) ? TEMP_SENSORS : TEMP_ALWAYS;
  for (const MaintBoardRow& b : MaintBoardTable[unit])
    if (!ListBoard(unit, b, rule)) return;
}

void DrawProcessor(int32_t unit) {
  for (const MaintBoardRow& b : MaintBoardTable[unit])
    if (!ListBoard(unit, b, TEMP_FAMILY)) return;
}

void DrawPairedDme(int32_t unit) {
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  // The partner's boards come first. Without a partner two greyed names take their place, at slots
  // 2 and 3 for class 3 and at slots 1 and 2 otherwise.
  if (partner >= 0) {
    for (const MaintBoardRow& b : MaintBoardTable[partner])
      if (!ListBoard(partner, b, TEMP_FAMILY)) return;
  } else {
    const bool class3 = Maint_UnitClass(unit) == 3;
    Placeholder(NextRow(), class3 ? 2 : 1, MaintDmePlaceholderBoards[0]);
    Placeholder(NextRow(), class3 ? 3 : 2, MaintDmePlaceholderBoards[1]);
  }
  if (main < 0) return;
  // Entries 0 and 1 of the main unit are left out; the others continue in the next free rows.
  for (int32_t i = 2; i < MAINT_BOARD_ROWS; ++i)
    if (!ListBoard(main, MaintBoardTable[main][i], TEMP_FAMILY)) return;
}

void DrawPaired256(int32_t unit) {
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  // List rows reserved for the partner's two boards, counted from 0; the placeholders label them
  // as slots 4 and 7.
  constexpr int32_t kDmeRows[2] = {3, 6};
  g_filled = 0;
  if (partner >= 0) {
    for (const MaintBoardRow& b : MaintBoardTable[partner]) {
      // The partner's temperatures are shown by the processor-family rule, its alarms for every board.
      if (b.board_id == 0x4FD) ListBoard(partner, b, TEMP_FAMILY, kDmeRows[0], true);
      if (b.board_id == 0x4FF) ListBoard(partner, b, TEMP_FAMILY, kDmeRows[1], true);
    }
  } else {
    Placeholder(kDmeRows[0], 4, MaintDmePlaceholderBoards[0]);
    Placeholder(kDmeRows[1], 7, MaintDmePlaceholderBoards[1]);
  }
  if (main < 0) {
    // Fixed rows do not advance the counter, so it is set past the last reserved row, 6.
    g_filled = 7;
    return;
  }
  // The main unit's boards flow around the reserved rows: six listed boards take rows 0, 1, 2, 4,
  // 5 and 7.
  for (const MaintBoardRow& b : MaintBoardTable[main]) {
    while (g_filled == kDmeRows[0] || g_filled == kDmeRows[1]) ++g_filled;
    if (!ListBoard(main, b, TEMP_ALWAYS)) return;
  }
}

// Entries numbered 0 are skipped, and the third column stays empty because it has no meaning for a
// sensor. State "EP" shows "Error" in place of a reading; any state but "OK", so "EP" too, marks
// the temperature cell.
void DrawPanel() {
  for (const MaintSensorEntry& s : MaintSensorTable) {
    if (s.number == 0) continue;
    const int32_t r = NextRow();
    if (r < 0) return;
    Row& row = g_rows[r];
    std::snprintf(row.slot, sizeof row.slot, "%u", s.number % 100u);
    Put(row.name, s.number >= 1 && s.number <= 4 ? MaintPanelSensorNames[s.number - 1] : "????");
    if (Same(s.state, "EP")) Put(row.temp, "Error");
    else std::snprintf(row.temp, sizeof row.temp, "%d", s.temperature);
    if (s.time != 0) Maint_FormatTime(s.time, row.time, sizeof row.time);
    if (!Same(s.state, "OK")) List_SetCellAttr(kList, 3, r, 3);
  }
}

// Both branches set the same three titles and the style, so nothing of the panel's look remains
// when another unit is chosen after it. The panel's title, "SCU-MAIN Board", is built in a static
// buffer that outlives the call.
void Titles(int32_t unit) {
  if (unit == MAINT_PNL) {
    std::snprintf(g_panel_title, sizeof g_panel_title, "%s Board", MaintPanelBoardName);
    List_SetColumnTitle(kList, 0, "No");
    List_SetColumnTitle(kList, 1, g_panel_title);
    List_SetColumnStyle(kList, 1, 2);
    List_SetColumnTitle(kList, 2, "");
  } else {
    List_SetColumnTitle(kList, 0, "Slot");
    List_SetColumnTitle(kList, 1, "Board Name");
    List_SetColumnStyle(kList, 1, 1);
    List_SetColumnTitle(kList, 2, "Func");
  }
}

// Runs when the page opens. The drawers afterwards change the texts in place and only refresh the
// list, without setting cells again, so the rows must stay in this one buffer.
void PointCells() {
  for (int32_t r = 0; r < kListedRows; ++r) {
    List_SetCell(kList, 0, r, g_rows[r].slot);
    List_SetCell(kList, 1, r, g_rows[r].name);
    List_SetCell(kList, 2, r, g_rows[r].func);
    List_SetCell(kList, 3, r, g_rows[r].temp);
    List_SetCell(kList, 4, r, g_rows[r].time);
  }
}

}  // namespace

// A unit out of range returns before the clearing, so the previous rows stay as they were.
int32_t Maint_DrawCircuitBoards(int32_t unit) {
  if (unit < 0 || unit > MAINT_PNL) return -1;
  std::memset(g_rows, 0, sizeof g_rows);
  g_filled = 0;
  for (int32_t r = 0; r < kRows; ++r) List_SetRowAttr(kList, r, 0);
  const int32_t cls = Maint_UnitClass(unit);
  if (unit == MAINT_PNL) {
    DrawPanel();
  } else if (IsSwitcher(unit)) {
    if (cls == 2 || cls == 5) DrawProcessor(unit);
    else if (cls == 3 || cls == 4) DrawPairedDme(unit);
    else if (cls == 9) DrawPaired256(unit);
    else DrawPlain(unit);
  } else if (cls == 3 || cls == 4) {
    DrawPairedDme(unit);
  } else if (cls == 9) {
    DrawPaired256(unit);
  } else if (cls == 11 || (build::FourMe && cls == 12)) {
    int32_t main = -1, partner = -1;
    Maint_PairedUnit(unit, &main, &partner);
    // With a main unit, its boards are listed and DrawPlain takes the temperature rule from its
    // class; otherwise the unit's own entries are used.
    DrawPlain(main >= 0 ? main : unit);
  } else {
    DrawProcessor(unit);
  }
  List_Refresh(kList);
  return 0;
}

int32_t MaintCircuitBoard_ClearLines() {
  std::memset(g_rows, 0, sizeof g_rows);
  g_filled = 0;
  for (int32_t r = 0; r < kRows; ++r) List_SetRowAttr(kList, r, 0);
  return 0;
}

// Null texts become empty cells. Neither this nor ClearLines refreshes the list, so a caller can
// write several rows before one refresh.
int32_t MaintCircuitBoard_SetLine(int32_t row, const char* slot, const char* name, const char* func,
                                  const char* temp, const char* time) {
  if (row < 0 || row >= kRows) return -1;
  Row& r = g_rows[row];
  Put(r.slot, slot ? slot : "");
  Put(r.name, name ? name : "");
  Put(r.func, func ? func : "");
  Put(r.temp, temp ? temp : "");
  Put(r.time, time ? time : "");
  // Keeps NextRow below the written rows: setting row 4 in an empty list moves the counter to 5.
  if (g_filled < row + 1) g_filled = row + 1;
  return 0;
}

// The current unit's list, with the titles of its kind.
static int32_t ShowCircuitBoards(int32_t unit) {
#if SW_ME_COUNT == 4
  if (unit == MAINT_UI) return Maint_DrawUiUnitBoards(unit);
#endif
  Titles(unit);
  return Maint_DrawCircuitBoards(unit);
}

// Maint_EnableDeviceButtons can move the selection to a supported unit, so it runs before the list
// is drawn and the item is posted. The selection may still be -1 when no unit is supported, hence
// the range check before the unit's name is used.
int32_t MaintenanceCircuitBoardPage_Init(int32_t on) {
  if (!on) return 1;
  MaintDataChanged = 1;
  PointCells();
  Maint_EnableDeviceButtons(0);
  ShowCircuitBoards(MaintSelectedUnit);
  if (MaintSelectedUnit >= 0 && MaintSelectedUnit < MAINT_UNITS)
    Local_PostF("%s#%s", kDeviceItem, Maint_UnitName(MaintSelectedUnit));
  return 0;
}

// Hands over ShowCircuitBoards rather than Maint_DrawCircuitBoards, so that the titles change
// together with the rows.
int32_t MaintenanceCircuitBoardPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Maint_DevicePageProc(code, a, b, kDeviceItem, ShowCircuitBoards);
}
