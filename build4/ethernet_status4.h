// swmenu4's Ethernet Status page: the links between this menu unit, the panel, the switchers, the
// DME units and the DCUs with their state. It has no page record.
#pragma once
#include <cstdint>

#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t ETH_NODES = 10;  // 0 "UI", 1 panel, 2-3 switchers, 4-7 DME1-4, 8-9 DCU1-2

struct EthLinkCell {
  uint32_t used;
  char first[8];
  char second[8];
  char state[16];  // "Connected", "Not Connected" or "?"
};
struct EthLinkMatrix {
  EthLinkCell cells[ETH_NODES][ETH_NODES];
  int32_t codes[ETH_NODES][ETH_NODES];  // -1 not reported, 0 connected, 1 or more not connected
  int32_t refresh;
};
extern EthLinkMatrix EthLinks;

extern const ListRecord DiagEthernetStatusLists[];
extern const PageProcPair DiagEthernetStatusPagePair;
int32_t DiagEthernetStatusPage_Init(int32_t on);
int32_t DiagEthernetStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
