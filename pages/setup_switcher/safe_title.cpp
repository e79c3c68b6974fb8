// The Safe Title page: the safe-title markers of every output (two boxes, a centre cross and a
// grid), switched and sized for the chosen output by keys and a knob column that follows the boxes.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_switcher/output_settings.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

#if SW_ME_COUNT == 4
#include "build4/switcher_pages4.h"
#endif

// Keeps the marker settings of each output as text in st.rows and shows them as list rows, keys
// and knobs. Init builds the page, reads the settings of the whole table and adds the items of the
// current output; MoveTo shifts those items with the selection. A report goes from Proc to
// OnListValue or OnItemValue, which store it and redraw the row; an item report for the current
// output also updates its keys and knob column. Commands go out as put, and the stored text
// changes when the report returns.
#define SW_SAFE SW_OUTPUT "@Safe Title"
// Key items have LOCAL@ in front, by which Proc tells them from server reports. The prefix itself
// ends in "Safe Title", which OnKey has to allow for.
#define SW_SAFE_KEY "LOCAL@" SW_SAFE

namespace {

// The ten columns follow the first ten Field values in the same order.
constexpr ListRecord kList[] = {
    {1, 10, 7, 100, 76,
     {"Out No", "Output", "Box1", "(Size)", "Box2", "(Size)", "(Lum)", "Cross", "Grid", "(Size)"},
     {55, 95, 50, 50, 50, 50, 50, 55, 50, 50}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
constexpr const char* kBox1Adjust = "Box1 Adjust";
constexpr const char* kBox2Adjust = "Box2 Adjust";
constexpr const char* kGridAdjust = "Grid Adjust";
constexpr const char* kGridSize = "Grid Size";
constexpr ButtonRecord Key(int32_t id, int32_t type, const char* label, const char* caption, const char* item,
                           KnobLink link = KNOB_NONE) {
  return SwButton(id, type, label, caption, item, link);
}
// Keys 33 to 38 and 49 to 54 adjust one marker each and are freed only while that marker and Safe
// Title are both on.
constexpr ButtonRecord kButtons[] = {
    Key(17, BT_TOGGLE, "Safe Title", nullptr, SW_SAFE_KEY "@Safe Title#*"),
    Key(18, BT_TOGGLE, "Box1", nullptr, SW_SAFE_KEY "@Box1#*", KNOB_SELECT_ONLY),
    Key(19, BT_TOGGLE, "Box2", nullptr, SW_SAFE_KEY "@Box2#*", KNOB_SELECT_ONLY),
    Key(20, BT_TOGGLE, "Cross", nullptr, SW_SAFE_KEY "@Cross#*"),
    Key(21, BT_TOGGLE, "Grid", nullptr, SW_SAFE_KEY "@Grid#*"),
    Key(33, BT_SELECT, "16:9", kBox1Adjust, SW_SAFE_KEY "@Box1 Adjust#16:9"),
    Key(34, BT_SELECT, "14:9", kBox1Adjust, SW_SAFE_KEY "@Box1 Adjust#14:9"),
    Key(35, BT_SELECT, "4:3", kBox1Adjust, SW_SAFE_KEY "@Box1 Adjust#4:3"),
    Key(36, BT_SELECT, "16:9", kBox2Adjust, SW_SAFE_KEY "@Box2 Adjust#16:9"),
    Key(37, BT_SELECT, "14:9", kBox2Adjust, SW_SAFE_KEY "@Box2 Adjust#14:9"),
    Key(38, BT_SELECT, "4:3", kBox2Adjust, SW_SAFE_KEY "@Box2 Adjust#4:3"),
    Key(49, BT_SELECT, "16:9", kGridAdjust, SW_SAFE_KEY "@Grid Adjust#16:9"),
    Key(50, BT_SELECT, "4:3", kGridAdjust, SW_SAFE_KEY "@Grid Adjust#4:3"),
    Key(51, BT_SELECT, "80.00%", kGridSize, SW_SAFE_KEY "@Grid Size#80.00"),
    Key(52, BT_SELECT, "85.00%", kGridSize, SW_SAFE_KEY "@Grid Size#85.00"),
    Key(53, BT_SELECT, "90.00%", kGridSize, SW_SAFE_KEY "@Grid Size#90.00"),
    Key(54, BT_SELECT, "100.00%", kGridSize, SW_SAFE_KEY "@Grid Size#100.00"),
    SW_BUTTONS_END,
};
// Knob 2 is the size in both box sets; the target of the current row tells which box it belongs
// to.
constexpr KnobRecord kBox1Knobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {2, "Box Size", 2, 50.00, 100.00, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr KnobRecord kBox2Knobs[] = {
    {1, "Output No", 16, 1, SW_OUTPUTS, "Panel@Common@Knob0", 1},
    {2, "Box Size", 2, 50.00, 100.00, "Panel@Common@Knob1", 1},
    {3, "Luminance", 2, 0.00, 100.00, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// The items of one output. Init reads them for every output, but they are added for the current
// one alone.
constexpr const char* kSuffixes[] = {"@Safe Title", "@Box1",  "@Box1 Adjust", "@Box1@Box Size",
                                     "@Box2",       "@Box2 Adjust", "@Box2@Box Size", "@Box2@Luminance",
                                     "@Cross",      "@Grid",  "@Grid Adjust", "@Grid Size"};

constexpr size_t kText = 64;
// Up to F_GRID_SIZE a value is also the list column, and ShowRow loops over them. The on/off
// states after it have no column, so a new column must go before F_BOX1.
enum Field : int32_t {
  F_NUMBER, F_NAME, F_BOX1_ASPECT, F_BOX1_SIZE, F_BOX2_ASPECT, F_BOX2_SIZE, F_LUMINANCE, F_CROSS, F_GRID_ASPECT,
  F_GRID_SIZE,  // the ten list columns
  F_BOX1, F_BOX2, F_GRID, F_SAFE, F_COUNT
};
// text holds the reported values, with " " for a field not reported yet. The on/off fields keep
// "true" or "false", but F_CROSS keeps the shown "On" or "Off".
struct SafeRow {
  char text[F_COUNT][kText];
  int32_t target;  // the knob set the row last showed: 0 none, 1 Box1, 2 Box2
  bool safe_off;   // the server reported Safe Title off
};
// The knob set on screen, one for the whole page, whereas the target in SafeRow is remembered per
// output.
enum KnobMode : int32_t { MODE_NONE = 0, MODE_OUTPUT = 1, MODE_BOX1 = 2, MODE_BOX2 = 3 };
struct SafeState {
  SafeRow rows[SW_OUTPUTS];
  char previous[3][kText];  // Box1, Box2, Safe Title of the last report
  int32_t current, previous_row;
  int32_t mode;
  // The box mask noted by OnBoxStateValue, -1 when none is held.
  int32_t last_mask;
};
SafeState st;

SafeRow& Cur() { return st.rows[st.current]; }
// An unreported " " counts as off. F_CROSS does not hold "true", so it cannot be asked through
// here; LightCross compares with "On".
bool On(const SafeRow& r, Field f) { return std::strcmp(r.text[f], "true") == 0; }
bool Locked() { return EngSetup_PageLocked() != 0; }
bool FixedRow(int32_t row) {
  return OutputName_3dPairState(row, st.rows[row].text[F_NAME]) != 0 || SwOutput_Is4kLinkedOutput(row);
}
// 1 when the current row's output was switched off for its source.
int32_t ForceOffNamed() {
#if SW_ME_COUNT == 4
  return SwitcherSafeTitlePage_ForceOff();
#else
  return 0;
#endif
}

void SendItems(const char* verb, int32_t n) {
  for (const char* suffix : kSuffixes) Net_SendCommandF("%s " SW_SAFE "@%d%s", verb, n, suffix);
}

void ShowRow(int32_t row) {
  SafeRow& r = st.rows[row];
  for (int32_t c = F_NUMBER; c <= F_GRID_SIZE; ++c) List_SetCell(1, c, row, r.text[c]);
  // Safe Title has no column: its off state shows in the row's attribute, as do a fixed output and
  // one on an output-type source.
  List_SetRowAttr(1, row, FixedRow(row) || r.safe_off || SwOutput_OnOutputTypeSource(row) ? 1 : 0);
  List_Refresh(1);
}

void Set(SafeRow& r, Field f, const char* value) { SafeStrCopy(r.text[f], value, kText); }
const char* CrossText(const char* value) {
  if (std::strcmp(value, "true") == 0) return "On";
  return std::strcmp(value, "false") == 0 ? "Off" : " ";
}

// ---- Keys -------------------------------------------------------------------------------------

void Light(const char* element, bool on) { Local_PostF(SW_SAFE_KEY "@%s#%s", element, on ? "true" : "false"); }

// Safe Title is the master switch. Off inhibits the other sixteen keys; on frees the four marker
// keys and the adjust keys of those markers that are on.
void ShowSafeTitleKey() {
  if (Locked()) return;
  const SafeRow& r = Cur();
  if (On(r, F_SAFE)) {
    Light("Safe Title", true);
    SwButtons_Inhibit({18, 19, 20, 21}, 0);
    if (On(r, F_BOX1)) SwButtons_Inhibit({33, 34, 35}, 0);
    if (On(r, F_BOX2)) SwButtons_Inhibit({36, 37, 38}, 0);
    if (On(r, F_GRID)) SwButtons_Inhibit({49, 50, 51, 52, 53, 54}, 0);
  } else {
    Light("Safe Title", false);
    SwButtons_Inhibit({18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
  }
}
// The light follows the marker's own state, but its adjust keys also need Safe Title on.
void ShowMarkerKey(Field f, const char* element, std::initializer_list<int32_t> keys) {
  if (Locked()) return;
  const SafeRow& r = Cur();
  if (On(r, f)) {
    Light(element, true);
    if (On(r, F_SAFE)) SwButtons_Inhibit(keys, 0);
  } else {
    Light(element, false);
    SwButtons_Inhibit(keys);
  }
}
void ShowBox1Key() { ShowMarkerKey(F_BOX1, "Box1", {33, 34, 35}); }
void ShowBox2Key() { ShowMarkerKey(F_BOX2, "Box2", {36, 37, 38}); }
void ShowGridKey() { ShowMarkerKey(F_GRID, "Grid", {49, 50, 51, 52, 53, 54}); }

// Runs after the other key updates, which may have freed keys of a fixed output. For an output
// that is not fixed it frees key 17, which a fixed one before it may have left inhibited.
void UpdateFixedKeys() {
  if (ForceOffNamed()) return;
  if (Locked() || (!SwOutput_3dMode() && !SwOutput_4kMode())) return;
  if (FixedRow(st.current))
    SwButtons_Inhibit({17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
  else
    BT_SetInhibit(17, 0);
}

// The value lights of the aspect and size keys, when the row's text is one of the keys' values.
void LightValue(const char* element, const char* text, std::initializer_list<const char*> values) {
  // A size set by knob, such as 87.50, matches no key and posts nothing.
  for (const char* v : values)
    if (std::strcmp(text, v) == 0) Local_PostF(SW_SAFE_KEY "@%s#%s", element, text);
}
void LightCross() { Light("Cross", std::strcmp(Cur().text[F_CROSS], "On") == 0); }
void LightValues() {
  const SafeRow& r = Cur();
  LightValue(kBox1Adjust, r.text[F_BOX1_ASPECT], {"16:9", "14:9", "4:3"});
  LightValue(kBox2Adjust, r.text[F_BOX2_ASPECT], {"16:9", "14:9", "4:3"});
  LightValue(kGridAdjust, r.text[F_GRID_ASPECT], {"16:9", "4:3"});
  LightValue(kGridSize, r.text[F_GRID_SIZE], {"80.00", "85.00", "90.00", "100.00"});
}

void RefreshKeys() {
  ShowSafeTitleKey();
  ShowBox1Key();
  ShowBox2Key();
  ShowGridKey();
  LightCross();
  LightValues();
  UpdateFixedKeys();
}

// ---- Knob column ------------------------------------------------------------------------------

void Build(const KnobRecord* table, const char* title, int32_t mode) {
  NB_ClearTable();
  NB_Create(table, title);
  NB_SetRange(1, 1, SW_OUTPUTS);
  NB_SetVar(1, st.current + 1);
  st.mode = mode;
}
// The target is cleared even when the column needs no change, so UpdateKnobs picks a box afresh
// when the selection comes back to this row.
void ShowOutputKnob() {
  Cur().target = 0;
  if (st.mode == MODE_OUTPUT) return;
  BT_Select(-1);
  Build(SwitcherOutputNoKnobs, "", MODE_OUTPUT);
}
// Writes only where the row's target and the column on screen agree; otherwise knob 2 could show
// the size of the other box.
void ShowKnobValues() {
  const SafeRow& r = Cur();
  if (r.target == 1 && st.mode == MODE_BOX1) {
    NB_SetDispVar(2, std::atof(r.text[F_BOX1_SIZE]));
  } else if (r.target == 2 && st.mode == MODE_BOX2) {
    NB_SetDispVar(2, std::atof(r.text[F_BOX2_SIZE]));
    NB_SetDispVar(3, std::atof(r.text[F_LUMINANCE]));
  }
}
// The values the row already holds go on the new set at once: a wheel turn before the next report
// steps from the shown size, not from the knob's range minimum.
void ShowBoxKnobs(int32_t box) {
  Cur().target = box;
  const int32_t mode = box == 1 ? MODE_BOX1 : MODE_BOX2;
  if (st.mode != mode) Build(box == 1 ? kBox1Knobs : kBox2Knobs, box == 1 ? "Box1" : "Box2", mode);
  // The selected key also tells OnSizeKnob which box is meant when a row has no target.
  BT_Select(box == 1 ? 18 : 19);
  ShowKnobValues();
}
// Bit 0 is Box1 and bit 1 is Box2, so both on gives 3.
int32_t BoxMask(const SafeRow& r) { return (On(r, F_BOX1) ? 1 : 0) | (On(r, F_BOX2) ? 2 : 0); }

// Chooses the column after the selection has moved. MoveTo must have run before it, because the
// last test compares with the row just left.
void UpdateKnobs() {
  const SafeRow& r = Cur();
  if (Locked() || FixedRow(st.current) || !On(r, F_SAFE) || BoxMask(r) == 0) {
    if (BoxMask(r) == 0) st.last_mask = -1;
    ShowOutputKnob();
    return;
  }
  const int32_t target = r.target;
  if (target == 0) {
    // With both boxes on, Box1 gets the knobs first.
    ShowBoxKnobs(On(r, F_BOX1) ? 1 : 2);
    return;
  }
  // If the output just left had the same target, its column already stands, and the ShowKnobValues
  // call in Proc puts the new sizes on it.
  if (target != st.rows[st.previous_row].target) ShowBoxKnobs(target);
}

// ---- Values -----------------------------------------------------------------------------------

void OnListValue(const char* value) {
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[11] = {};
  // A line with a different number of fields is dropped whole.
  if (Split_Commas(text, field, 11) != 10) return;
  int32_t n = 0;
  if (!Num_Read("Safe Title output", field[0], 1, SW_OUTPUTS, &n)) return;
  const int32_t row = n - 1;
  SafeRow& r = st.rows[row];
  Set(r, F_NAME, field[1]);
  // Index 11 is the space after "DME Monitor", so "Video" is cut off.
  if (SwOutput_3dMode() && std::strcmp(r.text[F_NAME], "DME Monitor Video") == 0) r.text[F_NAME][11] = '\0';
  // Comes after the cut, since the pairing rule goes by the name the row shows.
  if (OutputName_3dPairState(row, r.text[F_NAME]) == 2 || SwOutput_Is4kLinkedOutput(row)) Set(r, F_NAME, "--");
  // Fields 2 to 6 arrive in this order; field 7 is the cross, 8 and 9 are the grid.
  const Field columns[] = {F_BOX1_ASPECT, F_BOX1_SIZE, F_BOX2_ASPECT, F_BOX2_SIZE, F_LUMINANCE};
  for (int32_t k = 0; k < 5; ++k) Set(r, columns[k], field[k + 2]);
  Set(r, F_CROSS, CrossText(field[7]));
  Set(r, F_GRID_ASPECT, field[8]);
  Set(r, F_GRID_SIZE, field[9]);
  SwOutput_MarkNamed(row, r.text[F_NAME]);
  ShowRow(row);
  if (row == st.current) ForceOffNamed();
}

// The output and the element of an item path under the page prefix; false for another path or an
// output outside the table.
bool ItemOf(const char* path, int32_t* row, const char** element) {
  constexpr const char kHead[] = SW_SAFE "@";
  if (!sw::StartsWith(path, kHead)) return false;
  // For a path ending in @Safe Title@12@Box1 Adjust, rest starts at "12", the row becomes 11 and
  // the element is "@Box1 Adjust" with its '@'.
  const char* rest = path + sizeof kHead - 1;
  const char* at = std::strchr(rest, '@');
  if (!at) return false;
  char number[8];
  const size_t length = static_cast<size_t>(at - rest);
  // An empty number, or one of eight characters or more, is refused before the copy, which leaves
  // room for the terminator.
  if (length == 0 || length >= sizeof number) return false;
  std::memcpy(number, rest, length);
  number[length] = '\0';
  int32_t n = 0;
  if (!Num_Read(nullptr, number, 1, SW_OUTPUTS, &n)) return false;
  *row = n - 1;
  *element = at;
  return true;
}

// The field an element sets; F_COUNT for none.
Field FieldOf(const char* element, const char* path) {
  struct Element {
    const char* name;
    Field field;
  };
  constexpr Element kElements[] = {
      {"@Box1", F_BOX1},           {"@Box1 Adjust", F_BOX1_ASPECT}, {"@Box1@Box Size", F_BOX1_SIZE},
      {"@Box2", F_BOX2},           {"@Box2 Adjust", F_BOX2_ASPECT}, {"@Box2@Box Size", F_BOX2_SIZE},
      {"@Box2@Luminance", F_LUMINANCE}, {"@Cross", F_CROSS},       {"@Grid", F_GRID},
      {"@Grid Adjust", F_GRID_ASPECT}, {"@Grid Size", F_GRID_SIZE},
  };
  // The prefix ends in "Safe Title" too: the element is the path's second occurrence.
  if (CountOccurrences(path, "@Safe Title") == 2 && std::strcmp(element, "@Safe Title") == 0) return F_SAFE;
  // Whole elements are compared, because "@Box1" is also the beginning of "@Box1 Adjust" and
  // "@Box1@Box Size".
  for (const Element& e : kElements)
    if (std::strcmp(element, e.name) == 0) return e.field;
  return F_COUNT;
}

// Moves the knob column after a box or Safe Title report for the current output. The row already
// holds the new value here, and st.previous the one before it.
void OnBoxStateValue(Field f, const char* value) {
  if (Locked()) return;
  SafeRow& r = Cur();
  const bool box = f == F_BOX1 || f == F_BOX2;
  // A box report on a fixed output, or Safe Title going off, calls for the output knob alone.
  if ((box && FixedRow(st.current)) || (f == F_SAFE && std::strcmp(value, "true") != 0)) {
    const int32_t mask = BoxMask(r);
    // stale means the column belongs to a box that is off. If the mask is also the one last noted,
    // the column is left as it is.
    const bool stale = (st.mode == MODE_BOX1 && !On(r, F_BOX1)) || (st.mode == MODE_BOX2 && !On(r, F_BOX2));
    if (!(mask == st.last_mask && stale)) {
      ShowOutputKnob();
      st.last_mask = mask;
    }
    return;
  }
  // Safe Title coming on does not move the column.
  if (!box) return;
  if (!On(r, F_SAFE)) {
    ShowOutputKnob();
    return;
  }
  const int32_t which = f == F_BOX1 ? 1 : 2;
  const char* previous = st.previous[which - 1];
  // A repeated report must not move the knobs, or it would take the column away from the other
  // box.
  if (std::strcmp(previous, r.text[f]) == 0) return;
  if (On(r, f)) {
    // A change from "false" to "true" brings up this box's knobs. A first report, with " " before
    // it, does so only if the box was the target already.
    if (std::strcmp(previous, " ") != 0 || r.target == which) ShowBoxKnobs(which);
    else if (r.target == 0) ShowOutputKnob();
  } else if (r.target == 3 - which) {
    // 3 - which is the other box: when Box2 goes off while Box1 has the knobs, Box1 keeps them.
    // When the box that has the knobs goes off, the column falls back to the output knob.
    ShowBoxKnobs(3 - which);
  } else {
    ShowOutputKnob();
  }
}

void OnItemValue(const char* path, const char* value) {
  int32_t row = 0;
  const char* element = nullptr;
  if (!ItemOf(path, &row, &element)) return;
  const Field f = FieldOf(element, path);
  if (f == F_COUNT) return;
  SafeRow& r = st.rows[row];
  const bool current = row == st.current;
  // The old texts are saved before Set overwrites them, because OnBoxStateValue compares old with
  // new.
  if (current && f == F_BOX1) SafeStrCopy(st.previous[0], r.text[F_BOX1], kText);
  if (current && f == F_BOX2) SafeStrCopy(st.previous[1], r.text[F_BOX2], kText);
  if (current && f == F_SAFE) SafeStrCopy(st.previous[2], r.text[F_SAFE], kText);
  Set(r, f, f == F_CROSS ? CrossText(value) : value);
  if (f == F_SAFE) r.safe_off = std::strcmp(value, "true") != 0;
  ShowRow(row);
  // Reports for other outputs, such as the replies to the reads in Init, end with their list row.
  if (!current) return;
  switch (f) {
    case F_SAFE: ShowSafeTitleKey(); break;
    case F_BOX1: ShowBox1Key(); break;
    case F_BOX2: ShowBox2Key(); break;
    case F_GRID: ShowGridKey(); break;
    case F_CROSS: LightCross(); break;
    case F_BOX1_ASPECT:
    case F_BOX2_ASPECT:
    case F_GRID_ASPECT:
    case F_GRID_SIZE: LightValues(); break;
    default: break;
  }
  UpdateFixedKeys();
  if (f == F_BOX1 || f == F_BOX2 || f == F_SAFE) OnBoxStateValue(f, value);
}

// ---- Commands ---------------------------------------------------------------------------------

void Toggle(Field f, const char* suffix, const char* on_text) {
  // Sends the opposite of the stored state, so an unreported " " asks for "true". The cross passes
  // "On", the text its field keeps.
  Net_SendCommandF("put " SW_SAFE "@%d%s#%s", st.current + 1, suffix,
                   std::strcmp(Cur().text[f], on_text) == 0 ? "false" : "true");
}
// Two decimals are sent: 87.5 for Box1 on output 3 goes out as @3@Box1@Box Size#87.50.
void PutKnob(const char* suffix, double v) { Net_SendCommandF("put " SW_SAFE "@%d%s#%.2f", st.current + 1, suffix, v); }

void OnBoxKey(int32_t box) {
  SafeRow& r = Cur();
  const Field f = box == 1 ? F_BOX1 : F_BOX2;
  // Pressing a box that is on but does not have the knobs hands them over without a command; the
  // next press switches the box off.
  if (On(r, f) && r.target != box) ShowBoxKnobs(box);
  else Toggle(f, box == 1 ? "@Box1" : "@Box2", "true");
  st.last_mask = -1;
}

void OnKey(const char* path, const char* value) {
  if (!sw::StartsWith(path, SW_SAFE_KEY "@")) return;
  const char* element = path + sizeof SW_SAFE_KEY - 1;
  // The prefix holds "@Safe Title" once, so a second one is the element of the Safe Title key
  // itself.
  if (CountOccurrences(path, "@Safe Title") == 2) Toggle(F_SAFE, "@Safe Title", "true");
  else if (std::strcmp(element, "@Box1") == 0) OnBoxKey(1);
  else if (std::strcmp(element, "@Box2") == 0) OnBoxKey(2);
  else if (std::strcmp(element, "@Cross") == 0) Toggle(F_CROSS, "@Cross", "On");
  else if (std::strcmp(element, "@Grid") == 0) Toggle(F_GRID, "@Grid", "true");
  else
    for (const char* e : {"@Box1 Adjust", "@Box2 Adjust", "@Grid Adjust", "@Grid Size"})
      if (std::strcmp(element, e) == 0) Net_SendCommandF("put " SW_SAFE "@%d%s#%s", st.current + 1, e, value);
}

void MoveTo(int32_t row) {
  // Saved before st.current changes, for the comparison of targets in UpdateKnobs.
  st.previous_row = st.current;
  SendItems("remove", st.current + 1);
  st.current = row;
  // The marker keys are not redrawn here; OnItemValue does that as values of the new output
  // arrive.
  SendItems("add", st.current + 1);
}

void OnSizeKnob(double v) {
  const int32_t row = List_GetCurrentRow(1);
  // The list decides the output, so the size goes to the row that is selected on screen.
  if (row >= 0 && row < SW_OUTPUTS) st.current = row;
  SafeRow& r = Cur();
  if (r.target == 0) {
    // Without a target, the selected box key names the box; if neither is selected, the turn is
    // dropped.
    if (BT_GetSelected() == 18) r.target = 1;
    else if (BT_GetSelected() == 19) r.target = 2;
    else return;
  }
  PutKnob(r.target == 1 ? "@Box1@Box Size" : "@Box2@Box Size", v);
}

}  // namespace

const ListRecord SwitcherSafeTitleLists[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
const ButtonRecord SwitcherSafeTitleButtons[] = {SW_BUTTONS_END};
const PageProcPair SwitcherSafeTitlePair = {SwitcherSafeTitlePage_Proc, SwitcherSafeTitlePage_Init};

int32_t SwitcherSafeTitlePage_Init(int32_t on) {
  if (!on) {
    SendItems("remove", st.current + 1);
    Net_SendCommand("remove " SW_SAFE "@List");
    return 1;
  }
  List_Create(kList, 0);
  BT_Create(kButtons, 0);
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    SafeRow& r = st.rows[i];
    // A blank marks the field as unreported, which OnBoxStateValue tells apart from "false".
    for (char* t : r.text) SafeStrCopy(t, " ", kText);
    std::snprintf(r.text[F_NUMBER], kText, "%d", i + 1);
    r.target = 0;
    r.safe_off = false;
  }
  for (char* t : st.previous) SafeStrCopy(t, " ", kText);
  Net_SendCommand("read " SW_SAFE "@List");
  for (int32_t n = 1; n <= SW_OUTPUTS; ++n) SendItems("read", n);
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) ShowRow(i);
  // An index outside the table is set to 0 in the shared state too, not just for this page.
  if (SwOutputs.selected < 0 || SwOutputs.selected >= SW_OUTPUTS) SwOutputs.selected = 0;
  st.current = st.previous_row = SwOutputs.selected;
  List_SetCurrentRow(1, st.current);
  NB_SetRange(1, 1, SW_OUTPUTS);
  NB_SetVar(1, st.current + 1);
  // No column counts as shown, so the next call that wants one builds it.
  st.mode = MODE_NONE;
  st.last_mask = -1;
  SendItems("add", st.current + 1);
  RefreshKeys();
  // The key updates return early on a locked page, so the keys are inhibited here.
  if (Locked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54, 17, 18, 19, 20, 21});
  return 0;
}

int32_t SwitcherSafeTitlePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = sw::Text(a);
      // Key and panel items are left out here: they are not server reports, and key presses arrive
      // as LMSG_BTNSEL.
      if (!a || std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) break;
      if (std::strstr(path, "@List")) OnListValue(sw::Text(b));
      else OnItemValue(path, sw::Text(b));
      // The report may have changed a size or luminance that the knobs are showing.
      ShowKnobValues();
      break;
    }
    case LMSG_LISTSEL:
      if (a != 1 || b < 0 || b >= SW_OUTPUTS) break;
      MoveTo(static_cast<int32_t>(b));
      ForceOffNamed();
      UpdateKnobs();
      ShowKnobValues();
      NB_SetVar(1, st.current + 1);
      break;
    case LMSG_KNOBVAR:
      if (a != 1 || b < 1 || b > SW_OUTPUTS) break;
      // The knob counts outputs from 1, the list from 0. The list row is set as well, since
      // OnSizeKnob takes the output from it.
      List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
      MoveTo(static_cast<int32_t>(b - 1));
      ForceOffNamed();
      UpdateKnobs();
      ShowKnobValues();
      break;
    case LMSG_KNOBFVAR: {
      if (!b) break;
      // b is the address of a double and not the value itself, hence the test for null above.
      const double v = *reinterpret_cast<const double*>(b);
      if (a == 2) OnSizeKnob(v);
      else if (a == 3) PutKnob("@Box2@Luminance", v);
      break;
    }
    case LMSG_BTNSEL: OnKey(sw::Text(a), sw::Text(b)); break;
    default: break;
  }
  return 0;
}
