// The size of every widget image the asset generator writes, and the colours that make each one
// recognisable by a pixel probe.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ImageSize {
  int32_t w = 0;
  int32_t h = 0;
};

// The size of a named image, or {0, 0} when the table has none (the generator then fails).
ImageSize ImageSizeOf(const std::string& name);
// Names outside the loader's list that pages load themselves (written as graphics/<name>.bmp too).
const std::vector<std::string>& ExtraImageNames();

constexpr int32_t PatternW = 60;   // fits the DME cell picture area and the status-box symbol
constexpr int32_t PatternH = 46;
constexpr int32_t PatternCount = 4000;
// The pattern numbers that have alternates ("<n>e" for swmenu5, "<n>m" for swmenu4).
const std::vector<int32_t>& AlternatePatterns();
