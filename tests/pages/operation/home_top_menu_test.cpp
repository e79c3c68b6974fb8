// The Top Menu List page in the program's own start-up and main loop: the first screen, group
// presses and their inhibit rules, the way to Router Control, and the shutdown request.
#include <string>
#include <vector>

#include "components/side_column.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/model_items.h"
#include "core/startup_commands.h"
#include "framememory/framememory.h"
#include "kit/text.h"
#include "pages/operation/home.h"
#include "tests/pages/operation/home_harness.h"

namespace {

using home_test::Has;
using home_test::LooksLike;

// The search resumes one character after the start of a match, so overlapping matches count too:
// "aa" is found twice in "aaa". An empty part would be counted once for each position, the end
// included.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The group with that label in this build's table (-1 when it has none).
int32_t GroupOf(const char* label) {
  // The whole label is compared, with its line feed and padding blanks, so "M/E\n  1" matches and
  // "M/E 1" gives -1. Blank groups share the empty label and cannot be told apart this way; the
  // tests reach those through GroupAtSlot.
  for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i)
    if (std::strcmp(TopMenuGroupTable[i].label, label) == 0) return i;
  return -1;
}

// The group in the place the five-M/E table numbers `slot`.
int32_t GroupAtSlot(int32_t slot) {
  // A slot keeps its meaning in both builds, while the index in the table may not, as the four-M/E
  // table has one group fewer. Tests that name a place by number therefore search by slot.
  for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i)
    if (TopMenuGroupTable[i].slot == slot) return i;
  return -1;
}

// Whether a group shows PSEL_off (or PSEL_on) with its label in the colour.
bool GroupLooks(int32_t i, int32_t image, RgbColor colour) {
  const TopMenuGroup& g = TopMenuGroupTable[i];
  // LooksLike paints the expected group over the real one and leaves it there. After a mismatch
  // the screen holds the expected picture, so a probe of what the program drew has to come before
  // this call.
  return LooksLike(g.x0, g.y0, g.x1, g.y1, [&] {
    Blit_Surface(g.x0, g.y0, Graphics_Image(image));
    Draw_TextCentered(g.x0 + 5, g.y0 + 5, g.x1 - 5, g.y1 - 5, g.label, 5, colour);
  });
}

// Fixture that judges a press from two sides: the group's picture on the screen, and the "LOCAL:
// TopMenu#" lines in the program's log, counted before and after the touch.
class TopMenu : public home_test::ProgramTest {
 protected:
  // Draws the groups again as the page does when it is entered.
  void Rebuild() {
    // Asking for the page already on screen makes the program enter it again. The tests call this
    // after changing model or mode variables, so that the pictures they probe reflect the new
    // values.
    RequestedPageId = CurrentPageId;
    Pass(2);
  }
  // The name matches as a prefix of what was posted. A caller that wants the exact name adds "\n",
  // which ties the match to the end of the log line.
  size_t Posts(const std::string& name) { return Count(LogText(), "LOCAL: TopMenu#" + name); }
};

TEST_F(TopMenu, StartsOnTheTopMenuListOnceTheStartupPaneCloses) {
  // The start-up pane is kept open here, because RunStartupPhase needs an open pane to follow
  // until it closes.
  Start("0011", true);
  EXPECT_TRUE(launcher_.WaitForLine("PNL1:0:00110000:connect"));
  RunStartupPhase();
  EXPECT_EQ(CurrentPageId, 0x00110000u);

  EXPECT_EQ(TOP_MENU_GROUPS, build::FourMe ? 29 : 30);
  EXPECT_EQ(GroupOf("M/E\n  5") >= 0, !build::FourMe);
  const int32_t first_x = build::FourMe ? 175 : 120;
  EXPECT_EQ(TopMenuGroupTable[0].x0, first_x);
  // Until the switcher's model code comes swmenu4 takes it for a compact one: no M/E-3, M/E-4 or
  // CCR. The model code of a four-M/E switcher offers them.
  for (bool model_known : {false, true}) {
    // The first round looks at the screen as start-up left it. The second runs in the four-M/E
    // build alone, after the pushed model code has set SystemType to 1024 and the page has been
    // rebuilt; the other build leaves the loop.
    if (model_known) {
      if (!build::FourMe) break;
      Push(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR5000X");
      ASSERT_EQ(SystemType, 1024);
      Rebuild();
    }
    for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i) {
      const TopMenuGroup& g = TopMenuGroupTable[i];
      EXPECT_TRUE(ShowsImage(g.x0, g.y0, IMG_PSEL_off)) << i;
      // Slots 2, 3 and 9 are M/E-3, M/E-4 and CCR. Once the model is known no group is expected
      // grey, so the second round also proves that the grey goes away.
      const bool greyed = build::FourMe && !model_known && (g.slot == 2 || g.slot == 3 || g.slot == 9);
      if (g.label[0]) {
        EXPECT_TRUE(GroupLooks(i, IMG_PSEL_off, greyed ? 0x787878 : 0xFFFFFF)) << i << " model " << model_known;
      }
    }
  }
  const int32_t eng = GroupOf("  ENG\nSETUP");
  EXPECT_EQ(TopMenuGroupTable[eng].x0, build::FourMe ? 365 : 310);
  EXPECT_EQ(TopMenuGroupTable[eng].y0, 467);
  if (build::FourMe) {
    const int32_t columns[] = {175, 270, 365, 460};
    for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(TopMenuGroupTable[c].x0, columns[c]);
  }
  // The side column: "Top Menu\nList" lit, "Favorites" not.
  EXPECT_TRUE(ShowsImage(3, 73, IMG_VF_on));
  EXPECT_TRUE(ShowsImage(3, 138, IMG_VF_off));
}

TEST_F(TopMenu, PressRules) {
  Start();
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t lit;        // group that lights, -1 none
    const char* posts;  // menu name posted, "" none
  };
  // The label differs from the menu name: the group labelled "M/E\n  1" posts "M/E-1".
  const int32_t me1 = GroupOf("M/E\n  1");
  const int32_t g6 = GroupAtSlot(6), g13 = GroupAtSlot(13);
  // The gap case touches 5 pixels right of group 0, between its right edge and group 1: x 210 with
  // groups at 120 to 205 and from 215. The corner case touches the very first pixel, so the top
  // left edge must count as inside.
  const std::vector<Case> cases = {
      {"blank group 6", TopMenuGroupTable[g6].x0 + 10, TopMenuGroupTable[g6].y0 + 14, g6, ""},
      {"group 13", TopMenuGroupTable[g13].x0 + 15, TopMenuGroupTable[g13].y0 + 13, -1, ""},
      {"gap between groups 0 and 1", TopMenuGroupTable[0].x1 + 5, 120, -1, ""},
      {"corner of group 0", TopMenuGroupTable[me1].x0, TopMenuGroupTable[me1].y0, me1, "M/E-1"},
  };
  for (const Case& c : cases) {
    const size_t posts_before = Count(LogText(), "LOCAL: TopMenu#");
    Touch(c.x, c.y);
    const uint32_t page = CurrentPageId;
    // A post of a menu name shows that menu's page in the same pass, if the page exists.
    if (page == 0x00110000u && c.lit >= 0) {
      // Touch runs three passes, far fewer than the flash lasts, so a lit group is still lit here.
      EXPECT_TRUE(ShowsImage(TopMenuGroupTable[c.lit].x0, TopMenuGroupTable[c.lit].y0, IMG_PSEL_on)) << c.what;
    }
    for (int32_t i = 0; i < TOP_MENU_GROUPS && page == 0x00110000u; ++i) {
      if (i == c.lit) continue;
      EXPECT_TRUE(ShowsImage(TopMenuGroupTable[i].x0, TopMenuGroupTable[i].y0, IMG_PSEL_off)) << c.what << " " << i;
    }
    const std::string log = LogText();
    if (c.posts[0]) {
      // This counts over the whole log, not since the touch, so it holds only while no earlier
      // case has posted the same name.
      EXPECT_EQ(Count(log, std::string("LOCAL: TopMenu#") + c.posts), 1u) << c.what;
    } else {
      EXPECT_EQ(Count(log, "LOCAL: TopMenu#"), posts_before) << c.what;
      EXPECT_EQ(page, 0x00110000u) << c.what;
    }
    // A press that opened another page is undone here, since the next case needs the Top Menu List
    // on screen to be touched.
    if (CurrentPageId != 0x00110000u) {
      RequestedPageId = 0x00110000;
      Pass(2);
    }
    Pass(45);  // any flash is over
  }
}

// Each group with a menu name sits in its place and a touch on it posts that name.
TEST_F(TopMenu, EveryNamedGroupPostsItsMenuName) {
  Start();
  Device_SetModelTypes(0, 1, 0, 0);  // a model that inhibits no named group in either build
  Rebuild();
  struct Case {
    const char* label;
    const char* menu;
    int32_t x0, x0_four_me;  // 0: not in the four-M/E table
    int32_t y0;
  };
  const Case cases[] = {
      {"M/E\n  1", "M/E-1", 120, 175, 105},
      {"M/E\n  2", "M/E-2", 215, 270, 105},
      {"M/E\n  3", "M/E-3", 310, 365, 105},
      {"M/E\n  4", "M/E-4", 405, 460, 105},
      {"M/E\n  5", "M/E-5", 500, 0, 105},
      {"P/P", "PGM/PST", 595, 555, 105},
      {"COLOR\n BKGD", "Color Bkgd", 215, 270, 166},
      {"AUX", "Aux/Mon", 310, 365, 166},
      {"CCR", "CCR", 405, 460, 166},
      {"COPY\nSWAP", "Copy/Swap", 120, 175, 227},
      {"MISC", "Misc", 215, 270, 227},
      {"STATS", "Status", 310, 365, 227},
      {"RTR", "Router", 120, 175, 349},
      {"DEV", "Device", 310, 365, 349},
      {"  KEY\nFRAME", "Key Frame", 120, 175, 408},
      {"EFF", "Effect", 215, 270, 408},
      {"SNAP\nSHOT", "Snapshot", 310, 365, 408},
      {"SHOT\n BOX", "Shotbox", 405, 460, 408},
      {"  ENG\nSETUP", "Engineering Setup", 310, 365, 467},
  };
  int32_t named = 0;
  for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i)
    if (TopMenuGroupTable[i].menu[0]) ++named;
  // The cases below list 19 menus, one of them absent from the four-M/E table. This count fails
  // when a named group is added to the table without a case for it.
  EXPECT_EQ(named, build::FourMe ? 18 : 19);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    const int32_t x0 = build::FourMe ? c.x0_four_me : c.x0;
    const int32_t i = GroupOf(c.label);
    // A zero x0 marks the group that this build lacks, M/E-5 in the four-M/E build. Its label must
    // then be missing from the table.
    if (x0 == 0) {
      EXPECT_EQ(i, -1);
      continue;
    }
    ASSERT_GE(i, 0);
    const TopMenuGroup& g = TopMenuGroupTable[i];
    EXPECT_STREQ(g.menu, c.menu);
    // Each group spans 85 by 46 from its top left corner. M/E-1 in the five-M/E table is 120, 105,
    // 205, 151, and the touch below lands at 162, 128.
    EXPECT_EQ((std::vector<int32_t>{g.x0, g.y0, g.x1, g.y1}), (std::vector<int32_t>{x0, c.y0, x0 + 85, c.y0 + 46}));
    const size_t posts = Count(LogText(), "LOCAL: TopMenu#"), own = Posts(std::string(c.menu) + "\n");
    Touch((g.x0 + g.x1) / 2, (g.y0 + g.y1) / 2);
    // The two counts work together: the total shows that the touch posted exactly once, and the
    // count for this name shows that the post was the right one.
    EXPECT_EQ(Count(LogText(), "LOCAL: TopMenu#"), posts + 1);
    EXPECT_EQ(Posts(std::string(c.menu) + "\n"), own + 1);
    if (CurrentPageId != 0x00110000u) {
      RequestedPageId = 0x00110000;
      Pass(2);
    }
    Pass(45);  // the flash is over
  }
}

TEST_F(TopMenu, TheFlashLastsFortyPasses) {
  Start();
  // The blank group in slot 6 lights but posts no menu name, so the page stays on screen and the
  // whole flash can be watched.
  const TopMenuGroup& g = TopMenuGroupTable[GroupAtSlot(6)];
  PushMouse(SDL_MOUSEBUTTONDOWN, g.x0 + 10, g.y0 + 14);
  Pass();  // the press and this pass's tick
  EXPECT_TRUE(ShowsImage(g.x0, g.y0, IMG_PSEL_on));
  // The press took pass 1, so these bring the count to 39 with the group still lit. The next pass
  // is the fortieth and puts it out.
  Pass(38);
  EXPECT_TRUE(ShowsImage(g.x0, g.y0, IMG_PSEL_on));
  Pass();
  EXPECT_TRUE(ShowsImage(g.x0, g.y0, IMG_PSEL_off));
  EXPECT_EQ(CurrentPageId, 0x00110000u);
}

TEST_F(TopMenu, InhibitedGroupsAreGreyAndCannotBePressed) {
  Start();
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<const char*> grey;
  };
  std::vector<Case> cases;
  if (build::FourMe) {
    cases = {
        {"type 2048 with two M/E boards", [] { Device_SetModelTypes(0, 2048, 0, 0); },
         {"M/E\n  3", "M/E\n  4", "CCR"}},
        {"type 2048 with one M/E board",
         [] {
           Device_SetModelTypes(0, 2048, 0, 0);
           MeBoardFlags[0] = 1;
         },
         {"M/E\n  2", "M/E\n  3", "M/E\n  4", "CCR"}},
    };
  } else {
    cases = {
        {"type 512", [] { Device_SetModelTypes(0, 512, 0, 0); }, {"M/E\n  5"}},
        {"type 1024 split 3",
         [] {
           Device_SetModelTypes(0, 1024, 0, 0);
           MeSplitConfig.mode = 3;
         },
         {"M/E\n  3", "M/E\n  4", "M/E\n  5"}},
        {"type 1024 split 4",
         [] {
           Device_SetModelTypes(0, 1024, 0, 0);
           MeSplitConfig.mode = 4;
         },
         {"M/E\n  4", "M/E\n  5"}},
        {"a switcher in 4K mode",
         [] {
           ActiveSwrCount = 1;
           FourKMode = 1;
         },
         {"CCR", "STATS"}},
    };
  }
  for (const Case& c : cases) {
    // Every case starts from the same base, a model that inhibits no named group, with split mode
    // 1 and no 4K. Without this reset a case would inherit what the one before it set, and c.set()
    // must come after it.
    Device_SetModelTypes(0, 1, 0, 0);
    MeSplitConfig.mode = 1;
    ActiveSwrCount = 0;
    FourKMode = 0;
    MeBoardFlags[0] = MeBoardFlags[1] = 0;
    c.set();
    Rebuild();
    for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i) {
      const TopMenuGroup& g = TopMenuGroupTable[i];
      bool grey = false;
      for (const char* label : c.grey) grey = grey || std::strcmp(label, g.label) == 0;
      // In 4K mode the two blank groups of the fourth row are inhibited too.
      if (!build::FourMe && FourKMode != 0 && (g.slot == 14 || g.slot == 15)) {
        EXPECT_EQ(TopMenu_IsInhibited(i), 1);
      }
      // Other blank groups are skipped: the case lists name groups by label, and a blank one has
      // no text whose colour could be checked.
      if (!g.label[0]) continue;
      EXPECT_EQ(TopMenu_IsInhibited(i), grey ? 1 : 0) << c.what << " " << i;
      EXPECT_TRUE(GroupLooks(i, IMG_PSEL_off, grey ? 0x787878 : 0xFFFFFF)) << c.what << " " << i;
    }
    for (const char* label : c.grey) {
      const TopMenuGroup& g = TopMenuGroupTable[GroupOf(label)];
      const size_t before = Count(LogText(), "LOCAL: TopMenu#");
      // A refused touch must leave no trace: no new post in the log, and the unlit picture right
      // after the touch, when an accepted press would still be flashing.
      Touch(g.x0 + 10, g.y0 + 10);
      EXPECT_EQ(Count(LogText(), "LOCAL: TopMenu#"), before) << c.what << " " << g.menu;
      EXPECT_TRUE(ShowsImage(g.x0, g.y0, IMG_PSEL_off)) << c.what << " " << g.menu;
    }
  }
  // The board reports and modes of the cases go back to the program's start.
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  MeSplitConfig.mode = 1;
  FourKMode = 0;
}

TEST_F(TopMenu, RouterGroupOpensRouterControl) {
  Start();
  // Takes the commands sent during start-up out of the way, so that the later Sent() returns just
  // what opening Router Control caused.
  Sent();
  const size_t before = Count(LogText(), "LOCAL: TopMenu#Router");
  const TopMenuGroup& rtr = TopMenuGroupTable[GroupOf("RTR")];
  EXPECT_EQ(rtr.x0, build::FourMe ? 175 : 120);
  Touch(rtr.x0 + 10, 360);
  EXPECT_EQ(Count(LogText(), "LOCAL: TopMenu#Router"), before + 1);
  Pass(2);
  ASSERT_EQ(CurrentPageId, 0x51110000u);
  std::vector<std::string> adds;
  for (const std::string& a : home_test::Starting(Sent(), "add "))
    if (a.find("Panel@Common@Knob") == std::string::npos) adds.push_back(a);  // the knob column's
  std::vector<std::string> want = {
      "add Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign",
      "add Engineering Setup@Panel@Aux Assign@RTR Mode Set@TableSet",
      "add Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign@Level Assign",
      "add Engineering Setup@Panel@Aux Assign@RTR Mode Set@Assign"};
  // The whole list is compared in order: 4 setup items, then three items for each of 64 numbers,
  // then 2 more, 198 in all. A missing, repeated or reordered registration fails the test.
  for (int n = 1; n <= 64; ++n)
    for (const char* item : {"Xpt Select@", "Dest Name@", "Src Name@"})
      want.push_back(std::string("add Router@Router Control@") + item + std::to_string(n));
  want.push_back("add Router@Router Control@Level");
  want.push_back("add Router@Router Control@Protect Status");
  EXPECT_EQ(adds, want);
  for (int32_t r = 0; r < 4; ++r) EXPECT_STREQ(List_GetCell(2, 0, r), std::to_string(r + 1).c_str());
}

TEST_F(TopMenu, ShutdownAsksUnlessAFileOperationRuns) {
  ShellRecorder shell;
  Start();
  // The shutdown request is dispatched directly as a button message, so the test needs no key on
  // screen and can repeat it under different busy states.
  auto post = [] { DispatchMessage(LMSG_BTNSEL, BoxArg("LOCAL@TOP@TOP MENU@Shutdown"), BoxArg("*"), 0, 0); };
  File_SetBusy(0x71210000, 1);
  post();
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "Shutdown");
  EXPECT_STREQ(BoxCurrent.text, "Operation in this button is inhibited\nduring file transfer.");
  Box_Close();
  File_SetBusy(0x71210000, 0);
  // Busy alone does not decide here: with FmHdd_Finished at 1 the question box opens, where the
  // file operation above led to the refusal message.
  FmHdd_SetBusy(0x25620000, 1);  // an external-disk operation that has reported its end does not stop it
  FmHdd_Finished = 1;
  post();
  EXPECT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Shutdown");
  EXPECT_STREQ(BoxCurrent.text, "Are you sure you want to shutdown\nthe menu?");
  // Marks how many shell commands existed before any answer. "No" must leave this count unchanged.
  const size_t before = shell.Commands().size();
  TouchBoxKey(32);  // No
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(shell.Commands().size(), before);
  post();
  TouchBoxKey(16);  // Yes
  const std::string halt = build::FourMe ? "/sbin/shutdown -h now" : "/usr/sbin/shalt";
  EXPECT_TRUE(Has(shell.Commands(), halt));
  // Looks at the commands recorded before the first answer, so the halt command found above can
  // only have come after the question was put.
  EXPECT_FALSE(Has(std::vector<std::string>(shell.Commands().begin(), shell.Commands().begin() + before), halt));
}

}  // namespace
