// Stand-in for the page engine's title of the page on screen until it is built.
#include <cstdint>

#include "core/pages.h"
#include "core/standin.h"

STANDIN const char* const* CurrentTitle = nullptr;
