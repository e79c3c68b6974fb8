// The file list pages of the folder/clip edition: Ancillary (clip ancillary playback on or off),
// Auto Extract (the stills of a recorded clip), Move (to the folder of the lower grid), Delete and
// Rename. They share the range selection (knob 2, Select All), the name search and the entry that
// is made current again when the list is rebuilt from the model's reports.
#include "framememory/fm2_file_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/command_blocks.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"

// Keeps one state for the five pages and carries each page from entry to command. A page's Create
// runs Enter or Exit and its Proc hands messages to the shared Proc, both told apart by a Page
// value. Knobs, grid and keys change the marks in Fm2Page.view's list, and the page's action turns
// those marks into command lines. The commands leave the list itself alone. When the model reports
// a changed file, a deferred Rebuild reads the folder again and looks for the remembered name.
// Fm2File outlives a page, so Enter resets what must not carry over, while dest_folder is kept and
// just validated.
Fm2FileState Fm2File = {1, 0, "", 0, 0, -1, 1, nullptr, nullptr, 1, 0, "", "", 0, 0, 0};

namespace {

constexpr int32_t kLogCategory = 22;
// These numbers must agree with the first column of the knob tables below, because OnKnob tells
// the knobs apart by them.
constexpr int32_t kEntryKnob = 1, kRangeKnob = 2, kFrameKnob = 3, kDestKnob = 5;
constexpr int32_t kKey = 54;  // the page's action key
constexpr int32_t kFindResultNewText = 16;
constexpr int32_t kInfoIcon = 0, kAlertIcon = 1, kErrorIcon = 2;
constexpr int32_t kTypedSize = 32;  // a typed name: at most 31 characters
constexpr int32_t kCommandNameSize = 40;

constexpr const char* kSelectAll = "LOCAL@Frame Mem@File@Delete@Select All";
constexpr const char* kRenameSelectAll = "LOCAL@Frame Mem@File@Rename@Select All";
constexpr const char* kFind = "LOCAL@Frame Mem@File@Delete@Find";
constexpr const char* kModePath = "Engineering Setup@System@System Config@System Operation Mode@";

enum Page : int32_t { kAncillary, kAutoExtract, kMove, kDelete, kRename };

// The view geometry of the five pages: the main view, and the Move page's upper and lower views.
constexpr Fm2ViewPlace kMainPlace = {545, 198, 322, 5, 5, 110, 198, 0, 0};
constexpr Fm2ViewPlace kUpperPlace = {545, 150, 128, 5, 2, 110, 150, 0, 0};
constexpr Fm2ViewPlace kLowerPlace = {545, 390, 128, 5, 2, 110, 390, 0, 0};
// The lower folder bar lies as far below FM2_BAR_Y as the lower grid lies below the upper one: 390
// - 150 = 240 pixels.
constexpr int32_t kLowerBarY = FM2_BAR_Y + (kLowerPlace.y - kUpperPlace.y);
constexpr int32_t kLowerBar = 2;  // the lower view's scroll bar

// Null while no view is open. Count then gives 0 and Cursor -1, so loops over the rows and row
// checks need no view test of their own.
FmList* List() { return Fm2Page.view ? Fm2Page.view->list : nullptr; }
int32_t Count() { return List() ? List()->count : 0; }
int32_t Cursor() { return List() ? List()->cursor : -1; }
bool PairMode() { return FMClip_GetPairMode() != 0; }
bool HasRange(Page page) { return page != kAutoExtract; }
bool HasFind(Page page) { return page != kAncillary; }
int32_t Mode(Page page) { return page == kAncillary ? FM_LIST_CLIPS : FM_LIST_BOTH; }
// A prefix comparison: a key's path arrives with "#" and a value behind it, and
// "...@Delete@Find#1" still matches kFind. The path must not be null, and an item that is the
// beginning of another one would match both.
bool Is(const char* path, const char* item) { return std::strncmp(path, item, std::strlen(item)) == 0; }

// Null for a row number FmList_IsRow refuses, such as the cursor -1 of a list without a current
// entry.
const FmListRow* RowAt(const FmList* l, int32_t r) { return FmList_IsRow(l, r) ? l->rows[r] : nullptr; }
bool RowIsClip(const FmList* l, int32_t r) {
  const FmListRow* row = RowAt(l, r);
  return row && row->kind == FM_LIST_CLIP;
}
// Valid for clip rows: callers test RowIsClip first, since the index is then used as a clip number
// in the model calls.
int32_t ClipOf(const FmList* l, int32_t r) { return static_cast<int32_t>(l->rows[r]->index); }

// Stores the first shown row, which Rebuild passes to FmList_FindAndSelect so that the grid does
// not jump when its list is replaced. It has to follow each step that may scroll the view.
void KeepTop() {
  if (Fm2Page.view) Fm2File.top = Fm2Page.view->top;
}

void SetRangeKnob() {
  // An empty list still gets the range 1 to 1, so the knob's upper limit does not fall below its
  // lower one.
  NB_SetRange(kRangeKnob, 1, std::max(Count(), 1));
  NB_SetVar(kRangeKnob, Fm2File.range);
}

// Fills the main view's list for the current folder anew (no entry current).
void RefillMain(Page page) {
  Fm2_ReloadList(Mode(page));
  if (Fm2Page.view) FmView_ClampTop(Fm2Page.view);
}

// Replaces the lower grid's list with the content of dest_folder and goes back to its first page.
// The caller sets dest_folder beforehand.
void RefillLower() {
  FmView* v = Fm2File.lower;
  if (!v) return;
  FmList_Free(v->list);
  v->list = FmList_New();
  // Without a new list the view stays empty: n becomes 0 below and the page knob gets the single
  // value 1.
  if (v->list) FmList_BuildFolder(v->list, FM_LIST_BOTH, 0, Fm2File.dest_folder);
  v->top = 0;
  FmView_ClampTop(v);
  const int32_t n = v->list ? v->list->count : 0;
  Fm2File.dest_page = 1;
  // The knob counts the possible top lines of a grid of 2 lines with 5 entries each. 10 entries
  // fit, giving 1; 11 entries need a third line, giving (11 - 6) / 5 + 1 = 2; 16 entries give 3.
  NB_SetRange(kDestKnob, 1, n > 10 ? (n - 6) / 5 + 1 : 1);
  NB_SetVar(kDestKnob, 1);
}

// The key is inhibited while source and destination are the same folder. Call it after either
// folder changes; Fm2FileMove_Move makes the same test again.
void UpdateMoveKey() { BT_SetInhibit(kKey, Fm2Page.folder == Fm2File.dest_folder ? 1 : 0); }

// After a rebuild or a folder change: range 1 and the Select All state off.
void ResetRange(Page page) {
  // The range also goes back to 1 on Auto Extract, which has neither the knob nor the key, because
  // Fm2File_SelectEntry uses it on every page.
  Fm2File.range = 1;
  if (HasRange(page)) {
    SetRangeKnob();
    Fm2File_ClearSelectAll();
  }
}

// The folder table or a file changed: the list rebuilt, the remembered entry current again.
void Rebuild(Page page) {
  // The folder is validated before the list is read, as the change that led here may have removed
  // it.
  Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
  FmFolderTabs_SetFolder(Fm2Page.bar, Fm2Page.folder);
  RefillMain(page);
  ResetRange(page);
  // The first entry is taken when no name is remembered or when the name is not found again, for
  // example after the entry went to another folder.
  if (!Fm2File.remembered[0] ||
      FmList_FindAndSelect(Fm2Page.view, Fm2File.remembered, Fm2File.remembered_kind, Fm2File.top) < 0)
    Fm2_SelectFirst();
  Fm2_UpdateKnobs();
  // Remembered again because the entry now current may be the first one instead of the one looked
  // for. The next rebuild then starts from what is really shown.
  Fm2File_RememberCurrent();
  KeepTop();
  if (page == kMove) {
    Fm2File.dest_folder = Fm2_ValidFolder(Fm2File.dest_folder);
    FmFolderTabs_SetFolder(Fm2File.lower_bar, Fm2File.dest_folder);
    RefillLower();
    // Comes last, since both folder numbers may have been changed by the validation above.
    UpdateMoveKey();
  } else if (page == kAutoExtract) {
    Fm2AutoExtract_UpdateStart(0);
  }
}

// The upper bar chose a folder.
void FolderChosen(Page page) {
  // Nothing here sets Fm2Page.folder, so it must already be the new folder. Unlike Rebuild, this
  // starts at the first entry, because the remembered one belongs to the folder just left.
  RefillMain(page);
  ResetRange(page);
  Fm2_SelectFirst();
  Fm2File_RememberCurrent();
  KeepTop();
  if (page == kMove) UpdateMoveKey();
  else if (page == kAutoExtract) Fm2AutoExtract_UpdateStart(0);
}

// The divider between the Move page's two grids, with the arrow into the lower one.
void DrawDivider() {
  // The band is filled first, then its light and dark edges, then the arrow on top. The final
  // update starts at y 285 and not at the band's 295, because the arrow reaches above the band.
  Fill_Rect(97, 295, 702, 298, 0x45425B);
  Draw_HLine(98, 294, 605, 0x646464);
  Draw_HLine(99, 293, 603, 0x505050);
  Draw_HLine(97, 299, 606, 0x000000);
  Draw_HLine(97, 300, 605, 0x000000);
  Fill_Rect(377, 291, 417, 303, 0x100E18);
  Blit_Surface(385, 285, Graphics_Image(IMG_sitaya));
  Screen_UpdateRect(97, 285, 702, 317);
}

// ---- Page entry and exit -------------------------------------------------------------------------

// A run of file changes rebuilds the page's lists once, at the pass's tick.
Page g_rebuild_page = kAncillary;
// The deferred work's function takes no argument, so Proc leaves the page in g_rebuild_page before
// it handles a message.
void RebuildChanged() { Rebuild(g_rebuild_page); }
DeferredWork g_rebuild = {RebuildChanged, 0, 0};

// Builds the page from the main view outwards: list, current entry, folder bar, knobs, then what
// the single page needs. The later steps use the list and its cursor, so the view comes first. A
// view that could not be made is tolerated throughout.
int32_t Enter(Page page) {
  // A rebuild still pending from before must not run against the view made here.
  Deferred_Cancel(&g_rebuild);
  Fm2_TakeCurrentFm();
  Fm2Page.view = Fm2_NewView(page == kMove ? kUpperPlace : kMainPlace);
  Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
  if (Fm2Page.view) {
    FmList_BuildFolder(Fm2Page.view->list, Mode(page), 0, Fm2Page.folder);
    FmView_Open(Fm2Page.view);
  }
  // Set before an entry is chosen, so that a wide range left by the previous page does not mark
  // several entries.
  Fm2File.range = 1;
  Fm2_SelectFirst();
  Fm2File_RememberCurrent();
  KeepTop();
  Fm2_CreateBar();
  if (HasRange(page)) {
    SetRangeKnob();
    Fm2File_ClearSelectAll();
  }
  if (HasFind(page)) {
    Fm2Page.find_reopen = 0;
    Fm2Page.find_busy = 0;
  }
  switch (page) {
    case kAncillary:
      // The flag is cleared and taken again from the current clip, so that it agrees with the key
      // the info row has just lit and the first press of the key toggles it.
      Fm2_AncillaryFlag = 0;
      if (!CcrConfigFlag) BT_SetInhibit(kKey, 1);
      Fm2_ShowEntryInfo();
      break;
    case kMove:
      Fm2File.dest_folder = Fm2_ValidFolder(Fm2File.dest_folder);
      Fm2File.lower = Fm2_NewView(kLowerPlace);
      if (Fm2File.lower) {
        // The bar number is given before the view opens. OnScroll uses it to tell the lower grid's
        // scroll messages from the upper one's.
        Fm2File.lower->bar = kLowerBar;
        FmView_Open(Fm2File.lower);
      }
      Fm2File.lower_bar = FmFolderTabs_Create(kLowerBarY, Fm2File.dest_folder);
      // Reads the folder into the new view and also sets the limits of the Dest Page knob, which
      // Enter does not do elsewhere.
      RefillLower();
      DrawDivider();
      UpdateMoveKey();
      break;
    case kAutoExtract: {
      const int32_t unit = Fm2AutoExtract_Unit();
      // Pane numbers of an earlier visit are forgotten, so OnPaneQuit cannot take a newer pane
      // with the same number for one of these.
      Fm2File.extract_pane = Fm2File.wait_pane = Fm2File.error_pane = 0;
      // These three items report the extraction's result and progress to OnAutoExtractItem. Exit
      // has to remove the same three under the same unit number.
      Net_SendCommandF("add %d@Frame Mem@Clip@Auto Extract@Start", unit);
      Net_SendCommandF("add %d@Frame Mem@Clip@Progress AutoExtract", unit);
      Net_SendCommandF("add %d@Frame Mem@Progress Post-Process", unit);
      // Starts a chain of replies: the operation mode's reply asks for the video format, and the
      // format's reply sets the start key. Until then the key follows the values already in
      // Fm2File.
      Net_SendCommandF("read %s%s", kModePath, CommandBlock_OwnPanelName());
      Fm2AutoExtract_UpdateStart(0);
      break;
    }
    default: break;
  }
  return 0;
}

// Undoes Enter. The pending rebuild is cancelled before Fm2_FreeAll, as it would otherwise work on
// a page that is gone.
int32_t Exit(Page page) {
  Deferred_Cancel(&g_rebuild);
  Fm2_FreeAll();
  // Fm2File_Find takes a lower view as the sign of the Move page. Left set, it would make a search
  // on another page change that page's own key 54.
  Fm2File.lower = nullptr;
  Fm2File.lower_bar = nullptr;
  if (HasFind(page)) {
    Fm2Page.find_reopen = 0;
    Fm2Page.find_busy = 0;
  }
  if (page == kAutoExtract) {
    const int32_t unit = Fm2AutoExtract_Unit();
    Net_SendCommandF("remove %d@Frame Mem@Clip@Auto Extract@Start", unit);
    Net_SendCommandF("remove %d@Frame Mem@Clip@Progress AutoExtract", unit);
    Net_SendCommandF("remove %d@Frame Mem@Progress Post-Process", unit);
  }
  return 1;
}

// ---- Commands ------------------------------------------------------------------------------------

// The entry after the last marked one, or before the first at the end of the list, is made current
// when the list comes back.
void RememberNeighbour() {
  // Called after the commands are sent and while the old rows are still in the list. With rows 3
  // to 5 of 10 marked, row 6 is remembered; with rows 8 and 9 marked there is none after them, so
  // row 7 is.
  const FmList* l = List();
  int32_t first = -1, last = -1;
  for (int32_t r = 0; l && r < l->count; ++r)
    if (l->rows[r]->selected) {
      if (first < 0) first = r;
      last = r;
    }
  // With every row marked this gives -1, and with none marked -2. RowAt refuses both, so the name
  // is emptied and Rebuild takes the first entry.
  const int32_t keep = last >= 0 && last + 1 < Count() ? last + 1 : first - 1;
  if (RowAt(l, keep)) {
    SafeStrCopy(Fm2File.remembered, FmList_RowName(l, keep), sizeof Fm2File.remembered);
    Fm2File.remembered_kind = l->rows[keep]->kind;
  } else {
    Fm2File.remembered[0] = '\0';
    Fm2File.remembered_kind = FM_LIST_STILL;
  }
}

// "<command>#<first><file><rest>" with its wait for the still file, and for its "B" half while the
// switcher names halves "A" and "B".
void SendStillFile(const char* file, const char* first, const char* rest, const char* format) {
  // The format must take exactly three strings. A move to folder 3 with first "0,", file "S01A"
  // and rest ",3" ends in "#0,S01A,3". An empty or null file is skipped, which lets callers pass
  // both names of a row unchecked.
  if (!file || !file[0]) return;
  Net_SendCommandF(format, first, file, rest);
  Net_SendCommand("MD2WAIT#1");
  const size_t n = std::strlen(file);
  // From here on the "B" half is handled: "S01A" leads to "S01B", which gets its own command and
  // wait if the model knows that name.
  if (!Swr_HasFunction31() || n == 0 || file[n - 1] != 'A') return;
  char partner[kCommandNameSize];
  SafeStrCopy(partner, file, sizeof partner);
  partner[n - 1] = 'B';
  if (!FMCtrl_NameExistsAny(partner)) return;
  Net_SendCommandF(format, first, partner, rest);
  Net_SendCommand("MD2WAIT#1");
}

// The channel a clip command names: its main frames, else its sub frames.
int32_t ClipChannel(int32_t clip) { return FMCtrl_ClipHasMain(clip) ? 0 : 1; }

// ---- Auto Extract --------------------------------------------------------------------------------

struct ExtractText {
  int32_t code;
  const char* text;
};
// Each text ends with an empty line, so that several errors added to one open box stay apart. A
// code without an entry gets its text in Fm2AutoExtract_ErrorText.
constexpr ExtractText kExtractTexts[] = {
    {-1, "ERROR (-1).\n\n"},
    {-2, "Create thumbnail failed. (-2).\n\n"},
    {-3, "Red Symbol file not match. (-3).\n\n"},
    {-4, "Blue Symbol file not match. (-4).\n\n"},
    {-5, "No data between two symbol files. (-5).\n\n"},
    {-6, "Clip video data lost. (-6).\n\n"},
    {-7, "V/K data not match. (-7).\n\n"},
    {-8, "Cannot find symbol file. (-8).\n\n"},
    {-9, "FM file auto extraction is running. (-9).\n\n"},
    {-10, "Clip frame error. (-10).\n\n"},
    {-11, "FM 1394 HDD Backup or Restore is \nprocessing. (-11).\n\n"},
    {-12, "Clip not found. (-12).\n\n"},
    {-13, "Clip is playing or being edited. (-13).\n\n"},
    {-14, "Clip register error. (-14).\n\n"},
    {-15, "Can't extract pair clip. (-15).\n\n"},
    {-16, "FM DDR/VTR Backup/Restore is running. (-16).\n\n"},
    {-50, "Clip id not enough. (-50).\n\n"},
    {-51, "Still frame on FM 2nd board. (-51).\n\n"},
    {-52, "Clip frame number can't be ODD in 720P \nformat. (-52).\n\n"},
};

// "<a>,<b>,..." split into at most `max` fields of a copy of the value; the number of fields.
constexpr int32_t kValueSize = 128;
// The fields point into the caller's buffer, which must live as long as they are used. A null
// value is treated as an empty one, and callers check the returned number before reading a field.
int32_t Fields(const char* value, char (&buffer)[kValueSize], char** f, int32_t max) {
  SafeStrCopy(buffer, value ? value : "", sizeof buffer);
  return Split_Commas(buffer, f, max);
}

// The item path without this page's unit prefix ("16@"), or null for another unit.
const char* ExtractItem(const char* path) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%d@", Fm2AutoExtract_Unit());
  return Is(path, prefix) ? path + std::strlen(prefix) : nullptr;
}

// A progress pane's step: true when the remaining percentage has reached 0.
bool Progress(int32_t pane, const char* value) {
  // The second of three fields counts down: 30 shows 70 on the bar and returns false, 0 shows 100
  // and returns true. A short, unreadable or out-of-range value changes nothing and returns false.
  char buffer[kValueSize];
  char* f[3];
  int32_t remaining = 0;
  if (Fields(value, buffer, f, 3) < 3 || !Num_Read("extraction progress", f[1], 0, 100, &remaining)) return false;
  // Without a pane just the bar is left out. The result still counts, so the next step follows
  // even if the pane has been closed.
  if (pane) SetPopupProgress(pane, 100 - remaining, "");
  return remaining == 0;
}

// The number is zeroed before the pane is closed. OnPaneQuit then does not recognise a quit
// message caused by this closing, which for the extraction pane would send a Cancel.
void TakeClosed(int32_t* pane) {
  const int32_t id = *pane;
  *pane = 0;
  if (id) ClosePopup(id);
}

void OnExtractStatus(const char* value) {
  char buffer[kValueSize];
  char* f[2];
  int32_t code = 0;
  if (Fields(value, buffer, f, 2) < 2 || !Num_Read("extraction result", f[1], INT32_MIN, INT32_MAX, &code)) return;
  // Zero and positive codes are no errors; the end of a good run is seen from the progress items
  // instead.
  if (code >= 0) return;
  // The error may come in either phase, so whichever progress pane is up is closed: the
  // extraction's, else the one for post-processing.
  if (Fm2File.extract_pane) TakeClosed(&Fm2File.extract_pane);
  else TakeClosed(&Fm2File.wait_pane);
  const char* text = Fm2AutoExtract_ErrorText(code);
  // Further errors are added to the box while it is open. Otherwise a new box is opened and its
  // number kept for the next error.
  if (Fm2File.error_pane && IsPopupOpen(Fm2File.error_pane)) AppendPopupText(Fm2File.error_pane, text);
  else Fm2File.error_pane = OpenMessagePopup("Extraction", kErrorIcon, text);
}

// Takes the replies and reports of the Auto Extract page. The two replies are compared with their
// whole paths, while the progress and result items are compared after the unit number is cut off.
void OnAutoExtractItem(const char* path, const char* value) {
  if (Is(path, kModePath)) {
    Fm2File.dual_simul = value && Is(value, "Dual Simul") ? 1 : 0;
    // The format's path is kept because it contains the panel number and is needed again to
    // recognise the reply.
    std::snprintf(Fm2File.format_item, sizeof Fm2File.format_item, "Engineering Setup@System@Format@Video Format@PNL%d",
                  OwnPanelNumber);
    Net_SendCommandF("read %s", Fm2File.format_item);
    return;
  }
  if (Fm2File.format_item[0] && std::strcmp(path, Fm2File.format_item) == 0) {
    char buffer[kValueSize];
    char* f[2];
    if (Fields(value, buffer, f, 2) < 2) return;
    // The second field is compared by its beginning, so a value with something behind "1080p"
    // counts as 1080p too. That blocks the start key.
    Fm2File.not_1080p = Is(f[1], "1080p") ? 0 : 1;
    Fm2AutoExtract_UpdateStart(1);
    return;
  }
  const char* item = ExtractItem(path);
  if (!item) return;
  if (std::strcmp(item, "Frame Mem@Clip@Progress AutoExtract") == 0) {
    if (!Progress(Fm2File.extract_pane, value)) return;
    TakeClosed(&Fm2File.extract_pane);
    // At 0 percent remaining the first pane gives way to a second one, which the post-processing
    // item then drives.
    Fm2File.wait_pane = OpenProgressPopup("Extraction", "Please wait for a while.", 1);
  } else if (std::strcmp(item, "Frame Mem@Progress Post-Process") == 0) {
    if (!Progress(Fm2File.wait_pane, value)) return;
    TakeClosed(&Fm2File.wait_pane);
    OpenMessagePopup("Extraction", kInfoIcon, "Extraction was completed.");
  } else if (std::strcmp(item, "Frame Mem@Clip@Auto Extract@Start") == 0) {
    OnExtractStatus(value);
  }
}

int32_t OnDeleteYes(intptr_t) { return Fm2FileDelete2_DeleteConfirmed(); }
int32_t OnExtractYes(intptr_t) { return Fm2AutoExtract_StartConfirmed(); }
// The box hands the typed text over as an integer, which is turned back into a pointer here.
int32_t OnRenameTyped(intptr_t text) { return Fm2FileRename_NameEntered(reinterpret_cast<const char*>(text)); }
int32_t OnFindTyped(intptr_t text) { return Fm2File_FindTextEntered(reinterpret_cast<const char*>(text)); }

// ---- The handler ---------------------------------------------------------------------------------

void OnButton(Page page, const char* path) {
  // Find and Select All carry the Delete page's paths on other pages as well, so the page is
  // tested with the path to accept just the keys it has.
  if (HasFind(page) && Is(path, kFind)) {
    Fm2_OpenFind();
  } else if (HasRange(page) && Is(path, page == kRename ? kRenameSelectAll : kSelectAll)) {
    Fm2File_ToggleSelectAll();
  } else if (page == kAncillary && Is(path, "LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable")) {
    Fm2Ancillary_Enable();
  } else if (page == kMove && Is(path, "LOCAL@Frame Mem@File@Move@Move")) {
    Fm2FileMove_Move();
  } else if (page == kDelete && Is(path, "LOCAL@Frame Mem@File@Delete@Delete")) {
    Fm2FileDelete2_Delete();
  } else if (page == kRename && Is(path, "LOCAL@Frame Mem@File@Rename@Rename")) {
    Fm2FileRename_Rename();
  } else if (page == kAutoExtract && Is(path, "LOCAL@Frame Mem@Clip@AutoExtract@Start")) {
    Fm2AutoExtract_Start();
  }
}

void OnKnob(Page page, intptr_t knob, intptr_t value) {
  // Knob values count from 1 and rows from 0, so knob 5 chooses row 4. Smaller values fall through
  // and are ignored.
  if (knob == kEntryKnob && value >= 1) {
    Fm2File_SelectEntry(static_cast<int32_t>(value - 1));
    if (Fm2Page.view) FmView_ShowRow(Fm2Page.view, static_cast<int32_t>(value - 1));
    KeepTop();
    if (page == kAutoExtract) Fm2AutoExtract_UpdateStart(0);
  } else if (knob == kRangeKnob && value >= 1 && HasRange(page)) {
    NB_SetVar(kRangeKnob, static_cast<double>(value));
    // This may scroll the grid to the end of the range and move the cursor, hence the entry and
    // the top row are remembered afterwards.
    Fm2File_SetRange(static_cast<int32_t>(value));
    Fm2File_RememberCurrent();
    KeepTop();
  } else if (knob == kFrameKnob && value >= 0) {
    NB_SetVar(kFrameKnob, static_cast<double>(value));
    FmList_SetCursorFrame(List(), static_cast<int32_t>(value));
  } else if (knob == kDestKnob && value >= 1 && page == kMove && Fm2File.lower) {
    Fm2File.dest_page = static_cast<int32_t>(value);
    FmView_SetTopLine(Fm2File.lower, Fm2File.dest_page);
  }
}

void OnScroll(Page page, intptr_t bar) {
  if (page == kMove && bar == kLowerBar && Fm2File.lower) {
    const FmView* v = Fm2File.lower;
    // The reverse of setting the knob: with 5 columns, top row 5 is the second line and gives page
    // 2. The knob is set so that it follows the scroll bar.
    Fm2File.dest_page = v->columns > 0 ? v->top / v->columns + 1 : 1;
    NB_SetVar(kDestKnob, Fm2File.dest_page);
    return;
  }
  KeepTop();
}

void OnFolder(Page page, intptr_t a) {
  // The message names the bar it came from. The test for 0 keeps a missing lower bar, also null,
  // from matching.
  if (a != 0 && page == kMove && reinterpret_cast<const FmFolderTabs*>(a) == Fm2File.lower_bar) {
    Fm2File.dest_folder = FMCtrl_GetFolderNumber(Fm2File.lower_bar->selected);
    RefillLower();
    UpdateMoveKey();
    return;
  }
  // A result other than 1 leaves the list as it is.
  if (Fm2_OnFolderMessage(a) == 1) FolderChosen(page);
}

void OnPaneQuit(Page page, intptr_t a, intptr_t b) {
  // A pane field holds 0 while its pane is closed, so a message with 0 would match one of them.
  if (a == 0) return;
  if (HasFind(page) && a == Fm2Page.find_pane) {
    if (b == kFindResultNewText) {
      Fm2_OpenFindKeyboard(OnFindTyped);
      // The next tick opens the Find box again, after the keyboard has been asked for.
      Fm2Page.find_reopen = 1;
    }
    if (List()) List()->redraw_all = 1;
    if (Fm2Page.bar) Fm2Page.bar->redraw = 1;
    return;
  }
  if (page != kAutoExtract) return;
  // A number still stored here means that the pane was not closed by TakeClosed, so the running
  // extraction is cancelled. Quitting the waiting pane or the error box merely forgets its number.
  if (a == Fm2File.extract_pane) {
    Fm2File.extract_pane = 0;
    Net_SendCommandF("put %d@Frame Mem@Clip@Auto Extract@Cancel#", Fm2AutoExtract_Unit());
  } else if (a == Fm2File.wait_pane) {
    Fm2File.wait_pane = 0;
  } else if (a == Fm2File.error_pane) {
    Fm2File.error_pane = 0;
  }
}

int32_t Proc(Page page, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  // Set before Deferred_Take, which may run the rebuild.
  g_rebuild_page = page;
  // A file change is noted here for one later rebuild instead of being handled at once. A message
  // the deferred work takes goes no further.
  if (Deferred_Take(&g_rebuild, code, code == LMSG_FMCTRLCHANGE && b == FM_CHANGE_FILE)) return 0;
  switch (code) {
    case MSG_TICK:
      if (HasFind(page) && Fm2Page.find_reopen) {
        Fm2Page.find_reopen = 0;
        Fm2_OpenFind();
      }
      break;
    case MSG_ITEM:
      if (page == kAutoExtract && a) {
        // A waiting rebuild is carried out first, because the reply may choose an entry and set
        // the start key from the list.
        Deferred_Flush(&g_rebuild);
        OnAutoExtractItem(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(page, reinterpret_cast<const char*>(a));
      break;
    case LMSG_KNOBVAR: OnKnob(page, a, b); break;
    case LMSG_SBSEL: OnScroll(page, b); break;
    case LMSG_FMREGSEL:
      // Choices in the Move page's lower grid are ignored: that grid shows the destination and its
      // entries are not marked from here.
      if (!Fm2Page.view || reinterpret_cast<FmView*>(a) != Fm2Page.view) break;
      Fm2File_SelectEntry(static_cast<int32_t>(b));
      if (page == kAutoExtract) Fm2AutoExtract_UpdateStart(0);
      break;
    case LMSG_PANEBTNSEL:
      if (!HasFind(page)) break;
      // Buttons 17 and 18 of the Find box search backwards and forwards. They start one row beside
      // the current entry, so that the search does not stop at the same entry again.
      if (a == 17) Fm2File_Find(Cursor() - 1, 0, 0);
      else if (a == 18) Fm2File_Find(Cursor() + 1, 1, 0);
      break;
    case LMSG_PANEQUIT: OnPaneQuit(page, a, b); break;
    case LMSG_FMCTRLCHANGE:
      if (b == FM_CHANGE_ANCILLARY) {
        Deferred_Flush(&g_rebuild);
        Fm2_ShowEntryInfo();
      }
      break;
    case LMSG_FMFOLDERCHANGE:
      // The rebuild runs before the folder is changed, so that it cannot come later and work on
      // the remembered entry of the wrong folder.
      Deferred_Flush(&g_rebuild);
      OnFolder(page, a);
      break;
    default: break;
  }
  (void)c;
  return 0;
}

}  // namespace

// ---- Tables --------------------------------------------------------------------------------------

namespace {

// Shared by the pages with one large grid. The Move page has its own records, as its keys sit at
// other heights.
constexpr ButtonRecord kFindKey = {10, "Find", nullptr, BT_FIND, 602, 198, 686, 246, BT_GENERIC,
                                   {"LOCAL@Frame Mem@File@Delete@Find#*"}, KNOB_NONE, 0};
constexpr ButtonRecord kSelectAllKey = {22, "Select\nAll", nullptr, BT_TOGGLE, 602, 272, 686, 337, BT_GENERIC,
                                        {"LOCAL@Frame Mem@File@Delete@Select All#*"}, KNOB_NONE, 0};

}  // namespace

// In these tables the text before "#" must match what OnButton compares, number 54 is the key that
// BT_SetInhibit addresses, and an empty record ends the table.
const ButtonRecord Fm2AncillaryButtons[] = {
    kSelectAllKey,
    {54, "Ancillary\nEnable", nullptr, BT_TOGGLE, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord Fm2AutoExtractButtons[] = {
    kFindKey,
    {54, "Extraction\nStart", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Clip@AutoExtract@Start#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord Fm2FileMoveButtons[] = {
    {10, "Find", nullptr, BT_FIND, 602, 147, 686, 195, BT_GENERIC, {"LOCAL@Frame Mem@File@Delete@Find#*"}, KNOB_NONE, 0},
    {22, "Select\nAll", nullptr, BT_TOGGLE, 602, 208, 686, 273, BT_GENERIC,
     {"LOCAL@Frame Mem@File@Delete@Select All#*"}, KNOB_NONE, 0},
    {54, "Move", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Frame Mem@File@Move@Move#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord Fm2FileDeleteButtons[] = {
    kFindKey,
    kSelectAllKey,
    {54, "Delete", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Frame Mem@File@Delete@Delete#*"},
     KNOB_NONE, 0},
    {},
};
const ButtonRecord Fm2FileRenameButtons[] = {
    kFindKey,
    {54, "Rename", nullptr, BT_JUMP_KEY, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Frame Mem@File@Rename@Rename#*"},
     KNOB_NONE, 0},
    {},
};

const KnobRecord Fm2FileKnobs[] = {
    {1, "No.", 16, 1, 1, "LOCAL@Frame Mem@File@Number", 1},
    {2, "Range", 16, 1, 1, "LOCAL@Frame Mem@File@Range", 1},
    {3, "Frame", 32, -1, -1, "LOCAL@Frame Mem@File@Frame", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord Fm2FileMoveKnobs[] = {
    {1, "No.", 16, 1, 1, "LOCAL@Frame Mem@File@Number", 1},
    {2, "Range", 16, 1, 1, "LOCAL@Frame Mem@File@Range", 1},
    {3, "Frame", 32, -1, -1, "LOCAL@Frame Mem@File@Frame", 1},
    {5, "Dest Page", 16, 1, 1, "LOCAL@Frame Mem@File@Move@Page", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The Range knob is left out, in agreement with HasRange, as an extraction works on one clip.
const KnobRecord Fm2AutoExtractKnobs[] = {
    {1, "No.", 16, 1, 1, "LOCAL@Frame Mem@File@Number", 1},
    {3, "Frame", 32, -1, -1, "LOCAL@Frame Mem@File@Frame", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The info row (number, name, pair, bank 2, ancillary, -, length) between the folder bar and the grid.
const ListRecord Fm2FileInfoLists[] = {
    {FM2_INFO_LIST, 7, 1, 110, 128, {"No.", "Name", "P", "E", "A", "", "Length"}, {50, 150, 30, 30, 30, 10, 130},
     {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// A pair names the message procedure first and the create function second.
const PageProcPair Fm2AncillaryPair = {Fm2Ancillary_Proc, Fm2Ancillary_Create};
const PageProcPair Fm2AutoExtractPair = {Fm2AutoExtract_Proc, Fm2AutoExtract_Create};
const PageProcPair Fm2FileMovePair = {Fm2FileMove_Proc, Fm2FileMove_Create};
const PageProcPair Fm2FileDelete2Pair = {Fm2FileDelete2_Proc, Fm2FileDelete2_Create};
const PageProcPair Fm2FileRenamePair = {Fm2FileRename_Proc, Fm2FileRename_Create};

// A nonzero argument enters the page and zero leaves it. The other pages follow the same scheme.
int32_t Fm2Ancillary_Create(int32_t on) { return on ? Enter(kAncillary) : Exit(kAncillary); }
int32_t Fm2Ancillary_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(kAncillary, code, a, b, c);
}
int32_t Fm2AutoExtract_Create(int32_t on) { return on ? Enter(kAutoExtract) : Exit(kAutoExtract); }
int32_t Fm2AutoExtract_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(kAutoExtract, code, a, b, c);
}
int32_t Fm2FileMove_Create(int32_t on) { return on ? Enter(kMove) : Exit(kMove); }
int32_t Fm2FileMove_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(kMove, code, a, b, c);
}
// The Rename page enters and leaves as the Delete page does.
int32_t Fm2FileDelete2_Create(int32_t on) { return on ? Enter(kDelete) : Exit(kDelete); }
int32_t Fm2FileDelete2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(kDelete, code, a, b, c);
}
// This works because Enter and Exit treat kDelete and kRename alike. A special case for kRename
// added there would not be reached, while Proc does receive kRename.
int32_t Fm2FileRename_Create(int32_t on) { return Fm2FileDelete2_Create(on); }
int32_t Fm2FileRename_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(kRename, code, a, b, c);
}

// ---- Shared operations ---------------------------------------------------------------------------

int32_t Fm2File_RememberCurrent() {
  const FmList* l = List();
  const FmListRow* row = RowAt(l, Cursor());
  if (!row) {
    Fm2File.remembered[0] = '\0';
    Fm2File.remembered_kind = FM_LIST_STILL;
    return -1;
  }
  SafeStrCopy(Fm2File.remembered, FmList_RowName(l, l->cursor), sizeof Fm2File.remembered);
  Fm2File.remembered_kind = row->kind;
  return 0;
}

// Choosing another entry moves the cursor and marks the range from there. Choosing the current
// entry again switches its shown side instead, so callers that merely want it current must compare
// first.
int32_t Fm2File_SelectEntry(int32_t n) {
  FmList* l = List();
  if (!FmList_IsRow(l, n)) return -1;
  const int32_t old = l->cursor;
  if (n != old) {
    // The entry being left goes back to side 0, so a switched side does not stay behind.
    if (FmList_IsRow(l, old)) FmList_SetSide(l, old, 0);
    FmList_SelectRange(l, n, std::clamp(Fm2File.range, 1, l->count));
    // The knob is set from the cursor and not from n, since marking a range near the end of the
    // list may leave the cursor elsewhere.
    NB_SetVar(kEntryKnob, l->cursor + 1);
  } else {
    FmList_ToggleSide(l, n);
  }
  Fm2_UpdateKnobs();
  return Fm2File_RememberCurrent();
}

int32_t Fm2File_SetRange(int32_t v) {
  FmList* l = List();
  FmView* view = Fm2Page.view;
  if (!l || l->count <= 0 || v < 1) return -1;
  // The range is limited to the list: 12 in a list of 8 becomes 8, which then also counts as
  // Select All.
  Fm2File.range = std::min(v, l->count);
  const int32_t old = l->cursor;
  FmList_SelectRange(l, old >= 0 ? old : 0, Fm2File.range);
  // If the range did not fit behind the old cursor and the cursor moved, the entry it left goes
  // back to side 0.
  if (FmList_IsRow(l, old) && old != l->cursor) FmList_SetSide(l, old, 0);
  const int32_t last = l->cursor + Fm2File.range - 1;
  // The last row of the range is brought into view when it lies outside: with cursor 8 and range 5
  // that is row 12.
  if (view && (last < view->top || last >= view->top + view->visible)) FmView_ShowRowLast(view, last);
  Fm2_UpdateKnobs();
  return Fm2File_PostSelectAll();
}

int32_t Fm2File_PostSelectAll() {
  // Select All counts as on when the range covers the whole list, whether by the key or the knob.
  // A list of one entry does not count, which agrees with Fm2File_ToggleSelectAll refusing it.
  Fm2File.all_selected = Count() > 1 && Fm2File.range == Count() ? 1 : 0;
  return Local_PostF("LOCAL@Frame Mem@File@Delete@Select All#%s", BoolString(Fm2File.all_selected));
}

int32_t Fm2File_ToggleSelectAll() {
  FmList* l = List();
  if (!l || l->count <= 1) return -1;
  Fm2File.all_selected = Fm2File.all_selected ? 0 : 1;
  if (Fm2File.all_selected) {
    FmList_SelectAll(l, 1, 1);
    Fm2File.range = l->count;
  } else {
    FmList_SelectAll(l, 0, 0);
    // Switching off marks entry 0 alone and does not return to the entry that was current before.
    FmList_SelectCursor(l, 0, 1, 1);
    Fm2File.range = 1;
  }
  NB_SetVar(kRangeKnob, Fm2File.range);
  Fm2_UpdateKnobs();
  Fm2File_RememberCurrent();
  // This works all_selected out again from the range, so the range has to be set above first. It
  // comes to the same state as the toggle, because the list has at least two entries here.
  return Fm2File_PostSelectAll();
}

int32_t Fm2File_ClearSelectAll() {
  Fm2File.all_selected = 0;
  return Local_PostF("LOCAL@Frame Mem@File@Delete@Select All#%s", BoolString(0));
}

// Searches from row start in the given direction and makes the hit the one marked entry, in
// whichever folder it lies. Without a hit the selection is not touched and a negative number is
// returned. The Find box is closed and comes back on a tick either way.
int32_t Fm2File_Find(int32_t start, int32_t forward, int32_t whole_name_first) {
  if (Fm2Page.find_text[0] == '\0') return -1;
  Fm2Page.find_busy = 1;
  SetFindPopupBusy(1);
  FmView* v = Fm2Page.view;
  const int32_t result = v ? FmList_Search(v, start, FM_LIST_BOTH, Fm2Page.folder, PairMode() ? 1 : 0,
                                           Fm2Page.find_text, forward, whole_name_first)
                           : -1;
  if (result >= 0) {
    FmList* l = v->list;
    // The hit is read from the cursor before the marks are cleared, then marked again alone.
    const int32_t hit = l->cursor;
    FmList_SelectAll(l, 0, 0);
    if (FmList_IsRow(l, hit)) {
      FmList_SelectCursor(l, hit, 1, 1);
      FmView_ShowRow(v, hit);
    }
    Fm2File.range = 1;
    SetRangeKnob();
    Fm2File_ClearSelectAll();
    // The low byte of the result is the folder of the hit: 0x103 would mean folder 3. The folder
    // bar and the Move key have to follow it.
    Fm2Page.folder = result & 0xFF;
    FmFolderTabs_SetFolder(Fm2Page.bar, Fm2Page.folder);
    Fm2_UpdateKnobs();
    Fm2File_RememberCurrent();
    KeepTop();
    if (Fm2File.lower) UpdateMoveKey();
  }
  ClosePopupOnTick(Fm2Page.find_pane);
  // Together with the closing above this renews the box: Proc opens it again at MSG_TICK.
  Fm2Page.find_reopen = 1;
  Fm2Page.find_busy = 0;
  return result;
}

int32_t Fm2File_FindTextEntered(const char* text) {
  SafeStrCopy(Fm2Page.find_text, text ? text : "", sizeof Fm2Page.find_text);
  if (Fm2Page.find_text[0] == '\0') {
    Fm2Page.find_reopen = 1;
    return -1;
  }
  // A new text is searched from the first row on, with whole names preferred. A search without a
  // hit still returns 0, as the text itself was accepted.
  Fm2File_Find(0, 1, 1);
  return 0;
}

// ---- Ancillary -----------------------------------------------------------------------------------

int32_t Fm2Ancillary_Enable() {
  const FmList* l = List();
  for (int32_t r = 0; l && r < l->count; ++r) {
    if (!l->rows[r]->selected || !RowIsClip(l, r)) continue;
    const int32_t clip = ClipOf(l, r);
    // Clips whose ancillary state is unknown get no command.
    if (FMCtrl_GetClipAncillary(clip) == FM_ANCILLARY_UNKNOWN) continue;
    char name[FM_NAME_SIZE];
    SafeStrCopy(name, FMCtrl_GetClipName(clip), sizeof name);
    // All marked clips get the same new state, the opposite of the flag taken from the current
    // entry: 1 sends 0, anything else sends 1. They are not toggled one by one.
    Net_SendCommandF("put Frame Mem@Clip@Ancillary Playback Enable#%d,%c%s,%d", FmList_RowHasPair(l, r),
                     FMCtrl_ClipHasMain(clip) ? 'M' : 'S', name, Fm2_AncillaryFlag != 1 ? 1 : 0);
  }
  return 0;
}

// ---- Move ----------------------------------------------------------------------------------------

int32_t Fm2FileMove_Move() {
  const FmList* l = List();
  if (!l || l->count <= 0 || Fm2Page.folder == Fm2File.dest_folder) return -1;
  const int32_t dest = Fm2File.dest_folder;
  char rest[16];
  // The part behind the file name in a still's command, such as ",3" for folder 3.
  std::snprintf(rest, sizeof rest, ",%d", dest);
  for (int32_t r = 0; r < l->count; ++r) {
    if (!l->rows[r]->selected) continue;
    const int32_t pair = FmList_RowHasPair(l, r);
    if (RowIsClip(l, r)) {
      const int32_t clip = ClipOf(l, r);
      const int32_t channel = ClipChannel(clip);
      char name[FM_NAME_SIZE];
      SafeStrCopy(name, FMCtrl_GetClipName(clip), sizeof name);
      Net_SendCommandF("put Frame Mem@Folder@Move Clip#%d,%c%s,%d", pair, "MS"[channel], name, dest);
      // The wait grows with the length of the clip: 120 frames give 120 * 10 + 1 = 1201.
      Net_SendCommandF("MD2WAIT#%d", FMCtrl_GetClipFrameCount(clip, channel) * 10 + 1);
      continue;
    }
    const char* files[2] = {nullptr, nullptr};
    // A row can stand for two files. A name that stays null is skipped in SendStillFile.
    FmList_RowFileNames(l, r, &files[0], &files[1]);
    char first[8];
    std::snprintf(first, sizeof first, "%d,", pair);
    for (const char* file : files) SendStillFile(file, first, rest, "put Frame Mem@Folder@Move Still#%s%s%s");
  }
  // The rows are still the old ones here, as the list changes when the model reports the move.
  RememberNeighbour();
  return 0;
}

// ---- Delete --------------------------------------------------------------------------------------

int32_t Fm2FileDelete2_Delete() {
  const FmList* l = List();
  bool any = false, playing = false;
  for (int32_t r = 0; l && r < l->count; ++r) {
    if (!l->rows[r]->selected) continue;
    any = true;
    if (FmList_RowIsPlaying(l, r)) playing = true;
  }
  if (!any) return -1;
  const char* text = playing ? "This operation will cause the data to be\ndeleted except the one currently used\nfor "
                               "playback.\n\nContinue?"
                             : "This operation will cause the data to be\ndeleted.\n\nContinue?";
  return Box_Open(BOX_QUESTION, "Frame Memory Delete", kAlertIcon, BoxArg(text), BoxArg(OnDeleteYes), 0);
}

// Goes by the marks as they are when the answer comes, not by a copy made when the question was
// asked.
int32_t Fm2FileDelete2_DeleteConfirmed() {
  const FmList* l = List();
  for (int32_t r = 0; l && r < l->count; ++r) {
    if (!l->rows[r]->selected) continue;
    if (RowIsClip(l, r)) {
      const int32_t clip = ClipOf(l, r);
      const int32_t channel = ClipChannel(clip);
      char name[FM_NAME_SIZE];
      SafeStrCopy(name, FMCtrl_GetClipName(clip), sizeof name);
      Net_SendCommandF("put Frame Mem@Clip@Delete#%d,%c%s", FmList_RowHasPair(l, r), "MS"[channel], name);
      // Short clips are counted as 10 frames: 4 frames wait 101, while 120 frames wait 1201.
      Net_SendCommandF("MD2WAIT#%d", std::max(FMCtrl_GetClipFrameCount(clip, channel), 10) * 10 + 1);
      continue;
    }
    const char* files[2] = {nullptr, nullptr};
    FmList_RowFileNames(l, r, &files[0], &files[1]);
    for (const char* file : files) SendStillFile(file, "", "", "put Frame Mem@File@Delete Thumbnail@Single#%s%s%s");
  }
  RememberNeighbour();
  return 0;
}

// ---- Rename --------------------------------------------------------------------------------------

namespace {

// The name the keyboard shows for the current entry: a still's without the "A" of its halves.
void ShownName(char (&name)[FM2_FILE_NAME_SIZE]) {
  const FmList* l = List();
  SafeStrCopy(name, FmList_RowName(l, Cursor()), sizeof name);
  // Cuts the shown name to 11 characters.
  name[11] = '\0';
  const size_t n = std::strlen(name);
  // With halves in use the still "LOGOA" is shown as "LOGO". Clip names keep a final "A".
  if (!RowIsClip(l, Cursor()) && Swr_HasFunction31() && n > 0 && name[n - 1] == 'A') name[n - 1] = '\0';
}

void AlreadyExisting(const FmFolder* folder) {
  char text[128];
  std::snprintf(text, sizeof text, "This name is already existing in\n\"%s\" folder.\nPlease enter other name.",
                folder ? folder->name : "");
  Box_Open(BOX_MESSAGE, "Invalid Name", kErrorIcon, BoxArg(text), 0, 0);
}

}  // namespace

int32_t Fm2FileRename_Rename() {
  const FmList* l = List();
  if (!FmList_IsRow(l, Cursor())) return -1;
  // Static, so that the pointer given to the keyboard box stays valid after this function returns.
  static char name[FM2_FILE_NAME_SIZE];
  ShownName(name);
  // A clip name is limited to 4 characters, as its frame files add a letter in front and four
  // digits behind. Stills get 8, or 7 while halves are named "A" and "B".
  const int32_t chars = RowIsClip(l, Cursor()) ? 4 : Swr_HasFunction31() ? 7 : 8;
  return Box_Open(BOX_KEYBOARD, "File Name", BoxArg(name), BoxArg(OnRenameTyped), chars, 0);
}

// Returns 0 when commands were sent, -2 when the name is taken and -1 for everything else that
// stops the rename. The checks come before the first command, so a refused name changes nothing.
int32_t Fm2FileRename_NameEntered(const char* text) {
  const FmList* l = List();
  const int32_t r = Cursor();
  if (!FmList_IsRow(l, r)) return -1;
  char typed[kTypedSize];
  SafeStrCopy(typed, text ? text : "", sizeof typed);
  // Cleaned before the empty test, so a text of which nothing remains is refused as well.
  Name_SanitizeKeepPipe(typed);
  if (!typed[0]) {
    Box_Open(BOX_MESSAGE, "Invalid Name", kErrorIcon, BoxArg("Please input a name."), 0, 0);
    return -1;
  }
  if (FmList_RowIsPlaying(l, r)) {
    Box_Open(BOX_MESSAGE, "Rename", kErrorIcon, BoxArg("Files currently used for playback cannot be\nrenamed."), 0, 0);
    return -1;
  }
  char shown[FM2_FILE_NAME_SIZE];
  ShownName(shown);
  // Compared with the name the keyboard showed (a still's without the "A" of its halves), so that
  // the shown text taken back unchanged renames nothing.
  if (Str_CaseCompare(typed, shown) == 0) return -1;
  if (RowIsClip(l, r)) {
    // The name is looked up without regard to the folder, which is why the message tells in which
    // folder it exists.
    const int32_t existing = FMCtrl_FindClip(typed);
    if (existing >= 0) {
      const FmClipEntry* e = FMCtrl_GetClip(existing);
      AlreadyExisting(e ? FMCtrl_GetFolderByNumber(e->folder) : nullptr);
      return -2;
    }
    const int32_t clip = ClipOf(l, r);
    // The new name is remembered before the commands go out, so that the rebuild they cause finds
    // the entry under it.
    SafeStrCopy(Fm2File.remembered, typed, sizeof Fm2File.remembered);
    Fm2File.remembered_kind = FM_LIST_CLIP;
    // The renames of the single frames stand between this 1 and the 0 below. A return added inside
    // the loops would have to send the 0 too.
    Net_SendCommand("put Frame Mem@Clip@Rename Sequence#1");
    for (int32_t channel = 0; channel < 2; ++channel) {
      const int32_t frames = FMCtrl_GetClipFrameCount(clip, channel);
      for (int32_t k = 0; k < frames; ++k) {
        const int32_t id = FMCtrl_GetClipFrameReg(clip, channel, k);
        const char* file = id >= 0 ? FMCtrl_GetNameAny(id) : nullptr;
        // A frame without a file is passed over but still counted in k, so the later frames keep
        // their positions.
        if (!file || !file[0]) continue;
        // The new file name is channel letter, typed name and frame position: main frame 12 of
        // "ABCD" becomes "MABCD0012".
        Net_SendCommandF("put Frame Mem@File@Rename Thumbnail@Single#%s,%c%s%04d", file, "MS"[channel], typed, k);
        Net_SendCommand("MD2WAIT#1");
      }
    }
    Net_SendCommand("put Frame Mem@Clip@Rename Sequence#0");
    return 0;
  }
  const FmFolder* folder = FMCtrl_GetStillFolder(typed);
  if (folder) {
    AlreadyExisting(folder);
    return -2;
  }
  SafeStrCopy(Fm2File.remembered, typed, sizeof Fm2File.remembered);
  Fm2File.remembered_kind = FM_LIST_STILL;
  const char* files[2] = {nullptr, nullptr};
  FmList_RowFileNames(l, r, &files[0], &files[1]);
  // Side 0 gets "M" and side 1 "S" in front, so "LOGO" gives "MLOGO" and "SLOGO" for a row with
  // both files.
  for (int32_t side = 0; side < 2; ++side)
    if (files[side] && files[side][0])
      Net_SendCommandF("put Frame Mem@File@Rename Thumbnail@Single#%s,%c%s", files[side], "MS"[side], typed);
  return 0;
}

// ---- Auto Extract --------------------------------------------------------------------------------

int32_t Fm2AutoExtract_Unit() { return ActiveSwrCount <= 2 ? 16 : 32; }

const char* Fm2AutoExtract_ErrorText(int32_t code) {
  for (const ExtractText& t : kExtractTexts)
    if (t.code == code) return t.text;
  // The text for another code is built in a static buffer, "ERROR (-20)." for -20, and holds until
  // the next such call.
  static char other[32];
  std::snprintf(other, sizeof other, "ERROR (%d).\n\n", code);
  return other;
}

// Sets the start key and returns its inhibit state, 1 meaning blocked. Mode and format are tested
// first, since they block the key whatever is marked. With reselect, entry 0 is made current
// before the marks are read.
int32_t Fm2AutoExtract_UpdateStart(int32_t reselect) {
  if (Fm2File.dual_simul || !Fm2File.not_1080p) {
    BT_SetInhibit(kKey, 1);
    return 1;
  }
  FmList* l = List();
  if (reselect) {
    if (!l || l->count <= 0) {
      BT_SetInhibit(kKey, 1);
      return 1;
    }
    // Entry 0 already current stays as it is: choosing it again would swap its shown channel.
    if (l->cursor != 0) Fm2File_SelectEntry(0);
  }
  for (int32_t r = 0; l && r < l->count; ++r) {
    if (!l->rows[r]->selected) continue;
    // The first marked row decides: the key is free for a clip without a pair and blocked for a
    // still or a paired clip.
    const int32_t inhibit = !RowIsClip(l, r) || FmList_RowHasPair(l, r) ? 1 : 0;
    BT_SetInhibit(kKey, inhibit);
    return inhibit;
  }
  // With nothing marked the key keeps the state it had.
  return BT_GetInhibit(kKey);
}

// Asks before the first marked entry is extracted. It returns -1 without a question if that entry
// is a still or nothing is marked.
int32_t Fm2AutoExtract_Start() {
  const FmList* l = List();
  for (int32_t r = 0; l && r < l->count; ++r) {
    if (!l->rows[r]->selected) continue;
    if (!RowIsClip(l, r)) return -1;
    // The name is copied, so the confirmed start uses the clip named in the question even if the
    // list is rebuilt in between.
    SafeStrCopy(Fm2File.extract_name, FmList_RowName(l, r), sizeof Fm2File.extract_name);
    static char text[192];
    std::snprintf(text, sizeof text,
                  "This operation will cause the data to be\ndeleted.\n\n%s\n\nAre you sure you want to extract ?",
                  Fm2File.extract_name);
    return Box_Open(BOX_QUESTION, "Extraction", kAlertIcon, BoxArg(text), BoxArg(OnExtractYes), 0);
  }
  return -1;
}

int32_t Fm2AutoExtract_StartConfirmed() {
  // The pane is opened before the command is sent, so its number is known when the first progress
  // report or error arrives.
  Fm2File.extract_pane = OpenProgressPopup("Extraction", "Extracting now ...", 1);
  return Net_SendCommandF("put %d@Frame Mem@Clip@Auto Extract@Start#M%s", Fm2AutoExtract_Unit(), Fm2File.extract_name);
}
