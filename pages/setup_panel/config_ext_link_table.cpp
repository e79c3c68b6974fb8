// The Link Table Adjust page: for the current link's matrix, the router source that each of the 300
// main cross-point buttons selects on the linked router.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_panel/config_ext_link.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Shows the cross-point table of one external link and lets the operator set or clear its entries.
// Create copies the names and button assignments, subscribes to the server's items and draws lists
// 1 to 3. Incoming values pass through Proc to OnValue, whose parsers store them in the shared
// ExtLinkRows and ExtLinkMatrices before the lists are redrawn. g_link selects the link and
// g_matrix the matrix it uses, and table values for another matrix are dropped. A button press
// only sends a command or opens a question, so the lists change when the server reports the new
// value.
#define TABLE_LOCAL "LOCAL@" PNL_EXT_LINK "@Link Matrix Adjust@Link Table Adjust"

constexpr const char* kUndefined = "Undefined";
constexpr const char* kBlank = " ";
constexpr int32_t kAlertIcon = 1;

// Line m of list 2 is main button m + 1. link_source stays text as the server sent it and is
// range-checked when shown.
struct MainRow {
  char number[EXT_LINK_TEXT];
  int32_t video;  // 0-based cross-point source, negative = none
  int32_t key;
  char link_source[EXT_LINK_TEXT];
};
struct XptName {
  char number[EXT_LINK_TEXT];
  char name[EXT_LINK_TEXT];
};

// These tables are static because list cells are given pointers to their text; a local buffer
// would not last long enough.
XptName g_xpt[XPT_SOURCE_NAMES];
MainRow g_main[XPT_BUTTONS];
int32_t g_link = 0;
int32_t g_matrix = -1;  // matrix index 0..7 of the link's matrix, -1 none; kept across visits

bool InRange(int32_t n, int32_t lo, int32_t hi) { return n >= lo && n <= hi; }

// An index outside the table and an empty name both give "Undefined", so the caller never gets
// null.
const char* XptName(int32_t index) {
  if (!InRange(index, 0, XPT_SOURCE_NAMES - 1) || g_xpt[index].name[0] == '\0') return kUndefined;
  return g_xpt[index].name;
}

// The current matrix's source offset (1..897), 0 when there is no usable one.
int32_t SourceOffset() {
  // g_matrix is -1 when the link has no matrix, so it is tested before it is used as an index.
  if (!InRange(g_matrix, 0, EXT_LINK_MATRICES - 1)) return 0;
  int32_t s = 0;
  return PnlExtLink_Number(ExtLinkMatrices[g_matrix].source, &s) && InRange(s, 1, EXT_ROUTER_OFFSET_MAX) ? s : 0;
}

// Column 1 names the key sources for a key source bus of the link, else the video sources.
void ShowMainNames() {
  int32_t bus = 0;
  bool key_bus = false;
  if (PnlExtLink_Number(ExtLinkRows[g_link].master, &bus) && InRange(bus, 1, 128)) {
    const char* name = PnlExtLink_BusName(bus);
    // A name such as "M/E-1 Key1 Source" counts as a key bus; one without "Key", "Source" or
    // either bank word shows the video names.
    key_bus = name && std::strstr(name, "Key") && std::strstr(name, "Source") &&
              (std::strstr(name, "M/E") || std::strstr(name, "P/P"));
  }
  List_SetColumnTitle(2, 1, key_bus ? "Key" : "Video");
  for (int32_t m = 0; m < XPT_BUTTONS; ++m) {
    const MainRow& row = g_main[m];
    List_SetCell(2, 0, m, row.number);
    // Both sources must be non-negative before either is named; otherwise the cell reads
    // "Undefined".
    const bool both = row.video >= 0 && row.key >= 0;
    List_SetCell(2, 1, m, both ? XptName(key_bus ? row.key : row.video) : kUndefined);
  }
  List_Refresh(2);
}

// Fills the two router columns of one main button. The blank and "Undefined" defaults stay unless
// the matrix has a number, the stored source is 1..128 and the matrix has a usable offset. The
// caller refreshes the list, so that a full redraw refreshes once.
void ShowMainSource(int32_t m) {
  const char* number = kBlank;
  const char* name = kUndefined;
  int32_t matrix = 0, source = 0;
  const int32_t offset = SourceOffset();
  if (InRange(g_matrix, 0, EXT_LINK_MATRICES - 1) && PnlExtLink_Number(ExtLinkMatrices[g_matrix].number, &matrix) &&
      PnlExtLink_Number(g_main[m].link_source, &source) && InRange(source, 1, EXT_LINK_SOURCES) && offset) {
    // Source 1 is the offset itself: offset 129 with source 40 gives router source 168. The
    // largest case, 897 + 128 - 1, is 1024, the last name, so entry is not null here.
    const ExtLinkName* entry = PnlExtLink_Source(offset + source - 1);
    number = entry->number;
    if (entry->name[0] != '\0') name = entry->name;
  }
  List_SetCell(2, 2, m, number);
  List_SetCell(2, 3, m, name);
}

void ShowSources() {
  for (int32_t m = 0; m < XPT_BUTTONS; ++m) ShowMainSource(m);
  List_Refresh(2);
  const int32_t offset = SourceOffset();
  for (int32_t row = 0; row < EXT_LINK_SOURCES; ++row) {
    List_SetCell(3, 0, row, ExtLinkNumbers[row]);
    // Row 0 is the first router source of the window; without an offset the whole column reads
    // "Undefined".
    const ExtLinkName* entry = offset ? PnlExtLink_Source(offset + row) : nullptr;
    List_SetCell(3, 1, row, entry ? entry->number : kBlank);
    List_SetCell(3, 2, row, entry ? entry->name : kUndefined);
  }
  List_Refresh(3);
}

void ShowLink() {
  PnlExtLink_ShowLinkRow(1, g_link, 0);
  List_Refresh(1);
}

// The link's matrix becomes the current one when it is a number 0..8 (0: none).
bool FollowLinkMatrix() {
  int32_t m = 0;
  // A number that parses starts with a digit, so only the upper bound needs a test. "3" gives
  // index 2 and "0" gives -1; on failure the former matrix stays current.
  if (!PnlExtLink_Number(ExtLinkRows[g_link].matrix, &m) || m > EXT_LINK_MATRICES) return false;
  g_matrix = m - 1;
  return true;
}

// Takes a value of three fields: matrix, main button, link source. With g_matrix at 1, the fields
// 2, 17 and 40 store "40" in g_main[16] and redraw that row. The result tells whether the path was
// this item, even when the value is dropped.
bool OnXptTableValue(const char* path, const char* value) {
  if (!sw::Equals(path, PNL_EXT_LINK "@Ext Link Xpt Table Assign")) return false;
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (!listener::SplitExactly(value, buffer, f, 3)) return true;
  int32_t matrix = 0, main = 0;
  if (!Num_Read("Ext Link Xpt Table Assign matrix", f[0], 1, EXT_LINK_MATRICES, &matrix) || matrix - 1 != g_matrix ||
      !Num_Read("Ext Link Xpt Table Assign main", f[1], 1, XPT_BUTTONS, &main))
    return true;
  SafeStrCopy(g_main[main - 1].number, f[1], EXT_LINK_TEXT);
  SafeStrCopy(g_main[main - 1].link_source, f[2], EXT_LINK_TEXT);
  ShowMainSource(main - 1);
  List_Refresh(2);
  return true;
}

void OnValue(const char* path, const char* value) {
  // Button items of this page and the shared knob items also arrive here and carry no table data.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  const int32_t link = PnlExtLink_ParseBusAssign(path, value);
  if (link >= 0) {
    // ParseBusAssign returns a number counted from 1, while g_link counts from 0. The parser has
    // already stored values of other links, so returning here skips only the drawing.
    if (link - 1 != g_link) return;
    ShowLink();
    // The matrix must be followed before ShowSources, which takes its offset from g_matrix.
    if (FollowLinkMatrix()) {
      ShowMainNames();
      ShowSources();
    }
    return;
  }
  const int32_t matrix = PnlExtLink_ParseMatrixAssign(path, value);
  if (matrix >= 0) {
    // ParseMatrixAssign already returns an index counted from 0, so it is compared without
    // subtracting 1.
    if (matrix != g_matrix) return;
    ShowLink();
    ShowSources();
    return;
  }
  OnXptTableValue(path, value);
}

// Callback of the question box. The matrix number was fixed when the box opened, so a later change
// of g_matrix does not redirect the command.
int32_t ClearTable(intptr_t matrix) {
  Net_SendCommandF("put %s@Ext Link Xpt Table Assign Clear#%d", PNL_EXT_LINK, static_cast<int32_t>(matrix));
  return 0;
}

void OnButton(const char* path) {
  int32_t m = 0;
  // Nothing is sent until the matrix has a stored number of 1..8. That number only opens the gate;
  // the commands carry g_matrix + 1.
  if (!InRange(g_matrix, 0, EXT_LINK_MATRICES - 1) || !PnlExtLink_Number(ExtLinkMatrices[g_matrix].number, &m) ||
      !InRange(m, 1, EXT_LINK_MATRICES))
    return;
  if (std::strstr(path, "@Link Source Set")) {
    Net_SendCommandF("put %s@Ext Link Xpt Table Assign#%d,%d,%d", PNL_EXT_LINK, g_matrix + 1,
                     List_GetCurrentRow(2) + 1, List_GetCurrentRow(3) + 1);
  } else if (std::strstr(path, "@Init Link Table")) {
    // Opening the box sends nothing to the server; the clear command is in ClearTable.
    Box_Open(BOX_QUESTION, "Init Link Table", kAlertIcon,
             BoxArg("This operation will cause Link Table to be\ninitialized.\n\nContinue?"), BoxArg(ClearTable),
             g_matrix + 1);
  }
}

}  // namespace

const ButtonRecord LinkTableAdjustButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Link\nSource Set", nullptr, TABLE_LOCAL "@Link Source Set#*"),
    // The whole item is its path: it carries no value.
    PnlButton(54, BT_MOMENTARY, "Init\nLink Table", nullptr, TABLE_LOCAL "@Init Link Table*"),
    PNL_BUTTONS_END,
};
const ListRecord LinkTableAdjustLists[] = {
    {1, 5, 1, 100, 76, {"Link", "Master Bus", "Matrix", "Linked", "Destination"}, {50, 230, 60, 50, 140},
     {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 102, 0},
    {2, 4, 5, 100, 150, {"Main", "Video", "Source", nullptr}, {50, 230, 100, 100}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1,
     0, 150, 280, 0},
    {3, 3, 5, 340, 309, {"No", "Source", nullptr}, {40, 100, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 309, 439, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob 1 moves through list 2 and knob 2 through list 3. Create replaces the limits given here
// through NB_SetRange.
const KnobRecord LinkTableAdjustKnobs[] = {
    {1, "Main No", 16, 1, 128, "Panel@Common@Knob0", 15},
    {2, "Source No", 16, 1, EXT_LINK_SOURCES, "Panel@Common@Knob1", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair LinkTableAdjustPair = {EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdjV0005_Proc,
                                          EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdjV0005_Create};

// With on at 0 it removes the three subscriptions made on entry and returns 1; otherwise it builds
// the page and returns 0.
int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdjV0005_Create(int32_t on) {
  if (!on) {
    PnlExtLink_SubscribeBusAssign("remove");
    PnlExtLink_SubscribeMatrixAssign("remove");
    Net_SendCommandF("remove %s@Ext Link Xpt Table Assign", PNL_EXT_LINK);
    return 1;
  }
  PnlExtLink_LoadNames();
  for (int32_t i = 0; i < XPT_SOURCE_NAMES; ++i) {
    std::snprintf(g_xpt[i].number, EXT_LINK_TEXT, "%d", i + 1);
    SafeStrCopy(g_xpt[i].name, XptSourceNames[i] ? XptSourceNames[i] : "", EXT_LINK_TEXT);
  }
  PnlExtLink_InitLinkNumbers();
  for (int32_t m = 0; m < XPT_BUTTONS; ++m) {
    std::snprintf(g_main[m].number, EXT_LINK_TEXT, "%d", m + 1);
    g_main[m].video = XptAssignA[m];
    g_main[m].key = XptAssignB[m];
    // A blank does not read as a number, so each row shows "Undefined" until the server reports
    // its source.
    SafeStrCopy(g_main[m].link_source, kBlank, EXT_LINK_TEXT);
  }
  PnlExtLink_SubscribeBusAssign("add");
  PnlExtLink_SubscribeMatrixAssign("add");
  Net_SendCommandF("add %s@Ext Link Xpt Table Assign", PNL_EXT_LINK);
  g_link = InRange(PnlExtLink_CurrentLink, 0, EXT_LINKS - 1) ? PnlExtLink_CurrentLink : 0;
  ShowLink();
  ShowMainNames();
  // ShowMainNames depends on the link alone, but ShowSources needs the matrix set here first.
  FollowLinkMatrix();
  ShowSources();
  NB_SetRange(1, 1, XPT_BUTTONS);
  NB_SetRange(2, 1, EXT_LINK_SOURCES);
  List_SetCurrentRow(2, 0);
  List_SetCurrentRow(3, 0);
  NB_SetVar(1, 1);
  NB_SetVar(2, 1);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 54});
  return 0;
}

int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdjV0005_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t,
                                                          intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      // Lists 2 and 3 pair with knobs 1 and 2, and rows count from 0 while knobs count from 1: row
      // 9 of list 3 sets knob 2 to 10.
      if (a == 2 || a == 3) NB_SetVar(static_cast<int32_t>(a) - 1, static_cast<int32_t>(b) + 1);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 || a == 2) List_SetCurrentRow(static_cast<int32_t>(a) + 1, static_cast<int32_t>(b) - 1);
      break;
    case LMSG_XPTSRCNAME:
    // Names and assignments are copied only in Create, so the page requests itself again to pick
    // up the change.
    case LMSG_XPTASSIGN: RequestedPageId = CurrentPageId; break;
    case LMSG_BTNSEL:
      if (std::strstr(sw::Text(a), "LOCAL")) OnButton(sw::Text(a));
      break;
    default: break;
  }
  return 0;
}
