// The units' status files: STATUS.DAT of a switcher or DME unit and the panel's .PES files, copied
// from the unit after it warns and at every refresh, and read line by line into its diagnosis slots.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

#include "core/devices.h"
#include "core/log.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/file_jobs.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/maintenance/self_diagnosis.h"

namespace {

// Brings the status text files of switchers, DMEs and panels to the panel's own disk and turns
// their lines into diagnosis slot states. A fetch function finds the unit's record, starts a file
// transfer and names the matching parse function as its callback, with a record index or file
// number as argument. The parse function rebuilds the same local path from that argument and hands
// it to Parse, which matches lines against the rule table of the unit kind. The local folder and
// the supply slot numbers are each written in two places and must stay in step.
constexpr int32_t kLogLevel = 1;
constexpr int32_t kLogCategory = 11;
constexpr size_t kNameSize = 128;
constexpr size_t kLineSize = 128;

// A line matches when it contains both section and item. Both are needed because items repeat:
// ":Fan:" stands in mainframe lines and in power supply lines. A null section ends a table.
struct StatusDatRule {
  const char* section;
  const char* item;
  int32_t slot;
  const char* error;
  const char* ok;
};

#define FAN(section, item, slot, name) {section, item, slot, name " Stop Error", name " OK"}
// Four rules in consecutive slots: POWER("B", 86) fills 86 exist, 87 fan, 88 AC and 89 DC.
// ExistSlotOf counts on this order when it ties the three later slots to the exist slot.
#define POWER(letter, base)                                                                       \
  {"Power" letter ":", ":Exist:", base, "--", "Power" letter " Exist"},                           \
      {"Power" letter ":", ":Fan:", base + 1, "Power" letter " FAN Error", "Power" letter " FAN OK"}, \
      {"Power" letter ":", ":AC:", base + 2, "Power" letter " AC Error", "Power" letter " AC OK"},    \
      {"Power" letter ":", ":DC:", base + 3, "Power" letter " DC Error", "Power" letter " DC OK"}
// Same slots and texts as POWER for files that number the supplies: with ("2", "B", 86) a
// "Power2:" fan line lands in slot 87 and is shown as PowerB FAN.
#define POWER_NUMBERED(number, letter, base)                                                        \
  {"Power" number ":", ":Exist:", base, "--", "Power" letter " Exist"},                             \
      {"Power" number ":", ":Fan:", base + 1, "Power" letter " FAN Error", "Power" letter " FAN OK"}, \
      {"Power" number ":", ":AC:", base + 2, "Power" letter " AC Error", "Power" letter " AC OK"},    \
      {"Power" number ":", ":DC:", base + 3, "Power" letter " DC Error", "Power" letter " DC OK"}
// The fuse has its own slot argument because its line stands under "Board:", not "Reference:".
#define REFERENCE(base, fuse)                                                                 \
  {"Reference:", ":Exist:", base, "No Reference", "Reference Exist"},                         \
      {"Reference:", ":Status:", base + 1, "Reference Error", "Reference OK"},                \
      {"Reference:", ":Lock:", base + 2, "Reference Unlocked", "Reference Locked"},           \
      {"Board:", ":Fuse:", fuse, "Fuse Error", "Fuse OK"}

// Two spellings may share a slot: ":Fan-B1:" and ":Fan-R1:" both go to slot 6 and are shown as
// FAN-R1. The supply bases are six apart, so slots 85, 91, 97 and 103 have no rule here.
const StatusDatRule kSwrRules[] = {
    FAN("Mainframe:", ":Fan-RF1:", 0, "FAN-RF1"), FAN("Mainframe:", ":Fan-RF2:", 1, "FAN-RF2"),
    FAN("Mainframe:", ":Fan-RF3:", 2, "FAN-RF3"), FAN("Mainframe:", ":Fan-RB1:", 3, "FAN-RB1"),
    FAN("Mainframe:", ":Fan-RB2:", 4, "FAN-RB2"), FAN("Mainframe:", ":Fan-RB3:", 5, "FAN-RB3"),
    FAN("Mainframe:", ":Fan-B1:", 6, "FAN-R1"),   FAN("Mainframe:", ":Fan-B2:", 7, "FAN-R2"),
    FAN("Mainframe:", ":Fan-B3:", 8, "FAN-R3"),   FAN("Mainframe:", ":Fan-B4:", 9, "FAN-R4"),
    FAN("Mainframe:", ":Fan-B5:", 10, "FAN-R5"),  FAN("Mainframe:", ":Fan-B6:", 11, "FAN-R6"),
    FAN("Mainframe:", ":Fan-R1:", 6, "FAN-R1"),   FAN("Mainframe:", ":Fan-R2:", 7, "FAN-R2"),
    FAN("Mainframe:", ":Fan-R3:", 8, "FAN-R3"),   FAN("Mainframe:", ":Fan-R4:", 9, "FAN-R4"),
    FAN("Mainframe:", ":Fan-R5:", 10, "FAN-R5"),  FAN("Mainframe:", ":Fan-R6:", 11, "FAN-R6"),
    FAN("Mainframe:", ":Fan-L1:", 12, "FAN-L1"),  FAN("Mainframe:", ":Fan-L2:", 13, "FAN-L2"),
    FAN("Mainframe:", ":Fan-L3:", 14, "FAN-L3"),  FAN("Mainframe:", ":Fan-L4:", 15, "FAN-L4"),
    FAN("Mainframe:", ":Fan-L5:", 16, "FAN-L5"),  FAN("Mainframe:", ":Fan-L6:", 17, "FAN-L6"),
    POWER("A", 80), {"PowerA:", ":Temp:", 84, "PowerA Temp Error", "PowerA Temp OK"},
    POWER("B", 86), {"PowerB:", ":Temp:", 90, "PowerB Temp Error", "PowerB Temp OK"},
    POWER("C", 92), {"PowerC:", ":Temp:", 96, "PowerC Temp Error", "PowerC Temp OK"},
    POWER("D", 98), {"PowerD:", ":Temp:", 102, "PowerD Temp Error", "PowerD Temp OK"},
    POWER_NUMBERED("1", "A", 80), POWER_NUMBERED("2", "B", 86), POWER_NUMBERED("3", "C", 92),
    POWER_NUMBERED("4", "D", 98),
    REFERENCE(104, 107),
    {nullptr, nullptr, -1, nullptr, nullptr},
};
// Supplies A and B start five slots apart and C and D four, so slots 10 and 15 are not written
// from this table.
const StatusDatRule kDmeRules[] = {
    FAN("Mainframe:", ":Fan-RA:", 0, "FAN-RA"), FAN("Mainframe:", ":Fan-RB:", 1, "FAN-RB"),
    FAN("Mainframe:", ":Fan-LA:", 2, "FAN-LA"), FAN("Mainframe:", ":Fan-LB:", 3, "FAN-LB"),
    POWER("A", 6), POWER("B", 11), POWER("C", 16), POWER("D", 20),
    POWER_NUMBERED("1", "A", 6), POWER_NUMBERED("2", "B", 11), POWER_NUMBERED("3", "C", 16),
    POWER_NUMBERED("4", "D", 20),
    REFERENCE(24, 27),
    {nullptr, nullptr, -1, nullptr, nullptr},
};
const StatusDatRule kPnlRules[] = {
    FAN("Mainframe:", ":Fan:", 0, "FAN"), FAN("Mainframe:", ":Fan-A:", 1, "FAN-A"),
    FAN("Mainframe:", ":Fan-B:", 2, "FAN-B"),
    POWER("A", 3), POWER("B", 7),
    REFERENCE(11, 14),
    {nullptr, nullptr, -1, nullptr, nullptr},
};
#undef FAN
#undef POWER
#undef POWER_NUMBERED
#undef REFERENCE

enum FileKind { SWR_FILE, DME_FILE, PNL_FILE };

// The supply exist slot a slot belongs to (-1 for none) and whether the slot is an exist slot.
int32_t ExistSlotOf(FileKind kind, int32_t slot, bool* is_exist) {
  // These bases repeat the POWER bases of the three tables. A base changed in one place only would
  // tie a fan or AC line to the wrong supply.
  static const int32_t kSwr[] = {80, 86, 92, 98};
  static const int32_t kDme[] = {6, 11, 16, 20};
  static const int32_t kPnl[] = {3, 7};
  const int32_t* bases = kind == SWR_FILE ? kSwr : kind == DME_FILE ? kDme : kPnl;
  const int32_t count = kind == PNL_FILE ? 2 : 4;
  for (int32_t i = 0; i < count; ++i) {
    // A switcher supply has six slots (exist, fan, AC, DC, temperature, hours); the correction
    // covers fan, AC and DC. DME supplies C and D and the panel's have four.
    if (slot == bases[i]) {
      *is_exist = true;
      return bases[i];
    }
    // For base 80 this takes 81 to 83. The temperature in 84 falls outside, gets -1 and keeps its
    // own result even when the supply is absent.
    if (slot > bases[i] && slot <= bases[i] + 3) {
      *is_exist = false;
      return bases[i];
    }
  }
  *is_exist = false;
  return -1;
}

// Ids of the form <kind><three digits>D<three digits>; anything else never becomes a folder name.
bool UnitIdUsable(const char* id) {
  // The length test comes first so that the fixed positions 0 to 9 read below are inside the text.
  // "ABC001D002" passes; an id with a slash or a dot does not, so it cannot lead the path into
  // another folder.
  if (!id || std::strlen(id) != 10) return false;
  for (int32_t i = 0; i < 3; ++i)
    if (!std::isupper(static_cast<unsigned char>(id[i]))) return false;
  for (int32_t i : {3, 4, 5, 7, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(id[i]))) return false;
  return id[6] == 'D';
}

// Works through the local copy line by line and applies one slot per matched line. A file that
// cannot be opened leaves the slots as they were.
void Parse(DeviceRecord* r, FileKind kind, const char* path) {
  if (!r) return;
  DiagChange c;
  std::FILE* file = FileOpen(path, "r");
  if (!file) return;
  const StatusDatRule* rules = kind == SWR_FILE ? kSwrRules : kind == DME_FILE ? kDmeRules : kPnlRules;
  char line[kLineSize];
  while (std::fgets(line, sizeof line, file)) {
    const StatusDatRule* rule = nullptr;
    // The first matching rule wins, so table order decides if a line could fit two rules.
    for (const StatusDatRule* x = rules; x->section; ++x) {
      if (std::strstr(line, x->section) && std::strstr(line, x->item)) {
        rule = x;
        break;
      }
    }
    if (!rule) {
      Log(kLogLevel, kLogCategory, "STATUS.DAT [%s] unknown...", line);
      continue;
    }
    // 1 when ":OK" occurs anywhere in the line, otherwise 128. The steps below may turn either
    // into 2.
    uint32_t s = std::strstr(line, ":OK") ? 1 : 128;
    bool is_exist = false;
    const int32_t exist = ExistSlotOf(kind, rule->slot, &is_exist);
    // A supply that is not fitted is no error: its exist slot gets 2 instead of 128.
    if (is_exist && s == 128) s = 2;
    if (!is_exist && exist >= 0) {
      // On these two switcher models the supply's fan slot, such as 81 for base 80, gets 2
      // whatever the line says.
      if (kind == SWR_FILE && rule->slot == exist + 1 && (r->model_type == 512 || r->model_type == 1024)) s = 2;
      // Uses the status stored for the exist slot, so the Exist line has to come before the
      // supply's other lines to count for them. With slot 80 at 2, an AC line for slot 82 becomes
      // 2 as well, whether it read OK or not.
      if (r->diag[exist].status == 2) s = 2;
    }
    c.Apply(r, rule->slot, s, rule->error, rule->ok);
  }
  FileClose(file);
  // Called once after the last line, so that all slots of the file belong to one change.
  c.Finish();
  // The copy goes away after it is read, so a later parse does not take old results for new ones.
  // Debug mode keeps it for inspection.
  if (!GL_DebugMode) unlink(DevicePath(path).c_str());
}

// Returns 0 when the transfer has been asked for, not when the file is there; the result comes
// through done, which gets argument back. The target folder must be the one LocalPath builds, or
// the parser finds nothing.
int32_t Fetch(DeviceRecord* r, const char* source_name, const char* local_name, FileReplyCallback done,
              intptr_t argument) {
  if (!UnitIdUsable(r->id)) {
    Log(kLogLevel, kLogCategory, "%s: unit id [%s] is no status file folder, not fetched", r->name, r->id);
    return -1;
  }
  char source[kNameSize], target[kNameSize];
  std::snprintf(source, sizeof source, "%s:%s", r->id, source_name);
  std::snprintf(target, sizeof target, "MYHOST:/var/tmp/ErrorStatus/%s/%s", r->id, local_name);
  File_TransferFile(source, target, done, argument);
  return 0;
}

// The search stops at DEVICE_RECORDS even if the count is larger. A null name finds nothing.
DeviceRecord* InUse(DeviceRecord* records, int32_t count, const char* name) {
  for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i)
    if (name && std::strcmp(records[i].name, name) == 0) return &records[i];
  return nullptr;
}

// The local copy of a unit's status file, "" when the id is not usable.
void LocalPath(const DeviceRecord* r, const char* name, char (&out)[kNameSize]) {
  // Emptied first, so callers can tell a refused id by path[0].
  out[0] = '\0';
  if (UnitIdUsable(r->id)) std::snprintf(out, sizeof out, "/var/tmp/ErrorStatus/%s/%s", r->id, name);
}

}  // namespace

// Returns 0 when a transfer was requested, 1 when the record has status files switched off, and -1
// for an unknown unit or an unusable id. The record's index travels as the callback argument.
int32_t SelfDiag_FetchSwrStatusFile(const char* unit) {
  DeviceRecord* r = InUse(SwrRecords, SwrRecordCount, unit);
  if (!r) return -1;
  if (r->status_file_off) return 1;
  return Fetch(r, "STATUS.DAT", "STATUS.DAT", SelfDiag_ParseSwrStatusFile, r - SwrRecords);
}

int32_t SelfDiag_FetchDmeStatusFile(const char* unit) {
  DeviceRecord* r = InUse(DmeRecords, DmeRecordCount, unit);
  if (!r) return -1;
  if (r->status_file_off) return 1;
  // These models are not asked for a file; 2 tells the caller so, apart from the 1 for switched
  // off.
  if (r->model_type == 64 || (build::FourMe && r->model_type == 128)) return 2;
  return Fetch(r, "STATUS.DAT", "STATUS.DAT", SelfDiag_ParseDmeStatusFile, r - DmeRecords);
}

// All three files come from the first active panel. File 0 is its own; n = 2 copies "DC2_0000.PES"
// to "STATUS.DC2", the name SelfDiag_ParsePnlStatusFile builds again from the same number.
int32_t SelfDiag_FetchPnlStatusFile(int32_t n) {
  DeviceRecord* r = ActivePnlCount > 0 ? ActivePnl[0] : nullptr;
  if (!r) return -1;
  if (r->status_file_off) return 1;
  if (n == 0) return Fetch(r, "SCU_0000.PES", "STATUS.DAT", SelfDiag_ParsePnlStatusFile, 0);
  if (n != 1 && n != 2) return -1;
  char source[24], local[24];
  std::snprintf(source, sizeof source, "DC%d_0000.PES", n);
  std::snprintf(local, sizeof local, "STATUS.DC%d", n);
  return Fetch(r, source, local, SelfDiag_ParsePnlStatusFile, n);
}

// The transfer's callback. A reply text that does not begin with 'O' ends it before a file is
// touched. The path is built from the id the record holds now, not from one saved at the request.
int32_t SelfDiag_ParseSwrStatusFile(int32_t, intptr_t index, const char* text) {
  if (!text || text[0] != 'O' || index < 0 || index >= DEVICE_RECORDS) return -1;
  char path[kNameSize];
  LocalPath(&SwrRecords[index], "STATUS.DAT", path);
  if (!path[0]) return -1;
  Parse(&SwrRecords[index], SWR_FILE, path);
  return 0;
}

// Same steps as the switcher callback, but on the DME records and with the DME rule table.
int32_t SelfDiag_ParseDmeStatusFile(int32_t, intptr_t index, const char* text) {
  if (!text || text[0] != 'O' || index < 0 || index >= DEVICE_RECORDS) return -1;
  char path[kNameSize];
  LocalPath(&DmeRecords[index], "STATUS.DAT", path);
  if (!path[0]) return -1;
  Parse(&DmeRecords[index], DME_FILE, path);
  return 0;
}

// File 0 is the panel's own (into the first active panel), files 1 and 2 DCU1's and DCU2's.
int32_t SelfDiag_ParsePnlStatusFile(int32_t, intptr_t file, const char* text) {
  // The range test also guards the DcuRecords[file - 1] access below.
  if (!text || text[0] != 'O' || file < 0 || file > 2) return -1;
  DeviceRecord* panel = ActivePnlCount > 0 ? ActivePnl[0] : nullptr;
  if (!panel) return -1;
  char path[kNameSize];
  if (file == 0) {
    LocalPath(panel, "STATUS.DAT", path);
  } else {
    char name[16];
    std::snprintf(name, sizeof name, "STATUS.DC%d", static_cast<int>(file));
    LocalPath(panel, name, path);
  }
  if (!path[0]) return -1;
  // The folder is named after the panel for all three files, but the results of files 1 and 2 go
  // to DcuRecords[0] and DcuRecords[1].
  Parse(file == 0 ? panel : &DcuRecords[file - 1], PNL_FILE, path);
  return 0;
}
