// The Field Invert page of the File menu: the .SFM files of one storage directory found by the
// server's search, one row per frame-memory register, and the field inversion of a chosen range.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/page_record.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "files/file_all.h"
#include "framememory/fmem_file.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr int32_t kRows = 1024;  // the row table; the register count is capped to it
constexpr int32_t kCategory = 23;
constexpr int32_t kExecuteKey = 4;
constexpr int32_t kConfirmIcon = 1;
// A search record is the path, the time and five numbers, separated by commas.
constexpr int32_t kFields = 7;
// Length of a time text such as "Www Mmm dd hh:mm:ss yyyy", without a line end.
constexpr size_t kDateLength = 24;
constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x464646, kHint = 0xFFC864, kHeaderText = 0xB4FFC8;
constexpr const char* kCheck = "_ROUNDCHECK";

// One found file of a register. Several can belong to the same register, told apart by main, sub
// and unit. The cells are allocated with MemAlloc, chained through next and owned by their row.
struct Cell {
  uint32_t main, sub, unit;
  char name[FILE_NAME_SIZE];
  char time[FILE_DETAIL_SIZE];
  uint32_t unusable, extra, hidden;
  int32_t result, type, value, check, invert;
  Cell* next;
};
// The four texts are what the list shows, rebuilt by FillRow from the cells. The cells hold the
// data that Execute works from.
struct Row {
  char name[FILE_NAME_SIZE];
  char time[FILE_DETAIL_SIZE];
  char invert[12];
  char check[12];
  Cell* cells;
};

Row g_rows[kRows];
int32_t g_row_count = 0;
// The chosen range: g_first counts from 0, g_count is at least 1. The knobs show g_first + 1 and
// g_count.
int32_t g_first = 0, g_count = 1;
int32_t g_device = FILE_DEVICE_HDD;
char g_dir[FILE_DIR_SIZE] = "SYSTEM";
// Last directory per device, indexed by device - 1.
char g_remembered[3][FILE_DIR_SIZE] = {"SYSTEM", "SYSTEM", "SYSTEM"};
// Drawing is put off to the next tick, so many records arriving between two ticks cost one redraw.
bool g_range_redraw = false, g_header_redraw = false;
int32_t g_device_pane = 0, g_dir_pane = 0, g_confirm_pane = 0, g_search_pane = 0;
// Job number of the running search, 0 for none. FieldInvert_Proc drops records that carry another
// number.
int32_t g_search_job = 0;

int32_t Largest() { return g_row_count; }

void FreeCells() {
  for (Row& r : g_rows) {
    for (Cell* c = r.cells; c;) {
      // The link is read before the cell is freed. Resetting the row afterwards leaves no pointer
      // to freed memory.
      Cell* next = c->next;
      MemFree(c);
      c = next;
    }
    r = Row{};
  }
}

bool Usable(const Cell& c) { return !c.hidden && !c.unusable; }

// The key is usable as soon as one cell in the range is neither hidden nor unusable.
void UpdateExecute() {
  bool any = false;
  for (int32_t r = g_first; r < g_first + g_count && r < g_row_count && !any; ++r)
    for (const Cell* c = g_rows[r].cells; c && !any; c = c->next) any = Usable(*c);
  BT_SetInhibit(kExecuteKey, any ? 0 : 1);
}

// Rebuilds one list row from its cells and decides again which cells are usable, so a changed
// region state shows at the next call.
void FillRow(int32_t i) {
  Row& row = g_rows[i];
  row.name[0] = row.time[0] = row.invert[0] = row.check[0] = '\0';
  bool any = false;
  for (Cell* c = row.cells; c; c = c->next) {
    if (c->hidden) continue;
    const int32_t code = RegionMap_GetCode(kCategory, static_cast<int32_t>(c->main), static_cast<int32_t>(c->sub));
    const int32_t state = code ? Region_GetState(kCategory, code) : 0;
    // A cell needs both a region code and a state other than 0.
    c->unusable = code && state ? 0 : 1;
    // Only state 2 supplies the shown texts; a cell in another non-zero state is usable but leaves
    // them alone. If several cells are in state 2, the last one in the chain is shown.
    if (!c->unusable && state == 2) {
      SafeStrCopy(row.name, c->name, sizeof row.name);
      SafeStrCopy(row.time, c->time, sizeof row.time);
      if (c->invert) SafeStrCopy(row.invert, kCheck, sizeof row.invert);
      if (c->check) SafeStrCopy(row.check, kCheck, sizeof row.check);
    }
    any = any || !c->unusable;
  }
  List_SetCell(1, 1, i, row.name);
  List_SetCell(1, 2, i, row.time);
  List_SetCell(1, 3, i, row.invert);
  List_SetCell(1, 4, i, row.check);
  List_SetRowAttr(1, i, any ? 0 : 1);
}

void Redraws() {
  g_range_redraw = g_header_redraw = true;
  UpdateExecute();
}

// Moves the range up when it passes the end. With 10 registers, a count of 3 and a first of 9, the
// sum 12 is too large and first becomes 7. A count above the row count gives a negative first,
// which becomes 0.
void Lower() {
  if (g_first + g_count > g_row_count) g_first = g_row_count - g_count;
  if (g_first < 0) g_first = 0;
}

void ResetRange() {
  g_first = 0;
  g_count = 1;
  NB_SetVar(1, 1);
  NB_SetVar(3, 1);
  List_SelectRange(1, g_first, g_count, 3);
  List_SetAll(1, g_count == Largest() ? 1 : 0);
  Redraws();
}

// Writes the whole page from the stored cells and the range, without searching.
void Build() {
  BT_SetLabel(1, FileSingle_DeviceLabel(g_device));
  BT_SetLabel(2, g_dir);
  List_SetRowCount(1, g_row_count);
  for (int32_t i = 0; i < g_row_count; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    FillRow(i);
  }
  NB_SetVar(1, g_first + 1);
  NB_SetVar(3, g_count);
  List_SelectRange(1, g_first, g_count, 3);
  List_SetAll(1, g_count == Largest() ? 1 : 0);
  Redraws();
}

int32_t ListDirectories() {
  switch (g_device) {
    case FILE_DEVICE_HDD: return FmemDirList_ReadHdd();
    case FILE_DEVICE_MEMORY_CARD: return FmemDirList_ReadCard();
    case FILE_DEVICE_NETWORK: return FmemDirList_ReadNetwork();
    default: return -1;
  }
}

// After a change of device or directory the old cells no longer apply. The rows show bare numbers
// until a search fills them.
void Reload() {
  FreeCells();
  List_Clear(1);
  ListDirectories();
  g_first = 0;
  g_count = 1;
  Build();
}

// Called when the search has ended. The records have come in separately through OnRecord, so only
// the popup and the range are left to settle.
int32_t OnSearch(int32_t, intptr_t, const char*, const char*) {
  if (g_search_pane) {
    SetPopupProgress(g_search_pane, 100, "");
    ClosePopup(g_search_pane);
    g_search_pane = 0;
  }
  ResetRange();
  return 0;
}

void Search() {
  FreeCells();
  List_Clear(1);
  char path[FILE_PATH_SIZE * 2];
  if (FileAll_PlacePath(path, sizeof path, g_device, g_dir, "FRAMEMEM", true) < 0) return;
  g_search_job = File_FindSFM(path, "*.SFM", OnSearch, 0);
  // A failed start is kept as 0, which matches no record.
  if (g_search_job < 0) g_search_job = 0;
  List_SetRowCount(1, g_row_count);
  // Only the numbers are written now; the other columns follow record by record.
  for (int32_t i = 0; i < g_row_count; ++i) List_SetCell(1, 0, i, NumString(i + 1));
  g_search_pane = OpenProgressPopup("Field Invert", "Finding now...", 0);
  SetPopupProgress(g_search_pane, 0, "Finding now...");
}

// "Www Mmm dd hh:mm:ss yyyy" as "Mmm.dd.yyyy hh:mm"; anything shorter gives no time.
void ShownTime(const char* field, char* out, size_t size) {
  if (std::strlen(field) < kDateLength) {
    out[0] = '\0';
    return;
  }
  // The pieces are cut out by position: the month at 4, the day at 8, the year at 20, and hours
  // and minutes at 11.
  std::snprintf(out, size, "%.3s.%.2s.%.4s %.5s", field + 4, field + 8, field + 20, field + 11);
}

void OnRecord(const char* text) {
  // The text is split in place, so this works on a copy.
  char copy[FILE_PATH_SIZE * 4];
  SafeStrCopy(copy, text, sizeof copy);
  char* field[kFields] = {};
  int32_t n = 0;
  // Each comma becomes a string end. Fewer than seven fields drop the record, empty fields count,
  // and anything after a seventh comma is ignored.
  for (char* p = copy; n < kFields; ++n) {
    field[n] = p;
    char* comma = std::strchr(p, ',');
    if (!comma) {
      ++n;
      break;
    }
    *comma = '\0';
    p = comma + 1;
  }
  if (n != kFields) return;
  // The result and the type decide; the value and the two marks are kept as they read (0 when
  // they are no number).
  int32_t numbers[5] = {};
  // Fields 2 to 6 are read as result, type, value, check and invert, in that order.
  for (int32_t k = 0; k < 5; ++k)
    if (!Num_Read(nullptr, field[2 + k], INT32_MIN, INT32_MAX, &numbers[k])) {
      if (k < 2) return;
      numbers[k] = 0;
    }
  if (numbers[0] != 0 || numbers[1] != 3) return;
  // Set again before the path is parsed, because other pages write this shared variable too.
  FileSingle_Category = kCategory;
  RegFileKey key{};
  if (RegFile_ParsePath(field[0], &key) < 0) return;
  // Keeps the index inside g_rows, since g_row_count never exceeds kRows.
  if (key.number < 0 || key.number >= g_row_count) {
    Log(3, 20, "field invert: register %d beyond the table, dropped", key.number + 1);
    return;
  }
  if (RegionMap_GetCode(kCategory, key.main, key.sub) == 0) return;
  Row& row = g_rows[key.number];
  // For the same main and sub, a unit with bits in 0xF00 is hidden by one without them, whichever
  // arrives first. If 0x001 is present and 0x101 comes in, the new cell is hidden; in the reverse
  // order the existing 0x101 is.
  const bool named = (key.unit & 0xF00) != 0;
  uint32_t hidden = 0;
  Cell* found = nullptr;
  Cell** tail = &row.cells;
  for (Cell* c = row.cells; c; c = c->next) {
    if (static_cast<int32_t>(c->main) == key.main && static_cast<int32_t>(c->sub) == key.sub) {
      const bool c_named = (c->unit & 0xF00) != 0;
      if (named && !c_named) hidden = 1;
      if (!named && c_named) c->hidden = 1;
      // A second record for the same file updates its cell instead of adding another.
      if (c->unit == key.unit) found = c;
    }
    // Ends up at the empty link behind the last cell, where a new one is attached.
    tail = &c->next;
  }
  Cell* cell = found;
  if (!cell) {
    cell = static_cast<Cell*>(MemAlloc(sizeof(Cell)));
    if (!cell) return;
    std::memset(cell, 0, sizeof *cell);
    *tail = cell;
    Log(0, 10, "cell add (no=%d main=%d sub=%d dev=%u)", key.number, key.main, key.sub, key.unit);
  }
  cell->main = static_cast<uint32_t>(key.main);
  cell->sub = static_cast<uint32_t>(key.sub);
  cell->unit = key.unit;
  SafeStrCopy(cell->name, key.name, sizeof cell->name);
  ShownTime(field[1], cell->time, sizeof cell->time);
  cell->unusable = 0;
  cell->extra = key.extra;
  cell->hidden = hidden;
  cell->result = numbers[0];
  cell->type = numbers[1];
  cell->value = numbers[2];
  cell->check = numbers[3];
  cell->invert = numbers[4];
  // Also replaces the unusable flag set above by the current region state.
  FillRow(key.number);
  UpdateExecute();
}

void DrawRange() {
  Fill_Rect(120, 130, 220, 149, 0x100E18);
  char text[32];
  // With g_first 4 and g_count 3 the text is "5 ... 7".
  if (g_count == 1) std::snprintf(text, sizeof text, "%d", g_first + 1);
  else std::snprintf(text, sizeof text, "%d ... %d", g_first + 1, g_first + g_count);
  Draw_TextUpd(120, 130, text, 7, kWhite);
}

void DrawHeader() {
  Fill_Rect(310, 80, 697, 96, 0x003241);
  Fill_Rect(310, 97, 697, 146, 0x081928);
  if (g_first < g_row_count) {
    const Row& row = g_rows[g_first];
    char text[48];
    std::snprintf(text, sizeof text, "%d:  %s", g_first + 1, row.name);
    Draw_Text(320, 84, text, 3, kHeaderText);
    Draw_Text(450, 84, row.time, 3, kHeaderText);
    // Shows which switchers have a file for the first register of the range. Each n has a fixed
    // place 50 apart, so n = 2 stands at x 430 even when its neighbours are missing.
    for (int32_t n = 0; n < 8; ++n) {
      if (RegionMap_GetCode(kCategory, 0, n) == 0 || n >= ActiveSwrCount || !ActiveSwr[n]) continue;
      int32_t state = 0;
      for (const Cell* c = row.cells; c; c = c->next) {
        if (c->hidden || c->main != 0 || static_cast<int32_t>(c->sub) != n) continue;
        // One usable cell is enough for white. Grey means that there are only unusable ones, and 0
        // that there is no cell, so nothing is drawn.
        if (!c->unusable) state = 1;
        else if (state == 0) state = -1;
      }
      if (state != 0) Draw_Text(330 + 50 * n, 103, ActiveSwr[n]->id, 2, state == 1 ? kWhite : kGrey);
    }
  }
  Screen_UpdateRect(310, 80, 697, 146);
}

// Common way to move the range; the caller sets g_count beforehand if it changes. Lower can shift
// the start, so g_first may differ from the argument afterwards.
void Select(int32_t first, int32_t scroll) {
  g_first = first;
  Lower();
  List_SelectRange(1, g_first, g_count, scroll);
  Redraws();
}

// Builds the request list first and asks afterwards. The inversion itself starts in OnPaneQuit
// when the popup is answered with 1.
void Execute() {
  FileSingle_DropStaleRequests();
  FileSingle_Category = kCategory;
  for (int32_t r = g_first; r < g_first + g_count && r < g_row_count; ++r)
    for (const Cell* c = g_rows[r].cells; c; c = c->next) {
      if (c->unusable) continue;
      RegFileKey key{};
      key.number = r;
      key.main = static_cast<int32_t>(c->main);
      key.sub = static_cast<int32_t>(c->sub);
      key.unit = c->unit;
      key.extra = c->extra;
      SafeStrCopy(key.name, c->name, sizeof key.name);
      char path[FILE_PATH_SIZE];
      if (RegFile_MakePath(key, path, g_device, g_dir, sizeof path) == 0) FileReq_Add(&FileSingle_Requests, path, "");
    }
  // No path could be added, so there is nothing to confirm.
  if (!FileSingle_Requests) return;
  g_confirm_pane = OpenConfirmPopup("Field Invert", kConfirmIcon,
                                    "This operation will starts field invert on the files.\n\nContinue?");
}

int32_t ExecuteDone(int32_t, intptr_t) { return FileSingle_CheckResults(); }

void OnButton(const char* path) {
  if (std::strcmp(path, "LOCAL@File@Field Invert@Device D") == 0) {
    g_device_pane = FileStore_OpenDevicePopup(false, 110, 130);
  } else if (std::strcmp(path, "LOCAL@File@Field Invert@Dir D") == 0) {
    g_dir_pane = FileStore_OpenDirPopup(g_device, 210, 130, g_dir);
  } else if (std::strcmp(path, "LOCAL@File@Field Invert@Refresh") == 0) {
    Search();
  } else if (std::strcmp(path, "LOCAL@File@Field Invert@Field Invert") == 0) {
    Execute();
  }
}

void OnPaneQuit(intptr_t pane, intptr_t b) {
  if (pane == g_device_pane) {
    g_device_pane = 0;
    if (b == FILE_CODE_HDD) g_device = FILE_DEVICE_HDD;
    else if (b == FILE_CODE_CARD) g_device = FILE_DEVICE_MEMORY_CARD;
    else if (b == FILE_CODE_NETWORK) g_device = FILE_DEVICE_NETWORK;
    else return;
    if (g_device == FILE_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
    // Each device returns to the directory last used on it.
    SafeStrCopy(g_dir, g_remembered[g_device - 1], sizeof g_dir);
    Reload();
  } else if (pane == g_dir_pane) {
    g_dir_pane = 0;
    const char* name = FileStore_DirAnswer(g_device, static_cast<int32_t>(b));
    if (!name) return;
    SafeStrCopy(g_dir, name, sizeof g_dir);
    SafeStrCopy(g_remembered[g_device - 1], g_dir, sizeof g_remembered[0]);
    Reload();
  } else if (pane == g_confirm_pane) {
    g_confirm_pane = 0;
    // Once the job has started, the list is left to it. After a refusal or a failed start it is
    // freed here.
    if (b == 1 && File_FieldInvert(&FileSingle_Requests, ExecuteDone, 0) >= 0) return;
    FileReq_FreeList(&FileSingle_Requests);
  }
}

}  // namespace

int32_t FieldInvert_Init(int32_t on) {
  if (!on) return 1;
  FileSingle_Category = kCategory;
  Frame_SetRegionKind(kCategory);
  g_row_count = RegFile_RegisterCount(kCategory);
  // The table has a fixed size, so registers beyond 1024 are logged and left out.
  if (g_row_count > kRows) {
    Log(3, 20, "field invert: %d registers, the table shows %d", g_row_count, kRows);
    g_row_count = kRows;
  }
  if (g_row_count < 0) g_row_count = 0;
  // Range and count outlive a visit, so they are fitted to the present register count. With first
  // 4, count 5 and 3 registers, first becomes 0 and then count becomes 3.
  Lower();
  if (g_count > g_row_count) g_count = g_row_count > 0 ? g_row_count : 1;
  NB_SetRange(1, 1, g_row_count);
  NB_SetRange(3, 1, g_row_count);
  Draw_HLineUpd(189, 99, 11, kWhite);
  Draw_RectUpd(368, 448, 588, 492, kHint);
  Draw_TextUpd(378, 455, "To display file information,\npress [Refresh] button.", 6, kHint);
  // Leaving the page does not free the cells, so files found on an earlier visit are shown again.
  Build();
  return 0;
}

int32_t FieldInvert_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g_range_redraw) {
        g_range_redraw = false;
        DrawRange();
      }
      if (g_header_redraw) {
        g_header_redraw = false;
        DrawHeader();
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < g_row_count) {
        Select(static_cast<int32_t>(b), 0);
        // The knob is set from g_first because Lower may have moved it. With 10 registers and a
        // count of 3, choosing row index 9 gives first 7 and knob value 8.
        NB_SetVar(1, g_first + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= g_row_count) {
        Select(static_cast<int32_t>(b) - 1, 1);
        NB_SetVar(1, g_first + 1);
      } else if (a == 3 && b >= 1 && b <= Largest()) {
        g_count = static_cast<int32_t>(b);
        Select(g_first, 2);
        List_SetAll(1, 0);
      }
      break;
    case LMSG_LISTFLASH:
      if (a == 1) {
        if (List_IsAll(1)) {
          g_first = 0;
          // The count stays at 1 even for an empty table.
          g_count = Largest() > 0 ? Largest() : 1;
          NB_SetVar(1, 1);
        } else {
          g_count = 1;
        }
        NB_SetVar(3, g_count);
        Select(g_first, 0);
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      if (a) OnPaneQuit(a, b);
      break;
    case LMSG_PANEREGION:
      // A change of region starts a new search, just as the Refresh key does.
      Search();
      break;
    case LMSG_FILESTATUS:
      // Late records of an earlier search carry another job number and are ignored.
      if (a == FILE_OP_FIND_SFM && b != 0 && b == g_search_job && c) OnRecord(reinterpret_cast<const char*>(c));
      break;
    default:
      break;
  }
  return 0;
}

const ButtonRecord FieldInvertButtons[] = {
    {1, "", nullptr, BT_PULLDOWN, 100, 80, 188, 119, BT_GENERIC, {"LOCAL@File@Field Invert@Device D#*"}, KNOB_NONE, 0},
    {2, "", nullptr, BT_PULLDOWN, 200, 80, 288, 119, BT_GENERIC, {"LOCAL@File@Field Invert@Dir D#*"}, KNOB_NONE, 0},
    {3, "Refresh", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@File@Field Invert@Refresh#*"},
     KNOB_NONE, 0},
    {kExecuteKey, "Field\nInvert", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC,
     {"LOCAL@File@Field Invert@Field Invert#*"}, KNOB_NONE, 0},
    {},
};
// Five columns: Build and Search write the number in cell 0, FillRow the other four.
const ListRecord FieldInvertLists[] = {
    {1, 5, 12, 100, 150, {"No", "Name", "Date/Time", "Invert", "Check"}, {35, 105, 130, 130, 150},
     {LIST_SEPARATOR_NONE}, 0, 0, 0, 150, 438, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob 1 moves the start of the range and knob 3 sets its length. FieldInvert_Init sets their
// upper limits from the register count.
const KnobRecord FieldInvertKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "Count", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair FieldInvertPair = {FieldInvert_Proc, FieldInvert_Init};
