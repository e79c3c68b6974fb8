// The region kinds, their unit cells and maps, the region pane's selection rules through the
// dispatcher, and the router level selector.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "tests/components/pane_support.h"

using namespace pane_test;

namespace {

class Regions : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    ActiveSwrCount = 0;
    ActiveDmeCount = 0;
    SwrFormat = 0;
    BoardFcAlt[0] = BoardFcAlt[1] = 0;
    ShowProbe();
  }
  // Active switchers SWR1.. and DMEs DME1.., as the device structure leaves them.
  static void Units(int32_t switchers, int32_t dmes) {
    for (int32_t i = 0; i < switchers; ++i) {
      std::snprintf(SwrRecords[i].name, sizeof SwrRecords[i].name, "SWR%d", i + 1);
      ActiveSwr[i] = &SwrRecords[i];
    }
    for (int32_t i = 0; i < dmes; ++i) {
      std::snprintf(DmeRecords[i].name, sizeof DmeRecords[i].name, "DME%d", i + 1);
      ActiveDme[i] = &DmeRecords[i];
    }
    ActiveSwrCount = switchers;
    ActiveDmeCount = dmes;
  }
  static std::vector<int32_t> Codes(int32_t kind, int32_t first, int32_t count) {
    std::vector<int32_t> out;
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = first; i < first + count; ++i) out.push_back(t->entries[i].id);
    return out;
  }
  static uint32_t State(int32_t kind, int32_t code) { return static_cast<uint32_t>(Region_GetState(kind, code)); }
  static uint32_t Selected(int32_t pane, int32_t code) { return PaneKey(pane, code)->selected; }
  void TouchKey(int32_t pane, int32_t key) {
    const Point p = KeyCentre(pane, key);
    ASSERT_GE(p.x, 0) << "no key " << key;
    Touch(p.x, p.y);
  }
  intptr_t Answer(size_t from) {
    const auto quit = ProbeOf(LMSG_PANEQUIT, from);
    return quit.size() == 1 ? quit[0].b : -99;
  }
};

TEST_F(Regions, EveryKindHoldsColsTimesRowsCells) {
  int32_t stars = 0;
  for (int32_t kind = 0; kind < REGION_KINDS; ++kind) {
    const RegionTable* t = Region_Table(kind);
    ASSERT_NE(t, nullptr) << kind;
    int32_t n = 0;
    while (t->entries[n].id >= 0) ++n;
    EXPECT_EQ(n, t->cols * t->rows) << "kind " << kind;
    EXPECT_EQ(RegionMap_RowCount(kind), build::FourMe && (kind == 30 || kind == 31) ? 10 : 8);
    for (int32_t i = 0; i < n; ++i) {
      if (t->entries[i].id > 0) { EXPECT_NE(t->entries[i].label, nullptr) << kind << " code " << t->entries[i].id; }
      stars += t->entries[i].state == 2;
    }
    EXPECT_STREQ(Region_GetName(kind), t->name);
  }
  EXPECT_EQ(Region_Table(REGION_KINDS), nullptr);
  EXPECT_EQ(Region_Table(-1), nullptr);
  EXPECT_EQ(Region_GetName(47), nullptr);
  EXPECT_EQ(Region_GetState(47, 257), 0);
  EXPECT_EQ(OpenRegionPopup(47, 0), 0);
  // Every kind but the unit and group id copies and the assigned kind starts with one reference.
  EXPECT_EQ(stars, REGION_KINDS - 3);

  struct Shape {
    int32_t kind;
    const char* name;
    int32_t cols5, rows5, cols4, rows4;
  };
  for (const Shape& s : {Shape{0, "SETUP", 6, 4, 4, 4}, Shape{4, "EFFECT", 8, 5, 8, 5},
                         Shape{17, "WSNAP", 6, 1, 3, 1}, Shape{19, "KSNAP", 8, 6, 8, 3},
                         Shape{24, "UNITIDCP", 5, 4, 5, 4}, Shape{46, "ASSIGNED", 1, 1, 1, 1}}) {
    const RegionTable* t = Region_Table(s.kind);
    EXPECT_STREQ(t->name, s.name);
    EXPECT_EQ(t->cols, build::FourMe ? s.cols4 : s.cols5) << s.kind;
    EXPECT_EQ(t->rows, build::FourMe ? s.rows4 : s.rows5) << s.kind;
  }
}

// Every cell of every kind whose code has a fixed label shows that label.
TEST_F(Regions, EveryFixedCodeHasItsLabelInEveryKind) {
  std::map<int32_t, std::string> labels = {
      {256, "PP"},       {257, "ME1"},       {258, "ME2"},       {259, "ME3"},       {264, "ME4"},
      {266, "ME5"},      {260, "PP\nSub"},   {261, "ME1\nSub"},  {262, "ME2\nSub"},  {263, "ME3\nSub"},
      {265, "ME4\nSub"}, {267, "ME5\nSub"},  {320, "PBUS"},      {336, "GPI"},       {352, "RTR"},
      {368, "MCRO"},     {384, "MTR"},       {512, "PNL"},       {513, "TLY"},       {514, "RTR"},
      {515, "XLN"},      {516, "GUI"},       {517, "GUI"}};
  for (int32_t k = 1; k <= 8; ++k) {
    const std::string key = "\nKey" + std::to_string(k);
    labels[k] = (k == 1 ? "PP" : "") + key;
    for (int32_t bank = 1; bank <= 5; ++bank)
      labels[bank * 16 + k] = (k == 1 ? "ME" + std::to_string(bank) : "") + key;
    labels[271 + k] = "USR" + std::to_string(k);
    labels[287 + k] = "DME\n" + std::to_string(k) + "ch";
  }
  for (int32_t d = 1; d <= 12; ++d) labels[303 + d] = "DEV" + std::to_string(d);
  int32_t seen = 0;
  for (int32_t kind = 0; kind < REGION_KINDS; ++kind) {
    const RegionTable* t = Region_Table(kind);
    ASSERT_NE(t, nullptr) << kind;
    for (int32_t i = 0; t->entries[i].id >= 0; ++i) {
      const auto it = labels.find(t->entries[i].id);
      if (it == labels.end()) continue;
      ++seen;
      ASSERT_NE(t->entries[i].label, nullptr) << kind;
      EXPECT_EQ(std::string(t->entries[i].label), it->second) << "kind " << kind << " code " << it->first;
    }
  }
  EXPECT_GT(seen, 0);
}

// Every kind's name and cells in row order ("-" an empty cell). The four-M/E build narrows some
// kinds and moves P/P into the M/E-5 place, so there only the cells past the bank codes are
// compared, on the kinds it keeps at their width.
TEST_F(Regions, EveryKindHasItsNameAndCellsInRowOrder) {
  const std::string kEffect = "257 258 259 264 266 256 320 336 / 272 273 274 275 276 277 278 279 / "
                              "288 289 290 291 292 293 294 295 / 304 305 306 307 308 309 310 311 / ";
  const std::string kSub = "261 262 263 265 267 260 - - / ";
  const std::string kUsr = "272 273 274 275 276 277 278 279 / ";
  const std::string kDme = "288 289 290 291 292 293 294 295";
  const std::string kDmeHalf = "288 289 - - 292 293 294 295";
  const std::string kDev = "304 305 306 307 308 309 310 311 / 312 313 314 315 - ";
  struct Kind {
    const char* name;
    std::string cells;
  };
  const Kind kKinds[REGION_KINDS] = {
      {"SETUP", "- - - - - - / - - - - - - / 512 516 - - - - / 513 514 515 - - -"},
      {"INITSTAT", "- - - - / - - - - / 512 - - -"},
      {"KEYMEM", "- -"},
      {"VPROCMEM", "- -"},
      {"EFFECT", kEffect + "312 313 314 315 - 384 368 -"},
      {"EFFECT", kEffect + "312 313 314 315 - 368 - -"},
      {"EFFECT", "257 258 259 264 256 - 336 - / - - - - - - 320 - / " + kUsr + kDmeHalf + " / " + kDev + "368 - -"},
      {"EFFECT", "257 258 259 264 256 320 336 384 / " + kUsr + kDmeHalf + " / " + kDev + "- 368 -"},
      {"EFFECT", "1024 1025"},
      {"EFFECT", "1024 1025"},
      {"EFFECT", "1024 1025"},
      {"EFFECT", "1024 1025"},
      {"EFFECT", "1024 1025"},
      {"SNAPSHOT", "257 258 259 264 266 256 352 384 / " + kUsr + kDme},
      {"SNAPSHOT", "257 258 259 264 266 256 352 - / " + kUsr + kDme},
      {"SNAPSHOT", "257 258 259 264 256 - 352 - / " + kUsr + kDmeHalf},
      {"SNAPSHOT", "257 258 259 264 256 - 352 384 / " + kUsr + kDmeHalf},
      {"WSNAP", "257 258 259 264 266 256"},
      {"DSNAP", "257 258 259 264 266 256"},
      {"KSNAP", "17 18 19 20 21 22 23 24 / 33 34 35 36 37 38 39 40 / 49 50 51 52 53 54 55 56 / "
                "65 66 67 68 69 70 71 72 / 81 82 83 84 85 86 87 88 / 1 2 3 4 5 6 7 8"},
      {"SHOTBOX", "512"},
      {"MACRO", "512"},
      {"MACROATC", "512"},
      {"FRAMEMEM", "- -"},
      {"UNITIDCP", "1280 1281 1282 1283 1291 / 1284 1285 1286 1287 1288 / 1289 1290 - - - / 1296 1297 1300 1301 -"},
      {"GROUPIDCP", "1536 1537 1538 1539 1547 / 1540 1541 1542 1543 1544 / 1545 1546 - - - / 1552 1553 1556 1557 -"},
      {"EFFECT", "257 258 259 264 266 256 320 336 / " + kSub + kUsr + kDme + " / " + kDev + "368 - -"},
      {"SNAPSHOT", "257 258 259 264 266 256 352 - / " + kSub + kUsr + kDme},
      {"EFFECT", "257 258 259 264 266 256 320 336 / " + kSub + kUsr + kDme + " / " + kDev + "384 368 -"},
      {"SNAPSHOT", "257 258 259 264 266 256 352 384 / " + kSub + kUsr + kDme},
      {"WSNAP", "257 258 259 264 266 256 / 261 262 263 265 267 260"},
      {"DSNAP", "257 258 259 264 266 256 / 261 262 263 265 267 260"},
      {"FRAMEMEM", "- -"},
      {"MENUMACRO", "517"},
      {"EFFECT", "- - - - - 320 - - / " + kDev + "- - -"},
      {"EFFECT", "- - - - - 320 - - / " + kDev + "- - -"},
      {"EFFECT", "1792 1793 1794 1795"},
      {"EFFECT", "1792 1793 1794 1795"},
      {"EFFECT", "1792 1793 1794 1795"},
      {"FRAMEMEM", "- -"},
      {"FMNAME", "- -"},
      {"USRSETUP", "- - - / - - -"},
      {"USRSETUP", "- -"},
      {"EFFECT", "1792 1793 1794"},
      {"EFFECT", "1792 1793 1794"},
      {"EFFECT", "1792 1793 1794"},
      {"ASSIGNED", "-"},
  };
  const std::set<int32_t> kNarrowerInFourMe = {0, 14, 15, 17, 18, 19};
  const auto is_bank = [](int32_t code) { return (code >= 1 && code <= 88) || (code >= 256 && code <= 267); };
  for (int32_t kind = 0; kind < REGION_KINDS; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const RegionTable* t = Region_Table(kind);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(Region_GetName(kind), kKinds[kind].name);
    if (build::FourMe && kNarrowerInFourMe.count(kind)) continue;
    std::istringstream in(kKinds[kind].cells);
    std::vector<int32_t> want;
    for (std::string cell; in >> cell;)
      if (cell != "/") want.push_back(cell == "-" ? 0 : std::stoi(cell));
    int32_t n = 0;
    while (t->entries[n].id >= 0) ++n;
    ASSERT_EQ(n, static_cast<int32_t>(want.size()));
    for (int32_t i = 0; i < n; ++i) {
      if (build::FourMe && (is_bank(want[i]) || is_bank(t->entries[i].id))) continue;
      EXPECT_EQ(t->entries[i].id, want[i]) << "cell " << i;
    }
  }
}

// The maps of the setup, initial status and panel kinds name each region's device and file tag.
TEST_F(Regions, TheMapsOfThePanelKindsNameEveryCell) {
  struct Cell {
    int32_t kind, row, column, code;
    const char *unit, *device, *tag;
  };
  for (const Cell& c : {Cell{0, 2, 0, 512, "PNL", "PNL", "PST"}, Cell{0, 2, 1, 516, "PNL", "GUI", "PST"},
                        Cell{0, 3, 0, 513, "SYS", "TLY", "PST"}, Cell{0, 3, 1, 514, "SYS", "RTR", "PST"},
                        Cell{0, 3, 2, 515, "SYS", "XLN", "PST"}, Cell{0, 0, 11, 0, "SWR", "DEV", "SST"},
                        Cell{0, 1, 0, 0, "DME", "DEV", "DST"}, Cell{1, 1, 11, 0, "DME", "CHF", "DIS"},
                        Cell{1, 2, 0, 512, "PNL", "PNL", "PIS"}, Cell{13, 3, 0, 352, "RTR", "PNL", "PRS"},
                        Cell{13, 4, 0, 384, "MTR", "PNL", "PMS"}, Cell{20, 0, 0, 512, "PNL", "PNL", "PSB"},
                        Cell{21, 0, 0, 512, "PNL", "PNL", "PMR"}, Cell{22, 0, 0, 512, "PNL", "PNL", "PMA"},
                        Cell{33, 0, 0, 517, "GUI", "GUI", "MMR"}}) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " row " + std::to_string(c.row));
    EXPECT_EQ(RegionMap_GetCode(c.kind, c.row, c.column), c.code);
    EXPECT_STREQ(RegionMap_GetRowUnit(c.kind, c.row), c.unit);
    EXPECT_STREQ(RegionMap_GetDevice(c.kind, c.row, c.column), c.device);
    EXPECT_STREQ(RegionMap_GetTag(c.kind, c.row, c.column), c.tag);
  }
}

TEST_F(Regions, KindsStartWithTheirReferences) {
  EXPECT_EQ(Region_GetSelected(4), 257);
  EXPECT_EQ(State(4, 258), 1u);
  EXPECT_EQ(Region_GetSelected(34), 304);  // the first cell that is not empty
  EXPECT_EQ(State(34, 320), 1u);
  EXPECT_EQ(Region_GetSelected(24), 0);    // every copy region selected, none the reference
  EXPECT_EQ(State(24, 1280), 1u);
  EXPECT_EQ(Region_GetState(4, 9999), 0);
  EXPECT_STREQ(Region_Table(19)->entries[0].label, "ME1\nKey1");
  EXPECT_STREQ(Region_Table(19)->entries[1].label, "\nKey2");
  EXPECT_STREQ(Region_Table(9)->entries[0].label, "DME\n1-2ch");
  EXPECT_STREQ(Region_Table(8)->entries[0].label, "DME\n1-4ch");
  EXPECT_STREQ(Region_Table(43)->entries[1].label, "DME\n5-6ch");
  EXPECT_STREQ(Region_Table(36)->entries[1].label, "DME\n3-4ch");
  if (build::FourMe) {
    // No M/E-5: P/P takes its place and leaves a hole after it.
    EXPECT_EQ(Codes(4, 0, 8), (std::vector<int32_t>{257, 258, 259, 264, 256, 0, 320, 336}));
    EXPECT_EQ(Codes(26, 8, 6), (std::vector<int32_t>{261, 262, 263, 265, 260, 0}));
    EXPECT_EQ(Region_GetState(4, 266), 0);
  } else {
    EXPECT_EQ(Codes(4, 0, 8), (std::vector<int32_t>{257, 258, 259, 264, 266, 256, 320, 336}));
  }
}

TEST_F(Regions, SetupKindTakesTheSwitchersAndDmes) {
  Units(2, 2);
  if (!build::FourMe) {
    BoardFcAlt[0] = 1;
    SwrFormat = FORMAT_1080P;  // the FC cells are allowed
  }
  const int32_t id = OpenRegionPopup(0, 0);
  ASSERT_NE(id, 0);
  const RegionTable* t = Region_Table(0);
  std::vector<std::string> labels;
  for (int32_t i = 0; i < t->cols; ++i) labels.push_back(t->entries[i].label ? t->entries[i].label : "");
  if (build::FourMe) {
    // With four DME channels the four-M/E build leaves the FC cells out.
    EXPECT_EQ(Codes(0, 0, 4), (std::vector<int32_t>{896, 898, 899, 901}));
    EXPECT_EQ(labels, (std::vector<std::string>{"SWR1", "SWR1\n CCR", "SWR2", "SWR2\n CCR"}));
  } else {
    EXPECT_EQ(Codes(0, 0, 6), (std::vector<int32_t>{896, 897, 898, 899, 900, 901}));
    EXPECT_EQ(labels, (std::vector<std::string>{"SWR1", "SWR1\n   FC", "SWR1\n CCR", "SWR2", "SWR2\n   FC",
                                                "SWR2\n CCR"}));
  }
  EXPECT_EQ(Codes(0, t->cols, 3), (std::vector<int32_t>{1152, 1153, 0}));
  EXPECT_STREQ(t->entries[t->cols].label, "DME1");
  // The map names every switcher's three files, FC or not.
  for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(RegionMap_GetCode(0, 0, c), 896 + c);
  EXPECT_EQ(RegionMap_GetCode(0, 0, 6), 0);
  EXPECT_STREQ(RegionMap_GetTag(0, 0, 0), "SST");
  EXPECT_STREQ(RegionMap_GetTag(0, 0, 1), "SFS");
  EXPECT_STREQ(RegionMap_GetTag(0, 0, 5), "SCC");
  EXPECT_STREQ(RegionMap_GetDevice(0, 0, 4), "DEV");
  EXPECT_EQ(RegionMap_GetCode(0, 1, 1), 1153);
  EXPECT_STREQ(RegionMap_GetTag(0, 1, 1), "DST");
  EXPECT_STREQ(RegionMap_GetRowUnit(0, 2), "PNL");
  EXPECT_EQ(RegionMap_GetRowNumber(0, 3), 6);

  Ticks(20);
  TouchKey(id, PANE_KEY_ALL);  // everything was selected: all cleared
  EXPECT_EQ(Selected(id, 896), 0u);
  EXPECT_EQ(Selected(id, 1152), 0u);
  TouchKey(id, PANE_KEY_ALL);  // all selected, the first the reference
  EXPECT_EQ(Selected(id, 896), 2u);
  EXPECT_EQ(Selected(id, 899), 1u);
  EXPECT_EQ(Selected(id, 512), 1u);
  const size_t from = ProbeLog().size();
  TouchKey(id, PANE_KEY_OK);
  EXPECT_EQ(Answer(from), 1);
  EXPECT_EQ(Region_GetSelected(0), 896);
  EXPECT_EQ(State(0, 512), 1u);

  // From nothing selected, one switcher cell: the four-M/E build takes every switcher cell along.
  const int32_t again = OpenRegionPopup(0, 0);
  Ticks(20);
  TouchKey(again, PANE_KEY_ALL);
  TouchKey(again, 901);
  EXPECT_EQ(Selected(again, 901), 2u);
  EXPECT_EQ(Selected(again, 896), build::FourMe ? 1u : 0u);
  EXPECT_EQ(Selected(again, 899), build::FourMe ? 1u : 0u);
  EXPECT_EQ(Selected(again, 512), 0u);
  EXPECT_EQ(Selected(again, 1152), 0u);
}

TEST_F(Regions, TooManySwitchersFillOnlyTheirRow) {
  Units(3, 0);
  if (!build::FourMe) {
    BoardFcAlt[0] = 1;
    SwrFormat = FORMAT_1080P;  // three cells a switcher
  }
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  Region_Rebuild(0);
  const std::string log = testing::internal::GetCapturedStdout();
  GL_DebugMode = 0;
  const RegionTable* t = Region_Table(0);
  if (build::FourMe) {
    EXPECT_EQ(Codes(0, 0, 4), (std::vector<int32_t>{896, 898, 899, 901}));
  } else {
    EXPECT_EQ(Codes(0, 0, 6), (std::vector<int32_t>{896, 897, 898, 899, 900, 901}));
  }
  EXPECT_EQ(t->entries[t->cols].id, 0) << "the DME row is not written into";
  EXPECT_EQ(RegionMap_GetCode(0, 0, 8), 904);  // the map has room for four switchers
  EXPECT_NE(log.find("Region_BuildUnitEntries(0)"), std::string::npos) << log;
  // Five switchers pass the map's twelve columns too, still within the row.
  for (int32_t i = 3; i < 5; ++i) {
    std::snprintf(SwrRecords[i].name, sizeof SwrRecords[i].name, "SWR%d", i + 1);
    ActiveSwr[i] = &SwrRecords[i];
  }
  ActiveSwrCount = 5;
  Region_Rebuild(0);
  EXPECT_EQ(RegionMap_GetCode(0, 0, 11), 896 + 11);
  EXPECT_EQ(RegionMap_GetCode(0, 1, 0), 0);
}

TEST_F(Regions, UnitKindsOfTwoCellsAndUserSetup) {
  Units(2, 0);
  Region_Rebuild(23);
  EXPECT_EQ(Codes(23, 0, 2), (std::vector<int32_t>{896, 897}));
  EXPECT_STREQ(Region_Table(23)->entries[1].label, "SWR2");
  EXPECT_EQ(RegionMap_GetCode(23, 0, 1), 897);
  EXPECT_STREQ(RegionMap_GetDevice(23, 0, 1), "FMEM");
  Region_Rebuild(41);
  EXPECT_EQ(Codes(41, 0, 6), (std::vector<int32_t>{896, 897, 898, 899, 900, 901}));
  EXPECT_STREQ(Region_Table(41)->entries[4].label, "SWR2\nUsrSrc");
  EXPECT_STREQ(RegionMap_GetTag(41, 0, 5), "SUP");
  Units(1, 0);
  Region_Rebuild(23);
  EXPECT_EQ(Codes(23, 0, 2), (std::vector<int32_t>{896, 0}));
  EXPECT_EQ(RegionMap_GetCode(23, 0, 1), 0);
  // A long unit name is cut to the label buffer.
  std::strcpy(SwrRecords[0].name, "SWRLONGNAME1234");
  Region_Rebuild(41);
  EXPECT_STREQ(Region_Table(41)->entries[1].label, "SWRLONGNAME1234");
}

TEST_F(Regions, ReferenceMovesWithTheTouchedKey) {
  Units(1, 0);
  const int32_t id = OpenRegionPopup(4, 0);
  Ticks(20);
  ASSERT_EQ(Selected(id, 257), 2u);
  TouchKey(id, 258);  // selected, not the reference: becomes it
  EXPECT_EQ(Selected(id, 258), 2u);
  EXPECT_EQ(Selected(id, 257), 1u);
  TouchKey(id, 258);  // the reference: cleared, the first selected key takes over
  EXPECT_EQ(Selected(id, 258), 0u);
  EXPECT_EQ(Selected(id, 257), 2u);
  TouchKey(id, 258);  // unselected: becomes the reference
  EXPECT_EQ(Selected(id, 258), 2u);
  EXPECT_EQ(Selected(id, 257), 1u);
  EXPECT_EQ(Region_GetSelected(4), 257) << "nothing written before OK";
  ClosePopup(id);
  EXPECT_EQ(Region_GetSelected(4), 257);
  EXPECT_EQ(State(4, 258), 1u);

  const int32_t again = OpenRegionPopup(4, 0);
  Ticks(20);
  TouchKey(again, 259);
  const size_t from = ProbeLog().size();
  TouchKey(again, PANE_KEY_OK);
  EXPECT_EQ(Answer(from), 1);
  EXPECT_EQ(Region_GetSelected(4), 259);
}

// The frame memory kinds always keep a reference: kind 32 holds one region only, the reference;
// kind 39 keeps its reference when it is pressed and moves it to another region that is.
TEST_F(Regions, FrameMemoryKindsKeepTheirReference) {
  Units(2, 0);
  struct Step {
    int32_t touch;  // region touched, 0 none (the pane as it opens)
    uint32_t first, second;  // selections of regions 896 and 897 after it
  };
  struct Case {
    int32_t kind;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {32, {{0, 2, 0}, {897, 0, 2}, {897, 0, 2}}},
      {39, {{0, 2, 1}, {896, 2, 1}, {897, 1, 2}}},
  };
  for (const Case& c : cases) {
    const int32_t id = OpenRegionPopup(c.kind, 0);
    Ticks(20);
    for (const Step& step : c.steps) {
      if (step.touch) TouchKey(id, step.touch);
      EXPECT_EQ(Selected(id, 896), step.first) << "kind " << c.kind << " after " << step.touch;
      EXPECT_EQ(Selected(id, 897), step.second) << "kind " << c.kind << " after " << step.touch;
    }
    ClosePopup(id);
  }
}

TEST_F(Regions, WithoutSwitchersTheSwitcherRegionsStayOut) {
  Units(0, 1);
  const int32_t id = OpenRegionPopup(4, 0);
  Ticks(20);
  const uint32_t before = Selected(id, 258);
  TouchKey(id, 258);  // refused: flashes, changes nothing
  EXPECT_EQ(Selected(id, 258), before);
  TouchKey(id, 272);  // a user region is a switcher region too
  EXPECT_EQ(Selected(id, 272), 1u);
  TouchKey(id, 320);  // P-Bus is not
  EXPECT_EQ(Selected(id, 320), 2u);
  TouchKey(id, PANE_KEY_ALL);  // something selected: all cleared
  EXPECT_EQ(Selected(id, 320), 0u);
  TouchKey(id, PANE_KEY_ALL);
  EXPECT_EQ(Selected(id, 257), 0u);
  EXPECT_EQ(Selected(id, 279), 0u);
  EXPECT_EQ(Selected(id, 288), 2u);  // "DME\n1ch" is the reference
  EXPECT_EQ(Selected(id, 289), 1u);
  EXPECT_EQ(Selected(id, 320), 1u);
  TouchKey(id, PANE_KEY_SWR_ALL);  // no switcher: nothing happens
  EXPECT_EQ(Selected(id, 257), 0u);
  const size_t from = ProbeLog().size();
  TouchKey(id, PANE_KEY_OK);
  EXPECT_EQ(Answer(from), 1);
  EXPECT_EQ(Region_GetSelected(4), 288);

  // Kinds 34 and 35 make their first device the reference.
  const int32_t dev = OpenRegionPopup(34, 0);
  Ticks(20);
  TouchKey(dev, PANE_KEY_ALL);
  TouchKey(dev, PANE_KEY_ALL);
  EXPECT_EQ(Selected(dev, 304), 2u);
  EXPECT_EQ(Selected(dev, 320), 1u);
}

TEST_F(Regions, FixDmeChannelsMovesTheReference) {
  Units(1, 0);
  EXPECT_EQ(Region_GetSelected(13), 257);
  Region_FixDmeChannels(13);  // a switcher is there: nothing changes
  EXPECT_EQ(Region_GetSelected(13), 257);
  Units(0, 0);
  Region_FixDmeChannels(13);
  EXPECT_EQ(Region_GetSelected(13), 288);
  EXPECT_EQ(State(13, 257), 0u);
  EXPECT_EQ(State(13, 272), 0u);
  EXPECT_EQ(State(13, 352), 1u);  // RTR is not a switcher region
  Region_FixDmeChannels(20);      // no "DME\n1ch" cell: nothing
  EXPECT_EQ(Region_GetSelected(20), 512);
}

TEST_F(Regions, SwitcherAllTakesTheBankGroup) {
  Units(1, 0);
  Mp2Flag[0] = 0;  // no MP2: the banks and the user row
  const int32_t id = OpenRegionPopup(4, 0);
  Ticks(20);
  TouchKey(id, PANE_KEY_SWR_ALL);  // the group was selected: cleared, the reference moves on
  for (int32_t code : {257, 258, 256, 272, 279}) EXPECT_EQ(Selected(id, code), 0u) << code;
  EXPECT_EQ(Selected(id, 320), 2u);  // the first key still selected
  TouchKey(id, PANE_KEY_SWR_ALL);
  EXPECT_EQ(Selected(id, 257), 2u);
  EXPECT_EQ(Selected(id, 256), 1u);
  EXPECT_EQ(Selected(id, 279), 1u);
  EXPECT_EQ(Selected(id, 320), 1u);
  EXPECT_EQ(Selected(id, 288), 1u) << "the DME row is not in the group";
  ClosePopup(id);

  // With MP2 the group is the banks, their Sub row and the user row.
  Mp2Flag[0] = 1;
  ASSERT_EQ(IsMp2Available(), 1);
  const int32_t sub = OpenRegionPopup(26, 0);
  Ticks(20);
  TouchKey(sub, PANE_KEY_SWR_ALL);
  for (int32_t code : {257, 261, 260, 272, 279}) EXPECT_EQ(Selected(sub, code), 0u) << code;
  EXPECT_EQ(Selected(sub, 288), 1u);
  EXPECT_EQ(Selected(sub, 320), 2u);
}

TEST_F(Regions, SingleChoiceReportsTheCode) {
  Units(1, 0);
  const int32_t id = OpenRegionPopup(34, 1);
  PaneRecord* p = Popup_Find(id);
  EXPECT_EQ(p->h, 3 * 44 + 26);
  EXPECT_EQ(p->y, 220 - p->h / 2);
  EXPECT_EQ(PaneKey(id, PANE_KEY_OK), nullptr);
  EXPECT_EQ(Selected(id, 304), 0u);
  Ticks(20);
  size_t from = ProbeLog().size();
  TouchKey(id, 306);
  EXPECT_EQ(Answer(from), 306);
  const int32_t miss = OpenRegionPopup(34, 1);
  Ticks(20);
  from = ProbeLog().size();
  Touch(120, 80);
  EXPECT_EQ(Answer(from), 0);
  EXPECT_FALSE(IsPopupOpen(miss));
  EXPECT_EQ(Region_GetSelected(34), 304);
}

// Where the multi-choice pane puts "OK", and on which widths the ALL keys join it: the four-M/E
// build places "OK" a third of the way across and offers ALL from three columns on.
TEST_F(Regions, OkAndAllKeysFollowThePaneWidth) {
  Units(1, 1);
  struct Case {
    int32_t kind;
    bool all5, all4;  // an "ALL" key in swmenu5, in swmenu4
  };
  const Case cases[] = {
      {17, true, true},    // WSNAP: six columns, three in swmenu4
      {43, false, true},   // three DME groups
      {8, false, false},   // two DME halves
      {4, true, true},
  };
  for (const Case& c : cases) {
    const int32_t id = OpenRegionPopup(c.kind, 0);
    ASSERT_NE(id, 0) << c.kind;
    const PaneRecord* p = Popup_Find(id);
    const PaneButtonRecord* ok = PaneKey(id, PANE_KEY_OK);
    ASSERT_NE(ok, nullptr) << c.kind;
    EXPECT_EQ(ok->x, (build::FourMe ? p->w / 3 : p->w / 2) - 30) << c.kind;
    EXPECT_EQ(ok->y, p->h - 50) << c.kind;
    const PaneButtonRecord* all = PaneKey(id, PANE_KEY_ALL);
    const bool want = build::FourMe ? c.all4 : c.all5;
    EXPECT_EQ(all != nullptr, want) << c.kind;
    if (all) {
      EXPECT_EQ(all->x, p->w - 75) << c.kind;
    }
    ClosePopup(id);
  }
}

// With four DME channels swmenu4 keeps a switcher's cells together: clearing one clears them all,
// and the reference passes to a region that stays selected.
TEST_F(Regions, FourMeSwitcherCellsAreClearedTogether) {
  if (!build::FourMe) return;  // a rule of the four-M/E build only
  Units(2, 1);
  ASSERT_NE(Swr_HasFourDmeChannels(), 0);
  const int32_t id = OpenRegionPopup(0, 0);
  Ticks(20);
  ASSERT_EQ(Selected(id, 896), 2u);
  ASSERT_EQ(Selected(id, 1152), 1u);
  TouchKey(id, 896);  // the reference, a switcher cell
  for (int32_t code : {896, 898, 899, 901}) EXPECT_EQ(Selected(id, code), 0u) << code;
  EXPECT_EQ(Selected(id, 1152), 2u);
  EXPECT_EQ(Selected(id, 512), 1u);
  TouchKey(id, 899);  // selected again: every switcher cell with it
  EXPECT_EQ(Selected(id, 899), 2u);
  for (int32_t code : {896, 898, 901}) EXPECT_EQ(Selected(id, code), 1u) << code;
  EXPECT_EQ(Selected(id, 1152), 1u);
}

TEST_F(Regions, CopyKindsToggleAndSelectByRow) {
  Units(1, 0);
  const int32_t id = OpenRegionPopup(24, 0);
  PaneRecord* p = Popup_Find(id);
  EXPECT_EQ(p->w, 5 * 64 + 176);
  EXPECT_EQ(PaneKey(id, 1280)->x, 115);
  ASSERT_NE(PaneKey(id, PANE_KEY_SWR_ALL_ROW), nullptr);
  ASSERT_NE(PaneKey(id, PANE_KEY_DME_ALL_ROW), nullptr);
  Ticks(20);
  TouchKey(id, 1282);
  EXPECT_EQ(Selected(id, 1282), 0u);
  TouchKey(id, 1282);
  EXPECT_EQ(Selected(id, 1282), 1u);
  TouchKey(id, PANE_KEY_SWR_ALL_ROW);  // the switcher row had selections: cleared
  EXPECT_EQ(Selected(id, 1280), 0u);
  EXPECT_EQ(Selected(id, 1291), 0u);
  EXPECT_EQ(Selected(id, 1296), 1u);
  TouchKey(id, PANE_KEY_SWR_ALL_ROW);
  EXPECT_EQ(Selected(id, 1288), 1u);
  TouchKey(id, PANE_KEY_DME_ALL_ROW);
  EXPECT_EQ(Selected(id, 1297), 0u);
  EXPECT_EQ(Selected(id, 1280), 1u);
  TouchKey(id, PANE_KEY_ALL);
  TouchKey(id, PANE_KEY_ALL);
  EXPECT_EQ(Selected(id, 1280), 1u) << "no reference in the copy kinds";
  EXPECT_EQ(Selected(id, 1301), 1u);
}

TEST_F(Regions, MapsNameTheFilesOfEachRegion) {
  int32_t row = -1, column = -1;
  EXPECT_EQ(RegionMap_FindCode(4, 292, &row, &column), 0);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(column, 4);
  EXPECT_STREQ(RegionMap_GetDevice(4, 2, 4), "CH1");
  EXPECT_STREQ(RegionMap_GetDeviceAt(4, 2, 5), "CH2");  // a DME row: column modulo 2
  EXPECT_STREQ(RegionMap_GetDeviceAt(4, 3, 5), "DV6");
  EXPECT_STREQ(RegionMap_GetTag(4, 3, 11), "PTL");
  EXPECT_STREQ(RegionMap_GetRowUnit(4, 7), "MTR");
  EXPECT_EQ(RegionMap_GetRowNumber(4, 6), 8);
  EXPECT_EQ(RegionMap_GetTag(24, 0, 0), nullptr);
  EXPECT_STREQ(RegionMap_GetDevice(24, 0, 3), "VPROCMEM");
  EXPECT_STREQ(RegionMap_GetTag(33, 0, 0), "MMR");
  RegionMap_FindCode(4, 9999, &row, &column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  for (auto bad : {std::pair<int32_t, int32_t>{-1, 0}, {REGION_MAP_ROWS, 0}, {0, -1}, {0, 12}}) {
    EXPECT_EQ(RegionMap_GetCode(4, bad.first, bad.second), 0);
    EXPECT_EQ(RegionMap_GetDevice(4, bad.first, bad.second), nullptr);
    EXPECT_EQ(RegionMap_GetTag(4, bad.first, bad.second), nullptr);
  }
  EXPECT_EQ(RegionMap_GetRowUnit(4, 8), nullptr);
  EXPECT_EQ(RegionMap_GetRowNumber(47, 0), 0);
  if (build::FourMe) {
    EXPECT_STREQ(RegionMap_GetRowUnit(17, 4), "P/P");  // the M/E-5 row is left out
    EXPECT_EQ(RegionMap_GetCode(4, 0, 4), 256);
  } else {
    EXPECT_STREQ(RegionMap_GetRowUnit(17, 4), "ME5");
    EXPECT_EQ(RegionMap_GetCode(26, 0, 10), 267);
  }
}

// The wipe and DME snapshot maps with Sub regions: each Sub beside its bank in column 1; in the
// four-M/E build ten rows of column 0, the banks numbered 0-4 and their Sub regions 5-9.
TEST_F(Regions, TheWipeAndDmeSnapshotMapsPlaceTheSubRegions) {
  struct Bank {
    int32_t code, sub_code;
    const char* device;
    const char* sub_device;
  };
  std::vector<Bank> banks = {{257, 261, "ME1", "ME1S"}, {258, 262, "ME2", "ME2S"}, {259, 263, "ME3", "ME3S"},
                             {264, 265, "ME4", "ME4S"}, {266, 267, "ME5", "ME5S"}, {256, 260, "PP", "PPS"}};
  if (build::FourMe) banks.erase(banks.begin() + 4);
  const int32_t n = static_cast<int32_t>(banks.size());
  for (const auto& kind : {std::pair<int32_t, const char*>{30, "SWS"}, {31, "SDS"}}) {
    for (int32_t b = 0; b < n; ++b) {
      SCOPED_TRACE(std::to_string(kind.first) + " " + banks[b].device);
      const int32_t sub_row = build::FourMe ? b + n : b, sub_column = build::FourMe ? 0 : 1;
      EXPECT_EQ(RegionMap_GetCode(kind.first, b, 0), banks[b].code);
      EXPECT_EQ(RegionMap_GetRowNumber(kind.first, b), b);
      EXPECT_EQ(RegionMap_GetCode(kind.first, sub_row, sub_column), banks[b].sub_code);
      EXPECT_STREQ(RegionMap_GetDevice(kind.first, sub_row, sub_column), banks[b].sub_device);
      EXPECT_STREQ(RegionMap_GetTag(kind.first, sub_row, sub_column), kind.second);
      EXPECT_EQ(RegionMap_GetRowNumber(kind.first, sub_row), sub_row);
      if (build::FourMe) { EXPECT_EQ(RegionMap_GetCode(kind.first, b, 1), 0); }
    }
  }
}

TEST_F(Regions, RouterLevels) {
  EXPECT_EQ(RouterLevel_GetMask(), 0xFF);
  EXPECT_EQ(RouterLevel_SetMask(5), 0);
  EXPECT_EQ(RouterLevel_GetMask(), 5);
  EXPECT_EQ(RouterLevel_GetState(1), 1);
  EXPECT_EQ(RouterLevel_GetState(2), 0);
  EXPECT_EQ(RouterLevel_GetState(3), 1);
  EXPECT_EQ(RouterLevel_GetState(9), 0);
  EXPECT_EQ(RouterLevel_SetState(9, 1), -1);

  const int32_t id = OpenRouterLevelPopup(0);
  PaneRecord* p = Popup_Find(id);
  EXPECT_EQ(p->w, 8 * 64 + 26);
  EXPECT_EQ(p->y, 450 - p->h / 2);
  EXPECT_EQ(Selected(id, 1), 1u);
  EXPECT_EQ(Selected(id, 2), 0u);
  Ticks(20);
  TouchKey(id, 2);
  TouchKey(id, 1);
  TouchKey(id, PANE_KEY_ALL);  // something selected: all cleared
  EXPECT_EQ(Selected(id, 2), 0u);
  TouchKey(id, PANE_KEY_ALL);
  EXPECT_EQ(Selected(id, 8), 1u);
  TouchKey(id, 8);
  size_t from = ProbeLog().size();
  TouchKey(id, PANE_KEY_OK);
  EXPECT_EQ(Answer(from), 1);
  EXPECT_EQ(RouterLevel_GetMask(), 0x7F);

  const int32_t single = OpenRouterLevelPopup(1);
  EXPECT_EQ(Popup_Find(single)->y, 370 - Popup_Find(single)->h / 2);
  Ticks(20);
  from = ProbeLog().size();
  TouchKey(single, 4);
  EXPECT_EQ(Answer(from), 4);
  const int32_t miss = OpenRouterLevelPopup(1);
  Ticks(20);
  from = ProbeLog().size();
  Touch(120, 80);
  EXPECT_EQ(Answer(from), 0);
  EXPECT_FALSE(IsPopupOpen(miss));
  EXPECT_EQ(RouterLevel_GetMask(), 0x7F);
}

}  // namespace
