// The SETUP, INITSTAT, KEYMEM, VPROCMEM, USRSETUP and USERSRC file page pairs: the shared button,
// list and knob tables of pages A and B, each category's list builder and detail drawer, and the
// pairs that bind them to the File@Single machinery.
#include <cstdio>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/page_record.h"
#include "core/text.h"
#include "files/file_single.h"

namespace {

// The width is fixed at 88, so neighbouring keys must start further apart than that; the ones at
// 100 and 200 leave a gap of 12.
constexpr ButtonRecord DeviceKey(int32_t id, const char* item, int32_t x) {
  return {id, "", nullptr, BT_PULLDOWN, x, 80, x + 88, 119, BT_GENERIC, {item}, KNOB_NONE, 0};
}
constexpr ButtonRecord Key(int32_t id, const char* label, const char* item, int32_t x0, int32_t y0, int32_t x1,
                           int32_t y1) {
  return {id, label, nullptr, BT_MOMENTARY, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}

// A macro, so the records can be spliced into the initialiser of several tables; ids 1-4 and the
// positions stay alike in all of them.
#define FILE_PANE_KEYS                                                                            \
  DeviceKey(1, "LOCAL@File@Single@Device A#*", 100), DeviceKey(2, "LOCAL@File@Single@Dir A#*", 200), \
      DeviceKey(3, "LOCAL@File@Single@Device B#*", 450), DeviceKey(4, "LOCAL@File@Single@Dir B#*", 550)
#define FILE_DETAIL_KEYS                                                                    \
  Key(7, "File Edit", "LOCAL@File@Single@Detail A#*", 112, 448, 196, 513),                  \
      Key(8, "File Edit", "LOCAL@File@Single@Detail B#*", 462, 448, 546, 513)

}  // namespace

// Id 5 copies from left to right and id 6 from right to left. The empty record closes the table,
// so new keys go before it.
const ButtonRecord FileSingleButtons[] = {
    FILE_PANE_KEYS,
    Key(5, "Save", "LOCAL@File@Single@L to R#*", 357, 210, 441, 275),
    Key(6, "Load", "LOCAL@File@Single@R to L#*", 357, 310, 441, 375),
    FILE_DETAIL_KEYS,
    {},
};
// Repeats the keys of FileSingleButtons and adds toggle 9 in the middle column, between the two
// File Edit keys.
const ButtonRecord FileSingleSrcLinkButtons[] = {
    FILE_PANE_KEYS,
    Key(5, "Save", "LOCAL@File@Single@L to R#*", 357, 210, 441, 275),
    Key(6, "Load", "LOCAL@File@Single@R to L#*", 357, 310, 441, 375),
    FILE_DETAIL_KEYS,
    {9, "Src Patch\nLink", nullptr, BT_TOGGLE, 357, 448, 441, 513, BT_GENERIC, {"LOCAL@File@All@Src Patch Link#*"},
     KNOB_NONE, 0},
    {},
};
// With one direction only, the key stands at 260, between the places of Save at 210 and Load at
// 310, and keeps id 5; Import below keeps id 6.
const ButtonRecord FileSingleExportButtons[] = {
    FILE_PANE_KEYS, Key(5, "Export", "LOCAL@File@Single@L to R#*", 357, 260, 441, 325), FILE_DETAIL_KEYS, {}};
const ButtonRecord FileSingleImportButtons[] = {
    FILE_PANE_KEYS, Key(6, "Import", "LOCAL@File@Single@R to L#*", 357, 260, 441, 325), FILE_DETAIL_KEYS, {}};

// The widths add up to 250, so the lists cover x 60-310 and 480-730 and leave the middle to the
// copy keys.
const ListRecord FileSingleLists[] = {
    {1, 3, 12, 60, 160, {"No", "Name", "Files"}, {50, 150, 50}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 160, 430, 1},
    {2, 3, 12, 480, 160, {"No", "Name", "Files"}, {50, 150, 50}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 160, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord FileSingleKnobs[] = {
    {1, "A", 16, 1, 1, "Panel@Common@Knob0", 1},
    {2, "B", 16, 1, 1, "Panel@Common@Knob1", 1},
    {3, "Count", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const ButtonRecord FileSingleBButtons[] = {
    DeviceKey(1, "LOCAL@File@Single@Device C#*", 100),
    DeviceKey(2, "LOCAL@File@Single@Dir C#*", 200),
    Key(3, "Rename", "LOCAL@File@Single@Rename#*", 112, 448, 196, 513),
    Key(4, "Delete", "LOCAL@File@Single@Delete#*", 210, 448, 294, 513),
    {},
};
// Eleven columns have widths but only three have titles; the other titles are left zero by the
// initialiser.
const ListRecord FileSingleBLists[] = {
    {1, 11, 12, 60, 160, {"No", "Name", "Detail"}, {40, 110, 150, 40, 40, 40, 40, 40, 40, 40, 40}, {LIST_SEPARATOR_NONE},
     0, 0, 0, 160, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Count keeps id 3 and Knob2 as in FileSingleKnobs, so id 2 is absent here.
const KnobRecord FileSingleBKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "Count", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// ---- List builders -------------------------------------------------------------------------------

namespace {

// The key starts zeroed, so fields not set here are 0, and the name is cut to the size of its
// field. The builders ignore the result and return 0.
int32_t AddCell(int32_t pane, int32_t main, int32_t sub, int32_t unit, const char* name) {
  RegFileKey key{};
  key.main = main;
  key.sub = sub;
  key.unit = static_cast<uint32_t>(unit);
  SafeStrCopy(key.name, name, sizeof key.name);
  return FileList_AddCell(pane, key, "");
}

// The cap also keeps KeepTexts inside g_swr_text, which has DEVICE_RECORDS entries per suffix.
int32_t Switchers() { return ActiveSwrCount < DEVICE_RECORDS ? ActiveSwrCount : DEVICE_RECORDS; }
int32_t Dmes() { return ActiveDmeCount < DEVICE_RECORDS ? ActiveDmeCount : DEVICE_RECORDS; }
const char* SwitcherName(int32_t i) {
  const DeviceRecord* r = Device_ActiveSwr(i);
  return r ? r->name : "";
}
const char* DmeName(int32_t i) {
  const DeviceRecord* r = Device_ActiveDme(i);
  return r ? r->name : "";
}

// Per switcher: its name with "FC" and "CCR" (SETUP), "-UsrSrc" and "-Patch" (USRSETUP).
char g_swr_text[2][DEVICE_RECORDS][FILE_NAME_SIZE];
// SETUP and USRSETUP share this buffer, and each builder overwrites it. A detail drawer therefore
// shows the right suffixes only if its own list was the last of the two to be built.
void KeepTexts(const char* first, const char* second) {
  for (int32_t i = 0; i < Switchers(); ++i) {
    std::snprintf(g_swr_text[0][i], FILE_NAME_SIZE, "%s%s", SwitcherName(i), first);
    std::snprintf(g_swr_text[1][i], FILE_NAME_SIZE, "%s%s", SwitcherName(i), second);
  }
}

int32_t BuildInitStat(int32_t pane) {
  // Row 0 holds the switchers, row 1 the DMEs and row 2 the panel; DrawInitStat reads the same
  // rows.
  for (int32_t i = 0; i < Switchers(); ++i) AddCell(pane, 0, i, i, "INITSTAT");
  for (int32_t i = 0; i < Dmes(); ++i) AddCell(pane, 1, i, i, "INITSTAT");
  AddCell(pane, 2, 0, 0, "INITSTAT");
  return 0;
}
int32_t BuildSwitchers(int32_t pane, const char* name) {
  for (int32_t i = 0; i < Switchers(); ++i) AddCell(pane, 0, i, i, name);
  return 0;
}
int32_t BuildKeyMem(int32_t pane) { return BuildSwitchers(pane, "KEYMEM"); }
int32_t BuildVprocMem(int32_t pane) { return BuildSwitchers(pane, "VPROCMEM"); }
int32_t BuildUserSrc(int32_t pane) { return BuildSwitchers(pane, "USERSRC"); }
int32_t BuildUsrSetup(int32_t pane) {
  // Each switcher takes three columns: column 5 is 3 * 1 + 2, the -Patch cell of switcher 1, and
  // its unit is 1.
  KeepTexts("-UsrSrc", "-Patch");
  for (int32_t i = 0; i < Switchers(); ++i)
    for (int32_t k = 0; k < 3; ++k) AddCell(pane, 0, 3 * i + k, i, "USRSETUP");
  return 0;
}

// ---- Detail drawers ------------------------------------------------------------------------------

int32_t State(int32_t main, int32_t sub) {
  const FilePaneRow* row = FileSingle_CurrentRowC();
  return row ? FileList_CellState(*row, main, sub) : 0;
}

void DrawUnits(int32_t map_row, int32_t y, bool dmes) {
  for (int32_t c = 0; c < 8; ++c) {
    // Columns without a code in the region map are skipped but keep their place, so column 3
    // stands at x 480 whatever comes before it.
    if (RegionMap_GetCode(FileSingle_Category, map_row, c) == 0) continue;
    FileSingleB_DrawMark(330 + 50 * c, y, dmes ? DmeName(c) : SwitcherName(c), State(map_row, c));
  }
}

int32_t DrawInitStat() {
  FileSingleB_DrawHeader();
  DrawUnits(0, 103, false);
  DrawUnits(1, 118, true);
  FileSingleB_DrawMark(330, 133, "PNL", State(2, 0));
  return FileSingleB_FinishDetail();
}
int32_t DrawSwitchers() {
  FileSingleB_DrawHeader();
  DrawUnits(0, 103, false);
  return FileSingleB_FinishDetail();
}
int32_t DrawUsrSetup() {
  FileSingleB_DrawHeader();
  for (int32_t c = 0; c < 8; ++c) {
    if (RegionMap_GetCode(FileSingle_Category, 0, c) == 0) continue;
    // Undoes the 3 * i + k numbering of the builder. Column 5 gives switcher 1 and remainder 2, so
    // it shows g_swr_text[1][1] at x 530, y 123.
    const int32_t i = c / 3;
    // Remainder 0 is the plain name, so the index c % 3 - 1 is used only for 1 and 2. A switcher
    // number past the buffer falls back to entry 0.
    const char* text = c % 3 == 0 ? SwitcherName(i) : g_swr_text[c % 3 - 1][i < DEVICE_RECORDS ? i : 0];
    FileSingleB_DrawMark(330 + 100 * (c % 3), 103 + 20 * (c / 3), text, State(0, c));
  }
  return FileSingleB_FinishDetail();
}

}  // namespace

int32_t FileSetup_BuildList(int32_t pane) {
  // Must run in this builder, as FileSetup_DrawDetail reads the FC and CCR texts from the shared
  // buffer.
  KeepTexts("FC", "CCR");
  for (int32_t i = 0; i < Switchers(); ++i)
    for (int32_t k = 0; k < 3; ++k) AddCell(pane, 0, 3 * i + k, i, "SETUP");
  for (int32_t i = 0; i < Dmes(); ++i) AddCell(pane, 1, i, i, "SETUP");
  // From row 2 on, the cells come from the region map of category 0, so a device appears here only
  // where the map has a code.
  for (int32_t r = 2; r < RegionMap_RowCount(0); ++r)
    for (int32_t c = 0; c < REGION_MAP_COLUMNS; ++c)
      if (RegionMap_GetCode(0, r, c) != 0) AddCell(pane, r, c, 0, "SETUP");
  return 0;
}

int32_t FileSetup_DrawDetail() {
  FileSingleB_DrawHeader();
  int32_t x = 330;
  static const int32_t kStep[3] = {50, 70, 90};
  for (int32_t c = 0; c < 8; ++c) {
    const int32_t state = State(0, c);
    // An absent cell does not move x, so the labels close up, unlike those of DrawUnits. With all
    // three cells of switcher 0 they stand at 330, 380 and 450, and the next switcher starts at
    // 540.
    if (state == 0) continue;
    const int32_t i = c / 3;
    const char* text = c % 3 == 0 ? SwitcherName(i) : g_swr_text[c % 3 - 1][i < DEVICE_RECORDS ? i : 0];
    FileSingleB_DrawMark(x, 103, text, state);
    x += kStep[c % 3];
  }
  DrawUnits(1, 118, true);
  struct Fixed {
    const char* label;
    int32_t row, column;
  };
  static const Fixed kFixed[] = {{"PNL", 2, 0}, {"GUI", 2, 1}, {"TLY", 3, 0}, {"RTR", 3, 1}, {"XLN", 3, 2}};
  for (int32_t k = 0; k < 5; ++k) FileSingleB_DrawMark(330 + 40 * k, 133, kFixed[k].label, State(kFixed[k].row, kFixed[k].column));
  return FileSingleB_FinishDetail();
}

// ---- The pairs -----------------------------------------------------------------------------------

namespace {

constexpr int32_t kBoth = 3, kLtoR = 1, kRtoL = 2;
// No hooks are given, so these pages name no chooser or store update function.
const FileCategoryPage kSetup = {0, FileSetup_BuildList, FileSetup_DrawDetail, 0, kBoth, 0, nullptr};
const FileCategoryPage kInitStat = {1, BuildInitStat, DrawInitStat, 1, kBoth, 0, nullptr};
const FileCategoryPage kKeyMem = {2, BuildKeyMem, DrawSwitchers, 2, kBoth, 0, nullptr};
const FileCategoryPage kVprocMem = {3, BuildVprocMem, DrawSwitchers, 3, kBoth, 0, nullptr};
const FileCategoryPage kUsrSetup = {41, BuildUsrSetup, DrawUsrSetup, 13, kBoth, 0, nullptr};
// Export and Import share category, builder and drawer and differ only in direction, in line with
// the single copy key of their button tables.
const FileCategoryPage kUserSrcExport = {42, BuildUserSrc, DrawSwitchers, -1, kLtoR, 1};
const FileCategoryPage kUserSrcImport = {42, BuildUserSrc, DrawSwitchers, -1, kRtoL, 1};

}  // namespace

FILE_CATEGORY_PAIRS(FileSetup, kSetup)
FILE_CATEGORY_PAIRS(FileInitStat, kInitStat)
FILE_CATEGORY_PAIRS(FileKeyMem, kKeyMem)
FILE_CATEGORY_PAIRS(FileVprocMem, kVprocMem)
FILE_CATEGORY_PAIRS(FileUsrSetup, kUsrSetup)
FILE_CATEGORY_PAIRS(FileUserSrcExport, kUserSrcExport)
FILE_CATEGORY_PAIRS(FileUserSrcImport, kUserSrcImport)
