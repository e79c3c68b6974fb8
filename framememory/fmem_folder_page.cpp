// The folder page (File@Folder): the FMEMFOL folders of a directory of the HDD, the Memory Card or
// the Network store, made, renamed and deleted through the device file library.
#include <cstdio>
#include <cstring>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/page_record.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "framememory/fmem_file.h"

// Turns button, list, knob and popup messages into changes of FmemFolder, which holds the device,
// directory and selected row. Relist starts the listings and raises a fill flag; a later tick,
// once the listing has ended, lets FmemFolder_FillList write the rows. Making, renaming and
// deleting go through name or selection checks and FmemFolder_MakePath before the file library is
// called. They do not edit the list themselves: the file status message of the operation has the
// folders listed again.
const ButtonRecord FmemFolderButtons[] = {
    {1, build::FourMe ? "Local Disk" : "HDD", nullptr, BT_PULLDOWN, 100, 80, 188, 119, BT_GENERIC,
     {"LOCAL@File@Folder@Device#*"}, KNOB_NONE, 0},
    {2, "SYSTEM", nullptr, BT_PULLDOWN, 200, 80, 288, 119, BT_GENERIC, {"LOCAL@File@Folder@Directory#*"}, KNOB_NONE, 0},
    {49, "New", nullptr, BT_JUMP_KEY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@File@Folder@New#*"}, KNOB_NONE, 0},
    {50, "Rename", nullptr, BT_JUMP_KEY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@File@Folder@Rename#*"}, KNOB_NONE, 0},
    {51, "Delete", nullptr, BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {"LOCAL@File@Folder@Delete#*"}, KNOB_NONE, 0},
    {},
};

const ListRecord FmemFolderLists[] = {
    {1, 3, 12, 100, 140, {"No", "Folder", "Date"}, {40, 150, 230}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 0, 140, 408, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const KnobRecord FmemFolderKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair FmemFolderPair = {FmemFolder_Proc, FmemFolder_Init};

// Reserved compares these without regard to case. The table must fill FMEM_RESERVED_NAMES exactly,
// because a missing entry would be a null pointer handed to the comparison.
const char* const FmemFolder_ReservedNames[FMEM_RESERVED_NAMES] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "DEFAULT", "FLASH1", "FLASH2", "PWON_LD", "COM0",
    "COM1", "COM2", "COM3", "COM4",   "COM5", "COM6",    "COM7",   "COM8",   "COM9",    "LPT0",
    "LPT1", "LPT2", "LPT3", "LPT4",   "LPT5", "LPT6",    "LPT7",   "LPT8",   "LPT9"};

FmemFolderState FmemFolder = {
    FMEM_DEVICE_HDD, build::FourMe ? "Local Disk" : "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}, -1, 0, 0, 0, 0, 0, 0};

namespace {

constexpr int32_t kLogSync = 20, kLogInfo = 1;
constexpr int32_t kNameMax = 8;
constexpr int32_t kAnswerSize = 32;  // 31 characters
constexpr int32_t kFolderPathMax = 256;  // 255 characters
constexpr int32_t kMaxRows = 12;         // "DEFAULT" and 11 folders
constexpr int32_t kAlertIcon = 1, kFatalIcon = 2;
constexpr int32_t kList = 1, kKnob = 1;
constexpr int32_t kButtonDevice = 1, kButtonDirectory = 2, kButtonNew = 49, kButtonRename = 50, kButtonDelete = 51;
constexpr uint32_t kWhite = 0xFFFFFF;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The page borrows pane C's folder list, so StartListings must pass the same pane to the readers.
FmemDirList* Folders() { return FmemFile_FolderList(FMEM_PANE_C, FmemFolder.device); }
// Meaningful for the file devices only, with the HDD at 0; callers have to rule out other devices
// first.
int32_t RememberedIndex(int32_t device) { return device - FMEM_DEVICE_HDD; }

// The directory entries of the Directory pane: {index + 1, name}, ended by -1.
PaneEntry g_dir_entries[FMEM_HDD_DIRS + 1];
// Room for three devices and the -1 that ends the list.
PaneEntry g_device_entries[4];
// Long enough for the refusal text: 27 fixed characters, a name of at most 31 and the terminator
// make 59.
char g_message[64];

// The directories are read again only on request; the folders of the current directory are always
// read.
void StartListings(bool directories) {
  switch (FmemFolder.device) {
    case FMEM_DEVICE_MEMORY_CARD:
      if (directories) FmemDirList_ReadCard();
      FmemFolderList_ReadCard(FMEM_PANE_C, FmemFolder.directory);
      break;
    case FMEM_DEVICE_NETWORK:
      if (directories) FmemDirList_ReadNetwork();
      FmemFolderList_ReadNetwork(FMEM_PANE_C, FmemFolder.directory);
      break;
    default:
      if (directories) FmemDirList_ReadHdd();
      FmemFolderList_ReadHdd(FMEM_PANE_C, FmemFolder.directory);
      break;
  }
}

void Relist(bool directories) {
  List_Clear(kList);
  NB_ClearVar(kKnob);
  StartListings(directories);
  FmemFolder.fill = 1;
  // With no rows and no selection, the folder list cannot be acted on while it is being read:
  // SelectedName gives null, and the button update below inhibits Rename and Delete.
  FmemFolder.rows = 0;
  FmemFolder.selected = -1;
  if (directories) BT_SetLabel(kButtonDevice, FmemFolder.label);
  BT_SetLabel(kButtonDirectory, FmemFolder.directory);
  FmemFolder_UpdateButtons();
  Draw_HLineUpd(189, 99, 11, kWhite);
}

void Refuse(const char* text) { OpenMessagePopup("Invalid Name", kFatalIcon, text); }

bool Reserved(const char* name) {
  for (const char* r : FmemFolder_ReservedNames)
    if (Str_CaseCompare(r, name) == 0) return true;
  return false;
}

// The index of a listed folder of that name (case-insensitive), -1 none.
int32_t ListedIndex(const char* name) {
  const FmemDirList* l = Folders();
  for (int32_t i = 0; l && i < l->count; ++i)
    if (Str_CaseCompare(l->entries[i].name, name) == 0) return i;
  return -1;
}

// The sanitised answer into name; false (with its message) when it may not be used.
bool CheckName(const char* text, char (&name)[kAnswerSize]) {
  SafeStrCopy(name, text ? text : "", sizeof name);
  // Cleaned before the tests, so that they judge the name that would really be used; a text may
  // become empty here.
  Name_Sanitize(name);
  if (!name[0]) {
    Refuse("Empty...");
    return false;
  }
  if (Reserved(name)) {
    std::snprintf(g_message, sizeof g_message, "The name \"%s\" cannot be used.", name);
    Refuse(g_message);
    return false;
  }
  return true;
}

// Checks the index against both the list and the rows on the page, since the list can hold entries
// before they are shown. The result points to the list's own entry, not to a copy.
const char* SelectedName() {
  const FmemDirList* l = Folders();
  if (!l || FmemFolder.selected < 0 || FmemFolder.selected >= l->count || FmemFolder.selected >= FmemFolder.rows)
    return nullptr;
  return l->entries[FmemFolder.selected].name;
}

// The keyboard box hands its answer over as an integer, so these two adapters turn it back into
// text.
int32_t OnNewTyped(intptr_t text) { return FmemFolder_OnNewName(reinterpret_cast<const char*>(text)); }
int32_t OnRenameTyped(intptr_t text) { return FmemFolder_OnRenameName(reinterpret_cast<const char*>(text)); }

void OnButton(const char* path) {
  if (Same(path, "LOCAL@File@Folder@Device")) FmemFolder_OpenDevicePopup();
  else if (Same(path, "LOCAL@File@Folder@Directory")) FmemFolder_OpenDirPopup();
  else if (Same(path, "LOCAL@File@Folder@New")) FmemFolder_New();
  else if (Same(path, "LOCAL@File@Folder@Rename")) FmemFolder_Rename();
  else if (Same(path, "LOCAL@File@Folder@Delete")) FmemFolder_Delete();
}

void TakePane(int32_t pane) {
  const FilePane& p = FilePaneState[pane];
  FmemFolder.device = p.device;
  FmemFolder.label = p.label ? p.label : FmemFile_DeviceLabel(p.device);
  // The caller has checked that the pane shows a file device, which keeps this index inside the
  // remembered directories.
  SafeStrCopy(FmemFolder.directory, p.remembered[RememberedIndex(p.device)], sizeof FmemFolder.directory);
  for (int32_t i = 0; i < FILE_REMEMBERED_DIRS; ++i)
    SafeStrCopy(FmemFolder.remembered[i], p.remembered[i], sizeof FmemFolder.remembered[i]);
}

bool IsFileDevice(int32_t device) { return device >= FMEM_DEVICE_HDD && device <= FMEM_DEVICE_NETWORK; }

}  // namespace

int32_t FmemFolder_Init(int32_t on) {
  if (!on) return 1;
  // Pane A goes before pane B. When neither shows a file device, the page keeps the device and
  // directory it had.
  if (IsFileDevice(FilePaneState[FMEM_PANE_A].device)) TakePane(FMEM_PANE_A);
  else if (IsFileDevice(FilePaneState[FMEM_PANE_B].device)) TakePane(FMEM_PANE_B);
  FmemFolder_Reload();
  return 0;
}

int32_t FmemFolder_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // The listing runs on after Relist returns, so the rows are written on the first tick that
      // finds it ended.
      if (FmemFolder.fill && Folders() && !Folders()->listing) {
        FmemFolder.fill = 0;
        FmemFolder_FillList();
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_LISTSEL:
      if (a == kList) FmemFolder_OnListSel(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob) FmemFolder_OnRowKnob(static_cast<int32_t>(b));
      break;
    case LMSG_PANEQUIT:
      // A popup id of 0 means that none is open, so a message with id 0 would match the first
      // closed popup.
      if (a == 0) break;
      if (a == FmemFolder.device_pane) {
        FmemFolder.device_pane = 0;
        FmemFolder_SetDevice(static_cast<int32_t>(b));
      } else if (a == FmemFolder.dir_pane) {
        FmemFolder.dir_pane = 0;
        FmemFolder_SetDir(static_cast<int32_t>(b));
      } else if (a == FmemFolder.confirm_pane) {
        FmemFolder.confirm_pane = 0;
        FmemFolder_OnDeleteAnswer(static_cast<int32_t>(b));
      }
      break;
    case LMSG_FILESTATUS:
      // Lists the folders again after any of the three operations, so the page shows what the
      // device really holds.
      if (a == FILE_OP_MAKE_DIR || a == FILE_OP_RENAME_DIR || a == FILE_OP_REMOVE_DIR) FmemFolder_Refresh();
      break;
    default: break;
  }
  return 0;
}

int32_t FmemFolder_Reload() {
  Relist(true);
  return 0;
}

int32_t FmemFolder_Refresh() {
  Relist(false);
  return 0;
}

int32_t FmemFolder_FillList() {
  const FmemDirList* l = Folders();
  const int32_t n = l ? l->count : 0;
  for (int32_t i = 0; i < n; ++i) {
    List_SetCell(kList, 0, i, NumString(i + 1));
    List_SetCell(kList, 1, i, l->entries[i].name);
    List_SetCell(kList, 2, i, l->entries[i].info);
  }
  // Set before the button update, which uses it for the row limit and for finding the selected
  // name.
  FmemFolder.rows = n;
  if (n > 0) NB_SetRange(kKnob, 1, n);
  else NB_SetRange(kKnob, 0, 0);
  if (FmemFolder.selected >= 0 && FmemFolder.selected < n) {
    NB_SetVar(kKnob, FmemFolder.selected + 1);
    List_SetCurrentRow(kList, FmemFolder.selected);
  } else {
    FmemFolder.selected = -1;
    NB_ClearVar(kKnob);
  }
  List_Refresh(kList);
  FmemFolder_UpdateButtons();
  return 0;
}

int32_t FmemFolder_UpdateButtons() {
  // New is inhibited from 12 rows on, the default folder included.
  BT_SetInhibit(kButtonNew, FmemFolder.rows >= kMaxRows ? 1 : 0);
  const char* name = SelectedName();
  // The default folder can be neither renamed nor deleted from the buttons, the same as when
  // nothing is selected.
  const int32_t off = !name || Str_CaseCompare(name, FMEM_DEFAULT_FOLDER) == 0 ? 1 : 0;
  BT_SetInhibit(kButtonRename, off);
  BT_SetInhibit(kButtonDelete, off);
  return 0;
}

// The list and the knob follow each other: this one moves the knob and FmemFolder_OnRowKnob moves
// the list. Rows count from 0 and knob values from 1, so row 2 is shown as 3.
int32_t FmemFolder_OnListSel(int32_t row) {
  if (row < 0 || row >= FmemFolder.rows) return -1;
  FmemFolder.selected = row;
  NB_SetVar(kKnob, row + 1);
  FmemFolder_UpdateButtons();
  return 0;
}

int32_t FmemFolder_OnRowKnob(int32_t v) {
  if (v < 1 || v > FmemFolder.rows) return -1;
  FmemFolder.selected = v - 1;
  List_SetCurrentRow(kList, v - 1);
  FmemFolder_UpdateButtons();
  return 0;
}

int32_t FmemFolder_OpenDevicePopup() {
  int32_t n = 0;
  g_device_entries[n++] = {FMEM_CODE_HDD, FmemFile_DeviceLabel(FMEM_DEVICE_HDD), 0};
  g_device_entries[n++] = {FMEM_CODE_CARD, FmemFile_DeviceLabel(FMEM_DEVICE_MEMORY_CARD), 0};
  // The network store is offered only while it is mounted.
  if (NfsMounted) g_device_entries[n++] = {FMEM_CODE_NETWORK, FmemFile_DeviceLabel(FMEM_DEVICE_NETWORK), 0};
  g_device_entries[n] = {-1, nullptr, 0};
  FmemFolder.device_pane = OpenPullDownPopup(g_device_entries, 110, 130);
  return 0;
}

int32_t FmemFolder_SetDevice(int32_t code) {
  int32_t device = -1;
  if (code == FMEM_CODE_HDD) device = FMEM_DEVICE_HDD;
  else if (code == FMEM_CODE_CARD) device = FMEM_DEVICE_MEMORY_CARD;
  else if (code == FMEM_CODE_NETWORK) device = FMEM_DEVICE_NETWORK;
  // An unknown code leaves device at -1 and the page state as it was, though the lists are still
  // read again.
  if (device > 0) {
    FmemFolder.device = device;
    FmemFolder.label = FmemFile_DeviceLabel(device);
    // Each device returns to the directory last used on it.
    SafeStrCopy(FmemFolder.directory, FmemFolder.remembered[RememberedIndex(device)], sizeof FmemFolder.directory);
    if (device == FMEM_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
  }
  FmemFolder_Reload();
  return 0;
}

int32_t FmemFolder_OpenDirPopup() {
  const FmemDirList* dirs = FmemDirList_Of(FmemFolder.device);
  if (!dirs || dirs->count == 0) return -1;
  int32_t n = 0;
  // The cap keeps one slot free for the -1 that ends the entries; codes are the index plus 1.
  for (; n < dirs->count && n < FMEM_HDD_DIRS; ++n) g_dir_entries[n] = {n + 1, dirs->entries[n].name, 0};
  g_dir_entries[n] = {-1, nullptr, 0};
  FmemFolder.dir_pane = OpenDirectoryPopup(g_dir_entries, 210, 130, FmemFolder.directory);
  return 0;
}

int32_t FmemFolder_SetDir(int32_t code) {
  const FmemDirList* dirs = FmemDirList_Of(FmemFolder.device);
  if (!dirs || code < 1 || code > dirs->count) return -1;
  SafeStrCopy(FmemFolder.directory, dirs->entries[code - 1].name, sizeof FmemFolder.directory);
  // Remembered per device, so that switching to another device and back finds this directory
  // again.
  SafeStrCopy(FmemFolder.remembered[RememberedIndex(FmemFolder.device)], FmemFolder.directory,
              sizeof FmemFolder.remembered[0]);
  // Only the directory choice changed, so the directory list itself need not be read again.
  FmemFolder_Refresh();
  return 0;
}

// Gives 0 and a full path, or -1; once out is known to be usable, a failure leaves it empty.
int32_t FmemFolder_MakePath(const char* name, char* out, size_t size) {
  if (!out || size == 0) return -1;
  out[0] = '\0';
  // The names come from the keyboard and the listing: ".", ".." or a '/' in either would make or
  // delete a folder outside FMEMFOL, so such a name gives no path.
  if (!FmemFile_IsListableName(name) || !FmemFile_IsListableName(FmemFolder.directory[0] == '/' ? FmemFolder.directory + 1
                                                                                              : FmemFolder.directory))
    return -1;
  const size_t limit = size < static_cast<size_t>(kFolderPathMax) ? size : static_cast<size_t>(kFolderPathMax);
  int n;
  switch (FmemFolder.device) {
    case FMEM_DEVICE_MEMORY_CARD: n = std::snprintf(out, limit, "MYHOST:%s%s/FMEMFOL/%s", GL_ImportDataPath, FmemFolder.directory, name); break;
    case FMEM_DEVICE_NETWORK: n = std::snprintf(out, limit, "MYHOST:/var/nfs/user/root/%s/FMEMFOL/%s", FmemFolder.directory, name); break;
    default: n = std::snprintf(out, limit, "MYHOST:%suser/root/%s/FMEMFOL/%s", GL_RegistDataPath, FmemFolder.directory, name); break;
  }
  // A cut path would name a different folder, so it is refused: with a limit of 256, 255
  // characters fit and 256 do not.
  if (n < 0 || static_cast<size_t>(n) >= limit) {
    out[0] = '\0';
    return -1;
  }
  return 0;
}

int32_t FmemFolder_New() {
  Box_Open(BOX_KEYBOARD, "Make Folder", BoxArg(""), BoxArg(OnNewTyped), kNameMax, 0);
  return 0;
}

int32_t FmemFolder_OnNewName(const char* text) {
  char name[kAnswerSize];
  // A refused name has already shown its message and counts as handled, hence 0; -1 is kept for a
  // path that cannot be built.
  if (!CheckName(text, name)) return 0;
  // The comparison ignores case, so "abc" is refused when "ABC" is listed.
  if (ListedIndex(name) >= 0) {
    Refuse("The folder exists already...");
    return 0;
  }
  char path[kFolderPathMax];
  if (FmemFolder_MakePath(name, path, sizeof path) < 0) return -1;
  File_MakeDir(path, FmemFolder_Sync, 0);
  return 0;
}

int32_t FmemFolder_Rename() {
  const char* name = SelectedName();
  if (!name) return -1;
  Box_Open(BOX_KEYBOARD, "Rename Folder", BoxArg(name), BoxArg(OnRenameTyped), kNameMax, 0);
  return 0;
}

int32_t FmemFolder_OnRenameName(const char* text) {
  // Looked up when the answer arrives; if the list was read again while the keyboard was open,
  // there is no selection and nothing is renamed.
  const char* old_name = SelectedName();
  if (!old_name) return -1;
  char name[kAnswerSize];
  if (!CheckName(text, name)) return 0;
  const int32_t listed = ListedIndex(name);
  // Hitting the selected folder itself means the name is unchanged or differs only in case, and
  // nothing is done.
  if (listed == FmemFolder.selected) return 0;
  if (listed >= 0) {
    Refuse("The folder exists already...");
    return 0;
  }
  char old_path[kFolderPathMax], new_path[kFolderPathMax];
  if (FmemFolder_MakePath(old_name, old_path, sizeof old_path) < 0 || FmemFolder_MakePath(name, new_path, sizeof new_path) < 0)
    return -1;
  File_RenameDir(old_path, new_path, FmemFolder_Sync, 0);
  return 0;
}

// Only asks; the folder is removed in FmemFolder_OnDeleteAnswer once the popup reports its result.
int32_t FmemFolder_Delete() {
  if (!SelectedName()) return -1;
  FmemFolder.confirm_pane = OpenConfirmPopup(
      "Delete", kAlertIcon, "This operation will cause the folder and the\ndata to be deleted.\n\nContinue?");
  return 0;
}

int32_t FmemFolder_OnDeleteAnswer(int32_t result) {
  if (result != 1) return 0;
  const char* name = SelectedName();
  char path[kFolderPathMax];
  // Without a selected name or a valid path it stops before the progress popup opens, as no
  // completion call would come to close it.
  if (!name || FmemFolder_MakePath(name, path, sizeof path) < 0) return -1;
  // Opened before the removal starts, so that its id is known when FmemFolder_OnDeleteDone runs.
  FmemFolder.progress_pane = OpenProgressPopup("Delete", "Deleting now...", 0);
  File_RemoveDir(path, FmemFolder_OnDeleteDone, 0);
  return 0;
}

// Serves as the completion call of making and renaming and has the system write its buffered file
// data out to the device. The arguments are not used.
int32_t FmemFolder_Sync(int32_t, intptr_t, const char*) {
  Log(kLogInfo, kLogSync, "Sync...");
  RunShellCommand("/bin/sync");
  RunShellCommand("/bin/sync");
  Log(kLogInfo, kLogSync, "...done");
  return 0;
}

int32_t FmemFolder_OnDeleteDone(int32_t line, intptr_t arg, const char* text) {
  // The flush comes first, so the progress popup stays up until the sync commands have been run.
  FmemFolder_Sync(line, arg, text);
  if (FmemFolder.progress_pane) ClosePopup(FmemFolder.progress_pane);
  FmemFolder.progress_pane = 0;
  return 0;
}
