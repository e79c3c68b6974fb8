// The Output and Output Assign pages: their lists, keys and knobs, then the page code over the
// switcher output model.
#include "pages/setup_switcher/output_pages.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

#if SW_ME_COUNT == 4
#include "build4/output_assign4.h"
#include "build4/output_rows4.h"
#endif

// Builds the list, key and knob tables of the Output and Output Assign pages and runs both over
// one shared model, SwOutputs, reached here as m. Init subscribes to the server's output paths and
// then empties the tables; Proc takes ticks, server values and operator input from there on. A
// server value is applied to the model and can raise m.redraw, which the next tick turns into an
// Aux Mix greying refresh. Set and Inhibit only send a put, leaving the tables to change when a
// server value arrives. Rows count from 0, knobs and server output numbers from 1.
#define SW_OUTPUT_MODE "LOCAL@" SW_OUTPUT "@Output Assign"
#define SW_OUTPUT_SET "LOCAL@" SW_OUTPUT "@Set"
#define SW_OUTPUT_INHIBIT_KEY "LOCAL@" SW_OUTPUT "@Inhibit"

namespace {
constexpr ListRecord kListsEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
// Two columns, or three when t2 is given. A two-column list that needs its own row count must
// still pass nullptr and 0 for the third column, as the Item/Setting list does to get 2 rows
// instead of 15.
constexpr ListRecord List(int32_t id, int32_t x, const char* t0, int32_t w0, const char* t1, int32_t w1,
                          const char* t2 = nullptr, int32_t w2 = 0, int32_t rows = 15) {
  return {id,       t2 ? 3 : 2, rows, x, 76, {t0, t1, t2}, {w0, w1, w2}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0,
          0};
}
constexpr ButtonRecord Jump(int32_t id, const char* label, const char* page) {
  return SwButton(id, BT_JUMP, label, nullptr, page);
}
constexpr const char* kAssignCaption = "Output Assign";
}  // namespace

const ListRecord SwitcherOutputLists[] = {List(1, 100, "Out#", 120, "Output", 200), kListsEnd};
const ListRecord SwitcherOutputListsA[] = {List(1, 100, "Out#", 60, "Output", 150),
                                           List(2, 370, "Item", 160, "Setting", 160, nullptr, 0, 2), kListsEnd};
const ListRecord SwitcherOutputListsB[] = {List(1, 100, "Out#", 60, "Output", 135, "Re-Entry", 75), kListsEnd};

// A bare comma-separated run with no comma at its end, so a table that uses it adds its own before
// the next record.
#define SW_OUTPUT_SETTING_KEYS                                                                   \
  Jump(49, "Output\nAssign", "#73330001"), Jump(50, "Video Clip", "#73330002"),                 \
      Jump(51, "V Blank\n/Through", "#73330003"), Jump(52, "Safe Title", "#73330004"),          \
      Jump(53, "4:3 Crop", "#73330005")

// Key 37 is FC Output Select in the four-M/E build and Aux Mix in the other, so code that hides or
// greys it by number has to sit under the same build switch.
const ButtonRecord SwitcherOutputButtons[] = {
#if SW_ME_COUNT == 4
    Jump(36, "Aux Mix", "#73330012"),
    Jump(37, "FC Output\nSelect", "#73330011"),
#else
    Jump(21, "Active Area\nSize", "#73330013"),
    Jump(37, "Aux Mix", "#73330012"),
#endif
    Jump(38, "Multi\nViewer", "#73330009"),
    SW_OUTPUT_SETTING_KEYS,
    Jump(54, "FC Adjust", "#73330006"),
    SW_BUTTONS_END,
};
const ButtonRecord SwitcherOutputButtonsA[] = {SW_OUTPUT_SETTING_KEYS, SW_BUTTONS_END};
const KnobRecord SwitcherOutputKnobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherOutputPair = {SwitcherOutputPage_Proc, SwitcherOutputPage_Init};

const ListRecord SwitcherOutputAssignLists[] = {List(1, 100, "Out#", 105, "Output", 130),
                                                List(2, 418, "Src#", 105, "Source", 130), kListsEnd};
const ListRecord SwitcherOutputAssignListsA[] = {List(1, 100, "Out#", 60, "Output", 140),
                                                 List(2, 451, "Src#", 60, "Source", 140), kListsEnd};
const ListRecord SwitcherOutputAssignListsB[] = {List(1, 100, "Out#", 60, "Output", 135, "Re-Entry", 75),
                                                 List(2, 455, "Src#", 60, "Source", 135), kListsEnd};

// The mode keys share one path and differ in the word after the #, which SwOutputAssign_SetMode
// turns into a source group. The handlers of Set and Inhibit ignore the value that comes with the
// press and work from the model and list 2.
#define SW_OUTPUT_ASSIGN_KEYS                                                                          \
  SwButton(49, BT_SELECT, "Re-Entry\nSource", kAssignCaption, SW_OUTPUT_MODE "#Re-Entry"),             \
      SwButton(50, BT_SELECT, "Aux Bus", kAssignCaption, SW_OUTPUT_MODE "#Aux"),                      \
      SwButton(51, BT_MOMENTARY, "Set", nullptr, SW_OUTPUT_SET "#*"),                                  \
      SwButton(52, BT_TOGGLE, "Inhibit", nullptr, SW_OUTPUT_INHIBIT_KEY "#*")

const ButtonRecord SwitcherOutputAssignButtons[] = {
    SW_OUTPUT_ASSIGN_KEYS,
    Jump(53, "FC Output\nAssign", "#73330007"),
#if SW_ME_COUNT == 4
    SwButton(54, BT_SELECT, "Output/MV\n/FC/DME", kAssignCaption, SW_OUTPUT_MODE "#Output/MV/FC/DME"),
#endif
    SW_BUTTONS_END,
};
const ButtonRecord SwitcherOutputAssignButtonsA[] = {SW_OUTPUT_ASSIGN_KEYS, SW_BUTTONS_END};
const ButtonRecord SwitcherOutputAssignButtonsB[] = {
    SW_OUTPUT_ASSIGN_KEYS, Jump(53, "Simple P/P\nRe-Entry\nAssign", "#73330008"), SW_BUTTONS_END};
// The range of knob 2 is only a starting one: SourceKnobRange replaces it with the size of the
// source group on show.
const KnobRecord SwitcherOutputAssignKnobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {2, "Source No", 16, 1, SW_SOURCE_ENTRIES, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherOutputAssignPair = {SwitcherOutputAssignPage_Proc, SwitcherOutputAssignPage_Init};

namespace {

using sw::Equals;
using sw::Text;
SwOutputTable& m = SwOutputs;

// ---- Both pages -------------------------------------------------------------------------------

bool AuxMixSubscribed() { return !build::FourMe || SwrModelType == 2048; }

// The word is "add" or "remove"; one function serves both so that leaving a page names the same
// paths as entering it.
void Subscriptions(const char* word) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, word);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, word);
  if (build::FourMe) {
    for (int32_t n = 1; n <= 2; ++n) Net_SendCommandF("%s " SW_OUTPUT "@FC Output Select@%d@Assign", word, n);
  } else {
    Net_SendCommandF("%s " SW_OUTPUT_INHIBIT, word);
  }
  if (!AuxMixSubscribed()) return;
  // One odd number for each slot: with 4 slots n would run 1, 3, 5, 7.
  for (int32_t n = 1; n < 2 * SW_AUX_MIX_SLOTS; n += 2)
    Net_SendCommandF("%s " SW_OUTPUT_AUX_MIX "@%d@Aux Mix Enable", word, n);
}

// The page's tables fresh from the server's answers to the adds that follow.
void Rebuild() {
  SwOutput_InitRows();
  SwOutput_ClearSources();
  SwOutput_ClearAuxMix();
  m.assign_current = 0;
  // The selected output is carried from page to page, so it is kept when in range and falls back
  // to row 0 otherwise. It indexes m.rows.
  if (m.selected < 0 || m.selected >= SW_OUTPUTS) m.selected = 0;
}

// swmenu4: the rows on a link code that names this output show its name.
void RenameLinked(int32_t output) {
#if SW_ME_COUNT == 4
  SwitcherOutput_RenameLinkedRows(output, output);
#else
  (void)output;
#endif
}

// However many values arrive between two ticks, they cost one greying refresh, because the
// handlers only raise the flag.
void OnTick() {
  if (!m.redraw) return;
  SwOutput_RefreshAuxMixGreying();
  m.redraw = 0;
}

// ---- Output page ------------------------------------------------------------------------------

void SelectOutput(int32_t row) {
  m.selected = row;
  // Output Assign opens on the source group named by selected_kind, so it has to follow the row
  // chosen here.
  m.selected_kind = m.rows[row].kind;
}

void OnOutputValue(const char* path, const char* value) {
  // The Aux Mix test below matches a substring, so local and panel paths are dropped before it can
  // mistake one for a server value.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (Equals(path, SW_OUTPUT_ASSIGN)) {
    int32_t output = 0;
    uint32_t kind = 0;
    if (SwOutput_ApplyAssignValue(value, &output, &kind) == 0) {
      // A new assignment can move the selected output to another source group; without this,
      // Output Assign would open on the old group.
      if (output == m.selected) m.selected_kind = kind;
      RenameLinked(output);
    }
    m.redraw = 1;
  } else if (Equals(path, SW_OUTPUT_SOURCE)) {
    SwOutput_OnSourceValue(value);
    m.redraw = 1;
  } else if (Equals(path, SW_OUTPUT_INHIBIT)) {
    SwOutput_OnInhibitValue(value);
  } else if (std::strstr(path, SW_OUTPUT_AUX_MIX)) {
    SwOutput_OnAuxMixEnableValue(path, value);
    m.redraw = 1;
  }
}

// ---- Output Assign page -----------------------------------------------------------------------

uint32_t ModeOf(const char* value) {
  // The result indexes m.sources and m.count. "Aux" gives 1 and "Re-Entry" gives 0; any other word
  // gives 2 in the four-M/E build and 0 elsewhere, so group 2 is never picked where there is no
  // key for it.
  if (Equals(value, "Aux")) return 1;
  if (build::FourMe && !Equals(value, "Re-Entry")) return 2;
  return 0;
}
const char* ModeName(uint32_t kind) {
  if (kind == 1) return "Aux";
  return kind == 2 ? "Output/MV/FC/DME" : "Re-Entry";
}

// The 3D reservation counts only in the Re-Entry group (kind 0), while the 4K restriction is asked
// for whichever group is shown.
bool SourceGreyed(int32_t j) {
  return (m.selected_kind == 0 && SwOutput_Is3dReservedSource(j)) || SwOutput_Is4kRestrictedSource(j);
}
void ShowSource(int32_t j) {
  const SwSourceEntry& e = m.sources[m.selected_kind][j];
  List_SetCell(2, 0, j, e.number);
  List_SetCell(2, 1, j, e.label);
  List_SetRowAttr(2, j, SourceGreyed(j) ? 1 : 0);
}
int32_t ModeCount() { return m.count[m.selected_kind]; }
// A kind without sources gives 1..0: the knob then offers nothing, and its handler takes no value.
void SourceKnobRange() { NB_SetRange(2, 1, ModeCount()); }

// Works from the current rows of both lists, so callers move the row first and call this last. On
// a locked page it leaves at once, because clearing the inhibits here would undo the ones Init set
// for the lock.
void SwOutputAssign_UpdateButtons() {
  if (EngSetup_PageLocked()) return;
  BT_SetInhibit(51, 0);
  BT_SetInhibit(52, 0);
  const int32_t o = List_GetCurrentRow(1);
  const int32_t s = List_GetCurrentRow(2);
  if (SwOutput_3dMode()) {
    const bool reserved = m.selected_kind == 0 && SwOutput_Is3dReservedSource(s);
    // The condition groups as (pair state is 2, or reserved) ? 1 : 0. It can write 0, so the 4K
    // tests have to come after it; they only ever add an inhibit.
    BT_SetInhibit(51, SwOutput_3dPairState(o) == 2 || reserved ? 1 : 0);
  }
  if (SwOutput_Is4kLinkedOutput(o)) SwButtons_Inhibit({51, 52});
  if (SwOutput_Is4kRestrictedSource(s)) BT_SetInhibit(51, 1);
}

// The mode key's word picks the source group list 2 offers; in swmenu4 this is its group selection,
// where any word but Aux and Re-Entry picks the Output/MV/FC/DME group. Both programs show the
// sources' number texts in column 0: a Source value rewrites a row with its number text, so a
// refill with the codes would leave the column showing codes and numbers mixed.
void SwOutputAssign_SetMode(const char* value) {
  m.selected_kind = ModeOf(value);
  // Posts the group's own name rather than the word received, so the lit key matches the group in
  // use even when ModeOf mapped an unknown word.
  Local_PostF(SW_OUTPUT_MODE "#%s", ModeName(m.selected_kind));
  List_Clear(2);
  for (int32_t j = 0; j < ModeCount(); ++j) ShowSource(j);
  SourceKnobRange();
  const SwOutputRow& r = m.rows[m.assign_current];
  int32_t current = 0;
  // Codes are compared only when the output is fed from the group on show. A match at entry 4
  // selects row 4 and sets the knob to 5; with no match, or an empty group, row 0 and knob 1 are
  // used.
  if (r.kind == m.selected_kind)
    for (int32_t j = 0; j < ModeCount(); ++j)
      if (std::strcmp(m.sources[m.selected_kind][j].code, r.code) == 0) current = j;
  List_SetCurrentRow(2, current);
  NB_SetVar(2, current + 1);
  List_Refresh(2);
  SwOutputAssign_UpdateButtons();
}

void LightInhibit(int32_t output) {
  Local_PostF(SW_OUTPUT_INHIBIT_KEY "#%s", m.rows[output].inhibited ? "true" : "false");
}

// Choosing an output acts as a press of its mode key: the message comes back through Proc to
// SwOutputAssign_SetMode, which refills list 2. assign_current must be set before that, since
// SetMode looks up the output's source through it. Both pointers sent are to string literals, so
// they stay valid whenever the message is handled.
void ChooseOutput(int32_t row) {
  m.assign_current = row;
  const char* mode = ModeName(m.rows[row].kind);
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(SW_OUTPUT_MODE), reinterpret_cast<intptr_t>(mode), 0, 0);
  LightInhibit(row);
}

// swmenu4: the outputs beyond a compact switcher's own take only some source groups.
void LimitGroups(int32_t output) {
#if SW_ME_COUNT == 4
  SwitcherOutputAssignPage_LimitGroups(output);
#else
  (void)output;
#endif
}

void OnOutputSelect(intptr_t row) {
  // Tested at full width before the cast to int32_t, so the cast cannot bring an outside value
  // into range.
  if (row < 0 || row >= SW_OUTPUTS) return;
  ChooseOutput(static_cast<int32_t>(row));
  LimitGroups(static_cast<int32_t>(row));
  NB_SetVar(1, static_cast<double>(row + 1));
  SwOutputAssign_UpdateButtons();
}
// The mirror of OnOutputSelect: there the list moves the knob, here the knob moves the list. Knob
// value 1 is row 0.
void OnOutputKnob(intptr_t v) {
  if (v < 1 || v > SW_OUTPUTS) return;
  List_SetCurrentRow(1, static_cast<int32_t>(v - 1));
  ChooseOutput(static_cast<int32_t>(v - 1));
  LimitGroups(static_cast<int32_t>(v - 1));
  SwOutputAssign_UpdateButtons();
}
void OnSourceSelect(intptr_t row) {
  // Bounded by the group on show, not by the table size; with an empty group every row is refused.
  if (row < 0 || row >= ModeCount()) return;
  NB_SetVar(2, static_cast<double>(row + 1));
  SwOutputAssign_UpdateButtons();
}
void OnSourceKnob(intptr_t v) {
  if (v < 1 || v > ModeCount()) return;
  List_SetCurrentRow(2, static_cast<int32_t>(v - 1));
  SwOutputAssign_UpdateButtons();
}

// Result 0 means entry j of group t was stored, and 1 empties the source list; on anything but 0
// the indices t and j are not used.
void OnAssignSourceValue(const char* value) {
  int32_t t = 0, j = 0;
  const int32_t result = SwOutput_ApplySourceValue(value, &t, &j);
  if (result == 1) List_Clear(2);
  if (result != 0) return;
  // A source of another group is already in the model and will be listed when its mode is chosen,
  // so list 2 stays as it is.
  if (static_cast<uint32_t>(t) != m.selected_kind) return;
  ShowSource(j);
  // The group may just have grown, so the range is renewed before the knob can be set to the new
  // entry.
  SourceKnobRange();
  const SwOutputRow& r = m.rows[m.assign_current];
  // The source feeding the chosen output may arrive after the list was first shown on row 0. When
  // it does, the selection moves to it: entry 6 gives row 6 and knob 7.
  if (std::strcmp(m.sources[t][j].code, r.code) == 0) {
    List_SetCurrentRow(2, j);
    NB_SetVar(2, j + 1);
    SwOutputAssign_UpdateButtons();
  }
  List_Refresh(2);
}

void OnAssignInhibitValue(const char* value) {
  const int32_t i = SwOutput_ApplyInhibitValue(value);
  // A negative index means no output was changed. The key shows one output only, so values for
  // unselected rows do not touch its light.
  if (i >= 0 && List_IsRowSelected(1, i)) LightInhibit(i);
}

// Sends the output counted from 1, the source's code and a number made from the group: kind 0
// gives 1, kind 1 gives 9 and kind 2 gives 17. For row 2 and an Aux source the value is therefore
// "3,<code>,9".
void Set() {
  const int32_t row = List_GetFirstSelectedRow(2);
  if (row < 0 || row >= ModeCount()) return;
  Net_SendCommandF("put " SW_OUTPUT_ASSIGN "#%d,%s,%u", m.assign_current + 1,
                   m.sources[m.selected_kind][row].code, m.selected_kind * 8 + 1);
}

// Asks for the opposite of the state held in the model, which is not changed here. Two presses
// before the server's value arrives therefore send the same word twice.
void ToggleInhibit() {
  const int32_t o = m.assign_current;
  Net_SendCommandF("put " SW_OUTPUT_INHIBIT "#%d,%s", o + 1, m.rows[o].inhibited ? "false" : "true");
}

void OnAssignValue(const char* path, const char* value) {
  if (Equals(path, SW_OUTPUT_ASSIGN)) {
    int32_t output = 0;
    uint32_t kind = 0;
    // selected_kind is left alone, unlike on the Output page: here it is the group being browsed,
    // and a value from the server must not switch it under the operator.
    if (SwOutput_ApplyAssignValue(value, &output, &kind) == 0) RenameLinked(output);
    m.redraw = 1;
  } else if (Equals(path, SW_OUTPUT_SOURCE)) {
    OnAssignSourceValue(value);
    m.redraw = 1;
  } else if (Equals(path, SW_OUTPUT_INHIBIT)) {
    OnAssignInhibitValue(value);
  } else if (std::strstr(path, SW_OUTPUT_AUX_MIX) && !std::strstr(path, "LOCAL")) {
    SwOutput_OnAuxMixEnableValue(path, value);
    m.redraw = 1;
  }
}

void OnAssignButton(const char* path, const char* value) {
  // Reached both by a press of a mode key and by the message ChooseOutput sends.
  if (Equals(path, SW_OUTPUT_MODE)) SwOutputAssign_SetMode(value);
  else if (Equals(path, SW_OUTPUT_INHIBIT_KEY)) ToggleInhibit();
  else if (Equals(path, SW_OUTPUT_SET)) Set();
  else if (Equals(path, "LOCAL@" SW_OUTPUT "@Execute")) SwOutputAssign_Execute();
}

}  // namespace

// Looks up each output's code in the table of its own kind and sends the label of the first match.
// An output whose code is not in the table sends nothing.
void SwOutputAssign_Execute() {
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    const SwOutputRow& r = m.rows[i];
    for (int32_t j = 0; j < m.count[r.kind]; ++j) {
      if (std::strcmp(m.sources[r.kind][j].code, r.code) != 0) continue;
      Net_SendCommandF("put Setup@Switcher@Output@Select#(Output:%s,%s)", r.number, m.sources[r.kind][j].label);
      break;
    }
  }
}

int32_t SwitcherOutputPage_Init(int32_t on) {
  if (!on) {
    Subscriptions("remove");
    return 1;
  }
  Subscriptions("add");
  Rebuild();
  // FC Adjust stays open only when ActiveSwrCount is below 1, Board_HasFc(0) holds and ThreeDMode
  // is not 1.
  if (ActiveSwrCount >= 1 || !Board_HasFc(0) || ThreeDMode == 1) BT_SetInhibit(54, 1);
#if SW_ME_COUNT == 4
  // The same model test decides whether the Aux Mix paths are subscribed, so a hidden Aux Mix key
  // goes with values that are not asked for.
  if (SwrModelType != 2048) {
    BT_SetHidden(36, 1);
    BT_SetHidden(37, 1);
  }
#else
  if (ActiveSwrCount == 0) BT_SetHidden(21, 1);
  else if (FourKMode == 0) BT_SetInhibit(21, 1);
#endif
  NB_SetRange(1, 1, SW_OUTPUTS);
  List_SetCurrentRow(1, m.selected);
  NB_SetVar(1, m.selected + 1);
  return 0;
}

int32_t SwitcherOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_ITEM:
      if (a) OnOutputValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      // The row is read from the list itself, not from b, and checked because -1 or a row past the
      // outputs must not index m.rows.
      if (a == 1 && List_GetCurrentRow(1) >= 0 && List_GetCurrentRow(1) < SW_OUTPUTS) {
        SelectOutput(List_GetCurrentRow(1));
        NB_SetVar(1, m.selected + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= SW_OUTPUTS) {
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        SelectOutput(static_cast<int32_t>(b - 1));
      }
      break;
    default: break;
  }
  return 0;
}

int32_t SwitcherOutputAssignPage_Init(int32_t on) {
  if (!on) {
    Subscriptions("remove");
    return 1;
  }
  Subscriptions("add");
  Rebuild();
  Local_PostF(SW_OUTPUT_MODE "#%s", ModeName(m.selected_kind));
  // Must follow Rebuild, which sets assign_current to 0; the page opens on the output chosen on
  // the Output page.
  m.assign_current = m.selected;
  Blit_SurfaceUpd(387, 240, Graphics_Image(IMG_hidariya));
  NB_SetRange(1, 1, SW_OUTPUTS);
  List_SetCurrentRow(1, m.assign_current);
  NB_SetVar(1, m.assign_current + 1);
  // List 2 is not filled here. Its rows appear as source values arrive for the group in
  // selected_kind.
  NB_SetVar(2, 1);
  const PageRecord* shown = Page_CurrentRecord();
  // Key 53 shows only in the four-M/E build and on record 0x73330201; a missing record counts as
  // another page.
  if (!build::FourMe || !shown || shown->id != 0x73330201) BT_SetHidden(53, 1);
  SwOutputAssign_UpdateButtons();
  LimitGroups(m.assign_current);
  // SwOutputAssign_UpdateButtons does nothing on a locked page, so the lock has to inhibit Set and
  // Inhibit here along with the two mode keys.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51, 52});
  return 0;
}

int32_t SwitcherOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_ITEM:
      if (a) OnAssignValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) OnOutputSelect(b);
      else if (a == 2) OnSourceSelect(b);
      break;
    case LMSG_BTNSEL: OnAssignButton(Text(a), Text(b)); break;
    case LMSG_KNOBVAR:
      if (a == 1) OnOutputKnob(b);
      else if (a == 2) OnSourceKnob(b);
      break;
    default: break;
  }
  return 0;
}
