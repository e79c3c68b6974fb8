// Setting and status listeners: operator and system settings (with the checked import path and
// file-server address), diagnosis routing, freeze stores, clip recording, the external HDD, 3D/4K
// modes, KFX, the M/E split and the touch debug display.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "components/panes.h"
#include "components/timeline.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/model_items.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "framememory/framememory.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/self_diagnosis.h"
#include "pages/maintenance/processor_status/ethernet_status.h"
#include "pages/operation/favorites.h"
#include "tests/core/model_link.h"
#include "tests/support/screen.h"

namespace {

constexpr const char* kOperation = "Info@Operation Setup Data@";
constexpr const char* kSystem = "Info@System Setup Data@";
constexpr const char* kFreezeFrame = "Frame Mem@Edit@Freeze@Freeze@Frame@PROC";
constexpr const char* kMeSplit = "Engineering Setup@System@Install@Unit Config@M/E Split#";

std::string Op(const std::string& rest) { return kOperation + rest; }
std::string Sys(const std::string& rest) { return kSystem + rest; }

// SWR1 (and DME1) become the panel's units; SWR1 gets the given model.
void Swr1Active(ModelLink& link, const char* model = "QTR1000X") {
  if (!build::FourMe) {
    link.Feed({"Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
               "Engineering Setup@System@System Config@Switcher Assign#1,1,2"});
  }
  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345" + model);
  ASSERT_EQ(ActiveSwrCount, 1);
}

std::vector<int32_t> KeyCounts() { return std::vector<int32_t>(MeKeyCount, MeKeyCount + BANK_COUNT); }

// Keys per bank in the order M/E-1 ... then PGM/PST, for both builds (swmenu4 has no M/E-5).
std::vector<int32_t> Keys(int32_t me1, int32_t me2, int32_t me3, int32_t me4, int32_t me5, int32_t pp) {
  if (build::FourMe) return {me1, me2, me3, me4, pp};
  return {me1, me2, me3, me4, me5, pp};
}

}  // namespace

TEST(OperationSettings, EachItemSetsItsSetting) {
  ModelLink link;
  struct Case {
    std::string line;
    const int32_t* setting;
    int32_t want;
  };
  const Case cases[] = {
      {Op("Mouse Wheel Direction#Scrl Up Clockwise"), &MouseWheelDirection, 1},
      {Op("Mouse Wheel Direction#"), &MouseWheelDirection, 0},
      {Op("Mouse Wheel Direction#Scrl Up Clockwise"), &MouseWheelDirection, 1},
      {Op("Mouse Wheel Direction#scrl up clockwise"), &MouseWheelDirection, 0},
      {Op("Screen Saver#600"), &ScreenSaverTime, 600},
      {Op("Touch Buzz#0"), &TouchBuzzSetting, 0},
      {Op("Timeline Display Priority#1"), &TimelineDisplayPriority, 1},
      {Op("Error Status#2"), &SelfDiag_ErrorPopup, 2},
      {Op("SRAM Map KeyCode#true"), &SramMapKeyCode, 1},
      {Op("Usb Auto Scan#true"), &UsbAutoScan, 1},
      {Op("Usb Auto Scan#TRUE"), &UsbAutoScan, 0},
      {Op("Unnecessary Thumbnail#3"), &UnnecessaryThumbnail, 3},
      {Op("Mouse Slider Control#Left Button"), &MouseSliderControl, 1},
      {Op("Reg Name Display#1"), &RegNameDisplayOn, 1},
  };
  EXPECT_EQ(ScreenSaverTime, 1200);
  EXPECT_EQ(TouchBuzzSetting, 1);
  for (const Case& c : cases) {
    link.Feed(c.line);
    EXPECT_EQ(*c.setting, c.want) << c.line;
  }

  // Region numbers count from 1; a display mode outside 0..2 is not handed on.
  link.Feed({Op("Timeline Region Display#3,1"), Op("Timeline Region Display#4,2"),
             Op("Timeline Region Display#4,5"), Op("Timeline Region Priority#2,7")});
  EXPECT_EQ(Timeline_GetRegionDisplay(2), 1);
  EXPECT_EQ(Timeline_GetRegionDisplay(3), 2);
  EXPECT_EQ(Timeline_GetPriority(1), 7);

  // Only paths of exactly four parts with a number name a favourites group.
  link.Feed({Op("Group Name@3#News"), Op("Group Name@3@x#Sport"), Op("Shortcut Name@2#1,2,3,4,5"),
             Op("Group Name@x#Bad")});
  for (int32_t g = 0; g < FAV_GROUPS; ++g) EXPECT_STREQ(FavoriteGroupNames[g], g == 2 ? "News" : "") << g;
  const FavoriteButton& b = FavoriteTable[1][0];
  EXPECT_EQ(b.type, 2u);
  EXPECT_EQ(b.code, 3u);
  EXPECT_EQ(b.colour, 4u);
  EXPECT_STREQ(b.name, "5");
}

TEST(OperationSettings, ImportPathStaysOnTheMediaFolders) {
  ModelLink link;
  EXPECT_STREQ(GL_ImportDataPath, build::FourMe ? "/mnt/usb/usb1/" : "/mnt/usb/usb1");
  link.Feed(Op("Import Path#/mnt/usb/usb0/"));
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb0/");
  const char* refused[] = {"/etc", "/mnt/usb/../../etc", "/mnt/usbdisk", "mnt/usb/usb0",
                           "/var/nfs/a/..", "/mnt/data/a\x01" "b", "/mnt/data/\xc3\xa4", "",
                           "/var/nfsroot/a", "/mnt/datadisk/a"};
  std::string log = LogEcho([&] {
    for (const char* path : refused) link.Feed(Op(std::string("Import Path#") + path));
  });
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb0/");
  EXPECT_EQ(Occurrences(log, "Import Path ["), 10);
  link.Feed({Op("Import Path#/var/nfs/pictures"), Op("Import Path#/mnt/data/a..b/")});
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/data/a..b/");
}

TEST(SystemSettings, FileServerLockFlagsAndPanelLog) {
  ModelLink link;
  link.Feed(Sys("NFS Server#10.0.0.9"));
  EXPECT_STREQ(NfsServerAddress, "10.0.0.9");
  const std::string log = LogEcho([&] {
    link.Feed({Sys("NFS Server#1.2.3.4;reboot"), Sys("NFS Server#-oProxyCommand=x"),
               Sys("NFS Server#" + std::string(32, 'a')), Sys("NFS Server#a b"), Sys("NFS Server#")});
  });
  EXPECT_STREQ(NfsServerAddress, "10.0.0.9");
  EXPECT_EQ(Occurrences(log, "NFS Server ["), 5);
  link.Feed({Sys("NFS Server#nas-1.studio.local"), Sys("NFS Enable#true")});
  EXPECT_STREQ(NfsServerAddress, "nas-1.studio.local");

  link.Feed(Sys("File Load Lock#FFFFFFFF"));
  for (int32_t flag : FileLoadLockMask) EXPECT_EQ(flag, 1);
  link.Feed(Sys("File Load Lock#C0000000"));
  for (int32_t i = 0; i < FILE_LOAD_LOCK_FLAGS; i++) EXPECT_EQ(FileLoadLockMask[i], i < 2 ? 1 : 0) << i;
  link.Feed({Sys("File Load Lock#zz000000"), Sys("File Load Lock#FF")});
  EXPECT_EQ(FileLoadLockMask[0], 1);
  EXPECT_EQ(FileLoadLockMask[2], 0);

  link.Sent();
  link.Feed(Sys("Panel Operation Log#1"));
  EXPECT_EQ(PanelOperationLog, 1);
  link.Feed({Sys("Panel Operation Log#2"), Sys("Panel Operation Log#0")});
  EXPECT_EQ(PanelOperationLog, 0);
  EXPECT_EQ(link.Sent(), (std::vector<std::string>{"set Option@LogFile@Panel Operation Log#true",
                                                   "set Option@LogFile@Panel Operation Log#false",
                                                   "set Option@LogFile@Panel Operation Log#false"}));
}

TEST(Diagnosis, NoticesReachTheMaintenanceTablesThenTheDiagnosis) {
  ModelLink link;
  // A KFX unit's status reaches its diagnosis slots.
  const int32_t kfx_count = KfxRecordCount;
  std::snprintf(KfxRecords[0].name, sizeof KfxRecords[0].name, "KFX1");
  KfxRecordCount = 1;
  link.Feed("Info@Self Diagnosis Notice@KFX Status@KFX1#0,1");
  EXPECT_EQ(KfxRecords[0].diag[0].status, 1u);
  EXPECT_EQ(KfxRecords[0].diag[1].status, 128u);
  KfxRecords[0].diag[0] = KfxRecords[0].diag[1] = DiagEntry{};
  KfxRecordCount = kfx_count;

#if SW_ME_COUNT == 5
  EthStatus.dcu_fault[0] = 1;
#endif
  link.Feed("INFORMATION@PNL Self Diagnosis Notice@Ethernet Status#DCU1,0000");
#if SW_ME_COUNT == 5
  EXPECT_EQ(EthStatus.dcu_fault[0], 0);  // the Ethernet link model took it; swmenu4 has no listener
#endif
  // The maintenance tables take the panel's notice, and the diagnosis the DCU's after it.
  const int32_t own_model = PnlModelType;
  PnlModelType = 512;
  Maint_ResetBoardTables();
  link.Feed({"INFORMATION@PNL Self Diagnosis Notice@Circuit Board Function#SCU,0,0",  // no error: nothing logged
             "INFORMATION@PNL Self Diagnosis Notice@Board Status#DCU1,NG"});
  PnlModelType = own_model;
  EXPECT_STREQ(MaintBoardTable[MAINT_PNL][0].state, "OK");
  EXPECT_EQ(MaintDataChanged, 1);
  EXPECT_EQ(DcuRecords[0].diag[14].status, 128u);
  DcuRecords[0].diag[14] = DiagEntry{};
  Maint_ResetBoardTables();
  ErrLog_Clear();
  SelfDiag_CountErrors();
}

TEST(Freeze, StoresOnceAfterEachSentFreeze) {
  ModelLink link;
  FMCtrl_SetRegMax(1);  // one free register
  link.Sent();
  FM_StoreAfterFreeze = 1;
  FM_FreezeWatch = 1;
  // The next automatic name after the start base image000.
  const std::string freeze = std::string(kFreezeFrame) + "1#true";
  Net_SendCommand(("put " + freeze).c_str());
  link.Feed(freeze);
  EXPECT_EQ(link.Sent(), (std::vector<std::string>{"put " + freeze,
                                                   "put Frame Mem@Edit@Freeze@StoreV3#Mimage001,0,0"}));
  // No new freeze command: nothing is stored.
  link.Feed(freeze);
  EXPECT_TRUE(link.Sent().empty());

  // Pairs store both halves; PROC2 is the field form.
  link.Feed("Frame Mem@Recall@Recall Thumbnail@Pair#true");
  Net_SendCommand(("put " + freeze).c_str());
  link.Feed(freeze);
  std::vector<std::string> sent = link.Sent();
  EXPECT_EQ(CountOf(sent, "put Frame Mem@Edit@Freeze@StoreV3#Mimage001,0,0"), 1);
  EXPECT_EQ(CountOf(sent, "put Frame Mem@Edit@Freeze@StoreV3#Simage001,,0"), 1);
  link.Feed("Frame Mem@Recall@Recall Thumbnail@Pair#false");
  Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze@Field@PROC2#true");
  link.Feed("Frame Mem@Edit@Freeze@Freeze@Field@PROC2#true");
  EXPECT_EQ(CountOf(link.Sent(), "put Frame Mem@Edit@Freeze@StoreV3#Mimage001,,0"), 1);

  // No free register: nothing is stored, and the freeze is used up.
  FMCtrl_FileNameSenseMsg("1,81,Mimage999");  // the register is taken
  Net_SendCommand(("put " + freeze).c_str());
  link.Feed(freeze);
  EXPECT_EQ(FM_FreezeSent, 0);
  EXPECT_EQ(link.Sent().size(), 1u);
  EXPECT_EQ(Freeze_StoreToRegister(1, "true"), 1);
  FM_StoreAfterFreeze = 0;
  FM_FreezeSent = 1;
  EXPECT_EQ(Freeze_StoreToRegister(1, "true"), 1);
}

TEST(ClipRecording, ThumbnailsFollowTheEndOfARecording) {
  ModelLink link;
  static DeviceRecord swr = {};
  SafeStrCopy(swr.id, "SWR000D001", sizeof swr.id);
  ActiveSwr[0] = &swr;
  ActiveSwrCount = 1;
  FMCtrl_SetRegMax(1);
  FmRegisterTable[0][0].pending = 1;  // a thumbnail that waits
  link.Sent();
  std::string log = LogEcho([&] { link.Feed("Frame Mem@Clip@Rec@PROC1#a,b,2,d"); });
  EXPECT_EQ(GL_FMRec, 1);
  EXPECT_NE(log.find("Clip Rec Start : GL_FMRec = 1"), std::string::npos);
  log = LogEcho([&] { link.Feed({"Frame Mem@Clip@Rec@PROC1#a,b,0,d", "Frame Mem@Clip@Rec@PROC2#a,b,0,d"}); });
  EXPECT_EQ(GL_FMRec, 0);
  EXPECT_NE(log.find("Clip Rec End : GL_FMRec = 0"), std::string::npos);
  EXPECT_EQ(Occurrences(log, "call thumbnail_checkwait()"), 1);
  // The end of the recording runs the thumbnail scheduling: the waiting thumbnail is fetched.
  EXPECT_EQ(CountPrefix(link.Sent(), "put File@Transfer@Transfer#L1,SWR000D001:FMEM_001.SFT,"), 1);
  link.Feed("Frame Mem@Clip@Rec@PROC1#a,2");
  EXPECT_EQ(GL_FMRec, 0);
  EXPECT_TRUE(link.Sent().empty());
}

TEST(ExternalHdd, MessagesKeptWhileItsPageIsNotShownAndTheEndOfTheOperation) {
  ModelLink link;
  constexpr uint32_t kHddPage = 0x25629900;  // the external-HDD page in a layout variant
  CurrentPageId = 0x73110000;
  RequestedPageId = 0;
  const int32_t blocks = UsedMemPtr;
  PrepareHddPopup("External HDD", "Backup started");  // its text is freed at the end
  ASSERT_EQ(UsedMemPtr, blocks + 1);

  // Not busy: nothing is kept, and not even a failed result ends an operation.
  link.Feed({"16@Frame Mem@External HDD@Backup#10", "16@Frame Mem@External HDD@Backup#-2"});
  EXPECT_EQ(FmHdd_PendingList, nullptr);
  EXPECT_EQ(FmHdd_Finished, 0);
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(UsedMemPtr, blocks + 1);

  FmHdd_SetBusy(kHddPage, 1);
  FmHdd_Running = 1;
  link.Feed({"16@Frame Mem@External HDD@Backup#10", "32@Frame Mem@External HDD@Restore Append#20",
             "16@Frame Mem@External HDD@Progress Backup#30", "16@Frame Mem@External HDD@Backup Cancel#1"});
  // Handed on: statuses of 0 or more and a progress value without its three fields end nothing.
  EXPECT_EQ(FmHdd_Finished, 0);
  EXPECT_EQ(FmHdd_PanelReleased, 0);
  EXPECT_EQ(RequestedPageId, 0u);
  ASSERT_NE(FmHdd_PendingList, nullptr);
  EXPECT_STREQ(FmHdd_PendingList->path, "16@Frame Mem@External HDD@Backup");
  ASSERT_NE(FmHdd_PendingList->next, nullptr);
  EXPECT_STREQ(FmHdd_PendingList->next->value, "20");
  EXPECT_EQ(FmHdd_PendingList->next->next, nullptr);
  EXPECT_EQ(UsedMemPtr, blocks + 3);

  // On its own page the HDD page takes them itself: the listener keeps nothing more and ends
  // nothing, even on a failed result.
  CurrentPageId = kHddPage;
  link.Feed({"16@Frame Mem@External HDD@Backup#40", "16@Frame Mem@External HDD@Backup#-2"});
  EXPECT_EQ(FmHdd_Finished, 0);
  EXPECT_EQ(RequestedPageId, 0u);
  ASSERT_NE(FmHdd_PendingList, nullptr);
  ASSERT_NE(FmHdd_PendingList->next, nullptr);
  EXPECT_EQ(FmHdd_PendingList->next->next, nullptr);
  EXPECT_EQ(UsedMemPtr, blocks + 3);

  CurrentPageId = 0x73110000;
  RequestedPageId = 0;
  link.Feed("16@Frame Mem@External HDD@Backup Cancel#0");
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
  EXPECT_EQ(FmHdd_PendingList, nullptr);
  EXPECT_EQ(FmHdd_Running, 0);
  EXPECT_EQ(UsedMemPtr, blocks);
  EXPECT_EQ(RequestedPageId, 0x73110000u);
}

TEST(Modes, ThreeDFollowsTheReferenceUnit) {
  ModelLink link;
  // Subscribed at start, before any unit is known.
  link.Feed("Engineering Setup@System@Format@3D Mode@SWR1#3D");
  EXPECT_EQ(ThreeDMode, 0);
  Swr1Active(link);
  link.Feed("Engineering Setup@System@Format@3D Mode@SWR1#3D");
  EXPECT_EQ(ThreeDMode, 1);
  link.Feed({"Engineering Setup@System@Format@3D Mode@SWR2#Off", "Engineering Setup@System@Format@3D Mode@DME1#Off"});
  EXPECT_EQ(ThreeDMode, 1);
  // In 1080p the first DME is the reference.
  link.Feed("Engineering Setup@System@Format@Video Format@SWR1#30/60,1080p");
  ASSERT_EQ(SwrFormat, FORMAT_1080P);
  link.Feed("Engineering Setup@System@Format@3D Mode@SWR1#Off");
  EXPECT_EQ(ThreeDMode, 1);
  link.Feed("Engineering Setup@System@Format@3D Mode@DME1#Off");
  EXPECT_EQ(ThreeDMode, 0);
}

TEST(Modes, FourKAndKfxSelections) {
  ModelLink link;
  struct Case {
    const char* value;
    int32_t want;
  };
  const Case cases[] = {{"SQD", 1}, {"2SI", 2}, {"sqd", 0}, {"2SI", 2}, {"", 0}};
  for (const Case& c : cases) {
    link.Feed(std::string("Engineering Setup@System@Format@4K Mode#") + c.value);
    EXPECT_EQ(FourKMode, build::FourMe ? 0 : c.want) << c.value;
  }
  link.Feed({"Engineering Setup@KFX@Config@SCU Select@KFX2#SCU2", "Engineering Setup@KFX@Config@SCU Select@KFX5#SCU2",
             "Engineering Setup@KFX@Config@SWR Select@KFX4#SWR2", "Engineering Setup@KFX@Config@SWR Select@KFX1#SWR3"});
  EXPECT_EQ(KfxScuSelect[1], 1);
  EXPECT_EQ(KfxSwrSelect[3], 1);
  EXPECT_EQ(KfxSwrSelect[0], 0);
}

TEST(Modes, KfxChannelMasksAndTheScreenSaver) {
  ModelLink link;
  const std::vector<std::string> reads = {"read KFX@Fx@Modify@Button Assign@all",
                                          "read KFX@Fx@Modify@Knob@all@all@Assign"};
  link.Feed("KFX@Fx@Channel@Selected#0101");
  EXPECT_EQ(KfxFxSelectedMask, 5);
  EXPECT_EQ(KfxFxChanged, 1);
  EXPECT_EQ(KfxFxReread[0], 1);
  EXPECT_EQ(KfxFxReread[1], 1);
  EXPECT_EQ(link.Sent(), reads);
  KfxFxChanged = KfxFxReread[0] = KfxFxReread[1] = 0;
  link.Feed("KFX@Fx@Channel@Selected#101");
  EXPECT_EQ(KfxFxChanged, 0);
  EXPECT_EQ(link.Sent(), reads);
  link.Feed("KFX@Fx@Channel@Reference#11");
  EXPECT_EQ(KfxFxReferenceMask, 3);
  EXPECT_EQ(KfxFxChanged, 1);
  EXPECT_EQ(KfxFxReread[0], 0);
  link.Sent();

  // While the screen saver shows, the KFX channel and the M/E split are ignored for good.
  TestScreen screen;
  ScreenSaverStartRequest = 1;
  ScreenSaverTick(10);
  ASSERT_EQ(ScreenSaver_IsActive(), 1);
  link.Feed({"KFX@Fx@Channel@Selected#1", std::string(kMeSplit) + "normal,3,0,0,0,0,000000,000000,000000,000000,000000"});
  ScreenSaverWake();
  ASSERT_EQ(ScreenSaver_IsActive(), 0);
  link.Feed("Info@Operation Setup Data@Screen Saver#60");
  EXPECT_EQ(KfxFxSelectedMask, 5);
  EXPECT_TRUE(link.Sent().empty());
  EXPECT_EQ(MeSplitConfig.read, 0);
  EXPECT_EQ(KeyCounts(), Keys(8, 8, 8, 8, 8, 8));
}

TEST(MeSplit, KeysPerBankFromTheSplitOnTheLargeSwitcher) {
  ModelLink link;
  Swr1Active(link, "QTR1000XSF");  // 1024
  CurrentPageId = 0x73110000;
  RequestedPageId = 0;
  link.Feed(std::string(kMeSplit) + "normal,3,0,0,0,0,000000,000000,000000,000000,000000");
  EXPECT_EQ(MeSplitMode, 3);
  EXPECT_EQ(KeyCounts(), Keys(2, 2, 0, 0, 0, 4));
  EXPECT_EQ(RequestedPageId, 0u);

  // Mode 3 leaves M/E-3 and beyond without keys whatever the assignment texts say.
  link.Feed(std::string(kMeSplit) + "normal,3,0,0,0,0,111111,111111,000000,000000,000000");
  EXPECT_EQ(KeyCounts(), Keys(2, 2, 0, 0, 0, 4));
  link.Feed(std::string(kMeSplit) + "normal,4,0,0,0,0,000000,000000,000000,000000,000000");
  EXPECT_EQ(KeyCounts(), Keys(2, 2, 2, 0, 0, 2));
  // Other modes: 8 keys, or 4 for rows whose split is not 1, on the banks of their texts.
  link.Feed(std::string(kMeSplit) + "normal,1,255,0,0,0,100000,011000,000000,000000,000000");
  EXPECT_EQ(MeSplitMode, 1);
  EXPECT_EQ(KeyCounts(), Keys(4, 4, 8, 8, 8, 8));
  EXPECT_STREQ(MeSplitConfig.row[1].assign, "011000");

  // On the M/E Split page a change rebuilds it; the same value again does not.
  CurrentPageId = 0x73160011;
  const std::string value = std::string(kMeSplit) + "normal,0,0,0,0,0,000000,000000,000000,000000,000001";
  link.Feed(value);
  EXPECT_EQ(RequestedPageId, 0x73160011u);
  RequestedPageId = 0;
  link.Feed(value);
  EXPECT_EQ(RequestedPageId, 0u);
  // Values without "normal", or with another field count, are ignored.
  link.Feed({std::string(kMeSplit) + "split,3,0,0,0,0,000000,000000,000000,000000,000000",
             std::string(kMeSplit) + "normal,3,0,0,0,0,000000,000000,000000,000000"});
  EXPECT_EQ(MeSplitMode, 1);
  EXPECT_EQ(MeSplit_Parse("normal"), -1);
}

TEST(MeSplit, OtherSwitchersKeepEightKeys) {
  ModelLink link;
  Swr1Active(link, "QTR1000X");  // 512
  link.Feed(std::string(kMeSplit) + "normal,3,0,0,0,0,000000,000000,000000,000000,000000");
  EXPECT_EQ(MeSplitMode, 1);
  EXPECT_EQ(KeyCounts(), Keys(8, 8, 8, 8, 8, 8));
  EXPECT_EQ(MeSplitConfig.row[0].split, 3);
}

TEST(TouchDebug, CrosshairFollowsTheLastPressAndTheGridIsDrawnOnce) {
  TestScreen screen;
  ASSERT_EQ(screen.KitResult(), 0);
  screen.Clear(0);
  CrosshairDebug = 1;
  LastTouchX = 100;
  LastTouchY = 200;
  ModelLink::Tick();
  EXPECT_EQ(Probe(100, 50), 0xFF0000u);
  EXPECT_EQ(Probe(300, 200), 0xFF0000u);
  EXPECT_EQ(CountOther(0, 0, 60, 12, 0), 0);  // no earlier crosshair to draw over
  // The old lines are drawn over in blue, the new ones in red.
  LastTouchX = 300;
  LastTouchY = 400;
  ModelLink::Tick();
  EXPECT_EQ(Probe(100, 50), 0x0000FFu);
  EXPECT_EQ(Probe(300, 50), 0xFF0000u);
  EXPECT_EQ(Probe(50, 400), 0xFF0000u);
  // Nothing moved: nothing is drawn.
  screen.Clear(0);
  ModelLink::Tick();
  EXPECT_EQ(Probe(300, 50), 0u);

  CrosshairDebug = 0;
  GridDebug = 1;
  ModelLink::Tick();
  EXPECT_EQ(Probe(10, 5), 0x787878u);
  EXPECT_EQ(Probe(100, 5), 0xFF0000u);
  EXPECT_EQ(Probe(5, 300), 0xFF0000u);
  EXPECT_EQ(Probe(5, 5), 0u);
}
