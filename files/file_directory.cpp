// The File@Directory page: the user directories of one storage device (HDD, Memory Card or
// Network), made, renamed and deleted with their files through the file service; reserved and
// existing names are refused.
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
#include "files/file_all.h"
#include "framememory/fmem_file.h"
#include "kit/boxes.h"

namespace {

constexpr int32_t kDeviceKey = 1, kNewKey = 49, kRenameKey = 50, kDeleteKey = 51;
constexpr int32_t kErrorIcon = 2, kConfirmIcon = 1;
// The keyboard box is given the limit of 8, while the buffers hold 32 characters and the closing
// zero.
constexpr int32_t kNameMax = 8, kTypedMax = 32;
constexpr int32_t kLogFile = 20;
// New is greyed at these counts: HDD, Memory Card, Network.
constexpr int32_t kCapacity[3] = {199, 120, 200};
// Device names reserved by DOS and Windows. CheckName compares them without regard to case and on
// all three devices.
constexpr const char* kReserved[] = {"CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM0", "COM1", "COM2", "COM3",
                                     "COM4", "COM5", "COM6", "COM7",   "COM8", "COM9", "LPT0", "LPT1", "LPT2",
                                     "LPT3", "LPT4", "LPT5", "LPT6",   "LPT7", "LPT8", "LPT9"};

// Stays within HDD, Memory Card and Network, because kCapacity is indexed by g_device - 1.
int32_t g_device = FILE_DEVICE_HDD;
const char* g_label = nullptr;
// The selected row counted from 0, or -1 for none. The knob and the "No" column count from 1.
int32_t g_row = -1;
int32_t g_rows = 0;
// Set when a listing could not be started. Directory_Proc then tries again on each tick, and Fill
// leaves the list alone meanwhile.
int32_t g_reread = 0;
int32_t g_device_pane = 0, g_delete_pane = 0, g_progress_pane = 0;

const char* Label() { return g_label ? g_label : FileSingle_DeviceLabel(g_device); }
const FmemDirList* Dirs() { return FmemDirList_Of(g_device); }

// A listed name without the Memory Card's leading "/".
const char* Plain(const char* name) { return name[0] == '/' ? name + 1 : name; }
// Gives null when there is no list or no valid row, so callers test it before use. The pointer
// leads into the directory list itself and is not a copy.
const char* RowName() {
  const FmemDirList* d = Dirs();
  return d && g_row >= 0 && g_row < d->count ? d->entries[g_row].name : nullptr;
}

// SYSTEM and PWON_LD can be neither renamed nor deleted on HDD and Network. On the Memory Card the
// same names are ordinary directories. A null name is not fixed.
bool Fixed(const char* name) {
  return g_device != FILE_DEVICE_MEMORY_CARD && name &&
         (std::strcmp(Plain(name), "SYSTEM") == 0 || std::strcmp(Plain(name), "PWON_LD") == 0);
}

void UpdateButtons() {
  const FmemDirList* d = Dirs();
  const int32_t count = d ? d->count : 0;
  // On HDD the key is still usable at 198 directories and greyed at 199.
  BT_SetInhibit(kNewKey, count >= kCapacity[g_device - 1] ? 1 : 0);
  const bool none = g_row < 0 || Fixed(RowName());
  BT_SetInhibit(kRenameKey, none ? 1 : 0);
  BT_SetInhibit(kDeleteKey, none ? 1 : 0);
}

int32_t StartListing() {
  switch (g_device) {
    case FILE_DEVICE_HDD: return FmemDirList_ReadHdd();
    case FILE_DEVICE_MEMORY_CARD: return FmemDirList_ReadCard();
    case FILE_DEVICE_NETWORK: return FmemDirList_ReadNetwork();
    default: return -1;
  }
}

void Fill() {
  // With a retry pending, the directory list may still be that of an earlier reading.
  if (g_reread) return;
  const FmemDirList* d = Dirs();
  g_rows = d ? d->count : 0;
  List_SetRowCount(1, g_rows);
  for (int32_t r = 0; r < g_rows; ++r) {
    List_SetCell(1, 0, r, NumString(r + 1));
    List_SetCell(1, 1, r, d->entries[r].name);
    List_SetCell(1, 2, r, d->entries[r].info);
  }
  // An empty list gets the range 0 to 0, otherwise the range runs from 1 to the row count.
  NB_SetRange(1, g_rows > 0 ? 1 : 0, g_rows > 0 ? g_rows : 0);
  // The selection survives a refill as long as its row still exists. After Reread there is none,
  // because that sets g_row to -1.
  if (g_row >= 0 && g_row < g_rows) {
    NB_SetVar(1, g_row + 1);
    List_SetCurrentRow(1, g_row);
  } else {
    g_row = -1;
    NB_ClearVar(1);
  }
  UpdateButtons();
}

// Empties the page and starts a new listing. The rows come back through Fill, either called right
// after this or when the FILE_OP_LIST_DIR message arrives.
void Reread() {
  List_Clear(1);
  NB_ClearVar(1);
  g_reread = StartListing() < 0 ? 1 : 0;
  g_rows = 0;
  g_row = -1;
  BT_SetLabel(kDeviceKey, Label());
  UpdateButtons();
}

// A folder's path on the device; -1 (logged) when it would not fit, and nothing is to be done then.
int32_t PathOf(const char* name, char* out, size_t size) {
  // The name is appended to the card's root without a separator, so it must already carry any "/"
  // it needs. Listed names do; typed ones get it from ListedForm.
  if (g_device == FILE_DEVICE_MEMORY_CARD)
    return Text_Format(out, size, "folder path", "MYHOST:%s%s", GL_ImportDataPath, name);
  return FileAll_PlacePath(out, size, g_device, Plain(name), "", false);
}

// A typed name as the card's listing would name it: below a card root without a closing "/" the
// listed names keep the "/" of their place, and the path of a new name needs it too, or the folder
// would be made beside the card's root (".../usb1NAME") instead of in it. Below a root that ends in
// "/" the name is taken as typed.
void ListedForm(const char* name, char* out, size_t size) {
  const size_t root = std::strlen(GL_ImportDataPath);
  // The test for an empty root comes first, because root - 1 would wrap around for a length of 0.
  const bool slash = g_device == FILE_DEVICE_MEMORY_CARD && (root == 0 || GL_ImportDataPath[root - 1] != '/');
  std::snprintf(out, size, "%s%s", slash ? "/" : "", name);
}

// Reply callback for making and renaming. The sync has the system write its buffered data out to
// the storage device.
int32_t SyncStep(int32_t, intptr_t, const char*) {
  Log(1, kLogFile, "Sync...");
  RunShellCommand("/bin/sync");
  RunShellCommand("/bin/sync");
  Log(1, kLogFile, "...done");
  return 0;
}

// The progress popup closes only after the sync, so it stays visible until the data has been
// written out.
int32_t DeleteDone(int32_t line, intptr_t argument, const char* text) {
  SyncStep(line, argument, text);
  ClosePopup(g_progress_pane);
  g_progress_pane = 0;
  return 0;
}

// The typed name (sanitized into out) when it may be made; else the refusal is shown.
bool CheckName(const char* text, char* out, size_t size, bool rename) {
  char name[kTypedMax + 1];
  SafeStrCopy(name, text ? text : "", sizeof name);
  // The tests below work on the sanitized name, since that is the one to be created. A text that
  // sanitizes to nothing is refused as empty.
  Name_Sanitize(name);
  if (!name[0]) {
    OpenMessagePopup("Invalid Name", kErrorIcon, "Empty...");
    return false;
  }
  if (g_device == FILE_DEVICE_HDD && Str_CaseCompare(name, "PWON_LD") == 0) {
    OpenMessagePopup("Invalid Name", kErrorIcon, "The name \"PWON_LD\" cannot be used.");
    return false;
  }
  for (const char* r : kReserved)
    if (Str_CaseCompare(name, r) == 0) {
      // Static, so that the text outlives this call while the popup is shown.
      static char message[96];
      std::snprintf(message, sizeof message, "The name \"%s\" cannot be used.", name);
      OpenMessagePopup("Invalid Name", kErrorIcon, message);
      return false;
    }
  const FmemDirList* d = Dirs();
  for (int32_t i = 0; d && i < d->count; ++i) {
    // Compared without regard to case and without the card's leading "/", so "show1" is refused
    // beside "/SHOW1".
    if (Str_CaseCompare(Plain(d->entries[i].name), name) != 0) continue;
    // Renaming a directory to its own name ends silently. As case is ignored, this also covers a
    // change of case alone.
    if (rename && i == g_row) return false;
    OpenMessagePopup("Invalid Name", kErrorIcon, "The directory exists already...");
    return false;
  }
  SafeStrCopy(out, name, size);
  return true;
}

// Called by the keyboard box with the typed text. The list is not touched here; it is read again
// when the file service reports the operation.
int32_t OnNewTyped(intptr_t text) {
  char name[kTypedMax + 1], path[FILE_PATH_SIZE * 2];
  if (!CheckName(reinterpret_cast<const char*>(text), name, sizeof name, false)) return 0;
  // One character for a "/", 32 for the name and one for the closing zero.
  char listed[kTypedMax + 2];
  ListedForm(name, listed, sizeof listed);
  if (PathOf(listed, path, sizeof path) == 0) File_MakeDir(path, SyncStep, 0);
  return 0;
}

int32_t OnRenameTyped(intptr_t text) {
  // The row is looked up now and not when the keyboard opened, as a reread in between drops the
  // selection.
  const char* current = RowName();
  if (!current) return 0;
  char name[kTypedMax + 1], from[FILE_PATH_SIZE * 2], to[FILE_PATH_SIZE * 2];
  if (!CheckName(reinterpret_cast<const char*>(text), name, sizeof name, true)) return 0;
  char listed[kTypedMax + 2];
  ListedForm(name, listed, sizeof listed);
  // Nothing is renamed unless both paths fit.
  if (PathOf(current, from, sizeof from) == 0 && PathOf(listed, to, sizeof to) == 0)
    File_RenameDir(from, to, SyncStep, 0);
  return 0;
}

void SetDevice(int32_t code) {
  if (code == FILE_CODE_HDD) g_device = FILE_DEVICE_HDD;
  else if (code == FILE_CODE_CARD) g_device = FILE_DEVICE_MEMORY_CARD;
  // The pull-down offers Network only while the file server is mounted. An answer for it after an
  // unmount would make, rename and delete folders under the bare /var/nfs, on the panel's own disk
  // in place of the server's, and they would be hidden when the server is mounted again.
  else if (code == FILE_CODE_NETWORK && NfsMounted) g_device = FILE_DEVICE_NETWORK;
  else return;
  // Reached only for an accepted device; any other answer has already returned and leaves the page
  // unchanged.
  g_label = FileSingle_DeviceLabel(g_device);
  if (g_device == FILE_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
  Reread();
  Fill();
}

void OnButton(const char* path) {
  if (std::strcmp(path, "LOCAL@File@Directory@Device") == 0) {
    g_device_pane = FileStore_OpenDevicePopup(false, 110, 130);
  } else if (std::strcmp(path, "LOCAL@File@Directory@New") == 0) {
    Box_Open(BOX_KEYBOARD, "Make Directory", BoxArg(""), BoxArg(OnNewTyped), kNameMax, 0);
  } else if (std::strcmp(path, "LOCAL@File@Directory@Rename") == 0) {
    if (const char* name = RowName()) {
      // Static, so that the starting text remains valid after this function returns.
      static char start[FMEM_TEXT_SIZE];
      SafeStrCopy(start, Plain(name), sizeof start);
      Box_Open(BOX_KEYBOARD, "Make Directory", BoxArg(start), BoxArg(OnRenameTyped), kNameMax, 0);
    }
  } else if (std::strcmp(path, "LOCAL@File@Directory@Delete") == 0) {
    // Only asks the question; Delete runs when the popup closes with answer 1.
    if (RowName())
      g_delete_pane = OpenConfirmPopup("Delete", kConfirmIcon,
                                       "This operation will cause the directory to be\ndeleted.\n\nContinue?");
  }
}

void Delete() {
  const char* name = RowName();
  if (!name) return;
  char path[FILE_PATH_SIZE * 2];
  if (PathOf(name, path, sizeof path) < 0) return;
  g_progress_pane = OpenProgressPopup("Delete", "Deleting now...", 0);
  // When the removal cannot be started no reply will come, so the callback is called directly.
  // Otherwise the progress popup would stay open.
  if (File_RemoveDir(path, DeleteDone, 0) < 0) DeleteDone(0, 0, nullptr);
}

}  // namespace

int32_t Directory_Init(int32_t on) {
  if (!on) return 1;
  // Takes over the first File@All pane that shows a store, pane A before pane B. If neither does,
  // the device of the last visit is kept.
  for (int32_t pane = FILE_PANE_A; pane <= FILE_PANE_B; ++pane) {
    const int32_t d = FilePaneState[pane].device;
    if (d >= FILE_DEVICE_HDD && d <= FILE_DEVICE_NETWORK) {
      g_device = d;
      g_label = FilePaneState[pane].label;
      break;
    }
  }
  Reread();
  Fill();
  return 0;
}

int32_t Directory_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // The flag is cleared once a listing has started. The rows are filled later, by the
      // FILE_OP_LIST_DIR message.
      if (g_reread && StartListing() == 0) g_reread = 0;
      break;
    case LMSG_LISTSEL:
      // The list reports rows from 0 and the knob below reports from 1. Each branch updates the
      // other control, so that both show the same row.
      if (a == 1 && b >= 0 && b < g_rows) {
        g_row = static_cast<int32_t>(b);
        NB_SetVar(1, g_row + 1);
        UpdateButtons();
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= g_rows) {
        g_row = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, g_row);
        UpdateButtons();
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      // The stored ids are 0 when no popup is open, so a zero id must not be matched against them.
      if (a && a == g_device_pane) {
        g_device_pane = 0;
        SetDevice(static_cast<int32_t>(b));
      } else if (a && a == g_delete_pane) {
        g_delete_pane = 0;
        if (b == 1) Delete();
      }
      break;
    case LMSG_FILESTATUS:
    case LMSG_FILEJOBEND:
      if (a == FILE_OP_LIST_DIR) {
        Fill();
      } else if (a == FILE_OP_MAKE_DIR || a == FILE_OP_RENAME_DIR || a == FILE_OP_REMOVE_DIR) {
        // The directories have changed, so the rows are read anew instead of being adjusted in
        // place.
        Reread();
        Fill();
      }
      break;
    default:
      break;
  }
  return 0;
}

const ButtonRecord DirectoryButtons[] = {
    {kDeviceKey, "", nullptr, BT_PULLDOWN, 100, 80, 188, 119, BT_GENERIC, {"LOCAL@File@Directory@Device#*"}, KNOB_NONE, 0},
    {kNewKey, "New", nullptr, BT_JUMP_KEY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@File@Directory@New#*"}, KNOB_NONE, 0},
    {kRenameKey, "Rename", nullptr, BT_JUMP_KEY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@File@Directory@Rename#*"},
     KNOB_NONE, 0},
    {kDeleteKey, "Delete", nullptr, BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {"LOCAL@File@Directory@Delete#*"},
     KNOB_NONE, 0},
    {},
};
// Three columns, filled by Fill as cells 0, 1 and 2 of list 1. The second record closes the table.
const ListRecord DirectoryLists[] = {
    {1, 3, 12, 100, 150, {"No", "Name", "Detail"}, {50, 150, 200}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 150, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob 1 belongs to list 1. Its working range is set by Fill, because it depends on the number of
// directories.
const KnobRecord DirectoryKnobs[] = {
    {1, "No", 16, 0, 0, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair DirectoryPair = {Directory_Proc, Directory_Init};
