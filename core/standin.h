// Marks a temporary stand-in for a service whose own module is not built yet: the real definition
// replaces it at link time.
#pragma once
#define STANDIN __attribute__((weak))
