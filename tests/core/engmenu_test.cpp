// The engineering menu on a page 0x99990000 of the program's frame, its buttons and the kind-14
// component, with the scripted server and the recording shell: version lines, the toggles, log
// copy, disk format and reboot.
#include "core/engmenu.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/frame.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

namespace {

constexpr uint32_t kEngMenuPage = 0x99990000;
constexpr RgbColor kWhite = 0xFFFFFF;

const PageRecord* EngMenuTable() {
  static const PageRecord pages[] = {
      {kEngMenuPage,
       {"Vexa Engineering Menu"},
       {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, EngMenu_Buttons, 0}, {KIND_ENG_INFO, nullptr, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

// Item values the dispatcher handed on, "path#value".
std::vector<std::string>& Items() {
  static std::vector<std::string> items;
  return items;
}
MessageHandler g_global_listeners = nullptr;
int32_t RecordItems(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == MSG_ITEM && a && std::string(reinterpret_cast<const char*>(a)).rfind("LOCAL@Vexa Engineering Menu@", 0) == 0)
    Items().push_back(std::string(reinterpret_cast<const char*>(a)) + "#" + reinterpret_cast<const char*>(b));
  return g_global_listeners ? g_global_listeners(code, a, b, c, d) : 0;
}

const Button* ButtonById(int32_t id) {
  for (int32_t n = 0; n < BTObjectCount; ++n)
    if (BTObjects[n].id == id) return &BTObjects[n];
  return nullptr;
}

class EngMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_.LoadGraphics();
    SafeStrCopy(GL_LogFileName, "/var/log2/md2.log", GL_LogFileNameSize);
    LogInit(GL_LogFileName, 1000000);
    ConnectChannels(server_, false);
    static DispatchReceivers receivers = *Dispatch_DefaultReceivers();
    g_global_listeners = Dispatch_DefaultReceivers()->listeners[3];
    receivers.listeners[3] = RecordItems;
    Dispatch_InstallReceivers(&receivers);
    Items().clear();
    Page_InstallTable(EngMenuTable());
  }
  void TearDown() override {
    Dispatch_InstallReceivers(nullptr);
    Page_InstallTable(nullptr);
  }

  void Show() {
    ASSERT_EQ(CreatePage(kEngMenuPage), 0);
    Tick(0);
  }
  void Tick(int32_t ms = 10) {
    clock_.Advance(static_cast<uint32_t>(ms));
    DispatchMessage(MSG_TICK, ms, 0, 0, 0);
  }
  // A touch and the ticks of its flash.
  void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    for (int i = 0; i < 20; ++i) Tick();
  }
  void TouchBoxKey(int32_t key_x, int32_t key_y) { Touch(BoxCurrent.x + key_x + 2, BoxCurrent.y + key_y + 2); }

  // The put lines sent since the previous call.
  std::vector<std::string> Sent() { return LinesOf(sent_.Take(), {"put"}); }
  bool Logged(const std::string& line) const {
    return ReadFile(root_.At(GL_LogFileName)).find("] " + line + "\n") != std::string::npos;
  }
  static int32_t StateOf(int32_t id) {
    const Button* b = ButtonById(id);
    return b ? b->state : -1;
  }

  TempRoot root_;
  ScopedEnv level_{"MD2LOGLEVEL", "0"};
  TestScreen screen_;
  TestClock clock_;
  ScriptedMenuServer server_;
  SentCommands sent_{server_};
};

// The version lines as they should look over a black screen.
std::vector<RgbColor> ExpectedLines(const std::vector<std::pair<int32_t, std::string>>& lines) {
  Fill_Rect(0, 0, 799, 599, 0);
  for (const auto& line : lines) Draw_Text(110, line.first, line.second.c_str(), line.first == 150 ? 6 : 8, kWhite);
  return Snapshot();
}

}  // namespace

TEST_F(EngMenu, ButtonRowsOfThePage) {
  struct Expected {
    int32_t id, type, x0, y0, x1, y1;
    const char* item;
  } rows[] = {
      {33, BT_MOMENTARY, 112, 360, 196, 425, "LOCAL@Vexa Engineering Menu@Log Sampling#*"},
      {34, BT_TOGGLE, 210, 360, 294, 425, "LOCAL@Vexa Engineering Menu@Log Extension#*"},
      {35, BT_TOGGLE, 308, 360, 392, 425, "LOCAL@Vexa Engineering Menu@Panel Operation Log#*"},
      {36, BT_TOGGLE, 406, 360, 490, 425, "LOCAL@Vexa Engineering Menu@Detail Info Full Disp#*"},
      {49, BT_MOMENTARY, 112, 448, 196, 513, "LOCAL@Vexa Engineering Menu@HDD Format#*"},
      {54, BT_MOMENTARY, 602, 448, 686, 513, "LOCAL@Vexa Engineering Menu@Conf Reboot#*"},
  };
  int32_t n = 0;
  for (const Expected& e : rows) {
    const ButtonRecord& r = EngMenu_Buttons[n++];
    SCOPED_TRACE(e.id);
    EXPECT_EQ(r.id, e.id);
    EXPECT_EQ(r.type, e.type);
    EXPECT_EQ(r.x0, e.x0);
    EXPECT_EQ(r.y0, e.y0);
    EXPECT_EQ(r.x1, e.x1);
    EXPECT_EQ(r.y1, e.y1);
    EXPECT_STREQ(r.item[0], e.item);
    EXPECT_STREQ(r.caption, e.id <= 35 ? "@Log" : nullptr);
  }
  EXPECT_STREQ(EngMenu_Buttons[0].label, "Log\nSampling");
  EXPECT_STREQ(EngMenu_Buttons[1].label, "GUI\nExt Log");
  EXPECT_STREQ(EngMenu_Buttons[2].label, "Panel\nExt Log");
  EXPECT_STREQ(EngMenu_Buttons[3].label, "Detail Info\nFull Disp.");
  EXPECT_STREQ(EngMenu_Buttons[4].label, "HDD Fmt\nby force");
  EXPECT_STREQ(EngMenu_Buttons[5].label, "Reboot\nPanel");
  EXPECT_LT(EngMenu_Buttons[n].id, 1) << "a key beyond the six of the page";
}

TEST_F(EngMenu, VersionLines) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 draws its own lines";
  SafeStrCopy(SYS_BuildDate, "Mar.26.2014", sizeof SYS_BuildDate);
  SafeStrCopy(SYS_BuildTime, "9:54", sizeof SYS_BuildTime);
  const std::string menudesk = "MenuDesk2 :  Mar.26.2014 / 9:54";
  struct Case {
    const char* name;
    const char* proc_version;  // null: no file
    bool desklinkd;
    const char* kernel_line;   // null: nothing drawn
  } cases[] = {
      {"kernel without its compiler", "Linux version 2.6.11 (gcc 3.3) #1 Tue Mar 1\n", false,
       "Linux version 2.6.11 #1 Tue Mar 1\n"},
      {"a line without #", "Linux version 2.6.11 (gcc 3.3)\n", true, "Linux version 2.6.11 (gcc 3.3)\n"},
      // The text before the first "(" and the text from the first "#" on, wherever they stand.
      {"a build number before the compiler part", "Linux version 2.6.11 #1 (gcc 3.3)\n", false,
       "Linux version 2.6.11 #1 #1 (gcc 3.3)\n"},
      {"no version file", nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(root_.At("/proc/version"));
    std::filesystem::remove(root_.At("/usr/local/sbin/DeskLinkd"));
    if (c.proc_version) WriteFile(root_.At("/proc/version"), c.proc_version);
    std::string desk = "DeskLinkd :  ???";
    if (c.desklinkd) {
      const std::string path = root_.At("/usr/local/sbin/DeskLinkd");
      WriteFile(path, "x");
      utimbuf times = {1300000000, 1300000000};
      ASSERT_EQ(utime(path.c_str(), &times), 0);
      const time_t t = 1300000000;
      char when[64];
      ctime_r(&t, when);
      desk = std::string("DeskLinkd :  ") + when;
    }
    std::vector<std::pair<int32_t, std::string>> lines = {{100, menudesk}, {125, desk}};
    if (c.kernel_line) lines.push_back({150, c.kernel_line});
    const std::vector<RgbColor> expected = ExpectedLines(lines);
    Fill_Rect(0, 0, 799, 599, 0);
    EXPECT_EQ(EngMenu_Create(), 0);
    EXPECT_EQ(DiffCount(expected, Snapshot()), 0);
  }
}

TEST_F(EngMenu, ThePageLightsItsTogglesFromTheirStates) {
  PanelOperationLog = 1;
  Show();
  const std::string third = build::FourMe ? "LOCAL@Vexa Engineering Menu@Screen Capture#false"
                                          : "LOCAL@Vexa Engineering Menu@Panel Operation Log#true";
  EXPECT_EQ(Items(), (std::vector<std::string>{"LOCAL@Vexa Engineering Menu@Log Extension#false",
                                               build::FourMe ? "LOCAL@Vexa Engineering Menu@Detail Info Full Disp#false" : third,
                                               build::FourMe ? third : "LOCAL@Vexa Engineering Menu@Detail Info Full Disp#false"}));
  EXPECT_NE(StateOf(34), BT_STATE_ON);
  EXPECT_NE(StateOf(36), BT_STATE_ON);
  if (!build::FourMe) { EXPECT_EQ(StateOf(35), BT_STATE_ON); }
  for (const std::string& line : Sent()) EXPECT_EQ(line.find("Vexa Engineering Menu"), std::string::npos) << line;
}

TEST_F(EngMenu, GuiExtendedLogSwitchesTheLogFile) {
  std::filesystem::create_directories(root_.At("/mnt/sys/log"));
  Show();
  Sent();
  const char* extended = build::FourMe ? "/mnt/sys/log/md2.log" : "/mnt/data/log/md2.log";
  // The extended log starts a new generation at 10000000 bytes, the short one at 1000000.
  const std::string five_megabytes(5000000, 'x');
  WriteFile(root_.At(extended), five_megabytes);
  Touch(250, 390);
  EXPECT_STREQ(GL_LogFileName, extended);
  EXPECT_EQ(StateOf(34), BT_STATE_ON);
  Log(9, 3, "%s", "after the switch");
  EXPECT_NE(ReadFile(root_.At(extended)).find("] after the switch\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(root_.At(extended) + ".0"));
  WriteFile(root_.At("/var/log2/md2.log"), std::string(1000000, 'x'));
  Touch(250, 390);
  EXPECT_STREQ(GL_LogFileName, "/var/log2/md2.log");
  EXPECT_NE(StateOf(34), BT_STATE_ON);
  Log(9, 3, "%s", "back again");
  EXPECT_NE(ReadFile(root_.At("/var/log2/md2.log")).find("] back again\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(root_.At("/var/log2/md2.log.0")));
  EXPECT_EQ(ReadFile(root_.At(extended)).find("back again"), std::string::npos);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EngMenu, PanelOperationLogAndScreenCapture) {
  Show();
  Sent();
  Touch(350, 390);
  if (build::FourMe) {
    // swmenu4's key 35 is the panel operation log key too, but its handler has no such item.
    EXPECT_EQ(PanelOperationLog, 0);
    EXPECT_EQ(SYS_ScreenCapture, 0);
    EXPECT_TRUE(Sent().empty());
    // Its screen capture toggle has no key of the page; the item alone switches it.
    const char* capture = "LOCAL@Vexa Engineering Menu@Screen Capture";
    Items().clear();
    EngMenu_Handle(LMSG_BTNSEL, reinterpret_cast<intptr_t>(capture), 0, 0, 0);
    EXPECT_EQ(SYS_ScreenCapture, 1);
    EXPECT_EQ(Items(), (std::vector<std::string>{"LOCAL@Vexa Engineering Menu@Screen Capture#true"}));
    EngMenu_Handle(LMSG_BTNSEL, reinterpret_cast<intptr_t>(capture), 0, 0, 0);
    EXPECT_EQ(SYS_ScreenCapture, 0);
    EXPECT_TRUE(Sent().empty());
    return;
  }
  EXPECT_EQ(PanelOperationLog, 1);
  EXPECT_EQ(StateOf(35), BT_STATE_ON);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Info@System Setup Data@Panel Operation Log#1",
                                              "put Engineering Setup@System@Network Config@Define#true"}));
  Touch(350, 390);
  EXPECT_EQ(PanelOperationLog, 0);
  EXPECT_NE(StateOf(35), BT_STATE_ON);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Info@System Setup Data@Panel Operation Log#2",
                                              "put Engineering Setup@System@Network Config@Define#true"}));
}

TEST_F(EngMenu, DetailInfoWaitsBehindItsPaneWhileTheVersionsAreCollected) {
  ShellRecorder shell;
  Show();
  Popup_SetIdCounter(100);
  Touch(450, 390);
  EXPECT_EQ(SYS_DetailInfoFullDisp, 1);
  EXPECT_EQ(StateOf(36), BT_STATE_ON);
  EXPECT_EQ(GetTopPopup(), 0);  // opened and closed again
  const int32_t next = OpenMessagePopup("Next", 0, "x");
  EXPECT_EQ(next, 102);         // the "Detail Info" pane had 101
  ClosePopup(next);
  Touch(450, 390);
  EXPECT_EQ(SYS_DetailInfoFullDisp, 0);
  EXPECT_NE(StateOf(36), BT_STATE_ON);
}

TEST_F(EngMenu, RebootTellsTheServerAndFlushesBeforeTheCommand) {
  ShellRecorder shell;
  Show();
  Sent();
  clock_.ClearDelays();
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Vexa Engineering Menu@Reboot"),
                  reinterpret_cast<intptr_t>("*"), 0, 0);
  EXPECT_TRUE(server_.WaitForLine("put File@Download@ControlPanel@Reboot#true"));
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  EXPECT_EQ(shell.Commands(), std::vector<std::string>{"/sbin/reboot -f"});
  EXPECT_TRUE(Logged("Execute: /sbin/reboot -f"));
  // With nothing queued the flush waits all the same.
  clock_.ClearDelays();
  EXPECT_EQ(EngMenu_Reboot(), 0);
  EXPECT_EQ(clock_.Delays().size(), 300u);
  EXPECT_EQ(shell.Commands().size(), 2u);
}

TEST_F(EngMenu, QuitEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EngMenu_Handle(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Vexa Engineering Menu@Quit"), 0, 0, 0),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(EngMenu, DiskFormatAsksThenFormatsAndRestarts) {
  ShellRecorder shell;
  Show();
  Sent();
  Touch(150, 480);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "HDD Initialize");
  EXPECT_TRUE(shell.Commands().empty());
  TouchBoxKey(100, 248);  // "Yes"
  ASSERT_GE(shell.Commands().size(), 1u);
  EXPECT_EQ(shell.Commands()[0], "/usr/sbin/install-hd");
  EXPECT_TRUE(Logged("Execute Command: install-hd"));
  EXPECT_TRUE(Logged("Returned Value: [0]"));
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "HDD Format");
  const std::vector<RgbColor> shown = Snapshot();
  Box_SetMessage("HDD Format", 0, "Success!!\n\nSystem will be restarted.");
  EXPECT_EQ(DiffCount(shown, Snapshot()), 0);
  TouchBoxKey(155, 248);  // "OK": the reboot
  EXPECT_EQ(shell.Commands().back(), "/sbin/reboot -f");
  EXPECT_TRUE(server_.WaitForLine("put File@Download@ControlPanel@Reboot#true"));
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

TEST_F(EngMenu, AFailedFormatDestroysAndAsksForARestart) {
  ShellRecorder shell(1);
  Show();
  Touch(150, 480);
  TouchBoxKey(100, 248);
  std::vector<std::string> format;
  for (const std::string& c : shell.Commands())
    if (c.rfind("/usr/sbin/", 0) == 0) format.push_back(c);
  EXPECT_EQ(format, (std::vector<std::string>{"/usr/sbin/install-hd", "/usr/sbin/destroy-hd"}));
  EXPECT_TRUE(Logged("Returned Value: [1]"));
  EXPECT_TRUE(Logged("Execute Command: destroy-hd"));
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, build::FourMe ? "Local Disk Format" : "HDD Format");
  // What the operator reads: the box drawn again with the expected text looks the same.
  const std::vector<RgbColor> shown = Snapshot();
  Box_SetMessage(BoxCurrent.title, 2,
                 build::FourMe
                     ? "Failure.\n\nLocal disk device is busy.\nIn order to complete local disk format,\nSystem needs "
                       "to be restarted and formatted\nagain.\nSystem will be restarted, then please \nexecute "
                       "local disk format again."
                     : "Failure.\n\nHDD device is busy.\nIn order to complete HDD format,\nSystem needs to be "
                       "restarted and formatted\nagain.\nSystem will be restarted, then please \nexecute HDD "
                       "format again.");
  EXPECT_EQ(DiffCount(shown, Snapshot()), 0);
  EXPECT_EQ(EngMenu_RunHddFormat(), 1);
}

TEST_F(EngMenu, LogSamplingCopiesTheLogsToTheImportPath) {
  ShellRecorder shell;
  Show();
  Sent();
  UsbAutoScan = 0;
  SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb0/", IMPORT_PATH_SIZE);
  Touch(150, 390);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Upload@ControlPanel#1007,00,/mnt/usb/usb0/log/KEYLOG.PKL"});
  const std::string command =
      build::FourMe ? "./script/logbackup.sh /mnt/usb/usb0/log/" : "/usr/sbin/logbackup /mnt/usb/usb0/log/";
  EXPECT_EQ(shell.Commands(), std::vector<std::string>{command});
  EXPECT_TRUE(Logged("Execute: " + command));
  // swmenu5 logs the hardware clock with the copy; swmenu4 has no clock reading.
  EXPECT_EQ(ReadFile(root_.At(GL_LogFileName)).find("] HW CLOCK = ") != std::string::npos, !build::FourMe);
  EXPECT_EQ(Box_GetOpenKind(), 0);

  // A runner that reports a failure shows it.
  shell.SetResult(3);
  Touch(150, 390);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "Log Sampling");
  const std::vector<RgbColor> shown = Snapshot();
  Box_SetMessage("Log Sampling", 2, "Error occurred!! [code = 3]");
  EXPECT_EQ(DiffCount(shown, Snapshot()), 0);
}
