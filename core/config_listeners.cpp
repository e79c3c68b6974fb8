// Configuration listeners: M/E bank configuration and output assignment, panel row assignment,
// setup target, unit model codes, optional boards of the switcher and two panel settings.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/model_items.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "pages/maintenance/all_page_display.h"

using listener::HasPrefix;
using listener::ItemPath;
using listener::ItemValue;
using listener::SplitExactly;

// Turns item messages into the tables and flags defined below. Each listener ignores codes other
// than MSG_ITEM and a zero path, matches the item path, parses the value and returns 0 whatever
// the outcome. The output-assign and PGM Config lists meet in one derived table: after a row of
// either arrives, MeOutput_DeriveEnables rebuilds MeOutputEnable from both, so the order of
// arrival does not matter. Model codes go into the device records and are followed by
// DeviceStructure(), while board reports are decoded by the slot layout of the current
// SwrModelType.
int32_t MeConfigMode[BANK_COUNT];
int32_t MeMp2Flag[BANK_COUNT];
MeOutputAssignRow MeOutputAssignTable[BANK_COUNT];
// Sorted by key, one row per key; only the first PgmConfigCount rows are valid.
PgmConfigRow PgmConfigTable[PGM_CONFIG_ROWS];
int32_t PgmConfigCount;
// Indexed by row, not by bank number, so callers holding a bank go through MeOutputEnable_Get. The
// content is derived: a value written here by hand is lost at the next list item.
uint8_t MeOutputEnable[BANK_COUNT][ME_OUTPUT_COLUMNS];
// Indexed in the order of kPanelRows; an entry is a bank number or PANEL_NO_ASSIGN.
int32_t PanelMeAssign[PANEL_ROWS];
int32_t PanelMp2Assign[PANEL_ROWS];
int32_t SetupTargetMask;
int32_t BoardFc[2];
int32_t BoardFcAlt[2];
int32_t BoardOut[2];
int32_t MeBoardFlags[2];
// Entry 0 is set by QTR9000 and entry 1 by QTR9000A, through the flag column of kSwrModels4.
int32_t CompactModelFlags[2];
int32_t KeyModule43Flag;
int32_t XptButtonCount = 24;
uint32_t InitialMenuSet = 0x00110000;

namespace {

constexpr size_t kRowValueSize = 256;  // list rows are copied to at most 255 characters

const char* const kPanelRows[PANEL_ROWS] = {"1st Row", "2nd Row", "3rd Row", "4th Row",
                                            "Ext1",    "Ext2",    "Ext3"};

// Compares the whole name. Callers pass the rest of the item path, so a deeper item such as "1st
// Row@X" gives -1 and is ignored.
int32_t PanelRowIndex(const char* name) {
  for (int32_t i = 0; i < PANEL_ROWS; i++) {
    if (std::strcmp(name, kPanelRows[i]) == 0) return i;
  }
  return -1;
}

// Bank names of the output-assign rows, in row order.
void BankNameOfRow(BankRow row, char* out, size_t size) {
  // The row is converted first because the printed number is the bank's: bank 0 gives "P/P", bank
  // 3 gives "M/E-3".
  const int32_t bank = static_cast<int32_t>(Bank_FromRow(row));
  if (bank == 0) {
    SafeStrCopy(out, "P/P", size);
  } else {
    std::snprintf(out, size, "M/E-%d", bank);
  }
}

// Pages that rebuild themselves after an M/E configuration change, so a rebuild is not asked for.
constexpr uint32_t kMeConfigQuietPages[] = {0x73310000, 0x73160010, 0x71610000};

// ---- Model codes ----
struct ModelName {
  const char* name;
  // A single bit, which several names may share.
  int32_t model;
  int32_t flag;  // swmenu4: which switcher model flag the name sets (-1 none)
};

// Matching is by prefix and stops at the first hit, so a longer name must stand before the name it
// begins with. With BNT1070 ahead of BNT1070A, both would get code 1. The same order rule holds
// for the lists below.
constexpr ModelName kPnlModels[] = {
    {"BNT1070A", 2, -1},  {"BNT1070B", 512, -1}, {"BNT1070", 1, -1},   {"BNT6077A", 16, -1},
    {"BNT6077", 4, -1},   {"BNT6074A", 32, -1},  {"BNT6074", 8, -1},   {"BNT4070", 64, -1},
    {"BNT4078", 128, -1}, {"BNT4075", 256, -1},
};
constexpr ModelName kPnlModels4[] = {
    {"BNT1070A", 2, -1},    {"BNT1070B", 512, -1},  {"BNT1070", 1, -1},    {"BNT6077A", 16, -1},
    {"BNT6077", 4, -1},     {"BNT6074A", 32, -1},   {"BNT6074", 8, -1},    {"BNT4070", 64, -1},
    {"BNT4078", 128, -1},   {"BNT4075", 256, -1},   {"WDR3000A", 1024, -1}, {"SCU3800", 1024, -1},
    {"SCU3840", 1024, -1},  {"SCU3890", 1024, -1},  {"SCU9000", 1024, -1},
};
constexpr ModelName kSwrModels[] = {
    {"QTR1000SF", 2, -1},     {"PLK6000SF", 8, -1},   {"PLK6000", 4, -1},   {"QTR1000ASF", 32, -1},
    {"QTR1000A", 16, -1},     {"QTR1000GSF", 128, -1}, {"QTR1000G", 64, -1}, {"QTR1000XSF", 1024, -1},
    {"QTR5000X", 1024, -1},   {"QTR1000X", 512, -1},  {"QTR3000", 256, -1}, {"QTR9000", 256, -1},
    {"QTR1000", 1, -1},
};
// Codes are not interchangeable with kSwrModels: QTR9000 is 256 there and 2048 here.
// ApplyBoardSlot switches on these values, so a changed code also needs its case there.
constexpr ModelName kSwrModels4[] = {
    {"QTR1000SF", 2, -1},     {"PLK6000SF", 8, -1},    {"PLK6000", 4, -1},
    {"QTR1000ASF", 32, -1},   {"QTR1000A", 16, -1},    {"QTR1000GSF", 128, -1},
    {"QTR1000G", 64, -1},     {"QTR1000XSF", 1024, -1}, {"QTR5000X", 1024, -1},
    {"QTR3000A", 2048, -1},   {"QTR3800", 2048, -1},   {"QTR3840", 2048, -1},
    {"QTR3890", 2048, -1},    {"QTR1000X", 512, -1},   {"QTR3000", 256, -1},
    {"QTR1000", 1, -1},       {"QTR9000A", 2048, 1},   {"QTR9000", 2048, 0},
};
constexpr ModelName kDmeModels[] = {
    {"RKH1000A", 8, -1},   {"RKH-1000A", 8, -1},  {"RKH1000", 1, -1},    {"RKH-1000", 1, -1},
    {"TQWR6250", 2, -1},   {"TQWR-6250", 2, -1},  {"RKH6000", 4, -1},    {"RKH-6000", 4, -1},
    {"BNT4250", 16, -1},   {"BNT-4250", 16, -1},  {"BNT1250E", 32, -1},  {"BNT-1250E", 32, -1},
    {"BNT3250", 32, -1},   {"BNT-3250", 32, -1},  {"BNT5250X", 64, -1},  {"BNT-5250X", 64, -1},
    {"BNT3850", 32, -1},   {"BNT-3850", 32, -1},
};
// BNT3850 has code 128 here but 32 in kDmeModels. Names are listed with and without the hyphen
// because the comparison is literal.
constexpr ModelName kDmeModels4[] = {
    {"RKH1000A", 8, -1},   {"RKH-1000A", 8, -1},   {"RKH1000", 1, -1},    {"RKH-1000", 1, -1},
    {"TQWR6250", 2, -1},   {"TQWR-6250", 2, -1},   {"RKH6000", 4, -1},    {"RKH-6000", 4, -1},
    {"BNT4250", 16, -1},   {"BNT-4250", 16, -1},   {"BNT1250E", 32, -1},  {"BNT-1250E", 32, -1},
    {"BNT5250X", 64, -1},  {"BNT-5250X", 64, -1},  {"BNT3250A", 128, -1}, {"BNT-3250A", 128, -1},
    {"BNT3850", 128, -1},  {"BNT-3850", 128, -1},  {"BNT3250", 32, -1},   {"BNT-3250", 32, -1},
};
constexpr ModelName kKfxModels[] = {{"KFX400", 1, -1}, {"KFX-400", 1, -1}};

struct ModelList {
  const ModelName* names;
  size_t count;
};
template <size_t N>
constexpr ModelList List(const ModelName (&names)[N]) {
  // N is deduced from the array, so a name can be added without touching a count.
  return {names, N};
}

// First match wins, each name compared by its own length, so "QTR1000E" is a "QTR1000".
const ModelName* MatchModel(const ModelList& list, const char* model_name) {
  for (size_t i = 0; i < list.count; i++) {
    if (HasPrefix(model_name, list.names[i].name)) return &list.names[i];
  }
  return nullptr;
}

// ---- Boards ----
void SetConverter1OrAlt(int32_t index, int32_t present, const char* board_id) {
  // A board id "30D..." is the second kind of converter (swmenu5); the pair never holds both.
  if (!build::FourMe && HasPrefix(board_id, "30D")) {
    // The other kind is cleared even when present is 0, so a report of absence empties the
    // position in both arrays.
    BoardFcAlt[index] = present;
    BoardFc[index] = 0;
  } else {
    BoardFc[index] = present;
    BoardFcAlt[index] = 0;
  }
}

void ClearConverter2() {
  BoardFc[1] = 0;
  BoardFcAlt[1] = 0;
}

// Expects the slot counted from 1. Its meaning depends on the switcher model: slot 11 is the first
// converter for 64 and 512, but an output board for 1024. A slot or model that is not listed
// stores no presence.
void ApplyBoardSlot(int32_t slot, int32_t present, const char* board_id) {
  switch (SwrModelType) {
    case 64:
      if (slot == 10) BoardFc[1] = present;
      if (slot == 11) BoardFc[0] = present;
      if (slot == 12) BoardOut[1] = present;
      if (slot == 14) BoardOut[0] = present;
      break;
    case 128:
      if (slot == 3) BoardOut[0] = present;
      if (slot == 5) BoardFc[1] = present;
      if (slot == 6) BoardFc[0] = present;
      break;
    case 256:
      if (slot == 1) BoardOut[0] = present;
      if (slot == 5) BoardFc[0] = present;
      break;
    case 512:
      if (slot == 11) SetConverter1OrAlt(0, present, board_id);
      if (slot == 12) SetConverter1OrAlt(1, present, board_id);
      if (slot == 13) BoardOut[0] = present;
      if (slot == 14) BoardOut[1] = present;
      break;
    case 1024:
      // This layout has no slot for a second converter, so its flags are cleared on each report,
      // whatever the slot. Otherwise a value stored under another model would remain.
      ClearConverter2();
      if (slot == 10) SetConverter1OrAlt(0, present, board_id);
      if (slot == 11) BoardOut[0] = present;
      if (slot == 12) BoardOut[1] = present;
      break;
    case 2048:
      if (!build::FourMe) break;
      ClearConverter2();
      if (slot == 1) MeBoardFlags[0] = present;
      if (slot == 2) MeBoardFlags[1] = present;
      // Slot 6 answers for both the converter and the output board, so the two flags move
      // together.
      if (slot == 6) {
        BoardFc[0] = present;
        BoardOut[0] = present;
      }
      break;
    default:
      break;
  }
}

void LogBoards() {
  constexpr int32_t kLevel = 0;
  constexpr int32_t kCategory = 26;
  Log(kLevel, kCategory, "Circuit Board: FC Board 1 = %d", BoardFc[0]);
  Log(kLevel, kCategory, "Circuit Board: FC Board 2 = %d", BoardFc[1]);
  if (!build::FourMe) {
    Log(kLevel, kCategory, "Circuit Board: FC Board 1 (2nd kind) = %d", BoardFcAlt[0]);
    Log(kLevel, kCategory, "Circuit Board: FC Board 2 (2nd kind) = %d", BoardFcAlt[1]);
  }
  Log(kLevel, kCategory, "Circuit Board: Output Board 1 = %d", BoardOut[0]);
  Log(kLevel, kCategory, "Circuit Board: Output Board 2 = %d", BoardOut[1]);
}

}  // namespace

int32_t MeOutputEnable_Get(int32_t bank, int32_t column) {
  // Checked before the conversion to a row; an invalid bank or column reads as nothing enabled.
  if (!Bank_IsValid(bank) || column < 0 || column >= ME_OUTPUT_COLUMNS) return 0;
  return MeOutputEnable[static_cast<int32_t>(Bank_ToRow(BankIndex(bank)))][column];
}

int32_t Listen_MeConfig(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* name = nullptr;
  if (!HasPrefix(ItemPath(a), "Engineering Setup@Switcher@Config@M/E Config@", &name)) return 0;
  const int32_t bank = Bank_FromConfigName(name);
  if (bank < 0) return 0;
  const char* value = ItemValue(b);
  const int32_t mp2 = std::strcmp(value, "Multi Program 2") == 0 ? 1 : 0;
  // Must be worked out before the flag is overwritten. Only a move into or out of "Multi Program
  // 2" counts: going from "Standard" to "DSK" updates MeConfigMode but requests no page.
  const bool changed = mp2 != MeMp2Flag[bank];
  MeMp2Flag[bank] = mp2;
  if (std::strcmp(value, "Standard") == 0) {
    MeConfigMode[bank] = ME_CONFIG_STANDARD;
  } else if (std::strcmp(value, "Multi Program") == 0) {
    MeConfigMode[bank] = ME_CONFIG_MULTI_PROGRAM;
  } else if (mp2) {
    MeConfigMode[bank] = ME_CONFIG_MULTI_PROGRAM_2;
  } else if (std::strcmp(value, "DSK") == 0) {
    MeConfigMode[bank] = ME_CONFIG_DSK;
  } else {
    MeConfigMode[bank] = ME_CONFIG_OTHER;
  }
  if (!changed) return 0;
  if (PageId_InList(kMeConfigQuietPages, CurrentPageId)) return 0;
  // Rebuild the page on screen with the bank's new layout.
  RequestedPageId = CurrentPageId;
  return 0;
}

int32_t MeOutputAssign_ParseRow(const char* value) {
  // The bank names are written on each call, ahead of the split, because both the search below and
  // the labels in MeOutput_DeriveEnables compare against them.
  for (int32_t row = 0; row < BANK_COUNT; row++) {
    BankNameOfRow(BankRow(row), MeOutputAssignTable[row].bank, ME_OUTPUT_NAME_SIZE);
  }
  char buffer[kRowValueSize];
  char* field[1 + ME_OUTPUTS];
  if (!SplitExactly(value, buffer, field, 1 + ME_OUTPUTS)) return -1;
  // A bank name that matches no row changes nothing and still returns 0.
  for (MeOutputAssignRow& row : MeOutputAssignTable) {
    if (std::strcmp(row.bank, field[0]) != 0) continue;
    for (int32_t i = 0; i < ME_OUTPUTS; i++) {
      SafeStrCopy(row.output[i], field[1 + i], ME_OUTPUT_NAME_SIZE);
    }
    break;
  }
  return 0;
}

// Inserts one row, or replaces the row with the same key. Returns 0 when stored, -1 when the value
// does not split into the expected fields, -2 for an unknown bank, -3 for a missing or wrong
// program digit and -4 when the table is full.
int32_t PgmConfig_ParseRow(const char* value) {
  // The count drops before the split, so the list is emptied even if the value is then rejected as
  // a row.
  if (std::strcmp(value, "KILL") == 0) PgmConfigCount = 0;
  char buffer[kRowValueSize];
  char* field[2 + PGM_CONFIG_FIELDS];
  if (!SplitExactly(value, buffer, field, 2 + PGM_CONFIG_FIELDS)) return -1;

  const char* name = field[0];
  int32_t base = -1;
  size_t digit_at = 0;
  if (HasPrefix(name, "P/P") || HasPrefix(name, "DSK")) {
    base = 0;
    digit_at = 7;  // "P/P PGM2"
  } else if (HasPrefix(name, "M/E-") && name[4] >= '1' && name[4] <= '0' + build::MeCount) {
    base = (name[4] - '0') * 10;
    digit_at = 9;  // "M/E-3 PGM1"
  } else {
    return -2;
  }
  // The length is tested before the digit is read: "M/E-3" alone has five characters and nothing
  // at index 9.
  if (std::strlen(name) <= digit_at) return -3;
  const char digit = name[digit_at];
  if (digit < '1' || digit > '9') return -3;
  // "P/P PGM2" becomes 2 and "M/E-3 PGM1" becomes 31. The digit stays within 1 to 9, so the ranges
  // of two M/E banks cannot overlap.
  const int32_t key = base + (digit - '0');

  int32_t place = 0;
  while (place < PgmConfigCount && PgmConfigTable[place].key < key) place++;
  const bool same = place < PgmConfigCount && PgmConfigTable[place].key == key;
  if (!same) {
    // Only a new key needs room; a full table still accepts a replacement.
    if (PgmConfigCount >= PGM_CONFIG_ROWS || place >= PGM_CONFIG_ROWS) return -4;
    // Opens a gap at place. With keys 2 and 31 stored and 12 arriving, place is 1, one row moves
    // from index 1 to 2, and the count becomes 3. The ranges can overlap, hence memmove.
    std::memmove(&PgmConfigTable[place + 1], &PgmConfigTable[place],
                 sizeof(PgmConfigRow) * static_cast<size_t>(PgmConfigCount - place));
    PgmConfigCount++;
  }
  PgmConfigRow& row = PgmConfigTable[place];
  SafeStrCopy(row.name, name, 16);
  SafeStrCopy(row.kind, field[1], 16);
  for (int32_t i = 0; i < PGM_CONFIG_FIELDS; i++) SafeStrCopy(row.field[i], field[2 + i], 8);
  row.key = key;
  return 0;
}

// Rebuilds the whole table from scratch, so an output that is no longer assigned loses its bits.
// For each bank's program outputs it finds the PGM Config rows of the same name and collects their
// "Enable" columns.
int32_t MeOutput_DeriveEnables() {
  static const char* const kPrograms[] = {"PGM1", "PGM2", "PGM3", "PGM4"};
  static const char* const kMainKinds[] = {"Clean", "BkgdA", "BkgdB"};
  static const char* const kSubKinds[] = {"Sub Clean", "Utility2", "Utility3"};
  for (int32_t i = 0; i < BANK_COUNT; i++) {
    uint8_t* enable = MeOutputEnable[i];
    std::memset(enable, 0, ME_OUTPUT_COLUMNS);
    const MeOutputAssignRow& assign = MeOutputAssignTable[i];
    for (const char* output : assign.output) {
      bool program = false;
      for (const char* p : kPrograms) program = program || std::strncmp(output, p, 4) == 0;
      if (!program) continue;
      char label[16];
      // Rebuilds the name used in the PGM Config list: bank "M/E-1" with output "PGM2" looks for
      // rows starting with "M/E-1 PGM2".
      std::snprintf(label, sizeof label, "%s %s", assign.bank, output);
      for (int32_t r = 0; r < PgmConfigCount; r++) {
        const PgmConfigRow& row = PgmConfigTable[r];
        if (!HasPrefix(row.name, label)) continue;
        bool main_kind = false;
        bool sub_kind = false;
        // Prefixes keep the two groups apart: "Sub Clean" does not start with "Clean", so it
        // counts only as a sub kind.
        for (const char* k : kMainKinds) main_kind = main_kind || HasPrefix(row.kind, k);
        for (const char* k : kSubKinds) sub_kind = sub_kind || HasPrefix(row.kind, k);
        for (int32_t c = 0; c < ME_OUTPUT_COLUMNS; c++) {
          if (!HasPrefix(row.field[c], "Enable")) continue;
          // Bits are OR-ed because several outputs of a bank can enable the same column, and one
          // column may carry both the main and the sub bit.
          if (main_kind) enable[c] |= ME_OUTPUT_MAIN;
          // Column 0 never receives the sub bit.
          if (sub_kind && c >= 1) enable[c] |= ME_OUTPUT_SUB;
        }
      }
    }
  }
  return 0;
}

int32_t Listen_MeOutputAssign(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  if (std::strcmp(path, "Engineering Setup@Switcher@Config@M/E Output Assign@List") == 0) {
    MeOutputAssign_ParseRow(ItemValue(b));
    MeOutput_DeriveEnables();
  } else if (std::strcmp(path, "Engineering Setup@Switcher@Config@PGM Config@List") == 0) {
    PgmConfig_ParseRow(ItemValue(b));
    // Runs whatever the parser returned. After "KILL" this is the step that clears the enables, as
    // no PGM Config rows are left to match.
    MeOutput_DeriveEnables();
  }
  return 0;
}

int32_t Listen_PanelMeAssign(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* row_name = nullptr;
  if (!HasPrefix(ItemPath(a), "Engineering Setup@Panel@Config@M/E Assign@", &row_name)) return 0;
  const int32_t row = PanelRowIndex(row_name);
  if (row < 0) return 0;
  const char* value = ItemValue(b);
  // Tested before the bank lookup, since it is a valid setting and not a bank name. Text that is
  // neither leaves the row's earlier assignment in place.
  if (std::strcmp(value, "No Assign") == 0) {
    PanelMeAssign[row] = PANEL_NO_ASSIGN;
    return 0;
  }
  const int32_t bank = Bank_FromConfigName(value);
  if (bank >= 0) PanelMeAssign[row] = bank;
  return 0;
}

int32_t Listen_PanelMp2Assign(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* row_name = nullptr;
  if (!HasPrefix(ItemPath(a), "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@",
                 &row_name)) {
    return 0;
  }
  const int32_t row = PanelRowIndex(row_name);
  if (row < 0) return 0;
  const char* value = ItemValue(b);
  // The stored codes are 0 for main, 1 for sub and 2 for both; other text keeps the previous
  // value.
  if (std::strcmp(value, "Main") == 0) {
    PanelMp2Assign[row] = 0;
  } else if (std::strcmp(value, "Sub") == 0) {
    PanelMp2Assign[row] = 1;
  } else if (std::strcmp(value, "Main&Sub") == 0) {
    PanelMp2Assign[row] = 2;
  } else if (std::strcmp(value, "No Assign") == 0) {
    PanelMp2Assign[row] = PANEL_NO_ASSIGN;
  }
  return 0;
}

int32_t Listen_MemoryCount(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strcmp(ItemPath(a), "Option@Debug@Memory count") == 0) {
    AllPageDisp_SetMemoryCount(ItemValue(b));
  }
  return 0;
}

int32_t Listen_SetupTarget(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strcmp(ItemPath(a), "Engineering Setup@System@System Config@Setup Target") != 0) return 0;
  // Stored before DeviceStructure() runs, so that call already finds the new mask. Text without a
  // leading number gives 0.
  SetupTargetMask = static_cast<int32_t>(std::strtol(ItemValue(b), nullptr, 10));
  DeviceStructure();
  return 0;
}

// The first letters of the unit choose the name list, while the full name, such as "SWR2", finds
// the record to update. An unknown unit returns before any flag or record is touched.
int32_t ModelCode_Apply(const char* unit, const char* value) {
  if (unit == nullptr || value == nullptr) return 0;
  ModelList list{nullptr, 0};
  if (HasPrefix(unit, "PNL")) {
    list = build::FourMe ? List(kPnlModels4) : List(kPnlModels);
  } else if (HasPrefix(unit, "SWR")) {
    list = build::FourMe ? List(kSwrModels4) : List(kSwrModels);
  } else if (HasPrefix(unit, "DME")) {
    list = build::FourMe ? List(kDmeModels4) : List(kDmeModels);
  } else if (HasPrefix(unit, "KFX")) {
    list = List(kKfxModels);
  } else {
    return 0;
  }
  DeviceRecord* record = Device_FindByName(unit);
  if (record == nullptr) return 0;

  // The first five characters of the value are not part of the model name.
  constexpr size_t kModelNameAt = 5;
  // A value of five characters or fewer gives an empty name, which matches no entry and so sets
  // the model to 0.
  const char* model_name = std::strlen(value) > kModelNameAt ? value + kModelNameAt : "";
  if (HasPrefix(unit, "SWR")) {
    Device_SetSwitcherModelKnown(1);
    // Cleared before the match, so a flag from an earlier switcher model does not outlive it.
    if (build::FourMe) CompactModelFlags[0] = CompactModelFlags[1] = 0;
  }
  const ModelName* match = MatchModel(list, model_name);
  // An unlisted name stores 0 instead of keeping the old model.
  record->model_type = match != nullptr ? match->model : 0;
  if (match != nullptr && match->flag >= 0) CompactModelFlags[match->flag] = 1;
  DeviceStructure();
  return 0;
}

int32_t Listen_ModelCode(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* unit = nullptr;
  if (HasPrefix(ItemPath(a), MODEL_CODE_ITEM, &unit)) ModelCode_Apply(unit, ItemValue(b));
  return 0;
}

// Takes four fields: unit name, slot, presence and board id. Returns -1 when the value does not
// split or the slot is out of range, and 0 otherwise, including for a report that is ignored.
int32_t CircuitBoardId_Apply(const char* value) {
  char buffer[kRowValueSize];
  char* field[4];
  if (!SplitExactly(value, buffer, field, 4)) return -1;
  // Only the first active switcher's boards are tracked. The count is tested first, so
  // ActiveSwr[0] is not used while the list is empty.
  if (ActiveSwrCount < 1 || std::strcmp(field[0], ActiveSwr[0]->name) != 0) return 0;
  // Slots are counted from 0 on the wire and from 1 in the board tables.
  constexpr int64_t kHighestSlotNumber = 255;
  int32_t number = 0;
  if (!Num_Read("Circuit Board ID slot", field[1], 0, kHighestSlotNumber, &number)) return -1;
  // A received "9" becomes slot 10, the number the cases in ApplyBoardSlot use.
  const int32_t slot = number + 1;
  const int32_t present = field[2][0] == 'O' ? 1 : 0;
  ApplyBoardSlot(slot, present, field[3]);
  LogBoards();
  return 0;
}

int32_t Listen_CircuitBoardId(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strcmp(ItemPath(a), "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID") == 0) {
    CircuitBoardId_Apply(ItemValue(b));
  }
  return 0;
}

int32_t Listen_XptButtonCount(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  // Searched anywhere in the path, so the item is recognised whatever precedes it.
  if (std::strstr(ItemPath(a), "Info@Xpt Button Count") != nullptr) {
    XptButtonCount = static_cast<int32_t>(std::strtol(ItemValue(b), nullptr, 10));
  }
  return 0;
}

int32_t Listen_InitialMenuSet(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strstr(ItemPath(a), "Info@Operation Setup Data@Initial Menu Set") != nullptr) {
    // Read as hexadecimal: "00110000" gives 0x00110000, the same as the initial value.
    InitialMenuSet = static_cast<uint32_t>(std::strtoul(ItemValue(b), nullptr, 16));
  }
  return 0;
}

// Looks for code "43" among up to eight two-character codes. Returns -1 for a module number
// outside 0 to 7, else 0, whether or not the code was found.
int32_t CompactKeyModule_Check(int32_t n, const char* value) {
  if (n < 0 || n > 7) return -1;
  constexpr int32_t kCodes = 8;
  const size_t length = std::strlen(value);
  for (int32_t i = 0; i < kCodes; i++) {
    // Only even positions start a code: "0043" holds "00" and "43" and sets the flag, while "0430"
    // holds "04" and "30" and does not.
    const size_t at = static_cast<size_t>(i) * 2;
    // A shorter value holds fewer codes; nothing past its end is read.
    if (at + 2 > length) break;
    if (value[at] == '4' && value[at + 1] == '3') KeyModule43Flag = 1;
  }
  return 0;
}

int32_t Listen_CompactKeyModule(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* number = nullptr;
  if (!HasPrefix(ItemPath(a),
                 "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@", &number)) {
    return 0;
  }
  int32_t n = 0;
  // A path whose tail is not a number from 0 to 7 is dropped here, before its value is looked at.
  if (!Num_Read("Compact Key Module number", number, 0, 7, &n)) return 0;
  CompactKeyModule_Check(n, ItemValue(b));
  return 0;
}
