// The V Blank / Through page: the V blanking mask end line and the through mode of every output.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_settings.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Shows one row per output and turns key presses and knob turns into put commands; the rows
// themselves change only when the server's List value comes in. Init sends the add for that value
// and sets the rows into list 1. Proc then routes the messages: a List value fills a row, a list
// or knob choice moves the current output, and the keys and the mask knob send commands for the
// selected outputs. Key inhibits are put off: handlers set vb.refresh and the next MSG_TICK runs
// UpdateButtons. Rows count from 0, while knob 1 and the commands count outputs from 1.
#define SW_VBLANK SW_OUTPUT "@V Blank/Through"
#define SW_VBLANK_KEY "LOCAL@" SW_VBLANK

namespace {
// The 6 to 25 of Mask End is a starting range; OnMaskKey replaces it with the one the active
// formats allow.
const KnobRecord kMaskKnobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {2, "Mask End", 16, 6, 25, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
}  // namespace

// The fourth column has no title and width 0, yet it is filled like the others, so column numbers
// stay in step with the fields of the List value.
const ListRecord SwitcherVBlankThroughLists[] = {
    {1, 5, 15, 100, 76, {"Out#", "Output", "V Blank Mask", "", "Through"}, {60, 150, 110, 0, 230},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherVBlankThroughButtons[] = {
    SwButton(49, BT_SELECT_ONLY, "V Blank\nMask", nullptr, SW_VBLANK_KEY "@V Blank Mask#*", KnobTable(kMaskKnobs)),
    SwButton(50, BT_MOMENTARY, "Default", nullptr, SW_VBLANK_KEY "@Default#*"),
    SwButton(51, BT_TOGGLE, "Through\nMode", nullptr, SW_VBLANK_KEY "@Through Mode#*"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherVBlankThroughPair = {SwitcherVBlankThroughPage_Proc, SwitcherVBlankThroughPage_Init};

namespace {

struct VBlankRow {
  char number[4];
  char name[20];
  char mask[16];
  char fourth[16];
  char through[8];
};
struct VBlankState {
  VBlankRow rows[SW_OUTPUTS];
  int32_t current;
  bool refresh;
};
VBlankState vb;

// A fixed row takes no edits of its own: ToSelected skips it and UpdateButtons inhibits the three
// keys on it.
bool Fixed(int32_t row) {
  return OutputName_3dPairState(row, vb.rows[row].name) != 0 || SwOutput_Is4kLinkedOutput(row);
}

// Anything but the exact word "Enable" puts the lamp out, including the empty text of a row that
// has no value yet.
void LightThrough(int32_t row) {
  Local_PostF(SW_VBLANK_KEY "@Through Mode#%s", std::strcmp(vb.rows[row].through, "Enable") == 0 ? "true" : "false");
}

void ShowRow(int32_t row) {
  if (row < 0 || row >= SW_OUTPUTS) return;
  NB_SetDispVar(2, std::atof(vb.rows[row].mask));
  LightThrough(row);
}

void OnListValue(const char* value) {
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[6] = {};
  // Asking for up to six parts lets a value with too many fields be told from one with exactly
  // five; both too few and too many are dropped whole.
  if (Split_Commas(text, field, 6) != 5) return;
  int32_t n = 0;
  if (!Num_Read("V Blank/Through output", field[0], 1, SW_OUTPUTS, &n)) return;
  // Output 3 in the value is row 2 here.
  const int32_t row = n - 1;
  VBlankRow& r = vb.rows[row];
  SafeStrCopy(r.name, field[1], sizeof r.name);
  OutputName_ShowFixed(row, r.name, sizeof r.name);
  SafeStrCopy(r.mask, field[2], sizeof r.mask);
  SafeStrCopy(r.fourth, field[3], sizeof r.fourth);
  SafeStrCopy(r.through, field[4], sizeof r.through);
  List_Refresh(1);
  // The knob display and the lamp belong to the selection, so a value for an unselected row
  // changes the list alone.
  if (List_IsRowSelected(1, row) == 1) {
    NB_SetDispVar(2, std::atof(r.mask));
    LightThrough(row);
  }
}

void UpdateButtons() {
  // A locked page keeps the inhibits Init set. Without 3D or 4K mode this method leaves the keys
  // as they are.
  if (EngSetup_PageLocked() || (!SwOutput_3dMode() && !SwOutput_4kMode())) return;
  const int32_t row = List_GetCurrentRow(1);
  if (row < 0 || row >= SW_OUTPUTS) return;
  if (Fixed(row)) {
    // The mask key may still be selected when the choice lands on a fixed row. Its knobs are then
    // replaced by the output knob alone, which needs its number set again because the table is
    // new.
    if (BT_GetSelected() == 49) {
      BT_Select(-1);
      NB_ClearTable();
      NB_Create(SwitcherOutputNoKnobs, "");
      NB_SetVar(1, row + 1);
    }
    SwButtons_Inhibit({49, 50, 51});
  } else {
    SwButtons_Inhibit({49, 50, 51}, 0);
  }
}

struct MaskRange {
  int32_t format, low, high;
};
constexpr MaskRange kMaskRanges[] = {
    {FORMAT_480I, 10, 19}, {FORMAT_576I, 6, 22},    {FORMAT_720P, 7, 25},
    {FORMAT_1080I, 7, 20}, {FORMAT_1080PSF, 7, 20}, {FORMAT_1080P, 15, 41},
};

// The union of the mask end ranges the active switchers' formats allow.
void MaskEndRange(int32_t* low, int32_t* high) {
  // With no active switcher the range is the widest the table knows, 6 to 41.
  if (ActiveSwrCount <= 0) {
    *low = 6;
    *high = 41;
    return;
  }
  *low = 65535;
  *high = 0;
  // The start values lose to the first switcher's limits. For example, 720P (7 to 25) with 1080P
  // (15 to 41) gives 7 to 41.
  for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i) {
    // A null entry or a format absent from the table counts as 6 to 41, which widens the result.
    int32_t lo = 6, hi = 41;
    for (const MaskRange& m : kMaskRanges)
      if (ActiveSwr[i] && ActiveSwr[i]->format == m.format) lo = m.low, hi = m.high;
    if (lo < *low) *low = lo;
    if (hi > *high) *high = hi;
  }
}

void OnMaskKey() {
  const int32_t row = List_GetCurrentRow(1);
  if (row < 0 || row >= SW_OUTPUTS) return;
  vb.current = row;
  NB_SetVar(1, row + 1);
  int32_t low = 0, high = 0;
  MaskEndRange(&low, &high);
  NB_SetRange(2, low, high);
  NB_SetVar(2, std::atof(vb.rows[row].mask));
}

// Each command goes to every output marked in list 1 that can take it.
template <typename Send>
void ToSelected(Send send) {
  for (int32_t row = 0; row < SW_OUTPUTS; ++row)
    if (List_IsRowSelected(1, row) == 1 && !Fixed(row)) send(row);
}

void OnButton(const char* path) {
  if (sw::Equals(path, SW_VBLANK_KEY "@V Blank Mask")) {
    OnMaskKey();
  } else if (sw::Equals(path, SW_VBLANK_KEY "@Default")) {
    ToSelected([](int32_t row) { Net_SendCommandF("put " SW_VBLANK "@%d@Default#true", row + 1); });
  } else if (sw::Equals(path, SW_VBLANK_KEY "@Through Mode")) {
    ToSelected([](int32_t row) {
      // Each output flips from its own stored text, so a mixed selection stays mixed. A row with
      // neither word is sent nothing, and the stored text waits for the next List value.
      const char* through = vb.rows[row].through;
      const char* next = std::strcmp(through, "Enable") == 0    ? "Disable"
                         : std::strcmp(through, "Disable") == 0 ? "Enable"
                                                                : nullptr;
      if (next) Net_SendCommandF("put " SW_VBLANK "@%d@Through Mode#%s", row + 1, next);
    });
  }
}

}  // namespace

int32_t SwitcherVBlankThroughPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " SW_VBLANK "@List");
    return 1;
  }
  Net_SendCommand("add " SW_VBLANK "@List");
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    VBlankRow& r = vb.rows[i];
    // Values from an earlier visit are dropped before the cells are set. OnListValue later writes
    // into these same buffers and then only refreshes the list.
    r = VBlankRow{};
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    List_SetCell(1, 0, i, r.number);
    List_SetCell(1, 1, i, r.name);
    List_SetCell(1, 2, i, r.mask);
    List_SetCell(1, 3, i, r.fourth);
    List_SetCell(1, 4, i, r.through);
  }
  NB_SetRange(1, 1, SW_OUTPUTS);
  // An output choice outside the table falls back to the first row before it is used as an index.
  if (SwOutputs.selected < 0 || SwOutputs.selected >= SW_OUTPUTS) SwOutputs.selected = 0;
  vb.current = SwOutputs.selected;
  vb.refresh = false;
  NB_SetVar(1, vb.current + 1);
  List_SetCurrentRow(1, vb.current);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  return 0;
}

int32_t SwitcherVBlankThroughPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (vb.refresh) {
        vb.refresh = false;
        UpdateButtons();
      }
      break;
    case MSG_ITEM:
      if (a && sw::Equals(sw::Text(a), SW_VBLANK "@List")) {
        vb.refresh = true;
        OnListValue(sw::Text(b));
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < SW_OUTPUTS) {
        ShowRow(static_cast<int32_t>(b));
        vb.current = List_GetCurrentRow(1);
        NB_SetVar(1, vb.current + 1);
        vb.refresh = true;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= SW_OUTPUTS) {
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        ShowRow(static_cast<int32_t>(b - 1));
        vb.refresh = true;
      } else if (a == 2) {
        // The mask end is sent as a whole number, and to all selected outputs that are not fixed,
        // not just the current one.
        const int32_t v = static_cast<int32_t>(b);
        ToSelected([v](int32_t row) { Net_SendCommandF("put " SW_VBLANK "@%d@V Blank Mask#%d", row + 1, v); });
      }
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
