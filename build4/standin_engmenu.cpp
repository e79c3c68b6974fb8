// Stand-in for swmenu4's own create of the engineering menu's information component, until the
// four-M/E build pages are built: it posts the states of the page's toggles and draws no lines.
#include <cstdint>
#include <cstring>

#include "core/engmenu.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/standin.h"

STANDIN int32_t EngMenu_Create() {
  Local_Post(std::strncmp(GL_LogFileName, "/var", 4) != 0 ? "LOCAL@Vexa Engineering Menu@Log Extension#true"
                                                          : "LOCAL@Vexa Engineering Menu@Log Extension#false");
  Local_Post(SYS_DetailInfoFullDisp ? "LOCAL@Vexa Engineering Menu@Detail Info Full Disp#true"
                                    : "LOCAL@Vexa Engineering Menu@Detail Info Full Disp#false");
  Local_Post(SYS_ScreenCapture ? "LOCAL@Vexa Engineering Menu@Screen Capture#true"
                               : "LOCAL@Vexa Engineering Menu@Screen Capture#false");
  return 0;
}
