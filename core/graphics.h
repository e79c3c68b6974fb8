// Widget bitmaps: the named images and the wipe-pattern pictures under graphics/, loaded once at
// start-up in the display format and freed at exit.
#pragma once
#include <cstdint>

struct SDL_Surface;

// IMG_<name> for every image of core/graphics_images.inc, in loading order (IMG_10K_key_off ...).
enum GraphicsImageId : int32_t {
#define GRAPHICS_IMAGE(name) IMG_##name,
#include "core/graphics_images.inc"
#undef GRAPHICS_IMAGE
  IMG_COUNT
};

constexpr int32_t GraphicsNamedCount = 347;
constexpr int32_t GraphicsEarlyCount = 342;     // loaded before the pattern pictures, the rest after
constexpr int32_t GraphicsPatternCount = 4000;  // pattern numbers 0..3999
static_assert(IMG_COUNT == GraphicsNamedCount, "the image list holds 347 names");
static_assert(IMG_wdr1k == GraphicsEarlyCount, "the unit pictures load after the patterns");

// One surface per image (null when its file was not loaded); width and height are the surface's.
struct GraphicsImageSet {
  SDL_Surface* image[GraphicsNamedCount];      // by GraphicsImageId
  SDL_Surface* pattern[GraphicsPatternCount];  // by wipe-pattern number
};
extern GraphicsImageSet GraphicsImages;
extern const char* const GraphicsImageNames[GraphicsNamedCount];  // "BACK_off" ... by id

// "graphics/<name>.bmp" in the display format, or null (with one log line when the file cannot be
// loaded; silently when the conversion fails).
SDL_Surface* Graphics_Load(const char* name);
// Every named image and pattern picture, in loading order; registers Graphics_FreeAll at exit.
int32_t Graphics_LoadAll();
void Graphics_FreeAll();
// Replaces the 29 patterns that one switcher model draws differently ("ptn/<n>e"; swmenu4 "ptn/<n>m").
int32_t Graphics_LoadAltPatterns();

// Bounded look-ups: null for an id or pattern number out of range, or an image not loaded.
SDL_Surface* Graphics_Image(int32_t id);
SDL_Surface* Graphics_Pattern(int32_t number);
