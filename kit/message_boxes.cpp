// Message, question and progress boxes, the pull-down and multi-select grids and the path-select
// mini box. The touched key lights for its flash and the box finishes when the flash ends.
#include "kit/message_boxes.h"

#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/text.h"
#include "kit/text.h"

namespace {

constexpr int32_t kLogCategory = 18;
constexpr int32_t kMessageX = 200, kMessageY = 140;
constexpr RgbColor kMessageFill = 0xCFCFCF;
constexpr RgbColor kWellFill = 0xB9B9B9;
constexpr RgbColor kBar = 0xB4FFDC;
constexpr RgbColor kBlack = 0x000000;
constexpr int32_t kTextWidth = 300;
constexpr int32_t kDimAlpha = 180;
// One row of the table stays free for the BOX_ROWS_END that closes the list.
constexpr int32_t kPullDownCells = BOX_GRID_TABLE_ROWS - 1;
// Two rows stay free here, one for the OK key and one for BOX_ROWS_END.
constexpr int32_t kSelectCells = BOX_GRID_TABLE_ROWS - 2;
// Must stay above the cell ids, which run from 1 to the cell count: BoxSelect_OnPress tells OK
// from a cell by this id alone.
constexpr int32_t kSelectOkId = 9999;

// The ids carry meaning in BoxMessage_OnPress: 16 finishes with 0 and runs the callback, 32
// finishes with 1 and does not.
BoxButtonDef MessageKeys[] = {BoxRow(16, "OK", BOXIMG_BOX_KEY, 155, 248), BOX_ROWS_END};
BoxButtonDef QuestionKeys[] = {BoxRow(16, "Yes", BOXIMG_BOX_KEY, 100, 248),
                               BoxRow(32, "No", BOXIMG_BOX_KEY, 210, 248), BOX_ROWS_END};
BoxButtonDef ProgressKeys[] = {BoxRow(16, "Cancel", BOXIMG_BOX_KEY, 155, 248), BOX_ROWS_END};
// Holds just the end row, so a walk over the keys stops at once and BoxCurrent.keys need not be
// null.
BoxButtonDef NoKeys[] = {BOX_ROWS_END};

// In the path layouts the id decides the reported index, which is id - 1. Renumbering a row
// changes what the receiver of LMSG_PATHSELSEL gets; PathLayout1 starts at id 3 and so reports 2
// to 5.
BoxButtonDef PathLayout0[] = {BoxRow(1, "", BOXIMG_XPT_ENABLE, 30, 45),
                              BoxRow(2, "", BOXIMG_XPT_DISABLE, 110, 45), BOX_ROWS_END};
BoxButtonDef PathLayout1[] = {BoxRow(3, "", BOXIMG_HUE_CW, 30, 10),   BoxRow(4, "", BOXIMG_HUE_CCW, 110, 10),
                              BoxRow(5, "", BOXIMG_HUE_LONG, 30, 80), BoxRow(6, "", BOXIMG_HUE_SHORT, 110, 80),
                              BOX_ROWS_END};
BoxButtonDef PathLayout2[] = {BoxRow(1, "", BOXIMG_CURVE_OFF, 5, 10), BoxRow(2, "", BOXIMG_CURVE_STEP, 70, 10),
                              BoxRow(3, "", BOXIMG_CURVE_LINEAR, 135, 10),
                              BoxRow(4, "", BOXIMG_CURVE_SCURVE, 5, 80),
                              BoxRow(5, "", BOXIMG_CURVE_SPLINE, 70, 80), BOX_ROWS_END};
BoxButtonDef PathLayout3[] = {BoxRow(1, "", BOXIMG_CURVE_OFF, 5, 10), BoxRow(2, "", BOXIMG_CURVE_STEP, 70, 10),
                              BoxRow(3, "", BOXIMG_CURVE_LINEAR, 135, 10),
                              BoxRow(4, "", BOXIMG_CURVE_SCURVE, 5, 80), BOX_ROWS_END};
BoxButtonDef PathLayout4[] = {BoxRow(1, "", BOXIMG_CURVE_OFF, 5, 45), BoxRow(2, "", BOXIMG_CURVE_STEP, 70, 45),
                              BoxRow(3, "", BOXIMG_CURVE_LINEAR, 135, 45), BOX_ROWS_END};
BoxButtonDef PathLayout5[] = {BoxRow(1, "", BOXIMG_CURVE_OFF, 30, 45),
                              BoxRow(2, "", BOXIMG_CURVE_STEP, 110, 45), BOX_ROWS_END};
// Indexed by the layout argument of BoxPathSelect_Open, which checks it against 6; a new layout
// needs both places changed.
BoxButtonDef* const kPathLayouts[6] = {PathLayout0, PathLayout1, PathLayout2,
                                       PathLayout3, PathLayout4, PathLayout5};

// Both grid tables are refilled at each open, so nothing set in a row lasts beyond the next open
// of the same grid.
BoxButtonDef PullDownKeys[BOX_GRID_TABLE_ROWS];
BoxButtonDef SelectKeys[BOX_GRID_TABLE_ROWS];

int32_t Icon(intptr_t icon) {
  switch (icon) {
    case 1: return IMG_BOX_alert;
    case 2: return IMG_BOX_fatal;
    default: return IMG_BOX_info;
  }
}

// A rectangle relative to the open box's origin.
void Fill(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour) {
  Fill_Rect(BoxCurrent.x + x0, BoxCurrent.y + y0, BoxCurrent.x + x1, BoxCurrent.y + y1, colour);
}

// Paints the sunken text area from y0 down to 235 with dark edges at the top and left and light
// ones opposite. The side lines are 236 - y0 long because row 235 counts too: 171 for y0 = 65.
// Text already in the well is painted over.
void DrawWell(int32_t y0) {
  const int32_t x = BoxCurrent.x, y = BoxCurrent.y;
  Fill(50, y0, 350, 235, kWellFill);
  Draw_HLine(x + 50, y + y0, 301, 0xA0A0A0);
  Draw_VLine(x + 50, y + y0, 236 - y0, 0xA0A0A0);
  Draw_HLine(x + 50, y + 235, 301, 0xDCDCDC);
  Draw_VLine(x + 350, y + y0, 236 - y0, 0xDCDCDC);
}

// The panel is 400 by 300 and its shadow reaches 409, 309, which is why OpenMessageFrame saves 410
// by 310 and the openers update up to 409, 309.
void DrawMessageFrame() {
  const int32_t x = BoxCurrent.x, y = BoxCurrent.y;
  Fill_ShadowAlpha(x + 9, y + 9, x + 409, y + 309, x, y, x + 399, y + 299, kBlack, 140);
  Fill(0, 0, 399, 299, kMessageFill);
  Draw_HLine(x, y, 400, 0xE8E8E8);
  Draw_HLine(x + 1, y + 1, 398, 0xDBDBDB);
  Draw_VLine(x, y + 1, 298, 0xDADADA);
  Draw_VLine(x + 1, y + 2, 296, 0xD5D5D5);
  Draw_HLine(x, y + 299, 400, 0x343434);
  Draw_HLine(x + 1, y + 298, 398, 0x919191);
  Draw_VLine(x + 399, y + 1, 298, 0x5F5F5F);
  Draw_VLine(x + 398, y + 2, 296, 0xAAAAAA);
}

// Takes the title from BoxCurrent, so it has to be copied there first. A null text leaves the well
// empty.
void DrawIconTitleText(int32_t icon_image, const char* text, int32_t text_y) {
  const int32_t x = BoxCurrent.x, y = BoxCurrent.y;
  Blit_Surface(x + 15, y + 15, Graphics_Image(icon_image));
  Draw_Text(x + 64, y + 20, BoxCurrent.title, 8, kBlack);
  if (text) Draw_TextClip(x + 60, y + text_y, kTextWidth, text, 4, kBlack);
}

void DrawProgress(int32_t percent) {
  const int32_t x = BoxCurrent.x, y = BoxCurrent.y;
  // The clamp keeps the bar within its well, at three pixels for each percent: 50 ends at x = 200,
  // and 100 or more ends at 350.
  const int32_t p = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  Fill(49, 70, 351, 85, kWellFill);
  Fill(50, 71, 50 + 3 * p, 84, kBar);
  // Wipes the previous figure, as a shorter one drawn over it would leave old digits showing.
  Fill(50, 90, 350, 105, kMessageFill);
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", p);
  Draw_TextCentered(x + 50, y + 90, x + 350, y + 105, text, 4, kBlack);
}

void UpdateBox(int32_t x1, int32_t y1) {
  Screen_UpdateRect(BoxCurrent.x, BoxCurrent.y, BoxCurrent.x + x1, BoxCurrent.y + y1);
}

// Turns the asked grid into a number of cells that fits the table. Zero or negative columns or
// rows give 0, which also keeps BuildCells from dividing by zero, since its loop then never runs.
// A grid that is too large is cut to the limit and logged.
int32_t CellCount(intptr_t columns, intptr_t rows, int32_t limit, const char* what) {
  const long long n = (columns > 0 && rows > 0) ? static_cast<long long>(columns) * rows : 0;
  if (n > limit) {
    Log(9, kLogCategory, "%s of %lld cells: only %d are shown", what, n, limit);
    return limit;
  }
  return static_cast<int32_t>(n);
}

void DimScreen() {
  // The save has to come before the fill, otherwise the dimmed picture would be the one kept.
  Screen_SaveRect(0, 0, 799, 599);
  Fill_RectAlphaUpd(100, 75, 700, 525, kBlack, kDimAlpha);
}

// Cells row by row: cell i in column i % columns and row i / columns, pitch apart.
void BuildCells(BoxButtonDef* table, int32_t count, intptr_t columns, const char* const* labels,
                int32_t pitch_x, int32_t pitch_y) {
  for (int32_t i = 0; i < count; ++i) {
    BoxButtonDef& cell = table[i];
    // With 4 columns, cell 6 lands in column 2, row 1; at the pull-down pitch of 89 by 40 that is
    // x = 178, y = 40 from the box origin.
    const int32_t k = static_cast<int32_t>(i % columns), r = static_cast<int32_t>(i / columns);
    // Ids start at 1 because a row with an id below 1 ends the table.
    cell = BoxRow(i + 1, labels ? labels[i] : nullptr, BOXIMG_GRID_CELL, pitch_x * k, pitch_y * r);
    // The corner is the last pixel of the cell, making it 89 by 40: pull-down cells touch at their
    // pitch, while multi-select cells at 94 by 45 stand 5 pixels apart.
    cell.x2 = cell.x + 88;
    cell.y2 = cell.y + 39;
    cell.redraw = 1;
  }
}

// The box the message and progress kinds open as: their keys, title and callback, the saved area
// and the frame.
void OpenMessageFrame(BoxButtonDef* keys, const char* title, intptr_t callback, intptr_t argument) {
  BoxState& box = BoxCurrent;
  box.keys = keys;
  box.press = BoxMessage_OnPress;
  box.finish = BoxMessage_OnFinish;
  box.x = kMessageX;
  box.y = kMessageY;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  box.callback = reinterpret_cast<BoxCallback>(callback);
  box.callback_arg = argument;
  // Saved before the frame is drawn, while the screen still shows what lies under the box and its
  // shadow.
  Screen_SaveRect(box.x, box.y, 410, 310);
  DrawMessageFrame();
}

// Clears the latch of every row up to the end row and marks for redraw just those that were lit.
// The press handlers call it before latching the new choice, so one key stays lit.
void UnlatchAll() {
  for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) {
    if (row->latched) {
      row->latched = 0;
      row->redraw = 1;
    }
  }
}

}  // namespace

// ---- Message kinds ----

int32_t BoxMessage_Open(int32_t kind, const char* title, intptr_t icon, intptr_t text,
                        intptr_t callback, intptr_t argument) {
  OpenMessageFrame(kind == BOX_QUESTION ? QuestionKeys : MessageKeys, title, callback, argument);
  // A null text is stored as an empty string, while the drawing call below gets the null itself
  // and skips the text.
  SafeStrCopy(BoxCurrent.text, text ? reinterpret_cast<const char*>(text) : "", sizeof BoxCurrent.text);
  DrawWell(65);
  DrawIconTitleText(Icon(icon), reinterpret_cast<const char*>(text), 75);
  UpdateBox(409, 309);
  return 0;
}

int32_t BoxProgress_Open(const char* title, intptr_t text, intptr_t percent, intptr_t callback,
                         intptr_t argument) {
  // Without a callback there is nothing to cancel, so the box opens with no key at all.
  OpenMessageFrame(callback ? ProgressKeys : NoKeys, title, callback, argument);
  SafeStrCopy(BoxCurrent.text, text ? reinterpret_cast<const char*>(text) : "", sizeof BoxCurrent.text);
  DrawWell(115);
  DrawIconTitleText(IMG_BOX_info, reinterpret_cast<const char*>(text), 125);
  DrawProgress(static_cast<int32_t>(percent));
  UpdateBox(409, 309);
  return 0;
}

int32_t BoxMessage_OnPress(BoxButtonDef* row) {
  if (row->id == 16 || row->id == 32) {
    // The press closes nothing itself; it leaves the finish handler and its result armed for the
    // end of the flash.
    BoxCurrent.armed_finish = BoxMessage_OnFinish;
    BoxCurrent.armed_result = row->id == 16 ? 0 : 1;
  }
  return 0;
}

int32_t BoxMessage_OnFinish(intptr_t result) {
  // Callback and argument are read out of the shared BoxCurrent before the close. The callback
  // runs last, so a box it opens is not closed by this function.
  BoxCallback callback = BoxCurrent.callback;
  const intptr_t argument = BoxCurrent.callback_arg;
  Box_CloseScreen();
  // Result 0 comes from OK, Yes or Cancel of the progress box; No gives 1 and just closes.
  if (result == 0 && callback) callback(argument);
  return 0;
}

int32_t Box_SetProgress(const char* text, int32_t percent) {
  // Kind 0 means that no box is open; drawing then would hit the bare screen, so the caller gets
  // -1.
  if (BoxCurrent.kind == 0) return -1;
  // Repainting the well removes the old text, so a null text leaves it empty instead of keeping
  // the last one.
  DrawWell(115);
  DrawProgress(percent);
  if (text) Draw_TextClip(BoxCurrent.x + 60, BoxCurrent.y + 125, kTextWidth, text, 4, kBlack);
  UpdateBox(400, 300);
  return 0;
}

int32_t Box_SetMessage(const char* title, int32_t icon, const char* text) {
  if (BoxCurrent.kind == 0) return -1;
  SafeStrCopy(BoxCurrent.title, title ? title : "", sizeof BoxCurrent.title);
  // Starts inside the two-pixel bevel and stops at 235, above the keys at 248, so neither has to
  // be redrawn.
  Fill(2, 2, 397, 235, kMessageFill);
  DrawWell(65);
  DrawIconTitleText(Icon(icon), text, 75);
  Screen_UpdateRect(BoxCurrent.x + 2, BoxCurrent.y + 2, BoxCurrent.x + 397, BoxCurrent.y + 235);
  return 0;
}

// ---- Pull-down grid ----

int32_t BoxPullDown_Open(const char* title, intptr_t columns, intptr_t rows, intptr_t labels,
                         intptr_t current) {
  BoxState& box = BoxCurrent;
  const auto* label_list = reinterpret_cast<const char* const*>(labels);
  const char* current_label = reinterpret_cast<const char*>(current);
  box.keys = PullDownKeys;
  box.press = BoxPullDown_OnPress;
  box.finish = BoxPullDown_OnFinish;
  // Centres the grid on the 800 by 600 screen: 4 columns and 5 rows give x = (800 - 356) / 2 = 222
  // and y = (600 - 200) / 2 = 200.
  box.x = static_cast<int32_t>((800 - 89 * columns) / 2);
  box.y = static_cast<int32_t>((600 - 40 * rows) / 2);
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  DimScreen();
  const int32_t count = CellCount(columns, rows, kPullDownCells, "Pull-down grid");
  BuildCells(PullDownKeys, count, columns, label_list, 89, 40);
  for (int32_t i = 0; i < count; ++i) {
    const char* label = PullDownKeys[i].label;
    // The current choice is matched by its text, not by position, so cells with equal labels all
    // light up. A null on either side matches nothing.
    PullDownKeys[i].latched = current_label && label && std::strcmp(label, current_label) == 0;
  }
  PullDownKeys[count] = BOX_ROWS_END;
  return 0;
}

int32_t BoxPullDown_OnPress(BoxButtonDef* row) {
  UnlatchAll();
  row->latched = 1;
  BoxCurrent.armed_finish = BoxPullDown_OnFinish;
  // The result is the label's address. An empty cell gives 0, which closes the grid without a
  // message.
  BoxCurrent.armed_result = (row->label && row->label[0]) ? BoxArg(row->label) : 0;
  return 0;
}

int32_t BoxPullDown_OnFinish(intptr_t result) {
  // The receiver may open another box: it gets a copy of the title.
  static char title[BOX_TITLE_SIZE];
  // Being static, the copy stays readable after this function returns, until the next pull-down
  // finish overwrites it.
  SafeStrCopy(title, BoxCurrent.title, sizeof title);
  Box_CloseScreen();
  // 0 and 1 are reserved for finishes without a choice; anything else is the label's address and
  // goes out as the message's second argument.
  if (result != 0 && result != 1) DispatchMessage(LMSG_PULLDOWNSEL, BoxArg(title), result, 0, 0);
  return 0;
}

// ---- Multi-select grid ----

int32_t BoxSelect_Open(const char* title, intptr_t columns, intptr_t rows, intptr_t labels,
                       intptr_t flags) {
  BoxState& box = BoxCurrent;
  const auto* label_list = reinterpret_cast<const char* const*>(labels);
  // An array with one pointer for each cell, where single entries may be null. Presses write
  // through these pointers, so the integers must live as long as the box is open.
  box.grid_flags = reinterpret_cast<int32_t**>(flags);
  box.keys = SelectKeys;
  box.press = BoxSelect_OnPress;
  box.finish = BoxSelect_OnFinish;
  box.x = static_cast<int32_t>((800 - 94 * columns) / 2);
  box.y = static_cast<int32_t>((600 - 45 * rows) / 2);
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  DimScreen();
  // Drawn after the dimming, which would otherwise darken it too.
  Draw_TextUpd(box.x, box.y - 40, box.title, 8, BOX_WHITE);
  const int32_t count = CellCount(columns, rows, kSelectCells, "Multi-select grid");
  BuildCells(SelectKeys, count, columns, label_list, 94, 45);
  for (int32_t i = 0; i < count; ++i)
    SelectKeys[i].latched = box.grid_flags && box.grid_flags[i] && *box.grid_flags[i] != 0;
  // OK goes under the last cell, 60 below its top. Five cells in 3 columns end at x = 94, y = 45,
  // so OK sits at 94, 105. Without cells it sits at 0, 60.
  const int32_t ok_x = count > 0 ? SelectKeys[count - 1].x : 0;
  const int32_t ok_y = (count > 0 ? SelectKeys[count - 1].y : 0) + 60;
  SelectKeys[count] = BoxRow(kSelectOkId, "OK", BOXIMG_GRID_CELL, ok_x, ok_y);
  SelectKeys[count].x2 = ok_x + 88;
  SelectKeys[count].y2 = ok_y + 39;
  SelectKeys[count].redraw = 1;
  // CellCount held count to the table size less two, so this index is at most the last row.
  SelectKeys[count + 1] = BOX_ROWS_END;
  return 0;
}

// A cell press toggles and arms no finish, so the grid stays open for further choices until OK is
// pressed.
int32_t BoxSelect_OnPress(BoxButtonDef* row) {
  if (row->id == kSelectOkId) {
    BoxCurrent.armed_finish = BoxSelect_OnFinish;
    BoxCurrent.armed_result = 0;
    return 0;
  }
  int32_t** flags = BoxCurrent.grid_flags;
  // Cell ids are index + 1, hence the - 1 to get back to the caller's order.
  int32_t* flag = flags ? flags[row->id - 1] : nullptr;
  // With a flag, the caller's integer leads and the latch follows it, any non-zero value turning
  // to 0. Without one, the latch alone holds the state.
  if (flag) {
    *flag = *flag != 0 ? 0 : 1;
    row->latched = *flag;
  } else {
    row->latched = !row->latched;
  }
  row->redraw = 1;
  return 0;
}

// The result is ignored and the message carries no data: each press has already written its flag,
// so a cancel does not undo the choices.
int32_t BoxSelect_OnFinish(intptr_t) {
  Box_CloseScreen();
  DispatchMessage(LMSG_SELECTBOX, 0, 0, 0, 0);
  return 0;
}

// ---- Path select ----

int32_t BoxPathSelect_Open(const char* title, intptr_t x, intptr_t y, intptr_t layout, intptr_t) {
  BoxState& box = BoxCurrent;
  box.path_layout = static_cast<int32_t>(layout);
  // An unknown layout opens an empty panel instead of reading past the six tables.
  box.keys = (layout >= 0 && layout < 6) ? kPathLayouts[layout] : NoKeys;
  box.press = BoxPathSelect_OnPress;
  box.finish = BoxPathSelect_OnFinish;
  box.x = static_cast<int32_t>(x);
  box.y = static_cast<int32_t>(y);
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  // The saved area extends 20 pixels beyond the 200 by 150 panel to the right and below, matching
  // the update that follows.
  Screen_SaveRect(box.x, box.y, 220, 170);
  Box_DrawPanel(box.x, box.y, box.x + 199, box.y + 149, 10);
  UpdateBox(219, 169);
  return 0;
}

// The index counts rows from 0 and is not the row id. A negative one means no latch, and one past
// the end is ignored because the walk stops at the end row.
int32_t BoxPathSelect_LatchRow(intptr_t index) {
  if (index < 0) return 0;
  for (intptr_t i = 0; BoxCurrent.keys[i].id >= 1; ++i)
    if (i == index) BoxCurrent.keys[i].latched = 1;
  return 0;
}

int32_t BoxPathSelect_OnPress(BoxButtonDef* row) {
  UnlatchAll();
  row->latched = 1;
  BoxCurrent.armed_finish = BoxPathSelect_OnFinish;
  // Row id + 1: a finish with 1 is always a cancel, and the first picture (id 1) must not read as one.
  BoxCurrent.armed_result = row->id + 1;
  return 0;
}

int32_t BoxPathSelect_OnFinish(intptr_t result) {
  // Read before the close, as the message below still needs it once the box is gone.
  const int32_t layout = BoxCurrent.path_layout;
  Box_CloseScreen();
  // 0 is a touch beside the pictures, 1 a cancel (a page change, another box): neither is a choice.
  // Posting a cancel as index 0 would make the path editor write the first picture's setting into
  // the key frame although the operator chose nothing.
  if (result >= 2) DispatchMessage(LMSG_PATHSELSEL, layout, result - 2, 0, 0);
  return 0;
}
