// swmenu4's Engineering Setup > Panel > Operation > Key/AUX/Function Assign: the bus or function
// of each of the 24 delegation buttons of a key row, per bank (M/E-1, M/E-2, P/P).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t PNL_KEY_AUX_FUNCTION_ASSIGN_PAGE = 0x73260013;
#define PNL_KEY_AUX_FUNCTION_ITEM "Engineering Setup@Panel@Operation@Key Row Operation@Key Deleg/AUX Assign"

constexpr int32_t PNL_KA4_BUTTONS = 24;
constexpr int32_t PNL_KA4_FUNCTIONS = 60;
constexpr int32_t PNL_KA4_TEXT = 16;

struct KeyAuxFunction {
  const char* number;
  const char* label;
  const char* value;
};
// The 60 functions of list 2: KEY1-KEY8, UTIL1, EXT DME, EDPVW, AUX1-AUX24, FMS1-2, the DME
// video/key pairs, the panel functions, NO ASSIGN last.
extern const KeyAuxFunction KeyAuxFunctions[PNL_KA4_FUNCTIONS];

// The function each button of the shown bank holds, as the server last reported it.
struct KeyAuxButton {
  char label[PNL_KA4_TEXT + 1];
  char value[PNL_KA4_TEXT + 1];
};
extern KeyAuxButton KeyAuxButtons[PNL_KA4_BUTTONS];

extern const ListRecord PanelKeyAuxFunctionAssignLists[];
extern const KnobRecord PanelKeyAuxFunctionAssignKnobs[];
extern const ButtonRecord PanelKeyAuxFunctionAssignButtons[];
extern const PageProcPair PanelKeyAuxFunctionAssignPair;
int32_t PanelKeyAuxFunctionAssignPage_Init(int32_t on);
int32_t PanelKeyAuxFunctionAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
