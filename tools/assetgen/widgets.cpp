// The widget pictures. A name is read part by part: p0/p1 not pressed / pressed, o0/o1/o2 off /
// on / the third state, a0/a1 not selected / selected, _off/_on idle and pressed (or lit, where the
// family's lit key carries a black label), _dis greyed, _rev reversed, blank an empty slot; the
// family decides what its unexplained parts mean. The tones keep the contrasts an operator needs:
// a lit, pressed or selected key stands 3:1 from its family's idle key, the label colour the
// drawing code uses for a state reads at 4.5:1 on that state's body, a greyed key stands 1.5:1
// from the idle one with its grey label legible.
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr uint32_t kNoColour = 0xFFFFFFFF;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr double kPi = 3.14159265358979323846;

struct ToneSpec {
  uint32_t base;
  double lo, hi;  // the luminance window of the bodies
  uint32_t ink;   // the label colour of the state, and the colour of symbols drawn on it
};

// The idle, pressed and disabled windows hold together: pressed / idle >= 3, white on pressed
// >= 4.5, idle / disabled >= 1.5 at every corner of the windows.
const std::array<ToneSpec, static_cast<size_t>(Tone::Count)> kTones = {{
    {0x1D2D4F, 0.0266, 0.0270, kWhite},    // Idle
    {0x4878B8, 0.1815, 0.1831, kWhite},    // Pressed
    {0xE6A92E, 0.440, 0.470, kBlack},      // Lit
    {0xF7D98C, 0.700, 0.730, kBlack},      // LitPressed
    {0x67C767, 0.435, 0.460, kBlack},      // Lit2
    {0xB4E9B4, 0.700, 0.730, kBlack},      // Lit2Pressed
    {0x64C0C7, 0.435, 0.460, kBlack},      // Active
    {0x78BCE2, 0.440, 0.470, kBlack},      // Water
    {0xC4E3FA, 0.720, 0.750, kBlack},      // WaterPressed
    {0x020202, 0.0, 0.00095, 0x808080},    // Disabled
    {0x8F8462, 0.225, 0.240, kBlack},      // DisabledLit
    {0x748A74, 0.225, 0.240, kBlack},      // DisabledLit2
    {0xA6AAAE, 0.392, 0.406, 0x313A41},    // DisabledLight
    {0x11111B, 0.004, 0.008, kWhite},      // Blank
    {0x758288, 0.210, 0.220, kBlack},      // BoxKey
    {0xFAEBAC, 0.815, 0.840, kBlack},      // BoxKeyPressed
    {0x090913, 0.002, 0.0045, kWhite},     // Field
    {0x222638, 0.018, 0.022, kWhite},      // Panel
    {0x152440, 0.016, 0.020, kWhite},      // Cell
    {0x151520, 0.006, 0.010, 0xF0F0F0},    // Plate
    {0x100E18, 0.0035, 0.0065, 0xE8A030},  // Ground
    {0x005A6E, 0.080, 0.089, kWhite},      // ListRow
    {0x00C8F0, 0.465, 0.490, kBlack},      // ListMarked
    {0x8C8C8C, 0.255, 0.270, 0x303030},    // ListDimmed
    {0x6E7E7B, 0.190, 0.203, kBlack},      // BoxPanel
}};

const ToneSpec& Spec(Tone t) { return kTones[static_cast<size_t>(t)]; }
uint32_t ToneInk(Tone t) { return Spec(t).ink; }

uint32_t Rgb(int32_t r, int32_t g, int32_t b) {
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
int32_t Channel(uint32_t c, int shift) { return static_cast<int32_t>((c >> shift) & 0xFF); }

double Linear(int32_t c) {
  const double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// WCAG 2 relative luminance of an sRGB colour and the contrast of two colours.
double Luminance(uint32_t rgb) {
  return 0.2126 * Linear(Channel(rgb, 16)) + 0.7152 * Linear(Channel(rgb, 8)) + 0.0722 * Linear(Channel(rgb, 0));
}
double Contrast(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Offsets of up to 8 per channel, nearest first, so a body stays within a hair of its tone.
constexpr int32_t kReach = 8;
const std::vector<std::array<int32_t, 3>>& Offsets() {
  static const std::vector<std::array<int32_t, 3>> offsets = [] {
    std::vector<std::array<int32_t, 3>> v;
    for (int32_t r = -kReach; r <= kReach; ++r)
      for (int32_t g = -kReach; g <= kReach; ++g)
        for (int32_t b = -kReach; b <= kReach; ++b) v.push_back({r, g, b});
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
      return std::abs(a[0]) + std::abs(a[1]) + std::abs(a[2]) < std::abs(b[0]) + std::abs(b[1]) + std::abs(b[2]);
    });
    return v;
  }();
  return offsets;
}

// A shade of a body: every channel moves by up to delta, as far as the tone's base allows, so that
// different bodies of one tone keep different shades.
uint32_t Shade(uint32_t body, Tone t, int32_t delta) {
  const uint32_t base = Spec(t).base;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t c = Channel(body, shift), b = Channel(base, shift);
    const int32_t room = delta > 0 ? std::max(0, 255 - kReach - b) : std::max(0, b - kReach);
    const int32_t d = delta > 0 ? std::min(delta, room) : -std::min(-delta, room);
    out |= static_cast<uint32_t>(std::clamp(c + d, 0, 255)) << shift;
  }
  return out;
}

// ---- Reading the name ----------------------------------------------------------------------------

struct NameParts {
  std::string family;  // the name up to its first '_'
  int32_t p = -1, o = -1, a = -1;
  bool on = false, off = false, dis = false, blank = false, rev = false, push = false;
  bool up = false, down = false;  // the frame-memory keys' up (at rest) and down (pressed)
  bool amber = false, org = false, water = false, an = false, gr = false;
};

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }
bool StartsWith(const std::string& name, const char* head) { return name.rfind(head, 0) == 0; }

NameParts Parse(const std::string& name) {
  NameParts n;
  size_t start = 0;
  std::vector<std::string> tokens;
  while (start <= name.size()) {
    const size_t end = name.find('_', start);
    tokens.push_back(name.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  n.family = tokens.front();
  for (size_t i = 1; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    // State codes: p0/p1, o0..o2 and a0/a1 in one token ("p1o0a1", "o1").
    bool code = !t.empty();
    for (size_t k = 0; k + 1 < t.size() + 1 && code; k += 2) {
      if (k + 1 >= t.size() || t[k + 1] < '0' || t[k + 1] > '2' || (t[k] != 'p' && t[k] != 'o' && t[k] != 'a'))
        code = false;
    }
    if (code && t.size() % 2 == 0) {
      for (size_t k = 0; k < t.size(); k += 2) {
        const int32_t v = t[k + 1] - '0';
        if (t[k] == 'p') n.p = v;
        if (t[k] == 'o') n.o = v;
        if (t[k] == 'a') n.a = v;
      }
      continue;
    }
    if (t == "on" || t == "on2") n.on = true;
    if (t == "off" || t == "off2") n.off = true;
    if (t == "dis") n.dis = true;
    if (t == "blank") n.blank = true;
    if (t == "rev") n.rev = true;
    if (t == "push") n.push = true;
    if (t == "up") n.up = true;
    if (t == "down") n.down = true;
    if (t == "amber") n.amber = true;
    if (t == "org") n.org = true;
    if (t == "water") n.water = true;
    if (t == "an") n.an = true;
    if (t == "gr") n.gr = true;
  }
  return n;
}

// Families whose _on picture is the lit key (black label); in the others _on is the pressed key,
// whose label stays white.
bool OnMeansLit(const std::string& name) {
  static const char* const kLitFamilies[] = {"HF_", "HFS_", "HFM_", "VF_", "VFM_", "PSEL_", "PSELm_",
                                             "KEYFRAME_RUN_", "PATHSEL_"};
  for (const char* f : kLitFamilies)
    if (StartsWith(name, f)) return true;
  return false;
}

// Greyed keys whose drawing code writes a dark grey label take a light grey body.
bool GreysLight(const std::string& name) {
  return StartsWith(name, "PD_") || StartsWith(name, "PDl_") || StartsWith(name, "FC_sel_");
}

// The frame-memory keys name their pressed picture "down".
bool UpDownFamily(const std::string& name) {
  return StartsWith(name, "FMTC_") || StartsWith(name, "FMOUT_") || StartsWith(name, "FMCLIP_") ||
         StartsWith(name, "FMSTILL_");
}

Tone LitTone(const NameParts& n, bool pressed, int32_t state) {
  if (n.water) return pressed ? Tone::WaterPressed : Tone::Water;
  if (n.an) return Tone::Active;
  if (n.gr || state == 2) return pressed ? Tone::Lit2Pressed : Tone::Lit2;
  return pressed ? Tone::LitPressed : Tone::Lit;
}

Look KeyLook(const std::string& name) {
  const NameParts n = Parse(name);
  Look look;
  if (n.blank) {
    look.tone = Tone::Blank;
    look.relief = Relief::Flat;
    return look;
  }
  if (n.dis) {
    look.relief = Relief::Flat;
    look.current = n.an;
    if (n.o == 1) look.tone = Tone::DisabledLit;
    else if (n.o == 2) look.tone = Tone::DisabledLit2;
    else look.tone = GreysLight(name) ? Tone::DisabledLight : Tone::Disabled;
    return look;
  }
  const bool box = StartsWith(name, "BOX_");
  // A latched key: Auto Insert shows its lit face at rest (_off) and its pressed face (_on).
  if (StartsWith(name, "MMCR_AutoIns_")) {
    look.tone = n.on ? Tone::LitPressed : Tone::Lit;
    look.relief = n.on ? Relief::Sunken : Relief::Raised;
    return look;
  }
  // The top macro key carries a black label while pressed.
  if (name == "KF_on_short_l") {
    look.tone = Tone::LitPressed;
    look.relief = Relief::Sunken;
    return look;
  }
  // Reversed colours: the key rests lit (_on_rev) and _off_rev is its pressed face.
  if (n.rev) {
    look.tone = n.on ? Tone::Lit : Tone::LitPressed;
    look.relief = n.on ? Relief::Raised : Relief::Sunken;
    return look;
  }
  int32_t state = n.o > 0 ? n.o : 0;  // 1 lit, 2 the third state
  bool pressed = n.p == 1 || n.push || (UpDownFamily(name) && n.down);
  if (n.amber || n.org || n.water || n.an || n.gr) {
    // The lit variants of a family; their _on is the pressed face.
    state = n.gr ? 2 : 1;
    pressed = pressed || n.on;
  } else if (n.on) {
    if (OnMeansLit(name)) state = 1;
    else pressed = true;
  }
  look.selected = n.a == 1;
  look.relief = pressed ? Relief::Sunken : Relief::Raised;
  if (box) {
    look.tone = pressed ? Tone::BoxKeyPressed : Tone::BoxKey;
  } else if (state > 0) {
    look.tone = LitTone(n, pressed, state);
  } else {
    look.tone = pressed || look.selected ? Tone::Pressed : Tone::Idle;
  }
  return look;
}

bool IsArrowPicture(const std::string& name) {
  return name == "ueya" || name == "sitaya" || name == "hidariya" || name == "migiya" || name == "ryouya";
}
bool IsUnitPicture(const std::string& name) {
  return name == "menu" || name == "swr" || name == "wdr1k" || name == "wdr6k" || name == "rkh_dcu";
}

// ---- Drawing ----------------------------------------------------------------------------------

// The edge of a key: two rings on keys of 20 pixels and more, one on smaller ones. Raised keys
// are light at the top and left and dark at the bottom and right, pressed keys the other way
// round; flat keys have an outline.
int32_t DrawRelief(Canvas& c, const Look& look, uint32_t body) {
  const int32_t rings = (c.w >= 20 && c.h >= 20) ? 2 : 1;
  if (look.relief == Relief::Flat) {
    // A greyed key keeps a clear outline; an empty slot only a faint one.
    const int32_t outline = look.tone == Tone::Disabled ? 0x68 : look.tone == Tone::Blank ? 0x20 : 0x50;
    Paint_Frame(c, 0, 0, c.w - 1, c.h - 1, Shade(body, look.tone, outline));
    return 1;
  }
  for (int32_t k = 0; k < rings; ++k) {
    const int32_t delta = k == 0 ? 0x58 : 0x2C;
    uint32_t light = Shade(body, look.tone, delta), dark = Shade(body, look.tone, -delta);
    if (look.relief == Relief::Sunken) std::swap(light, dark);
    const int32_t x0 = k, y0 = k, x1 = c.w - 1 - k, y1 = c.h - 1 - k;
    Paint_Rect(c, x0, y0, x1 - 1, y0, light);
    Paint_Rect(c, x0, y0, x0, y1 - 1, light);
    Paint_Rect(c, x0 + 1, y1, x1, y1, dark);
    Paint_Rect(c, x1, y0 + 1, x1, y1, dark);
    // The two far corners are shared: split between the edges.
    c.Put(x1, y0, dark);
    c.Put(x0, y1, light);
  }
  return rings;
}

// A frame two pixels wide just inside the edge.
void DrawInnerFrame(Canvas& c, int32_t inset, uint32_t colour) {
  for (int32_t k = 0; k < 2; ++k)
    Paint_Frame(c, inset + k, inset + k, c.w - 1 - inset - k, c.h - 1 - inset - k, colour);
}

enum class Dir { Up, Down, Left, Right };

// A block arrow filling the box (pixel edges).
void DrawArrow(Canvas& c, Dir d, double x0, double y0, double x1, double y1, uint32_t ink) {
  // Drawn pointing up in a unit box, then placed.
  const double head = 0.56, shaft = 0.44;
  const std::vector<Point> unit = {{0.5, 0},           {1, head},          {0.5 + shaft / 2, head},
                                   {0.5 + shaft / 2, 1}, {0.5 - shaft / 2, 1}, {0.5 - shaft / 2, head},
                                   {0, head}};
  std::vector<Point> pts;
  for (const Point& p : unit) {
    double u = p.x, v = p.y;  // u across, v along (0 = tip)
    Point q{};
    switch (d) {
      case Dir::Up: q = {x0 + u * (x1 - x0), y0 + v * (y1 - y0)}; break;
      case Dir::Down: q = {x0 + u * (x1 - x0), y1 - v * (y1 - y0)}; break;
      case Dir::Left: q = {x0 + v * (x1 - x0), y0 + u * (y1 - y0)}; break;
      case Dir::Right: q = {x1 - v * (x1 - x0), y0 + u * (y1 - y0)}; break;
    }
    pts.push_back(q);
  }
  Paint_Polygon(c, pts, ink);
}

// A horizontal arrow with a head at both ends.
void DrawBothWays(Canvas& c, double x0, double y0, double x1, double y1, uint32_t ink) {
  const double hw = (x1 - x0) * 0.34, yc = (y0 + y1) / 2, s = (y1 - y0) * 0.22;
  Paint_Polygon(c, {{x0, yc}, {x0 + hw, y0}, {x0 + hw, yc - s}, {x1 - hw, yc - s}, {x1 - hw, y0}, {x1, yc},
                    {x1 - hw, y1}, {x1 - hw, yc + s}, {x0 + hw, yc + s}, {x0 + hw, y1}},
                ink);
}

void Triangle(Canvas& c, Dir d, double x0, double y0, double x1, double y1, uint32_t ink) {
  const double xc = (x0 + x1) / 2, yc = (y0 + y1) / 2;
  switch (d) {
    case Dir::Right: Paint_Polygon(c, {{x0, y0}, {x1, yc}, {x0, y1}}, ink); break;
    case Dir::Left: Paint_Polygon(c, {{x1, y0}, {x0, yc}, {x1, y1}}, ink); break;
    case Dir::Up: Paint_Polygon(c, {{x0, y1}, {xc, y0}, {x1, y1}}, ink); break;
    case Dir::Down: Paint_Polygon(c, {{x0, y0}, {xc, y1}, {x1, y0}}, ink); break;
  }
}

// A padlock in the box: the body below, the shackle above (lifted and open on the right when
// open).
void DrawPadlock(Canvas& c, bool closed, double x0, double y0, double x1, double y1, uint32_t ink,
                 uint32_t body) {
  const double w = x1 - x0, h = y1 - y0;
  const double bx0 = x0 + w * 0.12, bx1 = x1 - w * 0.12, by0 = y0 + h * 0.46, by1 = y1;
  const double cx = (x0 + x1) / 2, r = w * 0.30, t = std::max(2.0, w * 0.14);
  // An open shackle sits higher, its right leg out of the body.
  const double cy = closed ? y0 + r : y0 + r * 0.7;  // centre of the shackle's arch
  for (int32_t y = 0; y < c.h; ++y)
    for (int32_t x = 0; x < c.w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double d = std::hypot(px - cx, py - cy);
      const bool arch = py <= cy && d <= r && d >= r - t;
      const bool left_leg = py > cy && py < by0 && px >= cx - r && px <= cx - r + t;
      const bool right_leg = closed && py > cy && py < by0 && px <= cx + r && px >= cx + r - t;
      if (arch || left_leg || right_leg) c.Put(x, y, ink);
    }
  Paint_Polygon(c, {{bx0, by0}, {bx1, by0}, {bx1, by1}, {bx0, by1}}, ink);
  // The key hole.
  Paint_Disc(c, cx, by0 + (by1 - by0) * 0.40, std::max(1.0, w * 0.08), body);
}

void Polyline(Canvas& c, const std::vector<Point>& pts, double width, uint32_t ink) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) Paint_Line(c, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, width, ink);
}

// An arc from angle a0 to a1 (radians, y down, clockwise when a1 > a0) ending in an arrow head.
void ArcArrow(Canvas& c, double cx, double cy, double r, double a0, double a1, double width, uint32_t ink) {
  std::vector<Point> pts;
  const int32_t steps = 24;
  for (int32_t i = 0; i <= steps; ++i) {
    const double a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Polyline(c, pts, width, ink);
  const double dir = a1 > a0 ? 1 : -1;
  const Point tip = pts.back();
  const double tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // the direction of travel
  const double s = width * 2.2;
  Paint_Polygon(c, {{tip.x + tx * s, tip.y + ty * s}, {tip.x - ty * s, tip.y + tx * s}, {tip.x + ty * s, tip.y - tx * s}},
                ink);
}

// The key-frame path pictograms: the interpolation a cell or a select key stands for.
bool DrawPathPictogram(Canvas& c, const std::string& mode, double x0, double y0, double x1, double y1, uint32_t ink) {
  const double w = x1 - x0, h = y1 - y0, xc = (x0 + x1) / 2, yc = (y0 + y1) / 2;
  const double pen = std::max(3.0, h / 7);
  auto at = [&](double u, double v) { return Point{x0 + u * w, y1 - v * h}; };
  if (mode == "xpt_enable") {
    Polyline(c, {at(0.15, 0.50), at(0.40, 0.15), at(0.85, 0.90)}, pen, ink);
  } else if (mode == "xpt_disable") {
    Polyline(c, {at(0.2, 0.1), at(0.8, 0.9)}, pen, ink);
    Polyline(c, {at(0.2, 0.9), at(0.8, 0.1)}, pen, ink);
  } else if (mode == "hue_off" || mode == "curve_off") {
    Paint_Line(c, x0 + w * 0.15, yc, x1 - w * 0.15, yc, pen, ink);
  } else if (mode == "hue_step" || mode == "curve_step") {
    Polyline(c, {at(0.05, 0.1), at(0.35, 0.1), at(0.35, 0.5), at(0.65, 0.5), at(0.65, 0.9), at(0.95, 0.9)}, pen, ink);
  } else if (mode == "curve_linear") {
    Polyline(c, {at(0.05, 0.08), at(0.95, 0.92)}, pen, ink);
  } else if (mode == "curve_scurve" || mode == "curve_spline") {
    std::vector<Point> pts;
    for (int32_t i = 0; i <= 20; ++i) {
      const double u = i / 20.0;
      const double v = mode == "curve_scurve" ? u * u * (3 - 2 * u) : u + 0.18 * std::sin(u * 2 * kPi);
      pts.push_back(at(0.05 + 0.9 * u, 0.08 + 0.84 * std::clamp(v, 0.0, 1.0)));
    }
    Polyline(c, pts, pen, ink);
  } else if (mode == "hue_cw" || mode == "hue_ccw" || mode == "hue_long" || mode == "hue_short") {
    const double r = std::min(w, h) * 0.36;
    double a0 = -0.5 * kPi, a1 = 1.0 * kPi;  // three quarters clockwise from the top
    if (mode == "hue_ccw") a1 = -2.0 * kPi;
    if (mode == "hue_long") a1 = a0 + 1.75 * kPi;
    if (mode == "hue_short") a1 = a0 + 0.6 * kPi;
    ArcArrow(c, xc, yc + r * 0.1, r, a0, a1, pen, ink);
  } else {
    return false;
  }
  return true;
}

// The transport symbol of a deck icon.
void DrawDeckIcon(Canvas& c, const std::string& kind, uint32_t ink) {
  const double cx = c.w / 2.0, cy = c.h / 2.0, s = std::min(c.w, c.h) * 0.30;
  if (kind == "play") Triangle(c, Dir::Right, cx - s * 0.8, cy - s, cx + s * 0.9, cy + s, ink);
  if (kind == "ff") {
    Triangle(c, Dir::Right, cx - s * 1.5, cy - s, cx, cy + s, ink);
    Triangle(c, Dir::Right, cx, cy - s, cx + s * 1.5, cy + s, ink);
  }
  if (kind == "rew") {
    Triangle(c, Dir::Left, cx - s * 1.5, cy - s, cx, cy + s, ink);
    Triangle(c, Dir::Left, cx, cy - s, cx + s * 1.5, cy + s, ink);
  }
  if (kind == "stop") Paint_Polygon(c, {{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy + s}, {cx - s, cy + s}}, ink);
  if (kind == "record") Paint_Disc(c, cx, cy, s * 1.1, 0xE02828);
  if (kind == "record2") Paint_Disc(c, cx, cy, s * 1.1, 0x808080);
}

std::vector<Point> Octagon(double cx, double cy, double r) {
  std::vector<Point> pts;
  for (int32_t i = 0; i < 8; ++i) {
    const double a = kPi / 8 + i * kPi / 4;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

void DrawMessageIcon(Canvas& c, const std::string& name) {
  const double w = c.w, h = c.h, cx = w / 2;
  if (name == "BOX_alert") {
    // A warning sign: a yellow triangle edged black with a black "!".
    Paint_Polygon(c, {{cx, 2}, {w - 2, h - 4}, {2, h - 4}}, kBlack);
    Paint_Polygon(c, {{cx, 7.5}, {w - 6.5, h - 6.5}, {6.5, h - 6.5}}, 0xFFE040);
    Paint_Polygon(c, {{cx - 2.5, h * 0.34}, {cx + 2.5, h * 0.34}, {cx + 1.5, h * 0.68}, {cx - 1.5, h * 0.68}}, kBlack);
    Paint_Disc(c, cx, h * 0.78, 2.6, kBlack);
  } else if (name == "BOX_info") {
    // An "i" in a dark blue disc.
    Paint_Disc(c, cx, h / 2, w / 2 - 2, 0x0C2068);
    Paint_Disc(c, cx, h * 0.28, 3.2, kWhite);
    Paint_Polygon(c, {{cx - 3, h * 0.40}, {cx + 3, h * 0.40}, {cx + 3, h * 0.76}, {cx - 3, h * 0.76}}, kWhite);
    Paint_Polygon(c, {{cx - 6, h * 0.76}, {cx + 6, h * 0.76}, {cx + 6, h * 0.80}, {cx - 6, h * 0.80}}, kWhite);
  } else {
    // A stop sign: a red octagon ringed white with a white bar.
    Paint_Polygon(c, Octagon(cx, h / 2, w / 2 - 1.5), kWhite);
    Paint_Polygon(c, Octagon(cx, h / 2, w / 2 - 4.5), 0xC01010);
    Paint_Polygon(c, {{cx - w * 0.30, h * 0.43}, {cx + w * 0.30, h * 0.43}, {cx + w * 0.30, h * 0.57}, {cx - w * 0.30, h * 0.57}},
                  kWhite);
  }
}

// The unit pictures: outlines of the units with the unit's name.
void DrawUnit(Canvas& c, const std::string& name, const FontFiles& fonts, uint32_t ink) {
  const uint32_t detail = 0x8890A0;
  const int32_t w = c.w, h = c.h;
  auto frame2 = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    Paint_Frame(c, x0, y0, x1, y1, ink);
    Paint_Frame(c, x0 + 1, y0 + 1, x1 - 1, y1 - 1, ink);
  };
  if (name == "menu") {
    // The menu panel: a bezel round a touch screen.
    frame2(2, 2, w - 3, h - 3);
    Paint_Rect(c, 9, 8, w - 10, h - 26, 0x1E3250);
    for (int32_t y = 13; y < h - 30; y += 7) Paint_Rect(c, 14, y, w - 30 - (y % 3) * 8, y + 2, detail);
    Paint_TextCentred(c, fonts, 3, 2, h - 24, w - 3, h - 5, "MENU", ink);
  } else if (name == "swr") {
    // The switcher frame: rack ears, slots and its name.
    frame2(4, 1, w - 5, h - 2);
    Paint_Rect(c, 0, 3, 3, 12, ink);
    Paint_Rect(c, w - 4, 3, w - 1, 12, ink);
    for (int32_t x = 9; x < w - 8; x += 5) Paint_Rect(c, x, 5, x + 1, h - 20, detail);
    Paint_TextCentred(c, fonts, 3, 4, h - 18, w - 5, h - 4, "SWR", ink);
  } else if (name == "rkh_dcu") {
    // A one-unit rack box.
    frame2(4, 1, w - 5, h - 2);
    Paint_Rect(c, 0, 2, 3, h - 3, ink);
    Paint_Rect(c, w - 4, 2, w - 1, h - 3, ink);
    Paint_TextCentred(c, fonts, 0, 6, 2, w - 7, h - 3, "DME/DCU", ink);
  } else {
    // The control panels: rows of keys, a fader on the wide one, and the name.
    frame2(1, 1, w - 2, h - 2);
    const bool wide = name == "wdr1k";
    const int32_t keys_x1 = wide ? w - 34 : w - 6;
    for (int32_t row = 0; row < 3; ++row)
      for (int32_t x = 7; x + 5 <= keys_x1; x += 9) Paint_Rect(c, x, 8 + row * 11, x + 5, 13 + row * 11, detail);
    if (wide) {
      Paint_Rect(c, w - 22, 8, w - 18, h - 10, detail);
      Paint_Rect(c, w - 27, 28, w - 13, 33, ink);
    }
    Paint_Text(c, fonts, 3, 7, h - 22, "PNL", ink);
  }
}

// The status-box key edge pictures: a key shape with its edge (border, drop border, shadow,
// outline, emboss) and the wipe edges (hard, border, soft, soft with border).
void DrawEdge(Canvas& c, const std::string& name, uint32_t body) {
  const uint32_t key = 0xF0F0F0, border = 0xE8A030, shadow = 0x686878, dark = 0x383848;
  const double cx = c.w / 2.0, cy = c.h / 2.0, kw = c.w * 0.40, kh = c.h * 0.38;
  auto rect = [&](double dx, double dy, double grow, uint32_t colour) {
    Paint_Polygon(c, {{cx - kw / 2 - grow + dx, cy - kh / 2 - grow + dy}, {cx + kw / 2 + grow + dx, cy - kh / 2 - grow + dy},
                      {cx + kw / 2 + grow + dx, cy + kh / 2 + grow + dy}, {cx - kw / 2 - grow + dx, cy + kh / 2 + grow + dy}},
                  colour);
  };
  // Directions 01..08 clockwise from up.
  auto direction = [&](int32_t n, double* dx, double* dy) {
    const double a = (n - 1) * kPi / 4;
    *dx = std::round(std::sin(a) * 5);
    *dy = std::round(-std::cos(a) * 5);
  };
  const std::string kind = name.substr(5);
  const int32_t n = std::atoi(kind.substr(kind.size() - 2).c_str());
  if (kind == "normal") {
    rect(0, 0, 0, key);
  } else if (kind == "border") {
    rect(0, 0, 4, border);
    rect(0, 0, 0, key);
  } else if (kind == "outline") {
    rect(0, 0, 3, key);
    rect(0, 0, 0, body);
  } else if (StartsWith(kind, "drop_border_")) {
    double dx = 0, dy = 0;
    direction(n, &dx, &dy);
    rect(dx, dy, 4, shadow);
    rect(0, 0, 4, border);
    rect(0, 0, 0, key);
  } else if (StartsWith(kind, "shadow_")) {
    double dx = 0, dy = 0;
    direction(2 * n, &dx, &dy);  // the four diagonals
    rect(dx, dy, 0, shadow);
    rect(0, 0, 0, key);
  } else if (StartsWith(kind, "emboss_")) {
    double dx = 0, dy = 0;
    direction(n, &dx, &dy);
    rect(-dx * 0.6, -dy * 0.6, 0, kWhite);
    rect(dx * 0.6, dy * 0.6, 0, dark);
    rect(0, 0, 0, 0xA0A0B0);
  } else {
    // Wipe edges: the boundary of two pictures, hard or soft, with or without a border.
    const bool soft = Has(kind, "soft"), with_border = Has(kind, "border");
    const int32_t mid = c.w / 2;
    for (int32_t x = 3; x < c.w - 3; ++x) {
      double t = x < mid ? 0.0 : 1.0;
      if (soft) t = std::clamp((x - (mid - 9)) / 18.0, 0.0, 1.0);
      const uint32_t g = static_cast<uint32_t>(0x30 + t * (0xE0 - 0x30));
      Paint_Rect(c, x, 4, x, c.h - 5, Rgb(g, g, g));
    }
    if (with_border) Paint_Rect(c, mid - 3, 4, mid + 2, c.h - 5, border);
  }
}

// The key combiner pictures of the status boxes.
void DrawCombiner(Canvas& c, const std::string& name, uint32_t ink) {
  const uint32_t line = 0x6A7088;
  if (name == "Combiner_Base" || name == "Combiner_Base_e") {
    for (int32_t y = 27; y < c.h - 1; y += 28) Paint_Rect(c, 2, y, c.w - 3, y, line);
  } else if (name == "Combiner_Trail_Pre") {
    Triangle(c, Dir::Left, 8, 6, 22, c.h - 6, ink);
  } else if (name == "Combiner_Trail_Post") {
    Triangle(c, Dir::Right, 8, 6, 22, c.h - 6, ink);
  } else if (name == "Combiner_Trail_Off") {
    Paint_Rect(c, 8, c.h / 2 - 1, c.w - 9, c.h / 2 + 1, ink);
  }
}

// The favourite keys of the nine kinds each carry their kind's colour along the top.
uint32_t FavouriteAccent(int32_t kind) {
  static const uint32_t kAccents[9] = {0xE8A030, 0x60C860, 0x60B8F0, 0xF06060, 0xC080F0,
                                       0xF0E060, 0x60E0D0, 0xF090C0, 0xC0C0C0};
  return kAccents[(kind - 1 + 9) % 9];
}

}  // namespace

uint32_t BodyColours::Take(Tone t) {
  const ToneSpec& s = Spec(t);
  for (const auto& d : Offsets()) {
    const int32_t r = Channel(s.base, 16) + d[0], g = Channel(s.base, 8) + d[1], b = Channel(s.base, 0) + d[2];
    if (r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255) continue;
    const uint32_t c = Rgb(r, g, b);
    if (used_.count(c)) continue;
    const double l = Luminance(c);
    if (l < s.lo || l > s.hi) continue;
    used_.insert(c);
    return c;
  }
  return kNoColour;
}

Look LookOf(const std::string& name) {
  Look look;
  look.relief = Relief::Flat;
  if (IsArrowPicture(name) || IsUnitPicture(name)) {
    look.tone = Tone::Ground;
  } else if (StartsWith(name, "BOX_alert") || StartsWith(name, "BOX_info") || StartsWith(name, "BOX_fatal")) {
    look.tone = Tone::BoxPanel;
  } else if (StartsWith(name, "icon_")) {
    look.tone = Tone::Plate;
    look.relief = Relief::Sunken;
  } else if (StartsWith(name, "lock_") || StartsWith(name, "round_list")) {
    // Marks on list rows (plain, marked with black text, dimmed), and on the bottom-left key.
    if (Has(name, "_list")) {
      look.tone = Has(name, "_rev") ? Tone::ListMarked : Has(name, "_gry") ? Tone::ListDimmed : Tone::ListRow;
    } else {
      look.tone = Has(name, "_bk") ? Tone::Field : Has(name, "_rev") ? Tone::Lit : Tone::Idle;
    }
  } else if (StartsWith(name, "PATH_")) {
    look.tone = Tone::Cell;
  } else if (name == "10K_input" || name == "16K_input" || StartsWith(name, "KYB_input")) {
    look.tone = Tone::Field;
    look.relief = Relief::Sunken;
  } else if (StartsWith(name, "edge_") || StartsWith(name, "Combiner_Base") || StartsWith(name, "Combiner_Trail") ||
             StartsWith(name, "nonlinear/") || name == "tst_image") {
    look.tone = Tone::Panel;
  } else if (name == "wipe_back") {
    look.tone = Tone::Panel;
    look.relief = Relief::Raised;
  } else if (StartsWith(name, "Combiner_x")) {
    // Blocks with white text on them.
    look.tone = Tone::Pressed;
    look.relief = Relief::Raised;
  } else {
    look = KeyLook(name);
  }
  return look;
}

bool Widget_Draw(const std::string& name, int32_t w, int32_t h, const FontFiles& fonts, BodyColours& bodies,
                 WidgetPicture* out) {
  const Look look = LookOf(name);
  const uint32_t body = bodies.Take(look.tone);
  if (body == kNoColour) return false;
  const uint32_t ink = ToneInk(look.tone);
  Canvas c(w, h, body);
  int32_t px = w / 2, py = h / 2;
  const bool framed = !(IsArrowPicture(name) || IsUnitPicture(name) || StartsWith(name, "BOX_alert") ||
                        StartsWith(name, "BOX_info") || StartsWith(name, "BOX_fatal") || StartsWith(name, "lock_") ||
                        StartsWith(name, "round_list") || StartsWith(name, "PATH_"));
  const int32_t rings = framed ? DrawRelief(c, look, body) : 0;
  const int32_t corner = rings + 1;  // a body pixel clear of the edge and of centred symbols
  if (look.selected) DrawInnerFrame(c, rings + 1, Luminance(body) > 0.3 ? 0x102040 : 0xFFE680);
  if (look.current) DrawInnerFrame(c, rings + 1, 0x00A8B0);

  auto symbol_probe = [&] { px = py = corner; };
  const bool up = Has(name, "_up") || Has(name, "_ue");
  if (IsArrowPicture(name)) {
    const double m = 2.5;
    if (name == "ryouya") DrawBothWays(c, m, m + 4, w - m, h - m - 4, ink);
    else DrawArrow(c, name == "ueya" ? Dir::Up : name == "sitaya" ? Dir::Down : name == "hidariya" ? Dir::Left : Dir::Right,
                   m, m, w - m, h - m, ink);
    symbol_probe();
  } else if (StartsWith(name, "SB_") || StartsWith(name, "LST_up") || StartsWith(name, "LST_dw") ||
             StartsWith(name, "BOX_up") || StartsWith(name, "BOX_down") || StartsWith(name, "FC_input")) {
    const double mx = std::max(4.0, w * 0.18), my = std::max(4.0, h * 0.14);
    DrawArrow(c, up ? Dir::Up : Dir::Down, mx, my, w - mx, h - my, ink);
    symbol_probe();
  } else if (StartsWith(name, "BACK_") || StartsWith(name, "NEXT_")) {
    // Above the page number the frame writes from the image's row 46.
    DrawArrow(c, StartsWith(name, "BACK_") ? Dir::Left : Dir::Right, 6, 5, w - 6, 43, ink);
    symbol_probe();
  } else if (StartsWith(name, "pulldown_BACK") || StartsWith(name, "pulldown_NEXT")) {
    DrawArrow(c, Has(name, "BACK") ? Dir::Left : Dir::Right, 8, 6, w - 8, h - 6, ink);
    symbol_probe();
  } else if (StartsWith(name, "TRR_") || StartsWith(name, "TRL_")) {
    // Above the label, which the button centres below y0 + 30.
    DrawArrow(c, StartsWith(name, "TRR_") ? Dir::Right : Dir::Left, w * 0.22, 3, w * 0.78, 29, ink);
  } else if (StartsWith(name, "KYB_arrow")) {
    // Under the centred "Left" / "Right" label.
    DrawBothWays(c, 7, h - 19, w - 7, h - 4, ink);
  } else if (StartsWith(name, "BOX_alert") || StartsWith(name, "BOX_info") || StartsWith(name, "BOX_fatal")) {
    DrawMessageIcon(c, name);
    px = py = 1;
  } else if (StartsWith(name, "icon_")) {
    DrawDeckIcon(c, name.substr(5), ink);
    symbol_probe();
  } else if (StartsWith(name, "lock_")) {
    const bool closed = Has(name, "lock_on");
    const double m = std::max(1.5, w * 0.12);
    DrawPadlock(c, closed, m, m, w - m, h - m, ink, body);
    px = py = 0;
  } else if (StartsWith(name, "round_list")) {
    Paint_Ring(c, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1.5, 2.5, ink);
    Paint_Disc(c, w / 2.0, h / 2.0, std::min(w, h) * 0.16, ink);
    px = py = 0;
  } else if (StartsWith(name, "PATH_")) {
    DrawPathPictogram(c, name.substr(5), w / 2.0 - 15, 3, w / 2.0 + 15, h - 3, ink);
    px = py = 1;
  } else if (StartsWith(name, "PATHSEL_")) {
    std::string mode = name.substr(8);
    mode = mode.substr(0, mode.rfind('_'));
    DrawPathPictogram(c, mode, w * 0.2, h * 0.2, w * 0.8, h * 0.8, ink);
    symbol_probe();
  } else if (IsUnitPicture(name)) {
    DrawUnit(c, name, fonts, 0xC8CCD4);
    px = py = 0;
  } else if (StartsWith(name, "edge_")) {
    DrawEdge(c, name, body);
    symbol_probe();
  } else if (StartsWith(name, "Combiner_")) {
    DrawCombiner(c, name, ink);
    symbol_probe();
  } else if (StartsWith(name, "OKINI_")) {
    Paint_Rect(c, rings + 1, rings + 1, w - rings - 2, rings + 3, FavouriteAccent(name[6] - '0'));
  }
  if (c.At(px, py) != body) return false;
  *out = {std::move(c), px, py};
  return true;
}

WidgetPicture Pattern_Draw(int32_t n, char variant, int32_t w, int32_t h, uint32_t body, uint32_t border,
                           const FontFiles& fonts) {
  Canvas c(w, h, body);
  Paint_Frame(c, 0, 0, w - 1, h - 1, border);
  if (variant) Paint_Frame(c, 1, 1, w - 2, h - 2, border);
  const uint32_t ink = Contrast(body, kWhite) >= Contrast(body, kBlack) ? kWhite : kBlack;
  Paint_TextCentred(c, fonts, 9, 0, 0, w - 1, h - 1, std::to_string(n), ink);
  if (variant) {
    // The alternate's letter on a tag in the top-right corner.
    Paint_Rect(c, w - 12, 0, w - 1, 11, border);
    Paint_TextCentred(c, fonts, 1, w - 12, 0, w - 1, 11, std::string(1, variant), kBlack);
  }
  return {std::move(c), 3, h - 4};
}
