// The page records of Engineering Setup > Switcher (0x733).
#include "components/buttons.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_active_area.h"
#include "pages/setup_switcher/input_fc_adjust.h"
#include "pages/setup_switcher/input_fc_adjust_4k.h"
#include "pages/setup_switcher/input_fc_select.h"
#include "pages/setup_switcher/input_list.h"
#include "pages/setup_switcher/input_video_process.h"
#include "pages/setup_switcher/key_config.h"
#include "pages/setup_switcher/kpvw_config.h"
#include "pages/setup_switcher/link_3d.h"
#include "pages/setup_switcher/link_pages.h"
#include "pages/setup_switcher/logical_me_dme_config.h"
#include "pages/setup_switcher/output_pages.h"
#include "pages/setup_switcher/output_settings.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/pgm_config.h"
#include "pages/setup_switcher/side_flags.h"
#include "pages/setup_switcher/switcher_config.h"
#include "pages/setup_switcher/transition_key.h"
#include "pages/setup_switcher/user_config.h"
#include "pages/setup_devices/gpi/switcher_gpi.h"
#include "pages/setup_devices/switcher/remote_assign.h"
#include "pages/setup_system/eng_setup.h"

#if SW_ME_COUNT == 4
#include "build4/fc_output_select4.h"
#include "build4/input_ccr4.h"
#include "build4/key_ccr4.h"
#include "build4/multi_viewer4.h"
#endif

namespace {

// One all-zero knob record, the default table of Knobs(). A page without fixed knobs still hands
// its knob component a real array instead of a null pointer. A record that leaves Knobs() out,
// such as Switching Timing, has no knob component at all, which is not the same thing.
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
// One all-zero button record, the same value as SW_BUTTONS_END, so this is a button table that
// holds nothing but its end. Key Auto Drop uses it because its page code draws the key grid
// itself.
constexpr ButtonRecord kNoButtons[] = {{}};
// One all-zero list record. The initializers go by position, with empty braces for the fields that
// are aggregates themselves, so a change to the order or kinds of fields in ListRecord has to be
// repeated here.
constexpr ListRecord kNoLists[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};

// Same number as the Config entry of EngSwitcherTabs, and the two must stay equal for the tab to
// lead to this record. It is also the parent that SubFrame() assumes when it is given none, so
// changing it moves the return target of the Config sub-pages that rely on the default.
constexpr uint32_t kConfigPage = 0x73310000;
// Parent of the 3D Input Link and FM Output Link pages, which return here and not to Config. Its
// record and both of theirs are under SW_ME_COUNT != 4, so a four-M/E build has neither the parent
// nor the children; keep the three under the same condition.
constexpr uint32_t k3dConfigPage = 0x73310009;

// Frame without a parent, hence the argument 0. The tabs' top pages use it, and so do some pages
// one level down, such as FC Input Select and Transition Curve, where the operator goes back
// through the tab row. Use SubFrame() when a page has to name the page it returns to.
constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// A Config sub-page returns to its parent.
constexpr PageComponent SubFrame(uint32_t parent = kConfigPage) { return {KIND_FRAME, FRAME_SUB, parent}; }
// Every record of the table takes this same side column, so the Switcher entry stays lit on all
// the pages, however deep they are.
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_SWITCHER); }
// The selected value is the id of a row in EngSwitcherTabs, not an index into it: Config is 1 and
// stands at index 0. Sub-pages pass the same id as their top page, so the Config tab stays
// selected on 3D Config > 3D Input Link as well.
constexpr PageComponent ConfigTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_CONFIG); }
// The component keeps only the pointer, so the table must have static storage duration and end
// with a closing record, because no length goes with it. Called without an argument it gives the
// empty table, which suits pages such as M/E Output Assign that work from their list, or Logical
// M/E Assign, whose page code builds the buttons.
constexpr PageComponent Buttons(const ButtonRecord* buttons = kNoButtons) { return {KIND_BUTTONS, buttons, 0}; }
// The default is taken by Logical M/E Assign alone, since its page code builds the list for the
// model. Other pages that have a list component name a table, even where the page code creates the
// content later, as on Safe Title.
constexpr PageComponent Lists(const ListRecord* lists = kNoLists) { return {KIND_LIST, lists, 0}; }
// The default serves two kinds of page: those that work without knobs, and those whose page code
// builds them at run time, such as Transition, where the Bank knob depends on the banks shown. An
// empty table in a record therefore does not prove that the page has no knobs.
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
// Stores the address of the pair, so the argument must be an object that lives as long as the page
// table. A temporary would also bind to the const reference and leave a dangling pointer. Several
// records may point to one pair: the four Input layouts all run SwitcherInputPair. The code
// component stands last in each record that has one.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// Expands to three separate strings inside the braces of a record's title, so deeper levels are
// added by writing more strings after it. {SW_CONFIG_TITLE, "3D Config", "3D Input Link"} gives
// five levels, the deepest path in this table. It has to be a macro, since a constant or function
// yields one value and not a run of initializers.
#define SW_CONFIG_TITLE "Engineering Setup", "Switcher", "Config"
// Being a macro, it is not confined by the unnamed namespace around it and stays defined to the
// end of the file; the table further down depends on that.
#define SW_INPUT_TITLE "Engineering Setup", "Switcher", "Input"
// Selects tab id 2 on all Input pages. The top page has four layouts, 0x73320100 to 0x73320400,
// with the same knobs and page code. The last three also share their buttons and differ only in
// the list, while 0x73320100 has buttons and a list of its own.
constexpr PageComponent InputTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_INPUT); }
// The title path is only text and is independent of the return path: Multi Viewer is titled
// directly under Output, yet its frame returns to Output Assign. When a page is moved, both have
// to be changed.
#define SW_OUTPUT_TITLE "Engineering Setup", "Switcher", "Output"

// No record of this table has this number. The Output page exists as the layouts 0x73330100,
// 0x73330200 and 0x73330300, and the sub-pages name this common number as their parent, so they
// need not know which layout was open. Do not look it up here as if it were a page of its own.
constexpr uint32_t kOutputPage = 0x73330000;
// Like kOutputPage, a common number without a record: the Output Assign layouts are 0x73330101,
// 0x73330201 and 0x73330301. It is the parent of the Multi Viewer pages and, in builds other than
// four M/E, of FC Output Assign and Simple P/P Re-Entry Assign.
constexpr uint32_t kOutputAssignPage = 0x73330001;
// Selects tab id 3. Pages three levels down, such as Multi Viewer > Output Assign, use it too, so
// the tab row shows Output over the whole branch.
constexpr PageComponent OutputTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_OUTPUT); }

// Used only as the number of the top page's record. Preset Color Mix and Transition Curve do not
// pass it as a parent, because they take the standard frame. It must equal the Transition entry of
// EngSwitcherTabs, which is their way back.
constexpr uint32_t kTransitionPage = 0x73340000;
// Both the number of the top page's record and the return target of Show Key, Key Auto Drop and
// the page 0x73350003. As the Key/Wipe tab holds the same number, tab and sub-pages arrive at one
// record.
constexpr uint32_t kKeyWipePage = 0x73350000;
// The two pages below Transition each add one string to this path, giving four levels; the top
// page uses the three strings as they are.
#define SW_TRANSITION_TITLE "Engineering Setup", "Switcher", "Transition"
// Written without the line break that the tab label has after "Key/Wipe/", since this is one level
// of a title path and not a label set on two lines. A change of name has to be made in both
// places.
#define SW_KEY_WIPE_TITLE "Engineering Setup", "Switcher", "Key/Wipe/FM/CCR"
// Selects tab id 4. On this tab the row also serves as the return path, because none of the three
// Transition pages names a parent; without it in their records, Preset Color Mix and Transition
// Curve would lose that way back.
constexpr PageComponent TransitionTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_TRANSITION); }
// Selects tab id 5. The page 0x73350003 uses it in both of its forms, Bus CCR / Video Proc and
// CCR, of which a build contains exactly one.
constexpr PageComponent KeyWipeTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_KEY_WIPE); }

// The top page is a plain menu: its record has buttons and an empty knob table but no page code,
// the only such record in the table. The four pages that return to it are Internal Bus Link, GPI
// Link, M/E Link and Key Transition Link.
constexpr uint32_t kLinkPage = 0x73360000;
// A sub-page that is itself a parent: it returns to kLinkPage, while Link Bus Select and Link
// Table Select return to it. Going back from Link Bus Select therefore takes two steps to reach
// the Link menu, 0x73360002 to 0x73360001 to 0x73360000.
constexpr uint32_t kIntBusLinkPage = 0x73360001;
// Parent of GPI Link Adjust, in the same way as kIntBusLinkPage is for its two pages. Its own
// frame returns to kLinkPage.
constexpr uint32_t kGpiLinkPage = 0x73360004;
// Second-level link pages add two strings, the parent's name and then their own, as in "GPI Link",
// "GPI Link Adjust". Renaming a parent page means renaming it in its children's titles too.
#define SW_LINK_TITLE "Engineering Setup", "Switcher", "Link"
// Selects tab id 6 on the menu and on all the pages below it, whichever of the three parents their
// frame names.
constexpr PageComponent LinkTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_LINK); }

// Return target of the pages directly below the menu. The H/L Set pages are one level deeper and
// name SW_GPI_INPUT_PAGE as their parent instead, so they go back to GPI Input first.
constexpr uint32_t kDevIfPage = 0x73370000;
// The title has a space where the tab label has a line break. The three H/L Set records build the
// same five-level path from it, so the title alone does not tell them apart; their page numbers
// do.
#define SW_DEVIF_TITLE "Engineering Setup", "Switcher", "Device Interface"
// Selects tab id 7, the last row before the end of EngSwitcherTabs. A new tab would need a row
// there, a constant in the header and a helper like this one.
constexpr PageComponent DevIfTabs() { return EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_DEVICE_INTERFACE); }

}  // namespace

// Each record joins a page number, a title path and the components that make up the page. The
// third and fourth hex digits give the tab group, so 0x7332xxxx is Input. Variants opened in place
// of a page keep its last digits: 0x73310106 replaces 0x73310006 with two-channel tables but the
// same page code. Number 0x73350003 is written twice, in opposite branches of one #if, so a build
// holds it once. The PAGE_TABLE_END record closes the table and must stay last, since the array
// carries no length.
const PageRecord EngSwitcherPages[] = {
    {kConfigPage, {SW_CONFIG_TITLE},
     {Frame(), Side(), ConfigTabs(), Buttons(), Lists(SwitcherConfigLists), Knobs(), Code(SwitcherConfigPair)}},
    {0x73310001, {SW_CONFIG_TITLE, "M/E Output Assign"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(), Lists(SwitcherMeOutputAssignLists), Knobs(),
      Code(SwitcherMeOutputAssignPair)}},
    {0x73310002, {SW_CONFIG_TITLE, "PGM Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(), Lists(SwitcherPgmConfigLists), Knobs(), Code(SwitcherPgmConfigPair)}},
    // Opened in place of 0x73310002 while Multi Program 2 is available.
    {0x73310102, {SW_CONFIG_TITLE, "PGM Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(), Lists(SwitcherPgmConfigLists), Knobs(), Code(SwitcherPgmConfigPair)}},
    {0x73310003, {SW_CONFIG_TITLE, "K-PVW Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(), Lists(SwitcherKPvwConfigLists), Knobs(),
      Code(SwitcherKPvwConfigPair)}},
    {0x73310004, {SW_CONFIG_TITLE, "User1-8 Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(SwitcherUserConfigButtons), Lists(SwitcherUserConfigLists),
      Knobs(SwitcherUserConfigKnobs), Code(SwitcherUserConfigPair)}},
#if SW_ME_COUNT != 4
    // The page code builds the list and the buttons for the model.
    {0x73310005, {SW_CONFIG_TITLE, "Logical M/E Assign"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(), Lists(), Knobs(), Code(SwitcherLogicalMeAssignPair)}},
#endif
    {0x73310006, {SW_CONFIG_TITLE, "DME Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(SwitcherDmeConfigButtons), Lists(SwitcherDmeConfigLists), Knobs(),
      Code(SwitcherDmeConfigPair)}},
    // Opened in place of 0x73310006 on switcher model type 256: two channels.
    {0x73310106, {SW_CONFIG_TITLE, "DME Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(SwitcherDmeConfig2Buttons), Lists(SwitcherDmeConfig2Lists), Knobs(),
      Code(SwitcherDmeConfigPair)}},
    {0x73310007, {SW_CONFIG_TITLE, "Side Flags"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(SwitcherSideFlagsButtons), Lists(SwitcherSideFlagsLists),
      Knobs(SwitcherSideFlagsKnobs), Code(SwitcherSideFlagsPair)}},
    {0x73310008, {SW_CONFIG_TITLE, "Switching Timing"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(SwitcherSwitchingTimingButtons), Code(SwitcherSwitchingTimingPair)}},
#if SW_ME_COUNT != 4
    {k3dConfigPage, {SW_CONFIG_TITLE, "3D Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(Switcher3dConfigButtons), Code(Switcher3dConfigPair)}},
    {0x73310010, {SW_CONFIG_TITLE, "3D Config", "3D Input Link"},
     {SubFrame(k3dConfigPage), Side(), ConfigTabs(), Buttons(Switcher3dInputLinkButtons),
      Lists(Switcher3dInputLinkLists), Knobs(Switcher3dInputLinkKnobs), Code(Switcher3dInputLinkPair)}},
    {0x73310012, {SW_CONFIG_TITLE, "3D Config", "FM Output Link"},
     {SubFrame(k3dConfigPage), Side(), ConfigTabs(), Buttons(SwitcherFmOutputLinkButtons),
      Lists(SwitcherFmOutputLinkLists), Knobs(SwitcherFmOutputLinkKnobs), Code(SwitcherFmOutputLinkPair)}},
    {0x73310013, {SW_CONFIG_TITLE, "Key Config"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(SwitcherKeyConfigButtons), Lists(SwitcherKeyConfigLists), Knobs(),
      Code(SwitcherKeyConfigPair)}},
#endif
    // The Input pages. The Input tab opens 0x73320200; the other layouts of the list are reached
    // by page number only.
    {0x73320100, {SW_INPUT_TITLE},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputPhaseButtons), Lists(SwitcherInputPhaseLists),
      Knobs(SwitcherInputKnobs), Code(SwitcherInputPair)}},
    {0x73320200, {SW_INPUT_TITLE},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputButtons), Lists(SwitcherInputLists),
      Knobs(SwitcherInputKnobs), Code(SwitcherInputPair)}},
    {0x73320300, {SW_INPUT_TITLE},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputButtons), Lists(SwitcherInputFullLists),
      Knobs(SwitcherInputKnobs), Code(SwitcherInputPair)}},
    {0x73320400, {SW_INPUT_TITLE},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputButtons), Lists(SwitcherInputShortLists),
      Knobs(SwitcherInputKnobs), Code(SwitcherInputPair)}},
    {0x73320001, {SW_INPUT_TITLE, build::FourMe ? "CCR" : "Video Process"},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputVideoProcessButtons), Lists(SwitcherInputVideoProcessLists),
      Knobs(SwitcherInputVideoProcessKnobs), Code(SwitcherInputVideoProcessPair)}},
#if SW_ME_COUNT == 4
    // Opened in place of 0x73320001 on a compact switcher.
    {0x73320101, {SW_INPUT_TITLE, "CCR"},
     {Frame(), Side(), InputTabs(), Lists(SwitcherInputCcrLists), Buttons(SwitcherInputCcrButtons),
      Knobs(SwitcherInputCcrKnobs), Code(SwitcherInputCcrPair)}},
#endif
    // The page code builds the layout of the current block's conversion direction.
    {0x73320002, {SW_INPUT_TITLE, "FC Adjust"},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherFcAdjustButtons), Lists(SwitcherInputFcAdjustLists), Knobs(),
      Code(SwitcherInputFcAdjustPair)}},
#if SW_ME_COUNT != 4
    // Opened in place of 0x73320002 while the 4K up-converter board is usable.
    {0x73320102, {SW_INPUT_TITLE, "FC Adjust"},
     {SubFrame(0x73320000), Side(), InputTabs(), Buttons(SwitcherInputFcAdjust4kButtons),
      Lists(SwitcherInputFcAdjust4kLists), Knobs(SwitcherInputFcAdjust4kKnobs), Code(SwitcherInputFcAdjust4kPair)}},
#endif
    {0x73320003, {SW_INPUT_TITLE, "FC Input Select"},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputFcSelectButtons), Lists(SwitcherInputFcSelectLists),
      Knobs(SwitcherInputFcSelectKnobs), Code(SwitcherInputFcSelectPair)}},
#if SW_ME_COUNT != 4
    {0x73320004, {SW_INPUT_TITLE, "Active Area Size"},
     {Frame(), Side(), InputTabs(), Buttons(SwitcherInputActiveAreaButtons), Lists(SwitcherInputActiveAreaLists),
      Knobs(SwitcherInputActiveAreaKnobs), Code(SwitcherInputActiveAreaPair)}},
#endif
    // The Output tab leads to 0x73330200 and the Output Assign key to 0x73330201; the other layouts
    // are reached by their numbers.
    {0x73330100, {SW_OUTPUT_TITLE},
     {Frame(), Side(), OutputTabs(), Lists(SwitcherOutputListsA), Buttons(SwitcherOutputButtonsA), Knobs(),
      Code(SwitcherOutputPair)}},
    {0x73330200, {SW_OUTPUT_TITLE},
     {Frame(), Side(), OutputTabs(), Lists(SwitcherOutputLists), Buttons(SwitcherOutputButtons),
      Knobs(SwitcherOutputKnobs), Code(SwitcherOutputPair)}},
    {0x73330300, {SW_OUTPUT_TITLE},
     {Frame(), Side(), OutputTabs(), Lists(SwitcherOutputListsB), Buttons(SwitcherOutputButtons),
      Knobs(SwitcherOutputKnobs), Code(SwitcherOutputPair)}},
    {0x73330101, {SW_OUTPUT_TITLE, "Output Assign"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherOutputAssignListsA),
      Buttons(SwitcherOutputAssignButtonsA), Knobs(SwitcherOutputAssignKnobs), Code(SwitcherOutputAssignPair)}},
    {0x73330201, {SW_OUTPUT_TITLE, "Output Assign"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherOutputAssignLists),
      Buttons(SwitcherOutputAssignButtons), Knobs(SwitcherOutputAssignKnobs), Code(SwitcherOutputAssignPair)}},
    {0x73330301, {SW_OUTPUT_TITLE, "Output Assign"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherOutputAssignListsB),
      Buttons(SwitcherOutputAssignButtonsB), Knobs(SwitcherOutputAssignKnobs), Code(SwitcherOutputAssignPair)}},
    {0x73330002, {SW_OUTPUT_TITLE, "Video Clip"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherVideoClipLists), Buttons(SwitcherVideoClipButtons),
      Knobs(SwitcherOutputNoKnobs), Code(SwitcherVideoClipPair)}},
    {0x73330003, {SW_OUTPUT_TITLE, "V Blank / Through"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherVBlankThroughLists),
      Buttons(SwitcherVBlankThroughButtons), Knobs(SwitcherOutputNoKnobs), Code(SwitcherVBlankThroughPair)}},
    // The page code builds the list and the keys.
    {0x73330004, {SW_OUTPUT_TITLE, "Safe Title"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherSafeTitleLists), Buttons(SwitcherSafeTitleButtons),
      Knobs(SwitcherOutputNoKnobs), Code(SwitcherSafeTitlePair)}},
    {0x73330005, {SW_OUTPUT_TITLE, "4:3 Crop"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(Switcher43CropLists), Buttons(Switcher43CropButtons),
      Knobs(SwitcherOutputNoKnobs), Code(Switcher43CropPair)}},
    // The page code lays out the FC outputs' keys and knobs when the FC Format value arrives.
    {0x73330006, {SW_OUTPUT_TITLE, "FC Adjust"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherOutFcAdjustLists), Buttons(SwitcherFcAdjustButtons),
      Knobs(), Code(SwitcherOutFcAdjustPair)}},
    {0x73330009, {SW_OUTPUT_TITLE, "Multi Viewer"},
     {SubFrame(kOutputAssignPage), Side(), OutputTabs(), Lists(SwitcherMultiViewerLists),
      Buttons(SwitcherMultiViewerButtons), Knobs(SwitcherMultiViewerKnobs), Code(SwitcherMultiViewerPair)}},
#if SW_ME_COUNT == 4
    // Opened in place of 0x73330009 on a compact switcher.
    {0x73331009, {SW_OUTPUT_TITLE, "Multi Viewer"},
     {SubFrame(kOutputAssignPage), Side(), OutputTabs(), Lists(SwitcherMultiViewerSplitLists),
      Buttons(SwitcherMultiViewerSplitButtons), Knobs(SwitcherMultiViewerSplitKnobs),
      Code(SwitcherMultiViewerSplitPair)}},
#endif
    {0x73330010, {SW_OUTPUT_TITLE, "Multi Viewer", build::FourMe ? "Source/Output Assign" : "Output Assign"},
     {SubFrame(0x73330009), Side(), OutputTabs(), Lists(SwitcherMvOutputAssignLists),
      Buttons(SwitcherMvOutputAssignButtons), Knobs(SwitcherMvOutputAssignKnobs), Code(SwitcherMvOutputAssignPair)}},
#if SW_ME_COUNT == 4
    // Opened in place of 0x73330010 on a compact switcher.
    {0x73331010, {SW_OUTPUT_TITLE, "Multi Viewer", "Source/Output Assign"},
     {SubFrame(0x73330009), Side(), OutputTabs(), Lists(SwitcherMultiViewerSrcOutAssignLists),
      Buttons(SwitcherMultiViewerSrcOutAssignButtons), Knobs(SwitcherMultiViewerSrcOutAssignKnobs),
      Code(SwitcherMultiViewerSrcOutAssignPair)}},
#endif
#if SW_ME_COUNT != 4
    {0x73330007, {SW_OUTPUT_TITLE, "Output Assign", "FC Output Assign"},
     {SubFrame(kOutputAssignPage), Side(), OutputTabs(), Lists(SwitcherFcOutputAssignLists),
      Buttons(SwitcherFcOutputAssignButtons), Knobs(SwitcherFcOutputAssignKnobs), Code(SwitcherFcOutputAssignPair)}},
    {0x73330008, {SW_OUTPUT_TITLE, "Output Assign", "Simple P/P Re-Entry Assign"},
     {SubFrame(kOutputAssignPage), Side(), OutputTabs(), Lists(SwitcherReEntryAssignLists),
      Buttons(SwitcherReEntryAssignButtons), Knobs(SwitcherReEntryAssignKnobs), Code(SwitcherReEntryAssignPair)}},
#endif
#if SW_ME_COUNT == 4
    // The page code creates its lists.
    {0x73330011, {SW_OUTPUT_TITLE, "FC Output Select"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherFcOutputSelectLists),
      Buttons(SwitcherFcOutputSelectButtons), Knobs(SwitcherFcOutputSelectKnobs), Code(SwitcherFcOutputSelectPair)}},
#endif
    {0x73330012, {SW_OUTPUT_TITLE, "Aux Mix"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherAuxMixLists), Buttons(SwitcherAuxMixButtons),
      Knobs(SwitcherAuxMixKnobs), Code(SwitcherAuxMixPair)}},
#if SW_ME_COUNT != 4
    {0x73330013, {SW_OUTPUT_TITLE, "Active Area Size"},
     {SubFrame(kOutputPage), Side(), OutputTabs(), Lists(SwitcherOutActiveAreaLists),
      Buttons(SwitcherOutActiveAreaButtons), Knobs(SwitcherOutActiveAreaKnobs), Code(SwitcherOutActiveAreaPair)}},
#endif
    // Transition: the page code builds the Bank knob for the banks shown.
    {kTransitionPage, {SW_TRANSITION_TITLE},
     {Frame(), Side(), TransitionTabs(), Lists(SwitcherTransitionLists), Buttons(SwitcherTransitionButtons), Knobs(),
      Code(SwitcherTransitionPair)}},
    // The two Transition pages keep the top pages' frame: the tab row leads back.
    {0x73340001, {SW_TRANSITION_TITLE, "Preset Color Mix"},
     {Frame(), Side(), TransitionTabs(), Lists(SwitcherPresetColorMixLists),
      Buttons(SwitcherPresetColorMixButtons), Knobs(), Code(SwitcherPresetColorMixPair)}},
    {0x73340002, {SW_TRANSITION_TITLE, "Transition Curve"},
     {Frame(), Side(), TransitionTabs(), Lists(SwitcherTransitionCurveLists),
      Buttons(SwitcherTransitionCurveButtons), Code(SwitcherTransitionCurvePair)}},
    // Key/Wipe/FM/CCR: the page code takes the Bus CCR form of the buttons on a switcher with Bus CCR.
    {kKeyWipePage, {SW_KEY_WIPE_TITLE},
     {Frame(), Side(), KeyWipeTabs(), Lists(SwitcherKeyWipeLists), Buttons(SwitcherKeyWipeButtons),
      Knobs(SwitcherKeyWipeKnobs), Code(SwitcherKeyWipePair)}},
    {0x73350001, {SW_KEY_WIPE_TITLE, "Show Key"},
     {SubFrame(kKeyWipePage), Side(), KeyWipeTabs(), Buttons(SwitcherShowKeyButtons), Knobs(),
      Code(SwitcherShowKeyPair)}},
    // The page code draws and runs the key grid.
    {0x73350002, {SW_KEY_WIPE_TITLE, "Key Auto Drop"},
     {SubFrame(kKeyWipePage), Side(), KeyWipeTabs(), Buttons(), Code(SwitcherKeyAutoDropPair)}},
#if SW_ME_COUNT != 4
    // swmenu4 has a CCR page of its own under this id.
    {0x73350003, {SW_KEY_WIPE_TITLE, "Bus CCR / Video Proc"},
     {SubFrame(kKeyWipePage), Side(), KeyWipeTabs(), Lists(SwitcherBusCcrLists), Buttons(SwitcherBusCcrButtons),
      Knobs(SwitcherBusCcrKnobs), Code(SwitcherBusCcrPair)}},
#else
    // The bus CCR of the compact switcher's 24 AUX buses.
    {0x73350003, {SW_KEY_WIPE_TITLE, "CCR"},
     {SubFrame(kKeyWipePage), Side(), KeyWipeTabs(), Lists(SwitcherKeyCcrLists), Buttons(SwitcherKeyCcrButtons),
      Knobs(SwitcherKeyCcrKnobs), Code(SwitcherKeyCcrPair)}},
#endif
    // Link: the menu of the four link pages; the Link Bus Select, GPI Link Adjust and M/E Link
    // page code builds its knobs for the model.
    {kLinkPage, {SW_LINK_TITLE},
     {Frame(), Side(), LinkTabs(), Buttons(SwitcherLinkMenuButtons), Knobs()}},
    {kIntBusLinkPage, {SW_LINK_TITLE, "Internal Bus Link"},
     {SubFrame(kLinkPage), Side(), LinkTabs(), Lists(SwitcherIntBusLinkLists), Buttons(SwitcherIntBusLinkButtons),
      Knobs(SwitcherIntBusLinkKnobs), Code(SwitcherIntBusLinkPair)}},
    {0x73360002, {SW_LINK_TITLE, "Internal Bus Link", "Link Bus Select"},
     {SubFrame(kIntBusLinkPage), Side(), LinkTabs(), Lists(SwitcherLinkBusSelectLists),
      Buttons(SwitcherLinkBusSelectButtons), Knobs(), Code(SwitcherLinkBusSelectPair)}},
    {0x73360003, {SW_LINK_TITLE, "Internal Bus Link", "Link Table Select"},
     {SubFrame(kIntBusLinkPage), Side(), LinkTabs(), Lists(SwitcherLinkTableSelectLists),
      Buttons(SwitcherLinkTableSelectButtons), Knobs(), Code(SwitcherLinkTableSelectPair)}},
    {kGpiLinkPage, {SW_LINK_TITLE, "GPI Link"},
     {SubFrame(kLinkPage), Side(), LinkTabs(), Lists(SwitcherGpiLinkLists), Buttons(SwitcherGpiLinkButtons),
      Knobs(SwitcherGpiLinkKnobs), Code(SwitcherGpiLinkPair)}},
    {0x73360005, {SW_LINK_TITLE, "GPI Link", "GPI Link Adjust"},
     {SubFrame(kGpiLinkPage), Side(), LinkTabs(), Lists(SwitcherGpiLinkAdjustLists),
      Buttons(SwitcherGpiLinkAdjustButtons), Knobs(), Code(SwitcherGpiLinkAdjustPair)}},
    {0x73360006, {SW_LINK_TITLE, "M/E Link"},
     {SubFrame(kLinkPage), Side(), LinkTabs(), Lists(SwitcherMeLinkLists), Buttons(SwitcherMeLinkButtons), Knobs(),
      Code(SwitcherMeLinkPair)}},
    {0x73360007, {SW_LINK_TITLE, "Key Transition Link"},
     {SubFrame(kLinkPage), Side(), LinkTabs(), Lists(SwitcherKeyLinkLists), Buttons(SwitcherKeyLinkButtons),
      Knobs(SwitcherKeyLinkKnobs), Code(SwitcherKeyLinkPair)}},
    // Device Interface: the menu with the remote port assignments and its pages.
    {kDevIfPage, {SW_DEVIF_TITLE},
     {Frame(), Side(), DevIfTabs(), Lists(SwDevIfMenuLists), Buttons(SwDevIfMenuButtons), Knobs(),
      Code(SwitcherDeviceInterfacePagePair)}},
    {0x73370001, {SW_DEVIF_TITLE, "Remote Assign"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Lists(SwDevIfMenuLists), Buttons(SwRemoteAssignButtons), Knobs(),
      Code(SwitcherRemoteAssignPagePair)}},
    {0x73370101, {SW_DEVIF_TITLE, "Remote Assign"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Lists(SwRemoteAssignXsfLists), Buttons(SwRemoteAssignXsfButtons),
      Knobs(SwRemoteAssignXsfKnobs), Code(SwitcherRemoteAssignXsfPagePair)}},
    {SW_GPI_INPUT_PAGE, {SW_DEVIF_TITLE, "GPI Input"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Lists(SwitcherGpiInputLists), Buttons(SwitcherGpiInputButtons),
      Knobs(), Code(SwitcherGpiInputPair)}},
    {SW_GPI_HL_SET_PAGE, {SW_DEVIF_TITLE, "GPI Input", "H/L Set"},
     {SubFrame(SW_GPI_INPUT_PAGE), Side(), DevIfTabs(), Lists(SwitcherGpiHlSetLists), Buttons(SwitcherGpiHlSetButtons),
      Knobs(), Code(SwitcherGpiHlSetPair)}},
    {SW_GPI_HL_FORMAT_PAGE, {SW_DEVIF_TITLE, "GPI Input", "H/L Set"},
     {SubFrame(SW_GPI_INPUT_PAGE), Side(), DevIfTabs(), Lists(SwitcherGpiHlFormatLists),
      Buttons(SwitcherGpiHlFormatButtons), Knobs(), Code(SwitcherGpiHlFormatPair)}},
    {SW_GPI_HL_FORMAT_ITEM_PAGE, {SW_DEVIF_TITLE, "GPI Input", "H/L Set"},
     {SubFrame(SW_GPI_INPUT_PAGE), Side(), DevIfTabs(), Lists(SwitcherGpiHlFormatItemLists),
      Buttons(SwitcherGpiHlFormatItemButtons), Knobs(), Code(SwitcherGpiHlFormatPair)}},
    {SW_GPI_OUTPUT_PAGE, {SW_DEVIF_TITLE, "GPI Output"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Lists(SwitcherGpiOutputLists), Buttons(SwitcherGpiOutputButtons),
      Knobs(), Code(SwitcherGpiOutputPair)}},
    {0x73370005, {SW_DEVIF_TITLE, "AUX Control"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Lists(SwAuxControlLists), Buttons(SwAuxControlButtons),
      Knobs(SwAuxControlKnobs), Code(SwitcherAuxControlPagePair)}},
#if SW_ME_COUNT == 5
    {0x73370006, {SW_DEVIF_TITLE, "DME Type Setting"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Lists(SwDmeTypeLists), Buttons(SwDmeTypeButtons), Knobs(),
      Code(SwitcherDmeTypeSettingPagePair)}},
#endif
    {0x73370007, {SW_DEVIF_TITLE, "DME Type Setting", "DME SDI I/F"},
     {SubFrame(0x73370006), Side(), DevIfTabs(), Lists(SwDmeSdiIfLists), Buttons(SwDmeSdiIfButtons),
      Knobs(SwDmeSdiIfKnobs), Code(SwitcherDmeSdiIfPagePair)}},
    {0x73370008, {SW_DEVIF_TITLE, "Editor I/F"},
     {SubFrame(kDevIfPage), Side(), DevIfTabs(), Buttons(SwEditorIfButtons), Knobs(), Code(SwitcherEditorIfPagePair)}},
    {PAGE_TABLE_END, {}, {}},
};
