// The Video Clip page: white, dark and chroma clip of every output, edited on the chosen output by
// three knobs while it can take them.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/devices.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_settings.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Lists three clip levels per output and sends changes for the selected outputs. Init reads the
// List value and each output's levels. Later values reach OnValue, which tells a whole row from a
// single level. Choosing an output by list or knob goes through Choose, which moves the added
// level items from the old output to the new one and swaps the knob table where the new row is
// fixed. clip.live and clip.current record which items are added, so both must be up to date
// before the next choice or the page exit. The Default key's inhibit is left to the next MSG_TICK.
#define SW_CLIP SW_OUTPUT "@Video Clip"

const ListRecord SwitcherVideoClipLists[] = {
    {1, 5, 15, 100, 76, {"Out#", "Output", "White Clip", "Dark Clip", "Chroma Clip"}, {60, 150, 110, 110, 120},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherVideoClipButtons[] = {
    SwButton(50, BT_MOMENTARY, "Default", nullptr, "LOCAL@" SW_CLIP "@Default#*"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherVideoClipPair = {SwitcherVideoClipPage_Proc, SwitcherVideoClipPage_Init};

namespace {

const KnobRecord kLevelKnobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {2, "White Clip", 2, 90.00, 109.02, "Panel@Common@Knob1", 1},
    {3, "Dark Clip", 2, -6.85, 10.00, "Panel@Common@Knob2", 1},
    {4, "Chroma Clip", 2, 90.00, 113.17, "Panel@Common@Knob3", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The order is shared: level k sits in list column k + 2 and on knob k + 2, and its text here is
// also the last part of the item path. Dark Clip, level 1, is column 3 and knob 3.
constexpr const char* kLevels[3] = {"White Clip", "Dark Clip", "Chroma Clip"};

struct ClipRow {
  char number[4];
  char name[20];
  // Seven characters and the terminator are enough for the knobs' widest text, such as "113.17".
  char level[3][8];
};
struct ClipState {
  ClipRow rows[SW_OUTPUTS];
  int32_t current;  // output number
  bool live;        // the level knobs shown and the current output's levels added
  bool refresh;
};
ClipState clip;

// Sends one command per level for output n, counted from 1; the word is "read", "add" or "remove".
void LevelItems(const char* word, int32_t n) {
  for (const char* level : kLevels) Net_SendCommandF("%s " SW_CLIP "@%d@%s", word, n, level);
}

bool Fixed(int32_t row) {
  return OutputName_3dPairState(row, clip.rows[row].name) != 0 || SwOutput_Is4kLinkedOutput(row);
}

void ShowLevels(int32_t row) {
  for (int32_t k = 0; k < 3; ++k) NB_SetDispVar(k + 2, std::atof(clip.rows[row].level[k]));
}

void BuildKnobs(const KnobRecord* table, int32_t row) {
  // The button selection and the old knobs go first; the output number is set last because the
  // knob that shows it belongs to the new table.
  BT_Select(-1);
  NB_ClearTable();
  NB_Create(table, "");
  NB_SetVar(1, row + 1);
}

void Choose(int32_t row) {
  if (SwOutput_3dMode() || SetupTargetModelType == 256 || SwOutput_4kMode()) {
    // This must run before clip.current changes, since that number names the output whose items
    // are to be removed.
    if (clip.live) LevelItems("remove", clip.current);
    if (Fixed(row)) {
      // Going from one fixed row to another finds live already false and keeps the output knob as
      // it is.
      if (clip.live) BuildKnobs(SwitcherOutputNoKnobs, row);
      clip.live = false;
      clip.current = row + 1;
    } else {
      // A locked page offers the output knob alone, as every locked Engineering Setup page offers
      // no parameter knob; the chosen output's level items move as they do unlocked.
      if (!clip.live && !EngSetup_PageLocked()) BuildKnobs(kLevelKnobs, row);
      ShowLevels(row);
      clip.live = true;
      clip.current = row + 1;
      LevelItems("add", clip.current);
    }
    return;
  }
  // Outside those modes the knob table from Init stays, and just the level items move from the old
  // output to the new one.
  ShowLevels(row);
  LevelItems("remove", clip.current);
  clip.current = row + 1;
  LevelItems("add", clip.current);
}

void UpdateDefaultKey() {
  // Init inhibits the key on a locked page, and returning here keeps it so.
  if (EngSetup_PageLocked()) return;
  const int32_t row = List_GetCurrentRow(1);
  if (row < 0 || row >= SW_OUTPUTS) return;
  // In 3D mode only the pairing fixes a row, as the List value greys it.
  const bool fixed = SwOutput_3dMode() ? OutputName_3dPairState(row, clip.rows[row].name) != 0
                                       : SwOutput_Is4kLinkedOutput(row) != 0;
  BT_SetInhibit(50, fixed ? 1 : 0);
}

void OnListValue(const char* value) {
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[6] = {};
  // A value must split into exactly five fields: the output number, its name and the three levels.
  // Otherwise the row keeps what it had.
  if (Split_Commas(text, field, 6) != 5) return;
  int32_t n = 0;
  if (!Num_Read("Video Clip output", field[0], 1, SW_OUTPUTS, &n)) return;
  ClipRow& r = clip.rows[n - 1];
  SafeStrCopy(r.name, field[1], sizeof r.name);
  OutputName_ShowFixed(n - 1, r.name, sizeof r.name);
  for (int32_t k = 0; k < 3; ++k) SafeStrCopy(r.level[k], field[k + 2], sizeof r.level[k]);
  List_Refresh(1);
}

void OnLevelValue(const char* rest, const char* value) {
  const char* at = std::strchr(rest, '@');
  if (!at) return;
  // The part after '@' picks the level: "3@Dark Clip" gives level 1. A name that matches none
  // leaves -1 and the value is dropped.
  int32_t level = -1;
  for (int32_t k = 0; k < 3; ++k)
    if (std::strcmp(at + 1, kLevels[k]) == 0) level = k;
  int32_t n = 0;
  if (level < 0 || !Num_Read("Video Clip output", rest, 1, SW_OUTPUTS, &n)) return;
  SafeStrCopy(clip.rows[n - 1].level[level], value, sizeof clip.rows[n - 1].level[level]);
  List_Refresh(1);
  // The stored row is updated for any output, but the knob display follows only when that output
  // is selected.
  if (List_IsRowSelected(1, n - 1)) NB_SetDispVar(level + 2, std::atof(value));
}

void OnValue(const char* path, const char* value) {
  constexpr const char kHead[] = SW_CLIP "@";
  if (!sw::StartsWith(path, kHead)) return;
  // sizeof counts the terminator, so one is taken off to land on the first character after the
  // '@'.
  const char* rest = path + sizeof kHead - 1;
  if (std::strcmp(rest, "List") == 0) {
    OnListValue(value);
    // A List value may bring a new output name, which the pairing test uses, so the Default key is
    // worked out again. A single level cannot change that.
    clip.refresh = true;
  } else {
    OnLevelValue(rest, value);
  }
}

// Each command goes to every output marked in list 1.
template <typename Send>
void ToSelected(Send send) {
  for (int32_t row = 0; row < SW_OUTPUTS; ++row)
    if (List_IsRowSelected(1, row) == 1) send(row + 1);
}

void OnLevelKnob(intptr_t knob, intptr_t value) {
  // Here the value is a pointer to a double, unlike the whole number LMSG_KNOBVAR carries for knob
  // 1, so null is turned away before it is read.
  if (knob < 2 || knob > 4 || !value) return;
  const double v = *reinterpret_cast<const double*>(value);
  const char* level = kLevels[knob - 2];
  ToSelected([&](int32_t n) { Net_SendCommandF("put " SW_CLIP "@%d@%s#%.2f", n, level, v); });
}

}  // namespace

int32_t SwitcherVideoClipPage_Init(int32_t on) {
  if (!on) {
    // Only a live page has level items to take back.
    if (clip.live) LevelItems("remove", clip.current);
    return 1;
  }
  // One read fetches the rows and the loop below reads the three levels of each output.
  Net_SendCommand("read " SW_CLIP "@List");
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    ClipRow& r = clip.rows[i];
    r = ClipRow{};
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    List_SetCell(1, 0, i, r.number);
    List_SetCell(1, 1, i, r.name);
    for (int32_t k = 0; k < 3; ++k) List_SetCell(1, k + 2, i, r.level[k]);
    LevelItems("read", i + 1);
  }
  if (SwOutputs.selected < 0 || SwOutputs.selected >= SW_OUTPUTS) SwOutputs.selected = 0;
  clip.current = SwOutputs.selected + 1;
  clip.refresh = false;
  // In 3D mode the first output may be fixed, so entry offers the output knob alone. Choose brings
  // in the level knobs when a row that is not fixed is chosen on an unlocked page.
  if (EngSetup_PageLocked() || SwOutput_3dMode()) {
    if (EngSetup_PageLocked()) BT_SetInhibit(50, 1);
    NB_Create(SwitcherOutputNoKnobs, "");
    clip.live = false;
  } else {
    NB_Create(kLevelKnobs, "");
    clip.live = true;
    LevelItems("add", clip.current);
  }
  // These calls address knob 1, which both tables have, so they follow either NB_Create.
  NB_SetRange(1, 1, SW_OUTPUTS);
  NB_SetVar(1, clip.current);
  List_SetCurrentRow(1, clip.current - 1);
  return 0;
}

int32_t SwitcherVideoClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (clip.refresh) {
        clip.refresh = false;
        UpdateDefaultKey();
      }
      break;
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < SW_OUTPUTS) {
        NB_SetVar(1, static_cast<double>(b + 1));
        Choose(static_cast<int32_t>(b));
        clip.refresh = true;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= SW_OUTPUTS) {
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        Choose(static_cast<int32_t>(b - 1));
        clip.refresh = true;
      }
      break;
    case LMSG_KNOBFVAR: OnLevelKnob(a, b); break;
    case LMSG_BTNSEL:
      if (sw::Equals(sw::Text(a), "LOCAL@" SW_CLIP "@Default"))
        ToSelected([](int32_t n) { Net_SendCommandF("put " SW_CLIP "@%d@Default#true", n); });
      break;
    default: break;
  }
  return 0;
}
