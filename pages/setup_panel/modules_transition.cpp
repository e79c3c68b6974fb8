// The transition module model and, in swmenu5, the Transition Module1, Module2 and Module3 pages.
#include "pages/setup_panel/modules_transition.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps the model of the transition modules: which M/E each panel row serves, which module type it
// has and which function each key carries. In the five-M/E build it also runs three pages that
// assign those functions. On entry a page subscribes its items; reports update the model and raise
// redraw flags, and the next tick draws what was flagged. Set, Clear and Default send commands and
// leave the stored assignments alone until the report arrives. The pages share the current M/E,
// key, side and bank in PnlTransModule, so each entry resets them.
TransModuleModel PnlTransModule;

// The function table. swmenu4's panel has no K-SS keys; MAIN, SUB and the pattern-limit keys close
// its table under codes of their own.
const TransModuleFunction TransModuleFunctions[] = {
    {0, "NO ASSIGN", "NO ASSIGN", "", 0},
    {1, "BKGD", "BKGD", "BKGD", 2},
    {2, "KEY1", "KEY1", "KEY1", 2},
    {3, "KEY2", "KEY2", "KEY2", 2},
    {4, "KEY3", "KEY3", "KEY3", 2},
    {5, "KEY4", "KEY4", "KEY4", 2},
    {6, "KEY5", "KEY5", "KEY5", 2},
    {7, "KEY6", "KEY6", "KEY6", 2},
    {8, "KEY7", "KEY7", "KEY7", 2},
    {9, "KEY8", "KEY8", "KEY8", 2},
    {10, "KEY PRIORITY", "KEY PRIORITY", "  KEY\nPRIOR", 2},
    {11, "ALL", "ALL", "ALL", 2},
    {12, "KEY1/5", "KEY1/5", "KEY1/5", 2},
    {13, "KEY2/6", "KEY2/6", "KEY2/6", 2},
    {14, "KEY3/7", "KEY3/7", "KEY3/7", 2},
    {15, "KEY4/8", "KEY4/8", "KEY4/8", 2},
    {16, "SHIFT", "SHIFT", "SHIFT", 2},
    {17, "ADD", "ADD", "ADD", 2},
    {18, "MIX", "MIX", "MIX", 0},
    {19, "NAM", "NAM", "NAM", 0},
    {20, "SUPER MIX", "SUPER MIX", "SUPER\n  MIX", 0},
    {21, "PRESET COLOR MIX", "PST COLOR MIX", "   PST\nCOLOR\n   MIX", 0},
    {22, "WIPE", "WIPE", "WIPE", 0},
    {23, "DME", "DME", "DME", 0},
    {24, "FM1&2 CLIP", "FM1&2 CLIP", "FM1&2\n CLIP", 0},
    {25, "FM3&4 CLIP", "FM3&4 CLIP", "FM3&4\n CLIP", 0},
    {26, "FM5&6 CLIP", "FM5&6 CLIP", "FM5&6\n CLIP", 0},
    {27, "FM7&8 CLIP", "FM7&8 CLIP", "FM7&8\n CLIP", 0},
    {28, "KF", "KF", "KF", 0},
    {29, "NORM", "NORM", "NORM", 2},
    {30, "NORM/REVERSE", "NORM/REVERSE", "NORM\n /REV", 2},
    {31, "REVERSE", "REVERSE", "REV", 2},
    {32, "PLAY", "PLAY", "PLAY", 2},
    {33, "STOP", "STOP", "STOP", 2},
    {34, "CUE", "CUE", "CUE", 2},
#if SW_ME_COUNT == 5
    {35, "MAIN", "MAIN", "MAIN", 7},
    {36, "SUB", "SUB", "SUB", 7},
    {37, "PATTERN LIMIT", "PATTERN LIMIT", " PTN\nLIMIT", 3},
    {38, "LIMIT SET", "LIMIT SET", "LIMIT\n SET", 3},
    {39, "PRIOR SET", "PRIOR SET", "PRIOR\n  SET", 2},
    {40, "TRANS PVW", "TRANS PVW", "TRANS\n  PVW", 2},
    {41, "K-SS", "KEY SNAPSHOT", "K-SS", 2},
    {42, "K-SS STORE", "KEY SNAPSHOT STORE", " K-SS\nSTORE", 2},
#else
    {35, "PATTERN LIMIT", "PATTERN LIMIT", " PTN\nLIMIT", 3},
    {36, "LIMIT SET", "LIMIT SET", "LIMIT\n SET", 3},
    {37, "PRIOR SET", "PRIOR SET", "PRIOR\n  SET", 2},
    {38, "TRANS PVW", "TRANS PVW", "TRANS\n  PVW", 2},
    {35, "MAIN", "MAIN", "MAIN", 7},
    {36, "SUB", "SUB", "SUB", 7},
    {37, "PATTERN LIMIT", "PATTERN LIMIT", " PTN\nLIMIT", 3},
    {38, "LIMIT SET", "LIMIT SET", "LIMIT\n SET", 3},
#endif
    {-1, "", "", "", 0},
};

namespace {

using sw::Equals;

// swmenu4 looks names up among its first 39 rows only.
constexpr int32_t kNamedRows = build::FourMe ? 39 : TM_FUNCTIONS;

// SetRowMe searches the report's path for these names, and the index found is the row number in
// the model.
constexpr const char* kRowNames[TM_ROWS] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};
constexpr int32_t kReportedRows = build::FourMe ? 3 : TM_ROWS;
#if SW_ME_COUNT == 5
// Slot order of the model: the M/Es first, P/P last. Item indexes on the wire put P/P at 0
// instead, and SlotOf converts them.
constexpr const char* kMeNames[TM_SLOTS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
constexpr const char* kMeShort[TM_SLOTS] = {"M/E1", "M/E2", "M/E3", "M/E4", "M/E5", "P/P"};
#else
constexpr const char* kMeNames[TM_SLOTS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"};
constexpr const char* kMeShort[TM_SLOTS] = {"M/E1", "M/E2", "M/E3", "M/E4", "P/P"};
#endif
// The index of the matching text is what the model stores as limit; kNormTexts does the same for
// norm.
constexpr const char* kLimitTexts[4] = {"Ptn Limit/KF", "Play/Stop/Cue", "Main/Sub", "Inhibit"};
constexpr const char* kNormTexts[4] = {"Normal/Reverse", "Play/Stop/Cue", "Main/Sub", "Inhibit"};

// Two-character module codes, grouped by the module type they stand for. KindOfCodes looks them up
// and gives type 1 precedence over 2, and 2 over 3.
constexpr const char* kType1Codes[] = {"08", "09", "20", "21", "22", "23", "2C", "2D", "2E", "2F", "30", "31"};
constexpr const char* kType2Codes[] = {"1B", "1C", "1D", "1E", "3C", "3D", "3E", "3F"};
constexpr const char* kType3Codes[] = {"10", "11", "36", "37", "40", "41"};

bool Mp2() { return !build::FourMe && IsMp2Available(); }

template <size_t N>
bool CodeIn(const char* code, const char* const (&table)[N]) {
  for (const char* c : table)
    if (std::strncmp(code, c, 2) == 0) return true;
  return false;
}

// The slot of an item index without its Sub offset: P/P last.
int32_t SlotOf(int32_t n) { return n == 0 ? TM_SLOTS - 1 : n - 1; }

template <size_t N>
int32_t IndexOf(const char* value, const char* const (&table)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (Equals(value, table[i])) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

// ---- Reports into the model -----------------------------------------------------------------------

int32_t PnlTransModule_SetRowMe(const char* path, const char* value) {
  if (!path || !value) return 0;
  int32_t r = -1;
  // The first row name found in the path wins. With build::FourMe the search stops after three
  // names, so reports for other rows are dropped.
  for (int32_t i = 0; i < kReportedRows && r < 0; ++i)
    if (std::strstr(path, kRowNames[i])) r = i;
  if (r < 0) return 0;
  // A value that names no M/E detaches the row, so its module no longer counts for the M/E it
  // served before.
  int32_t me = TM_ME_NONE;
  for (int32_t m = 0; m < TM_SLOTS && me == TM_ME_NONE; ++m)
    if (std::strstr(value, kMeNames[m])) me = m;
  PnlTransModule.rows[r].me = me;
  return 0;
}

int32_t PnlTransModule_SetPtnLimitKf(int32_t n, const char* value) {
  if (n < 0 || n >= TM_SLOTS) return -1;
  const int32_t i = IndexOf(value, kLimitTexts);
  // An unknown text keeps the previous setting. The item index has P/P first: with six slots, 0
  // goes to slot 5 and 1 to slot 0.
  if (i >= 0) PnlTransModule.bank[PnlTransModule.current_bank][SlotOf(n)].limit = static_cast<uint8_t>(i);
  return 0;
}

int32_t PnlTransModule_SetNormRev(int32_t n, const char* value) {
  if (n < 0 || n >= TM_SLOTS) return -1;
  const int32_t i = IndexOf(value, kNormTexts);
  if (i >= 0) PnlTransModule.bank[PnlTransModule.current_bank][SlotOf(n)].norm = static_cast<uint8_t>(i);
  return 0;
}

// Stores one key's function from a report. With MP2 the item index runs over both sides: with six
// slots, 7 is the Sub bank (7 >= 6) and 7 % 6 = 1, which is slot 0, M/E-1. Returns -1 when an
// index is out of range.
int32_t PnlTransModule_SetTranstype(int32_t n, int32_t b, const char* value) {
  const bool mp2 = Mp2();
  if (n < 0 || n >= (mp2 ? 2 * TM_SLOTS : TM_SLOTS) || b < 0 || b >= TM_KEYS) return -1;
  TransModuleModel& t = PnlTransModule;
  // With MP2 the Sub side has banks of its own; without it the one bank in use takes the reports.
  const int32_t bank = mp2 ? (n >= TM_SLOTS ? TM_BANK_SUB : TM_BANK_MAIN) : t.current_bank;
  uint8_t& code = t.bank[bank][SlotOf(n % TM_SLOTS)].code[b];
  // Set first so that a name missing from the table leaves the key at code 0, NO ASSIGN, and not
  // at its old function.
  code = 0;
  for (int32_t i = 0; i < kNamedRows; ++i) {
    if (Equals(value, TransModuleFunctions[i].name)) {
      code = static_cast<uint8_t>(TransModuleFunctions[i].code);
      break;
    }
  }
  // The bank shown depends on the selected side and not on the side the report was for.
  if (mp2) t.current_bank = t.side == 1 ? TM_BANK_MAIN : TM_BANK_SUB;
  return 0;
}

// Looks the stored code up in the function table and gives the text drawn on the key. A blank
// comes back when the key, the M/E or the code is unknown, so callers can draw the result without
// a check.
const char* PnlTransModule_ButtonLabel(int32_t b) {
  const TransModuleModel& t = PnlTransModule;
  if (b < 0 || b >= TM_KEYS || t.current_me < 0 || t.current_me >= TM_SLOTS) return " ";
  const int32_t code = t.bank[t.current_bank][t.current_me].code[b];
  for (const TransModuleFunction* f = TransModuleFunctions; f->code >= 0; ++f)
    if (f->code == code) return f->panel;
  return " ";
}

// Accepts plain digits only. An empty text, a sign, a space or a trailing character is refused
// before Num_Read applies the range.
bool PnlTransModule_ReadWhole(const char* what, const char* text, int32_t lo, int32_t hi, int32_t* out) {
  if (!text || !*text || std::strspn(text, "0123456789") != std::strlen(text)) return false;
  return Num_Read(what, text, lo, hi, out);
}

// Splits the tail of a key item, two digits, "@" and the key: "07@12" gives item 7 and key 12. Its
// limits are wide, so callers must still check both numbers against their own arrays.
bool PnlTransModule_ReadTranstypeItem(const char* rest, int32_t* n, int32_t* k) {
  if (!rest || std::strlen(rest) < 4 || rest[2] != '@') return false;
  const char digits[3] = {rest[0], rest[1], 0};
  return PnlTransModule_ReadWhole("Transition Module item", digits, 0, 99, n) &&
         PnlTransModule_ReadWhole("Transition Module key", rest + 3, 0, 999, k);
}

// ---- Questions and rules --------------------------------------------------------------------------

int32_t PnlTransModule_KindOfCodes(const char* value) {
  // Reads up to eight two-character codes; a single character left at the end is ignored. "101B"
  // holds a type 3 and a type 2 code and gives 2, while a type 1 code ends the search at once.
  // Null, empty and unknown text give 0, no module.
  bool type2 = false, type3 = false;
  const size_t length = value ? std::strlen(value) : 0;
  for (size_t at = 0; at + 2 <= length && at < 16; at += 2) {
    const char* code = value + at;
    if (CodeIn(code, kType1Codes)) return 1;
    if (CodeIn(code, kType2Codes)) type2 = true;
    else if (CodeIn(code, kType3Codes)) type3 = true;
  }
  return type2 ? 2 : type3 ? 3 : 0;
}

int32_t PnlTransModule_SetRowKind(int32_t r, const char* value) {
  if (r < 0 || r >= TM_ROWS) return -1;
  PnlTransModule.rows[r].kind = PnlTransModule_KindOfCodes(value);
  return 0;
}

// Several rows may serve one M/E, and the lowest type other than 0 decides. Rows of types 3 and 1
// on the same M/E give 1; 0 means that no row brings a module.
int32_t PnlTransModule_MeModuleKind(int32_t m) {
  int32_t kind = 0;
  for (const TransModuleRowState& row : PnlTransModule.rows)
    if (row.me == m && row.kind != 0 && (kind == 0 || row.kind < kind)) kind = row.kind;
  return kind;
}

namespace {
int32_t CurKind() { return PnlTransModule_MeModuleKind(PnlTransModule.current_me); }
}  // namespace

int32_t PnlTransModule_CurKindIs3() { return CurKind() == 3 ? 1 : 0; }
int32_t PnlTransModule_CurKindIs1or2() {
  const int32_t k = CurKind();
  return k == 1 || k == 2 ? 1 : 0;
}
int32_t PnlTransModule_CurKindIs1() { return CurKind() == 1 ? 1 : 0; }

int32_t PnlTransModule_NoneFitted() {
  for (int32_t m = 0; m < TM_SLOTS; ++m)
    if (PnlTransModule_MeModuleKind(m) != 0) return 0;
  return 1;
}

// Collects for each slot the sides its panel rows cover: bit 1 for Main, bit 2 for Sub. One row
// set to Main and another to Sub give 3, the same as a single "Main&Sub" row. The masks are
// rebuilt from zero, so this must run again whenever the panel rows change.
int32_t PnlTransModule_UpdateMp2Masks() {
  TransModuleModel& t = PnlTransModule;
  for (uint32_t& mask : t.mp2_mask) mask = 0;
  for (int32_t r = 0; r < PNL_CONFIG_ROWS && r < TM_ROWS; ++r) {
    const PanelConfigRow& row = PnlConfig.rows[r];
    for (int32_t m = 0; m < TM_SLOTS; ++m) {
      if (!Equals(row.bank, kMeShort[m])) continue;
      // IsMp2OnMe is given the item numbering, P/P as 0: the last of six slots asks for (5 + 1) %
      // 6 = 0.
      if (IsMp2OnMe((m + 1) % TM_SLOTS) != 1) {
        t.mp2_mask[m] = 0;
      } else if (Equals(row.main_sub, "Main")) {
        t.mp2_mask[m] |= 1;
      } else if (Equals(row.main_sub, "Sub")) {
        t.mp2_mask[m] |= 2;
      } else if (Equals(row.main_sub, "Main&Sub")) {
        t.mp2_mask[m] |= 3;
      } else if (Equals(row.main_sub, " ")) {
        t.mp2_mask[m] = 0;
      }
    }
  }
  return 0;
}

// Side 1 is Main and 2 is Sub; 0 means there are no sides to choose from, and the pages then draw
// no Main and Sub buttons.
int32_t PnlTransModule_InitSide() {
  PnlTransModule.side = Mp2() ? 1 : 0;
  return 0;
}

int32_t PnlTransModule_WrapModuleNo(int32_t n) { return n < 0 ? n + TM_SLOTS : n; }

// Turns the current slot and side into the item index used in commands. With six slots, M/E-1
// gives 1 on Main and 1 + 6 = 7 on Sub; P/P gives 0 and 6. Side 0 yields 1 - 6 = -5 for M/E-1,
// which the wrap brings back to 1.
int32_t PnlTransModule_ItemIndex() {
  const TransModuleModel& t = PnlTransModule;
  return PnlTransModule_WrapModuleNo((t.current_me + 1) % TM_SLOTS + (t.side - 1) * TM_SLOTS);
}

// The groups decide which module types have a key. Keys 0-5 are group 0, the transition types;
// 16-18 are group 2, for type 1 only; 6-15 and those from 19 up are group 1, for types 1 and 2.
int32_t PnlTransModule_ButtonGroup(int32_t k) {
  if (k < 0 || k >= TM_KEYS) return -1;
  if (k <= 5) return 0;
  if (k >= 16 && k <= 18) return 2;
  return 1;
}

// An M/E needs a module, and where its mask is set it must also cover the selected side. With mask
// 1 the M/E is selectable on Main (1 & 1) but not on Sub (1 & 2). A mask of 0 puts no limit on the
// side.
bool PnlTransModule_MeSelectable(int32_t m) {
  if (m < 0 || m >= TM_SLOTS || PnlTransModule_MeModuleKind(m) == 0) return false;
  const uint32_t mask = PnlTransModule.mp2_mask[m];
  return mask == 0 || (mask & static_cast<uint32_t>(PnlTransModule.side)) != 0;
}

int32_t PnlTransModule_DrawGroupFrame(const TmBox& first, const TmBox& last, const char* caption) {
  constexpr RgbColor kWhite = 0xFFFFFF, kGround = 0x100E18;
  const int32_t w = Text_Extent(caption, 2) & 0xFFFF;
  Draw_Rect(first.x0 - 6, first.y0 - 10, last.x1 + 6, last.y1 + 6, kWhite);
  // The ground colour is laid over the frame's top edge at y0 - 10, leaving a gap in the line for
  // the caption. This must therefore follow the rectangle and precede the text.
  Fill_Rect(first.x0 + 1, first.y0 - 16, first.x0 + 6 + w, first.y0 - 4, kGround);
  Draw_Text(first.x0 + 4, first.y0 - 15, caption, 2, kWhite);
  Screen_UpdateRect(first.x0 - 20, first.y0 - 20, last.x1 + 20, last.y1 + 20);
  return 0;
}

int32_t PnlModule_DrawTabFrame(const TmBox& first, const TmBox& last, const char* caption) {
  constexpr RgbColor kBlue = 0x3C5096, kInside = 0x231E28, kWhite = 0xFFFFFF;
  const int32_t x0 = first.x0, y0 = first.y0, x1 = last.x1, y1 = last.y1;
  const int32_t w = Text_Extent(caption, 2) & 0xFFFF;
  Fill_Rect(x0 - 4, y0 - 9, x1 + 4, y0 - 3, kBlue);
  Draw_VLine(x0 - 4, y0 - 2, y1 - y0 + 4, kBlue);
  Draw_VLine(x1 + 4, y0 - 2, y1 - y0 + 4, kBlue);
  // Lengths count both end points: from x0 - 4 to x1 + 4 is x1 - x0 + 9 pixels.
  Draw_HLine(x0 - 4, y1 + 2, x1 - x0 + 9, kBlue);
  Fill_Rect(x0 + 7, y0 - 17, x0 + 12 + w, y0 - 4, kBlue);
  // Covers the blue tab except for a one-pixel rim at the left, top and right.
  Fill_Rect(x0 + 8, y0 - 16, x0 + 11 + w, y0 - 4, kInside);
  Draw_Text(x0 + 10, y0 - 15, caption, 2, kWhite);
  Screen_UpdateRect(x0 - 6, y0 - 20, x1 + 6, y1 + 4);
  return 0;
}

#if SW_ME_COUNT == 5

// ---- Transition Module1 ---------------------------------------------------------------------------

namespace {

#define TM1_BASE "Engineering Setup@Panel@Config@Program Button@Transition Module1"
#define TM_LOCAL(WHAT) "LOCAL@Engineering Setup@Panel@Config@Program Button@Transition Module@" WHAT "#*"
constexpr const char* kKyUnitConfig = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";
constexpr const char* kCompactKeyBase = "Engineering Setup@Panel@Config@Compact Key Module Assign";
constexpr const char* kMeAssign = "Engineering Setup@Panel@Config@M/E Assign";

constexpr RgbColor kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080, kGround = 0x100E18;
constexpr RgbColor kSelected = 0x00DDD4, kFrameBlue = 0x3C5096, kCaptionGround = 0x231E28;

// Key boxes by key number.
constexpr TmBox kKeyBoxes[TM_KEYS] = {
    {190, 168, 236, 214}, {256, 168, 302, 214}, {322, 168, 368, 214},                        // 0-2
    {190, 240, 236, 286}, {256, 240, 302, 286}, {322, 240, 368, 286},                        // 3-5
    {112, 96, 158, 142},  {170, 96, 216, 142},  {228, 96, 274, 142},  {286, 96, 332, 142},   // 6-9
    {344, 96, 390, 142},  {112, 168, 158, 214}, {112, 240, 158, 286},                        // 10-12
    {171, 312, 217, 358}, {230, 312, 276, 358}, {289, 312, 335, 358},                        // 13-15
    {190, 384, 236, 430}, {256, 384, 302, 430}, {322, 384, 368, 430},                        // 16-18
    {112, 312, 158, 358}, {348, 312, 394, 358},                                              // 19-20
};
// Used both for drawing and for finding the button pressed, like the key and side boxes, so moving
// a box moves its touch area with it.
constexpr TmBox kMeBoxes[6] = {{444, 96, 508, 142},  {514, 96, 578, 142},  {584, 96, 648, 142},
                               {444, 146, 508, 192}, {514, 146, 578, 192}, {584, 146, 648, 192}};
constexpr TmBox kSideBoxes[2] = {{472, 192, 550, 238}, {550, 192, 628, 238}};

constexpr const char* kMeLabels[6] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
constexpr const char* kMainLabels[6] = {"M/E-1\n Main", "M/E-2\n Main", "M/E-3\n Main",
                                        "M/E-4\n Main", "M/E-5\n Main", " P/P\nMain"};
constexpr const char* kSubLabels[6] = {"M/E-1\n Sub", "M/E-2\n Sub", "M/E-3\n Sub",
                                       "M/E-4\n Sub", "M/E-5\n Sub", "P/P\nSub"};

// The edges do not count as inside. The Main and Sub boxes share x = 550, and a press exactly
// there hits neither.
bool Inside(const TmBox& b, int32_t x, int32_t y) { return b.x0 < x && x < b.x1 && b.y0 < y && y < b.y1; }
bool HasWord(const char* text, const char* word) { return std::strncmp(text, word, std::strlen(word)) == 0; }

// Makes the list of functions that the current module can take for a key group. Flags of 0 mean
// offered everywhere; bit 2 needs a module type that has the group; bit 4 also needs MP2. MAIN has
// flags 7, so it is left out without MP2 even on a type 1 module. The list holds pointers into the
// function table.
void BuildChoices(int32_t group) {
  TransModuleModel& t = PnlTransModule;
  const bool kind1 = PnlTransModule_CurKindIs1() != 0, kind1or2 = PnlTransModule_CurKindIs1or2() != 0;
  const bool mp2 = IsMp2Available() != 0;
  t.choice_count = 0;
  for (int32_t i = 0; i < TM_FUNCTIONS; ++i) {
    const TransModuleFunction& f = TransModuleFunctions[i];
    uint8_t offered = f.flags == 0 ? 1 : 0;
    if (f.flags & 2) {
      if ((kind1 && group == 2) || (kind1or2 && (group == 1 || group == 0))) offered = 1;
    }
    if ((f.flags & 4) && !mp2) offered = 0;
    // NO ASSIGN is not a choice in the list; the Clear button sends it.
    if (i == 0) offered = 0;
    t.offered[i] = offered;
    if (offered) t.choices[t.choice_count++] = &f;
  }
}

// Rebuilds the choices for the current key's group before writing the rows, as the rows are
// numbered by position in that selection. Without a module the list and the knob are left empty.
void FillList() {
  TransModuleModel& t = PnlTransModule;
  const int32_t g = PnlTransModule_ButtonGroup(t.current_key);
  BuildChoices(g < 0 ? 0 : g);
  List_Clear(1);
  if (CurKind() == 0) {
    NB_ClearVar(1);
    return;
  }
  for (int32_t i = 0; i < t.choice_count; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, t.choices[i]->label);
  }
  List_Refresh(1);
}

// Moves the list, the knob and choice_row together. A row outside the choices lands on the last
// one: with 11 choices, 15 and -1 both give row 10, shown as 11 on the knob.
void SetChoiceRow(int32_t r) {
  TransModuleModel& t = PnlTransModule;
  t.choice_row = t.choice_count - 1;
  if (r >= 0 && r < t.choice_count - 1) t.choice_row = r;
  List_SetCurrentRow(1, t.choice_row);
  // Without a module the list stays empty, and so does the knob: a number there would name no row.
  if (CurKind() == 0) NB_ClearVar(1);
  else NB_SetVar(1, t.choice_row + 1);
}

// Makes a key current if the module has it and rebuilds the list for its group. On false nothing
// has changed. The old row number is kept where it still fits; going from a longer list to a
// shorter one puts it on the last row.
bool SelectButton(int32_t k) {
  TransModuleModel& t = PnlTransModule;
  const int32_t g = PnlTransModule_ButtonGroup(k);
  if (g < 0) return false;
  if (PnlTransModule_CurKindIs3() && (k == 4 || k == 5)) return false;
  if (!PnlTransModule_CurKindIs1or2() && g == 1) return false;
  if (!PnlTransModule_CurKindIs1() && g == 2) return false;
  t.current_key = k;
  t.current_group = g;
  BuildChoices(g);
  NB_SetRange(1, 1, t.choice_count);
  FillList();
  SetChoiceRow(t.choice_row);
  return true;
}

void BackToKey0() {
  PnlTransModule.current_key = 0;
  PnlTransModule.current_group = 0;
  FillList();
  SelectButton(0);
}

// The current M/E must have a module, and the current key must be one the module has.
void Validate() {
  // Run after reports and before drawing, since a report can take away the module behind the
  // current selection. An M/E without a module gives way to the first slot that has one; if there
  // is none, the M/E stays as it is.
  TransModuleModel& t = PnlTransModule;
  if (CurKind() == 0) {
    for (int32_t m = 0; m < TM_SLOTS; ++m) {
      if (PnlTransModule_MeModuleKind(m) != 0) {
        t.current_me = m;
        BackToKey0();
        break;
      }
    }
  }
  if (PnlTransModule_CurKindIs3() && (t.current_key == 4 || t.current_key == 5)) {
    t.current_key = 0;
  } else if ((!PnlTransModule_CurKindIs1or2() && t.current_group == 1) ||
             (!PnlTransModule_CurKindIs1() && t.current_group == 2)) {
    BackToKey0();
  }
}

// Drawing waits for the next tick, so a burst of reports after entry costs one redraw instead of
// one per report.
void RequestBoth() { PnlTransModule.redraw_frame = PnlTransModule.redraw_keys = 1; }

// ---- Drawing

int32_t CaptionWidth(const char* text) { return Text_Extent(text, 2) & 0xFFFF; }

// An L-shaped outline: keys 6-10 run along the top and keys 11 and 12 down the left, with the
// inner corner at 164, 148. The Transition Type keys fill the space that is left free.
void DrawNextTransFrame() {
  const int32_t w = CaptionWidth("Next Transition");
  Draw_HLine(106, 86, 396 - 106 + 1, kWhite);
  Draw_VLine(396, 86, 148 - 86 + 1, kWhite);
  Draw_HLine(164, 148, 396 - 164 + 1, kWhite);
  Draw_VLine(164, 148, 292 - 148 + 1, kWhite);
  Draw_HLine(106, 292, 164 - 106 + 1, kWhite);
  Draw_VLine(106, 86, 292 - 86 + 1, kWhite);
  Fill_Rect(113, 80, 118 + w, 92, kGround);
  Draw_Text(116, 81, "Next Transition", 2, kWhite);
  Screen_UpdateRect(92, 76, 410, 162);
  Screen_UpdateRect(92, 148, 178, 306);
}

void DrawFrame() {
  Validate();
  // With MP2 the frame reaches lower, to take in the Main and Sub buttons, whose boxes end at 238.
  const int32_t bottom = IsMp2Available() ? 240 : 192;
  const int32_t w = CaptionWidth("Bank Select");
  Fill_Rect(436, 87, 652, 93, kFrameBlue);
  Draw_VLine(436, 94, bottom + 2 - 94 + 1, kFrameBlue);
  Draw_VLine(652, 94, bottom + 2 - 94 + 1, kFrameBlue);
  Draw_HLine(436, bottom + 2, 217, kFrameBlue);
  Fill_Rect(447, 79, 452 + w, 92, kFrameBlue);
  Fill_Rect(448, 80, 451 + w, 92, kCaptionGround);
  Draw_Text(450, 81, "Bank Select", 2, kWhite);
  Screen_UpdateRect(420, 76, 668, bottom + 20);
  // Wipes the whole key area, so that groups the new module lacks disappear. The keys go with it
  // and must be drawn again afterwards, which is why both redraw flags are set wherever the frame
  // is requested.
  Fill_Rect(102, 78, 418, 438, kGround);
  if (!PnlTransModule_NoneFitted()) {
    PnlTransModule_DrawGroupFrame(kKeyBoxes[0], kKeyBoxes[5], "Transition Type");
    if (PnlTransModule_CurKindIs1or2()) {
      DrawNextTransFrame();
      PnlTransModule_DrawGroupFrame(kKeyBoxes[13], kKeyBoxes[15], "NORM / NORM/REV / REV");
    }
    if (PnlTransModule_CurKindIs1())
      PnlTransModule_DrawGroupFrame(kKeyBoxes[16], kKeyBoxes[18], "PTN LIMIT / LIMIT SET / KF");
  }
  Screen_UpdateRect(92, 76, 420, 440);
}

// The M/E selector and, with a side, the Main and Sub buttons; every page draws them alike.
void DrawMeButtons(const TmBox (&me)[6], const TmBox (&sides)[2]) {
  const TransModuleModel& t = PnlTransModule;
  for (int32_t m = 0; m < 6; ++m) {
    const TmBox& b = me[m];
    const char* label = kMeLabels[m];
    // Main or Sub is added to the label only where MP2 is on this M/E and its panel rows name a
    // side; the other buttons keep the plain name.
    if (IsMp2OnMe((m + 1) % 6) == 1 && t.mp2_mask[m] != 0) {
      if (t.side == 1) label = kMainLabels[m];
      else if (t.side == 2) label = kSubLabels[m];
    }
    int32_t image = IMG_PSELm_off;
    RgbColor ink = kWhite;
    // Tested before the current M/E, so a current M/E that does not cover the selected side is
    // drawn grey and not lit.
    if (!PnlTransModule_MeSelectable(m)) {
      image = IMG_PSELm_dis;
      ink = kGrey;
    } else if (m == t.current_me) {
      image = IMG_PSELm_on;
      ink = kBlack;
    }
    Blit_Surface(b.x0, b.y0, Graphics_Image(image));
    Draw_TextCentered(b.x0, b.y0, b.x1, b.y1, label, 3, ink);
  }
  if (t.side == 1 || t.side == 2) {
    for (int32_t s = 0; s < 2; ++s) {
      const TmBox& b = sides[s];
      const bool lit = t.side == s + 1;
      Blit_Surface(b.x0, b.y0 + 4, Graphics_Image(lit ? IMG_FC_sel_off_water : IMG_FC_sel_off));
      Draw_TextCentered(b.x0, b.y0 + 2, b.x1, b.y1, s == 0 ? "Main" : "Sub", 3, lit ? kBlack : kWhite);
    }
    Screen_UpdateRect(sides[0].x0 - 2, sides[0].y0 - 2, sides[1].x1 + 2, sides[1].y1 + 2);
  }
  Screen_UpdateRect(me[0].x0 - 2, me[0].y0 - 2, me[5].x1 + 2, sides[1].y1 + 2);
}

void DrawMeSelect() { DrawMeButtons(kMeBoxes, kSideBoxes); }

// The selected key gets the "on" image and another text colour, with the text moved by two pixels.
// Only one key matches current_key, so drawing the keys afresh also clears the former selection.
void DrawKey(int32_t k, const char* label) {
  const TmBox& b = kKeyBoxes[k];
  if (k == PnlTransModule.current_key) {
    Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_on));
    Draw_TextCentered(b.x0 + 2, b.y0 + 2, b.x1, b.y1, label, 3, kSelected);
  } else {
    Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_off));
    Draw_TextCentered(b.x0, b.y0, b.x1, b.y1, label, 3, kWhite);
  }
}

void DrawButtons() {
  TransModuleModel& t = PnlTransModule;
  if (PnlTransModule_NoneFitted()) return;
  if (t.current_key > 5 && t.current_group != 1 && t.current_group != 2) t.current_key = 0;
  const bool kind1 = PnlTransModule_CurKindIs1() != 0, kind1or2 = PnlTransModule_CurKindIs1or2() != 0;
  const bool kind3 = PnlTransModule_CurKindIs3() != 0;
  for (int32_t k = 0; k < TM_KEYS; ++k) {
    const int32_t g = PnlTransModule_ButtonGroup(k);
    bool shown = false;
    if (g == 0) shown = !(kind3 && (k == 4 || k == 5));
    else if (g == 1) shown = kind1or2;
    else shown = kind1;
    // Keys the module lacks are skipped and not erased here; the wipe in DrawFrame has already
    // removed them.
    if (!shown) continue;
    // A type-3 module's positions 2 and 3 carry the functions of keys 4 and 5.
    const bool moved = kind3 && (k == 2 || k == 3);
    DrawKey(k, PnlTransModule_ButtonLabel(moved ? k + 2 : k));
  }
  Screen_UpdateRect(112, 96, 420, 440);
}

void RedrawButtons() {
  Validate();
  DrawMeSelect();
  DrawButtons();
}

// ---- Commands

// The key number the server knows the current key by.
int32_t SentKey() {
  // The counterpart of the shift in DrawButtons: on a type 3 module position 2 is sent as key 4
  // and position 3 as key 5. The two must stay in step, or Set would change a key other than the
  // one shown.
  const int32_t k = PnlTransModule.current_key;
  return PnlTransModule_CurKindIs3() && (k == 2 || k == 3) ? k + 2 : k;
}

void PutKey(int32_t key, const char* value) {
  // The item index is padded to two digits, the form ReadTranstypeItem expects: M/E-1 on Sub with
  // key 12 ends in "@Transtype@07@12#" and the function name.
  Net_SendCommandF("put %s@Transtype@%02d@%d#%s", TM1_BASE, PnlTransModule_ItemIndex(), key, value);
}

void Set() {
  const TransModuleModel& t = PnlTransModule;
  // choice_row may lie outside the list while there are no choices, so it is checked before it is
  // used as an index.
  if (t.choice_row < 0 || t.choice_row >= t.choice_count) return;
  PutKey(SentKey(), t.choices[t.choice_row]->name);
}

void Clear() { PutKey(SentKey(), "NO ASSIGN"); }

struct KeyDefault {
  int32_t key;
  const char* name;
};
// Key numbers and functions sent whatever transition types were chosen. Key 18 is missing because
// only the type 3 set gives it a default.
constexpr KeyDefault kCommonDefaults[] = {
    {13, "NORM"}, {14, "NORM/REVERSE"}, {15, "REVERSE"}, {6, "BKGD"}, {7, "KEY1"},
    {8, "KEY2"},  {9, "KEY3"},          {10, "KEY4"},    {11, "KEY PRIORITY"}, {12, "ALL"},
    {19, "PRIOR SET"}, {20, "TRANS PVW"}, {16, "PATTERN LIMIT"}, {17, "LIMIT SET"},
};

void Default() {
  const int32_t k = PnlTransModule.current_key;
  if (!PnlTransModule_CurKindIs3() || (k != 2 && k != 3)) {
    constexpr const char* kTypes[6] = {"MIX", "NAM", "SUPER MIX", "PST COLOR MIX", "WIPE", "DME"};
    for (int32_t key = 0; key < 6; ++key) PutKey(key, key == 3 && Panel_HasKeyModule43() ? "KF" : kTypes[key]);
  } else {
    for (const KeyDefault& d : {KeyDefault{0, "MIX"}, KeyDefault{1, "NAM"}, KeyDefault{4, "WIPE"},
                                KeyDefault{5, "DME"}, KeyDefault{18, "KF"}})
      PutKey(d.key, d.name);
  }
  // One command per key, for the current M/E and side only. The new labels appear as the reports
  // come in.
  for (const KeyDefault& d : kCommonDefaults) PutKey(d.key, d.name);
}

// ---- Reports

void OnValue(const char* path, const char* value) {
  // Sorts a report by its path. Limit, Norm and Transtype change assignments, so the keys alone
  // are redrawn; M/E and unit changes can alter which keys exist, so the frame is redrawn too.
  // Paths that fit none of these go to PnlConfig.
  const char* at = nullptr;
  int32_t n = 0, k = 0;
  if ((at = std::strstr(path, "Limit@"))) {
    if (PnlTransModule_ReadWhole("Transition Module limit", at + 6, 0, 99, &n)) PnlTransModule_SetPtnLimitKf(n, value);
    Validate();
    PnlTransModule.redraw_keys = 1;
  } else if ((at = std::strstr(path, "Norm@"))) {
    if (PnlTransModule_ReadWhole("Transition Module norm", at + 5, 0, 99, &n)) PnlTransModule_SetNormRev(n, value);
    Validate();
    PnlTransModule.redraw_keys = 1;
  } else if ((at = std::strstr(path, "Transtype@"))) {
    if (PnlTransModule_ReadTranstypeItem(at + 10, &n, &k)) PnlTransModule_SetTranstype(n, k, value);
    Validate();
    PnlTransModule.redraw_keys = 1;
  } else if (listener::HasPrefix(path, kMeAssign)) {
    PnlTransModule_SetRowMe(path, value);
    Validate();
    // The same report also belongs to the panel configuration, whose rows UpdateMp2Masks reads.
    PnlConfig_OnConfigValue(path, value);
    RequestBoth();
  } else if (listener::HasPrefix(path, kKyUnitConfig, &at)) {
    if (PnlTransModule_ReadWhole("KY Unit Config row", at, 0, TM_ROWS - 1, &n)) PnlTransModule_SetRowKind(n, value);
    Validate();
    // A new module type changes which functions are offered. The list is filled first because that
    // refreshes choice_count, which the knob range and SetChoiceRow then use.
    FillList();
    NB_SetRange(1, 1, PnlTransModule.choice_count);
    SetChoiceRow(PnlTransModule.choice_row);
    // A result of 0 is taken to mean that the panel rows have changed, so the masks made from them
    // are rebuilt.
    RequestBoth();
  } else if (PnlConfig_OnConfigValue(path, value) == 0) {
    PnlTransModule_UpdateMp2Masks();
    RequestBoth();
  }
}

void OnPress(int32_t x, int32_t y) {
  TransModuleModel& t = PnlTransModule;
  for (int32_t m = 0; m < 6; ++m) {
    if (!Inside(kMeBoxes[m], x, y)) continue;
    // A press on a grey M/E ends here and changes nothing.
    if (!PnlTransModule_MeSelectable(m)) return;
    t.current_me = m;
    Validate();
    // The new M/E's module may lack the old key, so the selection returns to key 0, which every
    // module type has.
    SelectButton(0);
    RequestBoth();
    return;
  }
  if (IsMp2Available()) {
    for (int32_t s = 0; s < 2; ++s) {
      if (!Inside(kSideBoxes[s], x, y)) continue;
      t.side = s + 1;
      // An M/E whose mask is 0 shows its Main bank even while Sub is selected.
      t.current_bank = t.mp2_mask[t.current_me] == 0 || t.side == 1 ? TM_BANK_MAIN : TM_BANK_SUB;
      RequestBoth();
      return;
    }
  }
  for (int32_t k = 0; k < TM_KEYS; ++k) {
    if (!Inside(kKeyBoxes[k], x, y)) continue;
    if (PnlTransModule_NoneFitted()) return;
    // SelectButton refuses keys the module does not have, so a press on their empty place neither
    // selects nor redraws.
    if (SelectButton(k)) t.redraw_keys = 1;
    return;
  }
}

void Subscribe(const char* word) {
  for (int32_t n = 0; n < TM_SLOTS; ++n) {
    Net_SendCommandF("%s %s@Limit@%d", word, TM1_BASE, n);
    Net_SendCommandF("%s %s@Norm@%d", word, TM1_BASE, n);
  }
}
void SubscribeTranstypes(const char* base, const char* word, int32_t keys) {
  // Both sides are subscribed whether MP2 is there or not. Six slots and the 11 keys of Module2
  // make 2 * 6 * 11 = 132 commands.
  for (int32_t n = 0; n < 2 * TM_SLOTS; ++n)
    for (int32_t k = 0; k < keys; ++k) Net_SendCommandF("%s %s@Transtype@%02d@%d", word, base, n, k);
}
void SubscribeUnitConfig(const char* word) {
  for (int32_t r = 0; r < TM_ROWS; ++r) Net_SendCommandF("%s %s@KY Unit Config@%d", word, kCompactKeyBase, r);
}
// A single read of the M/E of each panel row. The answers come back as M/E Assign values and go
// through SetRowMe.
void ReadRowMes() {
  for (const char* row : kRowNames) Net_SendCommandF("read %s@%s", kMeAssign, row);
}

}  // namespace

const ButtonRecord TransModule1Buttons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, TM_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, TM_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, TM_LOCAL("Default")),
    PNL_BUTTONS_END,
};
const ListRecord TransModule1Lists[] = {
    {1, 2, 7, 438, 260, {"No", "Button Assign"}, {40, 170}, {1, 999}, 0, 1, 0, 260, 438, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// 11 is the number of functions with flags 0, those offered on every module; SelectButton replaces
// it with the real count.
const KnobRecord TransModule1Knobs[] = {
    {1, "Button\nAssign", 16, 1, 11, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair TransModule1Pair = {PanelTransModule1Page_Proc, PanelTransModule1Page_Init};

// Entry clears the model, subscribes the items and starts at M/E-1, key 0. Until module types are
// reported no M/E has a module, so the list begins empty. Leaving removes the same items that
// entry added.
int32_t PanelTransModule1Page_Init(int32_t on) {
  TransModuleModel& t = PnlTransModule;
  if (!on) {
    Subscribe("remove");
    SubscribeUnitConfig("remove");
    std::memset(t.bank, 0, sizeof t.bank);
    SubscribeTranstypes(TM1_BASE, "remove", TM_KEYS);
    PnlConfig_ReadMeAssign("remove");
    return 1;
  }
  ReadRowMes();
  Subscribe("add");
  // Zero is the code of NO ASSIGN, so clearing the banks also clears the assignments of the
  // previous visit.
  std::memset(t.bank, 0, sizeof t.bank);
  SubscribeTranstypes(TM1_BASE, "add", TM_KEYS);
  SubscribeUnitConfig("add");
  PnlConfig_ReadMeAssign("add");
  for (TransModuleRowState& row : t.rows) row = {TM_ME_NONE, 0};
  t.current_me = 0;
  t.current_key = t.current_group = t.choice_row = 0;
  PnlTransModule_UpdateMp2Masks();
  // Comes before the bank is chosen, since the bank follows the side. Without MP2 the side is 0
  // and TM_BANK_SUB is used; SetTranstype writes to current_bank in that case, so reports and
  // labels meet in the same bank.
  PnlTransModule_InitSide();
  t.current_bank = t.side == 1 ? TM_BANK_MAIN : TM_BANK_SUB;
  Validate();
  SelectButton(0);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  RequestBoth();
  return 0;
}

int32_t PanelTransModule1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  TransModuleModel& t = PnlTransModule;
  switch (code) {
    case MSG_TICK:
      // The frame goes first because drawing it wipes the key area. The flag is cleared
      // beforehand, so a request raised during the drawing would be kept for the next tick.
      if (t.redraw_frame) {
        t.redraw_frame = 0;
        DrawFrame();
      }
      if (t.redraw_keys) {
        t.redraw_keys = 0;
        RedrawButtons();
      }
      break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_BTNSEL: {
      // Without a module there is nothing to assign, so Set, Clear and Default are ignored.
      if (PnlTransModule_NoneFitted()) break;
      const char* path = sw::Text(a);
      if (std::strstr(path, "@Transition Module@Set")) Set();
      else if (std::strstr(path, "@Transition Module@Clear")) Clear();
      else if (std::strstr(path, "@Transition Module@Default")) Default();
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SetChoiceRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        // The knob counts from 1. The row goes through the list and is read back, so choice_row
        // follows what the list accepted.
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        SetChoiceRow(List_GetCurrentRow(1));
      }
      break;
    default: break;
  }
  return 0;
}


// ---- Transition Module2 and Module3 ---------------------------------------------------------------

namespace {

constexpr int32_t kTmNoFunction = 16;  // the stored index of NO ASSIGN
constexpr int32_t kTmRows = 17;

// list is the text in the choice list, name the value sent and compared in reports, and label the
// text drawn on the key, with its own line breaks.
struct TmFunctionRow {
  const char* list;
  const char* name;
  const char* label;
};
// The position in the table is the index stored per key. NO ASSIGN must stay at position 16, since
// kTmNoFunction serves both as its index and as the number of rows listed.
constexpr TmFunctionRow kModule2Functions[kTmRows] = {
    {"KEY1", "KEY1", "KEY1"}, {"KEY2", "KEY2", "KEY2"}, {"KEY3", "KEY3", "KEY3"}, {"KEY4", "KEY4", "KEY4"},
    {"KEY5", "KEY5", "KEY5"}, {"KEY6", "KEY6", "KEY6"}, {"KEY7", "KEY7", "KEY7"}, {"KEY8", "KEY8", "KEY8"},
    {"MIX", "MIX", "MIX"}, {"WIPE", "WIPE", "WIPE"}, {"DME", "DME", "DME"}, {"CUT", "CUT", "CUT"},
    {"KEY MOD ENABLE", "KEY MOD ENABLE", "K-MOD\n ENBL"}, {"KEY SNAPSHOT", "KEY SNAPSHOT", "K-SS"},
    {"KEY TR ENABLE", "KEY TR ENABLE", "K-TR\nENBL"}, {"KEY SNAPSHOT STORE", "KEY SNAPSHOT STORE", " K-SS\nSTORE"},
    {"NO ASSIGN", "No Assign", ""},
};
#define TM3_ON(N) {"KEY" #N " ON", "KEY" #N " ON", "KEY" #N "\n ON"}
#define TM3_AUTO(N) {"KEY" #N " AUTO TRANS", "KEY" #N " AUTO TRANS", "KEY" #N "\nAUTO\nTRNS"}
constexpr TmFunctionRow kModule3Functions[kTmRows] = {
    TM3_ON(1),   TM3_ON(2),   TM3_ON(3),   TM3_ON(4),   TM3_ON(5),   TM3_ON(6),   TM3_ON(7),   TM3_ON(8),
    TM3_AUTO(1), TM3_AUTO(2), TM3_AUTO(3), TM3_AUTO(4), TM3_AUTO(5), TM3_AUTO(6), TM3_AUTO(7), TM3_AUTO(8),
    {"NO ASSIGN", "No Assign", ""},
};
#undef TM3_ON
#undef TM3_AUTO

constexpr int32_t kTmMaxKeys = 11;

// What sets the two pages apart.
struct TmPage {
  const char* base;
  const char* local;  // "@Transition Module2@" in the buttons' paths
  // Sets how many entries key_boxes and defaults must have, and may not exceed kTmMaxKeys, the
  // width of the stored bank.
  int32_t keys;
  int32_t serves_kind2;  // Module3 also serves type-2 modules
  const TmFunctionRow* functions;
  const TmBox* key_boxes;
  const char* const* defaults;
  int32_t arrow_x;
};

// {x0, y0, x1, y1} of each key.
constexpr TmBox kModule2Keys[11] = {
    {130, 181, 176, 227}, {191, 181, 237, 227}, {252, 181, 298, 227}, {313, 181, 359, 227},
    {161, 257, 207, 303}, {222, 257, 268, 303}, {283, 257, 329, 303}, {191, 333, 237, 379},
    {252, 333, 298, 379}, {191, 389, 237, 435}, {252, 389, 298, 435},
};
constexpr TmBox kModule3Keys[8] = {
    {135, 200, 181, 245}, {196, 200, 242, 245}, {254, 200, 300, 245}, {315, 200, 361, 245},
    {135, 296, 181, 342}, {196, 296, 242, 342}, {254, 296, 300, 342}, {315, 296, 361, 342},
};
// One function name per key, in key order. The spelling must match the name column of the function
// table, or the report that follows would not be recognised.
constexpr const char* kModule2Defaults[] = {"KEY1", "KEY2", "KEY3", "KEY4", "MIX", "WIPE",
                                            "DME", "KEY MOD ENABLE", "KEY SNAPSHOT", "KEY TR ENABLE",
                                            "KEY SNAPSHOT STORE"};
constexpr const char* kModule3Defaults[] = {"KEY1 ON", "KEY2 ON", "KEY3 ON", "KEY4 ON",
                                            "KEY1 AUTO TRANS", "KEY2 AUTO TRANS", "KEY3 AUTO TRANS",
                                            "KEY4 AUTO TRANS"};

#define TM2_BASE "Engineering Setup@Panel@Config@Program Button@Transition Module2"
#define TM3_BASE "Engineering Setup@Panel@Config@Program Button@Transition Module3"
constexpr TmPage kModule2 = {TM2_BASE, "@Transition Module2@", 11, 0, kModule2Functions, kModule2Keys,
                             kModule2Defaults, 385};
constexpr TmPage kModule3 = {TM3_BASE, "@Transition Module3@", 8, 1, kModule3Functions, kModule3Keys,
                             kModule3Defaults, 395};

struct TmPageState {
  uint8_t bank[2][TM_SLOTS][kTmMaxKeys];  // function indexes, Main and Sub
  int32_t function_row;                    // kept between visits
  int32_t redraw_me;
  int32_t redraw_keys;
};
// Each page has its own functions and chosen row, while the current M/E, key and side are shared
// through PnlTransModule.
TmPageState Module2State, Module3State;

constexpr TmBox kRowMeBoxes[6] = {{116, 105, 180, 151}, {186, 105, 250, 151}, {256, 105, 320, 151},
                                  {326, 105, 390, 151}, {396, 105, 460, 151}, {466, 105, 530, 151}};
constexpr TmBox kRowSideBoxes[2] = {{536, 110, 614, 151}, {614, 110, 692, 151}};

// Type 1 modules are served by both pages, type 2 by Module3 alone, and types 0 and 3 by neither.
bool Served(const TmPage& page, int32_t kind) { return kind == 1 || (page.serves_kind2 && kind == 2); }

// Moves to the first M/E whose module this page serves when the current one has none. If no M/E
// qualifies, the selection is left as it was.
void CheckMe(const TmPage& page) {
  TransModuleModel& t = PnlTransModule;
  if (Served(page, CurKind())) return;
  for (int32_t m = 0; m < TM_SLOTS; ++m) {
    if (Served(page, PnlTransModule_MeModuleKind(m))) {
      t.current_me = m;
      return;
    }
  }
}

bool AnyServed(const TmPage& page) {
  for (int32_t m = 0; m < TM_SLOTS; ++m)
    if (Served(page, PnlTransModule_MeModuleKind(m))) return true;
  return false;
}

// Gives the text for a key from the bank in use. An unassigned key has index 16, whose label is
// empty. Without MP2 and without a module for this page, a blank is drawn whatever is stored.
const char* KeyLabel(const TmPage& page, const TmPageState& state, int32_t k) {
  const TransModuleModel& t = PnlTransModule;
  if (t.current_me < 0 || t.current_me >= TM_SLOTS || (!IsMp2Available() && !AnyServed(page))) return " ";
  const int32_t i = state.bank[t.current_bank][t.current_me][k];
  return i >= 0 && i < kTmRows ? page.functions[i].label : "";
}

void DrawModuleKey(const TmPage& page, const TmPageState& state, int32_t k) {
  const TmBox& b = page.key_boxes[k];
  const char* label = KeyLabel(page, state, k);
  // The two pages are told apart by the address of their description, so a copy of kModule2 would
  // be treated as Module3.
  const bool module2 = &page == &kModule2;
  if (k == PnlTransModule.current_key) {
    Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_on));
    Draw_TextCentered(b.x0 + (module2 ? 1 : 2), b.y0 + 2, b.x1, b.y1, label, 3, kSelected);
  } else {
    Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_off));
    Draw_TextCentered(b.x0 - (module2 ? 1 : 0), b.y0, b.x1, b.y1, label, 3, kWhite);
  }
}

void DrawRowMeSelect() {
  // The frame runs from the first M/E to the Sub button with MP2, and otherwise ends at P/P.
  PnlModule_DrawTabFrame(kRowMeBoxes[0], IsMp2Available() ? kRowSideBoxes[1] : kRowMeBoxes[5], "Bank Select");
  DrawMeButtons(kRowMeBoxes, kRowSideBoxes);
}

void DrawModule2Frames() {
  PnlTransModule_DrawGroupFrame({130, 181, 176, 227}, {313, 181, 359, 227}, "Key Delegation Button");
  // The outer boxes are wider than the keys they enclose, 147 to 343 against 161 to 329.
  PnlTransModule_DrawGroupFrame({147, 257, 207, 303}, {283, 257, 343, 303}, "Transition Type Selection Button");
  PnlTransModule_DrawGroupFrame({161, 333, 237, 379}, {252, 389, 329, 435}, "Key Snapshot Setting Button");
}

void DrawModuleKeys(const TmPage& page, const TmPageState& state) {
  if (&page == &kModule2) {
    for (int32_t k = 0; k < page.keys; ++k) DrawModuleKey(page, state, k);
    Screen_UpdateRect(100, 160, 420, 445);
    return;
  }
  // Module3: the second row only on a module of type 1 or 2.
  DrawRowMeSelect();
  // The whole area is wiped first, because the AUTO TRANS row may have been shown for the former
  // M/E and is not drawn for this one.
  Fill_Rect(135, 172, 361, 342, kGround);
  const bool second = PnlTransModule_CurKindIs1or2() != 0;
  Draw_Text(135, 172, "KEY ON Button", 3, kWhite);
  if (second) Draw_Text(135, 268, "AUTO TRANS Button", 3, kWhite);
  for (int32_t k = 0; k < (second ? 8 : 4); ++k) {
    const TmBox& b = page.key_boxes[k];
    // The caption is the key's place in its row: keys 4-7 give 1-4 again.
    Draw_TextCentered(b.x0, b.y0 - 14, b.x1, b.y0, NumString(k % 4 + 1), 3, kWhite);
    DrawModuleKey(page, state, k);
  }
  Screen_UpdateRect(130, 165, 365, 345);
}

void PutModuleKey(const TmPage& page, int32_t key, const char* value) {
  Net_SendCommandF("put %s@Transtype@%02d@%d#%s", page.base, PnlTransModule_ItemIndex(), key, value);
}

void OnModuleButton(const TmPage& page, const TmPageState& state, const char* path) {
  const char* at = std::strstr(path, page.local);
  if (!at) return;
  at += std::strlen(page.local);
  if (HasWord(at, "Set")) {
    // Compares with kTmNoFunction and not kTmRows, so Set cannot send the last table row; Clear is
    // there for that.
    if (state.function_row >= 0 && state.function_row < kTmNoFunction)
      PutModuleKey(page, PnlTransModule.current_key, page.functions[state.function_row].name);
  } else if (HasWord(at, "Clear")) {
    PutModuleKey(page, PnlTransModule.current_key, "No Assign");
  } else if (HasWord(at, "Default")) {
    // Covers the page's keys for the current M/E and side, not just the selected key.
    for (int32_t k = 0; k < page.keys; ++k) PutModuleKey(page, k, page.defaults[k]);
  }
}

// A key item of the page, "<base>@Transtype@NN@k": rest is what follows "@Transtype@".
bool IsTranstypeItem(const TmPage& page, const char* path, const char** rest) {
  char prefix[NET_LINE_SIZE];
  // The full base path is compared, so the items of another transition page are not taken for this
  // one's.
  std::snprintf(prefix, sizeof prefix, "%s@Transtype@", page.base);
  return listener::HasPrefix(path, prefix, rest);
}

// The counterpart of OnValue for Module2 and Module3. Key values go into the page's own bank as
// table indexes, while rows, module types and masks go into the shared model. Changes to these
// redraw the M/E selector as well as the keys.
void OnModuleValue(const TmPage& page, TmPageState& state, const char* path, const char* value) {
  TransModuleModel& t = PnlTransModule;
  const char* rest = nullptr;
  int32_t n = 0, k = 0;
  if (listener::HasPrefix(path, kMeAssign)) {
    PnlTransModule_SetRowMe(path, value);
    CheckMe(page);
    PnlConfig_OnConfigValue(path, value);
    state.redraw_me = state.redraw_keys = 1;
  } else if (listener::HasPrefix(path, kKyUnitConfig, &rest)) {
    if (PnlTransModule_ReadWhole("KY Unit Config row", rest, 0, TM_ROWS - 1, &n)) PnlTransModule_SetRowKind(n, value);
    CheckMe(page);
    state.redraw_me = state.redraw_keys = 1;
  } else if (IsTranstypeItem(page, path, &rest)) {
    const bool mp2 = Mp2();
    // Both numbers are checked before they index the bank; the reader lets through items up to 99
    // and keys up to 999.
    if (!PnlTransModule_ReadTranstypeItem(rest, &n, &k) || n >= (mp2 ? 2 * TM_SLOTS : TM_SLOTS) || k >= page.keys) return;
    const int32_t bank = mp2 ? (n >= TM_SLOTS ? TM_BANK_SUB : TM_BANK_MAIN) : t.current_bank;
    // A name that is not in the table leaves the stored index as it was.
    for (int32_t i = 0; i < kTmRows; ++i) {
      if (Equals(value, page.functions[i].name)) {
        state.bank[bank][SlotOf(n % TM_SLOTS)][k] = static_cast<uint8_t>(i);
        break;
      }
    }
    if (mp2) t.current_bank = t.side == 1 ? TM_BANK_MAIN : TM_BANK_SUB;
    state.redraw_keys = 1;
  } else if (PnlConfig_OnConfigValue(path, value) == 0) {
    PnlTransModule_UpdateMp2Masks();
    state.redraw_me = state.redraw_keys = 1;
  }
}

void OnModulePress(const TmPage& page, TmPageState& state, int32_t x, int32_t y) {
  TransModuleModel& t = PnlTransModule;
  // Keys are looked for before the M/E and side buttons. The boxes do not overlap, so the order
  // does not change which one is hit.
  for (int32_t k = 0; k < page.keys; ++k) {
    if (!Inside(page.key_boxes[k], x, y)) continue;
    t.current_key = k;
    state.redraw_keys = 1;
    return;
  }
  for (int32_t m = 0; m < 6; ++m) {
    if (!Inside(kRowMeBoxes[m], x, y)) continue;
    if (!PnlTransModule_MeSelectable(m)) return;
    t.current_me = m;
    state.redraw_me = state.redraw_keys = 1;
    return;
  }
  if (!IsMp2Available()) return;
  for (int32_t s = 0; s < 2; ++s) {
    if (!Inside(kRowSideBoxes[s], x, y)) continue;
    t.side = s + 1;
    t.current_bank = t.mp2_mask[t.current_me] == 0 || t.side == 1 ? TM_BANK_MAIN : TM_BANK_SUB;
    state.redraw_me = state.redraw_keys = 1;
    return;
  }
}

// Takes a row from 0 and shows it as row + 1 on the knob. The row is not limited here, which is
// why Set and ModuleInit check it before use.
void SetFunctionRow(TmPageState& state, int32_t row) {
  state.function_row = row;
  List_SetCurrentRow(1, row);
  NB_SetVar(1, row + 1);
}

void SubscribeModule(const TmPage& page, const char* word) {
  SubscribeTranstypes(page.base, word, page.keys);
  SubscribeUnitConfig(word);
  PnlConfig_ReadMeAssign(word);
}

int32_t ModuleInit(const TmPage& page, TmPageState& state, int32_t on) {
  TransModuleModel& t = PnlTransModule;
  if (!on) {
    SubscribeModule(page, "remove");
    return 1;
  }
  ReadRowMes();
  SubscribeModule(page, "add");
  // Filling byte by byte works because an entry is a single byte, so each key starts at index 16,
  // NO ASSIGN. Zero would mean the first function of the table.
  std::memset(state.bank, kTmNoFunction, sizeof state.bank);
  PnlTransModule_UpdateMp2Masks();
  PnlTransModule_InitSide();
  t.current_bank = t.side == 1 ? TM_BANK_MAIN : TM_BANK_SUB;
  for (TransModuleRowState& row : t.rows) row = {TM_ME_NONE, 0};
  t.current_me = 0;
  t.current_key = 0;
  // Lists the 16 functions and stops before NO ASSIGN.
  for (int32_t i = 0; i < kTmNoFunction; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, page.functions[i].list);
  }
  NB_SetRange(1, 1, kTmNoFunction);
  // The row chosen on the last visit is used again if it is still within the list.
  if (state.function_row < 0 || state.function_row >= kTmNoFunction) state.function_row = 0;
  SetFunctionRow(state, state.function_row);
  // The Module2 group frames are drawn only here, as its redraws on a tick cover the selector and
  // the keys. Module3 draws its captions together with its keys and needs nothing at this point.
  if (&page == &kModule2) {
    DrawRowMeSelect();
    DrawModule2Frames();
    DrawModuleKeys(page, state);
  }
  Blit_SurfaceUpd(page.arrow_x, 305, Graphics_Image(IMG_hidariya));
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  state.redraw_me = state.redraw_keys = 1;
  return 0;
}

// Serves both pages. Input and reports raise flags, and the tick draws the selector first and then
// the keys, each after CheckMe, so that a module type just reported can still move the selection
// to an M/E the page serves.
int32_t ModuleProc(const TmPage& page, TmPageState& state, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK:
      if (state.redraw_me) {
        state.redraw_me = 0;
        CheckMe(page);
        DrawRowMeSelect();
      }
      if (state.redraw_keys) {
        state.redraw_keys = 0;
        CheckMe(page);
        DrawModuleKeys(page, state);
      }
      break;
    case MSG_PRESS: OnModulePress(page, state, static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a) OnModuleValue(page, state, sw::Text(a), sw::Text(b));
      break;
    case LMSG_BTNSEL: OnModuleButton(page, state, sw::Text(a)); break;
    case LMSG_LISTSEL:
      if (a == 1) SetFunctionRow(state, static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        SetFunctionRow(state, List_GetCurrentRow(1));
      }
      break;
    default: break;
  }
  return 0;
}

// These expand to paths containing "@Transition Module2@" or "@Transition Module3@", the text
// OnModuleButton searches for through page.local; what follows it is Set, Clear or Default.
#define TM2_LOCAL(WHAT) "LOCAL@" TM2_BASE "@" WHAT "#*"
#define TM3_LOCAL(WHAT) "LOCAL@" TM3_BASE "@" WHAT "#*"

}  // namespace

const ButtonRecord TransModule2Buttons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, TM2_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, TM2_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, TM2_LOCAL("Default")),
    PNL_BUTTONS_END,
};
const ButtonRecord TransModule3Buttons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, TM3_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, TM3_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, TM3_LOCAL("Default")),
    PNL_BUTTONS_END,
};
const ListRecord TransModule23Lists[] = {
    {1, 2, 11, 438, 180, {"No", "Button Assign"}, {40, 170}, {1, 999}, 0, 1, 0, 180, 445, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Shared by both pages. ModuleInit raises the upper limit from 11 to the 16 functions of the list.
const KnobRecord TransModule23Knobs[] = {
    {1, "Button\nAssign", 16, 1, 11, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair TransModule2Pair = {PanelTransModule2Page_Proc, PanelTransModule2Page_Init};
const PageProcPair TransModule3Pair = {PanelTransModule3Page_Proc, PanelTransModule3Page_Init};

int32_t PanelTransModule2Page_Init(int32_t on) { return ModuleInit(kModule2, Module2State, on); }
int32_t PanelTransModule2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ModuleProc(kModule2, Module2State, code, a, b);
}
int32_t PanelTransModule3Page_Init(int32_t on) { return ModuleInit(kModule3, Module3State, on); }
int32_t PanelTransModule3Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ModuleProc(kModule3, Module3State, code, a, b);
}

#undef TM2_LOCAL
#undef TM3_LOCAL
#undef TM2_BASE
#undef TM3_BASE

#undef TM_LOCAL
#undef TM1_BASE

#endif  // SW_ME_COUNT == 5
