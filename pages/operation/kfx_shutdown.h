// The KFX Shutdown page: shuts one of the four KFX units down after a confirmation.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord KfxShutdownButtons[];
extern const PageProcPair KfxShutdownPair;

// Does nothing: 0 on entry, 1 on leaving.
int32_t KfxShutdown_Create(int32_t on);
// A touch of a KFX button asks for the confirmation; always 0.
int32_t KfxShutdown_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Opens the Yes/No box for unit n (1..4); Yes sends the shutdown. 0.
int32_t Kfx_ShutdownConfirm(int32_t n);
// The raw shutdown frame of unit n. 0.
int32_t Kfx_SendShutdown(intptr_t n);

// The box's title and question; they live while the box shows them.
constexpr int32_t KFX_SHUTDOWN_TITLE_SIZE = 16;
constexpr int32_t KFX_SHUTDOWN_MESSAGE_SIZE = 64;
extern char KfxShutdownTitle[KFX_SHUTDOWN_TITLE_SIZE];
extern char KfxShutdownMessage[KFX_SHUTDOWN_MESSAGE_SIZE];
