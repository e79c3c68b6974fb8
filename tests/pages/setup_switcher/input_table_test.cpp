// The Input pages' shared questions: which input formats the format converter takes for each
// system format, and the occurrence count the Video Process page reads its paths with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/format_model.h"

namespace {

// Checks the format rule and two path parsers by direct calls, without showing a page or scripting
// a server. Convertible turns format names into size, rate and scan triples and asks the rule
// about each input format in turn, so a table row can state the whole result for one system
// format. The other tests cover how often an element occurs in an item path and which crosspoint
// number stands in front of it.
const std::vector<std::string> kFormats = {
    "1080i/60",   "1080i/59.94", "1080i/50",      "1080PsF/30", "1080PsF/29.97", "1080PsF/25",  "1080PsF/24",
    "1080PsF/23.98", "1080P/60", "1080P/59.94",   "1080P/50",   "720P/59.94",    "720P/50",     "576i/50",
    "480i/59.94"};

// The input formats of kFormats the converter takes at a system format.
std::vector<std::string> Convertible(const std::string& system) {
  const FormatCodeTriple s = Format_NameToTriple(system.c_str());
  std::vector<std::string> out;
  for (const std::string& input : kFormats) {
    const FormatCodeTriple i = Format_NameToTriple(input.c_str());
    // Hits are kept in kFormats order and the vectors are compared element by element, so the
    // expected lists must follow that order too: for 480i/59.94 it is 1080i/59.94, then
    // 1080PsF/29.97, then 720P/59.94.
    if (FcFormat_IsConvertible(s.size, s.rate, s.scan, i.size, i.rate, i.scan)) out.push_back(input);
  }
  return out;
}

TEST(InputTable, TheConverterTakesOnlyTheFormatsOfItsSystemFormatsTable) {
  const struct {
    const char* system;
    std::vector<std::string> inputs;
  } cases[] = {
      {"1080i/59.94", {"720P/59.94", "480i/59.94"}},
      {"720P/59.94", {"1080i/59.94", "480i/59.94"}},
      {"480i/59.94", {"1080i/59.94", "1080PsF/29.97", "720P/59.94"}},
      {"1080i/50", {"720P/50", "576i/50"}},
      {"720P/50", {"1080i/50", "576i/50"}},
      {"576i/50", {"1080i/50", "1080PsF/25", "720P/50"}},
      {"1080PsF/25", {"576i/50"}},
      {"1080PsF/29.97", {"480i/59.94"}},
      {"1080P/50", {}},
      {"1080i/60", {}},
      {"1080PsF/23.98", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Convertible(c.system), c.inputs) << c.system;
  // Two equal formats never convert, whatever the table says.
  for (const std::string& f : kFormats) {
    const FormatCodeTriple t = Format_NameToTriple(f.c_str());
    EXPECT_EQ(FcFormat_IsConvertible(t.size, t.rate, t.scan, t.size, t.rate, t.scan), 0) << f;
  }
}

// In "aaa" the needle "aa" is found at 0 and 1, giving 2; in "aaaa" a third hit at 2 turns the
// result into -1. Code that only tests for nonzero would therefore accept -1 as well.
TEST(InputTable, CountOccurrencesCountsToTwoAndMarksMore) {
  const struct {
    const char* text;
    const char* needle;
    int32_t count;
  } cases[] = {
      {"Engineering Setup@Switcher@Input@Video Process@5@Video Gain", "@Video Process", 1},
      {"Engineering Setup@Switcher@Input@Video Process@5@Video Process", "@Video Process", 2},
      {"a@Video Process@Video Process@Video Process", "@Video Process", -1},
      {"aaa", "aa", 2},  // each search starts one character after the previous hit
      {"aaaa", "aa", -1},
      {"abc", "x", 0},
      {"abc", "", 0},
      {"", "a", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CountOccurrences(c.text, c.needle), c.count) << c.text << " / " << c.needle;
  EXPECT_EQ(CountOccurrences(nullptr, "a"), 0);
}

TEST(InputTable, TheCrosspointBeforeAnElementIsReadFromItsPathSegment) {
  EXPECT_EQ(SwInput_XptBefore("Engineering Setup@Switcher@Input@12@Through Mode", "@Through Mode"), 12);
  // The element occurs twice here. The segment before the first occurrence is "Input", which is no
  // number, so the argument 2 picks the second occurrence, preceded by 7.
  EXPECT_EQ(SwInput_XptBefore("Engineering Setup@Switcher@Input@Video Process@7@Video Process", "@Video Process", 2),
            7);
  EXPECT_EQ(SwInput_XptBefore("Engineering Setup@Switcher@Input@x@Through Mode", "@Through Mode"), 0);
  EXPECT_EQ(SwInput_XptBefore("Engineering Setup@Switcher@Input@@Through Mode", "@Through Mode"), 0);
  // Twenty digits overflow even a 64-bit integer; the answer must be 0, as for a segment that is
  // empty or not numeric, and not a wrapped number.
  EXPECT_EQ(SwInput_XptBefore("Engineering Setup@Switcher@Input@99999999999999999999@Through Mode", "@Through Mode"),
            0);
  EXPECT_EQ(SwInput_XptBefore("Engineering Setup@Switcher@Input@List", "@Through Mode"), 0);
}

}  // namespace
