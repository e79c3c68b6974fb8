// Engineering Setup > System > Install/Unit Config > Texture Package 0x73160009: the user texture
// patterns 101-164 of the effects unit, chosen from the 24-bit BMPs of a USB stick directory, laid
// out in the unit's 8 x 8 texture memory and made into a package (.zsp files, bmap_usr.lst and
// INSTALL.CFG beside the images). A package already in the directory is read back for editing.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/listeners.h"
#include "core/page_record.h"
#include "core/vram_layout.h"

constexpr uint32_t TEXTURE_PACKAGE_PAGE = 0x73160009;
constexpr int32_t TEXTURE_SLOTS = 64;          // patterns 101..164
constexpr int32_t TEXTURE_FIRST_PATTERN = 101;
constexpr int32_t TEXTURE_FILES = 1024;        // listed bitmaps
constexpr int32_t TEXTURE_DIRS = 32;
constexpr int32_t TEXTURE_NAME_SIZE = 16;
constexpr int32_t TEXTURE_FILE_NAME_MAX = 12;  // a bitmap name longer than this is refused
constexpr int32_t TEXTURE_CAPACITY = 64;       // units of 128 x 128 pixels
constexpr int32_t TEXTURE_GRID = 8;            // cells a side

struct TexturePatternSlot {
  char number[4];
  char name[TEXTURE_NAME_SIZE];  // empty: no pattern
  char capacity[4];
  uint32_t width, height;        // units: 1, 2, 4, 8
  uint32_t cell_x, cell_y;       // 0..7
};
struct TextureFileEntry {
  char row[6];
  char name[TEXTURE_NAME_SIZE];
  char capacity[4];
  uint32_t width, height;
};

// The page's state, kept for the whole run.
struct TexturePackageState {
  TexturePatternSlot slot[TEXTURE_SLOTS];
  TextureFileEntry file[TEXTURE_FILES];
  int32_t files;
  char dirs[TEXTURE_DIRS][TEXTURE_NAME_SIZE];
  int32_t dir_count;
  VramRequest classes[VRAM_REQUESTS];  // by (height, width): (1,1), (1,2) .. (8,8)
  char dir_name[TEXTURE_NAME_SIZE];    // "/" for the import path itself
  char dir_path[IMPORT_PATH_SIZE + TEXTURE_NAME_SIZE + 1];  // the import path and the folder, ending with "/"
  int32_t current_slot, current_file;
  int32_t listing_busy;
  int32_t remaining;
  bool capacity_dirty, grid_dirty;
  bool package_check, package_overflow;
  int32_t find_handle;
  int32_t error_shown;  // 1 while the search may still show its first listing error
  int32_t pulldown_pane, confirm_pane;
};
extern TexturePackageState TexturePackage;

extern const ListRecord TexturePackageLists[];
extern const ButtonRecord TexturePackageButtons[];
extern const KnobRecord TexturePackageKnobs[];
extern const PageProcPair TexturePackagePair;

int32_t TexturePackagePage_Init(int32_t on);
int32_t TexturePackagePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The size of a 24-bit BMP in units (width, height); -1 for a file that cannot be read, is not 24
// bits per pixel or is larger than 1024 pixels.
int32_t Texture_ReadBmpSize(const char* path, uint32_t* width, uint32_t* height);
// Reads bmap_usr.lst of the source directory (when INSTALL.CFG is beside it) into the slots.
int32_t Texture_ReadPackage();
