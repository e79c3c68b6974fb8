// The ten bitmap fonts rasterised from DejaVu Sans, and the fixed-width fixture font set.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct FontFiles {
  std::vector<uint8_t> image;    // font.dat
  std::vector<uint8_t> offsets;  // font_ofs.dat, 10 x 128 little-endian i32
};

// Rasterises the ten fonts; false (with a message on stderr) when the face cannot be read, a glyph
// does not fit its cell or the fonts together pass the 120000 bytes font.dat may hold.
bool BuildFonts(const std::string& ttf_path, FontFiles* out);
// Every glyph 32..126 a solid 8 x 10 block in all ten fonts; characters 1..31 have width 0.
FontFiles BuildFixtureFonts();
