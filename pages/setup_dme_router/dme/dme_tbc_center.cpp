// The DME TBC Center page in its three layouts: one Video/Key setting per DME and, on the base and
// DME1-wide layouts, one External Video setting per channel, each "0H", "0.5H" or "1H".
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// These paths are macros, not variables, so that neighbouring literals join at compile time:
// DME_TBC_VK_LOCAL becomes one string starting with "LOCAL@", and a format such as "put " DME_TBC
// "@Video/Key@DME%d#%s" stays a single literal.
#define DME_TBC "Engineering Setup@DME@Input@TBC Center"
#define DME_TBC_VK_LOCAL "LOCAL@" DME_TBC "@Video/Key"
#define DME_TBC_EXT_LOCAL "LOCAL@" DME_TBC "@External Video"
#define DME_TBC_FOUR_LOCAL "LOCAL@TBC Center@Video/Key"

namespace {

constexpr int32_t kChannels = 8;

struct TbcCenterDmeRow {
  char name[16];
};
struct TbcCenterChannelRow {
  char number[4];
  char name[8];
  char value[8];
};
// Two kinds of index meet here. rows, dmes and vk_grey go by list row, while values and ext_grey
// go by DME number less one. On the DME1-wide layout row 1 is DME3, so its text is values[2] but
// its grey flag is vk_grey[1].
struct TbcLayout {
  TbcCenterDmeRow rows[DME_UNITS];
  // Each DME's value, kept by DME rather than by row: the base layout's first row is DME1's or,
  // while DME1 has no TBC Center, DME2's, and a row's text must stay its own DME's.
  char values[DME_UNITS][8];
  int32_t dmes[DME_UNITS];  // the DME of each row, 0 none
  int32_t row_count;
  bool vk_grey[DME_UNITS];
  bool ext_grey[DME_UNITS];  // per DME number - 1
};
TbcLayout g_base, g_wide, g_four;
TbcCenterChannelRow g_channels[kChannels];
bool g_channels_named = false;
// Set by TbcInit and read by every shared handler below, so the page code must not run for a
// layout before that layout's init has.
TbcLayout* g_layout = &g_base;
int32_t g_first_channel = 1;  // 5 while DME1 has no TBC Center on the base page

// Gate for values in both directions: an incoming value is stored, and a pressed one sent, only if
// it is exactly one of these words. The " " that TbcInit puts in as a placeholder fails the test.
bool IsWord(const char* v) { return sw::Equals(v, "0H") || sw::Equals(v, "0.5H") || sw::Equals(v, "1H"); }
bool Dme1Absent() { return GL_DmeModel[0] == 5 || (build::FourMe && GL_DmeModel[0] == 7); }
bool Four() { return g_layout == &g_four; }

// The DME of a channel on the base and DME1-wide layouts.
int32_t DmeOfChannel(int32_t ch) {
  // Gives a DME number, not an index, so callers subtract one. On the wide layout channel 6
  // belongs to DME3 and channel 7 to DME4; on the base layout both belong to DME2.
  if (g_layout == &g_wide) return ch <= 4 ? 1 : ch <= 6 ? 3 : 4;
  return ch <= 4 ? 1 : 2;
}

const char* VkLocal() { return Four() ? DME_TBC_FOUR_LOCAL : DME_TBC_VK_LOCAL; }

// Copies the row's stored value to the local item that the Video/Key buttons carry, then sets
// their inhibit from the row's grey flag. It sends nothing to the network.
void SelectDmeRow(int32_t row) {
  // A row with DME 0 is the blank second row of the four-DME layout. Letting it through would
  // index values with -1.
  if (row < 0 || row >= g_layout->row_count || g_layout->dmes[row] == 0) return;
  Local_PostF("%s#%s", VkLocal(), g_layout->values[g_layout->dmes[row] - 1]);
  // On a locked page the inhibit set at the end of TbcInit has to stand, so choosing a row must
  // not replace it with the row's own flag.
  if (!EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51}, g_layout->vk_grey[row] ? 1 : 0);
}

// Rows count from the first channel shown. With g_first_channel at 5, row 0 is channel 5 and row 3
// is channel 8, while row 4 would be channel 9 and is refused.
void SelectChannelRow(int32_t row) {
  const int32_t ch = row + g_first_channel;
  if (row < 0 || ch > kChannels) return;
  Local_PostF(DME_TBC_EXT_LOCAL "#%s", g_channels[ch - 1].value);
  // Keeps knob 1 in step with the list, counting from 1 as the "No" column does.
  NB_SetVar(1, row + 1);
  if (!EngSetup_PageLocked()) SwButtons_Inhibit({52, 53, 54}, g_layout->ext_grey[DmeOfChannel(ch) - 1] ? 1 : 0);
}

void OnVideoKeyValue(const char* rest, const char* value) {
  // The length test comes first so that rest[3] is known to exist before it is read.
  if (std::strlen(rest) < 4 || std::strncmp(rest, "DME", 3) != 0 || rest[3] < '0' || rest[3] > '9') return;
  int32_t d = rest[3] - '0';
  // The four-DME layout reads the whole number after "DME": "DME12" names no DME of the page.
  if (Four() && !Num_Read("TBC Center DME", rest + 3, 1, DME_UNITS, &d)) return;
  // A DME the layout does not show (DME2 on the DME1-wide layout) names no row.
  int32_t row = -1;
  for (int32_t r = 0; r < g_layout->row_count; ++r)
    if (g_layout->dmes[r] == d) row = r;
  // This test also guards the index below: a digit such as 0 or 9 matches no row, so values[d - 1]
  // is not reached with it.
  if (row < 0 || !IsWord(value)) return;
  SafeStrCopy(g_layout->values[d - 1], value, sizeof g_layout->values[d - 1]);
  List_Refresh(1);
  // The buttons show the selected row, so a change to another row only refreshes the list. A list
  // of one row counts as selected without asking for its current row.
  if (row == List_GetCurrentRow(1) || g_layout->row_count == 1) Local_PostF("%s#%s", VkLocal(), value);
}

void OnExternalValue(const char* rest, const char* value) {
  if (std::strlen(rest) < 3 || std::strncmp(rest, "Ch", 2) != 0 || rest[2] < '0' || rest[2] > '9') return;
  const int32_t ch = rest[2] - '0';
  // Channels 1 to 4 are dropped while the list starts at channel 5, which also keeps the row
  // worked out below from going negative.
  if (ch < g_first_channel || ch > kChannels || !IsWord(value)) return;
  SafeStrCopy(g_channels[ch - 1].value, value, sizeof g_channels[ch - 1].value);
  List_Refresh(2);
  if (ch - g_first_channel == List_GetCurrentRow(2)) Local_PostF(DME_TBC_EXT_LOCAL "#%s", value);
}

// Serves all three layouts. The two arguments are path and value for item and button messages, but
// list and row, or knob and number, for the others. A button press only sends a "put"; the stored
// value changes when MSG_ITEM delivers one.
int32_t TbcProc(uint32_t code, intptr_t a, intptr_t b) {
  const char* path = sw::Text(a);
  const char* value = sw::Text(b);
  switch (code) {
    case MSG_ITEM:
      if (sw::StartsWith(path, DME_TBC "@Video/Key@")) OnVideoKeyValue(path + std::strlen(DME_TBC "@Video/Key@"), value);
      else if (!Four() && sw::StartsWith(path, DME_TBC "@External Video@"))
        OnExternalValue(path + std::strlen(DME_TBC "@External Video@"), value);
      break;
    case LMSG_LISTSEL:
      if (a == 1) SelectDmeRow(static_cast<int32_t>(b));
      else if (a == 2 && !Four()) SelectChannelRow(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL:
      if (sw::Equals(path, VkLocal())) {
        const int32_t row = g_layout->row_count == 1 ? 0 : List_GetCurrentRow(1);
        if (row >= 0 && row < g_layout->row_count && g_layout->dmes[row] && IsWord(value))
          Net_SendCommandF("put " DME_TBC "@Video/Key@DME%d#%s", g_layout->dmes[row], value);
      } else if (!Four() && sw::Equals(path, DME_TBC_EXT_LOCAL)) {
        // The row is turned back into a channel number: row 2 is Ch3 normally and Ch7 while the
        // list starts at channel 5.
        const int32_t ch = List_GetCurrentRow(2) + g_first_channel;
        if (ch >= 1 && ch <= kChannels && IsWord(value))
          Net_SendCommandF("put " DME_TBC "@External Video@Ch%d#%s", ch, value);
      }
      break;
    case LMSG_KNOBVAR:
      // While DME1 has no TBC Center the list holds channels 5 to 8 alone: a number beyond them
      // would name a channel past the eighth.
      if (!Four() && a == 1 && b >= 1 && b <= kChannels - g_first_channel + 1) {
        // The knob counts from 1 and rows from 0, so knob value 3 selects row 2. SelectChannelRow
        // then writes 3 back to the knob, which leaves it unchanged.
        List_SetCurrentRow(2, static_cast<int32_t>(b) - 1);
        SelectChannelRow(static_cast<int32_t>(b) - 1);
      }
      break;
    default: break;
  }
  return 0;
}

// Asks for or drops exactly the items on show, going by dmes and g_first_channel. Both must be the
// same for "remove" as they were for "add", or some subscriptions would be left behind.
void Subscribe(const char* word) {
  for (int32_t r = 0; r < g_layout->row_count; ++r)
    if (g_layout->dmes[r]) Net_SendCommandF("%s " DME_TBC "@Video/Key@DME%d#", word, g_layout->dmes[r]);
  if (Four()) return;
  for (int32_t ch = g_first_channel; ch <= kChannels; ++ch) Net_SendCommandF("%s " DME_TBC "@External Video@Ch%d#", word, ch);
}

// N is deduced from the array, so the copy is bounded by the field's real size, and passing a bare
// pointer does not compile.
template <size_t N>
void Name(char (&field)[N], const char* text) {
  SafeStrCopy(field, text, N);
}
bool ModelIn(int32_t model, std::initializer_list<int32_t> set) {
  for (int32_t m : set)
    if (model == m) return true;
  return false;
}

// The base page's record names no lists, so TbcInit creates them from one of these two tables: two
// DMEs and eight channels here, one DME and four channels in the next.
const ListRecord kBaseLists[] = {
    {1, 2, 2, 100, 83, {"Video/Key", "TBC Center"}, {120, 100}, {1, 999}, 0, 1, 0, 76, 156, 0},
    {2, 3, 8, 100, 180, {"No", "External Video", "TBC Center"}, {50, 100, 100}, {1, 1, 999}, 0, 1, 0, 180, 377, 0},
    DME_LISTS_END,
};
const ListRecord kBaseListsDme2[] = {
    {1, 2, 1, 100, 83, {"Video/Key", "TBC Center"}, {120, 100}, {1, 999}, 0, 1, 1, 76, 156, 0},
    {2, 3, 4, 100, 180, {"No", "External Video", "TBC Center"}, {50, 100, 100}, {1, 1, 999}, 0, 1, 0, 180, 291, 0},
    DME_LISTS_END,
};

// A zero argument means the page is closing: it unsubscribes and returns 1. Otherwise the layout
// is filled, shown and subscribed, and 0 is returned. g_layout is set before anything else because
// the helpers called from here read it.
int32_t TbcInit(int32_t on, TbcLayout& layout) {
  g_layout = &layout;
  if (!on) {
    // This runs before the resets below, while the layout still describes what was subscribed on
    // opening.
    Subscribe("remove");
    return 1;
  }
  // Done once per run, so values received earlier are still there when a page is opened again.
  if (!g_channels_named) {
    for (int32_t ch = 1; ch <= kChannels; ++ch) {
      std::snprintf(g_channels[ch - 1].number, sizeof g_channels[ch - 1].number, "%d", ch);
      std::snprintf(g_channels[ch - 1].name, sizeof g_channels[ch - 1].name, "Ch%d", ch);
      Name(g_channels[ch - 1].value, " ");
    }
    for (TbcLayout* l : {&g_base, &g_wide, &g_four})
      for (auto& v : l->values) Name(v, " ");
    g_channels_named = true;
  }
  // The layouts are static and keep their last contents, so the flags and DME numbers are cleared
  // on each opening. Only the base branch moves the first channel to 5.
  g_first_channel = 1;
  for (bool& f : layout.vk_grey) f = false;
  for (bool& f : layout.ext_grey) f = false;
  for (int32_t& d : layout.dmes) d = 0;
  // Models 0, 1 and 6 are grey whatever the interface value; models 2 and 4 only when it is 0.
  // Model 2 with value 1 therefore stays selectable.
  auto vk_grey = [](int32_t model, int32_t sdi) { return ModelIn(model, {0, 1, 6}) || (ModelIn(model, {2, 4}) && sdi == 0); };
  if (&layout == &g_base) {
    const bool absent = Dme1Absent();
    List_Create(absent ? kBaseListsDme2 : kBaseLists, 0);
    NB_SetRange(1, 1, absent ? 4 : kChannels);
    g_first_channel = absent ? 5 : 1;
    layout.row_count = absent ? 1 : 2;
    Name(layout.rows[0].name, absent ? "DME2 (Ch5-Ch8)" : "DME1 (Ch1-Ch4)");
    Name(layout.rows[1].name, "DME2 (Ch5-Ch8)");
    if (absent) {
      layout.dmes[0] = 2;
    } else {
      layout.dmes[0] = 1;
      layout.dmes[1] = 2;
    }
    for (int32_t r = 0; r < layout.row_count; ++r) {
      const int32_t d = layout.dmes[r] - 1;
      layout.vk_grey[r] = vk_grey(GL_DmeModel[d], GL_DmeSdiIF[d]);
    }
    // Filled by DME number, so both entries are set even when DME1 has no row. Model 4 is grey
    // here regardless of its interface value, unlike in vk_grey.
    for (int32_t d = 0; d < 2; ++d) layout.ext_grey[d] = ModelIn(GL_DmeModel[d], {0, 1, 4});
  } else if (&layout == &g_wide) {
    layout.row_count = 3;
    static constexpr int32_t kDmes[3] = {1, 3, 4};
    static constexpr const char* kNames[3] = {"DME1 (Ch1-Ch4)", "DME3 (Ch5-Ch6)", "DME4 (Ch7-Ch8)"};
    for (int32_t r = 0; r < 3; ++r) {
      layout.dmes[r] = kDmes[r];
      Name(layout.rows[r].name, kNames[r]);
      const int32_t d = kDmes[r] - 1;
      // DME1 uses interface entry 0, while DME3 and DME4 share entry 1.
      layout.vk_grey[r] = vk_grey(GL_DmeModel[d], GL_DmeSdiIF[r == 0 ? 0 : 1]);
      layout.ext_grey[d] = ModelIn(GL_DmeModel[d], {0, 1, 4});
    }
  } else {
    layout.row_count = 4;
    const bool mode6 = Dme_IsModel64Mode6() != 0;
    static constexpr const char* kNames[4] = {"DME1 (Ch1-Ch2)", "DME2 (Ch3-Ch4)", "DME3 (Ch5-Ch6)", "DME4 (Ch7-Ch8)"};
    for (int32_t r = 0; r < 4; ++r) {
      // In this mode DME1's row covers Ch1 to Ch4 and the second row stays in place but blank. Its
      // DME number 0 keeps it out of subscribing, selecting and sending.
      layout.dmes[r] = mode6 && r == 1 ? 0 : r + 1;
      Name(layout.rows[r].name, mode6 && r == 0 ? "DME1 (Ch1-Ch4)" : mode6 && r == 1 ? "" : kNames[r]);
      // This layout reads the Copy arrays, with one interface entry per pair of DMEs: rows 0 and 1
      // use entry 0, rows 2 and 3 entry 1. Model 6 is not grey here.
      const int32_t model = DmeModelValueCopy[r];
      layout.vk_grey[r] = ModelIn(model, {0, 1}) || (ModelIn(model, {2, 4}) && GL_DmeSdiIFCopy[r / 2] == 0);
    }
  }
  for (int32_t r = 0; r < layout.row_count; ++r) {
    List_SetCell(1, 0, r, layout.rows[r].name);
    List_SetCell(1, 1, r, layout.dmes[r] ? layout.values[layout.dmes[r] - 1] : "");
    if (layout.vk_grey[r]) List_SetRowAttr(1, r, 1);
  }
  if (!Four()) {
    for (int32_t ch = g_first_channel; ch <= kChannels; ++ch) {
      const int32_t row = ch - g_first_channel;
      // Numbers the row, not the channel: with the list starting at channel 5, "1" stands beside
      // "Ch5". That is the number the knob selects by.
      List_SetCell(2, 0, row, NumString(row + 1));
      List_SetCell(2, 1, row, g_channels[ch - 1].name);
      List_SetCell(2, 2, row, g_channels[ch - 1].value);
      if (layout.ext_grey[DmeOfChannel(ch) - 1]) List_SetRowAttr(2, row, 1);
    }
  }
  Subscribe("add");
  SelectDmeRow(0);
  if (!Four()) SelectChannelRow(0);
  // Comes after the row selections because those leave the inhibit alone on a locked page, so this
  // is where such a page gets it.
  if (EngSetup_PageLocked()) {
    if (Four()) SwButtons_Inhibit({49, 50, 51});
    else SwButtons_Inhibit({49, 50, 51, 52, 53, 54});
  }
  return 0;
}

int32_t DmeTbcCenterPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return TbcProc(code, a, b); }
int32_t DmeTbcCenterPage_Init(int32_t on) { return TbcInit(on, g_base); }
int32_t EsDmeInTbcCenterV0101_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return TbcProc(code, a, b);
}
// V0101 is the four-DME layout, used by page 0x73410101, and V0201 below is the DME1-wide one,
// used by 0x73410201.
int32_t EsDmeInTbcCenterV0101_Create(int32_t on) { return TbcInit(on, g_four); }
int32_t EsDmeInTbcCenterV0201_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return TbcProc(code, a, b);
}
int32_t EsDmeInTbcCenterV0201_Create(int32_t on) { return TbcInit(on, g_wide); }

// Makes three buttons with consecutive numbers, 98 apart: from 49 and 112 come 49 at 112, 50 at
// 210 and 51 at 308. ITEM must be a string literal, since the "#" value is joined onto it.
#define DME_TBC_KEYS(FIRST, X0, GROUP, ITEM)                                         \
  DmeButton(FIRST, BT_SELECT, "0H", GROUP, X0, 448, ITEM "#0H"),                     \
      DmeButton(FIRST + 1, BT_SELECT, "0.5H", GROUP, X0 + 98, 448, ITEM "#0.5H"),    \
      DmeButton(FIRST + 2, BT_SELECT, "1H", GROUP, X0 + 196, 448, ITEM "#1H")

}  // namespace

// Shared by the base and DME1-wide pages. The numbers 49 to 54 are repeated in the
// SwButtons_Inhibit calls above and must change together with them.
const ButtonRecord DmeTbcButtons[] = {
    DME_TBC_KEYS(49, 112, "Video/Key", DME_TBC_VK_LOCAL),
    DME_TBC_KEYS(52, 406, "External Video", DME_TBC_EXT_LOCAL),
    DME_BUTTONS_END,
};
// Has the Video/Key group alone, with the shorter path that VkLocal returns for this layout; a
// mismatch would make TbcProc ignore the presses.
const ButtonRecord DmeTbcFourButtons[] = {DME_TBC_KEYS(49, 112, "Video/Key", DME_TBC_FOUR_LOCAL), DME_BUTTONS_END};
const ListRecord DmeTbcWideLists[] = {
    {1, 2, 3, 100, 76, {"Video/Key", "TBC Center"}, {120, 100}, {1, 999}, 0, 1, 0, 76, 166, 0},
    {2, 3, 8, 100, 180, {"No", "External Video", "TBC Center"}, {50, 100, 100}, {1, 1, 999}, 0, 1, 0, 180, 377, 0},
    DME_LISTS_END,
};
const ListRecord DmeTbcFourLists[] = {
    {1, 2, 4, 100, 76, {"Video/Key", "TBC Center"}, {120, 100}, {1, 999}, 0, 1, 0, 76, 188, 0},
    DME_LISTS_END,
};
// Covers all eight channels. The base page narrows this to 1 to 4 through NB_SetRange while DME1
// has no TBC Center.
const KnobRecord DmeTbcKnobs[] = {
    {1, "No", 16, 1, kChannels, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DmeTbcCenterPagePair = {DmeTbcCenterPage_Proc, DmeTbcCenterPage_Init};
const PageProcPair DmeTbcFourPagePair = {EsDmeInTbcCenterV0101_Proc, EsDmeInTbcCenterV0101_Create};
const PageProcPair DmeTbcWidePagePair = {EsDmeInTbcCenterV0201_Proc, EsDmeInTbcCenterV0201_Create};
