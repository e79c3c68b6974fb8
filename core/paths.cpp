// Item paths and values: relative-path expansion, checksums, splitting, LOCAL posts, page-id offsets.
#include "core/paths.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/text.h"

namespace {

constexpr int kTitleParts = 8;
constexpr int32_t kMp2Side = 2;  // PageId_Category of a page on the MP2 side of its bank

bool CurrentPageIsMp2() { return PageId_Category(0) == kMp2Side; }

// Copies src behind dest[pos] within size bytes. With subst, the first "$" becomes subst and every
// later "$" is dropped.
void AppendRest(char* dest, size_t pos, const char* src, const char* subst, size_t size) {
  bool substituted = false;
  for (const char* p = src; *p && pos + 1 < size; ++p) {
    if (subst && *p == '$') {
      if (!substituted) {
        dest[pos] = '\0';
        SafeStrCat(dest + pos, subst, size - pos);
        pos += std::strlen(dest + pos);
        substituted = true;
      }
      continue;
    }
    dest[pos++] = *p;
  }
  dest[pos] = '\0';
}

int32_t ExpandPath(char* dest, const char* path, const char* subst, size_t size) {
  if (!dest || size == 0) return 0;
  dest[0] = '\0';
  if (!path) return 0;

  const char* rest = path;
  size_t pos = 0;
  if (path[0] == '~') {
    int count = kTitleParts;
    rest = path + 1;
    if (*rest >= '1' && *rest <= '6') count = *rest++ - '0';
    for (int i = 0; i < count; ++i) {
      const char* part = Page_TitlePart(i);
      if (!part) continue;
      SafeStrCat(dest, part, size);
      if (i == 0 && CurrentPageIsMp2()) SafeStrCat(dest, " SUB", size);
      SafeStrCat(dest, "@", size);
    }
    pos = std::strlen(dest);
    // The "@" behind the last part is the joint: the rest's own leading "@" takes its place.
    if (pos > 0 && dest[pos - 1] == '@') --pos;
  }
  AppendRest(dest, pos, rest, subst, size);
  return 0;
}

}  // namespace

int32_t Path_Expand(char* dest, const char* path, size_t size) {
  return ExpandPath(dest, path, nullptr, size);
}

int32_t Path_ExpandSubst(char* dest, const char* path, const char* subst, size_t size) {
  return ExpandPath(dest, path, subst ? subst : "", size);
}

int32_t Path_Checksum(const char* text) {
  int32_t sum = 0;
  if (!text) return 0;
  for (const char* p = text; *p; ++p) sum += static_cast<signed char>(*p);
  return sum;
}

const char* Path_Value(const char* text) {
  if (!text) return "";
  const char* hash = std::strchr(text, '#');
  return hash ? hash + 1 : text + std::strlen(text);
}

const char* Path_CutValue(char* line) {
  if (!line) return "";
  char* hash = std::strchr(line, '#');
  if (!hash) return "";
  *hash = '\0';
  return hash + 1;
}

int32_t Value_ListMatch(const char* list, const char* value) {
  constexpr size_t kListCopySize = 1024;
  char copy[kListCopySize];
  SafeStrCopy(copy, list, sizeof copy);
  if (!value) value = "";
  char* entry = copy;
  for (;;) {
    char* comma = std::strchr(entry, ',');
    if (comma) *comma = '\0';
    bool match = (entry[0] == '!') ? std::strcmp(entry + 1, value) != 0
                                   : std::strcmp(entry, value) == 0;
    if (match) return 1;
    if (!comma) return 0;
    entry = comma + 1;
  }
}

uint32_t PageId_BankOffset(const char* bank) {
  struct Offset {
    const char* name;
    uint32_t offset;
  };
  static const Offset kBankOffsets[] = {
      {"M/E-2", 0x01000000}, {"M/E-3", 0x02000000}, {"M/E-4", 0x70000000},
      {"M/E-5", 0x71000000}, {"PGM/PST", 0x03000000},
  };
  if (!bank) return 0;
  for (const Offset& row : kBankOffsets) {
    if (build::FourMe && std::strcmp(row.name, "M/E-5") == 0) continue;
    if (std::strcmp(bank, row.name) == 0) return row.offset;
  }
  return 0;
}

int32_t PageId_Adjust(uint32_t* page_id) {
  struct Offset {
    const char* name;
    uint32_t offset;
  };
  static const Offset kTabOffsets[] = {
      {"Key2", 0x00100000}, {"DSK2", 0x00100000}, {"CCR2", 0x00100000},
      {"Key3", 0x00200000}, {"DSK3", 0x00200000},
      {"Key4", 0x00300000}, {"DSK4", 0x00300000},
      {"Key5", 0x04000000}, {"DSK5", 0x04000000},
      {"Key6", 0x04100000}, {"DSK6", 0x04100000},
      {"Key7", 0x04200000}, {"DSK7", 0x04200000},
      {"Key8", 0x04300000}, {"DSK8", 0x04300000},
  };
  constexpr uint32_t kMp2Offset = 0x04000000;

  const char* bank = Page_TitlePart(0);
  if (!page_id || !bank) return 0;
  *page_id += PageId_BankOffset(bank);

  const char* tab = Page_TitlePart(1);
  if (!tab) return 0;
  const uint32_t id = *page_id;
  if (std::strcmp(tab, "DME Wipe") == 0) {
    if (CurrentPageIsMp2()) *page_id += kMp2Offset;
    return 0;
  }
  if (std::strcmp(tab, "Misc") == 0) {
    // Only the main-side ids of the banks move to their MP2 side.
    bool main_side = id < 0x15000000u || (id >= 0x81000000u && id < 0x85000000u);
    if (CurrentPageIsMp2() && main_side) *page_id += kMp2Offset;
    return 0;
  }
  for (const Offset& row : kTabOffsets) {
    if (std::strcmp(tab, row.name) == 0) {
      *page_id += row.offset;
      break;
    }
  }
  return 0;
}

namespace {

// Cuts text in place at up to n - 1 separators; with drop_blank one blank after a separator goes.
int32_t SplitAt(char* text, char** parts, int32_t n, char separator, bool drop_blank) {
  if (!parts || n <= 0) return 0;
  for (int32_t i = 0; i < n; ++i) parts[i] = nullptr;
  if (!text) return 0;
  int32_t count = 0;
  parts[count++] = text;
  char* p = text;
  while (count < n) {
    char* cut = std::strchr(p, separator);
    if (!cut) break;
    *cut = '\0';
    p = cut + 1;
    if (drop_blank && *p == ' ') *p++ = '\0';
    parts[count++] = p;
  }
  return count;
}

}  // namespace

// One blank after a comma is dropped.
int32_t Split_Commas(char* text, char** parts, int32_t n) { return SplitAt(text, parts, n, ',', true); }

int32_t Split_Path(char* text, char** parts, int32_t n) { return SplitAt(text, parts, n, '@', false); }

int32_t Local_Post(const char* text) {
  constexpr size_t kLocalBufferSize = 1024;
  // A receiver may post again while this dispatch is still running; each nesting level has a
  // buffer of its own so that the receivers after it still see this post's path and value. The
  // outer levels' texts stay valid until the next post at the same level.
  constexpr int kStaticLevels = 8;
  static char buffers[kStaticLevels][kLocalBufferSize];
  static int depth = 0;

  if (!text) return -1;
  std::unique_ptr<char[]> deep;
  char* buffer;
  if (depth < kStaticLevels) {
    buffer = buffers[depth];
  } else {
    deep.reset(new char[kLocalBufferSize]);
    buffer = deep.get();
  }

  SafeStrCopy(buffer, text, kLocalBufferSize);
  Log(1, 11, "LOCAL: %s", text);
  const char* value = Path_CutValue(buffer);

  ++depth;
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(buffer), reinterpret_cast<intptr_t>(value),
                  Path_Checksum(buffer), 0);
  --depth;
  return 0;
}

int32_t Local_PostF(const char* format, ...) {
  if (!format) return -1;
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return Local_Post(text);
}
