// Screen surface, work surfaces and drawing primitives: lines, outlines, fills, alpha fills, blits,
// half-size copies, the one save-under rectangle, BMP loading and screen updates.
#pragma once
#include <cstdint>

struct SDL_Surface;

// 0x00RRGGBB; the top byte is ignored. Mapped to the screen's pixel format at every call.
using RgbColor = uint32_t;

// Rectangles are inclusive corners on the screen (a one-pixel rectangle has x0 = x1, y0 = y1).
struct ScreenRect {
  int32_t x0, y0, x1, y1;
};

// The one remembered save-under rectangle.
struct SavedRectRecord {
  int16_t x, y;
  uint16_t w, h;
};

// Kit state, one instance for the whole run (created by Draw_Init, freed by Draw_Quit).
extern SDL_Surface* ScreenSurface;
extern int32_t ScreenW;
extern int32_t ScreenH;
extern SDL_Surface* SaveUnderSurface;
extern SDL_Surface* AlphaWorkSurface;
extern SDL_Surface* GlyphWorkSurface;  // 64 x 64, 32 bits, per-pixel alpha; used by the text drawing
extern SavedRectRecord SavedRect;

// Start-up and exit. Draw_Init: 0, or -1 when a font file cannot be opened or a work surface cannot
// be made (the caller then prints "Couldn't initialize PXD.\n" and exits 1). Draw_Quit frees the
// work surfaces and sends "quit" on the control link; returns the result of that send.
int32_t Draw_Init(SDL_Surface* screen);
int32_t Draw_Quit();

// Blends a glyph's coverage (w x h values 0..255, row by row) in the colour at (x, y) on the
// screen's pixels directly, pixel for pixel as blitting it through GlyphWorkSurface does. False
// (nothing drawn) when the screen has no such direct form or the glyph leaves the screen: the
// caller then blits it.
bool Draw_BlendCoverage(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* coverage, RgbColor colour);

// Lines take two inclusive end points; 1 when an end point is off screen (nothing drawn),
// -1 for an unsupported pixel size, else 0.
int32_t Draw_Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
int32_t Draw_LineUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
// Horizontal and vertical runs from (x, y); the length is cut at the screen edge.
int32_t Draw_HLine(int32_t x, int32_t y, int32_t length, RgbColor colour);
int32_t Draw_HLineUpd(int32_t x, int32_t y, int32_t length, RgbColor colour);
int32_t Draw_VLine(int32_t x, int32_t y, int32_t length, RgbColor colour);
int32_t Draw_VLineUpd(int32_t x, int32_t y, int32_t length, RgbColor colour);
int32_t Draw_Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
int32_t Draw_RectUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);

// Filled rectangle, corners limited to the screen: -1 when x0 > x1, -2 when y0 > y1, else 0.
int32_t Fill_Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
int32_t Fill_RectUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
// The colour blended over the rectangle with alpha 0..255 (0 leaves the screen, 255 paints).
int32_t Fill_RectAlpha(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour, int32_t alpha);
int32_t Fill_RectAlphaUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour,
                          int32_t alpha);
// A drop shadow under a box: the rectangle (x0, y0)-(x1, y1) blended as Fill_RectAlpha blends it,
// except where it lies inside the body (bx0, by0)-(bx1, by1), which the caller fills with a plain
// colour next. The screen ends the same as blending the whole rectangle first, without blending
// the pixels the body covers.
int32_t Fill_ShadowAlpha(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t bx0, int32_t by0,
                         int32_t bx1, int32_t by1, RgbColor colour, int32_t alpha);

// Parallelograms: two horizontal edges of the given width (H) or vertical edges of the given
// height (V) joined by two slanted lines.
int32_t Draw_SlantBoxH(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, RgbColor colour);
int32_t Draw_SlantBoxHUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width,
                          RgbColor colour);
int32_t Draw_SlantBoxV(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height,
                       RgbColor colour);
int32_t Draw_SlantBoxVUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t height,
                          RgbColor colour);
// Lines with a pen: extended pen-1 pixels to the right (ThickLine) or downwards (ThickLineV).
int32_t Draw_ThickLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen, RgbColor colour);
int32_t Draw_ThickLineUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen,
                          RgbColor colour);
int32_t Draw_ThickLineV(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen, RgbColor colour);
int32_t Draw_ThickLineVUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen,
                           RgbColor colour);

// Image copies with the top-left corner at (x, y), clipped to the screen; 1 for a null image.
int32_t Blit_Surface(int32_t x, int32_t y, SDL_Surface* image);
int32_t Blit_SurfaceUpd(int32_t x, int32_t y, SDL_Surface* image);
int32_t Blit_SurfaceAlpha(int32_t x, int32_t y, SDL_Surface* image, int32_t alpha);
int32_t Blit_SurfaceAlphaUpd(int32_t x, int32_t y, SDL_Surface* image, int32_t alpha);
// Half-size copy (every second pixel); -1 for a 3-byte or unsupported pixel size or a null image.
int32_t Blit_Half(int32_t x, int32_t y, SDL_Surface* image);
int32_t Blit_HalfUpd(int32_t x, int32_t y, SDL_Surface* image);
// A new half-size image (the caller frees it); null for a 3-byte or unsupported pixel size.
SDL_Surface* Surface_MakeHalf(SDL_Surface* image);

// Making the screen visible. Every update of the display goes through Screen_UpdateRect.
int32_t Screen_UpdateAll();
int32_t Screen_UpdateRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Called with every rectangle (x, y, w, h) handed to the display; null removes it (tests watch it).
using ScreenUpdateObserver = void (*)(int32_t x, int32_t y, int32_t w, int32_t h);
void Screen_SetUpdateObserver(ScreenUpdateObserver observer);

// The one save-under rectangle: a second save replaces the first.
int32_t Screen_SaveRect(int16_t x, int16_t y, uint16_t w, uint16_t h);
int32_t Screen_RestoreRect();
int32_t Screen_RestoreRectAt(int16_t x, int16_t y);
// Shows the saved rectangle's area of the screen (a popup drawn over it).
int32_t Screen_UpdateSavedRect();
// Copies screen row y0, the whole width, into every row below it down to y1 (cut at the bottom of
// the screen): the rows end as filling them with row y0's pixels would leave them. Where the rows
// lie end to end in memory they are copied as whole blocks. Nothing is shown (no update).
int32_t Screen_RepeatRow(int32_t y0, int32_t y1);

// A BMP file as a new image in the screen's pixel format (the caller frees it); null when the
// file cannot be read. Pass the path as the device names it: an absolute path is opened through
// DevicePath here, so callers do not resolve it themselves.
SDL_Surface* Image_LoadBMP(const char* path);
// The same loader, reading the file through an SDL file stream that it opens and closes itself. It
// is part of the kit's interface with the same arguments and results; the program calls only
// Image_LoadBMP.
SDL_Surface* Image_LoadBMPRW(const char* path);
