// The register-list store: parses every register list value the server reports into fixed
// tables, posts LMSG_REGISTER while notification is on, and subscribes the lists.
#include "components/reglist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"

namespace {

constexpr int32_t kRefreshLogCategory = 29;
constexpr size_t kPathCut = 128;        // paths are taken at most 127 characters long
constexpr size_t kValueCut = 128;       // effects and clip events
constexpr size_t kSnapshotCut = 512;    // snapshot lists
constexpr size_t kWholeListCut = 1024;  // master timeline, master snapshot, shotbox, macros
// Must be no smaller than the largest field count of the formats below, which is 48 for the
// shotbox list, because Split passes that count to Split_Commas as the limit for the part array.
constexpr int32_t kMaxFields = 48;

// ---- Regions ----------------------------------------------------------------------------------

constexpr int32_t B = REGLIST_BANKS;
// Region numbers run bank regions, their Sub twins, User1..8, DME1..8, Dev1..12, P-Bus, GPI,
// MACRO. With six banks, User1 is 12, DME1 is 20, Dev1 is 28, P-Bus is 40 and MACRO is 42. Tables,
// messages and masks use these numbers as indices, so a region put in the middle shifts every one
// after it.
constexpr int32_t kFirstSub = B;
constexpr int32_t kFirstUser = 2 * B;
constexpr int32_t kFirstDme = kFirstUser + 8;
constexpr int32_t kFirstDev = kFirstDme + 8;
constexpr int32_t kPBus = kFirstDev + 12;
constexpr int32_t kGpi = kPBus + 1;
constexpr int32_t kMacroRegion = kPBus + 2;
constexpr int32_t kHighestDmeEffect = 399;  // the DME effects 101-199, 201-299, 301-399
// Same number as Dev1 in the effect numbering. Up to DME8 both numberings agree, so kFirstDme
// works for either table; from here on they differ.
constexpr int32_t kRtr = kFirstDev;  // the snapshot regions end with "RTR" after "DME8"

// The position in the array is the region number: the main banks come first and P/P ends each
// half. The array must hold 2 * B names, 12 here and 10 in the four-M/E list.
const char* const kBankNames5[] = {"M/E-1",     "M/E-2",     "M/E-3",     "M/E-4",     "M/E-5",     "P/P",
                                   "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "M/E-4 Sub", "M/E-5 Sub", "P/P Sub"};
const char* const kBankNames4[] = {"M/E-1",     "M/E-2",     "M/E-3",     "M/E-4",     "P/P",
                                   "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "M/E-4 Sub", "P/P Sub"};
// Indexed by region number minus 2 * B, so the order must follow kFirstUser to kMacroRegion. It
// has 31 names, hence REGLIST_EFFECT_NAMED must not go beyond 2 * B + 31.
const char* const kTailNames[] = {"User1", "User2", "User3", "User4", "User5", "User6", "User7", "User8",
                                  "DME1",  "DME2",  "DME3",  "DME4",  "DME5",  "DME6",  "DME7",  "DME8",
                                  "Dev1",  "Dev2",  "Dev3",  "Dev4",  "Dev5",  "Dev6",  "Dev7",  "Dev8",
                                  "Dev9",  "Dev10", "Dev11", "Dev12", "P-Bus", "GPI",   "MACRO"};
// The index in this array is the user number used in g_clip_events and in the posted messages;
// kClipMemories does the same for the memory number.
const char* const kClipUsers[REGLIST_CLIP_USERS] = {"User1", "User2", "User3", "User4",
                                                    "User5", "User6", "User7", "User8"};
const char* const kClipMemories[REGLIST_CLIP_MEMORIES] = {"FM1", "FM2", "FM3", "FM4",
                                                          "FM5", "FM6", "FM7", "FM8"};

// Name of an effect region; "" for the master timeline and outside the table.
const char* EffectRegionName(int32_t r) {
  if (r < 0 || r >= REGLIST_EFFECT_NAMED) return "";
  if (r < 2 * B) return build::FourMe ? kBankNames4[r] : kBankNames5[r];
  return kTailNames[r - 2 * B];
}
const char* SnapshotRegionName(int32_t r) {
  // Tested before the shared lookup, which would answer "Dev1" for this number.
  if (r == kRtr) return "RTR";
  if (r < 0 || r > kRtr) return "";
  return EffectRegionName(r);
}
const char* BankRegionName(int32_t r) { return r >= 0 && r < REGLIST_BANK_REGIONS ? EffectRegionName(r) : ""; }

// Filled on first use and then left alone, so a pointer handed out by KeyRegionName stays valid.
// An empty first character marks a name not built yet.
char g_key_names[REGLIST_KEY_REGIONS][16];
const char* KeyRegionName(int32_t r) {
  if (r < 0 || r >= REGLIST_KEY_REGIONS) return "";
  // Example: region 13 is bank 1, key 13 % 8 + 1 = 6, which gives "M/E-2@Key6".
  if (g_key_names[r][0] == '\0') {
    // M/E-1 .. M/E-5 (M/E-4) then P/P, eight keys each.
    const int32_t bank = r / 8;
    const char* bank_name = bank == B - 1 ? "P/P" : EffectRegionName(bank);
    std::snprintf(g_key_names[r], sizeof g_key_names[r], "%s@Key%d", bank_name, r % 8 + 1);
  }
  return g_key_names[r];
}

using NameOf = const char* (*)(int32_t);
// Linear search for an exact match, giving the region number or -1. Null and empty names are
// refused first, because the name functions return "" for numbers without a name and an empty text
// would match one of those.
int32_t FindRegion(NameOf name_of, int32_t count, const char* name) {
  if (!name || !*name) return -1;
  for (int32_t r = 0; r < count; ++r)
    if (std::strcmp(name_of(r), name) == 0) return r;
  return -1;
}
bool IsSubRegion(const char* name) { return std::strstr(name, "Sub") != nullptr; }

// ---- Tables -----------------------------------------------------------------------------------

RegisterRecord g_effects[REGLIST_EFFECT_REGIONS][REGLIST_EFFECT_REGISTERS];
// The first index is the family less one, the second the row from DmeSlot, the third the register
// less its hundred and one: register 203 has first index 1 and last index 2.
RegisterRecord g_effects_dme[3][REGLIST_DME_SLOTS][REGLIST_DME_REGISTERS];  // 101.., 201.., 301..
RegisterRecord g_snapshots[REGLIST_SNAPSHOT_REGIONS][REGLIST_SNAPSHOT_REGISTERS];
RegisterRecord g_wipe_snapshots[REGLIST_BANK_REGIONS][REGLIST_BANK_REGISTERS];
RegisterRecord g_dme_snapshots[REGLIST_BANK_REGIONS][REGLIST_BANK_REGISTERS];
RegisterRecord g_key_snapshots[REGLIST_KEY_REGIONS][REGLIST_KEY_REGISTERS];
RegisterRecord g_shotbox[1][REGLIST_SHOTBOX_REGISTERS];
RegisterRecord g_macros[1][REGLIST_MACRO_REGISTERS];
ClipEventRecord g_clip_events[REGLIST_CLIP_USERS][REGLIST_CLIP_MEMORIES][REGLIST_CLIP_EVENTS];
int32_t g_notify = 0;

// The compiler takes R and N from the table passed in, so each table is checked against its own
// size. A number outside gives null, which the store functions treat as "drop the value" and the
// readers as "no record".
template <int32_t R, int32_t N>
RegisterRecord* At(RegisterRecord (&table)[R][N], int32_t region, int32_t index) {
  if (region < 0 || region >= R || index < 0 || index >= N) return nullptr;
  return &table[region][index];
}

ClipEventRecord* ClipAt(int32_t user, int32_t memory, int32_t index) {
  if (user < 0 || user >= REGLIST_CLIP_USERS || memory < 0 || memory >= REGLIST_CLIP_MEMORIES ||
      index < 0 || index >= REGLIST_CLIP_EVENTS)
    return nullptr;
  return &g_clip_events[user][memory][index];
}

// Frees the kept text, so a pointer obtained earlier from a Raw reader is no longer valid
// afterwards. Nothing is posted for a cleared record.
void ClearRecord(RegisterRecord* r) {
  r->exist = 0;
  r->lock = 0;
  r->name[0] = '\0';
  MemFree(r->text);
  r->text = nullptr;
}

// ---- Value formats ----------------------------------------------------------------------------

// Where a list value keeps its fields (counted from 1). An empty field of 0 means: empty when the
// fields from shotbox_first on are all empty.
struct ValueFormat {
  int32_t fields;
  int32_t number, name;
  int32_t empty_field, lock_field;
  int32_t shotbox_first;
};
// Example: "12,,Title,L,,30" is register 12, present because field 2 does not begin with E, named
// "Title", and locked because field 4 begins with L.
constexpr ValueFormat kEffectFormat = {6, 1, 3, 2, 4, 0};
constexpr ValueFormat kMasterTimelineFormat = {build::FourMe ? 45 : 47, 1, 2, 3, 4, 0};
// Field 3 serves both as empty and lock field: E means empty, L means locked, and other text means
// present and not locked.
constexpr ValueFormat kSnapshotFormat = {7, 1, 2, 3, 3, 0};
constexpr ValueFormat kMasterSnapshotFormat = {build::FourMe ? 31 : 34, 1, 2, 3, 4, 0};
constexpr ValueFormat kBankSnapshotFormat = {3, 1, 2, 3, 3, 0};
// The empty field is 0, so Store looks at fields 5 to 48 (46 in the four-M/E build) and takes the
// register as present when at least one of them has text.
constexpr ValueFormat kShotboxFormat = {build::FourMe ? 46 : 48, 1, 2, 0, 3, 5};
constexpr ValueFormat kMacroFormat = {4, 1, 3, 2, 4, 0};
constexpr int32_t kClipEventFields = 8;

struct Fields {
  char text[kWholeListCut];
  // The entries point into text of the same object, so a plain copy of a Fields would still refer
  // to the first one. Pass it by reference or pointer.
  char* part[kMaxFields + 1];
  int32_t count;
  // Returns "" instead of null for a field that is not there, which lets callers test the first
  // character straight away.
  const char* Field(int32_t n) const { return n >= 1 && n <= count && part[n - 1] ? part[n - 1] : ""; }
};

// Splits a copy of the value (cut to `cut`); false when it has fewer fields than asked.
bool Split(const char* value, size_t cut, int32_t fields, Fields* f) {
  // The cut counts the closing zero. A value longer than that loses its tail before it is split,
  // so it can end up with too few fields and be refused.
  SafeStrCopy(f->text, value, cut < sizeof f->text ? cut : sizeof f->text);
  f->count = Split_Commas(f->text, f->part, fields);
  return f->count >= fields;
}

// Writes an entry; the text kept is the value as received (cut as it was read).
void Store(RegisterRecord* r, const ValueFormat& fmt, const Fields& f, const char* received, size_t cut) {
  bool empty;
  if (fmt.empty_field == 0) {
    // Starts as empty and stays so only while each tested field is empty; one with text is enough
    // to clear it.
    empty = true;
    for (int32_t i = fmt.shotbox_first; i <= fmt.fields; ++i) empty = empty && f.Field(i)[0] == '\0';
  } else {
    empty = f.Field(fmt.empty_field)[0] == 'E';
  }
  r->exist = empty ? 0 : 1;
  r->lock = f.Field(fmt.lock_field)[0] == 'L' ? 1 : 0;
  SafeStrCopy(r->name, f.Field(fmt.name), sizeof r->name);
  // The old text is released before the new one is allocated, so pointers from the Raw readers
  // last only until the next value for the same register.
  MemFree(r->text);
  size_t n = std::strlen(received);
  // Keeps the raw text to the same length the fields were split from. For an inactive DME channel
  // it is still the server's text, while the state and name come from the replacement.
  if (n > cut - 1) n = cut - 1;
  r->text = static_cast<char*>(MemAlloc(n + 1));
  // When memory runs out the record keeps its new state, lock and name, and its text stays null.
  if (!r->text) return;
  std::memcpy(r->text, received, n);
  r->text[n] = '\0';
}

// Called after Store, so a handler that reads the record back finds the new values. The numbers
// sent are indices counted from 0: register 5 goes out as 4.
void Notify(int32_t kind, int32_t b, int32_t c, int32_t d) {
  if (g_notify) DispatchMessage(LMSG_REGISTER, kind, b, c, d);
}

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The region text between a prefix and the following "@List", copied into out; false without it.
bool RegionBetween(const char* path, const char* prefix, char* out, size_t size) {
  if (!StartsWith(path, prefix)) return false;
  const char* rest = path + std::strlen(prefix);
  // Searches for "@List" and not for the next "@", since key regions contain one themselves:
  // "Snapshot@Key Snapshot@Attribute@M/E-1@Key3@List" gives "M/E-1@Key3".
  const char* end = std::strstr(rest, "@List");
  if (!end) return false;
  size_t n = static_cast<size_t>(end - rest);
  if (n >= size) n = size - 1;
  std::memcpy(out, rest, n);
  out[n] = '\0';
  return true;
}

// 1 when the DME channel of a "DME<n>" region belongs to no active DME unit (a switcher is
// present): the list then reads as empty, named by its number.
bool DmeRegionInactive(const char* region) {
  if (!StartsWith(region, "DME") || !Swr_IsPresent()) return false;
  const int32_t channel = std::atoi(region + 3);
  char unit[16];
  // Two channels make one unit: DME5 and DME6 both give (channel - 1) / 2 + 1 = 3, so the active
  // units are searched for "DME3".
  std::snprintf(unit, sizeof unit, "DME%d", (channel - 1) / 2 + 1);
  for (int32_t i = 0; i < ActiveDmeCount; ++i) {
    const DeviceRecord* dme = Device_ActiveDme(i);
    if (dme && std::strcmp(dme->name, unit) == 0) return false;
  }
  return true;
}

// Row of g_effects_dme for a channel. DME6 gives 5 / 2 = 2 when the switcher has four DME channels
// and 5 / 4 = 1 otherwise. FamilyMask reads four or two rows by the same test, so the two must
// change together.
int32_t DmeSlot(const char* region) {
  const int32_t channel = std::atoi(region + 3);
  return Swr_HasFourDmeChannels() ? (channel - 1) / 2 : (channel - 1) / 4;
}

// The fields to store: the received ones, or the empty replacement of an inactive DME channel.
const Fields* Effective(const char* region, const char* replacement_format, int32_t number,
                        const ValueFormat& fmt, const Fields& received, Fields* replacement) {
  // The result points to one of the caller's two objects, so both must live until Store is done.
  // The replacement is filled only for an inactive channel.
  if (!DmeRegionInactive(region)) return &received;
  char text[64];
  // Both formats used take the number twice, as register number and as name, and must give as many
  // fields as fmt asks for. Effect 7 becomes "7,E,7,,,30": six fields, empty, named "7".
  std::snprintf(text, sizeof text, replacement_format, number, number);
  Split(text, sizeof text, fmt.fields, replacement);
  return replacement;
}

void OnEffect(const char* region_name, const char* value) {
  Fields f;
  if (!Split(value, kValueCut, kEffectFormat.fields, &f)) return;
  const int32_t region = FindRegion(EffectRegionName, REGLIST_EFFECT_NAMED, region_name);
  if (region < 0) return;
  // A register field that is no number of 1..399 at all is logged once, as every number from the
  // server is; one that only lies outside its region's table is dropped quietly below.
  int32_t number = 0;
  if (!Num_Read("Effect list register", f.Field(kEffectFormat.number), 1, kHighestDmeEffect, &number)) return;
  // Dev1 to Dev12 and P-Bus take registers 1 to 250; other regions take 1 to 99, and the DME
  // regions also have the three hundreds below.
  const bool wide = region >= kFirstDev && region <= kPBus;
  const bool dme = region >= kFirstDme && region < kFirstDme + 8;
  int32_t kind = REGLIST_KIND_EFFECT, b = region, c = number - 1;
  RegisterRecord* record = nullptr;
  if (number >= 1 && number <= (wide ? 250 : 99)) {
    record = At(g_effects, region, number - 1);
  } else if (dme && number >= 101 && number <= 399 && number % 100 != 0) {
    // Example: register 203 of DME7 is family 2 and index 203 - 200 - 1 = 2, in row 3 or row 1
    // depending on DmeSlot. Registers 200 and 300 belong to no family and are dropped.
    const int32_t family = number / 100;  // 1, 2, 3
    b = DmeSlot(region_name);
    c = number - family * 100 - 1;
    // The family number itself is sent as the kind, so for these messages b is the row from
    // DmeSlot and not a region number.
    kind = family;
    record = At(g_effects_dme[family - 1], b, c);
  }
  if (!record) return;
  Fields replacement;
  const Fields* use = Effective(region_name, "%d,E,%d,,,30", number, kEffectFormat, f, &replacement);
  Store(record, kEffectFormat, *use, value, kValueCut);
  Notify(kind, b, c, 0);
}

void OnSnapshot(const char* region_name, const char* value) {
  Fields f;
  if (!Split(value, kSnapshotCut, kSnapshotFormat.fields, &f)) return;
  const int32_t region = FindRegion(SnapshotRegionName, REGLIST_SNAPSHOT_NAMED, region_name);
  if (region < 0) return;
  int32_t number = 0;
  if (!Num_Read("Snapshot list register", f.Field(kSnapshotFormat.number), 1, 99, &number)) return;
  RegisterRecord* record = At(g_snapshots, region, number - 1);
  if (!record) return;
  Fields replacement;
  // The replacement has six commas and thus the seven fields of the snapshot format; its E stands
  // in field 3, where this format looks for it.
  const Fields* use = Effective(region_name, "%d,%d,E,,,,", number, kSnapshotFormat, f, &replacement);
  Store(record, kSnapshotFormat, *use, value, kSnapshotCut);
  Notify(REGLIST_KIND_SNAPSHOT, region, number - 1, 0);
}

template <int32_t R, int32_t N>
void OnList(RegisterRecord (&table)[R][N], int32_t kind, int32_t region, const ValueFormat& fmt, size_t cut,
            const char* value, int32_t highest = N) {
  Fields f;
  // An unknown region arrives here as -1 from FindRegion and is dropped before its number is read.
  if (!Split(value, cut, fmt.fields, &f) || region < 0) return;
  int32_t number = 0;
  // The limit is normally the register count of the table. The master timeline passes 99 instead,
  // because it shares g_effects with the regions that hold up to 250.
  if (!Num_Read("Register list register", f.Field(fmt.number), 1, highest, &number)) return;
  RegisterRecord* record = At(table, region, number - 1);
  if (!record) return;
  Store(record, fmt, f, value, cut);
  Notify(kind, region, number - 1, 0);
}

void OnClipEvent(const char* user_name, const char* value) {
  Fields f;
  if (!Split(value, kValueCut, kClipEventFields, &f)) return;
  // Stays -1 for an unknown name; ClipAt then returns null and the event is dropped.
  int32_t user = -1, memory = -1;
  for (int32_t i = 0; i < REGLIST_CLIP_USERS; ++i)
    if (std::strcmp(user_name, kClipUsers[i]) == 0) user = i;
  for (int32_t i = 0; i < REGLIST_CLIP_MEMORIES; ++i)
    if (std::strcmp(f.Field(1), kClipMemories[i]) == 0) memory = i;
  int32_t number = 0;
  if (!Num_Read("Clip Event number", f.Field(2), 1, REGLIST_CLIP_EVENTS, &number)) return;
  ClipEventRecord* e = ClipAt(user, memory, number - 1);
  if (!e) return;
  e->exist = std::strcmp(f.Field(3), "ON") == 0;
  e->word1 = std::strcmp(f.Field(4), "ON") == 0;
  e->flag = std::strcmp(f.Field(5), "ON") == 0;
  SafeStrCopy(e->name, f.Field(6), sizeof e->name);
  // Times are stored as received. Any halving for the video format happens on reading, in
  // ClipTime.
  e->in = std::atoi(f.Field(7));
  e->out = std::atoi(f.Field(8));
  Notify(REGLIST_KIND_CLIP_EVENT, user, memory, number - 1);
}

// ---- Subscriptions ----------------------------------------------------------------------------

enum class Subs { Main, Sub, All };
bool Wanted(const char* name, Subs which) {
  if (!name || !*name) return false;
  if (which == Subs::All) return true;
  // Main takes the names without "Sub" and Sub those with it, so together they cover each named
  // region once.
  return IsSubRegion(name) == (which == Subs::Sub);
}

// The format must have two %s, first for the command word and then for the region name. One
// command is sent per wanted region.
void Each(const char* word, const char* format, NameOf name_of, int32_t count, Subs which) {
  char line[256];
  for (int32_t r = 0; r < count; ++r) {
    const char* name = name_of(r);
    if (!Wanted(name, which)) continue;
    std::snprintf(line, sizeof line, format, word, name);
    Net_SendCommand(line);
  }
}

// Subscribing and unsubscribing share this function and differ only in the word, so a list added
// here is also removed again. whole_lists covers the lists without a Sub variant, which keeps
// RegList_SubscribeSub from asking for them a second time.
void RegionLists(const char* word, Subs which, bool whole_lists) {
  char line[128];
  Each(word, "%s Effect@Effect@Attribute@List@%s", EffectRegionName, REGLIST_EFFECT_NAMED, which);
  if (whole_lists) {
    std::snprintf(line, sizeof line, "%s Effect@Master Timeline@Store/Recall@List", word);
    Net_SendCommand(line);
  }
  Each(word, "%s Snapshot@Snapshot@Attribute@%s@List", SnapshotRegionName, REGLIST_SNAPSHOT_NAMED, which);
  if (whole_lists) {
    std::snprintf(line, sizeof line, "%s Snapshot@Master Snapshot@Store/Recall@List", word);
    Net_SendCommand(line);
  }
  Each(word, "%s Snapshot@Wipe Snapshot@%s@List", BankRegionName, REGLIST_BANK_REGIONS, which);
  Each(word, "%s Snapshot@DME Snapshot@%s@List", BankRegionName, REGLIST_BANK_REGIONS, which);
  if (!whole_lists) return;
  // Key region names are built from the main banks only and contain no "Sub", so they are sent
  // with the whole lists and without a filter.
  Each(word, "%s Snapshot@Key Snapshot@Attribute@%s@List", KeyRegionName, REGLIST_KEY_REGIONS, Subs::All);
  std::snprintf(line, sizeof line, "%s Shotbox@Register@Store/Recall@List", word);
  Net_SendCommand(line);
  std::snprintf(line, sizeof line, "%s Macro@Register@List", word);
  Net_SendCommand(line);
}

const char* ClipUserName(int32_t r) { return r >= 0 && r < REGLIST_CLIP_USERS ? kClipUsers[r] : ""; }

}  // namespace

int32_t RegList_OnMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Both arguments are pointers to text, the item path and its value. The function returns 0 for
  // handled and ignored messages alike.
  if (code != MSG_ITEM || !a || !b) return 0;
  char path[kPathCut];
  SafeStrCopy(path, reinterpret_cast<const char*>(a), sizeof path);
  const char* value = reinterpret_cast<const char*>(b);
  char region[kPathCut];
  static const char kEffectPrefix[] = "Effect@Effect@Attribute@List@";
  if (StartsWith(path, kEffectPrefix)) {
    // In this path the region name comes last, after "@List@", so the rest of the path is the
    // name. The minus 1 leaves out the closing zero that sizeof counts.
    OnEffect(path + sizeof kEffectPrefix - 1, value);
  } else if (RegionBetween(path, "Snapshot@Snapshot@Clip Event@", region, sizeof region)) {
    OnClipEvent(region, value);
  } else if (RegionBetween(path, "Snapshot@Snapshot@Attribute@", region, sizeof region)) {
    OnSnapshot(region, value);
  } else if (RegionBetween(path, "Snapshot@Wipe Snapshot@", region, sizeof region)) {
    OnList(g_wipe_snapshots, REGLIST_KIND_WIPE_SNAPSHOT, FindRegion(BankRegionName, REGLIST_BANK_REGIONS, region),
           kBankSnapshotFormat, kSnapshotCut, value);
  } else if (RegionBetween(path, "Snapshot@DME Snapshot@", region, sizeof region)) {
    OnList(g_dme_snapshots, REGLIST_KIND_DME_SNAPSHOT, FindRegion(BankRegionName, REGLIST_BANK_REGIONS, region),
           kBankSnapshotFormat, kSnapshotCut, value);
  } else if (RegionBetween(path, "Snapshot@Key Snapshot@Attribute@", region, sizeof region)) {
    OnList(g_key_snapshots, REGLIST_KIND_KEY_SNAPSHOT, FindRegion(KeyRegionName, REGLIST_KEY_REGIONS, region),
           kBankSnapshotFormat, kSnapshotCut, value);
  } else if (std::strcmp(path, "Effect@Master Timeline@Store/Recall@List") == 0) {
    OnList(g_effects, REGLIST_KIND_EFFECT, REGLIST_MASTER_TIMELINE, kMasterTimelineFormat, kWholeListCut, value,
           99);
  } else if (std::strcmp(path, "Snapshot@Master Snapshot@Store/Recall@List") == 0) {
    OnList(g_snapshots, REGLIST_KIND_SNAPSHOT, REGLIST_MASTER_SNAPSHOT, kMasterSnapshotFormat, kWholeListCut,
           value);
  } else if (std::strcmp(path, "Shotbox@Register@Store/Recall@List") == 0) {
    OnList(g_shotbox, REGLIST_KIND_SHOTBOX, 0, kShotboxFormat, kWholeListCut, value);
  } else if (std::strcmp(path, "Macro@Register@List") == 0) {
    OnList(g_macros, REGLIST_KIND_MACRO, 0, kMacroFormat, kWholeListCut, value);
  }
  return 0;
}

// Splits a raw list value into buffers of the caller and returns the register index from 0, or -1
// for too few fields or a number outside 1..registers. With 99 registers, a value starting "12,"
// gives 11. The copy is overwritten even when the result is -1, and the parts need it to stay
// alive.
int32_t RegList_SplitValue(const char* value, char* copy, size_t size, char** part, int32_t parts,
                           int32_t registers) {
  SafeStrCopy(copy, value ? value : "", size);
  if (Split_Commas(copy, part, parts) < parts) return -1;
  int32_t number = 0;
  if (!Num_Read(nullptr, part[0], 1, registers, &number)) return -1;
  return number - 1;
}

int32_t RegList_SetNotify(int32_t on) {
  // Values are stored whether this is on or off; what arrived while it was off is not posted
  // later.
  g_notify = on ? 1 : 0;
  return 0;
}

int32_t RegList_SubscribeAll() {
  // Leaves out the Sub regions and the clip events, which have their own subscribe functions;
  // RegList_UnsubscribeAll removes all three groups.
  RegionLists("add", Subs::Main, true);
  return 0;
}

int32_t RegList_SubscribeSub() {
  RegionLists("add", Subs::Sub, false);
  return 0;
}

int32_t RegList_SubscribeClipEvent() {
  Each("add", "%s Snapshot@Snapshot@Clip Event@%s@List", ClipUserName, REGLIST_CLIP_USERS, Subs::All);
  return 0;
}

int32_t RegList_UnsubscribeAll() {
  RegionLists("remove", Subs::All, true);
  Each("remove", "%s Snapshot@Snapshot@Clip Event@%s@List", ClipUserName, REGLIST_CLIP_USERS, Subs::All);
  return 0;
}

int32_t Register_RefreshDME() {
  if (build::FourMe) return 0;  // the four-M/E build keeps its DME registers as they are
  Log(5, kRefreshLogCategory, "Register_RefreshDME() Called");
  for (int32_t r = kFirstDme; r < kFirstDme + 8; ++r) {
    // Cleared before the read is sent, so a register the server no longer reports does not keep
    // its old entry. 99 is enough, as higher DME effects live in g_effects_dme.
    for (int32_t i = 0; i < 99; ++i) ClearRecord(&g_snapshots[r][i]);
    Net_SendCommandF("read Snapshot@Snapshot@Attribute@%s@List", SnapshotRegionName(r));
  }
  for (int32_t r = kFirstDme; r < kFirstDme + 8; ++r) {
    for (int32_t i = 0; i < 99; ++i) ClearRecord(&g_effects[r][i]);
    Net_SendCommandF("read Effect@Effect@Attribute@List@%s", EffectRegionName(r));
  }
  for (auto& family : g_effects_dme)
    for (auto& slot : family)
      for (RegisterRecord& record : slot) ClearRecord(&record);
  return 0;
}

// ---- Masks -------------------------------------------------------------------------------------

int32_t RegList_EffectRegionMask(int32_t index, uint8_t mask[9]) {
  std::memset(mask, 0, 9);
  if (index < 0 || index >= REGLIST_EFFECT_REGISTERS) return 0;
  bool any = false;
  // Besides answering, this notes in any that some region holds the register, which becomes the
  // return value.
  auto held = [&](int32_t region) {
    const bool h = g_effects[region][index].exist != 0;
    any = any || h;
    return h;
  };
  const bool mp2 = IsMp2Available() != 0;
  for (int32_t r = 0; r < 2 * B; ++r) {
    // held runs first on purpose of the return value: a register present only in a Sub region
    // gives 1, though its bit stays clear while Mp2 is not available.
    if (!held(r) || (r >= kFirstSub && !mp2)) continue;
    // Banks and Sub banks fill bytes 0 and 1 without a gap. With six banks, P/P Sub is region 11
    // and so byte 1, bit 3. The groups after them each start at a fixed byte, whatever the bank
    // count.
    mask[r / 8] |= static_cast<uint8_t>(1u << (r % 8));
  }
  for (int32_t k = 0; k < 8; ++k) {
    if (held(kFirstUser + k)) mask[2] |= static_cast<uint8_t>(1u << k);
    if (held(kFirstDme + k)) mask[3] |= static_cast<uint8_t>(1u << k);
    if (held(kFirstDev + k)) mask[4] |= static_cast<uint8_t>(1u << k);
  }
  for (int32_t k = 0; k < 4; ++k)
    if (held(kFirstDev + 8 + k)) mask[5] |= static_cast<uint8_t>(1u << k);
  if (held(kPBus)) mask[6] = 1;
  if (held(kGpi)) mask[7] = 1;
  if (held(kMacroRegion)) mask[8] = 1;
  return any ? 1 : 0;
}

// Looks at Dev1 to Dev12 and P-Bus only, with the byte positions of RegList_EffectRegionMask; the
// other bytes stay 0. Dev10 is k = 9 and sets byte 5, bit 1.
int32_t RegList_DmeEffectRegionMask(int32_t index, uint8_t mask[8]) {
  std::memset(mask, 0, 8);
  if (index < 0 || index >= REGLIST_EFFECT_REGISTERS) return 0;
  bool any = false;
  for (int32_t k = 0; k < 12; ++k) {
    if (!g_effects[kFirstDev + k][index].exist) continue;
    any = true;
    if (k < 8) mask[4] |= static_cast<uint8_t>(1u << k);
    else mask[5] |= static_cast<uint8_t>(1u << (k - 8));
  }
  if (g_effects[kPBus][index].exist) {
    any = true;
    mask[6] = 1;
  }
  return any ? 1 : 0;
}

namespace {
// family counts from 0 here, and index 0 is register 101, 201 or 301. Each bit of byte 0 is one
// row of g_effects_dme; the other six bytes stay 0.
int32_t FamilyMask(int32_t family, int32_t index, uint8_t mask[7]) {
  std::memset(mask, 0, 7);
  if (index < 0 || index >= REGLIST_DME_REGISTERS) return 0;
  const int32_t slots = Swr_HasFourDmeChannels() ? 4 : 2;
  for (int32_t k = 0; k < slots; ++k)
    if (g_effects_dme[family][k][index].exist) mask[0] |= static_cast<uint8_t>(1u << k);
  return mask[0] != 0 ? 1 : 0;
}
}  // namespace

int32_t RegList_Effect1xxMask(int32_t index, uint8_t mask[7]) { return FamilyMask(0, index, mask); }
int32_t RegList_Effect2xxMask(int32_t index, uint8_t mask[7]) { return FamilyMask(1, index, mask); }
int32_t RegList_Effect3xxMask(int32_t index, uint8_t mask[7]) { return FamilyMask(2, index, mask); }

// ---- Readers -----------------------------------------------------------------------------------

namespace {
// These four turn the null that At gives for numbers outside a table into 0, "" or null, so the
// public readers accept any region and index.
uint32_t ExistOf(const RegisterRecord* r) { return r ? r->exist : 0; }
uint32_t LockOf(const RegisterRecord* r) { return r ? r->lock : 0; }
const char* NameOfRecord(const RegisterRecord* r) { return r ? r->name : ""; }
const char* RawOf(const RegisterRecord* r) { return r ? r->text : nullptr; }
}  // namespace

#define REGLIST_READERS(Kind, table)                                                                    \
  uint32_t RegList_##Kind##Exist(int32_t region, int32_t index) { return ExistOf(At(table, region, index)); } \
  uint32_t RegList_##Kind##Lock(int32_t region, int32_t index) { return LockOf(At(table, region, index)); }   \
  const char* RegList_##Kind##Name(int32_t region, int32_t index) {                                   \
    return NameOfRecord(At(table, region, index));                                                    \
  }                                                                                                   \
  const char* RegList_##Kind##Raw(int32_t region, int32_t index) { return RawOf(At(table, region, index)); }
// For the Effect1xx to Effect3xx readers the region argument is the row from DmeSlot, 0 to 3, and
// not a region number. Shotbox and Macro have one row, so their region must be 0.
REGLIST_READERS(Effect, g_effects)
REGLIST_READERS(Effect1xx, g_effects_dme[0])
REGLIST_READERS(Effect2xx, g_effects_dme[1])
REGLIST_READERS(Effect3xx, g_effects_dme[2])
REGLIST_READERS(Snapshot, g_snapshots)
REGLIST_READERS(WipeSnapshot, g_wipe_snapshots)
REGLIST_READERS(DmeSnapshot, g_dme_snapshots)
REGLIST_READERS(KeySnapshot, g_key_snapshots)
REGLIST_READERS(Shotbox, g_shotbox)
REGLIST_READERS(Macro, g_macros)
#undef REGLIST_READERS

uint32_t RegList_ClipEventExist(int32_t user, int32_t memory, int32_t index) {
  // An event outside the table reads as 0, the same as one the server reported as not ON.
  const ClipEventRecord* e = ClipAt(user, memory, index);
  return e ? e->exist : 0;
}
uint32_t RegList_ClipEventWord1(int32_t user, int32_t memory, int32_t index) {
  const ClipEventRecord* e = ClipAt(user, memory, index);
  return e ? e->word1 : 0;
}
uint32_t RegList_ClipEventFlag(int32_t user, int32_t memory, int32_t index) {
  const ClipEventRecord* e = ClipAt(user, memory, index);
  return e ? e->flag : 0;
}
const char* RegList_ClipEventName(int32_t user, int32_t memory, int32_t index) {
  const ClipEventRecord* e = ClipAt(user, memory, index);
  return e ? e->name : "";
}

namespace {
// Halves a positive time, rounding down, when the format is 720p or dual: 101 reads as 50. Zero
// and negative times pass unchanged. As the stored value is not touched, a format change takes
// effect at the next read.
int32_t ClipTime(int32_t time) { return Format_Is720pOrDual() && time > 0 ? time / 2 : time; }
}  // namespace

int32_t RegList_ClipEventIn(int32_t user, int32_t memory, int32_t index) {
  const ClipEventRecord* e = ClipAt(user, memory, index);
  return e ? ClipTime(e->in) : 0;
}
int32_t RegList_ClipEventOut(int32_t user, int32_t memory, int32_t index) {
  const ClipEventRecord* e = ClipAt(user, memory, index);
  return e ? ClipTime(e->out) : 0;
}
