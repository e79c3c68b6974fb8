// The File@All page: the two device panes of the File@Single pages and one key per category; the
// direction keys run All Save, All Load or All Copy over the selected categories, the File Load
// Lock refuses locked categories, the load transfer starts after its searches and the units' file
// processing have ended, and continuous mode repeats a successful save or load.
#include <cstdio>
#include <cstring>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/page_record.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "core/devices.h"
#include "files/file_all.h"
#include "framememory/fmem_file.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"

namespace {

// Ids of the keys in FileAllButtons. The BT_ calls address a key by this number, so a constant and
// its table record must change together.
constexpr int32_t kDeviceA = 1, kDirA = 2, kDeviceB = 3, kDirB = 4, kLtoR = 5, kRtoL = 6, kClearKey = 8,
                  kSrcPatchKey = 9, kUsrSetupKey = 21, kVprocKey = 20, kFrameMemKey = 22;
constexpr int32_t kConfirmIcon = 1, kErrorIcon = 2;
constexpr uint32_t kWhite = 0xFFFFFF, kContinuousColour = 0xFF0000;

// The label stays empty here because RefreshPanes fills it at run time. A pane at x 110 ends at
// 198, just before the connecting line that FileAll_Init draws from 199.
constexpr ButtonRecord Pane(int32_t id, const char* item, int32_t x) {
  return {id, "", nullptr, BT_PULLDOWN, x, 137, x + 88, 176, BT_GENERIC, {item}, KNOB_NONE, 0};
}
constexpr ButtonRecord Toggle(int32_t id, const char* label, const char* item, int32_t x0, int32_t y0, int32_t x1,
                              int32_t y1, const char* caption = nullptr) {
  return {id, label, caption, BT_TOGGLE, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}
// The item is joined from literals, so name must be a string literal. For a table category it must
// also equal the row's name, since FileAll_PostStates posts under that name and ToggleRow finds
// the row by it.
#define CATEGORY(id, label, name, x, y) \
  Toggle(id, label, "LOCAL@File@All@Category@" name "#*", x, y, x + 84, y + 65, "Category")

// The File Load Lock flags of the category keys, in table row order.
struct LockedKey {
  int32_t key;
  int32_t row;
  int32_t flag;
};
// The row indexes FileAllCategoryTable and the flag indexes FileLoadLockMask, so moving a table
// row means changing this list too. Key 21, for example, stands for row 13 and lock flag 13. The
// frame-memory key 22 has no entry, so the lock check does not look at it.
constexpr LockedKey kLockKeys[] = {{17, 0, 0},  {18, 1, 1},  {19, 2, 2},  {20, 3, 3},  {21, 13, 13},
                                   {33, 4, 4},  {34, 5, 5},  {35, 6, 6},  {36, 7, 7},  {37, 8, 8},
                                   {49, 9, 9},  {50, 10, 10}, {51, 11, 11}, {52, 12, 12}};

// Ids of the open device popups, by pane, with 0 for none. OnPaneQuit compares the id of a closing
// popup with these to learn which question was answered.
int32_t g_device_pane[2] = {};
int32_t g_dir_pane[2] = {};
int32_t g_confirm_pane = 0;
// The operation that the open confirm popup stands for. Direction sets it and OnPaneQuit takes it
// when the popup closes.
enum Operation { NONE, SAVE, LOAD, COPY } g_confirm = NONE;
// The state last posted for the All Select key. AllSelect reads it to decide between selecting and
// clearing, so it has to be worked out anew whenever a row changes.
uint32_t g_all_selected = 1;
bool g_shown = false;

// A null on either side counts as different, even when both are null.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
// Goes by the shown label and not the device number, so TakeDevice must set the two together.
bool IsRegister(int32_t pane) { return Same(FilePaneState[pane].label, "Register"); }
bool AnyRegister() { return IsRegister(FILE_PANE_A) || IsRegister(FILE_PANE_B); }
// Relies on the device numbers running without a gap from HDD to Network.
bool IsStore(int32_t device) { return device >= FILE_DEVICE_HDD && device <= FILE_DEVICE_NETWORK; }
const char* Bool(uint32_t on) { return on ? "true" : "false"; }

// Replaces the HDD directory PWON_LD by SYSTEM. FileAll_Init does this for both panes on entry,
// while AfterPaneChoice does it only when GL_AutoLoad is 0. With GL_AutoLoad set, a chosen PWON_LD
// therefore lasts until the page is entered again.
void PwonLdToSystem(int32_t pane) {
  FilePane& fp = FilePaneState[pane];
  if (fp.device != FILE_DEVICE_HDD || !Same(fp.directory, "PWON_LD")) return;
  SafeStrCopy(fp.directory, "SYSTEM", sizeof fp.directory);
  // The remembered name changes as well, or choosing HDD again would bring PWON_LD back through
  // TakeDevice.
  SafeStrCopy(fp.remembered[FILE_DEVICE_HDD - 1], "SYSTEM", sizeof fp.remembered[0]);
}

void ListDirectories(int32_t pane) {
  switch (FilePaneState[pane].device) {
    case FILE_DEVICE_HDD: FmemDirList_ReadHdd(); break;
    case FILE_DEVICE_MEMORY_CARD: FmemDirList_ReadCard(); break;
    case FILE_DEVICE_NETWORK: FmemDirList_ReadNetwork(); break;
    default: break;
  }
}

// Register as the source means Save, Register as the target means Load, and two stores mean Copy.
// With Register on the left, L to R reads "Save" and R to L reads "Load".
void DirectionLabels() {
  const bool a = FilePaneState[FILE_PANE_A].device == FILE_DEVICE_REGISTER;
  const bool b = FilePaneState[FILE_PANE_B].device == FILE_DEVICE_REGISTER;
  BT_SetLabel(kLtoR, a ? "Save" : b ? "Load" : "Copy");
  BT_SetLabel(kRtoL, a ? "Load" : b ? "Save" : "Copy");
}

void RefreshPanes() {
  // Register has no directory, so its directory key is greyed. TakeDir depends on this, because it
  // indexes the remembered names by device - 1.
  BT_SetInhibit(kDirA, FilePaneState[FILE_PANE_A].device == FILE_DEVICE_REGISTER ? 1 : 0);
  BT_SetInhibit(kDirB, FilePaneState[FILE_PANE_B].device == FILE_DEVICE_REGISTER ? 1 : 0);
  for (int32_t pane = FILE_PANE_A; pane <= FILE_PANE_B; ++pane) ListDirectories(pane);
  BT_SetLabel(kDeviceA, FilePaneState[FILE_PANE_A].label);
  BT_SetLabel(kDirA, FilePaneState[FILE_PANE_A].directory);
  BT_SetLabel(kDeviceB, FilePaneState[FILE_PANE_B].label);
  BT_SetLabel(kDirB, FilePaneState[FILE_PANE_B].directory);
}

// Only the text "true" turns the link on; an empty or null value turns it off. The User Setup row
// is cleared before FileAll_PostStates so that the posted states already show it.
void ApplySrcPatchLink(const char* value) {
  if (Same(value, "true")) {
    // The link is on whatever the panes show; User Setup is taken out only while a pane is Register.
    if (AnyRegister()) FileAllCategoryTable[FILE_ALL_USRSETUP_ROW].selected = 0;
    FileAll_SrcPatchLink = 1;
  } else {
    FileAll_SrcPatchLink = 0;
  }
  FileAll_PostStates();
  // The link greys the Save direction: L to R when pane A is Register, R to L when pane B is.
  // Between two stores both directions are opened.
  if (FileAll_SrcPatchLink) {
    if (FilePaneState[FILE_PANE_A].device == FILE_DEVICE_REGISTER) {
      BT_SetInhibit(kLtoR, 1);
    } else if (FilePaneState[FILE_PANE_B].device != FILE_DEVICE_REGISTER) {
      BT_SetInhibit(kLtoR, 0);
      BT_SetInhibit(kRtoL, 0);
    } else {
      BT_SetInhibit(kRtoL, 1);
    }
    BT_SetInhibit(kUsrSetupKey, 1);
  } else {
    BT_SetInhibit(kLtoR, 0);
    BT_SetInhibit(kRtoL, 0);
    BT_SetInhibit(kUsrSetupKey, 0);
  }
  // This comes last because it overrides the block above: with no Register pane the link key is
  // greyed and User Setup is usable, even while the link is on.
  if (!AnyRegister()) {
    BT_SetInhibit(kSrcPatchKey, 1);
    BT_SetInhibit(kUsrSetupKey, 0);
  } else {
    BT_SetInhibit(kSrcPatchKey, 0);
  }
}

// Flips the whole table against the posted All Select state: 1 clears the rows, 0 selects them.
// While the link is on and a pane is Register, User Setup stays out in both cases.
void AllSelect() {
  const bool keep_usrsetup_out = FileAll_SrcPatchLink && AnyRegister();
  for (int32_t r = 0; FileAllCategoryTable[r].name[0]; ++r)
    FileAllCategoryTable[r].selected = g_all_selected != 1 && !(keep_usrsetup_out && r == FILE_ALL_USRSETUP_ROW);
  // Categories and frame memory exclude each other, so touching the categories drops frame memory
  // and frees the CLR Before Load key.
  FileAll_FrameMemSelected = 0;
  BT_SetInhibit(kClearKey, 0);
  FileAll_PostStates();
}

// Flips the row instead of setting it, so a caller that wants a row off must first know that it is
// on. A name that is not in the table changes nothing.
void ToggleRow(const char* name) {
  for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) {
    if (!Same(c->name, name)) continue;
    c->selected = !c->selected;
    FileAll_FrameMemSelected = 0;
    BT_SetInhibit(kClearKey, 0);
    FileAll_PostStates();
    return;
  }
}

// ---- Devices and directories -------------------------------------------------------------------

void OpenDevicePopup(int32_t pane) {
  // The panes are numbered 0 and 1, so 1 - pane is the other one.
  g_device_pane[pane] =
      FileStore_OpenDevicePopup(IsStore(FilePaneState[1 - pane].device), pane == FILE_PANE_B ? 460 : 110, 130);
}

bool TakeDevice(int32_t pane, int32_t code) {
  FilePane& fp = FilePaneState[pane];
  if (code == FILE_CODE_REGISTER) {
    fp.device = FILE_DEVICE_REGISTER;
    fp.label = "Register";
  } else if (code == FILE_CODE_HDD || code == FILE_CODE_CARD || code == FILE_CODE_NETWORK) {
    // The answer codes lie 0x100 apart and one step above the device numbers: 0x200 / 0x100 - 1
    // gives device 1, whose directory is kept in remembered[0].
    const int32_t device = code / 0x100 - 1;
    fp.device = device;
    fp.label = FileSingle_DeviceLabel(device);
    SafeStrCopy(fp.directory, fp.remembered[device - 1], sizeof fp.directory);
    // The scan is asked for before AfterPaneChoice reads the card's directory list.
    if (device == FILE_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
  } else {
    // Any other answer leaves the pane as it was, and the caller then skips the refresh.
    return false;
  }
  return true;
}

void OpenDirPopup(int32_t pane) {
  const FilePane& fp = FilePaneState[pane];
  g_dir_pane[pane] = FileStore_OpenDirPopup(fp.device, pane == FILE_PANE_B ? 560 : 210, 130, fp.directory);
}

bool TakeDir(int32_t pane, int32_t answer) {
  FilePane& fp = FilePaneState[pane];
  const char* name = FileStore_DirAnswer(fp.device, answer);
  if (!name) return false;
  SafeStrCopy(fp.directory, name, sizeof fp.directory);
  // Kept per device, so that switching to another device and back restores this directory.
  SafeStrCopy(fp.remembered[fp.device - 1], name, sizeof fp.remembered[0]);
  return true;
}

void AfterPaneChoice(int32_t pane) {
  // The name is replaced before RefreshPanes puts it on the key.
  if (GL_AutoLoad == 0) PwonLdToSystem(pane);
  ListDirectories(pane);
  RefreshPanes();
  DirectionLabels();
}

// ---- Operations ---------------------------------------------------------------------------------

void RunSave() {
  // GL_ContinuousLoad governs saves as well as loads. RepeatTick calls this function again when
  // FileAll_RepeatSaveTimer runs out.
  if (GL_ContinuousLoad != 0) FileAll_RepeatSave = 1;
  Page_Redraw();
  if (FileAll_FrameMemSelected) {
    // A negative result ends the save before any file is written.
    if (FileAllFm_ClearTarget(FileAll_SaveDevice, FileAll_SaveDir) < 0) return;
  } else {
    for (const FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) {
      if (!c->selected) continue;
      char path[256];
      // Every device other than HDD and Memory Card is treated as Network here.
      const int32_t d = FileAll_SaveDevice == FILE_DEVICE_HDD || FileAll_SaveDevice == FILE_DEVICE_MEMORY_CARD
                            ? FileAll_SaveDevice
                            : FILE_DEVICE_NETWORK;
      // The category's old folder is removed only when its path could be built. No callback is
      // given, so nothing here waits for the reply.
      if (FileAll_PlacePath(path, sizeof path, d, FileAll_SaveDir, c->name, false) == 0)
        File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
    }
  }
  // The order matters: the removals are issued first, then the commands are flushed and old
  // requests dropped, and only then do the save functions run. Requests added before the drop
  // would be at risk of going with the old ones.
  FileAll_FlushCommands();
  FileSingle_DropStaleRequests();
  if (FileAll_FrameMemSelected) {
    FileAllFm_Save();
  } else {
    for (const FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c)
      if (c->selected) c->save();
  }
  // With nothing selected, or nothing to save, the list is empty and no transfer starts.
  if (FileSingle_Requests) File_TransferList(&FileSingle_Requests, FileAll_CheckResults, 0);
}

void RunLoad() {
  if (GL_ContinuousLoad != 0) FileAll_RepeatLoad = 1;
  FileSingle_DropStaleRequests();
  // Zeroed before the load functions run, since the count is tested right after them to see
  // whether anything was begun.
  AllLoadCount = 0;
  if (FileAll_FrameMemSelected) {
    FileAllFm_Load();
    return;
  }
  for (const FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c)
    if (c->selected) c->load();
  // The transfer is not started here. The progress popup opened here stays up until DelayedStart
  // closes it and sends the request list.
  if (AllLoadCount > 0) {
    if (!build::FourMe) Log(5, 20, "+ AllLoadCount = %d", AllLoadCount);
    FileAll_ProgressPane = OpenProgressPopup("Load", "Preparing...", 0);
    FileAll_ShowMarks();
  }
}

void RunCopy() {
  Page_Redraw();
  if (FileAll_FrameMemSelected) {
    if (FileAllFm_ClearTarget(FileAll_CopyDstDevice, FileAll_CopyDstDir) < 0) return;
  } else {
    // The folders below are about to be removed, so a target that is not a store ends the copy
    // first.
    if (!IsStore(FileAll_CopyDstDevice)) return;
    for (const FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) {
      if (!c->selected) continue;
      char path[256];
      if (FileAll_PlacePath(path, sizeof path, FileAll_CopyDstDevice, FileAll_CopyDstDir, c->name, false) == 0)
        File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
    }
  }
  FileAll_FlushCommands();
  FileSingle_DropStaleRequests();
  if (FileAll_FrameMemSelected) {
    FileAllFm_Copy();
  } else {
    for (const FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c)
      if (c->selected) c->copy();
  }
  if (FileSingle_Requests) File_CopyDirList(&FileSingle_Requests, FileAll_CheckResults, 0);
}

void Direction(int32_t source, int32_t target) {
  // Only a load is subject to the lock. After a refusal the locked categories are deselected and
  // the direction key has to be pressed again.
  if (FilePaneState[target].device == FILE_DEVICE_REGISTER && FileAll_CheckLoadLock()) return;
  FileAll_FrameMemLoad = 0;
  const FilePane& s = FilePaneState[source];
  const FilePane& t = FilePaneState[target];
  if (s.device == FILE_DEVICE_REGISTER) {
    // The target is stored because the save runs later, from OnPaneQuit, when the confirm popup
    // has been answered.
    FileAll_SaveDevice = t.device;
    SafeStrCopy(FileAll_SaveDir, t.directory, sizeof FileAll_SaveDir);
    g_confirm = SAVE;
    g_confirm_pane = OpenConfirmPopup("All Save", kConfirmIcon,
                                      "This operation will cause the contents of \ntarget directory will be cleared "
                                      "before saving\nfiles.\n\n\nContinue?");
  } else if (t.device != FILE_DEVICE_REGISTER) {
    FileAll_CopySrcDevice = s.device;
    SafeStrCopy(FileAll_CopySrcDir, s.directory, sizeof FileAll_CopySrcDir);
    FileAll_CopyDstDevice = t.device;
    SafeStrCopy(FileAll_CopyDstDir, t.directory, sizeof FileAll_CopyDstDir);
    // RunCopy clears the target before it copies, so copying a directory onto itself would delete
    // the source.
    if (s.device == t.device && Same(s.directory, t.directory)) {
      OpenMessagePopup("Error", kErrorIcon,
                       "\"Source\" and \"Target\" are the same directory.\n\nPlease change the \"Source\" or the "
                       "\"Target\"\ndirectory.");
      return;
    }
    g_confirm = COPY;
    g_confirm_pane = OpenConfirmPopup("All Copy", kConfirmIcon,
                                      "This operation will cause the contents of \ntarget directory will be cleared "
                                      "before copying\nfiles.\n\n\nContinue?");
  } else {
    if (FileAll_FrameMemSelected) FileAll_FrameMemLoad = 1;
    // For a load the two FileAll_Save variables hold the source, not a target.
    FileAll_SaveDevice = s.device;
    SafeStrCopy(FileAll_SaveDir, s.directory, sizeof FileAll_SaveDir);
    g_confirm = LOAD;
    g_confirm_pane = OpenConfirmPopup("All Load", kConfirmIcon, "Are you sure?");
  }
}

// Runs on the ticks of an open pane and sends the request list once the timer has run out
// undisturbed. Zero means that no start is pending. With 3000 left and ticks of 100, the transfer
// starts on the thirtieth tick, provided no file processing comes between.
void DelayedStart(int32_t elapsed) {
  if (FileAll_StartTimer == 0) return;
  // While waiting, the timer stands still. When processing ends it is set to the full 3000 again,
  // and counting begins with the next tick.
  if (FileAll_StartWait) {
    if (!FileProcessingActive) {
      FileAll_StartWait = 0;
      FileAll_StartTimer = 3000;
    }
    return;
  }
  if (FileProcessingActive) {
    FileAll_StartWait = 1;
    FileAll_StartTimer = 3000;
    return;
  }
  FileAll_StartTimer -= elapsed;
  if (FileAll_StartTimer >= 1) return;
  FileAll_StartTimer = 0;
  ClosePopupOnTick(FileAll_ProgressPane);
  FileAll_ProgressPane = 0;
  if (FileSingle_Requests) File_TransferList(&FileSingle_Requests, FileAll_CheckResults, 0);
}

// The two timers run independently, and 0 means off. With 50 left and 60 elapsed the result is
// -10, so the timer is set to 0 and the operation runs once. Clearing it first leaves the
// operation free to have it set again.
void RepeatTick(int32_t elapsed) {
  if (FileAll_RepeatLoadTimer > 0) {
    FileAll_RepeatLoadTimer -= elapsed;
    if (FileAll_RepeatLoadTimer < 1) {
      FileAll_RepeatLoadTimer = 0;
      Page_Redraw();
      RunLoad();
    }
  }
  if (FileAll_RepeatSaveTimer > 0) {
    FileAll_RepeatSaveTimer -= elapsed;
    if (FileAll_RepeatSaveTimer < 1) {
      FileAll_RepeatSaveTimer = 0;
      Page_Redraw();
      RunSave();
    }
  }
}

// The prefix has 15 characters and the longest name used here has 15 too, so 64 leaves ample room.
// A longer name would be cut and never match.
bool IsKey(const char* path, const char* name) {
  char full[64];
  std::snprintf(full, sizeof full, "LOCAL@File@All@%s", name);
  return Same(path, full);
}

void OnButton(const char* path) {
  constexpr const char* kCategory = "LOCAL@File@All@Category@";
  // Tested before the category prefix, which this path shares; ToggleRow would otherwise search
  // the table for it.
  if (Same(path, "LOCAL@File@All@Category@FRAMEMEM")) FileAllFm_Toggle();
  else if (std::strncmp(path, kCategory, std::strlen(kCategory)) == 0) ToggleRow(path + std::strlen(kCategory));
  else if (IsKey(path, "All Select")) AllSelect();
  else if (IsKey(path, "CLR Before Load")) {
    FileAll_ClearBeforeLoad = !FileAll_ClearBeforeLoad;
    FileAll_PostStates();
  } else if (IsKey(path, "Src Patch Link")) SrcPatchLink_Toggle();
  else if (IsKey(path, "Device A")) OpenDevicePopup(FILE_PANE_A);
  else if (IsKey(path, "Device B")) OpenDevicePopup(FILE_PANE_B);
  else if (IsKey(path, "Dir A")) OpenDirPopup(FILE_PANE_A);
  else if (IsKey(path, "Dir B")) OpenDirPopup(FILE_PANE_B);
  else if (IsKey(path, "L to R")) Direction(FILE_PANE_A, FILE_PANE_B);
  else if (IsKey(path, "R to L")) Direction(FILE_PANE_B, FILE_PANE_A);
}

void OnPaneQuit(intptr_t pane, intptr_t answer) {
  for (int32_t p = FILE_PANE_A; p <= FILE_PANE_B; ++p) {
    if (pane == g_device_pane[p]) {
      g_device_pane[p] = 0;
      if (TakeDevice(p, static_cast<int32_t>(answer))) AfterPaneChoice(p);
    } else if (pane == g_dir_pane[p]) {
      g_dir_pane[p] = 0;
      if (TakeDir(p, static_cast<int32_t>(answer))) AfterPaneChoice(p);
    }
  }
  // Answer 1 runs the operation and anything else cancels it. Both variables are cleared first,
  // because the operation can open popups of its own.
  if (pane == g_confirm_pane && g_confirm_pane) {
    g_confirm_pane = 0;
    const Operation op = g_confirm;
    g_confirm = NONE;
    if (answer == 1) {
      if (op == SAVE) RunSave();
      else if (op == LOAD) RunLoad();
      else if (op == COPY) RunCopy();
    }
  }
  // Done after every popup, since a new device in a pane changes which keys the link greys.
  ApplySrcPatchLink(SrcPatchLink_Text());
}

}  // namespace

uint32_t FileAll_FrameMemSelected = 0;

// Posts the table and the flags to the keys' items and works out g_all_selected. Code that changes
// a selection calls this afterwards, or the keys and the next All Select would go by the old
// state.
int32_t FileAll_PostStates() {
  bool all = true;
  for (const FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) {
    Local_PostF("LOCAL@File@All@Category@%s#%s", c->name, Bool(c->selected));
    all = all && c->selected;
  }
  g_all_selected = all ? 1 : 0;
  if (!all) {
    // While the link keeps User Setup out, the rest can still count as "all". If User Setup is the
    // first unselected row and a pane is Register, All Select shows true; without this, AllSelect
    // could never clear the rows again.
    const FileAllCategory* first = FileAllCategoryTable;
    while (first->name[0] && first->selected) ++first;
    if (Same(first->name, "USRSETUP") && FileAll_SrcPatchLink) g_all_selected = AnyRegister() ? 1 : 0;
  }
  Local_PostF("LOCAL@File@All@All Select#%s", Bool(g_all_selected));
  Local_PostF("LOCAL@File@All@CLR Before Load#%s", Bool(FileAll_ClearBeforeLoad));
  Local_PostF("LOCAL@File@All@Category@FRAMEMEM#%s", Bool(FileAll_FrameMemSelected));
  Local_PostF("LOCAL@File@All@Src Patch Link#%s", Bool(FileAll_SrcPatchLink));
  if (FileAll_SrcPatchLink && AnyRegister()) BT_SetState(kUsrSetupKey, BT_STATE_OFF);
  return 0;
}

// Returns 1 when a lit category key is locked, after showing the message and deselecting those
// categories, and 0 when the load may go on.
int32_t FileAll_CheckLoadLock() {
  bool any = false;
  for (const LockedKey& k : kLockKeys)
    any = any || (BT_IsOn(k.key) && FileLoadLockMask[k.flag] != 0);
  if (!any) return 0;
  Box_Open(4, "Load", 2,
           reinterpret_cast<intptr_t>("The categories set on the \"File Load Lock\n(Menu 7317.2)\" cannot be loaded.\n"
                                      "The categories set as \"Lock\" will not be\nselected.\nPlease confirm the "
                                      "categories again and load."),
           0, 0);
  // The lit state is tested again because ToggleRow flips: a locked key that is already off would
  // be switched on.
  for (const LockedKey& k : kLockKeys)
    if (BT_IsOn(k.key) && FileLoadLockMask[k.flag] != 0) ToggleRow(FileAllCategoryTable[k.row].name);
  return 1;
}

int32_t FileAll_Init(int32_t on) {
  if (!on) {
    g_shown = false;
    Net_SendCommand("remove File@Src Patch Link");
    FileAllFm_FreeFiles();
    return 1;
  }
  g_shown = true;
  // From here until the matching remove, changes of the link arrive as MSG_ITEM and go to
  // ApplySrcPatchLink.
  Net_SendCommand("add File@Src Patch Link");
  PwonLdToSystem(FILE_PANE_A);
  PwonLdToSystem(FILE_PANE_B);
  // A frame-memory selection survives leaving the page. Otherwise CLR Before Load starts switched
  // off on each visit.
  if (FileAll_FrameMemSelected) {
    BT_SetInhibit(kClearKey, 1);
  } else {
    FileSingle_Category = 46;
    FileAll_ClearBeforeLoad = 0;
  }
  RefreshPanes();
  DirectionLabels();
  FileAll_PostStates();
  Draw_Text(110, 120, "Device", 3, kWhite);
  Draw_Text(210, 120, "Directory", 3, kWhite);
  Draw_Text(406, 120, "Device", 3, kWhite);
  Draw_Text(506, 120, "Directory", 3, kWhite);
  // Joins the device key to the directory key: 199 + 11 is 210, where the directory key begins.
  // The second line does the same from 495 to 506.
  Draw_HLine(199, 156, 11, kWhite);
  Draw_HLine(495, 156, 11, kWhite);
  if (!NewFrameMemoryMode) {
    BT_SetHiddenQuick(kFrameMemKey, 1);
    // swmenu4 offers Video Proc Memory only beside the frame-memory key; hidden, the row still
    // keeps its flag and takes part in the operations.
    if (build::FourMe) BT_SetHidden(kVprocKey, 1);
  }
  MenuMacro_CopyInfo();
  ApplySrcPatchLink(SrcPatchLink_Text());
  // Entering the page ends a continuous run that was still going.
  FileAll_RepeatLoad = FileAll_RepeatSave = 0;
  FileAll_RepeatLoadTimer = FileAll_RepeatSaveTimer = 0;
  // A load's delayed start runs under its progress pane, which holds the page; a count left from a
  // pane closed some other way must not start an old request list on this visit.
  FileAll_StartTimer = 0;
  if (GL_ContinuousLoad != 0) Draw_Text(280, 230, "))) Continuous (((", 9, kContinuousColour);
  return 0;
}

int32_t FileAll_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  switch (code) {
    case MSG_TICK:
      if (a > 0) RepeatTick(static_cast<int32_t>(a));
      break;
    case MSG_PANETICK:
      if (a > 0) DelayedStart(static_cast<int32_t>(a));
      break;
    case MSG_ITEM:
      // A missing value is passed on as an empty text, which turns the link off.
      if (a && Same(reinterpret_cast<const char*>(a), "File@Src Patch Link"))
        ApplySrcPatchLink(b ? reinterpret_cast<const char*>(b) : "");
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      if (a) OnPaneQuit(a, b);
      break;
    default:
      // Messages this page does not handle go to the frame-memory part with their arguments
      // unchanged.
      FileAllFm_OnMessage(code, a, b, c, d);
      break;
  }
  return 0;
}

// The category columns are 98 apart, an 84 wide key and a gap of 14, and the rows are 88 apart.
// The empty record closes the table.
const ButtonRecord FileAllButtons[] = {
    Pane(kDeviceA, "LOCAL@File@All@Device A#*", 110),
    Pane(kDirA, "LOCAL@File@All@Dir A#*", 210),
    Pane(kDeviceB, "LOCAL@File@All@Device B#*", 406),
    Pane(kDirB, "LOCAL@File@All@Dir B#*", 506),
    {kLtoR, "", nullptr, BT_ARROW_RIGHT, 310, 90, 394, 155, BT_GENERIC, {"LOCAL@File@All@L to R#*"}, KNOB_NONE, 0},
    {kRtoL, "", nullptr, BT_ARROW_LEFT, 310, 160, 394, 225, BT_GENERIC, {"LOCAL@File@All@R to L#*"}, KNOB_NONE, 0},
    Toggle(7, "All Select", "LOCAL@File@All@All Select#*", 504, 185, 588, 250),
    Toggle(kClearKey, "CLR Before\nLoad", "LOCAL@File@All@CLR Before Load#*", 130, 185, 214, 250),
    Toggle(kSrcPatchKey, "Src Patch\nLink", "LOCAL@File@All@Src Patch Link#*", 220, 185, 314, 250),
    CATEGORY(17, "Setup", "SETUP", 112, 272),
    CATEGORY(18, "Initial\nStatus", "INITSTAT", 210, 272),
    CATEGORY(19, "Key\nMemory", "KEYMEM", 308, 272),
    CATEGORY(20, "Video Proc\nMemory", "VPROCMEM", 406, 272),
    CATEGORY(21, "User\nSetup", "USRSETUP", 504, 272),
    CATEGORY(33, "Effect", "EFFECT", 112, 360),
    CATEGORY(34, "Snapshot", "SNAPSHOT", 210, 360),
    CATEGORY(35, "Wipe\nSnapshot", "WSNAP", 308, 360),
    CATEGORY(36, "DME\nSnapshot", "DSNAP", 406, 360),
    CATEGORY(37, "Key\nSnapshot", "KSNAP", 504, 360),
    CATEGORY(49, "Shotbox", "SHOTBOX", 112, 448),
    CATEGORY(50, "Macro", "MACRO", 210, 448),
    CATEGORY(51, "Macro\nAttachment", "MACROATC", 308, 448),
    CATEGORY(52, "Menu\nMacro", "MENUMACRO", 406, 448),
    CATEGORY(22, "Frame\nMemory", "FRAMEMEM", 602, 272),
    {},
};

const PageProcPair FileAllPair = {FileAll_Proc, FileAll_Init};
