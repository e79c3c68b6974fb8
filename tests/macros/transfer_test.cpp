// Menu-macro register files moved by a File transfer job against the scripted server's file
// service: a fetched file taken over as the register of its copy, refused past 10000 commands, and
// the transfer copy removed after either direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framememory/framememory.h"
#include "macros/menu_macro.h"
#include "tests/framememory/fm_harness.h"
#include "tests/support/macro_files.h"

namespace {

using fm_test::ListCallback;
using fm_test::ResultsAtCallback;
using fm_test::TestList;

constexpr const char kFarFolder[] = "x/MENUMACRO/CTRLCPU/";
// The copy's file name picks the register: mm_reg07 is register 7, held at index 6 of
// MenuMacroRegisters.
constexpr const char kCopy[] = "MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp";

class MacroTransfer : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
  }
  // The list's results when its job has ended.
  std::vector<std::string> Transfer(const std::string& source, const std::string& destination) {
    // One request per list. The list is freed before the results are returned, so they come from
    // what was kept when the callback ran, and the next transfer starts from an empty list.
    FileReq_Add(&TestList(), source.c_str(), destination.c_str());
    EXPECT_TRUE(RunUntilGone(File_TransferList(&TestList(), ListCallback, 0)));
    FileReq_FreeList(&TestList());
    return ResultsAtCallback();
  }
};

// The register is named after the fetched file without .MMR, cut to eight characters (ABCDEFGHIJ
// gives ABCDEFGH), not after the "FAR" given to FileText.
TEST_F(MacroTransfer, AFetchedFileBecomesTheRegisterOfItsCopy) {
  const auto events = macro_test::OneTextEvents({"put A#1\n", "put A#2\n"});
  struct Case {
    const char* file;
    int header_count;
    uint32_t other_commands;
    const char* result;
    const char* name;  // of register 7 afterwards
  } cases[] = {
      {"ABCDEFG.MMR", 2, 0, "ABCDEFG.MMR: OK (128)", "ABCDEFG"},
      {"ABCDEFGHIJ.MMR", 2, 0, "ABCDEFGHIJ.MMR: OK (128)", "ABCDEFGH"},
      {"ABCDEFG.MMR", 11, 9990, "ABCDEFG.MMR:NG([Error] Transfer Result) (129)", "ABCDEFGH"},
      {"ABCDEFG.MMR", 10, 9990, "ABCDEFG.MMR: OK (128)", "ABCDEFG"},
  };
  // The cases run in order on one register: the refused third one must leave the name ABCDEFGH
  // that the second one set.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.header_count));
    // Register 1 carries the other commands of the total: 9990 + 11 = 10001 is refused, 9990 + 10
    // = 10000 is still taken.
    MenuMacroRegisters[0].command_count = c.other_commands;
    // The count stated for the file can exceed the two events it holds, so the limit is reached
    // without writing thousands of events.
    WriteFile(UnitFile("SWR000D001", std::string(kFarFolder) + c.file),
              macro_test::FileText(3, "FAR", events, 500, 0, c.header_count));
    EXPECT_EQ(Transfer(std::string("SWR000D001:") + kFarFolder + c.file, kCopy), std::vector<std::string>{c.result});
    EXPECT_STREQ(MenuMacroRegisters[6].name, c.name);
    // The saved file must agree with memory, after a refusal too.
    EXPECT_NE(ReadFile(root_.At(macro_test::SavedPath(7))).find(std::string("Header:") + c.name + ",0,"),
              std::string::npos);
    EXPECT_FALSE(FileExists(root_.At(macro_test::TransferPath(7))));
  }
}

TEST_F(MacroTransfer, AnExportedRegisterIsSentAndItsCopyRemoved) {
  macro_test::LoadRegister(root_, 7, macro_test::OneTextEvents({"put A#1\n"}), 500, "OUT");
  // The export writes the copy that the transfer then sends, so it has to succeed first.
  ASSERT_EQ(MenuMacro_Export(kCopy), 0);
  const std::string far = std::string(kFarFolder) + "OUT.MMR";
  EXPECT_EQ(Transfer(kCopy, "SWR000D001:" + far), std::vector<std::string>{"mm_reg07.tmp: OK (128)"});
  // The far file must equal the saved register byte for byte; the copy itself is gone by now.
  EXPECT_EQ(ReadFile(UnitFile("SWR000D001", far)), ReadFile(root_.At(macro_test::SavedPath(7))));
  EXPECT_FALSE(FileExists(root_.At(macro_test::TransferPath(7))));
}

}  // namespace
