// The asset generator: writes font.dat, font_ofs.dat, every widget image and pattern picture under
// graphics/, the fixed-width fixture fonts, the manifest header and the contact sheet of the widget
// pictures (contact_sheet.bmp) into one output folder.
// Usage: sw_assetgen <output folder> <TrueType face>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/assetgen/fonts.h"
#include "tools/assetgen/image_table.h"
#include "tools/assetgen/images.h"
#include "tools/assetgen/paint.h"
#include "tools/assetgen/widgets.h"

namespace {

// Builds the whole asset folder in one pass and stops at the first failure with exit status 1. The
// fonts come first, because the widget pictures, the pattern pictures and the contact sheet are
// all handed them. Pattern body colours are then reserved before any widget picture chooses its
// own. Each picture is written as a BMP as soon as it is drawn and adds a manifest entry, while
// the canvases the contact sheet needs stay in memory until the end.
const char* const kLoaderNames[] = {
#define GRAPHICS_IMAGE(name) #name,
#include "core/graphics_images.inc"
#undef GRAPHICS_IMAGE
};

// A folder left by an earlier run counts as success, so the generator can write into the same
// output again. mkdir creates one level at a time, so parents must be made before their children.
bool MakeDir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that the file is closed even after a short write; it also reports
  // buffered data that could not be flushed.
  return std::fclose(f) == 0 && ok;
}

bool WriteFonts(const std::string& dir, const FontFiles& fonts) {
  return WriteBytes(dir + "/font.dat", fonts.image) && WriteBytes(dir + "/font_ofs.dat", fonts.offsets);
}

// Gives back the exit status, so main can print and leave in one return statement.
int Fail(const std::string& what) {
  std::fprintf(stderr, "assetgen: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: sw_assetgen <output folder> <TrueType face>");
  const std::string out = argv[1];
  const std::string graphics = out + "/graphics";
  const std::string patterns = graphics + "/ptn";
  const std::string nonlinear = graphics + "/nonlinear";
  const std::string fixture = out + "/fixture";
  if (!MakeDir(out) || !MakeDir(graphics) || !MakeDir(patterns) || !MakeDir(nonlinear) || !MakeDir(fixture))
    return Fail("cannot create the folders under " + out);

  FontFiles fonts;
  // BuildFonts has already printed its own message, hence the bare status.
  if (!BuildFonts(argv[2], &fonts)) return 1;
  if (!WriteFonts(out, fonts)) return Fail("cannot write the font files");
  if (!WriteFonts(fixture, BuildFixtureFonts())) return Fail("cannot write the fixture fonts");

  std::vector<std::string> names(std::begin(kLoaderNames), std::end(kLoaderNames));
  for (const std::string& extra : ExtraImageNames()) names.push_back(extra);

  // The pattern pictures keep their own colour scheme; no widget picture takes one of them.
  BodyColours bodies;
  // The 4000 numbers fit in 12 bits and PatternBody gives each component four of them, so no two
  // regular bodies match. Pattern 1101 (0x44D) gives 0x886040, and its 'e' alternate 0x8C6444.
  for (int32_t n = 0; n < PatternCount; ++n) bodies.Reserve(PatternBody(n, 0));
  for (int32_t n : AlternatePatterns())
    for (char variant : {'e', 'm'}) bodies.Reserve(PatternBody(n, variant));

  std::vector<ManifestEntry> manifest;
  std::vector<WidgetPicture> widgets;
  widgets.reserve(names.size());
  for (const std::string& name : names) {
    const ImageSize size = ImageSizeOf(name);
    // A name that no table row matches comes back as 0 x 0 and ends the run here.
    if (size.w <= 0 || size.h <= 0) return Fail("no size for the image " + name);
    WidgetPicture picture{Canvas(1, 1, 0), 0, 0};
    if (!Widget_Draw(name, size.w, size.h, fonts, bodies, &picture))
      return Fail("no body colour of its own is left for " + name);
    if (!Paint_WriteBmp(graphics + "/" + name + ".bmp", picture.canvas)) return Fail("cannot write " + name);
    // The probe and border colours are read back from the finished canvas, which must happen
    // before the move below empties the picture.
    manifest.push_back({name, size.w, size.h, picture.probe_x, picture.probe_y,
                        picture.canvas.At(picture.probe_x, picture.probe_y), picture.canvas.At(0, 0)});
    widgets.push_back(std::move(picture));
  }

  // The contact sheet shows every widget picture and, of the patterns, a regular one and an
  // alternate of each build.
  const int32_t kSheetPattern = AlternatePatterns().front();
  std::vector<WidgetPicture> sheet_patterns;
  auto write_pattern = [&](int32_t n, char variant) {
    const std::string name = "ptn/" + std::to_string(n) + (variant ? std::string(1, variant) : "");
    WidgetPicture p = Pattern_Draw(n, variant, PatternW, PatternH, PatternBody(n, variant), PatternBorder(variant), fonts);
    manifest.push_back({name, PatternW, PatternH, p.probe_x, p.probe_y, p.canvas.At(p.probe_x, p.probe_y),
                        p.canvas.At(0, 0)});
    const bool ok = Paint_WriteBmp(graphics + "/" + name + ".bmp", p.canvas);
    // Moved only after the manifest and the BMP have used it. The regular pass runs before the
    // alternates, so pattern 1101 arrives as regular, 'e', 'm', the order kSheetVariants relies
    // on.
    if (n == kSheetPattern) sheet_patterns.push_back(std::move(p));
    return ok;
  };
  for (int32_t n = 0; n < PatternCount; ++n)
    if (!write_pattern(n, 0)) return Fail("cannot write pattern " + std::to_string(n));
  for (int32_t n : AlternatePatterns())
    if (!write_pattern(n, 'e') || !write_pattern(n, 'm'))
      return Fail("cannot write alternate pattern " + std::to_string(n));

  std::vector<SheetItem> sheet;
  // The sheet items point into widgets and sheet_patterns, so neither vector may grow from here
  // on. names and widgets share their index.
  for (size_t i = 0; i < names.size(); ++i) sheet.push_back({names[i], &widgets[i].canvas});
  const char* const kSheetVariants[] = {"", "e", "m"};
  for (size_t i = 0; i < sheet_patterns.size(); ++i)
    sheet.push_back({"ptn/" + std::to_string(kSheetPattern) + kSheetVariants[i], &sheet_patterns[i].canvas});
  if (!WriteContactSheet(out + "/contact_sheet.bmp", sheet, fonts)) return Fail("cannot write the contact sheet");

  if (!WriteManifest(out + "/graphics_manifest.h", manifest)) return Fail("cannot write the manifest");
  std::printf("assetgen: %zu pictures written to %s\n", manifest.size(), graphics.c_str());
  return 0;
}
