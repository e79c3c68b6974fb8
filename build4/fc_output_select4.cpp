// swmenu4's FC Output Select page: its lists, key and knobs, then the page code that shows which
// output each FC output feeds and sends the chosen output.
#include "build4/fc_output_select4.h"

#include <cstring>

#include "build4/output_rows4.h"
#include "build4/unit_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/sw_output.h"

#define FC_OUTPUT_SELECT SW_OUTPUT "@FC Output Select"

namespace {

constexpr int32_t kFcOutputs = 2;
constexpr int32_t kOutputList = 1, kFcList = 2;
constexpr int32_t kSetButton = 51;
constexpr int32_t kPathParts = 6;
constexpr int32_t kArrowX = 380, kArrowY = 150;

const ListRecord kLists[] = {
    {kFcList, 3, kFcOutputs, 100, 76, {"FC Out", "Out#", "Assigned Output"}, {60, 60, 135}, {LIST_SEPARATOR_NONE}, 0, 1,
     0, 0, 0, 0},
    {kOutputList, 2, 15, 431, 76, {"Out#", "Output"}, {80, 135}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// The page's selections, kept between visits, and the output each FC output feeds (0 unknown).
struct FcOutputSelectState {
  int32_t fc;
  int32_t output;
  int32_t assigned[kFcOutputs];
  char fc_number[kFcOutputs][4];
  char out_number[kFcOutputs][4];
};
FcOutputSelectState g;

void Subscriptions(const char* word) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, word);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, word);
  for (int32_t n = 1; n <= kFcOutputs; ++n) Net_SendCommandF("%s " FC_OUTPUT_SELECT "@%d@Assign", word, n);
}

void GreyFcRowsWithoutFcOutputs() {
  if (FcConfigWord != 0) return;
  for (int32_t row = 0; row < kFcOutputs; ++row) List_SetRowAttr(kFcList, row, 1);
}

// A selected output takes an FC output while it carries no output-type source, the FC outputs
// are configured and the setup lock does not hold the page.
bool SetAllowed() { return !OutputRow_IsNamed(g.output) && FcConfigWord == 1 && !SetupLock_PageLocked(); }

// Choosing an output releases or greys Set by that rule.
void UpdateSetOnSelection() { BT_SetInhibit(kSetButton, SetAllowed() ? 0 : 1); }

// A value can give the selected output an output-type source after it was chosen (or after a
// visit that kept the choice opened with every mark cleared): Set goes grey then, or a press would
// route an FC output onto that output in place of its source. A value never releases Set: only a
// choice of output does.
void GreySetOnValue() {
  if (!SetAllowed()) BT_SetInhibit(kSetButton, 1);
}

void ShowFcRow(int32_t fc) {
  const int32_t o = g.assigned[fc] - 1;
  const char* label = o >= 0 ? SwOutput_SourceLabel(o) : nullptr;
  List_SetCell(kFcList, 0, fc, g.fc_number[fc]);
  List_SetCell(kFcList, 1, fc, g.out_number[fc]);
  List_SetCell(kFcList, 2, fc, label ? label : " ");
}

void OnFcOutputValue(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* part[kPathParts + 1] = {};
  if (Split_Path(text, part, kPathParts + 1) != kPathParts) return;
  int32_t fc = 0, output = 0;
  if (!Num_Read("FC Output Select FC", part[4], 1, kFcOutputs, &fc)) return;
  if (!Num_Read("FC Output Select output", value, 1, SW_OUTPUTS, &output)) return;
  g.assigned[fc - 1] = output;
  SafeStrCopy(g.out_number[fc - 1], NumString(output), sizeof g.out_number[fc - 1]);
  ShowFcRow(fc - 1);
  GreyFcRowsWithoutFcOutputs();
  List_SetCurrentRow(kFcList, g.fc);
  List_Refresh(kFcList);
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (std::strcmp(path, SW_OUTPUT_ASSIGN) == 0) {
    SwOutput_OnAssignValue(value);
    List_SetCurrentRow(kOutputList, g.output);
  } else if (std::strcmp(path, SW_OUTPUT_SOURCE) == 0) {
    SwOutput_OnSourceValue(value);
  } else if (std::strstr(path, FC_OUTPUT_SELECT)) {
    OnFcOutputValue(path, value);
    return;
  } else {
    return;
  }
  // The FC rows show their outputs' source labels as they are now: a source renamed or an output
  // given another source after the FC value came would otherwise leave a name no output carries.
  for (int32_t fc = 0; fc < kFcOutputs; ++fc)
    if (g.assigned[fc] > 0) ShowFcRow(fc);
  List_Refresh(kFcList);
  List_Refresh(kOutputList);
  GreySetOnValue();
}

void SelectFc(int32_t fc) {
  g.fc = fc;
  List_SetCurrentRow(kFcList, fc);
  NB_SetVar(1, fc + 1);
}

void SelectOutput(int32_t output) {
  g.output = output;
  List_SetCurrentRow(kOutputList, output);
  NB_SetVar(2, output + 1);
  UpdateSetOnSelection();
}

}  // namespace

const ListRecord SwitcherFcOutputSelectLists[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
const ButtonRecord SwitcherFcOutputSelectButtons[] = {
    SwButton(kSetButton, BT_MOMENTARY, "Set", nullptr, "LOCAL@" FC_OUTPUT_SELECT "@Set#*"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherFcOutputSelectKnobs[] = {
    {1, "FC", 16, 1, kFcOutputs, "Panel@Common@Knob0", 1},
    {2, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherFcOutputSelectPair = {SwitcherFcOutputSelectPage_Proc, SwitcherFcOutputSelectPage_Init};

int32_t SwitcherFcOutputSelectPage_Init(int32_t on) {
  if (!on) {
    Subscriptions("remove");
    return 1;
  }
  Subscriptions("add");
  SwOutput_InitRows();
  if (g.fc < 0 || g.fc >= kFcOutputs) g.fc = 0;
  if (g.output < 0 || g.output >= SW_OUTPUTS) g.output = 0;
  for (int32_t fc = 0; fc < kFcOutputs; ++fc) {
    g.assigned[fc] = 0;
    SafeStrCopy(g.fc_number[fc], NumString(fc + 1), sizeof g.fc_number[fc]);
    SafeStrCopy(g.out_number[fc], " ", sizeof g.out_number[fc]);
  }
  if (ThreeDMode != 1) {
    List_Create(kLists, 0);
    for (int32_t fc = 0; fc < kFcOutputs; ++fc) ShowFcRow(fc);
    for (int32_t n = 0; n < SW_OUTPUTS; ++n) List_SetCell(kOutputList, 0, n, OutputRows[n].label);
    BT_SetInhibit(kSetButton, 0);
    Blit_SurfaceUpd(kArrowX, kArrowY, Graphics_Image(IMG_hidariya));
    List_SetCurrentRow(kFcList, g.fc);
    List_SetCurrentRow(kOutputList, g.output);
  } else {
    BT_SetInhibit(kSetButton, 1);
  }
  if (FcConfigWord == 0) {
    GreyFcRowsWithoutFcOutputs();
    BT_SetInhibit(kSetButton, 1);
  }
  NB_SetVar(1, g.fc + 1);
  NB_SetVar(2, g.output + 1);
  if (SetupLock_PageLocked()) BT_SetInhibit(kSetButton, 1);
  return 0;
}

int32_t SwitcherFcOutputSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && b) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == kFcList && b >= 0 && b < kFcOutputs) SelectFc(static_cast<int32_t>(b));
      else if (a == kOutputList && b >= 0 && b < SW_OUTPUTS) SelectOutput(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= kFcOutputs) SelectFc(static_cast<int32_t>(b - 1));
      else if (a == 2 && b >= 1 && b <= SW_OUTPUTS) SelectOutput(static_cast<int32_t>(b - 1));
      break;
    case LMSG_BTNSEL:
      if (sw::Equals(sw::Text(a), "LOCAL@" FC_OUTPUT_SELECT "@Set"))
        Net_SendCommandF("put " FC_OUTPUT_SELECT "@%d@Assign#%d", g.fc + 1, g.output + 1);
      break;
    default: break;
  }
  return 0;
}
