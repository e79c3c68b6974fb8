// The clip model that the clip-box stand-ins answer from, until the frame-memory module is built;
// tests fill it. Goes with framememory/standin_clips.cpp.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

struct StandinClip {
  std::string name;    // what FMCtrl_GetClipName gives
  std::string file;    // the register file name that FMCtrl_ClipOfFile finds it by
  int32_t frames[2] = {0, 0};   // main and sub frame counts
  int32_t current[2] = {-1, -1};
  int32_t first_register[2] = {0, 0};  // register of frame 0; frame k is first + k
  int32_t ext = 0;
  int32_t ancillary = 0;
  SDL_Surface* thumbnail = nullptr;  // of every register of the clip (not owned)
};

inline std::vector<StandinClip>& StandinClips() {
  static std::vector<StandinClip> clips;
  return clips;
}
