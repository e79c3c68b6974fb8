// The DME Output page in its two layouts: the video clip levels of each DME output on knobs, a
// per-DME "default" of the three levels, and the jump to Monitor Output.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows three clip levels per DME in a list, with knobs to adjust them and a button that sends
// "default" for all three. Each Init works out which DMEs have a row, binds the text buffers to
// the cells, blocks what the hardware settings rule out and then subscribes. Values arrive through
// OnClipValue, which stores the text and refreshes the list. RowOf and Shown both depend on g_four
// and the two layout flags, so these must be set before any binding or subscribing.
#define DME_OUTPUT "Engineering Setup@DME@Output"

namespace {

// The order gives the second index of g_clip and, plus one, the list column.
constexpr const char* kLevels[3] = {"White Clip", "Dark Clip", "Chroma Clip"};
// Kept across visits and not cleared on entry, so BindRow shows the last known values until new
// ones arrive.
char g_clip[DME_UNITS][3][12];
bool g_four = false;
bool g_dme1_absent = false;  // base page: DME1's model setting has no outputs here
bool g_skip_dme2 = false;    // four-DME page in DME1-wide mode

bool Dme1Absent() { return GL_DmeModel[0] == 5 || (build::FourMe && GL_DmeModel[0] == 7); }

// The list row of DME n (1-based), -1 when it has none on the page. DME3 and DME4 on the two-DME
// layout and DME2 while DME1 spans four channels get none: their values would fill a row that
// names no DME (or, on the two-DME list, add one).
int32_t RowOf(int32_t n) {
  if (g_four) return g_skip_dme2 && n == 2 ? -1 : n - 1;
  if (n > 2) return -1;
  // With DME1 absent the list has a single row, so DME2 moves from row 1 to row 0.
  if (g_dme1_absent) return n == 2 ? 0 : -1;
  return n - 1;
}

// Decides which DMEs are subscribed and, on the four-DME page, which get their availability
// checked.
bool Shown(int32_t n) {
  if (g_four) return !(g_skip_dme2 && n == 2);
  return n == 2 || (n == 1 && !g_dme1_absent);
}

void BindRow(int32_t n) {
  const int32_t row = RowOf(n);
  // A DME without a row is skipped here, so callers need not test for it.
  if (row < 0) return;
  for (int32_t l = 0; l < 3; ++l) List_SetCell(1, l + 1, row, g_clip[n - 1][l]);
}

// On leaving, the flags still hold their values from entry, because the Init functions return
// before working them out again. The removes therefore match the earlier adds.
void Subscribe(const char* word) {
  for (int32_t n = 1; n <= (g_four ? DME_UNITS : 2); ++n) {
    if (!Shown(n)) continue;
    for (const char* level : kLevels) Net_SendCommandF("%s " DME_OUTPUT "@DME%d Video Clip@%s", word, n, level);
  }
}

void OnClipValue(const char* path, const char* value) {
  for (int32_t n = 1; n <= DME_UNITS; ++n) {
    for (int32_t l = 0; l < 3; ++l) {
      char item[96];
      std::snprintf(item, sizeof item, DME_OUTPUT "@DME%d Video Clip@%s", n, kLevels[l]);
      if (!sw::Equals(path, item)) continue;
      // The text is stored even for a DME without a row; only the binding below is skipped.
      SafeStrCopy(g_clip[n - 1][l], value, sizeof g_clip[n - 1][l]);
      BindRow(n);
      List_Refresh(1);
      return;
    }
  }
}

// Sends "default" for each level of the DME named by the button. The list is not touched here; new
// texts come in through OnClipValue.
void OnDefault(const char* path) {
  for (int32_t n = 1; n <= DME_UNITS; ++n) {
    char item[24];
    std::snprintf(item, sizeof item, "LOCAL@DME%d@Default", n);
    if (!sw::Equals(path, item)) continue;
    for (const char* level : kLevels) Net_SendCommandF("default " DME_OUTPUT "@DME%d Video Clip@%s", n, level);
  }
}

int32_t OutputProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) OnClipValue(sw::Text(a), sw::Text(b));
  else if (code == LMSG_BTNSEL) OnDefault(sw::Text(a));
  return 0;
}

const ListRecord kBaseList[] = {
    {1, 4, 2, 100, 76, {nullptr, "White Clip", "Dark Clip", "Chroma Clip"}, {120, 90, 90, 90}, {1, 999, 0, 0}, 0, 1, 1,
     76, 429, 0},
    DME_LISTS_END,
};
// Same columns as kBaseList but one row, for the case where only DME2 is listed.
const ListRecord kBaseListDme2[] = {
    {1, 4, 1, 100, 76, {nullptr, "White Clip", "Dark Clip", "Chroma Clip"}, {120, 90, 90, 90}, {1, 999, 0, 0}, 0, 1, 1,
     76, 429, 0},
    DME_LISTS_END,
};

// Models 2 and 4 count, and both need a nonzero interface setting. The four-DME page's Monitor
// Output test is looser, so that jump can be open while the clip buttons are blocked.
bool Available(int32_t model, int32_t sdi) { return (model == 2 || model == 4) && sdi != 0; }

int32_t DmeOutputPage_Init(int32_t on) {
  g_four = false;
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Must be set before the list is chosen, since the row count, the bindings and the subscriptions
  // follow from it.
  g_dme1_absent = Dme1Absent();
  List_Create(g_dme1_absent ? kBaseListDme2 : kBaseList, 0);
  if (g_dme1_absent) {
    List_SetCell(1, 0, 0, "DME2 (Ch5-Ch8)");
  } else {
    List_SetCell(1, 0, 0, "DME1 (Ch1-Ch4)");
    List_SetCell(1, 0, 1, "DME2 (Ch5-Ch8)");
  }
  BindRow(1);
  BindRow(2);
  const bool big_switcher = SetupTargetModelType == 256 || (build::FourMe && SetupTargetModelType == 2048);
  if (big_switcher) {
    const bool dme2_ok = GL_DmeModel[1] == 2 || (GL_DmeModel[1] == 4 && GL_DmeSdiIF[1] != 0);
    if (!(g_dme1_absent && dme2_ok)) {
      List_SetRowAttr(1, 0, 1);
      SwButtons_Inhibit({19, 20, 33});
    }
  } else {
    for (int32_t n = 1; n <= 2; ++n) {
      const bool ok = Available(GL_DmeModel[n - 1], GL_DmeSdiIF[n - 1]);
      const int32_t row = RowOf(n);
      if (ok) {
        // The row test is needed because DME1 may have no row, in which case RowOf gives -1.
        if (row >= 0) List_SetRowAttr(1, row, 0);
      } else if (!build::FourMe) {
        if (row >= 0) List_SetRowAttr(1, row, 1);
        if (n == 1) SwButtons_Inhibit({17, 18});
        else SwButtons_Inhibit({19, 20});
      }
    }
    // Which setting decides about the Monitor Output jump depends on the build: the model of DME1,
    // or the number of active DMEs.
    const bool no_monitor = build::FourMe ? GL_DmeModel[0] == 0 : ActiveDmeCount == 0;
    BT_SetInhibit(33, no_monitor ? 1 : 0);
  }
  Subscribe("add");
  // Blocks the clip buttons only; the Monitor Output jump, id 33, keeps the state set above.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({17, 18, 19, 20});
  } else if (g_dme1_absent) {
    BT_SetHidden(17, 1);
    BT_SetHidden(18, 1);
    // Moves DME2's two buttons into the place of the hidden DME1 pair, at x 112 and 210 instead of
    // 308 and 406.
    BT_SetRect(19, 112, 272, 196, 337);
    BT_SetRect(20, 210, 272, 294, 337);
  }
  return 0;
}

int32_t EsDmeOutV0100_Create(int32_t on) {
  g_four = true;
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  g_skip_dme2 = Dme_IsModel64Mode6() != 0;
  static constexpr const char* kNames[DME_UNITS] = {"DME1 (Ch1-Ch2)", "DME2 (Ch3-Ch4)", "DME3 (Ch5-Ch6)",
                                                    "DME4 (Ch7-Ch8)"};
  for (int32_t n = 1; n <= DME_UNITS; ++n) {
    // In the wide case DME1 is labelled with channels 1 to 4 and DME2's row stays in the list with
    // an empty name, so DME3 and DME4 keep rows 2 and 3.
    const char* name = g_skip_dme2 && n == 1 ? "DME1 (Ch1-Ch4)" : g_skip_dme2 && n == 2 ? "" : kNames[n - 1];
    List_SetCell(1, 0, n - 1, name);
    BindRow(n);
  }
  bool monitor = false;
  // Clip Adjust and Default ids per DME; these must agree with the DME_CLIP_PAIR ids in
  // DmeOutputFourButtons.
  static constexpr int32_t kButtons[DME_UNITS][2] = {{17, 18}, {19, 20}, {33, 34}, {35, 36}};
  for (int32_t n = 1; n <= DME_UNITS; ++n) {
    if (!Shown(n)) continue;
    // One interface entry serves two DMEs: n = 3 and n = 4 both read (n - 1) / 2 = 1.
    const int32_t model = DmeModelValueCopy[n - 1], sdi = GL_DmeSdiIFCopy[(n - 1) / 2];
    // A single qualifying DME is enough to open the Monitor Output jump, and the flag is not reset
    // by later ones.
    if (model == 2 || model == 6 || (model == 4 && (sdi != 0 || SetupTargetModelType == 512))) monitor = true;
    const bool ok = Available(model, sdi);
    List_SetRowAttr(1, n - 1, ok ? 0 : 1);
    if (!ok) SwButtons_Inhibit({kButtons[n - 1][0], kButtons[n - 1][1]});
  }
  BT_SetInhibit(49, monitor ? 0 : 1);
  Subscribe("add");
  if (g_skip_dme2) {
    // Brings the button group text in line with the row name, as the table itself says Ch1-Ch2.
    BT_SetGroup(17, "DME1(Ch1-Ch4)");
    BT_SetGroup(18, "DME1(Ch1-Ch4)");
    BT_SetHidden(19, 1);
    BT_SetHidden(20, 1);
  }
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 33, 34, 35, 36});
  return 0;
}

// The knobs name their network items directly, so unlike the crop knobs of the Input page they
// need no later item change.
#define DME_CLIP_KNOBS(N)                                                          \
  constexpr KnobRecord kClip##N[] = {                                              \
      {1, "White Clip", 2, 90, 109.02, "~@DME" #N " Video Clip@White Clip", 0},    \
      {2, "Dark Clip", 2, -6.85, 10, "~@DME" #N " Video Clip@Dark Clip", 0},       \
      {3, "Chroma Clip", 2, 90, 113.17, "~@DME" #N " Video Clip@Chroma Clip", 0},  \
      {0, nullptr, 0, 0, 0, nullptr, 0},                                           \
  }
DME_CLIP_KNOBS(1);
DME_CLIP_KNOBS(2);
DME_CLIP_KNOBS(3);
DME_CLIP_KNOBS(4);

// Makes the two buttons of one DME, with Default one id higher and 98 to the right. With ID 19 and
// X0 308 that is button 20 at 406. The Default item must keep the form that OnDefault compares
// with.
#define DME_CLIP_PAIR(ID, N, GROUP, X0, Y0)                                                              \
  DmeButton(ID, BT_SELECT_ONLY, "Clip Adjust", GROUP, X0, Y0, nullptr, KnobTable(kClip##N)),            \
      DmeButton(ID + 1, BT_MOMENTARY, "Default", GROUP, X0 + 98, Y0, "LOCAL@DME" #N "@Default#*")

}  // namespace

const ButtonRecord DmeOutputButtons[] = {
    DME_CLIP_PAIR(17, 1, "DME1(Ch1-Ch4)", 112, 272),
    DME_CLIP_PAIR(19, 2, "DME2(Ch5-Ch8)", 308, 272),
    DmeButton(33, BT_JUMP, "Monitor\nOutput", nullptr, 112, 360, "#73430001"),
    DME_BUTTONS_END,
};
const ButtonRecord DmeOutputFourButtons[] = {
    DME_CLIP_PAIR(17, 1, "DME1(Ch1-Ch2)", 112, 272),
    DME_CLIP_PAIR(19, 2, "DME2(Ch3-Ch4)", 308, 272),
    DME_CLIP_PAIR(33, 3, "DME3(Ch5-Ch6)", 112, 360),
    DME_CLIP_PAIR(35, 4, "DME4(Ch7-Ch8)", 308, 360),
    DmeButton(49, BT_JUMP, "Monitor\nOutput", nullptr, 112, 448, "#73430001"),
    DME_BUTTONS_END,
};
// Four fixed rows, one per DME, so this list can be a plain table, while the two-DME page picks
// its list at run time.
const ListRecord DmeOutputFourLists[] = {
    {1, 4, 4, 100, 76, {nullptr, "White Clip", "Dark Clip", "Chroma Clip"}, {120, 90, 90, 90}, {1, 999, 0, 0}, 0, 1, 1,
     76, 188, 0},
    DME_LISTS_END,
};
const PageProcPair DmeOutputPagePair = {OutputProc, DmeOutputPage_Init};
const PageProcPair DmeOutputFourPagePair = {OutputProc, EsDmeOutV0100_Create};
