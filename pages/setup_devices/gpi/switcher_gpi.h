// Engineering Setup > Switcher > Device Interface > GPI: the GPI Input page (0x73370002) with its
// eight ports of eight action slots, its H/L Set pages (0x73370003, the Format form 0x73370103 and
// its layout 0x73370203), and the GPI Output page (0x73370004). The H/L Set pages edit the GPI
// Input page's slot table at its current row; the GPI Output page draws the input page's target and
// trigger buttons with "Common" and "Status".
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/setup_devices/gpi/gpi_model.h"
#include "pages/setup_devices/gpi/gpi_page_buttons.h"

#define SW_GPI_INPUT "Engineering Setup@Switcher@Device Interface@GPI Input"
#define SW_GPI_OUTPUT "Engineering Setup@Switcher@Device Interface@GPI Output"
#define SW_GPI_FC_FORMAT "Engineering Setup@Switcher@Device Interface@FC Format Assign"

constexpr uint32_t SW_DEVICE_INTERFACE_PAGE = 0x73370000;
constexpr uint32_t SW_GPI_INPUT_PAGE = 0x73370002;
constexpr uint32_t SW_GPI_HL_SET_PAGE = 0x73370003;
constexpr uint32_t SW_GPI_HL_FORMAT_PAGE = 0x73370103;
constexpr uint32_t SW_GPI_HL_FORMAT_ITEM_PAGE = 0x73370203;
constexpr uint32_t SW_GPI_OUTPUT_PAGE = 0x73370004;

constexpr int32_t SW_GPI_SLOTS_PER_PORT = 8;
constexpr int32_t SW_GPI_SLOTS = GPI_PORTS * SW_GPI_SLOTS_PER_PORT;  // port-major: row r is port r / 8 + 1
constexpr int32_t SW_GPI_WORD_SIZE = 14;

// One action slot of a switcher GPI input; the trigger is the port's, written into all its slots.
struct SwGpiInputSlot {
  char port[3];
  char slot[4];
  char trigger[SW_GPI_WORD_SIZE];  // "NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"; " " until a value
  char target[SW_GPI_WORD_SIZE];   // "M/E-1" ... "P/P", "Common/Setup"; " " until a value
  SwGpiActionEntry* entry;
  SwGpiActionEntry* list;          // the list the entry was found in
  uint32_t reg;
  GpiHlChoice* high;               // H/L choices of a level slot
  GpiHlChoice* low;
  char text[GPI_TEXT_SIZE];
};

extern SwGpiInputSlot SwGpiInSlots[SW_GPI_SLOTS];
extern int32_t SwGpiInRow;  // the GPI Input page's current slot row
// The target and trigger buttons of the GPI Input and Output pages.
extern GpiPageButton SwGpiPageButtons[GPI_IN_PAGE_BUTTONS];

// A GPI Input value ("@Trigger Type@p", "@Action Type@p@s", "@Action Type Region@p@s") parsed into
// the slot table: the slot row, for a trigger value the port's first row with *trigger set; -1 when
// the value is no such value or was refused.
int32_t SwGpiIn_OfferValue(const char* path, const char* value, bool* trigger);
// The slot row (port-major) of a Switcher GPI value path of `parts` parts ("...@Trigger Type@p": 6,
// the port's first row; "...@Action Type@p@s": 7); -1 for another shape or a port or slot outside 1..8.
int32_t SwGpi_SlotRowOfPath(const char* path, int32_t parts);
// The slot row the value was for (0..63), or for a trigger value whether it holds the row.
bool SwGpiIn_ValueHoldsRow(int32_t parsed, bool trigger, int32_t row);
// The H/L choices of a level slot value (Format, Aspect, Level Enable).
bool SwGpiIn_IsHlAction(const SwGpiActionEntry* entry);
// Sends the working slot after the field checks ("GPI Input" box when some are missing). 0 sent.
int32_t SwGpiInput_SendPortSetting(const SwGpiInputSlot& work);
// Sends the H/L choice for the slot ("@H/L Set@H Set" or "@H/L Set@L Set" items); a Format choice
// is stored as the slot's high or low at once. 0 sent.
int32_t SwGpiHLSet_SendPut(const char* item, SwGpiInputSlot& slot, GpiHlChoice* choice);

// ---- Page tables and code ----

extern const ButtonRecord SwitcherGpiInputButtons[];
extern const ListRecord SwitcherGpiInputLists[];
extern const PageProcPair SwitcherGpiInputPair;
int32_t SwitcherGpiInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherGpiInputPage_Init(int32_t on);

extern const ButtonRecord SwitcherGpiHlSetButtons[];
extern const ListRecord SwitcherGpiHlSetLists[];
extern const PageProcPair SwitcherGpiHlSetPair;
int32_t SwitcherGpiHlSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherGpiHlSetPage_Init(int32_t on);

extern const ButtonRecord SwitcherGpiHlFormatButtons[];
extern const ListRecord SwitcherGpiHlFormatLists[];
extern const ButtonRecord SwitcherGpiHlFormatItemButtons[];
extern const ListRecord SwitcherGpiHlFormatItemLists[];
extern const PageProcPair SwitcherGpiHlFormatPair;
int32_t SwitcherGpiHlFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherGpiHlFormatPage_Init(int32_t on);

extern const ButtonRecord SwitcherGpiOutputButtons[];
extern const ListRecord SwitcherGpiOutputLists[];
extern const PageProcPair SwitcherGpiOutputPair;
int32_t SwitcherGpiOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherGpiOutputPage_Init(int32_t on);
