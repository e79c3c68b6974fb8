// The page records of Engineering Setup > Panel (0x732).
#include "components/buttons.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_devices/gpi/panel_gpi.h"
#include "pages/setup_panel/aux_assign.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/config_dsk_fader.h"
#include "pages/setup_panel/config_ext_link.h"
#include "pages/setup_panel/config_key_trans_link.h"
#include "pages/setup_panel/config_link_program.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/maintenance.h"
#include "pages/setup_panel/modules_compact_key.h"
#include "pages/setup_panel/modules_flexi_pad.h"
#include "pages/setup_panel/modules_joystick.h"
#include "pages/setup_panel/modules_js_tb.h"
#include "pages/setup_panel/modules_key_assign.h"
#include "pages/setup_panel/modules_key_control.h"
#include "pages/setup_panel/modules_key_deleg.h"
#include "pages/setup_panel/modules_menu_panel.h"
#include "pages/setup_panel/modules_multi_function.h"
#include "pages/setup_panel/modules_op_inhibit.h"
#include "pages/setup_panel/modules_transition.h"
#include "pages/setup_panel/modules_xpt.h"
#include "pages/setup_panel/operation.h"
#include "pages/setup_panel/prefs.h"
#include "pages/setup_panel/tenkey_region_assign.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/key_aux_assign4.h"
#include "build4/panel_serial4.h"
#include "build4/panel_tally4.h"
#include "build4/trans_module4.h"
#include "build4/user_color4.h"
#endif

namespace {

constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr ButtonRecord kNoButtons[] = {{}};
constexpr ListRecord kNoLists[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};

constexpr uint32_t kConfigPage = 0x73210000;
constexpr uint32_t kLinkProgramPage = 0x73210008;
constexpr uint32_t kMultiFunctionPage = 0x73210020;
constexpr uint32_t kOperationInhibitPage = 0x73210026;

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// A Config sub-page returns to its parent.
constexpr PageComponent SubFrame(uint32_t parent = kConfigPage) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_PANEL); }
constexpr PageComponent ConfigTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_CONFIG); }
constexpr PageComponent Buttons(const ButtonRecord* buttons = kNoButtons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists = kNoLists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

#define PNL_CONFIG_TITLE "Engineering Setup", "Panel", "Config"
constexpr PageComponent AuxTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_AUX_ASSIGN); }
// swmenu5 reaches the external link pages from Link/Program Button, swmenu4 from Config; swmenu4's
// Aux Assign tab is its Router Remote page.
#if SW_ME_COUNT == 5
#define PNL_EXT_LINK_TITLE PNL_CONFIG_TITLE, "Link/Program Button", "External Bus Link"
#define PNL_AUX_TITLE "Engineering Setup", "Panel", "Aux Assign"
#define PNL_RTR_TITLE PNL_AUX_TITLE, "RTR Mode Setting"
#else
#define PNL_EXT_LINK_TITLE PNL_CONFIG_TITLE, "External Bus Link"
#define PNL_AUX_TITLE "Engineering Setup", "Panel", "Router Remote"
#define PNL_RTR_TITLE PNL_AUX_TITLE, "RTR Mode"
#endif
#define PNL_PREFS_TITLE "Engineering Setup", "Panel", "Prefs/Utility"
constexpr PageComponent PrefsTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_PREFS_UTILITY); }
#define PNL_XPT_TITLE "Engineering Setup", "Panel", "Xpt Assign"

constexpr uint32_t kXptAssignPage = 0x73220000;
constexpr PageComponent XptTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_XPT_ASSIGN); }

constexpr uint32_t kOperationPage = 0x73260000;
constexpr PageComponent OperationTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_OPERATION); }
constexpr PageComponent MaintenanceTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_MAINTENANCE); }
#define PNL_OPERATION_TITLE "Engineering Setup", "Panel", "Operation"
#define PNL_GPI_TITLE "Engineering Setup", "Panel", "Device Interface"
constexpr PageComponent DeviceTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_DEVICE_INTERFACE); }

// The Device Interface tab's page: jump keys only, one to each of the panel's device pages.
constexpr ButtonRecord kDeviceInterfaceMenuButtons[] = {
    PnlButton(17, BT_JUMP, "GPI\nInput", nullptr, "#73250001"),
    PnlButton(18, BT_JUMP, "GPI\nOutput", nullptr, "#73250003"),
    PnlButton(19, BT_JUMP, "DCU Serial\nPort/KFX\nAssign", nullptr, "#73250004"),
#if SW_ME_COUNT == 4
    PnlButton(20, BT_JUMP, "Tally/GPI\nOutput\nConfig", nullptr, "#73250012"),
    PnlButton(21, BT_JUMP, "Serial Port\nAssign", nullptr, "#73250005"),
#endif
    PNL_BUTTONS_END,
};

}  // namespace

const PageRecord EngPanelPages[] = {
    // The Config page builds its list itself, with or without the Main/Sub column.
    {kConfigPage, {PNL_CONFIG_TITLE},
     {Frame(), Side(), ConfigTabs(), Lists(), Buttons(PanelConfigButtons), Knobs(PanelConfigKnobs),
      Code(PanelConfigPair)}},
    {TENKEY_REGION_ASSIGN_PAGE, {PNL_CONFIG_TITLE, build::FourMe ? "Region Button Assign" : "10 Key Region Assign"},
     {SubFrame(), Side(), ConfigTabs(), Lists(TenKeyRegionAssignLists), Knobs(TenKeyRegionAssignKnobs),
      Buttons(TenKeyRegionAssignButtons), Code(TenKeyRegionAssignPair)}},
#if SW_ME_COUNT == 5
    {0x73210011, {PNL_CONFIG_TITLE, "MP2 Main/Sub Assign"},
     {SubFrame(), Side(), ConfigTabs(), Lists(PanelMp2MainSubLists), Buttons(PanelMp2MainSubButtons),
      Knobs(PanelConfigKnobs), Code(PanelMp2MainSubPair)}},
    {0x73210001, {PNL_CONFIG_TITLE, "DSK Fader Assign"},
     {SubFrame(), Side(), ConfigTabs(), Lists(DskFaderAssignLists), Buttons(DskFaderAssignButtons), Knobs(),
      Code(DskFaderAssignPair)}},
    {0x73210030, {PNL_CONFIG_TITLE, "DSK Fader Assign", "Fader Assign"},
     {SubFrame(0x73210001), Side(), ConfigTabs(), Knobs(), Lists(DskFaderAssignLists), Buttons(FaderAssignButtons),
      Code(FaderAssignPair)}},
    {0x73210002, {PNL_CONFIG_TITLE, "Link/Program Button", "Key Trans Link"},
     {SubFrame(), Side(), ConfigTabs(), Lists(KeyTransLinkLists), Buttons(KeyTransLinkButtons),
      Knobs(KeyTransLinkKnobs), Code(KeyTransLinkPair)}},
    {0x73210008, {PNL_CONFIG_TITLE, "Link/Program Button"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(LinkProgramButtons), Code(LinkProgramPair)}},
    // The module key assignment pages of the Link/Program Button page.
    {0x73210016, {PNL_CONFIG_TITLE, "Link/Program Button", "Device Control Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(DevCtrlModuleLists), Buttons(DevCtrlModuleButtons),
      Knobs(DevCtrlModuleKnobs), Code(DevCtrlModulePair)}},
    {0x73210013, {PNL_CONFIG_TITLE, "Link/Program Button", "Fade To Black Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(), Buttons(FtbModuleButtons), Knobs(),
      Code(FtbModulePair)}},
    {0x73210014, {PNL_CONFIG_TITLE, "Link/Program Button", "DSK/FTB Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(DskFtbModuleLists), Buttons(DskFtbModuleButtons),
      Knobs(DskFtbModuleKnobs), Code(DskFtbModulePair)}},
    {0x73210017, {PNL_CONFIG_TITLE, "Link/Program Button", "Joystick/Trackball Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(JoystickModuleLists), Buttons(JoystickModuleButtons),
      Knobs(JoystickModuleKnobs), Code(JoystickModulePair)}},
    {0x73210019, {PNL_CONFIG_TITLE, "Link/Program Button", "Menu Panel"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Buttons(MenuPanelButtons), Knobs(MenuPanelKnobs),
      Lists(MenuPanelLists), Code(MenuPanelPair)}},
    {0x73210021, {PNL_CONFIG_TITLE, "Link/Program Button", "Multi Function", "Mode Sel Assign"},
     {SubFrame(kMultiFunctionPage), Side(), ConfigTabs(), Buttons(MfModeSelButtons), Knobs(MfModeSelKnobs),
      Lists(MfModeSelLists), Code(MfModeSelPair)}},
    {0x73210022, {PNL_CONFIG_TITLE, "Link/Program Button", "Multi Function", "Eff Edit Assign"},
     {SubFrame(kMultiFunctionPage), Side(), ConfigTabs(), Buttons(MfEffEditButtons), Knobs(MfEffEditKnobs),
      Lists(MfEffEditLists), Code(MfEffEditPair)}},
    {0x73210023, {PNL_CONFIG_TITLE, "Link/Program Button", "Multi Function", "Macro Edit Assign"},
     {SubFrame(kMultiFunctionPage), Side(), ConfigTabs(), Buttons(MfMacroEditButtons), Knobs(MfMacroEditKnobs),
      Lists(MfMacroEditLists), Code(MfMacroEditPair)}},
    {0x73210035, {PNL_CONFIG_TITLE, "Link/Program Button", "WDR-6000 Key Deleg"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(KeyDelegLists), Buttons(KeyDelegButtons),
      Knobs(KeyDelegKnobs), Code(KeyDelegPair)}},
    // The module pages.
    {0x73210009, {PNL_CONFIG_TITLE, "Link/Program Button", "Transition Module1"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(TransModule1Lists), Buttons(TransModule1Buttons),
      Knobs(TransModule1Knobs), Code(TransModule1Pair)}},
    {0x73210033, {PNL_CONFIG_TITLE, "Link/Program Button", "Transition Module2"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(TransModule23Lists), Buttons(TransModule2Buttons),
      Knobs(TransModule23Knobs), Code(TransModule2Pair)}},
    {0x73210034, {PNL_CONFIG_TITLE, "Link/Program Button", "Transition Module3"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(TransModule23Lists), Buttons(TransModule3Buttons),
      Knobs(TransModule23Knobs), Code(TransModule3Pair)}},
    {0x73210015, {PNL_CONFIG_TITLE, "Compact Key Module Assign"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(CompactKeyAssignLists), Knobs(CompactKeyAssignKnobs),
      Buttons(CompactKeyAssignButtons), Code(CompactKeyAssignPair)}},
    {0x73210032, {PNL_CONFIG_TITLE, "Compact Key Module Assign", "Ext Port"},
     {SubFrame(), Side(), ConfigTabs(), Lists(CompactKeyExtLists), Knobs(CompactKeyExtKnobs),
      Buttons(CompactKeyExtButtons), Code(CompactKeyExtPair)}},
    {0x73210025, {PNL_CONFIG_TITLE, "Link/Program Button", "Compact Key Transition Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Buttons(CompactKeyTransButtons), Knobs(CompactKeyTransKnobs),
      Lists(CompactKeyTransLists), Code(CompactKeyTransPair)}},
    {0x73210028, {PNL_CONFIG_TITLE, "Link/Program Button", "Key Control Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Knobs(KeyControlKnobs), Buttons(KeyControlButtons),
      Code(KeyControlPair)}},
    {0x73210029, {PNL_CONFIG_TITLE, "Link/Program Button", "Key Control Module", "Button Assign"},
     {SubFrame(0x73210028), Side(), ConfigTabs(), Lists(KeyControlAssignLists), Buttons(KeyControlAssignButtons),
      Knobs(KeyControlAssignKnobs), Code(KeyControlAssignPair)}},
    {0x73210012, {PNL_CONFIG_TITLE, "Link/Program Button", "Xpt Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(XptModuleLists), Buttons(), Knobs(XptModuleKnobs),
      Code(XptModulePair)}},
    {0x73210010, {PNL_CONFIG_TITLE, "Link/Program Button", "Flexi Pad Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Lists(FlexiPadModuleLists), Buttons(FlexiPadModuleButtons),
      Code(FlexiPadModulePair)}},
    {kMultiFunctionPage, {PNL_CONFIG_TITLE, "Link/Program Button", "Multi Function Module"},
     {SubFrame(kLinkProgramPage), Side(), ConfigTabs(), Buttons(MultiFunctionModuleButtons)}},
    // Operation Inhibit and the two inhibit pages it opens.
    {kOperationInhibitPage, {PNL_CONFIG_TITLE, "Operation Inhibit"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(OperationInhibitButtons)}},
    {0x73210018, {PNL_CONFIG_TITLE, "Operation Inhibit", "M/E Operation Inhibit"},
     {SubFrame(kOperationInhibitPage), Side(), ConfigTabs(), Lists(), Buttons(MeOperationInhibitButtons),
      Knobs(MeOperationInhibitKnobs), Code(MeOperationInhibitPair)}},
    {0x73210027, {PNL_CONFIG_TITLE, "Operation Inhibit", "JS/TB Module"},
     {SubFrame(kOperationInhibitPage), Side(), ConfigTabs(), Lists(JsTbModuleLists), Buttons(JsTbModuleButtons),
      Knobs(JsTbModuleKnobs), Code(JsTbModulePair)}},
    // The Config page opens it, yet its Parent key leads to DSK Fader Assign.
    {0x73210031, {PNL_CONFIG_TITLE, "JS/TB User Setting"},
     {SubFrame(0x73210001), Side(), ConfigTabs(), Buttons(JsTbUserSettingButtons), Code(JsTbUserSettingPair)}},
#else
    {PNL_TRANS_MODULE_PAGE, {PNL_CONFIG_TITLE, "Transition Module"},
     {SubFrame(), Side(), ConfigTabs(), Lists(PanelTransModuleLists), Buttons(PanelTransModuleButtons),
      Knobs(PanelTransModuleKnobs), Code(PanelTransModulePair)}},
    {0x73210002, {PNL_CONFIG_TITLE, "Key Trans Link"},
     {SubFrame(), Side(), ConfigTabs(), Lists(KeyTransLinkLists), Buttons(KeyTransLinkButtons),
      Knobs(KeyTransLinkKnobs), Code(KeyTransLinkPair)}},
    {0x73210017, {PNL_CONFIG_TITLE, "Trackball Module"},
     {SubFrame(), Side(), ConfigTabs(), Lists(JoystickModuleLists), Buttons(JoystickModuleButtons),
      Knobs(JoystickModuleKnobs), Code(JoystickModulePair)}},
    {0x73210019, {PNL_CONFIG_TITLE, "Menu Panel"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(MenuPanelButtons), Knobs(MenuPanelKnobs), Lists(MenuPanelLists),
      Code(MenuPanelPair)}},
    {0x73210021, {PNL_CONFIG_TITLE, "Multi Function", "Mode Sel Assign"},
     {SubFrame(kMultiFunctionPage), Side(), ConfigTabs(), Buttons(MfModeSelButtons), Knobs(MfModeSelKnobs),
      Lists(MfModeSelLists), Code(MfModeSelPair)}},
    {0x73210022, {PNL_CONFIG_TITLE, "Multi Function", "Eff Edit Assign"},
     {SubFrame(kMultiFunctionPage), Side(), ConfigTabs(), Buttons(MfEffEditButtons), Knobs(MfEffEditKnobs),
      Lists(MfEffEditLists), Code(MfEffEditPair)}},
    {0x73210023, {PNL_CONFIG_TITLE, "Multi Function", "Macro Edit Assign"},
     {SubFrame(kMultiFunctionPage), Side(), ConfigTabs(), Buttons(MfMacroEditButtons), Knobs(MfMacroEditKnobs),
      Lists(MfMacroEditLists), Code(MfMacroEditPair)}},
    {kMultiFunctionPage, {PNL_CONFIG_TITLE, "Multi Function Module"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(MultiFunctionModuleButtons)}},
    {0x73210018, {PNL_CONFIG_TITLE, "Util Bus/Key Inhibit"},
     {SubFrame(), Side(), ConfigTabs(), Lists(), Buttons(MeOperationInhibitButtons), Knobs(MeOperationInhibitKnobs),
      Code(MeOperationInhibitPair)}},
    {0x73210027, {PNL_CONFIG_TITLE, "TB Module DME Ch Inhibit"},
     {SubFrame(), Side(), ConfigTabs(), Lists(JsTbModuleLists), Buttons(JsTbModuleButtons), Knobs(JsTbModuleKnobs),
      Code(JsTbModulePair)}},
    // swmenu4 has no DSK Fader Assign page for the Parent key to lead to: it goes back to Config.
    {0x73210031, {PNL_CONFIG_TITLE, "Trackball User Setting"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(JsTbUserSettingButtons), Code(JsTbUserSettingPair)}},
#endif
    {0x73210003, {PNL_EXT_LINK_TITLE},
     {SubFrame(), Side(), ConfigTabs(), Lists(ExtBusLinkLists), Buttons(ExtBusLinkButtons), Knobs(),
      Code(ExtBusLinkPair)}},
    {0x73210004, {PNL_EXT_LINK_TITLE, "Link Matrix Adjust"},
     {SubFrame(0x73210003), Side(), ConfigTabs(), Lists(LinkMatrixAdjustLists), Buttons(LinkMatrixAdjustButtons),
      Knobs(LinkMatrixAdjustKnobs), Code(LinkMatrixAdjustPair)}},
    {0x73210005, {PNL_EXT_LINK_TITLE, "Link Matrix Adjust", "Link Table Adjust"},
     {SubFrame(0x73210004), Side(), ConfigTabs(), Lists(LinkTableAdjustLists), Buttons(LinkTableAdjustButtons),
      Knobs(LinkTableAdjustKnobs), Code(LinkTableAdjustPair)}},
    {0x73210006, {PNL_EXT_LINK_TITLE, "Link Bus Adjust"},
     {SubFrame(0x73210003), Side(), ConfigTabs(), Lists(LinkBusAdjustLists), Buttons(LinkBusAdjustButtons),
      Knobs(LinkBusAdjustKnobs), Code(LinkBusAdjustPair)}},
    {kXptAssignPage, {PNL_XPT_TITLE},
     {Frame(), Side(), XptTabs(), Lists(XptAssignLists), Buttons(XptAssignButtons), Knobs(XptAssignKnobs),
      Code(XptAssignPair)}},
    {0x73220001, {PNL_XPT_TITLE, "Table Button Assign"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Lists(XptTableButtonLists), Buttons(XptTableButtonButtons),
      Knobs(XptTableButtonKnobs), Code(XptTableButtonPair)}},
    {0x73220005, {PNL_XPT_TITLE, "Main, V/K Pair Assign"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Lists(XptPairLists), Buttons(XptPairButtons),
      Knobs(XptPairKnobs), Code(XptPairPair)}},
    {0x73220006, {PNL_XPT_TITLE, build::FourMe ? "Src Name/Src Color" : "Src Name/LCD Color"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Lists(XptSrcNameLists), Buttons(XptSrcNameButtons),
      Knobs(XptSrcNameKnobs), Code(XptSrcNamePair)}},
    {0x73220008, {PNL_XPT_TITLE, "Table Copy"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Lists(XptTableCopyLists), Buttons(XptTableCopyButtons),
      Knobs(XptTableCopyKnobs), Code(XptTableCopyPair)}},
    {0x73220009, {PNL_XPT_TITLE, "Name Export"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Lists(XptNameExportLists), Buttons(XptNameExportButtons), Knobs(),
      Code(XptNameExportPair)}},
    {0x73220010, {PNL_XPT_TITLE, "Side Flags Button Assign"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Buttons(XptSideFlagsButtons), Code(XptSideFlagsPair)}},
    {0x73220011, {PNL_XPT_TITLE, "Mixer Xpt Assign"},
     {SubFrame(kXptAssignPage), Side(), XptTabs(), Lists(XptMixerLists), Buttons(XptMixerButtons),
      Knobs(XptMixerKnobs), Code(XptMixerPair)}},
#if SW_ME_COUNT == 4
    {PNL_USER_COLOR_SELECT_PAGE, {PNL_XPT_TITLE, "Src Name/Src Color", "User Color Select"},
     {SubFrame(0x73220006), Side(), XptTabs(), Lists(), Buttons(PanelXptUserColorSelectButtons), Knobs(),
      Code(PanelXptUserColorSelectPair)}},
#endif
#if SW_ME_COUNT == 5
    {0x73230000, {PNL_AUX_TITLE},
     {Frame(), Side(), AuxTabs(), Lists(AuxAssignLists), Buttons(AuxAssignButtons), Knobs(AuxAssignKnobs),
      Code(AuxAssignPair)}},
#else
    {0x73230000, {PNL_AUX_TITLE}, {Frame(), Side(), AuxTabs(), Buttons(RouterRemoteButtons)}},
#endif
    {0x73230001, {PNL_RTR_TITLE},
     {Frame(), Side(), AuxTabs(), Lists(RtrModeLists), Buttons(RtrModeButtons), Knobs(RtrModeKnobs),
      Code(RtrModePair)}},
    {0x73230002, {PNL_RTR_TITLE, "Source Table Assign"},
     {Frame(), Side(), AuxTabs(), Lists(SourceTableAssignLists), Buttons(SourceTableAssignButtons), Knobs(),
      Code(SourceTableAssignPair)}},
    {0x73230003, {PNL_RTR_TITLE, "Source Table Assign", "Table Assign"},
     {Frame(), Side(), AuxTabs(), Lists(TableAssignLists), Buttons(TableAssignButtons), Knobs(TableAssignKnobs),
      Code(TableAssignPair)}},
    {0x73230004, {PNL_RTR_TITLE, "Level Button Assign"},
     {Frame(), Side(), AuxTabs(), Lists(LevelButtonAssignLists), Buttons(LevelButtonAssignButtons), Knobs(),
      Code(LevelButtonAssignPair)}},
    // The Prefs/Utility page creates its buttons itself, with or without the key bus jump.
    {PREFS_UTILITY_PAGE, {PNL_PREFS_TITLE},
     {Frame(), Side(), PrefsTabs(), Lists(PrefsUtilityLists), Buttons(),
      Knobs(PrefsUtilityKnobs), Code(PrefsUtilityPair)}},
#if SW_ME_COUNT == 5
    {UTILITY_MODULE_ASSIGN_PAGE, {PNL_PREFS_TITLE, "Utility Module Assign"},
     {SubFrame(PREFS_UTILITY_PAGE), Side(), PrefsTabs(), Lists(PrefsAssignLists),
      Buttons(UtilityModuleAssignButtons), Knobs(UtilityModuleAssignKnobs), Code(UtilityModuleAssignPair)}},
#endif
    {KEY_BUS_BUTTON_ASSIGN_PAGE,
     {PNL_PREFS_TITLE, build::FourMe ? "Xpt Module Src/Reg Btn Assign" : "Key2/4 Bus Button Assign"},
     {SubFrame(PREFS_UTILITY_PAGE), Side(), PrefsTabs(), Lists(PrefsAssignLists),
      Buttons(KeyBusButtonAssignButtons), Knobs(KeyBusButtonAssignKnobs), Code(KeyBusButtonAssignPair)}},
    {PNL_DEVICE_INTERFACE_PAGE, {PNL_GPI_TITLE},
     {Frame(), Side(), DeviceTabs(), Buttons(kDeviceInterfaceMenuButtons), Knobs()}},
#if SW_ME_COUNT == 4
#define PNL_SERIAL_SETTING_TITLE "Engineering Setup", "Panel", "Device Interface", "Serial Port Asgn"
    // Device Interface > Serial Port Assign: the panel's REMOTE1-REMOTE4 and their setting pages.
    {PNL_SERIAL_PORT_ASSIGN_PAGE, {PNL_GPI_TITLE, "Serial Port Assign"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelSerialPortAssignButtons),
      Lists(PanelSerialPortAssignLists), Knobs(PanelSerialPortAssignKnobs), Code(PanelSerialPortAssignPair)}},
    {PNL_PBUS_SETTING_PAGE, {PNL_SERIAL_SETTING_TITLE, "P-Bus Setting"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelPBusSettingButtons),
      Lists(PanelPBusSettingLists), Knobs(PanelPBusSettingKnobs), Code(PanelPBusSettingPair)}},
    {PNL_VTR_SETTING_PAGE, {PNL_SERIAL_SETTING_TITLE, "VTR Setting"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelVtrSettingButtons),
      Lists(PanelVtrSettingLists), Knobs(PanelVtrSettingKnobs), Code(PanelVtrSettingPair)}},
    {PNL_VDCP_SETTING_PAGE, {PNL_SERIAL_SETTING_TITLE, "DDR VDCP Setting"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelVdcpSettingButtons),
      Lists(PanelVdcpSettingLists), Knobs(PanelVdcpSettingKnobs), Code(PanelVdcpSettingPair)}},
    {PNL_EXT_VTR_SETTING_PAGE, {PNL_SERIAL_SETTING_TITLE, "Extend VTR Setting"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelExtVtrSettingButtons),
      Lists(PanelExtVtrSettingLists), Knobs(PanelExtVtrSettingKnobs), Code(PanelExtVtrSettingPair)}},
    {PNL_SIMPLE_VDCP_SETTING_PAGE, {PNL_SERIAL_SETTING_TITLE, "Simple VDCP Setting"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelVdcpSettingButtons),
      Lists(PanelSimpleVdcpSettingLists), Knobs(PanelSimpleVdcpSettingKnobs), Code(PanelSimpleVdcpSettingPair)}},
    // The page creates its own knob column.
    {PNL_TALLY_GPI_OUTPUT_PAGE, {PNL_GPI_TITLE, "Tally/GPI Output Config"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelTallyGpiOutputButtons),
      Lists(PanelTallyGpiOutputLists), Knobs(), Code(PanelTallyGpiOutputPair)}},
#endif
    // Device Interface > GPI; the Format form's layouts follow the H/L Set page, whose lock entry they share.
    {PNL_GPI_INPUT_PAGE, {PNL_GPI_TITLE, "GPI Input"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelGpiInputButtons),
      Lists(PanelGpiInputLists), Knobs(), Code(PanelGpiInputPair)}},
    {PNL_GPI_HL_SET_PAGE, {PNL_GPI_TITLE, "GPI Input", "H/L Set"},
     {SubFrame(PNL_GPI_INPUT_PAGE), Side(), DeviceTabs(), Buttons(PanelGpiHlSetButtons), Lists(PanelGpiHlSetLists),
      Knobs(), Code(PanelGpiHlSetPair)}},
    {PNL_GPI_HL_FORMAT_PAGE, {PNL_GPI_TITLE, "GPI Input", "H/L Set"},
     {SubFrame(PNL_GPI_INPUT_PAGE), Side(), DeviceTabs(), Buttons(PanelGpiHlFormatButtons),
      Lists(PanelGpiHlFormatLists), Knobs(), Code(PanelGpiHlFormatPair)}},
    {PNL_GPI_HL_FORMAT_ITEM_PAGE, {PNL_GPI_TITLE, "GPI Input", "H/L Set"},
     {SubFrame(PNL_GPI_INPUT_PAGE), Side(), DeviceTabs(), Buttons(PanelGpiHlFormatItemButtons),
      Lists(PanelGpiHlFormatItemLists), Knobs(), Code(PanelGpiHlFormatPair)}},
    {PNL_GPI_OUTPUT_PAGE, {PNL_GPI_TITLE, "GPI Output"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelGpiOutputButtons),
      Lists(PanelGpiOutputLists), Knobs(), Code(PanelGpiOutputPair)}},
    {PNL_DCU_SERIAL_ASSIGN_PAGE, {PNL_GPI_TITLE, build::FourMe ? "Device Assign" : "DCU Serial Port/KFX Assign"},
     {SubFrame(PNL_DEVICE_INTERFACE_PAGE), Side(), DeviceTabs(), Buttons(PanelDcuSerialPortAssignButtons),
      Lists(PanelDcuSerialPortAssignLists), Knobs(PanelDcuSerialPortAssignKnobs), Code(PanelDcuSerialPortAssignPair)}},
    // Operation: settings list pages and their sub-pages.
    {kOperationPage, {PNL_OPERATION_TITLE},
     {Frame(), Side(), OperationTabs(), Lists(PanelOperationLists), Knobs(), Buttons(PanelOperationButtons),
      Code(PanelOperationPair)}},
    {0x73260003, {PNL_OPERATION_TITLE, "Flexi Pad Mode"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Lists(PanelSettingsLists), Knobs(),
      Buttons(PanelFlexiPadButtons), Code(PanelFlexiPadPair)}},
    {0x73260005, {PNL_OPERATION_TITLE, "Sensitivity"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Lists(PanelSettingsLists), Knobs(),
      Buttons(PanelSensitivityButtons), Code(PanelSensitivityPair)}},
    {0x73260011, {PNL_OPERATION_TITLE, "Custom Button", "Next Trans All"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Knobs(), Buttons(PanelNextTransAllButtons),
      Code(PanelNextTransAllPair)}},
    {0x73260004, {PNL_OPERATION_TITLE, "Custom Button"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Lists(PanelCustomButtonLists), Knobs(),
      Buttons(PanelCustomButtonButtons), Code(PanelCustomButtonPair)}},
#if SW_ME_COUNT == 5
    {0x73260007, {PNL_OPERATION_TITLE, "Custom Button", "WDR-3000/1000"},
     {SubFrame(0x73260004), Side(), OperationTabs(), Lists(PanelSettingsLists), Knobs(),
      Buttons(PanelCustomWdr1000Buttons), Code(PanelCustomWdr1000Pair)}},
    {0x73260008, {PNL_OPERATION_TITLE, "Custom Button", "WDR-6000 Button"},
     {SubFrame(0x73260004), Side(), OperationTabs(), Lists(PanelSettingsLists), Knobs(),
      Buttons(PanelCustomWdr6000Buttons), Code(PanelCustomWdr6000Pair)}},
#endif
    {0x73260002, {PNL_OPERATION_TITLE, "Effect Mode"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Lists(PanelSettingsLists), Knobs(),
      Buttons(PanelEffectModeButtons), Code(PanelEffectModePair)}},
    {0x73260006, {PNL_OPERATION_TITLE, "Macro"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Lists(PanelMacroLists), Knobs(), Buttons(PanelMacroButtons),
      Code(PanelMacroPair)}},
#if SW_ME_COUNT == 5
    {0x73260010, {PNL_OPERATION_TITLE, "Sensitivity", "Search Dial"},
     {SubFrame(0x73260005), Side(), OperationTabs(), Lists(PanelSearchDialLists), Knobs(),
      Buttons(PanelSearchDialButtons), Code(PanelSearchDialPair)}},
#endif
    {0x73260009, {PNL_OPERATION_TITLE, "Button Tally"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Knobs(), Buttons(PanelButtonTallyButtons),
      Code(PanelButtonTallyPair)}},
#if SW_ME_COUNT == 5
    {0x73260012, {PNL_OPERATION_TITLE, "Key Row Operation"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Knobs(), Buttons(PanelKeyRowButtons), Code(PanelKeyRowPair)}},
    {0x73260013, {PNL_OPERATION_TITLE, "Key Row Operation", "Key/AUX Assign"},
     {SubFrame(0x73260012), Side(), OperationTabs(), Lists(PanelKeyAuxAssignLists), Knobs(PanelKeyAuxAssignKnobs),
      Buttons(PanelKeyAuxAssignButtons), Code(PanelKeyAuxAssignPair)}},
#else
    {PNL_KEY_AUX_FUNCTION_ASSIGN_PAGE, {PNL_OPERATION_TITLE, "Key/AUX/Function Assign"},
     {SubFrame(kOperationPage), Side(), OperationTabs(), Lists(PanelKeyAuxFunctionAssignLists),
      Buttons(PanelKeyAuxFunctionAssignButtons), Knobs(PanelKeyAuxFunctionAssignKnobs),
      Code(PanelKeyAuxFunctionAssignPair)}},
#endif
    // Maintenance; Touch Panel Calibration paints the whole screen itself.
    {PANEL_MAINTENANCE_PAGE, {"Engineering Setup", "Panel", "Maintenance"},
     {Frame(), Side(), MaintenanceTabs(), Lists(PanelMaintenanceLists), Knobs(), Buttons(PanelMaintenanceButtons),
      Code(PanelMaintenancePair)}},
    {PANEL_TOUCH_CAL_PAGE, {"Engineering Setup", "Panel", "Maintenance", "Touch Panel Calibration"},
     {Code(PanelTouchCalPair)}},
    {PAGE_TABLE_END, {}, {}},
};
