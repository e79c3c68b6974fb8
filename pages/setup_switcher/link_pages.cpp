// The Link pages of Engineering Setup > Switcher: their buttons, lists and knobs, the bus link and
// GPI link models, and the page code of the Internal Bus Link, Link Bus Select, Link Table Select,
// GPI Link, GPI Link Adjust, M/E Link and Key Transition Link pages.
#include "pages/setup_switcher/link_pages.h"

#include <cstdio>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// The paths are string literals, so the compiler joins them to the words around them: "put "
// SW_BUS_ASSIGN "#%d,%d,%d,%d" is one format string, and a percent sign in such a path would be
// read as a conversion. Paths without LOCAL@ go out with add, remove or put. Those with LOCAL@
// belong to page buttons and come back through LMSG_BTNSEL, where the page turns them into a
// command or a change of its own state.
#define SW_INT_BUS "Engineering Setup@Switcher@Link@Internal Bus Link"
#define SW_BUS_ASSIGN SW_INT_BUS "@Link Bus Assign"
#define SW_TABLE_ASSIGN SW_INT_BUS "@Link Table Assign"
#define SW_BUS_SELECT "LOCAL@" SW_INT_BUS "@Link Bus Select"
#define SW_TABLE_SELECT "LOCAL@" SW_INT_BUS "@Link Table Select"
#define SW_GPI "Engineering Setup@Switcher@Link@GPI Link"
#define SW_GPI_ADJUST "LOCAL@" SW_GPI "@GPI Link Adjust"
#define SW_RE_ENTRY SW_GPI "@Re-Entry Enable"

// ---- Link menu --------------------------------------------------------------------------------------

const ButtonRecord SwitcherLinkMenuButtons[] = {
    SwButton(49, BT_JUMP, "Internal\nBus Link", nullptr, "#73360001"),
    SwButton(50, BT_JUMP, "GPI Link", nullptr, "#73360004"),
    SwButton(51, BT_JUMP, "M/E Link", nullptr, "#73360006"),
    SwButton(52, BT_JUMP, "Key Trans\nLink", nullptr, "#73360007"),
    SW_BUTTONS_END,
};

// ---- Internal Bus Link, Link Bus Select, Link Table Select --------------------------------------------

#define SW_LINK_ROW_LIST(WIDTH, CELL_MODE, MARKS)                                                              \
  {1, 4, 1, 100, 76, {"Link No", "Master Bus", "Linked Bus", "Link Table"}, {80, 190, 190, WIDTH}, {1, 1, 1, 999}, \
   CELL_MODE, 1, MARKS, 76, 120, 0}
// The rows of zeros that close a list table and a knob table; the two differ because the record
// layouts differ.
#define SW_LISTS_END {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
#define SW_KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}

// The button numbers matter beyond this table: the page's Init inhibits 52 by number when the page
// is locked, so moving Clear to another number means changing Init too.
const ButtonRecord SwitcherIntBusLinkButtons[] = {
    SwButton(49, BT_JUMP, "Link Bus\nSelect", nullptr, "#73360002"),
    SwButton(50, BT_JUMP, "Link Table\nSelect", nullptr, "#73360003"),
    SwButton(52, BT_MOMENTARY, "Clear", nullptr, "LOCAL@" SW_INT_BUS "@Clear#*"),
    SW_BUTTONS_END,
};
// List 1 has a row for each link and is filled with row = link, so a selected row is directly a
// value for InternalBusLinkCurrent. The first figure of a list row is the number the List_ calls
// take, the second the count of columns in use.
const ListRecord SwitcherIntBusLinkLists[] = {
    {1, 4, 15, 100, 76, {"Link No", "Master Bus", "Linked Bus", "Link Table"}, {80, 190, 190, 90}, {1, 1, 1, 999}, 0,
     1, 0, 76, 429, 0},
    SW_LISTS_END,
};
const KnobRecord SwitcherIntBusLinkKnobs[] = {
    {1, "Link No", 16, 1, INT_BUS_LINKS, "Panel@Common@Knob0", 7},
    SW_KNOBS_END,
};
const PageProcPair SwitcherIntBusLinkPair = {SwitcherIntBusLinkPage_Proc, SwitcherIntBusLinkPage_Init};

// Buttons 49 and 50 share the path "@Bus Select" and differ in the value after the #.
// ShowBusSelectLink posts the same two words to light one of them, so the texts must stay equal in
// both places. Button 51 is the one BusSetRule inhibits.
const ButtonRecord SwitcherLinkBusSelectButtons[] = {
    SwButton(49, BT_SELECT, "Master\nBus", "Bus Select", SW_BUS_SELECT "@Bus Select#Master Bus"),
    SwButton(50, BT_SELECT, "Linked\nBus", "Bus Select", SW_BUS_SELECT "@Bus Select#Linked Bus"),
    SwButton(51, BT_MOMENTARY, "Bus Set", nullptr, SW_BUS_SELECT "@Bus Set#*"),
    SwButton(53, BT_MOMENTARY, "Link Table\nSet", nullptr, SW_BUS_SELECT "@Link Table Set#*"),
    SW_BUTTONS_END,
};
// List 1 is a single row that shows the current link, whatever its number. List 2 offers the
// buses, row r standing for bus r + 1. There is no knob table here, because the page picks one of
// two at entry.
const ListRecord SwitcherLinkBusSelectLists[] = {
    SW_LINK_ROW_LIST(138, 1, 1),
    {2, 2, 12, 380, 130, {"No", "Internal Bus"}, {50, 190}, {1, 999}, 0, 1, 0, 130, 418, 0},
    SW_LISTS_END,
};
const PageProcPair SwitcherLinkBusSelectPair = {SwitcherLinkBusSelectPage_Proc, SwitcherLinkBusSelectPage_Init};

const ButtonRecord SwitcherLinkTableSelectButtons[] = {
    SwButton(49, BT_MOMENTARY, "Link Table\nSet", nullptr, SW_TABLE_SELECT "@Link Table Set#*"),
    SwButton(51, BT_MOMENTARY, "Link Src\nSet", nullptr, SW_TABLE_SELECT "@Link Source Set#*"),
    SwButton(54, BT_MOMENTARY, "Init\nLink Table", nullptr, SW_TABLE_SELECT "@Init Link Table#*"),
    SW_BUTTONS_END,
};
// List 2 shows the chosen table: main pair number and name, then the number and name of the pair
// linked to it. List 3 offers the pairs that can be put in as the linked one.
const ListRecord SwitcherLinkTableSelectLists[] = {
    SW_LINK_ROW_LIST(138, 0, 1),
    {2, 4, 5, 120, 130, {"Main", "Video", "No", "Video"}, {60, 190, 60, 190}, {2, 999, 0, 0}, 0, 1, 0, 130, 264, 0},
    {3, 2, 5, 370, 274, {"No", "Video"}, {60, 190}, {999, 0}, 0, 1, 0, 274, 408, 0},
    SW_LISTS_END,
};
const PageProcPair SwitcherLinkTableSelectPair = {SwitcherLinkTableSelectPage_Proc,
                                                  SwitcherLinkTableSelectPage_Init};
#undef SW_LINK_ROW_LIST

// Row link - 1 holds the link's master bus, linked bus and link table as last reported. Bus
// numbers count from 1; 0 means none and is shown as "--", and table 0 is shown as "-". The put
// commands do not write here: a row changes when IntBusLink_ParseAssign accepts a value.
IntBusLinkRow InternalBusLinkTable[INT_BUS_LINKS];
// The current link, counted from 0 while knob 1 shows it from 1. Internal Bus Link, Link Bus
// Select and Link Table Select share it, so a link chosen on one page is the one the next page
// opens on.
int32_t InternalBusLinkCurrent = 0;
// Indexed by table - 1 and main pair - 1; an entry is the linked pair, also less 1. Entries start
// as 0, which is pair 1.
uint32_t LinkTables[LINK_TABLES][LINK_TABLE_PAIRS];

// The highest bus number accepted in a reported link. It is not the row count of the bus list on
// every build; SelectBusCount gives that.
int32_t IntBusLink_BusCount() {
  if (build::FourMe) return IsMp2Available() ? 113 : 252;
  return IsMp2Available() ? 300 : 282;
}

// Reads "link,master,linked,table" and returns the link's row, -1 when there are not exactly four
// fields, or -2 when a number is refused. For example "3,12,40,5" stores {12, 40, 5} in row 2 and
// returns 2. The pages compare the result with InternalBusLinkCurrent, which a negative result
// cannot match.
int32_t IntBusLink_ParseAssign(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* field[4];
  if (!listener::SplitExactly(value, buffer, field, 4)) return -1;
  const int32_t buses = IntBusLink_BusCount();
  int32_t link = 0, master = 0, linked = 0, table = 0;
  if (!Num_Read("Link Bus Assign link", field[0], 1, INT_BUS_LINKS, &link) ||
      !Num_Read("Link Bus Assign master bus", field[1], 0, buses, &master) ||
      !Num_Read("Link Bus Assign linked bus", field[2], 0, buses, &linked) ||
      !Num_Read("Link Bus Assign table", field[3], 0, LINK_TABLES, &table))
    return -2;
  // Written after the four fields have passed, so a refused value leaves the old row whole.
  InternalBusLinkTable[link - 1] = {master, linked, table};
  return link - 1;
}

namespace {

using sw::Equals;
using sw::Text;

constexpr size_t kNameSize = 48;
using NameText = char[kNameSize];

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// The digits that end an item path and nothing else, read within 1..last.
bool ReadIndex(const char* what, const char* text, int32_t first, int32_t last, int32_t* n) {
  // The empty text needs its own test: strspn stops at once on it and finds the terminator, which
  // the second test would let through.
  if (text[0] == '\0' || text[std::strspn(text, "0123456789")] != '\0') {
    Log(5, NUM_LOG_CATEGORY, "%s: [%s] refused, not a number", what, text);
    return false;
  }
  return Num_Read(what, text, first, last, n);
}

// Gives an empty text for a number outside the pool or an entry not filled yet, so callers can
// hand the result to strstr or a copy without testing it.
const char* PoolName(char* const* pool, int32_t size, int32_t n) {
  return n >= 0 && n < size && pool[n] ? pool[n] : "";
}
const char* InternalBusName(int32_t bus) { return PoolName(InternalBusNames, INTERNAL_BUS_NAMES, bus); }

// Called on entry, before the current link is used as an index into InternalBusLinkTable.
void KeepCurrentLinkInRange() {
  if (InternalBusLinkCurrent < 0 || InternalBusLinkCurrent >= INT_BUS_LINKS) InternalBusLinkCurrent = 0;
}

// The texts of one link row as the lists show it: the names are copies, so a bus name that the
// server replaces later never leaves a list pointing at freed text.
struct LinkRowText {
  NameText master;
  NameText linked;
};

// Bus 0 is turned into "--" here instead of being looked up, since it stands for no bus. A bus
// whose name has not been reported gives an empty text, so the two cases look different on the
// page.
void BuildLinkRowText(int32_t link, LinkRowText& text) {
  const IntBusLinkRow& row = InternalBusLinkTable[link];
  SafeStrCopy(text.master, row.master ? InternalBusName(row.master) : "--", kNameSize);
  SafeStrCopy(text.linked, row.linked ? InternalBusName(row.linked) : "--", kNameSize);
}

// Shows link (0..63) in a row of list 1: number, master, linked and table.
void SetLinkRow(int32_t list_row, int32_t link, LinkRowText& text) {
  // The copies are made first because the cells are given the buffers of text itself. These must
  // therefore outlive the call, and the callers pass page state with static storage, a separate
  // buffer for each row shown.
  BuildLinkRowText(link, text);
  const int32_t table = InternalBusLinkTable[link].table;
  List_SetCell(1, 0, list_row, NumString(link + 1));
  List_SetCell(1, 1, list_row, text.master);
  List_SetCell(1, 2, list_row, text.linked);
  List_SetCell(1, 3, list_row, table ? NumString(table) : "-");
}

// The word is "add" on entry and "remove" on leaving. The three bus link pages use the same item,
// and each has to take back its own add.
void BusAssignItem(const char* word) { Net_SendCommandF("%s " SW_BUS_ASSIGN, word); }

// The value carries the whole row, so a caller changing one part passes the other parts unchanged
// from InternalBusLinkTable. The link goes out counted from 1. Nothing is shown yet: the row
// changes when the new value is reported.
void PutBusAssign(int32_t link, int32_t master, int32_t linked, int32_t table) {
  Net_SendCommandF("put " SW_BUS_ASSIGN "#%d,%d,%d,%d", link + 1, master, linked, table);
}

// ---- Internal Bus Link ----

LinkRowText g_link_rows[INT_BUS_LINKS];

// Sets both the list and the knob, for page entry. Later a move of one sets just the other.
void ShowCurrentLink() {
  List_SetCurrentRow(1, InternalBusLinkCurrent);
  NB_SetVar(1, InternalBusLinkCurrent + 1);
}

// ---- The split rule of the compact switcher --------------------------------------------------------

// The Utility buses that an M/E split of 3 or 4 takes out of use on the compact switcher (model
// type 1024, swmenu4's 2048). The shown name must equal a rule name: a name not yet reported is
// no bus of the rule.
bool SplitGreyed(const char* name) {
  // The rule holds for one model type per build; on any other model no bus is greyed here,
  // whatever the split mode.
  if (SetupTargetModelType != (build::FourMe ? 2048 : 1024)) return false;
  static const char* const kRuleNames[] = {"M/E-1 Utility 2", "M/E-2 Utility 1", "M/E-2 Utility 2",
                                           "P/P Utility 2",   "M/E-3 Utility 1", "M/E-3 Utility 2"};
  // The order of kRuleNames matters: split mode 3 uses the first three names, mode 4 all six, and
  // any other mode none.
  const int32_t names = MeSplitMode == 3 ? 3 : MeSplitMode == 4 ? 6 : 0;
  for (int32_t i = 0; i < names; ++i)
    if (Equals(name, kRuleNames[i])) return true;
  return false;
}

// ---- Link Bus Select ----

constexpr int32_t kSelectBusRows = build::FourMe ? 113 : 300;
// Stays within kSelectBusRows, which sizes the arrays of BusSelectState: 113 on the FourMe build,
// otherwise 282 or 300 of 300 rows. IntBusLink_BusCount can give 252 on the FourMe build, which
// would run past the arrays there.
int32_t SelectBusCount() { return build::FourMe ? 113 : IntBusLink_BusCount(); }

// Kept between visits, so the page reopens on the last row, table and master or linked choice. The
// row counts from 0, bus number less 1, while the table is the number as it is sent. The names and
// link texts live here because the lists refer to them.
struct BusSelectState {
  int32_t linked = 0;  // 0 the master bus is chosen, 1 the linked bus
  int32_t row = 0;
  int32_t table = 1;
  int32_t unusable[kSelectBusRows];
  NameText names[kSelectBusRows];
  LinkRowText link;
};
BusSelectState g_bus;

#define SW_BUS_KNOBS(BUSES)                                                                          \
  {1, "Link No", 16, 1, INT_BUS_LINKS, "Panel@Common@Knob0", 7}, {2, "No", 16, 1, BUSES, "Panel@Common@Knob1", 7}, \
      {3, "Link Table\nNo", 16, 1, LINK_TABLES, "Panel@Common@Knob2", 15}, SW_KNOBS_END
// The bus ranges 190 and 202 are starting values; Init sets the real one from SelectBusCount right
// after it creates the knobs.
const KnobRecord kBusKnobs[] = {SW_BUS_KNOBS(190)};
const KnobRecord kBusKnobsMp2[] = {SW_BUS_KNOBS(202)};
#undef SW_BUS_KNOBS

// The banks of the Sub-bus rule: a Sub bus of a bank not in Multi Program 2, or its Utility 2 bus
// while it is, cannot be linked.
struct RuleBank {
  const char* name;
  int32_t bank;
};
constexpr RuleBank kRuleBanks[] = {{"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"M/E-4", 4},
#if SW_ME_COUNT != 4
                                   {"M/E-5", 5},
#endif
                                   {"P/P", 0}};

// Compares whole names against the rules built for each bank. With M/E-2 in Multi Program 2,
// "M/E-2 Utility 2" is unusable and "M/E-2 Sub Preset" is usable; with M/E-2 out of it, the
// reverse holds. Names that match no bank rule are left to SplitGreyed.
bool SubBusUnusable(const char* name) {
  char rule[kNameSize];
  for (const RuleBank& b : kRuleBanks) {
    const bool mp2 = IsMp2OnMe(b.bank) == 1;
    for (const char* sub : {"Sub Program", "Sub Preset", "Sub Trans PGM"}) {
      std::snprintf(rule, sizeof rule, "%s %s", b.name, sub);
      if (Equals(name, rule) && !mp2) return true;
    }
    std::snprintf(rule, sizeof rule, "%s Utility 2", b.name);
    if (Equals(name, rule) && mp2) return true;
  }
  return SplitGreyed(name);
}

// Fills row r for bus r + 1. Without Multi Program 2 a Sub bus keeps its row and number but shows
// an empty name, so the rows after it still match their bus numbers.
void SetBusRow(int32_t r) {
  const char* name = InternalBusName(r + 1);
  const bool mp2 = IsMp2Available() != 0;
  bool hidden = false;
  if (!mp2)
    for (const char* sub : {"Sub Program", "Sub Preset", "Sub Trans PGM", "Sub PGM", "Sub PST"})
      hidden = hidden || Contains(name, sub);
  SafeStrCopy(g_bus.names[r], hidden ? "" : name, kNameSize);
  List_SetCell(2, 0, r, NumString(r + 1));
  List_SetCell(2, 1, r, g_bus.names[r]);
  // Without Multi Program 2 nothing is greyed; a flag of an earlier visit is not kept.
  g_bus.unusable[r] = mp2 && SubBusUnusable(name) ? 1 : 0;
  // Without Multi Program 2 the row attribute is not touched, as there is nothing to grey.
  if (!mp2) return;
  List_SetRowAttr(2, r, static_cast<uint8_t>(g_bus.unusable[r]));
}

// Decides whether Bus Set may be pressed for the bus under the cursor. As linked bus, a "Trans
// PGM" name is barred; as master, an "as Key" name without "Source" is. The unusable flag from
// SetBusRow bars a bus in both roles. It depends on the row and on the role, so it has to run
// again after either changes.
void BusSetRule() {
  // On a locked page Init has inhibited button 51, and the call at the end of this function would
  // release it again.
  if (EngSetup_PageLocked()) return;
  const char* name = InternalBusName(g_bus.row + 1);
  bool grey = false;
  if (g_bus.linked) grey = Contains(name, "Trans PGM");
  else grey = Contains(name, "as Key") && !Contains(name, "Source");
  if (!grey) grey = g_bus.unusable[g_bus.row] != 0;
  BT_SetInhibit(51, grey ? 1 : 0);
}

// Redraws what depends on the link, the role and the bus row together: the link's row, the
// highlighted column (1 master, 2 linked), the lamp of the pair 49 and 50, and the Bus Set rule.
// The handlers change the state first and then call this.
void ShowBusSelectLink() {
  SetLinkRow(0, InternalBusLinkCurrent, g_bus.link);
  List_SetCurrentColumn(1, g_bus.linked ? 2 : 1);
  List_Refresh(1);
  Local_PostF(SW_BUS_SELECT "@Bus Select#%s", g_bus.linked ? "Linked Bus" : "Master Bus");
  BusSetRule();
}

// Bus Set replaces one of the two buses and sends the rest of the link as it stands; Link Table
// Set does the same with the table. With link 3 at {12, 40, 5}, the linked role and row 49, Bus
// Set sends "3,12,50,5".
void OnBusSelectButton(const char* path, const char* value) {
  const IntBusLinkRow& link = InternalBusLinkTable[InternalBusLinkCurrent];
  const int32_t bus = g_bus.row + 1;
  if (Equals(path, SW_BUS_SELECT "@Bus Set")) {
    if (g_bus.linked) PutBusAssign(InternalBusLinkCurrent, link.master, bus, link.table);
    else PutBusAssign(InternalBusLinkCurrent, bus, link.linked, link.table);
  } else if (Equals(path, SW_BUS_SELECT "@Link Table Set")) {
    PutBusAssign(InternalBusLinkCurrent, link.master, link.linked, g_bus.table);
  } else if (Equals(path, SW_BUS_SELECT "@Bus Select")) {
    // The two button values are "Master Bus" and "Linked Bus", so the first letter is enough to
    // tell them apart.
    g_bus.linked = value[0] == 'M' ? 0 : 1;
    ShowBusSelectLink();
  }
}

// Knob values count from 1 and the kept rows from 0. Values out of range are dropped, which keeps
// the current link and the bus row valid as indexes. Knob 3 just remembers the table; Link Table
// Set sends it.
void OnBusSelectKnob(intptr_t knob, intptr_t v) {
  if (knob == 1 && v >= 1 && v <= INT_BUS_LINKS) {
    InternalBusLinkCurrent = static_cast<int32_t>(v) - 1;
    ShowBusSelectLink();
  } else if (knob == 2 && v >= 1 && v <= SelectBusCount()) {
    g_bus.row = static_cast<int32_t>(v) - 1;
    List_SetCurrentRow(2, g_bus.row);
    ShowBusSelectLink();
  } else if (knob == 3 && v >= 1 && v <= LINK_TABLES) {
    g_bus.table = static_cast<int32_t>(v);
  }
}

// ---- Link Table Select ----

constexpr size_t kPairNameSize = 24;
// Kept between visits except for table, which Init takes from the current link. The two rows count
// from 0; table is the number from 1. The name arrays hold copies that the cells of lists 2 and 3
// refer to.
struct TableSelectState {
  int32_t table = 1;
  int32_t main_row = 0;
  int32_t linked_row = 0;
  LinkRowText link;
  char main_names[LINK_TABLE_PAIRS][kPairNameSize];
  char linked_names[LINK_TABLE_PAIRS][kPairNameSize];
  char init_text[BOX_TITLE_SIZE];
};
TableSelectState g_table;

// The upper limit 128 of knobs 4 and 5 is a starting value; Init widens it to LINK_TABLE_PAIRS.
const KnobRecord kTableKnobs[] = {
    {1, "Link No", 16, 1, INT_BUS_LINKS, "Panel@Common@Knob0", 7},
    {3, "Link Table\nNo", 16, 1, LINK_TABLES, "Panel@Common@Knob2", 15},
    {4, "Main No", 16, 1, 128, "Panel@Common@Knob3", 7},
    {5, "No", 16, 1, 128, "Panel@Common@Knob4", 7},
    SW_KNOBS_END,
};
// For a locked page: there is no Link Table knob, so the table stays the one Init took from the
// current link, while the link and the rows can still be looked through.
const KnobRecord kTableKnobsLocked[] = {
    {1, "Link No", 16, 1, INT_BUS_LINKS, "Panel@Common@Knob0", 7},
    {4, "Main No", 16, 1, 128, "Panel@Common@Knob3", 7},
    {5, "No", 16, 1, 128, "Panel@Common@Knob4", 7},
    SW_KNOBS_END,
};

// Pair p (1..300) by its video or its key source.
const char* PairName(int32_t p, bool key) {
  // The pair number is not checked here, so callers must keep it within 1..LINK_TABLE_PAIRS. The
  // source number read from the assignment is checked, by PoolName.
  const int32_t source = key ? XptAssignB[p - 1] : XptAssignA[p - 1];
  return PoolName(XptSourceNames, XPT_SOURCE_NAMES, source);
}

// True for a bus name that holds both words, in any order and place. FillPairLists uses it to
// choose between the key and video names of the pairs.
bool KeySource(const char* bus) { return Contains(bus, "Key") && Contains(bus, "Source"); }

void FillLinkList() {
  SetLinkRow(0, InternalBusLinkCurrent, g_table.link);
  List_Refresh(1);
}

// Shows the chosen table for the current link. The table holds pair numbers alone; whether a pair
// is named by its video or its key source follows from the link's bus names, separately for the
// main and the linked side. It must run again when the link, the table or an entry of the table
// changes.
void FillPairLists() {
  const IntBusLinkRow& link = InternalBusLinkTable[InternalBusLinkCurrent];
  const char* master = InternalBusName(link.master);
  const char* linked = InternalBusName(link.linked);
  const bool master_key = KeySource(master);
  const bool linked_key = KeySource(linked) || Contains(linked, "as Key");
  List_SetColumnTitle(2, 1, master_key ? "Key" : "Video");
  List_SetColumnTitle(2, 3, linked_key ? "Key" : "Video");
  List_SetColumnTitle(3, 1, linked_key ? "Key" : "Video");
  const uint32_t* table = LinkTables[g_table.table - 1];
  // The names are completed before the cells are set, because a row may show the name of a linked
  // pair further down. If entry 0 is 9, row 1 needs linked_names[9].
  for (int32_t i = 0; i < LINK_TABLE_PAIRS; ++i) {
    SafeStrCopy(g_table.main_names[i], PairName(i + 1, master_key), kPairNameSize);
    SafeStrCopy(g_table.linked_names[i], PairName(i + 1, linked_key), kPairNameSize);
  }
  for (int32_t i = 0; i < LINK_TABLE_PAIRS; ++i) {
    // An entry outside the pairs is shown as pair 1 instead of indexing past the names.
    const uint32_t entry = table[i] < LINK_TABLE_PAIRS ? table[i] : 0;
    List_SetCell(2, 1, i, g_table.main_names[i]);
    List_SetCell(2, 2, i, NumString(static_cast<int32_t>(entry) + 1));
    List_SetCell(2, 3, i, g_table.linked_names[entry]);
    List_SetCell(3, 1, i, g_table.linked_names[i]);
  }
  List_Refresh(2);
  List_Refresh(3);
}

// "table,main,linked": the table's number, or 0 when the value was refused.
int32_t ParseTableAssign(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* field[3];
  if (!listener::SplitExactly(value, buffer, field, 3)) return 0;
  int32_t table = 0, main = 0, linked = 0;
  if (!Num_Read("Link Table Assign table", field[0], 1, LINK_TABLES, &table) ||
      !Num_Read("Link Table Assign main pair", field[1], 1, LINK_TABLE_PAIRS, &main) ||
      !Num_Read("Link Table Assign linked pair", field[2], 1, LINK_TABLE_PAIRS, &linked))
    return 0;
  // The value counts from 1 and the table from 0: "2,5,10" stores 9 in LinkTables[1][4]. Row 5 of
  // list 2 then shows 10 as its linked number.
  LinkTables[table - 1][main - 1] = static_cast<uint32_t>(linked - 1);
  return table;
}

// Link Table Set gives the chosen table to the current link and keeps its buses. Link Source Set
// changes one entry of the table: main row 4 and linked row 9 in table 2 send "2,5,10". Init Link
// Table sends nothing itself but opens a question box.
void OnTableSelectButton(const char* path) {
  const IntBusLinkRow& link = InternalBusLinkTable[InternalBusLinkCurrent];
  if (Equals(path, SW_TABLE_SELECT "@Link Table Set")) {
    PutBusAssign(InternalBusLinkCurrent, link.master, link.linked, g_table.table);
  } else if (Equals(path, SW_TABLE_SELECT "@Link Source Set")) {
    Net_SendCommandF("put " SW_TABLE_ASSIGN "#%d,%d,%d", g_table.table, g_table.main_row + 1, g_table.linked_row + 1);
  } else if (Equals(path, SW_TABLE_SELECT "@Init Link Table")) {
    // The text is kept in the page state because the box is handed its address, and a local buffer
    // would be gone once this function returns.
    std::snprintf(g_table.init_text, sizeof g_table.init_text,
                  "This operation will cause Link Table %d to be\ninitialized.\n\nContinue?", g_table.table);
    Box_Open(BOX_QUESTION, "Init Link Table", 1, BoxArg(g_table.init_text), BoxArg(LinkTable_Init), 0);
  }
}

// Knob 2 is not used on this page. A new link refreshes both the link row and the pair lists,
// since the bus names decide between key and video names; a new table refreshes the pair lists
// alone. Knobs 4 and 5 just move a row.
void OnTableSelectKnob(intptr_t knob, intptr_t v) {
  if (knob == 1 && v >= 1 && v <= INT_BUS_LINKS) {
    InternalBusLinkCurrent = static_cast<int32_t>(v) - 1;
    FillLinkList();
    FillPairLists();
  } else if (knob == 3 && v >= 1 && v <= LINK_TABLES) {
    g_table.table = static_cast<int32_t>(v);
    FillPairLists();
  } else if (knob == 4 && v >= 1 && v <= LINK_TABLE_PAIRS) {
    g_table.main_row = static_cast<int32_t>(v) - 1;
    List_SetCurrentRow(2, g_table.main_row);
  } else if (knob == 5 && v >= 1 && v <= LINK_TABLE_PAIRS) {
    g_table.linked_row = static_cast<int32_t>(v) - 1;
    List_SetCurrentRow(3, g_table.linked_row);
  }
}

}  // namespace

// Sets the table chosen on the page so that each main pair is linked to the pair of the same
// number: "1,1", "2,2" and so on after the table number. It is handed to the question box as an
// argument. LinkTables is not touched here; it follows from the values reported back.
int32_t LinkTable_Init(intptr_t) {
  for (int32_t v = 1; v <= LINK_TABLE_PAIRS; ++v)
    Net_SendCommandF("put " SW_TABLE_ASSIGN "#%d,%d,%d", g_table.table, v, v);
  return 0;
}

// Leaving takes back the item and returns 1; entry returns 0. The rows are drawn at once from the
// table kept from earlier reports, and values arriving later replace them one by one.
int32_t SwitcherIntBusLinkPage_Init(int32_t on) {
  if (!on) {
    BusAssignItem("remove");
    return 1;
  }
  BusAssignItem("add");
  for (int32_t i = 0; i < INT_BUS_LINKS; ++i) SetLinkRow(i, i, g_link_rows[i]);
  KeepCurrentLinkInRange();
  ShowCurrentLink();
  if (EngSetup_PageLocked()) BT_SetInhibit(52, 1);
  return 0;
}

// Reports go through IntBusLink_ParseAssign, and just the row it names is redrawn. For the list
// and the knob, the control that moved is not set again; the other one follows it.
int32_t SwitcherIntBusLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (Equals(Text(a), SW_BUS_ASSIGN)) {
        const int32_t row = IntBusLink_ParseAssign(Text(b));
        if (row >= 0) {
          SetLinkRow(row, row, g_link_rows[row]);
          List_Refresh(1);
        }
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < INT_BUS_LINKS) {
        InternalBusLinkCurrent = static_cast<int32_t>(b);
        NB_SetVar(1, InternalBusLinkCurrent + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= INT_BUS_LINKS) {
        InternalBusLinkCurrent = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, InternalBusLinkCurrent);
      }
      break;
    case LMSG_BTNSEL:
      // Clear names the link by its number from 1 and sends no new row contents. The shown row
      // stays until its new value is reported.
      if (Equals(Text(a), "LOCAL@" SW_INT_BUS "@Clear"))
        Net_SendCommandF("put " SW_INT_BUS "@Clear#%d", InternalBusLinkCurrent + 1);
      break;
    default: break;
  }
  return 0;
}

// The order matters in places: the bus rows are filled first because ShowBusSelectLink ends in
// BusSetRule, which reads their unusable flags, and the kept link and row are bounded before they
// are used as indexes.
int32_t SwitcherLinkBusSelectPage_Init(int32_t on) {
  if (!on) {
    BusAssignItem("remove");
    return 1;
  }
  BusAssignItem("add");
  const int32_t buses = SelectBusCount();
  for (int32_t r = 0; r < buses; ++r) SetBusRow(r);
  // The knobs are created before any NB_SetRange or NB_SetVar, as those calls address knobs of
  // this table by number.
  NB_Create(IsMp2Available() ? kBusKnobsMp2 : kBusKnobs, nullptr);
  NB_SetRange(2, 1, buses);
  KeepCurrentLinkInRange();
  NB_SetVar(1, InternalBusLinkCurrent + 1);
  // The kept row can be too large on a later visit, because the bus count falls from 300 to 282
  // when Multi Program 2 is no longer available.
  if (g_bus.row < 0 || g_bus.row >= buses) g_bus.row = 0;
  NB_SetVar(2, g_bus.row + 1);
  List_SetCurrentRow(2, g_bus.row);
  if (g_bus.table < 1 || g_bus.table > LINK_TABLES) g_bus.table = 1;
  NB_SetVar(3, g_bus.table);
  ShowBusSelectLink();
  // Comes last: the calls above set the knobs and may release button 51, which the lock has to
  // override. BusSetRule leaves the button alone on a locked page from then on.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({49, 50, 51, 53});
    NB_PopTable();
  }
  return 0;
}

int32_t SwitcherLinkBusSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // A report for another link is stored by the parse but redraws nothing, because this page
      // shows the current link alone. A refused value gives a negative result and is dropped the
      // same way.
      if (Equals(Text(a), SW_BUS_ASSIGN) && IntBusLink_ParseAssign(Text(b)) == InternalBusLinkCurrent)
        ShowBusSelectLink();
      break;
    case LMSG_LISTSEL:
      // The list row and the knob are kept in step, and ShowBusSelectLink runs because another bus
      // may change whether Bus Set is allowed.
      if (a == 2 && b >= 0 && b < SelectBusCount()) {
        g_bus.row = static_cast<int32_t>(b);
        NB_SetVar(2, g_bus.row + 1);
        ShowBusSelectLink();
      }
      break;
    case LMSG_KNOBVAR: OnBusSelectKnob(a, b); break;
    case LMSG_BTNSEL: OnBusSelectButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

// Uses two items, the link assignments and the link table entries, and takes both back on leaving.
// The kept rows are bounded before the lists and knobs are set, and the lists are filled last,
// when the link and the table are settled.
int32_t SwitcherLinkTableSelectPage_Init(int32_t on) {
  if (!on) {
    BusAssignItem("remove");
    Net_SendCommand("remove " SW_TABLE_ASSIGN);
    return 1;
  }
  BusAssignItem("add");
  Net_SendCommand("add " SW_TABLE_ASSIGN);
  // The pair numbers are the same for every link and table, so they are written once here and
  // FillPairLists leaves these columns alone.
  for (int32_t i = 0; i < LINK_TABLE_PAIRS; ++i) {
    List_SetCell(2, 0, i, NumString(i + 1));
    List_SetCell(3, 0, i, NumString(i + 1));
  }
  const bool locked = EngSetup_PageLocked() != 0;
  NB_Create(locked ? kTableKnobsLocked : kTableKnobs, nullptr);
  if (locked) SwButtons_Inhibit({49, 51, 54});
  NB_SetRange(4, 1, LINK_TABLE_PAIRS);
  NB_SetRange(5, 1, LINK_TABLE_PAIRS);
  KeepCurrentLinkInRange();
  NB_SetVar(1, InternalBusLinkCurrent + 1);
  // The page opens on the table the current link uses. A link without one has table 0, and table 1
  // is shown then, so that g_table.table stays a valid number.
  const int32_t table = InternalBusLinkTable[InternalBusLinkCurrent].table;
  g_table.table = table >= 1 && table <= LINK_TABLES ? table : 1;
  NB_SetVar(3, g_table.table);
  if (g_table.main_row < 0 || g_table.main_row >= LINK_TABLE_PAIRS) g_table.main_row = 0;
  List_SetCurrentRow(2, g_table.main_row);
  NB_SetVar(4, g_table.main_row + 1);
  if (g_table.linked_row < 0 || g_table.linked_row >= LINK_TABLE_PAIRS) g_table.linked_row = 0;
  List_SetCurrentRow(3, g_table.linked_row);
  NB_SetVar(5, g_table.linked_row + 1);
  FillLinkList();
  FillPairLists();
  return 0;
}

// The item values are filtered by what is on view: an assignment matters for the current link, a
// table entry for the chosen table. Other accepted values are stored without a redraw.
int32_t SwitcherLinkTableSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Text(a);
      if (Equals(path, SW_BUS_ASSIGN)) {
        if (IntBusLink_ParseAssign(Text(b)) == InternalBusLinkCurrent) FillLinkList();
      } else if (Equals(path, SW_TABLE_ASSIGN)) {
        // A refused value gives 0, which matches no table, since g_table.table is at least 1.
        if (ParseTableAssign(Text(b)) == g_table.table) FillPairLists();
      }
      break;
    }
    case LMSG_XPTSRCNAME:
    // Source names and pair assignments feed many cells, so the page asks for itself again, and
    // its Init builds the names anew.
    case LMSG_XPTASSIGN: RequestedPageId = CurrentPageId; break;
    case LMSG_LISTSEL:
      if (a == 2 && b >= 0 && b < LINK_TABLE_PAIRS) {
        g_table.main_row = static_cast<int32_t>(b);
        NB_SetVar(4, g_table.main_row + 1);
      } else if (a == 3 && b >= 0 && b < LINK_TABLE_PAIRS) {
        g_table.linked_row = static_cast<int32_t>(b);
        NB_SetVar(5, g_table.linked_row + 1);
      }
      break;
    case LMSG_KNOBVAR: OnTableSelectKnob(a, b); break;
    case LMSG_BTNSEL: OnTableSelectButton(Text(a)); break;
    default: break;
  }
  return 0;
}

// ---- GPI Link, GPI Link Adjust ------------------------------------------------------------------------

const ButtonRecord SwitcherGpiLinkButtons[] = {
    SwButton(49, BT_JUMP, "GPI Link\nAdjust", nullptr, "#73360005"),
    SwButton(50, BT_TOGGLE, "Re-Entry\nEnabl", nullptr, "LOCAL@" SW_RE_ENTRY "#*"),
    SW_BUTTONS_END,
};
const ListRecord SwitcherGpiLinkLists[] = {
    {1, 3, 8, 100, 76, {"Port", "Delay", "Video / Button"}, {40, 50, 460}, {1, 1, 999}, 0, 1, 0, 76, 276, 0},
    SW_LISTS_END,
};
const KnobRecord SwitcherGpiLinkKnobs[] = {
    {1, "GPI Port", 16, 1, GPI_LINK_PORTS, "Panel@Common@Knob0", 15},
    SW_KNOBS_END,
};
const PageProcPair SwitcherGpiLinkPair = {SwitcherGpiLinkPage_Proc, SwitcherGpiLinkPage_Init};

// Buttons 51 and 52 share a path, and PostBusEnable posts one of their values to light the one
// that fits the current bus. Their value words "Enable" and "Disable" are also what is sent on in
// the put command.
const ButtonRecord SwitcherGpiLinkAdjustButtons[] = {
    SwButton(49, BT_MOMENTARY, "Select", "@Video / Button", SW_GPI_ADJUST "@Set#*"),
    SwButton(50, BT_MOMENTARY, "Clear", "@Video / Button", SW_GPI_ADJUST "@Clear#*"),
    SwButton(51, BT_SELECT, "Enable", "@Bus", SW_GPI_ADJUST "@Bus Enable#Enable"),
    SwButton(52, BT_SELECT, "Disable", "@Bus", SW_GPI_ADJUST "@Bus Enable#Disable"),
    SwButton(53, BT_MOMENTARY, "All Enable", "@Bus", SW_GPI_ADJUST "@All Enable#*"),
    SwButton(54, BT_MOMENTARY, "Delay Set", nullptr, SW_GPI_ADJUST "@Delay Set#*"),
    SW_BUTTONS_END,
};
// List 1 holds the slots of the current port, list 2 the items that can go into a slot, and list 3
// the buses with their state for that port.
const ListRecord SwitcherGpiLinkAdjustLists[] = {
    {1, 2, 6, 100, 115, {"No", "Video / Button"}, {40, 190}, {1, 999}, 0, 1, 0, 115, 271, 0},
    {2, 2, 6, 420, 115, {"No", "Video / Button"}, {40, 190}, {1, 999}, 0, 1, 0, 115, 271, 0},
    {3, 3, 5, 100, 290, {"No", "Bus", "GPI Link"}, {80, 200, 270}, {1, 1, 999}, 0, 1, 0, 290, 424, 0},
    SW_LISTS_END,
};
const PageProcPair SwitcherGpiLinkAdjustPair = {SwitcherGpiLinkAdjustPage_Proc, SwitcherGpiLinkAdjustPage_Init};

// Indexed by port - 1. A record keeps the item index of each slot, the joined names for the GPI
// Link page, and the delay. Both GPI pages fill it from reports and read it.
GpiLinkPortRecord GpiLinkPort[GPI_LINK_PORTS];
// Entry 0 is the "-" of an empty slot, entries 1 to 300 are the pairs, and the bank items follow.
// GpiLink_BuildNames must have run before names are shown or joined.
char GpiLinkItemNames[GPI_LINK_ITEMS + 1][GPI_LINK_NAME];
// Counted from 0 and shared by both GPI pages, so GPI Link Adjust opens on the port selected on
// GPI Link.
int32_t GpiLinkCurrentPort = 0;

namespace {

// The bank items after the 300 pairs, from item 301 on, with their codes on the wire. swmenu4 has
// the six of its three banks, then (with Multi Program 2) the Sub items of its 16-name table in
// that table's order: P/P Sub and M/E-1 .. M/E-4 Sub Auto Trans from 311, their Cuts from 316.
struct GpiBankItem {
  int32_t index;
  const char* name;
  int32_t code;
  int32_t sub;  // named only while Multi Program 2 is available
};
#if SW_ME_COUNT == 4
// The first six entries are ordered by bank, not by code, so no single offset turns their codes
// into indexes; the conversions search this table for them. The Sub entries do run in code order
// and are converted by an offset.
constexpr GpiBankItem kGpiBankItems[] = {
    {301, "M/E-1 Auto Trans", 8193, 0},     {302, "M/E-1 Cut", 12289, 0},
    {303, "M/E-2 Auto Trans", 8194, 0},     {304, "M/E-2 Cut", 12290, 0},
    {305, "P/P Auto Trans", 8192, 0},       {306, "P/P Cut", 12288, 0},
    {311, "P/P Sub Auto Trans", 8448, 1},   {312, "M/E-1 Sub Auto Trans", 8449, 1},
    {313, "M/E-2 Sub Auto Trans", 8450, 1}, {314, "M/E-3 Sub Auto Trans", 8451, 1},
    {315, "M/E-4 Sub Auto Trans", 8452, 1}, {316, "P/P Sub Cut", 12544, 1},
    {317, "M/E-1 Sub Cut", 12545, 1},       {318, "M/E-2 Sub Cut", 12546, 1},
    {319, "M/E-3 Sub Cut", 12547, 1},       {320, "M/E-4 Sub Cut", 12548, 1},
};
#else
// The table forms four runs of six consecutive codes, in the order the conversion functions
// expect. Each run has one fixed offset between code and index, so an entry moved here would no
// longer agree with those functions.
constexpr GpiBankItem kGpiBankItems[] = {
    {301, "P/P Auto Trans", 8192, 0},       {302, "M/E-1 Auto Trans", 8193, 0},
    {303, "M/E-2 Auto Trans", 8194, 0},     {304, "M/E-3 Auto Trans", 8195, 0},
    {305, "M/E-4 Auto Trans", 8196, 0},     {306, "M/E-5 Auto Trans", 8197, 0},
    {307, "P/P Cut", 12288, 0},             {308, "M/E-1 Cut", 12289, 0},
    {309, "M/E-2 Cut", 12290, 0},           {310, "M/E-3 Cut", 12291, 0},
    {311, "M/E-4 Cut", 12292, 0},           {312, "M/E-5 Cut", 12293, 0},
    {313, "P/P Sub Auto Trans", 8448, 1},   {314, "M/E-1 Sub Auto Trans", 8449, 1},
    {315, "M/E-2 Sub Auto Trans", 8450, 1}, {316, "M/E-3 Sub Auto Trans", 8451, 1},
    {317, "M/E-4 Sub Auto Trans", 8452, 1}, {318, "M/E-5 Sub Auto Trans", 8453, 1},
    {319, "P/P Sub Cut", 12544, 1},         {320, "M/E-1 Sub Cut", 12545, 1},
    {321, "M/E-2 Sub Cut", 12546, 1},       {322, "M/E-3 Sub Cut", 12547, 1},
    {323, "M/E-4 Sub Cut", 12548, 1},       {324, "M/E-5 Sub Cut", 12549, 1},
};
#endif

// The Sub items lie in two code ranges, 8448 to 12287 for Auto Trans and from 12544 up for Cut.
// The normal Cut codes, 12288 to 12543, lie between them.
bool SubCode(int32_t code) { return (code >= 8448 && code <= 12287) || code >= 12544; }

}  // namespace

// The number of items offered for selection. On the FourMe build the Sub items are not offered,
// though a reported Sub code can still be named while Multi Program 2 is available.
int32_t GpiLink_ItemCount() {
  if (build::FourMe) return 306;
  return IsMp2Available() ? 324 : 312;
}

// Rebuilds the whole name table from the present source names, naming a pair by its video source.
// The pages call it on entry, and a change of names or assignments makes them enter again.
void GpiLink_BuildNames() {
  SafeStrCopy(GpiLinkItemNames[0], "-", GPI_LINK_NAME);
  for (int32_t i = 1; i <= LINK_TABLE_PAIRS; ++i) SafeStrCopy(GpiLinkItemNames[i], PairName(i, false), GPI_LINK_NAME);
  // The bank part is emptied first, so that Sub names from a time with Multi Program 2 do not
  // remain, and indexes without an item have an empty name.
  for (int32_t i = LINK_TABLE_PAIRS + 1; i <= GPI_LINK_ITEMS; ++i) GpiLinkItemNames[i][0] = '\0';
  const bool mp2 = IsMp2Available() != 0;
  for (const GpiBankItem& item : kGpiBankItems)
    if (!item.sub || mp2) SafeStrCopy(GpiLinkItemNames[item.index], item.name, GPI_LINK_NAME);
}

// Turns a code from the wire into an index for GpiLinkItemNames, with 0 for an empty slot, a
// negative code, or a Sub code without Multi Program 2. Pair codes 1 to 300 are their own index.
// On the larger build 8194 gives 303, M/E-2 Auto Trans, and 12546 gives 321, M/E-2 Sub Cut.
int32_t GpiLink_CodeToIndex(int32_t code) {
  if (code < 0) return 0;
  if (SubCode(code) && !IsMp2Available()) return 0;
  int32_t index = code;
  if (build::FourMe) {
    // The normal Auto Trans and Cut codes start as 0, and the search below gives an index to those
    // this switcher has. The Sub ranges use offsets: 8449 gives 312 and 12545 gives 317.
    if (code >= 8192 && code <= 8447) index = 0;
    else if (code >= 8448 && code <= 12287) index = code - 8137;
    else if (code >= 12288 && code <= 12543) index = 0;
    else if (code >= 12544) index = code - 12228;
    // Sub entries are skipped because their index has already been computed above.
    for (const GpiBankItem& item : kGpiBankItems)
      if (!item.sub && item.code == code) index = item.index;
  } else if (code >= 8192 && code <= 8447) {
    index = code - 7891;
  } else if (code >= 8448 && code <= 12287) {
    index = code - 8135;
  } else if (code >= 12288 && code <= 12543) {
    index = code - 11981;
  } else if (code >= 12544) {
    index = code - 12225;
  }
  // The result is used as an index into the name table, so one past its end counts as an empty
  // slot.
  return index > GPI_LINK_ITEMS ? 0 : index;
}

// The reverse of GpiLink_CodeToIndex, used when slots are sent. Index 0, the empty slot, and the
// pairs go out unchanged. On the larger build 303 becomes 8194, 310 becomes 12291, 315 becomes
// 8450 and 321 becomes 12546. The limits 306, 312 and 318 are the ends of the runs in
// kGpiBankItems.
int32_t GpiLink_IndexToCode(int32_t index) {
  if (index <= LINK_TABLE_PAIRS) return index;
  if (build::FourMe) {
    for (const GpiBankItem& item : kGpiBankItems)
      if (!item.sub && item.index == index) return item.code;
    return index <= 315 ? index + 8137 : index + 12228;
  }
  if (index <= 306) return index + 7891;
  if (index <= 312) return index + 11981;
  if (index <= 318) return index + 8135;
  return index + 12225;
}

// Takes the codes of one port's slots. It returns -1 for a port out of range, -2 for a wrong
// number of fields or an unreadable number, and 0 when stored. The codes are all read before the
// record is touched, so a refused value leaves the port as it was.
int32_t GpiLink_ParseList(int32_t port, const char* value) {
  if (port < 1 || port > GPI_LINK_PORTS) return -1;
  char buffer[NET_LINE_SIZE];
  char* field[GPI_LINK_SLOTS];
  if (!listener::SplitExactly(value, buffer, field, GPI_LINK_SLOTS)) return -2;
  int32_t codes[GPI_LINK_SLOTS];
  for (int32_t k = 0; k < GPI_LINK_SLOTS; ++k)
    if (!Num_Read("GPI Link List code", field[k], INT32_MIN, INT32_MAX, &codes[k])) return -2;
  GpiLinkPortRecord& p = GpiLinkPort[port - 1];
  p.text[0] = '\0';
  for (int32_t k = 0; k < GPI_LINK_SLOTS; ++k) {
    // Empty slots keep their place in slots but are left out of the text. Codes 5, 0 and 8192
    // followed by zeros give the name of pair 5, a comma and "P/P Auto Trans".
    const int32_t index = GpiLink_CodeToIndex(codes[k]);
    p.slots[k] = index;
    if (index <= 0) continue;
    if (p.text[0]) SafeStrCat(p.text, ", ", sizeof p.text);
    SafeStrCat(p.text, GpiLinkItemNames[index], sizeof p.text);
  }
  return 0;
}

namespace {

// The literals are joined before sizeof is applied, so this is the length of the whole prefix,
// less its terminator. What follows the prefix in a path is then the port number.
constexpr size_t kLinkListPrefix = sizeof SW_GPI "@Link List@" - 1;
constexpr size_t kDelayPrefix = sizeof SW_GPI "@Delay@" - 1;
constexpr size_t kBusSelectPrefix = sizeof SW_GPI "@Link Bus Select@" - 1;
constexpr int32_t kMaxDelay = 300;

void KeepCurrentPortInRange() {
  if (GpiLinkCurrentPort < 0 || GpiLinkCurrentPort >= GPI_LINK_PORTS) GpiLinkCurrentPort = 0;
}

// The port a per-port item names (1..8), or 0.
int32_t PortOf(const char* number) {
  // Ports count from 1, so 0 is free to mean a refused number. Callers can compare the result with
  // CurrentPort directly, which is never 0.
  int32_t port = 0;
  return ReadIndex("GPI Link port", number, 1, GPI_LINK_PORTS, &port) ? port : 0;
}

bool ReadDelay(const char* value, int32_t* delay) { return Num_Read("GPI Link delay", value, 0, kMaxDelay, delay); }

// ---- GPI Link ----

int32_t g_re_entry = 0;

void SetPortRow(int32_t p) {
  const GpiLinkPortRecord& port = GpiLinkPort[p];
  List_SetCell(1, 0, p, NumString(p + 1));
  List_SetCell(1, 1, p, NumString(port.delay));
  List_SetCell(1, 2, p, port.text);
}

// Link List and Delay are items per port, Re-Entry Enable is one for the page. The same function
// adds and removes them, so both lists of items stay equal.
void GpiLinkItems(const char* word) {
  for (int32_t n = 1; n <= GPI_LINK_PORTS; ++n) {
    Net_SendCommandF("%s " SW_GPI "@Link List@%d", word, n);
    Net_SendCommandF("%s " SW_GPI "@Delay@%d", word, n);
  }
  Net_SendCommandF("%s %s", word, SW_RE_ENTRY);
}

// The path decides how the value is read: the two per-port items by prefix, with the port taken
// from the rest, and Re-Entry Enable by the whole path. A row is redrawn when its value was
// accepted.
void OnGpiLinkValue(const char* path, const char* value) {
  if (std::strncmp(path, SW_GPI "@Link List@", kLinkListPrefix) == 0) {
    const int32_t port = PortOf(path + kLinkListPrefix);
    if (port && GpiLink_ParseList(port, value) == 0) {
      SetPortRow(port - 1);
      List_Refresh(1);
    }
  } else if (std::strncmp(path, SW_GPI "@Delay@", kDelayPrefix) == 0) {
    const int32_t port = PortOf(path + kDelayPrefix);
    // ReadDelay writes straight into the port's record, so it is called after the port number has
    // been accepted.
    if (port && ReadDelay(value, &GpiLinkPort[port - 1].delay)) {
      SetPortRow(port - 1);
      List_Refresh(1);
    }
  } else if (Equals(path, SW_RE_ENTRY)) {
    // The button's lamp follows this reported state, not the press itself, and the state decides
    // what the next press sends.
    g_re_entry = Equals(value, "Enable") ? 1 : 0;
    Local_PostF("LOCAL@" SW_RE_ENTRY "#%s", BoolString(g_re_entry));
  }
}

// ---- GPI Link Adjust ----

constexpr int32_t kGpiBusRows = build::FourMe ? 70 : 186;
constexpr int32_t kExternalBusRows = 180;  // rows from here on are the Utility 3 buses
constexpr int32_t kBoxY0 = 76, kBoxY1 = 97;
constexpr RgbColor kBoxFill = 0x003241;

// The rows in use, never more than kGpiBusRows, which sizes the arrays. Without Multi Program 2
// the Utility 3 rows at the end are left out.
int32_t GpiBusCount() {
  if (build::FourMe) return kGpiBusRows;
  return IsMp2Available() ? 186 : kExternalBusRows;
}

// The three rows count from 0 and are kept between visits. The bus states belong to the current
// port alone and go back to -1 when the port changes or the page is entered. The two box flags ask
// for a drawing at the next tick.
struct GpiAdjustState {
  int32_t slot = 0;
  int32_t item_row = 0;
  int32_t bus_row = 0;
  int32_t delay = 0;  // Delay Set sends it
  int32_t bus_state[kGpiBusRows];  // -1 unknown, 0 disabled, 1 enabled
  uint8_t split_greyed[kGpiBusRows];
  NameText bus_names[kGpiBusRows];
  bool port_box = false;
  bool delay_box = false;
};
GpiAdjustState g_gpi;

#define SW_GPI_KNOBS(ITEMS, BUSES)                                                           \
  {1, "GPI Port", 16, 1, GPI_LINK_PORTS, "Panel@Common@Knob0", 15},                          \
      {2, "Link No", 16, 1, GPI_LINK_SLOTS, "Panel@Common@Knob1", 15},                       \
      {3, "Video/Button\nNo", 16, 1, ITEMS, "Panel@Common@Knob2", 7},                        \
      {4, "Bus", 16, 1, BUSES, "Panel@Common@Knob3", 7}, {5, "Delay", 16, 0, kMaxDelay, "Panel@Common@Knob4", 7}, \
      SW_KNOBS_END
// The item and bus ranges given here are starting values. Init replaces them with the counts from
// GpiLink_ItemCount and GpiBusCount.
const KnobRecord kGpiKnobs[] = {SW_GPI_KNOBS(136, 114)};
const KnobRecord kGpiKnobsMp2[] = {SW_GPI_KNOBS(144, 118)};
#undef SW_GPI_KNOBS

const char* const kUtility3Names[] = {"M/E-1 Utility 3", "M/E-2 Utility 3", "M/E-3 Utility 3",
                                      "M/E-4 Utility 3", "M/E-5 Utility 3", "P/P Utility 3"};

int32_t CurrentPort() { return GpiLinkCurrentPort + 1; }

// The three items are named with the current port, so the port must not change between an add and
// its remove; ChangePort keeps to this.
void PortItems(const char* word) {
  const int32_t p = CurrentPort();
  Net_SendCommandF("%s " SW_GPI "@Link List@%d", word, p);
  Net_SendCommandF("%s " SW_GPI "@Delay@%d", word, p);
  Net_SendCommandF("%s " SW_GPI "@Link Bus Select@%d", word, p);
}

// Shows the slots from the kept record. An index outside the name table is shown as the empty
// slot, "-".
void SetSlotNames() {
  const GpiLinkPortRecord& port = GpiLinkPort[GpiLinkCurrentPort];
  for (int32_t k = 0; k < GPI_LINK_SLOTS; ++k) {
    const int32_t index = port.slots[k] >= 0 && port.slots[k] <= GPI_LINK_ITEMS ? port.slots[k] : 0;
    List_SetCell(1, 0, k, NumString(k + 1));
    List_SetCell(1, 1, k, GpiLinkItemNames[index]);
  }
  List_Refresh(1);
}

// Lights Enable or Disable for the bus under the cursor. While its state is not known, the posted
// "null" is the value of neither button. It has to run when the cursor moves and when a state
// changes.
void PostBusEnable() {
  const int32_t state = g_gpi.bus_state[g_gpi.bus_row];
  Local_PostF(SW_GPI_ADJUST "@Bus Enable#%s", state == 1 ? "Enable" : state == 0 ? "Disable" : "null");
}

void ClearBusState(int32_t r) {
  g_gpi.bus_state[r] = -1;
  List_SetCell(3, 2, r, "");
}

// Used when the port changes: the states on view were those of the old port, so they are emptied
// until the new port's values arrive.
void ClearBusStates() {
  for (int32_t r = 0; r < GpiBusCount(); ++r) {
    ClearBusState(r);
    List_SetCellAttr(3, 2, r, 0);
  }
  List_Refresh(3);
}

// On the compact switcher a split-greyed row is greyed whole, its GPI Link cell with it.
void SetBusRows() {
  // On the model with the split rule the whole row gets its attribute; on others just the state
  // cell is reset, which clears the grey of an earlier disabled state.
  const bool split_rule = SetupTargetModelType == (build::FourMe ? 2048 : 1024);
  for (int32_t r = 0; r < GpiBusCount(); ++r) {
    // Master bus names count from 1, hence r + 1. Row 180 takes the first Utility 3 name and row
    // 185 the last; the FourMe build has 70 rows and does not reach them.
    const char* name = r < kExternalBusRows ? PoolName(MasterBusNames, MASTER_BUS_NAMES, r + 1)
                                            : kUtility3Names[r - kExternalBusRows];
    SafeStrCopy(g_gpi.bus_names[r], name, kNameSize);
    g_gpi.split_greyed[r] = SplitGreyed(g_gpi.bus_names[r]) ? 1 : 0;
    ClearBusState(r);
    List_SetCell(3, 0, r, NumString(r + 1));
    List_SetCell(3, 1, r, g_gpi.bus_names[r]);
    if (split_rule) List_SetRowAttr(3, r, g_gpi.split_greyed[r]);
    else List_SetCellAttr(3, 2, r, 0);
  }
  List_Refresh(3);
}

// Asks for both boxes; a new delay for the current port sets its own flag alone.
void FlagBoxes() { g_gpi.port_box = g_gpi.delay_box = true; }

struct GpiBox {
  int32_t x0, x1;
  const char* label;
  int32_t value_x;
  RgbColor colour;
};
constexpr GpiBox kPortBox = {100, 330, "GPI Output Port:", 220, 0x00ffff};
constexpr GpiBox kDelayBox = {420, 650, "Delay:", 480, 0xffffff};

// The fill comes first, so a shorter number leaves no digits of the old one behind. The screen
// update covers the same rectangle.
void DrawBox(const GpiBox& box, int32_t value) {
  Fill_Rect(box.x0, kBoxY0, box.x1, kBoxY1, kBoxFill);
  Draw_Text(box.x0 + 5, kBoxY0 + 6, box.label, 3, box.colour);
  Draw_Text(box.value_x, kBoxY0 + 4, NumString(value), 7, box.colour);
  Screen_UpdateRect(box.x0, kBoxY0, box.x1, kBoxY1);
}

// Runs at each tick but draws just the boxes whose flag is set, then clears the flags. The values
// are read here, so several changes between two ticks lead to one drawing of the latest state.
void DrawBoxes() {
  if (g_gpi.port_box) DrawBox(kPortBox, CurrentPort());
  if (g_gpi.delay_box) DrawBox(kDelayBox, GpiLinkPort[GpiLinkCurrentPort].delay);
  g_gpi.port_box = g_gpi.delay_box = false;
}

// Non-zero items ascending, the empty slots last.
void SortSlots(int32_t (&slots)[GPI_LINK_SLOTS]) {
  // An exchange sort in place. {0, 9, 5} becomes {9, 0, 5}, then {5, 0, 9}, then {5, 9, 0}: a 0 on
  // the left gives way to any item, and a 0 on the right never moves forward. The order is that of
  // the item indexes, not of the codes.
  for (int32_t i = 0; i < GPI_LINK_SLOTS - 1; ++i)
    for (int32_t j = i + 1; j < GPI_LINK_SLOTS; ++j)
      if (slots[j] != 0 && (slots[i] == 0 || slots[i] > slots[j])) {
        const int32_t t = slots[i];
        slots[i] = slots[j];
        slots[j] = t;
      }
}

// Sorts the caller's copy, converts it to codes and sends the full list of the current port. The
// kept record is not changed; it follows when the list is reported back.
void PutSlots(int32_t (&slots)[GPI_LINK_SLOTS]) {
  SortSlots(slots);
  int32_t c[GPI_LINK_SLOTS];
  for (int32_t k = 0; k < GPI_LINK_SLOTS; ++k) c[k] = GpiLink_IndexToCode(slots[k]);
  Net_SendCommandF("put " SW_GPI "@Link List@%d#%d,%d,%d,%d,%d,%d,%d,%d", CurrentPort(), c[0], c[1], c[2], c[3], c[4],
                   c[5], c[6], c[7]);
}

// Puts the item under the cursor of list 2 into the port. It works on a copy of the slots. Item 7
// with slots 5, 9 and the rest empty goes into the third slot, and after sorting the list sent
// begins 5, 7, 9.
void SelectItem() {
  int32_t slots[GPI_LINK_SLOTS];
  std::memcpy(slots, GpiLinkPort[GpiLinkCurrentPort].slots, sizeof slots);
  const int32_t item = g_gpi.item_row + 1;
  int32_t empty = -1;
  // Runs from the last slot down, so that empty ends as the lowest free slot. An item the port
  // already has ends the function without a command, so no duplicate is made.
  for (int32_t k = GPI_LINK_SLOTS - 1; k >= 0; --k) {
    if (slots[k] == item) return;
    if (slots[k] == 0) empty = k;
  }
  // With no free slot the item replaces the one in the selected slot.
  slots[empty >= 0 ? empty : g_gpi.slot] = item;
  PutSlots(slots);
}

// Sorting closes the gap: clearing the first of 5, 7, 9 sends 7, 9, 0. Clearing an empty slot
// sends the list with the same items.
void ClearSlot() {
  int32_t slots[GPI_LINK_SLOTS];
  std::memcpy(slots, GpiLinkPort[GpiLinkCurrentPort].slots, sizeof slots);
  slots[g_gpi.slot] = 0;
  PutSlots(slots);
}

// Set and Clear send a whole slot list, the others one item of the current port. Bus Enable passes
// on the button's own value, "Enable" or "Disable", after the bus number counted from 1.
void OnGpiAdjustButton(const char* path, const char* value) {
  const int32_t p = CurrentPort();
  if (Equals(path, SW_GPI_ADJUST "@Set")) SelectItem();
  else if (Equals(path, SW_GPI_ADJUST "@Clear")) ClearSlot();
  else if (Equals(path, SW_GPI_ADJUST "@Bus Enable"))
    Net_SendCommandF("put " SW_GPI "@Link Bus Select@%d#%d,%s", p, g_gpi.bus_row + 1, value);
  else if (Equals(path, SW_GPI_ADJUST "@All Enable"))
    Net_SendCommandF("put " SW_GPI "@Link Bus Select@All Enable@%d#true", p);
  else if (Equals(path, SW_GPI_ADJUST "@Delay Set"))
    Net_SendCommandF("put " SW_GPI "@Delay@%d#%d", p, g_gpi.delay);
}

// Takes "bus,state" for the current port, the caller having checked the port. The bus is bounded
// by GpiBusCount before it is used as a row, and the state is told by its first letter.
void OnBusSelectValue(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* field[2];
  if (!listener::SplitExactly(value, buffer, field, 2)) return;
  int32_t bus = 0;
  if (!Num_Read("GPI Link Bus Select bus", field[0], 1, GpiBusCount(), &bus)) return;
  const int32_t r = bus - 1;
  const bool enabled = field[1][0] == 'E';
  g_gpi.bus_state[r] = enabled ? 1 : 0;
  List_SetCell(3, 2, r, enabled ? "Enable" : "Disable");
  // A disabled bus has a grey cell. An enabled one is normal unless the split rule greys its row.
  List_SetCellAttr(3, 2, r, enabled ? g_gpi.split_greyed[r] : 1);
  List_Refresh(3);
  // The bus reported may be the one under the cursor, whose lamp then has to change; for another
  // bus the same state is posted again.
  PostBusEnable();
}

// A link list is stored for whichever port it names but redrawn for the current port alone. Delays
// and bus states of other ports are dropped. A refused port number is 0 and so never equals the
// current port.
void OnGpiAdjustValue(const char* path, const char* value) {
  if (std::strncmp(path, SW_GPI "@Link List@", kLinkListPrefix) == 0) {
    const int32_t port = PortOf(path + kLinkListPrefix);
    if (port && GpiLink_ParseList(port, value) == 0 && port == CurrentPort()) SetSlotNames();
  } else if (std::strncmp(path, SW_GPI "@Delay@", kDelayPrefix) == 0) {
    if (PortOf(path + kDelayPrefix) == CurrentPort() && ReadDelay(value, &GpiLinkPort[GpiLinkCurrentPort].delay))
      g_gpi.delay_box = true;
  } else if (std::strncmp(path, SW_GPI "@Link Bus Select@", kBusSelectPrefix) == 0) {
    const char* number = path + kBusSelectPrefix;
    // The All Enable item shares the prefix and reports nothing a row shows.
    if (std::strchr(number, '@') == nullptr && PortOf(number) == CurrentPort()) OnBusSelectValue(value);
  }
}

// The items of the old port are removed before the port changes and those of the new port added
// after it, because PortItems names them by the current port. The slots show the kept record
// meanwhile, and the bus states stay empty until they are reported.
void ChangePort(int32_t port) {
  PortItems("remove");
  GpiLinkCurrentPort = port - 1;
  PortItems("add");
  SetSlotNames();
  ClearBusStates();
  PostBusEnable();
  FlagBoxes();
}

// The lists move the knobs here and the knobs move the lists in OnGpiAdjustKnob. A new bus row
// also posts its lamp, since Enable and Disable show the state of the bus under the cursor.
void OnGpiAdjustSelection(intptr_t list, intptr_t row) {
  if (list == 1 && row >= 0 && row < GPI_LINK_SLOTS) {
    g_gpi.slot = static_cast<int32_t>(row);
    NB_SetVar(2, g_gpi.slot + 1);
  } else if (list == 2 && row >= 0 && row < GpiLink_ItemCount()) {
    g_gpi.item_row = static_cast<int32_t>(row);
    NB_SetVar(3, g_gpi.item_row + 1);
  } else if (list == 3 && row >= 0 && row < GpiBusCount()) {
    g_gpi.bus_row = static_cast<int32_t>(row);
    NB_SetVar(4, g_gpi.bus_row + 1);
    PostBusEnable();
  }
}

// Knob 1 changes the port, which replaces the items in use; the others move a row or hold a value.
// The delay knob alone starts at 0 and sends nothing until Delay Set is pressed.
void OnGpiAdjustKnob(intptr_t knob, intptr_t v) {
  if (knob == 1 && v >= 1 && v <= GPI_LINK_PORTS) {
    ChangePort(static_cast<int32_t>(v));
  } else if (knob == 2 && v >= 1 && v <= GPI_LINK_SLOTS) {
    g_gpi.slot = static_cast<int32_t>(v) - 1;
    List_SetCurrentRow(1, g_gpi.slot);
  } else if (knob == 3 && v >= 1 && v <= GpiLink_ItemCount()) {
    g_gpi.item_row = static_cast<int32_t>(v) - 1;
    List_SetCurrentRow(2, g_gpi.item_row);
  } else if (knob == 4 && v >= 1 && v <= GpiBusCount()) {
    g_gpi.bus_row = static_cast<int32_t>(v) - 1;
    List_SetCurrentRow(3, g_gpi.bus_row);
    PostBusEnable();
  } else if (knob == 5 && v >= 0 && v <= kMaxDelay) {
    g_gpi.delay = static_cast<int32_t>(v);
  }
}

// Bounds a kept row to 0..count-1 and shows it on its list and knob.
void ShowKeptRow(int32_t& row, int32_t count, int32_t list, int32_t knob) {
  // A row kept from an earlier visit can be past the end when the item or bus count has become
  // smaller; it then goes back to the first.
  if (row < 0 || row >= count) row = 0;
  List_SetCurrentRow(list, row);
  NB_SetVar(knob, row + 1);
}

}  // namespace

// Rows are drawn at once from the kept port records. The name table is built here because later
// link list reports join their text from it.
int32_t SwitcherGpiLinkPage_Init(int32_t on) {
  if (!on) {
    GpiLinkItems("remove");
    return 1;
  }
  GpiLinkItems("add");
  GpiLink_BuildNames();
  for (int32_t p = 0; p < GPI_LINK_PORTS; ++p) SetPortRow(p);
  KeepCurrentPortInRange();
  List_SetCurrentRow(1, GpiLinkCurrentPort);
  NB_SetVar(1, GpiLinkCurrentPort + 1);
  if (EngSetup_PageLocked()) BT_SetInhibit(50, 1);
  return 0;
}

int32_t SwitcherGpiLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnGpiLinkValue(Text(a), Text(b)); break;
    case LMSG_XPTSRCNAME:
    case LMSG_XPTASSIGN: RequestedPageId = CurrentPageId; break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < GPI_LINK_PORTS) {
        GpiLinkCurrentPort = static_cast<int32_t>(b);
        NB_SetVar(1, GpiLinkCurrentPort + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= GPI_LINK_PORTS) {
        GpiLinkCurrentPort = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, GpiLinkCurrentPort);
      }
      break;
    case LMSG_BTNSEL:
      if (Equals(Text(a), "LOCAL@" SW_RE_ENTRY))
        Net_SendCommandF("put %s#%s", SW_RE_ENTRY, g_re_entry ? "Disable" : "Enable");
      break;
    default: break;
  }
  return 0;
}

// The name table is built before the slots and the item list, which both read it, and the counts
// are set on the knobs before the kept rows are bounded and shown.
int32_t SwitcherGpiLinkAdjustPage_Init(int32_t on) {
  if (!on) {
    PortItems("remove");
    return 1;
  }
  // Must come before the items are added, because their paths contain the port number.
  KeepCurrentPortInRange();
  PortItems("add");
  GpiLink_BuildNames();
  SetSlotNames();
  const int32_t items = GpiLink_ItemCount();
  for (int32_t i = 0; i < items; ++i) {
    List_SetCell(2, 0, i, NumString(i + 1));
    List_SetCell(2, 1, i, GpiLinkItemNames[i + 1]);
  }
  SetBusRows();
  NB_Create(IsMp2Available() ? kGpiKnobsMp2 : kGpiKnobs, nullptr);
  NB_SetRange(3, 1, items);
  NB_SetRange(4, 1, GpiBusCount());
  NB_SetVar(1, CurrentPort());
  ShowKeptRow(g_gpi.slot, GPI_LINK_SLOTS, 1, 2);
  ShowKeptRow(g_gpi.item_row, items, 2, 3);
  ShowKeptRow(g_gpi.bus_row, GpiBusCount(), 3, 4);
  // The knob starts from the port's stored delay, so Delay Set without turning it sends the value
  // the port already has.
  g_gpi.delay = GpiLinkPort[GpiLinkCurrentPort].delay;
  NB_SetVar(5, g_gpi.delay);
  PostBusEnable();
  FlagBoxes();
  Blit_SurfaceUpd(385, 179, Graphics_Image(IMG_hidariya));
  // Comes after the knobs have been set. A locked page loses its buttons and gives up the knob
  // table just created.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({49, 50, 51, 52, 53, 54});
    NB_PopTable();
  }
  return 0;
}

// The boxes are drawn at the tick; the other messages just set their flags. A change of source
// names or pair assignments asks for the page again, so that its names are rebuilt.
int32_t SwitcherGpiLinkAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: DrawBoxes(); break;
    case MSG_ITEM: OnGpiAdjustValue(Text(a), Text(b)); break;
    case LMSG_XPTSRCNAME:
    case LMSG_XPTASSIGN: RequestedPageId = CurrentPageId; break;
    case LMSG_LISTSEL: OnGpiAdjustSelection(a, b); break;
    case LMSG_KNOBVAR: OnGpiAdjustKnob(a, b); break;
    case LMSG_BTNSEL: OnGpiAdjustButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

// ---- M/E Link, Key Transition Link --------------------------------------------------------------------

#define SW_ME_LINK "Engineering Setup@Switcher@Link@M/E Link@Set"
#define SW_KEY_LINK "Engineering Setup@Switcher@Link@Key Link@Set"

// The Select pair posts "Master" or "Linked", the same words PostSelection uses for the lamps.
// There is no knob table for this page; PairInit creates one that fits the number of M/E rows.
const ButtonRecord SwitcherMeLinkButtons[] = {
    SwButton(49, BT_SELECT, "Master M/E", "M/E Select", "LOCAL@M/E Link@Select#Master"),
    SwButton(50, BT_SELECT, "Linked M/E", "M/E Select", "LOCAL@M/E Link@Select#Linked"),
    SwButton(51, BT_MOMENTARY, "M/E Set", nullptr, "LOCAL@M/E Link@Set#*"),
    SwButton(52, BT_TOGGLE, "Transition\nOnly", nullptr, "LOCAL@M/E Link@Only#*"),
    SwButton(54, BT_MOMENTARY, "Clear", nullptr, "LOCAL@M/E Link@Clear#*"),
    SW_BUTTONS_END,
};
// swmenu4's three banks take ten rows.
const ListRecord SwitcherMeLinkLists[] = {
    {1, 4, 8, 100, 76, {"Link No", "Master M/E", "Linked M/E", "Trans Only"}, {60, 95, 95, 80}, {1, 1, 1, 999}, 0, 1,
     0, 76, 276, 0},
    {2, 2, build::FourMe ? 10 : 12, 523, 76, {"No", "M/E"}, {30, 95}, {1, 999}, 0, 1, 0, 76,
     build::FourMe ? 318 : 362, 0},
    SW_LISTS_END,
};
const PageProcPair SwitcherMeLinkPair = {SwitcherMeLinkPage_Proc, SwitcherMeLinkPage_Init};

const ButtonRecord SwitcherKeyLinkButtons[] = {
    SwButton(49, BT_SELECT, "Master Key", "Key Select", "LOCAL@Key Link@Select#Master"),
    SwButton(50, BT_SELECT, "Linked Key", "Key Select", "LOCAL@Key Link@Select#Linked"),
    SwButton(51, BT_MOMENTARY, "Key Set", nullptr, "LOCAL@Key Link@Set#*"),
    SwButton(54, BT_MOMENTARY, "Clear", nullptr, "LOCAL@Key Link@Clear#*"),
    SW_BUTTONS_END,
};
const ListRecord SwitcherKeyLinkLists[] = {
    {1, 3, 15, 100, 76, {"Link No", "Master Key", "Linked Key"}, {60, 110, 110}, {1, 1, 999}, 0, 1, 0, 76, 430, 0},
    {2, 2, 15, 498, 76, {"No", "Key"}, {40, 110}, {1, 999}, 0, 1, 0, 76, 430, 0},
    SW_LISTS_END,
};

namespace {

constexpr int32_t kMeLinks = 8, kKeyLinks = 32;
constexpr int32_t kKeyMembers = build::FourMe ? 16 : 48;
// The code for no member, on the wire and in the kept rows. It lies above the code limits of both
// pages and is let through separately.
constexpr int32_t kNoMember = 255;

}  // namespace

const KnobRecord SwitcherKeyLinkKnobs[] = {
    {1, "Link No", 16, 1, kKeyLinks, "Panel@Common@Knob0", 10},
    {2, "No", 16, 1, kKeyMembers, "Panel@Common@Knob1", 10},
    SW_KNOBS_END,
};
const PageProcPair SwitcherKeyLinkPair = {SwitcherKeyLinkPage_Proc, SwitcherKeyLinkPage_Init};

namespace {

constexpr size_t kMemberName = 12;
// A row of list 2: the number and name as shown, and the code as sent. The code is not the row
// number, so the two must be converted through the member table.
struct LinkMember {
  char number[4];
  char name[kMemberName];
  int32_t code;
};

#if SW_ME_COUNT == 4
constexpr int32_t kMeMembers = 3;
constexpr LinkMember kMeLinkMembers[kMeMembers] = {{"1", "M/E-1", 1}, {"2", "M/E-2", 2}, {"3", "P/P", 0}};
#else
constexpr int32_t kMeMembers = 12;
constexpr LinkMember kMeLinkMembers[kMeMembers] = {
    {"1", "M/E-1", 1},      {"2", "M/E-2", 2},      {"3", "M/E-3", 3},      {"4", "M/E-4", 4},
    {"5", "M/E-5", 5},      {"6", "P/P", 0},        {"7", "M/E-1 Sub", 7},  {"8", "M/E-2 Sub", 8},
    {"9", "M/E-3 Sub", 9},  {"10", "M/E-4 Sub", 10}, {"11", "M/E-5 Sub", 11}, {"12", "P/P Sub", 6},
};
#endif

// Key k of M/E-m, then the DSKs; swmenu4 has keys 1-4 of M/E-1 and M/E-2.
struct KeyMembers {
  LinkMember rows[kKeyMembers];
  KeyMembers() {
    // The counts add up to kKeyMembers: 2 x 4 + 8 = 16 on the FourMe build and 5 x 8 + 8 = 48
    // otherwise. Changing one of them means changing kKeyMembers, which sizes rows.
    const int32_t banks = build::FourMe ? 2 : 5, keys = build::FourMe ? 4 : 8;
    int32_t n = 0;
    for (int32_t m = 1; m <= banks; ++m)
      for (int32_t k = 1; k <= keys; ++k, ++n) {
        std::snprintf(rows[n].name, kMemberName, "M/E-%d Key%d", m, k);
        // A bank takes eight codes even where four of its keys exist, and codes 0 to 7 are the
        // DSKs. M/E-2 Key3 is 8 + 8 + 2 = 18 on both builds.
        rows[n].code = 8 + 8 * (m - 1) + (k - 1);
      }
    for (int32_t k = 1; k <= 8; ++k, ++n) {
      std::snprintf(rows[n].name, kMemberName, "DSK%d", k);
      rows[n].code = k - 1;
    }
    for (int32_t i = 0; i < kKeyMembers; ++i) std::snprintf(rows[i].number, sizeof rows[i].number, "%d", i + 1);
  }
};
const KeyMembers kKeyLinkMembers;

// A link as last reported. The names are kept as text beside the codes because the list cells
// refer to them. A new row has no members, with both codes at kNoMember.
struct LinkPairRow {
  char master[kMemberName];
  char linked[kMemberName];
  int32_t master_code = kNoMember;
  int32_t linked_code = kNoMember;
  int32_t trans_only = 0;
};

// What the two pages do differently; the page state is kept for the whole run.
struct LinkPairPage {
  const char* item;   // the link items: item "@" row
  const char* local;  // "LOCAL@M/E Link" or "LOCAL@Key Link"
  int32_t links;
  const LinkMember* members;
  int32_t code_limit;    // codes below it, or kNoMember
  size_t name_size;      // the shown names are cut to name_size - 1 characters
  bool trans_only;       // M/E Link: the Trans Only column and button
  int32_t arrow_x, arrow_y;
  LinkPairRow* rows;
  // The link row, counted from 0 here and in the item path alike.
  int32_t link = 0;
  int32_t member = 0;
  int32_t linked = 0;  // 0 the master is chosen, 1 the linked member
};

LinkPairRow g_me_rows[kMeLinks];
LinkPairRow g_key_rows[kKeyLinks];
// The M/E names are cut to 9 characters, which is just the length of "M/E-5 Sub". The key names
// need up to 10 and get 11.
LinkPairPage g_me = {SW_ME_LINK,   "LOCAL@M/E Link",  kMeLinks, kMeLinkMembers, build::FourMe ? 3 : 12, 10, true,
                     487,          128,               g_me_rows};
LinkPairPage g_key = {SW_KEY_LINK, "LOCAL@Key Link", kKeyLinks, kKeyLinkMembers.rows, build::FourMe ? 40 : 48, 12,
                      false,       450,              236,        g_key_rows};

// The rows list 2 offers; the knob 2 handler takes any member row of the page's table.
int32_t ShownMembers(const LinkPairPage& page) {
  // The two pages are told apart by the address of their state, so the functions must be given
  // g_me or g_key themselves and not a copy.
  if (&page == &g_key) return kKeyMembers;
  return build::FourMe ? kMeMembers : IsMp2Available() ? 12 : 6;
}
int32_t MemberRows(const LinkPairPage& page) { return &page == &g_key ? kKeyMembers : kMeMembers; }

// Two tables because the number of M/E rows depends on Multi Program 2, which is known at page
// entry: 6 without it and 12 with it. On the FourMe build both give 3.
const KnobRecord kMeKnobs[] = {
    {1, "Link No", 16, 1, kMeLinks, "Panel@Common@Knob0", 10},
    {2, "No", 16, 1, build::FourMe ? 3 : 6, "Panel@Common@Knob1", 10},
    SW_KNOBS_END,
};
const KnobRecord kMeKnobsMp2[] = {
    {1, "Link No", 16, 1, kMeLinks, "Panel@Common@Knob0", 10},
    {2, "No", 16, 1, build::FourMe ? 3 : 12, "Panel@Common@Knob1", 10},
    SW_KNOBS_END,
};

// The rows are numbered from 0 in these paths, unlike the port and link numbers of the pages
// above: the eight M/E links are 0 to 7.
void LinkItems(const LinkPairPage& page, const char* word) {
  for (int32_t i = 0; i < page.links; ++i) Net_SendCommandF("%s %s@%d", word, page.item, i);
}

// The lamp names the selection in force, so a value that is neither button's still lights Linked.
void PostSelection(const LinkPairPage& page) {
  Local_PostF("%s@Select#%s", page.local, page.linked ? "Linked" : "Master");
}

// M/E Link: the Only lamp of the current link, and Transition Only only for a link with both
// members.
void OnlyRule(const LinkPairPage& page) {
  // The key page has no Transition Only button, so nothing is posted for it.
  if (!page.trans_only) return;
  const LinkPairRow& row = page.rows[page.link];
  Local_PostF("%s@Only#%s", page.local, BoolString(row.trans_only));
  // On a locked page Init has inhibited the button, and a link with both members would release it
  // here.
  if (!EngSetup_PageLocked())
    BT_SetInhibit(52, row.master_code == kNoMember || row.linked_code == kNoMember ? 1 : 0);
}

void KeySetRule(const LinkPairPage& page) {
  if (&page == &g_key) BT_SetInhibit(51, EngSetup_PageLocked() ? 1 : 0);
}

void SetPairRow(const LinkPairPage& page, int32_t i) {
  const LinkPairRow& row = page.rows[i];
  List_SetCell(1, 0, i, NumString(i + 1));
  List_SetCell(1, 1, i, row.master);
  List_SetCell(1, 2, i, row.linked);
  if (!page.trans_only) return;
  List_SetCell(1, 3, i, row.trans_only ? "On" : "");
  // Trans Only has no meaning for a link that lacks a member, so its cell is greyed.
  List_SetCellAttr(1, 3, i, row.master_code == kNoMember || row.linked_code == kNoMember ? 1 : 0);
}

// Accepts a code below the page's limit or kNoMember, and writes the result only then. On the
// larger build an M/E code of 11 passes, 12 is refused and 255 passes.
bool ReadMemberCode(const LinkPairPage& page, const char* text, int32_t* code) {
  int32_t c = 0;
  if (!Num_Read("Link member code", text, 0, kNoMember, &c)) return false;
  if (c != kNoMember && c >= page.code_limit) return false;
  *code = c;
  return true;
}

// A member's name into a row text; a code that is no member's leaves the text as it was.
void NameMember(const LinkPairPage& page, int32_t code, char* text) {
  if (code == kNoMember) {
    text[0] = '\0';
    return;
  }
  // A code can pass the limit and still belong to no member: on the FourMe build key code 12 is
  // below 40 but M/E-1 has codes 8 to 11 there.
  for (int32_t m = 0; m < MemberRows(page); ++m)
    if (page.members[m].code == code) SafeStrCopy(text, page.members[m].name, page.name_size);
}

// Takes "master,linked,flag" for the row at the end of the path. All parts are checked before the
// row is changed, so a refused value leaves it whole. The key page does not read the third field
// and keeps the flag at 0.
void OnPairValue(LinkPairPage& page, const char* path, const char* value) {
  // The character after the item, the separator before the row number, is not compared; a path
  // that ends there has no row number, and reading one would run past its end.
  const size_t n = std::strlen(page.item);
  if (std::strncmp(path, page.item, n) != 0 || path[n] == '\0') return;
  int32_t i = 0;
  if (!ReadIndex("Link row", path + n + 1, 0, page.links - 1, &i)) return;
  char buffer[NET_LINE_SIZE];
  char* field[3];
  if (!listener::SplitExactly(value, buffer, field, 3)) return;
  int32_t master = 0, linked = 0, flag = 0;
  if (!ReadMemberCode(page, field[0], &master) || !ReadMemberCode(page, field[1], &linked)) return;
  if (page.trans_only && !Num_Read("M/E Link Trans Only", field[2], 0, 1, &flag)) return;
  LinkPairRow& row = page.rows[i];
  row.master_code = master;
  row.linked_code = linked;
  row.trans_only = flag;
  NameMember(page, master, row.master);
  NameMember(page, linked, row.linked);
  SetPairRow(page, i);
  List_Refresh(1);
  // The lamp and the inhibit of Transition Only belong to the current link, so reports for other
  // rows leave them alone.
  if (i == page.link) OnlyRule(page);
}

// Set replaces the chosen side with the member under the cursor and sends the other side as last
// reported. Select is the one action that stays on the page. With M/E link 0 at 1,2,0, the linked
// side and M/E-3, Set sends "1,3,0". The rows change when the values come back.
void OnPairButton(LinkPairPage& page, const char* path, const char* value) {
  char local[64];
  const LinkPairRow& row = page.rows[page.link];
  // An M/E link keeps its Trans Only flag when a member is set; the key page sends 1 in this
  // place.
  const int32_t third = page.trans_only ? row.trans_only : 1;
  std::snprintf(local, sizeof local, "%s@Set", page.local);
  if (Equals(path, local)) {
    const int32_t code = page.members[page.member].code;
    if (page.linked) Net_SendCommandF("put %s@%d#%d,%d,%d", page.item, page.link, row.master_code, code, third);
    else Net_SendCommandF("put %s@%d#%d,%d,%d", page.item, page.link, code, row.linked_code, third);
    return;
  }
  std::snprintf(local, sizeof local, "%s@Clear", page.local);
  if (Equals(path, local)) {
    // Both pages clear a link with the same value, "255,255,1".
    Net_SendCommandF("put %s@%d#%d,%d,%d", page.item, page.link, kNoMember, kNoMember, 1);
    return;
  }
  std::snprintf(local, sizeof local, "%s@Select", page.local);
  if (Equals(path, local)) {
    page.linked = Equals(value, "Master") ? 0 : 1;
    PostSelection(page);
    return;
  }
  std::snprintf(local, sizeof local, "%s@Only", page.local);
  // Sends the members unchanged with the flag turned over. A key link never gets here, having no
  // such button.
  if (page.trans_only && Equals(path, local))
    Net_SendCommandF("put %s@%d#%d,%d,%d", page.item, page.link, row.master_code, row.linked_code,
                     row.trans_only ? 0 : 1);
}

// Sets no list or knob, as the caller knows which of the two moved and updates the other.
void SelectLink(LinkPairPage& page, int32_t link) {
  page.link = link;
  OnlyRule(page);
}

void SelectMember(LinkPairPage& page, int32_t member) {
  page.member = member;
  KeySetRule(page);
}

// Common entry and exit of both pages, returning 1 on leaving. The kept link and member are
// bounded before they are used to set the lists and knobs.
int32_t PairInit(LinkPairPage& page, int32_t on) {
  if (!on) {
    LinkItems(page, "remove");
    return 1;
  }
  LinkItems(page, "add");
  // The rows are kept for the run: the page opens on the names it last had until the server's
  // answers to the "add" lines arrive.
  for (int32_t i = 0; i < page.links; ++i) SetPairRow(page, i);
  const int32_t shown = ShownMembers(page);
  for (int32_t m = 0; m < shown; ++m) {
    List_SetCell(2, 0, m, page.members[m].number);
    List_SetCell(2, 1, m, page.members[m].name);
  }
  // The key page has its knobs in a fixed table, as its member count does not change during the
  // run. The M/E knobs must exist before the values are set below.
  if (page.trans_only) NB_Create(IsMp2Available() ? kMeKnobsMp2 : kMeKnobs, nullptr);
  Blit_SurfaceUpd(page.arrow_x, page.arrow_y, Graphics_Image(IMG_hidariya));
  if (page.link < 0 || page.link >= page.links) page.link = 0;
  if (page.member < 0 || page.member >= MemberRows(page)) page.member = 0;
  List_SetCurrentRow(1, page.link);
  NB_SetVar(1, page.link + 1);
  List_SetCurrentRow(2, page.member);
  NB_SetVar(2, page.member + 1);
  PostSelection(page);
  KeySetRule(page);
  // Comes last, after the rules above have set their buttons. The key page has no button 52, hence
  // the two lists.
  if (EngSetup_PageLocked()) {
    if (page.trans_only) SwButtons_Inhibit({49, 50, 51, 52, 54});
    else SwButtons_Inhibit({49, 50, 51, 54});
  }
  return 0;
}

// Common message code of both pages. The list and the knob for the same choice each set the other
// one and not themselves. A link or member out of range is ignored, so the kept indexes stay
// valid.
int32_t PairProc(LinkPairPage& page, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM: OnPairValue(page, Text(a), Text(b)); break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < page.links) {
        SelectLink(page, static_cast<int32_t>(b));
        NB_SetVar(1, page.link + 1);
      } else if (a == 2 && b >= 0 && b < ShownMembers(page)) {
        SelectMember(page, static_cast<int32_t>(b));
        NB_SetVar(2, page.member + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= page.links) {
        SelectLink(page, static_cast<int32_t>(b) - 1);
        List_SetCurrentRow(1, page.link);
      } else if (a == 2 && b >= 1 && b <= MemberRows(page)) {
        SelectMember(page, static_cast<int32_t>(b) - 1);
        List_SetCurrentRow(2, page.member);
      }
      break;
    case LMSG_BTNSEL: OnPairButton(page, Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

}  // namespace

// The M/E and Key Transition pages differ just in the state they pass on, so a change in PairInit
// or PairProc reaches both.
int32_t SwitcherMeLinkPage_Init(int32_t on) { return PairInit(g_me, on); }
int32_t SwitcherMeLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(g_me, code, a, b);
}
int32_t SwitcherKeyLinkPage_Init(int32_t on) { return PairInit(g_key, on); }
int32_t SwitcherKeyLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(g_key, code, a, b);
}
