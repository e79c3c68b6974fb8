// The M/E page family: banks and keys of the page on screen, page jumps, the model tests, side
// availability, the aspect copy, the bank side columns, the key tab row and the record patterns
// from which every M/E page family generates its page records.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/side_column.h"
#include "components/status_boxes.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/page_record.h"

// ---- Banks and keys ---------------------------------------------------------------------------------
// Two numberings of the banks, kept apart by their types (core/listeners.h):
// - BankRow, the page tables' order: M/E-1 .. M/E-n = 0 .. n-1, PGM/PST = n (5, swmenu4 4);
// - BankIndex, the DME channel status and IsMp2OnMe: PGM/PST = 0, M/E-1 .. M/E-n = 1 .. n.
constexpr int32_t ME_PAGE_BANKS = build::MeCount + 1;
constexpr BankRow ME_ROW_PGM = BankRow(build::MeCount);
constexpr int32_t ME_SIDES = 2;          // main side, MP2 side
constexpr int32_t ME_SIDE_KEYS = 4;      // keys per side
constexpr int32_t ME_KEYS = 8;           // Key1/DSK1 .. Key8/DSK8
constexpr uint32_t ME_MP2_OFFSET = 0x04000000;  // MP2-side top byte = main-side byte + 4

constexpr int32_t MeRow(BankRow row) { return static_cast<int32_t>(row); }
constexpr int32_t MeIndex(BankIndex bank) { return static_cast<int32_t>(bank); }

// The bank a title part names; false (the row untouched) for any other text.
bool MeTitle_BankRow(const char* part, BankRow* row);
bool MeTitle_BankIndex(const char* part, BankIndex* bank);
// Key 0..7 of "Key1".."Key8" or "DSK1".."DSK8" (the two names alike on every bank), -1 otherwise.
int32_t MeTitle_Key(const char* part);
// The same for the page on screen (title parts 0 and 1). -1 / false skip the operation.
bool MePage_BankRow(BankRow* row);
bool MePage_BankIndex(BankIndex* bank);
int32_t MePage_Key();
// Title parts 0 and 1 of the page on screen as they stand, "" when absent.
const char* MePage_Bank();
const char* MePage_KeyName();
// The partner of a key in the dual resizer (Key1-Key2, Key3-Key4 ... DSK alike), "" for none.
const char* MeKey_Partner(const char* key);
// 1 for "Key3", "DSK3", "Key4", "DSK4" (the third and fourth keys of the main side).
int32_t MeKey_IsThirdOrFourth(const char* key);
// 1 for "Key1", "DSK1", "Key2", "DSK2".
int32_t MeKey_IsFirstOrSecond(const char* key);

// ---- Model tests ---------------------------------------------------------------------------------------
// swmenu4 tests system type 2048 wherever swmenu5 tests 256 and, for the M/E split, 1024.
constexpr int32_t ME_MODEL_COMPACT = build::FourMe ? 2048 : 256;
constexpr int32_t ME_MODEL_SPLIT = build::FourMe ? 2048 : 1024;
bool MeModel_IsCompact();
bool MeModel_IsSplit();
// System types 64, 128, 512 or the split type.
bool MeModel_IsLarge();
// The large types or the compact one (the models with processed keys and the second Edge table).
bool MeModel_HasResizer();
// The split model's modes that take banks away: M/E-2 with mode 3, M/E-2 and M/E-3 with mode 4.
constexpr int32_t ME_SPLIT_WITHOUT_ME2 = 3;
constexpr int32_t ME_SPLIT_WITHOUT_ME2_ME3 = 4;
// The split model with M/E-2 taken away (split mode 3 or 4) or M/E-3 too (split mode 4), for the
// bank of the page on screen.
bool MeModel_SplitTakesBank();

// ---- Page jumps ---------------------------------------------------------------------------------------
// Requests the page written for M/E-1 Key1, adjusted to the bank and key on screen. 0.
int32_t MePage_Jump(uint32_t me1_key1_page);
// Requests the bank's page written for M/E-1 with the bank offset only (main side, no key). 0.
int32_t MePage_BankJump(uint32_t me1_page);
// A page id written for M/E-1 (Key1) moved to a bank row, side (0 main, 1 MP2) and key 0..3 of
// the side.
constexpr uint32_t MePage_Of(uint32_t me1_page, uint32_t bank_top, int32_t side, int32_t key) {
  return me1_page + ((bank_top - 0x11u) << 24) + (side ? ME_MP2_OFFSET : 0u) +
         static_cast<uint32_t>(key) * 0x100000u;
}

// ---- Sides and format ---------------------------------------------------------------------------------
// 1 when the bank page on screen stands on a side that the bank's MP2 mode does not give it.
int32_t MePage_SideInactive();
// The switcher aspect words a page took at entry; a page that shows resizer items rebuilds itself
// when they change.
struct MeAspectCopy {
  int32_t word[DEVICE_ASPECTS];
};
void MeAspect_Take(MeAspectCopy* copy);
// 1 (and the page on screen requested again) when the live words differ from the copy, else 0.
int32_t MeAspect_RebuildIfChanged(const MeAspectCopy* copy);

// ---- Buttons and knobs ----------------------------------------------------------------------------------
// The operation-page grid (components/buttons.h): slot ids 17-22, 33-38, 49-54 by row.
constexpr int32_t ME_GRID_X0 = BT_GRID_X0;
constexpr int32_t ME_GRID_PITCH = BT_GRID_PITCH;
constexpr int32_t ME_GRID_W = BT_GRID_W;
constexpr int32_t ME_GRID_H = BT_GRID_H;
constexpr int32_t ME_GRID_ROW_Y[3] = {BT_GRID_ROW_Y[0], BT_GRID_ROW_Y[1], BT_GRID_ROW_Y[2]};

using MeItems = ButtonItems;
// A button row placed in a grid slot (17..22, 33..38, 49..54).
constexpr ButtonRecord MeButton(int32_t id, int32_t slot, int32_t type, const char* label,
                                const char* caption, MeItems items, KnobLink link = KNOB_NONE,
                                ButtonClassProcs procs = BT_GENERIC, uint32_t read = 0) {
  return BT_GridButton(id, slot, type, label, caption, items, link, procs, read);
}
constexpr ButtonRecord ME_BUTTONS_END = {};

// Knob formats.
constexpr uint32_t ME_KNOB_F2 = 2;
constexpr uint32_t ME_KNOB_F4 = 4;
constexpr uint32_t ME_KNOB_INT = 16;
constexpr KnobRecord MeKnob(int32_t id, const char* label, double first, double second, const char* path,
                            uint32_t format = ME_KNOB_F2) {
  return KnobRecord{id, label, format, first, second, path, 0};
}
constexpr KnobRecord ME_KNOBS_END = {0, nullptr, 0, 0, 0, nullptr, 0};
// The knob column of a page that fills it from its buttons.
extern const KnobRecord MeNoKnobs[];

// ---- Side columns and the key tab row -----------------------------------------------------------------
// Side keys of a bank: Key1/DSK1 .. Key4/DSK4 (the column relabels them on the MP2 side), Wipe,
// DME Wipe, Misc. The column rewrites the targets while the program runs (its memory of the page
// left in each area), so the tables are writable.
enum MeSideKey : int32_t {
  ME_SIDE_KEY1 = 1,
  ME_SIDE_WIPE = 5,
  ME_SIDE_DME_WIPE = 6,
  ME_SIDE_MISC = 7,
};
constexpr int32_t ME_SIDE_ROWS = 7;
struct MeSideTable {
  SideRecord row[ME_SIDE_ROWS + 1];
};
struct MeSideTables {
  MeSideTable bank[ME_PAGE_BANKS];  // by BankRow
};
extern MeSideTables MeBankSides;
// The side column table of a bank.
SideRecord* MeBank_SideTable(BankRow row);

// Tabs of the key row (targets written for M/E-1 Key1; the tab row adjusts them).
enum MeKeyTab : uint32_t {
  ME_TAB_TYPE = 1,
  ME_TAB_EDGE = 2,
  ME_TAB_MAIN_MASK = 3,
  ME_TAB_SUB_MASK = 4,
  ME_TAB_PROCESSED_KEY = 5,
  ME_TAB_TRANSITION = 6,
  ME_TAB_VIDEO_PROCESS = 7,
};
extern const TabRecord MeKeyTabs[];

// ---- Record patterns -------------------------------------------------------------------------------------
// What one page pair's records share: the same page of every bank (and side, and key). The
// records are generated from the pattern (MePattern_Record), never typed one by one.
enum class MeSpan : int32_t {
  Keys,       // banks x sides x keys 1..4 of the side: 48 (swmenu4 40)
  Banks,      // banks x sides: 12 (10)
  MainBanks,  // banks, main side only: 6 (5)
};
struct MeRecordPattern {
  uint32_t id;          // the page of M/E-1 (Key1) on the main side
  MeSpan span;
  const char* tail[PAGE_TITLE_PARTS - 2];  // title parts after the bank (and key) part
  uint32_t parent;      // sub-pages: the page the frame returns to (M/E-1 Key1 form); 0 none
  int32_t side_key;     // lit side key; 0 = the key of the record (key pages)
  const TabRecord* tabs;
  uint32_t tab;
  const ButtonRecord* buttons;
  const ButtonRecord* buttons_mp2;     // on the MP2 side, when not null
  const ButtonRecord* buttons_keys34;  // on keys 3 and 4 of the main side, when not null
  const KnobRecord* knobs;
  const StatusBoxDef* status;          // null: no status boxes
  const PageProcPair* code;
  PageComponent before_knobs;          // put in before the knob column (a pattern selector, a list); kind 0: none
  // The records a table holds: first .. first + count - 1 of the span, for a page (a layout variant)
  // that only some banks, sides or keys have; count 0: every record of the span.
  int32_t first;
  int32_t count;
};

constexpr int32_t MeSpan_Count(MeSpan span) {
  return span == MeSpan::Keys ? ME_PAGE_BANKS * ME_SIDES * ME_SIDE_KEYS
         : span == MeSpan::Banks ? ME_PAGE_BANKS * ME_SIDES
                                 : ME_PAGE_BANKS;
}

// The main-side top bytes and bank names by BankRow, for the constant record builder.
constexpr uint32_t MeBankTop(int32_t row) {
  constexpr uint32_t kTops[] = {0x11, 0x12, 0x13, 0x81, 0x82};
  return row == build::MeCount ? 0x14u : kTops[row];
}
constexpr const char* MeBankName(int32_t row) {
  constexpr const char* kNames[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  return row == build::MeCount ? "PGM/PST" : kNames[row];
}
constexpr const char* MeKeyName(int32_t row, int32_t key) {
  constexpr const char* kKeys[] = {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"};
  constexpr const char* kDsks[] = {"DSK1", "DSK2", "DSK3", "DSK4", "DSK5", "DSK6", "DSK7", "DSK8"};
  return row == build::MeCount ? kDsks[key] : kKeys[key];
}

// The bank row, side (0 main, 1 MP2) and key 0..3 of the side of record n of a span: banks in
// BankRow order, the main side first, keys in order within a side.
struct MeRecordPlace {
  int32_t row;
  int32_t side;
  int32_t key;
};
constexpr MeRecordPlace MeSpan_Place(MeSpan span, int32_t n) {
  if (span == MeSpan::Keys) return {n / (ME_SIDE_KEYS * ME_SIDES), (n / ME_SIDE_KEYS) % ME_SIDES, n % ME_SIDE_KEYS};
  if (span == MeSpan::Banks) return {n / ME_SIDES, n % ME_SIDES, 0};
  return {n, 0, 0};
}

// Record n (0 .. MeSpan_Count - 1) of a pattern, in the order of MeSpan_Place.
constexpr PageRecord MePattern_Record(const MeRecordPattern& p, int32_t n) {
  const MeRecordPlace at = MeSpan_Place(p.span, n);
  const int32_t row = at.row, side = at.side, key = at.key;
  const uint32_t top = MeBankTop(row);
  PageRecord r{};
  r.id = MePage_Of(p.id, top, side, key);
  int32_t t = 0;
  r.title[t++] = MeBankName(row);
  if (p.span == MeSpan::Keys) r.title[t++] = MeKeyName(row, key + side * ME_SIDE_KEYS);
  for (int32_t i = 0; i < PAGE_TITLE_PARTS - 2 && p.tail[i]; ++i) r.title[t++] = p.tail[i];

  int32_t c = 0;
  if (p.parent) r.comp[c++] = {KIND_FRAME, FRAME_SUB, MePage_Of(p.parent, top, side, key)};
  else r.comp[c++] = {KIND_FRAME, FRAME_STD, 0};
  const int32_t lit = p.side_key ? p.side_key : ME_SIDE_KEY1 + key;
  r.comp[c++] = {KIND_SIDE, MeBankSides.bank[row].row, static_cast<uint32_t>(lit)};
  if (p.tabs) r.comp[c++] = {KIND_TABS, p.tabs, p.tab};
  const ButtonRecord* buttons = p.buttons;
  if (side == 1 && p.buttons_mp2) buttons = p.buttons_mp2;
  if (side == 0 && key >= 2 && p.buttons_keys34) buttons = p.buttons_keys34;
  if (buttons) r.comp[c++] = {KIND_BUTTONS, buttons, 0};
  if (p.before_knobs.kind > 0) r.comp[c++] = p.before_knobs;
  r.comp[c++] = {KIND_KNOBS, p.knobs ? p.knobs : MeNoKnobs, 0};
  if (p.status) r.comp[c++] = {KIND_STATUS, p.status, 0};
  if (p.code) r.comp[c++] = {KIND_PAGE_CODE, p.code, 0};
  return r;
}

// The records a pattern gives its table (see first and count).
constexpr int32_t MePattern_Count(const MeRecordPattern& p) { return p.count ? p.count : MeSpan_Count(p.span); }

// A family's table lists its patterns in order, each giving its records one after another. A family
// whose pages need more than the pattern says wraps it in a struct of its own with the pattern as
// `base` and builds its records around MePattern_Record.
constexpr const MeRecordPattern& MePattern_Base(const MeRecordPattern& p) { return p; }
template <typename Pattern>
constexpr const MeRecordPattern& MePattern_Base(const Pattern& p) {
  return p.base;
}

template <typename Pattern, size_t N>
constexpr int32_t MeTable_Count(const Pattern (&patterns)[N]) {
  int32_t n = 0;
  for (const Pattern& p : patterns) n += MePattern_Count(MePattern_Base(p));
  return n;
}

// Record i of the table, made by record(pattern, n) (n the record of the pattern's span); the end
// record past the last, so that a table of expanded slots ends after its records.
template <typename Pattern, size_t N>
constexpr PageRecord MeTable_Record(const Pattern (&patterns)[N], int32_t i,
                                    PageRecord (*record)(const Pattern&, int32_t)) {
  for (const Pattern& p : patterns) {
    const MeRecordPattern& base = MePattern_Base(p);
    const int32_t count = MePattern_Count(base);
    if (i < count) return record(p, base.first + i);
    i -= count;
  }
  PageRecord end{};
  end.id = PAGE_TABLE_END;
  return end;
}

// Expands f(n), f(n + 1) ... (4, 16, 64, 256 or 1024 calls) in an initializer list: an area file
// names every generated record of its patterns in its const table without typing them.
#define ME_EXPAND_4(f, n) f((n)), f((n) + 1), f((n) + 2), f((n) + 3)
#define ME_EXPAND_16(f, n) ME_EXPAND_4(f, n), ME_EXPAND_4(f, (n) + 4), ME_EXPAND_4(f, (n) + 8), ME_EXPAND_4(f, (n) + 12)
#define ME_EXPAND_64(f, n) \
  ME_EXPAND_16(f, n), ME_EXPAND_16(f, (n) + 16), ME_EXPAND_16(f, (n) + 32), ME_EXPAND_16(f, (n) + 48)
#define ME_EXPAND_256(f, n) \
  ME_EXPAND_64(f, n), ME_EXPAND_64(f, (n) + 64), ME_EXPAND_64(f, (n) + 128), ME_EXPAND_64(f, (n) + 192)
#define ME_EXPAND_1024(f, n) \
  ME_EXPAND_256(f, n), ME_EXPAND_256(f, (n) + 256), ME_EXPAND_256(f, (n) + 512), ME_EXPAND_256(f, (n) + 768)

// ---- Page-code helpers ------------------------------------------------------------------------------------
// The item paths of a pair are fixed text buffers filled at entry; they keep their contents after
// the page is left (the page engine tears a page down after the next page's title is current).
constexpr size_t ME_PATH_SIZE = 1024;
// "true" when the value begins with 't'.
inline bool MeValue_True(const char* value) { return value && value[0] == 't'; }
// a (an item path) equals the text.
bool MePath_Is(intptr_t a, const char* path);
// The text a message word points at, "" for none.
inline const char* MeText(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
// Posts "<path>#<value>" to the LOCAL items (cut to ME_PATH_SIZE - 1 characters). Local_Post's result.
int32_t MeLocal_Post(const char* path, const char* value);

// The sample pair: a demonstration of the popups and lists that no page record names.
int32_t MeSample_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeSample_Create(int32_t on);
extern const PageProcPair MeSamplePair;
