// The key-frame path editor: row building by condition marks, subscriptions, drawing, the
// path-select boxes and their results, the spline knobs, scrolling and the item values.
#include "components/path_editor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"

// Builds and runs the on-screen list of path rows. PathEdit_Create filters a descriptor table into
// PathEditRows, resets scroll position and selection and sends the item commands for the rows;
// PathEdit_Handle then feeds messages in. Item reports, selection and scrolling change the rows
// and set their redraw flag, and the next tick paints the flagged rows that are in view. A touch
// on a setting cell selects its row first and then opens a box, because the box result carries no
// row and is applied to PathEdit_SelectedRow. Changed settings are sent as commands and reach the
// row only when an item report comes back.
PathEditRow PathEditRows[PATH_EDIT_ROWS + 1];
int32_t PathEdit_RowCount = 0;
int32_t PathEdit_ScrollPos = 0;
int32_t PathEdit_SelectedRow = -1;
int32_t PathEdit_KnobsShown = 0;
int32_t PathEdit_BarReady = 0;
int32_t PathEdit_PressBlocked = 0;
int32_t PathEdit_KeyBank = 0;

// The position of a name is the value kept in the row, the index into the matching image table and
// the index used for "put" commands, so names and images must keep the same order.
const char* const PathEditXptNames[2] = {"Enable", "Disable"};
const char* const PathEditHueNames[6] = {"Off", "Step", "CW", "CCW", "Long", "Short"};
const char* const PathEditCurveNames[5] = {"Off", "Step", "Linear", "S-Curve", "Spline"};

namespace {

// The '*', '$' and '&' marks filter rows only when SwrModelType equals this value; with another
// type those rows are kept.
constexpr int32_t kBigSystem = build::FourMe ? 2048 : 1024;
constexpr uint32_t kVeiledPage = 0x61130016;
constexpr uint32_t kLabelPressMs = 150;  // the pressed label box stays in sight this long
constexpr int32_t kRowPitch = 45, kTop = 120;
constexpr int32_t kCurveOff = 0, kCurveStep = 1, kCurveSpline = 4;

constexpr RgbColor kRaisedFill = 0x45425B, kRaisedLight = 0x786C7B, kRaisedDark = 0x141221;
constexpr RgbColor kSunkenFill = 0x323049, kPressedFill = 0xB4BEC8;
constexpr RgbColor kSunkenDark = 0x1E1C35, kSunkenLight = 0x645871;
constexpr RgbColor kOrange = 0xE48B1B, kWhite = 0xFFFFFF, kCyan = 0x00FFFF, kBlack = 0x000000;
constexpr RgbColor kSelectedBand = 0x001446, kOddBand = 0x100E18, kUnknownCell = 0x05080C;

// The spline knobs of the selected row; NB_ReadItem binds them to the row's items.
const KnobRecord kSplineKnobs[] = {
    {1, "Tens", 2, -4.0, 4.0, "LOCAL", 0},
    {2, "Bias", 2, -4.0, 4.0, "LOCAL", 0},
    {3, "Cont", 2, -4.0, 4.0, "LOCAL", 0},
    {0},
};

const GraphicsImageId kXptImages[] = {IMG_PATH_xpt_enable, IMG_PATH_xpt_disable};
const GraphicsImageId kHueImages[] = {IMG_PATH_hue_off, IMG_PATH_hue_step, IMG_PATH_hue_cw,
                                      IMG_PATH_hue_ccw, IMG_PATH_hue_long, IMG_PATH_hue_short};
const GraphicsImageId kCurveImages[] = {IMG_PATH_curve_off, IMG_PATH_curve_step, IMG_PATH_curve_linear,
                                        IMG_PATH_curve_scurve, IMG_PATH_curve_spline};

// ---- Condition marks ----------------------------------------------------------------------------

// The bank of a key page from its id's low byte; other bytes keep the bank chosen before.
void ChooseKeyBank(uint32_t low) {
  switch (low) {
    case 1: case 23: PathEdit_KeyBank = 0; break;
    case 2: case 24: PathEdit_KeyBank = 1; break;
    case 3: case 25: PathEdit_KeyBank = 2; break;
    case 33: case 34: PathEdit_KeyBank = 3; break;
    case 35: case 36:
      if (!build::FourMe) PathEdit_KeyBank = 4;
      break;
    case 4: case 32: PathEdit_KeyBank = build::MeCount; break;  // PGM/PST
    default: break;
  }
}

// Decides from the label's first character whether a row is built, given the model of the
// reference DME. An unmarked label is kept. The '*' case also changes PathEdit_KeyBank as a side
// effect.
bool RowWanted(const char* label, int32_t model) {
  const uint32_t low = CurrentPageId & 0xFF;
  const int32_t type = SwrModelType, split = MeSplitMode;
  switch (label[0]) {
    case '!':
      return model != 0 && model != 4 && model != 5 && !(build::FourMe && model == 7);
    case '#': return model != 0;
    case '%': return model != 5;
    case '|': return model == 5 || (build::FourMe && model == 7);
    case '*': {
      if (type != kBigSystem) return true;
      // The bank must be chosen before the limit is looked up. With MeKeyCount 4 for the bank,
      // "*Key4" is kept and "*Key5" dropped; a label too short for a number counts as key 0 and
      // passes.
      ChooseKeyBank(low);
      // "*Key5": the key number follows the first four characters.
      const int32_t key = std::strlen(label) > 4 ? std::atoi(label + 4) : 0;
      return PathEdit_KeyBank >= 0 && PathEdit_KeyBank < BANK_COUNT && key <= MeKeyCount[PathEdit_KeyBank];
    }
    case '~': return ActiveSwrCount >= 1 && ThreeDMode;
    case '$':
      // In split mode 3 this drops the row on pages with low byte 2, in split mode 4 on those with
      // 2 or 3. The '&' case below covers more pages: 1 and 2, or 1 to 4.
      return type != kBigSystem || !((split == 3 && low == 2) || (split == 4 && (low == 2 || low == 3)));
    case '&':
      return type != kBigSystem ||
             !((split == 3 && (low == 1 || low == 2)) || (split == 4 && low >= 1 && low <= 4));
    default: return true;
  }
}

// strchr also finds the terminating zero, so without the second test an empty label would count as
// marked and PathEdit_Create would step past its end.
bool IsMark(char c) { return std::strchr("!#%|*~$&", c) != nullptr && c != '\0'; }

// ---- Commands -----------------------------------------------------------------------------------

void SendRowItems(const PathEditRow& row, const char* word) {
  // "add" at creation and "remove" at teardown both go through here, so the two sets of items
  // match as long as the row's flags and prefix stay unchanged in between.
  if (row.xpt) Net_SendCommandF("%s %sXpt", word, row.prefix);
  if (row.hue) Net_SendCommandF("%s %sHue", word, row.prefix);
  if (row.curve) {
    Net_SendCommandF("%s %sCurve", word, row.prefix);
    Net_SendCommandF("%s %sCurve@Spline@Tens", word, row.prefix);
    Net_SendCommandF("%s %sCurve@Spline@Bias", word, row.prefix);
    Net_SendCommandF("%s %sCurve@Spline@Cont", word, row.prefix);
  }
}

bool IsRow(int32_t row) { return row >= 0 && row < PathEdit_RowCount; }

// ---- Drawing ------------------------------------------------------------------------------------

void DrawCell(int32_t x, int32_t y, int32_t value, const GraphicsImageId* images, int32_t count, bool dark) {
  // A value of -1, not reported yet or not a known name, has no image and gives a plain box of the
  // same place. The dark overlay marks a setting that the curve value makes irrelevant, but the
  // cell still takes presses.
  SDL_Surface* image = value >= 0 && value < count ? Graphics_Image(images[value]) : nullptr;
  if (image) Blit_Surface(x, y + 4, image);
  else Fill_Rect(x, y + 4, x + 47, y + 39, kUnknownCell);
  if (dark) Fill_RectAlpha(x, y + 4, x + 47, y + 39, kBlack, 180);
}

void DrawLabelBox(const PathEditRow& row, int32_t index, int32_t y) {
  if (row.page_id && !row.pressed) {
    Fill_Rect(4, y + 2, 92, y + 43, kRaisedFill);
    Draw_HLine(4, y + 2, 89, kRaisedLight);
    Draw_VLine(4, y + 2, 42, kRaisedLight);
    Draw_HLine(5, y + 43, 88, kRaisedDark);
    Draw_VLine(92, y + 3, 41, kRaisedDark);
  } else {
    Fill_Rect(4, y + 2, 92, y + 43, row.pressed ? kPressedFill : kSunkenFill);
    Draw_HLine(4, y + 2, 89, kSunkenDark);
    Draw_VLine(4, y + 2, 42, kSunkenDark);
    Draw_HLine(5, y + 43, 88, kSunkenLight);
    Draw_VLine(92, y + 3, 41, kSunkenLight);
  }
  if (row.page_id) {
    // Row 0 leads back up (pointing left), the others down to their sub-elements: six widths,
    // 6 down to 1, mirrored above and below y + 33.
    for (int32_t j = 0; j < 6; ++j) {
      const int32_t x = index == 0 ? 82 + j : 82;
      const RgbColor colour = index == 0 ? kOrange : kWhite;
      Draw_HLine(x, y + 33 - j, 6 - j, colour);
      Draw_HLine(x, y + 33 + j, 6 - j, colour);
    }
  }
  // The later assignments win: black on a pressed box goes before cyan for the selected row, which
  // goes before the orange of row 0.
  RgbColor text = index == 0 ? kOrange : kWhite;
  if (index == PathEdit_SelectedRow) text = kCyan;
  if (row.pressed) text = kBlack;
  Draw_Text(10, y + 11, row.label, 3, text);
}

// Besides shading the row this sets the flag that OnPress tests. The condition does not depend on
// the row, so each drawn row leaves the same value, and the flag is renewed whenever a row is
// drawn.
void DrawVeil(int32_t y) {
  if (CurrentPageId == kVeiledPage && MeSplitMode == 4) {
    Fill_RectAlpha(0, y, 650, y + 44, kBlack, 200);
    PathEdit_PressBlocked = 1;
  } else {
    PathEdit_PressBlocked = 0;
  }
}

// Returns -1 for no such row, 1 for a row outside the nine visible ones and 0 when drawn. A row
// out of view keeps its redraw flag, so it is painted on the first tick after it scrolls in.
int32_t PathEdit_Draw(int32_t index) {
  if (!IsRow(index)) return -1;
  const int32_t r = index - PathEdit_ScrollPos;
  if (r < 0 || r >= PATH_EDIT_VISIBLE) return 1;
  PathEditRow& row = PathEditRows[index];
  const int32_t y = kTop + kRowPitch * r;
  DrawLabelBox(row, index, y);
  const bool selected = index == PathEdit_SelectedRow;
  // The stripes follow the screen position r, not the row index, so they stay in place while the
  // list scrolls. This fill also wipes the old cells and numbers before the new ones are drawn.
  Fill_Rect(99, y, 650, y + 44, selected ? kSelectedBand : (r % 2 ? kOddBand : kBlack));
  const int32_t curve = row.curve_value;
  if (row.xpt) DrawCell(140, y, row.xpt_value, kXptImages, 2, curve == kCurveOff);
  // Xpt is darkened only with the curve Off, Hue with the curve Off or Step.
  if (row.hue) DrawCell(230, y, row.hue_value, kHueImages, 6, curve == kCurveOff || curve == kCurveStep);
  if (row.curve) {
    DrawCell(320, y, curve, kCurveImages, 5, false);
    if (curve == kCurveSpline) {
      char text[32];
      const double values[3] = {row.tension, row.bias, row.continuity};
      for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "%5.2f", values[i]);
        Draw_Text(390 + 50 * i, y + 18, text, 5, selected ? kCyan : kWhite);
      }
    }
  }
  // The veil has to come after the cells, since it is a translucent layer over the finished row,
  // and before the screen update that shows both.
  DrawVeil(y);
  Screen_UpdateRect(0, y, 650, y + 44);
  row.redraw = 0;
  return 0;
}

void RedrawAllRows() {
  for (int32_t i = 0; i < PathEdit_RowCount; ++i) PathEditRows[i].redraw = 1;
}

// ---- Presses ------------------------------------------------------------------------------------

int32_t PressLabel(int32_t index) {
  // Only rows with a page react. The page is requested first, then the row is drawn at once
  // instead of at the next tick, because the delay below holds up the loop and the pressed look
  // would otherwise not be seen.
  if (!IsRow(index)) return -1;
  PathEditRow& row = PathEditRows[index];
  if (!row.page_id) return 0;
  RequestedPageId = row.page_id;
  row.pressed = 1;
  PathEdit_Draw(index);
  Clock_Delay(kLabelPressMs);
  return 0;
}

int32_t SelectRow(int32_t index) {
  if (!IsRow(index)) return -1;
  // The row that loses the selection must be repainted too, or it would keep its cyan text and
  // selected band.
  if (IsRow(PathEdit_SelectedRow)) PathEditRows[PathEdit_SelectedRow].redraw = 1;
  PathEditRow& row = PathEditRows[index];
  row.redraw = 1;
  PathEdit_SelectedRow = index;
  if (row.no_spline_knobs) {
    NB_ClearTable();
    PathEdit_KnobsShown = 0;
  } else {
    // The knob table is created once and then only bound to the next row's items, so moving
    // between rows with knobs does not build it again. A row without knobs clears it and resets
    // the flag.
    if (!PathEdit_KnobsShown) {
      NB_CreateQuiet(kSplineKnobs, "Spline\nCurve");
      PathEdit_KnobsShown = 1;
    }
    char path[KNOB_PATH_SIZE];
    static const char* const kParts[3] = {"Tens", "Bias", "Cont"};
    const double values[3] = {row.tension, row.bias, row.continuity};
    for (int32_t k = 0; k < 3; ++k) {
      std::snprintf(path, sizeof path, "%sCurve@Spline@%s", row.prefix, kParts[k]);
      NB_ReadItem(k + 1, path);
      // Each knob starts from the value the row already holds, 0.0 until a report has arrived.
      NB_SetVar(k + 1, values[k]);
    }
  }
  Page_Redraw();
  return 0;
}

// Boxes below the middle of the screen open above their row.
int32_t BoxY(int32_t r) {
  // The row at r = 4 gives 165 + 180 = 345 and opens below; r = 5 gives 390, over the limit, so
  // its box goes to 225 - 30 = 195.
  const int32_t below = 165 + kRowPitch * r;
  return below > 350 ? kRowPitch * r - 30 : below;
}

// The fifth argument is the box layout that OnSelection gets back: 0 Xpt, 1 Hue, 2 or 3 Curve.
// Returns -2 when the row does not have the setting.
int32_t OpenBox(int32_t index, int32_t r, int32_t which) {
  if (!IsRow(index)) return -1;
  const PathEditRow& row = PathEditRows[index];
  switch (which) {
    case 0:
      if (!row.xpt) return -2;
      return Box_Open(BOX_PATH_SELECT, "Xpt", 160, BoxY(r), 0, row.xpt_value);
    case 1:
      if (!row.hue) return -2;
      // The Hue box's rows begin at "CW".
      return Box_Open(BOX_PATH_SELECT, "Hue Type", 250, BoxY(r), 1, row.hue_value - 2);
    default:
      if (!row.curve) return -2;
      return Box_Open(BOX_PATH_SELECT, "Curve Type", 340, BoxY(r), 2 + static_cast<intptr_t>(row.no_spline_knobs),
                      row.curve_value);
  }
}

void OnPress(int32_t x, int32_t y) {
  if (PathEdit_PressBlocked) return;
  for (int32_t r = 0; r < PATH_EDIT_VISIBLE; ++r) {
    const int32_t top = kTop + kRowPitch * r;
    if (y < top || y > top + 44) continue;
    const int32_t index = r + PathEdit_ScrollPos;
    // These tests are not exclusive on purpose of order: x = 150 satisfies both the row range and
    // the Xpt range, so SelectRow runs before OpenBox and the box result finds the right row. A
    // line below the last row is refused by IsRow.
    if (x >= 4 && x <= 92) PressLabel(index);
    if (x >= 100 && x <= 629) SelectRow(index);
    if (x >= 140 && x <= 187) OpenBox(index, r, 0);
    if (x >= 230 && x <= 277) OpenBox(index, r, 1);
    if (x >= 320 && x <= 367) OpenBox(index, r, 2);
  }
}

// ---- Messages -----------------------------------------------------------------------------------

void OnSelection(intptr_t layout, intptr_t index) {
  if (!IsRow(PathEdit_SelectedRow)) return;
  const PathEditRow& row = PathEditRows[PathEdit_SelectedRow];
  // Layouts other than 0 and 1 are the two Curve boxes. An index outside the name table sends
  // nothing.
  if (layout == 0) {
    if (index >= 0 && index < 2) Net_SendCommandF("put %sXpt#%s", row.prefix, PathEditXptNames[index]);
  } else if (layout == 1) {
    if (index >= 0 && index < 6) Net_SendCommandF("put %sHue#%s", row.prefix, PathEditHueNames[index]);
  } else if (index >= 0 && index < 5) {
    Net_SendCommandF("put %sCurve#%s", row.prefix, PathEditCurveNames[index]);
  }
}

int32_t NameIndex(const char* const* names, int32_t count, const char* value) {
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(names[i], value) == 0) return i;
  return -1;
}

void OnValue(const char* path, const char* value) {
  if (!path || !value) return;
  // The search does not stop at the first match, because several rows may share a prefix. What
  // follows the prefix must equal an item name exactly; for anything else the row is left alone
  // and not redrawn.
  for (int32_t i = 0; i < PathEdit_RowCount; ++i) {
    PathEditRow& row = PathEditRows[i];
    const size_t n = std::strlen(row.prefix);
    if (std::strncmp(path, row.prefix, n) != 0) continue;
    const char* rest = path + n;
    if (std::strcmp(rest, "Xpt") == 0) row.xpt_value = NameIndex(PathEditXptNames, 2, value);
    else if (std::strcmp(rest, "Hue") == 0) row.hue_value = NameIndex(PathEditHueNames, 6, value);
    else if (std::strcmp(rest, "Curve") == 0) row.curve_value = NameIndex(PathEditCurveNames, 5, value);
    else if (std::strcmp(rest, "Curve@Spline@Tens") == 0) row.tension = std::atof(value);
    else if (std::strcmp(rest, "Curve@Spline@Bias") == 0) row.bias = std::atof(value);
    else if (std::strcmp(rest, "Curve@Spline@Cont") == 0) row.continuity = std::atof(value);
    else continue;
    row.redraw = 1;
  }
}

void OnScroll(intptr_t action, intptr_t value) {
  // Action 0 gives a row to centre: value 20 makes row 16 the first, with four rows above and four
  // below. Actions 1 and 2 move by a signed amount.
  if (action == 0) PathEdit_ScrollPos = static_cast<int32_t>(value) - 4;
  else if (action == 1 || action == 2) PathEdit_ScrollPos += static_cast<int32_t>(value);
  if (PathEdit_ScrollPos > PathEdit_RowCount - PATH_EDIT_VISIBLE) PathEdit_ScrollPos = PathEdit_RowCount - PATH_EDIT_VISIBLE;
  // This limit must come second: with 3 rows the one above yields 3 - 9 = -6, which is brought
  // back to 0 here.
  if (PathEdit_ScrollPos < 0) PathEdit_ScrollPos = 0;
  ScrollBar_SetRange(0, PathEdit_ScrollPos, PATH_EDIT_VISIBLE, PathEdit_RowCount);
  RedrawAllRows();
}

void DrawHeader() {
  Fill_Rect(99, 75, 650, 114, 0x003241);
  Draw_Text(150, 90, "Xpt", 4, kWhite);
  Draw_Text(240, 90, "Hue", 4, kWhite);
  Draw_Text(325, 90, "Curve", 4, kWhite);
  Draw_Text(390, 90, "Tens", 4, kWhite);
  Draw_Text(440, 90, "Bias", 4, kWhite);
  Draw_Text(490, 90, "Cont", 4, kWhite);
}

void TearDown() {
  // The commands need the stored prefixes and the old count, so they are sent before the count is
  // cleared.
  for (int32_t i = 0; i < PathEdit_RowCount; ++i) SendRowItems(PathEditRows[i], "remove");
  PathEditRows[0].label = nullptr;
  PathEdit_RowCount = 0;
  // A selection result that arrives after the page is gone names no row.
  PathEdit_SelectedRow = -1;
}

}  // namespace

int32_t PathEdit_Create(const PathEditRecord* table, uint32_t) {
  // Cleared first, so that the wheel hook stays off after a teardown or an early return and until
  // the new scroll bar exists.
  PathEdit_BarReady = 0;
  if (!table) {
    TearDown();
    return 1;
  }
  const int32_t dme = Dme_RefUnit();
  if (dme < 0) return 0;
  const int32_t model = GL_DmeModel[dme];
  int32_t n = 0;
  // Stops at 50 rows; the array has one more element, so the null label written after the loop
  // always fits.
  for (const PathEditRecord* rec = table; rec->label && n < PATH_EDIT_ROWS; ++rec) {
    if (!RowWanted(rec->label, model)) continue;
    PathEditRow& row = PathEditRows[n++];
    // The label points into the descriptor table, which therefore has to outlive the rows, whereas
    // the prefix is expanded into the row's own buffer.
    row.label = IsMark(rec->label[0]) ? rec->label + 1 : rec->label;
    row.xpt = static_cast<uint32_t>(rec->xpt);
    row.hue = static_cast<uint32_t>(rec->hue);
    row.curve = static_cast<uint32_t>(rec->curve);
    row.no_spline_knobs = static_cast<uint32_t>(rec->no_spline_knobs);
    Path_Expand(row.prefix, rec->prefix ? rec->prefix : "", sizeof row.prefix);
    row.page_id = rec->page_id;
    row.xpt_value = row.hue_value = row.curve_value = -1;
    row.tension = row.bias = row.continuity = 0.0;
    row.redraw = 1;
    row.pressed = 0;
  }
  PathEditRows[n].label = nullptr;
  PathEdit_RowCount = n;
  PathEdit_ScrollPos = 0;
  PathEdit_SelectedRow = -1;
  PathEdit_KnobsShown = 0;
  DrawHeader();
  ScrollBar_Create(0, 653, 75, 450);
  PathEdit_BarReady = 1;
  ScrollBar_SetRange(0, 0, PATH_EDIT_VISIBLE, n);
  // Sent last, when the rows are complete and their values stand at "not known", so that reports
  // find their rows.
  for (int32_t i = 0; i < n; ++i) SendRowItems(PathEditRows[i], "add");
  return 0;
}

int32_t PathEdit_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK:
      for (int32_t i = 0; i < PathEdit_RowCount; ++i)
        if (PathEditRows[i].redraw) PathEdit_Draw(i);
      break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_SBSEL: OnScroll(a, c); break;
    case LMSG_PATHSELSEL: OnSelection(a, b); break;
    // Requests the current page again, since which rows are built depends on the model of the
    // reference DME.
    case LMSG_DMEREFCHANGE: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}

int32_t PathEdit_WheelToArrow(int32_t* x, int32_t* y, int32_t button) {
  if (!PathEdit_BarReady) return 0;
  const ScrollBarRecord bar = ScrollBar_Get(0);
  // The area runs from the row cells to the right edge of the scroll bar, and from the top of its
  // up arrow to the bottom of its down arrow; the label boxes are outside it.
  if (*x < 100 || *x > bar.down_x1 || *y < bar.up_y0 || *y > bar.down_y1) return 0;
  ScrollBar_WheelPoint(&bar, button, x, y);
  return 1;
}
