// The log: line form in UTC, banner, threshold, categories, cutting, rotation and generations; the
// error list; the maintenance log.
#include "core/log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/platform/clock.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "tests/support/fixtures.h"

namespace {

// The folder matters as well as the name: in one of the two builds a log here keeps only two
// generations unless the RAM size or debug mode raises that, so tests that need ten use a path
// under /mnt/data/log.
constexpr const char* kLogName = "/var/log2/md2.log";
constexpr const char* kBanner = "=== <<< START LOG >>> ==================================";
const char* const kMaintenanceLog =
    build::FourMe ? "/mnt/sys/log/maintenance.log" : "/mnt/data/log/maintenance.log";

// getline drops the line ends, and a final '\n' adds no empty entry: "a\nb\n" gives {"a", "b"}.
// Empty text gives an empty vector, which is why callers assert on the size before they use back()
// or an index.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// gmtime_r ignores TZ, so the expected text stays in UTC whatever zone a test sets. The rendered
// form has to be non-empty and fit the 128 bytes with its terminator, because strftime leaves the
// buffer unspecified when it does not.
std::string Stamp(std::time_t t, const char* form) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[128];
  std::strftime(text, sizeof text, form, &utc);
  return text;
}

// True when `text` is the stamp of some second from `first` to `last` (a loaded machine can take
// more than a second between the two readings).
bool StampedWithin(const std::string& text, std::time_t first, std::time_t last, const char* form) {
  for (std::time_t t = first; t <= last; ++t)
    if (text == Stamp(t, form)) return true;
  return false;
}

// Each test gets its own file root, but the log's path, limit, level and mask and the error list
// live in the process, outside the fixture. Tests therefore call LogInit first where they need a
// known state, and set the level or mask after it.
class LogTest : public ::testing::Test {
 protected:
  std::string LogText() const { return ReadFile(root_.At(kLogName)); }
  // Number 0 is the generation rotated out last; higher numbers are older.
  std::string Generation(const char* name, int n) const {
    return root_.At(name) + "." + std::to_string(n);
  }
  TempRoot root_;
  // Unset for every test, since a value inherited from the shell that starts the tests would
  // override the levels they set.
  ScopedEnv level_env_{"MD2LOGLEVEL", nullptr};
};

// The stamp's day and hour keep two digits: a date early in the month and early in the day.
TEST_F(LogTest, StampsKeepTwoDigitsForDayAndTime) {
  TestClock clock;
  // A pinned clock allows exact comparison: month 3, day 6, 09:05:07 must come out as "Mar 06
  // 09:05:07", with zeros and not blanks as padding.
  clock.SetCalendarUtc(2014, 3, 6, 9, 5, 7);
  EXPECT_EQ(LogInit(kLogName, 1000000), 0);
  EXPECT_EQ(Log(0, 5, "%s", "early"), 0);
  std::vector<std::string> lines = Lines(LogText());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[Mar 06 09:05:07][  5] early");
  EXPECT_EQ(AddErrorEntry("%s", "early too"), 0);
  ErrorList_Dump();
  // The whole file is compared, so the test also relies on the error list holding no entry from
  // before.
  EXPECT_EQ(ReadFile(root_.At("/var/log/md2err.log")), "[09:05:07] early too\n");
}

TEST_F(LogTest, LinesCarryTheUtcStampAndTheCategory) {
  // Fourteen hours ahead of UTC, so a local stamp could not pass for the UTC one.
  ScopedEnv tz("TZ", "XYZ-14");
  // localtime_r need not reread TZ by itself, so without this call a local stamp could still use
  // the old zone and the test would prove nothing. In POSIX form the minus sign in "XYZ-14" means
  // east of Greenwich.
  tzset();
  // The window is read on the program's own calendar: time() may lag it by a tick and miss the
  // second the stamp took.
  std::time_t before = static_cast<std::time_t>(Clock_WallSeconds());
  EXPECT_EQ(LogInit(kLogName, 1000000), 0);
  EXPECT_EQ(Log(0, 5, "value %d", 7), 0);
  EXPECT_EQ(Log(0, 123, "%s", "three digits"), 0);
  std::time_t after = static_cast<std::time_t>(Clock_WallSeconds());

  std::vector<std::string> lines = Lines(LogText());
  ASSERT_GE(lines.size(), 5u);
  // LogInit writes three lines under category -1 (blank, banner, blank) and the two Log calls add
  // one each, so the last five lines are the ones to check, whatever stands before them.
  std::vector<std::string> tail(lines.end() - 5, lines.end());
  const std::string stamp = R"(\[(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d\d \d\d:\d\d:\d\d\])";
  EXPECT_TRUE(std::regex_match(tail[0], std::regex(stamp + R"(\[ -1\] )"))) << tail[0];
  EXPECT_TRUE(std::regex_match(tail[1], std::regex(stamp + R"(\[ -1\] )" + kBanner))) << tail[1];
  EXPECT_TRUE(std::regex_match(tail[2], std::regex(stamp + R"(\[ -1\] )"))) << tail[2];
  EXPECT_TRUE(std::regex_match(tail[3], std::regex(stamp + R"(\[  5\] value 7)"))) << tail[3];
  EXPECT_TRUE(std::regex_match(tail[4], std::regex(stamp + R"(\[123\] three digits)"))) << tail[4];

  const std::string form = "[%b %d %H:%M:%S]";
  // The stamp is 17 characters with its brackets: 1 + "Mar 06" (6) + 1 + "09:05:07" (8) + 1.
  std::string got = tail[3].substr(0, 17);
  EXPECT_TRUE(StampedWithin(got, before, after, form.c_str())) << got;

  // The error list's time text is UTC too.
  EXPECT_EQ(AddErrorEntry("%s", "Macro file open failure!"), 0);
  ErrorList_Dump();
  // Read again because the entry may have been stamped in a later second than the first reading of
  // `after`; `before` still bounds it from below.
  after = static_cast<std::time_t>(Clock_WallSeconds());
  std::string dump = ReadFile(root_.At("/var/log/md2err.log"));
  EXPECT_TRUE(StampedWithin(dump, before, after, "[%H:%M:%S] Macro file open failure!\n")) << dump;
}

TEST_F(LogTest, EnvironmentLevelOverridesTheIniLevel) {
  // Text that is no number counts as 0 and does not fall back to the ini level: with ini 5 and
  // "abc" the threshold is 0. Leading blanks and trailing letters are tolerated, so " -2x" gives
  // -2.
  struct Case {
    int32_t ini_level;
    const char* env;  // null: MD2LOGLEVEL unset
    int32_t threshold;
  } cases[] = {
      {5, nullptr, 5}, {5, "abc", 0}, {5, "7", 7}, {5, " -2x", -2}, {0, "3", 3},
  };
  for (const Case& c : cases) {
    ScopedEnv env("MD2LOGLEVEL", c.env);
    // The ini level is set first and LogInit follows, with the variable in place for both. For ini
    // 5 and "7", level 6 returns 1 (held back) and level 7 returns 0 (written): the threshold
    // itself passes.
    Log_SetLevel(c.ini_level);
    LogInit(kLogName, 1000000);
    EXPECT_EQ(Log(c.threshold - 1, 5, "below"), 1) << (c.env ? c.env : "unset");
    EXPECT_EQ(Log(c.threshold, 5, "at"), 0) << (c.env ? c.env : "unset");
  }
}

TEST_F(LogTest, TextIsCutOrReplacedWhenTooLong) {
  LogInit(kLogName, 1000000);
  // Two separate limits are at work. A format of 4032 characters or more is replaced by the
  // notice, while 4031 still passes whole; text that only grows long through its arguments is cut
  // instead, 5000 characters to 4095.
  struct Case {
    std::string format;
    std::string arg;
    std::string text;
  } cases[] = {
      {std::string(4032, 'a'), "", "<<< TOO LONG OUTPUT!!! >>>"},
      {std::string(4031, 'a'), "", std::string(4031, 'a')},
      {"%s", std::string(5000, 'b'), std::string(4095, 'b')},
  };
  for (const Case& c : cases) {
    // The first two formats have no conversion, so their extra argument is ignored, as printf
    // allows. The comparison below is a plain bool so that a failure does not print thousands of
    // characters.
    EXPECT_EQ(Log(0, 5, c.format.c_str(), c.arg.c_str()), 0);
    std::vector<std::string> lines = Lines(LogText());
    ASSERT_FALSE(lines.empty());
    // Past the stamp "[Mon dd hh:mm:ss][  5] ".
    EXPECT_TRUE(lines.back().substr(23) == c.text)
        << c.format.size() << ": " << lines.back().size() - 23 << " characters logged";
  }
}

TEST_F(LogTest, FileAtItsLimitIsRotatedBeforeTheNextLine) {
  // The size is checked before the write, and reaching the limit is enough: 199 bytes still take
  // the next line and grow past 200, while 200 bytes move to generation 0 first.
  struct Case {
    size_t size;
    bool rotated;
  } cases[] = {{199, false}, {200, true}};
  for (const Case& c : cases) {
    std::filesystem::remove(Generation(kLogName, 0));
    LogInit(kLogName, 200);
    const std::string old(c.size, 'x');
    // Written after LogInit, whose own banner lines would otherwise upset the exact size. The log
    // has to go by the file's size on disk, as these bytes did not pass through it.
    WriteFile(root_.At(kLogName), old);
    EXPECT_EQ(Log(0, 5, "next"), 0);
    std::string text = LogText();
    if (c.rotated) {
      EXPECT_EQ(ReadFile(Generation(kLogName, 0)), old);
      EXPECT_EQ(text.substr(23), "next\n");
    } else {
      EXPECT_FALSE(FileExists(Generation(kLogName, 0)));
      EXPECT_EQ(text.substr(0, c.size), old);
    }
  }
}

// A missing generation leaves a gap that moves on with the rest; the dropped oldest generation is
// let go when the pass's work is done (a few held at most), with its name gone at once.
TEST_F(LogTest, RotationMovesGapsOnAndLetsGoOfTheDroppedGenerationAfterThePass) {
  const char* name = "/mnt/data/log/md2.log";  // ten generations in both programs
  std::filesystem::create_directories(std::filesystem::path(root_.At(name)).parent_path());
  // Linux shows an open but unlinked file in /proc/self/fd as a link whose target ends in
  // "(deleted)", so this counts the dropped generations still held open. The error_code form keeps
  // a descriptor that vanishes during the walk from throwing.
  auto HeldDeleted = [] {
    int held = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code ec;
      const std::string target = std::filesystem::read_symlink(entry.path(), ec).string();
      if (!ec && target.find("md2.log") != std::string::npos && target.find("(deleted)") != std::string::npos)
        ++held;
    }
    return held;
  };
  // The configured name is global to the process, so it is saved here and put back on the last
  // line. The checks between are all EXPECTs, which do not leave the function early; an ASSERT
  // would skip the restore.
  char configured[sizeof GL_LogFileName];
  SafeStrCopy(configured, GL_LogFileName, sizeof configured);
  SafeStrCopy(GL_LogFileName, name, sizeof GL_LogFileName);
  LogInit(name, 1);  // every line rotates the file before it
  // With a limit of 1, LogInit's own lines already rotate. Releasing what that left held, then
  // removing the files, makes the later count of one stand for g9 alone.
  Log_ReleaseRotated();
  for (int i = 0; i < 10; ++i) std::filesystem::remove(Generation(name, i));
  WriteFile(root_.At(name), "x");
  WriteFile(Generation(name, 0), "g0");
  WriteFile(Generation(name, 2), "g2");
  WriteFile(Generation(name, 9), "g9");
  // One rotation moves every name up by one: "x" goes to .0, g0 to .1, the gap at .1 to .2, g2 to
  // .3, and g9 falls off the end.
  Log(0, 5, "one");
  EXPECT_EQ(ReadFile(Generation(name, 0)), "x");
  EXPECT_EQ(ReadFile(Generation(name, 1)), "g0");
  EXPECT_FALSE(FileExists(Generation(name, 2)));
  EXPECT_EQ(ReadFile(Generation(name, 3)), "g2");
  EXPECT_FALSE(FileExists(Generation(name, 9)));
  EXPECT_EQ(HeldDeleted(), 1);  // g9, until the pass lets it go
  Log_ReleaseRotated();
  EXPECT_EQ(HeldDeleted(), 0);

  for (int i = 0; i < 30; ++i) Log(0, 5, "line %d", i);  // no pass between the rotations
  EXPECT_LE(HeldDeleted(), 4);
  EXPECT_NE(ReadFile(Generation(name, 0)).find("line 28"), std::string::npos);
  EXPECT_NE(ReadFile(Generation(name, 9)).find("line 19"), std::string::npos);
  Log_ReleaseRotated();
  EXPECT_EQ(HeldDeleted(), 0);
  SafeStrCopy(GL_LogFileName, configured, sizeof GL_LogFileName);
}

// What the files hold when each writer returns, while the program goes on writing, as the file is
// rotated at its limit or removed, renamed or replaced from outside between two lines.
TEST_F(LogTest, EveryLineIsOnDiskWhenItsWriterReturnsWhateverHappensToTheFile) {
  constexpr size_t kLimit = 200;
  // The three writers go through the same events, so a new writer only needs an entry here with
  // its file, its call and the text expected after the stamp.
  struct Writer {
    const char* name;
    const char* path;  // the configured file
    std::function<int32_t(const char*)> write;
    std::function<std::string(const char*)> line;  // the line as the file holds it, stamp aside
  };
  const Writer writers[] = {
      {"Log", kLogName, [](const char* t) { return Log(0, 5, "%s", t); },
       [](const char* t) { return std::string("[  5] ") + t; }},
      {"Log_Raw", kLogName, [](const char* t) { return Log_Raw(0, t); },
       [](const char* t) { return std::string(t); }},
      {"MaintenanceLog", kMaintenanceLog, [](const char* t) { return MaintenanceLog("SWR1", " %s", t); },
       [](const char* t) { return std::string("[SWR1] ") + t; }},
  };
  enum Event { kNothing, kRemoved, kRemovedByAnother, kRenamed, kReplaced, kFull };
  const struct Case {
    const char* name;
    Event event;  // between the line "first" and the line "second"
  } cases[] = {
      {"nothing", kNothing}, {"removed", kRemoved}, {"removed by another program", kRemovedByAnother},
      {"renamed", kRenamed},
      {"replaced", kReplaced}, {"at the limit", kFull},
  };
  // The lines of a file, each without its time stamp (a raw line has none).
  auto Texts = [](const std::string& path) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(ReadFile(path))) {
      // A log line has '[' right after the 17-character stamp, so "[  5] first" is kept from 17; a
      // maintenance line has a blank there and is kept from 18. The size test comes first so that
      // l[17] exists, and it lets short raw lines through untouched.
      const bool stamped = l.size() > 17 && l[0] == '[' && l[16] == ']';
      out.push_back(stamped ? l.substr(l[17] == ' ' ? 18 : 17) : l);
    }
    return out;
  };
  // Another writer fills the file up to the limit exactly, with one line.
  auto FillToLimit = [&](const std::string& path) {
    // The file must still be below the limit, or the unsigned subtraction wraps. For a 29-byte
    // "first" line, 200 - 29 - 1 = 170 'x' and a line end bring it to 200.
    const size_t size = ReadFile(path).size();
    std::ofstream(path, std::ios::app) << std::string(kLimit - size - 1, 'x') << '\n';
  };
  for (const Writer& w : writers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ", " + c.name);
      const std::string path = root_.At(w.path);
      // LogInit comes before the removal, so its banner is gone from the file and "first" must
      // create it anew. The limit given here governs the maintenance log too.
      LogInit(kLogName, static_cast<int32_t>(kLimit));
      Log_SetLevel(0);
      for (const std::string& f : {path, path + ".0", path + ".1", path + ".moved"}) std::filesystem::remove(f);

      ASSERT_EQ(w.write("first"), 0);
      EXPECT_EQ(Texts(path), std::vector<std::string>{w.line("first")});
      std::vector<std::string> second = {w.line("first"), w.line("second")};
      switch (c.event) {
        case kNothing:
          break;
        case kRemoved:
          std::filesystem::remove(path);
          second = {w.line("second")};
          break;
        case kRemovedByAnother: {
          // The change is told by the kernel, not by a call of this thread.
          const pid_t child = fork();
          // _exit ends the child without running exit handlers or flushing stdio buffers copied
          // from the parent, which could print test output twice.
          if (child == 0) _exit(unlink(path.c_str()) == 0 ? 0 : 1);
          int status = -1;
          // Waiting makes sure the file is gone before "second" is written; otherwise the outcome
          // would depend on timing.
          ASSERT_EQ(waitpid(child, &status, 0), child);
          ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
          second = {w.line("second")};
          break;
        }
        case kRenamed:
          // A descriptor opened earlier follows the moved file, so a writer that kept using it
          // would put "second" into .moved. The check further down that .moved holds only "first"
          // catches that.
          std::filesystem::rename(path, path + ".moved");
          second = {w.line("second")};
          break;
        case kReplaced:
          WriteFile(path + ".new", "outside\n");
          // rename swaps the new file in without a moment when the path is missing, so a writer
          // that only asks whether the file exists would miss the change and write to the old one.
          std::filesystem::rename(path + ".new", path);
          second = {"outside", w.line("second")};
          break;
        case kFull:
          FillToLimit(path);
          second = {w.line("second")};
          break;
      }
      ASSERT_EQ(w.write("second"), 0);
      EXPECT_EQ(Texts(path), second);
      if (c.event == kRenamed) {
        EXPECT_EQ(Texts(path + ".moved"), std::vector<std::string>{w.line("first")});
      }
      if (c.event == kFull) {
        // Exactly the limit: the line that triggered the rotation must not have gone into the old
        // file.
        EXPECT_EQ(ReadFile(path + ".0").size(), kLimit);
        EXPECT_EQ(Texts(path + ".0").front(), w.line("first"));
        // At the limit again, the old file moves on to .1.
        FillToLimit(path);
        ASSERT_EQ(w.write("third"), 0);
        EXPECT_EQ(Texts(path), std::vector<std::string>{w.line("third")});
        EXPECT_EQ(Texts(path + ".0").front(), w.line("second"));
        EXPECT_EQ(Texts(path + ".1").front(), w.line("first"));
      }
      // One more line shows that the writer stays on the right file after it has recovered from
      // the event.
      ASSERT_EQ(w.write("last"), 0);
      EXPECT_EQ(Texts(path).back(), w.line("last"));
    }
  }
}

TEST_F(LogTest, AnotherLogFileTakesTheNextLinesAfterLogInit) {
  LogInit(kLogName, 1000000);
  EXPECT_EQ(Log(0, 5, "%s", "short log"), 0);
  const char* extended = "/mnt/data/log/md2.log";
  std::filesystem::create_directories(std::filesystem::path(root_.At(extended)).parent_path());
  LogInit(extended, 1000000);
  EXPECT_EQ(Log(0, 5, "%s", "extended log"), 0);
  EXPECT_EQ(Log_Raw(0, "raw line"), 0);
  EXPECT_EQ(LogText().find("extended log"), std::string::npos);
  const std::vector<std::string> lines = Lines(ReadFile(root_.At(extended)));
  ASSERT_GE(lines.size(), 2u);
  // The raw line is last, so the stamped one stands just before it; 17 skips the stamp and leaves
  // the category.
  EXPECT_EQ(lines[lines.size() - 2].substr(17), "[  5] extended log");
  EXPECT_EQ(lines.back(), "raw line");
  // Switched back, the first file is opened again and grows on.
  LogInit(kLogName, 1000000);
  EXPECT_EQ(Log(0, 5, "%s", "short again"), 0);
  EXPECT_EQ(Lines(LogText()).back().substr(17), "[  5] short again");
  EXPECT_NE(LogText().find("short log"), std::string::npos);
}

TEST_F(LogTest, GenerationsFollowTheNameRamAndDebugMode) {
  // A large RAM size or debug mode raises two generations to ten. "/mnt/data.log" keeps two
  // although it starts with "/mnt/data", so that beginning alone does not make a log count as
  // being on the disk.
  struct Case {
    const char* configured;
    const char* ram_size;  // null: no RAM size file
    int32_t debug;
    int generations;  // of swmenu5; swmenu4 always keeps ten
  } cases[] = {
      {"/mnt/data/log/md2.log", nullptr, 0, 10},
      {"/var/log2/md2.log", nullptr, 0, 2},
      {"/var/log2/md2.log", "1000\n", 0, 2},
      {"/var/log2/md2.log", "32768\n", 0, 10},
      {"/var/log2/md2.log", nullptr, 1, 10},
      {"/mnt/data.log", nullptr, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.configured) + " ram " + (c.ram_size ? c.ram_size : "none") +
                 " debug " + std::to_string(c.debug));
    std::filesystem::create_directories(std::filesystem::path(root_.At(c.configured)).parent_path());
    std::filesystem::remove(root_.At(c.configured));
    for (int i = 0; i < 12; ++i) std::filesystem::remove(Generation(c.configured, i));
    // Removed in each case so that the size written by an earlier one cannot carry over into a
    // case with none.
    std::filesystem::remove(root_.At("/var/log2/.ramsize.tmp"));
    if (c.ram_size) WriteFile(root_.At("/var/log2/.ramsize.tmp"), c.ram_size);
    SafeStrCopy(GL_LogFileName, c.configured, sizeof GL_LogFileName);
    GL_DebugMode = c.debug;

    testing::internal::CaptureStdout();  // debug mode echoes every line
    LogInit(GL_LogFileName, 1);          // every line now rotates the file before it
    for (int i = 1; i <= 12; ++i) Log(0, 5, "line %d", i);
    testing::internal::GetCapturedStdout();
    GL_DebugMode = 0;

    int want = build::FourMe ? 10 : c.generations;
    EXPECT_NE(ReadFile(root_.At(c.configured)).find("line 12"), std::string::npos);
    for (int i = 0; i < want; ++i)
      EXPECT_NE(ReadFile(Generation(c.configured, i)).find("line " + std::to_string(11 - i)),
                std::string::npos)
          << i;
    EXPECT_FALSE(FileExists(Generation(c.configured, want)));
  }
}

TEST_F(LogTest, CategoryMask) {
  LogInit(kLogName, 1000000);
  // Categories 0 to 1023 can be switched; the setter refuses others with -1. Log treats those
  // outside the range as on, even with the whole mask off, and returns 2 for a masked line where
  // the threshold gives 1.
  EXPECT_EQ(Log_SetCategory(1024, 0), -1);
  EXPECT_EQ(Log_SetCategory(-1, 0), -1);
  EXPECT_EQ(Log_SetAllCategories(0), 0);
  EXPECT_EQ(Log_IsCategoryOn(5), 0);
  EXPECT_EQ(Log(0, 5, "off"), 2);
  EXPECT_EQ(Log(0, 0, "off"), 2);
  EXPECT_EQ(Log(0, 1023, "off"), 2);
  EXPECT_EQ(Log(0, -5, "outside"), 0);
  EXPECT_EQ(Log(0, 1024, "outside"), 0);
  EXPECT_NE(Log_IsCategoryOn(1024), 0);

  // Any non-zero value means on and reads back as 1. Neighbour 4 and category 13, eight further
  // on, must stay off, which would catch a wrong bit or byte in a packed mask.
  EXPECT_EQ(Log_SetCategory(5, 7), 0);
  EXPECT_EQ(Log_IsCategoryOn(5), 1);
  EXPECT_EQ(Log_IsCategoryOn(4), 0);
  EXPECT_EQ(Log_IsCategoryOn(13), 0);
  EXPECT_EQ(Log(0, 5, "on"), 0);

  LogInit(kLogName, 1000000);  // every category is on again
  EXPECT_EQ(Log_IsCategoryOn(4), 1);
}

TEST_F(LogTest, NoPathAndFailedOpens) {
  // Must precede every LogInit in the test, because it checks the state with no path set.
  EXPECT_EQ(Log(0, 5, "before LogInit"), 1);

  LogInit(nullptr, 1000000);
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  // Without a path the line is still echoed in debug mode, bare of stamp and category, yet Log
  // returns 1 as nothing is stored. Log_Raw returns 0 here and for the failed open below, so its
  // result does not tell whether a line was stored.
  EXPECT_EQ(Log(0, 5, "shown %d", 1), 1);
  EXPECT_EQ(Log_Raw(0, "raw"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown 1\nraw\n");
  GL_DebugMode = 0;

  LogInit("/var/log/no such folder/md2.log", 1000000);
  EXPECT_EQ(Log(0, 5, "lost"), -1);
  EXPECT_EQ(Log_Raw(0, "lost"), 0);
}

TEST_F(LogTest, RawLinesHaveNoStampAndSkipTheMask) {
  LogInit(kLogName, 1000000);
  Log_SetLevel(3);
  Log_SetAllCategories(0);
  // The threshold still applies to raw lines, so level 2 under 3 returns 1; the next line passes
  // although all categories are off.
  EXPECT_EQ(Log_Raw(2, "below"), 1);
  EXPECT_EQ(Log_Raw(3, "Info@Operation Setup Data@Touch Beep#On"), 0);
  std::vector<std::string> lines = Lines(LogText());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Info@Operation Setup Data@Touch Beep#On");
}

TEST_F(LogTest, FileSizeAndRamSize) {
  EXPECT_EQ(Log_FileSize("/var/log/none"), -1);
  EXPECT_EQ(Log_FileSize(nullptr), -1);
  WriteFile(root_.At("/var/log/sized"), std::string(1234, 'z'));
  EXPECT_EQ(Log_FileSize("/var/log/sized"), 1234);

  // A missing file gives -1, whereas an empty or unreadable number gives 0. The check has to run
  // before the loop creates the file.
  EXPECT_EQ(Log_ReadRamSize(), -1);
  struct Case {
    const char* text;
    int32_t size;
  } cases[] = {{"40000\n", 40000}, {"abc\n", 0}, {"", 0}, {"\n 512 kB\n", 512}};
  for (const Case& c : cases) {
    WriteFile(root_.At("/var/log2/.ramsize.tmp"), c.text);
    EXPECT_EQ(Log_ReadRamSize(), c.size) << c.text;
  }
}

TEST_F(LogTest, InitAsksForTheMaintenanceFolderAndMakesIt) {
  ShellRecorder shell;
  const char* folder = build::FourMe ? "/mnt/sys/log" : "/mnt/data/log";
  ASSERT_FALSE(FileExists(root_.At(folder)));
  LogInit(kLogName, 1000000);
  ASSERT_FALSE(shell.Commands().empty());
  EXPECT_EQ(shell.Commands().front(), std::string("/bin/mkdir -p ") + folder);
  EXPECT_TRUE(std::filesystem::is_directory(root_.At(folder)));

  // Without the disk's mount point nothing is made in its place.
  std::filesystem::remove_all(std::filesystem::path(root_.At(folder)).parent_path());
  // mkdir -p would create missing parents as well, so LogInit must find the mount point before it
  // makes the folder; otherwise the log would land on the file system below the disk.
  LogInit(kLogName, 1000000);
  EXPECT_FALSE(FileExists(std::filesystem::path(root_.At(folder)).parent_path().string()));
}

TEST_F(LogTest, MaintenanceLogLines) {
  // Before LogInit the folder does not exist yet.
  EXPECT_EQ(MaintenanceLog("SWR1", " Board ID : slot=%s", "1"), -1);

  LogInit(kLogName, 1000000);
  Log_SetLevel(100);  // neither the threshold nor the mask applies
  Log_SetAllCategories(0);
  // The blank after "[SWR1]" comes from the caller's format, not from MaintenanceLog.
  EXPECT_EQ(MaintenanceLog("SWR1", " Board ID : slot=%s, id=%s, st=%s", "3", "0x12", "OK"), 0);
  std::vector<std::string> lines = Lines(ReadFile(root_.At(kMaintenanceLog)));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(std::regex_match(
      lines[0], std::regex(R"(\[[A-Z][a-z][a-z] \d\d \d\d:\d\d:\d\d\] \[SWR1\] Board ID : slot=3, id=0x12, st=OK)")))
      << lines[0];
}

TEST_F(LogTest, MaintenanceLogKeepsTenGenerations) {
  LogInit(kLogName, 50);  // the maintenance log rotates at the log's limit
  // Each line is 67 bytes with its end, above the limit of 50, so every file holds one change.
  // Change 12 is current, .0 to .9 hold 11 down to 02, and 01 has been dropped.
  for (int i = 1; i <= 12; ++i) MaintenanceLog("PNL1", " change %02d of a board, long enough to fill", i);
  for (int i = 0; i < 10; ++i) {
    char change[24];
    std::snprintf(change, sizeof change, "change %02d", 11 - i);
    EXPECT_NE(ReadFile(root_.At(kMaintenanceLog) + "." + std::to_string(i)).find(change),
              std::string::npos)
        << i;
  }
  EXPECT_FALSE(FileExists(root_.At(kMaintenanceLog) + ".10"));
  EXPECT_NE(ReadFile(root_.At(kMaintenanceLog)).find("change 12"), std::string::npos);
}

TEST_F(LogTest, ErrorListHoldsTwelveThousandEntries) {
  // The counter is compared with its starting value, since other allocations may be live. An entry
  // takes two blocks, message and time text, so 12000 entries add 24000; the refused one must add
  // none.
  const int32_t base = UsedMemPtr;
  EXPECT_EQ(ErrorList_Count(), 0);
  for (int i = 0; i < 12000; ++i) ASSERT_EQ(AddErrorEntry("entry %d", i), 0);
  EXPECT_EQ(AddErrorEntry("%s", "one too many"), -1);
  EXPECT_EQ(ErrorList_Count(), 12000);
  EXPECT_EQ(UsedMemPtr, base + 24000);
  EXPECT_EQ(ErrorList_Clear(), 0);
  EXPECT_EQ(ErrorList_Count(), 0);
  EXPECT_EQ(UsedMemPtr, base);
  EXPECT_EQ(AddErrorEntry("%s", "after clear"), 0);
  EXPECT_EQ(ErrorList_Count(), 1);
}

TEST_F(LogTest, DumpReplacesTheErrorLog) {
  WriteFile(root_.At("/var/log/md2err.log"), "old contents\n");
  // Emptied first so that the dump holds exactly the two entries added here.
  ErrorList_Clear();
  AddErrorEntry("%s", "ERROR: Setup lock information has not been stored in HDD.");
  AddErrorEntry("code %d", 42);
  EXPECT_EQ(ErrorList_Dump(), 0);
  std::vector<std::string> lines = Lines(ReadFile(root_.At("/var/log/md2err.log")));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(std::regex_match(
      lines[0],
      std::regex(R"(\[\d\d:\d\d:\d\d\] ERROR: Setup lock information has not been stored in HDD\.)")))
      << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\[\d\d:\d\d:\d\d\] code 42)"))) << lines[1];
  EXPECT_EQ(ErrorList_Handle(2, 10, 10, 1, 0), 0);
  EXPECT_EQ(ErrorList_Count(), 2);  // dumping keeps the entries alive for the list
}

// Fails the n-th allocation the error list asks for (1-based), forwarding the others to MemAlloc.
int g_fail_at = 0;
int g_alloc_calls = 0;
// The call is counted before the comparison, so g_fail_at = 1 fails the first request and 0 fails
// none. g_alloc_calls must be reset before each try.
void* FailingAlloc(size_t size) {
  return ++g_alloc_calls == g_fail_at ? nullptr : MemAlloc(size);
}

TEST_F(LogTest, FailedAllocationStoresAndLeaksNothing) {
  ASSERT_EQ(AddErrorEntry("%s", "kept"), 0);
  // Taken after "kept" is stored, so its blocks belong to the base. When the second request fails,
  // the message text is already allocated and must be freed, or the counter would stay one above
  // the base.
  const int32_t base = UsedMemPtr;
  ErrorList_SetAllocator(FailingAlloc);
  for (int fail_at : {1, 2}) {  // the message text, then the time text
    g_fail_at = fail_at;
    g_alloc_calls = 0;
    EXPECT_EQ(AddErrorEntry("%s", "Macro file open failure!"), -1) << fail_at;
    EXPECT_EQ(ErrorList_Count(), 1) << fail_at;
    EXPECT_EQ(UsedMemPtr, base) << fail_at;
  }
  ErrorList_SetAllocator(nullptr);
  EXPECT_EQ(AddErrorEntry("%s", "next"), 0);
  EXPECT_EQ(ErrorList_Count(), 2);
  ErrorList_Dump();
  std::vector<std::string> lines = Lines(ReadFile(root_.At("/var/log/md2err.log")));
  ASSERT_EQ(lines.size(), 2u);
  // Skips "[hh:mm:ss] ", which is 11 characters. Finding just these two lines shows that the
  // failed tries left no half-filled entry between them.
  EXPECT_EQ(lines[0].substr(11), "kept");
  EXPECT_EQ(lines[1].substr(11), "next");
}

}  // namespace
