// Stand-in for the file pages' pane state that the file-server unmount resets, until the file pages
// are built.
#include "core/standin.h"
#include "files/file_panes.h"

STANDIN FilePane FilePaneState[FILE_PANES] = {
    {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}},
    {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}},
    {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}},
};
