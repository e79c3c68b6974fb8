// The thumbnail edition of the Frame Mem pages: the stills panel (component kind 12) that shows the
// selected output pair, the two processors, the Repos/Lock rows and the bank-1 stills as thumbnail
// grids or groups of numbered frames, and the page tables and page pairs of the Recall, Edit,
// Reposition/Lock, File and Animation pages that work on it. No page record names these pages yet;
// each family's tables are complete, so records can be added for them.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_record.h"
#include "framememory/fm_clip.h"

// ---- The stills panel (component kind 12) --------------------------------------------------------
// Descriptor: six words, each 0 or not: 0 outputs view, 1 2 x 4 view, 2 3 x 4 view, 3 pairs only
// (in pair mode), 4 group view, 5 marked 3 x 4 view.
constexpr int32_t FM_STILL_WORDS = 6;
constexpr int32_t FM_PANEL_ENTRIES = 2048;
constexpr int32_t FM_PANEL_GROUPS = 1024;
constexpr int32_t FM_PANEL_NAME_SIZE = 12;  // 11 characters

// One file of the list; entries 2k (main) and 2k + 1 (sub) are a pair; register -1 a placeholder.
struct FmPanelEntry {
  int32_t reg;
  char name[FM_PANEL_NAME_SIZE];
  uint32_t mark;
  int32_t press;
  uint32_t redraw;
};
struct FmProcState {
  char fg[4];      // "Col" or "FMS"
  char bg[4];      // "Blk" or "Stl"
  uint32_t freeze;
  uint32_t edit;
  uint32_t record_ready;  // freeze on and box mask off
};
// The entry the Field Invert page frames in the marked 3 x 4 view, -1 none.
struct FmMarkedEntry {
  int32_t index;
  char name[FM_PANEL_NAME_SIZE];
};
extern FmMarkedEntry FmPanel_MarkedEntry;
extern FmOutputState FmStillOutputs[FM_OUTPUTS];
extern FmProcState FmStillProcs[2];

int32_t FMStill_BuildList();
int32_t FMStill_GetSelected();
const char* FMStill_GetOutputFile(int32_t n);  // null unless output n shows a file
int32_t FMStill_GetEntryCount();
int32_t FMStill_CountFiles();
const char* FMStill_GetEntryName(int32_t i);   // null for a placeholder or outside
int32_t FMStill_GetEntryReg(int32_t i);        // -999 outside
int32_t FMStill_GetNthFileReg(int32_t n);      // -999 none
int32_t FMStill_IsEntryMarked(int32_t i);
int32_t FMStill_SetEntryMarked(int32_t i, int32_t on);  // i < 0: every entry
int32_t FMStill_RequestRedraw();
int32_t FMStill_ClearOutputs();
int32_t FMStill_FindMarkedGroup();
int32_t FMStill_SetGroupMarked(int32_t g, int32_t which, int32_t on);
int32_t FMStill_GetGroupSize(int32_t g);
int32_t FMStill_GetGroupCount();
int32_t FMStill_GetGroupFrame(int32_t g, int32_t frame);  // the frame's number, -1 outside
int32_t FMStill_StepGroupCursor(const char* text);
int32_t FMStill_SeekGroupCursor(int32_t n);
// The first shown entry and the current group (the top row of the group view).
int32_t FMStill_GetFirstEntry();
int32_t FMStill_GetCurrentGroup();
// The caption an output box shows under its picture ("- Black -", a name ...).
const char* FMStill_OutputCaption(int32_t n, char* out, int32_t size);
// 1 when any of the four entry texts of the processor box is lit, by word (0 Off, 1 Frz/Rec, 2 Edt).
int32_t FMStill_ProcWordLit(int32_t p, int32_t word);
const char* FMStill_ProcMiddleWord(int32_t p);  // "Rec" or "Frz"

// ---- Page data and helpers shared by the thumbnail edition ---------------------------------------
extern const SideRecord FmThumbSide[];
// The output-select row, ids 1..5: the first rows of most pages' button tables.
#define FM_OUTPUT_SELECT_ROW                                                                              \
  {1, "Pair", nullptr, BT_TOGGLE, 602, 96, 686, 161, BT_GENERIC, {"Frame Mem@Recall@Recall Thumbnail@Pair#*"},   \
   KNOB_NONE, 1},                                                                                         \
      {2, "FM1&\nFM2", "Select", BT_SELECT, 308, 184, 392, 249, BT_GENERIC,                               \
       {"LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM1&2"}, KNOB_NONE, 0},                           \
      {3, "FM3&\nFM4", "Select", BT_SELECT, 406, 184, 490, 249, BT_GENERIC,                               \
       {"LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM3&4"}, KNOB_NONE, 0},                           \
      {4, "FM5&\nFM6", "Select", BT_SELECT, 504, 184, 588, 249, BT_GENERIC,                               \
       {"LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM5&6"}, KNOB_NONE, 0},                           \
      {5, "FM7&\nFM8", "Select", BT_SELECT, 602, 184, 686, 249, BT_GENERIC,                               \
       {"LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM7&8"}, KNOB_NONE, 0}

// List 1 as rows of pairs (number, main, sub); cells without a file get attribute 1. The rows.
int32_t FmPairList_Build();
// Keeps the current row inside 0 .. rows - 1, shows it and sets knob 1; the row.
int32_t FmPairList_ShowRow(int32_t row, int32_t rows);
// 1 when the panel has entries and every entry with a register is marked.
int32_t FmStill_AllMarked();
// Select All: marks every entry when some file is unmarked, else unmarks every entry.
int32_t FmStill_ToggleAll();
// The number behind a value path's prefix (leading digits, none 0); false without the prefix.
bool FmPath_Numbered(const char* path, const char* prefix, int32_t* n);
// The panel's selected output's items: p = 1 in pair mode, else the output's processor.
int32_t FmThumb_PairProc(int32_t selected);
int32_t FmThumb_Proc(int32_t selected);

// ---- Recall ---------------------------------------------------------------------------------------
constexpr uint32_t FM_RECALL_PAGE = 0x21110000;
constexpr uint32_t FM_RECALL_LIST_PAGE = 0x21120000;
constexpr uint32_t FM_FIELD_INVERT_PAGE = 0x21170000;
extern const TabRecord FmRecallTabs[];
extern const ButtonRecord FmRecallButtons[];
extern const ButtonRecord FmRecallListButtons[];
extern const ButtonRecord FmFieldInvertButtons[];
extern const ListRecord FmPairLists[];   // list 1: pair number, main, sub
extern const KnobRecord FmRowKnobs[];    // knob 1: the list row
extern const PageProcPair FmRecallPair;
extern const PageProcPair FmRecallListPair;
extern const PageProcPair FmRecallThumbPair;
int32_t FmRecall_Create(int32_t on);
int32_t FmRecall_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmRecallList_Create(int32_t on);
int32_t FmRecallList_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmRecallThumb_Create(int32_t on);
int32_t FmRecallThumb_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmRecall_RecallThumbnail(const char* name);
constexpr int32_t FM_INVERT_TIMEOUT_MS = 420000;

// ---- Edit, Reposition/Lock -------------------------------------------------------------------------
constexpr uint32_t FM_FREEZE_PAGE = 0x21210000;
constexpr uint32_t FM_COMPOSITE_PAGE = 0x21220000;
constexpr uint32_t FM_INPUT_ADJUST_PAGE = 0x21220001;
constexpr uint32_t FM_PATTERN_ADJUST_PAGE = 0x21220002;
constexpr uint32_t FM_REPOSITION_PAGE = 0x21310000;
constexpr uint32_t FM_LOCK_PAGE = 0x21320000;
extern const TabRecord FmEditTabs[];
extern const TabRecord FmReposLockTabs[];
extern const ButtonRecord FmFreezeButtons[];
extern const ButtonRecord FmCompositeButtons[];
extern const ButtonRecord FmInputAdjustButtons[];
extern const ButtonRecord FmPatternAdjustButtons[];
extern const ButtonRecord FmRepositionButtons[];
extern const ButtonRecord FmLockButtons[];
extern const KnobRecord FmNoKnobs[];  // the column of a page whose buttons bring their knobs
extern const KnobRecord FmRepositionKnobs[];
extern const KnobRecord FmMultiKnobs[];
extern const KnobRecord FmPatternPositionKnobs[];
extern const KnobRecord FmAspectKnobs[];
extern const KnobRecord FmRotationKnobs[];
extern const PageProcPair FmEditFreezePair;
extern const PageProcPair FmEditCompositePair;
extern const PageProcPair FmEditComposite2Pair;
extern const PageProcPair FmRepositionPair;
extern const PageProcPair FmLockPair;
int32_t FmEditFreeze_Create(int32_t on);
int32_t FmEditFreeze_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmEditComposite_Create(int32_t on);
int32_t FmEditComposite_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmEditComposite2_Create(int32_t on);
int32_t FmEditComposite2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmReposition_Create(int32_t on);
int32_t FmReposition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmLock_Create(int32_t on);
int32_t FmLock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The Store dialogue's answer (the keyboard's text).
int32_t FmEdit_StoreTyped(const char* text);

// ---- File: Delete and Rename ------------------------------------------------------------------------
constexpr uint32_t FM_DELETE_THUMB_PAGE = 0x21410000;
constexpr uint32_t FM_DELETE_LIST_PAGE = 0x21420000;
constexpr uint32_t FM_RENAME_THUMB_PAGE = 0x21430000;
constexpr uint32_t FM_RENAME_LIST_PAGE = 0x21440000;
extern const TabRecord FmFileTabs[];
extern const ButtonRecord FmDeleteThumbButtons[];
extern const ButtonRecord FmDeleteListButtons[];
extern const ButtonRecord FmRenameThumbButtons[];
extern const ButtonRecord FmRenameListButtons[];
extern const PageProcPair FmDeleteThumbPair;
extern const PageProcPair FmDeleteListPair;
extern const PageProcPair FmRenameThumbPair;
extern const PageProcPair FmRenameListPair;
int32_t FmDeleteThumb_Create(int32_t on);
int32_t FmDeleteThumb_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmDeleteList_Create(int32_t on);
int32_t FmDeleteList_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmRenameThumb_Create(int32_t on);
int32_t FmRenameThumb_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmRenameList_Create(int32_t on);
int32_t FmRenameList_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- Animation --------------------------------------------------------------------------------------
constexpr uint32_t FM_ANIM_RECORD_PAGE = 0x21510000;
constexpr uint32_t FM_KEY_FRAME_PAGE = 0x21520000;
extern const TabRecord FmAnimTabs[];
extern const ButtonRecord FmAnimRecordButtons[];
extern const ButtonRecord FmKeyFrameButtons[];
extern const KnobRecord FmKeyFrameKnobs[];
extern const PageProcPair FmAnimRecordPair;
extern const PageProcPair FmCreateKeyFramePair;
int32_t FmAnimRecord_Create(int32_t on);
int32_t FmAnimRecord_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmCreateKeyFrame_Create(int32_t on);
int32_t FmCreateKeyFrame_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The user region (0 none, 1..8) of each output, as the User1-8 Config values assigned them.
int32_t FmKeyFrame_Region(int32_t output);
