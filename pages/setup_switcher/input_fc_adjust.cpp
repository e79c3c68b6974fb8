// The Input FC Adjust page: its three lists, three button tables and five knob tables, then the
// page code: the blocks' conversion directions from the FC Format value, the layout of the current
// block, the channel values, the buttons and knobs, and the view and block tabs it draws itself.
#include "pages/setup_switcher/input_fc_adjust.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"
#if SW_ME_COUNT == 4
#include "build4/switcher_pages4.h"
#endif

// Adjusts the conversion, aspect and enhancer settings of the FC channels, shown in blocks of
// four. The FC Format value gives each block a direction, and the current block's direction
// chooses the list, keys and view. That value only sets a flag; the next tick builds the layout
// and, the first time, subscribes to the channel items. Channel values are kept as text in g.rows,
// and cells, keys and knobs are derived from them. Keys and knobs send puts for the current
// channel, whose text changes when the value comes back.
#define SW_FC_ADJUST "Engineering Setup@Switcher@Input@FC Adjust"
// The keys carry local items without a channel. OnButton turns them into puts that name the
// current one.
#define FC_LOCAL "LOCAL@FC Adjust@"

namespace {

constexpr ListRecord kConvertList = {
    1, 7, 4, 100, 124, {"Src No", "Source Name", "Conversion", "Motion Sel", "Aspect", "EC Pos", "LB Pos"},
    {60, 98, 86, 76, 90, 70, 70}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 124, 234, 0};
// The two columns without a heading stay in place so that Aspect and EC Pos keep columns 4 and 5,
// as in the conversion list. FillRow writes empty text into them.
constexpr ListRecord kDownList = {
    1, 6, 4, 100, 124, {"Src No", "Source Name", "", "", "Aspect", "EC Pos"}, {60, 110, 100, 100, 90, 90},
    {LIST_SEPARATOR_NONE}, 0, 1, 0, 124, 234, 0};
// Columns 2 to 7 follow the order of kEnhancerFields, which FillRow relies on.
constexpr ListRecord kEnhancerList = {
    1, 8, 4, 100, 124, {"Src No", "Source Name", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"},
    {60, 100, 65, 65, 65, 65, 65, 65}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 124, 234, 0};
constexpr ListRecord kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr ListRecord kConvertLists[] = {kConvertList, kListEnd};
constexpr ListRecord kDownLists[] = {kDownList, kListEnd};
constexpr ListRecord kEnhancerLists[] = {kEnhancerList, kListEnd};

constexpr ButtonRecord FcKey(int32_t id, int32_t type, const char* label, const char* caption, const char* item,
                             KnobLink link = KNOB_NONE) {
  return SwButton(id, type, label, caption, item, link);
}
#define FC_KEY_DEFAULT FcKey(18, BT_MOMENTARY, "Default", nullptr, FC_LOCAL "Default#*")
#define FC_KEY_EDGE_CROP FcKey(33, BT_SELECT, "Edge Crop", "Aspect", FC_LOCAL "Aspect Type#Edge Crop")
#define FC_KEYS_EC_POSITION                                                                                    \
  FcKey(49, BT_TOGGLE, "Position", "Edge Crop Position", FC_LOCAL "EC Pos Mode#*", KNOB_SELECT_ONLY),        \
      FcKey(50, BT_MOMENTARY, "Center", "Edge Crop Position", FC_LOCAL "EC Pos Center#*")
#define FC_KEY_ENHANCER FcKey(53, BT_TOGGLE, "Enhancer", nullptr, FC_LOCAL "Enhancer Mode#*", KNOB_SELECT_ONLY)
#define FC_KEY_COPY FcKey(54, BT_JUMP, "Copy", nullptr, "#31210000")

// The only key of the DIR_HD layout, which has no conversion or aspect to set.
constexpr ButtonRecord kCopyButtons[] = {FC_KEY_COPY, SW_BUTTONS_END};

}  // namespace

// Key numbers do not mean the same in both tables: 35 is LB 14:9 here and Squeeze in the standard
// table. Aspect keys are therefore handled by the value they send and never by number.
const ButtonRecord SwitcherFcAdjustDownButtons[] = {
    FC_KEY_DEFAULT,
    FC_KEY_EDGE_CROP,
    FcKey(34, BT_SELECT, "Letter Box\n13:9", "Aspect", FC_LOCAL "Aspect Type#LB 13:9"),
    FcKey(35, BT_SELECT, "Letter Box\n14:9", "Aspect", FC_LOCAL "Aspect Type#LB 14:9"),
    FcKey(36, BT_SELECT, "Letter Box\n16:9", "Aspect", FC_LOCAL "Aspect Type#LB 16:9"),
    FcKey(37, BT_SELECT, "Squeeze", "Aspect", FC_LOCAL "Aspect Type#Squeeze"),
    FC_KEYS_EC_POSITION,
    FC_KEY_ENHANCER,
    FC_KEY_COPY,
    SW_BUTTONS_END,
};
const ListRecord SwitcherInputFcAdjustLists[] = {kConvertList, kListEnd};
// Init records this table as shown without swapping it in, and ShowButtons skips a table already
// recorded, so this must be the one on screen at entry.
const ButtonRecord SwitcherFcAdjustButtons[] = {
    FC_KEY_DEFAULT,
    FcKey(19, BT_SELECT, "Frame", "Conversion", FC_LOCAL "Convert Mode#Frame"),
    FcKey(20, BT_SELECT, "Field", "Conversion", FC_LOCAL "Convert Mode#Field"),
    FcKey(21, BT_SELECT, "Adaptive", "Conversion", FC_LOCAL "Convert Mode#Adaptive", KNOB_SELECT_ONLY),
    FC_KEY_EDGE_CROP,
    FcKey(34, BT_SELECT, "Letter Box", "Aspect", FC_LOCAL "Aspect Type#LB 16:9"),
    FcKey(35, BT_SELECT, "Squeeze", "Aspect", FC_LOCAL "Aspect Type#Squeeze"),
    FC_KEYS_EC_POSITION,
    FcKey(51, BT_TOGGLE, "Position", "Letter Box Position", FC_LOCAL "LB Pos Mode#*", KNOB_SELECT_ONLY),
    FcKey(52, BT_MOMENTARY, "Center", "Letter Box Position", FC_LOCAL "LB Pos Center#*"),
    FC_KEY_ENHANCER,
    FC_KEY_COPY,
    SW_BUTTONS_END,
};
#undef FC_KEY_DEFAULT
#undef FC_KEY_EDGE_CROP
#undef FC_KEYS_EC_POSITION
#undef FC_KEY_ENHANCER
#undef FC_KEY_COPY

namespace {

// ---- Knob tables -------------------------------------------------------------------------------

#define FC_KNOB_SOURCE {1, "Source No", 16, 1, 4, "Panel@Common@Knob0", 1}
constexpr KnobRecord kKnobEnd = {0, nullptr, 0, 0, 0, nullptr, 0};
constexpr KnobRecord kSourceKnobs[] = {FC_KNOB_SOURCE, kKnobEnd};
constexpr KnobRecord kMotionKnobs[] = {FC_KNOB_SOURCE, {2, "Motion\nSelect", 16, 1, 3, "Panel@Common@Knob1", 1}, kKnobEnd};
constexpr KnobRecord kEcKnobs[] = {FC_KNOB_SOURCE, {2, "EC Position", 16, -120, 120, "Panel@Common@Knob1", 1}, kKnobEnd};
constexpr KnobRecord kLbKnobs[] = {FC_KNOB_SOURCE, {2, "LB Position", 16, -31, 32, "Panel@Common@Knob1", 1}, kKnobEnd};
// Knobs 17 to 19 are on the second knob page, 16 numbers above the first. The source knob is there
// again as 17 so that the channel can be changed from either page.
constexpr KnobRecord kEnhancerKnobs[] = {
    FC_KNOB_SOURCE,
    {2, "Detail Gain", 16, 0, 127, "Panel@Common@Knob1", 1},
    {3, "Limiter", 16, 0, 63, "Panel@Common@Knob2", 1},
    {4, "Crisp", 16, 0, 15, "Panel@Common@Knob3", 1},
    {5, "Level\nDepend", 16, 0, 15, "Panel@Common@Knob4", 1},
    {17, "Source No", 16, 1, 4, "Panel@Common@Knob0", 1},
    {18, "Frequency", 16, 0, 3, "Panel@Common@Knob1", 1},
    {19, "H/V Ratio", 16, 0, 7, "Panel@Common@Knob2", 1},
    kKnobEnd,
};
#undef FC_KNOB_SOURCE
// The values index kKnobTables. 0 stands for no table, and setting g.knobs to it makes ShowKnobs
// create the knobs again.
enum KnobTable : int32_t { KNOBS_SOURCE = 1, KNOBS_MOTION = 2, KNOBS_EC = 3, KNOBS_LB = 4, KNOBS_ENHANCER = 5 };
constexpr const KnobRecord* kKnobTables[] = {nullptr, kSourceKnobs, kMotionKnobs, kEcKnobs, kLbKnobs, kEnhancerKnobs};

// ---- Channels ----------------------------------------------------------------------------------

// The channel items, in the order of the channel item list.
enum Field : int32_t {
  // The order is shared with kItems and the field array of each row, so a new item has to go in
  // the same place in the enum and in kItems.
  F_CONVERT, F_MOTION, F_ASPECT, F_EC_MODE, F_EC_POS, F_LB_MODE, F_LB_POS, F_ENH_MODE,
  F_DETAIL, F_LIMITER, F_CRISP, F_LEVEL, F_FREQ, F_HV, FIELDS
};
constexpr const char* kItems[FIELDS] = {"Convert Mode", "Motion Sel", "Aspect Type", "EC Pos Mode", "EC Pos",
                                        "LB Pos Mode", "LB Pos", "Enhancer Mode", "Detail Gain", "Limiter",
                                        "Crisp", "Level", "Freq", "H/V"};
// A value names its item by the first of these its path contains.
constexpr Field kRecognised[FIELDS] = {F_CONVERT, F_MOTION, F_ASPECT, F_EC_MODE, F_EC_POS, F_LB_MODE, F_LB_POS,
                                       F_ENH_MODE, F_DETAIL, F_LIMITER, F_CRISP, F_FREQ, F_HV, F_LEVEL};
// The enhancer values in list column order from column 2, with their knobs.
constexpr Field kEnhancerFields[6] = {F_DETAIL, F_LIMITER, F_CRISP, F_LEVEL, F_FREQ, F_HV};
// Runs parallel to kEnhancerFields. The first entry is knob 2, which also serves the other modes.
constexpr int32_t kEnhancerKnobIds[6] = {2, 3, 4, 5, 18, 19};

constexpr size_t kFieldSize = 16;
// Settings stay as the text received; modes and aspects are judged by single letters of it, and
// numbers are converted only for the knobs.
struct FcAdjustRow {
  char number[kFieldSize];
  char name[24];
  char enable[kFieldSize];  // only its first letter "E" is tested
  char field[FIELDS][kFieldSize];
};

enum Direction : int32_t { DIR_UP = 0, DIR_DOWN = 1, DIR_HD = 2, DIR_NONE = 3 };
enum View : int32_t { VIEW_CONVERT = 0, VIEW_ENHANCER = 1 };
enum ButtonsShown : int32_t { BUTTONS_STANDARD = 0, BUTTONS_DOWN = 1, BUTTONS_COPY = 2 };
// Says what knob 2 currently adjusts. It can stay set while only the source knob is shown, so that
// a later channel with the same parameter on brings the knobs back.
enum KnobMode : int32_t { MODE_NONE, MODE_MOTION, MODE_EC, MODE_LB, MODE_ENHANCER };
enum Conversion : int32_t { CONV_FRAME = 0, CONV_FIELD = 1, CONV_ADAPTIVE = 2 };

constexpr int32_t kFlashMs = 150;
constexpr int32_t kList = 1;
constexpr int32_t kBlocks = 4;

struct FcAdjustState {
  FcAdjustRow rows[SW_FC_CHANNELS];
  int32_t channels;
  int32_t block;  // -1 none
  int32_t direction[kBlocks];
  // The direction of the current block, or DIR_NONE without one.
  int32_t layout;
  int32_t view;
  int32_t view_disabled[2];
  int32_t buttons;
  int32_t knobs;
  int32_t mode;
  // Used by SetupKnobs to restore the motion knob when no key is selected.
  int32_t last_conversion;
  int32_t row;        // 0..3 within the block
  int32_t knob_row;   // the last row chosen by knob, -1 none
  FormatCodeTriple system;
  // Set once the channel items have been added, so that later layouts in the same visit only read
  // the block they show.
  int32_t subscribed;
  // Requests that OnTick carries out. Handlers set them any number of times and the work is done
  // once.
  int32_t redraw_views, redraw_blocks, rebuild;
  int32_t view_flash[2];
  int32_t block_flash;
};
FcAdjustState g;

const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
int32_t BlockCount() { return g.channels / 4; }
// Without a block it counts from block 0, so the row index stays valid. Block 2, row 1 is channel
// 9.
int32_t Channel() { return (g.block < 0 ? 0 : g.block) * 4 + g.row; }
FcAdjustRow& Row() { return g.rows[Channel()]; }
bool InBlock(int32_t ch) { return g.block >= 0 && ch / 4 == g.block; }
// swmenu4: a compact switcher's converter 1 on the system format is fixed in "4 In 2 Out".
bool FcLocked() {
#if SW_ME_COUNT == 4
  return SetupTargetModelType == 2048 && SwitcherInputFcAdjustPage_IsFcLocked();
#else
  return false;
#endif
}
bool Locked() { return EngSetup_PageLocked() || ThreeDMode || FcLocked(); }

// Of the three conversion names only Adaptive starts with A. The blank text set at entry counts as
// not adaptive, and likewise as off in On.
bool Adaptive(const FcAdjustRow& r) { return r.field[F_CONVERT][0] == 'A'; }
bool On(const char* mode) { return mode[0] == 't'; }
bool Enabled(const FcAdjustRow& r) { return r.enable[0] == 'E'; }
// Accepts both names of the 16:9 letter box: LB 16:9 has a 6 at index 4, and Letter Box a t at
// index 2. LB 13:9 and LB 14:9 have other digits there and do not match. The length tests keep the
// index inside the text.
bool LetterBox(const char* aspect) {
  return (std::strlen(aspect) >= 5 && aspect[4] == '6') || (std::strlen(aspect) >= 3 && aspect[2] == 't');
}
bool EdgeCrop(const char* aspect) { return aspect[0] == 'E'; }

void Inhibit(int32_t first, int32_t last, int32_t on) {
  for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, on);
}
// Leaves key 54, Copy, as it is.
void GreyAllParameters() {
  Inhibit(17, 21, 1);
  Inhibit(33, 37, 1);
  Inhibit(49, 53, 1);
}

// Sends one command for each item of each channel, so a block of four takes 56. The range is cut
// off at the model's channel count.
void ChannelItems(const char* verb, int32_t first, int32_t count) {
  for (int32_t ch = first; ch < first + count && ch < g.channels; ++ch)
    for (const char* item : kItems) Net_SendCommandF("%s " SW_FC_ADJUST "@%s@%d", verb, item, ch);
}

// ---- Cells -------------------------------------------------------------------------------------

constexpr const char* kNone = "--";
constexpr const char* kEmpty = "";

// Takes a row within the block and needs a current block: with -1 the channel would be negative.
// FillCells and OnChannelValue test for that first.
void FillRow(int32_t r) {
  const int32_t ch = g.block * 4 + r;
  FcAdjustRow& row = g.rows[ch];
  List_SetCell(kList, 0, r, row.number);
  List_SetCell(kList, 1, r, row.name);
  if (g.view == VIEW_ENHANCER) {
    // In the DIR_HD layout the enhancer values show as dashes even when the enhancer is on.
    const bool shown = g.layout != DIR_HD && On(row.field[F_ENH_MODE]);
    for (int32_t i = 0; i < 6; ++i) List_SetCell(kList, 2 + i, r, shown ? row.field[kEnhancerFields[i]] : kNone);
  } else if (g.layout == DIR_DOWN) {
    List_SetCell(kList, 2, r, kEmpty);
    List_SetCell(kList, 3, r, kEmpty);
    List_SetCell(kList, 4, r, row.field[F_ASPECT]);
    // A position counts only while its mode is on; otherwise dashes hide the stored number.
    List_SetCell(kList, 5, r, On(row.field[F_EC_MODE]) ? row.field[F_EC_POS] : kNone);
  } else {
    List_SetCell(kList, 2, r, row.field[F_CONVERT]);
    List_SetCell(kList, 3, r, Adaptive(row) ? row.field[F_MOTION] : kNone);
    List_SetCell(kList, 4, r, row.field[F_ASPECT]);
    List_SetCell(kList, 5, r, On(row.field[F_EC_MODE]) ? row.field[F_EC_POS] : kNone);
    List_SetCell(kList, 6, r, On(row.field[F_LB_MODE]) ? row.field[F_LB_POS] : kNone);
  }
}
void FillCells() {
  if (g.block < 0) return;
  for (int32_t r = 0; r < 4; ++r) FillRow(r);
  List_Refresh(kList);
}

// ---- Knobs -------------------------------------------------------------------------------------

void SourceKnob() {
  // The source knob is number 1 on knob page 0 and 17 on page 1.
  const int32_t id = NB_GetPage() * 16 + 1;
  // The knob shows channel numbers across all blocks, so block 2 gives the range 9 to 12.
  const int32_t first = (g.block < 0 ? 0 : g.block) * 4 + 1;
  NB_SetRange(id, first, first + 3);
  NB_SetVar(id, Channel() + 1);
  // On the second page knob 1 is set as well, so it is already right when the first page returns.
  if (id != 1) {
    NB_SetRange(1, first, first + 3);
    NB_SetVar(1, Channel() + 1);
  }
}

// Text that is not a number, such as the blank before the first value, gives 0.
double Number(const char* text) {
  int32_t v = 0;
  return Num_Read(nullptr, text, -100000, 100000, &v) ? v : 0;
}

// Replaces the fixed range from the knob table with one that suits the layout and system format.
// In the DIR_UP layout with system size 2 the crop position runs from -80 to 80, in the down
// layout from -30 to 30.
void PositionRanges() {
  if (g.knobs == KNOBS_EC) {
    int32_t range = 30;
    if (g.layout == DIR_UP) range = g.system.size == 2 ? 80 : 120;
    NB_SetRange(2, -range, range);
  } else if (g.knobs == KNOBS_LB) {
    const FormatCodeTriple& s = g.system;
    const bool fifty = s.size == 0 && ((s.rate == 2 && s.scan == 0) || (s.rate == 5 && s.scan == 2));
    if (fifty) NB_SetRange(2, -36, 36);
    else if (s.size == 2) NB_SetRange(2, -30, 30);
    else NB_SetRange(2, -31, 32);
  }
}

void ShowKnobs(int32_t table) {
  // Creating the knobs brings back the table's own ranges, so the position range is set straight
  // after. For a table already shown only the values are renewed.
  if (table != g.knobs) {
    g.knobs = table;
    NB_Create(kKnobTables[table], g.view == VIEW_ENHANCER ? "Enhancer" : "Convert");
    PositionRanges();
  }
  const FcAdjustRow& row = Row();
  switch (table) {
    case KNOBS_MOTION: NB_SetVar(2, Number(row.field[F_MOTION])); break;
    case KNOBS_EC: NB_SetVar(2, Number(row.field[F_EC_POS])); break;
    case KNOBS_LB: NB_SetVar(2, Number(row.field[F_LB_POS])); break;
    case KNOBS_ENHANCER:
      for (int32_t i = 0; i < 6; ++i) NB_SetVar(kEnhancerKnobIds[i], Number(row.field[kEnhancerFields[i]]));
      break;
    default: break;
  }
  // The tables give the source knob 1 to 4; this moves it to the numbers of the current block.
  SourceKnob();
}
void ShowSourceOnly() {
  BT_Select(-1);
  ShowKnobs(KNOBS_SOURCE);
}

// Chooses key and knobs for the current channel from g.mode. A parameter is kept only if it is on
// for this channel and fits its aspect; otherwise just the source knob remains. g.mode is not
// cleared, so a crop position knob returns on reaching another channel with Edge Crop and its
// position on.
void SetupKnobs() {
  const FcAdjustRow& row = Row();
  const int32_t selected = BT_GetSelected();
  int32_t button = -1, table = KNOBS_SOURCE;
  if (g.layout != DIR_NONE) {
    switch (g.mode) {
      case MODE_MOTION:
        // Motion also needs key 21 selected, or no key selected and Adaptive as the last
        // conversion chosen.
        if (Adaptive(row) && (selected == 21 || (selected < 0 && g.last_conversion == CONV_ADAPTIVE))) {
          button = 21;
          table = KNOBS_MOTION;
        }
        break;
      case MODE_EC:
        if (On(row.field[F_EC_MODE]) && EdgeCrop(row.field[F_ASPECT])) {
          button = 49;
          table = KNOBS_EC;
        }
        break;
      case MODE_LB:
        if (On(row.field[F_LB_MODE]) && LetterBox(row.field[F_ASPECT])) {
          button = 51;
          table = KNOBS_LB;
        }
        break;
      case MODE_ENHANCER:
        if (On(row.field[F_ENH_MODE])) {
          button = 53;
          table = KNOBS_ENHANCER;
        }
        break;
      default: break;
    }
  }
  if (button < 0) {
    ShowSourceOnly();
    return;
  }
  if (selected != button) BT_Select(button);
  ShowKnobs(table);
}

// ---- Buttons -----------------------------------------------------------------------------------

// Whether a parameter key's parameter is on for the channel (false for any other key).
bool ParameterActive(int32_t button, const FcAdjustRow& row) {
  switch (button) {
    case 21: return Adaptive(row);
    case 49: return On(row.field[F_EC_MODE]);
    case 51: return On(row.field[F_LB_MODE]);
    case 53: return On(row.field[F_ENH_MODE]);
    default: return false;
  }
}

void RefreshButtons() {
  const FcAdjustRow& row = Row();
  // The DIR_HD layout has no conversion, aspect or position keys, so only the enhancer state is
  // posted for it.
  if (g.layout != DIR_HD) {
    if (g.layout == DIR_UP) Local_PostF(FC_LOCAL "Convert Mode#%s", row.field[F_CONVERT]);
    const char* aspect = row.field[F_ASPECT];
    // OnChannelValue may have renamed the aspect to Letter Box, but the key's item still says LB
    // 16:9, so the name is turned back for the post.
    Local_PostF(FC_LOCAL "Aspect Type#%s", std::strlen(aspect) >= 3 && aspect[2] == 't' ? "LB 16:9" : aspect);
    Local_PostF(FC_LOCAL "EC Pos Mode#%s", row.field[F_EC_MODE]);
    if (g.layout == DIR_UP) Local_PostF(FC_LOCAL "LB Pos Mode#%s", row.field[F_LB_MODE]);
  }
  Local_PostF(FC_LOCAL "Enhancer Mode#%s", row.field[F_ENH_MODE]);
  // On a locked page the keys still show the state, but must not be released below.
  if (Locked()) return;
  const bool enabled = Enabled(row);
  if (g.layout != DIR_HD) {
    if (g.layout == DIR_NONE) {
      GreyAllParameters();
    } else if (!enabled) {
      Inhibit(18, 21, 1);
      Inhibit(33, 37, 1);
      Inhibit(49, 53, 1);
    } else {
      Inhibit(18, 21, 0);
      Inhibit(33, 37, 0);
      // The two position pairs exclude each other. A 16:9 letter box opens keys 51 and 52, Edge
      // Crop opens 49 and 50, and Squeeze opens neither.
      if (LetterBox(row.field[F_ASPECT])) {
        Inhibit(49, 50, 1);
        Inhibit(51, 52, 0);
      } else {
        Inhibit(49, 50, EdgeCrop(row.field[F_ASPECT]) ? 0 : 1);
        Inhibit(51, 52, 1);
      }
      BT_SetInhibit(53, 0);
    }
  }
  const int32_t selected = BT_GetSelected();
  // One board serves eight channels: channels 0 to 7 ask for board 1, 8 to 15 for board 2. This
  // agrees with the block test in OnFcFormat.
  const bool board = Board_HasFc(Channel() / 8 + 1) != 0;
  // Drops the parameter knobs when the channel can no longer be adjusted. The branch after it
  // covers a key and a knob table that disagree, such as a selected key beside the source knob
  // alone.
  if (g.layout == DIR_NONE || !enabled || (g.layout == DIR_HD && !board)) {
    const bool drop = g.layout == DIR_HD ? (selected == 53 && ParameterActive(53, row))
                                         : ParameterActive(selected, row);
    if (drop) ShowSourceOnly();
  } else if ((selected >= 0 && g.knobs == KNOBS_SOURCE) || (selected < 0 && g.knobs != KNOBS_SOURCE)) {
    ShowSourceOnly();
  }
  SourceKnob();
}

// ---- Layout ------------------------------------------------------------------------------------

void ShowButtons(int32_t table) {
  // Swaps only when the table changes, so blocks with the same direction keep the keys already on
  // screen.
  if (table == g.buttons) return;
  g.buttons = table;
  const ButtonRecord* rows = table == BUTTONS_DOWN ? SwitcherFcAdjustDownButtons
                             : table == BUTTONS_COPY ? kCopyButtons : SwitcherFcAdjustButtons;
  SwButtons_Swap(rows, 255);
}

void CreateList() {
  // A DIR_HD block has nothing but enhancer values to list, so it gets this list whatever the
  // view.
  if (g.view == VIEW_ENHANCER || g.layout == DIR_HD) List_Create(kEnhancerLists, 0);
  else if (g.layout == DIR_DOWN) List_Create(kDownLists, 0);
  else List_Create(kConvertLists, 0);
}

void BuildLayout() {
  CreateList();
  if (g.layout == DIR_DOWN) ShowButtons(BUTTONS_DOWN);
  else if (g.layout == DIR_HD) ShowButtons(BUTTONS_COPY);
  else ShowButtons(BUTTONS_STANDARD);
  // With no convertible block every key is greyed, Copy too, and the function stops before
  // subscribing. The channel items are added by a later build that has a block.
  if (g.layout == DIR_NONE) {
    Inhibit(17, 21, 1);
    Inhibit(33, 35, 1);
    Inhibit(49, 54, 1);
    g.redraw_views = 1;
    return;
  }
  // The keys stay closed until the channel's values arrive and RefreshButtons opens those that
  // apply.
  Inhibit(18, 21, 1);
  Inhibit(33, 37, 1);
  Inhibit(49, 53, 1);
  g.mode = MODE_NONE;
  BT_Select(-1);
  // Forces the knobs to be created again, since ShowKnobs would otherwise skip a table it thinks
  // is shown and keep the old title.
  g.knobs = 0;
  ShowKnobs(KNOBS_SOURCE);
  g.row = 0;
  FillCells();
  // The first build adds the items of all channels, so values for hidden blocks are kept as well.
  // Later builds only read the four channels they show.
  if (!g.subscribed) {
    Net_SendCommand("read Engineering Setup@Switcher@Input@List");
    ChannelItems("add", 0, g.channels);
    g.subscribed = 1;
  } else {
    ChannelItems("read", g.block * 4, 4);
  }
  g.row = 0;
  // No channel counts as chosen by knob yet, so the first knob value is not taken for a repeat.
  g.knob_row = -1;
  List_SetCurrentRow(kList, 0);
  SourceKnob();
  g.redraw_views = g.redraw_blocks = 1;
  if (Locked()) GreyAllParameters();
}

// A view of the current block: the list, buttons, cells and knobs again, the block's items read.
void SwitchView(int32_t view) {
  // Returning early lets key handlers name the view they need without rebuilding one that is
  // already shown.
  if (view == g.view) return;
  g.view = view;
  g.redraw_views = 1;
  CreateList();
  FillCells();
  List_SetCurrentRow(kList, g.row);
  // The list has been replaced, and the knob title depends on the view, so the knobs are created
  // again even if the table stays the same.
  g.knobs = 0;
  SetupKnobs();
  RefreshButtons();
  if (g.block >= 0) ChannelItems("read", g.block * 4, 4);
  if (Locked()) GreyAllParameters();
}

// ---- FC Format ---------------------------------------------------------------------------------

void OnFcFormat(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[22] = {};
  // Exactly 21 fields are accepted; the extra slot lets a longer line be told from a full one. The
  // text is copied first because the split needs a buffer it can write to.
  if (Split_Commas(text, f, 22) != 21) return;
  // All codes are read before g is touched, so a bad field leaves the page as it was.
  int32_t code[21];
  for (int32_t i = 0; i < 21; ++i)
    if (!Num_Read("FC Format code", f[i], 0, 255, &code[i])) return;
  // The last triple is the system format. The first four triples belong to the blocks, so block 2
  // uses codes 6 to 8.
  g.system = {code[18], code[19], code[20]};
  if (g.row >= 4) g.row = 0;
  g.block = -1;
  for (int32_t b = 0; b < kBlocks; ++b) {
    const FormatCodeTriple in = {code[3 * b], code[3 * b + 1], code[3 * b + 2]};
    // Blocks 0 and 1 need the first FC board, 2 and 3 the second.
    const bool board = b < BlockCount() && Board_HasFc(b < 2 ? 1 : 2);
    if (!board || !FcFormat_IsConvertible(g.system.size, g.system.rate, g.system.scan, in.size, in.rate, in.scan)) {
      g.direction[b] = DIR_NONE;
      continue;
    }
    // Two size codes below 3 give DIR_HD. Otherwise the higher code decides: system 3 with input 1
    // is DIR_DOWN, system 1 with input 3 is DIR_UP, and equal codes of 3 or more count as
    // DIR_DOWN.
    if (g.system.size < 3 && in.size < 3) g.direction[b] = DIR_HD;
    else if (g.system.size >= in.size) g.direction[b] = DIR_DOWN;
    else g.direction[b] = DIR_UP;
    // The first convertible block becomes the current one, so a new format value can move the page
    // away from the block the operator had open.
    if (g.block < 0) g.block = b;
  }
  if (g.block < 0) {
    g.layout = DIR_NONE;
    g.view = VIEW_CONVERT;
    g.view_disabled[0] = g.view_disabled[1] = 1;
  } else {
    g.layout = g.direction[g.block];
    g.view = g.layout == DIR_HD ? VIEW_ENHANCER : VIEW_CONVERT;
    g.view_disabled[0] = g.layout == DIR_HD ? 1 : 0;
    g.view_disabled[1] = 0;
  }
  // The layout is built on the next tick; several format values before it lead to a single build.
  g.rebuild = 1;
  g.redraw_views = g.redraw_blocks = 1;
}

// ---- Values ------------------------------------------------------------------------------------

void OnChannelValue(Field field, int32_t ch, const char* value) {
  FcAdjustRow& row = g.rows[ch];
  // Stored for hidden channels too, so their rows are ready when the block is opened.
  SafeStrCopy(row.field[field], value, kFieldSize);
  // The up-conversion layout names its 16:9 letter box "Letter Box".
  if (field == F_ASPECT && g.layout == DIR_UP && std::strlen(value) >= 5 && value[4] == '6')
    SafeStrCopy(row.field[field], "Letter Box", kFieldSize);
  if (!InBlock(ch)) return;
  FillRow(ch % 4);
  List_Refresh(kList);
  // Every row of the block is redrawn, but keys and knobs describe the current channel alone.
  if (ch != Channel()) return;
  switch (field) {
    case F_CONVERT:
    case F_ASPECT:
      // A new conversion or aspect can take away the parameter being adjusted, so the knobs are
      // settled before the keys are compared with them.
      SetupKnobs();
      RefreshButtons();
      break;
    case F_MOTION:
      // The knob follows the value only while it really controls this item; in other modes knob 2
      // belongs to something else.
      if (g.mode == MODE_MOTION && g.knobs == KNOBS_MOTION) NB_SetVar(2, Number(value));
      break;
    case F_EC_MODE:
    case F_LB_MODE:
    case F_ENH_MODE: RefreshButtons(); break;
    case F_EC_POS:
      if (g.mode == MODE_EC && g.knobs == KNOBS_EC) NB_SetVar(2, Number(value));
      break;
    case F_LB_POS:
      if (g.mode == MODE_LB && g.knobs == KNOBS_LB) NB_SetVar(2, Number(value));
      break;
    default:
      // The fields left here are the six enhancer values.
      if (g.mode != MODE_ENHANCER || g.knobs != KNOBS_ENHANCER) break;
      for (int32_t i = 0; i < 6; ++i)
        if (kEnhancerFields[i] == field) NB_SetVar(kEnhancerKnobIds[i], Number(value));
      break;
  }
}

void OnInputListValue(const char* value) {
  SwInputListValue v;
  if (!SwInput_ReadListValue(value, &v)) return;
  // The converter inputs are crosspoints 165 on.
  const int32_t ch = v.number - 165;
  // Input 170 is channel index 5. Inputs below 165 and those past the model's channels are
  // ignored.
  if (ch < 0 || ch >= g.channels) return;
  SafeStrCopy(g.rows[ch].name, v.name, sizeof g.rows[ch].name);
  if (InBlock(ch)) {
    List_SetCell(kList, 1, ch % 4, g.rows[ch].name);
    List_Refresh(kList);
  }
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (std::strcmp(path, "Engineering Setup@System@Format@FC Format") == 0) {
    OnFcFormat(value);
    return;
  }
  if (std::strcmp(path, "Engineering Setup@Switcher@Input@List") == 0) {
    OnInputListValue(value);
    return;
  }
  constexpr const char kPrefix[] = SW_FC_ADJUST "@";
  if (std::strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return;
  // A shorter name can be found inside a longer one: EC Pos is part of EC Pos Mode. The mode names
  // therefore come first in kRecognised; the other way round, a mode value would stop at the @
  // test below and be lost.
  for (Field field : kRecognised) {
    const char* hit = std::strstr(path, kItems[field]);
    if (!hit) continue;
    const char* number = hit + std::strlen(kItems[field]);
    if (*number != '@') return;
    int32_t ch = 0;
    if (!Num_Read("FC Adjust channel", number + 1, 0, g.channels - 1, &ch)) return;
    OnChannelValue(field, ch, value);
    return;
  }
}

// ---- Buttons and knobs -------------------------------------------------------------------------

void Put(const char* item, const char* value) {
  // Block 1, row 1 is channel 5, so centring the crop there sends EC Pos@5#0.
  Net_SendCommandF("put " SW_FC_ADJUST "@%s@%d#%s", item, Channel(), value);
}

// A position or enhancer key: on with its knobs, or off when it is on, selected and its mode set.
void ParameterKey(int32_t button, Field mode_field, KnobMode mode, int32_t table, int32_t view) {
  const FcAdjustRow& row = Row();
  // A key whose parameter is on but not selected first brings up its knobs; only a further press
  // turns the parameter off.
  if (!On(row.field[mode_field]) || BT_GetSelected() != button || g.mode != mode) {
    // SwitchView sets up the knobs from the old mode and may clear the selection, so the new mode,
    // key and knobs come after it.
    SwitchView(view);
    Put(kItems[mode_field], "true");
    g.mode = mode;
    BT_Select(button);
    ShowKnobs(table);
  } else {
    Put(kItems[mode_field], "false");
    ShowSourceOnly();
  }
}

void OnButton(const char* path, const char* value) {
  if (g.block < 0) return;
  if (std::strstr(path, "Default")) {
    Net_SendCommandF("put " SW_FC_ADJUST "@Default#%d", Channel());
  } else if (std::strstr(path, "Convert Mode")) {
    if (value[0] == '\0') return;
    // The second letter tells the conversions apart: r in Frame, i in Field, d in Adaptive. The
    // empty test above makes sure there is a first letter before the second is read.
    if (value[1] == 'r' || value[1] == 'i') {
      Put("Convert Mode", value);
      SwitchView(VIEW_CONVERT);
      g.last_conversion = value[1] == 'r' ? CONV_FRAME : CONV_FIELD;
    } else {
      // Clearing the mode stops SwitchView from restoring the knobs of the parameter adjusted
      // before; the motion mode is set once the view is in place.
      g.mode = MODE_NONE;
      Put("Convert Mode", value);
      SwitchView(VIEW_CONVERT);
      g.last_conversion = CONV_ADAPTIVE;
      g.mode = MODE_MOTION;
      BT_Select(21);
      ShowKnobs(KNOBS_MOTION);
      // Read here only: a row change that brings the motion knob back shows the value its
      // subscription keeps.
      Net_SendCommandF("read " SW_FC_ADJUST "@Motion Sel@%d", Channel());
    }
  } else if (std::strstr(path, "Aspect")) {
    Put("Aspect Type", value);
    SwitchView(VIEW_CONVERT);
  } else if (std::strstr(path, "EC Pos Mode")) {
    ParameterKey(49, F_EC_MODE, MODE_EC, KNOBS_EC, VIEW_CONVERT);
  } else if (std::strstr(path, "EC Pos Center")) {
    Put("EC Pos", "0");
    SwitchView(VIEW_CONVERT);
  } else if (std::strstr(path, "LB Pos Mode")) {
    ParameterKey(51, F_LB_MODE, MODE_LB, KNOBS_LB, VIEW_CONVERT);
  } else if (std::strstr(path, "LB Pos Center")) {
    Put("LB Pos", "0");
    SwitchView(VIEW_CONVERT);
  } else if (std::strstr(path, "Enhancer Mode")) {
    ParameterKey(53, F_ENH_MODE, MODE_ENHANCER, KNOBS_ENHANCER, VIEW_ENHANCER);
  }
}

void PutKnob(const char* item, intptr_t value) {
  Net_SendCommandF("put " SW_FC_ADJUST "@%s@%d#%d", item, Channel(), static_cast<int32_t>(value));
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (g.block < 0) return;
  // The source knob has two numbers, one for each knob page, and both do the same.
  if (knob == 1 || knob == 17) {
    // A repeated value is dropped, which spares a second set-up of keys and knobs.
    if (value < 1 || value > g.channels || value - 1 == g.knob_row) return;
    g.knob_row = static_cast<int32_t>(value) - 1;
    // Channel number 10 is index 9 and so row 1. The block stays as it is, as SourceKnob limits
    // the range to the current one.
    g.row = g.knob_row % 4;
    List_SetCurrentRow(kList, g.row);
    SetupKnobs();
    RefreshButtons();
    return;
  }
  if (knob == 2) {
    // Knob 2 is shared, so g.mode decides which item its value is sent to.
    switch (g.mode) {
      case MODE_ENHANCER: PutKnob("Detail Gain", value); break;
      case MODE_MOTION: PutKnob("Motion Sel", value); break;
      case MODE_EC: PutKnob("EC Pos", value); break;
      case MODE_LB: PutKnob("LB Pos", value); break;
      default: break;
    }
    return;
  }
  if (g.mode != MODE_ENHANCER) return;
  // Starts at 1 because entry 0 is knob 2, already handled above.
  for (int32_t i = 1; i < 6; ++i)
    if (kEnhancerKnobIds[i] == knob) PutKnob(kItems[kEnhancerFields[i]], value);
}

void OnListTouch(intptr_t list, intptr_t row) {
  // Touching the row already current changes nothing.
  if (list != kList || row < 0 || row >= 4 || row == g.row || g.block < 0) return;
  g.row = static_cast<int32_t>(row);
  SetupKnobs();
  RefreshButtons();
  // Moves the source knob to the touched row's channel.
  SourceKnob();
}

// ---- Tabs --------------------------------------------------------------------------------------

constexpr int32_t kViewX = 100, kViewPitch = 76, kViewY = 76;
// Tabs stand 89 apart, so position 2 starts at x 523.
constexpr int32_t kBlockX = 345, kBlockPitch = 89, kBlockY = 75, kBlockY1 = 121;
constexpr const char* kViewLabels[2] = {"Convert", "Enhancer"};
constexpr const char* kBlockLabels[kBlocks] = {"FC Input\n1-4", "FC Input\n5-8", "FC Input\n9-12", "FC Input\n13-16"};
constexpr RgbColor kBlack = 0x000000, kWhite = 0xFFFFFF, kDisabledText = 0x313A41, kGreyText = 0x808080;
constexpr int32_t kFont = 3;

// With eight channels the two blocks stand in positions 2 and 3.
int32_t BlockPosition(int32_t block) { return BlockCount() == 2 ? block + 2 : block; }

void DrawViewTab(int32_t k) {
  const int32_t x = kViewX + kViewPitch * k, y = kViewY;
  const bool current = g.view == k;
  int32_t image = current ? IMG_FC_sel_off_water : IMG_FC_sel_off;
  int32_t shift = 0;
  RgbColor colour = current ? kBlack : kWhite;
  // Disabled wins over the press flash, and the flash over the plain current or idle look.
  if (g.view_disabled[k]) {
    image = IMG_FC_sel_dis;
    colour = kDisabledText;
  } else if (g.view_flash[k] > 0) {
    image = current ? IMG_FC_sel_on_water : IMG_FC_sel_on;
    // The image and its text move by one pixel together while the tab looks pressed.
    shift = 1;
  }
  Blit_Surface(x + shift, y + shift, Graphics_Image(image));
  Draw_TextCentered(x + 5 + shift, y + 5 + shift, x + 69 + shift, y + 35 + shift, kViewLabels[k], kFont, colour);
  Screen_UpdateRect(x - 1, y - 1, x + 75, y + 41);
}

void DrawBlockTabs() {
  for (int32_t b = 0; b < BlockCount(); ++b) {
    const int32_t x = kBlockX + kBlockPitch * BlockPosition(b);
    int32_t image = IMG_PSEL_off, shift = 0;
    RgbColor colour = kWhite;
    if (g.direction[b] == DIR_NONE) {
      image = IMG_PSEL_dis;
      colour = kGreyText;
    } else if (b == g.block && g.block_flash > 0) {
      image = IMG_PSEL_push;
      shift = 1;
    } else if (b == g.block) {
      image = IMG_PSEL_on;
      colour = kBlack;
    }
    Blit_Surface(x + shift, kBlockY + shift, Graphics_Image(image));
    Draw_TextCentered(x - 2 + shift, 77 + shift, x + 85 + shift, kBlockY1 + shift, kBlockLabels[b], kFont, colour);
  }
  // The right edge is that of the fourth position: 345 + 3 * 89 + 85 = 697. One update covers all
  // tabs, with two blocks as with four.
  Screen_UpdateRect(344, 74, 697, 121);
}

void OnViewTab(int32_t k) {
  if (g.view_disabled[k]) return;
  // The tab flashes even if its view is already shown; SwitchView then does nothing more.
  g.view_flash[k] = kFlashMs;
  g.redraw_views = 1;
  SwitchView(k);
}

void OnBlockTab(int32_t position) {
  // The reverse of BlockPosition. With two blocks, position 2 is block 0, and positions 0 and 1
  // become negative and are dropped.
  const int32_t block = BlockCount() == 2 ? position - 2 : position;
  if (block < 0 || block >= BlockCount() || block == g.block || g.direction[block] == DIR_NONE) return;
  g.block = block;
  g.layout = g.direction[block];
  // Layout and view must be set before BuildLayout, which picks the list, keys and knob title from
  // them.
  g.view = g.layout == DIR_HD ? VIEW_ENHANCER : VIEW_CONVERT;
  g.view_disabled[0] = g.layout == DIR_HD ? 1 : 0;
  g.view_disabled[1] = 0;
  g.row = 0;
  g.block_flash = kFlashMs;
  BuildLayout();
}

void OnPress(intptr_t x, intptr_t y) {
  if (y >= kViewY && y <= 116) {
    // The gaps between tabs take no touch: the first view tab ends at x 173 and the second starts
    // at 176.
    for (int32_t k = 0; k < 2; ++k)
      if (x >= kViewX + kViewPitch * k && x <= kViewX + 73 + kViewPitch * k) OnViewTab(k);
  }
  if (y >= kBlockY && y <= kBlockY1) {
    for (int32_t k = 0; k < kBlocks; ++k)
      if (x >= kBlockX + kBlockPitch * k && x <= kBlockX + 85 + kBlockPitch * k) OnBlockTab(k);
  }
}

// Sets the mark once, when the timer runs out. With 10 ms left, a tick of 16 ends at 0 and asks
// for a redraw; a timer already at 0 does nothing.
void CountDown(int32_t* timer, int32_t ms, int32_t* mark) {
  if (*timer <= 0) return;
  *timer -= ms;
  if (*timer <= 0) {
    *timer = 0;
    *mark = 1;
  }
}

void OnTick(intptr_t ms) {
  // Comes first because BuildLayout asks for redraws, which are then done in the same tick.
  if (g.rebuild) {
    g.rebuild = 0;
    BuildLayout();
  }
  const int32_t elapsed = static_cast<int32_t>(ms);
  CountDown(&g.view_flash[0], elapsed, &g.redraw_views);
  CountDown(&g.view_flash[1], elapsed, &g.redraw_views);
  if (g.redraw_views) {
    g.redraw_views = 0;
    DrawViewTab(0);
    DrawViewTab(1);
  }
  CountDown(&g.block_flash, elapsed, &g.redraw_blocks);
  if (g.redraw_blocks) {
    g.redraw_blocks = 0;
    DrawBlockTabs();
  }
}

// A blank reads as off in the mode tests and as 0 on the knobs until the real values arrive.
void ResetRows() {
  for (int32_t ch = 0; ch < SW_FC_CHANNELS; ++ch) {
    FcAdjustRow& row = g.rows[ch];
    std::snprintf(row.number, sizeof row.number, "%d", ch + 1);
    SafeStrCopy(row.name, " ", sizeof row.name);
    SafeStrCopy(row.enable, "Enable", sizeof row.enable);
    for (char* field : row.field) SafeStrCopy(field, " ", kFieldSize);
  }
}

}  // namespace

const PageProcPair SwitcherInputFcAdjustPair = {SwitcherInputFcAdjustPage_Proc, SwitcherInputFcAdjustPage_Init};

int32_t SwitcherInputFcAdjustPage_Init(int32_t on) {
  if (!on) {
    // Uses the channel count set on entry, so the removal covers the same channels.
    ChannelItems("remove", 0, g.channels);
    return 0;
  }
  // Must run before the channel count is taken from SwInputCount.
  SwInput_SetupCounts();
  // The model's channel count; the page addresses the converter inputs from 165 on whatever the
  // list's rows on the model.
  g.channels = SwInputCount.fc_channels;
  Net_SendCommand("read Engineering Setup@System@Format@FC Format");
  ResetRows();
  g.block = -1;
  g.view = VIEW_CONVERT;
  g.view_disabled[0] = g.view_disabled[1] = 0;
  g.buttons = BUTTONS_STANDARD;
  g.knobs = KNOBS_SOURCE;
  g.mode = MODE_NONE;
  // The page has no layout until the FC Format value asked for above reaches OnFcFormat.
  g.layout = DIR_NONE;
  // Leaving removed the items, so the first build of this visit has to add them again.
  g.subscribed = 0;
  g.row = 0;
  g.knob_row = -1;
  g.rebuild = 0;
  g.view_flash[0] = g.view_flash[1] = g.block_flash = 0;
  for (int32_t& d : g.direction) d = DIR_NONE;
  for (SwInputRow& row : SwInputTable) row.word[1] = 0;
  g.redraw_views = 1;
  return 0;
}

int32_t SwitcherInputFcAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(a); break;
    case MSG_PRESS: OnPress(a, b); break;
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    // The source knob's number changes with the knob page, so its range and value are set again
    // for the page now shown.
    case LMSG_KNOBPAGE: SourceKnob(); break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_XPTSRCNAME: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}
