// The Misc > Transition > Key/ME/FTB page: its button sets, lists and knob tables, then the page
// code that fills the rate table of every bank and binds the knobs to the chosen bank.
#include "pages/operation/misc_transition.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// ---- Knob tables -----------------------------------------------------------------------------------
// The page binds these knobs to the chosen bank's items (NB_ReadItem); until then they send nothing.
constexpr uint32_t kInteger = 16;
// The record number is the knob's place, 1 to 4, and BindKnobs uses the same numbers. Key (On) and
// Key (Off) share this table, since the on or off side comes in with the item path when the knobs
// are bound. The zero record ends the table.
constexpr KnobRecord kKeys14Knobs[] = {
    {1, "Key1\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {2, "Key2\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {3, "Key3\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {4, "Key4\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0}};
// Labels say Key5 to Key8, but the knobs are still numbered 1 to 4; BindKnobs adds the offset, so
// knob 1 here is bound to Key5.
constexpr KnobRecord kKeys58Knobs[] = {
    {1, "Key5\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {2, "Key6\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {3, "Key7\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {4, "Key8\nTrans Rate", kInteger, 0, 999, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr KnobRecord kFtbKnobs[] = {{1, "Transition\nRate", kInteger, 0, 999, "LOCAL", 1},
                                    {0, nullptr, 0, 0, 0, nullptr, 0}};
// The "Transition" button's table is built by the buttons from its link code.
constexpr int32_t kTransitionKnobCode = 122;

// ---- Button sets -----------------------------------------------------------------------------------
constexpr const char* kGroup = "Transition Rate";
// Buttons stand 98 apart and are 84 wide, so the last one spans 602 to 686. Rebuild clears x 100
// to 700 and y 425 to 520, which must keep covering this strip if a position changes.
constexpr int32_t kButtonTop = 448, kButtonBottom = 513, kButtonWidth = 84;

// The id is the contract with the page code: BindKnobs chooses the item paths by it and Rebuild
// greys buttons by it, so one id must keep one meaning in both button sets.
constexpr ButtonRecord Bottom(int32_t id, const char* label, int32_t x, KnobLink link) {
  return {id, label, kGroup, BT_SELECT_ONLY, x, kButtonTop, x + kButtonWidth, kButtonBottom,
          BT_GENERIC, {}, link, 0};
}
constexpr ButtonRecord kButtonsEnd = {};

// Key transitions "Independ": key-on and key-off rates apart.
constexpr ButtonRecord kIndependentButtons[] = {
    Bottom(49, "Key (On)\nK1 - K4", 112, KnobTable(kKeys14Knobs)),
    Bottom(50, "Key (On)\nK5 - K8", 210, KnobTable(kKeys58Knobs)),
    Bottom(51, "Key (Off)\nK1 - K4", 308, KnobTable(kKeys14Knobs)),
    Bottom(52, "Key (Off)\nK5 - K8", 406, KnobTable(kKeys58Knobs)),
    Bottom(53, "Transition", 504, KnobCode(kTransitionKnobCode)),
    Bottom(54, "FTB", 602, KnobTable(kFtbKnobs)),
    kButtonsEnd};
constexpr ButtonRecord kNoButtons[] = {kButtonsEnd};

}  // namespace

// Key transitions "Same" as the background: one key rate per key.
const ButtonRecord MiscTransitionButtons[] = {
    Bottom(49, "Key\nK1 - K4", 112, KnobTable(kKeys14Knobs)),
    Bottom(50, "Key\nK5 - K8", 210, KnobTable(kKeys58Knobs)),
    Bottom(53, "Transition", 308, KnobCode(kTransitionKnobCode)),
    Bottom(54, "FTB", 602, KnobTable(kFtbKnobs)),
    kButtonsEnd};

// List 1: two rows per bank; list 2 is the FTB header, beside which the page draws the rate.
const ListRecord MiscTransitionLists[] = {
    {1, 12, 12, 100, 76,
     {"Bank", nullptr, "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "Trans", "Sub"},
     {55, 62, 42, 42, 42, 42, 42, 42, 42, 42, 55, 42},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     0, 1, 1, 0, 0, 0},
    {2, 1, 0, 100, 386, {"FTB"}, {54}, {1}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const PageProcPair MiscTransitionPair = {MiscTransition_Proc, MiscTransition_Create};

namespace {

// ---- Banks -----------------------------------------------------------------------------------------
// The table's banks: rows 2b and 2b + 1 of list 1 belong to bank b of the shown banks.
constexpr int32_t kBanks = 6;  // M/E-1 .. M/E-5, P/P
// P/P is last in table order although BankNumber gives it 0. SubscribeRates skips this index in
// its M/E loops, because b + 1 would name an M/E-6.
constexpr int32_t kPp = 5;
constexpr const char* kRowNames[kBanks] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
// These names go into item paths, while kRowNames goes on the screen; they differ only in the last
// bank.
constexpr const char* kPathNames[kBanks] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "PGM/PST"};
// The closing @ keeps a main path apart from a SUB path: "M/E-1 SUB@Misc" does not contain
// "M/E-1@", so ParseRatePath tests the SUB names as well.
constexpr const char* kBankAt[kBanks] = {"M/E-1@", "M/E-2@", "M/E-3@", "M/E-4@", "M/E-5@", "PGM/PST@"};
constexpr const char* kBankSubAt[kBanks] = {"M/E-1 SUB@", "M/E-2 SUB@", "M/E-3 SUB@",
                                            "M/E-4 SUB@", "M/E-5 SUB@", "PGM/PST SUB@"};
// swmenu4 shows M/E-1, M/E-2 and P/P.
constexpr int32_t kShownBanks5[] = {0, 1, 2, 3, 4, 5};
// Turns a place on the screen into a table bank. Place 2 is bank 5 here, so list rows 4 and 5 show
// g_rows[5].
constexpr int32_t kShownBanks4[] = {0, 1, 5};
constexpr const int32_t* kShownBanks = build::FourMe ? kShownBanks4 : kShownBanks5;
// Must equal the length of the array chosen above, as the loops over shown banks and kListRows
// rest on it.
constexpr int32_t kShownCount = build::FourMe ? 3 : 6;
constexpr int32_t kListRows = 2 * kShownCount;

// The model's number of a table bank: P/P 0, M/E-n n. The one place the two orders meet.
int32_t BankNumber(int32_t b) { return (b + 1) % kBanks; }

// Number of keys the bank has in this system. A bank that Bank_IsValid refuses counts as having
// none, which on SystemType 1024 marks all eight of its key columns and greys K5 - K8.
int32_t BankKeyCount(int32_t b) {
  const int32_t n = BankNumber(b);
  if (!Bank_IsValid(n)) return 0;
  return MeKeyCount[static_cast<int32_t>(Bank_ToRow(BankIndex(n)))];
}
bool BankRunsMp2(int32_t b) { return IsMp2OnMe(BankNumber(b)) == 1; }

// ---- Rows ------------------------------------------------------------------------------------------
constexpr int32_t kKeys = 8;
// Two Mix cells, sixteen key cells and one FTB cell: K8 ends at KeyOnCell(7) = 16 and
// KeyOffCell(7) = 17, which leaves 18 for FTB.
constexpr int32_t kCellCount = 19;
constexpr size_t kCellSize = 4;  // three characters of a rate
constexpr int32_t kMainCell = 0, kSubCell = 1, kFtbCell = 18;
constexpr int32_t KeyOnCell(int32_t k) { return 2 + 2 * k; }
constexpr int32_t KeyOffCell(int32_t k) { return 3 + 2 * k; }

// Holds the texts of both list rows of one bank. The FTB cell exists in each row but is filled and
// drawn only in g_rows[0], as there is a single FTB rate.
struct MiscTransitionRow {
  char cell[kCellCount][kCellSize];
};
// Indexed by table bank, not by place on the screen, so a lookup from a list row has to go through
// kShownBanks.
MiscTransitionRow g_rows[kBanks];

// List columns.
constexpr int32_t kKeyColumn = 1, kFirstKeyColumn = 2, kMainColumn = 10, kSubColumn = 11;
constexpr int32_t kFtbColumn = 20;  // the parse result of the FTB rate (no list column)

uint8_t g_clip[kBanks];        // bit 0 main, bit 1 SUB: Clip Transition Type is not "Off"
// The row labels are drawn from this copy, while Rebuild and StoreRate read the live
// KeyTransitionMode. The difference between the two is how OnValue notices that a mode has
// changed.
int32_t g_snapshot[kBanks];    // the page's copy of KeyTransitionMode
int32_t g_current_row = 0;     // even; kept from one visit to the next
int32_t g_mode = 1;            // 1 the four-button set, 2 the six-button set
// The rate last drawn, used to skip equal redraws. -1 lies outside 0 to 999, so the first rate
// after entry is drawn even when it is 0.
int32_t g_last_ftb = -1;
int32_t g_rebuild = 0;
int32_t g_ftb_redraw = 0;

// Both rows of a pair give the same bank: rows 4 and 5 give place 2. The remainder keeps the place
// inside kShownBanks.
int32_t CurrentBank() { return kShownBanks[(g_current_row / 2) % kShownCount]; }

// ---- Screen ----------------------------------------------------------------------------------------
constexpr RgbColor kBackground = 0x100E18;
constexpr RgbColor kFtbFill = 0x005A6E, kFtbText = 0xFFFFFF;
constexpr RgbColor kFrameDark = 0x003246, kFrameLight = 0x328CA0;
constexpr int32_t kFont = 3;
constexpr int32_t kFtbTextWidth = 58;

// Compares all six banks, including those a smaller build does not show.
bool SnapshotDiffers() {
  for (int32_t b = 0; b < kBanks; ++b)
    if (g_snapshot[b] != KeyTransitionMode.value[b]) return true;
  return false;
}
void TakeSnapshot() {
  for (int32_t b = 0; b < kBanks; ++b) g_snapshot[b] = KeyTransitionMode.value[b];
}

// Reads the snapshot, so TakeSnapshot has to run first. With rates apart the two rows read Key(On)
// and Key(Off); otherwise the second row's label is blanked, which also wipes an earlier Key(Off).
void SetBankLabels() {
  for (int32_t s = 0; s < kShownCount; ++s) {
    const int32_t b = kShownBanks[s];
    const bool apart = g_snapshot[b] == 1;
    List_SetCell(1, 0, 2 * s, kRowNames[b]);
    List_SetCell(1, 0, 2 * s + 1, "");
    List_SetCell(1, kKeyColumn, 2 * s, apart ? "Key(On)" : "Key");
    List_SetCell(1, kKeyColumn, 2 * s + 1, apart ? "Key(Off)" : " ");
  }
}

// Writes the cells of every shown bank again, whichever one changed. The Mix and SUB rates appear
// in the upper row of a pair only.
void SetRateCells() {
  for (int32_t s = 0; s < kShownCount; ++s) {
    MiscTransitionRow& row = g_rows[kShownBanks[s]];
    for (int32_t k = 0; k < kKeys; ++k) {
      List_SetCell(1, kFirstKeyColumn + k, 2 * s, row.cell[KeyOnCell(k)]);
      List_SetCell(1, kFirstKeyColumn + k, 2 * s + 1, row.cell[KeyOffCell(k)]);
    }
    List_SetCell(1, kMainColumn, 2 * s, row.cell[kMainCell]);
    List_SetCell(1, kSubColumn, 2 * s, row.cell[kSubCell]);
  }
}

void DrawAttributes() {
  List_SetColumnTitle(1, kSubColumn, IsMp2OnAnyMe() == 1 ? "Sub" : "");
  SetBankLabels();
  for (int32_t s = 0; s < kShownCount; ++s) {
    List_SetRowAttr(1, 2 * s, 0);
    List_SetRowAttr(1, 2 * s + 1, 4);
  }
  // K5 to K8 are marked as columns 6 to 9. Rebuild greys the K5 - K8 buttons under the same test,
  // so the table and the buttons agree.
  if (Swr_IsPresent())
    for (int32_t c = kFirstKeyColumn + 4; c < kFirstKeyColumn + kKeys; ++c) List_SetColumnAttr(1, c, 1);
  if (SystemType == 1024) {
    for (int32_t s = 0; s < kShownCount; ++s) {
      // Columns past the bank's last key are marked in both rows: with four keys, k runs from 4 to
      // 7 and covers K5 to K8.
      const int32_t keys = BankKeyCount(kShownBanks[s]);
      for (int32_t k = keys; k < kKeys; ++k) {
        List_SetCellAttr(1, kFirstKeyColumn + k, 2 * s, 1);
        List_SetCellAttr(1, kFirstKeyColumn + k, 2 * s + 1, 1);
      }
    }
  }
}

// Draws the two double lines at the sides of the FTB field once at entry. DrawFtbRate fills from x
// 156, just right of the left pair, so a new rate does not need the frame drawn again.
void DrawFtbFrame() {
  Draw_VLine(154, 386, 22, kFrameDark);
  Draw_VLine(215, 386, 22, kFrameDark);
  Draw_VLine(155, 386, 22, kFrameLight);
  Draw_VLine(216, 386, 22, kFrameLight);
  Screen_UpdateRect(153, 386, 217, 407);
}

void DrawFtbRate() {
  const char* text = g_rows[0].cell[kFtbCell];
  // An empty text means that no rate has come since ResetRows. Equal numbers are skipped so that
  // repeated values do not repaint the field.
  if (text[0] == '\0' || std::atoi(text) == g_last_ftb) return;
  Fill_Rect(156, 386, 216, 407, kFtbFill);
  Draw_TextClip(159, 391, kFtbTextWidth, text, kFont, kFtbText);
  Screen_UpdateRect(153, 386, 217, 407);
  g_last_ftb = std::atoi(text);
}

// ---- Buttons and knobs -----------------------------------------------------------------------------

void Rebuild() {
  // The selected bank decides the button set, the greyed buttons and the clip state below, so a
  // change to any of them for this bank has to lead to another rebuild.
  const int32_t b = CurrentBank();
  Fill_Rect(100, 425, 700, 520, kBackground);
  BT_Create(kNoButtons, 0);
  if (MiscTransitionPage_BankFlag(b) == 0) {
    BT_Create(MiscTransitionButtons, 0);
    g_mode = 1;
  } else {
    BT_Create(kIndependentButtons, 0);
    g_mode = 2;
  }
  Screen_UpdateRect(100, 400, 700, 520);
  // K5 - K8 are greyed when the system or the bank offers no such keys. Button 52 exists only in
  // the six-button set, hence the test of g_mode.
  if (Swr_IsPresent() || (SystemType == 1024 && BankKeyCount(b) <= 4)) {
    BT_SetInhibit(50, 1);
    if (g_mode == 2) BT_SetInhibit(52, 1);
  }
  // Either clip bit greys Transition: a clip type on the SUB side alone gives g_clip 2 and is
  // enough.
  BT_SetInhibit(53, g_clip[b] != 0 ? 1 : 0);
}

// swmenu4 rebuilds at once, swmenu5 at the next tick.
void RequestRebuild() {
  // Where the flag is used, several requests between two ticks end in one rebuild.
  if (build::FourMe) Rebuild();
  else g_rebuild = 1;
}

// Which sides of M/E n's second program the panel rows drive: 0 main only (also without MP2),
// 1 SUB only, 2 both, -1 no row assigned.
int32_t PanelSide(int32_t b) {
  const int32_t n = BankNumber(b);
  if (!IsMp2Available() || IsMp2OnMe(n) != 1) return 0;
  int32_t bits = 0;
  // Collects the sides over all panel rows assigned to this M/E. One row on main and another on
  // SUB give bits 3, and a single row set to both gives bits 4; either way the result is 2.
  for (int32_t r = 0; r < PANEL_ROWS; ++r) {
    if (PanelMeAssign[r] != n) continue;
    if (PanelMp2Assign[r] == 0) bits |= 1;
    else if (PanelMp2Assign[r] == 1) bits |= 2;
    else if (PanelMp2Assign[r] == 2) bits |= 4;
  }
  if (bits == 0) return -1;
  if (bits == 1) return 0;
  if (bits == 2) return 1;
  return 2;
}

// For a knob whose program side the panel does not drive: the range closes to 0..0 and the
// variable is cleared, so that it is not left on an item bound earlier.
void NoKnob(int32_t id) {
  NB_SetRange(id, 0, 0);
  NB_ClearVar(id);
}

// Gives the knobs of a button the items of the bank selected at this moment. It runs at entry for
// the saved button and again on each LMSG_KNOBCREATE; ids without a case bind nothing.
void BindKnobs(int32_t id) {
  const int32_t b = CurrentBank();
  const char* bank = kPathNames[b];
  char path[NET_LINE_SIZE];
  switch (id) {
    case 49: case 50: case 51: case 52: {
      // Button 52 gives first 5 and side OFF, so with M/E-2 selected knob 2 is bound to
      // "M/E-2@Key6@Transition@OFF Transition Type@Mix@Transition Rate".
      const int32_t first = (id == 50 || id == 52) ? 5 : 1;
      const char* side = id <= 50 ? "ON" : "OFF";
      for (int32_t i = 0; i < 4; ++i) {
        const int32_t key = first + i;
        if (SystemType == 1024 && key > BankKeyCount(b)) continue;
        std::snprintf(path, sizeof path, "%s@Key%d@Transition@%s Transition Type@Mix@Transition Rate",
                      bank, key, side);
        NB_ReadItem(i + 1, path);
      }
      break;
    }
    case 53: {
      char sub[NET_LINE_SIZE];
      std::snprintf(path, sizeof path, "%s@Misc@Transition@Transition Type@Mix@Transition Rate", bank);
      std::snprintf(sub, sizeof sub, "%s SUB@Misc@Transition@Transition Type@Mix@Transition Rate", bank);
      // Knob 1 stands for the main program and knob 2 for SUB, even when only SUB is driven; the
      // knobs do not move up.
      switch (PanelSide(b)) {
        case 0:
          NB_ReadItem(1, path);
          if (IsMp2Available()) NoKnob(2);
          break;
        case 1:
          NB_SetRange(1, 0, 0);
          NB_ReadItem(2, sub);
          break;
        case 2:
          NB_ReadItem(1, path);
          NB_ReadItem(2, sub);
          break;
        default:
          NoKnob(1);
          NoKnob(2);
          break;
      }
      break;
    }
    // The one rate that does not depend on the selected bank.
    case 54: NB_ReadItem(1, "PGM/PST@Misc@Transition@FTB@Transition Rate"); break;
    default: break;
  }
}

// ---- Values ----------------------------------------------------------------------------------------

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
bool BeginsWith(const char* text, const char* head) {
  return std::strncmp(text, head, std::strlen(head)) == 0;
}

// Keeps the clip bits of the bank that the path begins with. A change in the selected bank asks
// for a rebuild at once; for another bank the bits wait until OnListTouch selects it.
void OnClipType(const char* path, const char* value) {
  int32_t bank = -1;
  for (int32_t s = 0; s < kShownCount && bank < 0; ++s)
    if (BeginsWith(path, kPathNames[kShownBanks[s]])) bank = kShownBanks[s];
  if (bank < 0) return;
  const uint8_t bit = Contains(path, " SUB@Misc") ? 2 : 1;
  // Only the first letter is looked at: a value starting with O clears the bit, and anything else
  // sets it, an empty value included.
  if (value[0] == 'O') g_clip[bank] &= static_cast<uint8_t>(~bit);
  else g_clip[bank] |= bit;
  if (bank == CurrentBank()) RequestRebuild();
}

// Which bank and table column a rate item belongs to; false for a path that is not the page's.
bool ParseRatePath(const char* path, int32_t* bank, int32_t* column, int32_t* off) {
  *bank = -1;
  for (int32_t s = 0; s < kShownCount && *bank < 0; ++s) {
    const int32_t b = kShownBanks[s];
    if (Contains(path, kBankAt[b]) || Contains(path, kBankSubAt[b])) *bank = b;
  }
  if (*bank < 0) return false;
  *off = 0;
  // Has to come before the @Misc test, because the FTB path contains @Misc too and would be turned
  // away there for lacking a Transition Type.
  if (Contains(path, "@FTB")) {
    if (!BeginsWith(path, "PGM/PST@Misc@Transition@FTB@Transition Rate")) return false;
    *column = kFtbColumn;
    return true;
  }
  if (Contains(path, "@Misc")) {
    if (!Contains(path, "@Transition@Transition Type@") || !Contains(path, "@Transition Rate")) return false;
    *column = Contains(path, "SUB@Misc") ? kSubColumn : kMainColumn;
    return true;
  }
  if (!Contains(path, "@Key")) return false;
  if (!Contains(path, "@Transition") || !Contains(path, "Transition Type@") ||
      !Contains(path, "@Transition Rate"))
    return false;
  // Only Key1 .. Key8: another digit would land on the Mix rate columns.
  char head[16];
  // The head must stand at the start of the path and be followed by one digit and an @. That
  // refuses key paths of a SUB program as well as a Key10. The longest head, "PGM/PST@Key", takes
  // 12 of the 16 bytes with its end mark.
  std::snprintf(head, sizeof head, "%s@Key", kPathNames[*bank]);
  if (!BeginsWith(path, head)) return false;
  const char digit = path[std::strlen(head)];
  if (digit < '1' || digit > '8' || path[std::strlen(head) + 1] != '@') return false;
  *column = kFirstKeyColumn + (digit - '1');
  *off = Contains(path, "@OFF Transition Type") ? 1 : 0;
  return true;
}

// Puts one parsed rate into the table and then refreshes the list. The copies are limited to
// kCellSize, which fits the largest rate, 999, and its end mark.
void StoreRate(int32_t b, int32_t column, int32_t off, const char* value) {
  MiscTransitionRow& row = g_rows[b];
  if (column >= kFirstKeyColumn && column < kFirstKeyColumn + kKeys) {
    const int32_t k = column - kFirstKeyColumn;
    // An off rate is shown only while the bank keeps both rates apart. Otherwise its cell is
    // blanked, as the single rate in the upper row serves for both.
    if (off == 0) SafeStrCopy(row.cell[KeyOnCell(k)], value, kCellSize);
    else SafeStrCopy(row.cell[KeyOffCell(k)], MiscTransitionPage_BankFlag(b) == 1 ? value : " ", kCellSize);
  } else if (column == kMainColumn) {
    SafeStrCopy(row.cell[kMainCell], value, kCellSize);
  } else if (column == kSubColumn) {
    SafeStrCopy(row.cell[kSubCell], BankRunsMp2(b) ? value : " ", kCellSize);
  } else if (column == kFtbColumn) {
    // The path names PGM/PST, which is bank 5, yet the text goes to row 0, where DrawFtbRate looks
    // for it. Drawing waits for the tick.
    SafeStrCopy(g_rows[0].cell[kFtbCell], value, kCellSize);
    g_ftb_redraw = 1;
  }
  SetRateCells();
}

void OnValue(const char* path, const char* value) {
  if (!path) return;
  if (!value) value = "";
  // A clip type path goes on to ParseRatePath as well, which refuses it because it holds no
  // "@Transition@Transition Type@".
  if (Contains(path, "Misc@Transition@Clip Transition Type")) OnClipType(path, value);
  int32_t bank, column, off;
  if (!ParseRatePath(path, &bank, &column, &off)) return;
  // A changed key mode is noticed when the next rate arrives, not by a message of its own. The
  // snapshot is renewed before the labels, since the labels are drawn from it.
  if (SnapshotDiffers()) {
    TakeSnapshot();
    SetBankLabels();
    RequestRebuild();
  }
  StoreRate(bank, column, off, value);
}

void OnListTouch(intptr_t list, intptr_t touched) {
  if (list != 1 || touched < 0 || touched >= kListRows) return;
  // Clearing the lowest bit takes a touch on either row to the upper one: row 3 becomes 2.
  // Touching the pair already selected then does nothing.
  const int32_t row = static_cast<int32_t>(touched) & ~1;
  if (row == g_current_row) return;
  g_current_row = row;
  List_SelectRange(1, row, 2, 0);
  RequestRebuild();
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void SubscribeClipTypes(const char* word) {
  for (int32_t s = 0; s < kShownCount; ++s) {
    const char* bank = kPathNames[kShownBanks[s]];
    Net_SendCommandF("%s %s@Misc@Transition@Clip Transition Type", word, bank);
    Net_SendCommandF("%s %s SUB@Misc@Transition@Clip Transition Type", word, bank);
  }
}

// The word is add at entry and remove on leaving, so both calls name the same items and nothing
// stays subscribed. With six banks this sends 10 Mix, 80 key and 19 PGM/PST commands.
void SubscribeRates(const char* word) {
  for (int32_t s = 0; s < kShownCount; ++s) {
    const int32_t b = kShownBanks[s];
    if (b == kPp) continue;
    Net_SendCommandF("%s M/E-%d@Misc@Transition@Transition Type@Mix@Transition Rate", word, b + 1);
    Net_SendCommandF("%s M/E-%d SUB@Misc@Transition@Transition Type@Mix@Transition Rate", word, b + 1);
  }
  for (int32_t s = 0; s < kShownCount; ++s) {
    const int32_t b = kShownBanks[s];
    if (b == kPp) continue;
    for (int32_t k = 1; k <= kKeys; ++k) {
      Net_SendCommandF("%s M/E-%d@Key%d@Transition@ON Transition Type@Mix@Transition Rate", word, b + 1, k);
      Net_SendCommandF("%s M/E-%d@Key%d@Transition@OFF Transition Type@Mix@Transition Rate", word, b + 1, k);
    }
  }
  Net_SendCommandF("%s PGM/PST@Misc@Transition@Transition Type@Mix@Transition Rate", word);
  Net_SendCommandF("%s PGM/PST SUB@Misc@Transition@Transition Type@Mix@Transition Rate", word);
  Net_SendCommandF("%s PGM/PST@Misc@Transition@FTB@Transition Rate", word);
  for (int32_t k = 1; k <= kKeys; ++k) {
    Net_SendCommandF("%s PGM/PST@Key%d@Transition@ON Transition Type@Mix@Transition Rate", word, k);
    Net_SendCommandF("%s PGM/PST@Key%d@Transition@OFF Transition Type@Mix@Transition Rate", word, k);
  }
}

// Blanks the texts of the previous visit and forgets the clip bits. The FTB cell becomes empty
// instead of a space, as DrawFtbRate takes empty to mean nothing to draw.
void ResetRows() {
  for (int32_t b = 0; b < kBanks; ++b) {
    for (int32_t c = 0; c < kCellCount; ++c) SafeStrCopy(g_rows[b].cell[c], " ", kCellSize);
    g_rows[b].cell[kFtbCell][0] = '\0';
    g_clip[b] = 0;
  }
}

}  // namespace

// Returns the live mode, not the page's snapshot, so it can be ahead of the labels on the screen.
int32_t MiscTransitionPage_BankFlag(int32_t bank) {
  if (bank < 0 || bank >= kBanks) return 0;
  return KeyTransitionMode.value[bank];
}

// At entry the state is reset before anything is drawn, and the snapshot is taken before
// DrawAttributes, whose labels read it. The list row survives from the last visit, so it is
// checked against this build's row count before use.
int32_t MiscTransition_Create(int32_t on) {
  if (!on) {
    SubscribeRates("remove");
    SubscribeClipTypes("remove");
    return 1;
  }
  SubscribeClipTypes("add");
  SubscribeRates("add");
  ResetRows();
  g_last_ftb = -1;
  g_mode = 1;
  g_rebuild = 0;
  g_ftb_redraw = 0;
  TakeSnapshot();
  SetRateCells();
  DrawAttributes();
  DrawFtbFrame();
  if (g_current_row < 0 || g_current_row >= kListRows) g_current_row = 0;
  List_SelectRange(1, g_current_row, 2, 0);
  RequestRebuild();
  BindKnobs(Page_GetSavedButton());
  return 0;
}

// Values and touches mostly set state and flags, and the tick does the delayed drawing. Each flag
// is cleared before its work starts, so a request raised during that work is kept for the next
// tick.
int32_t MiscTransition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g_rebuild) {
        g_rebuild = 0;
        Rebuild();
      }
      if (g_ftb_redraw) {
        g_ftb_redraw = 0;
        DrawFtbRate();
      }
      break;
    case MSG_ITEM:
      OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_KNOBCREATE: BindKnobs(static_cast<int32_t>(a)); break;
    default: break;
  }
  return 0;
}
