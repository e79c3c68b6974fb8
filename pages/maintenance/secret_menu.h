// The Secret Menu List and its hidden service pages (display and video test pages).
#pragma once
#include <cstdint>

// 1 when the page is one of the hidden test pages that the screen saver must never cover.
int32_t SecretMenu_IsTestPage(uint32_t page_id);
