// Frame Mem > External Device > External HDD of the folder/clip edition. Up to two switchers (codes
// 16 and 32) back their frame memory up to an external disk, restore it or format the disk; they
// report status, partitions, progress and results as values of "<16|32>@Frame Mem@External HDD@...".
// A running backup or restore keeps the operator in its page's group; while he is away the listener
// hands its messages to FmHdd_ProgressMsg / FmHdd_StatusMsg and queues the results for his return.
#include "framememory/fm2_hdd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

// The partition list beside the device box: name, directory 1 and the file counts.
const ListRecord Fm2HddLists[] = {
    {1, 3, 8, 100, 180, {nullptr, "Directory", "Num of Files"}, {110, 130, 130}, {LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 180, 430, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// The upper limit of 15 is a start value; SetKnob narrows the range to the partitions reported.
const KnobRecord Fm2HddKnobs[] = {
    {1, "Partition", 15, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair Fm2HddFormatPair = {Fm2HddFormat_Proc, Fm2HddFormat_Create};
const PageProcPair Fm2HddBackupPair = {Fm2HddBackup_Proc, Fm2HddBackup_Create};

Fm2HddState Fm2Hdd = {};
HddPartitionEntry HddPartitions[FM2_HDD_PARTITIONS] = {};

// The words shared with the external-HDD listener.
int32_t FmHdd_Finished = 0;       // the operation ended while its page was away
// FinishAway sets both words and Resume clears both, so they have to be changed together.
int32_t FmHdd_PanelReleased = 0;  // set and cleared with FmHdd_Finished: page lookup lets requests pass
int32_t FmHdd_Running = 0;        // the result has been shown
int32_t FmHdd_FinishedOp = 0;
// Results queued while the page is away. ReplayQueued takes each node off the head and frees it
// with MemFree, so nodes must come from the matching allocator and belong to this list alone.
FmHddPendingMsg* FmHdd_PendingList = nullptr;

// One active switcher of a listed model type is enough. The largest accepted type depends on the
// build, 2048 or 1024, and units without a device record are skipped.
int32_t FmHdd_IsAvailable() {
  const int32_t largest = build::FourMe ? 2048 : 1024;
  for (int32_t i = 0; i < ActiveSwrCount; ++i) {
    const DeviceRecord* r = Device_ActiveSwr(i);
    if (!r) continue;
    const int32_t t = r->model_type;
    if (t == 0 || t == 16 || t == 32 || t == 64 || t == 128 || t == 256 || t == 512 || t == largest) return 1;
  }
  return 0;
}

namespace {

constexpr int32_t kFirstUnitCode = 896;
constexpr int32_t kList = 1, kKnob = 1;
// Id 51 is used twice: Restore Replace on the Backup/Restore page and Format on the Format page.
// Code that touches it has to know which page is shown.
constexpr int32_t kRefresh = 49, kRename = 50, kRestoreReplace = 51, kRestoreAppend = 52, kBackupReplace = 53,
                  kBackupAppend = 54, kFormat = 51;
constexpr int32_t kRenameChars = 8;
constexpr int32_t kRenameWaits = 10;
constexpr uint32_t kRenameWaitMs = 98;
constexpr int32_t kNoticeIcon = 0, kWarningIcon = 1, kErrorIcon = 2;
constexpr int32_t kErrorTextSize = 256;
constexpr int32_t kValueSize = 256;
constexpr const char* kItem = "@Frame Mem@External HDD@";

bool Has(const char* path, const char* part) { return std::strstr(path, part) != nullptr; }
bool BackupPage() { return Fm2Hdd.backupPage == 1; }
bool Model256() { return SwrModelType == 256; }
// A nonzero state is enough for a unit to take part in an operation, while the status and
// partition reads ask for state 2.
bool BothUnits() { return Fm2Hdd.unitState[0] != 0 && Fm2Hdd.unitState[1] != 0; }
int32_t CurrentUnitIndex() { return Fm2Hdd.currentUnit == 32 ? 1 : 0; }
// With no unit selected currentUnit is 0 and neither index matches, so model, partition and name
// answers are then dropped.
bool IsCurrentUnit(int32_t u) { return Fm2Hdd.currentUnit != 0 && u == CurrentUnitIndex(); }

// The unit of a value: a path of unit code 16 begins with '1' and is unit 0; any other is unit 1.
int32_t UnitOfPath(const char* path) { return path[0] == '1' ? 0 : 1; }

// "<a>,<b>,..." split into at most `max` fields of a copy of the value; the number of fields.
int32_t Fields(const char* value, char (&buffer)[kValueSize], char** f, int32_t max) {
  // The fields point into the caller's buffer, so they are valid just as long as it is. Values
  // longer than 255 characters are cut before the split.
  SafeStrCopy(buffer, value, sizeof buffer);
  return Split_Commas(buffer, f, max);
}

// Gives the entries the names FMHDD1, FMHDD2 and so on until real ones arrive. A file count of -1
// means not reported yet, which OnFileNum tells apart from a reported 0.
void ResetPartitions() {
  for (int32_t k = 0; k < FM2_HDD_PARTITIONS; ++k) {
    HddPartitionEntry& e = HddPartitions[k];
    std::snprintf(e.name, sizeof e.name, "FMHDD%d", k + 1);
    e.directory[0] = '\0';
    e.fileText[0] = '\0';
    e.fileCount[0] = e.fileCount[1] = -1;
  }
}

bool CurrentHasDirectory() {
  return Fm2Hdd.currentPartition >= 0 && Fm2Hdd.currentPartition < FM2_HDD_PARTITIONS &&
         HddPartitions[Fm2Hdd.currentPartition].directory[0] != '\0';
}

int32_t X0() { return BackupPage() ? 445 : 405; }

// Repaints the name area alone, inside the frame that DrawDeviceBox drew, and clears the redraw
// request. Proc calls it at the tick after OnModel has stored a new name.
void DrawModelText() {
  const int32_t x0 = X0();
  Fill_Rect(x0 + 2, 108, 693, 154, 0x005A6E);
  Draw_TextWrap(x0 + 6, 116, 250, 40, Fm2Hdd.modelName, 3, 0xFFFFFF, 0);
  Screen_UpdateRect(x0, 76, 695, 156);
  Fm2Hdd.modelRedraw = 0;
}

void DrawDeviceBox() {
  const int32_t x0 = X0();
  const int32_t line = BackupPage() ? 250 : 290;
  Fill_Rect(x0, 76, 695, 106, 0x003241);
  Fill_Rect(x0, 106, 695, 156, 0x005A6E);
  Draw_VLine(x0, 76, 80, 0x003246);
  Draw_VLine(695, 76, 80, 0x003246);
  Draw_HLine(x0, 106, line, 0x146E82);
  Draw_HLine(x0, 156, line, 0x00465A);
  Draw_TextClip(x0 + 6, 86, 80, "Device", 3, 0xB4FFC8);
  Draw_TextWrap(x0 + 6, 116, 250, 40, Fm2Hdd.modelName, 3, 0xFFFFFF, 0);
}

// Sets the keys of the Backup/Restore page. Until both the model and the partitions are known,
// just Refresh is released. After that Rename and the restores also need a directory on the chosen
// partition, while a backup doesn't. Model type 256 has no append operations.
void UpdateButtons() {
  if (Swr_HasFunction31()) {
    BT_SetInhibitAll(1);
    return;
  }
  BT_SetInhibit(kRefresh, 0);
  if (!Fm2Hdd.modelKnown || !Fm2Hdd.partitionsKnown) {
    for (int32_t id = kRename; id <= kBackupAppend; ++id) BT_SetInhibit(id, 1);
    return;
  }
  const int32_t no_directory = CurrentHasDirectory() ? 0 : 1;
  BT_SetInhibit(kRename, no_directory);
  BT_SetInhibit(kRestoreReplace, no_directory);
  BT_SetInhibit(kRestoreAppend, no_directory || Model256() ? 1 : 0);
  BT_SetInhibit(kBackupReplace, 0);
  BT_SetInhibit(kBackupAppend, Model256() ? 1 : 0);
}

// Reads the unit states and the selected unit anew from the region area. It needs unitCount and
// regionKind set, and it must run before Subscribe, Start or BothUnits, which rely on unitState.
void RefreshUnits() {
  for (int32_t i = 0; i < 2; ++i) Fm2Hdd.unitState[i] = Fm2Hdd.unitCode[i] = 0;
  Fm2Hdd.currentUnit = 0;
  for (int32_t i = 0; i < Fm2Hdd.unitCount; ++i) {
    Fm2Hdd.unitState[i] = Region_GetState(Fm2Hdd.regionKind, kFirstUnitCode + i);
    Fm2Hdd.unitCode[i] = i == 0 ? 16 : 32;
  }
  const int32_t selected = Region_GetSelected(Fm2Hdd.regionKind);
  // The parity of the selected region code picks the unit: an even code such as 896 gives 16, an
  // odd one such as 897 gives 32. With nothing selected currentUnit stays 0.
  if (selected > 0) Fm2Hdd.currentUnit = selected % 2 ? 32 : 16;
  if (Fm2Hdd.unitState[0] == 0 && Fm2Hdd.unitState[1] == 0) {
    if (BackupPage()) {
      for (int32_t id = kRefresh; id <= kBackupAppend; ++id) BT_SetInhibit(id, 1);
    } else {
      BT_SetInhibit(kRefresh, 1);
      BT_SetInhibit(kFormat, 1);
    }
  } else if (BackupPage()) {
    UpdateButtons();
  } else {
    BT_SetInhibit(kRefresh, 0);
    BT_SetInhibit(kFormat, 0);
  }
  // Repeated at the end because the Format branch above has just released its keys.
  if (Swr_HasFunction31()) BT_SetInhibitAll(1);
}

// Sends "add" or "remove" for the result items of the page named by backupPage, for each unit that
// is present. Both words must see the same unit states and page, or items stay registered.
void Subscribe(const char* word) {
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u) {
    if (Fm2Hdd.unitState[u] == 0) continue;
    const int32_t code = Fm2Hdd.unitCode[u];
    if (BackupPage()) {
      Net_SendCommandF("%s %d@Frame Mem@External HDD@Restore", word, code);
      Net_SendCommandF("%s %d@Frame Mem@External HDD@Backup", word, code);
      if (!Model256()) {
        Net_SendCommandF("%s %d@Frame Mem@External HDD@Restore Append", word, code);
        Net_SendCommandF("%s %d@Frame Mem@External HDD@Backup Append", word, code);
      }
    } else {
      Net_SendCommandF("%s %d@Frame Mem@External HDD@Format", word, code);
      if (!Model256()) Net_SendCommandF("%s %d@Frame Mem@External HDD@15 Partition Format", word, code);
    }
  }
}

// The Backup/Restore page's "remove" lines, also sent when an operation ends while it is away.
void UnsubscribeBackupPage() {
  // When an operation ends while the operator is on another page, backupPage may stand for that
  // page. It is switched to 1 so that Subscribe names the backup and restore items, then put back.
  const int32_t keep = Fm2Hdd.backupPage;
  Fm2Hdd.backupPage = 1;
  Subscribe("remove");
  Fm2Hdd.backupPage = keep;
}

// The knob counts from 1 and currentPartition from 0. The range never drops below one value, even
// with no partitions.
void SetKnob() {
  NB_SetRange(kKnob, 1, std::max(Fm2Hdd.partitionCount, 1));
  NB_SetVar(kKnob, Fm2Hdd.currentPartition + 1);
}

void FillList() {
  // Model type 256 shows at most five partitions and no file counts.
  const int32_t rows = Model256() ? std::min(Fm2Hdd.partitionCount, 5) : Fm2Hdd.partitionCount;
  List_Clear(kList);
  for (int32_t k = 0; k < rows; ++k) {
    List_SetCell(kList, 0, k, HddPartitions[k].name);
    List_SetCell(kList, 1, k, HddPartitions[k].directory);
    if (!Model256()) List_SetCell(kList, 2, k, HddPartitions[k].fileText);
  }
  List_SetCurrentRow(kList, Fm2Hdd.currentPartition);
}

// ---- Messages ------------------------------------------------------------------------------------

int32_t ShowError(const char* title, int32_t code, int32_t unit) {
  char text[kErrorTextSize];
  const int32_t icon = Fm2Hdd_ErrorText(code, unit, text, sizeof text);
  const int32_t pane = OpenMessagePopup(title, icon, text);
  if (Fm2Hdd.refreshStatusError) Fm2Hdd.refreshStatusError = 0;
  else Fm2Hdd.messagePane = pane;
  return pane;
}

void ShowResult(const char* title) {
  // One real error is enough for the error icon; if the units gave warnings alone, the milder icon
  // is used.
  const int32_t icon = Fm2Hdd.resultKind[0] >= 2 || Fm2Hdd.resultKind[1] >= 2 ? kErrorIcon : kWarningIcon;
  Fm2Hdd.messagePane = OpenMessagePopup(title, icon, Fm2Hdd.resultText);
}

// Collects one unit's text behind the other's, so that an operation on two units ends in a single
// message. The kind returned is the icon number, which ShowResult compares.
void AppendResult(int32_t code, int32_t u) {
  char text[kErrorTextSize];
  Fm2Hdd.resultKind[u] = Fm2Hdd_ErrorText(code, u + 1, text, sizeof text);
  const size_t used = std::strlen(Fm2Hdd.resultText);
  std::snprintf(Fm2Hdd.resultText + used, sizeof Fm2Hdd.resultText - used, "%s\n\n", text);
}

void ClearResult() {
  Fm2Hdd.resultText[0] = '\0';
  Fm2Hdd.resultKind[0] = Fm2Hdd.resultKind[1] = 0;
}

bool ProgressOpen() { return Fm2Hdd.progressPane != 0 && IsPopupOpen(Fm2Hdd.progressPane); }

// The handle is cleared before the popup closes because OnPaneQuit takes the closing of a known
// progress pane for the operator's Cancel and would send cancel commands.
void CloseProgressPane() {
  const int32_t pane = Fm2Hdd.progressPane;
  Fm2Hdd.progressPane = 0;  // a close by the page is no Cancel
  if (pane) ClosePopup(pane);
}

// Leaves the busy state and frees the popup text prepared by Start. Each way a backup or restore
// can end has to come through here.
void EndOperation() {
  FmHdd_SetBusy(FM2_HDD_BACKUP_PAGE, 0);
  FreeHddText();
}

// Starts the chain of reads: Status here, then model name and partition info from OnStatus, then
// the names and file counts from OnPartitionInfo. On the Backup/Restore page the old contents go
// first, which keeps the operation keys off until the answers arrive.
void RefreshStatus() {
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u)
    if (Fm2Hdd.unitState[u] == 2) Net_SendCommandF("read %d@Frame Mem@External HDD@Status", Fm2Hdd.unitCode[u]);
  if (BackupPage()) {
    List_Clear(kList);
    Fm2Hdd.currentPartition = 0;
    Fm2Hdd.modelKnown = 0;
    Fm2Hdd.partitionCount = 0;
    ResetPartitions();
    Fm2Hdd.partitionsKnown = 0;
    UpdateButtons();
  }
  Fm2Hdd.modelName[0] = '\0';
  DrawModelText();
}

// ---- Answers -------------------------------------------------------------------------------------

void OnStatus(int32_t u, const char* value) {
  // A negative status is an error code and ends the chain for this unit. Otherwise the next two
  // reads follow, if the unit's state is still 2.
  int32_t n = 0;
  if (!Num_Read("External HDD status", value, INT32_MIN, INT32_MAX, &n)) return;
  if (n < 0) {
    Fm2Hdd.refreshStatusError = 1;
    ShowError("Refresh Status", n, u + 1);
    return;
  }
  if (Fm2Hdd.unitState[u] != 2) return;
  Net_SendCommandF("read %d@Frame Mem@External HDD@Model Name", Fm2Hdd.unitCode[u]);
  Net_SendCommandF("read %d@Frame Mem@External HDD@Partition Info", Fm2Hdd.unitCode[u]);
}

void OnModel(int32_t u, const char* value) {
  char buffer[kValueSize];
  char* f[2];
  int32_t status = 0;
  // The value is "<status>,<name>"; a missing field or an unreadable status drops the answer.
  if (Fields(value, buffer, f, 2) < 2 || !Num_Read("External HDD model status", f[0], INT32_MIN, INT32_MAX, &status))
    return;
  if (status < 0) {
    Fm2Hdd.refreshStatusError = 1;
    ShowError("Refresh Status", status, u + 1);
    return;
  }
  if (!IsCurrentUnit(u)) return;
  Fm2Hdd.modelKnown = 1;
  SafeStrCopy(Fm2Hdd.modelName, f[1], sizeof Fm2Hdd.modelName);
  // The name is painted at the next tick and not from here.
  Fm2Hdd.modelRedraw = 1;
  if (BackupPage()) UpdateButtons();
}

void OnPartitionInfo(int32_t u, const char* value) {
  int32_t n = 0;
  if (!Num_Read("External HDD partition count", value, INT32_MIN, INT32_MAX, &n)) return;
  if (n < 0) {
    Fm2Hdd.refreshStatusError = 1;
    ShowError("Refresh Status", n, u + 1);
    return;
  }
  if (!IsCurrentUnit(u)) return;
  // The count is cut to what the model type allows, which also keeps later indexes inside
  // HddPartitions.
  const int32_t most = Model256() ? 5 : FM2_HDD_PARTITIONS;
  if (n > most) {
    Log(2, 22, "External HDD: %d partitions reported, %d kept", n, most);
    n = most;
  }
  if (Fm2Hdd.unitState[u] == 2)
    for (int32_t k = 1; k <= n; ++k) {
      const int32_t code = Fm2Hdd.unitCode[u];
      Net_SendCommandF("read %d@Frame Mem@External HDD@Partition Name@%d", code, k);
      Net_SendCommandF("read %d@Frame Mem@External HDD@Directory Name@%d@1", code, k);
      if (!Model256()) {
        Net_SendCommandF("read %d@Frame Mem@External HDD@File Num@%d@%d", code, k, 0);
        Net_SendCommandF("read %d@Frame Mem@External HDD@File Num@%d@%d", code, k, 1);
      }
    }
  Fm2Hdd.partitionCount = n;
  Fm2Hdd.partitionsKnown = n >= 1 ? 1 : 0;
  // A choice beyond the new count falls back to the first partition: with partition 7 chosen
  // (index 6) and 4 reported, index 0 is taken.
  if (Fm2Hdd.currentPartition > n - 1) Fm2Hdd.currentPartition = 0;
  if (!BackupPage()) return;
  if (n == 0) {
    // A disk without partitions still shows five rows with the default names. partitionsKnown
    // stays 0, so Rename, the restores and the backups remain off although the rows can be chosen.
    Fm2Hdd.partitionCount = 5;
    ResetPartitions();
    List_Clear(kList);
    for (int32_t k = 0; k < 5; ++k) List_SetCell(kList, 0, k, HddPartitions[k].name);
    Fm2Hdd.currentPartition = 0;
    List_SetCurrentRow(kList, 0);
  }
  SetKnob();
  UpdateButtons();
}

// The partition number right behind the item's prefix, in 1..partitionCount; 0 when none.
int32_t PartitionAfter(const char* path, const char* item, const char** rest) {
  const char* at = std::strstr(path, item);
  if (!at) return 0;
  at += std::strlen(item);
  int32_t digits = 0;
  while (at[digits] >= '0' && at[digits] <= '9') ++digits;
  char number[12];
  if (digits == 0 || digits >= static_cast<int32_t>(sizeof number)) return 0;
  std::memcpy(number, at, static_cast<size_t>(digits));
  number[digits] = '\0';
  int32_t n = 0;
  if (!Num_Read("External HDD partition", number, 1, Fm2Hdd.partitionCount, &n)) return 0;
  if (rest) *rest = at + digits;
  return n;
}

// Stores a partition or directory name from "<status>,<name>". A directory name also changes which
// keys are allowed, hence UpdateButtons at the end. On the Format page the name is kept but not
// listed.
void OnName(int32_t u, const char* path, const char* value, bool directory) {
  if (!IsCurrentUnit(u)) return;
  const int32_t n = PartitionAfter(path, directory ? "@Frame Mem@External HDD@Directory Name@"
                                                   : "@Frame Mem@External HDD@Partition Name@", nullptr);
  if (n == 0) return;
  char buffer[kValueSize];
  char* f[2];
  int32_t status = 0;
  if (Fields(value, buffer, f, 2) < 2 || !Num_Read(nullptr, f[0], INT32_MIN, INT32_MAX, &status) || status < 0)
    return;
  HddPartitionEntry& e = HddPartitions[n - 1];
  char* name = directory ? e.directory : e.name;
  SafeStrCopy(name, f[1], FM2_HDD_NAME_SIZE);
  if (!BackupPage()) return;
  List_SetCell(kList, directory ? 1 : 0, n - 1, name);
  if (directory && n - 1 == Fm2Hdd.currentPartition) {
    List_SetCurrentRow(kList, Fm2Hdd.currentPartition);
    NB_SetVar(kKnob, Fm2Hdd.currentPartition + 1);
  }
  UpdateButtons();
}

void OnFileNum(int32_t u, const char* path, const char* value) {
  int32_t count = 0;
  if (!Num_Read("External HDD file count", value, INT32_MIN, INT32_MAX, &count)) return;
  if (count < 0 || Model256() || !IsCurrentUnit(u)) return;
  const char* rest = nullptr;
  const int32_t n = PartitionAfter(path, "@Frame Mem@External HDD@File Num@", &rest);
  // Behind the partition number exactly "@0" or "@1" must follow; the digit picks the count to
  // store.
  if (n == 0 || rest[0] != '@' || (rest[1] != '0' && rest[1] != '1') || rest[2] != '\0') return;
  HddPartitionEntry& e = HddPartitions[n - 1];
  e.fileCount[rest[1] - '0'] = count;
  // The two counts arrive separately. The text stays blank until the first is known, shows it
  // alone while the second is missing or 0, and else joins them: 120 and 30 give "120 + 30".
  if (e.fileCount[0] == -1) e.fileText[0] = '\0';
  else if (e.fileCount[1] < 1)
    std::snprintf(e.fileText, sizeof e.fileText, "%d", e.fileCount[0]);
  else
    std::snprintf(e.fileText, sizeof e.fileText, "%d + %d", e.fileCount[0], e.fileCount[1]);
  if (BackupPage()) List_SetCell(kList, 2, n - 1, e.fileText);
}

// Ends an operation whose units have all reached the end. Texts collected from a failed unit take
// the place of the plain success message, so one unit's success can't hide the other's error.
void Completed(const char* title) {
  CloseProgressPane();
  if (Fm2Hdd.resultText[0] != '\0') {
    ShowResult(title);
    EndOperation();
  } else if (BackupPage()) {
    Fm2Hdd.messagePane = OpenMessagePopup(title, kNoticeIcon, "Completed.");
    EndOperation();
  } else {
    OpenMessagePopup(title, kNoticeIcon, "Success!!");
  }
  Frame_SetHddLamp(0);
}

void OnProgress(int32_t u, const char* title, const char* value) {
  char buffer[kValueSize];
  char* f[3];
  int32_t remaining = 0;
  // The second of three fields is the percentage still to do, not the part done. Values outside 0
  // to 100 are ignored.
  if (Fields(value, buffer, f, 3) < 3 || !Num_Read("External HDD progress", f[1], 0, 100, &remaining)) return;
  Fm2Hdd.remaining[u] = remaining;
  if (BothUnits()) {
    // With two units the slower one sets the bar: 40 and 10 remaining show 60 percent.
    const int32_t percent = 100 - std::max(Fm2Hdd.remaining[0], Fm2Hdd.remaining[1]);
    if (Fm2Hdd.progressPane) SetPopupProgress(Fm2Hdd.progressPane, percent, "");
    // Completed closes the pane, so a repeated final report finds it closed and doesn't end the
    // operation twice.
    if (Fm2Hdd.remaining[0] == 0 && Fm2Hdd.remaining[1] == 0 && ProgressOpen()) Completed(title);
    return;
  }
  const int32_t percent = 100 - remaining;
  if (Fm2Hdd.progressPane) SetPopupProgress(Fm2Hdd.progressPane, percent, "");
  if (percent >= 100 && ProgressOpen()) Completed(title);
}

void OnOperationStatus(int32_t u, const char* title, const char* value) {
  int32_t n = 0;
  if (!Num_Read("External HDD result", value, INT32_MIN, INT32_MAX, &n)) return;
  // A status of 0 or more is a sign of life and lights the lamp; success is taken from the
  // progress reports. Negative values are errors or warnings.
  if (n >= 0) {
    Frame_SetHddLamp(1);
    return;
  }
  if (!ProgressOpen()) return;
  if (!BothUnits()) {
    CloseProgressPane();
    ShowError(title, n, u + 1);
    Frame_SetHddLamp(0);
    EndOperation();
    return;
  }
  // A unit that failed has nothing left to do, so it counts as finished. The message waits for the
  // other unit, whose end comes either here or through Completed.
  Fm2Hdd.remaining[u] = 0;
  AppendResult(n, u);
  if (Fm2Hdd.remaining[0] != 0 || Fm2Hdd.remaining[1] != 0) return;
  CloseProgressPane();
  ShowResult(title);
  Frame_SetHddLamp(0);
  EndOperation();
}

// "Restore" and "Backup" also cover their append forms, since the words are looked for as parts of
// the path.
const char* StatusTitle(const char* path) {
  if (Has(path, "@Frame Mem@External HDD@Format") || Has(path, "@Frame Mem@External HDD@15 Partition Format"))
    return build::FourMe ? "Local Disk Format" : "HDD Format";
  if (Has(path, "@Frame Mem@External HDD@Restore")) return "Restore";
  return "Backup";
}

// Sorts a value by the text behind the common item prefix, so "16@Frame Mem@External HDD@File
// Num@3@1" is treated as "File Num@3@1". Progress and results are taken just by the page they
// belong to; the status, model and partition answers serve both pages.
void OnValue(const char* path, const char* value) {
  const int32_t u = UnitOfPath(path);
  const char* at = std::strchr(path, '@');
  if (!at || std::strncmp(at, kItem, std::strlen(kItem)) != 0) return;
  const char* name = at + std::strlen(kItem);
  const auto is = [name](const char* word) { return std::strcmp(name, word) == 0; };
  const auto begins = [name](const char* word) { return std::strncmp(name, word, std::strlen(word)) == 0; };
  if (is("Progress Format") && !BackupPage()) OnProgress(u, "Format", value);
  else if (is("Progress Restore") && BackupPage()) OnProgress(u, "Restore", value);
  else if (is("Progress Backup") && BackupPage()) OnProgress(u, "Backup", value);
  else if ((is("Format") || is("15 Partition Format")) && !BackupPage()) OnOperationStatus(u, StatusTitle(path), value);
  else if ((is("Restore") || is("Restore Append") || is("Backup") || is("Backup Append")) && BackupPage())
    OnOperationStatus(u, StatusTitle(path), value);
  else if (begins("Directory Name@")) OnName(u, path, value, true);
  else if (begins("Partition Name@")) OnName(u, path, value, false);
  else if (begins("File Num@")) OnFileNum(u, path, value);
  else if (is("Partition Info")) OnPartitionInfo(u, value);
  else if (is("Model Name")) OnModel(u, value);
  else if (is("Status")) OnStatus(u, value);
}

// ---- Operations ----------------------------------------------------------------------------------

enum Operation : int32_t { OP_RESTORE, OP_RESTORE_APPEND, OP_BACKUP, OP_BACKUP_APPEND };
// Indexed by Operation, so both must keep the same order.
constexpr const char* kOperationItems[] = {"Restore", "Restore Append", "Backup", "Backup Append"};

// Sends the command to each unit present, then sets up the shared progress state. The remaining
// values go back to 100 because zeros left from the last run would let one unit's end pass for the
// end of both. The popup text is prepared as well, so the popup can be opened again after a visit
// to another page.
void Start(Operation op) {
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u)
    if (Fm2Hdd.unitState[u] != 0)
      Net_SendCommandF("put %d@Frame Mem@External HDD@%s#%d", Fm2Hdd.unitCode[u], kOperationItems[op],
                       Fm2Hdd.currentPartition + 1);
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u) Fm2Hdd.remaining[u] = 100;
  ClearResult();
  FmHdd_SetBusy(CurrentPageId, 1);
  const bool backup = op == OP_BACKUP || op == OP_BACKUP_APPEND;
  const char* title = backup ? "Backup" : "Restore";
  const char* text = backup ? "Saving now..." : "Loading now...";
  Fm2Hdd.progressPane = OpenProgressPopup(title, text, 1);
  PrepareHddPopup(title, text);
  FmHdd_SetProgressPopup(Fm2Hdd.progressPane);
  Fm2Hdd.lastWasBackup = backup ? 1 : 0;
}

// Unlike Start, a format doesn't enter the busy state or prepare a popup for a later return.
void StartFormat() {
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u)
    if (Fm2Hdd.unitState[u] != 0) Net_SendCommandF("put %d@Frame Mem@External HDD@15 Partition Format#0", Fm2Hdd.unitCode[u]);
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u) Fm2Hdd.remaining[u] = 100;
  ClearResult();
  Fm2Hdd.progressPane = OpenProgressPopup("Format", "Formatting now...", 0);
}

// The cancelled operation is over: its progress template goes with the busy state.
void Cancel() {
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u)
    if (Fm2Hdd.unitState[u] != 0)
      Net_SendCommandF("put %d@Frame Mem@External HDD@%s Cancel#%d", Fm2Hdd.unitCode[u],
                       Fm2Hdd.lastWasBackup ? "Backup" : "Restore", Fm2Hdd.currentPartition + 1);
  EndOperation();
  Frame_SetHddLamp(0);
}

int32_t OnRenameTyped(intptr_t typed) {
  const char* text = reinterpret_cast<const char*>(typed);
  char name[kRenameChars + 1];
  SafeStrCopy(name, text ? text : "", sizeof name);
  Name_Sanitize(name);
  // A refusal is not the page's last message: closing it reads nothing again.
  if (!name[0]) {
    OpenMessagePopup("Invalid Name", kErrorIcon, "Empty...");
    return 0;
  }
  // An unchanged name sends nothing; letter case alone doesn't count as a change.
  if (strcasecmp(name, HddPartitions[Fm2Hdd.currentPartition].directory) == 0) return 0;
  for (int32_t u = 0; u < Fm2Hdd.unitCount; ++u)
    if (Fm2Hdd.unitState[u] != 0)
      Net_SendCommandF("put %d@Frame Mem@External HDD@Directory Name@%d@1#%s", Fm2Hdd.unitCode[u],
                       Fm2Hdd.currentPartition + 1, name);
  // The switchers take a moment to rename the directory before they report it again.
  for (int32_t i = 0; i < kRenameWaits; ++i) {
    // Ten rounds of sending and waiting 98 ms hold the page for about one second. The refresh that
    // follows then reads the new name; without the wait it could still get the old one.
    send_client_command();
    Clock_Delay(kRenameWaitMs);
  }
  RefreshStatus();
  return 0;
}

void OnButton(const char* path) {
  if (!BackupPage()) {
    if (Has(path, "Refresh Status")) RefreshStatus();
    else if (Has(path, "@15 Partition Format"))
      Fm2Hdd.formatPane = OpenConfirmPopup("Format", kWarningIcon,
                                           "This operation will cause all data to be\nerased in the HDD.\n\nContinue?");
    return;
  }
  // Valid because the list, the knob and OnPartitionInfo keep currentPartition within the known
  // partitions.
  const HddPartitionEntry& e = HddPartitions[Fm2Hdd.currentPartition];
  if (Has(path, "Refresh Status")) {
    RefreshStatus();
  } else if (Has(path, "Rename")) {
    Box_Open(BOX_KEYBOARD, "Rename", BoxArg(e.directory), BoxArg(OnRenameTyped), kRenameChars, 0);
  } else if (Has(path, "Restore Replace")) {
    if (!CurrentHasDirectory()) return;
    // A replacing restore clears the frame memory first, so the file counts are held against its
    // full size. Too many files change the question's text but don't forbid the restore.
    const bool fits = e.fileCount[0] <= SYS_FmemRegMax && e.fileCount[1] <= SYS_FmemRegMax;
    Fm2Hdd.restoreReplacePane = OpenConfirmPopup(
        "Restore", kWarningIcon,
        fits ? "This operation will cause the contents of the\nframe memory to be cleared before loading\nfiles.\n\nContinue?"
             : "Remaining memory is not sufficient to\nrestore all files into Frame Memory.\nSome files will not be restored.\n\nContinue?");
  } else if (Has(path, "Backup Replace")) {
    Fm2Hdd.backupReplacePane = OpenConfirmPopup(
        "Backup", kWarningIcon,
        "This operation will cause the contents of the selected directory to be cleared before saving\nfiles.\n\nContinue?");
  } else if (Has(path, "Restore Append")) {
    if (!CurrentHasDirectory()) return;
    // An append keeps what is loaded, so the counts are held against the remaining places in
    // FmStoreNumber.
    const bool fits = e.fileCount[0] <= FmStoreNumber[0] && e.fileCount[1] <= FmStoreNumber[1];
    Fm2Hdd.restoreAppendPane = OpenConfirmPopup(
        "Restore", kWarningIcon,
        fits ? "Are you sure you want to restore the FM files\n?"
             : "Remaining memory is not sufficient to\nrestore all append files into Frame Memory.\nSome files will not be restored.\n\nContinue?");
  } else if (Has(path, "Backup Append")) {
    // Files in memory must fit beside those already in the directory. With a maximum of 1000, 700
    // places left and 600 files in the directory, 300 files meet 400 places and the backup is
    // offered. Both counts have to pass.
    const bool fits = SYS_FmemRegMax - FmStoreNumber[0] <= SYS_FmemRegMax - e.fileCount[0] &&
                      SYS_FmemRegMax - FmStoreNumber[1] <= SYS_FmemRegMax - e.fileCount[1];
    if (fits)
      Fm2Hdd.backupAppendPane = OpenConfirmPopup("Backup", kWarningIcon, "Are you sure you want to backup the FM files\n?");
    else  // a refusal, like the empty name: the partition chosen stays chosen
      OpenMessagePopup("Backup", kErrorIcon,
                       "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.");
  }
}

// Matches a closed pane against a stored handle and clears it, so each pane is answered once. A
// stored 0 never matches.
bool TakePane(int32_t* pane, intptr_t a) {
  if (*pane == 0 || *pane != a) return false;
  *pane = 0;
  return true;
}

// Decides by the pane that closed what happens next. The questions act on answer 1 alone, the
// progress pane means Cancel whatever the answer, and closing the last result on the
// Backup/Restore page reads the disk's state again.
void OnPaneQuit(intptr_t a, intptr_t b) {
  if (a == 0) return;
  if (TakePane(&Fm2Hdd.progressPane, a)) {
    Cancel();
  } else if (TakePane(&Fm2Hdd.formatPane, a)) {
    if (b == 1) StartFormat();
  } else if (TakePane(&Fm2Hdd.restoreReplacePane, a)) {
    if (b == 1) Start(OP_RESTORE);
  } else if (TakePane(&Fm2Hdd.restoreAppendPane, a)) {
    if (b == 1) Start(OP_RESTORE_APPEND);
  } else if (TakePane(&Fm2Hdd.backupReplacePane, a)) {
    if (b == 1) Start(OP_BACKUP);
  } else if (TakePane(&Fm2Hdd.backupAppendPane, a)) {
    if (b == 1) Start(OP_BACKUP_APPEND);
  } else if (TakePane(&Fm2Hdd.messagePane, a)) {
    if (BackupPage()) RefreshStatus();
  }
}

// ---- Resume --------------------------------------------------------------------------------------

void ReplayQueued() {
  while (FmHddPendingMsg* node = FmHdd_PendingList) {
    // The list head moves on before the node is used and freed, so the list stays whole
    // throughout.
    FmHdd_PendingList = node->next;
    const char* path = node->path;
    const int32_t u = UnitOfPath(path);
    int32_t n = 0;
    // Answers to a cancel and statuses of 0 or more are dropped. On another page than
    // Backup/Restore the nodes are freed without being shown.
    if (CurrentPageId == FM2_HDD_BACKUP_PAGE && !Has(path, " Cancel") &&
        Num_Read("External HDD result", node->value, INT32_MIN, INT32_MAX, &n) && n < 0) {
      const char* title = StatusTitle(path);
      if (BothUnits()) {
        // As in OnOperationStatus, a failed unit counts as finished and the joint message waits
        // until neither unit has work left.
        Fm2Hdd.remaining[u] = 0;
        AppendResult(n, u);
        if (Fm2Hdd.remaining[0] == 0 && Fm2Hdd.remaining[1] == 0) {
          ShowResult(title);
          FmHdd_Running = 1;
        }
      } else {
        ShowError(title, n, u + 1);
        FmHdd_Running = 1;
      }
    }
    MemFree(node);
  }
}

// Picks up an operation that was running when the page was left. Queued errors are shown first; if
// there are none, the progress popup is opened again for a running operation, or "Completed." is
// shown for a finished one. It needs the unit states from RefreshUnits.
void Resume() {
  if (!FmHdd_IsBusy(CurrentPageId)) return;
  Page_Redraw();
  const bool queued = FmHdd_PendingList != nullptr;
  ReplayQueued();
  const char* finished = FmHdd_FinishedOp == 1 ? "Backup" : "Restore";
  // Statuses of 0 or more leave no text: the end is then shown as "Completed." below.
  if (queued && !FmHdd_Running && Fm2Hdd.resultText[0] != '\0') {
    ShowResult(finished);
    FmHdd_Running = 1;
  }
  if (FmHdd_Running) {
    EndOperation();
    FmHdd_Running = 0;
  } else if (!FmHdd_Finished) {
    Fm2Hdd.progressPane = OpenHddPopup(1);
    FmHdd_SetProgressPopup(Fm2Hdd.progressPane);
  } else {
    CloseProgressPane();
    FmHdd_CloseProgress();
    Fm2Hdd.messagePane = OpenMessagePopup(finished, kNoticeIcon, "Completed.");
    EndOperation();
  }
  FmHdd_Finished = 0;
  FmHdd_PanelReleased = 0;
}

int32_t Create(int32_t backup, int32_t on) {
  if (!on) {
    // On leaving during a running backup or restore the items stay registered, so that results
    // still come in; FinishAway removes them when the operation ends.
    if (!backup || !FmHdd_IsBusy(0)) Subscribe("remove");
    return 1;
  }
  Fm2Hdd.modelRedraw = 0;
  Fm2Hdd.backupPage = backup;
  // The state arrays have two places, so further switchers are left out.
  Fm2Hdd.unitCount = std::min(ActiveSwrCount, 2);
  Fm2Hdd.regionKind = Swr_HasFourDmeChannels() ? 39 : 32;
  Frame_SetRegionKind(Fm2Hdd.regionKind);
  if (backup) {
    List_SetColumnTitle(kList, 1, "Directory");
    List_SetColumnTitle(kList, 2, Model256() ? "" : "Num of Files");
    List_SetColumnStyle(kList, 1, Model256() ? 999 : 1);
    List_SetColumnStyle(kList, 2, Model256() ? 999 : 2);
    // The partitions read on an earlier visit are shown again without asking the switchers;
    // otherwise the default names are put in place.
    if (Fm2Hdd.modelKnown) {
      FillList();
      SetKnob();
    } else {
      ResetPartitions();
    }
  }
  // The order matters: Subscribe needs the unit states read here, and Resume needs them to tell
  // one unit from two.
  RefreshUnits();
  DrawDeviceBox();
  Subscribe("add");
  if (backup) Resume();
  return 0;
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK:
      if (Fm2Hdd.modelRedraw) DrawModelText();
      break;
    case MSG_ITEM:
      if (a && b) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (BackupPage() && a == kList && b >= 0 && b < Fm2Hdd.partitionCount) {
        Fm2Hdd.currentPartition = static_cast<int32_t>(b);
        NB_SetVar(kKnob, Fm2Hdd.currentPartition + 1);
        UpdateButtons();
      }
      break;
    case LMSG_KNOBVAR:
      if (BackupPage() && a == kKnob && b >= 1 && b <= Fm2Hdd.partitionCount) {
        // The knob's value counts from 1, the list's rows from 0: knob 3 chooses row 2.
        Fm2Hdd.currentPartition = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(kList, Fm2Hdd.currentPartition);
        UpdateButtons();
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT: OnPaneQuit(a, b); break;
    case LMSG_PANEREGION: RefreshUnits(); break;
    default: break;
  }
  return 0;
}

// ---- Away ----------------------------------------------------------------------------------------

// The operation ended while its page was away: the page is built again and its items go.
void FinishAway() {
  FmHdd_Finished = 1;
  FmHdd_PanelReleased = 1;
  Frame_SetHddLamp(0);
  RequestedPageId = CurrentPageId;
  UnsubscribeBackupPage();
}

// In kErrors each text is a format with one %d for the switcher number; in kWarnings it is copied
// as it stands. A new entry has to follow the form of its table.
struct ErrorEntry {
  int32_t code;
  const char* text;
};
constexpr ErrorEntry kErrors[] = {
    {-2, "No external HDD was\nfound (SWR%d : -2)."},
    {-10, "Format operation failed\n(SWR%d : -10)."},
    {-11, "Format operation failed\n(SWR%d : -11)."},
    {-12, "Cannot access the\npartition (SWR%d : -12)."},
    {-20, "Cannot access the\ndirectory (SWR%d : -20)."},
    {-21, "Cannot access the\ndirectory (SWR%d : -21)."},
    {-22, "The external HDD is\nbusy (SWR%d : -22)."},
    {-32, "The external HDD is full\n(SWR%d : -32)."},
    {-33, "Backup operation failed\n(SWR%d : -33)."},
    {-34, "Backup operation failed\n(SWR%d : -34)."},
    {-36, "Backup operation failed\n(SWR%d : -36)."},
    {-40, "No file was found (SWR%d : -40)."},
    {-42, "Restore operation failed\n(SWR%d : -42)."},
    {-43, "Restore operation failed\n(SWR%d : -43)."},
    {-46, "Restore operation failed\n(SWR%d : -46)."},
    {-50, "No directory exists\n(SWR%d : -50)."},
    {-52, "Rename operation failed\n(SWR%d : -52)."},
    {-53, "Rename operation failed\n(SWR%d : -53)."},
};
// These codes are negative like the errors, but the operation did its work with exceptions, so
// Fm2Hdd_ErrorText gives them the warning icon.
constexpr ErrorEntry kWarnings[] = {
    {-13, "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough."},
    {-35, "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
          "backed up in the default folder.\nOr the name was changed because it was\nthe same file name."},
    {-44, "Success!!\n\nBut some files were not restored."},
    {-45, "Success!!\n\nBut the number of folder exceeds the limit\n(12) and the files expected for the folders\nwere "
          "restored in the default folder.\nOr the name was changed because it was\nthe same file name."},
};

}  // namespace

// Writes the text for a result code and returns the icon to show with it. unit counts from 1. At
// most 256 bytes are written, even into a larger buffer, and codes found in neither table get a
// general text with the number.
int32_t Fm2Hdd_ErrorText(int32_t code, int32_t unit, char* out, int32_t size) {
  const int32_t limit = std::min(size, kErrorTextSize);
  int32_t shown = unit;
  if (!Swr_HasFourDmeChannels()) {
    // Without four DME channels the number shown comes from the device's name: SWR1 gives 1, SWR2
    // gives 2, and another name or no record gives 0.
    const DeviceRecord* r = Device_ActiveSwr(unit - 1);
    shown = r && std::strcmp(r->name, "SWR1") == 0 ? 1 : r && std::strcmp(r->name, "SWR2") == 0 ? 2 : 0;
  }
  for (const ErrorEntry& e : kWarnings)
    if (e.code == code) {
      SafeStrCopy(out, e.text, static_cast<size_t>(limit));
      return kWarningIcon;
    }
  for (const ErrorEntry& e : kErrors)
    if (e.code == code) {
      std::snprintf(out, static_cast<size_t>(limit), e.text, shown);
      return kErrorIcon;
    }
  std::snprintf(out, static_cast<size_t>(limit), "ERROR (SWR%d : %d).", shown, code);
  return kErrorIcon;
}

// Does for the absent page what OnProgress does for the shown one, but feeds the prepared popup.
// Returns -1 for a value it can't read and 0 otherwise.
int32_t FmHdd_ProgressMsg(int32_t direction, const char* path, const char* value) {
  if (!path || !value) return -1;
  const int32_t u = UnitOfPath(path);
  char buffer[kValueSize];
  char* f[3];
  int32_t remaining = 0;
  if (Fields(value, buffer, f, 3) < 3 || !Num_Read("External HDD progress", f[1], 0, 100, &remaining))
    return -1;
  Fm2Hdd.remaining[u] = remaining;
  bool end = false;
  if (BothUnits()) {
    SetHddProgress(100 - std::max(Fm2Hdd.remaining[0], Fm2Hdd.remaining[1]), "");
    end = Fm2Hdd.remaining[0] == 0 && Fm2Hdd.remaining[1] == 0;
  } else {
    SetHddProgress(100 - remaining, "");
    end = remaining == 0;
  }
  // Without a stored progress pane the end isn't recorded, so repeated or stray final reports
  // don't rebuild pages.
  if (!end || Fm2Hdd.progressPane == 0) return 0;
  FmHdd_FinishedOp = direction;
  FinishAway();
  return 0;
}

// Just notes that a unit has failed and, once no unit has work left, ends the operation. The text
// isn't made here; it comes from the queued message when ReplayQueued runs.
int32_t FmHdd_StatusMsg(const char* path, const char* value) {
  if (!path || !value) return -1;
  const int32_t u = UnitOfPath(path);
  int32_t n = 0;
  if (!Num_Read("External HDD result", value, INT32_MIN, INT32_MAX, &n)) return -1;
  if (n >= 0) return 0;
  if (BothUnits()) {
    Fm2Hdd.remaining[u] = 0;
    if (Fm2Hdd.remaining[0] != 0 || Fm2Hdd.remaining[1] != 0) return 0;
  }
  FinishAway();
  return 0;
}

// Both pages share Create and Proc. The first argument, kept as backupPage, tells them apart from
// then on.
int32_t Fm2HddFormat_Create(int32_t on) { return Create(0, on); }
int32_t Fm2HddFormat_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(code, a, b); }
int32_t Fm2HddBackup_Create(int32_t on) { return Create(1, on); }
int32_t Fm2HddBackup_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(code, a, b); }
