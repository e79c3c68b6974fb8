// Engineering Setup > Switcher > Device Interface: the menu page with the four remote port
// assignments, and the two Remote Assign pages (radio keys; a choice list with Port Assign Set).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// The remote ports the pages show: REMOTE1..REMOTE4; REMOTE3 and REMOTE4 alone on switcher model
// 256 (shown as the first and second remote); REMOTE1 and REMOTE2 in swmenu4.
int32_t SwRemote_ShownCount();
// The port (1..4) a shown row (0-based) stands for.
int32_t SwRemote_PortOfRow(int32_t row);

extern const ButtonRecord SwDevIfMenuButtons[];
extern const ListRecord SwDevIfMenuLists[];
extern const PageProcPair SwitcherDeviceInterfacePagePair;
extern const ButtonRecord SwRemoteAssignButtons[];
extern const PageProcPair SwitcherRemoteAssignPagePair;
extern const ButtonRecord SwRemoteAssignXsfButtons[];
extern const ListRecord SwRemoteAssignXsfLists[];
extern const KnobRecord SwRemoteAssignXsfKnobs[];
extern const PageProcPair SwitcherRemoteAssignXsfPagePair;

// DME Type Setting 0x73370006 (swmenu5) and Editor I/F 0x73370008.
extern const ButtonRecord SwDmeTypeButtons[];
extern const ListRecord SwDmeTypeLists[];
extern const PageProcPair SwitcherDmeTypeSettingPagePair;
extern const ButtonRecord SwEditorIfButtons[];
extern const PageProcPair SwitcherEditorIfPagePair;

// AUX Control 0x73370005.
extern const ButtonRecord SwAuxControlButtons[];
extern const ListRecord SwAuxControlLists[];
extern const KnobRecord SwAuxControlKnobs[];
extern const PageProcPair SwitcherAuxControlPagePair;

// DME SDI I/F 0x73370007.
extern const ButtonRecord SwDmeSdiIfButtons[];
extern const ListRecord SwDmeSdiIfLists[];
extern const KnobRecord SwDmeSdiIfKnobs[];
extern const PageProcPair SwitcherDmeSdiIfPagePair;
