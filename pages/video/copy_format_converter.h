// Copy/Swap > Copy > Format Converter: copies the settings of a run of format-converter channels
// (FC inputs, fed from crosspoint sources, or FC outputs, on switcher outputs) onto another run of
// the same length. The server does the copy; Undo asks it to undo the last one.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord CopyFormatConverterLists[];
extern const ButtonRecord CopyFormatConverterButtons[];
extern const KnobRecord CopyFormatConverterKnobs[];      // Left No, Right No, Num
extern const KnobRecord CopyFormatConverterKnobs1080p[];  // 0x31210100: without Num
extern const PageProcPair CopyFormatConverterPair;

int32_t CopyFormatConverterPage_Init(int32_t on);
int32_t CopyFormatConverterPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
