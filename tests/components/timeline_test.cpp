// The key-frame timeline: binary frames from the scripted server, region requests as the server
// receives them, the priority and display lists, and the Time Line page through the page engine.
#include <gtest/gtest.h>

#include <utility>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/timeline.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/settings.h"
#include "core/timecode.h"
#include "tests/components/data_widgets_support.h"

namespace data_widgets {
namespace {

// Drives the key-frame timeline with hand-built binary frames and checks what they leave in the
// region table, the lists, the listener messages, the drawn page and the bytes sent back. UseBits
// and Status build frame bodies, and SendFrame delivers them under an argument such as 0x200AA.
// Region state lives in globals such as TimelineRegions, so tests read it directly and set redraw
// flags by hand. Enabling a region does not list it: a rebuild or showing the page does that, and
// drawing follows at a Tick.
const KnobRecord kKnobs[] = {{1, "Scroll", 16, 0, 0, "LOCAL", 1}, {0}};
// The second page carries no time line; the information box test moves there to draw the box away
// from the rows.
const PageRecord kPages[] = {
    {0x61110000,
     {"Key Frame", "Time Line"},
     {{KIND_KNOBS, kKnobs, 0}, {KIND_TIMELINE, &KeyFrameTimeLinePage, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {0x32E10000, {"Misc", "Other"}, {{KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// In swmenu4 index 4 is P/P, so kMe5 may be used only where build::FourMe is false.
constexpr int32_t kMe4 = 3, kMe5 = 4;  // region indices (M/E-5 only in swmenu5)

// Builds the eight-byte regions-in-use body with bytes 1 and 7 filled in. UseBits(0x02) sets bit 1
// of byte 1, which is M/E-1. Byte 0 stays 0, and a test that wants a reference region writes it
// afterwards.
std::string UseBits(uint8_t b1, uint8_t b7 = 0) { return std::string{0, char(b1), 0, 0, 0, 0, 0, char(b7)}; }

// Builds the twelve-byte play status: unit code at 0, time at 3..6, key-frame number at 7..8 and
// play bits at 9. The time must be four bytes long, or the replace would change the length and
// shift the later fields.
std::string Status(uint8_t unit, uint32_t key_frame, uint8_t play, const std::string& time = Bcd(0, 0, 0, 0)) {
  std::string d(12, '\0');
  d[0] = static_cast<char>(unit);
  d.replace(3, 4, time);
  d.replace(7, 2, Be16(key_frame));
  d[9] = static_cast<char>(play);
  return d;
}

class TimelineTest : public DataWidgetTest {
 protected:
  // Regions are enabled before the page is shown because showing it builds the lists; one enabled
  // later stays unlisted until the next rebuild. Taking the sent frames at the end means a later
  // SentFrames() returns just what the test itself caused.
  void ShowTimeLine(std::vector<int32_t> enabled = {}) {
    for (int32_t i : enabled) Timeline_SetRegionEnable(i, 1);
    UsePages(kPages);
    Show(0x61110000);
    SentFrames();  // the page's first entry asks for the regions
  }
};

TEST_F(TimelineTest, RegionsInUseAreTakenAndTheListsRebuiltOnlyWhenTheyChange) {
  ShowTimeLine({0});
  // Debug mode makes the rebuild print its draw interval, so the captured output shows that a
  // rebuild took place.
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  size_t from = SeenMessages().size();
  SendFrame(0x200AA, UseBits(0x02));
  const std::string out = testing::internal::GetCapturedStdout();
  GL_DebugMode = 0;
  EXPECT_EQ(Timeline_IsRegionUsed(0), 1);
  EXPECT_EQ(SeenOf(LMSG_REGSELCHANGE, from).size(), 1u);
  EXPECT_NE(out.find("GL_TimelineDrawInterval = 10"), std::string::npos);
  EXPECT_EQ(GL_TimelineDrawInterval, 10);

  // The same frame again: no message and no rebuild (the newly enabled M/E-4 stays unlisted).
  Timeline_SetRegionEnable(kMe4, 1);
  from = SeenMessages().size();
  SendFrame(0x200AA, UseBits(0x02));
  EXPECT_TRUE(SeenOf(LMSG_REGSELCHANGE, from).empty());
  // A rebuild would have put the newly enabled M/E-4 in row 0, as the five-M/E branch below shows,
  // so finding M/E-1 still there proves the lists were left alone.
  EXPECT_EQ(Timeline_VisibleRegion(0), &TimelineRegions[0]);

  // Byte 7 bit 2 is M/E-5, which only the five-M/E family has.
  from = SeenMessages().size();
  SendFrame(0x200AA, UseBits(0x02, 0x04));
  if (build::FourMe) {
    EXPECT_TRUE(SeenOf(LMSG_REGSELCHANGE, from).empty());
  } else {
    EXPECT_EQ(Timeline_IsRegionUsed(kMe5), 1);
    EXPECT_EQ(SeenOf(LMSG_REGSELCHANGE, from).size(), 1u);
    EXPECT_EQ(Timeline_VisibleRegion(0), &TimelineRegions[kMe4]);  // a new region comes first
  }
}

// Every bit of the regions-in-use frame names its regions (a DME bit its channel and GLB together).
TEST_F(TimelineTest, EachBitOfTheInUseFrameTakesItsRegions) {
  ShowTimeLine();
  struct Bit {
    int32_t byte, bit;
    std::vector<std::string> regions;
  };
  std::vector<Bit> bits = {
      {1, 0, {"P/P"}},       {1, 1, {"M/E-1"}},     {1, 2, {"M/E-2"}},     {1, 3, {"M/E-3"}},
      {1, 4, {"P/P Sub"}},   {1, 5, {"M/E-1 Sub"}}, {1, 6, {"M/E-2 Sub"}}, {1, 7, {"M/E-3 Sub"}},
      {6, 4, {"P-BUS"}},     {6, 5, {"GPI"}},       {6, 6, {"RTR"}},       {6, 7, {"MACRO"}},
      {7, 0, {"M/E-4"}},     {7, 1, {"M/E-4 Sub"}}};
  if (!build::FourMe) bits.insert(bits.end(), {{7, 2, {"M/E-5"}}, {7, 3, {"M/E-5 Sub"}}});
  // Bytes 2, 3 and 5 hold eight regions each, lowest bit first. The DEV numbering runs on into the
  // low half of byte 6: bit 0 there is DEV9 and bit 3 is DEV12.
  for (int k = 0; k < 8; ++k) {
    bits.push_back({2, k, {"USER" + std::to_string(k + 1)}});
    bits.push_back({3, k, {"DME" + std::to_string(k + 1), "DME" + std::to_string(k + 1) + " GLB"}});
    bits.push_back({5, k, {"DEV" + std::to_string(k + 1)}});
  }
  for (int k = 0; k < 4; ++k) bits.push_back({6, k, {"DEV" + std::to_string(k + 9)}});
  for (const Bit& b : bits) {
    SCOPED_TRACE(b.regions[0]);
    // Each frame carries a single bit, so it must also release the region the previous frame took.
    // Comparing the whole set of used regions catches one left behind.
    std::string data(8, '\0');
    data[b.byte] = static_cast<char>(1 << b.bit);
    SendFrame(0x200AA, data);
    std::vector<std::string> used;
    for (int32_t i = 0; i < TIMELINE_REGIONS; ++i)
      if (Timeline_IsRegionUsed(i) == 1) used.push_back(Timeline_GetRegionName(i));
    // Both sides are sorted so that the comparison does not depend on the order of the region
    // table.
    std::sort(used.begin(), used.end());
    std::vector<std::string> expected = b.regions;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(used, expected);
  }
}

TEST_F(TimelineTest, EffectDataIsDrawnInTheLabelAndReportedWithTheRegion) {
  ShowTimeLine({0});
  Tick(10);
  EffectData e;
  e.effect = 12;
  e.name = "ABCDEFGH";
  e.lock = true;
  e.free_kf = 77;
  e.count = 3;
  e.key_frames = {{10, false}, {20, true}, {30, false}};
  size_t from = SeenMessages().size();
  SendFrame(0x1100AA, e.Bytes());
  auto status = SeenOf(LMSG_REGIONSTATUS, from);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].a, reinterpret_cast<intptr_t>(&TimelineRegions[0]));
  const TimelineRegion& r = TimelineRegions[0];
  EXPECT_STREQ(r.effect_name, "ABCDEFGH");
  EXPECT_EQ(r.free_key_frames, 77u);
  // Key frames are stored from index 1: the second one sent, {20, true}, is found at index 2.
  EXPECT_EQ(r.key_frames[2].duration, 20u);
  EXPECT_EQ(r.key_frames[2].flag, 1u);
  Tick(10);
  EXPECT_TRUE(TextDrawnAt(20, 78 + 23, "# 12", 3, 0x59566F, 0x323049, 1));
  EXPECT_TRUE(TextDrawnAt(64, 78 + 23, " L", 3, 0x59566F, 0x323049, 1));
  // The same data again reports nothing.
  from = SeenMessages().size();
  SendFrame(0x1100AA, e.Bytes());
  EXPECT_TRUE(SeenOf(LMSG_REGIONSTATUS, from).empty());

  // Playing backwards: red position lines and a cyan triangle pointing left.
  from = SeenMessages().size();
  // In the play byte, bit 0 means running and bit 4 means backwards. 0x11 gives -1 and 0x01 gives
  // 1, while 0x10 without the running bit gives 0.
  SendFrame(0x1000AA, Status(1, 2, 0x11));
  EXPECT_EQ(r.play_state, -1);
  EXPECT_EQ(r.current_key_frame, 2u);
  EXPECT_EQ(SeenOf(LMSG_REGIONSTATUS, from).size(), 1u);
  Tick(10);
  const int32_t x = 150 + 0, y = 76;  // the ruler is empty: every time is at its start
  EXPECT_EQ(Probe(x + 1, y + 2), 0xFF0000u);  // x itself is the ruler's edge
  EXPECT_EQ(Probe(x - 1, y + 17), 0x00FFFFu);
  EXPECT_NE(Probe(x + 2, y + 17), 0x00FFFFu);
  SendFrame(0x1000AA, Status(1, 2, 0x01));
  EXPECT_EQ(r.play_state, 1);
  SendFrame(0x1000AA, Status(1, 2, 0x10));
  EXPECT_EQ(r.play_state, 0);
}

TEST_F(TimelineTest, KeyFramesAreReadOnlyAsFarAsTheFrameHoldsThem) {
  // No page is shown in this test: effect data is stored in the region whether or not the time
  // line is on screen.
  Timeline_SetRegionEnable(0, 1);
  EffectData e;
  e.count = 300;
  for (int i = 0; i < 300; ++i) e.key_frames.push_back({7, false});
  SendFrame(0x1100AA, e.Bytes());
  EXPECT_EQ(TimelineRegions[0].key_frames[300].duration, 7u);

  // 1200 announced, 1024 data bytes: (1024 - 39) / 2 = 492 key frames are there.
  e.count = 1200;
  e.key_frames.assign(492, {3, false});
  // 39 + 2 * 492 = 1023 bytes, and the extra 0x7F is half a key frame. It is not zero, so reading
  // it as part of entry 493 would show in the check below.
  std::string data = e.Bytes() + std::string(1, '\x7F');
  ASSERT_EQ(data.size(), 1024u);
  SendFrame(0x1100AA, data);
  const TimelineRegion& r = TimelineRegions[0];
  // The count is kept as announced, even though 492 entries were filled. It does not tell how many
  // key frames the frame really held.
  EXPECT_EQ(r.key_frame_count, 1200u);
  EXPECT_EQ(r.key_frames[492].duration, 3u);
  EXPECT_EQ(r.key_frames[493].duration, 0u);
  EXPECT_EQ(r.key_frames[999].duration, 0u);

  // A shorter frame announcing more empties what it does not hold.
  e.count = 1200;
  e.key_frames.assign(100, {5, false});
  SendFrame(0x1100AA, e.Bytes());
  EXPECT_EQ(r.key_frames[100].duration, 5u);
  EXPECT_EQ(r.key_frames[101].duration, 0u);
  // Entry 300 held 3 after the previous frame, so a 0 here shows that old entries are cleared and
  // not merely left unread.
  EXPECT_EQ(r.key_frames[300].duration, 0u);
}

TEST_F(TimelineTest, FramesShorterThanTheirLayoutOrForAnUnknownUnitAreIgnored) {
  ShowTimeLine({0});
  EffectData e;
  e.effect = 5;
  SendFrame(0x1100AA, e.Bytes());
  SendFrame(0x200AA, UseBits(0x02));
  const size_t from = SeenMessages().size();
  e.effect = 6;
  // Each body is one byte short of its layout: 7 of 8, 11 of 12 and 38 of 39. Each also carries a
  // changed value (no region in use, key frame 9, effect 6), so a frame taken by mistake would
  // show in the checks.
  SendFrames({{0x200AA, UseBits(0x00).substr(0, 7)},
              {0x1000AA, Status(1, 9, 0x01).substr(0, 11)},
              {0x1100AA, e.Bytes().substr(0, 38)}});
  EffectData other = e;
  other.unit = 99;
  // No region has unit code 99, and 0x300AA is not a timeline frame although its body is a
  // complete effect record.
  SendFrames({{0x1100AA, other.Bytes()}, {0x1000AA, Status(99, 9, 0x01)}, {0x300AA, e.Bytes()}});
  EXPECT_EQ(Timeline_IsRegionUsed(0), 1);
  EXPECT_EQ(TimelineRegions[0].effect_number, 5u);
  EXPECT_EQ(TimelineRegions[0].current_key_frame, 0u);
  EXPECT_TRUE(WidgetCodes(from).empty());
  // The result tells whose frame it was, not whether it was used: 1 for an argument the timeline
  // does not handle, 0 for one of its own, even when that is dropped for having no data.
  EXPECT_EQ(Timeline_OnBinary(0x300AA, nullptr, 0), 1);
  EXPECT_EQ(Timeline_OnBinary(0x1100AA, nullptr, 100), 0);
}

// The region table: name and unit code of every index.
TEST_F(TimelineTest, TheRegionTableNamesEveryRegionWithItsUnitCode) {
  std::vector<std::pair<std::string, uint32_t>> expected = {{"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"M/E-4", 80}};
  // Without M/E-5 all later regions move down one index: P/P is 4 in swmenu4 and 5 in swmenu5.
  // Unit codes do not move, so frames name regions by code.
  if (!build::FourMe) expected.push_back({"M/E-5", 82});
  expected.push_back({"P/P", 0});
  for (int n = 1; n <= 8; ++n) expected.push_back({"USER" + std::to_string(n), static_cast<uint32_t>(7 + n)});
  for (int n = 1; n <= 8; ++n) expected.push_back({"DME" + std::to_string(n), static_cast<uint32_t>(15 + n)});
  for (int n = 1; n <= 8; ++n) expected.push_back({"DME" + std::to_string(n) + " GLB", static_cast<uint32_t>(31 + n)});
  for (int n = 1; n <= 12; ++n) expected.push_back({"DEV" + std::to_string(n), static_cast<uint32_t>(47 + n)});
  expected.insert(expected.end(), {{"P-BUS", 64}, {"GPI", 65}, {"RTR", 66}, {"M/E-1 Sub", 5}, {"M/E-2 Sub", 6},
                                   {"M/E-3 Sub", 7}, {"M/E-4 Sub", 81}});
  if (!build::FourMe) expected.push_back({"M/E-5 Sub", 83});
  expected.insert(expected.end(), {{"P/P Sub", 4}, {"MACRO", 69}});
  while (expected.size() < 63) expected.push_back({"", 240});
  // Index 63 closes the table with a code of its own; it is the filler that rows without a listed
  // region show.
  expected.push_back({"", 254});
  for (size_t i = 0; i < expected.size(); ++i) {
    const TimelineRegion* r = Timeline_GetRegion(static_cast<int32_t>(i));
    ASSERT_NE(r, nullptr) << i;
    EXPECT_EQ(std::string(r->name ? r->name : ""), expected[i].first) << i;
    EXPECT_EQ(r->unit_code, expected[i].second) << i;
  }
  // The Sub regions by their codes.
  for (uint32_t code = 0; code < 256; ++code) {
    const bool sub = (code >= 4 && code <= 7) || code == 81 || (code == 83 && !build::FourMe);
    EXPECT_EQ(Timeline_IsSubRegion(code), sub ? 1 : 0) << code;
  }
}

TEST_F(TimelineTest, RegionRequestsReachTheServerAsTheirFrames) {
  Timeline_RequestMainRegions();
  std::vector<BinaryFrame> frames = SentFrames();
  // These are the named regions without their Sub sides: 50 - 5 = 45 in swmenu4 and 52 - 6 = 46 in
  // swmenu5. One more frame ends the request.
  const size_t regions = build::FourMe ? 45 : 46;
  ASSERT_EQ(frames.size(), regions + 1);
  const std::string bytes = server_.BinaryBytes();
  // The first two bytes are the length, low byte first, counting what follows them: 0x0B = 11 of
  // the 13 bytes. The argument 0x8200AA is also sent low byte first, and the second data byte is
  // the unit code, here 1 for M/E-1. FF FF closes the frame.
  EXPECT_EQ(Hex(bytes.substr(0, 13)), "0B 00 04 AA 00 82 00 01 01 01 00 FF FF");
  // The end frame of the main request carries no data, so its length is 7.
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - 9)), "07 00 04 AA 00 81 00 FF FF");
  for (size_t i = 0; i < regions; ++i) {
    EXPECT_EQ(frames[i].argument, 0x8200AAu);
    ASSERT_EQ(frames[i].data.size(), 4u);
    EXPECT_FALSE(Timeline_IsSubRegion(static_cast<uint8_t>(frames[i].data[1])));
  }
  EXPECT_EQ(static_cast<uint8_t>(frames[regions - 1].data[1]), 69);  // MACRO last

  Timeline_RequestSubRegions();
  frames = SentFrames();
  // These are the unit codes of the Sub regions in table order, which puts P/P Sub (4) last. All
  // the requests go out first, then one end frame for each region, hence twice as many frames as
  // codes.
  const std::vector<int> ends = build::FourMe ? std::vector<int>{5, 6, 7, 81, 4} : std::vector<int>{5, 6, 7, 81, 83, 4};
  ASSERT_EQ(frames.size(), 2 * ends.size());
  for (size_t i = 0; i < ends.size(); ++i) {
    EXPECT_EQ(frames[i].argument, 0x8200AAu);
    const BinaryFrame& end = frames[ends.size() + i];
    EXPECT_EQ(end.argument, 0x8100AAu);
    EXPECT_EQ(Hex(end.data), Hex(std::string(1, static_cast<char>(ends[i]))));
  }
  const std::string all = server_.BinaryBytes();
  // An end frame with its one data byte takes ten bytes, so stepping back ten for each region
  // lands on the first end frame, that of code 5.
  EXPECT_EQ(Hex(all.substr(all.size() - 10 * ends.size(), 10)), "08 00 04 AA 00 81 00 05 FF FF");
}

TEST_F(TimelineTest, ThePageRedrawsAtEveryTickWhileNoUsedRegionIsShown) {
  ShowTimeLine({0, 1});
  Tick(10);
  UpdateRecorder updates;
  TimelineRegions[1].label_redraw = 1;
  Tick(10);
  // Rows are 45 pixels apart, so region 1 in the second row has its label at y 78 + 45.
  EXPECT_NE(std::find(updates.Rects().begin(), updates.Rects().end(), UpdateRect{0, 78 + 45, 99, 42}),
            updates.Rects().end());
  // With one used row the page waits 10 ms between redraws.
  SendFrame(0x200AA, UseBits(0x02));
  EXPECT_EQ(GL_TimelineDrawInterval, 10);
  Tick(10);
  Tick(10);
  updates.Clear();
  // The flag is set once, before a tick that falls within the wait. It has to survive that tick
  // for the next one to redraw the label.
  TimelineRegions[1].label_redraw = 1;
  Tick(10);
  EXPECT_TRUE(updates.Rects().empty());
  Tick(10);
  EXPECT_FALSE(updates.Rects().empty());
}

TEST_F(TimelineTest, AnEmptyRulerRunsFromZeroToZero) {
  ShowTimeLine({0});
  // Until the first tick the ruler still has its preset start of one hour; the tick then fits it
  // to the regions, which hold no key frames.
  EXPECT_EQ(Timeline_StartTime, Timecode_Parse("01:00:00:00"));
  Tick(10);
  EXPECT_EQ(Timeline_StartTime, 0);
  EXPECT_EQ(Timeline_EndTime, 0);
  EXPECT_TRUE(TextDrawnAt(117, 535, "00:00:00:00", 3, 0xFFFFFF, 0x323049));
  EXPECT_TRUE(TextDrawnAt(617, 535, "00:00:00:00", 3, 0xFFFFFF, 0x323049));
}

TEST_F(TimelineTest, KeyFramesOfLengthZeroPileOntoTheNextOne) {
  ShowTimeLine({0});
  EffectData e;
  e.start = Bcd(0, 0, 1, 0);
  e.time_a = Bcd(0, 0, 2, 0);
  e.count = 2;
  // The first key frame lasts no time, so the second starts at the same point, 00:00:01:00. Its
  // number is therefore drawn at the left end of the ruler, x 155, where the first one's would be.
  e.key_frames = {{0, false}, {10, false}};
  SendFrame(0x1100AA, e.Bytes());
  Tick(10);  // fits the ruler: 00:00:01:00 .. 00:00:02:00
  Tick(10);
  EXPECT_EQ(Timeline_StartTime, Timecode_Parse("00:00:01:00"));
  EXPECT_EQ(Timeline_EndTime, Timecode_Parse("00:00:02:00"));
  EXPECT_TRUE(TextDrawnAt(155, 76 + 33, "2", 3, 0xFFFFFF, 0x100E18, 0));
  EXPECT_TRUE(TextDrawnAt(617, 535, "00:00:02:00", 3, 0xFFFFFF, 0x323049));
}

TEST_F(TimelineTest, KnobOneScrollsTheRows) {
  ShowTimeLine({0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12});
  const KnobObject* knob = nullptr;
  for (const KnobObject& k : NBObjects)
    if (k.id == 1) knob = &k;
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->minimum, 0.0);
  // Twelve regions are listed and ten rows are shown, so the knob runs to 12 - 10 = 2. The
  // position itself is not held to that range, as the steps below show.
  EXPECT_EQ(knob->maximum, 2.0);
  EXPECT_EQ(Timeline_VisibleRegion(0), &TimelineRegions[0]);
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  EXPECT_EQ(Timeline_ScrollPos, 3);
  EXPECT_EQ(Timeline_VisibleRegion(0), &TimelineRegions[3]);  // display entry 3
  // Row n shows display entry scroll + n. Region 4 was not enabled, so entry 4, which is row 1 at
  // scroll 3, is region 5.
  EXPECT_EQ(Timeline_VisibleRegion(1), &TimelineRegions[5]);
  DispatchMessage(LMSG_KNOBVAR, 2, 0, 1, 0);  // another knob
  EXPECT_EQ(Timeline_ScrollPos, 3);
  // A position past the display list is kept; its rows show the filler region.
  DispatchMessage(LMSG_KNOBVAR, 1, 60, 1, 0);
  EXPECT_EQ(Timeline_ScrollPos, 60);
  EXPECT_EQ(Timeline_VisibleRegion(3), &TimelineRegions[63]);
  // Row 9 at scroll 60 asks for entry 69, beyond the 64 there are, and gets the filler like an
  // empty entry does. At scroll -2, row 0 asks for entry -2 with the same result, and row 2 is
  // entry 0.
  EXPECT_EQ(Timeline_VisibleRegion(9), &TimelineRegions[63]);
  DispatchMessage(LMSG_KNOBVAR, 1, -2, 1, 0);
  EXPECT_EQ(Timeline_ScrollPos, -2);
  EXPECT_EQ(Timeline_VisibleRegion(0), &TimelineRegions[63]);
  EXPECT_EQ(Timeline_VisibleRegion(2), &TimelineRegions[0]);
}

TEST_F(TimelineTest, PriorityListFollowsEnabledAndDeletedRegions) {
  // An index outside the table is answered with a value and not an error: display mode 2 as for a
  // deleted region, priority 255 as for an empty place, -1 from the setter and null for the
  // region.
  EXPECT_EQ(Timeline_GetRegionDisplay(70), 2);
  EXPECT_EQ(Timeline_GetPriority(-1), 255);
  EXPECT_EQ(Timeline_SetRegionDisplay(64, 0), -1);
  EXPECT_EQ(Timeline_GetRegion(64), nullptr);
  Timeline_SetRegionEnable(2, 1);
  Timeline_Rebuild();
  Timeline_SetRegionEnable(7, 1);
  // Region 7 is enabled but the list has not been rebuilt, so region 2 is still first. The rebuild
  // then puts the newcomer ahead of it.
  EXPECT_EQ(Timeline_GetPriority(0), 2);
  Timeline_Rebuild();
  EXPECT_EQ(Timeline_GetPriority(0), 7);
  EXPECT_EQ(Timeline_GetPriority(1), 2);
  Timeline_SetRegionEnable(7, 0);
  Timeline_Rebuild();
  EXPECT_EQ(Timeline_GetPriority(0), 2);
  EXPECT_EQ(Timeline_GetPriority(1), 255);
  EXPECT_EQ(Timeline_GetPriority(63), 255);
  // Deleted regions leave the list; display mode 1 shows only with the display priority on.
  Timeline_SetRegionEnable(3, 1);
  Timeline_SetRegionDisplay(2, 1);
  Timeline_Rebuild();
  EXPECT_EQ(Timeline_VisibleRegion(0), &TimelineRegions[3]);
  TimelineDisplayPriority = 1;
  Timeline_Rebuild();
  EXPECT_EQ(Timeline_VisibleRegion(1), &TimelineRegions[2]);
  TimelineDisplayPriority = 0;
  Timeline_SetRegionDisplay(3, 2);
  Timeline_Rebuild();
  // Region 2 is in display mode 1 and so not shown, yet it keeps its place in the priority list.
  // Only region 3, now in mode 2, has left it.
  EXPECT_EQ(Timeline_GetPriority(0), 2);
  EXPECT_EQ(Timeline_GetPriority(1), 255);
}

TEST_F(TimelineTest, DefaultPriorityPairsEachBankWithItsSubSide) {
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i) Timeline_SetRegionEnable(i, 1);
  Timeline_RebuildPriority();
  // Each bank is followed by its Sub region, 44 indices further on in swmenu4 and 45 in swmenu5.
  // After P/P Sub the list goes on with USER1, index 5 or 6.
  const std::vector<int32_t> head = build::FourMe ? std::vector<int32_t>{0, 44, 1, 45, 2, 46, 3, 47, 4, 48, 5}
                                                  : std::vector<int32_t>{0, 45, 1, 46, 2, 47, 3, 48, 4, 49, 5, 50, 6};
  for (size_t p = 0; p < head.size(); ++p) EXPECT_EQ(Timeline_GetPriority(static_cast<int32_t>(p)), head[p]) << p;
  EXPECT_EQ(Timeline_GetPriority(63), 63);
  // Insert moves a region to its new place and drops its old one.
  Timeline_InsertPriority(0, 63);
  EXPECT_EQ(Timeline_GetPriority(0), 63);
  EXPECT_EQ(Timeline_GetPriority(1), 0);
  // Region 62 stood at place 62 and moved down one when 63 went to the front. The old place of 63
  // was closed, so the list still holds 64 entries without a duplicate.
  EXPECT_EQ(Timeline_GetPriority(63), 62);
}

TEST_F(TimelineTest, TheTimeLineRecordBuildsWithItsScrollKnob) {
  // This test installs the program's own page records in place of kPages. It does not use
  // ShowTimeLine, which would install kPages and take the sent frames that are counted at the end.
  UsePages(KeyFrameTimeLinePages);
  Timeline_SetRegionEnable(0, 1);
  Show(0x61110000);
  EXPECT_EQ(CurrentPageId, 0x61110000u);
  EXPECT_EQ(NBObjects[0].id, 1);
  EXPECT_EQ(NBObjects[0].maximum, 0.0);
  // The first entry asked for the regions.
  EXPECT_EQ(SentFrames().size(), (build::FourMe ? 45u : 46u) + 1);
}

TEST_F(TimelineTest, TheInformationBoxShowsTheReferenceRegion) {
  ShowTimeLine({0});
  EffectData e;
  e.effect = 12;
  e.name = "ABCDEFGH";
  e.free_kf = 40;
  SendFrame(0x1100AA, e.Bytes());
  std::string use = UseBits(0x02);
  use[0] = 1;  // M/E-1 is the reference
  SendFrame(0x200AA, use);
  EXPECT_EQ(Timeline_DrawInfoBox(1), 0);
  EXPECT_TRUE(TextShownAt(515, 16, "Effect#: 12 (ABCDEFGH)", 4, 0xFFFFFF));
  EXPECT_TRUE(TextShownAt(700, 16, "Free KF: 40", 4, 0xFFFFFF));
  Tick(10);
  Tick(10);
  EXPECT_TRUE(TextDrawnAt(10, 78 + 7, "M/E-1", 5, 0x00FFFF, 0x323049, 1));  // the reference region's label

  UsePages(kPages);
  Show(0x32E10000);
  // Clearing both flags leaves no redraw of the reference region pending, so the next call finds
  // nothing to draw and returns 1. With 0x309 the call returns 0 although nothing has changed.
  TimelineRegions[0].label_redraw = TimelineRegions[0].track_redraw = 0;
  EXPECT_EQ(Timeline_DrawInfoBox(1), 1);  // nothing changed
  EXPECT_EQ(Timeline_DrawInfoBox(0x309), 0);
}

}  // namespace
}  // namespace data_widgets
