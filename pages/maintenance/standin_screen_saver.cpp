// Stand-in for the hidden test pages that the screen saver asks about, until the secret menu pages
// are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/maintenance/secret_menu.h"

STANDIN int32_t SecretMenu_IsTestPage(uint32_t) { return 0; }
