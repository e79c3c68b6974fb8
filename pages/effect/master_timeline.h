// The Master Timeline pages (Store, Edit, Lock, Copy, Move, Swap, Delete, Rename): the 99 master
// timeline registers as the server reports them, the region key tables, the column groups of the
// register list, the state the eight pages share, the descriptor tables their records name and
// their page code.
#pragma once
#include <array>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Registers -----------------------------------------------------------------------------------------

constexpr int32_t MT_REGISTERS = 99;
// The effect regions a register assigns an effect register to (MasterTimelineField); swmenu4 has
// no ME5 and ME5 Sub.
constexpr int32_t MT_FIELDS = build::FourMe ? 41 : 43;
// A list value: number, name, two L/E marks, then the fields.
constexpr int32_t MT_VALUE_FIELDS = MT_FIELDS + 4;
constexpr int32_t MT_NAME_SIZE = 12;  // 11 characters
constexpr int32_t MT_LE_SIZE = 4;     // 3 characters

// Fields by region.
constexpr int32_t MT_FIELD_ME1 = 0, MT_FIELD_ME2 = 1, MT_FIELD_ME3 = 2, MT_FIELD_PP = 3, MT_FIELD_USR1 = 4,
                  MT_FIELD_DME1 = 12, MT_FIELD_PBUS = 20, MT_FIELD_GPI = 21, MT_FIELD_DEV1 = 22,
                  MT_FIELD_ME1_SUB = 34, MT_FIELD_ME2_SUB = 35, MT_FIELD_ME3_SUB = 36, MT_FIELD_PP_SUB = 37,
                  MT_FIELD_MCRO = 38, MT_FIELD_ME4 = 39, MT_FIELD_ME4_SUB = 40, MT_FIELD_ME5 = 41,
                  MT_FIELD_ME5_SUB = 42;

struct MasterTimelineRegister {
  char name[MT_NAME_SIZE];
  char le[MT_LE_SIZE];   // "E..." empty, "L..." locked
  int32_t reg[MT_FIELDS];  // the effect register of each field; 0 or less: none (negative: unassigned, kept)
};
// The registers by number - 1, as the server last reported them.
extern MasterTimelineRegister MasterTimelineTable[MT_REGISTERS];

// A key of the Edit page's grid: the field it assigns (-1 none) and its label.
struct MasterTimelineKey {
  int32_t field;
  const char* label;
};
constexpr int32_t MT_KEY_ROWS = 6, MT_KEY_COLUMNS = 8, MT_KEYS = MT_KEY_ROWS * MT_KEY_COLUMNS;
using MasterTimelineKeyTable = std::array<MasterTimelineKey, MT_KEYS>;
// The key tables without and with MP2: the defaults and the working copies the pages change
// while they are shown.
extern const MasterTimelineKeyTable MasterTimelineKeysDefault, MasterTimelineMp2KeysDefault;
extern MasterTimelineKeyTable MasterTimelineKeys, MasterTimelineMp2Keys;

// What the eight pages share for the whole run.
struct MasterTimelineState {
  int32_t current;  // 0-based, -1 none
  int32_t count;    // Num, 1-99; current + count <= 99 on the range pages
  int32_t group;    // the column group the lists show
  int32_t tabs_redraw;
  int32_t from, to;  // first registers of the two-list pages
  int32_t without_name;
};
extern MasterTimelineState MasterTimelineShared;

// Takes a value of "Effect@Master Timeline@Store/Recall@List" into the table and list 1's row of
// its register (and lists 1 and 2 of the two-list pages): the register index, -1 when the value is
// refused (fewer fields or a number outside 1-99; nothing changes).
int32_t MasterTimeline_ParseListValue(const char* value);
// The row look of a register in lists 1 and 2: dimmed while it is empty.
void MasterTimeline_SetRowLook(int32_t index);
// The 99 rows of the 13-column list for the shown column group, and the group tabs' redraw.
int32_t MasterTimeline_FillList();
// The group tabs and the caption band over the list, when asked for.
int32_t MasterTimeline_DrawGroupTabs();
// A press on a group tab: its group shown and the list refilled (1), else 0.
int32_t MasterTimeline_PressGroupTab(int32_t x, int32_t y);
// DME1's model setting 5 (5 or 7 in swmenu4) takes DME3 and DME4 out of the list pages' table.
void MasterTimeline_EnterListKeys();
void MasterTimeline_LeaveListKeys();

// ---- Records -----------------------------------------------------------------------------------------------

extern const TabRecord MasterTimelineTabs[];
extern const ListRecord MasterTimelineStoreLists[];   // one register at a time
extern const ListRecord MasterTimelineRangeLists[];   // Lock, Delete: a range with the ALL key
extern const ListRecord MasterTimelinePairLists[];    // Copy, Move, Swap
extern const ButtonRecord MasterTimelineStoreButtons[], MasterTimelineEditButtons[], MasterTimelineLockButtons[],
    MasterTimelineCopyButtons[], MasterTimelineMoveButtons[], MasterTimelineSwapButtons[],
    MasterTimelineDeleteButtons[], MasterTimelineRenameButtons[];
extern const KnobRecord MasterTimelineRegisterKnobs[];  // Master Reg
extern const KnobRecord MasterTimelineRangeKnobs[];     // Master Reg, Num
extern const KnobRecord MasterTimelineCopyKnobs[];      // From Reg, To Reg, Num
extern const KnobRecord MasterTimelineSwapKnobs[];      // Left Reg, Right Reg, Num
extern const PageProcPair MasterTimelineStorePagePair, MasterTimelineEditPagePair, MasterTimelineLockPagePair,
    MasterTimelineCopyPagePair, MasterTimelineMovePagePair, MasterTimelineSwapPagePair,
    MasterTimelineDeletePagePair, MasterTimelineRenamePagePair;

// ---- Store and Edit ------------------------------------------------------------------------------------

int32_t MasterTimelineStorePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineStorePage_Init(int32_t on);
int32_t MasterTimelineEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineEditPage_Init(int32_t on);

// The Edit page's state: the register being edited, its contents before the last Store, the
// keys' selection and flash timers.
struct MasterTimelineEditState {
  MasterTimelineRegister edit, undo;
  int32_t selected[MT_KEYS];
  int32_t flash[MT_KEYS];
  int32_t swr_all_flash, all_flash;
  int32_t first;   // the field of the first selected key with a region, -1 none
  int32_t assign;  // the Effect Reg knob is up
  int32_t stored;  // a Store was sent since the register was loaded
  int32_t header_redraw, grid_redraw;
};
extern MasterTimelineEditState MasterTimelineEdit;

// The Assign lamp and inhibit, the Effect Reg knob and the Undo inhibit from the selection.
int32_t MasterTimelineEdit_UpdateAssign();
// The Edit page's grid: its key tables prepared for the system, a key pressed (1 when the press
// was on a key of the grid or an ALL key).
int32_t MasterTimelineEdit_Press(int32_t x, int32_t y);

// ---- Lock, Copy, Move, Swap, Delete, Rename --------------------------------------------------------

int32_t MasterTimelineLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineLockPage_Init(int32_t on);
int32_t MasterTimelineCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineCopyPage_Init(int32_t on);
int32_t MasterTimelineMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineMovePage_Init(int32_t on);
int32_t MasterTimelineSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineSwapPage_Init(int32_t on);
int32_t MasterTimelineDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineDeletePage_Init(int32_t on);
int32_t MasterTimelineRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterTimelineRenamePage_Init(int32_t on);
