// Rename and Delete of the registers the units hold (page B with pane C on the Register device):
// one command for the first selected register or the selected range, carrying the mask of the
// category's regions that the region selector offers.
#include <cstdio>
#include <cstring>

#include "components/region.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_single.h"
#include "kit/boxes.h"

namespace {

constexpr int32_t kNameMax = 8;
constexpr int32_t kAlertIcon = 1;
constexpr size_t kMaskText = 33;  // 32 characters
const char kDeleteQuestion[] = "This operation will cause the data to be\ndeleted.\n\nContinue?";

// The group picks both the mask builder and the command path. The three EFFECT_nXX groups take the
// same branches throughout and differ only in first number and region kind; NONE keeps the boxes
// closed and sends nothing.
enum Group : int32_t { NONE, EFFECT, EFFECT_1XX, EFFECT_2XX, EFFECT_3XX, SNAPSHOT, WIPE_SNAPSHOT, DME_SNAPSHOT, KEY_SNAPSHOT, DEV_EFFECT };

struct GroupOf {
  Group group;
  int32_t first_number;  // the register number of row 0
  int32_t kind;          // the region kind whose states count
};

bool Dme1Model5() { return GL_DmeModel[0] == 5; }

// The kind follows from the installed equipment, not from which category of the group is open:
// categories 4, 7 and 28 share one answer. The order of the tests matters where several hold. With
// model 5 on the first DME, kind 7 wins even if IsMp2Available is also true.
GroupOf GroupOfCategory(int32_t c) {
  const bool mp2 = IsMp2Available() != 0;
  const bool mode6 = Dme_IsModel64Mode6() != 0;
  const bool four = Swr_HasFourDmeChannels() != 0;
  switch (c) {
    case 4: case 7: case 28: return {EFFECT, 1, Dme1Model5() ? 7 : mp2 ? 28 : 4};
    case 8: case 9: case 36: case 43: return {EFFECT_1XX, 101, mode6 ? 43 : four ? 36 : Dme1Model5() ? 9 : 8};
    case 10: case 11: case 37: case 44: return {EFFECT_2XX, 201, mode6 ? 44 : four ? 37 : Dme1Model5() ? 11 : 10};
    case 12: case 38: case 45: return {EFFECT_3XX, 301, mode6 ? 45 : four ? 38 : 12};
    case 13: case 16: case 29: return {SNAPSHOT, 1, Dme1Model5() ? 16 : mp2 ? 29 : 13};
    case 17: case 30: return {WIPE_SNAPSHOT, 1, mp2 ? 30 : 17};
    case 18: case 31: return {DME_SNAPSHOT, 1, mp2 ? 31 : 18};
    case 19: return {KEY_SNAPSHOT, 1, 19};
    case 35: return {DEV_EFFECT, 1, 35};
    default: return {NONE, 0, 0};
  }
}

bool Counts(int32_t kind, int32_t code) { return Region_GetState(kind, code) != 0; }

// One table row: a region whose state is nonzero sets this bit number in the command's mask.
struct Bit {
  int32_t code;
  int32_t bit;
};

// Region code -> bit of the 64-bit effect mask.
const Bit kEffectBits[] = {
    {0x100, 0},  {0x101, 1},  {0x102, 2},  {0x103, 3},  {0x110, 4},  {0x111, 5},  {0x112, 6},  {0x113, 7},
    {0x114, 8},  {0x115, 9},  {0x116, 10}, {0x117, 11}, {0x130, 28}, {0x131, 29}, {0x132, 30}, {0x133, 31},
    {0x134, 32}, {0x135, 33}, {0x136, 34}, {0x137, 35}, {0x138, 36}, {0x139, 37}, {0x13A, 38}, {0x13B, 39},
    {0x140, 40}, {0x150, 41}, {0x104, 45}, {0x105, 46}, {0x106, 47}, {0x107, 48}, {0x170, 49}, {0x108, 50},
    {0x109, 51}, {0x10A, 52}, {0x10B, 53}, {0x180, 63},
};
// Region code -> bit of the 32-bit snapshot mask; the first twelve are those of the wipe and DME
// snapshot masks.
const Bit kSnapshotBits[] = {
    {0x100, 0},  {0x101, 1},  {0x102, 2},  {0x103, 3},  {0x108, 4},  {0x10A, 5},  {0x104, 23}, {0x105, 24},
    {0x106, 25}, {0x107, 26}, {0x109, 27}, {0x10B, 28}, {0x110, 6},  {0x111, 7},  {0x112, 8},  {0x113, 9},
    {0x114, 10}, {0x115, 11}, {0x116, 12}, {0x117, 13}, {0x160, 22}, {0x180, 31},
};
// Counts leading rows of kSnapshotBits, codes 0x100 to 0x10B. A row inserted or moved among them
// changes the wipe and DME snapshot masks as well.
constexpr int32_t kBankSnapshotBits = 12;

// Sixteen zero-padded hex digits, high word first. Opens compares key snapshot text with sixteen
// zeros, so the padding has to stay.
void MaskText(uint32_t high, uint32_t low, char* out, size_t size) {
  std::snprintf(out, size, "%08X%08X", high, low);
}

}  // namespace

// Writes the mask text for the command and returns a summary, not the mask: bit 31 stands for
// region 0x180, which has its own Master Timeline command, and zero means that no region counts.
uint32_t FileReg_EffectMask(int32_t kind, char* out, size_t size) {
  uint64_t mask = 0;
  for (const Bit& b : kEffectBits)
    if (Counts(kind, b.code)) mask |= uint64_t{1} << b.bit;
  // Codes 0x120 to 0x127 each set two bits, filling the gap 12 to 27 that the table leaves. For k
  // = 1 these are bits 12 and 20, for k = 8 bits 19 and 27.
  for (int32_t k = 1; k <= 8; ++k)
    if (Counts(kind, 0x120 + k - 1)) mask |= (uint64_t{1} << (11 + k)) | (uint64_t{1} << (19 + k));
  const uint32_t high = static_cast<uint32_t>(mask >> 32), low = static_cast<uint32_t>(mask);
  // Bit 63 is kept out of the text, since callers read it from the returned value. With 0x180
  // alone the text is all zeros while the result is 0x80000000.
  MaskText(high & 0x7FFFFFFFu, low, out, size);
  // The low word is folded into bit 0 so that a mask with only low bits still returns nonzero
  // without disturbing bit 31.
  return high | (low ? 1u : 0u);
}

uint32_t FileReg_DmeEffectMask(int32_t kind, char* out, size_t size) {
  struct Layout {
    int32_t code;
    uint32_t bits;
  };
  // Each entry covers several of the bit pairs FileReg_EffectMask sets for 0x120 onwards.
  // 0x00F0F000 is bits 12 to 15 with 20 to 23, the pairs of k = 1 to 4; 0x00303000 is only those
  // of k = 1 and 2.
  static const Layout kMode6[] = {{0x700, 0x00F0F000}, {0x701, 0x03030000}, {0x702, 0x0C0C0000}};
  static const Layout kFour[] = {{0x700, 0x00303000}, {0x701, 0x00C0C000}, {0x702, 0x03030000}, {0x703, 0x0C0C0000}};
  static const Layout kTwo[] = {{0x400, 0x00F0F000}, {0x401, 0x0F0F0000}};
  uint32_t low = 0;
  auto take = [&](const Layout* l, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (Counts(kind, l[i].code)) low |= l[i].bits;
  };
  // Same tests in the same order as GroupOfCategory uses for the 1XX to 3XX kinds. The two must
  // agree, or the region codes looked up here would not belong to the kind passed in.
  if (Dme_IsModel64Mode6()) take(kMode6, 3);
  else if (Swr_HasFourDmeChannels()) take(kFour, 4);
  else take(kTwo, 2);
  MaskText(0, low, out, size);
  return low;
}

namespace {
uint32_t SnapshotBits(int32_t kind, int32_t count, bool channels) {
  uint32_t mask = 0;
  for (int32_t i = 0; i < count; ++i)
    if (Counts(kind, kSnapshotBits[i].code)) mask |= 1u << kSnapshotBits[i].bit;
  // Codes 0x120 to 0x127 take bits 14 to 21, one each, between the table's bits 13 and 22. The
  // wipe and DME masks leave them out.
  if (channels)
    for (int32_t k = 0; k < 8; ++k)
      if (Counts(kind, 0x120 + k)) mask |= 1u << (14 + k);
  return mask;
}
}  // namespace

uint32_t FileReg_SnapshotMask(int32_t kind, char* out, size_t size) {
  const uint32_t mask = SnapshotBits(kind, static_cast<int32_t>(sizeof kSnapshotBits / sizeof kSnapshotBits[0]), true);
  std::snprintf(out, size, "%X", mask);
  return mask;
}

uint32_t FileReg_WipeSnapshotMask(int32_t kind, char* out, size_t size) {
  const uint32_t mask = SnapshotBits(kind, kBankSnapshotBits, false);
  std::snprintf(out, size, "%X", mask);
  return mask;
}

// Region codes step by 16 per bank but mask bits by 8: bank 2, key 3 is code 35 and bit 18. The
// highest bit is 47, so the text needs both words; the returned OR of the halves only tells empty
// from not empty.
uint32_t FileReg_KeySnapshotMask(int32_t kind, char* out, size_t size) {
  uint64_t mask = 0;
  for (int32_t bank = 0; bank <= 5; ++bank)
    for (int32_t key = 1; key <= 8; ++key)
      if (Counts(kind, 16 * bank + key)) mask |= uint64_t{1} << (8 * bank + key - 1);
  MaskText(static_cast<uint32_t>(mask >> 32), static_cast<uint32_t>(mask), out, size);
  return static_cast<uint32_t>(mask >> 32) | static_cast<uint32_t>(mask);
}

namespace {

struct Mask {
  GroupOf group;
  uint32_t value;
  char text[kMaskText];
};

// Reads the current category and region states afresh at each call. A category without a group
// gives value 0 and empty text.
Mask Compute() {
  Mask m{GroupOfCategory(FileSingle_Category), 0, ""};
  switch (m.group.group) {
    case EFFECT:
    case DEV_EFFECT: m.value = FileReg_EffectMask(m.group.kind, m.text, sizeof m.text); break;
    case EFFECT_1XX:
    case EFFECT_2XX:
    case EFFECT_3XX: m.value = FileReg_DmeEffectMask(m.group.kind, m.text, sizeof m.text); break;
    case SNAPSHOT: m.value = FileReg_SnapshotMask(m.group.kind, m.text, sizeof m.text); break;
    case WIPE_SNAPSHOT:
    case DME_SNAPSHOT: m.value = FileReg_WipeSnapshotMask(m.group.kind, m.text, sizeof m.text); break;
    case KEY_SNAPSHOT: m.value = FileReg_KeySnapshotMask(m.group.kind, m.text, sizeof m.text); break;
    default: break;
  }
  return m;
}

// A box opens only if at least one region counts, so the user is not asked about a command with
// nothing to act on.
bool Opens(const Mask& m) {
  if (m.group.group == NONE) return false;
  if (m.group.group == KEY_SNAPSHOT) return std::strcmp(m.text, "0000000000000000") != 0;
  return m.value != 0;
}

// Row to register number: row 4 of a 2XX category is register 205, row 4 of a snapshot category
// register 5.
int32_t FirstNumber(const Mask& m) { return m.group.first_number + FileSinglePanes[FILE_PANE_C].first_row; }

int32_t OnRenameTyped(intptr_t text) { return FileReg_OnRenameText(reinterpret_cast<const char*>(text)); }
int32_t OnDeleteYes(intptr_t) { return FileReg_OnDeleteAnswer(1); }

}  // namespace

// Returns 1 if the keyboard was opened and 0 if there is nothing to rename. The command is sent
// later, from FileReg_OnRenameText.
int32_t FileReg_OpenRename() {
  const Mask m = Compute();
  if (!Opens(m)) return 0;
  // Static because the box receives its address and this function returns after opening it.
  static char start[FILE_NAME_SIZE];
  const FilePaneRow* row = FileSingle_CurrentRowC();
  SafeStrCopy(start, row ? row->name : "", sizeof start);
  Box_Open(BOX_KEYBOARD, "Name", BoxArg(start), BoxArg(OnRenameTyped), kNameMax, 0);
  return 1;
}

// Mask and register number are worked out again here, so the command follows the region states and
// first row at the time of the answer. Only the first selected register is renamed, even when a
// range is selected.
int32_t FileReg_OnRenameText(const char* text) {
  char name[32];
  SafeStrCopy(name, text ? text : "", sizeof name);
  // Works on the local copy, leaving the caller's text untouched; a zero result ends the rename
  // with no command sent.
  if (!Name_SanitizeKeepPipe(name)) return 0;
  Mask m = Compute();
  const int32_t n = FirstNumber(m);
  switch (m.group.group) {
    case EFFECT:
    case DEV_EFFECT:
      if (m.value & 0x80000000u) Net_SendCommandF("put Effect@Master Timeline@Rename#%d,%s", n, name);
      Net_SendCommandF("put Effect@Effect@Rename@Rename#%s,%d,%s", m.text, n, name);
      break;
    case EFFECT_1XX:
    case EFFECT_2XX:
    case EFFECT_3XX: Net_SendCommandF("put Effect@Effect@Rename@Rename#%s,%d,%s", m.text, n, name); break;
    case SNAPSHOT:
      // Region 0x180 is bit 31 and goes out as a separate Master Snapshot command, then is
      // cleared. A mask of 0x80000003 sends the master command and then a mask of 3. The number is
      // printed from m.value because m.text still holds the bit.
      if (m.value & 0x80000000u) {
        Net_SendCommandF("put Snapshot@Master Snapshot@Rename#%d,%s", n, name);
        m.value &= 0x7FFFFFFFu;
      }
      Net_SendCommandF("put Snapshot@Snapshot@Rename#%X,%d,%s", m.value, n, name);
      break;
    case WIPE_SNAPSHOT: Net_SendCommandF("put Snapshot@Wipe Snapshot@Rename#%X,%d,%s", m.value, n, name); break;
    case DME_SNAPSHOT: Net_SendCommandF("put Snapshot@DME Snapshot@Rename#%X,%d,%s", m.value, n, name); break;
    case KEY_SNAPSHOT: Net_SendCommandF("put Snapshot@Key Snapshot@Rename#%s,%d,%s", m.text, n, name); break;
    default: break;
  }
  return 0;
}

int32_t FileReg_OpenDelete() {
  const Mask m = Compute();
  if (!Opens(m)) return 0;
  Box_Open(BOX_QUESTION, "Delete", kAlertIcon, BoxArg(kDeleteQuestion), BoxArg(OnDeleteYes), 0);
  return 1;
}

// Any answer but 1 sends nothing. Otherwise mask and range are read anew, as for a rename.
int32_t FileReg_OnDeleteAnswer(int32_t answer) {
  if (answer != 1) return 0;
  Mask m = Compute();
  // Both ends are inclusive: three registers selected from row 4 of a 1XX category give 105 to
  // 107.
  const int32_t first = FirstNumber(m), last = first + FileSingle_SelCount - 1;
  switch (m.group.group) {
    case EFFECT:
    case DEV_EFFECT:
      if (m.value & 0x80000000u) Net_SendCommandF("put Effect@Master Timeline@Delete#%d,%d", first, last);
      Net_SendCommandF("put Effect@Effect@Delete@Delete#%s,%d,%d", m.text, first, last);
      break;
    case EFFECT_1XX:
    case EFFECT_2XX:
    case EFFECT_3XX: Net_SendCommandF("put Effect@Effect@Delete@Delete#%s,%d,%d", m.text, first, last); break;
    case SNAPSHOT:
      if (m.value & 0x80000000u) {
        Net_SendCommandF("put Snapshot@Master Snapshot@Delete#%d,%d", first, last);
        m.value &= 0x7FFFFFFFu;
      }
      Net_SendCommandF("put Snapshot@Snapshot@Delete#%X,%d,%d", m.value, first, last);
      break;
    case WIPE_SNAPSHOT: Net_SendCommandF("put Snapshot@Wipe Snapshot@Delete#%X,%d,%d", m.value, first, last); break;
    case DME_SNAPSHOT: Net_SendCommandF("put Snapshot@DME Snapshot@Delete#%X,%d,%d", m.value, first, last); break;
    case KEY_SNAPSHOT: Net_SendCommandF("put Snapshot@Key Snapshot@Delete#%s,%d,%d", m.text, first, last); break;
    default: break;
  }
  return 0;
}
