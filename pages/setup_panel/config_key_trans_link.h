// Engineering Setup > Panel > Config > Key Trans Link: for each master key (Key1-Key8 of the M/E
// banks, DSK1-DSK8 of P/P) which other keys of its bank transition with it.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// swmenu4 lists Key1-Key4 of M/E-1 and M/E-2 and DSK1-DSK8 of P/P.
constexpr int32_t KEY_TRANS_LINK_ROWS = build::FourMe ? 16 : 48;

// Greys the current master key's own key button and releases the others (unless the page is
// setup-locked), then lights the key buttons of the keys it links. 0.
int32_t PnlKeyTransLink_PostKeySelect();
// The rows as the page keeps them, for swmenu4's row parser: row r's bank ("M/E-1" .. "P/P") and its
// link cell of key k (0..7). Out of range: "" and -1.
const char* PnlKeyTransLink_RowBank(int32_t r);
int32_t PnlKeyTransLink_SetCell(int32_t r, int32_t k, const char* text);

extern const ButtonRecord KeyTransLinkButtons[];
extern const ListRecord KeyTransLinkLists[];
extern const KnobRecord KeyTransLinkKnobs[];
extern const PageProcPair KeyTransLinkPair;
int32_t EsPnlConfigPgmBtnKeyTransLink_Create(int32_t on);
int32_t EsPnlConfigPgmBtnKeyTransLink_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
