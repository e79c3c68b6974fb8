// Engineering Setup > Panel > Device Interface > DCU Serial Port/KFX Assign: the ports of this
// panel's SCU and the listed KFX units bound to the device slots.
#include <string>
#include <vector>

#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "tests/pages/setup_devices/dcu_serial_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace dcu_serial_test;

// Prefix of the items the page subscribes to and puts. A number and a field name follow it: 0 to
// 59 for DCU ports, 128 to 131 for KFX units, so port 1 of DCU1 uses "@0@Device Assign".
const std::string kPanel = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
// swmenu4 lists the panel's own ports REMOTE1..REMOTE4 before the DCU rows.
const int32_t kP = build::FourMe ? 4 : 0;

// Every row index in these tests is written as kP plus an offset, so one set of expectations holds
// for both builds. CellOf takes list, column and row, all counted from zero except the list.
class PanelDcuSerialAssign : public DcuSerialTest {
 protected:
  void ListRow(int32_t row) { TouchRowOf(1, 110, 76, 7, row); }
  // DCU1's ports 1..5 on SCU 1 with the types given, port 6 on SCU 2, port 7 on no SCU.
  void FivePorts(const std::vector<std::string>& types) {
    // All seven ports are active, so a port missing from the list is missing because of its SCU,
    // not its status.
    std::vector<std::string> lines{Active(kRoot1, {1, 2, 3, 4, 5, 6, 7})};
    for (size_t i = 0; i < types.size(); ++i)
      for (const std::string& l : Port(kRoot1, static_cast<int>(i) + 1, types[i], "SCU1", "P" + std::to_string(i + 1)))
        lines.push_back(l);
    // Ports 6 and 7 are the counter-examples: 6 appears once the program acts as panel 2, 7 for
    // neither panel tested.
    for (const std::string& l : Port(kRoot1, 6, "VTR", "SCU2", "OTHER")) lines.push_back(l);
    for (const std::string& l : Port(kRoot1, 7, "VTR", "No Assign", "NONE")) lines.push_back(l);
    Push(lines);
  }
};

TEST_F(PanelDcuSerialAssign, EntryReadsTheStatusAndSubscribesEveryItem) {
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  const std::vector<std::string> sent = Sent();
  // The comparison is exact: any further read on entry fails the test.
  EXPECT_EQ(Starting(sent, "read "), (std::vector<std::string>{"read " + kRoot1 + "@Active Status",
                                                                "read " + kRoot2 + "@Active Status"}));
  std::vector<std::string> adds;
  for (const std::string& l : Starting(sent, "add Engineering Setup@"))
    if (l.find("Serial Port Assign") != std::string::npos) adds.push_back(l);
  // 364 is 180 lines ahead of the page's own items, then 60 ports with 3 items each (indices 180
  // to 359), then one Device Assign for each of 4 KFX units (360 to 363). It is an ASSERT because
  // the fixed indices below would otherwise run past the vector.
  ASSERT_EQ(adds.size(), 364u);
  EXPECT_EQ(adds[180], "add " + kPanel + "@0@Device Assign");
  EXPECT_EQ(adds[182], "add " + kPanel + "@0@Plug-in Editor Enbl");
  EXPECT_EQ(adds[359], "add " + kPanel + "@59@Plug-in Editor Enbl");
  EXPECT_EQ(adds[363], "add " + kPanel + "@131@Device Assign");
  // Opening another page makes this one leave, and each subscription counted above must be matched
  // by a remove.
  Show(DCU_INPUT_CONFIG_PAGE);
  size_t removes = 0;
  for (const std::string& l : Starting(Sent(), "remove Engineering Setup@"))
    if (l.find("Serial Port Assign") != std::string::npos) ++removes;
  EXPECT_EQ(removes, 364u);
}

TEST_F(PanelDcuSerialAssign, OnlyPortsOfThisPanelsScuAreListed) {
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  FivePorts({"VTR", "DDR VDCP", "P-Bus", "VTR", "VTR"});
  EXPECT_EQ(List_GetRowCount(1), kP + 5);
  EXPECT_EQ(CellOf(1, 1, kP + 0), "1-2.1");
  Push("Info@IP Address@Menu CPU#192.168.0.2");
  ASSERT_EQ(OwnPanelNumber, 2);
  // The same records are pushed again under the new panel number; of the seven ports only port 6
  // on SCU2 now qualifies.
  FivePorts({"VTR", "DDR VDCP", "P-Bus", "VTR", "VTR"});
  EXPECT_EQ(List_GetRowCount(1), kP + 1);
  EXPECT_EQ(CellOf(1, 3, kP + 0), "OTHER");
}

TEST_F(PanelDcuSerialAssign, SlotKeysToggleAndTheKfxRowsFollowTheDcuRows) {
  // The units are listed before the page is shown, and their rows come after the five ports: kP +
  // 5 and kP + 6.
  ListKfx({"KFX1", "KFX2"});
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  FivePorts({"VTR", "DDR VDCP", "P-Bus", "VTR", "VTR"});
  EXPECT_EQ(KnobWithId(1)->maximum, kP + 7);
  EXPECT_EQ(CellOf(1, 1, kP + 5), "KFX1");
  EXPECT_EQ(CellOf(1, 0, kP + 5), std::to_string(kP + 6));
  // Slots count from zero on the wire and from one on screen: 2 reads "DEV3". Key 17 stands for
  // slot 0, so slot 2 lights key 19.
  Push(kPanel + "@0@Device Assign#2");
  EXPECT_EQ(CellOf(1, 4, kP + 0), "DEV3");
  ListRow(kP + 0);
  EXPECT_TRUE(On(19));
  // Touching a lit key clears the slot, while touching a dark one, as on the next row, assigns it.
  TouchButton(19);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPanel + "@0@Device Assign#No Assign"});
  ListRow(kP + 1);
  EXPECT_FALSE(On(19));
  TouchButton(19);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPanel + "@1@Device Assign#2"});
  ListRow(kP + 2);  // P-Bus takes no slot
  TouchButton(19);
  EXPECT_TRUE(Puts().empty());
  // A KFX unit's slot value touches no DCU row.
  Push(kPanel + "@129@Device Assign#4");
  // Item 129 is 128 + 1, the second KFX unit, hence row kP + 6. Row kP + 1 is checked too because
  // its DCU item is number 1, the one a lost offset of 128 would hit.
  EXPECT_EQ(CellOf(1, 4, kP + 6), "DEV5");
  EXPECT_EQ(CellOf(1, 4, kP + 1), " ");
  // The knob counts rows from one: kP + 7 selects row kP + 6, whose slot 4 lights key 21.
  Knob(1, kP + 7);
  TouchButton(21);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPanel + "@129@Device Assign#No Assign"});
  // Values out of the slots and items are ignored.
  Push({kPanel + "@129@Device Assign#12", kPanel + "@60@Device Assign#1", kPanel + "@1@Device Assign#x"});
  EXPECT_EQ(CellOf(1, 4, kP + 6), "DEV5");
  EXPECT_EQ(CellOf(1, 4, kP + 1), " ");
}

TEST_F(PanelDcuSerialAssign, FileListsBelongToDiskRecorderTypes) {
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  FivePorts({"VTR", "DDR VDCP", "P-Bus", "VTR", "VTR"});
  // Both ports get a slot and the same file list, so only the type can explain why the VTR row
  // stays blank.
  Push({kPanel + "@0@Device Assign#0", kPanel + "@1@Device Assign#1", kPanel + "@0@Same File List Set#3",
        kPanel + "@1@Same File List Set#3"});
  EXPECT_EQ(CellOf(1, 5, kP + 0), " ");
  EXPECT_EQ(CellOf(1, 5, kP + 1), "DEV4");
  ListRow(kP + 0);
  EXPECT_TRUE(Greyed(49));
  ListRow(kP + 1);
  EXPECT_FALSE(Greyed(49));
  // Knob 2 also runs one ahead of the value: list 3 reads 4, and turning it to 6 makes key 49 send
  // 5.
  EXPECT_EQ(KnobValue(2), 4);
  Knob(2, 6);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPanel + "@1@Same File List Set#5"});
  // A row without a slot darkens every slot key.
  ListRow(kP + 1);
  EXPECT_TRUE(On(18));
  ListRow(kP + 3);
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38}) EXPECT_FALSE(On(id)) << id;
}

// A port of a type without slots shows none whatever the server holds; a shared file list needs the
// port's own slot first; the plug-in editor item puts the opposite of the row's flag.
TEST_F(PanelDcuSerialAssign, SlotlessTypesSharedFileListsAndThePlugInEditorFlag) {
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  FivePorts({"VTR", "DDR VDCP", "P-Bus", "VTR", "VTR"});
  Push({kPanel + "@2@Device Assign#3", kPanel + "@1@Same File List Set#3"});
  EXPECT_EQ(CellOf(1, 4, kP + 2), " ");
  EXPECT_EQ(CellOf(1, 5, kP + 1), " ");
  // The file list is sent again behind the slot, since the value that came without one shows
  // nothing.
  Push({kPanel + "@1@Device Assign#1", kPanel + "@1@Same File List Set#3"});
  EXPECT_EQ(CellOf(1, 5, kP + 1), "DEV4");
  Push(kPanel + "@1@Same File List Set#No Assign");
  EXPECT_EQ(CellOf(1, 5, kP + 1), " ");
  // The message below carries this string's address as an integer, so the string has to stay alive
  // and unchanged through the loop.
  const std::string editor = "LOCAL@" + kPanel + "@Plug-in Editor";
  ListRow(kP + 1);
  Sent();
  for (const char* flag : {"true", "false"}) {
    Push(kPanel + "@1@Plug-in Editor Enbl#" + flag);
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(editor.c_str()), reinterpret_cast<intptr_t>("*"), 0, 0);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPanel + "@1@Plug-in Editor Enbl#" +
                                                (std::string(flag) == "true" ? "false" : "true")});
  }
}

TEST_F(PanelDcuSerialAssign, TheEditorColumnComesWithThePanelModel) {
  // Model 2 inserts "Editor" as column 5 and moves the file list to column 6. The model is set
  // before the page is shown.
  PnlModelType = 2;
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  FivePorts({"Mixer NIXO-II", "DDR VDCP", "P-Bus", "VTR", "VTR"});
  Push(kPanel + "@1@Plug-in Editor Enbl#true");
  EXPECT_EQ(List_GetColumnTitle(1, 5), std::string("Editor"));
  // No flag was pushed for this row: the mixer type alone gives "Enbl", with cell attribute 1.
  EXPECT_EQ(CellOf(1, 5, kP + 0), "Enbl");
  EXPECT_EQ(List_GetCellAttr(1, 5, kP + 0), 1);
  EXPECT_EQ(CellOf(1, 5, kP + 1), "Enbl");
  EXPECT_EQ(CellOf(1, 6, kP + 1), " ");
  PnlModelType = 1;
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  EXPECT_EQ(List_GetColumnTitle(1, 5), std::string("File List"));
  EXPECT_EQ(ButtonOf(50), nullptr) << "the page has no editor key";
}

// The port list, with or without the editor column, sits at (100, 76): its header from row 76, its
// seventh row ending on row 251, its columns from x 100 to the sum of their widths.
TEST_F(PanelDcuSerialAssign, TheListIsDrawnAtItsPlace) {
  constexpr RgbColor kHeader = 0x003241, kHeaderSeparator = 0x00141E, kRowBottomLine = 0x00465A;
  struct Case {
    int32_t model;
    std::vector<int32_t> widths;
  };
  const Case cases[] = {
      {1, build::FourMe ? std::vector<int32_t>{25, 130, 95, 170, 57, 63} : std::vector<int32_t>{25, 100, 95, 200, 57, 63}},
      {2, {20, 95, 95, 185, 50, 45, 60}},
  };
  // The model is a global, so it is saved here, then restored and the page shown again at the end,
  // to keep later tests from inheriting the last case.
  const int32_t model = PnlModelType;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    PnlModelType = c.model;
    Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
    Tick();
    int32_t right = 100;
    // The widths add up to 540 for model 1 in either build and 550 for model 2, so the header's
    // last pixel is x 639 or 649.
    for (int32_t w : c.widths) right += w;
    EXPECT_NE(Probe(101, 75), kHeader);
    EXPECT_EQ(Probe(101, 76), kHeader);
    EXPECT_NE(Probe(99, 80), kHeader);
    EXPECT_EQ(Probe(right - 1, 80), kHeader);
    EXPECT_NE(Probe(right, 80), kHeader);
    // The separator takes the last pixel of the first column: x 124 for width 25, x 119 for width
    // 20.
    EXPECT_EQ(Probe(100 + c.widths[0] - 1, 80), kHeaderSeparator);
    EXPECT_EQ(Probe(300, 251), kRowBottomLine);
    EXPECT_NE(Probe(300, 252), kRowBottomLine);
  }
  PnlModelType = model;
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
}

TEST_F(PanelDcuSerialAssign, TheLockGreysTheKeysAndDropsTheFileListKnob) {
  ScopedSetupLock lock(PNL_DCU_SERIAL_ASSIGN_PAGE);
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  // These are the first and last keys of both slot groups, and the file list key.
  for (int32_t id : {17, 22, 33, 38, 49}) EXPECT_TRUE(Greyed(id)) << id;
  // The row knob survives the lock, so rows can still be selected; only the knob that edits a
  // value goes.
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(2), nullptr);
}

TEST_F(PanelDcuSerialAssign, FiveKfxUnitsShowFourRowsAndTheTitleFollowsTheBuild) {
  ListKfx({"KFX1", "KFX2", "KFX3", "KFX4", "KFX5"});
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  // No DCU ports are pushed, so the units start at row kP. Four rows match the four KFX items 128
  // to 131, and "KFX5" gets none.
  EXPECT_EQ(List_GetRowCount(1), kP + 4);
  EXPECT_EQ(CellOf(1, 1, kP + 3), "KFX4");
  EXPECT_EQ(CellOf(1, 2, kP + 0), "FX");
  const PageRecord* r = Page_CurrentRecord();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(std::string(r->title[3]), build::FourMe ? "Device Assign" : "DCU Serial Port/KFX Assign");
}

}  // namespace
