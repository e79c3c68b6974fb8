// The Texture Package page: the directory pull-down, the bitmap list, the pattern slots and their
// layout in the texture memory, the package check and the writing of the package files.
#include "pages/setup_system/texture_package.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/file_jobs.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Assigns bitmaps of a folder to texture pattern slots, packs them into the texture memory and
// writes the result as a package. ListBitmaps starts a search whose hits arrive as messages, and
// ResetPatternList then reads back a package already in the folder. Select and Delete change the
// slots together with the counts in S.classes and the free capacity in S.remaining, which have to
// agree. Make Package checks the slots against the files, asks, queues the conversions and writes
// the two text files when these are done. Drawing waits for MSG_TICK and is requested by the dirty
// flags.
#define TEXTURE_LOCAL "LOCAL@Texture@"

namespace {
constexpr int32_t kDirButton = 1, kSelect = 51, kDelete = 52, kPackage = 54;
constexpr const char* kPatternCaption = "Texture Pattern";
}  // namespace

#define TEXTURE_COLUMNS {"No", "Texture Pattern", "Capacity"}, {40, 120, 60}, {1, 1, LIST_SEPARATOR_NONE}
const ListRecord TexturePackageLists[] = {
    {1, 3, 8, 100, 126, TEXTURE_COLUMNS, 0, 1, 0, 126, 323, 0},
    {2, 3, 8, 430, 126, TEXTURE_COLUMNS, 0, 1, 0, 126, 323, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#undef TEXTURE_COLUMNS
const ButtonRecord TexturePackageButtons[] = {
    {kDirButton, "/", nullptr, BT_PULLDOWN, 450, 80, 538, 119, BT_GENERIC, {TEXTURE_LOCAL "Dir#*"}, KNOB_NONE, 0},
    {kSelect, "Select", kPatternCaption, BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {TEXTURE_LOCAL "Select#*"},
     KNOB_NONE, 0},
    {kDelete, "Delete", kPatternCaption, BT_MOMENTARY, 406, 448, 490, 513, BT_GENERIC, {TEXTURE_LOCAL "Delete#*"},
     KNOB_NONE, 0},
    {kPackage, "Make\nPackage", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {TEXTURE_LOCAL "Package#*"},
     KNOB_NONE, 0},
    {},
};
const KnobRecord TexturePackageKnobs[] = {
    {1, "Texture No", 16, TEXTURE_FIRST_PATTERN, TEXTURE_FIRST_PATTERN + TEXTURE_SLOTS - 1, "Panel@Common@Knob0", 15},
    {2, "No", 16, 1, 1, "Panel@Common@Knob1", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair TexturePackagePair = {TexturePackagePage_Proc, TexturePackagePage_Init};

TexturePackageState TexturePackage;

namespace {

TexturePackageState& S = TexturePackage;

constexpr const char* kListFile = "bmap_usr.lst";
constexpr const char* kInstallFile = "INSTALL.CFG";
constexpr const char* kTargetDir = "/proc/CONFIG/ALT20/";
constexpr const char* kCapacityFull =
    "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n";
constexpr const char* kCanceled = "This operation is canceled.\n";
constexpr int32_t kMessageSize = 128;  // popup texts are cut to 127 characters
constexpr int32_t kLineSize = 128;     // list file lines of at most 127 characters
// A BMP file starts with a 14-byte file header and a 40-byte info header.
constexpr int32_t kBmpHeader = 54;
// The largest size UnitsOf can express: 8 units of 128 pixels.
constexpr int32_t kMaxPixels = 1024;
// Cell 2 is written as 260 and read back as 260 / 130 = 2.
constexpr int32_t kPixelsPerCell = 130;  // cell pitch in the list file
constexpr RgbColor kBlack = 0x000000, kWhite = 0xFFFFFF, kLabel = 0xB4FFC8, kUsed = 0x4D4D4D, kCurrent = 0xE48B1B;

// The list outlives MakePackage, because OnPackageDone and RemovePartialPackage walk it; the next
// Make Package frees it.
FileRequest* g_requests = nullptr;  // the conversions of the last Make Package
// One more than the directories, for the entry with id -1 that closes the list.
PaneEntry g_dir_entries[TEXTURE_DIRS + 1];
// The import path with its closing "/": before USB storage is scanned the path has none, and a
// folder name put straight behind it, or a listed folder's rest compared without it, would name
// another directory than the one listed.
char g_import[IMPORT_PATH_SIZE + 1];

// ---- Units and size classes ------------------------------------------------------------------------

int32_t Log2(uint32_t units) {
  // Stops at 3, the exponent of 8 units, so ClassOf cannot pass 15.
  int32_t n = 0;
  while (units > 1 && n < 3) units >>= 1, ++n;
  return n;
}
// Sizes are counted by class: 2 units wide and 4 high gives 2 * 4 + 1 = 9.
int32_t ClassOf(uint32_t width, uint32_t height) { return Log2(height) * 4 + Log2(width); }
uint32_t UnitsOf(uint32_t pixels) {
  // Rounds up to 1, 2, 4 or 8 units: 300 pixels need 4, as there is no size of 3.
  if (pixels <= 128) return 1;
  if (pixels <= 256) return 2;
  if (pixels <= 512) return 4;
  return 8;
}

void ResetClasses() {
  for (int32_t i = 0; i < VRAM_REQUESTS; ++i) S.classes[i] = {1 << (i / 4), 1 << (i % 4), 0, 0};
}

// Lays all counts out in the memory: true when everything fits (the unplaced counts back to 0).
bool Pack(VramPlacement* placements, int32_t* placed) {
  *placed = VramLayout_Pack(placements, S.classes, 0);
  bool fits = true;
  for (VramRequest& c : S.classes) {
    if (c.remaining > 0) fits = false;
    c.remaining = 0;
  }
  return fits;
}

bool Used(const TexturePatternSlot& s) { return s.name[0] != '\0'; }

// Leaves S.classes and S.remaining alone. FreeSlot needs the width and height, so it has to run
// before the slot is emptied.
void ClearSlot(TexturePatternSlot& s) {
  s.name[0] = s.capacity[0] = '\0';
  s.width = s.height = s.cell_x = s.cell_y = 0;
}

void SetCapacityText(char* text, size_t size, uint32_t width, uint32_t height) {
  std::snprintf(text, size, "%u", static_cast<unsigned>(width * height));
}

// The placements of each size go to the used slots of that size in slot order.
void ApplyLayout(const VramPlacement* placements, int32_t placed) {
  // A placement carries a size but no slot, so the two are paired by size. With placements 4x4,
  // 2x1, 2x1 the first 2x1 slot takes the second placement and the next 2x1 slot the third.
  for (const VramRequest& c : S.classes) {
    if (c.count <= 0) continue;
    int32_t next = 0;
    for (TexturePatternSlot& s : S.slot) {
      if (!Used(s) || static_cast<int32_t>(s.width) != c.size_x || static_cast<int32_t>(s.height) != c.size_y) continue;
      while (next < placed && (placements[next].size_x != c.size_x || placements[next].size_y != c.size_y)) ++next;
      // When fewer were placed than asked for, the remaining slots of this size keep their old
      // cells.
      if (next >= placed) break;
      s.cell_x = static_cast<uint32_t>(placements[next].x);
      s.cell_y = static_cast<uint32_t>(placements[next].y);
      ++next;
    }
  }
  S.capacity_dirty = S.grid_dirty = true;
}

// ---- Drawing --------------------------------------------------------------------------------------------

void DrawCapacity() {
  char text[12];  // below 0 too, when a package read back overfills the memory
  std::snprintf(text, sizeof text, "%d", S.remaining);
  Fill_Rect(262, 104, 302, 116, kBlack);
  Draw_TextClip(262, 104, 40, text, 3, kWhite);
  Screen_UpdateRect(262, 104, 302, 116);
  S.capacity_dirty = false;
}

void DrawGrid() {
  Fill_Rect(107, 333, 285, 511, kBlack);
  Draw_Rect(108, 334, 284, 510, kWhite);
  for (int32_t i = 1; i < TEXTURE_GRID; ++i) {
    // The map is 8 cells of 22 pixels, 176 in all, with its corner at 108, 334.
    Draw_VLine(108 + 22 * i, 334, 176, kWhite);
    Draw_HLine(108, 334 + 22 * i, 176, kWhite);
  }
  if (S.remaining < TEXTURE_CAPACITY) {
    auto inside = [](const TexturePatternSlot& s, RgbColor colour) {
      // A 2x1 slot at cell 2, 1 spans 152 to 196 across and 356 to 378 down; the fill stays 2
      // pixels inside so the outlines remain visible.
      const int32_t x0 = 108 + 22 * static_cast<int32_t>(s.cell_x), y0 = 334 + 22 * static_cast<int32_t>(s.cell_y);
      Fill_Rect(x0 + 2, y0 + 2, x0 + 22 * static_cast<int32_t>(s.width) - 2,
                y0 + 22 * static_cast<int32_t>(s.height) - 2, colour);
    };
    for (const TexturePatternSlot& s : S.slot) {
      if (!Used(s)) continue;
      const int32_t x0 = 108 + 22 * static_cast<int32_t>(s.cell_x), y0 = 334 + 22 * static_cast<int32_t>(s.cell_y);
      const int32_t x1 = x0 + 22 * static_cast<int32_t>(s.width), y1 = y0 + 22 * static_cast<int32_t>(s.height);
      Draw_Rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, kWhite);
      Draw_Rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, kWhite);
      inside(s, kUsed);
    }
    const TexturePatternSlot& current = S.slot[S.current_slot];
    if (Used(current)) inside(current, kCurrent);
  }
  Screen_UpdateRect(107, 333, 285, 511);
  S.grid_dirty = false;
}

void Message(const char* title, int32_t icon, const char* format, const char* name, const char* tail) {
  // format must hold one %s, for name. The tail is added after it, so with a long name the tail is
  // what gets cut.
  char text[kMessageSize];
  std::snprintf(text, sizeof text, format, name);
  SafeStrCat(text, tail, sizeof text);
  OpenMessagePopup(title, icon, text);
}

// ---- Lists -----------------------------------------------------------------------------------------------

void ShowSlot(int32_t i) {
  List_SetCell(1, 0, i, S.slot[i].number);
  List_SetCell(1, 1, i, S.slot[i].name);
  List_SetCell(1, 2, i, S.slot[i].capacity);
}
void ShowFile(int32_t i) {
  List_SetCell(2, 0, i, S.file[i].row);
  List_SetCell(2, 1, i, S.file[i].name);
  List_SetCell(2, 2, i, S.file[i].capacity);
}

// ---- Directories -----------------------------------------------------------------------------------------

const char* ImportDir() {
  // The result lives in one shared buffer that the next call fills again. An empty path gives /,
  // and the buffer's extra byte leaves room for the added slash.
  SafeStrCopy(g_import, GL_ImportDataPath, sizeof g_import);
  const size_t n = std::strlen(g_import);
  if (n == 0 || g_import[n - 1] != '/') SafeStrCat(g_import, "/", sizeof g_import);
  return g_import;
}

void AddDir(const char* name) {
  if (S.dir_count >= TEXTURE_DIRS) return;
  SafeStrCopy(S.dirs[S.dir_count++], name, TEXTURE_NAME_SIZE);
}

int32_t OnDirEntry(int32_t, intptr_t, const char* path, const char*) {
  // A null path reports the end of the listing and allows the next one.
  if (!path) {
    S.listing_busy = 0;
    return 0;
  }
  const char* import = ImportDir();
  const size_t n = std::strlen(import);
  if (std::strncmp(path, import, n) != 0) return 0;
  // With import path /usb/ the entry /usb/wood/ leaves wood/ and then wood; the import path itself
  // leaves nothing and is offered as /. The extra byte holds the closing slash of a name of full
  // length.
  char rest[TEXTURE_NAME_SIZE + 1];
  SafeStrCopy(rest, path + n, sizeof rest);
  const size_t length = std::strlen(rest);
  if (length > 0 && rest[length - 1] == '/') rest[length - 1] = '\0';
  if (!rest[0]) return AddDir("/"), 0;
  // A listing's own entries and names that would leave the directory are no directories to offer.
  if (std::strcmp(rest, ".") == 0 || std::strcmp(rest, "..") == 0 || std::strpbrk(rest, "/\\")) return 0;
  rest[TEXTURE_NAME_SIZE - 1] = '\0';
  AddDir(rest);
  return 0;
}

void StartDirListing() {
  // A running listing still appends to S.dirs, so it must end before the count is reset.
  if (S.listing_busy) return;
  Usb_Auto_Scan();
  S.dir_count = 0;
  char directory[160];
  if (Text_Format(directory, sizeof directory, "Texture Package folder", "MYHOST:%s", ImportDir()) != 0) return;
  // A listing the library refuses never calls back: marked busy it would block every later one.
  if (File_ListDir(directory, OnDirEntry, 0) > 0) S.listing_busy = 1;
}

void SetSourceDir(const char* name) {
  // The name / stands for the import directory itself; another name gives, with import path /usb/,
  // a path like /usb/wood/. When it fits, dir_path ends in a slash, which FilePath and
  // AddFoundBitmap build on.
  SafeStrCopy(S.dir_name, name, sizeof S.dir_name);
  BT_SetLabel(kDirButton, S.dir_name);
  // The path holds the whole import path and any folder name; the requests made of it refuse
  // one too long for them.
  if (name[0] == '/') SafeStrCopy(S.dir_path, ImportDir(), sizeof S.dir_path);
  else Text_Format(S.dir_path, sizeof S.dir_path, "Texture Package folder", "%s%s/", ImportDir(), name);
}

// ---- Bitmaps ---------------------------------------------------------------------------------------------

void ListBitmaps() {
  List_Clear(1);
  List_Clear(2);
  // ListBitmaps has to run before ResetPatternList: the package read there subtracts from this
  // full capacity, and the list cursor uses the current slot reset below.
  S.remaining = TEXTURE_CAPACITY;
  S.capacity_dirty = true;
  char directory[160];
  const int32_t handle = Text_Format(directory, sizeof directory, "Texture Package folder", "MYHOST:%s", S.dir_path) == 0
                             ? File_Find(directory, "*.bmp", nullptr, 0)
                             : 0;
  // Handle 0 means no search: the page code then takes in no hits.
  S.find_handle = handle > 0 ? handle : 0;
  // 1 means that an error popup may still be shown. The first refused file sets it to 0, so a
  // folder full of them opens one popup.
  S.error_shown = 1;
  S.files = S.current_file = S.current_slot = 0;
  NB_SetRange(2, 1, 1);
  NB_SetVar(2, 1);
  List_SetCurrentRow(2, 0);
  S.package_check = S.package_overflow = false;
}

int32_t AddFoundBitmap(const char* path) {
  const size_t n = std::strlen(S.dir_path);
  // Hits outside the chosen folder or in a folder below it are refused, as rest has to be a plain
  // file name.
  if (std::strncmp(path, S.dir_path, n) != 0) return -1;
  const char* rest = path + n;
  if (!rest[0] || std::strpbrk(rest, "/\\")) return -1;
  char lower[256];
  // The lower-case copy serves the .bmp test alone; the list keeps the name as it is spelled on
  // the disk.
  SafeStrCopy(lower, rest, sizeof lower);
  for (char* p = lower; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  if (!std::strstr(lower, ".bmp")) return -1;
  if (std::strlen(rest) > static_cast<size_t>(TEXTURE_FILE_NAME_MAX)) {
    if (S.error_shown) {
      Message("Loading Texture Pattern", 1, "Target File: %s\nFailed to load target bmp file. / Illegal Name.\n",
              rest, kCanceled);
      S.error_shown = 0;
    }
    return -2;
  }
  uint32_t width = 0, height = 0;
  if (Texture_ReadBmpSize(path, &width, &height) < 0) {
    if (S.error_shown) {
      Message("Loading Texture Pattern", 1, "Target File: %s\nFailed to load target bmp file. / Illegal Size.\n",
              rest, kCanceled);
      S.error_shown = 0;
    }
    return -3;
  }
  if (S.files >= TEXTURE_FILES) {
    Log(5, 0, "Texture Package: more than %d bitmaps found, [%s] not listed", TEXTURE_FILES, rest);
    return -4;
  }
  // Keeps the files in strcmp order, an equal name going behind: with a.bmp and c.bmp listed,
  // b.bmp lands at index 1 and c.bmp moves to 2. Hits may thus arrive in any order.
  int32_t at = 0;
  while (at < S.files && std::strcmp(S.file[at].name, rest) <= 0) ++at;
  for (int32_t i = S.files; i > at; --i) S.file[i] = S.file[i - 1];
  TextureFileEntry& e = S.file[at];
  SafeStrCopy(e.name, rest, sizeof e.name);
  e.width = width;
  e.height = height;
  SetCapacityText(e.capacity, sizeof e.capacity, width, height);
  ++S.files;
  // The shifted entries need new row numbers and new cells, so the loop runs from the insert
  // position to the end.
  for (int32_t i = at; i < S.files && i < TEXTURE_FILES; ++i) {
    std::snprintf(S.file[i].row, sizeof S.file[i].row, "%d", i + 1);
    ShowFile(i);
  }
  List_Refresh(2);
  NB_SetRange(2, 1, S.files);
  return 0;
}

// ---- Pattern slots -----------------------------------------------------------------------------------------

void ResetPatternList() {
  for (int32_t i = 0; i < TEXTURE_SLOTS; ++i) {
    ClearSlot(S.slot[i]);
    std::snprintf(S.slot[i].number, sizeof S.slot[i].number, "%d", TEXTURE_FIRST_PATTERN + i);
    ShowSlot(i);
  }
  NB_SetVar(1, TEXTURE_FIRST_PATTERN);
  List_SetCurrentRow(1, S.current_slot);
  // The counts have to be 0 before the package read, which adds one for a slot it fills.
  ResetClasses();
  S.grid_dirty = true;
  Texture_ReadPackage();
}

void FreeSlot(TexturePatternSlot& s, int32_t* freed) {
  // Takes the slot out of the counts and adds its area to freed. The slot and S.remaining stay
  // unchanged, so SelectPattern can still give up.
  --S.classes[ClassOf(s.width, s.height)].count;
  *freed += static_cast<int32_t>(s.width * s.height);
}

int32_t SelectPattern() {
  if (S.files <= 0 || S.current_file < 0 || S.current_file >= S.files) return -1;
  const TextureFileEntry& f = S.file[S.current_file];
  TexturePatternSlot& current = S.slot[S.current_slot];
  int32_t other = -1, freed = 0;
  // A bitmap sits in one slot at most: choosing it for another slot moves it there.
  for (int32_t i = 0; i < TEXTURE_SLOTS; ++i)
    if (Used(S.slot[i]) && std::strcmp(S.slot[i].name, f.name) == 0) other = i;
  if (other == S.current_slot) return -2;
  VramRequest kept[VRAM_REQUESTS];
  // Up to the Pack below nothing but the counts changes, so copying them back undoes a choice that
  // does not fit.
  std::memcpy(kept, S.classes, sizeof kept);
  if (other >= 0) FreeSlot(S.slot[other], &freed);
  if (Used(current)) FreeSlot(current, &freed);
  ++S.classes[ClassOf(f.width, f.height)].count;
  const int32_t taken = static_cast<int32_t>(f.width * f.height);
  VramPlacement placements[TEXTURE_SLOTS + 1];
  int32_t placed = 0;
  if (!Pack(placements, &placed)) {
    std::memcpy(S.classes, kept, sizeof kept);
    OpenMessagePopup(kPatternCaption, 2, kCapacityFull);
    S.capacity_dirty = S.grid_dirty = true;
    return -3;
  }
  // A layout that fits ends the overflow a failed Make Package left.
  if (S.package_check && S.package_overflow) S.package_check = S.package_overflow = false;
  if (other >= 0) ClearSlot(S.slot[other]);
  SafeStrCopy(current.name, f.name, sizeof current.name);
  SafeStrCopy(current.capacity, f.capacity, sizeof current.capacity);
  current.width = f.width;
  current.height = f.height;
  S.remaining += freed - taken;
  List_Refresh(1);
  // Comes after the slot has its new size, because placements are matched to slots by size.
  ApplyLayout(placements, placed);
  return 0;
}

int32_t DeletePattern() {
  TexturePatternSlot& s = S.slot[S.current_slot];
  if (!Used(s)) return -1;
  int32_t freed = 0;
  FreeSlot(s, &freed);
  S.remaining += freed;
  ClearSlot(s);
  List_Refresh(1);
  // After an overflow some patterns have no place of their own, so a Delete packs again to see
  // whether the rest fits. Otherwise the other slots keep their cells.
  if (S.package_check && S.package_overflow) {
    VramPlacement placements[TEXTURE_SLOTS + 1];
    int32_t placed = 0;
    const bool fits = Pack(placements, &placed);
    S.package_overflow = !fits;
    ApplyLayout(placements, placed);
    if (fits) S.package_check = false;
  } else {
    S.capacity_dirty = S.grid_dirty = true;
  }
  return 0;
}

// ---- The package ---------------------------------------------------------------------------------------------

// The vector file of a bitmap: its name up to ".bmp" (any case), then ".zsp".
void VectorName(const char* name, char* out, size_t size) {
  // Wood.BMP gives Wood.zsp. The first .bmp found is where the name is cut; a name without one
  // gets .zsp added.
  SafeStrCopy(out, name, size);
  for (char* p = out; *p; ++p)
    if (std::tolower(static_cast<unsigned char>(p[0])) == '.' && std::tolower(static_cast<unsigned char>(p[1])) == 'b' &&
        std::tolower(static_cast<unsigned char>(p[2])) == 'm' && std::tolower(static_cast<unsigned char>(p[3])) == 'p') {
      *p = '\0';
      break;
    }
  SafeStrCat(out, ".zsp", size);
}

int32_t CheckPackage() {
  int32_t kept_remaining = S.remaining;
  // The counts and the free capacity are built anew from the files; these copies bring them back
  // when a file is missing or no slot is used.
  VramRequest kept[VRAM_REQUESTS];
  std::memcpy(kept, S.classes, sizeof kept);
  S.remaining = TEXTURE_CAPACITY;
  for (VramRequest& c : S.classes) c.count = 0;
  bool any = false;
  for (int32_t i = 0; i < TEXTURE_SLOTS; ++i) {
    TexturePatternSlot& s = S.slot[i];
    if (!Used(s)) continue;
    any = true;
    // The last four characters, the extension, are left out of the comparison, because a slot read
    // back from a package has .bmp in lower case while the disk may have .BMP. The rest has to
    // match exactly.
    const size_t n = std::strlen(s.name) > 4 ? std::strlen(s.name) - 4 : 0;
    const TextureFileEntry* match = nullptr;
    for (int32_t f = 0; f < S.files && !match; ++f) {
      const size_t m = std::strlen(S.file[f].name) > 4 ? std::strlen(S.file[f].name) - 4 : 0;
      if (m == n && std::strncmp(S.file[f].name, s.name, n) == 0) match = &S.file[f];
    }
    if (!match) {
      S.current_slot = i;
      NB_SetVar(1, TEXTURE_FIRST_PATTERN + i);
      List_SetCurrentRow(1, i);
      S.grid_dirty = true;
      S.remaining = kept_remaining;
      std::memcpy(S.classes, kept, sizeof kept);
      Message("Make Package", 2, "Texture file: %s\nNot Found.\n", s.name,
              "This texture file does not exist on the removable disk.\n");
      return -1;
    }
    SafeStrCopy(s.name, match->name, sizeof s.name);
    SafeStrCopy(s.capacity, match->capacity, sizeof s.capacity);
    s.width = match->width;
    s.height = match->height;
    ++S.classes[ClassOf(s.width, s.height)].count;
    S.remaining -= static_cast<int32_t>(s.width * s.height);
  }
  // With all slots empty nothing is asked and no message opens.
  if (!any) {
    S.remaining = kept_remaining;
    std::memcpy(S.classes, kept, sizeof kept);
    return -2;
  }
  VramPlacement placements[TEXTURE_SLOTS + 1];
  int32_t placed = 0;
  const bool fits = Pack(placements, &placed);
  // package_overflow stays set with package_check so that DeletePattern packs again until the rest
  // fits.
  if (!fits) S.package_overflow = true;
  List_Refresh(1);
  S.capacity_dirty = true;
  // Applied even on an overflow, so that the patterns that were placed show up in the map.
  ApplyLayout(placements, placed);
  if (!fits) {
    OpenMessagePopup("Make Package", 2, kCapacityFull);
    return -3;
  }
  return 0;
}

void AskMakePackage() {
  S.package_check = true;
  if (CheckPackage() != 0) return;
  S.confirm_pane = OpenConfirmPopup("Make Package", 1, "Are you sure?");
}

bool FilePath(char* out, size_t size, const char* name) {
  // snprintf returns the length the full path needs, so a path that would be cut gives false.
  return std::snprintf(out, size, "%s%s", S.dir_path, name) < static_cast<int32_t>(size);
}

int32_t WriteBitmapList() {
  char path[256];
  if (!FilePath(path, sizeof path, kListFile)) return -1;
  std::FILE* f = FileOpen(path, "w");
  if (!f) return -1;
  bool ok = std::fputs("# Bitmap User List\n", f) >= 0 &&
            std::fputs("# bmp_pat_num  ,file name    , sizex_bit , sizey_bit , sizex , sizey , basex , basey\n", f) >= 0;
  for (const TexturePatternSlot& s : S.slot) {
    if (!ok || !Used(s)) continue;
    char vector[TEXTURE_NAME_SIZE + 4];
    VectorName(s.name, vector, sizeof vector);
    // A slot 4 wide at cell 2 writes size bit 7 + 2 = 9, as 2^9 = 512 pixels, then size 4 * 128 +
    // 2 = 514 and base 2 * 130 = 260. Texture_ReadPackage reads the number, name, size bits and
    // bases back by their column.
    ok = std::fprintf(f, "  %s          ,%-12s , %-2d        , %-2d        , %-4d  , %-4d  , %-4d  , %-4d\n",
                      s.number, vector, 7 + Log2(s.width), 7 + Log2(s.height), static_cast<int>(s.width * 128 + 2),
                      static_cast<int>(s.height * 128 + 2), static_cast<int>(s.cell_x * kPixelsPerCell),
                      static_cast<int>(s.cell_y * kPixelsPerCell)) > 0;
  }
  // Text may still wait in the buffer; a full disk can show first when it is flushed.
  if (std::fflush(f) != 0) ok = false;
  FileClose(f);
  return ok ? 0 : -1;
}

int32_t WriteInstallCfg() {
  char path[256];
  if (!FilePath(path, sizeof path, kInstallFile)) return -1;
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm now{};
  Clock_ToUtc(Clock_WallSeconds(), &now);
  const int month = now.tm_mon >= 0 && now.tm_mon < 12 ? now.tm_mon : 0;
  std::FILE* f = FileOpen(path, "w");
  if (!f) return -1;
  const char* title = build::FourMe ? "TITLE   User Texture Package [%s] (%s.%d.%d)\n"
                                    : "TITLE\tUser Texture Package [%s] (%s.%d.%d)\n";
  bool ok = std::fputs("#\n# Install Package for RKH User Texture\n#\n\n", f) >= 0 &&
            std::fprintf(f, title, S.dir_name, kMonths[month], now.tm_mday, now.tm_year + 1900) > 0 &&
            std::fputs(build::FourMe ? "VERSION   ---\nTARGET    RKH\n" : "VERSION\t---\nTARGET\tRKH\n", f) >= 0 &&
            std::fputs("\n# SpotLight Phape Patterns\n\n", f) >= 0 &&
            std::fprintf(f, "PUT  %s  %s%s\n", kListFile, kTargetDir, kListFile) > 0;
  // The package lists the same vector names that MakePackage converts and the list file holds, as
  // all three come from VectorName.
  for (const TexturePatternSlot& s : S.slot) {
    if (!ok || !Used(s)) continue;
    char vector[TEXTURE_NAME_SIZE + 4];
    VectorName(s.name, vector, sizeof vector);
    ok = std::fprintf(f, "PUT  %-12s  %s%s\n", vector, kTargetDir, vector) > 0;
  }
  if (std::fflush(f) != 0) ok = false;
  FileClose(f);
  return ok ? 0 : -1;
}

// Removes one file of the source directory and flushes the disk.
void RemoveFile(const char* device_path) {
  char local[512];
  DevicePath_Into(local, device_path, sizeof local);
  if (::unlink(local) != 0) Log(5, 0, "Texture Package: could not remove [%s]", device_path);
  ::sync();
}

// A failed package leaves none of its files: the vector files its requests were to make, then the
// two text files. Other .zsp files of the folder are the operator's, not this package's: removing
// every .zsp there would lose them.
void RemovePartialPackage() {
  const char* host = "MYHOST:";
  for (const FileRequest* r = g_requests; r; r = r->next) {
    const char* destination = r->destination;
    // Request texts carry the host prefix, the two text files' paths do not; without it both go to
    // RemoveFile in one form.
    if (std::strncmp(destination, host, std::strlen(host)) == 0) destination += std::strlen(host);
    RemoveFile(destination);
  }
  char path[256];
  if (FilePath(path, sizeof path, kListFile)) RemoveFile(path);
  if (FilePath(path, sizeof path, kInstallFile)) RemoveFile(path);
}

int32_t OnPackageDone(int32_t, intptr_t) {
  S.package_check = false;
  const FileRequest* failed = nullptr;
  for (const FileRequest* r = g_requests; r; r = r->next) {
    // A request in this state ends the callback with nothing written or removed.
    if (r->state == FILE_REQUEST_OTHER) return 0;
    if (r->state == FILE_REQUEST_FAILED && !failed) failed = r;
  }
  // The text files are written once no conversion has failed, INSTALL.CFG after the list file; a
  // failure at any of these steps leads to the removal below.
  char text[kMessageSize];
  if (failed) {
    // A long path shows its start; the popup's lines are cut there.
    Text_FormatCut(text, sizeof text, "Target File: %s\n%s\n", failed->source, failed->result);
    SafeStrCat(text, kCanceled, sizeof text);
    OpenMessagePopup("Making Vector File", 2, text);
  } else if (WriteBitmapList() != 0) {
    Message("Making List File", 2, "Target File: %s\nWrite Error\n", kListFile, kCanceled);
  } else if (WriteInstallCfg() != 0) {
    Message("Making INSTALL.CFG", 2, "Target File: %s\nWrite Error\n", kInstallFile, kCanceled);
  } else {
    return 0;
  }
  RemovePartialPackage();
  return -1;
}

int32_t MakePackage(intptr_t answer) {
  // Goes on for the answer 1 alone; another one leaves the files and the last request list as they
  // are.
  if (answer != 1) return 1;
  S.package_check = false;
  FileReq_FreeList(&g_requests);
  for (const TexturePatternSlot& s : S.slot) {
    if (!Used(s)) continue;
    char vector[TEXTURE_NAME_SIZE + 4];
    VectorName(s.name, vector, sizeof vector);
    char source[FILE_REQUEST_TEXT], destination[FILE_REQUEST_TEXT];
    // A package lacking one of its files is of no use: none is made.
    if (Text_Format(source, sizeof source, "Texture Package file", "MYHOST:%s%s", S.dir_path, s.name) != 0 ||
        Text_Format(destination, sizeof destination, "Texture Package file", "MYHOST:%s%s", S.dir_path, vector) != 0) {
      FileReq_FreeList(&g_requests);
      return -1;
    }
    FileReq_Add(&g_requests, source, destination);
  }
  // OnPackageDone writes the text files, so 0 here does not say that the package is complete.
  if (g_requests) File_TextureList(&g_requests, OnPackageDone, 0);
  return 0;
}

// ---- Directory choice ------------------------------------------------------------------------------------------

void OpenDirPullDown() {
  if (S.dir_count <= 0) return;
  // Ids count from 1; SelectUsbDir takes 1 off again.
  for (int32_t i = 0; i < S.dir_count; ++i) g_dir_entries[i] = {i + 1, S.dirs[i], 0};
  g_dir_entries[S.dir_count] = {-1, nullptr, 0};
  S.pulldown_pane = OpenPullDownPopup(g_dir_entries, 460, 130);
}

int32_t SelectUsbDir(intptr_t id) {
  if (id < 1 || id > S.dir_count) return -1;
  // Choosing the folder already open returns -2, and the page code then leaves the files and slots
  // alone, so patterns chosen so far are kept.
  if (std::strcmp(S.dirs[id - 1], S.dir_name) == 0) return -2;
  SetSourceDir(S.dirs[id - 1]);
  return 0;
}

void OnPatternRow(int32_t row) {
  if (row < 0 || row >= TEXTURE_SLOTS) return;
  S.current_slot = row;
  NB_SetVar(1, TEXTURE_FIRST_PATTERN + row);
  S.grid_dirty = true;
}

bool IsPath(const char* path, const char* what) { return std::strcmp(path, what) == 0; }

}  // namespace

// ---- Reading ---------------------------------------------------------------------------------------------------

int32_t Texture_ReadBmpSize(const char* path, uint32_t* width, uint32_t* height) {
  std::FILE* f = FileOpen(path, "rb");
  if (!f) return -1;
  unsigned char header[kBmpHeader];
  const size_t got = std::fread(header, 1, sizeof header, f);
  FileClose(f);
  // Byte 28 is the low byte of the bits per pixel; 24-bit bitmaps alone are taken.
  if (got != sizeof header || header[28] != 24) return -1;
  auto le32 = [&](int32_t at) {
    return static_cast<uint32_t>(header[at]) | static_cast<uint32_t>(header[at + 1]) << 8 |
           static_cast<uint32_t>(header[at + 2]) << 16 | static_cast<uint32_t>(header[at + 3]) << 24;
  };
  // Width and height stand at offsets 18 and 22, lowest byte first. A negative height, which marks
  // a top-down bitmap, reads as a huge unsigned number and is refused below.
  const uint32_t w = le32(18), h = le32(22);
  if (w > kMaxPixels || h > kMaxPixels) return -1;
  *width = UnitsOf(w);
  *height = UnitsOf(h);
  return 0;
}

int32_t Texture_ReadPackage() {
  char list_path[256], cfg_path[256];
  if (!FilePath(list_path, sizeof list_path, kListFile) || !FilePath(cfg_path, sizeof cfg_path, kInstallFile)) return -1;
  if (!File_Exists(cfg_path) || !File_Exists(list_path)) return -1;
  std::FILE* f = FileOpen(list_path, "r");
  if (!f) return -1;
  char line[kLineSize];
  int32_t sum = 0, result = 0;
  while (std::fgets(line, sizeof line, f)) {
    line[std::strcspn(line, "\r\n")] = '\0';
    if (line[0] == '#') continue;
    char* fields[8];
    // A line with too few fields ends the reading with -2; slots filled before it stay.
    if (Split_Commas(line, fields, 8) < 8) {
      result = -2;
      break;
    }
    int32_t number = 0, wbit = 0, hbit = 0, base_x = 0, base_y = 0;
    if (!Num_Read("bmap_usr.lst pattern", fields[0], TEXTURE_FIRST_PATTERN,
                  TEXTURE_FIRST_PATTERN + TEXTURE_SLOTS - 1, &number))
      continue;
    char* dot = std::strstr(fields[1], ".zsp");
    if (!dot) continue;
    // Size bits 7 to 10 give 1 to 8 units: 9 gives 1 << 2 = 4.
    if (!Num_Read("bmap_usr.lst size", fields[2], 7, 10, &wbit) || !Num_Read("bmap_usr.lst size", fields[3], 7, 10, &hbit))
      continue;
    if (!Num_Read("bmap_usr.lst base", fields[6], 0, 100000, &base_x) ||
        !Num_Read("bmap_usr.lst base", fields[7], 0, 100000, &base_y))
      continue;
    const uint32_t w = 1u << (wbit - 7), h = 1u << (hbit - 7);
    const uint32_t cx = static_cast<uint32_t>(base_x / kPixelsPerCell), cy = static_cast<uint32_t>(base_y / kPixelsPerCell);
    // A pattern 4 wide at cell 5 would end at 9 while the map has 8 cells, so it is skipped and
    // DrawGrid stays within the map.
    if (cx + w > TEXTURE_GRID || cy + h > TEXTURE_GRID) {
      Log(5, 0, "Texture Package: pattern %d passes the texture memory, skipped", number);
      continue;
    }
    // wood.zsp becomes wood.bmp in place, and the new end drops the column padding behind the
    // name.
    std::memcpy(dot + 1, "bmp", 3);
    dot[4] = '\0';
    char* name = fields[1];
    while (*name == ' ') ++name;
    TexturePatternSlot& s = S.slot[number - TEXTURE_FIRST_PATTERN];
    // A second line for a slot replaces the first.
    if (Used(s)) {
      // The first line's count and area are taken back, or the slot would weigh twice.
      --S.classes[ClassOf(s.width, s.height)].count;
      sum -= static_cast<int32_t>(s.width * s.height);
    }
    SafeStrCopy(s.name, name, sizeof s.name);
    SetCapacityText(s.capacity, sizeof s.capacity, w, h);
    s.width = w;
    s.height = h;
    s.cell_x = cx;
    s.cell_y = cy;
    sum += static_cast<int32_t>(w * h);
    ++S.classes[ClassOf(w, h)].count;
  }
  FileClose(f);
  List_Refresh(1);
  // Lines that overfill the memory leave the count below 0: it stays exact, so a Delete frees no
  // more than it gives back.
  S.remaining -= sum;
  S.capacity_dirty = S.grid_dirty = true;
  return result;
}

// ---- Page code --------------------------------------------------------------------------------------------------

int32_t TexturePackagePage_Init(int32_t on) {
  if (!on) return 1;
  const int32_t locked = EngSetup_PageLocked() ? 1 : 0;
  // The directory button is not in this list, so a locked page can still be browsed.
  for (int32_t id : {kSelect, kDelete, kPackage}) BT_SetInhibit(id, locked);
  Blit_SurfaceUpd(384, 212, Graphics_Image(IMG_hidariya));
  Draw_TextClipUpd(104, 104, 156, "The rest of the capacity :", 3, kLabel);
  StartDirListing();
  // The folder has to be set first: the search and the package read both use dir_path.
  SetSourceDir("/");
  ListBitmaps();
  ResetPatternList();
  return 0;
}

int32_t TexturePackagePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // Changes between two ticks are drawn once, however many there were.
      if (S.capacity_dirty) DrawCapacity();
      if (S.grid_dirty) DrawGrid();
      break;
    case LMSG_BTNSEL: {
      const char* path = sw::Text(a);
      if (IsPath(path, TEXTURE_LOCAL "Dir")) OpenDirPullDown();
      else if (EngSetup_PageLocked()) break;
      else if (IsPath(path, TEXTURE_LOCAL "Select")) SelectPattern();
      else if (IsPath(path, TEXTURE_LOCAL "Delete")) DeletePattern();
      else if (IsPath(path, TEXTURE_LOCAL "Package")) AskMakePackage();
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) {
        OnPatternRow(static_cast<int32_t>(b));
      } else if (a == 2 && b >= 0 && b < S.files) {
        S.current_file = static_cast<int32_t>(b);
        NB_SetVar(2, S.current_file + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= TEXTURE_FIRST_PATTERN && b < TEXTURE_FIRST_PATTERN + TEXTURE_SLOTS) {
        S.current_slot = static_cast<int32_t>(b) - TEXTURE_FIRST_PATTERN;
        List_SetCurrentRow(1, S.current_slot);
        S.grid_dirty = true;
      } else if (a == 2 && b >= 1 && b <= S.files) {
        S.current_file = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(2, S.current_file);
      }
      break;
    case LMSG_PANEQUIT:
      // 0 stands for no open pane, so a message with pane 0 must not match it.
      if (a != 0 && a == S.pulldown_pane) {
        S.pulldown_pane = 0;
        if (SelectUsbDir(b) == 0) {
          ListBitmaps();
          ResetPatternList();
        }
      } else if (a != 0 && a == S.confirm_pane) {
        S.confirm_pane = 0;
        MakePackage(b);
      }
      break;
    case LMSG_FILESTATUS:
      // Comparing the handle drops late hits of a search started for a folder chosen earlier.
      if (a == FILE_OP_FIND && S.find_handle && b == S.find_handle && c) AddFoundBitmap(reinterpret_cast<const char*>(c));
      break;
    default: break;
  }
  return 0;
}
