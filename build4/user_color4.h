// swmenu4's Engineering Setup > Panel > Xpt Assign > Src Name/Src Color > User Color Select: the
// three user colours of the cross-point source colours, each one of eight fixed colours.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

constexpr uint32_t PNL_USER_COLOR_SELECT_PAGE = 0x73220012;
#define PNL_USER_COLOR_ITEM "Engineering Setup@Panel@Xpt Assign@User Color"

extern const ButtonRecord PanelXptUserColorSelectButtons[];
extern const PageProcPair PanelXptUserColorSelectPair;
int32_t PanelXptUserColorSelectPage_Init(int32_t on);
int32_t PanelXptUserColorSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
