// The file service of the scripted menu server: it carries out the panel's "put File@..." commands
// over two folders and answers them as the menu server's file service does, so that the panel's file
// jobs run end to end in tests and in the run command.
//
// Paths: "MYHOST:<absolute path>" is <panel root><path>; "<unit id>:<path>" is
// <units folder>/<unit id>/<path>, for unit ids of the form <3 capitals><3 digits>D<3 digits>. A
// path with a ".." part, another unit form or a missing line field gets an NG answer and touches
// nothing. Destination folders are made.
//
// Every command gets one acceptance "<item>#L<line>,<id>" (ids are never reused; "Lx" commands are
// answered alike), then its result "<item>@Status#<id>,<text>": "OK", "NG(<reason>.)" or "Canceled"
// (the data-port item answers "<id>,<status>" on itself). Listings send "<item>@Status#<id>,<entry>"
// per entry, in byte order of the paths, before their "OK": Find "<path>,<date>" per matching file
// ('*' and '?', case ignored; mode 0 with sub-folders, 1 the folder alone), ListDir "<path>/,<date>"
// per sub-folder, FindSFM "<path>,<date>,0,3,0,0,0", UsbRefresh "<n>,usb<n>,0,0,0,/mnt/usb/usb<n>"
// per folder usb<n> of the panel's /mnt/usb. Listed paths are the directory as given, without
// "MYHOST:", and the entry; dates are the file's time in UTC ("Thu Jan 02 12:34:56 2014").
// Conversions (PutV3, Uncompress, SFM2TIF/BMP/PNG/TGA, Texture) copy the bytes; Import writes its
// first work file from the source and, for a source with a key channel ("<source>.SUB" beside it),
// its second from that; FieldInvert answers OK for an existing file. A Cancel ends the named
// command with "Canceled" when its result has not gone out yet.
//
// The service is not thread-safe: the scripted server calls it under its own lock.
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FileService {
 public:
  using Clock = std::chrono::steady_clock;
  // Writes one value line (without "\n") to the panel.
  using Send = std::function<void(const std::string& line)>;

  FileService(std::string panel_root, std::string units_folder, Send send);

  // A received command line; false when it is no "put File@..." command (nothing is answered).
  bool Handle(const std::string& line);
  // Sends the results whose delay has run out; the time of the next one, if any.
  void Tick(Clock::time_point now);
  bool NextDue(Clock::time_point* when) const;

  // Controls.
  // The next `count` commands that contain `match` are answered with `answer` (such as
  // "NG(Disk full.)") and do nothing.
  void FailNext(const std::string& match, int count, const std::string& answer);
  // While held, results wait; Release carries them out and sends them in order, and ends the hold.
  void Hold();
  void Release();
  // Results go out this long after their acceptance (0: at once).
  void SetDelay(int ms);
  // An entry sent with every listing of that item ("Access@Find" ...), after the found ones.
  void AddListingEntry(const std::string& item, const std::string& entry);
  // The status the data-port item answers for a unit (0 unless set).
  void SetDataPortStatus(const std::string& unit, int status);
  // The command lines handled so far.
  const std::vector<std::string>& Commands() const { return commands_; }
  // Results not yet sent (held, delayed).
  size_t Waiting() const { return waiting_.size(); }

 private:
  struct Pending {
    int id;
    std::string status_path;           // where the result lines go
    std::function<std::vector<std::string>()> work;  // carries the command out: entries, then the result
    Clock::time_point due;
  };
  struct Failure {
    std::string match;
    int count;
    std::string answer;
  };

  void Emit(const Pending& w, const std::vector<std::string>& texts);
  void Cancel(int id);
  std::function<std::vector<std::string>()> Work(const std::string& item, const std::vector<std::string>& args);

  std::string root_;
  std::string units_;
  Send send_;
  int next_id_ = 3021;
  bool held_ = false;
  int delay_ms_ = 0;
  std::vector<Pending> waiting_;
  std::vector<Failure> failures_;
  std::map<std::string, std::vector<std::string>> extra_entries_;
  std::map<std::string, int> data_port_;
  std::vector<std::string> commands_;
};
