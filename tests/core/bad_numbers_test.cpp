// Numbers from the server and the launcher that no item can use: the whole program, on the page
// each item needs, refuses them with one log line, changes nothing, goes on passing and still takes
// a later good value of the same item; and the forms the one number reader takes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/reglist.h"
#include "components/status_boxes.h"
#include "components/timeline.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/model_items.h"
#include "core/numbers.h"
#include "pages/status/renderers.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/log_echo.h"
#include "tests/support/screen.h"

namespace {

using home_test::ProgramTest;

class BadNumbers : public ProgramTest {
 protected:
  // What the log took in after it held `size` bytes.
  std::string LogSince(size_t size) const {
    const std::string log = LogText();
    return log.size() >= size ? log.substr(size) : log;
  }
  // The launcher sends a message; passes run, once it has arrived, until done() holds (a message
  // a pass: a few passes at the most).
  bool LauncherSends(const std::string& message, const std::function<bool()>& done) {
    if (!SendToProgram(launcher_, message + "\r\n")) return false;
    for (int i = 0; i < kPassesForAMessage && !done(); ++i) App_Pass();
    return done();
  }
  static constexpr int kPassesForAMessage = 20;
};

// One item: how it is sent (server line or launcher message), the refused values, what is logged
// for them, a picture of the state it changes, and a good value with the state it gives.
struct Case {
  std::string name;
  bool launcher;
  std::string head;  // the line up to the number; the value tail follows it
  std::vector<std::string> bad;
  std::string tail;  // what follows the number in the line
  std::string logged;
  std::function<std::string()> state;
  std::string good;
  std::string good_state;
};

std::string Text(const char* text) { return text ? text : "(none)"; }
std::string Number(int64_t n) { return std::to_string(n); }
std::string PageState(uint32_t page, int32_t dme) { return Number(page) + "/" + Number(dme); }
// The page asked for (or shown) and the DME index of the last page request.
std::string PageNow() { return PageState(RequestedPageId ? RequestedPageId : CurrentPageId, RequestedDmeIndex); }

const std::vector<std::string> kShape = {"-1", "0", "2147483647", "2147483648", "99999999999", "", "x"};

std::vector<std::string> With(std::vector<std::string> more) {
  std::vector<std::string> all = kShape;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

std::vector<Case> Cases() {
  return {
      // The page itself still opens, with no index.
      {"Page DME index", true, "Page#0011,D", {"80000000", "0", "", "x"}, "", "Page DME index: [",
       [] { return Number(RequestedDmeIndex); }, "Page#0011,D2", "1"},
      {"Page number", true, "Page#", {"x", "", "10000", "-1"}, ",D3", "Page number: [", PageNow,
       "Page#7311,D3", PageState(0x73110000, 2)},
      {"Page sub-page", true, "Page#7311.", {"x", "10000", "-1"}, ",D3", "Page sub-page: [", PageNow,
       "Page#0011.0,D4", PageState(0x00110000, 3)},
      {"10 Key Region row", false, "Engineering Setup@Panel@Config@10 Key Region Assign@Set@", With({"23"}),
       "#M/E1,P/P,DME1,RTR", "10 Key Region Assign row: [",
       [] { return Number(TenKeyRegion[0][0]) + "," + Number(TenKeyRegion[0][1]); },
       "Engineering Setup@Panel@Config@10 Key Region Assign@Set@1#M/E1,P/P,DME1,RTR", "0,5"},
      {"S-BUS Src", false, "Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List#",
       With({"1025"}), ",Cam", "S-BUS Src Name List: [", [] { return Text(SBusSrcNames[0]); },
       "Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List#1,Cam1", "Cam1"},
      {"S-BUS Dst", false, "Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List#",
       With({"1025"}), ",Mon", "S-BUS Dst Name List: [", [] { return Text(SBusDstNames[1023]); },
       "Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List#1024,Mon9", "Mon9"},
      {"FM Data Port SWR1", false, "Info@System Setup Data@FM Data Port Disable@SWR1#1,",
       {"-1", "99999999", "16777216", "2147483648", "", "x"}, "", "FM Data Port Disable setting: [",
       [] { return Number(FmDataPortSetting[0]); }, "Info@System Setup Data@FM Data Port Disable@SWR1#3,2", "259"},
      {"FM Data Port SWR2", false, "Info@System Setup Data@FM Data Port Disable@SWR2#", {"2147483648", "x"}, ",1",
       "FM Data Port Disable port: [", [] { return Number(FmDataPortSetting[1]); },
       "Info@System Setup Data@FM Data Port Disable@SWR2#-1,16777215", Number(16777215LL << 7 | 127)},
      {"Timeline Region Display", false, "Info@Operation Setup Data@Timeline Region Display#", With({"65"}), ",1",
       "Timeline Region Display: [", [] { return Number(Timeline_GetRegionDisplay(2)); },
       "Info@Operation Setup Data@Timeline Region Display#3,1", "1"},
      {"Timeline Region Priority", false, "Info@Operation Setup Data@Timeline Region Priority#", With({"65"}), ",7",
       "Timeline Region Priority: [", [] { return Number(Timeline_GetPriority(2)); },
       "Info@Operation Setup Data@Timeline Region Priority#3,7", "7"},
      {"Circuit Board ID", false, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,",
       {"2147483647", "-1", "99999999999", "", "x"}, ",O,x", "Circuit Board ID slot: [",
       [] { return Number(BoardOut[0]); }, "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,0,O,x",
       "1"},
      {"Wipe Snapshot", false, "Snapshot@Wipe Snapshot@M/E-1@List#", With({"11"}), ",1,1",
       "Register list register: [", [] { return Text(RegList_WipeSnapshotName(0, 2)); },
       "Snapshot@Wipe Snapshot@M/E-1@List#3,Sunset,D", "Sunset"},
      {"DME Snapshot", false, "Snapshot@DME Snapshot@M/E-1@List#", With({"11"}), ",1,1",
       "Register list register: [", [] { return Text(RegList_DmeSnapshotName(0, 9)); },
       "Snapshot@DME Snapshot@M/E-1@List#10,Dawn,D", "Dawn"},
  };
}

TEST_F(BadNumbers, AreRefusedWithOneLogLineAndTheItemStillTakesGoodValues) {
  Start();
  // A switcher SWR1 in use, of model type 256 (its output board 1 sits in slot 1).
  Push({"Engineering Setup@System@Network Config@List#SWR001D001,SWR1,10.0.0.2,10.0.1.2,10.0.2.2",
        "Engineering Setup@System@System Config@Panel Assign#1,1,2,0,0,0",
        std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR3000"});
  ASSERT_GE(ActiveSwrCount, 1);
  ASSERT_EQ(SwrModelType, 256);
  for (const Case& c : Cases()) {
    for (const std::string& number : c.bad) {
      const std::string line = c.head + number + c.tail;
      const std::string before = c.state();
      const size_t logged_before = LogText().size();
      if (c.launcher) {
        EXPECT_TRUE(LauncherSends(line, [&] {
          return LogSince(logged_before).find("refused, not a number") != std::string::npos;
        })) << line;
      } else {
        Push(line);
      }
      const std::string log = LogSince(logged_before);
      EXPECT_EQ(Occurrences(log, "refused, not a number"), 1) << line << "\n" << log;
      EXPECT_EQ(Occurrences(log, c.logged), 1) << line << "\n" << log;
      EXPECT_EQ(c.state(), before) << line;
    }
    // The program goes on: a good value of the same item is taken.
    if (c.launcher) {
      const std::string before = c.state();
      LauncherSends(c.good, [&] { return c.state() != before; });
    } else {
      Push(c.good);
    }
    EXPECT_EQ(c.state(), c.good_state) << c.name;
  }
}

// The Main Position box of a Wipe page keeps what it showed for a position outside -200..200 and
// draws the cursor for the next good one.
TEST_F(BadNumbers, AWipePositionOutsideItsRangeLeavesTheBoxAsItWas) {
  Start();
  // A switcher of no special type: swmenu4 takes it for a compact one, without the MP2 side of
  // P/P, until its model code comes.
  Push(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000");
  for (uint32_t page : {0x11540000u, 0x15550000u, 0x85540000u}) {
    SCOPED_TRACE(page);
    // The MP2 side of the bank, which the first panel row operates with both sides.
    const int32_t bank_index = page >> 24 == 0x85 ? 4 : 1;
    Mp2Flag[0] = Mp2Flag[1] = 1;
    MeMp2Flag[bank_index] = 1;
    PanelMeAssign[0] = bank_index;
    PanelMp2Assign[0] = 2;
    Show(page);
    const STObject* box = nullptr;
    for (const STObject& o : STObjects) {
      if (o.id == ST_ID_END) break;
      if (o.renderer == ST_RenderWipeMainPosition) box = &o;
    }
    ASSERT_NE(box, nullptr);
    auto pixels = [box] {
      std::vector<RgbColor> all;
      for (int32_t y = box->y1; y <= box->y2; ++y)
        for (int32_t x = box->x1; x <= box->x2; ++x) all.push_back(Probe(x, y));
      return all;
    };
    for (int32_t item : {1, 2}) {  // H and V
      const std::string path = box->path[item];
      const std::string axis = item == 1 ? "H" : "V";
      ASSERT_NE(path.find(axis + " Position"), std::string::npos) << path;
      for (const char* number : {"2147483647", "-2147483648", "201", "99999999999", "x"}) {
        const std::vector<RgbColor> before = pixels();
        const size_t logged_before = LogText().size();
        Push(path + "#" + number);
        Pass(2);
        EXPECT_EQ(pixels(), before) << axis << " " << number;
        EXPECT_EQ(Occurrences(LogSince(logged_before), "Wipe " + axis + " Position: ["), 1)
            << axis << " " << number;
      }
      const std::vector<RgbColor> before = pixels();
      Push(path + "#-200");
      Pass(2);
      EXPECT_NE(pixels(), before) << axis;
    }
  }
}

}  // namespace

// The reader's own forms, decimal and hexadecimal: leading blanks and tabs, one sign (decimal
// only), "0x" or "0X" before hexadecimal digits, reading up to the first other character.
TEST(NumberReader, TakesTheFormsOfTheServersNumbers) {
  struct Case {
    const char* text;
    bool hex;
    bool taken;
    int64_t value;
  } cases[] = {
      {"12", false, true, 12},      {" \t12", false, true, 12},  {"+7", false, true, 7},
      {"-7", false, true, -7},      {"12.5", false, true, 12},   {"12,3", false, true, 12},
      {"x12", false, false, 0},     {"", false, false, 0},       {"-", false, false, 0},
      {"1f", true, true, 31},       {"0x1F", true, true, 31},    {"0X1f", true, true, 31},
      {"\t0x10", true, true, 16},   {"0x", true, true, 0},       {"-1", true, false, 0},
      {"g1", true, false, 0},       {"99999999999999999999", false, false, 0},
  };
  for (const Case& c : cases) {
    int64_t v = -99;
    const bool taken = c.hex ? Num_ReadHex(nullptr, c.text, INT64_MIN, INT64_MAX, &v)
                             : Num_Read(nullptr, c.text, INT64_MIN, INT64_MAX, &v);
    EXPECT_EQ(taken, c.taken) << c.text;
    EXPECT_EQ(v, c.taken ? c.value : -99) << c.text;
  }
  // The range is inclusive at both ends; the narrow forms refuse what their type cannot hold.
  int32_t n = 0;
  EXPECT_TRUE(Num_Read(nullptr, "6", 1, 6, &n));
  EXPECT_TRUE(Num_Read(nullptr, "1", 1, 6, &n));
  EXPECT_FALSE(Num_Read(nullptr, "7", 1, 6, &n));
  EXPECT_FALSE(Num_Read(nullptr, "0", 1, 6, &n));
  EXPECT_FALSE(Num_Read(nullptr, "2147483648", INT64_MIN, INT64_MAX, &n));
  uint32_t u = 0;
  EXPECT_TRUE(Num_ReadHex(nullptr, "FFFFFFFF", 0, INT64_MAX, &u));
  EXPECT_EQ(u, 0xFFFFFFFFu);
  EXPECT_FALSE(Num_Read(nullptr, "-1", INT64_MIN, INT64_MAX, &u));
}

// A field whose refused number counts as 0: a good number is taken, anything refused (no digit,
// out of range, beyond the type) leaves 0 rather than the value before.
TEST(NumberReader, AFieldThatIsNoNumberInItsRangeReadsZero) {
  struct Case {
    const char* text;
    bool hex;
    uint32_t value;
  } cases[] = {{"12", false, 12}, {"zz", false, 0}, {"70000", false, 0}, {"-1", false, 0},
               {"1f", true, 31},  {"g1", true, 0},  {"", true, 0}};
  for (const Case& c : cases) {
    uint32_t v = 99;
    if (c.hex) Num_ReadHexOr0(nullptr, c.text, 0, 65535, &v);
    else Num_ReadOr0(nullptr, c.text, 0, 65535, &v);
    EXPECT_EQ(v, c.value) << c.text;
  }
}
