// The video test page: the test picture full screen until a touch.
#include "pages/setup_system/video_test.h"

#include <SDL/SDL.h>

#include <cstdio>

#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/storage.h"
#include "kit/draw.h"
#include "pages/setup_system/hidden_pages.h"

// Shows one bitmap over the 800 by 600 screen with the pointer hidden; Init with a nonzero
// argument opens the page, Init with zero undoes it, and a press asks for the return page.
const PageProcPair VideoTestPair = {VideoTestPage_Proc, VideoTestPage_Init};

namespace {
// Owned here; null while nothing is loaded.
SDL_Surface* g_picture = nullptr;
}  // namespace

int32_t VideoTestPage_Init(int32_t on) {
  if (!on) {
    if (g_picture) SDL_FreeSurface(g_picture);
    g_picture = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
    return 1;
  }
  SDL_ShowCursor(SDL_DISABLE);
  Usb_Auto_Scan();
  char path[IMPORT_PATH_SIZE + 32];
  std::snprintf(path, sizeof path, "%s/video_test.bmp", GL_ImportDataPath);
  // Opening twice without a close would otherwise leak the earlier surface.
  if (g_picture) SDL_FreeSurface(g_picture);
  g_picture = Image_LoadBMP(path);
  if (g_picture) {
    Blit_Surface(0, 0, g_picture);
  } else {
    Log(5, 0, "Video test: no picture [%s]", path);
    // Black covers what the previous page drew.
    Fill_Rect(0, 0, 799, 599, 0x000000);
  }
  Screen_UpdateRect(0, 0, 799, 599);
  return 0;
}

int32_t VideoTestPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  if (code == MSG_PRESS) RequestedPageId = VIDEO_TEST_RETURN_PAGE;
  return 0;
}
