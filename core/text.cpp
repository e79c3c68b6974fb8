// Bounded text copies, comparisons, name sanitisers, key/value lines, number texts and flag texts.
#include "core/text.h"

#include <strings.h>

#include <cstdarg>
#include <cstring>
#include <string>

#include "core/log.h"

namespace {

constexpr int32_t kLogCategory = 16;
// How much of a refused text its log line shows.
constexpr int kRefusedShown = 160;

// Bytes compare as signed values here, so every byte from 0x80 up counts as a control byte.
bool IsControl(char c) { return static_cast<signed char>(c) < 0x20; }
bool IsAboveBlank(char c) { return static_cast<signed char>(c) > 0x20; }

// Whether a cleaner refuses a name of dots alone.
enum class DotsOnly { Refused, Cleaned };

// Cuts at the first control byte, then replaces every listed character. A cleaner that keeps the
// dots of a file name refuses a name of dots alone, which would name the folder itself or its
// parent; the others turn its dots into '_' or keep them in a name that is no path.
int32_t SanitizeWith(char* text, const char* replaced, DotsOnly dots) {
  if (!text) return 0;
  Str_CutAtControl(text);
  if (dots == DotsOnly::Refused && Name_IsOnlyDots(text)) text[0] = '\0';
  for (char* p = text; *p; ++p)
    if (std::strchr(replaced, *p)) *p = '_';
  return text[0] ? 1 : 0;
}

}  // namespace

char* SafeStrCopy(char* dst, const char* src, size_t size) {
  if (!dst || size == 0) return dst;
  dst[size - 1] = '\0';
  if (!src) {
    dst[0] = '\0';
    return dst;
  }
  size_t len = std::strlen(src);
  if (len < size)
    std::memcpy(dst, src, len + 1);
  else
    std::memcpy(dst, src, size - 1);
  return dst;
}

char* SafeStrCat(char* dst, const char* src, size_t size) {
  if (!dst || size == 0) return dst;
  dst[size - 1] = '\0';
  if (!src) return dst;
  size_t used = std::strlen(dst);
  size_t left = size - used;
  size_t len = std::strlen(src);
  if (left > len) {
    std::memcpy(dst + used, src, len + 1);
  } else {
    std::memcpy(dst + used, src, left - 1);
    dst[size - 1] = '\0';
  }
  return dst;
}

char* Str_CopyN(char* dst, const char* src, size_t n) {
  std::strncpy(dst, src, n);
  dst[n] = '\0';
  return dst;
}

char* Str_CopyBounded(char* dst, const char* src, size_t size, size_t len) {
  if (!dst || !src || size == 0) return nullptr;
  size_t k = size > len ? len : size - 1;
  std::strncpy(dst, src, k);
  dst[k] = '\0';
  return dst;
}

int Str_CaseCompare(const char* a, const char* b) { return strcasecmp(a, b); }
int Str_CaseCompareN(const char* a, const char* b, size_t n) { return strncasecmp(a, b, n); }

int32_t Str_ContainsNoCase(const char* text, const char* part) {
  std::string t = text ? text : "";
  std::string p = part ? part : "";
  Str_ToUpper(&t[0]);
  Str_ToUpper(&p[0]);
  return std::strstr(t.c_str(), p.c_str()) ? 1 : 0;
}

int32_t Str_ToUpper(char* text) {
  if (!text) return 0;
  for (char* p = text; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  return 0;
}

int32_t Str_ToLower(char* text) {
  if (!text) return 0;
  for (char* p = text; *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return 0;
}

int32_t Str_CutAtControl(char* text) {
  if (!text) return 0;
  for (char* p = text; *p; ++p) {
    if (IsControl(*p)) {
      *p = '\0';
      break;
    }
  }
  return 0;
}

bool Name_IsOnlyDots(const char* text) {
  if (!text || !text[0]) return false;
  for (const char* p = text; *p; ++p)
    if (*p != '.') return false;
  return true;
}

// The file and folder names typed on the file and frame-memory pages: "..." becomes "___".
int32_t Name_Sanitize(char* text) { return SanitizeWith(text, " \\/:,;*?\"<>.|", DotsOnly::Cleaned); }
int32_t Name_SanitizeKeepDot(char* text) { return SanitizeWith(text, " \\/:*?\"<>|", DotsOnly::Refused); }
// Register, label and source names are no paths: their dots are cleaned ("..." is sent as "___")
// or, inside a comma list, kept.
int32_t Name_SanitizeKeepPipe(char* text) { return SanitizeWith(text, " \\/:,;*?\"<>.", DotsOnly::Cleaned); }
int32_t Name_CommaToUnderscore(char* text) { return SanitizeWith(text, ",", DotsOnly::Cleaned); }

int32_t KeyValue_ReadLine(FILE* file, char** key, char** value) {
  constexpr size_t kLineBufferSize = 258;
  constexpr int kLineMax = 255;
  static char line[kLineBufferSize];
  std::memset(line, 0, sizeof line);
  if (!file || !std::fgets(line, kLineMax + 1, file)) return 0;

  char* p = line;
  while (*p && !IsAboveBlank(*p)) ++p;
  char* k = p;
  while (IsAboveBlank(*p)) ++p;
  char* v = p;
  if (*p) {
    *p = '\0';
    v = p + 1;
    while (*v && !IsAboveBlank(*v)) ++v;
    Str_CutAtControl(v);
  }
  if (key) *key = k;
  if (value) *value = v;
  return 1;
}

const char* NumString(int32_t n) {
  constexpr int32_t kLast = 11334;
  constexpr size_t kTextSize = 6;
  // Each number's text is written the first time it is asked for: writing all of them at once
  // made the first page that numbers its rows wait for eleven thousand of them.
  static char cache[kLast + 1][kTextSize];
  if (n < 0 || n > kLast) return "--";
  char* text = cache[n];
  if (text[0] == '\0') std::snprintf(text, kTextSize, "%d", n);
  return text;
}

int32_t Version_CutBuildTag(char* line) {
  constexpr size_t kLineMax = 255;
  if (!line) return 0;
  if (std::strlen(line) > kLineMax) line[kLineMax] = '\0';
  if (char* lf = std::strchr(line, '\n')) *lf = '\0';
  char* tag = std::strchr(line, '#');
  if (!tag) return 0;
  char* end = tag + std::strcspn(tag, " (\n");
  std::memmove(tag, end, std::strlen(end) + 1);
  return 0;
}

const char* BoolString(int32_t flag) { return flag ? "true" : "false"; }
const char* BoolStringNot(int32_t flag) { return flag ? "false" : "true"; }

int32_t Text_Format(char* out, size_t size, const char* what, const char* format, ...) {
  if (!out || size == 0) return -1;
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(out, size, format ? format : "", args);
  va_end(args);
  if (n >= 0 && static_cast<size_t>(n) < size) return 0;
  Log(5, kLogCategory, "%s: [%.*s...] is longer than %d characters; not used", what ? what : "text", kRefusedShown,
      out, static_cast<int>(size - 1));
  out[0] = '\0';
  return -1;
}

void Text_FormatCut(char* out, size_t size, const char* format, ...) {
  if (!out || size == 0) return;
  va_list args;
  va_start(args, format);
  if (std::vsnprintf(out, size, format ? format : "", args) < 0) out[0] = '\0';
  va_end(args);
}
