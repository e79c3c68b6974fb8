// The DME Device Interface page in its two layouts: each DME's editor protocol ("DME" or "VTR") and
// port setting ("Common" or "Independ"), and the jumps to the DME GPI pages. The settings are
// button items the button component puts and follows; the page picks the button table.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows the DMEs' editor protocol and port keys with jumps to their GPI pages, choosing a button
// table at page entry from GL_DmeModel[0] and the build. The two-DME layout also has a list of
// received protocols, which BaseProc updates and BaseInit restores from g_protocol. The four-DME
// layout handles no messages itself and relies on its button items. In both layouts the table must
// be created first, since greying and hiding then act on its buttons by id.
#define DME_DEVIF "Engineering Setup@DME@Device Interface"

namespace {

// Kept between entries, so BaseInit can show the last known protocol at once. Four bytes hold
// "DME" or "VTR" with the end mark.
char g_protocol[2][4];  // DME1, DME2: the received protocol, 3 characters kept

// Makes four keys with ids FIRST to FIRST + 3. The columns are 98 pixels apart and a key is 85
// wide, leaving 13 between. N is turned into text for both caption and item, so it must be a
// literal digit.
#define DME_EDITOR_ROW(FIRST, N, Y)                                                                       \
  DmeButton(FIRST, BT_SELECT, "DME", "DME" #N " Editor Protocol", 112, Y, "~@DME" #N " Editor Protocol#DME"), \
      DmeButton(FIRST + 1, BT_SELECT, "VTR", "DME" #N " Editor Protocol", 210, Y,                         \
                "~@DME" #N " Editor Protocol#VTR"),                                                       \
      DmeButton(FIRST + 2, BT_SELECT, "Common", "DME" #N " Editor Port Setting", 308, Y,                  \
                "~@DME" #N " Editor Port Setting#Common"),                                                \
      DmeButton(FIRST + 3, BT_SELECT, "Independ", "DME" #N " Editor Port Setting", 406, Y,                \
                "~@DME" #N " Editor Port Setting#Independ")
#define DME_GPI_JUMPS(FIRST, N, Y, INPUT, OUTPUT)                                            \
  DmeButton(FIRST, BT_JUMP, "DME" #N " GPI\nInput", nullptr, 504, Y, INPUT),                 \
      DmeButton(FIRST + 1, BT_JUMP, "DME" #N " GPI\nOutput", nullptr, 602, Y, OUTPUT)
#define DME_REMOTE_ASSIGN(ID, Y) DmeButton(ID, BT_JUMP, "SWR >\nRemote\nAssign", nullptr, 112, Y, "#73370001")

#define DME_BASE_JUMPS                                                                           \
  DmeButton(49, BT_JUMP, "DME1 GPI\nInput", nullptr, 112, 448, "#73440001"),                    \
      DmeButton(50, BT_JUMP, "DME1 GPI\nOutput", nullptr, 210, 448, "#73440003"),               \
      DmeButton(51, BT_JUMP, "DME2 GPI\nInput", nullptr, 308, 448, "#73440004"),                \
      DmeButton(52, BT_JUMP, "DME2 GPI\nOutput", nullptr, 406, 448, "#73440006")

const ButtonRecord kBase[] = {DME_EDITOR_ROW(17, 1, 272), DME_EDITOR_ROW(33, 2, 360), DME_BASE_JUMPS, DME_BUTTONS_END};
// DME1's editor keys give way to the jump. Its id 23 is outside BaseInit's lock list, so the lock
// does not grey it.
const ButtonRecord kBaseRemote[] = {DME_REMOTE_ASSIGN(23, 272), DME_EDITOR_ROW(33, 2, 360), DME_BASE_JUMPS,
                                    DME_BUTTONS_END};
// swmenu4 with DME1 of model setting 7: DME2's keys and the jumps to DME1 GPI Input, DME2 GPI Input
// and DME2 GPI Output only.
const ButtonRecord kBaseDme2[] = {
    DME_EDITOR_ROW(33, 2, 360),
    DmeButton(49, BT_JUMP, "DME1 GPI\nInput", nullptr, 112, 448, "#73440001"),
    DmeButton(51, BT_JUMP, "DME2 GPI\nInput", nullptr, 308, 448, "#73440004"),
    DmeButton(52, BT_JUMP, "DME2 GPI\nOutput", nullptr, 406, 448, "#73440006"),
    DME_BUTTONS_END,
};
// Each DME has one row of six keys: the editor ids start at 1, 17, 33 and 49, and the two jumps
// follow four higher.
const ButtonRecord kFour[] = {
    DME_EDITOR_ROW(1, 1, 184),  DME_GPI_JUMPS(5, 1, 184, "#73440001", "#73440003"),
    DME_EDITOR_ROW(17, 2, 272), DME_GPI_JUMPS(21, 2, 272, "#73440004", "#73440006"),
    DME_EDITOR_ROW(33, 3, 360), DME_GPI_JUMPS(37, 3, 360, "#73440007", "#73440009"),
    DME_EDITOR_ROW(49, 4, 448), DME_GPI_JUMPS(53, 4, 448, "#73440010", "#73440012"),
    DME_BUTTONS_END,
};
// The remote jump takes the place of DME1's editor keys, and DME2's whole row is left out, its GPI
// jumps included.
const ButtonRecord kFourRemote[] = {
    DME_REMOTE_ASSIGN(1, 184),  DME_GPI_JUMPS(5, 1, 184, "#73440001", "#73440003"),
    DME_EDITOR_ROW(33, 3, 360), DME_GPI_JUMPS(37, 3, 360, "#73440007", "#73440009"),
    DME_EDITOR_ROW(49, 4, 448), DME_GPI_JUMPS(53, 4, 448, "#73440010", "#73440012"),
    DME_BUTTONS_END,
};

bool Dme1Seven() { return build::FourMe && GL_DmeModel[0] == 7; }

int32_t BaseProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM) return 0;
  for (int32_t n = 1; n <= 2; ++n) {
    const char* item = n == 1 ? DME_DEVIF "@DME1 Editor Protocol" : DME_DEVIF "@DME2 Editor Protocol";
    if (!sw::Equals(sw::Text(a), item)) continue;
    SafeStrCopy(g_protocol[n - 1], sw::Text(b), sizeof g_protocol[n - 1]);
    // With DME2 alone on the list, its value goes to row 0 and DME1's gets -1: stored in
    // g_protocol but not drawn. Otherwise DME1 is row 0 and DME2 row 1.
    const int32_t row = Dme1Seven() ? (n == 2 ? 0 : -1) : n - 1;
    if (row >= 0) List_SetCell(1, 1, row, g_protocol[n - 1]);
    List_Refresh(1);
  }
  return 0;
}

int32_t BaseInit(int32_t on) {
  if (!on) return 1;
  if (Dme1Seven()) {
    List_SetCell(1, 0, 0, "DME2 Editor");
    List_SetCell(1, 1, 0, g_protocol[1]);
    BT_Create(kBaseDme2, 0);
  } else {
    List_SetCell(1, 0, 0, "DME1 Editor");
    List_SetCell(1, 0, 1, "DME2 Editor");
    List_SetCell(1, 1, 0, g_protocol[0]);
    List_SetCell(1, 1, 1, g_protocol[1]);
    BT_Create(GL_DmeModel[0] == 6 ? kBaseRemote : kBase, 0);
  }
  // The ids cover the fullest table, kBase; the other two have no keys 17 to 20.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 33, 34, 35, 36});
  // The 256 switcher has no DME1 GPI Output.
  if (SetupTargetModelType == 256) BT_SetHidden(50, 1);
  return 0;
}

int32_t FourProc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int32_t FourInit(int32_t on) {
  if (!on) return 1;
  // The model is read at entry, so a change of model picks the other table at the next entry.
  BT_Create(GL_DmeModel[0] == 6 ? kFourRemote : kFour, 0);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52});
  return 0;
}

}  // namespace

const ListRecord DmeDeviceInterfaceLists[] = {
    {1, 2, 2, 100, 76, {"Port", "Protocol"}, {100, 250}, {1, 999}, 0, 1, 1, 76, 141, 0},
    DME_LISTS_END,
};
const PageProcPair DmeDeviceInterfacePagePair = {BaseProc, BaseInit};
const PageProcPair DmeDeviceInterfaceFourPagePair = {FourProc, FourInit};
