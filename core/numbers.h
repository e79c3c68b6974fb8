// The one reader of numbers from outside (the server, the launcher, md2.ini, files): read once into
// a 64-bit value, checked against the range the caller can use, refused with one log line.
//
//   int32_t row = 0;
//   if (!Num_Read("10 Key Region Assign row", text, 1, TEN_KEY_ROWS, &row)) return;
//   row - 1 is now a safe index.
//
// Text: blanks, then (decimal only) one '+' or '-', then at least one digit; reading stops at the
// first character that is not a digit ("12.5" and "12,3" read 12). Hexadecimal takes 0-9, a-f, A-F
// after an optional "0x". Any count of digits is safe: a number beyond 64 bits is out of range.
// Refused: no digit, or a number outside lo..hi. *out is then left as it was, so a refused number
// changes nothing, and one line "<what>: [<text>] refused, not a number in <lo>..<hi>" is logged
// (level 5, NUM_LOG_CATEGORY). With what null nothing is logged: for a caller that tries a text
// as a number and goes on another way when it is not one.
//
// The int32_t and uint32_t forms refuse what their type cannot hold, whatever lo and hi say.
#pragma once
#include <cstdint>

constexpr int32_t NUM_LOG_CATEGORY = 40;

bool Num_Read(const char* what, const char* text, int64_t lo, int64_t hi, int64_t* out);
bool Num_Read(const char* what, const char* text, int64_t lo, int64_t hi, int32_t* out);
bool Num_Read(const char* what, const char* text, int64_t lo, int64_t hi, uint32_t* out);

bool Num_ReadHex(const char* what, const char* text, int64_t lo, int64_t hi, int64_t* out);
bool Num_ReadHex(const char* what, const char* text, int64_t lo, int64_t hi, int32_t* out);
bool Num_ReadHex(const char* what, const char* text, int64_t lo, int64_t hi, uint32_t* out);

// The same reads for a field whose refused number counts as 0, as the server's own zero would (an
// empty or garbled field of a value): *out is 0 then, and the refusal is logged as above.
template <class T>
void Num_ReadOr0(const char* what, const char* text, int64_t lo, int64_t hi, T* out) {
  if (!Num_Read(what, text, lo, hi, out)) *out = 0;
}
template <class T>
void Num_ReadHexOr0(const char* what, const char* text, int64_t lo, int64_t hi, T* out) {
  if (!Num_ReadHex(what, text, lo, hi, out)) *out = 0;
}
