// Transition Module: a bank is picked, then one of the module's nineteen keys drawn as a small panel,
// then a function in the list (or with the knob); Set, Clear and Default put the keys' functions.
#include "build4/trans_module4.h"

#include <cstring>

#include "build4/panel_bank4.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_transition.h"
#include "pages/setup_switcher/eng_switcher.h"

// Shows the transition keys of one bank and puts a new function to the key picked. Presses and
// server reports change the page state or the shared PnlTransModule model and set a redraw flag;
// the next tick repaints keys and banks. Set, Clear and Default send puts without touching the
// model, so a key's label follows from the Transtype report that comes back through OnValue. M/E
// Assign reports decide which banks the panel rows hold, and with that which banks can be picked
// and whether the selection has to move.
int32_t PanelBankSelected = PNL_BANK_NONE;

namespace {

#define TM_BASE "Engineering Setup@Panel@Config@Program Button@Transition Module1"
// These paths have no 1 after "Transition Module", unlike TM_BASE, and OnButton's search texts
// count on that.
#define TM_LOCAL(WHAT) "LOCAL@Engineering Setup@Panel@Config@Program Button@Transition Module@" WHAT "#*"
constexpr const char* kMeAssign = "Engineering Setup@Panel@Config@M/E Assign";
constexpr const char* kCompactKeyBase = "Engineering Setup@Panel@Config@Compact Key Module Assign";
constexpr const char* kRowNames[] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};
constexpr int32_t kModules = 5;   // module codes 0 (P/P) .. 4
constexpr int32_t kUnitRows = 7;  // KY Unit Config 0..6
// The list offers entries 1..38 of TransModuleFunctions; entry 0 stays out of it and is what Clear
// puts.
constexpr int32_t kFunctions = 38;
constexpr int32_t kFirstPosition = 6;

constexpr RgbColor kWhite = 0xFFFFFF, kGround = 0x100E18;
constexpr RgbColor kSelectedInk = 0x00DDD4;

constexpr int32_t kBankX0 = 448;  // the Bank Select buttons M/E-1, M/E-2, P/P from here

// The position is the key's number in the Transtype path, not its place in the table; 2 and 18
// have no key on this page.
struct PositionButton {
  TmBox box;
  int32_t position;
};
// The order is that of the screen, left to right and top to bottom. DrawFrames picks the corners
// of its frames by index, so a key added or moved here shifts them.
constexpr PositionButton kPositions[] = {
    {{112, 96, 158, 142}, 6},   {{170, 96, 216, 142}, 7},   {{228, 96, 274, 142}, 8},
    {{286, 96, 332, 142}, 9},   {{344, 96, 390, 142}, 10},  {{112, 168, 158, 214}, 11},
    {{170, 168, 216, 214}, 19}, {{228, 168, 274, 214}, 16}, {{286, 168, 332, 214}, 17},
    {{344, 168, 390, 214}, 12}, {{112, 261, 158, 307}, 0},  {{170, 261, 216, 307}, 1},
    {{228, 261, 274, 307}, 3},  {{286, 261, 332, 307}, 4},  {{344, 261, 390, 307}, 5},
    {{112, 354, 158, 400}, 13}, {{170, 354, 216, 400}, 14}, {{228, 354, 274, 400}, 15},
    {{286, 354, 332, 400}, 20},
};

// Default: every key shown, in this order.
struct PositionDefault {
  int32_t position;
  const char* name;
};
constexpr PositionDefault kDefaults[] = {
    {6, "BKGD"},          {7, "KEY1"},       {8, "KEY2"},      {9, "KEY3"},       {10, "KEY4"},
    {11, "KEY PRIORITY"}, {19, "PRIOR SET"}, {16, "NO ASSIGN"}, {17, "NO ASSIGN"}, {12, "ALL"},
    {0, "MIX"},           {1, "NAM"},        {3, "PST COLOR MIX"}, {4, "WIPE"},   {5, "DME"},
    {13, "NORM"},         {14, "NORM/REVERSE"}, {15, "REVERSE"}, {20, "TRANS PVW"},
};

// The rows hold each panel row's bank in the 0, 1, 2 form, while PanelBankSelected has 4 for P/P
// on this page; SelectedRowBank and SelectRowBank convert between the two.
struct TransModulePage {
  int32_t position = kFirstPosition;
  int32_t list_row = 0;  // kept between visits
  int32_t rows[PNL_BANK_ROWS] = {PNL_BANK_NONE, PNL_BANK_NONE, PNL_BANK_NONE};
  bool redraw = false;
} g;

// The edges don't count as inside: a box from 112 to 158 takes x from 113 to 157.
bool Inside(const TmBox& b, int32_t x, int32_t y) { return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1; }

// The selection in the rows' form, and back.
int32_t SelectedRowBank() {
  // A selection still in the PNL_BANK_PP form would come out as none here, which is why Init turns
  // it into the module row form first.
  if (PanelBankSelected == PNL_TRANS_MODULE_PP_ROW) return PNL_BANK_PP;
  return PanelBankSelected == 0 || PanelBankSelected == 1 ? PanelBankSelected : PNL_BANK_NONE;
}
void SelectRowBank(int32_t bank) {
  PanelBankSelected = bank == PNL_BANK_PP ? PNL_TRANS_MODULE_PP_ROW : bank;
  // The module model labels the keys of its current M/E; P/P is its last slot.
  PnlTransModule.current_me = PanelBankSelected;
}

// M/E-1 is module 1, M/E-2 module 2, P/P module 0; with no bank held by a panel row it is module 0 too.
int32_t ModuleCode() { return (PanelBankSelected + 1) % kModules; }

// ---- Drawing

void DrawCaptionFrame(const TmBox& first, const TmBox& last, const char* caption) {
  // The first box gives the top left corner and the last one the bottom right. For keys 0 and 9 of
  // the table that is 106, 84 to 396, 220.
  const int32_t x0 = first.x0 - 6, y0 = first.y0 - 12, x1 = last.x1 + 6, y1 = last.y1 + 6;
  Draw_Rect(x0, y0, x1, y1, kWhite);
  const int32_t w = Text_Width(caption, 3);
  const int32_t mid = (x0 + x1) / 2;
  // Blanks the middle of the frame's top line, so the caption drawn next stands in a gap and isn't
  // crossed by it.
  Fill_Rect(mid - w / 2 - 3, y0 - 7, mid + w / 2 + 3, y0 + 6, kGround);
  Draw_TextCentered(x0, y0 - 7, x1, y0 + 6, caption, 3, kWhite);
  Screen_UpdateRect(x0, y0 - 8, x1, y1);
}

void DrawFrames() {
  PnlBank4_DrawFrame(kBankX0);
  DrawCaptionFrame(kPositions[0].box, kPositions[9].box, "Next Transition");
  DrawCaptionFrame(kPositions[10].box, kPositions[14].box, "Transition Type");
  DrawCaptionFrame(kPositions[15].box, kPositions[17].box, "NORM / NORM/REV / REV");
}

void DrawBanks() { PnlBank4_DrawButtons(kBankX0, g.rows, SelectedRowBank()); }

void DrawPositions() {
  for (const PositionButton& p : kPositions) {
    const TmBox& b = p.box;
    // With no bank selected the model has no current M/E to label the keys from, so they are drawn
    // blank.
    const char* label = PanelBankSelected == PNL_BANK_NONE ? "" : PnlTransModule_ButtonLabel(p.position);
    if (p.position == g.position) {
      Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_on));
      // The label of the picked key is moved two pixels right and down; the update rectangle below
      // ends at 392, 402 to take in that shift from the last box edges, 390 and 400.
      Draw_TextCentered(b.x0 + 2, b.y0 + 2, b.x1 + 2, b.y1 + 2, label, 3, kSelectedInk);
    } else {
      Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_off));
      Draw_TextCentered(b.x0, b.y0, b.x1, b.y1, label, 3, kWhite);
    }
  }
  Screen_UpdateRect(112, 96, 392, 402);
}

void FillList() {
  for (int32_t i = 0; i < kFunctions; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, TransModuleFunctions[i + 1].label);
  }
  List_Refresh(1);
}

// The list row counts from 0 and the knob from 1. A row out of range leaves both the stored row
// and the knob as they were.
void SelectListRow(int32_t row) {
  if (row < 0 || row >= kFunctions) return;
  g.list_row = row;
  NB_SetVar(1, row + 1);
}

// ---- Commands

void PutPosition(int32_t position, const char* name) {
  // With M/E-2 selected, the module code is (1 + 1) % 5 = 2, so key 6 goes out as
  // "@Transtype@02@6"; P/P, held as 4, gives "@Transtype@00@6".
  Net_SendCommandF("put %s@Transtype@0%d@%d#%s", TM_BASE, ModuleCode(), position, name);
}

void OnButton(const char* path) {
  if (std::strstr(path, "@Transition Module@Set")) {
    PutPosition(g.position, TransModuleFunctions[g.list_row + 1].name);
  } else if (std::strstr(path, "@Transition Module@Clear")) {
    PutPosition(g.position, TransModuleFunctions[0].name);
  } else if (std::strstr(path, "@Transition Module@Default")) {
    // Puts the defaults to the selected bank's module; the other modules keep their functions.
    for (const PositionDefault& d : kDefaults) PutPosition(d.position, d.name);
  }
}

// ---- Reports

void OnRowsChanged() {
  // Reads the banks from the Config model, so that model must have taken the report before this is
  // called. The selection stays if a row still holds it.
  PanelBank_ReadRows(g.rows);
  SelectRowBank(PanelBank_Settle(g.rows, SelectedRowBank()));
}

void OnValue(const char* path, const char* value) {
  const char* rest = nullptr;
  int32_t n = 0, b = 0;
  // The module number behind the prefix has to read as 0..4 before it is used as an index;
  // otherwise the value is dropped.
  if (listener::HasPrefix(path, TM_BASE "@Limit@", &rest)) {
    if (PnlTransModule_ReadWhole("Transition Module limit", rest, 0, kModules - 1, &n))
      PnlTransModule_SetPtnLimitKf(n, value);
  } else if (listener::HasPrefix(path, TM_BASE "@Norm@", &rest)) {
    if (PnlTransModule_ReadWhole("Transition Module norm", rest, 0, kModules - 1, &n))
      PnlTransModule_SetNormRev(n, value);
  } else if (listener::HasPrefix(path, TM_BASE "@Transtype@", &rest)) {
    if (PnlTransModule_ReadTranstypeItem(rest, &n, &b)) PnlTransModule_SetTranstype(n, b, value);
  } else if (listener::HasPrefix(path, kMeAssign)) {
    // One report feeds three users in turn: the module model, the Config model, and then this
    // page's rows, which are read back out of the Config model.
    PnlTransModule_SetRowMe(path, value);
    PnlConfig_OnConfigValue(path, value);
    OnRowsChanged();
  } else {
    return;
  }
  g.redraw = true;
}

void OnPress(int32_t x, int32_t y) {
  const int32_t bank = PnlBank4_At(kBankX0, x, y);
  // A bank that no panel row holds can't be picked, even though the press lies on its button.
  if (bank != PNL_BANK_NONE && PnlBank4_Held(g.rows, bank)) {
    SelectRowBank(bank);
    g.redraw = true;
  }
  for (const PositionButton& p : kPositions) {
    if (!Inside(p.box, x, y)) continue;
    g.position = p.position;
    g.redraw = true;
  }
}

void Subscribe(const char* word) {
  for (int32_t m = 0; m < kModules; ++m) {
    Net_SendCommandF("%s %s@Limit@%d", word, TM_BASE, m);
    Net_SendCommandF("%s %s@Norm@%d", word, TM_BASE, m);
  }
}
void SubscribeTranstypes(const char* word) {
  for (int32_t m = 0; m < kModules; ++m)
    for (int32_t p = 0; p < TM_KEYS; ++p) Net_SendCommandF("%s %s@Transtype@0%d@%d", word, TM_BASE, m, p);
}
void SubscribeUnitConfig(const char* word) {
  for (int32_t r = 0; r < kUnitRows; ++r) Net_SendCommandF("%s %s@KY Unit Config@%d", word, kCompactKeyBase, r);
}

}  // namespace

void PanelBank_ReadRows(int32_t rows[PNL_BANK_ROWS]) {
  for (int32_t r = 0; r < PNL_BANK_ROWS; ++r) {
    // A row beyond those of the Config model reads as an empty text and so holds no bank.
    const char* bank = r < PNL_CONFIG_ROWS ? PnlConfig.rows[r].bank : "";
    rows[r] = sw::Equals(bank, "M/E1") ? 0 : sw::Equals(bank, "M/E2") ? 1 : sw::Equals(bank, "P/P") ? PNL_BANK_PP
                                                                                                   : PNL_BANK_NONE;
  }
}

int32_t PanelBank_Settle(const int32_t rows[PNL_BANK_ROWS], int32_t selected) {
  auto held = [rows](int32_t bank) {
    for (int32_t r = 0; r < PNL_BANK_ROWS; ++r)
      if (rows[r] == bank) return true;
    return false;
  };
  // None has to be ruled out before the search, since a row without a bank also holds
  // PNL_BANK_NONE and would count as a match, leaving nothing selected. With rows 0, none and 2
  // and bank 1 selected, the result is 2, P/P.
  if (selected != PNL_BANK_NONE && held(selected)) return selected;
  for (int32_t bank : {PNL_BANK_PP, 0, 1})
    if (held(bank)) return bank;
  return PNL_BANK_NONE;
}

const ButtonRecord PanelTransModuleButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, TM_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, TM_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, TM_LOCAL("Default")),
    PNL_BUTTONS_END,
};
const ListRecord PanelTransModuleLists[] = {
    {1, 2, 15, 438, 163, {"No", "Region"}, {40, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 163, 515, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord PanelTransModuleKnobs[] = {
    {1, "Button\nAssign", 16, 1, kFunctions, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair PanelTransModulePair = {PanelTransModulePage_Proc, PanelTransModulePage_Init};

// Opening subscribes, settles the bank and draws at once, then returns 0; closing removes the same
// subscriptions and returns 1. The key goes back to the first one, while bank and list row carry
// over.
int32_t PanelTransModulePage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    SubscribeUnitConfig("remove");
    SubscribeTranstypes("remove");
    PnlConfig_ReadMeAssign("remove");
    return 1;
  }
  PnlConfig_ReadMeAssign("add");
  for (const char* row : kRowNames) Net_SendCommandF("read %s@%s", kMeAssign, row);
  Subscribe("add");
  SubscribeTranstypes("add");
  SubscribeUnitConfig("add");
  // An unset bank, or P/P as Key/AUX/Function Assign keeps it, is P/P here.
  if (PanelBankSelected == PNL_BANK_NONE || PanelBankSelected == PNL_BANK_PP)
    PanelBankSelected = PNL_TRANS_MODULE_PP_ROW;
  // Looks like a round trip, but it also hands the selection to the module model's current M/E,
  // which must be set before DrawPositions asks for labels.
  SelectRowBank(SelectedRowBank());
  PnlTransModule.current_bank = TM_BANK_MAIN;
  // Until the first M/E Assign report fills the rows, no bank counts as held and presses on the
  // bank buttons do nothing.
  for (int32_t& r : g.rows) r = PNL_BANK_NONE;
  g.position = kFirstPosition;
  DrawFrames();
  DrawPositions();
  DrawBanks();
  FillList();
  if (g.list_row < 0 || g.list_row >= kFunctions) g.list_row = 0;
  List_SetCurrentRow(1, g.list_row);
  NB_SetRange(1, 1, kFunctions);
  NB_SetVar(1, g.list_row + 1);
  if (SetupLock_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  // Everything has just been drawn, so a flag left from an earlier visit must not cause a second
  // repaint.
  g.redraw = false;
  return 0;
}

int32_t PanelTransModulePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    // Opening subscribes many items, and a burst of reports between two ticks costs one repaint
    // instead of one each.
    case MSG_TICK:
      if (g.redraw) {
        g.redraw = false;
        DrawPositions();
        DrawBanks();
      }
      break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a) OnValue(listener::ItemPath(a), listener::ItemValue(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) SelectListRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      // The knob doesn't move the list by itself, so the list row is set first and the same row is
      // then stored.
      if (a == 1 && b >= 1 && b <= kFunctions) {
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        SelectListRow(static_cast<int32_t>(b) - 1);
      }
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
