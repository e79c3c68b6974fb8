// Engineering Setup > DCU > Serial Port Assign > P-Bus Setting: the names of the 24 P-Bus ids of
// the selected port's SCU and, per id, the delay of each of the 18 P-Bus commands.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

#define PBUS_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign@P-Bus Setting"
constexpr const char* kRoot = "Engineering Setup@DCU@Serial Port Assign@P-Bus";
constexpr int32_t kIds = 24, kCommands = 18, kMaxDelay = 60;
// OnValue cuts an arriving name to this length, and OnButton passes it to the keyboard box.
constexpr int32_t kNameShown = 8;   // characters of a name the page keeps and offers
const char* const kCommandNames[kCommands] = {
    "Store",      "Recall",     "Trigger 0",  "Trigger 1",  "Trigger 2",  "Trigger 3",
    "Trigger 4",  "Trigger 5",  "Trigger 6",  "Trigger 7",  "Trigger 8",  "Trigger 9",
    "Trigger 10", "Trigger 11", "Trigger 12", "Trigger 13", "Trigger 14", "Trigger 15",
};

struct IdRow {
  char id[4];
  char name[kNameShown + 2];
};
// The delay is kept as the text list 3 shows; Fill turns it back into a number for knob 3.
struct DelayRow {
  char no[4];
  char command[64];
  char delay[4];
};

// Create fills this state and Proc works on it only while active is set. id and command are
// zero-based rows of lists 2 and 3, while the item paths and knob 2 count commands from 1. delay
// is the knob's value; turning the knob does not change delays, which only ResetRows and OnValue
// write.
struct State {
  bool active;  // the page set itself up (the port has an SCU)
  int32_t scu;
  int32_t id;
  int32_t command;
  int32_t delay;
  IdRow ids[kIds];
  DelayRow delays[kIds][kCommands];
} g;

bool Locked() { return SetupLock_PageLocked() != 0; }

// Sends one line per name and one per delay, 24 * (1 + 18) = 456 in all. The remove must name the
// same SCU as the add, so Create stores a new number in g.scu only on opening.
void Subscribe(const char* verb) {
  for (int32_t id = 0; id < kIds; ++id) {
    Net_SendCommandF("%s %s@%d@%d@Name Set", verb, kRoot, g.scu, id);
    for (int32_t c = 1; c <= kCommands; ++c) Net_SendCommandF("%s %s@%d@%d@Delay@%d#", verb, kRoot, g.scu, id, c);
  }
}

void ResetRows() {
  for (int32_t id = 0; id < kIds; ++id) {
    std::snprintf(g.ids[id].id, sizeof g.ids[id].id, "%d", id);
    // Names start as one space and delays as "0", so each cell has text and Fill can read a number
    // before a value has arrived.
    SafeStrCopy(g.ids[id].name, " ", sizeof g.ids[id].name);
    for (int32_t c = 0; c < kCommands; ++c) {
      DelayRow& r = g.delays[id][c];
      std::snprintf(r.no, sizeof r.no, "%d", c + 1);
      SafeStrCopy(r.command, kCommandNames[c], sizeof r.command);
      SafeStrCopy(r.delay, "0", sizeof r.delay);
    }
  }
  g.id = g.command = g.delay = 0;
}

// Lists 2 and 3 and the knobs on the selected id and command.
void Fill() {
  for (int32_t id = 0; id < kIds; ++id) {
    List_SetCell(2, 0, id, g.ids[id].id);
    List_SetCell(2, 1, id, g.ids[id].name);
  }
  List_Refresh(2);
  // The lists own the selection: id and command are read back from them, so a caller moves the
  // list row first and then calls Fill. A row outside the table becomes 0 before it is used as an
  // index.
  g.id = List_GetCurrentRow(2);
  if (g.id < 0 || g.id >= kIds) g.id = 0;
  NB_SetVar(1, g.id);
  for (int32_t c = 0; c < kCommands; ++c) {
    const DelayRow& r = g.delays[g.id][c];
    List_SetCell(3, 0, c, r.no);
    List_SetCell(3, 1, c, r.command);
    List_SetCell(3, 2, c, r.delay);
  }
  List_Refresh(3);
  g.command = List_GetCurrentRow(3);
  if (g.command < 0 || g.command >= kCommands) g.command = 0;
  NB_SetVar(2, g.command + 1);
  // Knob 3 takes the stored delay of the selection, which also replaces a knob turn not yet sent
  // with Delay Set.
  Num_Read(nullptr, g.delays[g.id][g.command].delay, 0, kMaxDelay, &g.delay);
  NB_SetVar(3, g.delay);
}

int32_t OnNameEntered(intptr_t text) {
  // This runs as the keyboard box's callback, so the page state and the lock are tested here as
  // well as in OnButton.
  if (!g.active || Locked()) return 0;
  char cut[DCU_SERIAL_NAME_MAX + 1];
  DcuSerial_TrimName(reinterpret_cast<const char*>(text), cut);
  // The row is not changed here; OnValue writes the name when the item arrives.
  Net_SendCommandF("put %s@%d@%s@Name Set#%s", kRoot, g.scu, g.ids[g.id].id, cut);
  return 0;
}

void OnButton(const char* path) {
  if (Locked()) return;
  if (std::strcmp(path, PBUS_LOCAL "@Name@Set") == 0) {
    const char* name = g.ids[g.id].name;
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(name), BoxArg(OnNameEntered), kNameShown, 0);
  } else if (std::strcmp(path, PBUS_LOCAL "@Name@Clear") == 0) {
    // Clear takes the list's row as it is now; a row out of range leaves the last id in force.
    const int32_t id = List_GetCurrentRow(2);
    if (id >= 0 && id < kIds) g.id = id;
    Net_SendCommandF("put %s@%d@%s@Name Clear#null", kRoot, g.scu, g.ids[g.id].id);
  } else if (std::strcmp(path, PBUS_LOCAL "@Delay Set") == 0) {
    // Commands count from 1 in the path: id 5, row 2 (Trigger 0) and a delay of 15 end in
    // "@5@Delay@3#15".
    Net_SendCommandF("put %s@%d@%s@Delay@%d#%d", kRoot, g.scu, g.ids[g.id].id, g.command + 1, g.delay);
  }
}

// The SCU number of the path is not compared with the page's: every SCU's values are taken.
void OnValue(const char* path, const char* value) {
  if (!std::strstr(path, "DCU") || std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  // The path is split in a writable copy. P-Bus is part 3, the id part 5, the item part 6 and a
  // command part 7, so a name has 7 parts and a delay 8.
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[9];
  const int32_t count = Split_Path(copy, parts, 9);
  if (count < 7 || std::strcmp(parts[3], "P-Bus") != 0) return;
  int32_t id = 0;
  if (!Num_Read(nullptr, parts[5], 0, kIds - 1, &id)) return;
  if (count == 7 && std::strcmp(parts[6], "Name Set") == 0) {
    char name[kNameShown + 1];
    SafeStrCopy(name, value, sizeof name);
    SafeStrCopy(g.ids[id].name, name, sizeof g.ids[id].name);
  } else if (count == 8 && std::strcmp(parts[6], "Delay") == 0) {
    int32_t command = 0, delay = 0;
    // A command of 1..18 becomes index 0..17 below; a number that Num_Read refuses leaves the row
    // as it was.
    if (!Num_Read(nullptr, parts[7], 1, kCommands, &command) ||
        !Num_Read("P-Bus delay", value, 0, kMaxDelay, &delay))
      return;
    std::snprintf(g.delays[id][command - 1].delay, sizeof g.delays[id][command - 1].delay, "%d", delay);
  } else {
    // Other items return before Fill, so they do not reload the lists and knobs.
    return;
  }
  Fill();
}

}  // namespace

const ButtonRecord DcuPBusSettingButtons[] = {
    EngSetup_GridButton(49, "Set", "Name", BT_JUMP_KEY, PBUS_LOCAL "@Name@Set#*"),
    EngSetup_GridButton(50, "Clear", "Name", BT_MOMENTARY, PBUS_LOCAL "@Name@Clear#*"),
    EngSetup_GridButton(51, "Delay Set", nullptr, BT_MOMENTARY, PBUS_LOCAL "@Delay Set#*"),
    {},
};
const ListRecord DcuPBusSettingLists[] = {
    {1, 5, 1, 100, 76, {"No", "Port", "Type", "Name", "SCU"}, {23, 35, 85, 200, 30}, {1, LIST_SEPARATOR_NONE}, 0,
     1, 0, 76, 119, 0},
    {2, 2, 12, 100, 130, {"ID", "Name"}, {25, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 130, 415, 0},
    {3, 3, 12, 380, 130, {"No", "Command", "Delay"}, {25, 120, 50}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 130, 415, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The ranges match what Fill sets and Proc accepts: ids from 0, commands from 1.
const KnobRecord DcuPBusSettingKnobs[] = {
    {1, "ID", 16, 0, kIds - 1, "Panel@Common@Knob0", 10},
    {2, "No", 16, 1, kCommands, "Panel@Common@Knob1", 10},
    {3, "Delay", 16, 0, kMaxDelay, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DcuPBusSettingPair = {EsDcuSerialPortAssignPBus_Proc, EsDcuSerialPortAssignPBus_Create};

int32_t EsDcuSerialPortAssignPBus_Create(int32_t on) {
  int32_t port = 0;
  // Cleared before the checks below, so an opening that stops early leaves Proc ignoring messages.
  if (on) g.active = false;
  if (!DcuSerialSetting_Start("P-Bus", &port)) return on ? 0 : 1;
  const DcuSerialPortRow& row = SerialPortAssign_SelectedRow();
  int32_t scu = 0;
  // The SCU number is read from the text of the selected port's row; without one from 1 to 3 the
  // page does not become active.
  if (!Num_Read(nullptr, row.scu, 1, 3, &scu)) return on ? 0 : 1;
  if (!on) {
    if (g.active) Subscribe("remove");
    g.active = false;
    return 1;
  }
  g.scu = scu;
  g.active = true;
  Subscribe("add");
  ResetRows();
  // Fill takes the selection from the lists, so both go to row 0 first.
  List_SetCurrentRow(2, 0);
  List_SetCurrentRow(3, 0);
  Fill();
  // A dcu of 1 picks selected[1], any other value selected[0].
  SerialPortAssign_ShowPortRow(1, 0, SerialPortAssign.selected[SerialPortAssign.dcu == 1 ? 1 : 0]);
  List_Refresh(1);
  Blit_SurfaceUpd(320, 250, Graphics_Image(IMG_hidariya));
  // OnButton and OnNameEntered test the lock too, so one set after opening still holds.
  if (Locked()) {
    SwButtons_Inhibit({49, 50, 51});
    NB_PopTable();
  }
  return 0;
}

int32_t EsDcuSerialPortAssignPBus_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (!g.active) return 0;
  // b is a number only for list and knob messages; for an item it carries the value text and v is
  // not used.
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    // A list click and a knob turn end the same way, in the list's current row and Fill, which
    // brings the knobs into line.
    case LMSG_LISTSEL:
      if (a == 2 && v >= 0 && v < kIds) {
        List_SetCurrentRow(2, v);
        Fill();
      } else if (a == 3 && v >= 0 && v < kCommands) {
        List_SetCurrentRow(3, v);
        Fill();
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && v >= 0 && v < kIds) {
        List_SetCurrentRow(2, v);
        Fill();
      } else if (a == 2 && v >= 1 && v <= kCommands) {
        List_SetCurrentRow(3, v - 1);
        Fill();
      } else if (a == 3 && v >= 0 && v <= kMaxDelay) {
        // Only held here; the Delay Set button sends it.
        g.delay = v;
      }
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
