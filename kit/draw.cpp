// Screen surface, work surfaces and drawing primitives over SDL 1.2.
#include "kit/draw.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/build_config.h"
#include "core/control_link.h"
#include "core/platform/path_root.h"
#include "kit/text.h"

SDL_Surface* ScreenSurface = nullptr;
int32_t ScreenW = 0;
int32_t ScreenH = 0;
SDL_Surface* SaveUnderSurface = nullptr;
SDL_Surface* AlphaWorkSurface = nullptr;
SDL_Surface* GlyphWorkSurface = nullptr;
SavedRectRecord SavedRect = {0, 0, 0, 0};

namespace {

constexpr Uint32 kRedMask = 0x00FF0000;
constexpr Uint32 kGreenMask = 0x0000FF00;
constexpr Uint32 kBlueMask = 0x000000FF;
constexpr Uint32 kAlphaMask = 0xFF000000;
constexpr int kGlyphSurfaceSize = 64;

ScreenUpdateObserver g_update_observer = nullptr;

bool OnScreen(int32_t x, int32_t y) { return x >= 0 && x < ScreenW && y >= 0 && y < ScreenH; }

Uint32 MapColour(RgbColor colour) {
  return SDL_MapRGB(ScreenSurface->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

int BytesPerPixel() { return ScreenSurface ? ScreenSurface->format->BytesPerPixel : 0; }

bool SupportedPixelSize(int bpp) { return bpp >= 1 && bpp <= 4; }

// Writes one mapped pixel; callers have checked that (x, y) is on the screen.
inline void PutPixel(int32_t x, int32_t y, Uint32 pixel, int bpp) {
  Uint8* p = static_cast<Uint8*>(ScreenSurface->pixels) + y * ScreenSurface->pitch + x * bpp;
  switch (bpp) {
    case 1: *p = static_cast<Uint8>(pixel); break;
    case 2: *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(pixel); break;
    case 3:  // stored low byte first, whatever the machine's byte order
      p[0] = pixel & 0xFF;
      p[1] = (pixel >> 8) & 0xFF;
      p[2] = (pixel >> 16) & 0xFF;
      break;
    default: *reinterpret_cast<Uint32*>(p) = pixel; break;
  }
}

inline void PutPixelChecked(int32_t x, int32_t y, Uint32 pixel, int bpp) {
  if (OnScreen(x, y)) PutPixel(x, y, pixel, bpp);
}

// Clamps a signed coordinate into SDL's 16-bit rectangle fields without wrapping.
Sint16 ToSint16(int32_t v) { return static_cast<Sint16>(std::clamp<int32_t>(v, -32768, 32767)); }

// Updates an (x, y, w, h) area through the one update function.
void UpdateArea(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0) return;
  Screen_UpdateRect(x, y, x + w - 1, y + h - 1);
}

// The screen area an SDL blit reported as written (w or h 0 when nothing was).
void UpdateSdlRect(const SDL_Rect& r) { UpdateArea(r.x, r.y, r.w, r.h); }

SDL_Surface* MakeWorkSurface() {
  SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, ScreenW, ScreenH, 32, kRedMask,
                                           kGreenMask, kBlueMask, kAlphaMask);
  if (!rgba) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurface(rgba, ScreenSurface->format, SDL_SWSURFACE | SDL_SRCALPHA);
  SDL_FreeSurface(rgba);
  return converted;
}

void FreeSurface(SDL_Surface*& s) {
  if (s) SDL_FreeSurface(s);
  s = nullptr;
}

enum class Pen { None, Right, Down };

// The line stepping every line form shares: double-precision slope, truncated run lengths.
// Thick forms extend pixels by pen - 1 to the right or downwards.
int32_t StepLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour, Pen pen_kind,
                 int32_t pen, bool early_stop) {
  if (!ScreenSurface) return -1;
  if (!OnScreen(x0, y0) || !OnScreen(x1, y1)) return 1;
  int32_t sx = x0, sy = y0, ex = x1, ey = y1;
  if (y0 > y1) {
    sx = x1, sy = y1, ex = x0, ey = y0;
  }
  const int32_t rows = std::abs(ey - sy) + 1;
  const int32_t cols = std::abs(ex - sx) + 1;
  const int32_t step = (ex >= sx) ? 1 : -1;
  const double slope = static_cast<double>(rows) / static_cast<double>(cols);
  const bool shallow = rows <= cols;
  const int bpp = BytesPerPixel();
  if (!SupportedPixelSize(bpp)) return -1;
  const Uint32 pixel = MapColour(colour);

  auto extend_down = [&](int32_t px, int32_t py) {
    for (int32_t i = 1; i < pen; ++i) PutPixelChecked(px, py + i, pixel, bpp);
  };
  auto plot = [&](int32_t px, int32_t py) {
    PutPixelChecked(px, py, pixel, bpp);
    if (pen_kind == Pen::Down && shallow) extend_down(px, py);
  };

  int32_t x = sx, y = sy, drawn = 0, sidesteps = 0, row = 0;
  while (row < rows) {
    plot(x, y);
    if (pen_kind == Pen::Right)
      for (int32_t i = 1; i < pen; ++i) PutPixelChecked(x + i, y, pixel, bpp);
    drawn += 1;
    row += 1;
    const int32_t t = static_cast<int32_t>(row / slope);
    if (shallow) {
      while (drawn < t) {
        x += step;
        plot(x, y);
        drawn += 1;
        if (early_stop && drawn > cols) break;
      }
      x += step;
    } else if (t > sidesteps) {
      if (pen_kind == Pen::Down) extend_down(x, y);
      x += step;
      sidesteps += 1;
    }
    y += 1;
  }
  return 0;
}

// Glyphs are blended on the screen's pixels directly when the screen is a 32-bit surface in the
// glyph work surface's own channel order and the library's per-pixel alpha blit is found, at
// start-up, to give what BlendCoverage gives; otherwise each glyph goes through that blit.
bool g_direct_glyphs = false;

// One glyph pixel of coverage a in colour rgb (0x00RRGGBB) over the pixel d, as the library's
// blit of a per-pixel alpha surface onto a 32-bit surface of the same channel order gives it: red
// and blue worked at once, each channel d + (s - d) * a / 256 rounded down, the unused byte kept.
inline Uint32 BlendCoveragePixel(Uint32 d, Uint32 rgb, Uint32 a) {
  if (a == 255) return rgb | (d & 0xFF000000u);
  const Uint32 s1 = rgb & 0x00FF00FFu, sg = rgb & 0x0000FF00u;
  Uint32 d1 = d & 0x00FF00FFu, dg = d & 0x0000FF00u;
  d1 = (d1 + ((s1 - d1) * a >> 8)) & 0x00FF00FFu;
  dg = (dg + ((sg - dg) * a >> 8)) & 0x0000FF00u;
  return d1 | dg | (d & 0xFF000000u);
}

void BlendCoverage(SDL_Surface* dst, int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* coverage,
                   Uint32 rgb) {
  for (int32_t r = 0; r < h; ++r) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + r) * dst->pitch) + x;
    for (int32_t c = 0; c < w; ++c, ++coverage)
      if (*coverage) row[c] = BlendCoveragePixel(row[c], rgb, *coverage);
  }
}

bool SameChannelsAsGlyphs(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s ? s->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Rmask == kRedMask && f->Gmask == kGreenMask &&
         f->Bmask == kBlueMask && f->Amask == 0 && !SDL_MUSTLOCK(s);
}

// Blends every coverage value in several colours over varied pixels both through the library and
// directly, on a surface in the screen's format; true when every pixel (its unused byte too) agrees.
bool DirectGlyphsMatchTheLibrary(SDL_Surface* screen, SDL_Surface* glyphs) {
  if (!SameChannelsAsGlyphs(screen) || !glyphs || glyphs->w < 16 || glyphs->h < 16) return false;
  constexpr int kSide = 16;  // 16 x 16 coverage values, 0 .. 255
  SDL_Surface* by_library = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
  SDL_Surface* direct = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
  bool same = by_library && direct && SameChannelsAsGlyphs(by_library) && SameChannelsAsGlyphs(direct);
  uint8_t coverage[kSide * kSide];
  for (int i = 0; i < kSide * kSide; ++i) coverage[i] = static_cast<uint8_t>(i);
  const Uint32 kColours[] = {0x000000, 0xFFFFFF, 0x123456, 0xFEDCBA, 0x80FF01, 0x01807F};
  for (Uint32 colour : kColours) {
    if (!same) break;
    for (int y = 0; y < kSide; ++y) {
      auto* a = reinterpret_cast<Uint32*>(static_cast<Uint8*>(by_library->pixels) + y * by_library->pitch);
      auto* b = reinterpret_cast<Uint32*>(static_cast<Uint8*>(direct->pixels) + y * direct->pitch);
      auto* g = reinterpret_cast<Uint32*>(static_cast<Uint8*>(glyphs->pixels) + y * glyphs->pitch);
      for (int x = 0; x < kSide; ++x) {
        const Uint32 v = static_cast<Uint32>(y * kSide + x) * 2654435761u ^ colour;
        a[x] = b[x] = (v & 0x00FFFFFFu) | ((x + y) % 3 == 0 ? 0xAB000000u : 0);
        g[x] = (static_cast<Uint32>(coverage[y * kSide + x]) << 24) | colour;
      }
    }
    SDL_Rect from = {0, 0, kSide, kSide};
    SDL_Rect to = {0, 0, 0, 0};
    SDL_BlitSurface(glyphs, &from, by_library, &to);
    BlendCoverage(direct, 0, 0, kSide, kSide, coverage, colour);
    for (int y = 0; y < kSide && same; ++y)
      same = std::memcmp(static_cast<Uint8*>(by_library->pixels) + y * by_library->pitch,
                         static_cast<Uint8*>(direct->pixels) + y * direct->pitch, kSide * 4) == 0;
  }
  FreeSurface(by_library);
  FreeSurface(direct);
  return same;
}

}  // namespace

int32_t Draw_Init(SDL_Surface* screen) {
  if (!screen) return -1;
  ScreenSurface = screen;
  ScreenW = screen->w;
  ScreenH = screen->h;
  std::printf("Screen Format = %d [bpp]\n", screen->format->BitsPerPixel);

  FreeSurface(SaveUnderSurface);
  FreeSurface(AlphaWorkSurface);
  FreeSurface(GlyphWorkSurface);
  SaveUnderSurface = MakeWorkSurface();
  AlphaWorkSurface = MakeWorkSurface();
  GlyphWorkSurface = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, kGlyphSurfaceSize, kGlyphSurfaceSize,
                                          32, kRedMask, kGreenMask, kBlueMask, kAlphaMask);
  // Without its work surfaces the kit cannot draw text or popups; refusing here ends the start-up
  // with the kit's message instead of a failure on the first draw.
  if (!SaveUnderSurface || !AlphaWorkSurface || !GlyphWorkSurface) {
    FreeSurface(SaveUnderSurface);
    FreeSurface(AlphaWorkSurface);
    FreeSurface(GlyphWorkSurface);
    return -1;
  }
  SavedRect = {0, 0, 0, 0};
  g_direct_glyphs = DirectGlyphsMatchTheLibrary(screen, GlyphWorkSurface);
  return Font_Load();
}

bool Draw_BlendCoverage(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* coverage, RgbColor colour) {
  // The screen's form is asked again: the debug keys' video mode switch changes the screen without
  // Draw_Init.
  if (!g_direct_glyphs || !coverage || ScreenSurface == nullptr || !SameChannelsAsGlyphs(ScreenSurface))
    return false;
  if (w <= 0 || h <= 0) return true;
  if (x < 0 || y < 0 || x + w > ScreenW || y + h > ScreenH) return false;
  BlendCoverage(ScreenSurface, x, y, w, h, coverage, colour & 0x00FFFFFFu);
  return true;
}

int32_t Draw_Quit() {
  FreeSurface(GlyphWorkSurface);
  FreeSurface(AlphaWorkSurface);
  FreeSurface(SaveUnderSurface);
  return Ctl_Send("quit");
}

int32_t Draw_Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  return StepLine(x0, y0, x1, y1, colour, Pen::None, 1, true);
}

int32_t Draw_LineUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  const int32_t r = Draw_Line(x0, y0, x1, y1, colour);
  if (r == 0) UpdateArea(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1);
  return r;
}

int32_t Draw_HLine(int32_t x, int32_t y, int32_t length, RgbColor colour) {
  if (!ScreenSurface) return -1;
  if (!OnScreen(x, y)) return 1;
  const int bpp = BytesPerPixel();
  if (!SupportedPixelSize(bpp)) return -1;
  length = std::min(length, ScreenW - x);
  const Uint32 pixel = MapColour(colour);
  for (int32_t i = 0; i < length; ++i) PutPixel(x + i, y, pixel, bpp);
  return 0;
}

int32_t Draw_HLineUpd(int32_t x, int32_t y, int32_t length, RgbColor colour) {
  const int32_t r = Draw_HLine(x, y, length, colour);
  if (r == 0) UpdateArea(x, y, std::min(length, ScreenW - x), 1);
  return r;
}

int32_t Draw_VLine(int32_t x, int32_t y, int32_t length, RgbColor colour) {
  if (!ScreenSurface) return -1;
  if (!OnScreen(x, y)) return 1;
  const int bpp = BytesPerPixel();
  if (!SupportedPixelSize(bpp)) return -1;
  length = std::min(length, ScreenH - y);
  const Uint32 pixel = MapColour(colour);
  for (int32_t i = 0; i < length; ++i) PutPixel(x, y + i, pixel, bpp);
  return 0;
}

int32_t Draw_VLineUpd(int32_t x, int32_t y, int32_t length, RgbColor colour) {
  const int32_t r = Draw_VLine(x, y, length, colour);
  if (r == 0) UpdateArea(x, y, 1, std::min(length, ScreenH - y));
  return r;
}

int32_t Draw_Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  Draw_HLine(x0, y0, x1 - x0 + 1, colour);
  Draw_HLine(x0, y1, x1 - x0 + 1, colour);
  Draw_VLine(x0, y0 + 1, y1 - y0 - 1, colour);
  Draw_VLine(x1, y0 + 1, y1 - y0 - 1, colour);
  return 0;
}

int32_t Draw_RectUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  Draw_HLineUpd(x0, y0, x1 - x0 + 1, colour);
  Draw_HLineUpd(x0, y1, x1 - x0 + 1, colour);
  Draw_VLineUpd(x0, y0 + 1, y1 - y0 - 1, colour);
  Draw_VLineUpd(x1, y0 + 1, y1 - y0 - 1, colour);
  return 0;
}

namespace {

// Limits a fill rectangle to the screen; false when nothing of it is on the screen.
bool LimitToScreen(int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, ScreenW - 1);
  y1 = std::min(y1, ScreenH - 1);
  return x0 <= x1 && y0 <= y1;
}

// A fill of a 32-bit surface writes the pixel word itself, several times faster than the library's
// fill (a whole page frame is nearly two megabytes); the rectangle is clipped as that fill clips it,
// to the surface's clip rectangle. Other depths go through the library.
void FillPixels(SDL_Surface* s, const SDL_Rect& r, Uint32 pixel) {
  if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) {
    SDL_Rect area = r;
    SDL_FillRect(s, &area, pixel);
    return;
  }
  const SDL_Rect& clip = s->clip_rect;
  const int32_t x0 = std::max<int32_t>(r.x, clip.x), y0 = std::max<int32_t>(r.y, clip.y);
  const int32_t x1 = std::min<int32_t>(r.x + r.w, clip.x + clip.w);
  const int32_t y1 = std::min<int32_t>(r.y + r.h, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return;
  // The first row pixel by pixel, every further row copied from it: a block copy is several
  // times faster than the store loop, and a page build fills most of the screen.
  const size_t width = static_cast<size_t>(x1 - x0);
  auto row = [s, x0](int32_t y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x0;
  };
  Uint32* first = row(y0);
  std::fill_n(first, width, pixel);
  for (int32_t y = y0 + 1; y < y1; ++y) std::memcpy(row(y), first, width * sizeof(Uint32));
}

int32_t FillLimited(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour, bool update) {
  if (x0 > x1) return -1;
  if (y0 > y1) return -2;
  if (!ScreenSurface) return 0;
  if (!LimitToScreen(x0, y0, x1, y1)) return 0;
  SDL_Rect r = {static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0 + 1),
                static_cast<Uint16>(y1 - y0 + 1)};
  FillPixels(ScreenSurface, r, MapColour(colour));
  if (update) Screen_UpdateRect(x0, y0, x1, y1);
  return 0;
}

// True for the 32-bit screen with 8-bit colour channels at whole bytes and no alpha channel, where
// a blend and a copy work on the pixels directly.
bool DirectScreen32(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s ? s->format : nullptr;
  if (!f || f->BytesPerPixel != 4 || f->Amask != 0 || SDL_MUSTLOCK(s)) return false;
  if (f->Rloss || f->Gloss || f->Bloss) return false;
  const int r = f->Rshift, g = f->Gshift, b = f->Bshift;
  return r % 8 == 0 && g % 8 == 0 && b % 8 == 0 && r < 32 && g < 32 && b < 32 && r != g && g != b && r != b;
}

// The blend of a surface-alpha blit of one colour over the screen, pixel for pixel as the blit
// gives it: each channel becomes (pixel * (256 - alpha) + colour * alpha) / 256, rounded down, and
// the unused byte is set; alpha 255 is the plain colour. Two channels are worked at once, each in
// its own 16 bits, where the sum (at most 255 * 256) cannot reach the next.
void BlendDirect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour, int32_t alpha) {
  const SDL_PixelFormat* f = ScreenSurface->format;
  const Uint32 a = static_cast<Uint32>(std::clamp(alpha, 0, 255));
  const Uint32 mapped = MapColour(colour);
  const Uint32 channels = f->Rmask | f->Gmask | f->Bmask;
  const Uint32 unused = ~channels;
  const Uint32 keep = 256 - a;
  const Uint32 even = (mapped & 0x00FF00FFu) * a;
  const Uint32 odd = ((mapped >> 8) & 0x00FF00FFu) * a;
  const int32_t w = x1 - x0 + 1;
  for (int32_t y = y0; y <= y1; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ScreenSurface->pixels) + y * ScreenSurface->pitch) + x0;
    if (a == 255) {
      for (int32_t i = 0; i < w; ++i) row[i] = mapped;
      continue;
    }
    auto blend = [&](Uint32 d) {
      const Uint32 lo = (((d & 0x00FF00FFu) * keep + even) >> 8) & 0x00FF00FFu;
      const Uint32 hi = ((((d >> 8) & 0x00FF00FFu) * keep + odd) >> 8) & 0x00FF00FFu;
      return ((lo | (hi << 8)) & channels) | unused;
    };
    // Four pixels a step, which the compiler turns into one vector operation where it can.
    int32_t i = 0;
    for (; i + 4 <= w; i += 4)
      for (int32_t k = 0; k < 4; ++k) row[i + k] = blend(row[i + k]);
    for (; i < w; ++i) row[i] = blend(row[i]);
  }
}

// A plain copy between two surfaces of the same direct 32-bit format, clipped as a blit clips it
// (to the source, then to the target's clip rectangle), which leaves the copied area in *dst as a
// blit does; any other pair goes through the blit.
void CopyRect(SDL_Surface* src, SDL_Rect* src_rect, SDL_Surface* dst, SDL_Rect* dst_rect) {
  const SDL_PixelFormat* sf = src->format;
  const SDL_PixelFormat* df = dst->format;
  const bool plain = !(src->flags & SDL_SRCCOLORKEY) && (!(src->flags & SDL_SRCALPHA) || sf->alpha == SDL_ALPHA_OPAQUE);
  if (!plain || src->locked || dst->locked || !DirectScreen32(src) || !DirectScreen32(dst) || sf->Rmask != df->Rmask || sf->Gmask != df->Gmask ||
      sf->Bmask != df->Bmask) {
    SDL_BlitSurface(src, src_rect, dst, dst_rect);
    return;
  }
  int32_t sx = src_rect->x, sy = src_rect->y, w = src_rect->w, h = src_rect->h;
  int32_t dx = dst_rect->x, dy = dst_rect->y;
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  w = std::min(w, src->w - sx);
  h = std::min(h, src->h - sy);
  const SDL_Rect& clip = dst->clip_rect;
  if (clip.x > dx) w -= clip.x - dx, sx += clip.x - dx, dx = clip.x;
  if (clip.y > dy) h -= clip.y - dy, sy += clip.y - dy, dy = clip.y;
  w = std::min(w, clip.x + clip.w - dx);
  h = std::min(h, clip.y + clip.h - dy);
  dst_rect->x = ToSint16(dx);
  dst_rect->y = ToSint16(dy);
  if (w <= 0 || h <= 0) {
    dst_rect->w = dst_rect->h = 0;
    return;
  }
  dst_rect->w = static_cast<Uint16>(w);
  dst_rect->h = static_cast<Uint16>(h);
  for (int32_t row = 0; row < h; ++row) {
    const Uint8* from = static_cast<const Uint8*>(src->pixels) + (sy + row) * src->pitch + sx * 4;
    Uint8* to = static_cast<Uint8*>(dst->pixels) + (dy + row) * dst->pitch + dx * 4;
    std::memmove(to, from, static_cast<size_t>(w) * 4);
  }
}

int32_t FillAlpha(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour, int32_t alpha,
                  bool update) {
  // An inverted rectangle covers nothing; the area is clipped first so that a rectangle reaching
  // past the work surface still blends all of its on-screen part.
  if (!ScreenSurface || !AlphaWorkSurface) return 0;
  if (x1 < x0 || y1 < y0) return 0;
  if (!LimitToScreen(x0, y0, x1, y1)) return 0;
  if (DirectScreen32(ScreenSurface)) {
    BlendDirect(x0, y0, x1, y1, colour, alpha);
    if (update) Screen_UpdateRect(x0, y0, x1, y1);
    return 0;
  }
  const Uint16 w = static_cast<Uint16>(x1 - x0 + 1);
  const Uint16 h = static_cast<Uint16>(y1 - y0 + 1);
  SDL_Rect work = {0, 0, w, h};
  SDL_FillRect(AlphaWorkSurface, &work, SDL_MapRGB(AlphaWorkSurface->format, (colour >> 16) & 0xFF,
                                                   (colour >> 8) & 0xFF, colour & 0xFF));
  SDL_SetAlpha(AlphaWorkSurface, SDL_SRCALPHA, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
  SDL_Rect dst = {static_cast<Sint16>(x0), static_cast<Sint16>(y0), 0, 0};
  SDL_BlitSurface(AlphaWorkSurface, &work, ScreenSurface, &dst);
  if (update) UpdateSdlRect(dst);
  return 0;
}

}  // namespace

int32_t Fill_Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  return FillLimited(x0, y0, x1, y1, colour, false);
}

int32_t Fill_RectUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  return FillLimited(x0, y0, x1, y1, colour, true);
}

int32_t Fill_RectAlpha(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour, int32_t alpha) {
  return FillAlpha(x0, y0, x1, y1, colour, alpha, false);
}

int32_t Fill_RectAlphaUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour,
                          int32_t alpha) {
  return FillAlpha(x0, y0, x1, y1, colour, alpha, true);
}

int32_t Fill_ShadowAlpha(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t bx0, int32_t by0,
                         int32_t bx1, int32_t by1, RgbColor colour, int32_t alpha) {
  if (x1 < x0 || y1 < y0) return 0;
  // The body's part inside the shadow; when they do not meet, the whole shadow is blended.
  const int32_t hx0 = std::max(x0, bx0), hy0 = std::max(y0, by0);
  const int32_t hx1 = std::min(x1, bx1), hy1 = std::min(y1, by1);
  if (hx0 > hx1 || hy0 > hy1) return FillAlpha(x0, y0, x1, y1, colour, alpha, false);
  // The bands above and below the body, then the pieces left and right of it.
  if (y0 < hy0) FillAlpha(x0, y0, x1, hy0 - 1, colour, alpha, false);
  if (hy1 < y1) FillAlpha(x0, hy1 + 1, x1, y1, colour, alpha, false);
  if (x0 < hx0) FillAlpha(x0, hy0, hx0 - 1, hy1, colour, alpha, false);
  if (hx1 < x1) FillAlpha(hx1 + 1, hy0, x1, hy1, colour, alpha, false);
  return 0;
}

int32_t Draw_SlantBoxH(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, RgbColor colour) {
  Draw_HLine(x0, y0, width - 1, colour);
  Draw_HLine(x1, y1, width - 1, colour);
  Draw_Line(x0, y0, x1, y1, colour);
  Draw_Line(x0 + width - 1, y0, x1 + width - 1, y1, colour);
  return 0;
}

int32_t Draw_SlantBoxHUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width,
                          RgbColor colour) {
  Draw_HLineUpd(x0, y0, width - 1, colour);
  Draw_HLineUpd(x1, y1, width - 1, colour);
  Draw_LineUpd(x0, y0, x1, y1, colour);
  Draw_LineUpd(x0 + width - 1, y0, x1 + width - 1, y1, colour);
  return 0;
}

int32_t Draw_SlantBoxV(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height,
                       RgbColor colour) {
  Draw_VLine(x0, y0, height - 1, colour);
  Draw_VLine(x1, y1, height - 1, colour);
  Draw_Line(x0, y0, x1, y1, colour);
  Draw_Line(x0, y0 + height - 1, x1, y1 + height - 1, colour);
  return 0;
}

int32_t Draw_SlantBoxVUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height,
                          RgbColor colour) {
  Draw_VLineUpd(x0, y0, height - 1, colour);
  Draw_VLineUpd(x1, y1, height - 1, colour);
  Draw_LineUpd(x0, y0, x1, y1, colour);
  Draw_LineUpd(x0, y0 + height - 1, x1, y1 + height - 1, colour);
  return 0;
}

int32_t Draw_ThickLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen, RgbColor colour) {
  return StepLine(x0, y0, x1, y1, colour, Pen::Right, pen, false);
}

int32_t Draw_ThickLineUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen,
                          RgbColor colour) {
  const int32_t r = Draw_ThickLine(x0, y0, x1, y1, pen, colour);
  if (r == 0)
    UpdateArea(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + pen + 1, std::abs(y1 - y0) + 1);
  return r;
}

int32_t Draw_ThickLineV(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen, RgbColor colour) {
  return StepLine(x0, y0, x1, y1, colour, Pen::Down, pen, false);
}

int32_t Draw_ThickLineVUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen,
                           RgbColor colour) {
  const int32_t r = Draw_ThickLineV(x0, y0, x1, y1, pen, colour);
  if (r == 0)
    UpdateArea(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + pen + 1);
  return r;
}

namespace {

// Blits the whole image to (x, y); dst receives the clipped area SDL wrote.
void BlitAt(SDL_Surface* image, int32_t x, int32_t y, SDL_Rect* dst) {
  *dst = {ToSint16(x), ToSint16(y), 0, 0};
  if (x >= ScreenW || y >= ScreenH || x + image->w <= 0 || y + image->h <= 0) return;
  // The pictures are in the screen's own format, so this is mostly the row copy: SDL's copy
  // blit writes past the cache, which costs the page build more than the copy itself.
  SDL_Rect whole = {0, 0, static_cast<Uint16>(image->w), static_cast<Uint16>(image->h)};
  CopyRect(image, &whole, ScreenSurface, dst);
}

int32_t BlitImage(int32_t x, int32_t y, SDL_Surface* image, bool update) {
  if (!image) return 1;
  if (!ScreenSurface) return 0;
  SDL_Rect dst;
  BlitAt(image, x, y, &dst);
  if (update) UpdateSdlRect(dst);
  return 0;
}

int32_t BlitImageAlpha(int32_t x, int32_t y, SDL_Surface* image, int32_t alpha, bool update) {
  if (!image) return 1;
  if (!ScreenSurface || !AlphaWorkSurface) return 0;
  SDL_Rect to_work = {0, 0, 0, 0};
  SDL_BlitSurface(image, nullptr, AlphaWorkSurface, &to_work);
  SDL_SetAlpha(AlphaWorkSurface, SDL_SRCALPHA, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
  SDL_Rect src = {0, 0, static_cast<Uint16>(std::min(image->w, AlphaWorkSurface->w)),
                  static_cast<Uint16>(std::min(image->h, AlphaWorkSurface->h))};
  SDL_Rect dst = {ToSint16(x), ToSint16(y), 0, 0};
  if (x < ScreenW && y < ScreenH && x + src.w > 0 && y + src.h > 0)
    SDL_BlitSurface(AlphaWorkSurface, &src, ScreenSurface, &dst);
  else
    dst.w = dst.h = 0;
  if (update) UpdateSdlRect(dst);
  return 0;
}

// Raw copy of every second pixel: the image must share the screen's pixel size.
template <typename Pixel>
void CopyHalf(const SDL_Surface* src, SDL_Surface* dst, int32_t dx, int32_t dy, int32_t i0, int32_t j0,
              int32_t i1, int32_t j1) {
  for (int32_t j = j0; j < j1; ++j) {
    const Pixel* in = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(src->pixels) + 2 * j * src->pitch);
    Pixel* out = reinterpret_cast<Pixel*>(static_cast<Uint8*>(dst->pixels) + (dy + j) * dst->pitch) + dx;
    for (int32_t i = i0; i < i1; ++i) out[i] = in[2 * i];
  }
}

// Copies the half-size image into dst at (dx, dy), limited to dst's bounds.
bool HalfInto(const SDL_Surface* src, SDL_Surface* dst, int32_t dx, int32_t dy) {
  const int bpp = src->format->BytesPerPixel;
  if (bpp != dst->format->BytesPerPixel) return false;
  if (bpp != 1 && bpp != 2 && bpp != 4) return false;
  const int32_t hw = src->w / 2, hh = src->h / 2;
  const int32_t i0 = std::max(0, -dx), j0 = std::max(0, -dy);
  const int32_t i1 = std::min(hw, dst->w - dx), j1 = std::min(hh, dst->h - dy);
  if (i0 >= i1 || j0 >= j1) return true;
  switch (bpp) {
    case 1: CopyHalf<Uint8>(src, dst, dx, dy, i0, j0, i1, j1); break;
    case 2: CopyHalf<Uint16>(src, dst, dx, dy, i0, j0, i1, j1); break;
    default: CopyHalf<Uint32>(src, dst, dx, dy, i0, j0, i1, j1); break;
  }
  return true;
}

}  // namespace

int32_t Blit_Surface(int32_t x, int32_t y, SDL_Surface* image) { return BlitImage(x, y, image, false); }

int32_t Blit_SurfaceUpd(int32_t x, int32_t y, SDL_Surface* image) { return BlitImage(x, y, image, true); }

int32_t Blit_SurfaceAlpha(int32_t x, int32_t y, SDL_Surface* image, int32_t alpha) {
  return BlitImageAlpha(x, y, image, alpha, false);
}

int32_t Blit_SurfaceAlphaUpd(int32_t x, int32_t y, SDL_Surface* image, int32_t alpha) {
  return BlitImageAlpha(x, y, image, alpha, true);
}

// Clipped at the screen edge: an unclipped half copy near the edge would write past the screen.
int32_t Blit_Half(int32_t x, int32_t y, SDL_Surface* image) {
  if (!image || !ScreenSurface) return -1;
  return HalfInto(image, ScreenSurface, x, y) ? 0 : -1;
}

int32_t Blit_HalfUpd(int32_t x, int32_t y, SDL_Surface* image) {
  const int32_t r = Blit_Half(x, y, image);
  if (r == 0) UpdateArea(x, y, image->w / 2, image->h / 2);
  return r;
}

SDL_Surface* Surface_MakeHalf(SDL_Surface* image) {
  if (!image || !ScreenSurface) return nullptr;
  const int bpp = image->format->BytesPerPixel;
  if (bpp != 1 && bpp != 2 && bpp != 4) return nullptr;
  SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, image->w / 2, image->h / 2, 32, kRedMask, kGreenMask,
                                          kBlueMask, 0);
  if (!rgb) return nullptr;
  SDL_Surface* half = SDL_ConvertSurface(rgb, ScreenSurface->format, SDL_SWSURFACE);
  SDL_FreeSurface(rgb);
  if (!half) return nullptr;
  if (!HalfInto(image, half, 0, 0)) {
    SDL_FreeSurface(half);
    return nullptr;
  }
  return half;
}

int32_t Screen_UpdateAll() { return Screen_UpdateRect(0, 0, ScreenW - 1, ScreenH - 1); }

int32_t Screen_UpdateRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (!ScreenSurface) return 0;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, ScreenW - 1);
  y1 = std::min(y1, ScreenH - 1);
  const int32_t w = x1 - x0 + 1, h = y1 - y0 + 1;
  // SDL reads an all-zero rectangle as "the whole screen" and does not clip; an empty area is
  // simply nothing to show.
  if (w <= 0 || h <= 0) return 0;
  if (g_update_observer) g_update_observer(x0, y0, w, h);
  SDL_UpdateRect(ScreenSurface, x0, y0, static_cast<Uint32>(w), static_cast<Uint32>(h));
  return 0;
}

void Screen_SetUpdateObserver(ScreenUpdateObserver observer) { g_update_observer = observer; }

int32_t Screen_SaveRect(int16_t x, int16_t y, uint16_t w, uint16_t h) {
  SavedRect = {x, y, w, h};
  if (!ScreenSurface || !SaveUnderSurface) return 0;
  SDL_Rect src = {x, y, w, h};
  SDL_Rect dst = {0, 0, 0, 0};
  CopyRect(ScreenSurface, &src, SaveUnderSurface, &dst);
  return 0;
}

int32_t Screen_RestoreRect() {
  if (!ScreenSurface || !SaveUnderSurface) return 0;
  SDL_Rect src = {0, 0, SavedRect.w, SavedRect.h};
  SDL_Rect dst = {SavedRect.x, SavedRect.y, 0, 0};
  CopyRect(SaveUnderSurface, &src, ScreenSurface, &dst);
  SavedRect.w = dst.w;
  SavedRect.h = dst.h;
  UpdateSdlRect(dst);
  return 0;
}

int32_t Screen_RestoreRectAt(int16_t x, int16_t y) {
  SavedRect.x = x;
  SavedRect.y = y;
  return Screen_RestoreRect();
}

int32_t Screen_RepeatRow(int32_t y0, int32_t y1) {
  if (!ScreenSurface || y0 < 0 || y0 >= ScreenH) return 0;
  y1 = std::min(y1, ScreenH - 1);
  if (y1 <= y0) return 0;
  SDL_Surface* s = ScreenSurface;
  const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
  if (SDL_MUSTLOCK(s) && !locked) return 0;
  Uint8* first = static_cast<Uint8*>(s->pixels) + y0 * s->pitch;
  const size_t row = static_cast<size_t>(ScreenW) * s->format->BytesPerPixel;
  const size_t rows = static_cast<size_t>(y1 - y0 + 1);
  if (row == s->pitch) {
    // Doubling blocks: every copy reads rows already written and writes as many again. Large block
    // copies store without fetching the lines they overwrite, which row-sized ones do not.
    for (size_t done = 1; done < rows;) {
      const size_t n = std::min(done, rows - done);
      std::memcpy(first + done * row, first, n * row);
      done += n;
    }
  } else {
    for (size_t r = 1; r < rows; ++r) std::memcpy(first + r * s->pitch, first, row);
  }
  if (locked) SDL_UnlockSurface(s);
  return 0;
}

int32_t Screen_UpdateSavedRect() {
  UpdateArea(SavedRect.x, SavedRect.y, SavedRect.w, SavedRect.h);
  return 0;
}

namespace {

// A loaded picture as a new image in the screen's pixel format; the loaded one is freed.
SDL_Surface* InScreenFormat(SDL_Surface* loaded) {
  if (!loaded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurface(loaded, ScreenSurface->format, SDL_SWSURFACE);
  SDL_FreeSurface(loaded);
  return converted;
}

}  // namespace

SDL_Surface* Image_LoadBMP(const char* path) {
  if (!path || !ScreenSurface) return nullptr;
  return InScreenFormat(SDL_LoadBMP(DevicePath(path).c_str()));
}

SDL_Surface* Image_LoadBMPRW(const char* path) {
  if (!path || !ScreenSurface) return nullptr;
  SDL_RWops* file = SDL_RWFromFile(DevicePath(path).c_str(), "rb");
  if (!file) return nullptr;
  return InScreenFormat(SDL_LoadBMP_RW(file, 1));  // 1: the loader closes the file, read or not
}
