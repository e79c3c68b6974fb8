// The DME GPI Input, H/L Set and GPI Output pages through the page engine and the scripted server,
// in both programs.
#include <algorithm>
#include <string>
#include <vector>

#include "components/frame.h"
#include "core/build_config.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "pages/setup_dme_router/dme/dme_gpi.h"
#include "tests/pages/setup_dme_router/dme_harness.h"

namespace {

using namespace dme_setup_test;

const std::string kIn1 = "Engineering Setup@DME@Device Interface@DME1 GPI Input";
const std::string kZero = "0x00,0x00,0x00,0x00";
// swmenu4 has only DME2's GPI Output pages.
const uint32_t kOutPage = build::FourMe ? 0x73440006 : 0x73440003;
const std::string kOut = std::string("Engineering Setup@DME@Device Interface@DME") + (build::FourMe ? "2" : "1") +
                         " GPI Output";

// A port's Action Type value: the groups given for the first slots, the others empty.
std::string Groups(const std::vector<std::string>& first) {
  std::string out;
  for (size_t i = 0; i < 8; ++i) out += (i ? "," : "") + (i < first.size() ? first[i] : kZero);
  return out;
}

class DmeGpi : public DmeSetupPageTest {
 protected:
  void SetUp() override {
    DmeSetupPageTest::SetUp();
    for (int32_t& row : DmeGpiRememberedRow) row = 0;
    GL_NextVersion = 0;
  }
  void TearDown() override {
    GL_NextVersion = 0;
    DmeSetupPageTest::TearDown();
  }
  // A momentary key's flash waits while a message box is open.
  void CloseBox() {
    Box_Close();
    Settle();
  }
  void Enter(uint32_t page) {
    Show(page);
    Sent();
  }
  void Slot(int32_t port, int32_t slot) {
    Knob(1, port);
    Knob(2, slot);
    Tick();
  }
  static std::vector<std::string> Column(int32_t list, int32_t column) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(list); ++r) out.push_back(CellOf(list, column, r));
    return out;
  }
  static std::string BoxText() { return Box_GetOpenKind() == BOX_MESSAGE ? BoxCurrent.text : ""; }
  static std::string BoxTitle() { return Box_GetOpenKind() == BOX_MESSAGE ? BoxCurrent.title : ""; }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
  // The value of the last LOCAL post of the page's key (items under page_item) since Handled() was
  // cleared; "" when it posted none.
  std::string LastPost(const std::string& page_item, const std::string& key) {
    std::string out;
    for (const std::string& p : LocalPosts())
      if (StartsWith(p, "LOCAL@" + page_item + "@" + key + "#")) out = p.substr(p.find('#') + 1);
    return out;
  }
};

TEST_F(DmeGpi, InputEntrySubscribesAndTheChannelEdgeListBindsARegister) {
  Show(0x73440001);
  std::vector<std::string> adds;
  for (int32_t p = 1; p <= 8; ++p) adds.push_back("add " + kIn1 + "@Trigger Type@" + std::to_string(p));
  for (int32_t p = 1; p <= 8; ++p) adds.push_back("add " + kIn1 + "@Action Type@" + std::to_string(p));
  const std::vector<std::string> sent = Containing(Sent(), kIn1);
  EXPECT_EQ(Starting(sent, "add "), adds);
  EXPECT_TRUE(Starting(sent, "put ").empty());
  Slot(2, 3);
  TouchButton(34);  // Ch2
  TouchButton(49);  // _RISING
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Freeze", "SS ? Rcl", "Effect ? Rcl", "Effect ? Rcl & Run",
                                                    "KF Run", "KF Stop", "KF Rewind", "KF Rev Run", "No Action"}));
  Knob(3, 3);
  Tick();
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_EQ(KnobWithId(4)->maximum, 399);
  Knob(4, 12);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kIn1 + "@Trigger Type@2#Rising Edge",
                                              "put " + kIn1 + "@Action Type@2#" +
                                                  Groups({kZero, kZero, "0x02,0x02,0x000C,0x00"})}));
  Push({kIn1 + "@Trigger Type@2#Rising Edge", kIn1 + "@Action Type@2#" + Groups({kZero, kZero, "0x02,0x02,0x0C,0x00"})});
  EXPECT_EQ(CellOf(1, 2, 10), "Ch2 Effect 12 Rcl");
  // 31 fields, another port and an unknown trigger word change nothing.
  const std::string groups = Groups({"0x01,0x07,0x00,0x00"});
  Push({kIn1 + "@Action Type@2#" + groups.substr(0, groups.rfind(',')), kIn1 + "@Action Type@9#" + groups});
  EXPECT_EQ(CellOf(1, 2, 8), "No Action");
  EXPECT_EQ(CellOf(1, 2, 10), "Ch2 Effect 12 Rcl");
  // A field that is no hexadecimal number reads 0: the other slots of the port are decoded.
  Push(kIn1 + "@Action Type@2#" + Groups({"0x02,0x07,0x00,0x00", "0x00,zz,0x00,0x00", "0x02,0x02,0x0C,0x00"}));
  EXPECT_EQ(CellOf(1, 2, 8), "Ch2 Freeze");
  EXPECT_EQ(CellOf(1, 2, 9), "No Action");
  EXPECT_EQ(CellOf(1, 2, 10), "Ch2 Effect 12 Rcl");
}

// A channel's level Aspect picked in list 2 has no high choice yet: Action Set sends it as 16:9
// (code 9), the processor's Level Enable without choices as 1.
TEST_F(DmeGpi, ALevelActionWithoutChoicesIsSentWithItsFirstCode) {
  Enter(0x73440001);
  TouchButton(33);  // Ch1
  TouchButton(52);  // _LEVEL
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Aspect", "No Action"}));
  TouchRowOf(2, 500, 76, 11, 0);
  Sent();
  TouchButton(38);
  EXPECT_EQ(Containing(Puts(), "@Action Type@"),
            std::vector<std::string>{"put " + kIn1 + "@Action Type@1#" + Groups({"0x01,0x09,0x00,0x00"})});
  TouchButton(37);  // Proc
  TouchRowOf(2, 500, 76, 11, 2);  // Level Enable
  TouchButton(38);
  EXPECT_EQ(Containing(Puts(), "@Action Type@"),
            std::vector<std::string>{"put " + kIn1 + "@Action Type@1#" + Groups({"0xFF,0x0B,0x01,0x00"})});
}

// Selecting a slot edits that slot: list 2 offers its list with its action's row current, the
// target and trigger keys light, the knobs show its port, slot, action row and register, and Action
// Set sends it back as it was. A new value for the slot's port refreshes it the same way.
TEST_F(DmeGpi, SelectingASlotShowsItsActionTargetTriggerAndKnobs) {
  const std::vector<std::string> edge = {"Freeze", "SS ? Rcl", "Effect ? Rcl", "Effect ? Rcl & Run", "KF Run",
                                         "KF Stop", "KF Rewind", "KF Rev Run", "No Action"};
  const std::vector<std::string> proc = {"Format", "Aspect", "Level Enable", "No Action"};
  const std::vector<std::string> channel = {"Aspect", "No Action"};
  const std::vector<std::string> none = {"No Action"};
  const std::vector<std::string> port1 = {"0x01,0x07,0x00,0x00", "0x02,0x01,0x05,0x00", "0x04,0x03,0x0C,0x00",
                                          "0x08,0x0C,0x00,0x00", kZero, "0x01,0x06,0x00,0x00"};
  const std::vector<std::string> port2 = {"0xFF,0x08,0x04,0x00", "0xFF,0x0B,0x00,0x00", "0xFF,0x09,0x00,0x00",
                                          "0x02,0x0A,0x00,0x00", kZero};
  Enter(0x73440001);
  Push({kIn1 + "@Trigger Type@1#Rising Edge", kIn1 + "@Action Type@1#" + Groups(port1),
        kIn1 + "@Trigger Type@2#Level", kIn1 + "@Action Type@2#" + Groups(port2)});
  struct Case {
    int32_t port, slot;
    const char* target;  // the Target key lit, "false" for none
    const std::vector<std::string>* list;
    int32_t row;             // list 2's current row
    int32_t reg_max, reg;    // the Reg No knob, 0 when the action takes no number
    const char* sent_group;  // the slot as Action Set sends it, null when it asks for a target
  };
  const Case cases[] = {
      {1, 1, "Ch1", &edge, 0, 0, 0, "0x01,0x07,0x00,0x00"},
      {1, 2, "Ch2", &edge, 1, 99, 5, "0x02,0x01,0x0005,0x00"},
      {1, 3, "Ch3", &edge, 3, 399, 12, "0x04,0x03,0x000C,0x00"},
      {1, 4, "Ch4", &edge, 7, 0, 0, "0x08,0x0C,0x00,0x00"},
      {1, 5, "false", &none, 0, 0, 0, nullptr},
      {1, 6, "Ch1", &edge, 6, 0, 0, "0x01,0x06,0x00,0x00"},
      {2, 1, "Proc", &proc, 0, 0, 0, "0xFF,0x08,0x04,0x00"},
      {2, 2, "Proc", &proc, 2, 0, 0, "0xFF,0x0B,0x00,0x00"},
      {2, 3, "Proc", &proc, 1, 0, 0, "0xFF,0x09,0x00,0x00"},
      {2, 4, "Ch2", &channel, 0, 0, 0, "0x02,0x0A,0x00,0x00"},
      {2, 5, "false", &none, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.port) + "." + std::to_string(c.slot));
    const bool level = c.port == 2;
    Handled().clear();
    Slot(c.port, c.slot);
    const int32_t r = (c.port - 1) * 8 + c.slot - 1;
    EXPECT_EQ(List_GetCurrentRow(1), r);
    EXPECT_EQ(DmeGpiRememberedRow[0], r);
    EXPECT_EQ(Column(2, 1), *c.list);
    EXPECT_EQ(List_GetCurrentRow(2), c.row);
    EXPECT_EQ(LastPost(kIn1, "Target"), c.target);
    EXPECT_EQ(LastPost(kIn1, "Trigger Type"), level ? "_LEVEL" : "_RISING");
    EXPECT_EQ(Greyed(54), !level);
    ASSERT_NE(KnobWithId(3), nullptr);
    EXPECT_EQ(KnobWithId(1)->value, c.port);
    EXPECT_EQ(KnobWithId(2)->value, c.slot);
    EXPECT_EQ(KnobWithId(3)->value, c.row + 1);
    EXPECT_EQ(KnobWithId(3)->maximum, static_cast<double>(c.list->size()));
    if (c.reg_max == 0) {
      EXPECT_EQ(KnobWithId(4), nullptr);
    } else {
      ASSERT_NE(KnobWithId(4), nullptr);
      EXPECT_EQ(KnobWithId(4)->maximum, c.reg_max);
      EXPECT_EQ(KnobWithId(4)->value, c.reg);
    }
    if (!c.sent_group) continue;
    Sent();
    TouchButton(38);
    std::vector<std::string> groups = level ? port2 : port1;
    groups[c.slot - 1] = c.sent_group;
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kIn1 + "@Trigger Type@" + std::to_string(c.port) + "#" +
                                                    (level ? "Level" : "Rising Edge"),
                                                "put " + kIn1 + "@Action Type@" + std::to_string(c.port) + "#" +
                                                    Groups(groups)}));
  }
  Slot(1, 2);
  std::vector<std::string> changed = port1;
  changed[1] = "0x02,0x02,0x07,0x00";  // Ch2 Effect 7 Rcl
  Push(kIn1 + "@Action Type@1#" + Groups(changed));
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  EXPECT_EQ(KnobWithId(3)->value, 3);
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_EQ(KnobWithId(4)->maximum, 399);
  EXPECT_EQ(KnobWithId(4)->value, 7);
}

// The column titles each list of the Input, H/L Set and Output pages draws ("" for an untitled
// column).
TEST_F(DmeGpi, EachListShowsItsColumnTitles) {
  using Titles = std::vector<std::string>;
  const struct {
    uint32_t page;
    int32_t list;
    Titles titles;
  } cases[] = {
      {0x73440001, 1, {"Port", "No", "Action", "Trigger", ""}},
      {0x73440001, 2, {"No", "Action"}},
      {0x73440004, 1, {"Port", "No", "Action", "Trigger", ""}},
      {0x73440004, 2, {"No", "Action"}},
      {0x73440002, 1, {"Port", "No", "Action", ""}},
      {0x73440002, 2, {"", "Item"}},
      {0x73440002, 3, {"", "Item"}},
      {0x73440002, 4, {"No", "Item"}},
      {kOutPage, 1, {"Port", "Action", "Trigger", "", ""}},
      {kOutPage, 2, {"No", "Action"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.page << " list " << c.list);
    Enter(c.page);
    EXPECT_EQ(ColumnTitles(c.list, static_cast<int32_t>(c.titles.size())), c.titles);
  }
}

TEST_F(DmeGpi, ALevelChangeSendsTheOtherSlotsEmptyAndChecksRefuse) {
  Enter(0x73440001);
  Push({kIn1 + "@Trigger Type@1#Rising Edge", kIn1 + "@Action Type@1#" + Groups({kZero, "0x01,0x07,0x00,0x00"})});
  EXPECT_EQ(CellOf(1, 2, 1), "Ch1 Freeze");
  TouchButton(37);  // Proc
  TouchButton(52);  // _LEVEL
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kIn1 + "@Trigger Type@1#Level",
                                              "put " + kIn1 + "@Action Type@1#" + Groups({"0xFF,0x08,0x00,0x00"})}));
  Push(kIn1 + "@Action Type@1#" + Groups({kZero, "0x01,0x01,0xC8,0x00"}));
  Slot(1, 2);
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Input");
  EXPECT_EQ(BoxText(), "Reg No. Illegal.");
  CloseBox();
  Slot(3, 1);
  TouchButton(38);
  EXPECT_EQ(BoxText(), "Please Set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
}

// The page opens on port 1 slot 1 whatever slot was edited last, and leaves the remembered row as
// it was until a slot is chosen; leaving removes the port items in the order it added them.
TEST_F(DmeGpi, EntryEditsPortOneSlotOneAndKeepsTheRememberedRow) {
  DmeGpiRememberedRow[0] = 10;
  Enter(0x73440001);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(DmeGpiRememberedRow[0], 10);
  TouchButton(33);  // Ch1
  TouchButton(49);  // _RISING
  TouchButton(38);  // Freeze
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kIn1 + "@Trigger Type@1#Rising Edge",
                                              "put " + kIn1 + "@Action Type@1#" + Groups({"0x01,0x07,0x00,0x00"})}));
  Show(0x73440000);
  std::vector<std::string> removes;
  for (const char* item : {"@Trigger Type@", "@Action Type@"})
    for (int32_t p = 1; p <= 8; ++p) removes.push_back("remove " + kIn1 + item + std::to_string(p));
  EXPECT_EQ(Starting(Containing(Sent(), kIn1), "remove "), removes);
}

// Entering the GPI Input page of DME2 (DME3, DME4) enables that DME's GPI, under the setup lock
// too; DME1's page sends no such put.
TEST_F(DmeGpi, OtherDmesEnableTheirGpiOnEveryEntry) {
  const std::vector<std::string> enable = {
      "put Engineering Setup@DME@Device Interface@DME2 GPI Input@GPI Enable#true"};
  Show(0x73440004);
  EXPECT_EQ(Containing(Puts(), "GPI Enable"), enable);
  Show(0x73440001);
  EXPECT_TRUE(Containing(Puts(), "GPI Enable").empty());
  Show(0x73440000);
  Sent();
  ScopedSetupLock lock(0x73440004);
  Show(0x73440004);
  EXPECT_EQ(Containing(Puts(), "GPI Enable"), enable);
  EXPECT_TRUE(Greyed(33));
}

TEST_F(DmeGpi, TheProcessorsLevelFormatGreysActionSetWithAFunction31Switcher) {
  struct Case {
    int32_t dme_model, slot_format;
    uint32_t shown;
    bool greyed;
  };
  for (const Case& c : {Case{0, 0, 0x73440101, true}, Case{64, 6, 0x73440201, false}}) {
    Units(true, c.dme_model, c.slot_format);
    ASSERT_EQ(Request(0x73440001), c.shown);
    TouchButton(37);
    TouchButton(52);
    EXPECT_EQ(CellOf(2, 1, 0), "Format");
    EXPECT_EQ(Greyed(38), c.greyed) << std::hex << c.shown;
  }
}

TEST_F(DmeGpi, HlSetSendsTheSlotsFormatAspectAndLevelEnable) {
  Enter(0x73440001);
  Push({kIn1 + "@Trigger Type@1#Level",
        kIn1 + "@Action Type@1#" + Groups({"0xFF,0x08,0x0E,0x0E", "0x01,0x09,0x00,0x00", "0xFF,0x0B,0x00,0x00"})});
  Enter(0x73440002);
  const std::vector<std::string> formats = Column(4, 1);
  EXPECT_EQ(std::count(formats.begin(), formats.end(), "1080PsF/23.98"), 0);
  EXPECT_EQ(std::count(formats.begin(), formats.end(), "1080PsF/30"), 0);
  EXPECT_EQ(std::count(formats.begin(), formats.end(), "1080P/50"), 0);
  const std::string put = "put " + kIn1 + "@Action Type@1#";
  Knob(1, 5);  // 480i/59.94, 576i/50, 720p/50, 720p/59.94, 1080i/50
  TouchButton(49);
  Knob(1, 3);
  TouchButton(50);
  EXPECT_EQ(Containing(Puts(), "Action Type"),
            (std::vector<std::string>{put + Groups({"0xFF,0x08,0x00,0x00", "0x01,0x09,0x00,0x00", "0xFF,0x0B,0x00,0x00"}),
                                      put + Groups({"0xFF,0x08,0x04,0x0B", "0x01,0x09,0x00,0x00", "0xFF,0x0B,0x00,0x00"})}));
  TouchButton(49);
  EXPECT_EQ(List_GetCellAttr(2, 1, 0), 2);
  EXPECT_EQ(List_GetCellAttr(3, 1, 0), 2);
  Sent();
  DmeGpiRememberedRow[0] = 1;  // the Ch1 Aspect slot
  Enter(0x73440002);
  Knob(1, 1);  // 4:3
  TouchButton(50);
  std::vector<std::string> puts = Containing(Puts(), "Action Type");
  DmeGpiRememberedRow[0] = 2;  // the processor's Level Enable slot
  Enter(0x73440002);
  Knob(1, 2);  // Enable
  TouchButton(49);
  TouchButton(50);
  for (const std::string& p : Containing(Puts(), "Action Type")) puts.push_back(p);
  ASSERT_EQ(puts.size(), 3u);
  EXPECT_NE(puts[0].find(",0x01,0x09,0x00,0x00,"), std::string::npos);
  EXPECT_NE(puts[1].find(",0xFF,0x0B,0x00,0x00,"), std::string::npos);
  EXPECT_NE(puts[2].find(",0xFF,0x0B,0x01,0x00,"), std::string::npos);
}

// A value for the H/L Set page's port rebuilds the page while the slot keeps a level action, the
// chosen row staying while the action does, and no "add" sent again; any other action, or none,
// empties the choices, greys H Set and L Set and removes the knob. List 1 shows, on screen too,
// what the slot holds now.
TEST_F(DmeGpi, HlSetFollowsTheValuesOfItsPort) {
  const std::string trigger = kIn1 + "@Trigger Type@1#", action = kIn1 + "@Action Type@1#";
  Enter(0x73440001);
  Push({trigger + "Level", action + Groups({"0xFF,0x08,0x04,0x00"})});
  Enter(0x73440002);  // port 1 slot 1, the processor's Format
  const std::vector<std::string> formats = Column(4, 1);
  ASSERT_GT(formats.size(), 3u);
  Knob(1, 3);
  ASSERT_EQ(List_GetCurrentRow(4), 2);
  struct Case {
    std::vector<std::string> values;
    const char* text;  // list 1's action cell
    std::vector<std::string> choices;
    int32_t row;       // list 4's current row
    const char* high;  // list 2's choice
  };
  const std::vector<std::string> enables = {"Disable", "Enable"}, aspects = {"4:3", "16:9"};
  const Case cases[] = {
      {{action + Groups({"0xFF,0x08,0x01,0x02"})}, "Format", formats, 2, "480i/59.94"},
      {{action + Groups({"0xFF,0x0B,0x01,0x00"})}, "Level Enable", enables, 0, "Disable"},
      {{action + Groups({kZero})}, "No Action", {}, 0, ""},
      {{action + Groups({"0xFF,0x09,0x00,0x00"})}, "Aspect", aspects, 0, "16:9"},
      {{trigger + "Rising Edge", action + Groups({"0xFF,0x08,0x01,0x02"})}, " ", {}, 0, ""},
  };
  // List 1's action cell as the screen shows it.
  const auto action_cell = [] {
    std::vector<RgbColor> pixels;
    for (int32_t y = 100; y < 118; ++y)
      for (int32_t x = 182; x < 392; ++x) pixels.push_back(Probe(x, y));
    return pixels;
  };
  Sent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.back());
    Push(c.values);
    // Rebuilt without subscribing again: the server answers an "add" with the port's values.
    EXPECT_TRUE(Starting(Containing(Sent(), kIn1), "add ").empty());
    EXPECT_EQ(CellOf(1, 2, 0), c.text);
    Tick();
    const std::vector<RgbColor> shown = action_cell();
    List_Refresh(1);
    Tick();
    EXPECT_EQ(shown, action_cell()) << "the row is drawn as its cells read";
    EXPECT_EQ(Column(4, 1), c.choices);
    const bool level = !c.choices.empty();
    EXPECT_EQ(Greyed(49), !level);
    EXPECT_EQ(Greyed(50), !level);
    EXPECT_EQ(KnobWithId(1) != nullptr, level);
    if (!level) {
      EXPECT_EQ(List_GetRowCount(2), 0);
      EXPECT_EQ(List_GetRowCount(3), 0);
      continue;
    }
    EXPECT_EQ(List_GetCurrentRow(4), c.row);
    EXPECT_EQ(KnobWithId(1)->value, c.row + 1);
    EXPECT_EQ(CellOf(2, 0, 0), "H");
    EXPECT_EQ(CellOf(2, 1, 0), c.high);
  }
}

// The H/L Set page subscribes the remembered slot's port while the slot has an action, and removes
// that port on leaving whenever the row is a slot.
TEST_F(DmeGpi, HlSetSubscribesTheRememberedSlotsPort) {
  Enter(0x73440001);
  Push({kIn1 + "@Trigger Type@3#Level", kIn1 + "@Action Type@3#" + Groups({kZero, "0xFF,0x0B,0x00,0x00"})});
  const auto items = [](const std::string& verb, int32_t port) {
    return std::vector<std::string>{verb + " " + kIn1 + "@Trigger Type@" + std::to_string(port),
                                    verb + " " + kIn1 + "@Action Type@" + std::to_string(port)};
  };
  struct Case {
    int32_t row;  // port 3's Level Enable slot, port 4's slot without action, no slot
    std::vector<std::string> adds, removes;
  };
  const Case cases[] = {{17, items("add", 3), items("remove", 3)}, {24, {}, items("remove", 4)}, {64, {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    DmeGpiRememberedRow[0] = c.row;
    Show(0x73440002);
    EXPECT_EQ(Starting(Containing(Sent(), kIn1), "add "), c.adds);
    Show(0x73440000);
    EXPECT_EQ(Starting(Containing(Sent(), kIn1), "remove "), c.removes);
  }
}

TEST_F(DmeGpi, HlSetOffersTheProgressiveFormatsWithTheUnitOption) {
  Units(false, 4);
  Enter(0x73440001);
  Push({kIn1 + "@Trigger Type@1#Level", kIn1 + "@Action Type@1#" + Groups({"0xFF,0x08,0x04,0x04"})});
  Enter(0x73440002);
  const std::vector<std::string> formats = Column(4, 1);
  EXPECT_EQ(std::count(formats.begin(), formats.end(), "1080P/50"), 1);
  EXPECT_EQ(List_GetCellAttr(2, 1, 0), 2);
}

TEST_F(DmeGpi, OutputSendsTheProcessorsStatus) {
  Enter(kOutPage);
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_EQ(BoxText(), "Please Set Source, Trigger Type.");
  CloseBox();
  TouchButton(52);  // Status
  TouchButton(38);
  EXPECT_EQ(BoxText(), "Please Set Source.");
  CloseBox();
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(2)->label, "Action");
  EXPECT_STREQ(KnobWithId(2)->path, "Panel@Common@Knob1");
  EXPECT_EQ(KnobWithId(2)->maximum, 1);
  TouchButton(37);  // Proc
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Error Make", "Error Break", "No Action"}));
  EXPECT_EQ(KnobWithId(2)->maximum, 3);
  EXPECT_EQ(KnobWithId(2)->value, 1);
  Knob(2, 2);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOut + "@Trigger Type@1#Status", "put " + kOut + "@Action Type@1#0x02"}));
  TouchButton(53);  // No Operation
  EXPECT_EQ(Column(2, 1), std::vector<std::string>{"No Action"});
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOut + "@Trigger Type@1#No Operation",
                                              "put " + kOut + "@Action Type@1#0x00"}));
}

TEST_F(DmeGpi, OutputShowsPortOneOnly) {
  Enter(kOutPage);
  Push({kOut + "@Trigger Type@1#Status", kOut + "@Action Type@1#0x01"});
  EXPECT_EQ(CellOf(1, 1, 0), "Error Make");
  EXPECT_EQ(CellOf(1, 2, 0), "Status");
  const std::vector<std::string> posts = LocalPosts();
  EXPECT_NE(std::find(posts.begin(), posts.end(), "LOCAL@" + kOut + "@Source#Proc"), posts.end());
  TouchRowOf(1, 110, 76, 8, 5);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  Push({kOut + "@Action Type@2#0x02", kOut + "@Action Type@1#0x01,0x02"});
  EXPECT_EQ(CellOf(1, 1, 0), "Error Make");
}

// Port 1's values make it the edited row: list 2 offers its list with its action's row current,
// the source and trigger keys light, the knob shows the row, and Action Set sends it back.
TEST_F(DmeGpi, OutputValuesMakePortOneTheEditedRow) {
  const std::vector<std::string> status = {"Error Make", "Error Break", "No Action"};
  const std::vector<std::string> none = {"No Action"};
  const struct {
    const char* trigger;  // the server's word
    const char* code;
    const std::vector<std::string>* list;
    int32_t row;
    const char* source;      // the Source key lit, "false" for none
    const char* trigger_key;
    const char* text;        // list 1's action cell
  } cases[] = {
      {"Status", "0x02", &status, 1, "Proc", "Status", "Error Break"},
      {"Status", "0x01", &status, 0, "Proc", "Status", "Error Make"},
      {"Status", "0x00", &none, 0, "false", "Status", "No Action"},
      {"No Operation", "0x00", &none, 0, "false", "NOP", "No Action"},
      {"Status", "zz", &none, 0, "false", "Status", "No Action"},  // no hexadecimal number: 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " " + c.code);
    Enter(kOutPage);
    Handled().clear();
    Push({kOut + "@Trigger Type@1#" + c.trigger, kOut + "@Action Type@1#" + c.code});
    EXPECT_EQ(CellOf(1, 1, 0), c.text);
    EXPECT_EQ(Column(2, 1), *c.list);
    EXPECT_EQ(List_GetCurrentRow(2), c.row);
    EXPECT_EQ(LastPost(kOut, "Source"), c.source);
    EXPECT_EQ(LastPost(kOut, "Trigger Type"), c.trigger_key);
    ASSERT_NE(KnobWithId(2), nullptr);
    EXPECT_EQ(KnobWithId(2)->maximum, static_cast<double>(c.list == &status ? 3 : 1));
    EXPECT_EQ(KnobWithId(2)->value, c.row + 1);
    if (c.list != &status) continue;
    Sent();
    TouchButton(38);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOut + "@Trigger Type@1#Status",
                                                "put " + kOut + "@Action Type@1#" + c.code}));
  }
}

// The Output page subscribes port 1's two items alone and removes them on leaving.
TEST_F(DmeGpi, OutputSubscribesPortOneOnly) {
  Show(kOutPage);
  EXPECT_EQ(Starting(Containing(Sent(), kOut), "add "),
            (std::vector<std::string>{"add " + kOut + "@Trigger Type@1", "add " + kOut + "@Action Type@1"}));
  Show(0x73440000);
  EXPECT_EQ(Starting(Containing(Sent(), kOut), "remove "),
            (std::vector<std::string>{"remove " + kOut + "@Trigger Type@1", "remove " + kOut + "@Action Type@1"}));
}

// Only the base DME1 Output table's Action Set item carries a value; the other tables' have none.
TEST_F(DmeGpi, OnlyTheBaseDme1OutputTableGivesActionSetAValue) {
  std::vector<std::pair<uint32_t, std::string>> pages = {{0x73440006, ""}};
  if (!build::FourMe) pages.push_back({0x73440003, "*"});
  for (const auto& p : pages) {
    ASSERT_EQ(Request(p.first), p.first);
    ASSERT_NE(ButtonOf(38), nullptr);
    EXPECT_EQ(std::string(ButtonOf(38)->item[0].value), p.second) << std::hex << p.first;
  }
}

// The DME2 GPI Output pages carry the top pages' frame row, with the Device Interface page as its
// argument; every other GPI page carries the sub-page row.
TEST_F(DmeGpi, TheDme2OutputPagesCarryTheTopFrameRow) {
  for (uint32_t id : {0x73440006u, 0x73440106u, 0x73440004u}) {
    const PageRecord* r = FindPage_Plain(0, id);
    ASSERT_NE(r, nullptr) << std::hex << id;
    EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
    EXPECT_EQ(r->comp[0].descriptor, id == 0x73440004u ? FRAME_SUB : FRAME_STD) << std::hex << id;
    EXPECT_EQ(r->comp[0].argument, 0x73440000u);
  }
}

TEST_F(DmeGpi, OutputNextVersionKeysActOnlyFromVersion2) {
  for (int32_t version : {1, 2}) {
    GL_NextVersion = version;
    Enter(kOutPage);
    Tick();
    EXPECT_EQ(GreyedOf({33, 49, 50, 51, 54}).size(), version < 2 ? 5u : 0u) << version;
    EXPECT_FALSE(Greyed(52));
  }
}

}  // namespace

namespace {

TEST_F(DmeGpi, TheLookupRefusesTheGpiPagesASystemLacks) {
  Units(false);
  EXPECT_EQ(Request(0x73440000), 0x73440000u);
  EXPECT_EQ(Request(0x73440007), 0x73440000u);  // DME3 needs four DME channels
  EXPECT_EQ(Request(0x73440004), 0x73440004u);
  if (!build::FourMe) {
    SwrModelType = 256;
    Request(0x73440000);
    EXPECT_EQ(Request(0x73440003), 0x73440000u);
    SwrModelType = 2;
  }
  Units(true);
  EXPECT_EQ(Request(0x73440001), 0x73440101u);
}

// swmenu4 with the reference DME's model bits 128 (DME1 of setting 7): DME1's GPI Input page
// offers Ch1, Ch2 and Proc, a port's first slot on Ch3 or Ch4 reads "No Action", and the Proc key
// takes Format out of the processor's level list until another target is pressed. swmenu5 reads
// setting 7 as any other and keeps the four channel targets.
TEST_F(DmeGpi, Dme1OfSetting7OffersTwoChannelsInTheFourMeProgram) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = DmeModelValueCopy[0] = 7;
  const bool four = build::FourMe;
  ASSERT_EQ(Request(0x73440001), 0x73440001u);
  EXPECT_EQ(ButtonOf(35) == nullptr, four);
  EXPECT_EQ(ButtonOf(37)->x0, four ? 308 : 504);
  Push({kIn1 + "@Trigger Type@1#Rising Edge",
        kIn1 + "@Action Type@1#" + Groups({"0x04,0x07,0x00,0x00", "0x04,0x07,0x00,0x00"})});
  Push({kIn1 + "@Trigger Type@3#Rising Edge", kIn1 + "@Action Type@3#" + Groups({"0x08,0x04,0x00,0x00"})});
  EXPECT_EQ(CellOf(1, 2, 0), four ? "No Action" : "Ch3 Freeze");
  EXPECT_EQ(CellOf(1, 2, 1), "Ch3 Freeze");
  EXPECT_EQ(CellOf(1, 2, 16), four ? "No Action" : "Ch4 KF Run");
  const std::vector<std::string> proc = {"Format", "Aspect", "Level Enable", "No Action"};
  const std::vector<std::string> proc_without_format = {"Aspect", "Level Enable", "No Action"};
  const std::string format = kIn1 + "@Action Type@2#" + Groups({"0xFF,0x08,0x01,0x02"});
  Push(kIn1 + "@Trigger Type@2#Level");
  TouchButton(52);  // _LEVEL
  TouchButton(37);  // Proc
  EXPECT_EQ(Column(2, 1), four ? proc_without_format : proc);
  Push(format);
  EXPECT_EQ(CellOf(1, 2, 8), four ? " " : "Format");
  TouchButton(33);  // Ch1 brings Format back
  Push(format);
  EXPECT_EQ(CellOf(1, 2, 8), "Format");
  SYS_DMEReference = 0;
}

// Each action of the channel edge list sends its own code; each DME's GPI Input page jumps to its
// own H/L Set page; the 256 switcher drops the third and fourth channel of a four-channel page.
TEST_F(DmeGpi, EachEdgeActionSendsItsCodeEachPageJumpsToItsHlSetAndThe256DropsTwoChannels) {
  Enter(0x73440001);
  TouchButton(33);  // Ch1
  TouchButton(49);  // _RISING
  const std::pair<int32_t, const char*> actions[] = {{1, "0x07"}, {5, "0x04"}, {6, "0x05"}, {7, "0x06"}, {8, "0x0C"}};
  for (const auto& a : actions) {
    Knob(3, a.first);
    Tick();
    Sent();
    TouchButton(38);
    EXPECT_EQ(Containing(Puts(), "@Action Type@"),
              std::vector<std::string>{"put " + kIn1 + "@Action Type@1#" + Groups({std::string("0x01,") + a.second + ",0x00,0x00"})})
        << a.first;
  }
  std::vector<std::pair<uint32_t, uint32_t>> jumps = {{0x73440001, 0x73440002}, {0x73440004, 0x73440005}};
  if (!build::FourMe) {
    jumps.push_back({0x73440007, 0x73440008});
    jumps.push_back({0x73440010, 0x73440011});
  }
  for (const auto& j : jumps) {
    // DME3 and DME4 are there with four DME channels only.
    Units(j.first >= 0x73440007);
    ASSERT_EQ(Request(j.first), j.first);
    TouchButton(52);  // _LEVEL
    ASSERT_FALSE(Greyed(54)) << std::hex << j.first;
    RequestedPageId = 0;
    TouchButton(54);
    EXPECT_EQ(RequestedPageId, j.second) << std::hex << j.first;
  }
  Units(false);
  SetupTargetModelType = 256;
  for (const uint32_t page : {0x73440001u, 0x73440004u}) {
    Enter(page);
    EXPECT_EQ(BT_GetInhibit(35), BT_HIDDEN) << std::hex << page;
    EXPECT_EQ(BT_GetInhibit(36), BT_HIDDEN) << std::hex << page;
    ASSERT_NE(ButtonOf(37), nullptr);
    EXPECT_EQ(ButtonOf(37)->x0, 308) << std::hex << page;
  }
}

// From version 2 on the Output keys act, so the lock alone greys them.
TEST_F(DmeGpi, ALockedOutputPageGreysItsKeys) {
  GL_NextVersion = 2;
  ScopedSetupLock lock(0x73440006);
  Show(0x73440006);
  const std::vector<int32_t> keys = {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
  EXPECT_EQ(GreyedOf(keys), keys);
}

}  // namespace
