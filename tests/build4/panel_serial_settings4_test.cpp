// The setting pages of the panel's serial ports: the subscriptions of the current port, the values
// shown, the puts of the keys and the knobs, the lock, and the way back to Serial Port Assign when
// the port's device type has changed.
#include <string>
#include <utility>
#include <vector>

#include "build4/panel_serial4.h"
#include "components/frame.h"
#include "core/devices.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_system/eng_setup.h"
#include "tests/pages/setup_devices/dcu_serial_harness.h"
#include "tests/build4/panel4_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace dcu_serial_test;

const std::string kBase = "Engineering Setup@Panel@Device Interface@Serial Port Assign";

class PanelSettingTest : public panel4_test::SettledPageTest<DcuSerialTest> {
 protected:
  void SetUp() override {
    SettledPageTest::SetUp();
    for (PanelSerialPortRecord& r : PanelSerialPorts) r = PanelSerialPortRecord{};
    rate_ = SwrFrameRate;
    SwrFrameRate = 29.97;
  }
  void TearDown() override {
    SwrFrameRate = rate_;
    SettledPageTest::TearDown();
  }
  // Opens a setting page for port n (1..4) of that type.
  void Open(uint32_t page, int port, const char* type) {
    PanelSerialPort_StoreDeviceType(port, type);
    PanelSerialPort_StoreName(port, "CAM");
    PanelSerialCurrentPort = static_cast<uint32_t>(port - 1);
    Show(page);
  }
  void SettingRow(int32_t row, int32_t visible, int32_t y0 = 140) { TouchRowOf(2, 110, y0, visible, row); }

 private:
  double rate_ = 0;
};

TEST_F(PanelSettingTest, VtrSubscribesItsPortAndSendsSourceAndConstants) {
  Open(PNL_VTR_SETTING_PAGE, 3, "VTR");
  ASSERT_EQ(CurrentPageId, PNL_VTR_SETTING_PAGE);
  const std::vector<std::string> adds = Starting(Sent(), "add " + kBase);
  ASSERT_EQ(adds.size(), 17u);
  EXPECT_EQ(adds[0], "add " + kBase + "@VTR@VTR Source@3");
  EXPECT_EQ(adds[1], "add " + kBase + "@VTR@VTR Constant@3@1");
  EXPECT_EQ(adds[16], "add " + kBase + "@VTR@VTR Constant@3@16");
  EXPECT_EQ(CellOf(1, 0, 0), "3");
  EXPECT_EQ(CellOf(1, 2, 0), "CAM");
  Push({kBase + "@VTR@VTR Constant@3@1#255", kBase + "@VTR@VTR Constant@2@2#7", kBase + "@VTR@VTR Constant@3@17#1",
        kBase + "@VTR@VTR Constant@3@3#256"});
  EXPECT_EQ(CellOf(2, 2, 0), "ff");
  EXPECT_EQ(CellOf(2, 2, 1), "00");
  EXPECT_EQ(CellOf(2, 2, 2), "00");
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_HEXPAD);
  AnswerBoxWith(intptr_t{0x1A});
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@VTR@VTR Constant@3@1#26"});
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@VTR@VTR Source@3#LTC"});
  Push(kBase + "@VTR@VTR Source@3#VITC");
  EXPECT_EQ(CellOf(1, 3, 0), "VITC");
  EXPECT_TRUE(On(51));
  // Opened again, the page shows the source kept from the last report at once.
  Show(PNL_GPI_OUTPUT_PAGE);
  Open(PNL_VTR_SETTING_PAGE, 3, "VTR");
  EXPECT_EQ(CellOf(1, 3, 0), "VITC");
  EXPECT_TRUE(On(51));
  Sent();
  // The recall mode has no key on the page; its path puts the mode of the port.
  const std::string recall = "LOCAL@" + kBase + "@VTR Setting@Recall Set";
  for (const char* mode : {"Normal Play", "Program Play", "Other Play"})
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(recall.c_str()), reinterpret_cast<intptr_t>(mode), 0, 0);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@VTR@3@Recall Set#Normal Play",
                                              "put " + kBase + "@VTR@3@Recall Set#Program Play"}));
  Show(PNL_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_EQ(Starting(Sent(), "remove " + kBase + "@VTR").size(), 17u);
}

TEST_F(PanelSettingTest, AChangedTypeSendsNoRemovesAndReturnsToSerialPortAssign) {
  Open(PNL_VTR_SETTING_PAGE, 2, "VTR");
  Sent();
  PanelSerialPort_StoreDeviceType(2, "P-Bus");
  Show(PNL_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_TRUE(Starting(Sent(), "remove " + kBase + "@VTR").empty());
  // Left for any other page, it still asks for Serial Port Assign.
  Open(PNL_VTR_SETTING_PAGE, 2, "VTR");
  Sent();
  PanelSerialPort_StoreDeviceType(2, "DDR VDCP");
  Show(PNL_GPI_OUTPUT_PAGE);
  EXPECT_TRUE(Starting(Sent(), "remove " + kBase + "@VTR").empty());
  EXPECT_EQ(RequestedPageId, PNL_SERIAL_PORT_ASSIGN_PAGE);
  Pass();
  EXPECT_EQ(CurrentPageId, PNL_SERIAL_PORT_ASSIGN_PAGE);
  // Opened for a port of another type, the page gives way at once.
  Open(PNL_VDCP_SETTING_PAGE, 1, "VTR");
  EXPECT_TRUE(Starting(Sent(), "add " + kBase + "@DDR VDCP").empty());
  Pass();
  EXPECT_EQ(CurrentPageId, PNL_SERIAL_PORT_ASSIGN_PAGE);
}

TEST_F(PanelSettingTest, PBusSetsTheWholePanelsNamesAndDelays) {
  Open(PNL_PBUS_SETTING_PAGE, 1, "P-Bus");
  const std::vector<std::string> adds = Starting(Sent(), "add " + kBase + "@P-Bus");
  ASSERT_EQ(adds.size(), 456u);
  EXPECT_EQ(adds[0], "add " + kBase + "@P-Bus@Name@0@Set");
  EXPECT_EQ(adds[1], "add " + kBase + "@P-Bus@Delay Set@0@Delay@1");
  EXPECT_EQ(adds[455], "add " + kBase + "@P-Bus@Delay Set@23@Delay@18");
  EXPECT_EQ(CellOf(3, 1, 2), "Trigger 0");
  Push({kBase + "@P-Bus@Delay Set@0@Delay@1#61", kBase + "@P-Bus@Delay Set@0@Delay@2#60",
        kBase + "@P-Bus@Name@3@Set#LONGNAME123"});
  EXPECT_EQ(CellOf(3, 2, 0), "0");
  EXPECT_EQ(CellOf(3, 2, 1), "60");
  EXPECT_EQ(CellOf(2, 1, 3), "LONGNAME");
  Knob(1, 7);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@P-Bus@Name@7@Set#ID7"});
  Knob(2, 3);
  EXPECT_EQ(KnobWithId(3)->maximum, 60);
  Knob(3, 12);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@P-Bus@Delay Set@7@Delay@3#12"});
  TouchButton(49);
  AnswerBoxWith("  CAMERA 12  ");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@P-Bus@Name@7@Set#CAMERA 1"});
}

// A touch on an ID keeps the command chosen in the command list, as the ID knob does, so Delay Set
// puts that command of the new ID; a touch on a command keeps the ID.
TEST_F(PanelSettingTest, PBusListTouchesKeepTheOtherListsChoice) {
  Open(PNL_PBUS_SETTING_PAGE, 1, "P-Bus");
  Push({kBase + "@P-Bus@Delay Set@5@Delay@4#33", kBase + "@P-Bus@Delay Set@9@Delay@4#21"});
  TouchRowOf(3, 390, 130, 12, 3);
  EXPECT_EQ(KnobValue(2), 4);
  TouchRowOf(2, 110, 130, 12, 5);
  EXPECT_EQ(KnobValue(1), 5);
  EXPECT_EQ(KnobValue(2), 4);
  EXPECT_EQ(KnobValue(3), 33);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@P-Bus@Delay Set@5@Delay@4#33"});
  Knob(3, 40);
  TouchRowOf(2, 110, 130, 12, 9);
  EXPECT_EQ(KnobValue(3), 21);
  TouchRowOf(3, 390, 130, 12, 6);
  EXPECT_EQ(KnobValue(1), 9);
  TouchRowOf(3, 390, 130, 12, 3);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@P-Bus@Delay Set@9@Delay@4#21"});
}

TEST_F(PanelSettingTest, DdrVdcpKeysAndValues) {
  Open(PNL_VDCP_SETTING_PAGE, 4, "DDR VDCP");
  const std::vector<std::string> adds = Starting(Sent(), "add " + kBase);
  ASSERT_EQ(adds.size(), 14u);
  EXPECT_EQ(adds[0], "add " + kBase + "@DDR VDCP Setting@DDR Type@4");
  EXPECT_EQ(adds[6], "add " + kBase + "@DDR VDCP Setting@DDR Constant@4@Video Port");
  const std::string v = kBase + "@DDR VDCP Setting@";
  Push({v + "Loop@4#true", v + "DDR Type@4#Recorder", v + "DDR Constant@4@Stop Delay#40", v + "TC Source@4#SOM"});
  EXPECT_TRUE(On(21));
  EXPECT_TRUE(On(50));
  EXPECT_TRUE(On(54));
  EXPECT_EQ(CellOf(1, 3, 0), "Recorder");
  EXPECT_EQ(CellOf(2, 2, 4), "40");
  TouchButton(21);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "Loop@4#false"});
  Push(v + "Loop@4#false");
  TouchButton(21);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "Loop@4#true"});
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "TC Source@4#Zero"});
  Knob(1, 5);
  EXPECT_EQ(KnobValue(2), 40);
  Knob(2, 41);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "DDR Constant@4@Stop Delay#41"});
  Knob(1, 1);
  const KnobObject* value = KnobWithId(2);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->maximum, 127);
  EXPECT_FALSE(Greyed(5));
  // An unknown DDR type empties the field.
  Push(v + "DDR Type@4#R/P");
  EXPECT_EQ(CellOf(1, 3, 0), "");
}

// Each mode key of the VDCP pages puts its item, each mode value lights its key, and the lock greys
// every editing key and takes the value knob away.
TEST_F(PanelSettingTest, EachVdcpModeKeyPutsItsItemAndTheLockGreysThemAll) {
  Open(PNL_VDCP_SETTING_PAGE, 3, "DDR VDCP");
  const std::string v = kBase + "@DDR VDCP Setting@";
  struct Key {
    int32_t id;
    const char* put;
  };
  for (const Key& k : {Key{49, "DDR Type@3#Player"}, Key{50, "DDR Type@3#Recorder"}, Key{37, "Name Mode@3#Fixed8"},
                       Key{38, "Name Mode@3#Variable"}, Key{53, "TC Source@3#Zero"}, Key{54, "TC Source@3#SOM"},
                       Key{5, "Frame Control@3#Drop"}, Key{6, "Frame Control@3#Non Drop"}, Key{22, "Recue@3#true"}}) {
    TouchButton(k.id);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + k.put}) << k.id;
  }
  struct Value {
    const char* item;
    int32_t lit, dark;
  };
  for (const Value& x : {Value{"Name Mode@3#Variable", 38, 37}, Value{"Name Mode@3#Fixed8", 37, 38},
                         Value{"Frame Control@3#Non Drop", 6, 5}, Value{"Frame Control@3#Drop", 5, 6},
                         Value{"DDR Type@3#Player", 49, 50}}) {
    Push(v + x.item);
    EXPECT_TRUE(On(x.lit)) << x.item;
    EXPECT_FALSE(On(x.dark)) << x.item;
  }
  Push(v + "Recue@3#true");
  EXPECT_TRUE(On(22));
  TouchButton(22);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "Recue@3#false"});

  for (uint32_t page : {PNL_VDCP_SETTING_PAGE, PNL_SIMPLE_VDCP_SETTING_PAGE}) {
    ScopedSetupLock lock(page);
    Open(page, 3, page == PNL_VDCP_SETTING_PAGE ? "DDR VDCP" : "Simple VDCP");
    for (int32_t id : {49, 50, 52, 37, 38, 53, 54, 5, 6, 21, 22}) EXPECT_TRUE(Greyed(id)) << id;
    EXPECT_EQ(KnobWithId(2), nullptr);
  }
}

// Drop and Non Drop Frame are for the frame rates that have drop frames only.
TEST_F(PanelSettingTest, TheFrameControlKeysFollowTheFrameRate) {
  for (const auto& [rate, usable] : {std::pair{29.97, true}, std::pair{59.94, true}, std::pair{30.0, true},
                                     std::pair{60.0, true}, std::pair{25.0, false}, std::pair{50.0, false},
                                     std::pair{23.98, false}, std::pair{59.95, false}}) {
    SwrFrameRate = rate;
    Open(PNL_SIMPLE_VDCP_SETTING_PAGE, 1, "Simple VDCP");
    EXPECT_EQ(Greyed(5), !usable) << rate;
    EXPECT_EQ(Greyed(6), !usable) << rate;
  }
}

TEST_F(PanelSettingTest, SimpleVdcpRangesAndTheFrameRate) {
  SwrFrameRate = 25;
  Open(PNL_SIMPLE_VDCP_SETTING_PAGE, 1, "Simple VDCP");
  EXPECT_TRUE(Greyed(5));
  EXPECT_TRUE(Greyed(6));
  Knob(1, 9);
  const KnobObject* value = KnobWithId(2);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimum, 1);
  EXPECT_EQ(value->maximum, 10);
  Knob(1, 1);
  value = KnobWithId(2);
  EXPECT_EQ(value->minimum, 0);
  EXPECT_EQ(value->maximum, 127);
  SwrFrameRate = 50;
  Open(PNL_VDCP_SETTING_PAGE, 1, "DDR VDCP");
  EXPECT_TRUE(Greyed(5));
}

// The item knob at 0 names no row: the setting list is refreshed on its current row, so a value
// turned on the value knob and not yet set gives way to the row's own.
TEST_F(PanelSettingTest, TheItemKnobAtZeroRefreshesTheCurrentRow) {
  Open(PNL_EXT_VTR_SETTING_PAGE, 2, "Extended VTR");
  Push(kBase + "@Extended VTR@DODova Constant@2@Stop Delay#9");
  Knob(1, 4);
  Knob(2, 200);
  DispatchMessage(LMSG_KNOBVAR, 1, 0, 0, 0);
  EXPECT_EQ(KnobValue(1), 4);
  EXPECT_EQ(KnobValue(2), 9);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@Extended VTR@DODova Constant@2@Stop Delay#9"});
}

TEST_F(PanelSettingTest, ExtendedVtrAndTheLock) {
  Open(PNL_EXT_VTR_SETTING_PAGE, 2, "Extended VTR");
  EXPECT_EQ(Starting(Sent(), "add " + kBase + "@Extended VTR@DODova Constant@2@").size(), 4u);
  Push({kBase + "@Extended VTR@DODova Constant@2@Stop Delay#9", kBase + "@Extended VTR@DODova Constant@2@Other#9"});
  EXPECT_EQ(CellOf(2, 2, 3), "9");
  Knob(1, 4);
  Knob(2, 200);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "@Extended VTR@DODova Constant@2@Stop Delay#200"});
  for (uint32_t page : {PNL_EXT_VTR_SETTING_PAGE, PNL_PBUS_SETTING_PAGE}) {
    ScopedSetupLock lock(page);
    const char* type = page == PNL_PBUS_SETTING_PAGE ? "P-Bus" : "Extended VTR";
    Open(page, 2, type);
    EXPECT_EQ(KnobWithId(page == PNL_PBUS_SETTING_PAGE ? 3 : 2), nullptr) << std::hex << page;
  }
}

TEST_F(PanelSettingTest, TheVd9pPageHasAPairButNoRecord) {
  EXPECT_EQ(FindPage_Plain(0, 0x73250008), nullptr);
  EXPECT_NE(PanelVd9pSettingPair.init, nullptr);
}

// A touch on a row of the setting list selects it as the item knob does: the item knob shows it,
// the value knob takes its value, and Set puts that row.
TEST_F(PanelSettingTest, ATouchOnASettingRowSelectsItForTheKnobsAndSet) {
  struct Case {
    uint32_t page;
    const char* type;
    int32_t y0, visible, row;
    std::string value;  // the row's value as the server reports it ("#66")
    std::string put;    // Set after the touch
  };
  const std::string vdcp = kBase + "@DDR VDCP Setting@DDR Constant@2@";
  const Case cases[] = {
      {PNL_VTR_SETTING_PAGE, "VTR", 130, 5, 11, kBase + "@VTR@VTR Constant@2@12#66",
       "put " + kBase + "@VTR@VTR Constant@2@12#171"},
      {PNL_VDCP_SETTING_PAGE, "DDR VDCP", 140, 8, 6, vdcp + "Continue Delay#66", "put " + vdcp + "Continue Delay#66"},
      {PNL_SIMPLE_VDCP_SETTING_PAGE, "Simple VDCP", 140, 9, 4, vdcp + "Stop Delay#66", "put " + vdcp + "Stop Delay#66"},
      {PNL_EXT_VTR_SETTING_PAGE, "Extended VTR", 140, 8, 2, kBase + "@Extended VTR@DODova Constant@2@Play After Cueup Delay#66",
       "put " + kBase + "@Extended VTR@DODova Constant@2@Play After Cueup Delay#66"},
  };
  for (const Case& c : cases) {
    Open(c.page, 2, c.type);
    Push(c.value);
    SettingRow(c.row, c.visible, c.y0);
    EXPECT_EQ(KnobValue(1), c.row + 1) << c.type;
    if (c.page == PNL_VTR_SETTING_PAGE) {
      EXPECT_EQ(CellOf(2, 2, c.row), "42");
      TouchButton(53);
      AnswerBoxWith(intptr_t{0xAB});
    } else {
      EXPECT_EQ(KnobValue(2), 66) << c.type;
      TouchButton(52);
    }
    EXPECT_EQ(Puts(), std::vector<std::string>{c.put}) << c.type;
  }
}

// The DDR VD9P Setting page, which has no record of its own, on a record laid out as the other
// setting pages' (the program's records and this one).
class Vd9pSettingTest : public PanelSettingTest {
 protected:
  static constexpr uint32_t kPage = 0x73250008;
  void SetUp() override {
    PanelSettingTest::SetUp();
    Page_InstallTable(Table());
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    PanelSettingTest::TearDown();
  }
  static const PageRecord* Table() {
    static std::vector<PageRecord> pages;
    if (pages.empty()) {
      for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) pages.push_back(*r);
      pages.push_back({kPage,
                       {"Engineering Setup", "Panel", "Device Interface", "Serial Port Asgn", "DDR VD9P Setting"},
                       {{KIND_FRAME, FRAME_SUB, PNL_DEVICE_INTERFACE_PAGE},
                        EngSetup_SideColumn(ENG_SIDE_PANEL),
                        EngSetup_PanelTabRow(ENG_PANEL_TAB_DEVICE_INTERFACE),
                        {KIND_LIST, PanelVd9pSettingLists, 0},
                        {KIND_KNOBS, PanelVd9pSettingKnobs, 0},
                        {KIND_PAGE_CODE, &PanelVd9pSettingPair, 0}}});
      pages.push_back({PAGE_TABLE_END, {}, {}});
    }
    return pages.data();
  }
  // The page's keys are LOCAL paths that its proc answers (it has no key table).
  static void Key(const std::string& item, const char* value) {
    const std::string path = "LOCAL@Engineering Setup@DCU@Serial Port Assign@DDR VD9P Setting@" + item;
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>(value), 0, 0);
  }
};

TEST_F(Vd9pSettingTest, SubscribesItsPortAndShowsItsRowsAndFields) {
  Open(kPage, 3, "DDR VD9P");
  ASSERT_EQ(CurrentPageId, kPage);
  const std::string v = kBase + "@DDR VD9P@3@";
  EXPECT_EQ(Starting(Sent(), "add " + kBase),
            (std::vector<std::string>{"add " + v + "DDR Type", "add " + v + "TC Source", "add " + v + "Constant@1#",
                                      "add " + v + "Constant@2#", "add " + v + "Constant@3#",
                                      "add " + v + "Constant@4#"}));
  EXPECT_EQ(CellOf(1, 0, 0), "3");
  EXPECT_EQ(CellOf(1, 1, 0), "DDR VD9P");
  EXPECT_EQ(CellOf(1, 2, 0), "CAM");
  const std::vector<std::string> defaults = {"17", "30", "0", "0"};
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(CellOf(2, 2, row), defaults[row]) << row;
  EXPECT_EQ(CellOf(2, 1, 3), "Play After Open Next Delay");
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(2), 17);
  // Another port's, a fifth constant's and an out-of-range value are not taken.
  Push({v + "Constant@2#44", kBase + "@DDR VD9P@2@Constant@3#9", v + "Constant@5#9", v + "Constant@4#256",
        v + "DDR Type#Recorder", v + "TC Source#TIMER", v + "TC Source#VITC"});
  EXPECT_EQ(CellOf(2, 2, 1), "44");
  EXPECT_EQ(CellOf(2, 2, 2), "0");
  EXPECT_EQ(CellOf(2, 2, 3), "0");
  EXPECT_EQ(CellOf(1, 5, 0), "Recorder");
  EXPECT_EQ(CellOf(1, 6, 0), "TIMER");
  Push(v + "DDR Type#VTR");
  EXPECT_EQ(CellOf(1, 5, 0), "");
  Show(PNL_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_EQ(Starting(Sent(), "remove " + kBase + "@DDR VD9P@3@").size(), 6u);
}

TEST_F(Vd9pSettingTest, SetPutsTheSelectedRowsPendingValueAndTheTcSourceKeyItsSource) {
  Open(kPage, 3, "DDR VD9P");
  const std::string v = kBase + "@DDR VD9P@3@";
  Push(v + "Constant@2#44");
  SettingRow(1, 4, 130);
  EXPECT_EQ(KnobValue(1), 2);
  EXPECT_EQ(KnobValue(2), 44);
  Key("Set", "*");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "Constant@2#44"});
  Knob(1, 4);
  Knob(2, 200);
  Key("Set", "*");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + v + "Constant@4#200"});
  for (const char* source : {"LTC", "TIMER", "VITC"}) Key("TC Source", source);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + v + "TC Source#LTC", "put " + v + "TC Source#TIMER"}));
}

TEST_F(Vd9pSettingTest, TheLockTakesTheValueKnobAway) {
  {
    ScopedSetupLock lock(kPage);
    Open(kPage, 1, "DDR VD9P");
    EXPECT_NE(KnobWithId(1), nullptr);
    EXPECT_EQ(KnobWithId(2), nullptr);
  }
  Open(kPage, 1, "DDR VD9P");
  EXPECT_NE(KnobWithId(2), nullptr);
}

}  // namespace
