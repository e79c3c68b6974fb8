// Widget bitmaps: loading the named images and pattern pictures once, the alternate patterns of
// one switcher model, and freeing them at exit.
#include "core/graphics.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "core/app.h"
#include "core/build_config.h"
#include "core/log.h"
#include "kit/draw.h"

GraphicsImageSet GraphicsImages;

const char* const GraphicsImageNames[GraphicsNamedCount] = {
#define GRAPHICS_IMAGE(name) #name,
#include "core/graphics_images.inc"
#undef GRAPHICS_IMAGE
};

namespace {

constexpr int32_t kLogCategory = 12;
constexpr size_t kPathSize = 256;  // "graphics/%s.bmp" is cut to 255 characters

// Patterns one switcher model draws differently: "ptn/<n>e" (swmenu5) or "ptn/<n>m" (swmenu4).
constexpr int32_t kAltPatterns[] = {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122, 1124, 1131,
                                    1132, 1133, 1135, 2605, 2606, 2607, 2608, 2625, 2626, 2627,
                                    2628, 2631, 2632, 2633, 2634, 2642, 2644, 2651, 2652};
static_assert(sizeof kAltPatterns / sizeof kAltPatterns[0] == 29, "29 alternate patterns");

bool g_free_registered = false;

void FreeSlot(SDL_Surface*& s) {
  if (s) SDL_FreeSurface(s);
  s = nullptr;
}

void LoadNamed(int32_t first, int32_t end) {
  for (int32_t id = first; id < end; ++id) {
    FreeSlot(GraphicsImages.image[id]);
    GraphicsImages.image[id] = Graphics_Load(GraphicsImageNames[id]);
  }
}

}  // namespace

SDL_Surface* Graphics_Load(const char* name) {
  char path[kPathSize];
  std::snprintf(path, sizeof path, "graphics/%s.bmp", name ? name : "");
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  SDL_Surface* loaded = file ? SDL_LoadBMP_RW(file, 1) : nullptr;
  if (!loaded) {
    Log(0, kLogCategory, "Can't load graphics file: [%s]", path);
    return nullptr;
  }
  SDL_Surface* converted = ScreenSurface ? SDL_ConvertSurface(loaded, ScreenSurface->format, SDL_SWSURFACE)
                                         : nullptr;
  SDL_FreeSurface(loaded);
  return converted;
}

int32_t Graphics_LoadAll() {
  LoadNamed(0, GraphicsEarlyCount);
  for (int32_t n = 0; n < GraphicsPatternCount; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "ptn/%d", n);
    FreeSlot(GraphicsImages.pattern[n]);
    GraphicsImages.pattern[n] = Graphics_Load(name);
  }
  LoadNamed(GraphicsEarlyCount, GraphicsNamedCount);
  // Registered after the kit's own exit handler, so the images go before the kit and SDL.
  if (!g_free_registered) {
    g_free_registered = true;
    App_AtExit(Graphics_FreeAll);
  }
  return 0;
}

void Graphics_FreeAll() {
  for (SDL_Surface*& s : GraphicsImages.image) FreeSlot(s);
  for (SDL_Surface*& s : GraphicsImages.pattern) FreeSlot(s);
}

int32_t Graphics_LoadAltPatterns() {
  const char suffix = build::FourMe ? 'm' : 'e';
  for (int32_t n : kAltPatterns) {
    char name[16];
    std::snprintf(name, sizeof name, "ptn/%d%c", n, suffix);
    FreeSlot(GraphicsImages.pattern[n]);
    GraphicsImages.pattern[n] = Graphics_Load(name);
  }
  return 0;
}

SDL_Surface* Graphics_Image(int32_t id) {
  return (id >= 0 && id < GraphicsNamedCount) ? GraphicsImages.image[id] : nullptr;
}

SDL_Surface* Graphics_Pattern(int32_t number) {
  return (number >= 0 && number < GraphicsPatternCount) ? GraphicsImages.pattern[number] : nullptr;
}
