// Test helpers for the Misc and KFX pages: the program's own page table and component kinds, the
// text channel to a scripted menu server, the screen with the generated assets, a record of every
// value message the dispatcher handled (server values and LOCAL posts), and a reset of the system
// model the pages read.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/screen.h"

// Every value message the dispatcher handled, as "path#value", in order.
inline std::vector<std::string>& HandledItems() {
  static std::vector<std::string> items;
  return items;
}
inline MessageHandler& ProgramListeners() {
  static MessageHandler listeners = nullptr;
  return listeners;
}
inline int32_t RecordingListeners(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == MSG_ITEM && a)
    HandledItems().push_back(std::string(reinterpret_cast<const char*>(a)) + "#" +
                             (b ? reinterpret_cast<const char*>(b) : ""));
  return ProgramListeners() ? ProgramListeners()(code, a, b, c, d) : 0;
}

// The system the pages read, back to a plain five- or four-bank system without switcher, DME or
// second programs.
inline void ResetSystemModel() {
  static DeviceRecord dme[DEVICE_RECORDS];
  SwrModelType = 0;
  ActiveSwrCount = 0;
  ActiveDmeCount = 0;
  for (int32_t i = 0; i < DEVICE_RECORDS; ++i) {
    dme[i] = DeviceRecord{};
    ActiveDme[i] = &dme[i];
  }
  ThreeDMode = 0;
  FourKMode = 0;
  CcrConfigPairing = 21;
  KeyTransitionMode = {};
  std::memset(Mp2Flag, 0, sizeof Mp2Flag);
  std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
  for (int32_t& n : MeKeyCount) n = 8;
  for (int32_t& bank : PanelMeAssign) bank = PANEL_NO_ASSIGN;
  for (int32_t& side : PanelMp2Assign) side = PANEL_NO_ASSIGN;
  MeSplitConfig.mode = 1;
  KfxFxReread[0] = KfxFxReread[1] = 0;
}

// An active DME unit with D-number n.
inline void AddActiveDme(int32_t n) {
  DeviceRecord* r = ActiveDme[ActiveDmeCount++];
  std::snprintf(r->name, sizeof r->name, "DME%d", n);
  std::snprintf(r->id, sizeof r->id, "DME001D%03d", n);
}
// Multi Program 2 on one bank (0 P/P, 1.. the M/E banks).
inline void SetMp2(int32_t bank) {
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[bank] = 1;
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

// The label of the first live button with that id ("" when there is none).
inline std::string LabelOf(int32_t id) {
  for (int32_t n = 0; n < BTObjectCount; ++n)
    if (BTObjects[n].id == id) return BTObjects[n].label ? BTObjects[n].label : "";
  return "";
}
inline std::vector<int32_t> ButtonIds() {
  std::vector<int32_t> ids;
  for (int32_t n = 0; n < BTObjectCount; ++n) ids.push_back(BTObjects[n].id);
  return ids;
}
inline const KnobObject* KnobWithId(int32_t id) {
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) return nullptr;
    if (k.id == id) return &k;
  }
  return nullptr;
}
inline std::string CellOf(int32_t list, int32_t column, int32_t row) {
  const char* text = List_GetCell(list, column, row);
  return text ? text : "(null)";
}

// The pixels of exactly the colour in a rectangle, relative to its corner.
inline std::vector<std::pair<int32_t, int32_t>> PixelsOf(int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                                         RgbColor colour) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x)
      if (Probe(x, y) == colour) out.emplace_back(x - x0, y - y0);
  return out;
}
// True when the screen shows exactly `text` drawn at (x, y): the same pixels of the colour as the
// text drawn on a cleared strip at the bottom of the screen (cleared again afterwards), over the
// text's width and `slack` pixels either side.
inline bool ShowsText(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour,
                      int32_t slack = 6) {
  constexpr int32_t kScratchX = 300;
  const int32_t kSlack = slack;
  const int32_t w = Text_Extent(text, font) & 0xFFFF;
  const int32_t h = Font_Height(font);
  const auto shown = PixelsOf(x - kSlack, y, x + w + kSlack, y + h - 1, colour);
  const int32_t scratch_y = 600 - h - 1;
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  Draw_Text(kScratchX, scratch_y, text, font, colour);
  const auto wanted = PixelsOf(kScratchX - kSlack, scratch_y, kScratchX + w + kSlack, scratch_y + h - 1, colour);
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  return !wanted.empty() && shown == wanted;
}

class OperationPageTest : public ::testing::Test {
 protected:
  OperationPageTest() : clock_(1000) {}

  void SetUp() override {
    screen_.LoadGraphics();
    ResetSystemModel();
    SafeStrCopy(NetServerHost, "127.0.0.1", sizeof NetServerHost);
    std::snprintf(NetPortText, sizeof NetPortText, "%d", server_.Port());
    Net_Init();
    ASSERT_TRUE(server_.WaitForTextConnections(1));
    Page_InstallTable(nullptr);
    Page_InstallKinds(nullptr);
    receivers_ = *Dispatch_DefaultReceivers();
    ProgramListeners() = receivers_.listeners[3];
    receivers_.listeners[3] = RecordingListeners;
    Dispatch_InstallReceivers(&receivers_);
  }
  void TearDown() override {
    Box_Close();
    Dispatch_InstallReceivers(nullptr);
  }

  // Builds a page as the main loop does and gives the components one tick.
  void Show(uint32_t id) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Tick(0);
  }
  void Tick(int32_t ms = 10) {
    clock_.Advance(static_cast<uint32_t>(ms));
    DispatchMessage(MSG_TICK, ms, 0, 0, 0);
  }
  // Ticks until the touch flashes are over.
  void Settle() {
    for (int i = 0; i < 20; ++i) Tick(10);
  }
  void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    Tick();
  }
  // A touch inside the first live button with that id.
  void TouchButton(int32_t id) {
    for (int32_t n = 0; n < BTObjectCount; ++n) {
      if (BTObjects[n].id != id) continue;
      Touch(BTObjects[n].x0 + 10, BTObjects[n].y0 + 10);
      return;
    }
    ADD_FAILURE() << "no button " << id;
  }
  // A touch on a row of a list whose header row is at y0 (rows 22 pixels tall).
  void TouchListRow(int32_t x, int32_t y0, int32_t row) { Touch(x, y0 + 22 * (row + 1) + 10); }

  // The command lines sent since the previous call, without the page engine's own lines.
  std::vector<std::string> Sent() {
    char marker[64];
    std::snprintf(marker, sizeof marker, "read Test@Marker@%d", ++markers_);
    Net_SendCommand(marker);
    for (int i = 0; i < 4000 && Net_TextQueueCount() > 0; ++i) send_client_command();
    EXPECT_TRUE(server_.WaitForLine(marker, 5000));
    std::vector<std::string> all = server_.Lines();
    std::vector<std::string> out;
    for (size_t i = taken_; i < all.size(); ++i) {
      if (all[i] == marker) {
        taken_ = i + 1;
        break;
      }
      if (StartsWith(all[i], "read Test@Marker@") || StartsWith(all[i], "put TopMenu@SubMenuSite#")) continue;
      if (all[i] == "read Engineering Setup@System@Install@Unit Config@FC Config") continue;
      out.push_back(all[i]);
    }
    return out;
  }

  // The server reports item values; returns once the program has dispatched them.
  void Report(const std::vector<std::pair<std::string, std::string>>& values) {
    char marker[64];
    std::snprintf(marker, sizeof marker, "Test@Reported@%d", ++reports_);
    std::string bytes;
    for (const auto& v : values) bytes += v.first + "#" + v.second + "\n";
    server_.SendText(bytes + marker + "#1\n");
    const std::string wanted = std::string(marker) + "#1";
    for (int i = 0; i < 400; ++i) {
      NetPoll();
      for (const std::string& item : HandledItems())
        if (item == wanted) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "values not dispatched";
  }
  void Report(const std::string& path, const std::string& value) { Report({{path, value}}); }

  // The LOCAL posts handled since the list was last cleared.
  std::vector<std::string> LocalPosts() {
    std::vector<std::string> out;
    for (const std::string& item : HandledItems())
      if (StartsWith(item, "LOCAL@")) out.push_back(item);
    return out;
  }

  TestScreen screen_;
  TestClock clock_;
  ScriptedMenuServer server_;
  DispatchReceivers receivers_{};
  size_t taken_ = 0;
  int markers_ = 0;
  int reports_ = 0;
};
