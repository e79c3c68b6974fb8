// The Snapshot Attribute page: its list, buttons and knob tables, then its page code: the
// registers of the current region with their crosspoint hold and attributes, which it sets for a
// range of registers in every selected region, the current region's temporary duration, and the
// jumps to the Xpt Hold and Clip Event pages.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const ListRecord SnapshotAttributeLists[] = {
    {1, 8, 11, 100, 150, {"No", "Name", "L/E", "Xpt Hold", "Diss", "AT", "GPI", "Clip"},
     {30, 115, 30, 201, 53, 40, 40, 43}, {1, 1, 1, 1, 1, 1, 1, LIST_SEPARATOR_NONE}, 0, 0, 1, 150, 414, 1},
    {0},
};

// The keys are 84 wide and their x0 values step by 98, which leaves a gap of 14 between
// neighbours.
#define ATTRIBUTE_KEY(id, label, type, x0, item) \
  {id, label, "@Attribute", type, x0, 448, x0 + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
// The ids 50 to 52 are repeated as kDissolveKey, kAutoTransKey and kGpiKey for the greying. The
// LOCAL items, without their "#*", are the paths that OnButton compares and ShowCurrent posts to,
// so a change here has to be made there too.
const ButtonRecord SnapshotAttributeButtons[] = {
    {1, "", nullptr, BT_LOCAL_TAB, 100, 85, 200, 130, BT_REGION_KEY_PROCS, {"LOCAL@Snapshot@Attribute@Region#*"},
     KNOB_NONE, 0},
    ATTRIBUTE_KEY(49, "Xpt Hold", BT_JUMP, 112, "LOCAL@Snapshot@Attribute@Xpt Hold#*"),
    ATTRIBUTE_KEY(50, "Effect\nDissolve", BT_TOGGLE, 210, "LOCAL@Snapshot@Attribute@Effect Dissolve#*"),
    ATTRIBUTE_KEY(51, "Auto\nTransition", BT_TOGGLE, 308, "LOCAL@Snapshot@Attribute@Auto Transition#*"),
    ATTRIBUTE_KEY(52, "GPI\nOutput", BT_TOGGLE, 406, "LOCAL@Snapshot@Attribute@GPI Output#*"),
    ATTRIBUTE_KEY(53, "Clip Event", BT_JUMP, 504, "#63210002"),
    {0},
};
#undef ATTRIBUTE_KEY

// The knob entries are macros so that a knob has the same id in each table it appears in; OnKnob
// can then go by the id without knowing which table is shown.
#define REGISTER_KNOB {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}
#define NUM_KNOB {2, "Num", 16, 1, 99, "Panel@Common@Knob1", 1}
#define DISSOLVE_KNOB {3, "Eff Diss\nDuration", 16, 0, 999, "Panel@Common@Knob2", 1}
#define GPI_KNOB {4, "GPI Out Port", 16, 1, 8, "Panel@Common@Knob3", 1}
#define TEMPORARY_KNOB {5, "Temp Dur", 16, 0, 999, "Panel@Common@Knob4", 1}
const KnobRecord SnapshotAttributeKnobs[] = {REGISTER_KNOB, NUM_KNOB, TEMPORARY_KNOB, {0}};
namespace {
const KnobRecord kDissolveKnobs[] = {REGISTER_KNOB, NUM_KNOB, DISSOLVE_KNOB, TEMPORARY_KNOB, {0}};
const KnobRecord kGpiKnobs[] = {REGISTER_KNOB, NUM_KNOB, GPI_KNOB, TEMPORARY_KNOB, {0}};
const KnobRecord kBothKnobs[] = {REGISTER_KNOB, NUM_KNOB, DISSOLVE_KNOB, GPI_KNOB, TEMPORARY_KNOB, {0}};
const KnobRecord kRouterKnobs[] = {REGISTER_KNOB, NUM_KNOB, {0}};
}  // namespace
#undef REGISTER_KNOB
#undef NUM_KNOB
#undef DISSOLVE_KNOB
#undef GPI_KNOB
#undef TEMPORARY_KNOB

// The order is the one ShowCurrent computes: 0 neither, 1 dissolve, 2 GPI, 3 both, and 4 for a
// router region.
const KnobRecord* const SnapshotAttributeKnobTables[5] = {SnapshotAttributeKnobs, kDissolveKnobs, kGpiKnobs, kBothKnobs,
                                                          kRouterKnobs};

const PageProcPair SnapshotAttributePagePair = {SnapshotAttributePage_Proc, SnapshotAttributePage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kDissolveKey = 50, kAutoTransKey = 51, kGpiKey = 52;
// List columns count from 0, so "Diss", the fifth title of the list, is column 4.
constexpr int32_t kDissolveColumn = 4, kAutoTransColumn = 5, kGpiColumn = 6, kClipColumn = 7;
constexpr int32_t kRegisterKnob = 1, kNumKnob = 2, kDurationKnob = 3, kGpiKnob = 4, kTemporaryKnob = 5;
constexpr int32_t kRouterTable = 4;
constexpr int32_t kGpiPorts = 8;
constexpr uint32_t kXptHoldPage = 0x63210001, kRouterXptHoldPage = 0x63210101;
constexpr char kTemporaryItem[] = "@Temporary Duration";

int32_t g_knob_table = -1;  // the table last created, -1 none
int32_t g_temporary = -1;   // the current region's temporary duration, -1 until reported

SnapshotPageState& S = SnapshotState;
// The keys and knobs show this one register, even when the range holds several.
const SnapshotRow& First() { return S.left[S.first]; }
bool Router() { return Snapshot_ClassOf(S.region) == SnapshotClass::Router; }
// First is an index from 0, so first + count is both the end of the range as an index (exclusive)
// and the number of its last register. With first 4 and count 3 it is 7: registers 5 to 7.
int32_t Last() { return S.first + S.count; }

void Post(const char* format, bool on) {
  char line[96];
  std::snprintf(line, sizeof line, format, BoolString(on));
  Local_Post(line);
}

// The toggles, the knob table and the knob values of the first selected register.
void ShowCurrent() {
  const SnapshotRow& row = First();
  // An attribute is on when its text is not empty. A dissolve of duration "0" is therefore on.
  const bool dissolve = row.dissolve[0] != '\0', gpi = row.gpi[0] != '\0';
  Post("LOCAL@Snapshot@Attribute@Effect Dissolve#%s", dissolve);
  Post("LOCAL@Snapshot@Attribute@Auto Transition#%s", row.autoTrans[0] != '\0');
  Post("LOCAL@Snapshot@Attribute@GPI Output#%s", gpi);
  // With both attributes on the sum is 1 + 2 = 3, the table with both knobs. The router table is
  // chosen first, whatever the register's texts say.
  const int32_t table = Router() ? kRouterTable : (dissolve ? 1 : 0) + (gpi ? 2 : 0);
  // The knobs are created again only when the set changes, not at each selection. A g_knob_table
  // of -1 matches no table and so forces it.
  if (table != g_knob_table) {
    NB_Create(SnapshotAttributeKnobTables[table], "");
    g_knob_table = table;
  }
  // The values are set after a possible NB_Create, so that they reach the knobs now shown. The
  // duration and port are set when their attribute is on and its text reads as a number in range.
  NB_SetVar(kRegisterKnob, S.first + 1);
  NB_SetVar(kNumKnob, S.count);
  int32_t value = 0;
  if (dissolve && Num_Read("Snapshot dissolve duration", row.dissolve, 0, SNAPSHOT_DURATION_MAX, &value))
    NB_SetVar(kDurationKnob, value);
  if (gpi && Num_Read("Snapshot GPI port", row.gpi, 1, kGpiPorts, &value)) NB_SetVar(kGpiKnob, value);
  if (g_temporary >= 0) NB_SetVar(kTemporaryKnob, g_temporary);
}

// The keys and columns that the current region's class does not use are greyed.
void GreyByClass() {
  const SnapshotClass c = Snapshot_ClassOf(S.region);
  const bool router = c == SnapshotClass::Router, user = c == SnapshotClass::User, dme = c == SnapshotClass::Dme;
  struct Grey {
    int32_t key, column;
    bool on;
  };
  // Both states are written for each entry, so a region of another class also clears the grey left
  // by the previous one. Key 0 stands for a column without a key to inhibit.
  const Grey greys[] = {{kDissolveKey, kDissolveColumn, router},
                        {kAutoTransKey, kAutoTransColumn, user || dme || router},
                        {kGpiKey, kGpiColumn, dme || router},
                        {0, kClipColumn, !user}};
  uint32_t columns = 0;
  for (const Grey& g : greys) {
    if (g.key) BT_SetInhibit(g.key, g.on ? 1 : 0);
    List_SetColumnAttr(1, g.column, g.on ? 1 : 0);
    // One bit for each greyed column: a router region greys columns 4 to 7, giving 0xF0, and a
    // user region greys just column 5, giving 0x20.
    if (g.on) columns |= 1u << g.column;
  }
  Snapshot_SetGreyColumns(columns);
}

// The path is built from S.region at the moment of the call, so a remove has to be sent while the
// region is still the one that was added. Router regions have no such subscription.
void Subscribe(const char* word) {
  if (Router()) return;
  Net_SendCommandF("%s Snapshot@Snapshot@Attribute@%s@Temporary Duration", word, SnapshotRegionTable[S.region].name);
}

void Load() {
  Snapshot_Rebuild();
  GreyByClass();
  Snapshot_Reload();
}

void ChangeRegion() {
  // The remove comes before Load and the add after it, so each goes out on its own side of the
  // rebuild.
  Subscribe("remove");
  Load();
  Subscribe("add");
  NB_ClearVar(kTemporaryKnob);
  // The old region's duration must not be shown for the new one; at -1 ShowCurrent leaves the knob
  // alone until the server reports a value.
  g_temporary = -1;
}

// The range can reach beyond the last register, hence the second bound.
void MarkRange() {
  for (int32_t index = S.first; index < Last() && index < SNAPSHOT_REGISTERS; ++index) Snapshot_UpdateMarks(index);
}

// The format must take a hexadecimal mask, two numbers and a text, in that order. With mask 3,
// first 4 and count 3 the argument part is "3,5,7," and the value.
void Send(const char* format, const char* value) {
  Net_SendCommandF(format, Snapshot_RegionMask(), S.first + 1, Last(), value);
}

void OnButton(intptr_t path) {
  // The toggles take their new state from the first selected register and send it for the whole
  // range. The row is not changed here; the display follows when the server reports the registers.
  const SnapshotRow& row = First();
  if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Region")) {
    // The id is kept so that LMSG_PANEQUIT can tell this popup from another.
    S.paneId = OpenRegionPopup(Snapshot_PaneKind(), 0);
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Effect Dissolve")) {
    Send("put Snapshot@Snapshot@Attribute@Effect Dissolve#%X,%d,%d,%s", row.dissolve[0] ? "false" : "true");
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Auto Transition")) {
    Send("put Snapshot@Snapshot@Attribute@Auto Transition#%X,%d,%d,%s", row.autoTrans[0] ? "false" : "true");
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@GPI Output")) {
    // GPI has no plain on state: switching it on selects port 1, and "null" switches it off.
    Send("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%s", row.gpi[0] ? "null" : "1");
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Xpt Hold")) {
    RequestedPageId = Router() ? kRouterXptHoldPage : kXptHoldPage;
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Recall")) {
    Snapshot_Recall();
  }
}

void OnKnob(intptr_t id, intptr_t value) {
  const EffectRange range = Snapshot_Range();
  const int32_t v = static_cast<int32_t>(value);
  switch (id) {
    case kRegisterKnob:
      // A result other than 0 ends the handling here, without new marks or a new display.
      if (EffectRegs_SetRegisterKnob(range, v) != 0) return;
      MarkRange();
      break;
    case kNumKnob:
      if (EffectRegs_SetNumKnob(range, v) != 0) return;
      break;
    case kDurationKnob:
      if (v >= 0 && v <= SNAPSHOT_DURATION_MAX)
        Net_SendCommandF("put Snapshot@Snapshot@Attribute@Duration#%X,%d,%d,%d", Snapshot_RegionMask(), S.first + 1,
                         Last(), v);
      return;
    case kGpiKnob:
      if (v >= 1 && v <= kGpiPorts)
        Net_SendCommandF("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%d", Snapshot_RegionMask(), S.first + 1,
                         Last(), v);
      return;
    case kTemporaryKnob:
      if (v < 0 || v > SNAPSHOT_DURATION_MAX) return;
      // The region is part of this path, so the command is sent once for each selected region
      // instead of once with a mask. Router regions are left out, as in Subscribe.
      for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
        if (Snapshot_RowState(r) != 0 && Snapshot_ClassOf(r) != SnapshotClass::Router)
          Net_SendCommandF("put Snapshot@Snapshot@Attribute@%s@Temporary Duration#%d", SnapshotRegionTable[r].name, v);
      return;
    default: return;
  }
  // Reached by the Register and Num knobs, which change the selection. The value knobs return
  // above.
  ShowCurrent();
}

// "Snapshot@Snapshot@Attribute@<region>@Temporary Duration" of the current region.
void OnTemporaryDuration(const char* path, const char* value) {
  constexpr char kPrefix[] = "Snapshot@Snapshot@Attribute@";
  constexpr size_t kPrefixLength = sizeof kPrefix - 1, kItemLength = sizeof kTemporaryItem - 1;
  const size_t n = std::strlen(path);
  // The strict comparison leaves at least one character for the region name and keeps prefix and
  // ending from overlapping. They are 28 and 19 characters long, so a path of 50 holds a name of
  // three.
  if (n <= kPrefixLength + kItemLength || std::strncmp(path, kPrefix, kPrefixLength) != 0 ||
      std::strcmp(path + n - kItemLength, kTemporaryItem) != 0)
    return;
  char name[32];
  Str_CopyBounded(name, path + kPrefixLength, sizeof name, n - kPrefixLength - kItemLength);
  // A value for a region other than the current one is dropped, for instance one that arrives
  // after the region was changed.
  if (Snapshot_FindRegion(name) != S.region || Router()) return;
  int32_t duration = 0;
  if (!Num_Read("Snapshot temporary duration", value, 0, SNAPSHOT_DURATION_MAX, &duration)) return;
  // Kept as well as displayed, because ShowCurrent has to set the knob again after it creates
  // another knob table.
  g_temporary = duration;
  NB_SetDispVar(kTemporaryKnob, duration);
}

void OnValue(const char* path, const char* value) {
  if (!path) return;
  bool current = false;
  const int32_t index = Snapshot_TakeEntry(path, value, true, &current);
  if (index >= 0) {
    // Only the first selected register is shown by the keys and knobs; an entry for another
    // register needs no update of them.
    if (current && index == S.first) ShowCurrent();
    return;
  }
  OnTemporaryDuration(path, value ? value : "");
}

}  // namespace

int32_t SnapshotAttributePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const EffectRange range = Snapshot_Range();
  switch (code) {
    case MSG_TICK: Snapshot_DrawStripOnTick(); break;
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_LISTSEL:
      if (a == 1 && EffectRegs_SelectRow(range, static_cast<int32_t>(b)) == 0) {
        MarkRange();
        ShowCurrent();
      }
      break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_LISTFLASH:
      if (a == 1) {
        EffectRegs_ToggleAll(range);
        ShowCurrent();
      }
      break;
    case LMSG_PANEQUIT:
      // A paneId of 0 means that no popup is open, so a message with 0 must not count as a match.
      if (a == 0 || a != S.paneId) break;
      S.paneId = 0;
      ChangeRegion();
      ShowCurrent();
      break;
    case LMSG_REGISTER:
      // A clip event list changed.
      if (a == REGLIST_KIND_CLIP_EVENT) Snapshot_Reload();
      break;
    default: break;
  }
  return 0;
}

int32_t SnapshotAttributePage_Init(int32_t on) {
  if (!on) {
    // Leaving undoes what entering set up: the subscription, the register list notification and
    // the grey columns, which are kept outside this page.
    Subscribe("remove");
    RegList_SetNotify(0);
    Snapshot_SetGreyColumns(0);
    return 1;
  }
  RegList_SetNotify(1);
  S.operationColumns = false;
  Load();
  Subscribe("add");
  EffectRegs_EnterRange(Snapshot_Range());
  // Reset so that ShowCurrent below creates the knobs anew on each entry, even if the same table
  // was used on the last visit.
  g_knob_table = -1;
  g_temporary = -1;
  ShowCurrent();
  return 0;
}
