// Component kind 10: the row of status boxes of a page. Builds the boxes of a set, subscribes their
// items, keeps the latest value of each, redraws changed boxes at the tick and opens a box's page.
#include "components/status_boxes.h"

#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/resident.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/operation/me_key.h"
#include "pages/status/catalogue.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

// The live table: 18 boxes and the end marker; a longer set is cut with this log line.
STObject STObjects[ST_SLOTS];
constexpr const char* kOverflowLine = "Buffer overflow for ST Objects!!\n";
constexpr int32_t kOverflowLevel = 9;
constexpr int32_t kLogCategory = 4;

Dme3dReference Dme3dRef[2];
int32_t Dme3dRefIndex = 0;

char PgmKeyText[PGM_KEY_BANKS][PGM_BUSES][PGM_KEY_TEXT_SIZE] = {
#define ST_PGM_BANK {"K1234\n 5678", "K1234\n 5678", "K1234\n 5678", "K1234\n 5678"}
    ST_PGM_BANK, ST_PGM_BANK, ST_PGM_BANK, ST_PGM_BANK, ST_PGM_BANK,
#if SW_ME_COUNT == 5
    ST_PGM_BANK,
#endif
#undef ST_PGM_BANK
};

namespace {

constexpr const char* kDme3dReferencePath = "DME@Status@3D Param@Mode Status@Reference";
constexpr const char* kPgmConfigPath = "Engineering Setup@Switcher@Config@PGM Config@List";
constexpr int32_t kDme3dFields = 3;
constexpr size_t kDme3dValueSize = 64;

// The walk that subscribes or unsubscribes remembers the paths it met, to send each only once.
constexpr int32_t kSeenPaths = 256;
// They are kept in a hash set by checksum, twice as many slots as paths (a power of two).
constexpr uint32_t kSeenSlotBits = 9;
constexpr uint32_t kSeenSlots = 1u << kSeenSlotBits;
static_assert(kSeenSlots >= 2 * kSeenPaths, "the set stays at most half full");

// The slots of the key set whose Signal Select target sets the key signal side first.
constexpr int32_t kKeyFillSlot = 6;
constexpr int32_t kKeySourceSlot = 7;
constexpr int32_t kKeyEdgeSlot = 2;
constexpr uint32_t kKeyPriorityTarget = 0x11730000;
constexpr uint32_t kMp2SideOffset = 0x04000000;

// PGM Config lists: a copy of 256 characters, exactly 10 fields.
constexpr size_t kPgmConfigCopy = 256;
constexpr int32_t kPgmConfigFields = 10;

bool IsLive(const STObject& box) { return box.id != ST_ID_END; }

void ClearTable() {
  for (STObject& box : STObjects) box.id = ST_ID_END;
}

uint32_t ResolveTarget(uint32_t v) {
  if (v == 0) return 0;
  const uint32_t page = CurrentPageId;
  if ((v & 0x00F00000u) < 0x00500000u) return (page & 0xFFF00000u) + (v & 0x000FFFFFu);
  uint32_t target = (page & 0xFF000000u) + (v & 0x00FFFFFFu);
  if (v == kKeyPriorityTarget && PageId_KeyCategory(0) == 2) target -= kMp2SideOffset;
  return target;
}

// 1 when the row is left out of this build of the set.
bool SkipRow(const StatusBoxDef& row) {
  if ((row.id == ST_ID_MP2 || row.id == ST_ID_MP2_READ) && !IsMp2Available()) return true;
  if (row.id == ST_ID_PROC_KEY_PAIR && !Dme_OkSlotAvailable()) return true;
  if (row.id == ST_ID_PROC_KEY && Dme_OkSlotAvailable()) return true;
  return false;
}

void FillSlot(STObject* box, const StatusBoxDef& row) {
  box->id = row.id;
  box->x1 = row.x1;
  box->y1 = row.y1;
  box->x2 = row.x2;
  box->y2 = row.y2;
  box->renderer = row.renderer;
  // A text that is empty already is not written again: the table is large, and most of its
  // slots are never used, so the memory behind them is never touched.
  for (int32_t i = 0; i < ST_ITEMS; ++i) {
    if (!row.items[i]) {
      if (box->path[i][0]) box->path[i][0] = '\0';
      box->checksum[i] = ST_NO_CHECKSUM;
    } else {
      Path_Expand(box->path[i], row.items[i], sizeof box->path[i]);
      box->checksum[i] = static_cast<uint32_t>(Path_Checksum(box->path[i]));
    }
    if (box->value[i][0]) box->value[i][0] = '\0';
  }
  box->target = ResolveTarget(row.target);
  // A box without a page of its own is first drawn when one of its values arrives.
  box->dirty = box->target != 0 ? 1 : 0;
}

// The paths one walk has met: the first 256 are remembered, later ones cannot be (they are sent
// each time they are met). The slots point into the box table, which the walk does not change.
struct SeenPaths {
  const char* path[kSeenSlots];
  uint32_t checksum[kSeenSlots];
  int32_t count;
};

// True when the path was met before in this walk; otherwise it is remembered while there is room.
bool MetBefore(SeenPaths* seen, const char* path, uint32_t checksum) {
  constexpr uint32_t kMask = kSeenSlots - 1;
  // Checksums of similar paths lie close together; the multiplication spreads them over the slots.
  uint32_t slot = (checksum * 2654435761u) >> (32 - kSeenSlotBits);
  for (; seen->path[slot]; slot = (slot + 1) & kMask) {
    if (seen->checksum[slot] == checksum && std::strcmp(seen->path[slot], path) == 0) return true;
  }
  // A full list only costs a repeated command, never a write past it.
  if (seen->count < kSeenPaths) {
    seen->path[slot] = path;
    seen->checksum[slot] = checksum;
    ++seen->count;
  }
  return false;
}

// Sends "add", "read" or "remove" for every path of the live boxes, each path once.
void WalkSubscriptions(bool subscribe) {
  if (IsLive(STObjects[0]) && STObjects[0].id == ST_ID_DME3D) {
    Net_SendCommandF("%s %s", subscribe ? "add" : "remove", kDme3dReferencePath);
  }
  SeenPaths seen = {};
  for (const STObject& box : STObjects) {
    if (!IsLive(box)) break;
    for (int32_t i = 0; i < ST_ITEMS; ++i) {
      const char* path = box.path[i];
      if (!path[0] || MetBefore(&seen, path, box.checksum[i])) continue;
      const char* word = nullptr;
      if (subscribe)
        word = box.id == ST_ID_MP2_READ ? "read " : "add ";
      else if (box.id != ST_ID_MP2_READ)
        word = "remove ";
      if (word) Net_SendCommandF("%s%s", word, path);
    }
  }
}

int32_t OnTick() {
  for (STObject& box : STObjects) {
    if (!IsLive(box)) break;
    if (!box.dirty) continue;
    if (box.renderer) box.renderer(&box);
    Screen_UpdateRect(box.x1, box.y1, box.x2, box.y2);
    box.dirty = 0;
  }
  return 0;
}

// swmenu4: the Edge box of a key without processed-key pages takes no touch on type 2048.
bool EdgePressRefused(int32_t slot) {
  if constexpr (build::FourMe) {
    if (slot != kKeyEdgeSlot || SystemType != 2048) return false;
    return !ST_KeyHasProcessedKeyPages();
  }
  return false;
}

// Clip-transition boxes have no target; their renderers name the page a touch opens.
void PressAction(const STObject& box) {
  const uint32_t area = CurrentPageId & 0xFF000000u;
  if (box.renderer == ST_RenderClipTransition) {
    if (box.value[9][0] != 'F') return;
    if (box.value[4][0] == 't')
      RequestedPageId = area + 0x00510000u;
    else if (box.value[5][0] == 't')
      RequestedPageId = area + 0x00610000u;
  } else if (box.renderer == ST_RenderClipThumbnail) {
    if (box.value[0][0] == 'F') RequestedPageId = area + 0x00760001u;
  }
}

int32_t OnPress(int32_t x, int32_t y) {
  if (RequestedPageId != 0) return 0;
  for (int32_t slot = 0; slot < ST_SLOTS; ++slot) {
    const STObject& box = STObjects[slot];
    if (!IsLive(box)) break;
    if (!(box.x1 < x && x < box.x2 && box.y1 < y && y < box.y2)) continue;
    if (EdgePressRefused(slot)) return 0;
    if ((box.target & 0xFF000000u) != 0) {
      const uint32_t kind = box.target & 0xF00F000Fu;
      if (kind == 0x10010003u || kind == 0x80010003u) {
        if (slot == kKeyFillSlot) KeySignalSide = 0;
        if (slot == kKeySourceSlot) KeySignalSide = 1;
      }
      RequestedPageId = box.target;
    } else {
      PressAction(box);
    }
    return 0;
  }
  return 0;
}

int32_t OnDme3dReference(const char* value) {
  char copy[kDme3dValueSize];
  SafeStrCopy(copy, value, sizeof copy);
  char* fields[kDme3dFields];
  if (Split_Commas(copy, fields, kDme3dFields) != kDme3dFields) return -1;
  const uint32_t a = static_cast<uint32_t>(std::strtoul(fields[0], nullptr, 16));
  const uint32_t b = static_cast<uint32_t>(std::strtoul(fields[1], nullptr, 16));
  const uint32_t c = static_cast<uint32_t>(std::strtoul(fields[2], nullptr, 16));
  if (a == 0 || b == 0) {
    Dme3dRefIndex = -1;
    return 0;
  }
  Dme3dRefIndex = 0;
  Dme3dReference& ref = Dme3dRef[0];
  const bool both80 = (ref.mode & 0x80) && (a & 0x80);
  const bool both20 = (ref.mode & 0x20) && (a & 0x20);
  const bool low_equal = (ref.mode & 0x0F) == (a & 0x0F);
  const bool same = (ref.mode == a && ref.second == b) ||
                    (ref.second == b && ((both80 && low_equal) || (!both80 && both20 && low_equal)));
  ref = {a, b, c};
  if (!same) ST_SelectDme3dSet();
  return 0;
}

void OnValue(const char* path, const char* value, uint32_t checksum) {
  for (STObject& box : STObjects) {
    if (!IsLive(box)) break;
    for (int32_t i = 0; i < ST_ITEMS; ++i) {
      if (box.checksum[i] != checksum || std::strcmp(box.path[i], path) != 0) continue;
      SafeStrCopy(box.value[i], value, sizeof box.value[i]);
      box.dirty = 1;
    }
  }
}

const char* const kPgmBankNames[PGM_KEY_BANKS] = {
    "M/E-1", "M/E-2", "M/E-3", "M/E-4",
#if SW_ME_COUNT == 5
    "M/E-5",
#endif
    "P/P"};
const char* const kPgmBusNames[PGM_BUSES] = {"PGM1", "PGM2", "PGM3", "PGM4"};

}  // namespace

void ST_Prepare() { Memory_MakeResident(STObjects, sizeof STObjects); }

int32_t ST_Create(const void* descriptor, uint32_t argument) {
  ST_Unsubscribe();
  ClearTable();
  if (!descriptor) {
    STObjects[0].id = ST_ID_END;
    Dme3dRef[0] = {};
    Dme3dRef[1] = {};
    return 1;
  }
  const StatusBoxDef* rows = static_cast<const StatusBoxDef*>(descriptor);
  int32_t skipped = 0;
  for (int32_t r = 0; rows[r].id >= 1; ++r) {
    if (r >= ST_MAX_BOXES) {
      Log(kOverflowLevel, kLogCategory, "%s", kOverflowLine);
      break;
    }
    if (SkipRow(rows[r])) {
      ++skipped;
      continue;
    }
    FillSlot(&STObjects[r - skipped], rows[r]);
  }
  ST_Subscribe();
  return 0;
}

int32_t ST_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  switch (code) {
    case MSG_TICK:
      return OnTick();
    case MSG_PRESS:
      return OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b));
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path) return 0;
      if (!value) value = "";
      if (std::strcmp(path, kDme3dReferencePath) == 0) return OnDme3dReference(value);
      if (std::strcmp(path, kPgmConfigPath) == 0) ST_ParsePgmConfig(value);
      OnValue(path, value, static_cast<uint32_t>(c));
      return 0;
    }
    default:
      return 0;
  }
}

int32_t ST_MarkDirty(int32_t n) {
  if (n < 0) return 0;
  for (int32_t r = 0; r <= n; ++r)
    if (ST_DirtyKeyTable[r].id == -1) return 0;
  const StatusDirtyRow& row = ST_DirtyKeyTable[n];
  for (STObject& box : STObjects) {
    if (!IsLive(box)) break;
    if (box.id == row.id && box.renderer == row.renderer) {
      box.dirty = 1;
      break;
    }
  }
  return 0;
}

int32_t ST_Subscribe() {
  WalkSubscriptions(true);
  return 0;
}

int32_t ST_Unsubscribe() {
  WalkSubscriptions(false);
  return 0;
}

int32_t ST_PgmBankOfPage() {
  switch (CurrentPageId >> 24) {
    case 0x12: return 1;
    case 0x13: return 2;
    case 0x81: return 3;
    case 0x82: return build::FourMe ? 0 : 4;
    case 0x14: return build::MeCount;
    default: return 0;
  }
}

int32_t ST_ParsePgmConfig(const char* value) {
  const int32_t bank = ST_PgmBankOfPage();
  char copy[kPgmConfigCopy];
  SafeStrCopy(copy, value ? value : "", sizeof copy);
  char* fields[kPgmConfigFields];
  if (Split_Commas(copy, fields, kPgmConfigFields) != kPgmConfigFields) return -1;
  if (!std::strstr(fields[0], kPgmBankNames[bank])) return 0;
  int32_t bus = -1;
  for (int32_t q = 0; q < PGM_BUSES && bus < 0; ++q)
    if (std::strstr(fields[0], kPgmBusNames[q])) bus = q;
  if (bus < 0) return 0;
  char* text = PgmKeyText[bank][bus];
  for (int32_t k = 0; k < 4; ++k) {
    if (std::strcmp(fields[k + 2], "Enable") == 0) {
      text[k + 1] = static_cast<char>('1' + k);
      text[0] = 'K';
    } else {
      text[k + 1] = ' ';
      if (text[1] == ' ' && text[2] == ' ' && text[3] == ' ' && text[4] == ' ') text[0] = ' ';
    }
  }
  return 0;
}

int32_t ST_SelectDme3dSet() {
  if (Dme3dRefIndex != 0) {
    for (STObject& box : STObjects) box.dirty = 0;
    return 0;
  }
  constexpr uint32_t kDmeArea = 0x41;
  constexpr uint32_t kDmeTopPage = 0x41410000;
  if ((CurrentPageId >> 24) != kDmeArea || CurrentPageId == kDmeTopPage) return 0;
  const uint32_t m = Dme3dRef[0].mode;
  auto choose = [m](const StatusBoxDef* local, const StatusBoxDef* global) -> const StatusBoxDef* {
    if ((m & 0x40) && (m & 0x10)) {
      if (m & 0x80) return local;
      if (m & 0x20) return global;
      return nullptr;
    }
    if (m & 0x40) return local;
    if (m & 0x10) return global;
    return nullptr;
  };
  const StatusBoxDef* set = nullptr;
  if (m & 0x02)
    set = choose(Dme3dLocalSourceSet, Dme3dGlobalSourceSet);
  else if (m & 0x01)
    set = choose(Dme3dLocalTargetSet, Dme3dGlobalTargetSet);
  if (set) {
    const Dme3dReference kept = Dme3dRef[0];
    ST_Create(nullptr, 0);
    ST_Create(set, 0);
    Dme3dRef[0] = kept;
  }
  for (STObject& box : STObjects) {
    if (!IsLive(box)) break;
    box.dirty = set ? 1 : 0;
  }
  return 0;
}
