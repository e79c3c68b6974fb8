// The effect regions, the shared state of the Effect register pages, the register entry parser,
// Recall, the single-list machinery (summary, list, range, detail panel) and the Effect side
// column and tab row.
#include "pages/effect/effect_regs.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/numbers.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

// ---- Region table -------------------------------------------------------------------------------

namespace {

// Turns region choices and register entries into list rows, panel marks and Effect commands.
// Commands carry a 64-bit region mask collected from the region table, and the table's row numbers
// are shared by the parsers, the summary and the painter. EffectRegs_LoadList first summarises the
// chosen regions into EffectState and then fills the rows, which read that summary. The range
// functions keep a first row and a count in step with the list and its knobs, through pointers to
// state the caller owns. Changes raise a redraw flag, and the tick function later paints the
// detail panel from it.
constexpr uint32_t kEnd = 0xFFFFFFFFu;
// These two codes are named because BuildTable drops their rows in the four-M/E build.
constexpr uint32_t kCodeMe5 = 0x10A, kCodeMe5Sub = 0x10B;

// The regions of the five-M/E build, in store order; the four-M/E build drops M/E-5 and its Sub.
// clang-format off
constexpr EffectRegion kAllRegions[] = {
    {0x00000000, 0x00000002, 0x101, "M/E-1", "M/E-1", 0, 0},
    {0x00000000, 0x00000004, 0x102, "M/E-2", "M/E-2", 0, 0},
    {0x00000000, 0x00000008, 0x103, "M/E-3", "M/E-3", 0, 0},
    {0x00040000, 0x00000000, 0x108, "M/E-4", "M/E-4", 0, 0},
    {0x00100000, 0x00000000, kCodeMe5, "M/E-5", "M/E-5", 0, 0},
    {0x00000000, 0x00000001, 0x100, "P/P", "P/P", 0, 0},
    {0x00004000, 0x00000000, 0x105, "M/E-1 Sub", "M/E-1 Sub", 0, 0},
    {0x00008000, 0x00000000, 0x106, "M/E-2 Sub", "M/E-2 Sub", 0, 0},
    {0x00010000, 0x00000000, 0x107, "M/E-3 Sub", "M/E-3 Sub", 0, 0},
    {0x00080000, 0x00000000, 0x109, "M/E-4 Sub", "M/E-4 Sub", 0, 0},
    {0x00200000, 0x00000000, kCodeMe5Sub, "M/E-5 Sub", "M/E-5 Sub", 0, 0},
    {0x00002000, 0x00000000, 0x104, "P/P Sub", "P/P Sub", 0, 0},
    {0x00000000, 0x00000010, 0x110, "User1", "User 1", 0, 0},
    {0x00000000, 0x00000020, 0x111, "User2", "User 2", 0, 0},
    {0x00000000, 0x00000040, 0x112, "User3", "User 3", 0, 0},
    {0x00000000, 0x00000080, 0x113, "User4", "User 4", 0, 0},
    {0x00000000, 0x00000100, 0x114, "User5", "User 5", 0, 0},
    {0x00000000, 0x00000200, 0x115, "User6", "User 6", 0, 0},
    {0x00000000, 0x00000400, 0x116, "User7", "User 7", 0, 0},
    {0x00000000, 0x00000800, 0x117, "User8", "User 8", 0, 0},
    // Two bits a DME channel: channel n has bits 11 + n and 19 + n.
    {0x00000000, 0x00101000, 0x120, "DME1", "DME 1ch", 0, 0},
    {0x00000000, 0x00202000, 0x121, "DME2", "DME 2ch", 0, 0},
    {0x00000000, 0x00404000, 0x122, "DME3", "DME 3ch", 0, 0},
    {0x00000000, 0x00808000, 0x123, "DME4", "DME 4ch", 0, 0},
    {0x00000000, 0x01010000, 0x124, "DME5", "DME 5ch", 0, 0},
    {0x00000000, 0x02020000, 0x125, "DME6", "DME 6ch", 0, 0},
    {0x00000000, 0x04040000, 0x126, "DME7", "DME 7ch", 0, 0},
    {0x00000000, 0x08080000, 0x127, "DME8", "DME 8ch", 0, 0},
    {0x00000000, 0x10000000, 0x130, "Dev1", "DEV1", 0, 0},
    {0x00000000, 0x20000000, 0x131, "Dev2", "DEV2", 0, 0},
    {0x00000000, 0x40000000, 0x132, "Dev3", "DEV3", 0, 0},
    {0x00000000, 0x80000000, 0x133, "Dev4", "DEV4", 0, 0},
    {0x00000001, 0x00000000, 0x134, "Dev5", "DEV5", 0, 0},
    {0x00000002, 0x00000000, 0x135, "Dev6", "DEV6", 0, 0},
    {0x00000004, 0x00000000, 0x136, "Dev7", "DEV7", 0, 0},
    {0x00000008, 0x00000000, 0x137, "Dev8", "DEV8", 0, 0},
    {0x00000010, 0x00000000, 0x138, "Dev9", "DEV9", 0, 0},
    {0x00000020, 0x00000000, 0x139, "Dev10", "DEV10", 0, 0},
    {0x00000040, 0x00000000, 0x13A, "Dev11", "DEV11", 0, 0},
    {0x00000080, 0x00000000, 0x13B, "Dev12", "DEV12", 0, 0},
    {0x00000100, 0x00000000, 0x140, "P-Bus", "P-Bus", 0, 0},
    {0x00000200, 0x00000000, 0x150, "GPI", "GPI", 0, 0},
    {0x00020000, 0x00000000, 0x170, "MACRO", "MCRO", 0, 0},
};
// clang-format on

// The rows at which a new byte of the holder mask begins (M/E-1, the ninth bank row, User1,
// DME1, Dev1, Dev9, P-Bus, GPI, MACRO); the rows after each take its next bits.
constexpr int32_t kHolderStarts[EFFECT_HOLDER_BYTES] = {
    0, 8, EFFECT_ROW_USER1, EFFECT_ROW_DME1, EFFECT_ROW_DEV1, EFFECT_ROW_DEV1 + 8, EFFECT_ROW_PBUS,
    EFFECT_ROW_GPI, EFFECT_ROW_MACRO};

// Copies the rows this build has and works out their holder position from the row number left
// after the dropped rows. Row numbers therefore differ between builds, and code must use the
// EFFECT_ROW_ names for rows behind the banks.
constexpr std::array<EffectRegion, EFFECT_REGIONS + 1> BuildTable() {
  std::array<EffectRegion, EFFECT_REGIONS + 1> out{};
  int32_t n = 0;
  for (const EffectRegion& r : kAllRegions) {
    if (build::FourMe && (r.code == kCodeMe5 || r.code == kCodeMe5Sub)) continue;
    out[n] = r;
    // Finds the last start that is not past row n; the distance from it is the bit. With five
    // M/Es, row 8 (M/E-3 Sub) passes start 8 but not User1 at 12, so it gets byte 1, bit 0, and
    // P/P Sub at row 11 gets bit 3.
    int32_t byte = 0;
    while (byte + 1 < EFFECT_HOLDER_BYTES && kHolderStarts[byte + 1] <= n) ++byte;
    out[n].holder_byte = static_cast<uint8_t>(byte);
    out[n].holder_bit = static_cast<uint8_t>(n - kHolderStarts[byte]);
    ++n;
  }
  // The end row lies at index EFFECT_REGIONS, outside the searches below, so its code 0 and empty
  // name are not found by them.
  out[n] = EffectRegion{kEnd, kEnd, 0, "", "", 0, 0};
  return out;
}
constexpr std::array<EffectRegion, EFFECT_REGIONS + 1> kTable = BuildTable();

// Ties the header's row constants to the table of this build. The end row test also proves
// EFFECT_REGIONS: too large a value leaves zeros there, too small a one writes past the array, and
// both stop the build.
static_assert(kTable[EFFECT_ROW_USER1].code == 0x110 && kTable[EFFECT_ROW_DME1].code == 0x120 &&
                  kTable[EFFECT_ROW_DEV1].code == 0x130 && kTable[EFFECT_ROW_PBUS].code == 0x140 &&
                  kTable[EFFECT_ROW_MACRO].code == 0x170 && kTable[EFFECT_REGIONS].high == kEnd,
              "the named rows");
// The Sub rows must be contiguous and in bank order, because the painter finds the Sub of bank k
// at EFFECT_ROW_FIRST_SUB + k.
static_assert(kTable[EFFECT_ROW_FIRST_SUB].code == 0x105 && kTable[EFFECT_ROW_LAST_SUB].code == 0x104,
              "the Sub rows");
static_assert(kTable[8].holder_byte == 1 && kTable[8].holder_bit == 0 && kTable[EFFECT_ROW_MACRO].holder_byte == 8,
              "the holder bytes");

}  // namespace

const std::array<EffectRegion, EFFECT_REGIONS + 1> EffectRegionTable = kTable;

// Gives -1 for a code this build lacks, such as 0x10A with four M/Es, so the result needs a test
// before it is used as an index.
int32_t EffectRegs_RowOfCode(uint32_t code) {
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r)
    if (EffectRegionTable[r].code == code) return r;
  return -1;
}

// Compares the name and not the label, with case: "User1" is found, "User 1" is not. Null gives
// -1.
int32_t EffectRegs_RowOfName(const char* name) {
  if (!name) return -1;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r)
    if (std::strcmp(EffectRegionTable[r].name, name) == 0) return r;
  return -1;
}

bool EffectRegs_IsSubRow(int32_t row) { return row >= EFFECT_ROW_FIRST_SUB && row <= EFFECT_ROW_LAST_SUB; }

// Takes a mask laid out as in the table: DME3 is the third row of its group, so it is byte 3, bit
// 2. A row outside the table counts as not held, which lets callers pass computed rows.
bool EffectRegs_Holds(const uint8_t holders[EFFECT_HOLDER_BYTES], int32_t row) {
  if (row < 0 || row >= EFFECT_REGIONS) return false;
  const EffectRegion& r = EffectRegionTable[row];
  return (holders[r.holder_byte] >> r.holder_bit) & 1;
}

bool EffectRegs_Dme1HalfModel() {
  // The four-M/E build takes DME1 model 7 for model 5.
  return GL_DmeModel[0] == 5 || (build::FourMe && GL_DmeModel[0] == 7);
}

// The region kind behind the single-list page. The mask, the summary, the existence test and the
// popup all ask here, so they speak of the same set of regions. The DME model is tested before MP2
// and wins over it.
int32_t EffectRegs_PaneKind() {
  // Only model 5 halves the Effect 1-99 pane; swmenu4's model 7 keeps the whole pane here.
  if (GL_DmeModel[0] == 5) return 6;
  return IsMp2Available() ? 26 : 5;
}

// A row outside the table reads as 0, the same state as a region left out of the mask.
int32_t EffectRegs_RowState(int32_t row) {
  if (row < 0 || row >= EFFECT_REGIONS) return 0;
  return Region_GetState(EffectRegs_PaneKind(), static_cast<int32_t>(EffectRegionTable[row].code));
}

namespace {
// The 17th byte is for the terminating zero.
constexpr size_t kMaskSize = 17;  // 16 hexadecimal digits
char g_mask[kMaskSize];
}  // namespace

// The text lives in one shared buffer that the next call overwrites. A command with two masks
// needs a copy of the first, or both would print as the second. High 0x00040000 with low
// 0x00000002 gives "0004000000000002", which is M/E-4 and M/E-1.
const char* EffectRegs_FormatMask(uint32_t high, uint32_t low) {
  std::snprintf(g_mask, sizeof g_mask, "%08X%08X", high, low);
  return g_mask;
}

// Joins the bits of the kind's regions: M/E-1 (0x2) and DME1 (0x101000) give "0000000000101002".
// With no region chosen the result is sixteen zeros, not null. It shares the buffer of
// EffectRegs_FormatMask.
const char* EffectRegs_KindMaskText(int32_t kind) {
  uint32_t high = 0, low = 0;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    const EffectRegion& region = EffectRegionTable[r];
    // A state other than 0 is enough here, while EffectRegs_Summarise counts states 1 and 2.
    if (Region_GetState(kind, static_cast<int32_t>(region.code)) == 0) continue;
    high |= region.high;
    low |= region.low;
  }
  return EffectRegs_FormatMask(high, low);
}

const char* EffectRegs_MaskText() { return EffectRegs_KindMaskText(EffectRegs_PaneKind()); }

// ---- State, entries and Recall ------------------------------------------------------------------

EffectPageState EffectState = [] {
  // Value initialisation zeroes the members not set below. The range count starts at 1 because the
  // range functions work with a count from 1 up to the number of registers.
  EffectPageState s{};
  s.range_count = 1;
  s.auto_correct = 1;
  s.dissolve_shown = -1;
  s.temporary_duration = -1;
  return s;
}();

namespace {

constexpr size_t kEntryCut = 128;  // an entry is read at most 127 characters long
// In the order they are read: number, E mark, name, L mark, D mark, duration.
constexpr int32_t kEntryFields = 6;

// Which group texts a holder byte gives: M/E (bytes 0 and 1), USR, DME, DEV (4 and 5), PBUS,
// GPI, MCRO.
struct GroupMark {
  const char* text;
  int32_t first_byte, last_byte;
};
// The byte ranges follow kHolderStarts, and the order must match kMarkTitles, since one index k
// picks both the title and the mark of a column.
constexpr GroupMark kGroupMarks[EFFECT_GROUP_MARKS] = {
    {"M/E", 0, 1}, {"USR", 2, 2}, {"DME", 3, 3}, {"DEV", 4, 5}, {"PBUS", 6, 6}, {"GPI", 7, 7}, {"MCRO", 8, 8}};
// Columns 0 to 3 hold the number, name, E or L mark and duration, so the marks take columns 4 to
// 10.
constexpr int32_t kFirstMarkColumn = 4;

// Serves a register's holders and EffectState.chosen_groups alike, because both use the table's
// byte layout.
bool AnyByte(const uint8_t* bytes, const GroupMark& g) {
  for (int32_t b = g.first_byte; b <= g.last_byte; ++b)
    if (bytes[b]) return true;
  return false;
}

}  // namespace

namespace {

// Numbers from 1, with the dissolve fields read.
constexpr EffectEntryForm kEffect199Form = {1, EFFECT_REGISTERS, RegList_EffectRegionMask, true};

// The six fields of an entry (copied into `copy`) and its register number: 0 for fewer fields,
// -1 for no text or a number outside the family.
int32_t SplitEntry(const char* text, const EffectEntryForm& form, char (&copy)[kEntryCut],
                   char* (&part)[kEntryFields]) {
  if (!text) return -1;
  // The pieces in `part` point into `copy`, so the caller owns both and must keep `copy` for as
  // long as it reads the fields.
  SafeStrCopy(copy, text, sizeof copy);
  if (Split_Commas(copy, part, kEntryFields) < kEntryFields) return 0;
  int32_t number = 0;
  // Both limits are inclusive: a form with base 101 and 99 registers takes 101 to 199. The check
  // keeps the index later formed from the number inside the caller's rows.
  if (!Num_Read("Effect register entry", part[0], form.base, form.base + form.registers - 1, &number)) return -1;
  return number;
}

}  // namespace

// Reads the register number of a 1-99 entry without changing a row; 0 and -1 mean what they mean
// in SplitEntry.
int32_t EffectRegs_EntryNumber(const char* text) {
  char copy[kEntryCut];
  char* part[kEntryFields];
  return SplitEntry(text, kEffect199Form, copy, part);
}

// Fills the row that the entry's own number names and returns its index, counted from 0. The
// caller's array must have room for form.registers rows. An entry that SplitEntry turns down
// changes no row, and its 0 or -1 is passed on.
int32_t EffectRegs_ParseEntryAs(const char* text, EffectRegisterRow* rows, const EffectEntryForm& form) {
  if (!rows) return -1;
  char copy[kEntryCut];
  char* part[kEntryFields];
  const int32_t number = SplitEntry(text, form, copy, part);
  // Relies on the form's base being at least 1, so that a good number is above 0.
  if (number <= 0) return number;
  const int32_t index = number - form.base;
  EffectRegisterRow& row = rows[index];
  // The readers fill the bytes of their own regions only.
  std::memset(row.holders, 0, sizeof row.holders);
  // The holders are read before the marks because the E mark below depends on whether a region
  // holds the register.
  const bool held = form.holders(index, row.holders) != 0;
  SafeStrCopy(row.name, part[2], sizeof row.name);
  row.le[0] = '\0';
  if (part[3][0] == 'L') SafeStrCopy(row.le, "L", sizeof row.le);
  // E is tested after L and replaces it. It turns small when at least one region is chosen and
  // some region holds the register. chosen_count comes from EffectRegs_Summarise, which therefore
  // has to run before entries are parsed.
  if (part[1][0] == 'E') SafeStrCopy(row.le, EffectState.chosen_count != 0 && held ? "e" : "E", sizeof row.le);
  row.diss[0] = '\0';
  // A form without dissolve leaves row.duration as it was; its duration text is already cleared.
  if (!form.dissolve) return index;
  // An empty or refused duration reads as none.
  int32_t duration = 0;
  if (part[5][0] != '\0') Num_Read("Effect register duration", part[5], 0, EFFECT_DURATION_MAX, &duration);
  row.duration = duration;
  // The D mark decides whether the duration is shown, not its value: D with 0 shows "0", and 25
  // without D shows nothing though row.duration still keeps 25.
  SafeStrCopy(row.diss, part[4][0] == 'D' ? NumString(duration) : "", sizeof row.diss);
  return index;
}

int32_t EffectRegs_ParseEntry(const char* text, EffectRegisterRow* rows) {
  return EffectRegs_ParseEntryAs(text, rows, kEffect199Form);
}

// Recall puts a blank after the mask's comma, unlike every other command.
void EffectRegs_SendRecall(const char* mask, int32_t number) {
  Net_SendCommandF("put Effect@Effect@Recall@Recall#%s, %d", mask, number);
}

// The offset is the family's first number less one: index 4 with offset 100 recalls register 105.
// The selection and the range count stay as they are, unlike in EffectRegs_Recall.
int32_t EffectRegs_RecallOne(int32_t offset, int32_t index) {
  if (index < 0) return -1;
  EffectRegs_SendRecall(EffectRegs_MaskText(), index + offset + 1);
  EffectState.detail_redraw = 1;
  return 0;
}

// Recalls the one register at `index`, whatever the count, which is tested just for being at least
// 1.
int32_t EffectRegs_Recall(int32_t offset, int32_t count, int32_t index) {
  if (count < 1 || index < 0) return -1;
  EffectRegs_SendRecall(EffectRegs_MaskText(), index + offset + 1);
  // Brings the list and the count knob back to a single register after the command has gone out.
  EffectRegs_SelectRecalled(EffectRegs_Range(), index);
  return 0;
}

// ---- Commands ------------------------------------------------------------------------------------

namespace {
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kNameLength = 8;
constexpr char kDeleteQuestion[] = "This operation will cause the data to be\ndeleted.\n\nContinue?";
}  // namespace

// Like the other senders here, it puts its arguments into the command as given, so checking the
// numbers is up to the caller.
void EffectRegs_SendLock(const char* mask, int32_t first, int32_t last, bool lock) {
  Net_SendCommandF("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", mask, first, last, BoolString(lock));
}

void EffectRegs_SendDelete(const char* mask, int32_t first, int32_t last) {
  Net_SendCommandF("put Effect@Effect@Delete@Delete#%s,%d,%d", mask, first, last);
}

// Null text is treated as an empty name. When the name is refused, `out` is left untouched, so the
// caller may keep its old name there.
bool EffectRegs_CleanName(const char* text, char* out, size_t size) {
  if (!out || size == 0) return false;
  char name[EFFECT_KEYBOARD_CUT];
  SafeStrCopy(name, text ? text : "", sizeof name);
  // The sanitiser edits its argument, hence the local copy; the caller's text stays as it was.
  if (!Name_SanitizeKeepPipe(name)) return false;
  SafeStrCopy(out, name, size);
  return true;
}

// Nothing is sent for a refused name, and false tells the caller so.
bool EffectRegs_SendRename(const char* mask, int32_t number, const char* text) {
  char name[EFFECT_KEYBOARD_CUT];
  if (!EffectRegs_CleanName(text, name, sizeof name)) return false;
  Net_SendCommandF("put Effect@Effect@Rename@Rename#%s,%d,%s", mask, number, name);
  return true;
}

// `operation` is the part of the path between "Effect@Effect@" and "#". Source and destination are
// printed in one call, so at most one of them may still lie in the EffectRegs_FormatMask buffer.
void EffectRegs_SendRange(const char* operation, const char* source, int32_t first, int32_t last,
                          const char* destination, int32_t to, bool without_name) {
  Net_SendCommandF("put Effect@Effect@%s#%s,%d,%d,%s,%d,%s", operation, source, first, last, destination, to,
                   BoolString(without_name));
}

void EffectRegs_SendMerge(const char* source, int32_t from, const char* destination, int32_t to) {
  Net_SendCommandF("put Effect@Effect@Copy/Merge@Merge#%s,%d,%s,%d", source, from, destination, to);
}

// The duration goes out also when the dissolve is switched off.
void EffectRegs_SendDissolve(const char* mask, int32_t first, int32_t last, bool on, int32_t duration) {
  Net_SendCommandF("put Effect@Effect@Attribute@Effect Dissolve#%s,%d,%d,%s,%d", mask, first, last, BoolString(on),
                   duration);
}

// Sends no command itself: `yes` and its argument are handed to the box, and the deleting is left
// to that function.
void EffectRegs_AskDelete(const char* title, int32_t (*yes)(intptr_t), intptr_t argument) {
  Box_Open(BOX_QUESTION, title, kAlertIcon, BoxArg(kDeleteQuestion), BoxArg(yes), argument);
}

void EffectRegs_OpenNameKeyboard(const char* name, int32_t (*entered)(intptr_t)) {
  Box_Open(BOX_KEYBOARD, "Name", BoxArg(name), BoxArg(entered), kNameLength, 0);
}

// ---- Range ---------------------------------------------------------------------------------------

EffectRange EffectRegs_Range() { return {&EffectState.current, &EffectState.range_count, EFFECT_REGISTERS}; }

// Moves the first row back when the range would run past the end, keeping the count. With 99
// registers, first 95 and count 10 become first 89, covering rows 89 to 98. The count must not
// exceed the registers, or the first row would turn negative. True means it moved and the knob
// needs the new value.
bool EffectRegs_FitRange(const EffectRange& r) {
  if (*r.first + *r.count <= r.registers) return false;
  *r.first = r.registers - *r.count;
  return true;
}

namespace {
// A range without its own flag uses the one EffectRegs_DrawDetailOnTick looks at.
void Redraw(const EffectRange& r) { *(r.redraw ? r.redraw : &EffectState.detail_redraw) = 1; }
}  // namespace

// The row asked for may not be the one that ends up first, so the list and knob are set from
// *r.first after fitting. With 99 registers, a count of 5 and base 1, row 97 becomes first row 94
// and the knob reads 95.
int32_t EffectRegs_SelectRow(const EffectRange& r, int32_t row) {
  if (row < 0 || row >= r.registers) return -1;
  *r.first = row;
  EffectRegs_FitRange(r);
  List_SelectRange(1, *r.first, *r.count, 0);
  NB_SetVar(1, *r.first + r.base);
  Redraw(r);
  return 0;
}

int32_t EffectRegs_SetRegisterKnob(const EffectRange& r, int32_t value) {
  if (value < r.base || value >= r.base + r.registers) return -1;
  *r.first = value - r.base;
  // The knob already shows the value it sent, so it is written back just when fitting changed it.
  if (EffectRegs_FitRange(r)) NB_SetVar(1, *r.first + r.base);
  List_SelectRange(1, *r.first, *r.count, 1);
  Redraw(r);
  return 0;
}

// The first row stays unless the longer range no longer fits. Values outside 1 to r.registers are
// refused before anything is stored, which keeps the precondition of EffectRegs_FitRange.
int32_t EffectRegs_SetNumKnob(const EffectRange& r, int32_t value) {
  if (value < 1 || value > r.registers) return -1;
  *r.count = value;
  if (EffectRegs_FitRange(r)) {
    NB_SetVar(1, *r.first + r.base);
    Redraw(r);  // the first register moved: the panel would go on naming the one left
  }
  List_SelectRange(1, *r.first, *r.count, 2);
  // A count set by hand ends the list's All state, even when it equals the number of registers.
  List_SetAll(1, 0);
  return 0;
}

// Follows the list's All flag without changing it. On selects the whole family from its first
// register; off goes back to one register and leaves the first row where it stands.
int32_t EffectRegs_ToggleAll(const EffectRange& r) {
  if (List_IsAll(1)) {
    *r.count = r.registers;
    *r.first = 0;
    NB_SetVar(1, r.base);
  } else {
    *r.count = 1;
  }
  List_SelectRange(1, *r.first, *r.count, 0);
  NB_SetVar(r.count_knob, *r.count);
  Redraw(r);
  return 0;
}

// Leaves a single selected row after a recall. From the All state it goes to the first row and
// ignores `index`; otherwise it selects `index`. It works on the list and knobs and does not
// itself assign *r.first or *r.count.
int32_t EffectRegs_SelectRecalled(const EffectRange& r, int32_t index) {
  if (List_IsAll(1)) {
    List_SetAll(1, 0);
    NB_SetVar(1, r.base);
    NB_SetVar(r.count_knob, 1);
    List_SelectRange(1, 0, 1, 0);
    List_SetCurrentRow(1, 0);
  } else {
    NB_SetVar(r.count_knob, 1);
    List_SelectRange(1, index, 1, 0);
    List_SetCurrentRow(1, index);
  }
  List_Refresh(1);
  Redraw(r);
  return 0;
}

namespace {
constexpr int32_t kCentred = 3;
// The upper limit is inclusive: base 101 with 99 registers gives 101 to 199.
void SetRegisterKnobRange(int32_t knob, int32_t base, int32_t registers) {
  NB_SetRange(knob, base, base + registers - 1);
}
}  // namespace

// Restores list and knobs from the stored range when a page is entered. Fitting comes first
// because the stored first row and count may not fit this range's number of registers.
int32_t EffectRegs_EnterRange(const EffectRange& r) {
  EffectRegs_FitRange(r);
  SetRegisterKnobRange(1, r.base, r.registers);
  NB_SetVar(1, *r.first + r.base);
  NB_SetVar(r.count_knob, *r.count);
  // The All flag is derived from the count, so a range covering the whole family comes back as
  // All.
  List_SetAll(1, *r.count >= r.registers ? 1 : 0);
  List_SelectRange(1, *r.first, *r.count, kCentred);
  return 0;
}

// The variant for pages that work on one register: the count is neither read nor changed, so no
// fitting is needed and the last row can be chosen whatever the count holds.
int32_t EffectRegs_SelectOneRow(const EffectRange& r, int32_t row) {
  if (row < 0 || row >= r.registers) return -1;
  *r.first = row;
  NB_SetVar(1, row + r.base);
  Redraw(r);
  return 0;
}

// The counterpart of EffectRegs_SelectOneRow: here the knob has the value already and the list has
// to follow.
int32_t EffectRegs_SetOneKnob(const EffectRange& r, int32_t value) {
  if (value < r.base || value >= r.base + r.registers) return -1;
  *r.first = value - r.base;
  List_SetCurrentRow(1, *r.first);
  Redraw(r);
  return 0;
}

// `a` is the number of the list or knob and `b` its new row or value. Returns 1 when the message
// was taken, and 0 for another control or a refused value. With `one` set, the count knob and the
// All message are ignored.
int32_t EffectRegs_RangeMessage(const EffectRange& r, bool one, uint32_t code, intptr_t a, intptr_t b) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case LMSG_LISTSEL:
      if (a != 1) return 0;
      // The handlers return 0 for success, so the result is turned round into the 1 of a handled
      // message.
      return (one ? EffectRegs_SelectOneRow(r, value) : EffectRegs_SelectRow(r, value)) == 0 ? 1 : 0;
    case LMSG_KNOBVAR:
      if (a == 1) return (one ? EffectRegs_SetOneKnob(r, value) : EffectRegs_SetRegisterKnob(r, value)) == 0 ? 1 : 0;
      if (a == r.count_knob && !one) return EffectRegs_SetNumKnob(r, value) == 0 ? 1 : 0;
      return 0;
    case LMSG_LISTFLASH: return a == 1 && !one && EffectRegs_ToggleAll(r) == 0 ? 1 : 0;
    default: return 0;
  }
}

// ---- Two lists ------------------------------------------------------------------------------------

namespace {

// Side 1 (list 1, knob 1) or 2 of a pair range, as a single range.
EffectRange SideOf(const EffectPairRange& r, int32_t side) {
  // Both sides point at the same count, so a change to it concerns both. The count knob is knob 3,
  // and the redraw flag stays null because the pair functions raise none.
  return {side == 1 ? r.source : r.destination, r.count, r.registers, 3, nullptr, r.base};
}
void SelectBoth(const EffectPairRange& r, int32_t mode) {
  for (int32_t side = 1; side <= 2; ++side) List_SelectRange(side, *SideOf(r, side).first, *r.count, mode);
}

}  // namespace

// List, knob and side share one number, so `list` also names the knob to set. The other side keeps
// its first row.
int32_t EffectRegs_PairSelectRow(const EffectPairRange& r, int32_t list, int32_t row) {
  if ((list != 1 && list != 2) || row < 0 || row >= r.registers) return -1;
  const EffectRange s = SideOf(r, list);
  *s.first = row;
  EffectRegs_FitRange(s);
  List_SelectRange(list, *s.first, *r.count, 0);
  NB_SetVar(list, *s.first + r.base);
  return 0;
}

int32_t EffectRegs_PairSetKnob(const EffectPairRange& r, int32_t knob, int32_t value) {
  if ((knob != 1 && knob != 2) || value < r.base || value >= r.base + r.registers) return -1;
  const EffectRange s = SideOf(r, knob);
  *s.first = value - r.base;
  // Fits this side alone: the count has not changed, so the other side still fits.
  if (EffectRegs_FitRange(s)) NB_SetVar(knob, *s.first + r.base);
  List_SelectRange(knob, *s.first, *r.count, 1);
  return 0;
}

// The shared count can push either side past the end, so both are fitted. With 99 registers, base
// 1 and first rows 10 and 90, a count of 20 leaves the source at 10 and moves the destination to
// 79, with its knob at 80.
int32_t EffectRegs_PairSetNumKnob(const EffectPairRange& r, int32_t value) {
  if (value < 1 || value > r.registers) return -1;
  *r.count = value;
  for (int32_t side = 1; side <= 2; ++side) {
    const EffectRange s = SideOf(r, side);
    if (EffectRegs_FitRange(s)) NB_SetVar(side, *s.first + r.base);
    List_SetAll(side, 0);
  }
  // Selected after the loop, when both first rows are final.
  SelectBoth(r, 2);
  return 0;
}

int32_t EffectRegs_PairToggleAll(const EffectPairRange& r, int32_t list) {
  if (list != 1 && list != 2) return -1;
  // The flag of the list that sent the message decides, and is then copied to both lists so they
  // agree.
  const bool on = List_IsAll(list) != 0;
  *r.count = on ? r.registers : 1;
  for (int32_t side = 1; side <= 2; ++side) {
    List_SetAll(side, on ? 1 : 0);
    // Switching off keeps both first rows; the shared count of 1 is enough to shrink the ranges.
    if (!on) continue;
    *SideOf(r, side).first = 0;
    NB_SetVar(side, r.base);
  }
  SelectBoth(r, 0);
  NB_SetVar(3, *r.count);
  return 0;
}

// Does for both sides what EffectRegs_EnterRange does for one; the shared count knob is set once,
// after the sides.
int32_t EffectRegs_PairEnterRange(const EffectPairRange& r) {
  for (int32_t side = 1; side <= 2; ++side) {
    const EffectRange s = SideOf(r, side);
    EffectRegs_FitRange(s);
    SetRegisterKnobRange(side, r.base, r.registers);
    NB_SetVar(side, *s.first + r.base);
    List_SetAll(side, *r.count >= r.registers ? 1 : 0);
  }
  NB_SetVar(3, *r.count);
  SelectBoth(r, kCentred);
  return 0;
}

int32_t EffectRegs_PairRangeMessage(const EffectPairRange& r, uint32_t code, intptr_t a, intptr_t b) {
  const int32_t value = static_cast<int32_t>(b), which = static_cast<int32_t>(a);
  switch (code) {
    case LMSG_LISTSEL: return EffectRegs_PairSelectRow(r, which, value) == 0 ? 1 : 0;
    case LMSG_KNOBVAR:
      // Knob 3 is the shared count. Other knob numbers go on to EffectRegs_PairSetKnob, which
      // refuses those besides 1 and 2, so the message counts as not handled.
      if (a == 3) return EffectRegs_PairSetNumKnob(r, value) == 0 ? 1 : 0;
      return EffectRegs_PairSetKnob(r, which, value) == 0 ? 1 : 0;
    case LMSG_LISTFLASH: return EffectRegs_PairToggleAll(r, which) == 0 ? 1 : 0;
    default: return 0;
  }
}

// ---- Summary and list ----------------------------------------------------------------------------

namespace {

constexpr const char* kMarkTitles[EFFECT_GROUP_MARKS] = {"M/E", "USR", "DME", "DEV", "PBUS", "GPI", "MCRO"};
constexpr const char kNotSelected[] = "Not\nSelected";

}  // namespace

// `shown` is read as well as written: it keeps its old row when regions are chosen but none has
// state 2, so it must hold a valid row on entry. Among several regions with state 2 the last one
// wins. The chosen count and groups go to the shared EffectState whatever `kind` is, so a call for
// another kind replaces what the parser and painter use.
void EffectRegs_Summarise(int32_t kind, int32_t* shown, char (&label)[EFFECT_LABEL_SIZE]) {
  Region_FixDmeChannels(kind);
  EffectState.chosen_count = 0;
  std::memset(EffectState.chosen_groups, 0, sizeof EffectState.chosen_groups);
  int32_t only = -1;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    const EffectRegion& region = EffectRegionTable[r];
    const int32_t state = Region_GetState(kind, static_cast<int32_t>(region.code));
    if (state != 1 && state != 2) continue;
    ++EffectState.chosen_count;
    only = r;
    // Stored in the layout of a register's holders, so EffectRegs_Holds and AnyByte can read it
    // too.
    EffectState.chosen_groups[region.holder_byte] |= static_cast<uint8_t>(1u << region.holder_bit);
    if (state == 2) *shown = r;
  }
  if (EffectState.chosen_count >= 2) {
    // With two or more regions the label names the shown one, for example "M/E-1" over "etc...".
    std::snprintf(label, EFFECT_LABEL_SIZE, "%s\netc...", EffectRegionTable[*shown].label);
  } else if (EffectState.chosen_count == 1) {
    // With one region the label comes from that region itself and not from `shown`, which may
    // still be an earlier row.
    SafeStrCopy(label, EffectRegionTable[only].label, EFFECT_LABEL_SIZE);
  } else {
    *shown = 0;
    SafeStrCopy(label, kNotSelected, EFFECT_LABEL_SIZE);
  }
  BT_SetLabel(1, label);
}

// Answers 1 as soon as one region with a state other than 0 has the register, so the shown region
// need not have it.
int32_t EffectRegs_ExistsInKind(int32_t kind, int32_t index) {
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r)
    if (Region_GetState(kind, static_cast<int32_t>(EffectRegionTable[r].code)) != 0 && RegList_EffectExist(r, index))
      return 1;
  return 0;
}

namespace {

// Re-reads register index of the shown region into its row and list 1's row.
void ReloadRow(int32_t index) {
  EffectRegisterRow& row = EffectState.single[index];
  // The parser picks the row from the number inside the entry, while the cells below are filled
  // from row `index`.
  EffectRegs_ParseEntry(RegList_EffectRaw(EffectState.shown, index), EffectState.single);
  // The group marks follow every region, also when the shown region has no entry of its own.
  RegList_EffectRegionMask(index, row.holders);
  List_SetCell(1, 0, index, NumString(index + 1));
  List_SetCell(1, 1, index, row.name);
  List_SetCell(1, 2, index, row.le);
  List_SetCell(1, 3, index, row.diss);
  // The attribute is 1 when no region of the pane's kind has the register.
  List_SetRowAttr(1, index, EffectRegs_ExistsInChosen(index) ? 0 : 1);
  EffectRegs_SetGroupMarks(index);
}

}  // namespace

// The summary must come first: the rows need the shown region to read from, the chosen count for
// the E mark and the chosen groups for the mark attributes.
int32_t EffectRegs_LoadList() {
  EffectRegs_Summarise(EffectRegs_PaneKind(), &EffectState.shown, EffectState.region_label);
  for (int32_t k = 0; k < EFFECT_GROUP_MARKS; ++k) List_SetColumnTitle(1, kFirstMarkColumn + k, kMarkTitles[k]);
  for (int32_t index = 0; index < EFFECT_REGISTERS; ++index) ReloadRow(index);
  EffectState.detail_redraw = 1;
  return 0;
}

// Uses the holders already stored in the row, so they have to be refreshed before the call, as
// ReloadRow does.
int32_t EffectRegs_SetGroupMarks(int32_t index) {
  if (index < 0 || index >= EFFECT_ROW_TABLE_SIZE) return -1;
  EffectRegisterRow& row = EffectState.single[index];
  for (int32_t k = 0; k < EFFECT_GROUP_MARKS; ++k) {
    const GroupMark& g = kGroupMarks[k];
    row.marks[k] = AnyByte(row.holders, g) ? g.text : "";
    List_SetCell(1, kFirstMarkColumn + k, index, row.marks[k]);
    // The attribute depends on the chosen regions and not on the register: a group without a
    // chosen region gets it even where the cell shows a mark.
    if (!AnyByte(EffectState.chosen_groups, g)) List_SetCellAttr(1, kFirstMarkColumn + k, index, 1);
  }
  return 0;
}

int32_t EffectRegs_ExistsInChosen(int32_t index) { return EffectRegs_ExistsInKind(EffectRegs_PaneKind(), index); }

// Called with the region and register that changed; returns 1 when that is the register and region
// now on show.
int32_t EffectRegs_OnRegister(int32_t region_row, int32_t index) {
  if (region_row < 0 || region_row >= EFFECT_REGIONS || index < 0 || index >= EFFECT_REGISTERS) return 0;
  const int32_t current = region_row == EffectState.shown && index == EffectState.current ? 1 : 0;
  // The row is reloaded also when another region changed, because the group marks and the
  // existence attribute depend on more than the shown region.
  ReloadRow(index);
  EffectState.detail_redraw = 1;
  return current;
}

// The path takes the table's name and not its label: "DME1", not "DME 1ch".
void EffectRegs_ReadList(int32_t row) {
  if (row < 0 || row >= EFFECT_REGIONS) return;
  Net_SendCommandF("read Effect@Effect@Attribute@List@%s", EffectRegionTable[row].name);
}

int32_t EffectRegs_OpenRegionPane() {
  EffectState.pane = OpenRegionPopup(EffectRegs_PaneKind(), 0);
  return 0;
}

// ---- Detail panel --------------------------------------------------------------------------------

namespace {

constexpr RgbColor kHeaderTop = 0x003241, kHeaderBody = 0x081928, kTitle = 0xB4FFC8;
constexpr RgbColor kGrey = 0x464646, kLocked = 0xFF0000, kWhite = 0xFFFFFF, kOrange = 0xE48B1B;
constexpr int32_t kTitleFont = 3, kMarkFont = 2;
constexpr int32_t kLine1 = 103, kLine2 = 118, kLine3 = 133;
constexpr int32_t kDigitPitch = 15;
constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
// 9 continues the pitch of 15 from the first eight; the two-digit numbers need wider steps, so 11
// and 12 have places of their own.
constexpr int32_t kDev9To12[] = {150, 165, 186, 204};  // from "DEV"
#if SW_ME_COUNT == 5
// The order must match the first rows of the region table, since k is used both for the text and
// as the region row.
constexpr const char* kBankMarks[EFFECT_BANKS] = {"ME1", "ME2", "ME3", "ME4", "ME5", "P/P"};
#else
constexpr const char* kBankMarks[EFFECT_BANKS] = {"ME1", "ME2", "ME3", "ME4", "P/P"};
#endif

// Holds what one drawing of a panel needs. It keeps a pointer and a reference to the caller's
// data, so it must not outlive the call that made it.
struct MarkPainter {
  int32_t index;
  const uint8_t* holders;
  const EffectDetailMarks& marks;

  bool Held(int32_t row) const { return EffectRegs_Holds(holders, row); }
  RgbColor Colour(int32_t row) const {
    // Grey comes before the lock colour, so a locked register shows no red in a region that is not
    // chosen.
    if (marks.grey_unchosen && !EffectRegs_Holds(EffectState.chosen_groups, row)) return kGrey;
    return RegList_EffectLock(row, index) ? kLocked : kWhite;
  }
  bool AnyHeld(int32_t first, int32_t count) const {
    for (int32_t r = first; r < first + count; ++r)
      if (Held(r)) return true;
    return false;
  }
  void Mark(int32_t x, int32_t y, const char* text, int32_t row) const { Draw_Text(x, y, text, kMarkFont, Colour(row)); }

  // Line 1, the banks: with MP2 each bank and its Sub at its place, else the banks held in a row.
  void Banks() const {
    if (build::FourMe && !marks.status_banks) {
      // The single-list panel of swmenu4 shows ME1, ME2 and P/P only, at their five-bank places.
      constexpr int32_t kShown[] = {0, 1, EFFECT_BANKS - 1};
      for (int32_t k : kShown)
        if (Held(k)) Mark(330 + 40 * k, kLine1, kBankMarks[k], k);
      return;
    }
    // Without MP2 no Sub is drawn. A bank that is not held leaves its place empty: ME3 stands at
    // 410 whether or not ME1 is there.
    if (!IsMp2Available()) {
      for (int32_t k = 0; k < EFFECT_BANKS; ++k)
        if (Held(k)) Mark(330 + 40 * k, kLine1, kBankMarks[k], k);
      return;
    }
    // The last bank, P/P, comes to 330 + 4 * 63 = 582 with five M/Es and 330 + 4 * 68 = 602 with
    // four, with its Sub at 612 or 636, inside the panel edge of 697.
    const int32_t pitch = build::FourMe ? 68 : 63, sub_dx = build::FourMe ? 34 : 30;
    for (int32_t k = 0; k < EFFECT_BANKS; ++k) {
      const int32_t x = 330 + pitch * k, sub = EFFECT_ROW_FIRST_SUB + k;
      if (Held(k)) {
        Mark(x, kLine1, kBankMarks[k], k);
        if (Held(sub)) Mark(x + sub_dx, kLine1, "Sub", sub);
      } else if (Held(sub)) {
        // A Sub held without its bank is drawn as one word, such as "ME1S", between the two usual
        // places.
        char text[8];
        std::snprintf(text, sizeof text, "%sS", kBankMarks[k]);
        Mark(x + 24, kLine1, text, sub);
      }
    }
  }
  // Line 2: users, DME channels and the macro.
  void UsersDmeMacro() const {
    // The heading appears when at least one user holds the register; the digits keep fixed places,
    // so user 3 is at 390 with or without users 1 and 2.
    if (AnyHeld(EFFECT_ROW_USER1, 8)) {
      Draw_Text(330, kLine2, "USR", kMarkFont, kOrange);
      for (int32_t k = 0; k < 8; ++k)
        if (Held(EFFECT_ROW_USER1 + k)) Mark(360 + kDigitPitch * k, kLine2, kDigits[k], EFFECT_ROW_USER1 + k);
    }
    const bool dme = AnyHeld(EFFECT_ROW_DME1, 8);
    if (dme) {
      Draw_Text(485, kLine2, "DME", kMarkFont, kOrange);
      for (int32_t k = 0; k < 8; ++k)
        if (Held(EFFECT_ROW_DME1 + k)) Mark(515 + kDigitPitch * k, kLine2, kDigits[k], EFFECT_ROW_DME1 + k);
      Draw_Text(630, kLine2, "ch", kMarkFont, kOrange);
    }
    // Moves right to clear the "ch" at 630 when DME channels are drawn.
    if (Held(EFFECT_ROW_MACRO)) Mark(dme ? 650 : 620, kLine2, "MCRO", EFFECT_ROW_MACRO);
  }
  // Line 3: devices, P-Bus and GPI.
  void DevicesPbusGpi() const {
    const int32_t x0 = marks.dev_x;
    const bool dev = AnyHeld(EFFECT_ROW_DEV1, 12);
    if (dev) {
      Draw_Text(x0, kLine3, "DEV", kMarkFont, kOrange);
      for (int32_t k = 0; k < 8; ++k)
        if (Held(EFFECT_ROW_DEV1 + k)) Mark(x0 + 30 + kDigitPitch * k, kLine3, kDigits[k], EFFECT_ROW_DEV1 + k);
      for (int32_t k = 0; k < 4; ++k)
        if (Held(EFFECT_ROW_DEV1 + 8 + k)) Mark(x0 + kDev9To12[k], kLine3, kDigits[8 + k], EFFECT_ROW_DEV1 + 8 + k);
    }
    // P-Bus and GPI move right when devices are drawn. With dev_x 330, PBUS stands at 590 and GPI
    // at 640, otherwise at 440 and 490; the last device number is at 534.
    const int32_t pbus_x = x0 + (dev ? 260 : 110);
    if (Held(EFFECT_ROW_PBUS)) Mark(pbus_x, kLine3, "PBUS", EFFECT_ROW_PBUS);
    if (Held(EFFECT_ROW_GPI)) Mark(pbus_x + 50, kLine3, "GPI", EFFECT_ROW_GPI);
  }
};

// The single list greys regions that are not chosen and starts the device line at 330.
constexpr EffectDetailMarks kSingleListMarks = {true, 330, false};

}  // namespace

// Fills both bands of the panel and so wipes the old marks; it has to be drawn before the region
// marks.
void EffectRegs_DrawPanelHeader(int32_t number, const char* name) {
  Fill_Rect(310, 80, 697, 96, kHeaderTop);
  Fill_Rect(310, 97, 697, 146, kHeaderBody);
  char title[48];
  std::snprintf(title, sizeof title, "%d:  %s", number, name ? name : "");
  Draw_Text(320, 84, title, kTitleFont, kTitle);
}

// The title uses the full index while the name comes from the index modulo 100: index 104 shows
// number 105 with the name of row 4.
int32_t EffectRegs_DrawDetailHeader(int32_t index, const EffectRegisterRow* rows) {
  if (index < 0 || !rows) return -1;
  EffectRegs_DrawPanelHeader(index + 1, rows[index % 100].name);
  return 0;
}

// `any` switches the bank line alone; the other two lines test their own bits in `holders`.
void EffectRegs_DrawRegionMarks(int32_t index, const uint8_t holders[EFFECT_HOLDER_BYTES], bool any,
                                const EffectDetailMarks& marks) {
  const MarkPainter p{index, holders, marks};
  if (any) p.Banks();
  p.UsersDmeMacro();
  p.DevicesPbusGpi();
}

int32_t EffectRegs_DrawDetail(int32_t index) {
  if (index < 0 || index >= EFFECT_ROW_TABLE_SIZE) return -1;
  EffectRegs_DrawDetailHeader(index, EffectState.single);
  uint8_t* holders = EffectState.single[index % 100].holders;
  // Reads the holders afresh into the stored row, so the marks do not depend on when the list was
  // last loaded.
  const bool any = RegList_EffectRegionMask(index, holders) != 0;
  EffectRegs_DrawRegionMarks(index, holders, any, kSingleListMarks);
  // The screen is updated once, after the header and marks are complete.
  Screen_UpdateAll();
  return 0;
}

// Several requests between two ticks end in one drawing. Returns 1 when it drew.
int32_t EffectRegs_DrawDetailOnTick() {
  if (!EffectState.detail_redraw) return 0;
  EffectState.detail_redraw = 0;
  EffectRegs_DrawDetail(EffectState.current);
  return 1;
}

// The message argument carries a pointer to text, so the contents are compared and not the
// addresses. Null on either side is no match.
bool EffectRegs_IsPath(intptr_t path, const char* item) {
  return path && item && std::strcmp(reinterpret_cast<const char*>(path), item) == 0;
}

// ---- Side column and tab row ---------------------------------------------------------------------

SideRecord EffectSide[] = {
    {1, "Master\nTimeline", 0x62110000, nullptr},
    {2, "Effect\n1-99", 0x62210000, nullptr},
    {3, "User DME\nWipe Effect\n101-199", 0x62310000, nullptr},
    {4, "User DME\nWipe Effect\n201-299", 0x62410000, nullptr},
    {5, "User DME\nWipe Effect\n301-399", 0x62510000, nullptr},
    {6, "DEV/PBUS\nEffect 1-250", 0x62620000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The zero record ends the row. The Attribute tab carries the same code, 0x62210000, as the
// "Effect 1-99" side entry, so the two have to be changed together.
const TabRecord Effect199Tabs[] = {
    {1, "Attribute", 0x62210000, {}}, {2, "Lock", 0x62220000, {}},   {3, "Copy/\nMerge", 0x62230000, {}},
    {4, "Move", 0x62240000, {}},      {5, "Swap", 0x62250000, {}},   {6, "Delete", 0x62260000, {}},
    {7, "Rename", 0x62270000, {}},    {0, nullptr, 0, {}},
};
