// The setup password as the setup-lock record keeps it: never the typed text but a salted one-way
// form that fits the record's 20-byte field, and the checks of a typed password against it and
// against the master password of md2.ini.
//
// The field: all 20 bytes zero is the empty password (as when no record exists); byte 0 = 0x01
// (no typed password can begin with it), bytes 1-3 a random salt, bytes 4-19 the first 16 bytes of
// PBKDF2-HMAC-SHA256 of the password with that salt. A NUL-terminated printable text is a password
// stored plain by an older record: it is still checked, and the next save protects it. A field in
// neither form matches no typed password and is kept as it stands.
#pragma once
#include <cstdint>

#include "core/setup_index.h"

// Passwords are compared on their first 16 characters.
constexpr int32_t SETUP_PASSWORD_CHARS = 16;

enum SetupPasswordForm : int32_t {
  SETUP_PASSWORD_EMPTY = 0,
  SETUP_PASSWORD_PROTECTED = 1,
  SETUP_PASSWORD_PLAIN = 2,
  SETUP_PASSWORD_UNKNOWN = 3,
};
SetupPasswordForm SetupPassword_Form(const char (&field)[SETUP_LOCK_PASSWORD_SIZE]);

// The protected form of the typed text's first 16 characters (a new salt each time; all zero for
// the empty text) into the field.
void SetupPassword_Protect(const char* typed, char (&field)[SETUP_LOCK_PASSWORD_SIZE]);
// 1 when the field holds a plain password and now holds it protected, else 0.
int32_t SetupPassword_ProtectPlain(char (&field)[SETUP_LOCK_PASSWORD_SIZE]);

// 1 when the typed text's first 16 characters are the field's password, else 0. Compared in
// constant time.
int32_t SetupPassword_Matches(const char (&field)[SETUP_LOCK_PASSWORD_SIZE], const char* typed);
// 1 when the typed text's first 16 characters are those of the master password (md2.ini
// SetupMasterPassword); the empty setting accepts none.
int32_t SetupPassword_IsMaster(const char* typed);
// The stored password or the master password (the checks of the lock pages).
int32_t SetupPassword_Accepts(const char* typed);
