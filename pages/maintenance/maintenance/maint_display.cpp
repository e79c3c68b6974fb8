// The display helpers of the maintenance pages: the row painters, the device buttons, the board,
// PSU and fan names and the error time text.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "components/button_ops.h"
#include "core/log.h"
#include "core/platform/clock.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/maintenance/maintenance/maint_model.h"

// Turns the ids, numbers and times of the maintenance data into display texts, paints table rows,
// and sets which device buttons can be used. The name functions search constant tables and write
// into the caller's buffer; an unknown id gives an empty text, not an error. Which table is
// searched depends on the unit or its class. Apart from drawing, the state changed here is the
// inhibition of the device buttons and, along with it, the selected unit.
const char* const MaintPanelBoardName = "SCU-MAIN";
const char* const MaintPanelSensorNames[4] = {"Front", "Rear", "FPGA#1", "FPGA#2"};
#if SW_ME_COUNT == 4
const char* const MaintSensorlessBoards[] = {"BRD-3010", "BRD-3020", "BRD-3030", "BRD-3040", "BRD-3050", nullptr};
#else
const char* const MaintSensorlessBoards[] = {"BRD-3010", "BRD-3020", "BRD-3030", "BRD-3040",
                                             "BRD-3050", "BRD-3060", "BRD-3070", nullptr};
#endif
const char* const MaintDmePlaceholderBoards[2] = {"DBD-EXT", "CPU-EXT"};

namespace {

constexpr int32_t kFont = 3;
constexpr RgbColor kHeaderFill = 0x003241;
constexpr RgbColor kLineFill = 0x005A6E;
constexpr RgbColor kCellBorder = 0x00141E;
constexpr int32_t kHeaderHeight = 23;
constexpr int32_t kLineHeight = 29;
constexpr int32_t kNarrowCell = 30;  // narrower cells start their text 2 pixels in, not 4

// A null name ends a table. The search stops there before comparing ids, so the 0xFFFF beside it
// never matches.
struct BoardName {
  uint32_t id;
  const char* name;
};
// The processor board family shares the prefix "CPU"; no other board name starts with it.
constexpr const char* kFamilyPrefix = "CPU";
// Ids may share a name: 0x3070 and 0x3071 both read BRD-3070. A name added with the prefix "CPU"
// also joins the family tested by Maint_IsFamilyBoard, which affects the temperatures shown on the
// Circuit Board page.
const BoardName kSwrBoards[] = {
    {0x0100, "CPU-A"}, {0x0101, "CPU-A"}, {0x0201, "BRD-0201"}, {0x0300, "BRD-0300"}, {0x0400, "BRD-0400"},
    {0x0500, "BRD-0500"}, {0x0600, "BRD-0600"}, {0x0700, "BRD-0700"}, {0x0800, "BRD-0800"},
    {0x0900, "BRD-0900"}, {0x0A00, "BRD-0A00"}, {0x0B00, "BRD-0B00"}, {0x0C00, "BRD-0C00"},
    {0x0D00, "BRD-0D00"}, {0x0E00, "BRD-0E00"}, {0x0F00, "BRD-0F00"}, {0x1000, "BRD-1000"},
    {0x1100, "BRD-1100"}, {0x1200, "BRD-1200"}, {0x1201, "BRD-1200"}, {0x1300, "BRD-1300"},
    {0x1400, "BRD-1400"}, {0x1401, "BRD-1400"}, {0x1500, "BRD-1500"}, {0x1501, "BRD-1500"},
    {0x1600, "BRD-1600"}, {0x1601, "BRD-1600"}, {0x1700, "BRD-1700"}, {0x1701, "BRD-1700"},
    {0x1702, "BRD-1700"}, {0x1800, "BRD-1800"}, {0x1801, "BRD-1801"}, {0x1900, "BRD-1900"},
    {0x1A00, "BRD-1A00"}, {0x1A01, "BRD-1A00"}, {0x1B00, "BRD-1B00"}, {0x1C00, "BRD-1C00"},
    {0x1D00, "BRD-1D00"}, {0x1E00, "BRD-1E00"}, {0x1F00, "CPU-B"}, {0x1F01, "CPU-B"}, {0x1F02, "CPU-B"},
    {0x1F03, "CPU-B"}, {0x1F02, "CPU-B"}, {0x2000, "BRD-2000"}, {0x2100, "BRD-2100"}, {0x2200, "BRD-2200"},
    {0x2201, "BRD-2201"}, {0x2202, "BRD-2202"}, {0x2300, "BRD-2300"}, {0x2301, "BRD-2300"},
    {0x2400, "BRD-2400"}, {0x2500, "BRD-2500"}, {0x2600, "BRD-2600"}, {0x2700, "BRD-2700"},
    {0x3000, "CPU-C"}, {0x3001, "CPU-D"}, {0x3010, "BRD-3010"}, {0x3011, "BRD-3011"}, {0x3020, "BRD-3020"},
    {0x3030, "BRD-3030"}, {0x3031, "BRD-3030"}, {0x3040, "BRD-3040"}, {0x3050, "BRD-3050"},
    {0x3060, "BRD-3060"}, {0x3070, "BRD-3070"}, {0x3071, "BRD-3070"}, {0x3080, "BRD-3080"},
    {0x3090, "BRD-3090"}, {0x30A0, "BRD-30A0"}, {0x30C0, "BRD-30C0"}, {0x30D0, "BRD-30D0"},
    {0x30D1, "BRD-30D0"}, {0x30E0, "BRD-30E0"}, {0x30F0, "BRD-30F0"}, {0x3100, "BRD-3100"},
    {0x3110, "BRD-3110"}, {0xFFFF, nullptr},
};
const BoardName kDmeBoards[] = {
    {0x01FF, "CPU-E"},    {0x01FE, "DBD-01FE"}, {0x01FD, "DBD-01FD"}, {0x01FC, "DBD-01FC"}, {0x01FB, "DBD-01FB"},
    {0x01FA, "DBD-01FA"}, {0x02FF, "CPU-F"},    {0x02FE, "DBD-02FE"}, {0x02FD, "DBD-02FD"}, {0x02FC, "DBD-02FC"},
    {0x03FF, "CPU-G"},    {0x03FD, "DBD-03FD"}, {0x04FF, "CPU-H"},    {0x04FD, "DBD-04FD"}, {0xFFFF, nullptr},
};

struct FanName {
  const char* id;
  const char* name;
};
const FanName kPanelFans[] = {{"01", "FAN"}, {"11", "FAN-2"}, {"", nullptr}};
const FanName kTwoFans[] = {{"01", "FAN-L1"}, {"11", "FAN-R1"}, {"", nullptr}};
const FanName kSixFans[] = {{"01", "FAN-L1"}, {"02", "FAN-L2"}, {"03", "FAN-L3"}, {"11", "FAN-R1"},
                            {"12", "FAN-R2"}, {"13", "FAN-R3"}, {"", nullptr}};
const FanName kGroupFans[] = {
    {"41", "FAN-A"},  {"42", "FAN-A2"}, {"43", "FAN-A3"}, {"44", "FAN-A4"}, {"45", "FAN-A5"},
    {"51", "FAN-B"},  {"52", "FAN-B2"}, {"53", "FAN-B3"}, {"54", "FAN-B4"}, {"55", "FAN-B5"},
    {"61", "FAN-C"},  {"62", "FAN-C2"}, {"63", "FAN-C3"}, {"64", "FAN-C4"}, {"65", "FAN-C5"},
    {"71", "FAN-D"},  {"72", "FAN-D2"}, {"73", "FAN-D3"}, {"74", "FAN-D4"}, {"75", "FAN-D5"},
    {"81", "FAN-E"},  {"82", "FAN-E2"}, {"83", "FAN-E3"}, {"84", "FAN-E4"}, {"85", "FAN-E5"},
    {"", nullptr},
};

// Device button ids of units 0..6 in the two layouts.
const int32_t kDeviceButtons[2][7] = {{33, 34, 49, 50, 51, 52, 35}, {17, 18, 33, 34, 35, 36, 19}};

// Common exit of the name functions: a null text gives an empty string, and a null buffer or a
// size of 0 or less is returned untouched. Returning the buffer lets callers use the name in
// place.
char* Name(char* out, int32_t size, const char* text) {
  if (!out || size <= 0) return out;
  out[0] = '\0';
  SafeStrCopy(out, text ? text : "", static_cast<size_t>(size));
  return out;
}
// Gives "" rather than null for id 0 or an unknown id, so the result can go straight into string
// functions.
const char* BoardLookup(const BoardName* table, uint32_t id) {
  if (id == 0) return "";
  for (const BoardName* r = table; r->name; ++r)
    if (r->id == id) return r->name;
  return "";
}
// A null id matches nothing and also gives "".
const char* FanLookup(const FanName* table, const char* id) {
  for (const FanName* r = table; r->name; ++r)
    if (id && std::strcmp(r->id, id) == 0) return r->name;
  return "";
}
// A width of 29 starts the text 2 pixels in, a width of 30 already 4.
int32_t TextX(int32_t x, int32_t width) { return x + (width < kNarrowCell ? 2 : 4); }

}  // namespace

// Paints up to three header cells from left to right; an n above 3 is cut to 3, and an n of 0 or
// less draws nothing. Each cell starts where the last one ended: with widths 50 and 100 the second
// begins at x + 50 and the first border lies at x + 49.
int32_t Maint_DrawTable(int32_t n, MaintTableRow row) {
  int32_t x = MAINT_TABLE_X + row.x;
  const int32_t y = MAINT_TABLE_Y + row.y;
  for (int32_t i = 0; i < n && i < 3; ++i) {
    const int32_t w = row.width[i];
    Fill_Rect(x, y, x + w, y + kHeaderHeight - 1, kHeaderFill);
    // Drawn after the fill, which covers this column too and would hide the border.
    Draw_VLine(x + w - 1, y, kHeaderHeight, kCellBorder);
    // Forces an end within the field, so a text that fills it without a terminator is not read
    // past its end.
    row.text[i][MAINT_NAME_SIZE - 1] = '\0';
    Draw_TextClip(TextX(x, w), y + 11, w, row.text[i], kFont, row.colour);
    x += w;
  }
  return 0;
}

// Paints one data line, with all three cells, taller than the header (29 against 23). The text
// limit is 4 less than the cell width, and the border comes last so that it lies over both fill
// and text.
int32_t Maint_DrawTable3(MaintTableRow row) {
  int32_t x = MAINT_TABLE_X + row.x;
  const int32_t y = MAINT_TABLE_Y + row.y;
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t w = row.width[i];
    Fill_Rect(x, y, x + w - 1, y + kLineHeight - 1, kLineFill);
    row.text[i][MAINT_NAME_SIZE - 1] = '\0';
    Draw_TextClip(TextX(x, w), y + 11, w - 4, row.text[i], kFont, row.colour);
    Draw_VLine(x + w - 1, y, kLineHeight, kCellBorder);
    x += w;
  }
  return 0;
}

// Inhibits the buttons of unsupported units and keeps the selection on a supported one. The
// four-ME build and an unknown layout change nothing.
int32_t Maint_EnableDeviceButtons(int32_t layout) {
  if constexpr (build::FourMe) return 0;
  if (layout < 0 || layout > 1) return 0;
  int32_t first = -1;
  for (int32_t unit = 0; unit < 7; ++unit) {
    // The table is indexed by unit, not by screen position: in layout 0 unit 6, the panel, has id
    // 35 (0x23), right after the ids of units 0 and 1.
    const int32_t id = kDeviceButtons[layout][unit];
    if (Maint_UnitSupported(unit)) {
      BT_SetInhibit(id, 0);
      if (first < 0) first = unit;
    } else {
      BT_SetInhibit(id, 1);
      // Marks the selection as lost; the replacement waits until the loop has seen every unit.
      if (MaintSelectedUnit == unit) MaintSelectedUnit = -1;
    }
  }
  // Takes the lowest supported unit. If unit 1 was selected and only 0 and 3 are supported, the
  // selection goes from 1 to -1 and then to 0. With none supported it stays -1.
  if (MaintSelectedUnit == -1 && first >= 0) MaintSelectedUnit = first;
  return 0;
}

char* Maint_SwrBoardName(uint32_t id, char* out, int32_t size) { return Name(out, size, BoardLookup(kSwrBoards, id)); }
char* Maint_DmeBoardName(uint32_t id, char* out, int32_t size) { return Name(out, size, BoardLookup(kDmeBoards, id)); }

// Decides by the name's prefix, so an id missing from the unit's table has an empty name and does
// not count as family.
int32_t Maint_IsFamilyBoard(int32_t unit, uint32_t id) {
  const char* name = BoardLookup(unit == MAINT_SWR1 || unit == MAINT_SWR2 ? kSwrBoards : kDmeBoards, id);
  return std::strncmp(name, kFamilyPrefix, std::strlen(kFamilyPrefix)) == 0;
}

// Numbers count from 1: 1 gives PowerA and 4 gives PowerD; others give an empty name.
char* Maint_PsuName(int32_t number, char* out, int32_t size) {
  static const char* const kNames[] = {"PowerA", "PowerB", "PowerC", "PowerD"};
  return Name(out, size, number >= 1 && number <= 4 ? kNames[number - 1] : "");
}

char* Maint_UnitPsuName(int32_t unit, int32_t number, char* out, int32_t size) {
  // Class 7 has its own two names, and a number above 2 is empty there instead of falling through
  // to PowerC or PowerD.
  if (Maint_UnitClass(unit) == 7) return Name(out, size, number == 1 ? "Power1" : number == 2 ? "Power2" : "");
  return Maint_PsuName(number, out, size);
}

// The same id reads differently by unit: "11" is FAN-2 on the panel but FAN-R1 for class 9. The
// panel is tested before the class, so its table applies whatever its class. Id "02" is empty for
// classes 9 and 12 but FAN-L2 in the default table.
char* Maint_FanDisplayName(int32_t unit, const char* id, char* out, int32_t size) {
  const FanName* table = kSixFans;
  const int32_t cls = Maint_UnitClass(unit);
  if (unit == MAINT_PNL) table = kPanelFans;
  else if (cls == 9 || cls == 12) table = kTwoFans;
  else if (cls == 10 || cls == 11) table = kGroupFans;
  return Name(out, size, FanLookup(table, id));
}

// Unlike Maint_FanDisplayName, this has no special case for the panel or the grouped fans: "41"
// gives an empty name. For class 7, ids other than "01" and "11" still go to the six-fan table.
char* Maint_FanPositionName(int32_t unit, const char* id, char* out, int32_t size) {
  if (Maint_UnitClass(unit) == 7 && id) {
    if (std::strcmp(id, "01") == 0) return Name(out, size, "FAN-L");
    if (std::strcmp(id, "11") == 0) return Name(out, size, "FAN-R");
  }
  return Name(out, size, FanLookup(kSixFans, id));
}

// Returns the index of the first matching entry in the unit's board table, not its slot number; -1
// for a unit out of range or one without such a board.
int32_t Maint_FindFanBoardSlot(int32_t unit) {
  if (unit < 0 || unit >= MAINT_UNITS) return -1;
  for (int32_t r = 0; r < MAINT_BOARD_ROWS; ++r) {
    const uint32_t id = MaintBoardTable[unit][r].board_id;
    if (id == 0x2200 || id == 0x2201) return r;
  }
  return -1;
}

// The buffer is emptied before the conversion, so a time that cannot be converted leaves an empty
// text.
char* Maint_FormatTime(int64_t time, char* buf, int32_t size) {
  if (!buf || size <= 0) return buf;
  buf[0] = '\0';
  std::tm t{};
  // The month is checked because it indexes MonthAbbrev. tm_year counts from 1900, so 100 prints
  // as 2000.
  if (!Clock_ToLocal(time, &t) || t.tm_mon < 0 || t.tm_mon > 11) return buf;
  std::snprintf(buf, static_cast<size_t>(size), "%s.%02d.%04d %02d:%02d:%02d", MonthAbbrev[t.tm_mon], t.tm_mday,
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}
