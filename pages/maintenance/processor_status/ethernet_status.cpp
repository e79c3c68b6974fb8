// The Ethernet link model: the parsers of the three notices and the masks derived from them.
#include "core/build_config.h"

// swmenu4 has neither the link model nor the Processor Status page.
#if SW_ME_COUNT == 5
#include "pages/maintenance/processor_status/ethernet_status.h"

#include <cstring>

#include "core/paths.h"
#include "core/text.h"

namespace {

// Turns comma-separated link notices into fault tables, then derives two bit masks from them: one
// for diagram segments, one for unit boxes. Each parser stores its result in the shared EthStatus,
// calls ProcStatus_DeriveMasks and raises dirty flags, which the page's tick consumes to redraw.
// Notices for unknown names are dropped before they touch any table.
EthernetStatusModel InitialModel() {
  EthernetStatusModel m{};
  for (auto& row : m.swr_dme_fault)
    for (int32_t& cell : row) cell = 1;
  m.dcu_fault[0] = m.dcu_fault[1] = 1;
  m.link_fault_mask = 1;
  m.unit_hidden_mask = 2;
  return m;
}

constexpr size_t kWorkSize = 256;
constexpr const char* kGood = "0000";
constexpr const char* kSwitchers[] = {"SWR1", "SWR2"};
constexpr const char* kDmeSwitchers[] = {"QTR1", "QTR2"};  // the switchers as a DME names them
constexpr const char* kDmes[] = {"DME1", "DME2", "DME3", "DME4"};
constexpr const char* kDcus[] = {"DCU1", "DCU2"};

template <size_t N>
int32_t IndexOf(const char* const (&names)[N], const char* name) {
  for (size_t i = 0; i < N; ++i)
    if (std::strcmp(names[i], name) == 0) return static_cast<int32_t>(i);
  return -1;
}

// Splits a copy of the value into exactly `want` fields (the last keeps further commas).
bool SplitValue(const char* value, char* work, char** fields, int32_t want) {
  if (!value) return false;
  SafeStrCopy(work, value, kWorkSize);
  return Split_Commas(work, fields, want) == want;
}

void SetBit(uint32_t& mask, int32_t bit, bool on) {
  if (on) mask |= 1u << bit;
  else mask &= ~(1u << bit);
}

bool AssignedTo(int32_t s, int32_t d) {
  // Slots hold box numbers 4 to 7, so DME index 2 matches box 6. An empty slot holds 0 and cannot
  // match, because d + 4 is at least 4.
  for (int32_t box : EthStatus.dme_slot_box[s])
    if (box == d + 4) return true;
  return false;
}

// A link notice "<unit>,<peer>,<status>" into one side's tables, indexed [switcher][DME].
template <size_t A, size_t B>
int32_t LinkNotice(const char* value, const char* const (&units)[A], const char* const (&peers)[B], bool dme_first,
                   int32_t (&fault)[ETH_SWITCHERS][ETH_DMES], int32_t (&reported)[ETH_SWITCHERS][ETH_DMES]) {
  char work[kWorkSize];
  char* f[3];
  if (!SplitValue(value, work, f, 3)) return -1;
  const int32_t unit = IndexOf(units, f[0]);
  const int32_t peer = IndexOf(peers, f[1]);
  if (unit < 0 || peer < 0) return 0;
  // Both tables are indexed switcher first, so a DME's notice swaps its names: "DME3,QTR1,0000"
  // gives unit 2 and peer 0 and is stored as 0 at [0][2].
  const int32_t s = dme_first ? peer : unit;
  const int32_t d = dme_first ? unit : peer;
  // Only the exact text "0000" means good; any other status, even an empty one, counts as a fault.
  fault[s][d] = std::strcmp(f[2], kGood) == 0 ? 0 : 1;
  reported[s][d] = 1;
  ProcStatus_DeriveMasks();
  EthStatus.links_dirty = 1;
  return 0;
}

}  // namespace

EthernetStatusModel EthStatus = InitialModel();

// Replaces the whole model, so the slot assignments, the demo flag and pending dirty flags go back
// to 0 too.
void EthStatus_Reset() { EthStatus = InitialModel(); }

int32_t ProcStatus_OnSwrEthernet(const char* value) {
  return LinkNotice(value, kSwitchers, kDmes, false, EthStatus.swr_dme_fault, EthStatus.swr_dme_reported);
}

int32_t ProcStatus_OnDmeEthernet(const char* value) {
  return LinkNotice(value, kDmes, kDmeSwitchers, true, EthStatus.dme_swr_fault, EthStatus.dme_swr_reported);
}

int32_t ProcStatus_OnPnlEthernet(const char* value) {
  char work[kWorkSize];
  char* f[2];
  if (!SplitValue(value, work, f, 2)) return -1;
  const int32_t n = IndexOf(kDcus, f[0]);
  if (n < 0) return 0;
  EthStatus.dcu_fault[n] = std::strcmp(f[1], kGood) == 0 ? 0 : 1;
  ProcStatus_DeriveMasks();
  // A DCU's state drives its box as well as its line, so both are redrawn.
  EthStatus.units_dirty = 1;
  EthStatus.links_dirty = 1;
  return 0;
}

int32_t ProcStatus_DeriveMasks() {
  EthernetStatusModel& m = EthStatus;
  // The parsers have already stored their value by now, so in demonstration mode the tables stay
  // current while the masks hold still.
  if (m.demo == 1) return 0;
  for (int32_t s = 0; s < ETH_SWITCHERS; ++s) {
    for (int32_t d = 0; d < ETH_DMES; ++d) {
      // The segment bit of a DME that no switcher has in a slot keeps its last value.
      if (!AssignedTo(s, d)) continue;
      if (m.swr_dme_fault[s][d] == 0) {
        SetBit(m.link_fault_mask, 14 + d, false);
      } else {
        // A fault the switcher reports hides the DME's own report of that link.
        SetBit(m.link_fault_mask, 14 + d, true);
        m.dme_swr_fault[s][d] = 0;
      }
    }
    bool dme_side = false;
    // Must follow the loop above, which drops the DME reports that the switcher's own faults hide.
    // If only DME2 reports a fault towards switcher 0, bit 12 is set and bit 15 stays clear.
    for (int32_t box : m.dme_slot_box[s])
      if (box >= 4 && box <= 7 && m.dme_swr_fault[s][box - 4] == 1) dme_side = true;
    SetBit(m.link_fault_mask, 12 + s, dme_side);
  }
  for (int32_t n = 0; n < ETH_DCUS; ++n) {
    const bool faulty = m.dcu_fault[n] != 0;
    SetBit(m.link_fault_mask, 1 + n, faulty);
    // For DCU2 (n = 1) a fault sets segment bit 2 and hides box 9.
    if (faulty) m.unit_hidden_mask = static_cast<uint16_t>(m.unit_hidden_mask | (1u << (8 + n)));
    else m.unit_hidden_mask = static_cast<uint16_t>(m.unit_hidden_mask & ~(1u << (8 + n)));
  }
  return 0;
}

#endif  // SW_ME_COUNT == 5
