// Engineering Setup > Switcher > Link: the Link menu, the internal bus links with their bus and
// link-table pages, the GPI links of the eight GPI output ports, and the M/E and key transition
// links. The bus link model and the GPI link model live for the whole run and are shared by the
// pages that show them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Internal bus links ---------------------------------------------------------------------------

constexpr int32_t INT_BUS_LINKS = 64;
struct IntBusLinkRow {
  int32_t master;  // 0 none, else an index into InternalBusNames
  int32_t linked;  // likewise
  int32_t table;   // 0 none, else 1..LINK_TABLES
};
extern IntBusLinkRow InternalBusLinkTable[INT_BUS_LINKS];  // row i: link i + 1
extern int32_t InternalBusLinkCurrent;                     // row 0..63, kept across visits

// Buses a Link Bus Assign value may name: 300 with Multi Program 2, else 282 (swmenu4 113 / 252).
int32_t IntBusLink_BusCount();
// Stores a "link,master,linked,table" value in its row: the row (0..63), -1 when the value has not
// exactly four fields, -2 when a number is out of range (nothing stored then).
int32_t IntBusLink_ParseAssign(const char* value);

constexpr int32_t LINK_TABLES = 8, LINK_TABLE_PAIRS = 300;
// Table t (1..8) at t - 1; entry i (main pair i + 1) holds the linked pair - 1.
extern uint32_t LinkTables[LINK_TABLES][LINK_TABLE_PAIRS];

// ---- GPI links --------------------------------------------------------------------------------------

constexpr int32_t GPI_LINK_PORTS = 8, GPI_LINK_SLOTS = 8;
constexpr size_t GPI_LINK_TEXT = 160, GPI_LINK_NAME = 32;
// Item indexes: 1..300 the cross-point pairs, then the Auto Trans and Cut items of the banks.
constexpr int32_t GPI_LINK_ITEMS = build::FourMe ? 320 : 324;
struct GpiLinkPortRecord {
  int32_t delay;                 // 0..300
  int32_t slots[GPI_LINK_SLOTS];  // item indexes in the server's order, 0 empty
  char text[GPI_LINK_TEXT];       // the slots' names joined by ", " when the value arrived
};
extern GpiLinkPortRecord GpiLinkPort[GPI_LINK_PORTS];  // port p at p - 1
extern char GpiLinkItemNames[GPI_LINK_ITEMS + 1][GPI_LINK_NAME];  // 0 is "-"
extern int32_t GpiLinkCurrentPort;                                 // 0..7, kept across visits

// The items the lists offer: 324 with Multi Program 2, else 312 (swmenu4 306).
int32_t GpiLink_ItemCount();
// Names every item: the pairs by their video source, then the bank items.
void GpiLink_BuildNames();
// A Link List code to its item index, 0 for none; and back.
int32_t GpiLink_CodeToIndex(int32_t code);
int32_t GpiLink_IndexToCode(int32_t index);
// Stores a port's eight codes and its text: 0, -1 for a port outside 1..8, -2 for a value that
// is not eight numbers.
int32_t GpiLink_ParseList(int32_t port, const char* value);

// ---- Page data ----------------------------------------------------------------------------------------

extern const ButtonRecord SwitcherLinkMenuButtons[];

extern const ButtonRecord SwitcherIntBusLinkButtons[];
extern const ListRecord SwitcherIntBusLinkLists[];
extern const KnobRecord SwitcherIntBusLinkKnobs[];
extern const PageProcPair SwitcherIntBusLinkPair;

extern const ButtonRecord SwitcherLinkBusSelectButtons[];
extern const ListRecord SwitcherLinkBusSelectLists[];
extern const PageProcPair SwitcherLinkBusSelectPair;

extern const ButtonRecord SwitcherLinkTableSelectButtons[];
extern const ListRecord SwitcherLinkTableSelectLists[];
extern const PageProcPair SwitcherLinkTableSelectPair;

extern const ButtonRecord SwitcherGpiLinkButtons[];
extern const ListRecord SwitcherGpiLinkLists[];
extern const KnobRecord SwitcherGpiLinkKnobs[];
extern const PageProcPair SwitcherGpiLinkPair;

extern const ButtonRecord SwitcherGpiLinkAdjustButtons[];
extern const ListRecord SwitcherGpiLinkAdjustLists[];
extern const PageProcPair SwitcherGpiLinkAdjustPair;

extern const ButtonRecord SwitcherMeLinkButtons[];
extern const ListRecord SwitcherMeLinkLists[];
extern const PageProcPair SwitcherMeLinkPair;

extern const ButtonRecord SwitcherKeyLinkButtons[];
extern const ListRecord SwitcherKeyLinkLists[];
extern const KnobRecord SwitcherKeyLinkKnobs[];
extern const PageProcPair SwitcherKeyLinkPair;

// Entry (on = 1) subscribes the page's items and fills its lists; leaving unsubscribes them.
// Entry 0, leaving 1.
int32_t SwitcherIntBusLinkPage_Init(int32_t on);
int32_t SwitcherLinkBusSelectPage_Init(int32_t on);
int32_t SwitcherLinkTableSelectPage_Init(int32_t on);
int32_t SwitcherGpiLinkPage_Init(int32_t on);
int32_t SwitcherGpiLinkAdjustPage_Init(int32_t on);
int32_t SwitcherMeLinkPage_Init(int32_t on);
int32_t SwitcherKeyLinkPage_Init(int32_t on);
// Values, list touches, knobs, the LOCAL buttons and the cross-point changes. 0.
int32_t SwitcherIntBusLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherLinkBusSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherLinkTableSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherGpiLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherGpiLinkAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherMeLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherKeyLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The Yes answer of Init Link Table: the current table becomes the identity (300 puts). 0.
int32_t LinkTable_Init(intptr_t);
