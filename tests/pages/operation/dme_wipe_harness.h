// Harness of the DME wipe page tests: the program's own page table, component kinds and dispatcher
// receivers, the text channel to the scripted menu server (values pushed by the server, command
// lines read back), page requests built as the main loop builds them, touches as dispatcher
// presses, knob messages posted through the real dispatcher, the LOCAL posts the listeners saw,
// and model set-ups (system type, MP2 sides, split mode, frame-memory mode, active switcher).
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"

namespace dme_test {

// Every value message the listeners were offered, as "path#value" (server values and LOCAL posts).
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
    Handled().push_back(std::string(reinterpret_cast<const char*>(a)) + "#" +
                        (b ? reinterpret_cast<const char*>(b) : ""));
  return ProgramListeners() ? ProgramListeners()(code, a, b, c, d) : 0;
}

inline bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}
inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}
inline std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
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
// 0 released, 1 greyed, 2 hidden, -1 no such button.
inline int32_t InhibitOf(int32_t id) {
  const Button* b = ButtonOf(id);
  return b ? b->inhibit : -1;
}
inline std::vector<int32_t> Inhibited(const std::vector<int32_t>& ids) {
  std::vector<int32_t> out;
  for (int32_t id : ids)
    if (InhibitOf(id) != BT_RELEASED) out.push_back(id);
  return out;
}
inline const KnobObject* KnobWithId(int32_t id) {
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) return nullptr;
    if (k.id == id) return &k;
  }
  return nullptr;
}

class DmeWipePageTest : public ::testing::Test {
 protected:
  DmeWipePageTest() : level_("MD2LOGLEVEL", "9"), clock_(1000) {}

  void SetUp() override {
    LogInit("/var/log/md2.log", 10000000);
    screen_.LoadGraphics();
    TextPools_Create();
    ResetModel();
    ConnectChannels(server_, false);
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

  // A plain system: no switcher, no second programs, no split, the new frame memory.
  static void ResetModel() {
    static DeviceRecord swr;
    swr = DeviceRecord{};
    std::snprintf(swr.name, sizeof swr.name, "SWR1");
    ActiveSwr[0] = &swr;
    SwrModelType = 0;
    ActiveSwrCount = 0;
    // No switcher record either: a DME Aspect value makes the dispatcher derive the units again.
    SwrRecordCount = 0;
    for (int32_t& a : SwrAspect) a = 0;
    NewFrameMemoryMode = 1;
    DmeWipeSubEnable = 1;
    std::memset(Mp2Flag, 0, sizeof Mp2Flag);
    std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
    std::memset(MeConfigMode, 0, sizeof MeConfigMode);
    for (int32_t& bank : PanelMeAssign) bank = PANEL_NO_ASSIGN;
    for (int32_t& side : PanelMp2Assign) side = PANEL_NO_ASSIGN;
    MeSplitConfig.mode = 1;
  }
  // The switcher's system type, with an active switcher when asked.
  static void Model(int32_t system_type, bool switcher = false) {
    SwrModelType = system_type;
    ActiveSwrCount = switcher ? 1 : 0;
    ActiveSwr[0]->model_type = system_type;
  }
  // The bank (0 PGM/PST, 1.. M/E-n) runs a second program, operated by the panel on `side`
  // (0 main, 1 sub, 2 both).
  static void Mp2(int32_t bank, int32_t side) {
    Mp2Flag[0] = Mp2Flag[1] = 1;
    MeMp2Flag[bank] = 1;
    MeConfigMode[bank] = ME_CONFIG_MULTI_PROGRAM_2;
    for (int32_t row = 0; row < PANEL_ROWS; ++row) {
      PanelMeAssign[row] = bank;
      PanelMp2Assign[row] = side;
    }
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
  void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    for (int i = 0; i < 20; ++i) Tick(10);  // the flash ends
  }
  void TouchButton(int32_t id) {
    const Button* b = ButtonOf(id);
    if (!b) {
      ADD_FAILURE() << "no button " << id;
      return;
    }
    Touch(b->x0 + 10, b->y0 + 10);
  }
  // The knob column's messages, through the dispatcher as the column posts them.
  static void KnobFvar(int32_t id, double value) {
    DispatchMessage(LMSG_KNOBFVAR, id, reinterpret_cast<intptr_t>(&value), 1, 0);
  }
  static void KnobVarExact(int32_t id, double value) {
    DispatchMessage(LMSG_KNOBVAR, id, reinterpret_cast<intptr_t>(&value), 0, 0);
  }
  static void KnobDefault(int32_t id) { DispatchMessage(LMSG_KNOBDEFAULT, id, 0, 0, 0); }

  // The server pushes "path#value" lines; returns once the program has dispatched them.
  void Push(const std::vector<std::string>& lines) {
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
  void Push(const std::string& line) { Push(std::vector<std::string>{line}); }

  // The command lines the server received since the previous call, without the page engine's own.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& line : sent_.Take()) {
      if (StartsWith(line, "put TopMenu@SubMenuSite#")) continue;
      if (line == "read Engineering Setup@System@Install@Unit Config@FC Config") continue;
      out.push_back(line);
    }
    return out;
  }
  // The command lines of `word` ("put", "add" ...) sent since the previous call of Sent.
  std::vector<std::string> SentWord(const std::string& word) { return Starting(Sent(), word + " "); }

  // The LOCAL posts since the previous call.
  std::vector<std::string> LocalPosts() {
    std::vector<std::string> out;
    for (size_t i = local_taken_; i < Handled().size(); ++i)
      if (StartsWith(Handled()[i], "LOCAL@")) out.push_back(Handled()[i]);
    local_taken_ = Handled().size();
    return out;
  }

  ScopedEnv level_;
  TempRoot root_;
  TestScreen screen_;
  TestClock clock_;
  ScriptedMenuServer server_;
  DispatchReceivers receivers_{};
  // Building every page queues many lines: room for all of them before the marker.
  SentCommands sent_{server_, 4000};
  size_t local_taken_ = 0;
  int pushes_ = 0;
};

}  // namespace dme_test
