// The folder tab row of the folder/clip edition: seven folder tabs and "More", which pages between
// the first seven folders and the rest.
#include <cstdint>
#include <new>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// Rows live in one small table that press handling and drawing share. A press only records state:
// it changes the selected slot or starts the "More" countdown, and sets redraw. FmFolderTabs_Draw
// does the painting later, and flips the page once the countdown has run out, so it has to be
// called repeatedly with the elapsed time. Selection and mark are slots looked up from folder
// numbers, while presses arrive as tab positions counted from the first slot shown.
constexpr int32_t kLogCategory = 22;
constexpr int32_t kFirstX = 115, kWidth = 60, kHeight = 46, kPitch = 70, kMoreX = 620;
constexpr int32_t kPressMs = 150;
constexpr uint32_t kNameColour = 0xFFFFFF, kSelectedNameColour = 0, kMoreColour = 0xE48B1B, kEmpty = 0x100E18;
constexpr uint32_t kMarkColours[3] = {0xE48B1B, 0xC86E05, 0xE48B1B};

FmFolderTabs* g_rows[FM_FOLDER_TAB_ROWS] = {};
int32_t g_count = 0;

int32_t FirstFor(int32_t slot) { return slot >= FM_FOLDER_TABS ? FM_FOLDER_TABS : 0; }

// Both edges are inclusive: a 60 wide tab at 115 takes x from 115 to 174, and the gap before the
// next tab at 185 belongs to neither.
bool Inside(const FmFolderTabs& r, int32_t x0, int32_t x, int32_t y) {
  return x >= x0 && x <= x0 + r.tab_width - 1 && y >= r.y && y <= r.y + r.tab_height - 1;
}

}  // namespace

// The table keeps the returned pointer and FmFolderTabs_FreeAll deletes it, so a caller must not
// delete the row. Returns null when the table is full or memory runs out.
FmFolderTabs* FmFolderTabs_Create(int32_t y, int32_t folder_number) {
  if (g_count >= FM_FOLDER_TAB_ROWS) {
    Log(2, kLogCategory, "FmFolderTabs_Create: %d rows exist already", g_count);
    return nullptr;
  }
  FmFolderTabs* row = new (std::nothrow) FmFolderTabs{};
  if (!row) return nullptr;
  row->x = kFirstX;
  row->y = y;
  row->selected = FMCtrl_FindFolderSlot(folder_number);
  row->first = FirstFor(row->selected);
  row->redraw = 1;
  row->tab_width = kWidth;
  row->tab_height = kHeight;
  row->tab_pitch = kPitch;
  row->more_x = kMoreX;
  // Draw compares the mark with slots from 0 up, so -1 marks no tab.
  row->mark = -1;
  g_rows[g_count++] = row;
  return row;
}

int32_t FmFolderTabs_FreeAll() {
  for (int32_t i = 0; i < g_count; ++i) {
    delete g_rows[i];
    g_rows[i] = nullptr;
  }
  g_count = 0;
  return 0;
}

// Turns to the page that holds the folder but, unlike a press on a tab, posts no
// LMSG_FMFOLDERCHANGE.
int32_t FmFolderTabs_SetFolder(FmFolderTabs* row, int32_t folder_number) {
  if (!row) return -1;
  row->selected = FMCtrl_FindFolderSlot(folder_number);
  row->first = FirstFor(row->selected);
  row->redraw = 1;
  return 0;
}

int32_t FmFolderTabs_SetMark(FmFolderTabs* row, int32_t folder_number) {
  if (!row) return -1;
  row->mark = FMCtrl_FindFolderSlot(folder_number);
  row->redraw = 1;
  return row->mark;
}

int32_t FmFolderTabs_Count() { return g_count; }
FmFolderTabs* FmFolderTabs_Get(int32_t i) { return i >= 0 && i < g_count ? g_rows[i] : nullptr; }

// A negative tab means "More". Returns 0 when there is nothing to press: no row, an empty tab, or
// "More" while all folders fit on one page.
int32_t FmFolderTabs_Press(FmFolderTabs* row, int32_t tab) {
  if (!row) return 0;
  const int32_t n = FMCtrl_FolderCount();
  if (tab < 0) {
    if (n <= FM_FOLDER_TABS) return 0;
    row->redraw = 1;
    row->more_timer = kPressMs;
    return 1;
  }
  // On the second page first is 7, so tab 2 means slot 9, which is refused unless there are at
  // least 10 folders.
  const int32_t slot = row->first + tab;
  if (n <= slot) return 0;
  row->redraw = 1;
  if (slot == row->selected) return 1;
  row->selected = slot;
  // a names the row (never 0: the model's folder-table change posts a = 0).
  DispatchMessage(LMSG_FMFOLDERCHANGE, reinterpret_cast<intptr_t>(row), slot, 0, 0);
  return 1;
}

// Returns 1 for any tab hit, even an empty one that FmFolderTabs_Press refuses.
int32_t FmFolderTabs_PressAt(int32_t x, int32_t y) {
  for (int32_t i = 0; i < g_count; ++i) {
    FmFolderTabs* r = g_rows[i];
    if (Inside(*r, r->more_x, x, y)) {
      FmFolderTabs_Press(r, -1);
      return 1;
    }
    for (int32_t k = 0; k < FM_FOLDER_TABS; ++k)
      if (Inside(*r, r->x + r->tab_pitch * k, x, y)) {
        FmFolderTabs_Press(r, k);
        return 1;
      }
  }
  return 0;
}

int32_t FmFolderTabs_Draw(FmFolderTabs* row, int32_t elapsed_ms) {
  if (!row) return -1;
  if (row->more_timer > 0) {
    // With 150 ms set and 100 ms a call, the first call leaves 50 and the second reaches -50,
    // which becomes 0 and flips the page in the same call that repaints it.
    row->more_timer -= elapsed_ms;
    if (row->more_timer <= 0) {
      row->more_timer = 0;
      row->redraw = 1;
      row->first = row->first == 0 ? FM_FOLDER_TABS : 0;
    }
  }
  if (!row->redraw) return 0;
  row->redraw = 0;
  const int32_t n = FMCtrl_FolderCount();
  for (int32_t k = 0; k < FM_FOLDER_TABS; ++k) {
    const int32_t x = row->x + row->tab_pitch * k, slot = row->first + k;
    if (slot >= n) {
      // Paints over whatever tab the other page left in this place.
      Fill_Rect(x, row->y, x + row->tab_width, row->y + row->tab_height, kEmpty);
      continue;
    }
    const bool selected = slot == row->selected;
    Blit_Surface(x, row->y, Graphics_Image(selected ? IMG_PSELm_on : IMG_PSELm_off));
    Draw_TextWrap(x + 5, row->y + 8, 50, 40, FMCtrl_GetFolder(slot)->name, 3,
                  selected ? kSelectedNameColour : kNameColour, 0);
    if (slot == row->mark)
      for (int32_t line = 0; line < 3; ++line) Draw_HLine(x + 5, row->y + 38 + line, 48, kMarkColours[line]);
  }
  if (n > FM_FOLDER_TABS) {
    const bool pressed = row->more_timer > 0;
    Blit_Surface(row->more_x, row->y, Graphics_Image(pressed ? IMG_PSELm_on : IMG_PSELm_off));
    Draw_Text(row->more_x + 9 + (pressed ? 1 : 0), row->y + 18 + (pressed ? 1 : 0), row->first != 0 ? "More <" : "More >",
              3, kMoreColour);
  } else {
    Fill_Rect(row->more_x, row->y, row->more_x + row->tab_width, row->y + row->tab_height, kEmpty);
  }
  // The 61 and 47 are kWidth and kHeight plus one, so they must change along with those sizes.
  Screen_UpdateRect(row->x - 1, row->y - 1, row->more_x + 61, row->y + 47);
  return 1;
}
