// The register-list store: register lists of effects, snapshots, shotbox and macros, kept from the
// server's list items.
#pragma once
#include <cstdint>

int32_t RegList_OnMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t RegList_SetNotify(int32_t on);
int32_t RegList_SubscribeAll();
int32_t RegList_SubscribeSub();
int32_t RegList_SubscribeClipEvent();
int32_t RegList_UnsubscribeAll();
int32_t Register_RefreshDME();
