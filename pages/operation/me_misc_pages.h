// The M/E Misc pages of every bank: Transition (main and SUB side), Video Process, Key Priority and
// Next Key Priority; their button tables and page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

// Transition, main side and SUB side (the SUB proc hands every message to the main one).
int32_t MeMiscTransition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeMiscTransition_Create(int32_t on);
int32_t MeMiscTransition2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeMiscTransition2_Create(int32_t on);
int32_t MeMiscVideoProcess_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeMiscVideoProcess_Create(int32_t on);
// One pair for Key Priority and Next Key Priority: the page's title names its items.
int32_t MeMiscKeyPriority_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeMiscKeyPriority_Create(int32_t on);

extern const PageProcPair MeMiscTransitionPair;
extern const PageProcPair MeMiscTransition2Pair;
extern const PageProcPair MeMiscVideoProcessPair;
extern const PageProcPair MeMiscKeyPriorityPair;

// The Video Process page's buttons (page data); the other pages build their buttons themselves
// and their records carry an empty table.
extern const ButtonRecord MeMiscVideoProcessButtons[];
extern const ButtonRecord MeMiscNoButtons[];

// The Key Priority selector press: (which 0 higher / 1 lower row, group 0 Key1-4 / 1 Key5-8).
// -1 for a pair outside 0..1.
int32_t MeMiscKeyPriority_Select(int32_t which, int32_t group);
