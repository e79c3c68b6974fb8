// The bank DME wipe Remove From Begin page: its buttons and the page code, which shares the bank
// name, channel count, current channel and in-use flags of the Modify page.
#include "pages/operation/dme_wipe_remove.h"

#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "pages/operation/dme_wipe_modify.h"
#include "pages/operation/dme_wipe_params.h"
#include "pages/operation/me_family.h"

namespace {

// The ids run without a gap from 17 to 22, because SetAll walks ranges: 17..19 is the crop row (18
// has no name here) and 20..22 the release row.
enum RemoveButton : int32_t {
  kCut = 17,
  kLinear = 19,
  kLast30 = 20,
  kLast5Release = 21,
  kOff = 22,
};

}  // namespace

const ButtonRecord MeDmeWipeRemoveFromBeginButtons[] = {
    MeButton(kCut, 17, BT_SELECT, "Cut", "Crop Transition", {{"LOCAL@Crop Trans#Cut"}}),
    MeButton(18, 18, BT_SELECT, "Last 5%", "Crop Transition", {{"LOCAL@Crop Trans#Last 5p"}}),
    MeButton(kLinear, 19, BT_SELECT, "Linear", "Crop Transition", {{"LOCAL@Crop Trans#Linear"}}),
    MeButton(kLast30, 20, BT_SELECT, "Last 30%", "Release Transition", {{"LOCAL@Crop After Trans#Last 30p"}}),
    MeButton(kLast5Release, 21, BT_SELECT, "Last 5%", "Release Transition", {{"LOCAL@Crop After Trans#Last 5p"}}),
    MeButton(kOff, 22, BT_SELECT, "Off", "Release Transition", {{"LOCAL@Crop After Trans#Off"}}),
    ME_BUTTONS_END,
};

namespace {

DmeWipeModifyStateRecord& S = DmeWipeModifyState;

// Off takes the place of the release row's Last 5% when the frame memory runs in its old mode.
constexpr int32_t kOffX0 = 504, kOffY0 = 272, kOffX1 = 588, kOffY1 = 337;
constexpr int32_t kSystemWithoutLast5 = 1;

// Last 5% of the release row stays hidden where the page hid it: on system type 1 and, since
// releasing a hidden button shows it again over Off, while New Frame Memory Mode is off.
void HideLast5Release() {
  if (SystemType == kSystemWithoutLast5 || NewFrameMemoryMode_Get() == 0) BT_SetHidden(kLast5Release, 1);
}

// Both ends are included, and on means inhibit 0.
void SetAll(int32_t first, int32_t last, bool on) {
  for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, on ? 0 : 1);
}

// Both limits are tested before the array is read, so a count above DME_WIPE_CHANNELS cannot index
// past in_use.
bool InUse(int32_t ch) { return ch >= 0 && ch < S.count && ch < DME_WIPE_CHANNELS && S.in_use[ch]; }

// Channels are numbered from 1 in the paths. The range comes from S.count, so the count has to be
// set before an add, and a remove covers the channels of the count stored at that moment.
void ChannelItems(const char* word) {
  for (int32_t n = 1; n <= S.count && n <= DME_WIPE_CHANNELS; ++n) {
    Net_SendCommandF("%s %s@DME Wipe@Modify@Remove From Begin@Crop Trans@%d", word, S.bankName, n);
    Net_SendCommandF("%s %s@DME Wipe@Modify@Remove From Begin@Crop After Trans@%d", word, S.bankName, n);
  }
}

}  // namespace

int32_t MeDmeWipeRemoveFromBegin_OnPattern(const char* value) {
  if (DmeWipe_PageLocked()) return -1;
  // The number is taken as received: the resizer patterns are not folded here.
  if (DmeWipe_IsMosaic(std::atoi(value))) {
    SetAll(kCut, kOff, false);
    // Follows SetAll, whose range takes in button 21 and could bring it back.
    HideLast5Release();
    return 0;
  }
  // Just the crop row is released here. The release row depends on the Crop Trans value, so it is
  // left to OnCropTrans, which handles the values of the items added below.
  SetAll(kCut, kLinear, true);
  const int32_t count = DmeWipe_ChannelCount(value);
  if (count < 1) return -1;
  S.count = count;
  // With a count of 2, flags 0 and 1 become 1 and the rest 0, channel 1 becomes the current one,
  // and ChannelItems sends four adds.
  for (int32_t ch = 0; ch < DME_WIPE_CHANNELS; ++ch) S.in_use[ch] = ch < count ? 1 : 0;
  S.current = 0;
  ChannelItems("add");
  return 0;
}

int32_t MeDmeWipeRemoveFromBegin_OnCropTrans(const char* path, const char* value) {
  if (DmeWipe_PageLocked()) return -1;
  const int32_t n = DmeWipe_PathChannel(path, 6);
  // Paths count channels from 1 and S.current from 0, so channel 1 matches current 0. Values of
  // other channels are dropped: the rows show one channel, though a touch writes to every channel
  // in use.
  if (n < 0 || n - 1 != S.current) return -1;
  MeLocal_Post("LOCAL@Crop Trans", value);
  // The release row can be used with Last 5p alone; after "Cut" or "Linear" buttons 20..22 are
  // inhibited.
  SetAll(kLast30, kOff, std::strcmp(value, "Last 5p") == 0);
  HideLast5Release();
  return 0;
}

int32_t MeDmeWipeRemoveFromBegin_OnCropAfterTrans(const char* path, const char* value) {
  const int32_t n = DmeWipe_PathChannel(path, 6);
  if (n < 0 || n - 1 != S.current) return -1;
  MeLocal_Post("LOCAL@Crop After Trans", value);
  return 0;
}

int32_t MeDmeWipeRemoveFromBegin_OnSubEnable(const char* value) {
  if (PageId_Category(0) != 2) return 0;
  // The answer to this read is handled by OnPattern, which releases the crop row or keeps the
  // buttons inhibited according to the pattern.
  if (MeValue_True(value)) Net_SendCommandF("read %s@DME Wipe@Pattern Select@Pattern", S.bankName);
  else SetAll(kCut, kOff, false);
  HideLast5Release();
  return 0;
}

namespace {

void Put(const char* item, const char* value) {
  for (int32_t ch = 0; ch < S.count; ++ch)
    if (InUse(ch))
      Net_SendCommandF("put %s@DME Wipe@Modify@Remove From Begin@%s@%d#%s", S.bankName, item, ch + 1, value);
}

}  // namespace

int32_t MeDmeWipeRemoveFromBegin_PutCropTrans(const char* value) {
  Put("Crop Trans", value);
  return 0;
}

int32_t MeDmeWipeRemoveFromBegin_PutCropAfterTrans(const char* value) {
  Put("Crop After Trans", value);
  return 0;
}

int32_t MeDmeWipeRemoveFromBegin_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Both branches look into the path text, so a message without one ends here.
  if (!a) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = MeText(b);
  if (code == MSG_ITEM) {
    // The two substrings cannot be confused: "@Crop Trans" does not occur in "@Crop After Trans",
    // where After follows Crop.
    if (std::strstr(path, "@Crop Trans")) MeDmeWipeRemoveFromBegin_OnCropTrans(path, value);
    else if (std::strstr(path, "@Crop After Trans")) MeDmeWipeRemoveFromBegin_OnCropAfterTrans(path, value);
    else if (std::strstr(path, "Pattern Select@Pattern")) MeDmeWipeRemoveFromBegin_OnPattern(value);
    else if (std::strstr(path, "DME Wipe Sub Enable")) MeDmeWipeRemoveFromBegin_OnSubEnable(value);
  } else if (code == LMSG_BTNSEL) {
    if (MePath_Is(a, "LOCAL@Crop Trans")) MeDmeWipeRemoveFromBegin_PutCropTrans(value);
    else if (MePath_Is(a, "LOCAL@Crop After Trans")) MeDmeWipeRemoveFromBegin_PutCropAfterTrans(value);
  }
  return 0;
}

int32_t MeDmeWipeRemoveFromBegin_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s@DME Wipe@Pattern Select@Pattern", S.bankName);
    // S.count still holds the last pattern's count, which gives the channels to remove.
    ChannelItems("remove");
    return 1;
  }
  // Stored before the first command, as the paths sent by this page start with it, the removes on
  // leaving included.
  DmeWipe_BankName(S.bankName, sizeof S.bankName);
  // Has to come before the hide below, since SetAll also covers button 21.
  if (DmeWipe_PageLocked()) SetAll(kCut, kOff, false);
  if (NewFrameMemoryMode_Get() == 0) {
    BT_SetHidden(kLast5Release, 1);
    BT_SetRect(kOff, kOffX0, kOffY0, kOffX1, kOffY1);
  }
  Net_SendCommandF("add %s@DME Wipe@Pattern Select@Pattern", S.bankName);
  return 0;
}

const PageProcPair MeDmeWipeRemoveFromBeginPair = {MeDmeWipeRemoveFromBegin_Proc, MeDmeWipeRemoveFromBegin_Create};
