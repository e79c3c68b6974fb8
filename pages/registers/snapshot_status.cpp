// The Snapshot Status page: its keys and knob, then its page code: the 99 snapshot register
// numbers as a 10 x 10 map over every region (empty, stored or locked somewhere, with the name),
// a header strip of the regions holding the current register, and Lock, Copy, Delete and Rename
// of the current register in every region that holds it.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/effect/status_map.h"
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define STATUS_KEY(id, label, caption, type, x0, item) \
  {id, label, caption, type, x0, 448, x0 + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
const ButtonRecord SnapshotStatusButtons[] = {
    STATUS_KEY(49, "Lock", nullptr, BT_TOGGLE, 112, "LOCAL@Snapshot@Lock@Lock#*"),
    STATUS_KEY(50, "From", "Copy", BT_MOMENTARY, 210, "LOCAL@Snapshot@Copy@From#*"),
    STATUS_KEY(51, "To", "Copy", BT_MOMENTARY, 308, "LOCAL@Snapshot@Copy@To#*"),
    STATUS_KEY(52, "Delete", nullptr, BT_MOMENTARY, 406, "LOCAL@Snapshot@Delete@Delete#*"),
    STATUS_KEY(53, "Rename", nullptr, BT_JUMP_KEY, 504, "LOCAL@Snapshot@Rename@Rename#*"),
    {0},
};
#undef STATUS_KEY

const KnobRecord SnapshotStatusKnobs[] = {{1, "Register", 16, 1, 99, "Panel@Common@Knob0", 7}, {0}};

const PageProcPair SnapshotStatusPagePair = {SnapshotStatusPage_Proc, SnapshotStatusPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kRegionNameSize = 24;
constexpr RgbColor kLocked = 0xFF0000, kWhite = 0xFFFFFF;

// One register number summed up over the regions.
struct SnapshotStatusEntry {
  uint32_t number;
  uint32_t locked;  // locked in some region that holds it
  uint32_t empty;   // no region holds it
  char name[SNAPSHOT_NAME_SIZE];  // the first holder's name, the number while empty
  // The first region (table order) that holds it; kept while it is empty.
  uint32_t region_row, region_mask, region_code;
  char region_name[kRegionNameSize];
};

struct SnapshotStatusPageState {
  int32_t current;  // 0-based
  int32_t from, to;  // 1-based, 0 none
  bool busy;         // a command went out; cleared by the next attribute value
  bool header, map, keys;
  StatusMapLabels labels;  // of the From and To keys
};

SnapshotStatusEntry g_entries[SNAPSHOT_REGISTERS];
SnapshotStatusPageState g;

// Without MP2 the Sub regions are left out.
bool Hidden(int32_t row) { return !IsMp2Available() && Snapshot_ClassOf(row) == SnapshotClass::Sub; }
bool Holds(int32_t row, int32_t index) { return !Hidden(row) && RegList_SnapshotExist(row, index); }
const SnapshotStatusEntry& Current() { return g_entries[g.current]; }

void Rebuild() {
  for (int32_t i = 0; i < SNAPSHOT_REGISTERS; ++i) {
    SnapshotStatusEntry& e = g_entries[i];
    e.number = static_cast<uint32_t>(i + 1);
    SafeStrCopy(e.name, NumString(i + 1), sizeof e.name);
    e.locked = 0;
    e.empty = 1;
    for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) {
      if (!Holds(r, i)) continue;
      if (e.empty) {
        e.empty = 0;
        e.region_row = static_cast<uint32_t>(r);
        e.region_mask = SnapshotRegionTable[r].mask;
        e.region_code = SnapshotRegionTable[r].code;
        SafeStrCopy(e.region_name, SnapshotRegionTable[r].name, sizeof e.region_name);
      }
      if (RegList_SnapshotLock(r, i)) e.locked = 1;
    }
    if (!e.empty) SafeStrCopy(e.name, RegList_SnapshotName(static_cast<int32_t>(e.region_row), i), sizeof e.name);
  }
}

// The regions that hold the current register.
uint32_t RegisterMask() {
  uint32_t mask = 0;
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
    if (Holds(r, g.current)) mask |= SnapshotRegionTable[r].mask;
  return mask;
}

void PostLock() { Local_Post(Current().locked ? "LOCAL@Snapshot@Lock@Lock#true" : "LOCAL@Snapshot@Lock@Lock#false"); }

void RedrawAll() { g.header = g.map = g.keys = true; }

void Select(int32_t index) {
  g.current = index;
  RedrawAll();
  PostLock();
}

// ---- Drawing ----

RgbColor HeaderColour(int32_t row, int32_t index) { return RegList_SnapshotLock(row, index) ? kLocked : kWhite; }
constexpr SnapshotMarkRules kHeaderRules = {Holds, HeaderColour, true};

void DrawHeader() {
  EffectRegs_DrawPanelHeader(g.current + 1, Current().name);
  Snapshot_DrawRegionMarks(g.current, kHeaderRules);
  Screen_UpdateRect(310, 80, 697, 146);
  g.header = false;
}

void DrawMap() {
  for (int32_t index = 0; index < SNAPSHOT_REGISTERS; ++index) {
    const SnapshotStatusEntry& e = g_entries[index];
    StatusMap_DrawSquare(index + 1, e.empty != 0, e.locked != 0, e.name, index == g.current);
  }
  g.map = false;
  g.header = false;
}

void UpdateKeys() {
  const SnapshotStatusEntry& c = Current();
  StatusMap_UpdateKeys(g.labels, g.current + 1, c.empty != 0, c.locked != 0, c.name, g.from,
                       g.from ? g_entries[g.from - 1].name : "");
  g.keys = false;
}

// ---- Commands ----

void ToggleLock() {
  Snapshot_SendLock(RegisterMask(), g.current + 1, g.current + 1, !Current().locked);
  g.busy = true;
}

int32_t DeleteYes(intptr_t) {
  const int32_t number = g.current + 1;
  Snapshot_SendDelete(RegisterMask(), number, number);
  g.busy = true;
  if (g.from == number) g.from = g.to = 0;
  if (g.to == number) g.to = 0;
  g.keys = true;
  return 0;
}

void ConfirmDelete() {
  if (RegisterMask() == 0) return;
  EffectRegs_AskDelete("Snapshot Delete", DeleteYes);
}

int32_t RenameAnswer(intptr_t text) {
  if (Snapshot_SendRename(RegisterMask(), g.current + 1, reinterpret_cast<const char*>(text))) g.busy = true;
  return 0;
}

void OpenKeyboard() { EffectRegs_OpenNameKeyboard(Current().name, RenameAnswer); }

// One Copy a region that holds the From register, from it to the To register of the same region.
void CopyTo() {
  g.to = g.current + 1;
  g.keys = true;
  if (!g.from) return;
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) {
    if (!Holds(r, g.from - 1)) continue;
    const uint32_t bit = SnapshotRegionTable[r].mask;
    Snapshot_SendRange("Copy", bit, g.from, g.from, bit, g.to, SnapshotState.withoutName);
    // Only what was sent can be answered: with nothing sent the page does not wait.
    g.busy = true;
  }
}

void OnButton(intptr_t path) {
  if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Lock@Lock")) ToggleLock();
  else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Delete@Delete")) ConfirmDelete();
  else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Rename@Rename")) OpenKeyboard();
  else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Copy@From")) {
    g.from = g.current + 1;
    g.keys = true;
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Copy@To")) {
    CopyTo();
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Recall@Recall")) {
    if (g.current < 0) return;
    Snapshot_SendRecall(RegisterMask(), g.current + 1);
    g.header = true;
  }
}

void OnPress(intptr_t x, intptr_t y) {
  const int32_t n = StatusMap_NumberAt(x, y);
  if (n == 0) return;
  Select(n - 1);
  NB_SetVar(1, n);
}

void OnValue(const char* path, const char* value) {
  constexpr char kPrefix[] = "Snapshot@Snapshot@Attribute@";
  if (!path || std::strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return;
  g.busy = false;
  if (!std::strstr(path + sizeof kPrefix - 1, "@List") || Snapshot_EntryNumber(value, false) <= 0) return;
  Rebuild();
  RedrawAll();
  PostLock();
}

}  // namespace

int32_t SnapshotStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g.header) DrawHeader();
      if (g.map) DrawMap();
      if (g.keys) UpdateKeys();
      break;
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case MSG_PRESS:
      if (!g.busy) OnPress(a, b);
      break;
    case LMSG_BTNSEL:
      if (!g.busy) OnButton(a);
      break;
    case LMSG_KNOBVAR:
      if (!g.busy && a == 1 && b >= 1 && b <= SNAPSHOT_REGISTERS) Select(static_cast<int32_t>(b) - 1);
      break;
    default: break;
  }
  return 0;
}

int32_t SnapshotStatusPage_Init(int32_t on) {
  if (!on) return 1;
  g.current = g.from = g.to = 0;
  g.busy = false;
  Rebuild();
  DrawHeader();
  StatusMap_DrawAxes();
  DrawMap();
  UpdateKeys();
  NB_SetVar(1, g.current + 1);
  PostLock();
  return 0;
}
