// The Frame Mem pages of the folder/clip edition: still and clip recall, Edit Freeze, the two Edit
// Composite forms, animation and clip record, Create Key Frame, Field Invert and clip play. They
// work on the FM output chosen on the clip panel (component kind 16), alone or as a pair. No page
// record opens them; their button, knob and list tables and page pairs are complete, so a record can.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "framememory/fm_clip.h"

// Page ids the edition names.
constexpr uint32_t FM2_STILL_RECALL_PAGE = 0x25110000;
constexpr uint32_t FM2_CLIP_RECALL_PAGE = 0x25210000;
constexpr uint32_t FM2_ANCILLARY_PAGE = 0x25250000;

constexpr int32_t FM2_FIND_SIZE = 9;       // 8 characters
constexpr int32_t FM2_INFO_LIST = 1;       // row 0 of list 1 is the info row
constexpr int32_t FM2_BAR_Y = 80;

// The state every page of the edition shares (one page is shown at a time).
struct Fm2PageState {
  int32_t folder;      // folder number shown, -1 before the first page
  int32_t fm;          // current FM output 0-7
  int32_t proc;        // fm & 1
  FmView* view;        // null when the page has none (or it could not be made)
  FmFolderTabs* bar;
  int32_t direct_recall;
  int32_t sub_display;
  int32_t output_seen;
  char find_text[FM2_FIND_SIZE];
  int32_t find_reopen;
  int32_t find_busy;
  int32_t find_pane;
};
extern Fm2PageState Fm2Page;
// The Ancillary page's flag: 1 while the current clip's ancillary playback is on (set with the info row).
extern int32_t Fm2_AncillaryFlag;

// ---- Common frame --------------------------------------------------------------------------------
int32_t Fm2_FmNumber();      // "FM%d": the pair's first FM in pair mode
int32_t Fm2_ProcNumber();    // "PROC%d": 1 in pair mode
int32_t Fm2_OwnProc();       // PROC index + 1 whatever the pair mode
int32_t Fm2_PairFlag();
int32_t Fm2_SetGridGeometry(FmView* view);
// A new view with the common geometry, its scroll bar, columns x rows from (x, y), laid out by the
// caller; null when none can be made.
struct Fm2ViewPlace {
  int32_t bar_x, bar_y, bar_height, columns, rows, x, y, pitch_x, pitch_y;  // pitch 0: the common one
};
FmView* Fm2_NewView(const Fm2ViewPlace& place);
// The Pair key the recall, edit and key-frame pages share.
inline constexpr ButtonRecord FM2_PAIR_BUTTON = {1, "Pair", nullptr, BT_TOGGLE, 602, 169, 686, 234, BT_GENERIC,
                                                 {"Frame Mem@Recall@Recall Thumbnail@Pair#*"}, KNOB_NONE, 1};
int32_t Fm2_ValidFolder(int32_t folder);
int32_t Fm2_EnterHook();
int32_t Fm2_TakeCurrentFm();          // current FM and PROC index from the clip panel
int32_t Fm2_OnFmSelect(int32_t fm);   // LMSG_FMSELCHANGE: current FM and PROC index
int32_t Fm2_CreateBar();              // the folder bar at y 80 on the current folder
int32_t Fm2_FreeAll();                // views and folder bars, pointers cleared
int32_t Fm2_SelectFirst();
int32_t Fm2_UpdateKnobs();
int32_t Fm2_ShowEntryInfo();
int32_t Fm2_SelectEntry(int32_t n);
int32_t Fm2_ReloadList(int32_t mode);
int32_t Fm2_OnPairChange(int32_t kind);
int32_t Fm2_RemarkRecalled();
int32_t Fm2_OnFmOutput(int32_t fm);
int32_t Fm2_SetDirectRecall(const char* value);
int32_t Fm2_ToggleDirectRecall();
int32_t Fm2_ApplyDirectRecall();
int32_t Fm2_ApplySubDisplay();
int32_t Fm2_RecallCurrent();
int32_t Fm2_Find(int32_t start, int32_t mode, int32_t forward, int32_t whole_name_first);
int32_t Fm2_FindTextEntered(const char* text);
int32_t Fm2_FindTextEnteredIn(const char* text, int32_t mode);
int32_t Fm2_OpenFind();
int32_t Fm2_OpenFindKeyboard(int32_t (*answer)(intptr_t));
int32_t Fm2_CanStore();
int32_t Fm2_PutFreezeFolder();
int32_t Fm2_EnablePress(Button& button);
// LMSG_FMFOLDERCHANGE: a = 0 requests the page again (0); else the current folder follows the bar
// (1, the page rebuilds what it shows).
int32_t Fm2_OnFolderMessage(intptr_t a);
// The freeze-folder underline of the page's bar (-1 removes it).
int32_t Fm2_MarkFreezeFolder(int32_t folder);
// The freeze-folder value: the folder number, -1 when the text is none.
int32_t Fm2_ReadFolderValue(const char* value);
// "<prefix><n>" with n read once; 1 when the path begins with the prefix (n -1 when not a number).
int32_t Fm2_Numbered(const char* path, const char* prefix, int32_t* n);

// ---- Still and clip recall (pairs 84 and 91) -----------------------------------------------------
extern const ButtonRecord Fm2StillRecallButtons[];
extern const ButtonRecord Fm2ClipRecallButtons[];
extern const KnobRecord Fm2RecallKnobs[];
extern const ListRecord Fm2InfoLists[];
extern const PageProcPair Fm2DirectRecallPair;
extern const PageProcPair Fm2DirectRecall2Pair;
int32_t Fm2DirectRecall_Create(int32_t on);
int32_t Fm2DirectRecall_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2DirectRecall2_Create(int32_t on);
int32_t Fm2DirectRecall2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2DirectRecall2_RecallClip();
int32_t Fm2DirectRecall2_FindTextEntered(const char* text);

// ---- Edit Freeze (pair 85) and Edit Composite (pairs 86, 87) -------------------------------------
extern const ButtonRecord Fm2EditFreezeButtons[];
extern const KnobRecord Fm2VideoProcessKnobs[];
extern const KnobRecord Fm2BoxMaskKnobs[];
extern const PageProcPair Fm2EditFreezePair;
int32_t Fm2EditFreeze_Create(int32_t on);
int32_t Fm2EditFreeze_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2EditFreeze_BindButtons();
int32_t Fm2EditFreeze_BindKnobs();
int32_t Fm2EditFreeze_UpdateInhibits();
int32_t Fm2EditFreeze_ToggleFreezeStore();
int32_t Fm2_StoreOpenName();
int32_t Fm2_StoreName(const char* text);
int32_t Fm2_StoreConfirmed(const char* name);

extern const ButtonRecord Fm2EditCompositeButtons[];
extern const ButtonRecord Fm2EditComposite2Buttons[];
extern const KnobRecord Fm2FrgdColorKnobs[];
extern const KnobRecord Fm2PatternKeyKnobs[];
extern const KnobRecord Fm2ExtKeyKnobs[];
extern const KnobRecord Fm2MixKnobs[];
extern const PageProcPair Fm2EditCompositePair;
extern const PageProcPair Fm2EditComposite2Pair;
int32_t Fm2EditComposite_Create(int32_t on);
int32_t Fm2EditComposite_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2EditComposite2_Create(int32_t on);
int32_t Fm2EditComposite2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2EditComposite_BindButtons();
int32_t Fm2EditComposite_BindKnobs();
int32_t Fm2EditComposite_UpdateInhibits();
int32_t Fm2EditComposite2_BindButtons();
int32_t Fm2EditComposite2_BindKnobs();
int32_t Fm2EditComposite2_UpdateInhibits();
int32_t Fm2EditComposite_Store();
int32_t Fm2EditComposite2_Store();
int32_t Fm2_SetInfo(int32_t column, const char* text);  // one cell of the info row

// ---- Clip record (pair 93) and Animation record (pair 88) ----------------------------------------
extern const ButtonRecord Fm2ClipRecExtButtons[];
extern const ButtonRecord Fm2ClipRecButtons[];
extern const ListRecord Fm2ClipRecLists[];
extern const PageProcPair Fm2ClipRecExtPair;
extern const PageProcPair Fm2ClipRecPair;
int32_t Fm2ClipRecExt_Create(int32_t on);
int32_t Fm2ClipRecExt_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2ClipRec_Create(int32_t on);
int32_t Fm2ClipRec_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2ClipRecExt_NameEntered(const char* text);
int32_t Fm2ClipRecExt_DurationEntered(const char* text);
int32_t Fm2ClipRecExt_Record(int32_t start);
int32_t Fm2ClipRecExt_SetDuration(int32_t frames);  // 0 undefined

// ---- Create Key Frame (pair 89) ------------------------------------------------------------------
extern const ButtonRecord Fm2CreateKeyFrameButtons[];
extern const KnobRecord Fm2CreateKeyFrameKnobs[];
extern const PageProcPair Fm2CreateKeyFramePair;
int32_t Fm2CreateKeyFrame_Create(int32_t on);
int32_t Fm2CreateKeyFrame_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2CreateKeyFrame_OnClipData(int32_t n, const char* value);
int32_t Fm2CreateKeyFrame_OnUserConfig(int32_t n, const char* value);
int32_t Fm2CreateKeyFrame_SetRegister(int32_t value);
int32_t Fm2CreateKeyFrame_Confirm(int32_t mode);
int32_t Fm2CreateKeyFrame_Execute();

// ---- Field Invert (pair 90) ----------------------------------------------------------------------
extern const ButtonRecord Fm2FieldInvertButtons[];
extern const KnobRecord Fm2FieldInvertKnobs[];
extern const PageProcPair Fm2FieldInvertPair;
int32_t Fm2FieldInvert_Create(int32_t on);
int32_t Fm2FieldInvert_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2FieldInvert_Start();
int32_t Fm2FieldInvert_OnStatus(const char* value);
int32_t Fm2FieldInvert_SelectAll();
int32_t Fm2FieldInvert_ToggleEntry(int32_t n);
int32_t Fm2FieldInvert_Recall(const char* file_name);
int32_t Fm2FieldInvert_UpdateButtons();
int32_t Fm2FieldInvert_AllSelected();
int32_t Fm2FieldInvert_AnySelected();
int32_t Fm2FieldInvert_ShowInfo();
int32_t Fm2FieldInvert_UpdatePageKnob();
int32_t Fm2FieldInvert_Refresh();
int32_t Fm2FieldInvert_TimeoutLeft();

// ---- Clip play and trim (pair 92) ----------------------------------------------------------------
extern const ButtonRecord Fm2ClipPlayButtons[];
extern const KnobRecord Fm2ClipPlayKnobs[];
extern const PageProcPair Fm2ClipPlayPair;
int32_t Fm2ClipPlay_Create(int32_t on);
int32_t Fm2ClipPlay_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2ClipPlay_StartTcSet();
int32_t Fm2ClipPlay_StartTcClear();
int32_t Fm2ClipPlay_StopTcSet();
int32_t Fm2ClipPlay_StopTcClear();
int32_t Fm2ClipPlay_CueUp();
int32_t Fm2ClipPlay_Rewind();
int32_t Fm2ClipPlay_FastForward();
int32_t Fm2ClipPlay_Play();
int32_t Fm2ClipPlay_Stop();
int32_t Fm2ClipPlay_ToggleLoop();
int32_t Fm2ClipPlay_Trim();
int32_t Fm2ClipPlay_ShowLoop();
int32_t Fm2ClipPlay_OnLoop(int32_t n, const char* value);
int32_t Fm2ClipPlay_ReadRecallState();
int32_t Fm2ClipPlay_TcInvalid(int32_t n);
int32_t Fm2ClipPlay_IsPlaying(int32_t n);
int32_t Fm2ClipPlay_IsLocked(int32_t n);
int32_t Fm2ClipPlay_TrimCheck(int32_t r, int32_t n);
const char* Fm2ClipPlay_TrimLine(int32_t n);
int32_t Fm2ClipPlay_TrimConfirmed();
int32_t Fm2ClipPlay_TrimDeleteThumbnails(int32_t n);
int32_t Fm2ClipPlay_TrimRecall(int32_t n);
