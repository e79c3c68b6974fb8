// The setting pages of a DCU serial port's device and the P-Bus page: the type guard, the
// subscriptions of the port's constants and modes, the constant and mode commands, the lock.
#include <cstring>
#include <string>
#include <vector>

#include "tests/pages/setup_devices/dcu_serial_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace dcu_serial_test;

// Each test writes the selected port straight into the rows of Serial Port Assign, because the
// setting pages take the DCU, port number, type and SCU from there. The port must therefore be
// selected before Show enters a page, which checks the type and subscribes the paths built from
// that row. Pushed values then fill the lists, lamps and header, while touched keys or posted
// messages yield the put lines that Puts returns. Leaving a page takes its subscriptions back.
// Constants are picked with knob 1 and, on pages that have it, set with knob 2 and the Set key.
class SerialSettingPage : public DcuSerialTest {
 protected:
  // The selected row of Serial Port Assign is port `port` of the DCU (0, 1) with that type and SCU.
  static void SelectPort(int32_t dcu, int32_t port, const char* type, const char* scu = " ") {
    DcuSerialPortRow& r = DcuSerialPortRows[dcu][0];
    std::snprintf(r.row_no, sizeof r.row_no, "1");
    std::snprintf(r.port_no, sizeof r.port_no, "%d", port);
    // This label is the same for every port, so the number in the expected paths can only come
    // from port_no.
    std::snprintf(r.port, sizeof r.port, "2-1");
    std::snprintf(r.type, sizeof r.type, "%s", type);
    std::snprintf(r.name, sizeof r.name, "DECK");
    std::snprintf(r.scu, sizeof r.scu, "%s", scu);
    SerialPortAssign.dcu = dcu;
    SerialPortAssign.selected[dcu] = 0;
    // Row 0 is the single shown row and the selected one, which keeps the selection inside the
    // list.
    SerialPortAssign.shown[dcu] = 1;
  }
  // A setting page entered from Serial Port Assign with that port selected.
  void Visit(int32_t dcu, int32_t port, const char* type, uint32_t page) {
    // Passing through Serial Port Assign makes the next Show a fresh entry even if the same
    // setting page was already open.
    Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
    SelectPort(dcu, port, type);
    Show(page);
  }
  // Rows count from 0, so row 2 is the third constant. Only eight rows can be touched; a ninth is
  // reached with knob 1.
  void ConstantRow(int32_t row) { TouchRowOf(2, 110, 140, 8, row); }
  // Posts a key's message without touching the key, which reaches the handler even where the key
  // is grey or does not exist. The message carries pointers into both strings, so they must
  // outlive the dispatch.
  void Press(const std::string& path, const std::string& value) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>(value.c_str()),
                    0, 0);
  }
};

const std::string kVdcp = "Engineering Setup@DCU1@Serial Port Assign@DDR VDCP@12";

TEST_F(SerialSettingPage, AnotherTypeGivesWayToSerialPortAssign) {
  SelectPort(0, 12, "VTR");
  Show(DCU_VDCP_SETTING_PAGE);
  // The selected row says VTR, so the VDCP page asks to go back and subscribes nothing for a port
  // that is not of its type.
  EXPECT_EQ(RequestedPageId, DCU_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_TRUE(Starting(Sent(), "add Engineering Setup@DCU1@Serial Port Assign@DDR VDCP").empty());
}

TEST_F(SerialSettingPage, DdrVdcpSubscribesItsModesAndConstantsAndSetsThem) {
  SelectPort(0, 12, "DDR VDCP");
  Show(DCU_VDCP_SETTING_PAGE);
  const std::vector<std::string> adds = Starting(Sent(), "add " + kVdcp);
  // Eight constants and six modes: DDR Type, TC Sense, Name Mode, Frame Control Mode, Loop and
  // Recue. Constant paths are subscribed with a closing "#", the modes without one.
  ASSERT_EQ(adds.size(), 14u);
  EXPECT_EQ(adds[0], "add " + kVdcp + "@DDR Type");
  EXPECT_EQ(adds.back(), "add " + kVdcp + "@Constant@8#");
  EXPECT_EQ(CellOf(1, 3, 0), "DECK");
  // "Video Port" narrows the knob; Set sends the value turned.
  const KnobObject* setting = KnobWithId(2);
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->maximum, 127);
  Knob(2, 100);
  TouchButton(52);
  // One put for the turn and the touch together: turning the knob sends nothing by itself.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kVdcp + "@Constant@1#100"});
  Push(kVdcp + "@Constant@3#45");
  ConstantRow(2);
  // Selecting a row loads its reported value into the knob and sets that row's range, here 0 to
  // 255 after the 127 of "Video Port".
  EXPECT_EQ(KnobValue(2), 45);
  EXPECT_EQ(KnobWithId(2)->maximum, 255);
  // Values of another port, DCU or constant number change nothing.
  Push({"Engineering Setup@DCU2@Serial Port Assign@DDR VDCP@12@Constant@3#9", kVdcp.substr(0, kVdcp.size() - 2) + "11@Constant@3#9",
        kVdcp + "@Constant@9#9"});
  // Each of the three lines misses in one place only: DCU2, port 11 (the closing 12 cut off and
  // replaced), and constant 9 on a page that has eight.
  EXPECT_EQ(CellOf(2, 2, 2), "45");
  // Mode keys and their echoes.
  TouchButton(50);
  TouchButton(54);
  TouchButton(38);
  TouchButton(6);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kVdcp + "@DDR Type#Recorder", "put " + kVdcp + "@TC Sense#SOM",
                                              "put " + kVdcp + "@Name Mode#Variable",
                                              "put " + kVdcp + "@Frame Control Mode#Non Drop"}));
  Push({kVdcp + "@Loop#true", kVdcp + "@Recue#true", kVdcp + "@DDR Type#Player", kVdcp + "@TC Sense#bad"});
  EXPECT_TRUE(On(21));
  EXPECT_TRUE(On(22));
  EXPECT_TRUE(On(49));
  EXPECT_EQ(CellOf(1, 5, 0), "Player");
  // The reported true lit the Loop lamp, so the key now asks for false.
  TouchButton(21);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kVdcp + "@Loop#false"});
  // Leaving for Serial Port Assign takes back exactly what the entry subscribed and hands over.
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_EQ(CurrentPageId, DCU_SERIAL_PORT_ASSIGN_PAGE);
  std::vector<std::string> added_back;
  for (const std::string& line : adds) added_back.push_back("remove" + line.substr(3));
  // The removals must match the additions in path and order, the closing "#" of the constants
  // included.
  EXPECT_EQ(Starting(Sent(), "remove " + kVdcp), added_back);
}

// Loop and Recue put the opposite of what their lamps show; the VTR page answers a Recall Set
// selection and the DDR VD9P page a TC Source selection, though no key of theirs posts them.
TEST_F(SerialSettingPage, RecueTogglesByItsLampAndTheKeylessSelectionsAreSent) {
  SelectPort(0, 12, "DDR VDCP");
  Show(DCU_VDCP_SETTING_PAGE);
  Sent();
  TouchButton(22);
  // Plays the server's answer to the first touch. It lights the lamp, and that is why the second
  // touch sends false.
  Push(kVdcp + "@Recue#true");
  TouchButton(22);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kVdcp + "@Recue#true", "put " + kVdcp + "@Recue#false"}));
  const std::string local = "LOCAL@Engineering Setup@DCU@Serial Port Assign";
  struct Case {
    const char* type;
    uint32_t page;
    std::string item;
    std::vector<std::string> values, sent;
  };
  const std::string vtr = "Engineering Setup@DCU1@Serial Port Assign@VTR@12";
  const std::string vd9p = "Engineering Setup@DCU1@Serial Port Assign@DDR VD9P@12";
  const Case cases[] = {
      {"VTR", DCU_VTR_SETTING_PAGE, "VTR Setting@Recall Set", {"Normal Play", "Program Play", "Fast"},
       {"put " + vtr + "@Recall Set#Normal Play", "put " + vtr + "@Recall Set#Program Play"}},
      {"DDR VD9P", DCU_VD9P_SETTING_PAGE, "DDR VD9P Setting@TC Source", {"LTC", "TIMER", "VITC"},
       {"put " + vd9p + "@TC Source#LTC", "put " + vd9p + "@TC Source#TIMER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SelectPort(0, 12, c.type);
    Show(c.page);
    Sent();
    // Three values are posted and two sent: the last one of each case is not in the page's set.
    // VITC is refused for DDR VD9P although the VTR page knows it as a TC Source.
    for (const std::string& v : c.values) Press(local + "@" + c.item, v);
    EXPECT_EQ(Puts(), c.sent);
  }
}

TEST_F(SerialSettingPage, DropFrameKeysFollowThePanelsFrameRate) {
  SelectPort(0, 12, "DDR VDCP");
  // The own panel's record supplies the rate. Drop frame counting belongs to 29.97 and has no use
  // at 25, so both frame mode keys are grey.
  panel_.frame_rate = 25;
  Show(DCU_VDCP_SETTING_PAGE);
  EXPECT_TRUE(Greyed(5));
  EXPECT_TRUE(Greyed(6));
  panel_.frame_rate = 29.97;
  // The page is left and entered again after the rate changes; the test does not ask an open page
  // to follow it.
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  Show(DCU_VDCP_SETTING_PAGE);
  EXPECT_FALSE(Greyed(5));
  EXPECT_FALSE(Greyed(6));
}

TEST_F(SerialSettingPage, SimpleVdcpAndTheSecondVdcpLayoutHaveTheirNinthRow) {
  SelectPort(1, 4, "Simple VDCP");
  Show(DCU_SIMPLE_VDCP_SETTING_PAGE);
  const std::string root = "Engineering Setup@DCU2@Serial Port Assign@Simple VDCP@4";
  // Nine constants here, one more than DDR VDCP, beside six modes.
  EXPECT_EQ(Starting(Sent(), "add " + root).size(), 15u);
  Knob(1, 9);
  EXPECT_EQ(CellOf(2, 1, 8), "Status Sense Interval");
  EXPECT_EQ(KnobWithId(2)->minimum, 1);
  EXPECT_EQ(KnobWithId(2)->maximum, 10);
  // The second VDCP layout exists only in the other build, so the rest of the test has nothing to
  // open here.
  if (build::FourMe) return;
  SelectPort(0, 12, "DDR VDCP");
  Show(DCU_VDCP_0040_SETTING_PAGE);
  EXPECT_EQ(Starting(Sent(), "add " + kVdcp).size(), 14u);
  Knob(1, 9);
  Knob(2, 3);
  TouchButton(52);
  // A row's place is not always its constant's number: the ninth row of this layout is sent as
  // constant 13.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kVdcp + "@Constant@13#3"});
}

TEST_F(SerialSettingPage, ItemNoRunsOverEachPagesConstantsAndSettingByRow) {
  // Each page: its constants in order, and the "Setting" range of each row (none on VTR).
  struct Range {
    int32_t lo, hi;
  };
  // Where ranges is not empty it must have one entry per name, as the loop below indexes both with
  // the same row.
  struct Case {
    const char* type;
    uint32_t page;
    const char* knob;
    std::vector<std::string> names;
    std::vector<Range> ranges;  // empty: no Setting knob
  };
  const std::vector<std::string> vdcp = {"Video Port", "Maximum Open Delay", "Maximum Cueup Delay",
                                          "Play After Cueup Delay", "Stop Delay", "Still Delay",
                                          "Continue Delay", "Idle Delay"};
  const Range byte{0, 255}, port{0, 127};
  std::vector<Case> cases = {
      {"VTR", DCU_VTR_SETTING_PAGE, "Item",
       {"VTR Constant Block1 Byte1", "VTR Constant Block1 Byte2", "VTR Constant Block1 Byte3",
        "VTR Constant Block1 Byte4", "VTR Constant Block1 Byte5", "VTR Constant Block1 Byte6",
        "VTR Constant Block1 Byte7", "VTR Constant Block1 Byte8", "VTR Constant Block2 Byte1",
        "VTR Constant Block2 Byte2", "VTR Constant Block2 Byte3", "VTR Constant Block2 Byte4",
        "VTR Constant Block2 Byte5", "VTR Constant Block2 Byte6", "VTR Constant Block2 Byte7",
        "VTR Constant Block2 Byte8"},
       {}},
      {"DDR VD9P", DCU_VD9P_SETTING_PAGE, "Item No",
       {"Maximum Open Delay", "Maximum Cueup Delay", "Play After Cueup Delay", "Play After Open Next Delay"},
       {byte, byte, byte, byte}},
      {"DDR VDCP", DCU_VDCP_SETTING_PAGE, "Item No", vdcp, {port, byte, byte, byte, byte, byte, byte, byte}},
      {"Extended VTR", DCU_EXT_VTR_SETTING_PAGE, "Item No",
       {"Maximum Open Delay", "Maximum Cueup Delay", "Play After Cueup Delay", "Stop Delay"},
       {byte, byte, byte, byte}},
      {"Simple VDCP", DCU_SIMPLE_VDCP_SETTING_PAGE, "Item No", vdcp,
       {port, byte, byte, byte, byte, byte, byte, byte, Range{1, 10}}},
  };
  // Simple VDCP shares the eight VDCP names and adds a ninth. It is found by its position, so a
  // case inserted before it would shift the name onto another page.
  cases[4].names.push_back("Status Sense Interval");
  if (!build::FourMe) {
    cases.push_back({"DDR Odetics", DCU_ODETICS_SETTING_PAGE, "Item No",
                     {"Maximum Open Delay", "Maximum Cueup Delay", "Play After Cueup Delay", "Stop Delay",
                      "Still Delay", "Command Delay (Auto Mode)", "Command Delay (Out Preset)",
                      "Command Delay (Preview In Preset)", "Internal Parameter (1)", "Internal Parameter (2)",
                      "Internal Parameter (3)", "Internal Parameter (4)"},
                     std::vector<Range>(12, byte)});
    std::vector<std::string> names = vdcp;
    names.push_back("Operating Mode");
    cases.push_back({"DDR VDCP", DCU_VDCP_0040_SETTING_PAGE, "Item No", names,
                     {port, byte, byte, byte, byte, byte, byte, byte, byte}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Visit(0, 3, c.type, c.page);
    // Had the type not suited the page, the type guard would have led back to Serial Port Assign
    // and the checks below would read the wrong lists.
    ASSERT_EQ(CurrentPageId, c.page);
    const int32_t count = static_cast<int32_t>(c.names.size());
    ASSERT_EQ(List_GetRowCount(2), count);
    for (int32_t r = 0; r < count; ++r) {
      EXPECT_EQ(CellOf(2, 0, r), std::to_string(r + 1));
      EXPECT_EQ(CellOf(2, 1, r), c.names[r]) << r;
    }
    const KnobObject* item = KnobWithId(1);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->label, c.knob);
    EXPECT_EQ(item->minimum, 1);
    EXPECT_EQ(item->maximum, count);
    if (c.ranges.empty()) {
      // The VTR page has no value knob; its constants are entered on a keypad.
      EXPECT_EQ(KnobWithId(2), nullptr);
      continue;
    }
    for (int32_t r = 0; r < count; ++r) {
      Knob(1, r + 1);
      // Looked up again after every turn, since the range depends on the row: on Simple VDCP it
      // goes from 0..127 in row 1 to 0..255 and ends at 1..10 in row 9.
      const KnobObject* setting = KnobWithId(2);
      ASSERT_NE(setting, nullptr);
      EXPECT_EQ(setting->minimum, c.ranges[r].lo) << r;
      EXPECT_EQ(setting->maximum, c.ranges[r].hi) << r;
    }
  }
}

TEST_F(SerialSettingPage, Vd9pShowsItsDefaultsAndTheLockLeavesOnlyItemNo) {
  SelectPort(0, 2, "DDR VD9P");
  Show(DCU_VD9P_SETTING_PAGE);
  // Nothing has been pushed yet, so these are the page's own starting values.
  EXPECT_EQ(CellOf(2, 2, 0), "17");
  EXPECT_EQ(CellOf(2, 2, 1), "30");
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  SelectPort(0, 2, "DDR VD9P");
  ScopedSetupLock lock(DCU_VD9P_SETTING_PAGE);
  Show(DCU_VD9P_SETTING_PAGE);
  EXPECT_TRUE(Greyed(52));
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(2), nullptr);
  // The Set message is posted past the grey key to show that the handler checks the lock too.
  Press("LOCAL@Engineering Setup@DCU@Serial Port Assign@DDR VD9P Setting@Set", "*");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(SerialSettingPage, VtrConstantsAreHexadecimalAndSetThroughTheKeypad) {
  SelectPort(0, 7, "VTR");
  Show(DCU_VTR_SETTING_PAGE);
  const std::string root = "Engineering Setup@DCU1@Serial Port Assign@VTR@7";
  const std::vector<std::string> adds = Starting(Sent(), "add " + root);
  // TC Source and sixteen constants, two blocks of eight bytes.
  ASSERT_EQ(adds.size(), 17u);
  EXPECT_EQ(adds[0], "add " + root + "@TC Source");
  Push(root + "@Constant@2#171");
  // Values travel in decimal and are shown in lower-case hexadecimal: 171 = 10 * 16 + 11, hence
  // "ab". A constant not yet reported reads "00".
  EXPECT_EQ(CellOf(2, 2, 1), "ab");
  EXPECT_EQ(CellOf(2, 2, 0), "00");
  Knob(1, 2);
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_HEXPAD);
  EXPECT_STREQ(BoxCurrent.title, "Setting");
  AnswerBoxWith(intptr_t{255});
  // The keypad hands over a number, and it goes out in decimal: FF is sent as 255.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + root + "@Constant@2#255"});
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + root + "@TC Source#LTC:VITC"});
  Push(root + "@TC Source#VITC");
  EXPECT_TRUE(On(51));
  EXPECT_EQ(CellOf(1, 5, 0), "VITC");
}

TEST_F(SerialSettingPage, ModeTextsStayFromOneEntryToTheNext) {
  // The three pages get three different texts and are then visited in turn, so a text shared
  // between pages would show up in the wrong header.
  Visit(0, 7, "VTR", DCU_VTR_SETTING_PAGE);
  Push("Engineering Setup@DCU1@Serial Port Assign@VTR@7@TC Source#VITC");
  Visit(0, 12, "DDR VDCP", DCU_VDCP_SETTING_PAGE);
  Push(kVdcp + "@DDR Type#Recorder");
  Visit(0, 2, "DDR VD9P", DCU_VD9P_SETTING_PAGE);
  Push("Engineering Setup@DCU1@Serial Port Assign@DDR VD9P@2@DDR Type#R/P");
  // Back on each page before the server answers: the header shows what the page kept, and the VTR
  // page lights its TC Source key by it.
  Visit(0, 7, "VTR", DCU_VTR_SETTING_PAGE);
  EXPECT_EQ(CellOf(1, 5, 0), "VITC");
  EXPECT_TRUE(On(51));
  EXPECT_FALSE(On(49));
  Visit(0, 12, "DDR VDCP", DCU_VDCP_SETTING_PAGE);
  EXPECT_EQ(CellOf(1, 5, 0), "Recorder");
  Visit(0, 2, "DDR VD9P", DCU_VD9P_SETTING_PAGE);
  EXPECT_EQ(CellOf(1, 5, 0), "R/P");
  // A value that is none of the page's texts leaves " " for the next entry.
  Push("Engineering Setup@DCU1@Serial Port Assign@DDR VD9P@2@DDR Type#Both");
  Visit(0, 2, "DDR VD9P", DCU_VD9P_SETTING_PAGE);
  // The unknown text was not merely skipped: it replaced the R/P kept until then.
  EXPECT_EQ(CellOf(1, 5, 0), " ");
}

TEST_F(SerialSettingPage, ThePortsValuesCountWhateverTheDeviceWordAndVtrConstantsTakeAnyNumber) {
  Visit(0, 12, "DDR VDCP", DCU_VDCP_SETTING_PAGE);
  // Port 12 is the selected port, but the device word is that of another type. Only the DCU and
  // the port decide whether a value belongs to the page.
  const std::string port12 = "Engineering Setup@DCU1@Serial Port Assign@Simple VDCP@12";
  Push({port12 + "@Constant@3#9", port12 + "@DDR Type#Player", port12 + "@Loop#true"});
  EXPECT_EQ(CellOf(2, 2, 2), "9");
  EXPECT_EQ(CellOf(1, 5, 0), "Player");
  EXPECT_TRUE(On(49));
  EXPECT_TRUE(On(21));
  // Another port stays another port, whatever its word.
  Push("Engineering Setup@DCU1@Serial Port Assign@DDR VDCP@11@Constant@3#7");
  EXPECT_EQ(CellOf(2, 2, 2), "9");

  Visit(0, 7, "VTR", DCU_VTR_SETTING_PAGE);
  const std::string vtr = "Engineering Setup@DCU1@Serial Port Assign@VTR@7";
  Push({vtr + "@Constant@1#300", vtr + "@Constant@2#256", vtr + "@Constant@3#x1",
        "Engineering Setup@DCU1@Serial Port Assign@DDR VD9P@7@TC Source#CTL"});
  // 300 = 1 * 256 + 2 * 16 + 12, shown as "12c": a VTR constant is not cut to one byte, although
  // its name speaks of bytes.
  EXPECT_EQ(CellOf(2, 2, 0), "12c");
  EXPECT_EQ(CellOf(2, 2, 1), "100");
  EXPECT_EQ(CellOf(2, 2, 2), "00") << "a value that is no number is ignored";
  EXPECT_EQ(CellOf(1, 5, 0), "CTL");
  // The TC Source came with the word DDR VD9P, yet it sets the header and lights the VTR page's
  // CTL key.
  EXPECT_TRUE(On(52));
}

TEST_F(SerialSettingPage, TheLockGreysVtrTcSourceAndKeepsSetWithItsKeypad) {
  SelectPort(0, 7, "VTR");
  ScopedSetupLock lock(DCU_VTR_SETTING_PAGE);
  Show(DCU_VTR_SETTING_PAGE);
  const std::string root = "Engineering Setup@DCU1@Serial Port Assign@VTR@7";
  for (int32_t id : {49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  // Unlike the Set key of DDR VD9P, this one works under the lock, keypad and command included:
  // 0x1F goes out as 31 below.
  EXPECT_FALSE(Greyed(53));
  EXPECT_NE(KnobWithId(1), nullptr) << "the lock removes no knob here";
  Knob(1, 3);
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_HEXPAD);
  AnswerBoxWith(intptr_t{0x1F});
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + root + "@Constant@3#31"});
  // Posted past the grey key, a TC Source is still refused.
  Press("LOCAL@Engineering Setup@DCU@Serial Port Assign@VTR Setting@TC Source", "LTC");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(SerialSettingPage, ExtendedVtrTakesOnlyConstantPaths) {
  SelectPort(0, 3, "Extended VTR");
  Show(DCU_EXT_VTR_SETTING_PAGE);
  const std::string root = "Engineering Setup@DCU1@Serial Port Assign@Extended VTR@3";
  // Four constants and nothing else: this page subscribes no modes.
  EXPECT_EQ(Starting(Sent(), "add " + root).size(), 4u);
  Push(root + "@Constant@4#12");
  EXPECT_EQ(CellOf(2, 2, 3), "12");
  Knob(2, 7);
  TouchButton(52);
  // Knob 1 was never turned, so the first constant is set, not the fourth, whose value has just
  // arrived.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + root + "@Constant@1#7"});
}

// ---- P-Bus ----

const std::string kPBus = "Engineering Setup@DCU@Serial Port Assign@P-Bus@2";

TEST_F(SerialSettingPage, PBusSubscribesTheScusIdsAndSetsDelaysAndNames) {
  // P-Bus paths are built differently: "DCU" has no number, and the 2 at the end is the SCU, not
  // port 9.
  SelectPort(0, 9, "P-Bus", "2");
  Show(DCU_PBUS_SETTING_PAGE);
  const std::vector<std::string> adds = Starting(Sent(), "add Engineering Setup@DCU@Serial Port Assign@P-Bus");
  // 24 IDs, each with its name and 18 delays: 24 * 19 = 456. ID 1 therefore starts at index 19.
  ASSERT_EQ(adds.size(), 456u);
  EXPECT_EQ(adds[0], "add " + kPBus + "@0@Name Set");
  EXPECT_EQ(adds[1], "add " + kPBus + "@0@Delay@1#");
  EXPECT_EQ(adds[18], "add " + kPBus + "@0@Delay@18#");
  EXPECT_EQ(adds[19], "add " + kPBus + "@1@Name Set");
  EXPECT_EQ(KnobValue(1), 0);
  // IDs count from 0 and commands from 1, so 5 and 3 go into the path exactly as turned.
  Knob(1, 5);
  Knob(2, 3);
  Knob(3, 12);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPBus + "@5@Delay@3#12"});
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPBus + "@5@Name Clear#null"});
  TouchButton(49);
  AnswerKeyboard("VTR 1");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPBus + "@5@Name Set#VTR 1"});
  // The SCU of a value's path is not compared; names keep 8 characters; delays 0..60 only.
  Push({"Engineering Setup@DCU@Serial Port Assign@P-Bus@3@5@Name Set#ABCDEFGHIJKL", kPBus + "@5@Delay@3#61",
        kPBus + "@5@Delay@2#-1", kPBus + "@5@Delay@1#60"});
  EXPECT_EQ(CellOf(2, 1, 5), "ABCDEFGH");
  // Command 3 reads 0 although 12 was put for it above: neither that put nor the refused 61 shows
  // in the list.
  EXPECT_EQ(CellOf(3, 2, 2), "0");
  EXPECT_EQ(CellOf(3, 2, 1), "0");
  EXPECT_EQ(CellOf(3, 2, 0), "60");
  // The knobs run over the 24 IDs, the 18 commands and the whole delay range, zero included.
  struct Range {
    int32_t id, low, high;
  };
  for (const Range& r : {Range{1, 0, 23}, Range{2, 1, 18}, Range{3, 0, 60}}) {
    ASSERT_NE(KnobWithId(r.id), nullptr) << r.id;
    EXPECT_EQ(KnobWithId(r.id)->minimum, r.low) << r.id;
    EXPECT_EQ(KnobWithId(r.id)->maximum, r.high) << r.id;
  }
  // Turning to 7 first makes the step to 0 a real change, and the put then proves that zero is
  // sent like any other delay.
  Knob(3, 7);
  Knob(3, 0);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPBus + "@5@Delay@3#0"});
}

TEST_F(SerialSettingPage, PBusNeedsAnScuAndTheLockKeepsTwoKnobs) {
  SelectPort(0, 9, "P-Bus");
  Show(DCU_PBUS_SETTING_PAGE);
  // The SCU number is part of every P-Bus path, so without one there is nothing to subscribe.
  EXPECT_TRUE(Starting(Sent(), "add Engineering Setup@DCU@").empty());
  SelectPort(0, 9, "P-Bus", "1");
  ScopedSetupLock lock(DCU_PBUS_SETTING_PAGE);
  Show(DCU_PBUS_SETTING_PAGE);
  for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_NE(KnobWithId(2), nullptr);
  // Only the delay knob goes; the ID and command knobs stay, so the values can still be looked
  // through under the lock.
  EXPECT_EQ(KnobWithId(3), nullptr);
}

}  // namespace
