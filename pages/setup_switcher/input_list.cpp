// The Input list page: its four list layouts, buttons and knobs, then the page code that fills
// the shared input table and sets Through Mode and the FC frame delay of the current row.
#include "pages/setup_switcher/input_list.h"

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
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/eng_setup.h"

#if SW_ME_COUNT == 4
#include "build4/switcher_pages4.h"
#include "build4/unit_config.h"
#endif

// Fills and drives the input list from SwInputTable, whose rows hold the very text the cells show.
// Entry sets the counts, requests the values, then resets and shows the rows; answers arrive
// through the page procedure at OnValue, which updates a row and then its cells. A list touch or
// the first knob moves SwInputCurrentRow, and the Through Mode item, the button rules and the
// knobs follow it. The Through Mode key and the second knob only send a put, so the table changes
// when a value arrives.
#define SW_INPUT "Engineering Setup@Switcher@Input"
#define SW_FC_ADJUST SW_INPUT "@FC Adjust"

namespace {
constexpr int32_t kListBarBottom = 428;
}  // namespace

// FillCells and the value handlers address these columns by position: 0 number, 1 name, 2 Through,
// 3 Frame Delay. Reordering them means changing those indices too.
const ListRecord SwitcherInputLists[] = {
    {1, 4, 15, 100, 76, {"Src No", "Source Name", "Through", "Frame Delay"}, {92, 140, 120, 120},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, kListBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord SwitcherInputPhaseLists[] = {
    {1, 4, 15, 100, 76, {"Src No", "Source Name", "Phase", "Through"}, {60, 140, 80, 120}, {LIST_SEPARATOR_NONE}, 0,
     1, 0, 76, kListBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord SwitcherInputFullLists[] = {
    {1, 6, 15, 100, 76, {"Src No", "Source Name", "Phase", "Through", "Format Converter", "Frame Delay"},
     {60, 140, 60, 75, 125, 90}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, kListBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord SwitcherInputShortLists[] = {
    {1, 3, 15, 100, 76, {"Src No", "Source Name", "Through"}, {92, 140, 120}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76,
     kListBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// The bottom row of the grid holds every button; the list fills the rows above it.
#define SW_INPUT_BUTTONS_50_52                                                                            \
  SwButton(50, BT_TOGGLE, "Through\nMode", nullptr, "LOCAL@" SW_INPUT "@Through Mode#*"),                   \
      SwButton(51, BT_JUMP, "Video\nProcess", nullptr, "#73320001"),                                      \
      SwButton(52, BT_TOGGLE, "Matte Illeg\nCol Limit", nullptr, "~@Matte Illeg Color Limit#*")
// ButtonRules and EntryRules address the keys by id, the second number of SwButtonIn: 57 is Active
// Area Size and 55 is FC Input Select, while FC Adjust is plain 54.
const ButtonRecord SwitcherInputButtons[] = {
    SW_INPUT_BUTTONS_50_52,
    SwButtonIn(49, 57, BT_JUMP, "Active Area\nSize", nullptr, "#73320004"),
    SwButtonIn(53, 55, BT_JUMP, "FC Input\nSelect", nullptr, "#73320003"),
    SwButton(54, BT_JUMP, "FC Adjust", nullptr, "#73320002"),
    SW_BUTTONS_END,
};
// The phase layout's key has no effect on anything.
const ButtonRecord SwitcherInputPhaseButtons[] = {
    SwButton(49, BT_TOGGLE, "Input\nPhase Adj", nullptr, "LOCAL@Input@Input Phase Adjust#*"),
    SW_INPUT_BUTTONS_50_52,
    SW_BUTTONS_END,
};
#undef SW_INPUT_BUTTONS_50_52

const KnobRecord SwitcherInputKnobs[] = {
    {1, "Src No", 16, 1, SW_INPUT_ROWS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// The knobs while the current row has a frame delay. The page sets the Src No range.
constexpr KnobRecord kDelayKnobs[] = {
    {1, "Src No", 16, 1, 80, "Panel@Common@Knob0", 1},
    {2, "Frame Delay", 16, 1, 8, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// No button of the tables carries this id: selected, it marks the Frame Delay knob as shown.
constexpr int32_t kDelaySelection = 56;
constexpr int32_t kList = 1;

// A null message word becomes an empty string, so the handlers can compare and search it without a
// null test.
const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }

int32_t Current() { return SwInputCurrentRow; }
SwInputRow& CurrentRow() { return SwInputTable[Current()]; }

// Judges by the first character of the shown text: "3" is a delay, while a dash or "Disable" is
// none. A delay of 0 is stored as "Disable", so it counts as none as well.
bool HasDelay(const SwInputRow& row) { return row.frame_delay[0] != '-' && row.frame_delay[0] != 'D'; }

// The item is named by the row's source number from SwInput_Xpt, not by its place in the list.
void ThroughModeItem(const char* verb, int32_t row) {
  Net_SendCommandF("%s " SW_INPUT "@%d@Through Mode", verb, SwInput_Xpt(row));
}
void FrameDelayItems(const char* verb) {
  // The items run from 0 to the channel count itself; a value of the last one is no channel's
  // and is dropped when it comes.
  for (int32_t i = 0; i <= SwInputCount.fc_channels; ++i)
    Net_SendCommandF("%s " SW_FC_ADJUST "@Frame Delay@%d", verb, i);
}

void PostThroughMode() {
  // The row keeps the display words, so they are turned back into the true or false that the key's
  // item takes.
  Local_PostF("LOCAL@" SW_INPUT "@Through Mode#%s",
              std::strcmp(CurrentRow().through, "Enable") == 0 ? "true" : "false");
}

// Clearing the selection and rebuilding the knobs belong together: RefreshDelayKnob tells from the
// selected id alone which knob table is up.
void ShowSrcNoOnly() {
  BT_Select(-1);
  NB_Create(SwitcherInputKnobs, nullptr);
}

// Brings the knobs in line with the current row. They are rebuilt only when the state changes, so
// turning through rows that all have a delay just updates values. A locked page never brings up
// the delay knob and takes it down if it is shown.
void RefreshDelayKnob() {
  const SwInputRow& row = CurrentRow();
  const bool shown = BT_GetSelected() == kDelaySelection;
  if (HasDelay(row)) {
    if (EngSetup_PageLocked()) {
      if (shown) ShowSrcNoOnly();
    } else if (!shown) {
      BT_Select(kDelaySelection);
      NB_Create(kDelayKnobs, nullptr);
    }
    int32_t delay = 0;
    if (Num_Read(nullptr, row.frame_delay, 0, 65535, &delay)) NB_SetVar(2, delay);
  } else if (shown) {
    ShowSrcNoOnly();
  }
  // Value and range follow any rebuild, because a new knob table starts with its own limits, such
  // as 80, and not with the number of inputs present.
  NB_SetVar(1, Current() + 1);
  NB_SetRange(1, 1, SwInputCount.inputs);
  Local_PostF("LOCAL@Input@Frame Delay#%s", HasDelay(row) ? "true" : "false");
}

// True means the key for FC Input Select has been decided here, from the FC configuration and the
// current row, and ButtonRules must leave it alone.
bool CompactFcButton() {
#if SW_ME_COUNT == 4
  if (SetupTargetModelType != 2048) return false;
  SwitcherInputPage_UpdateFcButton(FcConfigWord, Current());
  return true;
#else
  return false;
#endif
}

void ButtonRules() {
  // A usable alternative FC board frees FC Adjust whatever the format. Otherwise the key needs a
  // format the converters can use and 3D mode off.
  if (SwInput_FcAltUsable()) {
    BT_SetInhibit(54, 0);
  } else {
    BT_SetInhibit(54, (!Format_FcUsable() || ThreeDMode) ? 1 : 0);
  }
  if (CompactFcButton()) {
    // swmenu4's compact switcher decides the FC button by its FC configuration.
  } else if (SetupTargetModelType != 512) {
    // Without the alternative board the key needs an FC board, and both function 31 and 3D mode
    // off; any one of these failing inhibits it.
    if (SwInput_FcAltUsable()) BT_SetInhibit(55, 0);
    else if (!Board_HasFc(0)) BT_SetInhibit(55, 1);
    else BT_SetInhibit(55, (!Swr_HasFunction31() && !ThreeDMode) ? 0 : 1);
  }
  // This runs again at each row change, so on a locked page it must stop here: going on would free
  // the Through Mode key that EntryRules inhibited on entry.
  if (EngSetup_PageLocked()) return;
  // Through Mode is not offered on the converter rows.
  BT_SetInhibit(50, SwInput_IsFcRow(Current()) ? 1 : 0);
}

void EntryRules() {
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 52});
  if (SetupTargetModelType == 512) BT_SetHidden(55, 1);
  // Without the 4K option the Active Area Size key is hidden; with it the key stays visible but is
  // inhibited until function 31 and a 4K mode are both on.
  if (!SwInput_Has4kOption()) BT_SetHidden(57, 1);
  else if (!Swr_HasFunction31() || FourKMode == 0) BT_SetInhibit(57, 1);
}

void FillCells() {
  for (int32_t r = 0; r < SwInputCount.inputs; ++r) {
    SwInputRow& row = SwInputTable[r];
    List_SetCell(kList, 0, r, row.number);
    List_SetCell(kList, 1, r, row.name);
    List_SetCell(kList, 2, r, row.through);
    List_SetCell(kList, 3, r, row.frame_delay);
    uint8_t attr = 0;
    // The mark falls on converter rows that lose their use under function 31. The channel passed
    // is counted from 0, so the row at fc_first is channel 0. Writing 0 to the other rows clears
    // an earlier mark.
    if (SwInput_IsFcRow(r) && Swr_HasFunction31() && !SwInput_FcRowKeepsAltBoard(r - SwInputCount.fc_first))
      attr = 1;
    List_SetRowAttr(kList, r, attr);
  }
  List_Refresh(kList);
}

// A new current row: its Through Mode item replaces the old one's.
void MoveTo(int32_t row) {
  if (row < 0 || row >= SwInputCount.inputs) return;
  // The remove must come before the assignment and the add after it, since both name the item
  // through Current(). A row outside the inputs has already returned, leaving the old item in
  // place.
  ThroughModeItem("remove", Current());
  SwInputCurrentRow = row;
  ThroughModeItem("add", Current());
}

void OnListValue(const char* value) {
  SwInputListValue v;
  if (!SwInput_ReadListValue(value, &v)) return;
  // The value carries a source number, which is looked up to find its row; a source that has no
  // row is ignored.
  const int32_t row = SwInput_RowOfXpt(v.number);
  if (row < 0) return;
  SwInputRow& r = SwInputTable[row];
  SafeStrCopy(r.name, v.name, sizeof r.name);
  SafeStrCopy(r.through, std::strcmp(v.through, "true") == 0 ? "Enable" : "Disable", sizeof r.through);
  List_SetCell(kList, 1, row, r.name);
  List_SetCell(kList, 2, row, r.through);
  List_Refresh(kList);
}

void OnThroughModeValue(const char* path, const char* value) {
  const int32_t row = SwInput_RowOfXpt(SwInput_XptBefore(path, "@Through Mode"));
  if (row < 0) return;
  SwInputRow& r = SwInputTable[row];
  SafeStrCopy(r.through, std::strcmp(value, "true") == 0 ? "Enable" : "Disable", sizeof r.through);
  List_SetCell(kList, 2, row, r.through);
  List_Refresh(kList);
}

void OnFrameDelayValue(const char* channel_text, const char* value) {
  int32_t channel = 0;
  // The limit is one below the last item added: with 16 channels, item 16 is dropped here instead
  // of addressing a row past the converters.
  if (!Num_Read("Input Frame Delay channel", channel_text, 0, SwInputCount.fc_channels - 1, &channel)) return;
  // Channels go in groups of four numbered from 1, so channel 5 belongs to group 5 / 4 + 1 = 2. A
  // value for a group whose format does not match leaves its row as it was.
  if (!FcChannel_FormatMatches(channel / 4 + 1)) return;
  const int32_t row = SwInputCount.fc_first + channel;
  SwInputRow& r = SwInputTable[row];
  SafeStrCopy(r.frame_delay, value[0] == '0' ? "Disable" : value, sizeof r.frame_delay);
  List_SetCell(kList, 3, row, r.frame_delay);
  List_Refresh(kList);
  // A change on the current row can bring the delay knob up or take it down, for example when
  // "Disable" becomes "3". On other rows the cell is enough.
  if (row == Current()) RefreshDelayKnob();
}

void OnValue(const char* path, const char* value) {
  // LOCAL items stop here because the end of this function posts one itself.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common") || std::strstr(path, "FC Mode")) return;
  constexpr const char kDelayPrefix[] = SW_FC_ADJUST "@Frame Delay@";
  if (std::strncmp(path, kDelayPrefix, sizeof kDelayPrefix - 1) == 0) {
    OnFrameDelayValue(path + sizeof kDelayPrefix - 1, value);
    return;
  }
  // In the prefix test below, sizeof counts the closing zero of SW_INPUT, which makes it exactly
  // the length of SW_INPUT with the "@" added.
  if (std::strcmp(path, SW_INPUT "@List") == 0) {
    OnListValue(value);
  } else if (std::strncmp(path, SW_INPUT "@", sizeof SW_INPUT) == 0 && std::strstr(path, "@Through Mode")) {
    OnThroughModeValue(path, value);
  }
  // After any value the key shows the current row's mode again.
  PostThroughMode();
}

void OnListTouch(intptr_t list, intptr_t row) {
  if (list != kList || row < 0 || row >= SwInputCount.inputs) return;
  MoveTo(static_cast<int32_t>(row));
  PostThroughMode();
  ButtonRules();
  RefreshDelayKnob();
  NB_SetVar(1, Current() + 1);
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == 1) {
    // Any source number of the largest switcher is taken; the list stops it at its last row. The
    // lamp follows when the new row's item answers.
    if (value < 1 || value > SW_INPUT_ROWS) return;
    List_SetCurrentRow(kList, static_cast<int32_t>(value) - 1);
    // The row is read back from the list, not taken from the knob: a number past the last input
    // moves to the row where the list stopped.
    MoveTo(List_GetCurrentRow(kList));
    ButtonRules();
    RefreshDelayKnob();
  } else if (knob == 2) {
    // Only an FC row has a channel: any other row would put the delay of a channel number below 0
    // or past the converters'.
    if (!SwInput_IsFcRow(Current())) return;
    // Channels count from 0 at the first converter row: with fc_first at 40, row 42 sends its
    // delay to channel 2.
    Net_SendCommandF("put " SW_FC_ADJUST "@Frame Delay@%d#%d", Current() - SwInputCount.fc_first,
                     static_cast<int32_t>(value));
  }
}

void OnButton(const char* path) {
  if (std::strstr(path, "FC Mode") || !std::strstr(path, "@Through Mode")) return;
  const bool enabled = std::strcmp(CurrentRow().through, "Enable") == 0;
  // Sends the opposite of the mode the table holds. The table is left alone, so a second press
  // before the answer sends the same value again.
  Net_SendCommandF("put " SW_INPUT "@%d@Through Mode#%s", SwInput_Xpt(Current()), enabled ? "false" : "true");
}

}  // namespace

const PageProcPair SwitcherInputPair = {SwitcherInputPage_Proc, SwitcherInputPage_Init};

int32_t SwitcherInputPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " SW_INPUT "@List");
    ThroughModeItem("remove", Current());
    FrameDelayItems("remove");
    return 0;
  }
  // The counts come first, since the ranges, loops and row lookups below depend on them.
  SwInput_SetupCounts();
  NB_SetRange(1, 1, SwInputCount.inputs);
  Net_SendCommand("read " SW_INPUT "@List");
  // Each row's mode is read, but only the current row's item is added further down. That is why
  // leaving removes just one Through Mode item.
  for (int32_t r = 0; r < SwInputCount.inputs; ++r) ThroughModeItem("read", r);
  FrameDelayItems("add");
  SwInput_ResetRows();
  FillCells();
  // The current row is shared and not reset here, so the page opens on the row last chosen.
  List_SetCurrentRow(kList, Current());
  NB_SetVar(1, Current() + 1);
  ThroughModeItem("add", Current());
  ButtonRules();
  RefreshDelayKnob();
  // Comes after ButtonRules so that the inhibits of a locked page have the last word on the
  // Through Mode key.
  EntryRules();
  return 0;
}

int32_t SwitcherInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_BTNSEL: OnButton(Text(a)); break;
    // A changed source name updates no cell here; the page in view is requested again instead.
    case LMSG_XPTSRCNAME: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}
