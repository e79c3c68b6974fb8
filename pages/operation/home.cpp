// The Top Menu List page: the group buttons that lead to the page last shown in each menu area,
// drawn and hit-tested by the page itself, and the shutdown request.
#include "pages/operation/home.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "build4/build4.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/paths.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/halt.h"
#include "kit/text.h"

namespace {

// The five-M/E table; the four-M/E build drops M/E-5 and moves the grid right (below).
constexpr int32_t kBaseGroups = 30;
// Each row holds the rectangle, the drawn label, the menu name posted on a press and the slot. The
// slot identifies a group in both builds, while its index can shift, so code that means a
// particular group must compare slots. Rows with an empty menu name still flash when pressed but
// post nothing.
constexpr TopMenuGroup kBaseGroupTable[kBaseGroups] = {
    {120, 105, 205, 151, "M/E\n  1", "M/E-1", 0},
    {215, 105, 300, 151, "M/E\n  2", "M/E-2", 1},
    {310, 105, 395, 151, "M/E\n  3", "M/E-3", 2},
    {405, 105, 490, 151, "M/E\n  4", "M/E-4", 3},
    {500, 105, 585, 151, "M/E\n  5", "M/E-5", 4},
    {595, 105, 680, 151, "P/P", "PGM/PST", 5},
    {120, 166, 205, 212, "", "", 6},
    {215, 166, 300, 212, "COLOR\n BKGD", "Color Bkgd", 7},
    {310, 166, 395, 212, "AUX", "Aux/Mon", 8},
    {405, 166, 490, 212, "CCR", "CCR", 9},
    {120, 227, 205, 273, "COPY\nSWAP", "Copy/Swap", 10},
    {215, 227, 300, 273, "MISC", "Misc", 11},
    {310, 227, 395, 273, "STATS", "Status", 12},
    {405, 227, 490, 273, "", "", 13},
    {120, 288, 205, 334, "", "", 14},
    {215, 288, 300, 334, "", "", 15},
    {310, 288, 395, 334, "", "", 16},
    {405, 288, 490, 334, "", "", 17},
    {120, 349, 205, 395, "RTR", "Router", 18},
    {215, 349, 300, 395, "", "", 19},
    {310, 349, 395, 395, "DEV", "Device", 20},
    {405, 349, 490, 395, "", "", 21},
    {120, 408, 205, 454, "  KEY\nFRAME", "Key Frame", 22},
    {215, 408, 300, 454, "EFF", "Effect", 23},
    {310, 408, 395, 454, "SNAP\nSHOT", "Snapshot", 24},
    {405, 408, 490, 454, "SHOT\n BOX", "Shotbox", 25},
    {120, 467, 205, 513, "", "", 26},
    {215, 467, 300, 513, "", "", 27},
    {310, 467, 395, 513, "  ENG\nSETUP", "Engineering Setup", 28},
    {405, 467, 490, 513, "", "", 29},
};
constexpr int32_t kSlotMe5 = 4, kSlotPgm = 5;
// The four-M/E grid starts at x 175 instead of 120; P/P takes the column M/E-5 leaves.
constexpr int32_t kFourMeShift = 55, kColumnPitch = 95;

// Wraps the array so that a constexpr function can return it by value.
struct GroupTable {
  TopMenuGroup row[TOP_MENU_GROUPS];
};
// In the four-M/E build M/E-1 moves from x 120 to 175, and P/P from 595 to 595 + 55 - 95 = 555,
// just right of M/E-4, which then ends at 545. Dropping one row also lowers the index of every
// later group by one. TOP_MENU_GROUPS must match the rows kept; as this runs at compile time,
// writing past the array stops the build.
constexpr GroupTable BuildGroups() {
  GroupTable t{};
  int32_t n = 0;
  for (const TopMenuGroup& g : kBaseGroupTable) {
    if (build::FourMe && g.slot == kSlotMe5) continue;
    TopMenuGroup r = g;
    if (build::FourMe) {
      const int32_t dx = kFourMeShift - (g.slot == kSlotPgm ? kColumnPitch : 0);
      r.x0 += dx;
      r.x1 += dx;
    }
    t.row[n++] = r;
  }
  return t;
}
constexpr GroupTable kGroups = BuildGroups();
// P/P is found at index 5 in the five-M/E build and at 4 in the other.
constexpr int32_t IndexOfSlot(int32_t slot) {
  for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i)
    if (kGroups.row[i].slot == slot) return i;
  return -1;
}
constexpr int32_t kPgmGroup = IndexOfSlot(kSlotPgm);
static_assert(kPgmGroup >= 0, "the P/P group is in both tables");

constexpr int32_t kLabelFont = 5;
constexpr RgbColor kLabelColour = 0xFFFFFF;
constexpr RgbColor kInhibitedColour = 0x787878;
constexpr int32_t kLabelInset = 5;
constexpr int32_t kUpdateLeftMargin = 20;
constexpr int32_t kFlashTicks = 40;
constexpr const char kShutdownPath[] = "LOCAL@TOP@TOP MENU@Shutdown";
constexpr int32_t kShutdownIcon = 1;

// Ticks left of the pressed group's flash, 0 = idle.
int32_t g_flash = 0;

bool SlotIn(int32_t slot, std::initializer_list<int32_t> slots) {
  for (int32_t s : slots)
    if (s == slot) return true;
  return false;
}

// All four edges count as inside. Neighbouring rectangles leave a gap, such as x 205 to 215, so a
// point hits one group at most.
bool Inside(const TopMenuGroup& g, intptr_t x, intptr_t y) {
  return x >= g.x0 && x <= g.x1 && y >= g.y0 && y <= g.y1;
}

// The image goes down first because the label is drawn over it. An inhibited group keeps its place
// and shows its label in grey.
void DrawGroup(int32_t i, bool lit) {
  const TopMenuGroup& g = TopMenuGroupTable[i];
  Blit_Surface(g.x0, g.y0, Graphics_Image(lit ? IMG_PSEL_on : IMG_PSEL_off));
  Draw_TextCentered(g.x0 + kLabelInset, g.y0 + kLabelInset, g.x1 - kLabelInset, g.y1 - kLabelInset, g.label,
                    kLabelFont, TopMenu_IsInhibited(i) ? kInhibitedColour : kLabelColour);
}

}  // namespace

const TopMenuGroup (&TopMenuGroupTable)[TOP_MENU_GROUPS] = kGroups.row;

// The page record's empty descriptors: the groups are the page's own.
const ButtonRecord TopMenuListButtons[] = {{0}};
const KnobRecord TopMenuListKnobs[] = {{0}};
const ListRecord TopMenuListLists[] = {{0}};
const PageProcPair TopMenuListPagePair = {TopMenuListPage_Proc, TopMenuListPage_Init};

int32_t TopMenu_IsInhibited(int32_t group) {
  // Rejecting a bad index here protects the table access below.
  if (group < 0 || group >= TOP_MENU_GROUPS) return 1;
  const int32_t s = TopMenuGroupTable[group].slot;
  // These slots are inhibited on every system, in both builds.
  if (SlotIn(s, {13, 16, 17})) return 1;
  if constexpr (build::FourMe) {
    // A type-2048 switcher has one or two M/E boards and no M/E-3, M/E-4 or CCR.
    if (SystemType == 2048) {
      if (SlotIn(s, {2, 3, 9})) return 1;
      // With a single board M/E-2 goes as well, leaving M/E-1 and P/P of the M/E row.
      if (s == 1 && Board_MeCount() == 1) return 1;
    }
    return 0;
  }
  if (SystemType == 512 && s == 4) return 1;
  // Split mode 3 leaves M/E-1 and M/E-2 usable; mode 4 below leaves M/E-3 too.
  if (SystemType == 1024 && MeSplitMode == 3 && SlotIn(s, {2, 3, 4})) return 1;
  if (SystemType == 1024 && MeSplitMode == 4 && SlotIn(s, {3, 4})) return 1;
  if (Swr_IsPresent() && FourKMode != 0 && SlotIn(s, {9, 12, 14, 15})) return 1;
  return 0;
}

// Redraws every group, so the one lit before goes dark without being remembered. An index that
// matches no group leaves them all dark, which is how TopMenu_DrawGroups works.
int32_t TopMenu_Highlight(int32_t group) {
  for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i) DrawGroup(i, i == group);
  // One rectangle covers the whole grid: the first group gives left and top, P/P the right edge,
  // as its row is the widest, and the last group the bottom. In the five-M/E build that is 100,
  // 105 to 680, 513.
  Screen_UpdateRect(TopMenuGroupTable[0].x0 - kUpdateLeftMargin, TopMenuGroupTable[0].y0,
                    TopMenuGroupTable[kPgmGroup].x1, TopMenuGroupTable[TOP_MENU_GROUPS - 1].y1);
  return 0;
}

int32_t TopMenu_DrawGroups() { return TopMenu_Highlight(TOP_MENU_NONE); }

int32_t TopMenu_Shutdown() {
  // A busy FmHdd does not block the shutdown once FmHdd_Finished is set, but a busy File always
  // does. System_Halt is handed to the question box, not called here.
  if (!File_IsBusy(0) && (!FmHdd_IsBusy(0) || FmHdd_Finished))
    Box_Open(BOX_QUESTION, "Shutdown", kShutdownIcon, BoxArg("Are you sure you want to shutdown\nthe menu?"),
             BoxArg(System_Halt), 0);
  else
    Box_Open(BOX_MESSAGE, "Shutdown", kShutdownIcon,
             BoxArg("Operation in this button is inhibited\nduring file transfer."), 0, 0);
  return 0;
}

int32_t TopMenuListPage_Init(int32_t on) {
  if (!on) return 1;
  // Drops a flash left from an earlier visit, since the groups are drawn dark right after.
  g_flash = 0;
  TopMenu_DrawGroups();
  return 0;
}

int32_t TopMenuListPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // The redraw happens once, on the tick that brings the count to 0; an idle page does no
      // drawing here.
      if (g_flash > 0 && --g_flash == 0) TopMenu_DrawGroups();
      break;
    case MSG_PRESS:
      for (int32_t i = 0; i < TOP_MENU_GROUPS; ++i) {
        const TopMenuGroup& g = TopMenuGroupTable[i];
        // Inhibited groups are passed over, so a press on one neither flashes nor posts.
        if (TopMenu_IsInhibited(i) || !Inside(g, a, b)) continue;
        // A press on "AUX" posts "TopMenu#Aux/Mon": the menu name is sent, not the label.
        if (g.menu[0] != '\0') {
          char post[64];
          std::snprintf(post, sizeof post, "TopMenu#%s", g.menu);
          Local_Post(post);
        }
        // A press during a flash restarts the full 40 ticks for the new group.
        g_flash = kFlashTicks;
        TopMenu_Highlight(i);
        break;
      }
      break;
    case LMSG_BTNSEL: {
      // For this message a carries a pointer to the button's path, whereas for a press it is the x
      // position.
      const char* path = reinterpret_cast<const char*>(a);
      if (path && std::strcmp(path, kShutdownPath) == 0) TopMenu_Shutdown();
      break;
    }
    default: break;
  }
  return 0;
}
