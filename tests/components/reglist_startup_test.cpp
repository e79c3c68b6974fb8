// The register-list store in the program's own start-up: the subscriptions of the second start-up
// block and the DME refresh of pass 4000, as the scripted menu server sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/panes.h"
#include "components/reglist.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/control_link.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/startup_commands.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

namespace {

// The entry with PAGE_TABLE_END closes the table, so a page added for these tests belongs above
// it.
const PageRecord kPages[] = {
    {0x00110000, {"Top"}, {}},
    {0x73110000, {"Engineering Setup", "System", "Network Config"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

// rfind with position 0 tests just the start of the line. The "add " in the prefixes keeps reads
// and removes out, and the Clip Event lists match no prefix here.
bool IsRegisterList(const std::string& line) {
  for (const char* prefix : {"add Effect@Effect@Attribute@List@", "add Effect@Master Timeline@",
                             "add Snapshot@Snapshot@Attribute@", "add Snapshot@Master Snapshot@",
                             "add Snapshot@Wipe Snapshot@", "add Snapshot@DME Snapshot@",
                             "add Snapshot@Key Snapshot@", "add Shotbox@Register@", "add Macro@Register@"})
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

class StoreStartup : public InProcessProgramTest {
 protected:
  // The page table goes in before StartProgram. The wait afterwards polls the network itself
  // instead of calling App_Pass, which would advance PassCount and shift the pass numbers the
  // tests rely on.
  void SetUp() override {
    Prepare("LogFileName=/var/log/md2.log\n");
    Page_InstallTable(kPages);
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    if (build::FourMe) {
      server_.SendText("Info@Initial Read Status#0,e\n");  // the four-M/E blocks wait for the read
      // Taken without a pass, so that the passes count from the start whatever the load.
      WaitUntil([] {
        NetPoll();
        return StartupBlocksArmed != 0;
      });
      ASSERT_EQ(StartupBlocksArmed, 1);
    }
  }
  void PassTo(uint32_t pass) {
    while (PassCount < pass) App_Pass();
  }
  // Passes until the send queue is empty (33 lines a pass), then until the server has the line.
  bool PassUntilLine(const std::string& line) {
    // The limit of 100 passes ends the loop even if the queue never drains; WaitForLine then
    // decides the result.
    for (int i = 0; i < 100 && Net_TextQueueCount() > 0; ++i) App_Pass();
    return server_.WaitForLine(line);
  }
};

TEST_F(StoreStartup, SecondBlockSubscribesTheRegisterLists) {
  const uint32_t block1 = build::FourMe ? 301 : 501;
  // Stopping at 300 or 500 leaves the block to the single App_Pass below.
  PassTo(block1 - 1);
  // The absence check means something only once the server holds what was sent; a line still under
  // way would be missed.
  ASSERT_TRUE(ServerHasAllSent(server_));
  for (const std::string& line : server_.Lines()) ASSERT_FALSE(IsRegisterList(line)) << line;
  App_Pass();
  ASSERT_TRUE(PassUntilLine("add Macro@Register@List"));
  std::vector<std::string> lists;
  for (const std::string& line : server_.Lines())
    if (IsRegisterList(line)) lists.push_back(line);
  ASSERT_FALSE(lists.empty());
  EXPECT_EQ(lists.front(), "add Effect@Effect@Attribute@List@M/E-1");
  EXPECT_EQ(lists.back(), "add Macro@Register@List");
  // The Sub check ends at the first Macro line, because Sub lists may be subscribed after this
  // block. The wait above has already found that line, so lists[end] exists.
  size_t end = 0;
  while (end < lists.size() && lists[end] != "add Macro@Register@List") ++end;
  for (size_t i = 0; i <= end; ++i) EXPECT_EQ(lists[i].find("Sub"), std::string::npos) << lists[i];
}

TEST_F(StoreStartup, Pass4000RefreshesTheDmeRegisters) {
  if (build::FourMe) GTEST_SKIP() << "the four-M/E build has no DME refresh";
  // Regions run banks, Sub banks, eight User regions, then the DMEs.
  constexpr int32_t kDme1 = 2 * REGLIST_BANKS + 8;
  PassTo(3900);
  // DME2#101 lands in slot 0, index 0, whether a slot spans two channels or four.
  server_.SendText("Snapshot@Snapshot@Attribute@DME1@List#3,S,,,,,\nEffect@Effect@Attribute@List@DME2#101,,U,,,\n");
  WaitUntil([] {
    NetPoll();
    return RegList_SnapshotRaw(kDme1, 2) != nullptr;
  });
  ASSERT_NE(RegList_SnapshotRaw(kDme1, 2), nullptr);
  ASSERT_NE(RegList_Effect1xxRaw(0, 0), nullptr);
  // With the count at 4000 the refresh is still to come; the next App_Pass performs it.
  PassTo(4000);
  ASSERT_TRUE(ServerHasAllSent(server_));
  for (const std::string& line : server_.Lines())
    ASSERT_NE(line, "read Snapshot@Snapshot@Attribute@DME1@List") << "before pass 4001";
  App_Pass();
  EXPECT_EQ(RegList_SnapshotRaw(kDme1, 2), nullptr);
  EXPECT_EQ(RegList_Effect1xxRaw(0, 0), nullptr);
  // These are the first and the last of the refresh reads, so finding both shows that the sequence
  // went out to its end.
  EXPECT_TRUE(PassUntilLine("read Snapshot@Snapshot@Attribute@DME1@List"));
  EXPECT_TRUE(PassUntilLine("read Effect@Effect@Attribute@List@DME8"));
}

}  // namespace
