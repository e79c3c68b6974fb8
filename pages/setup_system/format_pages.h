// The Format pages of Engineering Setup > System > Format: the Format page 0x73130300, the Format
// Converter page 0x73130004 with its 4K Up Converter form 0x73130104 (swmenu5), and the two older
// Format forms 0x73130100 and 0x73130200, which only a page number reaches. They share the signal
// format model (pages/setup_system/format_model.h).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- Format page ---------------------------------------------------------------------------------
extern const ButtonRecord SystemFormatButtons[];
extern const ListRecord SystemFormatLists[];
extern const KnobRecord SystemFormatKnobs[];  // also the older forms' "Device" knob
extern const PageProcPair SystemFormatPair;
int32_t SystemFormatPage_Init(int32_t on);
int32_t SystemFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemFormatPage_MarkChanges();
int32_t SystemFormatPage_RefreshButtons();
// The Format page's two lists from the rows (Format_BuildRows with fill 1).
void FormatPage_ShowRows();

// ---- Format Converter page and its 4K Up Converter form ------------------------------------------
extern const ButtonRecord SystemFormatConverterButtons[];
extern const ListRecord SystemFormatConverterLists[];
extern const PageProcPair SystemFormatConverterPair;
int32_t SystemFormatConverterPage_Init(int32_t on);
int32_t SystemFormatConverterPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemFormatConverterPage_MarkChanges();
int32_t SystemFormatConverterPage_RefreshButtons();
// The table row of the switcher of group button index i ("SWR1" for 0..5, "SWR2" for 6..11)
// among the shown switchers; -1 when it is not shown.
int32_t SystemFormatConverterPage_RowOfButton(int32_t i);

extern const ButtonRecord SystemFormatConverter4kButtons[];
extern const ListRecord SystemFormatConverter4kLists[];
extern const PageProcPair SystemFormatConverter4kPair;
int32_t SystemFormatConverter4kPage_Init(int32_t on);
int32_t SystemFormatConverter4kPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemFormatConverter4kPage_RefreshButtons();
int32_t SystemFormatConverter4kPage_RowOfButton(int32_t i);

// ---- The older Format forms ----------------------------------------------------------------------
extern const ButtonRecord SystemFormatV1Buttons[];
extern const ListRecord SystemFormatV1Lists[];
extern const PageProcPair SystemFormatV1Pair;
int32_t SystemFormatV1Page_Init(int32_t on);
int32_t SystemFormatV1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord SystemFormatV2Buttons[];
extern const ListRecord SystemFormatV2Lists[];
extern const PageProcPair SystemFormatV2Pair;
int32_t SystemFormatV2Page_Init(int32_t on);
int32_t SystemFormatV2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
