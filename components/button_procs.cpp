// The buttons' class procedures: the generic press, draw and update, the drawn symbols, and the
// variants that pages name in place of one of them.
#include "components/button_procs.h"

#include <SDL/SDL.h>

#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "components/special_knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/dme_spot_lighting.h"
#include "pages/operation/favorites.h"

// The pull-down tables further down hold pointers to the rows of these three arrays, so a text
// written here appears in its list without touching the table. kDirectory uses rows 0 to 6,
// kEffectRegion rows 0 to 20 and kRegionAll rows 0 to 15.
char BT_DirectoryTexts[BT_DIRECTORY_SLOTS][BT_PULLDOWN_TEXT_SIZE];
char BT_EffectRegionTexts[BT_EFFECT_REGION_SLOTS][BT_PULLDOWN_TEXT_SIZE];
char BT_RegionAllTexts[BT_REGION_ALL_SLOTS][BT_PULLDOWN_TEXT_SIZE];

namespace {

constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kGrey = 0x808080;
constexpr RgbColor kPulldownGrey = 0x313A41;
constexpr RgbColor kOrange = 0xE48B1B;
constexpr RgbColor kWorkArea = 0x100E18;
constexpr RgbColor kDebugMark = 0xFFC800;
constexpr RgbColor kUndecided = 0xFFFF00;
constexpr int32_t kLabelFont = 3;
constexpr int32_t kTabFont = 4;
constexpr int32_t kMarkFont = 1;
constexpr int32_t kKeyPriorityLabel = 7;  // characters of a key-priority label
constexpr int32_t kTabClip = 83;          // pixels of a tab label
constexpr uint32_t kTallyGpiOutputPage = 0x73250012;  // swmenu4's Tally/GPI Output Config

// ---- Looks ----------------------------------------------------------------------------------------

bool Greyed(const Button& b) { return b.inhibit == BT_GREYED; }
// The result is 0 or 1 because it serves both as an index into the image tables and as the
// one-pixel shift of a pressed label.
int32_t Pressed(const Button& b) { return b.timer > 0 ? 1 : 0; }
bool On(const Button& b) { return b.state == BT_STATE_ON; }
bool Selected(const Button& b) { return b.id == BT_GetSelected(); }

// Images by pressed look (p), state (o: off, on, 3) and selection (a).
constexpr int32_t kTgl[2][3] = {{IMG_TGL_p0o0, IMG_TGL_p0o1, IMG_TGL_p0o2},
                                {IMG_TGL_p1o0, IMG_TGL_p1o1, IMG_TGL_p1o2}};
constexpr int32_t kTglDis[3] = {IMG_TGL_o0_dis, IMG_TGL_o1_dis, IMG_TGL_o2_dis};
constexpr int32_t kTga[2][2][2] = {{{IMG_TGA_p0o0a0, IMG_TGA_p0o0a1}, {IMG_TGA_p0o1a0, IMG_TGA_p0o1a1}},
                                   {{IMG_TGA_p1o0a0, IMG_TGA_p1o0a1}, {IMG_TGA_p1o1a0, IMG_TGA_p1o1a1}}};
constexpr int32_t kExe[2][2] = {{IMG_EXE_p0o0, IMG_EXE_p0o1}, {IMG_EXE_p1o0, IMG_EXE_p1o1}};
constexpr int32_t kPd[2][2] = {{IMG_PD_p0o0, IMG_PD_p0o1}, {IMG_PD_p1o0, IMG_PD_p1o1}};
constexpr int32_t kPdl[2][2] = {{IMG_PDl_p0o0, IMG_PDl_p0o1}, {IMG_PDl_p1o0, IMG_PDl_p1o1}};
// Jump families: disabled, p0, p1.
struct JumpImages {
  int32_t dis, p0, p1;
};
constexpr JumpImages kJump = {IMG_JMP_dis, IMG_JMP_p0, IMG_JMP_p1};
constexpr JumpImages kJump10 = {IMG_JMP_10_dis, IMG_JMP_10_p0, IMG_JMP_10_p1};
constexpr JumpImages kJumpKey = {IMG_JMP_Key_dis, IMG_JMP_Key_p0, IMG_JMP_Key_p1};
constexpr JumpImages kJumpPop = {IMG_JMP_Pop_dis, IMG_JMP_Pop_p0, IMG_JMP_Pop_p1};
constexpr JumpImages kJumpFind = {IMG_JMP_Find_dis, IMG_JMP_Find_p0, IMG_JMP_Find_p1};

// An unknown state and off share index 0, so a button without a value looks like one that is off.
int32_t StateIndex(const Button& b) {
  if (b.state == BT_STATE_ON) return 1;
  if (b.state == BT_STATE_OTHER) return 2;
  return 0;
}

// What one drawing of a button uses.
struct Look {
  int32_t image;  // GraphicsImageId, -1 none
  RgbColor colour;
  int32_t dx, dy, font;
};

// A lit state is tested before greying, so a button that is on keeps its black label even while
// greyed.
RgbColor TextColour(const Button& b) {
  if (b.state == BT_STATE_ON || b.state == BT_STATE_OTHER) return kBlack;
  return Greyed(b) ? kGrey : kWhite;
}

int32_t JumpImage(const Button& b, const JumpImages& images) {
  if (Greyed(b)) return images.dis;
  return Pressed(b) ? images.p1 : images.p0;
}

// Chooses image, text colour, label offset and font from type, state, pressed look, greying and
// selection, and draws nothing itself. Draw variants can therefore ask for the look of another
// type by changing b.type around the call. A type without a case keeps image -1, which DrawBody
// takes as no picture.
Look GenericLook(const Button& b) {
  Look k = {-1, TextColour(b), 10, 12, kLabelFont};
  const int32_t p = Pressed(b);
  const bool g = Greyed(b);
  const int32_t on = On(b) ? 1 : 0;
  switch (b.type) {
    case BT_TOGGLE:
    case BT_SELECT:
    case BT_SELECT_CLEAR:
      // Without a knob link the image has three states. With a link the third index is the
      // selection instead, so the user can see whose knobs are shown.
      if (!b.link.IsSet()) k.image = g ? kTglDis[StateIndex(b)] : kTgl[p][StateIndex(b)];
      else if (g) k.image = on ? IMG_TGA_o1_dis : IMG_TGA_o0_dis;
      else k.image = kTga[p][on][Selected(b) ? 1 : 0];
      break;
    case BT_MOMENTARY:
      if (g) {
        k.image = IMG_EXE_dis;
      } else if (p) {
        // A pressed button shows the lit picture whatever its state; the state counts only once it
        // is released.
        k.image = IMG_EXE_p1o1;
        k.colour = kBlack;
      } else {
        k.image = kExe[0][on];
      }
      break;
    case BT_TOGGLE_EXEC: k.image = g ? IMG_EXE_dis : kExe[p][on]; break;
    case BT_JUMP: k.image = JumpImage(b, kJump); break;
    case BT_JUMP_10KEY: k.image = JumpImage(b, kJump10); break;
    case BT_JUMP_KEY: k.image = JumpImage(b, kJumpKey); break;
    case BT_JUMP_POPUP: k.image = JumpImage(b, kJumpPop); break;
    case BT_FIND: k.image = JumpImage(b, kJumpFind); break;
    case BT_SELECT_ONLY:
      if (g) {
        k.image = IMG_TGA_o0_dis;
      } else if (build::FourMe && CurrentPageId == kTallyGpiOutputPage &&
                 (b.state == BT_STATE_ON || b.state == BT_STATE_OFF)) {
        // This page lights its select buttons from their state, not from the selection.
        if (b.state == BT_STATE_ON) {
          k.image = kTga[p][1][1];
          k.colour = kBlack;
        } else {
          // A selected button that is off keeps the unpressed picture even while it is touched.
          k.image = Selected(b) ? IMG_TGA_p0o0a0 : kTga[p][0][0];
          k.colour = kWhite;
        }
      } else if (Selected(b)) {
        // Elsewhere this type lights from the selection alone, because its item value does not
        // decide its look.
        k.image = kTga[p][1][1];
        k.colour = kBlack;
      } else {
        k.image = kTga[p][0][0];
      }
      break;
    case BT_LOCAL_TAB:
      k.image = g ? IMG_TAB_dis : (p ? IMG_TAB_p1 : IMG_TAB_p0);
      k.dy = 10;
      k.font = kTabFont;
      break;
    case BT_PULLDOWN:
      if (g) {
        k.image = IMG_PD_dis;
        k.colour = kPulldownGrey;
      } else {
        k.image = kPd[p][on];
        if (b.label && std::strcmp(b.label, "Register") == 0) k.colour = kOrange;
      }
      k.dy = 6;
      k.font = kTabFont;
      break;
    case BT_PULLDOWN_LEFT:
      if (g) {
        k.image = IMG_PD_dis;
        k.colour = kPulldownGrey;
      } else {
        k.image = kPdl[p][on];
      }
      k.font = kTabFont;
      break;
    case BT_ARROW_RIGHT:
    case BT_ARROW_LEFT: {
      const bool right = b.type == BT_ARROW_RIGHT;
      if (g) {
        // Greyed arrows use the same picture as released arrows that are off, so only the label
        // colour can tell them apart.
        k.image = right ? IMG_TRR_p0o0 : IMG_TRL_p0o0;
      } else if (p) {
        k.image = right ? IMG_TRR_p1o1 : IMG_TRL_p1o1;
        k.colour = kBlack;
      } else if (on) {
        k.image = right ? IMG_TRR_p0o1 : IMG_TRL_p0o1;
      } else {
        k.image = right ? IMG_TRR_p0o0 : IMG_TRL_p0o0;
      }
      k.dy = 30;
      break;
    }
    default: break;
  }
  return k;
}

// A hidden button leaves the work-area colour in its place.
bool DrawHidden(Button& b) {
  // True tells the caller that the place has been painted and nothing more may be drawn. Draw
  // procedures ask this first, since otherwise the button's picture would appear again over the
  // cleared area.
  if (b.inhibit != BT_HIDDEN) return false;
  Fill_RectUpd(b.x0, b.y0, b.x1, b.y1, kWorkArea);
  b.redraw = 0;
  return true;
}

// The label is laid out within the picture's size, or within the button's rectangle when there is
// no picture. Both corners belong to the rectangle, hence the + 1: x0 10 and x1 94 make 85 pixels.
void ImageSize(const Button& b, SDL_Surface* image, int32_t* w, int32_t* h) {
  if (image) {
    *w = image->w;
    *h = image->h;
  } else {
    *w = b.x1 - b.x0 + 1;
    *h = b.y1 - b.y0 + 1;
  }
}

bool ShowsDebugMark(const Button& b) {
  switch (b.type) {
    case BT_TOGGLE: case BT_SELECT: case BT_SELECT_CLEAR: case BT_TOGGLE_EXEC: case BT_LOCAL_TAB:
    case BT_ARROW_RIGHT: case BT_ARROW_LEFT: case BT_FIND:
      return true;
    default: return false;
  }
}

// The image, the label (or its symbol) and the marks; the screen is updated by Finish.
void DrawBody(Button& b, const Look& k, bool undecided_when_greyed = false) {
  SDL_Surface* image = k.image >= 0 ? Graphics_Image(k.image) : nullptr;
  Blit_Surface(b.x0, b.y0, image);
  int32_t w = 0, h = 0;
  ImageSize(b, image, &w, &h);
  const int32_t p = Pressed(b);
  // The order of this test matters, as BT_DrawSymbol draws when it is called. A label beginning
  // with '_' is tried as a symbol first, and only an unknown name (-1) is then written as plain
  // text.
  if (b.label && (b.label[0] != '_' || BT_DrawSymbol(b, k.colour) == -1)) {
    if (b.type == BT_ARROW_RIGHT || b.type == BT_ARROW_LEFT)
      Draw_TextCentered(b.x0 + k.dx + p, b.y0 + k.dy + p, b.x0 + w - 1 - k.dx + p, b.y0 + h - 1 + p,
                        b.label, k.font, k.colour);
    else
      Draw_TextWrap(b.x0 + k.dx + p, b.y0 + k.dy + p, w - k.dx - p, h - k.dy - p, b.label, k.font,
                    k.colour, 0);
  }
  // In debug mode a "?" marks a button whose state is still unknown, for instance after a rebind
  // in button_ops has reset it.
  if (GL_DebugMode && ShowsDebugMark(b) && b.state == BT_STATE_NONE)
    Draw_Text(b.x0 + 70, b.y0 + 35, "?", kMarkFont, kDebugMark);
  if (b.undecided && (!Greyed(b) || undecided_when_greyed))
    Draw_Text(b.x0 + 15 + p, b.y0 + 50 + p, "Undecided", kMarkFont, kUndecided);
}

// Clearing the redraw flag comes with the screen update, so a draw procedure that paints by itself
// must still end here.
int32_t Finish(Button& b) {
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
  b.redraw = 0;
  return 0;
}

void Icon(int32_t image, int32_t x, int32_t y) { Blit_Surface(x, y, Graphics_Image(image)); }

// Draws as a type-4 button of the same state.
void DrawAsExecute(Button& b) {
  // Both GenericLook and DrawBody read the type, so it stays swapped for the two calls and is put
  // back before anything else can see it.
  const int32_t type = b.type;
  b.type = BT_MOMENTARY;
  const Look k = GenericLook(b);
  DrawBody(b, k);
  b.type = type;
}

// ---- Updates ----------------------------------------------------------------------------------------

// A new greyed flag: a change is drawn, and greying the selected button deselects it.
void SetGreyed(Button& b, bool greyed) {
  const int32_t inhibit = greyed ? BT_GREYED : BT_RELEASED;
  // An unchanged flag ends the call, so repeated condition values cause neither a redraw nor
  // another deselection.
  if (b.inhibit == inhibit) return;
  b.inhibit = inhibit;
  b.redraw = 1;
  if (greyed && Selected(b)) BT_Deselect();
}

// Item 0 is left out because it carries the button's own value; items 1 to 7 are the conditions.
bool AnyConditionMatches(const Button& b) {
  for (int32_t i = 1; i < BT_ITEMS; ++i)
    if (b.item[i].match) return true;
  return false;
}

// The lit state becomes on: a button with a knob link that was just touched, with nothing
// selected, becomes the selected one.
void TurnOn(Button& b) {
  b.state = BT_STATE_ON;
  // The test for the last touched button keeps values that arrive for other buttons from opening
  // their knobs, and an existing selection is never taken over.
  if (b.link.IsSet() && b.id == BT_GetLastTouched() && BT_GetSelected() == -1) BT_SelectWithKnobs(b);
}

// Turns the button's own value into its state. Types without a case, such as jumps, keep their
// state and are only redrawn.
void UpdateItem0(Button& b, const char* value) {
  switch (b.type) {
    case BT_TOGGLE:
      // Only the exact text "true" lights a toggle; any other text, an empty one included, turns
      // it off.
      if (std::strcmp(value, "true") == 0) {
        TurnOn(b);
      } else {
        b.state = BT_STATE_OFF;
        // A toggle whose link is select-only stays selected when it goes off. The select types
        // below have no such exception.
        if (Selected(b) && !b.link.IsSelectOnly()) BT_Deselect();
      }
      break;
    case BT_SELECT:
    case BT_SELECT_CLEAR:
      // Buttons that share a path light one at a time: after the value "Chroma" the button bound
      // to "#Chroma" is on, and those bound to other values go off.
      if (std::strcmp(value, b.item[0].value) == 0) {
        TurnOn(b);
      } else {
        b.state = BT_STATE_OFF;
        if (Selected(b)) BT_Deselect();
      }
      break;
    case BT_TOGGLE_EXEC:
    case BT_PULLDOWN:
    case BT_PULLDOWN_LEFT:
    case BT_ARROW_RIGHT:
    case BT_ARROW_LEFT:
      b.state = std::strcmp(value, "true") == 0 ? BT_STATE_ON : BT_STATE_OFF;
      break;
    default: break;
  }
  b.redraw = 1;
}

// ---- Key priority -------------------------------------------------------------------------------------

constexpr int32_t kPriorityPositions = 4;
constexpr int32_t kPriorityGroupIds = 81;   // the group selectors start here
// Four digits with commas between them, "1,2,3,4", are 7 characters.
constexpr size_t kPriorityText = 7;         // the other group's text in the value
// The 7 characters of the first table and one comma come before it. In "1,2,3,4,2,1,3,4" the
// second table has its digits at 8, 10, 12 and 14.
constexpr size_t kPriorityDigits2 = 8;      // where the second table's digits start

// The button ids carry their meaning: the upper part is the position and the low four bits are the
// key. Id 36 (0x24) is key 4 at position 2. Ids on a key priority page cannot be changed freely.
int32_t PositionOf(int32_t id) { return id >> 4; }
int32_t KeyOf(int32_t id) { return id & 15; }
bool InGroup(int32_t n) { return n >= 1 && n <= kPriorityPositions; }

// The position digit of a key in a received value, 0 when the value has none there.
int32_t DigitAt(const char* value, size_t index) {
  // A value that is too short and a character that is not a digit both give 0, so callers need
  // only one test for a missing position.
  if (std::strlen(value) <= index) return 0;
  const char c = value[index];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The four new positions after the pressed button's key moved to its position. Only positions and
// keys 1..4 of the lit buttons take part; a key no lit button holds keeps the position of its digit
// in the received value (digits from `first`), else its own number.
bool NewPositions(const Button& pressed, size_t first, int32_t positions[kPriorityPositions + 1]) {
  const int32_t P = PositionOf(pressed.id);
  const int32_t K = KeyOf(pressed.id);
  if (!InGroup(P) || !InGroup(K)) return false;
  // order[position] is the key lit there, with -1 for none. Index 0 is unused so that positions
  // can be used as they are.
  int32_t order[kPriorityPositions + 1] = {-1, -1, -1, -1, -1};
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    const Button& b = BTObjects[n];
    // The group selectors begin at id 81 and can be lit too; read as position and key, their ids
    // would spoil the order.
    if (b.id >= kPriorityGroupIds || b.state != BT_STATE_ON) continue;
    if (InGroup(PositionOf(b.id)) && InGroup(KeyOf(b.id))) order[PositionOf(b.id)] = KeyOf(b.id);
  }
  int32_t q = 1;
  for (int32_t j = 1; j <= kPriorityPositions; ++j)
    if (order[j] == K) q = j;
  // The key leaves position q and enters P, and the keys between move one place towards the gap.
  // With keys 1, 2, 3, 4 in order, pressing key 4 at position 2 (q 4, P 2) gives 1, 4, 2, 3.
  if (P < q) {
    // This loop runs from the gap down to P; the other direction would copy one key over all the
    // places between.
    for (int32_t j = q; j > P; --j) order[j] = order[j - 1];
    order[P] = K;
  } else if (P > q) {
    for (int32_t j = q; j < P; ++j) order[j] = order[j + 1];
    order[P] = K;
  }
  const char* received = pressed.item[0].received;
  // The order is turned round for the server, which gets a position for each key. The order 1, 4,
  // 2, 3 becomes positions 1, 3, 4, 2 for keys 1 to 4. Element 0 of the result is not filled.
  for (int32_t key = 1; key <= kPriorityPositions; ++key) {
    positions[key] = 0;
    for (int32_t j = 1; j <= kPriorityPositions; ++j)
      if (order[j] == key) positions[key] = j;
    if (positions[key] == 0) {
      // Digits stand two characters apart: key 3 of the second table is at 8 + 2 * 2 = 12.
      const int32_t digit = DigitAt(received, first + 2 * static_cast<size_t>(key - 1));
      positions[key] = digit != 0 ? digit : key;
    }
  }
  return true;
}

void UpdatePriority(Button& b, const char* value, size_t first) {
  // A value shorter than one whole table is ignored, and the button keeps the state it had.
  if (std::strlen(value) < kPriorityText) return;
  const int32_t key = KeyOf(b.id);
  if (key < 1) return;
  const size_t index = first + 2 * static_cast<size_t>(key - 1);
  if (index >= std::strlen(value)) return;
  // The digit of the button's key names the position where it must light. With "1,3,4,2" key 4 has
  // digit 2, so id 36 (position 2) goes on and the key 4 buttons at other positions go off.
  const int32_t state = value[index] - '0' == PositionOf(b.id) ? BT_STATE_ON : BT_STATE_OFF;
  if (state != b.state) {
    b.state = state;
    b.redraw = 1;
  }
}

// ---- Region pull-downs --------------------------------------------------------------------------------

constexpr const char* kStorage[] = {"HDD", "Memory\nCard"};
const char* const kDirectory[] = {
    "System", BT_DirectoryTexts[0], BT_DirectoryTexts[1], BT_DirectoryTexts[2],
    BT_DirectoryTexts[3], BT_DirectoryTexts[4], BT_DirectoryTexts[5], BT_DirectoryTexts[6]};
const char* const kEffectRegion[] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P",
    BT_EffectRegionTexts[0], BT_EffectRegionTexts[1], BT_EffectRegionTexts[2],
    BT_EffectRegionTexts[3], BT_EffectRegionTexts[4], BT_EffectRegionTexts[5],
    BT_EffectRegionTexts[6], BT_EffectRegionTexts[7], BT_EffectRegionTexts[8],
    BT_EffectRegionTexts[9], BT_EffectRegionTexts[10], BT_EffectRegionTexts[11],
    BT_EffectRegionTexts[12], BT_EffectRegionTexts[13], BT_EffectRegionTexts[14],
    BT_EffectRegionTexts[15], BT_EffectRegionTexts[16], BT_EffectRegionTexts[17],
    BT_EffectRegionTexts[18], BT_EffectRegionTexts[19], BT_EffectRegionTexts[20]};
const char* const kRegionAll[] = {
    "M/E-1", "M/E-2", "M/E-3", "P/P",
    BT_RegionAllTexts[0], BT_RegionAllTexts[1], BT_RegionAllTexts[2], BT_RegionAllTexts[3],
    BT_RegionAllTexts[4], BT_RegionAllTexts[5], BT_RegionAllTexts[6], BT_RegionAllTexts[7],
    BT_RegionAllTexts[8], BT_RegionAllTexts[9], BT_RegionAllTexts[10], BT_RegionAllTexts[11],
    BT_RegionAllTexts[12], BT_RegionAllTexts[13], BT_RegionAllTexts[14], BT_RegionAllTexts[15]};
constexpr const char* kRegionMe[] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr const char* kKeyAll[] = {"Key1", "Key2", "Key3", "Key4"};

struct PulldownRow {
  const char* name;
  int32_t columns, rows;
  const char* const* entries;
};
// The name is compared with the whole item-0 path of the pressed button. Columns times rows must
// equal the number of entries, because no other count is passed to the box: 5 by 5 for the effect
// regions is 4 fixed names and 21 texts.
const PulldownRow kPulldowns[] = {
    {"Storage L", 1, 2, kStorage},       {"Storage R", 1, 2, kStorage},
    {"Directory L", 1, 8, kDirectory},   {"Directory R", 1, 8, kDirectory},
    {"Effect Region1", 5, 5, kEffectRegion}, {"Effect Region2", 5, 5, kEffectRegion},
    {"Region All1", 5, 4, kRegionAll},   {"Region All2", 5, 4, kRegionAll},
    {"Region ME1", 1, 4, kRegionMe},     {"Region ME2", 1, 4, kRegionMe},
    {"Key All1", 1, 4, kKeyAll},         {"Key All2", 1, 4, kKeyAll},
};

// ---- M/E jumps ------------------------------------------------------------------------------------


int32_t PressMeJump(Button& b) {
  // The value is a page id in hexadecimal. The offset for the bank in the page title is added, so
  // one button record can serve several banks.
  uint32_t page = static_cast<uint32_t>(std::strtoul(b.item[0].value, nullptr, 16));
  page += PageId_BankOffset(Page_TitlePart(0));
  RequestedPageId = page;
  return 0;
}

// ---- Corner pinning and split knobs -------------------------------------------------------------------

int32_t g_pinning = 0;
// Index into kCorner: 0 to 3 are the single corners, 4 moves all corners together.
int32_t g_corner = 1;

// The ranges written here are not the final ones: BuildCornerKnobs sets those of knobs 1 and 2
// again for the current picture format.
constexpr KnobRecord kCorner[5][3] = {
    {{1, "Pos X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@TopLeftPosX", 0},
     {2, "Pos Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@TopLeftPosY", 0}, {}},
    {{1, "Pos X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@TopRightPosX", 0},
     {2, "Pos Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@TopRightPosY", 0}, {}},
    {{1, "Pos X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@BottomLeftPosX", 0},
     {2, "Pos Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@BottomLeftPosY", 0}, {}},
    {{1, "Pos X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@BottomRightPosX", 0},
     {2, "Pos Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@BottomRightPosY", 0}, {}},
    {{1, "Pos X", 2, -32, 32, "~@Corner Pinning@Corner Marker Select@AllPosX", 0},
     {2, "Pos Y", 2, -18, 18, "~@Corner Pinning@Corner Marker Select@AllPosY", 0}, {}},
};
constexpr KnobRecord kCornerDensity = {4, "Density", 2, 0, 100, "~@Video Through@Density", 0};
constexpr KnobRecord kCornerZoom = {5, "Zoom", 2, 1, 16, "~@Zoom Enable@Zoom", 0};

void BuildCornerKnobs() {
  if (g_pinning) {
    NB_Create(kCorner[g_corner], "Corner\nPinning");
    NB_PushTable2(&kCornerDensity);
    // Zoom goes with a single corner only; for all corners together (4) its knob is taken out
    // again.
    if (g_corner < 4) NB_PushTable2(&kCornerZoom);
    else NB_PopTable2(&kCornerZoom);
  } else {
    NB_ClearTable();
  }
  // The limits follow the picture's shape, so this comes after the table is built from records
  // with fixed ranges. In HD, 32 by 18 is 16:9 and 24 by 18 is 4:3; otherwise 8 by 4.5 is 16:9 and
  // 8 by 6 is 4:3.
  if (DmeRefIsHd) {
    NB_SetRange(1, DmeRefAspect ? -32 : -24, DmeRefAspect ? 32 : 24);
    NB_SetRange(2, -18, 18);
  } else {
    NB_SetRange(1, -8, 8);
    NB_SetRange(2, DmeRefAspect ? -4.5 : -6, DmeRefAspect ? 4.5 : 6);
  }
}

// Split knobs by direction: "H", "V", "H&V" while the pressed button is off, -8..8 while it is on.
#define SK_SPLIT(name, area, lo, hi)                                   \
  constexpr KnobRecord name[] = {{1, "Radius", 2, 0, 100, area "@Radius", 0},     \
                                 {2, "Offset", 2, -100, 100, area "@Offset", 0},  \
                                 {3, "Angle", 2, lo, hi, area "@Angle", 0},       \
                                 {}}
// The three directions differ in the angle's range only. The area must be a literal, since the
// macro joins it with "@Radius", "@Offset" and "@Angle".
SK_SPLIT(kPageTurnH, "~@Page Turn", -0.25, 0.25);
SK_SPLIT(kPageTurnV, "~@Page Turn", -0.5, 0);
SK_SPLIT(kPageTurnHV, "~@Page Turn", -0.25, 0);
SK_SPLIT(kPageTurnOn, "~@Page Turn", -8, 8);
SK_SPLIT(kRollH, "~@Roll", -0.25, 0.25);
SK_SPLIT(kRollV, "~@Roll", -0.5, 0);
SK_SPLIT(kRollHV, "~@Roll", -0.25, 0);
SK_SPLIT(kRollOn, "~@Roll", -8, 8);
#undef SK_SPLIT

// The id of the button that must be selected for a split press to change the knob table.
constexpr int32_t kSplitSelected = 17;

int32_t PressSplit(Button& b, bool roll) {
  if (BT_GetSelected() == kSplitSelected) {
    const char* label = b.label ? b.label : "";
    const KnobRecord* table = roll ? kRollOn : kPageTurnOn;
    // The state here is still the one before the press. A button that is off is about to go on and
    // gets the narrow angle range of its direction, while one that is on is about to go off and
    // gets -8 to 8. An unknown label also keeps the wide range.
    if (!On(b)) {
      if (std::strcmp(label, "H") == 0) table = roll ? kRollH : kPageTurnH;
      else if (std::strcmp(label, "V") == 0) table = roll ? kRollV : kPageTurnV;
      else if (std::strcmp(label, "H&V") == 0) table = roll ? kRollHV : kPageTurnHV;
    }
    NB_Create(table, roll ? "Roll" : "Page Turn");
  }
  // The knob table is only display; the change itself is sent by the generic press, even when no
  // table was built.
  return BT_DefaultPress(b);
}

// ---- DME wipe positions ---------------------------------------------------------------------------

struct Span {
  int32_t lo, hi;
};
// Both ends of a span belong to it, so {1031, 1031} allows one pattern.
constexpr Span kPositionPatterns[] = {{1031, 1031}, {1201, 1208}, {1221, 1224}, {1251, 1251},
                                      {1381, 1381}, {1391, 1391}, {1393, 1394}, {1396, 1396},
                                      {1901, 1999}};
constexpr Span kSizePatterns[] = {{1201, 1208}, {1221, 1224}, {1251, 1251}, {1901, 1999}};

template <size_t N>
bool Allowed(const Span (&spans)[N], const char* value) {
  int32_t n = std::atoi(value);
  // Numbers above 7000 are looked up as the pattern 6000 lower: 7201 is tested as 1201. Text that
  // is not a number reads as 0, which no span contains.
  if (n > 7000) n -= 6000;
  for (const Span& s : spans)
    if (n >= s.lo && n <= s.hi) return true;
  return false;
}

template <size_t N>
int32_t UpdateWipePattern(Button& b, int32_t item, const char* path, const char* value,
                          const Span (&spans)[N]) {
  if (item != 1 && item != 2) return BT_DefaultUpdate(b, item, path, value);
  // The pattern number is always taken from item 1, also when item 2 is the one that changed.
  if (Allowed(spans, b.item[1].received)) {
    SetGreyed(b, false);
    // The result is kept in item 1's match flag as well, because a later update of items 3 to 7
    // goes through AnyConditionMatches and would otherwise undo the greying.
    b.item[1].match = 0;
  } else {
    SetGreyed(b, true);
    b.item[1].match = 1;
  }
  return 0;
}

bool Match(const Button& b, int32_t i) { return b.item[i].match != 0; }

// Items 1..7 grey the button by a rule of their own; item 0 is generic.
template <typename Rule>
int32_t UpdateByRule(Button& b, int32_t item, const char* path, const char* value, Rule rule) {
  // The rule replaces the generic "any condition greys". It is given the whole button, so it can
  // use match flags and received texts together.
  if (item == 0) return BT_DefaultUpdate(b, item, path, value);
  SetGreyed(b, rule(b));
  return 0;
}

}  // namespace

// ---- The generic trio ------------------------------------------------------------------------------

int32_t BT_DefaultPress(Button& b) {
  // The button's state is not changed here. The press only sends a command or requests a page, and
  // the look follows when the new value reaches the update procedure.
  switch (b.type) {
    case BT_MOMENTARY: case BT_LOCAL_TAB: case BT_PULLDOWN: case BT_PULLDOWN_LEFT:
    case BT_ARROW_RIGHT: case BT_ARROW_LEFT:
      // Every component draws its pending requests before the page reacts.
      DispatchMessage(MSG_TICK, 0, 0, 0, 0);
      break;
    default: break;
  }
  const ButtonItem& it = b.item[0];
  // A LOCAL path is the panel's own, so nothing is sent and 1 is returned instead of 0. The tick
  // above has already run by then.
  if (BT_IsLocalPath(it.path)) return 1;
  switch (b.type) {
    case BT_TOGGLE:
    case BT_TOGGLE_EXEC:
      // The put carries the opposite of the shown state; a toggle whose state is still unknown
      // counts as off and sends true.
      Net_SendCommandF(On(b) ? "put %s#false" : "put %s#true", it.path);
      break;
    case BT_SELECT: Net_SendCommandF("put %s#%s", it.path, it.value); break;
    case BT_SELECT_CLEAR:
      // Pressing the lit button again clears the choice: the server gets "null" in place of the
      // button's value.
      if (On(b)) Net_SendCommandF("put %s#null", it.path);
      else Net_SendCommandF("put %s#%s", it.path, it.value);
      break;
    case BT_MOMENTARY: Net_SendCommandF("put %s#true", it.path); break;
    case BT_JUMP:
    case BT_JUMP_10KEY:
    case BT_JUMP_KEY:
    case BT_JUMP_POPUP: {
      uint32_t page = static_cast<uint32_t>(std::strtoul(it.value, nullptr, 16));
      // The number is hexadecimal, and strtoul accepts the leading '+', so "+12" gives 0x12, which
      // PageId_Adjust then changes before it is requested.
      if (it.value[0] == '+') PageId_Adjust(&page);
      RequestedPageId = page;
      break;
    }
    default: break;
  }
  return 0;
}

int32_t BT_DefaultDraw(Button& b) {
  if (DrawHidden(b)) return 0;
  DrawBody(b, GenericLook(b));
  return Finish(b);
}

int32_t BT_DefaultUpdate(Button& b, int32_t item, const char* path, const char* value) {
  if (!value) value = "";
  if (item == 0) {
    UpdateItem0(b, value);
    return 0;
  }
  // Greying comes first because it may deselect the button; the knob step below then no longer
  // applies to it.
  SetGreyed(b, AnyConditionMatches(b));
  // The knob table follows a condition item that carries a value rather than a pattern.
  const int32_t code = b.link.Code();
  if (b.link.IsCodeOrNone() && Selected(b) && item >= 0 && item < BT_ITEMS &&
      b.item[item].value[0] == '\0' && code != 45 && code != 55 && code != 59)
    special_knob(b);
  return 0;
}

// ---- Symbols ------------------------------------------------------------------------------------------

int32_t BT_DrawSymbol(Button& b, RgbColor colour) {
  const char* label = b.label ? b.label : "";
  // The symbol moves one pixel right and down with a pressed button, as a text label does.
  const int32_t x = b.x0 + Pressed(b);
  const int32_t y = b.y0 + Pressed(b);
  if (std::strcmp(label, "_RISING") == 0) {
    Draw_HLine(x + 30, y + 15, 25, colour);
    // A length of 21 covers y + 15 to y + 35, both included, so the uprights meet the lower lines;
    // 20 would leave a gap of one pixel.
    Draw_VLine(x + 30, y + 15, 21, colour);
    Draw_VLine(x + 55, y + 15, 21, colour);
    Draw_HLine(x + 20, y + 35, 10, colour);
    Draw_HLine(x + 55, y + 35, 10, colour);
  } else if (std::strcmp(label, "_FALLING") == 0) {
    Draw_HLine(x + 30, y + 35, 25, colour);
    Draw_VLine(x + 30, y + 15, 21, colour);
    Draw_VLine(x + 55, y + 15, 21, colour);
    Draw_HLine(x + 20, y + 15, 10, colour);
    Draw_HLine(x + 55, y + 15, 10, colour);
  } else if (std::strcmp(label, "_ANY") == 0) {
    Draw_HLine(x + 22, y + 15, 10, colour);
    Draw_HLine(x + 52, y + 15, 10, colour);
    Draw_HLine(x + 22, y + 35, 10, colour);
    Draw_HLine(x + 52, y + 35, 10, colour);
    // The two diagonals are set point by point from x + 32 to x + 51, just filling the space
    // between the left lines, which end at x + 31, and the right ones, which begin at x + 52.
    for (int32_t i = 0; i < 20; ++i) {
      Draw_HLine(x + 32 + i, y + 15 + i, 1, colour);
      Draw_HLine(x + 32 + i, y + 35 - i, 1, colour);
    }
  } else if (std::strcmp(label, "_LEVEL") == 0) {
    Draw_VLine(x + 42, y + 15, 21, colour);
    Draw_HLine(x + 20, y + 35, 22, colour);
    Draw_HLine(x + 42, y + 15, 23, colour);
  } else {
    // An unknown name draws nothing, and DrawBody then writes the label as text.
    return -1;
  }
  return 0;
}

// ---- Press variants -----------------------------------------------------------------------------------

int32_t BT_PressIfNextVersion(Button& b) {
  // Below version 2 the press is swallowed without sending anything; BT_DrawIfNextVersion greys
  // the button under the same condition.
  if (GL_NextVersion < 2) return 0;
  return BT_DefaultPress(b);
}

int32_t BT_PressRegionPulldown(Button& b) {
  // As in the generic press, all components draw their pending requests first, here before the box
  // opens over the page.
  DispatchMessage(MSG_TICK, 0, 0, 0, 0);
  for (const PulldownRow& row : kPulldowns) {
    // A path that is not in the table opens nothing. The first matching row ends the search.
    if (std::strcmp(b.item[0].path, row.name) != 0) continue;
    Box_Open(BOX_PULLDOWN, row.name, row.columns, row.rows, BoxArg(row.entries), BoxArg(b.label));
    break;
  }
  return 0;
}

int32_t BT_PressKeyPriority(Button& b) {
  int32_t positions[kPriorityPositions + 1];
  if (!NewPositions(b, 0, positions)) return 0;
  // The other group's priorities follow from the ninth character on.
  char tail[kPriorityText + 1] = "";
  // The item holds both groups in one value, so the put must repeat the other group unchanged.
  // With "1,2,3,4,1,2,3,4" received, pressing id 36 sends "1,3,4,2,1,2,3,4".
  const char* received = b.item[0].received;
  if (std::strlen(received) > kPriorityDigits2) Str_CopyN(tail, received + kPriorityDigits2, kPriorityText);
  Net_SendCommandF("put %s#%d,%d,%d,%d,%s", b.item[0].path, positions[1], positions[2],
                   positions[3], positions[4], tail);
  return 0;
}

int32_t BT_PressKeyPriority2(Button& b) {
  int32_t positions[kPriorityPositions + 1];
  if (!NewPositions(b, kPriorityDigits2, positions)) return 0;
  char head[kPriorityText + 1] = "";
  // The mirror case: the first 7 characters are sent back as received, and the new positions
  // follow them.
  Str_CopyN(head, b.item[0].received, kPriorityText);
  Net_SendCommandF("put %s#%s,%d,%d,%d,%d", b.item[0].path, head, positions[1], positions[2],
                   positions[3], positions[4]);
  return 0;
}

int32_t BT_PressMeJump(Button& b) { return PressMeJump(b); }
int32_t BT_PressMeJump2(Button& b) { return PressMeJump(b); }

int32_t BT_PressPageTurnSplit(Button& b) { return PressSplit(b, false); }
int32_t BT_PressRollSplit(Button& b) { return PressSplit(b, true); }

// ---- Draw variants --------------------------------------------------------------------------------------

int32_t BT_DrawIfNextVersion(Button& b) {
  // Greying must not bring back a key the page has hidden.
  if (GL_NextVersion < 2 && b.inhibit != BT_HIDDEN) b.inhibit = BT_GREYED;
  return BT_DefaultDraw(b);
}

int32_t BT_DrawLightJump(Button& b) {
  if (DrawHidden(b)) return 0;
  // The look is built here and not by GenericLook, so the plain jump picture is used whatever type
  // the button has.
  Look k = {JumpImage(b, kJump), TextColour(b), 10, 12, kLabelFont};
  DrawBody(b, k);
  const int32_t dme = Dme_RefUnit();
  if (dme >= 0 && GL_DmeModel[dme] != 0 && b.label) {
    static const char* const kLights[DME_SPOT_LIGHTS] = {"Light 1", "Light 2", "Light 3"};
    for (int32_t n = 0; n < DME_SPOT_LIGHTS; ++n) {
      // The button is matched to its light by the label text, so renaming a label also removes its
      // bar.
      if (std::strcmp(b.label, kLights[n]) != 0 || !DmeSpotLightOn[n]) continue;
      // Three lines, y + 54 to y + 56, make one bar with a darker middle.
      Draw_HLine(b.x0 + 5, b.y0 + 54, 75, 0xE48B1B);
      Draw_HLine(b.x0 + 5, b.y0 + 55, 75, 0xC86E05);
      Draw_HLine(b.x0 + 5, b.y0 + 56, 75, 0xE48B1B);
    }
  }
  return Finish(b);
}

int32_t BT_DrawTransportIcon(Button& b) {
  if (DrawHidden(b)) return 0;
  // The button's picture must be drawn first, because the icon lies on top of it.
  DrawAsExecute(b);
  switch (b.id) {
    case 51: Icon(IMG_icon_rew, b.x0 + 30, b.y0 + 48); break;
    case 52: Icon(IMG_icon_play, b.x0 + 38, b.y0 + 48); break;
    case 53: Icon(IMG_icon_ff, b.x0 + 34, b.y0 + 48); break;
    case 54: Icon(IMG_icon_stop, b.x0 + 35, b.y0 + 49); break;
    default: break;
  }
  return Finish(b);
}

int32_t BT_DrawRecordIcon(Button& b) {
  if (DrawHidden(b)) return 0;
  DrawAsExecute(b);
  // Record is the one icon here with a picture of its own for the greyed button.
  if (b.id == 49) Icon(Greyed(b) ? IMG_icon_record2 : IMG_icon_record, b.x0 + 35, b.y0 + 48);
  else if (b.id == 50) Icon(IMG_icon_stop, b.x0 + 35, b.y0 + 49);
  return Finish(b);
}

// Same icons as BT_DrawTransportIcon, but under ids 49 to 51 and without fast forward.
int32_t BT_DrawMacroTransport(Button& b) {
  if (DrawHidden(b)) return 0;
  DrawAsExecute(b);
  switch (b.id) {
    case 49: Icon(IMG_icon_rew, b.x0 + 30, b.y0 + 48); break;
    case 50: Icon(IMG_icon_play, b.x0 + 38, b.y0 + 48); break;
    case 51: Icon(IMG_icon_stop, b.x0 + 35, b.y0 + 49); break;
    default: break;
  }
  return Finish(b);
}

int32_t BT_DrawToggleUndecided(Button& b) {
  if (DrawHidden(b)) return 0;
  const int32_t type = b.type;
  b.type = BT_TOGGLE;
  const Look k = GenericLook(b);
  // Unlike DrawAsExecute, the real type is back before DrawBody runs, so only the image and
  // colours are those of a toggle. The last argument keeps "Undecided" visible on a greyed button.
  b.type = type;
  DrawBody(b, k, true);
  return Finish(b);
}

int32_t BT_DrawFavorite(Button& b) {
  if (DrawHidden(b)) return 0;
  static const int32_t kOkini[8][2] = {
      {IMG_OKINI_1_p0, IMG_OKINI_1_p1}, {IMG_OKINI_2_p0, IMG_OKINI_2_p1},
      {IMG_OKINI_3_p0, IMG_OKINI_3_p1}, {IMG_OKINI_4_p0, IMG_OKINI_4_p1},
      {IMG_OKINI_5_p0, IMG_OKINI_5_p1}, {IMG_OKINI_6_p0, IMG_OKINI_6_p1},
      {IMG_OKINI_7_p0, IMG_OKINI_7_p1}, {IMG_OKINI_8_p0, IMG_OKINI_8_p1}};
  constexpr int32_t kMacro = 8;
  int32_t kind = Favorites_GetButtonKind(b.id);
  // An unknown kind is drawn as kind 0. This also guards kOkini, which has rows 0 to 7 only; kind
  // 8, a macro, never reaches it.
  if (kind < 0 || kind > kMacro) kind = 0;
  const int32_t p = Pressed(b);
  Look k = {-1, TextColour(b), 10, 12, kLabelFont};
  if (Greyed(b)) k.image = kind == kMacro ? IMG_EXE_dis : IMG_JMP_dis;
  else if (kind == kMacro) k.image = p ? IMG_EXE_p0o1 : IMG_EXE_p0o0;
  else k.image = kOkini[kind][p];
  DrawBody(b, k);
  return Finish(b);
}

int32_t BT_DrawTab(Button& b) {
  // A hidden key is not drawn and takes no touch: its place must not show a tab.
  if (DrawHidden(b)) return 0;
  const int32_t p = Pressed(b);
  const int32_t image = Greyed(b) ? IMG_TAB_dis : (p ? IMG_TAB_p1 : IMG_TAB_p0);
  Blit_Surface(b.x0, b.y0, Graphics_Image(image));
  // The label is cut at 83 pixels and stays white even when greyed; the picture alone shows that
  // the tab is disabled.
  if (b.label) Draw_TextClip(b.x0 + 10 + p, b.y0 + 10 + p, kTabClip, b.label, kTabFont, kWhite);
  return Finish(b);
}

int32_t BT_DrawKeyPriority(Button& b) {
  if (DrawHidden(b)) return 0;
  const int32_t p = Pressed(b);
  const int32_t on = On(b) ? 1 : 0;
  const int32_t image = Greyed(b) ? (on ? IMG_TGL_o1_dis : IMG_TGL_o0_dis) : kTgl[p][on];
  Blit_Surface(b.x0, b.y0, Graphics_Image(image));
  char label[kPriorityText + 1] = "";
  // The label is cut to 7 characters in a buffer of its own, so that the change below does not
  // touch the page's text.
  Str_CopyN(label, b.label ? b.label : "", kKeyPriorityLabel);
  // The keys of the PGM/PST bank are its DSKs.
  const char* bank = Page_TitlePart(0);
  // Just the first three characters are replaced and the number after them stays: "Key1" becomes
  // "DSK1". The length test keeps the copy from running over the end of a shorter label.
  if (bank && std::strcmp(bank, "PGM/PST") == 0 && std::strlen(label) >= 3) std::memcpy(label, "DSK", 3);
  const RgbColor colour = on ? kBlack : (Greyed(b) ? kGrey : kWhite);
  Draw_Text(b.x0 + 10 + p, b.y0 + 12 + p, label, kLabelFont, colour);
  return Finish(b);
}

// ---- Update variants ------------------------------------------------------------------------------------

int32_t BT_UpdateNone(Button&, int32_t, const char*, const char*) { return 0; }

int32_t BT_UpdateKeyPriority(Button& b, int32_t item, const char* path, const char* value) {
  if (item != 0) return BT_DefaultUpdate(b, item, path, value);
  // A missing value becomes an empty text, which UpdatePriority ignores, so the button stays as it
  // is.
  UpdatePriority(b, value ? value : "", 0);
  return 0;
}

int32_t BT_UpdateKeyPriority2(Button& b, int32_t item, const char* path, const char* value) {
  if (item != 0) return BT_DefaultUpdate(b, item, path, value);
  UpdatePriority(b, value ? value : "", kPriorityDigits2);
  return 0;
}

int32_t BT_UpdateKeyDrop(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateByRule(b, item, path, value, [](const Button& x) {
    // Items 1 and 4 each grey the button alone, while items 2 and 3 do so only together.
    return Match(x, 1) || (Match(x, 2) && Match(x, 3)) || Match(x, 4);
  });
}

int32_t BT_UpdateMatteAdjust(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateByRule(b, item, path, value, [](const Button& x) {
    // One match is not enough here: item 1, one of items 2 and 3, and one of items 4 and 5 must
    // all hold. With 1, 2 and 3 matching the button stays usable.
    return Match(x, 1) && (Match(x, 2) || Match(x, 3)) && (Match(x, 4) || Match(x, 5));
  });
}

int32_t BT_UpdateGraphic(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateByRule(b, item, path, value,
                      [](const Button& x) { return Match(x, 1) && Match(x, 2); });
}

int32_t BT_UpdateFreezeTiming(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateByRule(b, item, path, value, [](const Button& x) {
    // A received text beginning with 't' in item 3 greys the button whatever the DME is; the match
    // flags play no part in this rule.
    if (x.item[3].received[0] == 't') return true;
    const int32_t bits = Dme_RefModelBits();
    const int32_t mode = Dme_RefMode();
    const bool mode35 = mode == 3 || mode == 5;
    const bool f130 = Dme_OkUnitHasFunction130() == 1;
    // The bits are compared as a whole and not masked, so a value with two bits set, such as 12,
    // fits none of these lines and is left to the last check.
    if (bits == 8 && (mode35 || f130 || mode == 6)) return true;
    if (bits == 4 && mode35) return true;
    if (bits == 64 && (mode35 || f130)) return true;
    if (build::FourMe && bits == 128 && mode35) return true;
    return Dme_IsModel64Mode6() == 1;
  });
}

int32_t BT_UpdateKeyEdge(Button& b, int32_t item, const char* path, const char* value) {
  if (item != 1 && item != 2) return BT_DefaultUpdate(b, item, path, value);
  const bool chroma_edge =
      b.item[1].received[0] == 't' && std::strcmp(b.item[2].received, "Chroma") == 0;
  SetGreyed(b, chroma_edge);
  // Kept in item 1's flag so that a later update of another condition, which looks at the match
  // flags, comes to the same result.
  b.item[1].match = chroma_edge ? 1 : 0;
  return 0;
}

int32_t BT_UpdateDmeWipePosition(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateWipePattern(b, item, path, value, kPositionPatterns);
}

// The list is shorter than the one for positions: 1031, 1381, 1391, 1393, 1394 and 1396 allow a
// position but no size.
int32_t BT_UpdateDmeWipeSize(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateWipePattern(b, item, path, value, kSizePatterns);
}

int32_t BT_UpdateDmeWipeAdjust(Button& b, int32_t, const char*, const char*) {
  // The rule runs for every item, item 0 included, so this button's lit state is never changed by
  // an update.
  SetGreyed(b, Match(b, 1) && Match(b, 2));
  return 0;
}

int32_t BT_UpdateShadowSource(Button& b, int32_t item, const char* path, const char* value) {
  if (item != 1 && item != 2) return BT_DefaultUpdate(b, item, path, value);
  // The Ch5-Ch8 buttons follow the second combine group.
  const char* p0 = b.item[0].path;
  const bool second = std::strstr(p0, "Ch5") || std::strstr(p0, "Ch6") || std::strstr(p0, "Ch7") ||
                      std::strstr(p0, "Ch8");
  const int32_t first_channel = second ? 5 : 1;  // Ch6..Ch8 or Ch2..Ch4 at indexes n..n+2
  bool any_off = false;
  for (int32_t ch = first_channel; ch < first_channel + 3; ++ch)
    if (!GlobalEffectCombine[ch]) any_off = true;
  // With any of the three channels not combined, item 1 alone greys the button. When all three are
  // combined, items 1 and 2 must both match.
  SetGreyed(b, any_off ? Match(b, 1) : Match(b, 1) && Match(b, 2));
  return 0;
}

int32_t BT_UpdateLightPattern(Button& b, int32_t item, const char* path, const char* value) {
  return UpdateByRule(b, item, path, value, [](const Button& x) {
    // The rule is turned round: the button is usable only while item 1 begins with 't' and item 2
    // is "null". Until both have arrived it is greyed.
    return !(x.item[1].received[0] == 't' && std::strcmp(x.item[2].received, "null") == 0);
  });
}

int32_t BT_UpdateCornerPinning(Button& b, int32_t item, const char* path, const char* value) {
  if (item != 0) return BT_DefaultUpdate(b, item, path, value);
  if (!value) value = "";
  if (b.type == BT_TOGGLE) {
    b.state = value[0] == 't' ? BT_STATE_ON : BT_STATE_OFF;
    // The page's other toggles only change their own state; id 17 is the one that brings up or
    // clears the knobs.
    if (b.id == 17) g_pinning = value[0] == 't' ? 1 : 0;
  } else if (b.type == BT_SELECT || b.type == BT_SELECT_CLEAR) {
    if (std::strcmp(value, b.item[0].value) == 0) {
      b.state = BT_STATE_ON;
      // Only the button that goes on sets the corner. One that goes off leaves it alone, so the
      // values may arrive in any order without losing the choice.
      switch (b.id) {
        case 33: g_corner = 0; break;
        case 34: g_corner = 1; break;
        case 49: g_corner = 2; break;
        case 50: g_corner = 3; break;
        case 51: g_corner = 4; break;
        default: break;
      }
    } else {
      b.state = BT_STATE_OFF;
    }
  }
  b.redraw = 1;
  // The table is rebuilt after each item-0 value from g_pinning and g_corner, so both must be up
  // to date before this call.
  BuildCornerKnobs();
  return 0;
}
