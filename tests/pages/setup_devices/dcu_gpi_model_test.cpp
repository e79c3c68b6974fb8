// The DCU GPI input model: the SCU catalogue and the DCU level list with their shown flags, the
// item value both ways, the level defaults, the field checks and the source names.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/settings.h"
#include "pages/setup_devices/dcu/dcu_gpi_model.h"
#include "tests/pages/setup_devices/gpi_harness.h"

namespace {

using namespace gpi_test;

// Checks the DCU GPI input model through its own functions, with no page shown. In one direction a
// test copies an input row, picks an action entry for a trigger and target, sends the row with
// DcuGpi_SendInput and compares the put line. In the other it hands a value string to
// DcuGpi_OnInputValue and reads the texts stored in DcuGpiInputs. Rows count from 0 while paths
// count from 1, so "@4" is row 3. The tables, format pairs, MP2 and emergency flags and the
// switcher model are global, so a test sets them before it fetches an action list.
const std::string kAssign = DCU_GPI_INPUT_ASSIGN;

// Starts every test from reset inputs and blank formats, because both live in global tables that
// an earlier test may have filled.
class DcuGpiModel : public GpiPageTest {
 protected:
  void SetUp() override {
    GpiPageTest::SetUp();
    emergency_ = GL_EmergencyMode;
    DcuGpiInputs_Reset();
    // A single space is the blank mark of these text fields. A format pair left over from another
    // test would change what a format level sends by default.
    for (GpiFormatPair& p : DcuGpiFormats) {
      SafeStrCopy(p.rate, " ", sizeof p.rate);
      SafeStrCopy(p.format, " ", sizeof p.format);
    }
  }
  void TearDown() override {
    GL_EmergencyMode = emergency_;
    GpiPageTest::TearDown();
  }
  // A record set up as the page's working copy would be.
  static DcuGpiInputRow Record(int32_t n, const char* trigger, const char* target, const char* action) {
    // n is the input number from 1, so input 4 copies row 3. The row is a copy: edits to it leave
    // the table alone until a value is read back through DcuGpi_OnInputValue.
    DcuGpiInputRow r = DcuGpiInputs[n - 1];
    SafeStrCopy(r.trigger, trigger, sizeof r.trigger);
    SafeStrCopy(r.target, target, sizeof r.target);
    // The list may be null, as it is for a blank target, and otherwise ends at the entry whose
    // action is -1. Shown flags are not looked at, so a hidden row is found too. When no name
    // matches, the entry stays as the copied row had it, which is why callers check it for null
    // first.
    for (GpiActionEntry* e = DcuGpi_ActionListFor(trigger, target); e && e->action != -1; ++e)
      if (std::strcmp(e->name, action) == 0) r.entry = e;
    return r;
  }
  int32_t emergency_ = 0;
};

TEST_F(DcuGpiModel, TheCataloguesAndTheirShownRows) {
  int32_t rows = 0, sub = 0;
  for (const GpiActionEntry* e = DcuScuCatalogue; e->action != -1; ++e) {
    ++rows;
    if (std::strstr(e->name, "Sub")) ++sub;
  }
  // The loop leaves out the closing -1 entry, and DCU_SCU_ROWS is one less than the number of
  // rows: 188 in swmenu4 and 216 otherwise.
  EXPECT_EQ(rows, DCU_SCU_ROWS + 1);
  EXPECT_EQ(rows, build::FourMe ? 189 : 217);
  EXPECT_EQ(sub, build::FourMe ? 10 : 12);
  // Outside swmenu4, 217 rows less the 12 Sub rows leave 205 on an edge trigger. "_ANY" has one
  // fewer, 204, since the Aux override exists on edges only.
  EXPECT_EQ(DcuGpi_ShownCount(DcuGpi_ActionListFor("_ANY", "SCU1")), build::FourMe ? 102 : 216 - 12);
  EXPECT_EQ(DcuGpi_ShownCount(DcuGpi_ActionListFor("_RISING", "SCU1")), build::FourMe ? 103 : 205);
  int32_t level = 0;
  for (const GpiActionEntry* e = DcuLevelList; e->action != -1; ++e) ++level;
  EXPECT_EQ(level, build::FourMe ? 35 : 36);
  // With the emergency setting off, Panel Status is hidden, so one row fewer is shown than the
  // list holds: 35 of 36, or 34 of 35 in swmenu4.
  GL_EmergencyMode = 0;
  EXPECT_EQ(DcuGpi_ShownCount(DcuGpi_ActionListFor("_LEVEL", "SCU1")), build::FourMe ? 34 : 35);
  Target(build::FourMe ? 2048 : 1024);
  std::vector<std::string> offered;
  // The list is fetched again after the change of model, so the flags read are those for the
  // compact switcher.
  for (const GpiActionEntry* e = DcuGpi_ActionListFor("_LEVEL", "SCU2"); e->action != -1; ++e)
    if (e->shown) offered.push_back(e->name);
  std::vector<std::string> want = {"System Format", "System Aspect", "M/E1 Aspect", "M/E2 Aspect", "M/E3 Aspect",
                                   "M/E4 Aspect",   "M/E5 Aspect",   "P/P Aspect"};
  if (build::FourMe) want = {"System Format", "System Aspect", "M/E1 Aspect", "M/E2 Aspect", "P/P Aspect"};
  // The order of the pushes matters, as the names are compared by position. In swmenu4 channels 3
  // and 4 are left out, giving six channel rows instead of eight.
  for (int32_t ch = 1; ch <= 8; ++ch)
    if (!build::FourMe || (ch != 3 && ch != 4)) want.push_back("DME Ch" + std::to_string(ch) + " Aspect");
  want.push_back("Level Enable");
  want.push_back("No Action");
  EXPECT_EQ(offered, want);
  // Two different kinds of nothing: a target without actions gives a list that can be walked and
  // ends at once, while a blank target gives null. Code that walks a list has to allow for the
  // null.
  EXPECT_EQ(DcuGpi_ActionListFor("_RISING", "SWR1"), DcuEmptyList);
  EXPECT_EQ(DcuGpi_ActionListFor("_RISING", " "), nullptr);
}

TEST_F(DcuGpiModel, AuxOverrideRoundTrip) {
  DcuGpiInputRow r = Record(4, "_RISING", "SCU2", "Aux ? O'ride Src ?");
  ASSERT_NE(r.entry, nullptr);
  // Arguments are kept as hex text. On sending, aux 3 goes into the low part of the last field,
  // giving 0x0603, and source 145 becomes the fourth field, 0x0091.
  SafeStrCopy(r.arg_aux, "0x0003", sizeof r.arg_aux);
  SafeStrCopy(r.arg_src, "0x0091", sizeof r.arg_src);
  // Drops the lines sent so far, so that the exact comparison below sees just this put.
  Sent();
  EXPECT_EQ(DcuGpi_SendInput(r), 0);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@4#0x02,0x02,0x001D,0x0091,0x0603"});
  // The result is the row that took the value, here 3 for input 4, or -1 when the path or value is
  // refused.
  EXPECT_EQ(DcuGpi_OnInputValue((kAssign + "@4").c_str(), "0x02,0x02,0x001D,0x0091,0x0603"), 3);
  EXPECT_STREQ(DcuGpiInputs[3].action_text, "Aux 3 O'ride Src 145");
  EXPECT_STREQ(DcuGpiInputs[3].arg_aux, "0x0003");
  EXPECT_STREQ(DcuGpiInputs[3].arg_src, "0x0091");
  // Refused: five path parts, input 51, four fields.
  EXPECT_EQ(DcuGpi_OnInputValue((kAssign + "@4@x").c_str(), "0x02,0x02,0x001D,0x0091,0x0603"), -1);
  EXPECT_EQ(DcuGpi_OnInputValue((kAssign + "@51").c_str(), "0x02,0x02,0x001D,0x0091,0x0603"), -1);
  EXPECT_EQ(DcuGpi_OnInputValue((kAssign + "@4").c_str(), "0x02,0x02,0x001D,0x0091"), -1);
  // No Action whatever the trigger.
  EXPECT_EQ(DcuGpi_OnInputValue((kAssign + "@5").c_str(), "0x01,0x00,0x0000,0x0000,0x0000"), 4);
  EXPECT_STREQ(DcuGpiInputs[4].action_text, "No Action");
}

// Each bank's Sub row follows the bank's own row with the Sub target; it is offered under every
// trigger with MP2 (never in swmenu4) and is read back whether offered or not.
TEST_F(DcuGpiModel, TheSubRowsFollowTheirBanksAndShowWithMp2) {
  struct Bank {
    const char* name;
    // The last field of a bank's own row is the base plus 0x10, that of its Sub row the base plus
    // 0x30: P/P gives 0x110 and 0x130. The bases are not evenly spaced, as M/E4 jumps from 0x400
    // to 0xA00.
    uint32_t base;
  };
  std::vector<Bank> banks = {{"M/E1", 0x200}, {"M/E2", 0x300}, {"M/E3", 0x400}, {"M/E4", 0xA00}};
  if (!build::FourMe) banks.push_back({"M/E5", 0xB00});
  banks.push_back({"P/P", 0x100});
  struct Row {
    std::string name;
    int32_t action;
    uint32_t target;
  };
  std::vector<Row> want;  // each bank row with its Sub row
  // The catalogue opens with the Cut rows of all banks, followed by the Auto Trans rows. Six
  // banks, two actions and two rows for each make 24 rows, or 20 with the five banks of swmenu4.
  for (const char* act : {"Cut", "Auto Trans"})
    for (const Bank& b : banks) {
      const int32_t action = std::strcmp(act, "Cut") == 0 ? 2 : 1;
      want.push_back({std::string(b.name) + " " + act, action, b.base + 0x10});
      want.push_back({std::string(b.name) + " Sub " + act, action, b.base + 0x30});
    }
  std::vector<Row> got;
  // Takes only as many rows as are expected, since the catalogue goes on after the bank rows. A
  // catalogue that ends early fails the size check before the loop below indexes it.
  for (const GpiActionEntry* e = DcuScuCatalogue; e->action != -1 && got.size() < want.size(); ++e)
    got.push_back({e->name, e->action, e->target});
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name) << i;
    EXPECT_EQ(got[i].action, want[i].action) << want[i].name;
    EXPECT_EQ(got[i].target, want[i].target) << want[i].name;
  }

  const int32_t mp2 = Mp2Flag[0];
  for (int32_t on : {0, 1}) {
    Mp2Flag[0] = on;
    const bool offered = on == 1 && !build::FourMe;
    for (const char* trigger : {"_RISING", "_FALLING", "_ANY", "NOP"}) {
      SCOPED_TRACE(std::string(trigger) + (on ? " with MP2" : " without MP2"));
      char value[64];
      // Action 1 with target 0x0130 is the Auto Trans of the P/P Sub row, on SCU2. Only the
      // trigger code changes from pass to pass.
      std::snprintf(value, sizeof value, "0x%02X,0x02,0x0001,0x0000,0x0130", DcuGpi_TriggerCode(trigger));
      std::vector<std::string> shown;
      for (const GpiActionEntry* e = DcuGpi_ActionListFor(trigger, "SCU2"); e->action != -1; ++e)
        if (std::strstr(e->name, " Sub ") && e->shown) shown.push_back(e->name);
      // Six banks with a Cut and an Auto Trans each make the 12.
      EXPECT_EQ(shown.size(), offered ? 12u : 0u);
      // The picker numbers "M/E1 Sub Cut" second when it is offered.
      DcuGpi_FillPicker(trigger, "SCU2");
      // The picker holds shown rows only and closes the gaps: slot 0 is "M/E1 Cut", and slot 1
      // falls to "M/E2 Cut" when the Sub row between them is hidden.
      ASSERT_NE(DcuGpiPicker[1].entry, nullptr);
      EXPECT_STREQ(DcuGpiPicker[1].entry->name, offered ? "M/E1 Sub Cut" : "M/E2 Cut");
      // Read back whether offered or not; sent as read.
      DcuGpiInputs_Reset();
      // Reading a value searches hidden rows as well. If it did not, an input already set to a Sub
      // row would lose its action text and could not be sent back unchanged once MP2 is off.
      ASSERT_EQ(DcuGpi_OnInputValue((kAssign + "@8").c_str(), value), 7);
      EXPECT_STREQ(DcuGpiInputs[7].action_text, "P/P Sub Auto Trans");
      Sent();
      DcuGpi_SendInput(DcuGpiInputs[7]);
      EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@8#" + value});
    }
  }
  Mp2Flag[0] = mp2;
}

// Only the edge catalogues hold the Aux override: under "_ANY" or "NOP" its value finds no entry.
TEST_F(DcuGpiModel, AnAuxOverrideValueFindsItsEntryOnEdgesOnly) {
  // The four cases carry the same action, source and target fields and differ in the trigger, so
  // the trigger alone decides whether an entry is found.
  struct Case {
    const char* trigger;
    const char* shown;
  };
  const Case cases[] = {{"0x02", "Aux 3 O'ride Src 145"}, {"0x03", "Aux 3 O'ride Src 145"}, {"0x04", " "}, {"0x00", " "}};
  for (const Case& c : cases) {
    DcuGpiInputs_Reset();
    const std::string value = std::string(c.trigger) + ",0x01,0x001D,0x0091,0x0603";
    // A value without a matching entry is still accepted and returns its row. The action text is
    // then blank, the entry null and the action 0.
    ASSERT_EQ(DcuGpi_OnInputValue((kAssign + "@6").c_str(), value.c_str()), 5) << c.trigger;
    const DcuGpiInputRow& r = DcuGpiInputs[5];
    EXPECT_STREQ(r.action_text, c.shown) << c.trigger;
    const bool edge = std::strcmp(c.shown, " ") != 0;
    EXPECT_EQ(r.entry != nullptr, edge) << c.trigger;
    EXPECT_EQ(r.action, edge ? 0x001Du : 0u) << c.trigger;
  }
}

TEST_F(DcuGpiModel, LevelDefaultsAndFieldChecks) {
  Sent();
  DcuGpiInputRow r = Record(3, "_LEVEL", "SCU1", "SWR Aspect");
  ASSERT_NE(r.entry, nullptr);
  DcuGpi_SendInput(r);
  // The level entry supplies its own defaults when nothing was chosen: high 0x1004, low 0x1003,
  // then the target 0xF000.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@3#0x01,0x01,0x1004,0x1003,0xF000"});
  r = Record(3, "_LEVEL", "SCU1", "System Format");
  // Pair 0 is still blank from SetUp, so the system format comes from pair 1, the first with a
  // rate. 1080i at 25/50 is 0x1087 and fills both high and low.
  SafeStrCopy(DcuGpiFormats[1].rate, "25/50", sizeof DcuGpiFormats[1].rate);
  SafeStrCopy(DcuGpiFormats[1].format, "1080i", sizeof DcuGpiFormats[1].format);
  DcuGpi_SendInput(r);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@3#0x01,0x01,0x1087,0x1087,0xF001"});
  DcuGpiInputRow empty = DcuGpiInputs[0];
  // A reset row has neither trigger nor target. Sending it returns -1, puts up the message box and
  // sends nothing.
  EXPECT_EQ(DcuGpi_SendInput(empty), -1);
  EXPECT_EQ(BoxTitle(), "GPI Input");
  EXPECT_EQ(BoxText(), "Please set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
  // A level value of two aspect codes finds the aspect entry of its target.
  EXPECT_EQ(DcuGpi_OnInputValue((kAssign + "@7").c_str(), "0x01,0x01,0x1003,0x1004,0xF001"), 6);
  EXPECT_STREQ(DcuGpiInputs[6].action_text, "System Aspect");
  ASSERT_NE(DcuGpiInputs[6].high, nullptr);
  EXPECT_STREQ(DcuGpiInputs[6].high->name, "4:3");
}

// A format level with no H or L choice sends its unit's format on both sides: the SWR and each DME
// group their own pair, the system the first pair with a frame rate, and 1080i/59.94 when none is known.
TEST_F(DcuGpiModel, AFormatLevelWithoutChoicesSendsItsUnitsFormat) {
  struct Pair {
    const char* format;
    const char* rate;
  };
  struct Case {
    const char* action;
    Pair pairs[3];     // SWR, DME 1-4, DME 5-8
    const char* sent;  // H, L and target
  };
  const Pair blank = {" ", " "};
  // Three rules are told apart here. The system takes the first pair with a rate, so 720p at 25/50
  // wins over a later 1080i, and a 720p without a rate is passed over. The SWR and the DME groups
  // look at their own pair only: a blank SWR pair sends 0x1088 even when both DME pairs are known.
  // The high and low fields come out equal throughout.
  const Case cases[] = {
      {"System Format", {blank, blank, blank}, "0x1088,0x1088,0xF001"},
      {"System Format", {{"720p", "25/50"}, {"1080i", "30/60"}, blank}, "0x1083,0x1083,0xF001"},
      {"System Format", {{"720p", " "}, blank, {"1080i", "30/60"}}, "0x1089,0x1089,0xF001"},
      {"SWR Format", {blank, {"480i", "30/60"}, {"576i", "25/50"}}, "0x1088,0x1088,0xF000"},
      {"SWR Format", {{"1080PsF", "24"}, {"480i", "30/60"}, blank}, "0x108B,0x108B,0xF000"},
      {"DME Ch1-Ch4 Format", {{"1080i", "25/50"}, {"480i", "30/60"}, {"576i", "25/50"}}, "0x1080,0x1080,0x100F"},
      {"DME Ch1-Ch4 Format", {{"1080i", "25/50"}, blank, {"576i", "25/50"}}, "0x1088,0x1088,0x100F"},
      {"DME Ch5-Ch8 Format", {{"1080i", "25/50"}, {"480i", "30/60"}, {"1080p", "25/50"}}, "0x1092,0x1092,0x10F0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + c.sent);
    // Writes all three pairs, blanks included, so no pair carries over from the case before.
    for (int32_t i = 0; i < 3; ++i) {
      SafeStrCopy(DcuGpiFormats[i].format, c.pairs[i].format, sizeof DcuGpiFormats[i].format);
      SafeStrCopy(DcuGpiFormats[i].rate, c.pairs[i].rate, sizeof DcuGpiFormats[i].rate);
    }
    const DcuGpiInputRow r = Record(9, "_LEVEL", "SCU2", c.action);
    ASSERT_NE(r.entry, nullptr);
    Sent();
    EXPECT_EQ(DcuGpi_SendInput(r), 0);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@9#0x01,0x02," + c.sent});
  }
}

TEST_F(DcuGpiModel, TheLevelListRowsAndTargets) {
  struct Row {
    const char* name;
    int32_t action;
    uint32_t target;
  };
  std::vector<Row> want = {{"Simul", 0x1002, 0}};
  // Row keeps bare pointers into these strings, so they have to outlive the loop that fills the
  // table.
  static const std::string kCustom[] = {"Custom 1", "Custom 2", "Custom 3", "Custom 4", "Custom 5",
                                        "Custom 6", "Custom 7", "Custom 8", "Custom 9", "Custom 10"};
  // The codes run on from 0x100, so "Custom 2" is 0x101.
  for (int32_t n = 0; n < 10; ++n) want.push_back({kCustom[n].c_str(), 0x100 + n, 0});
  for (const Row& r : std::vector<Row>{{"System Format", 0x10FF, 0xF001}, {"SWR Format", 0x10FF, 0xF000},
                                       {"DME Ch1-Ch4 Format", 0x10FF, 0x100F}, {"DME Ch5-Ch8 Format", 0x10FF, 0x10F0},
                                       {"System Aspect", 0x100F, 0xF001}, {"SWR Aspect", 0x100F, 0xF000},
                                       {"M/E1 Aspect", 0x100F, 0x200}, {"M/E2 Aspect", 0x100F, 0x300},
                                       {"M/E3 Aspect", 0x100F, 0x400}, {"M/E4 Aspect", 0x100F, 0xA00}})
    want.push_back(r);
  if (!build::FourMe) want.push_back({"M/E5 Aspect", 0x100F, 0xB00});
  // A DME channel's target is 0x1000 plus one bit for the channel, from 0x1001 for Ch1 to 0x1080
  // for Ch8. The group targets join those bits: 0x100F for Ch1 to Ch4 and 0x10F0 for Ch5 to Ch8.
  // The aspect rows share action 0x100F, so the target alone separates them.
  for (const Row& r : std::vector<Row>{{"P/P Aspect", 0x100F, 0x100}, {"DME Ch1-Ch4 Aspect", 0x100F, 0x100F},
                                       {"DME Ch5-Ch8 Aspect", 0x100F, 0x10F0}, {"DME Ch1 Aspect", 0x100F, 0x1001},
                                       {"DME Ch2 Aspect", 0x100F, 0x1002}, {"DME Ch3 Aspect", 0x100F, 0x1004},
                                       {"DME Ch4 Aspect", 0x100F, 0x1008}, {"DME Ch5 Aspect", 0x100F, 0x1010},
                                       {"DME Ch6 Aspect", 0x100F, 0x1020}, {"DME Ch7 Aspect", 0x100F, 0x1040},
                                       {"DME Ch8 Aspect", 0x100F, 0x1080}, {"Level Enable", 0x1FFF, 0xF001},
                                       {"Panel Status", 0x1100, 0}, {"No Action", 0, 0}})
    want.push_back(r);
  size_t i = 0;
  for (const GpiActionEntry* e = DcuLevelList; e->action != -1 && i < want.size(); ++e, ++i) {
    EXPECT_STREQ(e->name, want[i].name) << i;
    EXPECT_EQ(e->action, want[i].action) << want[i].name;
    EXPECT_EQ(e->target, want[i].target) << want[i].name;
  }
  // Catches a list that ends early, which the loop would otherwise pass without comparing the
  // remaining rows.
  EXPECT_EQ(i, want.size());
  // The 512 switcher offers what the compact one does: no Simul, Custom, SWR or DME group rows.
  if (!build::FourMe) {
    Target(512);
    std::vector<std::string> offered;
    // Panel Status is left out of the comparison because it depends on the emergency setting,
    // which this test does not set.
    for (const GpiActionEntry* e = DcuGpi_ActionListFor("_LEVEL", "SCU1"); e->action != -1; ++e)
      if (e->shown && std::strcmp(e->name, "Panel Status") != 0) offered.push_back(e->name);
    EXPECT_EQ(offered.front(), "System Format");
    // System Format, System Aspect, five M/E rows, P/P, eight DME channels, Level Enable and No
    // Action add up to 18.
    EXPECT_EQ(offered.size(), 18u);
  }
}

TEST_F(DcuGpiModel, TriggerAndTargetCodesGoBothWays) {
  struct Code {
    const char* text;
    uint32_t code;
  };
  // An input on "KF Run" sends its trigger and target codes; read back they give the texts.
  for (const Code& t : {Code{"_RISING", 2}, Code{"_FALLING", 3}, Code{"_ANY", 4}, Code{"NOP", 0}}) {
    for (const Code& d : {Code{"SCU1", 1}, Code{"SCU2", 2}, Code{"SCU3", 3}}) {
      DcuGpiInputRow r = Record(2, t.text, d.text, "KF Run");
      ASSERT_NE(r.entry, nullptr) << t.text;
      Sent();
      DcuGpi_SendInput(r);
      char value[64];
      std::snprintf(value, sizeof value, "0x%02X,0x%02X,0x0009,0x0000,0x0000", t.code, d.code);
      EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@2#" + value});
      // Clears the row so that the texts checked next can come only from the value just read.
      DcuGpiInputs_Reset();
      ASSERT_EQ(DcuGpi_OnInputValue((kAssign + "@2").c_str(), value), 1);
      EXPECT_STREQ(DcuGpiInputs[1].trigger, t.text);
      EXPECT_STREQ(DcuGpiInputs[1].target, d.text);
      EXPECT_STREQ(DcuGpiInputs[1].action_text, "KF Run");
    }
  }
  // These targets are checked in the reading direction only, with the trigger held at "_RISING".
  for (const Code& d : {Code{"SWR1", 0x10}, Code{"SWR2", 0x11}, Code{"DME1", 0x20}, Code{"DME2", 0x21},
                        Code{"DME3", 0x22}, Code{"DME4", 0x23}}) {
    char value[64];
    std::snprintf(value, sizeof value, "0x02,0x%02X,0x0009,0x0000,0x0000", d.code);
    ASSERT_EQ(DcuGpi_OnInputValue((kAssign + "@2").c_str(), value), 1);
    EXPECT_STREQ(DcuGpiInputs[1].target, d.text);
  }
  // Code 4 lies between SCU3 at 3 and SWR1 at 0x10. The value is accepted all the same, and the
  // blank replaces the "DME4" left by the loop above.
  ASSERT_EQ(DcuGpi_OnInputValue((kAssign + "@2").c_str(), "0x01,0x04,0x0009,0x0000,0x0000"), 1);
  EXPECT_STREQ(DcuGpiInputs[1].trigger, "_LEVEL");
  EXPECT_STREQ(DcuGpiInputs[1].target, " ") << "an unknown target code";
}

TEST_F(DcuGpiModel, EachLevelActionSendsItsHighAndLowDefaults) {
  struct Case {
    const char* action;
    const char* fields;  // high, low, target
  };
  // Custom rows send their code as high and 0 as low, while No Action sends zeros in all three
  // fields.
  std::vector<Case> cases = {{"SWR Aspect", "0x1004,0x1003,0xF000"}, {"Level Enable", "0x1006,0x1005,0xF001"},
                             {"Custom 2", "0x0101,0x0000,0x0000"}, {"No Action", "0x0000,0x0000,0x0000"}};
  cases.push_back({"Simul", "0x1002,0x1001,0x0000"});
  for (const Case& c : cases) {
    DcuGpiInputRow r = Record(9, "_LEVEL", "SCU3", c.action);
    ASSERT_NE(r.entry, nullptr) << c.action;
    Sent();
    DcuGpi_SendInput(r);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@9#0x01,0x03," + c.fields}) << c.action;
  }
  // Panel Status is offered under the emergency setting on the GPI Input Assign page only.
  GpiActionEntry* status = nullptr;
  for (GpiActionEntry* e = DcuLevelList; e->action != -1; ++e)
    if (std::strcmp(e->name, "Panel Status") == 0) status = e;
  ASSERT_NE(status, nullptr);
  const uint32_t shown = status->shown;
  DcuGpiInputRow r = Record(9, "_LEVEL", "SCU3", "System Format");
  // Record would look the row up by name, but here the entry is put in by hand over that of System
  // Format. The put then shows that sending follows the entry: 0x1100 and 0x1101 with target 0.
  r.entry = status;
  Sent();
  DcuGpi_SendInput(r);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@9#0x01,0x03,0x1100,0x1101,0x0000"});
  status->shown = shown;
}

TEST_F(DcuGpiModel, SourceNamesByTheSwitchersRanges) {
  const std::string list = "Engineering Setup@Panel@Xpt Assign@Source@List";
  // The bounds depend on the switcher model, so they are set again after each Target call below,
  // before a source line is read.
  DcuGpi_SetSourceBounds();
  DcuGpi_ResetSources();
  EXPECT_TRUE(DcuGpi_OnSourceList(list.c_str(), "170,x,Clip,y"));
  // Source 170 is FC6, which puts FC1 at 165 and FC8 at 172.
  EXPECT_STREQ(DcuGpiSources[170].number, "170 (FC6)");
  if (build::FourMe) {
    // The compact 2048 switcher: FC sources after 48 up to 56, no premium range.
    Target(2048);
    DcuGpi_SetSourceBounds();
    for (const auto& c : {std::make_pair(48, "48"), std::make_pair(49, "49 (FC1)"), std::make_pair(56, "56 (FC8)")}) {
      // The list message carries the full source number, while the table is indexed by the compact
      // one, so each compact number is turned back before it is sent in.
      const int32_t source = Xpt_FromCompact(c.first);
      ASSERT_GT(source, 0) << c.first;
      EXPECT_TRUE(DcuGpi_OnSourceList(list.c_str(), (std::to_string(source) + ",x,N,y").c_str())) << c.first;
      EXPECT_STREQ(DcuGpiSources[c.first].number, c.second);
    }
    return;
  }
  Target(1024);
  DcuGpi_SetSourceBounds();
  EXPECT_TRUE(DcuGpi_OnSourceList(list.c_str(), "170,x,Clip,y"));
  // On the compact switcher the same source 170 lands in slot 86, a shift of 84, and 172 lands in
  // 88, the last slot used.
  EXPECT_STREQ(DcuGpiSources[86].number, "86 (FC6)");
  EXPECT_TRUE(DcuGpi_OnSourceList(list.c_str(), "172,x,Last,y"));
  EXPECT_STREQ(DcuGpiSources[88].number, "88 (FC8)") << "the last FC source";
  // Sources 173 to 180 have no place on the compact switcher and are refused, as is 181.
  for (int32_t s = 173; s <= 180; ++s)
    EXPECT_FALSE(DcuGpi_OnSourceList(list.c_str(), (std::to_string(s) + ",x,N,y").c_str())) << s;
  EXPECT_FALSE(DcuGpi_OnSourceList(list.c_str(), "181,x,N,y"));
}

}  // namespace
