// The page frame (component kind 1): page-number key, title path bar, Back/Next/Prev keys, the
// bottom-left Default Recall / Lock Item / macro key, the top-right strip and the status lamps.
#include "components/frame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/screen_saver.h"
#include "core/settings.h"
#include "core/setup_index.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/operation/me_family.h"

namespace {

constexpr int32_t kLogCategory = 3;
constexpr int32_t kPressMs = 150;  // how long a touched key shows pressed

constexpr RgbColor kBackground = 0x45425B;
constexpr RgbColor kWorkArea = 0x100E18;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kOrange = 0xE48B1B;
constexpr RgbColor kDarkRed = 0x800019;
constexpr RgbColor kDim = 0x323049;
constexpr RgbColor kGreen = 0x00FF50;
constexpr RgbColor kLampGreen = 0x00FF00;
constexpr RgbColor kRed = 0xFF0000;
constexpr RgbColor kGrey = 0x787878;
constexpr RgbColor kCyan = 0x00DDD4;
constexpr RgbColor kGrid = 0x323246;
constexpr RgbColor kDarkUnit = 0x282832;
constexpr RgbColor kBevelLight = 0x646464;
constexpr RgbColor kBevelDark = 0x505050;

constexpr uint32_t kMacroEditPage = 0x71440002;
constexpr uint32_t kTimelinePage = 0x61110000;
constexpr uint32_t kAllPageDispPage = 0x26830000;
constexpr uint32_t kErrorListPage = 0x99000000;
constexpr uint32_t kErrorsNowPage = 0x74110000;
constexpr uint32_t kErrorsPastPage = 0x74120000;
// Added to a whole page id, this raises its top byte by 4: 0x11750000 becomes 0x15750000. The
// Main/Sub key and the KEY1-4/KEY5-8 key both step by it.
constexpr uint32_t kMp2Offset = 0x04000000;
constexpr int32_t kRegionMapColumns = 12;

// State of a touch key that flashes. Press sets both fields, TakeRedraw consumes redraw and
// Expired counts the timer down. The pressed look has no flag of its own: the draw functions read
// it from timer > 0, so a key has to be drawn again once its timer has reached 0.
struct Key {
  int32_t timer;   // ms until the key's action, 0 = idle
  int32_t redraw;  // draw at the next tick
};

// Everything that belongs to the frame of one page. Frame_Create replaces the whole struct, so a
// value that has to survive a page change belongs in the separate globals below. The draw pass
// fills in the show, shown and available fields, and the message handlers then use them to decide
// which keys exist.
struct FrameState {
  FrameRecord row;
  bool has_row;
  // In parent mode this is the page id that the Prev key shows and leads to.
  uint32_t argument;
  int32_t default_recall;
  int32_t show_default_recall;
  int32_t show_lock_item;
  int32_t page_lit;
  int32_t page_redraw;
  Key title, main_sub, key_half, prev, back, next, top_macro, bottom_macro, lock, region;
  // Default Recall is a toggle and not a flash, so it has a state and a redraw flag but no timer.
  int32_t default_recall_redraw;
  // Result of the last DrawTitle; it gates the drawing, the touches and the ticks of the Main/Sub
  // key.
  int32_t main_sub_shown;
  int32_t side_main;  // 1 on a main-side page
  // Worked out by DrawTitle, so the title has to be drawn before the KEY1-4/KEY5-8 key.
  int32_t key_half_available;
};

FrameState g_frame = {};
// These outlive pages.
int32_t g_lamp_file = 0;
// Shares one lamp with g_lamp_file, which wins when both are set.
int32_t g_lamp_busy = 0;
int32_t g_lamp_hdd = 0;
int32_t g_region_kind = 0;
// What OpenRegionPopup returned, compared with the LMSG_PANEQUIT argument to recognise the closing
// of our own popup; 0 matches nothing.
int32_t g_region_popup = 0;

// All four edges are inclusive, so neighbouring boxes must not share a coordinate: Back ends at x
// 440 and Next begins at 441.
bool In(intptr_t x, intptr_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Only marks the key; the drawing waits for the next tick. A second touch during the flash starts
// the full time again and so delays the key's action.
void Press(Key& key) {
  key.timer = kPressMs;
  key.redraw = 1;
}

// True once, when a running timer reaches 0.
bool Expired(Key& key, intptr_t ms) {
  // An idle key and a tick without elapsed time change nothing. With ticks of 60 ms a fresh key
  // goes 150, 90, 30, then -30, which is set to 0 and reported on that third tick only.
  if (key.timer <= 0 || ms <= 0) return false;
  key.timer -= static_cast<int32_t>(ms);
  if (key.timer > 0) return false;
  key.timer = 0;
  return true;
}

// Reads and clears in one step, so several requests between two ticks cost one drawing.
bool TakeRedraw(int32_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

// Draws without refreshing the screen; the callers end with Screen_UpdateRect over the whole key
// once its labels are on it too.
void Image(int32_t id, int32_t x, int32_t y) { Blit_Surface(x, y, Graphics_Image(id)); }

// Title part i of the page on screen; the parts end at the first null.
const char* T(int32_t i) {
  if (!CurrentTitle) return nullptr;
  // A part behind a gap counts as absent, so when T(6) is non-null T(0) to T(5) are as well.
  // SecondPathLine relies on this when it tests a deep part and then appends the ones before it.
  for (int32_t k = 0; k <= i && k < PAGE_TITLE_PARTS; ++k)
    if (!CurrentTitle[k]) return nullptr;
  return i < PAGE_TITLE_PARTS ? CurrentTitle[i] : nullptr;
}
// An absent part compares as false, so callers can test a deep part without asking first whether
// the title reaches that far.
bool TitleIs(int32_t i, const char* text) {
  const char* part = T(i);
  return part && std::strcmp(part, text) == 0;
}

bool EditorOn() { return MenuMacroEditorOn != 0; }
bool Omote() { return Page_FaceIsOmote() != 0; }

// "%04X.%X" of a page id's high word and low byte, or "%04X" when its low 16 bits are 0.
void PageNumber(char* out, size_t size, uint32_t id) {
  // 0x73330008 gives "7333.8" and 0x15510000 gives "1551". The test covers 16 bits but only the
  // low 8 are printed, so 0x15510100 gives "1551.0".
  if (id & 0xFFFF) std::snprintf(out, size, "%04X.%X", id >> 16, id & 0xFF);
  else std::snprintf(out, size, "%04X", id >> 16);
}

// The bank that title part 0 names, as a row of the per-bank key counts; -1 for other areas.
// ---- Lamps -----------------------------------------------------------------------------------------

RgbColor LampOff() { return ScreenSaver_IsActive() ? kBlack : kDim; }

// Without a screen the lamp state is still kept in the globals, and the next redraw shows it.
void DrawFileLamp() {
  if (!ScreenSurface) return;
  const RgbColor c = g_lamp_file ? kRed : g_lamp_busy ? kLampGreen : LampOff();
  Fill_RectUpd(70, 13, 80, 23, c);
}
void DrawHddLamp() {
  if (!ScreenSurface) return;
  Fill_RectUpd(55, 13, 65, 23, g_lamp_hdd ? kRed : LampOff());
}

// ---- Keys ------------------------------------------------------------------------------------------

void DrawPageKey() {
  Blit_SurfaceUpd(3, 6, Graphics_Image(g_frame.page_lit ? IMG_PG_on2 : IMG_PG_off2));
  Draw_TextUpd(8, 12, "Page", 2, kWhite);
  char number[16];
  std::snprintf(number, sizeof number, "%04X", CurrentPageId >> 16);
  Draw_TextUpd(12, 33, number, 9, kWhite);
  if (CurrentPageId & 0xFFFF) {
    std::snprintf(number, sizeof number, ".%X", CurrentPageId & 0xFF);
    Draw_TextUpd(58, 36, number, 7, kWhite);
  }
  // The lamps lie on this key, inside its box from (3, 6) to (88, 63), so they have to be drawn
  // again after the key image.
  Frame_RedrawLamps();
}

void DrawMainSubKey() {
  // The field keeps the side the page is really on, and only the local copy is flipped for the
  // pressed look. The tick handler draws the key and then reads side_main to choose the direction,
  // so it must not be flipped itself.
  g_frame.side_main = PageId_Category(0) == 1 ? 1 : 0;
  int32_t side = g_frame.side_main;
  // While pressed the key shows the side a release switches to.
  if (g_frame.main_sub.timer > 0) side = !side;
  Image(g_frame.main_sub.timer > 0 ? IMG_TIT_on_short_r : IMG_TIT_off_short_r, 299, 6);
  if (side) {
    Draw_Text(302, 30, "Main", 7, kCyan);
    Draw_Text(341, 30, "/", 7, kWhite);
    Draw_Text(346, 33, "Sub", 2, kGrey);
  } else {
    Draw_Text(303, 33, "Main", 2, kGrey);
    Draw_Text(332, 30, "/", 7, kWhite);
    Draw_Text(337, 30, "Sub", 7, kOrange);
  }
  Screen_UpdateRect(299, 6, 370, 69);
}

void DrawKeyHalfKey() {
  // An unavailable key keeps both labels grey and has no pressed look, even while its timer runs.
  const bool available = g_frame.key_half_available != 0;
  Image(g_frame.key_half.timer > 0 && available ? IMG_TIT_on_short_r : IMG_TIT_off_short_r, 299, 6);
  RgbColor low = kGrey, high = kGrey;
  // The conditional picks which variable receives the colour: key category 1 lights KEY1-4, any
  // other KEY5-8.
  if (available) (PageId_KeyCategory(0) == 1 ? low : high) = kLampGreen;
  Draw_Text(303, 20, "KEY1-4", 7, low);
  Draw_Text(303, 38, "KEY5-8", 7, high);
  Screen_UpdateRect(299, 6, 370, 69);
}

void DrawHistoryKey(bool back) {
  const int32_t x0 = back ? 374 : 441;
  const int32_t x1 = back ? 440 : 507;
  // The disabled look draws no page number, so the whole box is wiped first to leave nothing of
  // the last one.
  Fill_Rect(x0, 6, x1, 63, kBackground);
  // The two faces are stepped separately: every history call here gets the face of the current
  // page.
  const int32_t face = Page_FaceIsOmote();
  const bool none = back ? History_IsAtStart(face) : History_IsAtEnd(face);
  const Key& key = back ? g_frame.back : g_frame.next;
  const int32_t image_x = back ? 389 : 446;
  if (none) {
    Image(back ? IMG_BACK_dis : IMG_NEXT_dis, image_x, 6);
  } else {
    if (back) Image(key.timer > 0 ? IMG_BACK_on : IMG_BACK_off, image_x, 6);
    else Image(key.timer > 0 ? IMG_NEXT_on : IMG_NEXT_off, image_x, 6);
    const uint32_t id = back ? History_PeekBack(face) : History_PeekForward(face);
    char number[16];
    PageNumber(number, sizeof number, id);
    // A number without a suffix is shorter and starts 6 pixels further right, at 394 instead of
    // 388 for Back.
    const int32_t x = (id & 0xFFFF) ? (back ? 388 : 445) : (back ? 394 : 451);
    Draw_Text(x, 52, number, 4, kWhite);
  }
  Screen_UpdateRect(x0, 6, x1, 63);
}

void DrawPrevKey() {
  const bool pressed = g_frame.prev.timer > 0;
  // While the macro editor is on, this key inserts into the macro instead of leading back, except
  // on the edit page itself. PrevExpired makes the same distinction; the two must change together,
  // or the key would do something other than what it shows.
  if (EditorOn() && CurrentPageId != kMacroEditPage) {
    // With auto insert on, a touch has no effect, so this look has no pressed variant.
    if (MenuMacroAutoInsert) {
      Image(IMG_MMCR_AutoIns_off, 710, 547);
      Draw_Text(714, 556, "Menu Macro\nAuto Insert", 3, kBlack);
    } else if (pressed) {
      Image(IMG_MMCR_Ins_on, 710, 547);
      Draw_Text(716, 558, "Menu Macro\nInsert After", 3, kWhite);
    } else {
      Image(IMG_MMCR_Ins_off, 710, 547);
      Draw_Text(714, 556, "Menu Macro\nInsert After", 3, kWhite);
    }
  } else {
    Image(pressed ? IMG_PRV_on : IMG_PRV_off, 710, 547);
    // The pressed labels move one pixel right and down along with the key face.
    const int32_t p = pressed ? 1 : 0;
    char number[16];
    if (g_frame.row.mode == FRAME_MODE_PARENT) {
      Draw_Text(720 + p, 555 + p, "Parent", 4, kOrange);
      PageNumber(number, sizeof number, g_frame.argument);
      Draw_Text(740 + p, 575 + p, number, 2, kOrange);
    } else {
      Draw_Text(720 + p, 555 + p, "Prev", 4, kWhite);
      // 0 means there is no previous page, and the key then carries no number.
      if (PreviousPageId != 0) {
        PageNumber(number, sizeof number, PreviousPageId);
        Draw_Text(740 + p, 575 + p, number, 2, kWhite);
      }
    }
  }
  Screen_UpdateRect(710, 547, 790, 599);
}

// The bottom-left key with its label, lit or not.
void DrawBottomLeftKey(const char* label, bool lit) {
  if (lit) {
    Image(IMG_NBA_on, 4, 531);
    Draw_Text(16, 546, label, 3, kBlack);
  } else {
    Image(IMG_NBA_off, 4, 531);
    Draw_Text(15, 545, label, 3, kWhite);
  }
  Screen_UpdateRect(4, 531, 87, 595);
}

void DrawDefaultRecallKey() { DrawBottomLeftKey("Default\nRecall", g_frame.default_recall != 0); }

void DrawBottomMacroKey() {
  // The key leads to this very page, so it is left out here.
  if (CurrentPageId == kMacroEditPage) return;
  DrawBottomLeftKey("Menu\nMacro\nEdit", g_frame.bottom_macro.timer > 0);
}

void DrawLockItemKey() {
  const bool locked = LockItem_IsLocked(CurrentLockItemIndex) != 0;
  const bool pressed = g_frame.lock.timer > 0;
  // With the setup lock on, the key loses its label and shows just a lock mark for a locked item.
  // The press handler does not toggle the item in that state either.
  if (SetupLock_IsOn()) {
    Image(IMG_NBA_off, 4, 531);
    if (locked) Image(IMG_lock_on_button, 35, 555);
  } else if (locked) {
    if (pressed) {
      Image(IMG_NBA_off_rev, 4, 531);
      Draw_Text(16, 546, "Lock Item\nSelect", 3, kBlack);
    } else {
      Image(IMG_NBA_on_rev, 4, 531);
      Draw_Text(15, 545, "Lock Item\nSelect", 3, kBlack);
      Image(IMG_lock_off_button_rev, 55, 565);
    }
  } else if (pressed) {
    Image(IMG_NBA_on, 4, 531);
    Draw_Text(16, 546, "Lock Item\nSelect", 3, kWhite);
    Image(IMG_lock_off_button_rev, 56, 566);
  } else {
    Image(IMG_NBA_off, 4, 531);
    Draw_Text(15, 545, "Lock Item\nSelect", 3, kWhite);
  }
  Screen_UpdateRect(4, 531, 87, 595);
}

void DrawTopMacroKey() {
  Fill_Rect(508, 6, 574, 63, kBackground);
  // On the edit page the key is drawn grey, as it would lead to the page already shown.
  if (CurrentPageId == kMacroEditPage) {
    Image(IMG_KF_off_short_l, 513, 6);
    Draw_Text(523, 16, "Menu\nMacro\nEdit", 3, kGrey);
  } else if (g_frame.top_macro.timer > 0) {
    Image(IMG_KF_on_short_l, 513, 6);
    Draw_Text(523, 16, "Menu\nMacro\nEdit", 3, kBlack);
  } else {
    Image(IMG_KF_off_short_l, 513, 6);
    Draw_Text(523, 16, "Menu\nMacro\nEdit", 3, kWhite);
  }
  MenuMacro_StatusText();
  Screen_UpdateRect(508, 6, 797, 63);
}

// ---- Title bar -------------------------------------------------------------------------------------

bool ShortTitle() {
  // A short title bar ends at x 298 and leaves 299 to 370 to the Main/Sub key or the KEY1-4/KEY5-8
  // key, which share that place.
  return (Page_HasMp2Switch() && Me_CurrentMp2Mode() == 2) || PageId_KeyCategory(0) != 0;
}

// The second path line of the title: the deeper parts that the first line leaves out.
void SecondPathLine(char* l2, size_t size) {
  const char* rtr = build::FourMe ? "RTR Mode" : "RTR Mode Setting";
  // Appends within the buffer size, so a long path is bounded by size for each piece.
  auto add = [&](const char* text) { SafeStrCat(l2, text, size); };
  l2[0] = '\0';
  // The first matching case wins, so the special pages stand before the plain rule at the end.
  // FirstPathLine normally covers parts 1 and 2, and this line goes on from part 3: parts A to E
  // give "> B > C" above and "> D > E" here. An empty result tells DrawTitle that there is no
  // second line.
  if (TitleIs(6, "Link Table Adjust")) {
    add("> "), add(T(5)), add(" > "), add(T(6));
  } else if ((TitleIs(3, "Link/Program Button") || TitleIs(3, rtr)) && T(4)) {
    add("> "), add(T(4));
    if (T(5)) add(" > "), add(T(5));
  } else if (TitleIs(2, "Edge") && TitleIs(3, "Matte Adjust")) {
    // The edge pattern pages of keys 3 and 4 on a type-256 switcher; elsewhere the plain parts.
    const uint32_t tab = (CurrentPageId >> 20) & 0xF;
    // tab is the third hex digit of the page number: 0x15510000 gives 5.
    if (SwrModelType == 256 && (tab == 3 || tab == 4)) {
      add("> "), add("Edge Pattern Adjust");
      if (TitleIs(4, "Mix Ptn Select")) add(" > "), add("Pattern Select");
    } else {
      add("> "), add(T(3));
      if (T(4)) add(" > "), add(T(4));
    }
  } else if (TitleIs(4, "Simple P/P Re-Entry Assign")) {
    add("> "), add(T(4));
  } else if (TitleIs(4, "DME SDI I/F")) {
    if (SetupTargetModelType == 256) add("> "), add(T(4));
    else add("> "), add(T(3)), add(" > "), add(T(4));
  } else {
    if (T(3)) add("> "), add(T(3));
    if (T(4)) add(" > "), add(T(4));
  }
}

void FirstPathLine(char* l1, size_t size) {
  static const uint32_t kPatternPages[] = {0x15510000, 0x16510000, 0x17510000, 0x18510000, 0x85510000, 0x86510000};
  static const uint32_t kModifyPages[] = {0x15550000, 0x16550000, 0x17550000, 0x18550000, 0x85550000, 0x86550000};
  auto listed = [](const uint32_t(&pages)[6]) {
    for (uint32_t p : pages) {
      // The four-M/E build skips the ids with top byte 0x86, so those pages keep the name from
      // their title.
      if (build::FourMe && (p >> 24) == 0x86) continue;
      if (p == CurrentPageId) return true;
    }
    return false;
  };
  l1[0] = '\0';
  if (!T(1)) return;
  const char* t1 = T(1);
  // The shift keeps the top three hex digits, so this holds for every page from 0x42100000 to
  // 0x421FFFFF.
  if (GL_DmeModel[0] == 5 && (CurrentPageId >> 20) == 0x421) t1 = build::FourMe ? "Ch1-Ch2" : "Ch1 - Ch2";
  SafeStrCat(l1, "> ", size);
  SafeStrCat(l1, t1, size);
  if (T(2)) {
    const char* t2 = T(2);
    // The listed pages replace their own part 2 with a common word; the other pages show it
    // unchanged.
    if (listed(kPatternPages)) t2 = "Pattern";
    else if (listed(kModifyPages)) t2 = "Modify";
    SafeStrCat(l1, " > ", size);
    SafeStrCat(l1, t2, size);
    if (CurrentPageId == 0x73330008 && T(3)) {
      SafeStrCat(l1, " > ", size);
      SafeStrCat(l1, T(3), size);
    }
  }
}

// The channel numbers of the DME, Global Effect and KFX areas.
void DrawChannelNumbers() {
  const bool dme = TitleIs(0, "DME") || TitleIs(0, "Global Effect");
  const bool kfx = TitleIs(0, "KFX");
  if (!dme && !kfx) return;
  // In both masks bit 0 stands for channel 1, bit 1 for channel 2 and so on.
  const int32_t selected = kfx ? KfxFxSelectedMask : SYS_DMEChannel;
  const int32_t reference = kfx ? KfxFxReferenceMask : SYS_DMEReference;
  const int32_t last = kfx ? 4 : 8;
  const bool pair_system = TitleIs(0, "Global Effect") && GL_DmeModel[0] == 5;
  for (int32_t n = 1; n <= last; ++n) {
    // In a pair system one active DME shows channels 1 and 2, and two or more show 1, 2, 5, 6, 7
    // and 8. The skipped numbers leave a gap, as the position depends on n alone.
    if (pair_system && ActiveDmeCount < 2 && n > 2) break;
    if (pair_system && ActiveDmeCount >= 2 && (n == 3 || n == 4)) continue;
    const int32_t bit = 1 << (n - 1);
    RgbColor c = (selected & bit) ? kOrange : kDim;
    // Green replaces the orange of a selected channel. The test is for equality, so it expects a
    // reference mask with a single bit.
    if (bit == reference) c = kGreen;
    char text[4];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
    Draw_Text(225 + 16 * n, 11, text, 9, c);
  }
}

void DrawFrameMemoryCounts() {
  if (!TitleIs(0, "Frame Memory")) return;
  const bool pair = NewFrameMemoryMode ? FMClip_GetPairMode() != 0 : FMStill_GetPairMode() != 0;
  // The count turns red below this limit. It is 1 for a single and 2 for a pair, and twice that
  // when function 31 is present, so 3 with a pair is green without the function and red with it.
  const int32_t limit = Swr_HasFunction31() ? (pair ? 4 : 2) : (pair ? 2 : 1);
  Draw_Text(250, 17, "Auto Store", 4, FmAutoStore ? kGreen : kDim);
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(FmStoreNumber[0]));
  Draw_Text(325, 13, text, 8, FmStoreNumber[0] < limit ? kRed : kGreen);
  if (!build::FourMe && NewFrameMemoryMode && FMCtrl_IsExtendedCapacity()) {
    const int32_t limit2 = pair ? 2 : 1;
    Draw_Text(298, 42, "Ext", 4, kWhite);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(FmStoreNumber[1]));
    Draw_Text(325, 38, text, 8, FmStoreNumber[1] < limit2 ? kRed : kGreen);
  }
}

// Draws the title bar; 1 when the page shows the Main/Sub key beside it.
int32_t DrawTitle() {
  const bool omote = Omote();
  const bool pressed = g_frame.title.timer > 0;
  int32_t image;
  if (ShortTitle()) {
    // The other face uses the sub images, with black text and dark red accents in place of white
    // and orange.
    image = omote ? (pressed ? IMG_TIT_on_short_l2 : IMG_TIT_off_short_l2)
                  : (pressed ? IMG_TIT_sub_on_short_l : IMG_TIT_sub_off_short_l);
  } else {
    image = omote ? (pressed ? IMG_TIT_on2 : IMG_TIT_off2) : (pressed ? IMG_TIT_sub_on : IMG_TIT_sub_off);
  }
  Image(image, 89, 6);
  const RgbColor text = omote ? kWhite : kBlack;
  const RgbColor accent = omote ? kOrange : kDarkRed;
  if (T(0)) Draw_Text(97, 11, T(0), 9, text);

  char l2[512];
  SecondPathLine(l2, sizeof l2);
  // The second line is built first because it decides where the first one goes: alone it stands at
  // y 37, and above a second line it moves up to 32.
  int32_t l1_y = 37;
  if (l2[0]) {
    Draw_Text(99, 46, l2, 4, accent);
    l1_y = 32;
  }
  char l1[512];
  FirstPathLine(l1, sizeof l1);
  if (l1[0]) Draw_Text(99, l1_y, l1, 4, text);

  const char* rtr = build::FourMe ? "RTR Mode" : "RTR Mode Setting";
  // These pages have an accented heading to the right of the first path line, while SecondPathLine
  // gives the deeper parts. It uses l1_y so that it stays level with that line.
  if (TitleIs(6, "Link Table Adjust")) Draw_Text(216, l1_y, "> External Bus Link", 4, accent);
  else if (TitleIs(3, "Link/Program Button") && T(4)) Draw_Text(216, l1_y, "> Link/Program Button", 4, accent);
  else if (TitleIs(3, rtr) && T(4))
    Draw_Text(build::FourMe ? 270 : 240, l1_y, build::FourMe ? "> RTR Mode" : "> RTR Mode Setting", 4, accent);

  DrawChannelNumbers();
  DrawFrameMemoryCounts();
  Frame_ErrorIndicator(0);

  // The key category is tested before the MP2 mode. Such a page returns 0, so the Main/Sub key can
  // never be drawn over the KEY1-4/KEY5-8 key at the same place. The update stops at x 298, since
  // that key refreshes its own area.
  if (PageId_KeyCategory(0) != 0) {
    Screen_UpdateRect(89, 6, 298, 63);
    BankRow row;
    const bool bank = MeTitle_BankRow(T(0), &row);
    // row may be read only when MeTitle_BankRow succeeded, which the order of the && operands
    // ensures. The upper half is offered for banks with more than 4 keys.
    g_frame.key_half_available = !Swr_HasFunction31() && bank && MeKeyCount[MeRow(row)] > 4 ? 1 : 0;
    return 0;
  }
  if (Page_HasMp2Switch() && Me_CurrentMp2Mode() == 2) {
    Screen_UpdateRect(89, 6, 298, 63);
    return 1;
  }
  Screen_UpdateRect(89, 6, 373, 63);
  return 0;
}

// Every title redraw has to pass through here. A direct call of DrawTitle would leave
// main_sub_shown stale after a change of the MP2 mode.
void RedrawTitle() { g_frame.main_sub_shown = DrawTitle(); }

// ---- Region area -----------------------------------------------------------------------------------

void DrawRegionArea() {
  // In these cases the strip belongs to the macro key or to All Page Display, and drawing the
  // region map would paint over them.
  if ((EditorOn() && CurrentPageId == kMacroEditPage) || AllPageDisplayOn) return;
  const int32_t p = g_frame.region.timer > 0 ? 1 : 0;
  Image(p ? IMG_KF_on2 : IMG_KF_off2, 508, 6);
  Draw_HLine(510 + p, 34 + p, 283, kGrid);
  // The lines fall at x 565, 622, 679 and 736 and divide the strip into five columns, matching the
  // n % 5 below.
  for (int32_t i = 0; i < 4; ++i) Draw_VLine(565 + 57 * i + p, 8 + p, 54, kGrid);
  const int32_t rows = RegionMap_RowCount(g_region_kind);
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t n = RegionMap_GetRowNumber(g_region_kind, r);
    bool selected = false, available = false;
    for (int32_t c = 0; c < kRegionMapColumns; ++c) {
      const int32_t code = RegionMap_GetCode(g_region_kind, r, c);
      if (!code) continue;
      // State 2 is selected and 1 available. One selected cell colours the whole row cyan, even
      // when others are only available; a row with neither is dark.
      const int32_t state = Region_GetState(g_region_kind, code);
      selected = selected || state == 2;
      available = available || state == 1;
    }
    const RgbColor colour = selected ? kCyan : available ? kWhite : kDarkUnit;
    const bool small = build::FourMe && n >= 5 && (g_region_kind == 30 || g_region_kind == 31);
    // The row number picks a cell in a grid five wide: n = 7 is column 2 of the second line, so x
    // = 520 + 114 = 634 and y = 15 + 28 = 43 for an unpressed key in the normal font.
    const int32_t x = (small ? 512 : 520) + p + (n % 5) * 57;
    const int32_t y = 15 + p + (n / 5) * 28;
    Draw_Text(x, y, RegionMap_GetRowUnit(g_region_kind, r), small ? 3 : 5, colour);
  }
  Screen_UpdateRect(508, 6, 797, 65);
}

// ---- Drawing of the rows -----------------------------------------------------------------------------

// The background around the work area, the work area's black border and bevel, and the work area
// inside them, as the plain fills and lines would leave them (a full-screen fill, the work-area
// fill, then the lines over its edges), but each pixel painted once: a page build spends much of
// its time here.
void DrawBackgroundAndBorder() {
  constexpr int32_t kLeft = 97, kTop = 73, kRight = 702, kBottom = 526;  // the work area
  // The rows from kTop + 3 to kBottom - 2 are all alike, and so are the rows of each band above and
  // below the work area: each such run of rows is drawn once and copied down (the same pixels as
  // filling every rectangle whole, written as large blocks).
  constexpr int32_t kFirstCopied = kTop + 3, kLastCopied = kBottom - 2;
  // Cuts a rectangle down to the rows that are not copied, 73 to 75 and 525 to 526. The left
  // margin asks for rows 73 to 526 but paints just these five; the rest comes from the copy at the
  // end.
  auto fill = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
    if (y0 < kFirstCopied) Fill_Rect(x0, y0, x1, std::min(y1, kFirstCopied - 1), colour);
    if (y1 > kLastCopied) Fill_Rect(x0, std::max(y0, kLastCopied + 1), x1, y1, colour);
  };
  Fill_Rect(0, 0, 799, 0, kBackground);
  Screen_RepeatRow(0, kTop - 1);
  Fill_Rect(0, kBottom + 1, 799, kBottom + 1, kBackground);
  Screen_RepeatRow(kBottom + 1, 599);
  fill(0, kTop, kLeft - 1, kBottom, kBackground);
  fill(kRight + 1, kTop, 799, kBottom, kBackground);
  // Two black rows along the top and two black columns down the left.
  fill(kLeft, kTop, kRight, kTop, kBlack);
  fill(kLeft, kTop + 1, kRight - 1, kTop + 1, kBlack);
  fill(kLeft, kTop + 2, kLeft, kBottom, kBlack);
  fill(kLeft + 1, kTop + 2, kLeft + 1, kBottom - 1, kBlack);
  // The bevel: a light outer column and row at the right and the bottom, a dark inner pair.
  fill(kRight, kTop + 1, kRight, kBottom, kBevelLight);
  fill(kLeft + 1, kBottom, kRight - 1, kBottom, kBevelLight);
  fill(kRight - 1, kTop + 2, kRight - 1, kBottom - 1, kBevelDark);
  fill(kLeft + 2, kBottom - 1, kRight - 2, kBottom - 1, kBevelDark);
  // Row 75 is the first with its final pattern: black at x 97 and 98, work area from 99 to 700,
  // dark bevel at 701 and light bevel at 702.
  fill(kLeft + 2, kTop + 2, kRight - 2, kBottom - 2, kWorkArea);
  // This has to come last. It copies row 75 down to row 524, so any column not yet painted in that
  // row would be wrong in all of them.
  Screen_RepeatRow(kFirstCopied - 1, kLastCopied);
}

// The parts every row draws: background, page key, title, Back and Next.
void DrawCommon(uint32_t argument) {
  // Stored before any key is drawn, because DrawPrevKey takes the parent page from it.
  g_frame.argument = argument;
  // This covers the whole screen, so it must precede every key. The title has to follow before the
  // callers go on, as it settles main_sub_shown and key_half_available.
  DrawBackgroundAndBorder();
  g_frame.page_lit = 0;
  DrawPageKey();
  RedrawTitle();
  DrawHistoryKey(true);
  DrawHistoryKey(false);
}

// The bottom-left key of the standard frame, from the menu area of the page.
void ChooseBottomLeftKey() {
  static const char* const kRecallAreas[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "PGM/PST",
                                             "Frame Memory", "Color Bkgd", "Aux", "CCR", "DME",
                                             "Global Effect", "Key Frame"};
  static const uint32_t kKeyAssignPages[] = {0x11750000, 0x12750000, 0x13750000, 0x14750000, 0x81750000, 0x82750000};
  constexpr uint32_t kPgmConfigPage = 0x73310002;
  // Both flags are cleared first and at most one is set below. Leaving both at 0 frees the place
  // for the Menu Macro Edit key.
  g_frame.show_default_recall = 0;
  g_frame.show_lock_item = 0;
  const char* area = T(0);
  if (!area) return;
  bool recall_area = false;
  for (const char* name : kRecallAreas) {
    if (build::FourMe && std::strcmp(name, "M/E-5") == 0) continue;
    if (std::strcmp(area, name) == 0) recall_area = true;
  }
  if (recall_area) {
    for (uint32_t page : kKeyAssignPages) {
      if (build::FourMe && (page >> 24) == 0x82) continue;
      if (page != CurrentPageId) continue;
      // On a key assign page, a locked configuration page replaces Default Recall with the Lock
      // Item key.
      if (SetupLock_IsItemLocked(kPgmConfigPage)) g_frame.show_lock_item = 1;
      else g_frame.show_default_recall = 1;
      return;
    }
    // Bits 8 to 15 are masked out, so variants of a page count as one: 0x61130117 is compared as
    // 0x61130017.
    const uint32_t plain = CurrentPageId & ~0x0000FF00u;
    if (PageId_Category(0) == 2 || (plain >= 0x61130017 && plain <= 0x61130020)) return;
    g_frame.show_default_recall = 1;
    return;
  }
  if (std::strcmp(area, "Engineering Setup") == 0 && CurrentPageId != 0x73170001) {
    const uint32_t plain = CurrentPageId & ~0x0000FF00u;
    for (int32_t i = 0; i < SYS_LockItemCount; ++i) {
      if (LockItems[i].id != plain || !LockItems[i].available) continue;
      // DrawLockItemKey and ToggleLockItem work on this index, so it is set together with the flag
      // that shows the key. The first available item with the page's id is taken.
      CurrentLockItemIndex = i;
      g_frame.show_lock_item = 1;
      return;
    }
  }
}

bool NoBottomLeftKey() { return !g_frame.show_default_recall && !g_frame.show_lock_item; }

// A Lock Item touch without the setup lock: toggles the page's item and stores the record.
void ToggleLockItem() {
  const int32_t i = CurrentLockItemIndex;
  // Guards the array access below, since the index is shared state from outside this function.
  if (i < 0 || i >= SYS_LockItemCount) return;
  LockItem& item = LockItems[i];
  // The limit stops only new locks; with a full list a locked item can still be unlocked. A
  // refused touch returns before the timer starts, so the key does not flash.
  if (!item.locked && LockItem_CountLocked() >= SETUP_LOCK_IDS) {
    Log(5, kLogCategory, "Setup lock list is full (%d items), %s not locked", SETUP_LOCK_IDS, item.number);
    return;
  }
  g_frame.lock.timer = kPressMs;
  item.locked = item.locked ? 0 : 1;
  Frame_SaveSetupLock();
}

void StdTitleArea(intptr_t x, intptr_t y) {
  // In Default Recall mode the title bar and the keys beside it ignore touches.
  if (g_frame.default_recall || y < 6 || y > 63) return;
  // When the upper key half is unavailable, the touch falls through to the cases below. On a page
  // without an MP2 switch the title then takes the full width up to x 373, the grey key included.
  if (PageId_KeyCategory(0) != 0 && g_frame.key_half_available) {
    if (x >= 89 && x <= 298) Press(g_frame.title);
    else if (x >= 299 && x <= 370) Press(g_frame.key_half);
  } else if (!Page_HasMp2Switch()) {
    if (x >= 89 && x <= 373) Press(g_frame.title);
  } else if (Me_CurrentMp2Mode() == 2) {
    if (x >= 89 && x <= 298) Press(g_frame.title);
    else if (x >= 299 && x <= 370 && g_frame.main_sub_shown) Press(g_frame.main_sub);
  } else if (x >= 89 && x <= 373) {
    Press(g_frame.title);
  }
}

// The title key's action: the error pages while the error indicator is raised, else the top page
// of the menu area.
void TitleExpired() {
  if (SelfDiag_IndicatorOn) RequestedPageId = SelfDiag_ErrorCount > 0 ? kErrorsNowPage : kErrorsPastPage;
  else RequestedPageId = CurrentPageId & 0xFF000000;
}

// Leaves the page only by setting RequestedPageId. As an insert key it flushes the macro event
// instead and has the top macro key redrawn, which also refreshes the status text; with auto
// insert on it does nothing.
void PrevExpired() {
  if (!EditorOn() || CurrentPageId == kMacroEditPage) {
    RequestedPageId = g_frame.row.mode == FRAME_MODE_PARENT ? g_frame.argument : PreviousPageId;
  } else if (!MenuMacroAutoInsert) {
    MenuMacro_FlushEvent();
    g_frame.top_macro.redraw = 1;
  }
}

void TitleTick(intptr_t ms) {
  // The redraw comes before the countdown, so the pressed look appears even when one tick is
  // longer than the whole flash. The other key ticks keep the same order.
  if (TakeRedraw(g_frame.title.redraw)) RedrawTitle();
  if (Expired(g_frame.title, ms)) {
    RedrawTitle();
    TitleExpired();
  }
}

// The Prev, Back and Next keys: redraws and the actions of their flashes.
void NavigationTick(intptr_t ms) {
  if (TakeRedraw(g_frame.prev.redraw)) DrawPrevKey();
  if (Expired(g_frame.prev, ms)) {
    DrawPrevKey();
    PrevExpired();
  }
  if (TakeRedraw(g_frame.back.redraw)) DrawHistoryKey(true);
  if (Expired(g_frame.back, ms)) {
    // The key is drawn before the step, so its released look still shows the page that is about to
    // open.
    DrawHistoryKey(true);
    History_Back(Page_FaceIsOmote());
  }
  if (TakeRedraw(g_frame.next.redraw)) DrawHistoryKey(false);
  if (Expired(g_frame.next, ms)) {
    DrawHistoryKey(false);
    History_Forward(Page_FaceIsOmote());
  }
}

// Ticks shared by the three rows: the title, Prev, Back and Next keys.
void CommonTick(intptr_t ms) {
  TitleTick(ms);
  NavigationTick(ms);
}

void BottomMacroTick(intptr_t ms) {
  // Here the page change waits for the flash to end, while the top macro key asks for it at the
  // touch.
  if (TakeRedraw(g_frame.bottom_macro.redraw)) DrawBottomMacroKey();
  if (Expired(g_frame.bottom_macro, ms)) {
    DrawBottomMacroKey();
    RequestedPageId = kMacroEditPage;
  }
}

void TopMacroTick(intptr_t ms) {
  if (TakeRedraw(g_frame.top_macro.redraw)) DrawTopMacroKey();
  // The expiry just restores the key's look, as TopMacroPress has already requested the page.
  if (Expired(g_frame.top_macro, ms)) DrawTopMacroKey();
}

void TopMacroPress() {
  Press(g_frame.top_macro);
  RequestedPageId = kMacroEditPage;
}

// Presses of the timeline and region rows (also the page box in Default Recall mode).
void SimplePress(intptr_t x, intptr_t y) {
  // The page box opens at once, without a flash. The key then stays lit until Frame_SetPageKeyLit
  // turns it off or the page is drawn anew.
  if (In(x, y, 3, 6, 88, 63)) {
    g_frame.page_lit = 1;
    DrawPageKey();
    Box_Open(1, "Page", 0, 0, 0, 0);
  }
  if (In(x, y, 89, 6, 373, 63)) Press(g_frame.title);
  if (In(x, y, 710, 547, 790, 599)) Press(g_frame.prev);
  if (!g_frame.default_recall) {
    if (In(x, y, 374, 6, 440, 63)) Press(g_frame.back);
    else if (In(x, y, 441, 6, 507, 63)) Press(g_frame.next);
  }
}

}  // namespace

const FrameRecord FrameRows[FRAME_ROWS] = {
    {1, FRAME_MODE_PREV, {}, Frame_Draw, Frame_StdHandle},
    {2, FRAME_MODE_PREV, {}, Frame_Draw, Frame_StdHandle},
    {3, FRAME_MODE_PREV, {}, Frame_TimelineDraw, Frame_TimelineHandle},
    {4, FRAME_MODE_PREV, {}, Frame_RegionDraw, Frame_RegionHandle},
    {5, FRAME_MODE_PREV, {}, Frame_RegionDraw, Frame_RegionHandle},
};

// A null row removes the callbacks and returns 1; a real row is installed, drawn through its init
// and answered with 0.
int32_t Frame_Create(const FrameRecord* row, uint32_t argument) {
  if (!row) {
    g_frame.row.init = nullptr;
    g_frame.row.handler = nullptr;
    g_frame.has_row = false;
    return 1;
  }
  // Key states belong to one frame: a flash still running from a touch on the page before would
  // otherwise act on this one (Prev leading back to the page it was touched on).
  const FrameRecord copy = *row;
  g_frame = FrameState{};
  g_frame.row = copy;
  // Set before init runs, so a message that arrives during the drawing already reaches the new
  // handler.
  g_frame.has_row = true;
  g_frame.default_recall = 0;
  g_frame.default_recall_redraw = 0;
  g_frame.lock.redraw = 0;
  if (g_frame.row.init) g_frame.row.init(argument);
  return 0;
}

// The handler's result is dropped and 0 returned, so the frame never reports a message as
// consumed.
int32_t Frame_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (g_frame.has_row && g_frame.row.handler) g_frame.row.handler(code, a, b, c, d);
  return 0;
}

// DrawCommon has to run first: it paints the background and decides which keys stand beside the
// title. The bottom-left choice must also be made before the macro key, which appears there only
// when neither other key does.
int32_t Frame_Draw(uint32_t argument) {
  DrawCommon(argument);
  if (g_frame.main_sub_shown) DrawMainSubKey();
  if (PageId_KeyCategory(0) != 0) DrawKeyHalfKey();
  ChooseBottomLeftKey();
  if (g_frame.show_default_recall) DrawDefaultRecallKey();
  else if (g_frame.show_lock_item) DrawLockItemKey();
  DrawPrevKey();
  if (EditorOn()) {
    DrawTopMacroKey();
    if (NoBottomLeftKey()) DrawBottomMacroKey();
  }
  return 0;
}

int32_t Frame_StdHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    const intptr_t ms = a;
    if (TakeRedraw(g_frame.top_macro.redraw)) DrawTopMacroKey();
    if (TakeRedraw(g_frame.page_redraw)) DrawPageKey();
    if (g_frame.show_default_recall && TakeRedraw(g_frame.default_recall_redraw)) DrawDefaultRecallKey();
    if (g_frame.show_lock_item && TakeRedraw(g_frame.lock.redraw)) DrawLockItemKey();
    // Expired stands first in the condition, so the timer runs down even when the key is not
    // shown.
    if (Expired(g_frame.lock, ms) && g_frame.show_lock_item) DrawLockItemKey();
    TitleTick(ms);
    // Tested after TitleTick, because a title redraw in this same tick can change the flag.
    if (g_frame.main_sub_shown) {
      if (TakeRedraw(g_frame.main_sub.redraw)) DrawMainSubKey();
      if (Expired(g_frame.main_sub, ms)) {
        DrawMainSubKey();
        // The key leads to the other side of the bank. A bank's MP2 side lies 0x04000000 above its
        // main side (as the KEY key steps), so a main page steps up and an MP2 page down; stepping
        // down from a main page would name no menu area at all.
        RequestedPageId = g_frame.side_main ? CurrentPageId + kMp2Offset : CurrentPageId - kMp2Offset;
      }
    }
    if (PageId_KeyCategory(0) != 0) {
      if (TakeRedraw(g_frame.key_half.redraw)) DrawKeyHalfKey();
      if (Expired(g_frame.key_half, ms) && g_frame.key_half_available) {
        DrawKeyHalfKey();
        RequestedPageId = PageId_KeyCategory(0) == 1 ? CurrentPageId + kMp2Offset : CurrentPageId - kMp2Offset;
      }
    }
    NavigationTick(ms);
    if (Expired(g_frame.top_macro, ms)) DrawTopMacroKey();
    if (EditorOn() && NoBottomLeftKey()) BottomMacroTick(ms);
    // The flag is cleared only on a KFX page; raised elsewhere, it stays set until this handler
    // ticks on one. TitleTick has already run, so the title follows on the next tick.
    if (TitleIs(0, "KFX") && KfxFxChanged) {
      KfxFxChanged = 0;
      g_frame.title.redraw = 1;
    }
    return 0;
  }

  if (code == MSG_PRESS) {
    const intptr_t x = a, y = b;
    if (In(x, y, 3, 6, 88, 63) && !g_frame.default_recall) {
      g_frame.page_lit = 1;
      DrawPageKey();
      Box_Open(1, "Page", 0, 0, 0, 0);
    }
    if (In(x, y, 4, 531, 87, 595)) {
      if (g_frame.show_default_recall) {
        g_frame.default_recall = !g_frame.default_recall;
        g_frame.default_recall_redraw = 1;
      }
      if (g_frame.show_lock_item) {
        // With the setup lock on, the touch changes no item and just redraws the key.
        if (!SetupLock_IsOn()) ToggleLockItem();
        g_frame.lock.redraw = 1;
      }
      if (EditorOn() && NoBottomLeftKey()) Press(g_frame.bottom_macro);
    }
    StdTitleArea(x, y);
    // StdTitleArea has already pressed the title, so one touch steps the reference channel now and
    // opens the area's top page when the flash ends.
    if (TitleIs(0, "KFX") && In(x, y, 89, 6, 373, 63) && !g_frame.default_recall) Frame_StepKfxReference();
    if (In(x, y, 710, 547, 790, 599) && !g_frame.default_recall) Press(g_frame.prev);
    if (!g_frame.default_recall) {
      if (In(x, y, 374, 6, 440, 63)) Press(g_frame.back);
      else if (In(x, y, 441, 6, 507, 63)) Press(g_frame.next);
    }
    if (In(x, y, 508, 6, 794, 63) && !g_frame.default_recall) {
      // One touch of the strip counts once, also on the page that turns All Page Display on.
      bool handed = false;
      if (CurrentPageId == kAllPageDispPage) {
        AllPageDisplayOn = 1;
        Frame_AllPageDispKey(static_cast<int32_t>(x), static_cast<int32_t>(y));
        handed = true;
      }
      if (!EditorOn()) {
        if (AllPageDisplayOn && !handed) Frame_AllPageDispKey(static_cast<int32_t>(x), static_cast<int32_t>(y));
      } else if (In(x, y, 513, 6, 571, 64)) {
        TopMacroPress();
      }
    }
    return 0;
  }

  // The pair mode sets the limits in DrawFrameMemoryCounts, so the colours of the counts may have
  // to change.
  if (code == LMSG_FMPAIRCHANGE) g_frame.title.redraw = 1;
  return 0;
}

int32_t Frame_TimelineDraw(uint32_t argument) {
  DrawCommon(argument);
  // These are cleared after DrawCommon, because its title drawing sets main_sub_shown. This frame
  // has none of the three keys.
  g_frame.show_default_recall = 0;
  g_frame.show_lock_item = 0;
  g_frame.main_sub_shown = 0;
  DrawPrevKey();
  if (EditorOn()) DrawBottomMacroKey();
  return 0;
}

int32_t Frame_TimelineHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (TakeRedraw(g_frame.page_redraw)) DrawPageKey();
    CommonTick(a);
    TopMacroTick(a);
    if (EditorOn()) BottomMacroTick(a);
    return 0;
  }
  if (code == MSG_PRESS) {
    SimplePress(a, b);
    if (In(a, b, 508, 6, 794, 63) && AllPageDisplayOn)
      Frame_AllPageDispKey(static_cast<int32_t>(a), static_cast<int32_t>(b));
    if (EditorOn() && In(a, b, 4, 531, 87, 595)) Press(g_frame.bottom_macro);
  }
  return 0;
}

int32_t Frame_RegionDraw(uint32_t argument) {
  // The rebuild comes before DrawRegionArea, which reads the region map and the states.
  Region_Rebuild(g_region_kind);
  Frame_TimelineDraw(argument);
  DrawRegionArea();
  // On the edit page DrawRegionArea returns without drawing, and the macro key takes its place.
  if (EditorOn() && CurrentPageId == kMacroEditPage) DrawTopMacroKey();
  return 0;
}

int32_t Frame_RegionHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (TakeRedraw(g_frame.page_redraw)) DrawPageKey();
    CommonTick(a);
    TopMacroTick(a);
    if (EditorOn()) BottomMacroTick(a);
    if (TakeRedraw(g_frame.region.redraw)) DrawRegionArea();
    if (Expired(g_frame.region, a)) {
      DrawRegionArea();
      // The popup opens when the flash ends, and its return value is kept so that its closing can
      // be recognised.
      g_region_popup = OpenRegionPopup(g_region_kind, 0);
    }
    return 0;
  }
  if (code == MSG_PRESS) {
    SimplePress(a, b);
    if (In(a, b, 508, 6, 794, 63)) {
      if (EditorOn() && CurrentPageId == kMacroEditPage) {
        if (In(a, b, 513, 6, 571, 64)) TopMacroPress();
      } else if (!AllPageDisplayOn) {
        Press(g_frame.region);
      } else {
        Frame_AllPageDispKey(static_cast<int32_t>(a), static_cast<int32_t>(b));
      }
    }
    if (In(a, b, 4, 531, 87, 595) && CurrentPageId != kMacroEditPage && EditorOn()) Press(g_frame.bottom_macro);
    return 0;
  }
  // Closing any other pane is ignored. For our own popup the strip is redrawn on the next tick and
  // LMSG_PANEREGION is sent out at once.
  if (code == LMSG_PANEQUIT && g_region_popup != 0 && a == g_region_popup) {
    g_frame.region.redraw = 1;
    DispatchMessage(LMSG_PANEREGION, 0, 0, 0, 0);
  }
  return 0;
}

// Can be called on any page: the state changes at once, but the standard frame's tick draws the
// key only where it is shown.
int32_t Frame_SetDefaultRecall(int32_t on) {
  g_frame.default_recall = on ? 1 : 0;
  g_frame.default_recall_redraw = 1;
  return 0;
}

int32_t Frame_IsDefaultRecall() { return g_frame.default_recall; }

int32_t Frame_SetPageKeyLit(int32_t on) {
  g_frame.page_lit = on ? 1 : 0;
  g_frame.page_redraw = 1;
  return 0;
}

// Lamps are drawn at once and do not wait for a tick as the keys do.
int32_t Frame_SetFileLamp(int32_t on) {
  g_lamp_file = on ? 1 : 0;
  DrawFileLamp();
  return 0;
}

int32_t Frame_SetBusyLamp(int32_t on) {
  g_lamp_busy = on ? 1 : 0;
  DrawFileLamp();
  return 0;
}

int32_t Frame_SetHddLamp(int32_t on) {
  g_lamp_hdd = on ? 1 : 0;
  DrawHddLamp();
  return 0;
}

int32_t Frame_RedrawLamps() {
  DrawFileLamp();
  DrawHddLamp();
  return 0;
}

// Paints only the lamps that are lit and leaves the screen update to the caller, unlike
// Frame_RedrawLamps, which also paints the dark ones and refreshes the screen.
int32_t Frame_DrawLamps() {
  if (!ScreenSurface) return 0;
  if (g_lamp_file || g_lamp_busy) Fill_Rect(70, 13, 80, 23, g_lamp_file ? kRed : kLampGreen);
  if (g_lamp_hdd) Fill_Rect(55, 13, 65, 23, kRed);
  return 0;
}

int32_t Frame_RefreshTitle() {
  g_frame.title.redraw = 1;
  return 0;
}

int32_t Frame_NotifyError() {
  if (SelfDiag_IndicatorOn) Frame_ErrorIndicator(1);
  return 0;
}

int32_t Frame_ErrorIndicator(int32_t) { return 0; }

int32_t Frame_RefreshMacroKey() {
  // Leaves out the timeline page and the 0x71 area; the edit page lies in that area and is let in
  // again by the next test.
  const bool other = CurrentPageId != kTimelinePage && (CurrentPageId >> 24) != 0x71;
  if (EditorOn() && (CurrentPageId == kMacroEditPage || other)) g_frame.top_macro.redraw = 1;
  return 0;
}

int32_t Frame_SetRegionKind(int32_t kind) {
  g_region_kind = kind;
  // Rebuilt before the redraw is requested, so that the next tick draws the states of the new
  // kind.
  Region_Rebuild(kind);
  g_frame.region.redraw = 1;
  return 0;
}

// Returns 0 when the record was stored. On failure it logs, fills the error list with one entry,
// requests the error page and returns -1; the item's state in memory stays changed.
int32_t Frame_SaveSetupLock() {
  if (SetupLock_Store() == 0) return 0;
  Log(9, kLogCategory, "Frame_SaveSetupLock: %s not written", SETUP_LOCK_FILE);
  ErrorList_Clear();
  AddErrorEntry("%s", "ERROR: Setup lock information has not been stored in HDD.");
  RequestedPageId = kErrorListPage;
  return -1;
}

int32_t Frame_StepKfxReference() {
  constexpr int32_t kChannelBits = 8;
  const int32_t mask = KfxFxSelectedMask;
  if (mask == 0) return -1;
  // Moves to the next higher channel when it is selected, otherwise to the lowest selected one.
  // With mask 0110 and reference 0010 the result is 0100; the next step gives 1000, which is not
  // in the mask, and mask & -mask returns to 0010.
  int32_t next = KfxFxReferenceMask * 2;
  if ((next & mask) == 0) next = mask & -mask;
  char bits[kChannelBits + 1];
  // The highest bit is written first, so channel 2 is sent as "00000010". KfxFxReferenceMask
  // itself is not changed here.
  for (int32_t i = 0; i < kChannelBits; ++i) bits[i] = (next >> (kChannelBits - 1 - i)) & 1 ? '1' : '0';
  bits[kChannelBits] = '\0';
  Net_SendCommandF("put KFX@Fx@Channel@Reference#%s", bits);
  return 0;
}

int32_t Frame_AllPageDispKey(int32_t x, int32_t y) {
  struct Rect {
    int32_t x0, y0, x1, y1;
  };
  static const Rect kKeys[] = {
      {700, 7, 746, 31}, {751, 7, 797, 31}, {649, 35, 695, 59}, {700, 35, 746, 59}, {751, 35, 797, 59},
  };
  if (g_frame.default_recall) return 0;
  int32_t k = -1;
  for (int32_t i = 0; i < 5; ++i)
    if (In(x, y, kKeys[i].x0, kKeys[i].y0, kKeys[i].x1, kKeys[i].y1)) k = i;
  // A touch in the gaps between the keys changes nothing.
  if (k < 0) return 0;
  const int32_t bit = 1 << k;
  const int32_t m = AllPageDispMode;
  // 8 and 16 are the two base modes, and bits 1, 2 and 4 add a choice to them. From 8, key 0 gives
  // 9, key 3 gives 0 and key 4 gives 16; from 16, key 3 leads back to 8. In any other value, such
  // as 0 or 9, every key but key 2 returns to 8.
  if (m == 8) AllPageDispMode = k == 3 ? 0 : k == 4 ? 16 : (m | bit);
  else if (m == 16) AllPageDispMode = k == 3 ? 8 : (m | bit);
  else if (k != 2) AllPageDispMode = 8;
  return 0;
}
