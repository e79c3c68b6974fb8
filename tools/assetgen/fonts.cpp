// Rasterises the ten fonts of font.dat with FreeType, each in a cell whose height is bounded by the
// tightest place that draws it, and writes the offset table of font_ofs.dat.
#include "tools/assetgen/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFonts = 10;
constexpr int kEntries = 128;
constexpr int kFirstGlyph = 32;
constexpr int kLastGlyph = 126;
constexpr int kMaxGlyph = 64;          // the glyph work surface is 64 x 64
constexpr size_t kMaxImage = 120000;   // font.dat buffer of the program

struct FontSpec {
  int height;      // cell height in pixels
  int max_digit;   // widest digit allowed, 0 for no limit
  const char* bound;
};

// Cell heights and the layout that bounds each.
const FontSpec kSpecs[kFonts] = {
    {10, 0, "loop counter box (730,2)-(799,11): 10 rows"},
    {10, 0, "small labels, as font 0"},
    {12, 0, "\"Page\" at (8,12) above the page number at (12,33)"},
    {12, 0, "group caption tab rows y0-15..y0-4"},
    {12, 0, "Back/Next page numbers at (388,52) inside y 6..63"},
    {13, 0, "cell number at y+54 of a 70-px DME cell"},
    {14, 0, "medium labels"},
    {16, 0, "\"KEY1-4\" at (303,20) over \"KEY5-8\" at (303,38): 18 rows apart"},
    {20, 0, "box titles"},
    {20, 11, "\"%04X\" at (12,33) must end before \".%X\" at (58,36): 4 digits in 46 px"},
};

struct Raster {
  int width = 0;                 // cell width (rounded advance)
  std::vector<uint8_t> pixels;   // height x width
};

void PutLE32(std::vector<uint8_t>& v, size_t at, int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  v[at] = u & 0xFF;
  v[at + 1] = (u >> 8) & 0xFF;
  v[at + 2] = (u >> 16) & 0xFF;
  v[at + 3] = (u >> 24) & 0xFF;
}

// Highest point above and lowest below the baseline over the printable ASCII glyphs at a size.
bool Extents(FT_Face face, int px, int* above, int* below, int* widest_digit) {
  if (FT_Set_Pixel_Sizes(face, 0, px)) return false;
  *above = 0;
  *below = 0;
  *widest_digit = 0;
  for (int ch = kFirstGlyph; ch <= kLastGlyph; ++ch) {
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) return false;
    const FT_GlyphSlot g = face->glyph;
    if (g->bitmap.rows > 0) {
      *above = std::max(*above, g->bitmap_top);
      *below = std::max(*below, static_cast<int>(g->bitmap.rows) - g->bitmap_top);
    }
    if (ch >= '0' && ch <= '9')
      *widest_digit = std::max(*widest_digit, static_cast<int>((g->advance.x + 32) >> 6));
  }
  return true;
}

bool RasteriseFont(FT_Face face, const FontSpec& spec, std::vector<Raster>* glyphs) {
  // The largest pixel size whose glyphs fit the cell (and the digit limit).
  int px = spec.height + 4, above = 0, below = 0, digit = 0;
  for (; px > 1; --px) {
    if (!Extents(face, px, &above, &below, &digit)) return false;
    if (above + below <= spec.height && (spec.max_digit == 0 || digit <= spec.max_digit)) break;
  }
  const int top_gap = (spec.height - above - below) / 2;
  const int baseline = top_gap + above;
  glyphs->assign(kEntries, Raster{});
  for (int ch = kFirstGlyph; ch <= kLastGlyph; ++ch) {
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) return false;
    const FT_GlyphSlot g = face->glyph;
    Raster& r = (*glyphs)[ch];
    r.width = std::clamp(static_cast<int>((g->advance.x + 32) >> 6), 1, kMaxGlyph);
    r.pixels.assign(static_cast<size_t>(r.width) * spec.height, 0);
    const FT_Bitmap& bm = g->bitmap;
    for (unsigned row = 0; row < bm.rows; ++row) {
      const int y = baseline - g->bitmap_top + static_cast<int>(row);
      if (y < 0 || y >= spec.height) continue;
      for (unsigned col = 0; col < bm.width; ++col) {
        const int x = g->bitmap_left + static_cast<int>(col);
        if (x < 0 || x >= r.width) continue;
        const uint8_t v = bm.buffer[row * bm.pitch + col];
        uint8_t& dst = r.pixels[static_cast<size_t>(y) * r.width + x];
        dst = std::max(dst, v);
      }
    }
  }
  std::printf("font: cell %2d px, size %2d px, baseline %2d (%s)\n", spec.height, px, baseline, spec.bound);
  return true;
}

// Lays the glyphs of every font out one after the other and fills the offset table.
FontFiles Pack(const std::vector<std::vector<Raster>>& fonts, const int* heights) {
  FontFiles out;
  out.offsets.assign(kFonts * kEntries * 4, 0);
  for (int f = 0; f < kFonts; ++f) {
    const size_t row = static_cast<size_t>(f) * kEntries * 4;
    PutLE32(out.offsets, row, heights[f]);
    for (int ch = 1; ch < kEntries; ++ch) {
      // Characters 1..31 (the line break among them) have width 0; entry 127 closes glyph 126.
      PutLE32(out.offsets, row + ch * 4, static_cast<int32_t>(out.image.size()));
      if (ch >= kFirstGlyph && ch <= kLastGlyph) {
        const std::vector<uint8_t>& px = fonts[f][ch].pixels;
        out.image.insert(out.image.end(), px.begin(), px.end());
      }
    }
  }
  return out;
}

}  // namespace

bool BuildFonts(const std::string& ttf_path, FontFiles* out) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib)) {
    std::fprintf(stderr, "assetgen: FreeType does not start\n");
    return false;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(lib, ttf_path.c_str(), 0, &face)) {
    std::fprintf(stderr, "assetgen: cannot read the font face %s\n", ttf_path.c_str());
    FT_Done_FreeType(lib);
    return false;
  }
  std::vector<std::vector<Raster>> fonts(kFonts);
  int heights[kFonts];
  bool ok = true;
  for (int f = 0; f < kFonts && ok; ++f) {
    heights[f] = kSpecs[f].height;
    ok = RasteriseFont(face, kSpecs[f], &fonts[f]);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  if (!ok) {
    std::fprintf(stderr, "assetgen: a glyph could not be rasterised\n");
    return false;
  }
  *out = Pack(fonts, heights);
  std::printf("font.dat: %zu bytes of %zu\n", out->image.size(), kMaxImage);
  if (out->image.size() > kMaxImage) {
    std::fprintf(stderr, "assetgen: the ten fonts need %zu bytes; font.dat holds at most %zu\n",
                 out->image.size(), kMaxImage);
    return false;
  }
  return true;
}

FontFiles BuildFixtureFonts() {
  constexpr int kCellW = 8, kCellH = 10;
  std::vector<std::vector<Raster>> fonts(kFonts, std::vector<Raster>(kEntries));
  int heights[kFonts];
  for (int f = 0; f < kFonts; ++f) {
    heights[f] = kCellH;
    for (int ch = kFirstGlyph; ch <= kLastGlyph; ++ch) {
      fonts[f][ch].width = kCellW;
      fonts[f][ch].pixels.assign(kCellW * kCellH, 255);
    }
  }
  return Pack(fonts, heights);
}
