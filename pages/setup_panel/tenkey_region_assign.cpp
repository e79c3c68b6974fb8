// The 10 Key Region Assign page: its lists, knobs and buttons, then the page code: the key records
// from the server's Set values, Set/Clear/Default, touches on the pad, All Select mode with its
// Select items, and the Flexi Pad's two key areas.
#include "pages/setup_panel/tenkey_region_assign.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_panel/ten_key.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Runs the page on which an operator gives each pad key up to four regions. Create works out the
// pad class, fills the lists and asks the server for each key; the answers reach OnSet through the
// Proc and are kept in TenKeyRecord. Presses and server values mostly set flags in the shared
// state S, and OnTick does the drawing they ask for. Set and Clear send a key's four names to the
// server, whose reply brings the record up to date. All Select mode turns touches into selecting
// and deselecting a key's regions.
#define TK_PAGE "Engineering Setup@Panel@Config@10 Key Region Assign"
#define TK_LOCAL "LOCAL@" TK_PAGE

namespace {

// OnButton works by item path; these ids are for the calls that inhibit or hide a button.
constexpr int32_t kSet = 49, kClear = 50, kDefault = 51, kAllSelect = 52, kRegionSel = 53, kMemoryRecall = 54;

}  // namespace

const ListRecord TenKeyRegionAssignLists[] = {
    {1, 2, 4, 438, 76, {"No", "Button Assign"}, {60, 150}, {1, 999}, 0, 1, 0, 76, 186, 0},
    {2, 2, 8, 438, 220, {"No", "Region"}, {60, 150}, {1, 999}, 0, 1, 0, 220, 418, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Each knob has the id of the list it moves with, and the Proc relies on that. Create replaces the
// Region knob's upper limit with TenKeyKnobMax.
const KnobRecord TenKeyRegionAssignKnobs[] = {
    {1, "Button\nAssign", 16, 1, 4, "Panel@Common@Knob0", 15},
    {2, "Region", 16, 1, 35, "Panel@Common@Knob1", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// All Select posts a path outside TK_LOCAL, so OnButton tests it separately. The two area buttons
// share one path and differ in the value, which must match kAreaNames.
const ButtonRecord TenKeyRegionAssignButtons[] = {
    PnlButton(kSet, BT_MOMENTARY, "Set", nullptr, TK_LOCAL "@Set#*"),
    PnlButton(kClear, BT_MOMENTARY, "Clear", nullptr, TK_LOCAL "@Clear#*"),
    PnlButton(kDefault, BT_MOMENTARY, "Default", nullptr, TK_LOCAL "@Default#*"),
    PnlButton(kAllSelect, BT_TOGGLE, "All\nSelect", nullptr, "LOCAL@All Select#*"),
    PnlButton(kRegionSel, BT_SELECT, "Region Sel\nBtn Area", "Flexi Pad Area Sel", TK_LOCAL "@FlexiPadSel#Region Sel"),
    PnlButton(kMemoryRecall, BT_SELECT, "Mem Rcl\nBtn Area", "Flexi Pad Area Sel", TK_LOCAL "@FlexiPadSel#Memory Recall"),
    PNL_BUTTONS_END,
};
const PageProcPair TenKeyRegionAssignPair = {EsPnlConfig10KeyRegionAssign_Proc, EsPnlConfig10KeyRegionAssign_Create};

// This state outlives a visit to the page: Create keeps the current key and both list rows if they
// are still in range.
TenKeyRegionAssignState TenKeyRegionAssign = {22, 1, 1, 1, 0, 0, 0, 0, false, false, false};

namespace {

// The prefixes are arrays, not pointers, so that sizeof minus 1 gives their length.
constexpr const char kSetPrefix[] = TK_PAGE "@Set@";
constexpr const char kSelectPrefix[] = TK_PAGE "@Select@";
constexpr const char kAllSelectItem[] = "LOCAL@All Select";
constexpr const char* kAreaNames[2] = {"Region Sel", "Memory Recall"};
constexpr const char* kAllSelectCaption = "All\nSelect";
constexpr int32_t kMemoryRecallOffset = 7;  // Memory Recall key k is Set item k + 7
constexpr int32_t kFlashMs = 150;
// 129 lets MASTER (128) through and 108 does not, while both pass DEV12 (107) and stop No Assign
// (255).
constexpr int32_t kLimitFlexi = 129, kLimitOther = 108;  // the highest region code a slot keeps
constexpr int32_t kListRows = 48;  // room for the longest region table
constexpr int32_t kCodes = 256;
constexpr int32_t kValueSize = 1024;

constexpr RgbColor kBackground = 0x100E18, kWhite = 0xFFFFFF, kCurrentInk = 0x00DDD4, kBlack = 0x000000;
constexpr int32_t kFont = 3;

TenKeyRegionAssignState& S = TenKeyRegionAssign;

// The two lists' texts (a list keeps only the pointers).
struct Cell {
  char number[TENKEY_NUMBER_SIZE];
  char name[TENKEY_TEXT_SIZE];
};
// These cells are more than display text: Set and Clear build the names they send from them.
Cell g_assign_cells[TENKEY_SLOTS];
Cell g_region_cells[kListRows];
int32_t g_region_index[kListRows];  // the table row each Region list row shows
int32_t g_region_rows = 0;

bool Flexi() { return TenKeyPanelClass == TENKEY_CLASS_FLEXI; }
bool MemoryRecall() { return Flexi() && TenKeyPadArea == 1; }
const TenKeyLayout& Layout() {
  const TenKeyLayout* layout = TenKey_LayoutOf(TenKeyPanelClass, TenKeyPadArea);
  // An unknown class falls back to the 22-key layout, so callers can use the result without a null
  // test.
  return layout ? *layout : TenKeyLayout22;
}
// The pad's 22 Set items are split between the areas: 1 to 7 are the region keys, 8 to 22 the
// Memory Recall keys, so key 1 there is item 8.
int32_t ServerNumber(int32_t key) { return key + (MemoryRecall() ? kMemoryRecallOffset : 0); }
bool Locked() { return EngSetup_PageLocked(); }

// The region table of the class: the second (without MASTER) on the 12-key pad.
const TenKeyRegionRow* Table() { return TenKeyPanelClass == TENKEY_CLASS_12 ? TenKeySecondTable : TenKeyFirstTable; }
// Takes in No Assign, which received names must be able to match; TableCount leaves it out, as the
// list and the Select items do not use it.
int32_t TableRows() { return TenKeyPanelClass == TENKEY_CLASS_12 ? TenKeySecondRows : TenKeyFirstRows; }
int32_t TableCount() { return TenKeyPanelClass == TENKEY_CLASS_12 ? TenKeySecondCount : TenKeyFirstCount; }
int32_t CodeLimit() { return Flexi() ? kLimitFlexi : kLimitOther; }

// List rows and table rows part once a region is hidden. With four M/Es, no MP2 and a 256
// switcher, DME3 and DME4 drop out and list row 15 shows table row 17, DME5.
const TenKeyRegionRow* RegionAt(int32_t row) {
  if (row < 0 || row >= g_region_rows) return nullptr;
  return &Table()[g_region_index[row]];
}
const char* CurrentRegionName() {
  const TenKeyRegionRow* r = RegionAt(S.region_row);
  return r ? r->name : "";
}

// ---- Drawing ----------------------------------------------------------------------------------------

struct KeyImages {
  int32_t off, on, org_on, org_off;
};
constexpr KeyImages kSmall = {IMG_PSELs_off, IMG_PSELs_on, IMG_PSELs_org_on, IMG_PSELs_org_off};
constexpr KeyImages kFlexi = {IMG_PSELs_flexi_off, IMG_PSELs_flexi_on, IMG_PSELs_flexi_org_on, IMG_PSELs_flexi_org_off};
const KeyImages& Images() { return MemoryRecall() ? kFlexi : kSmall; }

bool HasAllSelectKey() { return Layout().all_select != nullptr; }
// The All Select key is numbered one past the last key: 23, 13 or 8. Memory Recall has none, so no
// number qualifies there.
bool IsAllSelectKey(int32_t key) { return HasAllSelectKey() && key == S.keys + 1; }
// Null means there is no such key in the current layout; DrawKey and OnPress rely on that instead
// of checking the number.
const TenKeyBox* BoxOf(int32_t key) {
  if (key >= 1 && key <= Layout().keys) return &Layout().box[key - 1];
  if (IsAllSelectKey(key)) return Layout().all_select;
  return nullptr;
}

// The caption of a key: the label of its first slot holding a region.
const char* Caption(int32_t key) {
  if (IsAllSelectKey(key)) return kAllSelectCaption;
  const TenKeyButton& r = TenKeyRecord[key - 1];
  // Empty slots are skipped, so a key with No Assign in slot 1 and USER2 in slot 2 shows USER2.
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    if (r.code[j] != TENKEY_NO_REGION) return r.label[j];
  return "";
}

void DrawKey(int32_t key, int32_t image, RgbColor ink, bool caption = true) {
  const TenKeyBox* b = BoxOf(key);
  if (!b) return;
  Blit_Surface(b->left, b->top, Graphics_Image(image));
  if (caption) Draw_TextCentered(b->left + 1, b->top - 1, b->right - 2, b->bottom - 1, Caption(key), kFont, ink);
  Screen_UpdateRect(b->left, b->top, b->right, b->bottom);
}
void DrawPlain(int32_t key) { DrawKey(key, Images().off, kWhite); }
void DrawCurrent(int32_t key) { DrawKey(key, Images().on, kCurrentInk); }
// All Select mode: lit keys in the "org" face with black captions.
void DrawLitState(int32_t key) {
  // The first test keeps the All Select key, which is past the last numbered key, on the plain
  // face.
  if (key <= S.keys && TenKeyRecord[key - 1].lit) DrawKey(key, Images().org_off, kBlack);
  else DrawPlain(key);
}

// The full pad: every key without caption, with its band texts, and the current key lit.
void DrawLayout() {
  const TenKeyLayout& layout = Layout();
  for (int32_t k = 1; k <= layout.keys; ++k) {
    const TenKeyBox& b = layout.box[k - 1];
    Blit_Surface(b.left, b.top, Graphics_Image(Images().off));
    const TenKeyButton& r = TenKeyRecord[k - 1];
    const int32_t top = b.top - TENKEY_BAND_HEIGHT;
    Draw_TextCentered(b.left, top, b.right - 25, b.top, r.number, kFont, kWhite);
    Draw_TextCentered(b.left, top, b.right + 20, b.top, "(   )", kFont, 0xE48B1B);
    Draw_TextCentered(b.left, top, b.right + 20, b.top, NumString(r.count >= 0 && r.count <= 4 ? r.count : 0), kFont,
                      0xE48B1B);
  }
  // The current key's face goes over the plain one drawn in the loop; one screen update then shows
  // the whole pad.
  if (const TenKeyBox* b = BoxOf(S.current)) Blit_Surface(b->left, b->top, Graphics_Image(Images().on));
  Screen_UpdateRect(107, 74, 400, 450);
}

void RefreshAssignList() {
  // In All Select mode the current key can be the All Select key itself, and the record index is
  // then S.keys. The array has one record more than the largest pad for this. The refresh replaces
  // names that OnSetButton put in the cells ahead of the server's answer.
  const TenKeyButton& r = TenKeyRecord[S.current - 1];
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
    SafeStrCopy(g_assign_cells[j].name, r.name[j], TENKEY_TEXT_SIZE);
    List_SetCell(1, 1, j, g_assign_cells[j].name);
  }
  List_Refresh(1);
}

void DrawBandsAndList() {
  PnlTenKey_DrawRegions();
  RefreshAssignList();
}

// ---- Records and the Set rule -------------------------------------------------------------------------

void ResetRecords() {
  // Names and labels are blanked so that the keys of another pad or area do not show until the
  // server's answers come in.
  for (int32_t k = 1; k <= S.keys; ++k) {
    TenKeyButton& r = TenKeyRecord[k - 1];
    SafeStrCopy(r.number, NumString(k), sizeof r.number);
    r.lit = 0;
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      r.label[j][0] = '\0';
      SafeStrCopy(r.name[j], "No Assign", sizeof r.name[j]);
    }
  }
  if (HasAllSelectKey()) {
    // The record just past the last key belongs to the All Select key, so its place moves with the
    // layout.
    TenKeyButton& all = TenKeyRecord[S.keys];
    SafeStrCopy(all.label[0], kAllSelectCaption, sizeof all.label[0]);
    all.lit = 0;
  }
}

void ReadRecords() {
  // Sends requests and does not wait; each answer arrives as a Set item and goes to OnSet.
  for (int32_t k = 1; k <= S.keys; ++k) Net_SendCommandF("read " TK_PAGE "@Set@%d", ServerNumber(k));
}

// Set is refused for slots 2-4 of a MASTER key, and in All Select mode (Flexi Pad only).
void ApplySetRule() {
  // Returning when the page is locked matters, since the call below could otherwise release the
  // Set button that Create inhibited.
  if (!Flexi() || Locked()) return;
  const TenKeyButton& r = TenKeyRecord[S.current - 1];
  // Either the region about to be set or the one already in slot 1 can be MASTER, and a key with
  // MASTER holds nothing else.
  const bool master = std::strcmp(CurrentRegionName(), "MASTER") == 0 || std::strcmp(r.label[0], "MSTR") == 0;
  // The conditional binds last, so the whole or-expression chooses between 1 and 0.
  BT_SetInhibit(kSet, S.all_select || (S.assign_row >= 1 && S.assign_row <= 3 && master) ? 1 : 0);
}

void SendWdr() {
  const char* value = "false";
  // The 12-key pad sends true, the 22-key pad false, and the Flexi Pad a word that depends on its
  // area, so the class and area must be stored before this call.
  if (TenKeyPanelClass == TENKEY_CLASS_12) value = "true";
  else if (Flexi()) value = MemoryRecall() ? "1000EMemRcl" : "1000ERegSel";
  Net_SendCommandF("put " TK_PAGE "@Wdr#%s", value);
}

// ---- All Select ----------------------------------------------------------------------------------------

// The Select item of every region the pad can show, added or removed with the mode. Leaving the page
// or switching the area keeps them.
void SubscribeSelects(const char* word) {
  for (int32_t e = 0; e < TableCount(); ++e) Net_SendCommandF("%s " TK_PAGE "@Select@%u", word, Table()[e].code);
}

// The posted item comes back to the Proc as a message, and OnAllSelectPosted then redraws the
// page; code that changes the mode posts instead of drawing the new look.
void PostAllSelect() { Local_PostF("%s#%s", kAllSelectItem, S.all_select ? "true" : "false"); }

void ToggleAllSelect() {
  S.all_select = !S.all_select;
  PostAllSelect();
  if (S.all_select) {
    SubscribeSelects("add");
  } else {
    SubscribeSelects("remove");
    // Clears every record, the one of the All Select key included, so no old selection shows when
    // the mode is entered again.
    for (TenKeyButton& r : TenKeyRecord) r.lit = 0;
  }
  if (TenKeyPanelClass != TENKEY_CLASS_12) ApplySetRule();
}

// The mode's look: every key, the buttons and the lists.
void OnAllSelectPosted() {
  // Each change of mode starts at key 1, and a touch not yet drawn is dropped because it belonged
  // to the old mode.
  S.current = S.touched = S.last_updated = 1;
  S.touch_redraw = false;
  const bool on = S.all_select != 0;
  // Here lit keys take the lit face; after leaving the mode all are plain and key 1 is then drawn
  // as current.
  for (int32_t k = 1; k <= S.keys; ++k) on ? DrawLitState(k) : DrawPlain(k);
  if (HasAllSelectKey())
    on ? DrawKey(S.keys + 1, Images().org_off, kBlack) : DrawKey(S.keys + 1, Images().off, kWhite);
  if (!on) DrawCurrent(1);
  if (!Locked()) SwButtons_Inhibit({kSet, kClear}, on ? 1 : 0);
  for (int32_t row = 0; row < TENKEY_SLOTS; ++row) List_SetRowAttr(1, row, on ? 1 : 0);
  // Bounded by the filled rows as well as the knob maximum, since the two are worked out
  // separately.
  for (int32_t row = 0; row < TenKeyKnobMax && row < g_region_rows; ++row) List_SetRowAttr(2, row, on ? 1 : 0);
  RefreshAssignList();
  List_Refresh(2);
}

// ---- Server values --------------------------------------------------------------------------------------

// A key's four regions; names not in the table leave their slot as it was.
void OnSet(const char* path, const char* value) {
  int32_t n = 0;
  if (!Num_Read("10 Key Region Assign key", path + sizeof kSetPrefix - 1, 1, TENKEY_KEYS, &n)) return;
  int32_t key = n;
  // In Memory Recall, items 1 to 7 give a key below 1; in the region area, items 8 to 22 are above
  // S.keys. The next test drops both, so late answers for the other area do no harm to the
  // records.
  if (MemoryRecall()) key = n - kMemoryRecallOffset;
  if (key < 1 || key > S.keys) return;
  // A fifth field stays in the fourth part, which then names no region.
  char copy[kValueSize];
  // The split works on a private copy, so the received text stays as it was.
  SafeStrCopy(copy, value, sizeof copy);
  char* parts[TENKEY_SLOTS];
  // A value with fewer than four fields is ignored whole and the record keeps its contents.
  if (Split_Commas(copy, parts, TENKEY_SLOTS) != TENKEY_SLOTS) return;

  TenKeyButton& r = TenKeyRecord[key - 1];
  bool matched[TENKEY_SLOTS] = {};
  int32_t matches = 0;
  const TenKeyRegionRow* table = Table();
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    for (int32_t e = 0; e < TableRows(); ++e) {
      if (std::strcmp(parts[j], table[e].name) != 0) continue;
      SafeStrCopy(r.label[j], table[e].label, TENKEY_TEXT_SIZE);
      SafeStrCopy(r.name[j], table[e].name, TENKEY_TEXT_SIZE);
      r.code[j] = static_cast<int32_t>(table[e].code);
      matched[j] = true;
      // The break allows one match per slot, so a total of four means that each name was
      // recognised. No Assign is a table row and counts as a match.
      ++matches;
      break;
    }
  r.count = 0;
  if (matches == TENKEY_SLOTS) {
    // The value "M/E1,USER2,No Assign,No Assign" matches four times and gives a count of 2.
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
      if (r.code[j] != TENKEY_NO_REGION) ++r.count;
    if (S.all_select)
      for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
        if (r.code[j] != TENKEY_NO_REGION) Net_SendCommandF("add " TK_PAGE "@Select@%d", r.code[j]);
  } else {
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      // Reached when some name was unknown. A slot whose code is within the limit keeps its
      // region, new or old; the rest, No Assign with its 255 included, are emptied.
      if (r.code[j] >= 0 && r.code[j] <= CodeLimit()) continue;
      r.label[j][0] = '\0';
      SafeStrCopy(r.name[j], "No Assign", TENKEY_TEXT_SIZE);
      r.code[j] = TENKEY_NO_REGION;
    }
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
      if (matched[j] && r.code[j] != TENKEY_NO_REGION) ++r.count;
  }
  S.last_updated = key;
  // The flag leaves the drawing to the next tick, so a burst of answers for many keys costs one
  // repaint.
  S.key_repaint = true;
}

void OnSelect(const char* path, const char* value) {
  if (!S.all_select) return;
  int32_t code = 0;
  if (!Num_Read("10 Key Region Assign region code", path + sizeof kSelectPrefix - 1, 0, CodeLimit(), &code)) return;
  // Any value other than the exact word true counts as not selected.
  const bool selected = std::strcmp(value, "true") == 0;
  for (int32_t k = 1; k <= S.keys; ++k) {
    TenKeyButton& r = TenKeyRecord[k - 1];
    bool empty = true, holds = false;
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      if (r.code[j] != TENKEY_NO_REGION) empty = false;
      if (r.code[j] == code) {
        // Several keys can hold the same region, so the loop goes on through all of them. A key
        // with M/E1 and USER1 both marked stays lit when USER1 alone is deselected.
        r.mark[j] = selected ? 1 : 0;
        holds = true;
      } else if (r.code[j] == TENKEY_NO_REGION) {
        r.mark[j] = 0;
      }
    }
    if (empty) {
      r.lit = 0;
    } else if (holds) {
      r.lit = 0;
      for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
        if (r.mark[j]) r.lit = 1;
    } else {
      // A key with regions but not this one keeps its state and is not redrawn.
      continue;
    }
    DrawLitState(k);
    // The key now shows the server's state, so a flash end that is already due is dropped; one
    // still counting in flash_ms goes on.
    S.flash_end = false;
  }
}

// ---- Operator actions -------------------------------------------------------------------------------------

void SendSet(const char* names[TENKEY_SLOTS]) {
  // The Set item always carries all four slots, so a change to one slot sends the other three
  // again.
  Net_SendCommandF("put " TK_PAGE "@Set@%d#%s,%s,%s,%s", ServerNumber(S.current), names[0], names[1], names[2],
                   names[3]);
}

void OnSetButton() {
  const char* region = CurrentRegionName();
  if (!region[0] || S.assign_row < 0 || S.assign_row >= TENKEY_SLOTS) return;
  // MASTER has to be alone on a key: set in slot 1, it goes out as "MASTER,No Assign,No Assign,No
  // Assign".
  if (std::strcmp(region, "MASTER") == 0 && S.assign_row == 0)
    for (int32_t j = 1; j < TENKEY_SLOTS; ++j) SafeStrCopy(g_assign_cells[j].name, "No Assign", TENKEY_TEXT_SIZE);
  // The list shows the new name at once, while the record changes when the server's value arrives
  // in OnSet.
  SafeStrCopy(g_assign_cells[S.assign_row].name, region, TENKEY_TEXT_SIZE);
  List_Refresh(1);
  const char* names[TENKEY_SLOTS] = {g_assign_cells[0].name, g_assign_cells[1].name, g_assign_cells[2].name,
                                     g_assign_cells[3].name};
  SendSet(names);
}

void OnClearButton() {
  if (S.assign_row < 0 || S.assign_row >= TENKEY_SLOTS) return;
  const char* names[TENKEY_SLOTS] = {g_assign_cells[0].name, g_assign_cells[1].name, g_assign_cells[2].name,
                                     g_assign_cells[3].name};
  // Unlike Set, this changes just the names sent; the list shows the cleared slot after the record
  // has changed.
  names[S.assign_row] = "No Assign";
  SendSet(names);
}

void OnAreaSwitch(const char* value) {
  int32_t area = -1;
  for (int32_t a = 0; a < 2; ++a)
    if (std::strcmp(value, kAreaNames[a]) == 0) area = a;
  // The area stays at -1 for an unknown name, and choosing the area already shown does nothing.
  if (!Flexi() || area < 0 || area == TenKeyPadArea) return;
  // The area comes first because Layout, SendWdr and ServerNumber all read it; the steps below
  // would otherwise work on the old area's keys.
  TenKeyPadArea = area;
  S.keys = Layout().keys;
  SendWdr();
  S.current = S.touched = S.last_updated = 1;
  ResetRecords();
  for (int32_t row = 0; row < g_region_rows; ++row) List_SetRowAttr(2, row, 0);
  for (int32_t row = 0; row < TENKEY_SLOTS; ++row) List_SetRowAttr(1, row, 0);
  ReadRecords();
  DrawLayout();
  // The next tick repaints the keys over the cleared ground, since all_select is set to 0 below
  // before that tick can look at it.
  S.key_repaint = true;
  Local_PostF("%s@FlexiPadSel#%s", TK_LOCAL, value);
  Fill_Rect(110, 80, 390, 432, kBackground);
  Screen_UpdateRect(110, 80, 390, 432);
  S.touch_redraw = false;
  S.all_select = 0;
  PostAllSelect();
}

void OnButton(const char* path, const char* value) {
  if (std::strcmp(path, kAllSelectItem) == 0) {
    if (!Locked()) ToggleAllSelect();
    return;
  }
  // sizeof counts the closing zero, which makes it exactly the length of TK_LOCAL plus the "@".
  // The same number then skips the prefix and leaves the button's name.
  if (std::strncmp(path, TK_LOCAL "@", sizeof TK_LOCAL) != 0) return;
  const char* what = path + sizeof TK_LOCAL;
  if (std::strcmp(what, "FlexiPadSel") == 0) {
    if (!Locked()) OnAreaSwitch(value);
    return;
  }
  if (Locked()) return;
  if (std::strcmp(what, "Set") == 0 && !S.all_select) OnSetButton();
  else if (std::strcmp(what, "Clear") == 0 && !S.all_select) OnClearButton();
  else if (std::strcmp(what, "Default") == 0) {
    Net_SendCommand("put " TK_PAGE "@Default#true");
    Net_SendCommand("put " TK_PAGE "@Default Recall#true");
  }
}

// Just records the touched key; OnTick draws it. If two presses come between ticks, the later one
// counts.
void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  int32_t hit = 0;
  // Goes one past the numbered keys to try the All Select key; where there is none, BoxOf returns
  // null and the test fails.
  for (int32_t k = 1; k <= S.keys + 1 && !hit; ++k) {
    const TenKeyBox* b = BoxOf(k);
    if (b && b->left <= x && x < b->right && b->top <= y && y < b->bottom) hit = k;
  }
  if (!hit) return;
  // The Flexi Pad takes a repeated touch on its key only in All Select mode.
  if (Flexi() && hit == S.touched && !S.all_select) return;
  S.touched = hit;
  S.touch_redraw = true;
}

void SendSelects(const TenKeyButton& r, bool on) {
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
    // One command goes out per slot, the empty ones included with code 255; a code outside 0 to
    // 255 is sent as 255 too.
    const int32_t code = r.code[j] >= 0 && r.code[j] < kCodes ? r.code[j] : TENKEY_NO_REGION;
    Net_SendCommandF("put " TK_PAGE "@Select@%d#%s", code, on ? "true" : "false");
  }
}

void TouchRedraw() {
  const int32_t key = S.touched;
  if (!S.all_select) {
    if (IsAllSelectKey(key)) {
      // The current key is left alone here, because the posted mode change resets it to 1.
      DrawKey(key, Images().org_on, kBlack);
      ToggleAllSelect();
      return;
    }
    // The old key is made plain before the new one is lit; in the other order, touching the
    // current key again would leave it plain.
    DrawPlain(S.current);
    DrawCurrent(key);
    S.current = key;
    // A new key starts at its first slot, so the list, the state and the knob, which counts from
    // 1, are moved together before the Set rule is applied.
    List_SetCurrentRow(1, 0);
    S.assign_row = 0;
    NB_SetVar(1, 1);
    if (Flexi()) ApplySetRule();
  } else {
    const bool lit = key <= S.keys && TenKeyRecord[key - 1].lit;
    if (!lit) {
      DrawKey(key, Images().on, kWhite);
      // A touch on the All Select key sends no regions; FlashEnd leaves the mode once the flash is
      // over.
      if (!IsAllSelectKey(key)) SendSelects(TenKeyRecord[key - 1], true);
    } else {
      DrawKey(key, Images().org_on, kBlack);
      // The lit field is not changed here: it follows the server's Select values in OnSelect.
      SendSelects(TenKeyRecord[key - 1], false);
    }
    S.current = key;
    S.flash_ms = kFlashMs;
  }
  DrawBandsAndList();
}

void FlashEnd() {
  const int32_t key = S.touched;
  if (IsAllSelectKey(key)) {
    DrawKey(key, Images().off, kWhite);
    // The mode may have ended during the flash, and toggling without this test would turn it on
    // again.
    if (S.all_select) ToggleAllSelect();
  } else {
    // Puts the key back to what the server last reported, so a selection it did not confirm does
    // not stay lit.
    DrawLitState(key);
  }
  RefreshAssignList();
}

// Keys repainted from their records after Set values.
void KeyRepaint() {
  for (int32_t k = 1; k <= S.keys; ++k) {
    const TenKeyBox& b = Layout().box[k - 1];
    // Clears the ground first so that nothing from an earlier face or caption is left around the
    // new one.
    Fill_Rect(b.left, b.top, b.right, b.bottom, kBackground);
    k == S.current ? DrawCurrent(k) : DrawPlain(k);
  }
  if (HasAllSelectKey()) DrawKey(S.keys + 1, Images().off, kWhite);
  Screen_UpdateRect(110, 90, 390, 450);
  // The new record may have brought or removed MASTER on the current key, which changes whether
  // Set is allowed.
  if (Flexi()) ApplySetRule();
}

void OnTick(int32_t elapsed) {
  // The touch goes first, so a key repaint in the same tick already uses the new current key.
  if (S.touch_redraw) {
    S.touch_redraw = false;
    TouchRedraw();
  }
  if (S.key_repaint) {
    S.key_repaint = false;
    // In All Select mode the faces show the selection and are left to OnSelect; bands and list are
    // still brought up to date.
    if (!S.all_select) KeyRepaint();
    DrawBandsAndList();
  }
  if (S.flash_end) {
    S.flash_end = false;
    FlashEnd();
  }
  // The countdown follows the flash_end test, so the end is drawn one tick after the time runs
  // out. With 50 per tick, a flash of 150 started in tick 1 runs out in tick 3 and ends in tick 4.
  if (S.flash_ms > 0) {
    S.flash_ms -= elapsed;
    if (S.flash_ms <= 0) {
      S.flash_ms = 0;
      S.flash_end = true;
    }
  }
}

void OnRows(int32_t list, int32_t row) {
  if (list == 1) S.assign_row = row;
  else S.region_row = row;
  // Both rows enter the Set rule, the slot by its number and the region by being MASTER or not, so
  // either change applies it.
  ApplySetRule();
}

// ---- Entry -----------------------------------------------------------------------------------------------

// The Region list: the table's visible rows, less the DME channels the switcher lacks.
bool RegionShown(const TenKeyRegionRow& row) {
  const char* name = row.name;
  if (SwrModelType == 256 && (std::strcmp(name, "DME3") == 0 || std::strcmp(name, "DME4") == 0)) return false;
  if (build::FourMe && SwrModelType == 2048) {
    for (const char* gone : {"DME3", "DME4", "M/E3", "M/E4"})
      if (std::strcmp(name, gone) == 0) return false;
    // On this switcher the rows with SUB in the name are hidden too, which the MP2 tables would
    // otherwise add.
    if (std::strstr(name, "SUB")) return false;
  }
  return true;
}

void FillRegionList() {
  List_Clear(2);
  g_region_rows = 0;
  for (int32_t e = 0; e < TableCount() && g_region_rows < kListRows; ++e) {
    if (!RegionShown(Table()[e])) continue;
    Cell& cell = g_region_cells[g_region_rows];
    // Numbers follow the visible rows, so they stay without gaps when regions are hidden and agree
    // with the knob, which counts from 1.
    SafeStrCopy(cell.number, NumString(g_region_rows + 1), sizeof cell.number);
    SafeStrCopy(cell.name, Table()[e].name, sizeof cell.name);
    // RegionAt needs this index to get from a list row back to its table row.
    g_region_index[g_region_rows] = e;
    List_SetCell(2, 0, g_region_rows, cell.number);
    List_SetCell(2, 1, g_region_rows, cell.name);
    ++g_region_rows;
  }
}

void TakeClass() {
  // The order is fixed: the tables and counts depend on the stored class, and S.keys on the layout
  // that the class selects.
  TenKeyPanelClass = PnlTenKey_PanelClass();
  PnlTenKey_SelectLayout();
  S.keys = Layout().keys;
}

}  // namespace

int32_t EsPnlConfig10KeyRegionAssign_Create(int32_t on) {
  // With on at 0 the class is taken and reported again and nothing is drawn.
  if (!on) {
    TakeClass();
    SendWdr();
    return 1;
  }
  TakeClass();
  SendWdr();
  ReadRecords();
  // The class may have changed since the last visit, leaving a key number too high; this must be
  // settled before RefreshAssignList uses it as an index.
  if (S.current < 1 || S.current > S.keys) S.current = 1;
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
    SafeStrCopy(g_assign_cells[j].number, NumString(j + 1), sizeof g_assign_cells[j].number);
    List_SetCell(1, 0, j, g_assign_cells[j].number);
  }
  RefreshAssignList();
  FillRegionList();
  NB_SetRange(2, 1, TenKeyKnobMax);
  ResetRecords();
  DrawLayout();
  Blit_SurfaceUpd(500, 188, Graphics_Image(IMG_ueya));
  if (Flexi()) Local_PostF("%s@FlexiPadSel#%s", TK_LOCAL, kAreaNames[TenKeyPadArea]);
  S.all_select = 0;
  // The post leads to OnAllSelectPosted, which gives buttons, lists and keys the look of the mode
  // being off.
  PostAllSelect();
  // Rows are checked after FillRegionList, because the number of visible regions is known from
  // then on.
  if (S.region_row < 0 || S.region_row >= g_region_rows) S.region_row = 0;
  if (S.assign_row < 0 || S.assign_row >= TENKEY_SLOTS) S.assign_row = 0;
  List_SetCurrentRow(2, S.region_row);
  // Knobs count from 1 and list rows from 0, hence the added 1 here and the subtraction in the
  // Proc.
  NB_SetVar(2, S.region_row + 1);
  List_SetCurrentRow(1, S.assign_row);
  NB_SetVar(1, S.assign_row + 1);
  // Comes after both rows are settled, since the rule reads them.
  ApplySetRule();
  if (!Flexi()) {
    BT_SetHidden(kRegionSel, 1);
    BT_SetHidden(kMemoryRecall, 1);
  }
  if (Locked()) {
    SwButtons_Inhibit({kSet, kClear, kDefault, kAllSelect});
    if (Flexi()) SwButtons_Inhibit({kRegionSel, kMemoryRecall});
  }
  return 0;
}

int32_t EsPnlConfig10KeyRegionAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: {
      const char* path = sw::Text(a);
      // The All Select item is compared whole and the other two by prefix, because their paths end
      // in a key number or region code.
      if (std::strcmp(path, kAllSelectItem) == 0) OnAllSelectPosted();
      else if (std::strncmp(path, kSetPrefix, sizeof kSetPrefix - 1) == 0) OnSet(path, sw::Text(b));
      else if (std::strncmp(path, kSelectPrefix, sizeof kSelectPrefix - 1) == 0) OnSelect(path, sw::Text(b));
      break;
    }
    case LMSG_BTNSEL: OnButton(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a == 1 || a == 2)
        OnRows(static_cast<int32_t>(a), PnlList_RowToKnob(static_cast<int32_t>(a), static_cast<int32_t>(a),
                                                          static_cast<int32_t>(b), static_cast<int32_t>(b) + 1));
      break;
    case LMSG_KNOBVAR:
      if (a != 1 && a != 2) break;
      // The row is read back from the list afterwards, so the state follows what the list holds
      // and not what the knob asked for.
      List_SetCurrentRow(static_cast<int32_t>(a), static_cast<int32_t>(b) - 1);
      OnRows(static_cast<int32_t>(a), List_GetCurrentRow(static_cast<int32_t>(a)));
      break;
    default: break;
  }
  return 0;
}
