// The screen saver setup (page SCREEN_SAVER_SETUP_PAGE): the saver's pattern, speed,
// time, its ten texts and its picture folder, and a preview start. The settings stay in the panel.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord ScreenSaverSetupLists[];
extern const ButtonRecord ScreenSaverSetupButtons[];
extern const KnobRecord ScreenSaverSetupKnobs[];
extern const PageProcPair ScreenSaverSetupPair;
extern int32_t ScreenSaverSetupRow;  // list 1's current row, 0..9, kept between visits

int32_t ScreenSaverSetupPage_Init(int32_t on);
int32_t ScreenSaverSetupPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
