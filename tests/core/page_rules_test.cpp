// The page lookup's rules, one case per rule on a fixture table that holds every id the cases name
// (so that a null result is a refusal, never a missing record), and CreatePage's redirections.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/page_rules.h"
#include "core/pages.h"
#include "tests/core/page_support.h"

namespace {

// Checks FindPage against a table of small scenarios: a row sets up the program's state, requests
// one page id and names the id that must come back, or none. Before each row the fixture resets
// the shared page model and installs a table with the ids of all rows; the row's setup then
// changes the global flags, and the test looks the page up. The state lives in globals, so
// TearDown has to undo what a setup did before the next row runs. Rows for both programs stand in
// one list and are skipped where they do not apply.
struct RuleCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires of such names.
  const char* name;
  // A plain function pointer: a lambda converts to it only if it captures nothing, so a setup can
  // act only through globals. It is called without a check for null; a row with nothing to change
  // passes None.
  void (*setup)();
  // The id handed to FindPage. Some rows request an id that is a variant already, such as
  // 0x61132002, to show that its layout digit is replaced by the one the state calls for.
  uint32_t request;
  // Equal to the request when the page opens unchanged. Since 0 means refusal, it is never entered
  // in the fixture table.
  uint32_t expect;  // 0: refused
  // Compared with build::MeCount. A row that leaves it out gets 0 and runs in both programs, which
  // is why most rows end after the expected id.
  int builds = 0;   // 0 both, 5 swmenu5 only, 4 swmenu4 only
};
// GoogleTest finds this by the argument's namespace when it prints the parameter. Without it a
// failure would show the struct's raw bytes instead of the row's name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// For rows that test the state as ResetPageModel leaves it, mostly defaults and refusals for want
// of an option.
void None() {}
// While it is marked busy, a request for this page itself still passes, but 0x62110000 is sent to
// 0x62100000. With FmHdd_PanelReleased set, 0x62110000 opens again.
constexpr uint32_t kHddPage = 0x25620000;  // the external-HDD page, the one page with an HDD busy mark
// The big model has another number in each program, 2048 in swmenu4 and 1024 in swmenu5. With this
// helper one row can cover both, such as KeyFramePathOnBigModel, which expects 0x61133012 in
// either.
void Big() { SwrModelType = build::FourMe ? 2048 : 1024; }
// Sets only the first MP2 flag, not the state of a bank. That is not enough for a page of the sub
// side: 0x15510000 stays refused with this alone and is found once MeMp2Flag[1] is set too.
void Mp2On() { Mp2Flag[0] = 1; }
// One active DME; the fixture puts the record, its mode and the processor flag back.
DeviceRecord g_dme;
// The model matters only to some rows; the others need just an active DME and take the default.
void OneDme(int32_t model = 1) {
  // The record is shared by all rows that use it, so it is cleared first and no field of an
  // earlier row carries over.
  g_dme = DeviceRecord{};
  g_dme.model_type = model;
  // The list keeps the address after this function has returned, which is why the record is a
  // global and not a local.
  ActiveDme[0] = &g_dme;
  ActiveDmeCount = 1;
}
// This rule goes before the SDI one: with GL_DmeModel[0] at 4 and GL_DmeSdiIF[0] at 1, 0x41210000
// becomes 0x41210200, but with this setup added it becomes 0x41210100.
void Function129() { OneDme(); SYS_ProcessorStatus[3] = 1; }  // the first OK processor has a DME
// Model and mode belong together in these rows. For 0x73410001 with one switcher active the result
// is 0x73410101, and with this setup added it is 0x73410201, so the mode goes before the channels.
void Model64Mode6() { OneDme(64); DmeMode[0] = 6; }
// SYS_DMEReference at 1 makes the first entry of GL_DmeModel count; the row
// Dme21SecondDmeSdiModel2 uses 0x10 and the second entry instead. Model 4 turns 0x41110000 into
// 0x41110100 and model 6 into 0x41110200. In swmenu4, model 7 keeps 0x73430000 as it is, where one
// active switcher alone would lead to 0x73430100.
void RefModel(int32_t model) { SYS_DMEReference = 1; GL_DmeModel[0] = model; }

// Rows with two settings pin down which rule wins, so changing the order of the rules shows up
// here. The key frame pages are an example: MP2 gives layout digit 1 (0x61130002 to 0x61131002),
// one active switcher gives 3 (0x61130004 to 0x61133004), and both give 4 (0x61130021 to
// 0x61134021), yet 0x61130018 gets 3 even with both. Many refusals have a partner row that differs
// in one setting and finds the page, which shows that this setting decides. A new row also puts
// its ids into the table the other rows are looked up in.
const RuleCase kCases[] = {
    // Variants by units, options and modes.
    {"Ccr2427On512", [] { SwrModelType = 512; }, 0x24270000, 0x24270100},
    {"Ccr2417OnModel1024", Big, 0x24170000, 0x24170100, 5},
    {"GlobalEffectTop3D", [] { ThreeDMode = 1; }, 0x42000000, 0x42000400},
    {"GlobalEffectTopFourChannelsModel6", [] { OneSwitcher(); GL_DmeModel[0] = 6; }, 0x42000000, 0x42000500},
    {"GlobalEffectTopFourChannels", [] { OneSwitcher(); }, 0x42000000, 0x42000200},
    {"GlobalEffectTopModel5", [] { GL_DmeModel[0] = 5; }, 0x42000000, 0x42000100},
    {"GlobalEffect11In3D", [] { ThreeDMode = 1; }, 0x42110000, 0x42111000},
    {"GlobalEffect11Dme1Model7", [] { GL_DmeModel[0] = 7; }, 0x42110000, 0x42111000, 4},
    {"GlobalEffect11FourChannels", [] { OneSwitcher(); }, 0x42110000, 0x42110900},
    {"GlobalEffect11Model5", [] { GL_DmeModel[0] = 5; }, 0x42110000, 0x42110800},
    {"GlobalEffect11Combine0111", [] { CombineGroup1[1] = CombineGroup1[2] = CombineGroup1[3] = 1; }, 0x42110000, 0x42110400},
    {"GlobalEffect11CombineAllWithCh3", [] { for (int32_t& g : CombineGroup1) g = 1; GlobalEffectCombine[2] = 1; }, 0x42110000, 0x42110700},
    {"GlobalEffect11CombineAll", [] { for (int32_t& g : CombineGroup1) g = 1; }, 0x42110000, 0x42110600},
    {"GlobalEffect11OtherPattern", None, 0x42110000, 0x42110100},
    {"GlobalEffect21In3D", [] { ThreeDMode = 1; }, 0x42210000, 0x42211000},
    {"GlobalEffect21FourChannels", [] { OneSwitcher(); }, 0x42210000, 0x42210800},
    {"GlobalEffect21Combine1110", [] { CombineGroup2[0] = CombineGroup2[1] = CombineGroup2[2] = 1; }, 0x42210000, 0x42210200},
    {"GlobalEffect21CombineAllWithCh7", [] { for (int32_t& g : CombineGroup2) g = 1; GlobalEffectCombine[6] = 1; }, 0x42210000, 0x42210700},
    {"GlobalEffect12FourChannels", [] { OneSwitcher(); }, 0x42120000, 0x42120300},
    {"GlobalEffect12FourChannelsModel64Mode6", [] { OneSwitcher(); Model64Mode6(); GlobalEffectCombine[2] = GlobalEffectCombine[3] = 1; }, 0x42120000, 0x42120100},
    {"GlobalEffect12Pair23", [] { GlobalEffectCombine[1] = GlobalEffectCombine[2] = 1; }, 0x42120000, 0x42120100},
    {"GlobalEffect12Otherwise", None, 0x42120000, 0x42120200},
    {"GlobalEffect12Dme1Model7", [] { GL_DmeModel[0] = 7; }, 0x42120000, 0, 4},
    {"GlobalEffect22In3D", [] { ThreeDMode = 1; }, 0x42220000, 0x42220400},
    {"GlobalEffect22FourChannels", [] { OneSwitcher(); }, 0x42220000, 0x42220300},
    {"GlobalEffect22Pair78", [] { GlobalEffectCombine[6] = GlobalEffectCombine[7] = 1; }, 0x42220000, 0x42220100},
    {"GlobalEffect22Otherwise", [] { GlobalEffectCombine[5] = 1; }, 0x42220000, 0x42220200},
    {"GlobalEffect13FourChannels", [] { OneSwitcher(); }, 0x42130000, 0x42130200},
    {"GlobalEffect23In3D", [] { ThreeDMode = 1; }, 0x42230000, 0x42230300},
    {"GlobalEffect16FourChannels", [] { OneSwitcher(); }, 0x42160000, 0x42160100},
    {"GlobalEffect17Function129", Function129, 0x42170000, 0x42170100},
    {"GlobalEffect4227Model64Mode6", Model64Mode6, 0x42270000, 0x42270100},
    {"GlobalEffect13Model5", [] { GL_DmeModel[0] = 5; }, 0x42130000, 0x42130100},
    {"GlobalEffect13Dme1Model7", [] { GL_DmeModel[0] = 7; }, 0x42130000, 0x42130300, 4},
    {"GlobalEffect23FourChannels", [] { OneSwitcher(); }, 0x42230000, 0x42230100},
    {"GlobalEffect26In3D", [] { ThreeDMode = 1; OneSwitcher(); }, 0x42260000, 0x42260200},
    {"GlobalEffect17In3D", [] { ThreeDMode = 1; }, 0x42170000, 0x42170200},
    {"GlobalEffect4227In3D", [] { ThreeDMode = 1; }, 0x42270000, 0x42270300},
    {"UnitConfigSwrRow", [] { Install_SelectUnit("SWR1"); }, 0x73160008, 0x73160308},
    {"UnitConfigMenuRowOnTarget2", [] { Install_SelectUnit("Menu"); SetupTargetModelType = 2; }, 0x73160108, 0x73160208},
    {"UnitConfigOtherRow", None, 0x73160308, 0x73160908},
    {"UnitConfigPnlRow", [] { Install_SelectUnit("PNL1"); }, 0x73160008, 0x73160408, 4},
    {"PgmConfigWithMp2", Mp2On, 0x73310002, 0x73310102},
    {"StatusTopModel256Option", [] { OneSwitcher(256); }, 0x33110000, 0x33110200},
    {"StatusTopMp2", Mp2On, 0x33110000, 0x33110100},
    {"DmeTopByReferenceModel", [] { SYS_DMEReference = 1; GL_DmeModel[0] = 6; }, 0x41110000, 0x41110200},
    {"DmeTopDefault", None, 0x41110000, build::FourMe ? 0x41110200u : 0x41110100u},
    {"DmeTopReferenceModel4", [] { RefModel(4); }, 0x41110000, 0x41110100},
    {"Dme61ByReferenceModel", [] { RefModel(6); }, 0x41610000, 0x41610200},
    {"Dme61Default", None, 0x41610000, 0x41610100},
    {"Dme21Function130", [] { Function129(); GL_DmeModel[0] = 4; GL_DmeSdiIF[0] = 1; }, 0x41210000, 0x41210100},
    {"Dme21SdiModel", [] { GL_DmeModel[0] = 4; GL_DmeSdiIF[0] = 1; }, 0x41210000, 0x41210200},
    {"Dme21SdiModel6", [] { GL_DmeModel[0] = 6; GL_DmeSdiIF[0] = 1; }, 0x41210000, 0x41210200},
    {"Dme21SecondDmeSdiModel2", [] { SYS_DMEReference = 0x10; GL_DmeModel[1] = 2; GL_DmeSdiIF[1] = 1; }, 0x41210000, 0x41210200},
    {"Dme21Model4WithoutSdi", [] { GL_DmeModel[0] = 4; }, 0x41210000, 0x41210100},
    {"Dme21Model3Sdi", [] { GL_DmeModel[0] = 3; GL_DmeSdiIF[0] = 1; }, 0x41210000, 0x41210100},
    {"Dme64Always", None, 0x41640000, 0x41640200},
    {"FileFmNewMode", [] { NewFrameMemoryMode = 1; }, 0x71510001, 0x71510201},
    {"FileFmOldMode", None, 0x71510000, 0x71510100},
    {"FileFm7152OldMode", None, 0x71520000, 0},
    {"FormatTop", None, 0x73130000, 0x73130300},
    {"FormatConverterWithout", None, 0x73130004, 0},
    {"FormatConverterWith", [] { BoardFc[0] = 1; }, 0x73130004, 0x73130004},
    {"SwitcherConfigTarget256", [] { SetupTargetModelType = 256; }, 0x73310006, 0x73310106},
    {"Panel7332Always", None, 0x73320000, 0x73320200},
    {"Panel7332_1Target2048", [] { SetupTargetModelType = 2048; }, 0x73320001, 0x73320101, 4},
    {"Panel7332_3Target512", [] { SetupTargetModelType = 512; BoardFc[0] = 1; }, 0x73320003, 0},
    {"Panel7332_3WithFc", [] { BoardFc[0] = 1; }, 0x73320003, 0x73320003},
    {"Switcher7333Always", None, 0x73330001, 0x73330201},
    {"Dme7344FourChannels", [] { OneSwitcher(); }, 0x73440000, 0x73440100},
    {"Dme7343_1FourChannels", [] { OneSwitcher(); }, 0x73430001, 0x73430101},
    {"Dme7341_1FourChannels", [] { OneSwitcher(); }, 0x73410001, 0x73410101},
    {"Dme7341_1Model64Mode6", [] { OneSwitcher(); Model64Mode6(); }, 0x73410001, 0x73410201},
    {"Dme7341Function129", Function129, 0x73410000, 0x73410100},
    {"Dme7341Model64Mode6", Model64Mode6, 0x73410000, 0x73410200},
    {"Dme7344_4Function129", Function129, 0x73440004, 0x73440104},
    {"Dme7343FourChannels", [] { OneSwitcher(); }, 0x73430000, 0x73430100},
    {"FourMeDme7343RefModel128Keeps", [] { OneSwitcher(); RefModel(7); }, 0x73430000, 0x73430000, 4},
    {"FourMeDme7343_1RefModel128", [] { OneSwitcher(); RefModel(7); }, 0x73430001, 0x73430101, 4},
    {"FourMeDme7341_1RefModel128Keeps", [] { OneSwitcher(); RefModel(7); }, 0x73410001, 0x73410001, 4},
    {"Model256PgmDmeWipeOption", [] { OneSwitcher(256); }, 0x14160004, 0x14160204},
    {"Model256Pgm1chOption", [] { OneSwitcher(256); }, 0x14610000, 0x14610200},
    {"Model256PgmDmeWipeWithoutOption", [] { SwrModelType = 256; }, 0x14360004, 0x14360104},
    {"Model256OtherBankDmeWipe", [] { SwrModelType = 256; }, 0x11260004, 0x11260104},
    {"Model256Me4DmeWipe1ch", [] { SwrModelType = 256; }, 0x81610000, 0x81610100},
    {"Model256KeyFramePath", [] { SwrModelType = 256; }, 0x61130010, 0x61132010},
    {"Model256KeyFramePathLast", [] { SwrModelType = 256; }, 0x61130012, 0x61132012},
    {"Model256KeyFramePathBeyond", [] { SwrModelType = 256; }, 0x61130013, 0x61130013},
    {"Model256ProcessedKey", [] { SwrModelType = 256; }, 0x12350000, 0x12350100},
    {"Model2048ProcessedKeyWithPages", [] { SwrModelType = 2048; }, 0x11150000, 0x11150100, 4},
    {"Model2048ProcessedKeyWithoutPages", [] { SwrModelType = 2048; SetMeKeyFlag(2, 2, 0); }, 0x14350000, 0x14350200, 4},
    {"Model2048Switcher7333_10", [] { SwrModelType = 2048; }, 0x73330010, 0x73331010, 4},
    {"Model2048AuxTop", [] { SwrModelType = 2048; }, 0x23110000, 0x23110100, 4},
    {"Model2048Switcher7333_9", [] { SwrModelType = 2048; }, 0x73330009, 0x73331009, 4},
    {"CopyFormatConverter1080p", [] { SwrFormat = 6; BoardFcAlt[0] = 1; }, 0x31210000, 0x31210100, 5},
    {"SnapshotFmOldMode", None, 0x63210002, 0},
    {"KeyFramePathOn512", [] { SwrModelType = 512; }, 0x61130007, 0x61133007},
    {"KeyFramePathOnBigModel", Big, 0x61130012, 0x61133012},
    {"FourMeNoMe3OnModel2048", [] { SwrModelType = 2048; }, 0x13110000, 0, 4},
    {"FourMeNoMe2OnOneBoard", [] { SwrModelType = 2048; SetOneMeBoard(); }, 0x12110000, 0, 4},
    {"FourMeNoCcrOnModel2048", [] { SwrModelType = 2048; }, 0x24110000, 0, 4},
    {"FourMeNoMe2WithTheFirstModelFlag", [] { CompactModelFlags[0] = 1; }, 0x12110000, 0, 4},
    {"FourMeMe2OnTwoBoards", [] { SwrModelType = 2048; MeBoardFlags[0] = MeBoardFlags[1] = 1; }, 0x12110000, 0x12110000, 4},
    {"FourMeNeverMe5", None, 0x82110000, 0, 4},
    {"FourMeNeverMe5Mp2", Mp2On, 0x86110000, 0, 4},
    // Placeholder pages and busy redirection.
    {"PlaceholderEffect", None, 0x62100000, 0},
    {"PlaceholderMeBank", None, 0x11700000, 0},
    {"PlaceholderFrameMemory6", None, 0x21600000, 0},
    {"PlaceholderDiag3", None, 0x74300000, 0},
    {"BusyFrameMemory1", [] { FmHdd_SetBusy(kHddPage, 1); }, 0x21150003, 0x21100000},
    {"BusyEffectPage", [] { FmHdd_SetBusy(kHddPage, 1); }, 0x62110000, 0x62100000},
    {"BusyMeMisc6", [] { FmHdd_SetBusy(kHddPage, 1); }, 0x11760005, 0x11700000},
    {"BusyFrameMemory6", [] { FmHdd_SetBusy(kHddPage, 1); }, 0x21600005, 0x21600001},
    {"BusyReleased", [] { FmHdd_SetBusy(kHddPage, 1); FmHdd_PanelReleased = 1; }, 0x62110000, 0x62110000},
    {"BusyOwnPage", [] { NewFrameMemoryMode = 1; OneSwitcher(); FmHdd_SetBusy(kHddPage, 1); }, kHddPage, kHddPage},
    {"BusyFilePage", [] { File_SetBusy(0x71210000, 1); }, 0x62110000, 0x62100000},
    {"BusyOwnFilePage", [] { File_SetBusy(0x71210000, 1); }, 0x71210000, 0x71210000},
    {"BusyFileLeavesEngineeringSwitcher", [] { File_SetBusy(0x71210000, 1); }, 0x73210000, 0x73210000},
    {"BusyFileLeavesMeBankPages", [] { File_SetBusy(0x71210000, 1); }, 0x11110000, 0x11110000},
    // Key transitions.
    {"KeyTransitionMode1", [] { KeyTransitionMode[MeBank::Me1] = 1; }, 0x11160000, 0x11160200},
    {"KeyTransitionMode0", None, 0x11160000, 0x11160100},
    {"KeyTransitionMe5Mp2", [] { KeyTransitionMode[MeBank::Me5] = 1; }, 0x86360000, 0x86360200, 5},
    // More variants and refusals before the lookup.
    {"Misc11FourChannels", [] { OneSwitcher(); }, 0x32110000, 0x32110100},
    {"Misc13Model1", [] { SwrModelType = 1; }, 0x32130000, 0},
    {"Misc13Model2", [] { SwrModelType = 2; }, 0x32130000, 0},
    {"Misc13Model4", [] { SwrModelType = 4; }, 0x32130000, 0},
    {"Misc13Model8", [] { SwrModelType = 8; }, 0x32130000, 0},
    {"Misc13Model16", [] { SwrModelType = 16; }, 0x32130000, 0x32130000},
    {"EffectDmeModel5", [] { GL_DmeModel[0] = 5; }, 0x62530000, 0},
    {"FileDmeModel5", [] { GL_DmeModel[0] = 5; }, 0x71240001, 0},
    {"SwitcherConfig7331_7Target8", [] { SetupTargetModelType = 8; }, 0x73310007, 0},
    {"Switcher7331_10Without30or34", None, 0x73310010, 0},
    {"PanelSideFlagsTarget2", [] { SetupTargetModelType = 2; }, 0x73220010, 0},
    {"Switcher7331_12Without30or34", None, 0x73310012, 0},
    {"Switcher7331_12With30or34", [] { OneSwitcher(); }, 0x73310012, 0x73310012},
    {"Panel7332_2WithoutFc", None, 0x73320002, build::FourMe ? 0x73320002u : 0u},
    {"Switcher7333_6WithoutFc", None, 0x73330006, 0},
    {"Switcher7333_6WithFc", [] { BoardFc[0] = 1; }, 0x73330006, 0x73330006},
    {"Switcher7333_7Otherwise", None, 0x73330007, 0},
    {"Switcher7333_7Allowed", [] { SetupTargetModelType = 64; OneSwitcher(); BoardFc[0] = 1; }, 0x73330007, 0x73330007},
    {"Switcher7333_7In1080p", [] { SetupTargetModelType = 64; OneSwitcher(); BoardFc[0] = 1; SwrFormat = 6; }, 0x73330007, 0},
    {"Switcher7333_8Target256", [] { OneSwitcher(); SetupTargetModelType = 256; }, 0x73330008, 0x73330008},
    {"Switcher7333_8Otherwise", None, 0x73330008, 0},
    {"EditorIfOldFm", None, 0x73370008, 0},
    {"Dme7341_1BothModel4NoSdi", [] { GL_DmeModel[0] = GL_DmeModel[1] = 4; }, 0x73410001, 0},
    {"KeyFramePathMp2", Mp2On, 0x61130002, 0x61131002},
    {"KeyFrameTopMp2", Mp2On, 0x61130000, 0x61131000},
    {"KeyFramePathFunction31", [] { OneSwitcher(); }, 0x61130004, 0x61133004},
    {"KeyFramePathMp2AndFunction31", [] { OneSwitcher(); Mp2On(); }, 0x61130021, 0x61134021},
    {"KeyFramePathLayoutDigitReplaced", Mp2On, 0x61132002, 0x61131002},
    {"KeyFramePath23Mp2", Mp2On, 0x61130023, 0x61131023, 5},
    {"FourMeKeyFrame24OutsideTheLists", [] { OneSwitcher(); }, 0x61130024, 0x61130024, 4},
    {"KeyFrameSubFunction31", [] { OneSwitcher(); Mp2On(); }, 0x61130018, 0x61133018},
    {"KeyFrameBankPath", [] { MeConfigMode[1] = 2; }, 0x61131501, 0x61130501},
    {"KeyFrameBankPathMode3", [] { MeConfigMode[1] = 3; }, 0x61131501, 0x61131501},
    {"SimpleSystemStatus", None, 0x59370005, 0x59371000},
    // Refusals of the record found.
    {"SingleSimulMe1", [] { SingleSimulMode = 1; }, 0x11110000, 0},
    {"Me2NotOperating", [] { MeOperation[MeBank::Me2] = 1; }, 0x12110000, 0},
    {"Me2NotOperatingMp2KeyPage", [] { MeOperation[MeBank::Me2] = 1; }, 0x16110000, 0x16110000},
    {"SingleSimulMe2", [] { SingleSimulMode = 1; }, 0x12110000, 0},
    {"SingleSimulLeavesMe3", [] { SingleSimulMode = 1; }, 0x13110000, 0x13110000},
    {"Me4NotOperating", [] { MeOperation[MeBank::Me4] = 1; }, 0x81110000, 0},
    {"DmeModel8", [] { DmeModelType = 8; }, 0x41150000, 0, 5},
    {"KeyEdgeMatteSmallModel", None, 0x11120004, 0},
    {"KeyEdgeMatteModel64", [] { SwrModelType = 64; }, 0x11120004, 0x11120004},
    {"FrameMemoryOldInNewMode", [] { NewFrameMemoryMode = 1; }, 0x21110000, 0},
    {"FrameMemoryNewInOldMode", None, 0x25110000, 0},
    {"FrameMemoryFieldOn512", [] { NewFrameMemoryMode = 1; SwrModelType = 512; }, 0x25470000, 0},
    {"Model256KeyMask", [] { SwrModelType = 256; }, 0x12320003, 0},
    {"Model256ColorBkgd2", [] { SwrModelType = 256; }, 0x22200001, 0},
    {"Model256PgmDsk3Option", [] { OneSwitcher(256); }, 0x14310000, 0},
    {"Model256ProcessedKeySub", [] { SwrModelType = 256; }, 0x11350003, 0},
    {"Dme34PagesWithoutChannels", None, 0x73440007, 0},
    {"FieldInvertModel0", None, 0x21170000, 0},
    {"FieldInvertCcrConfig", [] { NewFrameMemoryMode = 1; SwrModelType = 64; }, 0x25170000, 0},
    {"FieldInvertModel64", [] { SwrModelType = 64; CcrConfigFlag = 0; }, 0x21170000, 0x21170000},
    {"FieldInvertModel64LowFormat", [] { OneSwitcher(64); ActiveSwr[0]->format = 2; }, 0x21170000, 0},
    {"FmAnimationFourChannels", [] { NewFrameMemoryMode = 1; OneSwitcher(64); }, 0x25470000, 0},
    {"FmHddWithoutF27", [] { NewFrameMemoryMode = 1; }, 0x25640000, 0},
    {"FmAnimationModel256", [] { NewFrameMemoryMode = 1; SwrModelType = 256; }, 0x25470000, 0},
    {"KeyAssignWithoutMp2", None, 0x11750000, 0},
    {"KeyFrameSubWithoutMp2", None, 0x61130019, 0},
    {"Mp2SideWithoutMp2", None, 0x15510000, 0},
    {"Mp2SideNotRunning", Mp2On, 0x15510000, 0},
    {"Mp2SideRunning", [] { Mp2On(); MeMp2Flag[1] = 1; }, 0x15510000, 0x15510000},
    {"ProcessedKeySubSmallModel", None, 0x11150003, 0},
    {"PanelModel4Refuses7324_2", [] { PnlModelType = 4; }, 0x73240002, 0},
    {"FrameMemoryFolderModel1", [] { NewFrameMemoryMode = 1; SwrModelType = 1; }, 0x25250000, 0},
    {"MeMisc6OldFm", None, 0x11760000, 0},
    {"KeyTransitionSub7OldFm", None, 0x11160007, 0},
    {"Panel7326_7OnPanelModel4", [] { PnlModelType = 4; }, 0x73260007, 0, 5},
    {"Panel7326_8Otherwise", None, 0x73260008, 0},
    {"Panel7326_7Otherwise", None, 0x73260007, build::FourMe ? 0u : 0x73260007u},
    // The WDR-6000 panels, which alone show its button, open the key delegation page.
    {"Panel7321_35OnPanelModel8", [] { PnlModelType = 8; }, 0x73210035, 0x73210035},
    {"FmStillsWithoutF27", [] { NewFrameMemoryMode = 1; }, 0x25420000, 0},
    {"File7153WithoutF27", None, 0x71530005, 0},
    {"Switcher7331_9Without30or34", None, 0x73310009, 0},
    {"GlobalEffect16WithoutOptions", None, 0x42160000, 0},
    {"KeyTopZeroThirdLevel", None, 0x11100000, 0},
    {"Mp2KeyPageFunction31On512", [] { OneSwitcher(512); }, 0x15110000, 0},
    {"KeyBusMode", [] { KeyRowMode_IsKeyBus = 1; }, 0x73260013, 0, 5},
    {"KeyDelegModeOpensKeyAuxAssign", [] { KeyRowMode_IsKeyDeleg = 1; }, 0x73260013, 0x73260013, 5},
    {"FourMeKeyDelegMode", [] { KeyRowMode_IsKeyDeleg = 1; }, 0x73260013, 0, 4},
    {"FourMeKeyBusModeOpensKeyAuxAssign", [] { KeyRowMode_IsKeyBus = 1; }, 0x73260013, 0x73260013, 4},
    {"KeyFrameDskConfig", [] { MeConfigMode[1] = 4; }, 0x61130016, 0},
    {"System7316_11NotBig", None, 0x73160011, 0},
    {"System7316_11OnModel1024", [] { SwrModelType = 1024; }, 0x73160011, 0x73160011, 5},
    {"Switcher7331_13On512", [] { SwrModelType = 512; }, 0x73310013, 0},
    {"SplitMode3Me3", [] { Big(); MeSplitConfig.mode = 3; }, 0x13110000, 0, 5},
    {"SplitMode4Me3", [] { Big(); MeSplitConfig.mode = 4; }, 0x13110000, 0x13110000, 5},
    {"SplitMode4Me4", [] { Big(); MeSplitConfig.mode = 4; }, 0x81110000, 0},
    {"FourMeKeyWithoutProcessedKey", [] { SwrModelType = 2048; SetMeKeyFlag(1, 0, 0); }, 0x12120000, 0, 4},
    // The DME wipe 2ch page is no key page: the flag of key 6 (the MP2 side's key 2) does not refuse it.
    {"FourMeDmeWipe2chWithoutKey6ProcessedKey", [] { SwrModelType = 2048; SetMeKeyFlag(0, 5, 0); }, 0x11620000, 0x11620000, 4},
    {"FourMeAbsentSubMaskTab", None, 0x11140000, 0, 4},
    {"FourMeAbsentDmeWipe3ch", None, 0x11630000, 0, 4},
    {"FourMeKeyWithoutFirstKeyFlag", [] { SwrModelType = 2048; SetMeKeyFlag(0, 0, 0); }, 0x11150003, 0, 4},
    {"FourMePgmMp2KeyWithoutProcessedKey", [] { SwrModelType = 2048; Mp2Flag[1] = 1; SetMeKeyFlag(2, 5, 0); }, 0x18220000, 0, 4},
    {"FourMePgmMp2KeyWithProcessedKey", [] { SwrModelType = 2048; Mp2Flag[1] = 1; }, 0x18220000, 0x18220000, 4},
    {"FourMeMe1Key1SubPage5", [] { SwrModelType = 64; }, 0x11150005, 0x11150005, 4},
    {"FourMeMe1Key1SubPage5OnModel2048", [] { SwrModelType = 2048; }, 0x11150005, 0, 4},
    {"FourMeAbsentKeySubPage6", None, 0x12350006, 0, 4},
    {"FourMeAbsentInstallPages", None, 0x73120001, 0, 4},
    {"FourMeModel2048PanelPages", [] { SwrModelType = 2048; }, 0x73210013, 0, 4},
    {"FourMeModel2048MeMiscPages", [] { SwrModelType = 2048; }, 0x11520000, 0, 4},
    {"FourMeDme7344RefModel128", [] { OneSwitcher(); RefModel(7); }, 0x73440009, 0, 4},
    {"FourMePanel7321_11WithoutMp2", None, 0x73210011, 0, 4},
    {"FourMeEffect5OnModel2048", [] { SwrModelType = 2048; }, 0x62530000, 0, 4},
    {"FourMe7322_12UnlessModel2048", None, 0x73220012, 0, 4},
    {"FourMe7324_1Target2048", [] { SetupTargetModelType = 2048; }, 0x73240001, 0, 4},
    {"FourMe7337_6DmeModel128", [] { DmeModelType = 128; }, 0x73370006, 0, 4},
    {"FourMe7333_11FcConfig0", [] { SetFcConfig(0); }, 0x73330011, 0, 4},
    {"FourMe7333_6FcConfig0", [] { BoardFc[0] = 1; SetFcConfig(0); }, 0x73330006, 0, 4},
    {"FourMe7333_12UnlessModel2048", None, 0x73330012, 0, 4},
    {"FourMe7333_12Model2048", [] { SwrModelType = 2048; }, 0x73330012, 0x73330012, 4},
};

// Decided while the test runs and not when the table is built, so both programs list the same test
// names.
bool ForThisBuild(const RuleCase& c) { return c.builds == 0 || c.builds == build::MeCount; }

// GoogleTest makes a new object of this class for each row, so the table and the remembered
// pointer belong to one row only.
class PageRule : public testing::TestWithParam<RuleCase> {
 protected:
  void SetUp() override {
    // Comes before the row's setup, which the test body calls, so the reset cannot wipe out what
    // the row needs. Doing it here as well as in TearDown makes a row independent of which tests
    // ran before it.
    ResetPageModel();
    FixtureTable table;
    // Many rows share an id; 0x42110000 alone is requested by a dozen rows or so. The set reduces
    // them to one record each.
    std::set<uint32_t> ids;
    // Goes through the rows of the other program too, so an id that only one program refuses has a
    // record in both.
    for (const RuleCase& c : kCases) {
      ids.insert(c.request);
      // Request and variant are both present, so a rule that fails to apply gives the unchanged
      // page, and the comparison of ids tells this from a refusal.
      if (c.expect) ids.insert(c.expect);
    }
    for (uint32_t id : ids) table.Add(id);
    // The member is what gets installed: the local table ends with SetUp, while the installed one
    // must last through the lookup.
    table_ = table;
    table_.Install();
  }
  void TearDown() override {
    // Taken out while table_ still exists, since the member is destroyed only after TearDown, and
    // no later lookup can then reach its records.
    Page_InstallTable(nullptr);
    ResetPageModel();
    // Puts back the pointer OneDme replaced, so that g_dme with this row's model is not taken for
    // an active DME later on.
    ActiveDme[0] = saved_dme_;
    // Mode and processor flag are cleared by hand, as Model64Mode6 and Function129 set them; a
    // leftover value would change the variant found for the DME pages of later rows.
    DmeMode[0] = 0;
    SYS_ProcessorStatus[3] = 0;
  }
  FixtureTable table_;
  // Initialised when the fixture object is constructed, before SetUp and the row's setup, so it
  // holds the pointer from before the row touched it.
  DeviceRecord* saved_dme_ = ActiveDme[0];
};

TEST_P(PageRule, FindsTheVariantOrRefuses) {
  const RuleCase& c = GetParam();
  // Skipping comes before the setup, so a row of the other program changes no state. SetUp has
  // already run by then, and TearDown still follows.
  if (!ForThisBuild(c)) GTEST_SKIP() << "a rule of the other program";
  // Runs on the freshly reset model with the table installed, so what the row sets is the only
  // difference from the default state.
  c.setup();
  // The pointer leads into the installed table, so it is used only within this test, before
  // TearDown takes the table out.
  const PageRecord* r = FindPage(c.request);
  // A null result can be read as a refusal only because SetUp put a record for the request into
  // the table.
  if (c.expect == 0) {
    // On failure the id found is printed in hexadecimal, as the rows write it, so it can be
    // searched for in the table.
    EXPECT_EQ(r, nullptr) << std::hex << "found " << (r ? r->id : 0);
  } else {
    // Fatal on purpose: the next check reads through the pointer.
    ASSERT_NE(r, nullptr);
    // Compares the whole id and not just whether a page was found, so a wrong variant fails too:
    // Ccr2427On512 must give 0x24270100 and not the requested 0x24270000.
    EXPECT_EQ(r->id, c.expect) << std::hex << r->id;
  }
}

// Names each test after its row and not by its index, for example
// Rows/PageRule.FindsTheVariantOrRefuses/BusyOwnPage. A single rule can thus be run with a filter,
// and inserting a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Rows, PageRule, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
