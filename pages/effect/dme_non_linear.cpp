// The DME Non-Linear/Corner Pin pages: the type table and the Corner Pinning buttons, then the
// page code: the type grid (pictures loaded once, cells drawn at ticks, presses, the server's type
// value that selects a cell and opens the pressed type's sub-page), the type sub-pages and Corner
// Pinning.
#include "pages/effect/dme_non_linear.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/dme_frame.h"

// ---- Type table and Corner Pinning buttons ------------------------------------------------------------

namespace {
constexpr NonLinearType Type(const char* label, const char* stem, const char* value, uint32_t sub_page) {
  return NonLinearType{label, stem, value, sub_page, 0, 0, 0, 0, 0, nullptr, 0, 0, 0};
}
constexpr NonLinearType BlankCell(uint32_t sub_page) { return Type("", "", "", sub_page); }
}  // namespace

// The sub-page ids carry the type number as decimal digits in the low byte.
NonLinearType NonLinearTypeTable[DME_NON_LINEAR_CELLS] = {
    Type("Wave", "wave", "Wave", 0x41410001),
    Type("Mosaic\nGlass", "mosaicglass", "Mosaic Glass", 0x41410002),
    Type("Flag", "flag", "Flag", 0x41410003),
    Type("Twist", "twist", "Twist", 0x41410004),
    Type("Ripple", "ripple", "Ripple", 0x41410005),
    BlankCell(0x41410006),
    Type("Rings", "rings", "Rings", 0x41410007),
    Type("Broken\nGlass", "brokenglass", "Broken Glass", 0x41410008),
    Type("Flying\nBars", "flyingbars", "Flying Bars", 0x41410009),
    Type("Blind", "blind", "Blind", 0x41410010),
    Type("Split", "split", "Split", 0x41410011),
    Type("Split Slide", "splitslide", "Split Slide", 0x41410012),
    Type("Mirror", "mirror", "Mirror", 0x41410013),
    Type("Multi\nMirror", "multimirror", "Multi Mirror", 0x41410014),
    Type("Kaleido-\nscope", "kaleidoscope", "Kaleidoscope", 0x41410015),
    Type("Lens", "lens", "Lens", 0x41410016),
    Type("Circle", "circle", "Circle", 0x41410017),
    Type("Panorama", "panorama", "Panorama", 0x41410018),
    Type("Page Turn", "pageturn", "Page Turn", 0x41410019),
    Type("Roll", "roll", "Roll", 0x41410020),
    Type("Cylinder", "cylinder", "Cylinder", 0x41410021),
    Type("Sphere", "sphere", "Sphere", 0x41410022),
    BlankCell(0x41410023),
    BlankCell(0x41410024),
    Type("Explosion", "explosion", "Explosion", 0x41410025),
    Type("Swirl", "swirl", "Swirl", 0x41410026),
    Type("Melt", "melt", "Melt", 0x41410027),
    Type("Character\nTrail", "charactertrail", "Character Trail", 0x41410028),
    BlankCell(0x41410029),
    // OFF has a label but no type value: it sets the type empty.
    Type("OFF", "", "", 0x414100ee),
};

namespace {
// The corner buttons keep the corner knobs (and the pinning flag) themselves.
constexpr ButtonClassProcs kCornerProcs = {BT_DefaultPress, BT_DefaultDraw, BT_UpdateCornerPinning};
constexpr const char* kCornerSelect = "Corner Select";
constexpr const char* kCombinerPriorityButton = "LOCAL@DME@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority";
}  // namespace

const ButtonRecord DmeCornerPinningButtons[] = {
    DmeButton(17, BT_TOGGLE, "Corner\nPinning", nullptr, {{"~@Corner Pinning#*"}}, KNOB_NONE, kCornerProcs),
    DmeButton(18, BT_MOMENTARY, "Reset\nCorner", nullptr, {{"~@Reset Corner#*"}}),
    DmeToggle(19, "Corner\nMarker", "~@Corner Marker#*"),
    DmeToggle(20, "Crop Link", "~@Crop Link#*"),
    DmeToggle(21, "Video\nThrough", "~@Video Through#*"),
    DmeToggle(22, "Zoom\nEnable", "~@Zoom Enable#*"),
    DmeButton(33, BT_SELECT, "Top Left", kCornerSelect, {{"~@Corner Pinning@Corner Marker Select#TopLeft"}}, KNOB_NONE,
              kCornerProcs),
    DmeButton(34, BT_SELECT, "Top Right", kCornerSelect, {{"~@Corner Pinning@Corner Marker Select#TopRight"}},
              KNOB_NONE, kCornerProcs),
    DmeButton(49, BT_SELECT, "Bottom\nLeft", kCornerSelect, {{"~@Corner Pinning@Corner Marker Select#BottomLeft"}},
              KNOB_NONE, kCornerProcs),
    DmeButton(50, BT_SELECT, "Bottom\nRight", kCornerSelect, {{"~@Corner Pinning@Corner Marker Select#BottomRight"}},
              KNOB_NONE, kCornerProcs),
    DmeButton(51, BT_SELECT, "All", kCornerSelect, {{"~@Corner Pinning@Corner Marker Select#All"}}, KNOB_NONE,
              kCornerProcs),
    DmeJump(53, "Border\n/Crop", "#41110000"),
    DmeButton(54, BT_JUMP, "GLB EFF >\nCombiner\nPriority", nullptr,
              {{"LOCAL@DME@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority#*"}}),
    DME_BUTTONS_END,
};

const PageProcPair DmeNonLinearPagePair = {DmeNonLinearPage_Proc, DmeNonLinearPage_Init};
const PageProcPair DmeNonLinearTypePagePair = {DmeNonLinearTypePage_Proc, DmeNonLinearTypePage_Init};
const PageProcPair DmeCornerPinningPagePair = {DmeCornerPinningPage_Proc, DmeCornerPinningPage_Init};

// ---- The type grid ---------------------------------------------------------------------------------------------

namespace {

constexpr const char* kTypeItem = "DME@Non Linear@Type";
constexpr int32_t kLogLevel = 9, kLogCategory = 10;
constexpr size_t kPathSize = 256;
constexpr size_t kPendingSize = 32;  // 31 characters

// Cells: 90 x 80 apart from (138, 103), 70 x 73 each.
constexpr int32_t kColumns = 6;
constexpr int32_t kCellX0 = 138, kCellY0 = 103, kPitchX = 90, kPitchY = 80, kCellW = 69, kCellH = 72;
constexpr int32_t kFlashMs = 150;
constexpr int32_t kPressShift = 2;
constexpr int32_t kLabelFont = 1;
constexpr RgbColor kSelectedFrame = 0xC07216, kFlashOutline = 0xE48B1B, kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr RgbColor kShadedLabel = 0x787878;
constexpr int32_t kHalf = 128;

bool g_loaded = false;
bool g_exit_registered = false;
// The type pressed last, until the server reports it (or the next entry): a flag of its own, since
// OFF sets the type empty.
bool g_pending_set = false;
char g_pending[kPendingSize];

bool Blank(const NonLinearType& t) { return t.label[0] == '\0'; }
bool NotOffered(const NonLinearType& t) {
  return (t.flags & DME_NON_LINEAR_NOT_ON_BITS_32) != 0 && Dme_RefModelBits() == 32;
}
// swmenu4: the second channel of a model-128 system at 720p or above offers no non-linear type.
bool Shaded() {
  return build::FourMe && DmeModelType == 128 && SwrFormat >= FORMAT_720P && SYS_DMEReference == 0x02;
}

void LoadPictures() {
  for (int32_t n = 0; n < DME_NON_LINEAR_CELLS; ++n) {
    NonLinearType& t = NonLinearTypeTable[n];
    char path[kPathSize];
    std::snprintf(path, sizeof path, "graphics/nonlinear/%s.bmp", t.stem);
    if (t.image) SDL_FreeSurface(t.image);
    t.image = Image_LoadBMP(path);
    if (!t.image && t.stem[0] != '\0') Log(kLogLevel, kLogCategory, "Can't load graphics file: [%s]", path);
    t.x0 = (n % kColumns) * kPitchX + kCellX0;
    t.y0 = (n / kColumns) * kPitchY + kCellY0;
    t.x1 = t.x0 + kCellW;
    t.y1 = t.y0 + kCellH;
  }
  g_loaded = true;
  if (!g_exit_registered) {
    g_exit_registered = true;
    App_AtExit(DmeNonLinear_FreePictures);
  }
}

void DrawCell(NonLinearType& t) {
  const int32_t o = t.flash > 0 ? kPressShift : 0;
  if (NotOffered(t)) {
    Fill_Rect(t.x0, t.y0, t.x1, t.y1, kBlack);
    Fill_Rect(t.x0 + 4, t.y0 + 4, t.x1 - 4, t.y0 + 46, kBlack);
    Fill_RectAlpha(t.x0, t.y0 + 8, t.x0 + 90, t.y0 + 88, kBlack, kHalf);
  } else {
    const bool shaded = Shaded() && t.value[0] != '\0';
    Fill_Rect(t.x0, t.y0, t.x1, t.y1, t.selected ? kSelectedFrame : kBlack);
    Fill_Rect(t.x0 + o + 4, t.y0 + o + 4, t.x1 + o - 4, t.y0 + o + 46, kBlack);
    Blit_Surface(t.x0 + o + 11, t.y0 + o + 8, t.image);
    if (shaded) Fill_RectAlpha(t.x0 + o + 4, t.y0 + o + 4, t.x1 + o - 4, t.y0 + o + 46, kBlack, kHalf);
    const RgbColor label = shaded ? kShadedLabel : t.selected ? kBlack : kWhite;
    Draw_TextCentered(t.x0 + o, t.y0 + o + 46, t.x1 + o, t.y1 + o, t.label, kLabelFont, label);
    if (t.flash > 0) Draw_Rect(t.x0, t.y0, t.x1, t.y1, kFlashOutline);
  }
  // The pressed look reaches o pixels beyond the cell.
  Screen_UpdateRect(t.x0, t.y0, t.x1 + o, t.y1 + o);
  t.dirty = 0;
}

void OnTick(int32_t elapsed) {
  for (NonLinearType& t : NonLinearTypeTable) {
    if (t.flash <= 0) continue;
    t.flash -= elapsed;
    if (t.flash < 1) {
      t.flash = 0;
      t.dirty = 1;
    }
  }
  for (NonLinearType& t : NonLinearTypeTable)
    if (t.dirty) DrawCell(t);
}

void OnPress(intptr_t x, intptr_t y) {
  if (Shaded()) return;
  for (NonLinearType& t : NonLinearTypeTable) {
    if (x < t.x0 || x > t.x1 || y < t.y0 || y > t.y1) continue;
    if (NotOffered(t) || Blank(t)) continue;
    Net_SendCommandF("put %s#%s", kTypeItem, t.value);
    t.flash = kFlashMs;
    t.dirty = 1;
    SafeStrCopy(g_pending, t.value, sizeof g_pending);
    g_pending_set = true;
  }
}

// The server's type: the cell of that value is selected, and the pressed type's sub-page opens. A
// blank cell never matches; OFF matches only the empty value. Blank cells carry an empty value too:
// were they matched, an OFF report would frame the blank cells as selected and open the first blank
// cell's sub-page in place of OFF's, and every entry with the type off would open a sub-page.
void OnType(const char* value) {
  for (NonLinearType& t : NonLinearTypeTable) {
    if (t.selected) {
      t.selected = 0;
      t.dirty = 1;
    }
    if (Blank(t) || std::strcmp(value, t.value) != 0) continue;
    if (g_pending_set && std::strcmp(value, g_pending) == 0) {
      Dme_RequestPage(t.sub_page);
      g_pending_set = false;
    }
    t.selected = 1;
    t.dirty = 1;
  }
}

}  // namespace

void DmeNonLinear_FreePictures() {
  for (NonLinearType& t : NonLinearTypeTable) {
    if (t.image) SDL_FreeSurface(t.image);
    t.image = nullptr;
  }
  g_loaded = false;
}

int32_t DmeNonLinearPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: OnPress(a, b); break;
    case MSG_ITEM:
      if (Dme_TextIs(a, kTypeItem)) OnType(Dme_Text(b));
      break;
    default: Dme_RebuildOnRefChange(code, CurrentPageId); break;
  }
  return 0;
}

int32_t DmeNonLinearPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s", kTypeItem);
    return 0;
  }
  if (!g_loaded) LoadPictures();
  for (NonLinearType& t : NonLinearTypeTable) {
    t.selected = 0;
    t.flash = 0;
    t.dirty = 1;
  }
  Net_SendCommandF("add %s", kTypeItem);
  g_pending_set = false;
  g_pending[0] = '\0';
  return 0;
}

// ---- Type sub-pages ---------------------------------------------------------------------------------------------

namespace {
// swmenu4: the Page Turn, Roll, Cylinder and Sphere pages have no second channel on a model-128
// unit at 720p or above.
constexpr int32_t kSecondChannelButton = 36;
bool IsCurvedType(uint32_t page) { return page >= 0x41410019 && page <= 0x41410022; }
}  // namespace

int32_t DmeNonLinearTypePage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, CurrentPageId);
}

int32_t DmeNonLinearTypePage_Init(int32_t on) {
  if (!on) return 0;
  for (const NonLinearType& t : NonLinearTypeTable)
    if (t.sub_page == CurrentPageId && NotOffered(t)) BT_SetInhibitAll(1);
  if (build::FourMe && IsCurvedType(CurrentPageId) && Dme_RefModelBits() == 128 && SwrFormat >= FORMAT_720P)
    BT_SetInhibit(kSecondChannelButton, 1);
  return 0;
}

// ---- Corner Pinning ---------------------------------------------------------------------------------------------

int32_t DmeCornerPinningPage_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && Dme_TextIs(a, kCombinerPriorityButton)) {
    // The Global Effect group of the reference channel's half.
    if (SYS_DMEReference & 0x0F) Dme_RequestPage(0x42110000);
    else if (SYS_DMEReference & 0xF0) Dme_RequestPage(0x42210000);
    return 0;
  }
  return Dme_RebuildOnRefChange(code, 0x41420000);
}

int32_t DmeCornerPinningPage_Init(int32_t on) {
  if (on && Dme_RefIsBasic()) BT_SetInhibitAll(1);
  return 0;
}
