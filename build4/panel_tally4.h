// swmenu4's Engineering Setup > Panel > Device Interface > Tally/GPI Output Config: the panel's 48
// parallel outputs, each a tally, a GPI output of the switcher or of the panel, or nothing.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t PNL_TALLY_GPI_OUTPUT_PAGE = 0x73250012;
constexpr int32_t PNL_PARALLEL_OUTPUTS = 48;
#define PNL_TALLY_GPI_ITEM "Engineering Setup@Panel@Device Interface@Tally/GPI Output Config"

// One output port as the server reports it: kind 0 none, 1 tally, 2 switcher GPI, 3 panel GPI.
struct PanelTallyPortRow {
  char number[5];
  char text[64];
  uint32_t kind;
};
extern PanelTallyPortRow PanelTallyPorts[PNL_PARALLEL_OUTPUTS];

// The source name of a value "kk,cccc" (kind, code as four lower-case hexadecimal digits): "No
// Assign" for kind 0, the matching source row's name, or null for a value that names no source.
// *kind takes the kind of every value that splits into a kind and a code.
const char* PanelTally_SourceName(const char* value, uint32_t* kind);

extern const ButtonRecord PanelTallyGpiOutputButtons[];
extern const ListRecord PanelTallyGpiOutputLists[];
extern const PageProcPair PanelTallyGpiOutputPair;
int32_t PanelTallyGpiOutputPage_Init(int32_t on);
int32_t PanelTallyGpiOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
