// Frame Mem > External Device > DDR/VTR of the folder/clip edition. The first switcher plays its
// stills and clips out as video for a deck to record (backup) and takes a recording back into its
// frame memory (restore); the "File Name Data" record it leaves is saved and loaded on the File
// menu. Each run has two steps: the page starts the switcher's work, waits and asks the operator to
// start the deck, then follows the progress of the transfer and of the switcher's post-processing
// to the result. The switcher reports under "16@Frame Mem@External Device@...".
#include "framememory/fm2_ext_device.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "kit/draw.h"
#include "kit/text.h"

const ButtonRecord Fm2DevBackupButtons[] = {
    {17, "Clip/Still", "Backup Enable", BT_TOGGLE, 112, 272, 196, 337, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Backup DDR@Clip/Still#*"}, KNOB_NONE, 0},
    {18, "Ext Clip", "Backup Enable", BT_TOGGLE, 210, 272, 294, 337, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Backup DDR@Ext Clip#*"}, KNOB_NONE, 0},
    {19, "Backup\nStart", nullptr, BT_MOMENTARY, 308, 272, 392, 337, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Backup DDR@Backup Start#*"}, KNOB_NONE, 0},
    {51, "File >\nFile Name\nData", nullptr, BT_JUMP, 308, 448, 392, 513, BT_GENERIC, {"#71530000"}, KNOB_NONE, 0},
    {},
};

const ButtonRecord Fm2DevRestoreButtons[] = {
    {19, "File >\nFile Name\nData", nullptr, BT_JUMP, 308, 272, 392, 337, BT_GENERIC, {"#71530000"}, KNOB_NONE, 0},
    {49, "Clip/Still", "Restore Enable", BT_TOGGLE, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Clip/Still#*"}, KNOB_NONE, 0},
    {50, "Ext Clip", "Restore Enable", BT_TOGGLE, 210, 448, 294, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Ext Clip#*"}, KNOB_NONE, 0},
    {51, "Append", "Restore Type", BT_TOGGLE, 406, 448, 490, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Append#*"}, KNOB_NONE, 0},
    {52, "Replace", "Restore Type", BT_TOGGLE, 308, 448, 392, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Replace#*"}, KNOB_NONE, 0},
    {53, "Restore\nStart", nullptr, BT_MOMENTARY, 504, 448, 588, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Ext Dev@Restore DDR@Restore Start#*"}, KNOB_NONE, 0},
    {},
};

// One cell: the File Name Data beside the arrow to (backup) or from (restore) the File menu key.
const ListRecord Fm2DevBackupLists[] = {
    {1, 1, 1, 112, 448, {"File Name Data"}, {125}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord Fm2DevRestoreLists[] = {
    {1, 1, 1, 112, 272, {"File Name Data"}, {125}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const PageProcPair Fm2DevBackupPair = {Fm2DevBackup_Proc, Fm2DevBackup_Create};
const PageProcPair Fm2DevRestorePair = {Fm2DevRestore_Proc, Fm2DevRestore_Create};

Fm2DevState Fm2Dev = {BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF,
                      0, 100, 0, -1, 0, 0, 0, 0, "", 0};

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kNoticeIcon = 0, kWarningIcon = 1, kErrorIcon = 2;
constexpr int32_t kYes = 1, kCancelKey = 1;
constexpr int32_t kValueSize = 256;
// The switcher needs this long to prepare a backup: less at 720p and above.
constexpr int32_t kPrepareMsHd = 10000, kPrepareMsSd = 20000;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr const char* kItem = "@Frame Mem@External Device@";

// What differs between the two pages; the run itself is one machine.
struct DevPage {
  bool backup;
  const char* title;
  const char* item;  // "<item>", "<item> Cancel" and "Progress <item>" under kItem
  const char* completed;
  int32_t clipStillKey, extClipKey;
  int32_t* clipStill;
  int32_t* extClip;
};
const DevPage kBackupPage = {true, "Backup", "Backup to DDR/VTR",
                             "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)", 17, 18,
                             &Fm2Dev.backupClipStill, &Fm2Dev.backupExtClip};
const DevPage kRestorePage = {false, "Restore", "Restore from DDR/VTR", "Restore was Completed.", 49, 50,
                              &Fm2Dev.restoreClipStill, &Fm2Dev.restoreExtClip};

constexpr int32_t kBackupStart = 19;
constexpr int32_t kAppend = 51, kReplace = 52, kRestoreStart = 53;

bool On(int32_t kept) { return kept == BT_STATE_ON; }

bool ExtClipAllowed() {
  if (SwrModelType == 4) return false;
  if (SwrModelType == 16 && FMClip_GetFmSelect() > 1) return false;
  return FMCtrl_IsExtendedCapacity() == 1;
}

// "<a>,<b>,..." cut into at most `max` fields of a copy of the value; the number of fields.
int32_t Fields(const char* value, char (&buffer)[kValueSize], char** f, int32_t max) {
  SafeStrCopy(buffer, value, sizeof buffer);
  return Split_Commas(buffer, f, max);
}

void ClosePane(int32_t* pane) {
  const int32_t id = *pane;
  *pane = 0;  // a close by the page is no answer
  if (id) ClosePopup(id);
}

bool PaneOpen(int32_t pane) { return pane != 0 && IsPopupOpen(pane); }

void ShowDeviceError(const DevPage& page, int32_t code) {
  char text[FM2_DEV_ERROR_SIZE];
  const int32_t icon = Fm2Dev_ErrorText(code, text, sizeof text);
  OpenMessagePopup(page.title, icon, text);
}

void OpenPleaseWait(const DevPage& page) {
  Fm2Dev.remaining = 100;
  Fm2Dev.postProcessing = 1;
  Fm2Dev.waitPane = OpenProgressPopup(page.title, "Please wait for a while.", 1);
}

void SendCancel(const DevPage& page) {
  Fm2Dev.cancelled = 1;
  Net_SendCommandF("put 16%s%s Cancel#", kItem, page.item);
  OpenPleaseWait(page);
}

// ---- Keys ----------------------------------------------------------------------------------------

void UpdateBackupButtons() {
  BT_SetInhibitAll(0);
  if (!ExtClipAllowed()) {
    Fm2Dev.backupExtClip = BT_STATE_OFF;
    BT_SetInhibit(kBackupPage.extClipKey, 1);
  }
  BT_SetState(kBackupPage.clipStillKey, Fm2Dev.backupClipStill);
  BT_SetState(kBackupPage.extClipKey, Fm2Dev.backupExtClip);
  BT_SetInhibit(kBackupStart, !On(Fm2Dev.backupClipStill) && !On(Fm2Dev.backupExtClip) ? 1 : 0);
}

void UpdateRestoreButtons() {
  BT_SetInhibitAll(0);
  const bool have_data = Fm2Dev.fileNameData[0] != '\0';
  if (!have_data) {
    BT_SetInhibit(kRestorePage.clipStillKey, 1);
    BT_SetInhibit(kRestorePage.extClipKey, 1);
  } else if (ExtClipAllowed()) {
    // Ext clips are only ever added to what the frame memory holds.
    if (On(Fm2Dev.restoreExtClip)) {
      Fm2Dev.restoreAppend = BT_STATE_ON;
      Fm2Dev.restoreReplace = BT_STATE_OFF;
      BT_SetInhibit(kReplace, 1);
    }
  } else {
    Fm2Dev.restoreExtClip = BT_STATE_OFF;
    BT_SetInhibit(kRestorePage.extClipKey, 1);
  }
  BT_SetState(kRestorePage.clipStillKey, Fm2Dev.restoreClipStill);
  BT_SetState(kRestorePage.extClipKey, Fm2Dev.restoreExtClip);
  BT_SetState(kAppend, Fm2Dev.restoreAppend);
  BT_SetState(kReplace, Fm2Dev.restoreReplace);
  const bool none = !On(Fm2Dev.restoreClipStill) && !On(Fm2Dev.restoreExtClip);
  BT_SetInhibit(kRestoreStart, none || !have_data ? 1 : 0);
}

void UpdateButtons(const DevPage& page) {
  if (page.backup) UpdateBackupButtons();
  else UpdateRestoreButtons();
}

// Clip/Still and Ext Clip exclude each other; a key that is on goes off.
void PressEnable(const DevPage& page, bool clip_still) {
  int32_t* pressed = clip_still ? page.clipStill : page.extClip;
  int32_t* other = clip_still ? page.extClip : page.clipStill;
  if (On(*pressed)) {
    *pressed = BT_STATE_OFF;
  } else {
    *pressed = BT_STATE_ON;
    *other = BT_STATE_OFF;
  }
  UpdateButtons(page);
}

void StartBackup() {
  const int32_t bank = On(Fm2Dev.backupClipStill) ? 0 : On(Fm2Dev.backupExtClip) ? 1 : -1;
  if (bank < 0) return;
  // The switcher needs two free frames to play the backup out.
  if (FmStoreNumber[bank] <= 1) {
    OpenMessagePopup("Backup", kErrorIcon,
                     "Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
    return;
  }
  Fm2Dev.cancelled = 0;
  Fm2Dev.remaining = 100;
  Fm2Dev.output = FMClip_GetFmSelect();
  Net_SendCommandF("put 16%sBackup to DDR/VTR#%d,%d,0", kItem, Fm2Dev.output, bank);
  Fm2Dev.preparingPane = OpenProgressPopup("Backup", "Preparing now ...", 0);
  Fm2Dev.waitCounter = 0;
}

void AskRestore() {
  Fm2Dev.confirmPane = OpenConfirmPopup(
      "Restore", kWarningIcon,
      "Are you sure you want to restore?\n\nPlease start playback on DDR/VTR\nbefore pressing 'Yes' button.");
  Fm2Dev.cancelled = 0;
  Fm2Dev.remaining = 100;
}

void OnButton(const DevPage& page, const char* path) {
  char wanted[96];
  const auto is = [&](const char* key) {
    std::snprintf(wanted, sizeof wanted, "LOCAL@Frame Mem@Ext Dev@%s DDR@%s", page.backup ? "Backup" : "Restore",
                  key);
    return std::strcmp(path, wanted) == 0;
  };
  if (is("Clip/Still")) {
    PressEnable(page, true);
  } else if (is("Ext Clip")) {
    PressEnable(page, false);
  } else if (page.backup && is("Backup Start")) {
    StartBackup();
  } else if (!page.backup && is("Append")) {
    Fm2Dev.restoreAppend = BT_STATE_ON;
    Fm2Dev.restoreReplace = BT_STATE_OFF;
    UpdateButtons(page);
  } else if (!page.backup && is("Replace")) {
    Fm2Dev.restoreReplace = BT_STATE_ON;
    Fm2Dev.restoreAppend = BT_STATE_OFF;
    UpdateButtons(page);
  } else if (!page.backup && is("Restore Start")) {
    AskRestore();
  }
}

// ---- Panes ---------------------------------------------------------------------------------------

// The preparing wait, counted in the ticks the panes get.
void OnPaneTick(intptr_t elapsed) {
  if (Fm2Dev.waitCounter < 0 || elapsed < 0) return;
  const int32_t limit = SwrIsHd ? kPrepareMsHd : kPrepareMsSd;
  const int64_t counter = static_cast<int64_t>(Fm2Dev.waitCounter) + elapsed;
  if (counter <= limit) {
    Fm2Dev.waitCounter = static_cast<int32_t>(counter);
    if (Fm2Dev.preparingPane) SetPopupProgress(Fm2Dev.preparingPane, static_cast<int32_t>(counter * 100 / limit), "");
    return;
  }
  Fm2Dev.waitCounter = -1;
  // The tick runs inside the preparing pane's own: it goes at the end of it.
  if (Fm2Dev.preparingPane) ClosePopupOnTick(Fm2Dev.preparingPane);
  Fm2Dev.preparingPane = 0;
  Fm2Dev.confirmPane = OpenConfirmPopup(
      "Backup", kWarningIcon,
      "Are you sure you want to backup?\n\nPlease start recording on DDR/VTR before\npressing 'Yes' button.");
}

bool TakePane(int32_t* pane, intptr_t id) {
  if (*pane == 0 || *pane != id) return false;
  *pane = 0;
  return true;
}

void OnConfirmed(const DevPage& page, intptr_t answer) {
  if (page.backup) {
    if (answer == kYes) {
      Net_SendCommandF("put 16%sBackup to DDR/VTR#%d,%d,1", kItem, Fm2Dev.output, On(Fm2Dev.backupExtClip) ? 1 : 0);
      Fm2Dev.executingPane = OpenProgressPopup("Backup", "Executing now ...", 1);
    } else {
      // The switcher has prepared: it must still clean up, and the page waits for it.
      SendCancel(page);
    }
    return;
  }
  if (answer != kYes || (!On(Fm2Dev.restoreClipStill) && !On(Fm2Dev.restoreExtClip))) return;
  Fm2Dev.output = FMClip_GetFmSelect();
  Net_SendCommandF("put 16%sRestore from DDR/VTR#%d,%d,%d", kItem, Fm2Dev.output, On(Fm2Dev.restoreClipStill) ? 0 : 1,
                   On(Fm2Dev.restoreAppend) ? 1 : 0);
  Fm2Dev.executingPane = OpenProgressPopup("Restore", "Executing now ...", 1);
}

void OnPaneQuit(const DevPage& page, intptr_t id, intptr_t answer) {
  if (id == 0) return;
  if (TakePane(&Fm2Dev.confirmPane, id)) {
    OnConfirmed(page, answer);
  } else if (TakePane(&Fm2Dev.executingPane, id)) {
    if (answer == kCancelKey) SendCancel(page);
  } else if (TakePane(&Fm2Dev.waitPane, id)) {
    // The switcher carries on; the operator only stops waiting for it.
  }
}

// ---- Messages ------------------------------------------------------------------------------------

void OnFileNameData(const DevPage& page, const char* value) {
  // The first character is the switcher's own; the name follows.
  SafeStrCopy(Fm2Dev.fileNameData, value[0] ? value + 1 : value, sizeof Fm2Dev.fileNameData);
  List_SetCell(kList, 0, 0, Fm2Dev.fileNameData);
  List_Refresh(kList);
  if (!page.backup) UpdateButtons(page);
}

void OnCancelResult(const DevPage& page, const char* value) {
  int32_t n = 0;
  if (!Num_Read("DDR/VTR cancel result", value, INT32_MIN, INT32_MAX, &n) || n >= 0) return;
  if (!PaneOpen(Fm2Dev.waitPane)) return;
  ClosePane(&Fm2Dev.waitPane);
  Fm2Dev.postProcessing = 0;
  ShowDeviceError(page, n);
}

void OnResult(const DevPage& page, const char* value) {
  char buffer[kValueSize];
  char* f[4];
  int32_t n = 0;
  if (Fields(value, buffer, f, 4) < 4 || !Num_Read("DDR/VTR result", f[3], INT32_MIN, INT32_MAX, &n) || n >= 0)
    return;
  if (page.backup) {
    if (PaneOpen(Fm2Dev.preparingPane)) {
      Fm2Dev.waitCounter = -1;
      ClosePane(&Fm2Dev.preparingPane);
    } else {
      ClosePane(&Fm2Dev.executingPane);
    }
  } else if (PaneOpen(Fm2Dev.executingPane)) {
    ClosePane(&Fm2Dev.executingPane);
  } else {
    // The post-processing failed: no completion follows the error.
    ClosePane(&Fm2Dev.waitPane);
    Fm2Dev.postProcessing = 0;
  }
  ShowDeviceError(page, n);
}

// The remaining percentage of a progress value, -1 when it has none.
int32_t Remaining(const char* value) {
  char buffer[kValueSize];
  char* f[3];
  int32_t remaining = -1;
  if (Fields(value, buffer, f, 3) < 3 || !Num_Read("DDR/VTR progress", f[1], 0, 100, &remaining)) return -1;
  return remaining;
}

void OnTransferProgress(const DevPage& page, const char* value) {
  const int32_t remaining = Remaining(value);
  // Only the running transfer moves on to the post-processing wait: a progress of a cancelled one
  // would open a second wait over the first, whose id would be lost, and one of no run of this page
  // would end in a completion message for a run it never started.
  if (remaining < 0 || !PaneOpen(Fm2Dev.executingPane)) return;
  Fm2Dev.remaining = remaining;
  SetPopupProgress(Fm2Dev.executingPane, 100 - remaining, "");
  if (remaining != 0) return;
  ClosePane(&Fm2Dev.executingPane);
  OpenPleaseWait(page);
}

// The operator may have closed the wait: the run goes on and its end still brings the message. A
// post-processing of no run of this page brings none.
void OnPostProcess(const DevPage& page, const char* value) {
  const int32_t remaining = Remaining(value);
  if (remaining < 0 || !Fm2Dev.postProcessing) return;
  Fm2Dev.remaining = remaining;
  if (PaneOpen(Fm2Dev.waitPane)) SetPopupProgress(Fm2Dev.waitPane, 100 - remaining, "");
  if (remaining != 0) return;
  ClosePane(&Fm2Dev.waitPane);
  Fm2Dev.postProcessing = 0;
  Fm2Dev.remaining = 100;
  if (Fm2Dev.cancelled) return;
  OpenMessagePopup(page.title, kNoticeIcon, page.completed);
  *page.clipStill = BT_STATE_OFF;
  *page.extClip = BT_STATE_OFF;
  UpdateButtons(page);
}

bool Has(const char* path, const char* item, const char* before, const char* after) {
  char wanted[96];
  std::snprintf(wanted, sizeof wanted, "%s%s%s%s", kItem, before, item, after);
  return std::strstr(path, wanted) != nullptr;
}

void OnValue(const DevPage& page, const char* path, const char* value) {
  if (Has(path, "File Name Data", "", "")) OnFileNameData(page, value);
  else if (Has(path, page.item, "", " Cancel")) OnCancelResult(page, value);
  else if (Has(path, page.item, "", "")) OnResult(page, value);
  else if (Has(path, page.item, "Progress ", "")) OnTransferProgress(page, value);
  else if (std::strstr(path, "@Frame Mem@Progress Post-Process")) OnPostProcess(page, value);
}

// ---- Page ----------------------------------------------------------------------------------------

void Subscribe(const DevPage& page, const char* word) {
  Net_SendCommandF("%s 16%s%s", word, kItem, page.item);
  Net_SendCommandF("%s 16%sFile Name Data", word, kItem);
}

int32_t Create(const DevPage& page, int32_t on) {
  if (!on) {
    Subscribe(page, "remove");
    return 1;
  }
  Fm2Dev.preparingPane = Fm2Dev.confirmPane = Fm2Dev.executingPane = Fm2Dev.waitPane = 0;
  Fm2Dev.waitCounter = -1;
  Fm2Dev.cancelled = 0;
  Fm2Dev.postProcessing = 0;  // a run of an earlier visit or of the other page ends on its own
  Fm2Dev.fileNameData[0] = '\0';
  if (page.backup) {
    Blit_SurfaceUpd(245, 465, Graphics_Image(IMG_migiya));
    Draw_TextUpd(115, 234, "Step1 : Backup to DDR/VTR", 3, kWhite);
    Draw_TextUpd(115, 425, "Step2 : Save to memory", 3, kWhite);
  } else {
    Blit_SurfaceUpd(245, 289, Graphics_Image(IMG_hidariya));
    Draw_TextUpd(115, 242, "Step1 : Load from memory", 3, kWhite);
    Draw_TextUpd(115, 410, "Step2 : Restore from DDR/VTR", 3, kWhite);
  }
  UpdateButtons(page);
  Subscribe(page, "add");
  return 0;
}

int32_t Proc(const DevPage& page, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM:
      if (a && b) OnValue(page, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case MSG_PANETICK:
      if (page.backup) OnPaneTick(a);
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(page, reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT: OnPaneQuit(page, a, b); break;
    case LMSG_FMSELCHANGE: UpdateButtons(page); break;
    default: break;
  }
  return 0;
}

struct ErrorEntry {
  int32_t code;
  const char* text;
};
constexpr ErrorEntry kErrors[] = {
    {-1, "ERROR (-1)."},
    {-2, "External HDD Backup/Restore is\nrunning (-2)."},
    {-3, "FM file auto extraction is running (-3)."},
    {-4, "Clip is recording (-4)."},
    {-5, "FM DDR/VTR Backup/Restore is running (-5)."},
    {-6, "Invalid FM OutCh (-6)."},
    {-7, "Specified FM OutCh was locked (-7)."},
    {-8, "Restore failed, some Clip files cannot be\ndeleted on this board (-8)."},
    {-9, "FM 2nd board not exist (-9)."},
    {-10, "Not enough free register area for Backup\nor Restore process (-10)."},
    {-11, "Prepare failed, not any file was found on\nthis board (-11)."},
    {-12, "Backup failed, not prepared yet (-12)."},
    {-13, "Backup failed, bad Clip id (-13) ."},
    {-14, "Prepare failed, all one Clip create failed\n(-14)."},
    {-15, "Prepare failed, insufficient Clip id (-15)."},
    {-16, "Prepare failed, symbol files create failed\n(-16)."},
    {-17, "Prepare failed, all one Clip recall failed\n(-17)."},
    {-18, "Restore failed, Cannot find symbol files\non this tape (-18)."},
    {-19, "ERROR (-19). Bad register number."},
    {-20, "Restore failed, file name already exist ,\ntry to rename but unsuccessful (-20)."},
    {-21, "Cannot find the File Name Data, please\nload the File Name Data first (-21)."},
    {-22, "Prepare failed, because there is clip\nplaying (-22)."},
};
constexpr ErrorEntry kWarnings[] = {
    {-50, "Success!! But the number of folder\nexceeds the max limit(12) and the files\nexpected for the folders were "
          "restored in\nthe default folder (-50)!"},
    {-51, "Success!! But some still files had been\nrenamed because the same file name\nalready existed (-51)!"},
    {-52, "Success!! But some Clip files had been\nrenamed because the same Clip name\nalready existed (-52)!"},
};

}  // namespace

int32_t Fm2Dev_ErrorText(int32_t code, char* out, int32_t size) {
  if (!out || size <= 0) return kErrorIcon;
  const size_t limit = static_cast<size_t>(size < FM2_DEV_ERROR_SIZE ? size : FM2_DEV_ERROR_SIZE);
  for (const ErrorEntry& e : kErrors)
    if (e.code == code) {
      SafeStrCopy(out, e.text, limit);
      return kErrorIcon;
    }
  for (const ErrorEntry& e : kWarnings)
    if (e.code == code) {
      SafeStrCopy(out, e.text, limit);
      return kWarningIcon;
    }
  std::snprintf(out, limit, "ERROR (%d).", code);
  return kErrorIcon;
}

int32_t Fm2DevBackup_Create(int32_t on) { return Create(kBackupPage, on); }
int32_t Fm2DevBackup_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kBackupPage, code, a, b);
}
int32_t Fm2DevRestore_Create(int32_t on) { return Create(kRestorePage, on); }
int32_t Fm2DevRestore_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kRestorePage, code, a, b);
}
