// The setup password's protected form (PBKDF2-HMAC-SHA256 from nettle) and its checks.
#include "core/setup_password.h"

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <sys/random.h>
#include <unistd.h>

#include <cstring>

#include "core/log.h"
#include "core/platform/clock.h"
#include "core/settings.h"

namespace {

constexpr int32_t kLogCategory = 16;
constexpr uint8_t kProtectedMark = 0x01;
constexpr size_t kSaltBytes = 3;
constexpr size_t kDigestAt = 1 + kSaltBytes;
constexpr size_t kDigestBytes = SETUP_LOCK_PASSWORD_SIZE - kDigestAt;
constexpr unsigned kIterations = 10000;

using Field = char[SETUP_LOCK_PASSWORD_SIZE];

// The typed text's first 16 characters, zero-padded to the width of a field.
void Cut(const char* typed, uint8_t (&out)[SETUP_LOCK_PASSWORD_SIZE]) {
  std::memset(out, 0, sizeof out);
  if (!typed) return;
  for (int32_t i = 0; i < SETUP_PASSWORD_CHARS && typed[i]; ++i) out[i] = static_cast<uint8_t>(typed[i]);
}

void Digest(const uint8_t (&cut)[SETUP_LOCK_PASSWORD_SIZE], const uint8_t* salt, uint8_t* out) {
  pbkdf2_hmac_sha256(std::strlen(reinterpret_cast<const char*>(cut)), cut, kIterations, kSaltBytes, salt,
                     kDigestBytes, out);
}

void NewSalt(uint8_t (&salt)[kSaltBytes]) {
  if (getrandom(salt, sizeof salt, 0) == static_cast<ssize_t>(sizeof salt)) return;
  // Without the kernel's random numbers the salt still differs from one save to the next.
  Log(5, kLogCategory, "setup password: no random salt, the clock gives it");
  const uint32_t t = Clock_Ticks() ^ (static_cast<uint32_t>(getpid()) << 8);
  for (size_t i = 0; i < kSaltBytes; ++i) salt[i] = static_cast<uint8_t>(t >> (8 * i));
}

}  // namespace

SetupPasswordForm SetupPassword_Form(const Field& field) {
  const uint8_t* b = reinterpret_cast<const uint8_t*>(field);
  bool zero = true;
  for (int32_t i = 0; i < SETUP_LOCK_PASSWORD_SIZE; ++i)
    if (b[i]) zero = false;
  if (zero) return SETUP_PASSWORD_EMPTY;
  if (b[0] == kProtectedMark) return SETUP_PASSWORD_PROTECTED;
  for (int32_t i = 0; i < SETUP_LOCK_PASSWORD_SIZE; ++i) {
    if (b[i] == 0) return SETUP_PASSWORD_PLAIN;
    if (b[i] < 0x20 || b[i] > 0x7E) return SETUP_PASSWORD_UNKNOWN;
  }
  return SETUP_PASSWORD_UNKNOWN;  // no terminator
}

void SetupPassword_Protect(const char* typed, Field& field) {
  uint8_t cut[SETUP_LOCK_PASSWORD_SIZE];
  Cut(typed, cut);
  std::memset(field, 0, sizeof field);
  if (cut[0] == 0) return;
  uint8_t* b = reinterpret_cast<uint8_t*>(field);
  uint8_t salt[kSaltBytes];
  NewSalt(salt);
  b[0] = kProtectedMark;
  std::memcpy(b + 1, salt, kSaltBytes);
  Digest(cut, salt, b + kDigestAt);
  std::memset(cut, 0, sizeof cut);
}

int32_t SetupPassword_ProtectPlain(Field& field) {
  if (SetupPassword_Form(field) != SETUP_PASSWORD_PLAIN) return 0;
  char plain[SETUP_LOCK_PASSWORD_SIZE];
  std::memcpy(plain, field, sizeof plain);
  SetupPassword_Protect(plain, field);
  std::memset(plain, 0, sizeof plain);
  return 1;
}

int32_t SetupPassword_Matches(const Field& field, const char* typed) {
  uint8_t cut[SETUP_LOCK_PASSWORD_SIZE];
  Cut(typed, cut);
  int32_t match = 0;
  switch (SetupPassword_Form(field)) {
    case SETUP_PASSWORD_EMPTY: match = cut[0] == 0; break;
    case SETUP_PASSWORD_PROTECTED: {
      const uint8_t* b = reinterpret_cast<const uint8_t*>(field);
      uint8_t digest[kDigestBytes];
      Digest(cut, b + 1, digest);
      match = memeql_sec(digest, b + kDigestAt, kDigestBytes) ? 1 : 0;
      break;
    }
    case SETUP_PASSWORD_PLAIN: {
      uint8_t stored[SETUP_LOCK_PASSWORD_SIZE] = {};
      for (int32_t i = 0; i < SETUP_LOCK_PASSWORD_SIZE && field[i]; ++i) stored[i] = static_cast<uint8_t>(field[i]);
      match = memeql_sec(stored, cut, sizeof stored) ? 1 : 0;
      std::memset(stored, 0, sizeof stored);
      break;
    }
    case SETUP_PASSWORD_UNKNOWN:
      Log(5, kLogCategory, "setup password: the stored password is in no known form");
      break;
  }
  std::memset(cut, 0, sizeof cut);
  return match;
}

int32_t SetupPassword_IsMaster(const char* typed) {
  if (GL_SetupMasterPassword[0] == '\0') return 0;
  uint8_t cut[SETUP_LOCK_PASSWORD_SIZE], master[SETUP_LOCK_PASSWORD_SIZE];
  Cut(typed, cut);
  Cut(GL_SetupMasterPassword, master);
  const int32_t match = memeql_sec(cut, master, sizeof cut) ? 1 : 0;
  std::memset(cut, 0, sizeof cut);
  std::memset(master, 0, sizeof master);
  return match;
}

int32_t SetupPassword_Accepts(const char* typed) {
  // Both checks run, so the time taken does not tell which one matched.
  const int32_t stored = SetupPassword_Matches(SetupLockData.password, typed);
  const int32_t master = SetupPassword_IsMaster(typed);
  return stored | master;
}
