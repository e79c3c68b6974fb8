// The Global Effect Brick pages: the buttons, then the page code. A brick is built from three
// combined channels with the reference channel in front, so the Brick button is offered only from a
// reference channel that can start one: channel 1 or 2 for channels 1-3, channel 2 for channels 2-4
// (5 or 6 and 6 in the Ch5-Ch8 group). The rule is applied when the page is entered.
#include "pages/effect/global_effect_brick.h"

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/settings.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

// The side facing each way: how it is shaped, then whether its front and back faces are inverted.
#define GE_BRICK_SIDE(id, side)                                    \
  DmeChoice(id, "Crop", side, "~@" side "#Crop"), DmeChoice((id) + 1, "Compress", side, "~@" side "#Compress")
#define GE_BRICK_INVERT(id, face)                                         \
  DmeToggle(id, "Invert H", "~@" face "@Invert H#*", nullptr, face), \
      DmeToggle((id) + 1, "Invert V", "~@" face "@Invert V#*", nullptr, face)

const ButtonRecord GeBrickButtons[] = {
    DmeToggle(17, "Brick", "~@Brick#*"),
    GE_BRICK_SIDE(33, "Side H"),
    GE_BRICK_INVERT(35, "Side H Front"),
    GE_BRICK_INVERT(37, "Side H Back"),
    GE_BRICK_SIDE(49, "Side V"),
    GE_BRICK_INVERT(51, "Side V Front"),
    GE_BRICK_INVERT(53, "Side V Back"),
    DME_BUTTONS_END,
};

#undef GE_BRICK_SIDE
#undef GE_BRICK_INVERT

const PageProcPair GeBrickPagePair = {GeBrickPage_Proc, GeBrickPage_Init};
const PageProcPair GeBrickOffPagePair = {GeBrickOffPage_Proc, GeBrickOffPage_Init};
const PageProcPair GeBrick58PagePair = {GeBrick58Page_Proc, GeBrick58Page_Init};
const PageProcPair GeBrickOff58PagePair = {GeBrickOff58Page_Proc, GeBrickOff58Page_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kBrickButton = 17;

// One group: its second channel (the first whose combine flag counts), the reference masks of its
// first and second channel, and the items of the bricks that start there.
struct BrickGroup {
  int32_t c2;
  int32_t first_ref, second_ref;
  const char* first_item;
  const char* second_item;
  const char* local;  // the LOCAL Brick button's item
};

constexpr BrickGroup kCh1Ch4 = {2, 0x01, 0x02, "Global Effect@Ch1-Ch4@Brick@Ch1 Brick",
                                "Global Effect@Ch1-Ch4@Brick@Ch2 Brick", "LOCAL@Global Effect@Ch1-Ch4@Brick@Brick"};
constexpr BrickGroup kCh5Ch8 = {6, 0x10, 0x20, "Global Effect@Ch5-Ch8@Brick@Ch1 Brick",
                                "Global Effect@Ch5-Ch8@Brick@Ch2 Brick", "LOCAL@Global Effect@Ch5-Ch8@Brick@Brick"};

int32_t BrickInit(const BrickGroup& g, int32_t on) {
  if (!on) return 0;
  const bool first = SYS_DMEReference == g.first_ref, second = SYS_DMEReference == g.second_ref;
  const bool front3 = Ge_Combined(g.c2) && Ge_Combined(g.c2 + 1);  // channels 1-3 (5-7)
  const bool back3 = Ge_Combined(g.c2 + 1) && Ge_Combined(g.c2 + 2);  // channels 2-4 (6-8)
  Ge_ReleaseWhen(kBrickButton, (front3 && (first || second)) || (back3 && second));
  return 0;
}

int32_t BrickProc(const BrickGroup& g, uint32_t code, intptr_t a, intptr_t b) {
  const bool first = SYS_DMEReference == g.first_ref, second = SYS_DMEReference == g.second_ref;
  if (code == MSG_ITEM) {
    // The brick that starts at the reference channel is the one the LOCAL button shows.
    if ((first && Dme_TextIs(a, g.first_item)) || (second && Dme_TextIs(a, g.second_item)))
      Ge_PostLocal(g.local, Dme_TextIs(b, "true"));
  } else if (code == LMSG_BTNSEL && Dme_TextIs(a, g.local)) {
    // The button only switches a brick on.
    if (first) Net_SendCommandF("put %s#true", g.first_item);
    else if (second) Net_SendCommandF("put %s#true", g.second_item);
  }
  return 0;
}

int32_t BrickOffInit(int32_t on) {
  if (!on) return 0;
  BT_SetInhibit(kBrickButton, 1);
  Dme_InhibitSpan(33, 38);
  Dme_InhibitSpan(49, 54);
  return 0;
}

}  // namespace

int32_t GeBrickPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return BrickProc(kCh1Ch4, code, a, b);
}
int32_t GeBrickPage_Init(int32_t on) { return BrickInit(kCh1Ch4, on); }

int32_t GeBrickOffPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int32_t GeBrickOffPage_Init(int32_t on) { return BrickOffInit(on); }

int32_t GeBrick58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return BrickProc(kCh5Ch8, code, a, b);
}
int32_t GeBrick58Page_Init(int32_t on) { return BrickInit(kCh5Ch8, on); }

int32_t GeBrickOff58Page_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int32_t GeBrickOff58Page_Init(int32_t on) { return BrickOffInit(on); }
