// The Engineering Menu page (9999): each unit's control-LAN, data-LAN and frame-memory data-port
// state, and the confirmed Reboot Panel.
#pragma once
#include <cstdint>

#include "components/list.h"
#include "core/page_record.h"
#include "pages/maintenance/processor_status/unit_rows.h"

constexpr uint32_t ENGINEERING_MENU_PAGE = 0x99990000;

extern const ListRecord EngineeringMenuLists[];
extern const PageProcPair EngineeringMenuPagePair;
extern UnitLinkTable EngMenuRows;

int32_t EngineeringMenuPage_Init(int32_t on);
int32_t EngineeringMenuPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EngMenuPage_OnVersionFetched(int32_t ignored, intptr_t row, const char* result);
int32_t EngMenuPage_OnDataPortStatus(const char* path, const char* value, intptr_t row);
