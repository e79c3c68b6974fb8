// The moving part of the Processor Status diagram: markers running along the lines every 100 ms,
// one line feeding the next, and the once-a-second blinking of faulty links.
#include "core/build_config.h"

// swmenu4 has neither the link model nor the Processor Status page.
#if SW_ME_COUNT == 5
#include <initializer_list>

#include "core/predicates.h"
#include "pages/maintenance/processor_status/ethernet_status.h"
#include "pages/maintenance/processor_status/processor_status.h"

namespace {

constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kGreen = 0x00FF00;
constexpr RgbColor kRed = 0xFF0000;
constexpr int32_t kMarker = 10;
constexpr int32_t kDataStep = 20;

struct Step {
  int32_t pixels;
  int32_t margin;
};
constexpr Step kSteps[] = {{0, 0}, {3, 3}, {5, 5}, {10, 10}, {20, 20}};

// A junction: the line `target` starts once the marker has passed L * num / den - minus.
struct Junction {
  int32_t segment;
  int32_t target;
  int32_t num, den, minus;
};
constexpr Junction kJunctions[] = {
    // Farthest first: the first one passed is the one that starts.
    {3, 11, 1, 1, 20}, {3, 10, 3, 4, 0}, {3, 9, 1, 2, 0}, {3, 8, 1, 4, 0},
    {27, 10, 1, 1, 10}, {27, 9, 2, 3, 0}, {27, 8, 1, 3, 0},
    {28, 9, 1, 1, 10}, {28, 8, 1, 2, 0},
    {29, 8, 1, 1, 10},
    {4, 17, 1, 1, 20}, {4, 16, 4, 5, 0}, {4, 15, 3, 5, 0}, {4, 14, 2, 5, 0},
    {30, 16, 1, 1, 20}, {30, 15, 3, 4, 0}, {30, 14, 1, 2, 0},
    {31, 15, 1, 1, 10}, {31, 14, 2, 3, 0},
    {32, 14, 1, 1, 10},
    {33, 17, 1, 1, 10}, {33, 16, 3, 4, 0}, {33, 15, 1, 2, 0}, {33, 14, 1, 4, 0},
    {34, 16, 1, 1, 10}, {34, 15, 2, 3, 0}, {34, 14, 1, 3, 0},
    {35, 15, 1, 1, 10}, {35, 14, 1, 2, 0},
    {36, 14, 1, 1, 10},
    {13, 12, 1, 1, 15},
};

// The DATA trunk's branches by the DATA marker's height q, farthest first; the shortened trunks
// begin further down the list.
struct DataJunction {
  int32_t target;
  int32_t from_end;  // > L - from_end when not 0
  int32_t at_least;  // q >= at_least
};
constexpr DataJunction kDataJunctions[] = {{25, 35, 0}, {24, 0, 340}, {23, 0, 280},
                                           {22, 0, 240}, {20, 0, 160}, {21, 0, 100}};
int32_t DataJunctionStart(int32_t trunk) {
  switch (trunk) {
    case 37: return 1;
    case 38: return 2;
    case 39: return 3;
    case 40: return 4;
    case 41: return 5;
    default: return 0;
  }
}

ProcStatusSegment& S(int32_t n) { return ProcSegments[n]; }
void Start(int32_t n) { S(n).flag = MARKER_RUNNING; }
bool Present(int32_t box) { return ProcBox_Present(box); }
bool Fault(int32_t n) { return (EthStatus.link_fault_mask >> n & 1u) != 0; }

int32_t Length(const ProcStatusSegment& s) {
  return s.direction == 1 || s.direction == 2 ? s.x2 - s.x1 : s.y2 - s.y1;
}

void Erase(int32_t n) { Fill_Rect(S(n).x1, S(n).y1, S(n).x2, S(n).y2, PROC_BACKGROUND); }
void Fill(int32_t n, RgbColor colour) { Fill_Rect(S(n).x1, S(n).y1, S(n).x2, S(n).y2, colour); }
void Update(int32_t n) { Screen_UpdateRect(S(n).x1, S(n).y1, S(n).x2, S(n).y2); }

// The marker's pixels behind position p on a segment.
void DrawMarker(const ProcStatusSegment& s, int32_t p) {
  const int32_t len = p < kMarker ? p : kMarker;
  if (len <= 0) return;
  const RgbColor colour = s.colour == kGreen ? kWhite : kGreen;
  switch (s.direction) {
    case 1: Fill_Rect(s.x1 + p - len, s.y1, s.x1 + p, s.y2, colour); break;
    case 2: Fill_Rect(s.x2 - p, s.y1, s.x2 - p + len, s.y2, colour); break;
    case 3: Fill_Rect(s.x1, s.y1 + p - len, s.x2, s.y1 + p, colour); break;
    case 4: Fill_Rect(s.x1, s.y2 - p, s.x2, s.y2 - p + len, colour); break;
    default: break;
  }
}

void RunEnd(int32_t n) {
  ProcStatusSegment& s = S(n);
  if (s.flag == MARKER_NEXT) {
    s.flag = MARKER_RUNNING;
    return;
  }
  if (s.flag != MARKER_RUNNING) return;
  s.flag = MARKER_IDLE;
  const bool swr1 = Present(BOX_SWR1), swr2 = Present(BOX_SWR2);
  if (n == 0 || n == 42) {
    for (int32_t t : {1, 2, 3, 18, 19, 27, 28, 29, 43, 44}) Start(t);
  } else if (n == 18 || n == 19 || n == 43 || n == 44) {
    const bool from_swr2 = n == 19 || n == 44;
    if (swr1 && swr2) {
      if (!Fault(13) && (Present(BOX_DME3) || Present(BOX_DME4))) Start(13);
      else if (!Fault(12) && (Present(BOX_DME1) || Present(BOX_DME2))) Start(12);
    } else if (swr2 && from_swr2) {
      if (!Fault(13)) Start(13);
    } else if (swr1 && !from_swr2) {
      if (!Fault(12)) Start(12);
    }
  } else if (n == 12 || n == 13) {
    for (int32_t t : {4, 30, 31, 32, 33, 34, 35, 36}) Start(t);
  }
}

void Junctions(int32_t n) {
  const ProcStatusSegment& s = S(n);
  const int32_t length = Length(s);
  for (const Junction& j : kJunctions) {
    if (j.segment != n) continue;
    if (s.position > length * j.num / j.den - j.minus) {
      Start(j.target);
      return;
    }
  }
}

void RunMarker(int32_t n) {
  ProcStatusSegment& s = S(n);
  const Step step = kSteps[s.speed >= 0 && s.speed < 5 ? s.speed : 0];
  if (s.position > Length(s) - step.margin) {
    RunEnd(n);
    s.position = 0;
  } else if (s.flag != MARKER_IDLE) {
    s.position += step.pixels;
    DrawMarker(s, s.position);
  }
  if (s.flag != MARKER_IDLE) Junctions(n);
}

// Shown faulty: a fault bit of a style that shows it, on a shown line.
bool ShownFaulty(int32_t n) { return ProcSegment_Faulty(n) && S(n).style != 0 && S(n).state != 0; }

void Paint(int32_t n) {
  if (ShownFaulty(n)) return;
  ProcStatusSegment& s = S(n);
  if (s.state == 0) {
    Erase(n);
    return;
  }
  Fill(n, s.colour);
  if (s.state == 2) RunMarker(n);
}

// A line drawn as itself or as its alternate (the main's rectangle erased first). An alternate
// shown faulty needs no erase of its own: every change of a fault bit or of what is present comes
// with the erase of all lines (links redraw), and a faulty alternate is not painted again.
int32_t DrawLine(int32_t main) {
  const int32_t alt = ProcDiagram_Alternate(main);
  if (alt < 0) {
    Paint(main);
    return main;
  }
  Erase(main);
  S(alt).state = S(main).state;
  Paint(alt);
  return alt;
}

void DataPath() {
  const int32_t state = S(5).state;
  const int32_t alt = ProcDiagram_Alternate(7);
  const int32_t trunk = alt >= 0 ? alt : 7;
  if (state == 0) {
    for (int32_t n : {5, 6, 7}) Erase(n);
  } else {
    Fill(5, S(5).colour);
    Fill(6, S(6).colour);
    if (alt >= 0) Erase(7);
    Fill(trunk, S(trunk).colour);
  }
  if (state == 2) {
    int32_t* pos = ProcStatus.data_position;
    switch (ProcStatus.data_phase) {
      case 0:
        for (int32_t n : {0, 42})
          if (S(n).flag == MARKER_IDLE) S(n).flag = MARKER_RUNNING;
        if (pos[0] > Length(S(5)) - kDataStep) {
          ProcStatus.data_phase = 3;
        } else {
          pos[0] += kDataStep;
          DrawMarker(S(5), pos[0]);
        }
        break;
      case 3:
        pos[1] = 0;
        ProcStatus.data_phase = 1;
        break;
      case 1:
        if (pos[1] > Length(S(6)) - 30) {
          ProcStatus.data_phase = 4;
        } else {
          pos[1] += kDataStep;
          DrawMarker(S(6), pos[1]);
        }
        break;
      case 4:
        pos[2] = 0;
        ProcStatus.data_phase = 2;
        break;
      case 2: {
        const int32_t length = Length(S(trunk));
        if (pos[2] > length - 30) {
          ProcStatus.data_phase = 5;
          break;
        }
        pos[2] += kDataStep;
        DrawMarker(S(trunk), pos[2]);
        const int32_t q = pos[2];
        for (int32_t k = DataJunctionStart(trunk); k < 6; ++k) {
          const DataJunction& j = kDataJunctions[k];
          if ((j.from_end && q > length - j.from_end) || (!j.from_end && q >= j.at_least)) {
            Start(j.target);
            break;
          }
        }
        break;
      }
      case 5:
      default:
        pos[0] = 0;
        ProcStatus.data_phase = 0;
        break;
    }
  }
  for (int32_t n : {5, 6, 7}) Update(n);
}

// Links 12..17 whose Ethernet report has not come yet are drawn white.
bool Waiting(int32_t n) {
  if (EthStatus.demo == 1 || S(n).state != 2) return false;
  const bool f31 = Swr_HasFunction31() != 0;
  const auto& sr = EthStatus.swr_dme_reported;
  const auto& dr = EthStatus.dme_swr_reported;
  switch (n) {
    case 12:
      return !Fault(18) && Present(BOX_SWR1) && ((!Fault(8) && !sr[0][0]) || (!Fault(9) && !sr[0][1]));
    case 13:
      return !Fault(19) && Present(BOX_SWR2) && ((!Fault(10) && !sr[1][2]) || (!Fault(11) && !sr[1][3]));
    case 14: return !Fault(8) && !Fault(18) && Present(BOX_DME1) && !dr[0][0];
    case 15: return !Fault(9) && !Fault(18) && Present(BOX_DME2) && !dr[0][1];
    case 16: return !Fault(10) && !Fault(f31 ? 18 : 19) && Present(BOX_DME3) && !dr[f31 ? 0 : 1][2];
    case 17: return !Fault(11) && !Fault(f31 ? 18 : 19) && Present(BOX_DME4) && !dr[f31 ? 0 : 1][3];
    default: return false;
  }
}

// With the narrow panel the lines 18 and 19 are drawn as 43 and 44, whose own style (they vanish
// when faulty) decides here too.
void Colouring() {
  const bool narrow = Present(BOX_PNL_NARROW);
  for (int32_t n = 0; n < PROC_FAULT_SEGMENTS; ++n) {
    const int32_t drawn = narrow && (n == 18 || n == 19) ? n + 25 : n;
    ProcStatusSegment& s = S(drawn);
    if (n >= 12 && n <= 17 && Waiting(n)) {
      Fill(drawn, kWhite);
    } else if (Fault(n) && s.style == 2 && s.state == 2) {
      Fill(drawn, ProcStatus.blink == 1 ? kRed : s.colour);
    } else if (Fault(n) && s.style == 2 && s.state == 1) {
      Fill(drawn, s.colour);
    }
  }
}

}  // namespace

void ProcDiagram_AnimationStep() {
  int32_t drawn[PROC_FAULT_SEGMENTS];
  for (int32_t n = 0; n < PROC_FAULT_SEGMENTS; ++n) drawn[n] = n;
  drawn[0] = DrawLine(0);
  DrawLine(1);
  DrawLine(2);
  drawn[18] = DrawLine(18);
  drawn[19] = DrawLine(19);
  DrawLine(3);
  for (int32_t n = 8; n <= 11; ++n) DrawLine(n);
  DrawLine(4);
  for (int32_t n = 12; n <= 17; ++n) DrawLine(n);
  DataPath();
  for (int32_t n = 20; n <= 25; ++n) DrawLine(n);
  Colouring();
  for (int32_t n = 0; n < PROC_FAULT_SEGMENTS; ++n) Update(drawn[n]);
}

void ProcDiagram_BlinkStep() {
  Colouring();
  for (int32_t n = 0; n <= 2; ++n) {
    const int32_t drawn = n == 0 && Present(BOX_PNL_NARROW) ? 42 : n;
    if (Fault(n) && S(drawn).style == 1 && S(drawn).state > 0) Erase(drawn);
  }
  ProcStatus.blink = ProcStatus.blink ? 0 : 1;
  for (int32_t n = 0; n < PROC_SEGMENTS; ++n)
    if (ProcSegment_Faulty(n) && S(n).style == 2 && S(n).state > 0) Update(n);
  for (int32_t n = 0; n <= 2; ++n) Update(n);
  Update(42);
}

#endif  // SW_ME_COUNT == 5
