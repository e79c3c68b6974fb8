// Engineering Setup > System > Format > Aspect (0x73130001) and its two sub-pages, Switcher
// Aspect (0x73130002) and DME Aspect (0x73130003): the aspects of the model of aspect_model.h, set
// for a whole switcher at once or bank by bank and channel by channel, and sent by Aspect Execute.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/page_record.h"

// ---- Aspect (0x73130001) ----
extern const ButtonRecord AspectButtons[];
extern const KnobRecord AspectKnobs[];
extern const PageProcPair AspectPair;
int32_t SystemFormatAspectPage_Init(int32_t on);
int32_t SystemFormatAspectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The current switcher's Screen Aspect on its buttons; Clear and Aspect Execute usable while
// anything differs from the server's values.
int32_t Aspect_RefreshScreenButton();
// The Screen Aspect button of the current switcher row; 1 without change when there is none.
int32_t Aspect_SetScreenAspect(const char* value);

// ---- Switcher Aspect (0x73130002) ----
extern const ButtonRecord SwitcherAspectButtons[];
extern const KnobRecord SwitcherAspectKnobs[];
extern const PageProcPair SwitcherAspectPair;
int32_t SystemFormatSwitcherAspectPage_Init(int32_t on);
int32_t SystemFormatSwitcherAspectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// A bank's value: in every switcher row while a switcher is active, else in the current row; 1
// without change when there is no current row.
int32_t SwitcherAspect_SetColumn(int32_t bank, const char* value);
int32_t SwitcherAspect_RefreshButtons();
int32_t SwitcherAspect_SelectRow(int32_t row);
int32_t SwitcherAspect_KnobSelectRow(int32_t value);

// ---- DME Aspect (0x73130003) ----
extern const ButtonRecord DmeAspectButtons[];
extern const KnobRecord DmeAspectKnobs[];
extern const PageProcPair DmeAspectPair;
int32_t SystemFormatDmeAspectPage_Init(int32_t on);
int32_t SystemFormatDmeAspectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeAspect_SetChannel(int32_t channel, const char* value);
int32_t DmeAspect_RefreshButtons();
// CH3 and CH4 buttons hidden for a unit that uses two channels.
int32_t DmeAspect_ShowChannelButtons();
int32_t DmeAspect_SelectRow(int32_t row);
int32_t DmeAspect_KnobSelectRow(int32_t value);
