// The bank DME wipe Edge/Direction page: its two button tables and the page code (pattern classes,
// channel select, the edge control of the selected channels, pattern limit and the edge fill).
#include "pages/operation/dme_wipe_edge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

// ---- Descriptors ------------------------------------------------------------------------------------------

namespace {

// Both knobs are bound to the bank's items by the page.
constexpr KnobRecord kPatternLimitKnobs[] = {MeKnob(1, "Pattern Limit", 0, 100, "LOCAL"), ME_KNOBS_END};
constexpr KnobRecord kTransitionRateKnobs[] = {MeKnob(1, "Transition\nRate", 0, 999, "LOCAL", ME_KNOB_INT),
                                               ME_KNOBS_END};
// Unlike the two LOCAL knob tables above, these rows name their items themselves, so the page code
// has no bind function for them. Hue is given as 359.99 then 0, the reverse of the order in the
// other rows.
constexpr KnobRecord kFlatColorKnobs[] = {
    MeKnob(1, "Luminance", 0, 100, "~1@Wipe@Edge/Direction@Edge Fill@Matte@Luminance"),
    MeKnob(2, "Saturation", 0, 100, "~1@Wipe@Edge/Direction@Edge Fill@Matte@Saturation"),
    MeKnob(3, "Hue", 359.99, 0, "~1@Wipe@Edge/Direction@Edge Fill@Matte@Hue"), ME_KNOBS_END};

// These ids are also used as ranges: InhibitLocked walks 17 to 22 and kBorder to kSecondCh, so the
// ids inside those runs must stay consecutive.
enum EdgeDirButton : int32_t {
  kNormal = 17,
  kPatternLimit = 20,
  kIndepend = 22,
  kBorder = 33,
  kSoftBorder = 34,
  kFirstCh = 35,
  kSecondCh = 36,
  kThirdCh = 37,
  kMatte = 51,
};

// Rows shared by both tables, which differ only in button 51. The Direction rows carry "~" paths
// that no branch of OnButton matches; the LOCAL rows rely on OnButton to turn a touch into a
// command for the bank.
#define DME_EDGE_DIRECTION_ROWS                                                                               \
  MeButton(17, 17, BT_TOGGLE, "Normal", "Direction", {{"~@Direction@Normal#*"}}),                            \
      MeButton(18, 18, BT_TOGGLE, "Normal\n/Reverse", "Direction", {{"~@Direction@Normal/Reverse#*"}}),       \
      MeButton(19, 19, BT_TOGGLE, "Reverse", "Direction", {{"~@Direction@Reverse#*"}}),                      \
      MeButton(kPatternLimit, 20, BT_TOGGLE, "Pattern\nLimit", nullptr, {{"LOCAL@Edge/Direction@Pattern Limit#*"}}, \
               KnobTable(kPatternLimitKnobs)),                                                                \
      MeButton(21, 21, BT_SELECT, "Auto Trans\nRate", "Pattern Limit Release",                                \
               {{"LOCAL@Edge/Direction@Pattern Limit Release#Auto"}}),                                        \
      MeButton(kIndepend, 22, BT_SELECT, "Independ\nTrans Rate", "Pattern Limit Release",                     \
               {{"LOCAL@Edge/Direction@Pattern Limit Release#Independ"}}, KnobTable(kTransitionRateKnobs)),    \
      MeButton(kBorder, 33, BT_SELECT_CLEAR, "Border", "Edge", {{"LOCAL@Edge/Direction@Edge#Border"}},        \
               KnobTable(DmeBorderKnobs)),                                                                    \
      MeButton(kSoftBorder, 34, BT_SELECT_CLEAR, "Soft\nBorder", "Edge", {{"LOCAL@Edge/Direction@Edge#Soft"}}, \
               KnobTable(DmeSoftBorderKnobs)),                                                                \
      MeButton(kFirstCh, 35, BT_TOGGLE, "1st Ch", "Ch Select", {{"LOCAL@Edge/Direction@Ch Select@1st Ch#*"}}), \
      MeButton(kSecondCh, 36, BT_TOGGLE, "2nd Ch", "Ch Select", {{"LOCAL@Edge/Direction@Ch Select@2nd Ch#*"}}), \
      MeButton(kThirdCh, 37, BT_TOGGLE, "3rd Ch", "Ch Select", {{"LOCAL@Edge/Direction@Ch Select@3rd Ch#*"}})

}  // namespace

const ButtonRecord MeDmeWipeEdgeDirectionButtons[] = {
    DME_EDGE_DIRECTION_ROWS,
    MeButton(kMatte, 51, BT_JUMP, "DME Bkgd\nMatte\nAdjust", nullptr, {{"#+11540001"}}),
    ME_BUTTONS_END,
};

// Here button 51 selects and opens the flat colour knobs instead of jumping to another page.
// Create builds this table when MeModel_SplitTakesBank() holds and notes that in S.split_table.
const ButtonRecord MeDmeWipeEdgeDirectionMp2Buttons[] = {
    DME_EDGE_DIRECTION_ROWS,
    MeButton(kMatte, 51, BT_SELECT_ONLY, "Flat Color", nullptr, {{"LOCAL@Edge/Direction@Flat Color"}},
             KnobTable(kFlatColorKnobs)),
    ME_BUTTONS_END,
};

#undef DME_EDGE_DIRECTION_ROWS

// ---- Page code ------------------------------------------------------------------------------------------

DmeEdgeDirStateRecord DmeEdgeDirState = {};

namespace {

DmeEdgeDirStateRecord& S = DmeEdgeDirState;
// Built from S.prefix on entry and kept until the next entry, so the commands sent on leaving name
// the same bank as those sent on entering.
char g_edge_base[ME_PATH_SIZE];
// The button that was selected before the touch being handled: a touch that selects a button
// without its press only chooses its knobs.
int32_t g_selected_before = -1;

constexpr int32_t kCompactModel = 256;
bool Compact() { return SystemType == kCompactModel; }
// swmenu4 hides its buttons on the split model as on the compact one.
bool CompactLook() { return Compact() || (build::FourMe && SystemType == ME_MODEL_SPLIT); }
// Greying or releasing a hidden button would show it again: a hidden 3rd Ch is left as it is.
void SetThirdCh(int32_t inhibit) {
  if (!CompactLook()) BT_SetInhibit(kThirdCh, inhibit);
}

// Built anew for each call, so the shared edge code gets the channel count and current channel of
// that moment. A change to S.current therefore has to come after any removal meant for the old
// channel.
DmeEdgeTarget EdgeTarget() {
  return {g_edge_base, "LOCAL@Edge/Direction@Edge", kBorder, kSoftBorder, S.count, S.selected, S.current,
          DmeEdgeDir_UnsubscribeKnobItems};
}

const char* const kChannelLamps[3] = {"LOCAL@Edge/Direction@Ch Select@1st Ch",
                                      "LOCAL@Edge/Direction@Ch Select@2nd Ch",
                                      "LOCAL@Edge/Direction@Ch Select@3rd Ch"};

// Greys the whole page, on entry when it is locked and when the sub wipe is reported disabled.
// Releasing is split in two: OnValue frees 17 to 22 and 51, while 33 to 37 wait for OnPattern,
// because their state depends on the pattern.
void InhibitLocked() {
  for (int32_t id = 17; id <= 22; ++id) BT_SetInhibit(id, 1);
  for (int32_t id = kBorder; id <= kSecondCh; ++id) BT_SetInhibit(id, 1);
  if (!Compact()) SetThirdCh(1);
  BT_SetInhibit(kMatte, 1);
}

// The table row only says LOCAL, so the bank's items are put in here: when the knobs of this
// button are created, or on entry if the button is already selected.
void BindPatternLimit() {
  char path[ME_PATH_SIZE];
  std::snprintf(path, sizeof path, "%s@DME Wipe@Edge/Direction@Pattern Limit@Pattern Limit", S.prefix);
  NB_ChangeItem(1, path);
  std::snprintf(path, sizeof path, "%s@DME Wipe@Edge/Direction@Pattern Limit@Trans Rate", S.prefix);
  NB_ChangeItem(2, path);
}

// Needed again whenever knob 1 may have served something else: after a touch on Independ, after a
// channel change, and when Independ is reported while its button is selected.
void BindIndependRate() {
  char path[ME_PATH_SIZE];
  std::snprintf(path, sizeof path, "%s@DME Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate",
                S.prefix);
  NB_ChangeItem(1, path);
}

// The word is "add" or "remove" and n counts from 1, unlike S.current. With "add" and 2 it sends
// "add <base>@Border@2" and "add <base>@Soft Border@2".
void EdgeItems(const char* word, int32_t n) {
  Net_SendCommandF("%s %s@Border@%d", word, g_edge_base, n);
  Net_SendCommandF("%s %s@Soft Border@%d", word, g_edge_base, n);
}

// Fits the edge and channel buttons to a reported pattern, then selects all its channels and adds
// their edge items. A mosaic pattern greys these buttons and puts their lamps out, and returns
// before S.count and S.selected are touched. The caller ignores the result.
int32_t OnPattern(const char* value) {
  if (DmeWipe_PageLocked()) return -1;
  // Has to precede the reset of S.current below, as the removal works on a target built from the
  // channel that is current now.
  DmeEdgeDir_UnsubscribeKnobItems();
  // The resizer patterns are not folded here.
  if (DmeWipe_IsMosaic(std::atoi(value))) {
    BT_SetInhibit(kBorder, 1);
    BT_SetInhibit(kSoftBorder, 1);
    BT_SetInhibit(kFirstCh, 1);
    BT_SetInhibit(kSecondCh, 1);
    Local_Post("LOCAL@Edge/Direction@Edge#false");
    MeLocal_Post(kChannelLamps[0], "false");
    MeLocal_Post(kChannelLamps[1], "false");
    if (!Compact()) {
      SetThirdCh(1);
      MeLocal_Post(kChannelLamps[2], "false");
    }
    return 0;
  }
  BT_SetInhibit(kBorder, 0);
  BT_SetInhibit(kSoftBorder, 0);
  const int32_t count = DmeWipe_ChannelCount(value);
  // One and two channels differ only in the 2nd Ch button: with 2 it is free and lit, with 1 it is
  // grey and dark. The 3rd Ch is grey and dark in both cases.
  if (count == 1 || count == 2) {
    BT_SetInhibit(kFirstCh, 0);
    BT_SetInhibit(kSecondCh, count == 2 ? 0 : 1);
    MeLocal_Post(kChannelLamps[0], "true");
    MeLocal_Post(kChannelLamps[1], BoolString(count == 2));
    if (!Compact()) {
      SetThirdCh(1);
      MeLocal_Post(kChannelLamps[2], "false");
    }
  } else if (count == 3) {
    if (Compact()) return 0;
    BT_SetInhibit(kFirstCh, 0);
    BT_SetInhibit(kSecondCh, 0);
    SetThirdCh(0);
    for (const char* lamp : kChannelLamps) MeLocal_Post(lamp, "true");
  } else {
    return -1;
  }
  S.count = count;
  // A count of 2 gives selected = 1, 1, 0 and current = 0, so a new pattern starts with all its
  // channels chosen and the first one shown.
  for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) S.selected[ch] = ch < count ? 1 : 0;
  S.current = 0;
  for (int32_t n = 1; n <= S.count; ++n) EdgeItems("add", n);
  return 0;
}

// Sorts reports by substring, so the order of the tests matters: "Pattern Limit Release" contains
// "Pattern Limit", which contains "Pattern". The longer names must be tested first, or a limit
// report would be taken for a new pattern.
void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "Panel@Common@Knob")) {
    const int32_t knob = DmeWipe_PanelKnob(path);
    int32_t clicks = 0;
    if (!DmeWipe_PanelClicks(value, &clicks)) return;
    // Panel clicks act only while Border or Soft Border is the selected button; otherwise they are
    // dropped.
    if (BT_GetSelected() == kBorder) DmeEdge_Panel(EdgeTarget(), false, knob, clicks);
    else if (BT_GetSelected() == kSoftBorder) DmeEdge_Panel(EdgeTarget(), true, knob, clicks);
    return;
  }
  // LOCAL paths are the page's own lamps, which this code posts itself, so they are not taken as
  // reports from the bank.
  if (std::strstr(path, "LOCAL")) return;
  if (const int32_t knob = DmeEdge_KnobOfPath(path)) {
    NB_SetVar(knob, std::atof(value));
    return;
  }
  const bool border = std::strstr(path, "Edge@Border") != nullptr;
  if (border || std::strstr(path, "Edge@Soft Border")) {
    const int32_t n = DmeWipe_PathChannel(path, 6);
    if (n < 0) return;
    if (border) DmeEdge_OnBorder(EdgeTarget(), &S.edge, n, value);
    else DmeEdge_OnSoftBorder(EdgeTarget(), &S.edge, n, value);
    return;
  }
  if (std::strstr(path, "Pattern Limit Release")) {
    const bool independ = std::strcmp(value, "Independ") == 0;
    // Items below the release, such as the Independ transition rate, also match this branch; their
    // numeric values are neither word and end here.
    if (!independ && std::strcmp(value, "Auto") != 0) return;
    MeLocal_Post("LOCAL@Edge/Direction@Pattern Limit Release", value);
    if (independ && BT_GetSelected() == kIndepend) BindIndependRate();
    return;
  }
  // This is the amount shown on the knob, not the on/off state, which has the shorter path handled
  // next.
  if (std::strstr(path, "Pattern Limit@Pattern Limit")) return;
  if (std::strstr(path, "Pattern Limit")) {
    const bool on = std::strcmp(value, "true") == 0;
    if (!on && std::strcmp(value, "false") != 0) return;
    MeLocal_Post("LOCAL@Edge/Direction@Pattern Limit", BoolString(on));
    // Only a report changes this flag. OnButton sends its opposite, so a touch toggles what the
    // bank last reported.
    S.pattern_limit = on ? 1 : 0;
    return;
  }
  if (std::strstr(path, "Pattern")) {
    OnPattern(value);
    return;
  }
  if (std::strstr(path, "DME Wipe Sub Enable") && PageId_Category(0) == 2) {
    if (MeValue_True(value)) {
      for (int32_t id = 17; id <= 22; ++id) BT_SetInhibit(id, 0);
      BT_SetInhibit(kMatte, 0);
      // Asks for the pattern again, since OnPattern is what sets buttons 33 to 37 after the lock.
      Net_SendCommandF("read %s@DME Wipe@Pattern Select@Pattern", S.prefix);
    } else {
      DmeEdgeDir_UnsubscribeKnobItems();
      InhibitLocked();
    }
  }
}

// Toggles channel k, counted from 0, while keeping at least one channel selected and S.current on
// the lowest selected one. From 1, 1, 0 a touch on k = 0 leaves 0, 1, 0 and moves current to 1.
void SelectChannel(int32_t k) {
  if (S.count <= 1) return;
  DmeEdgeDir_UnsubscribeKnobItems();
  constexpr int32_t kThird = 2;
  if (k == kThird && Compact()) return;
  if (S.selected[k]) {
    bool other = false;
    for (int32_t ch = 0; ch < 3; ++ch) other = other || (ch != k && S.selected[ch]);
    if (!other) {
      // One channel always stays selected.
      const int32_t fallback = k == 0 ? 1 : 0;
      S.selected[fallback] = 1;
      MeLocal_Post(kChannelLamps[fallback], "true");
    }
    S.selected[k] = 0;
    for (int32_t ch = 0; ch < 3; ++ch) {
      if (!S.selected[ch]) continue;
      S.current = ch;
      break;
    }
    MeLocal_Post(kChannelLamps[k], "false");
  } else {
    S.selected[k] = 1;
    MeLocal_Post(kChannelLamps[k], "true");
    // The new channel becomes current only if it is now the lowest. The third one cannot be, as
    // another channel is always selected already.
    if (k == 0 || (k == 1 && !S.selected[0])) S.current = k;
  }
  EdgeItems("add", S.current + 1);
  // The knob items were removed above, so the knobs are bound again for whichever button is
  // selected.
  if (BT_GetSelected() == kIndepend) BindIndependRate();
  else DmeEdge_OpenSelected(EdgeTarget(), &S.edge);
}

void OnButton(const char* path, const char* value, intptr_t c) {
  for (int32_t k = 0; k < 3; ++k) {
    // Skips the common front part of the lamp path, so the match is on "Ch Select@1st Ch" and the
    // like.
    if (!std::strstr(path, kChannelLamps[k] + std::strlen("LOCAL@Edge/Direction@"))) continue;
    SelectChannel(k);
    return;
  }
  if (std::strstr(path, "Edge/Direction@Edge")) {
    DmeEdge_Touch(EdgeTarget(), &S.edge, value);
    return;
  }
  if (std::strstr(path, "Pattern Limit Release")) {
    if (std::strcmp(value, "Auto") == 0) {
      Net_SendCommandF("put %s@DME Wipe@Edge/Direction@Pattern Limit Release#%s", S.prefix, value);
    } else if (std::strcmp(value, "Independ") == 0) {
      DmeEdgeDir_UnsubscribeKnobItems();
      Net_SendCommandF("put %s@DME Wipe@Edge/Direction@Pattern Limit Release#%s", S.prefix, value);
      BindIndependRate();
    }
    return;
  }
  if (std::strstr(path, "Pattern Limit")) {
    DmeEdgeDir_UnsubscribeKnobItems();
    // The first touch only selects the button and brings up its knobs; a touch while it was
    // already selected sends the toggle. With S.pattern_limit at 1 that is "#false", and the lamp
    // follows when the bank reports back.
    if (c == 0 && g_selected_before == kPatternLimit)
      Net_SendCommandF("put %s@DME Wipe@Edge/Direction@Pattern Limit#%s", S.prefix, BoolStringNot(S.pattern_limit));
    return;
  }
  if (std::strstr(path, "Edge/Direction@Flat Color")) {
    DmeEdgeDir_UnsubscribeKnobItems();
    if (c == 0 && g_selected_before == kMatte) Net_SendCommandF("put %s@Wipe@Edge/Direction@Edge Fill#Matte", S.prefix);
  }
}

}  // namespace

void DmeEdgeDir_UnsubscribeKnobItems() {
  const DmeEdgeTarget edge = EdgeTarget();
  DmeEdge_RemoveKnobItems(edge, &S.edge);
}

int32_t MeDmeWipeEdgeDirection_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    // Sampled on every tick, so that when a touch arrives this still holds the selection from
    // before it.
    case MSG_TICK: g_selected_before = BT_GetSelected(); break;
    case MSG_ITEM:
      if (a) OnValue(reinterpret_cast<const char*>(a), MeText(b));
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a), MeText(b), c);
      // Must follow OnButton, which compares against the earlier selection; updated first, a
      // selecting touch would already count as a second one.
      g_selected_before = BT_GetSelected();
      break;
    case LMSG_KNOBFVAR:
      if (c == 0) break;
      if (BT_GetSelected() == kBorder) DmeEdge_KnobValue(EdgeTarget(), false, static_cast<int32_t>(a), DmeKnob_Value(b));
      else if (BT_GetSelected() == kSoftBorder)
        DmeEdge_KnobValue(EdgeTarget(), true, static_cast<int32_t>(a), DmeKnob_Value(b));
      break;
    case LMSG_KNOBDEFAULT:
      if (BT_GetSelected() == kBorder) DmeEdge_Default(EdgeTarget(), false, static_cast<int32_t>(a));
      else if (BT_GetSelected() == kSoftBorder) DmeEdge_Default(EdgeTarget(), true, static_cast<int32_t>(a));
      break;
    case LMSG_KNOBCREATE:
      if (static_cast<int32_t>(a) == kPatternLimit && BT_GetSelected() == kPatternLimit) BindPatternLimit();
      break;
    default: break;
  }
  return 0;
}

// With on = 0 it takes back the page's items and returns 1; otherwise it sets the page up and
// returns 0. S outlives the visit, so the edge flags are cleared on leaving.
int32_t MeDmeWipeEdgeDirection_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s@DME Wipe@Pattern Select@Pattern", S.prefix);
    Net_SendCommandF("remove %s@DME Wipe@Edge/Direction@Pattern Limit", S.prefix);
    Net_SendCommandF("remove %s@DME Wipe@Edge/Direction@Pattern Limit Release", S.prefix);
    // Runs before the edge flags are zeroed below, because the removal is given S.edge to work
    // from.
    DmeEdgeDir_UnsubscribeKnobItems();
    for (int32_t n = 1; n <= S.count && n <= DME_WIPE_CHANNELS; ++n) EdgeItems("remove", n);
    S.edge.border_on = 0;
    S.edge.soft_on = 0;
    for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) S.edge.border[ch] = S.edge.soft[ch] = 0;
    return 1;
  }
  S.split_table = 0;
  if (MeModel_SplitTakesBank()) {
    BT_Create(MeDmeWipeEdgeDirectionMp2Buttons, 0);
    S.split_table = 1;
  }
  // The prefix comes first, since the edge base and all the commands below are built from it.
  DmeWipe_BankName(S.prefix, sizeof S.prefix);
  std::snprintf(g_edge_base, sizeof g_edge_base, "%s@DME Wipe@Edge/Direction@Edge", S.prefix);
  if (DmeWipe_PageLocked()) InhibitLocked();
  // No edge items are added here: the pattern report leads to OnPattern, which knows how many
  // channels to add.
  Net_SendCommandF("add %s@DME Wipe@Pattern Select@Pattern", S.prefix);
  Net_SendCommandF("add %s@DME Wipe@Edge/Direction@Pattern Limit", S.prefix);
  Net_SendCommandF("add %s@DME Wipe@Edge/Direction@Pattern Limit Release", S.prefix);
  if (BT_GetSelected() == kPatternLimit) BindPatternLimit();
  g_selected_before = BT_GetSelected();

  BankIndex bank;
  const bool known = MePage_BankIndex(&bank);
  if (!CompactLook()) {
    // The bank index is read only when known is true; for an unknown bank the button stays
    // visible.
    if (PageId_Category(0) != 2 && !S.split_table && known && !IsMp2OnMe(static_cast<int32_t>(bank)))
      BT_SetHidden(kMatte, 1);
  } else {
    BT_SetHidden(kThirdCh, 1);
    // swmenu4's split model is also its compact look: button 51 only on PGM/PST, whichever table
    // the bank took.
    if (!(std::strcmp(MePage_Bank(), "PGM/PST") == 0 && Swr_IsPresent())) BT_SetHidden(kMatte, 1);
  }
  return 0;
}

const PageProcPair MeDmeWipeEdgeDirectionPair = {MeDmeWipeEdgeDirection_Proc, MeDmeWipeEdgeDirection_Create};
