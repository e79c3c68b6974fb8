// What differs between the two programs built from this tree: swmenu5 (five M/E banks) and swmenu4 (four).
#pragma once

#ifndef SW_ME_COUNT
#error "SW_ME_COUNT (5 or 4) is set by the build"
#endif

namespace build {

constexpr int MeCount = SW_ME_COUNT;          // M/E banks of the switcher family
constexpr bool FourMe = (SW_ME_COUNT == 4);   // swmenu4: the four-M/E family with its own pages
constexpr const char* ProgramName = FourMe ? "swmenu4" : "swmenu5";

}  // namespace build
