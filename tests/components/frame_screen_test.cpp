// The whole screen of a few built pages of different families, held by a checksum: the frame and
// the components drawn over it must come out pixel for pixel as they were when these sums were
// taken. A deliberate change to the drawing of one of these pages takes its new sum here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "tests/pages/page_harness.h"
#include "tests/support/screen.h"

namespace {

// FNV-1a over the 0xRRGGBB value of every pixel, row by row, so that the sum does not depend on
// the surface's pixel layout.
uint64_t ScreenChecksum() {
  uint64_t sum = 0xcbf29ce484222325ull;
  for (RgbColor c : Snapshot()) {
    for (int shift = 0; shift < 24; shift += 8) {
      sum ^= (c >> shift) & 0xFF;
      sum *= 0x100000001b3ull;
    }
  }
  return sum;
}

class FrameScreen : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_test::ResetSwitcher();
    page_test::ResetSidesAndSplit();
  }
};

TEST_F(FrameScreen, BuiltPagesKeepTheirScreenPixelForPixel) {
  struct Case {
    const char* family;
    uint32_t page;
    uint64_t sum5;  // swmenu5
    uint64_t sum4;  // swmenu4
    const char* every_item;  // pushed for every item the page subscribed, or null
    std::vector<std::string> values;  // pushed by the server once the page is up, after those
  } cases[] = {  // in this order: the Prev and Back keys of each page show the one before it
      {"Home", 0x00110000, 0x9921766DD312E9F6ull, 0x8A1E34BEC8C9B25Eull, nullptr, {}},
      {"M/E key", 0x11110000, 0x87BB17BD1698C03Full, 0x9C37AF669EB76FE3ull, nullptr,
       {"M/E-1@Key1@Type@Key Type#Chroma", "M/E-1@Key1@Type@Key Invert#true",
        "M/E-1@Key1@Edge@Edge#Border", "M/E-1@Key1@Main Mask@Mask Type#Box",
        "M/E-1@Wipe@Main Pattern@Pattern#12"}},
      {"status", 0x33110000, 0x67F6A5891238786Eull, 0xAAD6589D37D519EAull, "Cut",
       {"M/E-1@Key1@Processed Key@DME Status#10FFFFFF20FFFF50 129",
        "M/E-2@Misc@Transition@Transition Type#DME Wipe"}},
      {"setup", 0x73110000, 0x60F9A555CA5CC3AEull, 0x59EC818235E1C4EAull, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    screen_.Clear(0);
    Sent();
    ASSERT_EQ(Show(c.page), c.page);
    std::vector<std::string> values;
    if (c.every_item)
      for (const std::string& line : Sent())
        if (page_test::StartsWith(line, "add ")) values.push_back(line.substr(4) + "#" + c.every_item);
    values.insert(values.end(), c.values.begin(), c.values.end());
    if (!values.empty()) Push(values);
    Tick(10);
    const uint64_t sum = ScreenChecksum();
    EXPECT_EQ(sum, build::FourMe ? c.sum4 : c.sum5) << std::hex << "0x" << sum;
  }
}

}  // namespace
