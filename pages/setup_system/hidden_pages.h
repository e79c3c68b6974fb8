// The ids of the hidden engineering pages that the Engineering Menu's keys open: the Flash Editor,
// the video test and the screen saver setup, and the page a touch on the video test leaves to. They
// lie outside the Engineering Setup area, so the setup lock's list does not offer them. The Secret
// Menu List (pages/maintenance/) lists the video test by the same id.
#pragma once
#include <cstdint>

#include "pages/maintenance/service/engineering_menu.h"

constexpr uint32_t FLASH_EDITOR_PAGE = 0x59380009;        // swmenu5 only
constexpr uint32_t VIDEO_TEST_PAGE = 0x59380005;
constexpr uint32_t SCREEN_SAVER_SETUP_PAGE = 0x59380011;
// The video test goes back to the Engineering Menu, whose key opened it.
constexpr uint32_t VIDEO_TEST_RETURN_PAGE = ENGINEERING_MENU_PAGE;
