// The Main, V/K Pair Assign page (the 300 V/K pairs, which are also the Main table's buttons) and
// the Mixer Xpt Assign page that gives each pair its mixer cross-point.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/devices.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/xpt_model.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

using sw::Equals;
using sw::Text;

namespace {

// The input number follows this path as "@%d", one item per input; OnExchange cuts it off again to
// find the flag it updates.
#define XPT_EXCHANGE "Engineering Setup@Switcher@Config@3D Config@Input Link@L/R Input Exchange"
// Lamp posts put this prefix before the item name and OnButton strips it, so it must match the
// paths spelled out in XptPairButtons.
constexpr const char* kMainLocal = "LOCAL@Main@";

// Assign modes of the Info value.
constexpr int32_t kVideoOnly = 1, kKeyOnly = 2, kBoth = 3;
// The last pair whose Insert and Delete the panel can shift.
constexpr int32_t kInsertLast = 120;
// The Main table follows the pairs up to this one.
constexpr int32_t kMainTableLast = 128;

// State of the pair page that outlives a visit. mode follows the Info value rather than the button
// press, assign_sent turns on re-marking after the first Set of a visit, and pane holds the open
// confirm popup, 0 when there is none. labels is indexed by list row, not by source number.
struct PairPage {
  int32_t mode = kVideoOnly;
  int32_t assign_sent = 0;
  int32_t pane = 0;
  char labels[XPT_SOURCES][XPT_LABEL_SIZE]{};
};
PairPage g_pair;

bool ThreeD() { return ThreeDMode == 1; }
// A FourMe build is never in 4K mode here, whatever FourKMode holds.
bool FourK() { return !build::FourMe && Swr_HasFunction31() && FourKMode != 0; }
bool ExchangeShown() { return Swr_HasOption30or34() && ThreeD(); }

// Row indexes start at 0, so an odd index is an even row number: index 1 is row 2, the partner of
// row 1.
bool Odd(int32_t i, int32_t last) { return i >= 0 && i <= last && (i & 1); }
bool In(int32_t i, int32_t lo, int32_t hi) { return i >= lo && i <= hi; }

// The right-eye partners that 3D mode greys.
bool ThreeDGreys(int32_t i) {
  // With pairing 21 the partners lie in blocks of 20: index 20 pairs with index 0 and index 39
  // with index 19. Otherwise the partner is the next row. Partner3d computes the same pairing, so
  // the two must change together.
  const bool blocks = CcrConfigPairing == 21;
  if (SwrModelType == 512)
    return blocks ? In(i, 20, 39) || In(i, 60, 79) || In(i, 100, 119) || (i >= 120 && Odd(i, 163)) : Odd(i, 163);
  // Other models grey nothing above index 79.
  return blocks ? In(i, 20, 39) || In(i, 60, 79) : Odd(i, 79);
}

// Greys the first four rows of each run of eight. last is the start of the final run, not its end:
// 200 to 240 covers 200..203, 208..211 and so on up to 240..243.
bool QuadBlock(int32_t i, int32_t first, int32_t last) {
  for (int32_t lo = first; lo <= last; lo += 8)
    if (In(i, lo, lo + 3)) return true;
  return false;
}
// The rows that 4K mode links to the first of their group.
bool FourKGreys(int32_t i) {
  // Below index 180 rows go in fours and the first stays free: index 4 is usable while 5, 6 and 7
  // are greyed. Indexes 180..184, 196..199 and the second half of each later run of eight also
  // stay free.
  if (SwrModelType == 512) return (i < 180 && i % 4 != 0) || In(i, 185, 195) || QuadBlock(i, 200, 240);
  if (SwrModelType == 1024) return (i < 88 && i % 4 != 0) || In(i, 93, 103) || QuadBlock(i, 108, 148);
  return false;
}

// Takes and returns numbers counted from 1, unlike the index tests above. With pairing 21, input 1
// gives 21 and input 100 gives 120, but input 121 gives 122.
int32_t Partner3d(int32_t n) { return CcrConfigPairing == 21 && n >= 1 && n <= 100 ? n + 20 : n + 1; }

// A number outside 1..300 falls back to pair 1, so callers always get a real row and the spare
// element 0 is never handed out.
XptPairRow& Pair(int32_t p) { return PnlXpt.pairs[p >= 1 && p <= XPT_PAIRS ? p : 1]; }
// source_row counts list rows from 1 and need not equal the cross-point number, so commands must
// use this result. It is -1 for a row that names no source.
int32_t CurrentSource() { return PnlXpt_SourceNumber(PnlXpt.source_row - 1); }

// Row p-1 of list 1: the pair, its video and key names with their src#, its mixer.
void ShowPairRow(int32_t p) {
  // The cells are taken from the model, so a value has to be stored there before this is called.
  // video and key index sources directly and must stay within 0..XPT_SOURCES; 0 reads the element
  // that holds none. p must be 1..300, because the list row is p - 1 without a check.
  XptPairRow& row = Pair(p);
  List_SetCell(1, 0, p - 1, row.no);
  List_SetCell(1, 1, p - 1, PnlXpt.sources[row.video].source_name);
  List_SetCell(1, 2, p - 1, row.video_src);
  List_SetCell(1, 3, p - 1, PnlXpt.sources[row.key].source_name);
  List_SetCell(1, 4, p - 1, row.key_src);
  List_SetCell(1, 5, p - 1, row.mixer_text);
}

// Also shows whatever names and mixers the model kept from earlier pages, so the list is filled
// before the answers to the entry reads arrive.
void FillPairNumbers() {
  for (int32_t p = 1; p <= XPT_PAIRS; ++p) {
    std::snprintf(PnlXpt.pairs[p].no, XPT_NUMBER_SIZE, "%d", p);
    ShowPairRow(p);
  }
}

// The posted item is the one button 49 carries, so the lamp shows the state of the selected pair
// and has to be posted again whenever the pair or its flag changes.
void PostInhibitLamp() { Local_PostF("%sInhibit#%s", kMainLocal, Pair(PnlXpt.pair).inhibit ? "true" : "false"); }

void RefreshButtons() {
  // A locked page had all its buttons inhibited on entry; going on would enable some of them
  // again.
  if (EngSetup_PageLocked()) return;
  const int32_t i = PnlXpt.source_row - 1;
  // Remembers that the source may not be assigned, so that the pair rule further down does not
  // enable Insert again. When both modes are on, the 4K result replaces the 3D one.
  bool greyed = false;
  if (ThreeD()) {
    // Set and Insert write the selected source, so a greyed source blocks them. Delete sends just
    // the pair and is left alone.
    greyed = ThreeDGreys(i);
    SwButtons_Inhibit({35, 36}, greyed ? 1 : 0);
  }
  if (FourK()) {
    greyed = FourKGreys(i);
    SwButtons_Inhibit({35, 36}, greyed ? 1 : 0);
  }
  // Runs last because it has the final say on Insert and Delete. Pair 121 blocks both; pair 120
  // with a greyed source enables Delete but leaves Insert blocked.
  if (PnlXpt.pair > kInsertLast) {
    SwButtons_Inhibit({36, 37});
  } else {
    BT_SetInhibit(37, 0);
    if (!greyed) BT_SetInhibit(36, 0);
  }
}

void ShowExchange() {
  const int32_t s = PnlXpt.source_row;
  // The range test comes before the array access, since rows above 164 have no exchange flag.
  if (ExchangeShown() && s >= 1 && s <= XPT_EXCHANGE_INPUTS && PnlXpt.exchange[s]) {
    // Exactly fits the longest text: 13 characters of wording, a three-digit number and the
    // terminator.
    char text[17];
    std::snprintf(text, sizeof text, "3D Exchange= %d", Partner3d(s));
    Fill_Rect(554, 76, 700, 92, 0x000000);
    Draw_TextClip(558, 78, 116, text, 3, 0xFFFFFF);
  } else {
    // Wipes the text with the background colour, then restores the right end of the black "Source"
    // caption strip, which runs from 500 to 590 and lies partly under the text.
    Fill_Rect(554, 76, 700, 92, 0x100E18);
    Fill_Rect(554, 76, 590, 92, 0x000000);
  }
  Screen_UpdateRect(554, 76, 700, 92);
}

// Common path for list, knob and panel button. move_list is false when the list itself reported
// the change, as its current row is already there. Numbers out of range leave the selection as it
// was.
void SetPair(int32_t p, bool move_list) {
  if (p < 1 || p > XPT_PAIRS) return;
  PnlXpt.pair = p;
  NB_SetVar(1, p);
  if (move_list) List_SetCurrentRow(1, p - 1);
}

void SetSource(int32_t s, bool move_list) {
  if (s < 1 || s > PnlXpt.source_count) return;
  // Must be stored before the two calls at the end, which read it from the model. Unlike SetPair,
  // this function refreshes the buttons itself, so its callers need not.
  PnlXpt.source_row = s;
  NB_SetVar(3, s);
  if (move_list) List_SetCurrentRow(2, s - 1);
  ShowExchange();
  RefreshButtons();
}

// The command always carries both halves, so the half not being edited is sent back with its
// present value. With pair 5 holding video 10 and key 11, source 20 sends 5,20,11 in video mode,
// 5,10,20 in key mode and 5,20,20 for both. The caller must first check that the row names a
// source.
void SendSet() {
  const int32_t p = PnlXpt.pair, src = CurrentSource();
  const XptPairRow& row = Pair(p);
  const int32_t v = g_pair.mode == kKeyOnly ? row.video : src;
  const int32_t k = g_pair.mode == kVideoOnly ? row.key : src;
  Net_SendCommandF("put " XPT_ASSIGN "#%d,%d,%d", p, v, k);
  // From now until the next entry, arriving Assign values re-mark their row; the answers to the
  // entry read do not.
  g_pair.assign_sent = 1;
}

// Each button toggles its own half, but the result is never empty: switching off the last half
// selects the other one. Video pressed in video only gives key only, and in both it also gives key
// only; Key pressed in key only gives video only.
int32_t NewMode(bool video_pressed) {
  const int32_t m = g_pair.mode;
  if (video_pressed) return m == kKeyOnly ? kBoth : (m == kBoth || m == kVideoOnly ? kKeyOnly : kVideoOnly);
  return m == kVideoOnly ? kBoth : kVideoOnly;
}

void OnMode(const char* value) {
  int32_t m = 0;
  Num_Read("V/K Pair Assign mode", value, 1, 3, &m);
  // Anything other than 2 or 3, including a value that could not be read, counts as video only, so
  // at least one of the two lamps is lit.
  g_pair.mode = m == kKeyOnly || m == kBoth ? m : kVideoOnly;
  Local_PostF("%sAssign@Video#%s", kMainLocal, g_pair.mode == kKeyOnly ? "false" : "true");
  Local_PostF("%sAssign@Key#%s", kMainLocal, g_pair.mode == kVideoOnly ? "false" : "true");
}

const char* DefaultQuestion() {
  return build::FourMe ? "Are you sure you want to return the Default  state?"
                       : "Are you sure you want to Default the Button Table?";
}

void OnButton(const char* path) {
  char item[256];
  // Presses with another prefix are ignored, and so are items the chain below does not name; the
  // shift buttons share the prefix and are handled by OnShiftButton.
  if (!sw::StartsWith(path, kMainLocal)) return;
  SafeStrCopy(item, path + std::strlen(kMainLocal), sizeof item);
  const int32_t p = PnlXpt.pair;
  const XptPairRow& row = Pair(p);
  // A source row that names no source of the model (the compact switcher's last rows) assigns none.
  const bool source = CurrentSource() >= 1;
  // Set and Insert need a source, while Delete works without one because its command names just
  // the pair. Inhibit and the two Assign buttons send the wanted new state; the model and lamps
  // change when the value comes back.
  if (Equals(item, "Editing Xpt Assign@Overwrite") && source) SendSet();
  else if (Equals(item, "Editing Xpt Assign@Insert") && source)
    PnlXptPair_SendInsertDelete(true, g_pair.mode, p, CurrentSource(), row.video, row.key);
  else if (Equals(item, "Editing Xpt Assign@Delete"))
    PnlXptPair_SendInsertDelete(false, g_pair.mode, p, CurrentSource(), row.video, row.key);
  else if (Equals(item, "Editing Xpt Assign@Default")) g_pair.pane = OpenConfirmPopup("Default", 1, DefaultQuestion());
  else if (Equals(item, "Inhibit")) Net_SendCommandF("put " XPT_INHIBIT "#%d,%s", p, row.inhibit ? "false" : "true");
  else if (Equals(item, "Assign@Video")) Net_SendCommandF("put " XPT_VK_MODE "#%d", NewMode(true));
  else if (Equals(item, "Assign@Key")) Net_SendCommandF("put " XPT_VK_MODE "#%d", NewMode(false));
}

// The Xpt Shift Mode and Display Shift Mode buttons (their values tell them apart).
void OnShiftButton(const char* path, const char* value) {
  if (Equals(path, "LOCAL@Main@Xpt Shift Mode")) {
    // The value is the part of the button's item after the '#', that is Hold, Lock or Off, and is
    // passed on unchanged.
    Net_SendCommandF("put " XPT_SHIFT_MODE "#Main,%s", value);
  } else if (Equals(path, "LOCAL@Main@Shift Mode")) {
    // Finds which of the two buttons was pressed, because both share one path. Pressing the one
    // that is lit sends Off, so the pair can also be cleared.
    const int32_t id = Equals(value, "Key5-8 Select") ? 53 : 54;
    if (BT_IsOn(id)) Net_SendCommand("put " XPT_DISPLAY_SHIFT_MODE "#Main,Off");
    else Net_SendCommandF("put " XPT_DISPLAY_SHIFT_MODE "#Main,%s", value);
  }
}

void OnExchange(const char* path, const char* value) {
  int32_t n = 0;
  // The caller has checked the prefix, so the number starts right after the '@'. Inputs outside
  // 1..164 are dropped before they can index the array.
  if (!Num_Read("L/R Input Exchange input", path + std::strlen(XPT_EXCHANGE "@"), 1, XPT_EXCHANGE_INPUTS, &n)) return;
  // Only the first input of a 3D pair can hold the flag. With next-row pairing, "true" for input 2
  // (index 1, greyed) stores 0, while input 1 stores 1.
  PnlXpt.exchange[n] = Equals(value, "true") && !ThreeDGreys(n - 1) ? 1 : 0;
  if (n == PnlXpt.source_row) ShowExchange();
}

// The values the pair and mixer pages take alike; true when taken.
bool OnPairValue(const char* path, const char* value, bool mark_assign) {
  // mark_assign decides whether an assignment also re-marks its row. The mixer page passes false,
  // the pair page passes true once a Set was sent in this visit.
  if (Equals(path, XPT_ASSIGN)) {
    const int32_t p = PnlXpt_ParseAssignValue(value);
    if (p > 0) {
      ShowPairRow(p);
      if (mark_assign) PnlXpt_MarkPairRow(p);
      List_Refresh(1);
    }
  } else if (Equals(path, XPT_SOURCE_LIST)) {
    // A source name can appear in the pair list as well as in the source list, so both are
    // redrawn.
    if (PnlXpt_ParseSourceValue(value) > 0) {
      List_Refresh(1);
      List_Refresh(2);
    }
  } else if (Equals(path, XPT_INHIBIT)) {
    const int32_t p = PnlXpt_ParseInhibitValue(value);
    if (p > 0) {
      PnlXpt_MarkPairRow(p);
      List_Refresh(1);
      // The lamp belongs to the selected pair, so a value for another pair must not change it.
      if (p == PnlXpt.pair) PostInhibitLamp();
    }
  } else if (Equals(path, XPT_MIXER)) {
    const int32_t p = PnlXpt_ParseMixerValue(value);
    if (p > 0) {
      ShowPairRow(p);
      List_Refresh(1);
    }
  } else if (Equals(path, XPT_ME_OUTPUT_ASSIGN)) {
    PnlXpt_ApplyAssignRecord(value);
  } else {
    // Tells the caller to try its own items. A known path returns true even if its value was
    // rejected, so it is not tried twice.
    return false;
  }
  return true;
}

}  // namespace

// v and k are the pair's present sources, needed because an insert names both halves: pair 5 with
// source 20 and key 11 in video mode sends "Insert V#5,20,11" and then "Insert@Main@Assign#5,5". A
// delete uses neither src, v nor k. The function does not check src, so an insert needs a valid
// one.
void PnlXptPair_SendInsertDelete(bool insert, int32_t mode, int32_t p, int32_t src, int32_t v, int32_t k) {
  const char* word = insert ? "Insert" : "Delete";
  if (insert) {
    if (mode == kBoth) Net_SendCommandF("put " XPT_BASE "@Insert VK#%d,%d,%d", p, src, src);
    else if (mode == kKeyOnly) Net_SendCommandF("put " XPT_BASE "@Insert K#%d,%d,%d", p, v, src);
    else Net_SendCommandF("put " XPT_BASE "@Insert V#%d,%d,%d", p, src, k);
  } else {
    Net_SendCommandF("put " XPT_BASE "@Delete %s#%d", mode == kBoth ? "VK" : mode == kKeyOnly ? "K" : "V", p);
  }
  // The key-only edits leave the Main table as it is.
  if (mode != kKeyOnly && p <= kMainTableLast) Net_SendCommandF("put " XPT_BASE "@%s@Main@Assign#%d,%d", word, p, p);
}

// ---- Main, V/K Pair Assign --------------------------------------------------------------------------

namespace {

// Called with 0 on leaving and nonzero on entry. Items requested with "add" on entry each have a
// "remove" on leaving; those requested with "read" have none, so a new "add" needs its counterpart
// here.
int32_t PairPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " XPT_SIDE_FLAGS);
    Net_SendCommand("remove " XPT_INHIBIT);
    Net_SendCommandF("remove %s", XPT_SHIFT_MODE);
    Net_SendCommandF("remove %s", XPT_DISPLAY_SHIFT_MODE);
    Net_SendCommandF("remove %s", XPT_MIXER);
    Net_SendCommand("put " XPT_BUTTON_ENABLE "#false");
    // Hands the pair over as the button row of the Table Button Assign page, which so starts at
    // the same number.
    PnlXpt.button = PnlXpt.pair;
    if (ExchangeShown())
      for (int32_t n = 1; n <= XPT_EXCHANGE_INPUTS; ++n) Net_SendCommandF("remove %s@%d", XPT_EXCHANGE, n);
    PnlXpt_LeavePage();
    return 1;
  }
  // Comes first because source_count limits the source selection, the knob range and the greying
  // loops below.
  PnlXpt_SetupSourceRanges();
  g_pair.assign_sent = 0;
  // Set before the M/E Output Assign read, whose records re-mark the list of the page named here.
  PnlXpt.open_page = XPT_PAGE_PAIR;
  PnlXpt_WorkOutRowWidth();
  Net_SendCommand("add " XPT_SIDE_FLAGS);
  Net_SendCommandF("add %s", XPT_SHIFT_MODE);
  Net_SendCommandF("read %s", XPT_SOURCE_LIST);
  Net_SendCommandF("read %s", XPT_ASSIGN);
  Net_SendCommand("read " XPT_ME_OUTPUT_ASSIGN);
  Net_SendCommandF("add %s", XPT_DISPLAY_SHIFT_MODE);
  Net_SendCommandF("add %s", XPT_MIXER);
  Net_SendCommand("put " XPT_BUTTON_ENABLE "#true");
  Net_SendCommand("add " XPT_INHIBIT);
  if (ExchangeShown())
    for (int32_t n = 1; n <= XPT_EXCHANGE_INPUTS; ++n) Net_SendCommandF("add %s@%d", XPT_EXCHANGE, n);
  FillPairNumbers();
  // Walks by source number but fills by list row, since the two orders can differ. src gets the
  // row number i + 1, not n.
  for (int32_t n = 1; n <= XPT_SOURCES; ++n) {
    XptSourceRow& s = PnlXpt.sources[n];
    const int32_t i = PnlXpt_SourceIndex(n);
    // A source without a list row gets "0" and no cell. The upper test also keeps i inside labels.
    if (i < 0 || i >= XPT_SOURCES) {
      SafeStrCopy(s.src, "0", XPT_NUMBER_SIZE);
      continue;
    }
    std::snprintf(s.src, XPT_NUMBER_SIZE, "%d", i + 1);
    PnlXpt_SourceLabel(i, g_pair.labels[i], XPT_LABEL_SIZE);
    List_SetCell(2, 0, i, g_pair.labels[i]);
    List_SetCell(2, 1, i, s.source_name);
  }
  // The row is shared with the source name page and may lie beyond the present source count; the
  // first row is then taken instead.
  if (PnlXpt.source_row > PnlXpt.source_count) PnlXpt.source_row = 1;
  List_SetCurrentRow(1, PnlXpt.pair - 1);
  List_SetCurrentRow(2, PnlXpt.source_row - 1);
  PnlXpt_Caption(100, 76, 260, "Main, V/K Pair Assign", 150);
  PnlXpt_Caption(500, 76, 590, "Source", 100);
  Blit_Surface(471, 208, Graphics_Image(IMG_hidariya));
  // Has to follow the "Source" caption, which would otherwise paint over the start of the exchange
  // text.
  ShowExchange();
  // The knob table gives 128 as the upper end for both knobs; here they are widened to the 300
  // pairs and, below, to the actual source count.
  NB_WidenRange(1, 1, XPT_PAIRS);
  NB_SetVar(1, PnlXpt.pair);
  NB_SetVar(3, PnlXpt.source_row);
  NB_WidenRange(3, 1, PnlXpt.source_count);
  Net_SendCommand("read " XPT_VK_MODE);
  if (ThreeD()) {
    for (int32_t i = 0; i < PnlXpt.source_count; ++i)
      if (ThreeDGreys(i)) List_SetRowAttr(2, i, 1);
    Net_SendCommand("put " XPT_BASE "@Source@Name#95,DME|MON");
  }
  if (FourK())
    for (int32_t i = 0; i < PnlXpt.source_count; ++i)
      if (FourKGreys(i)) List_SetRowAttr(2, i, 1);
  // On a locked page this inhibits every button of the table, and RefreshButtons then leaves them
  // so. Add any new button id to this list.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
  else RefreshButtons();
  return 0;
}

int32_t PairPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Text(a);
      const char* value = Text(b);
      // Local items are the page's own lamp posts and need no handling. The items shared with the
      // mixer page are tried next, and what remains is matched below.
      if (sw::StartsWith(path, "LOCAL@") || OnPairValue(path, value, g_pair.assign_sent != 0)) break;
      // Inhibit is read again after a shift change because its answers, taken in OnPairValue,
      // re-mark the rows for the new shift state.
      if (Equals(path, XPT_SHIFT_MODE)) PnlXpt_TakeShiftMode(value, "Main", kMainLocal, XPT_INHIBIT);
      else if (Equals(path, XPT_DISPLAY_SHIFT_MODE)) PnlXpt_TakeDisplayShiftMode(value, "Main", kMainLocal);
      else if (Equals(path, XPT_SIDE_FLAGS)) PnlXpt_TakeSideFlags(value);
      else if (Equals(path, XPT_VK_MODE)) OnMode(value);
      else if (sw::StartsWith(path, XPT_EXCHANGE "@")) OnExchange(path, value);
      else if (Equals(path, XPT_BUTTON_NO)) {
        int32_t p = 0;
        if (PnlXpt_ReadButtonNo(value, &p)) {
          SetPair(p, true);
          PostInhibitLamp();
          RefreshButtons();
        }
      }
      break;
    }
    case LMSG_LISTSEL:
      // The list reports row indexes from 0, so row 0 is pair 1. SetPair goes first because the
      // lamp and button rules read the pair from the model.
      if (a == 1) SetPair(static_cast<int32_t>(b) + 1, false), PostInhibitLamp(), RefreshButtons();
      else if (a == 2) SetSource(static_cast<int32_t>(b) + 1, false);
      break;
    case LMSG_KNOBVAR:
      // The range is tested here as well as in SetPair, so that a rejected knob value does not
      // repost the lamp.
      if (a == 1 && b >= 1 && b <= XPT_PAIRS) SetPair(static_cast<int32_t>(b), true), PostInhibitLamp(), RefreshButtons();
      else if (a == 3) SetSource(static_cast<int32_t>(b), true);
      break;
    case LMSG_BTNSEL:
      // Both handlers see every press; their paths do not overlap, so at most one of them acts.
      OnButton(Text(a));
      OnShiftButton(Text(a), Text(b));
      break;
    case LMSG_PANEQUIT:
      // Reacts to the popup this page opened and forgets it whatever the answer. Just answer 1
      // recalls the defaults, for the Main table and the sub tables together.
      if (g_pair.pane != 0 && a == g_pair.pane) {
        g_pair.pane = 0;
        if (b == 1) {
          Net_SendCommand("put " XPT_BASE "@Main Default Recall#true");
          Net_SendCommand("put " XPT_BASE "@Sub Default Recall#0");
        }
      }
      break;
    default: break;
  }
  return 0;
}

constexpr const char* kAssignCaption = "Assign";
constexpr const char* kEditCaption = "@Xpt Assign";
constexpr const char* kShiftCaption = "Xpt Shift Mode";
constexpr const char* kDisplayCaption = "Display Shift Mode";

}  // namespace

// The six columns of list 1 are those ShowPairRow fills, and list 2 takes the label and name set
// on entry. The zero record ends the table.
const ListRecord XptPairLists[] = {
    {1, 6, 10, 100, 96, {"V/K", "Video", "Src#", "Key", "Src#", "Mixer"}, {33, 91, 33, 91, 33, 40},
     {1, 1, 1, 1, 1, 999}, 0, 1, 0, 96, 340, 0},
    {2, 2, 10, 500, 96, {"Src#", "Source Name"}, {57, 91}, {1, 999}, 0, 1, 0, 96, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// The ids are repeated in RefreshButtons, OnShiftButton and the lock list of PairPage_Init, and
// the item texts in OnButton; a change here has to be made there too.
const ButtonRecord XptPairButtons[] = {
    PnlButton(33, BT_TOGGLE, "Video", kAssignCaption, "LOCAL@Main@Assign@Video#*"),
    PnlButton(34, BT_TOGGLE, "Key", kAssignCaption, "LOCAL@Main@Assign@Key#*"),
    PnlButton(35, BT_MOMENTARY, "Set", kEditCaption, "LOCAL@Main@Editing Xpt Assign@Overwrite#*"),
    PnlButton(36, BT_MOMENTARY, "Insert", kEditCaption, "LOCAL@Main@Editing Xpt Assign@Insert#*"),
    PnlButton(37, BT_MOMENTARY, "Delete", kEditCaption, "LOCAL@Main@Editing Xpt Assign@Delete#*"),
    PnlButton(38, BT_MOMENTARY, "Default\nRecall", nullptr, "LOCAL@Main@Editing Xpt Assign@Default#*"),
    PnlButton(49, BT_TOGGLE, "Inhibit", nullptr, "LOCAL@Main@Inhibit#*"),
    PnlButton(50, BT_SELECT, "Hold", kShiftCaption, "LOCAL@Main@Xpt Shift Mode#Hold"),
    PnlButton(51, BT_SELECT, "Lock", kShiftCaption, "LOCAL@Main@Xpt Shift Mode#Lock"),
    PnlButton(52, BT_SELECT, "Off", kShiftCaption, "LOCAL@Main@Xpt Shift Mode#Off"),
#if SW_ME_COUNT == 5
    PnlButton(53, BT_SELECT, "Key5-8\nSelect", kDisplayCaption, "LOCAL@Main@Shift Mode#Key5-8 Select"),
    PnlButton(54, BT_SELECT, "Shift\nAll Bus", kDisplayCaption, "LOCAL@Main@Shift Mode#Shift All Bus"),
#else
    PnlButton(54, BT_SELECT, "Shift\nAll Bus", nullptr, "LOCAL@Main@Shift Mode#Shift All Bus"),
#endif
    PNL_BUTTONS_END,
};

// Ids 1 and 3 are the pair and source variables that NB_SetVar writes and LMSG_KNOBVAR reports.
const KnobRecord XptPairKnobs[] = {
    {1, "V/K Pair No", 16, 1, 128, "Panel@Common@Knob0", 10},
    {3, "Source No", 16, 1, 128, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair XptPairPair = {PairPage_Proc, PairPage_Init};

// ---- Mixer Xpt Assign -------------------------------------------------------------------------------

namespace {

constexpr int32_t kMixerRows = 256;

// The texts are filled again on each entry, while row keeps the operator's place between visits.
struct MixerPage {
  int32_t row = 0;  // q, 0 before the first visit
  char numbers[kMixerRows][XPT_NUMBER_SIZE]{};
  char mixers[kMixerRows][XPT_NUMBER_SIZE]{};
};
MixerPage g_mixer;

void MixerInsertDeleteRule() { PnlXpt_InsertDeleteRule(PnlXpt.pair); }

// Row q stands for mixer cross-point q - 1, so row 1 is 0 and row 256 is 255.
void SetMixerRow(int32_t q, bool move_list) {
  if (q < 1 || q > kMixerRows) return;
  g_mixer.row = q;
  NB_SetVar(3, q);
  if (move_list) List_SetCurrentRow(2, q - 1);
}

void OnMixerButton(const char* path) {
  // The last field of the command picks the edit: 0 sets, 1 inserts, 2 deletes. Pair 7 with row 33
  // sends 7,32,0 for Set. Clear sends -1, the model's mark for no mixer, since 0 is a real mixer
  // number.
  const int32_t p = PnlXpt.pair, m = g_mixer.row - 1;
  if (Equals(path, "LOCAL@Mixer Xpt Assign@Overwrite")) Net_SendCommandF("put %s#%d,%d,0", XPT_MIXER, p, m);
  else if (Equals(path, "LOCAL@Mixer Xpt Assign@Insert")) Net_SendCommandF("put %s#%d,%d,1", XPT_MIXER, p, m);
  else if (Equals(path, "LOCAL@Mixer Xpt Assign@Delete")) Net_SendCommandF("put %s#%d,%d,2", XPT_MIXER, p, m);
  else if (Equals(path, "LOCAL@Mixer Xpt Assign@Clear")) Net_SendCommandF("put %s#%d,-1,0", XPT_MIXER, p);
}

// Follows the same enter and leave contract as PairPage_Init, and likewise hands its pair to the
// Table Button Assign page on leaving.
int32_t MixerPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " XPT_INHIBIT);
    Net_SendCommandF("remove %s", XPT_MIXER);
    Net_SendCommand("put " XPT_BUTTON_ENABLE "#false");
    PnlXpt.button = PnlXpt.pair;
    PnlXpt_LeavePage();
    return 1;
  }
  PnlXpt.open_page = XPT_PAGE_MIXER;
  Net_SendCommandF("read %s", XPT_SOURCE_LIST);
  Net_SendCommandF("read %s", XPT_ASSIGN);
  Net_SendCommand("add " XPT_INHIBIT);
  Net_SendCommand("read " XPT_ME_OUTPUT_ASSIGN);
  Net_SendCommandF("add %s", XPT_MIXER);
  Net_SendCommand("put " XPT_BUTTON_ENABLE "#true");
  // The entry band ignores the shift states; the first re-mark applies the full rule.
  const int32_t n = PnlXpt_WorkOutRowWidth();
  FillPairNumbers();
  // Marks pairs N to 2N - 2, cut at 300: a width of 20 marks pairs 20..38, which are list rows
  // 19..37. The wider type keeps the doubling from overflowing.
  for (int32_t p = n; p <= 2 * static_cast<int64_t>(n) - 2 && p <= XPT_PAIRS; ++p)
    if (p >= 1) List_SetRowAttr(1, p - 1, 4);
  for (int32_t q = 0; q < kMixerRows; ++q) {
    std::snprintf(g_mixer.numbers[q], XPT_NUMBER_SIZE, "%d", q + 1);
    std::snprintf(g_mixer.mixers[q], XPT_NUMBER_SIZE, "%d", q);
    List_SetCell(2, 0, q, g_mixer.numbers[q]);
    List_SetCell(2, 1, q, g_mixer.mixers[q]);
  }
  // The first visit starts at row 1; later ones return to the row left. This must come before the
  // list and knob are set from it.
  if (g_mixer.row == 0) g_mixer.row = 1;
  List_SetCurrentRow(1, PnlXpt.pair - 1);
  List_SetCurrentRow(2, g_mixer.row - 1);
  PnlXpt_Caption(100, 76, 260, "Mixer Xpt Assign", 150);
  PnlXpt_Caption(550, 76, 600, "Mixer", 100);
  Blit_Surface(518, 208, Graphics_Image(IMG_hidariya));
  NB_SetVar(1, PnlXpt.pair);
  NB_SetVar(3, g_mixer.row);
  NB_WidenRange(1, 1, XPT_PAIRS);
  // The jump button 33 is left out, so the pair page can still be reached while this page is
  // locked.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({35, 36, 37, 38});
  else MixerInsertDeleteRule();
  return 0;
}

int32_t MixerPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Text(a);
      // Passing false means an Assign value redraws its row here but never re-marks it.
      if (sw::StartsWith(path, "LOCAL@") || OnPairValue(path, Text(b), false)) break;
      int32_t p = 0;
      if (Equals(path, XPT_BUTTON_NO) && PnlXpt_ReadButtonNo(Text(b), &p)) {
        SetPair(p, true);
        MixerInsertDeleteRule();
      }
      break;
    }
    case LMSG_LISTSEL:
      // The Insert and Delete rule depends on the pair, so it is applied after each pair change;
      // moving the mixer row does not affect it.
      if (a == 1) SetPair(static_cast<int32_t>(b) + 1, false), MixerInsertDeleteRule();
      else if (a == 2) SetMixerRow(static_cast<int32_t>(b) + 1, false);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= XPT_PAIRS) SetPair(static_cast<int32_t>(b), true), MixerInsertDeleteRule();
      else if (a == 3) SetMixerRow(static_cast<int32_t>(b), true);
      break;
    case LMSG_BTNSEL: OnMixerButton(Text(a)); break;
    default: break;
  }
  return 0;
}

constexpr const char* kMixerCaption = "@Mixer Xpt Assign";

}  // namespace

// List 1 has the same six columns as on the pair page because both are filled by ShowPairRow; only
// titles, widths and positions may differ.
const ListRecord XptMixerLists[] = {
    {1, 6, 10, 100, 96, {"V/K", "Video", "Src#", "Key", "Src#", "Mixer Xpt"}, {33, 100, 33, 100, 33, 65},
     {1, 1, 1, 1, 1, 999}, 0, 1, 0, 96, 340, 0},
    {2, 2, 10, 550, 96, {"No", "Mixer Xpt"}, {33, 65}, {1, 999}, 0, 1, 0, 96, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const ButtonRecord XptMixerButtons[] = {
    PnlButton(33, BT_JUMP, "Main,\nV/K Pair\nAssign", nullptr, "#73220005"),
    PnlButton(35, BT_MOMENTARY, "Set", kMixerCaption, "LOCAL@Mixer Xpt Assign@Overwrite#*"),
    PnlButton(36, BT_MOMENTARY, "Insert", kMixerCaption, "LOCAL@Mixer Xpt Assign@Insert#*"),
    PnlButton(37, BT_MOMENTARY, "Delete", kMixerCaption, "LOCAL@Mixer Xpt Assign@Delete#*"),
    PnlButton(38, BT_MOMENTARY, "Clear", kMixerCaption, "LOCAL@Mixer Xpt Assign@Clear#*"),
    PNL_BUTTONS_END,
};

// Knob 3 already ends at 256, which must equal kMixerRows; knob 1 is widened to 300 on entry.
const KnobRecord XptMixerKnobs[] = {
    {1, "V/K Pair No", 16, 1, 128, "Panel@Common@Knob0", 10},
    {3, "No", 16, 1, 256, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair XptMixerPair = {MixerPage_Proc, MixerPage_Init};
