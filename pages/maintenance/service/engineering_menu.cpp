// The Engineering Menu page's own code: the unit table with its 15 s refresh and the Reboot Panel
// confirmation (the kind-14 component carries out the other buttons and the reboot itself).
#include "pages/maintenance/service/engineering_menu.h"

#include <cstring>

#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/engmenu.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"

// Keeps one table of unit rows, EngMenuRows, and shows it in list 1. Init builds the rows, starts
// a version fetch for those with a version file and a data-port check for the switchers, then
// fills the list. Answers arrive later through two callbacks and through MSG_ITEM; they change the
// table and refresh the list without setting the cells again. MSG_TICK repeats the requests every
// 15 seconds. The reboot runs only after its confirmation pane closes with 1.
const ListRecord EngineeringMenuLists[] = {
    {1, 5, 6, 100, 175, {"No", "Target", "Control LAN Status", "Data LAN Status", "FM Data Port Status"},
     {30, 60, 150, 150, 150}, {LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair EngineeringMenuPagePair = {EngineeringMenuPage_Proc, EngineeringMenuPage_Init};
UnitLinkTable EngMenuRows = {};

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kFetchMs = 15000;
constexpr const char* kNone = " -- ";
constexpr const char* kConfReboot = "LOCAL@Vexa Engineering Menu@Conf Reboot";

// Pane number of the open reboot confirmation, 0 when there is none.
int32_t g_reboot_popup = 0;
// Milliseconds gathered from MSG_TICK since the last round of requests.
int32_t g_timer = 0;

// Sets state and text together so that the shown words cannot drift from the state.
void SetFm(UnitLinkRow* row, uint8_t state, const char* text) {
  row->fm_state = state;
  SafeStrCopy(row->fm_text, text, sizeof row->fm_text);
}

bool IsSwitcherRow(const UnitLinkRow& row) {
  return std::strcmp(row.name, "SWR1") == 0 || std::strcmp(row.name, "SWR2") == 0;
}

// swmenu4 lists a DME slot only when an active DME carries the slot's own number.
bool DmeSlotShown(int32_t n, UnitSlotRule rule) {
  // Outside the four-ME build every slot is shown; the casts only mark the parameters as used.
  if constexpr (!build::FourMe) {
    (void)n;
    (void)rule;
    return true;
  } else {
    const int32_t channel = UnitSlot_DmeChannel(n, rule);
    // Channel 0 means that the slot is not tied to a DME, so no active unit is needed for it.
    if (channel == 0) return true;
    char head[8];
    // Compares by the start of the name: channel 2 gives "DME2", which an active unit passes if
    // its name begins with those four characters.
    std::snprintf(head, sizeof head, "DME%d", channel);
    for (int32_t i = 0; i < ActiveDmeCount && i < DEVICE_RECORDS; ++i)
      if (ActiveDme[i] && std::strncmp(ActiveDme[i]->name, head, std::strlen(head)) == 0) return true;
    return false;
  }
}

// The row index travels with the request and comes back to EngMenuPage_OnVersionFetched, so rows
// must not be reordered while fetches are open.
void Fetch(int32_t i) { UnitRows_Fetch(&EngMenuRows, i, EngMenuPage_OnVersionFetched); }
void CheckPort(int32_t i) {
  File_CheckUnit(EngMenuRows.rows[i].name, EngMenuPage_OnDataPortStatus, i);
}

// Appends the rows first and starts the requests in a second pass, when the table is complete.
void BuildRows() {
  UnitLinkTable& t = EngMenuRows;
  // One rule serves both UnitSlots_Build and DmeSlotShown, so names and channels are derived from
  // the same settings.
  const UnitSlotRule rule{Dme_OkUnitHasFunction130() != 0, DualProcMode != 0};
  UnitSlots_Build(&t, rule);
  UnitRows_Begin(&t);
  SafeStrCopy(t.rows[0].fm_text, kNone, sizeof t.rows[0].fm_text);
  for (int32_t n = 1; n < UNIT_SLOTS; ++n) {
    const char* name = t.slot_name[n];
    // Unnamed and hidden slots leave no gap, so from here on a row index can differ from the slot
    // number n.
    if (name[0] == '\0' || !DmeSlotShown(n, rule)) continue;
    // The processor status is indexed by slot, not by row.
    UnitLinkRow* row = UnitRows_Append(&t, name, SYS_ProcessorStatus[n] ? 1 : 0);
    if (!row) break;
    // Slots 1 and 2 start blank, as a port check can fill them below; from slot 3 on the column
    // shows the dash text.
    SafeStrCopy(row->fm_text, n >= 3 ? kNone : "", sizeof row->fm_text);
  }
  for (int32_t i = 1; i < t.count; ++i) {
    UnitLinkRow& row = t.rows[i];
    // A row without a version file has nothing to fetch and keeps the texts it was given.
    if (row.version_file[0] == '\0') continue;
    Fetch(i);
    row.data_state = 3;
    SafeStrCopy(row.data_text, "Scanning", sizeof row.data_text);
    if (IsSwitcherRow(row)) {
      SetFm(&row, FM_SCANNING, "Scanning");
      CheckPort(i);
    }
  }
}

// Shows at most one row plus one for each active switcher and DME: with 1 switcher and 2 DMEs, a
// table of 6 rows is cut to 4.
void FillList() {
  List_Clear(kList);
  const int32_t shown = 1 + ActiveSwrCount + ActiveDmeCount;
  const int32_t rows = EngMenuRows.count < shown ? EngMenuRows.count : shown;
  for (int32_t i = 0; i < rows; ++i) {
    UnitLinkRow& row = EngMenuRows.rows[i];
    List_SetCell(kList, 0, i, NumString(i + 1));
    List_SetCell(kList, 1, i, row.name);
    List_SetCell(kList, 2, i, row.ctrl_text);
    List_SetCell(kList, 3, i, row.data_text);
    List_SetCell(kList, 4, i, row.fm_text);
  }
  List_Refresh(kList);
}

// Time beyond the limit is dropped: a 20 ms tick at 14990 reaches 15010, starts a round and sets
// the counter to 0.
void Tick(int32_t ms) {
  g_timer += ms;
  if (g_timer < kFetchMs) return;
  g_timer = 0;
  for (int32_t i = 1; i < EngMenuRows.count; ++i) {
    const UnitLinkRow& row = EngMenuRows.rows[i];
    // A row still waiting for its version gets no second fetch, and its port check is left out of
    // this round too.
    if (row.version_file[0] == '\0' || row.fetch_pending) continue;
    if (std::strstr(row.name, "SWR")) CheckPort(i);
    Fetch(i);
  }
}

// The initial-read path is tried only if the value was not taken as a processor status; the list
// is redrawn only when one of the two accepts it.
void ItemValue(const char* path, const char* value) {
  bool end = false;
  if (UnitRows_ProcessorStatus(&EngMenuRows, path, value)) {
    List_Refresh(kList);
  } else if (std::strcmp(path, "Info@Initial Read Status") == 0 && UnitRows_InitialRead(&EngMenuRows, value, &end)) {
    List_Refresh(kList);
  }
}

}  // namespace

int32_t EngineeringMenuPage_Init(int32_t on) {
  if (!on) {
    // Forgetting the pane on leaving means that a late LMSG_PANEQUIT can no longer start a reboot.
    g_reboot_popup = 0;
    return 1;
  }
  Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR1");
  Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR2");
  g_timer = 0;
  g_reboot_popup = 0;
  // FillList reads the table, so it has to come after BuildRows.
  BuildRows();
  FillList();
  return 0;
}

int32_t EngineeringMenuPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: Tick(static_cast<int32_t>(a)); break;
    case MSG_ITEM:
      if (a) ItemValue(listener::ItemPath(a), listener::ItemValue(b));
      break;
    case LMSG_BTNSEL:
      if (a && std::strcmp(listener::ItemPath(a), kConfReboot) == 0)
        g_reboot_popup = OpenConfirmPopup("Reboot Panel", 1, "Are you sure you want to reboot\nthe panel and menu?");
      break;
    case LMSG_PANEQUIT:
      // The test for 0 keeps a quit message with pane number 0 from matching when no confirmation
      // is open.
      if (g_reboot_popup == 0 || a != g_reboot_popup) break;
      g_reboot_popup = 0;
      // Only 1 counts as consent; any other result just closes the question.
      if (b == 1) {
        static const char kReboot[] = "LOCAL@Vexa Engineering Menu@Reboot";
        // The confirmed reboot is passed on as if its own key had been pressed, with path and
        // value as separate strings.
        EngMenu_Handle(LMSG_BTNSEL, reinterpret_cast<intptr_t>(kReboot), reinterpret_cast<intptr_t>("*"), 0, 0);
      }
      break;
    default: break;
  }
  return 0;
}

int32_t EngMenuPage_OnVersionFetched(int32_t, intptr_t row, const char* result) {
  // A reply can arrive after the page was left or its table rebuilt, so page and row are checked
  // before the table is touched. Row 0 is refused because no fetch is started for it.
  if (CurrentPageId != ENGINEERING_MENU_PAGE) return 0;
  if (row < 1 || row >= EngMenuRows.count) return 0;
  UnitRows_Fetched(&EngMenuRows, static_cast<int32_t>(row), result);
  List_Refresh(kList);
  return 0;
}

// The file layer answers "File@Status@FM Data Port Status@<unit>" with "<job>,<state>": the unit
// is the fourth path part and the state the second field.
int32_t EngMenuPage_OnDataPortStatus(const char* path, const char* value, intptr_t row) {
  if (CurrentPageId != ENGINEERING_MENU_PAGE || !path || !value) return 0;
  char path_copy[256];
  char value_copy[128];
  // The split needs a buffer it can write to, and the untouched path is still passed on below.
  SafeStrCopy(path_copy, path, sizeof path_copy);
  char* parts[5];
  char* fields[2];
  if (Split_Path(path_copy, parts, 5) != 4 || !listener::SplitExactly(value, value_copy, fields, 2)) return 0;
  // The original strings are forwarded only once both have the expected number of parts.
  DataPort_StatusCallback(path, value, row);
  for (int32_t i = 1; i < EngMenuRows.count; ++i) {
    UnitLinkRow& r = EngMenuRows.rows[i];
    // The row is found by the unit name in the path, not by the row argument. For SWR1 with the
    // value "7,1", the row named SWR1 becomes "Connected"; a state other than 0, 1 or 2 leaves it
    // unchanged.
    if (std::strcmp(r.name, parts[3]) != 0) continue;
    if (std::strcmp(fields[1], "0") == 0) SetFm(&r, FM_NOT_SUPPORTED, "Not Supported");
    else if (std::strcmp(fields[1], "1") == 0) SetFm(&r, FM_CONNECTED, "Connected");
    else if (std::strcmp(fields[1], "2") == 0) SetFm(&r, FM_NOT_CONNECTED, "Not Connected");
  }
  List_Refresh(kList);
  return 0;
}
