// The KFX Shutdown page through the page engine, the Yes/No box and the scripted server.
#include "pages/operation/kfx_shutdown.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

// Touches a unit's button, answers the question box and looks for the raw line that shuts the unit
// down. The command may leave only after Yes, and both No and closing the box must leave the
// traffic free of it. Settle() runs after each touch so that the box has opened or closed before
// it is checked.
constexpr uint32_t kPage = 0x52710000;
constexpr int32_t kYesX = 300 + 2, kNoX = 410 + 2, kKeyY = 388 + 2;

class KfxShutdown : public OperationPageTest {};

TEST_F(KfxShutdown, YesSendsTheUnitsRawShutdownOnce) {
  Show(kPage);
  struct Case {
    int32_t button;
    const char* title;
    // The lines differ in their first number alone, which is 6 plus the unit number: 07 for KFX1,
    // 09 for KFX3, 0A for KFX4.
    const char* line;
  } cases[] = {{19, "KFX3 Shutdown", "raw 09 09 00 03 00 85 00"},
               {17, "KFX1 Shutdown", "raw 07 09 00 03 00 85 00"},
               {20, "KFX4 Shutdown", "raw 0A 09 00 03 00 85 00"}};
  for (const Case& c : cases) {
    Sent();
    TouchButton(c.button);
    Settle();
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION) << c.title;
    EXPECT_STREQ(BoxCurrent.title, c.title);
    const std::string unit = std::string(c.title).substr(0, 4);
    EXPECT_EQ(std::string(KfxShutdownMessage), "Are you sure you want to shutdown\nthe " + unit + "?");
    // Nothing may be sent while the question is still open.
    EXPECT_TRUE(Containing(Sent(), "raw").empty());
    Touch(kYesX, kKeyY);
    Settle();
    EXPECT_EQ(Box_GetOpenKind(), 0);
    EXPECT_EQ(Containing(Sent(), "raw"), std::vector<std::string>{c.line});
  }
}

TEST_F(KfxShutdown, NoOrClosingSendsNothing) {
  Show(kPage);
  TouchButton(18);
  Settle();
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "KFX2 Shutdown");
  Touch(kNoX, kKeyY);
  Settle();
  EXPECT_EQ(Box_GetOpenKind(), 0);
  TouchButton(18);
  Settle();
  Box_Close();
  // Covers both attempts, the one answered with No and the one closed without an answer, since the
  // traffic was not collected in between.
  EXPECT_TRUE(Containing(Sent(), "raw").empty());
  // The page subscribes nothing of the units.
  ASSERT_EQ(CreatePage(0x52110000), 0);
  EXPECT_TRUE(Containing(Sent(), "Shutdown@").empty());
}

}  // namespace
