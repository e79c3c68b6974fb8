// The Key Assign page: the grid of the four PGM outputs of an MP2 bank against its eight keys, the
// PGM configuration table of the whole switcher that it toggles, and the page code.
#include "pages/operation/key_assign.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/operation/me_family.h"

namespace {

// ---- Names and limits ------------------------------------------------------------------------------

// Bank names of the server's lists; the page's bank comes from its title (PGM/PST is "P/P").
constexpr int32_t kBanks = build::MeCount + 1;
// The order matters: the M/E banks come first and P/P last, because kPgmBank is the last index,
// RowIdOf derives its bases from the position, and PageBank returns an index into this list. The
// number of names must equal kBanks, or a null entry would reach strcmp.
const char* const kListBanks[kBanks] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4",
#if SW_ME_COUNT == 5
                                        "M/E-5",
#endif
                                        "P/P"};
constexpr int32_t kPgmBank = kBanks - 1;
constexpr int32_t kPrograms = 4;
constexpr int32_t kKeys = 8;
const char* const kProgramNames[kPrograms] = {"PGM1", "PGM2", "PGM3", "PGM4"};
const char* const kKeyNames[kKeys] = {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"};

// The PGM configuration table of the switcher, kept sorted by id.
constexpr int32_t kTableRows = build::FourMe ? 30 : 36;
constexpr size_t kNameSize = 16;       // 15 characters
constexpr size_t kStateSize = 8;       // 7 characters
constexpr size_t kOutputSize = 10;     // "(OUT%d)" or "(N/A)", 9 characters
constexpr int32_t kConfigFields = 10;  // name, background, eight key states
constexpr int32_t kOutputFields = 7;   // bank, six outputs
constexpr size_t kListCopySize = 1024;
constexpr uint32_t kUnusedRow = 0xFFFFFFFFu;

// The PGM Config page's lock item: while it is locked no key is toggled.
constexpr uint32_t kPgmConfigLockPage = 0x73310002;
constexpr int32_t kFlashMs = 150;

// One row as the server sent it. A key state is cut to 7 characters, which just holds "Disable".
struct ConfigRow {
  uint32_t id;  // bank base + program digit, kUnusedRow in an unused row
  char name[kNameSize];
  char background[kNameSize];
  char key[kKeys][kStateSize];
};

// A cell can have several of these set at once; DrawCell decides which one shows.
struct Cell {
  int32_t timer;  // ms left of the touch flash
  int32_t inhibited;
  int32_t enabled;
};

// What the page shows for one PGM of its own bank. The texts are ready for drawing, so background
// may hold a line break that ConfigRow::background does not.
struct Program {
  char output[kOutputSize];
  char background[kNameSize];
  Cell cell[kKeys];
};

// Value messages fill the table, the programs and the bank flags, and raise a dirty flag; OnTick
// does the drawing. The table, not_mp2 and recall_off outlive a page visit, while the programs
// belong to the bank on screen and are reset on each entry.
struct KeyAssignState {
  ConfigRow table[kTableRows];
  // Used rows fill the front of the table in ascending id order; rows from this index on hold
  // kUnusedRow.
  int32_t rows;
  Program program[kPrograms];
  int32_t not_mp2[kBanks];
  int32_t recall_off;
  int32_t labels_dirty;
  int32_t grid_dirty;
};

KeyAssignState MakeInitialState() {
  KeyAssignState s{};
  for (ConfigRow& r : s.table) r.id = kUnusedRow;
  // Until the server says otherwise nothing can be toggled.
  for (int32_t& flag : s.not_mp2) flag = 1;
  s.recall_off = 1;
  return s;
}
KeyAssignState g_state = MakeInitialState();

// ---- Layout ---------------------------------------------------------------------------------------------

constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kFrameColour = 0xB4B4B4;
constexpr RgbColor kPanelColour = 0x100E18;
constexpr RgbColor kIdleText = 0x45425B;
constexpr RgbColor kGreyLabel = 0x787878;
constexpr int32_t kHeaderFont = 5;
constexpr int32_t kTextFont = 3;
constexpr int32_t kCellFont = 3;
constexpr int32_t kX0 = 108, kY0 = 189, kX1 = 690, kY1 = 517;
constexpr int32_t kRowPitch = 73;
constexpr int32_t kCellPitch = 56;
// The grid must stay inside the frame: the last key starts at 239 + 56 * 7 = 631 and ends at 676,
// below kX1, and the last row starts at 240 + 73 * 3 = 459 and ends at 504, below kY1.
constexpr int32_t kCellX = 239, kCellY = 240;
constexpr int32_t kCellSize = 46;

int32_t CellX(int32_t k) { return kCellX + kCellPitch * k; }
int32_t CellY(int32_t r) { return kCellY + kRowPitch * r; }

// ---- Helpers --------------------------------------------------------------------------------------------

// The page's bank (index into kListBanks, in BankRow order), -1 for a title that names none.
int32_t PageBank() {
  // The bank is looked up on each call and not stored, so it follows the page on screen. The row
  // is read only when the lookup succeeds.
  BankRow row;
  return MePage_BankRow(&row) ? MeRow(row) : -1;
}
// Null when the title names no bank, so callers test it before comparing or printing.
const char* PageBankName() {
  const int32_t b = PageBank();
  return b >= 0 ? kListBanks[b] : nullptr;
}

bool StartsWith(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// The id of a PGM Config row name: bank base (0 P/P and DSK, 10 .. for M/E-1 ..) plus the program
// digit at position 7 (P/P, DSK) or 9 (M/E); kUnusedRow for a name of no bank, a name too short to
// hold its digit, or a digit outside 1 to 9.
uint32_t RowIdOf(const char* name) {
  // "M/E-2 PGM3" has base 20 and the digit 3 at position 9, giving 23; "P/P PGM1" has the digit at
  // position 7, giving 1.
  uint32_t base = 0;
  size_t at = 0;
  if (StartsWith(name, "P/P") || StartsWith(name, "DSK")) {
    at = 7;
  } else {
    int32_t bank = -1;
    // P/P is the last entry and was handled above, so the search stops before it.
    for (int32_t b = 0; b < kPgmBank && bank < 0; ++b)
      if (StartsWith(name, kListBanks[b])) bank = b;
    if (bank < 0) return kUnusedRow;
    base = 10u * static_cast<uint32_t>(bank + 1);
    at = 9;
  }
  if (std::strlen(name) <= at) return kUnusedRow;
  const char digit = name[at];
  if (digit < '1' || digit > '9') return kUnusedRow;
  return base + static_cast<uint32_t>(digit - '0');
}

// Returns the row of this id with its old contents, or inserts a blank one at its sorted place;
// null when the table is full and the id is new. The pointer holds only until the next insertion
// or clear, as rows move.
ConfigRow* StoreRow(uint32_t id) {
  KeyAssignState& s = g_state;
  int32_t place = 0;
  while (place < s.rows && s.table[place].id < id) ++place;
  if (place < s.rows && s.table[place].id == id) return &s.table[place];
  if (s.rows >= kTableRows) return nullptr;
  // Moves from the back so that no row is overwritten before it is copied: with ids 1 and 3
  // stored, adding 2 shifts 3 from place 1 to 2.
  for (int32_t i = s.rows; i > place; --i) s.table[i] = s.table[i - 1];
  s.table[place] = ConfigRow{};
  s.table[place].id = id;
  ++s.rows;
  return &s.table[place];
}

// The programs on screen keep their values, but a press finds no row and sends nothing until the
// rows arrive again.
void ClearTable() {
  for (ConfigRow& r : g_state.table) r = ConfigRow{kUnusedRow, {}, {}, {}};
  g_state.rows = 0;
}

// Builds a name such as "M/E-1 PGM2" and takes the first row that begins with it, so a row name
// may carry more text behind. Null when that row has not arrived.
const ConfigRow* RowOfProgram(const char* bank, int32_t program) {
  char name[kNameSize * 2];
  std::snprintf(name, sizeof name, "%s %s", bank, kProgramNames[program]);
  for (int32_t i = 0; i < g_state.rows; ++i)
    if (StartsWith(g_state.table[i].name, name)) return &g_state.table[i];
  return nullptr;
}

// The "(N/A)" output is more than a label: ComputeInhibits looks for it and greys all keys of such
// a program.
void ResetPrograms() {
  for (Program& p : g_state.program) {
    SafeStrCopy(p.output, "(N/A)", sizeof p.output);
    p.background[0] = '\0';
    for (Cell& c : p.cell) c = Cell{};
  }
}

// ---- Drawing --------------------------------------------------------------------------------------------

void DrawFrame() {
  // Drawn once on entry and not by the ticks, so later fills have to stay clear of these lines.
  // The lines at 225, 298, 371 and 444 are the row tops, 225 + kRowPitch * r.
  Draw_Rect(kX0, kY0, kX1, kY1, kFrameColour);
  Draw_VLine(166, kY0, kY1 - kY0 + 1, kFrameColour);
  Draw_VLine(224, kY0, kY1 - kY0 + 1, kFrameColour);
  for (int32_t y : {223, 225, 298, 371, 444}) Draw_HLine(kX0, y, kX1 - kX0 + 1, kFrameColour);
  Draw_TextCentered(108, 189, 166, 225, " PGM ", kHeaderFont, kWhite);
  Draw_TextCentered(166, 189, 224, 225, " Bkgd ", kHeaderFont, kWhite);
  Draw_TextCentered(224, 189, 690, 225, " Key Enable ", kHeaderFont, kWhite);
  static const char* const kRowTitles[kPrograms] = {" PGM1 ", " PGM2 ", " PGM3 ", " PGM4 "};
  for (int32_t r = 0; r < kPrograms; ++r)
    Draw_TextCentered(108, 225 + kRowPitch * r, 166, 261 + kRowPitch * r, kRowTitles[r], kHeaderFont,
                      kWhite);
  Screen_UpdateRect(kX0, kY0, kX1, kY1);
}

void DrawLabels() {
  const int32_t bank = PageBank();
  const bool mp2 = bank >= 0 && !g_state.not_mp2[bank];
  const RgbColor ink = mp2 ? kWhite : kIdleText;
  for (int32_t r = 0; r < kPrograms; ++r) {
    const Program& p = g_state.program[r];
    const int32_t dy = kRowPitch * r;
    // The fill stays two pixels inside the frame lines at 108 and 166, so they survive each
    // repaint.
    Fill_Rect(110, 263 + dy, 164, 296 + dy, kPanelColour);
    Draw_TextCentered(108, 261 + dy, 166, 298 + dy, p.output, kTextFont, ink);
    Fill_Rect(168, 227 + dy, 222, 296 + dy, kPanelColour);
    Draw_TextCentered(166, 225 + dy, 224, 298 + dy, p.background, kTextFont, ink);
  }
  Screen_UpdateRect(108, 225, 224, 298 + kRowPitch * (kPrograms - 1));
}

// The order of the tests is the priority: inhibited, then the touch flash, then enabled. A key
// inhibited during its flash therefore greys at once. Nothing is sent to the screen here; DrawGrid
// updates the whole area after the last cell.
void DrawCell(int32_t r, int32_t k) {
  const Cell& c = g_state.program[r].cell[k];
  int32_t image = IMG_PSELs_off;
  RgbColor label = kWhite;
  if (c.inhibited) {
    image = IMG_PSELs_dis;
    label = kGreyLabel;
  } else if (c.timer > 0) {
    image = IMG_PSELs_on;
  } else if (c.enabled) {
    image = IMG_PSELs_off_an;
    label = 0x000000;
  }
  const int32_t x = CellX(k), y = CellY(r);
  Blit_Surface(x, y, Graphics_Image(image));
  Draw_TextCentered(x, y, x + kCellSize - 1, y + kCellSize - 1, kKeyNames[k], kCellFont, label);
}

void DrawGrid() {
  for (int32_t r = 0; r < kPrograms; ++r)
    for (int32_t k = 0; k < kKeys; ++k) DrawCell(r, k);
  Screen_UpdateRect(CellX(0), CellY(0), CellX(kKeys - 1) + kCellSize - 1, CellY(kPrograms - 1) + kCellSize - 1);
}

bool Locked() { return SetupLock_IsItemLocked(kPgmConfigLockPage) != 0; }

// Greys all keys while the lock is on, recall is off, or the page's bank is unknown or not MP2;
// otherwise it decides per program. The search for "Sub\nClean" relies on the line break
// OnPgmConfig puts in. It always asks for a grid redraw, even if nothing changed.
void ComputeInhibits() {
  KeyAssignState& s = g_state;
  const int32_t bank = PageBank();
  const bool all = Locked() || s.recall_off || bank < 0 || s.not_mp2[bank];
  for (Program& p : s.program) {
    if (all || std::strstr(p.output, "(N/A)")) {
      for (Cell& c : p.cell) c.inhibited = 1;
      continue;
    }
    // A program on a Sub Clean or Utility background has no Key1 of its own.
    p.cell[0].inhibited = std::strstr(p.background, "Sub\nClean") || std::strstr(p.background, "Utility2") ||
                          std::strstr(p.background, "Utility3");
    for (int32_t k = 1; k < kKeys; ++k) p.cell[k].inhibited = 0;
  }
  // Greys Key5 to Key8 (indexes 4 to 7). This has to follow the loop above, which clears the flags
  // of those keys.
  if (!all && SwrCount > 0)
    for (Program& p : s.program)
      for (int32_t k = 4; k < kKeys; ++k) p.cell[k].inhibited = 1;
  s.grid_dirty = 1;
}

// ---- Value messages --------------------------------------------------------------------------------------

constexpr const char* kMeConfig = "Engineering Setup@Switcher@Config@M/E Config@";
constexpr const char* kOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr const char* kPgmConfig = "Engineering Setup@Switcher@Config@PGM Config@List";
constexpr const char* kRecallConfig = "Engineering Setup@Switcher@Config@Recall M/E Config";

// The value is the bank name followed by six outputs, and a list for another bank is ignored. If
// the second of the six begins with "PGM1", PGM1 shows "(OUT2)". A program found in none of them
// shows "(N/A)".
void OnOutputAssign(const char* value) {
  char copy[kListCopySize];
  SafeStrCopy(copy, value, sizeof copy);
  char* fields[kOutputFields];
  if (Split_Commas(copy, fields, kOutputFields) < kOutputFields) return;
  const char* bank = PageBankName();
  if (!bank || std::strcmp(fields[0], bank) != 0) return;
  for (int32_t n = 0; n < kPrograms; ++n) {
    Program& p = g_state.program[n];
    SafeStrCopy(p.output, "(N/A)", sizeof p.output);
    for (int32_t f = 1; f < kOutputFields; ++f) {
      if (!StartsWith(fields[f], kProgramNames[n])) continue;
      std::snprintf(p.output, sizeof p.output, "(OUT%d)", f);
      // The first matching output wins when a program is assigned to several.
      break;
    }
  }
  g_state.labels_dirty = 1;
}

// Each message carries one row, or "KILL" to empty the table. Rows of every bank go into the
// table, but only a row of the page's own bank also changes the programs on screen.
void OnPgmConfig(const char* value) {
  if (std::strcmp(value, "KILL") == 0) {
    ClearTable();
    // Kept from the page family's common list handling; this page has neither knob 1 nor list 1.
    NB_SetRange(1, 1, 0);
    List_Clear(1);
    return;
  }
  char copy[kListCopySize];
  SafeStrCopy(copy, value, sizeof copy);
  char* fields[kConfigFields];
  if (Split_Commas(copy, fields, kConfigFields) < kConfigFields) return;
  // Resolved before storing, so a name without a usable id takes no row.
  const uint32_t id = RowIdOf(fields[0]);
  if (id == kUnusedRow) return;
  ConfigRow* row = StoreRow(id);
  if (!row) return;
  SafeStrCopy(row->name, fields[0], sizeof row->name);
  SafeStrCopy(row->background, fields[1], sizeof row->background);
  for (int32_t k = 0; k < kKeys; ++k) SafeStrCopy(row->key[k], fields[2 + k], sizeof row->key[k]);

  const char* bank = PageBankName();
  if (!bank || !std::strstr(fields[0], bank)) return;
  for (int32_t n = 0; n < kPrograms; ++n) {
    if (!std::strstr(fields[0], kProgramNames[n])) continue;
    Program& p = g_state.program[n];
    // The table keeps the server's spelling; only the displayed copy gets the line break, to fit
    // the narrow column.
    SafeStrCopy(p.background, std::strcmp(fields[1], "Sub Clean") == 0 ? "Sub\nClean" : fields[1],
                sizeof p.background);
    for (int32_t k = 0; k < kKeys; ++k) p.cell[k].enabled = std::strcmp(fields[2 + k], "Enable") == 0;
    // This one flag repaints the grid too, since OnTick runs ComputeInhibits after the labels and
    // that marks the grid.
    g_state.labels_dirty = 1;
    break;
  }
}

void OnValue(const char* path, const char* value) {
  KeyAssignState& s = g_state;
  if (StartsWith(path, kMeConfig)) {
    const char* name = path + std::strlen(kMeConfig);
    for (int32_t b = 0; b < kBanks; ++b) {
      if (std::strcmp(name, kListBanks[b]) != 0) continue;
      // Every mode other than "Multi Program 2" counts as not MP2. All banks are remembered, but
      // only the page's own one causes a redraw.
      s.not_mp2[b] = std::strcmp(value, "Multi Program 2") != 0;
      if (b == PageBank()) s.labels_dirty = 1;
    }
  } else if (std::strcmp(path, kOutputAssign) == 0) {
    OnOutputAssign(value);
  } else if (std::strcmp(path, kPgmConfig) == 0) {
    OnPgmConfig(value);
  } else if (std::strcmp(path, kRecallConfig) == 0) {
    s.recall_off = std::strcmp(value, "true") != 0;
    s.labels_dirty = 1;
  }
}

// ---- Touches and ticks ------------------------------------------------------------------------------------

void OnPress(int32_t x, int32_t y) {
  for (int32_t r = 0; r < kPrograms; ++r) {
    // The bounds are exclusive, so row 0 reacts to y from 241 to 283. A touch between cells does
    // nothing.
    if (!(CellY(r) < y && y < CellY(r) + 44)) continue;
    for (int32_t k = 0; k < kKeys; ++k) {
      if (!(CellX(k) < x && x < CellX(k) + 44)) continue;
      Cell& c = g_state.program[r].cell[k];
      // The lock is asked again: it may have come on since the grid was drawn.
      if (c.timer != 0 || c.inhibited || Locked()) return;
      const char* bank = PageBankName();
      const ConfigRow* row = bank ? RowOfProgram(bank, r) : nullptr;
      if (!row) return;  // no key states to toggle
      c.timer = kFlashMs;
      g_state.grid_dirty = 1;
      // Sends the opposite of the state stored in the table, for example Key3 of "M/E-1 PGM2" from
      // "Enable" to "Disable". Neither the table nor the cell's enabled flag changes here; both
      // follow when the server's row comes back through OnPgmConfig.
      Net_SendCommandF("put Engineering Setup@Switcher@Config@PGM Config@Key%d@%s#%s", k + 1, row->name,
                       StartsWith(row->key[k], "Enable") ? "Disable" : "Enable");
      return;
    }
    return;
  }
}

void OnTick(int32_t elapsed) {
  KeyAssignState& s = g_state;
  // Labels go first because ComputeInhibits marks the grid, which the next step then draws in the
  // same tick.
  if (s.labels_dirty) {
    DrawLabels();
    ComputeInhibits();
    s.labels_dirty = 0;
  }
  if (s.grid_dirty) {
    DrawGrid();
    s.grid_dirty = 0;
  }
  // Timers run down after drawing, so a flash is shown at least once even if the elapsed time
  // exceeds kFlashMs; its end is drawn on the next tick.
  for (Program& p : s.program)
    for (Cell& c : p.cell) {
      if (c.timer <= 0) continue;
      c.timer -= elapsed;
      if (c.timer <= 0) {
        c.timer = 0;
        s.grid_dirty = 1;
      }
    }
}

}  // namespace

// Recall M/E Config is added on entry and removed on leaving, so the two commands must stay
// paired; the other items are only read. Both dirty flags are raised so that the first tick draws
// everything inside the frame.
int32_t MeMiscKeyAssign_Create(int32_t on) {
  if (!on) {
    Net_SendCommand("remove Engineering Setup@Switcher@Config@Recall M/E Config");
    return 1;
  }
  Net_SendCommand("add Engineering Setup@Switcher@Config@Recall M/E Config");
  for (const char* bank : kListBanks) Net_SendCommandF("read Engineering Setup@Switcher@Config@M/E Config@%s", bank);
  Net_SendCommand("read Engineering Setup@Switcher@Config@M/E Output Assign@List");
  Net_SendCommand("read Engineering Setup@Switcher@Config@PGM Config@List");
  // The programs show unknown ("(N/A)", no key enabled) until the reads answer: the last visit
  // may have been another bank's page.
  ResetPrograms();
  DrawFrame();
  g_state.labels_dirty = 1;
  g_state.grid_dirty = 1;
  return 0;
}

// The arguments depend on the code: elapsed milliseconds for a tick, x and y for a press, path and
// value texts for an item. An item with either text missing is dropped.
int32_t MeMiscKeyAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      OnTick(static_cast<int32_t>(a));
      break;
    case MSG_PRESS:
      OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b));
      break;
    case MSG_ITEM:
      if (a && b) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    default:
      break;
  }
  return 0;
}

const PageProcPair MeMiscKeyAssignPair = {MeMiscKeyAssign_Proc, MeMiscKeyAssign_Create};
