// SDL screen for tests: dummy video driver, 32-bit 800 x 600 surface, kit start-up, pixel probes
// and the update-rectangle recorder.
#include "tests/support/screen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "core/graphics.h"
#include "tests/support/fixtures.h"

namespace {

// Sets up an 800 x 600 SDL screen for tests, reads its pixels as 0xRRGGBB values and records the
// rectangles reported as updated. TestScreen makes the surface and, if asked, starts the kit from
// the font directory; the counts and snapshots then read the screen through Probe. The recorder
// fills a file-wide list through a plain callback, so only one may live at a time.
constexpr int kWidth = 800, kHeight = 600, kDepth = 32;

// Runs fn with the working directory switched to dir.
template <typename Fn>
void InDir(const std::string& dir, Fn fn) {
  char previous[4096];
  const bool have_previous = getcwd(previous, sizeof previous) != nullptr;
  // If dir cannot be entered, fn still runs, in the current directory.
  if (chdir(dir.c_str()) != 0) {
    fn();
    return;
  }
  fn();
  // Going on in the wrong directory would break the relative paths of later tests, so the run
  // stops here.
  if (have_previous && chdir(previous) != 0) std::abort();
}

std::vector<UpdateRect>* g_rects = nullptr;

void Record(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (g_rects) g_rects->push_back({x, y, w, h});
}

}  // namespace

RgbColor SurfaceColourAt(const SDL_Surface* s, int32_t x, int32_t y) {
  const int bpp = s->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * bpp;
  Uint32 v = 0;
  switch (bpp) {
    case 1: v = *p; break;
    case 2: v = *reinterpret_cast<const Uint16*>(p); break;
    case 3: v = p[0] | (p[1] << 8) | (p[2] << 16); break;
    default: v = *reinterpret_cast<const Uint32*>(p); break;
  }
  Uint8 r, g, b;
  // SDL_GetRGB undoes the surface's own pixel layout, so colours from surfaces of different depths
  // compare equal: red 0, green 0x14 and blue 0x1E give 0x00141E.
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return (static_cast<RgbColor>(r) << 16) | (g << 8) | b;
}

TestScreen::TestScreen(bool kit, const std::string& font_dir) {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  surface_ = SDL_SetVideoMode(kWidth, kHeight, kDepth, SDL_SWSURFACE);
  if (!surface_ || !kit) return;
  InDir(font_dir.empty() ? AssetDir() : font_dir, [&] { kit_result_ = Draw_Init(surface_); });
}

TestScreen::~TestScreen() {
  Graphics_FreeAll();
  if (kit_result_ != 1) {
    if (GlyphWorkSurface) SDL_FreeSurface(GlyphWorkSurface);
    if (AlphaWorkSurface) SDL_FreeSurface(AlphaWorkSurface);
    if (SaveUnderSurface) SDL_FreeSurface(SaveUnderSurface);
    GlyphWorkSurface = AlphaWorkSurface = SaveUnderSurface = nullptr;
  }
  // The video surface belongs to SDL and goes with SDL_Quit, so the pointer is only cleared, not
  // freed.
  ScreenSurface = nullptr;
  SDL_Quit();
}

void TestScreen::LoadGraphics(const std::string& dir) const {
  InDir(dir.empty() ? AssetDir() : dir, [] { Graphics_LoadAll(); });
}

void TestScreen::Clear(RgbColor colour) const {
  if (!surface_) return;
  SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
}

RgbColor Probe(int32_t x, int32_t y) {
  const SDL_Surface* s = ScreenSurface ? ScreenSurface : SDL_GetVideoSurface();
  // Real colours have a zero top byte, so 0xFFFFFFFF off the screen never equals one.
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xFFFFFFFF;
  return SurfaceColourAt(s, x, y);
}

int32_t CountColour(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  int32_t n = 0;
  for (int32_t y = std::max(y0, 0); y <= std::min(y1, kHeight - 1); ++y)
    for (int32_t x = std::max(x0, 0); x <= std::min(x1, kWidth - 1); ++x)
      if (Probe(x, y) == colour) ++n;
  return n;
}

int32_t CountOther(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  // Clipped as in CountColour, or points off the screen would count as other: x from 790 to 809
  // gives a width of 10.
  const int32_t w = std::min(x1, kWidth - 1) - std::max(x0, 0) + 1;
  const int32_t h = std::min(y1, kHeight - 1) - std::max(y0, 0) + 1;
  if (w <= 0 || h <= 0) return 0;
  return w * h - CountColour(x0, y0, x1, y1, colour);
}

std::vector<RgbColor> Snapshot() {
  std::vector<RgbColor> out;
  out.reserve(kWidth * kHeight);
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) out.push_back(Probe(x, y));
  return out;
}

int32_t DiffCount(const std::vector<RgbColor>& a, const std::vector<RgbColor>& b, ScreenRect* box) {
  // The box starts inverted, so the first difference sets all four edges; with no difference it
  // stays {800, 600, -1, -1}.
  ScreenRect r = {kWidth, kHeight, -1, -1};
  int32_t n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++n;
    // Undoes Snapshot's row order: index 1605 is x 5, y 2.
    const int32_t x = static_cast<int32_t>(i % kWidth), y = static_cast<int32_t>(i / kWidth);
    r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
  }
  if (box) *box = r;
  return n;
}

UpdateRecorder::UpdateRecorder() {
  g_rects = new std::vector<UpdateRect>();
  Screen_SetUpdateObserver(Record);
}

UpdateRecorder::~UpdateRecorder() {
  // The observer is taken off before its list is freed.
  Screen_SetUpdateObserver(nullptr);
  delete g_rects;
  g_rects = nullptr;
}

const std::vector<UpdateRect>& UpdateRecorder::Rects() const { return *g_rects; }

void UpdateRecorder::Clear() { g_rects->clear(); }
