// The start-up and shut-down command blocks as the scripted server receives them, the progress
// pane, the flag texts and the one-pass event pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/panes.h"
#include "components/reglist.h"
#include "components/timeline.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "tests/core/link_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

namespace {

// Runs the start-up and shut-down command blocks against a scripted server and compares the text
// lines and binary frames they send with lists typed out here. Blocks connects both channels, a
// test calls a block, and Sent() flushes the queues and returns the lines since its previous call,
// so one call also sets the baseline for the next. ExpectedBlock1 serves the start-up test and
// also the shut-down test, which derives its removals from it. The tests without that fixture
// check the flag texts, the progress pane and the event pump. k5 picks the lines that differ
// between the two builds.
const bool k5 = !build::FourMe;

// InitialCommand1's own lines, typed out.
std::vector<std::string> ExpectedBlock1() {
  // The order of the pushes is part of the expectation, because the start-up test compares whole
  // vectors. The list has 271 lines with k5 and 259 without: thirteen lines drop out and one put
  // comes in.
  std::vector<std::string> v;
  // Puts the subscription verb in front of an item. Lines with put and read are pushed whole into
  // the same vector, so they keep their place among the subscriptions. The shut-down test strips
  // these four characters again to build its removals.
  auto add = [&](const std::string& s) { v.push_back("add " + s); };
  for (int n = 1; n <= 6; ++n) add("Info@Processor Status@" + std::to_string(n));
  v.push_back("put Info@Menu Macro@Report#true");
  v.push_back("put Info@Operation Setup Data@SRAM Map KeyCode#true");
  add("Info@Operation Setup Data@SRAM Map KeyCode");
  add("Info@Operation Setup Data@Screen Saver");
  add("Info@Operation Setup Data@Touch Buzz");
  add("Info@Operation Setup Data@Import Path");
  add("Info@Operation Setup Data@Timeline Display Priority");
  add("Info@Operation Setup Data@Error Status");
  add("Info@Operation Setup Data@Timeline Region Display");
  add("Info@Operation Setup Data@Timeline Region Priority");
  add("Info@Operation Setup Data@Initial Menu Set");
  add("Info@Operation Setup Data@V/K Pair Assign");
  for (int n = 1; n <= 12; ++n) add("Info@Operation Setup Data@Color Select@" + std::to_string(n));
  // The shut-down block sends no removal for this item, so the DeathCommand1 test filters out this
  // exact text in two places; a change of spelling here is needed there too.
  add("Info@Operation Setup Data@Unnecessary Thumbnail");
  // These two are subscribed early but removed late: the shut-down test skips them at this
  // position and expects their removals just before that of the macro attachment item.
  add("Info@System Setup Data@FM Data Port Disable@SWR1");
  add("Info@System Setup Data@FM Data Port Disable@SWR2");
  if (!k5) v.push_back("put Info@System Setup Data@FM Data Port Disable@SWR1#1,1");
  // Both names of a number go out before the next number: Group Name 1, Shortcut Name 1, Group
  // Name 2 and so on, twenty lines. Two separate loops would give the same lines in an order that
  // the comparison rejects.
  for (int n = 1; n <= 10; ++n) {
    add("Info@Operation Setup Data@Group Name@" + std::to_string(n));
    add("Info@Operation Setup Data@Shortcut Name@" + std::to_string(n));
  }
  add("Info@Operation Setup Data@Usb Auto Scan");
  add("Info@Operation Setup Data@Mouse Wheel Direction");
  add("Info@Operation Setup Data@Mouse Slider Control");
  add("Info@Operation Setup Data@Reg Name Display");
  add("Info@DME@RefCH");
  add("Info@DME@SelCH");
  add("Info@System Setup Data@File Auto Convert");
  add("Info@System Setup Data@NFS Enable");
  add("Info@System Setup Data@NFS Server");
  add("Info@System Setup Data@File Load Lock");
  if (k5) add("Info@System Setup Data@Panel Operation Log");
  add("Info@Xpt Button Count");
  add("Info@Board Config@Board Exist Set@SWR1@EEPROM");
  add("Info@Board Config@Board Exist Set@SWR1@Auto Scan");
  add("Info@Board Config@Board Exist Set@SWR2@EEPROM");
  add("Info@Board Config@Board Exist Set@SWR2@Auto Scan");
  add("Info@Board Config@Board Exist Set@DME1");
  add("Info@Board Config@Board Exist Set@DME2");
  add("Info@Board Config@Board Exist Set@DME3");
  add("Info@Board Config@Board Exist Set@DME4");
  add("TopMenu");
  v.push_back("put TopMenu@SubMenuSite#false");
  add("Engineering Setup@System@Format@Switcher Aspect");
  add("Engineering Setup@System@Format@DME Aspect");
  for (const char* u : {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1", "SWR2", "DME1", "DME2", "DME3",
                        "DME4", "KFX1", "KFX2", "KFX3", "KFX4"})
    add(std::string("Engineering Setup@System@Format@Video Format@") + u);
  for (const char* u : {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"})
    add(std::string("Engineering Setup@System@Format@Reference@") + u);
  for (const char* u : {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"})
    add(std::string("Engineering Setup@System@Format@3D Mode@") + u);
  if (k5) add("Engineering Setup@System@Format@4K Mode");
  add("16@Engineering Setup@System@Install@Unit Config@CCR Config");
  add("32@Engineering Setup@System@Install@Unit Config@CCR Config");
  add("16@Engineering Setup@System@Install@Unit Config@FM Data");
  add("32@Engineering Setup@System@Install@Unit Config@FM Data");
  // Bank names in sending order, shared by the three bank loops of this function. P/P comes last
  // on both builds, so M/E-5 has to be pushed before it; that makes six names or five.
  std::vector<std::string> banks = {"M/E-1", "M/E-2", "M/E-3", "M/E-4"};
  if (k5) banks.push_back("M/E-5");
  banks.push_back("P/P");
  for (const std::string& b : banks) add("Engineering Setup@Panel@Config@M/E Operation@" + b);
  add("Engineering Setup@Panel@Xpt Assign@Source@List");
  add("Engineering Setup@Panel@Xpt Assign@Assign");
  add("Engineering Setup@Panel@Xpt Assign@Button No");
  v.push_back("read Engineering Setup@Panel@Config@External Bus Link@Master Bus List");
  v.push_back("read Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List");
  v.push_back("read Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List");
  for (int n = 1; n <= 22; ++n) {
    add("Engineering Setup@Panel@Config@10 Key Region Assign@Set@" + std::to_string(n));
    add("Engineering Setup@Panel@Config@10 Key Region Assign@Set Multi@" + std::to_string(n));
  }
  const char* rows[] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};
  for (const char* r : rows) add(std::string("Engineering Setup@Panel@Config@M/E Assign@") + r);
  // Rows are not interleaved here: the seven M/E Assign lines are complete before the seven MP2
  // lines begin.
  for (const char* r : rows)
    add(std::string("Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@") + r);
  // This numbering starts at 0, unlike the other loops of the list, and gives eight lines.
  for (int n = 0; n <= 7; ++n)
    add("Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@" + std::to_string(n));
  for (const std::string& b : banks) add("Engineering Setup@Switcher@Config@M/E Config@" + b);
  add("Engineering Setup@Switcher@Config@M/E Output Assign@List");
  add("Engineering Setup@Switcher@Config@PGM Config@List");
  add("Engineering Setup@Switcher@Key/Wipe@FM Auto Store");
  for (const std::string& b : banks) add("Engineering Setup@Switcher@Transition@Key Transition@" + b);
  // Start-up names the first two DMEs here and in the Model lines further down. The shut-down
  // block removes DME3 and DME4 as well, so its test adds them by hand right after each DME2
  // entry.
  add("Engineering Setup@Switcher@SDI I/F@DME1");
  add("Engineering Setup@Switcher@SDI I/F@DME2");
  add("Engineering Setup@Switcher@Config@DME Wipe Sub Enable");
  add("Engineering Setup@Switcher@Config@MP2 Re-Entry");
  add("Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl");
  v.push_back("read Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List");
  add("Engineering Setup@DME@Model@DME1");
  add("Engineering Setup@DME@Model@DME2");
  add("Engineering Setup@System@Format@FC Format");
  for (const char* k : {"KFX1", "KFX2", "KFX3", "KFX4"}) add(std::string("Engineering Setup@KFX@Config@SCU Select@") + k);
  for (const char* k : {"KFX1", "KFX2", "KFX3", "KFX4"}) add(std::string("Engineering Setup@KFX@Config@SWR Select@") + k);
  for (const char* k : {"KFX1", "KFX2", "KFX3", "KFX4"}) add(std::string("Info@Self Diagnosis Notice@KFX Status@") + k);
  // The shut-down test looks for this exact line to know where the combine and data-port removals
  // belong. If it moves or changes, the expected shut-down order changes with it.
  add("Macro@Attachment@All Clear");
  // These rotations must stay at the end of the list, because the start-up test cuts them off by
  // count to put the register lists in front of them. One key number gives five lines, or six with
  // M/E-5, so eight numbers make 40 or 48. The PGM/PST line sits between M/E-3 and M/E-4.
  for (int n = 1; n <= 8; ++n) {
    std::string key = "Key" + std::to_string(n);
    add("M/E-1@" + key + "@Processed Key@Rotation");
    add("M/E-2@" + key + "@Processed Key@Rotation");
    add("M/E-3@" + key + "@Processed Key@Rotation");
    add("PGM/PST@DSK" + std::to_string(n) + "@Processed Key@Rotation");
    add("M/E-4@" + key + "@Processed Key@Rotation");
    if (k5) add("M/E-5@" + key + "@Processed Key@Rotation");
  }
  return v;
}

// The timeline's region requests: a request frame per region (command 4, argument 0x8200AA, data
// 01 <unit code> 01 00) and the end frames of argument 0x8100AA.
void ExpectRegionRequest(const BinaryFrame& f, uint8_t unit) {
  // The unit is widened to int for the failure message, since a uint8_t would be streamed as a
  // character. It tells which region of a loop went wrong.
  EXPECT_EQ(f.command, 4) << int(unit);
  EXPECT_EQ(f.argument, 0x008200AAu) << int(unit);
  // Built from a character list so that the closing zero byte, and the unit code 0 of P/P, stay in
  // the string; text passed as a plain C string would end at its first zero.
  EXPECT_EQ(f.data, std::string({'\x01', static_cast<char>(unit), '\x01', '\0'})) << int(unit);
}
// The data is empty when one end frame closes a whole run of requests, as after the main regions,
// and holds a unit code when it closes a single region, as on the Sub side.
void ExpectRequestEnd(const BinaryFrame& f, const std::string& data) {
  EXPECT_EQ(f.command, 4);
  EXPECT_EQ(f.argument, 0x008100AAu);
  EXPECT_EQ(f.data, data);
}
// The unit codes of the main regions in the timeline's table order: the M/E banks, P/P, USER1-8,
// DME1-8, their GLB regions, DEV1-12, P-BUS, GPI, RTR and MACRO.
std::vector<uint8_t> MainRegionCodes() {
  // The order is not numeric: 80 and 82 belong to the fourth and fifth bank and come before the 0
  // of P/P. That makes 45 codes, or 46 with the fifth bank. Code 68 (0x44) is absent, as
  // InitialCommand1 asks for it in a request of its own.
  std::vector<uint8_t> codes = {1, 2, 3, 80};
  if (k5) codes.push_back(82);
  codes.push_back(0);
  for (uint8_t c = 8; c <= 23; ++c) codes.push_back(c);
  for (uint8_t c = 32; c <= 39; ++c) codes.push_back(c);
  for (uint8_t c = 48; c <= 59; ++c) codes.push_back(c);
  for (uint8_t c : {64, 65, 66, 69}) codes.push_back(c);
  return codes;
}

std::string Hex(const std::string& bytes) {
  std::string out;
  // Room for two digits, the space and the terminating zero.
  char b[4];
  // The unsigned type matters: a signed 0xFF would be widened to a negative int and print as
  // FFFFFFFF, which the small buffer would cut to the wrong text.
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02X ", c);
    out += b;
  }
  // Drops the space after the last byte. Empty input has none, and pop_back on an empty string is
  // undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

// A new fixture is built for each test, so the sent lines, frames and recorded delays start
// afresh. Globals such as OwnPanelNumber do not, which is why the tests that change it put it
// back.
class Blocks : public testing::Test {
 protected:
  // The timeline's region table as the program's start-up sets it up before the blocks run.
  void SetUp() override {
    Timeline_Init();
    ConnectChannels(server_);
  }

  // The command lines sent since the previous call; the queued frames go out too.
  std::vector<std::string> Sent() {
    // Tests that look at binary frames depend on this flush: they call Sent() first and wait for
    // the frame count afterwards.
    send_client_bincommand();
    return sent_.Take();
  }

  TestClock clock_;
  ScriptedMenuServer server_;
  // Has to be declared after server_, which it is built from, because members are constructed in
  // the order of their declaration.
  SentCommands sent_{server_, 40};
};

TEST_F(Blocks, InitialCommand1SendsItsOwnListAndSevenFrames) {
  // The register lists' subscriptions come from the store, between the block's own lines and the
  // processed-key rotations at its end.
  RegList_SubscribeAll();
  // The store is run once on its own to learn which lines it sends; InitialCommand1 must then send
  // the same lines again in the middle of its block.
  std::vector<std::string> register_lists = Sent();
  std::string log = LogEcho([] { InitialCommand1(); });
  EXPECT_NE(log.find("InitialCommand1() Called."), std::string::npos);
  std::vector<std::string> own = ExpectedBlock1();
  EXPECT_EQ(own.size(), k5 ? 271u : 259u);
  const size_t rotations = k5 ? 48 : 40;
  // With k5 the first 223 of the 271 lines come before the register lists and the last 48 after
  // them; without it the split is 219 and 40.
  std::vector<std::string> expected(own.begin(), own.end() - rotations);
  expected.insert(expected.end(), register_lists.begin(), register_lists.end());
  expected.insert(expected.end(), own.end() - rotations, own.end());
  EXPECT_EQ(Sent(), expected);

  // Three frames of the block, the timeline's main-region requests and their end, then the
  // block's own two region requests with their ends.
  const std::vector<uint8_t> main_regions = MainRegionCodes();
  EXPECT_EQ(main_regions.size(), k5 ? 46u : 45u);
  // One request per region and a single end frame: 47 frames with k5, otherwise 46. The block's
  // own seven bring the total to 54 or 53.
  const size_t timeline = main_regions.size() + 1;
  ASSERT_TRUE(server_.WaitForFrameCount(7 + timeline));
  std::vector<BinaryFrame> frames = server_.Frames();
  // An assertion that stops the test, because the checks below index the frames by position.
  ASSERT_EQ(frames.size(), 7u + timeline);
  std::string bytes = server_.BinaryBytes();
  // The first two bytes give the number of bytes after them, 7 in this nine-byte frame. Then come
  // command 1, the argument 0x000200AA with its low byte first, no data, and two FF bytes.
  EXPECT_EQ(Hex(bytes.substr(0, 9)), "07 00 01 AA 00 02 00 FF FF");
  for (size_t i = 0; i < main_regions.size(); ++i) ExpectRegionRequest(frames[3 + i], main_regions[i]);
  ExpectRequestEnd(frames[3 + main_regions.size()], "");
  // Three frames of nine bytes, thirteen bytes for each region request (nine and four of data),
  // and the end frame of nine. With 46 regions that is 27 + 598 + 9 = 634, with 45 it is 621.
  const size_t own_tail = 27 + 13 * main_regions.size() + 9;  // where the block's own frames go on
  EXPECT_EQ(Hex(bytes.substr(own_tail, 13)), "0B 00 04 AA 00 82 00 01 44 01 00 FF FF");
  // Frames 0 to 2 are the block's and the timeline's follow, so timeline + 3 is the request for
  // 0x44 compared as bytes above, and timeline + 4 is the frame that ends it.
  EXPECT_EQ(frames[timeline + 4].argument, 0x008100AAu);
  EXPECT_EQ(frames[timeline + 4].data, std::string("\x44"));
}

TEST_F(Blocks, InitialCommand0SubscribesThePanelsOperationModeAndPauses) {
  // Set beforehand so that the zero sum shows that the block cleared the flags.
  Mp2Flag[0] = Mp2Flag[1] = NewFrameMemoryMode = 1;
  InitialCommand0();
  EXPECT_EQ(Mp2Flag[0] + Mp2Flag[1] + NewFrameMemoryMode, 0);
  std::vector<std::string> expected = {"put Info@Status Report#true",
                                       "read Info@IP Address@Menu CPU",
                                       "add Engineering Setup@System@Network Config@List"};
  if (k5) {
    expected.push_back("add Engineering Setup@System@System Config@Panel Assign");
    expected.push_back("add Engineering Setup@System@System Config@Switcher Assign");
  }
  expected.push_back("add Engineering Setup@System@System Config@System Operation Mode@PNL1");
  expected.push_back("add Engineering Setup@System@System Config@Setup Target");
  expected.push_back("add Engineering Setup@System@System Config@S-Bus Remote");
  expected.push_back("add Engineering Setup@System@Install@Unit Config@M/E Split");
  if (!k5) {
    expected.push_back("add Engineering Setup@System@Install@Unit Config@FC Config");
    expected.push_back("add Engineering Setup@Panel@Operation@HZN Type");
  }
  expected.push_back("add KFX@Fx@Channel@Selected");
  expected.push_back("add KFX@Fx@Channel@Reference");
  if (k5) expected.push_back("put Info@Initial Read Status#true");
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{2000});

  // Once the server has named this menu's panel, its own operation mode is subscribed.
  const int32_t own = OwnPanelNumber;
  OwnPanelNumber = 3;
  InitialCommand0();
  const std::vector<std::string> again = Sent();
  // Put back as soon as the lines are taken: the number is global, and the first half of this test
  // counts on the untouched value giving PNL1.
  OwnPanelNumber = own;
  std::replace(expected.begin(), expected.end(),
               std::string("add Engineering Setup@System@System Config@System Operation Mode@PNL1"),
               std::string("add Engineering Setup@System@System Config@System Operation Mode@PNL3"));
  EXPECT_EQ(again, expected);
}

TEST_F(Blocks, InitialCommand2AsksForAutoLoadModelsVersionsAndDiagnosis) {
  InitialCommand2();
  std::vector<std::string> sent = Sent();
  // Thirty lines: Auto Load at 0, two groups of six at 1 to 12, the data port at 13, twelve lines
  // from 14, three version files at 26 to 28 and the diagnosis at 29. The fixed size makes the
  // indices below valid.
  ASSERT_EQ(sent.size(), 1u + 6 + 6 + 1 + 12 + 3 + 1);
  EXPECT_EQ(sent[0], "add Info@Operation Setup Data@Auto Load");
  EXPECT_EQ(sent[1], "add Info@Auto Load@Data Exist@SWR1");
  EXPECT_EQ(sent[12], "add Info@Auto Load@Start@DME4");
  EXPECT_EQ(sent[13], "put File@Status@FM Data Port Status@SWR1#L1");  // data port of SWR1
  EXPECT_EQ(sent[14], "read Info@Model Code ID@PNL1");
  // The diagnosis refresh asks the panel (no switcher or DME is active here) after the versions.
  EXPECT_EQ(sent.back(), "put Info@Self Diagnosis Notice@PNL#true");
  // PNL1, SWR1 and DME1 are in use: one version file each.
  const std::vector<std::string> copies(sent.end() - 4, sent.end() - 1);
  // Searching backwards from position 0 is a prefix test; what follows #L is left open.
  for (const std::string& line : copies) EXPECT_EQ(line.rfind("put File@Transfer@Transfer#L", 0), 0u) << line;
}

TEST_F(Blocks, DeathCommand1RemovesWhatTheStartupSubscribed) {
  std::vector<std::string> adds;
  for (const std::string& line : ExpectedBlock1())
    if (line.rfind("add ", 0) == 0 && line != "add Info@Operation Setup Data@Unnecessary Thumbnail")
      adds.push_back(line.substr(4));
  for (const char* extra : {"Engineering Setup@Switcher@SDI I/F@DME3",
                            "Engineering Setup@Switcher@SDI I/F@DME4",
                            "Engineering Setup@DME@Model@DME3", "Engineering Setup@DME@Model@DME4",
                            "Global Effect@Ch1-Ch4@Combine@Ch1", "Global Effect@Ch1-Ch4@Combine@Ch2",
                            "Global Effect@Ch1-Ch4@Combine@Ch3", "Global Effect@Ch1-Ch4@Combine@Ch4",
                            "Global Effect@Ch5-Ch8@Combine@Ch5", "Global Effect@Ch5-Ch8@Combine@Ch6",
                            "Global Effect@Ch5-Ch8@Combine@Ch7", "Global Effect@Ch5-Ch8@Combine@Ch8",
                            "Global Effect@Ch1-Ch2@Combine@Ch2", "Global Effect@Ch3-Ch4@Combine@Ch2",
                            "Global Effect@Ch5-Ch6@Combine@Ch2", "Global Effect@Ch7-Ch8@Combine@Ch2"})
    adds.push_back(extra);
  // Without k5 the shut-down block is expected to send no removal for the six 3D Mode items. None
  // of the extras match, so they stay the last sixteen entries, which the ordering loop further
  // down relies on.
  if (!k5)
    adds.erase(std::remove_if(adds.begin(), adds.end(),
                              [](const std::string& s) { return s.find("@3D Mode@") != std::string::npos; }),
               adds.end());

  RegList_UnsubscribeAll();
  std::vector<std::string> register_lists = Sent();
  std::string log = LogEcho([] { DeathCommand1(); });
  EXPECT_NE(log.find(k5 ? "DeathCommand1() Called." : "DeathCommand() Called."), std::string::npos);
  std::vector<std::string> removes, others;
  std::vector<std::string> sent = Sent();
  // The store's own removes follow the block's; they are the store's business.
  ASSERT_GE(sent.size(), register_lists.size());
  // Takes out one occurrence for each line of the store. A line sent once too often therefore
  // stays in and fails the comparison with the block's own lines.
  for (const std::string& line : register_lists) {
    auto at = std::find(sent.begin(), sent.end(), line);
    ASSERT_NE(at, sent.end()) << line;
    sent.erase(at);
  }
  for (const std::string& line : sent) {
    if (line.rfind("remove ", 0) == 0) removes.push_back(line.substr(7));
    else others.push_back(line);
  }
  EXPECT_EQ(others, std::vector<std::string>{"put Info@Menu Macro@Report#false"});

  // In the start-up block's order: the third and fourth DME's items follow the first two, the
  // combine items follow the KFX states, and the data-port items come after them.
  std::vector<std::string> ordered;
  const std::string port = "add Info@System Setup Data@FM Data Port Disable@";
  for (const std::string& line : ExpectedBlock1()) {
    // Tested ahead of the filter, which skips put lines. The switch-off thus lands where the
    // start-up block has its switch-on, after the six processor items.
    if (line == "put Info@Menu Macro@Report#true") ordered.push_back("put Info@Menu Macro@Report#false");
    if (line.rfind("add ", 0) != 0 || line == "add Info@Operation Setup Data@Unnecessary Thumbnail" ||
        line.rfind(port, 0) == 0 || (!k5 && line.find("@3D Mode@") != std::string::npos))
      continue;
    if (line == "add Macro@Attachment@All Clear") {
      // Of the sixteen extras, 0 to 3 are the DME3 and DME4 items, placed by the inner loop below;
      // 4 to 15 are the twelve combine items.
      for (size_t i = 4; i < 16; ++i) ordered.push_back("remove " + adds[adds.size() - 16 + i]);
      ordered.push_back("remove Info@System Setup Data@FM Data Port Disable@SWR1");
      ordered.push_back("remove Info@System Setup Data@FM Data Port Disable@SWR2");
    }
    ordered.push_back("remove " + line.substr(4));
    for (const char* dme : {"DME3", "DME4"}) {
      if (line == "add Engineering Setup@Switcher@SDI I/F@DME2")
        ordered.push_back(std::string("remove Engineering Setup@Switcher@SDI I/F@") + dme);
      if (line == "add Engineering Setup@DME@Model@DME2")
        ordered.push_back(std::string("remove Engineering Setup@DME@Model@") + dme);
    }
  }
  EXPECT_EQ(sent, ordered);
  // Sorting has to wait until here, because the loop above reads the extras by their position at
  // the end of adds.
  std::sort(adds.begin(), adds.end());
  std::sort(removes.begin(), removes.end());
  EXPECT_EQ(removes, adds);
  ASSERT_TRUE(server_.WaitForFrameCount(3));
  // Start-up's region requests carry command 4; whatever frames arrive here must carry 2.
  for (const BinaryFrame& f : server_.Frames()) EXPECT_EQ(f.command, 2);
}

TEST_F(Blocks, DeathCommand0And2) {
  const int32_t own = OwnPanelNumber;
  // Differs from the PNL1 of the start-up list, so a removal with a fixed panel number would fail.
  OwnPanelNumber = 2;
  DeathCommand0();
  OwnPanelNumber = own;
  std::vector<std::string> sent = Sent();
  std::vector<std::string> expected = {"put Info@Status Report#false",
                                       "remove Engineering Setup@System@Network Config@List"};
  if (k5) {
    expected.push_back("remove Engineering Setup@System@System Config@Panel Assign");
    expected.push_back("remove Engineering Setup@System@System Config@Switcher Assign");
  }
  expected.push_back("remove Engineering Setup@System@System Config@System Operation Mode@PNL2");
  expected.push_back("remove Engineering Setup@System@System Config@Setup Target");
  expected.push_back("remove Engineering Setup@System@System Config@S-Bus Remote");
  expected.push_back("remove Engineering Setup@System@Install@Unit Config@M/E Split");
  if (!k5) {
    expected.push_back("remove Engineering Setup@System@Install@Unit Config@FC Config");
    expected.push_back("remove Engineering Setup@Panel@Operation@HZN Type");
  }
  expected.push_back("remove KFX@Fx@Channel@Selected");
  expected.push_back("remove KFX@Fx@Channel@Reference");
  // Expected on both builds, while the start-up block sends the matching true with k5 alone.
  expected.push_back("put Info@Initial Read Status#false");
  EXPECT_EQ(sent, expected);
  // No pause and no capability flags: only the start-up block holds the sender.
  EXPECT_TRUE(clock_.Delays().empty());
  DeathCommand2();
  sent = Sent();
  // Twenty lines: one item, two groups of six, then seven diagnosis switches from index 13 for the
  // panel to index 19 for DME4.
  ASSERT_EQ(sent.size(), 1u + 6 + 6 + 7);
  EXPECT_EQ(sent[0], "remove Info@Operation Setup Data@Auto Load");
  EXPECT_EQ(sent[13], "put Info@Self Diagnosis Notice@PNL#false");
  EXPECT_EQ(sent[19], "put Info@Self Diagnosis Notice@DME4#false");
}

TEST(StartupPieces, FlagTextsAndTheProgressPane) {
  // The value 2 shows that a flag need not be exactly 1 to count as true.
  EXPECT_STREQ(BoolString(2), "true");
  EXPECT_STREQ(BoolStringNot(2), "false");
  EXPECT_STREQ(BoolString(0), "false");

  TestScreen screen(true);
  screen.LoadGraphics();
  // A nonzero start value lets the zero below prove that opening the pane resets the counter; 12
  // does the same for arming the timer.
  PassCount = 77;
  InitPopup_Open(0);
  EXPECT_EQ(PassCount, 0u);
  EXPECT_EQ(StartupPhaseActive, 1);
  PaneRecord* pane = Popup_Find(InitPopupId);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->type, static_cast<uint32_t>(PANE_PROGRESS));
  EXPECT_STREQ(pane->title, "Initialize");
  EXPECT_EQ(GetTopPopup(), InitPopupId);

  PassCount = 12;
  InitialCommand_ArmTimer();
  EXPECT_EQ(StartupBlocksArmed, 1);
  EXPECT_EQ(PassCount, 0u);
}

TEST_F(Blocks, FollowUpsSubscribeTheSubAndClipEventLists) {
  // The store's lines for both lists are captured first; the follow-up functions must then send
  // the same ones.
  RegList_SubscribeSub();
  std::vector<std::string> sub = Sent();
  RegList_SubscribeClipEvent();
  std::vector<std::string> clip = Sent();
  InitialCommand_Mp2();
  EXPECT_EQ(Sent(), sub);
  // The timeline asks for its Sub-side regions, each then ended on its own.
  std::vector<uint8_t> subs = {5, 6, 7, 81};
  if (k5) subs.push_back(83);
  subs.push_back(4);
  // A request and an end frame per region: 12 frames with k5, otherwise 10.
  ASSERT_TRUE(server_.WaitForFrameCount(2 * subs.size()));
  std::vector<BinaryFrame> frames = server_.Frames();
  ASSERT_EQ(frames.size(), 2 * subs.size());
  // The requests come first, then the ends in the same order: with six regions, frame 0 asks for
  // region 5 and frame 6 ends it.
  for (size_t i = 0; i < subs.size(); ++i) {
    ExpectRegionRequest(frames[i], subs[i]);
    ExpectRequestEnd(frames[subs.size() + i], std::string(1, static_cast<char>(subs[i])));
  }
  InitialCommand_ClipEvent();
  EXPECT_EQ(Sent(), clip);
}

TEST(StartupPieces, EventPumpTurnsAWheelPressIntoAPlainPressAndTicks) {
  TestScreen screen(false);
  TestClock clock;
  Dispatch_InstallReceivers(&kRecordingReceivers);
  SDL_Event press = {};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_WHEELUP;
  press.button.x = 10;
  press.button.y = 20;
  SDL_PushEvent(&press);
  // The recording may already hold offers, so the test looks at those from this index on.
  size_t first = Offers().size();
  Event_PumpOnce();
  std::vector<std::string> offered = OffersFrom(first, "listeners");
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0], "listeners 2 10,20,0");
  EXPECT_EQ(offered[1].rfind("listeners 1 ", 0), 0u);
  // Takes the recording receivers out again, since the installation would outlast this test.
  Dispatch_InstallReceivers(nullptr);
}

}  // namespace
