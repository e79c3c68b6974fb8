// The switcher's DME Type Setting page (how each DME is connected, and the DME assigned keys per
// M/E) and its Editor I/F page (the editor interface key-off mode).
#include <cstdint>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_devices/switcher/remote_assign.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Serves two setup pages through their procedure pairs. The DME type page keeps the two received
// type values in g_types, and UpdateKeys decides from them whether the DME assignment keys can be
// used. The assigned key travels through DmeTypeProc both ways: a server value is posted on under
// a LOCAL path, and a press on that LOCAL path is sent as a put. The editor page's keys carry
// their server items themselves, so its procedures just grey them under the page lock.
#define SW_DME_TYPE "Engineering Setup@Switcher@Device Interface@DME Type Setting"
#define SW_ASSIGNED_KEY SW_DME_TYPE "@DME Assigned Key"
#define SW_ASSIGNED_KEY_LOCAL "LOCAL@DME Assigned Key per M/E"

namespace {

char g_types[2][16];  // the last DME1 Type and DME2 Type values

// Compares the first letters, 'D' for "Dedicated" and 'S' for "SDI". Two equal types grey keys 33
// and 34; "Dedicated" with "SDI" frees them, and so does a type still empty, because an empty
// buffer matches neither letter.
void UpdateKeys() {
  if (!NewFrameMemoryMode_Get() || EngSetup_PageLocked()) return;
  const bool same = (g_types[0][0] == 'D' && g_types[1][0] == 'D') || (g_types[0][0] == 'S' && g_types[1][0] == 'S');
  SwButtons_Inhibit({33, 34}, same ? 1 : 0);
  if (CcrConfigFlag2 == 1 && Swr_HasFourDmeChannels()) SwButtons_Inhibit({18, 20});
}

int32_t DmeTypeProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  const char* value = sw::Text(b);
  if (code == MSG_ITEM) {
    for (int32_t n = 0; n < 2; ++n) {
      if (!sw::Equals(path, n == 0 ? SW_DME_TYPE "@DME1 Type" : SW_DME_TYPE "@DME2 Type")) continue;
      SafeStrCopy(g_types[n], value, sizeof g_types[n]);
      List_Refresh(1);
      // Runs after the copy, since it compares both buffers.
      UpdateKeys();
    }
    if (sw::Equals(path, SW_ASSIGNED_KEY)) Local_PostF(SW_ASSIGNED_KEY_LOCAL "#%s", value);
  } else if (code == LMSG_BTNSEL && sw::Equals(path, SW_ASSIGNED_KEY_LOCAL)) {
    Net_SendCommandF("put %s#%s", SW_ASSIGNED_KEY, value);
  }
  return 0;
}

int32_t DmeTypeInit(int32_t on) {
  if (!on) {
    if (NewFrameMemoryMode_Get()) Net_SendCommandF("remove %s", SW_ASSIGNED_KEY);
    return 1;
  }
  const char* first = "DME1";
  const char* second = "DME2";
  if (Swr_HasFourDmeChannels()) {
    // With model value 6 the first row and keys 17 and 18 keep the plain DME1 names, while the
    // second pair is renamed either way.
    if (DmeModelValueCopy[0] != 6) {
      first = "DME1/DME2";
      BT_SetGroup(17, "DME1/DME2 Type");
      BT_SetGroup(18, "DME1/DME2 Type");
    }
    second = "DME3/DME4";
    BT_SetGroup(19, "DME3/DME4 Type");
    BT_SetGroup(20, "DME3/DME4 Type");
  }
  List_SetCell(1, 0, 0, first);
  List_SetCell(1, 0, 1, second);
  List_SetCell(1, 1, 0, g_types[0]);
  List_SetCell(1, 1, 1, g_types[1]);
  if (NewFrameMemoryMode_Get()) {
    // Emptying the first character makes both types unknown to UpdateKeys until new values arrive.
    g_types[0][0] = g_types[1][0] = '\0';
    Net_SendCommandF("add %s", SW_ASSIGNED_KEY);
  }
  // UpdateKeys returns early under the lock, so a later value cannot free keys 33 and 34 again.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 33, 34});
  if (!NewFrameMemoryMode_Get()) {
    BT_SetHidden(33, 1);
    BT_SetHidden(34, 1);
  }
  return 0;
}

// The keys grey under the lock from the start, so that no press gets through before a message.
int32_t EditorIfProc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) {
  // Repeated for each message whatever its code, so a lock that starts after entry greys the keys
  // at the next message.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50});
  return 0;
}
int32_t EditorIfInit(int32_t on) {
  if (on && EngSetup_PageLocked()) SwButtons_Inhibit({49, 50});
  return on ? 0 : 1;
}

}  // namespace

const ButtonRecord SwDmeTypeButtons[] = {
    SwButton(17, BT_SELECT, "Dedicated", "DME1 Type", "~@DME1 Type#Dedicated"),
    SwButton(18, BT_SELECT, "SDI", "DME1 Type", "~@DME1 Type#SDI"),
    SwButton(19, BT_SELECT, "Dedicated", "DME2 Type", "~@DME2 Type#Dedicated"),
    SwButton(20, BT_SELECT, "SDI", "DME2 Type", "~@DME2 Type#SDI"),
    SwButton(21, BT_JUMP, "DME SDI\nInterface", nullptr, "#73370007"),
    SwButton(33, BT_SELECT, "Single DME\nunit", "DME Assignment for Proc Key", SW_ASSIGNED_KEY_LOCAL "#Up to 2 Keys"),
    SwButton(34, BT_SELECT, "Dual DME\nunits", "DME Assignment for Proc Key", SW_ASSIGNED_KEY_LOCAL "#Up to 3 Keys"),
    SW_BUTTONS_END,
};
const ListRecord SwDmeTypeLists[] = {
    {1, 2, 2, 100, 76, {"DME", "Type"}, {100, 150}, {1, 999}, 0, 1, 1, 76, 141, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherDmeTypeSettingPagePair = {DmeTypeProc, DmeTypeInit};
const ButtonRecord SwEditorIfButtons[] = {
    SwButton(49, BT_SELECT, "All", "Key Off Mode", "Engineering Setup@Switcher@Config@Editor IF#QTR-1000"),
    SwButton(50, BT_SELECT, "Specified", "Key Off Mode", "Engineering Setup@Switcher@Config@Editor IF#PLK-5000"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherEditorIfPagePair = {EditorIfProc, EditorIfInit};
