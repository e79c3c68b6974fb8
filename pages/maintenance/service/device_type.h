// The Device Type Setting page: forces the panel, switcher and DME model types the program
// assumes, and asks the units for their model codes again.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"
#include "pages/maintenance/secret_menu.h"

extern const ButtonRecord DeviceTypeSettingButtons[];
extern const PageProcPair DeviceTypeSettingPagePair;
extern int32_t DeviceTypeVisits;  // consecutive entries of the page

int32_t DeviceTypeSettingPage_Init(int32_t on);
int32_t DeviceTypeSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
