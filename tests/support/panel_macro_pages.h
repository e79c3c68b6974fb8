// The panel macro pages in a test page table: records built from the page data of the register
// pages, the Attachment page, Action Assign, On Line Edit and the off-line editor (the program gives
// them none), the program's Rewind Action record, and a plain page for the macro file page.
#pragma once
#include <cstdint>

#include "components/frame.h"
#include "core/page_record.h"
#include "core/page_tables.h"
#include "macros/panel_macro.h"

namespace panel_macro_test {

constexpr PageRecord Record(uint32_t id, const char* a, const char* b, const char* c, const ButtonRecord* buttons,
                            const ListRecord* lists, const KnobRecord* knobs, const PageProcPair* pair) {
  return {id,
          {a, b, c},
          {{KIND_FRAME, FRAME_STD, 0},
           {KIND_LIST, lists, 0},
           {KIND_KNOBS, knobs, 0},
           {KIND_BUTTONS, buttons, 0},
           {KIND_PAGE_CODE, pair, 0}}};
}

inline const PageRecord* Pages() {
  static const PageRecord pages[] = {
      Record(MACRO_REG_LOCK_PAGE, "Macro", "Register", "Lock", MacroRegLockButtons, MacroRegRangeLists,
             MacroRegRangeKnobs, &MacroRegLockPagePair),
      Record(MACRO_REG_COPY_PAGE, "Macro", "Register", "Copy", MacroRegCopyButtons, MacroRegCopyLists,
             MacroRegCopyKnobs, &MacroRegCopyPagePair),
      Record(MACRO_REG_DELETE_PAGE, "Macro", "Register", "Delete", MacroRegDeleteButtons, MacroRegRangeLists,
             MacroRegRangeKnobs, &MacroRegDeletePagePair),
      Record(MACRO_REG_RENAME_PAGE, "Macro", "Register", "Rename", MacroRegRenameButtons, MacroRegRenameLists,
             MacroRegRenameKnobs, &MacroRegRenamePagePair),
      Record(MACRO_ATTACHMENT_PAGE, "Macro", "Attach", nullptr, MacroAttachmentButtons, MacroAttachmentLists,
             MacroAttachmentKnobs, &MacroAttachmentPagePair),
      Record(MACRO_TIMELINE_ASSIGN_PAGE, "Device", "MACRO Timeline", "Action Assign", MacroTimelineAssignButtons,
             MacroTimelineLists, MacroTimelineKnobs, &MacroTimelineAssignPagePair),
      MacroPages[2],
      Record(MACRO_ONLINE_EDIT_PAGE, "Macro", "Reg", "On Line Edit", MacroOnLineEditButtons, MacroOnLineEditLists,
             MacroOnLineEditKnobs, &MacroOnLineEditPagePair),
      {MACRO_FILE_PAGE, {"File", "Macro"}, {{KIND_FRAME, FRAME_STD, 0}}},
      Record(MACRO_OFFLINE_EDIT_PAGE, "File", "Macro", "Off Line Edit", MacroOffLineEditButtons,
             MacroOffLineEditLists, MacroOffLineEditKnobs, &MacroOffLineEditPagePair),
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

}  // namespace panel_macro_test
