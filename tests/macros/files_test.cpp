// The menu-macro register files under a temporary root: what a save writes, what a read takes back
// and refuses, the take-over of a transferred file and the removal of the copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/settings.h"
#include "macros/menu_macro.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"
#include "tests/support/macro_files.h"

namespace {

using Events = std::vector<std::vector<std::string>>;
using macro_test::EventTexts;
using macro_test::SavedPath;
using macro_test::TransferPath;

// Fixture for the register files. MenuMacro_Save, MenuMacro_Load and the remove calls take a
// zero-based index, while file names, SavedPath and TransferPath use the register number, so index
// 6 goes with mm_reg07.tmp. Paths are checked through root_.At, so the tests name the device path
// and read the file below the temporary root.
class RegisterFiles : public ::testing::Test {
 protected:
  std::string Saved(int reg) const { return ReadFile(root_.At(SavedPath(reg))); }

  // Register 7 as two recorded actions: a put with its automatic pause, then a pause alone.
  static void RecordRegister7() {
    // These two values come back as the hexadecimal pair 0000000A,000000FF on the DME CH line of
    // each event.
    SYS_DMEReference = 0xA;
    SYS_DMEChannel = 0xFF;
    MenuMacroState.pause_auto_insert = 1;
    // A new touch count before each command keeps the two apart as separate actions. The first
    // copy of MenuMacroPending then holds the put and its pause, the second the pause alone.
    ++TouchCount;
    Net_SendCommand("put A#1");
    MenuMacroEvent* first = MenuMacro_CopyEvent(&MenuMacroPending);
    ++TouchCount;
    Net_SendCommand("Event@Pause Set#0.5");
    MenuMacroEvent* second = MenuMacro_CopyEvent(&MenuMacroPending);
    // The copies are linked both ways by hand, as nothing here adds them to the register.
    first->next = second;
    second->prev = first;
    MenuMacroRegisters[6].events = first;
    // Counts texts, not events: the put, its automatic pause and the lone pause make 3, the last
    // number of the Header line.
    MenuMacroRegisters[6].command_count = 3;
  }

  TempRoot root_;
};

// Compared byte for byte, keyword spelling included. A pause that follows a put in the same event
// is written as a Contnue line with its whole text, but a pause that is an event of its own
// becomes a Pause line with only the seconds. Each event starts with its own DME CH line.
constexpr const char kRegister7File[] =
    "#FName: mm_reg07.tmp.##################\n"
    "Header:MMCR7,0,3\n"
    "Interval:500\n"
    "DME CH:0000000A,000000FF\n"
    "Event:put A#1\n"
    "Contnue:Event@Pause Set#0.5\n"
    "DME CH:0000000A,000000FF\n"
    "Pause:0.5\n";

TEST_F(RegisterFiles, ASaveWritesTheRegistersFile) {
  MenuMacroInterval[6] = 500;
  RecordRegister7();
  EXPECT_FALSE(FileExists(root_.At("/mnt/data/Menu_Macro_tmp")));
  MenuMacro_Save(6);  // the folder is made first
  EXPECT_EQ(Saved(7), kRegister7File);
  EXPECT_STREQ(MenuMacroRegisters[6].name, "MMCR7");
  MenuMacro_Save(7);  // register 8 has no events: no file
  EXPECT_FALSE(FileExists(root_.At(SavedPath(8))));
}

TEST_F(RegisterFiles, AFailedSaveIsLoggedAsAnError) {
  RecordRegister7();
  // A directory at the file's path makes opening it for writing fail, whatever rights the test
  // runs with.
  std::filesystem::create_directories(root_.At(SavedPath(7)));  // a folder where the file goes
  Log_SetLevel(9);  // errors only
  const std::string log = LogEcho([] { MenuMacro_Save(6); });
  Log_SetLevel(0);
  // The message gives the register number and the device path, without the temporary root.
  EXPECT_NE(log.find("MenuMacro: register 7 not saved: /mnt/data/Menu_Macro_tmp/mm_reg07.tmp cannot be written"),
            std::string::npos)
      << log;
}

TEST_F(RegisterFiles, AFileReadsBackIntoEqualEvents) {
  MenuMacroInterval[6] = 500;
  RecordRegister7();
  // The texts are copied out before the events are freed, and the register is emptied before the
  // load, so the events compared below can only come from the file.
  const Events recorded = macro_test::Texts(MenuMacroRegisters[6].events);
  MenuMacro_Save(6);
  MenuMacro_FreeEvents(&MenuMacroRegisters[6].events);
  MenuMacroRegisters[6] = MenuMacroRegister{};
  MenuMacro_Load(6);
  const MenuMacroRegister& r = MenuMacroRegisters[6];
  EXPECT_EQ(macro_test::Texts(r.events), recorded);
  ASSERT_NE(r.events, nullptr);
  for (const MenuMacroEvent* e = r.events; e; e = e->next) {
    EXPECT_EQ(e->ref_ch, 0xAu);
    EXPECT_EQ(e->sel_ch, 0xFFu);
  }
  EXPECT_STREQ(r.name, "MMCR7");
  EXPECT_EQ(r.command_count, 3u);
  EXPECT_EQ(MenuMacroInterval[6], 500);
}

TEST_F(RegisterFiles, ALongTextKeepsItsLineAndItsEnd) {
  // The prefix has 8 characters, so 8 + 1014 = 1022. With "Event:" before it and the line end
  // after it the line in the file is 1029 bytes, longer than a 1024-byte buffer would take in one
  // piece.
  const std::string command = "put A@B#" + std::string(1014, 'x');  // 1022 characters and the line end
  macro_test::LoadRegister(root_, 3, {{0xABCDEF12, 0x1, {command + "\n", "put C#1\n"}}});
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[2].events), (Events{{command + "\n", "put C#1\n"}}));
  EXPECT_EQ(MenuMacroRegisters[2].events->ref_ch, 0xABCDEF12u);
  MenuMacro_Save(2);
  EXPECT_NE(Saved(3).find("Event:" + command + "\nContnue:put C#1\n"), std::string::npos);
}

// A bad line costs only itself or the texts that depend on it. Texts count only after a valid DME
// CH line, so X and Y are dropped after "5" and "zz,1" while A stays. A header lacking a field or
// with words for numbers leaves the name empty. The later of Interval and Wait Time wins (800 over
// 500), a negative one gives 500, and a 30-digit pause is cut to 14 digits.
TEST_F(RegisterFiles, MalformedLinesAreIgnored) {
  struct Case {
    const char* name;
    std::string file;
    Events events;
    const char* register_name;
    int32_t interval;
  } cases[] = {
      {"wait time after interval", "Header:W,0,1\nInterval:500\nWait Time:800\nDME CH:0,0\nEvent:put A#1\n",
       {{"put A#1\n"}}, "W", 800},
      {"texts before the first DME CH", "Event:put X#1\nContnue:put Y#1\nHeader:T,0,1\nDME CH:1,2\nEvent:put A#1\n",
       {{"put A#1\n"}}, "T", 500},
      {"short header", "Header:Short\nHeader:S,1\nDME CH:1,2\nEvent:put A#1\n", {{"put A#1\n"}}, "", 500},
      {"header with words", "Header:N,x,y\nDME CH:1,2\nEvent:put A#1\n", {{"put A#1\n"}}, "", 500},
      {"short or bad DME CH", "Header:D,0,2\nDME CH:5\nEvent:put X#1\nDME CH:zz,1\nEvent:put Y#1\nDME CH:1,2\nEvent:put A#1\n",
       {{"put A#1\n"}}, "D", 500},
      {"negative interval", "Header:I,0,1\nInterval:-5\nDME CH:1,2\nPause:1.5\n", {{"Event@Pause Set#1.5\n"}}, "I", 500},
      {"over-long pause", "Header:P,0,1\nDME CH:1,2\nPause:123456789012345678901234567890\n",
       {{"Event@Pause Set#12345678901234\n"}}, "P", 500},
      {"no line end at the end", "Header:E,0,1\r\nDME CH:1,2\r\nEvent:put A#1", {{"put A#1\n"}}, "E", 500},
  };
  // MenuMacroInterval[10] is deliberately not reset between cases: the first leaves 800, and the
  // second, with no interval line, must still end at 500, so the load itself sets the default.
  for (const Case& c : cases) {
    MenuMacro_FreeEvents(&MenuMacroRegisters[10].events);
    MenuMacroRegisters[10] = MenuMacroRegister{};
    WriteFile(root_.At(SavedPath(11)), c.file);
    MenuMacro_Load(10);
    EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[10].events), c.events) << c.name;
    EXPECT_STREQ(MenuMacroRegisters[10].name, c.register_name) << c.name;
    EXPECT_EQ(MenuMacroInterval[10], c.interval) << c.name;
  }
}

// ---- Transfers ------------------------------------------------------------------------------------

constexpr const char kSource[] = "SWR000D001:x/MENUMACRO/CTRLCPU/ABCDEFG.MMR";
// The register comes from the two digits in the file name: 07 is index 6. The part before the
// colon is needed as well, as the export test shows.
constexpr const char kDestination[] = "MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp";

// The new name comes from the source's file name, not from "FAR" in the header: it is cut to 8
// characters, and a comma or space becomes "_". The total over the registers may reach 10000
// commands: 9990 + 10 is taken, 9990 + 11 is refused. That sum uses the header's count, as the
// file itself holds just two commands. Numbers 00 and XY and a source outside MENUMACRO are
// refused too.
TEST_F(RegisterFiles, ATransferredFileBecomesTheRegister) {
  const auto events = macro_test::OneTextEvents({"put A#1\n", "put A#2\n"});
  struct Case {
    const char* source;
    const char* destination;
    int header_count;
    uint32_t other_commands;
    int32_t result;
    const char* name;  // of register 7 afterwards ("" untouched)
  } cases[] = {
      {kSource, kDestination, 2, 0, 0, "ABCDEFG"},
      {"SWR000D001:x/MENUMACRO/CTRLCPU/ABCDEFGHIJ.MMR", kDestination, 2, 0, 0, "ABCDEFGH"},
      {"SWR000D001:x/MENUMACRO/CTRLCPU/A,B C.MMR", kDestination, 2, 0, 0, "A_B_C"},
      {kSource, kDestination, 11, 9990, 1, ""},
      {kSource, kDestination, 10, 9990, 0, "ABCDEFG"},
      {kSource, "MYHOST:/var/tmp/MenuMacro/mm_reg00.tmp", 2, 0, 1, ""},
      {kSource, "MYHOST:/var/tmp/MenuMacro/mm_regXY.tmp", 2, 0, 1, ""},
      {"SWR000D001:x/MACRO/ABCDEFG.MMR", kDestination, 2, 0, 1, ""},
  };
  for (const Case& c : cases) {
    MenuMacro_FreeEvents(&MenuMacroRegisters[6].events);
    MenuMacroRegisters[6] = MenuMacroRegister{};
    // Register 1 lends only its count to the total; it needs no events for that.
    MenuMacroRegisters[0].command_count = c.other_commands;
    // Without this, a file saved by an earlier case would still be there when a refused case
    // checks that nothing was saved.
    std::remove(root_.At(SavedPath(7)).c_str());
    WriteFile(root_.At(TransferPath(7)), macro_test::FileText(7, "FAR", events, 700, 0, c.header_count));
    EXPECT_EQ(MenuMacro_TakeTransferred(c.source, c.destination), c.result) << c.source << " " << c.destination;
    EXPECT_STREQ(MenuMacroRegisters[6].name, c.name) << c.source;
    if (c.name[0]) {
      EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[6].events), (Events{{"put A#1\n"}, {"put A#2\n"}}));
      EXPECT_EQ(MenuMacroRegisters[6].command_count, static_cast<uint32_t>(c.header_count));
      EXPECT_EQ(MenuMacroInterval[6], 700);
      // A take-over also saves the register, under the new name rather than the one transferred.
      EXPECT_NE(Saved(7).find(std::string("Header:") + c.name + ",0,"), std::string::npos) << c.name;
    } else {
      EXPECT_EQ(MenuMacroRegisters[6].events, nullptr);
      EXPECT_FALSE(FileExists(root_.At(SavedPath(7))));
    }
  }
  // A copy that is not there fails the take-over and leaves the register as it was.
  macro_test::LoadRegister(root_, 7, macro_test::OneTextEvents({"put Kept#1\n"}), 500, "KEPT");
  // The last case left the other count at 0, so the missing copy is the only reason for this
  // refusal.
  std::remove(root_.At(TransferPath(7)).c_str());
  EXPECT_EQ(MenuMacro_TakeTransferred(kSource, kDestination), 1);
  EXPECT_STREQ(MenuMacroRegisters[6].name, "KEPT");
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[6].events), (Events{{"put Kept#1\n"}}));
  EXPECT_NE(Saved(7).find("Header:KEPT,"), std::string::npos);
}

TEST_F(RegisterFiles, ExportWritesTheTransferCopyAndTheCopiesAreRemoved) {
  macro_test::LoadRegister(root_, 7, macro_test::OneTextEvents({"put A#1\n"}), 500, "R7");
  macro_test::LoadRegister(root_, 8, macro_test::OneTextEvents({"put B#1\n"}), 500, "R8");
  // Register number 00 and a destination without a host are refused before the valid exports.
  EXPECT_EQ(MenuMacro_Export("MYHOST:/var/tmp/MenuMacro/mm_reg00.tmp"), 1);
  EXPECT_EQ(MenuMacro_Export("/var/tmp/MenuMacro/mm_reg07.tmp"), 1);
  EXPECT_EQ(MenuMacro_Export(kDestination), 0);  // the transfer folder is made first
  EXPECT_EQ(ReadFile(root_.At(TransferPath(7))), Saved(7));
  EXPECT_EQ(MenuMacro_Export("MYHOST:/var/tmp/MenuMacro/mm_reg08.tmp"), 0);
  MenuMacro_RemoveTemp(6);
  EXPECT_FALSE(FileExists(root_.At(TransferPath(7))));
  EXPECT_TRUE(FileExists(root_.At(TransferPath(8))));
  // An index of -1 removes the copies of all registers; any copy still there, here that of
  // register 8, goes.
  MenuMacro_RemoveTemp(-1);
  EXPECT_FALSE(FileExists(root_.At(TransferPath(8))));
  EXPECT_TRUE(FileExists(root_.At(SavedPath(8))));  // the saved files stay
  MenuMacro_RemoveSaved(7);
  EXPECT_FALSE(FileExists(root_.At(SavedPath(8))));
}

// Each folder and file operation is handed to the device shell as its command line (the shell
// runs nothing here; the work is also done, as the tests above show).
TEST_F(RegisterFiles, FolderAndFileOperationsAreHandedToTheDeviceShell) {
  // The recorder keeps every line handed over from here on, so the cases depend on their order:
  // the first save makes the folder that the second finds, and the second must therefore hand over
  // nothing.
  ShellRecorder shell;
  RecordRegister7();
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> commands;
  } cases[] = {
      {"save into a missing folder", [] { MenuMacro_Save(6); }, {"/bin/mkdir -p /mnt/data/Menu_Macro_tmp"}},
      {"save into the folder", [] { MenuMacro_Save(6); }, {}},
      {"export into a missing folder", [] { MenuMacro_Export("MYHOST:/var/tmp/MenuMacro/mm_reg07.tmp"); },
       {"/bin/mkdir -p /var/tmp/MenuMacro"}},
      {"remove one copy", [] { MenuMacro_RemoveTemp(6); }, {"/bin/rm -f /var/tmp/MenuMacro/mm_reg07.tmp"}},
      {"remove a saved file", [] { MenuMacro_RemoveSaved(6); }, {"/bin/rm -f /mnt/data/Menu_Macro_tmp/mm_reg07.tmp"}},
      {"clear all", [] { MenuMacro_ClearAll(); }, {"/bin/rm -rf /mnt/data/Menu_Macro_tmp"}},
  };
  // Number of recorded lines already checked; each case compares only the lines added after it.
  size_t seen = 0;
  for (const Case& c : cases) {
    c.act();
    const std::vector<std::string> handed(shell.Commands().begin() + static_cast<std::ptrdiff_t>(seen),
                                          shell.Commands().end());
    seen = shell.Commands().size();
    EXPECT_EQ(handed, c.commands) << c.what;
  }
  // One rm line is expected for each register in ascending order, even though no copy is left by
  // now: the removal does not look first whether a file exists.
  std::vector<std::string> all;
  for (int reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) {
    char line[64];
    std::snprintf(line, sizeof line, "/bin/rm -f /var/tmp/MenuMacro/mm_reg%02d.tmp", reg);
    all.push_back(line);
  }
  MenuMacro_RemoveTemp(-1);
  EXPECT_EQ(std::vector<std::string>(shell.Commands().begin() + static_cast<std::ptrdiff_t>(seen),
                                     shell.Commands().end()),
            all);
}

}  // namespace
