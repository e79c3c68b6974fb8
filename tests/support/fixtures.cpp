// Test fixtures: the manual clock, the recording shell, the temporary device root, work folders,
// environment setters and whole-file helpers.
#include "tests/support/fixtures.h"

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/devices.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/platform/shell.h"

namespace fs = std::filesystem;

namespace {

// One clock and one shell at a time: the program has one of each.
uint32_t g_now = 0;
// Stays filled after a TestClock ends; the next TestClock or ClearDelays empties it.
std::vector<uint32_t> g_delays;
std::function<void(uint32_t)> g_delay_observer;

uint32_t TestTicks() { return g_now; }
// Nothing sleeps here: the wait is recorded and the ticks jump by its length. The observer runs
// last, so it already sees the time after the delay: from 1000, a delay of 20 shows it 1020.
void TestDelay(uint32_t ms) {
  g_delays.push_back(ms);
  g_now += ms;
  if (g_delay_observer) g_delay_observer(ms);
}
// The calendar set by the test runs on with the test's ticks; unset, it is the system clock.
bool g_calendar_set = false;
int64_t g_calendar_seconds = 0;
uint32_t g_calendar_at_ms = 0;
int64_t TestWallSeconds() {
  if (!g_calendar_set) return static_cast<int64_t>(std::time(nullptr));
  // Whole seconds only, rounded down: set to 500 at tick 1000, the calendar reads 502 at tick
  // 3500. The unsigned difference stays right when the tick counter wraps once in between.
  return g_calendar_seconds + static_cast<int64_t>((g_now - g_calendar_at_ms) / 1000);
}
const ClockOps kTestClock = {TestTicks, TestDelay, TestWallSeconds};

std::vector<std::string> g_commands;
std::vector<std::string> g_output_files;
int g_shell_result = 0;

int RecordShell(const char* command_line, const char* output_file) {
  // Both lists grow by one entry per call, with "" for a null argument, so an index means the same
  // command in each.
  g_commands.push_back(command_line ? command_line : "");
  g_output_files.push_back(output_file ? output_file : "");
  return g_shell_result;
}
const ShellOps kRecordingShell = {RecordShell};

std::string TempBase() {
  const char* t = getenv("TMPDIR");
  return t && *t ? t : "/tmp";
}

std::string MakeTempDir(const char* prefix) {
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer.
  // On failure the caller gets "", which the destructors check before they remove anything.
  std::string pattern = TempBase() + "/" + prefix + "XXXXXX";
  if (!mkdtemp(&pattern[0])) {
    std::perror("mkdtemp");
    return std::string();
  }
  return pattern;
}

std::string CurrentDir() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? buf : "";
}

std::string ExeDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

TestClock::TestClock(uint32_t start_ms) {
  // The state is global, so whatever an earlier clock left is reset before this one is installed.
  // The calendar falls back to the system's until the test sets it.
  g_now = start_ms;
  g_calendar_set = false;
  g_delays.clear();
  g_delay_observer = nullptr;
  Clock_Install(&kTestClock);
}
TestClock::~TestClock() {
  // The observer may refer to locals of the test that set it, so it must not outlive the clock.
  g_delay_observer = nullptr;
  Clock_Install(nullptr);
}
void TestClock::OnDelay(std::function<void(uint32_t ms)> observer) { g_delay_observer = std::move(observer); }
void TestClock::Advance(uint32_t ms) { g_now += ms; }
uint32_t TestClock::Now() const { return g_now; }
void TestClock::SetCalendar(int64_t utc_seconds) {
  g_calendar_set = true;
  g_calendar_seconds = utc_seconds;
  // Remembers the tick of the setting, so that only ticks after it move the calendar on.
  g_calendar_at_ms = g_now;
}
void TestClock::SetCalendarUtc(int year, int month, int day, int hour, int minute, int second) {
  // tm counts years from 1900 and months from 0: 2014, month 1 becomes 114 and 0. timegm reads the
  // fields as UTC, so the time zone of the machine does not matter.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  SetCalendar(static_cast<int64_t>(timegm(&t)));
}
int64_t TestClock::Calendar() const { return TestWallSeconds(); }
const std::vector<uint32_t>& TestClock::Delays() const { return g_delays; }
void TestClock::ClearDelays() { g_delays.clear(); }

ShellRecorder::ShellRecorder(int result) {
  // Records are cleared at the start, not at the end, so a recorder begins empty even after
  // another one ran.
  g_commands.clear();
  g_output_files.clear();
  g_shell_result = result;
  Shell_Install(&kRecordingShell);
}
ShellRecorder::~ShellRecorder() { Shell_Install(nullptr); }
const std::vector<std::string>& ShellRecorder::Commands() const { return g_commands; }
const std::vector<std::string>& ShellRecorder::OutputFiles() const { return g_output_files; }
void ShellRecorder::SetResult(int result) { g_shell_result = result; }

// The root in force is copied before PathRoot_Set replaces it; the destructor needs it to undo the
// change.
TempRoot::TempRoot() : path_(MakeTempDir("swroot.")), previous_root_(PathRoot_Get()) {
  for (const char* d : {"/mnt/data", "/var/log", "/var/log2", "/var/tmp", "/usr/local/etc", "/proc",
                        "/mnt/usb", "/mnt/sys"}) {
    std::error_code ec;
    fs::create_directories(path_ + d, ec);
  }
  PathRoot_Set(path_.c_str());
}

TempRoot::~TempRoot() {
  // The old root comes back first, so that device paths no longer lead into the folder while it is
  // deleted.
  PathRoot_Set(previous_root_.c_str());
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

const std::string& TempRoot::Path() const { return path_; }
std::string TempRoot::At(const std::string& absolute) const { return path_ + absolute; }

TempFolder::TempFolder(const char* prefix) : path_(MakeTempDir(prefix)) {}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

// previous_ has to be taken in the initialisers, before the body changes the folder.
ScopedWorkDir::ScopedWorkDir() : path_(MakeTempDir("swwork.")), previous_(CurrentDir()), owned_(true) {
  if (path_.empty() || chdir(path_.c_str()) != 0) std::perror("chdir");
}

ScopedWorkDir::ScopedWorkDir(const std::string& dir) : path_(dir), previous_(CurrentDir()) {
  if (chdir(path_.c_str()) != 0) std::perror("chdir");
}

ScopedWorkDir::~ScopedWorkDir() {
  // Leaves the folder before deleting it, so the process does not stand in a removed directory.
  // Only the constructor without arguments sets owned_; a folder handed in by the caller is kept.
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::perror("chdir");
  std::error_code ec;
  if (owned_ && !path_.empty()) fs::remove_all(path_, ec);
}

const std::string& ScopedWorkDir::Path() const { return path_; }

void ScopedWorkDir::LinkAssets() const {
  std::string assets = AssetDir();
  for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
    std::error_code ec;
    fs::path from = fs::path(assets) / name;
    fs::path to = fs::path(path_) / name;
    if (!fs::exists(from, ec)) continue;
    // create_symlink fails when the name is taken, so an earlier link goes first. fs::remove
    // deletes the link itself and not the asset it points to, which makes a second call harmless
    // to the assets.
    fs::remove(to, ec);
    fs::create_symlink(from, to, ec);
    if (ec) std::fprintf(stderr, "LinkAssets: %s: %s\n", to.c_str(), ec.message().c_str());
  }
}

// One call both marks the model as known and yields the value that the destructor hands back.
KnownSwitcherModel::KnownSwitcherModel() : kept_type_(SwrModelType), kept_known_(Device_SetSwitcherModelKnown(1)) {
  SwrModelType = 0;
}
KnownSwitcherModel::~KnownSwitcherModel() {
  Device_SetSwitcherModelKnown(kept_known_);
  SwrModelType = kept_type_;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  const char* old = getenv(name);
  // Tells an unset variable from one set to "", so the destructor can restore either. The old
  // value is copied because a later setenv may invalidate the pointer from getenv.
  had_previous_ = old != nullptr;
  if (old) previous_ = old;
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (had_previous_)
    setenv(name_.c_str(), previous_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file and an empty one both give ""; FileExists tells them apart.
  if (!in) return std::string();
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  // A bare file name such as "md2.ini" has an empty parent, and there is no folder to make.
  if (!parent.empty()) fs::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::fprintf(stderr, "WriteFile: cannot write %s\n", path.c_str());
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// Test and benchmark binaries sit one folder below the build folder.
std::string AssetDir() {
  const char* env = getenv("SW_ASSET_DIR");
  if (env && *env) return env;
  std::string exe = ExeDir();
  // Two steps up from the binary: build/tests/run gives ExeDir build/tests, then build, then
  // build/assets.
  return exe.empty() ? std::string() : (fs::path(exe).parent_path() / "assets").string();
}

std::string SourceDir() {
  const char* env = getenv("SW_SOURCE_DIR");
  if (env && *env) return env;
  std::string exe = ExeDir();
  if (exe.empty()) return std::string();
  // ReadFile gives "" without a cache file, so the loop finds no line and the result is "".
  // Otherwise the text after the key is returned: a line ending in "INTERNAL=/src/menu" gives
  // "/src/menu".
  std::istringstream cache(ReadFile((fs::path(exe).parent_path() / "CMakeCache.txt").string()));
  const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  for (std::string line; std::getline(cache, line);)
    if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
  return std::string();
}
