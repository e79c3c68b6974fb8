// The start-up command blocks: the subscriptions the listeners and pages rely on whatever page is
// shown, the start-up progress pane, the capability follow-ups and a one-pass modal event pump.
#include "core/startup_commands.h"

#include <SDL.h>

#include <cstdio>

#include "components/panes.h"
#include "components/reglist.h"
#include "components/timeline.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/command_blocks.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/usb_storage.h"
#include "core/version_requests.h"
#include "pages/maintenance/diagnosis.h"

// Sends the subscriptions and first requests in three blocks, InitialCommand0, 1 and 2, as text
// commands plus a few binary ones. The smaller InitialCommand functions add what a single
// capability needs. This flag, PassCount and StartupPhaseActive are the state shared with the main
// loop: InitialCommand_ArmTimer and InitPopup_Open set them and return at once, without running a
// block themselves. Event_PumpOnce stands apart and passes SDL input on to the dispatcher. A path
// added here needs its remove in the matching DeathCommand block.
int32_t StartupBlocksArmed = 0;

namespace {

constexpr int32_t kLogCategory = 11;
constexpr bool kFiveMe = !build::FourMe;

void Add(const char* path) { Net_SendCommandF("add %s", path); }
// Uses the read verb in place of add. The shut-down blocks hold no remove for the paths that are
// read here.
void Read(const char* path) { Net_SendCommandF("read %s", path); }

// The pointer and count form does the sending. The template below takes an array or a braced list,
// deduces the count and calls this one with three arguments, so it does not call itself.
void AddUnder(const char* head, const char* const* tails, size_t n) {
  for (size_t i = 0; i < n; ++i) Net_SendCommandF("add %s%s", head, tails[i]);
}
template <size_t N>
void AddUnder(const char* head, const char* const (&tails)[N]) {
  AddUnder(head, tails, N);
}

constexpr const char* kPanels[] = {"PNL1", "PNL2", "PNL3", "PNL4"};
constexpr const char* kSwitchers[] = {"SWR1", "SWR2"};
constexpr const char* kDmes[] = {"DME1", "DME2", "DME3", "DME4"};
void AddBanks(const char* head) { CommandBlock_SendBanks("add", head); }

// DeathCommand1 writes these units out as one list, with KFX1 to KFX4 in the place of kBlockKfxs.
// A unit added to an array here must be added there too.
void AddVideoFormats() {
  constexpr const char* kHead = "Engineering Setup@System@Format@Video Format@";
  AddUnder(kHead, kPanels);
  AddUnder(kHead, kSwitchers);
  AddUnder(kHead, kDmes);
  AddUnder(kHead, kBlockKfxs);
}

}  // namespace

int32_t InitialCommand0() {
  Log(5, kLogCategory, "InitialCommand0() Called.");
  // Cleared before the first command goes out: a later reset could wipe a value that an answer had
  // already set.
  Mp2Flag[0] = 0;
  Mp2Flag[1] = 0;
  NewFrameMemoryMode = 0;
  Net_SendCommand("put Info@Status Report#true");
  Read("Info@IP Address@Menu CPU");
  Add("Engineering Setup@System@Network Config@List");
  if (kFiveMe) {
    Add("Engineering Setup@System@System Config@Panel Assign");
    Add("Engineering Setup@System@System Config@Switcher Assign");
  }
  Net_SendCommandF("add Engineering Setup@System@System Config@System Operation Mode@%s",
                   CommandBlock_OwnPanelName());
  Add("Engineering Setup@System@System Config@Setup Target");
  Add("Engineering Setup@System@System Config@S-Bus Remote");
  // Sent through the same call as the commands around it, so its place counts: it falls after the
  // System Config items and before the Unit Config and KFX ones.
  Net_SendCommand("MD2WAIT#2000");
  Add("Engineering Setup@System@Install@Unit Config@M/E Split");
  if (build::FourMe) {
    Add("Engineering Setup@System@Install@Unit Config@FC Config");
    Add("Engineering Setup@Panel@Operation@HZN Type");
  }
  Add("KFX@Fx@Channel@Selected");
  Add("KFX@Fx@Channel@Reference");
  if (kFiveMe) Net_SendCommand("put Info@Initial Read Status#true");
  return 0;
}

int32_t InitialCommand1() {
  Log(5, kLogCategory, "InitialCommand1() Called.");
  // The table has no count: the loop stops at its null entry, so that entry must stay last, and a
  // table holding only null runs nothing. The resets come before this block's first command, so
  // they cannot discard what its answers bring.
  for (const StartupReset* reset = StartupBlockResets; *reset; ++reset) (*reset)();
  for (int n = 1; n <= 6; ++n) Net_SendCommandF("add Info@Processor Status@%d", n);
  Net_SendCommand("put Info@Menu Macro@Report#true");
  // Put before the same path is added as the first item of the list below.
  Net_SendCommand("put Info@Operation Setup Data@SRAM Map KeyCode#true");
  AddUnder("Info@Operation Setup Data@",
           {"SRAM Map KeyCode", "Screen Saver", "Touch Buzz", "Import Path",
            "Timeline Display Priority", "Error Status", "Timeline Region Display",
            "Timeline Region Priority", "Initial Menu Set", "V/K Pair Assign"});
  for (int n = 1; n <= 12; ++n) Net_SendCommandF("add Info@Operation Setup Data@Color Select@%d", n);
  Add("Info@Operation Setup Data@Unnecessary Thumbnail");
  Add("Info@System Setup Data@FM Data Port Disable@SWR1");
  Add("Info@System Setup Data@FM Data Port Disable@SWR2");
  // The # parts the path from its value, here "1,1". The path itself was added two lines earlier,
  // and only SWR1 is written.
  if (build::FourMe) Net_SendCommand("put Info@System Setup Data@FM Data Port Disable@SWR1#1,1");
  for (int n = 1; n <= 10; ++n) {
    Net_SendCommandF("add Info@Operation Setup Data@Group Name@%d", n);
    Net_SendCommandF("add Info@Operation Setup Data@Shortcut Name@%d", n);
  }
  AddUnder("Info@Operation Setup Data@",
           {"Usb Auto Scan", "Mouse Wheel Direction", "Mouse Slider Control", "Reg Name Display"});
  Add("Info@DME@RefCH");
  Add("Info@DME@SelCH");
  Add("Info@System Setup Data@File Auto Convert");
  Add("Info@System Setup Data@NFS Enable");
  Add("Info@System Setup Data@NFS Server");
  Add("Info@System Setup Data@File Load Lock");
  if (kFiveMe) Add("Info@System Setup Data@Panel Operation Log");
  Add("Info@Xpt Button Count");
  AddUnder("Info@Board Config@Board Exist Set@",
           {"SWR1@EEPROM", "SWR1@Auto Scan", "SWR2@EEPROM", "SWR2@Auto Scan", "DME1", "DME2",
            "DME3", "DME4"});
  Add("TopMenu");
  Net_SendCommand("put TopMenu@SubMenuSite#false");

  Add("Engineering Setup@System@Format@Switcher Aspect");
  Add("Engineering Setup@System@Format@DME Aspect");
  AddVideoFormats();
  AddUnder("Engineering Setup@System@Format@Reference@", kBlockUnits6);
  AddUnder("Engineering Setup@System@Format@3D Mode@", kBlockUnits6);
  if (kFiveMe) Add("Engineering Setup@System@Format@4K Mode");
  Add("16@Engineering Setup@System@Install@Unit Config@CCR Config");
  Add("32@Engineering Setup@System@Install@Unit Config@CCR Config");
  Add("16@Engineering Setup@System@Install@Unit Config@FM Data");
  Add("32@Engineering Setup@System@Install@Unit Config@FM Data");
  AddBanks("Engineering Setup@Panel@Config@M/E Operation@");
  // A tail may hold further levels: the first line sent ends in "Xpt Assign@Source@List".
  AddUnder("Engineering Setup@Panel@Xpt Assign@", {"Source@List", "Assign", "Button No"});
  Read("Engineering Setup@Panel@Config@External Bus Link@Master Bus List");
  Read("Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List");
  Read("Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List");
  for (int n = 1; n <= 22; ++n) {
    Net_SendCommandF("add Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d", n);
    Net_SendCommandF("add Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@%d", n);
  }
  AddUnder("Engineering Setup@Panel@Config@M/E Assign@", kBlockPanelRows);
  AddUnder("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@", kBlockPanelRows);
  for (int n = 0; n <= 7; ++n)
    Net_SendCommandF("add Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d", n);
  AddBanks("Engineering Setup@Switcher@Config@M/E Config@");
  Add("Engineering Setup@Switcher@Config@M/E Output Assign@List");
  Add("Engineering Setup@Switcher@Config@PGM Config@List");
  Add("Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
  AddBanks("Engineering Setup@Switcher@Transition@Key Transition@");
  Add("Engineering Setup@Switcher@SDI I/F@DME1");
  Add("Engineering Setup@Switcher@SDI I/F@DME2");
  Add("Engineering Setup@Switcher@Config@DME Wipe Sub Enable");
  Add("Engineering Setup@Switcher@Config@MP2 Re-Entry");
  Add("Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
  Read("Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List");
  // Only the first two DMEs are named here, while DeathCommand1 removes the model paths of all
  // four.
  Add("Engineering Setup@DME@Model@DME1");
  Add("Engineering Setup@DME@Model@DME2");
  Add("Engineering Setup@System@Format@FC Format");
  AddUnder("Engineering Setup@KFX@Config@SCU Select@", kBlockKfxs);
  AddUnder("Engineering Setup@KFX@Config@SWR Select@", kBlockKfxs);
  AddUnder("Info@Self Diagnosis Notice@KFX Status@", kBlockKfxs);
  Add("Macro@Attachment@All Clear");

  // The three timeline streams: regions in use and the two key-frame data streams.
  Net_SendBinCommand(1, 0x000200AA, nullptr, 0);
  Net_SendBinCommand(1, 0x001000AA, nullptr, 0);
  Net_SendBinCommand(1, 0x001100AA, nullptr, 0);
  // Asks for the main regions only; those of the sub side are requested by InitialCommand_Mp2.
  Timeline_RequestMainRegions();
  static const uint8_t kRegion44Data[] = {1, 0x44, 1, 0};
  static const uint8_t kRegion44[] = {0x44};
  static const uint8_t kRegion45Data[] = {1, 0x45, 1, 0};
  static const uint8_t kRegion45[] = {0x45};
  // For each of the two regions the four-byte block goes out first under one code, then the lone
  // region byte under the other. The lengths 4 and 1 are written by hand and must follow any
  // change to the arrays.
  Net_SendBinCommand(4, 0x008200AA, kRegion44Data, 4);
  Net_SendBinCommand(4, 0x008100AA, kRegion44, 1);
  Net_SendBinCommand(4, 0x008200AA, kRegion45Data, 4);
  Net_SendBinCommand(4, 0x008100AA, kRegion45, 1);
  RegList_SubscribeAll();
  CommandBlock_SendKeyRotations("add");
  return 0;
}

// Subscribes first and then makes its one-time requests, so the Auto Load paths are already added
// when the queries go out. The results of the requests are dropped and the block returns 0
// regardless.
int32_t InitialCommand2() {
  Log(5, kLogCategory, "InitialCommand2() Called.");
  Add("Info@Operation Setup Data@Auto Load");
  AddUnder("Info@Auto Load@Data Exist@", kBlockUnits6);
  AddUnder("Info@Auto Load@Start@", kBlockUnits6);
  DataPort_QueryStatus();
  ModelCode_RequestAll();
  Version_RequestUnitFiles();  // -1 while an earlier request is pending: nothing more to do then
  SelfDiag_RefreshAll();
  return 0;
}

// Adds the sub side to what InitialCommand1 did for the main side: first the timeline regions,
// then the register list.
int32_t InitialCommand_Mp2() {
  Timeline_RequestSubRegions();
  RegList_SubscribeSub();
  return 0;
}

int32_t InitialCommand_ClipEvent() {
  RegList_SubscribeClipEvent();
  return 0;
}

int32_t InitialCommand_ArmTimer() {
  StartupBlocksArmed = 1;
  // Restarts the count, so that passes made before the arming do not count towards the timed
  // blocks.
  PassCount = 0;
  return 0;
}

int32_t InitPopup_Open(int32_t cancel) {
  // The pane's id is kept in InitPopupId and not returned, as the function returns 0. A second
  // call replaces the id of the first.
  InitPopupId = OpenProgressPopup("Initialize", "Initializing now...", cancel);
  StartupPhaseActive = 1;
  PassCount = 0;
  return 0;
}

int32_t Event_PumpOnce() {
  // Static, so the value App_PacePass keeps through the pointer lasts from one call to the next;
  // it starts at 0.
  static uint32_t previous = 0;
  const uint32_t dt = App_PacePass(&previous);

  SDL_Event event;
  // Takes one event at most. Others stay in SDL's queue for later passes, with a tick after each.
  if (SDL_PollEvent(&event)) {
    switch (event.type) {
      // SDL also sends this event for a held key's repeats; the repeat field is not tested, so
      // each repeat becomes another MSG_KEY.
      case SDL_KEYDOWN:
        DispatchMessage(MSG_KEY, event.key.keysym.sym, event.key.keysym.mod, 0, 0);
        break;
      case SDL_MOUSEMOTION:
        // The third value is 1 while the left button is down, whatever else is held. SDL_BUTTON(1)
        // is bit 0, so a state of 5 (left and right) gives 1 and a state of 4 (right alone) gives
        // 0.
        DispatchMessage(MSG_MOTION, event.motion.x, event.motion.y,
                        (event.motion.state & SDL_BUTTON(1)) ? 1 : 0, 0);
        break;
      // The button's number is not looked at, so a press of the right or middle button is passed
      // on just like the left.
      case SDL_MOUSEBUTTONDOWN: DispatchMessage(MSG_PRESS, event.button.x, event.button.y, 0, 0); break;
      case SDL_MOUSEBUTTONUP: DispatchMessage(MSG_RELEASE, event.button.x, event.button.y, 0, 0); break;
      default: break;
    }
  }
  // Sent in every pass, with or without an event, and after it, so handlers see the input before
  // the time step.
  DispatchMessage(MSG_TICK, static_cast<intptr_t>(dt), 0, 0, 0);
  return 0;
}
