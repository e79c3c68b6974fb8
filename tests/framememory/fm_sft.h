// A frame-memory thumbnail as a switcher holds it: an SFT file, 64 header bytes and then a 24-bit
// BMP picture of one colour.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fm_test {

// The switcher's SFT file of register number n (1..): three digits up to 999, then four.
inline std::string SftName(int32_t number) {
  char name[32];
  if (number <= 999) std::snprintf(name, sizeof name, "FMEM_%03d.SFT", number);
  else std::snprintf(name, sizeof name, "FMEM%04d.SFT", number);
  return name;
}

// The bytes of the SFT file of a w x h picture of that colour (0xRRGGBB).
inline std::string SftOfColour(int32_t w, int32_t h, uint32_t colour) {
  SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF));
  // The BMP header (54 bytes) and the rows padded to four bytes.
  std::vector<char> bmp(static_cast<size_t>(54 + ((w * 3 + 3) & ~3) * h));
  SDL_RWops* out = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
  SDL_SaveBMP_RW(image, out, 0);
  const int written = SDL_RWtell(out);
  SDL_RWclose(out);
  SDL_FreeSurface(image);
  return std::string(64, 'H') + std::string(bmp.data(), written > 0 ? static_cast<size_t>(written) : 0);
}

}  // namespace fm_test
