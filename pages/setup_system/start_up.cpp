// The Start Up page: its list, buttons and knob, the Start Up items it shares with the Initialize
// page, then the page code that keeps the units' reported and chosen start-up settings.
#include "pages/setup_system/start_up.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/command_blocks.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"

StartUpTables StartUp = {{}, {}, 0, -1};

const ListRecord StartUpLists[] = {
    {1, 4, 11, 100, 76, {"Device", "Start Up Mode", "Setup", "Initial Status"}, {100, 150, 150, 150},
     {1, 1, LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord StartUpButtons[] = {
    EngSetup_Button(33, "Resume", "Start Up Mode", BT_SELECT, 112, 360,
                    "LOCAL@Engineering Setup@System@Start Up@Start Up Mode#Resume"),
    EngSetup_Button(34, "Custom", "Start Up Mode", BT_SELECT, 210, 360,
                    "LOCAL@Engineering Setup@System@Start Up@Start Up Mode#Custom"),
    EngSetup_Button(35, "Power On\nFile Load", nullptr, BT_TOGGLE, 308, 360, "LOCAL@Info@Operation Setup Data@Auto Load#*"),
    EngSetup_Button(49, "User", "Setup", BT_SELECT, 112, 448, "LOCAL@Engineering Setup@System@Start Up@Setup#User"),
    EngSetup_Button(50, "Factory", "Setup", BT_SELECT, 210, 448, "LOCAL@Engineering Setup@System@Start Up@Setup#Factory"),
    EngSetup_Button(51, "User", "Initial Status", BT_SELECT, 308, 448,
                    "LOCAL@Engineering Setup@System@Start Up@Initial Status#User"),
    EngSetup_Button(52, "Factory", "Initial Status", BT_SELECT, 406, 448,
                    "LOCAL@Engineering Setup@System@Start Up@Initial Status#Factory"),
    EngSetup_Button(37, "Setup\nDefine", nullptr, BT_MOMENTARY, 504, 360,
                    "LOCAL@Engineering Setup@System@Start Up@Setup Define#*"),
    EngSetup_Button(38, "Init Status\nDefine", nullptr, BT_MOMENTARY, 602, 360,
                    "LOCAL@Engineering Setup@System@Start Up@Initial Status Define#*"),
    EngSetup_Button(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@Engineering Setup@System@Start Up@Clear#*"),
    EngSetup_Button(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@Engineering Setup@System@Start Up@Execute#*"),
    {},
};
// A page knob: its turns reach the page code, which moves the row.
const KnobRecord StartUpKnobs[] = {
    {1, "Device", 16, 1, START_UP_ROWS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair StartUpPair = {SystemStartUpPage_Proc, SystemStartUpPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr const char* kItemHeads[START_UP_COLUMNS] = {
    "Engineering Setup@System@Start Up@Resume@",
    "Engineering Setup@System@Start Up@Setup@",
    "Engineering Setup@System@Start Up@Init Status@",
};
constexpr const char* kButtonItems[START_UP_COLUMNS] = {
    "LOCAL@Engineering Setup@System@Start Up@Start Up Mode",
    "LOCAL@Engineering Setup@System@Start Up@Setup",
    "LOCAL@Engineering Setup@System@Start Up@Initial Status",
};
constexpr const char* kClearItem = "LOCAL@Engineering Setup@System@Start Up@Clear";
constexpr const char* kExecuteItem = "LOCAL@Engineering Setup@System@Start Up@Execute";
constexpr const char* kSetupDefineItem = "LOCAL@Engineering Setup@System@Start Up@Setup Define";
constexpr const char* kInitStatusDefineItem = "LOCAL@Engineering Setup@System@Start Up@Initial Status Define";
constexpr const char* kAutoLoadButton = "LOCAL@Info@Operation Setup Data@Auto Load";
constexpr const char* kAutoLoadItem = "Info@Operation Setup Data@Auto Load";
constexpr const char* kFlashText = "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?";
constexpr const char* kWaitText = "Wait a moment, please.";
constexpr const char* kNotReported = "-";
constexpr const char* kResume = "Resume";
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kKnob = 1;
constexpr int32_t kBtnResume = 33, kBtnAutoLoad = 35;
constexpr int32_t kCustomButtons[] = {49, 50, 51, 52};
constexpr int32_t kEditButtons[] = {33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54};
constexpr uint8_t kNormal = 0, kGrey = 1, kChanged = 3;

// A define: its box title, its command and its wait of passes x 98 ms under the box.
struct Define {
  const char* title;
  const char* command;
  int32_t passes;
};
constexpr Define kSetupDefine = {"Setup Define", "put Engineering Setup@System@Start Up@Setup Define#%s", 100};
constexpr Define kInitStatusDefine = {"Initial Status Define",
                                      "put Engineering Setup@System@Start Up@Initial Status Define#%s", 50};
constexpr uint32_t kDefinePassMs = 98;

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool IsSwitcher(const char* name) { return std::strncmp(name, "SWR", 3) == 0; }
const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

StartUpRow* CurrentRow() {
  const int32_t r = StartUp.current;
  return r >= 0 && r < StartUp.count ? &StartUp.shown[r] : nullptr;
}

int32_t ReportedRowNamed(const char* name) {
  for (int32_t i = 0; i < StartUp.count; ++i)
    if (Same(StartUp.reported[i].name, name)) return i;
  return -1;
}

void SetValue(char (&field)[START_UP_VALUE_SIZE], const char* value) {
  SafeStrCopy(field, value ? value : "", sizeof field);
}

// The rows of the units present: a unit that had a row keeps it in both tables (its choices not
// yet executed survive), a new one starts with "-".
void RebuildTables() {
  StartUpRow old_shown[START_UP_ROWS], old_reported[START_UP_ROWS];
  std::memcpy(old_shown, StartUp.shown, sizeof old_shown);
  std::memcpy(old_reported, StartUp.reported, sizeof old_reported);
  const int32_t old_count = StartUp.count;
  const char* names[START_UP_ROWS];
  StartUp.count = StartUp_UnitRows(names, START_UP_ROWS, "Start Up");
  for (int32_t i = 0; i < StartUp.count; ++i) {
    int32_t j = -1;
    for (int32_t k = 0; k < old_count && j < 0; ++k)
      if (Same(old_shown[k].name, names[i])) j = k;
    if (j >= 0) {
      StartUp.shown[i] = old_shown[j];
      StartUp.reported[i] = old_reported[j];
      continue;
    }
    StartUpRow& r = StartUp.reported[i];
    SafeStrCopy(r.name, names[i], sizeof r.name);
    for (auto& v : r.value) SetValue(v, kNotReported);
    StartUp.shown[i] = r;
  }
}

void SetCells() {
  for (int32_t row = 0; row < StartUp.count; ++row) {
    List_SetCell(1, 0, row, StartUp.shown[row].name);
    for (int32_t c = 0; c < START_UP_COLUMNS; ++c) List_SetCell(1, c + 1, row, StartUp.shown[row].value[c]);
  }
}

void Refresh() {
  SystemStartUpPage_MarkChanges();
  SystemStartUpPage_ShowRowButtons();
}

int32_t OnExecuteYes(intptr_t) { return SystemStartUpPage_Execute(); }
int32_t OnSetupDefineYes(intptr_t) { return SystemStartUpPage_SetupDefine(); }
int32_t OnInitStatusDefineYes(intptr_t) { return SystemStartUpPage_InitStatusDefine(); }

int32_t AskDefine(const Define& define, BoxCallback yes) {
  // Nothing to define without a row.
  if (!CurrentRow()) return 1;
  Page_Redraw();
  return Box_Open(BOX_QUESTION, define.title, kAlertIcon, BoxArg(kFlashText), BoxArg(yes), 0);
}

// The define command for the current row, or for every switcher row while switchers are active
// and the row is one; then the wait under the box.
int32_t RunDefine(const Define& define) {
  const StartUpRow* current = CurrentRow();
  if (!current) return 1;
  if (Swr_HasFourDmeChannels() && IsSwitcher(current->name)) {
    for (int32_t row = 0; row < StartUp.count; ++row)
      if (IsSwitcher(StartUp.shown[row].name)) Net_SendCommandF(define.command, StartUp.shown[row].name);
  } else {
    Net_SendCommandF(define.command, current->name);
  }
  Box_Open(BOX_PROGRESS, define.title, BoxArg(kWaitText), 0, 0, 0);
  EngSetup_DrainWithProgress(define.passes, kDefinePassMs, kWaitText);
  Box_Close();
  return 0;
}

void OnButton(const char* path, const char* value) {
  for (int32_t c = 0; c < START_UP_COLUMNS; ++c)
    if (Same(path, kButtonItems[c])) {
      SystemStartUpPage_Choose(c, value);
      return;
    }
  if (Same(path, kClearItem)) SystemStartUpPage_Clear();
  else if (Same(path, kExecuteItem)) SystemStartUpPage_AskExecute();
  else if (Same(path, kSetupDefineItem)) SystemStartUpPage_AskSetupDefine();
  else if (Same(path, kInitStatusDefineItem)) SystemStartUpPage_AskInitStatusDefine();
  else if (Same(path, kAutoLoadButton)) SystemStartUpPage_ToggleAutoLoad();
}

}  // namespace

// ---- The Start Up items ----

void StartUp_SendItems(const char* word) {
  const char* own = CommandBlock_OwnPanelName();
  for (const char* head : kItemHeads) Net_SendCommandF("%s %s%s", word, head, own);
  for (const char* unit : kBlockUnits6)
    for (const char* head : kItemHeads) Net_SendCommandF("%s %s%s", word, head, unit);
}

int32_t StartUp_ItemColumn(const char* path, const char** unit) {
  if (!path) return -1;
  for (int32_t c = 0; c < START_UP_COLUMNS; ++c) {
    const size_t n = std::strlen(kItemHeads[c]);
    if (std::strncmp(path, kItemHeads[c], n) != 0) continue;
    const char* tail = path + n;
    bool known = Same(tail, CommandBlock_OwnPanelName());
    for (const char* u : kBlockUnits6) known = known || Same(tail, u);
    if (!known) return -1;
    if (unit) *unit = tail;
    return c;
  }
  return -1;
}

int32_t StartUp_UnitRows(const char** names, int32_t rows, const char* table) {
  int32_t units = ActiveUnitCount - ActiveKfxCount;
  if (units > ACTIVE_UNITS) units = ACTIVE_UNITS;
  int32_t n = 0, dropped = 0;
  for (int32_t i = 0; i < units; ++i) {
    if (!ActiveUnits[i]) continue;
    if (n < rows) names[n++] = ActiveUnits[i]->name;
    else ++dropped;
  }
  if (dropped > 0)
    Log(5, kLogCategory, "%s: %d unit(s) beyond its %d rows get no row", table, static_cast<int>(dropped),
        static_cast<int>(rows));
  return n;
}

// ---- The page ----

void StartUp_Reset() {
  std::memset(&StartUp, 0, sizeof StartUp);
  StartUp.current = -1;
}

int32_t SystemStartUpPage_MarkChanges() {
  for (int32_t row = 0; row < StartUp.count; ++row) {
    const StartUpRow& shown = StartUp.shown[row];
    for (int32_t c = 0; c < START_UP_COLUMNS; ++c)
      List_SetCellAttr(1, c + 1, row, Same(shown.value[c], StartUp.reported[row].value[c]) ? kNormal : kChanged);
    // A unit that resumes loads no setup and no initial status.
    if (Same(shown.value[START_UP_MODE], kResume)) {
      List_SetCellAttr(1, START_UP_SETUP + 1, row, kGrey);
      List_SetCellAttr(1, START_UP_INIT_STATUS + 1, row, kGrey);
    }
  }
  List_Refresh(1);
  return 0;
}

int32_t SystemStartUpPage_ShowRowButtons() {
  const StartUpRow* row = CurrentRow();
  if (!row) return -1;
  const StartUpRow& reported = StartUp.reported[StartUp.current];
  for (int32_t c = 0; c < START_UP_COLUMNS; ++c)
    EngSetup_Deliver(kButtonItems[c], row->value[c], !Same(row->value[c], reported.value[c]));
  // A locked page keeps its buttons grey.
  if (EngSetup_PageLocked()) return 0;
  const int32_t resume = Same(row->value[START_UP_MODE], kResume) ? 1 : 0;
  for (int32_t id : kCustomButtons) BT_SetInhibit(id, resume);
  // DME units cannot resume.
  BT_SetInhibit(kBtnResume, std::strstr(row->name, "DME") ? 1 : 0);
  return 0;
}

int32_t SystemStartUpPage_OnValue(int32_t column, const char* unit, const char* value) {
  if (column < 0 || column >= START_UP_COLUMNS) return -1;
  const int32_t row = ReportedRowNamed(unit);
  if (row < 0) return -2;
  char (&shown)[START_UP_VALUE_SIZE] = StartUp.shown[row].value[column];
  char (&reported)[START_UP_VALUE_SIZE] = StartUp.reported[row].value[column];
  // A choice not yet executed stays.
  if (Same(shown, reported)) SetValue(shown, value);
  SetValue(reported, value);
  if (shown[0] == '-') SetValue(shown, reported);
  Refresh();
  return 0;
}

int32_t SystemStartUpPage_OnAutoLoadValue(const char* value) {
  char line[NET_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s#%s", kAutoLoadButton, value ? value : "");
  return Local_Post(line);
}

int32_t SystemStartUpPage_SelectRow(int32_t row) {
  if (row >= 0 && row < StartUp.count) StartUp.current = row;
  SystemStartUpPage_ShowRowButtons();
  NB_SetVar(kKnob, StartUp.current + 1);
  return 0;
}

int32_t SystemStartUpPage_OnKnob(int32_t value) {
  if (value < 1 || value > StartUp.count) return -1;
  StartUp.current = value - 1;
  SystemStartUpPage_ShowRowButtons();
  List_SetCurrentRow(1, StartUp.current);
  return 0;
}

int32_t SystemStartUpPage_Choose(int32_t column, const char* value) {
  StartUpRow* row = CurrentRow();
  if (!row || column < 0 || column >= START_UP_COLUMNS) return 1;
  SetValue(row->value[column], value);
  SystemStartUpPage_SpreadToSwitchers(column, value);
  Refresh();
  return 0;
}

int32_t SystemStartUpPage_SpreadToSwitchers(int32_t column, const char* value) {
  const StartUpRow* current = CurrentRow();
  if (!current || !Swr_HasFourDmeChannels() || !IsSwitcher(current->name)) return -1;
  // All switchers of the system start alike.
  for (int32_t row = 0; row < StartUp.count; ++row)
    if (row != StartUp.current && IsSwitcher(StartUp.shown[row].name)) SetValue(StartUp.shown[row].value[column], value);
  return 0;
}

int32_t SystemStartUpPage_Clear() {
  for (int32_t row = 0; row < StartUp.count; ++row) StartUp.shown[row] = StartUp.reported[row];
  Refresh();
  return 0;
}

int32_t SystemStartUpPage_AskExecute() {
  // Asked also with no choice pending; Yes then sends nothing.
  Page_Redraw();
  return Box_Open(BOX_QUESTION, "Execute", kAlertIcon, BoxArg(kFlashText), BoxArg(OnExecuteYes), 0);
}

int32_t SystemStartUpPage_Execute() {
  for (int32_t row = 0; row < StartUp.count; ++row) {
    const StartUpRow& shown = StartUp.shown[row];
    for (int32_t c = 0; c < START_UP_COLUMNS; ++c)
      if (!Same(shown.value[c], StartUp.reported[row].value[c]))
        Net_SendCommandF("put %s%s#%s", kItemHeads[c], shown.name, shown.value[c]);
  }
  return 0;
}

int32_t SystemStartUpPage_AskSetupDefine() { return AskDefine(kSetupDefine, OnSetupDefineYes); }
int32_t SystemStartUpPage_SetupDefine() { return RunDefine(kSetupDefine); }
int32_t SystemStartUpPage_AskInitStatusDefine() { return AskDefine(kInitStatusDefine, OnInitStatusDefineYes); }
int32_t SystemStartUpPage_InitStatusDefine() { return RunDefine(kInitStatusDefine); }

int32_t SystemStartUpPage_ToggleAutoLoad() {
  // The button follows when the server reports the new value.
  return Net_SendCommandF("put %s#%s", kAutoLoadItem, BT_IsOn(kBtnAutoLoad) ? "false" : "true");
}

int32_t SystemStartUpPage_Init(int32_t on) {
  if (!on) {
    StartUp_SendItems("remove");
    return 1;
  }
  StartUp_SendItems("add");
  Net_SendCommandF("read %s", kAutoLoadItem);
  RebuildTables();
  SetCells();
  SystemStartUpPage_MarkChanges();
  StartUp.current = StartUp.count <= 0 ? -1 : (StartUp.current < 0 || StartUp.current >= StartUp.count ? 0 : StartUp.current);
  if (StartUp.current >= 0) List_SetCurrentRow(1, StartUp.current);
  SystemStartUpPage_ShowRowButtons();
  // Without rows the range is 1..0 and the page takes no value of the knob.
  NB_SetRange(kKnob, 1, StartUp.count);
  NB_SetVar(kKnob, StartUp.current + 1);
  if (EngSetup_PageLocked())
    for (int32_t id : kEditButtons) BT_SetInhibit(id, 1);
  return 0;
}

int32_t SystemStartUpPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* unit = nullptr;
      const int32_t column = StartUp_ItemColumn(Text(a), &unit);
      if (column >= 0) SystemStartUpPage_OnValue(column, unit, Text(b));
      else if (Same(Text(a), kAutoLoadItem)) SystemStartUpPage_OnAutoLoadValue(Text(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SystemStartUpPage_SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob) SystemStartUpPage_OnKnob(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL:
      if (Text(a)) OnButton(Text(a), Text(b));
      break;
    default: break;
  }
  return 0;
}
