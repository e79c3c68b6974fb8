// Harness of the M/E page tests: the program's own page table, component kinds and dispatcher
// receivers, the text channel to the scripted menu server (values pushed by the server, command
// lines read back), page requests built as the main loop builds them, touches as dispatcher
// presses, LOCAL posts read from the log's "LOCAL: " lines, and the screen with the generated assets.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"

#if SW_ME_COUNT == 4
#include "build4/key_flags.h"
#endif

namespace me_test {

// The model tests of the M/E pages: swmenu4 reads 2048 where swmenu5 reads 256 and, for the M/E
// split, 1024.
constexpr int32_t kCompact = build::FourMe ? 2048 : 256;
constexpr int32_t kSplit = build::FourMe ? 2048 : 1024;

// Every value message the global listeners were offered, as "path#value".
inline std::vector<std::string>& Handled() {
  static std::vector<std::string> items;
  return items;
}
inline MessageHandler& ProgramListeners() {
  static MessageHandler listeners = nullptr;
  return listeners;
}
inline int32_t Recording(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == MSG_ITEM && a)
    Handled().push_back(std::string(reinterpret_cast<const char*>(a)) + "#" + (b ? reinterpret_cast<const char*>(b) : ""));
  return ProgramListeners() ? ProgramListeners()(code, a, b, c, d) : 0;
}

inline bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }
inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}
inline std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& head) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (StartsWith(l, head)) out.push_back(l);
  return out;
}

// The first live button with that id, null when none.
inline const Button* ButtonOf(int32_t id) {
  for (int32_t n = 0; n < BTObjectCount; ++n)
    if (BTObjects[n].id == id) return &BTObjects[n];
  return nullptr;
}
inline std::string LabelOf(int32_t id) {
  const Button* b = ButtonOf(id);
  return b && b->label ? b->label : "";
}
inline std::string CaptionOf(int32_t id) {
  const Button* b = ButtonOf(id);
  return b && b->caption ? b->caption : "";
}
inline std::vector<std::string> KnobLabels() {
  std::vector<std::string> out;
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) break;
    out.push_back(k.label ? k.label : "");
  }
  return out;
}

// The system the pages read: no switcher, a plain model, no second programs, no split.
inline void ResetModel() {
  static DeviceRecord swr;
  swr = DeviceRecord{};
  ActiveSwr[0] = &swr;
  SwrModelType = 0;
  ActiveSwrCount = 0;
  ActiveDmeCount = 0;
  SwrFormat = 0;
  for (int32_t& a : SwrAspect) a = 0;
  NewFrameMemoryMode = 0;
  ThreeDMode = 0;
  KeyTransitionMode = {};
  MeOperation = {};
  std::memset(Mp2Flag, 0, sizeof Mp2Flag);
  std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
  std::memset(MeConfigMode, 0, sizeof MeConfigMode);
  for (int32_t& n : MeKeyCount) n = 8;
  for (int32_t& bank : PanelMeAssign) bank = PANEL_NO_ASSIGN;
  for (int32_t& side : PanelMp2Assign) side = PANEL_NO_ASSIGN;
  MeSplitConfig.mode = 1;
#if SW_ME_COUNT == 4
  // Every key of the four-M/E build has its processed-key pages.
  for (auto& row : MeKeyFlagTable)
    for (int32_t& flag : row) flag = 1;
#endif
}

class MePageTest : public ::testing::Test {
 protected:
  MePageTest() : level_("MD2LOGLEVEL", "0"), clock_(1000) {}

  void SetUp() override {
    LogInit("/var/log/md2.log", 10000000);
    screen_.LoadGraphics();
    TextPools_Create();
    ResetModel();
    SafeStrCopy(NetServerHost, "127.0.0.1", sizeof NetServerHost);
    std::snprintf(NetPortText, sizeof NetPortText, "%d", server_.Port());
    Net_Init();
    ASSERT_TRUE(server_.WaitForTextConnections(1));
    Page_InstallTable(nullptr);
    Page_InstallKinds(nullptr);
    receivers_ = *Dispatch_DefaultReceivers();
    ProgramListeners() = receivers_.listeners[3];
    receivers_.listeners[3] = Recording;
    Dispatch_InstallReceivers(&receivers_);
    Handled().clear();
  }
  void TearDown() override {
    Box_Close();
    Dispatch_InstallReceivers(nullptr);
    TextPools_Free();
  }

  // The model of the switcher: system type, and one active unit when asked.
  static void Model(int32_t system_type, bool switcher = false) {
    SwrModelType = system_type;
    ActiveSwrCount = switcher ? 1 : 0;
    ActiveSwr[0]->model_type = system_type;
  }

  // One pass of the main loop: values in, the pending page built, the tick.
  void Pass(int32_t ms = 10) {
    NetPoll();
    if (RequestedPageId != 0) {
      const uint32_t id = RequestedPageId;
      RequestedPageId = 0;
      CreatePage(id);
    }
    Tick(ms);
  }
  void Tick(int32_t ms = 10) {
    clock_.Advance(static_cast<uint32_t>(ms));
    DispatchMessage(MSG_TICK, ms, 0, 0, 0);
  }
  // Requests a page and builds it in a pass; the page on screen afterwards.
  uint32_t Show(uint32_t id) {
    RequestedPageId = id;
    Pass(0);
    return CurrentPageId;
  }
  // The record the page on screen was built from (a layout variant of the id asked for).
  static uint32_t ShownRecord() {
    const PageRecord* r = Page_CurrentRecord();
    return r ? r->id : 0;
  }
  void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    for (int i = 0; i < 20; ++i) Tick(10);  // the flash ends
  }
  // A touch that leaves the page request to the test.
  uint32_t TouchAndRequest(int32_t x, int32_t y) {
    RequestedPageId = 0;
    Touch(x, y);
    const uint32_t requested = RequestedPageId;
    RequestedPageId = 0;
    return requested;
  }

  // The server pushes "path#value" lines; returns once the program has dispatched them.
  void Push(std::initializer_list<std::string> lines) {
    char marker[64];
    std::snprintf(marker, sizeof marker, "Test@Pushed@%d", ++pushes_);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    server_.SendText(bytes + marker + "#1\n");
    const std::string wanted = std::string(marker) + "#1";
    for (int i = 0; i < 600; ++i) {
      NetPoll();
      for (const std::string& item : Handled())
        if (item == wanted) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "the pushed values were not dispatched";
  }
  void Push(const std::string& line) { Push({line}); }

  // The command lines the server received since the previous call, without the page engine's own.
  std::vector<std::string> Sent() {
    char marker[64];
    std::snprintf(marker, sizeof marker, "read Test@Sent@%d", ++flushes_);
    Net_SendCommand(marker);
    for (int i = 0; i < 4000 && Net_TextQueueCount() > 0; ++i) send_client_command();
    EXPECT_TRUE(server_.WaitForLine(marker, 5000));
    const std::vector<std::string> all = server_.Lines();
    std::vector<std::string> out;
    for (size_t i = taken_; i < all.size(); ++i) {
      taken_ = i + 1;
      if (all[i] == marker) break;
      if (StartsWith(all[i], "read Test@Sent@") || StartsWith(all[i], "put TopMenu@SubMenuSite#")) continue;
      if (all[i] == "read Engineering Setup@System@Install@Unit Config@FC Config") continue;
      out.push_back(all[i]);
    }
    return out;
  }

  // The LOCAL posts the log recorded since the previous call ("LOCAL@...#value").
  std::vector<std::string> LocalPosts() {
    const std::string text = ReadFile(root_.At("/var/log/md2.log"));
    const std::string tag = "LOCAL: ";
    std::vector<std::string> out;
    size_t at = log_taken_;
    while ((at = text.find(tag, at)) != std::string::npos) {
      const size_t end = text.find('\n', at);
      out.push_back(text.substr(at + tag.size(), end - at - tag.size()));
      at = end == std::string::npos ? text.size() : end;
    }
    log_taken_ = text.size();
    return out;
  }

  ScopedEnv level_;
  TempRoot root_;
  TestScreen screen_;
  TestClock clock_;
  ScriptedMenuServer server_;
  DispatchReceivers receivers_{};
  size_t taken_ = 0;
  size_t log_taken_ = 0;
  int pushes_ = 0;
  int flushes_ = 0;
};

}  // namespace me_test
