// Writing the widget images, the pattern pictures and the manifest that tests read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ManifestEntry {
  std::string name;   // "BACK_off", "ptn/12", "ptn/1101e"
  int32_t w, h;
  uint32_t probe;     // 0xRRGGBB of the centre pixel
  uint32_t border;    // 0xRRGGBB of the 1-px border
};

// A w x h picture: a flat body, a 1-px border and optionally a number in the top-left corner.
// Written as an uncompressed 24-bit BMP; false when the file cannot be written.
bool WritePicture(const std::string& path, int32_t w, int32_t h, uint32_t body, uint32_t border,
                  int32_t number);

// Body and border colours: by state from the name, distinct per image index.
uint32_t NamedBody(const std::string& name, int32_t index);
uint32_t NamedBorder(const std::string& name);
// Pattern n's body; variant 0 for the regular picture, 'e' or 'm' for the alternates.
uint32_t PatternBody(int32_t n, char variant);
uint32_t PatternBorder(char variant);

bool WriteManifest(const std::string& path, const std::vector<ManifestEntry>& entries);
