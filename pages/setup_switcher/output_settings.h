// The setting pages of Engineering Setup > Switcher > Output: Video Clip (0x73330002), V Blank /
// Through (0x73330003), Safe Title (0x73330004) and 4:3 Crop (0x73330005). Each starts on the output
// chosen on the Output page and offers settings only for outputs that can take them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// The knob column of every setting page on entry: "Output No" alone.
extern const KnobRecord SwitcherOutputNoKnobs[];

extern const ListRecord SwitcherVideoClipLists[];
extern const ButtonRecord SwitcherVideoClipButtons[];
extern const PageProcPair SwitcherVideoClipPair;
int32_t SwitcherVideoClipPage_Init(int32_t on);
int32_t SwitcherVideoClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ListRecord SwitcherVBlankThroughLists[];
extern const ButtonRecord SwitcherVBlankThroughButtons[];
extern const PageProcPair SwitcherVBlankThroughPair;
int32_t SwitcherVBlankThroughPage_Init(int32_t on);
int32_t SwitcherVBlankThroughPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Built by the page code on entry: the record holds empty tables.
extern const ListRecord SwitcherSafeTitleLists[];
extern const ButtonRecord SwitcherSafeTitleButtons[];
extern const PageProcPair SwitcherSafeTitlePair;
int32_t SwitcherSafeTitlePage_Init(int32_t on);
int32_t SwitcherSafeTitlePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ListRecord Switcher43CropLists[];
extern const ButtonRecord Switcher43CropButtons[];
extern const PageProcPair Switcher43CropPair;
int32_t Switcher43CropPage_Init(int32_t on);
int32_t Switcher43CropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The setting pages' own 3D rule, by the name a row shows: 1 for a name of a bank the 3D pairing
// reserves ("M/E-3" .. "M/E-5"; on setup-target model 512 "M/E-2", "M/E-3"; swmenu4 not "M/E-5"),
// 2 for an output the pairing fixes; 0 outside 3D mode. It differs from the output model's rule,
// which goes by the source code.
int32_t OutputName_3dPairState(int32_t row, const char* name);
// Row fixed by 3D pairing or 4K linking: the row's name and list attribute as the List values set
// them ("DME Monitor Video" cut in 3D mode, "--" for a fixed output).
bool OutputName_ShowFixed(int32_t row, char* name, size_t size);
