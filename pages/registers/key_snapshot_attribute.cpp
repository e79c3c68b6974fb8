// The Key Snapshot Attribute page: the buttons of the Recall Mode of the current key's snapshots
// (XPT, Modifier, Transition), then its page code: the key chosen in a single-choice pane, its
// Recall Mode item subscribed while it is current, the lamps lit by the server's values, and the
// key's registers with their marks and status strip.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/registers/snapshot_family.h"
#include "pages/registers/snapshot_family_pages.h"
#include "pages/registers/snapshot_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define ATTRIBUTE_KEY(id, label, caption, x0, x1, item) \
  {id, label, caption, BT_TOGGLE, x0, 448, x1, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
// Every key of this page is a generic one, its region key too.
const ButtonRecord KeySnapshotAttributeButtons[] = {
    {1, "", nullptr, BT_LOCAL_TAB, 100, 85, 200, 130, BT_GENERIC, {"LOCAL@Key Snapshot@Attribute@Region#*"}, KNOB_NONE,
     0},
    ATTRIBUTE_KEY(49, "XPT", "Recall Mode", 112, 196, "LOCAL@Key Snapshot@Attribute@Recall Mode@XPT#*"),
    ATTRIBUTE_KEY(50, "Modifier", "Recall Mode", 210, 294, "LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier#*"),
    ATTRIBUTE_KEY(51, "Transition", "Recall Mode", 308, 392, "LOCAL@Key Snapshot@Attribute@Recall Mode@Transition#*"),
    {0},
};
#undef ATTRIBUTE_KEY

RecallModeFlags KeySnapshotRecallMode = {false, false, false};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

const SnapshotFamily& F = KeySnapshotFamily;
// The family's state (the table of families is read when the page runs).
SnapshotFamilyState& S() { return *F.state; }
RecallModeFlags& Mode = KeySnapshotRecallMode;

constexpr char kRecallMode[] = "Snapshot@Key Snapshot@Attribute@Recall Mode";
constexpr int32_t kRecallModeFields = 4;
constexpr size_t kRecallModeCut = 128;
constexpr int32_t kCentredMode = 3;

// The single mask of the current key.
SnapshotMaskText CurrentMask() { return SnapshotFamily_MaskText(F, F.regions[S().region].mask); }

void Subscribe(bool on) {
  Net_SendCommandF(on ? "add %s#%s" : "remove %s#%s", kRecallMode, CurrentMask().text);
}

void SendRecallMode(bool xpt, bool modifier, bool transition) {
  Net_SendCommandF("put %s#%s,%s,%s,%s", kRecallMode, CurrentMask().text, BoolString(xpt), BoolString(modifier),
                   BoolString(transition));
}

void ShowFlag(const char* which, bool on) {
  char item[96];
  std::snprintf(item, sizeof item, "LOCAL@Key Snapshot@Attribute@Recall Mode@%s#%s", which, BoolString(on));
  Local_Post(item);
}

// "<mask>,<XPT>,<Modifier>,<Transition>" of the current key; any other value is ignored.
void OnRecallMode(const char* value) {
  if (!value) return;
  char text[kRecallModeCut];
  SafeStrCopy(text, value, sizeof text);
  char* part[kRecallModeFields + 1];
  if (Split_Commas(text, part, kRecallModeFields + 1) != kRecallModeFields) return;
  if (std::strcmp(part[0], CurrentMask().text) != 0) return;
  Mode.xpt = std::strcmp(part[1], "true") == 0;
  Mode.modifier = std::strcmp(part[2], "true") == 0;
  Mode.transition = std::strcmp(part[3], "true") == 0;
  ShowFlag("XPT", Mode.xpt);
  ShowFlag("Modifier", Mode.modifier);
  ShowFlag("Transition", Mode.transition);
}

// The key's label on the region key, the emptied rows and the key's entries.
void Load() {
  BT_SetLabel(1, F.regions[S().region].label);
  SnapshotFamily_SetUp(F);
  SnapshotFamily_Fill(F);
}

void OnPaneQuit(intptr_t pane, intptr_t code) {
  if (pane == 0 || pane != S().pane) return;
  S().pane = 0;
  Subscribe(false);
  // A result that is no key of the table leaves the key as it was.
  const int32_t row = SnapshotFamily_RowOfCode(F, static_cast<uint32_t>(code));
  if (row >= 0) S().region = row;
  Load();
  Subscribe(true);
}

void OnButton(intptr_t path) {
  if (EffectRegs_IsPath(path, "LOCAL@Key Snapshot@Attribute@Region")) {
    S().pane = OpenRegionPopup(F.pane_kind(), 1);
  } else if (EffectRegs_IsPath(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@XPT")) {
    SendRecallMode(!Mode.xpt, Mode.modifier, Mode.transition);
  } else if (EffectRegs_IsPath(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier")) {
    SendRecallMode(Mode.xpt, !Mode.modifier, Mode.transition);
  } else if (EffectRegs_IsPath(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@Transition")) {
    SendRecallMode(Mode.xpt, Mode.modifier, !Mode.transition);
  } else if (EffectRegs_IsPath(path, "LOCAL@Key Snapshot@Attribute@Recall Mode@Recall")) {
    // Carried by no record; the Attribute page recalls through an item of its own.
    if (S().first < 0) return;
    SnapshotKind_SendRecall("Key Snapshot@Attribute", SnapshotFamily_MaskText(F, SnapshotFamily_ChosenMask(F)).text,
                            S().first + 1);
    SnapshotFamilyRedraw = 1;
  }
}

}  // namespace

int32_t KeySnapshotAttributePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const EffectRange range = SnapshotFamily_Range(F);
  switch (code) {
    case MSG_TICK: SnapshotFamily_DrawStripOnTick(F); break;
    case MSG_ITEM:
      if (a && std::strcmp(reinterpret_cast<const char*>(a), kRecallMode) == 0)
        OnRecallMode(reinterpret_cast<const char*>(b));
      else
        SnapshotFamily_TakeValue(F, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && EffectRegs_SelectRow(range, static_cast<int32_t>(b)) == 0) SnapshotFamily_MarkRange(F);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && EffectRegs_SetRegisterKnob(range, static_cast<int32_t>(b)) == 0) SnapshotFamily_MarkRange(F);
      break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_PANEQUIT: OnPaneQuit(a, b); break;
    default: break;
  }
  return 0;
}

int32_t KeySnapshotAttributePage_Init(int32_t on) {
  if (!on) {
    Subscribe(false);
    return 1;
  }
  // The key is the one the family holds: the pane's choice here, or the Lock .. Rename pages'.
  Load();
  Subscribe(true);
  NB_SetVar(1, S().first + 1);
  List_SelectRange(1, S().first, S().count, kCentredMode);
  return 0;
}

const PageProcPair KeySnapshotAttributePagePair = {KeySnapshotAttributePage_Proc, KeySnapshotAttributePage_Init};
