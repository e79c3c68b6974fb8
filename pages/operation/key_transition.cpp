// The Key Transition pages: the button and knob tables of the ON layout and the ON/OFF layout,
// then the page code that releases DME Wipe Adjust while a DME wipe is one of the key's types.
#include "pages/operation/key_transition.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

namespace {

// The side is pasted into both the table names and the item paths, so it must be spelled exactly
// as in the path, ON or OFF. ME_TRANSITION_TYPES below picks up the tables by the same pasted
// names. Cut has no table because its button carries no knobs.
#define ME_TRANSITION_KNOBS(side)                                                                   \
  constexpr KnobRecord k##side##MixKnobs[] = {                                                      \
      MeKnob(1, "Transition Rate", 0, 999, "~@" #side " Transition Type@Mix@Transition Rate", ME_KNOB_INT), \
      ME_KNOBS_END};                                                                                \
  constexpr KnobRecord k##side##WipeKnobs[] = {                                                     \
      MeKnob(1, "Transition Rate", 0, 999, "~@" #side " Transition Type@Wipe@Transition Rate", ME_KNOB_INT), \
      MeKnob(5, "Pattern", 1, 24, "~@" #side " Transition Type@Wipe@Pattern", ME_KNOB_INT), ME_KNOBS_END}; \
  constexpr KnobRecord k##side##DmeWipeKnobs[] = {                                                  \
      MeKnob(1, "Transition Rate", 0, 999, "~@" #side " Transition Type@DME Wipe@Transition Rate", ME_KNOB_INT), \
      ME_KNOBS_END};
ME_TRANSITION_KNOBS(ON)
ME_TRANSITION_KNOBS(OFF)
#undef ME_TRANSITION_KNOBS

constexpr KnobRecord kKeyBlinkKnobs[] = {MeKnob(1, "Blink Rate", 1, 100, "~@Blink@Key Blink@Blink Rate", ME_KNOB_INT),
                                         MeKnob(2, "Duty", 0, 100, "~@Blink@Key Blink@Duty"), ME_KNOBS_END};
constexpr KnobRecord kEdgeBlinkKnobs[] = {MeKnob(1, "Blink Rate", 1, 100, "~@Blink@Edge Blink@Blink Rate", ME_KNOB_INT),
                                          MeKnob(2, "Duty", 0, 100, "~@Blink@Edge Blink@Duty"), ME_KNOBS_END};

constexpr const char* kBlinkGroup = "Blink";
constexpr const char* kOnGroup = "ON Transition Type";
constexpr const char* kOffGroup = "OFF Transition Type";

}  // namespace

// Takes four consecutive button numbers from first on: 17 gives 17 to 20, and 33 gives 33 to 36.
// The group is passed separately, so the ON and OFF choices carry different group names.
#define ME_TRANSITION_TYPES(first, side, group)                                                         \
  MeButton(first, first, BT_SELECT, "Mix", group, {{"~@" #side " Transition Type#Mix"}}, KnobTable(k##side##MixKnobs)), \
      MeButton(first + 1, first + 1, BT_SELECT, "Wipe", group, {{"~@" #side " Transition Type#Wipe"}},          \
               KnobTable(k##side##WipeKnobs)),                                                                  \
      MeButton(first + 2, first + 2, BT_SELECT, "DME Wipe", group, {{"~@" #side " Transition Type#DME Wipe"}},  \
               KnobTable(k##side##DmeWipeKnobs)),                                                               \
      MeButton(first + 3, first + 3, BT_SELECT, "Cut", group, {{"~@" #side " Transition Type#Cut"}})
// The DME Wipe Adjust number must equal kDmeWipeAdjust, through which the page code inhibits and
// releases it.
#define ME_TRANSITION_ADJUST                                                          \
  MeButton(21, 21, BT_JUMP, "Wipe\nAdjust", nullptr, {{"#+11160001"}}),               \
      MeButton(22, 22, BT_JUMP, "DME Wipe\nAdjust", nullptr, {{"#+11160003"}})
// Edge Blink has to follow Key Blink directly, as Enter reaches it as key_blink + 1.
#define ME_TRANSITION_BLINK(first)                                                                          \
  MeButton(first, first, BT_SELECT_CLEAR, "Key Blink", kBlinkGroup, {{"~@Blink#Key Blink"}}, KnobTable(kKeyBlinkKnobs)), \
      MeButton(first + 1, first + 1, BT_SELECT_CLEAR, "Edge Blink", kBlinkGroup, {{"~@Blink#Edge Blink"}},    \
               KnobTable(kEdgeBlinkKnobs))

// Blink sits at 33 and 34 here, and MeKeyTransition_Create passes that 33 to Enter.
const ButtonRecord MeKeyTransitionButtons[] = {
    ME_TRANSITION_TYPES(17, ON, kOnGroup), ME_TRANSITION_ADJUST, ME_TRANSITION_BLINK(33), ME_BUTTONS_END,
};

// The OFF types occupy 33 to 36 in this layout, so blink moves to 49 and 50 and
// MeKeyTransition2_Create passes 49.
const ButtonRecord MeKeyTransition2Buttons[] = {
    ME_TRANSITION_TYPES(17, ON, kOnGroup), ME_TRANSITION_ADJUST, ME_TRANSITION_TYPES(33, OFF, kOffGroup),
    ME_TRANSITION_BLINK(49),             ME_BUTTONS_END,
};

#undef ME_TRANSITION_TYPES
#undef ME_TRANSITION_ADJUST
#undef ME_TRANSITION_BLINK

// ---- Page code ------------------------------------------------------------------------------------

namespace {

constexpr size_t kTypeSize = 16;  // a stored transition type keeps 15 characters
constexpr int32_t kDmeWipeAdjust = 22;
// Both layouts share these two texts. In the ON layout the OFF text stays empty after Enter, so
// the ON type alone decides.
char g_on_type[kTypeSize];
char g_off_type[kTypeSize];

// The layout's Key Blink button and its Edge Blink neighbour.
void Enter(int32_t key_blink) {
  // For the compact model's third and fourth keys, Edge Blink is hidden and Key Blink is taken out
  // of the group the two shared.
  if (MeModel_IsCompact() && MeKey_IsThirdOrFourth(MePage_KeyName())) {
    BT_SetHidden(key_blink + 1, 1);
    BT_SetGroup(key_blink, "");
  }
  // Emptied on each entry, so a "DME Wipe" left from another key cannot release the adjust button.
  g_on_type[0] = '\0';
  g_off_type[0] = '\0';
}

// A transition type item: the path names the type itself, not one of its parameters.
bool IsTypeItem(const char* path, const char* name, const char* parameters) {
  // The parameters text is the name with a trailing "@". A path ending in "@ON Transition Type"
  // passes, while "@ON Transition Type@Wipe@Pattern" does not; without the second test a pattern
  // number would be stored as the type.
  return std::strstr(path, name) && !std::strstr(path, parameters);
}

// Stores the type for the side the path names, then decides the adjust button from both sides. OFF
// items count only in the ON/OFF layout, and other items leave the state untouched.
void Value(intptr_t a, intptr_t b, bool off_layout) {
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = MeText(b);
  if (!path) return;
  char* stored = nullptr;
  if (IsTypeItem(path, "@ON Transition Type", "@ON Transition Type@")) stored = g_on_type;
  else if (off_layout && IsTypeItem(path, "@OFF Transition Type", "@OFF Transition Type@")) stored = g_off_type;
  if (!stored) return;
  // The large models and the compact model's first two keys leave the adjust page alone.
  if (MeModel_IsLarge()) return;
  if (MeModel_IsCompact() && MeKey_IsFirstOrSecond(MePage_KeyName())) return;
  SafeStrCopy(stored, value, kTypeSize);
  // One side is enough: with ON at "Mix" and OFF at "DME Wipe" the button is released, and it is
  // inhibited again only when neither side is "DME Wipe". The 15 characters kept are ample for
  // this comparison.
  const bool dme_wipe = std::strcmp(g_on_type, "DME Wipe") == 0 || std::strcmp(g_off_type, "DME Wipe") == 0;
  BT_SetInhibit(kDmeWipeAdjust, dme_wipe ? 0 : 1);
}

}  // namespace

int32_t MeKeyTransition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) Value(a, b, false);
  return 0;
}

// The number handed to Enter must be the Key Blink button of MeKeyTransitionButtons. Leaving has
// nothing to undo.
int32_t MeKeyTransition_Create(int32_t on) {
  if (!on) return 1;
  Enter(33);
  return 0;
}

// Differs from MeKeyTransition_Proc only in letting Value accept the OFF type as well.
int32_t MeKeyTransition2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) Value(a, b, true);
  return 0;
}

int32_t MeKeyTransition2_Create(int32_t on) {
  if (!on) return 1;
  Enter(49);
  return 0;
}

const PageProcPair MeKeyTransitionPair = {MeKeyTransition_Proc, MeKeyTransition_Create};
const PageProcPair MeKeyTransition2Pair = {MeKeyTransition2_Proc, MeKeyTransition2_Create};
