// Register file names: one rule names every register file of every category on every device, so a
// save followed by a load finds the same files. "MYHOST:<path>" is a file of this control unit,
// "<unit id>:<file>" a register file of that unit.
#include <cstdio>
#include <cstring>

#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_single.h"
#include "framememory/fm_model.h"

namespace {

constexpr int32_t kLogCategory = 10, kLogWarn = 3;
constexpr int32_t kCodedIdFrom = 6;  // the unit code: the id from its seventh character on

struct CategoryRule {
  int32_t registers;
  int32_t kind_dir;
  int32_t offset;  // added to the register index for the file number
};

// Indexed by the category (the region kind).
constexpr CategoryRule kCategories[REGION_KINDS] = {
    {1, 0, 0},     {1, 0, 0},     {1, 0, 0},     {1, 0, 0},      // 0-3 SETUP INITSTAT KEYMEM VPROCMEM
    {99, 1, 1},    {99, 1, 0},    {99, 1, 0},    {99, 1, 1},     // 4-7 EFFECT
    {99, 1, 101},  {99, 1, 101},  {99, 1, 201},  {99, 1, 201},   // 8-11 DME effects
    {99, 1, 301},  {99, 1, 1},    {99, 1, 0},    {99, 1, 0},     // 12 DME effect, 13-15 SNAPSHOT
    {99, 1, 1},    {10, 1, 1},    {10, 1, 1},    {4, 1, 1},      // 16 SNAPSHOT, 17 WSNAP, 18 DSNAP, 19 KSNAP
    {99, 0, 1},    {250, 0, 1},   {1, 0, 0},     {0, 0, 1},      // 20 SHOTBOX, 21 MACRO, 22 MACROATC, 23 FRAMEMEM
    {0, 0, 0},     {0, 0, 0},     {99, 1, 0},    {99, 1, 0},     // 24-25 id copies, 26 EFFECT, 27 SNAPSHOT
    {99, 1, 1},    {99, 1, 1},    {10, 1, 1},    {10, 1, 1},     // 28 EFFECT, 29 SNAPSHOT, 30 WSNAP, 31 DSNAP
    {0, 0, 0},     {99, 0, 0},    {250, 1, 0},   {250, 1, 1},    // 32 FRAMEMEM, 33 MENUMACRO, 34-35 DEV/P-Bus
    {99, 1, 101},  {99, 1, 201},  {99, 1, 301},  {0, 0, 0},      // 36-38 DME effects, 39 FRAMEMEM
    {99, 0, 0},    {1, 0, 0},     {1, 0, 0},     {99, 1, 101},   // 40 FMNAME, 41-42 USRSETUP, 43 DME effect
    {99, 1, 201},  {99, 1, 301},  {0, 0, 0},                     // 44-45 DME effects
};

bool ValidCategory(int32_t category) { return category >= 0 && category < REGION_KINDS; }

// What the parser takes off the file number: -1 for the "+1" categories, the range start of the
// DME effect ranges (number must lie in it), 0 otherwise.
struct NumberRule {
  int32_t low, high, minus;
};
NumberRule ParseRule(int32_t c) {
  switch (c) {
    case 4: case 7: case 13: case 16: case 17: case 18: case 19: case 20: case 21: case 23:
    case 28: case 29: case 30: case 31: case 33: case 35:
      return {0, 0, 1};
    case 8: case 9: case 36: case 43: return {101, 199, 101};
    case 10: case 11: case 37: case 44: return {201, 299, 201};
    case 12: case 38: case 45: return {301, 399, 301};
    default: return {0, 0, 0};
  }
}

bool Eq(const char* a, const char* b) { return a && b && Str_CaseCompare(a, b) == 0; }

}  // namespace

int32_t RegFile_NameFitsPath(const char* name) {
  if (!name) return 0;
  bool dots_only = name[0] != '\0';
  for (const char* p = name; *p; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (ch == '/' || ch < 0x20 || ch == 0x7F) return 0;
    if (ch != '.') dots_only = false;
  }
  return dots_only ? 0 : 1;
}

namespace {

// The DME device name rule: the device name at (main, sub), taken modulo 2 on DME rows for the
// DME layouts whose channels pair up.
const char* DeviceName(int32_t category, const RegFileKey& key) {
  const bool mode6 = Dme_IsModel64Mode6() != 0;
  bool paired = false;
  if (mode6) {
    const DeviceRecord* dme = Device_ActiveDme(static_cast<int32_t>(key.unit & FILE_UNIT_INDEX));
    paired = !dme || std::strncmp(dme->name, "DME1", 4) != 0;
  } else {
    paired = Swr_HasFourDmeChannels() != 0;
  }
  const char* name = paired ? RegionMap_GetDeviceAt(category, key.main, key.sub)
                            : RegionMap_GetDevice(category, key.main, key.sub);
  return name ? name : "";
}

const char* UnitId(DeviceRecord* const* list, int32_t count, uint32_t unit) {
  const int32_t i = static_cast<int32_t>(unit & FILE_UNIT_INDEX);
  if (i >= count || i >= DEVICE_RECORDS || !list[i]) return nullptr;
  return list[i]->id;
}

int32_t Refuse(char* out, const char* what, const RegFileKey& key) {
  out[0] = '\0';
  Log(kLogWarn, kLogCategory, "register file: %s (no=%d main=%d sub=%d unit=%u), no file named", what, key.number,
      key.main, key.sub, key.unit);
  return -1;
}

int32_t Placed(char* out, size_t size, const char* path, const RegFileKey& key) {
  if (Text_Format(out, size, "register file", "%s", path) < 0) return Refuse(out, "reference too long", key);
  return 0;
}

}  // namespace

int32_t RegFile_RegisterCount(int32_t category) {
  if (category == 23) return SYS_FmemRegMax;
  return ValidCategory(category) ? kCategories[category].registers : 0;
}

int32_t RegFile_HasKindDir(int32_t category) { return ValidCategory(category) ? kCategories[category].kind_dir : 0; }

const char* RegFile_FmNameFromFile(const char* file) {
  static char out[32];
  if (!file || !file[0]) {
    out[0] = '\0';
  } else if (file[0] == 'S') {
    std::snprintf(out, sizeof out, "%s (S)", file + 1);
  } else {
    SafeStrCopy(out, file + 1, sizeof out);
  }
  return out;
}

const char* RegFile_FmNameToFile(const char* shown) {
  static char out[32];
  char name[sizeof out];  // at most 31 characters, " (S)" included
  SafeStrCopy(name, shown ? shown : "", sizeof name);
  char* sub = std::strstr(name, " (S)");
  if (sub) *sub = '\0';
  out[0] = sub ? 'S' : 'M';
  SafeStrCopy(out + 1, name, sizeof out - 1);  // the letter and at most 30 characters
  return out;
}

int32_t RegFile_MakePath(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size,
                         const char* storage_unit) {
  if (!out || size == 0) return -1;
  out[0] = '\0';
  const int32_t category = FileSingle_Category;
  if (!ValidCategory(category)) return Refuse(out, "no category", key);
  const char* name = Region_GetName(category);
  if (!name) name = "";
  const char* dir = directory ? directory : "";
  char root[FILE_PATH_SIZE * 2] = "";
  int32_t placed = 0;
  switch (device) {
    case FILE_DEVICE_REGISTER: break;
    case FILE_DEVICE_HDD:
      placed = Text_Format(root, sizeof root, "register folder", "MYHOST:%suser/root/%s/%s/", GL_RegistDataPath, dir,
                           name);
      break;
    case FILE_DEVICE_MEMORY_CARD:
      placed = Text_Format(root, sizeof root, "register folder", "MYHOST:%s%s/%s/", GL_ImportDataPath, dir, name);
      break;
    case FILE_DEVICE_NETWORK:
      placed = Text_Format(root, sizeof root, "register folder", "MYHOST:/var/nfs/user/root/%s/%s/", dir, name);
      break;
    case FILE_DEVICE_UNIT:
      if (!storage_unit || !storage_unit[0]) return Refuse(out, "no unit storage", key);
      placed = Text_Format(root, sizeof root, "register folder", "%s:%suser/root/%s/%s/", storage_unit,
                           GL_RegistDataPath, dir, name);
      break;
    case FILE_DEVICE_FTP:
      if (build::FourMe) return Refuse(out, "no FTP folder", key);
      placed = Text_Format(root, sizeof root, "register folder", "MYHOST:/tmp/FTPIF/%s/%s/", dir, name);
      break;
    default: return Refuse(out, "unknown device", key);
  }
  if (placed < 0) return Refuse(out, "folder too long", key);
  const bool on_register = device == FILE_DEVICE_REGISTER;
  if (!on_register && !RegFile_NameFitsPath(key.name)) return Refuse(out, "register name refused", key);
  // The reference is put together here and goes to out whole or not at all: a cut reference would
  // name another file, which a copy would then write or a delete remove. This buffer holds the
  // longest folder with every part after it, so any reference it had to cut is one out refuses too.
  char path[FILE_PATH_SIZE * 4] = "";
  SafeStrCat(path, root, sizeof path);

  const char* ext = RegionMap_GetTag(category, key.main, key.sub);
  if (!ext) ext = "";
  const bool named = (key.unit & ~FILE_UNIT_INDEX) != 0;
  char unit[DEVICE_ID_SIZE + 8] = "";
  switch (ext[0]) {
    case 'P': {
      if (on_register) {
        const char* id = UnitId(ActivePnl, ActivePnlCount, key.unit);
        if (!id) return Refuse(out, "panel not active", key);
        SafeStrCopy(unit, id, sizeof unit);
      } else {
        SafeStrCopy(unit, "CTRLCPU", sizeof unit);
      }
      break;
    }
    case 'S':
    case 'D': {
      const bool swr = ext[0] == 'S';
      const char* id = swr ? UnitId(ActiveSwr, ActiveSwrCount, key.unit) : UnitId(ActiveDme, ActiveDmeCount, key.unit);
      if (!id) return Refuse(out, "unit not active", key);
      if (on_register || named) {
        SafeStrCopy(unit, id, sizeof unit);
      } else {
        if (std::strlen(id) <= static_cast<size_t>(kCodedIdFrom)) return Refuse(out, "unit id too short", key);
        std::snprintf(unit, sizeof unit, "%s%s", swr ? "SWR000" : "DME000", id + kCodedIdFrom);
      }
      break;
    }
    default: return Placed(out, size, path, key);  // files named by their own pages: the root alone
  }
  SafeStrCat(path, unit, sizeof path);

  const char* device_name = DeviceName(category, key);
  if (on_register) {
    SafeStrCat(path, ":", sizeof path);
  } else {
    SafeStrCat(path, "/", sizeof path);
    if (RegFile_HasKindDir(category)) {
      char kind_dir[FILE_NAME_SIZE];
      SafeStrCopy(kind_dir, device_name, sizeof kind_dir);
      if (char* cut = std::strchr(kind_dir, '_')) *cut = '\0';
      SafeStrCat(path, kind_dir, sizeof path);
      SafeStrCat(path, "/", sizeof path);
    }
    char reg_name[32];
    SafeStrCopy(reg_name, category == 23 ? RegFile_FmNameToFile(key.name) : key.name, sizeof reg_name);
    if (device == FILE_DEVICE_MEMORY_CARD) Name_SanitizeKeepDot(reg_name);
    SafeStrCat(path, reg_name, sizeof path);
    SafeStrCat(path, ".", sizeof path);
  }
  SafeStrCat(path, device_name, sizeof path);

  const int32_t n = key.number + kCategories[category].offset;
  char number[16];
  bool underscore = true;
  if (Eq(ext, "SKS")) {
    std::snprintf(number, sizeof number, "%02d", n);
  } else if (Eq(ext, "SFM")) {
    underscore = !(on_register && NewFrameMemoryMode && n > 999);
    std::snprintf(number, sizeof number, underscore ? "%03d" : "%04d", n);
  } else if (Eq(ext, "SWS") || Eq(ext, "SDS") || Eq(ext, "SSS") || Eq(ext, "SKF")) {
    std::snprintf(number, sizeof number, "%03d", n);
  } else {
    std::snprintf(number, sizeof number, "%04d", n);
  }
  if (underscore) SafeStrCat(path, "_", sizeof path);
  SafeStrCat(path, number, sizeof path);
  SafeStrCat(path, ".", sizeof path);
  SafeStrCat(path, ext, sizeof path);
  return Placed(out, size, path, key);
}

namespace {

// Cuts the text at its last `ch` and returns what followed; null when there is none.
char* CutLast(char* text, char ch) {
  char* at = std::strrchr(text, ch);
  if (!at) return nullptr;
  *at = '\0';
  return at + 1;
}

bool IsSlot(uint32_t unit, int32_t slot) {
  const int32_t u = static_cast<int32_t>(unit & FILE_UNIT_INDEX);
  return slot >= 1 && slot <= DME_POSITIONS && DmeSlotIndex[slot - 1] >= 0 && DmeSlotIndex[slot - 1] == u;
}

// The unit of a unit directory name; -6 when none matches.
int32_t ParseUnit(const char* dir, uint32_t* unit) {
  if (Eq(dir, "CTRLCPU")) {
    *unit = 0;
    return 0;
  }
  struct Kind {
    const char* prefix;
    const char* coded;
    DeviceRecord* const* list;
    int32_t count;
  };
  const Kind kinds[] = {{"SWR", "SWR000", ActiveSwr, ActiveSwrCount}, {"DME", "DME000", ActiveDme, ActiveDmeCount}};
  for (const Kind& k : kinds) {
    if (Str_CaseCompareN(dir, k.prefix, 3) != 0) continue;
    const bool coded = Str_CaseCompareN(dir, k.coded, 6) == 0;
    for (int32_t i = 0; i < k.count && i < DEVICE_RECORDS; ++i) {
      const DeviceRecord* r = k.list[i];
      if (!r) continue;
      if (coded) {
        if (std::strlen(r->id) > static_cast<size_t>(kCodedIdFrom) && Eq(dir + 6, r->id + kCodedIdFrom)) {
          *unit = static_cast<uint32_t>(i);
          return 0;
        }
      } else if (Eq(dir, r->id)) {
        *unit = static_cast<uint32_t>(i) | FILE_UNIT_NAMED;
        return 0;
      }
    }
    return -6;
  }
  return -6;
}

// The unit-dependent position of a region code; a negative code for a DME channel file that the
// present DME configuration cannot hold.
int32_t UnitPosition(int32_t category, int32_t code, int32_t column, uint32_t unit, int32_t* sub) {
  const int32_t u = static_cast<int32_t>(unit & FILE_UNIT_INDEX);
  if (code >= 0x380 && code <= 0x3FF) {
    const bool three = build::FourMe ? category == 41 : (category == 0 || category == 41);
    *sub = three ? u * 3 + column : u + column;
  } else if (code >= 0x480 && code <= 0x4FF) {
    *sub = u + column;
  } else if (code >= 0x120 && code <= 0x127) {
    const bool mode6 = Dme_IsModel64Mode6() != 0;
    if (!Swr_HasFourDmeChannels()) {
      if (GL_DmeModel[0] == 5 && (unit & ~FILE_UNIT_INDEX) == 0 && (code == 0x122 || code == 0x123) &&
          (IsSlot(unit, 1) || IsSlot(unit, 3)))
        return -9;
      const bool adds = !build::FourMe || code <= 0x123;
      if (adds && (IsSlot(unit, 2) || IsSlot(unit, 4))) *sub += 4;
    } else {
      if (IsSlot(unit, 2) && mode6) return -11;
      if (!(IsSlot(unit, 1) && mode6)) {
        if (code > 0x121) return -10;
        if (IsSlot(unit, 2)) *sub += 2;
        else if (IsSlot(unit, 3)) *sub += 4;
        else if (IsSlot(unit, 4)) *sub += 6;
      }
    }
  } else if (code == 0x400 || code == 0x401) {
    if (IsSlot(unit, 2) || IsSlot(unit, 4)) *sub = 1;
  } else if (code >= 0x700 && code <= 0x703) {
    if (!Dme_IsModel64Mode6()) {
      if (IsSlot(unit, 2)) *sub += 1;
      else if (IsSlot(unit, 3)) *sub += 2;
      else if (IsSlot(unit, 4)) *sub += 3;
    } else if (code <= 0x702) {
      if (IsSlot(unit, 3)) *sub += 1;
      else if (IsSlot(unit, 4)) *sub += 2;
    }
  }
  return 0;
}

}  // namespace

int32_t RegFile_ParsePath(char* path, RegFileKey* key) {
  if (!path || !key) return -1;
  const int32_t category = FileSingle_Category;
  char* ext = CutLast(path, '.');
  if (!ext) return -1;
  char* number_text = CutLast(path, '_');
  if (!number_text) return -2;
  char* device = CutLast(path, '.');
  if (!device) return -3;
  char* name = CutLast(path, '/');
  if (!name) return -4;
  if (RegFile_HasKindDir(category) && !CutLast(path, '/')) return -5;
  char* unit_dir = CutLast(path, '/');
  if (!unit_dir) return -5;
  uint32_t unit = 0;
  if (ParseUnit(unit_dir, &unit) < 0) return -6;

  int32_t main = -1, column = -1;
  const int32_t rows = RegionMap_RowCount(category);
  for (int32_t r = 0; r < rows && main < 0; ++r)
    for (int32_t c = 0; c < REGION_MAP_COLUMNS; ++c)
      if (Eq(RegionMap_GetDevice(category, r, c), device) && Eq(RegionMap_GetTag(category, r, c), ext)) {
        main = r;
        column = c;
        break;
      }
  if (main < 0) return -7;
  int32_t sub = column;
  const int32_t result = UnitPosition(category, RegionMap_GetCode(category, main, column), column, unit, &sub);
  if (result < 0) return result;

  int32_t number = 0;
  if (!Num_Read(nullptr, number_text, 0, 99999, &number)) return -8;
  const NumberRule rule = ParseRule(category);
  if (rule.high > 0 && (number < rule.low || number > rule.high)) return -rule.low + 1;
  number -= rule.minus;
  if (number < 0) return -8;

  key->number = number;
  key->main = main;
  key->sub = sub;
  key->unit = unit;
  SafeStrCopy(key->name, category == 23 ? RegFile_FmNameFromFile(name) : name, sizeof key->name);
  return 0;
}
