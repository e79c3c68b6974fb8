// What every Frame Mem page of the folder/clip edition shares: the FM and PROC numbering, the grid
// geometry, the folder bar, the info row and the two knobs, Direct Recall and Sub Display, recall,
// the name search, the store test, the freeze folder and the Enable press.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "core/timecode.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"

// Holds the one state that the Frame Mem pages share: the selected FM, the folder, the folder bar,
// the view with its list, and the recall and find flags. Page messages change it through the
// functions below, which then redraw the list, the knobs and the info row from it; nearly every
// change of the cursor ends in Fm2_UpdateKnobs. The view and the bar may be null between
// Fm2_FreeAll and the next creation, so the helpers answer with null or -1 then. Direct recall and
// pair mode change how a selection behaves.
Fm2PageState Fm2Page = {-1, 0, 0, nullptr, nullptr, 0, 0, 0, "", 0, 0, 0};
int32_t Fm2_AncillaryFlag = 0;

namespace {

constexpr int32_t kLogCategory = 22;
constexpr int32_t kInfoColumns = 7;
constexpr int32_t kInfoTextSize = 24;
constexpr int32_t kEntryKnob = 1, kFrameKnob = 3;

// Keeps a copy of each info cell, so the text given to the list outlives the caller's buffer.
// Texts are cut to 23 characters.
char g_info[kInfoColumns][kInfoTextSize];

FmList* List() { return Fm2Page.view ? Fm2Page.view->list : nullptr; }
int32_t Cursor() { return List() ? List()->cursor : -1; }
bool PairMode() { return FMClip_GetPairMode() != 0; }
// Gives null for no view, no list or a row out of range, so callers need just one test.
const FmListRow* RowAt(int32_t r) { return FmList_IsRow(List(), r) ? List()->rows[r] : nullptr; }

// The column is not checked here; outside callers go through Fm2_SetInfo, which does that. The
// list is not refreshed either.
void SetInfo(int32_t column, const char* text) {
  SafeStrCopy(g_info[column], text, sizeof g_info[column]);
  List_SetCell(FM2_INFO_LIST, column, 0, g_info[column]);
}

}  // namespace

int32_t Fm2_SetInfo(int32_t column, const char* text) {
  if (column < 0 || column >= kInfoColumns) return -1;
  SetInfo(column, text ? text : "");
  return 0;
}

namespace {

int32_t OnFindTyped(intptr_t text) { return Fm2_FindTextEntered(reinterpret_cast<const char*>(text)); }

}  // namespace

// In pair mode the pair is addressed by its first FM: fm 3 gives 3, but 4 when pair mode is off.
int32_t Fm2_FmNumber() { return PairMode() ? (Fm2Page.fm & ~1) + 1 : Fm2Page.fm + 1; }
int32_t Fm2_ProcNumber() { return PairMode() ? 1 : Fm2Page.proc + 1; }
// Unlike Fm2_ProcNumber, this keeps the FM's own number in pair mode too.
int32_t Fm2_OwnProc() { return Fm2Page.proc + 1; }
int32_t Fm2_PairFlag() { return PairMode() ? 1 : 0; }

// The pitch includes the gap between cells: 80 against a width of 68 leaves 12, and 66 against a
// height of 56 leaves 10.
int32_t Fm2_SetGridGeometry(FmView* v) {
  if (!v) return -1;
  v->cell_width = 68;
  v->cell_height = 56;
  v->pitch_x = 80;
  v->pitch_y = 66;
  v->thumb_width = 56;
  v->thumb_height = 32;
  v->thumb_x = 5;
  v->thumb_y = 3;
  v->label_x = 5;
  v->label_y = 40;
  v->pair_x = 6;
  v->pair_y = 4;
  v->margin = 2;
  return 0;
}

// The common geometry is set first so that a place can override the pitch; a pitch of 0 keeps the
// default of 80 or 66.
FmView* Fm2_NewView(const Fm2ViewPlace& place) {
  FmView* v = FmView_Create();
  if (!v) return nullptr;
  Fm2_SetGridGeometry(v);
  v->bar = 1;
  v->bar_x = place.bar_x;
  v->bar_y = place.bar_y;
  v->bar_height = place.bar_height;
  v->columns = place.columns;
  v->rows = place.rows;
  v->x = place.x;
  v->y = place.y;
  if (place.pitch_x) v->pitch_x = place.pitch_x;
  if (place.pitch_y) v->pitch_y = place.pitch_y;
  return v;
}

// A folder that is no longer among the named ones is replaced by the first named folder.
int32_t Fm2_ValidFolder(int32_t folder) {
  if (FMCtrl_FindNamedFolderSlot(folder) >= 0) return folder;
  return FMCtrl_GetNamedFolderNumber(0);
}

int32_t Fm2_EnterHook() { return 0; }

int32_t Fm2_TakeCurrentFm() { return Fm2_OnFmSelect(FMClip_GetFmSelect()); }

// An FM out of range leaves the selection unchanged. The PROC is the low bit, so fm 5 gives proc
// 1.
int32_t Fm2_OnFmSelect(int32_t fm) {
  if (fm < 0 || fm >= FM_OUTPUTS) return -1;
  Fm2Page.fm = fm;
  Fm2Page.proc = fm & 1;
  return 0;
}

int32_t Fm2_CreateBar() {
  // The corrected number is stored before the bar is made, so the bar and later list builds use
  // the same folder.
  Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
  Fm2Page.bar = FmFolderTabs_Create(FM2_BAR_Y, Fm2Page.folder);
  return Fm2Page.bar ? 0 : -1;
}

int32_t Fm2_FreeAll() {
  FmFolderTabs_FreeAll();
  FmView_FreeAll();
  // The pointers are cleared because the objects are gone; List() and the tests for a bar rely on
  // finding null.
  Fm2Page.bar = nullptr;
  Fm2Page.view = nullptr;
  return 0;
}

// An empty list gets cursor -1, which the knobs and the info row show as no entry.
int32_t Fm2_SelectFirst() {
  FmList* l = List();
  if (l) {
    if (l->count > 0) {
      FmList_Select(l, 0, 1, 1);
      FmView_ShowRow(Fm2Page.view, 0);
    } else {
      l->cursor = -1;
    }
  }
  return Fm2_UpdateKnobs();
}

// Fills the info row from the cursor row. Column 5 is never written here, so a text that a page
// puts there with Fm2_SetInfo stays.
int32_t Fm2_ShowEntryInfo() {
  if (!FMCtrl_IsExtendedCapacity()) List_SetColumnTitle(FM2_INFO_LIST, 3, "");
  const FmList* l = List();
  const int32_t r = Cursor();
  const FmListRow* row = RowAt(r);
  const bool clip = row && row->kind == FM_LIST_CLIP;
  int32_t ancillary = 0;
  if (!row) {
    for (int32_t c = 0; c < kInfoColumns; ++c)
      if (c != 5) SetInfo(c, " ");
  } else {
    char number[16];
    // This is the file's own index counted from 1, not its place in the shown list.
    std::snprintf(number, sizeof number, "%u", row->index + 1);
    SetInfo(0, number);
    SetInfo(1, FmList_RowLabel(l, r));
    SetInfo(2, FmList_RowHasPair(l, r) ? "P" : " ");
    if (!clip) SetInfo(3, " ");
    else if (!build::FourMe) SetInfo(3, FMCtrl_ClipIsExt(static_cast<int32_t>(row->index)) ? "E" : " ");
    ancillary = clip && FMCtrl_GetClipAncillary(static_cast<int32_t>(row->index)) == 1 ? 1 : 0;
    SetInfo(4, ancillary ? "A" : " ");
    SetInfo(6, clip ? Timecode_Format(FmList_GetFrameCount(l, r), 3) : "Still");
  }
  List_Refresh(FM2_INFO_LIST);
  // Only on the ancillary page does the Enable button follow the cursor; a still or an empty list
  // switches it off.
  if (CurrentPageId == FM2_ANCILLARY_PAGE) {
    Fm2_AncillaryFlag = ancillary;
    Local_PostF("LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#%s", BoolString(ancillary));
  }
  return 0;
}

// Brings the entry knob, the frame knob and the info row in line with the cursor, and is the usual
// last step after a change of the list.
int32_t Fm2_UpdateKnobs() {
  const FmList* l = List();
  const int32_t shown = l ? l->count : 0;
  const int32_t r = Cursor();
  // An empty list still gets the range 1 to 1 with value 1, so the range is never reversed.
  NB_SetRange(kEntryKnob, 1, shown > 0 ? shown : 1);
  NB_SetVar(kEntryKnob, r >= 0 ? r + 1 : 1);
  const FmListRow* row = RowAt(r);
  if (!row) {
    NB_SetRange(kFrameKnob, -1, -1);
    NB_SetVar(kFrameKnob, -1);
    NB_SetStrVar(kFrameKnob, "");
  } else if (row->kind == FM_LIST_CLIP) {
    // Frames count from 0: a clip of 30 frames gives 0 to 29. Rows without frames use -1 for range
    // and value, with a text in their place.
    NB_SetRange(kFrameKnob, 0, FmList_GetFrameCount(l, r) - 1);
    NB_SetVar(kFrameKnob, FmList_GetFrame(l, r));
  } else {
    NB_SetRange(kFrameKnob, -1, -1);
    NB_SetVar(kFrameKnob, -1);
    NB_SetStrVar(kFrameKnob, "Still");
  }
  return Fm2_ShowEntryInfo();
}

// Handles a press on row n. With direct recall, a press on the cursor row changes no selection.
// Without it, a press on another row moves the cursor and resets the old row's side, and a press
// on the cursor row switches between its sides.
int32_t Fm2_SelectEntry(int32_t n) {
  FmList* l = List();
  if (!FmList_IsRow(l, n)) return -1;
  const int32_t old = l->cursor;
  if (Fm2Page.direct_recall) {
    if (n != old) {
      if (FmList_IsRow(l, old)) FmList_Select(l, old, 0, 0);
      // The output file is marked before the new row is selected, so the selection is applied
      // last.
      FmList_MarkOutputFile(Fm2Page.view);
      FmList_SelectCursor(l, n, 1, 1);
      NB_SetVar(kEntryKnob, n + 1);
    }
  } else if (n != old) {
    if (FmList_IsRow(l, old)) {
      FmList_Select(l, old, 0, 0);
      FmList_SetSide(l, old, 0);
    }
    FmList_SelectCursor(l, n, 1, 1);
    NB_SetVar(kEntryKnob, n + 1);
  } else {
    FmList_ToggleSide(l, n);
  }
  return Fm2_UpdateKnobs();
}

// Replaces the list by a new one for the current folder, so rows and row numbers taken earlier are
// void. No entry is selected here.
int32_t Fm2_ReloadList(int32_t mode) {
  FmView* v = Fm2Page.view;
  if (!v) return -1;
  FmList_Free(v->list);
  v->list = FmList_New();
  if (!v->list) return -1;
  return FmList_BuildFolder(v->list, mode, 0, Fm2Page.folder);
}

int32_t Fm2_OnPairChange(int32_t kind) {
  FmList* l = List();
  if (!l) return -1;
  char name[FM_OUTPUT_NAME_SIZE + 1] = "";
  const bool had = FmList_IsRow(l, l->cursor) != 0;
  // The name is copied before FmList_Finish runs, because afterwards the old row number may stand
  // for another file.
  if (had) SafeStrCopy(name, FmList_RowName(l, l->cursor), sizeof name);
  FmList_Finish(l, PairMode() ? 1 : 0);
  Fm2_SelectFirst();
  if (Fm2Page.direct_recall) {
    FmList_MarkOutputFile(Fm2Page.view);
    if (FmList_IsRow(l, l->cursor)) FmList_SelectCursor(l, l->cursor, 1, 1);
    Fm2_ApplySubDisplay();
  }
  // The first entry selected above is the fallback; the entry that had the cursor is then searched
  // by name.
  if (had) FmList_FindAndSelect(Fm2Page.view, name, kind, -1);
  return Fm2_UpdateKnobs();
}

int32_t Fm2_RemarkRecalled() {
  FmList* l = List();
  if (!l || !Fm2Page.direct_recall) return 0;
  // The cursor is read before marking and selected again afterwards, so marking cannot move it.
  const int32_t r = l->cursor;
  FmList_MarkOutputFile(Fm2Page.view);
  if (FmList_IsRow(l, r)) FmList_SelectCursor(l, r, 1, 1);
  return 0;
}

// Acts once: after the first output report for the selected FM, later ones no longer move the
// cursor until output_seen is cleared.
int32_t Fm2_OnFmOutput(int32_t fm) {
  if (Fm2Page.output_seen || fm != Fm2Page.fm) return 0;
  Fm2Page.output_seen = 1;
  FmList_SelectOutputFile(Fm2Page.view);
  return Fm2_UpdateKnobs();
}

int32_t Fm2_SetDirectRecall(const char* value) {
  // Only the first letter counts, so "true" switches it on; null or any other text switches it
  // off.
  Fm2Page.direct_recall = value && value[0] == 't' ? 1 : 0;
  return Fm2_ApplyDirectRecall();
}

int32_t Fm2_ToggleDirectRecall() {
  // The page follows the server's answer.
  return Net_SendCommandF("put Info@Operation Setup Data@Direct Recall#%s", BoolString(!Fm2Page.direct_recall));
}

// Button 12 has two roles on the same local item: a Sub Display toggle with direct recall, a
// momentary Recall without it.
int32_t Fm2_ApplyDirectRecall() {
  FmList* l = List();
  const int32_t r = l ? l->cursor : -1;
  Local_PostF("LOCAL@Frame Mem@Recall@Direct Recall#%s", BoolString(Fm2Page.direct_recall));
  if (Fm2Page.direct_recall) {
    BT_SetLabel(12, "Sub\nDisplay");
    BT_SetType(12, BT_TOGGLE);
    FmList_MarkOutputFile(Fm2Page.view);
  } else {
    // The toggle is switched off before the button becomes momentary, or a lit Sub Display would
    // carry over to Recall.
    Local_PostF("LOCAL@Frame Mem@Recall@Recall#%s", BoolString(0));
    BT_SetLabel(12, "Recall");
    BT_SetType(12, BT_MOMENTARY);
    FmList_SetSideAll(l, 0);
    FmList_SelectAll(l, 0, 0);
  }
  if (FmList_IsRow(l, r)) FmList_SelectCursor(l, r, 1, 1);
  return Fm2_ApplySubDisplay();
}

int32_t Fm2_ApplySubDisplay() {
  // Without direct recall, button 12 is Recall, so the sub display state must not be shown on it.
  if (!Fm2Page.direct_recall) return 0;
  Local_PostF("LOCAL@Frame Mem@Recall@Recall#%s", BoolString(Fm2Page.sub_display));
  FmList_SetSideAll(List(), Fm2Page.sub_display);
  return Fm2_UpdateKnobs();
}

// In pair mode the main file name is sent whichever side is chosen. Without a file under the
// cursor nothing is sent.
int32_t Fm2_RecallCurrent() {
  const FmList* l = List();
  const char* name = PairMode() ? FmList_CursorMainFileName(l) : FmList_CursorFileName(l);
  if (!name) return -1;
  return Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", Fm2_FmNumber(), name);
}

int32_t Fm2_OpenFind() {
  Fm2Page.find_pane = OpenFindPopup(600, 376, Fm2Page.find_busy);
  return Fm2Page.find_pane;
}

// Searches from start and moves cursor, folder and bar to the hit. A negative result leaves all
// three alone, but the popup closes either way.
int32_t Fm2_Find(int32_t start, int32_t mode, int32_t forward, int32_t whole_name_first) {
  if (Fm2Page.find_text[0] == '\0') return -1;
  Fm2Page.find_busy = 1;
  SetFindPopupBusy(1);
  FmView* v = Fm2Page.view;
  const int32_t old = Cursor();
  const int32_t result =
      v ? FmList_Search(v, start, mode, Fm2Page.folder, PairMode() ? 1 : 0, Fm2Page.find_text, forward, whole_name_first)
        : -1;
  if (result >= 0) {
    FmList* l = v->list;
    const int32_t hit = l->cursor;
    // From 0x100 upward the old row number is not applied to the list, so only a lower result
    // takes back the old selection.
    if (result < 0x100 && FmList_IsRow(l, old) && old != hit) FmList_Select(l, old, 0, 0);
    if (Fm2Page.direct_recall) {
      FmList_MarkOutputFile(v);
      if (Fm2Page.sub_display) FmList_SetSideAll(l, 1);
    }
    if (FmList_IsRow(l, hit)) {
      FmList_SelectCursor(l, hit, 1, 1);
      FmView_ShowRow(v, hit);
    }
    // The low byte is the folder: 0x103 selects folder 3.
    Fm2Page.folder = result & 0xFF;
    FmFolderTabs_SetFolder(Fm2Page.bar, Fm2Page.folder);
    Fm2_UpdateKnobs();
  }
  ClosePopupOnTick(Fm2Page.find_pane);
  Fm2Page.find_reopen = 1;
  Fm2Page.find_busy = 0;
  return result;
}

int32_t Fm2_FindTextEntered(const char* text) { return Fm2_FindTextEnteredIn(text, FM_LIST_STILLS); }

// The return value tells whether a text was entered, not whether it was found: a search without a
// hit also gives 0.
int32_t Fm2_FindTextEnteredIn(const char* text, int32_t mode) {
  SafeStrCopy(Fm2Page.find_text, text ? text : "", sizeof Fm2Page.find_text);
  if (Fm2Page.find_text[0] == '\0') {
    Fm2Page.find_reopen = 1;
    return -1;
  }
  Fm2_Find(0, mode, 1, 1);
  return 0;
}

// Opens the find keyboard on the find text; answer is the page's.
int32_t Fm2_OpenFindKeyboard(int32_t (*answer)(intptr_t)) {
  // One character less than the size leaves room for the terminator. Without a page's own answer,
  // the typed text is searched among the stills.
  return Box_Open(BOX_KEYBOARD, "File Name", BoxArg(Fm2Page.find_text), BoxArg(answer ? answer : OnFindTyped),
                  FM2_FIND_SIZE - 1, 0);
}

// One store is needed, or two in pair mode; both figures double with four DME channels or a single
// switcher at 1080p, giving 2 and 4.
int32_t Fm2_CanStore() {
  const int32_t s = FmStoreNumber[0];
  const bool two = Swr_HasFourDmeChannels() || Swr_SingleAt1080p();
  if (two) return PairMode() ? s >= 4 : s > 1;
  return PairMode() ? s >= 2 : s > 0;
}

int32_t Fm2_PutFreezeFolder() {
  const int32_t slot = Fm2Page.bar ? Fm2Page.bar->selected : -1;
  const int32_t number = slot >= 0 ? FMCtrl_GetFolderNumber(slot) : -1;
  if (number < 0) return -1;
  return Net_SendCommandF("put Frame Mem@Folder@Freeze Folder Set#%d", number);
}

// The freeze folder is sent only when switching on, after the item itself. The button's state is
// not changed here.
int32_t Fm2_EnablePress(Button& button) {
  if (button.state == BT_STATE_ON) {
    Net_SendCommandF("put %s#false", button.item[0].path);
  } else {
    Net_SendCommandF("put %s#true", button.item[0].path);
    Fm2_PutFreezeFolder();
  }
  return 0;
}

// A null row requests the current page again and gives 0. A selection on this page's bar stores
// the folder and gives 1, but the list is not reloaded here. Any other row gives -1.
int32_t Fm2_OnFolderMessage(intptr_t a) {
  if (a == 0) {
    RequestedPageId = CurrentPageId;
    return 0;
  }
  const FmFolderTabs* row = reinterpret_cast<const FmFolderTabs*>(a);
  if (row != Fm2Page.bar || !row) return -1;
  Fm2Page.folder = FMCtrl_GetFolderNumber(row->selected);
  return 1;
}

int32_t Fm2_MarkFreezeFolder(int32_t folder) {
  if (!Fm2Page.bar) return -1;
  return FmFolderTabs_SetMark(Fm2Page.bar, folder);
}

// Negative numbers are refused by the range, so -1 can only mean an unreadable value.
int32_t Fm2_ReadFolderValue(const char* value) {
  int32_t n = -1;
  if (!Num_Read("freeze folder", value, 0, INT32_MAX, &n)) return -1;
  return n;
}

// The return value tells only whether the prefix matched; the number needs its own test. After the
// prefix, "3" gives 1 with n at 3, while "x" or "100" gives 1 with n at -1.
int32_t Fm2_Numbered(const char* path, const char* prefix, int32_t* n) {
  const size_t len = std::strlen(prefix);
  *n = -1;
  if (!path || std::strncmp(path, prefix, len) != 0) return 0;
  int32_t v = -1;
  if (Num_Read("page item number", path + len, 0, 99, &v)) *n = v;
  return 1;
}
