// The menu-macro pages in a test page table: the program's Register Exec and editor records,
// records of the range and Options pages built from their page data, and a page whose one key queues
// "put A@B#1" (a command to record).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/frame.h"
#include "core/page_record.h"
#include "core/page_tables.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"

namespace macro_test {

constexpr uint32_t kCommandPage = 0x32990000;
constexpr int32_t kCommandKey = 17;
inline const ButtonRecord* CommandPageButtons() {
  static const ButtonRecord buttons[] = {
      {kCommandKey, "A", nullptr, BT_SELECT, 112, 272, 196, 337, BT_GENERIC, {"A@B#1"}, KNOB_NONE, 0},
      {-1},
  };
  return buttons;
}

// A test record of a page from its page data: frame, buttons, lists, knobs and page code.
constexpr PageRecord Record(uint32_t id, const char* a, const char* b, const ButtonRecord* buttons,
                            const ListRecord* lists, const KnobRecord* knobs, const PageProcPair* pair) {
  return {id,
          {"Menu Macro", a, b},
          {{KIND_FRAME, FRAME_STD, 0},
           {KIND_BUTTONS, buttons, 0},
           {lists ? KIND_LIST : KIND_KNOBS, lists ? static_cast<const void*>(lists) : knobs, 0},
           {lists ? KIND_KNOBS : KIND_PAGE_CODE, lists ? static_cast<const void*>(knobs) : pair, 0},
           {lists ? KIND_PAGE_CODE : 0, lists ? pair : nullptr, 0}}};
}

// The test table: Register Exec and the editor as the program has them, then the pages without
// records.
inline const PageRecord* Pages() {
  static const PageRecord pages[] = {
      MacroPages[0],
      MacroPages[1],
      Record(MENU_MACRO_LOCK_PAGE, "Register", "Lock", MenuMacroLockButtons, MenuMacroLockLists,
             MenuMacroRangeKnobs, &MenuMacroLockPagePair),
      Record(MENU_MACRO_COPY_PAGE, "Register", "Copy", MenuMacroCopyButtons, MenuMacroCopyLists,
             MenuMacroCopyKnobs, &MenuMacroCopyPagePair),
      Record(MENU_MACRO_DELETE_PAGE, "Register", "Delete", MenuMacroDeleteButtons, MenuMacroRangeLists,
             MenuMacroRangeKnobs, &MenuMacroDeletePagePair),
      Record(MENU_MACRO_RENAME_PAGE, "Register", "Rename", MenuMacroRenameButtons, MenuMacroRenameLists,
             MenuMacroRenameKnobs, &MenuMacroRenamePagePair),
      Record(MENU_MACRO_OPTIONS_PAGE, "Reg", nullptr, MenuMacroOptionsButtons, nullptr, MenuMacroOptionsKnobs,
             &MenuMacroRegOptionsPagePair),
      {kCommandPage, {"Misc", "Test"}, {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, CommandPageButtons(), 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

// Where a touch hits row `row` of a list whose header row starts at (x, y), shown from its top.
constexpr int32_t RowY(int32_t list_y, int32_t row) { return list_y + 22 * (row + 1) + 8; }

}  // namespace macro_test
