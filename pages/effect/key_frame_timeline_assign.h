// The Key Frame > Timeline Assign page: the key-frame timeline's priority list and display modes,
// edited on the timeline at once and written to the server when the page is left.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t KF_TIMELINE_ASSIGN_PAGE = 0x61150000;

int32_t KeyFrameTimelineAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t KeyFrameTimelineAssignPage_Init(int32_t on);
extern const PageProcPair KeyFrameTimelineAssignPage;
extern const ButtonRecord KeyFrameTimelineAssignButtons[];
extern const ListRecord KeyFrameTimelineAssignLists[];
extern const KnobRecord KeyFrameTimelineAssignKnobs[];
