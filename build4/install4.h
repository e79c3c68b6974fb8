// swmenu4's search for software packages on the USB disk, run inside the New Install page's opening.
#pragma once
#include <cstdint>

// Walks the import folder for install.cfg files (a folder that passes the import path's rule),
// lists them in GL_TempFile and reads each into the page's package rows, moving the progress pane
// to 30 and 70 on the way. 0.
int32_t InstallCfg_FindOnUsb(int32_t pane);
