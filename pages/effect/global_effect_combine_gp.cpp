// The Global Effect Combine Gp Select pages: the buttons, then the page code. The server reports
// the groups that can be combined (Available) and those that are (Set) as bit masks; the buttons
// are usable for the available groups, light for the set ones, and set or reset their group.
#include "pages/effect/global_effect_combine_gp.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

#define GE_GROUP(id, label, item) DmeToggle(id, label, "LOCAL@Combine Gp Select@" item "#*")

const ButtonRecord GeCombineGpSelectButtons[] = {
    GE_GROUP(17, "Ch1+Ch2", "Ch12"),          GE_GROUP(18, "Ch2+Ch3", "Ch23"),
    GE_GROUP(19, "Ch3+Ch4", "Ch34"),          GE_GROUP(20, "Ch1+Ch2\n+Ch3", "Ch123"),
    GE_GROUP(21, "Ch2+Ch3\n+Ch4", "Ch234"),   GE_GROUP(22, "Ch1+Ch2\n+Ch3+Ch4", "Ch1234"),
    DME_BUTTONS_END,
};

const ButtonRecord GeCombineGpSelect58Buttons[] = {
    GE_GROUP(17, "Ch5+Ch6", "Ch12"),          GE_GROUP(18, "Ch6+Ch7", "Ch23"),
    GE_GROUP(19, "Ch7+Ch8", "Ch34"),          GE_GROUP(20, "Ch5+Ch6\n+Ch7", "Ch123"),
    GE_GROUP(21, "Ch6+Ch7\n+Ch8", "Ch234"),   GE_GROUP(22, "Ch5+Ch6\n+Ch7+Ch8", "Ch1234"),
    DME_BUTTONS_END,
};

const ButtonRecord GeCombineGpSelectPairsButtons[] = {
    GE_GROUP(17, "Ch1+Ch2", "Ch12"),
    GE_GROUP(18, "Ch3+Ch4", "Ch34"),
    DME_BUTTONS_END,
};

const ButtonRecord GeCombineGpSelectPairs58Buttons[] = {
    GE_GROUP(17, "Ch5+Ch6", "Ch12"),
    GE_GROUP(18, "Ch7+Ch8", "Ch34"),
    DME_BUTTONS_END,
};

#undef GE_GROUP

const PageProcPair GeCombineGpSelectPagePair = {GeCombineGpSelectPage_Proc, GeCombineGpSelectPage_Init};
const PageProcPair GeCombineGpSelectPairsPagePair = {GeCombineGpSelectPairsPage_Proc,
                                                     GeCombineGpSelectPairsPage_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kLogLevel = 9;
constexpr int32_t kLogCategory = 10;
constexpr int32_t kFirstButton = 17;
constexpr int32_t kGroups = 6;
constexpr int32_t kGroupBits = (1 << kGroups) - 1;  // the masks' bits 0-5
constexpr int32_t kPairBit = 1;

// The six groups in bit order: the LOCAL item of each group's button, and its word there.
constexpr const char* kGroupItems[kGroups] = {
    "LOCAL@Combine Gp Select@Ch12",  "LOCAL@Combine Gp Select@Ch23",  "LOCAL@Combine Gp Select@Ch34",
    "LOCAL@Combine Gp Select@Ch123", "LOCAL@Combine Gp Select@Ch234", "LOCAL@Combine Gp Select@Ch1234",
};

// The menu group a page serves: its name as the server spells it in the items (at most 7
// characters), and whether the page subscribed the group's items.
constexpr size_t kGroupNameSize = 8;
struct GroupPage {
  char group[kGroupNameSize];
  int32_t subscribed;
};
GroupPage g_six = {};
GroupPage g_pairs = {};

// The group named by the second part of the page's title: 0 Ch1-Ch4, 1 Ch5-Ch8, -1 another.
int32_t TakeGroup(GroupPage& page) {
  const char* part = Page_TitlePart(1);
  if (!part) part = "";
  SafeStrCopy(page.group, part, sizeof page.group);
  page.subscribed = 0;
  // The whole title part is compared: a longer one cut to 7 characters is no group.
  if (std::strcmp(part, "Ch1-Ch4") == 0) return 0;
  if (std::strcmp(part, "Ch5-Ch8") == 0) return 1;
  Log(kLogLevel, kLogCategory, "Combine Gp Select: no channel group [%s] in the page title", page.group);
  return -1;
}

// A DME unit whose groups can be chosen: a model of setting 2 or more but 3, on the SDI interface.
bool OffersGroups(int32_t setting, int32_t sdi) { return setting >= 2 && setting != 3 && sdi == 1; }

// A group mask value; false (nothing changes) for a value that is no mask.
bool ReadMask(const char* what, intptr_t value, int32_t* mask) {
  if (!Num_Read(what, Dme_Text(value), 0, INT32_MAX, mask)) return false;
  *mask &= kGroupBits;
  return true;
}

void PutGroup(const char* group, bool set_now, int32_t bit) {
  Net_SendCommandF("put Global Effect@%s@Combine Gp Select@%s#%d", group, set_now ? "Reset" : "Set", bit);
}

}  // namespace

// ---- Six groups ---------------------------------------------------------------------------------------------

int32_t GeCombineGpSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a != 0) {
    const char* path = Dme_Text(a);
    int32_t mask = 0;
    if (std::strstr(path, "Combine Gp Select@Available")) {
      if (!ReadMask("Combine Gp Select Available", b, &mask)) return 0;
      // In 3D mode only the first two channels can be combined.
      if (ThreeDMode == 1) mask &= 1;
      for (int32_t k = 0; k < kGroups; ++k) Ge_ReleaseWhen(kFirstButton + k, (mask & (1 << k)) != 0);
    } else if (std::strstr(path, "Combine Gp Select@Set")) {
      if (!ReadMask("Combine Gp Select Set", b, &mask)) return 0;
      for (int32_t k = 0; k < kGroups; ++k) Ge_PostLocal(kGroupItems[k], (mask & (1 << k)) != 0);
    }
  } else if (code == LMSG_BTNSEL) {
    for (int32_t k = 0; k < kGroups; ++k)
      if (Dme_TextIs(a, kGroupItems[k])) PutGroup(g_six.group, BT_IsOn(kFirstButton + k) != 0, 1 << k);
  }
  return 0;
}

int32_t GeCombineGpSelectPage_Init(int32_t on) {
  if (!on) {
    if (g_six.subscribed) {
      Net_SendCommandF("remove Global Effect@%s@Combine Gp Select@Available", g_six.group);
      Net_SendCommandF("remove Global Effect@%s@Combine Gp Select@Set", g_six.group);
    }
    return 0;
  }
  const int32_t unit = TakeGroup(g_six);
  if (unit < 0 || !OffersGroups(GL_DmeModel[unit], GL_DmeSdiIF[unit])) {
    Dme_InhibitSpan(17, 22);
    return 0;
  }
  if (ThreeDMode == 1) Dme_InhibitSpan(18, 22);
  g_six.subscribed = 1;
  Net_SendCommandF("add Global Effect@%s@Combine Gp Select@Available", g_six.group);
  Net_SendCommandF("add Global Effect@%s@Combine Gp Select@Set", g_six.group);
  return 0;
}

// ---- Pairs --------------------------------------------------------------------------------------------------

namespace {

// A pair of channels on a unit of its own, with its button and the word of that button's item.
struct PairItems {
  const char* name;
  const char* available;
  const char* set;
  int32_t button;
  const char* local;
};
constexpr PairItems kPairs[4] = {
    {"Ch1-Ch2", "Global Effect@Ch1-Ch2@Combine Gp Select@Available", "Global Effect@Ch1-Ch2@Combine Gp Select@Set",
     17, "LOCAL@Combine Gp Select@Ch12"},
    {"Ch3-Ch4", "Global Effect@Ch3-Ch4@Combine Gp Select@Available", "Global Effect@Ch3-Ch4@Combine Gp Select@Set",
     18, "LOCAL@Combine Gp Select@Ch34"},
    {"Ch5-Ch6", "Global Effect@Ch5-Ch6@Combine Gp Select@Available", "Global Effect@Ch5-Ch6@Combine Gp Select@Set",
     17, "LOCAL@Combine Gp Select@Ch12"},
    {"Ch7-Ch8", "Global Effect@Ch7-Ch8@Combine Gp Select@Available", "Global Effect@Ch7-Ch8@Combine Gp Select@Set",
     18, "LOCAL@Combine Gp Select@Ch34"},
};

// The first of the two pairs of the page's group, -1 for a title without a group.
int32_t g_first_pair = -1;

}  // namespace

int32_t GeCombineGpSelectPairsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (g_first_pair < 0) return 0;
  for (int32_t p = g_first_pair; p < g_first_pair + 2; ++p) {
    const PairItems& pair = kPairs[p];
    int32_t mask = 0;
    if (code == MSG_ITEM && Dme_TextIs(a, pair.available)) {
      if (ReadMask("Combine Gp Select Available", b, &mask)) Ge_ReleaseWhen(pair.button, (mask & kPairBit) != 0);
    } else if (code == MSG_ITEM && Dme_TextIs(a, pair.set)) {
      if (ReadMask("Combine Gp Select Set", b, &mask)) Ge_PostLocal(pair.local, (mask & kPairBit) != 0);
    } else if (code == LMSG_BTNSEL && Dme_TextIs(a, pair.local)) {
      PutGroup(pair.name, BT_IsOn(pair.button) != 0, kPairBit);
    }
  }
  return 0;
}

int32_t GeCombineGpSelectPairsPage_Init(int32_t on) {
  if (!on) {
    if (g_pairs.subscribed && g_first_pair >= 0)
      for (int32_t p = g_first_pair; p < g_first_pair + 2; ++p) {
        Net_SendCommandF("remove %s", kPairs[p].available);
        Net_SendCommandF("remove %s", kPairs[p].set);
      }
    return 0;
  }
  const int32_t group = TakeGroup(g_pairs);
  g_first_pair = group < 0 ? -1 : 2 * group;
  if (group < 0) {
    Dme_InhibitEach({17, 18});
    return 0;
  }
  // Each pair's unit (DME1, DME2 or DME3, DME4) is tested with the SDI flag of the group's first
  // unit; both read the copy rows.
  const int32_t sdi = GL_DmeSdiIFCopy[group];
  for (int32_t p = g_first_pair; p < g_first_pair + 2; ++p) {
    if (!OffersGroups(DmeModelValueCopy[p], sdi)) {
      BT_SetInhibit(kPairs[p].button, 1);
      continue;
    }
    g_pairs.subscribed = 1;
    Net_SendCommandF("add %s", kPairs[p].available);
    Net_SendCommandF("add %s", kPairs[p].set);
  }
  return 0;
}
