// Time codes: frame counts, packed BCD words and the texts shown on the deck, timeline and
// frame-memory pages.
#pragma once
#include <cstdint>

extern int32_t TimecodeFps;  // frames per second used by Timecode_Parse / Timecode_Format

int32_t Timecode_Parse(const char* text);
const char* Timecode_Format(int32_t frames, int32_t fields);
const char* Timecode_FormatHex(uint32_t packed, int32_t fields);
uint32_t Timecode_ParseHex(const char* text);
