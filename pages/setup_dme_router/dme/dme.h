// Engineering Setup > DME: the tab row every page of the area carries, the button rows the pages
// share, and the page pairs and descriptors the page records name. A page exists in the layouts it
// needs (third byte of the id: 0x00 two DMEs, 0x01 four DMEs, 0x02 DME1 wide); the page lookup
// serves the layout, and all layouts of a page share its static state, indexed by DME.
//
//   {0x73410000, {"Engineering Setup", "DME", "Input"},
//    {{KIND_FRAME, FRAME_STD, 0}, EngSetup_SideColumn(ENG_SIDE_DME), EngSetup_DmeTabRow(ENG_DME_TAB_INPUT), ...}},
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/page_record.h"

// "Input" 0x73410000, "Output" 0x73430000, "Device\nInterface" 0x73440000 (there is no tab 2).
extern const TabRecord EngDmeTabs[];
constexpr uint32_t ENG_DME_TAB_INPUT = 1, ENG_DME_TAB_OUTPUT = 3, ENG_DME_TAB_DEVICE_INTERFACE = 4;
constexpr PageComponent EngSetup_DmeTabRow(uint32_t selected) { return {KIND_TABS, EngDmeTabs, selected}; }

constexpr int32_t DME_UNITS = 4;

// A DME page button: 85 x 66 pixels from (x0, y0), the generic class procedures.
constexpr ButtonRecord DmeButton(int32_t id, int32_t type, const char* label, const char* caption, int32_t x0,
                                 int32_t y0, const char* item, KnobLink link = KNOB_NONE) {
  return {id, label, caption, type, x0, y0, x0 + 84, y0 + 65, BT_GENERIC, {item}, link, 0};
}
constexpr ButtonRecord DME_BUTTONS_END = {};
constexpr ListRecord DME_LISTS_END = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
extern const KnobRecord DmeNoKnobs[];
extern const ListRecord DmeNoLists[];
extern const ButtonRecord DmeNoButtons[];

// ---- Input (0x73410000, 0x73410100, 0x73410200) -----------------------------------------------
extern const ButtonRecord DmeInputButtons[];
extern const ButtonRecord DmeInputFourButtons[];
extern const ButtonRecord DmeInputWideButtons[];
extern const ListRecord DmeInputLists[];
extern const PageProcPair DmeInputPagePair, DmeInputFourPagePair, DmeInputWidePagePair;

// ---- TBC Center (0x73410001, 0x73410101, 0x73410201) -------------------------------------------
extern const ButtonRecord DmeTbcButtons[];
extern const ButtonRecord DmeTbcFourButtons[];
extern const ListRecord DmeTbcWideLists[];
extern const ListRecord DmeTbcFourLists[];
extern const KnobRecord DmeTbcKnobs[];
extern const PageProcPair DmeTbcCenterPagePair, DmeTbcFourPagePair, DmeTbcWidePagePair;

// ---- Output (0x73430000, 0x73430100) and Monitor Output (0x73430001, 0x73430101) ---------------
extern const ButtonRecord DmeOutputButtons[];
extern const ButtonRecord DmeOutputFourButtons[];
extern const ListRecord DmeOutputFourLists[];
extern const PageProcPair DmeOutputPagePair, DmeOutputFourPagePair;
extern const ButtonRecord DmeMonitorButtons[];
extern const ButtonRecord DmeMonitorFourButtons[];
extern const ListRecord DmeMonitorLists[];
extern const PageProcPair DmeMonitorOutputPagePair, DmeMonitorFourPagePair;

// ---- Device Interface (0x73440000, 0x73440100) -------------------------------------------------
extern const ListRecord DmeDeviceInterfaceLists[];
extern const PageProcPair DmeDeviceInterfacePagePair, DmeDeviceInterfaceFourPagePair;
