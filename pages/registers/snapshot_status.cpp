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
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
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

constexpr int32_t kLockKey = 49, kFromKey = 50, kToKey = 51, kDeleteKey = 52, kRenameKey = 53;
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kNameLength = 8;
constexpr int32_t kRegionNameSize = 24;
constexpr int32_t kLabelSize = 128;
constexpr RgbColor kEmptyFill = 0x556571, kLockedFill = 0xFC5968, kStoredFill = 0xE48B1B;
constexpr RgbColor kCurrentFrame = 0x00DDD4, kEmptyText = 0x828282, kText = 0x000000;
constexpr RgbColor kLocked = 0xFF0000, kWhite = 0xFFFFFF;
constexpr int32_t kNameFont = 5, kAxisFont = 3;
constexpr int32_t kMapX = 120, kMapY = 165, kPitchX = 58, kPitchY = 26, kSquareW = 50, kSquareH = 20;
constexpr size_t kMapNameChars = 9;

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
  char from_label[kLabelSize], to_label[kLabelSize];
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

void DrawAxes() {
  char text[8];
  for (int32_t k = 0; k < 10; ++k) {
    std::snprintf(text, sizeof text, "%d", k);
    Draw_Text(105, 171 + kPitchY * k, text, kAxisFont, kWhite);
    std::snprintf(text, sizeof text, "%d", 10 * k);
    Draw_Text(140 + kPitchX * k, 150, text, kAxisFont, kWhite);
  }
  Screen_UpdateAll();
}

int32_t SquareX(int32_t number) { return kMapX + kPitchX * (number / 10); }
int32_t SquareY(int32_t number) { return kMapY + kPitchY * (number % 10); }

void DrawSquare(int32_t index) {
  const SnapshotStatusEntry& e = g_entries[index];
  const int32_t n = index + 1, x = SquareX(n), y = SquareY(n);
  const RgbColor fill = e.empty ? kEmptyFill : e.locked ? kLockedFill : kStoredFill;
  char name[kMapNameChars + 1];
  SafeStrCopy(name, e.name, sizeof name);
  const RgbColor text = e.empty ? kEmptyText : kText;
  if (index == g.current) {
    Fill_Rect(x, y, x + kSquareW, y + kSquareH, kCurrentFrame);
    Fill_Rect(x + 2, y + 2, x + kSquareW - 2, y + kSquareH - 2, fill);
  } else {
    Fill_Rect(x, y, x + kSquareW, y + kSquareH, fill);
  }
  Draw_TextWrap(x + 5, y + 5, 45, 18, name, kNameFont, text, 0);
  Screen_UpdateRect(x, y, x + kSquareW, y + kSquareH);
}

void DrawMap() {
  for (int32_t index = 0; index < SNAPSHOT_REGISTERS; ++index) DrawSquare(index);
  g.map = false;
  g.header = false;
}

void UpdateKeys() {
  const SnapshotStatusEntry& c = Current();
  const bool empty = c.empty != 0, locked = c.locked != 0;
  BT_SetInhibit(kLockKey, empty ? 1 : 0);
  BT_SetInhibit(kDeleteKey, empty || locked ? 1 : 0);
  BT_SetInhibit(kRenameKey, empty || locked ? 1 : 0);
  if (g.from) std::snprintf(g.from_label, kLabelSize, "From %d\n%s", g.from, g_entries[g.from - 1].name);
  else std::snprintf(g.from_label, kLabelSize, "From %s\n%s", "--", "--------");
  BT_SetLabel(kFromKey, g.from_label);
  BT_SetInhibit(kFromKey, empty ? 1 : 0);
  if (g.from) {
    std::snprintf(g.to_label, kLabelSize, "To %d\n%s", g.current + 1, empty ? "--------" : c.name);
    BT_SetLabel(kToKey, g.to_label);
    BT_SetInhibit(kToKey, g.from == g.current + 1 || locked ? 1 : 0);
  } else {
    std::snprintf(g.to_label, kLabelSize, "To %s\n%s", "--", "--------");
    BT_SetLabel(kToKey, g.to_label);
    BT_SetInhibit(kToKey, 1);
  }
  g.keys = false;
}

// ---- Commands ----

void ToggleLock() {
  Net_SendCommandF(Current().locked ? "put Snapshot@Snapshot@UnLock#%X,%d,%d" : "put Snapshot@Snapshot@Lock#%X,%d,%d",
                   RegisterMask(), g.current + 1, g.current + 1);
  g.busy = true;
}

int32_t DeleteYes(intptr_t) {
  const int32_t number = g.current + 1;
  Net_SendCommandF("put Snapshot@Snapshot@Delete#%X,%d,%d", RegisterMask(), number, number);
  g.busy = true;
  if (g.from == number) g.from = g.to = 0;
  if (g.to == number) g.to = 0;
  g.keys = true;
  return 0;
}

void ConfirmDelete() {
  if (RegisterMask() == 0) return;
  Box_Open(BOX_QUESTION, "Snapshot Delete", kAlertIcon, BoxArg(SnapshotDeleteQuestion), BoxArg(DeleteYes), 0);
}

int32_t RenameAnswer(intptr_t text) {
  char name[SNAPSHOT_NAME_SIZE * 3];
  if (!Snapshot_CleanName(reinterpret_cast<const char*>(text), name, sizeof name)) return 0;
  Net_SendCommandF("put Snapshot@Snapshot@Rename#%X,%d,%s", RegisterMask(), g.current + 1, name);
  g.busy = true;
  return 0;
}

void OpenKeyboard() {
  Box_Open(BOX_KEYBOARD, "Name", BoxArg(Current().name), BoxArg(RenameAnswer), kNameLength, 0);
}

// One Copy a region that holds the From register, from it to the To register of the same region.
void CopyTo() {
  g.to = g.current + 1;
  g.keys = true;
  if (!g.from) return;
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) {
    if (!Holds(r, g.from - 1)) continue;
    const uint32_t bit = SnapshotRegionTable[r].mask;
    Net_SendCommandF("put Snapshot@Snapshot@Copy#%X,%d,%d,%X,%d,%s", bit, g.from, g.from, bit, g.to,
                     BoolString(SnapshotState.withoutName));
    // Only what was sent can be answered: with nothing sent the page does not wait.
    g.busy = true;
  }
}

void OnButton(intptr_t path) {
  if (Snapshot_IsPath(path, "LOCAL@Snapshot@Lock@Lock")) ToggleLock();
  else if (Snapshot_IsPath(path, "LOCAL@Snapshot@Delete@Delete")) ConfirmDelete();
  else if (Snapshot_IsPath(path, "LOCAL@Snapshot@Rename@Rename")) OpenKeyboard();
  else if (Snapshot_IsPath(path, "LOCAL@Snapshot@Copy@From")) {
    g.from = g.current + 1;
    g.keys = true;
  } else if (Snapshot_IsPath(path, "LOCAL@Snapshot@Copy@To")) {
    CopyTo();
  } else if (Snapshot_IsPath(path, "LOCAL@Snapshot@Recall@Recall")) {
    if (g.current < 0) return;
    Net_SendCommandF("put Snapshot@Snapshot@Recall#%x, %d", RegisterMask(), g.current + 1);
    g.header = true;
  }
}

void OnPress(intptr_t x, intptr_t y) {
  for (int32_t n = 1; n <= SNAPSHOT_REGISTERS; ++n) {
    if (x < SquareX(n) || x > SquareX(n) + kSquareW || y < SquareY(n) || y > SquareY(n) + kSquareH) continue;
    Select(n - 1);
    NB_SetVar(1, n);
  }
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
  DrawAxes();
  DrawMap();
  UpdateKeys();
  NB_SetVar(1, g.current + 1);
  PostLock();
  return 0;
}
