// The Button Tally page: "Independ" or one of the system tally types R1 to R8. The choice is held
// and shown undecided until the server reports the same; Execute sends it and holds the panel for
// about ten seconds under a progress box while the control panel takes it.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/operation.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps a pending choice beside the ButtonTally values the server reports, and shows the one
// measured against the other. A button press reaches TallyProc, and ShowChoice stores it in
// g_pending and gives its button a value that says whether it still differs from ButtonTally.
// Execute sends the pending values through Define. A report goes through ButtonTally_Take,
// replaces the pending field it concerns and is shown again.
#define PNL_TALLY_LOCAL "LOCAL@" PNL_TALLY_TYPE

namespace {

constexpr const char* kIndepend = "Independ";
constexpr const char* kTypes[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};
constexpr const char* kWait = "Wait a moment, please.";

struct Pending {
  char mode[PNL_TALLY_MODE_SIZE];
  char type[PNL_TALLY_TYPE_SIZE];
};
// The type outlives a change of mode: choosing Independ leaves it as it was, so there is still a
// system type to send or return to.
Pending g_pending = {"", "R1"};

void Deliver(const char* choice, int32_t undecided) {
  // The 16 extra bytes hold the "#" and the choice; the longest one, "#Independ", takes nine.
  char text[sizeof PNL_TALLY_LOCAL + 16];
  std::snprintf(text, sizeof text, PNL_TALLY_LOCAL "#%s", choice);
  BT_SetValue(text, undecided);
}

void ShowChoice(const char* choice) {
  if (sw::Equals(choice, kIndepend)) {
    SafeStrCopy(g_pending.mode, choice, sizeof g_pending.mode);
    Deliver(choice, !sw::Equals(g_pending.mode, ButtonTally.mode));
    return;
  }
  SafeStrCopy(g_pending.mode, "System", sizeof g_pending.mode);
  SafeStrCopy(g_pending.type, choice, sizeof g_pending.type);
  // The type is sought inside the text, so extra characters around "R3" still find R3, and a text
  // that holds none of the eight sets no button. With R3 pending, the value is 0 only when the
  // reported type is R3 and the reported mode is not Independ.
  for (const char* type : kTypes) {
    if (!std::strstr(g_pending.type, type)) continue;
    const int32_t undecided =
        sw::Equals(ButtonTally.mode, kIndepend) ? 1 : sw::Equals(g_pending.type, ButtonTally.type) ? 0 : 1;
    Deliver(type, undecided);
  }
}

void ShowPending() { ShowChoice(sw::Equals(g_pending.mode, kIndepend) ? kIndepend : g_pending.type); }

void ProgressStep(int32_t pass, void*) { Box_SetProgress(kWait, pass); }

void Define() {
  // Both values go out on each Execute, so with Independ chosen the last system type is sent too.
  Net_SendCommandF("put " PNL_TALLY_TYPE "#%s", g_pending.type);
  Net_SendCommandF("put " PNL_BUTTON_TALLY "#%s", g_pending.mode);
  Box_Open(BOX_PROGRESS, "Button Tally Define", BoxArg(kWait), 0, 0, 0);
  // The panel takes the new tally for about ten seconds; nothing else is handled meanwhile.
  EngSetup_DrainWith({100, 98, false, nullptr, ProgressStep, nullptr});
  Box_Close();
}

// These are the ids of PanelButtonTallyButtons, Execute included. A button added there needs its
// id here, or it stays usable while the page is locked.
const int32_t kLocked[] = {33, 34, 35, 36, 37, 49, 50, 51, 52, 54};

int32_t TallyInit(int32_t on) {
  Net_SendCommandF("%s " PNL_BUTTON_TALLY, on ? "add" : "remove");
  Net_SendCommandF("%s " PNL_TALLY_TYPE, on ? "add" : "remove");
  if (!on) return 1;
  // Entry starts from the reported values, so a choice left without Execute is dropped.
  SafeStrCopy(g_pending.mode, ButtonTally.mode, sizeof g_pending.mode);
  SafeStrCopy(g_pending.type, ButtonTally.type, sizeof g_pending.type);
  ShowPending();
  if (EngSetup_PageLocked())
    for (int32_t id : kLocked) BT_SetInhibit(id, 1);
  return 0;
}

int32_t TallyProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) {
    switch (ButtonTally_Take(sw::Text(a), sw::Text(b))) {
      case 1:
        SafeStrCopy(g_pending.mode, ButtonTally.mode, sizeof g_pending.mode);
        ShowChoice(sw::Equals(ButtonTally.mode, kIndepend) ? kIndepend : g_pending.type);
        break;
      case 2:
        SafeStrCopy(g_pending.type, ButtonTally.type, sizeof g_pending.type);
        // While Independ is pending, a reported type is stored but Independ stays the choice
        // shown.
        ShowChoice(sw::Equals(g_pending.mode, kIndepend) ? kIndepend : sw::Text(b));
        break;
      default: break;
    }
  } else if (code == LMSG_BTNSEL) {
    const char* path = sw::Text(a);
    if (sw::Equals(path, PNL_TALLY_LOCAL "@Execute")) Define();
    else if (sw::Equals(path, PNL_TALLY_LOCAL)) ShowChoice(sw::Text(b));
  }
  return 0;
}

constexpr ButtonRecord Type(int32_t id, const char* label, const char* item) {
  return PnlButton(id, BT_SELECT, label, "Tally Type", item);
}

}  // namespace

const ButtonRecord PanelButtonTallyButtons[] = {
    Type(33, "R1", PNL_TALLY_LOCAL "#R1"),
    Type(34, "R2", PNL_TALLY_LOCAL "#R2"),
    Type(35, "R3", PNL_TALLY_LOCAL "#R3"),
    Type(36, "R4", PNL_TALLY_LOCAL "#R4"),
    Type(37, "Independ", PNL_TALLY_LOCAL "#Independ"),
    Type(49, "R5", PNL_TALLY_LOCAL "#R5"),
    Type(50, "R6", PNL_TALLY_LOCAL "#R6"),
    Type(51, "R7", PNL_TALLY_LOCAL "#R7"),
    Type(52, "R8", PNL_TALLY_LOCAL "#R8"),
    PnlButton(54, BT_MOMENTARY, "Execute", "Tally Type", PNL_TALLY_LOCAL "@Execute#*"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelButtonTallyPair = {TallyProc, TallyInit};
