// The pane engine and the light panes through the dispatcher: the answer cycle, routing while a
// pane is open, key timers, the close paths and stacking, scrolling text and the progress bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/panes.h"
#include "tests/components/pane_support.h"
#include "tests/support/screen.h"

using namespace pane_test;

namespace {

// Corners of the screen area compared before and after a pane. Both corners count, so a row is 798
// - 97 + 1 = 702 pixels wide, which the stacking test relies on when it indexes a snapshot.
constexpr int32_t kSaveX = 97, kSaveY = 73, kSaveX1 = 798, kSaveY1 = 598;

class Panes : public PaneTest {};

TEST_F(Panes, ConfirmAnswersAfterTheFlashAndRestoresTheScreen) {
  struct Case {
    int32_t x, y;
    intptr_t answer;
  };
  // "Yes" at pane-relative (97, 247), "No" at (210, 247) of the pane at (200, 140); each key's
  // first column counts.
  for (const Case& c : {Case{302, 392, 1}, Case{415, 392, 2}, Case{297, 392, 1}, Case{410, 392, 2}}) {
    ShowProbe();
    // The snapshot must be taken after the page is shown and before the pane opens; it is the
    // reference for the final check that the closed pane left no trace.
    const std::vector<RgbColor> before = Area(kSaveX, kSaveY, kSaveX1, kSaveY1);
    const int32_t id = OpenConfirmPopup("T", 1, "text");
    ASSERT_GE(id, 1);
    Tick(10);  // the pane draws itself
    EXPECT_NE(Area(kSaveX, kSaveY, kSaveX1, kSaveY1), before);
    // The log keeps growing through a test, so its length is noted here and later queries look
    // only at entries from this index on.
    const size_t from = ProbeLog().size();
    Press(c.x, c.y);
    Release(c.x, c.y);
    EXPECT_TRUE(ProbeOf(MSG_PRESS, from).empty()) << "the press is the pane's";
    // The answer falls due 150 ms after the press: 140 ms must still show no report, and the next
    // 10 ms must bring it.
    Ticks(140);
    EXPECT_TRUE(ProbeOf(LMSG_PANEBTNSEL, from).empty()) << "the key flashes first";
    Tick(10);
    const auto chosen = ProbeOf(LMSG_PANEBTNSEL, from);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].a, c.answer);
    EXPECT_EQ(GetTopPopup(), 0);
    const auto quit = ProbeOf(LMSG_PANEQUIT, from);
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0].a, id);
    EXPECT_EQ(quit[0].b, c.answer);
    // LMSG_PANEQUIT comes after the key's report.
    size_t key_at = 0, quit_at = 0;
    // ProbeOf filters by one code and so loses the order between codes. Walking the whole log
    // gives both positions, and the two size checks above ensure each index stands for exactly one
    // entry.
    for (size_t i = from; i < ProbeLog().size(); ++i) {
      if (ProbeLog()[i].code == LMSG_PANEBTNSEL) key_at = i;
      if (ProbeLog()[i].code == LMSG_PANEQUIT) quit_at = i;
    }
    EXPECT_LT(key_at, quit_at);
    EXPECT_EQ(Area(kSaveX, kSaveY, kSaveX1, kSaveY1), before);
  }
}

TEST_F(Panes, OpenPaneTakesTicksAndPressesButNotValues) {
  ShowProbe();
  EXPECT_EQ(Popup_Event(MSG_TICK, 10, 0, 0, 0), 0);  // nothing open: nothing taken
  EXPECT_EQ(GetTopPopup(), 0);
  OpenMessagePopup("Note", 0, "text");
  const size_t from = ProbeLog().size();
  // While a pane is open the page gets MSG_PANETICK in place of MSG_TICK, with the same elapsed
  // time, so page code that counts time has to handle both.
  Tick(25);
  const auto pane_ticks = ProbeOf(MSG_PANETICK, from);
  ASSERT_EQ(pane_ticks.size(), 1u);
  EXPECT_EQ(pane_ticks[0].a, 25);
  EXPECT_TRUE(ProbeOf(MSG_TICK, from).empty());
  Press(120, 80);  // no key there
  Release(120, 80);
  EXPECT_TRUE(ProbeOf(MSG_PRESS, from).empty());
  EXPECT_TRUE(ProbeOf(MSG_RELEASE, from).empty());
  // A press beside the keys leaves a message pane open, unlike a pull-down, which closes on such a
  // miss.
  EXPECT_NE(GetTopPopup(), 0);
  Report("Test@Value#12");
  bool value_seen = false;
  // Other items may be logged as MSG_ITEM too, so the test looks for its own text instead of
  // counting entries.
  for (const ProbeSeen& s : ProbeOf(MSG_ITEM, from)) value_seen = value_seen || s.text == "Test@Value#12";
  EXPECT_TRUE(value_seen);
  // Motion and wheel pass on to the page.
  DispatchMessage(MSG_MOTION, 300, 300, 0, 0);
  DispatchMessage(MSG_WHEELUP, 300, 300, 0, 0);
  EXPECT_EQ(ProbeOf(MSG_MOTION, from).size(), 1u);
  EXPECT_EQ(ProbeOf(MSG_WHEELUP, from).size(), 1u);
}

// The expected timing, counted from the press: one report at 0 ms, the first repeat at 300 ms,
// then one every 50 ms, so 350 ms gives three and 400 ms four. The release stops the repeats but
// does not close the pane.
TEST_F(Panes, HeldScrollKeyRepeatsUntilReleased) {
  ShowProbe();
  const int32_t id = OpenMessagePopup("Note", 0, "text");
  Tick(10);
  const size_t from = ProbeLog().size();
  // Counts afresh at each call, because the log grows between the checks.
  auto reports = [&] { return ProbeOf(LMSG_PANEBTNSEL, from).size(); };
  Press(537, 339);  // the scroll-down key at pane-relative (337, 199)
  ASSERT_EQ(reports(), 1u);
  EXPECT_EQ(ProbeOf(LMSG_PANEBTNSEL, from)[0].a, 3);
  Ticks(290);
  EXPECT_EQ(reports(), 1u);
  Tick(10);
  EXPECT_EQ(reports(), 2u);  // after 300 ms
  Ticks(50);
  EXPECT_EQ(reports(), 3u);
  Ticks(50);
  EXPECT_EQ(reports(), 4u);
  Release(537, 339);
  Ticks(200);
  EXPECT_EQ(reports(), 4u);
  EXPECT_TRUE(IsPopupOpen(id));
}

TEST_F(Panes, ClosePopupReportsNothingAndPullDownMissReportsZero) {
  ShowProbe();
  const size_t from = ProbeLog().size();
  const int32_t message = OpenMessagePopup("Note", 0, "text");
  Tick(10);
  EXPECT_EQ(ClosePopup(message), 0);
  // Once a pane is gone its id is refused with -1 by the close and key calls alike, so a stale id
  // does no harm to the caller.
  EXPECT_EQ(ClosePopup(message), -1);
  EXPECT_EQ(ClosePopupOnTick(message), -1);
  EXPECT_EQ(DisablePopupButton(message, 1), -1);
  EXPECT_EQ(GetTopPopup(), 0);
  // Time is allowed to pass so that a report sent late, on a tick, would be caught as well.
  Ticks(50);
  EXPECT_TRUE(ProbeOf(LMSG_PANEQUIT, from).empty());

  // The entry with id -1 ends the table; the other ids are the answers of the keys.
  PaneEntry entries[] = {{5, "Five", 0}, {6, "Six", 0}, {-1, nullptr, 0}};
  const int32_t pull = OpenPullDownPopup(entries, 300, 200);
  Tick(10);
  Touch(120, 500);  // on no key
  EXPECT_FALSE(IsPopupOpen(pull));
  // The index dates from before the message pane, so the single report found here also confirms
  // that closing that pane stayed silent.
  const auto quit = ProbeOf(LMSG_PANEQUIT, from);
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].a, pull);
  EXPECT_EQ(quit[0].b, 0);

  // A silent close at the next tick.
  const int32_t again = OpenPullDownPopup(entries, 300, 200);
  // This call only marks the pane: it still counts as open until the next tick removes it.
  EXPECT_EQ(ClosePopupOnTick(again), 0);
  EXPECT_TRUE(IsPopupOpen(again));
  Tick(10);
  EXPECT_FALSE(IsPopupOpen(again));
  // Still the one report from the missed press above; the deferred close added none.
  EXPECT_EQ(ProbeOf(LMSG_PANEQUIT, from).size(), 1u);
}

TEST_F(Panes, ClosingTheLowerPaneRestoresTheScreenAndRedrawsTheUpper) {
  ShowProbe();
  const std::vector<RgbColor> background = Area(kSaveX, kSaveY, kSaveX1, kSaveY1);
  const int32_t lower = OpenMessagePopup("Lower", 0, "text");
  Tick(10);
  PaneEntry entries[] = {{1, "One", 0}, {2, "Two", 0}, {-1, nullptr, 0}};
  const int32_t upper = OpenPullDownPopup(entries, 120, 90);
  Ticks(20);  // frame, then keys
  // The record is read again after the lower pane has closed, so closing one pane must not move
  // the record of another.
  PaneRecord* p = Popup_Find(upper);
  ASSERT_NE(p, nullptr);
  const std::vector<RgbColor> upper_look = Area(p->x, p->y, p->x + p->w, p->y + p->h);
  // Taken with both panes up, to prove later that the sampled points really were covered by the
  // lower pane.
  const std::vector<RgbColor> both = Area(kSaveX, kSaveY, kSaveX1, kSaveY1);

  ASSERT_EQ(ClosePopup(lower), 0);
  EXPECT_EQ(GetTopPopup(), upper);
  Ticks(20);
  EXPECT_EQ(Area(p->x, p->y, p->x + p->w, p->y + p->h), upper_look);
  // Away from the upper pane and its shadow the page is back as it was.
  const int32_t right = p->x + p->w + 10;
  const int32_t w = kSaveX1 - kSaveX + 1;
  for (int32_t y = 300; y <= kSaveY1; y += 37)
    for (int32_t x = right; x <= kSaveX1; x += 23) {
      // Snapshots run row by row from the top left corner. For x = 500, y = 300 the index is (300
      // - 73) * 702 + (500 - 97) = 159757.
      const size_t i = static_cast<size_t>((y - kSaveY) * w + (x - kSaveX));
      ASSERT_EQ(Probe(x, y), background[i]) << x << "," << y;
      // The lower pane covers 200..599 by 140..439. Only points inside it must have changed; the
      // others merely have to match the page.
      if (x >= 200 && x <= 599 && y >= 140 && y <= 439) {
        EXPECT_NE(both[i], background[i]) << "was under the pane " << x << "," << y;
      }
    }
  ClosePopup(upper);
  // Whatever the upper pane puts back on closing must be the page itself, not the lower pane that
  // lay there when the upper one opened.
  EXPECT_EQ(Area(kSaveX, kSaveY, kSaveX1, kSaveY1), background);
}

TEST_F(Panes, IdsSkipZeroWhenTheCounterWraps) {
  ShowProbe();
  // The next id is the counter plus one: 0xFFFFFFFF first, then 0, which is skipped because 0
  // means no pane, and so 1.
  Popup_SetIdCounter(0xFFFFFFFEu);
  const int32_t last = OpenMessagePopup("A", 0, "");
  // As int32_t this valid id is -1, hence the cast. Code that tests for an open pane must compare
  // with 0, not look for a positive id.
  EXPECT_EQ(static_cast<uint32_t>(last), 0xFFFFFFFFu);
  const int32_t wrapped = OpenMessagePopup("B", 0, "");
  EXPECT_EQ(wrapped, 1);
  EXPECT_TRUE(IsPopupOpen(last));
  EXPECT_EQ(IsPopupOpen(0), 0);
  // The report of the wrapped-around id still matches what the open call returned.
  const size_t from = ProbeLog().size();
  // Closes without a report, so the only LMSG_PANEQUIT in the log has to come from the pane with
  // the highest id.
  ClosePopup(wrapped);
  Tick(10);
  Touch(Popup_Find(last)->x + 190, Popup_Find(last)->y + 260);  // OK
  const auto quit = ProbeOf(LMSG_PANEQUIT, from);
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].a, last);
}

TEST_F(Panes, TwoPullDownsCloseInEitherOrder) {
  ShowProbe();
  PaneEntry entries[] = {{1, "One", 0}, {2, "Two", 0}, {-1, nullptr, 0}};
  // Round 0 closes the lower pane first, while the upper one's key is still flashing; round 1 lets
  // the upper pane answer and close first.
  for (int order = 0; order < 2; ++order) {
    const int32_t a = OpenPullDownPopup(entries, 120, 90);
    const int32_t b = OpenPullDownPopup(entries, 400, 90);
    Ticks(20);
    ASSERT_EQ(GetTopPopup(), b);
    // Each pane has its own keys: the upper one's flash leaves the lower one's alone.
    Press(KeyCentre(b, 2).x, KeyCentre(b, 2).y);
    EXPECT_GT(PaneKey(b, 2)->timer, 0);
    EXPECT_EQ(PaneKey(a, 2)->timer, 0);
    if (order == 0) {
      EXPECT_EQ(ClosePopup(a), 0);
      EXPECT_EQ(ClosePopup(b), 0);
    } else {
      // Longer than the 150 ms flash, so the key pressed above has reported by the end.
      Ticks(160);  // b answers 2 and closes
      EXPECT_FALSE(IsPopupOpen(b));
      EXPECT_EQ(ClosePopup(a), 0);
    }
    EXPECT_EQ(GetTopPopup(), 0);
  }
}

// A page that closes the pane while it handles a message from it: the engine leaves the pane there.
int32_t g_close_pane = 0;
uint32_t g_close_on = 0;
int32_t ClosingProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // Logs before closing, so the message that triggers the close is itself in the log.
  ProbeProc(code, a, b, c, d);
  if (code == g_close_on && g_close_pane) ClosePopup(g_close_pane);
  return 0;
}
const PageProcPair kClosingPair = {ClosingProc, ProbeInit};
const PageRecord kClosingPages[] = {
    {0x11110000, {"M/E-1", "Key1", "Probe"}, {{KIND_PAGE_CODE, &kClosingPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// The page calls ClosePopup while the engine is still delivering a message for that pane. In the
// first round the key report triggers it, in the second the pane tick that follows. Both must end
// with one key report, one tick and no LMSG_PANEQUIT.
TEST_F(Panes, PageClosingThePaneFromItsReportEndsTheEventSafely) {
  Show(kClosingPages, 0x11110000);
  for (uint32_t closing_code : {static_cast<uint32_t>(LMSG_PANEBTNSEL), static_cast<uint32_t>(MSG_PANETICK)}) {
    const int32_t id = OpenConfirmPopup("Q", 0, "text");
    Tick(10);
    const size_t from = ProbeLog().size();
    Press(302, 392);
    Ticks(140);
    // Armed only after the 140 ms have passed; otherwise the second round's closing code,
    // MSG_PANETICK, would close the pane before its key had answered.
    g_close_pane = id;
    g_close_on = closing_code;
    // A second index, since the earlier one would also count the pane ticks of the 140 ms wait.
    const size_t at = ProbeLog().size();
    Tick(10);  // Yes reports itself, then the pane tick follows
    g_close_pane = 0;
    EXPECT_FALSE(IsPopupOpen(id));
    EXPECT_EQ(ProbeOf(MSG_PANETICK, at).size(), 1u) << "the page keeps its tick of that pass";
    EXPECT_EQ(ProbeOf(LMSG_PANEBTNSEL, from).size(), 1u);
    EXPECT_TRUE(ProbeOf(LMSG_PANEQUIT, from).empty()) << "closed by the page: no report";
  }
  // A scroll key reports at the press itself.
  const int32_t id = OpenMessagePopup("Note", 0, "text");
  Tick(10);
  g_close_pane = id;
  g_close_on = LMSG_PANEBTNSEL;
  Press(537, 339);
  g_close_pane = 0;
  EXPECT_FALSE(IsPopupOpen(id));
  // The key was not released, so this tick runs with a press still held on a pane that no longer
  // exists.
  Tick(10);
}

TEST_F(Panes, AppendedTextShowsItsLastLines) {
  ShowProbe();
  const int32_t id = OpenMessagePopup("Note", 0, "1\n2\n3\n4\n5");
  Tick(10);
  PaneRecord* p = Popup_Find(id);
  // In a message pane word[2] is the first line shown and word[3] the line count; a progress pane
  // keeps the same pair in word[4] and word[5].
  EXPECT_EQ(p->word[3], 5);  // lines
  EXPECT_EQ(p->word[2], 0);  // first shown
  // Scrolling a text shorter than the box leaves it at the first line.
  Touch(537, 339);
  Touch(537, 206);
  EXPECT_EQ(p->word[2], 0);
  EXPECT_EQ(AppendPopupText(id, "\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15"), 0);
  EXPECT_EQ(p->word[3], 15);
  // Lines count from 0 and the box holds 11, so the last page starts at 15 - 11 = 4.
  EXPECT_EQ(p->word[2], 4);
  EXPECT_EQ(p->redraw, 1u);
  Press(537, 206);  // up
  EXPECT_EQ(p->word[2], 3);
  Release(537, 206);
  Press(537, 339);  // down, not past the last page
  // The first press goes from 3 back to 4; the second finds the last page and changes nothing.
  Press(537, 339);
  EXPECT_EQ(p->word[2], 4);
  Release(537, 339);

  // A progress pane shows seven lines: an appended text keeps its last seven in view.
  const int32_t progress = OpenProgressPopup("Copy", "1\n2\n3", 1);
  Tick(10);
  PaneRecord* q = Popup_Find(progress);
  EXPECT_EQ(AppendPopupText(progress, "\n4\n5\n6\n7\n8\n9\n10"), 0);
  EXPECT_EQ(q->word[5], 10);  // lines
  EXPECT_EQ(q->word[4], 3);   // first shown
  ClosePopup(progress);

  PaneEntry entries[] = {{1, "One", 0}, {-1, nullptr, 0}};
  const int32_t pull = OpenPullDownPopup(entries, 300, 200);
  // Two failures are kept apart: -2 for an open pane that has no text to extend, -1 for an id that
  // is not open.
  EXPECT_EQ(AppendPopupText(pull, "x"), -2);
  ClosePopup(pull);
  ClosePopup(id);
  EXPECT_EQ(AppendPopupText(id, "x"), -1);
}

TEST_F(Panes, ProgressBarAndStateLamp) {
  ShowProbe();
  const int32_t id = OpenProgressPopup("Copy", "text", 1);
  Tick(10);
  // pane at (200, 140): bar x 230..570, y 210..225
  EXPECT_EQ(SetPopupProgress(id, 50, "half"), 0);
  Tick(10);
  // The bar spans 340 pixels from its first to its last column. Half is 170, so 230 + 170 = 400 is
  // the last filled column and 401 still has the empty colour.
  EXPECT_EQ(Probe(400, 215), 0xAAFFF0u);
  EXPECT_EQ(Probe(401, 215), 0xA0A0A0u);
  static const char kStatus[] = "x";
  EXPECT_EQ(SetPopupProgress(id, 150, kStatus), 0);
  Tick(10);
  // 150 is limited to 100: all 341 columns and 16 rows are filled, and the figure beside the bar
  // reads "100%".
  EXPECT_EQ(CountColour(230, 210, 570, 225, 0xAAFFF0), 341 * 16);
  EXPECT_TRUE(ShowsLike(520, 232, 40, Font_Height(5), 0xB9B9B9,
                        [](int32_t x, int32_t y) { Draw_TextMono(x, y, 9, "100%", 5, 0x000000); }));
  EXPECT_EQ(SetPopupState(id, 3), 0);
  Tick(10);
  EXPECT_EQ(Probe(562, 168), 0xE48B1Bu);
  EXPECT_TRUE(ShowsLike(470, 162, 85, 13, 0xCFCFCF,
                        [](int32_t x, int32_t y) { Draw_Text(x, y, "FM Data Port", 2, 0x000000); }));
  {
    UpdateRecorder updates;
    EXPECT_EQ(SetPopupState(id, 3), 0);  // already shown: the bar is left alone
    Tick(10);
    for (const UpdateRect& r : updates.Rects()) EXPECT_FALSE(r.x == 230 && r.y == 210) << "bar redrawn";
  }
  EXPECT_EQ(SetPopupState(id, 0), 0);
  Tick(10);
  // State 0 puts the lamp back to the pane's background, the colour the label above was drawn on.
  EXPECT_EQ(Probe(562, 168), 0xCFCFCFu);
  const int32_t message = OpenMessagePopup("M", 0, "t");
  // The same split as for appended text: -2 for a pane of another kind, -1 for a closed one.
  EXPECT_EQ(SetPopupProgress(message, 10, "x"), -2);
  ClosePopup(message);
  ClosePopup(id);
  EXPECT_EQ(SetPopupProgress(id, 10, "x"), -1);
  EXPECT_EQ(SetPopupState(id, 1), -1);
}

TEST_F(Panes, ProgressWithoutCancelHasOnlyTheScrollKeys) {
  ShowProbe();
  const int32_t id = OpenProgressPopup("Busy", "text", 0);
  // Key 1 is Cancel, keys 2 and 3 scroll. Without Cancel the numbers do not move up, so a report
  // of 1 still means Cancel.
  EXPECT_EQ(PaneKey(id, 1), nullptr);
  EXPECT_NE(PaneKey(id, 2), nullptr);
  EXPECT_NE(PaneKey(id, 3), nullptr);
  Tick(10);
  Touch(390, 400);  // where Cancel would be
  EXPECT_TRUE(IsPopupOpen(id));
  const int32_t cancel = OpenProgressPopup("Busy", "text", 1);
  Tick(10);
  const size_t from = ProbeLog().size();
  Touch(KeyCentre(cancel, 1).x, KeyCentre(cancel, 1).y);
  const auto quit = ProbeOf(LMSG_PANEQUIT, from);
  ASSERT_EQ(quit.size(), 1u);
  EXPECT_EQ(quit[0].b, 1);
}

TEST_F(Panes, TemplatesFeedTheProgressPane) {
  ShowProbe();
  // Nothing prepared: an empty title and text.
  const int32_t empty = OpenXferPopup(0);
  PaneRecord* p = Popup_Find(empty);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->title, nullptr);
  EXPECT_STREQ(p->title, "");
  // For a progress pane word[3] holds the pointer to the text, hence the cast.
  EXPECT_STREQ(reinterpret_cast<const char*>(p->word[3]), "");
  Tick(10);
  ClosePopup(empty);
  EXPECT_NE(OpenHddPopup(0), 0);
  Tick(10);
  ClosePopup(GetTopPopup());

  static const char kStatus[] = "file 2";
  PrepareXferPopup("Transfer", "ignored");
  AddXferText("line 1\n");
  AddXferText("line 2");
  SetXferProgress(40, kStatus);
  SetXferState(0, 3);
  const int32_t xfer = OpenXferPopup(1);
  p = Popup_Find(xfer);
  EXPECT_STREQ(p->title, "Transfer");
  // The text given to PrepareXferPopup does not appear; only the added pieces do. The Hdd template
  // below does keep its first text, giving "disk 1".
  EXPECT_STREQ(reinterpret_cast<const char*>(p->word[3]), "line 1\nline 2");
  EXPECT_EQ(p->word[0], 40);
  // Compares addresses, not characters: the pane keeps the caller's status pointer, so the string
  // has to outlive the pane. That is why kStatus is static, while the main text is copied.
  EXPECT_EQ(reinterpret_cast<const char*>(p->word[1]), kStatus);
  EXPECT_EQ(p->word[6], 3);
  EXPECT_NE(PaneKey(xfer, 1), nullptr);
  // The pane keeps its own copy.
  FreeXferText();
  Tick(10);
  EXPECT_STREQ(reinterpret_cast<const char*>(p->word[3]), "line 1\nline 2");
  ClosePopup(xfer);

  PrepareHddPopup("Backup", "disk");
  AppendHddText(" 1");
  SetHddProgress(70, kStatus);
  const int32_t hdd = OpenHddPopup(0);
  p = Popup_Find(hdd);
  EXPECT_STREQ(p->title, "Backup");
  EXPECT_STREQ(reinterpret_cast<const char*>(p->word[3]), "disk 1");
  EXPECT_EQ(p->word[0], 70);
  EXPECT_EQ(PaneKey(hdd, 1), nullptr);
  ClosePopup(hdd);
  FreeHddText();
  AppendHddText("nothing to append to");
  // After the free, an append has nothing to extend and is dropped, so a new pane starts with an
  // empty text again.
  EXPECT_STREQ(reinterpret_cast<const char*>(Popup_Find(OpenHddPopup(0))->word[3]), "");
}

TEST_F(Panes, DisabledAndHiddenKeysAreMarkedForRedraw) {
  ShowProbe();
  const int32_t id = OpenConfirmPopup("Q", 0, "t");
  Tick(10);
  EXPECT_EQ(DisablePopupButton(id, 2), 0);
  // The disabled field has two levels: 1 for a disabled key, 2 for a hidden one.
  EXPECT_EQ(PaneKey(id, 2)->disabled, 1u);
  EXPECT_EQ(PaneKey(id, 2)->redraw, 1u);
  EXPECT_EQ(HidePopupButton(id, 1), 0);
  EXPECT_EQ(PaneKey(id, 1)->disabled, 2u);
  EXPECT_EQ(DisablePopupButton(id, 99), 0);  // no such key: nothing changes
  // Key 0 is rejected with -1, whereas an unknown number such as 99 returns 0, so a result of 0
  // does not prove that a key was changed.
  EXPECT_EQ(DisablePopupButton(id, 0), -1);
  EXPECT_EQ(HidePopupButton(id, 0), -1);
}

}  // namespace
