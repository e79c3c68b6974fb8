// The Processor Status page: its unit rows, the Ethernet notice requests, the version fetches that
// judge each unit's data LAN, and the ticks that drive the diagram.
#include "core/build_config.h"

// swmenu4 has neither the link model nor the Processor Status page.
#if SW_ME_COUNT == 5
#include "pages/maintenance/processor_status/processor_status.h"

#include <cstring>
#include <initializer_list>

#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/text.h"
#include "pages/maintenance/all_page_display_mode.h"
#include "pages/maintenance/processor_status/ethernet_status.h"

// Runs the page as a set of dirty flags and timers: page entry, notices and fetch results change
// the unit rows and the link model, and the next tick redraws what they marked. Entry rebuilds the
// rows, asks the units for their Ethernet status and starts a version fetch for rows that have a
// version file; the tick repeats those fetches. ProcStatus holds the page's own state, while
// EthStatus is shared with the notice parsers. Demonstration mode, switched by repeated presses,
// suspends the repeated fetches and passes presses on to the diagram.
ProcStatusPageState ProcStatus = [] {
  ProcStatusPageState s{};
  s.first_entry = 1;
  SafeStrCopy(s.panel_label, "PNL1", sizeof s.panel_label);
  return s;
}();

const PageProcPair ProcessorStatusPagePair = {ProcessorStatusPage_Proc, ProcessorStatusPage_Init};

namespace {

constexpr int32_t kStepMs = 100;
constexpr int32_t kBlinkMs = 1000;
constexpr int32_t kFetchMs = 15000;
constexpr const char* kDemoLabel = " D E M O ";

void RequestEthernet(const char* name) {
  Net_SendCommandF("put Info@Self Diagnosis Notice@%s@Ethernet#true", name);
}

// The row index travels with the request and comes back as the callback's row argument.
void StartFetch(int32_t i) {
  UnitRows_Fetch(&ProcStatus.table, i, ProcStatus_OnVersionFetched);
}

void BuildRows() {
  UnitLinkTable& t = ProcStatus.table;
  UnitSlots_Build(&t, UnitSlotRule{Swr_HasFunction31() != 0, true});
  UnitRows_Begin(&t);
  // Slot 0 is left out here and row 0 in the loop below. SYS_ProcessorStatus is indexed by slot,
  // not by row; the two numbers can differ because inactive slots get no row.
  for (int32_t n = 1; n < UNIT_SLOTS; ++n) {
    const char* name = t.slot_name[n];
    if (!ProcStatus_IsUnitActive(name)) continue;
    if (!UnitRows_Append(&t, name, SYS_ProcessorStatus[n] ? 1 : 0)) break;
    RequestEthernet(name);
  }
  for (int32_t i = 1; i < t.count; ++i) {
    UnitLinkRow& row = t.rows[i];
    if (row.version_file[0] == '\0') continue;
    StartFetch(i);
    row.data_state = 3;
    SafeStrCopy(row.data_text, "Scanning", sizeof row.data_text);
  }
}

// The first switcher and its four DME slots, once per run: on the first entry that finds a
// switcher (with none there is nobody to ask yet).
void RequestEthernetOnce() {
  if (ProcStatus.ethernet_requested || !Swr_HasFunction31()) return;
  // Set only once a switcher is found, so an entry without one leaves the request open for a later
  // entry.
  ProcStatus.ethernet_requested = 1;
  // A local table, so the slots of the page's own table stay as BuildRows left them.
  UnitLinkTable slots{};
  UnitSlots_Build(&slots, UnitSlotRule{true, false});
  for (int32_t n : {1, 3, 4, 5, 6})
    if (ProcStatus_IsUnitActive(slots.slot_name[n])) RequestEthernet(slots.slot_name[n]);
}

void RedrawLinks() {
  ProcDiagram_ComputeStates(2);
  ProcDiagram_ApplyScan();
  ProcDiagram_EraseSegments();
}

void Tick(int32_t ms) {
  // The checks run from cause to effect: a changed connection marks presence, presence marks units
  // and links, and both are drawn within this same tick.
  if (SYS_ProcessorStatus[0] != ProcStatus.seen_connection) {
    ProcStatus.seen_connection = SYS_ProcessorStatus[0];
    ProcStatus.presence_dirty = 1;
  }
  if (ProcStatus.presence_dirty) {
    // Each flag is cleared before its work, so a mark raised during that work survives to be
    // handled.
    ProcStatus.presence_dirty = 0;
    ProcDiagram_RecomputePresence();
    EthStatus.units_dirty = 1;
    EthStatus.links_dirty = 1;
  }
  if (EthStatus.units_dirty) {
    EthStatus.units_dirty = 0;
    ProcDiagram_DrawUnits();
  }
  if (EthStatus.links_dirty) {
    EthStatus.links_dirty = 0;
    RedrawLinks();
  }
  ProcStatus.timer_step += ms;
  ProcStatus.timer_blink += ms;
  if (ProcStatus.timer_step >= kStepMs) {
    // The excess is dropped, not carried over: ticks of 40 ms fire this step at 120 ms, and
    // counting restarts from 0.
    ProcStatus.timer_step = 0;
    ProcDiagram_AnimationStep();
    ProcDiagram_DrawScanLabel();
  }
  if (ProcStatus.timer_blink >= kBlinkMs) {
    ProcStatus.timer_blink = 0;
    ProcDiagram_BlinkStep();
  }
  ProcStatus.timer_fetch += ms;
  if (ProcStatus.timer_fetch >= kFetchMs) {
    ProcStatus.timer_fetch = 0;
    // The fetch timer still restarts in demonstration mode, so after leaving it the next round
    // waits for the rest of the current period.
    if (EthStatus.demo != 1) {
      const UnitLinkTable& t = ProcStatus.table;
      // A row whose last fetch is still pending is passed over, so slow replies do not pile up
      // requests.
      for (int32_t i = 1; i < t.count; ++i)
        if (t.rows[i].version_file[0] != '\0' && !t.rows[i].fetch_pending) StartFetch(i);
    }
  }
}

void DemoLabel(bool on) {
  const int32_t w = Text_Width(kDemoLabel, 3);
  // The box is sized from the text with a margin of 5 on each side, and switching off fills the
  // same area with the background.
  Fill_Rect(505, 225, 510 + w + 5, 242, on ? 0xFF0000 : PROC_BACKGROUND);
  if (on) Draw_Text(510, 230, kDemoLabel, 3, 0xFFFFFF);
}

void Press(int32_t x, int32_t y) {
  if (ProcStatusDemoSwitch) {
    if (x >= 511 && x <= 679 && y >= 101 && y <= 189) {
      // Counts 1 to 6 and wraps: the fifth press turns the mode on, the sixth keeps it on and the
      // seventh, back at 1, turns it off.
      ProcStatus.demo_touches = ProcStatus.demo_touches % 6 + 1;
      const bool demo = ProcStatus.demo_touches >= 5;
      EthStatus.demo = demo ? 1 : 0;
      DemoLabel(demo);
      Screen_UpdateRect(98, 75, 700, 530);
    } else {
      // A press elsewhere restarts the count but leaves the mode as it is; if it was on, the next
      // press inside counts as 1 and ends it.
      ProcStatus.demo_touches = 0;
    }
  }
  // Tested after the switch above, so the press that turns the mode on also reaches the diagram.
  if (EthStatus.demo == 1) ProcDiagram_DemoPress(x, y);
}

void ItemValue(const char* path, const char* value) {
  UnitLinkTable& t = ProcStatus.table;
  if (UnitRows_ProcessorStatus(&t, path, value)) return;
  if (std::strcmp(path, "Info@Initial Read Status") != 0) return;
  bool end = false;
  // Presence is recomputed only when the initial read reports its end, while the data scan stops
  // on any such notice.
  if (UnitRows_InitialRead(&t, value, &end) && end) ProcStatus.presence_dirty = 1;
  ProcStatus.data_scan_mask = 0;
}

}  // namespace

int32_t ProcessorStatusPage_Init(int32_t on) {
  if (!on) {
    // Read on purpose while leaving, when the current page is already the next one: a rebuild of
    // this page keeps the scans running, any other page ends them.
    if (CurrentPageId != PROCESSOR_STATUS_PAGE) ProcStatus.ctrl_scan_mask = ProcStatus.data_scan_mask = 0;
    return 1;
  }
  // Only the reported marks are cleared; the fault tables keep what earlier notices stored.
  std::memset(EthStatus.swr_dme_reported, 0, sizeof EthStatus.swr_dme_reported);
  std::memset(EthStatus.dme_swr_reported, 0, sizeof EthStatus.dme_swr_reported);
  if (SYS_ProcessorStatus[0] == 0) ProcStatus.ctrl_scan_mask = ProcStatus.data_scan_mask = 0;
  // Must come before the panel label is copied below, which takes its text from row 0 of the new
  // table.
  BuildRows();
  ProcStatus.drawn_data_scan = 0;
  ProcStatus.demo_touches = 0;
  ProcStatus.timer_step = ProcStatus.timer_blink = 0;
  ProcStatus.blink = 0;
  EthStatus.demo = 0;
  ProcDiagram_ResetSegments();
  ProcDiagram_DrawStatic();
  if (ProcStatus.first_entry || SYS_ProcessorStatus[0] == 0) {
    ProcDiagram_ComputeStates(1);
    ProcDiagram_EraseSegments();
    // 0x3FC covers bits 2 to 9, hiding the switcher, DME and DCU boxes and leaving the two panel
    // bits alone.
    EthStatus.unit_hidden_mask = static_cast<uint16_t>(EthStatus.unit_hidden_mask | 0x3FC);
    ProcStatus.first_entry = 0;
    SafeStrCopy(ProcStatus.panel_label, ProcStatus.table.rows[0].name, sizeof ProcStatus.panel_label);
  } else {
    RedrawLinks();
    Screen_UpdateRect(98, 75, 700, 525);
  }
  // Makes the first tick recompute presence and redraw units and links, whichever branch ran.
  ProcStatus.presence_dirty = 1;
  RequestEthernetOnce();
  return 0;
}

int32_t ProcessorStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: Tick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: Press(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a) ItemValue(listener::ItemPath(a), listener::ItemValue(b));
      break;
    default: break;
  }
  return 0;
}

int32_t ProcStatus_OnVersionFetched(int32_t, intptr_t row, const char* result) {
  // A fetch can finish after the page was left or its rows were rebuilt, so results for another
  // page or for a row outside the present table are dropped.
  if (CurrentPageId != PROCESSOR_STATUS_PAGE) return 0;
  if (row < 1 || row >= ProcStatus.table.count) return 0;
  UnitRows_Fetched(&ProcStatus.table, static_cast<int32_t>(row), result);
  EthStatus.links_dirty = 1;
  return 0;
}

#endif  // SW_ME_COUNT == 5
