// The Snapshot Clip Event page, opened with the Attribute page's Clip Event key: its subscriptions,
// the channel keys of the users' frame-memory channels, the stored event beside the channel's
// current clip from the real frame-memory model, the event, auto play and Set commands, and the
// values and notices it follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/predicates.h"
#include "core/timecode.h"
#include "framememory/fm_model.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/framememory/fm_sft.h"
#include "tests/pages/registers/snapshot_harness.h"
#include "tests/support/fixtures.h"

namespace {

using namespace snapshot_test;

constexpr uint32_t kClipEventPage = 0x63210002;
constexpr const char* kUserConfig = "Engineering Setup@Switcher@Config@User1-8 Config@User";
constexpr RgbColor kWhite = 0xFFFFFF, kBlack = 0x000000, kOrange = 0xE48B1B;

// The key of channel n (0-based): its left edge; every key is 120..166 high.
int32_t KeyX(int32_t n) { return 115 + 64 * n; }

// A clip frame's name as the recall item reports it: the top bit of the first byte set.
std::string ClipFile(const std::string& name) {
  return std::string(1, static_cast<char>(name[0] | 0x80)) + name.substr(1);
}
std::string Tc(int32_t frames) { return Timecode_Format(frames, 3); }

class SnapshotClipEvent : public SnapshotPageTest {
 protected:
  void SetUp() override {
    SnapshotPageTest::SetUp();
    NewFrameMemoryMode = 1;  // the page belongs to the new frame-memory mode
    ActiveSwrCount = 0;      // no 720p or dual format unless a test asks
    SwrFormat = 0;
    Push("16@Frame Mem@Status@Max Register#1000");
  }
  // The frame-memory model forgets the registers, their names and thumbnails.
  void TearDown() override {
    FMCtrl_Free();
    SnapshotPageTest::TearDown();
  }

  // The page for a register of User 1, opened from the Attribute page; the lines it sent on entry.
  std::vector<std::string> OpenClipEvent(int32_t number = 5) {
    ChooseOnAttributePage({Code("User1")});
    TurnKnob(1, number);
    Sent();
    TouchButton(53);
    Pass();
    Tick();
    EXPECT_EQ(CurrentPageId, kClipEventPage);
    return Sent();
  }
  // Frame-memory registers from..: the files named. Status 81 names a file whose image did not
  // change (no thumbnail is fetched), 1 a file with a new image (its thumbnail is fetched).
  void Files(int32_t from, const std::vector<std::string>& names, const std::string& status = "81") {
    std::vector<std::string> lines;
    for (size_t i = 0; i < names.size(); ++i)
      lines.push_back("16@Frame Mem@Status@File Name Sense#" + std::to_string(from + static_cast<int32_t>(i)) + "," +
                      status + "," + names[i]);
    Push(lines);
  }
  // A clip of count frames "<M|S><name>0001".. from register `from`.
  void ClipFrames(const std::string& name, int32_t from, int32_t count, const std::string& status = "81") {
    std::vector<std::string> names;
    for (int32_t f = 1; f <= count; ++f) {
      const std::string digits = std::to_string(f);
      names.push_back(name + std::string(4 - digits.size(), '0') + digits);
    }
    Files(from, names, status);
  }
  void Owners(int32_t user, const std::string& channels) { Push(kUserConfig + std::to_string(user) + "#" + channels); }
  void Recall(int32_t channel, const std::string& value) {
    Push("Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(channel) + "#" + value);
  }
  void Item(const std::string& item, int32_t channel, const std::string& value) {
    Push("Frame Mem@Clip@" + item + "@FM" + std::to_string(channel) + "#" + value);
  }
  void Event(const std::string& value, int32_t user = 1) {
    Push("Snapshot@Snapshot@Clip Event@User" + std::to_string(user) + "@List#" + value);
  }
  // A touch inside a channel key.
  void TouchChannel(int32_t n) { Touch(KeyX(n) + 30, 140); }

  // The key of channel n shows the image and its label in that colour: drawn again the same way
  // over itself, nothing changes.
  static bool KeyShows(int32_t n, int32_t image, RgbColor label) {
    const int32_t x0 = KeyX(n), x1 = x0 + 60;
    auto grab = [&] {
      std::vector<RgbColor> p;
      for (int32_t y = 120; y <= 165; ++y)
        for (int32_t x = x0; x < x0 + 60; ++x) p.push_back(Probe(x, y));
      return p;
    };
    const std::vector<RgbColor> shown = grab();
    Blit_Surface(x0, 120, Graphics_Image(image));
    const std::string text = "FM" + std::to_string(n + 1);
    Draw_TextCentered(x0 + 1, 119, x1 - 2, 156, text.c_str(), 5, label);
    return grab() == shown;
  }
  static std::vector<std::string> Setting(int32_t list) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < 7; ++r) rows.push_back(CellOf(list, 1, r));
    return rows;
  }
};

std::vector<std::string> Subscriptions(const std::string& word) {
  std::vector<std::string> lines;
  for (int32_t u = 1; u <= 8; ++u) lines.push_back(word + " " + kUserConfig + std::to_string(u));
  lines.push_back(word + " Frame Mem@Recall@Recall Thumbnail@Select");
  for (int32_t n = 1; n <= 8; ++n) {
    const std::string fm = "@FM" + std::to_string(n);
    for (const char* item : {"Frame Mem@Recall@Recall Thumbnail", "Frame Mem@Clip@Recall", "Frame Mem@Clip@Loop",
                             "Frame Mem@Clip@Start TC", "Frame Mem@Clip@Stop TC"})
      lines.push_back(word + " " + item + fm);
  }
  for (const char* pair : {"FM1&2", "FM3&4", "FM5&6", "FM7&8"}) lines.push_back(word + " Frame Mem@Clip@Pair@" + pair);
  return lines;
}

// The page's own subscriptions among the lines sent: the knob column's item left out.
std::vector<std::string> PageItems(const std::vector<std::string>& sent, const std::string& word) {
  std::vector<std::string> lines;
  for (const std::string& line : Starting(sent, word + " "))
    if (line.rfind(word + " Panel@Common@Knob", 0) != 0) lines.push_back(line);
  return lines;
}

TEST_F(SnapshotClipEvent, ChannelKeysShowTheUsersChannelsAndTheirEvents) {
  EXPECT_EQ(PageItems(OpenClipEvent(), "add"), Subscriptions("add"));
  EXPECT_TRUE(ShowsImage(385, 310, IMG_hidariya));
  EXPECT_EQ(Probe(117, 122), 0x4D4D4Du) << "no channel is owned yet";

  Owners(1, "111,112");
  Tick();
  EXPECT_TRUE(KeyShows(1, IMG_PSELm_on, kBlack)) << "FM2, the first owned channel, is current";
  EXPECT_TRUE(KeyShows(2, IMG_PSELm_off, kWhite));
  EXPECT_EQ(Probe(117, 122), 0x4D4D4Du);
  EXPECT_EQ(Probe(KeyX(3) + 2, 122), 0x4D4D4Du);
  EXPECT_TRUE(ShowsTextOver(340, 85, "User 1   #5 ", 8, kWhite, 0x100E18));

  TouchChannel(2);
  Tick();
  EXPECT_TRUE(KeyShows(2, IMG_PSELm_on, kBlack));
  EXPECT_TRUE(KeyShows(1, IMG_PSELm_off, kWhite));
  TouchChannel(0);  // no owner: the first owned channel
  Tick();
  EXPECT_TRUE(KeyShows(1, IMG_PSELm_on, kBlack));
  EXPECT_TRUE(KeyShows(2, IMG_PSELm_off, kWhite));

  // An event of any user for the register marks its channel.
  Event("FM3,5,ON,OFF,OFF,Mc0001,0,0", 4);
  Tick();
  for (int32_t y : {158, 159, 160}) {
    EXPECT_EQ(Probe(KeyX(2) + 10, y), kOrange) << y;
    EXPECT_EQ(Probe(KeyX(2) + 49, y), kOrange) << y;
  }
  EXPECT_NE(Probe(KeyX(2) + 50, 160), kOrange);
  EXPECT_NE(Probe(KeyX(1) + 10, 160), kOrange);
  Event("FM3,6,ON,OFF,OFF,Mc0001,0,0", 2);  // another register
  Tick();
  EXPECT_NE(Probe(KeyX(1) + 10, 160), kOrange);

  // A new channel list releases the user's channels first.
  Owners(1, "115");
  Tick();
  EXPECT_TRUE(KeyShows(5, IMG_PSELm_on, kBlack));
  EXPECT_EQ(Probe(KeyX(1) + 2, 122), 0x4D4D4Du);

  Sent();
  Open(kAttribute);
  EXPECT_EQ(PageItems(Sent(), "remove"), Subscriptions("remove"));
}

TEST_F(SnapshotClipEvent, SetTakesThePairedSourceChannelIntoTheEvent) {
  ClipFrames("Mc", 1, 3);
  OpenClipEvent();
  Owners(1, "110,111");
  TouchChannel(1);
  Push({"Frame Mem@Clip@Pair@FM1&2#true", "Frame Mem@Clip@Loop@FM1#1,1", "Frame Mem@Clip@Start TC@FM1#1,4,100",
        "Frame Mem@Clip@Stop TC@FM1#1,0,0"});
  Recall(2, ClipFile("Mc0002"));
  Tick();
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(50), BT_GREYED) << "no event stored yet";
  EXPECT_EQ(CellOf(2, 1, 5), "On") << "FM1's loop";
  Sent();
  TouchButton(52);
  const std::string put = "put Snapshot@Snapshot@Clip Event@User1@FM2@";
  EXPECT_EQ(Puts(), (std::vector<std::string>{put + "Name#5,Mc0002", put + "Event#5,On", put + "AutoPlay#5,Off",
                                              put + "Loop#5,On", put + "StartTc#5,On", put + "StopTc#5,Off"}));

  Event("FM2,5,ON,ON,ON,Mc0002,100,-1");
  Tick();
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{put + "Event#5,Off"});
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{put + "AutoPlay#5,Off"});
  TouchButton(52);
  EXPECT_EQ(Puts()[2], put + "AutoPlay#5,On") << "the lit Auto Play key";
  Event("FM2,5,OFF,OFF,ON,Mc0002,100,-1");
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{put + "Event#5,On"});

  // The frame-memory clip page it names has no record: the key leaves the page shown.
  TouchButton(54);
  Pass();
  EXPECT_EQ(CurrentPageId, kClipEventPage);

  // Set is for clips only; the name of any clip is carried as the channel reports it.
  for (const std::string& value : {std::string("B"), std::string("Mc0002")}) {
    Recall(2, value);
    Tick();
    EXPECT_EQ(BT_GetInhibit(52), BT_GREYED) << value;
    PostButton("LOCAL@Snapshot@Attribute@Frame Memory@Set");
    EXPECT_TRUE(Puts().empty()) << value;
  }
  for (const std::string& name :
       {std::string("Mc,0002"), std::string("Mc#0002"), std::string("Mc\x01" "0002"), std::string("Mc")}) {
    Recall(2, ClipFile(name));
    Tick();
    EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED) << name;
    TouchButton(52);
    const std::vector<std::string> puts = Puts();
    ASSERT_FALSE(puts.empty()) << name;
    EXPECT_EQ(puts[0], put + "Name#5," + name);
  }
}

TEST_F(SnapshotClipEvent, TheThumbnailsAreThePicturesOfTheClipsMiddleFrameFetchedFromTheSwitcher) {
  // SWR1 holds a picture per frame of a three-frame clip; the middle one is blue.
  constexpr RgbColor kRed = 0xC00000, kBlue = 0x2060A0, kGreen = 0x00A000;
  TempFolder units("swunits.");
  server_.EnableFileService(root_.Path(), units.Path());
  const RgbColor colours[] = {kRed, kBlue, kGreen};
  for (int32_t number = 1; number <= 3; ++number)
    WriteFile(units.Path() + "/SWR000D001/" + fm_test::SftName(number), fm_test::SftOfColour(80, 40, colours[number - 1]));
  SafeStrCopy(ActiveSwr[0]->id, "SWR000D001", sizeof ActiveSwr[0]->id);
  ActiveSwrCount = 1;
  ClipFrames("Mclip", 1, 3, "1");
  ASSERT_TRUE(WaitUntil([] {
    while (Net_TextQueueCount() > 0) send_client_command();
    NetPoll();
    return ThumbGetting == 0 && FMCtrl_GetThumbnail(0, 1) && FMCtrl_GetThumbnail(1, 1) && FMCtrl_GetThumbnail(2, 1);
  })) << "the thumbnails were not fetched";
  ActiveSwrCount = 0;

  OpenClipEvent();
  Owners(1, "111");  // FM2
  TouchChannel(1);
  Recall(2, ClipFile("Mclip0003"));
  Tick();
  // The 80 x 40 picture centred in the current box, its ground around it.
  EXPECT_EQ(CountOther(456, 183, 535, 222, kBlue), 0);
  EXPECT_EQ(Probe(455, 183), 0x45425Bu);
  EXPECT_EQ(Probe(536, 222), 0x45425Bu);
  // The stored event's clip in the event box.
  Event("FM2,5,ON,OFF,OFF,Mclip0001,-1,-1");
  Tick();
  EXPECT_EQ(CountOther(118, 183, 197, 222, kBlue), 0);
  EXPECT_EQ(Probe(117, 183), 0x45425Bu);
}

TEST_F(SnapshotClipEvent, ListsDescribeTheCurrentClipAndTheStoredEvent) {
  SwrFormat = 3;  // 720p: frame counts halved
  ASSERT_EQ(Format_Is720pOrDual(), 1);
  ClipFrames("Mlong", 1, 101);
  Files(200, {"Mpic", "Spic"});
  OpenClipEvent();
  Owners(1, "111");
  Recall(2, ClipFile("Mlong0051"));
  Tick();
  EXPECT_EQ(Setting(2), (std::vector<std::string>{"", "Default.", "long", "Undefined        Undefined", "00:" + Tc(51),
                                                  "Off", ""}));
  EXPECT_EQ(CellOf(2, 0, 0), "Clip Mode");
  EXPECT_EQ(CellOf(2, 0, 6), "");
  EXPECT_EQ(CellOf(1, 0, 6), "Auto Play");
  EXPECT_EQ(CountOther(440, 172, 550, 233, kBlack), 0) << "no thumbnail";

  Item("Start TC", 2, "2,4,100");
  Item("Stop TC", 2, "2,0,0");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 3), "01:" + Tc(100) + "       Undefined");
  Item("Stop TC", 2, "2,4,80");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 3), "01:" + Tc(100) + "      01:" + Tc(50)) << "past the end: the last frame";
  Item("Start TC", 2, "2,0,0");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 3), "Undefined       01:" + Tc(50));

  // The stored event: its own times (halved by the store), loop and auto play.
  Event("FM2,5,ON,ON,OFF,Mlong0001,20,-1");
  Tick();
  EXPECT_EQ(Setting(1), (std::vector<std::string>{"", "Default.", "long", "01:" + Tc(10) + "       Undefined",
                                                  "00:" + Tc(51), "Off", "On"}));
  Event("FM2,5,ON,OFF,ON,Mgone0001,20,40");
  Tick();
  EXPECT_EQ(Setting(1), (std::vector<std::string>{"", "", "gone", "", "--:--:--:--", "On", "Off"}));
  EXPECT_EQ(CountOther(102, 172, 212, 233, kBlack), 0);

  // A still, main and sub; the clip mode only with a second register bank.
  Push("Frame Mem@Status@Extended Capacity#1");
  Recall(2, ClipFile("Mlong0051"));
  Tick();
  EXPECT_EQ(CellOf(2, 1, 0), "Common");
  ClipFrames("Mext", FM_BANK2_BASE + 1, 2);
  Recall(2, ClipFile("Mext0001"));
  Tick();
  EXPECT_EQ(CellOf(2, 1, 0), "Extended") << "a clip of the second register bank";
  Recall(2, "Mpic");
  Tick();
  EXPECT_EQ(Setting(2), (std::vector<std::string>{"", "Default.", "pic", "Undefined        Undefined", "Still", "Off",
                                                  ""}));
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  Recall(2, "Spic");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 2), "pic (S)");
  Recall(2, "Mnone");
  Tick();
  EXPECT_EQ(Setting(2), std::vector<std::string>(7, "")) << "a still the frame memory does not hold";
  Recall(2, ClipFile("Slong0001"));
  Tick();
  EXPECT_EQ(CellOf(2, 1, 2), "long (S)");
  EXPECT_EQ(CellOf(2, 1, 4), "00:" + Tc(0)) << "no sub frames";

  // Events without a name, and no key at all.
  Event("FM2,5,OFF,OFF,OFF,,0,0");
  Tick();
  EXPECT_EQ(Setting(1), std::vector<std::string>(7, ""));
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(50), BT_GREYED);
  Owners(1, "");
  Tick();
  EXPECT_EQ(Setting(2), std::vector<std::string>(7, ""));
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
}

TEST_F(SnapshotClipEvent, ValuesOutsideTheirFormsAndTheNoticesItFollows) {
  OpenClipEvent();
  Owners(1, "110,111");
  // The recalled name: its top bit cleared, 12 characters kept.
  Recall(1, ClipFile("Mabcdefg0001XYZ"));
  Tick();
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts().at(0), "put Snapshot@Snapshot@Clip Event@User1@FM1@Name#5,Mabcdefg0001");

  // The model's notice redraws the lists: the clip has arrived.
  Recall(1, ClipFile("Mnew0001"));
  Tick();
  EXPECT_EQ(CellOf(2, 1, 4), "00:" + Tc(0)) << "a clip the model does not hold yet";
  ClipFrames("Mnew", 1, 2);
  Tick();
  EXPECT_EQ(CellOf(2, 1, 4), "00:" + Tc(2));
  // The folder notice: the clip's folder gets its name.
  Push("16@Frame Mem@Status@Folder Status@0#0303");
  Push("16@Frame Mem@Status@Folder Name Sense#3,News");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 1), "News");

  // Loop values of two fields only; channels 1-8 only; the four pair names only.
  Item("Loop", 1, "1,1");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 5), "On");
  for (const char* bad : {"0", "1,0,0", ""}) {
    Item("Loop", 1, bad);
    Tick();
    EXPECT_EQ(CellOf(2, 1, 5), "On") << bad;
  }
  Item("Loop", 9, "1,0");
  Push({"Frame Mem@Recall@Recall Thumbnail@FM9#B", "Frame Mem@Recall@Recall Thumbnail@FM0#B",
        "Frame Mem@Recall@Recall Thumbnail@FM1x#B", "Frame Mem@Clip@Start TC@FM1#1,4,x",
        "Frame Mem@Clip@Start TC@FM1#1,4", "Frame Mem@Clip@Start TC@FM1#1,3,7"});
  Tick();
  EXPECT_EQ(CellOf(2, 1, 5), "On");
  EXPECT_EQ(CellOf(2, 1, 2), "new");
  EXPECT_EQ(CellOf(2, 1, 3), "Undefined        Undefined");
  TouchChannel(1);
  Recall(2, ClipFile("Mnew0002"));
  Push("Frame Mem@Clip@Pair@FM2&3#true");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 5), "Off") << "FM2's own loop";
  Push("Frame Mem@Clip@Pair@FM1&2#true");
  Tick();
  EXPECT_EQ(CellOf(2, 1, 5), "On") << "FM1's loop once paired";
  Push("Frame Mem@Clip@Pair@FM1&2#false");

  // The statuses without a file.
  for (const char* status : {"B", "E", "F", "T"}) {
    Recall(2, status);
    Tick();
    EXPECT_EQ(Setting(2), std::vector<std::string>(7, "")) << status;
    EXPECT_EQ(BT_GetInhibit(52), BT_GREYED) << status;
  }

  // Register notices outside 0..7, 0..7, 0..98 redraw nothing; a notice redraws the keys.
  Fill_Rect(KeyX(0), 120, KeyX(7) + 60, 166, kBlack);
  for (const auto& args : std::vector<std::vector<intptr_t>>{{8, 0, 4}, {0, 8, 4}, {0, 0, 99}, {-1, 0, 4}})
    DispatchMessage(LMSG_REGISTER, REGLIST_KIND_CLIP_EVENT, args[0], args[1], args[2]);
  Tick();
  EXPECT_EQ(Probe(KeyX(1) + 2, 122), kBlack);
  DispatchMessage(LMSG_REGISTER, REGLIST_KIND_CLIP_EVENT, 3, 0, 4);
  Tick();
  EXPECT_TRUE(KeyShows(1, IMG_PSELm_on, kBlack));

  // The register knob edits another register's event.
  Event("FM2,7,ON,ON,ON,Mnew0001,0,0");
  TurnKnob(1, 7);
  Tick();
  EXPECT_EQ(CellOf(1, 1, 2), "new");
  EXPECT_TRUE(ShowsTextOver(340, 85, "User 1   #7 ", 8, kWhite, 0x100E18));
  EXPECT_TRUE(ShowsTextOver(219, 220, "User 1   #7 ", 6, kWhite, 0x100E18));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Clip Event@User1@FM2@Event#7,Off"});
}

}  // namespace
