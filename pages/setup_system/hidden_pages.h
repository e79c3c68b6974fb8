// The ids of the hidden engineering pages of the System area that have no page record: the Flash
// Editor, the video test and the screen saver setup, and the hidden page a touch on the video test
// leaves to. The Secret Menu List (pages/maintenance/) lists the video test by the same id.
#pragma once
#include <cstdint>

constexpr uint32_t FLASH_EDITOR_PAGE = 0x73120009;        // swmenu5 only
constexpr uint32_t VIDEO_TEST_PAGE = 0x59380005;
constexpr uint32_t SCREEN_SAVER_SETUP_PAGE = 0x59380011;
// The display test selection page of the Secret Menu List.
constexpr uint32_t VIDEO_TEST_RETURN_PAGE = 0x59380007;
