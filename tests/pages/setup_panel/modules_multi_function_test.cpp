// The Multi Function Module assign pages (Mode Sel, Eff Edit, Macro Edit) through the page engine
// and the scripted server: fixed keys, the two effect key pages and what Set, Clear and Default put.
#include <string>
#include <vector>

#include "tests/pages/setup_panel/modules_harness.h"

namespace {

using namespace modules_test;

// Checks the three assign pages of this module: which keys they subscribe, which of them are
// fixed, how a function is labelled, and what Set, Clear and Default put. Each test opens a page,
// moves the selection by touch and the function by knob, and compares whole key faces built by Key
// and FixedKey. Eff Edit has two key pages, P1 and P2, behind buttons 53 and 54, each with its own
// selection and labels. The bare Sent() calls empty the request log so that Puts() returns only
// what the next button sent.
constexpr uint32_t kModeSel = 0x73210021, kEffEdit = 0x73210022, kMacroEdit = 0x73210023;
const std::string kModeSelBase = Pgm("Multi Function Module@Mode Sel Assign@");
const std::string kEditBase = Pgm("Multi Function Module@Eff Macro Edit Assign@");
constexpr RgbColor kFixedGrey = 0x787878;

constexpr ModKeyBox kModeSelKey0 = {120, 106, 166, 152}, kModeSelKey3 = {120, 182, 166, 228},
                    kModeSelKey4 = {180, 182, 226, 228};
// Sixteen keys, four to a row, 64 apart across and 86 down. Key 5 is column 1 of row 1, so its box
// is {174, 196, 230, 252}.
constexpr ModKeyBox EditBox(int32_t i) {
  return {110 + 64 * (i % 4), 110 + 86 * (i / 4), 166 + 64 * (i % 4), 166 + 86 * (i / 4)};
}

// A key of these pages: the outline 20 above and 3 around, the label of an assignable key 2 in from
// the right (and 2 down and right while selected), a fixed key's label grey over the whole key.
Face Key(const ModKeyBox& k, bool flexi, const char* label, bool selected) {
  const int32_t off = flexi ? IMG_PSELs_flexi_off : IMG_PSELs_off, on = flexi ? IMG_PSELs_flexi_on : IMG_PSELs_on;
  if (selected) return {k, on, {k.x0 + 2, k.y0 + 2, k.x1 - 2, k.y1 - 1}, label, MODKEY_SELECTED_INK};
  return {k, off, {k.x0, k.y0, k.x1 - 2, k.y1 - 1}, label, MODKEY_INK};
}
// Drawn with the off image whatever is touched, since a fixed key can't be selected.
Face FixedKey(const ModKeyBox& k, const char* label) { return {k, IMG_PSELs_flexi_off, k, label, kFixedGrey}; }
// Probes two opposite corners of the outline, which is drawn only around the selected key. For
// Mode Sel key 0 they are (117, 86) and (169, 155).
bool Outlined(const ModKeyBox& k) { return Probe(k.x0 - 3, k.y0 - 20) == MODKEY_INK && Probe(k.x1 + 3, k.y1 + 3) == MODKEY_INK; }

class MultiFunction : public ModulePageTest {};

TEST_F(MultiFunction, ModeSelSetsTheSelectedKeyAndDefaultSelectsTheFirstAtTheNextTick) {
  Show(kModeSel);
  const std::vector<std::string> adds = Adds("Mode Sel Assign@Set@");
  ASSERT_EQ(adds.size(), 8u);
  EXPECT_EQ(adds.front(), "add " + kModeSelBase + "Set@0");
  EXPECT_EQ(adds.back(), "add " + kModeSelBase + "Set@7");
  EXPECT_EQ(List_GetRowCount(1), 9);
  EXPECT_EQ(KnobWithId(1)->maximum, 9);
  EXPECT_TRUE(ShowsNumber({122, 92, 166, 106}, "1"));
  EXPECT_TRUE(Shows(Key(kModeSelKey0, false, "", true)));
  EXPECT_TRUE(Outlined(kModeSelKey0));

  Knob(1, 2);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kModeSelBase + "Set@0#Snapshot"});
  // Key 8 is past the last key, 7, and "XYZ" names no function, so key 4 must still be blank when
  // it is touched below.
  Report({{kModeSelBase + "Set@3", "Macro"}, {kModeSelBase + "Set@8", "Macro"}, {kModeSelBase + "Set@4", "XYZ"}});
  EXPECT_TRUE(Shows(Key(kModeSelKey3, false, "MCRO", false)));

  TouchKey(kModeSelKey4);
  EXPECT_TRUE(Shows(Key(kModeSelKey4, false, "", true)));
  EXPECT_FALSE(Outlined(kModeSelKey0));
  Settle();
  Sent();
  PostButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kModeSelBase + "Set@Default#NO ASSIGN"});
  // The put goes out at once but the selection waits for the tick, so key 4 is still lit here.
  EXPECT_TRUE(Shows(Key(kModeSelKey4, false, "", true)));
  Tick();
  EXPECT_TRUE(Shows(Key(kModeSelKey0, false, "", true)));
  EXPECT_TRUE(Shows(Key(kModeSelKey4, false, "", false)));
  Show(0x73210000);
  EXPECT_EQ(Starting(Containing(Sent(), "Mode Sel Assign@Set@"), "remove ").size(), 8u);
}

TEST_F(MultiFunction, EffEditKeepsFixedKeysAndASelectionPerKeyPage) {
  Show(kEffEdit);
  const std::vector<std::string> adds = Adds("Eff Macro Edit Assign@");
  // Both key pages are subscribed on entry, 16 keys each and interleaved: index 0 is P1 key 0,
  // index 1 is P2 key 0, index 31 is P2 key 15.
  ASSERT_EQ(adds.size(), 32u);
  EXPECT_EQ(adds[0], "add " + kEditBase + "Effect P1@0");
  EXPECT_EQ(adds[1], "add " + kEditBase + "Effect P2@0");
  EXPECT_EQ(adds[31], "add " + kEditBase + "Effect P2@15");
  EXPECT_EQ(List_GetRowCount(1), 16);
  EXPECT_EQ(CellOf(1, 1, 3), "Paste");
  // Picks P1 explicitly so that the checks below don't depend on which key page was open at entry.
  TouchButton(53);
  EXPECT_TRUE(On(53));
  Tick();

  // On "Effect P1" SHFT and NEXT PAGE are fixed: touches and values pass them by.
  EXPECT_TRUE(Shows(FixedKey(EditBox(3), "NEXT\nPAGE")));
  EXPECT_TRUE(Shows(Key(EditBox(1), true, "", true)));
  Report(kEditBase + "Effect P1@3", "Undo");
  EXPECT_TRUE(Shows(FixedKey(EditBox(3), "NEXT\nPAGE")));
  TouchKey(EditBox(12));
  EXPECT_TRUE(Shows(FixedKey(EditBox(12), "SHFT")));
  EXPECT_TRUE(Shows(Key(EditBox(1), true, "", true)));
  EXPECT_TRUE(Blank({112, 354, 166, 367}));
  // Only assignable keys are numbered, so key 1 is "1" and key 2 is "2", and the band above the
  // fixed SHFT key is blank.
  EXPECT_TRUE(ShowsNumber({112 + 64, 96, 166 + 64, 110}, "1"));
  EXPECT_TRUE(ShowsNumber({112 + 128, 96, 166 + 128, 110}, "2"));

  TouchKey(EditBox(5));
  EXPECT_TRUE(Shows(Key(EditBox(5), true, "", true)));

  // On "Effect P2" key 12 is number 9 and takes a function.
  Settle();
  TouchButton(54);
  EXPECT_TRUE(On(54));
  EXPECT_FALSE(On(53));
  EXPECT_TRUE(ShowsNumber({112, 354, 166, 368}, "9"));
  TouchKey(EditBox(12));
  EXPECT_TRUE(Shows(Key(EditBox(12), true, "", true)));
  Knob(1, 1);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kEditBase + "Effect P2@12#Undo"});
  // One function has three texts: "Paste" in the list, "Paste/Paste Before" on the server and
  // "PSTE" on the key. Key 16 is past the last key, 15.
  Report({{kEditBase + "Effect P2@4", "Paste/Paste Before"}, {kEditBase + "Effect P2@16", "Undo"}});
  EXPECT_TRUE(Shows(Key(EditBox(4), true, "PSTE", false)));
  Settle();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kEditBase + "Effect P2@Default#NO ASSIGN"});
  // Default resets the selection of P2 only; P1 still has key 5 selected when it comes back below.
  EXPECT_TRUE(Shows(Key(EditBox(1), true, "", true)));

  // Back on "Effect P1" its own selection returns; the P2 label stays on its page.
  Settle();
  TouchButton(53);
  EXPECT_TRUE(Shows(Key(EditBox(5), true, "", true)));
  EXPECT_TRUE(Shows(Key(EditBox(4), true, "", false)));
  Report(kEditBase + "Effect P1@4", "NO ASSIGN");
  EXPECT_TRUE(Shows(Key(EditBox(4), true, "", false)));
}

TEST_F(MultiFunction, MacroEditListsElevenFunctionsAndPutsTheGotoEventName) {
  Show(kMacroEdit);
  const std::vector<std::string> adds = Adds("Eff Macro Edit Assign@Macro@");
  ASSERT_EQ(adds.size(), 16u);
  EXPECT_EQ(adds.back(), "add " + kEditBase + "Macro@15");
  EXPECT_EQ(List_GetRowCount(1), 11);
  EXPECT_EQ(CellOf(1, 1, 10), "Goto Event");
  EXPECT_EQ(KnobWithId(1)->maximum, 11);
  EXPECT_TRUE(Shows(FixedKey(EditBox(7), "STOR")));
  EXPECT_TRUE(Shows(Key(EditBox(15), true, "", false)));
  // Knob value 11 is row 10, listed as "Goto Event" but put under the longer server name, which a
  // report turns into the two-line key label.
  Knob(1, 11);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kEditBase + "Macro@1#Goto Key Frame(Event)"});
  Report(kEditBase + "Macro@15", "Goto Key Frame(Event)");
  EXPECT_TRUE(Shows(Key(EditBox(15), true, "GOTO\nEVNT", false)));
  Settle();
  // Clear addresses the selected key, here still key 1 from entry, whereas Default has a path of
  // its own.
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kEditBase + "Macro@1#NO ASSIGN"});
}

}  // namespace
