// The Misc > Enable pages through the page engine and the scripted server: Port Enable on the
// three-port system, the DME ports by the active units, the four-DME variant, Plug-In Editor,
// Side Flags by model and split, and the Side Flags tab on the small switchers.
#include "core/build_config.h"
#include "core/listeners.h"
#include "pages/operation/misc_enable.h"
#include "tests/pages/operation/me_page_harness.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

constexpr uint32_t kPortEnable = 0x32110000;
constexpr uint32_t kPlugInEditor = 0x32120000;
constexpr uint32_t kSideFlags = 0x32130000;
const std::string kSwitcher = "Misc@Enable@Port Enable@Switcher@";

class MiscEnable : public OperationPageTest {};

TEST_F(MiscEnable, ThreePortSystemShowsGpiRemote3AndRemote4AsThreeRows) {
  // The model is set before Show because the page chooses its ports, and so its subscriptions, on
  // entry.
  SwrModelType = 256;
  Show(kPortEnable);
  const std::vector<std::string> adds = Containing(Sent(), "add ");
  // The buttons subscribe their server items before the page code runs.
  EXPECT_EQ(adds, (std::vector<std::string>{
                      "add Misc@Enable@Port Enable@DME Override",
                      "add Misc@Enable@Port Enable@On Air Protect",
                      "add Misc@Enable@Port Enable@System Manager",
                      "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE3",
                      "add Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE4",
                      "add " + kSwitcher + "GPI", "add " + kSwitcher + "Remote3",
                      "add " + kSwitcher + "Remote4", "add Misc@Enable@Port Enable@DME@DME1@GPI",
                      "add Misc@Enable@Port Enable@DME@DME1@Editor",
                      "add Misc@Enable@Port Enable@DME@DME2@GPI",
                      "add Misc@Enable@Port Enable@DME@DME2@Editor"}));
  // Three ports need three buttons. Remote3 and Remote4 move up to buttons 18 and 19, which leaves
  // 20 and 21 without a port.
  EXPECT_EQ(BT_GetInhibit(20), BT_HIDDEN);
  EXPECT_EQ(BT_GetInhibit(21), BT_HIDDEN);

  // Cleared so that the local posts checked below stem from the report and not from opening the
  // page.
  Handled().clear();
  Report(kSwitcher + "Remote3", "Enable");
  EXPECT_EQ(List_GetRowCount(1), 3);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Misc@Port Enable@Switcher@Remote1#true"));
  // No status has come for GPI yet, and its lamp item is still posted, as false.
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Misc@Port Enable@Switcher@GPI#false"));
  EXPECT_EQ(BT_IsOn(18), 1);
  EXPECT_EQ(CellOf(1, 1, 1), "Enable");

  // REMOTE1 is no port of this system, so its name must not appear. Row 1 is Remote3 and shows
  // VTR1, although its label carries the number 1.
  Report({{"Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE3", "VTR1"},
          {"Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE1", "VTR9"}});
  EXPECT_EQ(CellOf(1, 0, 1), build::FourMe ? "Remote S1, VTR1" : "R1, VTR1");
  EXPECT_EQ(CellOf(1, 0, 0), "GPI");

  // The Remote1 button stands for Remote3; an unknown status counts as enabled.
  Sent();
  TouchButton(18);
  TouchButton(19);
  // Once the server has answered Disable, the same button sends Enable: the direction comes from
  // the last reported status, not from what was last sent.
  Report(kSwitcher + "Remote4", "Disable");
  TouchButton(19);
  EXPECT_EQ(Containing(Sent(), "put "),
            (std::vector<std::string>{"put " + kSwitcher + "Remote3#Disable",
                                      "put " + kSwitcher + "Remote4#Disable",
                                      "put " + kSwitcher + "Remote4#Enable"}));
}

TEST_F(MiscEnable, AllFiveSwitcherPortsAndTheirRemoteNamesOnOtherSystems) {
  Show(kPortEnable);
  // Four and not five, because GPI has no assigned device name to subscribe.
  EXPECT_EQ(Containing(Sent(), "Remote Assign@").size(), 4u);
  Report({{kSwitcher + "Remote4", "Disable"},
          {"Engineering Setup@Switcher@Device Interface@Remote Assign@REMOTE4", "DDR2"},
          {kSwitcher + "Remote9", "Enable"},
          {kSwitcher + "Remote1@Extra", "Enable"}});
  EXPECT_EQ(List_GetRowCount(1), 5);
  EXPECT_EQ(CellOf(1, 0, 4), build::FourMe ? "Remote S4, DDR2" : "R4, DDR2");
  EXPECT_EQ(CellOf(1, 1, 4), "Disable");
  // Neither Remote9 nor the longer path Remote1@Extra may be taken for Remote1, whose status
  // therefore stays blank.
  EXPECT_EQ(CellOf(1, 1, 1), " ");
  Sent();
  // Button 21 is Remote4 here, while the three-port system hides it and puts Remote4 on button 19.
  TouchButton(21);
  EXPECT_EQ(Containing(Sent(), "put "), std::vector<std::string>{"put " + kSwitcher + "Remote4#Enable"});
}

TEST_F(MiscEnable, AnAbsentDmeIsGreyedDisabledAndOff) {
  // Only DME1 is active, so DME2 is the absent one: its buttons are 36 and 37 and its list is list
  // 3, against 33, 34 and list 2 for DME1.
  AddActiveDme(1);
  Show(kPortEnable);
  Handled().clear();
  Report("Misc@Enable@Port Enable@DME@DME1@GPI", "Enable");
  Tick();
  EXPECT_EQ(BT_GetInhibit(36), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(37), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(33), BT_RELEASED);
  // The absent unit's lamp item is posted as false too, so that its button cannot stay lit.
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Misc@Port Enable@DME@DME2@GPI#false"));
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Misc@Port Enable@DME@DME1@GPI#true"));
  EXPECT_EQ(BT_IsOn(33), 1);
  EXPECT_EQ(CellOf(2, 0, 0), "GPI");
  EXPECT_EQ(CellOf(2, 1, 0), "Enable");
  EXPECT_EQ(List_GetRowCount(3), 0);
  // Both of list 3's titles are grey (0x787878), list 2's are not.
  EXPECT_GT(CountColour(350, 170, 479, 191, 0x787878), 0);
  // The two title cells are measured separately, so grey in one cannot make up for the other.
  EXPECT_GT(CountColour(480, 170, 579, 191, 0x787878), 0);
  EXPECT_EQ(CountColour(350, 76, 579, 97, 0x787878), 0);

  // The DME1 Editor button toggles that port.
  Sent();
  TouchButton(33);
  // No status was reported for the Editor port, and an unknown one counts as enabled, so the first
  // touch sends Disable.
  TouchButton(34);
  EXPECT_EQ(Containing(Sent(), "put "),
            (std::vector<std::string>{"put Misc@Enable@Port Enable@DME@DME1@GPI#Disable",
                                      "put Misc@Enable@Port Enable@DME@DME1@Editor#Disable"}));

  // An absent DME's ports were set to Disable: a DME2 that comes up shows them so until the
  // server answers.
  AddActiveDme(2);
  // The report concerns a switcher port and says nothing of DME2; it just gives the page an
  // occasion to refresh, after which list 3 has rows.
  Report("Misc@Enable@Port Enable@Switcher@GPI", "Enable");
  EXPECT_EQ(CellOf(3, 1, 0), "Disable");
  EXPECT_EQ(CellOf(3, 1, 1), "Disable");
}

TEST_F(MiscEnable, FourDmeChannelsOpenTheVariantWithDme3AndDme4) {
  ActiveSwrCount = 1;
  // DME3 alone is active. That is enough to turn the request for the normal page into the variant,
  // and it leaves DME1 and DME4 greyed below.
  AddActiveDme(3);
  Show(kPortEnable);
  // Stops the test here if no page is open, since the next line reads the record.
  ASSERT_NE(Page_CurrentRecord(), nullptr);
  EXPECT_EQ(Page_CurrentRecord()->id, 0x32110100u);
  for (int32_t id : {65, 66, 68, 69}) EXPECT_GE(BT_GetInhibit(id), 0) << id;
  // Eight items: GPI and Editor for each of four DMEs.
  EXPECT_EQ(Containing(Sent(), "add Misc@Enable@Port Enable@DME@").size(), 8u);
  Report("Misc@Enable@Port Enable@DME@DME3@Editor", "Enable");
  Tick();
  EXPECT_EQ(BT_IsOn(66), 1);
  EXPECT_EQ(BT_GetInhibit(65), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(68), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(33), BT_GREYED);
}

TEST_F(MiscEnable, EditorEnableGreysThePvwBusRowAndButton) {
  Show(kPlugInEditor);
  EXPECT_EQ(CellOf(1, 0, 0), "Editor");
  // Before any report this page shows Disable, whereas a Port Enable row with unknown status is
  // blank.
  EXPECT_EQ(CellOf(1, 1, 1), "Disable");
  // Both items are switched on together to show that greying leaves the value alone: the PVW Bus
  // row still reads Enable while its button 50 is inhibited.
  Report({{"Misc@Enable@Plug-In Editor@Editor Enable", "true"},
          {"Misc@Enable@Plug-In Editor@PVW Bus Enable", "true"}});
  Tick();
  EXPECT_EQ(CellOf(1, 1, 0), "Enable");
  EXPECT_EQ(CellOf(1, 1, 1), "Enable");
  EXPECT_EQ(BT_GetInhibit(50), BT_GREYED);
  // Row 1 (y 120..141) is drawn in the grey text colour.
  EXPECT_GT(CountColour(100, 120, 329, 141, 0x787878), 0);
  // Switching the editor off has to undo both effects, the inhibited button and the grey text.
  Report("Misc@Enable@Plug-In Editor@Editor Enable", "false");
  Tick();
  EXPECT_EQ(CellOf(1, 1, 0), "Disable");
  EXPECT_EQ(BT_GetInhibit(50), BT_RELEASED);
  EXPECT_EQ(CountColour(100, 120, 329, 141, 0x787878), 0);
}

TEST_F(MiscEnable, SideFlagsGreyTheBanksASplitTakesAndHideUtilsWithoutMp2) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's Side Flags entry changes no button";
  SwrModelType = 1024;
  MeSplitConfig.mode = 4;
  SetMp2(1);  // M/E-1
  Show(kSideFlags);
  // Each bank has four consecutive ids, Bkgd A, Bkgd B, Util 2 and Util 3, starting at 17, 33, 49
  // and 65 for M/E-1 to M/E-4, 97 for M/E-5 and 81 for P/P. Split mode 4 thus takes M/E-2, M/E-3
  // and M/E-5.
  for (int32_t id : {33, 34, 49, 50, 97, 98}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  // 19 and 20 are the Util flags of M/E-1, the one bank set to MP2; the Util flags of the other
  // banks are hidden.
  for (int32_t id : {17, 18, 65, 66, 81, 82, 19, 20}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  for (int32_t id : {35, 36, 51, 52, 67, 68, 99, 100, 83, 84}) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;
  EXPECT_EQ(LabelOf(85), "Setup\n> SWER\nSide Flags");
  // A flag is a toggle of its server item.
  Sent();
  // An unreported flag counts as off, so the first touch sends true.
  TouchButton(17);
  EXPECT_TRUE(Has(Sent(), "put Misc@Enable@Side Flags@M/E-1@Bkgd A#true"));
}

TEST_F(MiscEnable, SideFlagsIn3DModeGreyThePairedBanks) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's Side Flags entry changes no button";
  SwrModelType = 512;
  ThreeDMode = 1;
  SetMp2(3);  // M/E-3
  Show(kSideFlags);
  // On this model 3D mode takes M/E-2 and M/E-3. M/E-3 runs MP2, so its Util flags 51 and 52 are
  // shown and greyed with it, while those of M/E-2 stay hidden.
  for (int32_t id : {33, 34, 49, 50, 51, 52}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  EXPECT_EQ(BT_GetInhibit(35), BT_HIDDEN);
  EXPECT_EQ(BT_GetInhibit(65), BT_RELEASED);
}

// The split model's other rules: split mode 3 takes M/E-2 and M/E-5, 3D mode pairs M/E-3 with M/E-4
// (the Util flags only of a bank that runs MP2).
TEST_F(MiscEnable, SideFlagsOfTheSplitModelInSplitModeThreeAndIn3DMode) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's Side Flags entry changes no button";
  const struct {
    const char* name;
    int32_t split, three_d, mp2_bank;
    std::vector<int32_t> greyed;
  } cases[] = {
      {"split mode 3", 3, 0, 1, {33, 34, 97, 98}},
      {"3D mode", 1, 1, 4, {49, 50, 65, 66, 67, 68}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, the MP2 bank of the first case would carry over into the second and bring
    // further Util buttons into view.
    ResetSystemModel();
    SwrModelType = 1024;
    MeSplitConfig.mode = c.split;
    ThreeDMode = c.three_d;
    SetMp2(c.mp2_bank);
    Show(kSideFlags);
    std::vector<int32_t> greyed;
    // Collecting the greyed ids from the whole page also catches a button greyed by mistake, which
    // a check of the expected ids alone would miss.
    for (int32_t id : ButtonIds())
      if (BT_GetInhibit(id) == BT_GREYED) greyed.push_back(id);
    EXPECT_EQ(greyed, c.greyed);
  }
}

TEST_F(MiscEnable, SwmenuFourSideFlagsOfferThreeBkgdPairs) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4 only";
  SwrModelType = 1024;
  // This is the split mode that greys three banks in the other program; here each button stays
  // released.
  MeSplitConfig.mode = 4;
  Show(kSideFlags);
  // The ids are reused with another meaning: 49 and 50 are P/P in swmenu4 and M/E-3 in the other
  // program.
  EXPECT_EQ(ButtonIds(), (std::vector<int32_t>{17, 18, 33, 34, 49, 50, 85, 86}));
  for (int32_t id : ButtonIds()) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  EXPECT_TRUE(Has(Containing(Sent(), "add "), "add Misc@Enable@Side Flags@P/P@Bkgd B"));
}

TEST_F(MiscEnable, TheSideFlagsTabIsDisabledOnTheSmallSwitchers) {
  // The tabs start at x 100 and are 86 apart, so skipping two and going 40 further in gives x 312,
  // inside the third tab.
  const int32_t kTab3X = 100 + 86 * 2 + 40, kTabY = 531 + 20;
  for (int32_t type : {1, 2, 4, 8, 64}) {
    SwrModelType = type;
    for (uint32_t page : {kPortEnable, kPlugInEditor}) {
      Show(page);
      // Reset before each touch, so that a page requested in an earlier round cannot pass for the
      // result of this one.
      RequestedPageId = 0;
      Touch(kTab3X, kTabY);
      // Of these models only type 64 may open Side Flags; for the others the request must stay 0.
      EXPECT_EQ(RequestedPageId, type == 64 ? kSideFlags : 0u) << type << " " << std::hex << page;
    }
  }
}

// Puts the button table check on top of the operation page fixture, so a test lists what each
// button should do and ExpectButtons tries the list.
class MiscEnableButtons : public me_test::ButtonTableTest<OperationPageTest> {};

// Every Side Flags button with every bank in MP2 (so that the Util flags show): the flag of its bank
// that it toggles, and the two setup pages the last row leads to.
TEST_F(MiscEnableButtons, EverySideFlagTogglesItsBanksFlagAndTheJumpsLeadToTheSetupPages) {
  using me_test::ButtonWant;
  // The loop includes MeCount because bank 0 is P/P and the M/E banks count from 1.
  for (int32_t bank = 0; bank <= build::MeCount; ++bank) SetMp2(bank);
  Show(kSideFlags);
  // Builds the expectation for one flag: a put of true, as nothing was reported yet, and 0 for no
  // page requested.
  const auto flag = [](int32_t id, const char* bank, const char* name) {
    return ButtonWant{id, me_test::Put(std::string("Misc@Enable@Side Flags@") + bank + "@" + name, "true"), 0, {}};
  };
  std::vector<ButtonWant> rows;
  if constexpr (build::FourMe) {
    rows = {flag(17, "M/E-1", "Bkgd A"), flag(18, "M/E-1", "Bkgd B"), flag(33, "M/E-2", "Bkgd A"),
            flag(34, "M/E-2", "Bkgd B"), flag(49, "P/P", "Bkgd A"),   flag(50, "P/P", "Bkgd B")};
  } else {
    const struct {
      const char* bank;
      int32_t first;
    } banks[] = {{"M/E-1", 17}, {"M/E-2", 33}, {"M/E-3", 49}, {"M/E-4", 65}, {"M/E-5", 97}, {"P/P", 81}};
    for (const auto& b : banks) {
      // The id runs on through the four names, so M/E-2 gives 33 to 36. The order of the names
      // must match the order of the ids.
      int32_t id = b.first;
      for (const char* name : {"Bkgd A", "Bkgd B", "Util 2", "Util 3"}) rows.push_back(flag(id++, b.bank, name));
    }
  }
  // The two jump buttons are the reverse of a flag: no put, but a page id to be requested.
  rows.push_back({85, "", 0x73310007, {}});
  rows.push_back({86, "", 0x73220010, {}});
  ExpectButtons(rows);
}

}  // namespace
