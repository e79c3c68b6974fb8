// The Ethernet Status notices and the link model they keep (swmenu5; swmenu4 has no listener).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pages/maintenance/processor_status/ethernet_status.h"
#include "tests/pages/maintenance/unit_link_harness.h"

#if SW_ME_COUNT == 5

class EthernetStatus : public UnitLinkPageTest {};

TEST_F(EthernetStatus, SwitcherNoticesMatchTheStatusFieldExactly) {
  struct Case {
    std::string value;
    int32_t fault;
  };
  const Case cases[] = {{"SWR1,DME2,0000", 0},  {"SWR1,DME2,0001", 1}, {"SWR1,DME2,0", 1},
                        {"SWR1,DME2,0000 ", 1}, {"SWR1, DME2, 0000", 0}};
  for (const Case& c : cases) {
    EthStatus.swr_dme_fault[0][1] = 1 - c.fault;
    SwrNotice(c.value);
    EXPECT_EQ(EthStatus.swr_dme_fault[0][1], c.fault) << c.value;
    EXPECT_EQ(EthStatus.swr_dme_reported[0][1], 1);
  }
}

TEST_F(EthernetStatus, UnknownNamesAndShortValuesChangeNothing) {
  const EthernetStatusModel before = EthStatus;
  for (const char* value : {"SWR3,DME1,0000", "SWR1,DME5,0000", "SWR1,DME1", "SWR1"}) SwrNotice(value);
  DmeNotice("DME1,SWR1,0001");  // a DME names its switcher "QTR1"
  EXPECT_EQ(std::memcmp(&before, &EthStatus, sizeof before), 0);
  EXPECT_EQ(ProcStatus_OnSwrEthernet("SWR1,DME1"), -1);
  EXPECT_EQ(ProcStatus_OnPnlEthernet("DCU1"), -1);
  EXPECT_EQ(ProcStatus_OnSwrEthernet("SWR3,DME1,0000"), 0);
  DmeNotice("DME1,QTR1,0001");
  EXPECT_EQ(EthStatus.dme_swr_fault[0][0], 1);
  EXPECT_EQ(EthStatus.dme_swr_reported[0][0], 1);
  DmeNotice("DME3,QTR2,0001");  // the second switcher
  EXPECT_EQ(EthStatus.dme_swr_fault[1][2], 1);
  EXPECT_EQ(EthStatus.dme_swr_reported[1][2], 1);
}

TEST_F(EthernetStatus, PanelNoticesFaultAndHideTheDcu) {
  PnlNotice("DCU2,0001");
  EXPECT_NE(EthStatus.link_fault_mask & (1u << 2), 0u);
  EXPECT_NE(EthStatus.unit_hidden_mask & (1u << 9), 0u);
  PnlNotice("DCU2,0000");
  EXPECT_EQ(EthStatus.link_fault_mask & (1u << 2), 0u);
  EXPECT_EQ(EthStatus.unit_hidden_mask & (1u << 9), 0u);
  PnlNotice("DCU2,0000,x");  // the third field stays in the status text
  EXPECT_EQ(EthStatus.dcu_fault[1], 1);
}

TEST_F(EthernetStatus, DemonstrationModeKeepsTheMasks) {
  EthStatus.demo = 1;
  const uint32_t links = EthStatus.link_fault_mask;
  const uint16_t units = EthStatus.unit_hidden_mask;
  PnlNotice("DCU1,0000");
  EXPECT_EQ(EthStatus.dcu_fault[0], 0);
  EXPECT_EQ(EthStatus.link_fault_mask, links);
  EXPECT_EQ(EthStatus.unit_hidden_mask, units);
}

TEST_F(EthernetStatus, DmeBitsFollowOnlyOnceThePageHasSetTheSlots) {
  System();
  Slots(1, {1, 2});
  DmeNotice("DME1,QTR1,0001");
  EXPECT_EQ(EthStatus.link_fault_mask & (1u << 12), 0u);  // no slot boxes yet: tables only
  ShowProcessorStatus();
  Tick(10);  // the presence recompute fills dme_slot_box
  EXPECT_EQ(EthStatus.dme_slot_box[0][0], 4);
  SwrNotice("SWR1,DME1,0000");
  EXPECT_EQ(EthStatus.link_fault_mask & (1u << 14), 0u);
  DmeNotice("DME1,QTR1,0001");
  EXPECT_NE(EthStatus.link_fault_mask & (1u << 12), 0u);
  SwrNotice("SWR1,DME1,0001");  // the switcher's fault hides the DME's own report
  EXPECT_EQ(EthStatus.dme_swr_fault[0][0], 0);
  EXPECT_NE(EthStatus.link_fault_mask & (1u << 14), 0u);
  EXPECT_EQ(EthStatus.link_fault_mask & (1u << 12), 0u);
}

#endif  // SW_ME_COUNT == 5: swmenu4 has no link model and no listener for these notices
