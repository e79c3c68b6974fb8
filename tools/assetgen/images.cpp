// Widget and pattern pictures as 24-bit BMP files, and the manifest header of what was written.
#include "tools/assetgen/images.h"

#include <cstdio>

namespace {

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

// 3 x 5 digit shapes, one row per 3 bits, top row first.
const uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
constexpr int kDigitScale = 2;

bool DigitPixel(int digit, int col, int row) {
  return (kDigits[digit] >> (14 - (row * 3 + col))) & 1;
}

}  // namespace

bool WritePicture(const std::string& path, int32_t w, int32_t h, uint32_t body, uint32_t border,
                  int32_t number) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h, body);
  for (int32_t x = 0; x < w; ++x) px[x] = px[static_cast<size_t>(h - 1) * w + x] = border;
  for (int32_t y = 0; y < h; ++y) px[static_cast<size_t>(y) * w] = px[static_cast<size_t>(y) * w + w - 1] = border;
  if (number >= 0) {
    // The number in the top-left corner, clear of the centre pixel that tests probe.
    const std::string digits = std::to_string(number);
    const uint32_t ink = 0xFFFFFF;
    for (size_t i = 0; i < digits.size(); ++i) {
      const int d = digits[i] - '0';
      const int x0 = 3 + static_cast<int>(i) * 4 * kDigitScale;
      for (int row = 0; row < 5 * kDigitScale; ++row)
        for (int col = 0; col < 3 * kDigitScale; ++col)
          if (DigitPixel(d, col / kDigitScale, row / kDigitScale) && x0 + col < w - 1 && 3 + row < h - 1)
            px[static_cast<size_t>(3 + row) * w + x0 + col] = ink;
    }
  }
  const uint32_t row_bytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  const uint32_t data = row_bytes * static_cast<uint32_t>(h);
  std::vector<uint8_t> f;
  f.reserve(54 + data);
  f.push_back('B');
  f.push_back('M');
  Put32(f, 54 + data);
  Put32(f, 0);
  Put32(f, 54);
  Put32(f, 40);  // BITMAPINFOHEADER
  Put32(f, static_cast<uint32_t>(w));
  Put32(f, static_cast<uint32_t>(h));  // positive: bottom row first
  Put16(f, 1);
  Put16(f, 24);
  Put32(f, 0);  // uncompressed
  Put32(f, data);
  Put32(f, 2835);
  Put32(f, 2835);
  Put32(f, 0);
  Put32(f, 0);
  for (int32_t y = h - 1; y >= 0; --y) {
    const size_t start = f.size();
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = px[static_cast<size_t>(y) * w + x];
      f.push_back(c & 0xFF);
      f.push_back((c >> 8) & 0xFF);
      f.push_back((c >> 16) & 0xFF);
    }
    while (f.size() - start < row_bytes) f.push_back(0);
  }
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
  return std::fclose(out) == 0 && ok;
}

namespace {

enum class Look { Idle, Lit, Disabled, Blank };

Look LookOf(const std::string& n) {
  auto has = [&](const char* part) { return n.find(part) != std::string::npos; };
  if (has("_dis")) return Look::Disabled;
  if (has("blank")) return Look::Blank;
  if (has("_on") || has("p1") || has("_push")) return Look::Lit;
  if (has("_off") || has("p0")) return Look::Idle;
  return has("_down") ? Look::Lit : Look::Idle;
}

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

}  // namespace

uint32_t NamedBody(const std::string& name, int32_t index) {
  // The base says the state; the index (below 512) moves each component by up to 14, so no two
  // images share a body colour and the states stay apart.
  const uint32_t dr = (index & 7) * 2, dg = ((index >> 3) & 7) * 2, db = ((index >> 6) & 7) * 2;
  switch (LookOf(name)) {
    case Look::Lit: return Rgb(0xD0 + dr, 0xA0 + dg, 0x30 + db);
    case Look::Disabled: return Rgb(0x60 + dr, 0x60 + dg, 0x60 + db);
    case Look::Blank: return Rgb(0x18 + dr, 0x18 + dg, 0x20 + db);
    case Look::Idle: break;
  }
  return Rgb(0x30 + dr, 0x48 + dg, 0x70 + db);
}

uint32_t NamedBorder(const std::string& name) {
  switch (LookOf(name)) {
    case Look::Lit: return 0xFFFFFF;
    case Look::Disabled: return 0x404040;
    case Look::Blank: return 0x303030;
    case Look::Idle: break;
  }
  return 0xC0C0C0;
}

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
               "// Written by the asset generator: every picture under graphics/ with its size and the\n"
               "// colours of its centre pixel and of its border.\n"
               "#pragma once\n#include <cstdint>\n\n"
               "struct GraphicsManifestEntry {\n  const char* name;\n  int32_t w, h;\n"
               "  uint32_t probe;\n  uint32_t border;\n};\n\n"
               "constexpr GraphicsManifestEntry GraphicsManifest[] = {\n");
  for (const ManifestEntry& e : entries)
    std::fprintf(out, "    {\"%s\", %d, %d, 0x%06X, 0x%06X},\n", e.name.c_str(), e.w, e.h, e.probe, e.border);
  std::fprintf(out, "};\nconstexpr int32_t GraphicsManifestCount = %zu;\n", entries.size());
  return std::fclose(out) == 0;
}
