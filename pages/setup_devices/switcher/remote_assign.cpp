// The switcher's Device Interface menu page and its Remote Assign pages: which outside controller
// (editor, AUX bus controller, DME) each remote port serves.
#include "pages/setup_devices/switcher/remote_assign.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Drives three pages over the same port items: the menu, the radio-key page and the choice-list
// page. OnValue turns a received value into a label through kChoiceTable and keeps it in g_rows by
// port, and ShowRows draws it in the row that SwRemote_PortOfRow maps to that port. Radio keys
// carry server items, whereas the choice-list page gathers g_remote and g_choice from its lists
// and knob and sends them when Set is pressed. The rows are shared, so each page entry resets them
// before drawing.
#define SW_REMOTE "Engineering Setup@Switcher@Device Interface@Remote Assign"

namespace {

constexpr int32_t kPorts = 4;
constexpr int32_t kChoices = 11;
// Index 6 is "Common (for DME)". Choices 6 to 10 are held by one remote at a time; the DME1 and
// DME2 choices at 4 and 5 are put without a swap.
constexpr int32_t kFirstDmeChoice = 6;

// One port's line in list 1. The setting holds the choice's label, not the server's value, and a
// single space until a value arrives.
struct RemoteAssignRow {
  char label[17];
  char setting[32];
};
RemoteAssignRow g_rows[kPorts];  // by port: REMOTE1..REMOTE4

struct RemoteAssignChoice {
  const char* no;
  const char* label;
  const char* value;
};
// The position is the choice index. RemoteAssign_PortAssignSet finds the holder by comparing
// labels, so they must stay distinct and fit the 32-byte setting.
constexpr RemoteAssignChoice kChoiceTable[kChoices] = {
    {"1", "No Assing (for SWR)", "No Assign"}, {"2", "Editor A (for SWR)", "Editor A"},
    {"3", "Editor B (for SWR)", "Editor B"},   {"4", "AUX (for SWR)", "AUX"},
    {"5", "DME1 (for SWR)", "DME1"},           {"6", "DME2 (for SWR)", "DME2"},
    {"7", "Common (for DME)", "Common"},       {"8", "Ch1 (for DME)", "Ch1"},
    {"9", "Ch2 (for DME)", "Ch2"},             {"10", "Ch3 (for DME)", "Ch3"},
    {"11", "Ch4 (for DME)", "Ch4"},
};
constexpr const char* kRowLabels[kPorts] = {"REMOTE1 Assign", "REMOTE2 Assign", "REMOTE3 Assign", "REMOTE4 Assign"};

// The choice-list page's selections, kept across entries.
int32_t g_remote = 0;
int32_t g_choice = 0;

bool Model256() { return !build::FourMe && SetupTargetModelType == 256; }

// Acts on the shown ports, so on model 256 it names REMOTE3 and REMOTE4.
void Subscribe(const char* verb) {
  for (int32_t r = 0; r < SwRemote_ShownCount(); ++r)
    Net_SendCommandF("%s " SW_REMOTE "@REMOTE%d", verb, SwRemote_PortOfRow(r));
}

void ResetRows() {
  for (int32_t p = 0; p < kPorts; ++p) {
    SafeStrCopy(g_rows[p].label, kRowLabels[p], sizeof g_rows[p].label);
    SafeStrCopy(g_rows[p].setting, " ", sizeof g_rows[p].setting);
  }
}

// The label goes by row but the setting by port: on model 256 row 0 reads "REMOTE1 Assign" and
// shows the setting of port 3, held in g_rows[2].
void ShowRows() {
  for (int32_t r = 0; r < SwRemote_ShownCount(); ++r) {
    List_SetCell(1, 0, r, g_rows[r].label);
    List_SetCell(1, 1, r, g_rows[SwRemote_PortOfRow(r) - 1].setting);
  }
  List_Refresh(1);
}

// The value of a port item: the row of its port shows the choice's label.
bool OnValue(const char* path, const char* value) {
  if (sw::StartsWith(path, "LOCAL") || !std::strstr(path, SW_REMOTE "@")) return false;
  for (int32_t p = 1; p <= kPorts; ++p) {
    char suffix[12];
    std::snprintf(suffix, sizeof suffix, "@REMOTE%d", p);
    if (!std::strstr(path, suffix)) continue;
    // A value that matches no entry leaves the old setting in place.
    for (const RemoteAssignChoice& c : kChoiceTable)
      if (sw::Equals(value, c.value)) SafeStrCopy(g_rows[p - 1].setting, c.label, sizeof g_rows[p - 1].setting);
    ShowRows();
    return true;
  }
  return false;
}

// Expects a row and a choice already checked for range. On model 256, row 1 with choice 4 sends
// "DME1" to REMOTE4.
void PutChoice(int32_t row, int32_t choice) {
  Net_SendCommandF("put " SW_REMOTE "@REMOTE%d#%s", SwRemote_PortOfRow(row), kChoiceTable[choice].value);
}

// A DME choice is held by one remote at a time: given to another remote, the one that held it
// takes over that remote's former choice.
void RemoteAssign_PortAssignSet() {
  if (g_remote < 0 || g_remote >= SwRemote_ShownCount() || g_choice < 0 || g_choice >= kChoices) return;
  int32_t holder = -1, former = -1;
  // If remote 0 holds Ch1 and remote 1 holds Ch2, giving Ch2 (choice 8) to remote 0 finds holder 1
  // and former 7, so remote 1 is sent Ch1 before remote 0 is sent Ch2.
  if (g_choice >= kFirstDmeChoice) {
    for (int32_t r = 0; r < SwRemote_ShownCount() && holder < 0; ++r)
      if (sw::Equals(g_rows[SwRemote_PortOfRow(r) - 1].setting, kChoiceTable[g_choice].label)) holder = r;
    const char* mine = g_rows[SwRemote_PortOfRow(g_remote) - 1].setting;
    for (int32_t c = 0; c < kChoices; ++c)
      if (sw::Equals(mine, kChoiceTable[c].label)) former = c;
  }
  // A remote with a blank setting has no former choice, so the holder is sent nothing. The rows
  // stay unchanged here and follow when the new values come through OnValue.
  if (holder >= 0 && former >= 0) PutChoice(holder, former);
  PutChoice(g_remote, g_choice);
}

int32_t MenuProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) OnValue(sw::Text(a), sw::Text(b));
  return 0;
}
int32_t MenuInit(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  ResetRows();
  ShowRows();
  if (!NewFrameMemoryMode_Get()) BT_SetHidden(22, 1);
  return 0;
}

int32_t RemoteAssignInit(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  ResetRows();
  ShowRows();
  if (EngSetup_PageLocked())
    SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 52});
  // Model 256 shows ports 3 and 4 alone: the keys of ports 1 and 2 are hidden, and those of ports
  // 3 and 4 take the group names Remote1 and Remote2, matching SwRemote_PortOfRow.
  if (Model256()) {
    for (int32_t id = 17; id <= 22; ++id) BT_SetHidden(id, 1);
    for (int32_t id = 33; id <= 36; ++id) BT_SetGroup(id, "Remote1");
    for (int32_t id = 49; id <= 52; ++id) BT_SetGroup(id, "Remote2");
  }
  return 0;
}

int32_t XsfProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnValue(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < SwRemote_ShownCount()) {
        g_remote = static_cast<int32_t>(b);
        List_SetCurrentRow(1, g_remote);
      } else if (a == 2 && b >= 0 && b < kChoices) {
        g_choice = static_cast<int32_t>(b);
        // The knob counts from 1, so row 6 sets it to 7. List 2 and the knob each update the
        // other, and both write g_choice.
        NB_SetVar(1, g_choice + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= kChoices) {
        g_choice = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(2, g_choice);
      }
      break;
    case LMSG_BTNSEL:
      if (sw::Equals(sw::Text(a), "LOCAL@" SW_REMOTE " XSF@Set")) RemoteAssign_PortAssignSet();
      break;
    default: break;
  }
  return 0;
}
int32_t XsfInit(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Blit_SurfaceUpd(417, 126, Graphics_Image(IMG_hidariya));
  Subscribe("add");
  ResetRows();
  ShowRows();
  for (int32_t c = 0; c < kChoices; ++c) {
    List_SetCell(2, 0, c, kChoiceTable[c].no);
    List_SetCell(2, 1, c, kChoiceTable[c].label);
  }
  // The kept remote may lie past the rows shown now. g_choice needs no such check, because it is
  // written only after a range test.
  if (g_remote >= SwRemote_ShownCount()) g_remote = 0;
  List_SetCurrentRow(1, g_remote);
  List_SetCurrentRow(2, g_choice);
  NB_SetVar(1, g_choice + 1);
  // The lists and the knob still move the selection under the lock; the Set key, which sends the
  // assignment, is greyed.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 36});
  return 0;
}

// A radio key in grid slot SLOT.
#define SW_RADIO(ID, SLOT, CAPTION, PORT, VALUE) \
  SwButtonIn(SLOT, ID, BT_SELECT, VALUE, CAPTION, SW_REMOTE "@REMOTE" #PORT "#" VALUE)

#if SW_ME_COUNT == 5
constexpr int32_t kMenuRow = 0;  // the menu keys' grid row, as slots past the first row
#define SW_MENU_KEY_21 SwButtonIn(21 + kMenuRow, 21, BT_JUMP, "DME Type\nSetting", nullptr, "#73370006")
#else
// Places keys 17 to 22 in slots 49 to 54 and leaves their ids alone, so MenuInit can hide key 22
// by the same id in either build.
constexpr int32_t kMenuRow = 32;
#define SW_MENU_KEY_21 SwButtonIn(21 + kMenuRow, 21, BT_JUMP, "DME SDI\nInterface", nullptr, "#73370007")
#endif

}  // namespace

int32_t SwRemote_ShownCount() { return build::FourMe || Model256() ? 2 : kPorts; }
int32_t SwRemote_PortOfRow(int32_t row) { return Model256() ? row + 3 : row + 1; }

const ButtonRecord SwDevIfMenuButtons[] = {
    SwButtonIn(17 + kMenuRow, 17, BT_JUMP, "Remote\nAssign", nullptr, "#73370001"),
    SwButtonIn(18 + kMenuRow, 18, BT_JUMP, "GPI\nInput", nullptr, "#73370002"),
    SwButtonIn(19 + kMenuRow, 19, BT_JUMP, "GPI\nOutput", nullptr, "#73370004"),
    SwButtonIn(20 + kMenuRow, 20, BT_JUMP, "AUX\nControl", nullptr, "#73370005"),
    SW_MENU_KEY_21,
    SwButtonIn(22 + kMenuRow, 22, BT_JUMP, "Editor I/F", nullptr, "#73370008"),
    SW_BUTTONS_END,
};
// One row per remote port the build has: swmenu4 has REMOTE1 and REMOTE2 only.
constexpr int32_t kMenuRows = build::FourMe ? 2 : kPorts;
// The last row coordinate leaves room for one line more than the ports: two rows take 3 *
// LIST_ROW_HEIGHT pixels.
const ListRecord SwDevIfMenuLists[] = {
    {1, 2, kMenuRows, 100, 76, {"Item", "Setting"}, {150, 120}, {1, 999}, 0, 1, 1, 76,
     76 + (kMenuRows + 1) * LIST_ROW_HEIGHT - 1, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherDeviceInterfacePagePair = {MenuProc, MenuInit};

// Ids 17 to 22 stand for the same port and value in both tables and differ in slot and caption, so
// the one lock list in RemoteAssignInit serves either.
const ButtonRecord SwRemoteAssignButtons[] = {
#if SW_ME_COUNT == 5
    SW_RADIO(17, 17, "Remote1", 1, "Editor A"), SW_RADIO(18, 18, "Remote1", 1, "Editor B"),
    SW_RADIO(19, 19, "Remote1", 1, "AUX"),      SW_RADIO(20, 20, "Remote2", 2, "Editor A"),
    SW_RADIO(21, 21, "Remote2", 2, "Editor B"), SW_RADIO(22, 22, "Remote2", 2, "AUX"),
    SW_RADIO(33, 33, "Remote3", 3, "Editor A"), SW_RADIO(34, 34, "Remote3", 3, "Editor B"),
    SW_RADIO(35, 35, "Remote3", 3, "AUX"),      SW_RADIO(36, 36, "Remote3", 3, "DME1"),
    SW_RADIO(49, 49, "Remote4", 4, "Editor A"), SW_RADIO(50, 50, "Remote4", 4, "Editor B"),
    SW_RADIO(51, 51, "Remote4", 4, "AUX"),      SW_RADIO(52, 52, "Remote4", 4, "DME2"),
#else
    SW_RADIO(17, 49, "Remote S1", 1, "Editor A"), SW_RADIO(18, 50, "Remote S1", 1, "Editor B"),
    SW_RADIO(19, 51, "Remote S1", 1, "AUX"),      SW_RADIO(20, 52, "Remote S2", 2, "Editor A"),
    SW_RADIO(21, 53, "Remote S2", 2, "Editor B"), SW_RADIO(22, 54, "Remote S2", 2, "AUX"),
#endif
    SW_BUTTONS_END,
};
const PageProcPair SwitcherRemoteAssignPagePair = {MenuProc, RemoteAssignInit};

const ButtonRecord SwRemoteAssignXsfButtons[] = {
    SwButton(33, BT_SELECT, "DME", "DME Editor Protocol", "Engineering Setup@DME@Device Interface@DME1 Editor Protocol#DME"),
    SwButton(34, BT_SELECT, "VTR", "DME Editor Protocol", "Engineering Setup@DME@Device Interface@DME1 Editor Protocol#VTR"),
    SwButton(36, BT_MOMENTARY, "Port\nAssign Set", nullptr, "LOCAL@" SW_REMOTE " XSF@Set#*"),
    // The DME's own Device Interface page, whose Remote Assign key jumps back here.
    SwButton(49, BT_JUMP, "DME>\nDevice\nInterface", nullptr, "#73440000"),
    SW_BUTTONS_END,
};
// The 11 rows of list 2 must match kChoices, as XsfInit fills one row per choice.
const ListRecord SwRemoteAssignXsfLists[] = {
    {1, 2, 4, 100, 76, {"Item", "Setting"}, {131, 178}, {1, 999}, 0, 1, 1, 76, 185, 0},
    {2, 2, 11, 455, 76, {"No", "Port Assign"}, {40, 155}, {1, 999}, 0, 1, 1, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord SwRemoteAssignXsfKnobs[] = {
    {1, "Assign No", 16, 1, kChoices, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherRemoteAssignXsfPagePair = {XsfProc, XsfInit};
