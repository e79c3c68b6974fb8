// The Device > DDR/VTR > File List page through the page engine and the scripted server: the
// buttons that each port protocol offers, the update with its notices, progress and errors, the
// records kept per list device, sorting, Load and Unload, and New File names.
#include "tests/pages/video/device_harness.h"
#include "tests/support/log_echo.h"

namespace {

using namespace device_test;

const std::string kFl = "Device@DDR/VTR@File List@";
const std::string kAssign = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
const std::string kLastPort = "Engineering Setup@DCU2@Serial Port Assign@Device Type Set@30";
constexpr int32_t kButtons[] = {49, 50, 51, 52, 53, 54};

std::string N(const std::string& path, int32_t n) { return path + std::to_string(n); }
std::string Dcu1(const std::string& item, int32_t port) {
  return "Engineering Setup@DCU1@Serial Port Assign@" + item + "@" + std::to_string(port);
}
std::string Info(const std::string& id, int32_t total, const std::string& date, const std::string& time, const std::string& name,
                 const std::string& length = "FFFFFFFF") {
  return id + "," + std::to_string(total) + "," + date + "," + time + "," + length + "," + name;
}

class FileList : public DevicePageTest {
 protected:
  // DEV<dev> on DCU1 port <port> of that type and DDR Type (both protocols), its list that of
  // <list>; then the last port's type, which makes the page usable.
  void Port(int32_t dev, int32_t port, const std::string& type, const std::string& role = "Player",
            int32_t list = -1, const std::string& name_mode = "Fixed8") {
    const std::string entry = kAssign + std::to_string(port - 1);
    Report({{entry + "@Device Assign", std::to_string(dev - 1)},
            {entry + "@Same File List Set", std::to_string((list < 0 ? dev : list) - 1)},
            {Dcu1("DDR VD9P", port) + "@DDR Type", role},
            {Dcu1("DDR VDCP", port) + "@DDR Type", role},
            {Dcu1("DDR VDCP", port) + "@Name Mode", name_mode},
            {Dcu1("Device Type Set", port), type}});
  }
  void Ready() { Report(kLastPort, "VTR"); }
  std::vector<int32_t> Greyed() {
    std::vector<int32_t> out;
    for (int32_t id : kButtons)
      if (BT_GetInhibit(id) == BT_GREYED) out.push_back(id);
    return out;
  }
  // An update of device n: the button, then the notices.
  void Update(int32_t n, const std::vector<std::string>& infos, const std::string& complete = "0") {
    TouchButton(49);
    Report(N(kFl + "Notice Start@", n), "0");
    std::vector<std::pair<std::string, std::string>> values;
    for (const std::string& info : infos) values.push_back({N(kFl + "Notice Info@", n), info});
    Report(values);
    if (!complete.empty()) Report(N(kFl + "Notice Complet@", n), complete);
  }
  std::vector<std::string> Column(int32_t c) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(2); ++r) out.push_back(CellOf(2, c, r));
    return out;
  }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
  // The text of the progress pane on top, of the message pane on top.
  static const char* PaneText() { return reinterpret_cast<const char*>(TopPane()->word[3]); }
  static const char* MessageText() { return reinterpret_cast<const char*>(TopPane()->word[1]); }
  static intptr_t PanePercent() { return TopPane()->word[0]; }
};

TEST_F(FileList, TheButtonsWaitForTheLastPortAndFollowTheProtocol) {
  Show(kFileList);
  EXPECT_EQ(Greyed(), (std::vector<int32_t>{49, 50, 51, 52, 53, 54}));
  EXPECT_EQ(CellOf(1, 0, 0), "Current");
  Port(1, 1, "DDR VD9P", "Recorder");
  Port(2, 2, "VTR");
  Port(3, 3, "P-Bus");
  Port(4, 4, "Extended VTR");
  Port(5, 5, "DDR VDCP", "Recorder");
  Port(6, 6, "FX");
  Report({{N(kFl + "File Name@", 1), "clip 9"}, {N(kFl + "File Name@", 2), "tape"}});
  EXPECT_EQ(Greyed().size(), 6u);
  Ready();
  EXPECT_EQ(Greyed(), std::vector<int32_t>{54});
  EXPECT_EQ(LabelOf(54), "Unload");
  EXPECT_EQ(CellOf(1, 1, 0), "clip 9");

  struct Case {
    int32_t dev;
    std::vector<int32_t> greyed;
    std::string load;
    std::string file;
  };
  const std::vector<Case> cases = {
      {2, {49, 50, 51, 52, 53, 54}, "Unload", ""},  // VTR: nothing to list
      {3, {49, 50, 51, 52, 53, 54}, "Unload", ""},  // P-Bus
      {4, {50, 51, 52, 53, 54}, "Load", ""},
      {5, {53, 54}, "Unload", ""},
      // The panel's own ports are "FX" only in the five-bank program.
      {6, build::FourMe ? std::vector<int32_t>{49, 50, 51, 52, 53, 54} : std::vector<int32_t>{50, 53, 54},
       build::FourMe ? "Unload" : "Load", ""},
      {1, {54}, "Unload", "clip 9"},
  };
  for (const Case& c : cases) {
    DispatchMessage(LMSG_KNOBVAR, 1, c.dev, 1, 0);
    EXPECT_EQ(Greyed(), c.greyed) << c.dev;
    EXPECT_EQ(LabelOf(54), c.load) << c.dev;
    EXPECT_EQ(CellOf(1, 1, 0), c.file) << c.dev;
    EXPECT_EQ(List_GetRowCount(2), 0) << c.dev;
  }
  EXPECT_EQ(CellOf(1, 0, 0), "Current");
}

TEST_F(FileList, AnUpdateShowsItsProgressAndTheFilesOfTheDevice) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Ready();
  // The device's current file shows with up to 24 characters.
  Report(N(kFl + "File Name@", 1), "Clip_Name_Of_24_Letters_and_more");
  EXPECT_EQ(CellOf(1, 1, 0), "Clip_Name_Of_24_Letters_");
  Sent();
  TouchButton(49);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "File List Update");
  int32_t x = 0, y = 0;
  EXPECT_TRUE(PaneKeyPoint(1, &x, &y));
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "File List Update@1#true"});
  Report(N(kFl + "Notice Info@", 1), Info("1", 10, "20140305", "12300000", "clip", "00102030"));
  EXPECT_EQ(Column(0), std::vector<std::string>{"1"});
  EXPECT_EQ(Column(1), std::vector<std::string>{"clip"});
  EXPECT_EQ(Column(2), std::vector<std::string>{"00:10:20:30"});
  EXPECT_EQ(Column(3), std::vector<std::string>{"Mar.05.2014 12:30"});
  EXPECT_EQ(PanePercent(), 10);
  EXPECT_STREQ(reinterpret_cast<const char*>(TopPane()->word[1]), "clip");
  Report(N(kFl + "Notice Info@", 1), Info("2", 10, "FFFFFFFF", "FFFFFFFF", "second"));
  EXPECT_EQ(Column(3), (std::vector<std::string>{"Mar.05.2014 12:30", ""}));
  EXPECT_EQ(CellOf(2, 2, 1), "");
  EXPECT_EQ(PanePercent(), 20);
  Report(N(kFl + "Notice Complet@", 1), "0");
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_TRUE(Puts().empty());
  EXPECT_EQ(BT_GetInhibit(54), BT_RELEASED);
  EXPECT_EQ(KnobWithId(2)->maximum, 2);

  // The list lives on with its device: another device, then back.
  Port(2, 2, "VTR");
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(List_GetRowCount(2), 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"clip", "second"}));
  Show(kCueupPlay);
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Ready();
  EXPECT_EQ(Column(1), (std::vector<std::string>{"clip", "second"}));
}

TEST_F(FileList, TwoDevicesOnOneListDeviceShareItsFiles) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Port(2, 2, "DDR VD9P", "Player", 1);
  Ready();
  Update(1, {Info("1", 1, "20140305", "12300000", "one")});
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(Column(1), std::vector<std::string>{"one"});
  Update(2, {Info("5", 1, "20140305", "12300000", "five")});
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(Column(1), std::vector<std::string>{"five"});
}

TEST_F(FileList, SortingLoadingAndTheFirstFileNumberFollowTheList) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Ready();
  Update(1, {Info("3", 10, "20140305", "12300000", "beta"), Info("4294967295", 10, "20140305", "12310000", "#abc"),
             Info("2", 10, "20131231", "23590000", "alpha")});
  // Three of ten arrived: the list is those three.
  EXPECT_EQ(List_GetRowCount(2), 3);
  EXPECT_EQ(KnobWithId(2)->maximum, 3);
  TouchButton(52);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"#abc", "alpha", "beta"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
  TouchButton(53);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"#abc", "beta", "alpha"}));
  TouchButton(51);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"#abc", "alpha", "beta"}));
  EXPECT_EQ(KnobWithId(2)->value, 1);

  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "Load@1#\x81" "abc"});
  DispatchMessage(LMSG_KNOBVAR, 2, 3, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 2, 4, 1, 0);  // no fourth file
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  TouchButton(54);
  TouchListRow(150, 160, 1);
  EXPECT_EQ(KnobWithId(2)->value, 2);
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kFl + "Load@1#beta", "put " + kFl + "Load@1#alpha"}));

  // An Extended VTR numbers its files from 0, with knob 2 from 0 to 99.
  Port(4, 4, "Extended VTR");
  DispatchMessage(LMSG_KNOBVAR, 1, 4, 1, 0);
  Update(4, {Info("0", 2, "FFFFFFFF", "FFFFFFFF", "tape a"), Info("1", 2, "FFFFFFFF", "FFFFFFFF", "tape b")});
  EXPECT_EQ(Column(0), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(KnobWithId(2)->minimum, 0);
  EXPECT_EQ(KnobWithId(2)->maximum, 99);
  DispatchMessage(LMSG_KNOBVAR, 2, 1, 1, 0);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "Load@4#tape b"});

  // A recorder unloads.
  Port(5, 5, "DDR VD9P", "Recorder");
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  Update(5, {Info("1", 1, "FFFFFFFF", "FFFFFFFF", "rec")});
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "Unload@5#true"});
}

// While an update runs the device stays; each update counts its files from the top, so a file that
// comes after the operator cancelled it and turned to another device takes that list's first row.
TEST_F(FileList, AnUpdateHoldsTheDeviceAndCountsItsFilesFromTheTop) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Port(2, 2, "DDR VD9P");
  Ready();
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  Update(2, {Info("1", 3, "20140305", "12300000", "p"), Info("2", 3, "20140305", "12300000", "q"),
             Info("3", 3, "20140305", "12300000", "r")});
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  Sent();
  TouchButton(49);
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(KnobWithId(1)->value, 1);
  EXPECT_EQ(std::string(List_GetColumnTitle(1, 0)), "DEV1");
  TouchPaneKey(1);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kFl + "File List Update@1#true", "put " + kFl + "Cancel@1#true"}));

  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  ASSERT_EQ(Column(1), (std::vector<std::string>{"p", "q", "r"}));
  Report(N(kFl + "Notice Info@", 1), Info("9", 3, "20140305", "12300000", "late"));
  EXPECT_EQ(Column(1), (std::vector<std::string>{"late", "q", "r"}));
  EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(FileList, ErrorsAreShownAndOnlyAPlainCloseOfTheUpdateCancelsIt) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Ready();
  Sent();
  // A clean update closed by the operator is cancelled.
  TouchButton(49);
  Report(N(kFl + "Notice Info@", 1), Info("1", 4, "20140305", "12300000", "a"));
  TouchPaneKey(1);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kFl + "File List Update@1#true", "put " + kFl + "Cancel@1#true"}));

  // A list cut short (completion 1) leaves the pane open with no error: closing it is cancelled too.
  TouchButton(49);
  Report(N(kFl + "Notice Info@", 1), Info("1", 4, "20140305", "12300000", "a"));
  Report(N(kFl + "Notice Complet@", 1), "1");
  ASSERT_NE(GetTopPopup(), 0);
  TouchPaneKey(1);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kFl + "File List Update@1#true", "put " + kFl + "Cancel@1#true"}));

  // A start error is shown; closing then cancels nothing.
  TouchButton(49);
  Report(N(kFl + "Notice Start@", 1), "1");
  EXPECT_NE(std::string(PaneText()).find("ERROR (01): Device Busy"), std::string::npos);
  TouchPaneKey(1);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "File List Update@1#true"});

  struct Case {
    std::string item, code, text;
  };
  const std::vector<Case> cases = {
      {"Notice Start@", "2", "ERROR (02): Not Connected"},
      {"Notice Start@", "255", "ERROR (FF): No target device has been assigned"},
      {"Notice Start@", "26", "ERROR (1A)"},
      {"Notice Complet@", "2", "ERROR (02): Communication Error"},
      {"Notice Complet@", "3", "ERROR (03)"},
  };
  for (const Case& c : cases) {
    TouchButton(49);
    Report(N(kFl + "Notice Info@", 1), Info("1", 2, "20140305", "12300000", "a"));
    Report(N(kFl + c.item, 1), c.code);
    EXPECT_NE(std::string(PaneText()).find(c.text), std::string::npos) << c.code;
    if (c.item == "Notice Complet@") {
      EXPECT_EQ(List_GetRowCount(2), 0) << c.code;
    }
    TouchPaneKey(1);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "File List Update@1#true"}) << c.code;
  }

  // A file-open error opens its own message; its OK sends nothing.
  Report(N(kFl + "Status@", 1), "2");
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "File Open Status");
  EXPECT_STREQ(MessageText(), "ERROR (02)");
  TouchPaneKey(1);
  Report(N(kFl + "Status@", 1), "0");
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_TRUE(Puts().empty());
}

TEST_F(FileList, OddNoticesKeepTheListSound) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Ready();
  TouchButton(49);
  // A total of 0 gives no progress; months outside 01..12 have no name; other shapes are no notice.
  Report({{N(kFl + "Notice Info@", 1), Info("1", 0, "20140005", "12300000", "a")},
          {N(kFl + "Notice Info@", 1), Info("2", 1, "20141305", "12300000", "b")},
          {N(kFl + "Notice Info@", 1), Info("3", 1, "20141A05", "12300000", "c")},
          {N(kFl + "Notice Info@", 1), "4,1,20140305,12300000,FFFFFFFF"},
          {N(kFl + "Notice Info@", 1), "4,1,20140305,12300000,FFFFFFFF,d,e"},
          {N(kFl + "Notice Info@", 13), Info("5", 1, "20140305", "12300000", "f")}});
  EXPECT_EQ(Column(3), (std::vector<std::string>{"---.05.2014 12:30", "---.05.2014 12:30", "---.05.2014 12:30"}));
  EXPECT_EQ(PanePercent(), 100);
  Report(N(kFl + "Notice Info@", 1), Info("4", 0, "20140305", "12300000", "g"));
  EXPECT_EQ(PanePercent(), 0);
  Report(N(kFl + "Notice Complet@", 1), "1");
  EXPECT_NE(GetTopPopup(), 0);
  EXPECT_EQ(KnobWithId(2)->maximum, 4);
  TouchPaneKey(1);

  // Beyond 5120 files the rest are dropped, with one log line.
  std::vector<std::string> infos;
  for (int32_t i = 1; i <= 5123; ++i) infos.push_back(Info(std::to_string(i), 6000, "20140305", "12300000", "f" + std::to_string(i)));
  std::string log;
  log = LogEcho([&] { Update(1, infos); });
  EXPECT_EQ(Occurrences(log, "File List: more than 5120 files"), 1);
  EXPECT_EQ(List_GetRowCount(2), 5120);
  EXPECT_EQ(KnobWithId(2)->maximum, 5120);
  EXPECT_EQ(CellOf(2, 1, 5119), "f5120");
}

TEST_F(FileList, NewFileNamesAreCutAndCleanedForTheProtocol) {
  Show(kFileList);
  Port(1, 1, "DDR VDCP", "Recorder", -1, "Fixed8");
  Port(2, 2, "DDR VD9P", "Recorder");
  Port(3, 3, "Simple VDCP", "Recorder", -1, "Variable");
  Ready();
  Sent();
  TouchButton(50);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "New File");
  EXPECT_STREQ(BoxCurrent.entry, "src001");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  AnswerKeyboard("a b/c");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "New File@1#a_b_c"});
  TouchButton(50);
  EXPECT_STREQ(BoxCurrent.entry, "a_b_c");
  AnswerKeyboard("#x.y");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "New File@1#\x81" "x_y"});
  // An empty name names no file, nor does one of dots alone; dots beside other characters are cleaned.
  for (const char* none : {"", ".", "..."}) {
    TouchButton(50);
    AnswerKeyboard(none);
    EXPECT_TRUE(Puts().empty()) << none;
  }
  TouchButton(50);
  AnswerKeyboard(".. ");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFl + "New File@1#___"});

  for (int32_t dev : {2, 3}) {
    DispatchMessage(LMSG_KNOBVAR, 1, dev, 1, 0);
    TouchButton(50);
    EXPECT_STREQ(BoxCurrent.entry, "src001") << dev;
    EXPECT_EQ(BoxCurrent.max_length, 23) << dev;
    Box_Close();
  }
}

// Every month of an information notice's date has its own name in the Update column.
TEST_F(FileList, EachMonthOfTheUpdateDateHasItsName) {
  Show(kFileList);
  Port(1, 1, "DDR VD9P");
  Ready();
  const char* const months[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
  std::vector<std::string> infos;
  for (const char* m : months)
    infos.push_back(Info(std::to_string(infos.size() + 1), 12, std::string("2014") + m + "05", "12300000", m));
  Update(1, infos);
  EXPECT_EQ(Column(3), (std::vector<std::string>{"Jan.05.2014 12:30", "Feb.05.2014 12:30", "Mar.05.2014 12:30",
                                                 "Apr.05.2014 12:30", "May.05.2014 12:30", "Jun.05.2014 12:30",
                                                 "Jul.05.2014 12:30", "Aug.05.2014 12:30", "Sep.05.2014 12:30",
                                                 "Oct.05.2014 12:30", "Nov.05.2014 12:30", "Dec.05.2014 12:30"}));
}

// The Length and Update titles of the file list grey by the protocol of the device's port.
TEST_F(FileList, TheLengthAndUpdateTitlesGreyByTheProtocol) {
  constexpr RgbColor kTitle = 0xB4FFC8, kGrey = 0x787878;
  // List 2 at x 100, y 160: "No" 50, "File Name" 210, "Length" 120, "Update" 170.
  auto grey = [&](int32_t x0, int32_t width) {
    const int32_t x1 = x0 + width - 1, y1 = 160 + LIST_ROW_HEIGHT - 1;
    const int32_t normal = CountColour(x0, 160, x1, y1, kTitle), greyed = CountColour(x0, 160, x1, y1, kGrey);
    EXPECT_TRUE((normal == 0) != (greyed == 0)) << x0;
    return greyed > 0;
  };
  Show(kFileList);
  struct Case {
    const char* type;
    bool length, update;
  };
  const Case cases[] = {
      {"DDR VD9P", false, false},  {"DDR VDCP", false, true},    {"Simple VDCP", true, true},
      {"DDR Odetics", true, true}, {"Extended VTR", true, true}, {"AS ES-BUS", false, false},
      // The panel's own ports are "FX" only in the five-bank program; no port leaves both plain.
      {"FX", false, !build::FourMe}, {"DDR Other", false, false},
  };
  int32_t dev = 0;
  for (const Case& c : cases) ++dev, Port(dev, dev, c.type);
  Ready();
  dev = 0;
  for (const Case& c : cases) {
    DispatchMessage(LMSG_KNOBVAR, 1, ++dev, 1, 0);
    Settle();
    EXPECT_EQ(grey(360, 120), c.length) << c.type;
    EXPECT_EQ(grey(480, 170), c.update) << c.type;
  }
}

}  // namespace
