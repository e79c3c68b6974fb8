// The control panel's pad of region keys (the ten-key pad), shared by the 10 Key Region Assign page
// and the Key Frame > Region Select page: the panel class, the region tables, the key records and
// the number strips drawn over the keys.
#pragma once
#include <cstdint>

constexpr int32_t TENKEY_KEYS = 22;        // keys of the largest pad
constexpr int32_t TENKEY_RECORDS = TENKEY_KEYS + 1;  // and the record of the All Select key after them
constexpr int32_t TENKEY_SLOTS = 4;        // regions a key holds
constexpr int32_t TENKEY_TEXT_SIZE = 16;   // region names and key labels, 15 characters
constexpr int32_t TENKEY_NUMBER_SIZE = 4;  // the key's number text
constexpr int32_t TENKEY_NO_REGION = 255;  // the code of "No Assign", an empty slot
constexpr uint8_t TENKEY_IN_USE_UNKNOWN = 255;

// Panel classes: the 22-key pad, the 12-key pad (panel model types 4, 8, 16, 32), and the Flexi Pad
// module (compact key module "43") with its 7 region-select and 15 memory-recall keys.
constexpr int32_t TENKEY_CLASS_22 = 0;
constexpr int32_t TENKEY_CLASS_12 = 1;
constexpr int32_t TENKEY_CLASS_FLEXI = 2;

// One region of a region table.
struct TenKeyRegionRow {
  char name[TENKEY_TEXT_SIZE];   // "M/E1", "No Assign"
  char label[TENKEY_TEXT_SIZE];  // the key's two-line label, "M/E\n  1"
  uint32_t code;                 // the panel region code
};

// One key of the pad. Both pages write these records; the fields keep this order.
struct TenKeyButton {
  char number[TENKEY_NUMBER_SIZE];               // "1" .. "22"
  char label[TENKEY_SLOTS][TENKEY_TEXT_SIZE];    // per slot, empty for no region
  char name[TENKEY_SLOTS][TENKEY_TEXT_SIZE];     // per slot, "No Assign" for no region
  int32_t count;                                 // slots holding a region, 0..4
  int32_t code[TENKEY_SLOTS];                    // per slot as received, TENKEY_NO_REGION for none
  int32_t mark[TENKEY_SLOTS];                    // All Select mode: the slot's region is selected
  int32_t packed[TENKEY_SLOTS];                  // the slot codes other than 255, front-packed
  uint8_t in_use[TENKEY_SLOTS];                  // per packed code: 1 in use by the key-frame effect
  int32_t lit;                                   // All Select mode: one of the key's regions is selected
};
// Index = key number - 1; the record just after the last key of a layout is its All Select key.
extern TenKeyButton TenKeyRecord[TENKEY_RECORDS];

// A key's box: a point is on it when left <= x < right and top <= y < bottom. The key's number
// band stands in the 14 rows above top.
struct TenKeyBox {
  int32_t top, left, right, bottom;
};
constexpr int32_t TENKEY_BAND_HEIGHT = 14;
// A pad of a panel class (and Flexi Pad area): its keys, and its All Select key (null for none).
struct TenKeyLayout {
  int32_t keys;
  const TenKeyBox* box;  // keys 1..keys at 0..keys-1
  const TenKeyBox* all_select;
  bool large;            // the Flexi Pad's 56-pixel memory-recall keys
};
// The 22-key pad, the 12-key pad, and the Flexi Pad's region-select (7) and memory-recall (15) keys.
extern const TenKeyLayout TenKeyLayout22, TenKeyLayout12, TenKeyLayout7, TenKeyLayout15;
// The layout of a class and Flexi Pad area; null for a class outside 0-2.
const TenKeyLayout* TenKey_LayoutOf(int32_t panel_class, int32_t area);

// The panel class the last init of a pad page stored; PnlTenKey_SelectLayout and
// PnlTenKey_DrawRegions read it.
extern int32_t TenKeyPanelClass;
// The 10 Key Region Assign page's Flexi Pad area (0 region select, 1 memory recall), which
// PnlTenKey_DrawRegions draws in class 2.
extern int32_t TenKeyPadArea;

// Set by PnlTenKey_SelectLayout: the first table (with MASTER) and the second (without), each with
// its count; a search covers entries 0..count inclusive.
extern const TenKeyRegionRow* TenKeyFirstTable;
extern int32_t TenKeyFirstCount;
extern const TenKeyRegionRow* TenKeySecondTable;
extern int32_t TenKeySecondCount;
// The rows of the two tables (each ends with "No Assign"), and the 10 Key Region Assign page's
// Region knob maximum.
extern int32_t TenKeyFirstRows, TenKeySecondRows, TenKeyKnobMax;

// 1 for panel model types 4, 8, 16 and 32; else 2 with a compact key module "43"; else 0.
int32_t PnlTenKey_PanelClass();
// Chooses the two region tables and their counts for the stored panel class (the MP2 forms, with a
// SUB row after each M/E and P/P, while MP2 is available). 0.
int32_t PnlTenKey_SelectLayout();
// Redraws the number strip over every key of the stored class's layout (class 2: of the stored
// area) from the key records and shows the strips row by row; nothing for another class. 0.
int32_t PnlTenKey_DrawRegions();
// The number band above one key: its number in white, its region count in amber between brackets.
void PnlTenKey_DrawBand(const TenKeyBox& box, const TenKeyButton& key);
// Shows the bands of a layout's keys, one strip per row of keys.
void PnlTenKey_ShowBands(const TenKeyLayout& layout);
