// Engineering Setup > DCU: the H/L Set pages of a GPI input's level action (aspect, level enable,
// formats with the format converters) and the GPI Output Assign page; the column titles of every
// DCU GPI page's lists.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/graphics.h"
#include "core/settings.h"
#include "pages/setup_devices/dcu/dcu_gpi_model.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

const std::string kAssign = DCU_GPI_INPUT_ASSIGN;
const std::string kFc = "Engineering Setup@DCU@FC Format Assign";
const std::string kOutput = "Engineering Setup@DCU@GPI Output Assign";

class DcuGpiHlSet : public DcuGpiPageTest {
 protected:
  // GPI Input Assign with input n current, its value pushed, then H/L Set pressed.
  void OpenHlSet(int32_t n, const std::string& value) {
    Show(DCU_GPI_INPUT_ASSIGN_PAGE);
    TouchRowOf(1, 110, 76, 8, n - 1);
    Push(kAssign + "@" + std::to_string(n) + "#" + value);
    TouchButton(54);
    Pass();
    Sent();
  }
  void Item(int32_t row) { TouchRowOf(4, CurrentPageId == DCU_GPI_HL_SET_PAGE ? 520 : 490, 76, 11, row); }
  int32_t ItemNamed(const std::string& name) {
    for (int32_t i = 0; i < List_GetRowCount(4); ++i)
      if (CellOf(4, 1, i) == name) return i;
    return -1;
  }
  void Converter(int32_t row) { TouchRowOf(3, 110, 230, 6, row); }
};

TEST_F(DcuGpiHlSet, AspectHAndLSetSendTheOtherAspectOnTheOtherSide) {
  OpenHlSet(7, "0x01,0x01,0x1004,0x1003,0xF001");
  ASSERT_EQ(CurrentPageId, DCU_GPI_HL_SET_PAGE);
  EXPECT_EQ(CellOf(1, 3, 0), "System Aspect");
  ASSERT_EQ(CellOf(4, 1, 1), "16:9");
  Item(1);
  TouchButton(49);
  TouchButton(50);
  Item(0);
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kAssign + "@7#0x01,0x01,0x1004,0x1003,0xF001",
                                              "put " + kAssign + "@7#0x01,0x01,0x1003,0x1004,0xF001",
                                              "put " + kAssign + "@7#0x01,0x01,0x1004,0x1003,0xF001"}));
  // The server's answer with one choice on both sides shows both red.
  Push(kAssign + "@7#0x01,0x01,0x1004,0x1004,0xF001");
  EXPECT_EQ(CellOf(2, 1, 0), "16:9");
  EXPECT_EQ(List_GetCellAttr(2, 1, 0), 2);
  EXPECT_EQ(List_GetCellAttr(2, 2, 0), 2);
  // A format action moves to the format page, and back.
  Push(kAssign + "@7#0x01,0x01,0x1087,0x1087,0xF001");
  Pass();
  EXPECT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
  Push(kAssign + "@7#0x01,0x01,0x1006,0x1005,0xF001");
  Pass();
  EXPECT_EQ(CurrentPageId, DCU_GPI_HL_SET_PAGE);
  EXPECT_EQ(CellOf(4, 1, 0), "Disable");
}

// Each SCU target offers the choices of its level action, and H Set sends with that target.
TEST_F(DcuGpiHlSet, EverySwitcherControlTargetOffersItsChoices) {
  struct Action {
    const char* fields;  // H, L and target of the input's value
    uint32_t page;
    std::vector<std::string> first;  // the first choices offered
    const char* pick;                // the choice H Set takes
    const char* sent;                // H, L and target sent
  };
  const Action actions[] = {
      {"0x1003,0x1004,0xF001", DCU_GPI_HL_SET_PAGE, {"4:3", "16:9"}, "16:9", "0x1004,0x1003,0xF001"},
      {"0x1005,0x1006,0xF001", DCU_GPI_HL_SET_PAGE, {"Disable", "Enable"}, "Disable", "0x1006,0x1005,0xF001"},
      {"0x1087,0x1080,0xF001", DCU_GPI_HL_FORMAT_PAGE, {"480i/59.94"}, "1080i/50", "0x1087,0x1080,0xF001"},
  };
  for (const char* target : {"0x01", "0x02", "0x03"}) {
    for (const Action& a : actions) {
      SCOPED_TRACE(std::string(target) + " " + a.fields);
      OpenHlSet(3, std::string("0x01,") + target + "," + a.fields);
      ASSERT_EQ(CurrentPageId, a.page);
      ASSERT_GE(List_GetRowCount(4), static_cast<int32_t>(a.first.size()));
      for (size_t i = 0; i < a.first.size(); ++i) EXPECT_EQ(CellOf(4, 1, static_cast<int32_t>(i)), a.first[i]);
      const int32_t row = ItemNamed(a.pick);
      ASSERT_GE(row, 0);
      Item(row);
      TouchButton(49);
      EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@3#0x01," + target + "," + a.sent});
    }
  }
}

TEST_F(DcuGpiHlSet, AnInputWithoutALevelActionOffersNothing) {
  Show(DCU_GPI_INPUT_ASSIGN_PAGE);
  TouchRowOf(1, 110, 76, 8, 2);
  Push(kAssign + "@3#0x02,0x01,0x0002,0x0000,0x0210");
  EXPECT_TRUE(Greyed(54));
  Show(DCU_GPI_HL_SET_PAGE);
  EXPECT_EQ(List_GetRowCount(4), 0);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
}

TEST_F(DcuGpiHlSet, FormatPageSubscribesTheConvertersAndSetsThem) {
  const int32_t groups = build::FourMe ? 3 : 6;
  Show(DCU_GPI_INPUT_ASSIGN_PAGE);
  TouchRowOf(1, 110, 76, 8, 1);
  Push(kAssign + "@2#0x01,0x01,0x1087,0x1080,0xF001");
  Sent();
  TouchButton(54);
  Pass();
  ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
  std::vector<std::string> adds = SentWith("add");
  ASSERT_EQ(adds.size(), static_cast<size_t>(50 * groups + 2));
  EXPECT_EQ(adds[0], "add " + kFc + "@Input1-4@1");
  EXPECT_EQ(adds[1], "add " + kFc + "@Input5-8@1");
  EXPECT_EQ(adds[50 * groups - 1], "add " + kFc + (build::FourMe ? "@Output1-2@50" : "@Output3-4@50"));
  EXPECT_EQ(adds[50 * groups], "add Engineering Setup@System@Format@List");
  EXPECT_EQ(adds.back(), "add " + kAssign + "@2");
  EXPECT_EQ(List_GetRowCount(3), groups);
  EXPECT_EQ(ButtonOf(49)->caption, std::string("@System"));
  if (build::FourMe) { EXPECT_EQ(ItemNamed("480i/59.94(with FS)"), -1); }
  // H Set of 1080i/50 on the second input group, whose L is not set yet.
  Converter(1);
  Item(ItemNamed("1080i/50"));
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input5-8@2#0x1087,0x1080"});
  EXPECT_EQ(CellOf(3, 2, 1), "1080i/50");
  // Frame Delay: on an input group only where the system H or L is a delayable format.
  const int32_t delay = ItemNamed("Frame Delay");
  ASSERT_GE(delay, 0);
  Item(delay);
  EXPECT_TRUE(Greyed(49));
  EXPECT_FALSE(Greyed(51)) << "H 1080i/50";
  EXPECT_TRUE(Greyed(52)) << "L 480i/59.94";
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input5-8@2#0x1087,0x1080"});
  Converter(groups - 1);
  EXPECT_TRUE(Greyed(51));
  // The server's converter value for this input is shown; another input's is kept apart.
  Push({kFc + "@Input1-4@2#0x1081,0x1081", kFc + "@Input1-4@3#0x1082,0x1083", kFc + "@Input1-4@51#0x1082,0x1083"});
  EXPECT_EQ(CellOf(3, 2, 0), "576i/50");
  EXPECT_EQ(List_GetCellAttr(3, 2, 0), 2);
  // SWR Format names the system buttons' group.
  Push(kAssign + "@2#0x01,0x01,0x1087,0x1080,0xF000");
  EXPECT_EQ(ButtonOf(49)->caption, std::string("@SWR"));
  EXPECT_EQ(CellOf(2, 0, 0), "SWR");
  // Exit: the format list, the input, then the converters in the same order.
  Sent();
  Show(DCU_GPI_INPUT_ASSIGN_PAGE);
  std::vector<std::string> removes = SentWith("remove");
  ASSERT_GE(removes.size(), static_cast<size_t>(50 * groups + 2));
  EXPECT_EQ(removes[0], "remove Engineering Setup@System@Format@List");
  EXPECT_EQ(removes[1], "remove " + kAssign + "@2");
  EXPECT_EQ(removes[2], "remove " + kFc + "@Input1-4@1");
}

// A value for the input that keeps its entry keeps the chosen item, and that item's key rule with
// it: Frame Delay and a with-FS item never release the system keys, and Frame Delay releases a
// converter key only for a system side that can be delayed.
TEST_F(DcuGpiHlSet, AValueForTheInputKeepsTheChosenItemsKeyRule) {
  const std::string value = "0x01,0x01,0x1087,0x1080,0xF001";  // H 1080i/50 can be delayed, L 480i/59.94 not
  OpenHlSet(2, value);
  ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
  struct Case {
    const char* item;
    bool grey51, grey52;  // on the first converter row, an input group
  };
  std::vector<Case> cases = {{"Frame Delay", false, true}};
  if (!build::FourMe) cases.push_back({"480i/59.94(with FS)", false, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const int32_t row = ItemNamed(c.item);
    ASSERT_GE(row, 0);
    Item(row);
    Push(kAssign + "@2#" + value);
    ASSERT_EQ(List_GetCurrentRow(4), row);
    ASSERT_EQ(List_GetCurrentRow(3), 0);
    EXPECT_TRUE(Greyed(49));
    EXPECT_TRUE(Greyed(50));
    EXPECT_EQ(Greyed(51), c.grey51);
    EXPECT_EQ(Greyed(52), c.grey52);
    Sent();
    TouchButton(49);
    TouchButton(50);
    EXPECT_TRUE(Puts().empty());
  }
}

// A format input read with no choices: the first side set sends the unit's format on the other side.
TEST_F(DcuGpiHlSet, FormatSetWithTheOtherSideEmptySendsTheUnitsFormatThere) {
  struct Case {
    const char* target;  // the input's entry target
    const char* swr[2];  // the SWR format and rate known
    int32_t button;      // 49 H Set, 50 L Set
    const char* sent;    // H, L and target
  };
  const Case cases[] = {
      {"0xF001", {" ", " "}, 49, "0x1087,0x1088,0xF001"},
      {"0xF001", {" ", " "}, 50, "0x1088,0x1087,0xF001"},
      {"0xF000", {"1080i", "30/60"}, 50, "0x1089,0x1087,0xF000"},
  };
  const GpiFormatPair swr = DcuGpiFormats[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " " + c.sent);
    OpenHlSet(5, std::string("0x01,0x01,0x10FF,0x0000,") + c.target);
    ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
    SafeStrCopy(DcuGpiFormats[0].format, c.swr[0], sizeof DcuGpiFormats[0].format);
    SafeStrCopy(DcuGpiFormats[0].rate, c.swr[1], sizeof DcuGpiFormats[0].rate);
    Item(ItemNamed("1080i/50"));
    TouchButton(c.button);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@5#0x01,0x01," + c.sent});
  }
  DcuGpiFormats[0] = swr;
}

TEST_F(DcuGpiHlSet, CompactSwitcherHasFourConvertersAddressingTheOutputGroups) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has three converter groups on every model";
  Target(1024);
  OpenHlSet(2, "0x01,0x01,0x1087,0x1088,0xF001");
  ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
  ASSERT_EQ(List_GetRowCount(3), 4);
  EXPECT_EQ(CellOf(3, 1, 2), "FC Output1-2");
  Converter(3);
  Item(ItemNamed("720P/50"));
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Output3-4@2#0x1080,0x1082"});
}

// The DCU's format choices are its own: opening them leaves the Format choices of the panel's GPI
// H/L Set page as they were.
TEST_F(DcuGpiHlSet, TheDcuFormatChoicesLeaveThoseOfThePanelPage) {
  auto panel_choices = [this] {
    Show(PNL_GPI_INPUT_PAGE);
    Push(kGpiIn + "@1#0x01,0x1087,0x1080,0xF001");
    TouchRowOf(1, 110, 76, 8, 0);
    RequestedPageId = PNL_GPI_HL_FORMAT_PAGE;
    Pass();
    std::vector<std::string> names;
    for (int32_t i = 0; i < List_GetRowCount(4); ++i) names.push_back(CellOf(4, 1, i));
    return names;
  };
  const std::vector<std::string> before = panel_choices();
  ASSERT_EQ(CurrentPageId, PNL_GPI_HL_FORMAT_PAGE);
  for (const char* name : {"480i/59.94(with FS)", "1080PsF/25", "1080PsF/29.97"})
    ASSERT_NE(std::find(before.begin(), before.end(), name), before.end()) << name;
  OpenHlSet(2, "0x01,0x01,0x1087,0x1080,0xF001");
  ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
  EXPECT_EQ(panel_choices(), before);
}

// Opening the DCU's format choices hides the rates the build's converters cannot take, offers the
// 1080P rates of swmenu5 only with a switcher active, and always offers Frame Delay.
TEST_F(DcuGpiHlSet, OpeningTheFormatChoicesSetsTheirShownRows) {
  for (const bool switcher : {false, true}) {
    SCOPED_TRACE(switcher ? "a switcher active" : "no switcher active");
    Target(2, switcher);
    OpenHlSet(2, "0x01,0x01,0x1087,0x1080,0xF001");
    ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
    std::vector<std::string> hidden = {"1080i/60", "1080PsF/30"}, shown = {"Frame Delay", "1080i/50"};
    for (const char* name : {"1080PsF/25", "1080PsF/29.97"}) (build::FourMe ? hidden : shown).push_back(name);
    for (const char* name : {"1080P/50", "1080P/59.94"})
      (build::FourMe || !switcher ? hidden : shown).push_back(name);
    for (const std::string& name : hidden) EXPECT_EQ(ItemNamed(name), -1) << name;
    for (const std::string& name : shown) EXPECT_GE(ItemNamed(name), 0) << name;
  }
}

// Both Format forms mark an equal converter pair red, also while the page is locked.
TEST_F(DcuGpiHlSet, EqualConverterPairsAreRedAlsoWhileLocked) {
  struct Case {
    uint32_t lock;  // the lock entry of the form
    std::string converter;
    std::function<void()> open;
  };
  const std::vector<Case> cases = {
      {PNL_GPI_HL_SET_PAGE, PNL_GPI_FC_FORMAT "@Input5-8@1",
       [this] {
         Show(PNL_GPI_INPUT_PAGE);
         Push(kGpiIn + "@1#0x01,0x1087,0x1080,0xF001");
         TouchRowOf(1, 110, 76, 8, 0);
         RequestedPageId = PNL_GPI_HL_FORMAT_PAGE;
         Pass();
       }},
      {DCU_GPI_HL_SET_PAGE, kFc + "@Input5-8@2", [this] { OpenHlSet(2, "0x01,0x01,0x1087,0x1080,0xF001"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.converter);
    ScopedSetupLock lock(c.lock);
    c.open();
    Push(c.converter + "#0x1087,0x1087");
    EXPECT_EQ(CellOf(3, 2, 1), "1080i/50");
    EXPECT_EQ(List_GetCellAttr(3, 2, 1), 2);
    EXPECT_EQ(List_GetCellAttr(3, 3, 1), 2);
    EXPECT_TRUE(Greyed(51));
  }
}

class DcuGpiLists : public DcuGpiPageTest {};

// The column titles each list of GPI Input Assign, its H/L Set and Format pages and GPI Output
// Assign draws ("" for an untitled column).
TEST_F(DcuGpiLists, EachListShowsItsColumnTitles) {
  using Titles = std::vector<std::string>;
  const Titles input = {"No", "Port", "Trgt", "Action"};
  const struct {
    uint32_t page;
    int32_t list;
    Titles titles;
  } cases[] = {
      {DCU_GPI_INPUT_ASSIGN_PAGE, 1, {"No", "Port", "Trgt", "Action", "Trigger"}},
      {DCU_GPI_INPUT_ASSIGN_PAGE, 2, {"No", "Action"}},
      {DCU_GPI_INPUT_ASSIGN_PAGE, 3, {"Src No", "Source Name"}},
      {DCU_GPI_HL_SET_PAGE, 1, input},
      {DCU_GPI_HL_SET_PAGE, 2, {"", "H", "L"}},
      {DCU_GPI_HL_SET_PAGE, 4, {"No", "Item"}},
      {DCU_GPI_HL_FORMAT_PAGE, 1, input},
      {DCU_GPI_HL_FORMAT_PAGE, 2, {"", "H", "L"}},
      {DCU_GPI_HL_FORMAT_PAGE, 3, {"No", "Format Converter", "H", "L"}},
      {DCU_GPI_HL_FORMAT_PAGE, 4, {"No", "Item"}},
      {DCU_GPI_HL_FORMAT_ITEM_PAGE, 1, input},
      {DCU_GPI_HL_FORMAT_ITEM_PAGE, 2, {"Item", ""}},
      {DCU_GPI_HL_FORMAT_ITEM_PAGE, 3, {"Item", ""}},
      {DCU_GPI_HL_FORMAT_ITEM_PAGE, 4, {"No", "Item"}},
      {DCU_GPI_OUTPUT_ASSIGN_PAGE, 1, {"No", "Port", "Src", "Action", "Trigger", "", ""}},
      {DCU_GPI_OUTPUT_ASSIGN_PAGE, 2, {"No", "Action"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.page << " list " << c.list);
    ASSERT_EQ(Request(c.page), c.page);
    EXPECT_EQ(ColumnTitles(c.list, static_cast<int32_t>(c.titles.size())), c.titles);
  }
}

class DcuGpiOutputAssign : public DcuGpiPageTest {
 protected:
  void Enter() {
    Show(DCU_GPI_OUTPUT_ASSIGN_PAGE);
    Sent();
  }
  void Output(int32_t row) { TouchRowOf(1, 110, 76, 11, row); }
  void Action(int32_t row) { TouchRowOf(2, 500, 76, 11, row); }
  int32_t RowNamed(const std::string& name) {
    for (int32_t i = 0; i < List_GetRowCount(2); ++i)
      if (CellOf(2, 1, i) == name) return i;
    return -1;
  }
  std::vector<std::string> Actions() {
    std::vector<std::string> names;
    for (int32_t i = 0; i < List_GetRowCount(2); ++i) names.push_back(CellOf(2, 1, i));
    return names;
  }
};

TEST_F(DcuGpiOutputAssign, EntrySubscribesThePortsThenTheOutputs) {
  Show(DCU_GPI_OUTPUT_ASSIGN_PAGE);
  std::vector<std::string> adds = SentWith("add");
  ASSERT_EQ(adds.size(), 590u);
  EXPECT_EQ(adds[539], "add Engineering Setup@DCU2@Output Config@270");
  EXPECT_EQ(adds[540], "add " + kOutput + "@1");
  EXPECT_EQ(adds.back(), "add " + kOutput + "@50");
  Show(DCU_OUTPUT_CONFIG_PAGE);
  EXPECT_EQ(Starting(Sent(), "remove " + kOutput + "@").size(), 50u);
}

TEST_F(DcuGpiOutputAssign, ActionSetSendsTheOutputAndTestFireFiresIt) {
  Enter();
  Output(4);
  Press(112, 370);  // SCU1
  Press(112, 460);  // _RISING
  Action(RowNamed("M/E1 K1 SS ? Rcl"));
  Knob(5, 2);
  Knob(3, 10);
  Knob(4, 2);
  Sent();
  TouchButton(38);
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOutput + "@5#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0211",
                                              "put " + kOutput + "@Test Fire#5"}));
  // The server's answer fills the row.
  Push(kOutput + "@5#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0211");
  EXPECT_EQ(CellOf(1, 2, 4), "SCU1");
  EXPECT_EQ(CellOf(1, 3, 4), "M/E1 K1 SS 2 Rcl");
  EXPECT_EQ(CellOf(1, 5, 4), "F2");
  EXPECT_EQ(CellOf(1, 6, 4), "10");
  EXPECT_EQ(KnobValue(5), 2);
  // Six fields, an output 51 or a five-part path change nothing.
  Push({kOutput + "@6#0x02,0x01,0x0011,0x0002,0x0A,0x01", kOutput + "@51#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0211",
        kOutput + "@6@1#0x02,0x01,0x0011,0x0002,0x0A,0x01,0x0211"});
  EXPECT_EQ(CellOf(1, 3, 5), " ");
  // A port that takes output 5 names it; the feeding port's text follows the slot.
  Push("Engineering Setup@DCU2@Output Config@71#0x05");
  EXPECT_EQ(CellOf(1, 1, 4), "2-3.17");
}

TEST_F(DcuGpiOutputAssign, MissingFieldsOpenTheMessageBox) {
  Enter();
  Output(9);
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_EQ(BoxText(), "Please set Source, Trigger Type, \nPulse Width.");
  EXPECT_TRUE(Puts().empty());
}

// Edits left unsent on one visit are gone on the next: the output shown blank is the one checked.
TEST_F(DcuGpiOutputAssign, EntryForgetsTheEditsOfTheLastVisit) {
  Enter();
  Output(9);
  Press(112, 370);  // SCU1
  Press(248, 460);  // _ANY
  ASSERT_GT(List_GetRowCount(2), 0);
  Show(DCU_OUTPUT_CONFIG_PAGE);
  Enter();
  EXPECT_EQ(CellOf(1, 3, 9), " ");
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_EQ(BoxText(), "Please set Source, Trigger Type, \nPulse Width.");
  EXPECT_TRUE(Puts().empty());
}

// The select buttons start unlit on entry, also for an output whose source and trigger a record
// keeps from the last visit; the output's value lights them.
TEST_F(DcuGpiOutputAssign, EntryLaysTheSelectButtonsOutUnlit) {
  const std::string value = "0x04,0x01,0x0000,0x0000,0x00,0x00,0x0000";  // _ANY from SCU1
  Enter();
  Output(9);
  Push(kOutput + "@10#" + value);
  Tick();
  ASSERT_TRUE(ShowsImage(112, 370, IMG_PSELm_on));
  ASSERT_TRUE(ShowsImage(248, 460, IMG_PSELm_on));
  Show(DCU_OUTPUT_CONFIG_PAGE);
  Enter();
  ASSERT_EQ(CellOf(1, 2, 9), "SCU1");
  Tick();
  EXPECT_TRUE(ShowsImage(112, 370, IMG_PSELm_off));
  EXPECT_TRUE(ShowsImage(248, 460, IMG_PSELm_off));
  Push(kOutput + "@10#" + value);
  Tick();
  EXPECT_TRUE(ShowsImage(112, 370, IMG_PSELm_on));
  EXPECT_TRUE(ShowsImage(248, 460, IMG_PSELm_on));
}

// A reported output marks the button of its source and of its trigger, and only those; a source
// with no button (SWR1) marks none.
TEST_F(DcuGpiOutputAssign, AReportedOutputMarksItsSourceAndTrigger) {
  struct Case {
    int32_t x, y;  // x 0: no button of the group
    const char* value;
  };
  const std::vector<Case> sources = {{112, 370, "0x04,0x01,0x0000,0x0000,0x00,0x00,0x0000"},
                                     {180, 370, "0x04,0x02,0x0000,0x0000,0x00,0x00,0x0000"},
                                     {248, 370, "0x04,0x03,0x0000,0x0000,0x00,0x00,0x0000"},
                                     {316, 370, "0x04,0x30,0x0000,0x0000,0x00,0x00,0x0000"},
                                     {384, 370, "0x04,0x31,0x0000,0x0000,0x00,0x00,0x0000"},
                                     {0, 370, "0x04,0x10,0x0000,0x0000,0x00,0x00,0x0000"}};
  const std::vector<Case> triggers = {{112, 460, "0x02,0x01,0x0000,0x0000,0x0A,0x00,0x0000"},
                                      {180, 460, "0x03,0x01,0x0000,0x0000,0x0A,0x00,0x0000"},
                                      {248, 460, "0x04,0x01,0x0000,0x0000,0x00,0x00,0x0000"},
                                      {316, 460, "0x01,0x01,0x0000,0x0000,0x00,0x00,0x0000"},
                                      {384, 460, "0x00,0x01,0x0000,0x0000,0x00,0x00,0x0000"}};
  Enter();
  Output(1);
  for (const std::vector<Case>* group : {&sources, &triggers})
    for (const Case& c : *group) {
      Push(kOutput + "@2#" + c.value);
      Tick();
      for (int32_t x = 112; x <= 384; x += 68)
        EXPECT_EQ(ShowsImage(x, c.y, IMG_PSELm_on), x == c.x) << c.value << " at " << x;
    }
}

// The pulse knobs show the output's own width and timing, also for an output whose action its list
// does not offer (an "On" status action on an edge).
TEST_F(DcuGpiOutputAssign, PulseKnobsShowTheOutputsOwnValuesAlsoWithoutAnAction) {
  Enter();
  Push({kOutput + "@1#0x02,0x01,0x0000,0x0000,0x0A,0x00,0x0000", kOutput + "@2#0x02,0x01,0x0002,0x0000,0x14,0x01,0x0211"});
  Output(0);
  ASSERT_EQ(KnobValue(3), 10);
  ASSERT_EQ(KnobValue(4), 1);
  Output(1);
  EXPECT_EQ(CellOf(1, 3, 1), " ");
  EXPECT_EQ(KnobValue(3), 20);
  EXPECT_EQ(KnobValue(4), 2);
}

// The Action knob shows the action row also for an output that has no action; only a touch on
// another output in the list leaves it empty.
TEST_F(DcuGpiOutputAssign, TheActionKnobShowsTheActionRowUnlessAnotherOutputIsTouched) {
  Enter();
  Output(0);
  Press(112, 370);  // SCU1
  Press(316, 460);  // Status
  Action(3);
  ASSERT_EQ(KnobValue(2), 4);
  Knob(1, 5);  // an output with no action
  EXPECT_FALSE(KnobEmpty(2));
  EXPECT_EQ(KnobValue(2), 4);
  Output(6);
  EXPECT_TRUE(KnobEmpty(2));
  Push(kOutput + "@7#0x02,0x01,0x0099,0x0000,0x0A,0x01,0x0000");  // an action no list offers
  EXPECT_EQ(CellOf(1, 3, 6), " ");
  EXPECT_FALSE(KnobEmpty(2));
  EXPECT_EQ(KnobValue(2), 4);
  Show(DCU_OUTPUT_CONFIG_PAGE);
  Enter();  // output 7 again, its action forgotten on entry
  EXPECT_FALSE(KnobEmpty(2));
  EXPECT_EQ(KnobValue(2), 4);
}

// An SCU output's knob column by trigger: the editor GPI action takes "GPI No" 1-32 where a key
// snapshot recall takes "Reg No" 1-4, with the trigger's pulse and timing knobs; Action Set sends
// the GPI number in the register field and the answer names it.
TEST_F(DcuGpiOutputAssign, EditorGpiAndSnapshotActionsTakeTheirTriggersKnobTable) {
  struct Case {
    int32_t trigger_x;  // NOP, _ANY, _RISING
    const char* action;
    std::vector<int32_t> knobs;
    const char* knob5;
    double knob5_max;
  };
  const Case cases[] = {
      {384, "Editor GPI-??", {1, 2, 5}, "GPI No", 32},       {248, "Editor GPI-??", {1, 2, 4, 5}, "GPI No", 32},
      {112, "Editor GPI-??", {1, 2, 3, 4, 5}, "GPI No", 32}, {384, "M/E1 K1 SS ? Rcl", {1, 2, 5}, "Reg No", 4},
      {248, "M/E1 K1 SS ? Rcl", {1, 2, 4, 5}, "Reg No", 4},  {112, "M/E1 K1 SS ? Rcl", {1, 2, 3, 4, 5}, "Reg No", 4},
  };
  Enter();
  Output(2);
  Press(112, 370);  // SCU1
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + ", trigger at x " + std::to_string(c.trigger_x));
    Press(c.trigger_x, 460);
    const int32_t row = RowNamed(c.action);
    ASSERT_GE(row, 0);
    Action(row);
    std::vector<int32_t> shown;
    for (int32_t id = 1; id <= 5; ++id)
      if (KnobWithId(id)) shown.push_back(id);
    EXPECT_EQ(shown, c.knobs);
    ASSERT_NE(KnobWithId(5), nullptr);
    EXPECT_STREQ(KnobWithId(5)->label, c.knob5);
    EXPECT_EQ(KnobWithId(5)->maximum, c.knob5_max);
  }
  Press(384, 460);  // NOP
  Action(RowNamed("Editor GPI-??"));
  Knob(5, 7);
  Sent();
  TouchButton(38);
  const std::string value = "0x00,0x01,0x001E,0x0007,0x00,0x00,0x0000";
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kOutput + "@3#" + value});
  Push(kOutput + "@3#" + value);
  EXPECT_EQ(CellOf(1, 3, 2), "Editor GPI-7");
  EXPECT_EQ(KnobValue(5), 7);
}

TEST_F(DcuGpiOutputAssign, StatusListsAndTheActionRowOnTriggerChanges) {
  Enter();
  Output(0);
  Press(316, 370);  // DCU1
  Press(316, 460);  // Status
  EXPECT_EQ(Actions(), (std::vector<std::string>{"Error Make", "Error Break", "No Action"}));
  Press(112, 370);  // SCU1
  EXPECT_EQ(List_GetRowCount(2), 102) << "the keys of five M/Es and the P/P in both programs";
  EXPECT_GE(RowNamed("M/E5 K8 On"), 0);
  Action(3);
  Press(112, 460);  // _RISING
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  Action(3);
  Press(316, 460);  // Status
  EXPECT_EQ(List_GetCurrentRow(2), 0);
}

TEST_F(DcuGpiOutputAssign, SetupLockGreysTheEditingButtonsAndKnobs) {
  ScopedSetupLock lock(DCU_GPI_OUTPUT_ASSIGN_PAGE);
  Show(DCU_GPI_OUTPUT_ASSIGN_PAGE);
  // An output no test binds: no source or trigger selected (a record keeps those across entries).
  Knob(1, 41);
  Tick();
  EXPECT_TRUE(ShowsImage(112, 370, IMG_PSELm_dis));
  Press(112, 460);
  EXPECT_EQ(List_GetRowCount(2), 0);
  EXPECT_TRUE(Greyed(38));
  EXPECT_TRUE(Greyed(54));
  EXPECT_EQ(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(5), nullptr);
}

TEST_F(DcuGpiHlSet, FsChoicesReleaseTheConverterKeysOnInputGroupsOnly) {
  if (build::FourMe) GTEST_SKIP() << "the four-M/E Format table has no FS rows";
  Show(DCU_GPI_INPUT_ASSIGN_PAGE);
  TouchRowOf(1, 110, 76, 8, 1);
  Push(kAssign + "@2#0x01,0x01,0x1087,0x1080,0xF001");
  TouchButton(54);
  Pass();
  ASSERT_EQ(CurrentPageId, DCU_GPI_HL_FORMAT_PAGE);
  for (const char* name : {"480i/59.94(with FS)", "576i/50(with FS)"}) {
    const int32_t fs = ItemNamed(name);
    ASSERT_GE(fs, 0) << name;
    for (int32_t row = 0; row < 6; ++row) {
      Converter(row);
      Item(fs);
      const bool input = row < 4;  // of six converters the first four are input groups
      EXPECT_TRUE(Greyed(49)) << name;
      EXPECT_TRUE(Greyed(50)) << name;
      EXPECT_EQ(Greyed(51), !input) << name << " row " << row;
      EXPECT_EQ(Greyed(52), !input) << name << " row " << row;
    }
  }
}

}  // namespace
