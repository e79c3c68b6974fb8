// The master timeline registers: the Master Timeline tab row and the Store page's records, the
// register table read from the server's list values, the region key tables, the column groups of
// the 13-column register list with their tabs, and the Store page's code.
#include "pages/effect/master_timeline.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/effect_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const TabRecord MasterTimelineTabs[] = {
    {1, "Store", 0x62110000, {}}, {2, "Lock", 0x62120000, {}},   {3, "Copy", 0x62130000, {}},
    {4, "Move", 0x62140000, {}},  {5, "Swap", 0x62150000, {}},   {6, "Delete", 0x62160000, {}},
    {7, "Rename", 0x62170000, {}}, {0, nullptr, 0, {}},
};

// The 13-column list: number, name, L/E and ten columns of the shown group.
#define MT_LIST(single, page_marks)                                                                         \
  {1, 13, 11, 100, 98, {"No", "Name", "L/E", "", "", "", "", "", "", "", "", "", ""},                        \
   {30, 110, 30, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38},                                                    \
   {1, 1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, single, page_marks, 98, 364, 1}
// Both tables give the list the number 1, so the fill code below serves either one. The ten empty
// titles are set by MasterTimeline_FillList.
const ListRecord MasterTimelineStoreLists[] = {MT_LIST(1, 0), {0}};
const ListRecord MasterTimelineRangeLists[] = {MT_LIST(0, 1), {0}};
#undef MT_LIST

const ButtonRecord MasterTimelineStoreButtons[] = {
    {49, "Edit", nullptr, BT_JUMP, 112, 448, 196, 513, BT_GENERIC, {"#62110001"}, KNOB_NONE, 0},
    {},
};
const KnobRecord MasterTimelineRegisterKnobs[] = {{1, "Master Reg", 16, 1, 99, "Panel@Common@Knob0", 1}, {0}};

const PageProcPair MasterTimelineStorePagePair = {MasterTimelineStorePage_Proc, MasterTimelineStorePage_Init};

// ---- Registers and key tables ------------------------------------------------------------------------

MasterTimelineRegister MasterTimelineTable[MT_REGISTERS];
MasterTimelineState MasterTimelineShared = {-1, 1, 0, 1, 0, 0, 0};

namespace {
// An empty key position: field -1 makes CellText return an empty cell.
constexpr MasterTimelineKey kNone = {-1, ""};
#define MT_USERS                                                                                            \
  {4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, { 11, "USR8" }
#define MT_DMES                                                                                             \
  {12, "DME1"}, {13, "DME2"}, {14, "DME3"}, {15, "DME4"}, {16, "DME5"}, {17, "DME6"}, {18, "DME7"}, { 19, "DME8" }
#define MT_DEVS                                                                                             \
  {22, "DEV1"}, {23, "DEV2"}, {24, "DEV3"}, {25, "DEV4"}, {26, "DEV5"}, {27, "DEV6"}, {28, "DEV7"}, { 29, "DEV8" }
#define MT_DEVS_9_12 {30, "DEV9"}, {31, "DEV10"}, {32, "DEV11"}, { 33, "DEV12" }
#if SW_ME_COUNT == 5
// With five M/E banks, P/P is the sixth key, so keys 0-4 are all M/E banks. Key position and field
// number differ, as ME4 is key 3 but field 39; code must go through the key's field.
#define MT_BANKS                                                                                            \
  {0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {39, "ME4"}, {41, "ME5"}, {3, "P/P"}, {20, "PBUS"}, { 21, "GPI" }
// Each Sub key stands in the same column as its bank in MT_BANKS, which lets AddBanksWithSubs pair
// them by position.
#define MT_SUBS {34, "ME1 Sub"}, {35, "ME2 Sub"}, {36, "ME3 Sub"}, {40, "ME4 Sub"}, {42, "ME5 Sub"}, {37, "P/P Sub"}, kNone, kNone
#else
// Here P/P is the fifth key, so keys 0-4 cover the four banks and P/P. The empty sixth key keeps
// PBUS and GPI in the last two columns.
#define MT_BANKS {0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {39, "ME4"}, {3, "P/P"}, kNone, {20, "PBUS"}, { 21, "GPI" }
#define MT_SUBS {34, "ME1 Sub"}, {35, "ME2 Sub"}, {36, "ME3 Sub"}, {40, "ME4 Sub"}, {37, "P/P Sub"}, kNone, kNone, kNone
#endif
}  // namespace

// Eight keys make a row, and AddRow relies on the row numbers: 1 user, 2 DME, 3 DEV1-8, 4 DEV9-12.
// The empty keys pad the rows, so removing one would shift everything after it.
const MasterTimelineKeyTable MasterTimelineKeysDefault = {{
    MT_BANKS, MT_USERS, MT_DMES, MT_DEVS, MT_DEVS_9_12, kNone, kNone, kNone, kNone,  //
    kNone, kNone, kNone, kNone, kNone, {38, "MCRO"}, kNone, kNone,
}};
// The Sub row comes second here, which moves the user, DME and DEV rows down by one compared with
// the table above. Row numbers are therefore not interchangeable between the two tables.
const MasterTimelineKeyTable MasterTimelineMp2KeysDefault = {{
    MT_BANKS, MT_SUBS, MT_USERS, MT_DMES, MT_DEVS,  //
    MT_DEVS_9_12, kNone, {38, "MCRO"}, kNone, kNone,
}};
#undef MT_USERS
#undef MT_DMES
#undef MT_DEVS
#undef MT_DEVS_9_12
#undef MT_BANKS
#undef MT_SUBS

// A working copy: MasterTimeline_EnterListKeys blanks keys in it, and the default table stays
// unchanged to restore it from.
MasterTimelineKeyTable MasterTimelineKeys = MasterTimelineKeysDefault;
MasterTimelineKeyTable MasterTimelineMp2Keys = MasterTimelineMp2KeysDefault;

// The key tables write field numbers as plain numbers up to 42 (ME5 Sub). This stops the build if
// the named fields no longer end there.
static_assert(MT_FIELD_ME5_SUB + 1 == 43, "the fields of swmenu5");

namespace {

// Room for 1023 characters and the terminator; a longer value is cut before it is split.
constexpr size_t kValueCut = 1024;

// The decimal register number of a field: empty reads 0; the last field is read to its first
// non-digit, so fields after it are ignored.
int32_t FieldNumber(const char* text) {
  // An empty field is settled before Num_Read sees it. A field that fails to read also gives 0,
  // which CellText shows as blank.
  if (!text || text[0] == '\0') return 0;
  int32_t n = 0;
  if (!Num_Read("Master timeline register field", text, 0, INT32_MAX, &n)) return 0;
  return n;
}

// The region cells and row look of one register's row in list 1.
void FillRow(int32_t index);

}  // namespace

// Expects number, name, two L/E fields and then the register of each field in field order. With
// too few fields or a number outside 1..MT_REGISTERS it returns -1 before touching the table.
// Otherwise it returns the table index, so register 5 gives 4.
int32_t MasterTimeline_ParseListValue(const char* value) {
  char copy[kValueCut];
  SafeStrCopy(copy, value ? value : "", sizeof copy);
  char* field[MT_VALUE_FIELDS];
  if (Split_Commas(copy, field, MT_VALUE_FIELDS) < MT_VALUE_FIELDS) return -1;
  int32_t number = 0;
  if (!Num_Read("Master timeline register", field[0], 1, MT_REGISTERS, &number)) return -1;
  const int32_t index = number - 1;
  MasterTimelineRegister& r = MasterTimelineTable[index];
  SafeStrCopy(r.name, field[1], sizeof r.name);
  SafeStrCopy(r.le, field[2], sizeof r.le);
  // The second L/E field, when not empty, replaces the first.
  if (field[3][0] != '\0') SafeStrCopy(r.le, field[3], sizeof r.le);
  for (int32_t i = 0; i < MT_FIELDS; ++i) r.reg[i] = FieldNumber(field[4 + i]);
  // The register has to be stored before this call, because FillRow takes its cells and row look
  // from the table.
  FillRow(index);
  List_Refresh(1);
  List_Refresh(2);
  return index;
}

// Only a first letter E gives look 1; L, an empty text or anything else gives 0. Lists 1 and 2
// both use the register index as the row.
void MasterTimeline_SetRowLook(int32_t index) {
  if (index < 0 || index >= MT_REGISTERS) return;
  const uint8_t look = MasterTimelineTable[index].le[0] == 'E' ? 1 : 0;
  List_SetRowAttr(1, index, look);
  List_SetRowAttr(2, index, look);
}

// ---- Column groups and tabs ---------------------------------------------------------------------------

namespace {

enum class Group { Banks, PP, BanksPP, User, Dme, Dev1To8, Dev9To12, Misc };
#if SW_ME_COUNT == 5
// A tab's index selects from kGroups and kTabLabels alike, so the two must keep the same order and
// length. Five banks with their Sub sides already fill all ten region columns, and P/P has its own
// tab in this build.
constexpr Group kGroups[] = {Group::Banks, Group::PP, Group::User, Group::Dme, Group::Dev1To8, Group::Dev9To12,
                             Group::Misc};
constexpr const char* kTabLabels[] = {"M/E", "P/P", "User", "DME", "DEV\n  1-8", "DEV\n  9-12", "Misc"};
#else
constexpr Group kGroups[] = {Group::BanksPP, Group::User, Group::Dme, Group::Dev1To8, Group::Dev9To12, Group::Misc};
constexpr const char* kTabLabels[] = {"M/E,\nP/P", "User", "DME", "DEV\n  1-8", "DEV\n  9-12", "Misc"};
#endif
constexpr int32_t kGroupCount = sizeof kGroups / sizeof kGroups[0];

constexpr int32_t kFirstRegionColumn = 3, kRegionColumns = 10;
// DME3 and DME4 are the third and fourth columns of the DME group, list columns 5 and 6. Other
// groups use the same two columns for their own keys.
constexpr int32_t kDme3Column = kFirstRegionColumn + 2, kDme4Column = kFirstRegionColumn + 3;
constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// The columns a group shows: their titles and the fields of their cells (-1 an empty cell).
struct Columns {
  // Entries from count on hold a null title and field 0, which is a real field and not the empty
  // -1. Readers must therefore check k < count first.
  int32_t count = 0;
  const char* title[kRegionColumns] = {};
  int32_t field[kRegionColumns] = {};
  // Has no bound check, so a group may add at most kRegionColumns entries. The largest groups,
  // five keys with their Sub sides, add exactly ten.
  void Add(const char* t, int32_t f) {
    title[count] = t;
    field[count] = f;
    ++count;
  }
};

// The banks with their Sub sides: keys 0-4 of rows 0 and 1 of the MP2 table.
void AddBanksWithSubs(Columns& c) {
  // Key k and the key one row further on are a bank and its Sub side, so columns alternate: ME1,
  // Sub, ME2, Sub. In a build without ME5 the last pair is P/P.
  for (int32_t k = 0; k < 5; ++k) {
    c.Add(MasterTimelineMp2Keys[k].label, MasterTimelineMp2Keys[k].field);
    c.Add("Sub", MasterTimelineMp2Keys[MT_KEY_COLUMNS + k].field);
  }
}

// Keys of a row of the working table without MP2, numbered from the first title digit.
void AddRow(Columns& c, int32_t row, int32_t keys, int32_t first_digit) {
  // For DEV9-12 the call is row 4, 4 keys, first digit index 8: the titles run from "9" to "12"
  // and the fields come from the first four keys of row 4.
  for (int32_t k = 0; k < keys; ++k)
    c.Add(kDigits[first_digit + k], MasterTimelineKeys[row * MT_KEY_COLUMNS + k].field);
}

// MP2 availability is read on each call, so the columns follow it at the next fill.
Columns ColumnsOf(Group g) {
  Columns c;
  const bool mp2 = IsMp2Available() != 0;
  switch (g) {
    case Group::Banks:
      if (mp2) AddBanksWithSubs(c);
      else
        for (int32_t k = 0; k < 5; ++k) c.Add(MasterTimelineKeys[k].label, MasterTimelineKeys[k].field);
      break;
    case Group::BanksPP:
      if (mp2) {
        AddBanksWithSubs(c);
      } else {
        // Without MP2 this group has three columns only, and their fields are named directly
        // instead of being taken from the key table.
        c.Add("ME1", MT_FIELD_ME1);
        c.Add("ME2", MT_FIELD_ME2);
        c.Add("P/P", MT_FIELD_PP);
      }
      break;
    case Group::PP:
      c.Add("P/P", MT_FIELD_PP);
      if (mp2) c.Add("Sub", MT_FIELD_PP_SUB);
      break;
    case Group::User: AddRow(c, 1, 8, 0); break;
    case Group::Dme: AddRow(c, 2, 8, 0); break;
    case Group::Dev1To8: AddRow(c, 3, 8, 0); break;
    case Group::Dev9To12: AddRow(c, 4, 4, 8); break;
    case Group::Misc:
      c.Add("PBUS", MT_FIELD_PBUS);
      c.Add("GPI", MT_FIELD_GPI);
      c.Add("MCRO", MT_FIELD_MCRO);
      break;
  }
  return c;
}

// A group number outside the tabs of this build falls back to the first group.
Group ShownGroup() {
  const int32_t g = MasterTimelineShared.group;
  return kGroups[g >= 0 && g < kGroupCount ? g : 0];
}

// Register numbers start at 1, so 0 means none and shows as blank, as does field -1. The index is
// not checked here; callers pass a valid one.
const char* CellText(int32_t index, int32_t field) {
  if (field < 0 || field >= MT_FIELDS) return "";
  const int32_t n = MasterTimelineTable[index].reg[field];
  return n > 0 ? NumString(n) : "";
}

// Writes all ten region cells, blank beyond the group's count, so a narrow group such as Misc
// leaves no numbers of the previous group behind.
void FillRow(int32_t index) {
  const Columns c = ColumnsOf(ShownGroup());
  for (int32_t k = 0; k < kRegionColumns; ++k)
    List_SetCell(1, kFirstRegionColumn + k, index, k < c.count ? CellText(index, c.field[k]) : "");
  MasterTimeline_SetRowLook(index);
}

}  // namespace

// Rebuilds titles and rows for the shown group from the register table, without asking the server.
// On a half model the flags of the DME3 and DME4 columns are cleared first and set again only for
// the DME group, because other groups share those columns.
int32_t MasterTimeline_FillList() {
  const bool half = EffectRegs_Dme1HalfModel();
  if (half) {
    List_SetColumnFlag(1, kDme3Column, 0);
    List_SetColumnFlag(1, kDme4Column, 0);
  }
  const Columns c = ColumnsOf(ShownGroup());
  for (int32_t k = 0; k < kRegionColumns; ++k)
    List_SetColumnTitle(1, kFirstRegionColumn + k, k < c.count ? c.title[k] : "");
  if (half && ShownGroup() == Group::Dme) {
    List_SetColumnFlag(1, kDme3Column, 1);
    List_SetColumnFlag(1, kDme4Column, 1);
  }
  for (int32_t index = 0; index < MT_REGISTERS; ++index) {
    const MasterTimelineRegister& r = MasterTimelineTable[index];
    List_SetCell(1, 0, index, NumString(index + 1));
    List_SetCell(1, 1, index, r.name);
    List_SetCell(1, 2, index, r.le);
    FillRow(index);
  }
  // The tabs and the caption are not drawn here; this asks the next tick to do it through
  // MasterTimeline_DrawGroupTabs.
  MasterTimelineShared.tabs_redraw = 1;
  return 0;
}

namespace {
constexpr int32_t kTabX = 110, kTabPitch = 70, kTabY = 370, kTabWidth = 60, kTabHeight = 46;
constexpr RgbColor kCaption = 0xB4FFC8, kBand = 0x100E18;
constexpr int32_t kTabFont = 4, kCaptionFont = 3;

// The caption over a group's number columns and its bracket.
void DrawCaption(Group g) {
  const char* caption = g == Group::User ? "USR" : g == Group::Dme ? "DME" : "DEV";
  if (g == Group::User || g == Group::Dme || g == Group::Dev1To8) {
    Draw_Text(410, 80, caption, kCaptionFont, kCaption);
    Draw_HLine(270, 83, 135, kCaption);
    Draw_VLine(270, 83, 11, kCaption);
    Draw_HLine(440, 84, 135, kCaption);
    Draw_VLine(575, 84, 11, kCaption);
  } else if (g == Group::Dev9To12) {
    Draw_Text(334, 80, caption, kCaptionFont, kCaption);
    Draw_HLine(270, 83, 59, kCaption);
    Draw_VLine(270, 83, 11, kCaption);
    Draw_HLine(364, 84, 59, kCaption);
    Draw_VLine(423, 84, 11, kCaption);
  }
}
}  // namespace

// Draws only when tabs_redraw is set, returning 1, and otherwise returns 0, so it can be called on
// every tick.
int32_t MasterTimeline_DrawGroupTabs() {
  if (!MasterTimelineShared.tabs_redraw) return 0;
  for (int32_t i = 0; i < kGroupCount; ++i) {
    const int32_t x = kTabX + kTabPitch * i;
    if (i == MasterTimelineShared.group) {
      Blit_SurfaceUpd(x, kTabY, Graphics_Image(IMG_PSELm_on));
      // The label of the selected tab sits one pixel further right and down than on the others.
      Draw_TextUpd(115 + kTabPitch * i, 381, kTabLabels[i], kTabFont, 0x000000);
    } else {
      Blit_SurfaceUpd(x, kTabY, Graphics_Image(IMG_PSELm_off));
      Draw_TextUpd(114 + kTabPitch * i, 380, kTabLabels[i], kTabFont, 0xFFFFFF);
    }
  }
  // Clears the strip above the list first, since a caption of the previous group would otherwise
  // remain when the new group has none. The strip is then put on the screen by the update after
  // DrawCaption.
  Fill_Rect(100, 76, 650, 98, kBand);
  DrawCaption(ShownGroup());
  Screen_UpdateRect(100, 76, 650, 98);
  MasterTimelineShared.tabs_redraw = 0;
  return 1;
}

// Returns 1 when a tab was hit. Tabs are 60 wide at a pitch of 70, so the gaps count as misses: x
// = 175 lies between tab 0 (110..169) and tab 1 (180..239) and returns 0.
int32_t MasterTimeline_PressGroupTab(int32_t x, int32_t y) {
  if (y < kTabY || y >= kTabY + kTabHeight) return 0;
  for (int32_t i = 0; i < kGroupCount; ++i) {
    const int32_t x0 = kTabX + kTabPitch * i;
    if (x < x0 || x >= x0 + kTabWidth) continue;
    MasterTimelineShared.group = i;
    MasterTimeline_FillList();
    return 1;
  }
  return 0;
}

// On a half model, gives DME3 and DME4 field -1 so their cells stay blank. Starting from the
// default table makes repeated calls harmless. It has to run before MasterTimeline_FillList, which
// reads the working table through ColumnsOf.
void MasterTimeline_EnterListKeys() {
  if (!EffectRegs_Dme1HalfModel()) return;
  MasterTimelineKeys = MasterTimelineKeysDefault;
  for (MasterTimelineKey& k : MasterTimelineKeys)
    if (k.field == MT_FIELD_DME1 + 2 || k.field == MT_FIELD_DME1 + 3) k.field = -1;
}

void MasterTimeline_LeaveListKeys() {
  if (EffectRegs_Dme1HalfModel()) MasterTimelineKeys = MasterTimelineKeysDefault;
}

// ---- Store page ------------------------------------------------------------------------------------------

namespace {

constexpr char kListItem[] = "Effect@Master Timeline@Store/Recall@List";
constexpr char kCurrentItem[] = "Effect@Master Timeline@Store/Recall@Current Register";
constexpr int32_t kEditButton = 49;

// The current register as list 1's current row, on knob 1 and as the Edit key's inhibit.
void ShowCurrent(bool knob) {
  // The value -1 means no current register: the knob is cleared and Edit is inhibited. Knob values
  // are one higher than the index.
  const int32_t current = MasterTimelineShared.current;
  List_SetCurrentRow(1, current);
  if (knob) {
    if (current >= 0) NB_SetVar(1, current + 1);
    else NB_ClearVar(1);
  }
  BT_SetInhibit(kEditButton, current < 0 ? 1 : 0);
}

// The server counts registers from 1 and sends 0 for none, so 0 becomes -1 and 5 becomes 4. A
// value that cannot be read leaves the current register as it was.
void OnCurrentRegister(const char* value) {
  int32_t v = 0;
  if (!Num_Read("Master timeline current register", value, 0, MT_REGISTERS, &v)) return;
  MasterTimelineShared.current = v - 1;
  ShowCurrent(true);
}

}  // namespace

int32_t MasterTimelineStorePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: MasterTimeline_DrawGroupTabs(); break;
    case MSG_PRESS: MasterTimeline_PressGroupTab(static_cast<int32_t>(a), value); break;
    case MSG_ITEM:
      // Each list value updates one register's row, so the list fills in as the answers to the
      // read in Init arrive.
      if (EffectRegs_IsPath(a, kListItem)) MasterTimeline_ParseListValue(listener::ItemValue(b));
      else if (EffectRegs_IsPath(a, kCurrentItem)) OnCurrentRegister(listener::ItemValue(b));
      break;
    case LMSG_LISTSEL:
      // Rows are register indices. A valid row is a current register by definition, so Edit can be
      // enabled without a further check.
      if (a != 1 || value < 0 || value >= MT_REGISTERS) break;
      MasterTimelineShared.current = value;
      NB_SetVar(1, value + 1);
      BT_SetInhibit(kEditButton, 0);
      break;
    case LMSG_KNOBVAR:
      if (a != 1 || value < 1 || value > MT_REGISTERS) break;
      MasterTimelineShared.current = value - 1;
      // The knob already holds this value, so only the list row and the Edit key are updated.
      ShowCurrent(false);
      break;
    case LMSG_BTNSEL:
      // Without a current register nothing is sent; otherwise the command would carry the number
      // 0.
      if (EffectRegs_IsPath(a, "LOCAL@Effect@Master Timeline@Store@Recall") && MasterTimelineShared.current >= 0) {
        Net_SendCommandF("put Master@Effect@Recall@Recall#%d", MasterTimelineShared.current + 1);
        MasterTimelineShared.tabs_redraw = 1;
      }
      break;
    default: break;
  }
  return 0;
}

// Leaving removes the current-register item and restores the key table. On entry the keys are
// prepared before the fill, and the list first shows what the table already holds until the
// server's values arrive. The current register kept in the shared state is shown in the same way.
int32_t MasterTimelineStorePage_Init(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s", kCurrentItem);
    MasterTimeline_LeaveListKeys();
    return 1;
  }
  MasterTimeline_EnterListKeys();
  MasterTimeline_FillList();
  Net_SendCommandF("read %s", kListItem);
  Net_SendCommandF("add %s", kCurrentItem);
  ShowCurrent(true);
  return 0;
}
