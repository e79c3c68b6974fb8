// The scripted menu server's file service: File@ commands carried out over a panel root and a units
// folder, with acceptances, listings, results, failures, holds and delays.
#include "tests/support/file_service.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kHost = "MYHOST:";
// Counts the colon, so substr(kHostLength) on "MYHOST:/mnt/a" starts at the slash: "/mnt/a".
constexpr size_t kHostLength = 7;
constexpr const char* kDataPortItem = "File@Status@FM Data Port Status@";
constexpr const char* kOk = "OK";
constexpr const char* kNoFile = "NG(No such file.)";
constexpr const char* kNoDirectory = "NG(No such directory.)";
constexpr const char* kBadPath = "NG(Illegal path.)";
constexpr const char* kBadParameter = "NG(Bad parameter.)";
constexpr const char* kWriteError = "NG(Write error.)";

using Texts = std::vector<std::string>;

// Keeps empty fields and returns at least one: "" gives {""} and "a,,b" gives three. Handle relies
// on this when it reads args[0] unchecked.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// Empty text is refused, which is why a mark of "L" alone or a folder named just "usb" does not
// pass.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// <3 capitals><3 digits>D<3 digits>, as "SWR000D001".
bool IsUnitId(const std::string& unit) {
  // The size test comes first because the fixed indices and substr calls below need all 10
  // characters.
  if (unit.size() != 10 || unit[6] != 'D') return false;
  for (size_t i = 0; i < 3; ++i)
    if (unit[i] < 'A' || unit[i] > 'Z') return false;
  return AllDigits(unit.substr(3, 3)) && AllDigits(unit.substr(7, 3));
}

// '*' and '?' against a file name, case ignored.
bool Matches(const char* pattern, const char* name) {
  // Recursive match of the whole name. A '*' first tries to stand for nothing, then swallows one
  // character and tries again: for "a*c" and "abc", "c" fails against "bc", then matches "c".
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
  // Tested after '*', so "ab*" still matches "ab", whose name has run out when the star is
  // reached.
  if (*name == '\0') return false;
  if (*pattern != '?' &&
      std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
    return false;
  return Matches(pattern + 1, name + 1);
}

// The file's time as the server writes it, in UTC.
std::string DateOf(const fs::path& path) {
  struct stat st = {};
  // A file that cannot be read for its time gets an empty date; its listing line is still written.
  if (stat(path.c_str(), &st) != 0) return "";
  std::tm tm = {};
  gmtime_r(&st.st_mtime, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &tm);
  return text;
}

// A directory text as listings show it: without "MYHOST:", ending in '/'.
std::string ShownDirectory(const std::string& directory) {
  // Only the host prefix is cut: "MYHOST:/mnt/a" becomes "/mnt/a/", while "SWR000D001:/x" keeps
  // its unit and becomes "SWR000D001:/x/".
  std::string shown = directory.compare(0, kHostLength, kHost) == 0 ? directory.substr(kHostLength) : directory;
  if (shown.empty() || shown.back() != '/') shown += '/';
  return shown;
}

bool CopyFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  // The copy sets ec anew, so a parent folder that could not be made shows up here as a failed
  // copy, returned as false without an exception.
  return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}

}  // namespace

// Every command goes through Handle, which sends an acceptance and builds a Pending whose work
// yields the result texts. The work runs at once, or waits in waiting_ until Tick finds it due,
// Release flushes it or Cancel drops it.
FileService::FileService(std::string panel_root, std::string units_folder, Send send)
    : root_(std::move(panel_root)), units_(std::move(units_folder)), send_(std::move(send)) {}

// "put File@Access@Remove#L1,MYHOST:/a" is answered by "File@Access@Remove#L1,<id>" and then
// "File@Access@Remove@Status#<id>,OK". Any other kind of line returns false with nothing recorded
// or sent.
bool FileService::Handle(const std::string& line) {
  if (line.compare(0, 9, "put File@") != 0) return false;
  commands_.push_back(line);
  const std::string command = line.substr(4);
  const size_t hash = command.find('#');
  const std::string path = command.substr(0, hash);
  const std::vector<std::string> args =
      SplitCommas(hash == std::string::npos ? std::string() : command.substr(hash + 1));
  // Each command takes a fresh id, cancels included; results carry it, and a later cancel names
  // its target by it.
  const int id = next_id_++;
  const bool data_port = path.compare(0, std::string(kDataPortItem).size(), kDataPortItem) == 0;
  // The acceptance goes out before any check, so even a command that will fail is accepted first
  // and fails in its result.
  send_(path + "#" + args[0] + "," + std::to_string(id));

  // A data port item is already a status path, so its result goes out under the same path, without
  // "@Status".
  Pending w{id, data_port ? path : path + "@Status", nullptr, Clock::now() + std::chrono::milliseconds(delay_ms_)};
  const std::string& mark = args[0];
  const bool line_ok = mark == "Lx" || (mark.size() > 1 && mark[0] == 'L' && AllDigits(mark.substr(1)));
  // The first entry with uses left whose text occurs anywhere in the line wins and loses one use.
  // It is looked up before the mark is checked, so its answer also replaces a bad-parameter
  // answer.
  for (Failure& f : failures_) {
    if (f.count <= 0 || line.find(f.match) == std::string::npos) continue;
    --f.count;
    // Copied into the closure, since the work may run much later, when failures_ may have changed.
    const std::string answer = f.answer;
    w.work = [answer] { return Texts{answer}; };
    break;
  }
  if (w.work) {
    // An injected failure.
  } else if (!line_ok) {
    w.work = [] { return Texts{kBadParameter}; };
  } else if (data_port) {
    const std::string unit = path.substr(std::string(kDataPortItem).size());
    // Read now, not when the work runs: a later SetDataPortStatus does not alter a held answer.
    // Units never set report 0.
    const int status = data_port_.count(unit) ? data_port_[unit] : 0;
    w.work = [status] { return Texts{std::to_string(status)}; };
  } else {
    const std::string item = path.substr(5);
    // The target is cancelled right here, even during a hold, so its "Canceled" line comes before
    // the result of the cancel command itself.
    if ((item == "Transfer@Cancel" || item == "Access@Cancel") && args.size() == 2 && AllDigits(args[1]))
      Cancel(std::stoi(args[1]));
    // This only builds the closure; the disk is touched when the closure runs, so a held command
    // sees the files as they are at that time.
    w.work = Work(item, args);
  }
  if (!held_ && delay_ms_ == 0) Emit(w, w.work());
  else waiting_.push_back(std::move(w));
  return true;
}

// One line per text, all with the same id; a successful listing therefore ends with its "OK" line.
void FileService::Emit(const Pending& w, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) send_(w.status_path + "#" + std::to_string(w.id) + "," + t);
}

// The work of a cancelled command never runs, so it changes no file. An id that is not waiting
// sends nothing.
void FileService::Cancel(int id) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (it->id != id) continue;
    Emit(*it, {"Canceled"});
    // erase invalidates the iterator, so the loop must be left at once; ids are unique, so there
    // is no second match to look for.
    waiting_.erase(it);
    return;
  }
}

// Strictly in order of arrival: an entry that is not yet due holds back those behind it, even if a
// shorter delay made them due earlier.
void FileService::Tick(Clock::time_point now) {
  while (!held_ && !waiting_.empty() && waiting_.front().due <= now) {
    // Taken out of the queue before its work and sends run, so that waiting_ no longer holds it if
    // a send leads back into this object.
    Pending w = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    Emit(w, w.work());
  }
}

bool FileService::NextDue(Clock::time_point* when) const {
  // While held or empty there is no due time, and *when is left unwritten.
  if (held_ || waiting_.empty()) return false;
  *when = waiting_.front().due;
  return true;
}

// match is compared with the whole command line, "put " and arguments included; a count of 0 or
// less never applies.
void FileService::FailNext(const std::string& match, int count, const std::string& answer) {
  failures_.push_back({match, count, answer});
}

void FileService::Hold() { held_ = true; }

// Runs everything waiting, in order and without regard to due times. The swap keeps the loop on a
// list that new commands cannot change.
void FileService::Release() {
  held_ = false;
  std::vector<Pending> due;
  due.swap(waiting_);
  for (Pending& w : due) Emit(w, w.work());
}

// Affects later commands only; those already waiting keep their due time.
void FileService::SetDelay(int ms) { delay_ms_ = ms > 0 ? ms : 0; }

// item is the path without "File@", as in "Access@Find". The entry is sent as it stands, after the
// found ones and before "OK".
void FileService::AddListingEntry(const std::string& item, const std::string& entry) {
  extra_entries_[item].push_back(entry);
}

void FileService::SetDataPortStatus(const std::string& unit, int status) { data_port_[unit] = status; }

std::function<std::vector<std::string>()> FileService::Work(const std::string& item,
                                                            const std::vector<std::string>& args) {
  // Copies, like everything the closures capture: they can outlive this call and its arguments.
  const std::string root = root_, units = units_;
  // The folder a path names on this machine; false for a refused path.
  auto resolve = [root, units](const std::string& text, fs::path* out) {
    std::string base, rest;
    if (text.compare(0, kHostLength, kHost) == 0) {
      rest = text.substr(kHostLength);
      // A host path needs a slash after the colon; for a unit path below, the slash may be
      // missing.
      if (rest.empty() || rest[0] != '/') return false;
      base = root;
    } else {
      const size_t colon = text.find(':');
      if (colon == std::string::npos || !IsUnitId(text.substr(0, colon))) return false;
      rest = text.substr(colon + 1);
      base = units + "/" + text.substr(0, colon);
    }
    while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    // The leading slashes are gone by now because an absolute right-hand path would replace base
    // in the join below. Only a whole part ".." is refused; "a..b" passes.
    for (const fs::path& part : fs::path(rest))
      if (part == "..") return false;
    *out = fs::path(base) / rest;
    return true;
  };
  const std::vector<std::string> extra = extra_entries_.count(item) ? extra_entries_[item] : Texts{};
  const size_t n = args.size();
  // A missing argument reads as empty, which resolve refuses, so a command lacking a path answers
  // kBadPath. Index 0 is the mark.
  auto arg = [&args](size_t i) { return i < args.size() ? args[i] : std::string(); };
  const std::string a = arg(1), b = arg(2), c = arg(3);

  // Two paths, the second made from the first.
  auto copy = [resolve, a, b] {
    fs::path from, to;
    if (!resolve(a, &from) || !resolve(b, &to)) return Texts{kBadPath};
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return Texts{kNoFile};
    return Texts{CopyFile(from, to) ? kOk : kWriteError};
  };
  static const char* const kCopies[] = {"Transfer@Transfer",      "Access@Copy",
                                        "Frame Memory@PutV3",     "Frame Memory@Uncompress",
                                        "Frame Memory@SFM2TIF",   "Frame Memory@SFM2BMP",
                                        "Frame Memory@SFM2PNG",   "Frame Memory@SFM2TGA",
                                        "Frame Memory@Texture"};
  // These items all do a plain byte copy, whatever format their name suggests, and need the mark
  // plus two paths.
  for (const char* name : kCopies)
    if (item == name) return n >= 3 ? std::function<Texts()>(copy) : [] { return Texts{kBadParameter}; };

  if (item == "Access@Rename" || item == "Access@RenameDir") {
    return [resolve, a, b, item] {
      fs::path from, to;
      if (!resolve(a, &from) || !resolve(b, &to)) return Texts{kBadPath};
      std::error_code ec;
      // The kind must fit the command: RenameDir on a regular file answers kNoDirectory.
      const bool there = item == "Access@RenameDir" ? fs::is_directory(from, ec) : fs::is_regular_file(from, ec);
      if (!there) return Texts{item == "Access@RenameDir" ? kNoDirectory : kNoFile};
      if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
      fs::rename(from, to, ec);
      return Texts{ec ? kWriteError : kOk};
    };
  }
  if (item == "Access@Remove") {
    return [resolve, a] {
      fs::path p;
      if (!resolve(a, &p)) return Texts{kBadPath};
      std::error_code ec;
      if (!fs::is_regular_file(p, ec)) return Texts{kNoFile};
      return Texts{fs::remove(p, ec) ? kOk : kWriteError};
    };
  }
  if (item == "Access@MakeDir") {
    return [resolve, a] {
      fs::path p;
      if (!resolve(a, &p)) return Texts{kBadPath};
      std::error_code ec;
      fs::create_directories(p, ec);
      // Judged by the outcome, since create_directories returns false for a folder that already
      // exists, and that counts as OK.
      return Texts{fs::is_directory(p, ec) ? kOk : kWriteError};
    };
  }
  if (item == "Access@RemoveDir") {
    return [resolve, a] {
      fs::path p;
      if (!resolve(a, &p)) return Texts{kBadPath};
      std::error_code ec;
      if (!fs::is_directory(p, ec)) return Texts{kNoDirectory};
      // Removes the folder with all its contents; it need not be empty.
      fs::remove_all(p, ec);
      return Texts{ec ? kWriteError : kOk};
    };
  }
  if (item == "Access@CopyDir") {
    return [resolve, a, b] {
      fs::path from, to;
      if (!resolve(a, &from) || !resolve(b, &to)) return Texts{kBadPath};
      std::error_code ec;
      if (!fs::is_directory(from, ec)) return Texts{kNoDirectory};
      // As "cp -r": into a directory that exists the source goes as a directory of its own name;
      // a destination that does not exist yet becomes the copy.
      if (fs::is_directory(to, ec)) {
        // A path ending in '/' has no filename: "/r/a/" takes "a" from its parent path "/r/a".
        const fs::path name = from.has_filename() ? from.filename() : from.parent_path().filename();
        to /= name;
      }
      fs::create_directories(to, ec);
      fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
      return Texts{ec ? kWriteError : kOk};
    };
  }
  if (item == "Access@Find" || item == "Access@ListDir" || item == "Access@FindSFM") {
    const std::string pattern = item == "Access@ListDir" ? "*" : b;
    // Only Find can descend into subfolders, and does so unless its third argument is "1".
    const bool flat = item != "Access@Find" || c == "1";
    const bool folders = item == "Access@ListDir";
    const std::string tail = item == "Access@FindSFM" ? ",0,3,0,0,0" : "";
    return [resolve, a, pattern, flat, folders, tail, extra] {
      fs::path dir;
      if (!resolve(a, &dir)) return Texts{kBadPath};
      std::error_code ec;
      if (!fs::is_directory(dir, ec)) return Texts{kNoDirectory};
      std::vector<std::pair<std::string, fs::path>> found;
      auto take = [&](const fs::directory_entry& e) {
        std::error_code ignored;
        const bool wanted = folders ? e.is_directory(ignored) : e.is_regular_file(ignored);
        if (!wanted || !Matches(pattern.c_str(), e.path().filename().c_str())) return;
        // The path is relative to the searched folder, so "sub/x.tif" under "MYHOST:/mnt" is shown
        // as "/mnt/sub/x.tif".
        std::string shown = ShownDirectory(a) + fs::relative(e.path(), dir, ignored).generic_string();
        if (folders) shown += '/';
        found.emplace_back(shown, e.path());
      };
      if (flat) {
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) take(e);
      } else {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir, ec)) take(e);
      }
      // Directory iteration has no defined order; sorting gives tests a repeatable listing.
      std::sort(found.begin(), found.end());
      Texts lines;
      for (const auto& f : found) lines.push_back(f.first + "," + DateOf(f.second) + tail);
      lines.insert(lines.end(), extra.begin(), extra.end());
      lines.push_back(kOk);
      return lines;
    };
  }
  if (item == "Access@UsbRefresh") {
    return [root, extra] {
      std::vector<std::pair<std::string, std::string>> found;
      std::error_code ec;
      // A missing folder only sets ec and the loop does not run, leaving the extra entries and
      // "OK".
      for (const fs::directory_entry& e : fs::directory_iterator(fs::path(root) / "mnt/usb", ec)) {
        const std::string name = e.path().filename().string();
        std::error_code ignored;
        if (e.is_directory(ignored) && name.compare(0, 3, "usb") == 0 && AllDigits(name.substr(3)))
          found.emplace_back(name, name.substr(3));
      }
      std::sort(found.begin(), found.end());
      Texts lines;
      // Folder "usb1" gives "1,usb1,0,0,0,/mnt/usb/usb1". The sort is by text, so "usb10" comes
      // before "usb2".
      for (const auto& f : found) lines.push_back(f.second + "," + f.first + ",0,0,0,/mnt/usb/" + f.first);
      lines.insert(lines.end(), extra.begin(), extra.end());
      lines.push_back(kOk);
      return lines;
    };
  }
  if (item == "Frame Memory@Import") {
    if (n < 4) return [] { return Texts{kBadParameter}; };
    return [resolve, a, b, c] {
      fs::path source, first, second;
      if (!resolve(a, &source) || !resolve(b, &first) || !resolve(c, &second)) return Texts{kBadPath};
      std::error_code ec;
      if (!fs::is_regular_file(source, ec)) return Texts{kNoFile};
      if (!CopyFile(source, first)) return Texts{kWriteError};
      // Appended to the full name, so "a.tif" pairs with "a.tif.SUB". Without that file the import
      // still succeeds and the second destination stays untouched.
      const fs::path key = source.string() + ".SUB";
      if (fs::is_regular_file(key, ec) && !CopyFile(key, second)) return Texts{kWriteError};
      return Texts{kOk};
    };
  }
  // Only checks that the file exists; its content is not changed.
  if (item == "Frame Memory@FieldInvert") {
    return [resolve, a] {
      fs::path p;
      if (!resolve(a, &p)) return Texts{kBadPath};
      std::error_code ec;
      return Texts{fs::is_regular_file(p, ec) ? kOk : kNoFile};
    };
  }
  // Handle has already done the cancelling, so the answer is OK even when no waiting command had
  // that id.
  if (item == "Transfer@Cancel" || item == "Access@Cancel" || item == "Access@UsbReload")
    return [] { return Texts{kOk}; };
  return [] { return Texts{"NG(Unknown command.)"}; };
}
