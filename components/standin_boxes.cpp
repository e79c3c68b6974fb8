// Stand-ins for the knob column's keypad editing, until the knob column is built.
#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "core/net.h"
#include "core/standin.h"
#include "core/standin_boxes.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/halt.h"

STANDIN KnobObject* NB_EditedKnob = nullptr;
STANDIN KnobObject StandinKnobs[STANDIN_KNOB_SLOTS];
STANDIN int32_t StandinKnobCount = 0;
STANDIN int32_t StandinEditKnobId = 0;

namespace {

KnobObject* FindKnob(int32_t id) {
  KnobObject* found = nullptr;
  for (int32_t i = 0; i < StandinKnobCount && i < STANDIN_KNOB_SLOTS; ++i)
    if (StandinKnobs[i].id == id) found = &StandinKnobs[i];  // the last knob with the id
  return found;
}

int32_t PutValue(KnobObject* knob, double value) {
  if (!knob) return -1;
  if (std::strncmp(knob->path, "Panel@Common@Knob", 17) == 0 || std::strncmp(knob->path, "LOCAL", 5) == 0) {
    knob->value = value;
    return 0;
  }
  char text[64] = "";
  Value_FormatByCode(text, value, knob->format, sizeof text);
  Net_SendCommandF("put %s#%s", knob->path, text);
  return 0;
}

}  // namespace

STANDIN int32_t NB_SetEditKnob(int32_t id) {
  StandinBoxCall("NB_SetEditKnob(%d)", id);
  StandinEditKnobId = id;
  BoxInitialValue[0] = '\0';
  return 0;
}

STANDIN int32_t NB_SetVar(int32_t id, double value) {
  StandinBoxCall("NB_SetVar(%d,%.2f)", id, value);
  KnobObject* knob = FindKnob(id);
  if (!knob) return -1;
  knob->value = value;
  return 0;
}

STANDIN int32_t NB_PutVar(int32_t id, double value) {
  StandinBoxCall("NB_PutVar(%d,%.2f)", id, value);
  return PutValue(FindKnob(id), value);
}

STANDIN int32_t NB_PutEditValue(double value) {
  StandinBoxCall("NB_PutEditValue(%.2f)", value);
  return PutValue(FindKnob(StandinEditKnobId), value);
}

STANDIN int32_t NB_AddEditValue(double delta) {
  StandinBoxCall("NB_AddEditValue(%.2f)", delta);
  KnobObject* knob = FindKnob(StandinEditKnobId);
  if (!knob) return -1;
  double v = knob->value + delta;
  const double lower = knob->minimum < knob->maximum ? knob->minimum : knob->maximum;
  const double upper = knob->minimum < knob->maximum ? knob->maximum : knob->minimum;
  if (v < lower) v = lower;
  if (v > upper) v = upper;
  return PutValue(knob, v);
}

STANDIN int32_t NB_FindByLabel(const char* label, char* path, double* value, size_t size) {
  for (int32_t i = 0; i < StandinKnobCount && i < STANDIN_KNOB_SLOTS; ++i) {
    const KnobObject& knob = StandinKnobs[i];
    if (!label || !knob.label || std::strcmp(knob.label, label) != 0) continue;
    if (path && size) SafeStrCopy(path, knob.path, size);
    if (value) *value = knob.hold ? knob.held_value : knob.value;
    return knob.id;
  }
  return -1;
}
