// Test fixtures shared by every test: injected clock and delay, the recording device shell, a
// temporary root for absolute device paths, working-directory and environment setters, files.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Installs a manual clock: ticks move only by Advance or by the program's own delays.
class TestClock {
 public:
  explicit TestClock(uint32_t start_ms = 1000);
  ~TestClock();  // restores the production clock
  void Advance(uint32_t ms);
  uint32_t Now() const;
  // Sets the calendar (Clock_WallSeconds) to these seconds since 1970-01-01 00:00:00 UTC, or to a
  // UTC date and time (month 1 .. 12); from then on it runs on with Advance and the delays, one
  // second per 1000 ms of ticks. Until it is set the calendar is the system's.
  void SetCalendar(int64_t utc_seconds);
  void SetCalendarUtc(int year, int month, int day, int hour, int minute, int second);
  int64_t Calendar() const;  // what Clock_WallSeconds gives now
  const std::vector<uint32_t>& Delays() const;  // every delay the program asked for, in order
  void ClearDelays();
  // Called after each delay with its length, while the program still waits in it (null: none);
  // what a blocking loop has done by its n-th pass can be looked at there.
  void OnDelay(std::function<void(uint32_t ms)> observer);
};

// Installs a device shell that records each command line and returns `result`.
class ShellRecorder {
 public:
  explicit ShellRecorder(int result = 0);
  ~ShellRecorder();  // restores the production runner
  const std::vector<std::string>& Commands() const;
  // The output file of each command, in step with Commands() ("" when the command had none).
  const std::vector<std::string>& OutputFiles() const;
  void SetResult(int result);
};

// A fresh temporary folder that becomes the root of every absolute device path; removed at the end.
// Creates <root>/mnt/data, /var/log, /var/log2, /var/tmp, /usr/local/etc, /proc, /mnt/usb, /mnt/sys.
class TempRoot {
 public:
  TempRoot();
  ~TempRoot();
  const std::string& Path() const;
  std::string At(const std::string& absolute) const;  // Path() + absolute
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

 private:
  std::string path_;
  std::string previous_root_;
};

// A fresh temporary folder of the test's own (not a device root), removed at the end.
class TempFolder {
 public:
  explicit TempFolder(const char* prefix = "swtmp.");
  ~TempFolder();
  const std::string& Path() const { return path_; }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

 private:
  std::string path_;
};

// A temporary working folder (where md2.ini, font.dat and graphics/ are found); restores the old one.
class ScopedWorkDir {
 public:
  ScopedWorkDir();                       // a new empty temporary folder
  explicit ScopedWorkDir(const std::string& dir);
  ~ScopedWorkDir();
  const std::string& Path() const;
  // Links the generated assets (font.dat, font_ofs.dat, graphics/) into the folder.
  void LinkAssets() const;
  ScopedWorkDir(const ScopedWorkDir&) = delete;
  ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

 private:
  std::string path_;
  std::string previous_;
  bool owned_ = false;  // a folder we made is removed at the end
};

// Sets (or with null unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string previous_;
  bool had_previous_ = false;
};

// For the scope a switcher model is known and the system type is 0 (no special type): swmenu4 takes
// its switcher for a compact one (2048) until a model is known, and page and component tests that
// depend on the model set one. The state found comes back at the end.
class KnownSwitcherModel {
 public:
  KnownSwitcherModel();
  ~KnownSwitcherModel();
  KnownSwitcherModel(const KnownSwitcherModel&) = delete;
  KnownSwitcherModel& operator=(const KnownSwitcherModel&) = delete;

 private:
  int32_t kept_type_;
  int32_t kept_known_;
};

// Whole files, byte-exact. ReadFile of a missing file gives ""; WriteFile makes missing folders.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// The generated assets (SW_ASSET_DIR) and the source tree (SW_SOURCE_DIR). ctest sets both; a test
// binary started by hand falls back to the build folder it was built in.
std::string AssetDir();
std::string SourceDir();
