// The KFX Fx Modify page: its 18 effect buttons, then the page code that names them and their
// knobs from the server's assignment and sends knob turns to the unit as 0..65535.
#include "pages/operation/kfx_modify.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"

namespace {

// A touch selects the button and builds the knob column; the page then fills it.
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

#define KFX_EFFECT(ROW, COL, X, Y)                                                                 \
  {0x##ROW##COL, " ", " ", BT_SELECT, X, Y, X + 84, Y + 65, BT_GENERIC,                            \
   {"LOCAL@KFX@Fx@Modify@0x" #ROW #COL "#*"}, KnobTable(kNoKnobs), 0}
#define KFX_EFFECT_ROW(ROW, Y)                                                                    \
  KFX_EFFECT(ROW, 1, 112, Y), KFX_EFFECT(ROW, 2, 210, Y), KFX_EFFECT(ROW, 3, 308, Y),             \
      KFX_EFFECT(ROW, 4, 406, Y), KFX_EFFECT(ROW, 5, 504, Y), KFX_EFFECT(ROW, 6, 602, Y)

}  // namespace

const ButtonRecord KfxFxModifyButtons[] = {
    KFX_EFFECT_ROW(1, 272), KFX_EFFECT_ROW(2, 360), KFX_EFFECT_ROW(3, 448), {}};
const PageProcPair KfxFxModifyPair = {KfxFxModify_Proc, KfxFxModify_Create};

KfxFxButton KfxFxButtons[KFX_FX_EFFECTS];
KnobRecord KfxFxKnobTable[KFX_FX_KNOBS + 1] = {
    {0, nullptr, 2, 0, 0, nullptr, 0}, {0, nullptr, 2, 0, 0, nullptr, 0},
    {0, nullptr, 2, 0, 0, nullptr, 0}, {0, nullptr, 2, 0, 0, nullptr, 0},
    {0, nullptr, 2, 0, 0, nullptr, 0}, {-1, nullptr, 0, 0, 0, nullptr, 0}};

namespace {

constexpr const char* kButtonAssign = "KFX@Fx@Modify@Button Assign@";
constexpr const char* kKnobItem = "KFX@Fx@Modify@Knob@";
constexpr const char* kEffectItem = "LOCAL@KFX@Fx@Modify@";
constexpr const char* kKnobPaths[KFX_FX_KNOBS] = {"Panel@Common@Knob0", "Panel@Common@Knob1",
                                                  "Panel@Common@Knob2", "Panel@Common@Knob3",
                                                  "Panel@Common@Knob4"};
constexpr size_t kNameChars = KFX_FX_TEXT_SIZE - 1;
constexpr double kRawMax = 65535.0;
constexpr int32_t kAssignFields = 4;

uint32_t g_selected_code = 0;  // 0 until an effect is touched
int32_t g_labels_dirty = 0;

bool BeginsWith(const char* text, const char* head) {
  return std::strncmp(text, head, std::strlen(head)) == 0;
}

// Copies at most 21 characters; each '?' becomes a line break.
void CopyName(char* out, const char* value) {
  SafeStrCopy(out, value, kNameChars + 1);
  for (char* p = out; *p; ++p)
    if (*p == '?') *p = '\n';
}

void Unassign(KfxFxButton& e) {
  SafeStrCopy(e.name, " ", sizeof e.name);
  e.inhibit = 1;
}
void UnassignAll() {
  for (KfxFxButton& e : KfxFxButtons) Unassign(e);
}

// The slot whose "0x%02x" text is the four characters at `text`, or null.
KfxFxButton* EffectOfCodeText(const char* text) {
  if (std::strlen(text) < 4 || text[0] != '0' || text[1] != 'x') return nullptr;
  if (!std::isxdigit(static_cast<unsigned char>(text[2])) || !std::isxdigit(static_cast<unsigned char>(text[3])))
    return nullptr;
  char code[5] = {text[0], text[1], text[2], text[3], '\0'};
  for (KfxFxButton& e : KfxFxButtons) {
    char own[8];
    std::snprintf(own, sizeof own, "0x%02x", e.code);
    if (std::strcmp(own, code) == 0) return &e;
  }
  return nullptr;
}
KfxFxButton* EffectOfCode(uint32_t code) {
  for (KfxFxButton& e : KfxFxButtons)
    if (e.code == code && code != 0) return &e;
  return nullptr;
}

// "KFX@Fx@Modify@Knob@0x%02x@0x%02x@..." : the effect and the knob 1..5, checked before use. The
// knob text is read whole ("0x13" is no knob), not by its last digit, which would hand another
// knob's assignment to knob 3.
bool ParseKnobPath(const char* path, KfxFxButton** effect, int32_t* knob) {
  if (!BeginsWith(path, kKnobItem)) return false;
  const char* code = path + std::strlen(kKnobItem);
  // code text, '@', "0x", two digits, '@'
  if (std::strlen(code) < 10 || code[4] != '@' || code[5] != '0' || code[6] != 'x' || code[9] != '@')
    return false;
  if (!std::isdigit(static_cast<unsigned char>(code[7])) || !std::isdigit(static_cast<unsigned char>(code[8])))
    return false;
  *effect = EffectOfCodeText(code);
  *knob = (code[7] - '0') * 10 + (code[8] - '0');
  return *effect && *knob >= 1 && *knob <= KFX_FX_KNOBS;
}

void SubscribeKnobs(const char* word, uint32_t code) {
  for (int32_t k = 1; k <= KFX_FX_KNOBS; ++k) {
    Net_SendCommandF("%s KFX@Fx@Modify@Knob@0x%02x@0x%02x@Assign", word, code, k);
    Net_SendCommandF("%s KFX@Fx@Modify@Knob@0x%02x@0x%02x@Value", word, code, k);
  }
}
void AddButtonItems() {
  for (const KfxFxButton& e : KfxFxButtons) Net_SendCommandF("add KFX@Fx@Modify@Button Assign@0x%02x", e.code);
}

uint32_t FormatOf(uint32_t value_type, uint32_t previous) {
  switch (value_type) {
    case 2: return 2;
    case 4: return 4;
    case 0: return 16;
    default: return previous;
  }
}

}  // namespace

int32_t KfxFxModify_InitButtons() {
  int32_t n = 0;
  for (uint32_t row = 1; row <= 3; ++row) {
    for (uint32_t column = 1; column <= 6; ++column, ++n) {
      KfxFxButton& e = KfxFxButtons[n];
      e.code = row * 16 + column;
      e.spare = 0;
      Unassign(e);
      for (int32_t k = 0; k < KFX_FX_KNOBS; ++k) {
        KfxFxKnob& knob = e.knobs[k];
        knob.number = static_cast<uint32_t>(k + 1);
        knob.minimum = knob.maximum = 0;
        knob.value = 0;
        knob.unassigned = 1;
        SafeStrCopy(knob.label, " ", sizeof knob.label);
      }
    }
  }
  return 0;
}

int32_t KfxFxModify_ShowButtons() {
  for (const KfxFxButton& e : KfxFxButtons) {
    BT_SetLabel(static_cast<int32_t>(e.code), e.name);
    BT_SetInhibit(static_cast<int32_t>(e.code), static_cast<int32_t>(e.inhibit));
  }
  return 0;
}

int32_t KfxFxModify_OnButtonAssign(const char* path, const char* value) {
  if (!BeginsWith(path, kButtonAssign)) return -1;
  const char* name = path + std::strlen(kButtonAssign);
  if (name[0] == 'a') {
    UnassignAll();
  } else if (KfxFxButton* e = EffectOfCodeText(name)) {
    if (value[0] == '\0') {
      Unassign(*e);
    } else {
      CopyName(e->name, value);
      e->inhibit = 0;
      SubscribeKnobs("add", e->code);
    }
  }
  g_labels_dirty = 1;
  return 0;
}

int32_t KfxFxModify_OnKnobAssign(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* field[kAssignFields + 1];
  if (Split_Commas(text, field, kAssignFields + 1) != kAssignFields) return -1;
  KfxFxButton* e;
  int32_t k;
  if (!ParseKnobPath(path, &e, &k)) return -1;
  KfxFxKnob& knob = e->knobs[k - 1];
  if (field[2][0] == '\0') {
    SafeStrCopy(knob.label, " ", sizeof knob.label);
    knob.unassigned = 1;
    return 0;
  }
  knob.value_type = static_cast<uint32_t>(std::atoi(field[3]));
  knob.minimum = static_cast<float>(std::atof(field[0]));
  knob.maximum = static_cast<float>(std::atof(field[1]));
  CopyName(knob.label, field[2]);
  knob.unassigned = 0;
  return 0;
}

int32_t KfxFxModify_OnKnobValue(const char* path, const char* value) {
  KfxFxButton* e;
  int32_t k;
  if (!ParseKnobPath(path, &e, &k)) return -1;
  KfxFxKnob& knob = e->knobs[k - 1];
  const double raw = std::atoi(value);
  knob.value = raw / kRawMax * (static_cast<double>(knob.maximum) - knob.minimum) + knob.minimum;
  if (e->code == g_selected_code) NB_SetDispVar(k, knob.value);
  return 0;
}

int32_t KfxFxModify_SelectButton(const char* path) {
  for (int32_t row = 0; row < KFX_FX_KNOBS; ++row) KfxFxKnobTable[row].id = 0;
  if (!BeginsWith(path, kEffectItem)) return -1;
  KfxFxButton* e = EffectOfCodeText(path + std::strlen(kEffectItem));
  if (!e) return -1;
  BT_SetState(static_cast<int32_t>(e->code), BT_STATE_ON);
  g_selected_code = e->code;
  int32_t row = 0;
  for (const KfxFxKnob& knob : e->knobs) {
    if (knob.unassigned) continue;
    KnobRecord& r = KfxFxKnobTable[row];
    r.id = static_cast<int32_t>(knob.number);
    r.label = knob.label;
    r.format = FormatOf(knob.value_type, r.format);
    r.minimum = knob.minimum;
    r.maximum = knob.maximum;
    r.path = kKnobPaths[row];
    r.step = knob.minimum == knob.maximum ? 10 : 400 / (static_cast<double>(knob.maximum) - knob.minimum);
    ++row;
  }
  NB_Create(KfxFxKnobTable, e->name);
  for (const KfxFxKnob& knob : e->knobs)
    if (!knob.unassigned) NB_SetDispVar(static_cast<int32_t>(knob.number), knob.value);
  return 0;
}

int32_t KfxFxModify_PutKnob(int32_t k, double v) {
  // A knob message without a selected effect, for an unassigned knob, or for a knob whose range
  // is a single value sends nothing.
  const KfxFxButton* e = EffectOfCode(g_selected_code);
  if (!e || k < 1 || k > KFX_FX_KNOBS) return -1;
  const KfxFxKnob& knob = e->knobs[k - 1];
  if (knob.unassigned || knob.minimum == knob.maximum) return -1;
  double raw = (v - knob.minimum) / (static_cast<double>(knob.maximum) - knob.minimum) * kRawMax;
  // An assignment changed under a shown knob can scale the turn far past 0..65535; the value is
  // sent as it scales, held only to what the sent integer can carry (a wider one does not convert).
  constexpr double kSentMin = std::numeric_limits<int32_t>::min(), kSentMax = std::numeric_limits<int32_t>::max();
  if (raw < kSentMin) raw = kSentMin;
  if (raw > kSentMax) raw = kSentMax;
  Net_SendCommandF("put KFX@Fx@Modify@Knob@0x%02x@0x%02x@Value#%d", e->code, k, static_cast<int32_t>(raw));
  return 0;
}

int32_t KfxFxModify_Create(int32_t on) {
  if (!on) {
    Net_SendCommand("remove KFX@Fx@Modify@Button Assign@all");
    for (const KfxFxButton& e : KfxFxButtons) {
      Net_SendCommandF("remove KFX@Fx@Modify@Button Assign@0x%02x", e.code);
      SubscribeKnobs("remove", e.code);
    }
    return 1;
  }
  Net_SendCommand("read KFX@Fx@Channel@Selected");
  Net_SendCommand("read KFX@Fx@Channel@Reference");
  g_selected_code = 0;
  KfxFxModify_InitButtons();
  KfxFxModify_ShowButtons();
  AddButtonItems();
  Net_SendCommand("add KFX@Fx@Modify@Button Assign@all");
  return 0;
}

int32_t KfxFxModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  switch (code) {
    case MSG_TICK:
      if (KfxFxReread[0]) {
        UnassignAll();
        KfxFxReread[0] = 0;
        KfxFxModify_ShowButtons();
        AddButtonItems();
      }
      if (g_labels_dirty) {
        KfxFxModify_ShowButtons();
        g_labels_dirty = 0;
      }
      break;
    case MSG_ITEM: {
      if (!path || std::strstr(path, "LOCAL")) break;
      const char* value = b ? reinterpret_cast<const char*>(b) : "";
      if (std::strstr(path, "KFX@Fx@Modify@Button Assign")) KfxFxModify_OnButtonAssign(path, value);
      else if (std::strstr(path, "KFX@Fx@Modify@Knob") && std::strstr(path, "Assign"))
        KfxFxModify_OnKnobAssign(path, value);
      else if (std::strstr(path, "KFX@Fx@Modify@Knob") && std::strstr(path, "Value"))
        KfxFxModify_OnKnobValue(path, value);
      break;
    }
    case LMSG_BTNSEL:
      if (!path || !std::strstr(path, "LOCAL@KFX@Fx@Modify")) break;
      if (EffectOfCode(g_selected_code)) BT_SetState(static_cast<int32_t>(g_selected_code), BT_STATE_OFF);
      KfxFxModify_SelectButton(path);
      break;
    case LMSG_KNOBFVAR:
      if (b) KfxFxModify_PutKnob(static_cast<int32_t>(a), *reinterpret_cast<const double*>(b));
      break;
    default: break;
  }
  return 0;
}
