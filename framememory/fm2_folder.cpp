// Frame Mem > Folder of the folder/clip edition: the switcher's twelve frame-memory folders with
// their still and clip counts; new, rename and delete. The switcher keeps the folder table and
// reports it back, and the folder model rebuilds itself from those reports. Also the small page that
// only shows the switcher-unit keys in the frame's region area.
#include "framememory/fm2_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/deferred.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"

// New and Rename are jump keys and Delete is momentary, but all three reach OnButton through their
// LOCAL path. OnButton matches the start of that path, so the trailing "#*" plays no part. A
// changed path here needs the same change there.
const ButtonRecord Fm2FolderButtons[] = {
    {33, "New", nullptr, BT_JUMP_KEY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Frame Mem@Folder@New#*"}, KNOB_NONE, 0},
    {34, "Rename", nullptr, BT_JUMP_KEY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@Frame Mem@Folder@Rename#*"}, KNOB_NONE, 0},
    {35, "Delete", nullptr, BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {"LOCAL@Frame Mem@Folder@Delete#*"}, KNOB_NONE, 0},
    {},
};

// Slot, name, (unused), stills, clips, ext clips.
const ListRecord Fm2FolderLists[] = {
    {1, 6, 8, 100, 110, {"No.", "Folder", nullptr, "Still", "Clip", "Ext Clip"}, {40, 130, 0, 80, 80, 80},
     {LIST_SEPARATOR_NONE, 0}, 0, 0, 0, 110, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const KnobRecord Fm2FolderKnobs[] = {
    {1, "Folder", 1, 1, 1, "Panel@Common@Knob0", 1},
    {2, "Count", 1, 1, 1, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair Fm2FolderPair = {Fm2Folder_Proc, Fm2Folder_Create};
const PageProcPair Fm2UnitSelectPair = {Fm2UnitSelect_Proc, Fm2UnitSelect_Create};

// Starts on slot 0 with one folder selected, no delete question open and the three display flags
// on. The flags survive leaving the page, while Fm2Folder_Create forgets the question and goes
// back to the first folder.
Fm2FolderState Fm2FolderPage = {0, 1, 0, 1, 1, 1};

namespace {

constexpr int32_t kList = 1, kKnobFirst = 1, kKnobCount = 2;
constexpr int32_t kNew = 33, kRename = 34, kDelete = 35, kButton36 = 36;
constexpr int32_t kFolders = 12;
constexpr int32_t kNameChars = 8;
constexpr int32_t kTypedSize = 32;  // at most 31 characters
constexpr int32_t kErrorIcon = 2;

constexpr const char* kReservedNames[] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "DEFAULT", "FLASH1", "FLASH2", "PWON_LD", "COM0",
    "COM1", "COM2", "COM3", "COM4",   "COM5", "COM6",    "COM7",   "COM8",   "COM9",    "LPT0",
    "LPT1", "LPT2", "LPT3", "LPT4",   "LPT5", "LPT6",    "LPT7",   "LPT8",   "LPT9",
};

// Cell texts: the list keeps pointers. A cell holds any number whole.
constexpr size_t kCellSize = 12;
// One row per slot: the slot number, then the still, clip and ext clip counts, shown in list
// columns 0, 3, 4 and 5. Twelve bytes fit the longest 32-bit number, "-2147483648", which is 11
// characters and the terminator.
char g_cells[kFolders][4][kCellSize];

// Ignores case but compares the whole name: "con" is refused like "CON", while "CON1" passes.
bool Reserved(const char* name) {
  for (const char* r : kReservedNames)
    if (strcasecmp(name, r) == 0) return true;
  return false;
}

// Judges by the first selected slot. With no folder there, both keys are off.
void UpdateButtons() {
  const FmFolder* f = FMCtrl_GetNamedFolder(Fm2FolderPage.first);
  if (!f) {
    BT_SetInhibit(kRename, 1);
    BT_SetInhibit(kDelete, 1);
    return;
  }
  // A folder of kind 0 can't be renamed. Its Delete goes off only when it is empty and selected
  // alone, because a longer selection may hold other folders to delete.
  if (f->kind == 0) {
    const int32_t s = Fm2FolderPage.first;
    const bool empty =
        FMCtrl_FolderStillCount(s) == 0 && FMCtrl_FolderClipCount(s) == 0 && FMCtrl_FolderExtClipCount(s) == 0;
    BT_SetInhibit(kRename, 1);
    BT_SetInhibit(kDelete, empty && Fm2FolderPage.count < 2 ? 1 : 0);
    return;
  }
  BT_SetInhibit(kRename, 0);
  BT_SetInhibit(kDelete, 0);
}

// Moves the selection so that it ends inside the table: with 12 folders and a count of 3, slot 10
// becomes 9 and the rows 9 to 11 are marked. An empty table gives -1, which Delete and
// UpdateButtons must cope with; the knob then shows 1.
void Select(int32_t slot) {
  const int32_t n = FMCtrl_FolderCount();
  int32_t first = slot;
  if (first + Fm2FolderPage.count > n) first = n - Fm2FolderPage.count;
  Fm2FolderPage.first = first;
  if (first >= 0) {
    NB_SetVar(kKnobFirst, first + 1);
    List_SetCurrentRow(kList, first);
    List_SelectRange(kList, first, Fm2FolderPage.count, 0);
  } else {
    NB_SetVar(kKnobFirst, 1);
  }
  NB_SetVar(kKnobCount, Fm2FolderPage.count);
  UpdateButtons();
}

void PostFlag(const char* name, int32_t on) { Local_PostF("LOCAL@Frame Mem@Folder@%s#%s", name, BoolString(on)); }

void PostFlags() {
  PostFlag("Still", Fm2FolderPage.still);
  PostFlag("Clip", Fm2FolderPage.clip);
  PostFlag("ExtClip", Fm2FolderPage.extClip);
}

void SetCount(char* cell, int32_t count) {
  if (count == 0) cell[0] = '\0';
  else std::snprintf(cell, kCellSize, "%d", count);
}

// Rebuilds the rows from the folder model and drops a multiple selection back to one folder. The
// count has to be 1 before Select runs, or the old count would push the first slot back in a table
// that has shrunk.
void Fill(int32_t slot) {
  const int32_t n = std::min(FMCtrl_FolderCount(), kFolders);
  List_Clear(kList);
  for (int32_t s = 0; s < n; ++s) {
    const FmFolder* f = FMCtrl_GetNamedFolder(s);
    std::snprintf(g_cells[s][0], sizeof g_cells[s][0], "%d", s + 1);
    SetCount(g_cells[s][1], FMCtrl_FolderStillCount(s));
    SetCount(g_cells[s][2], FMCtrl_FolderClipCount(s));
    SetCount(g_cells[s][3], FMCtrl_FolderExtClipCount(s));
    List_SetCell(kList, 0, s, g_cells[s][0]);
    List_SetCell(kList, 1, s, f ? f->name : "");
    List_SetCell(kList, 3, s, g_cells[s][1]);
    List_SetCell(kList, 4, s, g_cells[s][2]);
    List_SetCell(kList, 5, s, g_cells[s][3]);
  }
  Fm2FolderPage.count = 1;
  Select(slot);
  NB_SetRange(kKnobFirst, 1, std::max(n, 1));
  NB_SetRange(kKnobCount, 1, std::max(n, 1));
  // New needs a free place among the twelve and a table that has been filled at all, so it is off
  // at 0 folders as well as at 12.
  const int32_t full = n == 0 || n >= kFolders ? 1 : 0;
  BT_SetInhibit(kNew, full);
  BT_SetInhibit(kButton36, full);
  UpdateButtons();
  PostFlags();
}

// The typed name cut and sanitised; false (a message shown) when it may not be used. `same` names
// the folder's own name, which is no error.
bool NameUsable(intptr_t typed, char (&name)[kTypedSize], bool* unchanged, const char* own) {
  const char* text = reinterpret_cast<const char*>(typed);
  SafeStrCopy(name, text ? text : "", sizeof name);
  // Sanitising comes before the tests, so they judge the name that would really be sent, and a
  // name that ends up empty is refused.
  Name_Sanitize(name);
  *unchanged = false;
  if (!name[0]) {
    Box_Open(BOX_MESSAGE, "Invalid Name", kErrorIcon, BoxArg("Please input a name."), 0, 0);
    return false;
  }
  // Must come before the test for existing names, which would otherwise report the folder's own
  // name as taken. A change of letter case alone also ends here, without a message.
  if (own && strcasecmp(name, own) == 0) {
    *unchanged = true;
    return false;
  }
  if (Reserved(name)) {
    char message[96];
    std::snprintf(message, sizeof message, "The name \"%s\" cannot be used.", name);
    OpenMessagePopup("Invalid Name", kErrorIcon, message);
    return false;
  }
  if (FMCtrl_FolderNameExists(name)) {
    Box_Open(BOX_MESSAGE, "Invalid Name", kErrorIcon,
             BoxArg("This name is already existing.\n\nPlease enter other name."), 0, 0);
    return false;
  }
  return true;
}

// Creates a folder by giving a name to the lowest unused folder number: with 0, 1 and 3 taken, the
// new folder gets 2. Slots and numbers are different things, so each number is looked for in the
// whole table. With all twelve taken nothing is sent.
int32_t OnNewTyped(intptr_t typed) {
  char name[kTypedSize];
  bool unchanged = false;
  if (!NameUsable(typed, name, &unchanged, nullptr)) return 0;
  for (int32_t number = 0; number < kFolders; ++number) {
    bool taken = false;
    for (int32_t s = 0; s < FMCtrl_FolderCount(); ++s) {
      const FmFolder* f = FMCtrl_GetNamedFolder(s);
      if (f && f->number == number) taken = true;
    }
    if (taken) continue;
    Net_SendCommandF("put Frame Mem@Folder@Rename#%d,%s", number, name);
    return 0;
  }
  return 0;
}

int32_t OnRenameTyped(intptr_t typed) {
  // The folder is looked up again when the keyboard answers, and the command carries its number,
  // not its slot.
  const FmFolder* f = FMCtrl_GetNamedFolder(Fm2FolderPage.first);
  if (!f) return 0;
  char name[kTypedSize];
  bool unchanged = false;
  if (!NameUsable(typed, name, &unchanged, f->name)) return 0;
  Net_SendCommandF("put Frame Mem@Folder@Rename#%d,%s", f->number, name);
  return 0;
}

// The default folder keeps itself: its clips and then every file of its still list (clip frames
// included) go instead.
void EmptyDefaultFolder(int32_t number) {
  for (int32_t c = 0; c < FMCtrl_ClipCount(); ++c) {
    const FmClipEntry* clip = FMCtrl_GetClip(c);
    if (!clip || clip->folder != number) continue;
    const bool main = FMCtrl_ClipHasMain(c) != 0;
    // The frame count is taken from the main side if the clip has one, else from the other side,
    // matching the M or S sent before the name.
    const int32_t frames = FMCtrl_GetClipFrameCount(c, main ? 0 : 1);
    char name[FM_NAME_SIZE];
    SafeStrCopy(name, FMCtrl_GetClipName(c), sizeof name);
    Net_SendCommandF("put Frame Mem@Clip@Delete#%d,%c%s", FMCtrl_ClipHasPair(c) ? 1 : 0, main ? 'M' : 'S', name);
    // The wait grows with the clip's length but never falls below that of ten frames: 4 frames
    // give 101 and 30 frames give 301.
    Net_SendCommandF("MD2WAIT#%d", std::max(frames, 10) * 10 + 1);
  }
  for (int32_t e = 0; e < FMCtrl_StillCount(); ++e) {
    const FmStillEntry* still = FMCtrl_GetStill(e);
    if (!still || still->folder != number) continue;
    // A still entry can have a register on either side. Each side with a named file gets its own
    // delete and a short wait; an empty side is skipped.
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t reg = FMCtrl_GetStillReg(e, side);
      const char* file = reg >= 0 ? FMCtrl_GetNameAny(reg) : nullptr;
      if (!file || !file[0]) continue;
      Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%s", file);
      Net_SendCommand("MD2WAIT#1");
    }
  }
}

// Handles the selected slots in order, and the test for s >= 0 stops at once when the table is
// empty. Folders of another kind than 0 are deleted by number; kind 0 is emptied instead.
void Delete() {
  for (int32_t s = Fm2FolderPage.first; s >= 0 && s < Fm2FolderPage.first + Fm2FolderPage.count; ++s) {
    const FmFolder* f = FMCtrl_GetNamedFolder(s);
    if (!f) continue;
    if (f->kind != 0) Net_SendCommandF("put Frame Mem@Folder@Delete#%d", f->number);
    else EmptyDefaultFolder(f->number);
  }
}

bool Is(const char* path, const char* item) { return std::strncmp(path, item, std::strlen(item)) == 0; }

void OnButton(const char* path) {
  if (Is(path, "LOCAL@Frame Mem@Folder@New")) {
    Box_Open(BOX_KEYBOARD, "Folder Name", BoxArg(""), BoxArg(OnNewTyped), kNameChars, 0);
  } else if (Is(path, "LOCAL@Frame Mem@Folder@Rename")) {
    const FmFolder* f = FMCtrl_GetNamedFolder(Fm2FolderPage.first);
    if (f) Box_Open(BOX_KEYBOARD, "Folder Name", BoxArg(f->name), BoxArg(OnRenameTyped), kNameChars, 0);
  } else if (Is(path, "LOCAL@Frame Mem@Folder@Delete")) {
    Fm2FolderPage.deletePane = OpenConfirmPopup(
        "Delete", 1, "This operation will cause the folder and the data to be deleted.\nContinue?");
  } else if (Is(path, "LOCAL@Frame Mem@Folder@ExtClip")) {
    Fm2FolderPage.extClip = !Fm2FolderPage.extClip;
    PostFlag("ExtClip", Fm2FolderPage.extClip);
  } else if (Is(path, "LOCAL@Frame Mem@Folder@Still")) {
    Fm2FolderPage.still = !Fm2FolderPage.still;
    PostFlag("Still", Fm2FolderPage.still);
  } else if (Is(path, "LOCAL@Frame Mem@Folder@Clip")) {
    Fm2FolderPage.clip = !Fm2FolderPage.clip;
    PostFlag("Clip", Fm2FolderPage.clip);
  }
}

// A run of file and folder changes counts the folders' files once, at the pass's tick.
void Refill() { Fill(Fm2FolderPage.first); }
DeferredWork g_refill = {Refill, 0, 0};

}  // namespace

// Cancels a waiting refill both on entry and on leaving: on leaving the list is going away, and on
// entry Fill does the work at once.
int32_t Fm2Folder_Create(int32_t on) {
  Deferred_Cancel(&g_refill);
  if (!on) return 1;
  if (!FMCtrl_IsExtendedCapacity()) List_SetColumnTitle(kList, 5, "");
  Fm2FolderPage.deletePane = 0;
  Fill(0);
  return 0;
}

int32_t Fm2Folder_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const bool change = (code == LMSG_FMCTRLCHANGE && b == FM_CHANGE_FILE) || code == LMSG_FMFOLDERCHANGE;
  // File and folder changes are taken here and end in Refill, so they don't reach the switch
  // below. Refill keeps the first slot as far as the new table allows.
  if (Deferred_Take(&g_refill, code, change)) return 0;
  const int32_t n = FMCtrl_FolderCount();
  switch (code) {
    case LMSG_LISTSEL:
      if (a == kList && b >= 0 && b < n) Select(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_KNOBVAR:
      if (a == kKnobFirst && b >= 1 && b <= std::max(n, 1)) Select(static_cast<int32_t>(b) - 1);
      else if (a == kKnobCount && b >= 1 && b <= std::max(n, 1)) {
        Fm2FolderPage.count = static_cast<int32_t>(b);
        // The new count may no longer fit behind the first slot, so Select runs again to pull it
        // back and mark the rows.
        Select(Fm2FolderPage.first);
      }
      break;
    case LMSG_LISTFLASH:
      if (a != kList) break;
      // Select All marks every folder from slot 0; switching it off leaves the first folder alone
      // selected.
      Fm2FolderPage.count = List_IsAll(kList) == 1 ? std::max(n, 1) : 1;
      Select(0);
      break;
    case LMSG_PANEQUIT:
      // The test for 0 matters because deletePane is 0 when no question is open. The handle is
      // cleared before the answer is used, and an answer other than 1 deletes nothing.
      if (a != 0 && a == Fm2FolderPage.deletePane) {
        Fm2FolderPage.deletePane = 0;
        if (b == 1) Delete();
      }
      break;
    default: break;
  }
  return 0;
}

int32_t Fm2UnitSelect_Create(int32_t on) {
  if (!on) return 1;
  Frame_SetRegionKind(Swr_HasFourDmeChannels() ? 39 : 32);
  return 0;
}
int32_t Fm2UnitSelect_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
