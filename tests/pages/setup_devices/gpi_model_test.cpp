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
  int32_t start = 0;
  for (int32_t i = 0; i < size; ++i) {
    if (table[i].action != -1) continue;
    heads->push_back(start);
    lengths->push_back(i + 1 - start);
    EXPECT_EQ(table[i].shown, 0u) << "terminator at " << i;
    EXPECT_GE(i, 1);
    EXPECT_EQ(table[i - 1].action, 0) << "No Action before " << i;
    EXPECT_STREQ(table[i - 1].name, "No Action");
    EXPECT_EQ(table[i - 1].shown, 1u);
    start = i + 1;
  }
  EXPECT_EQ(start, size) << "the last list ends the catalogue";
}

// The per-bank run of a catalogue, by M/E count: what the banks give, then the rest.
std::vector<int32_t> Repeat(const std::vector<int32_t>& bank, const std::vector<int32_t>& rest) {
  std::vector<int32_t> out;
  for (int32_t b = 0; b < build::MeCount; ++b) out.insert(out.end(), bank.begin(), bank.end());
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}
std::vector<int32_t> HeadsOf(const std::vector<int32_t>& lengths) {
  std::vector<int32_t> heads;
  int32_t at = 0;
  for (int32_t n : lengths) {
    heads.push_back(at);
    at += n;
  }
  return heads;
}

struct CatalogueCase {
  const char* name;
  std::vector<int32_t> lengths;  // of every list in order
  int32_t total5;
};

TEST(GpiCatalogues, EveryHeadLengthAndTotal) {
  std::vector<int32_t> in_lengths = {2};
  for (int32_t n : Repeat({28, 30, 2}, {30, 32, 2, 60, 61})) in_lengths.push_back(n);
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
  EXPECT_EQ(GPI_IN_ENTRIES, build::FourMe ? 427 : 487);
  std::vector<int32_t> level_heads, level_lengths;
  ListsOf(GpiLevelCatalogue, GPI_LEVEL_ENTRIES, &level_heads, &level_lengths);
  EXPECT_EQ(level_lengths, std::vector<int32_t>{13});
  std::vector<int32_t> none_heads, none_lengths;
  ListsOf(SwGpiNoTargetList, 2, &none_heads, &none_lengths);
  EXPECT_EQ(none_lengths, std::vector<int32_t>{2});
}

TEST(GpiCatalogues, TheNamedHeadsOfTheFiveMeBuild) {
  if (build::FourMe) GTEST_SKIP() << "the five-M/E heads";
  const std::vector<int32_t> in = {GPI_IN_HEAD_NONE,          GpiIn_BankMainHead(0), GpiIn_BankSubHead(0),
                                   GpiIn_BankLevelHead(0),    GpiIn_BankMainHead(4), GpiIn_BankSubHead(4),
                                   GpiIn_BankLevelHead(4),    GPI_IN_HEAD_PP,        GPI_IN_HEAD_PP_SUB,
                                   GPI_IN_HEAD_PP_LEVEL,      GPI_IN_HEAD_COMMON,    GPI_IN_HEAD_COMMON_EDGE};
  EXPECT_EQ(in, (std::vector<int32_t>{0, 2, 30, 60, 242, 270, 300, 302, 332, 364, 366, 426}));
  EXPECT_EQ((std::vector<int32_t>{GpiOut_BankEdgeHead(0), GpiOut_BankEdgeHead(5), GPI_OUT_HEAD_COMMON_EDGE,
                                  GpiOut_BankStatusHead(0), GpiOut_BankStatusHead(5), GPI_OUT_HEAD_COMMON_STATUS}),
            (std::vector<int32_t>{2, 52, 62, 65, 155, 173}));
  EXPECT_EQ((std::vector<int32_t>{SwGpiIn_BankHead(1), SwGpiIn_BankLevelHead(1), SwGpiIn_BankHead(5),
                                  SwGpiIn_BankLevelHead(5), SW_GPI_IN_HEAD_COMMON, SW_GPI_IN_HEAD_COMMON_LEVEL}),
            (std::vector<int32_t>{51, 95, 255, 301, 308, 400}));
  EXPECT_EQ((std::vector<int32_t>{SwGpiOut_BankEdgeHead(4), SwGpiOut_BankStatusHead(4), SwGpiOut_BankEdgeHead(5),
                                  SwGpiOut_BankStatusHead(5), SW_GPI_OUT_HEAD_COMMON_STATUS}),
            (std::vector<int32_t>{174, 207, 217, 252, 262}));
}

TEST(GpiCatalogues, ClipStopNamesEndWithABlankAndHiddenEntriesAreNotFound) {
  for (int32_t head : {GPI_IN_HEAD_COMMON, GPI_IN_HEAD_COMMON_EDGE}) {
    int32_t stops = 0;
    for (const GpiActionEntry* e = GpiIn_Head(head); e->action != -1; ++e) {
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
  const GpiActionEntry* found = GpiAction_Find(0x102, 0, list);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->action, -1);
  EXPECT_EQ(GpiAction_FormatText(&port, found, list), 0);
  EXPECT_STREQ(port.text, "");
  EXPECT_EQ(GpiAction_Find(2, 0x210, nullptr), nullptr);
}

TEST(GpiModel, ListSelectionTextsAndFormats) {
  PnlGpiInputPort port{};
  port.reg = 4;
  GpiActionEntry* list = PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x11, 0x412);
  ASSERT_EQ(list, GpiIn_Head(GpiIn_BankMainHead(2)));
  EXPECT_EQ(GpiAction_FormatText(&port, GpiAction_Find(0x11, 0x412, list), list), 0);
  EXPECT_STREQ(port.text, "M/E-3 K2 SS 4 Rcl");
  port.aux_bus = 3;
  port.source = 12;
  list = PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x1D, 0x601);
  EXPECT_EQ(GpiAction_FormatText(&port, GpiAction_Find(0x1D, 0x601, list), list), 0);
  EXPECT_STREQ(port.text, "Aux 3 O'ride Src 12");
  EXPECT_EQ(PnlGpi_ActionListFor(GPI_TRIGGER_LEVEL, 0, 0x300), GpiIn_Head(GpiIn_BankLevelHead(1)));
  EXPECT_EQ(PnlGpi_ActionListFor(GPI_TRIGGER_LEVEL, 0x10FF, 0xF001), GpiLevelCatalogue);
  EXPECT_EQ(PnlGpi_ActionListFor(GPI_TRIGGER_RISING, 0x55, 0), nullptr);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x1087), 0x10FF);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x1004), 0x100F);
  EXPECT_EQ(PnlGpi_LevelActionGroup(0x1006), 0x1FFF);
  EXPECT_EQ(PnlGpi_FormatCode("1080i", "25/50"), 0x1087);
  EXPECT_EQ(PnlGpi_FormatCode("1080PsF", "50"), 0x1090);
  EXPECT_EQ(PnlGpi_FormatCode("1080p", "24"), 0x1088);

  char text[GPI_TEXT_SIZE];
  GpiOutActionEntry* out = PnlGpiOut_ListFor(GPI_TRIGGER_LEVEL, 0x1F, 0);
  ASSERT_EQ(out, GpiOut_Head(GPI_OUT_HEAD_COMMON_STATUS));
  EXPECT_EQ(PnlGpiOut_FormatText(text, sizeof text, 7, PnlGpiOut_FindEntry(0x1F, 0, out), out), 0);
  EXPECT_STREQ(text, "PREFS 7");
  EXPECT_EQ(PnlGpiOut_FindEntry(0x55, 0, out), nullptr);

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
  char name[16];
  SwGpi_TargetName(sw, name, sizeof name);
  EXPECT_STREQ(name, "M/E-1");
  EXPECT_EQ(SwGpiAction_FormatText(text, 5, &SwGpiInputCatalogue[SwGpiIn_BankHead(0) + 20], "M/E-1", sizeof text), 0);
  EXPECT_STREQ(text, "M/E-1 SS 5 Rcl");
}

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
