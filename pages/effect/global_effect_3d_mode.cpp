// The Global Effect 3D Mode pages: the list and the two knob buttons, then the page code, which
// shows the four reported values and offers the knobs only while the system runs in 3D mode.
#include "pages/effect/global_effect_3d_mode.h"

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/text.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons and list ----------------------------------------------------------------------------------------

// The buttons only choose the knob column (Parallax and Disparity of the page's two channels).
#define GE_3D_BUTTONS(parallax_code, disparity_code)                                                  \
  DmeButton(49, BT_SELECT_ONLY, "Parallax", nullptr, {{"LOCAL@Parallax"}}, KnobCode(parallax_code)), \
      DmeButton(50, BT_SELECT_ONLY, "Disparity", nullptr, {{"LOCAL@Disparity"}}, KnobCode(disparity_code))

const ButtonRecord Ge3DModeButtons[] = {GE_3D_BUTTONS(123, 125), DME_BUTTONS_END};
const ButtonRecord Ge3DMode58Buttons[] = {GE_3D_BUTTONS(124, 126), DME_BUTTONS_END};

#undef GE_3D_BUTTONS

// Row names in column 0, a column per channel.
#define GE_3D_LIST(first, second) \
  {1, 3, 2, 100, 260, {nullptr, first, second}, {120, 120, 120}, {1, 1, 1}, 0, 1, 0, 260, 326, 0}

const ListRecord Ge3DModeLists[] = {GE_3D_LIST("Ch1", "Ch2"), {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
const ListRecord Ge3DMode58Lists[] = {GE_3D_LIST("Ch5", "Ch6"), {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};

#undef GE_3D_LIST

const PageProcPair Ge3DModePagePair = {Ge3DModePage_Proc, Ge3DModePage_Init};
const PageProcPair Ge3DMode58PagePair = {Ge3DMode58Page_Proc, Ge3DMode58Page_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kParallaxRow = 0, kDisparityRow = 1;

// The items of a group by row (Parallax, Disparity) and channel (the group's first, second).
struct ThreeDGroup {
  int32_t group;
  const char* items[2][2];
};

constexpr ThreeDGroup kCh1Ch4 = {0,
                                 {{"Global Effect@Ch1-Ch4@3D Mode@Parallax@1ch Parallax",
                                   "Global Effect@Ch1-Ch4@3D Mode@Parallax@2ch Parallax"},
                                  {"Global Effect@Ch1-Ch4@3D Mode@Disparity@1ch Disparity",
                                   "Global Effect@Ch1-Ch4@3D Mode@Disparity@2ch Disparity"}}};
constexpr ThreeDGroup kCh5Ch8 = {1,
                                 {{"Global Effect@Ch5-Ch8@3D Mode@Parallax@5ch Parallax",
                                   "Global Effect@Ch5-Ch8@3D Mode@Parallax@6ch Parallax"},
                                  {"Global Effect@Ch5-Ch8@3D Mode@Disparity@5ch Disparity",
                                   "Global Effect@Ch5-Ch8@3D Mode@Disparity@6ch Disparity"}}};

// The shown texts, kept for the whole run: the list cells point at them.
char g_values[2][2][2][GE_3D_VALUE_CHARS + 1];

void SendRow(const char* word, const ThreeDGroup& g, int32_t row) {
  Net_SendCommandF("%s %s", word, g.items[row][0]);
  Net_SendCommandF("%s %s", word, g.items[row][1]);
}

int32_t ThreeDInit(const ThreeDGroup& g, int32_t on) {
  if (!on) {
    SendRow("remove", g, kParallaxRow);
    SendRow("remove", g, kDisparityRow);
    return 0;
  }
  SendRow("add", g, kParallaxRow);
  List_SetCell(kList, 0, kParallaxRow, "Parallax");
  SendRow("add", g, kDisparityRow);
  List_SetCell(kList, 0, kDisparityRow, "Disparity");
  if (ThreeDMode == 0) Dme_InhibitEach({49, 50});
  return 0;
}

int32_t ThreeDProc(const ThreeDGroup& g, uint32_t code, intptr_t a, intptr_t b) {
  if (code != MSG_ITEM) return 0;
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t ch = 0; ch < 2; ++ch) {
      if (!Dme_TextIs(a, g.items[row][ch])) continue;
      char* text = g_values[g.group][row][ch];
      SafeStrCopy(text, Dme_Text(b), sizeof g_values[0][0][0]);
      List_SetCell(kList, ch + 1, row, text);
      return 0;
    }
  return 0;
}

}  // namespace

int32_t Ge3DModePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ThreeDProc(kCh1Ch4, code, a, b);
}
int32_t Ge3DModePage_Init(int32_t on) { return ThreeDInit(kCh1Ch4, on); }

int32_t Ge3DMode58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ThreeDProc(kCh5Ch8, code, a, b);
}
int32_t Ge3DMode58Page_Init(int32_t on) { return ThreeDInit(kCh5Ch8, on); }
