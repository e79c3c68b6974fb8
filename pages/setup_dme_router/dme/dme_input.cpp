// The DME Input page in its three layouts: initial crop per aspect with its knobs, aspect, unity,
// matte colour limit and system phase per DME, and the jump to TBC Center. Also the area's tab row
// and the empty tables the DME page records share.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Runs the DME Input page for three button layouts through one message handler and one entry
// routine. InputInit picks the layout, and everything that walks DMEs afterwards goes through
// g_layout, so it has to be set first. Button messages change the crop request, the aspect or the
// phase flag, and DmeInput_RefreshCropKnobs then brings lamps, button selection and knob table
// into line. Incoming item values go into row buffers that the lists show, on the base layout
// only. Crop, aspect and phase state is static and outlives the page, so RestoreKnobs can put the
// same knobs back on the next entry.
const TabRecord EngDmeTabs[] = {
    {1, "Input", 0x73410000, {}},
    {3, "Output", 0x73430000, {}},
    {4, "Device\nInterface", 0x73440000, {}},
    {0, nullptr, 0, {}},
};
// Holds just the end record. The Initial Crop buttons carry this table because
// DmeInput_RefreshCropKnobs creates their real knobs, depending on the aspect.
const KnobRecord DmeNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
const ListRecord DmeNoLists[] = {DME_LISTS_END};
const ButtonRecord DmeNoButtons[] = {DME_BUTTONS_END};

#define DME_INPUT "Engineering Setup@DME@Input"

namespace {

// Crop knob mode per DME: 0 none, 1 the 16:9 knobs, 2 the 4:3 knobs; shown -1 forces a rebuild.
int32_t DmeCropRequest[DME_UNITS];
// What the panel last got, against DmeCropRequest, which is what it should get. A difference
// between the two makes DmeInput_RefreshCropKnobs rebuild.
int32_t DmeCropShown[DME_UNITS];
int32_t DmeAspect[DME_UNITS];  // 0 16:9, 1 4:3
// Set to 1 while the System Phase knobs own the knob table. A crop can stay lit meanwhile, so this
// flag and DmeCropShown may both be nonzero.
int32_t DmePhaseKnobsShown = 0;

// Text buffers behind one row of list 1. OnValue rewrites them in place and refreshes the list
// without calling List_SetCell again, so they must outlive the page setup.
struct DmeCropRow {
  char name[5];
  char side[4][8];  // Top, Left, Right, Bottom
};
struct DmePhaseRow {
  char name[5];
  char phase[8];
};
// Two rows are enough because only the base layout, with DME1 and DME2, fills the lists. Code
// indexing these arrays must check the base flag first.
DmeCropRow g_crop_rows[2];
DmePhaseRow g_phase_rows[2];

constexpr const char* kSides[4] = {"Top", "Left", "Right", "Bottom"};
constexpr const char* kAspects[2] = {"16:9", "4:3"};
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr const char* kDmeNames[DME_UNITS] = {"DME1", "DME2", "DME3", "DME4"};

// Knob ids 1 to 4 follow the order of kSides, since DmeInput_RefreshCropKnobs gives knob k + 1 the
// item of kSides[k]. The "LOCAL" item is a placeholder until then.
constexpr KnobRecord kCrop169[] = {
    {1, "Top", 2, -9, 9, "LOCAL", 0},    {2, "Left", 2, -16, 16, "LOCAL", 0},
    {3, "Right", 2, -16, 16, "LOCAL", 0}, {4, "Bottom", 2, -9, 9, "LOCAL", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr KnobRecord kCrop43[] = {
    {1, "Top", 2, -3, 3, "LOCAL", 0},    {2, "Left", 2, -4, 4, "LOCAL", 0},
    {3, "Right", 2, -4, 4, "LOCAL", 0}, {4, "Bottom", 2, -3, 3, "LOCAL", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr KnobRecord kPhaseBase[] = {
    {1, "DME1 Phase", 2, -32, 96, "LOCAL", 0}, {2, "DME2 Phase", 2, -32, 96, "LOCAL", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr KnobRecord kPhaseFour[] = {
    {1, "DME1 Phase", 2, -32, 96, "LOCAL", 0}, {2, "DME2 Phase", 2, -32, 96, "LOCAL", 0},
    {3, "DME3 Phase", 2, -32, 96, "LOCAL", 0}, {4, "DME4 Phase", 2, -32, 96, "LOCAL", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The ids skip 2 on purpose: DmeInput_ShowPhaseKnobs uses the id both as knob number and as DME
// number, so the second knob here is id 3 and drives DME3.
constexpr KnobRecord kPhaseWide[] = {
    {1, "DME1 Phase", 2, -32, 96, "LOCAL", 0}, {3, "DME3 Phase", 2, -32, 96, "LOCAL", 0},
    {4, "DME4 Phase", 2, -32, 96, "LOCAL", 0}, {0, nullptr, 0, 0, 0, nullptr, 0},
};

// One layout: its DMEs, the phase knob table, the locked buttons and the DME label boxes.
struct InputLayout {
  int32_t dmes[DME_UNITS];  // 1-based DME numbers, 0 ends
  const KnobRecord* phase;
  // True for the layout that has the two value lists and the framed label boxes; the other two
  // leave these out.
  bool base;
};
constexpr InputLayout kBase = {{1, 2, 0, 0}, kPhaseBase, true};
constexpr InputLayout kFour = {{1, 2, 3, 4}, kPhaseFour, false};
constexpr InputLayout kWide = {{1, 3, 4, 0}, kPhaseWide, false};
// Points at one of the three constants above. InputInit sets it on entry and on leaving.
const InputLayout* g_layout = &kBase;

template <typename Fn>
void ForEachDme(Fn fn) {
  // Zero entries are skipped, so layouts with fewer than four DMEs can share the fixed array.
  for (int32_t n : g_layout->dmes)
    if (n > 0) fn(n);
}

void SendCropItems(const char* word, int32_t n, int32_t aspect) {
  // Sends one command per side. With "add", DME 1 and aspect 0 the first is "add Engineering
  // Setup@DME@Input@DME1 Initial Crop@16:9@All@Top".
  for (const char* side : kSides)
    Net_SendCommandF("%s " DME_INPUT "@DME%d Initial Crop@%s@All@%s", word, n, kAspects[aspect], side);
}
void PostCropLamp(int32_t n, bool on) {
  Local_PostF("LOCAL@" DME_INPUT "@DME%d Initial Crop#%s", n, BoolString(on));
}
void PostAspect(int32_t n) {
  Local_PostF("LOCAL@" DME_INPUT "@DME%d Aspect#%s", n, kAspects[DmeAspect[n - 1] ? 1 : 0]);
}

// The Initial Crop button of DME n in the layout's numbering.
int32_t CropButton(int32_t n) {
  // These ids must match the first id of each DME_INPUT_ROW. With four DME channels DME3 gives 34;
  // otherwise (3 - 1) & 1 = 0 also picks 34, the first row of the base page.
  static constexpr int32_t kPair[2] = {34, 50}, kFourIds[4] = {2, 18, 34, 50};
  return Swr_HasFourDmeChannels() ? kFourIds[n - 1] : kPair[(n - 1) & 1];
}

// Brings lamp, selection and knobs of DME n in line with its request. The rebuild is skipped when
// nothing changed and the phase knobs are not up, but the knob items are still set again. Example:
// request 2 with shown 0 lights the lamp, creates the 4:3 knobs and points them at the 4:3 items.
void DmeInput_RefreshCropKnobs(int32_t n) {
  const int32_t i = n - 1;
  if (DmeCropShown[i] != DmeCropRequest[i] || DmePhaseKnobsShown) {
    DmeCropShown[i] = DmeCropRequest[i];
    PostCropLamp(n, DmeCropShown[i] != 0);
    // The lit button of the pair (DME1 and DME3, DME2 and DME4) is the selected one.
    const int32_t first = (i & 1) ? 2 : 1, second = first + 2;
    // Both members of the pair are checked, not just DME n, so switching one off can hand the
    // selection to its partner. With neither lit, -1 is passed.
    if (DmeCropShown[first - 1] != 0) BT_Select(CropButton(first));
    else if (Swr_HasFourDmeChannels() && DmeCropShown[second - 1] != 0) BT_Select(CropButton(second));
    else BT_Select(-1);
    if (DmeCropRequest[i] == 0) {
      // With the crop off, the table on the panel may belong to System Phase and then has to stay.
      if (!DmePhaseKnobsShown) NB_ClearTable();
    } else if (DmeCropRequest[i] == 1) {
      NB_Create(kCrop169, "Initial Crop\n16:9");
    } else {
      NB_Create(kCrop43, "Initial Crop\n4:3");
    }
  }
  // Cleared only once crop knobs have replaced the phase knobs. The test above still needs the old
  // value, so this cannot move up.
  if (DmeCropShown[i] != 0 && DmeCropRequest[i] != 0) DmePhaseKnobsShown = 0;
  // Keeps the index DmeCropShown[i] - 1 within kAspects: 1 gives "16:9", 2 gives "4:3".
  if (DmeCropShown[i] == 1 || DmeCropShown[i] == 2) {
    for (int32_t k = 0; k < 4; ++k) {
      char item[NET_LINE_SIZE];
      std::snprintf(item, sizeof item, DME_INPUT "@DME%d Initial Crop@%s@All@%s", n, kAspects[DmeCropShown[i] - 1],
                    kSides[k]);
      NB_ChangeItem(k + 1, item);
    }
  }
}

// Handles a press in three cases: an unlit crop is switched on, a lit one is switched off, and a
// lit one hidden behind the phase knobs gets its knobs back without going off.
void DmeInput_OnInitialCrop(int32_t n) {
  const int32_t i = n - 1;
  if (DmeCropShown[i] == 0) {
    DmeCropRequest[i] = DmeAspect[i] == 0 ? 1 : 2;
    for (int32_t m = 1; m <= DME_UNITS; ++m) {
      // With four channels, lighting one crop puts out each other DME's. Otherwise only the
      // partner in the pair 1 and 2 goes out: for n = 2, m = 3 - 2 = 1.
      const bool other = Swr_HasFourDmeChannels() ? m != n : (n <= 2 && m == 3 - n);
      if (!other || DmeCropShown[m - 1] <= 0) continue;
      PostCropLamp(m, false);
      // Shown and requested are cleared together so that a later refresh of that DME finds no
      // difference and leaves the knob table alone.
      DmeCropShown[m - 1] = DmeCropRequest[m - 1] = 0;
    }
  } else if (!DmePhaseKnobsShown) {
    DmeCropRequest[i] = 0;
  } else {
    // The request is still 1 or 2, so -1 is certain to differ and the refresh rebuilds the crop
    // knobs.
    DmeCropShown[i] = -1;
  }
  DmeInput_RefreshCropKnobs(n);
}

// Puts Unity for the currently chosen aspect only, then sends "add" for the four sides of that
// same aspect.
void DmeInput_OnUnity(int32_t n) {
  const int32_t aspect = DmeAspect[n - 1] ? 1 : 0;
  Net_SendCommandF("put " DME_INPUT "@DME%d Initial Crop@%s@All@Unity#true", n, kAspects[aspect]);
  SendCropItems("add", n, aspect);
}

void DmeInput_OnAspect(int32_t n, const char* value) {
  const int32_t i = n - 1;
  // Anything other than "16:9" counts as 4:3.
  DmeAspect[i] = sw::Equals(value, "16:9") ? 0 : 1;
  // A lit crop follows the new aspect: 4:3 is aspect 1 and so request 2. The refresh below swaps
  // the knob table, and this also takes the panel back from System Phase if its knobs were up.
  if (DmeCropShown[i] != 0) DmeCropRequest[i] = DmeAspect[i] + 1;
  PostAspect(n);
  if (DmeCropShown[i] == 0) SendCropItems("add", n, DmeAspect[i]);
  DmeInput_RefreshCropKnobs(n);
}

// Only points the knobs at their items, so the layout's phase table must already be on the panel.
// RestoreKnobs creates it first, and the System Phase buttons carry the same table.
void DmeInput_ShowPhaseKnobs() {
  for (const KnobRecord* k = g_layout->phase; k->id > 0; ++k) {
    char item[NET_LINE_SIZE];
    std::snprintf(item, sizeof item, DME_INPUT "@System Phase@DME%d Phase", k->id);
    NB_ChangeItem(k->id, item);
  }
  // The crop state is left as it is, which lets the next press on a lit Initial Crop bring its
  // knobs back.
  DmePhaseKnobsShown = 1;
}

void OnValue(const char* path, const char* value) {
  for (int32_t n = 1; n <= 2; ++n) {
    for (int32_t a = 0; a < 2; ++a) {
      char prefix[96];
      std::snprintf(prefix, sizeof prefix, DME_INPUT "@DME%d Initial Crop@%s@All@", n, kAspects[a]);
      if (!sw::StartsWith(path, prefix)) continue;
      // The list has one set of side cells per DME, so values of the aspect not chosen are
      // dropped.
      if ((DmeAspect[n - 1] ? 1 : 0) != a) return;
      const char* side = path + std::strlen(prefix);
      for (int32_t s = 0; s < 4; ++s) {
        if (!sw::Equals(side, kSides[s])) continue;
        SafeStrCopy(g_crop_rows[n - 1].side[s], value, sizeof g_crop_rows[n - 1].side[s]);
        List_Refresh(1);
      }
      // Reached for a matching prefix whatever the last part was, so an item such as
      // "...@All@Unity" changes no cell.
      return;
    }
    char phase[96];
    std::snprintf(phase, sizeof phase, DME_INPUT "@System Phase@DME%d Phase", n);
    if (sw::Equals(path, phase)) {
      SafeStrCopy(g_phase_rows[n - 1].phase, value, sizeof g_phase_rows[n - 1].phase);
      List_Refresh(2);
      return;
    }
  }
}

// The DME a LOCAL button item names after "...@DME" (0 when none of the layout's).
int32_t DmeOfButton(const char* path, const char* head, const char* tail) {
  int32_t found = 0;
  // Only DMEs of the current layout are tried, so an item naming DME2 gives 0 on the wide layout.
  ForEachDme([&](int32_t n) {
    char item[96];
    std::snprintf(item, sizeof item, "%s%d%s", head, n, tail);
    if (sw::Equals(path, item)) found = n;
  });
  return found;
}

// Serves all three pages. Item values matter on the base layout alone, as the others have no value
// lists; button messages are handled on each.
int32_t InputProc(uint32_t code, intptr_t a, intptr_t b) {
  const char* path = sw::Text(a);
  if (code == MSG_ITEM && g_layout->base) {
    OnValue(path, sw::Text(b));
  } else if (code == LMSG_BTNSEL) {
    int32_t n = 0;
    // The assignments inside the conditions are intended: DME numbers start at 1, so 0 means no
    // match and the next button kind is tried.
    if ((n = DmeOfButton(path, "LOCAL@" DME_INPUT "@DME", " Initial Crop"))) DmeInput_OnInitialCrop(n);
    else if ((n = DmeOfButton(path, "LOCAL@" DME_INPUT "@DME", " Unity"))) DmeInput_OnUnity(n);
    else if ((n = DmeOfButton(path, "LOCAL@" DME_INPUT "@DME", " Aspect"))) DmeInput_OnAspect(n, sw::Text(b));
    else if (sw::Equals(path, "LOCAL@System Phase")) DmeInput_ShowPhaseKnobs();
  }
  return 0;
}

// Puts back the knobs that were up when the page was last left: either the phase table, or the
// crop knobs of the first lit DME in this layout.
void RestoreKnobs() {
  if (!DmePhaseKnobsShown) {
    for (int32_t n = 1; n <= DME_UNITS; ++n) {
      if (DmeCropShown[n - 1] <= 0) continue;
      bool in_layout = false;
      ForEachDme([&](int32_t m) { in_layout = in_layout || m == n; });
      if (!in_layout) continue;
      // Shown and requested normally agree here, which would skip the rebuild; -1 forces it.
      DmeCropShown[n - 1] = -1;
      DmeInput_RefreshCropKnobs(n);
      // Stops after one DME because there is a single knob table.
      return;
    }
    return;
  }
  NB_Create(g_layout->phase, nullptr);
  DmeInput_ShowPhaseKnobs();
  // The refresh did not run on this path, so the crop lamps are posted here.
  ForEachDme([](int32_t n) { PostCropLamp(n, DmeCropShown[n - 1] != 0); });
}

int32_t InputInit(int32_t on, const InputLayout& layout) {
  // Must come before either branch, since ForEachDme reads it, also when the items are removed on
  // leaving.
  g_layout = &layout;
  if (!on) {
    // Undoes the adds of the entry branch, for both aspects, whichever is chosen.
    ForEachDme([](int32_t n) {
      SendCropItems("remove", n, 0);
      SendCropItems("remove", n, 1);
      Net_SendCommandF("remove " DME_INPUT "@System Phase@DME%d Phase", n);
    });
    return 1;
  }
  ForEachDme([](int32_t n) {
    SendCropItems("add", n, 0);
    SendCropItems("add", n, 1);
    // Leaves the lambda for this DME, not InputInit. Without it DME3 and DME4 would index past the
    // two-row buffers.
    if (!g_layout->base) return;
    DmeCropRow& row = g_crop_rows[n - 1];
    SafeStrCopy(row.name, kDmeNames[n - 1], sizeof row.name);
    List_SetCell(1, 0, n - 1, row.name);
    for (int32_t s = 0; s < 4; ++s) {
      // Blanks the text kept from the last visit, so an old value is not shown until OnValue
      // brings a new one.
      row.side[s][0] = '\0';
      List_SetCell(1, s + 1, n - 1, row.side[s]);
    }
    List_Refresh(1);
  });
  ForEachDme([](int32_t n) { PostAspect(n); });
  ForEachDme([](int32_t n) {
    Net_SendCommandF("add " DME_INPUT "@System Phase@DME%d Phase", n);
    if (!g_layout->base) return;
    DmePhaseRow& row = g_phase_rows[n - 1];
    SafeStrCopy(row.name, kDmeNames[n - 1], sizeof row.name);
    row.phase[0] = '\0';
    List_SetCell(2, 0, n - 1, row.name);
    List_SetCell(2, 1, n - 1, row.phase);
    List_Refresh(2);
  });
  if (layout.base) {
    Draw_Rect(112, 328, 690, 420, kWhite);
    Draw_Rect(112, 427, 690, 519, kWhite);
    Draw_TextCentered(112, 328, 196, 420, "DME1", 5, kWhite);
    Draw_TextCentered(112, 427, 196, 519, "DME2", 5, kWhite);
  } else {
    // Each label box starts 21 above its button row, for example 163 for the row at 184. DME n
    // keeps its place on the wide layout, leaving the DME2 gap empty.
    static constexpr int32_t kLabelY[DME_UNITS] = {163, 251, 339, 427};
    ForEachDme([](int32_t n) {
      Draw_TextCentered(112, kLabelY[n - 1], 196, kLabelY[n - 1] + 92, kDmeNames[n - 1], 5, kWhite);
    });
  }
  RestoreKnobs();
  // Locks the controls that change settings but leaves out the TBC Center jump, id 18 on the base
  // page and 7 on the others.
  if (EngSetup_PageLocked()) {
    if (layout.base) SwButtons_Inhibit({17, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54});
    else if (&layout == &kFour) SwButtons_Inhibit({1, 2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54});
    else SwButtons_Inhibit({1, 2, 3, 4, 5, 6, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54});
  }
  return 0;
}

int32_t DmeInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return InputProc(code, a, b); }
// The three pages differ only in the layout handed to InputInit; their Proc functions are
// identical.
int32_t DmeInputPage_Init(int32_t on) { return InputInit(on, kBase); }
int32_t EsDmeInV0100_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return InputProc(code, a, b); }
int32_t EsDmeInV0100_Create(int32_t on) { return InputInit(on, kFour); }
int32_t EsDmeInV0200_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return InputProc(code, a, b); }
int32_t EsDmeInV0200_Create(int32_t on) { return InputInit(on, kWide); }

// The five buttons of DME n's row from x 210: Initial Crop, Unity, 16:9, 4:3, Matte Illegal Color Limit.
#define DME_INPUT_ROW(N, ID, Y, CROP, ASPECT)                                                                  \
  DmeButton(ID, BT_TOGGLE, "Initial\nCrop", CROP, 210, Y, "LOCAL@" DME_INPUT "@DME" #N " Initial Crop#*",      \
            KnobTable(DmeNoKnobs)),                                                                            \
      DmeButton(ID + 1, BT_MOMENTARY, "Unity", CROP, 308, Y, "LOCAL@" DME_INPUT "@DME" #N " Unity#*"),         \
      DmeButton(ID + 2, BT_SELECT, "16:9", ASPECT, 406, Y, "LOCAL@" DME_INPUT "@DME" #N " Aspect#16:9"),       \
      DmeButton(ID + 3, BT_SELECT, "4:3", ASPECT, 504, Y, "LOCAL@" DME_INPUT "@DME" #N " Aspect#4:3"),         \
      DmeButton(ID + 4, BT_TOGGLE, "Matte Illeg\nCol Limit", nullptr, 602, Y, "~@DME" #N " Matte Illegal Color Limit#*")

}  // namespace

// System Phase and TBC Center have ids 17 and 18 here but 1 and 7 on the other layouts, where 18
// starts the DME2 row. Button calls by number must know the layout.
const ButtonRecord DmeInputButtons[] = {
    DmeButton(17, BT_SELECT_ONLY, "System\nPhase", nullptr, 112, 257, "LOCAL@System Phase", KnobTable(kPhaseBase)),
    DmeButton(18, BT_JUMP, "TBC Center", nullptr, 210, 257, "#73410001"),
    DME_INPUT_ROW(1, 34, 349, "Crop", "Aspect"),
    DME_INPUT_ROW(2, 50, 448, "#Crop", "#Aspect"),
    DME_BUTTONS_END,
};
// The group strings differ by "#" or a trailing space so that each DME row has its own pair.
const ButtonRecord DmeInputFourButtons[] = {
    DmeButton(1, BT_SELECT_ONLY, "System\nPhase", nullptr, 112, 96, "LOCAL@System Phase", KnobTable(kPhaseFour)),
    DmeButton(7, BT_JUMP, "TBC Center", nullptr, 210, 96, "#73410001"),
    DME_INPUT_ROW(1, 2, 184, "Crop", "Aspect"),
    DME_INPUT_ROW(2, 18, 272, "#Crop", "#Aspect"),
    DME_INPUT_ROW(3, 34, 360, "Crop ", "Aspect "),
    DME_INPUT_ROW(4, 50, 448, "#Crop ", "#Aspect "),
    DME_BUTTONS_END,
};
// Same ids and positions as the four-DME page without the DME2 row, so CropButton's four-channel
// numbers fit both.
const ButtonRecord DmeInputWideButtons[] = {
    DmeButton(1, BT_SELECT_ONLY, "System\nPhase", nullptr, 112, 96, "LOCAL@System Phase", KnobTable(kPhaseWide)),
    DmeButton(7, BT_JUMP, "TBC Center", nullptr, 210, 96, "#73410001"),
    DME_INPUT_ROW(1, 2, 184, "Crop", "Aspect"),
    DME_INPUT_ROW(3, 34, 360, "Crop ", "Aspect "),
    DME_INPUT_ROW(4, 50, 448, "#Crop ", "#Aspect "),
    DME_BUTTONS_END,
};
// Column 0 is the DME name. The following columns of list 1 must keep the order of kSides, because
// OnValue stores by that index.
const ListRecord DmeInputLists[] = {
    {1, 5, 2, 100, 76, {nullptr, "Top", "Left", "Right", "Bottom"}, {80, 80, 80, 80, 80}, {1, 1, 1, 1, 999}, 0, 1, 1,
     76, 429, 0},
    {2, 2, 2, 100, 162, {nullptr, "System Phase"}, {80, 100}, {1, 999}, 0, 1, 1, 76, 429, 0},
    DME_LISTS_END,
};
const PageProcPair DmeInputPagePair = {DmeInputPage_Proc, DmeInputPage_Init};
const PageProcPair DmeInputFourPagePair = {EsDmeInV0100_Proc, EsDmeInV0100_Create};
const PageProcPair DmeInputWidePagePair = {EsDmeInV0200_Proc, EsDmeInV0200_Create};
