// Stand-ins for the macro file page's hand-over to the macro editors, until the page is built.
#include "core/standin.h"
#include "files/macro_file.h"

STANDIN char MacroFileTitle[MACRO_FILE_TITLE_SIZE] = "1  Name: MCRO1";
STANDIN int32_t MacroFileSelected = 0;
STANDIN int32_t MacroFileCommentOffered = 0;
