// The Effect 1-99 Attribute page: its buttons and two knob tables, then its page code: Effect
// Dissolve and its duration for a range of registers, and the Temporary Duration of every chosen
// region, on the one-list machinery of the Effect pages.
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/numbers.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const ButtonRecord EffectAttributeButtons[] = {
    {1, "", nullptr, BT_LOCAL_TAB, 100, 105, 200, 150, BT_REGION_KEY_PROCS, {"LOCAL@Effect@Attribute@Region#*"},
     KNOB_NONE, 0},
    {49, "Effect\nDissolve", nullptr, BT_TOGGLE, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Effect@Attribute@Effect Dissolve#*"}, KNOB_NONE, 0},
    {},
};

// The macros keep the Register, Num and Temp Dur entries identical in both tables, so switching
// tables adds or removes only knob 4. A knob's id is one more than the number in its panel item:
// id 5 sits on Knob4.
#define EFFECT_RANGE_KNOBS {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}, {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}
#define EFFECT_TEMP_KNOB {5, "Temp Dur", 16, 0, 999, "Panel@Common@Knob4", 1}
const KnobRecord EffectAttributeKnobs[] = {EFFECT_RANGE_KNOBS, EFFECT_TEMP_KNOB, {0}};
const KnobRecord EffectAttributeDissolveKnobs[] = {
    EFFECT_RANGE_KNOBS, {4, "Eff Diss\nDuration", 16, 1, 999, "Panel@Common@Knob3", 1}, EFFECT_TEMP_KNOB, {0}};
#undef EFFECT_RANGE_KNOBS
#undef EFFECT_TEMP_KNOB

const PageProcPair EffectAttributePagePair = {EffectAttributePage_Proc, EffectAttributePage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kDissolveButton = 49;
constexpr int32_t kDissolveColumn = 3;
constexpr int32_t kDurationKnob = 4, kTemporaryKnob = 5;
// Ends in "@" so that a region name follows directly. The same prefix builds the outgoing commands
// and, in the page procedure, is stripped from incoming paths to leave the region name.
constexpr const char kTemporaryPrefix[] = "Effect@Effect@Attribute@Temporary Duration@";

// current is zero-based: register 5 is current 4.
const EffectRegisterRow& Current() { return EffectState.single[EffectState.current]; }
// There is no separate flag for Effect Dissolve; a non-empty diss text in the row means on.
bool CurrentDissolves() { return Current().diss[0] != '\0'; }

// Takes the region from EffectState.shown at the moment of the call, so "remove" has to run before
// the shown region changes and "add" after it.
void SubscribeTemporary(const char* word) {
  Net_SendCommandF("%s %s%s", word, kTemporaryPrefix, EffectRegionTable[EffectState.shown].name);
}

// The count is passed on before it is reset to 1; the other order would recall a single register
// instead of the range.
void Recall() {
  EffectRegs_Recall(0, EffectState.range_count, EffectState.current);
  EffectState.range_count = 1;
}

}  // namespace

int32_t EffectAttributePage_ShowCurrent() {
  const int32_t on = CurrentDissolves() ? 1 : 0;
  Local_Post(on ? "LOCAL@Effect@Attribute@Effect Dissolve#true" : "LOCAL@Effect@Attribute@Effect Dissolve#false");
  // The knobs are rebuilt only when the dissolve state differs from the table on display. The
  // values follow afterwards, so they land in the new table.
  if (on != EffectState.dissolve_shown) {
    NB_Create(on ? EffectAttributeDissolveKnobs : EffectAttributeKnobs, "");
    EffectState.dissolve_shown = on;
  }
  NB_SetVar(1, EffectState.current + 1);
  NB_SetVar(3, EffectState.range_count);
  NB_SetVar(kDurationKnob, Current().duration);
  // A negative duration means that no report has arrived yet for the shown region, and the knob is
  // then left alone.
  if (EffectState.temporary_duration >= 0) NB_SetVar(kTemporaryKnob, EffectState.temporary_duration);
  return 0;
}

// Region rows from EFFECT_ROW_NO_DISSOLVE up have no Effect Dissolve. The button and the list
// column take the same flag, so they agree.
int32_t EffectAttributePage_UpdateDissolveInhibit() {
  const int32_t off = EffectState.shown >= EFFECT_ROW_NO_DISSOLVE ? 1 : 0;
  BT_SetInhibit(kDissolveButton, off);
  List_SetColumnFlag(1, kDissolveColumn, off);
  return 0;
}

namespace {
// Register numbers are one-based and inclusive: current 4 with a count of 3 sends 5 to 7. State
// and duration travel together, so changing one must resend the other from the current register.
void SendDissolve(bool on, int32_t duration) {
  EffectRegs_SendDissolve(EffectRegs_MaskText(), EffectState.current + 1, EffectState.current + EffectState.range_count,
                          on, duration);
}
}  // namespace

// The current register decides for the whole range: if it is on, all registers of the range are
// sent off, whatever their own state. The display is not touched here.
int32_t EffectAttributePage_ToggleEffectDissolve() {
  SendDissolve(!CurrentDissolves(), Current().duration);
  return 0;
}

int32_t EffectAttributePage_SetDissolveDuration(int32_t value) {
  if (value < 0 || value > EFFECT_DURATION_MAX) return -1;
  SendDissolve(CurrentDissolves(), value);
  return 0;
}

// Goes to each region whose row state is non-zero, not just the shown one. The stored duration
// stays as it was until a report comes in.
int32_t EffectAttributePage_SetTemporaryDuration(int32_t value) {
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r)
    if (EffectRegs_RowState(r) != 0)
      Net_SendCommandF("put %s%s#%d", kTemporaryPrefix, EffectRegionTable[r].name, value);
  return 0;
}

int32_t EffectAttributePage_OnTemporaryDuration(const char* region, const char* value) {
  if (EffectRegs_RowOfName(region) != EffectState.shown) return 1;
  int32_t duration = 0;
  // A value that fails the read or the 0 to EFFECT_DURATION_MAX check leaves the stored duration
  // unchanged, yet still returns 0, because the region did match.
  if (!Num_Read("Effect Temporary Duration", value, 0, EFFECT_DURATION_MAX, &duration)) return 0;
  // A later report waits for the next change of the selection.
  const bool first = EffectState.temporary_duration < 0;
  EffectState.temporary_duration = duration;
  if (first) NB_SetVar(kTemporaryKnob, duration);
  return 0;
}

int32_t EffectAttributePage_OpenRegionPane() { return EffectRegs_OpenRegionPane(); }

int32_t EffectAttributePage_OnRegionChosen() {
  // Unsubscribes under the old region before the list is loaded again; the matching "add" waits
  // until the load is done.
  SubscribeTemporary("remove");
  EffectRegs_LoadList();
  EffectAttributePage_UpdateDissolveInhibit();
  EffectRegs_ReadList(EffectState.shown);
  SubscribeTemporary("add");
  NB_ClearVar(kTemporaryKnob);
  // Makes the next report count as the first one, so it goes straight to the knob just cleared.
  EffectState.temporary_duration = -1;
  return EffectAttributePage_ShowCurrent();
}

// Cases that may alter the selection or the current row set show, and the display is then
// refreshed once at the end. Knobs 4 and 5 only send.
int32_t EffectAttributePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  const EffectRange range = EffectRegs_Range();
  const int32_t value = static_cast<int32_t>(b);
  bool show = false;
  switch (code) {
    case MSG_TICK: EffectRegs_DrawDetailOnTick(); break;
    case MSG_ITEM: {
      const char* region = nullptr;
      if (a && listener::HasPrefix(listener::ItemPath(a), kTemporaryPrefix, &region))
        EffectAttributePage_OnTemporaryDuration(region, listener::ItemValue(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) show = EffectRegs_SelectRow(range, value) == 0;
      break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, "LOCAL@Effect@Attribute@Region")) {
        EffectAttributePage_OpenRegionPane();
      } else if (EffectRegs_IsPath(a, "LOCAL@Effect@Attribute@Effect Dissolve")) {
        EffectAttributePage_ToggleEffectDissolve();
      } else if (EffectRegs_IsPath(a, "LOCAL@Effect@Attribute@Recall")) {
        Recall();
        show = true;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1) show = EffectRegs_SetRegisterKnob(range, value) == 0;
      else if (a == 3) show = EffectRegs_SetNumKnob(range, value) == 0;
      else if (a == kDurationKnob) EffectAttributePage_SetDissolveDuration(value);
      else if (a == kTemporaryKnob) EffectAttributePage_SetTemporaryDuration(value);
      break;
    case LMSG_LISTFLASH:
      if (a == 1) show = EffectRegs_ToggleAll(range) == 0;
      break;
    case LMSG_PANEQUIT:
      // Zero stands for no open pane, so a quit message carrying zero must not match it. The
      // handle is cleared before the choice is handled.
      if (a != 0 && a == EffectState.pane) {
        EffectState.pane = 0;
        EffectAttributePage_OnRegionChosen();
      }
      break;
    case LMSG_REGISTER:
      // Unlike the selection helpers, which signal a refresh with 0, this one signals it with 1.
      if (a == REGLIST_KIND_EFFECT)
        show = EffectRegs_OnRegister(static_cast<int32_t>(b), static_cast<int32_t>(c)) == 1;
      break;
    default: break;
  }
  if (show) EffectAttributePage_ShowCurrent();
  return 0;
}

int32_t EffectAttributePage_Init(int32_t on) {
  if (!on) {
    RegList_SetNotify(0);
    SubscribeTemporary("remove");
    return 1;
  }
  EffectState.detail_redraw = 0;
  EffectRegs_LoadList();
  EffectAttributePage_UpdateDissolveInhibit();
  RegList_SetNotify(1);
  EffectRegs_ReadList(EffectState.shown);
  SubscribeTemporary("add");
  EffectRegs_EnterRange(EffectRegs_Range());
  // Neither 0 nor 1, so ShowCurrent is bound to create the knobs on entry.
  EffectState.dissolve_shown = -1;
  EffectState.temporary_duration = -1;
  EffectAttributePage_ShowCurrent();
  return 0;
}
