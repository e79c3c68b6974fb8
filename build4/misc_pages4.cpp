// swmenu4's Misc pieces: the Misc > Transition > Aux Mix page, which pairs the 24 AUX buses with
// a mix switch and a rate, and the Safe Title page's greying of the build's fixed outputs.
#include "build4/misc_pages4.h"

#include <cstdio>
#include <cstring>

#include "build4/output_rows4.h"
#include "components/button_ops.h"
#include "components/buttons.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/misc_aux_mix.h"

namespace {

constexpr const char kAuxMixButtonItem[] = "LOCAL@Misc@Transition@Aux Mix@Aux Mix";
constexpr const char kRateBase[] = "Engineering Setup@Switcher@Output@Aux Mix@";
constexpr const char kModeBase[] = "Engineering Setup@Switcher@Output@Aux@";
constexpr const char kModeItem[] = "@Aux Cut/Mix Mode Select";
constexpr int32_t kRateMax = 999;
constexpr int32_t kSafeTitleButton = 49;

bool StartsWith(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
bool RowInRange(int32_t row) { return row >= 0 && row < AUX_MIX_ROWS; }
bool MixOn(int32_t row) { return MiscAuxMixRows[row].mix[0] == 'O'; }
// The pair's first bus: 1, 3 .. 23.
int32_t FirstBus(int32_t row) { return 2 * row + 1; }

void Subscribe(const char* word) {
  for (int32_t row = 0; row < AUX_MIX_ROWS; ++row) {
    Net_SendCommandF("%s %s%d@Transition Rate", word, kRateBase, FirstBus(row));
    Net_SendCommandF("%s %s%d%s", word, kModeBase, FirstBus(row), kModeItem);
  }
}

void FillRows() {
  for (int32_t row = 0; row < AUX_MIX_ROWS; ++row) {
    AuxMixRow& r = MiscAuxMixRows[row];
    SafeStrCopy(r.number, NumString(row + 1), sizeof r.number);
    std::snprintf(r.bus, sizeof r.bus, "Aux %d", FirstBus(row));
  }
}

// "Engineering Setup@Switcher@Output@Aux@<n>@Aux Cut/Mix Mode Select": "On" for a mixed pair.
void OnModeValue(const char* path, const char* value) {
  const int32_t row = MiscAuxMix_RowOfPath(path);
  if (row < 0) return;
  SafeStrCopy(MiscAuxMixRows[row].mix, value && std::strcmp(value, "true") == 0 ? "On" : "", sizeof MiscAuxMixRows[row].mix);
  MiscAuxMixPage_DrawRow(row);
  if (row == MiscAuxMixCurrentRow) MiscAuxMixPage_PostAuxMix();
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == 1) {
    MiscAuxMixPage_KnobSelectRow(value >= 1 && value <= AUX_MIX_ROWS ? static_cast<int32_t>(value) : -1);
  } else if (knob == 2 && value >= 0 && value <= kRateMax) {
    Net_SendCommandF("put %s%d@Transition Rate#%d", kRateBase, FirstBus(MiscAuxMixCurrentRow),
                     static_cast<int32_t>(value));
  }
}

}  // namespace

// Button 49 toggles the selected pair's mix setting on the server; its lamp follows the value.
const ButtonRecord MiscAuxMixButtons4[] = {
    {49, "Aux Mix", nullptr, BT_TOGGLE, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Misc@Transition@Aux Mix@Aux Mix#*"}, KNOB_NONE, 0},
    {},
};
// List 1: number, bus, Aux Mix mode and rate of each pair; 12 rows show at once.
const ListRecord MiscAuxMixLists[] = {
    {1, 4, 12, 100, 78, {"No", "Aux Bus", "Aux Mix", "Trans Rate"}, {30, 70, 70, 70}, {1, 1, 1, 1},
     0, 1, 0, 78, 518, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord MiscAuxMixKnobs[] = {
    {1, "No", 16, 1, AUX_MIX_ROWS, "Panel@Common@Knob0", 13},
    {2, "Transition\nRate", 16, 0, kRateMax, "Panel@Common@Knob1", 7},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair MiscAuxMixPair = {MiscAuxMixPage_Proc, MiscAuxMixPage_Init};

int32_t MiscAuxMixPage_PostAuxMix() {
  if (!RowInRange(MiscAuxMixCurrentRow)) return 0;
  Local_PostF("%s#%s", kAuxMixButtonItem, BoolString(MixOn(MiscAuxMixCurrentRow)));
  return 0;
}

int32_t MiscAuxMixPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return -1;
  }
  FillRows();
  MiscAuxMixPage_RefreshRows();
  Subscribe("add");
  MiscAuxMixPage_ShowSelection();
  return 0;
}

int32_t MiscAuxMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path) break;
      if (StartsWith(path, kRateBase) && std::strstr(path, "@Transition Rate"))
        MiscAuxMixPage_OnRateValue(path, value);
      else if (StartsWith(path, kModeBase) && std::strstr(path, kModeItem))
        OnModeValue(path, value);
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) MiscAuxMixPage_SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (path && StartsWith(path, kAuxMixButtonItem) && RowInRange(MiscAuxMixCurrentRow))
        Net_SendCommandF("put %s%d%s#%s", kModeBase, FirstBus(MiscAuxMixCurrentRow), kModeItem,
                         BoolStringNot(MixOn(MiscAuxMixCurrentRow)));
      break;
    }
    default: break;
  }
  return 0;
}

// The outputs swmenu4 fixes are those on an output-type source (the 30 names). A matching row is grey, and so is button 49 while that row is selected; any other name leaves the button as the page set it.
int32_t MiscSafeTitlePage_GreyNamedOutput(int32_t row, const char* name) {
  if (!OutputType_IsName(name)) return 0;
  List_SetRowAttr(1, row, 1);
  if (row == List_GetCurrentRow(1)) BT_SetInhibit(kSafeTitleButton, 1);
  return 0;
}
