// special_knob: turns a button's link code into one of the special knob tables and hands it to the
// knob column; the context the choice reads (bank, key, formats, models, rotation).
#include "components/special_knobs.h"

#include "components/button_ops.h"
#include "components/special_knob_tables.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_misc.h"
#include "pages/operation/processed_key.h"

namespace {

constexpr int32_t kLogCategory = 5;
constexpr int32_t kLogError = 9;

int32_t Raster(bool hd, bool wide) {
  return (hd ? RASTER_HD169 : RASTER_SD169) + (wide ? 0 : 1);
}

}  // namespace

KnobContext SpecialKnob_Context(const Button& button) {
  KnobContext c = {};
  c.code = button.link.Code();
  c.item[0] = "";
  for (int32_t i = 1; i <= 5; ++i) c.item[i] = button.item[i].received;
  c.label = button.label;
  // A page outside the banks and keys reads as the first bank's first key.
  BankRow row = BankRow(0);
  MePage_BankRow(&row);
  c.bank = MeRow(row);
  const int32_t key = MePage_Key();
  c.key = key < 0 ? 0 : key;
  c.dme_raster = Raster(DmeRefIsHd != 0, DmeRefAspect != 0);
  const int32_t aspect_bank = c.bank < DEVICE_ASPECTS ? c.bank : 0;
  c.swr_raster = Raster(SwrFormat >= FORMAT_720P, SwrAspect[aspect_bank] != 0);
  const int32_t xy_bank = c.bank < KEY_XY_BANKS ? c.bank : 0;
  c.axis = static_cast<int32_t>(KeyXYAssign.axis[xy_bank][c.key]);
  c.rotation_on = static_cast<int32_t>(KeyXYAssign.enable[xy_bank][c.key]);
  c.model_bits = Dme_RefModelBits();
  c.dme_model[0] = GL_DmeModel[0];
  c.dme_model[1] = GL_DmeModel[1];
  c.combine = GlobalEffectCombine;
  c.swr_model = SwrModelType;
  c.mp2 = IsMp2Available();
  c.preset_fill = PresetColorMixFill;
  return c;
}

SpecialKnobChoice SpecialKnob_Choose(const KnobContext& c) {
  SpecialKnobChoice out = {KnobBuild::Wrong, nullptr, nullptr};
  // Codes 42, 56 and 103 have no table.
  if (c.code < 1 || c.code > 126 || c.code == 42 || c.code == 56 || c.code == 103) return out;
  if (sk::EdgeFamily(c, &out) || sk::NonLinearFamily(c, &out) || sk::LightFamily(c, &out) ||
      sk::CombineFamily(c, &out) || sk::KeyFamily(c, &out))
    return out;
  return {KnobBuild::Wrong, nullptr, nullptr};
}

int32_t special_knob(Button& button) {
  const KnobContext c = SpecialKnob_Context(button);
  const SpecialKnobChoice choice = SpecialKnob_Choose(c);
  switch (choice.build) {
    case KnobBuild::Create:
      NB_Create(choice.table, choice.title);
      // swmenu4 builds the lighting column of these DME models a second time.
      if (build::FourMe && c.code == 55 && (c.model_bits == 8 || c.model_bits == 128))
        NB_Create(choice.table, choice.title);
      break;
    case KnobBuild::Quiet: NB_CreateQuiet(choice.table, choice.title); break;
    case KnobBuild::Clear:
      NB_ClearTable();
      BT_Select(-1);
      break;
    case KnobBuild::Nothing: break;
    case KnobBuild::Wrong: Log(kLogError, kLogCategory, "!!! Wrong special_knob(xxx) !!!"); break;
  }
  return 0;
}
