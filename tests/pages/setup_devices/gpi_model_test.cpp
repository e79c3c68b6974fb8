// The GPI setting model: every catalogue's list heads, lengths and totals, the list rules, the
// port texts and the field-check messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_devices/gpi/gpi_model.h"

namespace {

// The heads of the lists placed back to back from entry 0, and the length of each list.
template <class Entry>
void ListsOf(const Entry* table, int32_t size, std::vector<int32_t>* heads, std::vector<int32_t>* lengths) {
  // A list's length counts its terminator: with start 0 and a terminator at index 1 the length is
  // 2 and the next list starts at 2.
  int32_t start = 0;
  for (int32_t i = 0; i < size; ++i) {
    if (table[i].action != -1) continue;
    heads->push_back(start);
    lengths->push_back(i + 1 - start);
    // The rules checked for each list: the terminator (action -1) is not shown, and the entry just
    // before it is a shown "No Action" with action 0.
    EXPECT_EQ(table[i].shown, 0u) << "terminator at " << i;
    EXPECT_GE(i, 1);
    EXPECT_EQ(table[i - 1].action, 0) << "No Action before " << i;
    EXPECT_STREQ(table[i - 1].name, "No Action");
    EXPECT_EQ(table[i - 1].shown, 1u);
    start = i + 1;
  }
  // start moves on only at a terminator, so entries left over after the last one would keep it
  // below size.
  EXPECT_EQ(start, size) << "the last list ends the catalogue";
}

// The per-bank run of a catalogue, by M/E count: what the banks give, then the rest.
std::vector<int32_t> Repeat(const std::vector<int32_t>& bank, const std::vector<int32_t>& rest) {
  // The bank lengths are written once per M/E, which lets one expectation serve both builds. With
  // {44, 7} and the rest {46, 7, 92, 5}, five banks give 5 x 51 + 150 = 405 entries.
  std::vector<int32_t> out;
  for (int32_t b = 0; b < build::MeCount; ++b) out.insert(out.end(), bank.begin(), bank.end());
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}
// Each head is the sum of the lengths before it, so {2, 28, 30} gives {0, 2, 30}. This holds only
// because the lists lie back to back with no gap.
std::vector<int32_t> HeadsOf(const std::vector<int32_t>& lengths) {
  std::vector<int32_t> heads;
  int32_t at = 0;
  for (int32_t n : lengths) {
    heads.push_back(at);
    at += n;
  }
  return heads;
}

// One catalogue's expected layout. The lengths follow the build's M/E count, but total5 is the
// size with five M/Es and is compared in that build only.
struct CatalogueCase {
  const char* name;
  std::vector<int32_t> lengths;  // of every list in order
  int32_t total5;
};

// Pins the whole layout of the catalogues. Inserting or removing one entry shifts the heads behind
// it, so a change to a list must be matched here and in the head positions the tests below use.
TEST(GpiCatalogues, EveryHeadLengthAndTotal) {
  // The panel input starts with the two-entry list at head 0 ("No Action" and its terminator).
  // Then come 28 + 30 + 2 = 60 entries per M/E and 185 for the rest: 2 + 300 + 185 = 487.
  std::vector<int32_t> in_lengths = {2};
  for (int32_t n : Repeat({28, 30, 2}, {30, 32, 2, 60, 61})) in_lengths.push_back(n);
  // The loops run to MeCount inclusive, one list more than there are M/Es, because another list of
  // the same length follows the last bank's. With five M/Es the total is 2 + 6 x 10 + 3 + 6 x 18 +
  // 23 = 196.
  const std::vector<int32_t> out_lengths = [] {
    std::vector<int32_t> v = {2};
    for (int32_t b = 0; b <= build::MeCount; ++b) v.push_back(10);
    v.push_back(3);
    for (int32_t b = 0; b <= build::MeCount; ++b) v.push_back(18);
    v.push_back(23);
    return v;
  }();
  const std::vector<CatalogueCase> cases = {
      {"panel input", in_lengths, 487},
      {"panel output", out_lengths, 196},
      {"switcher input", Repeat({44, 7}, {46, 7, 92, 5}), 405},
      {"switcher output", [] {
         std::vector<int32_t> v = {2};
         for (int32_t n : Repeat({33, 10}, {35, 10, 4})) v.push_back(n);
         return v;
       }(), 266},
  };
  for (const CatalogueCase& c : cases) {
    std::vector<int32_t> heads, lengths;
    int32_t total = 0;
    const std::string name = c.name;
    // The catalogues have different entry types, so they can't share one pointer in CatalogueCase;
    // the name picks the call and ListsOf deduces the type. The last branch takes whatever name is
    // left, so a new case needs its own branch before it.
    if (name == "panel input") {
      ListsOf(GpiInputCatalogue, GPI_IN_ENTRIES, &heads, &lengths);
      total = GPI_IN_ENTRIES;
    } else if (name == "panel output") {
      ListsOf(GpiOutputCatalogue, GPI_OUT_ENTRIES, &heads, &lengths);
      total = GPI_OUT_ENTRIES;
    } else if (name == "switcher input") {
      ListsOf(SwGpiInputCatalogue, SW_GPI_IN_ENTRIES, &heads, &lengths);
      total = SW_GPI_IN_ENTRIES;
    } else {
      ListsOf(SwGpiOutputCatalogue, SW_GPI_OUT_ENTRIES, &heads, &lengths);
      total = SW_GPI_OUT_ENTRIES;
    }
    EXPECT_EQ(lengths, c.lengths) << c.name;
    EXPECT_EQ(heads, HeadsOf(c.lengths)) << c.name;
    if (!build::FourMe) { EXPECT_EQ(total, c.total5) << c.name; }
  }
  // Without the fifth bank the panel input is shorter by that bank's 60 entries, 487 - 60 = 427.
  EXPECT_EQ(GPI_IN_ENTRIES, build::FourMe ? 427 : 487);
  std::vector<int32_t> level_heads, level_lengths;
  ListsOf(GpiLevelCatalogue, GPI_LEVEL_ENTRIES, &level_heads, &level_lengths);
  EXPECT_EQ(level_lengths, std::vector<int32_t>{13});
  std::vector<int32_t> none_heads, none_lengths;
  // The list for a slot without a target stands outside the catalogues and holds just "No Action"
  // and its terminator.
  ListsOf(SwGpiNoTargetList, 2, &none_heads, &none_lengths);
  EXPECT_EQ(none_lengths, std::vector<int32_t>{2});
}

// Ties the head constants and functions to fixed positions. The panel's bank numbers count from 0,
// so bank 4 is the fifth M/E.
TEST(GpiCatalogues, TheNamedHeadsOfTheFiveMeBuild) {
  if (build::FourMe) GTEST_SKIP() << "the five-M/E heads";
  const std::vector<int32_t> in = {GPI_IN_HEAD_NONE,          GpiIn_BankMainHead(0), GpiIn_BankSubHead(0),
                                   GpiIn_BankLevelHead(0),    GpiIn_BankMainHead(4), GpiIn_BankSubHead(4),
                                   GpiIn_BankLevelHead(4),    GPI_IN_HEAD_PP,        GPI_IN_HEAD_PP_SUB,
                                   GPI_IN_HEAD_PP_LEVEL,      GPI_IN_HEAD_COMMON,    GPI_IN_HEAD_COMMON_EDGE};
  // Banks are 60 entries apart after the first two entries: bank 4 starts at 2 + 4 x 60 = 242, its
  // sub list at 242 + 28 = 270 and its level list at 270 + 30 = 300.
  EXPECT_EQ(in, (std::vector<int32_t>{0, 2, 30, 60, 242, 270, 300, 302, 332, 364, 366, 426}));
  EXPECT_EQ((std::vector<int32_t>{GpiOut_BankEdgeHead(0), GpiOut_BankEdgeHead(5), GPI_OUT_HEAD_COMMON_EDGE,
                                  GpiOut_BankStatusHead(0), GpiOut_BankStatusHead(5), GPI_OUT_HEAD_COMMON_STATUS}),
            (std::vector<int32_t>{2, 52, 62, 65, 155, 173}));
  // Here a bank takes 44 + 7 = 51 entries and nothing precedes bank 0, so bank 1 starts at 51 and
  // its level list at 95. Index 5 is one past the last M/E and reaches the list behind the banks,
  // at 5 x 51 = 255.
  EXPECT_EQ((std::vector<int32_t>{SwGpiIn_BankHead(1), SwGpiIn_BankLevelHead(1), SwGpiIn_BankHead(5),
                                  SwGpiIn_BankLevelHead(5), SW_GPI_IN_HEAD_COMMON, SW_GPI_IN_HEAD_COMMON_LEVEL}),
            (std::vector<int32_t>{51, 95, 255, 301, 308, 400}));
  // Each bank has 33 edge and 10 status entries after the first two: bank 4 starts at 2 + 4 x 43 =
  // 174, its status list at 174 + 33 = 207. The list at index 5 has 35 edge entries, so its status
  // list is at 217 + 35 = 252.
  EXPECT_EQ((std::vector<int32_t>{SwGpiOut_BankEdgeHead(4), SwGpiOut_BankStatusHead(4), SwGpiOut_BankEdgeHead(5),
                                  SwGpiOut_BankStatusHead(5), SW_GPI_OUT_HEAD_COMMON_STATUS}),
            (std::vector<int32_t>{174, 207, 217, 252, 262}));
}

// Covers names whose exact spelling matters and what a search returns when it finds no usable
// entry.
TEST(GpiCatalogues, ClipStopNamesEndWithABlankAndHiddenEntriesAreNotFound) {
  for (int32_t head : {GPI_IN_HEAD_COMMON, GPI_IN_HEAD_COMMON_EDGE}) {
    int32_t stops = 0;
    for (const GpiActionEntry* e = GpiIn_Head(head); e->action != -1; ++e) {
      // Action 0x25 is the "Clip Stop " of FM1 to FM8, hence the count of eight. The FM Src1 and
      // FM Src2 stops use action 0x27 and have no trailing blank.
      if (e->action != 0x25) continue;
      ++stops;
      EXPECT_EQ(e->name[std::strlen(e->name) - 1], ' ') << e->name;
    }
    EXPECT_EQ(stops, 8);
  }
  EXPECT_STREQ(GpiIn_Head(GPI_IN_HEAD_COMMON_EDGE)[57].name, "Aux ? O'ride Src ?");
  // "Custom 3" on a rising edge: the Common list, but only its terminator is found.
  GpiActionEntry* list = PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x102, 0);
  ASSERT_EQ(list, GpiIn_Head(GPI_IN_HEAD_COMMON_EDGE));
  PnlGpiInputPort port{};
  // A miss in a panel input list returns the terminator, not null, so callers must look at its
  // action. Formatting that entry still returns 0 and leaves the text empty. Null comes back only
  // for a null list in these checks, while the panel output and switcher searches return null on a
  // miss.
  const GpiActionEntry* found = GpiAction_Find(0x102, 0, list);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->action, -1);
  EXPECT_EQ(GpiAction_FormatText(&port, found, list), 0);
  EXPECT_STREQ(port.text, "");
  EXPECT_EQ(GpiAction_Find(2, 0x210, nullptr), nullptr);
}

// Follows the path from a stored setting to its text: trigger, action and target choose a list,
// the search finds the entry in it, and the formatter fills the name's "?" from the port.
TEST(GpiModel, ListSelectionTextsAndFormats) {
  PnlGpiInputPort port{};
  port.reg = 4;
  // Target 0x412 selects the third M/E by its high byte, so the list is that of bank 2. The
  // register set above becomes the 4 in the text.
  GpiActionEntry* list = PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x11, 0x412);
  ASSERT_EQ(list, GpiIn_Head(GpiIn_BankMainHead(2)));
  EXPECT_EQ(GpiAction_FormatText(&port, GpiAction_Find(0x11, 0x412, list), list), 0);
  EXPECT_STREQ(port.text, "M/E-3 K2 SS 4 Rcl");
  port.aux_bus = 3;
  port.source = 12;
  // This name has two "?", filled from aux_bus and source in that order; the register, still 4,
  // does not appear.
  list = PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x1D, 0x601);
  EXPECT_EQ(GpiAction_FormatText(&port, GpiAction_Find(0x1D, 0x601, list), list), 0);
  EXPECT_STREQ(port.text, "Aux 3 O'ride Src 12");
  EXPECT_EQ(PnlGpi_ActionListFor(GPI_TRIGGER_LEVEL, 0, 0x300), GpiIn_Head(GpiIn_BankLevelHead(1)));
  EXPECT_EQ(PnlGpi_ActionListFor(GPI_TRIGGER_LEVEL, 0x10FF, 0xF001), GpiLevelCatalogue);
  EXPECT_EQ(PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x55, 0), nullptr);
  // Level actions are folded into groups: 0x1087 becomes 0x10FF and 0x1004 becomes 0x100F, two
  // values that PnlGpi_ActionListFor takes to GpiLevelCatalogue. The edges count: 0x10C1 still
  // belongs to 0x10FF, but 0x10C2 comes back unchanged.
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x1087), 0x10FF);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x1004), 0x100F);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x1006), 0x1FFF);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x10C0), 0x10FF);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x10C1), 0x10FF);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x10C2), 0x10C2);
  EXPECT_EQ(PnlGpi_FormatCode("1080i", "25/50"), 0x1087);
  EXPECT_EQ(PnlGpi_FormatCode("1080PsF", "50"), 0x1090);
  EXPECT_EQ(PnlGpi_FormatCode("1080p", "24"), 0x1088);

  char text[GPI_TEXT_SIZE];
  GpiOutActionEntry* out = PnlGpiOut_ListFor(GPI_TRIGGER_LEVEL, 0x1F, 0);
  ASSERT_EQ(out, GpiOut_Head(GPI_OUT_HEAD_COMMON_STATUS));
  // The sixteen PREFS entries share action 0x1F and target 0, so the search can't tell them apart.
  // The number in the text comes from the register passed to the formatter, here 7.
  EXPECT_EQ(PnlGpiOut_FormatText(text, sizeof text, 7, PnlGpiOut_FindEntry(0x1F, 0, out), out), 0);
  EXPECT_STREQ(text, "PREFS 7");
  EXPECT_EQ(PnlGpiOut_FindEntry(0x55, 0, out), nullptr);

  // A code without a mask of its own, such as 0x77, gets the mask of 0xFF. The way back accepts
  // lower-case digits and gives 255 for text it doesn't know.
  EXPECT_STREQ(SwGpi_RegionMaskText(0x9), "0000000000000100");
  EXPECT_STREQ(SwGpi_RegionMaskText(0x77), "00000000000033FF");
  EXPECT_EQ(SwGpi_RegionCode("00000000000033ff"), 0xFFu);
  EXPECT_EQ(SwGpi_RegionCode("nonsense"), 255u);
  // Action Type 50,3,4,0 on a level slot: the Common/Setup level list's Format.
  SwGpiActionEntry* sw = SwGpiInput_ListFor("_LEVEL", 0x32, 3, 4);
  ASSERT_EQ(sw, &SwGpiInputCatalogue[SW_GPI_IN_HEAD_COMMON_LEVEL]);
  ASSERT_NE(SwGpiAction_Find(0, 0x32, 3, 4, sw), nullptr);
  EXPECT_STREQ(SwGpiAction_Find(0, 0x32, 3, 4, sw)->name, "Format");
  // Action Type Region 33 on M/E-1: its Aspect.
  sw = SwGpiInput_RegionListFor("_LEVEL", 0x999, SwGpi_RegionCode("0000000000000002"), 0);
  ASSERT_EQ(sw, &SwGpiInputCatalogue[SwGpiIn_BankLevelHead(0)]);
  ASSERT_NE(SwGpiAction_Find(1, 0x999, 0x2, 0, sw), nullptr);
  EXPECT_STREQ(SwGpiAction_Find(1, 0x999, 0x2, 0, sw)->name, "Aspect");
  // The Common/Setup Aspect (index 0xFF) is found for the index 1 too, no other.
  SwGpiActionEntry* common = SwGpiInput_RegionListFor("_LEVEL", 0x999, 0xFF, 1);
  ASSERT_EQ(common, &SwGpiInputCatalogue[SW_GPI_IN_HEAD_COMMON_LEVEL]);
  ASSERT_NE(SwGpiAction_Find(1, 0x999, 0xFF, 1, common), nullptr);
  EXPECT_STREQ(SwGpiAction_Find(1, 0x999, 0xFF, 1, common)->name, "Aspect");
  EXPECT_EQ(SwGpiAction_Find(1, 0x999, 0xFF, 2, common), nullptr);
  char name[16];
  // sw still points at the M/E-1 level list chosen above; the target's name is derived from that
  // list.
  SwGpi_TargetName(sw, name, sizeof name);
  EXPECT_STREQ(name, "M/E-1");
  // The formatter is given the target name and the register separately and joins them with the
  // entry's own text.
  EXPECT_EQ(SwGpiAction_FormatText(text, 5, &SwGpiInputCatalogue[SwGpiIn_BankHead(0) + 20], "M/E-1", sizeof text), 0);
  EXPECT_STREQ(text, "M/E-1 SS 5 Rcl");
}

// The positions of the list heads in the catalogues; the four-M/E build has no M/E-5 lists, so what
// follows M/E-4 moves up by one bank's lists.
constexpr int32_t kInShift = build::FourMe ? 60 : 0, kOutEdgeShift = build::FourMe ? 10 : 0,
                  kOutStatusShift = build::FourMe ? 18 : 0, kSwInShift = build::FourMe ? 51 : 0;

// Checks the choice of list over the trigger, action and target combinations. Heads are written
// for five M/Es, and those behind the M/E-5 lists subtract kInShift.
TEST(GpiModel, PanelInputListsByTriggerActionAndTarget) {
  struct Case {
    int32_t trigger, action;
    uint32_t target;
    int32_t head;  // -1 none, -2 the level catalogue
  };
  // For level triggers the target's high byte picks the bank: 0x200, 0x300, 0x400 and 0xA00 give
  // 60, 120, 180 and 240, while 0x500 has no list. Actions such as 0x1001 or 0x10FF go to the
  // level catalogue whatever the bank. For edges, action 0 gives list 0 even with a bank target,
  // and 0x219 is refused although 0x210 is accepted.
  std::vector<Case> cases = {
      {GPI_TRIGGER_LEVEL, 0x1001, 0, -2},       {GPI_TRIGGER_LEVEL, 0x1101, 0, -2},
      {GPI_TRIGGER_LEVEL, 0x10, 0, 0},          {GPI_TRIGGER_LEVEL, 0, 0x100, 364 - kInShift},
      {GPI_TRIGGER_LEVEL, 0, 0x200, 60},        {GPI_TRIGGER_LEVEL, 0, 0x300, 120},
      {GPI_TRIGGER_LEVEL, 0, 0x400, 180},       {GPI_TRIGGER_LEVEL, 0, 0xA00, 240},
      {GPI_TRIGGER_LEVEL, 0x100F, 0x100F, -2},  {GPI_TRIGGER_LEVEL, 0x100F, 0x10F0, -2},
      {GPI_TRIGGER_LEVEL, 0x10FF, 0xF000, -2},  {GPI_TRIGGER_LEVEL, 0x10FF, 0xF001, -2},
      {GPI_TRIGGER_LEVEL, 0, 0x500, -1},        {GPI_TRIGGER_RISING, 0, 0x210, 0},
      {GPI_TRIGGER_RISING, 1, 0x210, 2},        {GPI_TRIGGER_NOP, 2, 0x230, 2},
      {GPI_TRIGGER_ANY, 0x11, 0x318, 62},       {GPI_TRIGGER_FALLING, 2, 0x400, 122},
      {GPI_TRIGGER_RISING, 0x11, 0xA11, 182},   {GPI_TRIGGER_RISING, 1, 0x110, 302 - kInShift},
      {GPI_TRIGGER_RISING, 1, 0x219, -1},       {GPI_TRIGGER_RISING, 3, 0, 302 - kInShift},
      {GPI_TRIGGER_NOP, 4, 0, 302 - kInShift},  {GPI_TRIGGER_RISING, 0x28, 0, -1},
      {GPI_TRIGGER_RISING, 0x55, 0, -1},
  };
  // The high byte 0xB is the fifth M/E, whose lists exist only in the larger build: main at 2 + 4
  // x 60 = 242, level at 300.
  if (!build::FourMe) {
    cases.push_back({GPI_TRIGGER_LEVEL, 0, 0xB00, 300});
    cases.push_back({GPI_TRIGGER_RISING, 2, 0xB30, 242});
  }
  // The Common/Setup actions: the edge list for rising and falling, the other for NOP and either.
  for (int32_t action : {9, 0xA, 0xB, 0xC, 0xD, 0x10, 0x14, 0x17, 0x1A, 0x1B, 0x1C, 0x1D, 0x1F, 0x20, 0x21, 0x22,
                         0x23, 0x24, 0x25, 0x26, 0x27, 0x100, 0x109, 0x1002}) {
    // The list depends on the trigger, not on whether it holds the action: 0x1D with NOP gives the
    // list at 366, though the "Aux ? O'ride Src ?" entry is only in the one at 426. A list
    // returned here is therefore no proof that the search will succeed.
    cases.push_back({GPI_TRIGGER_RISING, action, 0, 426 - kInShift});
    cases.push_back({GPI_TRIGGER_FALLING, action, 0, 426 - kInShift});
    cases.push_back({GPI_TRIGGER_NOP, action, 0, 366 - kInShift});
    cases.push_back({GPI_TRIGGER_ANY, action, 0, 366 - kInShift});
  }
  for (const Case& c : cases) {
    // The negative marks must be resolved before GpiIn_Head is called, since they are not
    // positions.
    const GpiActionEntry* want = c.head == -1 ? nullptr : c.head == -2 ? GpiLevelCatalogue : GpiIn_Head(c.head);
    EXPECT_EQ(PnlGpi_ActionListFor(c.trigger, c.action, c.target), want)
        << "trigger " << c.trigger << " action 0x" << std::hex << c.action << " target 0x" << c.target;
  }
}

// The edge lists of the banks all come before the status lists. In the four-M/E build a bank's
// status list therefore moves up by 10 only, and what follows the M/E-4 status list by 10 + 18.
TEST(GpiModel, PanelOutputListsByTriggerActionAndTarget) {
  struct Case {
    int32_t trigger, action;
    uint32_t target;
    int32_t head;  // -1 none
  };
  // Level triggers read the status lists and the others the edge lists, with the same bank for
  // rising, falling, NOP or either. Common actions don't cross over: 9 has no list on a level and
  // 0x18 none on an edge. An unset trigger gives none even for a valid target.
  std::vector<Case> cases = {
      {GPI_TRIGGER_LEVEL, 2, 0x211, 65 - kOutEdgeShift},   {GPI_TRIGGER_LEVEL, 2, 0x318, 83 - kOutEdgeShift},
      {GPI_TRIGGER_LEVEL, 2, 0x411, 101 - kOutEdgeShift},  {GPI_TRIGGER_LEVEL, 2, 0xA11, 119 - kOutEdgeShift},
      {GPI_TRIGGER_LEVEL, 0x11, 0x111, 155 - kOutEdgeShift - kOutStatusShift},
      {GPI_TRIGGER_LEVEL, 0, 0, 0},                        {GPI_TRIGGER_LEVEL, 9, 0, -1},
      {GPI_TRIGGER_RISING, 0x11, 0x211, 2},                {GPI_TRIGGER_NOP, 0x11, 0x312, 12},
      {GPI_TRIGGER_ANY, 0x11, 0x418, 22},                  {GPI_TRIGGER_FALLING, 0x11, 0xA11, 32},
      {GPI_TRIGGER_RISING, 0x11, 0x111, 52 - kOutEdgeShift}, {GPI_TRIGGER_RISING, 9, 0, 62 - kOutEdgeShift},
      {GPI_TRIGGER_RISING, 0, 0, 0},                       {GPI_TRIGGER_RISING, 0x18, 0, -1},
      {GPI_TRIGGER_RISING, 0x11, 0x210, -1},               {GPI_TRIGGER_UNSET, 0x11, 0x211, -1},
  };
  // The Common status actions; 0x418 and 0x419 are the "Break" forms of 0x18 and 0x19, with 0x400
  // added.
  for (int32_t action : {0x18, 0x19, 0x1F, 0x28, 0x418, 0x419})
    cases.push_back({GPI_TRIGGER_LEVEL, action, 0, 173 - kOutEdgeShift - kOutStatusShift});
  for (const Case& c : cases)
    EXPECT_EQ(PnlGpiOut_ListFor(c.trigger, c.action, c.target), c.head < 0 ? nullptr : GpiOut_Head(c.head))
        << "trigger " << c.trigger << " action 0x" << std::hex << c.action << " target 0x" << c.target;
}

// The switcher settings are looked up in two ways, by bus or by region, and both must lead into
// the same catalogue.
TEST(GpiModel, SwitcherInputListsByTriggerActionAndBusOrRegion) {
  // Turns a position into the pointer the lookups return, with -1 for no list.
  auto in = [](int32_t head) { return head < 0 ? nullptr : &SwGpiInputCatalogue[head]; };
  const int32_t pp = 255 - kSwInShift, pp_level = 301 - kSwInShift, common = 308 - kSwInShift,
                common_level = 400 - kSwInShift;
  // Serves both tables below; in the second one the bus field carries the region code.
  struct Case {
    const char* trigger;
    int32_t action;
    uint32_t bus, index;
    int32_t head;  // -1 none
  };
  // The bus's high digit picks the bank: 0x101, 0x202, 0x301 and 0x402 give 0, 51, 102 and 153,
  // and 0x1 or 0x2 the list behind the banks. Trigger names must match exactly, so "Level" finds
  // nothing where "_LEVEL" does.
  const std::vector<Case> values = {
      {"_RISING", 0x10, 0x101, 0, 0},   {"NOP", 0x14, 0x202, 3, 51},      {"_ANY", 0x12, 0x301, 0, 102},
      {"_FALLING", 0x13, 0x402, 0, 153}, {"_RISING", 0x17, 0x1, 0, pp},    {"_RISING", 0x18, 0x2, 0, pp},
      {"_RISING", 0x20, 0, 0, common},  {"_RISING", 0x27, 1, 0, common},  {"_RISING", 0x15, 0x101, 0, -1},
      {"_RISING", 0x10, 0x103, 0, -1},  {"_LEVEL", 0x32, 3, 4, common_level}, {"_LEVEL", 0x33, 1, 0, common_level},
      {"_LEVEL", 0x33, 2, 0, -1},       {"_LEVEL", 0x40, 0x201, 1, 95},   {"_LEVEL", 0x40, 0x1, 8, pp_level},
      {"_LEVEL", 0x40, 0x202, 1, -1},   {"_LEVEL", 0x10, 0x101, 0, -1},   {"Level", 0x32, 3, 4, -1},
  };
  for (const Case& c : values)
    EXPECT_EQ(SwGpiInput_ListFor(c.trigger, c.action, c.bus, c.index), in(c.head))
        << c.trigger << " action 0x" << std::hex << c.action << " bus 0x" << c.bus;
  // By bus, action 0 leads to the separate no-target list, which in() can't express. By region,
  // the first row below, action 0 with region 0x2 gives the M/E-1 list instead.
  EXPECT_EQ(SwGpiInput_ListFor("_RISING", 0, 0x101, 0), SwGpiNoTargetList);
  // Edge triggers take two codes for a bank, such as 0x2 and 0x20 for M/E-1, but a level accepts
  // 0x2 and refuses 0x20. Level heads lie 44 behind the bank's: region 0x9 gives 153 on an edge
  // and 153 + 44 = 197 on a level.
  const std::vector<Case> regions = {
      {"_RISING", 0, 0x2, 0, 0},         {"NOP", 0x10, 0x20, 0, 0},        {"_ANY", 0x15, 0x4, 0, 51},
      {"_RISING", 0x11, 0x80, 0, 102},   {"_FALLING", 0x12, 0x9, 0, 153},  {"_RISING", 0x13, 0x1, 0, pp},
      {"_RISING", 0x14, 0x10, 0, pp},    {"_RISING", 0x16, 0x2, 0, -1},    {"_LEVEL", 0x999, 0x2, 0, 44},
      {"_LEVEL", 0x999, 0x8, 0, 146},    {"_LEVEL", 0x999, 0x9, 0, 197},   {"_LEVEL", 0x999, 0x1, 0, pp_level},
      {"_LEVEL", 0x999, 0xFF, 1, common_level}, {"_LEVEL", 0x999, 0xFF, 255, common_level},
      {"_LEVEL", 0x999, 0xFF, 2, -1},    {"_LEVEL", 0x999, 0x20, 0, -1},   {"_LEVEL", 0x10, 0x2, 0, -1},
  };
  for (const Case& c : regions)
    EXPECT_EQ(SwGpiInput_RegionListFor(c.trigger, c.action, c.bus, c.index), in(c.head))
        << c.trigger << " action 0x" << std::hex << c.action << " region 0x" << c.bus;
  // The user regions: one bit each.
  for (uint32_t user = 1; user <= 128; user <<= 1)
    EXPECT_EQ(SwGpiInput_RegionListFor("_RISING", 0x10, 0, user), in(common)) << user;
  // 3 has two bits set, so it names no single user region and gets no list.
  EXPECT_EQ(SwGpiInput_RegionListFor("_RISING", 0x10, 0, 3), nullptr);
  // The fifth M/E starts at 4 x 51 = 204, with its level list at 204 + 44 = 248.
  if (!build::FourMe) {
    EXPECT_EQ(SwGpiInput_ListFor("_RISING", 0x11, 0x502, 0), in(204));
    EXPECT_EQ(SwGpiInput_RegionListFor("_RISING", 0x10, 0xA0, 0), in(204));
    EXPECT_EQ(SwGpiInput_RegionListFor("_LEVEL", 0x999, 0xA, 0), in(248));
  }
}

// Checks the small conversions on their own, at their limits and in both directions where there is
// a way back.
TEST(GpiModel, RegisterRangesFormatCodesAndRegionMasks) {
  struct Range {
    uint32_t argkind;
    int32_t panel, switcher;  // the highest register; 0 none
  };
  for (const Range& r : {Range{GPI_ARG_NONE, 0, 0}, Range{GPI_ARG_REGISTER, 99, 99}, Range{GPI_ARG_KEY_SNAPSHOT, 4, 4},
                         Range{GPI_ARG_EFFECT, 399, 99}, Range{GPI_ARG_PREFS, 16, 16}, Range{GPI_ARG_MACRO, 250, 250}}) {
    for (const bool panel : {true, false}) {
      int32_t lo = 0, hi = 0;
      const int32_t want = panel ? r.panel : r.switcher;
      EXPECT_EQ(Gpi_RegisterRange(r.argkind, panel, &lo, &hi), want != 0) << r.argkind;
      // An entry without a register returns false, and its bounds are not looked at. 0 can mark
      // that case because a real range starts at 1.
      if (want == 0) continue;
      EXPECT_EQ(lo, 1);
      EXPECT_EQ(hi, want) << r.argkind << (panel ? " panel" : " switcher");
    }
  }
  struct Format {
    const char *format, *rate;
    int32_t code;
  };
  // Different pairs can share a code: 1080p at 30/60 and 1035i at 30/60 both give 0x1088. A code
  // can't always be turned back into one format and rate.
  for (const Format& f : {Format{"480i", "any", 0x1080}, Format{"576i", "25/50", 0x1081}, Format{"720p", "x", 0x1083},
                          Format{"1080i", "30/60", 0x1089}, Format{"1080i", "25/50", 0x1087},
                          Format{"1080PsF", "30/60", 0x1091}, Format{"1080PsF", "25/50", 0x108F},
                          Format{"1080PsF", "24", 0x108B}, Format{"1080PsF", "23.976", 0x108A},
                          Format{"1080PsF", "29.97", 0x1090}, Format{"1080p", "25/50", 0x1092},
                          Format{"1080p", "29.97/59.94", 0x1093}, Format{"1080p", "30/60", 0x1088},
                          Format{"1035i", "30/60", 0x1088}})
    EXPECT_EQ(PnlGpi_FormatCode(f.format, f.rate), f.code) << f.format << " " << f.rate;
  struct Mask {
    uint32_t code;
    const char* text;
  };
  // The codes 0x1 to 0x80 keep their own bit in the mask, but 0x9, 0xA, 0x90 and 0xA0 have
  // separate bits: 0x9 is 0x100, not 0x1 with 0x8. 0xFF is the union of them all, 0xFF + 0x300 +
  // 0x3000 = 0x33FF.
  for (const Mask& m : {Mask{0, "0000000000000000"}, Mask{0x1, "0000000000000001"}, Mask{0x2, "0000000000000002"},
                        Mask{0x4, "0000000000000004"}, Mask{0x8, "0000000000000008"}, Mask{0x10, "0000000000000010"},
                        Mask{0x20, "0000000000000020"}, Mask{0x40, "0000000000000040"},
                        Mask{0x80, "0000000000000080"}, Mask{0x9, "0000000000000100"},
                        Mask{0xA, "0000000000000200"}, Mask{0x90, "0000000000001000"},
                        Mask{0xA0, "0000000000002000"}, Mask{0xFF, "00000000000033FF"}}) {
    EXPECT_STREQ(SwGpi_RegionMaskText(m.code), m.text) << m.code;
    EXPECT_EQ(SwGpi_RegionCode(m.text), m.code) << m.text;
  }
}

// Compares the entries field by field, since the lengths alone would not notice two entries
// swapped or an action changed.
TEST(GpiCatalogues, TheCommonListsHoldTheirActionsInOrder) {
  struct Entry {
    std::string name;
    int32_t action;
    uint32_t target, argkind, shown;
  };
  // Panel input Common/Setup, for NOP and either edge.
  std::vector<Entry> common = {{"Master SS ? Rcl", 0x1A, 0, 1, 1},    {"SS ? Rcl", 0x10, 0, 1, 1},
                               {"Master Effect ? Rcl", 0x1B, 0, 1, 1}, {"Effect ? Rcl", 0xC, 0, 5, 1},
                               {"Effect ? Rcl & Run", 0xD, 0, 5, 1},  {"KF Run", 9, 0, 0, 1},
                               {"KF Stop", 0xA, 0, 0, 1},             {"KF Rewind", 0xB, 0, 0, 1},
                               {"Simul ON", 0x1001, 0, 0, 0},         {"Simul OFF", 0x1002, 0, 0, 0}};
  // The custom actions run from 0x100 to 0x109 and are not shown, like the two Simul entries
  // before them.
  for (int32_t i = 1; i <= 10; ++i) common.push_back({"Custom " + std::to_string(i), 0xFF + i, 0, 0, 0});
  for (const Entry& e : std::vector<Entry>{{"FM Src1 Field Freeze", 0x20, 0x711, 0, 1},
                                           {"FM Src2 Field Freeze", 0x20, 0x712, 0, 1},
                                           {"FM Src1 Frame Freeze", 0x21, 0x711, 0, 1},
                                           {"FM Src2 Frame Freeze", 0x21, 0x712, 0, 1},
                                           {"FM Src1 Freeze Off", 0x22, 0x711, 0, 1},
                                           {"FM Src2 Freeze Off", 0x22, 0x712, 0, 1},
                                           {"FM Src1 Clip Record", 0x26, 0x711, 0, 1},
                                           {"FM Src1 Clip Stop", 0x27, 0x711, 0, 1},
                                           {"FM Src2 Clip Record", 0x26, 0x712, 0, 1},
                                           {"FM Src2 Clip Stop", 0x27, 0x712, 0, 1}})
    common.push_back(e);
  // The target carries the FM number in its low digit: FM3 is 0x723. The blank after "Stop" is
  // part of the expected name.
  for (int32_t n = 1; n <= 8; ++n) {
    const std::string fm = "FM" + std::to_string(n);
    common.push_back({fm + " Clip Cueup", 0x23, 0x720u + n, 0, 1});
    common.push_back({fm + " Clip Play", 0x24, 0x720u + n, 0, 1});
    common.push_back({fm + " Clip Stop ", 0x25, 0x720u + n, 0, 1});
  }
  common.push_back({"Shotbox ? Rcl", 0x14, 0, 1, 1});
  common.push_back({"Macro Take", 0x1C, 0, 0, 1});
  common.push_back({"Macro ? Rcl", 0x17, 0, 10, 1});
  // Copied before the two closing entries are added, so that the Aux entry lands ahead of them at
  // index 57. With "Prefs Button ?", "No Action" and the terminator the lists reach 60 and 61
  // entries.
  std::vector<Entry> edge = common;
  edge.push_back({"Aux ? O'ride Src ?", 0x1D, 0x601, 0, 1});
  for (std::vector<Entry>* list : {&common, &edge}) {
    list->push_back({"Prefs Button ?", 0x1F, 0, 9, 1});
    list->push_back({"No Action", 0, 0, 0, 1});
  }
  // Panel output Common for Status.
  std::vector<Entry> status = {{"Error Make", 0x18, 0, 0, 1}, {"Error Break", 0x418, 0, 0, 1},
                               {"Keep Make", 0x19, 0, 0, 1},  {"Keep Break", 0x419, 0, 0, 1}};
  for (int32_t i = 1; i <= 16; ++i) status.push_back({"PREFS " + std::to_string(i), 0x1F, 0, 9, 1});
  status.push_back({"Device Recording", 0x28, 0, 0, 1});
  status.push_back({"No Action", 0, 0, 0, 1});
  // A generic lambda, because the input and output catalogues have different entry types. The
  // expected name is a std::string, so names are compared by text and not by address.
  auto check = [](const char* what, const auto* head, const std::vector<Entry>& want) {
    size_t i = 0;
    for (; head[i].action != -1 && i < want.size(); ++i) {
      const Entry& w = want[i];
      EXPECT_EQ(head[i].name, w.name) << what << " " << i;
      EXPECT_EQ(head[i].action, w.action) << what << " " << w.name;
      EXPECT_EQ(head[i].target, w.target) << what << " " << w.name;
      EXPECT_EQ(head[i].argkind, w.argkind) << what << " " << w.name;
      EXPECT_EQ(head[i].shown, w.shown) << what << " " << w.name;
    }
    // The loop stops at the shorter side: this line catches a list that ends early, the next one a
    // list with more entries than expected.
    EXPECT_EQ(i, want.size()) << what;
    EXPECT_EQ(head[i].action, -1) << what;
  };
  check("common", GpiIn_Head(366 - kInShift), common);
  check("common for edges", GpiIn_Head(426 - kInShift), edge);
  // Only the Aux entry carries the aux mark here; its neighbour "Macro ? Rcl" at 56 does not.
  EXPECT_EQ(GpiIn_Head(426 - kInShift)[57].aux, 1u);
  EXPECT_EQ(GpiIn_Head(426 - kInShift)[56].aux, 0u);
  check("output common status", GpiOut_Head(173 - kOutEdgeShift - kOutStatusShift), status);
}

// The result tells whether there is anything to report, and the text is empty when there is not.
// Fields are joined with ", " behind the caller's opening. An illegal register adds "And Reg No.
// Illegal." on a second line, or stands alone without the opening when no field is missing.
TEST(GpiModel, FieldCheckMessages) {
  struct Case {
    std::vector<const char*> fields;
    bool illegal;
    const char* opening;
    const char* text;
  };
  const std::vector<Case> cases = {
      {{"Target", "Trigger Type"}, false, "Please Set ", "Please Set Target, Trigger Type."},
      {{"Reg No"}, false, "Please Set ", "Please Set Reg No."},
      {{}, true, "Please Set ", "Reg No. Illegal."},
      {{"Target"}, true, "Please Set ", "Please Set Target, \nAnd Reg No. Illegal."},
      {{"Port"}, false, "Please set ", "Please set Port."},
      {{}, false, "Please Set ", ""},
  };
  for (const Case& c : cases) {
    char out[GPI_MESSAGE_SIZE];
    EXPECT_EQ(GpiCheck_Message(out, sizeof out, c.opening, c.fields.data(), static_cast<int32_t>(c.fields.size()),
                               c.illegal),
              c.text[0] != '\0');
    EXPECT_STREQ(out, c.text);
  }
}

}  // namespace
