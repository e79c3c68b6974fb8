// The page records of Engineering Setup > device interface (0x735).
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_system/eng_setup.h"

namespace {

#define DCU_TITLE "Engineering Setup", "DCU"
constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_DCU); }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

}  // namespace

const PageRecord EngDevicePages[] = {
    {DCU_INPUT_CONFIG_PAGE, {DCU_TITLE, "Input Config"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_INPUT_CONFIG), Buttons(DcuInputConfigButtons), Knobs(DcuInputConfigKnobs),
      Lists(DcuInputConfigLists), Code(DcuInputConfigPair)}},
    {DCU_GPI_INPUT_ASSIGN_PAGE, {DCU_TITLE, "GPI Input Assign"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_GPI_INPUT_ASSIGN), Buttons(DcuGpiInputAssignButtons),
      Knobs(DcuGpiInputAssignKnobs), Lists(DcuGpiInputAssignLists), Code(DcuGpiInputAssignPair)}},
    {DCU_OUTPUT_CONFIG_PAGE, {DCU_TITLE, "Output Config"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_OUTPUT_CONFIG), Buttons(DcuOutputConfigButtons),
      Knobs(DcuOutputConfigKnobs), Lists(DcuOutputConfigLists), Code(DcuOutputConfigPair)}},
    {PAGE_TABLE_END, {}, {}},
};
