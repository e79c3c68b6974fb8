// The Secret Menu List and its hidden service pages (display and video test pages).
#pragma once
#include <cstdint>

#include "pages/setup_system/hidden_pages.h"

// The hidden service page ids: of these pages only the Engineering Menu and the video test have a
// record in either program, so the list's Jump opens only those (and 2749, 5937 where they exist).
constexpr uint32_t SECRET_MENU_LIST_PAGE = 0x99995555;      // 9999.5555
constexpr uint32_t SECRET_SERVICE_PAGE_1 = 0x55550000;      // 5555: no record, no page code
constexpr uint32_t SECRET_SERVICE_PAGE_2 = 0x77770000;      // 7777: no record, no page code
constexpr uint32_t SECRET_HSL_RGB_PAGE = 0x27490000;        // 2749
constexpr uint32_t SECRET_MAINTENANCE_PAGE = 0x59370000;    // 5937
constexpr uint32_t SECRET_VIDEO_TEST_PAGE = VIDEO_TEST_PAGE;  // the System pages' video test
constexpr uint32_t SECRET_USB_CHECK_PAGE = 0x99940000;      // 9994
// The display test selection page and its five colour pages.
constexpr uint32_t SECRET_DISPLAY_TEST_PAGE = 0x59380007;  // 5938.7
constexpr uint32_t SECRET_DISPLAY_COLOUR_PAGE = 0x99960001;  // 9996.1 ... 9996.5
constexpr uint32_t SECRET_ALL_PAGE_DISPLAY_MODE_PAGE = 0x26830000;  // 2683
constexpr uint32_t SECRET_DEVICE_TYPE_PAGE = 0x99000000;    // 9900
constexpr uint32_t SECRET_ENGINEERING_MENU_PAGE = ENGINEERING_MENU_PAGE;  // 9999
constexpr int32_t DISPLAY_TEST_COLOURS = 5;                 // red, green, blue, white, black

// 1 when the page is one of the hidden test pages that the screen saver must never cover: the
// display test colour pages and the video test page.
int32_t SecretMenu_IsTestPage(uint32_t page_id);
