// The User1-8 Config page: its buttons, list and knob, the region table, then the page code that
// keeps the server's assignment and the operator's edits side by side.
#include "pages/setup_switcher/user_config.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Assigns each switcher region to one of eight users or to none, keeping two row tables in step:
// what the server last reported and what the operator has edited. Entry builds the rows from the
// region table before it subscribes to the users' values, since an arriving value is matched to
// rows by region code. Such a value overwrites both tables for its user, while the buttons change
// just the edited one. Clear copies the server side back over the edits, and Execute sends the
// edits as one put per user. List and knob choose the current row that the user buttons act on.
#define SW_USER "Engineering Setup@Switcher@Config@User1-8 Config"
#define SW_USER_ITEM(VALUE) "LOCAL@" SW_USER "#" VALUE

namespace {
constexpr const char* kUserCaption = "User Region Assign";
constexpr ButtonRecord User(int32_t id, const char* label, const char* item) {
  return SwButton(id, BT_SELECT, label, kUserCaption, item);
}
}  // namespace

const ButtonRecord SwitcherUserConfigButtons[] = {
    User(33, "User1", SW_USER_ITEM("USER1")),
    User(34, "User2", SW_USER_ITEM("USER2")),
    User(35, "User3", SW_USER_ITEM("USER3")),
    User(36, "User4", SW_USER_ITEM("USER4")),
    User(49, "User5", SW_USER_ITEM("USER5")),
    User(50, "User6", SW_USER_ITEM("USER6")),
    User(51, "User7", SW_USER_ITEM("USER7")),
    User(52, "User8", SW_USER_ITEM("USER8")),
    User(53, "No\nAssign", SW_USER_ITEM("No Assign")),
    SwButton(38, BT_MOMENTARY, "Clear", nullptr, "LOCAL@" SW_USER "@Clear#*"),
    SwButton(54, BT_MOMENTARY, "Execute", nullptr, "LOCAL@" SW_USER "@Execute#*"),
    SW_BUTTONS_END,
};
#undef SW_USER_ITEM
const ListRecord SwitcherUserConfigLists[] = {
    {1, 3, 11, 100, 76, {"No", "Region", "User Region"}, {35, 130, 100}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

namespace {

// ---- Regions -----------------------------------------------------------------------------------------

// swmenu4 lists the colour backgrounds, its 24 Aux buses and the monitors.
constexpr int32_t kAuxBuses = build::FourMe ? 24 : 48;
// The table is filled without a bounds check, so this must equal the number of regions added: 2 +
// 24 + 8 = 34 on the four-M/E build, otherwise 2 + 48 + 8 + 1 + 8 + 2 = 69.
constexpr int32_t kRegions = build::FourMe ? 34 : 69;
constexpr size_t kTextSize = 64;
constexpr int32_t kFmProcCode = 102, kFmProc2Code = 103;
constexpr const char* kFmProcName = "Frame Memory Proc";

// The code is the number exchanged with the server; the hidden flag is worked out again from the
// model at each page entry.
struct UserRegion {
  char name[kTextSize];
  uint16_t code;
  uint16_t hidden;
};

// The region table in its order, built once.
UserRegion* Regions() {
  static UserRegion table[kRegions];
  static bool built = false;
  if (built) return table;
  built = true;
  int32_t n = 0;
  // A number of 0 means the name is used as it stands; a positive one is appended, so "AUX" with 3
  // gives "AUX3" and code 48.
  auto add = [&](const char* name, int32_t number, int32_t code) {
    if (number > 0) std::snprintf(table[n].name, kTextSize, "%s%d", name, number);
    else SafeStrCopy(table[n].name, name, kTextSize);
    table[n].code = static_cast<uint16_t>(code);
    ++n;
  };
  add("Color Bkgd1", 0, 106);
  add("Color Bkgd2", 0, 107);
  for (int32_t i = 1; i <= kAuxBuses; ++i) add("AUX", i, 45 + i);
  for (int32_t i = 1; i <= 8; ++i) add("Monitor", i, 93 + i);
  if (!build::FourMe) {
    add(kFmProcName, 0, kFmProcCode);
    for (int32_t i = 1; i <= 8; ++i) add("Frame Memory ", i, 109 + i);
    add("CCR 1", 0, 104);
    add("CCR 2", 0, 105);
  }
  return table;
}

constexpr int32_t kMonitorHiddenModel = build::FourMe ? 2048 : 1024;

// Clears each flag before testing, so a region hidden for one model comes back when the model
// changes. The seven-character compare catches Monitor1 to Monitor8 together.
void HideByModel() {
  const int32_t model = SetupTargetModelType;
  for (int32_t i = 0; i < kRegions; ++i) {
    UserRegion& r = Regions()[i];
    r.hidden = 0;
    if (model == 256 && std::strcmp(r.name, "Color Bkgd2") == 0) r.hidden = 1;
    if ((model == 512 || model == kMonitorHiddenModel) && std::strncmp(r.name, "Monitor", 7) == 0) r.hidden = 1;
  }
}

// ---- Rows --------------------------------------------------------------------------------------------

constexpr int32_t kUsers = 8;
constexpr const char* kNoAssign = "No Assign";

struct UserRow {
  char number[kTextSize];
  char region[kTextSize];
  char user[kTextSize];  // "No Assign" or "User1" .. "User8"
  uint16_t code;
};
// Row r is the same region in both tables, which is what lets them be compared and copied by
// index. Rows from count upward have an empty region and code 0.
struct UserState {
  UserRow edited[kRegions];
  UserRow server[kRegions];
  int32_t count;  // the regions shown
};
UserState g;

using sw::Equals;
using sw::Text;
bool Changed(int32_t r) { return !Equals(g.edited[r].user, g.server[r].user); }

// Gives -1 when the list's row lies outside the shown regions, so callers must test it before
// indexing.
int32_t CurrentRow() {
  const int32_t r = List_GetCurrentRow(1);
  return r >= 0 && r < g.count ? r : -1;
}

void SetUser(UserRow& row, int32_t user) {
  if (user == 0) SafeStrCopy(row.user, kNoAssign, kTextSize);
  else std::snprintf(row.user, kTextSize, "User%d", user);
}

// Redraws all shown rows from the edits; the user cell gets attribute 3 while the edit differs
// from the server.
void RefreshCells() {
  for (int32_t r = 0; r < g.count; ++r) {
    List_SetCell(1, 0, r, g.edited[r].number);
    List_SetCell(1, 1, r, g.edited[r].region);
    List_SetCell(1, 2, r, g.edited[r].user);
    List_SetCellAttr(1, 2, r, Changed(r) ? 3 : 0);
  }
  List_Refresh(1);
}

// The user buttons light the current row's edit, undecided while it differs from the server.
void RefreshLamps() {
  const int32_t r = CurrentRow();
  if (r < 0) return;
  char line[NET_LINE_SIZE];
  const char* user = g.edited[r].user;
  if (Equals(user, kNoAssign)) {
    std::snprintf(line, sizeof line, "LOCAL@" SW_USER "#%s", kNoAssign);
  } else {
    // Skips the four letters of "User" to reach the digit, so "User3" lights the button whose item
    // ends in "USER3".
    std::snprintf(line, sizeof line, "LOCAL@" SW_USER "#USER%s", user + 4);
  }
  BT_SetValue(line, Changed(r) ? 1 : 0);
}

int32_t RowOfCode(int32_t code) {
  for (int32_t r = 0; r < g.count; ++r)
    if (g.server[r].code == code) return r;
  return -1;
}
int32_t RowNamed(const char* name) {
  for (int32_t r = 0; r < g.count; ++r)
    if (Equals(g.server[r].region, name)) return r;
  return -1;
}

// Drops any unsent edits, as both tables restart at No Assign until the server's values arrive.
void BuildRows() {
  HideByModel();
  for (int32_t r = 0; r < kRegions; ++r) {
    UserRow& row = g.edited[r];
    // Numbers follow the shown row and not the region table, so they stay consecutive when a
    // region is hidden.
    std::snprintf(row.number, kTextSize, "%d", r + 1);
    row.region[0] = '\0';
    SafeStrCopy(row.user, kNoAssign, kTextSize);
    row.code = 0;
  }
  g.count = 0;
  for (int32_t i = 0; i < kRegions; ++i) {
    const UserRegion& region = Regions()[i];
    if (region.hidden) continue;
    UserRow& row = g.edited[g.count++];
    SafeStrCopy(row.region, region.name, kTextSize);
    row.code = region.code;
  }
  for (int32_t r = 0; r < kRegions; ++r) g.server[r] = g.edited[r];
}

// ---- Values and buttons ------------------------------------------------------------------------------

// The user (1-8) a value path names after "User1-8 Config@", 0 for none.
int32_t UserOfPath(const char* path) {
  // The array size includes the terminating null, hence the - 1 in the compare and in the step
  // past the prefix.
  constexpr const char kPrefix[] = SW_USER "@";
  if (std::strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return 0;
  const char* name = path + sizeof kPrefix - 1;
  for (int32_t n = 1; n <= kUsers; ++n) {
    char user[8];
    std::snprintf(user, sizeof user, "User%d", n);
    if (Equals(name, user)) return n;
  }
  return 0;
}

// The value is the user's whole region list, so rows the server had given to this user are
// released first and then the listed ones are set. With "46,47,0" for User2, AUX1 and AUX2 become
// User2 and the 0 ends the list. Pending edits on the released and listed rows are lost; those on
// other rows stay.
void OnUserValue(const char* path, const char* value) {
  const int32_t user = UserOfPath(path);
  if (user == 0) return;
  char name[8];
  std::snprintf(name, sizeof name, "User%d", user);
  for (int32_t r = 0; r < g.count; ++r) {
    if (!Equals(g.server[r].user, name)) continue;
    SetUser(g.server[r], 0);
    SetUser(g.edited[r], 0);
  }
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* code[kRegions] = {};
  const int32_t n = Split_Commas(text, code, kRegions);
  // The codes before the first 0, the first text that is no code or the first unknown code count.
  for (int32_t i = 0; i < n; ++i) {
    int32_t c = 0;
    if (!Num_Read("User1-8 Config region code", code[i], 0, 65535, &c) || c == 0) break;
    int32_t r = RowOfCode(c);
    // Frame Memory Proc is one row stored under code 102 but stands for 102 and 103, so 103 has to
    // be found by name. Receiving both just sets the same row twice.
    if (r < 0 && (c == kFmProcCode || c == kFmProc2Code)) r = RowNamed(kFmProcName);
    if (r < 0) break;
    SetUser(g.server[r], user);
    SetUser(g.edited[r], user);
  }
  RefreshCells();
  RefreshLamps();
}

// Changes the edit of the current row and sends nothing; a value naming neither No Assign nor a
// user is ignored.
void OnUserButton(const char* value) {
  const int32_t r = CurrentRow();
  if (r < 0) return;
  int32_t user = -1;
  if (std::strstr(value, kNoAssign)) user = 0;
  for (int32_t n = 1; n <= kUsers && user < 0; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "USER%d", n);
    if (std::strstr(value, name)) user = n;
  }
  if (user < 0) return;
  SetUser(g.edited[r], user);
  RefreshCells();
  RefreshLamps();
}

// Number and code need no copying, because edits never touch them.
void Clear() {
  for (int32_t r = 0; r < g.count; ++r) {
    SafeStrCopy(g.edited[r].region, g.server[r].region, kTextSize);
    SafeStrCopy(g.edited[r].user, g.server[r].user, kTextSize);
  }
  RefreshCells();
  RefreshLamps();
}

// Sends a line for all eight users, changed or not. If User2 holds AUX1 and Frame Memory Proc, its
// list is "46,102,103". The server table is left alone here, so edited rows keep their changed
// mark until the values come back through OnUserValue.
void Execute() {
  for (int32_t n = 1; n <= kUsers; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "User%d", n);
    char line[NET_LINE_SIZE];
    std::snprintf(line, sizeof line, "put " SW_USER "@%s#", name);
    bool any = false;
    auto append = [&](int32_t code) {
      char number[16];
      std::snprintf(number, sizeof number, any ? ",%d" : "%d", code);
      SafeStrCat(line, number, sizeof line);
      any = true;
    };
    for (int32_t r = 0; r < g.count; ++r) {
      if (!Equals(g.edited[r].user, name)) continue;
      if (Equals(g.edited[r].region, kFmProcName)) {
        append(kFmProcCode);
        append(kFmProc2Code);
      } else {
        append(g.edited[r].code);
      }
    }
    // A user without regions still gets a put, with the list "0", so that an assignment removed
    // here is also removed at the server.
    if (!any) append(0);
    Net_SendCommand(line);
  }
}

void OnButton(const char* path, const char* value) {
  // The user buttons share one path and differ in the value after "#", whereas Clear and Execute
  // have paths of their own.
  if (Equals(path, "LOCAL@" SW_USER)) OnUserButton(value);
  else if (Equals(path, "LOCAL@" SW_USER "@Clear")) Clear();
  else if (Equals(path, "LOCAL@" SW_USER "@Execute")) Execute();
}

void OnListTouch(intptr_t list, intptr_t row) {
  if (list != 1 || row < 0 || row >= g.count) return;
  RefreshCells();
  RefreshLamps();
  // List rows count from 0 and the knob from 1, so row 4 shows as 5; OnKnob converts the other
  // way.
  NB_SetVar(1, static_cast<double>(row + 1));
}

void OnKnob(intptr_t knob, intptr_t number) {
  if (knob != 1 || number < 1 || number > g.count) return;
  List_SetCurrentRow(1, static_cast<int32_t>(number) - 1);
  // Must follow the row change, because the lamps are taken from the list's current row.
  RefreshLamps();
}

void Subscriptions(const char* word) {
  for (int32_t n = 1; n <= kUsers; ++n) Net_SendCommandF("%s " SW_USER "@User%d", word, n);
}

}  // namespace

const KnobRecord SwitcherUserConfigKnobs[] = {
    {1, "Region", 16, 1, kRegions, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherUserConfigPair = {SwitcherUserConfigPage_Proc, SwitcherUserConfigPage_Init};

int32_t SwitcherUserConfigPage_Init(int32_t on) {
  if (!on) {
    Subscriptions("remove");
    return 0;
  }
  BuildRows();
  Subscriptions("add");
  RefreshCells();
  List_SetCurrentRow(1, 0);
  // The knob record allows up to kRegions, so the range is cut to the rows shown for this model.
  NB_SetRange(1, 1, g.count);
  NB_SetVar(1, 1);
  // On a locked page the user buttons, Clear and Execute are all inhibited, while list and knob
  // can still browse the assignments.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 38, 49, 50, 51, 52, 53, 54});
  return 0;
}

int32_t SwitcherUserConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnUserValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}
