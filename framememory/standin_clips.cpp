// Stand-ins for the clip model that the clip-transition status boxes read, until the frame-memory
// module is built.
#include <cstdint>
#include <cstring>

#include "core/standin.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "framememory/standin_clips.h"

namespace {
// Answers clip questions from the list in StandinClips(), so callers see whatever was put there. A
// clip number is an index into that list; this lookup turns numbers outside it into null, and the
// numbered queries then give 0, -1 or an empty name. The pointer leads into the vector, so it
// holds only until the list changes.
const StandinClip* ClipAt(int32_t clip) {
  if (clip < 0 || clip >= static_cast<int32_t>(StandinClips().size())) return nullptr;
  return &StandinClips()[static_cast<size_t>(clip)];
}
// Folds each non-zero channel to 1, which keeps the index inside the two-element arrays.
int32_t Channel(int32_t channel) { return channel == 0 ? 0 : 1; }
}  // namespace

STANDIN int32_t FMCtrl_ClipOfFile(const char* name) {
  if (!name) return -1;
  for (size_t i = 0; i < StandinClips().size(); ++i)
    if (StandinClips()[i].file == name) return static_cast<int32_t>(i);
  return -1;
}

STANDIN const char* FMCtrl_GetClipName(int32_t clip) {
  // One buffer serves all calls, so the next call overwrites the name a caller still holds; it has
  // room for 12 characters and the terminator.
  static char name[13];
  const StandinClip* c = ClipAt(clip);
  SafeStrCopy(name, c ? c->name.c_str() : "", sizeof name);
  return name;
}

STANDIN int32_t FMCtrl_ClipHasMain(int32_t clip) {
  const StandinClip* c = ClipAt(clip);
  return c && c->frames[0] >= 1;
}

STANDIN int32_t FMCtrl_ClipHasPair(int32_t clip) {
  const StandinClip* c = ClipAt(clip);
  return c && c->frames[0] >= 1 && c->frames[1] >= 1;
}

STANDIN int32_t FMCtrl_ClipIsExt(int32_t clip) {
  const StandinClip* c = ClipAt(clip);
  return c ? c->ext : 0;
}

STANDIN int32_t FMCtrl_GetClipFrameCount(int32_t clip, int32_t channel) {
  const StandinClip* c = ClipAt(clip);
  return c ? c->frames[Channel(channel)] : 0;
}

STANDIN int32_t FMCtrl_GetClipFrame(int32_t clip, int32_t channel) {
  const StandinClip* c = ClipAt(clip);
  return c ? c->current[Channel(channel)] : -1;
}

STANDIN int32_t FMCtrl_GetClipFrameReg(int32_t clip, int32_t channel, int32_t frame) {
  const StandinClip* c = ClipAt(clip);
  // With 3 frames from register 100, frames 0 to 2 give 100 to 102 and frame 3 gives -1.
  if (!c || frame < 0 || frame >= c->frames[Channel(channel)]) return -1;
  return c->first_register[Channel(channel)] + frame;
}

STANDIN int32_t FMCtrl_GetClipAncillary(int32_t clip) {
  const StandinClip* c = ClipAt(clip);
  return c ? c->ancillary : -1;
}

STANDIN SDL_Surface* FMCtrl_GetThumbnailAny(int32_t register_id, int32_t) {
  for (const StandinClip& c : StandinClips())
    for (int32_t ch = 0; ch < 2; ++ch)
      if (register_id >= c.first_register[ch] && register_id < c.first_register[ch] + c.frames[ch])
        return c.thumbnail;
  return nullptr;
}
