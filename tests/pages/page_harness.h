// The page tests' common fixture: the screen with the generated assets, the manual clock and the
// text channel to a scripted menu server with the command lines read back without the page
// engine's own (ScreenServerTest); on it the program's own page table, component kinds and
// dispatcher receivers with a record of every value message the listeners were offered, values
// pushed by the server, passes of the main loop, touches as dispatcher presses and the plain model
// resets (PageTest), and the touches of the keys of an open pane or popup box (TouchPaneKey,
// TouchBoxKey, AnswerKeyboard, TypeNumber) with the pixels of an open message box (BoxPixels).
// Each page harness adds its own model set-ups and probes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "tests/support/fixtures.h"
#include "tests/support/posted_messages.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

namespace page_test {

// Every value message the program's listeners were offered, as "path#value", in order (server
// values and LOCAL posts); the widget messages go to PostedMessages.
inline std::vector<std::string>& Handled() {
  static std::vector<std::string> items;
  return items;
}
inline MessageHandler& ProgramListeners() {
  static MessageHandler listeners = nullptr;
  return listeners;
}
inline int32_t Recording(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  RecordPostedMessage(code, a, b, c, d);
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
// The label of the first live button with that id ("" when there is none).
inline std::string LabelOf(int32_t id) {
  const Button* b = ButtonOf(id);
  return b && b->label ? b->label : "";
}
// The current page's title path, its parts joined by "@".
inline std::string TitlePath() {
  std::string title;
  for (int32_t part = 0; Page_TitlePart(part); ++part) title += (part ? "@" : "") + std::string(Page_TitlePart(part));
  return title;
}
inline const KnobObject* KnobWithId(int32_t id) {
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) return nullptr;
    if (k.id == id) return &k;
  }
  return nullptr;
}

// The open pane on top, or null.
inline PaneRecord* TopPane() { return Popup_Find(GetTopPopup()); }
// Where a touch hits the key of the top pane with that id (just inside its top-left corner);
// false when the top pane has no such key.
inline bool PaneKeyPoint(int32_t key_id, int32_t* x, int32_t* y) {
  const PaneRecord* p = TopPane();
  if (!p) return false;
  for (const PaneButtonRecord* k = p->keys; k && k->id >= 0; ++k) {
    if (k->id != key_id) continue;
    *x = p->x + k->x + 3;
    *y = p->y + k->y + 3;
    return true;
  }
  return false;
}
// Where a touch hits the key of the open box with that id; false when it has none.
inline bool BoxKeyPoint(int32_t key_id, int32_t* x, int32_t* y) {
  const BoxButtonDef* row = Box_FindRow(key_id);
  if (!row) return false;
  *x = BoxCurrent.x + row->x + 2;
  *y = BoxCurrent.y + row->y + 2;
  return true;
}

// The pixels of the open message or question box (its 410 x 300 panel): a box compares with
// one opened with the texts it should show.
inline std::vector<RgbColor> BoxPixels() {
  std::vector<RgbColor> pixels;
  for (int32_t y = BoxCurrent.y; y < BoxCurrent.y + 300; ++y)
    for (int32_t x = BoxCurrent.x; x < BoxCurrent.x + 410; ++x) pixels.push_back(Probe(x, y));
  return pixels;
}

// The keyboard box's keys that answer it with a text.
constexpr int32_t kKeyboardClear = 2048, kKeyboardEnter = 3584, kKeyboardShift = 768, kKeyboardSpace = 319;
// The key of the open keyboard box that types ch (0 when none does); *shift when Shift must be
// touched first. The keys type upper-case letters and the lower signs of their labels; Shift the
// others.
inline int32_t KeyboardKey(char ch, bool* shift) {
  *shift = false;
  if (ch == ' ') return kKeyboardSpace;
  for (const BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) {
    const char* l = row->label;
    if (!l) continue;
    if (l[0] != '\0' && l[1] == '\0' && l[0] >= 'A' && l[0] <= 'Z') {
      if (ch == l[0] || ch == l[0] - 'A' + 'a') {
        *shift = ch != l[0];
        return row->id;
      }
    } else if (std::strlen(l) == 3 && l[1] == '\n') {
      if (ch == l[2] || ch == l[0]) {
        *shift = ch == l[0];
        return row->id;
      }
    }
  }
  return 0;
}
// Answers the open keyboard box with a text through touch_key(key id): clears its entry, types
// the text and touches Enter.
template <class TouchKey>
void TypeOnKeyboard(const std::string& text, TouchKey touch_key) {
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  touch_key(kKeyboardClear);
  for (char ch : text) {
    bool shift = false;
    const int32_t id = KeyboardKey(ch, &shift);
    ASSERT_NE(id, 0) << "no key types " << ch;
    if (shift) touch_key(kKeyboardShift);
    touch_key(id);
  }
  touch_key(kKeyboardEnter);
}

// No switcher: a blank record for the first unit (Model gives it a system type), none active.
inline DeviceRecord* ResetSwitcher() {
  static DeviceRecord swr;
  swr = DeviceRecord{};
  ActiveSwr[0] = &swr;
  SwrModelType = 0;
  ActiveSwrCount = 0;
  return &swr;
}
// No bank runs a second program, no panel row is assigned to a bank or side, no M/E split.
inline void ResetSidesAndSplit() {
  std::memset(Mp2Flag, 0, sizeof Mp2Flag);
  std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
  std::memset(MeConfigMode, 0, sizeof MeConfigMode);
  for (int32_t& bank : PanelMeAssign) bank = PANEL_NO_ASSIGN;
  for (int32_t& side : PanelMp2Assign) side = PANEL_NO_ASSIGN;
  MeSplitConfig.mode = 1;
}

// Closes every open pane, the top one first.
inline void CloseAllPanes() {
  for (int guard = 0; guard < 64; ++guard) {
    const int32_t top = GetTopPopup();
    if (top == 0) return;
    ClosePopup(top);
    if (GetTopPopup() == top) Popup_Remove(top);
  }
}

// The lines the page engine sends of its own accord when it builds a page.
inline bool PageEngineLine(const std::string& line) {
  return StartsWith(line, "put TopMenu@SubMenuSite#") ||
         line == "read Engineering Setup@System@Install@Unit Config@FC Config";
}

// The screen with the generated assets, a temporary device root, the manual clock at 1000 ms, the
// text pools and the program's text channel connected to a scripted server, with the command lines
// read back. At the end the receivers go back to the program's own.
class ScreenServerTest : public ::testing::Test {
 protected:
  // sends: how many send calls Sent() makes at the most to empty the queue (building a page may
  // queue many lines); font_dir: the screen's font files (the generated assets when empty).
  explicit ScreenServerTest(int sends = 4000, const std::string& font_dir = "")
      : screen_(true, font_dir), sent_(server_, sends) {}

  void SetUp() override {
    screen_.LoadGraphics();
    TextPools_Create();
    ConnectChannels(server_, false);
  }
  void TearDown() override {
    Dispatch_InstallReceivers(nullptr);
    TextPools_Free();
  }

  // The command lines the server received since the previous call, without the page engine's own.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& line : sent_.Take())
      if (!PageEngineLine(line)) out.push_back(line);
    return out;
  }
  // The same with the page engine's own lines.
  std::vector<std::string> SentWithPageEngine() { return sent_.Take(); }

  KnownSwitcherModel model_;
  TempRoot root_;
  TestScreen screen_;
  TestClock clock_{1000};
  ScriptedMenuServer server_;
  DispatchReceivers receivers_{};

 private:
  SentCommands sent_;
};

// The program's own page table, component kinds and receivers, the listeners' values recorded
// (Handled), passes of the main loop, touches and values pushed by the server.
class PageTest : public ScreenServerTest {
 protected:
  void SetUp() override {
    ScreenServerTest::SetUp();
    Page_InstallTable(nullptr);
    Page_InstallKinds(nullptr);
    receivers_ = *Dispatch_DefaultReceivers();
    ProgramListeners() = receivers_.listeners[3];
    receivers_.listeners[3] = Recording;
    Dispatch_InstallReceivers(&receivers_);
    Handled().clear();
    PostedMessages().clear();
  }
  // The panes and the box close and the page on screen is left (its remove step runs while the
  // screen and the server link are there): the next test begins without the old page's removes.
  void TearDown() override {
    CloseAllPanes();
    Box_Close();
    Page_Leave();
    ScreenServerTest::TearDown();
  }

  // The switcher's system type, with an active switcher when asked (after ResetSwitcher).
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
  virtual void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    for (int i = 0; i < 20; ++i) Tick(10);  // the flash ends
  }
  // A touch inside the first live button with that id.
  void TouchButton(int32_t id) {
    const Button* b = ButtonOf(id);
    if (!b) {
      ADD_FAILURE() << "no button " << id;
      return;
    }
    Touch(b->x0 + 10, b->y0 + 10);
  }
  // Each key opens its pane (a pull-down, a chooser or a find pane) with its top left corner at
  // x, y; the pane is closed again.
  struct PanePlace {
    int32_t key, x, y;
  };
  void ExpectPanesOpenAt(const std::vector<PanePlace>& places) {
    for (const PanePlace& p : places) {
      SCOPED_TRACE(p.key);
      TouchButton(p.key);
      const PaneRecord* pane = TopPane();
      ASSERT_NE(pane, nullptr);
      EXPECT_EQ(pane->x, p.x);
      EXPECT_EQ(pane->y, p.y);
      ClosePopup(GetTopPopup());
    }
  }

  // Ticks until the touch flashes are over and a pane or box that a touch closed is gone.
  void Settle() {
    for (int i = 0; i < 20; ++i) Tick(10);
  }
  // A touch on the key of the top pane with that id, then the ticks that close the pane.
  void TouchPaneKey(int32_t key_id) {
    int32_t x = 0, y = 0;
    if (!PaneKeyPoint(key_id, &x, &y)) {
      ADD_FAILURE() << "no pane key " << key_id;
      return;
    }
    Touch(x, y);
    Settle();
  }
  // A touch on the key of the open box with that id, then the ticks that end its flash.
  void TouchBoxKey(int32_t key_id) {
    int32_t x = 0, y = 0;
    if (!BoxKeyPoint(key_id, &x, &y)) {
      ADD_FAILURE() << "no box key " << key_id;
      return;
    }
    Touch(x, y);
    Settle();
  }
  // Answers the open keyboard box with a text (see TypeOnKeyboard).
  void AnswerKeyboard(const std::string& text) {
    TypeOnKeyboard(text, [this](int32_t id) { TouchBoxKey(id); });
  }
  // Types a number on the open decimal keypad and touches Enter.
  void TypeNumber(const std::string& digits) {
    for (char d : digits) TouchBoxKey(16 + (d - '0'));
    TouchBoxKey(32);
  }

  // The server pushes "path#value" lines; returns once the program has dispatched them.
  void Push(const std::vector<std::string>& lines) {
    // Counted for the whole process: a marker of an earlier test never ends this test's wait.
    static int pushes = 0;
    const std::string marker = "Test@Pushed@" + std::to_string(++pushes);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    server_.SendText(bytes + marker + "#1\n");
    const std::string wanted = marker + "#1";
    if (WaitUntil([&] {
          NetPoll();
          return Has(Handled(), wanted);
        }))
      return;
    ADD_FAILURE() << "the pushed values were not dispatched";
  }
  void Push(std::initializer_list<std::string> lines) { Push(std::vector<std::string>(lines)); }
  void Push(const std::string& line) { Push(std::vector<std::string>{line}); }
};

}  // namespace page_test
