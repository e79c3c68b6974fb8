// The Global Effect Combiner Priority pages: the button tables of every combine layout, then the
// page code. The priority order of a combiner can only be set by hand while no automatic, mix or
// depth ordering is on, so each page greys its priority buttons by the Auto, Mix and Depth
// reports; which report decides depends on whether the combiner's DME unit has a Depth ordering.
#include "pages/effect/global_effect_combiner.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

namespace {

// The row above the grid (ids 1-6), where the one-combiner layout puts its first rank.
constexpr ButtonRecord GeTopRow(ButtonRecord r) {
  constexpr int32_t kRowPitch = BT_GRID_ROW_Y[1] - BT_GRID_ROW_Y[0];
  r.y0 -= kRowPitch;
  r.y1 -= kRowPitch;
  return r;
}

}  // namespace

// A priority choice of rank r: the value names the channel as the item's group does (pairs count
// their own two channels), the label the channel as the operator knows it.
#define GE_RANK(id, head, rank, value_ch, label_ch) \
  DmeChoice(id, "Ch" #label_ch, "Priority " #rank, head "Priority" #rank "#Ch" #value_ch)
#define GE_TOP_RANK(id, ch)                                                                   \
  GeTopRow(BT_GridButton(id, (id) + 16, BT_SELECT, "Ch" #ch, "Priority 1", {{"~@Priority1#Ch" #ch}}))
#define GE_SWITCHES(auto_id, mix_id, depth_id)                                                  \
  DmeToggle(auto_id, "Auto", "~@Auto#*"), DmeToggle(mix_id, "Mix", "~@Mix#*"), \
      DmeToggle(depth_id, "Depth", "~@Depth#*")

// Two channels: ranks in rows, Auto, Mix and Depth to their right.
#define GE_TWO_CHANNELS(a, b)                                                                         \
  GE_RANK(17, "~@", 1, a, a), GE_RANK(18, "~@", 1, b, b), GE_RANK(33, "~@", 2, a, a), \
      GE_RANK(34, "~@", 2, b, b), GE_SWITCHES(19, 20, 21)
#define GE_THREE_RANK(id, rank, a, b, c) \
  GE_RANK(id, "~@", rank, a, a), GE_RANK((id) + 1, "~@", rank, b, b), GE_RANK((id) + 2, "~@", rank, c, c)
#define GE_THREE_CHANNELS(a, b, c)                                                       \
  GE_THREE_RANK(17, 1, a, b, c), GE_THREE_RANK(33, 2, a, b, c), GE_THREE_RANK(49, 3, a, b, c), \
      GE_SWITCHES(20, 21, 22)
// One combiner of four: rank 1 above the grid.
#define GE_FOUR_RANK(id, rank, a, b, c, d)                                                     \
  GE_RANK(id, "~@", rank, a, a), GE_RANK((id) + 1, "~@", rank, b, b), GE_RANK((id) + 2, "~@", rank, c, c), \
      GE_RANK((id) + 3, "~@", rank, d, d)
#define GE_FOUR_CHANNELS(a, b, c, d)                                                                       \
  GE_TOP_RANK(1, a), GE_TOP_RANK(2, b), GE_TOP_RANK(3, c), GE_TOP_RANK(4, d),                              \
      GeTopRow(BT_GridButton(5, 21, BT_TOGGLE, "Auto", nullptr, {{"~@Auto#*"}})), GE_FOUR_RANK(17, 2, a, b, c, d), \
      DmeToggle(21, "Mix", "~@Mix#*"), GE_FOUR_RANK(33, 3, a, b, c, d), DmeToggle(37, "Depth", "~@Depth#*"),       \
      GE_FOUR_RANK(49, 4, a, b, c, d)
// Two combiners of two channels each: combiner 1 on the left, combiner 2 on the right, the
// switches of each in the column beside its priorities.
#define GE_COMBINER(n, first, a, b)                                                                   \
  GE_RANK(first, "~@Combiner" #n " ", 1, a, a), GE_RANK((first) + 1, "~@Combiner" #n " ", 1, b, b),      \
      GE_RANK((first) + 16, "~@Combiner" #n " ", 2, a, a), GE_RANK((first) + 17, "~@Combiner" #n " ", 2, b, b), \
      DmeToggle((first) + 2, "Combiner" #n "\nAuto", "~@Combiner" #n " Auto#*"),                             \
      DmeToggle((first) + 18, "Combiner" #n "\nMix", "~@Combiner" #n " Mix#*"),                              \
      DmeToggle((first) + 34, "Combiner" #n "\nDepth", "~@Combiner" #n " Depth#*")
// One pair of a DME unit of its own, under the pair's full item paths (first and second channel
// of the pair as Ch1 and Ch2).
#define GE_PAIR_HEAD(pair) "Global Effect@" pair "@Combiner Priority@"
#define GE_PAIR(first, pair, a, b, auto_id, mix_id, depth_id)                                                     \
  GE_RANK(first, GE_PAIR_HEAD(pair), 1, 1, a), GE_RANK((first) + 1, GE_PAIR_HEAD(pair), 1, 2, b),                \
      GE_RANK((first) + 16, GE_PAIR_HEAD(pair), 2, 1, a), GE_RANK((first) + 17, GE_PAIR_HEAD(pair), 2, 2, b),    \
      DmeToggle(auto_id, "Auto", GE_PAIR_HEAD(pair) "Auto#*"), DmeToggle(mix_id, "Mix", GE_PAIR_HEAD(pair) "Mix#*"), \
      DmeToggle(depth_id, "Depth", GE_PAIR_HEAD(pair) "Depth#*")
#define GE_PAIRS(first_pair, a, b, second_pair, c, d) \
  GE_PAIR(17, first_pair, a, b, 19, 35, 51), GE_PAIR(20, second_pair, c, d, 22, 38, 54)

const ButtonRecord GeCombinerCh12Buttons[] = {GE_TWO_CHANNELS(1, 2), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh123Buttons[] = {GE_THREE_CHANNELS(1, 2, 3), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh23Buttons[] = {GE_TWO_CHANNELS(2, 3), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh234Buttons[] = {GE_THREE_CHANNELS(2, 3, 4), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh34Buttons[] = {GE_TWO_CHANNELS(3, 4), DME_BUTTONS_END};
const ButtonRecord GeCombinerTwoButtons[] = {GE_COMBINER(1, 17, 1, 2), GE_COMBINER(2, 20, 3, 4), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh1234Buttons[] = {GE_FOUR_CHANNELS(1, 2, 3, 4), DME_BUTTONS_END};
const ButtonRecord GeCombinerPairsButtons[] = {GE_PAIRS("Ch1-Ch2", 1, 2, "Ch3-Ch4", 3, 4), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh56Buttons[] = {GE_TWO_CHANNELS(5, 6), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh567Buttons[] = {GE_THREE_CHANNELS(5, 6, 7), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh67Buttons[] = {GE_TWO_CHANNELS(6, 7), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh678Buttons[] = {GE_THREE_CHANNELS(6, 7, 8), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh78Buttons[] = {GE_TWO_CHANNELS(7, 8), DME_BUTTONS_END};
const ButtonRecord GeCombinerTwo58Buttons[] = {GE_COMBINER(1, 17, 5, 6), GE_COMBINER(2, 20, 7, 8), DME_BUTTONS_END};
const ButtonRecord GeCombinerCh5678Buttons[] = {GE_FOUR_CHANNELS(5, 6, 7, 8), DME_BUTTONS_END};
const ButtonRecord GeCombinerPairs58Buttons[] = {GE_PAIRS("Ch5-Ch6", 5, 6, "Ch7-Ch8", 7, 8), DME_BUTTONS_END};
const ButtonRecord GeCombinerPair56Buttons[] = {GE_PAIR(17, "Ch5-Ch6", 5, 6, 19, 20, 21), DME_BUTTONS_END};

#undef GE_RANK
#undef GE_TOP_RANK
#undef GE_SWITCHES
#undef GE_TWO_CHANNELS
#undef GE_THREE_RANK
#undef GE_THREE_CHANNELS
#undef GE_FOUR_RANK
#undef GE_FOUR_CHANNELS
#undef GE_COMBINER
#undef GE_PAIR_HEAD
#undef GE_PAIR
#undef GE_PAIRS

const PageProcPair GeCombinerCh12PagePair = {GeCombinerCh12Page_Proc, GeCombinerCh12Page_Init};
const PageProcPair GeCombinerCh123PagePair = {GeCombinerCh123Page_Proc, GeCombinerCh123Page_Init};
const PageProcPair GeCombinerCh23PagePair = {GeCombinerCh23Page_Proc, GeCombinerCh23Page_Init};
const PageProcPair GeCombinerCh234PagePair = {GeCombinerCh234Page_Proc, GeCombinerCh234Page_Init};
const PageProcPair GeCombinerCh34PagePair = {GeCombinerCh34Page_Proc, GeCombinerCh34Page_Init};
const PageProcPair GeCombinerTwoPagePair = {GeCombinerTwoPage_Proc, GeCombinerTwoPage_Init};
const PageProcPair GeCombinerCh1234PagePair = {GeCombinerCh1234Page_Proc, GeCombinerCh1234Page_Init};
const PageProcPair GeCombinerPairsPagePair = {GeCombinerPairsPage_Proc, GeCombinerPairsPage_Init};
const PageProcPair GeCombinerCh56PagePair = {GeCombinerCh56Page_Proc, GeCombinerCh56Page_Init};
const PageProcPair GeCombinerCh567PagePair = {GeCombinerCh567Page_Proc, GeCombinerCh567Page_Init};
const PageProcPair GeCombinerCh67PagePair = {GeCombinerCh67Page_Proc, GeCombinerCh67Page_Init};
const PageProcPair GeCombinerCh678PagePair = {GeCombinerCh678Page_Proc, GeCombinerCh678Page_Init};
const PageProcPair GeCombinerCh78PagePair = {GeCombinerCh78Page_Proc, GeCombinerCh78Page_Init};
const PageProcPair GeCombinerTwo58PagePair = {GeCombinerTwo58Page_Proc, GeCombinerTwo58Page_Init};
const PageProcPair GeCombinerCh5678PagePair = {GeCombinerCh5678Page_Proc, GeCombinerCh5678Page_Init};
const PageProcPair GeCombinerPairs58PagePair = {GeCombinerPairs58Page_Proc, GeCombinerPairs58Page_Init};
const PageProcPair GeCombinerPair56PagePair = {GeCombinerPair56Page_Proc, GeCombinerPair56Page_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

GeCombinerState GeCombiner = {};

namespace {

constexpr int32_t kMaxPriorityButtons = 16;

// One combiner of a layout: how its Auto, Mix and Depth reports are known by their paths, the
// switches it keeps, the DME unit whose model decides which report acts, and its priority buttons.
struct Combiner {
  const char* head;  // what stands before "Auto", "Mix" or "Depth" in the path
  bool exact;        // the path is the head and the word; else it contains them
  GeOrderSwitches* switches;
  int32_t unit;      // DME1..DME4 as 0..3
  bool copy_row;     // the pair pages read the copy row of the model settings
  int32_t priority[kMaxPriorityButtons];  // 0 ends
};

struct Layout {
  Combiner combiner[2];
  int32_t combiners;
  bool ch12;  // the Ch1+Ch2 layout, which ignores Depth while DME1 has no Depth button at all
};

constexpr int32_t kTwoChannels[kMaxPriorityButtons] = {17, 18, 33, 34};
constexpr int32_t kThreeChannels[kMaxPriorityButtons] = {17, 18, 19, 33, 34, 35, 49, 50, 51};
constexpr int32_t kFourChannels[kMaxPriorityButtons] = {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52};
constexpr int32_t kRightTwo[kMaxPriorityButtons] = {20, 21, 36, 37};

constexpr Combiner Single(const char* head, int32_t group, const int32_t (&buttons)[kMaxPriorityButtons]) {
  Combiner c{head, false, &GeCombiner.group[group], group, false, {}};
  for (int32_t i = 0; i < kMaxPriorityButtons; ++i) c.priority[i] = buttons[i];
  return c;
}
constexpr Combiner Second(int32_t group) {
  Combiner c{"Combiner2 ", false, &GeCombiner.second[group], group, false, {}};
  for (int32_t i = 0; i < kMaxPriorityButtons; ++i) c.priority[i] = kRightTwo[i];
  return c;
}
constexpr Combiner Pair(const char* head, int32_t pair, const int32_t (&buttons)[kMaxPriorityButtons]) {
  Combiner c{head, true, &GeCombiner.pair[pair], pair, true, {}};
  for (int32_t i = 0; i < kMaxPriorityButtons; ++i) c.priority[i] = buttons[i];
  return c;
}
constexpr Layout One(const Combiner& c, bool ch12 = false) { return {{c, c}, 1, ch12}; }
constexpr Layout Two(const Combiner& c1, const Combiner& c2) { return {{c1, c2}, 2, false}; }

constexpr Layout kCh12 = One(Single("@", 0, kTwoChannels), true);
constexpr Layout kCh123 = One(Single("@", 0, kThreeChannels));
constexpr Layout kCh23 = One(Single("@", 0, kTwoChannels));
constexpr Layout kCh234 = One(Single("@", 0, kThreeChannels));
constexpr Layout kCh34 = One(Single("@", 0, kTwoChannels));
constexpr Layout kTwo = Two(Single("Combiner1 ", 0, kTwoChannels), Second(0));
constexpr Layout kCh1234 = One(Single("", 0, kFourChannels));
constexpr Layout kPairs = Two(Pair("Global Effect@Ch1-Ch2@Combiner Priority@", 0, kTwoChannels),
                              Pair("Global Effect@Ch3-Ch4@Combiner Priority@", 1, kRightTwo));
constexpr Layout kCh56 = One(Single("@", 1, kTwoChannels));
constexpr Layout kCh567 = One(Single("@", 1, kThreeChannels));
constexpr Layout kCh67 = One(Single("@", 1, kTwoChannels));
constexpr Layout kCh678 = One(Single("@", 1, kThreeChannels));
constexpr Layout kCh78 = One(Single("@", 1, kTwoChannels));
constexpr Layout kTwo58 = Two(Single("Combiner1 ", 1, kTwoChannels), Second(1));
constexpr Layout kCh5678 = One(Single("", 1, kFourChannels));
constexpr Layout kPairs58 = Two(Pair("Global Effect@Ch5-Ch6@Combiner Priority@", 2, kTwoChannels),
                                Pair("Global Effect@Ch7-Ch8@Combiner Priority@", 3, kRightTwo));
constexpr Layout kPair56 = One(Pair("Global Effect@Ch5-Ch6@Combiner Priority@", 2, kTwoChannels));

enum Switch : int32_t { kNone = -1, kAuto = 0, kMix = 1, kDepth = 2 };
constexpr const char* kSwitchWords[3] = {"Auto", "Mix", "Depth"};

// Which of the combiner's switches the path reports, tested in the order Auto, Mix, Depth.
Switch SwitchOf(const Combiner& c, const char* path) {
  constexpr size_t kNeedleSize = 64;
  for (int32_t w = kAuto; w <= kDepth; ++w) {
    char needle[kNeedleSize];
    SafeStrCopy(needle, c.head, sizeof needle);
    SafeStrCat(needle, kSwitchWords[w], sizeof needle);
    const bool match = c.exact ? std::strcmp(path, needle) == 0 : std::strstr(path, needle) != nullptr;
    if (match) return static_cast<Switch>(w);
  }
  return kNone;
}

int32_t ModelSetting(const Combiner& c) { return c.copy_row ? DmeModelValueCopy[c.unit] : GL_DmeModel[c.unit]; }

// DME1's settings that have no Depth ordering at all on the Ch1+Ch2 layout.
bool Dme1LacksDepth() { return GL_DmeModel[0] == 5 || (build::FourMe && GL_DmeModel[0] == 7); }

void TakeSwitch(const Combiner& c, Switch which, const char* value) {
  int32_t on = 0;
  if (std::strcmp(value, "true") == 0) on = 1;
  else if (std::strcmp(value, "false") == 0) on = 0;
  else return;
  GeOrderSwitches& s = *c.switches;
  (which == kAuto ? s.automatic : which == kMix ? s.mix : s.depth) = on;
  // A unit with a Depth ordering reports it last, so its Depth report decides; the others stop at Mix.
  bool ordered = false;
  if (Dme_IsFullSetModel(ModelSetting(c))) {
    if (which != kDepth) return;
    ordered = s.automatic || s.mix || s.depth;
  } else {
    if (which != kMix) return;
    ordered = s.automatic || s.mix;
  }
  for (int32_t id : c.priority) {
    if (id == 0) break;
    BT_SetInhibit(id, ordered ? 1 : 0);
  }
}

int32_t Combiner_Proc(const Layout& layout, uint32_t code, intptr_t a, intptr_t b) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = Dme_Text(a);
  for (int32_t n = 0; n < layout.combiners; ++n) {
    const Combiner& c = layout.combiner[n];
    const Switch which = SwitchOf(c, path);
    if (which == kNone) continue;
    if (which == kDepth && layout.ch12 && Dme1LacksDepth()) return 0;
    TakeSwitch(c, which, Dme_Text(b));
    return 0;
  }
  return 0;
}

// The single-combiner layouts: no Depth ordering without a Depth unit.
int32_t SingleInit(int32_t on, int32_t unit, int32_t depth_button) {
  if (on && !Dme_IsFullSetModel(GL_DmeModel[unit])) BT_SetInhibit(depth_button, 1);
  return 0;
}

int32_t TwoCombinersInit(int32_t on, int32_t unit) {
  if (on && !Dme_IsFullSetModel(GL_DmeModel[unit])) Dme_InhibitEach({51, 54});
  return 0;
}

// The pair layouts: each pair needs its own DME unit; units_left and units_right are the active
// unit counts below which the left and the right pair are greyed.
int32_t PairsInit(int32_t on, int32_t first_unit, int32_t units_left, int32_t units_right) {
  if (!on) return 0;
  if (!Dme_IsFullSetModel(DmeModelValueCopy[first_unit])) BT_SetInhibit(51, 1);
  if (!Dme_IsFullSetModel(DmeModelValueCopy[first_unit + 1])) BT_SetInhibit(54, 1);
  if (ActiveDmeCount < units_left) Dme_InhibitEach({17, 18, 19, 33, 34, 35, 51});
  if (ActiveDmeCount < units_right) Dme_InhibitEach({20, 21, 22, 36, 37, 38, 54});
  return 0;
}

}  // namespace

int32_t GeCombinerCh12Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh12, code, a, b);
}
int32_t GeCombinerCh12Page_Init(int32_t on) {
  SingleInit(on, 0, 21);
  if (on && Dme1LacksDepth()) BT_SetHidden(21, 1);
  return 0;
}

int32_t GeCombinerCh123Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh123, code, a, b);
}
int32_t GeCombinerCh123Page_Init(int32_t on) { return SingleInit(on, 0, 22); }

int32_t GeCombinerCh23Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh23, code, a, b);
}
int32_t GeCombinerCh23Page_Init(int32_t on) { return SingleInit(on, 0, 21); }

int32_t GeCombinerCh234Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh234, code, a, b);
}
int32_t GeCombinerCh234Page_Init(int32_t on) { return SingleInit(on, 0, 22); }

int32_t GeCombinerCh34Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh34, code, a, b);
}
int32_t GeCombinerCh34Page_Init(int32_t on) { return SingleInit(on, 0, 21); }

int32_t GeCombinerTwoPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kTwo, code, a, b);
}
int32_t GeCombinerTwoPage_Init(int32_t on) { return TwoCombinersInit(on, 0); }

int32_t GeCombinerCh1234Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh1234, code, a, b);
}
int32_t GeCombinerCh1234Page_Init(int32_t on) { return SingleInit(on, 0, 37); }

int32_t GeCombinerPairsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kPairs, code, a, b);
}
int32_t GeCombinerPairsPage_Init(int32_t on) { return PairsInit(on, 0, 1, 2); }

int32_t GeCombinerCh56Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh56, code, a, b);
}
int32_t GeCombinerCh56Page_Init(int32_t on) { return SingleInit(on, 1, 21); }

int32_t GeCombinerCh567Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh567, code, a, b);
}
int32_t GeCombinerCh567Page_Init(int32_t on) { return SingleInit(on, 1, 22); }

int32_t GeCombinerCh67Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh67, code, a, b);
}
int32_t GeCombinerCh67Page_Init(int32_t on) { return SingleInit(on, 1, 21); }

int32_t GeCombinerCh678Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh678, code, a, b);
}
int32_t GeCombinerCh678Page_Init(int32_t on) { return SingleInit(on, 1, 22); }

int32_t GeCombinerCh78Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh78, code, a, b);
}
int32_t GeCombinerCh78Page_Init(int32_t on) { return SingleInit(on, 1, 21); }

int32_t GeCombinerTwo58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kTwo58, code, a, b);
}
int32_t GeCombinerTwo58Page_Init(int32_t on) { return TwoCombinersInit(on, 1); }

int32_t GeCombinerCh5678Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kCh5678, code, a, b);
}
int32_t GeCombinerCh5678Page_Init(int32_t on) { return SingleInit(on, 1, 37); }

int32_t GeCombinerPairs58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kPairs58, code, a, b);
}
// With the first unit serving two pairs (model 64 in mode 6) one unit fewer drives the group.
int32_t GeCombinerPairs58Page_Init(int32_t on) {
  return Dme_IsModel64Mode6() ? PairsInit(on, 2, 2, 3) : PairsInit(on, 2, 3, 4);
}

int32_t GeCombinerPair56Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Combiner_Proc(kPair56, code, a, b);
}
int32_t GeCombinerPair56Page_Init(int32_t on) {
  if (on && !Dme_IsFullSetModel(DmeModelValueCopy[2])) BT_SetInhibit(21, 1);
  return 0;
}
