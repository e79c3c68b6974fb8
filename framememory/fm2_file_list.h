// The file list pages of the folder/clip edition: Ancillary, Auto Extract, Move, Delete and Rename.
// Each shows the current folder's clips (Ancillary) or stills and clips in a thumbnail grid under
// the folder bar, with a range of consecutive entries chosen by knob 2 or Select All and, on all but
// Ancillary, the name search of the find pane. The switcher does the work; the pages send it the
// "Frame Mem@" commands and rebuild their lists from what the model reports back.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "framememory/fm2_pages.h"

constexpr int32_t FM2_FILE_NAME_SIZE = 13;  // a remembered name
constexpr int32_t FM2_FILE_ITEM_SIZE = 96;

// The state the five pages share besides Fm2Page (one page is shown at a time).
struct Fm2FileState {
  int32_t range;         // consecutive entries marked from the current one on, 1 at entry
  int32_t all_selected;  // Select All on
  char remembered[FM2_FILE_NAME_SIZE];
  int32_t remembered_kind;  // FM_LIST_STILL or FM_LIST_CLIP
  int32_t top;              // the view's first shown row, kept beside the remembered entry
  int32_t dest_folder;      // Move: the lower view's folder, kept across visits (-1 before the first)
  int32_t dest_page;        // Move: knob 5
  FmView* lower;            // Move: the destination view
  FmFolderTabs* lower_bar;
  int32_t dual_simul;       // Auto Extract: this panel's operation mode begins "Dual Simul"
  int32_t not_1080p;        // Auto Extract: this panel's video format is not 1080p
  char format_item[FM2_FILE_ITEM_SIZE];  // the video format item asked for
  char extract_name[FM2_FILE_NAME_SIZE];
  int32_t extract_pane, wait_pane, error_pane;
};
extern Fm2FileState Fm2File;

extern const ButtonRecord Fm2AncillaryButtons[];
extern const ButtonRecord Fm2AutoExtractButtons[];
extern const ButtonRecord Fm2FileMoveButtons[];
extern const ButtonRecord Fm2FileDeleteButtons[];
extern const ButtonRecord Fm2FileRenameButtons[];
extern const KnobRecord Fm2FileKnobs[];         // knobs 1 (entry), 2 (range), 3 (frame)
extern const KnobRecord Fm2FileMoveKnobs[];     // and knob 5 (destination page)
extern const KnobRecord Fm2AutoExtractKnobs[];  // knobs 1 and 3
extern const ListRecord Fm2FileInfoLists[];     // the info row above the 5 x 5 grid
extern const PageProcPair Fm2AncillaryPair;     // pair 94
extern const PageProcPair Fm2AutoExtractPair;   // pair 98
extern const PageProcPair Fm2FileMovePair;      // pair 99
extern const PageProcPair Fm2FileDelete2Pair;   // pair 100
extern const PageProcPair Fm2FileRenamePair;    // pair 101

int32_t Fm2Ancillary_Create(int32_t on);
int32_t Fm2Ancillary_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2AutoExtract_Create(int32_t on);
int32_t Fm2AutoExtract_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2FileMove_Create(int32_t on);
int32_t Fm2FileMove_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2FileDelete2_Create(int32_t on);
int32_t Fm2FileDelete2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2FileRename_Create(int32_t on);
int32_t Fm2FileRename_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Shared operations.
int32_t Fm2File_RememberCurrent();
int32_t Fm2File_SelectEntry(int32_t n);
int32_t Fm2File_SetRange(int32_t v);
int32_t Fm2File_PostSelectAll();
int32_t Fm2File_ToggleSelectAll();
int32_t Fm2File_ClearSelectAll();
int32_t Fm2File_Find(int32_t start, int32_t forward, int32_t whole_name_first);
int32_t Fm2File_FindTextEntered(const char* text);

// Page actions.
int32_t Fm2Ancillary_Enable();
int32_t Fm2FileMove_Move();
int32_t Fm2FileDelete2_Delete();          // the question
int32_t Fm2FileDelete2_DeleteConfirmed();
int32_t Fm2FileRename_Rename();           // the keyboard
// The keyboard's answer: 0 sent, -1 refused or unchanged, -2 the name exists.
int32_t Fm2FileRename_NameEntered(const char* text);
int32_t Fm2AutoExtract_UpdateStart(int32_t reselect);
int32_t Fm2AutoExtract_Start();           // the question
int32_t Fm2AutoExtract_StartConfirmed();
// "ERROR (%d).\n\n" and the other result texts of the extraction.
const char* Fm2AutoExtract_ErrorText(int32_t code);
int32_t Fm2AutoExtract_Unit();            // 16 with at most two switchers active, else 32
