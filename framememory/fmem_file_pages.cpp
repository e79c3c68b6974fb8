// The frame-memory file pages (File@Single): page A with panes A and B side by side and the copy
// between them, page B with pane C and its rename, delete and convert, the kind buttons that both
// pages and the XPort page draw, and the routing of the panes' messages.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/storage.h"
#include "core/text.h"
#include "files/file_single.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// Lets the user browse stills and clips in the register or on a file device, pick a block of rows,
// and start copies, renames, deletes and conversions. Both page procedures offer a message to the
// deferred refresh, then to the shared find and kind handler, then to their own switch, whose
// default passes it to the pane router. Input changes the shared pane state, kind and count and
// sets redraw marks, which the next tick draws and clears. Choosers answer later through
// LMSG_PANEQUIT, matched by stored popup id. File edits on page B collect in FmemFile_Requests and
// reload pane C when done; register edits go out as text commands.
constexpr int32_t kLogPages = 20, kLogNotice = 5;
constexpr RgbColor kGround = 0x100E18, kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x464646;
constexpr int32_t kAlertIcon = 1, kFatalIcon = 2;
constexpr int32_t kScrollTouch = 0, kScrollKnob = 1, kScrollCount = 2;

// Builds a button whose press comes back in LMSG_BTNSEL as an item path. The page procedures
// compare that path through IsKey, so renaming an item here means changing the string in the
// procedure too.
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, const char* item, int32_t x0, int32_t y0,
                           int32_t x1, int32_t y1) {
  return {id, label, nullptr, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}

}  // namespace

// The ids, not the order, tie these records to FmemFile_SetButtonLabels: 1, 2 and 9 are pane A's
// choosers, 3, 4 and 10 are pane B's, and 5 and 6 are the copy arrows, whose texts change with the
// devices. The empty record ends the table.
const ButtonRecord FmemFileButtons[] = {
    Key(1, "Register", BT_PULLDOWN, "LOCAL@File@Single@Device A#*", 100, 80, 188, 119),
    Key(2, "SYSTEM", BT_PULLDOWN, "LOCAL@File@Single@Dir A#*", 200, 80, 288, 119),
    Key(9, "DEFAULT", BT_PULLDOWN, "LOCAL@File@Single@Fol A#*", 300, 80, 388, 119),
    Key(12, "Find", BT_FIND, "LOCAL@File@Single@Sort/Find A#*", 100, 125, 184, 173),
    Key(3, "HDD", BT_PULLDOWN, "LOCAL@File@Single@Device B#*", 408, 80, 496, 119),
    Key(4, "SYSTEM", BT_PULLDOWN, "LOCAL@File@Single@Dir B#*", 508, 80, 596, 119),
    Key(10, "DEFAULT", BT_PULLDOWN, "LOCAL@File@Single@Fol B#*", 608, 80, 696, 119),
    Key(11, "Find", BT_FIND, "LOCAL@File@Single@Sort/Find B#*", 608, 125, 692, 173),
    Key(5, "Save", BT_ARROW_RIGHT, "LOCAL@File@Single@L to R#*", 357, 210, 441, 275),
    Key(6, "Load", BT_ARROW_LEFT, "LOCAL@File@Single@R to L#*", 357, 310, 441, 375),
    Key(7, "File Edit", BT_JUMP, "LOCAL@File@Single@Detail A#*", 112, 448, 196, 513),
    Key(8, "File Edit", BT_JUMP, "LOCAL@File@Single@Detail B#*", 462, 448, 546, 513),
    {},
};
// The page marks the selected block itself (page marks with block): turning ALL off leaves it.
const ListRecord FmemFileLists[] = {
    {1, build::FourMe ? 2 : 3, 12, 60, 200, {"No", "Name", build::FourMe ? nullptr : "Ext"}, {50, 150, 50},
     {LIST_SEPARATOR_NONE}, 0, 0, 1, 200, 430, 1},
    {2, build::FourMe ? 2 : 3, 12, 460, 200, {"No", "Name", build::FourMe ? nullptr : "Ext"}, {50, 150, 50},
     {LIST_SEPARATOR_NONE}, 0, 0, 1, 200, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knobs 1 and 2 carry the 1-based current row of panes A and B, and knob 3 the block length.
// KnobOf and the LMSG_KNOBVAR cases rely on these ids.
const KnobRecord FmemFileKnobs[] = {
    {1, "A", 16, 1, 1, "Panel@Common@Knob0", 1},
    {2, "B", 16, 1, 1, "Panel@Common@Knob1", 1},
    {3, "Count", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair FmemFilePair = {FmemFile_Proc, FmemFile_Init};

// Ids are separate from page A's: here 5 is the folder chooser and 6 the convert key, which is
// relabelled or hidden as the kind and device change.
const ButtonRecord FmemFileBButtons[] = {
    Key(1, "Register", BT_PULLDOWN, "LOCAL@File@Single@Device C#*", 100, 80, 188, 119),
    Key(2, "SYSTEM", BT_PULLDOWN, "LOCAL@File@Single@Dir C#*", 200, 80, 288, 119),
    Key(5, "DEFAULT", BT_PULLDOWN, "LOCAL@File@Single@Fol C#*", 300, 80, 388, 119),
    Key(3, "Rename", BT_JUMP_KEY, "LOCAL@File@Single@Rename#*", 112, 448, 196, 513),
    Key(4, "Delete", BT_MOMENTARY, "LOCAL@File@Single@Delete#*", 210, 448, 294, 513),
    Key(6, "Clip ->\nExt Clip", BT_MOMENTARY, "LOCAL@File@Single@Convert#*", 308, 448, 392, 513),
    Key(11, "Find", BT_FIND, "LOCAL@File@Single@Sort/Find C#*", 608, 125, 692, 173),
    {},
};
// Pane C: No, Name, P, Ext, Ancillary, Info and the unit names of region map rows 0-3 (swmenu4
// has no Ext column); the page marks the block as on page A.
const ListRecord FmemFileBLists[] = {
    build::FourMe
        ? ListRecord{1, 9, 12, 60, 200, {"No", "Name", "P", "Ancillary", "Info"}, {40, 120, 20, 70, 130, 60, 60, 60, 60},
                     {LIST_SEPARATOR_NONE}, 0, 0, 1, 200, 430, 1}
        : ListRecord{1, 10, 12, 60, 200, {"No", "Name", "P", "Ext", "Ancillary", "Info"},
                     {40, 120, 20, 40, 70, 130, 50, 50, 50, 50}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 200, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// There is no knob 2 because pane C is alone on its page. It uses knob 1 for its row, which is
// what KnobOf returns for a pane other than B.
const KnobRecord FmemFileBKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "Count", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair FmemFileBPair = {FmemFileB_Proc, FmemFileB_Init};

// Left edge of the first kind button. Drawing and hit testing both compute positions from it, so
// they stay aligned when EnterCommon moves the row.
int32_t FmemFile_KindBase = 334;
// Redraw flags by button position, not by kind. TickCommon draws the flagged buttons and
// FmemFile_DrawKindButton clears each flag.
int32_t FmemFile_KindMark[FMEM_KIND_BUTTONS] = {};
// Redraw flags for the row range text, one per pane. They are set wherever the row, the count or
// the list contents change, and DrawRange clears them.
int32_t FmemFile_RangeMark[FMEM_PANES] = {};
// Redraw flag for the two detail bands of page B. It has to be set together with pane C's range
// mark when the current row changes, which MarkC does.
int32_t FmemFileB_DetailMark = 0;

namespace {

// Chooser panes last opened, per pane; page B's delete confirmation.
int32_t g_device_pane[FMEM_PANES], g_dir_pane[FMEM_PANES], g_folder_pane[FMEM_PANES];
// Zero means no confirmation is open. The page procedures drop quit messages with id 0 before
// comparing, so an idle 0 here or in the chooser arrays can't match.
int32_t g_delete_pane = 0;
// Four devices at most plus the end entry need five places.
PaneEntry g_device_entries[6];
// The extra place holds the end entry when the directory list fills all FMEM_HDD_DIRS places.
PaneEntry g_dir_entries[FMEM_HDD_DIRS + 1];
PaneEntry g_folder_entries[FMEM_FOLDER_ENTRIES + 1];
// The name proposed when the rename keyboard opened. FmemFileB_OnRenameName compares the typed
// text with it and does nothing when they are equal.
char g_old_name[FMEM_TEXT_SIZE];
char g_typed[FMEM_TEXT_SIZE];
char g_range_text[FMEM_PANES][32];

// Indexed by kind, not by button position. The two differ on the FourMe build, where position 2
// stands for FMEM_KIND_ALL.
constexpr const char* kKindLabels[FMEM_KIND_BUTTONS] = {"Still", "Clip", "Ext Clip", "All"};

// Relies on the file devices having consecutive numbers from HDD to network, with the register
// outside that range.
bool IsFileDevice(int32_t device) { return device >= FMEM_DEVICE_HDD && device <= FMEM_DEVICE_NETWORK; }
bool OnRegister(int32_t pane) { return FilePaneState[pane].device == FMEM_DEVICE_REGISTER; }
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
// List numbers are per page: pane B is the second list of page A, while panes A and C are each
// list 1 of their own page.
int32_t ListOf(int32_t pane) { return pane == FMEM_PANE_B ? 2 : 1; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
// Ext Clip and All need both extended capacity and a switcher for which Swr_SingleAt1080p is
// false. Buttons, kind selection and column titles share this one test so that they agree.
bool ExtKindsAllowed() { return FMCtrl_IsExtendedCapacity() && !Swr_SingleAt1080p(); }
bool ClipKind() { return FmemFile_Kind == FMEM_KIND_CLIP || FmemFile_Kind == FMEM_KIND_EXT_CLIP; }
// Drops the leading channel letter from a file name. An empty name is returned unchanged so that
// the pointer doesn't step past its terminator.
const char* After(const char* name) { return name[0] ? name + 1 : name; }
// Slot 0 is the record itself and the other slot is its linked second record, which may be null;
// callers have to check.
const FmemFoundFile* SlotRecord(const FmemFoundFile& r, int32_t slot) { return slot == 0 ? &r : r.second; }

void MarkKinds() {
  for (int32_t& m : FmemFile_KindMark) m = 1;
}
// Covers the two panes of page A; pane C is marked separately through MarkC or directly.
void MarkRanges() {
  FmemFile_RangeMark[FMEM_PANE_A] = FmemFile_RangeMark[FMEM_PANE_B] = 1;
}

// Rows of the block from the pane's current row (at most the selected count).
int32_t BlockRows(int32_t pane) {
  // With 10 rows, current row 8 and a count of 5, two rows are left and the result is 2. An empty
  // pane, or a current row past the end, gives 0, so loops over the block do nothing.
  const FmemPane& p = FmemPanes[pane];
  const int32_t left = p.row_count - p.current_row;
  return left < 1 ? 0 : Min(FmemFile_SelCount, left);
}

// An empty pane is left alone. The count is capped at the row count, since FmemFile_SelCount is
// shared by the panes and may exceed what a short list holds.
void SelectBlock(int32_t pane, int32_t mode) {
  const FmemPane& p = FmemPanes[pane];
  if (p.row_count > 0) List_SelectRange(ListOf(pane), p.current_row, Min(FmemFile_SelCount, p.row_count), mode);
}

// The current row when the block is to start at r: pulled back so that it fits, not below 0.
int32_t Fit(int32_t pane, int32_t r) {
  // With 10 rows and a count of 4, a start at row 8 would run to 12, so it becomes 6. With a count
  // of 12 the subtraction gives -2, which is raised to 0 and the block covers the whole list.
  const FmemPane& p = FmemPanes[pane];
  if (r + FmemFile_SelCount > p.row_count) r = p.row_count - FmemFile_SelCount;
  return r < 0 ? 0 : r;
}

// ---- Choosers (one per pane) ---------------------------------------------------------------------

int32_t OpenDevicePopup(int32_t pane, bool offer_register, int32_t x) {
  // Entries are packed, so the codes rather than the places identify the devices when the answer
  // comes back. The returned popup id is kept per pane for ChooserAnswer to match.
  int32_t n = 0;
  if (offer_register) g_device_entries[n++] = {FMEM_CODE_REGISTER, "Register", 0};
  g_device_entries[n++] = {FMEM_CODE_HDD, FmemFile_DeviceLabel(FMEM_DEVICE_HDD), 0};
  g_device_entries[n++] = {FMEM_CODE_CARD, FmemFile_DeviceLabel(FMEM_DEVICE_MEMORY_CARD), 0};
  // The network is offered only while it is mounted, so the list has one entry less otherwise.
  if (NfsMounted) g_device_entries[n++] = {FMEM_CODE_NETWORK, FmemFile_DeviceLabel(FMEM_DEVICE_NETWORK), 0};
  g_device_entries[n] = {-1, nullptr, 0};
  g_device_pane[pane] = OpenPullDownPopup(g_device_entries, x, 130);
  return 0;
}

// Applies a device code to the pane's state without loading its rows; ChooserAnswer does the load
// afterwards. An unknown code returns -1 and leaves the pane as it was.
int32_t SetDevice(int32_t pane, int32_t code) {
  FilePane& fp = FilePaneState[pane];
  switch (code) {
    case FMEM_CODE_REGISTER:
      fp.device = FMEM_DEVICE_REGISTER;
      fp.label = FmemFile_DeviceLabel(FMEM_DEVICE_REGISTER);
      return 0;
    case FMEM_CODE_HDD:
    case FMEM_CODE_CARD:
    case FMEM_CODE_NETWORK: {
      // Turns the chooser code into a device number: a code of twice FMEM_CODE_REGISTER gives 1,
      // three times gives 2. The result must be at least 1, because the next lines index
      // remembered with device - 1.
      const int32_t device = code / FMEM_CODE_REGISTER - 1;
      fp.device = device;
      fp.label = FmemFile_DeviceLabel(device);
      // Each pane keeps one directory per file device, so going from one device to another and
      // back returns to the directory last chosen there. SetDir keeps the remembered copy up to
      // date.
      SafeStrCopy(fp.directory, fp.remembered[device - 1], sizeof fp.directory);
      if (device == FMEM_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
      return 0;
    }
    default:
      return -1;
  }
}

// Codes are the entry index plus 1, which SetDir undoes. A device without a directory list, or
// with an empty one, opens nothing and returns -1.
int32_t OpenDirPopup(int32_t pane, int32_t x) {
  const FilePane& fp = FilePaneState[pane];
  const FmemDirList* dirs = FmemDirList_Of(fp.device);
  if (!dirs || dirs->count < 1) return -1;
  int32_t n = 0;
  for (; n < dirs->count && n < FMEM_HDD_DIRS; ++n) g_dir_entries[n] = {n + 1, dirs->entries[n].name, 0};
  g_dir_entries[n] = {-1, nullptr, 0};
  g_dir_pane[pane] = OpenDirectoryPopup(g_dir_entries, x, 130, fp.directory);
  return 0;
}

// Looks the code up in the directory list as it stands now, so a code beyond the present count is
// refused. The pane must be on a file device, since remembered is indexed with device - 1; the
// functions that open this chooser check that first.
int32_t SetDir(int32_t pane, int32_t code) {
  FilePane& fp = FilePaneState[pane];
  const FmemDirList* dirs = FmemDirList_Of(fp.device);
  if (!dirs || code < 1 || code > dirs->count) return -1;
  const char* name = dirs->entries[code - 1].name;
  // The check takes the name without its leading slash, while the directory stored below keeps the
  // slash as listed.
  if (!FmemFile_IsListableName(name[0] == '/' ? name + 1 : name)) return -1;
  SafeStrCopy(fp.directory, name, sizeof fp.directory);
  SafeStrCopy(fp.remembered[fp.device - 1], name, sizeof fp.remembered[0]);
  return 0;
}

// The register has one folder list shared by all panes; on a file device the list belongs to the
// pane and its device.
const FmemDirList* FolderListOf(int32_t pane) {
  return OnRegister(pane) ? &FmemRegisterFolders : FmemFile_FolderList(pane, FilePaneState[pane].device);
}

// Works like the directory chooser, with codes from 1 and the list cut at FMEM_FOLDER_ENTRIES. It
// is also used on the register, so it has no device check.
int32_t OpenFolderPopup(int32_t pane, int32_t x) {
  const FmemDirList* list = FolderListOf(pane);
  if (!list || list->count < 1) return -1;
  int32_t n = 0;
  for (; n < list->count && n < FMEM_FOLDER_ENTRIES; ++n) g_folder_entries[n] = {n + 1, list->entries[n].name, 0};
  g_folder_entries[n] = {-1, nullptr, 0};
  g_folder_pane[pane] = OpenPullDownPopup(g_folder_entries, x, 130);
  return 0;
}

// ---- Selection -----------------------------------------------------------------------------------

int32_t KnobOf(int32_t pane) { return pane == FMEM_PANE_B ? 2 : 1; }

// Rows are counted from 0 and the knob from 1. With 10 rows and a count of 4, touching row 8 moves
// the block to row 6 and sets the knob to 7. A row outside the list changes nothing and returns
// -1.
int32_t TouchRow(int32_t pane, int32_t r) {
  FmemPane& p = FmemPanes[pane];
  if (r < 0 || r >= p.row_count) return -1;
  p.current_row = Fit(pane, r);
  SelectBlock(pane, kScrollTouch);
  NB_SetVar(KnobOf(pane), p.current_row + 1);
  FmemFile_RangeMark[pane] = 1;
  return 0;
}

// The knob's counterpart of TouchRow, taking a value from 1.
int32_t TurnRowKnob(int32_t pane, int32_t v) {
  FmemPane& p = FmemPanes[pane];
  if (v < 1 || v > p.row_count) return -1;
  p.current_row = Fit(pane, v - 1);
  // The knob already shows v, so it is written back only when Fit moved the row. With 10 rows and
  // a count of 4, turning to 9 gives row 6 and the knob is set back to 7.
  if (p.current_row != v - 1) NB_SetVar(KnobOf(pane), p.current_row + 1);
  SelectBlock(pane, kScrollKnob);
  FmemFile_RangeMark[pane] = 1;
  return 0;
}

// The count of the panes from first to last; their current rows pulled back to fit.
int32_t TurnCountKnob(int32_t v, int32_t first, int32_t last) {
  // A refused value leaves the shared count unchanged. Otherwise the new count has to be stored
  // before the loop, because Fit and SelectBlock read it.
  if (v < 1 || v > FmemFile_SelMax) return -1;
  FmemFile_SelCount = v;
  for (int32_t pane = first; pane <= last; ++pane) {
    FmemPane& p = FmemPanes[pane];
    // A longer block may no longer fit below the current row. With 10 rows at row 8, raising the
    // count to 4 moves the row to 6, and that pane's knob follows.
    const int32_t fitted = Fit(pane, p.current_row);
    if (fitted != p.current_row) {
      p.current_row = fitted;
      NB_SetVar(KnobOf(pane), fitted + 1);
    }
    SelectBlock(pane, kScrollCount);
    // Choosing a count by hand ends the ALL state of the list. The block marked just above stays,
    // because turning ALL off doesn't remove it.
    List_SetAll(ListOf(pane), 0);
    FmemFile_RangeMark[pane] = 1;
  }
  return 0;
}

int32_t PressAllKey(int32_t list, int32_t first, int32_t last) {
  // The pressed list's own ALL state is taken as the wanted state and then applied to each pane in
  // the range, so both lists of page A follow one key.
  const bool all = List_IsAll(list) != 0;
  // The count stays at least 1 even when FmemFile_SelMax is 0. Turning ALL off shrinks the block
  // to one row rather than restoring the earlier count.
  FmemFile_SelCount = all ? (FmemFile_SelMax > 0 ? FmemFile_SelMax : 1) : 1;
  for (int32_t pane = first; pane <= last; ++pane) {
    if (all) {
      FmemPanes[pane].current_row = 0;
      NB_SetVar(KnobOf(pane), 1);
    } else {
      // With the count already back at 1, Fit leaves a valid row where it is and corrects one past
      // the end of the list.
      FmemPanes[pane].current_row = Fit(pane, FmemPanes[pane].current_row);
    }
    List_SetAll(ListOf(pane), all ? 1 : 0);
    SelectBlock(pane, kScrollTouch);
    FmemFile_RangeMark[pane] = 1;
  }
  NB_SetVar(3, FmemFile_SelCount);
  return 0;
}

// "%d", or "%d ... %d" for a block, at (x, 178) in the page ground.
int32_t DrawRange(int32_t pane, int32_t x) {
  // The text is built from the state at drawing time, so several changes between two ticks cost
  // one draw. With 10 rows, row 4 and a count of 3 it reads "5 ... 7".
  const FmemPane& p = FmemPanes[pane];
  char* text = g_range_text[pane];
  // A pane with one row shows 1, and so does an empty one.
  if (p.row_count < 2) std::snprintf(text, sizeof g_range_text[0], "%d", 1);
  else if (FmemFile_SelCount > 1)
    std::snprintf(text, sizeof g_range_text[0], "%d ... %d", p.current_row + 1,
                  p.current_row + Min(FmemFile_SelCount, p.row_count));
  else std::snprintf(text, sizeof g_range_text[0], "%d", p.current_row + 1);
  // The ground is filled first, since a shorter text would otherwise leave the end of the previous
  // one visible.
  Fill_Rect(x, 178, x + 100, 197, kGround);
  Draw_Text(x, 178, text, 7, kWhite);
  Screen_UpdateRect(x, 178, x + 100, 197);
  FmemFile_RangeMark[pane] = 0;
  return 0;
}

// Draws the short links between the chooser buttons. A button ends at x 188 and the next starts at
// 200, so a dash from 189 fills the gap. The updated span covers all positions used on both pages,
// whichever are passed.
void DrawDashes(std::initializer_list<int32_t> xs, int32_t y) {
  for (int32_t x : xs) Draw_HLine(x, y, 11, kWhite);
  Screen_UpdateRect(189, y, 608, y);
}

// Kind positions of the press row; -1 outside the buttons.
int32_t KindPositionAt(int32_t x, int32_t y, int32_t y0, int32_t y1, int32_t positions) {
  // Buttons are 60 wide at a pitch of 69, with the right and bottom edges excluded. With the base
  // at 265, x from 334 to 393 is position 1, and 394 to 402 falls in the gap and gives -1.
  if (y < y0 || y >= y1) return -1;
  for (int32_t i = 0; i < positions; ++i) {
    const int32_t left = FmemFile_KindBase + 69 * i;
    if (x >= left && x < left + 60) return i;
  }
  return -1;
}

// Kind i may be chosen now (-1 when not).
bool KindAllowed(int32_t kind) {
  // The kind already shown is refused as well, so pressing the lit button doesn't reload the
  // lists.
  if (kind < 0 || kind == FmemFile_Kind) return false;
  return (kind != FMEM_KIND_EXT_CLIP && kind != FMEM_KIND_ALL) || ExtKindsAllowed();
}

// The Convert key follows the kind and pane C's device.
void UpdateConvertKey() {
  // Clip asks ExtKindsAllowed because its target kind may be unavailable. Ext Clip doesn't ask
  // again: FmemFileB_SelectKind has already passed KindAllowed, which tested it. Without a file
  // device, or for Still and All, the key is hidden.
  const bool file = IsFileDevice(FilePaneState[FMEM_PANE_C].device);
  if (FmemFile_Kind == FMEM_KIND_CLIP && file && ExtKindsAllowed()) {
    BT_SetLabel(6, "Clip ->\nExt Clip");
    BT_SetHiddenQuick(6, 0);
  } else if (FmemFile_Kind == FMEM_KIND_EXT_CLIP && file) {
    BT_SetLabel(6, "Ext Clip ->\nClip");
    BT_SetHiddenQuick(6, 0);
  } else {
    BT_SetHiddenQuick(6, 1);
  }
}

// State that both pages need on entry. The find flags are cleared here so that a find pane
// awaiting its return on the page left before isn't opened on the new one.
void EnterCommon() {
  FmemFile_RowBuilder = FmemFile_BuildRegisterRows;
  Frame_SetRegionKind(FMEM_REGION_KIND);
  FmemFile_FindReopen = 0;
  FmemFile_FindBusy = 0;
  // The two bases differ by 69, one button pitch. With extended capacity the row starts one place
  // further left, and its second button stands at 334, where the first stands otherwise.
  FmemFile_KindBase = FMCtrl_IsExtendedCapacity() ? 265 : 334;
  MarkKinds();
}

// Checks the common head and then requires the rest to match exactly, so the path has to arrive
// without the "#*" that ends the item strings in the tables.
bool IsKey(const char* path, const char* name) {
  static const char kHead[] = "LOCAL@File@Single@";
  return std::strncmp(path, kHead, sizeof kHead - 1) == 0 && Same(path + sizeof kHead - 1, name);
}

// Adapts the search handler to the keyboard's callback form, which passes the text as an integer
// argument.
int32_t OnTypedSearch(intptr_t text) { return FmemFind_OnSearchText(reinterpret_cast<const char*>(text)); }

// The find pane's "Find" key: the keyboard on the search text, the pane back at the next tick.
void AskSearchText() {
  // The keyboard starts from a copy in g_typed, so FmemFile_FindText isn't handed to it directly.
  SafeStrCopy(g_typed, FmemFile_FindText, sizeof g_typed);
  Box_Open(BOX_KEYBOARD, "File Name", BoxArg(g_typed), BoxArg(OnTypedSearch), 8, 0);
  FmemFile_FindReopen = 1;
  FmemFile_FindBusy = 0;
}

// Work for each tick common to both pages. The pane range tells which panes belong to the calling
// page.
bool TickCommon(int32_t first_pane, int32_t last_pane) {
  for (int32_t i = 0; i < FMEM_KIND_BUTTONS; ++i)
    if (FmemFile_KindMark[i]) FmemFile_DrawKindButton(i);
  // Waits until no box is open before the find pane returns. The request is cleared even when its
  // pane belongs to the other page, so it is tried just once.
  if (FmemFile_FindReopen && Box_GetOpenKind() == 0) {
    FmemFile_FindReopen = 0;
    if (FmemFile_FindPane >= first_pane && FmemFile_FindPane <= last_pane) FmemFile_OpenFindPopup(FmemFile_FindPane);
  }
  return true;
}

// The messages pages A and B share: a touch on the kind row, the find pane's keys and its quit.
bool FindOrKindMessage(uint32_t code, intptr_t a, intptr_t b, int32_t (*select_kind)(int32_t)) {
  // True means the message is used up and the page procedure stops; false lets its own switch see
  // it.
  switch (code) {
    case MSG_PRESS: {
      // A press that selects a kind still returns false, so it also reaches the page's default
      // branch and the pane router.
      const int32_t i = KindPositionAt(static_cast<int32_t>(a), static_cast<int32_t>(b), 126, 172, FmemFile_KindPositions());
      if (i >= 0) select_kind(i);
      return false;
    }
    case LMSG_PANEBTNSEL:
      // Keys 17 and 18 differ in the direction flag given to FmemFind_Step. Selections of other
      // pane buttons are used up without effect.
      if (a == 17 || a == 18) FmemFind_Step(a == 18 ? 1 : 0);
      return true;
    case LMSG_PANEQUIT:
      // Only the find pane's own quit is taken here. Other ids return false so that the page can
      // match them to its choosers or its delete confirmation.
      if (a == 0 || a != FmemFile_FindPaneId) return false;
      FmemFile_FindPaneId = 0;
      if (b == 16) AskSearchText();
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- Kind buttons --------------------------------------------------------------------------------

int32_t FmemFile_KindPositions() { return build::FourMe ? 3 : FMEM_KIND_BUTTONS; }
// The FourMe build has no Ext Clip button, so its third position maps to All. Positions outside
// the row give -1, which KindAllowed refuses and the drawing code treats as not shown.
int32_t FmemFile_KindAt(int32_t position) {
  static constexpr int32_t kFour[3] = {FMEM_KIND_STILL, FMEM_KIND_CLIP, FMEM_KIND_ALL};
  if (position < 0 || position >= FmemFile_KindPositions()) return -1;
  return build::FourMe ? kFour[position] : position;
}

// Draws one position for pages A and B or the XPort page, which has the row 50 higher and doesn't
// show All.
int32_t FmemFile_DrawKindButton(int32_t position) {
  if (position < 0 || position >= FMEM_KIND_BUTTONS) return -1;
  // Cleared before the early return below, so a button that isn't drawn doesn't come back at each
  // tick.
  FmemFile_KindMark[position] = 0;
  const bool xport = CurrentPageId == FMEM_XPORT_PAGE;
  if (xport && !NewFrameMemoryMode) return -1;
  const int32_t kind = FmemFile_KindAt(position);
  const int32_t x = FmemFile_KindBase + 69 * position, y = xport ? 76 : 126;
  // A position without a kind is erased rather than skipped. On the FourMe build position 3 gives
  // -1 and its place is filled with ground, as is a kind that is no longer allowed.
  bool shown = kind >= 0;
  if (kind == FMEM_KIND_EXT_CLIP || kind == FMEM_KIND_ALL) shown = ExtKindsAllowed();
  if (kind == FMEM_KIND_ALL && xport) shown = false;
  if (!shown) {
    Fill_Rect(x - 1, y - 1, x + 61, y + 47, kGround);
  } else {
    const bool lit = kind == FmemFile_Kind;
    Blit_Surface(x, y, Graphics_Image(lit ? IMG_PSELm_on : IMG_PSELm_off));
    Draw_Text(x + 5, y + 10, kKindLabels[kind], 3, lit ? kBlack : kWhite);
  }
  Screen_UpdateRect(x - 1, y - 1, x + 61, y + 47);
  return 0;
}

// The new kind is set before the lists are refreshed and the ranges marked. A refused position
// returns -1 with nothing changed.
int32_t FmemFile_SelectKind(int32_t position) {
  const int32_t kind = FmemFile_KindAt(position);
  if (!KindAllowed(kind)) return -1;
  FmemFile_Kind = kind;
  MarkKinds();
  FmemFile_RefreshList(FMEM_PANE_A);
  FmemFile_RefreshList(FMEM_PANE_B);
  MarkRanges();
  return 0;
}

// Page B's version also updates the convert key, which depends on the kind, and the detail bands,
// whose row may now be another one.
int32_t FmemFileB_SelectKind(int32_t position) {
  const int32_t kind = FmemFile_KindAt(position);
  if (!KindAllowed(kind)) return -1;
  FmemFile_Kind = kind;
  UpdateConvertKey();
  MarkKinds();
  FmemFile_RefreshList(FMEM_PANE_C);
  FmemFile_RangeMark[FMEM_PANE_C] = 1;
  FmemFileB_DetailMark = 1;
  return 0;
}

int32_t FmemFile_ShowBusyProgress() { return FileSingle_ShowBusyProgress(); }

// ---- Routing -------------------------------------------------------------------------------------

int32_t FmemFile_RoutePageMessage(int32_t panes, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // The panes argument is a bit mask with bit 0 for pane A, bit 1 for B and bit 2 for C: page A
  // passes 0x3 and page B 0x4. This change message is dropped as not taken, so page B marks
  // nothing for it.
  if (code == LMSG_FMCTRLCHANGE && b == 1) return 0;
  // Progress and end messages of the staged find go to the find code instead of the panes. A job
  // number of 0 is excluded so that it can't match when FmemFind_StagedJob is 0.
  if ((code == LMSG_FILESTATUS || code == LMSG_FILEJOBEND) && a == FILE_OP_FIND && b != 0 && b == FmemFind_StagedJob) {
    if (code == LMSG_FILESTATUS) FmemFind_OnStagedFile(reinterpret_cast<const char*>(c), reinterpret_cast<const char*>(d));
    else FmemFind_OnStagedEnd();
    return 1;
  }
  const int32_t taken = FmemFile_RouteMessage(panes, code, a, b, c, d);
  // The end of a file job may have changed the rows, so the range text of each pane in the mask is
  // drawn again.
  if (code == LMSG_FILEJOBEND && taken) {
    for (int32_t pane = 0; pane < FMEM_PANES; ++pane)
      if (panes >> pane & 1) FmemFile_RangeMark[pane] = 1;
  }
  return taken;
}

// ---- Page A --------------------------------------------------------------------------------------

namespace {
// A run of register-model changes reads the Register panes once, at the pass's tick.
void RefreshChangedAB() {
  FmemFile_RefreshRegisterPanes(0x3);
  MarkRanges();
}
// Page A's pending register refresh. FmemFile_Proc offers it each message and FmemFile_Init
// cancels it on entering and leaving.
DeferredWork g_refresh_ab = {RefreshChangedAB, 0, 0};
}  // namespace

// Called with 0 on leaving, which frees the panes and returns 1, and otherwise on entering, which
// returns 0.
int32_t FmemFile_Init(int32_t on) {
  // A refresh still pending is dropped first, since on leaving its panes are freed and on entering
  // they are loaded anyway.
  Deferred_Cancel(&g_refresh_ab);
  if (!on) {
    FmemFile_FreePane(FMEM_PANE_A);
    FmemFile_FreePane(FMEM_PANE_B);
    FmemFile_FindReopen = 0;
    FmemFile_FindBusy = 0;
    return 1;
  }
  EnterCommon();
  // The panes are loaded before the labels are set, because the labels read the device, directory
  // and folder from the pane state.
  FmemFile_LoadPane(FMEM_PANE_A);
  FmemFile_LoadPane(FMEM_PANE_B);
  FmemFile_SetButtonLabels();
  FmemFile_SetExtColumn();
  FmemFile_ShowBusyProgress();
  MarkRanges();
  return 0;
}

// Brings the chooser and copy keys in line with the two panes' state, so it has to run after a
// device, directory or folder changes.
int32_t FmemFile_SetButtonLabels() {
  const FilePane& a = FilePaneState[FMEM_PANE_A];
  const FilePane& b = FilePaneState[FMEM_PANE_B];
  // The directory key is blocked while its pane is on the register, where FmemFile_OpenDirPopupA
  // and B refuse to open a chooser as well.
  BT_SetInhibit(2, OnRegister(FMEM_PANE_A) ? 1 : 0);
  BT_SetInhibit(4, OnRegister(FMEM_PANE_B) ? 1 : 0);
  BT_SetLabel(1, a.label ? a.label : "");
  BT_SetLabel(2, a.directory);
  BT_SetLabel(9, FmemPanes[FMEM_PANE_A].folder);
  BT_SetLabel(3, b.label ? b.label : "");
  BT_SetLabel(4, b.directory);
  BT_SetLabel(10, FmemPanes[FMEM_PANE_B].folder);
  // The arrow leaving the register pane saves and the one leading into it loads, so the words swap
  // sides with the register. With files on both sides, both arrows say Copy.
  if (OnRegister(FMEM_PANE_A)) {
    BT_SetLabel(5, "Save");
    BT_SetLabel(6, "Load");
  } else if (OnRegister(FMEM_PANE_B)) {
    BT_SetLabel(5, "Load");
    BT_SetLabel(6, "Save");
  } else {
    BT_SetLabel(5, "Copy");
    BT_SetLabel(6, "Copy");
  }
  DrawDashes({189, 289, 497, 597}, 99);
  return 0;
}

int32_t FmemFile_DrawRangeA() { return DrawRange(FMEM_PANE_A, 120); }
int32_t FmemFile_DrawRangeB() { return DrawRange(FMEM_PANE_B, 470); }
int32_t FmemFile_OnListSelA(int32_t row) { return TouchRow(FMEM_PANE_A, row); }
int32_t FmemFile_OnListSelB(int32_t row) { return TouchRow(FMEM_PANE_B, row); }
int32_t FmemFile_OnRowKnobA(int32_t v) { return TurnRowKnob(FMEM_PANE_A, v); }
int32_t FmemFile_OnRowKnobB(int32_t v) { return TurnRowKnob(FMEM_PANE_B, v); }
int32_t FmemFile_OnCountKnob(int32_t v) { return TurnCountKnob(v, FMEM_PANE_A, FMEM_PANE_B); }
int32_t FmemFile_OnAllKey(int32_t list_index) {
  if (list_index < 0 || list_index > 1) return -1;
  return PressAllKey(list_index + 1, FMEM_PANE_A, FMEM_PANE_B);
}

// Register is offered to a pane only while the other pane is on a file device, so these choosers
// don't lead to the register on both sides.
int32_t FmemFile_OpenDevicePopupA() { return OpenDevicePopup(FMEM_PANE_A, IsFileDevice(FilePaneState[1].device), 110); }
int32_t FmemFile_OpenDevicePopupB() { return OpenDevicePopup(FMEM_PANE_B, IsFileDevice(FilePaneState[0].device), 460); }
int32_t FmemFile_SetDeviceA(int32_t code) { return SetDevice(FMEM_PANE_A, code); }
int32_t FmemFile_SetDeviceB(int32_t code) { return SetDevice(FMEM_PANE_B, code); }
int32_t FmemFile_OpenDirPopupA() { return IsFileDevice(FilePaneState[0].device) ? OpenDirPopup(FMEM_PANE_A, 210) : -1; }
int32_t FmemFile_OpenDirPopupB() { return IsFileDevice(FilePaneState[1].device) ? OpenDirPopup(FMEM_PANE_B, 518) : -1; }
int32_t FmemFile_SetDirA(int32_t code) { return SetDir(FMEM_PANE_A, code); }
int32_t FmemFile_SetDirB(int32_t code) { return SetDir(FMEM_PANE_B, code); }
int32_t FmemFile_OpenFolderPopupA() { return OpenFolderPopup(FMEM_PANE_A, 310); }
int32_t FmemFile_OpenFolderPopupB() { return OpenFolderPopup(FMEM_PANE_B, 570); }

namespace {
// Carries a pane's place, folder, row and row count over to pane C, so that page B opens where the
// user was on page A.
int32_t Detail(int32_t from) {
  FilePane_TakePlace(&FilePaneState[FMEM_PANE_C], FilePaneState[from]);
  FmemPane& c = FmemPanes[FMEM_PANE_C];
  const FmemPane& f = FmemPanes[from];
  SafeStrCopy(c.folder, f.folder, sizeof c.folder);
  c.current_row = f.current_row;
  c.row_count = f.row_count;
  // The folder name is stored with the device and directory it was taken from, since the same name
  // may exist elsewhere.
  c.folder_owner = FilePaneState[from].device;
  SafeStrCopy(c.folder_owner_dir, FilePaneState[from].directory, sizeof c.folder_owner_dir);
  // Page B's id is the current id with its lowest bit set. This just requests the page; pane C has
  // to be filled before the change takes place.
  RequestedPageId = CurrentPageId | 1u;
  return 0;
}

// A chooser answer of panes A and B: applied, then the pane is loaded again (also when refused).
bool ChooserAnswer(int32_t pane, intptr_t id, intptr_t answer) {
  const int32_t b = static_cast<int32_t>(answer);
  // The stored id is cleared as the answer is taken, so the same popup can't be answered twice.
  // Ids matching none of the pane's three choosers return false and leave the pane untouched.
  if (id == g_device_pane[pane]) {
    g_device_pane[pane] = 0;
    SetDevice(pane, b);
  } else if (id == g_dir_pane[pane]) {
    g_dir_pane[pane] = 0;
    SetDir(pane, b);
  } else if (id == g_folder_pane[pane]) {
    g_folder_pane[pane] = 0;
    if (pane == FMEM_PANE_A) FmemFile_SetFolder(b);
    else if (pane == FMEM_PANE_B) FmemFile_SetFolderB(b);
    else FmemFileB_SetFolder(b);
  } else {
    return false;
  }
  FmemFile_LoadPane(pane);
  FmemFile_RangeMark[pane] = 1;
  return true;
}
}  // namespace

int32_t FmemFile_DetailA() { return Detail(FMEM_PANE_A); }
int32_t FmemFile_DetailB() { return Detail(FMEM_PANE_B); }

int32_t FmemFile_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // Register changes other than thumbnail changes are flagged for the deferred refresh, so a burst
  // of them costs one reading of the register panes. A taken message goes no further.
  if (Deferred_Take(&g_refresh_ab, code, code == LMSG_FMCTRLCHANGE && b != FM_CHANGE_THUMBNAIL)) return 0;
  if (FindOrKindMessage(code, a, b, FmemFile_SelectKind)) return 0;
  switch (code) {
    case MSG_TICK:
      // Drawing is done here instead of where the state changes, so several changes before a tick
      // are shown at once.
      if (FmemFile_RangeMark[FMEM_PANE_A]) FmemFile_DrawRangeA();
      if (FmemFile_RangeMark[FMEM_PANE_B]) FmemFile_DrawRangeB();
      TickCommon(FMEM_PANE_A, FMEM_PANE_B);
      break;
    case LMSG_LISTSEL:
      if (a == 1) FmemFile_OnListSelA(static_cast<int32_t>(b));
      else if (a == 2) FmemFile_OnListSelB(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) FmemFile_OnRowKnobA(static_cast<int32_t>(b));
      else if (a == 2) FmemFile_OnRowKnobB(static_cast<int32_t>(b));
      else if (a == 3) FmemFile_OnCountKnob(static_cast<int32_t>(b));
      break;
    case LMSG_LISTFLASH:
      // FmemFile_OnAllKey counts the lists from 0, the message from 1.
      if (a == 1 || a == 2) FmemFile_OnAllKey(static_cast<int32_t>(a) - 1);
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (IsKey(path, "Device A")) FmemFile_OpenDevicePopupA();
      else if (IsKey(path, "Device B")) FmemFile_OpenDevicePopupB();
      else if (IsKey(path, "Dir A")) FmemFile_OpenDirPopupA();
      else if (IsKey(path, "Dir B")) FmemFile_OpenDirPopupB();
      else if (IsKey(path, "Fol A")) FmemFile_OpenFolderPopupA();
      else if (IsKey(path, "Fol B")) FmemFile_OpenFolderPopupB();
      else if (IsKey(path, "Detail A")) FmemFile_DetailA();
      else if (IsKey(path, "Detail B")) FmemFile_DetailB();
      else if (IsKey(path, "L to R")) FmemFile_CopyLtoR();
      else if (IsKey(path, "R to L")) FmemFile_CopyRtoL();
      else if (IsKey(path, "Sort/Find A")) FmemFile_StartFind(FMEM_PANE_A);
      else if (IsKey(path, "Sort/Find B")) FmemFile_StartFind(FMEM_PANE_B);
      break;
    }
    case LMSG_PANEQUIT:
      if (a == 0) break;
      // A popup belongs to one pane, so the search ends at the first match. The break leaves the
      // loop, not the switch.
      for (int32_t pane = FMEM_PANE_A; pane <= FMEM_PANE_B; ++pane)
        if (ChooserAnswer(pane, a, b)) {
          FmemFile_SetButtonLabels();
          break;
        }
      break;
    case LMSG_PANEREGION:
      FmemFile_LoadPane(FMEM_PANE_A);
      FmemFile_LoadPane(FMEM_PANE_B);
      FmemFile_SetButtonLabels();
      MarkRanges();
      break;
    case LMSG_FMFOLDERCHANGE:
      Deferred_Flush(&g_refresh_ab);
      // Register folders don't affect panes that show files, so nothing is read when neither pane
      // is on the register.
      if (!OnRegister(FMEM_PANE_A) && !OnRegister(FMEM_PANE_B)) break;
      // Both panes on Register are read again: a pane left as it was would go on showing stills
      // of folders that changed.
      FmemFile_RoutePageMessage(0x3, code, a, b, c, d);
      FmemFile_SetButtonLabels();
      FmemFile_SetExtColumn();
      MarkRanges();
      MarkKinds();
      break;
    default:
      FmemFile_RoutePageMessage(0x3, code, a, b, c, d);
      break;
  }
  return 0;
}

// ---- Page B --------------------------------------------------------------------------------------

namespace {
// Column numbers count from 0. Without the Ext column, Ancillary moves from 4 to 3 and the four
// unit columns start at 5 instead of 6. They have to match the titles in FmemFileBLists.
constexpr int32_t kAncColumnC = build::FourMe ? 3 : 4;
constexpr int32_t kUnitColumnC = build::FourMe ? 5 : 6;
}  // namespace

namespace {
// Declared ahead because the deferred refresh below marks pane C, while the body stands further
// down.
void MarkC();
void RefreshChangedC() {
  FmemFile_RefreshRegisterPanes(0x4);
  MarkC();
}
DeferredWork g_refresh_c = {RefreshChangedC, 0, 0};
}  // namespace

// Follows the same pattern as page A's FmemFile_Init, with 1 returned on leaving and 0 on
// entering.
int32_t FmemFileB_Init(int32_t on) {
  Deferred_Cancel(&g_refresh_c);
  if (!on) {
    FmemFile_FreePane(FMEM_PANE_C);
    FmemFile_FindReopen = 0;
    FmemFile_FindBusy = 0;
    return 1;
  }
  List_SetColumnTitle(1, kAncColumnC, "Ancillary");
  EnterCommon();
  FmemFile_LoadPane(FMEM_PANE_C);
  FmemFileB_SetButtonLabels();
  FmemFileB_SetExtColumn();
  FmemFile_RangeMark[FMEM_PANE_C] = 1;
  return 0;
}

// Sets page B's chooser labels, convert key and unit column titles from the state of pane C, so it
// has to follow a load of that pane.
int32_t FmemFileB_SetButtonLabels() {
  const FilePane& fp = FilePaneState[FMEM_PANE_C];
  BT_SetInhibit(2, OnRegister(FMEM_PANE_C) ? 1 : 0);
  BT_SetLabel(1, fp.label ? fp.label : "");
  BT_SetLabel(2, fp.directory);
  BT_SetLabel(5, FmemPanes[FMEM_PANE_C].folder);
  // Here the key follows the capacity itself: a clip kind the capacity no longer allows hides it
  // before the kind falls back to Still.
  if (IsFileDevice(fp.device) && ClipKind() && FMCtrl_IsExtendedCapacity()) {
    BT_SetLabel(6, FmemFile_Kind == FMEM_KIND_CLIP ? "Clip ->\nExt Clip" : "Ext Clip ->\nClip");
    BT_SetHiddenQuick(6, 0);
  } else {
    BT_SetHiddenQuick(6, 1);
  }
  FmemFile_RangeMark[FMEM_PANE_C] = 1;
  FmemFileB_DetailMark = 1;
  for (int32_t i = 0; i < 4; ++i) {
    // A region map row without a unit gets an empty title, so the name of an earlier unit doesn't
    // stay in the column.
    const char* unit = RegionMap_GetRowUnit(FMEM_REGION_KIND, i);
    List_SetColumnTitle(1, kUnitColumnC + i, unit ? unit : "");
  }
  DrawDashes({189, 289}, 99);
  return 0;
}

int32_t FmemFileB_SetExtColumn() {
  const bool ext = ExtKindsAllowed();
  if (!build::FourMe) List_SetColumnTitle(1, 3, ext ? "Ext" : "");
  // When the extended kinds become unavailable their buttons disappear, so the selection falls
  // back to Still rather than staying on a kind without a button.
  if (!ext && (FmemFile_Kind == FMEM_KIND_EXT_CLIP || FmemFile_Kind == FMEM_KIND_ALL)) FmemFile_Kind = FMEM_KIND_STILL;
  MarkKinds();
  return 0;
}

int32_t FmemFileB_DrawRange() { return DrawRange(FMEM_PANE_C, 120); }

// Both bands are erased first, so an empty list leaves them blank. The upper one shows the row's
// number, name and info, the lower one the switcher units that hold it.
int32_t FmemFileB_DrawDetail() {
  FmemFileB_DetailMark = 0;
  Fill_Rect(410, 80, 697, 96, 0x003241);
  Fill_Rect(410, 97, 697, 118, 0x081928);
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  if (p.current_row >= 0 && p.current_row < p.row_count) {
    const FmemFileRow& row = p.rows[p.current_row];
    static char head[40];
    std::snprintf(head, sizeof head, "%d:  %s", p.current_row + 1, row.name);
    Draw_Text(420, 84, head, 3, 0xB4FFC8);
    Draw_Text(550, 84, row.info, 3, 0xB4FFC8);
    for (int32_t u = 0; u < 8; ++u) {
      if (RegionMap_GetCode(FMEM_REGION_KIND, 0, u) == 0) continue;
      // Becomes 1 when a unit has at least one visible cell, -1 when all its matching cells are
      // hidden, and stays 0 when it has none. A visible cell wins whatever the order: hidden then
      // visible gives 1, and visible then hidden stays 1.
      int32_t presence = 0;
      for (const FmemFileCell* c = row.cells; c; c = c->next) {
        if (c->shadowed || c->main != 0 || c->sub != static_cast<uint32_t>(u)) continue;
        if (!c->hidden) presence = 1;
        else if (presence == 0) presence = -1;
      }
      // A unit outside the active switchers has no name and is left out. The others are white when
      // visible and grey when merely hidden.
      const char* name = u < ActiveSwrCount && ActiveSwr[u] ? ActiveSwr[u]->name : nullptr;
      if (presence != 0 && name) Draw_Text(430 + 50 * u, 103, name, 2, presence > 0 ? kWhite : kGrey);
    }
  }
  Screen_UpdateRect(410, 80, 697, 122);
  return 0;
}

namespace {
void MarkC() {
  FmemFile_RangeMark[FMEM_PANE_C] = 1;
  FmemFileB_DetailMark = 1;
}
}  // namespace

// TouchRow marks the range by itself; MarkC adds the detail bands, which show the current row. A
// refused row leaves both as they are.
int32_t FmemFileB_OnListSel(int32_t row) {
  if (TouchRow(FMEM_PANE_C, row) < 0) return -1;
  MarkC();
  return 0;
}
int32_t FmemFileB_OnRowKnob(int32_t v) {
  if (TurnRowKnob(FMEM_PANE_C, v) < 0) return -1;
  MarkC();
  return 0;
}
int32_t FmemFileB_OnCountKnob(int32_t v) {
  if (TurnCountKnob(v, FMEM_PANE_C, FMEM_PANE_C) < 0) return -1;
  MarkC();
  return 0;
}
int32_t FmemFileB_OnAllKey() {
  PressAllKey(1, FMEM_PANE_C, FMEM_PANE_C);
  MarkC();
  return 0;
}

// Register is offered without condition here, since page B has no second pane to take into
// account.
int32_t FmemFileB_OpenDevicePopup() { return OpenDevicePopup(FMEM_PANE_C, true, 110); }
int32_t FmemFileB_SetDevice(int32_t code) { return SetDevice(FMEM_PANE_C, code); }
int32_t FmemFileB_OpenDirPopup() {
  return IsFileDevice(FilePaneState[FMEM_PANE_C].device) ? OpenDirPopup(FMEM_PANE_C, 210) : -1;
}
int32_t FmemFileB_SetDir(int32_t code) { return SetDir(FMEM_PANE_C, code); }
int32_t FmemFileB_OpenFolderPopup() { return OpenFolderPopup(FMEM_PANE_C, 310); }
// Checks the code against the folder list of the pane's present device and copies the name. The
// rows are loaded by ChooserAnswer afterwards.
int32_t FmemFileB_SetFolder(int32_t code) {
  const FmemDirList* list = FolderListOf(FMEM_PANE_C);
  if (!list || code < 1 || code > list->count) return -1;
  SafeStrCopy(FmemPanes[FMEM_PANE_C].folder, list->entries[code - 1].name, sizeof FmemPanes[0].folder);
  return 0;
}

// ---- Page B edits --------------------------------------------------------------------------------

namespace {

// Gives the cell that stands for a row in register edits. A row whose cells are all hidden or
// shadowed gives null, and the callers skip or refuse it.
const FmemFileCell* FirstShownCell(const FmemFileRow& row) {
  for (const FmemFileCell* c = row.cells; c; c = c->next)
    if (!c->hidden && !c->shadowed) return c;
  return nullptr;
}

// The view entry of pane C's row k in the shown kind, null when there is none.
const FmemRowView* ViewEntry(int32_t k) {
  // Rows map to files through the view of the shown kind. Besides the row, the record number in
  // the entry is checked against the file count, so callers may index p.files with it directly.
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  const int32_t view = FmemFile_KindView();
  if (!p.files || !p.views[view] || k < 0 || k >= p.view_count[view]) return nullptr;
  const FmemRowView* e = &p.views[view][k];
  return static_cast<int32_t>(e->record) < p.file_count ? e : nullptr;
}

// FMCtrl_SplitClipFileName returns 0 on success, so a name that can't be split as a clip frame
// gives false.
bool ClipNameOf(const FmemFoundFile& f, char (&clip)[FMEM_TEXT_SIZE]) {
  return FMCtrl_SplitClipFileName(f.name, clip, nullptr, sizeof clip, 0) == 0;
}

// A pending request list of an earlier edit or copy still belongs to its job.
bool RequestsBusy() {
  // A list that isn't null counts as busy. This keeps an edit from adding its requests to a list
  // that still belongs to another operation.
  if (!FmemFile_Requests) return false;
  Log(kLogNotice, kLogPages, "file edit: the previous file operation still runs, refused");
  return true;
}

// The output buffer must hold FMEM_PATH_SIZE characters. On false no path was made and its
// contents must not be used.
bool PathOf(const FmemFoundFile& f, char* out) {
  const FilePane& fp = FilePaneState[FMEM_PANE_C];
  return FmemFile_MakePath(&f, out, fp.device, fp.directory, FMEM_PANE_C, FMEM_PATH_SIZE) == 0;
}

// One channel of a record as a file of pane C: its register number and "letter + name". A name
// too long for the record is left empty (logged), and an empty name makes no path.
FmemFoundFile ChannelFile(const FmemFoundFile& rec, char letter, const char* name_after_letter) {
  FmemFoundFile f = rec;
  // The result describes a single channel, so the chosen register number moves into main, and sub
  // and second are emptied. A record with main 12 and sub 13 gives, for 'S', main 13 and sub -1.
  f.main = letter == 'M' ? rec.main : rec.sub;
  f.sub = -1;
  f.second = nullptr;
  Text_Format(f.name, sizeof f.name, "file name", "%c%s", letter, name_after_letter);
  return f;
}

// The files of each taking slot and present channel of a record: fn(file of the channel, slot, letter).
template <class Fn>
void EachChannel(const FmemFoundFile& r, const int32_t* slots, Fn fn) {
  // Skips slots that don't take part and slots without a record. A negative register number means
  // that the channel is absent.
  for (int32_t slot = 0; slot < FMEM_SWITCHER_SLOTS; ++slot) {
    const FmemFoundFile* rec = SlotRecord(r, slot);
    if (!slots[slot] || !rec) continue;
    for (char letter : {'M', 'S'})
      if ((letter == 'M' ? rec->main : rec->sub) >= 0) fn(*rec, slot, letter);
  }
}

// The records of a clip group: from its first record on, of the first record's clip name and bank.
template <class Fn>
void EachClipRecord(const FmemFoundFile& first, int32_t first_index, Fn fn) {
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  char clip[FMEM_TEXT_SIZE];
  // A first record that isn't a clip frame yields no records at all.
  if (!ClipNameOf(first, clip)) return;
  for (int32_t i = first_index; i < p.file_count; ++i) {
    char other[FMEM_TEXT_SIZE];
    // The frames of a clip stand next to each other in the file array, so the first other name
    // ends the group. A record of the same clip in the other bank is passed over without ending
    // the scan.
    if (!ClipNameOf(p.files[i], other) || !Same(other, clip)) break;
    if (p.files[i].bank2 == first.bank2) fn(p.files[i]);
  }
}

// An empty destination stands for a delete. A refused request is logged and dropped, and the rest
// of the edit goes on.
void AddRequest(const char* source, const char* destination) {
  if (FileReq_Add(&FmemFile_Requests, source, destination) < 0)
    Log(kLogNotice, kLogPages, "file edit: request %s -> %s refused", source, destination);
}

// Adapts the rename handler to the keyboard's callback form.
int32_t OnRenameTyped(intptr_t text) { return FmemFileB_OnRenameName(reinterpret_cast<const char*>(text)); }

// The first still holding the name (stills) or a clip of that name (clip frames), -1 none.
int32_t RegisterNameOwner(const char* name, bool stills) {
  for (int32_t i = 0; i < FMCtrl_StillCount(); ++i) {
    if (stills) {
      if (Same(FMCtrl_GetStillName(i), name)) return i;
      continue;
    }
    char file[FMEM_TEXT_SIZE + 1], clip[FMEM_TEXT_SIZE];
    // Still names carry no channel letter but the splitter works on file names, so an "M" is put
    // in front. The buffer has one extra character for it.
    std::snprintf(file, sizeof file, "M%s", FMCtrl_GetStillName(i));
    if (FMCtrl_SplitClipFileName(file, clip, nullptr, sizeof clip, 0) == 0 && Same(clip, name)) return i;
  }
  return -1;
}

// Follows each command with a wait command, so that the renames and deletes of a block are spaced
// out on the switcher's side.
void SendWaited(const char* line) {
  Net_SendCommand(line);
  Net_SendCommand("MD2WAIT#1");
}

int32_t RenameOnRegister(const char* name, int32_t n) {
  const bool clips = ClipKind();
  // A single still is compared with whole still names. Clips and blocks get four digits added to
  // the name, so there the typed name is compared with the clip names already in use.
  const int32_t owner = RegisterNameOwner(name, !clips && FmemFile_SelCount == 1);
  if (owner >= 0) {
    const FmStillEntry* s = FMCtrl_GetStill(owner);
    const FmFolder* folder = s ? FMCtrl_GetFolderByNumber(s->folder) : nullptr;
    char text[160];
    std::snprintf(text, sizeof text, "This name is already existing in\n\"%s\" folder.\nPlease enter other name.",
                  folder ? folder->name : "");
    OpenMessagePopup("Invalid Name", kFatalIcon, text);
    return -1;
  }
  // Renames of more than one name are bracketed by sequence 1 and 0. The loop has no return in
  // between, so the closing command is always sent.
  const bool sequence = clips || FmemFile_SelCount > 1;
  if (sequence) Net_SendCommand("put Frame Mem@Clip@Rename Sequence#1");
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  // Runs on across rows and clip frames, so the names made in one rename don't repeat. Rows
  // without a shown cell use up no number.
  int32_t number = 0;
  char line[FILE_COMMAND_SIZE];
  for (int32_t k = p.current_row; k < p.current_row + n && k < p.row_count; ++k) {
    const FmemFileCell* cell = FirstShownCell(p.rows[k]);
    if (!cell) continue;
    const int32_t index = static_cast<int32_t>(cell->index);
    if (clips) {
      // Frames are counted on the main channel, or on the sub channel when the clip has no main.
      const int32_t frames = FMCtrl_GetClipFrameCount(index, FMCtrl_ClipHasMain(index) ? 0 : 1);
      for (int32_t f = 0; f < frames; ++f, ++number)
        for (int32_t channel = 0; channel < 2; ++channel) {
          // Both channels of a frame get the same number: for the name ABCD, frame 0 becomes
          // MABCD0000 and SABCD0000. A frame without a register or name in one channel is skipped
          // there.
          const int32_t reg = FMCtrl_GetClipFrameReg(index, channel, f);
          const char* old = reg >= 0 ? FMCtrl_GetNameAny(reg) : nullptr;
          if (!old) continue;
          std::snprintf(line, sizeof line, "put Frame Mem@File@Rename Thumbnail@Single#%s,%s%s%04d", old,
                        channel == 0 ? "M" : "S", name, number);
          SendWaited(line);
        }
      continue;
    }
    const char* old = FMCtrl_GetStillName(index);
    for (int32_t channel = 0; channel < 2; ++channel) {
      if (!(channel == 0 ? FMCtrl_StillHasMain(index) : FMCtrl_StillHasSub(index))) continue;
      const char* letter = channel == 0 ? "M" : "S";
      // A single still takes the typed name as it is; in a block the running number is appended.
      if (FmemFile_SelCount == 1)
        std::snprintf(line, sizeof line, "put Frame Mem@File@Rename Thumbnail@Single#%s%s,%s%s", letter, old, letter, name);
      else
        std::snprintf(line, sizeof line, "put Frame Mem@File@Rename Thumbnail@Single#%s%s,%s%s%04d", letter, old, letter,
                      name, number);
      SendWaited(line);
    }
    ++number;
  }
  if (sequence) Net_SendCommand("put Frame Mem@Clip@Rename Sequence#0");
  return 0;
}

// Adds one channel's rename. With numbered set, ABCD and 7 give ABCD0007, and the channel letter
// goes in front. If either path can't be made, no request is added.
void AddRename(const FmemFoundFile& rec, char letter, const char* name, int32_t number, bool numbered) {
  char digits[8] = "";
  if (numbered) std::snprintf(digits, sizeof digits, "%04d", number);
  char new_name[FMEM_TEXT_SIZE];
  std::snprintf(new_name, sizeof new_name, "%s%s", name, digits);
  char from[FMEM_PATH_SIZE], to[FMEM_PATH_SIZE];
  if (!PathOf(ChannelFile(rec, letter, After(rec.name)), from) || !PathOf(ChannelFile(rec, letter, new_name), to)) return;
  AddRequest(from, to);
}

int32_t RenameOnStore(const char* name, int32_t n, const int32_t* slots) {
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  // Each slot counts for itself, so a record missing in one slot leaves no gap in that slot's
  // numbers. The M and S files of one record share a number.
  int32_t number[FMEM_SWITCHER_SLOTS] = {0, 0};
  for (int32_t k = p.current_row; k < p.current_row + n; ++k) {
    const FmemRowView* e = ViewEntry(k);
    if (!e) break;
    const FmemFoundFile& f = p.files[e->record];
    if (e->group == FMEM_GROUP_STILL) {
      for (int32_t slot = 0; slot < FMEM_SWITCHER_SLOTS; ++slot) {
        const FmemFoundFile* rec = SlotRecord(f, slot);
        if (!slots[slot] || !rec) continue;
        for (char letter : {'M', 'S'})
          if ((letter == 'M' ? rec->main : rec->sub) >= 0)
            AddRename(*rec, letter, name, number[slot], FmemFile_SelCount != 1);
        ++number[slot];
      }
      continue;
    }
    // A clip row stands for many records, so all frames of its group are renamed, and they are
    // numbered even when one row is selected.
    EachClipRecord(f, static_cast<int32_t>(e->record), [&](const FmemFoundFile& r) {
      for (int32_t slot = 0; slot < FMEM_SWITCHER_SLOTS; ++slot) {
        const FmemFoundFile* rec = SlotRecord(r, slot);
        if (!slots[slot] || !rec) continue;
        for (char letter : {'M', 'S'})
          if ((letter == 'M' ? rec->main : rec->sub) >= 0) AddRename(*rec, letter, name, number[slot], true);
        ++number[slot];
      }
    });
  }
  // The list is handed over in one piece after all rows are gathered. When no request was accepted
  // there is no job and the done callback isn't called.
  if (FmemFile_Requests) File_RenameList(&FmemFile_Requests, FmemFileB_OnRenameDone, 0);
  return 0;
}

// Common end of the three file edits: pane C is read again first, so that the labels and the call
// that follows work on the new rows.
int32_t EditDone(int32_t line, intptr_t arg) {
  FmemFile_LoadPane(FMEM_PANE_C);
  FmemFileB_SetButtonLabels();
  FmemFile_MoveStill(line, arg, 0);
  return 0;
}

}  // namespace

// Proposes a name and opens the keyboard; the rename itself starts in FmemFileB_OnRenameName.
// Without rows, a taking slot or a usable current row it returns -1 and opens nothing.
int32_t FmemFileB_Rename() {
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  int32_t slots[FMEM_SWITCHER_SLOTS];
  if (p.row_count < 1 || !FmemFile_TakingSlots(slots)) return -1;
  if (p.current_row < 0 || p.current_row >= p.row_count) return -1;
  static char proposal[FMEM_TEXT_SIZE];
  // Four characters leave room for the four digits added to blocks and clips. A single still has
  // no digits and may be longer.
  int32_t max = 4;
  const bool single = FmemFile_SelCount == 1;
  if (OnRegister(FMEM_PANE_C)) {
    const FmemFileCell* cell = FirstShownCell(p.rows[p.current_row]);
    if (!cell) return -1;
    const int32_t index = static_cast<int32_t>(cell->index);
    if (ClipKind()) {
      // A size of 5 keeps four characters and the terminator.
      SafeStrCopy(proposal, FMCtrl_GetClipName(index), 5);
    } else {
      SafeStrCopy(proposal, FMCtrl_GetStillName(index), sizeof proposal);
      const size_t len = std::strlen(proposal);
      // With Swr_HasFunction31 a final A or B is taken off the proposal: STIL1A is offered as
      // STIL1.
      if (Swr_HasFunction31() && len > 0 && (proposal[len - 1] == 'A' || proposal[len - 1] == 'B')) proposal[len - 1] = '\0';
      if (single) max = !Swr_HasFourDmeChannels() && !Swr_SingleAt1080p() ? 8 : 7;
      else proposal[4] = '\0';
    }
  } else {
    const FmemRowView* e = ViewEntry(p.current_row);
    if (!e) return -1;
    const FmemFoundFile& f = p.files[e->record];
    if (e->group == FMEM_GROUP_STILL) {
      if (FmemFile_Kind == FMEM_KIND_ALL) {
        // In the All view a block may mix banks. The first and last selected rows are compared,
        // and the rename is refused when their banks differ.
        const FmemRowView* last = ViewEntry(p.current_row + BlockRows(FMEM_PANE_C) - 1);
        if (last && p.files[last->record].bank2 != f.bank2) {
          OpenMessagePopup("Rename", kFatalIcon,
                           "This operation is inhibited because of the\nillegal combination in the selected files.");
          return -1;
        }
      }
      SafeStrCopy(proposal, After(f.name), sizeof proposal);
      if (single) max = 8;
      else proposal[4] = '\0';
    } else {
      char clip[FMEM_TEXT_SIZE];
      if (!ClipNameOf(f, clip)) return -1;
      SafeStrCopy(proposal, clip, 5);
    }
  }
  SafeStrCopy(g_old_name, proposal, sizeof g_old_name);
  Box_Open(BOX_KEYBOARD, "File Name", BoxArg(proposal), BoxArg(OnRenameTyped), max, 0);
  return 0;
}

// Empty text, or text with nothing left after Name_Sanitize, is reported and gives -1. An
// unchanged name is no error and returns 0 without doing anything.
int32_t FmemFileB_OnRenameName(const char* text) {
  char name[FMEM_TEXT_SIZE];
  SafeStrCopy(name, text ? text : "", sizeof name);
  if (Name_Sanitize(name) <= 0 || !name[0]) {
    OpenMessagePopup("Invalid Name", kFatalIcon, "Empty...");
    return -1;
  }
  int32_t slots[FMEM_SWITCHER_SLOTS];
  if (Same(name, g_old_name) || !FmemFile_TakingSlots(slots)) return 0;
  // A clip name covers all the frames of one clip, so just the first selected clip is renamed;
  // giving a block of clips one name would make them collide.
  const int32_t n = ClipKind() ? 1 : BlockRows(FMEM_PANE_C);
  if (n < 1) return 0;
  if (OnRegister(FMEM_PANE_C)) return RenameOnRegister(name, n);
  if (RequestsBusy()) return -1;
  return RenameOnStore(name, n, slots);
}

// Starts a delete and asks for confirmation. For files the requests are gathered before the
// question; for the register the rows are looked up after the answer.
int32_t FmemFileB_Delete() {
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  int32_t slots[FMEM_SWITCHER_SLOTS];
  if (p.row_count < 1 || !FmemFile_TakingSlots(slots)) return -1;
  if (IsFileDevice(FilePaneState[FMEM_PANE_C].device)) {
    if (RequestsBusy()) return -1;
    const int32_t n = BlockRows(FMEM_PANE_C);
    // Adds a delete for each present channel of a record. Stills call it once, while clips call it
    // for each frame of the group.
    auto add = [&](const FmemFoundFile& r) {
      EachChannel(r, slots, [](const FmemFoundFile& rec, int32_t, char letter) {
        char path[FMEM_PATH_SIZE];
        if (PathOf(ChannelFile(rec, letter, After(rec.name)), path)) AddRequest(path, "");
      });
    };
    for (int32_t k = p.current_row; k < p.current_row + n; ++k) {
      const FmemRowView* e = ViewEntry(k);
      if (!e) break;
      const FmemFoundFile& f = p.files[e->record];
      if (e->group == FMEM_GROUP_STILL) add(f);
      else EachClipRecord(f, static_cast<int32_t>(e->record), add);
    }
    // With nothing to delete there is no question. Otherwise the waiting list also makes
    // RequestsBusy refuse other edits until the question is answered.
    if (!FmemFile_Requests) return -1;
  }
  g_delete_pane = OpenConfirmPopup("Delete", kAlertIcon,
                                   "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
  return 0;
}

int32_t FmemFileB_OnDeleteAnswer(int32_t result) {
  const bool file = IsFileDevice(FilePaneState[FMEM_PANE_C].device);
  // Any answer but 1 cancels. The gathered list has to be freed then, or RequestsBusy would refuse
  // later edits.
  if (result != 1) {
    if (file) FileReq_FreeList(&FmemFile_Requests);
    return 0;
  }
  if (file) {
    if (FmemFile_Requests) File_RemoveList(&FmemFile_Requests, FmemFileB_OnDeleteDone, 0);
    return 0;
  }
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  const int32_t n = BlockRows(FMEM_PANE_C);
  for (int32_t k = p.current_row; k < p.current_row + n; ++k) {
    const FmemFileCell* cell = FirstShownCell(p.rows[k]);
    if (!cell) continue;
    const int32_t index = static_cast<int32_t>(cell->index);
    if (ClipKind()) {
      const char* clip = FMCtrl_GetClipName(index);
      const int32_t main = FMCtrl_GetClipFrameCount(index, 0), sub = FMCtrl_GetClipFrameCount(index, 1);
      const bool has_main = FMCtrl_ClipHasMain(index) != 0;
      // A clip on both channels goes in one command with flag 1 and the M name. A clip on one
      // channel uses flag 0 and that channel's letter.
      if (has_main && sub > 0) Net_SendCommandF("put Frame Mem@Clip@Delete#1,M%s", clip);
      else Net_SendCommandF("put Frame Mem@Clip@Delete#0,%s%s", has_main ? "M" : "S", clip);
      const int32_t frames = has_main ? main : sub;
      // The wait grows with the clip but has a floor of 10 frames: 3 frames give 101 and 25 frames
      // give 251.
      Net_SendCommandF("MD2WAIT#%d", 10 * (frames > 10 ? frames : 10) + 1);
      continue;
    }
    for (int32_t channel = 0; channel < 2; ++channel) {
      if (!(channel == 0 ? FMCtrl_StillHasMain(index) : FMCtrl_StillHasSub(index))) continue;
      char line[FILE_COMMAND_SIZE];
      std::snprintf(line, sizeof line, "put Frame Mem@File@Delete Thumbnail@Single#%s%s", channel == 0 ? "M" : "S",
                    FMCtrl_GetStillName(index));
      SendWaited(line);
    }
  }
  return 0;
}

// Converts clips by renaming their files: each channel file keeps its name but moves to the other
// bank and a free register number there. Each clip is handed to the file layer before the next one
// is gathered.
int32_t FmemFileB_Convert() {
  const FmemPane& p = FmemPanes[FMEM_PANE_C];
  int32_t slots[FMEM_SWITCHER_SLOTS];
  if (!IsFileDevice(FilePaneState[FMEM_PANE_C].device) || !ClipKind()) return -1;
  if (!FmemFile_TakingSlots(slots) || !p.files) return -1;
  if (RequestsBusy()) return -1;
  // The number from which the next free register is searched, for each slot. It moves past each
  // number given out, because the files haven't moved yet when the next search runs.
  int32_t counter[FMEM_SWITCHER_SLOTS] = {0, 0};
  FileRequest* handed = nullptr;  // the last request handed to the file layer
  const int32_t n = BlockRows(FMEM_PANE_C);
  for (int32_t k = p.current_row; k < p.current_row + n; ++k) {
    const FmemRowView* e = ViewEntry(k);
    if (!e) break;
    // Both slots start a clip from slot 0's position, so the second slot's search begins level
    // with the first.
    counter[1] = counter[0];
    bool no_space = false;
    EachClipRecord(p.files[e->record], static_cast<int32_t>(e->record), [&](const FmemFoundFile& r) {
      EachChannel(r, slots, [&](const FmemFoundFile& rec, int32_t slot, char letter) {
        // The callbacks can't leave the loops around them, so after a failed search the flag turns
        // the remaining calls into no-ops.
        if (no_space) return;
        const FmemFoundFile source = ChannelFile(rec, letter, After(rec.name));
        const int32_t number = get_regfile_empty(FMEM_PANE_C, counter[slot], rec.bank2 ? 0 : 1, slot, source.name);
        if (number < 0) {
          no_space = true;
          return;
        }
        // The destination differs from the source in its register number and bank alone, and the
        // bank is switched: 0 becomes 1, and any other value becomes 0.
        FmemFoundFile destination = source;
        destination.main = number;
        destination.bank2 = rec.bank2 ? 0 : 1;
        char from[FMEM_PATH_SIZE], to[FMEM_PATH_SIZE];
        if (PathOf(source, from) && PathOf(destination, to)) AddRequest(from, to);
        counter[slot] = number + 1;
      });
    });
    if (no_space) {
      OpenMessagePopup("File Frame Memory", kFatalIcon, "No Space");
      // The requests already handed over stay with their job; the rest are dropped.
      if (handed) FileReq_FreeList(&handed->next);
      else FileReq_FreeList(&FmemFile_Requests);
      return -1;
    }
    if (!FmemFile_Requests) break;
    // Later clips are appended to the same list. If its last request is still the one handed over
    // before, this clip added nothing and the conversion stops.
    FileRequest* last = FmemFile_Requests;
    while (last->next) last = last->next;
    if (last == handed) break;
    handed = last;
    File_RenameList(&FmemFile_Requests, FmemFileB_OnConvertDone, 0);
  }
  return 0;
}

int32_t FmemFileB_OnRenameDone(int32_t line, intptr_t arg) { return EditDone(line, arg); }
int32_t FmemFileB_OnDeleteDone(int32_t line, intptr_t arg) { return EditDone(line, arg); }
int32_t FmemFileB_OnConvertDone(int32_t line, intptr_t arg) { return EditDone(line, arg); }

int32_t FmemFileB_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // Page B's counterpart of the deferred refresh in FmemFile_Proc, covering pane C.
  if (Deferred_Take(&g_refresh_c, code, code == LMSG_FMCTRLCHANGE && b != FM_CHANGE_THUMBNAIL)) return 0;
  if (FindOrKindMessage(code, a, b, FmemFileB_SelectKind)) return 0;
  switch (code) {
    case MSG_TICK:
      if (FmemFile_RangeMark[FMEM_PANE_C]) FmemFileB_DrawRange();
      if (FmemFileB_DetailMark) FmemFileB_DrawDetail();
      TickCommon(FMEM_PANE_C, FMEM_PANE_C);
      break;
    case LMSG_LISTSEL:
      if (a == 1) FmemFileB_OnListSel(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) FmemFileB_OnRowKnob(static_cast<int32_t>(b));
      else if (a == 3) FmemFileB_OnCountKnob(static_cast<int32_t>(b));
      break;
    case LMSG_LISTFLASH:
      if (a == 1) FmemFileB_OnAllKey();
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (IsKey(path, "Device C")) FmemFileB_OpenDevicePopup();
      else if (IsKey(path, "Dir C")) FmemFileB_OpenDirPopup();
      else if (IsKey(path, "Fol C")) FmemFileB_OpenFolderPopup();
      else if (IsKey(path, "Rename")) FmemFileB_Rename();
      else if (IsKey(path, "Delete")) FmemFileB_Delete();
      else if (IsKey(path, "Convert")) FmemFileB_Convert();
      else if (IsKey(path, "Sort/Find C")) FmemFile_StartFind(FMEM_PANE_C);
      break;
    }
    case LMSG_PANEQUIT:
      if (a == 0) break;
      // The delete confirmation is matched before the choosers. Its id is cleared first, so the
      // answer is acted on once.
      if (a == g_delete_pane) {
        g_delete_pane = 0;
        FmemFileB_OnDeleteAnswer(static_cast<int32_t>(b));
      } else if (ChooserAnswer(FMEM_PANE_C, a, b)) {
        FmemFileB_SetButtonLabels();
      }
      break;
    case LMSG_PANEREGION:
      FmemFile_LoadPane(FMEM_PANE_C);
      FmemFileB_SetButtonLabels();
      break;
    case LMSG_FMFOLDERCHANGE:
      Deferred_Flush(&g_refresh_c);
      // A folder change in the register doesn't concern pane C while it shows files.
      if (!OnRegister(FMEM_PANE_C)) break;
      FmemFile_RoutePageMessage(0x4, code, a, b, c, d);
      FmemFileB_SetButtonLabels();
      FmemFileB_SetExtColumn();
      break;
    default:
      // The router reports whether pane C was affected, so the range and detail are drawn again
      // just for messages it took.
      if (FmemFile_RoutePageMessage(0x4, code, a, b, c, d)) MarkC();
      break;
  }
  return 0;
}
