// The Device > DDR/VTR > File List page: its buttons, lists and knobs, then the page code that asks
// a device for its clips, keeps them per list device, sorts them, loads or unloads one and names a
// new file, offering only what the protocol of the device's serial port allows.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/video/ddr_vtr.h"
#include "pages/video/device_pages.h"

#if SW_ME_COUNT == 4
#include "build4/device_ports4.h"
#endif

namespace {

#define FL_BUTTON(id, type, x0, label, caption, item) \
  {id, label, caption, type, x0, 448, (x0) + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0}

}  // namespace

// The ids are the ones kUpdate to kLoad name, and the item text after the LOCAL base is what
// OnButton compares, so an id or a command has to change in both places. The empty record ends the
// table.
const ButtonRecord DeviceFileListButtons[] = {
    FL_BUTTON(49, BT_MOMENTARY, 112, "File List\nUpdate", nullptr, "LOCAL@Device@DDR/VTR@File List@File List Update#*"),
    FL_BUTTON(50, BT_JUMP_KEY, 210, "New File", nullptr, "LOCAL@Device@DDR/VTR@File List@New File#*"),
    FL_BUTTON(51, BT_MOMENTARY, 308, "File No", "Sort", "LOCAL@Device@DDR/VTR@File List@Sort@File No#*"),
    FL_BUTTON(52, BT_MOMENTARY, 406, "File Name", "Sort", "LOCAL@Device@DDR/VTR@File List@Sort@File Name#*"),
    FL_BUTTON(53, BT_MOMENTARY, 504, "Update", "Sort", "LOCAL@Device@DDR/VTR@File List@Sort@Update#*"),
    FL_BUTTON(54, BT_MOMENTARY, 602, "Load", nullptr, "LOCAL@Device@DDR/VTR@File List@Load#*"),
    {},
};
#undef FL_BUTTON

// ShowRecord fills the columns of list 2 by position, and kDimLength and kDimUpdate stand for its
// columns 2 and 3, so the column order here binds them both.
const ListRecord DeviceFileListLists[] = {
    {1, 2, 1, 100, 76, {"DEV1", "File Name"}, {100, 180}, {1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 140, 0},
    {2, 4, 11, 100, 160, {"No", "File Name", "Length", "Update"}, {50, 210, 120, 170},
     {1, 1, LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 160, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The device, and the file row (its range follows the list shown).
const KnobRecord DeviceFileListKnobs[] = {
    {1, "DEV", 16, 1, DDR_VTR_DEVICES, "Panel@Common@Knob0", 1},
    {2, "No", 16, 1, 1, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DeviceFileListPair = {DeviceFileListPage_Proc, DeviceFileListPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;

// ---- Ports ------------------------------------------------------------------------------------

// 0..59 the DCU ports; 128..131 the panel's own ports ("FX"); the four-M/E program reads its panel
// ports as 144..147 with types of their own.
constexpr int32_t kDcuPorts = 2 * DEVICE_DCU_PORTS;
constexpr int32_t kFxFirst = 128, kPanelPorts = 4;
constexpr int32_t kPanelFirst = build::FourMe ? DEVICE_FIRST_PANEL_PORT : kFxFirst;
// Without the four-M/E build the two panel ranges are the same, 128 to 131, and the table has 132
// entries; with it the table grows to hold the second range as well.
constexpr int32_t kPorts = kPanelFirst + kPanelPorts;
constexpr size_t kTypeSize = 24, kRoleSize = 16;

// What the page knows of one serial port, gathered from values that arrive one by one: the
// assignments through OnAssignValue, the rest through OnPortValue. SelectDevice reads it to decide
// what the device's port offers.
struct FileListPort {
  int32_t device;       // 0..11, -1 none
  int32_t list_device;  // the device whose file list the port uses, -1 none
  char type[kTypeSize];
  char vd9p_role[kRoleSize];
  char vdcp_role[kRoleSize];
  int32_t name_mode;    // 1 "Variable", 0 "Fixed8"
};
FileListPort g_ports[kPorts];

// A number below kPorts is not enough: 60 to 127 lie inside g_ports but belong to no port, so they
// are refused here.
bool IsPortEntry(int32_t entry) {
  return (entry >= 0 && entry < kDcuPorts) || (entry >= kFxFirst && entry < kFxFirst + kPanelPorts) ||
         (entry >= kPanelFirst && entry < kPanelFirst + kPanelPorts);
}

// ---- File records -----------------------------------------------------------------------------

constexpr int32_t kMaxFiles = std::min<int32_t>(5120, LIST_MAX_ROWS);
// A file name holds 24 characters; Load and New File send at most 23 of them.
constexpr size_t kNameSize = 25, kSentNameSize = 24;

// One file as texts ready for the list. update needs 17 characters plus the terminator, as in
// "Mar.05.2024 09:30", and sort_key needs 16 hexadecimal digits plus the terminator. A date or
// length the device left out stays empty, since OnInfo starts from a zeroed record.
struct DdrFileRecord {
  uint32_t id;
  char number[12];
  char name[kNameSize];
  char length[12];
  char update[18];
  char sort_key[17];
};
// The files of one list device, owned for the whole run; count is what the device announced.
struct FileList {
  // Each record has its own allocation, so Sort can exchange pointers and a growing vector does
  // not move the texts.
  std::vector<std::unique_ptr<DdrFileRecord>> records;
  int32_t count = 0;
};
// Indexed by list device, not by selected device: devices whose ports name the same list device
// share one list and its records.
FileList g_lists[DDR_VTR_DEVICES];

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// ---- Page state -------------------------------------------------------------------------------

char g_current_file[DDR_VTR_DEVICES][kNameSize];
// The last name New File sent for each device, offered again as the proposal when the keyboard
// next opens.
char g_new_name[DDR_VTR_DEVICES][kNameSize];
int32_t g_found[DDR_VTR_DEVICES];
int32_t g_selected = 0;
int32_t g_list_device = 0;
int32_t g_file_row = 0;
// Notices stored in the running update, and so the row the next one takes.
int32_t g_received = 0;
int32_t g_pane = 0;
// The result code shown in the update's pane. While it is not 0, closing the pane sends no Cancel.
int32_t g_error = 0;
// Set from OnUpdate until the completion notice or the closing of the pane; meanwhile the device
// cannot be changed and New File does nothing.
int32_t g_busy = 0;
int32_t g_load_mode = 0;   // 0 Load, 1 Unload
int32_t g_numbering = 0;   // 0, 1: files from 1; 2: from 0
int32_t g_name_mode = 0;
int32_t g_dropped = 0;     // an update has dropped notices beyond kMaxFiles
uint32_t g_dimmed = 0;     // bit c: list 2 column c is grey
char g_title[16] = "DEV1";
char g_progress_text[kNameSize];

constexpr int32_t kUpdate = 49, kNewFile = 50, kSortNo = 51, kSortName = 52, kSortUpdate = 53, kLoad = 54;
constexpr uint32_t kDimLength = 1u << 2, kDimUpdate = 1u << 3;
constexpr size_t kNewFileLong = 23, kNewFileFixed8 = 8;

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
bool InDevices(int32_t d) { return d >= 0 && d < DDR_VTR_DEVICES; }

// Indexes without a check: g_list_device starts at 0, and SelectDevice stores a new one after
// InDevices has passed it.
FileList& Shown() { return g_lists[g_list_device]; }
// The rows that can be shown, sorted and loaded: what arrived, at most what was announced.
int32_t Usable() {
  const FileList& list = Shown();
  return std::min(list.count, static_cast<int32_t>(list.records.size()));
}

void SetButtons(std::initializer_list<int32_t> ids, int32_t greyed) {
  for (int32_t id : ids) BT_SetInhibit(id, greyed);
}

void ApplyDimming() {
  for (int32_t c = 2; c <= 3; ++c) List_SetColumnAttr(2, c, (g_dimmed & (1u << c)) ? 1 : 0);
}

// The row must be one that already has a record, as the vector is indexed without a check. The two
// cells that can be grey get their attribute with each row, besides the column attributes set by
// ApplyDimming.
void ShowRecord(int32_t row) {
  if (row >= LIST_MAX_ROWS) return;
  DdrFileRecord& r = *Shown().records[static_cast<size_t>(row)];
  List_SetCell(2, 0, row, r.number);
  List_SetCell(2, 1, row, r.name);
  List_SetCell(2, 2, row, r.length);
  List_SetCell(2, 3, row, r.update);
  for (int32_t c = 2; c <= 3; ++c) List_SetCellAttr(2, c, row, (g_dimmed & (1u << c)) ? 1 : 0);
}

int32_t KnobOfRow(int32_t row) { return g_numbering == 2 ? row : row + 1; }

// An empty list still leaves one knob position: 0 to 0 when files count from 0, otherwise 1 to 1.
// Five files give 0 to 4 or 1 to 5.
void SetKnobRange(int32_t count) {
  if (g_numbering == 2) NB_SetRange(2, 0, count < 1 ? 0 : count - 1);
  else NB_SetRange(2, 1, count < 1 ? 1 : count);
}

void ShowFileRow() {
  NB_SetVar(2, KnobOfRow(g_file_row));
  List_SetCurrentRow(2, g_file_row);
}

// The current file row back to 0 when it no longer lies inside the list.
void KeepRowInside(int32_t count) {
  if (g_numbering == 2 ? count < g_file_row : count <= g_file_row) g_file_row = 0;
}

void FreeShown() {
  Shown().records.clear();
  Shown().count = 0;
}

// ---- Device selection -------------------------------------------------------------------------

struct ProtocolRow {
  const char* type;
  int32_t numbering;       // -1 unchanged
  int32_t role;            // Load/Unload and New File by: 0 none (Load), 1 the VD9P role, 2 the VDCP role, -1 unchanged
  bool sort_no_name;
  bool sort_update;
  uint32_t dimmed;
  bool name_mode;          // the port's name mode becomes the page's
};
// Matched by full name in ProtocolOf, which also reaches the Simple VDCP row by its index 2, so a
// new row must not be put before that one.
constexpr ProtocolRow kProtocols[] = {
    {"DDR VD9P", 0, 1, true, true, 0, false},
    {"DDR VDCP", 1, 2, true, false, kDimUpdate, true},
    {"Simple VDCP", 1, 2, true, false, kDimLength | kDimUpdate, true},
    {"DDR Odetics", 1, 0, true, false, kDimLength | kDimUpdate, true},
    {"Extended VTR", 2, 0, false, false, kDimLength | kDimUpdate, false},
    {"AS ES-BUS", 0, 0, true, true, 0, false},
    {"FX", 0, 0, true, false, kDimUpdate, false},
};
// For a DDR type with no row of its own: the numbering and the choice of Load or Unload stay as
// the device selected before left them.
constexpr ProtocolRow kOtherDdr = {"DDR", -1, -1, true, false, 0, false};

const ProtocolRow& ProtocolOf(const char* type) {
  for (const ProtocolRow& row : kProtocols)
    if (Equals(type, row.type)) return row;
  if (Begins(type, "Simple VDCP")) return kProtocols[2];
  return kOtherDdr;
}

// Decides whether a port counts for this page at all. The prefix test lets DDR types without a
// protocol row through, and ProtocolOf then gives them kOtherDdr.
bool IsListingType(const char* type) {
  return Begins(type, "DDR") || Begins(type, "Simple VDCP") || Equals(type, "Extended VTR") ||
         Equals(type, "AS ES-BUS") || (!build::FourMe && Equals(type, "FX"));
}

// Takes the knob value, counted from 1. It finds the device's port, points the page at that port's
// file list, shows the records already held and enables what the protocol allows. Nothing is asked
// of the device here; that is left to OnUpdate.
void SelectDevice(intptr_t number) {
  // OnInfo stores each notice in the shown list, so changing the device during an update could
  // send the rest of the files into another list. The knob is put back to the device still
  // selected.
  if (g_busy) {
    NB_SetVar(1, g_selected + 1);
    return;
  }
  // Everything is greyed first, so each early return below leaves the buttons off.
  SetButtons({kUpdate, kNewFile, kSortNo, kSortName, kSortUpdate, kLoad}, 1);
  g_dimmed = 0;
  ApplyDimming();
  if (number < 1 || number > DDR_VTR_DEVICES) return;
  const int32_t d = static_cast<int32_t>(number - 1);
  std::snprintf(g_title, sizeof g_title, "DEV%d", d + 1);
  List_SetColumnTitle(1, 0, g_title);
  g_selected = d;

  // When several ports are assigned to the device, the first in entry order wins, so a DCU port
  // goes before a panel port.
  const FileListPort* port = nullptr;
  for (const FileListPort& p : g_ports)
    if (p.device == d && IsListingType(p.type)) {
      port = &p;
      break;
    }
  // An unassigned list device would be no index for g_lists, so g_list_device keeps its last valid
  // value.
  if (port && !InDevices(port->list_device)) return;
  if (!port) {
    g_found[d] = 0;
    List_SetCell(1, 1, 0, "");
    List_Clear(2);
    List_Refresh(1);
    return;
  }
  g_list_device = port->list_device;
  List_SetCell(1, 1, 0, g_current_file[d]);
  g_found[d] = 1;

  const ProtocolRow& protocol = ProtocolOf(port->type);
  if (protocol.numbering >= 0) g_numbering = protocol.numbering;
  bool new_file = false;
  // The role text is compared with Recorder. A recorder gets New File and Unload; other roles, and
  // protocols with role 0, get Load. With role -1 the button keeps its label and mode, and New
  // File stays grey.
  if (protocol.role >= 0) {
    const char* role = protocol.role == 1 ? port->vd9p_role : protocol.role == 2 ? port->vdcp_role : "";
    new_file = Equals(role, "Recorder");
    g_load_mode = new_file ? 1 : 0;
    BT_SetLabel(kLoad, g_load_mode ? "Unload" : "Load");
  }
  if (protocol.name_mode) g_name_mode = port->name_mode;
  g_dimmed = protocol.dimmed;
  ApplyDimming();

  List_Clear(2);
  const int32_t count = Usable();
  if (count != 0) {
    g_file_row = 0;
    // When files count from 0 the knob gets the fixed range 0 to 99 whatever the list holds; the
    // page procedure ignores a position without a file.
    SetKnobRange(g_numbering == 2 ? 100 : count);
    NB_SetVar(2, KnobOfRow(0));
    for (int32_t r = 0; r < count; ++r) ShowRecord(r);
    List_SetCurrentRow(2, 0);
  }
  List_Refresh(1);
  List_Refresh(2);
  BT_SetInhibit(kUpdate, 0);
  if (new_file) BT_SetInhibit(kNewFile, 0);
  if (protocol.sort_no_name) SetButtons({kSortNo, kSortName}, 0);
  if (protocol.sort_update) BT_SetInhibit(kSortUpdate, 0);
  if (count != 0) BT_SetInhibit(kLoad, 0);
}

// ---- Notices ----------------------------------------------------------------------------------

// The hexadecimal date, time and length fields as the device wrote them; FFFFFFFF for none or for
// a field that is no such number.
uint32_t HexField(const char* text) {
  uint32_t v = 0xFFFFFFFF;
  if (!Num_ReadHex("File List field", text, 0, 0xFFFFFFFFLL, &v)) return 0xFFFFFFFF;
#if SW_ME_COUNT == 4
  v = DeviceDdrVtrFileListPage_ConvertId(v);
#endif
  return v;
}

// The month arrives as two decimal digits in one byte, so 0x12 is 12 and gives Dec. A nibble above
// 9, 0x00 and 0x13 all give dashes, which keeps the table index within 0 to 11.
const char* MonthName(uint32_t bcd) {
  const uint32_t hi = bcd >> 4, lo = bcd & 0xF;
  if (hi > 9 || lo > 9) return "---";
  const uint32_t month = hi * 10 + lo;
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "---";
}

// Handles one file: number, total, date, time, length and name, separated by commas. It stores the
// record at the next row of the shown list, shows it and moves the progress bar. OnUpdate must
// have reset g_received first, or the rows would go on from the former update.
void OnInfo(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  constexpr int32_t kFields = 6;
  // One slot more than the six fields, so that a line with too many commas can be told from a good
  // one and dropped.
  char* f[kFields + 1];
  if (Split_Commas(text, f, kFields + 1) != kFields) return;
  FileList& list = Shown();
  // Limited to the size of the vector so that no gap can arise: the index equals the size to
  // append, or lies below it to replace a record.
  const size_t index = std::min(static_cast<size_t>(g_received), list.records.size());
  if (index >= static_cast<size_t>(kMaxFiles)) {
    if (!g_dropped) Log(5, kLogCategory, "File List: more than %d files, the rest are not shown", kMaxFiles);
    g_dropped = 1;
    return;
  }
  std::unique_ptr<DdrFileRecord> owned(new DdrFileRecord{});
  DdrFileRecord& r = *owned;
  Num_Read("File List file number", f[0], 0, 0xFFFFFFFFLL, &r.id);
  Num_Read("File List total", f[1], 0, INT32_MAX, &list.count);
  const uint32_t date = HexField(f[2]), time = HexField(f[3]), length = HexField(f[4]);
  // Each byte holds two decimal digits, which printing in hexadecimal brings out: date 20240305
  // and time 09300000 give "Mar.05.2024 09:30". With neither value the text and the sort key stay
  // empty.
  if (date != 0xFFFFFFFF || time != 0xFFFFFFFF) {
    std::snprintf(r.update, sizeof r.update, "%s.%02X.%02X%02X %02X:%02X", MonthName((date >> 8) & 0xFF),
                  date & 0xFF, date >> 24, (date >> 16) & 0xFF, time >> 24, (time >> 16) & 0xFF);
    // Eight digits each, padded with zeros, so a plain string comparison orders the keys by date
    // and then by time.
    std::snprintf(r.sort_key, sizeof r.sort_key, "%08X%08X", date, time);
  }
  if (length != 0xFFFFFFFF)
    std::snprintf(r.length, sizeof r.length, "%02X:%02X:%02X:%02X", length >> 24, (length >> 16) & 0xFF,
                  (length >> 8) & 0xFF, length & 0xFF);
  SafeStrCopy(r.name, f[5], sizeof r.name);
  std::snprintf(r.number, sizeof r.number, "%d", g_numbering == 2 ? static_cast<int32_t>(index)
                                                                  : static_cast<int32_t>(index) + 1);
  if (index < list.records.size()) list.records[index] = std::move(owned);
  else list.records.push_back(std::move(owned));
  ShowRecord(static_cast<int32_t>(index));
  g_received = static_cast<int32_t>(index) + 1;
  List_Refresh(2);

  // 0 while no total is known. 30 files of 120 give 25; 12 files of an announced 10 give 120,
  // which the clamp brings down to 100.
  int64_t percent = list.count > 0 ? static_cast<int64_t>(g_received) * 100 / list.count : 0;
  percent = std::clamp<int64_t>(percent, 0, 100);
  SafeStrCopy(g_progress_text, r.name, sizeof g_progress_text);
  SetPopupProgress(g_pane, static_cast<int32_t>(percent), g_progress_text);
}

bool ReadCode(const char* value, int32_t* code) { return Num_Read("File List result", value, 0, 255, code); }

// A caller passes its own words for codes 1 and 2, or null to get the general form, in which code
// 31 reads ERROR (1F). Code 255 has the same text for all callers.
void ErrorText(char* out, size_t size, int32_t code, const char* one, const char* two) {
  if (code == 1 && one) SafeStrCopy(out, one, size);
  else if (code == 2 && two) SafeStrCopy(out, two, size);
  else if (code == 255) SafeStrCopy(out, "ERROR (FF): No target device has been assigned", size);
  else std::snprintf(out, size, "ERROR (%02X)", code);
}

// Code 0 is a normal start and needs no message. After an error g_busy stays set and the pane
// stays open until a completion notice or the operator ends the update.
void OnStart(const char* value) {
  int32_t code = 0;
  if (!ReadCode(value, &code) || code == 0) return;
  char text[64];
  ErrorText(text, sizeof text, code, "ERROR (01): Device Busy", "ERROR (02): Not Connected");
  AppendPopupText(g_pane, text);
  g_error = code;
}

// Ends the update. Codes 0 and 1 keep the records, other codes discard them. The count is settled
// before Usable() is asked, since the knob range and the current row depend on it.
void OnComplete(const char* value) {
  int32_t code = 0;
  if (!ReadCode(value, &code)) return;
  FileList& list = Shown();
  if (code == 0 || code == 1) {
    // With 50 announced and 48 received, code 0 leaves 48. With 5 announced and 8 received it
    // leaves 5, where code 1 takes all 8.
    list.count = code == 0 ? std::min(list.count, g_received) : g_received;
    const int32_t count = Usable();
    if (code == 0) SetKnobRange(g_numbering == 2 ? 100 : count);
    else SetKnobRange(count);
    if (count < 1) {
      g_file_row = 0;
      NB_SetVar(2, KnobOfRow(0));
    } else {
      KeepRowInside(count);
      ShowFileRow();
      BT_SetInhibit(kLoad, 0);
    }
    g_busy = 0;
    if (code == 0) {
      ClosePopup(g_pane);
      g_pane = 0;
    }
    return;
  }
  char text[64];
  ErrorText(text, sizeof text, code, nullptr, "ERROR (02): Communication Error");
  AppendPopupText(g_pane, text);
  // What arrived before the error is dropped, so a broken list can be neither sorted nor loaded.
  FreeShown();
  List_Clear(2);
  g_file_row = 0;
  g_error = code;
  g_busy = 0;
}

void OnOpenStatus(const char* value) {
  int32_t code = 0;
  if (!ReadCode(value, &code) || code == 0) return;
  char text[64];
  ErrorText(text, sizeof text, code, "ERROR (01)", "ERROR (02)");
  OpenMessagePopup("File Open Status", 2, text);
}

// ---- Port values ------------------------------------------------------------------------------

constexpr const char* kAssignBase = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
constexpr const char* kPanelBase = "Engineering Setup@Panel@Device Interface@Serial Port Assign";
constexpr int32_t kMaxParts = 8;
constexpr int32_t kPanelPathParts = 7;  // the panel base (4), the setting (2), the port

// The part pointers lead into the text of the same object, so it is filled in place by SplitPath
// and must not be copied: a copy would still point into the first object.
struct PathParts {
  char text[NET_LINE_SIZE];
  char* part[kMaxParts];
  int32_t count;
};
void SplitPath(const char* path, PathParts* p) {
  SafeStrCopy(p->text, path, sizeof p->text);
  p->count = Split_Path(p->text, p->part, kMaxParts);
}

// The entry of a DCU port item whose port number stands in part `at`, or of a panel port item of
// the four-M/E program (port number last); -1 for anything else.
int32_t PortEntry(const PathParts& p, int32_t parts, int32_t at) {
  int32_t number = 0;
  // Tested first, as these paths have seven parts and end with the port number. Panel port 2 gives
  // kPanelFirst + 1.
  if (build::FourMe && p.count == kPanelPathParts && Equals(p.part[1], "Panel")) {
    if (!Num_Read("Panel serial port", p.part[6], 1, kPanelPorts, &number)) return -1;
    return kPanelFirst + number - 1;
  }
  if (p.count != parts) return -1;
  if (!Num_Read("DCU serial port", p.part[at], 1, DEVICE_DCU_PORTS, &number)) return -1;
  // With 30 ports to a DCU, DCU2 port 3 gives 30 + 3 - 1 = 32. A name other than DCU1 counts as
  // the second DCU; Subscribe asks for these two.
  const int32_t dcu = Equals(p.part[1], "DCU1") ? 0 : 1;
  return dcu * DEVICE_DCU_PORTS + number - 1;
}

// A device index value: -1 for "No Assign"; false for anything else that is no device.
bool DeviceValue(const char* value, int32_t* device) {
  if (Equals(value, "No Assign")) {
    *device = -1;
    return true;
  }
  return Num_Read("File List device", value, 0, DDR_VTR_DEVICES - 1, device);
}

// "...DCU Serial Port Assign@<entry>@Device Assign" and "...@Same File List Set".
void OnAssignValue(const char* path, const char* value, bool list_device) {
  if (!Begins(path, kAssignBase)) return;
  PathParts p;
  SplitPath(path, &p);
  int32_t entry = 0, device = 0;
  // The entry number stands in part 4 of six. Both the range and IsPortEntry have to pass before
  // it may index g_ports.
  if (p.count != 6 || !Num_Read("File List port", p.part[4], 0, kPorts - 1, &entry) || !IsPortEntry(entry)) return;
  if (!DeviceValue(value, &device)) return;
  FileListPort& port = g_ports[entry];
  // Subscribe asks for nothing but the assignment of these ports. It therefore also sets their
  // list device and the type FX, and a list device value for them is ignored.
  const bool fx = !build::FourMe && entry >= kFxFirst && entry < kFxFirst + kPanelPorts;
  if (list_device) {
    if (!fx) port.list_device = device;
    return;
  }
  port.device = device;
  if (fx) {
    port.list_device = device;
    SafeStrCopy(port.type, "FX", sizeof port.type);
  }
}

// Each setting is recognised by words in its path, and PortEntry then checks the shape: five parts
// with the port last for the type, six with the port in part 4 for the others.
void OnPortValue(const char* path, const char* value) {
  PathParts p;
  SplitPath(path, &p);
  if (Contains(path, "Device Type Set")) {
    const int32_t entry = PortEntry(p, 5, 4);
    if (entry < 0) return;
    SafeStrCopy(g_ports[entry].type, value, kTypeSize);
    // The last port subscribed: everything the device selection needs has arrived.
    if (entry == kDcuPorts - 1) SelectDevice(g_selected + 1);
  } else if (Contains(path, "DDR VD9P")) {
    const int32_t entry = PortEntry(p, 6, 4);
    if (entry >= 0 && Contains(path, "DDR Type")) SafeStrCopy(g_ports[entry].vd9p_role, value, kRoleSize);
  } else if (Contains(path, "DDR VDCP")) {
    const int32_t entry = PortEntry(p, 6, 4);
    if (entry < 0) return;
    if (Contains(path, "DDR Type")) SafeStrCopy(g_ports[entry].vdcp_role, value, kRoleSize);
    else if (Contains(path, "Name Mode")) g_ports[entry].name_mode = Equals(value, "Variable") ? 1 : 0;
  }
}

// ---- Buttons ------------------------------------------------------------------------------------

// A name whose first character is '#' goes out with the byte 0x81 in its place, as the server
// reads the first '#' of a line as the end of the path.
void SendName(const char* format_head, int32_t number, const char* name) {
  // Works on a copy, so the name in the list or in the proposal keeps its '#'.
  char text[kSentNameSize];
  SafeStrCopy(text, name, sizeof text);
  if (text[0] == '#') text[0] = static_cast<char>(0x81);
  Net_SendCommandF("put Device@DDR/VTR@File List@%s@%d#%s", format_head, number, text);
}

// The list and all update state are reset before the command goes out, so the first notice finds
// an empty list and takes row 0. Load stays grey until OnComplete has counted the records.
void OnUpdate() {
  List_Clear(2);
  BT_SetInhibit(kLoad, 1);
  FreeShown();
  g_received = 0;
  g_dropped = 0;
  g_error = 0;
  g_busy = 1;
  g_pane = OpenProgressPopup("File List Update", "", 1);
  // The command names the selected device, while the notices fill the list of g_list_device.
  Net_SendCommandF("put Device@DDR/VTR@File List@File List Update@%d#true", g_selected + 1);
}

// Set by OnNewFile for OnNewFileName, because the keyboard's callback receives nothing but the
// typed text.
size_t g_new_file_limit = kNewFileLong;

// Called by the keyboard box with the typed text. The name is cut to the limit and cleaned before
// it is sent; each way out ahead of SendName leaves the device and the proposal as they were.
int32_t OnNewFileName(intptr_t entered) {
  const char* typed = reinterpret_cast<const char*>(entered);
  if (!typed) return 0;
  char text[kSentNameSize];
  Str_CopyBounded(text, typed, sizeof text, g_new_file_limit);
  // The name becomes a file of the device, and dots alone name none.
  Str_CutAtControl(text);
  if (Name_IsOnlyDots(text)) return 0;
  Name_SanitizeKeepPipe(text);
  // Leading blanks and control characters are skipped, so "  clip7" becomes "clip7". The cast
  // keeps bytes above 0x7F from counting as negative and being skipped too.
  const char* start = text;
  while (*start != '\0' && static_cast<unsigned char>(*start) < 33) ++start;
  char name[kSentNameSize];
  Str_CopyBounded(name, start, sizeof name, g_new_file_limit);
  // Nothing names no file: the proposal stays as it was.
  if (name[0] == '\0') return 0;
  SafeStrCopy(g_new_name[g_selected], name, kNameSize);
  SendName("New File", g_selected + 1, name);
  return 0;
}

void OnNewFile() {
  if (g_busy || g_numbering == 2) return;
  char* proposal = g_new_name[g_selected];
  if (proposal[0] == '\0') SafeStrCopy(proposal, "src001", kNameSize);
  // Protocols with numbering 0 take the long name in any case; with numbering 1 it needs name mode
  // 1, and mode 0 holds the name to 8 characters.
  g_new_file_limit = g_numbering == 0 || g_name_mode == 1 ? kNewFileLong : kNewFileFixed8;
  Box_Open(BOX_KEYBOARD, "New File", BoxArg(proposal), BoxArg(&OnNewFileName),
           static_cast<intptr_t>(g_new_file_limit), 0);
}

// Unload needs no file row, as its command carries just the device number. Load reads the row's
// record, so the row is checked against Usable() first; the list may be empty.
void OnLoad() {
  if (g_load_mode == 1) {
    Net_SendCommandF("put Device@DDR/VTR@File List@Unload@%d#true", g_selected + 1);
    return;
  }
  if (g_file_row < 0 || g_file_row >= Usable()) return;
  SendName("Load", g_selected + 1, Shown().records[static_cast<size_t>(g_file_row)]->name);
}

using RecordOrder = bool (*)(const DdrFileRecord& a, const DdrFileRecord& b);
// Compared as signed numbers: an id of FFFFFFFF counts as -1 and goes before 0.
bool ById(const DdrFileRecord& a, const DdrFileRecord& b) {
  return static_cast<int32_t>(a.id) < static_cast<int32_t>(b.id);
}
// Byte order, so capitals come before small letters: "Zoom" stands before "clip".
bool ByName(const DdrFileRecord& a, const DdrFileRecord& b) { return std::strcmp(a.name, b.name) < 0; }
// A file without a date has an empty key, which is less than any filled one, and so goes last.
bool NewestFirst(const DdrFileRecord& a, const DdrFileRecord& b) { return std::strcmp(a.sort_key, b.sort_key) > 0; }

// An exchange sort, as the panel always has: each position takes every later record that belongs
// before it.
void Sort(RecordOrder before) {
  auto& records = Shown().records;
  const int32_t count = Usable();
  for (int32_t i = 0; i < count; ++i)
    for (int32_t j = i + 1; j < count; ++j)
      if (before(*records[static_cast<size_t>(j)], *records[static_cast<size_t>(i)]))
        std::swap(records[static_cast<size_t>(i)], records[static_cast<size_t>(j)]);
  // The shown numbers are given anew by position, while the ids stay with their records, so a
  // later sort by File No can go by the ids again.
  for (int32_t i = 0; i < count; ++i) {
    std::snprintf(records[static_cast<size_t>(i)]->number, sizeof records[0]->number, "%d", i + 1);
    ShowRecord(i);
  }
  List_Refresh(2);
  g_file_row = 0;
  List_SetCurrentRow(2, 0);
  NB_SetVar(2, 1);
}

void OnButton(const char* path) {
  static const char kBase[] = "LOCAL@Device@DDR/VTR@File List@";
  if (!path || !Begins(path, kBase)) return;
  const char* command = path + sizeof kBase - 1;
  if (Equals(command, "File List Update")) OnUpdate();
  else if (Equals(command, "New File")) OnNewFile();
  else if (Equals(command, "Sort@File No")) Sort(ById);
  else if (Equals(command, "Sort@File Name")) Sort(ByName);
  else if (Equals(command, "Sort@Update")) Sort(NewestFirst);
  else if (Equals(command, "Load")) OnLoad();
}

// ---- Values -------------------------------------------------------------------------------------

constexpr const char* kNoticeInfo = "Device@DDR/VTR@File List@Notice Info@";
constexpr const char* kNoticeStart = "Device@DDR/VTR@File List@Notice Start@";
constexpr const char* kNoticeComplete = "Device@DDR/VTR@File List@Notice Complet@";
constexpr const char* kStatus = "Device@DDR/VTR@File List@Status@";
constexpr const char* kFileName = "Device@DDR/VTR@File List@File Name@";

// Sorts incoming items by path. The device items are tried first by prefix; a match without a
// usable device number is consumed and does nothing. What remains is taken as a port setting.
void OnValue(const char* path, const char* value) {
  if (!value) value = "";
  int32_t d = -1;
  if (DdrVtr_DeviceAfter(path, kNoticeInfo, &d)) {
    if (d >= 0) OnInfo(value);
  } else if (DdrVtr_DeviceAfter(path, kNoticeStart, &d)) {
    if (d >= 0) OnStart(value);
  } else if (DdrVtr_DeviceAfter(path, kNoticeComplete, &d)) {
    if (d >= 0) OnComplete(value);
  } else if (DdrVtr_DeviceAfter(path, kStatus, &d)) {
    if (d >= 0) OnOpenStatus(value);
  } else if (DdrVtr_DeviceAfter(path, kFileName, &d)) {
    if (d < 0) return;
    // Kept for each device, so SelectDevice can show it at once. The cell of the selected device
    // was set from this buffer, and the page just refreshes the list.
    SafeStrCopy(g_current_file[d], value, kNameSize);
    List_Refresh(1);
  } else if (Contains(path, "Device Assign")) {
    OnAssignValue(path, value, false);
  } else if (Contains(path, "Same File List Set")) {
    OnAssignValue(path, value, true);
  } else {
    OnPortValue(path, value);
  }
}

void OnPaneQuit(intptr_t pane) {
  // Only the update's own pane: the OK of a File Open Status message stops no update.
  if (pane == 0 || pane != g_pane) return;
  // The operator closed the update's pane: unless it shows an error, the device is told to stop.
  if (g_error == 0) Net_SendCommandF("put Device@DDR/VTR@File List@Cancel@%d#true", g_selected + 1);
  g_error = 0;
  g_busy = 0;
  g_pane = 0;
}

// ---- Subscriptions ------------------------------------------------------------------------------

void Subscribe(const char* verb) {
  // The same walk serves add and remove, so what the page subscribes on entry it also takes back
  // on leaving.
  for (int32_t i = 0; i < kDcuPorts; ++i) {
    Net_SendCommandF("%s %s@%d@Device Assign", verb, kAssignBase, i);
    Net_SendCommandF("%s %s@%d@Same File List Set", verb, kAssignBase, i);
  }
  for (int32_t i = kFxFirst; i < kFxFirst + kPanelPorts; ++i) Net_SendCommandF("%s %s@%d@Device Assign", verb, kAssignBase, i);
  if (build::FourMe) {
    for (int32_t i = kPanelFirst; i < kPanelFirst + kPanelPorts; ++i) {
      Net_SendCommandF("%s %s@%d@Device Assign", verb, kAssignBase, i);
      Net_SendCommandF("%s %s@%d@Same File List Set", verb, kAssignBase, i);
    }
    for (int32_t p = 1; p <= kPanelPorts; ++p) {
      Net_SendCommandF("%s %s@Assignment@Device Type Set@%d", verb, kPanelBase, p);
      Net_SendCommandF("%s %s@DDR VDCP Setting@DDR Type@%d", verb, kPanelBase, p);
      Net_SendCommandF("%s %s@DDR VDCP Setting@Name Mode@%d", verb, kPanelBase, p);
    }
  }
  for (int32_t dcu = 1; dcu <= 2; ++dcu)
    for (int32_t p = 1; p <= DEVICE_DCU_PORTS; ++p)
      Net_SendCommandF("%s Engineering Setup@DCU%d@Serial Port Assign@Device Type Set@%d", verb, dcu, p);
  for (const char* protocol : {"DDR VD9P", "DDR VDCP"})
    for (int32_t dcu = 1; dcu <= 2; ++dcu)
      for (int32_t p = 1; p <= DEVICE_DCU_PORTS; ++p)
        Net_SendCommandF("%s Engineering Setup@DCU%d@Serial Port Assign@%s@%d@DDR Type", verb, dcu, protocol, p);
  for (int32_t n = 1; n <= DDR_VTR_DEVICES; ++n) {
    // Done for add and not for remove, so that names from the last visit do not stand in for
    // answers still to come.
    if (verb[0] == 'a') g_current_file[n - 1][0] = '\0';
    for (const char* item : {kNoticeStart, kNoticeInfo, kNoticeComplete, kStatus, kFileName})
      Net_SendCommandF("%s %s%d", verb, item, n);
  }
  for (int32_t dcu = 1; dcu <= 2; ++dcu)
    for (int32_t p = 1; p <= DEVICE_DCU_PORTS; ++p)
      Net_SendCommandF("%s Engineering Setup@DCU%d@Serial Port Assign@DDR VDCP@%d@Name Mode", verb, dcu, p);
}

void ResetPorts() {
  // The devices must start at -1: a zeroed entry would count as assigned to DEV1.
  for (FileListPort& port : g_ports) port = FileListPort{-1, -1, "", "", "", 0};
}

}  // namespace

// On entry the ports are reset before Subscribe, so that the reset cannot wipe values it brings.
// The buttons stay grey until SelectDevice has found the device's port. On leaving, the selection
// is kept in DdrVtrLastDevice for the next entry.
int32_t DeviceFileListPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    DdrVtrLastDevice = g_selected;
    return 1;
  }
  g_selected = InDevices(DdrVtrLastDevice) ? DdrVtrLastDevice : 0;
  g_busy = 0;
  g_pane = 0;
  g_error = 0;
  SetButtons({kUpdate, kNewFile, kSortNo, kSortName, kSortUpdate, kLoad}, 1);
  ResetPorts();
  Subscribe("add");
  List_SetCell(1, 0, 0, "Current");
  List_SetCell(1, 1, 0, "");
  std::snprintf(g_title, sizeof g_title, "DEV%d", g_selected + 1);
  List_SetColumnTitle(1, 0, g_title);
  NB_SetVar(1, g_selected + 1);
  return 0;
}

int32_t DeviceFileListPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (a == 2 && b >= 0 && b < Usable()) {
        g_file_row = static_cast<int32_t>(b);
        NB_SetVar(2, KnobOfRow(g_file_row));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        SelectDevice(b);
      } else if (a == 2) {
        // The reverse of KnobOfRow: position 1 is row 0, or row 1 when files count from 0.
        const intptr_t row = g_numbering == 2 ? b : b - 1;
        if (row >= 0 && row < Usable()) {
          g_file_row = static_cast<int32_t>(row);
          List_SetCurrentRow(2, g_file_row);
        }
      }
      break;
    case LMSG_BTNSEL: OnButton(reinterpret_cast<const char*>(a)); break;
    case LMSG_PANEQUIT: OnPaneQuit(a); break;
    default: break;
  }
  return 0;
}
