// The Flash Editor (swmenu5 only, page FLASH_EDITOR_PAGE): 256 bytes of a switcher flash
// memory as a 16 x 16 table of hexadecimal texts; single bytes are edited, then written (Execute)
// or taken back to the values first read (Clear).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t FLASH_EDITOR_ROWS = 16;
constexpr int32_t FLASH_EDITOR_BYTE_TEXT = 4;  // two hexadecimal digits, three kept

// One row of the table, kept for the whole run.
struct FlashEditorRow {
  char address[8];                                      // "%04X" of row x 16
  char edited[FLASH_EDITOR_ROWS][FLASH_EDITOR_BYTE_TEXT];  // as the switcher last reported
  char read[FLASH_EDITOR_ROWS][FLASH_EDITOR_BYTE_TEXT];    // the reference: first reported, "?" until then
};
extern FlashEditorRow FlashEditorRows[FLASH_EDITOR_ROWS];
extern int32_t FlashEditorReady;    // the table holds its start values
extern int32_t FlashEditorCurrent;  // the current byte, 0..255

extern const ListRecord FlashEditorLists[];
extern const ButtonRecord FlashEditorButtons[];
extern const KnobRecord FlashEditorKnobs[];
extern const PageProcPair FlashEditorPair;

int32_t FlashEditorPage_Init(int32_t on);
int32_t FlashEditorPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
