// MacroEdit.PMR read and written back: fields and values, skipped lines, cuts, line-end styles,
// the header, and the writer's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/services.h"
#include "core/text.h"
#include "macros/macro_edit_file.h"
#include "macros/menu_macro.h"
#include "tests/support/fixtures.h"

namespace {

constexpr const char kHeader[] = "PNL 0001PNL_0005.PMRMCRO5";

class MacroEditFileTest : public ::testing::Test {
 protected:
  void TearDown() override { MacroEdit_Clear(); }
  std::string Path() const { return root_.At(MACRO_EDIT_FILE); }
  int32_t Read(const std::string& bytes) {
    WriteFile(Path(), bytes);
    std::FILE* f = FileOpen(MACRO_EDIT_FILE, "rb");
    if (!f) return -2;
    const int32_t n = MacroEdit_ReadFile(f);
    FileClose(f);
    return n;
  }
  // What the line list holds: "kind|type|values..." per line.
  static std::vector<std::string> Held() {
    std::vector<std::string> out;
    for (const MacroEditLine& l : MacroEdit.lines) {
      std::string s = std::string(l.kind) + "|" + l.type;
      const MacroEventTypeRow* t = MacroEdit_FindType(l.type);
      const int32_t n = t ? t->count : (std::string(l.kind) == "#" ? 1 : 0);
      for (int32_t k = 0; k < n; ++k) s += std::string("|") + l.params[k];
      out.push_back(s);
    }
    return out;
  }
  TempRoot root_;
};

TEST_F(MacroEditFileTest, LinesReadAsTheTableSaysAndWriteBack) {
  struct Case {
    std::string line;
    std::vector<std::string> held;
    std::string written;  // "" when it is not written back (or skipped)
  } cases[] = {
      {"Event?,MECut,ME?,ME2", {"Event|MECut|ME2"}, "Event?,MECut,ME?,ME2"},
      {"Event?,KeyCut,ME?,ME1", {"Event|KeyCut|ME1|-|-"}, "Event?,KeyCut,ME?,ME1,Key?,-,Direction?,-"},
      {"Event?,MEXpt,,ME?,ME1", {"Event|MEXpt|ME1|-|-|-"}, ""},
      {"Event?,PatternLimit,ME?,ME1,Status?,On", {"Event|PatternLimit|ME1|ToOff"},
       "Event?,PatternLimit,ME?,ME1,Status?,ToOff"},
      {"Event,MECut", {}, ""},
      {"#?,a comment of twenty chars", {"#||a comment of twe"}, "#?,a comment of twe"},
      {std::string(2000, 'x'), {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    ASSERT_EQ(Read(std::string(kHeader) + "\n" + c.line + "\n"), static_cast<int32_t>(c.held.size()));
    EXPECT_EQ(Held(), c.held);
    if (c.written.empty()) continue;
    ASSERT_EQ(MacroEdit_WriteFile(5, 5), 0);
    EXPECT_EQ(ReadFile(Path()), std::string(kHeader) + "\n" + c.written + "\n");
  }
  Read(std::string(kHeader) + "\nEvent?,MEXpt,ME?,ME1\n");
  const std::vector<std::string> plain = Held();
  Read(std::string(kHeader) + "\nEvent?,MEXpt,,ME?,ME1\n");
  EXPECT_EQ(Held(), plain);
}

TEST_F(MacroEditFileTest, LineEndsAreKeptAndTheHeaderFollowsTheStoredRegister) {
  for (const std::string eol : {"\r\n", "\r", "\n"}) {
    const std::string file = std::string(kHeader) + eol + "Event?,MECut,ME?,ME2" + eol + eol + "#?,note" + eol;
    ASSERT_EQ(Read(file), 2);
    ASSERT_EQ(MacroEdit_WriteFile(5, 5), 0);
    EXPECT_EQ(ReadFile(Path()), std::string(kHeader) + eol + "Event?,MECut,ME?,ME2" + eol + "#?,note" + eol);
    // A file of the header alone without a line end shows no style: what is stored from it ends
    // its lines in LF, whatever the file read before used.
    ASSERT_EQ(Read(kHeader), 0);
    MacroEditLine line{};
    SafeStrCopy(line.kind, "Event", sizeof line.kind);
    SafeStrCopy(line.type, "MECut", sizeof line.type);
    SafeStrCopy(line.params[0], "ME3", MACRO_EDIT_VALUE_SIZE);
    MacroEdit.lines.push_back(line);
    ASSERT_EQ(MacroEdit_WriteFile(5, 5), 0);
    EXPECT_EQ(ReadFile(Path()), std::string(kHeader) + "\nEvent?,MECut,ME?,ME3\n");
  }
  ASSERT_EQ(Read(std::string(kHeader) + "\nEvent?,MECut,ME?,ME2\n"), 1);
  ASSERT_EQ(MacroEdit_WriteFile(5, 7), 0);
  EXPECT_EQ(ReadFile(Path()), "PNL 0001PNL_0007.PMRMCRO7\nEvent?,MECut,ME?,ME2\n");
}

TEST_F(MacroEditFileTest, HeadersAndTheWritersRefusals) {
  EXPECT_EQ(Read(std::string(kHeader) + "\n"), 0);
  EXPECT_EQ(Read("PNL 0001PNL_0005XPMRMCRO5\nEvent?,MECut,ME?,ME2\n"), -1);
  EXPECT_EQ(Read(""), -1);
  EXPECT_EQ(Read(std::string(kHeader) + "\nEvent?,MECut,ME?," + std::string(1100, 'y')), -1);  // no line end

  // An empty value is written as "-", so the line reads back aligned.
  ASSERT_EQ(Read(std::string(kHeader) + "\nEvent?,KeyCut,ME?,ME1,Key?,Key2,Direction?,Any\n"), 1);
  MacroEdit.lines[0].params[1][0] = '\0';
  ASSERT_EQ(MacroEdit_WriteFile(5, 5), 0);
  ASSERT_EQ(Read(ReadFile(Path())), 1);
  EXPECT_EQ(Held(), std::vector<std::string>{"Event|KeyCut|ME1|-|Any"});

  // An unknown type ends the writing; a missing file is not made.
  SafeStrCopy(MacroEdit.lines[0].type, "Bogus", MACRO_EDIT_VALUE_SIZE);
  EXPECT_EQ(MacroEdit_WriteFile(5, 5), -1);
  std::remove(Path().c_str());
  SafeStrCopy(MacroEdit.lines[0].type, "KeyCut", MACRO_EDIT_VALUE_SIZE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(MacroEdit_WriteFile(5, 5), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Open macro file failure, check it exist!\n"),
            std::string::npos);
  EXPECT_FALSE(FileExists(Path()));
}

// ---- Value lists of the build ----

// The value list of a type's parameter, the symbol heading included.
std::vector<std::string> ValuesOf(const char* type, const char* symbol) {
  const MacroEventTypeRow* t = MacroEdit_FindType(type);
  if (!t) return {"no type"};
  for (int32_t k = 0; k < t->count; ++k)
    if (std::string(t->params[k].symbol) == symbol) return MacroParamValues(*t, k);
  return {"no symbol"};
}
void Numbered(std::vector<std::string>& v, const char* prefix, int32_t last, const char* suffix = "", int32_t step = 1) {
  for (int32_t n = 1; n <= last; n += step) v.push_back(prefix + std::to_string(n) + suffix);
}

class BuildValueLists : public ::testing::Test {
 protected:
  void SetUp() override { Mp2Flag[0] = 1; }
  void TearDown() override {
    SwrModelType = model_;
    Mp2Flag[0] = mp2_[0];
    Mp2Flag[1] = mp2_[1];
  }
  const int32_t model_ = SwrModelType, mp2_[2] = {Mp2Flag[0], Mp2Flag[1]};
  const int32_t mes_ = build::FourMe ? 4 : 5;
};

// The M/E and region lists, main, sub and main&sub forms alike, end at the build's last M/E, and
// the AuxMix buses at its last odd Aux.
TEST_F(BuildValueLists, TheListsEndAtTheBuildsLastMe) {
  SwrModelType = 0;  // the MP2 feature from the first flag
  std::vector<std::string> me{"ME"}, wipe{"ME"}, region{"Region"}, mix{"AuxMixBus"};
  Numbered(me, "ME", mes_);
  me.push_back("PP");
  wipe = me;
  Numbered(me, "ME", mes_, "Sub");
  me.push_back("PPSub");
  wipe = me;
  Numbered(me, "ME", mes_, "Main&Sub");
  me.push_back("PPMain&Sub");
  Numbered(region, "ME", mes_);
  region.push_back("PP");
  Numbered(region, "ME", mes_, "Sub");
  region.push_back("PPSub");
  Numbered(region, "User", 8);
  Numbered(region, "DME", 8);
  region.push_back("Router");
  Numbered(mix, "Aux", build::FourMe ? 23 : 47, "", 2);
  EXPECT_EQ(ValuesOf("MEXpt", "ME"), me);
  EXPECT_EQ(ValuesOf("NextTransition", "ME"), me);
  EXPECT_EQ(ValuesOf("WipeSnapshot", "ME"), wipe);
  EXPECT_EQ(ValuesOf("Snapshot", "Region"), region);
  EXPECT_EQ(ValuesOf("AuxMix", "AuxMixBus"), mix);
}

// The Aux bus list has no monitor outputs on models 512 and 1024 of the five-M/E family and on
// models 512 and 2048 of the four-M/E family.
TEST_F(BuildValueLists, TheMonitorsFollowTheBuildsModels) {
  struct Case {
    int32_t model;
    bool monitors;
  } cases[] = {{0, true}, {256, true}, {512, false}, {1024, build::FourMe}, {2048, !build::FourMe}};
  for (const Case& c : cases) {
    SwrModelType = c.model;
    const std::vector<std::string> v = ValuesOf("AuxXpt", "AuxBus");
    const bool has = std::find(v.begin(), v.end(), "Monitor1") != v.end();
    EXPECT_EQ(has, c.monitors) << c.model;
    EXPECT_EQ(std::find(v.begin(), v.end(), "Monitor8") != v.end(), c.monitors) << c.model;
  }
}

}  // namespace
