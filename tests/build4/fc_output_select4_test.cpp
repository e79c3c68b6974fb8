// swmenu4's FC Output Select page and the output rows' labels and marks, through the page engine
// and the scripted server on a compact switcher with its FC outputs configured.
#include "build4/fc_output_select4.h"
#include "build4/output_rows4.h"
#include "build4/switcher_pages4.h"
#include "build4/unit_config.h"
#include "core/listeners.h"
#include "tests/pages/setup_switcher/output_harness.h"

namespace {

using namespace output_test;

constexpr uint32_t kFcOutputSelectPage = 0x73330011, kOutputPage = 0x73330000;
constexpr int32_t kTypeOutput = 17;  // a source of the Output/MV/FC/DME table
const std::string kFcSelect = "Engineering Setup@Switcher@Output@FC Output Select@";

std::string FcSelect(int32_t fc) { return kFcSelect + std::to_string(fc) + "@Assign"; }

class FcOutputSelect4 : public OutputPageTest {
 protected:
  void SetUp() override {
    OutputPageTest::SetUp();
    Target(2048);
    ThreeDMode = 0;
    FcConfigWord = 1;
  }
  void TearDown() override {
    FcConfigWord = 0;
    OutputPageTest::TearDown();
    OutputRows_Reset();
  }
  // The page with its selections back at FC 1 and output 1.
  void Open() {
    ASSERT_EQ(Request(kFcOutputSelectPage), kFcOutputSelectPage);
    Knob(1, 1);
    Knob(2, 1);
  }
  // Cameras on outputs 1..5 ("Cam1".."Cam5") and the link and output-type sources.
  void Sources() {
    for (int32_t n = 1; n <= 5; ++n) Source(100 + n, "Cam" + std::to_string(n));
    Source(20928, "FC Output 1", kTypeOutput);
    Source(20992, "Out 1", kTypeOutput);
    Source(20996, "Out 5", kTypeOutput);
    Source(30001, "Multi Viewer 1", kTypeOutput);
    for (int32_t n = 1; n <= 5; ++n) Assign(n, 100 + n);
  }
  static std::string Label(int32_t output) { return CellOf(1, 0, output - 1); }
  static std::string Name(int32_t output) { return CellOf(1, 1, output - 1); }
};

TEST_F(FcOutputSelect4, OpeningSubscribesTheFourItemsAndClosingRemovesThem) {
  ASSERT_EQ(Request(kFcOutputSelectPage), kFcOutputSelectPage);
  const std::vector<std::string> expected = {
      "add Engineering Setup@Switcher@Output@Source", "add Engineering Setup@Switcher@Output@Assign",
      "add " + FcSelect(1), "add " + FcSelect(2)};
  EXPECT_EQ(SentAbout("add Engineering Setup@Switcher@Output"), expected);
  EXPECT_EQ(Label(32), "32");
  EXPECT_FALSE(Greyed(51));
  EXPECT_EQ(SwitcherFcOutputSelectPage_Init(0), 1);
  std::vector<std::string> removes = expected;
  for (std::string& l : removes) l.replace(0, 3, "remove");
  EXPECT_EQ(SentAbout("remove Engineering Setup@Switcher@Output"), removes);
}

TEST_F(FcOutputSelect4, SetSendsTheSelectedFcAndOutputAndTheValueFillsTheFcRow) {
  Open();
  Sources();
  Knob(1, 1);
  List(1, 14);  // the output list reports row 15
  EXPECT_EQ(KnobWithId(2)->value, 15);
  ASSERT_FALSE(Greyed(51));
  Sent();
  Touch(350, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + FcSelect(1) + "#15"});

  Report(FcSelect(2), "3");
  EXPECT_EQ(CellOf(2, 0, 1), "2");
  EXPECT_EQ(CellOf(2, 1, 1), "3");
  EXPECT_EQ(CellOf(2, 2, 1), "Cam3");
  // A later name of output 3's source reaches the FC row.
  Source(103, "Camera 3");
  EXPECT_EQ(CellOf(2, 2, 1), "Camera 3");
  // FC and output numbers outside the table change nothing.
  Report({{FcSelect(0), "4"}, {FcSelect(3), "4"}, {FcSelect(1), "0"}, {FcSelect(1), "33"},
          {kFcSelect + "1@Assign@x", "4"}});
  EXPECT_EQ(CellOf(2, 1, 0), " ");
  EXPECT_EQ(CellOf(2, 1, 1), "3");

  // The FC knob moves list 2, the FC list moves the knob.
  Knob(1, 2);
  EXPECT_EQ(List_GetCurrentRow(2), 1);
  EXPECT_FALSE(Greyed(51));
  Settle();  // the first touch's flash is over
  Sent();
  Touch(350, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + FcSelect(2) + "#15"});
}

TEST_F(FcOutputSelect4, WithoutFcOutputsBothRowsAndSetAreGrey) {
  Open();
  Report("Engineering Setup@System@Install@Unit Config@FC Config", "8 In");
  ASSERT_EQ(FcConfigWord, 0);
  Report(FcSelect(1), "4");
  EXPECT_EQ(List_GetCellAttr(2, 0, 0), 1);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 1);
  Knob(2, 4);
  EXPECT_TRUE(Greyed(51));
  // The page opened so (the page lookup refuses it then) greys them at once.
  EXPECT_EQ(SwitcherFcOutputSelectPage_Init(0), 1);
  EXPECT_EQ(SwitcherFcOutputSelectPage_Init(1), 0);
  EXPECT_TRUE(Greyed(51));
  EXPECT_EQ(List_GetCellAttr(2, 0, 0), 1);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 1);
}

TEST_F(FcOutputSelect4, TheSetupLockKeepsSetGreyAnd3dModeGreysItUntilAnOutputIsChosen) {
  {
    ScopedSetupLock lock(kFcOutputSelectPage);
    Open();
    EXPECT_TRUE(Greyed(51));
    Knob(2, 4);
    EXPECT_TRUE(Greyed(51));
  }
  ThreeDMode = 1;
  ASSERT_EQ(Request(kFcOutputSelectPage), kFcOutputSelectPage);
  EXPECT_TRUE(Greyed(51));
  Sources();  // values leave it grey
  EXPECT_TRUE(Greyed(51));
  Knob(2, 4);
  EXPECT_FALSE(Greyed(51));
  Sent();
  Touch(350, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + FcSelect(1) + "#4"});
}

TEST_F(FcOutputSelect4, AnOutputOnAnOutputTypeSourceIsGreyAndTakesNoFcOutput) {
  Open();
  Sources();
  Assign(7, 30001, kTypeOutput);
  EXPECT_TRUE(OutputRow_IsNamed(6));
  EXPECT_TRUE(RowGrey(1, 6));
  EXPECT_EQ(Name(7), "Multi Viewer 1");
  List(1, 6);
  EXPECT_TRUE(Greyed(51));
  Knob(2, 6);
  EXPECT_FALSE(Greyed(51));
  Knob(2, 7);
  EXPECT_TRUE(Greyed(51));
  // Another source frees the output; Set waits for the output to be chosen again.
  Assign(7, 104);
  EXPECT_FALSE(OutputRow_IsNamed(7 - 1));
  EXPECT_FALSE(RowGrey(1, 6));
  EXPECT_TRUE(Greyed(51));
  Knob(2, 7);
  EXPECT_FALSE(Greyed(51));
  // The name arriving after the assignment marks it too, and greys Set while it is chosen.
  Knob(2, 8);
  Assign(8, 30003, kTypeOutput);
  EXPECT_FALSE(OutputRow_IsNamed(7));
  EXPECT_FALSE(Greyed(51));
  Source(30003, "DME Monitor 2", kTypeOutput);
  EXPECT_TRUE(OutputRow_IsNamed(7));
  EXPECT_TRUE(RowGrey(1, 7));
  EXPECT_TRUE(Greyed(51));
  // Reopening clears the marks until the server's answers come back; the output kept chosen
  // greys Set again when its answer comes.
  ASSERT_EQ(Request(kFcOutputSelectPage), kFcOutputSelectPage);
  EXPECT_FALSE(OutputRow_IsNamed(7));
  EXPECT_FALSE(Greyed(51));
  Sources();
  Assign(8, 30003, kTypeOutput);
  EXPECT_TRUE(Greyed(51));
}

TEST_F(FcOutputSelect4, LinkCodesLabelTheRows) {
  Open();
  Sources();
  // An Out link: the number with the link's name, and the name of the output it follows.
  Assign(20, 20996, kTypeOutput);
  EXPECT_EQ(Label(20), "20 (Out5)");
  EXPECT_EQ(Name(20), "Cam5");
  const OutputRow* row = OutputRow_Get(19);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->linked, 1);
  EXPECT_EQ(row->follows, 5);
  // Output 5 follows output 1 in turn: output 20 shows output 1's source down the chain.
  Assign(5, 20992, kTypeOutput);
  EXPECT_EQ(Label(5), "5 (Out1)");
  EXPECT_EQ(Name(5), "Cam1");
  EXPECT_EQ(Name(20), "Cam1");
  // A new name of output 1's source reaches both.
  Source(101, "Studio A");
  EXPECT_EQ(Name(5), "Studio A");
  EXPECT_EQ(Name(20), "Studio A");

  // FC1 keeps its label and fixes only outputs 15, 16, 31 and 32.
  Assign(15, 20928, kTypeOutput);
  Assign(3, 20928, kTypeOutput);
  EXPECT_EQ(Label(15), "15 (FC1)");
  EXPECT_EQ(OutputRow_Get(14)->fixed, 1);
  EXPECT_EQ(Label(3), "3");
  EXPECT_EQ(OutputRow_Get(2)->fixed, 0);
  for (const auto& [output, fixed] : {std::pair{16, true}, std::pair{31, true}, std::pair{32, true},
                                      std::pair{14, false}, std::pair{17, false}, std::pair{30, false}}) {
    Assign(output, 20929, kTypeOutput);  // FC2
    EXPECT_EQ(OutputRow_Get(output - 1)->fixed, fixed ? 1 : 0) << output;
    EXPECT_EQ(Label(output), std::to_string(output) + (fixed ? " (FC2)" : "")) << output;
  }
  // A code that is no link code takes the number back.
  Assign(15, 102);
  EXPECT_EQ(Label(15), "15");
  EXPECT_EQ(OutputRow_Get(14)->fixed, 0);
  EXPECT_EQ(Name(15), "Cam2");
  EXPECT_EQ(Label(20), "20 (Out5)");
}

TEST_F(FcOutputSelect4, LinksInACircleEndNowhere) {
  Open();
  Sources();
  Source(20993, "Out 2", kTypeOutput);
  Assign(1, 20993, kTypeOutput);  // output 1 follows 2
  Assign(2, 20992, kTypeOutput);  // and 2 follows 1
  EXPECT_EQ(Label(1), "1 (Out2)");
  EXPECT_EQ(Label(2), "2 (Out1)");
  EXPECT_EQ(OutputRow_Get(0)->follows, 2);
  EXPECT_EQ(OutputRow_Get(1)->follows, 1);
}

// Outputs on their own link-code row take the name of the output their source's digits name; rows
// 27-32 have no link-code row, and a three-digit label names no output.
TEST_F(FcOutputSelect4, RenamesReachOnlyRowsOnTheirOwnLinkCodeRow) {
  Show(kOutputPage);
  Sources();
  Source(21015, "Out 24", kTypeOutput);
  Assign(3, 20992, kTypeOutput);  // row 3 of the link codes is Out1; its source "Out 1" names output 1
  EXPECT_EQ(OutputRow_Get(2)->fixed, 1);
  Assign(1, 103);
  EXPECT_EQ(Name(3), "Cam3");
  // Outputs 27-32 on link codes are never compared with the 26 link-code rows.
  for (int32_t n = 27; n <= 32; ++n) Assign(n, 21015, kTypeOutput);
  for (int32_t i = 26; i < 32; ++i) EXPECT_EQ(OutputRow_Get(i)->fixed, 0) << i;
  EXPECT_EQ(SwitcherOutput_RenameLinkedRows(26, 31), 0);
  EXPECT_EQ(SwitcherOutput_RenameLinkedRows(-1, 0), -1);
  EXPECT_EQ(SwitcherOutput_RenameLinkedRows(0, 32), -1);
  EXPECT_EQ(Name(3), "Cam3");
  // Output 4 sits on the row of Out2 but its source reads 120: output 12's name does not reach it.
  Source(20993, "Out 120", kTypeOutput);
  Assign(4, 20993, kTypeOutput);
  EXPECT_EQ(OutputRow_Get(3)->fixed, 1);
  Assign(12, 105);
  EXPECT_EQ(Name(4), "Cam2");
  EXPECT_EQ(Name(12), "Cam5");
  for (int32_t n : {2, 5}) EXPECT_EQ(Name(n), "Cam" + std::to_string(n)) << n;
  // Output 6 sits on the row of Out4 and its source reads 7: output 7's name reaches it, not
  // the name at the end of its link (output 4, which follows output 2).
  Source(20995, "Out 7", kTypeOutput);
  Assign(6, 20995, kTypeOutput);
  EXPECT_EQ(OutputRow_Get(5)->fixed, 1);
  EXPECT_EQ(Name(6), "Cam2");
  Assign(7, 101);
  EXPECT_EQ(Name(6), "Cam1");
  // Rows outside the table change nothing.
  EXPECT_EQ(SwitcherOutput_LabelRow(32, 20928), -1);
  EXPECT_EQ(SwitcherOutput_MarkNamedOutput(-1, "Out 1"), -1);
  EXPECT_EQ(OutputRow_Get(32), nullptr);
  EXPECT_FALSE(OutputRow_IsNamed(32));
}

// The Safe Title page switches Safe Title off for an output on an output-type source.
TEST_F(FcOutputSelect4, SafeTitleIsForcedOffForAnOutputOnAnOutputTypeSource) {
  const std::string safe = Output("Safe Title@");
  auto row = [](int32_t n, const std::string& name) {
    return std::to_string(n) + "," + name + ",16:9,80.00,16:9,80.00,50.00,true,16:9,80.00";
  };
  const std::string off = "LOCAL@" + safe + "Safe Title#false";
  SwOutputs.selected = 0;
  Show(0x73330004);
  Report(safe + "List", row(1, "DME Monitor 1"));
  EXPECT_TRUE(Has(LocalPosts(), off));
  EXPECT_TRUE(Greyed(17));
  EXPECT_TRUE(RowGrey(1, 0));
  EXPECT_EQ(BT_GetState(17), BT_STATE_OFF);
  // The server's own value does not light it again.
  Report(safe + "1@Safe Title", "true");
  EXPECT_TRUE(Has(LocalPosts(), off));
  EXPECT_EQ(BT_GetState(17), BT_STATE_OFF);
  EXPECT_TRUE(Greyed(17));
  Report(safe + "List", row(2, "Cam2"));
  EXPECT_FALSE(RowGrey(1, 1));
  Handled().clear();
  Knob(1, 2);
  EXPECT_FALSE(Greyed(17));
  EXPECT_FALSE(Has(LocalPosts(), off));
  Knob(1, 1);
  EXPECT_TRUE(Greyed(17));
  {
    // Under the setup lock another output leaves the key grey.
    ScopedSetupLock lock(0x73330004);
    Show(0x73330004);
    Report(safe + "List", row(2, "Cam2"));
    Knob(1, 2);
    EXPECT_TRUE(Greyed(17));
  }
}

// On the Aux Mix page the rows take the labels and the followed names into the page's own rows.
TEST_F(FcOutputSelect4, TheAuxMixPageShowsTheLinkLabelsAndMarksNamedOutputs) {
  Show(0x73330012);
  Sources();
  Assign(20, 20996, kTypeOutput);
  Assign(6, 30001, kTypeOutput);
  EXPECT_EQ(Label(20), "20 (Out5)");
  EXPECT_EQ(Name(20), "Cam5");
  EXPECT_EQ(List_GetCellAttr(1, 0, 5), 1);
  EXPECT_EQ(Name(6), "Multi Viewer 1");
  Source(105, "Studio 5");
  EXPECT_EQ(Name(20), "Studio 5");
  EXPECT_EQ(Name(5), "Studio 5");
  Assign(6, 104);
  EXPECT_EQ(List_GetCellAttr(1, 0, 5), 0);
}

TEST(OutputType4, TheThirtyNamesAndNoOthers) {
  int32_t names = 0;
  for (int32_t n = 0; n <= 30; ++n) names += OutputType_IsName(("Out " + std::to_string(n)).c_str()) ? 1 : 0;
  EXPECT_EQ(names, 24);
  for (const char* name : {"Multi Viewer 1", "Multi Viewer 2", "FC Output 1", "FC Output 2", "DME Monitor 1",
                           "DME Monitor 2"})
    EXPECT_TRUE(OutputType_IsName(name)) << name;
  for (const char* name : {"Out 01", "Out1", "Multi Viewer 3", "DME Monitor", "", "out 1"})
    EXPECT_FALSE(OutputType_IsName(name)) << name;
  EXPECT_FALSE(OutputType_IsName(nullptr));
}

}  // namespace
