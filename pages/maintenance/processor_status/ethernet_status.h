// The Ethernet link model that the units' "Ethernet Status" notices fill: switcher-DME and
// panel-DCU link faults and the Processor Status diagram's fault and absence masks.
#pragma once
#include <cstdint>

constexpr int32_t ETH_SWITCHERS = 2;
constexpr int32_t ETH_DMES = 4;
constexpr int32_t ETH_DCUS = 2;

struct EthernetStatusModel {
  int32_t swr_dme_fault[ETH_SWITCHERS][ETH_DMES];     // as the switcher reports the link: 1 faulty
  int32_t swr_dme_reported[ETH_SWITCHERS][ETH_DMES];
  int32_t dme_swr_fault[ETH_SWITCHERS][ETH_DMES];     // as the DME reports it, [switcher][DME]
  int32_t dme_swr_reported[ETH_SWITCHERS][ETH_DMES];
  int32_t dcu_fault[ETH_DCUS];
  uint32_t link_fault_mask;   // bit n: diagram segment n drawn faulty
  uint16_t unit_hidden_mask;  // bit n: diagram unit box n drawn absent
  int32_t dme_slot_box[ETH_SWITCHERS][ETH_DMES];      // unit box (4..7) of each DME slot, 0 none
  int32_t demo;               // demonstration mode: the masks are not derived
  int32_t units_dirty;
  int32_t links_dirty;
};
extern EthernetStatusModel EthStatus;

// The start values (every switcher-side link and DCU link faulty, the narrow panel box hidden).
void EthStatus_Reset();

// The three notices; -1 when the value has too few fields, else 0 (also for unknown names).
int32_t ProcStatus_OnSwrEthernet(const char* value);
int32_t ProcStatus_OnDmeEthernet(const char* value);
int32_t ProcStatus_OnPnlEthernet(const char* value);
// Recomputes the DME and DCU bits of the masks from the tables (nothing in demonstration mode).
int32_t ProcStatus_DeriveMasks();
