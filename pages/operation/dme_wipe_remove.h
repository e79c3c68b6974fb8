// The bank DME wipe Remove From Begin page: how the crop of the bank's DME channels comes in during
// the wipe and how it is released.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord MeDmeWipeRemoveFromBeginButtons[];

int32_t MeDmeWipeRemoveFromBegin_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeDmeWipeRemoveFromBegin_Create(int32_t on);
// The handler's steps: the pattern value, the current channel's Crop Trans and Crop After Trans
// values, DME Wipe Sub Enable, and the touches of the two rows.
int32_t MeDmeWipeRemoveFromBegin_OnPattern(const char* value);
int32_t MeDmeWipeRemoveFromBegin_OnCropTrans(const char* path, const char* value);
int32_t MeDmeWipeRemoveFromBegin_OnCropAfterTrans(const char* path, const char* value);
int32_t MeDmeWipeRemoveFromBegin_OnSubEnable(const char* value);
int32_t MeDmeWipeRemoveFromBegin_PutCropTrans(const char* value);
int32_t MeDmeWipeRemoveFromBegin_PutCropAfterTrans(const char* value);
extern const PageProcPair MeDmeWipeRemoveFromBeginPair;
