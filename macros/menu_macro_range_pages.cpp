// The Menu Macro > Register Lock, Copy, Delete and Rename pages, which act on a range of registers
// (one register for Rename), and the Options page with the recorder's and player's options.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"

// ---- Descriptor tables ----------------------------------------------------------------------------

namespace {
// Every key of these pages sits in the bottom row.
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x, const char* item,
                           const char* caption = nullptr) {
  return MenuMacro_Key(id, label, type, x, 448, item, caption);
}
constexpr const char kEditJump[] = "#71440102";
}  // namespace

const ButtonRecord MenuMacroLockButtons[] = {
    Key(49, "Lock", BT_TOGGLE, 112, "LOCAL@Menu Macro@Register@Lock@Lock#*"),
    Key(54, "Menu\nMacro\nEdit", BT_JUMP, 602, kEditJump),
    {-1},
};
const ButtonRecord MenuMacroCopyButtons[] = {
    Key(49, "Copy", BT_MOMENTARY, 112, "LOCAL@Menu Macro@Register@Copy@Copy#*"),
    Key(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Menu Macro@Register@Copy@W/o Name#*"),
    {-1},
};
const ButtonRecord MenuMacroDeleteButtons[] = {
    Key(49, "Delete", BT_MOMENTARY, 112, "LOCAL@Menu Macro@Register@Delete@Delete#*"),
    Key(54, "Menu\nMacro\nEdit", BT_JUMP, 602, kEditJump),
    {-1},
};
const ButtonRecord MenuMacroRenameButtons[] = {
    Key(49, "Rename", BT_JUMP_KEY, 112, "LOCAL@Menu Macro@Register@Rename@Rename#*"),
    Key(54, "Menu\nMacro\nEdit", BT_JUMP, 602, kEditJump),
    {-1},
};
const ButtonRecord MenuMacroOptionsButtons[] = {
    Key(49, "Pause\nAutoIns", BT_TOGGLE, 112, "LOCAL@Menu Macro@Reg@Pause Auto Insert#*"),
    Key(50, "Run\nRecycle", BT_TOGGLE, 210, "LOCAL@Menu Macro@Reg@Recycle#*"),
    Key(52, "Current\nEvent", BT_SELECT, 406, "LOCAL@Menu Macro@Reg@Event#0", "Event Counter Status"),
    Key(53, "ALL Event", BT_SELECT, 504, "LOCAL@Menu Macro@Reg@Event#1", "Event Counter Status"),
    Key(54, "Event Wait\nPause Time", BT_TOGGLE, 602, "LOCAL@Menu Macro@Reg@Pause Time#*"),
    {-1},
};

// Register lists: the range lists mark rows themselves and report their ALL key.
const ListRecord MenuMacroLockLists[] = {
    {1, 4, 11, 100, 98, {"No", "Name", "", "Int."}, {40, 110, 30, 60}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {0},
};
const ListRecord MenuMacroRangeLists[] = {
    {1, 3, 11, 100, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {0},
};
const ListRecord MenuMacroCopyLists[] = {
    {1, 3, 11, 100, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {2, 3, 11, 420, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {0},
};
const ListRecord MenuMacroRenameLists[] = {
    {1, 3, 11, 100, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 98, 363, 0},
    {0},
};

const KnobRecord MenuMacroRangeKnobs[] = {
    {1, "Register", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {3, "Num", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob2", 1},
    {0},
};
const KnobRecord MenuMacroCopyKnobs[] = {
    {1, "From Reg", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {2, "To Reg", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob1", 1},
    {3, "Num", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob2", 1},
    {0},
};
const KnobRecord MenuMacroRenameKnobs[] = {
    {1, "Register", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {0},
};
const KnobRecord MenuMacroOptionsKnobs[] = {
    {4, "Pause Time", 1, 0.0, 60.0, "Panel@Common@Knob3", 0.1},
    {0},
};

const PageProcPair MenuMacroLockPagePair = {MenuMacroLock_Proc, MenuMacroLock_Create};
const PageProcPair MenuMacroCopyPagePair = {MenuMacroCopy_Proc, MenuMacroCopy_Create};
const PageProcPair MenuMacroDeletePagePair = {MenuMacroDelete_Proc, MenuMacroDelete_Create};
const PageProcPair MenuMacroRenamePagePair = {MenuMacroRename_Proc, MenuMacroRename_Create};
const PageProcPair MenuMacroRegOptionsPagePair = {MenuMacroRegOptions_Proc, MenuMacroRegOptions_Create};

// ---- The range pages ----------------------------------------------------------------------------------

namespace {

constexpr int32_t kFirstKnob = 1, kTargetKnob = 2, kCountKnob = 3, kPauseKnob = 4;
constexpr int32_t kOperationKey = 49, kEditKey = 54;
constexpr int32_t kSelectMiddle = 3;  // List_SelectRange: the range in the middle of the list
constexpr intptr_t kQuestionIcon = 1;
constexpr RgbColor kArrowColour = 0xFFFFFF;

constexpr const char kLockItem[] = "LOCAL@Menu Macro@Register@Lock@Lock";
constexpr const char kCopyItem[] = "LOCAL@Menu Macro@Register@Copy@Copy";
constexpr const char kWithoutNameItem[] = "LOCAL@Menu Macro@Register@Copy@W/o Name";
constexpr const char kDeleteItem[] = "LOCAL@Menu Macro@Register@Delete@Delete";
constexpr const char kRenameItem[] = "LOCAL@Menu Macro@Register@Rename@Rename";
constexpr const char kCopyQuestion[] =
    "This operation will cause the data to be\noverwritten in the register.\n\nContinue?";

MenuMacroEngineState& S = MenuMacroState;

// A refill asked for by the register operations (rename, delete) or by the page itself.
int32_t g_refresh = 0;

// How a one-list page differs from the Lock page.
struct RangePage {
  bool with_interval;  // the four-cell list
  bool range;          // a range of registers (else one)
  bool posts_lock;
};
constexpr RangePage kLockPage = {true, true, true};
constexpr RangePage kDeletePage = {false, true, false};
constexpr RangePage kRenamePage = {false, false, false};

// A range from first over count registers, moved back so that it ends at 99.
int32_t KeepInside(int32_t first, int32_t count) {
  return std::clamp(first, 1, MENU_MACRO_REGISTERS - count + 1);
}

void ShowRange(int32_t list, int32_t first, int32_t count) {
  List_SelectRange(list, first - 1, count, kSelectMiddle);
  List_SetAll(list, count >= MENU_MACRO_REGISTERS ? 1 : 0);
  List_Refresh(list);
}

void SetEditKey() {
  BT_SetInhibit(kEditKey, MenuMacroEditorOn && S.selected_register != S.current_register ? 1 : 0);
}

void FillRangePage(const RangePage& page) {
  MenuMacro_FillRegisterList(1, page.with_interval);
  const int32_t count = page.range ? std::clamp(S.range_count, 1, MENU_MACRO_REGISTERS) : 1;
  if (page.range) S.range_count = count;
  S.selected_register = KeepInside(S.selected_register, count);
  NB_SetVar(kFirstKnob, S.selected_register);
  if (page.range) {
    NB_SetVar(kCountKnob, count);
    ShowRange(1, S.selected_register, count);
  } else {
    List_SetCurrentRow(1, S.selected_register - 1);
    List_Refresh(1);
  }
  if (page.posts_lock) {
    const MenuMacroRegister& r = MenuMacroRegisters[S.selected_register - 1];
    Local_PostF("%s#%s", kLockItem, BoolString(r.events && r.lock == 1));
  }
  SetEditKey();
}

void EnterRangePage(const RangePage& page) {
  g_refresh = 0;
  MenuMacro_InitNames();
  MenuMacro_CopyInfo();
  FillRangePage(page);
}

bool InRange(intptr_t value) { return value >= 1 && value <= MENU_MACRO_REGISTERS; }

// The ALL key of a range list: the whole list, or back to one register.
void ToggleAll() { S.range_count = S.range_count < MENU_MACRO_REGISTERS ? MENU_MACRO_REGISTERS : 1; }

// The messages the one-list pages share; their own keys are handled by their procs.
void RangeProc(const RangePage& page, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK:
      if (g_refresh) {
        g_refresh = 0;
        FillRangePage(page);
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < MENU_MACRO_REGISTERS) {
        S.selected_register = static_cast<int32_t>(b) + 1;
        g_refresh = 1;
      }
      break;
    case LMSG_KNOBVAR:
      if (!InRange(b)) break;
      if (a == kFirstKnob) S.selected_register = static_cast<int32_t>(b);
      else if (a == kCountKnob && page.range) S.range_count = static_cast<int32_t>(b);
      else break;
      g_refresh = 1;
      break;
    case LMSG_LISTFLASH:
      if (a == 1 && page.range) {
        ToggleAll();
        g_refresh = 1;
      }
      break;
    default: break;
  }
}

// ---- Copy ----

// Commands of all registers once the source range is copied onto the target range (locks and
// empty sources not taken into account).
int64_t TotalAfterCopy() {
  int64_t total = 0;
  for (int32_t reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) {
    const int32_t j = reg - S.copy_target;
    const bool target = j >= 0 && j < S.range_count;
    total += MenuMacroRegisters[(target ? S.copy_source + j : reg) - 1].command_count;
  }
  return total;
}

bool TargetsHoldEvents() {
  for (int32_t j = 0; j < S.range_count; ++j)
    if (MenuMacroRegisters[S.copy_target + j - 1].events) return true;
  return false;
}

void DrawArrow() {
  Fill_Rect(385, 258, 398, 265, kArrowColour);
  for (int32_t i = 0; i < 12; ++i) Draw_VLine(399 + i, 250 + i, 24 - 2 * i, kArrowColour);
  Screen_UpdateRect(385, 250, 411, 273);
}

void FillCopyPage() {
  const int32_t count = std::clamp(S.range_count, 1, MENU_MACRO_REGISTERS);
  S.range_count = count;
  S.copy_source = KeepInside(S.copy_source, count);
  S.copy_target = KeepInside(S.copy_target, count);
  MenuMacro_FillRegisterList(1, false);
  MenuMacro_FillRegisterList(2, false);
  NB_SetVar(kFirstKnob, S.copy_source);
  NB_SetVar(kTargetKnob, S.copy_target);
  NB_SetVar(kCountKnob, count);
  ShowRange(1, S.copy_source, count);
  ShowRange(2, S.copy_target, count);
  BT_SetInhibit(kOperationKey, TotalAfterCopy() < MENU_MACRO_MAX_COMMANDS ? 0 : 1);
  DrawArrow();
}

int32_t CopyYes(intptr_t) {
  MenuMacro_CopyRange();
  g_refresh = 1;
  return 0;
}

void PostWithoutName() { Local_PostF("%s#%s", kWithoutNameItem, BoolString(S.without_name)); }

// ---- Options ----

constexpr const char kPauseAutoInsertItem[] = "LOCAL@Menu Macro@Reg@Pause Auto Insert";
constexpr const char kRecycleItem[] = "LOCAL@Menu Macro@Reg@Recycle";
constexpr const char kPauseTimeItem[] = "LOCAL@Menu Macro@Reg@Pause Time";
constexpr const char kEventItem[] = "LOCAL@Menu Macro@Reg@Event";

// The options the page switches, each with its key's item.
struct Option {
  const char* item;
  int32_t MenuMacroEngineState::*flag;
};
constexpr Option kOptions[] = {
    {kPauseAutoInsertItem, &MenuMacroEngineState::pause_auto_insert},
    {kRecycleItem, &MenuMacroEngineState::recycle},
    {kPauseTimeItem, &MenuMacroEngineState::pause_time_wait},
};

void PostOption(const Option& option) { Local_PostF("%s#%s", option.item, BoolString(S.*option.flag)); }
void PostEventCounter() { Local_PostF("%s#%d", kEventItem, S.event_counter); }

}  // namespace

int32_t MenuMacroPages_Refresh() {
  g_refresh = 1;
  return 0;
}

int32_t MenuMacroLock_Create(int32_t on) {
  if (on) EnterRangePage(kLockPage);
  return 0;
}

int32_t MenuMacroLock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && MenuMacro_IsItem(a, kLockItem)) {
    MenuMacro_ToggleLockRange();
    g_refresh = 1;
  }
  RangeProc(kLockPage, code, a, b);
  return 0;
}

int32_t MenuMacroDelete_Create(int32_t on) {
  if (on) EnterRangePage(kDeletePage);
  return 0;
}

int32_t MenuMacroDelete_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && MenuMacro_IsItem(a, kDeleteItem))
    MenuMacro_ConfirmDelete(S.selected_register - 1, S.range_count);
  RangeProc(kDeletePage, code, a, b);
  return 0;
}

int32_t MenuMacroRename_Create(int32_t on) {
  if (on) EnterRangePage(kRenamePage);
  return 0;
}

int32_t MenuMacroRename_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && MenuMacro_IsItem(a, kRenameItem)) MenuMacro_Rename(S.selected_register - 1);
  RangeProc(kRenamePage, code, a, b);
  return 0;
}

int32_t MenuMacroCopy_Create(int32_t on) {
  if (!on) {
    // The copies are written once, when the page is left.
    for (int32_t i = 0; i < MENU_MACRO_REGISTERS; ++i) MenuMacro_Save(i);
    return 0;
  }
  g_refresh = 0;
  MenuMacro_InitNames();
  MenuMacro_CopyInfo();
  PostWithoutName();
  FillCopyPage();
  return 0;
}

int32_t MenuMacroCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g_refresh) {
        g_refresh = 0;
        FillCopyPage();
      }
      break;
    case LMSG_BTNSEL:
      if (MenuMacro_IsItem(a, kCopyItem)) {
        if (!TargetsHoldEvents()) CopyYes(0);
        else Box_Open(BOX_QUESTION, "Menu Macro Copy", kQuestionIcon, BoxArg(kCopyQuestion), BoxArg(CopyYes), 0);
      } else if (MenuMacro_IsItem(a, kWithoutNameItem)) {
        S.without_name = S.without_name ? 0 : 1;
        PostWithoutName();
      }
      break;
    case LMSG_LISTSEL:
      if ((a == 1 || a == 2) && b >= 0 && b < MENU_MACRO_REGISTERS) {
        (a == 1 ? S.copy_source : S.copy_target) = static_cast<int32_t>(b) + 1;
        g_refresh = 1;
      }
      break;
    case LMSG_KNOBVAR:
      if (!InRange(b)) break;
      if (a == kFirstKnob) S.copy_source = static_cast<int32_t>(b);
      else if (a == kTargetKnob) S.copy_target = static_cast<int32_t>(b);
      else if (a == kCountKnob) S.range_count = static_cast<int32_t>(b);
      else break;
      g_refresh = 1;
      break;
    case LMSG_LISTFLASH:
      if (a == 1 || a == 2) {
        ToggleAll();
        g_refresh = 1;
      }
      break;
    default: break;
  }
  return 0;
}

int32_t MenuMacroRegOptions_Create(int32_t on) {
  if (!on) return 0;
  for (const Option& option : kOptions) PostOption(option);
  PostEventCounter();
  NB_SetVar(kPauseKnob, S.pause_time);
  return 0;
}

int32_t MenuMacroRegOptions_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_KNOBFVAR && a == kPauseKnob) {
    S.pause_time = MenuMacro_KnobValue(b);
    return 0;
  }
  if (code != LMSG_BTNSEL) return 0;
  for (const Option& option : kOptions) {
    if (!MenuMacro_IsItem(a, option.item)) continue;
    S.*option.flag = S.*option.flag ? 0 : 1;
    PostOption(option);
    return 0;
  }
  int32_t counter = 0;
  if (MenuMacro_IsItem(a, kEventItem) &&
      listener::ParseDecimalIn(reinterpret_cast<const char*>(b), MENU_MACRO_COUNT_CURRENT, MENU_MACRO_COUNT_ALL,
                               &counter)) {
    S.event_counter = counter;
    PostEventCounter();
  }
  return 0;
}
