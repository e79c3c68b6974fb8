// Engineering Setup > Switcher > Output: the list of every switcher output with its source and the
// keys to the output setting pages; Output Assign, one level down, feeds an output from a Re-Entry
// or Aux Bus source and inhibits outputs. Both are views of the switcher output model
// (sw_output.h); the output chosen here is where every Output sub-page starts.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherOutputLists[];      // 0x73330200
extern const ListRecord SwitcherOutputListsA[];     // 0x73330100: with the "Item"/"Setting" list
extern const ListRecord SwitcherOutputListsB[];     // 0x73330300: with a "Re-Entry" column
extern const ButtonRecord SwitcherOutputButtons[];  // 0x73330200, 0x73330300
extern const ButtonRecord SwitcherOutputButtonsA[];  // 0x73330100: the setting keys alone
extern const KnobRecord SwitcherOutputKnobs[];
extern const PageProcPair SwitcherOutputPair;

extern const ListRecord SwitcherOutputAssignLists[];   // 0x73330201
extern const ListRecord SwitcherOutputAssignListsA[];  // 0x73330101
extern const ListRecord SwitcherOutputAssignListsB[];  // 0x73330301
extern const ButtonRecord SwitcherOutputAssignButtons[];   // 0x73330201: with FC Output Assign
extern const ButtonRecord SwitcherOutputAssignButtonsA[];  // 0x73330101
extern const ButtonRecord SwitcherOutputAssignButtonsB[];  // 0x73330301: with Simple P/P Re-Entry Assign
extern const KnobRecord SwitcherOutputAssignKnobs[];
extern const PageProcPair SwitcherOutputAssignPair;

int32_t SwitcherOutputPage_Init(int32_t on);
int32_t SwitcherOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherOutputAssignPage_Init(int32_t on);
int32_t SwitcherOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Every output fed from a source its table holds, as "put Setup@Switcher@Output@Select#(Output:
// <number>,<label>)". No key of the pages asks for it.
void SwOutputAssign_Execute();
