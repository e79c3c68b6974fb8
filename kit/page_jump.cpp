// The page-number boxes: the jump box (page numbers, area keys, Home, Add Favorite and the five user
// page lists with their colour palette), the favourite page keypad and the initial page entry.
#include "kit/page_jump.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "build4/unit_config.h"
#include "components/frame.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/path_root.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/halt.h"
#include "kit/keypads.h"
#include "kit/message_boxes.h"
#include "kit/palette.h"
#include "kit/text.h"
#include "pages/maintenance/all_page_display_mode.h"
#include "pages/operation/favorites.h"

// Indexed by list number minus one. While TopMenuMode is non-zero, BoxPageJump_Open refills it
// from the files, and a successful edit writes the edited list back whole.
UserPageEntry UserPageLists[USER_PAGE_LISTS][USER_PAGE_SLOTS];

namespace {

constexpr int32_t kPlaces = BOX_DECIMAL_PLACES;
// The four-M/E keypad block lies 54 pixels further left.
constexpr int32_t kKx = build::FourMe ? -54 : 0;
// Columns of area-key row 1; rows 2 to 7 have four.
constexpr int32_t kAreaColumns = build::FourMe ? 5 : 6;
constexpr int32_t kJumpX = 140, kListX = 163, kJumpY = 90;
// The saved rectangle starts 80 pixels left of the box and must take in the tab column, both
// panels and the shadow: 80 + 605 + 9 = 694 of 698, or 54 less for four M/E.
constexpr int32_t kJumpSaveW = build::FourMe ? 644 : 698;
constexpr int32_t kSaveH = 450;
constexpr int32_t kPanelY1 = 438;
constexpr int32_t kShadow = 9;
constexpr int32_t kPitch = 12;
constexpr int32_t kColourFlashTicks = 20;
// Results handed to the finish callbacks: 0 is Enter, 1 is cancel, 2 to 4 are the commands below,
// and from 0x11 on it is the low byte of an area key's id. New commands must therefore stay below
// 0x11.
constexpr uint32_t kShutdownType = 2;  // no key of the jump table produces it
constexpr uint32_t kAddFavoriteResult = 3;
constexpr uint32_t kHomeResult = 4;
// 128 is 0x80, which puts the key into group 0x080 of BoxPageJump_OnPress.
constexpr int32_t kAddFavoriteId = 128;

// Area keys, [row R - 1][column C - 1]: label and the top-menu name they open (empty = none).
const char* const kAreaLabels[7][6] = {
    {"M/E\n  1", "M/E\n  2", build::FourMe ? "P/P" : "M/E\n  3", build::FourMe ? "" : "M/E\n  4",
     build::FourMe ? "" : "M/E\n  5", "P/P"},
    {"", "COLOR\n BKGD", "AUX", "CCR", "", ""},
    {"COPY\nSWAP", "MISC", "STATS", "", "", ""},
    {"", "", "", "", "", ""},
    {"RTR", "", "DEV", "", "", ""},
    {"  KEY\nFRAME", "EFF", "SNAP\nSHOT", "SHOT\n BOX", "", ""},
    {"", "", "  ENG\nSETUP", "", "", ""},
};
// Indexed like kAreaLabels, so the two tables must keep the same row and column order.
// BoxPageJump_OnFinish posts the name as "TopMenu#<name>".
const char* const kTopMenuNames[7][6] = {
    {"M/E-1", "M/E-2", "M/E-3", "M/E-4", build::FourMe ? "PGM/PST" : "M/E-5",
     build::FourMe ? "" : "PGM/PST"},
    {"Frame Memory", "Color Bkgd", "Aux/Mon", "CCR", "", ""},
    {"Copy/Swap", "Misc", "Status", "", "", ""},
    {"DME", "Global Effect", "", "", "", ""},
    {"Router", "", "Device", "Macro", "", ""},
    {"Key Frame", "Effect", "Snapshot", "Shotbox", "", ""},
    {"File", "User Setup", "Engineering Setup", "Diag", "", ""},
};

// Jump box state that survives the box.
struct JumpState {
  int32_t hidden_count;  // refusals of hidden page numbers since the last close
  int32_t list_mode;     // 0 jump, 1 edit
  int32_t tab;           // jump mode: 0 "Top", 1..5 a user list
  int32_t action;        // edit mode: 0 Set, 1 ReName, 2 and 3 blank, 4 Delete, 5 COLOR
  int32_t edit_list;     // 1..5
  // Set by BoxPageJump_SlotAction and read by BoxPageJump_OnRename, which runs after the keyboard
  // box and gets no slot number of its own.
  int32_t last_slot;
  // 0x35 means key preset 3 and text preset 5. A nibble of 8 or more picks no preset: the preview
  // then uses the panel colour for the key and white for the text.
  uint8_t colour;        // high nibble key colour, low nibble text colour
  int32_t palette_open;
  int32_t default_flash;  // ticks left of the "Color\nDefault" key's flash
};
// edit_list starts at 1 because EditedList subtracts one from it; a start at 0 would index before
// the array.
JumpState Jump = {0, 0, 0, 0, 1, 0, USER_PAGE_DEFAULT_COLOUR, 0, 0};

const char* const kJumpTabs[6] = {"Top", "User 1", "User 2", "User 3", "User 4", "User 5"};
// Indexed by Jump.action. The blank tabs 2 and 3 can be selected too, but BoxPageJump_TouchRow
// then lets no slot action through.
const char* const kEditTabs[6] = {"Set", "ReName", "", "", "Delete", "COLOR"};

// Screen places of the tab column and the jump box's colour palette (inclusive).
constexpr int32_t kTabX0 = 93, kTabX1 = 150;
// The six tabs start at 113, 168, 223, 278, 333 and 388. The last ends at 431, clear of the mode
// tab at 458.
constexpr int32_t kTabY0 = 113, kTabH = 43, kTabPitch = 55;
constexpr int32_t kModeTabY0 = 458, kModeTabY1 = 501;
// These are absolute and not added to BoxCurrent.x or y, so they fit the box at kListX, kJumpY
// alone. Moving the box means changing them as well.
constexpr int32_t kCellX[4] = {198, 256, 314, 372};
constexpr int32_t kCellW = 43;
constexpr int32_t kKeyColourY[2] = {133, 191};
constexpr int32_t kTextColourY[2] = {281, 339};
constexpr int32_t kCellH = 43;
constexpr int32_t kDefaultX0 = 331, kDefaultY0 = 473, kDefaultX1 = 388, kDefaultY1 = 498;
constexpr int32_t kPreviewX0 = 198, kPreviewY0 = 440, kPreviewX1 = 270, kPreviewY1 = 490;

// BoxNumEntry_OnFinish appends "#" and the page id in eight hex digits to both names; the first
// goes out over the net, the second is posted locally.
constexpr const char* kInitialMenuSet = "Info@Operation Setup Data@Initial Menu Set";
constexpr const char* kInitialMenuLocal = "LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set";

// A non-zero TopMenuMode gives the box its tab column and user lists and moves it to kListX. At 0
// a Home key takes the place of the tabs.
bool ListsShown() { return TopMenuMode != 0; }
// The area keys show a user list (jump mode with a list selected, or edit mode).
bool ListLook() { return ListsShown() && (Jump.list_mode == 1 || Jump.tab > 0); }
// BoxPageJump_Open numbers area keys 0x100 + 16 * row + column, both from 1, so the range runs
// from row 1 column 1 to row 7 column 6.
bool IsAreaKey(int32_t id) { return id >= 0x111 && id <= 0x176; }
// Serves jump mode as well, since TouchTab copies a chosen list tab into edit_list. It relies on
// edit_list staying within 1..5.
UserPageEntry* EditedList() { return UserPageLists[Jump.edit_list - 1]; }

// All four edges count as inside, in line with the inclusive corners used for drawing.
bool InRect(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return x0 <= x && x <= x1 && y0 <= y && y <= y1;
}

// The three boxes share their key handling, so the place of the entry field is picked by the key
// table in use. BoxCurrent.keys must be set before the first call. In each case the field lies 17
// pixels right of the keypad block's x.
void DrawEntry(RgbColor colour) {
  if (BoxCurrent.keys == BoxPageNumPadKeys)
    BoxEntry_Draw(IMG_10K_input, 267, 135, kPitch, colour);
  else if (BoxCurrent.keys == BoxNumEntryKeys)
    BoxEntry_Draw(IMG_10K_input, 17, 74, kPitch, colour);
  else
    BoxEntry_Draw(IMG_10K_input, 375 + kKx, 135, kPitch, colour);
}

// Shows the refused number in the BOX_REFUSED colour and then blanks the stored entry, so the next
// digit starts a new number. Drawing has to come first, or there would be nothing left to show.
// The box stays open, as the callers return this -1 before they reach ClosePageNumberBox.
int32_t Refuse() {
  DrawEntry(BOX_REFUSED);
  BoxEntry_Blank(kPlaces);
  BoxCurrent.sign = 0;
  return -1;
}

// A non-blank entry is a page number: digits with at most one point, a digit 1..9 before the
// point, and after it a first character that is neither "0" nor ".".
bool WellFormed() {
  const char* e = BoxCurrent.entry;
  const char* dot = std::strchr(e, '.');
  auto has_digit = [](const char* from, const char* to) {
    for (const char* p = from; p < to; ++p)
      if (*p >= '1' && *p <= '9') return true;
    return false;
  };
  // Without a point a single digit 1..9 anywhere is enough, so "0000" fails.
  if (!dot) return has_digit(e, e + kPlaces);
  if (!has_digit(e, dot)) return false;
  // A point in the last place has nothing after it. Leaving here also keeps the look at dot[1]
  // within the entry's places.
  if (dot - e >= kPlaces - 1) return false;
  // "2683.1" passes, while "2683.0" and "2683.01" do not.
  return dot[1] != '0' && dot[1] != '.';
}

// The page id of the entry HHHH.L; with `limited`, 0 when either part exceeds 0xFFFF.
uint32_t EntryPageId(bool limited, uint32_t* high_out = nullptr, uint32_t* low_out = nullptr) {
  // The typed digits are read as hexadecimal, so the id shows the same digits as the entry:
  // "2683.1" gives high 0x2683 and low 1, together 0x26830001. strtoul skips leading blanks, and
  // an absent part counts as 0.
  char before[BOX_ENTRY_SIZE];
  // The copy is cut at the point, which leaves BoxCurrent.entry whole for a later DrawEntry. The
  // part after the point is found in the original by the same offset.
  SafeStrCopy(before, BoxCurrent.entry, sizeof before);
  const char* after = "";
  if (char* dot = std::strchr(before, '.')) {
    *dot = '\0';
    after = BoxCurrent.entry + (dot - before) + 1;
  }
  const unsigned long high = std::strtoul(before, nullptr, 16);
  const unsigned long low = std::strtoul(after, nullptr, 16);
  // Clamped instead of truncated: where unsigned long has 64 bits, 0x100000001 would otherwise
  // reach the caller as 1 and pass its range checks.
  if (high_out) *high_out = high > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<uint32_t>(high);
  if (low_out) *low_out = low > 0xFFFFFFFFul ? 0xFFFFFFFFu : static_cast<uint32_t>(low);
  // The parts would overlap when packed. "1.10000" would come out as 0x00010000, the same id as
  // page "1", so such an entry yields 0 instead.
  if (limited && (high > 0xFFFF || low > 0xFFFF)) return 0;
  return static_cast<uint32_t>((high << 16) | (low & 0xFFFFFFFFul));
}

bool AnyEquals(const char* const* numbers, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (BoxEntry_Equals(kPlaces, numbers[i])) return true;
  return false;
}

// The page numbers the jump box refuses; the hidden ones pass at the third try.
bool RefusedJumpNumber() {
  static const char* const kTypeA[] = {"2414", "2424", "2431"};
  static const char* const kTypeB[] = {"2451"};
  static const char* const kKeyModule[] = {"7321.20", "7321.21", "7321.22", "7321.23"};
  static const char* const kHidden[] = {"4682",   "2683",   "2749",   "5937",   "5937.1",
                                        "5937.2", "5937.3", "5937.4", "5937.9", "8627.46"};
  const int32_t second_type = build::FourMe ? 2048 : 1024;
  // Two values of SystemType refuse the first set of numbers, every other value refuses the
  // second.
  if (SystemType == 512 || SystemType == second_type) {
    if (AnyEquals(kTypeA, 3)) return true;
  } else if (AnyEquals(kTypeB, 1)) {
    return true;
  }
  if constexpr (!build::FourMe) {
    if (!Panel_HasKeyModule43() && AnyEquals(kKeyModule, 4)) return true;
  }
  // The count is shared by the hidden numbers, not kept for each: typing 4682 and then 2683 takes
  // it from 0 to 2, and the next hidden number gets through. It must be exactly 2; at 3 the hidden
  // numbers are refused again until ClosePageNumberBox clears it.
  if (Jump.hidden_count != 2 && AnyEquals(kHidden, sizeof kHidden / sizeof kHidden[0])) {
    ++Jump.hidden_count;
    return true;
  }
  // This number is refused at any count, yet it raises the count like the others, from 2 to 3 as
  // well.
  if (BoxEntry_Equals(kPlaces, "2683.1")) {
    ++Jump.hidden_count;
    return true;
  }
  return false;
}

// The page numbers the initial page entry refuses, compared from the entry's first digit 1..9.
bool RefusedInitialNumber() {
  static const char* const kRefused[] = {
      "5555",   "7777",   "2749",   "9900",   "4682",    "9996",   "9996.1", "9996.2", "9996.3",
      "9996.4", "9996.5", "2683",   "9998",   "9999",    "5937",   "5937.1", "5937.2", "5937.3",
      "5937.4", "5937.9", "8627.46", "7142.2", "9993",  "9993.1", "7142.3", "7316"};
  // Skips padding and leading zeros, so "005555" is compared as "5555". The whole remainder must
  // match: "7316.1" is not caught by "7316". An entry without a digit 1..9 ends at the terminator
  // and matches nothing.
  const char* from = BoxCurrent.entry;
  while (*from && !(*from >= '1' && *from <= '9')) ++from;
  for (const char* number : kRefused)
    if (std::strcmp(from, number) == 0) return true;
  return false;
}

// Common exit of the three page-number boxes. Clearing the count here keeps refusals from carrying
// over to the next opening.
void ClosePageNumberBox() {
  Box_CloseScreen();
  Jump.hidden_count = 0;
  Frame_SetPageKeyLit(0);
}

// The callers pass 0..7; a stored or packed colour is tested for being below 8 first.
RgbColor PresetRgb(int32_t index) {
  RgbColor rgb = 0;
  ColorSelect_ToRgb(ColorSelect_Preset(index), &rgb);
  return rgb;
}

// The corners are inclusive, hence the + 1 in the line lengths. Pressing swaps the light and dark
// edges and turns the text black, whatever text_colour says. The key updates its own part of the
// screen.
void DrawFlatKey(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* label, bool pressed,
                 RgbColor text_colour = BOX_WHITE) {
  Fill_Rect(x0, y0, x1, y1, pressed ? 0xB4B4B4 : BOX_PANEL_COLOUR);
  Draw_HLine(x0, y0, x1 - x0 + 1, pressed ? 0x1E1E1E : 0xBEBEBE);
  Draw_VLine(x0, y0, y1 - y0 + 1, pressed ? 0x1E1E1E : 0xBEBEBE);
  Draw_HLine(x0, y1, x1 - x0 + 1, pressed ? 0xBEBEBE : 0x1E1E1E);
  Draw_VLine(x1, y0, y1 - y0 + 1, pressed ? 0xBEBEBE : 0x1E1E1E);
  if (label && label[0])
    Draw_TextCentered(x0, y0, x1, y1, label, 3, pressed ? 0x000000 : text_colour);
  Screen_UpdateRect(x0, y0, x1, y1);
}

void DrawTabs() {
  const int32_t ox = BoxCurrent.x, oy = BoxCurrent.y;
  // Repainting the whole panel also wipes the "User n" heading when edit mode ends.
  Box_DrawPanel(ox - 78, oy, ox - 3, oy + kPanelY1, 0);
  const char* const* labels = Jump.list_mode == 0 ? kJumpTabs : kEditTabs;
  const int32_t selected = Jump.list_mode == 0 ? Jump.tab : Jump.action;
  for (int32_t k = 0; k < 6; ++k) {
    const int32_t y0 = kTabY0 + kTabPitch * k;
    DrawFlatKey(kTabX0, y0, kTabX1, y0 + kTabH, labels[k], k == selected);
  }
  DrawFlatKey(kTabX0, kModeTabY0, kTabX1, kModeTabY1, Jump.list_mode == 0 ? "Edit" : "Exit",
              Jump.list_mode == 1);
  if (Jump.list_mode == 1) {
    char heading[16];
    std::snprintf(heading, sizeof heading, "User %d", Jump.edit_list);
    Draw_Text(ox - 75, oy + 5, heading, 3, BOX_WHITE);
  }
  Screen_UpdateRect(ox - 78, oy, ox - 3, oy + kPanelY1);
}

void DrawJumpPalette() {
  const int32_t ox = BoxCurrent.x, oy = BoxCurrent.y;
  Box_DrawPanel(ox, oy, ox + 355 + kKx, oy + kPanelY1, 0);
  // Preset i sits in column i % 4 and row i / 4 of both blocks: 5 is at x 256, with y 191 as key
  // colour and 339 as text colour. A nibble of 8 or more frames no cell.
  const uint32_t key = Jump.colour >> 4, text = Jump.colour & 0x0F;
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t x0 = kCellX[i % 4];
    const int32_t ky = kKeyColourY[i / 4], ty = kTextColourY[i / 4];
    Fill_Rect(x0, ky, x0 + kCellW, ky + kCellH, PresetRgb(i));
    Fill_Rect(x0, ty, x0 + kCellW, ty + kCellH, PresetRgb(i));
    if (key == static_cast<uint32_t>(i)) Draw_Rect(x0 - 2, ky - 2, x0 + kCellW + 2, ky + kCellH + 2, BOX_WHITE);
    if (text == static_cast<uint32_t>(i)) Draw_Rect(x0 - 2, ty - 2, x0 + kCellW + 2, ty + kCellH + 2, BOX_WHITE);
  }
  // The preview key in the chosen colours.
  Fill_Rect(kPreviewX0, kPreviewY0, kPreviewX1, kPreviewY1, key < 8 ? PresetRgb(key) : BOX_PANEL_COLOUR);
  Draw_Rect(kPreviewX0, kPreviewY0, kPreviewX1, kPreviewY1, BOX_WHITE);
  Draw_TextCentered(kPreviewX0, kPreviewY0, kPreviewX1, kPreviewY1, "COLOR", 3,
                    text < 8 ? PresetRgb(text) : BOX_WHITE);
  Screen_UpdateRect(ox, oy, ox + 355 + kKx, oy + kPanelY1);
  // Comes after the panel's update because DrawFlatKey updates its own rectangle. It shows as
  // pressed until BoxPageJump_Tick has run the flash down.
  DrawFlatKey(kDefaultX0, kDefaultY0, kDefaultX1, kDefaultY1, "Color\nDefault", Jump.default_flash > 0);
}

void MarkAreaKeys() {
  // The walk ends at the first row with an id below 1, so the table needs its BOX_ROWS_END.
  // Marking draws nothing yet; the marked keys are painted through BoxPageJump_DrawRow.
  for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row)
    if (IsAreaKey(row->id)) row->redraw = 1;
}

// The area-key panel again: the palette, or the keys in their list or normal look.
void RedrawListArea() {
  if (ListsShown()) DrawTabs();
  // Returns before the area keys are marked, as they share this place with the palette.
  if (Jump.palette_open) {
    DrawJumpPalette();
    return;
  }
  const int32_t ox = BoxCurrent.x, oy = BoxCurrent.y;
  // The bare panel has to be painted before the keys are marked, since it wipes what the palette
  // or the former look left there.
  Box_DrawPanel(ox, oy, ox + 355 + kKx, oy + kPanelY1, 0);
  Screen_UpdateRect(ox, oy, ox + 355 + kKx, oy + kPanelY1);
  MarkAreaKeys();
}

void DrawSlotKey(BoxButtonDef* row, const UserPageEntry& entry) {
  // Page id 0 means an empty slot: it gets the greyed image and no label. A filled slot looks
  // pressed while its timer runs or it is latched.
  const bool pressed = row->timer > 0 || row->latched;
  SDL_Surface* image = Graphics_Image(entry.page_id == 0 ? IMG_10K_key_dis
                                                         : (pressed ? IMG_10K_key_on : IMG_10K_key_off));
  // Without an image the redraw mark stays set, because it is cleared at the end of the method.
  if (!image) return;
  const int32_t px = BoxCurrent.x + row->x, py = BoxCurrent.y + row->y;
  Blit_Surface(px, py, image);
  if (entry.page_id != 0) {
    // The fill stays 4 pixels inside the image and so keeps its rim visible. A colour of 8 or more
    // leaves the image's own face.
    if (entry.key_colour < 8) Fill_Rect(px + 4, py + 4, px + image->w - 5, py + image->h - 5, PresetRgb(entry.key_colour));
    char label[USER_PAGE_LABEL_SIZE + 1];
    // Stored labels use "|" for a line break. The swap is made in a copy, so the stored text and
    // the file keep the "|".
    SafeStrCopy(label, entry.label, sizeof label);
    for (char* p = label; *p; ++p)
      if (*p == '|') *p = '\n';
    Draw_TextCentered(px, py, px + image->w - 1, py + image->h - 1, label, 3,
                      entry.text_colour < 8 ? PresetRgb(entry.text_colour) : BOX_WHITE);
  }
  Screen_UpdateRect(px, py, px + image->w - 1, py + image->h - 1);
  row->redraw = 0;
}

void TouchTab(int32_t k) {
  if (Jump.list_mode == 0) {
    Jump.tab = k;
    // "Top" leaves edit_list alone: edit mode entered from there works on the list chosen last, or
    // on list 1 at first.
    if (k > 0) Jump.edit_list = k;
    Jump.palette_open = 0;
  } else {
    // The first touch on COLOR selects the action and a second one opens the palette; touching
    // another tab closes it. This line tests the former action, so it must run before the new one
    // is stored.
    Jump.palette_open = (k == 5 && Jump.action == 5) ? 1 : 0;
    Jump.action = k;
  }
  RedrawListArea();
}

void TouchModeTab() {
  Jump.list_mode = Jump.list_mode == 0 ? 1 : 0;
  // Edit mode starts at "Set", whichever action was left selected. The jump tab is kept, so "Exit"
  // returns to the same list.
  if (Jump.list_mode == 1) Jump.action = 0;
  Jump.palette_open = 0;
  RedrawListArea();
}

// The user-list modes: digits, Enter, Clear, Close and the function keys, no area keys.
void ListPress(BoxButtonDef* row) {
  // In these modes an area key stands for a slot. Passed on, it would finish the box and open a
  // top menu.
  if (!IsAreaKey(row->id)) BoxPageJump_OnPress(row);
}

// The label of a stored page: the high part alone while the lowest digit is 0, else the high part
// and the low byte.
void WriteLabel(UserPageEntry& entry, uint32_t page_id) {
  // 0x26830001 becomes "2683.1" and 0x26830000 becomes "2683". Small numbers are padded with zeros
  // in the first form and with a blank in the second: 0x01230000 gives "0123", 0x01230001 gives "
  // 123.1".
  if ((page_id & 0xF) == 0)
    std::snprintf(entry.label, sizeof entry.label, "%04X", page_id >> 16);
  else
    std::snprintf(entry.label, sizeof entry.label, "%4X.%X", page_id >> 16, page_id & 0xFF);
}

void UserDatePath(int32_t n, char* path, size_t size) {
  // n is the list number 1..5, not the array index. The device path is built first and then
  // translated by DevicePath_Into.
  constexpr size_t kPathSize = 64;
  char device[kPathSize];
  std::snprintf(device, sizeof device, "/mnt/data/TopMenu/user_date%d.usa", n);
  DevicePath_Into(path, device, size);
}

}  // namespace

// Filled anew at each opening. With six columns it takes 30 area keys, two function keys and the
// end row, which leaves 16 of the 49 rows for the keypad block.
BoxButtonDef BoxPageJumpKeys[49];
// The address of a key table also identifies its box: DrawEntry and BoxPageJump_OnPress compare
// BoxCurrent.keys with it.
BoxButtonDef BoxPageNumPadKeys[] = {BOX_DECIMAL_KEYS(250, 61, 1, 1, 1, 0, 0, 0),
                                    BoxRow(240, "Close", 2, 425, 10), BOX_ROWS_END};
BoxButtonDef BoxNumEntryKeys[] = {BOX_DECIMAL_KEYS(0, 0, 1, 1, 1, 0, 0, 0),
                                  BoxRow(240, "Close", 2, 175, 10), BOX_ROWS_END};

// ---- User page list files ----

int32_t UserDate_Read(int32_t n, UserPageEntry* list) {
  char path[1024];
  UserDatePath(n, path, sizeof path);
  std::FILE* file = std::fopen(path, "rb");
  // A file that can't be opened leaves the list as it was. The result is 0 here too, so callers
  // can't tell it from a successful read.
  if (!file) return 0;
  // A record is packed byte by byte: four bytes of page id, two colours, then the label. Struct
  // padding and the machine's byte order therefore don't affect the file.
  uint8_t record[USER_PAGE_ENTRY_BYTES];
  for (int32_t i = 0; i < USER_PAGE_SLOTS; ++i) {
    // A short file ends the loop: the slots read so far are replaced and the rest keep their
    // earlier contents.
    if (std::fread(record, 1, sizeof record, file) != sizeof record) break;
    UserPageEntry& entry = list[i];
    // Lowest byte first: 01 00 83 26 gives 0x26830001. UserDate_Write must keep the same order.
    entry.page_id = static_cast<uint32_t>(record[0]) | static_cast<uint32_t>(record[1]) << 8 |
                    static_cast<uint32_t>(record[2]) << 16 | static_cast<uint32_t>(record[3]) << 24;
    entry.key_colour = record[4];
    entry.text_colour = record[5];
    std::memcpy(entry.label, record + 6, USER_PAGE_LABEL_SIZE);
    // A label from the file may lack its terminator.
    entry.label[USER_PAGE_LABEL_SIZE - 1] = '\0';
  }
  std::fclose(file);
  return 0;
}

int32_t UserDate_Write(int32_t n, UserPageEntry* list) {
  char path[1024];
  UserDatePath(n, path, sizeof path);
  // Opening with "wb" empties the file, so all slots are written again even when one has changed.
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  for (int32_t i = 0; i < USER_PAGE_SLOTS; ++i) {
    const UserPageEntry& entry = list[i];
    uint8_t record[USER_PAGE_ENTRY_BYTES];
    for (int32_t b = 0; b < 4; ++b) record[b] = static_cast<uint8_t>(entry.page_id >> (8 * b));
    record[4] = entry.key_colour;
    record[5] = entry.text_colour;
    std::memcpy(record + 6, entry.label, USER_PAGE_LABEL_SIZE);
    std::fwrite(record, 1, sizeof record, file);
  }
  std::fclose(file);
  return 0;
}

// ---- Opening ----

int32_t BoxPageJump_Open(const char* title) {
  BoxState& box = BoxCurrent;
  int32_t i = 0;
  BoxButtonDef* t = BoxPageJumpKeys;
  // The keypad block on its panel right of the area keys.
  static constexpr BoxButtonDef kKeypad[] = {BOX_DECIMAL_KEYS(358 + kKx, 61, 1, 1, 1, 0, 0, 0)};
  for (const BoxButtonDef& key : kKeypad) t[i++] = key;
  t[i++] = BoxRow(kAddFavoriteId, "   Add\nFavorite", 3, 458 + kKx, 17);
  t[i++] = BoxRow(240, "Close", 2, 533 + kKx, 10);
  for (int32_t r = 1; r <= 7; ++r) {
    // Row 1 alone is wider, for the M/E keys.
    const int32_t columns = r == 1 ? kAreaColumns : 4;
    for (int32_t c = 1; c <= columns; ++c) {
      const char* label = kAreaLabels[r - 1][c - 1];
      // Row 6, column 2 gets id 0x162 at x 71, y 312. A blank label sets the last argument to 1.
      t[i++] = BoxRow(0x100 + 16 * r + c, label, 3, 17 + 54 * (c - 1), 17 + 59 * (r - 1), label[0] ? 0 : 1);
    }
  }
  t[i] = BOX_ROWS_END;

  // Each opening starts in jump mode with the palette closed. The selected tab, action and list
  // carry over from the last time while the lists are shown.
  Jump.list_mode = 0;
  Jump.palette_open = 0;
  box.keys = BoxPageJumpKeys;
  box.press = BoxPageJump_OnPress;
  box.finish = BoxPageJump_OnFinish;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  if (ListsShown()) {
    // The files are read at each opening, so a change held in memory alone would be lost here.
    // That is why the edits write at once.
    for (int32_t n = 1; n <= USER_PAGE_LISTS; ++n) UserDate_Read(n, UserPageLists[n - 1]);
    box.x = kListX;
  } else {
    Jump.tab = 0;
    Jump.action = 0;
    box.x = kJumpX;
  }
  box.y = kJumpY;
  BoxEntry_Blank(kPlaces);
  box.sign = 0;
  box.mode = 0;
  if constexpr (build::FourMe) {
    Box_LetKnobsTick();
  }
  // Must precede the first panel, as it keeps the screen contents that the box is about to cover.
  Screen_SaveRect(box.x - 80, box.y, kJumpSaveW, kSaveH);
  const int32_t ox = box.x, oy = box.y;
  if (ListsShown()) {
    Box_DrawPanel(ox, oy, ox + 355 + kKx, oy + kPanelY1, kShadow);
    Box_DrawPanel(ox - 78, oy, ox - 3, oy + kPanelY1, kShadow);
  } else {
    // Without tabs the left panel is 65 pixels wider to hold the Home key. That key has no row in
    // the table: BoxPageJump_PreTouch catches its touch by screen place, so a move here needs a
    // change there.
    Box_DrawPanel(ox - 65, oy, ox + 355 + kKx, oy + kPanelY1, kShadow);
    SDL_Surface* home = Graphics_Image(IMG_10K_key_off);
    Blit_Surface(ox - 50, oy + 17, home);
    if (home) Draw_TextCentered(ox - 50, oy + 17, ox - 50 + home->w - 1, oy + 17 + home->h - 1, "Home", 3, BOX_WHITE);
    Blit_Surface(ox - 50, oy + 76, Graphics_Image(IMG_10K_key_dis));
  }
  Box_DrawPanel(ox + 358 + kKx, oy, ox + 605 + kKx, oy + kPanelY1, kShadow);
  DrawEntry(BOX_WHITE);
  Draw_Text(ox + 378 + kKx, oy + 100, box.title, 8, BOX_WHITE);
  Screen_UpdateSavedRect();
  if (ListsShown()) DrawTabs();
  return 0;
}

// Shares BoxPageJump_OnPress, but with this key table the handler stops after digits, Enter, Clear
// and Close. The finish callback turns the number into a favourites button instead of opening the
// page.
int32_t BoxPageNumPad_Open(const char* title) {
  BoxState& box = BoxCurrent;
  box.keys = BoxPageNumPadKeys;
  box.press = BoxPageJump_OnPress;
  box.finish = BoxPageNumPad_OnFinish;
  // The keypad block lies 250 pixels right of the box origin, so the visible panel starts at x
  // 435.
  box.x = 185;
  box.y = 90;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  BoxEntry_Blank(kPlaces);
  box.sign = 0;
  box.mode = 0;
  Screen_SaveRect(box.x, box.y, 510, kSaveH);
  Box_DrawPanel(box.x + 250, box.y, box.x + 497, box.y + kPanelY1, kShadow);
  DrawEntry(BOX_WHITE);
  Draw_Text(box.x + 270, box.y + 100, box.title, 8, BOX_WHITE);
  Screen_UpdateSavedRect();
  return 0;
}

// Same key handler as the other two boxes, with the keypad block at the box origin. Enter passes
// the page id on as the initial menu and does not change the current page.
int32_t BoxNumEntry_Open(const char* title) {
  BoxState& box = BoxCurrent;
  box.keys = BoxNumEntryKeys;
  box.press = BoxPageJump_OnPress;
  box.finish = BoxNumEntry_OnFinish;
  box.x = 400;
  box.y = 110;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  BoxEntry_Blank(kPlaces);
  box.sign = 0;
  box.mode = 0;
  Box_LetKnobsTick();
  Screen_SaveRect(box.x, box.y, 270, 400);
  Box_DrawPanel(box.x, box.y, box.x + 247, box.y + 377, kShadow);
  DrawEntry(BOX_WHITE);
  Draw_Text(box.x + 20, box.y + 15, box.title, 8, BOX_WHITE);
  Screen_UpdateSavedRect();
  return 0;
}

// ---- Keys ----

int32_t BoxPageJump_OnPress(BoxButtonDef* row) {
  BoxState& box = BoxCurrent;
  // Dropping the lowest hex digit leaves the kind of key: digits 16 to 25 fall into 0x010, Enter
  // 32 into 0x020, Clear 64 into 0x040 and Close 240 into 0x0F0.
  const int32_t group = row->id & 0xFF0;
  switch (group) {
    case 0x010:
      BoxEntry_ShiftIn(kPlaces, row->label ? row->label[0] : ' ');
      DrawEntry(BOX_WHITE);
      return 0;
    case 0x020: box.finish(0); return 0;
    case 0x040:
      BoxEntry_Blank(kPlaces);
      box.sign = 0;
      DrawEntry(BOX_WHITE);
      return 0;
    case 0x0F0:
      BoxEntry_Blank(kPlaces);
      box.finish(1);
      return 0;
    default: break;
  }
  // The ids below belong to the jump box. An area key finishes with its low byte: 0x162 gives
  // 0x62, which BoxPageJump_OnFinish reads as row 6, column 2, "Effect".
  if (box.keys != BoxPageJumpKeys) return 0;
  if (group == 0x070)
    box.finish(kShutdownType);
  else if (group == 0x080)
    box.finish(kAddFavoriteResult);
  else if (group >= 0x110 && group <= 0x170)
    box.finish(row->id & 0xFF);
  return 0;
}

// Row 1 supplies slots 0 to 4 and the rows below four each, moved up by one for the fifth key:
// 0x121 is slot 5 and 0x174 slot 28. The sixth key of row 1 has no slot and gives -1.
int32_t BoxPageJump_SlotOf(int32_t id) {
  if (!IsAreaKey(id)) return -1;
  const int32_t row = ((id >> 4) & 0xF) - 1, column = (id & 0xF) - 1;
  if ((row < 7 && column < 4) || (row == 0 && column == 4)) return 4 * row + column + (row > 0 ? 1 : 0);
  return -1;
}

int32_t BoxPageJump_TouchRow(BoxButtonDef* row) {
  if (!ListsShown() || (Jump.list_mode == 0 && Jump.tab == 0)) return BoxPageJump_OnPress(row);
  // ListPress can close this box or lead to another one. A changed generation or kind 0 shows
  // that, and the slot handling must then not run.
  const uint32_t generation = BoxCurrent.generation;
  ListPress(row);
  if (BoxCurrent.kind == 0 || BoxCurrent.generation != generation) return 0;
  const int32_t slot = BoxPageJump_SlotOf(row->id);
  if (slot < 0) return 0;
  const bool filled = EditedList()[slot].page_id != 0;
  if (Jump.list_mode == 0) {
    if (filled) BoxPageJump_SlotAction(slot);
  } else {
    // "Set" works on an empty slot alone, so a stored page has to be deleted before it can be
    // replaced. Rename, Delete and COLOR need a filled slot.
    const bool set_on_empty = Jump.action == 0 && !filled;
    const bool on_filled = (Jump.action == 1 || Jump.action == 4 || Jump.action == 5) && filled;
    if (set_on_empty || on_filled) BoxPageJump_SlotAction(slot);
  }
  return 0;
}

int32_t BoxPageJump_SlotAction(int32_t slot) {
  static const char* const kHidden[] = {"4682", "2683", "2749", "8627.46"};
  // Stored before anything else because the rename finishes later, in BoxPageJump_OnRename.
  Jump.last_slot = slot;
  if (Jump.hidden_count != 2 && AnyEquals(kHidden, 4)) {
    Refuse();
    ++Jump.hidden_count;
    return -1;
  }
  UserPageEntry& entry = EditedList()[slot];
  if (Jump.list_mode == 0) {
    const uint32_t page_id = entry.page_id;
    ClosePageNumberBox();
    // When FindPage doesn't find the stored page the box still closes, but no page is requested. A
    // typed number is refused instead and the box stays open.
    if (FindPage(page_id)) RequestedPageId = page_id;
    return 0;
  }
  switch (Jump.action) {
    case 0:
      entry.page_id = CurrentPageId;
      WriteLabel(entry, CurrentPageId);
      entry.key_colour = static_cast<uint8_t>(Jump.colour >> 4);
      entry.text_colour = static_cast<uint8_t>(Jump.colour & 0x0F);
      UserDate_Write(Jump.edit_list, EditedList());
      break;
    case 1:
      // Nothing is saved yet: the name comes back through BoxPageJump_OnRename, which stores it,
      // writes the file and opens the jump box again.
      Box_Open(BOX_KEYBOARD, "Name", BoxArg(entry.label), BoxArg(BoxPageJump_OnRename), 18, 0);
      return 0;
    case 4:
      // Page id 0 is what marks the slot as empty; the other fields are reset along with it.
      entry.page_id = 0;
      entry.label[0] = '\0';
      entry.key_colour = entry.text_colour = USER_PAGE_DEFAULT_COLOUR;
      UserDate_Write(Jump.edit_list, EditedList());
      break;
    case 5:
      entry.key_colour = static_cast<uint8_t>(Jump.colour >> 4);
      entry.text_colour = static_cast<uint8_t>(Jump.colour & 0x0F);
      UserDate_Write(Jump.edit_list, EditedList());
      break;
    default: return 0;
  }
  MarkAreaKeys();
  return 0;
}

int32_t BoxPageJump_OnRename(intptr_t text) {
  constexpr size_t kNameSize = 32;  // the keyboard's text, up to 31 characters
  char name[kNameSize];
  // A null text counts as an empty name.
  SafeStrCopy(name, reinterpret_cast<const char*>(text) ? reinterpret_cast<const char*>(text) : "",
              sizeof name);
  if (Jump.last_slot >= 0 && Jump.last_slot < USER_PAGE_SLOTS) {
    // A name longer than the label field is cut to fit.
    SafeStrCopy(EditedList()[Jump.last_slot].label, name, USER_PAGE_LABEL_SIZE);
    UserDate_Write(Jump.edit_list, EditedList());
  }
  // Must follow the write, since opening the jump box reads the lists from their files and would
  // bring back the old label. The box comes back in jump mode.
  Box_Open(BOX_PAGE_JUMP, "Page", 0, 0, 0, 0);
  return 0;
}

// ---- Finishing ----

int32_t BoxPageJump_OnFinish(intptr_t result) {
  // A cancel always closes, whatever is typed.
  if (result != 1 && !BoxEntry_IsBlank(kPlaces)) {
    // A typed number is checked for an area key or Add Favorite as well, and a bad one holds the
    // box open. Enter alone goes on to open the page.
    if (!WellFormed() || RefusedJumpNumber()) return Refuse();
    if (result == 0) {
      const uint32_t page_id = EntryPageId(true);
      if (!FindPage(page_id)) return Refuse();
      RequestedPageId = page_id;
    }
  }
  // Closes before the follow-up actions, since some of them open a box of their own that has to
  // stay.
  ClosePageNumberBox();
  // Takes the area key's low byte apart: 0x62 gives row 5, column 1, counted from 0.
  if (result >= 0x11) {
    const int32_t row = static_cast<int32_t>((result >> 4) & 0xF) - 1;
    const int32_t column = static_cast<int32_t>(result & 0xF) - 1;
    if (row >= 0 && column >= 0 && ((row < 7 && column < 4) || (row == 0 && column < kAreaColumns))) {
      const char* name = kTopMenuNames[row][column];
      if constexpr (build::FourMe) {
        // On four-M/E builds the third key of row 1 depends on the model, so its table entry is
        // replaced here.
        const bool compact = (SystemType == 2048 && (Board_MeCount() == 1 || Board_MeCount() == 2)) ||
                             CompactModelFlags[0] != 0;  // the single-M/E compact model
        if (row == 0 && column == 2) name = compact ? "PGM/PST" : "M/E-3";
      }
      // A cell without a name closes the box and posts nothing.
      if (name[0]) {
        char post[64];
        std::snprintf(post, sizeof post, "TopMenu#%s", name);
        Local_Post(post);
      }
    }
    return 0;
  }
  switch (result) {
    case kShutdownType:
      // File work or an unfinished frame-memory disk transfer allows just a notice. Otherwise the
      // question box gets System_Halt as its callback.
      if (File_IsBusy(0) || (FmHdd_IsBusy(0) && !FmHdd_Finished))
        Box_Open(BOX_MESSAGE, "Shutdown", 1,
                 BoxArg("Operation in this button is inhibited\nduring file transfer."), 0, 0);
      else
        Box_Open(BOX_QUESTION, "Shutdown", 1, BoxArg("Are you sure you want to shutdown\nthe menu?"),
                 BoxArg(System_Halt), 0);
      break;
    case kAddFavoriteResult:
      if (Page_IsRecordable(CurrentPageId) == 1) Favorites_AddCurrentPage();
      break;
    case kHomeResult: Local_Post("TopMenu#Top"); break;
    default: break;
  }
  return 0;
}

int32_t BoxPageNumPad_OnFinish(intptr_t result) {
  if (result == 0 && !BoxEntry_IsBlank(kPlaces)) {
    uint32_t high = 0, low = 0;
    // Read without the size limit and without WellFormed, because an entry such as ".12" is valid
    // here: high is 0 and low 0x12. A known, recordable page takes precedence over a macro
    // register.
    const uint32_t page_id = EntryPageId(false, &high, &low);
    if (FindPage(page_id) && Page_IsRecordable(page_id) == 1)
      Favorites_PutPageButton(page_id);
    else if (high == 0 && low >= 1 && low <= 0x99)
      Favorites_PutMacroButton(static_cast<int32_t>(low));  // a menu-macro register ".1" to ".99"
    else
      return Refuse();
  }
  ClosePageNumberBox();
  if (result == kAddFavoriteResult && Page_IsRecordable(CurrentPageId) == 1) Favorites_AddCurrentPage();
  return 0;
}

int32_t BoxNumEntry_OnFinish(intptr_t result) {
  if (result != 1 && !BoxEntry_IsBlank(kPlaces)) {
    // Same form as the jump box but with its own list of refused numbers, which has no count and
    // no third try.
    if (!WellFormed() || RefusedInitialNumber()) return Refuse();
    if (result == 0) {
      const uint32_t page_id = EntryPageId(true);
      if (!FindPage(page_id)) return Refuse();
      // Page 2683.1 goes out as "#26830001", first over the net and then to the local listeners.
      Net_SendCommandF("put %s#%08x", kInitialMenuSet, page_id);
      char post[128];
      std::snprintf(post, sizeof post, "%s#%08x", kInitialMenuLocal, page_id);
      Local_Post(post);
    }
  }
  ClosePageNumberBox();
  return 0;
}

// ---- Framework hooks ----

int32_t BoxPageJump_PreTouch(int32_t x, int32_t y) {
  if (!ListsShown()) {
    if (InRect(x, y, 90, 107, 142, 159)) {
      BoxPageJump_OnFinish(kHomeResult);
      return 1;
    }
    return 0;
  }
  if (x >= kTabX0 && x <= kTabX1) {
    for (int32_t k = 0; k < 6; ++k) {
      // A touch in the gap between two tabs, such as y 160, matches none of them.
      const int32_t y0 = kTabY0 + kTabPitch * k;
      if (y >= y0 && y <= y0 + kTabH) {
        TouchTab(k);
        return 1;
      }
    }
    if (y >= kModeTabY0 && y <= kModeTabY1) {
      TouchModeTab();
      return 1;
    }
  }
  if (!Jump.palette_open) return 0;
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t x0 = kCellX[i % 4];
    // Presets i and i + 4 share a column, so a miss in the first row goes on to be tested against
    // the second.
    if (x < x0 || x > x0 + kCellW) continue;
    if (y >= kKeyColourY[i / 4] && y <= kKeyColourY[i / 4] + kCellH) {
      // The other nibble is kept: with colour 0x35, key cell 6 gives 0x65, while text cell 2 gives
      // 0x32.
      Jump.colour = static_cast<uint8_t>((i << 4) | (Jump.colour & 0x0F));
      DrawJumpPalette();
      return 1;
    }
    if (y >= kTextColourY[i / 4] && y <= kTextColourY[i / 4] + kCellH) {
      Jump.colour = static_cast<uint8_t>((Jump.colour & 0xF0) | i);
      DrawJumpPalette();
      return 1;
    }
  }
  if (InRect(x, y, kDefaultX0, kDefaultY0, kDefaultX1, kDefaultY1)) {
    Jump.colour = USER_PAGE_DEFAULT_COLOUR;
    // The redraw that follows shows the key pressed, and BoxPageJump_Tick releases it when the
    // count reaches 0.
    Jump.default_flash = kColourFlashTicks;
    DrawJumpPalette();
    return 1;
  }
  // The palette covers the area keys.
  const int32_t ox = BoxCurrent.x, oy = BoxCurrent.y;
  return InRect(x, y, ox, oy, ox + 355 + kKx, oy + kPanelY1) ? 1 : 0;
}

int32_t BoxPageJump_DrawRow(BoxButtonDef* row) {
  // The key greys out while the current favourites group has no empty button.
  if (row->id == kAddFavoriteId) row->disabled = Favorites_CountEmpty() == 0 ? 1 : 0;
  if (IsAreaKey(row->id)) {
    if (Jump.palette_open) {
      row->redraw = 0;  // marked again when the palette closes
      return 0;
    }
    // In the list look, an area key without a slot falls through to the normal drawing, as do the
    // keypad keys.
    const int32_t slot = BoxPageJump_SlotOf(row->id);
    if (ListLook() && slot >= 0) {
      DrawSlotKey(row, EditedList()[slot]);
      return 0;
    }
  }
  Box_DrawKey(row);
  return 0;
}

// The count runs down even with the palette closed. The key is repainted just once, on the tick
// that reaches 0, and then only if the palette is open, as it would otherwise land on the area
// keys.
int32_t BoxPageJump_Tick() {
  if (Jump.default_flash > 0 && --Jump.default_flash == 0 && Jump.palette_open)
    DrawFlatKey(kDefaultX0, kDefaultY0, kDefaultX1, kDefaultY1, "Color\nDefault", false);
  return 0;
}

// Translates an SDL key symbol to an id from the box's own numbering: both "7" keys give 23
// (0x17), Enter gives 32 and Delete, as Clear, 64. Symbols without a counterpart give -1.
int32_t BoxPageJump_MapKey(int32_t symbol) {
  if (symbol >= SDLK_0 && symbol <= SDLK_9) return 16 + (symbol - SDLK_0);
  if (symbol >= SDLK_KP0 && symbol <= SDLK_KP9) return 16 + (symbol - SDLK_KP0);
  switch (symbol) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 32;
    case SDLK_DELETE: return 64;
    case SDLK_BACKSPACE: return 112;
    default: return -1;
  }
}

// Clears the flag without redrawing anything, unlike the tab handlers, which go through
// RedrawListArea.
int32_t BoxPageJump_ClosePalette() {
  Jump.palette_open = 0;
  return 0;
}
