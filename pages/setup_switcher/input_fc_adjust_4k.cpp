// The two FC Adjust 4K forms: their lists, keys and knob tables, then the page code they share
// (the four 4K rows, the layout build when the up converter reports, the tab area, rows by list
// and knob) and what each form adds (the first: Super Resolution and the motion flags; the second:
// IP/Doubler, phases, Kick Start and Division Mode).
#include "pages/setup_switcher/input_fc_adjust_4k.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"

#define SW_4K_ADJUST "Engineering Setup@Switcher@Input@4K Adjust"
#define K4_LOCAL "LOCAL@4K Adjust@"
#define SW_4K_UP_CONVERTER "Engineering Setup@System@Format@4K Up Converter"

const ListRecord SwitcherInputFcAdjust4kLists[] = {
    {1, 6, 4, 100, 124, {"No", "FC No", "Name", "Conversion", "Motion Sel", "Super Resolution"},
     {40, 110, 108, 96, 76, 120}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 124, 234, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#define K4_KEY_AUPC SwButton(17, BT_TOGGLE, "Super\nResolution", nullptr, K4_LOCAL "AUPC#*")
#define K4_KEY_DEFAULT SwButton(18, BT_MOMENTARY, "Default", nullptr, K4_LOCAL "Default#*")
const ButtonRecord SwitcherInputFcAdjust4kButtons[] = {
    K4_KEY_AUPC,
    K4_KEY_DEFAULT,
    SwButton(19, BT_SELECT, "Frame", "Conversion", K4_LOCAL "Convert Mode#Frame"),
    SwButton(20, BT_SELECT, "Field", "Conversion", K4_LOCAL "Convert Mode#Field"),
    SwButton(21, BT_SELECT, "Adaptive\nY", "Conversion", K4_LOCAL "Convert Mode#Adaptive Y", KNOB_SELECT_ONLY),
    SwButton(22, BT_SELECT, "Adaptive\nY/C", "Conversion", K4_LOCAL "Convert Mode#Adaptive Y/C", KNOB_SELECT_ONLY),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherInputFcAdjust4kKnobs[] = {
    {1, "No", 16, 1, 8, "Panel@Common@Knob0", 1},
    {2, "Motion\nSelect", 16, 1, 4, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const ListRecord SwitcherInputFcAdjust4kAltLists[] = {
    {1, 7, 4, 100, 124, {"Src No", "Source Name", "Conversion", "Motion Sel", "AUPC", "Phase H", "Phase V"},
     {60, 103, 86, 76, 75, 75, 75}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 124, 234, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherInputFcAdjust4kAltButtons[] = {
    K4_KEY_AUPC,
    K4_KEY_DEFAULT,
    SwButton(19, BT_MOMENTARY, "Output 1", "Kick Start", K4_LOCAL "Kick Start#0"),
    SwButton(20, BT_MOMENTARY, "Output 2", "Kick Start", K4_LOCAL "Kick Start#1"),
    SwButton(21, BT_MOMENTARY, "Output 3", "Kick Start", K4_LOCAL "Kick Start#2"),
    SwButton(22, BT_MOMENTARY, "Output 4", "Kick Start", K4_LOCAL "Kick Start#3"),
    SwButton(33, BT_SELECT, "I/P Conv", "IP/Doubler", K4_LOCAL "IP#true"),
    SwButton(34, BT_SELECT, "Doubler", "IP/Doubler", K4_LOCAL "IP#false"),
    SwButton(35, BT_SELECT, "Frame", "Conversion", K4_LOCAL "Convert Mode#Frame"),
    SwButton(36, BT_SELECT, "Field", "Conversion", K4_LOCAL "Convert Mode#Field"),
    SwButton(37, BT_SELECT, "Adaptive\nY", "Conversion", K4_LOCAL "Convert Mode#Adaptive Y", KNOB_SELECT_ONLY),
    SwButton(38, BT_SELECT, "Adaptive\nY/C", "Conversion", K4_LOCAL "Convert Mode#Adaptive Y/C", KNOB_SELECT_ONLY),
    SwButton(49, BT_SELECT, "Square", "Division Mode", K4_LOCAL "Division#SQD"),
    SwButton(50, BT_SELECT, "2-Sample\nInterleave", "Division Mode", K4_LOCAL "Division#2SI"),
    SW_BUTTONS_END,
};
#undef K4_KEY_AUPC
#undef K4_KEY_DEFAULT
const KnobRecord SwitcherInputFcAdjust4kAltKnobs[] = {
    {1, "Source No", 16, 1, 4, "Panel@Common@Knob0", 1},
    {2, "Motion\nSelect", 16, 1, 4, "Panel@Common@Knob1", 1},
    {4, "Phase H", 16, 1, 1101, "Panel@Common@Knob3", 1},
    {5, "Phase V", 16, 1, 1126, "Panel@Common@Knob4", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

constexpr KnobRecord kNoOnlyKnobs[] = {
    {1, "No", 16, 1, 8, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr int32_t kList = 1, kRows = 4, kFlashMs = 150;
// No key of either form carries this id: selecting it deselects every key.
constexpr int32_t kNoKey = 53;

constexpr const char* kItems[] = {"Convert Mode", "Motion Sel", "AUPC"};
constexpr const char* kAltItems[] = {"Convert Mode", "Motion Sel", "AUPC", "IP", "Phase H", "Phase V"};

struct Channel4k {
  char number[16];
  char group[16];
  char name[24];
  char conversion[16];
  char motion[8];
  char aupc[8];
  char ip[8];
  char phase_h[8];
  char phase_v[8];
  int32_t available;       // the 4K conversion applies (first form)
  int32_t motion_applies;  // the conversion is adaptive and available (first form)
};
struct Fc4kState {
  Channel4k ch[SW_FC_CHANNELS];
  char division[8];
  int32_t alt;  // the second form is on screen
  int32_t channels;
  int32_t row;       // the current row, 0 .. blocks - 1
  int32_t last_row;  // the last row chosen by list or knob, -1 none
  int32_t subscribed, rebuild, refresh, timer;
};
Fc4kState g;

const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
int32_t Blocks() { return g.channels / 4; }
int32_t CurrentRow() { return g.row; }
void SetRow(int32_t r) {
  g.row = r;
  List_SetCurrentRow(kList, r);
}
Channel4k& Current() { return g.ch[4 * CurrentRow()]; }
bool Locked() { return EngSetup_PageLocked() || ThreeDMode; }
bool RowHasBoard(int32_t r) { return SwInput_HasFcAlt(r / 2 + 1) != 0; }
double Number(const char* text) {
  int32_t v = 0;
  return Num_Read(nullptr, text, -100000, 100000, &v) ? v : 0;
}

void ChannelItems(const char* verb) {
  const char* const* items = g.alt ? kAltItems : kItems;
  const int32_t count = g.alt ? 6 : 3;
  for (int32_t ch = 0; ch < g.channels; ++ch)
    for (int32_t i = 0; i < count; ++i) Net_SendCommandF("%s " SW_4K_ADJUST "@%s@%d", verb, items[i], ch);
}
void ReadItems(int32_t ch) {
  if (ch % 4 != 0 || ch >= g.channels) return;
  const char* const* items = g.alt ? kAltItems : kItems;
  const int32_t count = g.alt ? 6 : 3;
  for (int32_t i = 0; i < count; ++i) Net_SendCommandF("read " SW_4K_ADJUST "@%s@%d", items[i], ch);
}
// Every row read again; the second form's Division Mode, one item for the whole form, with them.
void ReadRows() {
  if (g.alt) Net_SendCommand("read " SW_4K_ADJUST "@Division");
  for (int32_t ch = 0; ch < SW_FC_CHANNELS; ch += 4) ReadItems(ch);
}

void NoKnob(int32_t id) {
  NB_SetRange(id, 1, Blocks());
  NB_SetVar(id, CurrentRow() + 1);
}

// ---- Rows --------------------------------------------------------------------------------------

constexpr const char* kNumbers[kRows] = {"1", "2", "3", "4"};
constexpr const char* kGroups[kRows] = {"1, 2, 3, 4", "5, 6, 7, 8", "9, 10, 11, 12", "13, 14, 15, 16"};
constexpr const char* kFcNames[kRows] = {"FC1", "FC5", "FC9", "FC13"};
constexpr const char* kAltFcNames[kRows] = {"FC 1", "FC 5", "FC 9", "FC 13"};

void GreyRowsByBoard() {
  for (int32_t r = 0; r < kRows; ++r) List_SetRowAttr(kList, r, RowHasBoard(r) ? 0 : 1);
}

void ResetRows() {
  for (int32_t ch = 0; ch < SW_FC_CHANNELS; ++ch) {
    Channel4k& c = g.ch[ch];
    std::snprintf(c.number, sizeof c.number, "%d", ch + 1);
    std::snprintf(c.group, sizeof c.group, "%d, %d, %d, %d", ch + 1, ch + 2, ch + 3, ch + 4);
    for (char* text : {c.name, c.conversion}) SafeStrCopy(text, " ", 16);
    for (char* text : {c.motion, c.aupc, c.ip, c.phase_h, c.phase_v}) SafeStrCopy(text, " ", 8);
  }
  SafeStrCopy(g.division, " ", sizeof g.division);
  for (int32_t r = 0; r < kRows; ++r) {
    const bool blank = r >= Blocks();
    List_SetCell(kList, 0, r, blank ? " " : kNumbers[r]);
    List_SetCell(kList, 1, r, blank ? " " : g.alt ? kAltFcNames[r] : kGroups[r]);
    if (!g.alt) List_SetCell(kList, 2, r, blank ? " " : kFcNames[r]);
  }
  GreyRowsByBoard();
  List_Refresh(kList);
  g.subscribed = 0;
  if (SwInput_HasFcAlt(1))
    for (int32_t ch = 0; ch < 8; ++ch) g.ch[ch].available = g.ch[ch].motion_applies = 1;
  if (SwInput_HasFcAlt(2))
    for (int32_t ch = 8; ch < 16; ++ch) g.ch[ch].available = g.ch[ch].motion_applies = 1;
  for (SwInputRow& row : SwInputTable) row.word[1] = 0;
}

void FillRow(int32_t r) {
  // On eight channels the rows past the two blocks stay blank, as entry leaves them: filled like
  // the others they would show channels 9-16, which that switcher has not.
  if (r >= Blocks()) {
    for (int32_t col = 0; col < (g.alt ? 7 : 6); ++col) List_SetCell(kList, col, r, " ");
    return;
  }
  const Channel4k& c = g.ch[4 * r];
  if (g.alt) {
    List_SetCell(kList, 0, r, kNumbers[r]);
    List_SetCell(kList, 1, r, std::strcmp(c.name, " ") != 0 ? c.name : kAltFcNames[r]);
    List_SetCell(kList, 2, r, c.conversion);
    List_SetCell(kList, 3, r, c.motion);
    List_SetCell(kList, 4, r, c.aupc[0] == 't' ? "On" : "Off");
    List_SetCell(kList, 5, r, c.phase_h);
    List_SetCell(kList, 6, r, c.phase_v);
    return;
  }
  List_SetCell(kList, 0, r, c.number);
  List_SetCell(kList, 1, r, c.group);
  List_SetCell(kList, 2, r, c.name);
  List_SetCell(kList, 3, r, c.conversion);
  List_SetCell(kList, 4, r, c.motion_applies ? c.motion : "--");
  List_SetCell(kList, 5, r, c.aupc);
}
void FillCells() {
  for (int32_t r = 0; r < kRows; ++r) FillRow(r);
  GreyRowsByBoard();
  List_Refresh(kList);
  g.last_row = -1;
}

// ---- Keys and knobs ----------------------------------------------------------------------------

void KnobValues() {
  const Channel4k& c = Current();
  if (g.alt) {
    NB_SetVar(2, Number(c.motion));
    NB_SetVar(4, Number(c.phase_h));
    NB_SetVar(5, Number(c.phase_v));
  } else {
    const bool motion = RowHasBoard(CurrentRow()) && c.motion_applies;
    NB_Create(motion ? SwitcherInputFcAdjust4kKnobs : kNoOnlyKnobs, nullptr);
    NB_SetVar(2, Number(c.motion));
  }
  NoKnob(1);
}

void RefreshButtons() {
  const int32_t r = CurrentRow();
  const Channel4k& c = Current();
  Local_PostF(K4_LOCAL "Convert Mode#%s", c.conversion);
  Local_PostF(K4_LOCAL "AUPC#%s", c.aupc);
  if (g.alt) {
    Local_PostF(K4_LOCAL "IP#%s", c.ip);
    Local_PostF(K4_LOCAL "Division#%s", g.division);
  }
  if (Locked()) return;
  const int32_t board = RowHasBoard(r) ? 0 : 1;
  if (g.alt) {
    for (const ButtonRecord* key = SwitcherInputFcAdjust4kAltButtons; key->id >= 1; ++key)
      BT_SetInhibit(key->id, board);
  } else {
    SwButtons_Inhibit({17, 18}, board);
    SwButtons_Inhibit({19, 20, 21, 22}, board == 0 && c.available ? 0 : 1);
  }
  KnobValues();
}

void SetupKnobs() {
  BT_Select(kNoKey);
  KnobValues();
}
void ResetKnobs() {
  BT_Select(-1);
  KnobValues();
}

void BuildLayout() {
  List_Create(g.alt ? SwitcherInputFcAdjust4kAltLists : SwitcherInputFcAdjust4kLists, 0);
  if (g.alt) {
    for (const ButtonRecord* key = SwitcherInputFcAdjust4kAltButtons; key->id >= 1; ++key) BT_SetInhibit(key->id, 1);
    NB_Create(SwitcherInputFcAdjust4kAltKnobs, nullptr);
  } else {
    SwButtons_Inhibit({17, 18, 19, 20, 21, 22});
  }
  ResetKnobs();
  FillCells();
  if (!g.subscribed) {
    Net_SendCommand("read Engineering Setup@Switcher@Input@List");
    ChannelItems("add");
    g.subscribed = 1;
  } else {
    ReadRows();
  }
  SetRow(0);
  NoKnob(1);
  NB_SetVar(2, Number(g.ch[0].motion));
  g.refresh = 1;
  if (Locked()) {
    if (g.alt) {
      for (const ButtonRecord* key = SwitcherInputFcAdjust4kAltButtons; key->id >= 1; ++key) BT_SetInhibit(key->id, 1);
    } else {
      SwButtons_Inhibit({17, 18, 19, 20, 21, 22});
    }
  }
}

void RefreshTabArea() {
  Screen_UpdateRect(344, 74, 697, 121);
  for (int32_t ch = 0; ch < 4; ++ch) ReadItems(ch);
  ReadRows();
  g.refresh = 0;
}

void OnTabPress(int32_t k) {
  // The second form has no tabs on eight channels' positions 0 and 1.
  if (g.alt && Blocks() == 2) {
    if (k < 2) return;
    k -= 2;
  }
  if (k == 0) return;
  g.timer = kFlashMs;
  g.refresh = 1;
  SetRow(0);
  BuildLayout();
}

// ---- Values ------------------------------------------------------------------------------------

// The channel number after "<name>@" in the path; -1 when it is none of the channels.
int32_t ChannelOf(const char* path, const char* name) {
  const char* hit = std::strstr(path, name);
  if (!hit || hit[std::strlen(name)] != '@') return -1;
  int32_t ch = 0;
  if (!Num_Read("4K Adjust channel", hit + std::strlen(name) + 1, 0, g.channels - 1, &ch)) return -1;
  return ch;
}
// The row of a channel's 4K group leader, -1 for the other channels.
int32_t RowOfChannel(int32_t ch) { return ch % 4 == 0 && ch / 4 < Blocks() ? ch / 4 : -1; }

// The knobs and keys of the current row are set up before the new conversion decides the motion
// flag: the Motion Select knob follows a conversion the server reports at the row's next value or
// selection, as it follows the operator's own Adaptive key at once.
void OnConvertMode(int32_t ch, const char* value) {
  Channel4k& c = g.ch[ch];
  SafeStrCopy(c.conversion, value, sizeof c.conversion);
  const int32_t r = RowOfChannel(ch);
  if (r < 0) return;
  if (r == CurrentRow()) {
    SetupKnobs();
    RefreshButtons();
  }
  if (g.alt) {
    FillRow(r);
  } else {
    c.motion_applies = c.available && value[0] == 'A' ? 1 : 0;
    List_SetCell(kList, 3, r, c.available ? c.conversion : "--");
    List_SetCell(kList, 4, r, c.motion_applies ? c.motion : "--");
  }
  List_Refresh(kList);
}

void OnAupc(int32_t ch, const char* value) {
  Channel4k& c = g.ch[ch];
  SafeStrCopy(c.aupc, value, sizeof c.aupc);
  const int32_t r = RowOfChannel(ch);
  if (r < 0) return;
  List_SetCell(kList, g.alt ? 4 : 5, r, value[0] == 't' ? "On" : "Off");
  List_Refresh(kList);
  if (r == CurrentRow()) {
    SetupKnobs();
    RefreshButtons();
  }
}

// Motion Sel, Phase H and Phase V: the text, its cell and the current row's knob. The first form's
// Motion Sel cell alone changes: its Conversion and Super Resolution cells keep what their own
// values showed ("--" for a group that cannot convert, "On"/"Off").
void OnKnobValue(int32_t ch, char* field, size_t size, const char* value, int32_t knob) {
  SafeStrCopy(field, value, size);
  const int32_t r = RowOfChannel(ch);
  if (r < 0) return;
  if (g.alt) {
    FillRow(r);
  } else {
    const Channel4k& c = g.ch[ch];
    List_SetCell(kList, 4, r, c.motion_applies ? c.motion : "--");
  }
  List_Refresh(kList);
  if (r == CurrentRow()) NB_SetVar(knob, Number(field));
}

// The list's source numbers are crosspoints, as the Input and FC Adjust pages read them; on model
// 1024 the converter inputs are crosspoints 165-172 on rows 81-88, so the number is turned into its
// row before the FC row test. Taken as a row itself it would name the channels after crosspoints
// 81-88, which that model has not, and never after its converters.
void OnInputList(const char* value) {
  SwInputListValue v;
  if (!SwInput_ReadListValue(value, &v)) return;
  const int32_t row = SwInput_RowOfXpt(v.number);
  if (!SwInput_IsFcRow(row)) return;
  const int32_t ch = row - SwInputCount.fc_first;
  if (ch >= g.channels) return;
  SafeStrCopy(g.ch[ch].name, v.name, sizeof g.ch[ch].name);
  const int32_t r = RowOfChannel(ch);
  if (r < 0) return;
  List_SetCell(kList, g.alt ? 1 : 2, r, g.ch[ch].name);
  List_Refresh(kList);
}

// The first form's converter value: four triples of the groups' input formats.
void OnUpConverter(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[13] = {};
  if (Split_Commas(text, f, 13) != 12) return;
  FormatCodeTriple group[4];
  for (int32_t i = 0; i < 4; ++i) {
    int32_t* code[3] = {&group[i].size, &group[i].rate, &group[i].scan};
    for (int32_t j = 0; j < 3; ++j)
      if (!Num_Read("4K Up Converter code", f[3 * i + j], 0, 255, code[j])) return;
  }
  for (Channel4k& c : g.ch) c.available = 1;
  for (int32_t i = 0; i < 4; ++i) {
    if (group[i].scan == 0 && SwInput_HasFcAlt(i < 2 ? 1 : 2)) continue;
    for (int32_t ch = 4 * i; ch < 4 * i + 4; ++ch) g.ch[ch].available = g.ch[ch].motion_applies = 0;
  }
  g.rebuild = 1;
  BuildLayout();
}

// The second form's converter value: the whole Format item of 21 numbers.
void OnAltUpConverter(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[22] = {};
  if (Split_Commas(text, f, 22) != 21) return;
  for (char* field : f) {
    int32_t code = 0;
    if (field && !Num_Read("4K Up Converter code", field, 0, 255, &code)) return;
  }
  g.rebuild = 1;
  BuildLayout();
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  int32_t ch = -1;
  if (std::strstr(path, "Convert Mode")) {
    if ((ch = ChannelOf(path, "Convert Mode")) >= 0) OnConvertMode(ch, value);
  } else if (std::strstr(path, "AUPC")) {
    if ((ch = ChannelOf(path, "AUPC")) >= 0) OnAupc(ch, value);
  } else if (g.alt && std::strstr(path, "IP")) {
    if ((ch = ChannelOf(path, "IP")) >= 0) {
      SafeStrCopy(g.ch[ch].ip, value, sizeof g.ch[ch].ip);
      if (RowOfChannel(ch) == CurrentRow()) RefreshButtons();
    }
  } else if (std::strstr(path, "Motion Sel")) {
    if ((ch = ChannelOf(path, "Motion Sel")) >= 0) OnKnobValue(ch, g.ch[ch].motion, sizeof g.ch[ch].motion, value, 2);
  } else if (g.alt && std::strstr(path, "Phase H")) {
    if ((ch = ChannelOf(path, "Phase H")) >= 0)
      OnKnobValue(ch, g.ch[ch].phase_h, sizeof g.ch[ch].phase_h, value, 4);
  } else if (g.alt && std::strstr(path, "Phase V")) {
    if ((ch = ChannelOf(path, "Phase V")) >= 0)
      OnKnobValue(ch, g.ch[ch].phase_v, sizeof g.ch[ch].phase_v, value, 5);
  } else if (g.alt && std::strstr(path, "Division")) {
    SafeStrCopy(g.division, value, sizeof g.division);
    RefreshButtons();
  } else if (std::strstr(path, "Input@List")) {
    OnInputList(value);
  } else if (!g.alt && std::strcmp(path, SW_4K_UP_CONVERTER "@SWR1") == 0) {
    OnUpConverter(value);
  } else if (g.alt && std::strcmp(path, SW_4K_UP_CONVERTER) == 0) {
    OnAltUpConverter(value);
  }
}

void OnKey(const char* path, const char* value) {
  const int32_t ch = 4 * CurrentRow();
  Channel4k& c = g.ch[ch];
  if (std::strstr(path, "Default")) {
    Net_SendCommandF("put " SW_4K_ADJUST "@Default#%d", ch);
  } else if (std::strstr(path, "Convert Mode")) {
    if (value[0] == '\0') return;
    c.motion_applies = 0;
    Net_SendCommandF("put " SW_4K_ADJUST "@Convert Mode@%d#%s", ch, value);
    if (value[1] != 'r' && value[1] != 'i') {
      c.motion_applies = c.available;
      ResetKnobs();
    }
  } else if (std::strstr(path, "AUPC")) {
    Net_SendCommandF("put " SW_4K_ADJUST "@AUPC@%d#%s", ch, c.aupc[0] == 't' ? "false" : "true");
  } else if (g.alt && std::strstr(path, "Kick Start")) {
    Net_SendCommandF("put " SW_4K_ADJUST "@Kick Start#%c", value[0] ? value[0] : '0');
  } else if (g.alt && std::strstr(path, "@IP")) {
    Net_SendCommandF("put " SW_4K_ADJUST "@IP@%d#%s", ch, value);
  } else if (g.alt && std::strstr(path, "Division")) {
    Net_SendCommandF("put " SW_4K_ADJUST "@Division#%s", value);
  }
}

void OnKnob(intptr_t knob, intptr_t v) {
  const int32_t ch = 4 * CurrentRow();
  if (knob == 1) {
    // A channel number picks the row of its group's place, (v - 1) mod 4; a row past the blocks
    // (rows 2 and 3 on eight channels) would address a channel the switcher has not, and is refused.
    if (v < 1 || v > g.channels || v - 1 == g.last_row || (v - 1) % 4 >= Blocks()) return;
    g.last_row = static_cast<int32_t>(v) - 1;
    NB_SetVar(1, static_cast<double>(v));
    SetRow(g.last_row % 4);
    SetupKnobs();
    RefreshButtons();
    return;
  }
  const char* item = knob == 2 ? "Motion Sel" : (g.alt && knob == 4) ? "Phase H" : (g.alt && knob == 5) ? "Phase V"
                                                                                                         : nullptr;
  if (item) Net_SendCommandF("put " SW_4K_ADJUST "@%s@%d#%d", item, ch, static_cast<int32_t>(v));
}

void OnListTouch(intptr_t list, intptr_t row) {
  // A row is taken only below the block count: on eight channels rows 2 and 3 are blank and their
  // channels 8 and 12 are none of that switcher's, so a touch there keeps the current row, and
  // the list's mark goes back to it, since the keys act on the current row's channel.
  if (list != kList) return;
  if (row < 0 || row >= Blocks()) {
    List_SetCurrentRow(kList, g.row);
    return;
  }
  if (row == g.last_row) return;
  g.last_row = static_cast<int32_t>(row);
  g.row = g.last_row;
  SetupKnobs();
  RefreshButtons();
  NoKnob(1);
}

void OnTick(intptr_t ms) {
  if (g.rebuild) {
    g.rebuild = 0;
    BuildLayout();
  }
  if (g.timer > 0) {
    g.timer -= static_cast<int32_t>(ms);
    if (g.timer <= 0) {
      g.timer = 0;
      g.refresh = 1;
    }
  }
  if (g.refresh) RefreshTabArea();
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK: OnTick(a); break;
    case MSG_PRESS:
      if (b >= 75 && b <= 121)
        for (int32_t k = 0; k < 4; ++k)
          if (a >= 345 + 89 * k && a <= 430 + 89 * k) OnTabPress(k);
      break;
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_BTNSEL: OnKey(Text(a), Text(b)); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_KNOBPAGE: NoKnob(static_cast<int32_t>(a) * 16 + 1); break;
    case LMSG_XPTSRCNAME: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}

void Enter(int32_t alt) {
  g.alt = alt;
  SwInput_SetupCounts();
  g.channels = SwInputCount.fc_channels;
  g.row = 0;
  g.last_row = -1;
  g.rebuild = g.refresh = g.timer = 0;
}

}  // namespace

const PageProcPair SwitcherInputFcAdjust4kPair = {SwitcherInputFcAdjust4kPage_Proc, SwitcherInputFcAdjust4kPage_Init};
const PageProcPair SwitcherInputFcAdjust4kAltPair = {SwitcherInputFcAdjust4kAltPage_Proc,
                                                     SwitcherInputFcAdjust4kAltPage_Init};

int32_t SwitcherInputFcAdjust4kPage_Init(int32_t on) {
  if (!on) {
    ChannelItems("remove");
    return 1;
  }
  Enter(0);
  // The form re-subscribes the first switcher's converter, also for the second one's channels.
  Net_SendCommand("remove " SW_4K_UP_CONVERTER "@SWR1");
  Net_SendCommand("add " SW_4K_UP_CONVERTER "@SWR1");
  Net_SendCommand("read " SW_4K_UP_CONVERTER "@SWR1");
  ResetRows();
  ChannelItems("add");
  return 0;
}

int32_t SwitcherInputFcAdjust4kPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(code, a, b);
}

int32_t SwitcherInputFcAdjust4kAltPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " SW_4K_ADJUST "@Division");
    ChannelItems("remove");
    return 1;
  }
  Enter(1);
  Net_SendCommand("read " SW_4K_UP_CONVERTER);
  ResetRows();
  Net_SendCommand("add " SW_4K_ADJUST "@Division");
  ChannelItems("add");
  return 0;
}

int32_t SwitcherInputFcAdjust4kAltPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(code, a, b);
}
