// The Aspect, Switcher Aspect and DME Aspect pages: their buttons and knobs, then the page code on
// the aspect model.
#include "pages/setup_system/aspect_pages.h"

#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/aspect_model.h"
#include "pages/setup_system/eng_setup.h"

namespace {
constexpr const char* kKnobItem = "Panel@Common@Knob0";
}  // namespace

// ---- Aspect ----

const ButtonRecord AspectButtons[] = {
    EngSetup_Button(33, "16:9", "Screen Aspect", BT_SELECT, 112, 360, "LOCAL@Aspect@Screen Aspect#16:9"),
    EngSetup_Button(34, "4:3", "Screen Aspect", BT_SELECT, 210, 360, "LOCAL@Aspect@Screen Aspect#4:3"),
    EngSetup_Button(35, "Independ", "Screen Aspect", BT_SELECT, 308, 360, "LOCAL@Aspect@Screen Aspect#Independ"),
    EngSetup_Button(36, "Switcher\nAspect", nullptr, BT_JUMP, 406, 360, "#73130002"),
    EngSetup_Button(37, "DME\nAspect", nullptr, BT_JUMP, 504, 360, "#73130003"),
    EngSetup_Button(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@Aspect@Clear#*"),
    EngSetup_Button(54, "Aspect\nExecute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@Aspect@Execute#*"),
    {},
};
// Page knobs: their turns reach the page code, which moves the row.
const KnobRecord AspectKnobs[] = {
    {1, "Switcher", 16, 1, ASPECT_SWITCHERS, kKnobItem, 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair AspectPair = {SystemFormatAspectPage_Proc, SystemFormatAspectPage_Init};

// ---- Switcher Aspect ----

const ButtonRecord SwitcherAspectButtons[] = {
#if SW_ME_COUNT == 4
    EngSetup_Button(33, "16:9", "M/E-1", BT_SELECT, 112, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-1#16:9"),
    EngSetup_Button(34, "4:3", "M/E-1", BT_SELECT, 210, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-1#4:3"),
    EngSetup_Button(35, "16:9", "M/E-2", BT_SELECT, 308, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-2#16:9"),
    EngSetup_Button(36, "4:3", "M/E-2", BT_SELECT, 406, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-2#4:3"),
    EngSetup_Button(51, "16:9", "P/P", BT_SELECT, 308, 448, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@P/P#16:9"),
    EngSetup_Button(52, "4:3", "P/P", BT_SELECT, 406, 448, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@P/P#4:3"),
    EngSetup_Button(53, "16:9", "User", BT_SELECT, 504, 448, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@User#16:9"),
    EngSetup_Button(54, "4:3", "User", BT_SELECT, 602, 448, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@User#4:3"),
#else
    EngSetup_Button(17, "16:9", "M/E-1", BT_SELECT, 112, 272, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-1#16:9"),
    EngSetup_Button(18, "4:3", "M/E-1", BT_SELECT, 210, 272, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-1#4:3"),
    EngSetup_Button(19, "16:9", "M/E-2", BT_SELECT, 308, 272, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-2#16:9"),
    EngSetup_Button(20, "4:3", "M/E-2", BT_SELECT, 406, 272, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-2#4:3"),
    EngSetup_Button(21, "16:9", "M/E-3", BT_SELECT, 504, 272, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-3#16:9"),
    EngSetup_Button(22, "4:3", "M/E-3", BT_SELECT, 602, 272, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-3#4:3"),
    EngSetup_Button(33, "16:9", "M/E-4", BT_SELECT, 112, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-4#16:9"),
    EngSetup_Button(34, "4:3", "M/E-4", BT_SELECT, 210, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-4#4:3"),
    EngSetup_Button(35, "16:9", "M/E-5", BT_SELECT, 308, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-5#16:9"),
    EngSetup_Button(36, "4:3", "M/E-5", BT_SELECT, 406, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@M/E-5#4:3"),
    EngSetup_Button(37, "16:9", "P/P", BT_SELECT, 504, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@P/P#16:9"),
    EngSetup_Button(38, "4:3", "P/P", BT_SELECT, 602, 360, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@P/P#4:3"),
    EngSetup_Button(49, "16:9", "User", BT_SELECT, 112, 448, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@User#16:9"),
    EngSetup_Button(50, "4:3", "User", BT_SELECT, 210, 448, "LOCAL@Engineering Setup@System@Format@Switcher Aspect@User#4:3"),
    EngSetup_Button(51, "DME\nAspect", nullptr, BT_JUMP, 308, 448, "#73130003"),
#endif
    {},
};
// One row per switcher, up to the table's size. SetKnob sets the range to the rows really present
// each time the page opens.
const KnobRecord SwitcherAspectKnobs[] = {
    {1, "Switcher", 16, 1, ASPECT_SWITCHERS, kKnobItem, 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherAspectPair = {SystemFormatSwitcherAspectPage_Proc, SystemFormatSwitcherAspectPage_Init};

// ---- DME Aspect ----

const ButtonRecord DmeAspectButtons[] = {
    EngSetup_Button(33, "16:9", "CH1", BT_SELECT, 112, 360, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH1#16:9"),
    EngSetup_Button(34, "4:3", "CH1", BT_SELECT, 210, 360, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH1#4:3"),
    EngSetup_Button(35, "16:9", "CH2", BT_SELECT, 308, 360, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH2#16:9"),
    EngSetup_Button(36, "4:3", "CH2", BT_SELECT, 406, 360, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH2#4:3"),
    EngSetup_Button(37, "16:9", "CH3", BT_SELECT, 504, 360, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH3#16:9"),
    EngSetup_Button(38, "4:3", "CH3", BT_SELECT, 602, 360, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH3#4:3"),
    EngSetup_Button(49, "16:9", "CH4", BT_SELECT, 112, 448, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH4#16:9"),
    EngSetup_Button(50, "4:3", "CH4", BT_SELECT, 210, 448, "LOCAL@Engineering Setup@System@Format@DME Aspect@CH4#4:3"),
#if SW_ME_COUNT != 4
    EngSetup_Button(51, "Switcher\nAspect", nullptr, BT_JUMP, 308, 448, "#73130002"),
#endif
    {},
};
const KnobRecord DmeAspectKnobs[] = {
    {1, "DME", 16, 1, ASPECT_DMES, kKnobItem, 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DmeAspectPair = {SystemFormatDmeAspectPage_Proc, SystemFormatDmeAspectPage_Init};

namespace {

// These ids also stand as text in the BT_JUMP buttons above ("#73130002", "#73130003"), so a
// changed id has to be changed in both places.
constexpr uint32_t kAspectPage = 0x73130001;
constexpr uint32_t kSwitcherAspectPage = 0x73130002;
constexpr uint32_t kDmeAspectPage = 0x73130003;
// The two server items carry no LOCAL@ prefix, while the items of the select buttons do. The exact
// compares in the Procs thus keep a value reported by the server apart from a button pressed by
// the operator.
constexpr const char* kSwitcherAspectItem = "Engineering Setup@System@Format@Switcher Aspect";
constexpr const char* kDmeAspectItem = "Engineering Setup@System@Format@DME Aspect";
// Each of these three has to equal the part before '#' in the button table, since the Aspect page
// recognises its buttons by comparing the whole item text.
constexpr const char* kScreenItem = "LOCAL@Aspect@Screen Aspect";
constexpr const char* kClearItem = "LOCAL@Aspect@Clear";
constexpr const char* kExecuteItem = "LOCAL@Aspect@Execute";
// The heads end in '@' so that a bank or channel name can be appended directly, both to address a
// button pair and to take a pressed item apart in TailIndex.
constexpr const char* kBankItemHead = "LOCAL@Engineering Setup@System@Format@Switcher Aspect@";
constexpr const char* kChannelItemHead = "LOCAL@Engineering Setup@System@Format@DME Aspect@";
// The order is that of the ch[] array: the index TailIndex finds here is used as the channel index
// without any mapping.
constexpr const char* kChannelNames[ASPECT_CHANNELS] = {"CH1", "CH2", "CH3", "CH4"};
constexpr const char* kIndepend = "Independ";
// The number of the row knob in the knob tables of all three pages.
constexpr int32_t kKnob = 1;
constexpr int32_t kBtnClear = 53, kBtnExecute = 54;
// Greyed on a locked page: the Screen Aspect buttons, Clear and Aspect Execute.
constexpr int32_t kAspectEditButtons[] = {33, 34, 35, kBtnClear, kBtnExecute};
#if SW_ME_COUNT == 4
// These ids follow the button table of the four-M/E build: two for each of its six banks. A button
// moved in the table has to be moved here too, or it stays live on a locked page.
constexpr int32_t kBankButtons[] = {33, 34, 35, 36, 51, 52, 53, 54};
#else
// Two ids for each of the seven banks. Button 51, the jump to DME Aspect, is left out so that a
// locked page does not grey it.
constexpr int32_t kBankButtons[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50};
#endif
constexpr int32_t kChannelButtons[] = {33, 34, 35, 36, 37, 38, 49, 50};
// The CH3 pair (37, 38) and the CH4 pair (49, 50), hidden for a DME that uses two channels only.
constexpr int32_t kUpperChannelButtons[] = {37, 38, 49, 50};
// The lists of the three pages: where list 4 stands and where the scroll bars end.
constexpr int32_t kAspectDmeY = 214, kAspectBarBottom = 325;
constexpr int32_t kSwitcherAspectBarBottom = 212;
constexpr int32_t kDmeAspectDmeY = 145, kDmeAspectBarBottom = 256;

// A null on either side counts as different, even null against null, so message texts can be
// compared without a check first.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
// Message arguments are plain integers that carry a text pointer in some messages and a number in
// others. Use this only under MSG_ITEM and LMSG_BTNSEL; the list and knob messages carry numbers.
const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

// The answers arrive as MSG_ITEM in the Proc of the open page, where TakeValue puts them into the
// model. Every page asks for both items because the Screen Aspect in list 2 depends on both.
void SendReads() {
  Net_SendCommand("read Engineering Setup@System@Format@Switcher Aspect");
  Net_SendCommand("read Engineering Setup@System@Format@DME Aspect");
}

// The knob of a page's rows: 1 .. count, showing the current row. Without rows it runs 1..1
// rather than the reversed 1..0; the pages take no knob value then either way.
void SetKnob(int32_t current, int32_t count) {
  NB_SetRange(kKnob, 1, count > 0 ? count : 1);
  // Rows count from 0 and the knob from 1: row 2 is shown as 3, and KnobRow turns 3 back into 2.
  NB_SetVar(kKnob, current + 1);
}

// A row of a list touched or chosen by the knob (value row + 1); -1 when it is no row.
int32_t KnobRow(intptr_t value, int32_t count) { return value >= 1 && value <= count ? static_cast<int32_t>(value - 1) : -1; }

// The index of the name that the item path ends in after head, -1 when none.
int32_t TailIndex(const char* path, const char* head, const char* const* names, int32_t count) {
  const size_t n = std::strlen(head);
  // A foreign item, such as that of another page's button, ends here with -1, which the callers
  // take as "not mine".
  if (!path || std::strncmp(path, head, n) != 0) return -1;
  // The whole rest of the path has to match. With the bank head, a path ending in "@M/E-2" gives
  // 1, while "@M/E-2x" gives -1.
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(path + n, names[i]) == 0) return i;
  return -1;
}

// The template takes the length from the array, so each page can pass its own id list without a
// count.
template <size_t N>
void GreyWhenLocked(const int32_t (&ids)[N]) {
  // This only adds grey and never removes it. On an unlocked page the buttons are left to the
  // page's own code, such as Aspect_RefreshScreenButton for Clear and Aspect Execute.
  if (!EngSetup_PageLocked()) return;
  for (int32_t id : ids) BT_SetInhibit(id, 1);
}

// The server's aspect values, as every page takes them; which marks follow is the page's.
enum class Taken { None, Switcher, Dme };
// None covers a foreign item as well as a value the parser refused (malformed, or a unit without a
// row); in both cases the pages skip marking and refreshing.
Taken TakeValue(const char* path, const char* value) {
  if (Same(path, kSwitcherAspectItem)) return SwitcherAspect_ParseValue(value) == 0 ? Taken::Switcher : Taken::None;
  if (Same(path, kDmeAspectItem)) return DmeAspect_ParseValue(value) == 0 ? Taken::Dme : Taken::None;
  return Taken::None;
}

// What the three pages do at entry before their own rows: the lists created, the reads sent,
// the tables built (with cells where the page shows them) and derived.
void EnterPage(bool banks, bool dme, int32_t dme_y, int32_t working, int32_t bar_bottom) {
  // The lists have to exist before the tables are built, because building with 1 points the list
  // cells at the rows.
  Aspect_CreateLists(banks, dme, dme_y, working, bar_bottom);
  SendReads();
  // List 2 is on all three pages, so its cells are set every time. The other two tables are
  // rebuilt even where their list is absent, since the Screen Aspect is derived from them.
  Aspect_BuildSwitcherTable(1);
  SwitcherAspect_BuildTable(banks ? 1 : 0);
  DmeAspect_BuildTable(dme ? 1 : 0);
  // Deriving comes after all three tables, as it reads the banks and the channels. Marking is left
  // to the page's Init.
  Aspect_DeriveScreenAspect();
}

}  // namespace

// ---- Aspect page ----

int32_t Aspect_RefreshScreenButton() {
  // Shows the current switcher's Screen Aspect on the three select buttons, flagged as changed
  // when the edit differs from the reported value: edit "4:3" against reported "16:9" is delivered
  // as changed. Without a valid row the select buttons are left as they are, but Clear and Aspect
  // Execute are still updated.
  const int32_t s = Aspects.current_swr;
  if (s >= 0 && s < Aspects.swr_count)
    EngSetup_Deliver(kScreenItem, Aspects.swr[s].screen, !Same(Aspects.swr[s].screen, Aspects.swr_reported[s].screen));
  // On a locked page GreyWhenLocked has greyed these two; setting them here would make them usable
  // again as soon as an edit is pending.
  if (!EngSetup_PageLocked()) {
    // Clear and Aspect Execute are live only while some edit differs from the server. After a
    // change of values the marks therefore have to be renewed before this runs.
    const int32_t grey = Aspect_ChangedAny() ? 0 : 1;
    BT_SetInhibit(kBtnClear, grey);
    BT_SetInhibit(kBtnExecute, grey);
  }
  return 0;
}

// Works downwards: the chosen aspect is written into the banks and DME channels that belong to the
// switcher. It does not call Aspect_DeriveScreenAspect, which would compute the Screen Aspect from
// those values again instead of leaving the operator's choice.
int32_t Aspect_SetScreenAspect(const char* value) {
  const int32_t s = Aspects.current_swr;
  if (s < 0 || s >= Aspects.swr_count || !value) return 1;
  AspectSwitcherRow& row = Aspects.swr[s];
  SafeStrCopy(row.screen, value, sizeof row.screen);
  // "Independ" sets only the row's own text. Banks and channels keep their values, as no single
  // aspect could be given to them.
  if (!Same(value, kIndepend)) {
    // The tables are matched by name and not by index, because each has its own rows and its own
    // count.
    for (int32_t r = 0; r < Aspects.banks_count; ++r) {
      if (!Same(Aspects.banks[r].name, row.name)) continue;
      for (char* v : Aspects.banks[r].bank) SafeStrCopy(v, value, ASPECT_VALUE_SIZE);
    }
    // Without a switcher only the first two DME positions are in use.
    const int32_t positions = Swr_HasFourDmeChannels() ? ASPECT_DME_POSITIONS : 2;
    // A DME belongs to the switcher when its name stands in one of the positions in use. With the
    // switcher's positions "DME1", "DME3", "--", "--", the rows DME1 and DME3 take the value and
    // DME2 is skipped.
    for (int32_t r = 0; r < Aspects.dme_count; ++r) {
      bool mine = false;
      for (int32_t p = 0; p < positions; ++p)
        if (Same(Aspects.dme[r].name, row.dme[p])) mine = true;
      if (!mine) continue;
      // All four channels are written, including CH3 and CH4 of a DME that uses two only.
      for (char* v : Aspects.dme[r].ch) SafeStrCopy(v, value, ASPECT_VALUE_SIZE);
    }
  }
  // The marks come first because the refresh decides from them whether Clear and Aspect Execute
  // are live.
  Aspect_MarkAll();
  Aspect_RefreshScreenButton();
  return 0;
}

int32_t SystemFormatAspectPage_Init(int32_t on) {
  if (!on) return 1;
  // List 2 is the working list here; lists 3 and 4 are shown for reading and as a way to their own
  // pages.
  EnterPage(true, true, kAspectDmeY, 2, kAspectBarBottom);
  // The row is remembered from the last visit, but the tables have just been rebuilt and may be
  // shorter. With 2 rows left, a remembered row 3 becomes 0.
  Aspects.current_swr = Aspect_KeepRow(Aspects.current_swr, Aspects.swr_count);
  if (Aspects.current_swr >= 0) List_SetCurrentRow(2, Aspects.current_swr);
  Aspect_MarkAll();
  Aspect_RefreshScreenButton();
  SetKnob(Aspects.current_swr, Aspects.swr_count);
  // Comes last, so that nothing set during entry makes a button of a locked page live again.
  GreyWhenLocked(kAspectEditButtons);
  return 0;
}

// Server values, list touches, knob turns and button presses all come in here. A touch moves the
// knob and a knob turn moves the list, so the two always show the same row.
int32_t SystemFormatAspectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      // Both lists 3 and 4 are on this page, so the list whose values came in is marked, followed
      // by the Screen Aspect that depends on them.
      const Taken taken = TakeValue(Text(a), Text(b));
      if (taken == Taken::None) break;
      if (taken == Taken::Switcher) SwitcherAspect_MarkChanges();
      else DmeAspect_MarkChanges();
      Aspect_MarkScreenChanges();
      Aspect_RefreshScreenButton();
      break;
    }
    case LMSG_LISTSEL:
      // The row is checked before it is stored, since a list may report a touch where the table
      // has no row.
      if (a == 2 && b >= 0 && b < Aspects.swr_count) {
        Aspects.current_swr = static_cast<int32_t>(b);
        Aspect_RefreshScreenButton();
        NB_SetVar(kKnob, Aspects.current_swr + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob) {
        const int32_t row = KnobRow(b, Aspects.swr_count);
        if (row < 0) break;
        Aspects.current_swr = row;
        List_SetCurrentRow(2, row);
        Aspect_RefreshScreenButton();
      }
      break;
    case LMSG_BTNSEL:
      if (Same(Text(a), kScreenItem)) Aspect_SetScreenAspect(Text(b));
      else if (Same(Text(a), kClearItem)) {
        // Clear puts back the values of all units, not just of the current row, so the button
        // shown for the current row has to be delivered again.
        Aspect_Clear();
        Aspect_RefreshScreenButton();
      } else if (Same(Text(a), kExecuteItem)) {
        // Opens the confirm box only. Nothing is sent and no value changes here, hence no refresh.
        Aspect_AskExecute();
      }
      break;
    case LMSG_LISTAREASEL:
      // Touching the area of a list that is edited elsewhere asks for the page that edits it.
      if (a == 3) RequestedPageId = kSwitcherAspectPage;
      else if (a == 4) RequestedPageId = kDmeAspectPage;
      break;
    default: break;
  }
  return 0;
}

// ---- Switcher Aspect page ----

int32_t SwitcherAspect_RefreshButtons() {
  // Shows the current switcher's edit values on the button pairs. The two buttons of a bank share
  // one item and differ in the value after '#', so one delivery per bank sets both.
  const int32_t r = Aspects.current_banks;
  if (r < 0 || r >= Aspects.banks_count) return 1;
  char item[NET_LINE_SIZE];
  for (int32_t bank = 0; bank < ASPECT_BANKS; ++bank) {
    // The item is built anew for each bank: for bank 1 the head plus "M/E-2", with "4:3" lighting
    // the right one of the pair.
    SafeStrCopy(item, kBankItemHead, sizeof item);
    SafeStrCat(item, AspectBankNames[bank], sizeof item);
    const char* edit = Aspects.banks[r].bank[bank];
    EngSetup_Deliver(item, edit, !Same(edit, Aspects.banks_reported[r].bank[bank]));
  }
  return 0;
}

// Edits one bank, a column of list 3, for the current switcher or for all of them. Only the edit
// copy is written; the reported copy stays as the measure for the marks.
int32_t SwitcherAspect_SetColumn(int32_t bank, const char* value) {
  const int32_t r = Aspects.current_banks;
  if (r < 0 || r >= Aspects.banks_count || bank < 0 || bank >= ASPECT_BANKS || !value) return 1;
  // With a switcher every switcher's bank takes the value.
  const bool all = Swr_HasFourDmeChannels() != 0;
  for (int32_t row = 0; row < Aspects.banks_count; ++row)
    if (all || row == r) SafeStrCopy(Aspects.banks[row].bank[bank], value, ASPECT_VALUE_SIZE);
  // A bank's value can change the Screen Aspect, so it is derived before it is marked. The buttons
  // come last, when values and marks agree.
  Aspect_DeriveScreenAspect();
  Aspect_MarkScreenChanges();
  SwitcherAspect_MarkChanges();
  SwitcherAspect_RefreshButtons();
  return 0;
}

// For a touch in list 3: the list marks the row itself, so only the knob has to follow.
int32_t SwitcherAspect_SelectRow(int32_t row) {
  if (row < 0 || row >= Aspects.banks_count) return -1;
  Aspects.current_banks = row;
  SwitcherAspect_RefreshButtons();
  NB_SetVar(kKnob, row + 1);
  return 0;
}

// The counterpart for the knob: here the list has to follow, and the knob already stands on the
// value.
int32_t SwitcherAspect_KnobSelectRow(int32_t value) {
  const int32_t row = KnobRow(value, Aspects.banks_count);
  if (row < 0) return -1;
  Aspects.current_banks = row;
  List_SetCurrentRow(3, row);
  SwitcherAspect_RefreshButtons();
  return 0;
}

int32_t SystemFormatSwitcherAspectPage_Init(int32_t on) {
  if (!on) return 1;
  // This page has no list 4, so the 0 given for its position has no meaning.
  EnterPage(true, false, 0, 3, kSwitcherAspectBarBottom);
  Aspects.current_banks = Aspect_KeepRow(Aspects.current_banks, Aspects.banks_count);
  // Without rows the current row is -1, which is no row to select.
  if (Aspects.current_banks >= 0) List_SetCurrentRow(3, Aspects.current_banks);
  Aspect_MarkAll();
  SwitcherAspect_RefreshButtons();
  SetKnob(Aspects.current_banks, Aspects.banks_count);
  GreyWhenLocked(kBankButtons);
  return 0;
}

int32_t SystemFormatSwitcherAspectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const Taken taken = TakeValue(Text(a), Text(b));
      if (taken == Taken::None) break;
      // List 2 is marked for either kind of value, as banks and DME channels both enter into the
      // Screen Aspect.
      Aspect_MarkScreenChanges();
      if (taken == Taken::Switcher) {
        SwitcherAspect_MarkChanges();
        SwitcherAspect_RefreshButtons();
      } else {
        // List 4 is not on this page, but its changed flag has to stay right for the Aspect page,
        // where it decides with the others whether Execute is live.
        DmeAspect_MarkChanges();
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 3) SwitcherAspect_SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob) SwitcherAspect_KnobSelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: {
      // Buttons that are no bank button give -1 and are ignored.
      const int32_t bank = TailIndex(Text(a), kBankItemHead, AspectBankNames, ASPECT_BANKS);
      if (bank >= 0) SwitcherAspect_SetColumn(bank, Text(b));
      break;
    }
    case LMSG_LISTAREASEL:
      if (a == 2) RequestedPageId = kAspectPage;
      break;
    default: break;
  }
  return 0;
}

// ---- DME Aspect page ----

int32_t DmeAspect_RefreshButtons() {
  // The counterpart of SwitcherAspect_RefreshButtons for the channels. It delivers all four;
  // DmeAspect_ShowChannelButtons decides separately whether CH3 and CH4 are visible.
  const int32_t r = Aspects.current_dme;
  if (r < 0 || r >= Aspects.dme_count) return 1;
  char item[NET_LINE_SIZE];
  for (int32_t c = 0; c < ASPECT_CHANNELS; ++c) {
    SafeStrCopy(item, kChannelItemHead, sizeof item);
    SafeStrCat(item, kChannelNames[c], sizeof item);
    const char* edit = Aspects.dme[r].ch[c];
    EngSetup_Deliver(item, edit, !Same(edit, Aspects.dme_reported[r].ch[c]));
  }
  return 0;
}

// Has to run after every change of the current row, because the DMEs may differ in model. The
// hidden state is written both ways: going from a two-channel DME to a four-channel one brings the
// buttons back.
int32_t DmeAspect_ShowChannelButtons() {
  const int32_t r = Aspects.current_dme;
  if (r < 0 || r >= Aspects.dme_count || EngSetup_PageLocked()) return 1;
  const int32_t hide = DmeAspect_RowHasTwoChannels(r) ? 1 : 0;
  for (int32_t id : kUpperChannelButtons) BT_SetHidden(id, hide);
  return 0;
}

// Changes the current DME only, whereas SwitcherAspect_SetColumn may write to every switcher.
int32_t DmeAspect_SetChannel(int32_t channel, const char* value) {
  const int32_t r = Aspects.current_dme;
  if (r < 0 || r >= Aspects.dme_count || channel < 0 || channel >= ASPECT_CHANNELS || !value) return 1;
  SafeStrCopy(Aspects.dme[r].ch[channel], value, ASPECT_VALUE_SIZE);
  Aspect_DeriveScreenAspect();
  Aspect_MarkScreenChanges();
  DmeAspect_MarkChanges();
  DmeAspect_RefreshButtons();
  return 0;
}

// A touched row outside the table is refused with -1 and the current row, buttons and knob stay as
// they were.
int32_t DmeAspect_SelectRow(int32_t row) {
  if (row < 0 || row >= Aspects.dme_count) return -1;
  Aspects.current_dme = row;
  DmeAspect_RefreshButtons();
  NB_SetVar(kKnob, row + 1);
  DmeAspect_ShowChannelButtons();
  return 0;
}

int32_t DmeAspect_KnobSelectRow(int32_t value) {
  const int32_t row = KnobRow(value, Aspects.dme_count);
  if (row < 0) return -1;
  Aspects.current_dme = row;
  // The knob does not move the list's own mark, so the row is set here; DmeAspect_SelectRow needs
  // no such step.
  List_SetCurrentRow(4, row);
  DmeAspect_RefreshButtons();
  DmeAspect_ShowChannelButtons();
  return 0;
}

int32_t SystemFormatDmeAspectPage_Init(int32_t on) {
  if (!on) return 1;
  EnterPage(false, true, kDmeAspectDmeY, 4, kDmeAspectBarBottom);
  // Clamped before the buttons are refreshed, as they read their values through this row.
  Aspects.current_dme = Aspect_KeepRow(Aspects.current_dme, Aspects.dme_count);
  if (Aspects.current_dme >= 0) List_SetCurrentRow(4, Aspects.current_dme);
  Aspect_MarkAll();
  DmeAspect_RefreshButtons();
  SetKnob(Aspects.current_dme, Aspects.dme_count);
  GreyWhenLocked(kChannelButtons);
  DmeAspect_ShowChannelButtons();
  return 0;
}

int32_t SystemFormatDmeAspectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const Taken taken = TakeValue(Text(a), Text(b));
      if (taken == Taken::None) break;
      // A DME value may change the Screen Aspect of the switcher that has the DME, so list 2 is
      // marked along with the channels.
      Aspect_MarkScreenChanges();
      if (taken == Taken::Switcher) {
        SwitcherAspect_MarkChanges();
      } else {
        DmeAspect_MarkChanges();
        DmeAspect_RefreshButtons();
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 4) DmeAspect_SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob) DmeAspect_KnobSelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: {
      // The index is that of kChannelNames: an item ending in "@CH3" gives 2 and edits ch[2].
      const int32_t channel = TailIndex(Text(a), kChannelItemHead, kChannelNames, ASPECT_CHANNELS);
      if (channel >= 0) DmeAspect_SetChannel(channel, Text(b));
      break;
    }
    case LMSG_LISTAREASEL:
      if (a == 2) RequestedPageId = kAspectPage;
      break;
    default: break;
  }
  return 0;
}
