// What the clip panel knows of the eight frame-memory outputs: the file or state each shows, the
// clip it plays and the selected output. The lists, views and still names read it.
#include "framememory/fm_clip.h"

FmOutputState FmClipOutputs[FM_OUTPUTS] = {
    {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
    {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
};
int32_t FmClipSelected = 0;
FmOutputClip FmClipOutputClips[FM_OUTPUTS] = {
    {-1, 0, 1, 0, -1, -1, 0}, {-1, 0, 1, 0, -1, -1, 0}, {-1, 0, 1, 0, -1, -1, 0}, {-1, 0, 1, 0, -1, -1, 0},
    {-1, 0, 1, 0, -1, -1, 0}, {-1, 0, 1, 0, -1, -1, 0}, {-1, 0, 1, 0, -1, -1, 0}, {-1, 0, 1, 0, -1, -1, 0},
};

