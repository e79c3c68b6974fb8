// Engineering Setup > Panel > Device Interface > GPI: the GPI Input page (0x73250001), its H/L Set
// pages (0x73250002, the Format form 0x73250102 and its layout 0x73250202) and the GPI Output page
// (0x73250003). The H/L Set pages edit the GPI Input page's port table at its selected row.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/setup_devices/gpi/gpi_model.h"

#define PNL_GPI_INPUT "Engineering Setup@Panel@Device Interface@GPI Input"
#define PNL_GPI_OUTPUT "Engineering Setup@Panel@Device Interface@GPI Output"
#define PNL_GPI_FC_FORMAT "Engineering Setup@Panel@Device Interface@FC Format Assign"
#define PNL_GPI_FORMAT_LIST "Engineering Setup@System@Format"

constexpr uint32_t PNL_GPI_INPUT_PAGE = 0x73250001;
constexpr uint32_t PNL_GPI_HL_SET_PAGE = 0x73250002;
constexpr uint32_t PNL_GPI_HL_FORMAT_PAGE = 0x73250102;
constexpr uint32_t PNL_GPI_HL_FORMAT_ITEM_PAGE = 0x73250202;
constexpr uint32_t PNL_GPI_OUTPUT_PAGE = 0x73250003;
constexpr uint32_t PNL_DEVICE_INTERFACE_PAGE = 0x73250000;

// ---- The GPI Input page's state, shared with the H/L Set pages ----

constexpr int32_t PNL_GPI_FORMAT_PAIRS = 3;  // the first switcher and its two DMEs
extern PnlGpiInputPort PnlGpiInPorts[GPI_PORTS];
extern int32_t PnlGpiInPortRow;  // the selected row of the port list
extern GpiFormatPair PnlGpiFormatPairs[PNL_GPI_FORMAT_PAIRS];

// The format list value of the panel's first switcher or one of its DMEs fills that unit's pair;
// true when it did.
bool PnlGpiIn_OfferFormatList(const char* path, const char* value);
// A port value: parsed into that port when it selects a list; the port index 0..7, -1 when the
// value is not a port value or was refused.
int32_t PnlGpiIn_OfferPortValue(const char* path, const char* value);
// The port's action text, recomputed from its fields.
void PnlGpiIn_FormatPortText(PnlGpiInputPort& port);
// Sends the port setting after the field checks ("Please Set " box titled "GPI Input" when some
// are missing; nothing is sent then). 0 sent, -1 refused.
int32_t GpiInput_SendPortSetting(const char* item, int32_t port, const PnlGpiInputPort& setting,
                                 const GpiActionEntry* entry);

// ---- Page tables and code ----

extern const ButtonRecord PanelGpiInputButtons[];
extern const ListRecord PanelGpiInputLists[];
extern const PageProcPair PanelGpiInputPair;
int32_t PanelGpiInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelGpiInputPage_Init(int32_t on);

extern const ButtonRecord PanelGpiHlSetButtons[];
extern const ListRecord PanelGpiHlSetLists[];
extern const PageProcPair PanelGpiHlSetPair;
int32_t PanelGpiHlSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelGpiHlSetPage_Init(int32_t on);

extern const ButtonRecord PanelGpiHlFormatButtons[];
extern const ListRecord PanelGpiHlFormatLists[];
extern const ButtonRecord PanelGpiHlFormatItemButtons[];
extern const ListRecord PanelGpiHlFormatItemLists[];
extern const PageProcPair PanelGpiHlFormatPair;
int32_t PanelGpiHlFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelGpiHlFormatPage_Init(int32_t on);

extern const ButtonRecord PanelGpiOutputButtons[];
extern const ListRecord PanelGpiOutputLists[];
extern const PageProcPair PanelGpiOutputPair;
int32_t PanelGpiOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelGpiOutputPage_Init(int32_t on);
