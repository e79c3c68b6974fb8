// The pattern pictures' colours, the manifest header of what was written and the contact sheet.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/fonts.h"
#include "tools/assetgen/paint.h"

struct ManifestEntry {
  std::string name;    // "BACK_off", "ptn/12", "ptn/1101e"
  int32_t w, h;
  int32_t px, py;      // the probe point: a body pixel
  uint32_t probe;      // 0xRRGGBB at the probe point, no other picture's
  uint32_t border;     // 0xRRGGBB of the top-left pixel
};

// Pattern n's body; variant 0 for the regular picture, 'e' or 'm' for the alternates.
uint32_t PatternBody(int32_t n, char variant);
uint32_t PatternBorder(char variant);

bool WriteManifest(const std::string& path, const std::vector<ManifestEntry>& entries);

// One picture of every given picture with its name under it, in rows.
struct SheetItem {
  std::string name;
  const Canvas* picture;
};
bool WriteContactSheet(const std::string& path, const std::vector<SheetItem>& items, const FontFiles& fonts);
