// The shut-down command blocks: they switch off and unsubscribe what the start-up blocks set up.
// Nothing starts them; the program ends without them.
#include <cstdio>

#include "components/reglist.h"
#include "core/build_config.h"
#include "core/command_blocks.h"
#include "core/devices.h"
#include "core/log.h"
#include "core/net.h"
#include "core/startup_commands.h"

namespace {

// Sends the text commands that undo the start-up subscriptions: remove lines for the paths and put
// lines that set report flags to false. DeathCommand0, 1 and 2 answer InitialCommand0, 1 and 2
// block for block, and both sides draw on the lists and senders of command_blocks.h so that their
// paths agree. The helpers only build a command line from its pieces. The blocks keep no state of
// their own, and each returns 0 whatever becomes of its sends.
constexpr int32_t kLogCategory = 11;
constexpr bool kFiveMe = !build::FourMe;

void Remove(const char* path) { Net_SendCommandF("remove %s", path); }

// N is deduced from the array, so a braced list can be written in the call; a plain pointer would
// not match. Nothing is put between head and tail, so the head must carry its own closing @:
// "Info@Board Config@Board Exist Set@" with "DME1" gives "remove Info@Board Config@Board Exist
// Set@DME1".
template <size_t N>
void RemoveUnder(const char* head, const char* const (&tails)[N]) {
  for (const char* tail : tails) Net_SendCommandF("remove %s%s", head, tail);
}

// Start-up calls the same sender with "add", so a change to its bank list reaches both sides at
// once.
void RemoveBanks(const char* head) { CommandBlock_SendBanks("remove", head); }

}  // namespace

// Follows the path order of InitialCommand0. The read of the IP address and the MD2WAIT line of
// that block have no counterpart here.
int32_t DeathCommand0() {
  Net_SendCommand("put Info@Status Report#false");
  Remove("Engineering Setup@System@Network Config@List");
  if (kFiveMe) {
    Remove("Engineering Setup@System@System Config@Panel Assign");
    Remove("Engineering Setup@System@System Config@Switcher Assign");
  }
  // The last part of the path is asked for again at this point, so it equals the subscribed path
  // only while the panel's own name is what it was in InitialCommand0.
  Net_SendCommandF("remove Engineering Setup@System@System Config@System Operation Mode@%s",
                   CommandBlock_OwnPanelName());
  Remove("Engineering Setup@System@System Config@Setup Target");
  Remove("Engineering Setup@System@System Config@S-Bus Remote");
  Remove("Engineering Setup@System@Install@Unit Config@M/E Split");
  // The build tests must stay the same as those around the matching adds, or one build would
  // remove paths it had not added.
  if (build::FourMe) {
    Remove("Engineering Setup@System@Install@Unit Config@FC Config");
    Remove("Engineering Setup@Panel@Operation@HZN Type");
  }
  Remove("KFX@Fx@Channel@Selected");
  Remove("KFX@Fx@Channel@Reference");
  Net_SendCommand("put Info@Initial Read Status#false");
  return 0;
}

// The loop bounds repeat those of InitialCommand1 (1 to 6, 12, 10 and 22, and 0 to 7) as separate
// literals. Change them in both places, or subscriptions at the end of a range stay behind.
int32_t DeathCommand1() {
  Log(5, kLogCategory, build::FourMe ? "DeathCommand() Called." : "DeathCommand1() Called.");
  for (int n = 1; n <= 6; ++n) Net_SendCommandF("remove Info@Processor Status@%d", n);
  Net_SendCommand("put Info@Menu Macro@Report#false");
  RemoveUnder("Info@Operation Setup Data@",
              {"SRAM Map KeyCode", "Screen Saver", "Touch Buzz", "Import Path",
               "Timeline Display Priority", "Error Status", "Timeline Region Display",
               "Timeline Region Priority", "Initial Menu Set", "V/K Pair Assign"});
  for (int n = 1; n <= 12; ++n) Net_SendCommandF("remove Info@Operation Setup Data@Color Select@%d", n);
  for (int n = 1; n <= 10; ++n) {
    Net_SendCommandF("remove Info@Operation Setup Data@Group Name@%d", n);
    Net_SendCommandF("remove Info@Operation Setup Data@Shortcut Name@%d", n);
  }
  RemoveUnder("Info@Operation Setup Data@",
              {"Usb Auto Scan", "Mouse Wheel Direction", "Mouse Slider Control", "Reg Name Display"});
  Remove("Info@DME@RefCH");
  Remove("Info@DME@SelCH");
  Remove("Info@System Setup Data@File Auto Convert");
  Remove("Info@System Setup Data@NFS Enable");
  Remove("Info@System Setup Data@NFS Server");
  // Both branches produce the same command text, so a change to this path has to be made in each.
  if (build::FourMe) Net_SendCommandF("remove Info@System Setup Data@File Load Lock");
  else Remove("Info@System Setup Data@File Load Lock");
  if (kFiveMe) Remove("Info@System Setup Data@Panel Operation Log");
  Remove("Info@Xpt Button Count");
  RemoveUnder("Info@Board Config@Board Exist Set@",
              {"SWR1@EEPROM", "SWR1@Auto Scan", "SWR2@EEPROM", "SWR2@Auto Scan", "DME1", "DME2",
               "DME3", "DME4"});
  Remove("TopMenu");

  Remove("Engineering Setup@System@Format@Switcher Aspect");
  Remove("Engineering Setup@System@Format@DME Aspect");
  RemoveUnder("Engineering Setup@System@Format@Video Format@",
              {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4",
               "KFX1", "KFX2", "KFX3", "KFX4"});
  RemoveUnder("Engineering Setup@System@Format@Reference@", kBlockUnits6);
  if (kFiveMe) {
    RemoveUnder("Engineering Setup@System@Format@3D Mode@", kBlockUnits6);
    Remove("Engineering Setup@System@Format@4K Mode");
  }
  // The leading 16@ and 32@ belong to the path: each is a subscription of its own and is removed
  // under the prefix it was added with.
  Remove("16@Engineering Setup@System@Install@Unit Config@CCR Config");
  Remove("32@Engineering Setup@System@Install@Unit Config@CCR Config");
  Remove("16@Engineering Setup@System@Install@Unit Config@FM Data");
  Remove("32@Engineering Setup@System@Install@Unit Config@FM Data");
  RemoveBanks("Engineering Setup@Panel@Config@M/E Operation@");
  RemoveUnder("Engineering Setup@Panel@Xpt Assign@", {"Source@List", "Assign", "Button No"});
  for (int n = 1; n <= 22; ++n) {
    Net_SendCommandF("remove Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d", n);
    Net_SendCommandF("remove Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@%d", n);
  }
  RemoveUnder("Engineering Setup@Panel@Config@M/E Assign@", kBlockPanelRows);
  RemoveUnder("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@", kBlockPanelRows);
  // Counted from 0, unlike the loops above: eight units, 0 to 7.
  for (int n = 0; n <= 7; ++n)
    Net_SendCommandF("remove Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@%d",
                     n);
  RemoveBanks("Engineering Setup@Switcher@Config@M/E Config@");
  Remove("Engineering Setup@Switcher@Config@M/E Output Assign@List");
  Remove("Engineering Setup@Switcher@Config@PGM Config@List");
  Remove("Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
  RemoveBanks("Engineering Setup@Switcher@Transition@Key Transition@");
  // The DME3 and DME4 items are subscribed by the dispatcher in the three- and four-DME modes.
  RemoveUnder("Engineering Setup@Switcher@SDI I/F@", {"DME1", "DME2", "DME3", "DME4"});
  Remove("Engineering Setup@Switcher@Config@DME Wipe Sub Enable");
  Remove("Engineering Setup@Switcher@Config@MP2 Re-Entry");
  Remove("Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
  RemoveUnder("Engineering Setup@DME@Model@", {"DME1", "DME2", "DME3", "DME4"});
  Remove("Engineering Setup@System@Format@FC Format");
  RemoveUnder("Engineering Setup@KFX@Config@SCU Select@", kBlockKfxs);
  RemoveUnder("Engineering Setup@KFX@Config@SWR Select@", kBlockKfxs);
  RemoveUnder("Info@Self Diagnosis Notice@KFX Status@", kBlockKfxs);
  RemoveUnder("Global Effect@Ch1-Ch4@Combine@", {"Ch1", "Ch2", "Ch3", "Ch4"});
  RemoveUnder("Global Effect@Ch5-Ch8@Combine@", {"Ch5", "Ch6", "Ch7", "Ch8"});
  // Here the tails hold several levels, because the pair's name comes before the part they share:
  // the first line sent is "remove Global Effect@Ch1-Ch2@Combine@Ch2".
  RemoveUnder("Global Effect@", {"Ch1-Ch2@Combine@Ch2", "Ch3-Ch4@Combine@Ch2",
                                 "Ch5-Ch6@Combine@Ch2", "Ch7-Ch8@Combine@Ch2"});
  // The two data-port items follow the combine items, before the attachment item.
  Remove("Info@System Setup Data@FM Data Port Disable@SWR1");
  Remove("Info@System Setup Data@FM Data Port Disable@SWR2");
  Remove("Macro@Attachment@All Clear");

  // These are the three stream codes that InitialCommand1 sends with 1 as the first argument; here
  // it is 2. They carry no data, hence the null pointer with length 0.
  Net_SendBinCommand(2, 0x000200AA, nullptr, 0);
  Net_SendBinCommand(2, 0x001000AA, nullptr, 0);
  Net_SendBinCommand(2, 0x001100AA, nullptr, 0);
  // The counterparts of RegList_SubscribeAll and the "add" key rotations, which close
  // InitialCommand1 in this same order.
  RegList_UnsubscribeAll();
  CommandBlock_SendKeyRotations("remove");
  return 0;
}

// Only the subscriptions of InitialCommand2 are undone. Its four requests, from the data port
// query to the self-diagnosis refresh, have no counterpart.
int32_t DeathCommand2() {
  Log(5, kLogCategory, "DeathCommand2() Called.");
  Remove("Info@Operation Setup Data@Auto Load");
  RemoveUnder("Info@Auto Load@Data Exist@", kBlockUnits6);
  RemoveUnder("Info@Auto Load@Start@", kBlockUnits6);
  // These notices are put to false, not removed: the first line sent is "put Info@Self Diagnosis
  // Notice@PNL#false". The panel stands here without a number, while the switchers and DMEs are
  // numbered.
  static const char* const kNotices[] = {"PNL", "SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"};
  for (const char* unit : kNotices) Net_SendCommandF("put Info@Self Diagnosis Notice@%s#false", unit);
  return 0;
}
