// Engineering Setup > DME > Device Interface > DME<n> GPI: the GPI Input pages of the four DMEs
// (eight ports of eight action slots), their H/L Set pages and the GPI Output pages (one usable
// port). One slot table serves whichever DME's page is open; each DME remembers its last slot row,
// which its H/L Set page edits.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/setup_devices/gpi/gpi_model.h"

constexpr int32_t DME_GPI_SLOTS_PER_PORT = 8;
constexpr int32_t DME_GPI_SLOTS = GPI_PORTS * DME_GPI_SLOTS_PER_PORT;
constexpr int32_t DME_GPI_WORD_SIZE = 14;

struct DmeGpiInputEntry {
  char port[3];
  char number[4];
  char trigger[DME_GPI_WORD_SIZE];  // "NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"; " " before a value
  char target[DME_GPI_WORD_SIZE];   // a channel name or "Proc"; " " when none
  GpiActionEntry* action;
  GpiActionEntry* list;
  uint32_t reg;
  GpiHlChoice* high;
  GpiHlChoice* low;
  char text[GPI_TEXT_SIZE];
};

extern DmeGpiInputEntry DmeGpiSlots[DME_GPI_SLOTS];
extern int32_t DmeGpiRememberedRow[4];  // per DME, the list 1 row of its last selected slot

extern const ButtonRecord DmeGpiIn1Buttons[], DmeGpiIn1TwoButtons[], DmeGpiIn2Buttons[], DmeGpiIn2TwoButtons[],
    DmeGpiIn3Buttons[], DmeGpiIn4Buttons[];
extern const ListRecord DmeGpiInputLists[];
extern const PageProcPair DmeGpiInputPagePair;
extern const ButtonRecord DmeGpiHlSetButtons[];
extern const ListRecord DmeGpiHlSetLists[];
extern const PageProcPair DmeGpiHlSetPagePair;
extern const ButtonRecord DmeGpiOut1Buttons[], DmeGpiOut1TwoButtons[], DmeGpiOut2Buttons[], DmeGpiOut2TwoButtons[],
    DmeGpiOut3Buttons[], DmeGpiOut4Buttons[];
extern const ListRecord DmeGpiOutputLists[];
extern const KnobRecord DmeGpiOutputKnobs[];
extern const PageProcPair DmeGpiOutputPagePair;

// The DME (0..3) of a DME GPI page id (its last byte: 1-3 DME1, 4-6 DME2, 7-9 DME3, 0x10-0x12 DME4).
int32_t DmeGpi_UnitOfPage(uint32_t id);
// Sets the base path ("Engineering Setup@DME@Device Interface@DME<n> GPI Input" or "... GPI Output")
// and the target names of the DME; the base.
const char* DmeGpi_SetUnit(int32_t dme, bool output);
// The target name of position i (0..3 the channels, 4 "Proc").
const char* DmeGpi_TargetName(int32_t i);
