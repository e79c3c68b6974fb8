// The Macro and Search Dial pages. Their buttons carry LOCAL mirrors of the server's items: each
// value is shown and posted to the mirror, which lights the button of that value; a press puts
// the button's value to the server item.
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/operation.h"
#include "pages/setup_switcher/eng_switcher.h"

// Describes each page as a table of settings rows and leaves the common work to the PnlSettings
// code. Reports go to PnlSettings_OnValue with the page's table. Presses are matched against the
// same table by PutMirrored, so a row and its buttons must use the same item text. The Macro page
// handles two of its rows itself before falling back to that path, while Search Dial uses it for
// everything.
#define PNL_MACRO PNL_OPERATION "@Macro"
#define PNL_SEARCH_DIAL PNL_OPERATION "@Sensitivity@Search Dial"

namespace {

constexpr size_t kLocal = sizeof "LOCAL@" - 1;

// A press on a mirror's button: the server item is the LOCAL path without "LOCAL@". True when the
// path is one of the page's mirrored rows.
bool PutMirrored(const PnlSettingsPage& page, const char* path, const char* value) {
  // A path without the prefix is not a mirror and is left alone. The test also guarantees that
  // path + kLocal below stays inside the text.
  if (std::strncmp(path, "LOCAL@", kLocal) != 0) return false;
  for (int32_t r = 0; r < page.count; ++r) {
    const PnlSettingRow& row = page.rows[r];
    // Rows with mirrored at 0 are passed over even if the item matches. What is sent is the item
    // from the table, so a press can only reach a listed row.
    if (!row.mirrored || !sw::Equals(path + kLocal, row.item)) continue;
    // A press on the Enable button of Macro Recall Override arrives with the LOCAL path and
    // "Enable", and leaves as a put of "Enable" to the same path without "LOCAL@".
    Net_SendCommandF("put %s#%s", row.item, value);
    return true;
  }
  return false;
}

// ---- Macro 0x73260006 -------------------------------------------------------------------------

#define PNL_FLEXI_EDIT "@Flexi Pad Edit Mode"
#define PNL_ATTACHED PNL_MACRO "@Attached Button Indication"
// The last column marks the mirrored rows. Macro Execution Mode has 0 because its buttons carry a
// "~@" item instead of a LOCAL one.
const PnlSettingRow kMacroRows[] = {
    {"Macro Execution Mode", PNL_MACRO "@Macro Execution Mode", PNL_CUT, 7, 0},
#if SW_ME_COUNT == 5
    {"Flexi Pad Edit Mode", PNL_MACRO "@P/P" PNL_FLEXI_EDIT, PNL_CUT, 15, 1},
#endif
    {"Attachment Setting Mode", PNL_MACRO "@Attachment Setting Mode", PNL_CUT, 31, 1},
    {"Macro 2nd Recall Mode", PNL_MACRO "@Macro 2nd Recall Mode", PNL_CUT, 15, 1},
    {"Macro Recall Override", PNL_MACRO "@Macro Recall Override", PNL_CUT, 15, 1},
    {"Attached Button Indication (M/E Xpt)", PNL_ATTACHED, PNL_ON_IF_T, 0, 1},
};
// The items of the mirrored rows, closed by nullptr. A new mirrored row needs its entry here as
// well as in kMacroRows.
const char* const kMacroAdds[] = {
#if SW_ME_COUNT == 5
    PNL_MACRO "@P/P" PNL_FLEXI_EDIT,
#endif
    PNL_MACRO "@Attachment Setting Mode", PNL_MACRO "@Macro 2nd Recall Mode", PNL_MACRO "@Macro Recall Override",
    PNL_ATTACHED, nullptr,
};
#if SW_ME_COUNT == 5
// Button ids closed by 0. 19 and 20 are the Flexi Pad buttons, which exist only in the build with
// five M/Es.
const int32_t kMacroLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 0};
#else
const int32_t kMacroLocked[] = {17, 18, 21, 22, 33, 34, 35, 36, 37, 0};
#endif
char g_macro_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
// The row count is taken from the array because it is 6 or 5 depending on the build.
const PnlSettingsPage kMacro = {kMacroRows, sizeof kMacroRows / sizeof kMacroRows[0], kMacroAdds, kMacroLocked,
                                g_macro_texts};


// The two special rows have to be tested first. Both are mirrored, so PutMirrored would accept
// them too, but it would set the flexi pad mode on P/P alone and could not work out the new state
// of the toggle.
void MacroButton(const char* path, const char* value) {
  if (sw::Equals(path, "LOCAL@" PNL_MACRO "@P/P" PNL_FLEXI_EDIT)) {
    // The flexi pad edit mode is set on P/P and the three first M/E banks alike.
    for (const char* bank : {"P/P", "M/E-1", "M/E-2", "M/E-3"})
      Net_SendCommandF("put " PNL_MACRO "@%s" PNL_FLEXI_EDIT "#%s", bank, value);
  } else if (sw::Equals(path, "LOCAL@" PNL_ATTACHED)) {
    // The item of button 37 ends in "#*" and names no fixed value, so the value to send is the
    // negation of the button's present state.
    Net_SendCommandF("put " PNL_ATTACHED "#%s", BoolStringNot(BT_IsOn(37)));
  } else {
    PutMirrored(kMacro, path, value);
  }
}

int32_t MacroProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Reports without a path are ignored. All the others go to the common code, which decides by
  // kMacroRows whether the page shows them.
  if (code == MSG_ITEM && a) PnlSettings_OnValue(kMacro, sw::Text(a), sw::Text(b));
  else if (code == LMSG_BTNSEL) MacroButton(sw::Text(a), sw::Text(b));
  return 0;
}

// Makes one choice of a group: each button's item ends in "#" and the value it stands for, and
// that value is what a press delivers to the page procedure.
constexpr ButtonRecord Select(int32_t id, const char* label, const char* group, const char* item) {
  return PnlButton(id, BT_SELECT, label, group, item);
}

// ---- Search Dial 0x73260010 -------------------------------------------------------------------

#define PNL_JOG_NORMAL PNL_SEARCH_DIAL "@Jog Dial Sensitivity@Normal"
#define PNL_JOG_PUSH PNL_SEARCH_DIAL "@Jog Dial Sensitivity@Push"
#define PNL_SHTL_RANGE PNL_SEARCH_DIAL "@SHTL/VAR Dial Range"
// All three rows are mirrored, so the page needs no press handling of its own.
const PnlSettingRow kSearchDialRows[] = {
    {"Jog Sensitivity", PNL_JOG_NORMAL, PNL_CUT, 7, 1},
    {"Jog Sensitivity (While pressing [JOG] button)", PNL_JOG_PUSH, PNL_CUT, 7, 1},
    {"SHTL/VAR Dial Range", PNL_SHTL_RANGE, PNL_CUT, 7, 1},
};
const char* const kSearchDialAdds[] = {PNL_JOG_NORMAL, PNL_JOG_PUSH, PNL_SHTL_RANGE, nullptr};
const int32_t kSearchDialLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 0};
// Each page has its own text buffer, so the shown values of Macro and Search Dial do not overwrite
// each other.
char g_search_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
// The count 3 is written out and must follow kSearchDialRows when a row is added.
const PnlSettingsPage kSearchDial = {kSearchDialRows, 3, kSearchDialAdds, kSearchDialLocked, g_search_texts};

int32_t SearchDialProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) PnlSettings_OnValue(kSearchDial, sw::Text(a), sw::Text(b));
  else if (code == LMSG_BTNSEL) PutMirrored(kSearchDial, sw::Text(a), sw::Text(b));
  return 0;
}

// Makes six buttons with consecutive ids: first = 17 gives 17 to 22 with the values 1 to 6. The
// item must be a string literal, because the path is joined to it at compile time.
#define PNL_JOG_ROW(first, group, item)                                                         \
  Select(first, "1\n(Slow)", group, "LOCAL@" item "#1"), Select(first + 1, "2", group, "LOCAL@" item "#2"), \
      Select(first + 2, "3", group, "LOCAL@" item "#3"), Select(first + 3, "4", group, "LOCAL@" item "#4"), \
      Select(first + 4, "5", group, "LOCAL@" item "#5"), Select(first + 5, "6\n(Fast)", group, "LOCAL@" item "#6")

}  // namespace

const ListRecord PanelMacroLists[] = {PnlSettingsList(240, 359, 6), {}};
// Apart from the first two, each path must be "LOCAL@" plus the item of a row in kMacroRows. With
// a different spelling the press would find no row and nothing would be sent.
const ButtonRecord PanelMacroButtons[] = {
    Select(17, "Normal", "Macro Execution Mode", "~@Macro Execution Mode#Normal"),
    Select(18, "Step", "Macro Execution Mode", "~@Macro Execution Mode#Step"),
#if SW_ME_COUNT == 5
    Select(19, "Pause\nOnly", "Flexi Pad Edit Mode", "LOCAL@" PNL_MACRO "@P/P" PNL_FLEXI_EDIT "#Pause Only"),
    Select(20, "Full\nEditing", "Flexi Pad Edit Mode", "LOCAL@" PNL_MACRO "@P/P" PNL_FLEXI_EDIT "#Full Editing"),
#endif
    Select(21, "With Btn\nFunction", "Attachment Setting Mode",
           "LOCAL@" PNL_MACRO "@Attachment Setting Mode#With Button Function"),
    Select(22, "W/o Btn\nFunction", "Attachment Setting Mode",
           "LOCAL@" PNL_MACRO "@Attachment Setting Mode#W/o Button Function"),
    Select(33, "Cancel", "Macro 2nd Recall Mode", "LOCAL@" PNL_MACRO "@Macro 2nd Recall Mode#Cancel"),
    Select(34, "Continue", "Macro 2nd Recall Mode", "LOCAL@" PNL_MACRO "@Macro 2nd Recall Mode#Continue"),
    Select(35, "Disable", "Macro Recall Override", "LOCAL@" PNL_MACRO "@Macro Recall Override#Disable"),
    Select(36, "Enable", "Macro Recall Override", "LOCAL@" PNL_MACRO "@Macro Recall Override#Enable"),
    PnlButton(37, BT_TOGGLE, "Attchd Btn\nIndication", nullptr, "LOCAL@" PNL_ATTACHED "#*"),
    PNL_BUTTONS_END,
};
// The page table is a template argument, which gives each page its own Init function with the
// plain signature that PageProcPair takes.
const PageProcPair PanelMacroPair = {MacroProc, PnlSettingsCode<kMacro>::Init};

const ListRecord PanelSearchDialLists[] = {PnlSettingsList(290, 309, 7, 0), {}};
// The two jog rows take the ids 17 to 22 and 33 to 38, and the dial range 49 and 50, the same set
// as in kSearchDialLocked.
const ButtonRecord PanelSearchDialButtons[] = {
    PNL_JOG_ROW(17, "Jog Sensitivity", PNL_JOG_NORMAL),
    PNL_JOG_ROW(33, "Jog Sensitivity (While pressing [JOG] button)", PNL_JOG_PUSH),
    Select(49, "Narrow", "SHTL/VAR Dial Range", "LOCAL@" PNL_SHTL_RANGE "#Narrow"),
    Select(50, "Wide", "SHTL/VAR Dial Range", "LOCAL@" PNL_SHTL_RANGE "#Wide"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelSearchDialPair = {SearchDialProc, PnlSettingsCode<kSearchDial>::Init};
