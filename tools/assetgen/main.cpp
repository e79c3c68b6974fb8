// The asset generator: writes font.dat, font_ofs.dat, every widget image and pattern picture under
// graphics/, the fixed-width fixture fonts and the manifest header into one output folder.
// Usage: sw_assetgen <output folder> <TrueType face>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/assetgen/fonts.h"
#include "tools/assetgen/image_table.h"
#include "tools/assetgen/images.h"

namespace {

const char* const kLoaderNames[] = {
#define GRAPHICS_IMAGE(name) #name,
#include "core/graphics_images.inc"
#undef GRAPHICS_IMAGE
};

bool MakeDir(const std::string& path) { return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

bool WriteFonts(const std::string& dir, const FontFiles& fonts) {
  return WriteBytes(dir + "/font.dat", fonts.image) && WriteBytes(dir + "/font_ofs.dat", fonts.offsets);
}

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
  if (!BuildFonts(argv[2], &fonts)) return 1;
  if (!WriteFonts(out, fonts)) return Fail("cannot write the font files");
  if (!WriteFonts(fixture, BuildFixtureFonts())) return Fail("cannot write the fixture fonts");

  std::vector<std::string> names(std::begin(kLoaderNames), std::end(kLoaderNames));
  for (const std::string& extra : ExtraImageNames()) names.push_back(extra);

  std::vector<ManifestEntry> manifest;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    const ImageSize size = ImageSizeOf(name);
    if (size.w <= 0 || size.h <= 0) return Fail("no size for the image " + name);
    const uint32_t body = NamedBody(name, static_cast<int32_t>(i));
    const uint32_t border = NamedBorder(name);
    if (!WritePicture(graphics + "/" + name + ".bmp", size.w, size.h, body, border, -1))
      return Fail("cannot write " + name);
    manifest.push_back({name, size.w, size.h, body, border});
  }

  auto write_pattern = [&](int32_t n, char variant) {
    const std::string name = "ptn/" + std::to_string(n) + (variant ? std::string(1, variant) : "");
    const uint32_t body = PatternBody(n, variant), border = PatternBorder(variant);
    manifest.push_back({name, PatternW, PatternH, body, border});
    return WritePicture(graphics + "/" + name + ".bmp", PatternW, PatternH, body, border, n);
  };
  for (int32_t n = 0; n < PatternCount; ++n)
    if (!write_pattern(n, 0)) return Fail("cannot write pattern " + std::to_string(n));
  for (int32_t n : AlternatePatterns())
    if (!write_pattern(n, 'e') || !write_pattern(n, 'm'))
      return Fail("cannot write alternate pattern " + std::to_string(n));

  if (!WriteManifest(out + "/graphics_manifest.h", manifest)) return Fail("cannot write the manifest");
  std::printf("assetgen: %zu pictures written to %s\n", manifest.size(), graphics.c_str());
  return 0;
}
