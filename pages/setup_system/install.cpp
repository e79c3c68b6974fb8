// The Install/Unit Config page (the version table), Detail Information and the older Install page.
#if SW_ME_COUNT == 4
#include "build4/system_pages4.h"
#endif
#include "pages/setup_system/install.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "components/button_ops.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/engmenu.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/path_root.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/version_requests.h"
#include "framememory/file_jobs.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/unit_config.h"

// Collects version information from the units and shows it on three pages. The version table is
// built from the active devices at each entry. Its versions then arrive asynchronously, either as
// copied files matched by transfer handle or as KFX items on the network. The selected row is
// shared state: the Detail Information page lists the parts of the unit selected there, and the
// buttons are enabled according to it. The older Install page stands apart and fills its own table
// by searching a folder for install.cfg files.
InstallVersionRow InstallVersions[INSTALL_VERSION_ROWS];
int32_t InstallVersionCount = 0;
// An index into InstallVersions, or -1 for no selection. It is kept when the page is left, so the
// detail page can use it and the table page can restore it.
int32_t InstallSelectedRow = -1;
InstallDetailRow InstallDetails[INSTALL_DETAIL_ROWS];
int32_t InstallDetailCount = 0;
InstallCfgEntry InstallCfgEntries[INSTALL_CFG_ENTRIES];
int32_t InstallCfgCount = 0;

namespace {
constexpr ListRecord kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
}  // namespace

const ListRecord InstallUnitConfigLists[] = {
    {1, 2, 11, 100, 76, {"Device", "Current Information"}, {100, 450}, {LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 76, 339, 0},
    kListEnd,
};
const ButtonRecord InstallUnitConfigButtons[] = {
    EngSetup_GridButton(33, "Detail\nInformation", nullptr, BT_JUMP, "#73160001"),
    EngSetup_GridButton(35, "Unit\nConfig", nullptr, BT_JUMP, "#73160008"),
    EngSetup_GridButton(36, "Texture\nPackage", nullptr, BT_JUMP, "#73160009"),
    EngSetup_GridButton(54, "Install", nullptr, BT_JUMP, "#73160010"),
    {},
};
// The range of one value is a placeholder, which ShowSelection replaces with the number of rows.
const KnobRecord InstallUnitConfigKnobs[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair InstallUnitConfigPair = {SystemInstallUnitConfigPage_Proc, SystemInstallUnitConfigPage_Init};

const ListRecord InstallDetailLists[] = {
    {1, 3, 19, 100, 76, {"Device", "Software/Firmware Name", "Current Information"}, {60, 260, 230},
     {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 0, 76, 531, 0},
    kListEnd,
};
const PageProcPair InstallDetailPair = {SystemInstallDetailPage_Proc, SystemInstallDetailPage_Init};

const ListRecord InstallOldLists[] = {
    {1, 3, 11, 100, 76, {"Target", "Version", "Title"}, {60, 200, 290}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 0, 76, 339,
     0},
    kListEnd,
};
const ButtonRecord InstallOldButtons[] = {
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, "LOCAL@Engineering Setup@System@Install@Install@Execute#*"),
    {},
};
const PageProcPair InstallOldPair = {SystemInstallPage_Proc, SystemInstallPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr uint32_t kInstallPage = 0x73160000;
constexpr uint32_t kDetailPage = 0x73160001;
constexpr int32_t kKfxUnits = 4;
constexpr const char* kKfxVersionItem = "Engineering Setup@System@Install@KFX Version@";
constexpr const char* kOldExecuteItem = "LOCAL@Engineering Setup@System@Install@Install@Execute";
constexpr const char* kVersionFolder = "/var/tmp/version/";
constexpr int32_t kDeviceKnob = 1;
constexpr int32_t kBtnDetail = 33, kBtnUnitConfig = 35, kBtnTexture = 36;
constexpr int32_t kLineSize = 256;
constexpr int32_t kInfoIcon = 0, kAlertIcon = 1;
// Folders of the removable disk and of the file server that a package search may walk.
constexpr const char* kSearchRoots[] = {"/mnt/usb", "/var/nfs"};
constexpr const char* kFourMeSearchPath = "/mnt/usb/usb1/";
// Entries one walk visits at the most: a huge or looping disk ends the search, it never hangs it.
constexpr int32_t kWalkLimit = 100000;
// The order must match the array of version strings in SystemInstallDetailPage_Init, which is
// paired with this one by index.
const char* const kMenuParts[4] = {"BNT1070-MENU-GUI", "BNT1070-MENU-IF", "BNT1070-MENU-FCV", "BNT1070-MENU-KERNEL"};

// Both arguments must be non-null, as strcmp does not accept null. Callers with a pointer from a
// message check it first.
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
// Takes the size from the destination array, so it works on arrays and not on pointers. A null
// source gives empty text.
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

// Only the line end ends a line of a version file: tabs and bytes from 0x80 are part of its text.
void CutLineEnd(char* line) { line[std::strcspn(line, "\r\n")] = '\0'; }

// Checks the index against the current count, so a selection left over from a longer table reads
// as none.
InstallVersionRow* SelectedRow() {
  return InstallSelectedRow >= 0 && InstallSelectedRow < InstallVersionCount ? &InstallVersions[InstallSelectedRow]
                                                                              : nullptr;
}

// ---- Version table ----

InstallVersionRow* AddRow(const char* name, const char* file_format, const char* unit_id) {
  // A full table drops the new row and returns null, so callers that use the row must check for
  // it. The Menu row is exempt because it is added to an empty table.
  if (InstallVersionCount >= INSTALL_VERSION_ROWS) {
    Log(5, kLogCategory, "Install: version table full, %s not listed", name);
    return nullptr;
  }
  InstallVersionRow& r = InstallVersions[InstallVersionCount++];
  // Clearing the row also sets its handle to 0, so a transfer begun for an earlier table no longer
  // finds a row.
  r = InstallVersionRow{};
  Copy(r.name, name);
  // The format holds one %s for the unit id: an id of "A1" with "%s:VERSION.DAT" gives
  // "A1:VERSION.DAT". Without a format the file stays empty, which marks a unit whose version is
  // not fetched as a file.
  if (file_format) std::snprintf(r.file, sizeof r.file, file_format, unit_id);
  return &r;
}

// Callback of the copies begun in RequestCopies. A handle of 0 is refused because rows without a
// running transfer hold 0 and would match it. Results that arrive on another page are ignored, as
// the list on screen is then a different one.
int32_t Version_ReadFile(int32_t handle, intptr_t, const char* status) {
  if (CurrentPageId != kInstallPage || handle == 0) return 0;
  for (int32_t i = 0; i < InstallVersionCount; ++i) {
    InstallVersionRow& r = InstallVersions[i];
    if (r.handle != handle) continue;
    // Cleared for success and failure alike, so one transfer is taken once.
    r.handle = 0;
    // Success is a status beginning with "OK". After another status or a null one the row keeps
    // the version text it had.
    if (status && Begins(status, "OK")) {
      // "--" until a first line is read: also for a copied file that is empty.
      char text[kLineSize] = "--";
      const std::string path = std::string(kVersionFolder) + r.name;
      Install_ReadFirstLine(path.c_str(), text, sizeof text);
      Log(3, kLogCategory, "Version Information: %s = %s", r.name, text);
      if (!SYS_DetailInfoFullDisp) Version_CutBuildTag(text);
      Copy(r.version, text);
    } else {
      Log(7, kLogCategory, "Can't get version file: %s", r.name);
    }
    List_Refresh(1);
    break;
  }
  return 0;
}

// Gives the list the rows' own buffers and starts one copy per unit that has a version file. Later
// results are written into those buffers, so a List_Refresh is enough to show them.
void RequestCopies() {
  for (int32_t i = 0; i < InstallVersionCount; ++i) {
    InstallVersionRow& r = InstallVersions[i];
    List_SetCell(1, 0, i, r.name);
    List_SetCell(1, 1, i, r.version);
    if (!r.file[0]) continue;
    // The unit name becomes the local file name below the version folder, so it has to be checked
    // before the destination is put together.
    if (!Install_NameIsFileSafe(r.name)) {
      Log(5, kLogCategory, "Install: unit name [%.15s] names no local file, no version copy", r.name);
      continue;
    }
    char destination[FILE_REQUEST_TEXT];
    std::snprintf(destination, sizeof destination, "MYHOST:%s%s", kVersionFolder, r.name);
    const int32_t handle = File_TransferFile(r.file, destination, Version_ReadFile, 0);
    // Anything but a positive handle counts as a failed start and is stored as 0, the value for no
    // transfer.
    r.handle = handle > 0 ? handle : 0;
  }
}

// The Menu row comes first because the detail page expects it at row 0. The order after that is
// panel, switchers, DMEs and KFX units.
void BuildVersionTable() {
  InstallVersionCount = 0;
  if (!build::FourMe) {
    InstallVersionRow* menu = AddRow("Menu", nullptr, nullptr);
    Copy(menu->version, Install_MenuVersionText());
  }
  // Only the first active panel is listed. Both DCU rows take their files from that panel's id.
  if (ActivePnlCount >= 1) {
    const DeviceRecord* p = ActivePnl[0];
    AddRow(p->name, "%s:VERSION.SCU", p->id);
    AddRow("DCU1", "%s:VERSION.DC1", p->id);
    AddRow("DCU2", "%s:VERSION.DC2", p->id);
  }
  for (int32_t i = 0; i < ActiveSwrCount; ++i) AddRow(ActiveSwr[i]->name, "%s:VERSION.DAT", ActiveSwr[i]->id);
  for (int32_t i = 0; i < ActiveDmeCount; ++i) AddRow(ActiveDme[i]->name, "%s:VERSION.DAT", ActiveDme[i]->id);
  for (int32_t i = 0; i < ActiveKfxCount; ++i) {
    // A KFX unit has no version file. Its version is read over the network and comes back as an
    // item, so the read is sent only if the unit got a row.
    if (AddRow(ActiveKfx[i]->name, nullptr, nullptr))
      Net_SendCommandF("read %s%s", kKfxVersionItem, ActiveKfx[i]->name);
  }
}

// Fits the kept selection to the new table. The index is kept and not the name, so a changed set
// of devices can put another unit under it. With 5 rows an old index of 7 becomes 0 and the knob
// shows 1. An empty table gives -1, a range of 1..0 and a knob value of 0.
void ShowSelection() {
  if (InstallVersionCount == 0) InstallSelectedRow = -1;
  else if (InstallSelectedRow < 0 || InstallSelectedRow >= InstallVersionCount) InstallSelectedRow = 0;
  List_SetCurrentRow(1, InstallSelectedRow);
  NB_SetRange(kDeviceKnob, 1, InstallVersionCount);
  NB_SetVar(kDeviceKnob, InstallSelectedRow + 1);
}

// A touch has already moved the list, so move_list is false for it. A knob turn passes true to
// bring the list along. Rows outside the table are ignored.
void SelectRow(int32_t row, bool move_list) {
  if (row < 0 || row >= InstallVersionCount) return;
  InstallSelectedRow = row;
  if (move_list) List_SetCurrentRow(1, row);
  NB_SetVar(kDeviceKnob, row + 1);
  Install_RefreshButtons();
}

// Covers KFX1 to KFX4 whether or not they are active. Both version pages call this on entering and
// on leaving, so each "add" has its "remove".
void SubscribeKfx(bool on) {
  for (int32_t n = 1; n <= kKfxUnits; ++n) Net_SendCommandF("%s %sKFX%d", on ? "add" : "remove", kKfxVersionItem, n);
}

// The unit of a "...@KFX Version@KFXn" path, null for other paths.
const char* KfxUnitOf(const char* path) {
  if (!path || !Begins(path, kKfxVersionItem)) return nullptr;
  return path + std::strlen(kKfxVersionItem);
}

// "<line number>,<text>": false unless there is a comma and the number reads within lo..hi. As
// every comma-separated value, one blank after the comma is not part of the text.
bool SplitKfxValue(const char* value, int64_t lo, int64_t hi, int32_t* number, const char** text) {
  if (!value) return false;
  const char* comma = std::strchr(value, ',');
  if (!comma) return false;
  char head[16];
  // At most 15 characters before the comma are kept, which leaves room for the terminator. The
  // text result points into the given value and lives as long as it does.
  const size_t n = std::min(static_cast<size_t>(comma - value), sizeof head - 1);
  std::memcpy(head, value, n);
  head[n] = '\0';
  if (!Num_Read("KFX Version line", head, lo, hi, number)) return false;
  *text = comma[1] == ' ' ? comma + 2 : comma + 1;
  return true;
}

void Install_OnKfxVersion(const char* unit, const char* value) {
  int32_t line = 0;
  const char* text = nullptr;
  if (!SplitKfxValue(value, 0, 0, &line, &text)) return;
  for (int32_t i = 0; i < InstallVersionCount; ++i) {
    if (!Same(InstallVersions[i].name, unit)) continue;
    Copy(InstallVersions[i].version, text);
    Log(3, kLogCategory, "Version Information: %s = %s", unit, InstallVersions[i].version);
    List_Refresh(1);
    return;
  }
}

// ---- Detail Information ----

void SetDetailCells(int32_t row) {
  List_SetCell(1, 0, row, InstallDetails[row].device);
  List_SetCell(1, 1, row, InstallDetails[row].software);
  List_SetCell(1, 2, row, InstallDetails[row].version);
}

void PutDetail(int32_t row, const char* device, const char* software, const char* version) {
  InstallDetailRow& d = InstallDetails[row];
  Copy(d.device, device);
  Copy(d.software, software);
  Copy(d.version, version);
  // Rows a later line number skipped show empty until their line comes.
  for (int32_t r = InstallDetailCount; r < row; ++r) {
    InstallDetails[r] = InstallDetailRow{};
    SetDetailCells(r);
  }
  if (row + 1 > InstallDetailCount) InstallDetailCount = row + 1;
  SetDetailCells(row);
}

// Accepts a result while the detail page is open and the handle is the one stored in the selected
// row. The table page uses the same handle field, and the page check in each callback keeps the
// two uses apart.
int32_t InstallDetail_OnVersionFile(int32_t handle, intptr_t, const char* status) {
  InstallVersionRow* sel = SelectedRow();
  if (CurrentPageId != kDetailPage || !sel || handle == 0 || sel->handle != handle) return 0;
  sel->handle = 0;
  if (!status || !Begins(status, "OK")) {
    Log(7, kLogCategory, "Can't get (detail) version file: %s", sel->name);
    List_Refresh(1);
    return 0;
  }
  const std::string path = std::string(kVersionFolder) + sel->name;
  if (std::FILE* file = FileOpen(path.c_str(), "r")) {
    char line[kLineSize];
    bool first = true, dropped = false;
    while (std::fgets(line, sizeof line, file)) {
      CutLineEnd(line);
      // The first line is left out here; the version table is where a file's first line is shown.
      if (first) {
        first = false;
        continue;
      }
      char name[256], version[256];
      if (!Install_SplitDetailLine(line, !SYS_DetailInfoFullDisp, name, sizeof name, version, sizeof version))
        continue;
      if (InstallDetailCount >= INSTALL_DETAIL_ROWS) {
        // Reading goes on to the end of the file, but a flag is set so that the overflow is logged
        // once and not for every line.
        dropped = true;
        continue;
      }
      PutDetail(InstallDetailCount, sel->name, name, version);
    }
    FileClose(file);
    if (dropped) Log(5, kLogCategory, "Detail Information: %s has more than %d lines, the rest not shown", sel->name,
                     INSTALL_DETAIL_ROWS);
  }
  List_Refresh(1);
  return 0;
}

void InstallDetail_OnKfxVersion(const char* value) {
  InstallVersionRow* sel = SelectedRow();
  int32_t line = 0;
  const char* text = nullptr;
  if (!sel || !SplitKfxValue(value, 1, INSTALL_DETAIL_ROWS, &line, &text)) return;
  char name[256], version[256];
  if (!Install_SplitDetailLine(text, false, name, sizeof name, version, sizeof version)) return;
  PutDetail(line - 1, sel->name, name, version);
  List_Refresh(1);
}

// ---- Older Install page ----

void ReadInstallCfg(const char* path) {
  // The entry is filled in place but counted only at the end, so a file that cannot be opened
  // leaves no empty row behind.
  if (InstallCfgCount >= INSTALL_CFG_ENTRIES) return;
  std::FILE* file = FileOpen(path, "r");
  if (!file) return;
  InstallCfgEntry& e = InstallCfgEntries[InstallCfgCount];
  e = InstallCfgEntry{};
  Copy(e.path, path);
  char* key = nullptr;
  char* value = nullptr;
  while (KeyValue_ReadLine(file, &key, &value)) {
    Log(1, kLogCategory, "%s: [%s] [%s]", path, key ? key : "", value ? value : "");
    if (!key || !value) continue;
    // Keys match in upper or lower case. If a key is repeated the last value stands, and unknown
    // keys are only logged.
    if (Str_CaseCompare(key, "TITLE") == 0) Copy(e.title, value);
    else if (Str_CaseCompare(key, "VERSION") == 0) Copy(e.version, value);
    else if (Str_CaseCompare(key, "TARGET") == 0) Copy(e.target, value);
  }
  FileClose(file);
  List_SetCell(1, 0, InstallCfgCount, e.target);
  List_SetCell(1, 1, InstallCfgCount, e.version);
  List_SetCell(1, 2, InstallCfgCount, e.title);
  ++InstallCfgCount;
}

int32_t InstallOld_OnExecuteConfirmed(intptr_t) { return 0; }  // the installation is not this panel's

void InstallOld_AskExecute() {
  if (InstallCfgCount < 1) return;
  Box_Open(BOX_QUESTION, "Install", kAlertIcon,
           BoxArg("This operation will cause the software to\nbe installed.\nIt will take approximately XX minutes."
                  "\n\nContinue?"),
           BoxArg(InstallOld_OnExecuteConfirmed), 0);
}

}  // namespace

// The result tells whether the file could be opened, not whether it held a line. For an empty file
// it returns true and leaves the line untouched, so callers set a default such as "--" beforehand.
bool Install_ReadFirstLine(const char* path, char* line, size_t size) {
  if (!line || size == 0) return false;
  std::FILE* file = FileOpen(path, "r");
  if (!file) return false;
  char first[kLineSize];
  const size_t most = std::min(size, sizeof first);
  if (std::fgets(first, static_cast<int>(most), file)) {
    CutLineEnd(first);
    SafeStrCopy(line, first, size);
  }
  FileClose(file);
  return true;
}

// Returns a static buffer that the next call writes again, so the text should be copied if it is
// to be kept. Date and time are those at which this source file was compiled.
const char* Install_MenuVersionText() {
  static char text[160];
  // "Mar  6 2014" shows as "Mar 6 2014".
  char date[16];
  size_t o = 0;
  // Skips a blank that is followed by another one, because __DATE__ pads days below 10 with a
  // second blank.
  for (const char* d = __DATE__; *d && o + 1 < sizeof date; ++d)
    if (!(d[0] == ' ' && d[1] == ' ')) date[o++] = *d;
  date[o] = '\0';
  std::snprintf(text, sizeof text, "Version %s (%s %s)", SYS_DetailInfoFullDisp ? SYS_ProgVersionFull : SYS_ProgVersion,
                date, __TIME__);
  return text;
}

// Refuses null, empty text, control characters, both kinds of slash, names made of dots alone and
// names with ".." in them. "DME1" passes, while "A/B", "." and "a..b" do not.
bool Install_NameIsFileSafe(const char* name) {
  if (!name || !name[0]) return false;
  bool only_dots = true;
  for (const char* c = name; *c; ++c) {
    // The cast keeps bytes from 0x80 positive. As negative values they would fall below 32 and be
    // refused as control characters.
    const unsigned char ch = static_cast<unsigned char>(*c);
    if (ch < 32 || ch == 127 || ch == '/' || ch == '\\') return false;
    if (ch != '.') only_dots = false;
  }
  return !only_dots && std::strstr(name, "..") == nullptr;
}

// Compares the text alone and does not look at the disk. The root must be given without a slash at
// its end, since the character after it is tested.
bool Install_PathIsUnder(const char* path, const char* root) {
  if (!path || !root || path[0] != '/') return false;
  // No ".." part anywhere.
  for (const char* p = path; (p = std::strstr(p, "..")) != nullptr; p += 2) {
    // Two dots count only when they fill a whole path part: "/mnt/usb/../x" is refused, while a
    // folder named "a..b" is allowed.
    const bool starts = p == path || p[-1] == '/';
    const bool ends = p[2] == '\0' || p[2] == '/';
    if (starts && ends) return false;
  }
  const size_t n = std::strlen(root);
  // The test of the next character keeps "/mnt/usb2" from passing as a folder below "/mnt/usb",
  // while "/mnt/usb/usb1" passes.
  return std::strncmp(path, root, n) == 0 && (path[n] == '\0' || path[n] == '/');
}

bool Install_SearchPathIsAcceptable(const char* path) {
  // swmenu4 searches its import folder wherever the import path may lie.
  if constexpr (build::FourMe) return path && ImportPath_IsAcceptable(path);
  for (const char* root : kSearchRoots)
    if (Install_PathIsUnder(path, root)) return true;
  return false;
}

// Fills at most max paths in sorted order and returns how many. A folder that is refused or cannot
// be read gives 0.
int32_t Install_FindFiles(const char* folder, const char* name, char (*paths)[256], int32_t max) {
  if (!Install_SearchPathIsAcceptable(folder)) {
    Log(5, kLogCategory, "Install: [%.200s] is no folder of the removable disk, not searched", folder ? folder : "");
    return 0;
  }
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  std::error_code ec;
  const std::string resolved = DevicePath(folder);
  // Found files are named by device paths: the folder as given and the part below it.
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  // With an error code in place of exceptions, a missing folder or a disk pulled out during the
  // walk just ends the loop, and what was found up to then is still returned. Linked folders are
  // not entered by default.
  fs::recursive_directory_iterator it(resolved, fs::directory_options::skip_permission_denied, ec);
  int32_t visited = 0;
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (++visited > kWalkLimit) {
      Log(5, kLogCategory, "Install: search of %.200s stopped after %d entries", folder, kWalkLimit);
      break;
    }
    // A separate error code, so that one unreadable entry is passed over without ending the walk.
    std::error_code type_ec;
    // is_regular_file follows links, so a link to a file needs the second test to be left out.
    if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
    if (Str_CaseCompare(it->path().filename().c_str(), name) != 0) continue;
    // Rebuilds the name from the folder as given: "/mnt/usb/usb1/" and a file at "pkg/install.cfg"
    // below it give "/mnt/usb/usb1/pkg/install.cfg".
    const std::string below = it->path().lexically_relative(resolved).generic_string();
    found.push_back(base + "/" + below);
  }
  // The walk has no defined order. Sorting before the limit is applied makes the same disk give
  // the same list each time.
  std::sort(found.begin(), found.end());
  int32_t n = 0;
  for (const std::string& p : found) {
    if (n >= max) {
      Log(5, kLogCategory, "Install: more than %d %s files, the rest not listed", max, name);
      break;
    }
    if (p.size() >= sizeof paths[0]) continue;  // a path cut would name another file
    SafeStrCopy(paths[n++], p.c_str(), sizeof paths[0]);
  }
  return n;
}

// Splits at the first colon. "Boot ROM : 1.20" gives the name "BootROM", as blanks are dropped
// from it, and the version "1.20". Further colons inside the version stay. Without a colon the
// whole line is the name and the version is empty. A line that yields no name returns false.
bool Install_SplitDetailLine(const char* line, bool cut_tag, char* name, size_t name_size, char* version,
                             size_t version_size) {
  if (!line || name_size == 0 || version_size == 0) return false;
  size_t o = 0;
  const char* p = line;
  // Looks at no more than 256 characters for the name; the next loop skips whatever is left before
  // the colon.
  for (int32_t examined = 0; *p && *p != ':' && examined < 256; ++p, ++examined)
    if (static_cast<unsigned char>(*p) >= 33 && o + 1 < name_size) name[o++] = *p;
  name[o] = '\0';
  while (*p && *p != ':') ++p;
  while (*p && (static_cast<unsigned char>(*p) < 33 || *p == ':')) ++p;
  SafeStrCopy(version, p, version_size);
  if (cut_tag) Version_CutBuildTag(version);
  return name[0] != '\0';
}

// Gives an empty string and not null when nothing is selected, so the name can go straight into
// comparisons.
const char* Install_SelectedName() {
  const InstallVersionRow* r = SelectedRow();
  return r ? r->name : "";
}

// Returns the unit's name, not a row index.
const char* UnitConfig_SelectedRow() { return Install_SelectedName(); }

// Null or empty text clears the selection. A name not in the table gets a row of its own without a
// version file, which lasts until BuildVersionTable runs again. The result is -1 only when the
// table is full, and the selection then stays as it was.
int32_t Install_SelectUnit(const char* name) {
  if (!name || !name[0]) {
    InstallSelectedRow = -1;
    return 0;
  }
  for (int32_t i = 0; i < InstallVersionCount; ++i) {
    if (Same(InstallVersions[i].name, name)) {
      InstallSelectedRow = i;
      return 0;
    }
  }
  if (!AddRow(name, nullptr, nullptr)) return -1;
  InstallSelectedRow = InstallVersionCount - 1;
  return 0;
}

// Must run after each change of the selection, since all three buttons depend on the selected
// unit. An inhibit of 1 blocks a button and 0 frees it.
int32_t Install_RefreshButtons() {
  const char* name = Install_SelectedName();
  BT_SetInhibit(kBtnDetail, DmeModel_ByName(name) == 64 ? 1 : 0);

  bool unit_config = false;
  // For a switcher, one of the four kinds of configuration is enough to free the button. They are
  // asked by its position among the active switchers, not by the number in its name.
  if (Begins(name, "SWR")) {
    int32_t n = -1;
    for (int32_t i = 0; i < ActiveSwrCount && n < 0; ++i)
      if (Same(ActiveSwr[i]->name, name)) n = i;
    unit_config = UnitConfig_HasCcrConfig(n) || UnitConfig_HasFmData(n) || UnitConfig_HasFmAncillary(n) ||
                  UnitConfig_HasDmeIfType(n);
  } else if (Same(name, "Menu")) {
    unit_config = SetupTargetModelType == 1 || SetupTargetModelType == 2;
  } else if (build::FourMe && Begins(name, "PNL")) {
    unit_config = true;  // the panel's own Unit Config form
  }
  BT_SetInhibit(kBtnUnitConfig, unit_config ? 0 : 1);

  bool texture = false;
  if (Begins(name, "DME")) {
    for (int32_t i = 0; i < ActiveDmeCount; ++i) {
      if (!Same(ActiveDme[i]->name, name)) continue;
      const int32_t setting = GL_DmeModel[i % 2];
      texture = setting == 1 || setting == 2 || ActiveDme[i]->model_type == 64;
      break;
    }
  }
  BT_SetInhibit(kBtnTexture, texture ? 0 : 1);
#if SW_ME_COUNT == 4
  SystemInstallPage_UpdateUnitButtons();
#endif
  return 0;
}

// The subscription goes out before BuildVersionTable sends its reads. The table must exist before
// copies are requested, and the selection must be fitted to it before the buttons are worked out
// from it.
int32_t SystemInstallUnitConfigPage_Init(int32_t on) {
  SubscribeKfx(on != 0);
  if (!on) return 0;
  BuildVersionTable();
  RequestCopies();
  ShowSelection();
  Install_RefreshButtons();
  Version_RequestUnitFiles();
  return 0;
}

int32_t SystemInstallUnitConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* unit = KfxUnitOf(reinterpret_cast<const char*>(a));
      if (unit) Install_OnKfxVersion(unit, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SelectRow(static_cast<int32_t>(b), false);
      break;
    case LMSG_KNOBVAR:
      // The knob counts from 1. A value outside the table is dropped here, before it is turned
      // into a row.
      if (a == kDeviceKnob && b >= 1 && b <= InstallVersionCount) SelectRow(static_cast<int32_t>(b - 1), true);
      break;
    default: break;
  }
  return 0;
}

int32_t SystemInstallDetailPage_Init(int32_t on) {
  SubscribeKfx(on != 0);
  if (!on) return 0;
  // Reset before the selection is looked at, so the rows of the unit shown earlier are gone even
  // if nothing is selected now.
  InstallDetailCount = 0;
  InstallVersionRow* sel = SelectedRow();
  if (!sel) return 0;
  // The menu's own parts are known locally and shown at once. Other units fill the list later,
  // through Proc or the transfer callback.
  if (InstallSelectedRow == 0 && Same(sel->name, "Menu")) {
    const char* versions[4] = {SYS_VersionGui, SYS_VersionIf, SYS_VersionFcv, SYS_VersionKernel};
    for (int32_t i = 0; i < 4; ++i) PutDetail(i, "Menu", kMenuParts[i], versions[i]);
  } else if (Begins(sel->name, "KFX")) {
    Net_SendCommandF("read %s%s", kKfxVersionItem, sel->name);
  } else if (sel->file[0]) {
    const int32_t handle = File_TransferFile(sel->file, "MYHOST:/var/tmp/version/_detail_", InstallDetail_OnVersionFile, 0);
    sel->handle = handle > 0 ? handle : 0;
  }
  List_Refresh(1);
  return 0;
}

int32_t SystemInstallDetailPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM) return 0;
  const char* unit = KfxUnitOf(reinterpret_cast<const char*>(a));
  // All KFX units are subscribed, so lines from units other than the selected one have to be
  // dropped here.
  if (unit && Same(unit, Install_SelectedName())) InstallDetail_OnKfxVersion(reinterpret_cast<const char*>(b));
  return 0;
}

int32_t SystemInstallPage_Init(int32_t on) {
  if (!on) return 0;
  Net_SendCommand("read Engineering Setup@System@Network Config@List");
  Page_Redraw();
  // The search runs within this call, so the message is opened first and closed when all files
  // have been read. The "Not Found" box can only follow after that.
  Box_Open(BOX_MESSAGE, "Install", kInfoIcon, BoxArg("Scanning software packages\non the removable disk.\n"), 0, 0);
  InstallCfgCount = 0;
  const char* folder = build::FourMe ? kFourMeSearchPath : GL_ImportDataPath;
  Log(5, kLogCategory, "Execute: find, %s, install.cfg", folder);
  // Static to keep the path table off the stack, at 256 bytes per entry.
  static char paths[INSTALL_CFG_ENTRIES][256];
  const int32_t n = Install_FindFiles(folder, "install.cfg", paths, INSTALL_CFG_ENTRIES);
  for (int32_t i = 0; i < n; ++i) ReadInstallCfg(paths[i]);
  Box_Close();
  if (InstallCfgCount == 0)
    Box_Open(BOX_MESSAGE, "Install", kAlertIcon,
             BoxArg("Not Found.\n\nThe software package does not exist\non the removable disk."), 0, 0);
  List_Refresh(1);
  return 0;
}

int32_t SystemInstallPage_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  // The null check must come first because Same compares without one.
  if (code == LMSG_BTNSEL && a && Same(reinterpret_cast<const char*>(a), kOldExecuteItem)) InstallOld_AskExecute();
  return 0;
}
