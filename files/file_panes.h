// The file pages' pane state (device, device label and folders of panes A, B and C), shared by the
// File pages and the frame-memory file pages.
#pragma once
#include <cstdint>

constexpr int32_t FILE_PANES = 3;            // A, B, C
constexpr int32_t FILE_DIR_SIZE = 16;        // 15 characters
constexpr int32_t FILE_REMEMBERED_DIRS = 3;  // one per file device: HDD, Memory Card, Network

// The pane devices.
enum FmemPaneDevice : int32_t {
  FMEM_DEVICE_REGISTER = 0,
  FMEM_DEVICE_HDD = 1,
  FMEM_DEVICE_MEMORY_CARD = 2,
  FMEM_DEVICE_NETWORK = 3,
};

struct FilePane {
  int32_t device;  // FmemPaneDevice
  const char* label;
  char directory[FILE_DIR_SIZE];
  char remembered[FILE_REMEMBERED_DIRS][FILE_DIR_SIZE];
};
// At start A Register "Register", B HDD "HDD", C Register "Register", every directory "SYSTEM".
extern FilePane FilePaneState[FILE_PANES];
// Pane to shows the place pane from shows (device, label, directory); its remembered directories
// stay its own.
void FilePane_TakePlace(FilePane* to, const FilePane& from);
