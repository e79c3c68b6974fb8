// The Processor Status network diagram: unit boxes, LAN line segments and their states, the
// alternates that shorten a line to what is present, and the demonstration edits.
#include "core/build_config.h"

// swmenu4 has neither the link model nor the Processor Status page.
#if SW_ME_COUNT == 5
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/text.h"
#include "pages/maintenance/processor_status/ethernet_status.h"
#include "pages/maintenance/processor_status/processor_status.h"

namespace {

// Holds the Processor Status diagram as numbered line segments, unit boxes and two bit masks in
// EthStatus: hidden units and faulty links. ProcDiagram_RecomputePresence decides which units
// show, ProcDiagram_ComputeStates turns that into line states, and ProcDiagram_ApplyScan then lays
// the scan results over them. That order matters, because computing states again wipes out what a
// scan had lowered. The animation draws from the same segments and masks, while the functions here
// paint boxes, labels and legend. In the demonstration, presses edit the masks directly and raise
// dirty flags.
constexpr int32_t kFont = 3;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kGreen = 0x00FF00;
constexpr RgbColor kYellow = 0xFFFF00;
constexpr RgbColor kBlue = 0x0000FF;
constexpr RgbColor kRed = 0xFF0000;
constexpr RgbColor kGrey = 0xB4B4B4;
// A marker position beyond the end of any line in the table, so the first animation step treats
// the run as finished and begins again at 0.
constexpr int32_t kUnshown = 0x7FFF;

// Packs three numbers into one value, the alternate in the top byte: Id(3, 0, 2) gives 0x02030000.
constexpr uint32_t Id(uint32_t group, uint32_t number, uint32_t alternate = 0) {
  return alternate << 24 | group << 16 | number;
}

// Directions are 1 right, 2 left, 3 down and 4 up. Speed picks the marker's step: 2 moves 5
// pixels, 3 moves 10, 4 moves 20. Style decides how a fault shows: 1 makes the line vanish, 2
// makes it blink red, 0 does not show it.
constexpr ProcStatusSegment Seg(uint32_t id, int32_t x1, int32_t y1, int32_t x2, int32_t y2, RgbColor colour,
                                int32_t direction, int32_t speed, int32_t style, uint8_t flag = MARKER_IDLE) {
  return {id, x1, y1, x2, y2, colour, direction, 1, speed, style, kUnshown, flag};
}

// The position in this table is the line number used throughout, and for the main lines also the
// fault bit, so entries must not be moved. Numbers 0 to 25 are main lines, 27 to 44 are alternates
// with other end points.
constexpr ProcStatusSegment kSegments[PROC_SEGMENTS] = {
    Seg(Id(1, 0), 515, 355, 560, 360, kGreen, 2, 2, 1, MARKER_NEXT),
    Seg(Id(2, 0), 375, 395, 380, 435, kYellow, 3, 2, 1),
    Seg(Id(2, 1), 445, 395, 450, 435, kYellow, 3, 2, 1),
    Seg(Id(3, 0), 410, 100, 415, 310, kWhite, 4, 3, 0),
    Seg(Id(4, 2), 135, 100, 140, 380, kWhite, 4, 3, 0),
    Seg(Id(5, 0), 615, 385, 620, 515, kBlue, 3, 2, 0, MARKER_NEXT),
    Seg(Id(5, 1), 105, 510, 614, 515, kBlue, 2, 4, 0),
    Seg(Id(5, 2), 105, 115, 110, 510, kBlue, 4, 4, 0),
    Seg(Id(3, 1), 360, 250, 409, 255, kWhite, 2, 2, 2),
    Seg(Id(3, 2), 360, 200, 409, 205, kWhite, 2, 2, 2),
    Seg(Id(3, 3), 360, 150, 409, 155, kWhite, 2, 2, 2),
    Seg(Id(3, 4), 360, 100, 409, 105, kWhite, 2, 2, 2),
    Seg(Id(4, 0), 141, 315, 195, 320, kWhite, 2, 2, 2),
    Seg(Id(4, 1), 141, 375, 195, 380, kWhite, 2, 2, 2),
    Seg(Id(4, 3), 141, 250, 285, 255, kWhite, 1, 2, 2),
    Seg(Id(4, 4), 141, 200, 285, 205, kWhite, 1, 2, 2),
    Seg(Id(4, 5), 141, 150, 285, 155, kWhite, 1, 2, 2),
    Seg(Id(4, 6), 141, 100, 285, 105, kWhite, 1, 2, 2),
    Seg(Id(6, 0), 270, 330, 335, 335, kWhite, 2, 2, 2),
    Seg(Id(6, 1), 270, 375, 335, 380, kWhite, 2, 2, 2),
    Seg(Id(5, 3), 111, 335, 195, 340, kBlue, 1, 2, 2),
    Seg(Id(5, 4), 111, 395, 195, 400, kBlue, 1, 2, 2),
    Seg(Id(5, 5), 111, 265, 285, 270, kBlue, 1, 2, 2),
    Seg(Id(5, 6), 111, 215, 285, 220, kBlue, 1, 2, 2),
    Seg(Id(5, 7), 111, 165, 285, 170, kBlue, 1, 2, 2),
    Seg(Id(5, 8), 111, 115, 285, 120, kBlue, 1, 2, 2),
    {},  // 26: unused
    Seg(Id(3, 0, 1), 410, 150, 415, 310, kWhite, 4, 2, 0),
    Seg(Id(3, 0, 2), 410, 200, 415, 310, kWhite, 4, 2, 0),
    Seg(Id(3, 0, 3), 410, 250, 415, 310, kWhite, 4, 2, 0),
    Seg(Id(4, 2, 1), 135, 150, 140, 380, kWhite, 4, 3, 0),
    Seg(Id(4, 2, 2), 135, 200, 140, 380, kWhite, 4, 2, 0),
    Seg(Id(4, 2, 3), 135, 250, 140, 380, kWhite, 4, 2, 0),
    Seg(Id(4, 2, 16), 135, 100, 140, 320, kWhite, 4, 2, 0),
    Seg(Id(4, 2, 17), 135, 150, 140, 320, kWhite, 4, 2, 0),
    Seg(Id(4, 2, 18), 135, 200, 140, 320, kWhite, 4, 2, 0),
    Seg(Id(4, 2, 19), 135, 250, 140, 320, kWhite, 4, 2, 0),
    Seg(Id(5, 2, 1), 105, 165, 110, 510, kBlue, 4, 4, 0),
    Seg(Id(5, 2, 2), 105, 215, 110, 510, kBlue, 4, 4, 0),
    Seg(Id(5, 2, 3), 105, 265, 110, 510, kBlue, 4, 4, 0),
    Seg(Id(5, 2, 4), 105, 335, 110, 510, kBlue, 4, 4, 0),
    Seg(Id(5, 2, 5), 105, 395, 110, 510, kBlue, 4, 4, 0),
    Seg(Id(1, 0, 1), 458, 355, 560, 360, kGreen, 2, 2, 1, MARKER_NEXT),
    Seg(Id(6, 0, 1), 270, 330, 370, 335, kWhite, 2, 2, 1),
    Seg(Id(6, 1, 1), 270, 375, 370, 380, kWhite, 2, 2, 1),
};

RgbColor Background() { return PROC_BACKGROUND; }

// ---- Labels ----

void LabelBoxes(const char* text, int32_t x, int32_t y, RgbColor box) {
  const int32_t w = Text_Width(text, kFont);
  // For a label at 270, 350 this fills from x 265 to 275 plus the text width, and from y 345 to
  // 362.
  Fill_Rect(x - 5, y - 5, x + w + 5, y + 12, box);
  // A second strip for two-line labels; it starts 5 pixels above the end of the first, so no gap
  // shows between them.
  if (std::strchr(text, '\n')) Fill_Rect(x - 5, y + 7, x + w + 5, y + 24, box);
}
void DrawLabel(const char* text, int32_t x, int32_t y, RgbColor colour, RgbColor box) {
  LabelBoxes(text, x, y, box);
  Draw_Text(x, y, text, kFont, colour);
}
// The area depends on the text's width, so the text must be the one that was drawn or a wider one.
void EraseLabel(const char* text, int32_t x, int32_t y) { LabelBoxes(text, x, y, Background()); }

const char* BoxName(int32_t box) {
  const char* name = ProcUnitBoxes[box].name;
  // The two panel boxes have no fixed name; theirs is the label last taken from a scan row.
  return name ? name : ProcStatus.panel_label;
}

bool AnySwitcher() { return ProcBox_Present(BOX_SWR1) || ProcBox_Present(BOX_SWR2); }
bool AnyDme() {
  // Counts on the four DME boxes having consecutive numbers.
  for (int32_t b = BOX_DME1; b <= BOX_DME4; ++b)
    if (ProcBox_Present(b)) return true;
  return false;
}
bool AnyDcu() { return ProcBox_Present(BOX_DCU1) || ProcBox_Present(BOX_DCU2); }

// A LAN label: on its label box while shown, else erased.
void Show(const char* text, int32_t x, int32_t y, bool on, RgbColor colour) {
  if (on) DrawLabel(text, x, y, colour, PROC_LABEL_BOX);
  else EraseLabel(text, x, y);
}

void DrawLanLabels() {
  const bool dme = AnyDme();
  // The left label belongs to the lines between switchers and DMEs, so it needs both kinds of
  // unit; the right one needs only a DME.
  Show("CTRL\nLAN", 150, 280, dme && AnySwitcher(), kWhite);
  Show("CTRL\nLAN", 370, 280, dme, kWhite);
  Show("CTRL LAN", 270, 350, AnySwitcher(), kWhite);
  Show("PERIPH\n   LAN", 390, 410, AnyDcu(), kYellow);
  const bool data = AnySwitcher() || dme;
  // Both positions are cleared because the text is drawn twice, one pixel apart, to give blue
  // letters a white edge.
  EraseLabel("DATA LAN", 139, 489);
  EraseLabel("DATA LAN", 140, 490);
  if (data) {
    // The box is filled once, before both texts; filling it again in between would cover the white
    // copy.
    LabelBoxes("DATA LAN", 140, 490, PROC_LABEL_BOX);
    Draw_Text(139, 489, "DATA LAN", kFont, kWhite);
    Draw_Text(140, 490, "DATA LAN", kFont, kBlue);
  }
}

void DrawBox(int32_t box) {
  const ProcStatusUnitBox& b = ProcUnitBoxes[box];
  if (ProcBox_Present(box)) {
    DrawLabel(BoxName(box), b.label_x, b.label_y, kWhite, PROC_LABEL_BOX);
    // Without an image the label still appears and the picture area is left alone.
    if (SDL_Surface* image = Graphics_Image(b.image)) Blit_Surface(b.x0, b.y0, image);
  } else {
    EraseLabel(BoxName(box), b.label_x, b.label_y);
    Fill_Rect(b.x0, b.y0, b.x1, b.y1, Background());
  }
}

void DrawPanelBox() {
  const ProcStatusUnitBox& wide = ProcUnitBoxes[BOX_PNL_WIDE];
  // Both label positions are cleared since the panel shown before may have been of the other
  // width.
  EraseLabel("PNL1234", wide.label_x, wide.label_y);
  EraseLabel("PNL1234", ProcUnitBoxes[BOX_PNL_NARROW].label_x, ProcUnitBoxes[BOX_PNL_NARROW].label_y);
  Fill_Rect(wide.x0 - 5, wide.y0 - 5, wide.x1 + 5, wide.y1 + 5, Background());
  // The narrow panel wins if both are marked present.
  if (ProcBox_Present(BOX_PNL_NARROW)) DrawBox(BOX_PNL_NARROW);
  else if (ProcBox_Present(BOX_PNL_WIDE)) DrawBox(BOX_PNL_WIDE);
}

// ---- Segment states ----

void SetState(int32_t n, int32_t state) { ProcSegments[n].state = state; }
// State 0 means the line is erased, 1 drawn without movement, 2 drawn with a running marker.
int32_t StateOf(int32_t n) { return ProcSegments[n].state; }

void SetFault(int32_t n, bool on) {
  // One bit per main line, so n must stay below 32; alternates are looked up through their main
  // line.
  if (on) EthStatus.link_fault_mask |= 1u << n;
  else EthStatus.link_fault_mask &= ~(1u << n);
}
bool FaultBit(int32_t n) { return (EthStatus.link_fault_mask >> n & 1u) != 0; }

void Steady(int32_t n) {
  // Only stops the movement. A line in state 0 stays hidden instead of coming back as a steady
  // one.
  if (StateOf(n) == 2) SetState(n, 1);
}

// A failing control link of a switcher: branches of DMEs whose right branches are all faulty
// stop animating, and lines of absent switchers go.
void SwitcherLinkDown() {
  const bool f31 = Swr_HasFunction31() != 0;
  auto group = [](int32_t first_dme, int32_t first_branch) {
    bool any = false, all = true;
    for (int32_t k = 0; k < 2; ++k) {
      if (!ProcBox_Present(BOX_DME1 + first_dme + k)) continue;
      any = true;
      if (!FaultBit(first_branch + k)) all = false;
    }
    // Without the test of any, a pair with no DME present would count as wholly faulty.
    return any && all;
  };
  if (group(0, 8)) Steady(12);
  if (group(2, 10)) Steady(f31 ? 12 : 13);
  // Without SWR1 its link and the branches of DME1 and DME2 go; with function 31 those of DME3 and
  // DME4 go as well.
  if (!ProcBox_Present(BOX_SWR1)) {
    for (int32_t n : {12, 14, 15}) SetState(n, 0);
    if (f31)
      for (int32_t n : {13, 16, 17}) SetState(n, 0);
  }
  if (!ProcBox_Present(BOX_SWR2) && !f31)
    for (int32_t n : {13, 16, 17}) SetState(n, 0);
}

void ApplyCtrl(int32_t segment, int32_t ctrl_state) {
  // Cleared first, so that only a link still being scanned sets its bit again below.
  ProcStatus.ctrl_scan_mask &= ~(1u << segment);
  // State 3 is a scan in progress: the line is shown steady and without a fault until a result
  // comes.
  if (ctrl_state == 3) {
    SetState(segment, 1);
    SetFault(segment, false);
    ProcStatus.ctrl_scan_mask |= 1u << segment;
    return;
  }
  // A good link only loses its fault bit; the line keeps the state worked out from presence.
  if (ctrl_state == 1) {
    SetFault(segment, false);
    return;
  }
  // Any value other than 1 and 3 counts as a fault.
  SetFault(segment, true);
  const bool f31 = Swr_HasFunction31() != 0;
  if (segment == 0) {
    // If the panel's own link is down, all other main lines stop moving. Alternates follow, as
    // they take over the main line's state when drawn.
    for (int32_t n = 1; n < PROC_FAULT_SEGMENTS; ++n) Steady(n);
    return;
  }
  if (segment == 18) {
    for (int32_t d = 0; d < (f31 ? 4 : 2); ++d)
      if (ProcBox_Present(BOX_DME1 + d)) Steady(14 + d);
  } else if (segment == 19) {
    for (int32_t d = 2; d < 4; ++d)
      if (ProcBox_Present(BOX_DME1 + d)) Steady(14 + d);
  }
  SwitcherLinkDown();
}

void ApplyData(int32_t segment, int32_t data_state) {
  ProcStatus.data_scan_mask &= ~(1u << segment);
  // Same codes as for the control link, but a data fault stays on its own line and stops no other.
  if (data_state == 3) {
    SetState(segment, 1);
    SetFault(segment, false);
    ProcStatus.data_scan_mask |= 1u << segment;
  } else if (data_state == 1) {
    SetFault(segment, false);
  } else {
    SetFault(segment, true);
  }
}

// Gives 1 for the models shown as the wide panel, 2 for the narrow one and 0 for a model that has
// no class.
int32_t PanelClass() {
  switch (PnlModelType) {
    case 1: case 2: case 512: return 1;
    case 4: case 8: case 16: case 32: return 2;
    default: return 0;
  }
}

void SetHidden(int32_t box, bool hidden) {
  // The cast is needed because the shift and the OR work in a wider type than the 16-bit mask.
  if (hidden) EthStatus.unit_hidden_mask = static_cast<uint16_t>(EthStatus.unit_hidden_mask | (1u << box));
  else EthStatus.unit_hidden_mask = static_cast<uint16_t>(EthStatus.unit_hidden_mask & ~(1u << box));
}

bool Inside(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // The border itself does not count as inside.
  return x > x0 && x < x1 && y > y0 && y < y1;
}

}  // namespace

// The index is the bit in unit_hidden_mask, and code computes it: SWR1 is 1 + 1 = 2 and DME1 is 3
// + 1 = 4. Reordering the rows would hide or show the wrong unit.
const ProcStatusUnitBox ProcUnitBoxes[PROC_BOXES] = {
    {450, 295, nullptr, 340, 315, 510, 389, IMG_wdr1k},
    {433, 295, nullptr, 375, 315, 453, 389, IMG_wdr6k},
    {210, 285, "SWR1", 200, 300, 263, 348, IMG_swr},
    {210, 415, "SWR2", 200, 360, 263, 408, IMG_swr},
    {305, 230, "DME1", 290, 245, 356, 270, IMG_rkh_dcu},
    {305, 180, "DME2", 290, 195, 356, 220, IMG_rkh_dcu},
    {305, 130, "DME3", 290, 145, 356, 170, IMG_rkh_dcu},
    {305, 80, "DME4", 290, 95, 356, 120, IMG_rkh_dcu},
    {350, 475, "DCU1", 330, 440, 396, 465, IMG_rkh_dcu},
    {440, 475, "DCU2", 420, 440, 486, 465, IMG_rkh_dcu},
};

// Working copy of kSegments. It is all zero until ProcDiagram_ResetSegments fills it.
ProcStatusSegment ProcSegments[PROC_SEGMENTS] = {};

// A set bit hides the unit, so a mask of 0 means that everything is present.
bool ProcBox_Present(int32_t box) { return (EthStatus.unit_hidden_mask >> box & 1u) == 0; }

// Gives the number of the line to draw in place of a main line, or -1 to draw the main line
// itself.
int32_t ProcDiagram_Alternate(int32_t segment) {
  const bool narrow = ProcBox_Present(BOX_PNL_NARROW);
  const bool swr1 = ProcBox_Present(BOX_SWR1), swr2 = ProcBox_Present(BOX_SWR2);
  const bool d1 = ProcBox_Present(BOX_DME1), d2 = ProcBox_Present(BOX_DME2);
  const bool d3 = ProcBox_Present(BOX_DME3), d4 = ProcBox_Present(BOX_DME4);
  const bool f31 = Swr_HasFunction31() != 0;
  switch (segment) {
    case 0: return narrow ? 42 : -1;
    case 18: return narrow ? 43 : -1;
    case 19: return narrow ? 44 : -1;
    // The trunk should end at the farthest DME present: without DME4 but with DME3 it is 27, which
    // starts at y 150, the height of DME3's branch.
    case 3: return d4 ? -1 : d3 ? 27 : d2 ? 28 : d1 ? 29 : -1;
    case 4:
      // Farthest DME first again, but the lower end counts too: 30 reaches down to SWR2 at y 380,
      // while 33 to 36 stop at SWR1 at y 320. With only SWR1 and DME2 the answer is 35.
      if (swr2 && d4) return -1;
      if (swr2 && d3) return 30;
      if (f31 && swr1 && d4) return 33;
      if (f31 && swr1 && d3) return 34;
      if (swr1 && d2) return 35;
      if (swr1 && d1) return 36;
      return -1;
    // The data trunk also serves the switchers, so with no DME it shrinks to SWR1's branch (40) or
    // SWR2's (41).
    case 7: return d4 ? -1 : d3 ? 37 : d2 ? 38 : d1 ? 39 : swr1 ? 40 : swr2 ? 41 : -1;
    default: return -1;
  }
}

// The reverse of ProcDiagram_Alternate: 34 gives 4, and a main line gives itself. Keep the two in
// step when alternates are added.
int32_t ProcDiagram_MainOf(int32_t segment) {
  if (segment >= 27 && segment <= 29) return 3;
  if (segment >= 30 && segment <= 36) return 4;
  if (segment >= 37 && segment <= 41) return 7;
  if (segment == 42) return 0;
  if (segment == 43) return 18;
  if (segment == 44) return 19;
  return segment;
}

bool ProcSegment_Faulty(int32_t segment) { return FaultBit(ProcDiagram_MainOf(segment)); }

void ProcDiagram_ResetSegments() {
  for (int32_t n = 0; n < PROC_SEGMENTS; ++n) {
    // Copies the state along with everything else, so states must be computed again after a reset.
    ProcSegments[n] = kSegments[n];
    if (n < PROC_FAULT_SEGMENTS) ProcSegments[n].position = 0x7FFFF;
  }
  for (int32_t& p : ProcStatus.data_position) p = kUnshown;
  ProcStatus.data_phase = 0;
}

void ProcDiagram_DrawStatic() {
  // Clears the whole diagram area, lines included, so everything else has to be painted after it.
  Fill_Rect(98, 75, 700, 530, Background());
  DrawLabel("Menu", 595, 310, kWhite, PROC_LABEL_BOX);
  if (SDL_Surface* image = Graphics_Image(IMG_menu)) Blit_Surface(565, 330, image);
  Fill_Rect(510, 100, 685, 220, 0x003241);
  Draw_Rect(510, 100, 685, 220, kGrey);
  struct LegendRow {
    int32_t y;
    RgbColor colour;
    const char* text;
  };
  static constexpr LegendRow kLegend[] = {
      {113, kWhite, "CTRL LAN"}, {143, kBlue, "DATA LAN"}, {173, kYellow, "PERIPH LAN"}, {203, kRed, "Not Connected"}};
  for (const LegendRow& row : kLegend) {
    Fill_Rect(520, row.y, 575, row.y + 5, row.colour);
    char text[32];
    std::snprintf(text, sizeof text, ": %s", row.text);
    Draw_Text(580, row.y - 3, text, kFont, kWhite);
  }
  // Sets the "Not Connected" row apart from the three LAN colours above it.
  Fill_Rect(515, 190, 680, 191, kGrey);
  ProcDiagram_DrawUnits();
}

void ProcDiagram_RecomputePresence() {
  EthernetStatusModel& m = EthStatus;
  if (SYS_ProcessorStatus[0] == 0) {
    // Hides boxes 2 to 9, which are the switchers, DMEs and DCUs, and leaves the two panel bits
    // alone.
    m.unit_hidden_mask = static_cast<uint16_t>(m.unit_hidden_mask | 0x3FC);
    return;
  }
  const int32_t panel = OwnPanelNumber > 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0;
  // Row 0 stands for an unknown panel number; the mask then stays as it was.
  if (panel == 0) return;
  const int32_t cls = PanelClass();
  // Hides the panel picture of the other width: class 1 sets bit 1 (narrow), class 2 sets bit 0
  // (wide). Class 0 changes neither.
  if (cls != 0) m.unit_hidden_mask = static_cast<uint16_t>((m.unit_hidden_mask & ~3u) | (cls == 1 ? 2u : 1u));
  // Both switchers start hidden and only those assigned to this panel and active are shown again,
  // so a removed assignment does not linger.
  SetHidden(BOX_SWR2, true);
  SetHidden(BOX_SWR1, true);
  const int32_t switchers[2] = {PanelAssign[panel].main, PanelAssign[panel].second};
  for (int32_t n : switchers)
    if ((n == 1 || n == 2) && ProcStatus_IsUnitActive(ProcUnitBoxes[n + 1].name)) SetHidden(n + 1, false);
  const bool f31 = Swr_HasFunction31() != 0;
  for (int32_t n : switchers) {
    // An assignment may hold a number that is no switcher; it must not be used as an index below.
    if (n != 1 && n != 2) continue;
    for (int32_t k = 0; k < ETH_DMES; ++k) {
      // DME numbers 1 to 4 become boxes 4 to 7; other numbers become 0, which the loop at the end
      // ignores.
      const int32_t dme = SwitcherAssign[n][k];
      // Slots 3 and 4 without function 31 hold no box, rather than one left from before.
      m.dme_slot_box[n - 1][k] = (k < 2 || f31) && dme >= 1 && dme <= 4 ? 3 + dme : 0;
    }
  }
  for (int32_t b = BOX_DME1; b <= BOX_DME4; ++b) SetHidden(b, true);
  for (const auto& row : m.dme_slot_box)
    for (int32_t box : row)
      if (box >= BOX_DME1 && box <= BOX_DME4 && ProcStatus_IsUnitActive(ProcUnitBoxes[box].name)) SetHidden(box, false);
}

void ProcDiagram_DrawUnits() {
  DrawLanLabels();
  DrawPanelBox();
  for (int32_t b = BOX_DME4; b >= BOX_DME1; --b) DrawBox(b);
  DrawBox(BOX_SWR1);
  DrawBox(BOX_SWR2);
  // Must stay ahead of the two DCU boxes, which read the presence mask only after this call.
  ProcStatus_DeriveMasks();
  DrawBox(BOX_DCU1);
  DrawBox(BOX_DCU2);
  // The drawing above goes out to the screen in this single update.
  Screen_UpdateRect(98, 75, 700, 525);
}

void ProcDiagram_ComputeStates(int32_t s) {
  const bool f31 = Swr_HasFunction31() != 0;
  const bool wide = ProcBox_Present(BOX_PNL_WIDE), narrow = ProcBox_Present(BOX_PNL_NARROW);
  const bool swr1 = ProcBox_Present(BOX_SWR1), swr2 = ProcBox_Present(BOX_SWR2);
  bool dme[4];
  for (int32_t d = 0; d < 4; ++d) dme[d] = ProcBox_Present(BOX_DME1 + d);
  const bool any_dme = dme[0] || dme[1] || dme[2] || dme[3];
  // Gives the requested state s to a line whose units are present and 0 to the rest.
  auto on = [s](bool present) { return present ? s : 0; };

  SetState(42, on(narrow));
  SetState(0, on(wide && !narrow));
  for (int32_t n : {12, 18, 20, 43}) SetState(n, on(swr1));
  if (swr1 && ((!f31 && !dme[0] && !dme[1]) || (f31 && !any_dme))) SetState(12, 0);
  for (int32_t n : {13, 19, 21, 44}) SetState(n, on(swr2));
  if (swr2 && ((!dme[2] && !dme[3]) || f31)) SetState(13, 0);
  SetState(14, on(dme[0] && swr1));
  SetState(15, on(dme[1] && swr1));
  for (int32_t d = 0; d < 2; ++d) {
    SetState(22 + d, on(dme[d]));
    SetState(8 + d, on(dme[d]));
  }
  for (int32_t d = 2; d < 4; ++d) {
    SetState(14 + d, on(dme[d] && ((!f31 && swr2) || (f31 && swr1))));
    SetState(8 + d, on(dme[d]));
    SetState(22 + d, on(dme[d]));
  }
  SetState(1, on(ProcBox_Present(BOX_DCU1)));
  SetState(2, on(ProcBox_Present(BOX_DCU2)));
  for (int32_t n : {5, 6, 7}) SetState(n, s);
  if (any_dme) {
    SetState(3, s);
    SetState(4, s);
    // Takes the left trunk away again when no present switcher serves a present DME, as with only
    // SWR1 and only DME3 without function 31.
    if ((!swr1 && !swr2) || (swr1 && !swr2 && !f31 && !dme[0] && !dme[1]) || (swr2 && !swr1 && !dme[2] && !dme[3]))
      for (int32_t n : {4, 12, 13, 14, 15, 16, 17}) SetState(n, 0);
  } else {
    for (int32_t n : {3, 4, 12, 13}) SetState(n, 0);
    if (!swr1 && !swr2)
      for (int32_t n : {5, 6, 7, 22, 23, 24, 25}) SetState(n, 0);
  }
  for (int32_t n = 27; n <= 41; ++n) SetState(n, StateOf(ProcDiagram_MainOf(n)));
}

void ProcDiagram_ApplyScan() {
  // Scan results must not overwrite the faults set by hand in the demonstration.
  if (EthStatus.demo == 1) return;
  const UnitLinkTable& t = ProcStatus.table;
  for (int32_t i = 0; i < t.count; ++i) {
    const UnitLinkRow& row = t.rows[i];
    // Stays -1 for a row with no line in the diagram; such a row is skipped.
    int32_t ctrl = -1, data = -1;
    if (std::strcmp(row.name, "SWR1") == 0) {
      ctrl = 18, data = 20;
    } else if (std::strcmp(row.name, "SWR2") == 0) {
      ctrl = 19, data = 21;
    } else if (std::strncmp(row.name, "DME", 3) == 0 && row.name[3] >= '1' && row.name[3] <= '4' && row.name[4] == '\0') {
      ctrl = 8 + row.name[3] - '1';
      data = 22 + row.name[3] - '1';
    } else if (std::strstr(row.name, "PNL") && PanelClass() != 0) {
      // The panel has a control line but no data line, so data remains -1.
      ctrl = 0;
      SafeStrCopy(ProcStatus.panel_label, row.name, sizeof ProcStatus.panel_label);
    }
    if (ctrl < 0) continue;
    ApplyCtrl(ctrl, row.ctrl_state);
    if (data >= 0 && SYS_ProcessorStatus[0] != 0) ApplyData(data, row.data_state);
  }
}

void ProcDiagram_EraseSegments() {
  for (const ProcStatusSegment& s : ProcSegments)
    if (s.id != 0 || s.x2 != 0) Fill_Rect(s.x1, s.y1, s.x2, s.y2, Background());
}

void ProcDiagram_DrawScanLabel() {
  // Repaints only when the mask differs from the one last drawn, which avoids needless work and
  // flicker.
  if (ProcStatus.data_scan_mask == ProcStatus.drawn_data_scan) return;
  constexpr const char* kLabel = "DATA LAN Scanning .. ";
  if (ProcStatus.data_scan_mask != 0) DrawLabel(kLabel, 510, 260, 0x000000, kYellow);
  else EraseLabel(kLabel, 510, 260);
  ProcStatus.drawn_data_scan = ProcStatus.data_scan_mask;
  Screen_UpdateRect(500, 225, 660, 280);
}

void ProcDiagram_DemoPress(int32_t x, int32_t y) {
  bool units = false, links = false;
  for (int32_t b = 0; b < PROC_BOXES; ++b) {
    const ProcStatusUnitBox& box = ProcUnitBoxes[b];
    // The two panel areas overlap, so the narrow one is skipped and the wide one handles the press
    // for both.
    if (!Inside(x, y, box.x0, box.y0, box.x1, box.y1) || b == BOX_PNL_NARROW) continue;
    if (b == BOX_PNL_WIDE) {
      const uint32_t bits = EthStatus.unit_hidden_mask & 3u;
      // Steps through the panel choices: wide (2), narrow (1), none (3) and back to wide. Both
      // shown (0) also leads to wide.
      const uint32_t next = bits == 1 ? 3u : bits == 2 ? 1u : 2u;
      EthStatus.unit_hidden_mask = static_cast<uint16_t>((EthStatus.unit_hidden_mask & ~3u) | next);
    } else {
      EthStatus.unit_hidden_mask = static_cast<uint16_t>(EthStatus.unit_hidden_mask ^ (1u << b));
    }
    units = true;
  }
  for (int32_t n = 0; n < PROC_FAULT_SEGMENTS; ++n) {
    const ProcStatusSegment& s = ProcSegments[n];
    // Lines are only 5 pixels thick, so the press area is 2 pixels larger above and below. Only
    // main lines react, and a press toggles the fault.
    if (x > s.x1 && x < s.x2 && y > s.y1 - 2 && y < s.y2 + 2) {
      EthStatus.link_fault_mask ^= 1u << n;
      links = true;
    }
  }
  if (units) EthStatus.units_dirty = 1;
  // A change of units also changes which lines are shown and how long they are, so the links are
  // redrawn in both cases.
  if (units || links) EthStatus.links_dirty = 1;
}

#endif  // SW_ME_COUNT == 5
