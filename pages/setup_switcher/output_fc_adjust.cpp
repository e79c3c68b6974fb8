// The Output FC Adjust page: its lists, two button tables and five knob tables, then the page code.
// FC outputs 1-4 (outputs 1, 2, 25, 26; swmenu4 FC outputs 1 and 2) form two converter pairs; each
// pair's formats against the system format, from one read of the FC Format item, give its layout
// (up-conversion, down-conversion, HD, none), which chooses the list, the buttons and the knobs of
// its rows. The page draws and hit-tests its two view tabs ("Convert", "Enhancer") itself.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_fc_adjust.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"
#if SW_ME_COUNT == 4
#include "build4/unit_config.h"
#endif

// Adjusts the format converters of the FC outputs through a list, keys and knobs whose make-up
// follows each pair's layout. Init clears the state and requests FC Format; its answer sets the
// layouts in OnFcFormat, and the next tick builds the page in Relayout, which subscribes to the
// row items the first time. Values then pass through OnValue to OnRowValue, which stores them in
// g.rows and updates cells, keys and knobs. Keys and knobs send puts for the current row and leave
// the stored text to the values that come back. Ticks also redraw the tabs.
#define SW_OUT_FC_ADJUST SW_OUTPUT "@FC Adjust"
#define FC_LOCAL "LOCAL@FC Adjust@"

namespace {

// The page's loops and range checks stop at kRows, while the row arrays hold four in either build.
constexpr int32_t kRows = build::FourMe ? 2 : 4;

// FillRow and ShowValue address these columns by number, with Conversion as 2 and LB Pos as 6, so
// a change of column order must be made there too.
constexpr ListRecord kConvertList = {
    1, 7, 5, 100, 119, {"FC Output", "Output", "Conversion", "Motion", "Aspect", "EC Pos", "LB Pos"},
    {80, 100, 90, 60, 90, 65, 65}, {1, 1, 1, 1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 119, 252, 0};
// Columns 2 to 7 follow the order of kEnhancerFields, which fills them as column 2 + i.
constexpr ListRecord kEnhancerList = {
    1, 8, 5, 100, 119, {"FC Output", "Output", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"},
    {80, 100, 65, 65, 65, 65, 55, 55}, {1, 1, 1, 1, 1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 119, 252, 0};
constexpr ListRecord kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr ListRecord kConvertLists[] = {kConvertList, kListEnd};
constexpr ListRecord kEnhancerLists[] = {kEnhancerList, kListEnd};

}  // namespace

const ListRecord SwitcherOutFcAdjustLists[] = {kConvertList, kListEnd};
const PageProcPair SwitcherOutFcAdjustPair = {SwitcherOutFcAdjustPage_Proc, SwitcherOutFcAdjustPage_Init};

namespace {

using sw::Text;

// ---- Knob tables --------------------------------------------------------------------------------

#define FC_KNOB_OUTPUT {1, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 7}
constexpr KnobRecord kKnobEnd = {0, nullptr, 0, 0, 0, nullptr, 0};
constexpr KnobRecord kOutputKnobs[] = {FC_KNOB_OUTPUT, kKnobEnd};
constexpr KnobRecord kMotionKnobs[] = {FC_KNOB_OUTPUT, {2, "Motion\nSelect", 16, 1, 3, "Panel@Common@Knob1", 7}, kKnobEnd};
constexpr KnobRecord kEcKnobs[] = {FC_KNOB_OUTPUT, {2, "EC Position", 16, -240, 240, "Panel@Common@Knob1", 7}, kKnobEnd};
constexpr KnobRecord kLbKnobs[] = {FC_KNOB_OUTPUT, {2, "LB Position", 16, -36, 36, "Panel@Common@Knob1", 7}, kKnobEnd};
// Knobs 17 to 19 lie on the second knob page, where 17 repeats the FC Output knob so that the row
// can be changed from either page.
constexpr KnobRecord kEnhancerKnobs[] = {
    FC_KNOB_OUTPUT,
    {2, "Detail Gain", 16, 0, 127, "Panel@Common@Knob1", 7},
    {3, "Limiter", 16, 0, 63, "Panel@Common@Knob2", 7},
    {4, "Crisp", 16, 0, 15, "Panel@Common@Knob3", 7},
    {5, "Level\nDepend", 16, 0, 15, "Panel@Common@Knob4", 7},
    {17, "FC Output", 16, 1, 4, "Panel@Common@Knob0", 7},
    {18, "Frequency", 16, 0, 3, "Panel@Common@Knob1", 7},
    {19, "H/V Ratio", 16, 0, 7, "Panel@Common@Knob2", 7},
    kKnobEnd,
};
#undef FC_KNOB_OUTPUT
// These values index kKnobTables. Index 0 has no table: g.knobs set to 0 means that none is shown
// and makes the next ShowKnobs create one.
enum KnobTable : int32_t { KNOBS_OUTPUT = 1, KNOBS_MOTION = 2, KNOBS_EC = 3, KNOBS_LB = 4, KNOBS_ENHANCER = 5 };
constexpr const KnobRecord* kKnobTables[] = {nullptr, kOutputKnobs, kMotionKnobs, kEcKnobs, kLbKnobs, kEnhancerKnobs};
constexpr const char* kKnobTitles[2] = {"Convert", "Enhancer"};

// ---- Rows ---------------------------------------------------------------------------------------

enum Field : int32_t {
  // The order is that of kItems and indexes FcAdjustRow::field, so a new item needs its place in
  // both lists and in kRecognised.
  F_CONVERT, F_MOTION, F_ASPECT, F_EC_MODE, F_EC_POS, F_LB_MODE, F_LB_POS, F_ENH_MODE,
  F_DETAIL, F_LIMITER, F_CRISP, F_LEVEL, F_FREQ, F_HV, FIELDS
};
constexpr const char* kItems[FIELDS] = {"Convert Mode", "Motion Sel", "Aspect Type", "EC Pos Mode", "EC Pos",
                                        "LB Pos Mode", "LB Pos", "Enhancer Mode", "Detail Gain", "Limiter",
                                        "Crisp", "Level", "Freq", "H/V"};
// A value names its item by the first of these its path contains.
constexpr Field kRecognised[FIELDS] = {F_CONVERT, F_MOTION, F_ASPECT, F_EC_MODE, F_EC_POS, F_LB_MODE, F_LB_POS,
                                       F_ENH_MODE, F_DETAIL, F_LIMITER, F_CRISP, F_FREQ, F_HV, F_LEVEL};
constexpr Field kEnhancerFields[6] = {F_DETAIL, F_LIMITER, F_CRISP, F_LEVEL, F_FREQ, F_HV};
// Runs parallel to kEnhancerFields: entry 4 pairs knob 18 with Freq. The gap after 5 is the step
// to the second knob page.
constexpr int32_t kEnhancerKnobIds[6] = {2, 3, 4, 5, 18, 19};
// The switcher output of each FC output.
constexpr int32_t kRowOutputs[4] = {1, 2, 25, 26};

constexpr size_t kFieldSize = 16;
struct FcAdjustRow {
  char number[kFieldSize];
  char name[24];
  char field[FIELDS][kFieldSize];
};

enum Layout : int32_t { LAYOUT_UP = 0, LAYOUT_DOWN = 1, LAYOUT_HD = 2, LAYOUT_NONE = 3 };
enum View : int32_t { VIEW_CONVERT = 0, VIEW_ENHANCER = 1 };
enum ButtonsShown : int32_t { BUTTONS_STANDARD = 0, BUTTONS_DOWN = 1 };
// Names the parameter whose key was last opened, and so the item that knob 2 writes. It can stay
// set while only the FC Output knob is shown, which is why value updates test g.knobs as well.
enum KnobFlag : int32_t { FLAG_NONE, FLAG_ADAPTIVE, FLAG_EC, FLAG_LB, FLAG_ENHANCER };
enum ConvertKind : int32_t { KIND_FRAME = 0, KIND_FIELD = 1, KIND_ADAPTIVE = 2 };

constexpr int32_t kFlashMs = 150;
constexpr int32_t kList = 1;

struct OutFcAdjustState {
  FcAdjustRow rows[4];
  // Pair 0 serves rows 0 and 1, pair 1 rows 2 and 3.
  FormatCodeTriple pair[2];
  int32_t pair_layout[2] = {LAYOUT_NONE, LAYOUT_NONE};
  FormatCodeTriple system;
  // The format of the current row's pair, read by PositionRanges; ChangeRow sets it before any
  // knobs are shown.
  FormatCodeTriple current_format;
  int32_t row;
  int32_t last_row;  // the last row taken from the list, -1 none
  int32_t layout;
  int32_t view;
  int32_t tab_disabled[2];
  int32_t buttons;
  int32_t flag;
  int32_t knobs;
  // The kind of the last Convert Mode key pressed, not of the value the row holds.
  int32_t convert_kind;  // kept across visits
  // relayout asks the next tick to build the page. subscribed makes the first build add the row
  // items and later ones read them.
  int32_t relayout, subscribed;
  int32_t tab_timer[2], tab_redraw[2];
#if SW_ME_COUNT == 4
  char output_names[SW_OUTPUTS][24];
  int32_t fc_output[2];  // the output (index) each FC output is on, -1 none
#endif
};
OutFcAdjustState g;

int32_t LayoutOf(int32_t r) { return g.pair_layout[r / 2]; }
FcAdjustRow& Row() { return g.rows[g.row]; }
bool Locked() { return EngSetup_PageLocked() || ThreeDMode; }

// The second character is looked at only when the first is not the terminator, so an empty mode is
// never read past its end.
bool Adaptive(const char* mode) { return mode[0] == 'A' || (mode[0] && mode[1] == 'd'); }
// The single space that ResetRows stores counts as off until a real value arrives.
bool On(const char* mode) { return mode[0] == 't'; }
// Matches "LB 16:9", whose character 4 is '6', and the "Letter Box" that OnRowValue stores, whose
// character 2 is 't'. The length tests keep short texts from being read past their end.
bool LetterBox(const char* aspect) {
  return (std::strlen(aspect) >= 5 && aspect[4] == '6') || (std::strlen(aspect) >= 3 && aspect[2] == 't');
}
bool EdgeCrop(const char* aspect) { return aspect[0] == 'E'; }

void Inhibit(std::initializer_list<int32_t> ids) { SwButtons_Inhibit(ids, 1); }
void InhibitAdjust() { Inhibit({18, 19, 20, 21, 33, 34, 35, 36, 37, 49, 50, 51, 52, 53}); }
void FlagTabs() { g.tab_redraw[0] = g.tab_redraw[1] = 1; }

void RowItems(const char* verb) {
  // Each verb goes out for 14 items per row, 56 commands with four rows.
  for (int32_t r = 0; r < kRows; ++r)
    for (const char* item : kItems) Net_SendCommandF("%s " SW_OUT_FC_ADJUST "@%s@%d", verb, item, r);
}
void SharedItems(const char* verb) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, verb);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, verb);
#if SW_ME_COUNT == 4
  for (int32_t n = 1; n <= 2; ++n) Net_SendCommandF("%s " SW_OUTPUT "@FC Output Select@%d@Assign", verb, n);
#endif
}

// ---- Cells --------------------------------------------------------------------------------------

constexpr const char* kNone = "--";

void FillRow(int32_t r) {
  const FcAdjustRow& row = g.rows[r];
  const int32_t layout = LayoutOf(r);
  List_SetCell(kList, 0, r, row.number);
  List_SetCell(kList, 1, r, row.name);
  if (g.view == VIEW_ENHANCER) {
    // Enhancer values appear only on a row that is not HD and has its Enhancer Mode on; otherwise
    // all six columns hold dashes.
    const bool shown = layout != LAYOUT_HD && On(row.field[F_ENH_MODE]);
    for (int32_t i = 0; i < 6; ++i) List_SetCell(kList, 2 + i, r, shown ? row.field[kEnhancerFields[i]] : kNone);
  } else {
    // Conversion, motion and letter box belong to up-conversion alone, while aspect and edge crop
    // apply in both directions. A position also needs its mode on.
    const bool up = layout == LAYOUT_UP, live = layout == LAYOUT_UP || layout == LAYOUT_DOWN;
    List_SetCell(kList, 2, r, up ? row.field[F_CONVERT] : kNone);
    List_SetCell(kList, 3, r, up && Adaptive(row.field[F_CONVERT]) ? row.field[F_MOTION] : kNone);
    List_SetCell(kList, 4, r, live ? row.field[F_ASPECT] : kNone);
    List_SetCell(kList, 5, r, live && On(row.field[F_EC_MODE]) ? row.field[F_EC_POS] : kNone);
    List_SetCell(kList, 6, r, up && On(row.field[F_LB_MODE]) ? row.field[F_LB_POS] : kNone);
  }
  List_SetRowAttr(kList, r, layout == LAYOUT_NONE ? 1 : 0);
}
void FillList() {
  for (int32_t r = 0; r < kRows; ++r) FillRow(r);
  List_Refresh(kList);
  // Forgetting the last row lets the next touch or knob turn act even when it names the row
  // already current.
  g.last_row = -1;
}

// ---- Knobs --------------------------------------------------------------------------------------

void OutputKnob() {
  // Each knob page spans 16 ids, so page 0 gives knob 1 and page 1 gives knob 17, the two copies
  // of FC Output.
  const int32_t id = NB_GetPage() * 16 + 1;
  // The knob runs over the rows the page has: swmenu4's two FC outputs stop it at 2, so that it
  // never chooses an FC output the page neither lists nor subscribes.
  NB_SetRange(id, 1, kRows);
  NB_SetVar(id, g.row + 1);
}

// Text that does not read as a number within the limits gives 0, so a row still without values can
// be shown on the knobs.
double Number(const char* text) {
  int32_t v = 0;
  return Num_Read(nullptr, text, -100000, 100000, &v) ? v : 0;
}

// Narrows the table's wide limits to the current format, and must run again whenever the table or
// the row changes. Letter box knobs outside up-conversion keep the limits of their table.
void PositionRanges() {
  const FormatCodeTriple& f = g.current_format;
  if (g.knobs == KNOBS_EC) {
    int32_t range = 30;
    // Up-conversion gives 120 either way for size 0 and 80 for other sizes; down-conversion stays
    // at 30.
    if (g.layout == LAYOUT_UP) range = f.size == 0 ? 120 : 80;
    NB_SetRange(2, -range, range);
  } else if (g.knobs == KNOBS_LB && g.layout == LAYOUT_UP) {
    // With size 0, rate 2 and scan 0 the range is -36 to 36; size 0 with rate 2 and scan 2 fits
    // neither test and gets -31 to 32; size 1 gets -30 to 30.
    const bool fifty = f.size == 0 && ((f.rate == 2 && f.scan == 0) || (f.rate == 5 && f.scan == 2));
    if (fifty) NB_SetRange(2, -36, 36);
    else if (f.size == 0) NB_SetRange(2, -31, 32);
    else NB_SetRange(2, -30, 30);
  }
}

void ShowKnobs(int32_t table) {
  // The knobs are created only when the table differs, with the title of the view at that moment,
  // so g.view must be set first. Ranges come before values, and the FC Output knob is set last for
  // whichever table is shown.
  if (table != g.knobs) {
    g.knobs = table;
    NB_Create(kKnobTables[table], kKnobTitles[g.view]);
  }
  PositionRanges();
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
  OutputKnob();
}
void ShowOutputOnly() {
  BT_Select(-1);
  ShowKnobs(KNOBS_OUTPUT);
}
// The knobs of a key just pressed, before the server has answered: every key deselected. The key
// becomes the selected one again when the server's value lights it (the buttons select a lit key
// that was the last one touched while none is selected); a mode the server refuses leaves none
// selected, and the refresh that its value brings goes back to the FC Output knob.
void ShowPressedKnobs(int32_t table) {
  BT_Select(-1);
  ShowKnobs(table);
}

// The knob table and selected button the current row's values allow for the knob flag.
void ChooseKnobs() {
  // The flag tells which parameter was opened and the row's values decide whether it still
  // applies. A row with the mode off or another aspect falls back to the FC Output knob, yet the
  // flag stays, so moving on to a row that allows the parameter opens it again.
  const FcAdjustRow& row = Row();
  const int32_t selected = BT_GetSelected();
  int32_t button = -1, table = KNOBS_OUTPUT;
  if (g.layout != LAYOUT_NONE) {
    switch (g.flag) {
      case FLAG_ADAPTIVE:
        // Key 21 must be selected, or no key selected with Adaptive the last conversion pressed,
        // as after ShowPressedKnobs. Another selected key keeps the motion knob away.
        if (Adaptive(row.field[F_CONVERT]) &&
            (selected == 21 || (selected < 0 && g.convert_kind == KIND_ADAPTIVE))) {
          button = 21;
          table = KNOBS_MOTION;
        }
        break;
      case FLAG_EC:
        if (On(row.field[F_EC_MODE]) && EdgeCrop(row.field[F_ASPECT])) {
          button = 49;
          table = KNOBS_EC;
        }
        break;
      case FLAG_LB:
        if (On(row.field[F_LB_MODE]) && LetterBox(row.field[F_ASPECT])) {
          button = 51;
          table = KNOBS_LB;
        }
        break;
      case FLAG_ENHANCER:
        if (On(row.field[F_ENH_MODE])) {
          button = 53;
          table = KNOBS_ENHANCER;
        }
        break;
      default: break;
    }
  }
  // Every case that did not apply ends here, with no key selected.
  if (button < 0) {
    ShowOutputOnly();
    return;
  }
  if (selected != button) BT_Select(button);
  ShowKnobs(table);
}

// ---- Buttons ------------------------------------------------------------------------------------

void RefreshButtons() {
  const FcAdjustRow& row = Row();
  // The posts run even on a locked page, so the keys still show the row's values; only the
  // inhibits after the lock test are skipped. An HD row posts its Enhancer Mode alone.
  if (g.layout != LAYOUT_NONE) {
    if (g.layout != LAYOUT_HD) {
      Local_PostF(FC_LOCAL "Convert Mode#%s", row.field[F_CONVERT]);
      const char* aspect = row.field[F_ASPECT];
      // The posted name is "LB 16:9" even where the row holds "Letter Box", the wording OnRowValue
      // puts in the list for up-conversion.
      Local_PostF(FC_LOCAL "Aspect Type#%s", std::strlen(aspect) >= 3 && aspect[2] == 't' ? "LB 16:9" : aspect);
      Local_PostF(FC_LOCAL "EC Pos Mode#%s", row.field[F_EC_MODE]);
      if (g.layout == LAYOUT_UP) Local_PostF(FC_LOCAL "LB Pos Mode#%s", row.field[F_LB_MODE]);
    }
    Local_PostF(FC_LOCAL "Enhancer Mode#%s", row.field[F_ENH_MODE]);
  }
  if (Locked()) return;
  // Read after the posts, because a key they light can become the selected one.
  const int32_t selected = BT_GetSelected();
  if (g.layout == LAYOUT_NONE) {
    InhibitAdjust();
    // True when the selected key is the one that opened the parameter knobs; with no layout those
    // knobs give way to FC Output.
    const bool parameter = (selected == 21 && g.flag == FLAG_ADAPTIVE && g.convert_kind == KIND_ADAPTIVE) ||
                           (selected == 49 && g.flag == FLAG_EC) || (selected == 51 && g.flag == FLAG_LB) ||
                           (selected == 53 && g.flag == FLAG_ENHANCER);
    if (parameter) ShowOutputOnly();
  } else {
    if (g.layout != LAYOUT_HD) {
      SwButtons_Inhibit({18, 19, 20, 21, 33, 34, 35, 36, 37}, 0);
      const char* aspect = row.field[F_ASPECT];
      // At most one of the two holds, so keys 49 and 50 are never enabled together with 51 and 52.
      const bool lb = LetterBox(aspect), ec = !lb && EdgeCrop(aspect);
      SwButtons_Inhibit({49, 50}, ec ? 0 : 1);
      SwButtons_Inhibit({51, 52}, lb ? 0 : 1);
      BT_SetInhibit(53, 0);
    }
    // A selected key and parameter knobs belong together. If one is present without the other, as
    // after a refused mode, both are reset.
    if ((selected >= 0 && g.knobs == KNOBS_OUTPUT) || (selected < 0 && g.knobs != KNOBS_OUTPUT)) ShowOutputOnly();
  }
  OutputKnob();
}

// ---- Layout -------------------------------------------------------------------------------------

void CreateList() {
  // An HD row gets the enhancer list whatever the view; a row without a layout gets the convert
  // list.
  const bool enhancer = g.layout == LAYOUT_HD || (g.layout != LAYOUT_NONE && g.view == VIEW_ENHANCER);
  List_Create(enhancer ? kEnhancerLists : kConvertLists, 0);
}

void SetTabs() {
  FlagTabs();
  // No layout and HD each force a view, because the other tab is disabled. Up- and down-conversion
  // leave the view as it was, so moving between such rows keeps the chosen tab.
  if (g.layout == LAYOUT_NONE) {
    g.view = VIEW_CONVERT;
    g.tab_disabled[0] = g.tab_disabled[1] = 1;
  } else if (g.layout == LAYOUT_HD) {
    g.view = VIEW_ENHANCER;
    g.tab_disabled[0] = 1;
    g.tab_disabled[1] = 0;
  } else {
    g.tab_disabled[0] = g.tab_disabled[1] = 0;
  }
}

// Builds the page for g.layout and g.row, which must both be set, with the view settled by
// SetTabs. new_buttons forces the key swap even when the same button table stays in use.
void Relayout(bool new_buttons) {
  CreateList();
  const int32_t table = g.layout == LAYOUT_DOWN ? BUTTONS_DOWN : BUTTONS_STANDARD;
  if (new_buttons || table != g.buttons) {
    g.buttons = table;
    // With 0 here the ShowKnobs call below creates the FC Output knob again even if it was already
    // showing.
    g.knobs = 0;  // the swap clears the knob column's buttons' links
    SwButtons_Swap(table == BUTTONS_DOWN ? SwitcherFcAdjustDownButtons : SwitcherFcAdjustButtons, 255);
  }
  if (g.layout == LAYOUT_NONE) {
    Inhibit({18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54});
    FlagTabs();
  }
  // The adjustment keys stay inhibited until a value of the current row reaches RefreshButtons,
  // which enables those its layout allows.
  InhibitAdjust();
  g.flag = FLAG_NONE;
  BT_Select(-1);
  ShowKnobs(KNOBS_OUTPUT);
  FillList();
  // Subscribing waits until the layout is known and the list exists. A later build only reads the
  // items again, since FillList can show what is held but not what changed unseen.
  if (!g.subscribed) {
    SharedItems("add");
    RowItems("add");
    g.subscribed = 1;
  } else {
    RowItems("read");
  }
  List_SetCurrentRow(kList, g.row);
  OutputKnob();
  FlagTabs();
  if (Locked()) InhibitAdjust();
}

// The current row moves to n: a row of another layout lays the page out again (true).
bool ChangeRow(int32_t n) {
  // Set even when the function returns false, because the caller then moves g.row itself and its
  // ChooseKnobs takes the ranges from this format.
  g.current_format = g.pair[n / 2];
  // g.row must still be the old row here. Rows 0 and 1 share a pair and so never cause a new
  // layout; going from 1 to 2 does when the two pairs differ.
  if (LayoutOf(n) == LayoutOf(g.row)) return false;
  g.row = n;
  g.layout = LayoutOf(n);
  SetTabs();
  Relayout(true);
  List_SetCurrentRow(kList, n);
  OutputKnob();
  return true;
}

// A view of the rows: the list, cells and knobs again, every row's items read. The buttons stay.
void RebuildView() {
  CreateList();
  // The flag and the selection are dropped because the opened parameter may have no place in the
  // new view.
  g.flag = FLAG_NONE;
  BT_Select(-1);
  ShowKnobs(KNOBS_OUTPUT);
  FillList();
  RowItems("read");
  List_SetCurrentRow(kList, g.row);
  OutputKnob();
  if (EngSetup_PageLocked()) InhibitAdjust();
}
// The lighter rebuild of the keys that choose their view themselves.
void RebuildList() {
  // Leaves the flag, the selection and the knobs alone and reads no items, since the calling key
  // sets its own flag and knobs straight afterwards.
  CreateList();
  FlagTabs();
  FillList();
  List_SetCurrentRow(kList, g.row);
  OutputKnob();
}
void SwitchView(int32_t view, bool light) {
  // Nothing is rebuilt when the view is already shown, so a key of the current view keeps the flag
  // and knobs as they are.
  if (view == g.view) return;
  g.view = view;
  FlagTabs();
  if (light) RebuildList();
  else RebuildView();
}

// ---- FC Format ----------------------------------------------------------------------------------

int32_t PairLayout(int32_t p) {
  const FormatCodeTriple& s = g.system;
  const FormatCodeTriple& c = g.pair[p];
#if SW_ME_COUNT == 4
  if (FcConfigWord != 1) return LAYOUT_NONE;
#endif
  // Board p + 1 must be present and the two formats convertible, or the pair's rows get no layout.
  if (!Board_HasOut(p + 1) || !FcFormat_IsConvertible(s.size, s.rate, s.scan, c.size, c.rate, c.scan))
    return LAYOUT_NONE;
  // Sizes 1 and 2 give HD. System 3 with pair 1 gives up-conversion, while system 1 with pair 3,
  // or 3 with 3, gives down-conversion.
  if (s.size < 3 && c.size < 3) return LAYOUT_HD;
  return c.size < s.size ? LAYOUT_UP : LAYOUT_DOWN;
}

void OnFcFormat(const char* value) {
  char text[NET_LINE_SIZE];
  char* f[21] = {};
  // A value without exactly 21 fields, or with a field outside 0 to 255, changes nothing, because
  // g is written only after the loop. The first twelve codes are checked but not used.
  if (!listener::SplitExactly(value, text, f, 21)) return;
  int32_t code[21];
  for (int32_t i = 0; i < 21; ++i)
    if (!Num_Read("FC Format code", f[i], 0, 255, &code[i])) return;
  g.pair[0] = {code[12], code[13], code[14]};
  g.pair[1] = {code[15], code[16], code[17]};
  g.system = {code[18], code[19], code[20]};
  g.row = 0;
  g.current_format = g.pair[0];
  // PairLayout compares each pair with g.system, so all three formats are stored before this loop.
  // A new format always returns the page to row 0 and its layout.
  for (int32_t p = 0; p < 2; ++p) g.pair_layout[p] = PairLayout(p);
  g.layout = g.pair_layout[0];
  g.view = VIEW_CONVERT;
  SetTabs();
  g.relayout = 1;
}

// ---- Values -------------------------------------------------------------------------------------

// The cells a value of the row's item shows, in the view and layouts where the list has them.
void ShowValue(Field field, int32_t r) {
  const FcAdjustRow& row = g.rows[r];
  const int32_t layout = LayoutOf(r);
  const bool convert = g.view == VIEW_CONVERT;
  switch (field) {
    case F_CONVERT:
      if (!convert || layout != LAYOUT_UP) return;
      List_SetCell(kList, 2, r, row.field[F_CONVERT]);
      // An Adaptive mode shows the Motion Sel the row holds: the server reports only changes, so a
      // mode switched elsewhere would leave "--" under an Adaptive row until the list is built again.
      List_SetCell(kList, 3, r, row.field[F_CONVERT][0] == 'A' ? row.field[F_MOTION] : kNone);
      break;
    case F_MOTION:
      if (!convert || layout != LAYOUT_UP) return;
      List_SetCell(kList, 3, r, Adaptive(row.field[F_CONVERT]) ? row.field[F_MOTION] : kNone);
      break;
    case F_ASPECT:
      if (!convert || layout == LAYOUT_NONE) return;
      List_SetCell(kList, 4, r, row.field[F_ASPECT]);
      break;
    case F_EC_MODE:
    case F_EC_POS:
      if (!convert || layout == LAYOUT_NONE) return;
      List_SetCell(kList, 5, r, On(row.field[F_EC_MODE]) ? row.field[F_EC_POS] : kNone);
      break;
    case F_LB_MODE:
    case F_LB_POS:
      if (!convert || layout != LAYOUT_UP) return;
      List_SetCell(kList, 6, r, On(row.field[F_LB_MODE]) ? row.field[F_LB_POS] : kNone);
      break;
    default: {
      // A new Enhancer Mode rewrites all six columns, since it switches them between values and
      // dashes; another field rewrites its own column only.
      if (convert) return;
      const bool shown = layout != LAYOUT_HD && On(row.field[F_ENH_MODE]);
      for (int32_t i = 0; i < 6; ++i)
        if (field == F_ENH_MODE || field == kEnhancerFields[i])
          List_SetCell(kList, 2 + i, r, shown ? row.field[kEnhancerFields[i]] : kNone);
      break;
    }
  }
  List_Refresh(kList);
}

void OnRowValue(Field field, int32_t r, const char* value) {
  FcAdjustRow& row = g.rows[r];
  // The copy keeps at most 15 characters and comes first, because the cells, keys and knobs below
  // read the row and not the incoming value.
  SafeStrCopy(row.field[field], value, kFieldSize);
  // The up-conversion layout names its 16:9 letter box "Letter Box".
  if (field == F_ASPECT && LayoutOf(r) == LAYOUT_UP && std::strlen(value) >= 5 && value[4] == '6')
    SafeStrCopy(row.field[field], "Letter Box", kFieldSize);
  ShowValue(field, r);
  // A value for another row updates its cells only; keys and knobs belong to the current row.
  if (r != g.row) return;
  switch (field) {
    case F_CONVERT:
    case F_ASPECT:
      // The knobs are settled before RefreshButtons, which compares the selected key with the
      // table shown.
      ChooseKnobs();
      RefreshButtons();
      break;
    case F_MOTION:
      // Knob 2 serves several parameters, so both flag and table must match; otherwise a motion
      // value could land on a position or Detail Gain knob.
      if (g.flag == FLAG_ADAPTIVE && g.knobs == KNOBS_MOTION) NB_SetDispVar(2, Number(value));
      break;
    case F_EC_MODE:
    case F_LB_MODE:
    case F_ENH_MODE: RefreshButtons(); break;
    case F_EC_POS:
      if (g.flag == FLAG_EC && g.knobs == KNOBS_EC) NB_SetDispVar(2, Number(value));
      break;
    case F_LB_POS:
      if (g.flag == FLAG_LB && g.knobs == KNOBS_LB) NB_SetDispVar(2, Number(value));
      break;
    default:
      if (g.flag != FLAG_ENHANCER || g.knobs != KNOBS_ENHANCER) break;
      for (int32_t i = 0; i < 6; ++i)
        if (kEnhancerFields[i] == field) NB_SetDispVar(kEnhancerKnobIds[i], Number(value));
      break;
  }
}

void NameRow(int32_t r, const char* label) {
  SafeStrCopy(g.rows[r].name, label, sizeof g.rows[r].name);
  List_SetCell(kList, 1, r, g.rows[r].name);
  List_Refresh(kList);
}

#if SW_ME_COUNT == 4
// swmenu4: each FC output is on the output its FC Output Select item names; the names of all
// outputs are kept so that a later selection shows its name at once.
void SwitcherOutFcAdjustPage_RefreshRows() {
  // A row whose FC output has not been placed yet has index -1 and keeps its present name.
  for (int32_t r = 0; r < kRows; ++r)
    if (g.fc_output[r] >= 0) NameRow(r, g.output_names[g.fc_output[r]]);
}
void SwitcherOutFcAdjustPage_OnAssignValue(const char* value) {
  int32_t o = 0;
  uint32_t kind = 0;
  if (SwOutput_ParseAssignValue(value, &o, &kind) != 0) return;
  // Without a label the output keeps the name it had.
  if (const char* label = SwOutput_SourceLabel(o)) SafeStrCopy(g.output_names[o], label, sizeof g.output_names[o]);
  if (o == SwOutputs.selected) SwOutputs.selected_kind = kind;
  SwitcherOutFcAdjustPage_RefreshRows();
}
void SwitcherOutFcAdjustPage_OnAssignName(const char* value) {
  int32_t t = 0, j = 0;
  if (SwOutput_ParseSourceValue(value, &t, &j) != 0) return;
  const SwSourceEntry& e = SwOutputs.sources[t][j];
  // All outputs carrying the source are renamed, including those no FC output is on, so that the
  // stored names are ready for a later selection.
  for (int32_t o = 0; o < SW_OUTPUTS; ++o) {
    const SwOutputRow& r = SwOutputs.rows[o];
    if (r.kind == static_cast<uint32_t>(t) && std::strcmp(r.code, e.code) == 0)
      SafeStrCopy(g.output_names[o], e.label, sizeof g.output_names[o]);
  }
  SwitcherOutFcAdjustPage_RefreshRows();
}
void OnFcOutputSelect(const char* path, const char* value) {
  const char* at = path + std::strlen(SW_OUTPUT "@FC Output Select@");
  int32_t n = 0, o = 0;
  // n is 1 or 2, a single digit, so the text after it starts at at + 1 and must be exactly
  // "@Assign".
  if (!Num_Read("FC Output Select", at, 1, 2, &n) || std::strcmp(at + 1, "@Assign") != 0) return;
  if (!Num_Read("FC Output Select output", value, 1, SW_OUTPUTS, &o)) return;
  g.fc_output[n - 1] = o - 1;
  SwitcherOutFcAdjustPage_RefreshRows();
}
#else
void SwitcherOutFcAdjustPage_OnAssignValue(const char* value) {
  int32_t o = 0;
  uint32_t kind = 0;
  if (SwOutput_ParseAssignValue(value, &o, &kind) != 0) return;
  for (int32_t r = 0; r < kRows; ++r) {
    // o counts from 0 and the table from 1: output 25 arrives as o = 24 and names row 2. Outputs
    // outside the table are ignored.
    if (kRowOutputs[r] != o + 1) continue;
    if (const char* label = SwOutput_SourceLabel(o)) NameRow(r, label);
  }
}
void SwitcherOutFcAdjustPage_OnAssignName(const char* value) {
  int32_t t = 0, j = 0;
  if (SwOutput_ParseSourceValue(value, &t, &j) != 0) return;
  const SwSourceEntry& e = SwOutputs.sources[t][j];
  for (int32_t r = 0; r < kRows; ++r) {
    const SwOutputRow& out = SwOutputs.rows[kRowOutputs[r] - 1];
    if (out.kind == static_cast<uint32_t>(t) && std::strcmp(out.code, e.code) == 0) {
      NameRow(r, e.label);
      break;
    }
  }
}
#endif

void OnValue(const char* path, const char* value) {
  // The page's own LOCAL posts and the panel knob items are not server values and end here.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (std::strcmp(path, "Engineering Setup@System@Format@FC Format") == 0) {
    OnFcFormat(value);
    return;
  }
  if (std::strcmp(path, SW_OUTPUT_ASSIGN) == 0) {
    SwitcherOutFcAdjustPage_OnAssignValue(value);
    return;
  }
  if (std::strcmp(path, SW_OUTPUT_SOURCE) == 0) {
    SwitcherOutFcAdjustPage_OnAssignName(value);
    return;
  }
#if SW_ME_COUNT == 4
  if (sw::StartsWith(path, SW_OUTPUT "@FC Output Select@")) {
    OnFcOutputSelect(path, value);
    return;
  }
#endif
  constexpr const char kPrefix[] = SW_OUT_FC_ADJUST "@";
  if (!sw::StartsWith(path, kPrefix)) return;
  for (Field field : kRecognised) {
    const char* hit = std::strstr(path, kItems[field]);
    if (!hit) continue;
    const char* number = hit + std::strlen(kItems[field]);
    if (*number != '@') return;
    int32_t r = 0;
    // The bound matters because r indexes g.rows directly in OnRowValue.
    if (!Num_Read("FC Adjust row", number + 1, 0, kRows - 1, &r)) return;
    OnRowValue(field, r, value);
    return;
  }
}

// ---- Keys and knobs -----------------------------------------------------------------------------

void Put(const char* item, const char* value) {
  Net_SendCommandF("put " SW_OUT_FC_ADJUST "@%s@%d#%s", item, g.row, value);
}

// A position or enhancer key: on with its knobs, or off when it is on, selected and its flag set.
void ParameterKey(int32_t button, Field mode_field, KnobFlag flag, int32_t table, int32_t view) {
  const FcAdjustRow& row = Row();
  // Switching off needs all three conditions. If the mode is on but its knobs are not open, the
  // first press only opens them and the second turns the mode off.
  if (On(row.field[mode_field]) && BT_GetSelected() == button && g.flag == flag) {
    Put(kItems[mode_field], "false");
    ShowOutputOnly();
    return;
  }
  // The view changes first because ShowKnobs takes its title from g.view, and the light rebuild
  // keeps the selection and knobs until the new ones are shown.
  SwitchView(view, true);
  Put(kItems[mode_field], "true");
  g.flag = flag;
  ShowPressedKnobs(table);
}

void OnButton(const char* path, const char* value) {
  if (std::strstr(path, "Default")) {
    Net_SendCommandF("put " SW_OUT_FC_ADJUST "@Default#%d", g.row + 16);
  } else if (std::strstr(path, "Convert Mode")) {
    // An empty value must leave here, as the next line reads its second character.
    if (value[0] == '\0') return;
    // The second letter decides: "Frame" has 'r', "Field" has 'i', and anything else is handled as
    // Adaptive.
    if (value[1] == 'r' || value[1] == 'i') {
      Put("Convert Mode", value);
      g.convert_kind = value[1] == 'r' ? KIND_FRAME : KIND_FIELD;
      SwitchView(VIEW_CONVERT, false);
    } else {
      // Cleared while the view is rebuilt and set again below, just before the motion knob is
      // shown.
      g.flag = FLAG_NONE;
      Put("Convert Mode", value);
      SwitchView(VIEW_CONVERT, true);
      g.convert_kind = KIND_ADAPTIVE;
      g.flag = FLAG_ADAPTIVE;
      ShowPressedKnobs(KNOBS_MOTION);
      // Asks for the row's motion value, since the server reports only changes and the knob might
      // otherwise show an old one.
      Net_SendCommandF("read " SW_OUT_FC_ADJUST "@Motion Sel@%d", g.row);
    }
  } else if (std::strstr(path, "Aspect")) {
    Put("Aspect Type", value);
    SwitchView(VIEW_CONVERT, false);
  } else if (std::strstr(path, "EC Pos Mode")) {
    ParameterKey(49, F_EC_MODE, FLAG_EC, KNOBS_EC, VIEW_CONVERT);
  } else if (std::strstr(path, "EC Pos Center")) {
    // Centring puts position 0; the cell and knob follow when the value returns.
    Put("EC Pos", "0");
    SwitchView(VIEW_CONVERT, false);
  } else if (std::strstr(path, "LB Pos Mode")) {
    ParameterKey(51, F_LB_MODE, FLAG_LB, KNOBS_LB, VIEW_CONVERT);
  } else if (std::strstr(path, "LB Pos Center")) {
    Put("LB Pos", "0");
    SwitchView(VIEW_CONVERT, false);
  } else if (std::strstr(path, "Enhancer Mode")) {
    ParameterKey(53, F_ENH_MODE, FLAG_ENHANCER, KNOBS_ENHANCER, VIEW_ENHANCER);
  }
}

void PutKnob(const char* item, intptr_t value) {
  // The row's text is not touched here, so a value the server alters or refuses is never stored as
  // if accepted.
  Net_SendCommandF("put " SW_OUT_FC_ADJUST "@%s@%d#%d", item, g.row, static_cast<int32_t>(value));
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == 1 || knob == 17) {
    if (value < 1 || value > kRows) return;
    const int32_t n = static_cast<int32_t>(value) - 1;
    // ChangeRow needs the old g.row for its comparison, so the row is assigned only after it
    // returns false. On true the page has already been laid out for n and nothing is left to do.
    if (n == g.last_row || ChangeRow(n)) return;
    g.last_row = n;
    List_SetCurrentRow(kList, n);
    g.row = n;
    ChooseKnobs();
    RefreshButtons();
    return;
  }
  // One knob id stands for four parameters, told apart by the flag; with no flag set the turn is
  // ignored.
  if (knob == 2) {
    switch (g.flag) {
      case FLAG_ENHANCER: PutKnob("Detail Gain", value); break;
      case FLAG_ADAPTIVE: PutKnob("Motion Sel", value); break;
      case FLAG_EC: PutKnob("EC Pos", value); break;
      case FLAG_LB: PutKnob("LB Pos", value); break;
      default: break;
    }
    return;
  }
  if (g.flag != FLAG_ENHANCER) return;
  // Starts at 1 because entry 0, Detail Gain, is knob 2 and was handled above.
  for (int32_t i = 1; i < 6; ++i)
    if (kEnhancerKnobIds[i] == knob) PutKnob(kItems[kEnhancerFields[i]], value);
}

void OnListTouch(intptr_t list, intptr_t b) {
  // Works as the FC Output knob does, but sets the knob at the end, where OnKnob moves the list
  // row instead.
  if (list != kList || b < 0 || b >= kRows || b == g.last_row) return;
  const int32_t n = static_cast<int32_t>(b);
  if (ChangeRow(n)) return;
  g.last_row = n;
  g.row = n;
  ChooseKnobs();
  RefreshButtons();
  OutputKnob();
}

// ---- Tabs ---------------------------------------------------------------------------------------

constexpr int32_t kTabX = 100, kTabPitch = 76, kTabY = 76;
constexpr const char* kTabLabels[2] = {"Convert", "Enhancer"};
constexpr RgbColor kBlack = 0x000000, kWhite = 0xFFFFFF, kDisabledText = 0x313A41;

void DrawTab(int32_t i) {
  const int32_t x = kTabX + kTabPitch * i, y = kTabY;
  // A disabled tab ignores both the view and the flash. An enabled one has four looks, from
  // whether it is the current view and whether its flash is running.
  const bool current = g.view == i;
  int32_t image = current ? IMG_FC_sel_off_water : IMG_FC_sel_off;
  int32_t shift = 0;
  RgbColor colour = current ? kBlack : kWhite;
  if (g.tab_disabled[i]) {
    image = IMG_FC_sel_dis;
    colour = kDisabledText;
  } else if (g.tab_timer[i] > 0) {
    image = current ? IMG_FC_sel_on_water : IMG_FC_sel_on;
    // The label moves one pixel right and down while the pressed image is shown.
    shift = 1;
  }
  Blit_Surface(x, y, Graphics_Image(image));
  Draw_TextCentered(x + 5 + shift, y + 5 + shift, x + 69 + shift, y + 35 + shift, kTabLabels[i], 3, colour);
  Screen_UpdateRect(x - 1, y - 1, x + 75, y + 41);
  g.tab_redraw[i] = 0;
}

void OnPress(intptr_t x, intptr_t y) {
  for (int32_t i = 0; i < 2; ++i) {
    // Tab 0 covers x from 100 to 173 and tab 1 from 176 to 249, with y from 76 to 116; the two
    // columns between them hit neither.
    if (x < kTabX + kTabPitch * i || x >= 174 + kTabPitch * i || y < kTabY || y >= 117) continue;
    if (g.tab_disabled[i]) return;
    const bool changed = g.view != i;
    g.view = i;
    // The flash starts even when the tab is already current, while the rebuild below needs a
    // change of view.
    g.tab_timer[i] = kFlashMs;
    FlagTabs();
    if (changed) RebuildView();
  }
}

void OnTick(intptr_t ms) {
  if (g.relayout) {
    // Cleared before the build, so one FC Format value lays the page out once. Building first also
    // means that the tabs drawn below show the new layout.
    g.relayout = 0;
    Relayout(false);
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (g.tab_timer[i] > 0) {
      // The timer falls by the elapsed time: from 150, ticks of 50 end the flash on the third,
      // which then redraws the tab in its resting look.
      g.tab_timer[i] -= static_cast<int32_t>(ms);
      if (g.tab_timer[i] <= 0) {
        g.tab_timer[i] = 0;
        g.tab_redraw[i] = 1;
      }
    }
    if (g.tab_redraw[i]) DrawTab(i);
  }
}

void ResetRows() {
  for (int32_t r = 0; r < 4; ++r) {
    FcAdjustRow& row = g.rows[r];
    std::snprintf(row.number, sizeof row.number, "%d", r + 1);
    SafeStrCopy(row.name, "Undefined", sizeof row.name);
    // A single space reads as neither on, Adaptive, letter box nor edge crop, so no parameter is
    // taken as active before its value arrives.
    for (char* field : row.field) SafeStrCopy(field, " ", kFieldSize);
  }
  for (int32_t r = 0; r < kRows; ++r) {
    List_SetCell(kList, 0, r, g.rows[r].number);
    List_SetCell(kList, 1, r, g.rows[r].name);
    // Every field holds the same space here, so the pairing of column and field does not matter
    // yet; FillRow sets the proper ones.
    for (int32_t c = 2; c < 7; ++c) List_SetCell(kList, c, r, g.rows[r].field[c - 2]);
  }
#if SW_ME_COUNT == 4
  g.fc_output[0] = g.fc_output[1] = -1;
#endif
}

}  // namespace

int32_t SwitcherOutFcAdjustPage_Init(int32_t on) {
  if (!on) {
    SharedItems("remove");
    RowItems("remove");
    return 1;
  }
  // A read, not a subscription: its answer starts the first build, and until then no row items are
  // requested.
  Net_SendCommand("read Engineering Setup@System@Format@FC Format");
  ResetRows();
  g.row = 0;
  g.last_row = -1;
  g.view = VIEW_CONVERT;
  g.layout = LAYOUT_NONE;
  g.pair_layout[0] = g.pair_layout[1] = LAYOUT_NONE;
  g.tab_disabled[0] = g.tab_disabled[1] = 0;
  g.buttons = BUTTONS_STANDARD;
  // No knob table counts as shown after a page change, so the first build creates one.
  g.knobs = 0;
  g.flag = FLAG_NONE;
  g.subscribed = 0;
  g.relayout = 0;
  g.tab_timer[0] = g.tab_timer[1] = 0;
  FlagTabs();
  return 0;
}

int32_t SwitcherOutFcAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(a); break;
    case MSG_PRESS: OnPress(a, b); break;
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    // The FC Output knob has another id on the other knob page, so its range and value are set
    // again after a page turn.
    case LMSG_KNOBPAGE: OutputKnob(); break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    default: break;
  }
  return 0;
}
