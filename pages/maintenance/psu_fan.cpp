// Maintenance > PSU and Fan: the power supplies and the fans of the chosen unit, and the reset of
// a supply's or a fan's operation hours by a service person.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/text.h"
#include "pages/maintenance/board_pages.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"

namespace {
constexpr const char* kDeviceItem = "LOCAL@Maintenance@PSU & Fan@Device";
constexpr const char* kSetHoursItem = "LOCAL@Maintenance@PSU & Fan@Set Operation Hours";
constexpr ButtonRecord Device(int32_t id, const char* label, int32_t x0, int32_t y0, const char* item) {
  return Maint_DeviceKey(id, label, x0, y0, item);
}
}  // namespace

#define MAINT_PSU_FAN_DEVICES                                                     \
  Device(0x11, "SWR1", 112, 272, "LOCAL@Maintenance@PSU & Fan@Device#SWR1"),      \
      Device(0x12, "SWR2", 210, 272, "LOCAL@Maintenance@PSU & Fan@Device#SWR2"),  \
      Device(0x13, "PNL", 308, 272, "LOCAL@Maintenance@PSU & Fan@Device#PNL"),    \
      Device(0x21, "DME1", 112, 360, "LOCAL@Maintenance@PSU & Fan@Device#DME1"),  \
      Device(0x22, "DME2", 210, 360, "LOCAL@Maintenance@PSU & Fan@Device#DME2"),  \
      Device(0x23, "DME3", 308, 360, "LOCAL@Maintenance@PSU & Fan@Device#DME3"),  \
      Device(0x24, "DME4", 406, 360, "LOCAL@Maintenance@PSU & Fan@Device#DME4")
// swmenu4 adds the panel's own UI unit as an eighth device.
#if SW_ME_COUNT == 4
#define MAINT_DEVICES \
  MAINT_PSU_FAN_DEVICES, Device(0x14, "UI", 406, 272, "LOCAL@Maintenance@PSU & Fan@Device#UI")
#else
#define MAINT_DEVICES MAINT_PSU_FAN_DEVICES
#endif

const ButtonRecord MaintPsuButtons[] = {
    MAINT_DEVICES,
    Maint_Key(0x31, "Set\nOperation\nHours", nullptr, BT_JUMP_10KEY, 112, 448, 196, 513,
              "LOCAL@Maintenance@PSU & Fan@Set Operation Hours#PSU"),
    Maint_Key(0x36, "Mainte-\n nance\n> Main", nullptr, BT_JUMP, 602, 448, 686, 513, "#59370000"),
    {},
};
const ButtonRecord MaintFanButtons[] = {
    MAINT_DEVICES,
    Maint_Key(0x31, "Set\nOperation\nHours", nullptr, BT_JUMP_10KEY, 112, 448, 196, 513,
              "LOCAL@Maintenance@PSU & Fan@Set Operation Hours#Fan"),
    Maint_Key(0x36, "Mainte-\n nance\n> Main", nullptr, BT_JUMP, 602, 448, 686, 513, "#59370000"),
    {},
};
#undef MAINT_DEVICES
#undef MAINT_PSU_FAN_DEVICES
#undef MAINT_PSU_FAN_DEVICES4

const ListRecord MaintPsuLists[] = {
    {1, 7, 4, 100, 100, {"No", "PSU ID", "AC", "DC", "Fan", "Hours", "Latest Error"}, {30, 80, 60, 60, 60, 100, 160},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 100, 209, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord MaintPsuGroupLists[] = {
    {1, 8, 4, 100, 100, {"No", "PSU ID", "AC", "DC", "Fan", "Temp", "Hours", "Latest Error"},
     {30, 80, 60, 60, 60, 60, 60, 140}, {LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 100, 209, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord MaintFanLists[] = {
    {2, 5, 6, 100, 100, {"No", "Fan ID", "Fan Speed", "Hours", "Latest Error"}, {30, 80, 90, 100, 160},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 0, 100, 254, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MaintPsuPagePair = {MaintenancePsuPage_Proc, MaintenancePsuPage_Init};
const PageProcPair MaintFanPagePair = {MaintenanceFanPage_Proc, MaintenanceFanPage_Init};

namespace {

constexpr int32_t kPsuList = 1;
constexpr int32_t kFanList = 2;
constexpr int32_t kSetHoursButton = 0x31;
constexpr int32_t kHeadingFont = 5;
constexpr uint32_t kMaxHours = 99999;
constexpr const char* kConfirmText =
    build::FourMe ? "Service person only!\nAre you sure you want to reset elapse time?\nThis operation will be "
                    "recorded into service\nlog file.\n\nContinue?"
                  : "Service person only !\n\t\t\t\t\tAre you sure you want to reset elapse time ?\n\t\t\t\t\tThis "
                    "operation will be recorded into service\n\t\t\t\t\tlog file.\n\t\t\t\t\t\n\t\t\t\t\tContinue?";

struct PsuLine {
  char number[3], supply[8], name[16], exist[6], ac[6], dc[6], fan[6], temp[6], hours[32], time[32];
};
struct FanLine {
  char number[3], id[8], name[16], state[8], hours[32], time[32];
};
PsuLine g_psu[MAINT_PSU_ROWS];
FanLine g_fan[MAINT_FAN_ROWS];
bool g_group_layout = false;

enum ResetKind { RESET_NONE = -1, RESET_PSU = 0, RESET_FAN = 1 };
struct Reset {
  int32_t kind = RESET_NONE;
  uint32_t hours = 0;
  int32_t pane = 0;
};
Reset g_reset;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool IsSwitcher(int32_t unit) { return unit == MAINT_SWR1 || unit == MAINT_SWR2; }
bool Grouped(int32_t cls) { return cls == 10 || cls == 11; }
template <size_t N>
void Put(char (&dst)[N], const char* text) {
  SafeStrCopy(dst, text, N);
}
const char* OkError(const char* state) { return Same(state, "OK") ? "OK" : "Error"; }
int64_t Later(int64_t a, int64_t b) { return a > b ? a : b; }

// The unit whose supplies and fans a pair shows: its main unit on classes 3, 4, 9 and 11.
int32_t ShownUnit(int32_t unit) {
  const int32_t cls = Maint_UnitClass(unit);
  if (cls != 3 && cls != 4 && cls != 9 && cls != 11) return unit;
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  return main >= 0 ? main : unit;
}

void Heading(const char* text) { Draw_TextClipUpd(100, 81, 100, text, kHeadingFont, 0xFFFFFF); }

// Set Operation Hours is offered on an eligible row of the page's list only.
void SetHoursButton(int32_t list, int32_t row) {
  bool eligible = false;
  if (MaintSelectedUnit != MAINT_PNL && row >= 0) {
    if (list == kPsuList && row < MAINT_PSU_ROWS)
      eligible = g_psu[row].number[0] != '\0' && Same(g_psu[row].exist, "OK");
    if (list == kFanList && row < MAINT_FAN_ROWS)
      eligible = g_fan[row].number[0] != '\0' && !Same(g_fan[row].id, "Z1") && !Same(g_fan[row].hours, "---");
  }
  BT_SetInhibit(kSetHoursButton, eligible ? 0 : 1);
}

void PsuCells() {
  const int32_t hours = g_group_layout ? 6 : 5;
  for (int32_t r = 0; r < MAINT_PSU_ROWS; ++r) {
    PsuLine& l = g_psu[r];
    List_SetCell(kPsuList, 0, r, l.number);
    List_SetCell(kPsuList, 1, r, l.name);
    List_SetCell(kPsuList, 2, r, l.ac);
    List_SetCell(kPsuList, 3, r, l.dc);
    List_SetCell(kPsuList, 4, r, l.fan);
    if (g_group_layout) List_SetCell(kPsuList, 5, r, l.temp);
    List_SetCell(kPsuList, hours, r, l.hours);
    List_SetCell(kPsuList, hours + 1, r, l.time);
  }
}

void PsuLayout(int32_t unit) {
  const bool grouped = Grouped(Maint_UnitClass(unit));
  if (grouped != g_group_layout) {
    g_group_layout = grouped;
    List_Create(grouped ? MaintPsuGroupLists : MaintPsuLists, 0);
  }
  PsuCells();
}

int32_t DrawPsus(int32_t unit) {
  if (unit < 0 || unit > MAINT_PNL) return -1;
  Heading("PSU");
  PsuLayout(unit);
  const int32_t shown = ShownUnit(unit);
  std::memset(g_psu, 0, sizeof g_psu);
  for (int32_t r = 0; r < MAINT_PSU_ROWS; ++r) List_SetRowAttr(kPsuList, r, 0);
  const int32_t hours_column = g_group_layout ? 6 : 5;
  int32_t r = 0;
  for (const MaintPsuRow& p : MaintPsuTable[shown]) {
    if (p.number == -1) continue;
    if (r >= MAINT_PSU_ROWS) break;
    PsuLine& l = g_psu[r];
    std::snprintf(l.number, sizeof l.number, "%d", r + 1);
    std::snprintf(l.supply, sizeof l.supply, "%02d", p.number);
    char name[MAINT_NAME_SIZE];
    if (IsSwitcher(shown)) Maint_PsuName(p.number, name, sizeof name);
    else Maint_UnitPsuName(shown, p.number, name, sizeof name);
    Put(l.name, name);
    Put(l.exist, p.exist);
    Put(l.ac, OkError(p.ac));
    Put(l.dc, OkError(p.dc));
    Put(l.fan, IsSwitcher(shown) && Grouped(Maint_UnitClass(shown)) ? "---" : OkError(p.fan));
    if (g_group_layout) Put(l.temp, OkError(p.temp_state));
    if (shown == MAINT_PNL) Put(l.hours, "---");
    else std::snprintf(l.hours, sizeof l.hours, "%u", p.hours);
    const int64_t latest = Later(p.status_time, p.hours_time);
    if (latest != 0) Maint_FormatTime(latest, l.time, sizeof l.time);
    if (Same(p.exist, "OK")) {
      if (Same(p.ac, "NG")) List_SetCellAttr(kPsuList, 2, r, 3);
      if (Same(p.dc, "NG")) List_SetCellAttr(kPsuList, 3, r, 3);
      if (Same(p.fan, "NG")) List_SetCellAttr(kPsuList, 4, r, 3);
      if (shown != MAINT_PNL) {
        if (g_group_layout && Same(p.temp_state, "NG")) List_SetCellAttr(kPsuList, 5, r, 3);
        if (Same(p.hours_state, "NG")) List_SetCellAttr(kPsuList, hours_column, r, 3);
      }
    } else {
      l.ac[0] = l.dc[0] = l.fan[0] = l.temp[0] = l.hours[0] = l.time[0] = '\0';
      List_SetRowAttr(kPsuList, r, 1);
    }
    ++r;
  }
  List_Refresh(kPsuList);
  SetHoursButton(kPsuList, List_GetFirstSelectedRow(kPsuList));
  return 0;
}

// ---- fans

enum FanDrawer { SPEED, FUNCTION, PAIRED_FUNCTION, GROUP };

void FanRowCells(int32_t r) {
  FanLine& l = g_fan[r];
  List_SetCell(kFanList, 0, r, l.number);
  List_SetCell(kFanList, 1, r, l.name);
  List_SetCell(kFanList, 2, r, l.state);
  List_SetCell(kFanList, 3, r, l.hours);
  List_SetCell(kFanList, 4, r, l.time);
}
void FanCells() {
  for (int32_t r = 0; r < MAINT_FAN_ROWS; ++r) FanRowCells(r);
}

// Takes and numbers the next fan line; -1 when the first `limit` lines (at most all of them) are full.
int32_t NextFanLine(int32_t* filled, int32_t limit) {
  if (*filled < 0 || *filled >= limit || *filled >= MAINT_FAN_ROWS) return -1;
  const int32_t r = (*filled)++;
  std::snprintf(g_fan[r].number, sizeof g_fan[r].number, "%d", r + 1);
  return r;
}

// Fills the next fan line; -1 when the lines are full.
int32_t FanLineOf(int32_t* filled, const MaintFanRow& f, const char* name) {
  const int32_t r = NextFanLine(filled, MAINT_FAN_ROWS);
  if (r < 0) return -1;
  FanLine& l = g_fan[r];
  Put(l.id, f.id);
  Put(l.name, name);
  const int64_t latest = Later(Later(f.low_speed_time, f.high_speed_time), f.hours_time);
  if (latest != 0) Maint_FormatTime(latest, l.time, sizeof l.time);
  return r;
}

void DrawFanRows(int32_t unit, FanDrawer drawer) {
  int32_t filled = 0;
  const bool panel = unit == MAINT_PNL;
  int32_t limit = drawer == GROUP ? Maint_FanCount(unit) : 6;
  if (limit > MAINT_FAN_ROWS) limit = MAINT_FAN_ROWS;
  List_SetColumnTitle(kFanList, 2, drawer == SPEED || drawer == GROUP ? "Fan Speed" : "Function");
  for (int32_t i = 0; i < limit; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][i];
    if (f.id[0] == '\0') continue;
    char name[MAINT_NAME_SIZE];
    if (drawer == FUNCTION && !IsSwitcher(unit)) Maint_FanPositionName(unit, f.id, name, sizeof name);
    else Maint_FanDisplayName(unit, f.id, name, sizeof name);
    const int32_t r = FanLineOf(&filled, f, name);
    if (r < 0) break;
    FanLine& l = g_fan[r];
    const bool speed_bad = !Same(f.speed_state, "OK"), hours_bad = !Same(f.hours_state, "OK");
    if (drawer == GROUP) {
      // A fan's place in its group of five records, not the row it lands on, says whether it shows
      // the group's hours: a fan that has not reported must not shift the others.
      if (i % 5 == 0) {
        Put(l.state, "---");
        std::snprintf(l.hours, sizeof l.hours, "%u", f.hours);
        if (hours_bad) List_SetCellAttr(kFanList, 3, r, 3);
      } else {
        std::snprintf(l.state, sizeof l.state, "%u", f.speed);
        Put(l.hours, "---");
        if (speed_bad) List_SetCellAttr(kFanList, 2, r, 3);
      }
      continue;
    }
    if (drawer == SPEED) std::snprintf(l.state, sizeof l.state, "%u", f.speed);
    else Put(l.state, OkError(f.speed_state));
    if (panel && drawer == SPEED) Put(l.hours, "---");
    else std::snprintf(l.hours, sizeof l.hours, "%u", f.hours);
    if (speed_bad) List_SetCellAttr(kFanList, 2, r, 3);
    if (hours_bad && !panel) List_SetCellAttr(kFanList, 3, r, 3);
  }
  int32_t model = 0;
  if (drawer != SPEED || !IsSwitcher(unit) || Maint_SwrModelType(unit, &model) != 128) return;
  const int32_t r = NextFanLine(&filled, 6);
  if (r < 0) return;
  FanLine& l = g_fan[r];
  Put(l.id, "Z1");
  Put(l.name, "FAN-Z1");
  const int32_t slot = Maint_FindFanBoardSlot(unit);
  if (slot < 0) {
    Put(l.state, "--");
  } else {
    const MaintBoardRow& b = MaintBoardTable[unit][slot];
    Put(l.state, !(b.function_bits & 0x8000u) && Same(b.state, "OK") ? "OK" : "Error");
    if (b.board_error_time != 0) Maint_FormatTime(b.board_error_time, l.time, sizeof l.time);
  }
}

int32_t DrawFans(int32_t unit) {
  if (unit < 0 || unit > MAINT_PNL) return -1;
  std::memset(g_fan, 0, sizeof g_fan);
  List_Clear(kFanList);
  FanCells();
  const int32_t cls = Maint_UnitClass(unit);
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
#if SW_ME_COUNT == 4
  // A compact switcher's fans, shown for its DME too.
  if (cls == 12 && (IsSwitcher(unit) || main >= 0)) {
    MaintFan_DrawCompactSwitcher(IsSwitcher(unit) ? unit : main);
    SetHoursButton(kFanList, List_GetFirstSelectedRow(kFanList));
    return 0;
  }
#endif
  if (Maint_FanCount(unit) <= MAINT_FAN_ROWS) {
    if (unit == MAINT_PNL) {
      DrawFanRows(unit, SPEED);
    } else if (IsSwitcher(unit)) {
      if (cls == 2 || cls == 5) DrawFanRows(unit, FUNCTION);
      else if (cls == 3 || cls == 4) DrawFanRows(main >= 0 ? main : unit, PAIRED_FUNCTION);
      else if (cls == 10 || cls == 11) DrawFanRows(unit, GROUP);
      else DrawFanRows(cls == 9 && main >= 0 ? main : unit, SPEED);
    } else if (cls == 3 || cls == 4) {
      DrawFanRows(main >= 0 ? main : unit, PAIRED_FUNCTION);
    } else if (cls == 9) {
      DrawFanRows(main >= 0 ? main : unit, SPEED);
    } else if (cls == 11) {
      DrawFanRows(main >= 0 ? main : unit, GROUP);
    } else {
      DrawFanRows(unit, FUNCTION);
    }
  }
  List_Refresh(kFanList);
  SetHoursButton(kFanList, List_GetFirstSelectedRow(kFanList));
  return 0;
}

}  // namespace

int32_t MaintFan_RefreshList(int32_t unit) {
  std::memset(g_fan, 0, sizeof g_fan);
  List_Clear(kFanList);
  const int32_t fans = Maint_FanCount(unit);
  if (fans > MAINT_FAN_ROWS) return -1;
  for (int32_t r = 0; r < fans; ++r) FanRowCells(r);
  return 0;
}

int32_t MaintFan_SetLine(int32_t row, const char* number, const char* id, const char* name, const char* state,
                         const char* hours, const char* time) {
  if (row < 0 || row >= MAINT_FAN_ROWS) return -1;
  FanLine& l = g_fan[row];
  Put(l.number, number ? number : "");
  Put(l.id, id ? id : "");
  Put(l.name, name ? name : "");
  Put(l.state, state ? state : "");
  Put(l.hours, hours ? hours : "");
  Put(l.time, time ? time : "");
  return 0;
}

bool MaintFan_RowHasHours(int32_t row) {
  return row >= 0 && row < MAINT_FAN_ROWS && g_fan[row].number[0] != '\0' && !Same(g_fan[row].hours, "---");
}

namespace {

int32_t ShowPsus(int32_t unit) {
#if SW_ME_COUNT == 4
  if (unit == MAINT_UI) return 0;
#endif
  return DrawPsus(unit);
}
int32_t ShowFans(int32_t unit) {
#if SW_ME_COUNT == 4
  if (unit == MAINT_UI) return MaintFan_DrawUiUnit(unit);
#endif
  return DrawFans(unit);
}

int32_t HoursEntered(intptr_t value) {
  const double v = *reinterpret_cast<const double*>(value);
  if (!(v >= 0 && v <= kMaxHours)) return 0;
  g_reset.hours = static_cast<uint32_t>(v);
  g_reset.pane = OpenConfirmPopup("", 1, kConfirmText);
  return 0;
}

// The answer of the confirm pane: Yes sends the unit's reset of the selected row.
void ResetAnswered(int32_t yes) {
  if (!yes || g_reset.hours >= 100000 || MaintSelectedUnit < 0 || MaintSelectedUnit > MAINT_PNL) return;
  const int32_t unit = ShownUnit(MaintSelectedUnit);
  const char* name = Maint_UnitName(unit);
  const char* set = IsSwitcher(unit) ? "Set" : unit == MAINT_PNL ? "PNL Set" : "DME Set";
  const unsigned long hours = g_reset.hours;
  if (g_reset.kind == RESET_PSU) {
    const int32_t row = List_GetFirstSelectedRow(kPsuList);
    if (row >= 0 && row < MAINT_PSU_ROWS && g_psu[row].supply[0] != '\0')
      Net_SendCommandF("put Info@Self Diagnosis Notice@%s@%s@PSU Operation Hours#%s,%08lX", name, set,
                       g_psu[row].supply, hours);
  } else {
    const int32_t row = List_GetFirstSelectedRow(kFanList);
    if (row >= 0 && row < MAINT_FAN_ROWS && g_fan[row].id[0] != '\0') {
      char id[8];
      SafeStrCopy(id, g_fan[row].id, sizeof id);
      if (!IsSwitcher(unit) || Maint_FanGroupId(g_fan[row].id, unit, 0, id, sizeof id) == 0)
        Net_SendCommandF("put Info@Self Diagnosis Notice@%s@%s@Fan Operation Hours#%s,%08lX", name, set, id, hours);
    }
  }
  g_reset.kind = RESET_NONE;
}

int32_t PageProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, int32_t list, ResetKind kind,
                 int32_t (*show)(int32_t)) {
  if (code == LMSG_LISTSEL && a == list) {
    // Only the rows of the supplies and fans there are: a row past them changes nothing.
    const int32_t rows = list == kPsuList ? MAINT_PSU_ROWS : MAINT_FAN_ROWS;
    if (b >= 0 && b < rows) SetHoursButton(list, static_cast<int32_t>(b));
  } else if (code == LMSG_BTNSEL && a && b) {
    const char* path = reinterpret_cast<const char*>(a);
    if (Same(path, kSetHoursItem)) {
      g_reset.kind = kind;
      Page_Redraw();
      Box_Open(BOX_NUMPAD, "Operation Hour", BoxArg("0"), BoxArg("99999"), 0, BoxArg(HoursEntered));
      return 0;
    }
    if (Same(path, kDeviceItem) && Maint_UnitOfName(reinterpret_cast<const char*>(b)) >= 0) List_SetCurrentRow(list, 0);
  } else if (code == LMSG_PANEQUIT && g_reset.kind != RESET_NONE && a == g_reset.pane) {
    ResetAnswered(b == 1);
    return 0;
  }
  return Maint_DevicePageProc(code, a, b, kDeviceItem, show);
}

int32_t PageInit(int32_t on) {
  if (!on) return 1;
  MaintDataChanged = 1;
  Maint_EnableDeviceButtons(1);
  if (MaintSelectedUnit >= 0 && MaintSelectedUnit < MAINT_UNITS)
    Local_PostF("%s#%s", kDeviceItem, Maint_UnitName(MaintSelectedUnit));
  BT_SetInhibit(kSetHoursButton, 1);
  return 0;
}

}  // namespace

int32_t MaintenancePsuPage_Init(int32_t on) {
  if (on) {
    g_group_layout = false;
    if (MaintSelectedUnit >= 0 && MaintSelectedUnit <= MAINT_PNL) PsuLayout(MaintSelectedUnit);
    else PsuCells();
  }
  return PageInit(on);
}

int32_t MaintenancePsuPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PageProc(code, a, b, c, kPsuList, RESET_PSU, ShowPsus);
}

int32_t MaintenanceFanPage_Init(int32_t on) {
  if (on) {
    std::memset(g_fan, 0, sizeof g_fan);
    List_Clear(kFanList);
    FanCells();
    Heading("Fan");
  }
  return PageInit(on);
}

int32_t MaintenanceFanPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PageProc(code, a, b, c, kFanList, RESET_FAN, ShowFans);
}

