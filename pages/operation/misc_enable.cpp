// The Misc > Enable pages: their button tables and lists, then the page code of Port Enable,
// Plug-In Editor and Side Flags.
#include "pages/operation/misc_enable.h"

#include <cstdio>
#include <cstring>

#include "components/tabs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"

namespace {

// The button tables step by 98 across and 88 down, which with this size leaves gaps of 14 and 23
// between buttons.
constexpr int32_t kButtonWidth = 84, kButtonHeight = 65;

// Takes the top left corner and works out the other one: x 112, y 272 gives a button reaching to
// 196, 337. Without a condition the record's second text is null.
constexpr ButtonRecord Toggle(int32_t id, const char* label, const char* caption, int32_t x, int32_t y,
                              const char* item, const char* condition = nullptr) {
  return {id, label, caption, BT_TOGGLE, x, y, x + kButtonWidth, y + kButtonHeight, BT_GENERIC,
          {item, condition}, KNOB_NONE, 0};
}
// The target page takes the place where a toggle has its item.
constexpr ButtonRecord Jump(int32_t id, const char* label, int32_t x, int32_t y, const char* page) {
  return {id, label, nullptr, BT_JUMP, x, y, x + kButtonWidth, y + kButtonHeight, BT_GENERIC,
          {page}, KNOB_NONE, 0};
}
// The zeroed record that closes each button table here.
constexpr ButtonRecord kButtonsEnd = {};

// ---- Port Enable buttons -----------------------------------------------------------------------------
// Port buttons are LOCAL: the page sends the port's new status and lights them from the server's.
#define SWITCHER_PORT(ID, NAME, X, Y) \
  Toggle(ID, NAME, "Switcher", X, Y, "LOCAL@Misc@Port Enable@Switcher@" NAME "#*")
// The ids run in the order of kSwitcherPortNames, so the button of row r is 17 + r.
// MiscPortEnable_Create relies on this when it hides 20 and 21.
#define SWITCHER_ROW(Y)                                                                         \
  SWITCHER_PORT(17, "GPI", 112, Y), SWITCHER_PORT(18, "Remote1", 210, Y),                      \
      SWITCHER_PORT(19, "Remote2", 308, Y), SWITCHER_PORT(20, "Remote3", 406, Y),              \
      SWITCHER_PORT(21, "Remote4", 504, Y)
// ID and ID + 1 must agree with that DME's entry in kDmeButtons, through which the buttons are
// inhibited. DME has to be a string literal, since it is pasted into the item text.
#define DME_PORTS(DME, ID, X, Y)                                                                    \
  Toggle(ID, "GPI", DME, X, Y, "LOCAL@Misc@Port Enable@DME@" DME "@GPI#*"),                        \
      Toggle(ID + 1, "Editor", DME, X + 98, Y, "LOCAL@Misc@Port Enable@DME@" DME "@Editor#*")
// The same in both layouts. Its third column, x 308, and id 51 stay free.
#define OVERRIDE_ROW                                                                          \
  Toggle(49, "DME\nOverride", "DME Override", 112, 448, "~@DME Override#*"),                 \
      Toggle(50, "On Air\nProtect", "DME Override", 210, 448, "~@On Air Protect#*"),         \
      Toggle(52, "System\nManager", nullptr, 406, 448, "~@System Manager#*")

}  // namespace

const ButtonRecord MiscPortEnableButtons[] = {
    SWITCHER_ROW(272), DME_PORTS("DME1", 33, 112, 360), DME_PORTS("DME2", 36, 406, 360), OVERRIDE_ROW,
    kButtonsEnd};
// The switcher row and the first DME row sit 88 higher than in the two-DME table, which frees y
// 360 for DME3 and DME4.
const ButtonRecord MiscPortEnableButtons4Dme[] = {
    SWITCHER_ROW(184), DME_PORTS("DME1", 33, 112, 272), DME_PORTS("DME2", 36, 406, 272),
    DME_PORTS("DME3", 65, 112, 360), DME_PORTS("DME4", 68, 406, 360), OVERRIDE_ROW, kButtonsEnd};

const ListRecord MiscPortEnableLists[] = {
    {1, 2, 5, 100, 76, {"Switcher Port", "Status"}, {130, 100}, {1, 1}, 0, 1, 1, 0, 0, 0},
    {2, 2, 2, 350, 76, {"DME1 Port", "Status"}, {130, 100}, {1, 1}, 0, 1, 1, 0, 0, 0},
    {3, 2, 2, 350, 170, {"DME2 Port", "Status"}, {130, 100}, {1, 1}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MiscPortEnablePair = {MiscPortEnable_Proc, MiscPortEnable_Create};

// ---- Plug-In Editor ------------------------------------------------------------------------------------
const ButtonRecord MiscPlugInEditorButtons[] = {
    Toggle(49, "Editor\nEnable", "Control From Plug-In Editor", 112, 448, "~@Editor Enable#*"),
    Toggle(50, "PVW Bus\nEnable", "Control From Plug-In Editor", 210, 448, "~@PVW Bus Enable#*",
           "~@Editor Enable#true"),
    kButtonsEnd};
const ListRecord MiscPlugInEditorLists[] = {
    {1, 2, 2, 100, 76, {"Item", "Status"}, {130, 100}, {1, 1}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MiscPlugInEditorPair = {MiscPlugInEditor_Proc, MiscPlugInEditor_Create};

// ---- Side Flags ------------------------------------------------------------------------------------------
#define SIDE_FLAG(ID, BANK, FLAG, GROUP, X, Y) \
  Toggle(ID, FLAG, GROUP, X, Y, "Misc@Enable@Side Flags@" BANK "@" FLAG "#*")
// The ids must stay consecutive and match the bank's row in kFlagIds. BANK is a literal that goes
// into both the item path and the group caption.
#define BKGD_FLAGS(BANK, ID, X, Y)                               \
  SIDE_FLAG(ID, BANK, "Bkgd A", "@" BANK " Side Flags", X, Y), \
      SIDE_FLAG(ID + 1, BANK, "Bkgd B", "@" BANK " Side Flags", X + 98, Y)
#define UTIL_FLAGS(BANK, ID, X, Y)                                   \
  SIDE_FLAG(ID, BANK, "Util 2", "@" BANK " Sub Side Flags", X, Y), \
      SIDE_FLAG(ID + 1, BANK, "Util 3", "@" BANK " Sub Side Flags", X + 98, Y)
// A bank's Bkgd pair, and below it its Util pair two ids on.
#define BANK_FLAGS(BANK, ID, X, Y) BKGD_FLAGS(BANK, ID, X, Y), UTIL_FLAGS(BANK, ID + 2, X, Y + 88)
#define SETUP_JUMPS                                                          \
  Jump(85, "Setup\n> SWER\nSide Flags", 504, 448, "#73310007"),              \
      Jump(86, "Side Flags\nButton\nAssign", 602, 448, "#73220010")

// swmenu4 offers the Bkgd pairs of its M/E-1, M/E-2 and P/P only.
const ButtonRecord MiscSideFlagsButtons[] = {
#if SW_ME_COUNT == 4
    BKGD_FLAGS("M/E-1", 17, 112, 96), BKGD_FLAGS("M/E-2", 33, 112, 184), BKGD_FLAGS("P/P", 49, 112, 272),
#else
    BANK_FLAGS("M/E-1", 17, 112, 96), BANK_FLAGS("M/E-2", 33, 308, 96), BANK_FLAGS("M/E-3", 49, 504, 96),
    BANK_FLAGS("M/E-4", 65, 112, 272), BANK_FLAGS("M/E-5", 97, 308, 272), BANK_FLAGS("P/P", 81, 504, 272),
#endif
    SETUP_JUMPS, kButtonsEnd};
const PageProcPair MiscSideFlagsPair = {MiscSideFlags_Proc, MiscSideFlags_Create};

namespace {

// ---- Shared by the three pages ----------------------------------------------------------------------------

constexpr int32_t kSideFlagsTab = 3;

// The Side Flags page does not exist on the small switchers.
void DisableSideFlagsTab() {
  if (SystemType == 1 || SystemType == 2 || SystemType == 4 || SystemType == 8) HF_SetEnable(kSideFlagsTab, 0);
}

// Matches anywhere in the text, not only at its start.
bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Splits a copy of the path at '@'; true when it has exactly `count` parts.
struct PathParts {
  char text[NET_LINE_SIZE];
  // The split is offered one slot more than count, so a path that is too long does not pass as a
  // match. Eight slots allow a count of up to 7; the callers ask for 5 or 6.
  char* part[8];
  bool Split(const char* path, int32_t count) {
    SafeStrCopy(text, path, sizeof text);
    return Split_Path(text, part, count + 1) == count;
  }
};

// ---- Port Enable ------------------------------------------------------------------------------------------

constexpr size_t kText = 64;
constexpr int32_t kSwitcherPorts = 5;
constexpr int32_t kDmes = 4;
constexpr int32_t kDmePorts = 2;
// The index is the switcher port number: 0 is GPI, 1 to 4 are Remote1 to Remote4.
constexpr const char* kSwitcherPortNames[kSwitcherPorts] = {"GPI", "Remote1", "Remote2", "Remote3", "Remote4"};
// Index i belongs to switcher port i + 1, because port 0 is GPI.
constexpr const char* kRemoteNames[4] = {"REMOTE1", "REMOTE2", "REMOTE3", "REMOTE4"};
constexpr const char* kDmePortNames[kDmePorts] = {"GPI", "Editor"};
constexpr const char* kSwitcherPrefix = "Misc@Enable@Port Enable@Switcher@";
constexpr const char* kRemotePrefix = "Engineering Setup@Switcher@Device Interface@Remote Assign@";
constexpr const char* kDmePrefix[kDmes] = {
    "Misc@Enable@Port Enable@DME@DME1@", "Misc@Enable@Port Enable@DME@DME2@",
    "Misc@Enable@Port Enable@DME@DME3@", "Misc@Enable@Port Enable@DME@DME4@"};
constexpr const char* kDmeNames[kDmes] = {"DME1", "DME2", "DME3", "DME4"};
// By DME and port, the ids that the DME_PORTS entries of the button tables give out; change both
// together.
constexpr int32_t kDmeButtons[kDmes][kDmePorts] = {{33, 34}, {36, 37}, {65, 66}, {68, 69}};
// The number is the list row and the text is the assignment received, so row 2 reads "R2, ..." in
// swmenu5.
constexpr const char* kRowNameFormat = build::FourMe ? "Remote S%d, %s" : "R%d, %s";

// By list row: on system type 256 the rows (and buttons) GPI, 1 and 2 stand for GPI, Remote3 and
// Remote4.
char g_port_name[kSwitcherPorts][kText];
// Holds the text as received. "Enable" lights the button, and "Disable" is what makes a press
// enable the port.
char g_port_status[kSwitcherPorts][kText];
// Has room for four DMEs on every system; DmeCount() decides how many are subscribed and echoed.
char g_dme_status[kDmes][kDmePorts][kText];
int32_t g_dme_present[kDmes];

bool ThreePorts() { return SystemType == 256; }
int32_t SwitcherRows() { return ThreePorts() ? 3 : kSwitcherPorts; }
int32_t DmeCount() { return Swr_HasFourDmeChannels() ? kDmes : 2; }
// The switcher port a row stands for.
int32_t PortOfRow(int32_t row) {
  // Indexed without a check, so row must be below SwitcherRows().
  static constexpr int32_t kThreePortRows[3] = {0, 3, 4};
  return ThreePorts() ? kThreePortRows[row] : row;
}
// The row of a switcher port, -1 when it has none.
int32_t RowOfPort(int32_t port) {
  // Searches through PortOfRow, so the two mappings cannot drift apart. On system type 256 port 4
  // gives row 2 and port 1 gives -1.
  for (int32_t row = 0; row < SwitcherRows(); ++row)
    if (PortOfRow(row) == port) return row;
  return -1;
}
int32_t IndexOf(const char* name, const char* const* names, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (Equals(name, names[i])) return i;
  return -1;
}

// A DME counts as present when an active DME unit carries its D-number.
void UpdateDmePresent() {
  // Cleared first, so that a DME which is no longer active loses its mark.
  for (int32_t& p : g_dme_present) p = 0;
  for (int32_t i = 0; i < ActiveDmeCount && i < DEVICE_RECORDS; ++i) {
    const int32_t n = Device_UnitNumber(ActiveDme[i]);
    // D-number 1 is index 0; numbers outside 1 to 4 are passed over.
    if (n >= 1 && n <= kDmes) g_dme_present[n - 1] = 1;
  }
}

// Opening and closing the page both come through here with a different word, so every item added
// is also removed as long as the system type and DME channels are unchanged.
void SubscribePorts(const char* word) {
  if (!ThreePorts()) {
    for (const char* remote : kRemoteNames) Net_SendCommandF("%s %s%s", word, kRemotePrefix, remote);
  } else {
    // Indexes 2 and 3 are REMOTE3 and REMOTE4, the two remotes that have a row on a three-port
    // system.
    Net_SendCommandF("%s %s%s", word, kRemotePrefix, kRemoteNames[2]);
    Net_SendCommandF("%s %s%s", word, kRemotePrefix, kRemoteNames[3]);
  }
  for (int32_t row = 0; row < SwitcherRows(); ++row)
    Net_SendCommandF("%s %s%s", word, kSwitcherPrefix, kSwitcherPortNames[PortOfRow(row)]);
  for (int32_t d = 0; d < DmeCount(); ++d)
    for (const char* port : kDmePortNames) Net_SendCommandF("%s %s%s", word, kDmePrefix[d], port);
}

// Builds the item that the port button's record names, with "true" or "false" as its value, and
// posts it locally instead of sending a command.
void PostLamp(const char* item, bool on) {
  char text[NET_LINE_SIZE];
  std::snprintf(text, sizeof text, "%s#%s", item, on ? "true" : "false");
  Local_Post(text);
}

// Posts every port lamp again from the stored statuses, so handlers only store a text and call
// this.
void EchoButtons() {
  constexpr size_t kItemSize = 128;  // the longest LOCAL port item fits
  char item[kItemSize];
  for (int32_t row = 0; row < SwitcherRows(); ++row) {
    // Named by row and not by port, since the item belongs to the button in that place. On system
    // type 256 the status of Remote3, row 1, lights the button whose item says Remote1.
    std::snprintf(item, sizeof item, "LOCAL@Misc@Port Enable@Switcher@%s", kSwitcherPortNames[row]);
    PostLamp(item, Equals(g_port_status[row], "Enable"));
  }
  UpdateDmePresent();
  for (int32_t d = 0; d < DmeCount(); ++d) {
    for (int32_t p = 0; p < kDmePorts; ++p) {
      std::snprintf(item, sizeof item, "LOCAL@Misc@Port Enable@DME@DME%d@%s", d + 1, kDmePortNames[p]);
      // An absent DME's buttons are inhibited and dark, and its stored status is overwritten with
      // "Disable", whatever was received for it.
      if (!g_dme_present[d]) {
        BT_SetInhibit(kDmeButtons[d][p], 1);
        SafeStrCopy(g_dme_status[d][p], "Disable", kText);
        PostLamp(item, false);
      } else {
        PostLamp(item, Equals(g_dme_status[d][p], "Enable"));
      }
    }
  }
}

void RefreshPortLists() {
  // Row 0 gets its name here because OnRemoteAssign never writes that row and the page starts with
  // blank names.
  SafeStrCopy(g_port_name[0], "GPI", kText);
  for (int32_t row = 0; row < SwitcherRows(); ++row) {
    List_SetCell(1, 0, row, g_port_name[row]);
    List_SetCell(1, 1, row, g_port_status[row]);
  }
  List_Refresh(1);
  UpdateDmePresent();
  // Only DME1 and DME2 have a status list, lists 2 and 3; DME3 and DME4 show their status by
  // button alone.
  for (int32_t d = 0; d < 2; ++d) {
    const int32_t list = 2 + d;
    if (g_dme_present[d]) {
      for (int32_t p = 0; p < kDmePorts; ++p) {
        List_SetCell(list, 0, p, kDmePortNames[p]);
        List_SetCell(list, 1, p, g_dme_status[d][p]);
      }
    } else {
      // For an absent DME the cells are not written; both columns get attribute 1 instead.
      List_SetColumnAttr(list, 0, 1);
      List_SetColumnAttr(list, 1, 1);
    }
    List_Refresh(list);
  }
}

void OnRemoteAssign(const char* path, const char* value) {
  PathParts p;
  if (!p.Split(path, 5)) return;
  const int32_t remote = IndexOf(p.part[4], kRemoteNames, 4);
  if (remote < 0) return;
  // REMOTE3 has index 2 and is port 3: row 3 on a five-port system, row 1 on system type 256.
  const int32_t row = RowOfPort(remote + 1);
  // Drops remotes without a row, for which RowOfPort gives -1, and keeps row 0 for GPI.
  if (row < 1) return;
  // A long assignment text is cut to fit the name's 64 bytes.
  std::snprintf(g_port_name[row], kText, kRowNameFormat, row, value);
}

void OnSwitcherStatus(const char* path, const char* value) {
  PathParts p;
  if (!p.Split(path, 5)) return;
  const int32_t port = IndexOf(p.part[4], kSwitcherPortNames, kSwitcherPorts);
  // The value is filed under the row, not the port, because the lists, lamps and buttons all read
  // g_port_status by row.
  const int32_t row = port < 0 ? -1 : RowOfPort(port);
  if (row < 0) return;
  SafeStrCopy(g_port_status[row], value, kText);
  EchoButtons();
}

void OnDmeStatus(const char* path, const char* value) {
  int32_t d = 0;
  while (d < kDmes && !Contains(path, kDmePrefix[d])) ++d;
  // No prefix matched. Each prefix ends in '@', so the DME's name has to match in full.
  if (d == kDmes) return;
  PathParts p;
  if (!p.Split(path, 6)) return;
  const int32_t port = IndexOf(p.part[5], kDmePortNames, kDmePorts);
  if (port < 0) return;
  SafeStrCopy(g_dme_status[d][port], value, kText);
  // Runs after the store, so that for a DME which is not present the new text is replaced by
  // "Disable" at once.
  EchoButtons();
}

// A port whose status is "Disable" is enabled; any other status (also the blank before the
// first answer) is disabled.
void SendToggle(const char* prefix, const char* port, const char* status) {
  // Both formats take the same two arguments. The stored status is left alone; lamp and list
  // follow when the server sends the port's new status.
  Net_SendCommandF(Equals(status, "Disable") ? "put %s%s#Enable" : "put %s%s#Disable", prefix, port);
}

void OnPortButton(const char* path) {
  PathParts p;
  if (Contains(path, "LOCAL@Misc@Port Enable@Switcher@")) {
    if (!p.Split(path, 5)) return;
    // The button's name is looked up among the visible rows only and then turned into the real
    // port. On system type 256 the Remote1 button is row 1, and the command goes to Remote3.
    const int32_t row = IndexOf(p.part[4], kSwitcherPortNames, SwitcherRows());
    if (row < 0) return;
    SendToggle(kSwitcherPrefix, kSwitcherPortNames[PortOfRow(row)], g_port_status[row]);
  } else if (Contains(path, "LOCAL@Misc@Port Enable@DME@")) {
    // The DME item has one part more than the switcher's, the DME's name, so its port is the
    // sixth.
    if (!p.Split(path, 6)) return;
    const int32_t d = IndexOf(p.part[4], kDmeNames, kDmes);
    const int32_t port = IndexOf(p.part[5], kDmePortNames, kDmePorts);
    if (d < 0 || port < 0) return;
    SendToggle(kDmePrefix[d], kDmePortNames[port], g_dme_status[d][port]);
  }
}

// ---- Plug-In Editor ---------------------------------------------------------------------------------------

constexpr size_t kEditorText = 16;
constexpr const char* kEditorItems[2] = {"Editor", "PVW Bus"};
// Row 0 is the editor enable and row 1 the PVW bus enable, in the order of kEditorItems.
char g_editor_status[2][kEditorText];

void RefreshEditorList() {
  for (int32_t row = 0; row < 2; ++row) {
    List_SetCell(1, 0, row, kEditorItems[row]);
    List_SetCell(1, 1, row, g_editor_status[row]);
  }
  List_Refresh(1);
}

// ---- Side Flags -------------------------------------------------------------------------------------------

// swmenu5's flag buttons by bank number (0 P/P, 1..5 M/E-1..M/E-5): Bkgd A, Bkgd B, Util 2, Util 3.
constexpr int32_t kFlagIds[6][4] = {
    {81, 82, 83, 84}, {17, 18, 19, 20}, {33, 34, 35, 36}, {49, 50, 51, 52}, {65, 66, 67, 68}, {97, 98, 99, 100}};

// Takes the bank number, 0 for P/P and 1 to 5 for the M/Es, and must not be called with another,
// as the table is indexed directly.
void InhibitBkgd(int32_t bank) {
  BT_SetInhibit(kFlagIds[bank][0], 1);
  BT_SetInhibit(kFlagIds[bank][1], 1);
}
// A bank taken by the 3D pairing: its Bkgd pair, and its Util pair where it runs MP2.
void InhibitFor3D(int32_t bank) {
  InhibitBkgd(bank);
  // On any other bank SideFlagsEntry has already hidden the Util pair, so there is nothing left to
  // inhibit.
  if (IsMp2OnMe(bank) == 1) {
    BT_SetInhibit(kFlagIds[bank][2], 1);
    BT_SetInhibit(kFlagIds[bank][3], 1);
  }
}

void SideFlagsEntry() {
  for (int32_t bank = 0; bank < 6; ++bank) {
    // Only a bank that runs MP2 keeps its Util 2 and Util 3 buttons; on the others they are
    // hidden, not just inhibited.
    if (IsMp2OnMe(bank) == 1) continue;
    BT_SetHidden(kFlagIds[bank][2], 1);
    BT_SetHidden(kFlagIds[bank][3], 1);
  }
  // In 3D mode the banks taken depend on the system type: M/E-2 and M/E-3 on 512, M/E-3 and M/E-4
  // on 1024.
  if (ThreeDMode == 1 && SystemType == 512) {
    InhibitFor3D(2);
    InhibitFor3D(3);
  }
  if (ThreeDMode == 1 && SystemType == 1024) {
    InhibitFor3D(3);
    InhibitFor3D(4);
  }
  // Split mode 3 inhibits the Bkgd pairs of M/E-2 and M/E-5 (ids 33, 34, 97, 98); mode 4 adds
  // M/E-3 (49, 50). The Util pairs are not touched.
  if (SystemType == 1024 && (MeSplitMode == 3 || MeSplitMode == 4)) {
    InhibitBkgd(2);
    if (MeSplitMode == 4) InhibitBkgd(3);
    InhibitBkgd(5);
  }
}

}  // namespace

// ---- Port Enable page code ----------------------------------------------------------------------------------

int32_t MiscPortEnable_Create(int32_t on) {
  if (!on) {
    SubscribePorts("remove");
    return 1;
  }
  DisableSideFlagsTab();
  SubscribePorts("add");
  // Names and statuses left from the last visit are wiped. A blank equals neither "Enable" nor
  // "Disable", so it lights no button.
  for (int32_t row = 0; row < kSwitcherPorts; ++row) {
    SafeStrCopy(g_port_name[row], " ", kText);
    SafeStrCopy(g_port_status[row], " ", kText);
  }
  for (int32_t d = 0; d < kDmes; ++d)
    for (int32_t p = 0; p < kDmePorts; ++p) SafeStrCopy(g_dme_status[d][p], " ", kText);
  UpdateDmePresent();
  if (ThreePorts()) {
    // 20 and 21 are the fourth and fifth switcher buttons, which stand for no row when there are
    // three ports.
    BT_SetHidden(20, 1);
    BT_SetHidden(21, 1);
  }
  return 0;
}

int32_t MiscPortEnable_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  if (code == MSG_ITEM && path) {
    // LOCAL items are the page's own lamp posts and carry no server status, so they must not reach
    // the handlers below, whose echo posts such items again.
    if (Contains(path, "LOCAL")) return 0;
    // The handlers compare and copy the value without a null test, so null becomes empty text
    // here.
    const char* value = b ? reinterpret_cast<const char*>(b) : "";
    if (Contains(path, "Engineering Setup@Switcher@Device Interface@Remote Assign")) OnRemoteAssign(path, value);
    else if (Contains(path, kSwitcherPrefix)) OnSwitcherStatus(path, value);
    else if (Contains(path, "Misc@Enable@Port Enable@DME@")) OnDmeStatus(path, value);
    // Redraws after every item that is not LOCAL, also when no handler took it.
    RefreshPortLists();
  } else if (code == LMSG_BTNSEL && path) {
    OnPortButton(path);
  }
  return 0;
}

// ---- Plug-In Editor page code -------------------------------------------------------------------------------

int32_t MiscPlugInEditor_Create(int32_t on) {
  // Opening sends no subscription of its own, so closing has nothing to take back.
  if (!on) return 1;
  DisableSideFlagsTab();
  // Both rows read "Disable" until an item says otherwise; texts from an earlier visit are not
  // kept.
  SafeStrCopy(g_editor_status[0], "Disable", kEditorText);
  SafeStrCopy(g_editor_status[1], "Disable", kEditorText);
  RefreshEditorList();
  return 0;
}

int32_t MiscPlugInEditor_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || !a) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  // Only the exact text "true" counts as on; a null or any other value shows as "Disable".
  const bool on = b && Equals(reinterpret_cast<const char*>(b), "true");
  if (Equals(path, "Misc@Enable@Plug-In Editor@Editor Enable")) {
    SafeStrCopy(g_editor_status[0], on ? "Enable" : "Disable", kEditorText);
    // While the editor controls the switcher, its preview-bus control is the editor's too.
    List_SetRowAttr(1, 1, on ? 1 : 0);
    // Comes after the row attribute is set, so one redraw follows both the new text and the
    // attribute.
    RefreshEditorList();
  } else if (Equals(path, "Misc@Enable@Plug-In Editor@PVW Bus Enable")) {
    SafeStrCopy(g_editor_status[1], on ? "Enable" : "Disable", kEditorText);
    RefreshEditorList();
  }
  return 0;
}

// ---- Side Flags page code -----------------------------------------------------------------------------------

int32_t MiscSideFlags_Create(int32_t on) {
  if (!on) return 1;
  // The entry code below works on kFlagIds, which are swmenu5's ids. swmenu4's table has no Util
  // buttons and no banks beyond M/E-2 and P/P.
  if (build::FourMe) return 0;
  DisableSideFlagsTab();
  SideFlagsEntry();
  return 0;
}

// Nothing to handle: the flag buttons carry their full Misc@Enable@Side Flags items in the table,
// and the page has no list to keep up to date.
int32_t MiscSideFlags_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
