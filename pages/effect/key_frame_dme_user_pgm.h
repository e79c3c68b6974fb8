// The Key Frame > DME User PGM page: the transition mode of the user DME wipe program (101-199 or
// 201-299) that a DME region of the key-frame timeline runs.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/build_config.h"
#include "core/page_record.h"

constexpr uint32_t KF_DME_USER_PGM_PAGE = 0x61140000;
// The timeline regions DME1 .. DME8.
constexpr int32_t KF_FIRST_DME_REGION = build::FourMe ? 13 : 14;
constexpr int32_t KF_DME_REGIONS = 8;

int32_t KeyFrameDmeUserPgmPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t KeyFrameDmeUserPgmPage_Init(int32_t on);
extern const PageProcPair KeyFrameDmeUserPgmPage;
extern const ButtonRecord KeyFrameDmeUserPgmButtons[];
