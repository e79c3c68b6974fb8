// The Device > GPI Timeline and P-Bus Timeline pages and their Rewind Action pages: their buttons,
// lists and knobs, then the page code the four share, which assigns each GPI output or P-Bus device
// ID the port or action chosen in the second list.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "pages/video/device_pages.h"

namespace {

// Buttons are 84 wide and stand 98 apart, and the id follows the place: id 49 is at 112, and id 52
// is three places on at 112 + 3 * 98 = 406. Unused places keep their id free.
#define TL_BUTTON(id, type, x0, label, item) \
  {id, label, nullptr, type, x0, 448, (x0) + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
constexpr KnobRecord kKnobsEnd = {0, nullptr, 0, 0, 0, nullptr, 0};

}  // namespace

// The text after the page's prefix, such as "Set" or "All OFF", is what OnButton compares, and the
// prefix itself is repeated in PageSpec::local. Rename a command or path in both places.
const ButtonRecord DeviceGpiTimelineButtons[] = {
    TL_BUTTON(49, BT_MOMENTARY, 112, "Set", "LOCAL@Device@GPI Timeline@GPI Timeline@Set#*"),
    TL_BUTTON(50, BT_MOMENTARY, 210, "All OFF", "LOCAL@Device@GPI Timeline@GPI Timeline@All OFF#*"),
    TL_BUTTON(52, BT_JUMP, 406, "Rewind\nAction", "#53110001"),
    TL_BUTTON(54, BT_MOMENTARY, 602, "Test Fire", "LOCAL@Device@GPI Timeline@GPI Timeline@Test Fire#*"),
    {},
};
const ButtonRecord DeviceGpiRewindActionButtons[] = {
    TL_BUTTON(49, BT_MOMENTARY, 112, "Rewind\nAction Set", "LOCAL@Device@GPI Timeline@Rewind Action@Set#*"),
    TL_BUTTON(50, BT_MOMENTARY, 210, "All OFF", "LOCAL@Device@GPI Timeline@Rewind Action@All OFF#*"),
    TL_BUTTON(54, BT_MOMENTARY, 602, "Test Fire", "LOCAL@Device@GPI Timeline@Rewind Action@Test Fire#*"),
    {},
};
// The five ids here are also listed in kPbusTimelineLocked, which greys them in Trigger mode. A
// button added here stays lit in that mode unless its id is added there.
const ButtonRecord DevicePbusTimelineButtons[] = {
    TL_BUTTON(49, BT_MOMENTARY, 112, "Set", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set#*"),
    TL_BUTTON(50, BT_MOMENTARY, 210, "All OFF", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF#*"),
    TL_BUTTON(52, BT_JUMP, 406, "Rewind\nAction", "#53210001"),
    TL_BUTTON(53, BT_JUMP_10KEY, 504, "Direct\nStore", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store#*"),
    TL_BUTTON(54, BT_MOMENTARY, 602, "Test Fire", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire#*"),
    {},
};
// These paths also begin with the P-Bus Timeline page's own prefix. OnButton compares the whole
// remainder, so that page would see "Rewind Action@Set" and not take it for "Set".
const ButtonRecord DevicePbusRewindActionButtons[] = {
    TL_BUTTON(49, BT_MOMENTARY, 112, "Rewind\nAction Set",
              "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set#*"),
    TL_BUTTON(50, BT_MOMENTARY, 210, "All OFF", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@All OFF#*"),
    TL_BUTTON(54, BT_MOMENTARY, 602, "Test Fire", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire#*"),
    {},
};
#undef TL_BUTTON

// List 1 holds the outputs and list 2 the choices, with the zero record closing the table. Init
// fills column 0 with the number and column 1 with the text, so the column order here and the
// List_SetCell calls must agree.
#define GPI_LISTS(title)                                                                                        \
  {1, 2, 8, 100, 76, {"No", title}, {50, 180}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 275, 0},                 \
      {2, 2, 3, 420, 100, {"No", "GPI Port"}, {50, 180}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 100, 189, 0},      \
      {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
const ListRecord DeviceGpiTimelineLists[] = {GPI_LISTS("GPI Output")};
const ListRecord DeviceGpiRewindActionLists[] = {GPI_LISTS("GPI Rewind Action")};
#undef GPI_LISTS
// The P-Bus lists put the device name in column 1 and move the assignment to column 2, and list 3
// is the single cell for the control mode. The 15 in list 1 is not the number of devices the code
// works with; that is PageSpec::rows, 24.
#define PBUS_LISTS(title)                                                                                       \
  {1, 3, 15, 100, 76, {"ID", "Name", title}, {50, 120, 120}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 429, 0}, \
      {2, 2, 4, 480, 100, {"No", "Action"}, {50, 120}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 100, 211, 0},         \
      {3, 1, 1, 480, 250, {"P-Bus Control Mode"}, {170}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 250, 294, 0},          \
      {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
const ListRecord DevicePbusTimelineLists[] = {PBUS_LISTS("Action")};
const ListRecord DevicePbusRewindActionLists[] = {PBUS_LISTS("Rewind Action")};
#undef PBUS_LISTS

// Knobs 1 and 2 move the two lists' selections; knob 3 is pushed for the chosen number.
const KnobRecord DeviceGpiTimelineKnobs[] = {
    {1, "GPI Output\nNo", 16, 1, 8, "Panel@Common@Knob0", 1},
    {2, "GPI Port\nNo", 16, 1, 3, "Panel@Common@Knob1", 1},
    kKnobsEnd,
};
// Knob 1 must span the rows plus knob1_offset, here 1 to 8 for rows 0 to 7. Knob 2 counts the
// choices from 1, so its maximum equals choice_count.
const KnobRecord DeviceGpiRewindActionKnobs[] = {
    {1, "GPI\nR-Action No", 16, 1, 8, "Panel@Common@Knob0", 1},
    {2, "GPI Port\nNo", 16, 1, 3, "Panel@Common@Knob1", 1},
    kKnobsEnd,
};
// Device IDs start at 0, so knob 1 runs from 0 to 23 and equals the row itself.
const KnobRecord DevicePbusTimelineKnobs[] = {
    {1, "ID", 16, 0, 23, "Panel@Common@Knob0", 1},
    {2, "Action", 16, 1, 4, "Panel@Common@Knob1", 1},
    kKnobsEnd,
};

const PageProcPair DeviceGpiTimelinePair = {DeviceGpiTimelinePage_Proc, DeviceGpiTimelinePage_Init};
const PageProcPair DeviceGpiRewindActionPair = {DeviceGpiRewindActionPage_Proc, DeviceGpiRewindActionPage_Init};
const PageProcPair DevicePbusTimelinePair = {DevicePbusTimelinePage_Proc, DevicePbusTimelinePage_Init};
const PageProcPair DevicePbusRewindActionPair = {DevicePbusRewindActionPage_Proc, DevicePbusRewindActionPage_Init};

namespace {

// Makes a whole one-knob table, closed by kKnobsEnd. The number 3 is fixed because RefreshChoices
// sets variable 3 and Proc takes the chosen number from knob 3.
#define PUSHED_KNOB(label, lo, hi) {{3, label, 16, lo, hi, "Panel@Common@Knob2", 1}, kKnobsEnd}
constexpr KnobRecord kScuKnob[] = PUSHED_KNOB("SCU\nPort No", 1, 8);
constexpr KnobRecord kDcuKnob[] = PUSHED_KNOB("DCU\nPort No", 1, 50);
constexpr KnobRecord kStoreKnob[] = PUSHED_KNOB("Store No", 1, 250);
constexpr KnobRecord kRecallKnob[] = PUSHED_KNOB("Recall No", 1, 250);
// The only number here that may be 0, which is why its Choice has floor 0.
constexpr KnobRecord kTriggerKnob[] = PUSHED_KNOB("Trigger No", 0, 15);
#undef PUSHED_KNOB

// These size the arrays in PageState. The row loops run to PageSpec::rows without checking against
// kMaxRows, so raise these before giving a page more rows or choices.
constexpr int32_t kMaxRows = 24, kMaxChoices = 4;
constexpr size_t kText = 16;

// A row of the second list: the kind it sends (none: "OFF,0"), its number's knob and least value.
struct Choice {
  const char* kind;
  const KnobRecord* knob;
  // Init lifts a remembered number to this value. The state starts as zeros, so Store first offers
  // 1, while Trigger may stay at 0. Keep it equal to the knob's minimum.
  int32_t floor;
};
// The index is the row in list 2. OFF must stay at index 0: All OFF sends choices[0], and a pushed
// value of 0 stands for no knob.
constexpr Choice kGpiChoices[] = {{nullptr, nullptr, 0}, {"SCU", kScuKnob, 1}, {"DCU", kDcuKnob, 1}};
constexpr Choice kPbusChoices[] = {
    {nullptr, nullptr, 0}, {"Store", kStoreKnob, 1}, {"Recall", kRecallKnob, 1}, {"Trigger", kTriggerKnob, 0}};

struct PageSpec {
  int32_t rows;                // outputs or device IDs
  // With offset 1, GPI row 0 is shown as 1; with offset 0, P-Bus row 0 is shown as 0. The
  // assignment item is numbered row + 1 in both cases, so P-Bus ID 0 is item 1.
  int32_t knob1_offset;        // knob 1 = row + offset; the ID column shows row + offset too
  const Choice* choices;
  int32_t choice_count;
  const char* item;            // the assignment item up to its number n = row + 1
  // Matched on the first letter of the kind alone. "OFF" starts with a letter in neither set, so
  // it is shown without its number.
  const char* kind_letters;    // kinds shown with their number
  // 8 keeps the seven letters of "Trigger" exactly, and 4 keeps "SCU" or "DCU". It may not exceed
  // the size of Row::kind.
  size_t kind_size;            // kind characters kept, with the terminator
  // 12 leaves 11 characters, enough for "Recall-250"; 8 leaves 7, enough for "DCU-50". A GPI text
  // cut short here would no longer match the one OnSet looks for.
  size_t text_size;            // shown characters, with the terminator
  const char* local;           // the buttons' LOCAL paths up to the command
  const char* test_fire;       // the whole Test Fire command
  const char* tally;           // put true on entry and false on leave; null for none
  bool one_port_one_output;    // Set selects the output already on the chosen port instead
  bool pbus;                   // device names, the control mode and Direct Store
  // The arrow stands 35 to the left of list 2: 420 - 35 = 385 for GPI and 480 - 35 = 445 for
  // P-Bus. Move it along with the list.
  int32_t arrow_x;
  const int32_t* trigger_buttons;  // greyed in Trigger mode; 0 ends
};

constexpr int32_t kPbusTimelineLocked[] = {49, 50, 52, 53, 54, 0};
constexpr int32_t kPbusRewindLocked[] = {49, 50, 54, 0};

const PageSpec kGpiTimeline = {8, 1, kGpiChoices, 3, "Device@GPI Timeline@GPI Output Assign@", "SD", 4, 8,
                               "LOCAL@Device@GPI Timeline@GPI Timeline@", "put Device@GPI Timeline@Test Fire@GPI#true",
                               "Device@GPI Timeline@Tally Back", true, false, 385, nullptr};
const PageSpec kGpiRewind = {8, 1, kGpiChoices, 3, "Device@GPI Timeline@Rewind Action@Set@", "SD", 4, 8,
                             "LOCAL@Device@GPI Timeline@Rewind Action@",
                             "put Device@GPI Timeline@Rewind Action@Test Fire@GPI#0", nullptr, true, false, 385,
                             nullptr};
// Item paths spell "P-BUS" and button paths "P-Bus". Both are compared with case, so the two
// spellings must not be unified.
const PageSpec kPbusTimeline = {24, 0, kPbusChoices, 4, "Device@P-BUS Timeline@Action Assign@0@", "SRT", 8, 12,
                                "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@",
                                "put Device@P-BUS Timeline@Test Fire@P-BUS@0#true", "Device@P-BUS Timeline@Tally Back",
                                false, true, 445, kPbusTimelineLocked};
const PageSpec kPbusRewind = {24, 0, kPbusChoices, 4, "Device@P-BUS Timeline@Rewind Action@Set@0@0@", "SRT", 8, 12,
                              "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@",
                              "put Device@P-BUS Timeline@Rewind Action@Test Fire@P-BUS@0#true", nullptr, false, true,
                              445, kPbusRewindLocked};

// Init passes the addresses of these buffers to List_SetCell once, and later changes are followed
// only by List_Refresh. Keep the rows in storage that outlives the page's display, as the global
// states do.
struct Row {
  char number[4];
  char name[20];
  char text[kText];
  char kind[8];
  int32_t value;
};
// What each page keeps for the whole run: the rows are rebuilt on entry, the selections and chosen
// numbers carry over.
struct PageState {
  Row rows[kMaxRows];
  char choice_number[kMaxChoices][4];
  char choice_text[kMaxChoices][kText];
  // One number per choice, so going from Store to Recall and back finds the Store number again.
  int32_t chosen[kMaxChoices];
  int32_t selected;
  int32_t choice;
  // Compared with choice to tell whether the knob table has to change.
  int32_t pushed;  // the choice whose knob is knob 3, 0 none
  int32_t trigger;  // P-Bus: the control mode is "Trigger"
  char mode_text[11];
};
// Each page has its own state, so a Timeline page and its Rewind Action page remember separate
// selections. Static storage starts as zeros, which means row 0 and OFF.
PageState g_gpi_timeline, g_gpi_rewind, g_pbus_timeline, g_pbus_rewind;

constexpr const char* kPbusControl = "Engineering Setup@Panel@Device Interface@P-Bus Control";
// Followed by the panel number, the device ID and "Name Set", which makes the seven parts OnName
// asks for.
constexpr const char* kPbusNames = "Engineering Setup@DCU@Serial Port Assign@P-Bus@";

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// ---- Lists ------------------------------------------------------------------------------------

void RefreshChoices(const PageSpec& spec, PageState& s) {
  // Rewrites the text of each choice from its chosen number, then brings knob 3 in line with the
  // selected choice. Call it after changing choice or chosen.
  for (int32_t c = 0; c < spec.choice_count; ++c) {
    const Choice& choice = spec.choices[c];
    if (choice.kind) std::snprintf(s.choice_text[c], kText, "%s-%d", choice.kind, s.chosen[c]);
    else SafeStrCopy(s.choice_text[c], "OFF", kText);
  }
  List_Refresh(2);
  // When only the number has changed, the right knob is already in place; pushing again would
  // stack a second table.
  if (s.choice == s.pushed) return;
  // At most one table is pushed at a time. Store to Recall pops one and pushes one; Recall to OFF
  // only pops, as OFF has no knob, and leaves pushed at 0.
  if (s.pushed != 0) NB_PopTable();
  const Choice& choice = spec.choices[s.choice];
  if (choice.knob) {
    NB_PushTable(choice.knob);
    // Comes after the push, so that the value goes to the new knob 3 and it starts at the number
    // remembered for this choice.
    NB_SetVar(3, s.chosen[s.choice]);
  }
  s.pushed = s.choice;
}

// Reached only for the P-Bus pages, the ones with a third list to refresh. Going back to Timeline
// mode runs the same loops with 0 and so undoes the marking.
void ShowControlMode(const PageSpec& spec, PageState& s) {
  const uint8_t attr = s.trigger ? 1 : 0;
  for (int32_t r = 0; r < spec.rows; ++r) List_SetRowAttr(1, r, attr);
  for (int32_t c = 0; c < spec.choice_count; ++c) List_SetRowAttr(2, c, attr);
  for (const int32_t* id = spec.trigger_buttons; id && *id; ++id) BT_SetInhibit(*id, s.trigger);
  for (int32_t list = 1; list <= 3; ++list) List_Refresh(list);
}

// ---- Values -----------------------------------------------------------------------------------

void OnAssignment(const PageSpec& spec, PageState& s, int32_t r, const char* value) {
  // The split needs text it can write to, and the fields point into this copy, so it must last
  // until the end of the function.
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[3];
  // Anything other than a kind and a number leaves the row as it was.
  if (Split_Commas(text, f, 3) != 2) return;
  Row& row = s.rows[r];
  Str_CopyBounded(row.kind, f[0], sizeof row.kind, spec.kind_size - 1);
  Num_Read("Timeline assignment number", f[1], 0, INT32_MAX, &row.value);
  char shown[kText * 2];
  // The empty test must come first: strchr finds the terminator when asked for '\0' and would
  // count an empty kind as a match. "SCU,3" is shown as "SCU-3", and "OFF,0" as "OFF".
  if (row.kind[0] != '\0' && std::strchr(spec.kind_letters, row.kind[0]))
    std::snprintf(shown, sizeof shown, "%s-%s", row.kind, f[1]);
  else
    SafeStrCopy(shown, row.kind, sizeof shown);
  Str_CopyBounded(row.text, shown, kText, spec.text_size - 1);
  List_Refresh(1);
}

void OnName(const PageSpec& spec, PageState& s, const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* p[8];
  if (Split_Path(text, p, 8) != 7 || !Equals(p[6], "Name Set")) return;
  int32_t panel = 0, id = 0;
  // Names are kept per panel; those of another panel's devices are dropped.
  if (!Num_Read(nullptr, p[4], 0, INT32_MAX, &panel) || panel != OwnPanelNumber) return;
  // The ID is used as the row index directly, unlike the assignment number, so this range check
  // also guards the array.
  if (!Num_Read("P-Bus device ID", p[5], 0, spec.rows - 1, &id)) return;
  Str_CopyBounded(s.rows[id].name, value, sizeof s.rows[id].name, 8);
  List_Refresh(1);
}

void OnValue(const PageSpec& spec, PageState& s, const char* path, const char* value) {
  // A missing value is treated as empty text, since the code below copies and compares it.
  if (!value) value = "";
  const size_t n = std::strlen(spec.item);
  if (std::strncmp(path, spec.item, n) == 0) {
    int32_t number = 0;
    // The rest of the path is the item's number, counted from 1: "Device@P-BUS Timeline@Action
    // Assign@0@24" is row 23. The range check keeps number - 1 inside the rows.
    if (Num_Read("Timeline assignment", path + n, 1, spec.rows, &number)) OnAssignment(spec, s, number - 1, value);
    return;
  }
  if (!spec.pbus) return;
  if (std::strstr(path, kPbusNames)) {
    OnName(spec, s, path, value);
  } else if (Equals(path, kPbusControl)) {
    // Any other text returns before the mode or the screen is touched.
    if (Equals(value, "Trigger")) s.trigger = 1;
    else if (Equals(value, "Timeline")) s.trigger = 0;
    else return;
    // Must precede ShowControlMode, which refreshes list 3 where this text is shown.
    SafeStrCopy(s.mode_text, value, sizeof s.mode_text);
    ShowControlMode(spec, s);
  }
}

// ---- Buttons ----------------------------------------------------------------------------------

void SendAssignment(const PageSpec& spec, int32_t r, const Choice& choice, int32_t number) {
  if (choice.kind) Net_SendCommandF("put %s%d#%s,%d", spec.item, r + 1, choice.kind, number);
  else Net_SendCommandF("put %s%d#OFF,0", spec.item, r + 1);
}

void OnSet(const PageSpec& spec, PageState& s) {
  const Choice& choice = spec.choices[s.choice];
  const int32_t number = s.chosen[s.choice];
  // OFF skips the search, because any number of outputs may be off together.
  if (spec.one_port_one_output && choice.kind) {
    char wanted[kText];
    // Must have the same form as the text OnAssignment builds, since the search compares what the
    // rows show.
    std::snprintf(wanted, sizeof wanted, "%s-%d", choice.kind, number);
    for (int32_t r = 0; r < spec.rows; ++r) {
      if (!Equals(s.rows[r].text, wanted)) continue;
      // If output 2 already has SCU-3 and Set is pressed on output 5 with SCU 3, the selection
      // moves to row 1, knob 1 goes to 2 and nothing is sent. To move the port, output 2 must
      // first be given something else.
      s.selected = r;
      List_SetCurrentRow(1, r);
      NB_SetVar(1, r + spec.knob1_offset);
      return;
    }
  }
  SendAssignment(spec, s.selected, choice, number);
}

// The Direct Store keypad answers for the ID then selected.
int32_t g_direct_store_id = 0;
// The keypad passes a pointer to a double, and null ends it without a command. The ID is sent plus
// 1, so device 0 is stored as item 1.
int32_t OnDirectStore(intptr_t value) {
  const double* number = reinterpret_cast<const double*>(value);
  if (!number) return 0;
  Net_SendCommandF("put Device@P-BUS Timeline@Direct Store@0@%d#%d", g_direct_store_id + 1, static_cast<int32_t>(*number));
  return 0;
}

void OnButton(const PageSpec& spec, PageState& s, const char* path) {
  const size_t n = std::strlen(spec.local);
  // A path from outside this page's prefix is ignored, and so is a null one.
  if (!path || std::strncmp(path, spec.local, n) != 0) return;
  // In Trigger mode the P-Bus is driven from elsewhere: the pages refuse every command.
  if (s.trigger) return;
  const char* command = path + n;
  if (Equals(command, "Set")) {
    OnSet(spec, s);
  } else if (Equals(command, "All OFF")) {
    // Sends one command per row, 8 for GPI and 24 for P-Bus, whatever the rows now hold.
    for (int32_t r = 0; r < spec.rows; ++r) SendAssignment(spec, r, spec.choices[0], 0);
  } else if (Equals(command, "Test Fire")) {
    Net_SendCommand(spec.test_fire);
  } else if (Equals(command, "Direct Store") && spec.pbus) {
    // Taken before the keypad opens, so a selection moved while it is up does not redirect the
    // answer.
    g_direct_store_id = s.selected;
    Page_Redraw();
    Box_Open(BOX_NUMPAD, "Direct Store", BoxArg("1"), BoxArg("250"), 0, BoxArg(&OnDirectStore));
  }
}

// ---- Entry and messages -----------------------------------------------------------------------

void Subscribe(const PageSpec& spec, const char* verb) {
  if (spec.pbus) Net_SendCommandF("%s %s", verb, kPbusControl);
  for (int32_t n = 1; n <= spec.rows; ++n) {
    // The name item takes the device ID from 0, the assignment item counts from 1, hence n - 1
    // here and n below.
    if (spec.pbus) Net_SendCommandF("%s %s%d@%d@Name Set", verb, kPbusNames, OwnPanelNumber, n - 1);
    Net_SendCommandF("%s %s%d", verb, spec.item, n);
  }
}

int32_t Init(const PageSpec& spec, PageState& s, int32_t on) {
  // Leaving gives up the tally and the subscriptions but keeps the state, which the next entry
  // picks up.
  if (!on) {
    if (spec.tally) Net_SendCommandF("put %s#false", spec.tally);
    Subscribe(spec, "remove");
    return 1;
  }
  if (spec.tally) Net_SendCommandF("put %s#true", spec.tally);
  Subscribe(spec, "add");
  for (int32_t r = 0; r < spec.rows; ++r) {
    Row& row = s.rows[r];
    // Drops the texts of the last visit; the subscribed items fill them in again.
    row = Row{};
    std::snprintf(row.number, sizeof row.number, "%d", r + spec.knob1_offset);
    List_SetCell(1, 0, r, row.number);
    if (spec.pbus) {
      List_SetCell(1, 1, r, row.name);
      List_SetCell(1, 2, r, row.text);
    } else {
      List_SetCell(1, 1, r, row.text);
    }
  }
  for (int32_t c = 0; c < spec.choice_count && c < kMaxChoices; ++c) {
    std::snprintf(s.choice_number[c], sizeof s.choice_number[c], "%d", c + 1);
    List_SetCell(2, 0, c, s.choice_number[c]);
    List_SetCell(2, 1, c, s.choice_text[c]);
    // Done before RefreshChoices, which prints these numbers and sets knob 3 from them.
    if (s.chosen[c] < spec.choices[c].floor) s.chosen[c] = spec.choices[c].floor;
  }
  if (spec.pbus) {
    // Treated as Timeline mode until the control item reports otherwise.
    s.trigger = 0;
    s.mode_text[0] = '\0';
    List_SetCell(3, 0, 0, s.mode_text);
  }
  // The remembered selections index the row and choice arrays, so they are brought back into range
  // first.
  if (s.selected < 0 || s.selected >= spec.rows) s.selected = 0;
  if (s.choice < 0 || s.choice >= spec.choice_count) s.choice = 0;
  List_SetCurrentRow(1, s.selected);
  List_SetCurrentRow(2, s.choice);
  NB_SetVar(1, s.selected + spec.knob1_offset);
  NB_SetVar(2, s.choice + 1);
  // Without this a remembered choice would equal the old pushed value, and RefreshChoices would
  // return before pushing its knob.
  s.pushed = 0;
  RefreshChoices(spec, s);
  Blit_SurfaceUpd(spec.arrow_x, 150, Graphics_Image(IMG_hidariya));
  return 0;
}

// Keeps each list and its knob in step: a list selection sets the knob variable, and a knob turn
// sets the list row. Both check the range before storing, as the stored values are used as
// indexes.
int32_t Proc(const PageSpec& spec, PageState& s, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(spec, s, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < spec.rows) {
        s.selected = static_cast<int32_t>(b);
        NB_SetVar(1, s.selected + spec.knob1_offset);
      } else if (a == 2 && b >= 0 && b < spec.choice_count) {
        s.choice = static_cast<int32_t>(b);
        NB_SetVar(2, s.choice + 1);
        RefreshChoices(spec, s);
      }
      break;
    case LMSG_KNOBVAR:
      // Takes the offset off before checking: on a GPI page 8 gives row 7, and 0 gives -1 and is
      // dropped.
      if (a == 1 && b - spec.knob1_offset >= 0 && b - spec.knob1_offset < spec.rows) {
        s.selected = static_cast<int32_t>(b - spec.knob1_offset);
        List_SetCurrentRow(1, s.selected);
      } else if (a == 2 && b >= 1 && b <= spec.choice_count) {
        s.choice = static_cast<int32_t>(b - 1);
        List_SetCurrentRow(2, s.choice);
        RefreshChoices(spec, s);
      } else if (a == 3) {
        const KnobRecord* knob = spec.choices[s.choice].knob;
        // The limits are those of the selected choice, so 200 is accepted for Store but not for
        // Trigger. With OFF there is no knob and the message is dropped.
        if (!knob || b < knob->minimum || b > knob->maximum) break;
        s.chosen[s.choice] = static_cast<int32_t>(b);
        // The choice is unchanged here, so this only rewrites the texts and refreshes list 2.
        RefreshChoices(spec, s);
      }
      break;
    case LMSG_BTNSEL: OnButton(spec, s, reinterpret_cast<const char*>(a)); break;
    default: break;
  }
  return 0;
}

}  // namespace

// These wrappers tie a page to its spec and state. Init and Proc of one page must name the same
// two, or messages would change rows that are not on the screen.
int32_t DeviceGpiTimelinePage_Init(int32_t on) { return Init(kGpiTimeline, g_gpi_timeline, on); }
int32_t DeviceGpiTimelinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kGpiTimeline, g_gpi_timeline, code, a, b);
}
int32_t DeviceGpiRewindActionPage_Init(int32_t on) { return Init(kGpiRewind, g_gpi_rewind, on); }
int32_t DeviceGpiRewindActionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kGpiRewind, g_gpi_rewind, code, a, b);
}
int32_t DevicePbusTimelinePage_Init(int32_t on) { return Init(kPbusTimeline, g_pbus_timeline, on); }
int32_t DevicePbusTimelinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kPbusTimeline, g_pbus_timeline, code, a, b);
}
int32_t DevicePbusRewindActionPage_Init(int32_t on) { return Init(kPbusRewind, g_pbus_rewind, on); }
int32_t DevicePbusRewindActionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kPbusRewind, g_pbus_rewind, code, a, b);
}
