// The Effect 1-99 pages with one list (Lock, Delete, Rename): region masks chosen in the real
// region pane, register entries, the range by touch, knob and ALL key, the region summary and
// detail panel, and the Delete box and Rename keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "kit/boxes.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/effect/effect_harness.h"
#include "tests/support/log_echo.h"

namespace {

using namespace effect_test;

constexpr uint32_t kAttribute = 0x62210000, kLock = 0x62220000, kDelete = 0x62260000, kRename = 0x62270000;
// Rename shows a list record of its own, so touches on that page must go through kRenameList.
const ListRecord& kList = Effect199SingleLists[0];
const ListRecord& kRenameList = Effect199RenameLists[0];

using EffectLists = EffectPageTest;

// One choice of regions and the mask expected from it in the five-bank (mask5) and the four-bank
// build (mask4). kind is the region pane that must open under the given MP2 flag and DME1 model.
struct MaskCase {
  const char* what;
  bool mp2;
  int32_t model;  // of DME1
  std::vector<const char*> regions;  // chosen in this order; null first: every key
  const char* mask5;
  const char* mask4;
  int32_t kind;
};

TEST_F(EffectLists, TheRegionPaneChoosesTheMaskOfEveryCommand) {
  const std::vector<MaskCase> cases = {
      {"DME1 alone", false, 0, {"DME1"}, "0000000000101000", "0000000000101000", 5},
      {"three banks and P/P", false, 0, {"M/E-1", "M/E-2", "M/E-3", "P/P"}, "000000000000000F",
       "000000000000000F", 5},
      {"no region", false, 0, {}, "0000000000000000", "0000000000000000", 5},
      {"every key of kind 26", true, 0, {nullptr}, "003FE3FFFFFFFFFF", "000FE3FFFFFFFFFF", 26},
      {"every key of kind 5", false, 0, {nullptr}, "001603FFFFFFFFFF", "000603FFFFFFFFFF", 5},
      {"every key of kind 6", false, 5, {nullptr}, "000603FFFF3F3FFF", "000603FFFF3F3FFF", 6},
      // Only DME1 model 5 halves the Effect 1-99 pane, in both builds.
      {"DME1 model 7 without MP2", false, 7, {nullptr}, "001603FFFFFFFFFF", "000603FFFFFFFFFF", 5},
      {"DME1 model 7 with MP2", true, 7, {nullptr}, "003FE3FFFFFFFFFF", "000FE3FFFFFFFFFF", 26},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The chosen regions outlive a page, so each case starts again from the first state. Otherwise
    // it would add to the choice of the case before.
    ResetEffectRegionKinds();
    Mp2Flag[0] = Mp2Flag[1] = c.mp2 ? 1 : 0;
    // The model comes as a server value and must be in place before the pane opens, since it
    // decides the pane: kind 6 for model 5, otherwise kind 26 with MP2 and kind 5 without.
    Push("Engineering Setup@DME@Model@DME1#" + std::to_string(c.model));
    Open(kLock);
    TouchButton(1);
    ASSERT_NE(TopPane(), nullptr);
    EXPECT_EQ(TopPane()->word[0], c.kind);
    // The empty check comes first because the "no region" case has no element 0 to look at.
    if (!c.regions.empty() && c.regions[0] == nullptr) {
      ChooseAllInPane();
    } else {
      std::vector<uint32_t> codes;
      for (const char* name : c.regions) codes.push_back(Code(name));
      ChooseInPane(codes);
    }
    // An empty choice changes the label but does not hold the command back: it is still sent, with
    // a mask of sixteen zeros.
    if (c.regions.empty()) {
      EXPECT_EQ(LabelOf(1), "Not\nSelected");
    }
    Sent();
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put Effect@Effect@Lock@Lock#") +
                                               (build::FourMe ? c.mask4 : c.mask5) + ",1,1,true"});
  }
}

TEST_F(EffectLists, EntriesFillTheirRowsAndShortOrForeignOnesChangeNothing) {
  Open(kLock);
  // The name has 16 letters and the cell shows the first 11. The entry is both empty and locked,
  // to show which of the two marks wins.
  Push(Entry("M/E-1", "7,E,abcdefghijklmnop,L,D,45"));
  EXPECT_EQ(CellOf(1, 0, 6), "7");
  EXPECT_EQ(CellOf(1, 1, 6), "abcdefghijk");
  EXPECT_EQ(CellOf(1, 2, 6), "E") << "empty wins over locked";
  EXPECT_EQ(CellOf(1, 3, 6), "45");
  // The small "e" tells that the register is empty in the shown region but held by another. The
  // name stays, because a value for User1 must not overwrite the M/E-1 row.
  Push(Stored("User1", 7, "user7"));
  EXPECT_EQ(CellOf(1, 2, 6), "e") << "another region holds register 7";
  EXPECT_EQ(CellOf(1, 1, 6), "abcdefghijk") << "the list shows M/E-1";

  Push(Entry("M/E-1", "7,,name,,,45"));
  EXPECT_EQ(CellOf(1, 1, 6), "name");
  EXPECT_EQ(CellOf(1, 2, 6), "");
  EXPECT_EQ(CellOf(1, 3, 6), "") << "a duration without Effect Dissolve is not shown";
  // The duration is kept although its cell is blank. The Effect Dissolve command at the end of
  // this test sends it.
  EXPECT_EQ(EffectState.single[6].duration, 45);
  // The first value lacks its sixth field, and the other two lie just outside registers 1 to 99.
  // Row 6 must keep its old name after each.
  for (const char* value : {"7,,five,,", "0,,zero,,,3", "100,,hundred,,,3"}) {
    Push(Entry("M/E-1", value));
    EXPECT_EQ(CellOf(1, 1, 6), "name") << value;
  }
  EffectRegisterRow rows[EFFECT_ROW_TABLE_SIZE] = {};
  // A short entry returns 0 while a bad number or a null returns -1. Since 0 is also the index of
  // register 1, the result alone does not tell whether a row was filled.
  EXPECT_EQ(EffectRegs_ParseEntry("7,,five,,", rows), 0);
  EXPECT_EQ(EffectRegs_ParseEntry("0,,zero,,,3", rows), -1);
  EXPECT_EQ(EffectRegs_ParseEntry("100,,hundred,,,3", rows), -1);
  EXPECT_EQ(EffectRegs_ParseEntry(nullptr, rows), -1);
  // Row 6 is where the short entry would have gone and row 99 where register 100 would have.
  EXPECT_EQ(std::string(rows[6].name) + rows[99].name, "") << "refused entries touch no row";
  EXPECT_EQ(EffectRegs_ParseEntry("1,,one,,D,x", rows), 0) << "register 1 is index 0";
  EXPECT_STREQ(rows[0].name, "one");
  EXPECT_STREQ(rows[0].diss, "0") << "an unreadable duration reads as none";

  // Effect Dissolve of that register on the Attribute page, M/E-1 alone chosen.
  ChooseRegions({Code("M/E-1")});
  Open(kAttribute);
  TouchRow(kList, 6);
  Sent();
  // Register 7 has no Effect Dissolve yet, so the touch asks for true. The range is 7,7, and 45 is
  // the duration stored above.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,7,7,true,45"});
}

// The "@Recall" items no record carries: on the range pages the range shrinks to the recalled
// register (register 1 alone after the ALL key), Rename recalls its register and keeps its list.
TEST_F(EffectLists, RecallItemsNoRecordCarriesSendTheRegisterAndShrinkTheRange) {
  struct Case {
    uint32_t page;
    const char* item;
  };
  for (const Case& c : {Case{kAttribute, "LOCAL@Effect@Attribute@Recall"}, Case{kLock, "LOCAL@Effect@Lock@Recall"},
                        Case{kDelete, "LOCAL@Effect@Delete@Recall"}}) {
    Open(c.page);
    // M/E-1 is 0x2 and DME1 is 0x101000, which together give the 101002 at the end of the mask.
    ChooseRegions({Code("M/E-1"), Code("DME1")});
    // Row 4 with a count of 3 makes the range 5 to 7. The recall must send its first register only
    // and then cut the range to that one.
    TouchRow(kList, 4);
    TurnKnob(3, 3);
    Sent();
    // No button carries these items, so the message is posted directly instead of by a touch.
    PostButton(c.item);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000000000101002, 5"}) << c.item;
    EXPECT_EQ(EffectState.range_count, 1) << c.item;
    EXPECT_EQ(KnobValue(3), 1) << c.item;
    EXPECT_EQ(Marked(1), Rows(4, 4)) << c.item;
    EXPECT_EQ(List_GetCurrentRow(1), 4) << c.item;

    // Register 31 is made current before ALL, so that the 1 in the command is seen to come from
    // the ALL range and not from the last touched row.
    TouchRow(kList, 30);
    TouchAll(kList);
    ASSERT_EQ(List_IsAll(1), 1) << c.item;
    PostButton(c.item);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000000000101002, 1"}) << c.item;
    EXPECT_EQ(List_IsAll(1), 0) << c.item;
    EXPECT_EQ(EffectState.range_count, 1) << c.item;
    EXPECT_EQ(KnobValue(1), 1) << c.item;
    EXPECT_EQ(KnobValue(3), 1) << c.item;
    EXPECT_EQ(Marked(1), Rows(0, 0)) << c.item;
    EXPECT_EQ(List_GetCurrentRow(1), 0) << c.item;
  }
  Open(kRename);
  // Row 7 is register 8. The mask is still the one chosen on the pages before, because the chosen
  // regions are shared.
  TouchRow(kRenameList, 7);
  Sent();
  PostButton("LOCAL@Effect@Rename@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000000000101002, 8"});
  EXPECT_EQ(List_GetCurrentRow(1), 7);
  EXPECT_EQ(KnobValue(1), 8);
}

TEST_F(EffectLists, LockPageLocksTheRangeByTheFirstRegisterAndSelectsByTouchKnobAndAll) {
  Open(kLock);
  EXPECT_TRUE(Has(Sent(), "read Effect@Effect@Attribute@List@M/E-1"));
  ChooseRegions({Code("M/E-1")});
  // Row 2 and a count of 3 give registers 3 to 5, the two numbers in the Lock command.
  TouchRow(kList, 2);
  TurnKnob(3, 3);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000002,3,5,true"});
  // The lamp follows the first register of the range. Once register 3 is reported locked, the lamp
  // goes on and the next touch sends false for the whole range.
  const std::string echo = LogEcho([&] { Push(Stored("M/E-1", 3, "three", true)); });
  EXPECT_NE(echo.find("LOCAL: LOCAL@Effect@Lock@Lock#true"), std::string::npos) << echo;
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000000002,3,5,false"});

  TurnKnob(3, 5);
  // Row 96 is register 97, and five registers from there would end at 101. The start is pulled
  // back to 95, so the marks cover rows 94 to 98 and knob 1 shows 95.
  TouchRow(kList, 96);
  EXPECT_EQ(Marked(1), Rows(94, 98));
  EXPECT_EQ(KnobValue(1), 95);
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF) << "register 95 is not locked";
  TurnKnob(1, 98);
  EXPECT_EQ(Marked(1), Rows(94, 98)) << "the range never passes register 99";
  EXPECT_EQ(KnobValue(1), 95);
  // A count of 99 leaves only register 1 as a start. Every row is marked, yet the ALL state stays
  // off, because only the ALL key sets it.
  TurnKnob(3, 99);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  EXPECT_EQ(List_IsAll(1), 0);
  TurnKnob(3, 1);
  TouchAll(kList);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  EXPECT_EQ(KnobValue(3), 99);
  // A second touch of ALL does not bring back the earlier range: it leaves register 1 alone.
  TouchAll(kList);
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(Marked(1), Rows(0, 0));
  TouchAll(kList);
  TurnKnob(3, 4);
  EXPECT_EQ(List_IsAll(1), 0) << "the Num knob switches the ALL key off";
  EXPECT_EQ(Marked(1), Rows(0, 3));

  // A Num turn that pulls the range back moves the panel to the new first register.
  TurnKnob(3, 1);
  TouchRow(kList, 97);
  Tick();
  EXPECT_TRUE(ShowsText(320, 84, "98:", 3, 0xB4FFC8, 2));
  TurnKnob(3, 5);
  Tick();
  EXPECT_TRUE(ShowsText(320, 84, "95:", 3, 0xB4FFC8, 2));

  // The range and the regions stay for the other pages.
  TurnKnob(3, 3);
  TurnKnob(1, 3);
  Open(kDelete);
  EXPECT_EQ(Marked(1), Rows(2, 4));
  EXPECT_EQ(LabelOf(1), "M/E-1");
  EXPECT_EQ(KnobValue(1), 3);
  EXPECT_EQ(KnobValue(3), 3);
  Open(kAttribute);
  EXPECT_EQ(Marked(1), Rows(2, 4));
  EXPECT_EQ(LabelOf(1), "M/E-1");
}

// On entry each page shows the register it left off at: its row, the Lock echo and the detail
// panel.
TEST_F(EffectLists, EachPageShowsTheCurrentRegisterOnEntry) {
  Open(kLock);
  Push({Stored("M/E-1", 6, "six", true)});
  TouchRow(kList, 5);
  for (uint32_t page : {kLock, kDelete, kRename}) {
    SCOPED_TRACE(page);
    // The Attribute page comes between, so that every page in the loop is entered anew, the Lock
    // page included, which is already open at the start.
    Open(kAttribute);
    Open(page);
    // Rename works on a single register, so its list has a current row where the others have a
    // marked range.
    if (page == kRename) {
      EXPECT_EQ(List_GetCurrentRow(1), 5);
    } else {
      EXPECT_EQ(Marked(1), Rows(5, 5));
    }
    EXPECT_EQ(KnobValue(1), 6);
    if (page == kLock) {
      EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "register 6 is locked";
    }
    // The panel is drawn at the tick and not by Open, so its text can only be checked afterwards.
    Tick();
    EXPECT_TRUE(ShowsText(320, 84, "6:  six", 3, 0xB4FFC8, 2));
  }
}

TEST_F(EffectLists, SummaryNamesTheShownRegionAndGreysRegistersNoChosenRegionHolds) {
  Open(kLock);
  // DME3 is chosen first, yet the label names User 1. The shown region does not depend on the
  // order of the touches, and "etc..." stands for the rest.
  ChooseRegions({Code("DME3"), Code("User1")});
  EXPECT_EQ(LabelOf(1), "User 1\netc...");
  EXPECT_TRUE(Has(Sent(), "read Effect@Effect@Attribute@List@User1"));
  // One register for each situation: 50 in the shown region, 51 in a region chosen but not shown,
  // 52 in a region not chosen.
  Push({Stored("User1", 50, "usr50"), Stored("DME3", 51, "dme51"), Stored("M/E-1", 52, "me52")});
  EXPECT_EQ(CellOf(1, 1, 49), "usr50");
  // Column 0 holds the register number. Checking that one colour is present and the other absent
  // tells white from grey without comparing glyphs.
  EXPECT_GT(CellPixels(kList, 0, 50, 0xFFFFFF), 0) << "held by a chosen region";
  EXPECT_EQ(CellPixels(kList, 0, 50, 0x787878), 0);
  EXPECT_GT(CellPixels(kList, 0, 51, 0x787878), 0) << "held by no chosen region";
  EXPECT_EQ(CellPixels(kList, 0, 51, 0xFFFFFF), 0);
  // A group's mark appears even when none of its regions is chosen. Only its colour changes to
  // grey.
  EXPECT_EQ(CellOf(1, 4, 51), "M/E");
  EXPECT_GT(CellPixels(kList, 4, 51, 0x787878), 0) << "no M/E region is chosen";
  EXPECT_EQ(CellOf(1, 6, 50), "DME");
  Tick();
  // The panel has different background colours near its top and bottom edges, so two probes show
  // that both parts were painted.
  EXPECT_EQ(Probe(311, 81), 0x003241u);
  EXPECT_EQ(Probe(311, 140), 0x081928u);
}

TEST_F(EffectLists, DetailPanelMarksTheRegionsHoldingTheCurrentRegister) {
  // Sub regions count as holders only with MP2, so without this the ME2S mark for register 8 could
  // not appear.
  if (!build::FourMe) SetMp2(1);
  Open(kLock);  // every region is chosen from the start
  // Register 8 is held by a Sub region alone, 9 by a DME channel and MACRO, 10 by MACRO alone and
  // 11 by the banks.
  Push({Stored("M/E-2 Sub", 8, "sub8"), Stored("DME1", 9, "d9"), Stored("MACRO", 9, "m9"), Stored("MACRO", 10, "m10"),
        Stored("M/E-1", 11, "a"), Stored("M/E-2", 11, "b"), Stored("M/E-3", 11, "c"), Stored("M/E-4", 11, "d"),
        Stored("P/P", 11, "e")});
  if (!build::FourMe) {
    TouchRow(kList, 7);
    Tick();
    EXPECT_TRUE(ShowsText(417, 103, "ME2S", 2, 0xFFFFFF, 2)) << "only the Sub side holds it";
  }
  // With a DME channel on the line the MCRO mark stands at x = 650. For register 10, which no
  // channel holds, it moves left to x = 620.
  TouchRow(kList, 8);
  Tick();
  EXPECT_TRUE(ShowsText(485, 118, "DME", 2, 0xE48B1B, 2));
  EXPECT_TRUE(ShowsText(650, 118, "MCRO", 2, 0xFFFFFF, 2));
  TouchRow(kList, 9);
  Tick();
  EXPECT_TRUE(ShowsText(620, 118, "MCRO", 2, 0xFFFFFF, 2)) << "no DME channel holds it";
  TouchRow(kList, 10);
  Tick();
  if (build::FourMe) {
    // swmenu4 shows ME1, ME2 and P/P only, at their places of the five-bank line.
    EXPECT_TRUE(ShowsText(330, 103, "ME1", 2, 0xFFFFFF, 2));
    EXPECT_TRUE(ShowsText(370, 103, "ME2", 2, 0xFFFFFF, 2));
    EXPECT_TRUE(ShowsText(490, 103, "P/P", 2, 0xFFFFFF, 2));
    EXPECT_EQ(CountColour(405, 103, 470, 116, 0xFFFFFF), 0) << "no ME3 or ME4";
  } else {
    // The places on the bank line are 63 pixels apart in this build, so ME2 stands at x = 393.
    EXPECT_TRUE(ShowsText(330 + 63, 103, "ME2", 2, 0xFFFFFF, 2));
  }
}

// Lines 2 and 3 of the panel: the user regions, the devices (Dev9-Dev12 at places of their own),
// P-Bus and GPI, which move left when no device holds the register.
TEST_F(EffectLists, DetailPanelLinesNameUsersDevicesPbusAndGpi) {
  Open(kLock);
  // Register 12 is held by a user region, two devices, P-Bus and GPI, register 13 by P-Bus and GPI
  // only. Comparing the two shows the marks moving.
  Push({Stored("User3", 12, "u"), Stored("Dev2", 12, "d"), Stored("Dev11", 12, "d"), Stored("P-Bus", 12, "p"),
        Stored("GPI", 12, "g"), Stored("P-Bus", 13, "p"), Stored("GPI", 13, "g")});
  struct Mark {
    int32_t x, y;
    const char* text;
    RgbColor colour;
  };
  constexpr RgbColor kOrange = 0xE48B1B, kWhite = 0xFFFFFF;
  TouchRow(kList, 11);
  Tick();
  for (const Mark& m : {Mark{330, 118, "USR", kOrange}, Mark{390, 118, "3", kWhite}, Mark{330, 133, "DEV", kOrange},
                        Mark{375, 133, "2", kWhite}, Mark{516, 133, "11", kWhite}, Mark{590, 133, "PBUS", kWhite},
                        Mark{640, 133, "GPI", kWhite}})
    EXPECT_TRUE(ShowsText(m.x, m.y, m.text, 2, m.colour, 2)) << m.text;
  TouchRow(kList, 12);
  Tick();
  EXPECT_TRUE(ShowsText(440, 133, "PBUS", 2, kWhite, 2)) << "no device holds register 13";
  EXPECT_TRUE(ShowsText(490, 133, "GPI", 2, kWhite, 2));
  // The DEV heading must go together with the device numbers, as PBUS and GPI take over its room.
  EXPECT_FALSE(ShowsText(330, 133, "DEV", 2, kOrange, 2));
}

TEST_F(EffectLists, DeleteAsksFirstAndRenameSendsTheCleanedName) {
  Open(kDelete);
  ChooseRegions({Code("M/E-2")});
  TurnKnob(1, 4);
  TurnKnob(3, 2);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Effect 1-99 Delete");
  // Reads a 400 by 300 area from the open box's own corner, so two boxes can be compared pixel by
  // pixel.
  auto box = [] {
    std::vector<RgbColor> pixels;
    for (int32_t y = BoxCurrent.y; y < BoxCurrent.y + 300; ++y)
      for (int32_t x = BoxCurrent.x; x < BoxCurrent.x + 400; ++x) pixels.push_back(Probe(x, y));
    return pixels;
  };
  // The page's box is captured first. A second one is then opened with the expected title, icon
  // number and text, and equal pixels prove both the same. It must settle before it is read, or a
  // half-drawn box would be compared.
  const std::vector<RgbColor> shown = box();
  Box_Close();
  Box_Open(BOX_QUESTION, "Effect 1-99 Delete", 1, BoxArg("This operation will cause the data to be\ndeleted.\n\nContinue?"),
           0, 0);
  Settle();
  EXPECT_TRUE(box() == shown) << "the question's icon and text";
  Box_Close();
  Sent();
  TouchButton(49);
  // The answer No must send nothing. The question is then asked again, and Yes sends registers 4
  // to 5, from the start 4 and the count 2.
  TouchBoxKey(32);  // No
  EXPECT_TRUE(Puts().empty());
  TouchButton(49);
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000000000004,4,5"});

  Open(kRename);
  // The stored name becomes the keyboard's first text. It is pushed after the page is open and
  // before the row is touched.
  Push(Stored("M/E-2", 6, "six"));
  TouchRow(kRenameList, 5);
  EXPECT_EQ(KnobValue(1), 6);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  EXPECT_STREQ(BoxCurrent.entry, "six");
  Sent();
  // The name is cleaned before sending: dots and spaces each turn into an underscore, so the
  // length stays the same and a name of blanks is still sent as "__".
  AnswerKeyboard("my.fx");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000000000004,6,my_fx"});
  TouchButton(49);
  AnswerKeyboard("  ");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000000000004,6,__"});
  TouchButton(49);
  AnswerKeyboard("...");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000000000004,6,___"});
  TouchButton(49);
  // Only an empty answer is dropped: no command goes out and the name stays.
  AnswerKeyboard("");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(EffectLists, EachGroupMarkStandsForTheLastRegionsOfItsGroupToo) {
  struct Case {
    const char* region;
    int32_t column;
    const char* mark;
  };
  // Mostly the last region of each group, where a bound one too short would lose the mark. Dev9 is
  // added because the devices from 9 on must still count to the same DEV column as Dev8.
  std::vector<Case> cases = {{"P/P", 4, "M/E"},  {"User8", 5, "USR"}, {"DME8", 6, "DME"},  {"Dev8", 7, "DEV"},
                             {"Dev9", 7, "DEV"}, {"Dev12", 7, "DEV"}, {"P-Bus", 8, "PBUS"}, {"GPI", 9, "GPI"},
                             {"MACRO", 10, "MCRO"}};
  Open(kLock);
  // Case i uses register 20 + i, which is row 19 + i, so no two cases share a row.
  for (size_t i = 0; i < cases.size(); ++i) Push(Stored(cases[i].region, 20 + static_cast<int32_t>(i), "r"));
  for (size_t i = 0; i < cases.size(); ++i) {
    const int32_t row = 19 + static_cast<int32_t>(i);
    // All seven group columns are checked in each row, so a region that also lit a neighbouring
    // group's mark would fail.
    for (int32_t column = 4; column <= 10; ++column)
      EXPECT_EQ(CellOf(1, column, row), column == cases[i].column ? cases[i].mark : "")
          << cases[i].region << " column " << column;
  }
}

}  // namespace
