// Maintenance > Main: the status table of the chosen unit (Status and Comment for its boards, PSUs
// and fans) and the jumps to the other maintenance pages.
#include <cstring>

#include "components/frame.h"
#include "core/dispatch.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"

namespace {
// Draws the status table of the chosen unit and supplies the table frame and device page handling
// that the Latest Error page uses too. Maint_ShowDevice picks a list of lines by unit and class,
// DrawStatus runs the rule of each line to fill its texts, and Maint_DrawGroupTable paints them. A
// key press only records the unit in MaintSelectedUnit and raises MaintDataChanged; the next tick
// draws and lowers the flag. Incoming notices raise the same flag, so both causes lead to one
// redraw.
constexpr ButtonRecord Jump(int32_t id, const char* label, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            const char* item) {
  return Maint_Key(id, label, "", BT_JUMP, x0, y0, x1, y1, item);
}
constexpr ButtonRecord Device(int32_t id, const char* label, int32_t x0, int32_t y0, const char* item) {
  return Maint_DeviceKey(id, label, x0, y0, item);
}
// Differs from the item of the Latest Error page, which is how the shared procedure tells the two
// pages' key messages apart.
constexpr const char* kDeviceItem = "LOCAL@Maintenance@Main@Device";
}  // namespace

const ButtonRecord MaintenanceMainButtons[] = {
    Jump(17, "Circuit\nBoard", 105, 106, 195, 169, "#59370002"),
    Jump(18, "PSU", 105, 177, 195, 242, "#59370003"),
    Jump(19, "Fan", 105, 247, 195, 312, "#59370004"),
    Device(33, "SWR1", 112, 360, "LOCAL@Maintenance@Main@Device#SWR1"),
#if SW_ME_COUNT == 4
    Device(34, "UI", 210, 360, "LOCAL@Maintenance@Main@Device#UI"),
#else
    Device(34, "SWR2", 210, 360, "LOCAL@Maintenance@Main@Device#SWR2"),
    Device(35, "PNL", 308, 360, "LOCAL@Maintenance@Main@Device#PNL"),
#endif
    Device(49, "DME1", 112, 448, "LOCAL@Maintenance@Main@Device#DME1"),
    Device(50, "DME2", 210, 448, "LOCAL@Maintenance@Main@Device#DME2"),
#if SW_ME_COUNT != 4
    Device(51, "DME3", 308, 448, "LOCAL@Maintenance@Main@Device#DME3"),
    Device(52, "DME4", 406, 448, "LOCAL@Maintenance@Main@Device#DME4"),
#endif
    Jump(53, "Latest Err", 504, 448, 588, 513, "#59370001"),
    Jump(54, "Board\nConfig", 602, 448, 686, 513, "#59370009"),
    {},
};
const PageProcPair MaintenanceMainPagePair = {MaintenanceMainPage_Proc, MaintenanceMainPage_Init};

namespace {

constexpr int32_t kLineY[7] = {31, 62, 101, 132, 171, 202, 233};
constexpr RgbColor kWhite = 0xFFFFFF;

// One line of a status table: its label and the rule that fills it (null: "--"), run for the unit
// or for its main unit.
struct StatusLine {
  const char* label;
  MaintStatusRule rule;
  // When true the rule gets the paired main unit, which is -1 if Maint_PairedUnit finds no pair,
  // so such a rule must cope with -1.
  bool on_main;
};

MaintTableRow Header() {
  MaintTableRow h{};
  // 295 is the rows' left edge 100 plus their label width 195; the other two widths equal those of
  // the rows.
  h.width[0] = 295;
  h.width[1] = 100;
  h.width[2] = 200;
  SafeStrCopy(h.text[0], "Category/Sub Category", MAINT_NAME_SIZE);
  SafeStrCopy(h.text[1], "Status", MAINT_NAME_SIZE);
  SafeStrCopy(h.text[2], "Comment", MAINT_NAME_SIZE);
  h.colour = MAINT_HEADER_TEXT;
  return h;
}

int32_t DrawStatus(int32_t unit, const StatusLine (&lines)[7], bool full) {
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  // Static, so texts from the previous unit survive until the loop resets a row. A short table
  // leaves the seventh row alone, and Maint_DrawGroupTable does not read it then.
  static MaintTableRow rows[7];
  for (int32_t i = 0; i < (full ? 7 : 6); ++i) {
    MaintTableRow& r = rows[i];
    r = MaintTableRow{};
    r.x = 100;
    r.y = kLineY[i];
    r.width[0] = 195;
    r.width[1] = 100;
    r.width[2] = 200;
    r.colour = kWhite;
    SafeStrCopy(r.text[0], lines[i].label, MAINT_NAME_SIZE);
    // Set before the rule runs, so a line without a rule keeps "--" and an empty comment.
    SafeStrCopy(r.text[1], "--", MAINT_NAME_SIZE);
    if (lines[i].rule) lines[i].rule(lines[i].on_main ? main : unit, r.text[1], r.text[2], MAINT_NAME_SIZE, MAINT_NAME_SIZE);
  }
  return Maint_DrawGroupTable(Header(), 3, rows, full);
}

bool IsSwitcher(int32_t unit) { return unit == MAINT_SWR1 || unit == MAINT_SWR2; }
bool IsDme(int32_t unit) { return unit >= MAINT_DME1 && unit <= MAINT_DME4; }

}  // namespace

// The lines pointer must offer seven rows when full and six otherwise.
int32_t Maint_DrawGroupTable(const MaintTableRow& header, int32_t header_cells, const MaintTableRow* lines, bool full) {
  // The fan frame ends at 340 in the full layout and at 311 in the short one. The frame of the
  // other layout is painted over first, and going short also clears the strip where the seventh
  // line stood. This has to precede the new outlines, which share its edges.
  if (full) {
    Draw_RectUpd(100, 242, 695, 311, MAINT_BACKGROUND);
  } else {
    Fill_RectUpd(200, 309, 695, 340, MAINT_BACKGROUND);
    Draw_RectUpd(100, 242, 695, 340, MAINT_BACKGROUND);
  }
  Maint_DrawTable(header_cells, header);
  Draw_RectUpd(100, 76, 695, 102, MAINT_OUTLINE);
  Draw_RectUpd(100, 102, 695, 172, MAINT_OUTLINE);
  Maint_DrawTable3(lines[0]);
  Maint_DrawTable3(lines[1]);
  Draw_RectUpd(100, 172, 695, 242, MAINT_OUTLINE);
  Draw_RectUpd(100, 242, 695, full ? 340 : 311, MAINT_OUTLINE);
  for (int32_t i = 2; i < (full ? 7 : 6); ++i) Maint_DrawTable3(lines[i]);
  Screen_UpdateRect(100, 76, 695, 335);
  return 0;
}

// Other units return 0 with nothing drawn, where the Latest Error counterpart returns -1.
int32_t Maint_DrawMainSingle(int32_t unit) {
  if (!IsSwitcher(unit)) return 0;
  static const StatusLine kLines[7] = {
      {"Function", MaintStatus_BoardFunc, false},       {"Temperature", MaintStatus_BoardTemp, false},
      {"Function", MaintStatus_PsuFunc, false},         {"Operation Hours", MaintStatus_PsuHours, false},
      {"Fan Speed (Min)", MaintStatus_FanMin, false},   {"Fan Speed (Max)", MaintStatus_FanMax, false},
      {"Operation Hours", MaintStatus_FanHours, false},
  };
  return DrawStatus(unit, kLines, true);
}

int32_t Maint_DrawMainUnit(int32_t unit) {
  // The seventh entry only fills up the array, since the short layout stops after six.
  static const StatusLine kLines[7] = {
      {"Function", MaintStatus_BoardFunc, false}, {"Temperature", MaintStatus_FamilyTemp, false},
      {"Function", MaintStatus_PsuFunc, false},   {"Operation Hours", MaintStatus_PsuHours, false},
      {"Function", MaintStatus_FanFunc, false},   {"Operation Hours", MaintStatus_FanPosHours, false},
      {"", nullptr, false},
  };
  return DrawStatus(unit, kLines, false);
}

int32_t Maint_DrawMainPairShort(int32_t unit) {
  // Only the PSU rules are redirected to the main unit. The board and fan rules here receive the
  // chosen unit as it is.
  static const StatusLine kLines[7] = {
      {"Function", MaintStatus_PairBoardFunc, false}, {"Temperature", MaintStatus_PairFamilyTemp, false},
      {"Function", MaintStatus_PsuFunc, true},        {"Operation Hours", MaintStatus_PsuHours, true},
      {"Function", MaintStatus_MainFanFunc, false},   {"Operation Hours", MaintStatus_MainFanHours, false},
      {"", nullptr, false},
  };
  return DrawStatus(unit, kLines, false);
}

int32_t Maint_DrawMainPair(int32_t unit) {
  // Unlike the short pair table, the fan rules here are the plain per-unit ones, so they need
  // on_main to read the switcher's fans.
  static const StatusLine kLines[7] = {
      {"Function", MaintStatus_PairBoardFunc, false}, {"Temperature", MaintStatus_PairTemp, false},
      {"Function", MaintStatus_PsuFunc, true},        {"Operation Hours", MaintStatus_PsuHours, true},
      {"Fan Speed (Min)", MaintStatus_FanMin, true},  {"Fan Speed (Max)", MaintStatus_FanMax, true},
      {"Operation Hours", MaintStatus_FanHours, true},
  };
  return DrawStatus(unit, kLines, true);
}

int32_t Maint_DrawMainPanel(int32_t unit) {
  if (unit != MAINT_PNL) return 0;
  // The hours lines have no rule and show "--", because the model does not keep the panel's
  // operation hours notices.
  static const StatusLine kLines[7] = {
      {"Function", MaintStatus_PanelBoardFunc, false}, {"Temperature", MaintStatus_PanelTemp, false},
      {"Function", MaintStatus_PsuFunc, false},        {"Operation Hours", nullptr, false},
      {"Fan Speed (Min)", MaintStatus_FanMin, false},  {"Fan Speed (Max)", MaintStatus_FanMax, false},
      {"Operation Hours", nullptr, false},
  };
  return DrawStatus(unit, kLines, true);
}

int32_t Maint_ShowDevice(int32_t unit) {
#if SW_ME_COUNT == 4
  if (unit == MAINT_UI) return Maint_DrawUiUnitStatus(unit);
#endif
  if (unit == MAINT_PNL) return Maint_DrawMainPanel(unit);
  const int32_t cls = Maint_UnitClass(unit);
  if (IsSwitcher(unit)) {
    if (cls == 2 || cls == 5) return Maint_DrawMainUnit(unit);
    if (cls == 3 || cls == 4) return Maint_DrawMainPairShort(unit);
    if (cls == 9) return Maint_DrawMainPair(unit);
    return Maint_DrawMainSingle(unit);
  }
  if (IsDme(unit)) {
    if (cls == 3 || cls == 4) return Maint_DrawMainPairShort(unit);
    if (cls == 9) return Maint_DrawMainPair(unit);
    // This DME is shown through its switcher. If no switcher of the same class is found,
    // Maint_DrawMainSingle gets the DME and returns without drawing.
    if (cls == 11 || (build::FourMe && cls == 12)) {
      int32_t main = -1, partner = -1;
      Maint_PairedUnit(unit, &main, &partner);
      return Maint_DrawMainSingle(main >= 0 ? main : unit);
    }
    return Maint_DrawMainUnit(unit);
  }
  // With no unit chosen yet MaintSelectedUnit is -1, which ends up here and shows SWR1.
  return Maint_DrawMainSingle(MAINT_SWR1);
}

// Leaving the page, with on at 0, does nothing and returns 1.
int32_t Maint_DevicePageInit(int32_t on, const char* item) {
  if (!on) return 1;
  Maint_EnableDeviceButtons(0);
  // Posts the current choice again for the item of the page being opened, since the selection is
  // shared between pages. At -1 there is no name to post.
  if (MaintSelectedUnit >= 0 && MaintSelectedUnit < MAINT_UNITS)
    Local_PostF("%s#%s", item, Maint_UnitName(MaintSelectedUnit));
  // Makes the first tick draw the table even when no notice has arrived since the last drawing.
  MaintDataChanged = 1;
  return 0;
}

int32_t Maint_DevicePageProc(uint32_t code, intptr_t a, intptr_t b, const char* item, int32_t (*show)(int32_t unit)) {
  if (code == MSG_TICK) {
    // However many notices came in since the last tick, the table is drawn once.
    if (MaintDataChanged == 1) {
      show(MaintSelectedUnit);
      MaintDataChanged = 0;
    }
  } else if (code == LMSG_BTNSEL && a && b) {
    // Both arguments carry text pointers, which is why zero is ruled out before they are read.
    const char* value = reinterpret_cast<const char*>(b);
    const int32_t unit = Maint_UnitOfName(value);
    // An unknown unit name gives -1 and leaves the former choice in place.
    if (std::strcmp(reinterpret_cast<const char*>(a), item) == 0 && unit >= 0) {
      MaintSelectedUnit = unit;
      MaintDataChanged = 1;
      Local_PostF("%s#%s", item, value);
    }
  }
  return 0;
}

int32_t MaintenanceMainPage_Init(int32_t on) { return Maint_DevicePageInit(on, kDeviceItem); }

int32_t MaintenanceMainPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Maint_DevicePageProc(code, a, b, kDeviceItem, Maint_ShowDevice);
}
