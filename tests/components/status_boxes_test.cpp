// The status-box component: building a set, subscriptions, value copies, the tick, presses, the
// renderer cache across pages, the table limit, the DME 3D reference and the PGM Config keys.
#include "components/status_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "pages/operation/me_key.h"
#include "pages/status/renderers.h"
#include "tests/core/page_support.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

// How often each line was sent; Times reads it without adding entries.
using LineCounts = std::map<std::string, int>;
LineCounts Count(const std::vector<std::string>& lines) {
  LineCounts n;
  for (const std::string& l : lines) ++n[l];
  return n;
}
int Times(const LineCounts& n, const std::string& line) {
  auto it = n.find(line);
  return it == n.end() ? 0 : it->second;
}

// The items of a catalogue row as the page expands them ("~2@" the bank and key).
std::vector<std::string> RowItems(const StatusBoxDef& row, const std::string& bank,
                                  const std::string& key) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < ST_ITEMS; ++i) {
    // Unused item slots are null or hold an empty text. Both are skipped, so the size of the
    // result is the number of paths the row reads, which the test below compares with 26 and 48.
    if (!row.items[i] || !row.items[i][0]) continue;
    std::string p = row.items[i];
    if (p.rfind("~2@", 0) == 0) {
      // Cutting two characters drops the marker but keeps its "@". With bank M/E-2 and Key3,
      // "~2@Type@Key Type" becomes "M/E-2@Key3@Type@Key Type". The "~1@" form puts in the bank
      // alone.
      p = bank + "@" + key + p.substr(2);
    } else if (p.rfind("~1@", 0) == 0) {
      p = bank + p.substr(2);
    }
    out.push_back(p);
  }
  return out;
}

// Returns the first row with this id. For an id that is absent it returns the row that stopped the
// walk, the first with an id below 1, so the set has to end with such a row or the walk runs past
// it.
const StatusBoxDef& RowWithId(const StatusBoxDef* set, int32_t id) {
  while (set->id != id && set->id >= 1) ++set;
  return *set;
}

// The count and the first entry change together, so code that looks at either one gets the same
// answer about an available slot.
void SetOkDmeSlot(bool ok) {
  ActiveDmeCount = ok ? 1 : 0;
  ActiveDme[0] = ok ? &DmeRecords[0] : nullptr;
}

class StatusBoxesTest : public StatusHarness {};

// Both passes show the same page and differ only in the DME slot. A pass takes the lines of the
// page coming up, checks them and the table, then leaves for another page and checks the removes
// against the same list.
TEST_F(StatusBoxesTest, SharedPathsAreSubscribedOnceAndExactlyOneProcessedKeyRowIsBuilt) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "DME slot available: row 98" : "no DME slot: row 97");
    SetOkDmeSlot(ok);
    EXPECT_EQ(Dme_OkSlotAvailable() != 0, ok);
    Show(pages_.me2_key3);
    // What the page sends when it comes up (the removes are the previous page's).
    std::vector<std::string> lines;
    for (const std::string& l : SentLines())
      if (l.rfind("remove ", 0) != 0) lines.push_back(l);
    const LineCounts n = Count(lines);
    for (const char* shared : {"add M/E-2@Key3@Type@Key Type", "add M/E-2@Wipe@Main Pattern@Pattern",
                               "add Engineering Setup@Panel@Operation@Trans Rate Display"})
      EXPECT_EQ(Times(n, shared), 1) << shared;
    // The map holds every different line of the page, so a count of one throughout rules out
    // duplicates everywhere, not just for the three paths named above.
    for (const auto& [line, times] : n) EXPECT_EQ(times, 1) << line;

    // Rows 97 and 98 are alternatives for one place on the page: the pair row needs a DME slot and
    // reads 26 items, the other does without and reads 48.
    const StatusBoxDef& built = RowWithId(KeyStatusSet, ok ? ST_ID_PROC_KEY_PAIR : ST_ID_PROC_KEY);
    const StatusBoxDef& skipped = RowWithId(KeyStatusSet, ok ? ST_ID_PROC_KEY : ST_ID_PROC_KEY_PAIR);
    const std::vector<std::string> built_items = RowItems(built, "M/E-2", "Key3");
    EXPECT_EQ(built_items.size(), ok ? 26u : 48u);
    for (const std::string& item : built_items) EXPECT_EQ(Times(n, "add " + item), 1) << item;
    // What only the other row reads is not subscribed.
    for (const std::string& item : RowItems(skipped, "M/E-2", "Key3")) {
      // The two rows have paths in common. One that the built row also reads is rightly
      // subscribed, so it has to stay out of this check.
      if (std::find(built_items.begin(), built_items.end(), item) == built_items.end()) {
        EXPECT_EQ(Times(n, "add " + item), 0) << item;
      }
    }

    // The rows after the skipped one move up a slot and start empty.
    EXPECT_EQ(Slot(8).id, built.id);
    // Had both rows been built, this renderer would stand in slot 10 and the end marker in slot
    // 13.
    EXPECT_EQ(Slot(9).renderer, ST_RenderKeyOnTransition);
    EXPECT_EQ(Slot(11).renderer, ST_RenderKeyPriority);
    EXPECT_EQ(Slot(12).id, ST_ID_END);
    for (int32_t s = 0; s < 12; ++s)
      for (int32_t i = 0; i < ST_ITEMS; ++i) ASSERT_EQ(Slot(s).value[i][0], '\0');

    // Leaving removes each subscribed path once.
    Show(pages_.misc_wipe);
    const LineCounts removed = Count(SentLines());
    // The lines kept from the page coming up are matched one by one with the removes. Cutting four
    // characters takes "add " off, which the assertion on the prefix makes valid. A count of 0
    // would mean a subscription left behind, a count of 2 a path removed twice.
    for (const auto& [line, times] : n) {
      ASSERT_EQ(line.rfind("add ", 0), 0u) << line;
      EXPECT_EQ(Times(removed, "remove " + line.substr(4)), 1) << line;
    }
    SentLines();
  }
}

// A target gets its area and key digits from the page shown. Key3 of M/E-2 gives 0x1231 for the
// Type box, and the MP2 page of Key7 gives 0x1631. Key Priority takes no key digit and stays at
// 0x1273 even from the MP2 page, where following the area would give 0x1673.
TEST_F(StatusBoxesTest, TargetsKeepTheAreaAndTheKeyOfThePage) {
  Show(pages_.me2_key3);
  EXPECT_EQ(Slot(0).target, 0x12310000u);   // Type
  EXPECT_EQ(Slot(2).target, 0x12320000u);   // Edge
  EXPECT_EQ(Slot(6).target, 0x12310003u);   // Fill: the key's Signal Select page
  EXPECT_EQ(Slot(11).target, 0x12730000u);  // Key Priority: the bank's Misc page
  Show(pages_.me2_key7_mp2);
  EXPECT_EQ(Slot(0).target, 0x16310000u);
  EXPECT_EQ(Slot(11).target, 0x12730000u);  // the normal side's Key Priority page
  Show(pages_.me1_wipe_modify);
  EXPECT_EQ(Slot(0).target, 0x11510000u);
}

struct PressCase {
  const char* name;
  bool mp2_page;
  bool ok_slot;
  int32_t x, y;
  uint32_t requested;
  int32_t side;  // KeySignalSide afterwards (7 = left as it was)
};

// A press counts strictly inside a box, so x 100 and x 200, which lie on borders, request nothing,
// while x 150 and x 250 hit the boxes on either side. Fill and Source open the same page and
// differ only in the side they leave in KeySignalSide.
TEST_F(StatusBoxesTest, PressesOpenTheBoxPageStrictlyInsideTheFirstBoxHit) {
  const PressCase cases[] = {
      {"Key Fill sets the fill side", false, false, 150, 200, 0x12310003, 0},
      {"Key Source sets the key source side", false, false, 250, 200, 0x12310003, 1},
      {"On Trans with row 97", false, false, 450, 200, 0x12360000, 7},
      {"On Trans with row 98", false, true, 450, 200, 0x12360000, 7},
      {"Key Priority", false, false, 650, 200, 0x12730000, 7},
      {"Key Priority from the MP2 side", true, false, 650, 200, 0x12730000, 7},
      {"a border hits nothing", false, false, 100, 200, 0, 7},
      {"the shared border of two boxes", false, false, 200, 200, 0, 7},
      {"below the boxes", false, false, 150, 300, 0, 7},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetOkDmeSlot(c.ok_slot);
    Show(c.mp2_page ? pages_.me2_key7_mp2 : pages_.me2_key3);
    KeySignalSide = 7;
    // A pending request makes the component ignore a press, so this has to be zero before every
    // press or the case would measure nothing.
    RequestedPageId = 0;
    Press(c.x, c.y);
    EXPECT_EQ(RequestedPageId, c.requested);
    EXPECT_EQ(KeySignalSide, c.side);
  }
}

// The point is the one that opens Key Fill and sets side 0 in the test above. Both values staying
// as they were shows that the check for a pending request comes before the side is written, not
// just before the page is requested.
TEST_F(StatusBoxesTest, APressWhileAPageIsRequestedIsIgnored) {
  Show(pages_.me2_key3);
  KeySignalSide = 7;
  RequestedPageId = 0x11110000;
  Press(150, 200);
  EXPECT_EQ(RequestedPageId, 0x11110000u);
  EXPECT_EQ(KeySignalSide, 7);
}

// The first row covers x 100 to 299 and the second 200 to 399, so x 250 lies in both. The first
// row's 0x11110000 becomes 0x12310000 with the bank and key of the page; the second row would have
// given 0x12320000.
TEST_F(StatusBoxesTest, OverlappingBoxesGiveThePressToTheEarlierOne) {
  static const StatusBoxDef kOverlap[] = {
      {1, 100, 75, 299, 164, ST_RenderEmpty, {"Test@A"}, 0x11110000},
      {1, 200, 75, 399, 164, ST_RenderEmpty, {"Test@B"}, 0x11120000},
      {ST_ID_END},
  };
  static const TestPage page(0x12310400, "M/E-2@Key3@Type", kOverlap);
  AddPage(page);
  Show(page);
  Press(250, 100);
  EXPECT_EQ(RequestedPageId, 0x12310000u);
}

TEST_F(StatusBoxesTest, AValueReachesEveryItemOfItsPathAndOnlyThoseBoxesRedraw) {
  Show(pages_.me2_key3);
  Tick();
  // The first tick has drawn the page and cleared every mark, so a box found dirty further down
  // was marked by the value pushed there.
  for (const STObject& box : STObjects) ASSERT_EQ(box.dirty, 0);
  UpdateRecorder updates;
  // The main wipe pattern is item 4 of the Type box and item 3 of the Sub Mask box.
  Push("M/E-2@Wipe@Main Pattern@Pattern#12");
  EXPECT_STREQ(Slot(0).value[4], "12");
  EXPECT_STREQ(Slot(4).value[3], "12");
  EXPECT_EQ(Slot(0).dirty, 1);
  EXPECT_EQ(Slot(4).dirty, 1);
  EXPECT_EQ(Slot(1).dirty, 0);
  // Drops what was recorded up to here, so the list compared below holds the rectangles of this
  // one tick.
  updates.Clear();
  Tick();
  // Each entry is x, y, width and height: the Type box spans x 100 to 199 and the Sub Mask box 500
  // to 599. Two separate entries, not one joined rectangle, show that the boxes between them are
  // left alone.
  const std::vector<UpdateRect> expected = {{100, 75, 100, 90}, {500, 75, 100, 90}};
  EXPECT_EQ(updates.Rects(), expected);
  EXPECT_EQ(Slot(0).dirty, 0);
}

TEST_F(StatusBoxesTest, AValueTextIsCutTo1023Characters) {
  Show(pages_.me2_key3);
  const std::string path = "M/E-2@Key3@Type@Key Type";
  const std::string value(1500, 'v');
  // Calls the handler directly with the path, the value and the checksum of the path, the form in
  // which an item message reaches it.
  ST_Handle(MSG_ITEM, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>(value.c_str()),
            Path_Checksum(path.c_str()), 0);
  // The comparison reads up to the terminator, so it checks both the cut and that the text is
  // properly ended. The Source box in slot 1 reads the same path and must be cut in the same way.
  EXPECT_EQ(std::string(Slot(0).value[0]), value.substr(0, 1023));
  EXPECT_EQ(std::string(Slot(1).value[0]), value.substr(0, 1023));
}

// The two rows differ in their path, place and target. The one with a target is painted as the
// page comes up; the one with target 0 leaves the screen untouched until its item has a value and
// a tick follows.
TEST_F(StatusBoxesTest, ABoxWithoutAPageIsFirstDrawnWhenAValueArrives) {
  static const StatusBoxDef kTwo[] = {
      {1, 100, 75, 199, 164, ST_RenderEmpty, {"Test@Targeted"}, 0x11110000},
      {1, 200, 75, 299, 164, ST_RenderEmpty, {"Test@Untargeted"}, 0},
      {ST_ID_END},
  };
  static const TestPage page(0x12310100, "M/E-2@Key3@Type", kTwo);
  AddPage(page);
  Show(page);
  EXPECT_EQ(Probe(100, 75), ST_OUTER_FRAME);  // drawn by the page's first tick
  EXPECT_EQ(Probe(200, 75), 0u);
  Push("Test@Untargeted#1");
  Tick();
  EXPECT_EQ(Probe(200, 75), ST_OUTER_FRAME);
}

TEST_F(StatusBoxesTest, ANewPageShowsTheRenderersLastStateUntilItsOwnValuesArrive) {
  Show(pages_.me2_key3);
  PushAll({"M/E-2@Key3@Type@Key Type#Chroma", "M/E-2@Key3@Type@Key Invert#true"});
  Tick();
  // A reference to the table slot, not a copy. After the page changes it shows what the new page
  // has in slot 0, which the check near the end relies on.
  const STObject& type_box = Slot(0);
  EXPECT_EQ(Probe(102, 77), ST_FRAME_HIGHLIGHT);
  EXPECT_EQ(Probe(127, 102), ST_WHITE);  // the inverted CRK square

  // Wipes the first page's pixels, so whatever is found afterwards was drawn by the second page.
  screen_.Clear(0);
  Show(pages_.me2_key3_edge);  // same set, Edge tab: the Type box is not lit
  for (int32_t s = 0; Slot(s).id != ST_ID_END; ++s)
    for (int32_t i = 0; i < ST_ITEMS; ++i) ASSERT_EQ(Slot(s).value[i][0], '\0');
  EXPECT_EQ(Probe(102, 77), ST_FRAME_PLAIN);
  EXPECT_EQ(Probe(127, 102), ST_WHITE);  // CRK again, from the cache
  // A renderer that never drew has nothing to show: the Fill box stays empty.
  EXPECT_EQ(Probe(100, 165), 0u);
  EXPECT_EQ(CountOther(100, 165, 199, 254, 0), 0);

  // From the first value on, the box is drawn from its own slot. Key Invert has not arrived on
  // this page and is still empty, so it counts as not inverted, and the "true" remembered from the
  // previous page no longer has any effect.
  Push("M/E-2@Key3@Type@Key Type#Luminance");
  Tick();
  EXPECT_STREQ(type_box.value[0], "Luminance");
  EXPECT_EQ(Probe(127, 102), 0u);  // LUM, not inverted: an outlined square
  EXPECT_EQ(Probe(126, 101), ST_WHITE);
}

TEST_F(StatusBoxesTest, MoreThanEighteenRowsAreCutWithALogLine) {
  ASSERT_EQ(LogInit("/var/log2/md2.log", 1000000), 0);
  static std::vector<std::string> paths;
  static StatusBoxDef rows[20] = {};
  for (int32_t r = 0; r < 19; ++r) {
    paths.push_back("Test@Row" + std::to_string(r));
  }
  // The pointers are taken in a second loop, after the vector has its final size. A push_back that
  // reallocates moves the strings, and the pointers to short texts taken earlier would then
  // dangle.
  for (int32_t r = 0; r < 19; ++r) {
    rows[r].id = 1;
    rows[r].x1 = 100;
    rows[r].y1 = 75;
    rows[r].x2 = 199;
    rows[r].y2 = 164;
    rows[r].renderer = ST_RenderEmpty;
    rows[r].items[0] = paths[r].c_str();
  }
  rows[19].id = ST_ID_END;
  static const TestPage page(0x12310200, "M/E-2@Key3@Type", rows);
  AddPage(page);
  Show(page);
  EXPECT_EQ(Slot(17).id, 1);
  // The end marker needs a slot of its own after the 18 rows, so the table has to have room for 19
  // entries.
  EXPECT_EQ(Slot(18).id, ST_ID_END);
  const std::vector<std::string> lines = SentLines();
  // A row that is cut must not be subscribed either: 19 rows were given and 18 paths are sent,
  // rows 0 to 17.
  EXPECT_EQ(lines.size(), 18u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "add Test@Row18"), 0);
  EXPECT_NE(ReadFile(root_.At("/var/log2/md2.log")).find("Buffer overflow for ST Objects!!"),
            std::string::npos);
}

// Three rows are filled to the last item with different paths, so no path can be saved as a
// repeat. Every one must still go out in row order, and leaving the page must remove the same
// number.
TEST_F(StatusBoxesTest, AFullListOfSeenPathsStillSendsEveryPathAndWritesNothingPastIt) {
  static std::vector<std::string> paths;
  static StatusBoxDef rows[4] = {};
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t i = 0; i < ST_ITEMS; ++i) paths.push_back("Test@R" + std::to_string(r) + "@I" + std::to_string(i));
  for (int32_t r = 0; r < 3; ++r) {
    // Boxes stand side by side, 100 wide: row 2 covers x 300 to 399. The empty braces set every
    // item to null before the loop fills them in.
    rows[r] = {1, 100 + 100 * r, 75, 199 + 100 * r, 164, ST_RenderEmpty, {}, 0};
    for (int32_t i = 0; i < ST_ITEMS; ++i) rows[r].items[i] = paths[r * ST_ITEMS + i].c_str();
  }
  rows[3].id = ST_ID_END;
  static const TestPage page(0x12310300, "M/E-2@Key3@Type", rows);
  AddPage(page);
  Show(page);
  std::vector<std::string> lines = SentLines();
  EXPECT_EQ(lines.size(), static_cast<size_t>(3 * ST_ITEMS));
  EXPECT_EQ(lines.front(), "add Test@R0@I0");
  EXPECT_EQ(lines.back(), "add " + paths.back());
  Show(pages_.misc_wipe);
  lines = SentLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("remove Test@R", 0) == 0; }),
            3 * ST_ITEMS);
}

TEST_F(StatusBoxesTest, OnlyTheFirst256PathsAreRememberedForTheWalk) {
  // 256 different paths fill the list; after them a path met before is still sent once, while a
  // new path is sent every time it is met, as it cannot be remembered.
  constexpr int32_t kRemembered = 256;
  static std::vector<std::string> paths;  // the rows point into it after the test
  // The vector is static and would still hold its paths if the test ran again in the same process,
  // which would shift every index used below.
  paths.clear();
  for (int32_t i = 0; i < kRemembered; ++i) paths.push_back("Test@Seen@" + std::to_string(i));
  static const std::string late_a = "Test@Late@A", late_b = "Test@Late@B";
  using Paths = std::initializer_list<const std::string*>;
  std::vector<const char*> items;  // laid over the rows in order
  for (const std::string& p : paths) items.push_back(p.c_str());
  // Seven more items follow the 256 that fill the list. Items 5, 255 and 0 are remembered and add
  // nothing; late_a and late_b are met twice each and are sent twice each, so 260 lines are
  // expected from 263 items.
  for (const std::string* p : Paths{&paths[5], &late_a, &paths[255], &late_a, &late_b, &paths[0], &late_b})
    items.push_back(p->c_str());
  static StatusBoxDef rows[5] = {};
  // Rounds up, so a partly filled last row still counts.
  const int32_t row_count = (static_cast<int32_t>(items.size()) + ST_ITEMS - 1) / ST_ITEMS;
  // The array has five rows and one has to stay free for the end marker written at this index.
  ASSERT_LT(row_count, 5);
  for (int32_t r = 0; r < row_count; ++r) rows[r] = {1, 100 + 100 * r, 75, 199 + 100 * r, 164, ST_RenderEmpty, {}, 0};
  for (size_t i = 0; i < items.size(); ++i) rows[i / ST_ITEMS].items[i % ST_ITEMS] = items[i];
  rows[row_count].id = ST_ID_END;
  static const TestPage page(0x12310300, "M/E-2@Key3@Type", rows);
  AddPage(page);

  std::vector<std::string> expected = paths;
  for (const std::string* p : Paths{&late_a, &late_a, &late_b, &late_b}) expected.push_back(*p);
  Show(page);
  std::vector<std::string> lines = SentLines();
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], "add " + expected[i]) << i;
  Show(pages_.misc_wipe);
  // The removes are collected in the order sent, without their seven-character prefix. They must
  // repeat the adds exactly, late paths twice included, so that every add is balanced by one
  // remove.
  std::vector<std::string> removed;
  for (const std::string& l : SentLines())
    if (l.rfind("remove Test@", 0) == 0) removed.push_back(l.substr(7));
  EXPECT_EQ(removed, expected);
}

// Two kinds of value are told apart here. A well-formed one with a first field of 0 clears the
// reference and still travels on to the next component; one with fewer than three fields stops at
// this component.
TEST_F(StatusBoxesTest, AMalformedReferenceIsConsumedAndAFirstFieldOfZeroSetsNone) {
  Show(pages_.me2_key3);
  SentLines();
  Push("DME@Status@3D Param@Mode Status@Reference#0,5,1");
  EXPECT_EQ(Dme3dRefIndex, -1);
  EXPECT_EQ(Slot(0).renderer, ST_RenderKeyType);
  EXPECT_TRUE(SentLines().empty());
  // The path is the component's own: the next component sees a good value, not a bad one.
  st_test::AfterBoxes().items.clear();
  Push("DME@Status@3D Param@Mode Status@Reference#1,2");
  EXPECT_TRUE(st_test::AfterBoxes().items.empty());
  const char* path = "DME@Status@3D Param@Mode Status@Reference";
  // The direct call shows the result behind the empty list above: -1 for a malformed value, which
  // the next component then does not get to see.
  EXPECT_EQ(ST_Handle(MSG_ITEM, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("1,2"),
                      Path_Checksum(path), 0),
            -1);
  Push("DME@Status@3D Param@Mode Status@Reference#0,5,1");
  EXPECT_EQ(st_test::AfterBoxes().items.size(), 1u);
}

TEST_F(StatusBoxesTest, TheReferenceModeChoosesTheDme3dSetOnceOnDmePages) {
  Show(pages_.dme_location);
  EXPECT_EQ(Slot(0).renderer, ST_RenderDme3dLocalTarget);
  std::vector<std::string> lines = SentLines();
  EXPECT_EQ(lines.front(), "add DME@Status@3D Param@Mode Status@Reference");

  // Source mode with the local bit: the Local Source set, every box redrawn.
  Push("DME@Status@3D Param@Mode Status@Reference#42,1,0");
  // The first field is read as hexadecimal, so the text "42" is stored as 0x42. Choosing the set
  // rebuilds the table, which is why removes of the old paths come before the adds of the new
  // ones.
  EXPECT_EQ(Dme3dRefIndex, 0);
  EXPECT_EQ(Slot(0).renderer, ST_RenderDme3dLocalSource);
  EXPECT_EQ(Slot(0).id, ST_ID_DME3D);
  EXPECT_EQ(Slot(11).renderer, ST_RenderEmpty);
  for (int32_t s = 0; s < 12; ++s) EXPECT_EQ(Slot(s).dirty, 1);
  EXPECT_EQ(Dme3dRef[0].mode, 0x42u);
  EXPECT_EQ(Dme3dRef[0].second, 1u);
  lines = SentLines();
  EXPECT_EQ(lines.front(), "remove DME@Status@3D Param@Mode Status@Reference");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "add DME@Status@3D Param@Local@Skew@X"), lines.end());
  Tick();

  // The same mode again changes nothing.
  Push("DME@Status@3D Param@Mode Status@Reference#42,1,7");
  // An unchanged mode must not rebuild the table, as that would subscribe everything again and
  // redraw all boxes. The reference itself is still updated: the third field goes from 0 to 7.
  EXPECT_TRUE(SentLines().empty());
  EXPECT_EQ(Slot(0).dirty, 0);
  EXPECT_EQ(Dme3dRef[0].third, 7u);

  // Target mode with the global bit.
  Push("DME@Status@3D Param@Mode Status@Reference#11,4,0");
  EXPECT_EQ(Slot(0).renderer, ST_RenderDme3dGlobalTarget);
  // Neither local nor global: no set, nothing to redraw.
  Tick();
  Push("DME@Status@3D Param@Mode Status@Reference#2,8,0");
  EXPECT_EQ(Slot(0).renderer, ST_RenderDme3dGlobalTarget);
  for (int32_t s = 0; s < 12; ++s) EXPECT_EQ(Slot(s).dirty, 0);
}

// The values sent here are of the kind that switch the set on the DME location page. On the top
// page and on a key page the table must stay as it was built.
TEST_F(StatusBoxesTest, TheDmeTopPageAndOtherAreasKeepTheirBoxes) {
  Show(pages_.dme_top);
  Push("DME@Status@3D Param@Mode Status@Reference#42,1,0");
  EXPECT_EQ(Slot(0).renderer, ST_RenderDme3dLocalTarget);
  Show(pages_.me2_key3);
  Push("DME@Status@3D Param@Mode Status@Reference#11,3,0");
  EXPECT_EQ(Slot(0).renderer, ST_RenderKeyType);
}

TEST_F(StatusBoxesTest, MarkDirtyRedrawsThePairedProcessedKeyBox) {
  SetOkDmeSlot(true);
  Show(pages_.me2_key3);
  Tick();
  ASSERT_EQ(Slot(8).id, ST_ID_PROC_KEY_PAIR);
  // Slot 8 holds the pair row because a DME slot is available, and it is the box this call marks.
  // Slot 0 stays clean, so the argument 0 is not a slot number.
  EXPECT_EQ(ST_MarkDirty(0), 0);
  EXPECT_EQ(Slot(8).dirty, 1);
  EXPECT_EQ(Slot(0).dirty, 0);
  Tick();
  // The dispatcher marks it when a pair's combine item changes on an M/E page.
  Push("Global Effect@Ch1-Ch2@Combine@Ch2#true");
  EXPECT_EQ(Slot(8).dirty, 1);
  Tick();
  // Row 97 is not in the table.
  SetOkDmeSlot(false);
  Show(pages_.me2_key3);
  Tick();
  // Slot 8 now holds row 97 and stays clean, so the box is found by its row and not by its place.
  // With nothing to mark the call still has to be harmless.
  ST_MarkDirty(0);
  EXPECT_EQ(Slot(8).dirty, 0);
  EXPECT_EQ(ST_MarkDirty(5), 0);
}

// The flag decides while the table is built whether the two key assign rows exist, so the page has
// to be shown again after a change.
TEST_F(StatusBoxesTest, KeyAssignBoxesExistOnlyWithMp2AndReadTheirListOnce) {
  Mp2Flag[0] = 0;
  Show(pages_.me2_misc);
  EXPECT_EQ(Slot(4).id, ST_ID_END);
  std::vector<std::string> lines = SentLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "read Engineering Setup@Switcher@Config@PGM Config@List"),
            0);

  Mp2Flag[0] = 1;
  Show(pages_.me2_misc);
  EXPECT_EQ(Slot(4).renderer, ST_RenderPgmKeyAssign12);
  EXPECT_EQ(Slot(5).renderer, ST_RenderPgmKeyAssign34);
  lines = SentLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "read Engineering Setup@Switcher@Config@PGM Config@List"),
            1);
  // Two boxes depend on this list, yet one line names it, and that line is a "read" and not an
  // "add". Since nothing was subscribed, leaving the page must send no remove for it.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("PGM Config") != std::string::npos; }),
            1);
  Show(pages_.misc_wipe);
  lines = SentLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("PGM Config") != std::string::npos; }),
            0);
}

// The first five characters are the upper line of the text, "K" and the digits 1 to 4; the lower
// line after the line break is compared separately.
std::string KeyText(int32_t bank, int32_t bus) { return std::string(PgmKeyText[bank][bus], 5); }

TEST_F(StatusBoxesTest, PgmConfigListsSetTheKeysOfTheirBankAndBus) {
  EXPECT_STREQ(PgmKeyText[1][2], "K1234\n 5678");
  Show(pages_.me2_misc);
  // "M/E-2 PGM3" selects bank 1 and bus 2, both counted from zero. The third to sixth fields are
  // keys 1 to 4, and a disabled key becomes a blank, so Enable, Disable, Enable, Disable gives "K1
  // 3 ". The lower line and the other buses stay unchanged.
  Push("Engineering Setup@Switcher@Config@PGM Config@List#M/E-2 PGM3,x,Enable,Disable,Enable,Disable,a,b,c,d");
  EXPECT_EQ(KeyText(1, 2), "K1 3 ");
  EXPECT_STREQ(PgmKeyText[1][2] + 5, "\n 5678");
  EXPECT_EQ(KeyText(1, 0), "K1234");
  // With all four keys disabled the "K" goes too, leaving five blanks.
  Push("Engineering Setup@Switcher@Config@PGM Config@List#M/E-2 PGM3,x,Disable,Disable,Disable,Disable,a,b,c,d");
  EXPECT_EQ(KeyText(1, 2), "     ");
  // Nine fields, or a list of another bank, change nothing.
  Push("Engineering Setup@Switcher@Config@PGM Config@List#M/E-2 PGM3,x,Enable,Enable,Enable,Enable,a,b,c");
  EXPECT_EQ(KeyText(1, 2), "     ");
  Show(pages_.me3_misc);
  Push("Engineering Setup@Switcher@Config@PGM Config@List#M/E-2 PGM3,x,Enable,Enable,Enable,Enable,a,b,c,d");
  EXPECT_EQ(KeyText(1, 2), "     ");
  // The list names M/E-2 while the page is M/E-3's. It must not change its own bank, nor land in
  // the bank of the page.
  EXPECT_EQ(KeyText(2, 2), "K1234");
  // The PGM/PST bank is the last entry.
  EXPECT_EQ(ST_ParsePgmConfig("P/P PGM1,x,Enable,Disable,Disable,Disable,a,b,c,d"), 0);
  EXPECT_EQ(KeyText(build::MeCount, 0), "K1234");  // the page is M/E-3's
}

// What a press on the clip transition box opens depends on values received before it. The request
// is set back to zero between presses, since a pending one would block the next.
TEST_F(StatusBoxesTest, ClipBoxesOpenTheirPagesFromTheirValues) {
  Show(pages_.me2_clip);
  Press(200, 120);
  EXPECT_EQ(RequestedPageId, 0u);  // not a frame-memory clip transition
  PushAll({"M/E-2@Misc@Transition@Clip Transition Type#FM1&2", "M/E-2@Misc@Transition@Transition Type@Wipe#true"});
  Press(200, 120);
  EXPECT_EQ(RequestedPageId, 0x12510000u);
  RequestedPageId = 0;
  // Wipe is switched off in the same step, so DME Wipe is the one type in force and the press goes
  // to 0x1261 instead of 0x1251.
  PushAll({"M/E-2@Misc@Transition@Transition Type@Wipe#false", "M/E-2@Misc@Transition@Transition Type@DME Wipe#true"});
  Press(200, 120);
  EXPECT_EQ(RequestedPageId, 0x12610000u);
  RequestedPageId = 0;
  Press(200, 200);
  EXPECT_EQ(RequestedPageId, 0x12760001u);
  RequestedPageId = 0;
  Press(500, 200);  // the timeline box has no action
  EXPECT_EQ(RequestedPageId, 0u);
}

// A null set is the teardown call and returns 1. It removes the subscriptions, puts the end marker
// in slot 0 and clears the stored reference; the second call finds an empty table and sends
// nothing.
TEST_F(StatusBoxesTest, TeardownEmptiesTheTableAndClearsTheReference) {
  Show(pages_.dme_location);
  Push("DME@Status@3D Param@Mode Status@Reference#42,1,0");
  SentLines();
  EXPECT_EQ(ST_Create(nullptr, 0), 1);
  EXPECT_EQ(Slot(0).id, ST_ID_END);
  EXPECT_EQ(Dme3dRef[0].mode, 0u);
  EXPECT_EQ(Dme3dRef[0].second, 0u);
  std::vector<std::string> lines = SentLines();
  EXPECT_EQ(lines.front(), "remove DME@Status@3D Param@Mode Status@Reference");
  // A second teardown has nothing to remove.
  ST_Create(nullptr, 0);
  EXPECT_TRUE(SentLines().empty());
}

}  // namespace

namespace {

// swmenu4 on system type 2048: the Edge box of a key without processed-key pages (no entry in
// the key flag table) takes no touch.
TEST_F(StatusBoxesTest, SwMenu4EdgeBoxOfAKeyWithoutProcessedKeyPagesTakesNoTouchOn2048) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 has no key flag table";
  // The model is global state that other tests read, so it is kept here and put back at the end.
  const int32_t kept_type = SwrModelType;
  Show(pages_.me2_key3);
  const STObject& edge = Slot(2);
  // The middle of the box is well away from its borders, where a press does not count.
  const int32_t x = (edge.x1 + edge.x2) / 2, y = (edge.y1 + edge.y2) / 2;
  const struct {
    int32_t type, flag;
    uint32_t requested;
  } cases[] = {{2048, 0, 0}, {2048, 1, 0x12320000}, {1024, 0, 0x12320000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " flag " + std::to_string(c.flag));
    SwrModelType = c.type;
    // Bank and key are counted from zero: 1 and 2 mean Key3 of M/E-2, the page shown. The flag
    // matters on type 2048 alone, as the third case has it at 0 on type 1024 and the box still
    // opens its page.
    SetMeKeyFlag(1, 2, c.flag);
    RequestedPageId = 0;
    Press(x, y);
    EXPECT_EQ(RequestedPageId, c.requested);
  }
  SwrModelType = kept_type;
  SetMeKeyFlag(1, 2, 1);
  RequestedPageId = 0;
}

// The PGM Config bank of each page area; swmenu4 has no M/E-5, so its 0x82 area counts as M/E-1.
TEST_F(StatusBoxesTest, EachAreaNamesItsPgmConfigBank) {
  const uint32_t kept = CurrentPageId;
  const struct {
    uint32_t page;
    int32_t bank;
  } cases[] = {{0x11110000, 0}, {0x12110000, 1}, {0x13110000, 2}, {0x81110000, 3},
               {0x82110000, build::FourMe ? 0 : 4}, {0x14110000, build::MeCount}, {0x41110000, 0}};
  // The function looks at the current page id, so setting that is enough and no page has to be
  // created. An area outside the banks, such as 0x41, falls back to bank 0, and the PGM/PST area
  // 0x14 gets the entry after the last M/E.
  for (const auto& c : cases) {
    CurrentPageId = c.page;
    EXPECT_EQ(ST_PgmBankOfPage(), c.bank) << std::hex << c.page;
  }
  CurrentPageId = kept;
}

}  // namespace
