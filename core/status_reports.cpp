// Status report writers: each unit's status file is read line by line, each line recognised by
// fixed texts at fixed columns, and every fault (or, for the full report, every checked item) is
// written as one report line "<unit word><digit> : <item> Error|OK".
#include "core/status_reports.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/platform/path_root.h"

namespace {

// Turns the units' status files into one text report and counts the faults. WriteReport opens the
// report and hands each file to ReadUnit, which feeds a fresh UnitParser line by line and then
// calls Finish. The parser remembers which power units exist and what is known of the reference,
// because the meaning of a line can depend on earlier ones. A single Writer goes through all
// units, so the fault count is the total of the report.
constexpr size_t kLineSize = 100;  // a status line holds at most 99 characters
constexpr int32_t kPanelMin = 1, kPanelMax = 4;

// NONE means that the line holds neither expected text; it is passed over and is not a fault.
enum Verdict { NONE = 0, BAD = 1, GOOD = 2 };

// What a unit kind's status file holds besides the common lines.
struct UnitKind {
  const char* word;      // "SWR", "DME", "PNL", "DCU"
  const char* fan_item;  // " : FAN-" or " : Fan-"
  bool fan1;             // "Mainframe:Fan-" with a one-character number
  bool fan2;             // two-character number
  bool fan3;             // three-character number
  bool fan_single;       // "Mainframe:Fan" alone
  bool thermo;           // "Board:Temp"
  bool reference_full;   // ":Status" and ":Lock" are checked besides ":Exist"
};

// The values are matched to the fields by position, and the six flags are all bool, so a field
// inserted or moved in UnitKind would shift them without a compile error.
constexpr UnitKind kSwitcher = {"SWR", " : FAN-", false, true, true, false, false, true};
constexpr UnitKind kDme = {"DME", " : Fan-", false, true, false, false, false, true};
constexpr UnitKind kPanel = {"PNL", " : FAN-", true, false, false, true, true, false};
constexpr UnitKind kDcu = {"DCU", " : FAN-", false, true, true, true, false, true};

// The text at a column; a line too short for it does not match.
bool At(const char* line, size_t column, const char* text) {
  // The length is tested first, so the comparison cannot run past the terminator: "Fan-" at column
  // 10 needs a line of at least 14 characters.
  const size_t length = std::strlen(line);
  const size_t n = std::strlen(text);
  return length >= column + n && std::memcmp(line + column, text, n) == 0;
}

Verdict Check(const char* line, size_t column, const char* bad, const char* good) {
  if (At(line, column, bad)) return BAD;
  if (At(line, column, good)) return GOOD;
  return NONE;
}

struct Writer {
  FILE* out;
  bool every_item;  // WriteB
  int32_t faults = 0;
};

// Serves one unit's file: the flags start as false and must not carry over to the next unit. It
// holds references only, so the writer and the kind must outlive it.
class UnitParser {
 public:
  UnitParser(Writer& writer, const UnitKind& kind, char digit) : w_(writer), kind_(kind), digit_(digit) {}

  void Line(const char* line) {
    if (At(line, 0, "Mainframe:")) Fan(line);
    else if (At(line, 0, "Power")) Power(line);
    else if (At(line, 0, "Board")) Board(line);
    else if (At(line, 0, "Reference")) Reference(line);
  }

  // The full report's one reference line of the file.
  void Finish() {
    // Without a recognised reference line nothing is written, since a silent file is no proof of a
    // fault. The short report has already written its reference faults line by line.
    if (!w_.every_item || !ref_seen_) return;
    // The first failing test decides, so one cause gives one line. A line that never came counts
    // as not OK: Exist and Status OK without a Lock line ends as "Reference Unlocked" and is
    // counted as a fault.
    if (!exist_ok_) Report(true, " : No Reference\n");
    // A panel file checks the reference's presence alone: present is all it can say.
    else if (!kind_.reference_full) Report(false, " : Reference OK\n");
    else if (!status_ok_) Report(true, " : Reference Error\n");
    else if (lock_ok_) Report(false, " : Reference OK\n");
    else Report(true, " : Reference Unlocked\n");
  }

 private:
  void Report(bool fault, const std::string& item) {
    std::fprintf(w_.out, "%s%c%s", kind_.word, digit_, item.c_str());
    if (fault) ++w_.faults;
  }
  // A fault goes into both reports, a good item only into the full one, and NONE into neither.
  void Item(Verdict v, const std::string& name, const char* bad_text, const char* good_text) {
    if (v == BAD) Report(true, name + bad_text);
    else if (v == GOOD && w_.every_item) Report(false, name + good_text);
  }

  void Fan(const char* line) {
    if (At(line, 10, "Fan-")) {
      struct Form {
        bool on;
        size_t digits;
      };
      const Form forms[] = {{kind_.fan1, 1}, {kind_.fan2, 2}, {kind_.fan3, 3}};
      // The place of the verdict tells the width of the number. In "Mainframe:Fan-12:ERROR" the
      // number starts at column 14; width 1 finds "2" at column 15 and fails, width 2 finds
      // ":ERROR" at column 16, and switcher 1 gets "SWR1 : FAN-12 Stop Error".
      for (const Form& f : forms) {
        if (!f.on) continue;
        const Verdict v = Check(line, 14 + f.digits, ":ERROR", ":OK");
        if (v == NONE) continue;
        Item(v, kind_.fan_item + std::string(line + 14, f.digits), " Stop Error\n", " OK\n");
        return;
      }
    } else if (kind_.fan_single && At(line, 10, "Fan")) {
      Item(Check(line, 13, ":ERROR", ":OK"), " : Fan", " Stop Error\n", " OK\n");
    }
  }

  bool PowerUnit(char c) const {
    if (c >= '1' && c <= '4') return true;
    return w_.every_item && c >= 'A' && c <= 'D';  // the full report also knows units A to D
  }

  void Power(const char* line) {
    // The length test comes first because line[5] is the unit's character; a bare "Power" has only
    // the terminator there.
    if (std::strlen(line) < 6 || !PowerUnit(line[5])) return;
    const unsigned char unit = static_cast<unsigned char>(line[5]);
    // Only OK marks a unit as present. Any other Exist line falls through and reports nothing, so
    // an absent power unit is not a fault. The Exist line must come before the unit's AC, DC and
    // Fan lines, or those are ignored.
    if (At(line, 6, ":Exist:") && At(line, 13, "OK")) {
      exists_[unit] = true;
      return;
    }
    if (!exists_[unit]) return;  // a unit not yet known to exist reports nothing
    const std::string name = std::string(" : Power") + line[5];
    if (At(line, 6, ":AC:")) Item(Check(line, 10, "ERROR", "OK"), name, " AC Error\n", " AC OK\n");
    else if (At(line, 6, ":DC:")) Item(Check(line, 10, "ERROR", "OK"), name, " DC Error\n", " DC OK\n");
    else if (At(line, 6, ":Fan:")) Item(Check(line, 11, "ERROR", "OK"), name, " FAN Error\n", " FAN OK\n");
  }

  void Board(const char* line) {
    if (At(line, 5, ":Fuse:")) Item(Check(line, 11, "ERROR", "OK"), " : Fuse", " Error\n", " OK\n");
    else if (kind_.thermo && At(line, 5, ":Temp:"))
      Item(Check(line, 11, "ERROR", "OK"), " : Thermo", " Error\n", " OK\n");
  }

  void Reference(const char* line) {
    // The short report writes at once and so depends on the order Exist, Status, Lock: a later
    // fault is written only when the earlier lines were OK. With all three at ERROR it writes "No
    // Reference" alone. The full report only stores the flags for Finish.
    if (At(line, 9, ":Exist")) {
      const Verdict v = Check(line, 15, ":ERROR", ":OK");
      if (v == NONE) return;
      ref_seen_ = true;
      exist_ok_ = v == GOOD;
      if (v == BAD && !w_.every_item) Report(true, " : No Reference\n");
      return;
    }
    if (!kind_.reference_full) return;
    if (At(line, 9, ":Status")) {
      const Verdict v = Check(line, 16, ":ERROR", ":OK");
      if (v == NONE) return;
      ref_seen_ = true;
      status_ok_ = v == GOOD;
      if (v == BAD && !w_.every_item && exist_ok_) Report(true, " : Reference Error\n");
    } else if (At(line, 9, ":Lock")) {
      const Verdict v = Check(line, 14, ":ERROR", ":OK");
      if (v == NONE) return;
      ref_seen_ = true;
      lock_ok_ = v == GOOD;
      if (v == BAD && !w_.every_item && exist_ok_ && status_ok_) Report(true, " : Reference Unlocked\n");
    }
  }

  Writer& w_;
  const UnitKind& kind_;
  char digit_;
  // One entry for each value of an unsigned char, so the unit's character is the index itself.
  bool exists_[256] = {};
  bool ref_seen_ = false;
  bool exist_ok_ = false;
  bool status_ok_ = false;
  bool lock_ok_ = false;
};

// A null name or a file that cannot be opened is skipped without a line or a fault. The digit
// becomes a single character, so it must stay within 0 to 9; the callers pass 1 to 4.
void ReadUnit(Writer& writer, const char* name, const UnitKind& kind, int32_t digit) {
  if (!name) return;
  FILE* in = std::fopen(DevicePath(name).c_str(), "rb");
  if (!in) return;
  UnitParser parser(writer, kind, static_cast<char>('0' + digit));
  // A longer line arrives in pieces, and each piece is parsed as a line of its own, with its
  // columns counted from the start of the piece.
  char line[kLineSize];
  while (std::fgets(line, sizeof line, in)) parser.Line(line);
  parser.Finish();
  std::fclose(in);
}

// Returns the number of faults. It is also 0 when the report has no name or cannot be opened, so 0
// alone does not tell that a report was written.
int32_t WriteReport(bool every_item, int32_t panel, const char* swr1, const char* swr2, const char* dme1,
                    const char* dme2, const char* dme3, const char* dme4, const char* pnl, const char* dcu1,
                    const char* dcu2, const char* report) {
  if (!report) return 0;
  // Opening empties an existing report before any unit is read; if no status file can be read, an
  // empty report remains.
  FILE* out = std::fopen(DevicePath(report).c_str(), "wb");
  if (!out) return 0;
  Writer writer{out, every_item};
  ReadUnit(writer, swr1, kSwitcher, 1);
  ReadUnit(writer, swr2, kSwitcher, 2);
  const char* dmes[] = {dme1, dme2, dme3, dme4};
  for (int32_t i = 0; i < 4; ++i) ReadUnit(writer, dmes[i], kDme, i + 1);
  // A panel number outside 1 to 4 leaves out the panel's file, and the other units are still
  // reported.
  if (panel >= kPanelMin && panel <= kPanelMax) ReadUnit(writer, pnl, kPanel, panel);
  ReadUnit(writer, dcu1, kDcu, 1);
  ReadUnit(writer, dcu2, kDcu, 2);
  std::fclose(out);
  return writer.faults;
}

}  // namespace

int32_t StatusReport_WriteA(int32_t panel, const char* swr1, const char* swr2, const char* dme1,
                            const char* dme2, const char* dme3, const char* dme4, const char* pnl,
                            const char* dcu1, const char* dcu2, const char* report) {
  return WriteReport(false, panel, swr1, swr2, dme1, dme2, dme3, dme4, pnl, dcu1, dcu2, report);
}

// Items that are OK are written as well, but the result still counts only the faults.
int32_t StatusReport_WriteB(int32_t panel, const char* swr1, const char* swr2, const char* dme1,
                            const char* dme2, const char* dme3, const char* dme4, const char* pnl,
                            const char* dcu1, const char* dcu2, const char* report) {
  return WriteReport(true, panel, swr1, swr2, dme1, dme2, dme3, dme4, pnl, dcu1, dcu2, report);
}
