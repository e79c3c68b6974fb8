// The Global Effect 3D Mode pages of both groups: the parallax and disparity of the group's first
// two channels, which carry the two eyes of a stereoscopic picture.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord Ge3DModeButtons[];    // Ch1-Ch4
extern const ButtonRecord Ge3DMode58Buttons[];  // Ch5-Ch8
extern const ListRecord Ge3DModeLists[];
extern const ListRecord Ge3DMode58Lists[];

// The longest value text a cell shows.
constexpr int32_t GE_3D_VALUE_CHARS = 31;

extern const PageProcPair Ge3DModePagePair;
extern const PageProcPair Ge3DMode58PagePair;

int32_t Ge3DModePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Ge3DModePage_Init(int32_t on);
int32_t Ge3DMode58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Ge3DMode58Page_Init(int32_t on);
