// What the Engineering Setup > DCU pages share: the DCU tab row, the subscriptions of the parallel
// ports of both DCUs, the port tables and the records of the 50 DCU GPI inputs and outputs with the
// port that feeds each of them.
//
// A DCU page record names the side column with "DCU" lit and the tab row with its tab selected:
//
//   {0x73510000, {"Engineering Setup", "DCU", "Input Config"},
//    {{KIND_FRAME, FRAME_STD, 0}, EngSetup_SideColumn(ENG_SIDE_DCU), Dcu_TabRow(DCU_TAB_INPUT_CONFIG), ...}},
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/page_record.h"
#include "pages/setup_devices/gpi/gpi_model.h"

// "Input\nConfig" 0x73510000, "GPI Input\nAssign" 0x73520000, "Output\nConfig" 0x73530000,
// "GPI Output\nAssign" 0x73540000, "Serial Port\nAssign" 0x73550000.
extern const TabRecord DcuTabs[];
constexpr uint32_t DCU_TAB_INPUT_CONFIG = 1, DCU_TAB_GPI_INPUT_ASSIGN = 2, DCU_TAB_OUTPUT_CONFIG = 3,
                   DCU_TAB_GPI_OUTPUT_ASSIGN = 4, DCU_TAB_SERIAL_PORT_ASSIGN = 5;
constexpr PageComponent Dcu_TabRow(uint32_t selected) { return {KIND_TABS, DcuTabs, selected}; }

constexpr uint32_t DCU_INPUT_CONFIG_PAGE = 0x73510000;
constexpr uint32_t DCU_GPI_INPUT_ASSIGN_PAGE = 0x73520000;
constexpr uint32_t DCU_GPI_HL_SET_PAGE = 0x73520001;
constexpr uint32_t DCU_GPI_HL_FORMAT_PAGE = 0x73520101;
constexpr uint32_t DCU_GPI_HL_FORMAT_ITEM_PAGE = 0x73520201;  // a layout of the format page
constexpr uint32_t DCU_OUTPUT_CONFIG_PAGE = 0x73530000;
constexpr uint32_t DCU_GPI_OUTPUT_ASSIGN_PAGE = 0x73540000;
constexpr uint32_t DCU_SERIAL_PORT_ASSIGN_PAGE = 0x73550000;

constexpr int32_t DCU_UNITS = 2;
constexpr int32_t DCU_INPUT_PORTS = 102;
constexpr int32_t DCU_OUTPUT_SLOTS = 5;  // slots 2..6
constexpr int32_t DCU_SLOT_PORTS = 54;
constexpr int32_t DCU_OUTPUT_PORTS = DCU_OUTPUT_SLOTS * DCU_SLOT_PORTS;  // 270
constexpr int32_t DCU_GPIS = 50;

// Port assignment codes: 1..50 a DCU GPI, tally, tally of the external box, none.
constexpr uint32_t DCU_ASSIGN_TALLY = 0x80, DCU_ASSIGN_TALLY_EXT = 0x81, DCU_ASSIGN_NONE = 0xFF;

struct DcuPortRow {
  char label[8];  // inputs: the port number; outputs: the slot digit at 0, the port number from 2
  uint32_t value;
};
extern DcuPortRow DcuInputPorts[DCU_UNITS][DCU_INPUT_PORTS];
extern DcuPortRow DcuOutputPorts[DCU_UNITS][DCU_OUTPUT_PORTS];

struct DcuGpiInputRow {
  char number[4];
  char name[64];
  uint32_t dcu;   // the DCU whose port feeds the input, 0 none
  uint32_t port;  // 1..102, 0 none
  char port_text[7];
  char target[5];
  GpiActionEntry* entry;
  char action_text[64];
  GpiHlChoice* high;
  GpiHlChoice* low;
  char trigger[64];
  char arg_reg[7];
  char arg_aux[7];
  char arg_src[7];
  uint32_t action;
};
struct DcuGpiOutputRow {
  char number[4];
  char name[64];
  uint32_t dcu;
  uint32_t port;  // port index 1..270, 0 none
  char port_text[7];
  char source[5];
  GpiOutActionEntry* entry;
  char action_text[64];
  char trigger[64];
  char reg_text[7];
  char pulse_width[4];
  char timing[5];
};
extern DcuGpiInputRow DcuGpiInputs[DCU_GPIS];
extern DcuGpiOutputRow DcuGpiOutputs[DCU_GPIS];

// "%s <root>@%d" for every port of DCU1 then DCU2 (102 or 270 lines each).
void DcuInput_Subscribe(const char* verb);
void DcuOutput_Subscribe(const char* verb);
// Resets the port tables (every port No Assign) and the GPI records' feeding ports.
void DcuInput_ResetPorts();
void DcuOutput_ResetPorts();
void DcuGpiInputs_Reset();
void DcuGpiOutputs_Reset();
// A port value of either DCU: stored, and the GPI the port fed or feeds now recomputed (the first
// port of DCU1, then DCU2, that still holds the GPI's code names it). The GPI numbers whose
// record changed are returned in old_gpi and new_gpi (0 none); -1 when the value is refused.
int32_t DcuInput_OnPortValue(const char* path, const char* value, int32_t* dcu, int32_t* port, int32_t* old_gpi,
                             int32_t* new_gpi);
int32_t DcuOutput_OnPortValue(const char* path, const char* value, int32_t* dcu, int32_t* port, int32_t* old_gpi,
                              int32_t* new_gpi);
// Names in the GPI record the first port of either DCU that holds its code, or none.
void DcuGpiInput_FindFeedingPort(int32_t gpi);
void DcuGpiOutput_FindFeedingPort(int32_t gpi);
// The text of a port's code ("GPI Input n" ..., "Tally Input", "No Assign"); null for an unknown code.
const char* DcuInput_CodeText(uint32_t code);
const char* DcuOutput_CodeText(uint32_t code);

// ---- Input Config and Output Config ----

extern const ButtonRecord DcuInputConfigButtons[];
extern const ListRecord DcuInputConfigLists[];
extern const KnobRecord DcuInputConfigKnobs[];
extern const PageProcPair DcuInputConfigPair;
int32_t DcuInputConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuInputConfigPage_Init(int32_t on);

extern const ButtonRecord DcuOutputConfigButtons[];
extern const ListRecord DcuOutputConfigLists[];
extern const KnobRecord DcuOutputConfigKnobs[];
extern const PageProcPair DcuOutputConfigPair;
int32_t DcuOutputConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuOutputConfigPage_Init(int32_t on);

// ---- GPI Input Assign ----

extern const ButtonRecord DcuGpiInputAssignButtons[];
extern const ListRecord DcuGpiInputAssignLists[];
extern const KnobRecord DcuGpiInputAssignKnobs[];
extern const PageProcPair DcuGpiInputAssignPair;
int32_t DcuGpiInputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuGpiInputAssignPage_Init(int32_t on);
// The input (0..49) current on the page; the H/L Set pages edit its record.
int32_t DcuGpiInputAssign_CurrentInput();

// ---- H/L Set (0x73520001) and its format page (0x73520101, layout 0x73520201) ----

extern const ButtonRecord DcuGpiHlSetButtons[];
extern const ListRecord DcuGpiHlSetLists[];
extern const PageProcPair DcuGpiHlSetPair;
int32_t DcuGpiHlSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuGpiHlSetPage_Init(int32_t on);

extern const ButtonRecord DcuGpiHlFormatButtons[];
extern const ListRecord DcuGpiHlFormatLists[];
extern const ButtonRecord DcuGpiHlFormatItemButtons[];
extern const ListRecord DcuGpiHlFormatItemLists[];
extern const PageProcPair DcuGpiHlFormatPair;
int32_t DcuGpiHlFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuGpiHlFormatPage_Init(int32_t on);

// ---- GPI Output Assign ----

extern const ButtonRecord DcuGpiOutputAssignButtons[];
extern const ListRecord DcuGpiOutputAssignLists[];
extern const KnobRecord DcuGpiOutputAssignKnobs[];
extern const PageProcPair DcuGpiOutputAssignPair;
int32_t DcuGpiOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuGpiOutputAssignPage_Init(int32_t on);
