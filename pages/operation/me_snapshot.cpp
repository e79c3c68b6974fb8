// The M/E Snapshot page: its descriptors (buttons, list, attribute knobs), the snapshot region table
// shared with the wipe snapshot pages, then the page code: the ten-register keypad of the panel's
// snapshot bank, store, recall, delete and rename, and the current register's attributes.
#include "pages/operation/me_snapshot.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "components/frame.h"
#include "components/reglist.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/operation/me_family.h"
#include "pages/registers/snapshot_hold.h"

// ---- Snapshot regions ---------------------------------------------------------------------------------

// The mask bits are part of the command wire format, and swmenu4's ten regions are packed afresh:
// each build sends its own.
#if SW_ME_COUNT == 4
const MeSnapshotRegionRow MeSnapshotRegion[ME_SNAPSHOT_REGIONS + 1] = {
    {"M/E-1", 0x2, 257, 0},           {"M/E-2", 0x4, 258, 1},           {"M/E-3", 0x8, 259, 2},
    {"M/E-4", 0x10, 264, 3},          {"P/P", 0x1, 256, 4},             {"M/E-1 Sub", 0x800000, 261, 5},
    {"M/E-2 Sub", 0x1000000, 262, 6}, {"M/E-3 Sub", 0x2000000, 263, 7}, {"M/E-4 Sub", 0x4000000, 265, 8},
    {"P/P Sub", 0x400000, 260, 9},    {nullptr, ME_SNAPSHOT_REGION_END, 0, -1},
};
#else
// The fourth field is the region's index in the register store, not the row's position here: M/E-2
// is the third row but has index 1. The last row ends a scan by its mask, so its null name is
// never compared.
const MeSnapshotRegionRow MeSnapshotRegion[ME_SNAPSHOT_REGIONS + 1] = {
    {"M/E-1", 0x2, 257, 0},           {"M/E-1 Sub", 0x1000000, 261, 6}, {"M/E-2", 0x4, 258, 1},
    {"M/E-2 Sub", 0x2000000, 262, 7}, {"M/E-3", 0x8, 259, 2},           {"M/E-3 Sub", 0x4000000, 263, 8},
    {"M/E-4", 0x10, 264, 3},          {"M/E-4 Sub", 0x8000000, 265, 9}, {"M/E-5", 0x20, 266, 4},
    {"M/E-5 Sub", 0x10000000, 267, 10}, {"P/P", 0x1, 256, 5},           {"P/P Sub", 0x800000, 260, 11},
    {nullptr, ME_SNAPSHOT_REGION_END, 0, -1},
};
#endif

// The name must match exactly, case and spaces included. A null or unknown name gives nullptr,
// which callers have to handle.
const MeSnapshotRegionRow* MeSnapshot_FindRegion(const char* name) {
  if (!name) return nullptr;
  for (const MeSnapshotRegionRow* row = MeSnapshotRegion; row->mask != ME_SNAPSHOT_REGION_END; ++row)
    if (std::strcmp(row->name, name) == 0) return row;
  return nullptr;
}

// Writes the region name into the caller's buffer and then looks it up, so the name is filled in
// even when no row matches. Bank "PGM/PST" becomes "P/P"; bank "M/E-2" on a page of category 2
// becomes "M/E-2 Sub".
const MeSnapshotRegionRow* MeSnapshot_PageRegion(char* name, size_t size) {
  if (!name || size == 0) return nullptr;
  const char* bank = MePage_Bank();
  SafeStrCopy(name, std::strcmp(bank, "PGM/PST") == 0 ? "P/P" : bank, size);
  if (PageId_Category(0) == 2) SafeStrCat(name, " Sub", size);
  return MeSnapshot_FindRegion(name);
}

// ---- Descriptors ------------------------------------------------------------------------------------

namespace {

// These ids tie the button table to the BT_SetInhibit and BT_IsOn calls below.
enum : int32_t {
  kBtnDissolve = 36,
  kBtnAutoTrans = 37,
  kBtnGpi = 38,
  kBtnStore = 49,
  kBtnDelete = 50,
  kBtnRename = 51,
  kBtnBankSel = 52,
};

constexpr MeItems Item(const char* item0) { return MeItems{{item0}}; }

}  // namespace

// OnButton recognises a button by words inside its path ("Store", "Effect Dissolve"), and
// RefreshModes and AttributeEcho post to the same paths to set the lamps. A path changed here has
// to change in those places too.
const ButtonRecord MeMiscSnapshotButtons[] = {
    MeButton(kBtnDissolve, 36, BT_TOGGLE, "Effect\nDissolve", "@Attribute",
             Item("LOCAL@M/E-X@Misc@Snapshot@Attribute@Effect Dissolve#*")),
    MeButton(kBtnAutoTrans, 37, BT_TOGGLE, "Auto\nTransition", "@Attribute",
             Item("LOCAL@M/E-X@Misc@Snapshot@Attribute@Auto Transition#*")),
    MeButton(kBtnGpi, 38, BT_TOGGLE, "GPI\nOutput", "@Attribute",
             Item("LOCAL@M/E-X@Misc@Snapshot@Attribute@GPI Output#*")),
    MeButton(kBtnStore, 49, BT_TOGGLE, "Store", nullptr, Item("LOCAL@M/E-X@Misc@Snapshot@Store#*")),
    MeButton(kBtnDelete, 50, BT_TOGGLE, "Delete", nullptr, Item("LOCAL@M/E-X@Misc@Snapshot@Delete#*")),
    MeButton(kBtnRename, 51, BT_TOGGLE, "Rename", nullptr, Item("LOCAL@M/E-X@Misc@Snapshot@Rename#*")),
    MeButton(kBtnBankSel, 52, BT_JUMP_10KEY, "Bank Sel", nullptr, Item("LOCAL@M/E-X@Misc@Snapshot@Bank Sel#*")),
    ME_BUTTONS_END,
};

// One display row: the panel's bank, the current register and its name.
const ListRecord MeMiscSnapshotLists[] = {
    {1, 3, 1, 400, 82, {"Bank", "Register No", "Name"}, {40, 80, 175}, {1, 1, 1}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

namespace {

constexpr int32_t kDurationKnob = 3;
constexpr int32_t kGpiKnob = 4;
constexpr int32_t kDurationMax = 999;
constexpr int32_t kGpiPortMin = 1;
constexpr int32_t kGpiPortMax = 8;
constexpr KnobRecord kDurationRow = MeKnob(kDurationKnob, "Eff Diss\nDuration", 0, kDurationMax,
                                           "Panel@Common@Knob2", ME_KNOB_INT);
constexpr KnobRecord kGpiRow = MeKnob(kGpiKnob, "GPI Out Port", kGpiPortMin, kGpiPortMax, "Panel@Common@Knob3",
                                      ME_KNOB_INT);
// By knob mode: 0 no knobs, 1 the dissolve duration, 2 the GPI port, 3 both.
constexpr KnobRecord kKnobsNone[] = {ME_KNOBS_END};
constexpr KnobRecord kKnobsDuration[] = {kDurationRow, ME_KNOBS_END};
constexpr KnobRecord kKnobsGpi[] = {kGpiRow, ME_KNOBS_END};
constexpr KnobRecord kKnobsBoth[] = {kDurationRow, kGpiRow, ME_KNOBS_END};
// AttributeEcho uses the mode as the index, so the order is fixed: 1 stands for duration, 2 for
// GPI, and 3 is their sum.
const KnobRecord* const kKnobTables[] = {kKnobsNone, kKnobsDuration, kKnobsGpi, kKnobsBoth};

// ---- Page state ---------------------------------------------------------------------------------------

constexpr int32_t kKeys = 10;
// Two more than kKeys: the extra positions have a background but no slot, so loops over g.slot or
// DrawKey must stop at kKeys.
constexpr int32_t kKeyPositions = 12;
constexpr int32_t kBanks = 10;            // panel banks 0..9
// Bank 9 would cover 91..100, so its tenth key has no register; the checks against this limit keep
// that key blank and dead.
constexpr int32_t kLastRegister = 99;
// How long a pressed key or hold item stays in its pressed look; OnTick counts it down by the
// elapsed time.
constexpr int32_t kFlashMs = 150;
constexpr size_t kNameSize = 16;
constexpr int32_t kRenameMax = 8;         // characters the keyboard takes
constexpr size_t kRenameCut = 32;         // 31 characters of the keyboard's text
// The longest list, with all tokens selected, is "AB12345678U1U2U3D2", 18 characters, so it fits.
constexpr size_t kHoldListSize = 31;      // 30 characters of hold tokens
constexpr int32_t kRegisterFields = 7;
constexpr size_t kLabelLineSize = 24;
// Zero is a valid duration, so "off" needs a value outside 0..999.
constexpr int32_t kNoDissolve = -1;
// Lies above every valid port; AttributeEcho takes any smaller value as GPI output being on.
constexpr int32_t kNoGpi = 255;

constexpr RgbColor kKeyGround = 0x949294;
constexpr RgbColor kCurrentKey = 0x33FF66;
constexpr RgbColor kExistingKey = 0xE48B1B;
constexpr RgbColor kEmptyKey = 0x000000;
constexpr RgbColor kVeil = 0x100E18;
constexpr int32_t kVeilAlpha = 200;
constexpr RgbColor kFrameLine = 0x3C5096;
constexpr RgbColor kCaptionTab = 0x231E28;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kGreyText = 0x808080;
constexpr int32_t kOneLineFont = 9;
constexpr int32_t kTwoLineFont = 7;
constexpr int32_t kHoldFont = 3;

// The top edge comes first, then left, right and bottom: key 0 spans x 121..192 and y 267..341.
// Keep this order when editing the table below.
struct KeyRect {
  int32_t y0, x0, x1, y1;
};
// Keys 0..9 read like a numeric keypad (7 8 9 on top, the tenth register bottom left); the last
// two positions are only drawn as empty key backgrounds.
constexpr KeyRect kKeyRects[kKeyPositions] = {
    {267, 121, 192, 341}, {267, 216, 287, 341}, {267, 311, 382, 341}, {177, 121, 192, 251},
    {177, 216, 287, 251}, {177, 311, 382, 251}, {87, 121, 192, 161},  {87, 216, 287, 161},
    {87, 311, 382, 161},  {357, 121, 192, 431}, {357, 216, 287, 431}, {357, 311, 382, 431},
};

constexpr int32_t kHoldX = 414, kHoldY = 156;
constexpr int32_t kHoldColumnGap = 6, kHoldRowGap = 4;
constexpr int32_t kGroupTitleX = 418, kGroupTitleY = 137;
constexpr int32_t kGroupX0 = 404, kGroupY0 = 143, kGroupX1 = 684, kGroupY1 = 336;

// One key of the shown bank. The timer is the rest of its press flash, 0 when idle; a locked
// register can still be recalled, but not stored to, deleted or renamed from here.
struct SnapshotSlot {
  uint32_t number;
  char name[kNameSize];
  int32_t timer;
  uint8_t locked;
  uint8_t exists;
};

// A disabled item is neither drawn, pressed nor sent. An inhibited one is drawn under the veil and
// takes no press, but its token is still sent while it is selected, so its state survives changes
// to other items.
struct XptHoldItem {
  char name[kNameSize];
  const char* token;
  int32_t x0, y0, x1, y1;
  int32_t timer;
  uint32_t selected, disabled, dirty, inhibited;
};

// Hold items in list order (the order their tokens are sent in differs).
enum HoldItem : int32_t {
  kHoldBkgdA,
  kHoldBkgdB,
  kHoldKey1,
  kHoldKey5 = kHoldKey1 + 4,
  kHoldKey8 = kHoldKey1 + 7,
  kHoldDme2nd,
  kHoldUtil1,
  kHoldUtil2,
  kHoldUtil3,
};
// The token is the item's spelling in the hold list on the wire; row and column place it in the
// grid that HoldLayout computes.
struct HoldDef {
  const char* name;
  const char* token;
  int32_t row, column;
};
// Rows must stand in the order of the HoldItem enum, because HoldLayout copies row i into item i
// and the rest of the page addresses items by enum value.
constexpr HoldDef kHoldDefs[ME_SNAPSHOT_HOLD_ITEMS] = {
    {"BKGD A", "A", 0, 0},  {"BKGD B", "B", 0, 1},  {"Key 1", "1", 1, 0},          {"Key 2", "2", 1, 1},
    {"Key 3", "3", 1, 2},   {"Key 4", "4", 1, 3},   {"Key 5", "5", 2, 0},          {"Key 6", "6", 2, 1},
    {"Key 7", "7", 2, 2},   {"Key 8", "8", 2, 3},   {"DME 2nd\n  Video", "D2", 3, 0}, {"Util 1", "U1", 3, 1},
// swmenu4's banks hold one utility bus besides DME 2nd Video: its twelve items end with Util 1.
#if SW_ME_COUNT != 4
    {"Util 2", "U2", 3, 2}, {"Util 3", "U3", 3, 3},
#endif
};
// The order in which a hold list is sent.
constexpr int32_t kSendOrder[] = {kHoldBkgdA, kHoldBkgdB, kHoldKey1, kHoldKey1 + 1, kHoldKey1 + 2, kHoldKey1 + 3,
                                  kHoldKey5, kHoldKey5 + 1, kHoldKey5 + 2, kHoldKey8, kHoldUtil1,
#if SW_ME_COUNT != 4
                                  kHoldUtil2, kHoldUtil3,
#endif
                                  kHoldDme2nd};

// State of the one open page. The bank, the current register and its attributes follow what
// arrives from the network or the register store; presses send commands and leave these fields
// alone.
struct MeSnapshotPage {
  char region[ME_REGION_NAME_SIZE];
  // Index into the register store, -1 when the page's bank has no region row.
  int32_t region_index;
  uint32_t region_code;
  char bank_path[ME_PATH_SIZE];
  char current_path[ME_PATH_SIZE];
  int32_t bank;
  int32_t current;  // 0 none, else 1..99
  char current_name[kNameSize];
  // Set for a register with status 'E' and also while no text for it has been parsed; hold items
  // then show their dimmed image.
  int32_t current_empty;
  int32_t dissolve;
  int32_t auto_trans;
  int32_t gpi;
  // At most one of the three is on; the next key press then performs that action instead of a
  // recall.
  int32_t store, del, rename;
  int32_t inhibit_all;
  // The knob table now installed, or -1 after opening, so that the first AttributeEcho installs
  // one in any case.
  int32_t knob_mode;
  int32_t redraw;
  int32_t show_numbers;
  // The register chosen when the keyboard opened. It is kept apart from the key because the bank
  // may change before the name is confirmed.
  int32_t rename_register;
  SnapshotSlot slot[kKeys];
  XptHoldItem hold[ME_SNAPSHOT_HOLD_ITEMS];
  // Kept in the page state, so the text handed to the list outlives the ListRow call.
  char list_register[8];
};
MeSnapshotPage g;

constexpr const char* kFlexiDisplay = "Engineering Setup@Panel@Operation@Flexi Pad Mode@Snapshot/Effect Display";

// The format must hold exactly one %s. A line longer than the buffer is cut.
void Post(const char* format, const char* value) {
  char line[ME_PATH_SIZE];
  std::snprintf(line, sizeof line, format, value);
  Local_Post(line);
}

// Only the first character is tested, so "null" and "none" both count as no value, as do a missing
// and an empty field. Numbers never start with 'n'.
bool IsNone(const char* field) { return !field || field[0] == '\0' || field[0] == 'n'; }

// ---- Cross-point hold items ---------------------------------------------------------------------------

SDL_Surface* HoldImage(int32_t id) { return Graphics_Image(id); }

// The idle image sets the size of every cell, so columns step by its width plus 6 and rows by its
// height plus 4. If the image is missing, x1 ends up left of x0 and no touch can hit the item.
void HoldLayout() {
  SDL_Surface* idle = HoldImage(IMG_PDs_p0o0);
  const int32_t w = idle ? idle->w : 0, h = idle ? idle->h : 0;
  for (int32_t i = 0; i < ME_SNAPSHOT_HOLD_ITEMS; ++i) {
    XptHoldItem& item = g.hold[i];
    SafeStrCopy(item.name, kHoldDefs[i].name, sizeof item.name);
    item.token = kHoldDefs[i].token;
    item.x0 = kHoldX + kHoldDefs[i].column * (w + kHoldColumnGap);
    item.y0 = kHoldY + kHoldDefs[i].row * (h + kHoldRowGap);
    item.x1 = item.x0 + w - 1;
    item.y1 = item.y0 + h - 1;
  }
}

bool BankIs(const char* name) { return std::strcmp(MePage_Bank(), name) == 0; }

// Gives 0 when the bank has no row, which HoldReset treats as a bank without keys.
int32_t BankKeyCount() {
  BankRow row;
  return MePage_BankRow(&row) ? MeKeyCount[MeRow(row)] : 0;
}

// Puts all items back to unselected and works out afresh which of them this page offers. Flash
// timers are cleared too, so a register update ends a running flash. HoldLayout has to come first:
// it restores the full names that the compact case overwrites.
void HoldReset() {
  HoldLayout();
  for (XptHoldItem& item : g.hold) {
    item.timer = 0;
    item.selected = 0;
    item.disabled = 0;
    item.inhibited = 0;
    item.dirty = 1;
  }
  // Pages of category 2 have no background or Key 1 items. In builds that have Util 3, the other
  // pages lose that item instead.
  if (PageId_Category(0) == 2) {
    g.hold[kHoldBkgdA].disabled = 1;
    g.hold[kHoldBkgdB].disabled = 1;
    g.hold[kHoldKey1].disabled = 1;
  } else if constexpr (!build::FourMe) {
    g.hold[kHoldUtil3].disabled = 1;
  }
  // Compact models keep a single utility item, shown as plain "Util"; its token stays "U1".
  if (MeModel_IsCompact()) {
    if constexpr (!build::FourMe) {
      g.hold[kHoldUtil2].disabled = 1;
      g.hold[kHoldUtil3].disabled = 1;
    }
    SafeStrCopy(g.hold[kHoldUtil1].name, "Util", sizeof g.hold[kHoldUtil1].name);
  }
  // Keys 5 to 8 depend on Swr_IsPresent alone, and disabling them removes them from the page
  // rather than veiling them.
  for (int32_t i = kHoldKey5; i <= kHoldKey8; ++i) g.hold[i].disabled = Swr_IsPresent() ? 1 : 0;
  // Inhibition exists on split models only; elsewhere the flags stay at the 0 set above.
  if (!MeModel_IsSplit()) return;
  const int32_t keys = BankKeyCount();
  // In these two modes the keys beyond the bank's own count are inhibited: with 4 keys the loop
  // starts at item 2 + 4 = 6, Key 5, and with 8 keys it does nothing. The other split modes block
  // Keys 5 to 8 as a group when the bank has fewer than five.
  if (MeSplitMode == ME_SPLIT_WITHOUT_ME2 || MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3) {
    for (int32_t i = kHoldKey1 + keys; i <= kHoldKey8; ++i) g.hold[i].inhibited = 1;
  } else if (keys < 5) {
    for (int32_t i = kHoldKey5; i <= kHoldKey8; ++i) g.hold[i].inhibited = 1;
  }
  // DME 2nd and Util 2 are blocked in each case that calls this; the argument tells whether Util 1
  // goes as well.
  auto inhibit_utilities = [](bool util1) {
    g.hold[kHoldDme2nd].inhibited = 1;
    if (util1) g.hold[kHoldUtil1].inhibited = 1;
    if constexpr (!build::FourMe) g.hold[kHoldUtil2].inhibited = 1;
  };
  if (MeSplitMode == ME_SPLIT_WITHOUT_ME2) {
    if (BankIs("M/E-1")) inhibit_utilities(false);
    else if (BankIs("M/E-2")) inhibit_utilities(true);
  } else if (MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3) {
    if (BankIs("M/E-1") || BankIs("PGM/PST")) inhibit_utilities(false);
    else if (BankIs("M/E-2") || BankIs("M/E-3")) inhibit_utilities(true);
  }
}

bool CurrentExists() { return g.current > 0 && !g.current_empty; }

// Flash and selection choose one of four images; the dimmed variants apply only outside a flash.
// An unselected item also looks dimmed while there is no stored current register to hold anything
// for.
void DrawHold(XptHoldItem& item) {
  // The hold list may name an item this page does not offer. Its selection is dropped here, and
  // clearing dirty keeps OnTick from calling again on each tick.
  if (item.disabled) {
    item.selected = 0;
    item.dirty = 0;
    return;
  }
  int32_t image;
  RgbColor text = g.inhibit_all ? kGreyText : kWhite;
  const bool flashing = item.timer > 0;
  if (flashing && item.selected) {
    image = IMG_PDs_p1o1;
    text = 0x000000;
  } else if (flashing) {
    image = IMG_PDs_p1o0;
  } else if (item.selected) {
    image = g.inhibit_all ? IMG_PDs_p0o1_dis : IMG_PDs_p0o1;
    text = 0x000000;
  } else {
    image = g.inhibit_all || !CurrentExists() ? IMG_PDs_p0o0_dis : IMG_PDs_p0o0;
  }
  Blit_Surface(item.x0, item.y0, HoldImage(image));
  Draw_TextCentered(item.x0, item.y0, item.x1, item.y1, item.name, kHoldFont, text);
  if (MeModel_IsSplit() && item.inhibited) Fill_RectAlpha(item.x0, item.y0, item.x1, item.y1, kVeil, kVeilAlpha);
  Screen_UpdateRect(item.x0, item.y0, item.x1, item.y1);
  item.dirty = 0;
}

// Selects the items whose tokens the hold list holds.
// The items a hold list names (the bank form of the snapshot hold texts); the tokens of items this
// build lacks hold nothing.
void HoldParse(const char* list) {
  // Only sets selections and never clears any, so HoldReset must have run first, as ParseRegister
  // makes sure.
  const SnapshotHoldTokens t = SnapshotHold_Tokens(list);
  if (t.a) g.hold[kHoldBkgdA].selected = 1;
  if (t.b) g.hold[kHoldBkgdB].selected = 1;
  for (int32_t k = 0; k < 8; ++k)
    if (t.key[k]) g.hold[kHoldKey1 + k].selected = 1;
  if (t.u1) g.hold[kHoldUtil1].selected = 1;
#if SW_ME_COUNT != 4
  if (t.u2) g.hold[kHoldUtil2].selected = 1;
  if (t.u3) g.hold[kHoldUtil3].selected = 1;
#endif
  if (t.d2) g.hold[kHoldDme2nd].selected = 1;
}

// ---- Registers ----------------------------------------------------------------------------------------

bool InBank(int32_t number) {
  // Registers count from 1: bank 0 holds 1..10, bank 2 holds 21..30 and bank 9 holds 91..99.
  return number > g.bank * kKeys && number <= g.bank * kKeys + kKeys && number <= kLastRegister;
}

// Parses one register's value text from the store; 1 when it is the slot of the current register.
int32_t ParseRegister(const char* raw) {
  if (!raw) return 0;
  // The fields point into this copy, so splitting does not touch the store's own text.
  char text[ME_PATH_SIZE];
  SafeStrCopy(text, raw, sizeof text);
  char* f[kRegisterFields];
  // The fields are number, name, status, hold list, dissolve duration, auto transition and GPI
  // port. A text with another number of fields is dropped whole.
  if (Split_Commas(text, f, kRegisterFields) != kRegisterFields) return 0;
  const int32_t number = std::atoi(f[0]);
  const char status = f[2][0];
  // The current register may lie outside the shown bank, so its attributes are taken before the
  // bank check below.
  if (number == g.current && g.current > 0) {
    // Items missing from the new list must lose their selection, which HoldParse alone would not
    // do.
    HoldReset();
    // 'E' marks an empty register: its attributes go to their "off" values whatever the other
    // fields say.
    if (status == 'E') {
      g.current_name[0] = '\0';
      g.current_empty = 1;
      g.dissolve = kNoDissolve;
      g.auto_trans = 0;
      g.gpi = kNoGpi;
    } else {
      SafeStrCopy(g.current_name, f[1], sizeof g.current_name);
      g.current_empty = 0;
      HoldParse(f[3]);
      g.dissolve = IsNone(f[4]) ? kNoDissolve : std::atoi(f[4]);
      g.auto_trans = IsNone(f[5]) ? 0 : 1;
      g.gpi = IsNone(f[6]) ? kNoGpi : std::atoi(f[6]);
    }
  }
  if (!InBank(number)) return 0;
  // Register 23 in bank 2 gives (23 - 1) % 10 = 2, the third key.
  SnapshotSlot& slot = g.slot[(number - 1) % kKeys];
  SafeStrCopy(slot.name, f[1], sizeof slot.name);
  slot.locked = status == 'L' ? 1 : 0;
  // Any status other than 'E' counts as stored, so a locked register exists too.
  slot.exists = status == 'E' ? 0 : 1;
  g.redraw = 1;
  return number == g.current ? 1 : 0;
}

// Reloads the ten keys for g.bank from the register store. Each slot is blanked first, so a
// register without text does not keep the look of the previous bank.
void FillSlots() {
  bool missing = false;
  for (int32_t i = 0; i < kKeys; ++i) {
    SnapshotSlot& slot = g.slot[i];
    slot.number = static_cast<uint32_t>(g.bank * kKeys + i + 1);
    slot.name[0] = '\0';
    slot.locked = 0;
    slot.exists = 0;
    slot.timer = 0;
    // Slot 100 keeps its number so that DrawKey can tell it from a real register and leave it
    // blank.
    if (slot.number > static_cast<uint32_t>(kLastRegister)) continue;
    // The store counts from 0, so register 1 is entry 0.
    const char* raw = RegList_SnapshotRaw(g.region_index, static_cast<int32_t>(slot.number) - 1);
    if (raw) ParseRegister(raw);
    else missing = true;
  }
  // One request covers the whole region, however many texts are missing. Registers announced later
  // come in through OnRegister.
  if (missing) Net_SendCommandF("read Snapshot@Snapshot@Attribute@%s@List", g.region);
  g.redraw = 1;
}

// Looks at the shown bank only, so Delete and Rename can be blocked in one bank and free in the
// next.
bool AnySlotExists() {
  for (const SnapshotSlot& slot : g.slot)
    if (slot.exists) return true;
  return false;
}

// ---- Buttons, lamps, list and knobs --------------------------------------------------------------------

void RefreshModes() {
  // Brings the three mode buttons in line with the page. A mode whose button gets inhibited is
  // switched off too, since otherwise the next key press would still act on it.
  if (g.inhibit_all) {
    BT_SetInhibit(kBtnStore, 1);
    BT_SetInhibit(kBtnDelete, 1);
    BT_SetInhibit(kBtnRename, 1);
    g.store = g.del = g.rename = 0;
  } else if (AnySlotExists()) {
    BT_SetInhibit(kBtnDelete, 0);
    BT_SetInhibit(kBtnRename, 0);
  } else {
    // With no stored register in this bank there is nothing to delete or rename; Store stays as it
    // was.
    BT_SetInhibit(kBtnDelete, 1);
    BT_SetInhibit(kBtnRename, 1);
    g.del = g.rename = 0;
  }
  // The lamps follow these local items, so they are posted after the flags have settled.
  Post("LOCAL@M/E-X@Misc@Snapshot@Store#%s", BoolString(g.store));
  Post("LOCAL@M/E-X@Misc@Snapshot@Delete#%s", BoolString(g.del));
  Post("LOCAL@M/E-X@Misc@Snapshot@Rename#%s", BoolString(g.rename));
}

// Shows the current register's attributes on lamps and knobs. With no current register all three
// read off and their buttons are inhibited, whatever values are left in the page state.
void AttributeEcho() {
  const bool current = g.current > 0;
  const int32_t dissolve_on = current && g.dissolve != kNoDissolve;
  const int32_t auto_on = current && g.auto_trans;
  const int32_t gpi_on = current && g.gpi < kNoGpi;
  const int32_t inhibit = current ? g.inhibit_all : 1;
  BT_SetInhibit(kBtnDissolve, inhibit);
  BT_SetInhibit(kBtnAutoTrans, inhibit);
  BT_SetInhibit(kBtnGpi, inhibit);
  Post("LOCAL@M/E-X@Misc@Snapshot@Attribute@Effect Dissolve#%s", BoolString(dissolve_on));
  Post("LOCAL@M/E-X@Misc@Snapshot@Attribute@Auto Transition#%s", BoolString(auto_on));
  Post("LOCAL@M/E-X@Misc@Snapshot@Attribute@GPI Output#%s", BoolString(gpi_on));
  // A duration of 30 with GPI off gives mode 1; the same duration with port 2 gives mode 3.
  const int32_t mode = dissolve_on && gpi_on ? 3 : dissolve_on ? 1 : gpi_on ? 2 : 0;
  // The knobs are rebuilt only when the set changes; a mere change of value goes through
  // NB_SetDispVar below, which has to follow the rebuild.
  if (mode != g.knob_mode) {
    g.knob_mode = mode;
    NB_Create(kKnobTables[mode], nullptr);
  }
  if (mode == 1 || mode == 3) NB_SetDispVar(kDurationKnob, g.dissolve);
  if (mode == 2 || mode == 3) NB_SetDispVar(kGpiKnob, g.gpi);
}

void ListRow() {
  List_SetCell(1, 0, 0, NumString(g.bank));
  // Without a current register both cells are blanked, so the row never shows a stale register
  // beside the new bank.
  if (g.current > 0 && g.current <= kLastRegister) {
    std::snprintf(g.list_register, sizeof g.list_register, "%d", g.current);
    List_SetCell(1, 1, 0, g.list_register);
    List_SetCell(1, 2, 0, g.current_name);
  } else {
    List_SetCell(1, 1, 0, "");
    List_SetCell(1, 2, 0, "");
  }
  List_Refresh(1);
}

// ---- Drawing ------------------------------------------------------------------------------------------

void DrawBackgrounds() {
  // Runs over all twelve positions, including the two without a register. Keys are drawn over
  // these later, on the first tick.
  for (const KeyRect& k : kKeyRects) {
    SDL_Surface* back = Graphics_Image(IMG_wipe_back);
    Blit_Surface(k.x0 - 10, k.y0 - 7, back);
    if (g.inhibit_all && back)
      Fill_RectAlpha(k.x0 - 10, k.y0 - 7, k.x0 - 10 + back->w - 1, k.y0 - 7 + back->h - 1, kVeil, kVeilAlpha);
  }
  Draw_Rect(kGroupX0, kGroupY0, kGroupX1, kGroupY1, kFrameLine);
  const char* title = "Attribute Xpt Hold";
  const int32_t w = Text_Width(title, kHoldFont);
  // The tab is sized from the measured title and covers the frame line behind the text.
  Fill_Rect(kGroupTitleX - 4, kGroupTitleY, kGroupTitleX + w + 3, kGroupTitleY + Font_Height(kHoldFont) - 1,
            kCaptionTab);
  Draw_Text(kGroupTitleX, kGroupTitleY, title, kHoldFont, kWhite);
  Screen_UpdateAll();
}

// Splits a key label into its lines: false when it stays one line.
bool SplitLabel(const char* label, char* line1, char* line2) {
  line1[0] = line2[0] = '\0';
  const size_t length = std::strlen(label);
  // Labels of one or two characters are never split, so a bar in them is shown as a character.
  if (length < 3) {
    SafeStrCopy(line1, label, kLabelLineSize);
    return false;
  }
  // Three leading bars stand for a literal bar on the lower line, with the upper one left empty.
  if (std::strncmp(label, "|||", 3) == 0) {
    SafeStrCopy(line2, "|", kLabelLineSize);
    return true;
  }
  // Line 1 ends at a bar, which starts line 2 with the next character, or after four characters.
  size_t i = 0, n1 = 0, n2 = 0;
  // "CAM|12" gives "CAM" and "12", "SNAPSHOT" gives "SNAP" and "SHOT", while "WIPE" ends here and
  // stays on one line.
  for (; label[i] && label[i] != '|' && n1 < 4; ++i) line1[n1++] = label[i];
  line1[n1] = '\0';
  if (label[i] == '\0') return false;
  // Skips the separator itself; after a cut at four characters there is none to skip, unless the
  // bar comes right there.
  if (label[i] == '|') ++i;
  // A second bar ends the label: "AB|CD|EF" shows "AB" and "CD".
  for (; label[i] && label[i] != '|' && n2 < kLabelLineSize - 1; ++i) line2[n2++] = label[i];
  line2[n2] = '\0';
  return true;
}

// Only for the ten keys that have a slot; the position index is also the slot index.
void DrawKey(int32_t i) {
  const KeyRect& k = kKeyRects[i];
  const SnapshotSlot& slot = g.slot[i];
  // The ground reaches 4 pixels past the key to the right and below, so it wipes out the key's
  // shifted, pressed position when the flash ends.
  Fill_Rect(k.x0, k.y0, k.x1 + 4, k.y1 + 4, kKeyGround);
  if (slot.number <= static_cast<uint32_t>(kLastRegister)) {
    // A flashing key is drawn 2 pixels right and down to look pressed.
    const int32_t o = slot.timer > 0 ? 2 : 0;
    RgbColor fill = kEmptyKey, text = kKeyGround;
    if (slot.exists) {
      fill = static_cast<int32_t>(slot.number) == g.current ? kCurrentKey : kExistingKey;
      text = 0x000000;
    }
    Fill_Rect(k.x0 + o, k.y0 + o, k.x1 + o, k.y1 + o, fill);
    char label[kLabelLineSize];
    // Unnamed registers show their number even when names are wanted. The upper-casing below
    // changes this copy, not the stored name.
    SafeStrCopy(label, slot.name[0] == '\0' || g.show_numbers ? NumString(static_cast<int32_t>(slot.number)) : slot.name,
                sizeof label);
    Str_ToUpper(label);
    char line1[kLabelLineSize], line2[kLabelLineSize];
    if (SplitLabel(label, line1, line2)) {
      const int32_t mid = (k.y0 + k.y1) / 2;
      Draw_TextCentered(k.x0 + o, k.y0 + o, k.x1 + o, mid + o, line1, kTwoLineFont, text);
      Draw_TextCentered(k.x0 + o, mid + 1 + o, k.x1 + o, k.y1 + o, line2, kTwoLineFont, text);
    } else {
      Draw_TextCentered(k.x0 + o, k.y0 + o, k.x1 + o, k.y1 + o, line1, kOneLineFont, text);
    }
  }
  if (g.inhibit_all) Fill_RectAlpha(k.x0, k.y0, k.x1 + 4, k.y1 + 4, kVeil, kVeilAlpha);
  Screen_UpdateRect(k.x0, k.y0, k.x1 + 4, k.y1 + 4);
}

void DrawKeypad() {
  for (int32_t i = 0; i < kKeys; ++i) DrawKey(i);
  g.redraw = 0;
}

// ---- Touches --------------------------------------------------------------------------------------------

void SendDelete(int32_t r) { Net_SendCommandF("put Snapshot@Snapshot@Delete#%x,%d,%d", g.region_code, r, r); }

// Called by the keyboard box with the entered text as a pointer. The new name appears on the key
// only once the register's text comes back through ParseRegister.
int32_t OnRename(intptr_t value) {
  const int32_t r = g.rename_register;
  if (r < 1 || r > kLastRegister) return 0;
  // The slots describe the shown bank only, so the lock can be looked up just while the register
  // is still in it.
  if (InBank(r) && g.slot[(r - 1) % kKeys].locked) return 0;
  char name[kRenameCut];
  SafeStrCopy(name, reinterpret_cast<const char*>(value) ? reinterpret_cast<const char*>(value) : "", sizeof name);
  // When the name check gives zero, nothing is sent and the old name stays.
  if (!Name_SanitizeKeepPipe(name)) return 0;
  Net_SendCommandF("put Snapshot@Snapshot@Rename#%X,%d,%s", g.region_code, r, name);
  return 0;
}

// The digit pad passes a pointer to the number. Only the command is sent here; g.bank changes in
// OnBank when the panel's new bank is reported.
int32_t OnBankSel(intptr_t value) {
  const int32_t* n = reinterpret_cast<const int32_t*>(value);
  if (!n || *n < 0 || *n >= kBanks) return 0;
  Net_SendCommandF("put Panel@Bank@Snapshot@%s#%d", g.region, *n);
  return 0;
}

// An armed mode takes precedence over recall. The register follows from bank and key: key 4 of
// bank 3 is 3 * 10 + 4 + 1 = 35.
void PressKey(int32_t key) {
  const int32_t r = g.bank * kKeys + key + 1;
  if (r > kLastRegister) return;
  SnapshotSlot& slot = g.slot[key];
  bool mode_action = false;
  if (g.store) {
    // A locked register gets no command, yet Store mode still ends with this press.
    if (!slot.locked) {
      // The delete must go out before the store; the other way round it would remove the snapshot
      // just stored.
      SendDelete(r);
      Net_SendCommandF("put Snapshot@Snapshot@Misc@%s@Store#%d", g.region, r);
      slot.timer = kFlashMs;
    }
    g.store = 0;
    mode_action = true;
  } else if (g.del) {
    // An empty key is ignored and Delete stays armed, so another key can be pressed at once.
    // Rename below works the same way.
    if (!slot.exists) return;
    if (!slot.locked) {
      SendDelete(r);
      slot.timer = kFlashMs;
    }
    g.del = 0;
    mode_action = true;
  } else if (g.rename) {
    if (!slot.exists) return;
    // Has to be set before the box opens, since OnRename reads it.
    g.rename_register = r;
    g.rename = 0;
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(slot.name), BoxArg(&OnRename), kRenameMax, 0);
    mode_action = true;
  } else if (slot.exists) {
    // Recall only sends the command; the highlight moves when the Current Register item reports
    // the change.
    Net_SendCommandF("put Snapshot@Snapshot@Misc@%s@Recall#%d", g.region, r);
    slot.timer = kFlashMs;
  }
  // Without a redraw request the pressed look would not appear, as OnTick draws the keypad only on
  // demand.
  if (slot.timer > 0) g.redraw = 1;
  if (mode_action) RefreshModes();
}

// Sends the complete hold list with this one item flipped. The item's own selection is left as it
// is until the register's new text arrives.
void PressHold(XptHoldItem& item) {
  item.timer = kFlashMs;
  item.dirty = 1;
  // With no current register the press flashes but there is nothing to send it for.
  if (g.current <= 0) return;
  char list[kHoldListSize] = "";
  for (int32_t i : kSendOrder) {
    const XptHoldItem& h = g.hold[i];
    if (h.disabled) continue;
    // With "A" and "1" selected, pressing Key 3 sends "A13"; pressing Key 1 instead sends "A".
    // Tokens follow each other without a separator.
    const bool selected = &h == &item ? !h.selected : h.selected != 0;
    if (selected) SafeStrCat(list, h.token, sizeof list);
  }
  Net_SendCommandF("put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s", g.region_code, g.current, g.current, list);
}

void OnPress(int32_t x, int32_t y) {
  if (Frame_IsDefaultRecall() || g.inhibit_all) return;
  for (int32_t i = 0; i < kKeys; ++i) {
    const KeyRect& k = kKeyRects[i];
    // Right and bottom edges are excluded for keys, while the hold items below include theirs,
    // because their x1 and y1 are the last pixels of the image.
    if (x >= k.x0 && x < k.x1 && y >= k.y0 && y < k.y1) {
      PressKey(i);
      return;
    }
  }
  for (XptHoldItem& item : g.hold) {
    if (item.disabled || (MeModel_IsSplit() && item.inhibited)) continue;
    if (x >= item.x0 && x <= item.x1 && y >= item.y0 && y <= item.y1) {
      PressHold(item);
      return;
    }
  }
}

// Store, Delete and Rename: switching one on switches the other two off.
void ToggleMode(int32_t* mode) {
  // The old state must be read before the next line, which clears the very flag that mode points
  // to.
  const int32_t on = !*mode;
  g.store = g.del = g.rename = 0;
  *mode = on;
  RefreshModes();
}

void OnButton(const char* path) {
  // The first match wins. The three modes and Bank Sel come before the current register check
  // because they work without one.
  if (!path) return;
  if (std::strstr(path, "Store")) {
    ToggleMode(&g.store);
  } else if (std::strstr(path, "Delete")) {
    ToggleMode(&g.del);
  } else if (std::strstr(path, "Rename")) {
    ToggleMode(&g.rename);
  } else if (std::strstr(path, "Bank Sel")) {
    Box_Open(BOX_DIGITPAD, "Bank Sel", BoxArg("0"), BoxArg("9"), 0, BoxArg(&OnBankSel));
  } else if (g.current <= 0) {
    return;
  } else if (std::strstr(path, "Effect Dissolve")) {
    // The lamp still shows the old state, so its opposite is the wanted one. The lamp changes
    // later through AttributeEcho.
    Net_SendCommandF("put Snapshot@Snapshot@Attribute@Effect Dissolve#%X,%d,%d,%s", g.region_code, g.current,
                     g.current, BoolStringNot(BT_IsOn(kBtnDissolve)));
  } else if (std::strstr(path, "Auto Transition")) {
    Net_SendCommandF("put Snapshot@Snapshot@Attribute@Auto Transition#%X,%d,%d,%s", g.region_code, g.current,
                     g.current, BoolStringNot(BT_IsOn(kBtnAutoTrans)));
  } else if (std::strstr(path, "GPI Output")) {
    // Switching on starts with port 1, which the GPI knob can then change; switching off sends
    // "null", which ParseRegister reads as no port.
    Net_SendCommandF(BT_IsOn(kBtnGpi) ? "put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,null"
                                      : "put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,1",
                     g.region_code, g.current, g.current);
  }
}

void OnKnob(intptr_t knob, intptr_t value, intptr_t rounded) {
  // A zero third argument drops the event, and values outside the knob's limits are not sent.
  if (g.current <= 0 || !rounded) return;
  if (knob == kDurationKnob && value >= 0 && value <= kDurationMax)
    Net_SendCommandF("put Snapshot@Snapshot@Attribute@Duration#%X,%d,%d,%d", g.region_code, g.current, g.current,
                     static_cast<int32_t>(value));
  else if (knob == kGpiKnob && value >= kGpiPortMin && value <= kGpiPortMax)
    Net_SendCommandF("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%d", g.region_code, g.current, g.current,
                     static_cast<int32_t>(value));
}

// A whole decimal number 0..limit, else -1.
int32_t NumberIn(const char* text, int32_t limit) {
  // strtol would also take signs and leading blanks; asking for a digit first rules them out,
  // along with empty text.
  if (!text || text[0] < '0' || text[0] > '9') return -1;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  // "12a" fails on the rest of the text and "100" on a limit of 99; both give -1.
  if (*end != '\0' || n > limit) return -1;
  return static_cast<int32_t>(n);
}

// Register 0 is accepted and means none. Name and hold state are reset before the parse, so
// nothing of the previous register remains in them if the store has no text yet.
void OnCurrentRegister(const char* value) {
  const int32_t n = NumberIn(value, kLastRegister);
  if (n < 0) return;  // the store is indexed by it
  g.current = n;
  g.current_name[0] = '\0';
  g.current_empty = 1;
  HoldReset();
  if (g.current > 0) {
    const char* raw = RegList_SnapshotRaw(g.region_index, g.current - 1);
    if (raw) ParseRegister(raw);
  }
  AttributeEcho();
  ListRow();
  g.redraw = 1;
}

void OnBank(const char* value) {
  const int32_t n = NumberIn(value, kBanks - 1);
  if (n < 0) return;
  g.bank = n;
  // Slots are filled first because RefreshModes decides from them whether Delete and Rename are
  // possible.
  FillSlots();
  RefreshModes();
  AttributeEcho();
  ListRow();
}

void OnRegister(intptr_t region, intptr_t index) {
  // The index counts from 0, so 98 is register 99. Changes in other regions do not concern this
  // page.
  if (region != g.region_index || index < 0 || index >= kLastRegister) return;
  ParseRegister(RegList_SnapshotRaw(g.region_index, static_cast<int32_t>(index)));
  RefreshModes();
  AttributeEcho();
  ListRow();
}

// Drawing comes before the countdown, so even a long tick shows the pressed look once. With 40 ms
// ticks a 150 ms flash runs 110, 70, 30, 0, and the next tick draws the key released.
void OnTick(intptr_t elapsed) {
  if (g.redraw) DrawKeypad();
  for (SnapshotSlot& slot : g.slot) {
    if (slot.timer <= 0) continue;
    slot.timer -= static_cast<int32_t>(elapsed);
    if (slot.timer <= 0) {
      slot.timer = 0;
      g.redraw = 1;
    }
  }
  // DrawHold clears the dirty mark itself, so an item is drawn once per change.
  for (XptHoldItem& item : g.hold)
    if (item.dirty) DrawHold(item);
  for (XptHoldItem& item : g.hold) {
    if (item.timer <= 0) continue;
    item.timer -= static_cast<int32_t>(elapsed);
    if (item.timer <= 0) {
      item.timer = 0;
      item.dirty = 1;
    }
  }
}

}  // namespace

// ---- Page code -----------------------------------------------------------------------------------------

int32_t MeMiscSnapshot_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(a); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: {
      const char* value = reinterpret_cast<const char*>(b);
      if (MePath_Is(a, g.current_path)) OnCurrentRegister(value);
      else if (MePath_Is(a, g.bank_path)) OnBank(value);
      else if (MePath_Is(a, kFlexiDisplay)) {
        // Any other value, a null one included, switches back to names.
        g.show_numbers = value && std::strcmp(value, "Register No.") == 0 ? 1 : 0;
        g.redraw = 1;
      }
      break;
    }
    case LMSG_BTNSEL: OnButton(reinterpret_cast<const char*>(a)); break;
    case LMSG_KNOBVAR: OnKnob(a, b, c); break;
    case LMSG_REGISTER:
      // Other kinds of register share this message and are ignored.
      if (a == REGLIST_KIND_SNAPSHOT) OnRegister(b, c);
      break;
    default: break;
  }
  return 0;
}

// Opens the page for a nonzero argument and closes it for zero, returning 0 and 1 respectively.
int32_t MeMiscSnapshot_Create(int32_t on) {
  if (!on) {
    // Closing relies on the paths built when the page was opened, so that the same items are
    // removed that were added.
    Net_SendCommandF("remove %s", g.bank_path);
    Net_SendCommandF("remove  %s", g.current_path);
    Net_SendCommandF("remove %s", kFlexiDisplay);
    RegList_SetNotify(0);
    return 1;
  }
  RegList_SetNotify(1);
  // The region name goes into both item paths, so it has to be known before they are built.
  const MeSnapshotRegionRow* region = MeSnapshot_PageRegion(g.region, sizeof g.region);
  g.region_index = region ? region->index : -1;
  g.region_code = region ? region->mask : 0;

  std::snprintf(g.bank_path, sizeof g.bank_path, "Panel@Bank@Snapshot@%s", g.region);
  Net_SendCommandF("add %s", g.bank_path);
  std::snprintf(g.current_path, sizeof g.current_path, "Snapshot@Snapshot@Misc@%s@Current Register", g.region);
  Net_SendCommandF("add  %s", g.current_path);
  Net_SendCommandF("read  %s", g.current_path);
  Net_SendCommandF("add %s", kFlexiDisplay);

  // Must be set before the drawing and RefreshModes calls below, which read it to veil the keypad
  // and block the modes.
  g.inhibit_all = MePage_SideInactive();
  if (g.inhibit_all) {
    for (int32_t id : {kBtnDissolve, kBtnAutoTrans, kBtnGpi, kBtnStore, kBtnDelete, kBtnRename, kBtnBankSel})
      BT_SetInhibit(id, 1);
  }

  g.knob_mode = -1;
  g.store = g.del = g.rename = 0;
  // Bank 0 and no register are only starting values; OnBank and OnCurrentRegister replace them
  // when the items arrive.
  g.bank = 0;
  g.current = 0;
  g.current_name[0] = '\0';
  g.current_empty = 1;
  g.dissolve = kNoDissolve;
  g.auto_trans = 0;
  g.gpi = kNoGpi;
  g.rename_register = 0;

  // The hold items are only marked dirty here. The next tick draws them, on top of the group frame
  // that DrawBackgrounds puts down.
  HoldReset();
  DrawBackgrounds();
  FillSlots();
  RefreshModes();
  ListRow();
  g.redraw = 1;
  return 0;
}

const PageProcPair MeMiscSnapshotPair = {MeMiscSnapshot_Proc, MeMiscSnapshot_Create};
