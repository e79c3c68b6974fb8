// The module key machine of Engineering Setup > Panel > Config > Link/Program Button: a drawing of one
// control-panel module's keys with their numbers and the short labels of their functions, a function
// list and knob, and Set, Clear and Default for the picked key; the server's reports relabel the keys.
// Its pages here are Device Control Module, Fade To Black Module and DSK/FTB Module (swmenu5); the
// Joystick/Trackball, Menu Panel, Multi Function and key delegation pages reuse its parts.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "kit/draw.h"
#include "pages/setup_panel/eng_panel.h"

constexpr RgbColor MODKEY_BACKGROUND = 0x100E18;
constexpr RgbColor MODKEY_INK = 0xFFFFFF;
constexpr RgbColor MODKEY_SELECTED_INK = 0x00DDD4;
constexpr int32_t MODKEY_FONT = 3;
constexpr int32_t MODKEY_MAX_KEYS = 16;
constexpr int32_t MODKEY_LABEL_SIZE = 25;  // the longest key label (24) and its end
constexpr const char* MODKEY_NO_ASSIGN = "NO ASSIGN";

// Inclusive corners; a touch hits a key when x0 <= x < x1 and y0 <= y < y1.
struct ModKeyBox {
  int32_t x0, y0, x1, y1;
};
// The first box holding the point, -1 for none.
int32_t ModKey_HitIndex(const ModKeyBox* boxes, int32_t count, int32_t x, int32_t y);

// A function a key can carry: the list text, the value sent and reported, the key's label ("\n"
// breaks lines) and, on Fade To Black with MP2, the shift list text. A table ends with the
// "NO ASSIGN" row, which is never listed but matches reports.
struct ModFunction {
  const char* label;
  const char* name;
  const char* panel;
  const char* shift;
};
constexpr ModFunction MODKEY_NO_ASSIGN_ROW = {MODKEY_NO_ASSIGN, MODKEY_NO_ASSIGN, "", ""};
// The first row of rows (the "NO ASSIGN" row included) whose name is the value, -1 for none.
int32_t ModKey_FindFunction(const ModFunction* table, int32_t rows, const char* value);
// Fills list rows 0..listed-1 with "1" .. and the list texts (and the shift texts in column 2 when
// asked).
void ModKey_FillList(int32_t list, const ModFunction* table, int32_t listed, bool shift = false);

// The key number that follows the prefix in a reported path, when it is lo..hi (a refused number is
// logged); false for another path.
bool ModKey_ReadKey(const char* what, const char* path, const char* prefix, int32_t lo, int32_t hi,
                    int32_t* key);

// One key's face: the image at the key's corner and the label centred in the label box; not shown
// until the caller updates the screen.
void ModKey_DrawFace(const ModKeyBox& key, int32_t image, const ModKeyBox& label_box, const char* label,
                     RgbColor ink);
// A key number centred in its band, font 3, white; not shown until updated.
void ModKey_DrawNumber(const ModKeyBox& band, const char* number);
// The arrow from the drawing to the list.
void ModKey_DrawArrow(int32_t x, int32_t y);

// The Set (49), Clear (50) and Default (51) buttons of a module page: LOCAL items that reach the
// page code, which sends for the selected key.
#define MODKEY_SETTING_BUTTON(id, label, local, part) PnlButton(id, BT_MOMENTARY, label, nullptr, local part "#*")
#define MODKEY_SET_CLEAR_DEFAULT(local)                                                          \
  MODKEY_SETTING_BUTTON(49, "Set", local, "@Set"), MODKEY_SETTING_BUTTON(50, "Clear", local, "@Clear"), \
      MODKEY_SETTING_BUTTON(51, "Default", local, "@Default")

// One key of a module: its number in the item paths and the label of its function.
struct ModKey {
  char number[4];
  char label[MODKEY_LABEL_SIZE];
};

enum ModKeyInset : int32_t {
  MODKEY_INSET_DEVICE,  // (4, 6) "DEV" and "FM" labels, (3, 6) "SBOX", else (1, 5); 2 more selected
  MODKEY_INSET_FADER,   // (1, -1), the same selected
  MODKEY_INSET_DSK,     // (7, 11) "DSK" labels, else (9, 11); 2 more selected
};

// What tells one module from another.
struct ModKeyMember {
  const char* base;        // the module's item path
  const char* key_part;    // between the base and "@<number>": "" or "@Set"
  const char* what;        // for log lines
  int32_t keys;            // 1..MODKEY_MAX_KEYS
  int32_t first_number;    // the number text of key 0 (0 or 1)
  const ModKeyBox* boxes;  // keys entries
  int32_t label_length;    // labels are cut to this many characters
  ModKeyInset inset;
  bool fader_number_band;  // (x0, y0 - 14, x1 - 1, y0) instead of (x0 + 2, y0 - 14, x1, y0)
  bool empty_unmatched;    // a report naming no function empties the label (else it is ignored)
};

// The keys of one module and the key picked among them.
struct ModKeySet {
  ModKey key[MODKEY_MAX_KEYS];
  int32_t selected;
  int32_t list_row;
};

// "<word> <base><key part>@<n>" for every key of the module.
void ModKeys_Subscribe(const ModKeyMember& m, const char* word);
// Number texts from the member, labels empty.
void ModKeys_Reset(const ModKeyMember& m, ModKeySet* set);
// Draws and shows one key, selected or not.
void ModKeys_DrawKey(const ModKeyMember& m, const ModKeySet& set, int32_t i, bool selected);
// The key's number band.
ModKeyBox ModKeys_NumberBand(const ModKeyMember& m, int32_t i);
// A reported value for the module: the key it relabels (-1 when the path is not the module's, the
// key is outside the module, or the value names no function and the member ignores such values).
int32_t ModKeys_Report(const ModKeyMember& m, ModKeySet* set, const ModFunction* functions, int32_t rows,
                       const char* path, const char* value);
// Set (the function's name), Clear and Default for the set's selected key.
void ModKeys_SendSet(const ModKeyMember& m, const ModKeySet& set, const char* name);
void ModKeys_SendClear(const ModKeyMember& m, const ModKeySet& set);
void ModKeys_SendDefault(const ModKeyMember& m);

// The function tables the Joystick/Trackball page shares with Device Control: the device, clip and
// loop functions, built on first use.
const ModFunction* ModKey_DeviceFunctions(int32_t* rows);

// Device Control Module 0x73210016, Fade To Black Module 0x73210013, DSK/FTB Module 0x73210014.
extern const ListRecord DevCtrlModuleLists[];
extern const ButtonRecord DevCtrlModuleButtons[];
extern const KnobRecord DevCtrlModuleKnobs[];
extern const PageProcPair DevCtrlModulePair;
extern const ButtonRecord FtbModuleButtons[];
extern const PageProcPair FtbModulePair;
extern const ListRecord DskFtbModuleLists[];
extern const ButtonRecord DskFtbModuleButtons[];
extern const KnobRecord DskFtbModuleKnobs[];
extern const PageProcPair DskFtbModulePair;

// Entry (1) subscribes the keys, fills the list and draws the module; leaving (0) removes the keys.
int32_t EsPnlConfigPgmBtnDevCtrlModule_Create(int32_t on);
int32_t EsPnlConfigPgmBtnDevCtrlModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsPnlConfigPgmBtnFtbModule_Create(int32_t on);
int32_t EsPnlConfigPgmBtnFtbModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsPnlConfigPgmBtnDskFtbModule_Create(int32_t on);
int32_t EsPnlConfigPgmBtnDskFtbModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
