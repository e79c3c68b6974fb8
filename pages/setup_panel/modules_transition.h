// The transition modules of the control panel: the blocks of keys in the bank rows whose functions
// (background, keys, transition types, next-transition and pattern-limit controls) are set up per
// M/E and, with Multi Program 2, per Main or Sub side. One model serves the Transition Module1,
// Module2 and Module3 pages (swmenu5) and swmenu4's own Transition Module page, which reports
// into it with the PnlTransModule_Set* operations and labels its keys with
// PnlTransModule_ButtonLabel.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

constexpr int32_t TM_ROWS = 7;                    // "1st Row" .. "Ext3"
constexpr int32_t TM_ME_NONE = 6;                 // a row without M/E
constexpr int32_t TM_SLOTS = build::MeCount + 1;  // M/E-1 .. M/E-n, then P/P
constexpr int32_t TM_KEYS = 21;
constexpr int32_t TM_FUNCTIONS = 43;  // rows of the function table, NO ASSIGN included
constexpr int32_t TM_BANK_MAIN = 0, TM_BANK_SUB = 1;

// Offer flags: 2 = only on a module of type 1 or 2, 4 = only with Multi Program 2.
struct TransModuleFunction {
  int32_t code;       // -1 ends the table
  const char* label;  // the list text
  const char* name;   // the value sent and reported
  const char* panel;  // the key label in the drawing
  uint32_t flags;
};
// 43 rows and the end row; the code of a row is the function code the banks keep.
extern const TransModuleFunction TransModuleFunctions[];

struct TransModuleRowState {
  int32_t me;    // 0-4 M/E-1 .. M/E-5, 5 P/P, TM_ME_NONE
  int32_t kind;  // 0 no module, 1, 2 or 3
};
struct TransModuleSlot {
  uint8_t limit;  // 0-3: "Ptn Limit/KF", "Play/Stop/Cue", "Main/Sub", "Inhibit"
  uint8_t norm;   // 0-3: "Normal/Reverse", "Play/Stop/Cue", "Main/Sub", "Inhibit"
  uint8_t code[TM_KEYS];
};

// One model for the whole run; the pages rebuild it from the server's reports at every entry.
struct TransModuleModel {
  TransModuleRowState rows[TM_ROWS];
  TransModuleSlot bank[2][TM_SLOTS];  // Main, Sub; slot TM_SLOTS - 1 is P/P
  int32_t current_bank;               // TM_BANK_MAIN or TM_BANK_SUB
  uint32_t mp2_mask[6];               // per M/E (P/P last): 1 a row works its Main side, 2 its Sub side
  int32_t side;                       // 0 no MP2, 1 Main, 2 Sub
  int32_t current_me;                 // 0-5 (P/P 5)
  int32_t current_key;                // 0-20
  int32_t current_group;
  uint8_t offered[TM_FUNCTIONS];
  const TransModuleFunction* choices[TM_FUNCTIONS];
  int32_t choice_count;
  int32_t choice_row;
  int32_t redraw_frame;
  int32_t redraw_keys;
};
extern TransModuleModel PnlTransModule;

// ---- Reports into the model (both programs) -------------------------------------------------------

// The row the path names takes the M/E the value names (none: no M/E). 0.
int32_t PnlTransModule_SetRowMe(const char* path, const char* value);
// Module code n (0 P/P, 1.. the M/Es; with MP2 6..11 the Sub side) takes a pattern-limit or norm
// selector; a value outside the four texts leaves it. -1 for n out of range, else 0.
int32_t PnlTransModule_SetPtnLimitKf(int32_t n, const char* value);
int32_t PnlTransModule_SetNormRev(int32_t n, const char* value);
// Key b of module code n takes the function of that name (NO ASSIGN for an unknown name). -1 for n
// or b out of range, else 0.
int32_t PnlTransModule_SetTranstype(int32_t n, int32_t b, const char* value);
// The key label of key b of the current M/E in the current bank; " " out of range.
const char* PnlTransModule_ButtonLabel(int32_t b);

// Item numbers of the module items, read after their prefix: the decimal number that makes up all
// of text within lo..hi; and "<N>@<k>" of a Transtype item, N of two digits, k a number.
bool PnlTransModule_ReadWhole(const char* what, const char* text, int32_t lo, int32_t hi, int32_t* out);
bool PnlTransModule_ReadTranstypeItem(const char* rest, int32_t* n, int32_t* k);

// ---- The model's questions and rules --------------------------------------------------------------

// The module type of a KY Unit Config value into row r. -1 for r outside 0..6, else 0.
int32_t PnlTransModule_SetRowKind(int32_t r, const char* value);
int32_t PnlTransModule_KindOfCodes(const char* value);
int32_t PnlTransModule_MeModuleKind(int32_t m);
int32_t PnlTransModule_CurKindIs3();
int32_t PnlTransModule_CurKindIs1or2();
int32_t PnlTransModule_CurKindIs1();
int32_t PnlTransModule_NoneFitted();
int32_t PnlTransModule_UpdateMp2Masks();
int32_t PnlTransModule_InitSide();
int32_t PnlTransModule_WrapModuleNo(int32_t n);
// The item index N of the current M/E and side (0 P/P, 1-5, plus 6 on the Sub side).
int32_t PnlTransModule_ItemIndex();
// 0 Transition Type, 1 the next-transition and norm keys, 2 PTN LIMIT / LIMIT SET / KF; -1 outside.
int32_t PnlTransModule_ButtonGroup(int32_t k);
// Whether M/E m can be picked on the current side.
bool PnlTransModule_MeSelectable(int32_t m);
// A box is hit strictly inside its corners.
struct TmBox {
  int32_t x0, y0, x1, y1;
};
int32_t PnlTransModule_DrawGroupFrame(const TmBox& first, const TmBox& last, const char* caption);
// A group of select buttons from first to last framed in blue with the caption on a tab.
int32_t PnlModule_DrawTabFrame(const TmBox& first, const TmBox& last, const char* caption);

// ---- Pages (swmenu5) ------------------------------------------------------------------------------

extern const ButtonRecord TransModule1Buttons[];
extern const ListRecord TransModule1Lists[];
extern const KnobRecord TransModule1Knobs[];
extern const PageProcPair TransModule1Pair;
int32_t PanelTransModule1Page_Init(int32_t on);
int32_t PanelTransModule1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord TransModule2Buttons[];
extern const ButtonRecord TransModule3Buttons[];
extern const ListRecord TransModule23Lists[];
extern const KnobRecord TransModule23Knobs[];
extern const PageProcPair TransModule2Pair;
extern const PageProcPair TransModule3Pair;
int32_t PanelTransModule2Page_Init(int32_t on);
int32_t PanelTransModule2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelTransModule3Page_Init(int32_t on);
int32_t PanelTransModule3Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
