// The key pages of the M/E banks: Type, Chroma Adjust, Matte Adjust, Edge, Edge Matte Adjust,
// Zabton Adjust and Sub Mask, their button tables and page pairs, and the Signal Select side.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

// The side that the Key Type Signal Select pages show: 0 the fill, 1 the key source.
extern int32_t KeySignalSide;

// Key types in their order (index 0 .. 5).
constexpr int32_t ME_KEY_TYPES = 6;
extern const char* const MeKeyTypeNames[ME_KEY_TYPES];
// The key type index of the Type page: that of the last visit until a value arrives.
extern int32_t MeKeyTypeIndex;

// Button tables of the records.
extern const ButtonRecord MeKeyTypeButtons[];
extern const ButtonRecord MeKeyChromaAdjustButtons[];
extern const ButtonRecord MeKeyMatteAdjustButtons[];
extern const ButtonRecord MeKeyEdgeButtons[];
extern const ButtonRecord MeKeyEdgeButtons2[];  // the models with the key delay page
extern const ButtonRecord MeKeyEdgeMatteAdjustButtons[];
extern const ButtonRecord MeKeyZabtonAdjustButtons[];
extern const ButtonRecord MeKeySubMaskButtons[];

int32_t MeKeyType_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyType_Create(int32_t on);
int32_t MeKeyChromaAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyChromaAdjust_Create(int32_t on);
int32_t MeKeyMatteAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyMatteAdjust_Create(int32_t on);
int32_t MeKeyEdge_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyEdge_Create(int32_t on);
int32_t MeKeyEdgeMatteAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyEdgeMatteAdjust_Create(int32_t on);
int32_t MeKeyZabtonAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyZabtonAdjust_Create(int32_t on);
int32_t MeKeySubMask_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeySubMask_Create(int32_t on);

extern const PageProcPair MeKeyTypePair;
extern const PageProcPair MeKeyChromaAdjustPair;
extern const PageProcPair MeKeyMatteAdjustPair;
extern const PageProcPair MeKeyEdgePair;
extern const PageProcPair MeKeyEdgeMatteAdjustPair;
extern const PageProcPair MeKeyZabtonAdjustPair;
extern const PageProcPair MeKeySubMaskPair;
