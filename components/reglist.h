// The register-list store: register lists of effects, snapshots, shotbox and macros, kept from the
// server's list items for the whole run, with their region masks and the LMSG_REGISTER notice.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/build_config.h"

// One register of a list.
constexpr int32_t REGISTER_NAME_SIZE = 12;  // 11 characters kept
struct RegisterRecord {
  uint32_t exist;  // 1: the register holds data
  uint32_t lock;   // 1: locked
  char name[REGISTER_NAME_SIZE];
  char* text;      // own copy of the last list value, null before the first report
};

// One clip event.
constexpr int32_t CLIP_EVENT_NAME_SIZE = 32;  // 31 characters kept
struct ClipEventRecord {
  uint32_t exist, word1, flag;  // each 1 when its field reads "ON"
  char name[CLIP_EVENT_NAME_SIZE];
  int32_t in, out;
};

// Table sizes. The master timeline is the effect region after the named ones, the master
// snapshot the snapshot region after the named ones; shotbox and macros are region 0.
constexpr int32_t REGLIST_BANKS = build::FourMe ? 5 : 6;  // M/E banks and P/P
constexpr int32_t REGLIST_EFFECT_NAMED = 2 * REGLIST_BANKS + 31;
constexpr int32_t REGLIST_MASTER_TIMELINE = REGLIST_EFFECT_NAMED;
constexpr int32_t REGLIST_EFFECT_REGIONS = REGLIST_EFFECT_NAMED + 1;
constexpr int32_t REGLIST_EFFECT_REGISTERS = 250;
constexpr int32_t REGLIST_DME_SLOTS = 4;
constexpr int32_t REGLIST_DME_REGISTERS = 99;
constexpr int32_t REGLIST_SNAPSHOT_NAMED = 2 * REGLIST_BANKS + 17;
constexpr int32_t REGLIST_MASTER_SNAPSHOT = REGLIST_SNAPSHOT_NAMED;
constexpr int32_t REGLIST_SNAPSHOT_REGIONS = REGLIST_SNAPSHOT_NAMED + 1;
constexpr int32_t REGLIST_SNAPSHOT_REGISTERS = 99;
constexpr int32_t REGLIST_BANK_REGIONS = 2 * REGLIST_BANKS;  // wipe and DME snapshots
constexpr int32_t REGLIST_BANK_REGISTERS = 10;
constexpr int32_t REGLIST_KEY_REGIONS = 8 * REGLIST_BANKS;
constexpr int32_t REGLIST_KEY_REGISTERS = 4;
constexpr int32_t REGLIST_SHOTBOX_REGISTERS = 99;
constexpr int32_t REGLIST_MACRO_REGISTERS = 250;
constexpr int32_t REGLIST_CLIP_USERS = 8;
constexpr int32_t REGLIST_CLIP_MEMORIES = 8;
constexpr int32_t REGLIST_CLIP_EVENTS = 99;

// LMSG_REGISTER a: which list changed (b, c, d: region, index, and for clip events the index).
enum RegisterListKind : int32_t {
  REGLIST_KIND_EFFECT = 0,
  REGLIST_KIND_EFFECT_1XX = 1,
  REGLIST_KIND_EFFECT_2XX = 2,
  REGLIST_KIND_EFFECT_3XX = 3,
  REGLIST_KIND_SNAPSHOT = 4,
  REGLIST_KIND_WIPE_SNAPSHOT = 5,
  REGLIST_KIND_DME_SNAPSHOT = 6,
  REGLIST_KIND_KEY_SNAPSHOT = 7,
  REGLIST_KIND_SHOTBOX = 8,
  REGLIST_KIND_MACRO = 9,
  REGLIST_KIND_CLIP_EVENT = 10,
};

int32_t RegList_OnMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t RegList_SetNotify(int32_t on);
int32_t RegList_SubscribeAll();
int32_t RegList_SubscribeSub();
int32_t RegList_SubscribeClipEvent();
int32_t RegList_UnsubscribeAll();
// Splits a copy of one register-list value into `parts` comma fields (fewer refuse it) and reads
// its register number, 1..registers; gives index = number - 1, or -1. The store has already
// logged a bad number, so this reads it quietly.
int32_t RegList_SplitValue(const char* value, char* copy, size_t size, char** part, int32_t parts,
                           int32_t registers);
// Empties the DME registers and asks for their lists again (swmenu5; swmenu4 does nothing).
int32_t Register_RefreshDME();

// Region masks of one register (index = number - 1): 1 when a region holds it, else 0.
int32_t RegList_EffectRegionMask(int32_t index, uint8_t mask[9]);
int32_t RegList_DmeEffectRegionMask(int32_t index, uint8_t mask[8]);
int32_t RegList_Effect1xxMask(int32_t index, uint8_t mask[7]);
int32_t RegList_Effect2xxMask(int32_t index, uint8_t mask[7]);
int32_t RegList_Effect3xxMask(int32_t index, uint8_t mask[7]);

// Readers (region, index = number - 1); outside the tables they give 0, "" or null.
#define REGLIST_READERS(Kind)                                         \
  uint32_t RegList_##Kind##Exist(int32_t region, int32_t index);     \
  uint32_t RegList_##Kind##Lock(int32_t region, int32_t index);      \
  const char* RegList_##Kind##Name(int32_t region, int32_t index);   \
  const char* RegList_##Kind##Raw(int32_t region, int32_t index);
REGLIST_READERS(Effect)
REGLIST_READERS(Effect1xx)
REGLIST_READERS(Effect2xx)
REGLIST_READERS(Effect3xx)
REGLIST_READERS(Snapshot)
REGLIST_READERS(WipeSnapshot)
REGLIST_READERS(DmeSnapshot)
REGLIST_READERS(KeySnapshot)
REGLIST_READERS(Shotbox)
REGLIST_READERS(Macro)
#undef REGLIST_READERS

uint32_t RegList_ClipEventExist(int32_t user, int32_t memory, int32_t index);
uint32_t RegList_ClipEventWord1(int32_t user, int32_t memory, int32_t index);
uint32_t RegList_ClipEventFlag(int32_t user, int32_t memory, int32_t index);
const char* RegList_ClipEventName(int32_t user, int32_t memory, int32_t index);
// Halved (toward zero) while Format_Is720pOrDual holds and the time is above 0.
int32_t RegList_ClipEventIn(int32_t user, int32_t memory, int32_t index);
int32_t RegList_ClipEventOut(int32_t user, int32_t memory, int32_t index);
