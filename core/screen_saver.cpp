// The screen saver: idle countdown, start and end, the default title and the 17 styles (moving
// text lines, jumping titles, slide shows with fades). Nothing calls ScreenSaverTick in this
// program, so the saver never shows; ScreenSaverWake still restarts the countdown on every input.
#include "core/screen_saver.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

#include "components/frame.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/secret_menu.h"

int32_t ScreenSaverStyle = 17;
int32_t ScreenSaverSpeed = 0;
int32_t ScreenSaverInterval = 5;
char ScreenSaverTexts[SCREEN_SAVER_TEXTS][SCREEN_SAVER_TEXT_SIZE] = {"QTR-3000"};
char ScreenSaverPictureDir[SCREEN_SAVER_DIR_SIZE] = "/mnt/data/SSrc";
// One-shot: ScreenSaverTick clears it when it takes the request, and leaves it waiting while one
// of its opening tests holds the saver back.
int32_t ScreenSaverStartRequest = 0;

namespace {

constexpr int32_t kStartCountdownMs = 600000;
constexpr uint32_t kFilePageNoSaver = 0x71420003;  // the off-line macro editor's file page
// The model type on which the chosen style is shown; every other system shows the default title.
constexpr int32_t kStyledModelType = 256;
constexpr const char* kTitle = "Vexa Production Switcher System";
constexpr int32_t kScreenX1 = 799, kScreenY1 = 599;
constexpr RgbColor kBlack = 0x000000;
// One grey step in all three colour bytes: level 128 times this gives 0x808080.
constexpr RgbColor kGreyUnit = 0x010101;

// The default title and style 17.
constexpr int32_t kDefaultX = 260, kDefaultY = 300;
constexpr int32_t kDefaultX1 = 540, kDefaultY1 = 320;
constexpr int32_t kDefaultFont = 7;
constexpr int32_t kStyle17LineY[2] = {330, 360};
// The moving-text styles.
constexpr int32_t kLineFont = 9;
constexpr int32_t kLines = SCREEN_SAVER_TEXTS;
// Four more lanes than lines, so a line that leaves its lane finds a free one.
constexpr int32_t kLanes = 14;
constexpr int32_t kLaneY[kLanes] = {40, 80, 120, 160, 200, 240, 278, 322, 360, 400, 440, 480, 520, 560};
constexpr int32_t kLineStartX[kLines] = {400, 20, 520, 240, 700, 120, 640, 350, 0, 470};
constexpr int32_t kLaneEnd = 800;
constexpr int32_t kTitleX = 240, kTitleY = 300;
constexpr int32_t kTitleLine1Y = 340;
constexpr int32_t kMarkerGap = 4;
constexpr int32_t kMarkerWidth = 2;
// Style 10's group: the title with lines 1 and 2 under it.
constexpr int32_t kGroupLineStep = 40;
constexpr int32_t kGroupLinesHeight = 80;
constexpr int32_t kPlaceGrid = 10;
// Keeps the group out of the top left corner: a place of x 90, y 20 is moved down to y 30.
constexpr int32_t kPlaceCornerX = 91, kPlaceCornerY = 31, kPlaceCornerNewY = 30;
// Slide shows.
constexpr int32_t kPictureNumbers = 100;  // SSrc_0 .. SSrc_99
constexpr const char* kPictureExtensions[] = {"bmp", "BMP", "jpg", "JPG"};
constexpr int32_t kFadeSteps = 10;        // speeds 0..9: alpha steps 5..50
constexpr int32_t kFadeStepUnit = 5;
constexpr int32_t kMissingPictureStep = -10;
constexpr int32_t kOpaque = 255;

// A grey level that pulses between 0 and 255 by one per tick.
struct Pulse {
  int32_t level = 0;
  int32_t step = 1;
  // Moves one step; true when it has just reached the bottom.
  bool Move() {
    // From 0 it takes 255 moves up and 255 down, so true comes back once in 510 moves; the
    // starting 0 is not reported.
    level += step;
    if (level >= 255) {
      level = 255;
      step = -1;
    } else if (level < 1) {
      level = 0;
      step = 1;
      return true;
    }
    return false;
  }
  RgbColor Colour() const { return static_cast<RgbColor>(level) * kGreyUnit; }
};

// The colour cycle of styles 1 to 4 and 11: grey up, then red, green and blue down and up again.
struct ColourCycle {
  int32_t phase = 0;
  int32_t step = 1;
  int32_t r = 0, g = 0, b = 0;
  // A phase runs its channel down to 0 and back to 255 before the next begins, 510 calls in all.
  // The very first grey phase starts from 0 and needs 255 calls; later ones come in at 255 and go
  // down first.
  void Advance() {
    switch (phase) {
      case 0:
        b += step;
        g = r = b;
        if (b >= 255) phase = 1, step = -1;
        break;
      case 1:
        r += step;
        if (r >= 255) phase = 2, step = -1;
        break;
      case 2:
        g += step;
        if (g >= 255) phase = 3, step = -1;
        break;
      default:
        b += step;
        if (b >= 255) phase = 0, step = -1;
        else if (b < 1) step = 1;
        break;
    }
    // Turns the step upward at the bottom for phases 0 to 2; phase 3 does this in its own case.
    // Without it r or g would go on falling below 0 and the phase would never end.
    if ((phase == 0 || phase == 1) && r <= 0) step = 1;
    else if (phase == 2 && g <= 0) step = 1;
  }
  static int32_t Channel(int32_t v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
  RgbColor Colour() const {
    return static_cast<RgbColor>(Channel(r) * 65536 + Channel(g) * 256 + Channel(b));
  }
};

struct TextLine {
  int32_t lane;
  int32_t x;
  int32_t dir;
  int32_t marker;  // 1 a tall bar, 0 a short one
};

enum FadePhase : int32_t { FADE_HOLD = 0, FADE_RUN = 1 };

struct StyleState {
  TextLine lines[kLines];
  // True for a lane that some line holds; it must change together with TextLine::lane, or two
  // lines could share a lane.
  bool lane_taken[kLanes];
  ColourCycle cycle;
  Pulse default_grey;
  Pulse grey[18];  // every style keeps a grey level of its own
  int32_t group_x = kDefaultX, group_y = kDefaultY;
  // Slide shows.
  int32_t position = 0;      // one past the last picture shown
  bool slide_started = false;
  bool have_picture = false;
  int32_t slide_ms = 0;
  int32_t fade_phase = FADE_HOLD;
  int32_t alpha = kOpaque;
  int32_t alpha_step = 0;
  int32_t hold_ms = 0;
  bool held_drawn = false;
  // Both surfaces are owned here and released with SDL_FreeSurface; next is filled by the
  // cross-fade styles alone.
  SDL_Surface* current = nullptr;
  SDL_Surface* next = nullptr;
};

int32_t g_countdown = kStartCountdownMs;
int32_t g_showing = 0;
// The setup page's preview shows the chosen style on any system, without touching the model.
bool g_preview = false;
StyleState g_state;
std::minstd_rand g_random(1);

void ResetLines() {
  for (int32_t i = 0; i < kLanes; ++i) g_state.lane_taken[i] = i < kLines;
  for (int32_t i = 0; i < kLines; ++i) g_state.lines[i] = TextLine{i, kLineStartX[i], 1, i % 2};
}

// Places the lines during static initialisation; it must stand after g_state, which has to be
// constructed first. With zeroed lines all ten would sit in lane 0.
struct StyleInit {
  StyleInit() { ResetLines(); }
} g_style_init;

int32_t Clamp32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// ScreenSaverTime is in seconds; its milliseconds do not fit 32 bits beyond 2147483 s.
void ReloadCountdown() { g_countdown = Clamp32(static_cast<int64_t>(ScreenSaverTime) * 1000); }

void FreePictures() {
  if (g_state.current) SDL_FreeSurface(g_state.current);
  if (g_state.next) SDL_FreeSurface(g_state.next);
  g_state.current = g_state.next = nullptr;
}

int32_t FadeStep() {
  // Speeds outside 0 to 9 take the nearest end. Speed 0 gives 5, a fade of 51 ticks from 255 to 0;
  // speed 9 gives 50 and needs 6.
  const int32_t speed = ScreenSaverSpeed < 0 ? 0 : (ScreenSaverSpeed >= kFadeSteps ? kFadeSteps - 1 : ScreenSaverSpeed);
  return kFadeStepUnit * (speed + 1);
}

int32_t RandomBelowOrAt(int32_t n) {
  if (n <= 0) return 0;
  return static_cast<int32_t>(g_random() % static_cast<uint32_t>(n + 1));
}

// ---- Pictures ------------------------------------------------------------------------------------

// The first picture from the slide-show position on (wrapping round once), or null; the position
// becomes one past the picture found. The caller frees it.
SDL_Surface* LoadNextPicture() {
  const int32_t start = g_state.position;
  // 100 is a valid position, left by SSrc_99, and the remainder below brings it round to 0.
  if (start < 0 || start > kPictureNumbers) return nullptr;
  // Up to a hundred numbers are tried, so a folder with one picture finds it again: after SSrc_5
  // the position is 6, and k = 99 leads back to 5. An empty folder costs 400 load attempts per
  // search.
  for (int32_t k = 0; k < kPictureNumbers; ++k) {
    const int32_t n = (start + k) % kPictureNumbers;
    for (const char* ext : kPictureExtensions) {
      char path[SCREEN_SAVER_DIR_SIZE + 32];
      std::snprintf(path, sizeof path, "%s/SSrc_%d.%s", ScreenSaverPictureDir, n, ext);
      if (SDL_Surface* picture = Image_LoadBMP(path)) {
        g_state.position = n + 1;
        return picture;
      }
    }
  }
  return nullptr;
}

void DrawOverBlack(SDL_Surface* picture, int32_t alpha) {
  Fill_Rect(0, 0, kScreenX1, kScreenY1, kBlack);
  if (picture) Blit_SurfaceAlpha(0, 0, picture, alpha);
}

// ---- Text styles ---------------------------------------------------------------------------------

const char* LineText(int32_t i) { return ScreenSaverTexts[i]; }

int32_t LineWidth(const char* text, int32_t font) { return text[0] ? Text_Width(text, font) : 0; }

// Works out the box from the line's present lane and x, so it must run before either changes. The
// box includes the marker after the text.
void ClearLine(const TextLine& line, const char* text) {
  const int32_t y = kLaneY[line.lane];
  const int32_t x1 = line.x + LineWidth(text, kLineFont) + kMarkerGap + kMarkerWidth;
  Fill_Rect(line.x, y, x1, y + Font_Height(kLineFont), kBlack);
}

void DrawLine(const TextLine& line, const char* text, RgbColor colour) {
  const int32_t y = kLaneY[line.lane];
  if (text[0]) Draw_Text(line.x, y, text, kLineFont, colour);
  const int32_t mx = line.x + LineWidth(text, kLineFont) + kMarkerGap;
  if (line.marker) Fill_Rect(mx, y + 4, mx + kMarkerWidth - 1, y + 13, colour);
  else Fill_Rect(mx, y + 8, mx + kMarkerWidth - 1, y + 9, colour);
}

// The first lane after the line's own that no other line holds; the marker toggles.
void TakeNewLane(TextLine& line) {
  for (int32_t k = 1; k < kLanes; ++k) {
    const int32_t lane = (line.lane + k) % kLanes;
    if (g_state.lane_taken[lane]) continue;
    // The old lane is given up only after a free one is found, so the line is never without a
    // lane. With lanes 0 to 9 taken, the line in lane 3 goes to 10.
    g_state.lane_taken[line.lane] = false;
    g_state.lane_taken[lane] = true;
    line.lane = lane;
    break;
  }
  line.marker ^= 1;
}

enum class Motion { Leftward, Rightward, Bounce };

void MoveLines(Motion motion, int32_t pixels, RgbColor colour) {
  for (int32_t i = 0; i < kLines; ++i) {
    TextLine& line = g_state.lines[i];
    ClearLine(line, LineText(i));
    switch (motion) {
      case Motion::Leftward:
        line.x -= pixels;
        if (line.x < 1) {
          line.x = kLaneEnd;
          TakeNewLane(line);
        }
        break;
      case Motion::Rightward:
        line.x += pixels;
        if (line.x >= kLaneEnd) {
          line.x = 0;
          TakeNewLane(line);
        }
        break;
      // At either edge x is set on the edge and dir turned, so an overshoot of 2 or 3 pixels is
      // not carried over; the line returns in another lane.
      case Motion::Bounce:
        line.x += line.dir * pixels;
        if (line.x >= kLaneEnd) {
          line.x = kLaneEnd;
          line.dir = -1;
          TakeNewLane(line);
        } else if (line.x <= 0) {
          line.x = 0;
          line.dir = 1;
          TakeNewLane(line);
        }
        break;
    }
    DrawLine(line, LineText(i), colour);
  }
}

void DrawCentredUnder(int32_t title_x, int32_t title_w, int32_t y, const char* text, int32_t font,
                      RgbColor colour) {
  if (!text[0]) return;
  Draw_Text(title_x + (title_w - Text_Width(text, font)) / 2, y, text, font, colour);
}

// The title of styles 1 to 9 over a black box; with_line1 adds line 1 centred under it.
void DrawLaneTitle(RgbColor colour, bool with_line1) {
  const int32_t w = Text_Width(kTitle, kLineFont);
  const int32_t h = Font_Height(kLineFont);
  Fill_Rect(kTitleX, kTitleY, kTitleX + w, kTitleY + h, kBlack);
  Draw_Text(kTitleX, kTitleY, kTitle, kLineFont, colour);
  if (with_line1) {
    const int32_t lw = LineWidth(LineText(0), kLineFont);
    const int32_t x0 = kTitleX + (w - lw) / 2;
    Fill_Rect(x0 < kTitleX ? x0 : kTitleX, kTitleLine1Y, x0 + lw > kTitleX + w ? x0 + lw : kTitleX + w,
              kTitleLine1Y + h, kBlack);
    DrawCentredUnder(kTitleX, w, kTitleLine1Y, LineText(0), kLineFont, colour);
  }
}

void ToggleAllMarkers() {
  for (TextLine& line : g_state.lines) line.marker ^= 1;
}

void RunLaneStyle(int32_t style) {
  switch (style) {
    case 1:
      // Title first, lines after: the lines pass over it, and the redraw on the next tick mends
      // what their cleared boxes took away.
      DrawLaneTitle(g_state.cycle.Colour(), false);
      MoveLines(Motion::Leftward, 1, g_state.cycle.Colour());
      break;
    case 2:
      DrawLaneTitle(g_state.cycle.Colour(), false);
      MoveLines(Motion::Rightward, 1, g_state.cycle.Colour());
      break;
    case 3:
    case 4:
      DrawLaneTitle(g_state.cycle.Colour(), false);
      MoveLines(Motion::Bounce, 1, g_state.cycle.Colour());
      break;
    default: {
      Pulse& grey = g_state.grey[style];
      const bool bottom = grey.Move();
      if (style >= 6 && bottom) ToggleAllMarkers();
      const int32_t pixels = style == 8 ? 3 : (style >= 7 ? 2 : 1);
      DrawLaneTitle(grey.Colour(), style >= 7);
      MoveLines(Motion::Bounce, pixels, grey.Colour());
      break;
    }
  }
}

// ---- Jumping title group (styles 10 and 11) -----------------------------------------------------

void GroupBox(int32_t* x0, int32_t* x1, int32_t* y1) {
  const int32_t w = Text_Width(kTitle, kLineFont);
  *x0 = g_state.group_x;
  *x1 = g_state.group_x + w;
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t lw = LineWidth(LineText(i), kLineFont);
    const int32_t lx = g_state.group_x + (w - lw) / 2;
    if (lx < *x0) *x0 = lx;
    if (lx + lw > *x1) *x1 = lx + lw;
  }
  *y1 = g_state.group_y + kGroupLinesHeight + Font_Height(kLineFont);
}

void ClearGroup() {
  int32_t x0, x1, y1;
  GroupBox(&x0, &x1, &y1);
  Fill_Rect(x0, g_state.group_y, x1, y1, kBlack);
}

void JumpGroup() {
  // Must come before the new place is stored, since ClearGroup wipes the box at the stored one.
  ClearGroup();
  const int32_t w = Text_Width(kTitle, kLineFont);
  const int32_t h = Font_Height(kLineFont);
  // Places lie on a grid of 10 that keeps the title on the screen: 300 wide, it gets x from 0 to
  // 500. Where there is no room RandomBelowOrAt gives 0.
  int32_t x = kPlaceGrid * RandomBelowOrAt((kLaneEnd - w) / kPlaceGrid);
  int32_t y = kPlaceGrid * RandomBelowOrAt((600 - h - kGroupLinesHeight) / kPlaceGrid);
  if (x < kPlaceCornerX && y < kPlaceCornerY) y = kPlaceCornerNewY;
  g_state.group_x = x;
  g_state.group_y = y;
}

void DrawGroup(RgbColor colour) {
  ClearGroup();
  const int32_t w = Text_Width(kTitle, kLineFont);
  Draw_Text(g_state.group_x, g_state.group_y, kTitle, kLineFont, colour);
  DrawCentredUnder(g_state.group_x, w, g_state.group_y + kGroupLineStep, LineText(0), kLineFont, colour);
  DrawCentredUnder(g_state.group_x, w, g_state.group_y + 2 * kGroupLineStep, LineText(1), kLineFont, colour);
}

void RunStyle10() {
  Pulse& grey = g_state.grey[10];
  // The jump falls on the tick when the grey is black, so the move itself is not seen.
  if (grey.Move()) JumpGroup();
  DrawGroup(grey.Colour());
}

void RunStyle11() {
  // After Advance this holds on one tick per cycle, with the grey at black. It does not hold on
  // the first tick of a fresh cycle, as Advance has already raised r to 1.
  if (g_state.cycle.phase == 0 && g_state.cycle.r < 1) JumpGroup();
  DrawGroup(g_state.cycle.Colour());
}

// ---- Slide shows (styles 12 to 16) --------------------------------------------------------------

int32_t IntervalMs() { return Clamp32(static_cast<int64_t>(ScreenSaverInterval) * 1000); }

void RunStyle12(int32_t elapsed) {
  if (!g_state.slide_started || g_state.slide_ms >= IntervalMs()) {
    g_state.slide_started = true;
    g_state.slide_ms = 0;
    SDL_Surface* picture = LoadNextPicture();
    g_state.have_picture = picture != nullptr;
    if (picture) {
      Blit_Surface(0, 0, picture);
      SDL_FreeSurface(picture);
    } else {
      // A failed search starts again from SSrc_0 after the interval, and style 10 runs on each
      // tick until then.
      g_state.position = 0;
    }
  } else {
    g_state.slide_ms += elapsed;
  }
  if (!g_state.have_picture) RunStyle10();
}

// A missing picture shows style 10; the search is tried again once a hold has passed.
void MissingPicture(int32_t elapsed) {
  RunStyle10();
  g_state.alpha = kOpaque;
  g_state.alpha_step = kMissingPictureStep;
  g_state.fade_phase = FADE_HOLD;
  g_state.held_drawn = false;
  g_state.hold_ms += elapsed;
  if (g_state.hold_ms >= IntervalMs()) {
    g_state.hold_ms = 0;
    g_state.slide_started = false;
  }
}

void StartSlides() {
  if (g_state.slide_started) return;
  g_state.slide_started = true;
  // The old surfaces go first, as the line below would lose the pointer to current.
  FreePictures();
  g_state.current = LoadNextPicture();
  g_state.fade_phase = FADE_HOLD;
  g_state.alpha = kOpaque;
  g_state.hold_ms = 0;
  g_state.held_drawn = false;
}

// The hold of a slide: the picture drawn once, then left until the interval has passed.
bool Hold(int32_t elapsed) {
  if (g_state.fade_phase != FADE_HOLD) return false;
  if (!g_state.held_drawn) {
    DrawOverBlack(g_state.current, kOpaque);
    g_state.held_drawn = true;
  }
  g_state.hold_ms += elapsed;
  if (g_state.hold_ms >= IntervalMs()) {
    g_state.fade_phase = FADE_RUN;
    // The tick that ends the hold still returns true, so the fade moves from the next tick on. The
    // step starts negative, because a fade begins by going down from 255.
    g_state.alpha_step = -FadeStep();
  }
  return true;
}

void EndFade() {
  g_state.alpha = kOpaque;
  g_state.fade_phase = FADE_HOLD;
  g_state.hold_ms = 0;
  // The last frame of the fade shows the picture in full, so Hold need not draw it again.
  g_state.held_drawn = true;
}

// Takes over the picture, which must not be the current one, as that is freed first. Null is
// allowed and leaves no current picture.
void ReplaceCurrent(SDL_Surface* picture) {
  if (g_state.current) SDL_FreeSurface(g_state.current);
  g_state.current = picture;
}

// Styles 13 and 14: out to black and in again; 14 changes the picture on every tick of the fade.
void RunFadeThroughBlack(int32_t style, int32_t elapsed) {
  StartSlides();
  if (!g_state.current) return MissingPicture(elapsed);
  if (Hold(elapsed)) return;
  if (style == 14) ReplaceCurrent(LoadNextPicture());
  g_state.alpha += g_state.alpha_step;
  if (g_state.alpha <= 0) {
    g_state.alpha = 0;
    // Style 13 changes the picture at alpha 0, where the screen is black and the swap is not seen.
    // At speed 0 the way out and the way in take 51 ticks each.
    if (style == 13) ReplaceCurrent(LoadNextPicture());
    g_state.alpha_step = FadeStep();
  } else if (g_state.alpha >= kOpaque) {
    EndFade();
  }
  if (!g_state.current) return MissingPicture(elapsed);
  DrawOverBlack(g_state.current, g_state.alpha);
}

// Styles 15 and 16: the next picture fades in over (15) or under (16) the current one.
void RunCrossFade(int32_t style, int32_t elapsed) {
  StartSlides();
  if (!g_state.current) return MissingPicture(elapsed);
  if (Hold(elapsed)) return;
  if (!g_state.next) {
    g_state.next = LoadNextPicture();
    if (!g_state.next) return MissingPicture(elapsed);
    g_state.alpha = kOpaque;
  }
  g_state.alpha += g_state.alpha_step;
  if (g_state.alpha < 0) g_state.alpha = 0;
  Fill_Rect(0, 0, kScreenX1, kScreenY1, kBlack);
  // The two alphas in style 15 add up to 255: current at 155 puts next at 100. Style 16 lays next
  // down in full and thins out current above it.
  if (style == 15) {
    Blit_SurfaceAlpha(0, 0, g_state.current, g_state.alpha);
    Blit_SurfaceAlpha(0, 0, g_state.next, kOpaque - g_state.alpha);
  } else {
    Blit_Surface(0, 0, g_state.next);
    Blit_SurfaceAlpha(0, 0, g_state.current, g_state.alpha);
  }
  if (g_state.alpha == 0) {
    ReplaceCurrent(g_state.next);
    // Ownership has moved to current; a pointer left here would be freed twice.
    g_state.next = nullptr;
    EndFade();
  }
}

// ---- Style 17 and the default title --------------------------------------------------------------

void RunStyle17() {
  Pulse& grey = g_state.grey[17];
  grey.Move();
  const int32_t w = Text_Width(kTitle, kDefaultFont);
  Fill_Rect(kDefaultX, kDefaultY, kDefaultX + w, kDefaultY + Font_Height(kDefaultFont), kBlack);
  // The boxes are all cleared before any text is drawn, so no box can cut into text already there.
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t lw = LineWidth(LineText(i), kLineFont);
    const int32_t lx = kDefaultX + (w - lw) / 2;
    Fill_Rect(lx < kDefaultX ? lx : kDefaultX, kStyle17LineY[i],
              lx + lw > kDefaultX + w ? lx + lw : kDefaultX + w, kStyle17LineY[i] + Font_Height(kLineFont),
              kBlack);
  }
  Draw_Text(kDefaultX, kDefaultY, kTitle, kDefaultFont, grey.Colour());
  for (int32_t i = 0; i < 2; ++i)
    DrawCentredUnder(kDefaultX, w, kStyle17LineY[i], LineText(i), kLineFont, grey.Colour());
}

void DrawDefault() {
  g_state.default_grey.Move();
  Fill_Rect(kDefaultX, kDefaultY, kDefaultX1, kDefaultY1, kBlack);
  Draw_Text(kDefaultX, kDefaultY, kTitle, kDefaultFont, g_state.default_grey.Colour());
  Screen_UpdateRect(kDefaultX, kDefaultY, kDefaultX1, kDefaultY1);
}

void RunStyle(int32_t style, int32_t elapsed) {
  // The cycle is shared by styles 1 to 4 and 11 and moves once per tick, before the style reads
  // its colour.
  if ((style >= 1 && style <= 4) || style == 11) g_state.cycle.Advance();
  if (style >= 1 && style <= 9) RunLaneStyle(style);
  else if (style == 10) RunStyle10();
  else if (style == 11) RunStyle11();
  else if (style == 12) RunStyle12(elapsed);
  else if (style == 13 || style == 14) RunFadeThroughBlack(style, elapsed);
  else if (style == 15 || style == 16) RunCrossFade(style, elapsed);
  else RunStyle17();
  // Comes after the style's own painting, whose fills could otherwise cover it, and before the
  // screen update.
  if (style >= 1 && style <= 16) Frame_DrawLamps();
  Screen_UpdateAll();
}

void Show() {
  SetKindMask(0, MSG_TICK);
  Fill_RectUpd(0, 0, kScreenX1, kScreenY1, kBlack);
  g_state.default_grey = Pulse{};
  SDL_ShowCursor(SDL_DISABLE);
  g_showing = 1;
  g_countdown = 0;
  Frame_RedrawLamps();
}

}  // namespace

// Returns 1 when this call ended a shown saver and 0 when it only restarted the countdown.
int32_t ScreenSaverWake() {
  if (!g_showing) {
    ReloadCountdown();
    return 0;
  }
  ClearKindMask(0);
  g_showing = 0;
  g_preview = false;
  if (CurrentPageId != 0) CreatePage(CurrentPageId);
  ReloadCountdown();
  SDL_ShowCursor(SDL_ENABLE);
  // The position is kept, so the next show goes on with the picture after the last one.
  g_state.slide_started = false;
  FreePictures();
  return 1;
}

// Returns 0 when the tick was counted or drawn; 1, 2 and 3 tell what held it back. In those cases
// the countdown stands still and is not restarted.
int32_t ScreenSaverTick(int32_t elapsed) {
  if (SecretMenu_IsTestPage(CurrentPageId) || CurrentPageId == kFilePageNoSaver || ScreenSaverTime <= 0)
    return 1;
  if (Box_GetOpenKind() != 0 || GetTopPopup() != 0) return 2;
  if (GL_ContinuousLoad) return 3;
  if (MenuMacroPlaying) return 1;

  if (ScreenSaverStartRequest) {
    g_countdown = 0;
    ScreenSaverStartRequest = 0;
    g_preview = true;
  }
  if (!g_showing) {
    g_countdown = Clamp32(static_cast<int64_t>(g_countdown) - elapsed);
    // The saver shows below 0, not at 0: from 5000 with ticks of 1000, five calls bring it to 0
    // and the sixth shows it. A request sets 0, so with elapsed above 0 it shows in the same call.
    if (g_countdown >= 0) return 0;
    Show();
  }
  if ((SwrModelType == kStyledModelType || g_preview) && ScreenSaverStyle != 0)
    RunStyle(ScreenSaverStyle, elapsed);
  else
    DrawDefault();
  return 0;
}

int32_t ScreenSaver_IsActive() { return g_showing; }

void ScreenSaver_SeedRandom(uint32_t seed) { g_random.seed(seed); }

void ScreenSaver_ResetStyles() {
  // Freed first, as the assignment drops the pointers; ResetLines follows because a new StyleState
  // has all lines in lane 0.
  FreePictures();
  g_state = StyleState{};
  ResetLines();
}
