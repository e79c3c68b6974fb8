// The page records of Engineering Setup > device interface (0x735).
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_system/eng_setup.h"

namespace {

#define DCU_TITLE "Engineering Setup", "DCU"
constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent SubFrame(uint32_t parent) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_DCU); }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }
// A setting page of a serial port returns to Serial Port Assign.
constexpr PageComponent SerialFrame() { return {KIND_FRAME, FRAME_SUB, DCU_SERIAL_PORT_ASSIGN_PAGE}; }
#define DCU_SERIAL_TITLE DCU_TITLE, "Serial Port Assign"
#define DCU_SERIAL_SETTING(id, title, buttons, knobs, lists, pair)                                         \
  {id, {DCU_SERIAL_TITLE, title},                                                                          \
   {SerialFrame(), Side(), Dcu_TabRow(DCU_TAB_SERIAL_PORT_ASSIGN), Buttons(buttons), Knobs(knobs), Lists(lists), \
    Code(pair)}}

}  // namespace

const PageRecord EngDevicePages[] = {
    {DCU_INPUT_CONFIG_PAGE, {DCU_TITLE, "Input Config"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_INPUT_CONFIG), Buttons(DcuInputConfigButtons), Knobs(DcuInputConfigKnobs),
      Lists(DcuInputConfigLists), Code(DcuInputConfigPair)}},
    {DCU_GPI_INPUT_ASSIGN_PAGE, {DCU_TITLE, "GPI Input Assign"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_GPI_INPUT_ASSIGN), Buttons(DcuGpiInputAssignButtons),
      Knobs(DcuGpiInputAssignKnobs), Lists(DcuGpiInputAssignLists), Code(DcuGpiInputAssignPair)}},
    // H/L Set; the format page's layouts follow it and share its lock entry.
    {DCU_GPI_HL_SET_PAGE, {DCU_TITLE, "GPI Input Assign", "H/L Set"},
     {SubFrame(DCU_GPI_INPUT_ASSIGN_PAGE), Side(), Dcu_TabRow(DCU_TAB_GPI_INPUT_ASSIGN), Buttons(DcuGpiHlSetButtons),
      Lists(DcuGpiHlSetLists), Knobs(), Code(DcuGpiHlSetPair)}},
    {DCU_GPI_HL_FORMAT_PAGE, {DCU_TITLE, "GPI Input Assign", "H/L Set"},
     {SubFrame(DCU_GPI_INPUT_ASSIGN_PAGE), Side(), Dcu_TabRow(DCU_TAB_GPI_INPUT_ASSIGN), Buttons(DcuGpiHlFormatButtons),
      Lists(DcuGpiHlFormatLists), Knobs(), Code(DcuGpiHlFormatPair)}},
    {DCU_GPI_HL_FORMAT_ITEM_PAGE, {DCU_TITLE, "GPI Input Assign", "H/L Set"},
     {SubFrame(DCU_GPI_INPUT_ASSIGN_PAGE), Side(), Dcu_TabRow(DCU_TAB_GPI_INPUT_ASSIGN),
      Buttons(DcuGpiHlFormatItemButtons), Lists(DcuGpiHlFormatItemLists), Knobs(), Code(DcuGpiHlFormatPair)}},
    {DCU_OUTPUT_CONFIG_PAGE, {DCU_TITLE, "Output Config"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_OUTPUT_CONFIG), Buttons(DcuOutputConfigButtons),
      Knobs(DcuOutputConfigKnobs), Lists(DcuOutputConfigLists), Code(DcuOutputConfigPair)}},
    {DCU_GPI_OUTPUT_ASSIGN_PAGE, {DCU_TITLE, "GPI Output Assign"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_GPI_OUTPUT_ASSIGN), Buttons(DcuGpiOutputAssignButtons),
      Knobs(DcuGpiOutputAssignKnobs), Lists(DcuGpiOutputAssignLists), Code(DcuGpiOutputAssignPair)}},
    {DCU_SERIAL_PORT_ASSIGN_PAGE, {DCU_TITLE, "Serial Port Assign"},
     {Frame(), Side(), Dcu_TabRow(DCU_TAB_SERIAL_PORT_ASSIGN), Buttons(DcuSerialPortAssignButtons),
      Knobs(DcuSerialPortAssignKnobs), Lists(DcuSerialPortAssignLists), Code(DcuSerialPortAssignPair)}},
    {DCU_PBUS_SETTING_PAGE, {DCU_SERIAL_TITLE, "P-Bus Setting"},
     {SerialFrame(), Side(), Dcu_TabRow(DCU_TAB_SERIAL_PORT_ASSIGN), Buttons(DcuPBusSettingButtons),
      Knobs(DcuPBusSettingKnobs), Lists(DcuPBusSettingLists), Code(DcuPBusSettingPair)}},
    DCU_SERIAL_SETTING(DCU_VTR_SETTING_PAGE, "VTR Setting", DcuVtrSettingButtons, DcuVtrSettingKnobs, DcuVtrSettingLists, DcuVtrSettingPair),
    DCU_SERIAL_SETTING(DCU_VD9P_SETTING_PAGE, "DDR VD9P Setting", DcuVd9pSettingButtons, DcuVd9pSettingKnobs, DcuVd9pSettingLists, DcuVd9pSettingPair),
    DCU_SERIAL_SETTING(DCU_VDCP_SETTING_PAGE, "DDR VDCP Setting", DcuVdcpSettingButtons, DcuVdcpSettingKnobs, DcuVdcpSettingLists, DcuVdcpSettingPair),
    DCU_SERIAL_SETTING(DCU_EXT_VTR_SETTING_PAGE, "Extended VTR Setting", DcuExtVtrSettingButtons, DcuExtVtrSettingKnobs, DcuExtVtrSettingLists,
                       DcuExtVtrSettingPair),
    DCU_SERIAL_SETTING(DCU_SIMPLE_VDCP_SETTING_PAGE, "Simple VDCP Setting", DcuVdcpSettingButtons, DcuSimpleVdcpSettingKnobs,
                       DcuSimpleVdcpSettingLists, DcuSimpleVdcpSettingPair),
#if SW_ME_COUNT == 5
    DCU_SERIAL_SETTING(DCU_ODETICS_SETTING_PAGE, "DDR Odetics Setting", DcuOdeticsSettingButtons, DcuOdeticsSettingKnobs,
                       DcuOdeticsSettingLists, DcuOdeticsSettingPair),
    DCU_SERIAL_SETTING(DCU_VDCP_0040_SETTING_PAGE, "DDR VDCP Setting", DcuVdcpSettingButtons, DcuSimpleVdcpSettingKnobs,
                       DcuVdcp0040SettingLists, DcuVdcp0040SettingPair),
#endif
    {PAGE_TABLE_END, {}, {}},
};
