// The application's copy of the four Router/Tally tables the server sends row by row: how a list
// value becomes a row, "KILL", the local wiring sort, the current rows and the delete commands.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/text.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"

const TabRecord EngRouterTallyTabs[] = {
    {1, "Router", 0x73610000, {}},
    {2, "Group\nTally", 0x73620000, {}},
    {3, "Wiring", 0x73630000, {}},
    {4, "Tally\nEnable", 0x73640000, {}},
    {5, "Tally\nCopy", 0x73650000, {}},
    {6, "Parallel\nTally", 0x73660000, {}},
    {7, "Serial Tally", 0x73670000, {}},
    {0, nullptr, 0, {}},
};

const char* const TallyTypeNames[TALLY_TYPES] = {"R1", "G1", "R2", "G2", "R3", "G3", "R4", "G4",
                                                 "R5", "G5", "R6", "G6", "R7", "G7", "R8", "G8"};

const char* TallyType_Name(int32_t n) { return n >= 1 && n <= TALLY_TYPES ? TallyTypeNames[n - 1] : TallyTypeNames[0]; }

int32_t TallyType_Number(const char* name) {
  if (!name) return 0;
  for (int32_t n = 0; n < TALLY_TYPES; ++n)
    if (std::strcmp(name, TallyTypeNames[n]) == 0) return n + 1;
  return 0;
}

TallyTable<WiringRow, WIRING_ROWS> WiringTable;
TallyTable<TallyEnableRow, TALLY_ROWS> TallyEnableTable;
TallyTable<TallyCopyRow, TALLY_ROWS> TallyCopyTable;
ParallelTallyTables ParallelTally;

namespace {

constexpr const char* kKill = "KILL";

template <size_t N>
void Put(char (&field)[N], const char* text) {
  SafeStrCopy(field, text ? text : "", N);
}

// A number field of a list value; one that is no number reads 0, as the server's zero would.
uint32_t NumberField(const char* what, const char* text) {
  uint32_t n = 0;
  Num_ReadOr0(what, text, 0, UINT32_MAX, &n);
  return n;
}

// A slot or port field of a parallel tally value; one that is no number reads 0, as the server's
// zero would. Held far beyond the table so that the row arithmetic cannot overflow.
int64_t ParallelNumberField(const char* what, const char* text) {
  constexpr int64_t kFar = 1000000;
  int64_t n = 0;
  Num_ReadOr0(what, text, INT64_MIN, INT64_MAX, &n);
  return n < -kFar ? -kFar : (n > kFar ? kFar : n);
}

// Where each key's row is, so that a list value finds its row without a walk of the table (a
// wiring list of thousands of rows arrives a row a line). It is kept as rows are added and made
// again from the rows whenever the table's count is not the one it was kept for (KILL, a table
// emptied elsewhere) or the rows moved (the wiring sort).
struct RowIndex {
  std::unordered_map<uint64_t, int32_t> slots;
  int32_t count = -1;
};
// One index a table, found by the table's address. It lives at file scope rather than as a static
// of IndexOf, so that it is built with the program and not on the first lookup.
std::unordered_map<const void*, RowIndex> g_indexes;
template <typename Row, int32_t N>
RowIndex& IndexOf(TallyTable<Row, N>& table) {
  return g_indexes[&table];
}

// The keys of the index, each packed into one word, of a row and of a key read from a value: what
// same_key compares. A text of at most `chars` characters takes a byte each (its first byte is not
// 0, so texts of other lengths give other words); a wiring row adds its source number above its
// level text (at most three characters).
uint64_t PackText(const char* text, size_t chars) {
  uint64_t word = 0;
  for (size_t i = 0; i < chars && text[i]; ++i) word = word << 8 | static_cast<uint8_t>(text[i]);
  return word;
}
constexpr size_t kLevelChars = sizeof WiringRow::source_level - 1;
constexpr size_t kEntryChars = sizeof TallyEnableRow::no - 1;
static_assert(kLevelChars <= 3 && kEntryChars <= 7, "a key fits a word");
uint64_t WiringKeyWord(uint32_t number, const char* level) {
  return static_cast<uint64_t>(number) << (8 * kLevelChars) | PackText(level, kLevelChars);
}
uint64_t KeyWord(const WiringRow& r) { return WiringKeyWord(r.source_number, r.source_level); }
uint64_t KeyWord(const TallyEnableRow& r) { return PackText(r.no, kEntryChars); }
uint64_t KeyWord(const TallyCopyRow& r) { return PackText(r.no, kEntryChars); }

// The steps every keyed table shares: "KILL", the field count, the slot of the key (or the first
// free row), the write, the cells, knob 1's range and the current row. The key is read from the
// fields once (make_key), looked up by its word (key_word) and compared with its row (same_key).
template <typename Row, int32_t N, typename MakeKey, typename KeyWordOf, typename SameKey, typename Write,
          typename Point>
int32_t StoreRow(TallyTable<Row, N>& table, const char* value, int32_t fields, MakeKey make_key, KeyWordOf key_word,
                 SameKey same_key, Write write, Point point) {
  if (value && std::strcmp(value, kKill) == 0) {
    List_Clear(1);
    table.count = 0;
    NB_SetRange(1, 1, 1);
    return 1;
  }
  char buffer[NET_LINE_SIZE];
  char* f[listener::kMaxFields];
  if (!value || !listener::SplitExactly(value, buffer, f, fields)) return -1;
  const auto key = make_key(f);
  RowIndex& index = IndexOf(table);
  if (index.count != table.count) {
    index.slots.clear();
    index.slots.reserve(static_cast<size_t>(N));
    // A key that stands twice keeps its first row, as the walk of the rows found it.
    for (int32_t i = 0; i < table.count; ++i) index.slots.emplace(KeyWord(table.rows[i]), i);
    index.count = table.count;
  }
  const uint64_t word = key_word(key);
  const auto found = index.slots.find(word);
  int32_t slot = found != index.slots.end() ? found->second : table.count;
  if (slot < table.count && !same_key(table.rows[slot], key)) {
    slot = 0;  // a row changed under the index: the table itself answers
    while (slot < table.count && !same_key(table.rows[slot], key)) ++slot;
    index.count = -1;
  }
  if (slot < 0 || slot >= N) return -2;
  if (slot >= table.count) {
    table.count = slot + 1;
    if (index.count >= 0) {
      index.slots.emplace(word, slot);
      index.count = table.count;
    }
  }
  write(table.rows[slot], slot, f);
  point(table.rows[slot], slot);
  NB_WidenRange(1, 1, slot + 1);
  if (slot == table.current) {
    List_SetCurrentRow(1, slot);
    NB_SetVar(1, slot + 1);
  }
  return 0;
}

void PointWiring(const WiringRow& r, int32_t row) {
  List_SetCell(1, 0, row, r.no);
  List_SetCell(1, 1, row, r.destination_name);
  List_SetCell(1, 2, row, r.destination_level);
  List_SetCell(1, 3, row, r.source_name);
  List_SetCell(1, 4, row, r.source_level);
}
void PointTallyEnable(const TallyEnableRow& r, int32_t row) {
  List_SetCell(1, 0, row, r.no);
  List_SetCell(1, 1, row, r.destination_name);
  List_SetCell(1, 2, row, r.level);
  List_SetCell(1, 3, row, r.tally_type);
  List_SetCell(1, 4, row, r.enable);
  List_SetCell(1, 5, row, r.input);
}
void PointTallyCopy(const TallyCopyRow& r, int32_t row) {
  List_SetCell(1, 0, row, r.no);
  List_SetCell(1, 1, row, r.from_name);
  List_SetCell(1, 2, row, r.to_name);
}

// An entry-number key compares as the row keeps it: cut to the field.
struct EntryKey {
  char no[6];
};
EntryKey MakeEntryKey(char** f) {
  EntryKey k{};
  Put(k.no, f[0]);
  return k;
}
uint64_t EntryKeyWord(const EntryKey& k) { return PackText(k.no, kEntryChars); }
static_assert(sizeof EntryKey::no == sizeof TallyEnableRow::no && sizeof EntryKey::no == sizeof TallyCopyRow::no,
              "entry numbers are cut alike");

}  // namespace

void TallyEnable_RebuildInput(TallyEnableRow& r) {
  SafeStrCopy(r.input, r.dcu, sizeof r.input);
  SafeStrCat(r.input, "-", sizeof r.input);
  SafeStrCat(r.input, r.input_port, sizeof r.input);
}

struct WiringKey {
  uint32_t number;
  char level[sizeof WiringRow::source_level];
};

int32_t Wiring_OnListValue(const char* value) {
  return StoreRow(
      WiringTable, value, 6,
      [](char** f) {
        WiringKey k{NumberField("Wiring source number", f[0]), {}};
        Put(k.level, f[2]);
        return k;
      },
      [](const WiringKey& k) { return WiringKeyWord(k.number, k.level); },
      [](const WiringRow& r, const WiringKey& k) {
        return r.source_number == k.number && std::strcmp(r.source_level, k.level) == 0;
      },
      [](WiringRow& r, int32_t slot, char** f) {
        std::snprintf(r.no, sizeof r.no, "%d", slot + 1);
        r.source_number = NumberField(nullptr, f[0]);
        Put(r.source_name, f[1]);
        Put(r.source_level, f[2]);
        r.destination_number = NumberField("Wiring destination number", f[3]);
        Put(r.destination_name, f[4]);
        Put(r.destination_level, f[5]);
      },
      PointWiring);
}

int32_t TallyEnable_OnListValue(const char* value) {
  return StoreRow(
      TallyEnableTable, value, 8, MakeEntryKey, EntryKeyWord,
      [](const TallyEnableRow& r, const EntryKey& k) { return std::strcmp(r.no, k.no) == 0; },
      [](TallyEnableRow& r, int32_t, char** f) {
        Put(r.no, f[0]);
        Put(r.destination_address, f[1]);
        Put(r.destination_name, f[2]);
        Put(r.level, f[3]);
        Put(r.tally_type, f[4]);
        Put(r.enable, f[5]);
        Put(r.dcu, f[6]);
        Put(r.input_port, f[7]);
        TallyEnable_RebuildInput(r);
      },
      PointTallyEnable);
}

int32_t TallyCopy_OnListValue(const char* value) {
  return StoreRow(
      TallyCopyTable, value, 5, MakeEntryKey, EntryKeyWord,
      [](const TallyCopyRow& r, const EntryKey& k) { return std::strcmp(r.no, k.no) == 0; },
      [](TallyCopyRow& r, int32_t, char** f) {
        Put(r.no, f[0]);
        Put(r.from_address, f[1]);
        Put(r.from_name, f[2]);
        Put(r.to_address, f[3]);
        Put(r.to_name, f[4]);
      },
      PointTallyCopy);
}

int32_t ParallelTally_OnListValue(const char* value) {
  if (value && std::strcmp(value, kKill) == 0) {
    for (auto& dcu : ParallelTally.rows) {
      for (ParallelTallyRow& r : dcu) {
        r.src_dest[0] = r.address[0] = r.name[0] = r.level[0] = r.tally_type[0] = '\0';
      }
    }
    List_Refresh(1);
    return 1;
  }
  char buffer[NET_LINE_SIZE];
  char* f[8];
  if (!value || !listener::SplitExactly(value, buffer, f, 8)) return -1;
  // A DCU other than 1 or 2 names no table: the value is dropped. A slot or port beyond the
  // table's rows lands on its first or last row.
  int32_t dcu = 0;
  if (!Num_Read("Parallel Tally DCU", f[0], 1, PARALLEL_DCUS, &dcu)) return -1;
  const int64_t slot = ParallelNumberField("Parallel Tally slot", f[1]);
  const int64_t port = ParallelNumberField("Parallel Tally port", f[2]);
  int64_t row = (slot - PARALLEL_SLOT_FIRST) * PARALLEL_PORTS + port - 1;
  row = row < 0 ? 0 : (row >= PARALLEL_ROWS ? PARALLEL_ROWS - 1 : row);
  ParallelTallyRow& r = ParallelTally.rows[dcu - 1][row];
  Put(r.slot, f[1]);
  Put(r.port, f[2]);
  Put(r.src_dest, f[3]);
  Put(r.address, f[4]);
  Put(r.name, f[5]);
  Put(r.level, f[6]);
  Put(r.tally_type, f[7]);
  List_Refresh(1);
  return 0;
}

void Wiring_Sort() {
  // The pressed button is drawn before the work.
  DispatchMessage(MSG_TICK, 0, 0, 0, 0);
  constexpr int32_t kLevels = 8, kNumbers = 1024, kKeys = kLevels * kNumbers;
  // A counting sort on the clamped key gives each row its place; the rows then move there in
  // place, one cycle at a time. Equal keys keep their order, and nothing is allocated.
  static int32_t first[kKeys + 1];
  static int32_t place[WIRING_ROWS];
  const int32_t count = WiringTable.count;
  auto key = [](const WiringRow& r) {
    int32_t level = 0;
    Num_ReadOr0(nullptr, r.destination_level, INT32_MIN, INT32_MAX, &level);
    int64_t l = static_cast<int64_t>(level) - 1, n = static_cast<int64_t>(r.destination_number) - 1;
    l = l < 0 ? 0 : (l >= kLevels ? kLevels - 1 : l);
    n = n < 0 ? 0 : (n >= kNumbers ? kNumbers - 1 : n);
    return static_cast<int32_t>(l * kNumbers + n);
  };
  std::memset(first, 0, sizeof first);
  for (int32_t i = 0; i < count; ++i) ++first[key(WiringTable.rows[i]) + 1];
  for (int32_t k = 0; k < kKeys; ++k) first[k + 1] += first[k];
  for (int32_t i = 0; i < count; ++i) place[i] = first[key(WiringTable.rows[i])]++;
  for (int32_t i = 0; i < count; ++i) {
    while (place[i] != i) {
      const int32_t j = place[i];
      const WiringRow held = WiringTable.rows[j];
      WiringTable.rows[j] = WiringTable.rows[i];
      WiringTable.rows[i] = held;
      place[i] = place[j];
      place[j] = j;
    }
  }
  IndexOf(WiringTable).count = -1;  // the rows moved
  List_Refresh(1);
}

void TallyList_OnListSelect(int32_t& current, int32_t row) {
  current = row;
  NB_SetVar(1, row + 1);
}

void TallyList_OnKnob(int32_t& current, int32_t count, int32_t value) {
  current = value - 1 < count ? value - 1 : count - 1;
  if (current < 0) current = count > 0 ? 0 : -1;
  List_SetCurrentRow(1, current);
}

void ParallelTally_OnListSelect(int32_t row) {
  if (row < 0 || row >= PARALLEL_ROWS) return;
  ParallelTally.current = row;
  NB_SetVar(1, row / PARALLEL_PORTS + PARALLEL_SLOT_FIRST);
  NB_SetVar(2, row % PARALLEL_PORTS + 1);
}

void ParallelTally_OnKnob(int32_t knob, int32_t value) {
  int32_t row = ParallelTally.current;
  if (knob == 1) row = (value - PARALLEL_SLOT_FIRST) * PARALLEL_PORTS + row % PARALLEL_PORTS;
  else if (knob == 2) row = row / PARALLEL_PORTS * PARALLEL_PORTS + value - 1;
  else return;
  ParallelTally.current = row < 0 ? 0 : (row >= PARALLEL_ROWS ? PARALLEL_ROWS - 1 : row);
  List_SetCurrentRow(1, ParallelTally.current);
}

void Wiring_PointCells() {
  for (int32_t row = 0; row < WiringTable.count; ++row) PointWiring(WiringTable.rows[row], row);
}
void TallyEnable_PointCells() {
  for (int32_t row = 0; row < TallyEnableTable.count; ++row) PointTallyEnable(TallyEnableTable.rows[row], row);
}
void TallyCopy_PointCells() {
  for (int32_t row = 0; row < TallyCopyTable.count; ++row) PointTallyCopy(TallyCopyTable.rows[row], row);
}

void ParallelTally_PointCells() {
  for (int32_t row = 0; row < PARALLEL_ROWS; ++row) {
    const ParallelTallyRow& r = ParallelTally.rows[ParallelTally.dcu][row];
    List_SetCell(1, 0, row, r.slot);
    List_SetCell(1, 1, row, r.port);
    List_SetCell(1, 2, row, r.src_dest);
    List_SetCell(1, 3, row, r.name);
    List_SetCell(1, 4, row, r.level);
    List_SetCell(1, 5, row, r.tally_type);
  }
}

void Wiring_SendDelete() {
  WiringTable.current = List_GetCurrentRow(1);
  if (const WiringRow* r = TallyTable_CurrentRow(WiringTable))
    Net_SendCommandF("put Engineering Setup@Router/Tally@Wiring@Delete#%u,%s", r->source_number, r->source_level);
}

void TallyEnable_SendDelete() {
  if (const TallyEnableRow* r = TallyTable_CurrentRow(TallyEnableTable))
    Net_SendCommandF("put Engineering Setup@Router/Tally@Tally Enable@Delete#%s", r->no);
}

void TallyCopy_SendDelete() {
  if (const TallyCopyRow* r = TallyTable_CurrentRow(TallyCopyTable))
    Net_SendCommandF("put Engineering Setup@Router/Tally@Tally Copy@Delete#%s", r->no);
}

void ParallelTally_Clear() {
  const ParallelTallyRow& r = ParallelTally.rows[ParallelTally.dcu][ParallelTally.current];
  Net_SendCommandF("put Engineering Setup@Router/Tally@Paralell Tally@Clear#%d,%s,%s", ParallelTally.dcu + 1, r.slot,
                   r.port);
}
