// The names and command runs the start-up and shut-down command blocks share.
#include "core/command_blocks.h"

#include "core/build_config.h"
#include "core/devices.h"
#include "core/net.h"

// Formats the commands that the start-up and shut-down blocks have in common and sends them one by
// one through Net_SendCommandF. The caller's command word leads each line, so the same loops serve
// both blocks.
const char* CommandBlock_OwnPanelName() {
  int32_t n = OwnPanelNumber >= 0 && OwnPanelNumber < UNIT_NAMES ? OwnPanelNumber : 0;
  return UnitNameTable[UNIT_NAMES_PNL][n];
}

void CommandBlock_SendBanks(const char* word, const char* head) {
  static const char* const kBanks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
  for (const char* bank : kBanks) {
    // Comparing pointers is enough, since bank is copied from kBanks itself; index 4 is M/E-5,
    // which swmenu4 lacks.
    if (build::FourMe && bank == kBanks[4]) continue;
    Net_SendCommandF("%s %s%s", word, head, bank);
  }
}

void CommandBlock_SendKeyRotations(const char* word) {
  for (int n = 1; n <= 8; ++n) {
    Net_SendCommandF("%s M/E-1@Key%d@Processed Key@Rotation", word, n);
    Net_SendCommandF("%s M/E-2@Key%d@Processed Key@Rotation", word, n);
    Net_SendCommandF("%s M/E-3@Key%d@Processed Key@Rotation", word, n);
    Net_SendCommandF("%s PGM/PST@DSK%d@Processed Key@Rotation", word, n);
    Net_SendCommandF("%s M/E-4@Key%d@Processed Key@Rotation", word, n);
    if (!build::FourMe) Net_SendCommandF("%s M/E-5@Key%d@Processed Key@Rotation", word, n);
  }
}
