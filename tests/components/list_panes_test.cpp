// The list panes through the dispatcher: pull-down layout, directory pages, select, popup and
// image lists, find and the key-frame run pane.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/panes.h"
#include "core/graphics.h"
#include "tests/components/pane_support.h"

using namespace pane_test;

namespace {

// The tests judge a pane by its record from Popup_Find, by pixels, and by the messages logged
// after a saved index, so that index has to be taken before the touch it is meant to cover.
class ListPanes : public PaneTest {
 protected:
  // The b of the one LMSG_PANEQUIT seen from `from` on (-99 when none or several).
  intptr_t Answer(size_t from) {
    // The answers expected here are 0, 1 for OK, or the id of the chosen key, so -99 fails the
    // comparison when the message is missing or comes twice.
    const auto quit = ProbeOf(LMSG_PANEQUIT, from);
    return quit.size() == 1 ? quit[0].b : -99;
  }
  void TouchKey(int32_t pane, int32_t key) {
    const Point p = KeyCentre(pane, key);
    // A failed ASSERT leaves just this helper: the touch is skipped and the failure recorded, but
    // the calling test runs on.
    ASSERT_GE(p.x, 0) << "no key " << key;
    Touch(p.x, p.y);
  }
};

TEST_F(ListPanes, PullDownStaysLeftOfTheKnobsAndWrapsIntoColumns) {
  ShowProbe();
  PaneEntry entries[] = {{1, "A", 0}, {2, "B", 0}, {3, "C", 0}, {4, "D", 0},
                         {5, "E", 0}, {6, "F", 0}, {-1, nullptr, 0}};
  // Tops at 315, 357, 399, 441; a fifth at 483 would pass 465.
  const int32_t id = OpenPullDownPopup(entries, 650, 300);
  PaneRecord* p = Popup_Find(id);
  ASSERT_NE(p, nullptr);
  const PaneButtonRecord* k = p->keys;
  // Entries fill a column from the top, 42 pixels apart, before the next one starts 92 pixels
  // further right: index 3 is the fourth in the first column and index 4 opens the second.
  EXPECT_EQ(k[3].x, k[0].x);
  EXPECT_EQ(k[3].y, k[0].y + 3 * 42);
  EXPECT_EQ(k[4].x, k[0].x + 92);
  EXPECT_EQ(k[4].y, k[0].y);
  EXPECT_EQ(p->w, k[5].x2 + 15);
  EXPECT_EQ(p->h, k[3].y2 + 15);
  EXPECT_EQ(p->x, 691 - p->w);
  EXPECT_LE(p->x + p->w + 9, 700);
  EXPECT_EQ(p->y, 300);

  // Left of the limit the pane stays where it was asked for; a chosen entry is the answer.
  const int32_t near = OpenPullDownPopup(entries, 150, 100);
  EXPECT_EQ(Popup_Find(near)->x, 150);
  Ticks(20);
  const size_t from = ProbeLog().size();
  TouchKey(near, 5);
  EXPECT_EQ(Answer(from), 5);
}

// PaneEntry holds a bare char pointer, so the names need storage that outlives Directory. A
// further call clears this list and leaves entries made earlier pointing at nothing valid.
std::vector<std::string> g_names;
std::vector<PaneEntry> Directory(int32_t n) {
  g_names.clear();
  for (int32_t i = 0; i < n; ++i) g_names.push_back("file" + std::to_string(i + 1));
  std::vector<PaneEntry> entries;
  // The pointers are taken once the list is complete. While it grows the strings may move, and a
  // short one such as "file1" may keep its characters inside the string object, so a pointer taken
  // in the first loop could dangle.
  for (int32_t i = 0; i < n; ++i) entries.push_back({100 + i, g_names[static_cast<size_t>(i)].c_str(), 0});
  entries.push_back({-1, nullptr, 0});
  return entries;
}

TEST_F(ListPanes, DirectoryPagesThroughFortyEntriesAPage) {
  ShowProbe();
  std::vector<PaneEntry> entries = Directory(41);
  // 41 entries at 40 a page make two pages: word[0] holds that count, word[1] the current page
  // counted from 1. "none" matches no entry, which leaves the pane on page 1.
  const int32_t id = OpenDirectoryPopup(entries.data(), 500, 500, "none");
  PaneRecord* p = Popup_Find(id);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 157);
  EXPECT_EQ(p->y, 105);
  SDL_Surface* entry = Graphics_Image(IMG_PD_p0o0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(p->w, entry->w + 397);
  EXPECT_EQ(p->h, entry->h + 368);
  EXPECT_EQ(p->word[0], 2);
  EXPECT_EQ(p->word[1], 1);
  EXPECT_EQ(PaneKey(id, 10000)->disabled, 1u);  // back greyed on page 1
  EXPECT_EQ(PaneKey(id, 10001)->disabled, 0u);
  Ticks(20);
  const int32_t text_y = p->y + p->h - 45;
  EXPECT_TRUE(ShowsLike(p->x + 15, text_y, 90, Font_Height(9), 0x6E7E7B,
                        [](int32_t x, int32_t y) { Draw_Text(x, y, "Page:1/2", 9, 0xFFFFFF); }));
  // Entry 41 stands in the first place of page 2.
  EXPECT_EQ(PaneKey(id, 140)->x, PaneKey(id, 100)->x);
  EXPECT_EQ(PaneKey(id, 140)->y, PaneKey(id, 100)->y);

  TouchKey(id, 10001);
  EXPECT_EQ(p->word[1], 2);
  EXPECT_EQ(PaneKey(id, 10001)->disabled, 1u);
  EXPECT_EQ(PaneKey(id, 10000)->disabled, 0u);
  Ticks(20);
  EXPECT_TRUE(ShowsLike(p->x + 15, text_y, 90, Font_Height(9), 0x6E7E7B,
                        [](int32_t x, int32_t y) { Draw_Text(x, y, "Page:2/2", 9, 0xFFFFFF); }));
  // The place of entry 2 is empty on page 2: a press there starts nothing and closes nothing.
  const Point second = KeyCentre(id, 101);
  Press(second.x, second.y);
  EXPECT_EQ(PaneKey(id, 101)->timer, 0);
  Ticks(200);
  EXPECT_TRUE(IsPopupOpen(id));

  TouchKey(id, 10000);
  EXPECT_EQ(p->word[1], 1);
  EXPECT_EQ(PaneKey(id, 10000)->disabled, 1u);
  EXPECT_EQ(PaneKey(id, 10001)->disabled, 0u);
  const size_t from = ProbeLog().size();
  Touch(100, 580);  // outside the pane
  EXPECT_EQ(Answer(from), 0);
}

TEST_F(ListPanes, DirectoryOpensOnThePageOfTheCurrentName) {
  ShowProbe();
  std::vector<PaneEntry> entries = Directory(41);
  // The name picks the page: file41 is index 40, which lies on page 2, and its key 140 starts out
  // selected.
  const int32_t id = OpenDirectoryPopup(entries.data(), 0, 0, "file41");
  EXPECT_EQ(Popup_Find(id)->word[1], 2);
  EXPECT_EQ(PaneKey(id, 140)->selected, 1u);
  EXPECT_EQ(PaneKey(id, 10001)->disabled, 1u);
  EXPECT_EQ(PaneKey(id, 10000)->disabled, 0u);
  Ticks(20);
  const size_t from = ProbeLog().size();
  TouchKey(id, 140);
  EXPECT_EQ(Answer(from), 140);
}

TEST_F(ListPanes, DirectoryChoiceMovesTheSelection) {
  ShowProbe();
  // Ids are 100 plus the index, so file1 is key 100 and file3 key 102. The press has to clear the
  // old key as well as mark the new one, or two names would look current.
  std::vector<PaneEntry> entries = Directory(3);
  const int32_t id = OpenDirectoryPopup(entries.data(), 0, 0, "file1");
  EXPECT_EQ(Popup_Find(id)->word[0], 1);
  EXPECT_EQ(PaneKey(id, 10000)->disabled, 1u);
  EXPECT_EQ(PaneKey(id, 10001)->disabled, 1u);  // one page: both greyed
  Ticks(20);
  Press(KeyCentre(id, 102).x, KeyCentre(id, 102).y);
  EXPECT_EQ(PaneKey(id, 100)->selected, 0u);
  EXPECT_EQ(PaneKey(id, 102)->selected, 1u);
}

TEST_F(ListPanes, SelectOkWritesTheSelections) {
  ShowProbe();
  // The state field is the starting selection and also the result. The pane writes into this array
  // when OK is touched, so the array has to live as long as the pane is open.
  PaneEntry entries[] = {{1, "A", 1}, {2, "B", 0}, {3, "C", 1}, {4, "D", 0}, {-1, nullptr, 0}};
  const int32_t id = OpenSelectPopup(entries, 2, 2);
  PaneRecord* p = Popup_Find(id);
  // 154 by 164 pixels, centred on 400, 300, puts the corner at 323, 218.
  EXPECT_EQ(p->w, 2 * 64 + 26);
  EXPECT_EQ(p->h, 2 * 44 + 76);
  EXPECT_EQ(p->x, 400 - p->w / 2);
  EXPECT_EQ(p->y, 300 - p->h / 2);
  EXPECT_EQ(PaneKey(id, 1)->selected, 1u);
  EXPECT_EQ(PaneKey(id, 2)->selected, 0u);
  Ticks(20);
  TouchKey(id, 1);  // off
  TouchKey(id, 2);  // on
  EXPECT_EQ(entries[0].state, 1u) << "written only on OK";
  const size_t from = ProbeLog().size();
  TouchKey(id, PANE_KEY_OK);
  EXPECT_EQ(Answer(from), 1);
  EXPECT_EQ(entries[0].state, 0u);
  EXPECT_EQ(entries[1].state, 1u);
  EXPECT_EQ(entries[2].state, 1u);
  EXPECT_EQ(entries[3].state, 0u);
}

TEST_F(ListPanes, PopupListChoices) {
  ShowProbe();
  struct Case {
    const char* what;
    int32_t current;
    int32_t disable, hide;  // key ids greyed / hidden before the touch
    int32_t touch;          // key id touched
    intptr_t answer;        // LMSG_PANEQUIT b, or -1 when the pane stays open
  };
  // The current choice is an index from 0, the touched key an id from 1: current 1 marks key 2,
  // and touching that key again answers nothing. Ids start at 1, so the 0 of Cancel cannot be
  // taken for a choice, and a 0 for disable or hide means no such call.
  const Case cases[] = {
      {"a choice", -1, 0, 0, 3, 3},
      {"the current choice again", 1, 0, 0, 2, -1},
      {"a greyed choice", -1, 4, 0, 4, -1},
      {"a hidden choice", -1, 0, 5, 5, -1},
      {"cancel", 0, 0, 0, PANE_KEY_OK, 0},
  };
  for (const Case& c : cases) {
    const int32_t id = OpenPopupList(0, c.current);
    ASSERT_NE(id, 0);
    PaneRecord* p = Popup_Find(id);
    EXPECT_EQ(p->w, 4 * 78 + 26);
    EXPECT_EQ(p->h, 4 * 43 + 76);
    if (c.disable) DisablePopupButton(id, c.disable);
    if (c.hide) HidePopupButton(id, c.hide);
    Ticks(20);
    const size_t from = ProbeLog().size();
    TouchKey(id, c.touch);
    if (c.answer < 0) {
      EXPECT_TRUE(IsPopupOpen(id)) << c.what;
      EXPECT_TRUE(ProbeOf(LMSG_PANEBTNSEL, from).empty()) << c.what;
      // Nothing was answered, so the pane is still there and has to be closed by hand before the
      // next case opens its own.
      ClosePopup(id);
    } else {
      EXPECT_EQ(Answer(from), c.answer) << c.what;
    }
  }
  // A current entry outside the list selects nothing.
  for (int32_t current : {99, 16, -5}) {
    const int32_t id = OpenPopupList(0, current);
    PaneRecord* p = Popup_Find(id);
    for (int32_t i = 0; p->keys[i].id >= 0; ++i) EXPECT_EQ(p->keys[i].selected, 0u) << current;
    ClosePopup(id);
  }
  // Kinds run from 0 to 4. Outside them no pane opens and the id returned is 0.
  EXPECT_EQ(OpenPopupList(5, 0), 0);
  EXPECT_EQ(OpenPopupList(-1, 0), 0);
}

// A pane with a bottom row of action keys ends its dark inner ground 61 pixels above its bottom.
TEST_F(ListPanes, ThePopupListsDarkGroundLeavesRoomForItsKeyRow) {
  const int32_t id = OpenPopupList(0, -1);
  ASSERT_NE(id, 0);
  Ticks(20);
  const PaneRecord* p = Popup_Find(id);
  const int32_t x = p->x + 12;
  EXPECT_EQ(Probe(x, p->y + p->h - 61), 0x100E18u);
  EXPECT_EQ(Probe(x, p->y + p->h - 60), 0x6E7E7Bu);
  EXPECT_EQ(Probe(x, p->y + 10), 0x100E18u);
  ClosePopup(id);
}

TEST_F(ListPanes, PopupListKindsHoldTheirFormats) {
  ShowProbe();
  struct Kind {
    int32_t kind, cols, rows, first_id;
    const char* last_label;  // label of the last key with an entry
  };
  for (const Kind& k : {Kind{0, 4, 4, 1, "1080P/\n59.94"}, Kind{1, 4, 2, 1, "1080i/\n59.94"},
                        Kind{2, 4, 4, 1, "1080P/\n59.94"}, Kind{3, 4, 4, 1, "Frame\nDelay"},
                        Kind{4, 4, 4, 1, "Frame\nDelay"}}) {
    const int32_t id = OpenPopupList(k.kind, -1);
    PaneRecord* p = Popup_Find(id);
    int32_t n = 0;
    const char* last = nullptr;
    // Empty cells have id 0 and count as well, so a 4 x 4 kind gives 17 and a 4 x 2 kind 9: the
    // grid and the Cancel key. A negative id ends the table.
    for (; p->keys[n].id >= 0; ++n)
      if (p->keys[n].id != 0 && p->keys[n].id != PANE_KEY_OK) last = p->keys[n].label;
    EXPECT_EQ(n, k.cols * k.rows + 1) << k.kind;
    EXPECT_EQ(p->keys[0].id, k.first_id);
    EXPECT_STREQ(last, k.last_label) << k.kind;
    ClosePopup(id);
  }
}

// Every cell of every popup list kind, in order: its id and label (id 0 an empty cell).
TEST_F(ListPanes, PopupListKindsHoldEveryCell) {
  ShowProbe();
  using Cells = std::vector<std::pair<int32_t, std::string>>;
  // Cells run row by row, four to a row. An id means the same format in each kind that has it,
  // wherever its cell lies: 5 is at index 6 here and at index 4 in the next kind. The pane answers
  // with the id, not the index.
  const Cells kind0 = {{1, "576i/50"}, {2, "480i/59.94"}, {0, ""}, {0, ""},
                       {3, "720P/\n  50"}, {4, "720P/\n59.94"}, {5, "1080i/\n  50"}, {6, "1080i/\n59.94"},
                       {8, "1080PsF/\n  23.98"}, {9, "1080PsF/\n    24"}, {10, "1080PsF/\n    25"},
                       {11, "1080PsF/\n  29.97"}, {13, "1080P/\n  50"}, {14, "1080P/\n59.94"}, {0, ""}, {0, ""}};
  Cells kind3 = kind0;
  kind3.back() = {15, "Frame\nDelay"};
  const Cells kinds[] = {
      kind0,
      {{1, "576i/50"}, {2, "480i/59.94"}, {3, "720P/\n  50"}, {4, "720P/\n59.94"}, {5, "1080i/\n  50"},
       {6, "1080i/\n59.94"}, {0, ""}, {0, ""}},
      {{1, "576i/50"}, {2, "480i/59.94"}, {3, "720P/\n  50"}, {4, "720P/\n59.94"}, {5, "1080i/\n  50"},
       {6, "1080i/\n59.94"}, {7, "1080i/\n  60"}, {15, "Frame\nDelay"}, {8, "1080PsF/\n  23.98"},
       {9, "1080PsF/\n    24"}, {10, "1080PsF/\n    25"}, {11, "1080PsF/\n  29.97"}, {12, "1080PsF/\n    30"},
       {13, "1080P/\n  50"}, {14, "1080P/\n59.94"}, {0, ""}},
      kind3,
      {{1, "576i/50"}, {2, "480i/59.94"}, {16, "576i/50\n(with FS)"}, {17, "480i/59.94\n(with FS)"},
       {3, "720P/\n  50"}, {4, "720P/\n59.94"}, {5, "1080i/\n  50"}, {6, "1080i/\n59.94"}, {0, ""}, {0, ""},
       {10, "1080PsF/\n    25"}, {11, "1080PsF/\n  29.97"}, {0, ""}, {0, ""}, {0, ""}, {15, "Frame\nDelay"}},
  };
  for (int32_t kind = 0; kind < 5; ++kind) {
    const int32_t id = OpenPopupList(kind, -1);
    PaneRecord* p = Popup_Find(id);
    ASSERT_NE(p, nullptr) << kind;
    Cells got;
    // Stopping at the number of expected cells keeps the Cancel key, which stands behind the grid,
    // out of the comparison.
    for (size_t n = 0; n < kinds[kind].size() && p->keys[n].id >= 0; ++n) {
      const bool empty = p->keys[n].id == 0;
      got.push_back({p->keys[n].id, empty || !p->keys[n].label ? "" : p->keys[n].label});
    }
    EXPECT_EQ(got, kinds[kind]) << "kind " << kind;
    ClosePopup(id);
  }
}

TEST_F(ListPanes, ImageListFramesTheCurrentId) {
  ShowProbe();
  // One number, two keys: 3 selects index 3, which is key id 4, and puts the white frame round key
  // id 3. The probes 5 pixels left of a key meet the frame or the dark ground.
  const int32_t id = OpenPopupListEx(0, 3);
  PaneRecord* p = Popup_Find(id);
  EXPECT_EQ(p->w, 4 * 100 + 26);
  EXPECT_EQ(p->h, 2 * 90 + 76);
  EXPECT_EQ(p->keys[3].selected, 1u);  // index 3
  Ticks(20);
  const PaneButtonRecord* framed = PaneKey(id, 3);
  const PaneButtonRecord* other = PaneKey(id, 4);
  EXPECT_EQ(Probe(p->x + framed->x - 5, p->y + framed->y + 20), 0xFFFFFFu);
  EXPECT_EQ(Probe(p->x + other->x - 5, p->y + other->y + 20), 0x100E18u);
  const size_t from = ProbeLog().size();
  TouchKey(id, 6);
  EXPECT_EQ(Answer(from), 6);
  const int32_t cancel = OpenPopupListEx(0, 99);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(Popup_Find(cancel)->keys[i].selected, 0u);
  Ticks(20);
  const size_t later = ProbeLog().size();
  TouchKey(cancel, PANE_KEY_OK);
  EXPECT_EQ(Answer(later), 0);
  EXPECT_EQ(OpenPopupListEx(1, 0), 0);
}

// current is an index for the selection and an id for the white frame: 0 selects the first key and
// frames none (ids start at 1); 8, past the grid, frames the last key and selects none, not even
// the Cancel key that follows the grid in the key table.
TEST_F(ListPanes, ImageListSelectsByIndexAndFramesById) {
  ShowProbe();
  struct Case {
    int32_t current;
    int32_t selected_index;  // -1 none
    int32_t framed_id;       // 0 none
  } cases[] = {{0, 0, 0}, {8, -1, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    const int32_t id = OpenPopupListEx(0, c.current);
    PaneRecord* p = Popup_Find(id);
    ASSERT_NE(p, nullptr);
    // The loop runs to index 8 to take in the Cancel key behind the eight grid keys.
    for (int32_t i = 0; i <= 8; ++i) EXPECT_EQ(p->keys[i].selected, i == c.selected_index ? 1u : 0u) << i;
    EXPECT_EQ(PaneKey(id, PANE_KEY_OK)->selected, 0u);
    Ticks(20);
    for (int32_t key = 1; key <= 8; ++key) {
      const PaneButtonRecord* k = PaneKey(id, key);
      EXPECT_EQ(Probe(p->x + k->x - 5, p->y + k->y + 20), key == c.framed_id ? 0xFFFFFFu : 0x100E18u) << key;
    }
    ClosePopup(id);
  }
}

TEST_F(ListPanes, FindPaneBusyLampAndAnswers) {
  ShowProbe();
  // The last argument opens the pane busy: the Find key starts selected, the lamp 25 pixels in
  // from the corner is lit, and touches on Find or outside the pane are ignored until the busy
  // state is cleared.
  const int32_t id = OpenFindPopup(300, 200, 1);
  PaneRecord* p = Popup_Find(id);
  EXPECT_EQ(p->w, 175);
  EXPECT_EQ(p->h, 150);
  EXPECT_EQ(PaneKey(id, 16)->selected, 1u);
  // The keys' images, labels and places.
  struct Key {
    int32_t id;
    const char* label;
    uint32_t image_kind;
    int32_t x, y;
  };
  for (const Key& k : {Key{16, "Find", 7, 46, 15}, Key{17, "< Prev", 13, 25, 85}, Key{18, "Next >", 13, 99, 85}}) {
    const PaneButtonRecord* key = PaneKey(id, k.id);
    ASSERT_NE(key, nullptr) << k.id;
    EXPECT_STREQ(key->label, k.label);
    EXPECT_EQ(key->image_kind, k.image_kind) << k.id;
    EXPECT_EQ(key->x, k.x) << k.id;
    EXPECT_EQ(key->y, k.y) << k.id;
  }
  Ticks(20);
  EXPECT_EQ(Probe(325, 225), 0x00DDD4u);
  const size_t from = ProbeLog().size();
  Touch(KeyCentre(id, 16).x, KeyCentre(id, 16).y);  // busy: the press does nothing
  Touch(100, 100);
  EXPECT_TRUE(IsPopupOpen(id));
  EXPECT_TRUE(ProbeOf(LMSG_PANEBTNSEL, from).empty());
  // The lamp is redrawn inside the call: the probe that follows sees it dark with no tick in
  // between.
  EXPECT_EQ(SetFindPopupBusy(0), 0);
  EXPECT_EQ(Probe(325, 225), 0x505050u);
  // Key 18 posts its id and leaves the pane open for further steps, while key 16 ends the pane and
  // gives 16 as the answer.
  TouchKey(id, 18);  // reaches the page only
  const auto next = ProbeOf(LMSG_PANEBTNSEL, from);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].a, 18);
  EXPECT_TRUE(IsPopupOpen(id));
  TouchKey(id, 16);
  EXPECT_EQ(Answer(from), 16);
  const int32_t outside = OpenFindPopup(300, 200, 0);
  Ticks(20);
  const size_t later = ProbeLog().size();
  Touch(100, 100);
  EXPECT_EQ(Answer(later), 0);
  EXPECT_FALSE(IsPopupOpen(outside));
  EXPECT_EQ(SetFindPopupBusy(1), 0);  // none open: nothing happens
}

TEST_F(ListPanes, KeyFrameRunPaneClosesOnClose) {
  ShowProbe();
  // This pane takes no position from the caller and opens at 200, 100.
  const int32_t id = OpenKeyFrameRunPopup();
  PaneRecord* p = Popup_Find(id);
  EXPECT_EQ(p->x, 200);
  EXPECT_EQ(p->y, 100);
  EXPECT_STREQ(p->title, "");
  Ticks(20);
  // Taken before both touches, so the answer would be -99 if key 8 had posted an LMSG_PANEQUIT
  // too. Key 255 is the one that ends the pane, with 0.
  const size_t from = ProbeLog().size();
  TouchKey(id, 8);
  EXPECT_TRUE(IsPopupOpen(id));
  TouchKey(id, 255);
  EXPECT_EQ(Answer(from), 0);
}

}  // namespace
