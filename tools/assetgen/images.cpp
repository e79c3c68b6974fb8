// The pattern pictures' colours, the manifest header that tests read and the contact sheet.
#include "tools/assetgen/images.h"

#include <algorithm>
#include <cstdio>

namespace {

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

constexpr int32_t kSheetWidth = 1600;
constexpr int32_t kSheetGap = 6;
constexpr int32_t kSheetFont = 0;
constexpr uint32_t kSheetGround = 0x100E18;  // the pages' work area
constexpr uint32_t kSheetText = 0xC8C8C8;

}  // namespace

uint32_t PatternBody(int32_t n, char variant) {
  // Regular bodies have every component a multiple of 8; the alternates add 4 or 2, so no
  // alternate shares a colour with any regular picture.
  const uint32_t add = variant == 'e' ? 4 : variant == 'm' ? 2 : 0;
  return Rgb(0x20 + (n & 15) * 8 + add, 0x40 + ((n >> 4) & 15) * 8 + add, 0x20 + ((n >> 8) & 15) * 8 + add);
}

uint32_t PatternBorder(char variant) {
  if (variant == 'e') return 0xFF00FF;
  if (variant == 'm') return 0x00FFFF;
  return 0xA0A0A0;
}

bool WriteManifest(const std::string& path, const std::vector<ManifestEntry>& entries) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  std::fprintf(out,
               "// Written by the asset generator: every picture under graphics/ with its size, a probe\n"
               "// point on its body with the colour there (no two pictures share it) and the colour of\n"
               "// its top-left pixel.\n"
               "#pragma once\n#include <cstdint>\n\n"
               "struct GraphicsManifestEntry {\n  const char* name;\n  int32_t w, h;\n  int32_t px, py;\n"
               "  uint32_t probe;\n  uint32_t border;\n};\n\n"
               "constexpr GraphicsManifestEntry GraphicsManifest[] = {\n");
  for (const ManifestEntry& e : entries)
    std::fprintf(out, "    {\"%s\", %d, %d, %d, %d, 0x%06X, 0x%06X},\n", e.name.c_str(), e.w, e.h, e.px, e.py,
                 e.probe, e.border);
  std::fprintf(out, "};\nconstexpr int32_t GraphicsManifestCount = %zu;\n", entries.size());
  return std::fclose(out) == 0;
}

bool WriteContactSheet(const std::string& path, const std::vector<SheetItem>& items, const FontFiles& fonts) {
  // Shelves: each picture over its name, left to right, a new row when the width is used up.
  struct Place {
    int32_t x, y;
  };
  std::vector<Place> places;
  const int32_t text_h = Paint_TextHeight(fonts, kSheetFont, "A");
  int32_t x = kSheetGap, y = kSheetGap, row_h = 0;
  for (const SheetItem& item : items) {
    const int32_t cell_w = std::max(item.picture->w, Paint_TextWidth(fonts, kSheetFont, item.name));
    const int32_t cell_h = item.picture->h + 2 + text_h;
    if (x + cell_w + kSheetGap > kSheetWidth && x > kSheetGap) {
      x = kSheetGap;
      y += row_h + kSheetGap;
      row_h = 0;
    }
    places.push_back({x, y});
    x += cell_w + kSheetGap;
    row_h = std::max(row_h, cell_h);
  }
  Canvas sheet(kSheetWidth, y + row_h + kSheetGap, kSheetGround);
  for (size_t i = 0; i < items.size(); ++i) {
    Paint_Copy(sheet, *items[i].picture, places[i].x, places[i].y);
    Paint_Text(sheet, fonts, kSheetFont, places[i].x, places[i].y + items[i].picture->h + 2, items[i].name, kSheetText);
  }
  return Paint_WriteBmp(path, sheet);
}
