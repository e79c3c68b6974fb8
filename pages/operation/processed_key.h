// Processed keys of the M/E banks: the rotation-axis table that the dispatcher fills and the key
// pages and knob column read, and the Processed Key page and its sub-pages.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/build_config.h"
#include "core/page_record.h"

// Takes an item whose path contains "@Processed Key@Rotation" into the rotation table: 0, or -1
// when the path names no bank and key.
int32_t Key_ParseXYAssign(const char* path, const char* value);

// The rotation of each processed key, by bank (M/E-1 .. M/E-5, PGM/PST; swmenu4 PGM/PST is 4) and key
// (Key1/DSK1 .. Key8/DSK8).
constexpr int32_t KEY_XY_BANKS = build::FourMe ? 5 : 6;
constexpr int32_t KEY_XY_KEYS = 8;
struct KeyXYAssignTable {
  uint32_t enable[KEY_XY_BANKS][KEY_XY_KEYS];  // 1 while the key's rotation is enabled on an axis
  uint32_t axis[KEY_XY_BANKS][KEY_XY_KEYS];    // 0 none, 1 X, 2 Y
  int32_t dirty;                               // set by every accepted value
};
extern KeyXYAssignTable KeyXYAssign;

// The DME channels of the switcher and the key each serves (the value of
// "M/E-1@Key1@Processed Key@DME Status"), as one page sees them.
constexpr int32_t ME_DME_CHANNELS = 8;
enum DmeChannelState : int32_t { DME_CHANNEL_FREE = 0, DME_CHANNEL_OTHER = 1, DME_CHANNEL_OWN = 2 };
// Reads the eight channel states for the key of bank (PGM/PST 0, M/E-n n) and key index 0..7.
// Channels the value does not hold are free; nothing is read past the value.
void ProcKey_ParseDmeStatus(const char* value, int32_t bank, int32_t key, int32_t states[ME_DME_CHANNELS]);

// Button tables of the records.
extern const ButtonRecord MeProcKeyButtons[];           // layout 0x0000
extern const ButtonRecord MeProcKeyRotationLayout[];    // layout 0x0100
extern const ButtonRecord MeProcKeyRotationLayout34[];  // layout 0x0100, keys 3 and 4 of the main side
extern const ButtonRecord MeProcKeyMonitorButtons[];
extern const ButtonRecord MeProcKeyBorderCropButtons[];
extern const ButtonRecord MeProcKeyResizerButtons[];
extern const ButtonRecord MeProcKeyEnhancedButtons[];
extern const ButtonRecord MeProcKeyMaskButtons[];
extern const ButtonRecord MeProcKeyRotationButtons[];

int32_t MeProcKey_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKey_Create(int32_t on);
int32_t MeProcKeyMonitor_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKeyMonitor_Create(int32_t on);
int32_t MeProcKeyResizer_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKeyResizer_Create(int32_t on);
int32_t MeProcKeyBorderCrop_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKeyBorderCrop_Create(int32_t on);
int32_t MeProcKeyEnhanced_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKeyEnhanced_Create(int32_t on);
int32_t MeProcKeyMask_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKeyMask_Create(int32_t on);
int32_t MeProcKeyRotation_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeProcKeyRotation_Create(int32_t on);

extern const PageProcPair MeProcKeyPair;
extern const PageProcPair MeProcKeyMonitorPair;
extern const PageProcPair MeProcKeyResizerPair;
extern const PageProcPair MeProcKeyBorderCropPair;
extern const PageProcPair MeProcKeyEnhancedPair;
extern const PageProcPair MeProcKeyMaskPair;
extern const PageProcPair MeProcKeyRotationPair;
