// The macro file page (File > Macro, 0x71420001): what it gives the macro editors before it opens
// them.
#pragma once
#include <cstdint>

constexpr int32_t MACRO_FILE_TITLE_SIZE = 64;
// The register line the off-line editor shows, "%d  Name: %s" (register number, name).
extern char MacroEditTitle[MACRO_FILE_TITLE_SIZE];
// The register the page had selected, 0-based.
extern int32_t MacroEditIndex;
// The off-line editor offers comment lines ("#"); the editor clears it when it closes.
extern int32_t MacroFileCommentOffered;
