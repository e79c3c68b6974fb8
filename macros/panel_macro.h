// The control panels' macros: the register pages (Lock, Copy, Delete, Rename) with the upload of
// an off-line edit, the Attachment page, the MACRO Timeline pages and the On Line Edit page, with
// the page ids, the descriptor tables, the page pairs and the state the pages and editors share.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Page ids -----------------------------------------------------------------------------------

// The register pages have no records; the editors return to Lock, Delete and Rename by these ids.
constexpr uint32_t MACRO_REG_LOCK_PAGE = 0x54120000;
constexpr uint32_t MACRO_REG_COPY_PAGE = 0x54130000;
constexpr uint32_t MACRO_REG_DELETE_PAGE = 0x54160000;
constexpr uint32_t MACRO_REG_RENAME_PAGE = 0x54170000;
constexpr uint32_t MACRO_ATTACHMENT_PAGE = 0x54210000;
constexpr uint32_t MACRO_TIMELINE_ASSIGN_PAGE = 0x54410000;
constexpr uint32_t MACRO_TIMELINE_REWIND_PAGE = 0x54410001;  // has a record in MacroPages[]
// The File > Macro pages: the macro file page, On Line Edit and the off-line editor.
constexpr uint32_t MACRO_FILE_PAGE = 0x71420001;
constexpr uint32_t MACRO_ONLINE_EDIT_PAGE = 0x71420002;
constexpr uint32_t MACRO_OFFLINE_EDIT_PAGE = 0x71420003;

constexpr int32_t PANEL_MACRO_REGISTERS = 250;
constexpr int32_t PANEL_MACRO_NAME_SIZE = 12;  // 11 characters
// The region of the panel macros: the one cell of region kind 21 ("MACRO"). Its code is that
// cell's, 512; the effect tables' MACRO code 0x170 is no cell of this table, so asking for it would
// always answer "unavailable".
constexpr int32_t PANEL_MACRO_REGION_KIND = 21;
constexpr int32_t PANEL_MACRO_REGION_CODE = 512;

// ---- State shared by the register pages and the editors ----------------------------------------

struct PanelMacroState {
  int32_t first;          // first register of the range, 1..250
  int32_t count;          // range count, 1..250
  int32_t copy_source, copy_target;
  int32_t without_name;   // the Copy page's W/o Name option
  int32_t edit_mode;      // "Macro@Reg@On Line Edit@Macro Edit Mode" reported "true"
  int32_t recalled;       // "Macro@Reg@On Line Edit@Recall" reported, 0 none
  // The off-line edit: the register whose file the editor has (or had) and its name.
  int32_t offline_register;
  char offline_name[PANEL_MACRO_NAME_SIZE];
  int32_t offline_flag;   // the edit came from the register pages: the file page goes back to Register
  // A page to go to once the edited file is on the panel (0 none).
  uint32_t after_upload_page;
};
extern PanelMacroState PanelMacro;

// On Line Edit: the register it edits (1..250) and the names of registers 1..99 (row n - 1 holds
// register n), filled by the page that opens it together with MenuMacroEditFlag.
constexpr int32_t ONLINE_EDIT_NAMES = 99;
constexpr int32_t ONLINE_EDIT_NAME_SIZE = 64;
extern int32_t MacroEditRegister;
extern char MacroEditNames[ONLINE_EDIT_NAMES][ONLINE_EDIT_NAME_SIZE];

// ---- Register pages -----------------------------------------------------------------------------

extern const ButtonRecord MacroRegLockButtons[];
extern const ButtonRecord MacroRegCopyButtons[];
extern const ButtonRecord MacroRegDeleteButtons[];
extern const ButtonRecord MacroRegRenameButtons[];
extern const ListRecord MacroRegRangeLists[];
extern const ListRecord MacroRegCopyLists[];
extern const ListRecord MacroRegRenameLists[];
extern const KnobRecord MacroRegRangeKnobs[];
extern const KnobRecord MacroRegCopyKnobs[];
extern const KnobRecord MacroRegRenameKnobs[];
extern const PageProcPair MacroRegLockPagePair;
extern const PageProcPair MacroRegCopyPagePair;
extern const PageProcPair MacroRegDeletePagePair;
extern const PageProcPair MacroRegRenamePagePair;
int32_t MacroRegLock_Create(int32_t on);
int32_t MacroRegLock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MacroRegCopy_Create(int32_t on);
int32_t MacroRegCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MacroRegDelete_Create(int32_t on);
int32_t MacroRegDelete_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MacroRegRename_Create(int32_t on);
int32_t MacroRegRename_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Uploads the off-line editor's file to the panel as PNL_<register>.PMR when one is waiting.
void MacroEdit_PathSet();
// Key 1's label: the macro region's label, or "Not\nSelected" while it is unavailable.
const char* PanelMacro_RegionLabel();
// The register's name as the register list shows it ("" for none), 1..250.
const char* PanelMacro_Name(int32_t reg);

// ---- Attachment ---------------------------------------------------------------------------------

extern const ButtonRecord MacroAttachmentButtons[];
extern const ListRecord MacroAttachmentLists[];
extern const KnobRecord MacroAttachmentKnobs[];
extern const PageProcPair MacroAttachmentPagePair;
int32_t MacroAttachment_Create(int32_t on);
int32_t MacroAttachment_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The name tables of the attached buttons (macros/macro_attachment_names.cpp).
struct AttachModule {
  uint8_t code;
  uint8_t id;    // high nibble the block: 0 P/P, 1..5 M/E-1..5, 9 Aux, other Others
  uint8_t kind;  // low nibble the naming rule, 0x80 the module's variant
  const char* name;
};
constexpr int32_t ATTACH_MODULES = build::FourMe ? 63 : 66;
extern const AttachModule AttachModuleTable[ATTACH_MODULES];
const AttachModule* Attach_FindModule(int32_t code);
// Writes the button's name (at most 48 characters) into out; false when the button is not in the
// tables.
constexpr int32_t ATTACH_BUTTON_NAME_SIZE = 49;
bool Attach_ButtonName(const AttachModule& module, uint16_t button, uint16_t sub, bool pair_mode, uint16_t pair,
                       uint16_t partner, char* out);
// Transition modules compare the sub code's low byte first.
bool Attach_IsTransitionModule(int32_t code);

// ---- MACRO Timeline -----------------------------------------------------------------------------

extern const ButtonRecord MacroTimelineAssignButtons[];
extern const ButtonRecord MacroTimelineRewindButtons[];
extern const ListRecord MacroTimelineLists[];
extern const KnobRecord MacroTimelineKnobs[];
extern const PageProcPair MacroTimelineAssignPagePair;
extern const PageProcPair MacroTimelineRewindPagePair;
int32_t MacroTimelineAssign_Create(int32_t on);
int32_t MacroTimelineAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MacroTimelineRewind_Create(int32_t on);
int32_t MacroTimelineRewind_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- On Line Edit -------------------------------------------------------------------------------

extern const ButtonRecord MacroOnLineEditButtons[];
extern const ListRecord MacroOnLineEditLists[];
extern const KnobRecord MacroOnLineEditKnobs[];
extern const PageProcPair MacroOnLineEditPagePair;
int32_t MacroOnLineEdit_Create(int32_t on);
int32_t MacroOnLineEdit_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Reads one "Current Work Register Event Data" value into the event store; -1 when dropped.
int32_t MacroEdit_SplitWords(const char* value);

// ---- The off-line editor (File > Macro > Off Line Edit, no record) -----------------------------

extern const ButtonRecord MacroOffLineEditButtons[];
extern const ListRecord MacroOffLineEditLists[];
extern const KnobRecord MacroOffLineEditKnobs[];
extern const PageProcPair MacroOffLineEditPagePair;
int32_t MacroOffLineEdit_Create(int32_t on);
int32_t MacroOffLineEdit_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
