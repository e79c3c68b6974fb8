// Frame Mem > Folder of the folder/clip edition (pair 103) and the unit-selection page (pair 104).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// Kept for the whole run.
struct Fm2FolderState {
  int32_t first;  // first selected slot
  int32_t count;  // selection count
  int32_t deletePane;
  int32_t still, clip, extClip;  // display flags, posted as LOCAL@Frame Mem@Folder@...
};
extern Fm2FolderState Fm2FolderPage;

extern const ButtonRecord Fm2FolderButtons[];
extern const ListRecord Fm2FolderLists[];
extern const KnobRecord Fm2FolderKnobs[];
extern const PageProcPair Fm2FolderPair;
extern const PageProcPair Fm2UnitSelectPair;
int32_t Fm2Folder_Create(int32_t on);
int32_t Fm2Folder_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2UnitSelect_Create(int32_t on);
int32_t Fm2UnitSelect_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
