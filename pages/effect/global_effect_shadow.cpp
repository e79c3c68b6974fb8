// The Global Effect Shadow pages: the buttons, then the page code. A channel's shadow is offered
// while the next channel is combined with it; two combined channels can also cast one shadow
// together ("Shadow Combine Proc"), and a shadow's source buttons are usable while that shadow is on.
#include "pages/effect/global_effect_shadow.h"

#include <initializer_list>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

// One shadow row: the switch, then its two sources; head is what precedes "Shadow" in the items.
#define GE_SHADOW_ROW(id, label, head, condition)                                                  \
  DmeToggle(id, label, head "Shadow#*"),                                                           \
      DmeChoice((id) + 1, "Video", "Shadow Source", head "Shadow Source#Video", condition),        \
      DmeChoice((id) + 2, "Flat Color", "Shadow Source", head "Shadow Source#Flat Color", condition)
// The combined shadow switch, lit by the page's LOCAL echo; its label follows the combine state.
#define GE_SHADOW_COMBINE(label, local) \
  DmeButton(20, BT_TOGGLE, label, nullptr, {{local "#*"}}, KNOB_SELECT_ONLY)

// The main layout of a group whose first three channels are a, b and c: a shadow row for each
// (the third row's sources greyed while its shadow is off) and the combined shadow.
#define GE_SHADOW_MAIN(a, b, c, label, local)                                                       \
  GE_SHADOW_ROW(17, "Ch" #a "\nShadow", "~@Ch" #a " ", nullptr), GE_SHADOW_COMBINE(label, local), \
      GE_SHADOW_ROW(33, "Ch" #b "\nShadow", "~@Ch" #b " ", nullptr),                               \
      GE_SHADOW_ROW(49, "Ch" #c "\nShadow", "~@Ch" #c " ", "~@Ch" #c " Shadow#false")
// A pair layout's row for the pair's first channel a, under the pair's full item paths.
#define GE_SHADOW_PAIR(id, a, pair) GE_SHADOW_ROW(id, "Ch" #a "\nShadow", "Global Effect@" pair "@Shadow@Ch1 ", nullptr)

const ButtonRecord GeShadowButtons[] = {
    GE_SHADOW_MAIN(1, 2, 3, "Ch1+Ch2\nShadow", "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc"),
    DME_BUTTONS_END,
};
const ButtonRecord GeShadow58Buttons[] = {
    GE_SHADOW_MAIN(5, 6, 7, "Ch5+Ch6\nShadow", "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc"),
    DME_BUTTONS_END,
};
const ButtonRecord GeShadowCh1Buttons[] = {
    GE_SHADOW_ROW(17, "Ch1\nShadow", "Global Effect@Ch1-Ch4@Shadow@Ch1 ", nullptr),
    DME_BUTTONS_END,
};
const ButtonRecord GeShadowPairsButtons[] = {GE_SHADOW_PAIR(17, 1, "Ch1-Ch2"), GE_SHADOW_PAIR(49, 3, "Ch3-Ch4"),
                                             DME_BUTTONS_END};
const ButtonRecord GeShadowPairs58Buttons[] = {GE_SHADOW_PAIR(17, 5, "Ch5-Ch6"), GE_SHADOW_PAIR(49, 7, "Ch7-Ch8"),
                                               DME_BUTTONS_END};
const ButtonRecord GeShadowCh5Buttons[] = {GE_SHADOW_PAIR(17, 5, "Ch5-Ch6"), DME_BUTTONS_END};

#undef GE_SHADOW_ROW
#undef GE_SHADOW_COMBINE
#undef GE_SHADOW_MAIN
#undef GE_SHADOW_PAIR

const PageProcPair GeShadowPagePair = {GeShadowPage_Proc, GeShadowPage_Init};
const PageProcPair GeShadowCh1PagePair = {GeShadowCh1Page_Proc, GeShadowCh1Page_Init};
const PageProcPair GeShadowPairsPagePair = {GeShadowPairsPage_Proc, GeShadowPairsPage_Init};
const PageProcPair GeShadow58PagePair = {GeShadow58Page_Proc, GeShadow58Page_Init};
const PageProcPair GeShadowPairs58PagePair = {GeShadowPairs58Page_Proc, GeShadowPairs58Page_Init};
const PageProcPair GeShadowCh5PagePair = {GeShadowCh5Page_Proc, GeShadowCh5Page_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

int32_t GeShadowCombine[2] = {0, 0};

namespace {

constexpr int32_t kCombineButton = 20;

// The main layout of one group. c2 is the group's second channel: a shadow row is offered while
// the channel after its own is combined with it.
struct ShadowGroup {
  int32_t group;
  int32_t c2;
  const char* first_shadow;    // the first channel's shadow (row 17)
  const char* second_shadow;   // the second channel's shadow (row 33)
  const char* first_combined;  // first and second channel together
  const char* second_combined; // second and third channel together
  const char* local;           // the combined shadow button's item
  const char* first_label;
  const char* second_label;
};

constexpr ShadowGroup kCh1Ch4 = {0,
                                 2,
                                 "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow",
                                 "Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow",
                                 "Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow",
                                 "Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow",
                                 "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc",
                                 "Ch1+Ch2\nShadow",
                                 "Ch2+Ch3\nShadow"};
constexpr ShadowGroup kCh5Ch8 = {1,
                                 6,
                                 "Global Effect@Ch5-Ch8@Shadow@Ch5 Shadow",
                                 "Global Effect@Ch5-Ch8@Shadow@Ch6 Shadow",
                                 "Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow",
                                 "Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow",
                                 "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc",
                                 "Ch5+Ch6\nShadow",
                                 "Ch6+Ch7\nShadow"};

// Which combined shadow the group offers: the first two channels', else the next two's, else none.
enum class Combined { None, First, Second };
Combined CombinedOf(const ShadowGroup& g) {
  const bool c2 = Ge_Combined(g.c2), c3 = Ge_Combined(g.c2 + 1), c4 = Ge_Combined(g.c2 + 2);
  if (c2 && c3) return Combined::First;
  if (c3 && c4) return Combined::Second;
  return Combined::None;
}

int32_t MainInit(const ShadowGroup& g, int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s", g.first_combined);
    Net_SendCommandF("remove %s", g.second_combined);
    return 0;
  }
  Net_SendCommandF("add %s", g.first_combined);
  Net_SendCommandF("add %s", g.second_combined);
  Ge_ReleaseWhen(17, Ge_Combined(g.c2));
  Ge_ReleaseWhen(33, Ge_Combined(g.c2 + 1));
  Ge_ReleaseWhen(49, Ge_Combined(g.c2 + 2));
  const Combined combined = CombinedOf(g);
  if (combined != Combined::None) {
    BT_SetLabel(kCombineButton, combined == Combined::First ? g.first_label : g.second_label);
    BT_SetInhibit(kCombineButton, 0);
  } else {
    BT_SetInhibit(kCombineButton, 1);
  }
  Ge_PostLocal(g.local, GeShadowCombine[g.group] == 1);
  return 0;
}

// A combined shadow report: the flag and its echo, and the sources of the row it covers, which
// stay usable while the row's own shadow is on.
void TakeCombined(const ShadowGroup& g, bool on, int32_t row) {
  GeShadowCombine[g.group] = on ? 1 : 0;
  Ge_PostLocal(g.local, on);
  Ge_ReleaseEachWhen({row + 1, row + 2}, on || BT_IsOn(row));
}

int32_t MainProc(const ShadowGroup& g, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  const Combined combined = CombinedOf(g);
  if (code == MSG_ITEM) {
    const bool on = Dme_TextIs(b, "true");
    // While a combined shadow covers a row, its sources stay usable with the row's shadow off.
    if (Dme_TextIs(a, g.first_shadow)) {
      Ge_ReleaseEachWhen({18, 19}, on || (combined == Combined::First && BT_IsOn(kCombineButton)));
    } else if (Dme_TextIs(a, g.second_shadow)) {
      Ge_ReleaseEachWhen({34, 35}, on || (combined == Combined::Second && BT_IsOn(kCombineButton)));
    } else if (Dme_TextIs(a, g.first_combined)) {
      if (combined == Combined::First) TakeCombined(g, on, 17);
    } else if (Dme_TextIs(a, g.second_combined)) {
      if (combined == Combined::Second) TakeCombined(g, on, 33);
    }
  } else if (code == LMSG_BTNSEL && c == 0 && Dme_TextIs(a, g.local)) {
    // A touch that only selected the button (c = 1) switches nothing.
    const char* item = combined == Combined::First ? g.first_combined
                       : combined == Combined::Second ? g.second_combined
                                                       : nullptr;
    if (item) Net_SendCommandF("put %s#%s", item, GeShadowCombine[g.group] == 1 ? "false" : "true");
  }
  return 0;
}

// The single-channel and pair layouts: a row's sources follow the row's shadow.
struct ShadowRow {
  int32_t button;
  const char* shadow;
};

int32_t RowsProc(std::initializer_list<ShadowRow> rows, uint32_t code, intptr_t a, intptr_t b) {
  if (code != MSG_ITEM) return 0;
  for (const ShadowRow& r : rows)
    if (Dme_TextIs(a, r.shadow)) Ge_ReleaseEachWhen({r.button + 1, r.button + 2}, Dme_TextIs(b, "true"));
  return 0;
}

constexpr ShadowRow kCh1Row = {17, "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow"};
constexpr ShadowRow kCh12Row = {17, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow"};
constexpr ShadowRow kCh34Row = {49, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow"};
constexpr ShadowRow kCh56Row = {17, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow"};
constexpr ShadowRow kCh78Row = {49, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow"};

constexpr int32_t kPair12 = 0, kPair56 = 2;
// The Ch7-Ch8 pair runs on the fourth DME unit.
constexpr int32_t kUnitsForPair78 = 4;

// The pair layouts: each pair's row (17 for the first, 49 for the second) is offered while the
// pair is combined; the second row also needs at least second_units active DME units.
int32_t PairRowsInit(int32_t on, int32_t first_pair, int32_t second_units) {
  if (!on) return 0;
  Ge_ReleaseWhen(17, Ge_PairCombined(first_pair));
  Ge_ReleaseWhen(49, Ge_PairCombined(first_pair + 1));
  if (ActiveDmeCount < second_units) Dme_InhibitEach({49, 50, 51});
  return 0;
}

}  // namespace

int32_t GeShadowPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return MainProc(kCh1Ch4, code, a, b, c);
}
int32_t GeShadowPage_Init(int32_t on) { return MainInit(kCh1Ch4, on); }

int32_t GeShadow58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return MainProc(kCh5Ch8, code, a, b, c);
}
int32_t GeShadow58Page_Init(int32_t on) { return MainInit(kCh5Ch8, on); }

int32_t GeShadowCh1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return RowsProc({kCh1Row}, code, a, b);
}
int32_t GeShadowCh1Page_Init(int32_t on) {
  if (on) Ge_ReleaseWhen(17, Ge_Combined(2));
  return 0;
}

int32_t GeShadowPairsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return RowsProc({kCh12Row, kCh34Row}, code, a, b);
}
int32_t GeShadowPairsPage_Init(int32_t on) { return PairRowsInit(on, kPair12, 0); }

int32_t GeShadowPairs58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return RowsProc({kCh56Row, kCh78Row}, code, a, b);
}
int32_t GeShadowPairs58Page_Init(int32_t on) { return PairRowsInit(on, kPair56, kUnitsForPair78); }

int32_t GeShadowCh5Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return RowsProc({kCh56Row}, code, a, b);
}
int32_t GeShadowCh5Page_Init(int32_t on) {
  if (on) Ge_ReleaseWhen(17, Ge_PairCombined(kPair56));
  return 0;
}
