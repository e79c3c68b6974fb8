// The kit of the folder/clip edition's Frame Mem pages: the outputs the clip panel follows, the file
// lists and thumbnail views, the folder tab rows and the automatic still names. The clip panel
// (component kind 16) draws the views and tab rows and passes touches to them.
#pragma once
#include <cstdint>

// ---- Folder tab rows -----------------------------------------------------------------------------
constexpr int32_t FM_FOLDER_TAB_ROWS = 2;   // rows that may exist at a time
constexpr int32_t FM_FOLDER_TABS = 7;       // folder tabs in a row, then "More"
struct FmFolderTabs {
  int32_t x, y;
  int32_t selected;     // folder slot 0..11; -1 when its folder number was not found
  int32_t first;        // slot in the first tab: 0 or 7
  int32_t more_timer;   // ms of the More tab's pressed look
  int32_t redraw;
  int32_t tab_width, tab_height, tab_pitch;
  int32_t more_x;
  int32_t mark;         // underlined folder slot, -1 none
};
// A new row at y for the folder with that number; null when two rows exist or memory runs out.
FmFolderTabs* FmFolderTabs_Create(int32_t y, int32_t folder_number);
int32_t FmFolderTabs_FreeAll();
int32_t FmFolderTabs_SetFolder(FmFolderTabs* row, int32_t folder_number);
int32_t FmFolderTabs_SetMark(FmFolderTabs* row, int32_t folder_number);  // the slot
int32_t FmFolderTabs_Count();
FmFolderTabs* FmFolderTabs_Get(int32_t i);  // null outside
// The panel's calls: every tick, and a press on tab 0..6 or -1 ("More").
int32_t FmFolderTabs_Draw(FmFolderTabs* row, int32_t elapsed_ms);
int32_t FmFolderTabs_Press(FmFolderTabs* row, int32_t tab);
// Hit test of every row in table order; 1 when a tab took the press.
int32_t FmFolderTabs_PressAt(int32_t x, int32_t y);

// ---- Outputs of the clip panel -------------------------------------------------------------------
constexpr int32_t FM_OUTPUTS = 8;
constexpr int32_t FM_OUTPUT_NAME_SIZE = 12;  // 11 characters
// What an output FM1..FM8 shows: mode "Blk", "Thr", "Frz", "Com", "Clp", "Fil" or "Rec".
struct FmOutputState {
  char name[FM_OUTPUT_NAME_SIZE];
  char mode[4];
  uint32_t repositioned;
  uint32_t locked;
};
extern FmOutputState FmClipOutputs[FM_OUTPUTS];
extern int32_t FmClipSelected;  // the selected output, 0..7

// ---- Automatic still names -----------------------------------------------------------------------
constexpr int32_t FM_STILL_BASE_SIZE = 12;  // 11 characters
// Takes the series base from the selected output (the processor is not used).
int32_t FMClip_SetStillNameBase(int32_t processor);
// The base as it stands, and a new one (tests and the freeze pages).
const char* FMClip_StillNameBase();
int32_t FMClip_SetStillNameBaseText(const char* base);

// What a clip output plays: clip index (-1 none), current frame, length (at least 1), channel
// (0 main, 1 sub), start and stop points (-1 undefined), play state.
struct FmOutputClip {
  int32_t clip, position, frames, side, start, stop, play;
};
extern FmOutputClip FmClipOutputClips[FM_OUTPUTS];

// ---- File lists and views ------------------------------------------------------------------------
constexpr int32_t FM_VIEWS = 2;
constexpr int32_t FM_PRESS_MS = 150;
enum FmListKind : uint8_t { FM_LIST_STILL = 0, FM_LIST_CLIP = 1 };
enum FmListMode : int32_t { FM_LIST_CLIPS = 0, FM_LIST_STILLS = 1, FM_LIST_BOTH = 2 };

struct FmListRow {
  uint32_t index;   // into the clip list (kind 1) or the still list (kind 0)
  uint8_t kind;
  uint8_t selected;
  uint8_t press;    // ms of the pressed look
  uint8_t redraw;
  uint8_t side;     // 0 main, 1 sub in front
};
struct FmList {
  FmListRow** rows;
  int32_t count;      // rows shown
  int32_t cursor;     // -1 none
  uint32_t redraw_all;
  int32_t allocated;  // rows from count on are hidden by FmList_Finish
};
struct FmView {
  FmList* list;  // owned
  int32_t bar, bar_x, bar_y, bar_height;
  int32_t columns, rows;
  int32_t x, y;
  int32_t cell_width, cell_height, pitch_x, pitch_y;
  int32_t thumb_width, thumb_height, thumb_x, thumb_y;
  int32_t label_x, label_y;
  int32_t pair_x, pair_y;
  int32_t margin;
  int32_t visible;  // columns x rows, set by FmView_Open
  int32_t top;      // row in cell 0, a multiple of columns
};

FmList* FmList_New();
int32_t FmList_BuildFolder(FmList* list, int32_t mode, uint32_t unused, int32_t folder_number);
int32_t FmList_BuildAll(FmList* list, int32_t mode);
int32_t FmList_BuildStillSides(FmList* list);
int32_t FmList_Finish(FmList* list, int32_t pairs_only);
void FmList_Free(FmList* list);
int32_t FmList_IsRow(const FmList* list, int32_t r);
int32_t FmList_Select(FmList* list, int32_t r, int32_t selected, int32_t find_cursor);
int32_t FmList_SelectCursor(FmList* list, int32_t r, int32_t selected, int32_t set_cursor);
int32_t FmList_SelectAll(FmList* list, int32_t selected, int32_t cursor_to_first);
int32_t FmList_SelectRange(FmList* list, int32_t first, int32_t n);
int32_t FmList_CursorToFirstSelected(FmList* list);
int32_t FmList_FindAndSelect(FmView* view, const char* name, int32_t kind, int32_t old_top);
int32_t FmList_SelectOutputFile(FmView* view);
int32_t FmList_MarkOutputFile(FmView* view);
int32_t FmList_ToggleSide(FmList* list, int32_t r);
int32_t FmList_SetSide(FmList* list, int32_t r, int32_t side);
int32_t FmList_SetSideAll(FmList* list, int32_t side);
int32_t FmList_RowHasPair(const FmList* list, int32_t r);
int32_t FmList_RowHasMain(const FmList* list, int32_t r);
const char* FmList_RowName(const FmList* list, int32_t r);
const char* FmList_RowSearchName(const FmList* list, int32_t r);
const char* FmList_RowLabel(const FmList* list, int32_t r);
int32_t FmList_RowRegister(const FmList* list, int32_t r, int32_t side);
int32_t FmList_RowFileNames(const FmList* list, int32_t r, const char** main, const char** sub);
const char* FmList_CursorFileName(const FmList* list);
const char* FmList_CursorMainFileName(const FmList* list);
int32_t FmList_GetFrameCount(const FmList* list, int32_t r);
int32_t FmList_GetFrame(const FmList* list, int32_t r);
int32_t FmList_SetFrame(FmList* list, int32_t r, int32_t frame);
int32_t FmList_SetCursorFrame(FmList* list, int32_t frame);
int32_t FmList_RowIsPlaying(const FmList* list, int32_t r);
int32_t FmList_Search(FmView* view, int32_t start, int32_t mode, int32_t folder_number, int32_t pairs_only,
                      const char* text, int32_t forward, int32_t exact_first);

FmView* FmView_Create();
int32_t FmView_Open(FmView* view);
int32_t FmView_FreeAll();
int32_t FmView_Count();
FmView* FmView_Get(int32_t i);  // null outside
int32_t FmView_ShowRow(FmView* view, int32_t r);
int32_t FmView_ShowRowLast(FmView* view, int32_t r);
int32_t FmView_SetTopLine(FmView* view, int32_t n);
int32_t FmView_ClampTop(FmView* view);
int32_t FmView_ScrollMsg(FmView* view, int32_t mode, int32_t value);
int32_t FmView_Draw(FmView* view, int32_t elapsed_ms);
int32_t FmView_Press(FmView* view, int32_t cell);
// The first cell of the view whose card contains the point, -1 none.
int32_t FmView_CellAt(const FmView* view, int32_t x, int32_t y);
// The thumbnail of register id centred in a card at (px, py), or the empty thumbnail area; 1 drawn.
int32_t FmView_DrawThumb(const FmView* view, int32_t px, int32_t py, int32_t id);
int32_t FmView_DrawSides(int32_t elapsed_ms);  // view 0 in the still-side style
int32_t FmView_PressSide(int32_t cell);        // -2 for a side without a file
int32_t FmView_MarkRegister(FmView* view, int32_t id);
int32_t FmView_MarkClip(FmView* view, int32_t clip);

// ---- Animation groups ----------------------------------------------------------------------------
// Runs of numbered stills of one folder (image001, image002 ...), shown in view 0 as rows of a main
// and a sub cell; knob 1 chooses the group, knob 3 the frame.
struct FmGroupFrame {
  int32_t number;  // the frame number read from the name
  int32_t still;   // index into the still list
};
struct FmGroup {
  uint32_t count;
  uint32_t current;
  uint8_t main_selected, sub_selected;
  uint8_t main_press, sub_press;
  uint8_t redraw;
  FmGroupFrame* frames;  // count frames, owned
};
int32_t FmGroup_Build(int32_t folder_number);
int32_t FmGroup_Free();
int32_t FmGroup_Count();
const FmGroup* FmGroup_Get(int32_t g);  // null outside
int32_t FmGroup_Current();
int32_t FmGroup_StepFrame(const char* text);
int32_t FmGroup_SeekFrame(int32_t number);
int32_t FmGroup_FrameCount(int32_t g);
int32_t FmGroup_FindSelected();
int32_t FmGroup_SetSelected(int32_t g, int32_t which, int32_t value);
int32_t FmGroup_SelectCurrent(int32_t old_pair_mode, int32_t new_pair_mode);
// The clip panel's calls.
int32_t FmGroup_Draw(int32_t elapsed_ms);
int32_t FmGroup_Press(int32_t cell);
int32_t FmGroup_KnobMsg(int32_t knob, int32_t value);
int32_t FmGroup_ScrollMsg(int32_t mode, int32_t value);
int32_t FmGroup_MarkRegister(int32_t id);

// ---- The clip panel (component kind 16) ----------------------------------------------------------
// Descriptor: eight words, each 0 or not: 0 recall section, 1 the section lower, 2 pair by button,
// 3 unused, 4 clip timing rows, 5 file grids, 6 group view, 7 still-side view.
struct FmRecallInfo {
  char name[FM_OUTPUT_NAME_SIZE];
  uint32_t has_pair;
  uint32_t is_clip;
  int32_t frames, start, stop;
  uint32_t ext;
  int32_t ancillary;
  int32_t play;
  uint32_t locked;
};
int32_t FMClip_GetFmSelect();
int32_t FMClip_GetPairFlag(int32_t output);
int32_t FMClip_GetDualSelect(int32_t output);
FmOutputState* FMClip_GetStillOutput(int32_t output);     // null unless the output shows a still
const FmRecallInfo* FMClip_GetRecallInfo(int32_t output);  // static record, null for no file
int32_t FMClip_ResetOutputs();
// The processor items both panels follow, with the word ("add", "remove", "read"): Mask Link, both
// Box Masks, then per processor Frgd Color, Bkgd Black, Freeze Enable, Edit Enable and the panel's own.
using FmPanelProcItem = void (*)(const char* word, int32_t processor);
int32_t FmPanel_ProcessorItems(const char* word, FmPanelProcItem own);
int32_t FMClip_SetPairDisabled(int32_t flag);

// ---- Clip timing rows (descriptor word 4) --------------------------------------------------------
// Puts for side 0/1 of the selected pair (side 1 is the pair's first output in pair mode); -1 and
// nothing sent outside the clip or across the other point.
int32_t FMClip_PutOutTime(int32_t side, int32_t frame);
int32_t FMClip_PutStartTc(int32_t side, int32_t frame);
int32_t FMClip_PutStopTc(int32_t side, int32_t frame);
int32_t FMClip_AnyPlaying();
enum FmTimingPart : int32_t { FM_TIMING_ROW, FM_TIMING_BAR, FM_TIMING_CURRENT, FM_TIMING_START, FM_TIMING_STOP };
int32_t FmTiming_Create();
int32_t FmTiming_Mark(int32_t output, int32_t part);  // output -1: both sides
int32_t FmTiming_Tick(int32_t elapsed_ms);
int32_t FmTiming_Press(int32_t x, int32_t y);         // 1 when a button opened its keypad
// The keypad's answer: a timecode, or "T" and a distance from the current position.
int32_t FmTiming_Typed(const char* text);
