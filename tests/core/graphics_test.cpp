// The generated assets and the widget bitmap loader: font files, every named image with its
// manifest size and colours, pattern pictures, the alternate patterns and freeing.
#include "core/graphics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/log.h"
#include "graphics_manifest.h"
#include "kit/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

// Finds an entry by exact name, comparing along the table in order. The pointer leads into the
// manifest itself, so nobody frees it; an unknown name gives null. Patterns are listed under names
// such as "ptn/7".
const GraphicsManifestEntry* FindInManifest(const std::string& name) {
  for (const GraphicsManifestEntry& e : GraphicsManifest)
    if (name == e.name) return &e;
  return nullptr;
}

// Gives the pixel as 0xRRGGBB whatever the surface's own layout: red 0x12, green 0x34, blue 0x56
// become 0x123456. The point must lie inside the surface, as nothing here checks it.
RgbColor PixelOf(SDL_Surface* s, int x, int y) {
  Uint32 v = 0;
  // Rows are stepped by pitch, not by width, because a row may end in padding. Only the pixel's
  // own bytes are copied, so the rest of the zeroed value stays 0.
  std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return (static_cast<RgbColor>(r) << 16) | (g << 8) | b;
}

// True when the surface has the manifest's size, its colour at the probe point and at the
// top-left corner.
bool MatchesManifest(SDL_Surface* s, const std::string& name) {
  const GraphicsManifestEntry* e = FindInManifest(name);
  // A failed load or an unlisted name counts as a mismatch, so tests can pass a loader's result
  // straight in.
  if (!s || !e) return false;
  // The size is compared first: the && chain then keeps the probe point from being read in a
  // surface of another size.
  return s->w == e->w && s->h == e->h && PixelOf(s, e->px, e->py) == e->probe && PixelOf(s, 0, 0) == e->border;
}

// Reads four bytes, lowest first: 00 02 00 00 gives 512. The cast to uint8_t stops a byte of 0x80
// or more from being sign-extended over the higher bits. The caller makes sure that at + 3 is
// inside the string.
int32_t LE32(const std::string& bytes, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

}  // namespace

TEST(GeneratedAssets, FontFilesHaveTheFormatTheKitReads) {
  const std::string ofs = ReadFile(AssetDir() + "/font_ofs.dat");
  const std::string image = ReadFile(AssetDir() + "/font.dat");
  // 5120 bytes are ten tables of 128 four-byte entries. The test stops here on another size
  // because LE32 indexes without a check.
  ASSERT_EQ(ofs.size(), 5120u);
  EXPECT_LE(image.size(), 120000u);
  TestScreen screen;
  ASSERT_EQ(screen.KitResult(), 0);
  for (int f = 0; f < FontCount; ++f) {
    // Entry 0 of a font's table is its height, not an offset, so the glyph loop starts at 1.
    const int32_t h = LE32(ofs, f * 512);
    EXPECT_GE(h, 1) << f;
    EXPECT_LE(h, 64) << f;
    EXPECT_EQ(Font_Height(f), h);
    for (int ch = 1; ch < 127; ++ch) {
      // A glyph ends where the next one begins, so the loop stops at 126, whose end is entry 127.
      const int32_t begin = LE32(ofs, (f * 128 + ch) * 4), end = LE32(ofs, (f * 128 + ch + 1) * 4);
      EXPECT_LE(begin, end) << f << " " << ch;
      EXPECT_LE(end, static_cast<int32_t>(image.size())) << f << " " << ch;
      // The glyph's byte count over its height is its width: 96 bytes at height 12 make it 8 wide.
      const int32_t width = (end - begin) / h;
      if (ch < 32) {
        EXPECT_EQ(width, 0) << f << " " << ch;
      } else {
        // Accepted by the kit's check: it measures what the table says.
        EXPECT_GE(width, 1) << f << " " << ch;
        EXPECT_EQ(Font_GlyphWidth(f, static_cast<uint8_t>(ch)), width) << f << " " << ch;
      }
    }
  }
  EXPECT_LE(Text_Width("7331", 9), 46);
  for (char d = '0'; d <= '9'; ++d) EXPECT_LE(Font_GlyphWidth(9, static_cast<uint8_t>(d)), 11);
}

TEST(GeneratedAssets, EveryNamedImageExistsWithItsManifestSize) {
  ASSERT_EQ(static_cast<int32_t>(sizeof GraphicsImageNames / sizeof GraphicsImageNames[0]), 347);
  for (const char* name : GraphicsImageNames) {
    const GraphicsManifestEntry* e = FindInManifest(name);
    ASSERT_NE(e, nullptr) << name;
    SDL_Surface* s = SDL_LoadBMP((AssetDir() + "/graphics/" + name + ".bmp").c_str());
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->w, e->w) << name;
    EXPECT_EQ(s->h, e->h) << name;
    SDL_FreeSurface(s);
  }
  // Spot checks that the IMG_ constants still index the name table; an entry inserted in only one
  // of them would shift the names.
  EXPECT_STREQ(GraphicsImageNames[IMG_BACK_off], "BACK_off");
  EXPECT_STREQ(GraphicsImageNames[IMG_10K_close_off], "10K_close_off");
  EXPECT_STREQ(GraphicsImageNames[IMG_wdr1k], "wdr1k");
  EXPECT_STREQ(GraphicsImageNames[IMG_swr], "swr");
}

TEST(GraphicsLoader, LoadsEveryImageInTheDisplayFormat) {
  TestScreen screen;
  screen.LoadGraphics();
  for (int32_t id = 0; id < GraphicsNamedCount; ++id) {
    SDL_Surface* s = Graphics_Image(id);
    ASSERT_NE(s, nullptr) << GraphicsImageNames[id];
    EXPECT_EQ(s->format->BitsPerPixel, 32);
    EXPECT_TRUE(MatchesManifest(s, GraphicsImageNames[id])) << GraphicsImageNames[id];
  }
  for (int32_t n = 0; n < GraphicsPatternCount; ++n)
    ASSERT_TRUE(MatchesManifest(Graphics_Pattern(n), "ptn/" + std::to_string(n))) << n;
  EXPECT_EQ(Graphics_Image(-1), nullptr);
  EXPECT_EQ(Graphics_Image(GraphicsNamedCount), nullptr);
  EXPECT_EQ(Graphics_Pattern(4000), nullptr);
  EXPECT_EQ(Graphics_Pattern(-5), nullptr);

  // Blitting an image leaves its probe colour on the screen, so a probe tells which was drawn.
  Blit_Surface(100, 100, Graphics_Image(IMG_SB_up_on));
  const GraphicsManifestEntry* up = FindInManifest("SB_up_on");
  EXPECT_EQ(Probe(100 + up->px, 100 + up->py), up->probe);
  // The probe above tells the two states apart only if their colours differ.
  EXPECT_NE(FindInManifest("SB_up_on")->probe, FindInManifest("SB_up_off")->probe);
}

TEST(GraphicsLoader, MissingFilesLeaveNullImagesAndLoadingGoesOn) {
  TestScreen screen;
  ScopedWorkDir work;
  LogInit((work.Path() + "/md2.log").c_str(), 1 << 30);
  Log_SetLevel(0);
  std::filesystem::create_directories(work.Path() + "/graphics/ptn");
  WriteFile(work.Path() + "/graphics/SB_up_on.bmp", ReadFile(AssetDir() + "/graphics/SB_up_on.bmp"));
  WriteFile(work.Path() + "/graphics/ptn/7.bmp", ReadFile(AssetDir() + "/graphics/ptn/7.bmp"));
  // A file that is present but unreadable has to end like a missing one: a null image and a log
  // line.
  WriteFile(work.Path() + "/graphics/BACK_off.bmp", "not a bitmap");
  screen.LoadGraphics(work.Path());
  EXPECT_TRUE(MatchesManifest(Graphics_Image(IMG_SB_up_on), "SB_up_on"));
  EXPECT_TRUE(MatchesManifest(Graphics_Pattern(7), "ptn/7"));
  EXPECT_EQ(Graphics_Image(IMG_BACK_off), nullptr);
  EXPECT_EQ(Graphics_Pattern(8), nullptr);
  const std::string log = ReadFile(work.Path() + "/md2.log");
  size_t lines = 0;
  for (size_t at = log.find("Can't load graphics file: ["); at != std::string::npos;
       at = log.find("Can't load graphics file: [", at + 1))
    ++lines;
  // 347 named images and 4000 patterns are tried; only the two good copies load, so BACK_off is
  // among the failures.
  EXPECT_EQ(lines, 4347u - 2);
  EXPECT_NE(log.find("Can't load graphics file: [graphics/BACK_off.bmp]"), std::string::npos);
  EXPECT_NE(log.find("Can't load graphics file: [graphics/ptn/3999.bmp]"), std::string::npos);
  EXPECT_NE(log.find("Can't load graphics file: [graphics/swr.bmp]"), std::string::npos);
  // The log order shows the load order: the patterns come after pulldown_NEXT_dis and before
  // wdr1k.
  EXPECT_LT(log.find("[graphics/pulldown_NEXT_dis.bmp]"), log.find("[graphics/ptn/0.bmp]"));
  EXPECT_LT(log.find("[graphics/ptn/3999.bmp]"), log.find("[graphics/wdr1k.bmp]"));
}

TEST(GraphicsLoader, AlternatePatternsReplaceTheirSlotsEachTime) {
  TestScreen screen;
  screen.LoadGraphics();
  const std::string suffix = build::FourMe ? "m" : "e";
  ASSERT_TRUE(MatchesManifest(Graphics_Pattern(1101), "ptn/1101"));
  // The alternate loader takes no directory, so the test runs it from the asset directory.
  ScopedWorkDir work(AssetDir());
  EXPECT_EQ(Graphics_LoadAltPatterns(), 0);
  for (int32_t n : {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122, 1124, 1131, 1132, 1133, 1135, 2605, 2606,
                    2607, 2608, 2625, 2626, 2627, 2628, 2631, 2632, 2633, 2634, 2642, 2644, 2651, 2652})
    EXPECT_TRUE(MatchesManifest(Graphics_Pattern(n), "ptn/" + std::to_string(n) + suffix)) << n;
  // Mostly direct neighbours of the alternates, so a range one too wide would show here.
  for (int32_t n : {1100, 1105, 1134, 2604, 2609, 2643, 2653})  // not alternates
    EXPECT_TRUE(MatchesManifest(Graphics_Pattern(n), "ptn/" + std::to_string(n))) << n;
  SDL_Surface* first = Graphics_Pattern(1101);
  EXPECT_EQ(Graphics_LoadAltPatterns(), 0);  // the previous surfaces are freed (leak check at exit)
  EXPECT_TRUE(MatchesManifest(Graphics_Pattern(1101), "ptn/1101" + suffix));
  (void)first;
  Graphics_FreeAll();
  // After freeing, the slots answer null instead of a stale pointer.
  EXPECT_EQ(Graphics_Pattern(1101), nullptr);
  EXPECT_EQ(Graphics_Image(IMG_BACK_off), nullptr);
}

// The switcher model that draws some patterns differently brings its pictures in, once a run; the
// other program's model does not.
TEST(GraphicsLoader, TheSwitcherModelOfTheAlternatePatternsLoadsThemOnce) {
  TestScreen screen;
  screen.LoadGraphics();
  ScopedWorkDir work(AssetDir());
  KnownSwitcherModel known;
  // Clears the once-a-run mark, so the result doesn't depend on earlier tests, and keeps the old
  // value for the end.
  const int32_t was_loaded = Device_SetAltPatternsLoaded(0);
  const int32_t alternate = build::FourMe ? 2048 : 256;
  const int32_t other = build::FourMe ? 256 : 2048;
  const std::string suffix = build::FourMe ? "m" : "e";
  const PanelAssignRow kept_row = PanelAssign[OwnPanelNumber];
  const int32_t kept_model = SwrRecords[0].model_type;
  PanelAssign[OwnPanelNumber].main = 1;

  // The other program's model goes first: it must leave the plain picture and must not use up the
  // single load.
  SwrRecords[0].model_type = other;
  DeviceStructure();
  EXPECT_TRUE(MatchesManifest(Graphics_Pattern(1101), "ptn/1101"));
  SwrRecords[0].model_type = alternate;
  DeviceStructure();
  EXPECT_TRUE(MatchesManifest(Graphics_Pattern(2652), "ptn/2652" + suffix));
  // Once loaded, a later structure change leaves a pattern put back as it is.
  SDL_FreeSurface(GraphicsImages.pattern[2652]);
  // The slot owns its surface, so the old one is freed before this. The plain picture serves as a
  // marker: a second load would bring the suffixed one back.
  GraphicsImages.pattern[2652] = Graphics_Load("ptn/2652");
  DeviceStructure();
  EXPECT_TRUE(MatchesManifest(Graphics_Pattern(2652), "ptn/2652"));

  SwrRecords[0].model_type = kept_model;
  PanelAssign[OwnPanelNumber] = kept_row;
  DeviceStructure();
  // Put back last, so that the DeviceStructure call above still finds the patterns marked as
  // loaded and reads none again.
  Device_SetAltPatternsLoaded(was_loaded);
}
