// The module key machine and the Device Control, Fade To Black and DSK/FTB Module pages.
#include "pages/setup_panel/modules_key_assign.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Runs three pages that assign functions to panel keys through one KeyPage machine; the pages
// differ in their key layout, function table and a few flags. Entry subscribes the keys, fills the
// function list and draws the keys. A touch is only noted, and the next tick moves the selection;
// the list or knob picks the function row. Set, Clear and Default send puts, and a key's label
// follows when its report comes back. Each page's state is a file-level object, so what entry or
// leaving does not reset carries over to the next visit.
#define PNL_PGM_BTN "Engineering Setup@Panel@Config@Program Button@"
#define PNL_LOCAL_PGM_BTN "LOCAL@" PNL_PGM_BTN

// ---- The machine's parts ---------------------------------------------------------------------------------

int32_t ModKey_HitIndex(const ModKeyBox* boxes, int32_t count, int32_t x, int32_t y) {
  // The right and bottom edges lie outside a box: a key from x 112 to 158 is hit at 157 but not at
  // 158. A touch in the gap between keys gives -1.
  for (int32_t i = 0; i < count; ++i)
    if (boxes[i].x0 <= x && x < boxes[i].x1 && boxes[i].y0 <= y && y < boxes[i].y1) return i;
  return -1;
}

// Compares the name sent to the server, not the label shown in the list; -1 for a null or unknown
// value.
int32_t ModKey_FindFunction(const ModFunction* table, int32_t rows, const char* value) {
  if (!value) return -1;
  for (int32_t i = 0; i < rows; ++i)
    if (std::strcmp(table[i].name, value) == 0) return i;
  return -1;
}

// The caller passes the number of listed rows, one less than the table, so NO ASSIGN stays out of
// the list. Numbers shown start at 1. Ask for the shift column only when the list was made with
// three columns.
void ModKey_FillList(int32_t list, const ModFunction* table, int32_t listed, bool shift) {
  for (int32_t i = 0; i < listed; ++i) {
    List_SetCell(list, 0, i, NumString(i + 1));
    List_SetCell(list, 1, i, table[i].label);
    if (shift) List_SetCell(list, 2, i, table[i].shift);
  }
  List_Refresh(list);
}

// Checks the prefix before reading the number, so reports for other items are turned away without
// reaching Num_Read. The range lo to hi is handed on to it.
bool ModKey_ReadKey(const char* what, const char* path, const char* prefix, int32_t lo, int32_t hi,
                    int32_t* key) {
  const size_t n = std::strlen(prefix);
  if (!path || std::strncmp(path, prefix, n) != 0) return false;
  return Num_Read(what, path + n, lo, hi, key);
}

void ModKey_DrawFace(const ModKeyBox& key, int32_t image, const ModKeyBox& label_box, const char* label,
                     RgbColor ink) {
  Blit_Surface(key.x0, key.y0, Graphics_Image(image));
  // An unassigned key has an empty label and gets its face image alone.
  if (label && label[0]) Draw_TextCentered(label_box.x0, label_box.y0, label_box.x1, label_box.y1, label, MODKEY_FONT, ink);
}

void ModKey_DrawNumber(const ModKeyBox& band, const char* number) {
  Draw_TextCentered(band.x0, band.y0, band.x1, band.y1, number, MODKEY_FONT, MODKEY_INK);
}

void ModKey_DrawArrow(int32_t x, int32_t y) { Blit_SurfaceUpd(x, y, Graphics_Image(IMG_hidariya)); }

namespace {

bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// Gives the box the label is centred in. For the device and DSK keys a selected key's text box
// starts 2 px further right and down while its right and bottom edges stay; the fader keys ignore
// the selection. The left and top insets depend on how the label begins, so changing a panel
// text's first letters can move it.
ModKeyBox LabelBox(const ModKeyMember& m, const ModKeyBox& k, const char* label, bool selected) {
  const int32_t more = selected ? 2 : 0;
  switch (m.inset) {
    case MODKEY_INSET_FADER: return {k.x0 + 1, k.y0 - 1, k.x1 - 2, k.y1 - 1};
    case MODKEY_INSET_DSK: {
      const int32_t dx = Begins(label, "DSK") ? 7 : 9;
      return {k.x0 + dx + more, k.y0 + 11 + more, k.x1 - 2, k.y1 - 1};
    }
    case MODKEY_INSET_DEVICE:
    default: {
      int32_t dx = 1, dy = 5;
      if (Begins(label, "DEV") || Begins(label, "FM")) dx = 4, dy = 6;
      else if (Begins(label, "SBOX")) dx = 3, dy = 6;
      return {k.x0 + dx + more, k.y0 + dy + more, k.x1 - 2, k.y1 - 1};
    }
  }
}

}  // namespace

// The word is "add" or "remove", and both must run over the same keys for leaving to undo entry.
// The member's first number matters: the device keys are items 0 to 11, the fader keys 1 to 11.
void ModKeys_Subscribe(const ModKeyMember& m, const char* word) {
  for (int32_t i = 0; i < m.keys; ++i) Net_SendCommandF("%s %s%s@%d", word, m.base, m.key_part, i + m.first_number);
}

// The number text is the server's key number, later used in the puts, not the number drawn above
// the key. The first device key is sent as 0 but drawn as 1.
void ModKeys_Reset(const ModKeyMember& m, ModKeySet* set) {
  for (int32_t i = 0; i < m.keys; ++i) {
    SafeStrCopy(set->key[i].number, NumString(i + m.first_number), sizeof set->key[i].number);
    set->key[i].label[0] = '\0';
  }
}

// The band is the 14 px above the key: a key at y 167 has its number from 153 to 167. It lies
// outside the key's box, so redrawing a key leaves the number standing.
ModKeyBox ModKeys_NumberBand(const ModKeyMember& m, int32_t i) {
  const ModKeyBox& k = m.boxes[i];
  if (m.fader_number_band) return {k.x0, k.y0 - 14, k.x1 - 1, k.y0};
  return {k.x0 + 2, k.y0 - 14, k.x1, k.y0};
}

// Draws from the stored label, so store a new label first. An index out of range draws nothing.
void ModKeys_DrawKey(const ModKeyMember& m, const ModKeySet& set, int32_t i, bool selected) {
  if (i < 0 || i >= m.keys) return;
  const ModKeyBox& k = m.boxes[i];
  const char* label = set.key[i].label;
  ModKey_DrawFace(k, selected ? IMG_PSELs_on : IMG_PSELs_off, LabelBox(m, k, label, selected), label,
                  selected ? MODKEY_SELECTED_INK : MODKEY_INK);
  Screen_UpdateRect(k.x0, k.y0, k.x1, k.y1);
}

// Returns the index of the relabelled key, or -1 when nothing changed and no redraw is needed.
// With the fader keys, "@Set@3" gives n 3 and index 2, and the value "M/E1 K" stores the label
// "M/E\n 1K".
int32_t ModKeys_Report(const ModKeyMember& m, ModKeySet* set, const ModFunction* functions, int32_t rows,
                       const char* path, const char* value) {
  char prefix[NET_LINE_SIZE];
  std::snprintf(prefix, sizeof prefix, "%s%s@", m.base, m.key_part);
  int32_t n = 0;
  if (!ModKey_ReadKey(m.what, path, prefix, m.first_number, m.first_number + m.keys - 1, &n)) return -1;
  const int32_t k = n - m.first_number;
  const int32_t f = ModKey_FindFunction(functions, rows, value);
  // An unknown function name empties the key only for a member with empty_unmatched; otherwise the
  // key keeps its old label.
  if (f < 0 && !m.empty_unmatched) return -1;
  // One more than the member's label length for the terminator, but never more than the buffer
  // holds.
  const size_t size = std::min<size_t>(static_cast<size_t>(m.label_length) + 1, MODKEY_LABEL_SIZE);
  SafeStrCopy(set->key[k].label, f < 0 ? "" : functions[f].panel, size);
  return k;
}

// Sends the function's name for the selected key, for example "@Set@0#ME1 KEY1" at the end of the
// DSK item. The stored label is not touched here; the report does that.
void ModKeys_SendSet(const ModKeyMember& m, const ModKeySet& set, const char* name) {
  Net_SendCommandF("put %s%s@%s#%s", m.base, m.key_part, set.key[set.selected].number, name);
}
// Clearing one key is a put of the NO ASSIGN name, so it needs no function row.
void ModKeys_SendClear(const ModKeyMember& m, const ModKeySet& set) {
  Net_SendCommandF("put %s%s@%s#%s", m.base, m.key_part, set.key[set.selected].number, MODKEY_NO_ASSIGN);
}
// Addresses the item "Default" in place of a key number, so the selection plays no part.
void ModKeys_SendDefault(const ModKeyMember& m) {
  Net_SendCommandF("put %s%s@Default#%s", m.base, m.key_part, MODKEY_NO_ASSIGN);
}

// ---- Function tables -------------------------------------------------------------------------------------

namespace {

constexpr int32_t kDevices = 12, kClips = 8, kShotboxes = 99;
// 12 + 1 + 8 + 1 + 99 + 2 + 1 makes 124 rows. DeviceTable must add exactly as many, since the
// arrays have this fixed size and Add does not check it.
constexpr int32_t kDeviceRows = kDevices + 1 + kClips + 1 + kShotboxes + 2 + 1;  // 123 listed, NO ASSIGN
constexpr int32_t kKeyerRows = 8 + 5 * 8 + 1;                                       // 48 listed, NO ASSIGN
// Holds the longest generated text with room to spare: "M/E5\nKEY8" takes 9 characters and the
// terminator.
constexpr int32_t kTextSize = 16;

struct Texts {
  char name[kTextSize];
  char panel[kTextSize];
};


// Names and key labels of the numbered functions, made once.
template <size_t N>
struct GeneratedTable {
  // The rows point into these texts, so the table must stay where it was built; a copy's rows
  // would still point at the first table's texts.
  std::array<Texts, N> texts{};
  std::array<ModFunction, N> rows{};
  size_t count = 0;
  void Add(const ModFunction& f) { rows[count++] = f; }
  // Label and sent name are the same text; only the key's panel text differs. For n 7, "DEV%d" and
  // "DEV\n%3d" give "DEV7" and "DEV\n  7".
  void AddNumbered(const char* name_form, const char* panel_form, int32_t n) {
    Texts& t = texts[count];
    std::snprintf(t.name, sizeof t.name, name_form, n);
    std::snprintf(t.panel, sizeof t.panel, panel_form, n);
    rows[count++] = {t.name, t.name, t.panel, ""};
  }
};

// Built on the first call and then kept, with count as the sign that it is filled. The order sets
// the list numbers: DEV1 to DEV12 are 1 to 12, DELAY 13, FM1 CLIP 14, FM LOOP 22 and SBOX1 23. NO
// ASSIGN must come last, because callers drop the last row from the list.
const GeneratedTable<kDeviceRows>& DeviceTable() {
  static GeneratedTable<kDeviceRows> t;
  if (t.count == 0) {
    for (int32_t n = 1; n <= kDevices; ++n) t.AddNumbered("DEV%d", "DEV\n%3d", n);
    t.Add({"DELAY", "DELAY", "DELAY", ""});
    for (int32_t n = 1; n <= kClips; ++n) t.AddNumbered("FM%d CLIP", "FM%d\nCLIP", n);
    t.Add({"FM LOOP", "FM LOOP", "  FM\nLOOP", ""});
    for (int32_t n = 1; n <= kShotboxes; ++n) t.AddNumbered("SBOX%d", "SBOX\n%4d", n);
    t.Add({"RECUE", "RECUE", "RECUE", ""});
    t.Add({"LOOP", "LOOP", "LOOP", ""});
    t.Add(MODKEY_NO_ASSIGN_ROW);
  }
  return t;
}

// The keyers of the DSK/FTB module: DSK1-8, then the eight keys of each M/E ("M/E1 KEY1" listed,
// "ME1 KEY1" sent).
struct KeyerTable {
  // Unlike the device table, the keyers need a third text, because the M/E rows are listed with
  // one spelling and sent with another. As there, the rows point into the table's own arrays.
  std::array<Texts, kKeyerRows> texts{};
  std::array<char[kTextSize], kKeyerRows> labels{};
  std::array<ModFunction, kKeyerRows> rows{};
};
// Row numbers run on through both loops: M/E2 KEY3 is row 8 + 8 + 2 = 18 and shows as number 19.
// The five M/Es are listed whatever the build.
const KeyerTable& Keyers() {
  static KeyerTable t;
  static bool built = false;
  if (!built) {
    int32_t i = 0;
    for (int32_t n = 1; n <= 8; ++n, ++i) {
      std::snprintf(t.texts[i].name, kTextSize, "DSK%d", n);
      std::snprintf(t.texts[i].panel, kTextSize, "DSK\n%3d", n);
      t.rows[i] = {t.texts[i].name, t.texts[i].name, t.texts[i].panel, ""};
    }
    for (int32_t me = 1; me <= 5; ++me)
      for (int32_t k = 1; k <= 8; ++k, ++i) {
        std::snprintf(t.labels[i], kTextSize, "M/E%d KEY%d", me, k);
        std::snprintf(t.texts[i].name, kTextSize, "ME%d KEY%d", me, k);
        std::snprintf(t.texts[i].panel, kTextSize, "M/E%d\nKEY%d", me, k);
        t.rows[i] = {t.labels[i], t.texts[i].name, t.texts[i].panel, ""};
      }
    // After both loops i is 48, the last row, which keeps NO ASSIGN behind the 48 listed keyers.
    t.rows[i] = MODKEY_NO_ASSIGN_ROW;
    built = true;
  }
  return t;
}

// Fade To Black: the preview functions, with MP2 also the Sub previews and SHIFT.
// The previews of both forms: the programs (rows 1-7) and the keys and DME monitor (after the Sub rows
// with MP2).
#define PNL_FADER_PROGRAMS \
    {"Preset", "PST", "PST", "Preset"}, \
    {"P/P PVW", "P/P", "P/P", "P/P Sub PVW"}, \
    {"M/E1 PVW", "M/E1", "M/E\n  1", "M/E1 Sub PVW"}, \
    {"M/E2 PVW", "M/E2", "M/E\n  2", "M/E2 Sub PVW"}, \
    {"M/E3 PVW", "M/E3", "M/E\n  3", "M/E3 Sub PVW"}, \
    {"M/E4 PVW", "M/E4", "M/E\n  4", "M/E4 Sub PVW"}, \
    {"M/E5 PVW", "M/E5", "M/E\n  5", "M/E5 Sub PVW"},
#define PNL_FADER_KEYS \
    {"P/P Key PVW 1", "P/P K", "P/P\n K", "P/P Key PVW 2"}, \
    {"M/E1 Key PVW 1", "M/E1 K", "M/E\n 1K", "M/E1 Key PVW 2"}, \
    {"M/E2 Key PVW 1", "M/E2 K", "M/E\n 2K", "M/E2 Key PVW 2"}, \
    {"M/E3 Key PVW 1", "M/E3 K", "M/E\n 3K", "M/E3 Key PVW 2"}, \
    {"M/E4 Key PVW 1", "M/E4 K", "M/E\n 4K", "M/E4 Key PVW 2"}, \
    {"M/E5 Key PVW 1", "M/E5 K", "M/E\n 5K", "M/E5 Key PVW 2"}, \
    {"P/P Key PVW 2", "P/P K2", "P/P\n K2", "P/P Key PVW 1"}, \
    {"M/E1 Key PVW 2", "M/E1 K2", "M/E\n1K2", "M/E1 Key PVW 1"}, \
    {"M/E2 Key PVW 2", "M/E2 K2", "M/E\n2K2", "M/E2 Key PVW 1"}, \
    {"M/E3 Key PVW 2", "M/E3 K2", "M/E\n3K2", "M/E3 Key PVW 1"}, \
    {"M/E4 Key PVW 2", "M/E4 K2", "M/E\n4K2", "M/E4 Key PVW 1"}, \
    {"M/E5 Key PVW 2", "M/E5 K2", "M/E\n5K2", "M/E5 Key PVW 1"}, \
    {"DME Monitor Video", "DME V", "DME\n  V", "DME Monitor Key"}, \
    {"DME Monitor Key", "DME K", "DME\n  K", "DME Monitor Video"},
// Each row holds the list label, the name sent, the key's panel text and the text of the Shift
// column. The 7 programs, 14 keys and monitors and NO ASSIGN make 22 rows.
constexpr ModFunction kFaderFunctions[] = {PNL_FADER_PROGRAMS PNL_FADER_KEYS MODKEY_NO_ASSIGN_ROW};
// The 6 Sub previews and Shift bring the table to 29 rows. The key rows stand 6 places lower than
// in the shorter table, so a row number means different functions in the two.
constexpr ModFunction kFaderMp2Functions[] = {
    PNL_FADER_PROGRAMS
    {"P/P Sub PVW", "P/P Sub", "P/P\nSUB", "P/P PVW"},
    {"M/E1 Sub PVW", "M/E1 Sub", "M/E\n  1\nSUB", "M/E1 PVW"},
    {"M/E2 Sub PVW", "M/E2 Sub", "M/E\n  2\nSUB", "M/E2 PVW"},
    {"M/E3 Sub PVW", "M/E3 Sub", "M/E\n  3\nSUB", "M/E3 PVW"},
    {"M/E4 Sub PVW", "M/E4 Sub", "M/E\n  4\nSUB", "M/E4 PVW"},
    {"M/E5 Sub PVW", "M/E5 Sub", "M/E\n  5\nSUB", "M/E5 PVW"},
    PNL_FADER_KEYS
    {"Shift", "SHIFT", "SHIFT", "Shift"},
    MODKEY_NO_ASSIGN_ROW,
};
#undef PNL_FADER_PROGRAMS
#undef PNL_FADER_KEYS
constexpr int32_t kFaderRows = sizeof kFaderFunctions / sizeof kFaderFunctions[0];
constexpr int32_t kFaderMp2Rows = sizeof kFaderMp2Functions / sizeof kFaderMp2Functions[0];

// ---- Members ---------------------------------------------------------------------------------------------

// Two rows of six keys, 58 px apart, from x 112.
constexpr ModKeyBox SixKey(int32_t i, int32_t y0) { return {112 + 58 * (i % 6), y0, 158 + 58 * (i % 6), y0 + 46}; }
// Key 7 is the second key of the lower row: 7 % 6 is 1, so x runs from 170 to 216 and y from 240
// to 286.
constexpr ModKeyBox kDeviceBoxes[12] = {
    SixKey(0, 167), SixKey(1, 167), SixKey(2, 167), SixKey(3, 167), SixKey(4, 167),  SixKey(5, 167),
    SixKey(6, 240), SixKey(7, 240), SixKey(8, 240), SixKey(9, 240), SixKey(10, 240), SixKey(11, 240),
};
constexpr ModKeyBox kFaderBoxes[11] = {
    {180, 130, 226, 176}, {238, 130, 284, 176}, {122, 203, 168, 249}, {180, 203, 226, 249},
    {238, 203, 284, 249}, {122, 276, 168, 322}, {180, 276, 226, 322}, {238, 276, 284, 322},
    {122, 349, 168, 395}, {180, 349, 226, 395}, {238, 349, 284, 395},
};
constexpr ModKeyBox kDskBoxes[2] = {{185, 231, 225, 271}, {277, 231, 317, 271}};

// Items are "Search Dial@0" to "Search Dial@11", as the key part is empty. This is the one member
// whose keys go blank on an unknown function.
constexpr ModKeyMember kDevice = {PNL_PGM_BTN "Device Control Module@Search Dial", "", "Device Control Module key",
                                  12, 0, kDeviceBoxes, 10, MODKEY_INSET_DEVICE, false, true};
// Keys count from 1 on the server here, and the number band is the fader's own, slightly shifted
// one.
constexpr ModKeyMember kFader = {PNL_PGM_BTN "Fade To Black Module", "@Set", "Fade To Black Module key",
                                 11, 1, kFaderBoxes, 15, MODKEY_INSET_FADER, true, false};
constexpr ModKeyMember kDsk = {PNL_PGM_BTN "DSK/FTB Module", "@Set", "DSK/FTB Module key",
                               2, 0, kDskBoxes, 10, MODKEY_INSET_DSK, false, false};

// One module page: its keys, the key touched and waiting for the tick, the last reported key, and
// what tells its page code apart.
struct KeyPage {
  // A reference, so each page must be made with a member that outlives it; the three constants of
  // this file do.
  const ModKeyMember& member;
  // Called afresh on each use instead of being stored, as the fader's table depends on whether MP2
  // is available.
  const ModFunction* (*functions)(int32_t* rows);  // with NO ASSIGN
  void (*set_update)();                            // after the list or the knob moved; null: none
  bool default_selects;                            // Default moves the selection to the first key
  // Holds the labels, the selected key and the chosen list row. EnterKeys resets the first two but
  // not the list row.
  ModKeySet set;
  // Becomes the selected key at the tick; until then the old key stays selected, also for the
  // drawing of reports.
  int32_t touched;
  int32_t last_reported;
  bool redraw;
};

// Entry: number texts, empty labels, every number drawn and key 0 selected.
void EnterKeys(KeyPage& p) {
  const ModKeyMember& m = p.member;
  // Labels are emptied at each entry, so the keys show no function until their reports arrive.
  ModKeys_Reset(m, &p.set);
  for (int32_t i = 0; i < m.keys; ++i) {
    const ModKeyBox band = ModKeys_NumberBand(m, i);
    ModKey_DrawNumber(band, NumString(i + 1));
    Screen_UpdateRect(band.x0, band.y0, band.x1, band.y1);
    ModKeys_DrawKey(m, p.set, i, false);
  }
  // All keys have just been drawn unselected, so only key 0 needs drawing again. Clearing the
  // pending touch keeps one left from the last visit from moving the selection.
  p.set.selected = 0;
  p.touched = 0;
  p.redraw = false;
  ModKeys_DrawKey(m, p.set, 0, true);
}

void ShowListRow(KeyPage& p, int32_t rows) {
  // A kept row that is no longer listed falls back to the first. Here rows is the listed count
  // without NO ASSIGN.
  if (p.set.list_row < 0 || p.set.list_row >= rows) p.set.list_row = 0;
  List_SetCurrentRow(1, p.set.list_row);
  NB_SetVar(1, p.set.list_row + 1);
}

// A locked page and a touch beside the keys change nothing. Of two touches before the same tick,
// the later one wins.
void OnTouch(KeyPage& p, int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  const int32_t k = ModKey_HitIndex(p.member.boxes, p.member.keys, x, y);
  if (k < 0) return;
  p.touched = k;
  p.redraw = true;
}

void OnTick(KeyPage& p) {
  if (!p.redraw) return;
  p.redraw = false;
  // The old key must be drawn off first: when the same key is touched again, the second draw
  // leaves it shown as selected.
  ModKeys_DrawKey(p.member, p.set, p.set.selected, false);
  ModKeys_DrawKey(p.member, p.set, p.touched, true);
  p.set.selected = p.touched;
}

void OnReport(KeyPage& p, const char* path, const char* value) {
  int32_t rows = 0;
  const ModFunction* functions = p.functions(&rows);
  const int32_t k = ModKeys_Report(p.member, &p.set, functions, rows, path, value);
  // Reports for other items, or with a function the member does not take, cause no redraw.
  if (k < 0) return;
  p.last_reported = k;
  ModKeys_DrawKey(p.member, p.set, k, k == p.set.selected);
}

// Default moves the selection back to the first key at once.
void SelectFirstKey(KeyPage& p) {
  const int32_t before = p.set.selected;
  p.set.selected = 0;
  p.touched = 0;
  p.redraw = false;
  if (before != 0) ModKeys_DrawKey(p.member, p.set, before, false);
  ModKeys_DrawKey(p.member, p.set, 0, true);
}

// Set, Clear and Default; the server's report relabels the key.
void OnButton(KeyPage& p, const char* path) {
  if (!std::strstr(path, "LOCAL") || EngSetup_PageLocked()) return;
  const ModKeyMember& m = p.member;
  int32_t rows = 0;
  const ModFunction* functions = p.functions(&rows);
  if (std::strstr(path, "@Set")) {
    // The last row is NO ASSIGN, which the list does not show, so Set sends listed functions only:
    // with 49 keyer rows, rows 0 to 47. Removing an assignment is left to Clear.
    if (p.set.list_row >= 0 && p.set.list_row < rows - 1) ModKeys_SendSet(m, p.set, functions[p.set.list_row].name);
  } else if (std::strstr(path, "@Clear")) {
    ModKeys_SendClear(m, p.set);
  } else if (std::strstr(path, "@Default")) {
    ModKeys_SendDefault(m);
    if (p.default_selects) SelectFirstKey(p);
  }
}

// The list and the knob move the function row.
void OnListOrKnob(KeyPage& p, uint32_t code, intptr_t a, intptr_t b) {
  // Both pages' list and knob have the number 1; messages from others are ignored.
  if (a != 1) return;
  if (code == LMSG_LISTSEL) {
    p.set.list_row = PnlList_RowToKnob(1, 1, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
  } else {
    // The knob counts from 1 and the list from 0. The row is read back from the list, so list_row
    // holds what the list took and not the raw knob value.
    List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
    p.set.list_row = List_GetCurrentRow(1);
  }
  if (p.set_update) p.set_update();
}

// The pages share this handler and pass their own KeyPage. The two message arguments are
// coordinates for a press, texts for an item and numbers for the list and knob.
int32_t Proc(KeyPage& p, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK: OnTick(p); break;
    case MSG_PRESS: OnTouch(p, static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnReport(p, sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: OnListOrKnob(p, code, a, b); break;
    case LMSG_BTNSEL: OnButton(p, sw::Text(a)); break;
    default: break;
  }
  return 0;
}

// Entry after the list is made: keys subscribed, the list filled, the keys drawn, the list row
// shown; the setting buttons greyed while the page is locked.
void Enter(KeyPage& p, std::initializer_list<int32_t> setting, bool shift_column = false) {
  // The page's list and knob must exist by now, since the steps below fill list 1 and set knob 1.
  // The setting buttons are greyed last, and a later set update must check the lock before
  // releasing Set.
  ModKeys_Subscribe(p.member, "add");
  int32_t rows = 0;
  const ModFunction* functions = p.functions(&rows);
  ModKey_FillList(1, functions, rows - 1, shift_column);
  EnterKeys(p);
  ShowListRow(p, rows - 1);
  if (EngSetup_PageLocked()) SwButtons_Inhibit(setting);
}

// Set stays released while the page is not locked, for every function (also the frame-memory ones
// on the switchers with a frame memory of their own).
void DeviceSetUpdate() {
  if (!EngSetup_PageLocked()) BT_SetInhibit(49, 0);
}
// Greys Default as well as Set on a locked page; this page has no Clear button.
void DskSetUpdate() {
  if (EngSetup_PageLocked()) SwButtons_Inhibit({51, 49});
  else BT_SetInhibit(49, 0);
}

const ModFunction* DeviceFunctions(int32_t* rows) {
  *rows = kDeviceRows;
  return DeviceTable().rows.data();
}
const ModFunction* KeyerFunctions(int32_t* rows) {
  *rows = kKeyerRows;
  return Keyers().rows.data();
}
// Fade To Black lists the Sub previews and SHIFT too while MP2 is available.
const ModFunction* FaderFunctions(int32_t* rows) {
  // Asked on each call, and the row count is chosen with the same answer as the table, so the two
  // agree.
  const bool mp2 = IsMp2Available() != 0;
  *rows = mp2 ? kFaderMp2Rows : kFaderRows;
  return mp2 ? kFaderMp2Functions : kFaderFunctions;
}

// Default moves the selection to key 0 here and on the DSK page. The fader page keeps its
// selection and has no set update to run.
KeyPage g_device = {kDevice, DeviceFunctions, DeviceSetUpdate, true, {}, 0, 0, false};
KeyPage g_fader = {kFader, FaderFunctions, nullptr, false, {}, 0, 0, false};
KeyPage g_dsk = {kDsk, KeyerFunctions, DskSetUpdate, true, {}, 0, 0, false};

const ListRecord kFaderLists[] = {
    {1, 2, 15, 318, 76, {"No", "Button Assign"}, {30, 150}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The third column needs the shift texts, so this list goes with shift_column set in Enter.
const ListRecord kFaderMp2Lists[] = {
    {1, 3, 15, 318, 76, {"No", "Un-Shift", "Shift"}, {30, 150, 150}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The upper limit leaves out NO ASSIGN: 21 here, and 28 for the MP2 knob below.
const KnobRecord kFaderKnobs[] = {
    {1, "Button", 16, 1, kFaderRows - 1, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kFaderMp2Knobs[] = {
    {1, "Button", 16, 1, kFaderMp2Rows - 1, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};


}  // namespace

// Gives code outside this file the device table. The row count includes NO ASSIGN, so a list
// should be filled with one row less.
const ModFunction* ModKey_DeviceFunctions(int32_t* rows) { return DeviceFunctions(rows); }

// ---- Page tables -----------------------------------------------------------------------------------------

#define PNL_DEVICE_LOCAL PNL_LOCAL_PGM_BTN "Device Control Module"
const ButtonRecord DevCtrlModuleButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_DEVICE_LOCAL),
    PNL_BUTTONS_END,
};
const ListRecord DevCtrlModuleLists[] = {
    {1, 2, 15, 498, 76, {"No", "Device Function"}, {30, 120}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord DevCtrlModuleKnobs[] = {
    {1, "Device\nFunction", 16, 1, 112, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DevCtrlModulePair = {EsPnlConfigPgmBtnDevCtrlModule_Proc, EsPnlConfigPgmBtnDevCtrlModule_Create};

#define PNL_FADER_LOCAL PNL_LOCAL_PGM_BTN "Fade To Black Module"
const ButtonRecord FtbModuleButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_FADER_LOCAL),
    PNL_BUTTONS_END,
};
const PageProcPair FtbModulePair = {EsPnlConfigPgmBtnFtbModule_Proc, EsPnlConfigPgmBtnFtbModule_Create};

// The DSK/FTB buttons' items name the module "DSKFTB Module".
#define PNL_DSK_LOCAL PNL_LOCAL_PGM_BTN "DSKFTB Module"
const ButtonRecord DskFtbModuleButtons[] = {
    MODKEY_SETTING_BUTTON(49, "Set", PNL_DSK_LOCAL, "@Set"),
    MODKEY_SETTING_BUTTON(51, "Default", PNL_DSK_LOCAL, "@Default"),
    PNL_BUTTONS_END,
};
const ListRecord DskFtbModuleLists[] = {
    {1, 2, 15, 438, 76, {"No", "Key"}, {60, 150}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord DskFtbModuleKnobs[] = {
    {1, "Key No", 16, 1, 48, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DskFtbModulePair = {EsPnlConfigPgmBtnDskFtbModule_Proc, EsPnlConfigPgmBtnDskFtbModule_Create};

// ---- Device Control Module -------------------------------------------------------------------------------

int32_t EsPnlConfigPgmBtnDevCtrlModule_Create(int32_t on) {
  if (!on) {
    ModKeys_Subscribe(kDevice, "remove");
    return 1;
  }
  // The knob record stops at 112, but the table lists 123 functions. Without the wider range the
  // knob's limit would not match the list, and it is set before Enter places the knob on the kept
  // row.
  NB_SetRange(1, 1, kDeviceRows - 1);
  Enter(g_device, {49, 50, 51});
  ModKey_DrawArrow(460, 215);
  // Repeated by each list or knob move. It only releases Set on an unlocked page, so the greying
  // done by Enter stays on a locked one.
  DeviceSetUpdate();
  return 0;
}

int32_t EsPnlConfigPgmBtnDevCtrlModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_device, code, a, b);
}

// ---- Fade To Black Module --------------------------------------------------------------------------------

int32_t EsPnlConfigPgmBtnFtbModule_Create(int32_t on) {
  if (!on) {
    ModKeys_Subscribe(kFader, "remove");
    // The other two pages keep their list row between visits; this one starts from the top again,
    // where the shorter and the MP2 table hold the same functions.
    g_fader.set.list_row = 0;
    g_fader.touched = g_fader.set.selected = g_fader.last_reported = 0;
    return 1;
  }
  const bool mp2 = IsMp2Available() != 0;
  // List and knob are made here and not from fixed page tables, because their columns and limits
  // depend on MP2. Both must come before Enter, which fills the list and sets the knob.
  List_Create(mp2 ? kFaderMp2Lists : kFaderLists, 0);
  NB_Create(mp2 ? kFaderMp2Knobs : kFaderKnobs, "");
  Enter(g_fader, {49, 50, 51}, mp2);
  return 0;
}

int32_t EsPnlConfigPgmBtnFtbModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_fader, code, a, b);
}

// ---- DSK/FTB Module --------------------------------------------------------------------------------------

int32_t EsPnlConfigPgmBtnDskFtbModule_Create(int32_t on) {
  if (!on) {
    ModKeys_Subscribe(kDsk, "remove");
    return 1;
  }
  // 48, the listed keyers without NO ASSIGN, the same limit as in the knob record.
  NB_SetRange(1, 1, kKeyerRows - 1);
  // Buttons 49 and 51 are Set and Default, the only two in this page's button table.
  Enter(g_dsk, {49, 51});
  DskSetUpdate();
  return 0;
}

int32_t EsPnlConfigPgmBtnDskFtbModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_dsk, code, a, b);
}
