// Automatic still names: a frozen picture stored without asking gets the next free name of the
// series the selected output last showed (image001, image002 ...).
#include <cstdio>
#include <cstring>

#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"

namespace {

constexpr const char* kDefaultBase = "image000";
constexpr int32_t kCounterMax = 99999999;
constexpr int32_t kNameChars = 8;  // a still name without its letter

char g_base[FM_STILL_BASE_SIZE] = "image000";
char g_result[FM_STILL_BASE_SIZE];

// Stored files carry a final "A" or "B" in this mode, so names are one character shorter.
bool ShortNames() { return Swr_HasFourDmeChannels() || Swr_SingleAt1080p(); }

bool Used(const char* format, const char* name) {
  char file[FM_STILL_BASE_SIZE + 4];
  std::snprintf(file, sizeof file, format, name);
  return FMCtrl_NameExists(file) != 0;
}

bool Free(const char* name) {
  if (ShortNames()) return !Used("M%sA", name) && !Used("S%sA", name) && !Used("M%sB", name) && !Used("S%sB", name);
  return !Used("M%s", name) && !Used("S%s", name);
}

}  // namespace

int32_t FMClip_SetStillNameBase(int32_t) {
  if (FmClipSelected < 0 || FmClipSelected >= FM_OUTPUTS) return -1;
  const FmOutputState& o = FmClipOutputs[FmClipSelected];
  if (std::strcmp(o.mode, "Fil") == 0) {
    SafeStrCopy(g_base, o.name[0] ? o.name + 1 : "", sizeof g_base);
    const size_t n = std::strlen(g_base);
    if (Swr_HasFunction31() && n > 1) g_base[n - 1] = '\0';
  } else if (std::strcmp(o.mode, "Clp") == 0 || std::strcmp(o.mode, "Blk") == 0) {
    SafeStrCopy(g_base, kDefaultBase, sizeof g_base);
  }
  return 0;
}

const char* FMClip_StillNameBase() { return g_base; }

int32_t FMClip_SetStillNameBaseText(const char* base) {
  SafeStrCopy(g_base, base ? base : kDefaultBase, sizeof g_base);
  return 0;
}

const char* FMClip_NewStillName() {
  char base[FM_STILL_BASE_SIZE];
  SafeStrCopy(base, g_base, sizeof base);
  if (ShortNames() && std::strcmp(base, kDefaultBase) == 0) SafeStrCopy(base, "imag000", sizeof base);
  const int32_t length = static_cast<int32_t>(std::strlen(base));
  int32_t digits = 0;
  while (digits < length && base[length - 1 - digits] >= '0' && base[length - 1 - digits] <= '9') ++digits;
  const int32_t prefix = length - digits;
  int64_t n = 0;
  for (int32_t i = prefix; i < length; ++i) n = n * 10 + (base[i] - '0');
  // Every round that meets a used name takes the next number; the counter wraps once around.
  for (int64_t round = 0; round <= kCounterMax + 1LL; ++round) {
    n = n == kCounterMax ? 0 : n + 1;
    char number[16];
    const int32_t d = std::snprintf(number, sizeof number, "%lld", static_cast<long long>(n));
    if (d > digits) digits = d;
    int32_t keep = prefix;
    if (ShortNames() && prefix + digits > kNameChars - 1) keep = kNameChars - 1 - digits;
    else if (prefix + digits > kNameChars) keep = kNameChars - digits;
    if (keep < 0) keep = 0;
    // The prefix is cut to make room for the field, which never outgrows the base or eight digits:
    // the name holds at most 11 characters, and one that would not fit is no name (logged).
    if (Text_Format(g_result, sizeof g_result, "still name", "%.*s%0*lld", keep, base, digits,
                    static_cast<long long>(n)) < 0)
      return nullptr;
    if (Free(g_result)) return g_result;
  }
  return g_result;
}
