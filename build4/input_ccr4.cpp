// The compact switcher's Input CCR page: its list, keys and Src No knob, then the page code that
// keeps the CCR state of every input, marks the inputs the FC inputs are assigned to and sends the
// selected input's CCR commands.
#include "build4/input_ccr4.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/video/ccr_adjust.h"

// Keeps a row of CCR state for each input, shows the rows in a list and lets the keys act on the
// selected input. Entry empties the rows and subscribes; server values then arrive as MSG_ITEM and
// go through OnValue into InputCcrRows, from which MarkRows and EsSwInputCcr_Refresh update list,
// lamps and knobs. Keys run the other way: OnKey sends a put command and leaves the row alone, so
// the screen follows the server's answer. List and Src No knob both set InputCcrSelected, which
// counts from 0 while the commands count inputs from 1.
#define IN_CCR "Engineering Setup@Switcher@Input@CCR"
#define IN_KEY "LOCAL@Engineering Setup@Switcher@Input"

const ListRecord SwitcherInputCcrLists[] = {
    {1, 6, 11, 302, 76, {"Src", "No", "Source Name", "Video Proc", "Prim CCR", "RGB Clip"}, {23, 38, 90, 70, 65, 64},
     {1, 1, 1, 1, 1, 1}, 0, 1, 0, 76, 342, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherInputCcrButtons[] = {
    SwButton(17, BT_TOGGLE, "CCR", "CCR", IN_KEY "@CCR#*"),
    SwButton(18, BT_MOMENTARY, "Unity", "CCR", IN_KEY "@CCR@Unity#*"),
    SwButton(33, BT_TOGGLE, "Video\nProcess", "Video Process", IN_KEY "@Video Process#*", KNOB_SELECT_ONLY),
    SwButton(34, BT_MOMENTARY, "Unity", "Video Process", IN_KEY "@Video Process@Unity#*"),
    SwButton(35, BT_TOGGLE, "Primary\nCCR", "Primary CCR", IN_KEY "@Primary CCR#*"),
    SwButton(36, BT_MOMENTARY, "Unity", "Primary CCR", IN_KEY "@Primary CCR@Unity#*"),
    SwButton(37, BT_TOGGLE, "RGB\nClip", "RGB Clip", IN_KEY "@RGB Clip#*"),
    SwButton(38, BT_MOMENTARY, "Unity", "RGB Clip", IN_KEY "@RGB Clip@Unity#*"),
    SwButton(49, BT_SELECT_ONLY, "Black", "Primary CCR Adjust", IN_KEY "@Primary CCR@Black#*", KNOB_SELECT_ONLY),
    SwButton(50, BT_SELECT_ONLY, "White", "Primary CCR Adjust", IN_KEY "@Primary CCR@White#*", KNOB_SELECT_ONLY),
    SwButton(51, BT_SELECT_ONLY, "Gamma", "Primary CCR Adjust", IN_KEY "@Primary CCR@Gamma#*", KNOB_SELECT_ONLY),
    SwButton(52, BT_SELECT_ONLY, "Knee", "Primary CCR Adjust", IN_KEY "@Primary CCR@Knee#*", KNOB_SELECT_ONLY),
    SwButton(53, BT_SELECT_ONLY, "Dark", "RGB Clip Abjust", IN_KEY "@RGB Clip@Dark#*", KNOB_SELECT_ONLY),
    SwButton(54, BT_SELECT_ONLY, "White", "RGB Clip Abjust", IN_KEY "@RGB Clip@White#*", KNOB_SELECT_ONLY),
    SW_BUTTONS_END,
};
// Knob page 1 holds the input; the adjust knobs 1-5 come and go on page 0.
const KnobRecord SwitcherInputCcrKnobs[] = {
    {17, "Src No", 16, 1, INPUT_CCR_INPUTS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherInputCcrPair = {SwitcherInputCcrPage_Proc, SwitcherInputCcrPage_Init};

// Indexed by input number minus one and emptied on entry, so until the server's values arrive an
// input reads as off.
InputCcrRow InputCcrRows[INPUT_CCR_INPUTS];
int32_t InputCcrFcAssign[INPUT_CCR_FC_INPUTS] = {-1, -1, -1, -1, -1, -1, -1, -1};
int32_t InputCcrSelected = 0;

namespace {

constexpr int32_t kList = 1, kSrcNoKnob = 17;
constexpr const char kVideoProcessList[] = "Engineering Setup@Switcher@Input@Video Process@List";
constexpr const char kFcSelect[] = "Engineering Setup@Switcher@Input@FC Input Select@";
constexpr int32_t kFcSelectParts = 6;
// A Video Process List line is taken only with exactly this many fields; just the first two, input
// number and source name, are used.
constexpr int32_t kListFields = 7;
constexpr const char kUnityTitle[] = "CCR";
constexpr const char kUnityText[] = "This operation will cause CCR data to be\ncleared.\n\nContinue?";
constexpr int32_t kAlertIcon = 1;
constexpr intptr_t kPaneYes = 1;
// Must hold the same ids as SwitcherInputCcrButtons: EsSwInputCcr_Refresh applies the page lock
// through this table, so a key left out would not follow the lock.
constexpr int32_t kCcrButtons[] = {17, 18, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};

// The section items of an input: the input number follows each prefix.
constexpr const char* kSectionPrefixes[CCR_SECTIONS] = {
    IN_CCR "@CCR@CCR@", IN_CCR "@Video Process@Video Process@", IN_CCR "@Primary CCR@Primary CCR@",
    IN_CCR "@RGB Clip@RGB Clip@"};
// Their keys, and the Unity keys of the three sections.
constexpr const char* kSectionKeys[CCR_SECTIONS] = {IN_KEY "@CCR", IN_KEY "@Video Process", IN_KEY "@Primary CCR",
                                                    IN_KEY "@RGB Clip"};
constexpr const char* kUnityKeys[CCR_SECTIONS] = {IN_KEY "@CCR@Unity", IN_KEY "@Video Process@Unity",
                                                  IN_KEY "@Primary CCR@Unity", IN_KEY "@RGB Clip@Unity"};
// Indexed by section number like the three tables above, so a new or moved section needs the same
// change in all four. SendUnity appends the input number after the trailing @.
constexpr const char* kUnityItems[CCR_SECTIONS] = {IN_CCR "@CCR@Unity@", IN_CCR "@Video Process@Unity@",
                                                   IN_CCR "@Primary CCR@Unity@", IN_CCR "@RGB Clip@Unity@"};
// Two of the Unity keys begin with these heads as well; OnKey tests kUnityKeys first and returns,
// so they are not taken for adjust keys.
constexpr const char* kAdjustKeyHeads[] = {IN_KEY "@Primary CCR@", IN_KEY "@RGB Clip@"};

int32_t g_unity_pane = 0;  // the pending CCR Unity confirmation, 0 none

InputCcrRow& Selected() { return InputCcrRows[InputCcrSelected]; }
bool Is(const char* text, const char* value) { return text && std::strcmp(text, value) == 0; }

// Tells the state of the section's own switch only. Whether the input's CCR is on is a separate
// test, which EsSwInputCcr_Refresh makes before it shows knobs.
bool SectionOn(const InputCcrRow& r, int32_t section) {
  switch (section) {
    case CCR_SECTION_CCR: return r.ccr != 0;
    case CCR_SECTION_VIDEO_PROCESS: return Is(r.video_process, "On");
    case CCR_SECTION_PRIMARY_CCR: return Is(r.primary_ccr, "On");
    case CCR_SECTION_RGB_CLIP: return Is(r.rgb_clip, "On");
    default: return false;
  }
}

// Entry adds the same items in its own loops, so both places must name the same paths: 8 FC
// assignments and 48 inputs times 4 sections, 200 items in all.
void Subscriptions(const char* word) {
  for (int32_t fc = 1; fc <= INPUT_CCR_FC_INPUTS; ++fc) Net_SendCommandF("%s %s%d@Assign", word, kFcSelect, fc);
  for (int32_t n = 1; n <= INPUT_CCR_INPUTS; ++n)
    for (const char* prefix : kSectionPrefixes) Net_SendCommandF("%s %s%d", word, prefix, n);
}

// Called on entry only. Later values just rewrite the row's fields and refresh the list, without
// setting the cells again.
void ShowRow(int32_t input) {
  InputCcrRow& r = InputCcrRows[input];
  List_SetCell(kList, 0, input, NumString(input + 1));
  List_SetCell(kList, 1, input, r.fc);
  List_SetCell(kList, 2, input, r.name);
  List_SetCell(kList, 3, input, r.video_process);
  List_SetCell(kList, 4, input, r.primary_ccr);
  List_SetCell(kList, 5, input, r.rgb_clip);
}

// The FC marks and the greyed section cells of every row.
void MarkRows() {
  // All rows are worked out afresh, since one changed FC assignment can touch two of them: the
  // input that loses its mark and the one that gains it.
  for (int32_t input = 0; input < INPUT_CCR_INPUTS; ++input) {
    InputCcrRow& r = InputCcrRows[input];
    r.fc[0] = '\0';
    for (int32_t fc = 0; fc < INPUT_CCR_FC_INPUTS; ++fc) {
      // Assignments count inputs from 1, rows from 0. With InputCcrFcAssign[2] and [6] both 5, row
      // 4 shows "(FC3)": the lowest FC input wins because the loop stops at the first match.
      if (InputCcrFcAssign[fc] != input + 1) continue;
      std::snprintf(r.fc, sizeof r.fc, "(FC%d)", fc + 1);
      break;
    }
    // Reset before the greying below, so the row is marked from its present CCR state and not from
    // an earlier one.
    List_SetRowAttr(kList, input, 0);
    if (!r.ccr)
      for (int32_t column = 3; column <= 5; ++column) List_SetCellAttr(kList, column, input, 1);
  }
  List_Refresh(kList);
}

// Passed to CcrAdjust_ShowKnobs as the function that builds each knob's item path. The input here
// counts from 1, as EsSwInputCcr_Refresh hands over InputCcrSelected + 1.
void FormatKnobItem(char* out, size_t size, const CcrAdjustSet& set, const char* control, int32_t input) {
  std::snprintf(out, size, IN_CCR "@%s@%s@%d", set.group, control, input);
}

// Sends the opposite of the stored state: with row 4 selected and its CCR on, the command ends in
// "@CCR@CCR@5#Off". The row itself changes when the server reports the value to OnSectionValue.
void SendSection(int32_t section) {
  Net_SendCommandF("put %s%d#%s", kSectionPrefixes[section], InputCcrSelected + 1,
                   SectionOn(Selected(), section) ? "Off" : "On");
}
void SendUnity(int32_t section) { Net_SendCommandF("put %s%d#true", kUnityItems[section], InputCcrSelected + 1); }

// The input number after a section prefix, 0 when it is not one of the 48.
int32_t InputAfter(const char* path, const char* prefix) {
  int32_t n = 0;
  return Num_Read("Input CCR input", path + std::strlen(prefix), 1, INPUT_CCR_INPUTS, &n) ? n : 0;
}

// Needs n in 1..48, which OnValue ensures by dropping 0. Only the exact text "On" switches a
// section on; any other value, null included, switches it off.
void OnSectionValue(int32_t section, int32_t n, const char* value) {
  InputCcrRow& r = InputCcrRows[n - 1];
  const bool on = Is(value, "On");
  switch (section) {
    case CCR_SECTION_CCR: r.ccr = on ? 1 : 0; break;
    case CCR_SECTION_VIDEO_PROCESS: SafeStrCopy(r.video_process, on ? "On" : "", sizeof r.video_process); break;
    case CCR_SECTION_PRIMARY_CCR: SafeStrCopy(r.primary_ccr, on ? "On" : "", sizeof r.primary_ccr); break;
    default: SafeStrCopy(r.rgb_clip, on ? "On" : "", sizeof r.rgb_clip); break;
  }
  // Lamps and knobs belong to the selected input, so a value for another input changes the list
  // alone. MarkRows runs in both cases, because the CCR switch decides which cells are grey.
  if (n - 1 == InputCcrSelected) EsSwInputCcr_Refresh();
  MarkRows();
}

void OnListValue(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  // One slot more than a good line needs, so that a line with extra fields can be told from one
  // with exactly seven.
  char* f[kListFields + 1] = {};
  if (Split_Commas(text, f, kListFields + 1) != kListFields) return;
  int32_t n = 0;
  if (!Num_Read("Input CCR source number", f[0], 1, INPUT_CCR_INPUTS, &n)) return;
  SafeStrCopy(InputCcrRows[n - 1].name, f[1], sizeof InputCcrRows[n - 1].name);
  List_Refresh(kList);
}

// "...@FC Input Select@<fc>@Assign": the input that FC input fc is assigned to.
void OnFcSelectValue(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* parts[kFcSelectParts + 1];
  // "Engineering Setup@Switcher@Input@FC Input Select@3@Assign" splits into six parts: parts[4] is
  // the FC input, "3", and parts[5] the word "Assign". Other shapes are ignored.
  if (Split_Path(text, parts, kFcSelectParts + 1) != kFcSelectParts || !Is(parts[5], "Assign")) return;
  int32_t fc = 0, input = 0;
  if (!Num_Read("Input CCR FC input", parts[4], 1, INPUT_CCR_FC_INPUTS, &fc)) return;
  // Only compared with the input numbers, so any number is kept.
  if (!Num_Read("Input CCR FC assignment", value, INT32_MIN, INT32_MAX, &input)) return;
  InputCcrFcAssign[fc - 1] = input;
  MarkRows();
}

void OnValue(const char* path, const char* value) {
  for (int32_t s = 0; s < CCR_SECTIONS; ++s) {
    if (!sw::StartsWith(path, kSectionPrefixes[s])) continue;
    // A matching prefix ends the search even when the number after it is out of range; the value
    // is then dropped and not tried as another kind of item.
    const int32_t n = InputAfter(path, kSectionPrefixes[s]);
    if (n != 0) OnSectionValue(s, n, value);
    return;
  }
  if (Is(path, kVideoProcessList)) OnListValue(value);
  else if (sw::StartsWith(path, kFcSelect)) OnFcSelectValue(path, value);
}

void OnKey(const char* path, intptr_t only_selected) {
  for (int32_t s = 0; s < CCR_SECTIONS; ++s) {
    // Whole paths are compared, so the CCR key does not also catch the CCR Unity key, whose path
    // begins with the same text.
    if (Is(path, kSectionKeys[s])) {
      // The Video Process selector shows its knobs; a touch that only selected it switches nothing.
      if (s == CCR_SECTION_VIDEO_PROCESS) {
        EsSwInputCcr_Refresh();
        if (only_selected == 1) return;
      }
      SendSection(s);
      return;
    }
    if (!Is(path, kUnityKeys[s])) continue;
    // Unity for the whole CCR waits for an answer: the pane's id is kept and LMSG_PANEQUIT sends
    // the command. The other sections' Unity keys send at once.
    if (s == CCR_SECTION_CCR) g_unity_pane = OpenConfirmPopup(kUnityTitle, kAlertIcon, kUnityText);
    else SendUnity(s);
    return;
  }
  // Black, White, Gamma, Knee and Dark send nothing themselves; the refresh swaps the knobs to
  // suit the button now selected.
  for (const char* head : kAdjustKeyHeads)
    if (sw::StartsWith(path, head)) EsSwInputCcr_Refresh();
}

// The callers check the range first, as Selected() indexes the rows without a check.
void Select(int32_t input) {
  InputCcrSelected = input;
  EsSwInputCcr_Refresh();
}

}  // namespace

int32_t EsSwInputCcr_Refresh() {
  const InputCcrRow& r = Selected();
  Local_PostF(IN_KEY "@CCR#%s", BoolString(r.ccr != 0));
  Local_PostF(IN_KEY "@Video Process#%s", BoolString(SectionOn(r, CCR_SECTION_VIDEO_PROCESS)));
  Local_PostF(IN_KEY "@Primary CCR#%s", BoolString(SectionOn(r, CCR_SECTION_PRIMARY_CCR)));
  Local_PostF(IN_KEY "@RGB Clip#%s", BoolString(SectionOn(r, CCR_SECTION_RGB_CLIP)));

  // All adjust knobs go first, so none stays from the last set when the new button has fewer knobs
  // or none.
  for (int32_t k = 1; k <= CCR_ADJUST_KNOBS; ++k) NB_RemoveKnob(k);
  const CcrAdjustSet* set = CcrAdjust_ForButton(BT_GetSelected());
  // Knobs need three things: a selected button with an adjust set, the input's CCR on and the
  // set's own section on. With Black selected and Primary CCR on but CCR off, none appear.
  if (set && r.ccr && SectionOn(r, set->section)) CcrAdjust_ShowKnobs(*set, FormatKnobItem, InputCcrSelected + 1);

  const int32_t locked = SetupLock_PageLocked() ? 1 : 0;
  // This loop writes the inhibit of every key on the page, so it has to come before
  // CcrAdjust_GreySections; run afterwards, it would overwrite any inhibit set there.
  for (int32_t id : kCcrButtons) BT_SetInhibit(id, locked);
  CcrAdjust_GreySections(r.ccr != 0, SectionOn(r, CCR_SECTION_PRIMARY_CCR), SectionOn(r, CCR_SECTION_RGB_CLIP));
  return 0;
}

int32_t SwitcherInputCcrPage_Init(int32_t on) {
  if (!on) {
    // The selected button is not cleared here: the page engine has already made the next page's
    // record current, whose saved button that would clear. This page's selectors are select-only
    // keys, which never come back selected on the next visit, so nothing of it stays chosen.
    Subscriptions("remove");
    return 1;
  }
  Net_SendCommandF("read %s", kVideoProcessList);
  // Forgets the last visit's assignments, so no FC mark is shown before the server reports it.
  for (int32_t& input : InputCcrFcAssign) input = -1;
  for (int32_t fc = 1; fc <= INPUT_CCR_FC_INPUTS; ++fc) Net_SendCommandF("add %s%d@Assign", kFcSelect, fc);
  for (int32_t input = 0; input < INPUT_CCR_INPUTS; ++input) {
    for (const char* prefix : kSectionPrefixes) Net_SendCommandF("add %s%d", prefix, input + 1);
    InputCcrRows[input] = InputCcrRow{};
    ShowRow(input);
  }
  // The selection outlives the visit and can be set from outside, so it is brought back into 0..47
  // before it is used as an index.
  if (InputCcrSelected < 0) InputCcrSelected = 0;
  if (InputCcrSelected > INPUT_CCR_INPUTS - 1) InputCcrSelected = INPUT_CCR_INPUTS - 1;
  List_SetCurrentRow(kList, InputCcrSelected);
  NB_SetVar(kSrcNoKnob, InputCcrSelected + 1);
  // The rows are still empty here, so this puts the lamps out and shows no knobs, and MarkRows
  // greys the section cells until CCR is reported on.
  EsSwInputCcr_Refresh();
  MarkRows();
  return 0;
}

int32_t SwitcherInputCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = sw::Text(a);
      // LOCAL items are the panel's own, such as the lamp values posted by EsSwInputCcr_Refresh;
      // only other paths are read as server values.
      if (a && !sw::StartsWith(path, "LOCAL")) OnValue(path, sw::Text(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a != kList || b < 0 || b >= INPUT_CCR_INPUTS) break;
      NB_SetVar(kSrcNoKnob, static_cast<double>(b + 1));
      Select(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a != kSrcNoKnob || b < 1 || b > INPUT_CCR_INPUTS) break;
      List_SetCurrentRow(kList, static_cast<int32_t>(b - 1));
      Select(static_cast<int32_t>(b - 1));
      break;
    case LMSG_BTNSEL:
      if (a) OnKey(sw::Text(a), c);
      break;
    case LMSG_PANEQUIT:
      // Zero means nothing is pending, so the exit of some other pane is ignored. The id is
      // cleared for any answer, and only Yes sends the command.
      if (g_unity_pane == 0 || a != g_unity_pane) break;
      g_unity_pane = 0;
      if (b == kPaneYes) SendUnity(CCR_SECTION_CCR);
      break;
    default: break;
  }
  return 0;
}
