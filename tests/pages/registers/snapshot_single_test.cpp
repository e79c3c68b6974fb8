// The Snapshot pages with one list (Lock, Delete, Rename): the region masks of selections made in
// the real region pane, the range by row, knob and ALL key, the list entries with their marks, the
// Delete box, the Rename keyboard, Recall, the region status strip and the state the pages share;
// and of all the operation pages the register knobs, scroll bars and ALL keys as the screen shows
// them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "components/tabs.h"
#include "core/graphics.h"
#include "core/page_tables.h"
#include "kit/boxes.h"
#include "tests/pages/registers/snapshot_harness.h"

namespace {

using namespace snapshot_test;

using SnapshotLists = SnapshotPageTest;
const ListRecord& kList = SnapshotRangeLists[0];
const ListRecord& kRenameList = SnapshotRenameLists[0];

// Upper-case digits with no prefix or leading zeros, as the put lines carry the mask: 0x400102
// gives "400102" and an empty mask gives "0". A 32-bit value needs at most eight digits, so the
// text fits the buffer.
std::string Hex(uint32_t mask) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", mask);
  return text;
}

// The expected masks follow from one bit per region. In the larger build P/P is 0x1, M/E-1 0x2,
// M/E-2 0x4, User1 0x40, DME1 0x4000, RTR 0x400000 and P/P Sub 0x800000; under FourMe those from
// User1 on sit one bit lower. So RTR, User3 and M/E-1 give 0x400000 + 0x100 + 0x2 = 0x400102, or
// 0x200082 under FourMe.
TEST_F(SnapshotLists, SelectionsInTheRealPaneGiveTheRegionMask) {
  struct Case {
    const char* what;
    bool mp2;
    int32_t dme_model;
    int32_t kind;
    std::vector<const char*> regions;  // touched in order: the last is current
    uint32_t mask5, mask4;
    // With more than one region chosen the key names the current one and adds a second line, which
    // has three dots in the panes without MP2 and two in the MP2 pane.
    const char* label;
  };
  const Case cases[] = {
      {"plain", false, 0, 14, {"RTR", "User3", "M/E-1"}, 0x400102, 0x200082, "M/E-1\netc..."},
      {"nothing", false, 0, 14, {}, 0, 0, "Not\nSelected"},
      {"DME1 model 5", false, 5, 15, {"M/E-2", "DME5"}, 0x40004, 0x20004, "DME 5ch\netc..."},
      {"MP2", true, 0, 27, {"P/P", "M/E-1 Sub"}, 0x1000001, 0x800001, "M/E-1 Sub\netc.."},
      {"one", true, 0, 27, {"P/P Sub"}, 0x800000, 0x400000, "P/P Sub"},
      // Only model 5 halves the DME channels; swmenu4's model 7 keeps the MP2 pane too.
      {"DME1 model 7 with MP2", true, 7, 27, {"M/E-2 Sub"}, 0x2000000, 0x1000000, "M/E-2 Sub"},
  };
  for (const Case& c : cases) {
    // The MP2 flag and the DME model decide the pane kind, so they are reset and set before the
    // page opens; a case run after an MP2 one would otherwise inherit pane 27.
    ResetSidesAndSplit();
    if (c.mp2) SetMp2(1);
    GL_DmeModel[0] = c.dme_model;
    Open(kLock);
    EXPECT_EQ(Snapshot_PaneKind(), c.kind) << c.what;
    std::vector<uint32_t> codes;
    for (const char* r : c.regions) codes.push_back(Code(r));
    ChooseRegions(codes);
    EXPECT_EQ(LabelOf(1), c.label) << c.what;
    Sent();
    TouchButton(49);
    const uint32_t mask = build::FourMe ? c.mask4 : c.mask5;
    // The put reads mask, first register, last register. Lock goes out even with mask 0, unlike
    // Delete, which does nothing without a region.
    EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Lock#" + Hex(mask) + ",1,1"}) << c.what;
    if (c.regions.empty()) {
      // The list falls back to M/E-1's.
      Push(Stored("M/E-1", 3, "me1three"));
      EXPECT_EQ(CellOf(1, 1, 2), "me1three");
      // The region index is not the mask bit: M/E-1 has index 0 but mask 0x2.
      EXPECT_EQ(SnapshotState.region, 0);
    }
  }
}

TEST_F(SnapshotLists, ThePaneWithoutMp2OffersTheBanksOfTheBuild) {
  const std::vector<std::string> users = {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"};
  const std::vector<std::string> dme_all = {"DME\n1ch", "DME\n2ch", "DME\n3ch", "DME\n4ch",
                                            "DME\n5ch", "DME\n6ch", "DME\n7ch", "DME\n8ch"};
  const std::vector<std::string> dme_half = {"DME\n1ch", "DME\n2ch", "DME\n5ch", "DME\n6ch", "DME\n7ch", "DME\n8ch"};
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b, const std::vector<std::string>& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
  };
  struct Case {
    int32_t dme_model;
    int32_t kind;
    std::vector<std::string> keys;  // the region keys in pane order
  };
  // Under FourMe the two pane kinds differ in number but offer the same keys; in the larger build
  // kind 15 lacks ME5 as well as DME channels 3 and 4.
  const std::vector<Case> cases = build::FourMe
                           ? std::vector<Case>{{0, 14, join({"ME1", "ME2", "PP", "RTR"}, users, dme_half)},
                                               {5, 15, join({"ME1", "ME2", "PP", "RTR"}, users, dme_half)}}
                           : std::vector<Case>{
                                 {0, 14, join({"ME1", "ME2", "ME3", "ME4", "ME5", "PP", "RTR"}, users, dme_all)},
                                 {5, 15, join({"ME1", "ME2", "ME3", "ME4", "PP", "RTR"}, users, dme_half)}};
  for (const Case& c : cases) {
    ResetSidesAndSplit();
    GL_DmeModel[0] = c.dme_model;
    // Every page of the family opens the same pane.
    for (uint32_t page : {kAttribute, kLock, kDelete, kRename}) {
      Open(page);
      ASSERT_EQ(Snapshot_PaneKind(), c.kind);
      TouchButton(1);
      const PaneRecord* pane = TopPane();
      ASSERT_NE(pane, nullptr) << std::hex << page;
      std::vector<std::string> keys;
      // The key array ends at a negative id. Ids 0x100 to 0x1FF are the region keys, which leaves
      // out the pane's other keys, and keys with disabled at 2 are not counted as offered.
      for (const PaneButtonRecord* k = pane->keys; k && k->id >= 0; ++k)
        if (k->id >= 0x100 && k->id < 0x200 && k->disabled != 2) keys.push_back(k->label ? k->label : "");
      EXPECT_EQ(keys, c.keys) << std::hex << page << " kind " << std::dec << c.kind;
      ClosePopup(static_cast<int32_t>(pane->id));
    }
  }
  Sent();  // the list reads the pages queued go now, not into the next test's lines
}

TEST_F(SnapshotLists, LockFollowsTheFirstRegisterAndTheRangeStaysWithin99) {
  Open(kLock);
  ChooseRegions({Code("M/E-1")});
  // Rows are zero-based and registers one-based, so register 98 is row 97. It is the one locked
  // register, which lets the test move the start of the range off it while it stays inside the
  // range.
  Push(Stored("M/E-1", 98, "n98", "L"));
  // Num goes first: with a count of 2 the Register knob may still reach 98, since 98 + 2 - 1 = 99.
  TurnKnob(2, 2);
  TurnKnob(1, 98);
  EXPECT_EQ(Marked(1), Rows(97, 98));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Lock@Lock#true")) << "the key shows register 98 locked";
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@UnLock#2,98,99"});
  // Touching row 96 moves the start to register 97 and keeps Num at 2. Register 98 is still locked
  // and in the range, yet the key turns to Lock because only the first register decides.
  TouchRow(kList, 96);
  EXPECT_EQ(Marked(1), Rows(96, 97));
  EXPECT_EQ(KnobValue(1), 97);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Lock@Lock#false"));
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Lock#2,97,98"});

  // Num 20, then the Register knob at 91: registers 80..99.
  TurnKnob(2, 20);
  // A range starting at 91 would end at 91 + 20 - 1 = 110, so the start is pulled back to 99 - 20
  // + 1 = 80 and Num keeps its value.
  TurnKnob(1, 91);
  EXPECT_EQ(Marked(1), Rows(79, 98));
  EXPECT_EQ(KnobValue(1), 80);
  TurnKnob(1, 100);
  EXPECT_EQ(SnapshotState.first, 79) << "the knob stops at 99";

  TouchAll(kList);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  EXPECT_EQ(KnobValue(2), 99);
  EXPECT_EQ(KnobValue(1), 1);
  // A second touch does not bring back the range of 80 to 99; it goes to register 1 with Num 1.
  TouchAll(kList);
  EXPECT_EQ(Marked(1), Rows(0, 0));
  EXPECT_EQ(KnobValue(2), 1);

  // Recall, which no record carries: lower-case mask, a blank after the comma, then one register.
  ChooseRegions({Code("P/P")});
  TurnKnob(1, 12);
  TurnKnob(2, 3);
  Sent();
  // The range is 12 to 14 when this event arrives, but the line names register 12 alone and Num
  // falls to 1 with it.
  PostButton("LOCAL@Snapshot@Lock@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Recall#1, 12"});
  EXPECT_EQ(SnapshotState.count, 1);
  EXPECT_EQ(KnobValue(2), 1);
  EXPECT_EQ(Marked(1), Rows(11, 11));
}

TEST_F(SnapshotLists, ListsAreReadOnceAndTakeOnlyWellFormedEntries) {
  Open(kLock);
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Snapshot@Attribute@M/E-1@List"});
  ChooseRegions({Code("M/E-2")});
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Snapshot@Attribute@M/E-2@List"});
  // An entry for all 99 registers, even empty ones, counts as a complete list, so opening another
  // page on the same region asks for nothing.
  Push(AllEmpty("M/E-2"));
  Open(kDelete);
  EXPECT_TRUE(Containing(Sent(), "@List").empty()) << "the store holds all 99";
  Push(Stored("M/E-2", 5, "five"));
  EXPECT_EQ(CellOf(1, 1, 4), "five");
  // The first has six fields instead of seven, the next two have registers just outside 1 to 99,
  // M/E-9 is no region, and the last is well formed but belongs to a region that is not on show.
  // The row must keep its text each time.
  for (const std::string& bad : {Entry("M/E-2", "5,six,,,,"), Entry("M/E-2", "0,zero,,,,,"),
                                 Entry("M/E-2", "100,hundred,,,,,"), Stored("M/E-9", 5, "nine"),
                                 Stored("M/E-1", 5, "other")}) {
    Push(bad);
    EXPECT_EQ(CellOf(1, 1, 4), "five") << bad;
  }
}

TEST_F(SnapshotLists, RegistersHeldElsewhereAreMarkedAndDimmed) {
  Open(kLock);
  ChooseRegions({Code("M/E-1")});
  // Register 7 is row 6. Column 2 shows a lower-case e when the current region's register is empty
  // but another region holds it; columns 4 to 7 name the region classes holding it, in the order
  // M/E, USR, DME, RTR.
  Push({Empty("M/E-1", 7), Stored("M/E-2", 7, "m2")});
  EXPECT_EQ(CellOf(1, 2, 6), "e");
  EXPECT_EQ(CellOf(1, 4, 6), "M/E");
  EXPECT_EQ(CellOf(1, 5, 6), "");
  EXPECT_GT(CellPixels(kList, 1, 6, 0x787878), 0) << "no selected region holds register 7";
  EXPECT_EQ(CellPixels(kList, 1, 6, 0xFFFFFF), 0);
  EXPECT_GT(CellPixels(kList, 4, 6, 0x787878), 0) << "no selected M/E region holds it";
  // The class titles of the operation columns.
  const char* titles[] = {"M/E", "USR", "DME", "RTR"};
  for (int32_t c = 0; c < 4; ++c) EXPECT_TRUE(ShowsText(374 + 40 * c, 155, titles[c], 3, 0xB4FFC8, 2)) << titles[c];

  // M/E-1 is chosen last to stay current, so the mark remains e; the colour alone changes, because
  // a selected region, M/E-2, now holds the register.
  ChooseRegions({Code("M/E-2"), Code("M/E-1")});
  EXPECT_EQ(CellOf(1, 2, 6), "e");
  EXPECT_GT(CellPixels(kList, 1, 6, 0xFFFFFF), 0) << "M/E-2 is selected now";
  EXPECT_GT(CellPixels(kList, 4, 6, 0xFFFFFF), 0);
  Push({Stored("User2", 7, "u2"), Stored("RTR", 7, "r")});
  EXPECT_EQ(CellOf(1, 5, 6), "USR");
  EXPECT_EQ(CellOf(1, 7, 6), "RTR");
  EXPECT_GT(CellPixels(kList, 5, 6, 0x787878), 0) << "User2 is not selected";
  Push({Empty("M/E-2", 7), Empty("User2", 7), Empty("RTR", 7)});
  EXPECT_EQ(CellOf(1, 2, 6), "E") << "no region holds it any more";
  EXPECT_EQ(CellOf(1, 4, 6), "");
}

TEST_F(SnapshotLists, DeleteAsksFirstAndRenameSendsTheCleanedName) {
  Open(kDelete);
  ChooseRegions({});
  Sent();
  TouchButton(49);
  EXPECT_EQ(Box_GetOpenKind(), 0) << "nothing is selected";
  ChooseRegions({Code("M/E-1")});
  TurnKnob(1, 4);
  TurnKnob(2, 3);
  Sent();
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Snapshot Delete");
  // The pixels of the box the page opened are kept and compared below with the same box opened by
  // hand with the expected text, which checks the message as drawn.
  const std::vector<RgbColor> shown = BoxPixels();
  TouchBoxKey(32);  // No
  EXPECT_TRUE(Puts().empty());
  Box_Open(BOX_QUESTION, "Snapshot Delete", 1,
           BoxArg("This operation will cause the data to be\ndeleted.\n\nContinue?"), 0, 0);
  Tick();
  EXPECT_TRUE(BoxPixels() == shown);
  Box_Close();
  TouchButton(49);
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,4,6"});

  // The keyboard takes eight characters, so the stored ten-character name is offered as LongName.
  Push(Stored("M/E-1", 4, "LongName12"));
  Open(kRename);
  EXPECT_EQ(KnobValue(1), 4);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  EXPECT_STREQ(BoxCurrent.entry, "LongName");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  // Colon and blank are each replaced by an underscore, not dropped: "a: b" gives "a__b".
  AnswerKeyboard("a: b");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Rename#2,4,a__b"});
  TouchButton(49);
  AnswerKeyboard("..");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Rename#2,4,__"}) << "dots alone are a name too";
  TouchButton(49);
  AnswerKeyboard("");
  EXPECT_TRUE(Puts().empty()) << "an empty name sends nothing";

  TouchRow(kRenameList, 9);
  EXPECT_EQ(KnobValue(1), 10);
  TurnKnob(1, 20);
  EXPECT_EQ(List_GetCurrentRow(1), 19);
  PostButton("LOCAL@Snapshot@Rename@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Recall#2, 20"});
}

TEST_F(SnapshotLists, StatusStripShowsTheRegionsHoldingTheFirstRegister) {
  constexpr RgbColor kGround = 0x081928;
  SetMp2(1);
  Open(kLock);
  // The Sub side is touched last and so is current; its name is the one shown after the register
  // number.
  ChooseRegions({Code("DME2"), Code("User3"), Code("M/E-1 Sub")});
  // Register 1 is held by three selected regions, one of them locked, and by two that are not
  // selected, which gives white, red and grey.
  Push({Stored("M/E-1 Sub", 1, "sub1"), Stored("User3", 1, "u3", "L"), Stored("DME2", 1, "d2"),
        Stored("RTR", 1, "r"), Stored("User5", 1, "u5")});
  Tick();
  EXPECT_EQ(Probe(311, 81), 0x003241u);
  EXPECT_EQ(Probe(311, 140), 0x081928u);
  EXPECT_TRUE(ShowsText(320, 84, "1:  sub1", 3, 0xB4FFC8, 2));
  EXPECT_TRUE(ShowsTextOver(356, 103, "ME1S", 2, 0xFFFFFF, kGround)) << "only the Sub side holds it";
  EXPECT_TRUE(ShowsTextOver(330, 118, "USR", 2, 0xE48B1B, kGround));
  EXPECT_TRUE(ShowsTextOver(390, 118, "3", 2, 0xFF0000, kGround)) << "locked in a selected region";
  EXPECT_TRUE(ShowsTextOver(420, 118, "5", 2, 0x464646, kGround)) << "not selected";
  EXPECT_TRUE(ShowsTextOver(500, 118, "DME", 2, 0xE48B1B, kGround));
  EXPECT_TRUE(ShowsTextOver(545, 118, "2", 2, 0xFFFFFF, kGround));
  EXPECT_TRUE(ShowsTextOver(645, 118, "ch", 2, 0xE48B1B, kGround));
  if (build::FourMe) EXPECT_TRUE(ShowsTextOver(630, 103, "RTR", 2, 0x464646, kGround)) << "line 1 with MP2";
  else EXPECT_TRUE(ShowsTextOver(670, 118, "RTR", 2, 0x464646, kGround));

  // Without MP2 the banks only, at their places.
  ResetSidesAndSplit();
  Push({Stored("M/E-2", 2, "m2"), Stored("P/P", 2, "pp"), Stored("RTR", 2, "r2")});
  TurnKnob(1, 2);
  Tick();
  EXPECT_TRUE(ShowsTextOver(370, 103, "ME2", 2, 0xFFFFFF, kGround));
  if (build::FourMe) {
    EXPECT_TRUE(ShowsTextOver(490, 103, "P/P", 2, 0xFFFFFF, kGround));
    EXPECT_TRUE(ShowsTextOver(550, 103, "RTR", 2, 0xFFFFFF, kGround));
  } else {
    EXPECT_TRUE(ShowsTextOver(530, 103, "P/P", 2, 0xFFFFFF, kGround));
    EXPECT_TRUE(ShowsTextOver(670, 118, "RTR", 2, 0xFFFFFF, kGround));
  }
}

TEST_F(SnapshotLists, PagesShareTheRegionsAndTheRange) {
  Open(kLock);
  ChooseRegions({Code("User1"), Code("M/E-1")});
  TurnKnob(2, 3);
  TurnKnob(1, 10);
  for (uint32_t page : {kDelete, kAttribute}) {
    Open(page);
    EXPECT_EQ(Marked(1), Rows(9, 11)) << std::hex << page;
    EXPECT_EQ(LabelOf(1), "M/E-1\netc...") << std::hex << page;
    EXPECT_EQ(KnobValue(1), 10) << std::hex << page;
    EXPECT_EQ(KnobValue(2), 3) << std::hex << page;
  }
}

// The knobs of the six operation pages are whole register numbers 1-99 that show the shared range
// on entry and step one register a wheel notch.
TEST_F(SnapshotLists, EveryOperationPageShowsItsRegisterKnobsAsWholeNumbers) {
  // SnapshotState is shared by the pages, so the values this test overwrites are saved here and
  // put back at the end.
  const int32_t first = SnapshotState.first, first2 = SnapshotState.first2, count = SnapshotState.count;
  const std::string k0 = "Panel@Common@Knob0", k1 = "Panel@Common@Knob1", k2 = "Panel@Common@Knob2";
  // Each entry is knob id, label, panel knob, maximum and shown value. Start values are zero-based
  // in the state, so first 4 shows as 5 and first2 9 as 10, while count 2 shows as 2.
  const std::vector<RegisterKnob> range = {{1, "Register", k0, 99, 5}, {2, "Num", k1, 99, 2}};
  const std::vector<RegisterKnob> copy = {{1, "From Reg", k0, 99, 5}, {2, "To Reg", k1, 99, 10}, {3, "Num", k2, 99, 2}};
  const std::vector<RegisterKnob> swap = {
      {1, "Left Reg", k0, 99, 5}, {2, "Right Reg", k1, 99, 10}, {3, "Num", k2, 99, 2}};
  const std::pair<uint32_t, std::vector<RegisterKnob>> pages[] = {
      {kLock, range}, {kCopy, copy}, {kMove, copy}, {kSwap, swap}, {kDelete, range},
      {kRename, {{1, "Register", k0, 99, 5}}}};
  for (const auto& page : pages) {
    SnapshotState.first = 4;
    SnapshotState.first2 = 9;
    SnapshotState.count = 2;
    ExpectRegisterKnobs(page.first, page.second);
  }
  SnapshotState.first = first;
  SnapshotState.first2 = first2;
  SnapshotState.count = count;
}

TEST_F(SnapshotLists, ScrollBarsAndAllKeysSitBesideTheLists) {
  const int32_t first = SnapshotState.first, first2 = SnapshotState.first2, count = SnapshotState.count;
  // The last flag says whether the list has an ALL key. Rename has none; it works on one register.
  const RegisterListPages pages = {
      {kAttribute, {{1, 654, 150, 414, true}}},
      {kLock, {{1, 652, 150, 414, true}}},
      {kCopy, {{1, 332, 130, 394, true}, {2, 652, 130, 394, true}}},
      {kSwap, {{1, 332, 130, 394, true}, {2, 652, 130, 394, true}}},
      {kDelete, {{1, 652, 150, 414, true}}},
      {kRename, {{1, 652, 150, 414, false}}},
  };
  ExpectListFrames(pages);
  SnapshotState.first = first;
  SnapshotState.first2 = first2;
  SnapshotState.count = count;
}

TEST_F(SnapshotLists, RecordsBuildWithTheSnapshotSideColumnAndTheirTab) {
  const uint32_t pages[] = {kAttribute, kLock, kCopy, kMove, kSwap, kDelete, kRename};
  for (int32_t i = 0; i < 7; ++i) {
    Open(pages[i]);
    EXPECT_EQ(HF_SelectedTab, i + 1) << std::hex << pages[i];
    EXPECT_TRUE(ShowsImage(3, 138, IMG_VF_on)) << "\"Snapshot\" lit on " << std::hex << pages[i];
    EXPECT_TRUE(ShowsImage(3, 73, IMG_VF_off));
  }
  const char* labels[] = {"Master\nSnapshot", "Snapshot", "Wipe\nSnapshot", "DME\nSnapshot", "Key\nSnapshot"};
  for (int32_t k = 0; k < 5; ++k) EXPECT_STREQ(VFObjects[k].label, labels[k]);
  Open(kStatus);
  // The side keys are 65 pixels apart from y 73, which puts Snapshot, the second, at 138.
  for (int32_t k = 0; k < 5; ++k) EXPECT_TRUE(ShowsImage(3, 73 + 65 * k, IMG_VF_off)) << "none lit: key " << k + 1;
  for (const PageRecord* r = SnapshotPages; r->id != PAGE_TABLE_END; ++r) {
    if (r->id != kStatus) continue;
    for (const PageComponent& c : r->comp) EXPECT_NE(c.kind, KIND_TABS) << "the Status page has no tabs";
  }
}

}  // namespace
