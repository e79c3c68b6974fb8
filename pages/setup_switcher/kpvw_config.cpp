// The K-PVW Config page: its list, its six button tables (three row kinds by two key groups) and
// knob tables, then the page code with the key-group tabs it draws itself.
#include "pages/setup_switcher/kpvw_config.h"

#include <cstring>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/me_output_table.h"
#include "pages/setup_system/eng_setup.h"

// Holds up to 30 rows, one per output name, filled from the comma-separated lines the server sends
// for the K-PVW list. An arriving line is stored, shown in the list and, if it belongs to the
// current row, carried on to the buttons, lamps and knobs by RefreshRow. Row touches, the row knob
// and the key-group tabs end in that same function. Buttons take the other direction: they send a
// put command and leave the stored row alone, so the display changes when the server reports the
// new value. All page state is in g, which Init resets on each entry.
const ListRecord SwitcherKPvwConfigLists[] = {
    {1, 11, 4, 100, 76, {"K-PVW", "Mode", "Bkgd", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"},
     {120, 55, 55, 40, 40, 40, 40, 40, 40, 40, 40}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 186, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherKPvwConfigPair = {SwitcherKPvwConfigPage_Proc, SwitcherKPvwConfigPage_Init};

namespace {

#define SW_KPVW "Engineering Setup@Switcher@Config@K-PVW Config"
#define SW_KPVW_ITEM(GROUP, VALUE) "LOCAL@" SW_KPVW "@" GROUP "#" VALUE

// The Mode and Bkgd buttons stand in a row above the key-group tabs.
constexpr int32_t kTopRowY = 210;
constexpr ButtonRecord Top(int32_t id, const char* label, const char* caption, const char* item) {
  return SwButtonAtY(id, kTopRowY, BT_SELECT, label, caption, item);
}
constexpr ButtonRecord Key(int32_t id, const char* label, const char* caption, const char* item) {
  return SwButton(id, BT_SELECT, label, caption, item);
}
#define SW_KPVW_MODE \
  Top(17, "Video", "Mode", SW_KPVW_ITEM("Mode", "Video")), Top(18, "Key", "Mode", SW_KPVW_ITEM("Mode", "Key"))
// One key takes three consecutive ids: ID for Link, ID + 1 for On, ID + 2 for Off.
#define SW_KPVW_KEY(ID, N)                                                          \
  Key(ID, "Link", "Key" #N, SW_KPVW_ITEM("Key" #N, "Link")),                        \
      Key(ID + 1, "On", "Key" #N, SW_KPVW_ITEM("Key" #N, "On")),                    \
      Key(ID + 2, "Off", "Key" #N, SW_KPVW_ITEM("Key" #N, "Off"))
// Both key groups reuse ids 33-38 and 49-54; only captions and item paths differ. Id 36 is Key2
// Link in a keys 1-4 table and Key6 Link in a keys 5-8 table, so code that addresses a key button
// by id must also look at g.group.
#define SW_KPVW_KEYS(A, B, C, D) SW_KPVW_KEY(33, A), SW_KPVW_KEY(36, B), SW_KPVW_KEY(49, C), SW_KPVW_KEY(52, D)
#define SW_KPVW_BANK_BKGD \
  Top(20, "Clean", "Bkgd", SW_KPVW_ITEM("Bkgd", "Clean")), Top(21, "Utility2", "Bkgd", SW_KPVW_ITEM("Bkgd", "Utility2"))
// The DSK tables use ids 19-22 for the background, the other two kinds only 20 and 21. Inhibit
// depends on this when it handles 19 and 22 separately.
#define SW_KPVW_DSK_BKGD                                                                                      \
  Top(19, "Bkgd1", "Bkgd", SW_KPVW_ITEM("Bkgd", "Bkgd1")), Top(20, "Bkgd2", "Bkgd", SW_KPVW_ITEM("Bkgd", "Bkgd2")), \
      Top(21, "Bkgd3", "Bkgd", SW_KPVW_ITEM("Bkgd", "Bkgd3")), Top(22, "Bkgd4", "Bkgd", SW_KPVW_ITEM("Bkgd", "Bkgd4"))
#define SW_KPVW_MP2_BKGD \
  Top(20, "Clean", "Bkgd", SW_KPVW_ITEM("Bkgd", "Clean")), Top(21, "Sub Clean", "Bkgd", SW_KPVW_ITEM("Bkgd", "Sub Clean"))

constexpr ButtonRecord kBank14[] = {SW_KPVW_MODE, SW_KPVW_BANK_BKGD, SW_KPVW_KEYS(1, 2, 3, 4), SW_BUTTONS_END};
constexpr ButtonRecord kBank58[] = {SW_KPVW_MODE, SW_KPVW_BANK_BKGD, SW_KPVW_KEYS(5, 6, 7, 8), SW_BUTTONS_END};
constexpr ButtonRecord kDsk14[] = {SW_KPVW_MODE, SW_KPVW_DSK_BKGD, SW_KPVW_KEYS(1, 2, 3, 4), SW_BUTTONS_END};
constexpr ButtonRecord kDsk58[] = {SW_KPVW_MODE, SW_KPVW_DSK_BKGD, SW_KPVW_KEYS(5, 6, 7, 8), SW_BUTTONS_END};
constexpr ButtonRecord kMp214[] = {SW_KPVW_MODE, SW_KPVW_MP2_BKGD, SW_KPVW_KEYS(1, 2, 3, 4), SW_BUTTONS_END};
constexpr ButtonRecord kMp258[] = {SW_KPVW_MODE, SW_KPVW_MP2_BKGD, SW_KPVW_KEYS(5, 6, 7, 8), SW_BUTTONS_END};
#undef SW_KPVW_MODE
#undef SW_KPVW_KEY
#undef SW_KPVW_KEYS
#undef SW_KPVW_BANK_BKGD
#undef SW_KPVW_DSK_BKGD
#undef SW_KPVW_MP2_BKGD
#undef SW_KPVW_ITEM

// Kinds start at 1, so row 0 of kTables is null and must not be passed to CreateButtons.
constexpr int32_t kBankKind = 1, kDskKind = 2, kMp2Kind = 3;
// By kind (1-3) and key group (0 keys 1-4, 1 keys 5-8).
const ButtonRecord* const kTables[4][2] = {{nullptr, nullptr}, {kBank14, kBank58}, {kDsk14, kDsk58}, {kMp214, kMp258}};

// The row knob reaches rows 1-12; the rows after them only by touch.
constexpr int32_t kKnobRows = 12;
#define SW_KPVW_ROW_KNOB {1, "No (K-PVW)", 16, 1, kKnobRows, "Panel@Common@Knob0", 1}
constexpr KnobRecord kRowKnob[] = {SW_KPVW_ROW_KNOB, {0, nullptr, 0, 0, 0, nullptr, 0}};
// Contains the same row knob as kRowKnob, so knob 1 keeps its meaning whichever table is shown.
constexpr KnobRecord kDskKnobs[] = {SW_KPVW_ROW_KNOB, SW_BKGD_KNOBS, {0, nullptr, 0, 0, 0, nullptr, 0}};
#undef SW_KPVW_ROW_KNOB

// ---- Rows --------------------------------------------------------------------------------------------

constexpr int32_t kRows = 30;
constexpr int32_t kKeys = 8;
constexpr int32_t kFields = 3 + kKeys;  // name, mode, background, keys 1-8
// These sizes include the terminating zero: a name or background holds 15 characters, a mode 8, a
// key state 7.
constexpr size_t kNameSize = 16;
constexpr size_t kModeSize = 9;
constexpr size_t kKeySize = 8;
constexpr int32_t kSmallModel = 256;
constexpr int32_t kSwapY0 = 195;

// One output as the server last reported it. The background is held twice: the full text is
// compared and posted to the lamps, the short one is for the narrow list column.
struct KpvwRow {
  char name[kNameSize];
  char mode[kModeSize];          // "Video" or "Key"
  char background[kNameSize];
  char shown_background[kNameSize];  // "Util2", "Sub Cln" or the background itself
  char key[kKeys][kKeySize];     // "Link", "On", "Off"
  int32_t in_use;
};
// kind, group and knob_table record what is on screen now, so that a refresh rebuilds buttons or
// knobs only when they have to change.
struct KpvwState {
  KpvwRow rows[kRows];
  int32_t count;
  int32_t kind;       // the button table shown: 1 ordinary, 2 DSK, 3 MP2
  int32_t group;      // the keys shown: 0 keys 1-4, 1 keys 5-8
  // 1 for the row knob alone, 2 for the DSK table with the background knobs.
  int32_t knob_table;
  // Set after a refresh; the next tick draws the tabs and clears it.
  int32_t tabs_redraw;
};
KpvwState g;

using sw::Equals;
using sw::StartsWith;
using sw::Text;
bool Small() { return SetupTargetModelType == kSmallModel; }
int32_t CurrentRow() { return List_GetCurrentRow(1); }

// Key k goes to column 3 + k, after name, mode and background. A row not in use gets attribute 1,
// others 0.
void SetRowCells(int32_t r) {
  KpvwRow& row = g.rows[r];
  List_SetCell(1, 0, r, row.name);
  List_SetCell(1, 1, r, row.mode);
  List_SetCell(1, 2, r, row.shown_background);
  for (int32_t k = 0; k < kKeys; ++k) List_SetCell(1, 3 + k, r, row.key[k]);
  List_SetRowAttr(1, r, row.in_use ? 0 : 1);
}

// ---- Key-group tabs ------------------------------------------------------------------------------------

constexpr int32_t kTabX0 = 108, kTabPitch = 70, kTabY0 = 290, kTabX1 = 167, kTabY1 = 335;
constexpr int32_t kTabTextDx = 8, kTabTextY = 301, kTabFont = 4;
constexpr const char* kTabLabels[2] = {"Key1-\nKey4", "Key5-\nKey8"};

// Tab 0 spans x 108-167 and tab 1 x 178-237, both y 290-335. The updated rectangle encloses the
// two with a small margin, so it has to grow if the tabs are moved or enlarged.
void DrawTabs() {
  for (int32_t k = 0; k < 2; ++k) {
    const bool shown = k == g.group;
    const int32_t x = kTabX0 + kTabPitch * k;
    Blit_Surface(x, kTabY0, Graphics_Image(shown ? IMG_PSELm_on : IMG_PSELm_off));
    Draw_Text(x + kTabTextDx, kTabTextY, kTabLabels[k], kTabFont, shown ? 0x000000 : 0xFFFFFF);
  }
  Screen_UpdateRect(106, 288, 240, 340);
  g.tabs_redraw = 0;
}

// The tab (0, 1) under the point, -1 for none.
int32_t TabAt(intptr_t x, intptr_t y) {
  // Both edges of a tab count as inside. The gap between the tabs, x 168-177, belongs to neither
  // and gives -1.
  if (y < kTabY0 || y > kTabY1) return -1;
  for (int32_t k = 0; k < 2; ++k)
    if (x >= kTabX0 + kTabPitch * k && x <= kTabX1 + kTabPitch * k) return k;
  return -1;
}

// ---- Row display ---------------------------------------------------------------------------------------

int32_t KindOf(const KpvwRow& row) {
  // The MP2 test comes first: a row whose bank runs MP2 gets the MP2 table even if its name starts
  // with DSK.
  if (SwBank_RunsMp2(SwBank_Beginning(row.name))) return kMp2Kind;
  if (StartsWith(row.name, "DSK")) return kDskKind;
  return kBankKind;
}

// Stores the kind and group that Inhibit and PostLamps read afterwards. swap is false on page
// entry, when the first table is created, and true when a later table replaces one already shown.
void CreateButtons(int32_t kind, int32_t group, bool swap) {
  g.kind = kind;
  g.group = group;
  if (swap) SwButtons_Swap(kTables[kind][group], kSwapY0);
  else BT_Create(kTables[kind][group], 0);
  // Every ordinary-bank table, not only the first, so the label stays as the rows change.
  if (kind == kBankKind && Small()) BT_SetLabel(21, "Utility");
}

// Does nothing if the table is already up. After creating a new one it sets knob 1 again from the
// current row, counting from 1 where the list counts from 0.
void ShowKnobs(int32_t table) {
  if (table == g.knob_table) return;
  g.knob_table = table;
  NB_Create(table == 2 ? kDskKnobs : kRowKnob, table == 2 ? "K-PVW\nConfig" : "");
  NB_SetVar(1, CurrentRow() + 1);
}

// Greys buttons by id for the table now shown, so CreateButtons must have run for this row first.
// A locked page or a row not in use greys every button; the other conditions only add to that.
void Inhibit(const KpvwRow& row, bool locked) {
  const int32_t v = (locked || !row.in_use) ? 1 : 0;
  const bool key_mode = StartsWith(row.mode, "Key");
  SwButtons_Inhibit({17, 18, 36, 37, 38, 49, 50, 51, 52, 53, 54}, v);
  // Ids 33-35 are Key1 only in the first group. With keys 5-8 shown they are Key5, which a Sub
  // Clean background does not affect.
  SwButtons_Inhibit({33, 34, 35}, g.group == 0 && StartsWith(row.background, "Sub Clean") ? 1 : v);
  if (key_mode) {
    SwButtons_Inhibit({20, 21});
  } else {
    BT_SetInhibit(20, v);
    // Id 21 has one more condition than id 20: the split can block it for this row even when the
    // row is in use.
    BT_SetInhibit(21, SwRow_UtilityBlockedBySplit(row.name) ? 1 : v);
  }
  if (g.kind == kDskKind) SwButtons_Inhibit({19, 22}, key_mode ? 1 : v);
}

// Posts the row's values under the same LOCAL paths the buttons carry as items. Only the four keys
// of the shown group are posted: group 1 gives k = 4 to 7, which is Key5 to Key8.
void PostLamps(const KpvwRow& row) {
  const char* background = row.background;
  // On the small model the row stores "Utility" while button 21 changes only its label and keeps
  // the item "Utility2", so the value is turned back here to match the button.
  if (Small() && Equals(background, "Utility")) background = "Utility2";
  Local_PostF("LOCAL@" SW_KPVW "@Mode#%s", row.mode);
  Local_PostF("LOCAL@" SW_KPVW "@Bkgd#%s", background);
  for (int32_t k = 4 * g.group; k < 4 * g.group + 4; ++k)
    Local_PostF("LOCAL@" SW_KPVW "@Key%d#%s", k + 1, row.key[k]);
}

// Brings everything outside the list in line with the current row. group is the key group wanted,
// which may differ from the one shown; that is how a tab press changes it.
void RefreshRow(int32_t group) {
  const int32_t r = CurrentRow();
  if (r < 0 || r >= kRows) return;
  const KpvwRow& row = g.rows[r];
  const int32_t kind = KindOf(row);
  // This has to come before the knobs, greying and lamps, since all three use the kind or group it
  // sets.
  if (kind != g.kind || group != g.group) CreateButtons(kind, group, true);
  const bool locked = EngSetup_PageLocked() != 0;
  // The background knobs appear only for a DSK row that is in use, in Video mode and on an
  // unlocked page. Anything else falls back to the row knob alone.
  ShowKnobs(!locked && row.in_use && g.kind == kDskKind && !StartsWith(row.mode, "Key") ? 2 : 1);
  Inhibit(row, locked);
  PostLamps(row);
  g.tabs_redraw = 1;
}

// ---- Values --------------------------------------------------------------------------------------------

void ShowBackground(KpvwRow& row) {
  if (Small() && Equals(row.background, "Utility2")) SafeStrCopy(row.background, "Utility", kNameSize);
  const char* shown = row.background;
  if (Equals(shown, "Utility2")) shown = "Util2";
  else if (Equals(shown, "Sub Clean")) shown = "Sub Cln";
  SafeStrCopy(row.shown_background, shown, kNameSize);
}

// "KILL" empties the list. Any other value must split into exactly 11 fields: name, mode,
// background and eight key states. A known name updates its row in place, a new one is appended,
// so rows keep the order in which the names first arrived.
void OnKpvwList(const char* value) {
  if (Equals(value, "KILL")) {
    g.count = 0;
    List_Clear(1);
    return;
  }
  char text[NET_LINE_SIZE];
  // The fields point into this copy, so they must be copied into the row before the function
  // returns.
  SafeStrCopy(text, value, sizeof text);
  char* field[kFields + 1] = {};
  if (Split_Commas(text, field, kFields + 1) != kFields) return;
  int32_t r = 0;
  while (r < g.count && !Equals(g.rows[r].name, field[0])) ++r;
  // Reached only when all 30 rows are taken and the name is not among them; the line is logged and
  // dropped.
  if (r >= kRows) {
    Log(5, 10, "K-PVW Config: no room for row [%s]", field[0]);
    return;
  }
  if (r == g.count) ++g.count;
  KpvwRow& row = g.rows[r];
  SafeStrCopy(row.name, field[0], kNameSize);
  SafeStrCopy(row.mode, field[1], kModeSize);
  SafeStrCopy(row.background, field[2], kNameSize);
  // Must follow the copy of the background, because it may rewrite that text before deriving the
  // short form.
  ShowBackground(row);
  for (int32_t k = 0; k < kKeys; ++k) SafeStrCopy(row.key[k], field[3 + k], kKeySize);
  // Looked up as the line arrives, from the table that OnValue fills with the output list. Init
  // therefore asks for that list before it adds this one.
  row.in_use = MeOutputTable_InUse(row.name);
  SetRowCells(r);
  if (r == CurrentRow()) RefreshRow(g.group);
}

void OnValue(const char* path, const char* value) {
  if (Equals(path, ME_OUTPUT_LIST)) MeOutputTable_Parse(value, false);
  else if (Equals(path, SW_KPVW "@List")) OnKpvwList(value);
}

// ---- Selection and buttons ------------------------------------------------------------------------------

void OnListTouch(intptr_t list, intptr_t row) {
  // The touched row only serves as a bounds check; RefreshRow asks the list for its current row.
  if (list != 1 || row < 0 || row >= g.count) return;
  RefreshRow(g.group);
}

// The knob counts from 1: number 5 asks for row 4. The knob is then set from the row the list
// really has, and the page is refreshed only if the list followed.
void OnKnob(intptr_t knob, intptr_t number) {
  if (knob != 1 || number < 1 || number > kKnobRows) return;
  List_SetCurrentRow(1, static_cast<int32_t>(number) - 1);
  NB_SetVar(1, CurrentRow() + 1);
  if (CurrentRow() == number - 1) RefreshRow(g.group);
}

void OnPress(intptr_t x, intptr_t y) {
  const int32_t tab = TabAt(x, y);
  if (tab < 0 || tab == g.group || EngSetup_PageLocked()) return;
  RefreshRow(tab);
}

// Turns a button's LOCAL path into a server command for the selected row. With a row named X,
// "Mode" and "Video" become a put to "@Mode@X#Video" under the page's path.
void OnButton(const char* path, const char* value) {
  constexpr size_t kPrefix = sizeof("LOCAL@" SW_KPVW "@") - 1;
  if (std::strncmp(path, "LOCAL@" SW_KPVW "@", kPrefix) != 0) return;
  const char* item = path + kPrefix;
  const int32_t r = List_GetFirstSelectedRow(1);
  if (r < 0 || r >= g.count) return;
  const char* name = g.rows[r].name;
  if (Equals(item, "Mode") || Equals(item, "Bkgd")) {
    // The item and the output name change places with no other translation, so button item names
    // must match the server's.
    Net_SendCommandF("put " SW_KPVW "@%s@%s#%s", item, name, value);
  } else if (StartsWith(item, "Key") && item[3] >= '1' && item[3] <= '8' && item[4] == '\0') {
    Net_SendCommandF("put " SW_KPVW "@Key%c@%s#%s", item[3], name, value);
  }
}

}  // namespace

int32_t SwitcherKPvwConfigPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " SW_KPVW "@List");
    return 0;
  }
  Net_SendCommandF("read %s", ME_OUTPUT_LIST);
  Net_SendCommand("add " SW_KPVW "@List");
  MeOutputTable_Reset();
  // Cleared rows have in_use 0, so the Inhibit call below greys all the buttons until the server's
  // first lines arrive.
  for (KpvwRow& row : g.rows) row = KpvwRow{};
  g.count = 0;
  // Set by hand because the knobs are created directly here; ShowKnobs compares against it later.
  g.knob_table = 1;
  NB_Create(kRowKnob, "");
  CreateButtons(kBankKind, 0, false);
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  Inhibit(g.rows[0], EngSetup_PageLocked() != 0);
  g.tabs_redraw = 1;
  return 0;
}

// Drawing the tabs on the tick means that several refreshes between two ticks cost a single
// drawing.
int32_t SwitcherKPvwConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g.tabs_redraw) DrawTabs();
      break;
    case MSG_PRESS: OnPress(a, b); break;
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}
