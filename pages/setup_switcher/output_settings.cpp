// What the Output setting pages share, and the 4:3 Crop page.
#include "pages/setup_switcher/output_settings.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/devices.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Holds the output knob table and the helpers that mark outputs fixed by 3D or 4K mode, and runs
// the 4:3 Crop page. That page keeps an "ON" or empty text for each output, filled from one server
// path per output. A key press only sends a put; the text and the key's light change when the
// server's value arrives. Source and assign values are followed too, because what feeds an output
// can grey the key.
const KnobRecord SwitcherOutputNoKnobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// Gives 0 for a free output, 1 when the name starts with one of the listed M/E banks and 2 when
// the row itself is fixed; 2 is tested last and wins. A name starting "M/E-2" gives 1 on model
// type 512 and 0 on the others, unless the row is fixed.
int32_t OutputName_3dPairState(int32_t row, const char* name) {
  if (!SwOutput_3dMode()) return 0;
  int32_t state = 0;
  const bool small = SetupTargetModelType == 512;
  const char* const big[] = {"M/E-3", "M/E-4", build::FourMe ? nullptr : "M/E-5"};
  const char* const little[] = {"M/E-2", "M/E-3", nullptr};
  for (const char* bank : small ? little : big)
    if (bank && sw::StartsWith(name, bank)) state = 1;
  if (row >= 0 && row < SW_OUTPUTS && SwOutput_PairFixed(row)) state = 2;
  return state;
}

// Rewrites name in place, so the caller must pass a writable buffer of the given size. State 1
// greys the row but keeps its name; state 2 replaces the name with "--". The 4K link is looked at
// only when 3D mode is off.
bool OutputName_ShowFixed(int32_t row, char* name, size_t size) {
  bool fixed = false;
  if (SwOutput_3dMode()) {
    // Index 11 is the space after "Monitor", so the text becomes "DME Monitor".
    if (std::strcmp(name, "DME Monitor Video") == 0) name[11] = '\0';
    const int32_t s = OutputName_3dPairState(row, name);
    if (s == 2) SafeStrCopy(name, "--", size);
    fixed = s != 0;
  } else if (SwOutput_Is4kLinkedOutput(row)) {
    SafeStrCopy(name, "--", size);
    fixed = true;
  }
  // Written for free rows as well, so a row that is no longer fixed loses its grey.
  List_SetRowAttr(1, row, fixed ? 1 : 0);
  return fixed;
}

// ---- 4:3 Crop ---------------------------------------------------------------------------------

#define SW_CROP SW_OUTPUT "@4:3 Crop"
#define SW_CROP_KEY "LOCAL@" SW_CROP "@4:3 Crop"

const ListRecord Switcher43CropLists[] = {
    {1, 3, 15, 100, 76, {"Out#", "Output", "4:3 Crop"}, {60, 150, 340}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord Switcher43CropButtons[] = {
    SwButton(49, BT_TOGGLE, "4:3 Crop", nullptr, SW_CROP_KEY "#*"),
    SW_BUTTONS_END,
};
const PageProcPair Switcher43CropPair = {Switcher43CropPage_Proc, Switcher43CropPage_Init};

namespace {

struct CropState {
  char crop[SW_OUTPUTS][4];  // "ON" or empty
  // Counted from 0 and used as an index without a check, so whoever sets it must keep it below
  // SW_OUTPUTS.
  int32_t current;
};
CropState crop;

void CropItems(const char* word) {
  for (int32_t n = 1; n <= SW_OUTPUTS; ++n) Net_SendCommandF("%s " SW_CROP "@%d@4:3 Crop", word, n);
}

void GreyCropKey() {
  if (EngSetup_PageLocked()) return;
  const bool fixing = SwOutput_3dMode() || SwOutput_4kMode();
  // With neither 3D nor 4K mode on, only the four-M/E build greys the key, and then only for an
  // output on an output-type source.
  if (!fixing && !build::FourMe) return;
  const bool fixed =
      fixing && (SwOutput_3dPairState(crop.current) != 0 || SwOutput_Is4kLinkedOutput(crop.current));
  BT_SetInhibit(49, fixed || SwOutput_OnOutputTypeSource(crop.current) ? 1 : 0);
}

void UpdateCropKey() {
  Local_PostF(SW_CROP_KEY "#%s", std::strcmp(crop.crop[crop.current], "ON") == 0 ? "true" : "false");
  GreyCropKey();
}

// Here rest is the path after the crop prefix, such as "12@4:3 Crop". The tail must match exactly
// and the number must lie in 1..SW_OUTPUTS; 12 then fills entry 11. Only the first letter of the
// value counts: "t" means on.
void OnCropValue(const char* rest, const char* value) {
  int32_t n = 0;
  const char* at = std::strchr(rest, '@');
  if (!at || std::strcmp(at, "@4:3 Crop") != 0) return;
  if (!Num_Read("4:3 Crop output", rest, 1, SW_OUTPUTS, &n)) return;
  SafeStrCopy(crop.crop[n - 1], value[0] == 't' ? "ON" : "", sizeof crop.crop[n - 1]);
  List_Refresh(1);
  if (n - 1 == crop.current) UpdateCropKey();
}

// The size of the SW_CROP literal includes its closing null, which makes up for the "@" after the
// prefix, so the path is cut right at the output number.
void OnCropValueMessage(const char* path, const char* value) {
  int32_t output = 0, table = 0, entry = 0;
  uint32_t kind = 0;
  if (sw::Equals(path, SW_OUTPUT_SOURCE)) SwOutput_ApplySourceValue(value, &table, &entry);
  else if (sw::Equals(path, SW_OUTPUT_ASSIGN)) SwOutput_ApplyAssignValue(value, &output, &kind);
  else if (sw::StartsWith(path, SW_CROP "@")) OnCropValue(path + sizeof SW_CROP, value);
  else return;
  // swmenu4 marks the outputs on output-type sources as these values come.
  if (build::FourMe && !sw::StartsWith(path, SW_CROP "@")) GreyCropKey();
}

void ChooseCropOutput(int32_t row) {
  crop.current = row;
  UpdateCropKey();
}

}  // namespace

int32_t Switcher43CropPage_Init(int32_t on) {
  if (!on) {
    CropItems("remove");
    Net_SendCommand("remove " SW_OUTPUT_SOURCE);
    Net_SendCommand("remove " SW_OUTPUT_ASSIGN);
    return 1;
  }
  CropItems("add");
  Net_SendCommand("add " SW_OUTPUT_SOURCE);
  Net_SendCommand("add " SW_OUTPUT_ASSIGN);
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    SwOutputRow& r = SwOutputs.rows[i];
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    SafeStrCopy(r.code, "0", sizeof r.code);
    crop.crop[i][0] = '\0';
    List_SetCell(1, 0, i, r.number);
    // The cell is given the entry's buffer once; later values rewrite that buffer and refresh the
    // list.
    List_SetCell(1, 2, i, crop.crop[i]);
  }
  SwOutput_ClearSources();
  if (SwOutputs.selected < 0 || SwOutputs.selected >= SW_OUTPUTS) SwOutputs.selected = 0;
  crop.current = SwOutputs.selected;
  NB_SetRange(1, 1, SW_OUTPUTS);
  NB_SetVar(1, crop.current + 1);
  List_SetCurrentRow(1, crop.current);
  UpdateCropKey();
  // GreyCropKey leaves a locked page alone, so the lock's inhibit is set here.
  if (EngSetup_PageLocked()) BT_SetInhibit(49, 1);
  return 0;
}

int32_t Switcher43CropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnCropValueMessage(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < SW_OUTPUTS) {
        NB_SetVar(1, static_cast<double>(b + 1));
        ChooseCropOutput(static_cast<int32_t>(b));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= SW_OUTPUTS) {
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        ChooseCropOutput(static_cast<int32_t>(b - 1));
      }
      break;
    case LMSG_BTNSEL:
      // The word sent is the opposite of the held text: "ON" sends "false", empty sends "true".
      if (sw::Equals(sw::Text(a), SW_CROP_KEY))
        Net_SendCommandF("put " SW_CROP "@%d@4:3 Crop#%s", crop.current + 1,
                         std::strcmp(crop.crop[crop.current], "ON") == 0 ? "false" : "true");
      break;
    default: break;
  }
  return 0;
}
