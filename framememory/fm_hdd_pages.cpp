// Frame Mem > External HDD of the thumbnail edition: up to two switchers back their frame memory up
// to an external disk, load it back or format the disk; the switchers report status, partitions,
// progress and results as values of "<16|32>@Frame Mem@External HDD@...".
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "framememory/fm_thumb_pages.h"

// Runs a format page and a backup page over one shared state, FmHddPage, whose kind field tells
// which of them is open. Create works out the usable units, draws the page and subscribes; after
// that Proc passes switcher values to OnValue and button presses to OnButton. A refresh is a chain
// of replies: a good status leads to reads of the model name and partition count, and the count
// leads to reads of the names. A job starts once its confirm popup is answered with 1, and its
// progress popup stays until the job completes, fails or is cancelled.
const TabRecord FmHddTabs[] = {
    {1, "Format", FM_HDD_FORMAT_PAGE, {}},
    {2, "Backup/\nRestore", FM_HDD_BACKUP_PAGE, {}},
    {0, nullptr, 0, {}},
};

// Id 51 is Format here and a restore button in FmHddBackupButtons, so code that addresses a button
// by id must first know which page is open.
const ButtonRecord FmHddFormatButtons[] = {
    {49, "Refresh\nStatus", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@External HDD@Refresh Status#0"}, KNOB_NONE, 0},
    {51, "Format", nullptr, BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC,
     {"LOCAL@External HDD@15 Partition Format#*"}, KNOB_NONE, 0},
    {},
};

const ButtonRecord FmHddBackupButtons[] = {
    {49, "Refresh\nStatus", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@External HDD@Refresh Status#1"}, KNOB_NONE, 0},
    {50, "Rename", nullptr, BT_JUMP_KEY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@External HDD@Rename#*"}, KNOB_NONE, 0},
    {51, "Replace", "Restore", BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC,
     {"LOCAL@External HDD@Restore Replace#*"}, KNOB_NONE, 0},
    {52, "Append", "Restore", BT_MOMENTARY, 406, 448, 490, 513, BT_GENERIC,
     {"LOCAL@External HDD@Restore Append#*"}, KNOB_NONE, 0},
    {53, "Replace", "Backup", BT_MOMENTARY, 504, 448, 588, 513, BT_GENERIC,
     {"LOCAL@External HDD@Backup Replace#*"}, KNOB_NONE, 0},
    {54, "Append", "Backup", BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@External HDD@Backup Append#*"}, KNOB_NONE, 0},
    {},
};

const ListRecord FmHddLists[] = {
    {1, 2, 8, 100, 180, {"Partition", "Directory"}, {150, 150}, {LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 180, 430, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const KnobRecord FmHddKnobs[] = {
    {1, "Partition", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair FmJumpPair = {FmJump_Proc, FmJump_Create};
const PageProcPair FmHddFormatPair = {FmHddFormat_Proc, FmHddFormat_Create};
const PageProcPair FmHddBackupPair = {FmHddBackup_Proc, FmHddBackup_Create};

// Both pages and all handlers work on this one record, and it outlives a page, so the model,
// partitions and selection found earlier show again on reopening. Zero-filled at start, it stands
// for no known model, no partitions and no open popup.
FmHddPageState FmHddPage = {};

namespace {

constexpr int32_t kRegionKind = 23;
constexpr int32_t kFirstUnitCode = 896;
constexpr int32_t kList = 1, kKnob = 1;
// Partition k, counted from 0, has button 17 + k, so the third partition is button 19.
constexpr int32_t kFirstPartitionButton = 17;
constexpr int32_t kRefresh = 49, kRename = 50, kRestore = 51, kBackup = 53, kFormat = 51;
constexpr int32_t kRenameChars = 8;
constexpr int32_t kRenameWaits = 10;
constexpr uint32_t kRenameWaitMs = 98;
constexpr int32_t kMessageIcon = 0, kAlertIcon = 1, kErrorIcon = 2;
constexpr int32_t kTextSize = 96;
// The values index kJobTitles, so the two must change together.
enum Job : int32_t { JOB_RESTORE = 0, JOB_BACKUP = 1, JOB_FORMAT = 2 };
// Start also puts these words into the command path for restore and backup, so changing a title
// changes what is sent to the switchers.
constexpr const char* kJobTitles[] = {"Restore", "Backup", "Format"};

bool Has(const char* path, const char* part) { return std::strstr(path, part) != nullptr; }
bool BackupPage() { return FmHddPage.kind == 1; }

// A unit without a device record gives an empty string, not null, because the result goes straight
// into a %s.
const char* UnitName(int32_t u) {
  const DeviceRecord* r = Device_ActiveSwr(u);
  return r ? r->name : "";
}
// The unit of a value: its path begins with the unit's code, 16 or 32.
int32_t UnitOfPath(const char* path) { return path[0] == '1' ? 0 : 1; }
int32_t SelectedUnit() { return FmHddPage.selected_code == 32 ? 1 : 0; }

// With a name, the format must hold %s and then %d; without one, just %d. Text beyond 95
// characters is cut and still terminated.
void ShowMessage(const char* title, int32_t icon, const char* format, const char* name, int32_t n) {
  char text[kTextSize];
  if (name) std::snprintf(text, sizeof text, format, name, n);
  else std::snprintf(text, sizeof text, format, n);
  OpenMessagePopup(title, icon, text);
}

// Repaints just the field under the heading, so a new or cleared name needs no redraw of the whole
// box. While no model is known, the fill leaves the field blank.
void DrawModelText() {
  Fill_Rect(407, 108, 693, 154, 0x005A6E);
  if (FmHddPage.model_known) Draw_TextWrap(411, 116, 250, 40, FmHddPage.model, 3, 0xFFFFFF, 0);
  Screen_UpdateRect(405, 76, 695, 156);
}

void DrawModelBox() {
  Fill_Rect(405, 76, 695, 106, 0x003241);
  Fill_Rect(405, 106, 695, 156, 0x005A6E);
  Draw_VLine(405, 76, 80, 0x003246);
  Draw_VLine(695, 76, 80, 0x003246);
  Draw_HLine(405, 106, 290, 0x146E82);
  Draw_HLine(405, 156, 290, 0x00465A);
  Draw_TextClip(411, 86, 80, "Model Name", 3, 0xB4FFC8);
  DrawModelText();
}

void PostPartition() { Local_PostF("LOCAL@External HDD@Partition#%d", FmHddPage.current); }

// Keeps the selection the same everywhere: the state, the list row and the local value count from
// 0, the knob from 1. For the third partition p is 2, which gives row 2, knob value 3 and
// "Partition#2".
void SetCurrent(int32_t p) {
  FmHddPage.current = p;
  List_SetCurrentRow(kList, p);
  NB_SetVar(kKnob, p + 1);
  PostPartition();
}

// The index is checked before the array is read, as current is 0 even when no partition is known.
// Rename and Restore depend on this result.
bool CurrentHasDirectory() {
  return FmHddPage.current >= 0 && FmHddPage.current < FmHddPage.partition_count &&
         FmHddPage.partitions[FmHddPage.current].directory[0] != '\0';
}

void RefreshUnits() {
  FmHddPage.units = std::min(ActiveSwrCount, 2);
  int32_t any = 0;
  for (int32_t u = 0; u < 2; ++u) {
    FmHddPage.code[u] = 16 * (u + 1);
    // The count is tested first, so the region of a unit beyond the active ones is not queried.
    // Unit 0 has region 896 and unit 1 has region 897.
    FmHddPage.available[u] = u < FmHddPage.units && Region_GetState(kRegionKind, kFirstUnitCode + u) != 0;
    any |= FmHddPage.available[u];
  }
  const int32_t selected = Region_GetSelected(kRegionKind);
  // Parity picks the switcher: 896 gives code 16 and 897 gives code 32. Model and partition
  // replies are accepted from this unit alone.
  FmHddPage.selected_code = selected % 2 == 0 ? 16 : 32;
  if (!BackupPage()) {
    BT_SetInhibit(kRefresh, any ? 0 : 1);
    BT_SetInhibit(kFormat, any ? 0 : 1);
    return;
  }
  if (!any) {
    for (int32_t id : {kRefresh, kRename, kRestore, kBackup}) BT_SetInhibit(id, 1);
    return;
  }
  // Refresh stays enabled while no model is known, because a refresh is what obtains one.
  BT_SetInhibit(kRefresh, 0);
  if (!FmHddPage.model_known) {
    for (int32_t id : {kRename, kRestore, kBackup}) BT_SetInhibit(id, 1);
    return;
  }
  // While the partition count is 0, Rename and Restore keep the lock they had. Backup needs no
  // directory, so it is unlocked outside this block.
  if (FmHddPage.partition_count > 0) {
    const int32_t on = CurrentHasDirectory() ? 0 : 1;
    BT_SetInhibit(kRename, on);
    BT_SetInhibit(kRestore, on);
  }
  BT_SetInhibit(kBackup, 0);
}

void Subscribe(const char* word) {
  for (int32_t u = 0; u < FmHddPage.units; ++u) {
    if (!FmHddPage.available[u]) continue;
    if (BackupPage()) {
      Net_SendCommandF("%s %d@Frame Mem@External HDD@Restore", word, FmHddPage.code[u]);
      Net_SendCommandF("%s %d@Frame Mem@External HDD@Backup", word, FmHddPage.code[u]);
    } else {
      Net_SendCommandF("%s %d@Frame Mem@External HDD@Format", word, FmHddPage.code[u]);
    }
  }
}

// Opens and closes both pages; kind is 0 for format and 1 for backup. Closing uses the stored
// kind, not the one passed, and returns 1, while opening returns 0. Kind is stored first because
// BackupPage reads it in the calls that follow.
int32_t Create(int32_t kind, int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  FmHddPage.kind = kind;
  FmHddPage.units = std::min(ActiveSwrCount, 2);
  Frame_SetRegionKind(kRegionKind);
  if (BackupPage()) {
    // A known model means that an earlier refresh filled the state, so the list, knob and
    // partition buttons are rebuilt from it without asking the switchers again.
    if (FmHddPage.model_known) {
      for (int32_t k = 0; k < FM_HDD_PARTITION_BUTTONS; ++k)
        BT_SetInhibit(kFirstPartitionButton + k, k >= FmHddPage.partition_count ? 1 : 0);
      List_SetRowCount(kList, FmHddPage.partition_count);
      for (int32_t k = 0; k < FmHddPage.partition_count; ++k) {
        List_SetCell(kList, 0, k, FmHddPage.partitions[k].partition);
        List_SetCell(kList, 1, k, FmHddPage.partitions[k].directory);
      }
      List_SetCurrentRow(kList, FmHddPage.current);
      // The model name can arrive before the partition count, so the count may still be 0 here;
      // max then gives a range of 1 to 1 instead of 1 to 0.
      NB_SetRange(kKnob, 1, std::max(FmHddPage.partition_count, 1));
      NB_SetVar(kKnob, FmHddPage.current + 1);
      PostPartition();
    } else {
      for (int32_t k = 0; k < FM_HDD_PARTITION_BUTTONS; ++k) BT_SetInhibit(kFirstPartitionButton + k, 1);
    }
  }
  // Has to run before Subscribe, which sends to the units that this call marks as available.
  RefreshUnits();
  DrawModelBox();
  Subscribe("add");
  return 0;
}

// Starts the chain of reads. On the backup page it also drops the old list and sets the partition
// count to 0, so OnName turns names down until a new count has arrived.
void RefreshStatus() {
  for (int32_t u = 0; u < FmHddPage.units; ++u)
    if (FmHddPage.available[u]) Net_SendCommandF("read %d@Frame Mem@External HDD@Status", FmHddPage.code[u]);
  if (BackupPage()) {
    List_SetRowCount(kList, 0);
    List_Clear(kList);
    FmHddPage.current = 0;
    FmHddPage.model_known = 0;
    FmHddPage.partition_count = 0;
  }
  FmHddPage.model[0] = '\0';
  DrawModelText();
}

// "<a>,<b>" or "<a>,<b>,<c>": false for another count of fields.
bool Fields(const char* value, char (&buffer)[NET_LINE_SIZE], char** f, int32_t n) {
  return listener::SplitExactly(value, buffer, f, n);
}

// A negative status is an error and is shown for either unit. Zero or more lets the chain go on
// with the model name and the partition count.
void OnStatus(int32_t u, const char* value) {
  int32_t n = 0;
  if (!Num_Read("External HDD status", value, INT32_MIN, INT32_MAX, &n)) return;
  if (n < 0) {
    ShowMessage("Refresh Status", kErrorIcon, "Status ERROR: %s %d", UnitName(u), n);
    return;
  }
  if (!FmHddPage.available[u]) return;
  Net_SendCommandF("read %d@Frame Mem@External HDD@Model Name", FmHddPage.code[u]);
  Net_SendCommandF("read %d@Frame Mem@External HDD@Partition Info", FmHddPage.code[u]);
}

// The value is "<status>,<name>". Errors are shown for both units, but the name is taken from the
// selected one, since the page has a single model field.
void OnModel(int32_t u, const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[2];
  int32_t status = 0;
  if (!Fields(value, buffer, f, 2) || !Num_Read("External HDD model status", f[0], INT32_MIN, INT32_MAX, &status))
    return;
  if (status < 0) {
    ShowMessage("Refresh Status", kErrorIcon, "Model Name ERROR: %s %d", UnitName(u), status);
    return;
  }
  if (u != SelectedUnit()) return;
  FmHddPage.model_known = 1;
  SafeStrCopy(FmHddPage.model, f[1], sizeof FmHddPage.model);
  DrawModelText();
}

void OnPartitionInfo(int32_t u, const char* value) {
  int32_t n = 0;
  if (!Num_Read("External HDD partition count", value, INT32_MIN, INT32_MAX, &n)) return;
  if (n < 1) {
    ShowMessage("Refresh Status", kErrorIcon, "Partition Info ERROR: %s %d", UnitName(u), n);
    return;
  }
  if (u != SelectedUnit()) return;
  // OnName uses partition_count as its upper limit when it indexes the partitions array, so the
  // count is capped to the array's size before it is stored.
  if (n > FM_HDD_PARTITIONS) {
    Log(2, 22, "External HDD: %d partitions, the first %d are kept", n, FM_HDD_PARTITIONS);
    n = FM_HDD_PARTITIONS;
  }
  if (FmHddPage.available[u])
    for (int32_t k = 1; k <= n; ++k) {
      Net_SendCommandF("read %d@Frame Mem@External HDD@Partition Name@%d", FmHddPage.code[u], k);
      Net_SendCommandF("read %d@Frame Mem@External HDD@Directory Name@%d@1", FmHddPage.code[u], k);
    }
  // OnName accepts partition numbers from 1 to this count, so it must be set before replies to the
  // reads above are handled.
  FmHddPage.partition_count = n;
  if (BackupPage()) {
    List_SetRowCount(kList, n);
    NB_SetRange(kKnob, 1, n);
    NB_SetVar(kKnob, 1);
  }
}

// "<code>@Frame Mem@External HDD@Partition Name@<k>" or "...@Directory Name@<k>@1".
void OnName(int32_t u, const char* path, const char* value, bool directory) {
  const char* item = directory ? "@Frame Mem@External HDD@Directory Name@" : "@Frame Mem@External HDD@Partition Name@";
  const char* at = std::strstr(path, item);
  if (!at || u != SelectedUnit()) return;
  int32_t k = 0;
  if (!Num_Read("External HDD partition", at + std::strlen(item), 1, FmHddPage.partition_count, &k)) return;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  int32_t status = 0;
  // A malformed or negative reply is dropped without a popup, and the name held so far stays.
  if (!Fields(value, buffer, f, 2) || !Num_Read(nullptr, f[0], INT32_MIN, INT32_MAX, &status) || status < 0) return;
  // Partition numbers in paths start at 1: number 3 is stored in partitions[2] and shown in list
  // row 2.
  FmHddPartition& p = FmHddPage.partitions[k - 1];
  char* name = directory ? p.directory : p.partition;
  SafeStrCopy(name, f[1], FM_HDD_NAME_SIZE);
  if (BackupPage()) {
    List_SetCell(kList, directory ? 1 : 0, k - 1, name);
    // A directory name decides whether Rename and Restore apply, so the locks are worked out again
    // after each accepted name.
    RefreshUnits();
  }
}

// The id leaves the state before the popup is closed, so a quit message for it no longer matches
// progress_pane in Proc and no cancel command goes out.
void ClosePane() {
  const int32_t pane = FmHddPage.progress_pane;
  FmHddPage.progress_pane = 0;  // a close is no Cancel
  if (pane) ClosePopup(pane);
}

// Of the three fields the middle one is used, the percentage still to do. It is stored even when
// no progress popup is open.
void OnProgress(int32_t u, const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  int32_t remaining = 0;
  if (!Fields(value, buffer, f, 3) || !Num_Read("External HDD progress", f[1], 0, 100, &remaining)) return;
  FmHddPage.remaining[u] = remaining;
  const bool both = FmHddPage.available[0] && FmHddPage.available[1];
  // With two units the slower one sets the bar: 30 and 70 remaining give 70, so 30 percent is
  // shown.
  const int32_t left = both ? std::max(FmHddPage.remaining[0], FmHddPage.remaining[1]) : remaining;
  const int32_t shown = 100 - left;
  if (!FmHddPage.progress_pane || !IsPopupOpen(FmHddPage.progress_pane)) return;
  SetPopupProgress(FmHddPage.progress_pane, shown, nullptr);
  // Completion is decided here and not by a result value; with two units both must have reached 0
  // remaining.
  if (shown < 100) return;
  ClosePane();
  OpenMessagePopup(kJobTitles[FmHddPage.job], kMessageIcon, "Completed.");
}

// Handles failures alone: results of zero or more are ignored, and so is a failure that arrives
// when no progress popup is open.
void OnResult(int32_t u, const char* value) {
  int32_t n = 0;
  if (!Num_Read("External HDD result", value, INT32_MIN, INT32_MAX, &n) || n >= 0) return;
  if (!FmHddPage.progress_pane || !IsPopupOpen(FmHddPage.progress_pane)) return;
  const char* title = kJobTitles[FmHddPage.job];
  char text[kTextSize];
  if (FmHddPage.available[0] && FmHddPage.available[1]) {
    FmHddPage.failed[u] = 1;
    // A failed unit counts as finished, so the bar follows the other one: 0 here and 40 remaining
    // there show 60 percent.
    FmHddPage.remaining[u] = 0;
    if (FmHddPage.failed[0] && FmHddPage.failed[1]) {
      ClosePane();
      std::snprintf(text, sizeof text, "%s ERROR: %d", title, n);
      OpenMessagePopup(title, kErrorIcon, text);
    } else {
      // One failure out of two does not end the job; its text is added to the running popup while
      // the other unit goes on.
      std::snprintf(text, sizeof text, "%s ERROR: %s %d", title, UnitName(u), n);
      AppendPopupText(FmHddPage.progress_pane, text);
    }
    return;
  }
  ClosePane();
  std::snprintf(text, sizeof text, "%s ERROR: %s %d", title, UnitName(u), n);
  OpenMessagePopup(title, kErrorIcon, text);
}

// Sends the job to the available units and then opens the progress popup. The partition number
// sent is current + 1, so a backup with current at 2 sends "put 16@Frame Mem@External
// HDD@Backup#3" to the first unit.
void Start(Job job) {
  for (int32_t u = 0; u < FmHddPage.units; ++u) {
    if (!FmHddPage.available[u]) continue;
    if (job == JOB_FORMAT) Net_SendCommandF("put %d@Frame Mem@External HDD@Format#0", FmHddPage.code[u]);
    else Net_SendCommandF("put %d@Frame Mem@External HDD@%s#%d", FmHddPage.code[u], kJobTitles[job], FmHddPage.current + 1);
  }
  if (job != JOB_FORMAT)
    for (int32_t u = 0; u < 2; ++u) FmHddPage.remaining[u] = FmHddPage.failed[u] = 0;
  // The job is kept after the popup has gone, because Cancel runs after progress_pane is cleared
  // and still has to choose its command.
  FmHddPage.job = job;
  const char* text = job == JOB_RESTORE ? "Loading now..." : job == JOB_BACKUP ? "Saving now..." : "Formatting now...";
  FmHddPage.progress_pane = OpenProgressPopup(kJobTitles[job], text, job == JOB_FORMAT ? 0 : 1);
}

void Cancel() {
  for (int32_t u = 0; u < FmHddPage.units; ++u)
    if (FmHddPage.available[u])
      Net_SendCommandF("put %d@Frame Mem@External HDD@%s Cancel#%d", FmHddPage.code[u],
                       FmHddPage.job == JOB_BACKUP ? "Backup" : "Restore", FmHddPage.current + 1);
}

// Keyboard callback; the typed text arrives as a pointer held in an integer, and null is treated
// as empty. The name is cut to 8 characters and then sanitized, and the empty check comes last
// because sanitizing can change it.
int32_t OnRenameTyped(intptr_t typed) {
  const char* text = reinterpret_cast<const char*>(typed);
  char name[kRenameChars + 1];
  SafeStrCopy(name, text ? text : "", sizeof name);
  Name_Sanitize(name);
  if (!name[0]) {
    OpenMessagePopup("Invalid Name", kErrorIcon, "Empty...");
    return 0;
  }
  for (int32_t u = 0; u < FmHddPage.units; ++u)
    if (FmHddPage.available[u])
      Net_SendCommandF("put %d@Frame Mem@External HDD@Directory Name@%d@1#%s", FmHddPage.code[u], FmHddPage.current + 1, name);
  // The switchers take a moment to rename the directory before they report it again.
  for (int32_t i = 0; i < kRenameWaits; ++i) {
    // Ten rounds with a delay of 98 ms hold this callback for about 980 ms, and the refresh is
    // requested after that.
    send_client_command();
    Clock_Delay(kRenameWaitMs);
  }
  RefreshStatus();
  return 0;
}

void Rename() {
  const char* current = FmHddPage.current < FmHddPage.partition_count ? FmHddPage.partitions[FmHddPage.current].directory : "";
  Box_Open(BOX_KEYBOARD, "Rename", BoxArg(current), BoxArg(OnRenameTyped), kRenameChars, 0);
}

// Picks the handler by substring. The open page decides which job's values count, so a backup
// result that arrives on the format page matches nothing. The "@" right before the job word keeps
// "Progress Restore" apart from "Restore".
void OnValue(const char* path, const char* value) {
  const int32_t u = UnitOfPath(path);
  const bool format = !BackupPage();
  if (format ? Has(path, "@Frame Mem@External HDD@Progress Format")
             : Has(path, "@Frame Mem@External HDD@Progress Restore") || Has(path, "@Frame Mem@External HDD@Progress Backup"))
    OnProgress(u, value);
  else if (format ? Has(path, "@Frame Mem@External HDD@Format")
                  : Has(path, "@Frame Mem@External HDD@Restore") || Has(path, "@Frame Mem@External HDD@Backup"))
    OnResult(u, value);
  else if (Has(path, "@Frame Mem@External HDD@Directory Name"))
    OnName(u, path, value, true);
  else if (Has(path, "@Frame Mem@External HDD@Partition Name"))
    OnName(u, path, value, false);
  else if (Has(path, "@Frame Mem@External HDD@Partition Info"))
    OnPartitionInfo(u, value);
  else if (Has(path, "@Frame Mem@External HDD@Model Name"))
    OnModel(u, value);
  else if (Has(path, "@Frame Mem@External HDD@Status"))
    OnStatus(u, value);
}

void OnButton(const char* path, const char* value) {
  if (!BackupPage()) {
    if (Has(path, "Refresh Status")) RefreshStatus();
    else if (Has(path, "Format"))
      FmHddPage.format_pane =
          OpenConfirmPopup("Format", kAlertIcon, "This operation will cause all data to be erased in the HDD.\n\nContinue?");
    return;
  }
  if (Has(path, "Partition")) {
    int32_t p = 0;
    // The comparison with current keeps a press on the selected partition from setting and posting
    // it again. With no partitions the allowed range is 0 to -1, which no number meets.
    if (value && Num_Read("External HDD partition button", value, 0, FmHddPage.partition_count - 1, &p) &&
        p != FmHddPage.current)
      SetCurrent(p);
  } else if (Has(path, "Refresh Status")) {
    RefreshStatus();
  } else if (Has(path, "Rename")) {
    Rename();
  } else if (Has(path, "Restore")) {
    if (!CurrentHasDirectory()) return;
    FmHddPage.restore_pane = OpenConfirmPopup(
        "Restore", kAlertIcon,
        "This operation will cause the contents of the frame memory to be cleared before loading files.\n\nContinue?");
  } else if (Has(path, "Backup")) {
    FmHddPage.backup_pane = OpenConfirmPopup(
        "Backup", kAlertIcon,
        "This operation will cause the contents of the selected directory to be cleared before saving files.\n\nContinue?");
  }
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM:
      if (a && b) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      // List rows count from 0 and are passed on as they are, whereas the knob below counts from 1
      // and is lowered by one.
      if (BackupPage() && a == kList && b >= 0 && b < FmHddPage.partition_count) SetCurrent(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (BackupPage() && a == kKnob && b >= 1 && b <= FmHddPage.partition_count) SetCurrent(static_cast<int32_t>(b) - 1);
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_PANEQUIT:
      // A popup that is not open has id 0 in the state, so a quit message with 0 would match
      // progress_pane and send a cancel command.
      if (a == 0) break;
      if (a == FmHddPage.progress_pane) {
        FmHddPage.progress_pane = 0;
        Cancel();
      } else if (a == FmHddPage.format_pane) {
        FmHddPage.format_pane = 0;
        // Answer 1 confirms; with another answer the id is cleared and nothing is sent. The other
        // two confirm popups work the same way.
        if (b == 1) Start(JOB_FORMAT);
      } else if (a == FmHddPage.restore_pane) {
        FmHddPage.restore_pane = 0;
        if (b == 1) Start(JOB_RESTORE);
      } else if (a == FmHddPage.backup_pane) {
        FmHddPage.backup_pane = 0;
        if (b == 1) Start(JOB_BACKUP);
      }
      break;
    case LMSG_PANEREGION: RefreshUnits(); break;
    default: break;
  }
  return 0;
}

}  // namespace

// The jump page sets the same region kind as the disk pages and does nothing else. Its return
// values match Create: 0 for open, 1 for close.
int32_t FmJump_Create(int32_t on) {
  if (on) Frame_SetRegionKind(kRegionKind);
  return on ? 0 : 1;
}
int32_t FmJump_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int32_t FmHddFormat_Create(int32_t on) { return Create(0, on); }
int32_t FmHddFormat_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(code, a, b); }
int32_t FmHddBackup_Create(int32_t on) { return Create(1, on); }
int32_t FmHddBackup_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(code, a, b); }
