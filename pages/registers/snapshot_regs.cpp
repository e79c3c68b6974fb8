// The snapshot regions, the state every Snapshot > Snapshot page shares, the list entry reader
// with the crosspoint-hold summaries, the register list of the one-list pages and the Attribute
// page, Recall, the region status strip and the Snapshot side column and tab row.
#include "pages/registers/snapshot_regs.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/registers/snapshot_hold.h"

// ---- Region table -------------------------------------------------------------------------------

namespace {

// An all-ones value cannot pass for a region's bit, since a region carries exactly one. Loops over
// the regions stop at SNAPSHOT_REGIONS, before this row.
constexpr uint32_t kEnd = 0xFFFFFFFFu;

// The banks and their Sub sides in store order, with each build's mask bits.
// clang-format off
#if SW_ME_COUNT == 5
constexpr SnapshotRegion kBankRows[2 * SNAPSHOT_BANKS] = {
    {0x00000002, 0x101, "M/E-1", "M/E-1"},         {0x00000004, 0x102, "M/E-2", "M/E-2"},
    {0x00000008, 0x103, "M/E-3", "M/E-3"},         {0x00000010, 0x108, "M/E-4", "M/E-4"},
    {0x00000020, 0x10A, "M/E-5", "M/E-5"},         {0x00000001, 0x100, "P/P", "P/P"},
    {0x01000000, 0x105, "M/E-1 Sub", "M/E-1 Sub"}, {0x02000000, 0x106, "M/E-2 Sub", "M/E-2 Sub"},
    {0x04000000, 0x107, "M/E-3 Sub", "M/E-3 Sub"}, {0x08000000, 0x109, "M/E-4 Sub", "M/E-4 Sub"},
    {0x10000000, 0x10B, "M/E-5 Sub", "M/E-5 Sub"}, {0x00800000, 0x104, "P/P Sub", "P/P Sub"},
};
// First bits of the runs that BuildTable shifts out: users take 0x40 to 0x2000, DME channels
// 0x4000 to 0x200000, then RTR 0x400000, just under the P/P Sub bit 0x800000. Moving one start
// makes two runs overlap, which the assert after the table catches.
constexpr uint32_t kUser1Bit = 0x40, kDme1Bit = 0x4000, kRtrBit = 0x400000;
#else
// The four-M/E build packs its bits afresh, in the order of the region kinds.
constexpr SnapshotRegion kBankRows[2 * SNAPSHOT_BANKS] = {
    {0x00000002, 0x101, "M/E-1", "M/E-1"},         {0x00000004, 0x102, "M/E-2", "M/E-2"},
    {0x00000008, 0x103, "M/E-3", "M/E-3"},         {0x00000010, 0x108, "M/E-4", "M/E-4"},
    {0x00000001, 0x100, "P/P", "P/P"},
    {0x00800000, 0x105, "M/E-1 Sub", "M/E-1 Sub"}, {0x01000000, 0x106, "M/E-2 Sub", "M/E-2 Sub"},
    {0x02000000, 0x107, "M/E-3 Sub", "M/E-3 Sub"}, {0x04000000, 0x109, "M/E-4 Sub", "M/E-4 Sub"},
    {0x00400000, 0x104, "P/P Sub", "P/P Sub"},
};
// Here users take 0x20 to 0x1000 and DME channels 0x2000 to 0x100000, with RTR at 0x200000 just
// below the P/P Sub bit 0x400000.
constexpr uint32_t kUser1Bit = 0x20, kDme1Bit = 0x2000, kRtrBit = 0x200000;
#endif
// clang-format on
constexpr const char* kUserNames[8] = {"User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8"};
// Labels are for keys and carry a blank; the names above go into item paths and are compared
// exactly, so the two lists are not interchangeable.
constexpr const char* kUserLabels[8] = {"User 1", "User 2", "User 3", "User 4",
                                        "User 5", "User 6", "User 7", "User 8"};
constexpr const char* kDmeNames[8] = {"DME1", "DME2", "DME3", "DME4", "DME5", "DME6", "DME7", "DME8"};
constexpr const char* kDmeLabels[8] = {"DME 1ch", "DME 2ch", "DME 3ch", "DME 4ch",
                                       "DME 5ch", "DME 6ch", "DME 7ch", "DME 8ch"};

// Joins the bank rows, eight users, eight DME channels and RTR in the order the SNAPSHOT_ROW_
// constants assume: 12 + 8 + 8 + 1 = 29 rows, or 10 + 17 = 27 on the four-M/E build, then the end
// row. It runs at compile time, so a row too many fails the build instead of writing past the
// array.
constexpr std::array<SnapshotRegion, SNAPSHOT_REGIONS + 1> BuildTable() {
  std::array<SnapshotRegion, SNAPSHOT_REGIONS + 1> t{};
  int32_t n = 0;
  for (const SnapshotRegion& r : kBankRows) t[n++] = r;
  for (int32_t k = 0; k < 8; ++k) t[n++] = {kUser1Bit << k, 0x110u + k, kUserNames[k], kUserLabels[k]};
  for (int32_t k = 0; k < 8; ++k) t[n++] = {kDme1Bit << k, 0x120u + k, kDmeNames[k], kDmeLabels[k]};
  t[n++] = {kRtrBit, 0x160, "RTR", "RTR"};
  t[n] = {kEnd, 0, "", ""};
  return t;
}
constexpr std::array<SnapshotRegion, SNAPSHOT_REGIONS + 1> kTable = BuildTable();

static_assert(Snapshot_OneMaskBitEach(kTable, SNAPSHOT_REGIONS), "one mask bit a region");
// Pins the first row of each group by its code. Adding or reordering a row without moving the
// SNAPSHOT_ROW_ constants stops the build here, where Snapshot_ClassOf would otherwise sort rows
// into the wrong class.
static_assert(kTable[SNAPSHOT_ROW_FIRST_SUB].code == 0x105 && kTable[SNAPSHOT_ROW_USER1].code == 0x110 &&
                  kTable[SNAPSHOT_ROW_DME1].code == 0x120 && kTable[SNAPSHOT_ROW_RTR].code == 0x160 &&
                  kTable[SNAPSHOT_REGIONS].mask == kEnd,
              "the named rows");

}  // namespace

const std::array<SnapshotRegion, SNAPSHOT_REGIONS + 1> SnapshotRegionTable = kTable;

// Each test relies on the ones before it, so the order must stay ascending. With six banks, rows
// 0-5 are banks, 6-11 Sub sides, 12-19 users, 20-27 DME channels and 28 the router.
SnapshotClass Snapshot_ClassOf(int32_t row) {
  if (row < 0 || row >= SNAPSHOT_REGIONS) return SnapshotClass::None;
  if (row < SNAPSHOT_ROW_FIRST_SUB) return SnapshotClass::Bank;
  if (row < SNAPSHOT_ROW_USER1) return SnapshotClass::Sub;
  if (row < SNAPSHOT_ROW_DME1) return SnapshotClass::User;
  if (row < SNAPSHOT_ROW_RTR) return SnapshotClass::Dme;
  return SnapshotClass::Router;
}

// A null name matches nothing and runs through to the end row, like an unknown one.
int32_t Snapshot_FindRegion(const char* name) {
  int32_t r = 0;
  for (; r < SNAPSHOT_REGIONS; ++r)
    if (name && std::strcmp(SnapshotRegionTable[r].name, name) == 0) break;
  return r;
}

// The end row's code 0 lies outside the loop, so code 0 yields -1 and not the end row.
int32_t Snapshot_RowOfCode(uint32_t code) {
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
    if (SnapshotRegionTable[r].code == code) return r;
  return -1;
}

int32_t Snapshot_PaneKind() {
  if (GL_DmeModel[0] == 5) return 15;
  return IsMp2Available() ? 27 : 14;
}

// A row outside the table counts as not selected. The pane kind is worked out anew on each call,
// so the answer follows a change of the available equipment without any cached state.
int32_t Snapshot_RowState(int32_t row) {
  if (row < 0 || row >= SNAPSHOT_REGIONS) return 0;
  return Region_GetState(Snapshot_PaneKind(), static_cast<int32_t>(SnapshotRegionTable[row].code));
}

// With M/E-1 and User1 selected on the five-M/E build this gives 0x02 | 0x40 = 0x42. States 1 and
// 2 count alike; being the current region makes no difference to a command's mask.
uint32_t Snapshot_RegionMask() {
  uint32_t mask = 0;
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
    if (Snapshot_RowState(r) != 0) mask |= SnapshotRegionTable[r].mask;
  return mask;
}

bool Snapshot_HeldBySelected(int32_t index) {
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
    if (Snapshot_RowState(r) != 0 && RegList_SnapshotExist(r, index)) return true;
  return false;
}

// Ignores the selection, which is what separates a register that is empty everywhere from one that
// is merely empty in the regions chosen now.
bool Snapshot_HeldAnywhere(int32_t index) {
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
    if (RegList_SnapshotExist(r, index)) return true;
  return false;
}

// The sign carries the selection: a register stored in User1 gives 1 while User1 is selected and
// -1 once it is deselected. Test for == 1 or != 0 as needed, because -1 is also true as a
// condition.
int32_t Snapshot_RegionHolds(uint32_t code, int32_t index) {
  const int32_t row = Snapshot_RowOfCode(code);
  if (row < 0 || !RegList_SnapshotExist(row, index)) return 0;
  return Snapshot_RowState(row) != 0 ? 1 : -1;
}

// A lock in a region that is not selected is reported as false, so the strip shows such a region
// as merely holding the register.
bool Snapshot_RegionLocked(uint32_t code, int32_t index) {
  const int32_t row = Snapshot_RowOfCode(code);
  return row >= 0 && Snapshot_RowState(row) != 0 && RegList_SnapshotLock(row, index);
}

// ---- State and entries --------------------------------------------------------------------------

SnapshotPageState SnapshotState = [] {
  // Everything not set here starts at zero, so the current region is row 0 and the first register
  // is index 0. The count has to start at 1 because Snapshot_Recall refuses a count of 0.
  SnapshotPageState s{};
  s.count = 1;
  s.mp2AutoCorrect = true;
  s.rtrLevels = 0xFF;
  return s;
}();

namespace {

constexpr size_t kEntryCut = 512;  // as the store keeps a snapshot list value
constexpr int32_t kEntryFields = 7;
constexpr char kListPrefix[] = "Snapshot@Snapshot@Attribute@";

// The fields of a list value (copied into text): how many there are, eight meaning more than seven.
struct Entry {
  char text[kEntryCut];
  // These point into text of the same Entry, so an Entry must not be copied or outlive its buffer:
  // the copy's parts would still refer to the original. The extra slot lets a value with too many
  // fields be told from one with exactly seven.
  char* part[kEntryFields + 1];
  int32_t fields;
};
// A null value leaves the parts unset with a field count of 0, so the count has to be checked
// before any part is read.
void SplitEntry(const char* value, Entry* e) {
  SafeStrCopy(e->text, value ? value : "", sizeof e->text);
  e->fields = value ? Split_Commas(e->text, e->part, kEntryFields + 1) : 0;
}
// The store read and logged the number of every list value before the pages see it, so they
// read it again without a log line of their own.
int32_t EntryNumber(const Entry& e, bool exact) {
  // This test must come before part[0] is used. The exact form also refuses longer values, while
  // the loose form accepts extra fields after the seventh.
  if (exact ? e.fields != kEntryFields : e.fields < kEntryFields) return 0;
  int32_t number = 0;
  if (!Num_Read(nullptr, e.part[0], 1, SNAPSHOT_REGISTERS, &number)) return -1;
  return number;
}

// ---- Hold summaries ----

void Add(char* text, const char* token) { SafeStrCat(text, token, SNAPSHOT_HOLD_SIZE); }
// Adds a capital X from all_from flags upward, a small x for at least one, and nothing for none.
// With a threshold of 9, nine flags give " X" and three give " x".
void Mark(char* summary, int32_t set, int32_t all_from) {
  if (set >= all_from) SafeStrCat(summary, " X", SNAPSHOT_SUMMARY_SIZE);
  else if (set > 0) SafeStrCat(summary, " x", SNAPSHOT_SUMMARY_SIZE);
}

constexpr int32_t kSplitSystemType = build::FourMe ? 2048 : 1024;
// Bank rows of the region table used as indexes: M/E-1 is row 0 and so on. P/P is the last bank
// row, not row 0, although its mask bit is the lowest.
constexpr int32_t kMe1 = 0, kMe2 = 1, kMe3 = 2, kMe4 = 3;
constexpr const char* kKeyTokens[8] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};

// The keys of a bank the summary shows: keys 1-4 (from `first`), limited to the bank's keys on a
// split system, and keys 5-8 unless the switcher lacks them.
void AddKeys(char* hold, const uint8_t* key_flags, int32_t first, int32_t bank) {
  // key_flags points at the flag of key `first`, so key k is found at k - first. The bank form
  // passes 1 and the Sub form 2, as it has no flag for key 1. On a split system with two keys on
  // the bank, flags for keys 3 and 4 are passed over.
  const bool split_type = SwrModelType == kSplitSystemType;
  const bool split = split_type && MeSplitMode >= 3;
  const int32_t keys = MeKeyCount[bank];
  for (int32_t k = first; k <= 4; ++k)
    if (key_flags[k - first] && (!split || k <= keys)) Add(hold, kKeyTokens[k - 1]);
  // On the split-capable type a bank with fewer than five keys ends here whatever the split mode
  // is, unlike keys 1-4, which are limited only from mode 3 up.
  if (Swr_HasFunction31() || (split_type && keys < 5)) return;
  for (int32_t k = 5; k <= 8; ++k)
    if (key_flags[k - first]) Add(hold, kKeyTokens[k - 1]);
}

// The mark is taken from the count of set flags, not from the tokens written. A flag that the
// model or split mode hides therefore still earns " x" although the hold text stays blank.
void BankSummary(int32_t bank, const char* text, SnapshotRow& row) {
  uint8_t f[SNAPSHOT_HOLD_BANK_FLAGS];
  const int32_t set = SnapshotHold_ReadBank(text, f);
  if (f[SNAPSHOT_HOLD_BKGD_A]) Add(row.hold, " A");
  if (f[SNAPSHOT_HOLD_BKGD_B]) Add(row.hold, " B");
  AddKeys(row.hold, &f[SNAPSHOT_HOLD_KEY1], 1, bank);
  const bool u1 = f[SNAPSHOT_HOLD_UTIL1], u2 = f[SNAPSHOT_HOLD_UTIL2], d2 = f[SNAPSHOT_HOLD_DME2ND];
  // This model has a single utility token without a number. Here and in the four-M/E branch a set
  // second utility flag gets no token but still counts towards the mark.
  if (SwrModelType == 256) {
    if (u1) Add(row.hold, " U");
    if (d2) Add(row.hold, " D2");
  } else if (build::FourMe) {
    if (u1) Add(row.hold, " U1");
    if (d2) Add(row.hold, " D2");
  } else {
    // On a split system some banks have no utility buses or DME 2nd video.
    const int32_t split = SwrModelType == kSplitSystemType ? MeSplitMode : 1;
    bool show_u1 = true, show_u2_d2 = true;
    // Mode 3 leaves M/E-1 with U1 alone and M/E-2 with none of the three tokens. Mode 4 hides all
    // three on M/E-2 and M/E-3, shows all three on M/E-4 and leaves U1 alone on the other banks.
    if (split == 3) {
      show_u1 = bank != kMe2;
      show_u2_d2 = bank != kMe1 && bank != kMe2;
    } else if (split == 4) {
      show_u1 = bank != kMe2 && bank != kMe3;
      show_u2_d2 = bank == kMe4;
    }
    if (u1 && show_u1) Add(row.hold, " U1");
    if (u2 && show_u2_d2) Add(row.hold, " U2");
    if (d2 && show_u2_d2) Add(row.hold, " D2");
  }
  // With at most four keys the full set is 9 flags: two backgrounds, four keys, two utilities and
  // the DME 2nd video. A bank with more keys needs every flag of the form before it gets the
  // capital X.
  const int32_t all = build::FourMe || MeKeyCount[bank] > 4 ? SNAPSHOT_HOLD_BANK_FLAGS : 9;
  Mark(row.summary, set, all);
}

void SubSummary(int32_t bank, const char* text, SnapshotRow& row) {
  uint8_t f[SNAPSHOT_HOLD_SUB_FLAGS];
  const int32_t set = SnapshotHold_ReadSub(text, f);
  AddKeys(row.hold, &f[SNAPSHOT_HOLD_SUB_KEY2], 2, bank);
  if (f[SNAPSHOT_HOLD_SUB_UTIL1]) Add(row.hold, " U1");
  if (f[SNAPSHOT_HOLD_SUB_UTIL2]) Add(row.hold, " U2");
  if (f[SNAPSHOT_HOLD_SUB_UTIL3]) Add(row.hold, " U3");
  if (f[SNAPSHOT_HOLD_SUB_DME2ND]) Add(row.hold, " D2");
  // Seven is the full set without keys 5-8: keys 2-4, three utilities and the DME 2nd video.
  Mark(row.summary, set, MeKeyCount[bank] > 4 ? SNAPSHOT_HOLD_SUB_FLAGS : 7);
}

// Callers must keep first + count within the array, since N only fixes its type and is not checked
// against them.
template <int32_t N>
bool Any(const uint8_t (&f)[N], int32_t first, int32_t count) {
  for (int32_t i = first; i < first + count; ++i)
    if (f[i]) return true;
  return false;
}

// The many Aux and Mon flags shrink to one token each to fit the hold text, so " Aux" says that at
// least one bus is held, not which. The mark still counts the flags one by one.
void UserSummary(const char* text, SnapshotRow& row) {
  uint8_t f[SNAPSHOT_HOLD_USER_FLAGS];
  const int32_t set = SnapshotHold_ReadUser(text, f);
  if (Any(f, SNAPSHOT_HOLD_AUX1, SNAPSHOT_HOLD_AUX_BUSES)) Add(row.hold, " Aux");
  if (Any(f, SNAPSHOT_HOLD_MON1, SNAPSHOT_HOLD_MONITORS)) Add(row.hold, " Mon");
  if (f[SNAPSHOT_HOLD_FM1]) Add(row.hold, " Fm1");
  if (f[SNAPSHOT_HOLD_FM2]) Add(row.hold, " Fm2");
  // The four-M/E build's User regions hold no CCR.
  if (!build::FourMe && f[SNAPSHOT_HOLD_CCR1]) Add(row.hold, " Ccr1");
  if (!build::FourMe && f[SNAPSHOT_HOLD_CCR2]) Add(row.hold, " Ccr2");
  Mark(row.summary, set, build::FourMe ? SNAPSHOT_HOLD_USER_FLAGS : 52);
}

// One set flag is enough for all four tokens. Passing 1 and 1 to Mark forces the capital X, so a
// DME region never shows the small one.
void DmeSummary(const char* text, SnapshotRow& row) {
  uint8_t f[SNAPSHOT_HOLD_DME_FLAGS];
  if (SnapshotHold_ReadDme(text, f) == 0) return;
  Add(row.hold, " Fv Fk Bv Bk");
  Mark(row.summary, 1, 1);
}

void RouterSummary(const char* text, SnapshotRow& row) {
  // The static buffer is shared by successive calls, so this must not run on two threads at once.
  // The summary uses the returned count and no single flag.
  static uint8_t f[SNAPSHOT_HOLD_ROUTER_FLAGS];
  const int32_t set = SnapshotHold_ReadRouter(text, f);
  if (set > 0) Add(row.hold, " RTR");
  Mark(row.summary, set, SNAPSHOT_HOLD_ROUTER_FLAGS);
}

void HoldSummary(int32_t region, SnapshotRow& row) {
  // The class helpers append to both texts, so without this reset a second value for the same
  // register would add its tokens behind the old ones.
  row.hold[0] = row.summary[0] = '\0';
  const char* text = row.holdRaw;
  switch (Snapshot_ClassOf(region)) {
    case SnapshotClass::Bank: BankSummary(region, text, row); break;
    case SnapshotClass::Sub: {
      // Sub sides follow the bank order, so the difference is the bank whose key count applies:
      // with six banks, row 7 (M/E-2 Sub) gives bank 1.
      const int32_t bank = region - SNAPSHOT_ROW_FIRST_SUB;
      // The four-M/E build writes its Sub sides in the bank form.
      if (build::FourMe) BankSummary(bank, text, row);
      else SubSummary(bank, text, row);
      break;
    }
    case SnapshotClass::User: UserSummary(text, row); break;
    case SnapshotClass::Dme: DmeSummary(text, row); break;
    case SnapshotClass::Router: RouterSummary(text, row); break;
    case SnapshotClass::None: break;
  }
}

// An attribute field: off when empty or starting with 'n'; else its first characters and the
// summary's mark.
void Attribute(const char* field, char* text, char* summary, const char* mark) {
  // A field such as "none" counts as off because of its first letter alone: the text is blanked
  // and the summary gets no mark.
  if (field[0] == '\0' || field[0] == 'n') {
    text[0] = '\0';
    return;
  }
  SafeStrCopy(text, field, SNAPSHOT_ATTR_SIZE);
  SafeStrCat(summary, mark, SNAPSHOT_SUMMARY_SIZE);
}

// "On" when a clip event of any frame-memory channel of the user is set for the register.
const char* ClipMark(int32_t region, int32_t index) {
  // Null means the region's class has no clip mark and the caller leaves the cell alone; an empty
  // string means a User region without an event, and the cell is cleared.
  if (Snapshot_ClassOf(region) != SnapshotClass::User) return nullptr;
  const int32_t user = region - SNAPSHOT_ROW_USER1;
  for (int32_t channel = 0; channel < REGLIST_CLIP_MEMORIES; ++channel)
    if (RegList_ClipEventExist(user, channel, index)) return "On";
  return "";
}

}  // namespace

int32_t Snapshot_EntryNumber(const char* text, bool exact) {
  if (!text) return 0;
  Entry e;
  SplitEntry(text, &e);
  return EntryNumber(e, exact);
}

// The value itself decides which row is filled: "5,Title,L,..." goes to rows[4], so rows must have
// room for SNAPSHOT_REGISTERS entries. The checks come before the first write, which keeps the old
// row whole on a bad value. The class cells are left to Snapshot_UpdateMarks.
int32_t Snapshot_ParseEntry(int32_t region, const char* text, SnapshotRow* rows) {
  if (region < 0 || region >= SNAPSHOT_REGIONS || !rows || !text) return -1;
  Entry e;
  SplitEntry(text, &e);
  const int32_t number = EntryNumber(e, true);
  if (number <= 0) return -1;
  const int32_t index = number - 1;
  SnapshotRow& row = rows[index];
  SafeStrCopy(row.name, e.part[1], sizeof row.name);
  // Only the first letter counts, and anything but L or E, an empty field included, is taken as
  // stored. The small "e" never comes from here; Snapshot_CorrectState sets it.
  const char state = e.part[2][0];
  SafeStrCopy(row.state, state == 'L' ? "L" : state == 'E' ? "E" : "", sizeof row.state);
  // The raw field must be in the row before HoldSummary, which reads it from there.
  SafeStrCopy(row.holdRaw, e.part[3], sizeof row.holdRaw);
  HoldSummary(region, row);
  // These three append to the summary that HoldSummary has just reset, so they must follow it, and
  // their order gives the " D", " T", " G" sequence after the X mark.
  Attribute(e.part[4], row.dissolve, row.summary, " D");
  Attribute(e.part[5], row.autoTrans, row.summary, " T");
  Attribute(e.part[6], row.gpi, row.summary, " G");
  if (const char* clip = ClipMark(region, index)) SafeStrCopy(row.clip, clip, sizeof row.clip);
  return index;
}

bool Snapshot_ListRegion(const char* path, char* out, int32_t size) {
  return Snapshot_ListRegionAfter(kListPrefix, path, out, size);
}

// "Snapshot@Snapshot@Attribute@User1@List" with the list prefix yields "User1". The text ends at
// the first "@List" after the prefix, and whatever follows that is ignored.
bool Snapshot_ListRegionAfter(const char* prefix, const char* path, char* out, int32_t size) {
  if (!prefix || !path || !out || size < 1) return false;
  const size_t prefix_length = std::strlen(prefix);
  if (std::strncmp(path, prefix, prefix_length) != 0) return false;
  const char* rest = path + prefix_length;
  const char* end = std::strstr(rest, "@List");
  if (!end) return false;
  size_t n = static_cast<size_t>(end - rest);
  // A name too long for the buffer is cut to size - 1 characters and still reported as true, so
  // callers should pass a buffer longer than the longest region name.
  if (n >= static_cast<size_t>(size)) n = static_cast<size_t>(size) - 1;
  std::memcpy(out, rest, n);
  out[n] = '\0';
  return true;
}

// ---- Commands ------------------------------------------------------------------------------------

namespace {
constexpr char kKind[] = "Snapshot";
// A mask as the Snapshot kind prints it: hexadecimal without leading zeros.
struct HexMask {
  // Room for the eight digits of a 32-bit mask and the terminator.
  char text[12];
  HexMask(uint32_t mask, bool lower = false) { std::snprintf(text, sizeof text, lower ? "%x" : "%X", mask); }
};
}  // namespace

// Locking registers 1 to 5 of mask 42 sends "put Snapshot@Snapshot@Lock#42,1,5" for the Snapshot
// kind.
void SnapshotKind_SendLock(const char* kind, const char* mask, int32_t first, int32_t last, bool lock) {
  Net_SendCommandF("put Snapshot@%s@%s#%s,%d,%d", kind, lock ? "Lock" : "UnLock", mask, first, last);
}

void SnapshotKind_SendDelete(const char* kind, const char* mask, int32_t first, int32_t last) {
  Net_SendCommandF("put Snapshot@%s@Delete#%s,%d,%d", kind, mask, first, last);
}

// The cleaning works on a local copy, so the caller's text stays as typed and can be edited again
// after a false result.
bool SnapshotKind_SendRename(const char* kind, const char* mask, int32_t number, const char* text) {
  char name[SNAPSHOT_RENAME_SIZE];
  if (!EffectRegs_CleanName(text, name, sizeof name)) return false;
  Net_SendCommandF("put Snapshot@%s@Rename#%s,%d,%s", kind, mask, number, name);
  return true;
}

// Only the start of the destination is sent, its length following from first..last: 1, 3 and to =
// 10 name registers 10 to 12. Nothing is checked here, so the caller keeps both ranges within the
// 99 registers.
void SnapshotKind_SendRange(const char* kind, const char* operation, const char* source, int32_t first,
                            int32_t last, const char* destination, int32_t to, bool without_name) {
  Net_SendCommandF("put Snapshot@%s@%s#%s,%d,%d,%s,%d,%s", kind, operation, source, first, last, destination, to,
                   BoolString(without_name));
}

void SnapshotKind_SendRecall(const char* kind, const char* mask, int32_t number) {
  Net_SendCommandF("put Snapshot@%s@Recall#%s, %d", kind, mask, number);
}

void Snapshot_SendLock(uint32_t mask, int32_t first, int32_t last, bool lock) {
  // The temporary HexMask lives until the call returns, long enough for its text; keeping that
  // pointer in a variable would leave it dangling.
  SnapshotKind_SendLock(kKind, HexMask(mask).text, first, last, lock);
}

void Snapshot_SendDelete(uint32_t mask, int32_t first, int32_t last) {
  SnapshotKind_SendDelete(kKind, HexMask(mask).text, first, last);
}

bool Snapshot_SendRename(uint32_t mask, int32_t number, const char* text) {
  return SnapshotKind_SendRename(kKind, HexMask(mask).text, number, text);
}

void Snapshot_SendRange(const char* operation, uint32_t source, int32_t first, int32_t last, uint32_t destination,
                        int32_t to, bool without_name) {
  SnapshotKind_SendRange(kKind, operation, HexMask(source).text, first, last, HexMask(destination).text, to,
                         without_name);
}

void Snapshot_SendRecall(uint32_t mask, int32_t number) {
  // With DME1 and DME2 selected on the five-M/E build the mask 0xC000 goes out as "c000", where
  // the other commands would write "C000".
  SnapshotKind_SendRecall(kKind, HexMask(mask, true).text, number);
}

// ---- List 1 --------------------------------------------------------------------------------------

namespace {

constexpr char kNotSelected[] = "Not\nSelected";
constexpr int32_t kLabelSize = 16;  // 15 characters
char g_region_label[kLabelSize];
// Bit n stands for column n of list 1, so columns 0-31 can be named.
uint32_t g_grey_columns = 0;

// The columns of the Attribute list and of the operation pages' list.
constexpr int32_t kNumberColumn = 0, kNameColumn = 1, kStateColumn = 2;
constexpr int32_t kHoldColumn = 3, kDissolveColumn = 4, kAutoTransColumn = 5, kGpiColumn = 6, kClipColumn = 7;
// Column 3 shows the hold text on the Attribute list but the dissolve on the operation pages, so
// BindRow and the marks have to go by the same operationColumns flag.
constexpr int32_t kOperationDissolveColumn = 3, kFirstClassColumn = 4;
constexpr int32_t kClassWords = 4;
constexpr const char* kClassWord[kClassWords] = {"M/E", "USR", "DME", "RTR"};

// The result indexes kClassWord. Banks and their Sub sides share cell 0, so "M/E" appears when
// either side holds the register.
int32_t ClassCell(int32_t row) {
  switch (Snapshot_ClassOf(row)) {
    case SnapshotClass::Bank:
    case SnapshotClass::Sub: return 0;
    case SnapshotClass::User: return 1;
    case SnapshotClass::Dme: return 2;
    case SnapshotClass::Router: return 3;
    case SnapshotClass::None: break;
  }
  return -1;
}

// The cells refer to the buffers of the row, so later writes to SnapshotState.left reach the list
// without binding again. That is why code changes the rows in place and never moves them.
void BindRow(int32_t index) {
  SnapshotRow& row = SnapshotState.left[index];
  List_SetCell(1, kNumberColumn, index, NumString(index + 1));
  List_SetCell(1, kNameColumn, index, row.name);
  List_SetCell(1, kStateColumn, index, row.state);
  if (SnapshotState.operationColumns) {
    List_SetCell(1, kOperationDissolveColumn, index, row.dissolve);
    for (int32_t c = 0; c < SNAPSHOT_CLASS_CELLS; ++c) List_SetCell(1, kFirstClassColumn + c, index, row.classCells[c]);
    return;
  }
  List_SetCell(1, kHoldColumn, index, row.hold);
  List_SetCell(1, kDissolveColumn, index, row.dissolve);
  List_SetCell(1, kAutoTransColumn, index, row.autoTrans);
  List_SetCell(1, kGpiColumn, index, row.gpi);
  List_SetCell(1, kClipColumn, index, row.clip);
}

void SetState(SnapshotRow& row, const char* state) { SafeStrCopy(row.state, state, sizeof row.state); }

}  // namespace

// Hands out the addresses of the shared state, so whoever works with the range changes first and
// count directly.
EffectRange Snapshot_Range() {
  return {&SnapshotState.first, &SnapshotState.count, SNAPSHOT_REGISTERS, 2, &SnapshotState.redraw};
}

int32_t Snapshot_Rebuild() {
  const int32_t kind = Snapshot_PaneKind();
  Region_FixDmeChannels(kind);
  // The current region is the one at state 2; with regions selected but none at 2 it stays.
  int32_t selected = 0;
  // The loop does not stop at the first hit, so the last row at state 2 would win if there were
  // several.
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) {
    const int32_t state = Region_GetState(kind, static_cast<int32_t>(SnapshotRegionTable[r].code));
    if (state == 0) continue;
    ++selected;
    if (state == 2) SnapshotState.region = r;
  }
  if (selected == 0) {
    // Row 0 keeps the index valid for table lookups even though nothing is selected; the key label
    // is what tells the user so.
    SnapshotState.region = 0;
    SafeStrCopy(g_region_label, kNotSelected, sizeof g_region_label);
  } else if (selected == 1) {
    SafeStrCopy(g_region_label, SnapshotRegionTable[SnapshotState.region].label, sizeof g_region_label);
  } else {
    // The label buffer holds 15 characters. "User 1" gives 13 with the second line, while "M/E-1
    // Sub" would need 16 and so shows one dot less.
    std::snprintf(g_region_label, sizeof g_region_label, "%s\netc...",
                  SnapshotRegionTable[SnapshotState.region].label);
  }
  BT_SetLabel(1, g_region_label);
  if (SnapshotState.operationColumns)
    for (int32_t c = 0; c < kClassWords; ++c) List_SetColumnTitle(1, kFirstClassColumn + c, kClassWord[c]);
  // Clears the whole list before binding, so no register of the previous region stays visible. The
  // rows remain blank until Snapshot_Reload or incoming values fill them.
  for (int32_t index = 0; index < SNAPSHOT_REGISTERS; ++index) {
    SnapshotState.left[index] = SnapshotRow{};
    BindRow(index);
  }
  SnapshotState.redraw = 1;
  return 0;
}

void Snapshot_ReadList(int32_t region) {
  // Keeps out the end row, whose empty name would produce a path without a region.
  if (region < 0 || region >= SNAPSHOT_REGIONS) return;
  Net_SendCommandF("read Snapshot@Snapshot@Attribute@%s@List", SnapshotRegionTable[region].name);
}

int32_t Snapshot_Reload(bool marks) {
  const int32_t region = SnapshotState.region;
  bool missing = false;
  for (int32_t index = 0; index < SNAPSHOT_REGISTERS; ++index) {
    const char* raw = RegList_SnapshotRaw(region, index);
    if (raw) {
      // The entry goes to the row of its own number; a stored text that fails the parse leaves the
      // row as it was and is not counted as missing.
      Snapshot_ParseEntry(region, raw, SnapshotState.left);
    } else {
      missing = true;
      // Without a rebuild before, the row may still hold another region's register.
      if (!marks) SnapshotState.left[index] = SnapshotRow{};
    }
    if (marks) Snapshot_UpdateMarks(index);
  }
  // Sent once after the loop, because one read covers the whole list; asking inside the loop could
  // send up to 99 identical requests.
  if (missing) Snapshot_ReadList(region);
  if (marks) List_Refresh(1);
  SnapshotState.redraw = 1;
  return 0;
}

void Snapshot_CorrectState(SnapshotRow& row, int32_t index) {
  const bool empty = std::strcmp(row.state, "E") == 0, elsewhere = std::strcmp(row.state, "e") == 0;
  // Both letters are judged afresh each time, as another region's change can turn either into the
  // other: an "E" becomes "e" when User2 stores the register and goes back to "E" when it is
  // deleted there.
  if (!empty && !elsewhere) return;
  if (Snapshot_HeldBySelected(index)) SetState(row, "e");
  else SetState(row, Snapshot_HeldAnywhere(index) ? "e" : "E");
}

// Works from the register store as well as the row, so the row must be filled first. It sets
// attributes without refreshing the list, which lets Snapshot_Reload go through 99 rows and
// refresh once.
int32_t Snapshot_UpdateMarks(int32_t index) {
  if (index < 0 || index >= SNAPSHOT_REGISTERS) return -1;
  SnapshotRow& row = SnapshotState.left[index];
  const bool by_selected = Snapshot_HeldBySelected(index);
  Snapshot_CorrectState(row, index);
  List_SetRowAttr(1, index, by_selected ? 0 : 1);
  // A register that no selected region holds shows no clip mark, even if the current region's
  // entry had set one.
  if (!by_selected) row.clip[0] = '\0';
  else if (const char* clip = ClipMark(SnapshotState.region, index)) SafeStrCopy(row.clip, clip, sizeof row.clip);
  // Comes after the row attribute so that unused columns stay grey in a row that has just been set
  // to normal.
  for (int32_t column = 0; column < 32; ++column)
    if (g_grey_columns & (1u << column)) List_SetCellAttr(1, column, index, 1);

  // The class cells: the word of every class that holds the register, normal while a selected
  // region of the class holds it.
  bool held[kClassWords] = {}, selected[kClassWords] = {};
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) {
    if (!RegList_SnapshotExist(r, index)) continue;
    const int32_t c = ClassCell(r);
    held[c] = true;
    if (Snapshot_RowState(r) != 0) selected[c] = true;
  }
  // There are seven cells but four words, so c < kClassWords must be tested before held or
  // selected is indexed; the last three cells are always blank. A class held only by unselected
  // regions keeps its word but is dimmed.
  for (int32_t c = 0; c < SNAPSHOT_CLASS_CELLS; ++c) {
    const bool word = c < kClassWords && held[c];
    SafeStrCopy(row.classCells[c], word ? kClassWord[c] : "", SNAPSHOT_CLASS_CELL_SIZE);
    if (SnapshotState.operationColumns)
      List_SetCellAttr(1, kFirstClassColumn + c, index, c < kClassWords && selected[c] ? 0 : 1);
  }
  return 0;
}

// Just stores the mask. It shows when Snapshot_UpdateMarks next runs on a row, so set it before
// the reload.
void Snapshot_SetGreyColumns(uint32_t columns) { g_grey_columns = columns; }

int32_t Snapshot_TakeEntry(const char* path, const char* value, bool marks, bool* current) {
  if (current) *current = false;
  char name[64];
  if (!Snapshot_ListRegion(path, name, sizeof name)) return -1;
  // The value is checked before any row or flag is touched, so a malformed message returns -1 with
  // *current still false.
  const int32_t number = Snapshot_EntryNumber(value, true);
  if (number <= 0) return -1;
  const int32_t index = number - 1;
  // A name that matches no region gives the end row, which is no current region.
  const int32_t region = Snapshot_FindRegion(name);
  if (region == SnapshotState.region) {
    Snapshot_ParseEntry(region, value, SnapshotState.left);
    if (current) *current = true;
  }
  // Another region's change can change this row's marks too.
  if (marks) Snapshot_UpdateMarks(index);
  // Done for values of other regions too, because the class cells and the strip show what every
  // region holds.
  List_Refresh(1);
  SnapshotState.redraw = 1;
  return index;
}

int32_t Snapshot_Recall() {
  SnapshotPageState& s = SnapshotState;
  if (s.count <= 0 || s.first < 0) return -1;
  // first is 0-based and the command 1-based: index 4 recalls register 5. The mask covers the
  // whole selection, not just the current region.
  Snapshot_SendRecall(Snapshot_RegionMask(), s.first + 1);
  // The range points at the live count, which still has its old value during this call; it is set
  // to 1 afterwards.
  EffectRegs_SelectRecalled(Snapshot_Range(), s.first);
  s.count = 1;
  return 0;
}

// ---- Region status strip ----------------------------------------------------------------------------

namespace {

constexpr RgbColor kGrey = 0x464646, kLocked = 0xFF0000, kWhite = 0xFFFFFF, kOrange = 0xE48B1B;
constexpr int32_t kMarkFont = 2;
constexpr int32_t kLine1 = 103, kLine2 = 118;
constexpr const char* kDigits[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr uint32_t kRtrCode = 0x160;

struct StripPainter {
  int32_t index;
  const SnapshotMarkRules& rules;

  // A code without a row in this build counts as not held, so it is never drawn.
  bool Holds(uint32_t code) const {
    const int32_t row = Snapshot_RowOfCode(code);
    return row >= 0 && rules.holds(row, index);
  }
  // Needs a code that has a row, since the colour rule receives the row number unchecked; callers
  // go through Holds first.
  void Mark(int32_t x, int32_t y, const char* text, uint32_t code) const {
    Draw_Text(x, y, text, kMarkFont, rules.colour(Snapshot_RowOfCode(code), index));
  }
  bool MarkIfHeld(int32_t x, int32_t y, const char* text, uint32_t code) const {
    if (!Holds(code)) return false;
    Mark(x, y, text, code);
    return true;
  }

  // Line 1 with MP2: each bank and its Sub side; a Sub side held without its bank is drawn as
  // "<bank>S" in the Sub's place.
  void BanksAndSubs(const uint32_t* codes, const char* const* labels, int32_t places, int32_t pitch,
                    int32_t sub_x = 356) const {
    for (int32_t i = 0; i < places; ++i) {
      // Even places are banks, each followed by its Sub side. The bound matters for the 11-place
      // list, where RTR stands at place 10 without a partner and codes[i + 1] would lie past the
      // end.
      const bool main = i % 2 == 0 && i + 1 < places;
      if (main && !Holds(codes[i]) && Holds(codes[i + 1])) {
        char text[8];
        std::snprintf(text, sizeof text, "%sS", labels[i]);
        // With pitch 30 and just the M/E-2 Sub side held, i = 2 draws "ME2S" at 356 + 60 = 416.
        // With both held, "ME2" goes to 390 and "Sub" to 420. The extra step of i then skips the
        // Sub's own place, which would otherwise be drawn over it.
        Mark(sub_x + pitch * i, kLine1, text, codes[i + 1]);
        ++i;
        continue;
      }
      MarkIfHeld(330 + pitch * i, kLine1, labels[i], codes[i]);
    }
  }
  void Banks() const {
#if SW_ME_COUNT == 5
    if (IsMp2Available()) {
      static constexpr uint32_t kCodes[] = {0x101, 0x105, 0x102, 0x106, 0x103, 0x107,
                                            0x108, 0x109, 0x10A, 0x10B, 0x100, 0x104};
      static constexpr const char* kLabels[] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub",
                                                "ME4", "Sub", "ME5", "Sub", "P/P", "Sub"};
      BanksAndSubs(kCodes, kLabels, 12, 30);
      return;
    }
    // Without MP2 the Sub sides get no mark and the six banks stand 40 apart, from 330 to P/P at
    // 530.
    static constexpr uint32_t kCodes[] = {0x101, 0x102, 0x103, 0x108, 0x10A, 0x100};
    static constexpr const char* kLabels[] = {"ME1", "ME2", "ME3", "ME4", "ME5", "P/P"};
    for (int32_t i = 0; i < 6; ++i) MarkIfHeld(330 + 40 * i, kLine1, kLabels[i], kCodes[i]);
#else
    // swmenu4 draws the router on line 1, except on the Status page with MP2.
    if (IsMp2Available()) {
      static constexpr uint32_t kCodes[] = {0x101, 0x105, 0x102, 0x106, 0x103, 0x107,
                                            0x108, 0x109, 0x100, 0x104, kRtrCode};
      static constexpr const char* kLabels[] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub",
                                                "ME4", "Sub", "P/P", "Sub", "RTR"};
      // Passing 10 places leaves RTR off the line and 11 includes it at 330 + 300 = 630.
      // bank_family is tested first and so wins over status_layout.
      if (rules.bank_family) BanksAndSubs(kCodes, kLabels, 10, 36, 360);
      else if (rules.status_layout) BanksAndSubs(kCodes, kLabels, 10, 36);
      else BanksAndSubs(kCodes, kLabels, 11, 30);
      return;
    }
    if (rules.status_layout) {
      static constexpr uint32_t kCodes[] = {0x101, 0x102, 0x103, 0x108, 0x100, kRtrCode};
      static constexpr const char* kLabels[] = {"ME1", "ME2", "ME3", "ME4", "P/P", "RTR"};
      static constexpr int32_t kX[] = {330, 370, 410, 450, 490, 550};
      for (int32_t i = 0; i < 6; ++i) MarkIfHeld(kX[i], kLine1, kLabels[i], kCodes[i]);
      return;
    }
    // Without MP2 and outside the Status page M/E-3 and M/E-4 get no mark here; the others keep
    // the x positions of the Status layout.
    static constexpr uint32_t kCodes[] = {0x101, 0x102, 0x100, kRtrCode};
    static constexpr const char* kLabels[] = {"ME1", "ME2", "P/P", "RTR"};
    static constexpr int32_t kX[] = {330, 370, 490, 550};
    for (int32_t i = 0; i < 4; ++i) MarkIfHeld(kX[i], kLine1, kLabels[i], kCodes[i]);
#endif
  }
  // Line 2: users, DME channels and (swmenu5) the router.
  void UsersDmeRouter() const {
    bool users = false, dmes = false;
    for (int32_t n = 0; n < 8; ++n) {
      // |= calls MarkIfHeld for every digit; a short-circuiting || would stop drawing after the
      // first one held. User3 lands at 360 + 30 = 390, and the headings below appear only if at
      // least one digit was drawn.
      users |= MarkIfHeld(360 + 15 * n, kLine2, kDigits[n], 0x110u + n);
      dmes |= MarkIfHeld(530 + 15 * n, kLine2, kDigits[n], 0x120u + n);
    }
    if (users) Draw_Text(330, kLine2, "USR", kMarkFont, kOrange);
    if (dmes) {
      Draw_Text(500, kLine2, "DME", kMarkFont, kOrange);
      Draw_Text(645, kLine2, "ch", kMarkFont, kOrange);
    }
    if (!build::FourMe) MarkIfHeld(670, kLine2, "RTR", kRtrCode);
  }
};

bool StripHolds(int32_t row, int32_t index) { return RegList_SnapshotExist(row, index) != 0; }
// Locked is tested first because a locked register is also held and would otherwise come out
// white. Grey marks a region that holds the register without being selected, locked or not. The
// row indexes the table directly, so it must be valid.
RgbColor StripColour(int32_t row, int32_t index) {
  const uint32_t code = SnapshotRegionTable[row].code;
  if (Snapshot_RegionLocked(code, index)) return kLocked;
  return Snapshot_RegionHolds(code, index) == 1 ? kWhite : kGrey;
}
constexpr SnapshotMarkRules kStripRules = {StripHolds, StripColour, false};

}  // namespace

void Snapshot_DrawRegionMarks(int32_t index, const SnapshotMarkRules& rules) {
  if (index < 0 || index >= SNAPSHOT_REGISTERS) return;
  const StripPainter p{index, rules};
  p.Banks();
  p.UsersDmeRouter();
}

// Shows the first register of the range, whatever the count is. The screen rectangle is updated
// last, once the header and the marks are drawn.
int32_t Snapshot_DrawStrip() {
  const int32_t index = SnapshotState.first;
  if (index < 0 || index >= SNAPSHOT_REGISTERS) return -1;
  EffectRegs_DrawPanelHeader(index + 1, SnapshotState.left[index].name);
  Snapshot_DrawRegionMarks(index, kStripRules);
  Screen_UpdateRect(310, 80, 697, 146);
  return 0;
}

int32_t Snapshot_DrawStripOnTick() {
  if (!SnapshotState.redraw) return 0;
  // Cleared before drawing, so a request raised meanwhile is kept for the next tick. Several
  // changes between two ticks cost one drawing, and 1 is returned even when the first register is
  // out of range.
  SnapshotState.redraw = 0;
  Snapshot_DrawStrip();
  return 1;
}

// ---- Side column and tab row ---------------------------------------------------------------------

SideRecord SnapshotSide[] = {
    {1, "Master\nSnapshot", 0x63110000, nullptr},
    {2, "Snapshot", 0x63210000, nullptr},
    {3, "Wipe\nSnapshot", 0x63320000, nullptr},
    {4, "DME\nSnapshot", 0x63420000, nullptr},
    {5, "Key\nSnapshot", 0x63510000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The ids must match the SNAPSHOT_TAB_ constants, and the row with id 0 ends the table. Attribute
// opens the same page number as the "Snapshot" entry of the side column.
const TabRecord SnapshotTabs[] = {
    {1, "Attribute", 0x63210000, {}}, {2, "Lock", 0x63220000, {}},   {3, "Copy", 0x63230000, {}},
    {4, "Move", 0x63240000, {}},      {5, "Swap", 0x63250000, {}},   {6, "Delete", 0x63260000, {}},
    {7, "Rename", 0x63270000, {}},    {0, nullptr, 0, {}},
};
