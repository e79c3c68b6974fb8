// The DIAG pages: Error Info (the diagnosis entries in error now, and the error log with marked
// deletion, both with the Error Popup setting) and the Online Manual.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t DIAG_ERROR_STATUS_PAGE = 0x74110000;
constexpr uint32_t DIAG_ERROR_LOG_PAGE = 0x74120000;

extern const ListRecord DiagErrorLists[];
extern const ButtonRecord DiagErrorStatusButtons[];
extern const ButtonRecord DiagErrorLogButtons[];
extern const KnobRecord DiagErrorLogKnobs[];
extern const ButtonRecord DiagOnlineManualButtons[];
extern const PageProcPair DiagErrorStatusPagePair;
extern const PageProcPair DiagErrorLogPagePair;
extern const PageProcPair DiagOnlineManualPagePair;

int32_t DiagErrorStatus_Refresh();
int32_t DiagErrorStatusPage_Init(int32_t on);
int32_t DiagErrorStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DiagErrorLogPage_Init(int32_t on);
int32_t DiagErrorLogPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DiagOnlineManualPage_Init(int32_t on);
int32_t DiagOnlineManualPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
