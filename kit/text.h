// The ten bitmap fonts of font.dat / font_ofs.dat and every text drawing and measuring function.
#pragma once
#include <cstdint>

#include "kit/draw.h"

constexpr int32_t FontCount = 10;               // fonts 0..9
constexpr int32_t FontEntries = 128;            // [f][0] height, [f][1..127] glyph offsets
constexpr int32_t FontImageBytes = 120000;      // the most font.dat may hold
constexpr int32_t FontOffsetBytes = FontCount * FontEntries * 4;  // font_ofs.dat: 5120 bytes
constexpr int32_t FontMaxGlyphSize = 64;        // heights and widths fit the glyph work surface

extern uint8_t FontImage[FontImageBytes];
extern int32_t FontOffsetTable[FontCount][FontEntries];

// Reads "font.dat" and "font_ofs.dat" from the working directory and checks every glyph against
// what was read; called by Draw_Init. -1 when a file cannot be opened.
int32_t Font_Load();
// Height of a font (0 for a font number outside 0..9 or a font whose height was refused) and the
// width of one character (0 for a line break, a refused glyph and every byte from 127 up).
int32_t Font_Height(int32_t font);
int32_t Font_GlyphWidth(int32_t font, uint8_t ch);

// Drawing: the first glyph's top-left at (x, y); "\n" goes back to x, one font height down; the
// whole text stops at the first glyph that would leave the screen. -1 for a null text, else 0.
int32_t Draw_Text(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour);
int32_t Draw_TextUpd(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour);
// Stops the whole text at the first glyph that would make its line reach max_width.
int32_t Draw_TextClip(int32_t x, int32_t y, int32_t max_width, const char* text, int32_t font,
                      RgbColor colour);
int32_t Draw_TextClipUpd(int32_t x, int32_t y, int32_t max_width, const char* text, int32_t font,
                         RgbColor colour);
// The text, or the longest head of it that fits max_width followed by the suffix; -1 (nothing
// drawn) when it does not fit and the suffix is null, text and suffix exceed 31 characters, or
// not even the suffix fits.
int32_t Draw_TextFit(int32_t x, int32_t y, int32_t max_width, const char* text, const char* suffix,
                     int32_t font, RgbColor colour);
// Wrapped at width w inside height h, leaving out the first skip lines.
int32_t Draw_TextWrap(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t font,
                      RgbColor colour, int32_t skip);
int32_t Draw_TextWrapUpd(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t font,
                         RgbColor colour, int32_t skip);
// The pen advances by pitch after every glyph (keypad number displays).
int32_t Draw_TextPitchUpd(int32_t x, int32_t y, int32_t pitch, const char* text, int32_t font,
                          RgbColor colour);
// Every glyph in a cell of the given width, centred when narrower.
int32_t Draw_TextMono(int32_t x, int32_t y, int32_t cell, const char* text, int32_t font,
                      RgbColor colour);
// Centred in the inclusive box (a text larger than the box starts above and left of it).
int32_t Draw_TextCentered(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text,
                          int32_t font, RgbColor colour);
int32_t Draw_TextCenteredUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text,
                             int32_t font, RgbColor colour);
int32_t Draw_TextMonoCentered(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text,
                              int32_t font, RgbColor colour);

// Measuring. Text_Width: the widest line (1 for a null text). Text_Extent: height in the high 16
// bits, widest line in the low 16 bits (1 for a null text). Text_ExtentMono: the same with cells as
// wide as "W" (cell width stored in *cell; 1 and *cell untouched for a null text).
// Text_LineCount: lines when wrapped at width (0 for a null text).
int32_t Text_Width(const char* text, int32_t font);
int32_t Text_Extent(const char* text, int32_t font);
int32_t Text_ExtentMono(const char* text, int32_t font, int32_t* cell);
int32_t Text_LineCount(int32_t width, const char* text, int32_t font);
