// Stand-ins for swmenu4's Aux Mix state post and Safe Title name check until swmenu4's Misc
// pages are built.
#include <cstdint>

#include "build4/misc_pages4.h"
#include "core/standin.h"

STANDIN int32_t MiscSafeTitlePage_GreyNamedOutput(int32_t, const char*) { return 0; }
STANDIN int32_t MiscAuxMixPage_PostAuxMix() { return 0; }
