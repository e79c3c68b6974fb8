// Frame Mem > File of the thumbnail edition: delete and rename stills, each page in a thumbnail form
// (the stills panel's cells and marks) and a list form (list 1 as rows of pairs).
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/deferred.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"
#include "framememory/fm_thumb_pages.h"
#include "kit/boxes.h"

// Lets the operator delete and rename still files, working on entries that come in pairs: entry 2k
// is the main half and 2k + 1 the sub half. The thumbnail forms keep the choice in the entry
// marks; the delete list toggles marks in its current row, and the rename list uses the row alone.
// A page's Create function sets up marks or list, then its Proc function answers messages. Delete
// and rename both open a box whose callback sends the commands, so what the callback needs is kept
// in one shared state.
const TabRecord FmFileTabs[] = {
    {1, "Delete\n(Thumbnail)", FM_DELETE_THUMB_PAGE, {}},
    {2, "Delete\n(List)", FM_DELETE_LIST_PAGE, {}},
    {3, "Rename\n(Thumbnail)", FM_RENAME_THUMB_PAGE, {}},
    {4, "Rename\n(List)", FM_RENAME_LIST_PAGE, {}},
    {5, "Backup\n/Restore", FM_RESTORE_PAGE, {}},
    {0, nullptr, 0, {}},
};

// The text before # is what the page's Proc compares on LMSG_BTNSEL; changing it here alone leaves
// the button without effect.
const ButtonRecord FmDeleteThumbButtons[] = {
    {49, "Delete", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@File@Delete Thumbnail@Delete#*"}, KNOB_NONE, 0},
    {54, "Select\nAll", nullptr, BT_TOGGLE, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@File@Delete Thumbnail@Select All#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord FmDeleteListButtons[] = {
    {161, "Main", "@Select", BT_TOGGLE, 112, 96, 196, 161, BT_GENERIC, {"LOCAL@Frame Mem@File@Delete List@Select@Main#*"},
     KNOB_NONE, 0},
    {177, "Sub", "@Select", BT_TOGGLE, 112, 184, 196, 249, BT_GENERIC, {"LOCAL@Frame Mem@File@Delete List@Select@Sub#*"},
     KNOB_NONE, 0},
    {49, "Delete", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Frame Mem@File@Delete List@Delete#*"},
     KNOB_NONE, 0},
    {54, "Select\nAll", nullptr, BT_TOGGLE, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@File@Delete List@Select All#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord FmRenameThumbButtons[] = {
    {49, "Rename", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@File@Rename Thumbnail@Rename#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord FmRenameListButtons[] = {
    {49, "Rename", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Frame Mem@File@Rename List@Rename#*"},
     KNOB_NONE, 0},
    {},
};

const PageProcPair FmDeleteThumbPair = {FmDeleteThumb_Proc, FmDeleteThumb_Create};
const PageProcPair FmDeleteListPair = {FmDeleteList_Proc, FmDeleteList_Create};
const PageProcPair FmRenameThumbPair = {FmRenameThumb_Proc, FmRenameThumb_Create};
const PageProcPair FmRenameListPair = {FmRenameList_Proc, FmRenameList_Create};

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kAlertIcon = 1, kErrorIcon = 2;
constexpr int32_t kRenameChars = 8;
constexpr int32_t kNameSize = 32;  // 31 characters
constexpr uint8_t kNoFile = 1, kMarked = 3, kUnmarked = 0;

// State shared by the pages. row is zero-based and counts pairs. old_main and old_sub carry the
// names from AskRename to RenameTyped; an empty one means that half does not exist.
struct FileState {
  int32_t rows, row;
  int32_t thumb_page;  // the Delete page is the thumbnail form
  char old_main[kNameSize], old_sub[kNameSize];
};
FileState g = {};

const char* Path(intptr_t a) { return a ? reinterpret_cast<const char*>(a) : ""; }
bool Is(intptr_t a, const char* path) { return std::strcmp(Path(a), path) == 0; }

void PostSelectAll(const char* path) { Local_PostF("%s#%s", path, BoolString(FmStill_AllMarked())); }

// Delete List: the Select buttons follow the current row; fully also Select All and the cells.
void Refresh(bool fully) {
  if (fully) {
    PostSelectAll("LOCAL@Frame Mem@File@Delete List@Select All");
    for (int32_t i = 0; i < 2 * g.rows; ++i) {
      // Even entries go to column 1 and odd ones to column 2, so entry 5 is row 2, column 2.
      const uint8_t attr = FMStill_GetEntryReg(i) < 0 ? kNoFile : FMStill_IsEntryMarked(i) ? kMarked : kUnmarked;
      List_SetCellAttr(kList, (i & 1) + 1, i / 2, attr);
    }
    List_Refresh(kList);
  }
  const int32_t main = 2 * g.row, sub = main + 1;
  // A half without a register cannot be marked, so its Select button is inhibited; Toggle ignores
  // it as well.
  BT_SetInhibit(161, FMStill_GetEntryReg(main) < 0 ? 1 : 0);
  BT_SetInhibit(177, FMStill_GetEntryReg(sub) < 0 ? 1 : 0);
  Local_PostF("LOCAL@Frame Mem@File@Delete List@Select@Main#%s", BoolString(FMStill_IsEntryMarked(main)));
  Local_PostF("LOCAL@Frame Mem@File@Delete List@Select@Sub#%s", BoolString(FMStill_IsEntryMarked(sub)));
}

void BuildList() {
  g.rows = FmPairList_Build();
  g.row = FmPairList_ShowRow(g.row, g.rows);
}

// A run of register-model changes rebuilds a list form once, at the pass's tick, or before the
// next message that works on it.
void RebuildDeleteList() {
  // The list has to be built first, because Refresh paints cells by g.rows and reads the pair at
  // g.row.
  BuildList();
  Refresh(true);
}
DeferredWork g_delete_list = {RebuildDeleteList, 0, 0};
DeferredWork g_rename_list = {BuildList, 0, 0};

void Toggle(int32_t i) {
  if (FMStill_GetEntryReg(i) < 0) return;
  FMStill_SetEntryMarked(i, FMStill_IsEntryMarked(i) ? 0 : 1);
}

// Runs after the commands are sent, since DeleteYes still reads the marks that this clears.
// DeleteYes serves both forms, so g.thumb_page decides which display is brought up to date.
void AfterDelete() {
  FMStill_SetEntryMarked(-1, 0);
  if (g.thumb_page) PostSelectAll("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
  else Refresh(true);
}

// With everything marked, a single All command replaces the loop; otherwise each marked entry gets
// its own command followed by MD2WAIT#1. Both forms send the Delete Thumbnail path.
int32_t DeleteYes(intptr_t) {
  if (FmStill_AllMarked()) {
    Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
  } else {
    for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i)
      if (FMStill_IsEntryMarked(i)) {
        Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%s", FMStill_GetEntryName(i));
        Net_SendCommand("MD2WAIT#1");
      }
  }
  AfterDelete();
  return 0;
}

void AskDelete() {
  bool any = false;
  for (int32_t i = 0; i < FMStill_GetEntryCount() && !any; ++i) any = FMStill_IsEntryMarked(i) != 0;
  // With nothing marked no question is asked.
  if (!any) return;
  Box_Open(BOX_QUESTION, "Delete", kAlertIcon,
           BoxArg("This operation will cause the data to be\ndeleted in the file.\n\nContinue?"), BoxArg(DeleteYes), 0);
}

void Refuse(const char* text) { Box_Open(BOX_MESSAGE, "Invalid Name", kErrorIcon, BoxArg(text), 0, 0); }

// The typed name is common to both halves: logo becomes Mlogo and Slogo. Either one existing
// refuses the rename, even if the pair has only one half. The empty test follows the clean-up, so
// text reduced to nothing is refused too.
int32_t RenameTyped(intptr_t typed) {
  const char* text = reinterpret_cast<const char*>(typed);
  char t[kNameSize];
  SafeStrCopy(t, text ? text : "", sizeof t);
  Name_SanitizeKeepPipe(t);
  if (!t[0]) {
    Refuse("Empty...");
    return 0;
  }
  // One byte longer than t, so the prefix does not cut off the name's last character.
  char m[kNameSize + 1], s[kNameSize + 1];
  std::snprintf(m, sizeof m, "M%s", t);
  std::snprintf(s, sizeof s, "S%s", t);
  if (FMCtrl_NameExists(m) || FMCtrl_NameExists(s)) {
    Refuse("The file exists already...");
    return 0;
  }
  if (g.old_main[0]) {
    Net_SendCommandF("put Frame Mem@File@Rename Thumbnail@Single#%s,%s", g.old_main, m);
    Net_SendCommand("MD2WAIT#1");
  }
  if (g.old_sub[0]) {
    Net_SendCommandF("put Frame Mem@File@Rename Thumbnail@Single#%s,%s", g.old_sub, s);
    Net_SendCommand("MD2WAIT#1");
  }
  return 0;
}

// The rename dialogue for the pair of entries 2k and 2k + 1.
void AskRename(int32_t pair) {
  if (pair < 0) return;
  const char* main = FMStill_GetEntryName(2 * pair);
  const char* sub = FMStill_GetEntryName(2 * pair + 1);
  if (!main && !sub) return;
  // Copies keep the old names fixed until the answer arrives, whatever happens to the entries
  // meanwhile.
  SafeStrCopy(g.old_main, main ? main : "", sizeof g.old_main);
  SafeStrCopy(g.old_sub, sub ? sub : "", sizeof g.old_sub);
  static char preset[kNameSize];  // the box keeps the pointer while it opens
  // The + 1 skips the M or S prefix, so Slogo is offered as logo; RenameTyped adds the prefixes
  // again.
  SafeStrCopy(preset, (sub ? sub : main) + 1, sizeof preset);
  Box_Open(BOX_KEYBOARD, "File Name", BoxArg(preset), BoxArg(RenameTyped), kRenameChars, 0);
}

// LMSG_LISTSEL and LMSG_KNOBVAR of the list forms: the current row; true when it moved.
bool MoveRow(uint32_t code, intptr_t a, intptr_t b) {
  // List rows count from 0 and the knob from 1. Choosing row 4 in the list sets the knob to 5, and
  // a knob value of 5 shows row 4 in the list, so each control brings the other along.
  if (code == LMSG_LISTSEL && a == kList && b >= 0 && b < g.rows) {
    g.row = static_cast<int32_t>(b);
    NB_SetVar(1, g.row + 1);
    return true;
  }
  if (code == LMSG_KNOBVAR && a == 1 && b >= 1 && b <= g.rows) {
    g.row = FmPairList_ShowRow(static_cast<int32_t>(b) - 1, g.rows);
    return true;
  }
  return false;
}

}  // namespace

// ---- Delete Thumbnail ----------------------------------------------------------------------------

int32_t FmDeleteThumb_Create(int32_t on) {
  if (!on) return 1;
  g.thumb_page = 1;
  // Marks left by another page would otherwise be deleted here without having been chosen.
  FMStill_SetEntryMarked(-1, 0);
  PostSelectAll("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
  return 0;
}

int32_t FmDeleteThumb_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code == LMSG_FMREGSEL) {
    // One cell can complete or break a full selection, so Select All is posted after each toggle.
    Toggle(static_cast<int32_t>(a));
    PostSelectAll("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
  } else if (code == LMSG_BTNSEL) {
    if (Is(a, "LOCAL@Frame Mem@File@Delete Thumbnail@Delete")) {
      AskDelete();
    } else if (Is(a, "LOCAL@Frame Mem@File@Delete Thumbnail@Select All")) {
      FmStill_ToggleAll();
      PostSelectAll("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
    }
  }
  return 0;
}

// ---- Delete List ---------------------------------------------------------------------------------

int32_t FmDeleteList_Create(int32_t on) {
  // A rebuild still pending is dropped on leaving, so it does not run for a page that is gone; on
  // entry the list is built directly.
  Deferred_Cancel(&g_delete_list);
  if (!on) return 1;
  g.thumb_page = 0;
  BuildList();
  FMStill_SetEntryMarked(-1, 0);
  Refresh(true);
  return 0;
}

int32_t FmDeleteList_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Deferred_Take(&g_delete_list, code, code == LMSG_FMCTRLCHANGE)) return 0;
  if (MoveRow(code, a, b)) {
    // Moving the row changes no marks, so only the two Select buttons need updating.
    Refresh(false);
    return 0;
  }
  if (code == LMSG_BTNSEL) {
    if (Is(a, "LOCAL@Frame Mem@File@Delete List@Select@Main")) Toggle(2 * g.row);
    else if (Is(a, "LOCAL@Frame Mem@File@Delete List@Select@Sub")) Toggle(2 * g.row + 1);
    else if (Is(a, "LOCAL@Frame Mem@File@Delete List@Select All")) FmStill_ToggleAll();
    else if (Is(a, "LOCAL@Frame Mem@File@Delete List@Delete")) AskDelete();
    else return 0;
    Refresh(true);
  }
  return 0;
}

// ---- Rename Thumbnail ----------------------------------------------------------------------------

int32_t FmRenameThumb_Create(int32_t on) {
  if (!on) return 1;
  // The page starts with only the first pair marked, entries 0 and 1.
  FMStill_SetEntryMarked(-1, 0);
  FMStill_SetEntryMarked(0, 1);
  FMStill_SetEntryMarked(1, 1);
  return 0;
}

int32_t FmRenameThumb_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code == LMSG_FMREGSEL && a >= 0) {
    FMStill_SetEntryMarked(-1, 0);
    FMStill_SetEntryMarked(static_cast<int32_t>(a), 1);
    // Flipping the low bit finds the other half, 7 from 6 and 6 from 7, so a pair is marked
    // together whichever cell was touched.
    FMStill_SetEntryMarked(static_cast<int32_t>(a) ^ 1, 1);
  } else if (code == LMSG_BTNSEL && Is(a, "LOCAL@Frame Mem@File@Rename Thumbnail@Rename")) {
    // Both halves give the same pair number, so the first mark found is enough.
    for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i)
      if (FMStill_IsEntryMarked(i)) {
        AskRename(i / 2);
        break;
      }
  }
  return 0;
}

// ---- Rename List ---------------------------------------------------------------------------------

int32_t FmRenameList_Create(int32_t on) {
  Deferred_Cancel(&g_rename_list);
  if (!on) return 1;
  BuildList();
  return 0;
}

int32_t FmRenameList_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Deferred_Take(&g_rename_list, code, code == LMSG_FMCTRLCHANGE)) return 0;
  if (MoveRow(code, a, b)) return 0;
  if (code == LMSG_BTNSEL && Is(a, "LOCAL@Frame Mem@File@Rename List@Rename")) {
    // With an empty list rows is 0 and no dialogue opens.
    if (g.row < g.rows) AskRename(g.row);
  }
  return 0;
}
