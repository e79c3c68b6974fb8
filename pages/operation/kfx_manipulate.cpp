// The KFX Fx Manipulate page: its value cells, then the page code that follows the server's
// reference and assignment items and draws the transform or element values.
#include "pages/operation/kfx_manipulate.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

const PageProcPair KfxFxManipulatePair = {KfxFxManipulate_Proc, KfxFxManipulate_Create};

// Rows 0 and 2 have empty cells: every loop over the table skips a cell without a name.
KfxManipCell KfxManipTransform[KFX_MANIP_ROWS][KFX_MANIP_COLUMNS] = {
    {{0, 0, nullptr, ""}, {0, 0, nullptr, ""}, {0, 0, "TrnsPreSize", ""}},
    {{0, 0, "TrnsPreRateX", ""}, {0, 0, "TrnsPreRateY", ""}, {0, 0, "TrnsPreAspect", ""}},
    {{0, 0, "TrnsSkewX", ""}, {0, 0, "TrnsSkewY", ""}, {0, 0, nullptr, ""}},
    {{0, 0, "TrnsLSrcLocX", ""}, {0, 0, "TrnsLSrcLocY", ""}, {0, 0, "TrnsLSrcLocZ", ""}},
    {{0, 0, "TrnsLTgtLocX", ""}, {0, 0, "TrnsLTgtLocY", ""}, {0, 0, "TrnsLTgtLocZ", ""}},
    {{0, 0, "TrnsLAxisLocX", ""}, {0, 0, "TrnsLAxisLocY", ""}, {0, 0, "TrnsLAxisLocZ", ""}},
    {{0, 0, "TrnsLSrcRotX", ""}, {0, 0, "TrnsLSrcRotY", ""}, {0, 0, "TrnsLSrcRotZ", ""}},
    {{0, 0, "TrnsLTgtRotX", ""}, {0, 0, "TrnsLTgtRotY", ""}, {0, 0, "TrnsLTgtRotZ", ""}},
    {{0, 0, "TrnsLSrcSpinX", ""}, {0, 0, "TrnsLSrcSpinY", ""}, {0, 0, "TrnsLSrcSpinZ", ""}},
    {{0, 0, "TrnsLTgtSpinX", ""}, {0, 0, "TrnsLTgtSpinY", ""}, {0, 0, "TrnsLTgtSpinZ", ""}},
    {{0, 0, "TrnsViewX", ""}, {0, 0, "TrnsViewY", ""}, {0, 0, "TrnsPersZ", ""}},
    {{0, 0, "TrnsPstLocX", ""}, {0, 0, "TrnsPstLocY", ""}, {0, 0, "TrnsPstSize", ""}},
};
KfxManipCell KfxManipElements[2][KFX_MANIP_COLUMNS] = {
    {{0, 0, "Source Element12", ""}, {0, 0, "Source Element13", ""}, {0, 0, "Source Element14", ""}},
    {{0, 0, "Target Element12", ""}, {0, 0, "Target Element13", ""}, {0, 0, "Target Element14", ""}},
};

namespace {

constexpr const char* kRowLabels[KFX_MANIP_ROWS] = {
    "Size",          "Aspect",          "Skew",        "Source Location",
    "Target Location", "Axis Location", "Source Rotation", "Target Rotation",
    "Source Spin",   "Target Spin",     "Perspective", "Target Loc/Size"};
constexpr const char* kColumnHeads[KFX_MANIP_COLUMNS] = {"X", "Y", "Z"};

constexpr const char* kReferenceItem = "KFX@Fx@Manipulate@Reference";
constexpr int32_t kUnits = 4;
constexpr int32_t kSlots = 8;
constexpr int32_t kFirstElement = 12, kLastElement = 14;
constexpr size_t kNameChars = 10;
constexpr int32_t kPrefixSize = 1024;

// The reference and the assignment live for the run and are kept between visits.
int32_t g_reference_unit = 0;            // 0-based
char g_prefix[kPrefixSize] = "";         // "KFX@Fx@Manipulate" and the slot text; empty until set
char g_slot = '\0';
char g_type = '\0';                      // '0' none, '1' transform parameters, other: elements
char g_name[kNameChars + 1] = "";
int32_t g_redraw = 0;

// Subscriptions outside the leave's sweep (slots '1'..'8' of units KFX1..KFX4): a slot or unit
// text of another form is remembered so that leaving removes exactly what was added.
enum ExtraKind : int32_t { EXTRA_ASSIGN, EXTRA_PARAMETERS, EXTRA_ELEMENTS };
struct ExtraSet {
  char slot;
  int32_t kind;
  char unit[NET_LINE_SIZE];
};
constexpr int32_t kExtraSets = 16;
ExtraSet g_extra[kExtraSets];
int32_t g_extra_count = 0;

constexpr RgbColor kBackground = 0x100E18, kWhite = 0xFFFFFF, kGreen = 0x00FF00, kRed = 0xFF0000;
constexpr int32_t kFont = 3;

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// ---- Subscriptions ---------------------------------------------------------------------------------

void SendAssignSet(const char* word, char slot) {
  for (int32_t u = 1; u <= kUnits; ++u) Net_SendCommandF("%s KFX@Fx@Manipulate%c@KFX%d@Assign", word, slot, u);
}
void SendParameters(const char* word, char slot, const char* unit) {
  for (auto& row : KfxManipTransform)
    for (const KfxManipCell& cell : row)
      if (cell.name) Net_SendCommandF("%s KFX@Fx@Manipulate%c@%s@%s", word, slot, unit, cell.name);
}
void SendElements(const char* word, char slot, const char* unit) {
  for (int32_t e = kFirstElement; e <= kLastElement; ++e) {
    Net_SendCommandF("%s KFX@Fx@Manipulate%c@%s@Source Element%d", word, slot, unit, e);
    Net_SendCommandF("%s KFX@Fx@Manipulate%c@%s@Target Element%d", word, slot, unit, e);
  }
}
void SendExtra(const char* word, const ExtraSet& set) {
  if (set.kind == EXTRA_ASSIGN) SendAssignSet(word, set.slot);
  else if (set.kind == EXTRA_PARAMETERS) SendParameters(word, set.slot, set.unit);
  else SendElements(word, set.slot, set.unit);
}

bool InSweep(char slot, int32_t kind, const char* unit) {
  if (slot < '1' || slot > '0' + kSlots) return false;
  if (kind == EXTRA_ASSIGN) return true;
  for (int32_t u = 1; u <= kUnits; ++u) {
    char name[8];
    std::snprintf(name, sizeof name, "KFX%d", u);
    if (Equals(unit, name)) return true;
  }
  return false;
}

void RememberExtra(char slot, int32_t kind, const char* unit) {
  if (InSweep(slot, kind, unit)) return;
  for (int32_t i = 0; i < g_extra_count; ++i)
    if (g_extra[i].slot == slot && g_extra[i].kind == kind && Equals(g_extra[i].unit, unit)) return;
  if (g_extra_count == kExtraSets) {
    // Out of room: the oldest leaves its subscription now rather than leaking it.
    Log(3, 11, "KfxFxManipulate: unsubscribing an early slot set (%c) for room", g_extra[0].slot);
    SendExtra("remove", g_extra[0]);
    std::memmove(&g_extra[0], &g_extra[1], sizeof g_extra[0] * (kExtraSets - 1));
    --g_extra_count;
  }
  ExtraSet& set = g_extra[g_extra_count++];
  set.slot = slot;
  set.kind = kind;
  SafeStrCopy(set.unit, unit, sizeof set.unit);
}

// ---- Value texts -----------------------------------------------------------------------------------

void SetValueText(KfxManipCell& cell, const char* text) {
  if (!KfxFxManipulate_IsNumber(text)) {
    SafeStrCopy(cell.value, "    ---", sizeof cell.value);
    return;
  }
  const float v = static_cast<float>(std::atof(text));
  // The limits are compared in double, so a value that rounds to 10000 in single precision is
  // above the upper one.
  if (v < -9999.9999) SafeStrCopy(cell.value, "-9999.9999", sizeof cell.value);
  else if (v <= 9999.9999) std::snprintf(cell.value, sizeof cell.value, "%0.4f", v);
  else SafeStrCopy(cell.value, "9999.9999", sizeof cell.value);
}

bool IsOutOfRangeText(const char* text) {
  return Equals(text, "9999.9999") || Equals(text, "-9999.9999") || Equals(text, "    ---");
}

void DrawCell(const KfxManipCell& cell) {
  Draw_Text(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y), cell.value, kFont,
            IsOutOfRangeText(cell.value) ? kRed : kWhite);
}

void DrawNameAndHeads() {
  Draw_Text(150, 109, "Name:", kFont, kWhite);
  Draw_Text(192, 109, g_name, kFont, kWhite);
  for (int32_t i = 0; i < KFX_MANIP_COLUMNS; ++i) Draw_Text(330 + 105 * i, 126, kColumnHeads[i], kFont, kWhite);
}

}  // namespace

int32_t KfxFxManipulate_IsNumber(const char* text) {
  for (const char* p = text; *p; ++p) {
    if ((*p >= '0' && *p <= '9') || *p == '.') continue;
    if (p == text && *p == '-') continue;
    return 0;
  }
  return 1;
}

int32_t KfxFxManipulate_Layout() {
  for (int32_t r = 0; r < KFX_MANIP_ROWS; ++r) {
    for (int32_t c = 0; c < KFX_MANIP_COLUMNS; ++c) {
      KfxManipTransform[r][c].x = static_cast<uint32_t>(308 + 106 * c);
      KfxManipTransform[r][c].y = static_cast<uint32_t>(143 + 17 * r);
      if (r < 2) {
        KfxManipElements[r][c].x = static_cast<uint32_t>(308 + 106 * c);
        KfxManipElements[r][c].y = static_cast<uint32_t>(143 + 17 * r);
      }
    }
  }
  return 0;
}

int32_t KfxFxManipulate_Draw() {
  Fill_Rect(104, 80, 689, 514, kBackground);
  const char slot[2] = {g_slot, '\0'};
  Draw_Text(150, 92, "ID", kFont, kGreen);
  Draw_Text(163, 92, slot, kFont, kGreen);
  if (g_type == '0') {
    Draw_Text(150, 109, "NO Assign", kFont, kWhite);
  } else if (g_type == '1') {
    for (auto& row : KfxManipTransform)
      for (const KfxManipCell& cell : row)
        if (cell.name) DrawCell(cell);
    for (int32_t r = 0; r < KFX_MANIP_ROWS; ++r) Draw_Text(150, 143 + 17 * r, kRowLabels[r], kFont, kWhite);
    DrawNameAndHeads();
  } else {
    DrawNameAndHeads();
    Draw_Text(150, 143, "Source Location:", kFont, kWhite);
    Draw_Text(150, 160, "Target Location:", kFont, kWhite);
    for (auto& row : KfxManipElements)
      for (const KfxManipCell& cell : row) DrawCell(cell);
  }
  Screen_UpdateAll();
  return 0;
}

int32_t KfxFxManipulate_OnReference(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* field[3];
  if (Split_Commas(text, field, 3) != 2) return -1;
  // Without a slot text the slot character would be the end of the line: the four subscriptions
  // would name "KFX@Fx@Manipulate" itself, and that prefix would take every Manipulate value.
  if (field[1][0] == '\0') return -1;
  g_reference_unit = std::atoi(field[0]);
  std::snprintf(g_prefix, sizeof g_prefix, "KFX@Fx@Manipulate%s", field[1]);
  g_slot = field[1][0];
  SendAssignSet("add", g_slot);
  RememberExtra(g_slot, EXTRA_ASSIGN, "");
  return 0;
}

int32_t KfxFxManipulate_OnAssign(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* field[3];
  if (Split_Commas(text, field, 3) != 2) return -1;
  char parts_text[NET_LINE_SIZE];
  SafeStrCopy(parts_text, path, sizeof parts_text);
  char* part[6];
  if (Split_Path(parts_text, part, 6) != 5) return -1;
  const char* unit_name = part[3];
  if (std::strlen(unit_name) < 4) return -1;
  int32_t unit = 0;
  if (!Num_Read("KFX Manipulate unit", unit_name + 3, 1, INT32_MAX, &unit) || unit - 1 != g_reference_unit)
    return -1;
  g_type = field[0][0];
  SafeStrCopy(g_name, field[1], sizeof g_name);
  if (g_type == '1') {
    SendParameters("add", g_slot, unit_name);
    RememberExtra(g_slot, EXTRA_PARAMETERS, unit_name);
  } else if (g_type != '0') {
    SendElements("add", g_slot, unit_name);
    RememberExtra(g_slot, EXTRA_ELEMENTS, unit_name);
  }
  g_redraw = 1;
  return 0;
}

int32_t KfxFxManipulate_OnParameter(const char* path, const char* value) {
  for (auto& row : KfxManipTransform)
    for (KfxManipCell& cell : row)
      if (cell.name && std::strstr(path, cell.name)) SetValueText(cell, value);
  g_redraw = 1;
  return 0;
}

int32_t KfxFxManipulate_OnElement(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* part[6];
  if (Split_Path(text, part, 6) != 5) return -1;
  for (auto& row : KfxManipElements)
    for (KfxManipCell& cell : row)
      if (Equals(cell.name, part[4])) SetValueText(cell, value);
  g_redraw = 1;
  return 0;
}

int32_t KfxFxManipulate_Create(int32_t on) {
  if (on) {
    Net_SendCommandF("add %s", kReferenceItem);
    KfxFxManipulate_Layout();
    g_redraw = 1;
    return 0;
  }
  Net_SendCommandF("remove %s", kReferenceItem);
  for (int32_t u = 1; u <= kUnits; ++u) {
    char unit[8];
    std::snprintf(unit, sizeof unit, "KFX%d", u);
    for (char slot = '1'; slot <= '0' + kSlots; ++slot) {
      Net_SendCommandF("remove KFX@Fx@Manipulate%c@%s@Assign", slot, unit);
      SendElements("remove", slot, unit);
      SendParameters("remove", slot, unit);
    }
  }
  for (int32_t i = 0; i < g_extra_count; ++i) SendExtra("remove", g_extra[i]);
  g_extra_count = 0;
  return 1;
}

int32_t KfxFxManipulate_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (KfxFxReread[1]) {
      Net_SendCommandF("add %s", kReferenceItem);
      KfxFxReread[1] = 0;
    }
    if (g_redraw) {
      KfxFxManipulate_Draw();
      g_redraw = 0;
    }
    return 0;
  }
  if (code != MSG_ITEM || !a) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = b ? reinterpret_cast<const char*>(b) : "";
  if (std::strstr(path, "LOCAL")) return 0;
  if (Equals(path, kReferenceItem)) {
    KfxFxManipulate_OnReference(value);
  } else if (g_prefix[0] != '\0' && std::strstr(path, g_prefix)) {
    if (std::strstr(path, "Assign")) KfxFxManipulate_OnAssign(path, value);
    if (g_type == '1') KfxFxManipulate_OnParameter(path, value);
    else if (g_type == '0') g_redraw = 1;
    else KfxFxManipulate_OnElement(path, value);
  }
  return 0;
}
