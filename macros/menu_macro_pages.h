// The menu-macro pages: Register Exec, the editor, the Lock, Copy, Delete and Rename range pages
// and the Options page, with their descriptor tables, page pairs and the editor's working-list
// edits.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- Page ids -----------------------------------------------------------------------------------

// Register Exec has a record of the Macro area (MENU_MACRO_EXEC_PAGE, macros/menu_macro.h).
// The editor: its keys request MENU_MACRO_EDITOR_REQUEST, which the page engine builds as the
// editor page, or as MENU_MACRO_EDITOR_OFF_PAGE while the editor is off.
constexpr uint32_t MENU_MACRO_EDITOR_PAGE = 0x71440002;
constexpr uint32_t MENU_MACRO_EDITOR_REQUEST = 0x71440102;
constexpr uint32_t MENU_MACRO_EDITOR_OFF_PAGE = 0x71440001;
// The range pages and the Options page, beside Register Exec in the Macro area.
constexpr uint32_t MENU_MACRO_LOCK_PAGE = 0x54320000;
constexpr uint32_t MENU_MACRO_COPY_PAGE = 0x54330000;
constexpr uint32_t MENU_MACRO_DELETE_PAGE = 0x54340000;
constexpr uint32_t MENU_MACRO_RENAME_PAGE = 0x54350000;
constexpr uint32_t MENU_MACRO_OPTIONS_PAGE = 0x54360000;

// A key of the menu-macro pages: 84 x 65 pixels from (x, y).
constexpr ButtonRecord MenuMacro_Key(int32_t id, const char* label, int32_t type, int32_t x, int32_t y,
                                     const char* item, const char* caption = nullptr) {
  return {id, label, caption, type, x, y, x + 83, y + 64, BT_GENERIC, {item}, KNOB_NONE, 0};
}

// ---- Register Exec ------------------------------------------------------------------------------

extern const ButtonRecord MenuMacroExecButtons[];
extern const ListRecord MenuMacroExecLists[];
extern const KnobRecord MenuMacroExecKnobs[];
extern const PageProcPair MenuMacroExecPagePair;
int32_t MenuMacroExec_Create(int32_t on);
int32_t MenuMacroExec_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- The editor ---------------------------------------------------------------------------------

extern const ButtonRecord MenuMacroRegButtons[];
extern const ListRecord MenuMacroRegLists[];
extern const KnobRecord MenuMacroRegKnobs[];
extern const PageProcPair MenuMacroRegPagePair;
int32_t MenuMacroReg_Create(int32_t on);
int32_t MenuMacroReg_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The working list becomes a copy of register reg's events.
int32_t MenuMacro_LoadWorking(int32_t reg);
// The Store keypad's answer (the register number): 0 stored and the editor off, 1 refused (the
// editor stays on and the page shows why at its next tick).
int32_t MenuMacro_StoreWorking(double value);
// Edits at the cursor: -1 when refused.
int32_t MenuMacro_InsertBefore();
int32_t MenuMacro_ModifyEvent();
int32_t MenuMacro_DeleteEvent();

// ---- Range pages and Options --------------------------------------------------------------------

extern const ButtonRecord MenuMacroLockButtons[];
extern const ButtonRecord MenuMacroCopyButtons[];
extern const ButtonRecord MenuMacroDeleteButtons[];
extern const ButtonRecord MenuMacroRenameButtons[];
extern const ButtonRecord MenuMacroOptionsButtons[];
extern const ListRecord MenuMacroLockLists[];    // the four-cell register list, a range marked
extern const ListRecord MenuMacroRangeLists[];   // the three-cell register list, a range marked
extern const ListRecord MenuMacroCopyLists[];    // sources and targets
extern const ListRecord MenuMacroRenameLists[];  // one register
extern const KnobRecord MenuMacroRangeKnobs[];
extern const KnobRecord MenuMacroCopyKnobs[];
extern const KnobRecord MenuMacroRenameKnobs[];
extern const KnobRecord MenuMacroOptionsKnobs[];
extern const PageProcPair MenuMacroLockPagePair;
extern const PageProcPair MenuMacroCopyPagePair;
extern const PageProcPair MenuMacroDeletePagePair;
extern const PageProcPair MenuMacroRenamePagePair;
extern const PageProcPair MenuMacroRegOptionsPagePair;
int32_t MenuMacroLock_Create(int32_t on);
int32_t MenuMacroLock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MenuMacroCopy_Create(int32_t on);
int32_t MenuMacroCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MenuMacroDelete_Create(int32_t on);
int32_t MenuMacroDelete_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MenuMacroRename_Create(int32_t on);
int32_t MenuMacroRename_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MenuMacroRegOptions_Create(int32_t on);
int32_t MenuMacroRegOptions_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The register lists of Register Exec and the range pages: per register its number, name and
// mark ("E" no events, "L" locked, " "), with the interval in seconds as a fourth cell when asked
// (which also sets every empty register's interval back to the default). Empty rows grey.
void MenuMacro_FillRegisterList(int32_t list, bool with_interval);

// Whether a widget message's item path (LMSG_BTNSEL's a) begins with the key's item.
bool MenuMacro_IsItem(intptr_t path, const char* item);
// The value of a knob's LMSG_KNOBFVAR (b points to it); 0 for none.
double MenuMacro_KnobValue(intptr_t value);
