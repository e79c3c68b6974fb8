// The page records of Engineering Setup > System (0x731).
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_system/aspect_pages.h"
#include "pages/setup_system/aux_signal_format.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_pages.h"
#include "pages/setup_system/initialize.h"
#include "pages/setup_system/install.h"
#include "pages/setup_system/maintenance.h"
#include "pages/setup_system/me_split.h"
#include "pages/setup_system/network_config.h"
#include "pages/setup_system/new_install.h"
#include "pages/setup_system/setup_lock.h"
#include "pages/setup_system/start_up.h"
#include "pages/setup_system/system_config.h"
#include "pages/setup_system/texture_package.h"
#include "pages/setup_system/unit_config.h"
#include "files/file_inhibit.h"
#if SW_ME_COUNT == 4
#include "build4/system_pages4.h"
#endif

namespace {

constexpr ListRecord kNoLists[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr ButtonRecord kNoButtons[] = {{}};

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// A sub-page: its frame returns to the parent page.
constexpr PageComponent SubFrame(uint32_t parent) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_SYSTEM); }
constexpr PageComponent Tabs(uint32_t tab) { return EngSetup_SystemTabRow(tab); }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists = kNoLists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

}  // namespace

const PageRecord EngSystemPages[] = {
    // The group top: the file-transfer notice.
    {0x73100000, {"Engineering Setup", "System"}, {Frame(), Side(), Code(FileInhibitPair)}},
    {0x73110000, {"Engineering Setup", "System", "Network Config"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_NETWORK_CONFIG), Lists(NetworkConfigLists), Buttons(NetworkConfigButtons),
      Knobs(), Code(NetworkConfigPair)}},
#if SW_ME_COUNT != 4
    // The three pages edit one unit assignment model; the page code creates their lists.
    {0x73120000, {"Engineering Setup", "System", "System Config"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_SYSTEM_CONFIG), Lists(), Buttons(SystemConfigButtons), Knobs(),
      Code(SystemConfigPair)}},
    {0x73120001, {"Engineering Setup", "System", "System Config", "Panel Assign"},
     {SubFrame(0x73120000), Side(), Tabs(ENG_SYSTEM_TAB_SYSTEM_CONFIG), Lists(), Buttons(PanelAssignButtons), Knobs(),
      Code(PanelAssignPair)}},
    // The page code chooses one of its two button tables.
    {0x73120002, {"Engineering Setup", "System", "System Config", "Switcher Assign"},
     {SubFrame(0x73120000), Side(), Tabs(ENG_SYSTEM_TAB_SYSTEM_CONFIG), Lists(), Buttons(kNoButtons),
      Knobs(SwitcherAssignKnobs), Code(SwitcherAssignPair)}},
#endif
    // The "Format" tab's page; the two older forms follow it, so that the three share one lock
    // entry. Only a page number reaches the older forms.
    {0x73130300, {"Engineering Setup", "System", "Format"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Buttons(SystemFormatButtons), Lists(SystemFormatLists),
      Knobs(SystemFormatKnobs), Code(SystemFormatPair)}},
    {0x73130100, {"Engineering Setup", "System", "Format"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Lists(SystemFormatV1Lists), Buttons(SystemFormatV1Buttons),
      Knobs(SystemFormatKnobs), Code(SystemFormatV1Pair)}},
    {0x73130200, {"Engineering Setup", "System", "Format"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Lists(SystemFormatV2Lists), Buttons(SystemFormatV2Buttons),
      Knobs(SystemFormatKnobs), Code(SystemFormatV2Pair)}},
    // The Aspect page and its two sub-pages edit one aspect model; the page code creates their lists.
    {0x73130001, {"Engineering Setup", "System", "Format", "Aspect"},
     {SubFrame(0x73130000), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Lists(), Buttons(AspectButtons), Knobs(AspectKnobs),
      Code(AspectPair)}},
    {0x73130002, {"Engineering Setup", "System", "Format", "Aspect", "Switcher Aspect"},
     {SubFrame(0x73130001), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Lists(), Buttons(SwitcherAspectButtons),
      Knobs(SwitcherAspectKnobs), Code(SwitcherAspectPair)}},
    {0x73130003, {"Engineering Setup", "System", "Format", "Aspect", "DME Aspect"},
     {SubFrame(0x73130001), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Lists(), Buttons(DmeAspectButtons),
      Knobs(DmeAspectKnobs), Code(DmeAspectPair)}},
    // The 4K Up Converter form stands in for the Format Converter page on 1080P systems with the
    // up converter, and shares its lock entry.
    {0x73130004, {"Engineering Setup", "System", "Format", "Format Converter"},
     {SubFrame(0x73130000), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Buttons(SystemFormatConverterButtons),
      Lists(SystemFormatConverterLists), Knobs(), Code(SystemFormatConverterPair)}},
#if SW_ME_COUNT == 5
    {0x73130104, {"Engineering Setup", "System", "Format", "Format Converter"},
     {SubFrame(0x73130000), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Buttons(SystemFormatConverter4kButtons),
      Lists(SystemFormatConverter4kLists), Knobs(), Code(SystemFormatConverter4kPair)}},
#endif
#if SW_ME_COUNT != 4
    {0x73130005, {"Engineering Setup", "System", "Format", "AUX Signal Format"},
     {SubFrame(0x73130000), Side(), Tabs(ENG_SYSTEM_TAB_FORMAT), Buttons(AuxSignalFormatButtons),
      Lists(AuxSignalFormatLists), Knobs(AuxSignalFormatKnobs), Code(AuxSignalFormatPair)}},
#endif
    {0x73140000, {"Engineering Setup", "System", "Start Up"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_START_UP), Lists(StartUpLists), Buttons(StartUpButtons), Knobs(StartUpKnobs),
      Code(StartUpPair)}},
    {0x73150000, {"Engineering Setup", "System", "Initialize"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_INITIALIZE), Lists(InitializeLists), Buttons(InitializeButtons),
      Knobs(InitializeKnobs), Code(InitializePair)}},
    // Install/Unit Config: the version list and its sub-pages. The Unit Config forms follow one
    // another, so that they share the lock entry of 0x73160108; the page lookup chooses the form.
    {0x73160000, {"Engineering Setup", "System", "Install/Unit Config"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(InstallUnitConfigLists), Buttons(InstallUnitConfigButtons),
      Knobs(InstallUnitConfigKnobs), Code(InstallUnitConfigPair)}},
    {0x73160001, {"Engineering Setup", "System", "Install/Unit Config", "Detail Information"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(InstallDetailLists), Buttons(kNoButtons),
      Knobs(), Code(InstallDetailPair)}},
    // The older Install page: reached by page number only.
    {0x73160005, {"Engineering Setup", "System", "Install/Unit Config", "Install"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(InstallOldLists), Buttons(InstallOldButtons),
      Knobs(), Code(InstallOldPair)}},
    {0x73160010, {"Engineering Setup", "System", "Install/Unit Config", "Install"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(NewInstallLists), Buttons(NewInstallButtons),
      Knobs(NewInstallKnobs), Code(NewInstallPair)}},
#if SW_ME_COUNT != 4
    {0x73160011, {"Engineering Setup", "System", "Install/Unit Config", "M/E Split"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(MeSplitLists), Buttons(MeSplitButtons), Knobs(),
      Code(MeSplitPair)}},
#endif
    {TEXTURE_PACKAGE_PAGE, {"Engineering Setup", "System", "Install/Unit Config", "Texture Package"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(TexturePackageLists),
      Buttons(TexturePackageButtons), Knobs(TexturePackageKnobs), Code(TexturePackagePair)}},
    // System Maintenance: reached by page number only.
    {SYSTEM_MAINTENANCE_PAGE, {"Engineering Setup", "System", "Install/Unit Config", "System Maintenance"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(MaintenanceLists), Buttons(MaintenanceButtons),
      Knobs(), Code(MaintenancePair)}},
    {0x73160108, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(UnitConfigCcrLists), Buttons(UnitConfigCcrButtons),
      Knobs(), Code(UnitConfigCcrPair)}},
    {0x73160208, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(UnitConfigFileConvertLists),
      Buttons(UnitConfigFileConvertButtons), Knobs(), Code(UnitConfigFileConvertPair)}},
    {0x73160308, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(UnitConfigSwitcherLists),
      Buttons(UnitConfigSwitcherButtons), Knobs(), Code(UnitConfigSwitcherPair)}},
    {0x73160908, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Knobs()}},
#if SW_ME_COUNT == 4
    // The panel's form: the page lookup sends Unit Config here for a PNL unit.
    {PNL_UNIT_CONFIG_PAGE, {"Engineering Setup", "System", "Install/Unit Config", "Unit Config"},
     {SubFrame(0x73160000), Side(), Tabs(ENG_SYSTEM_TAB_INSTALL), Lists(PnlUnitConfigLists),
      Buttons(PnlUnitConfigButtons), Knobs(), Code(PnlUnitConfigPair)}},
#endif
    // Reached by page number only. The lock page itself can never be locked.
    {0x73170001, {"Engineering Setup", "System", "Setup Operation Lock"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_NONE), Lists(SetupOpeLockLists), Buttons(SetupOpeLockButtons),
      Knobs(SetupOpeLockKnobs), Code(SetupOpeLockPair)}},
    {0x73170002, {"Engineering Setup", "System", "File Load Lock"},
     {Frame(), Side(), Tabs(ENG_SYSTEM_TAB_NONE), Lists(FileLoadLockLists), Buttons(FileLoadLockButtons),
      Knobs(FileLoadLockKnobs), Code(FileLoadLockPair)}},
    {PAGE_TABLE_END, {}, {}},
};
