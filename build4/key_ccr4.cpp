// swmenu4's Key/Wipe/FM/CCR pieces: the CCR page of the 24 AUX buses and the Key Auto Drop keys of
// the compact switcher's M/E boards.
#include "build4/key_ccr4.h"

#include <cstdio>
#include <cstring>

#include "build4/build4.h"
#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/transition_key.h"

namespace {

constexpr const char kCcrItem[] = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR@83@AUX";
constexpr const char kAuxMixItem[] = "Engineering Setup@Switcher@Output@Aux Mix";
constexpr const char kButtonItem[] = "LOCAL@Engineering Setup@Switcher@Key/Wipe@CCR";
constexpr int32_t kPathParts = 6;
constexpr int32_t kCcrButton = 50;

int32_t g_current = 0;

bool Enabled(int32_t aux) { return std::strcmp(KeyCcrAuxTable[aux].ccr, "Enable") == 0; }
// The second bus of a mixed pair follows the first.
bool PairedSecond(int32_t aux) { return aux % 2 == 1 && KeyCcrAuxTable[aux].pair; }
const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

void DrawRow(int32_t aux) {
  const KeyCcrAux& row = KeyCcrAuxTable[aux];
  List_SetCell(1, 0, aux, row.number);
  List_SetCell(1, 1, aux, row.name);
  List_SetCell(1, 2, aux, std::strcmp(row.ccr, "Disable") == 0 ? " " : row.ccr);
  List_SetRowAttr(1, aux, PairedSecond(aux) ? 1 : 0);
}

void Subscriptions(const char* word) {
  for (int32_t n = 1; n <= KEY_CCR_AUX_COUNT; ++n) {
    Net_SendCommandF("%s %s%d", word, kCcrItem, n);
    if (n % 2 == 1) Net_SendCommandF("%s %s@%d@Aux Mix Enable", word, kAuxMixItem, n);
  }
}

// Splits a value path into its six parts; false for another shape.
bool SixParts(const char* path, char* text, size_t size, char** parts) {
  SafeStrCopy(text, path, size);
  return Split_Path(text, parts, kPathParts + 1) == kPathParts;
}

void OnCcrValue(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  char* parts[kPathParts + 1];
  if (!SixParts(path, text, sizeof text, parts)) return;
  for (int32_t aux = 0; aux < KEY_CCR_AUX_COUNT; ++aux) {
    KeyCcrAux& row = KeyCcrAuxTable[aux];
    if (std::strcmp(row.name, parts[5]) != 0) continue;
    SafeStrCopy(row.ccr, value, sizeof row.ccr);
    DrawRow(aux);
    SwitcherKeyCcrPage_ShowEnable();
    return;
  }
}

// The pair of AUX n (odd) and n + 1 is mixed or not; other bus numbers change nothing.
void OnAuxMixValue(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  char* parts[kPathParts + 1];
  if (!SixParts(path, text, sizeof text, parts)) return;
  int32_t n = 0;
  if (!Num_Read("Key CCR Aux Mix bus", parts[4], 1, KEY_CCR_AUX_COUNT - 1, &n)) return;
  const int32_t pair = std::strcmp(value, "true") == 0 ? 1 : 0;
  KeyCcrAuxTable[n - 1].pair = KeyCcrAuxTable[n].pair = pair;
  DrawRow(n - 1);
  DrawRow(n);
  SwitcherKeyCcrPage_ShowEnable();
}

}  // namespace

int32_t BusCcr_SelectAuxByKnob(int32_t row) {
  if (row < 0 || row >= KEY_CCR_AUX_COUNT) return -1;
  g_current = row;
  NB_SetVar(1, row + 1);
  SwitcherKeyCcrPage_ShowEnable();
  return 0;
}

int32_t BusCcr_SelectAuxByList(int32_t n) {
  if (n < 1 || n > KEY_CCR_AUX_COUNT) return -1;
  g_current = n - 1;
  List_SetCurrentRow(1, g_current);
  SwitcherKeyCcrPage_ShowEnable();
  return 0;
}

KeyCcrAux KeyCcrAuxTable[KEY_CCR_AUX_COUNT];

const ListRecord SwitcherKeyCcrLists[] = {
    {1, 3, 15, 100, 76, {"No", "Bus", "Bus CCR"}, {40, 100, 60}, {1, 1, 1}, 0, 1, 0, 76, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherKeyCcrButtons[] = {
    SwButton(kCcrButton, BT_TOGGLE, "Bus CCR", nullptr, "LOCAL@Engineering Setup@Switcher@Key/Wipe@CCR#*"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherKeyCcrKnobs[] = {{1, "AUX Bus", 16, 1, KEY_CCR_AUX_COUNT, "Panel@Common@Knob0", 1},
                                         {0, nullptr, 0, 0, 0, nullptr, 0}};
const PageProcPair SwitcherKeyCcrPair = {SwitcherKeyCcrPage_Proc, SwitcherKeyCcrPage_Init};

int32_t SwitcherKeyCcrPage_ShowEnable() {
  Local_PostF("%s#%s", kButtonItem, BoolString(Enabled(g_current)));
  // Under the setup lock the key stays grey as the opening left it, whatever bus is chosen.
  if (SetupLock_PageLocked()) return 0;
  BT_SetInhibit(kCcrButton, PairedSecond(g_current) ? 1 : 0);
  return 0;
}

int32_t SwitcherKeyCcrPage_Init(int32_t on) {
  if (!on) {
    Subscriptions("remove");
    return 1;
  }
  Subscriptions("add");
  for (int32_t aux = 0; aux < KEY_CCR_AUX_COUNT; ++aux) {
    KeyCcrAux& row = KeyCcrAuxTable[aux];
    SafeStrCopy(row.number, NumString(aux + 1), sizeof row.number);
    std::snprintf(row.name, sizeof row.name, "AUX%d", aux + 1);
    row.pair = 0;
    DrawRow(aux);
  }
  g_current = 0;
  NB_SetVar(1, 1);
  List_SetCurrentRow(1, 0);
  SwitcherKeyCcrPage_ShowEnable();
  if (SetupLock_PageLocked()) BT_SetInhibit(kCcrButton, 1);
  return 0;
}

int32_t SwitcherKeyCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Text(a);
      const char* value = Text(b);
      if (!path || !value || std::strstr(path, "LOCAL")) break;
      if (std::strstr(path, kCcrItem)) OnCcrValue(path, value);
      else if (std::strstr(path, kAuxMixItem)) OnAuxMixValue(path, value);
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) BusCcr_SelectAuxByKnob(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) BusCcr_SelectAuxByList(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL:
      if (Text(a) && sw::StartsWith(Text(a), kButtonItem))
        Net_SendCommandF("put %s%d#%s", kCcrItem, g_current + 1, Enabled(g_current) ? "Disable" : "Enable");
      break;
    default: break;
  }
  return 0;
}

// The keys of the compact switcher's M/E boards, 45 x 45 at x 192 + 55 k: M/E-1 at y 133, M/E-2
// at y 213 with two boards, and the PGM/PST keys at y 293 (eight with two boards, else four).
void SwitcherKeyAutoDropPage_BuildButtons() {
  const int32_t boards = Board_MeCount();
  auto row = [](int32_t bank_row, int32_t keys, int32_t y0) {
    for (int32_t k = 0; k < keys; ++k) KeyAutoDrop_LayOut(KeyAutoDropCells[8 * bank_row + k], 192 + 55 * k, y0);
  };
  row(0, 4, 133);
  if (boards == 2) row(1, 4, 213);
  // The PGM/PST keys stay when the boards are not reported (a switcher of another model).
  row(2, boards == 2 ? 8 : 4, 293);
}
