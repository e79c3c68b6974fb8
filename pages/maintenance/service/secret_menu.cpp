// The Secret Menu List (ten hidden service pages with their numbers and names, and a Jump), the
// five full-screen colour tests and the Maintenance page shown where a system has no maintenance
// data.
#include "pages/maintenance/service/secret_menu.h"

#include <SDL.h>

#include <cstdio>

#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "core/text.h"
#include "pages/maintenance/service/service_keys.h"
#include "kit/draw.h"
#include "kit/text.h"

// Offers a list of page ids from which the Jump key requests one, and fills the whole screen with
// a test colour on the display test pages. The ids are fixed here, while numbers and names are
// filled in from the page table each time the list page is entered. List and knob both write
// SecretMenuSelected, and Jump reads it, so it must remain a valid index into SecretMenuRows. A
// press on a colour page returns to the display test page.
SecretMenuRow SecretMenuRows[SECRET_MENU_ROWS] = {
    {SECRET_SERVICE_PAGE_1, {}, {}},         {SECRET_SERVICE_PAGE_2, {}, {}},
    {SECRET_HSL_RGB_PAGE, {}, {}},           {SECRET_MAINTENANCE_PAGE, {}, {}},
    {SECRET_VIDEO_TEST_PAGE, {}, {}},        {SECRET_USB_CHECK_PAGE, {}, {}},
    {SECRET_DISPLAY_TEST_PAGE, {}, {}},      {SECRET_ALL_PAGE_DISPLAY_MODE_PAGE, {}, {}},
    {SECRET_DEVICE_TYPE_PAGE, {}, {}},       {SECRET_ENGINEERING_MENU_PAGE, {}, {}},
};
// Counts from 0. Init does not reset it, so the list opens again at the row chosen last.
int32_t SecretMenuSelected = 0;

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kKnob = 1;
constexpr int32_t kWindow = 1;  // rows marked at a time
constexpr const char* kJumpItem = "LOCAL@Secret Menu List@Jump";

// Clears all marks before setting the new one, so only the selected row stays marked, and moves
// the knob to the same row. The mode goes straight to List_SelectRange: 3 from Init, 0 after a
// list selection, 1 after a knob turn.
void MarkSelected(int32_t mode) {
  List_SetAll(kList, 0);
  List_SelectRange(kList, SecretMenuSelected, kWindow, mode);
  NB_SetVar(kKnob, SecretMenuSelected + 1);
}

// The index is the template argument of DisplayTestInit, so this order must agree with the page
// pairs and with the red to black keys.
constexpr uint32_t kTestColours[DISPLAY_TEST_COLOURS] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
// A page's Init receives only the on flag, so each colour gets its own function with the index
// built in.
template <int N>
int32_t DisplayTestInit(int32_t on) {
  return DisplayTest_Fill(on, kTestColours[N]);
}

}  // namespace

const ButtonRecord SecretMenuListButtons[] = {
    ServiceKey(54, "Jump", BT_MOMENTARY, 602, 448, "LOCAL@Secret Menu List@Jump#*"),
    {0},
};
const ListRecord SecretMenuListLists[] = {
    {1, 3, SECRET_MENU_ROWS, 100, 100, {"No", "Page", "Name"}, {40, 80, 260}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};
const KnobRecord SecretMenuListKnobs[] = {
    {1, "Menu", 16, 1, SECRET_MENU_ROWS, "Panel@Common@Knob1", 1},
    {0},
};
const ButtonRecord DisplayTestSelectButtons[] = {
    ServiceKey(33, "Red", BT_JUMP, 112, 272, "#99960001"),   ServiceKey(34, "Green", BT_JUMP, 210, 272, "#99960002"),
    ServiceKey(35, "Blue", BT_JUMP, 308, 272, "#99960003"),  ServiceKey(36, "White", BT_JUMP, 406, 272, "#99960004"),
    ServiceKey(37, "Black", BT_JUMP, 504, 272, "#99960005"), {0},
};
const PageProcPair SecretMenuListPagePair = {SecretMenuListPage_Proc, SecretMenuListPage_Init};
// Entry N uses colour N; the pairs differ only in their Init.
const PageProcPair DisplayTestPagePairs[DISPLAY_TEST_COLOURS] = {
    {DisplayTestPage_Proc, DisplayTestInit<0>}, {DisplayTestPage_Proc, DisplayTestInit<1>},
    {DisplayTestPage_Proc, DisplayTestInit<2>}, {DisplayTestPage_Proc, DisplayTestInit<3>},
    {DisplayTestPage_Proc, DisplayTestInit<4>},
};
const PageProcPair MaintenanceUnavailablePagePair = {MaintenanceUnavailablePage_Proc, MaintenanceUnavailablePage_Init};

// True for the video test page and for the run of colour pages. The upper bound is exclusive: with
// 5 colours, offsets 0 to 4 match and 5 does not.
int32_t SecretMenu_IsTestPage(uint32_t page_id) {
  if (page_id == SECRET_VIDEO_TEST_PAGE) return 1;
  return page_id >= SECRET_DISPLAY_COLOUR_PAGE && page_id < SECRET_DISPLAY_COLOUR_PAGE + DISPLAY_TEST_COLOURS ? 1 : 0;
}

// Goes through the page table up to its end mark and fills the rows whose id matches. A row
// without a matching page keeps its empty texts, and a missing table changes nothing.
int32_t SecretMenuList_FillNames() {
  for (const PageRecord* r = Page_Table(); r && r->id != PAGE_TABLE_END; ++r) {
    for (SecretMenuRow& row : SecretMenuRows) {
      if (row.page_id != r->id) continue;
      // A page with zero in its low 16 bits shows four hex digits, as 0x99990000 gives "9999".
      // Otherwise the low byte follows a point, as 0x99960001 gives "9996.1". The longest form,
      // with two digits after the point, just fills the 8 bytes of ver with its terminator.
      if ((r->id & 0xFFFF) == 0) std::snprintf(row.ver, sizeof row.ver, "%04X", r->id >> 16);
      else std::snprintf(row.ver, sizeof row.ver, "%04X.%X", r->id >> 16, r->id & 0xFF);
      const char* last = "";
      for (const char* part : r->title) {
        // The first null or empty part ends the title, so the name is the last part before it.
        if (!part || part[0] == '\0') break;
        last = part;
      }
      SafeStrCopy(row.name, last, sizeof row.name);
    }
  }
  return 0;
}

int32_t SecretMenuListPage_Init(int32_t on) {
  if (!on) return 1;
  // The names must be in the rows before the loop below hands them to the list.
  SecretMenuList_FillNames();
  for (int32_t i = 0; i < SECRET_MENU_ROWS; ++i) {
    List_SetCell(kList, 0, i, NumString(i + 1));
    List_SetCell(kList, 1, i, SecretMenuRows[i].ver);
    List_SetCell(kList, 2, i, SecretMenuRows[i].name);
  }
  // Restores the remembered row before the marks and the knob are set from the same index.
  List_SetCurrentRow(kList, SecretMenuSelected);
  NB_SetRange(kKnob, 1, SECRET_MENU_ROWS);
  MarkSelected(3);
  List_Refresh(kList);
  return 0;
}

int32_t SecretMenuListPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_LISTSEL:
      // A row before the first would select no row of the table.
      if (a != kList || b < 0) break;
      // Caps the row so that the marked window stays inside the table: with 10 rows and a window
      // of 1 the highest index is 9, and a row of 12 would become 9.
      SecretMenuSelected = b < SECRET_MENU_ROWS - kWindow ? static_cast<int32_t>(b) : SECRET_MENU_ROWS - kWindow;
      MarkSelected(0);
      break;
    case LMSG_KNOBVAR:
      // Knob values 1 to 10 become rows 0 to 9; others are ignored, which keeps the index valid
      // for Jump.
      if (a != kKnob || b < 1 || b > SECRET_MENU_ROWS) break;
      SecretMenuSelected = static_cast<int32_t>(b) - 1;
      MarkSelected(1);
      break;
    case LMSG_BTNSEL:
      // The zero test comes first so that ItemPath is only called with an item.
      if (a && std::strcmp(listener::ItemPath(a), kJumpItem) == 0)
        RequestedPageId = SecretMenuRows[SecretMenuSelected].page_id;
      break;
    default: break;
  }
  return 0;
}

// Leaving the page must come through here with 0, or the mouse cursor stays hidden.
int32_t DisplayTest_Fill(int32_t on, uint32_t colour) {
  if (!on) {
    SDL_ShowCursor(SDL_ENABLE);
    return 1;
  }
  SDL_ShowCursor(SDL_DISABLE);
  // The corners are inclusive, so this covers 800 x 600 pixels.
  Fill_RectUpd(0, 0, 799, 599, colour);
  return 0;
}

int32_t DisplayTestPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  // A press anywhere leaves the test, as the filled screen shows no key to return with.
  if (code == MSG_PRESS) RequestedPageId = SECRET_DISPLAY_TEST_PAGE;
  return 0;
}

int32_t MaintenanceUnavailablePage_Init(int32_t on) {
  if (!on) return 1;
  Draw_TextUpd(120, 100, "Sorry. This menu is not available for this system.", 9, 0xFFFFFF);
  return 0;
}

// Needed only to complete the page pair; the text drawn by Init reacts to nothing.
int32_t MaintenanceUnavailablePage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
