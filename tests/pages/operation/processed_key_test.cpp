// The processed-key pages and the rotation table: DME channel states and selection, the partner
// key, the monitor output, rotation values from the server and the rotation buttons, and the page
// rebuild when the switcher aspect changes.
#include "pages/operation/processed_key.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "tests/pages/operation/me_page_harness.h"

namespace {

using namespace me_test;

// A model with processed keys and their partner subscriptions; swmenu4 turns its split model's
// Processed Key page into a layout of its own, so it shows the first layout on model 512.
constexpr int32_t kLarge = build::FourMe ? 512 : 1024;

// Index n - 1 of the result holds the state of button n, so one vector comparison covers the eight
// DME channel buttons.
std::vector<int32_t> States() {
  std::vector<int32_t> out;
  for (int32_t n = 1; n <= 8; ++n) out.push_back(BT_GetState(n));
  return out;
}

// The rows run in order on one global table, and some lean on the row before. "Maybe" expects
// enable 1 and axis 1 because "Xyz" has just set them on the same key, while its own call still
// returns 0 and leaves dirty at 0. Reordering the rows would change what they prove.
TEST(KeyXYAssignTable, ValuesOfTheServerSetAxisAndEnable) {
  struct Case {
    const char* path;
    const char* value;
    int32_t result;
    int32_t bank, key;
    uint32_t enable, axis;
    int32_t dirty;
  } cases[] = {
      {"M/E-3@DSK2@Processed Key@Rotation", "Y", 0, 2, 1, 1, 2, 1},
      {"M/E-3@DSK2@Processed Key@Rotation", "Disable Y", 0, 2, 1, 0, 2, 1},
      {"M/E-3@DSK2@Processed Key@Rotation", "Xyz", 0, 2, 1, 1, 1, 1},
      {"M/E-3@DSK2@Processed Key@Rotation", "Maybe", 0, 2, 1, 1, 1, 0},
      {"PGM/PST@Key8@Processed Key@Rotation", "Disable X", 0, build::FourMe ? 4 : 5, 7, 0, 1, 1},
      {"PGM/PST@DSK1@Processed Key@Rotation", "Not Select", 0, build::FourMe ? 4 : 5, 0, 0, 0, 1},
      {"M/E-4@Key6@Processed Key@Rotation", "X", 0, 3, 5, 1, 1, 1},
  };
  // M/E-n maps to bank n - 1, and Key n and DSK n both map to key n - 1; PGM/PST takes the bank
  // after the last M/E, which is 4 or 5 by build. Axis is 1 for X and 2 for Y. A "Disable" value
  // clears enable but still records the axis, and "Not Select" clears both.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + "#" + c.value);
    // The parser raises this flag and does not lower it, so it is cleared for each row; otherwise
    // the "Maybe" row would see the 1 left by "Xyz".
    KeyXYAssign.dirty = 0;
    EXPECT_EQ(Key_ParseXYAssign(c.path, c.value), c.result);
    EXPECT_EQ(KeyXYAssign.enable[c.bank][c.key], c.enable);
    EXPECT_EQ(KeyXYAssign.axis[c.bank][c.key], c.axis);
    EXPECT_EQ(KeyXYAssign.dirty, c.dirty);
  }
  // A rejected path has to return -1 and also leave the table untouched. Comparing the whole
  // struct with a copy catches a write to any bank or key, which a check of single cells could
  // miss.
  const KeyXYAssignTable before = KeyXYAssign;
  for (const char* path : {"PGM/PST@Key9@Processed Key@Rotation", "M/E-9@Key1@Processed Key@Rotation",
                           "M/E-1@Processed Key@Rotation", "M/E-1@Key0@Processed Key@Rotation", ""}) {
    EXPECT_EQ(Key_ParseXYAssign(path, "X"), -1) << path;
  }
  EXPECT_EQ(Key_ParseXYAssign(nullptr, "X"), -1);
  // By the n - 1 rule M/E-5 would give bank 4, which is PGM/PST's bank in this build, so accepting
  // it would overwrite the rotation of another bank's key.
  if constexpr (build::FourMe) { EXPECT_EQ(Key_ParseXYAssign("M/E-5@Key1@Processed Key@Rotation", "X"), -1); }
  EXPECT_EQ(std::memcmp(&before, &KeyXYAssign, sizeof before), 0);
}

// Each channel takes two digits, the first for the bank and the second for the key counted from 0.
// The result is 2 for the key asked about, 1 for another key and 0 for a free channel. With bank
// 1, key 1, "101136FF..." gives 1, 2, 1, 0. Text after a comma is ignored, and a lone last digit
// such as the F of "10F" counts as free.
TEST(DmeChannelStatus, PairsNameTheKeyOfEachChannelAndMissingOnesAreFree) {
  struct Case {
    const char* value;
    int32_t bank, key;
    std::vector<int32_t> states;
  } cases[] = {
      {"10FFFFFFFFFFFFFF", 1, 0, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"10FF", 1, 0, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"101136FF0700FFFF,255", 1, 1, {1, 2, 1, 0, 1, 1, 0, 0}},
      {"0710FFFFFFFFFFFF", 0, 7, {2, 1, 0, 0, 0, 0, 0, 0}},
      {"1", 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"10F", 1, 0, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"10,1F", 1, 0, {2, 0, 0, 0, 0, 0, 0, 0}},
      {"", 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The 9 is no valid result, so a channel that the parser fails to write shows up. Short values
    // such as "" or "10FF" must still fill all eight entries.
    int32_t states[ME_DME_CHANNELS] = {9, 9, 9, 9, 9, 9, 9, 9};
    ProcKey_ParseDmeStatus(c.value, c.bank, c.key, states);
    EXPECT_EQ(std::vector<int32_t>(states, states + ME_DME_CHANNELS), c.states) << c.value;
  }
}

class ProcessedKeyPages : public MePageTest {};

TEST_F(ProcessedKeyPages, ChannelsOverrideAndPartnerOfTheProcessedKeyPage) {
  Model(kLarge);
  // In these page ids the second hex digit is the M/E and the third the key, while the last digits
  // pick the sub-page. 0x11150000 is therefore M/E-1 Key1, and 0x12350003 is sub-page 3 of M/E-2
  // Key3. The item paths pushed in a test must name the same key as its page.
  ASSERT_EQ(Show(0x11150000), 0x11150000u);
  const std::vector<std::string> entry = Sent();
  for (const char* line : {"add M/E-1@Key1@Processed Key@DME Status", "add M/E-1@Key2@Processed Key@Resizer",
                           "add M/E-1@Key2@Processed Key@Rszr Combine"})
    EXPECT_TRUE(Has(entry, line)) << line;

  Push("M/E-1@Key1@Processed Key@DME Status#10FFFFFFFFFFFFFF");
  // The button states use other numbers than the parser does: 3 is this key's own channel, 2 a
  // free one and 1 a channel held by another key. The pair 12 in the next push names Key3 of
  // M/E-1, so button 1 goes from 3 to 1.
  EXPECT_EQ(States(), (std::vector<int32_t>{3, 2, 2, 2, 2, 2, 2, 2}));
  Push("M/E-1@Key1@Processed Key@DME Status#12FF");
  EXPECT_EQ(States(), (std::vector<int32_t>{1, 2, 2, 2, 2, 2, 2, 2}));

  // The result is dropped on purpose: the call empties the record of local posts, so the checks
  // below see just what the touches cause.
  LocalPosts();
  Touch(150, 480);  // Override
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@KeyX@Processed Key@Override#true"));
  // Override is a one-shot mode. The first touch of a channel sends the Override item and switches
  // the mode off again, so the second touch of the same channel, with nothing else changed, sends
  // a plain DME Select.
  Touch(540, 300);  // DME 3
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key1@Processed Key@Override@DME3#true"));
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@KeyX@Processed Key@Override#false"));
  Touch(540, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key1@Processed Key@DME Select@DME3#true"));
  // The third pair, 10, now gives channel 3 to this key. The same touch then sends false instead
  // of true, so the value sent follows the status from the server and not the last touch.
  Push("M/E-1@Key1@Processed Key@DME Status#FFFF10FFFFFFFFFF");
  Touch(540, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key1@Processed Key@DME Select@DME3#false"));

  // Button 22 (Rszr Combine) is greyed by either of the partner's two values, button 16 (Resizer)
  // by the partner's combine alone. The values are switched off one at a time to show that
  // clearing the combine does not release 22 while the partner's resizer still holds it.
  Push("M/E-1@Key2@Processed Key@Resizer#true");
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  Push("M/E-1@Key2@Processed Key@Rszr Combine#true");
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(16), BT_GREYED);
  Push("M/E-1@Key2@Processed Key@Rszr Combine#false");
  EXPECT_EQ(BT_GetInhibit(16), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED) << "the partner's resizer is still on";
  Push("M/E-1@Key2@Processed Key@Resizer#false");
  EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);

  // Moving to another page must remove what the entry added. An item left behind would keep the
  // server's updates coming for a page that is no longer shown.
  Show(0x11120000);
  const std::vector<std::string> leaving = Sent();
  for (const char* line : {"remove M/E-1@Key1@Processed Key@DME Status", "remove M/E-1@Key2@Processed Key@Resizer",
                           "remove M/E-1@Key2@Processed Key@Rszr Combine"})
    EXPECT_TRUE(Has(leaving, line)) << line;
}

// The hidden buttons are Resizer, Rszr Combine and the ones that lead to Resizer Process,
// Border/Crop and Enhanced Effect. The partner's values serve only to grey resizer buttons here,
// so a model without them must not subscribe to anything below Key2.
TEST_F(ProcessedKeyPages, ModelsWithoutResizerHideItsButtonsAndSubscribeNoPartner) {
  Model(8);
  ASSERT_EQ(Show(0x11150000), 0x11150000u);
  for (int32_t id : {16, 17, 18, 22, 53}) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;
  EXPECT_TRUE(Starting(Sent(), "add M/E-1@Key2@").empty());
}

// The two models share the page logic but not the item they send. The large one puts the channel
// number to the key's own Monitor item, while the compact one puts two values to the Engineering
// Setup output item. Both subscribe to both items.
TEST_F(ProcessedKeyPages, MonitorSetThenADmeChannelSetsTheMonitor) {
  for (int32_t model : {kCompact, kLarge}) {
    SCOPED_TRACE(model);
    Model(model);
    ASSERT_EQ(Show(0x11150001), 0x11150001u);
    const std::vector<std::string> entry = Sent();
    for (const char* item : {"M/E-1@Key1@Processed Key@DME Status", "Engineering Setup@DME@Output@Monitor Output@DME1",
                             "M/E-1@Key1@Processed Key@Monitor"})
      EXPECT_TRUE(Has(entry, std::string("add ") + item)) << item;
    if (model == kCompact) {
      for (int32_t n = 3; n <= 8; ++n) EXPECT_EQ(BT_GetInhibit(n), BT_HIDDEN) << n;
    }
    EXPECT_EQ(BT_GetInhibit(49), BT_GREYED) << "every channel free";

    // Channel 2 belongs to the pair 21, which is not this page's key (that would be 10). One
    // channel in use by any key is thus enough to release Monitor Set, but the channel button
    // itself stays grey until Monitor Set is on.
    Push("M/E-1@Key1@Processed Key@DME Status#FF21FFFFFFFFFFFF");
    EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
    EXPECT_EQ(BT_GetInhibit(2), BT_GREYED) << "released only while Monitor Set is on";
    EXPECT_EQ(BT_GetInhibit(1), BT_GREYED) << "a free channel";
    Touch(150, 480);  // Monitor Set
    EXPECT_EQ(BT_GetInhibit(2), BT_RELEASED);
    Sent();
    Touch(440, 300);  // DME 2
    // The lists are compared whole, so an extra put, a missing one or the compact model's two puts
    // in the other order would fail.
    const std::vector<std::string> puts = Starting(Sent(), "put ");
    if (model == kCompact)
      EXPECT_EQ(puts, (std::vector<std::string>{"put Engineering Setup@DME@Output@Monitor Output@DME1#0,4,1",
                                                "put Engineering Setup@DME@Output@Monitor Output@DME1#1,1,1"}));
    else
      EXPECT_EQ(puts, std::vector<std::string>{"put M/E-1@Key1@Processed Key@Monitor#2"});
    EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@KeyX@Processed Key@Monitor Set#false"));
    EXPECT_EQ(BT_GetInhibit(2), BT_GREYED);

    // The touch has only sent a request. The button shows the monitor once the server's value
    // comes back, so the test plays that answer itself.
    if (model == kCompact) {
      Push("Engineering Setup@DME@Output@Monitor Output@DME1#0,4,1");
      Push("Engineering Setup@DME@Output@Monitor Output@DME1#1,1,1");
    } else {
      Push("M/E-1@Key1@Processed Key@Monitor#2");
      // There are eight channels, so 9 names none. The value must be passed over, leaving channel
      // 2 marked as the monitor in the check below.
      Push("M/E-1@Key1@Processed Key@Monitor#9");
    }
    EXPECT_EQ(BT_GetState(2), BT_STATE_OTHER) << "channel 2 is the monitor";
    Push("M/E-1@Key1@Processed Key@DME Status#FFFFFFFFFFFFFFFF");
    EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  }
}

// Model 512 leaves the DME channels of M/E-4's MP2-side keys (Key5 to Key8) to the panel: the
// Processed Key and Monitor pages there grey their channel buttons; the main side keeps them.
TEST_F(ProcessedKeyPages, Model512GreysTheChannelsOfMe4sMp2SideKeys) {
  // The globals are set by hand after Model, because the page reads the panel's M/E assignment
  // from them. Row 0 is given M/E-4, with pages 0x85... standing for its MP2 side and 0x81... for
  // its main side.
  Model(512);
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[4] = 1;
  PanelMeAssign[0] = 4;
  PanelMp2Assign[0] = 2;  // the panel row works both sides
  const std::string free_channels = "M/E-1@Key1@Processed Key@DME Status#FFFFFFFFFFFFFFFF";
  // Used channels are needed here because Monitor Set is grey on any side when every channel is
  // free. With channels in use, a grey button can come only from the MP2-side rule.
  const std::string used_channels = "M/E-1@Key1@Processed Key@DME Status#4041FFFFFFFFFFFF";
  for (uint32_t page : {0x85150000u, 0x85450000u, 0x81150000u}) {
    SCOPED_TRACE(page);
    const bool greyed = (page >> 24) == 0x85;
    ASSERT_EQ(Show(page), page);
    Push(used_channels);
    for (int32_t id : {1, 2, 3, 8, 49, 50}) EXPECT_EQ(BT_GetInhibit(id), greyed ? BT_GREYED : BT_RELEASED) << id;
    const uint32_t monitor = page + 1;
    ASSERT_EQ(Show(monitor), monitor);
    Push(used_channels);
    EXPECT_EQ(BT_GetInhibit(49), greyed ? BT_GREYED : BT_RELEASED) << "Monitor Set";
    // Frees the channels again, so that the buttons released in the next round owe nothing to the
    // status pushed in this one.
    Push(free_channels);
  }
}

// The value is pushed for DSK2 but the page belongs to Key2. Both names share key index 1 of the
// table, so the page shows Y enabled. The push comes before the page is shown, which proves that
// the table is kept without it.
TEST_F(ProcessedKeyPages, RotationFromTheServerLightsTheRotationPage) {
  Model(kLarge);
  // swmenu4's model 512 has M/E-3 too.
  Push("M/E-3@DSK2@Processed Key@Rotation#Y");
  EXPECT_EQ(KeyXYAssign.enable[2][1], 1u);
  EXPECT_EQ(KeyXYAssign.axis[2][1], 2u);
  ASSERT_EQ(Show(0x13250006), 0x13250006u);
  Push("M/E-3@Key2@Processed Key@Resizer#true");
  LocalPosts();
  // Raising the flag by hand makes the next tick post the three rotation items whether or not the
  // push's own flag has been used up already. The tick lowers it again; if it stayed up, the items
  // would be posted on each tick.
  KeyXYAssign.dirty = 1;
  Tick();
  EXPECT_EQ(LocalPosts(), (std::vector<std::string>{"LOCAL@Processed Key@X Rotation#false",
                                                    "LOCAL@Processed Key@Y Rotation#true",
                                                    "LOCAL@Processed Key@Rotation@Enable#true"}));
  EXPECT_EQ(KeyXYAssign.dirty, 0);
  EXPECT_EQ(BT_GetInhibit(19), BT_RELEASED);
  Sent();
  Touch(350, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-3@Key2@Processed Key@Rotation#X"));
  // The rotation stays enabled in the table, yet the buttons go grey: they need the key's resizer
  // as well as a table entry.
  Push("M/E-3@Key2@Processed Key@Resizer#false");
  Tick();
  for (int32_t id : {19, 20, 49}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;

  // Values that name no key, or no rotation, leave the table alone.
  const KeyXYAssignTable before = KeyXYAssign;
  Push({"PGM/PST@Key9@Processed Key@Rotation#X", "M/E-3@DSK2@Processed Key@Rotation#Maybe"});
  EXPECT_EQ(std::memcmp(&before, &KeyXYAssign, sizeof before), 0);
}

// The enable button must remember the axis while rotation is off. "Disable Y" leaves axis 2 with
// enable 0, so the next touch sends "Y" again; if the axis were lost with the enable, there would
// be nothing to send back.
TEST_F(ProcessedKeyPages, CompactModelRotationEnableDisablesTheKeysAxis) {
  Model(kCompact);
  Push("M/E-1@Key2@Processed Key@Rotation#Y");
  Show(0x11250000);
  ASSERT_EQ(ShownRecord(), 0x11250100u) << "the compact model's layout";
  EXPECT_EQ(LabelOf(21), "Rotation\nEnable");
  Sent();
  Touch(540, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key2@Processed Key@Rotation#Disable Y"));
  LocalPosts();
  Push("M/E-1@Key2@Processed Key@Rotation#Disable Y");
  Tick();  // the next tick shows rotation off: X and Y greyed
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Processed Key@Rotation@Enable#false"));
  EXPECT_EQ(BT_GetInhibit(19), BT_GREYED);
  Touch(540, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key2@Processed Key@Rotation#Y"));
  // Keys 3 and 4 of the main side have DME 1, DME 2, Override and Monitor only.
  Show(0x11350000);
  ASSERT_EQ(ShownRecord(), 0x11350100u);
  // Reading the ids from the button table, and not asking for known ids, also catches a button
  // that should not be in this layout.
  std::vector<int32_t> ids;
  for (int32_t n = 0; n < BTObjectCount; ++n) ids.push_back(BTObjects[n].id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 49, 50}));
}

// A changed aspect only asks for the page again, through RequestedPageId; the rebuild itself
// happens in the next Pass. The test therefore looks at the request first and at the sent lines
// afterwards.
TEST_F(ProcessedKeyPages, AChangedSwitcherAspectRebuildsThePage) {
  ActivateSwitcher(512);
  // These are assertions, not expectations, because the next lines read record 0, which has to
  // exist.
  ASSERT_GE(ActiveSwrCount, 1);
  ASSERT_EQ(SwrModelType, 512);
  const std::string name = SwrRecords[0].name;
  for (uint32_t page : {0x11150000u, 0x11150002u}) {
    SCOPED_TRACE(page);
    // The first push sets the starting aspect, so that the same push after Show is a true repeat
    // and has to leave RequestedPageId at 0.
    Push(SwitcherAspectItem(name));
    RequestedPageId = 0;
    ASSERT_EQ(Show(page), page);
    Sent();
    Push(SwitcherAspectItem(name));
    EXPECT_EQ(RequestedPageId, 0u) << "no aspect word changed";
    Push(SwitcherAspectItem(name, 0));
    EXPECT_EQ(SwrAspectFlags[0], 1);
    EXPECT_EQ(RequestedPageId, page);
    Pass();
    EXPECT_EQ(CurrentPageId, page);
    const std::vector<std::string> rebuild = Sent();
    const std::string partner = "M/E-1@Key2@Processed Key@Rszr Combine";
    // The vector's size stands for "not found". The loop keeps the first remove and the last add.
    // A missing remove makes removed equal to size, so it cannot be less than added; a missing add
    // is caught by the second check.
    size_t removed = rebuild.size(), added = rebuild.size();
    for (size_t i = 0; i < rebuild.size(); ++i) {
      if (rebuild[i] == "remove " + partner && removed == rebuild.size()) removed = i;
      if (rebuild[i] == "add " + partner) added = i;
    }
    EXPECT_LT(removed, added) << "the page's removes, then its adds";
    EXPECT_LT(added, rebuild.size());
    EXPECT_EQ(RequestedPageId, 0u);
  }
}

// Every button of the processed-key pages whose buttons a fresh page leaves free, touched once on
// M/E-2 Key3 of a model with processed keys: the line it sends or the page it asks for, and its
// knobs. The resizer, crop, border, shadow, mosaic and mask knobs are the special knobs'.
TEST_F(ProcessedKeyPages, EveryButtonSendsItsItemAndBringsItsKnobs) {
  constexpr uint32_t kInt = 16;
  const std::string pk = "M/E-2@Key3@Processed Key@";
  const std::string resizer = pk + "Resizer Process@", crop = pk + "Border/Crop@", enhanced = pk + "Enhanced Effect@";
  const std::string mask = pk + "Mask@";
  // Gives knobs by label alone with an empty item, for rows where just the set of labels is
  // listed.
  const auto any = [](std::initializer_list<const char*> labels) {
    std::vector<KnobWant> out;
    for (const char* l : labels) out.push_back({l, ""});
    return out;
  };
  // The eight channel rows differ only by their number, so a loop makes them and the rest of the
  // page is appended below. A row holds the button id, the line it sends, the page it asks for (0
  // for none) and its knobs.
  std::vector<ButtonWant> processed;
  for (int32_t n = 1; n <= 8; ++n)
    processed.push_back({n, Put(pk + "DME Select@DME" + std::to_string(n), "true"), 0, {}});
  const std::vector<ButtonWant> processed_rest = {
      {16, Put(pk + "Resizer", "true"), 0, {}, true},
      {22, Put(pk + "Rszr Combine", "true"), 0, {}},
      {17, "", 0x12350003, {}},
      {18, "", 0x12350002, {}},
      {49, "", 0, {}},
      {50, "", 0x12350001, {}},
      {51, Put(pk + "Ext Proc Key", "true"), 0, {}},
      {52, Put(pk + "FM Feed", "true"), 0, {}},
      {53, "", 0x12350004, {}},
      {54, "", 0x12350006, {}},
  };
  processed.insert(processed.end(), processed_rest.begin(), processed_rest.end());
  // The video and key modes are separate items with buttons of their own. The three adaptive
  // choices bring a Mode knob; Field and Frame bring none.
  const std::vector<ButtonWant> resizer_rows = {
      {16, Put(pk + "Resizer", "true"), 0, {}, true},
      {17, Put(resizer + "Video Field/Frame Mode", "Adaptive Y/C"), 0, {{"Mode", "", 1, 4, kInt}}},
      {18, Put(resizer + "Video Field/Frame Mode", "Adaptive Y"), 0, {{"Mode", "", 1, 4, kInt}}},
      {19, Put(resizer + "Video Field/Frame Mode", "Field"), 0, {}},
      {20, Put(resizer + "Video Field/Frame Mode", "Frame"), 0, {}},
      {33, Put(resizer + "Key Field/Frame Mode", "Adaptive"), 0, {{"Mode", "", 1, 4, kInt}}},
      {34, Put(resizer + "Key Field/Frame Mode", "Field"), 0, {}},
      {35, Put(resizer + "Key Field/Frame Mode", "Frame"), 0, {}},
      {49, Put(resizer + "Interpolation Mode", "Multi"), 0, {}},
      {50, Put(resizer + "Interpolation Mode", "Linear"), 0, {}},
      {51, Put(resizer + "Filter Mode", "Mode1"), 0, {}},
      {52, Put(resizer + "Filter Mode", "Mode2"), 0, {}},
      {54, Put(resizer + "Filter Mode", "Mode3"), 0, {}},
      {36, "", 0x12350002, {}},
      {37, "", 0x12350004, {}},
      {38, "", 0x12350006, {}},
  };
  // Buttons 49 to 53 send nothing and open no page. Touching one only brings the three colour
  // knobs, so those rows have an empty line and page 0.
  const std::vector<ButtonWant> crop_rows = {
      {17, Put(pk + "Resizer", "true"), 0, {}, true},
      {18, Put(crop + "Crop", "true"), 0, {}, true},
      {19, Put(crop + "Edge Soft", "true"), 0, any({"Soft"})},
      {33, Put(crop + "Border", "true"), 0, {}, true},
      {34, Put(crop + "Border Mode", "Flat Color"), 0, {}},
      {35, Put(crop + "Border Mode", "Beveled Light Edge"), 0, {}},
      {36, Put(crop + "Border Mode", "Beveled Color Edge"), 0, {}},
      {37, Put(crop + "Border Soft", "true"), 0, {}, true},
      {49, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {50, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {51, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {52, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {53, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {20, "", 0x12350004, {}},
      {21, "", 0x12350003, {}},
      {22, "", 0x12350006, {}},
  };
  const std::vector<ButtonWant> enhanced_rows = {
      {16, Put(pk + "Resizer", "true"), 0, {}, true},
      {18, Put(pk + "Rszr Combine", "true"), 0, {}},
      {19, Put(enhanced + "Wide Key Border", "true"), 0, any({"H", "V", "All", "Soft", "Density"})},
      {20, Put(enhanced + "Outline", "true"), 0, {}},
      {21, Put(enhanced + "Border Color", "true"), 0, {}},
      {22, Put(enhanced + "Drop Shadow", "true"), 0, {}, true},
      {33, Put(enhanced + "Edge Enhance", "true"), 0, any({"H", "V", "All"})},
      {34, Put(enhanced + "Mosaic", "true"), 0, {}, true},
      {35, Put(enhanced + "Relief", "true"), 0, any({"Size", "Aspect", "Gain", "Angle"})},
      {49, Put(enhanced + "Defocus", "true"), 0, any({"H", "V", "All"})},
      {50, Put(enhanced + "Clean Defocus", "true"), 0, {}},
      {51, Put(enhanced + "Defocus Mode", "Video/Key"), 0, {}},
      {52, Put(enhanced + "Defocus Mode", "Video"), 0, {}},
      {53, Put(mask + "Mask", "true"), 0, {}, true},
      {36, "", 0x12350002, {}},
      {37, "", 0x12350003, {}},
      {38, "", 0x12350006, {}},
      {54, "", 0x12350005, {}},
  };
  // Buttons 51 and 52 write the same Rotation item with opposite values, and the value decides
  // which knob appears: Angle for false, Speed for true.
  const std::vector<ButtonWant> mask_rows = {
      {16, Put(pk + "Resizer", "true"), 0, {}, true},
      {18, Put(pk + "Rszr Combine", "true"), 0, {}},
      {33, Put(mask + "Mask", "true"), 0, {}},
      {34, Put(mask + "Mask Source", "Box"), 0, {}, true},
      {35, Put(mask + "Mask Source", "Circle"), 0, {}, true},
      {36, Put(mask + "Invert", "true"), 0, {}},
      {51, Put(mask + "Rotation", "false"), 0, {{"Angle", mask + "Box/Circle@Angle", -8, 8}}},
      {52, Put(mask + "Rotation", "true"), 0, {{"Speed", mask + "Box/Circle@Speed", -100, 100}}},
  };
  struct Page {
    uint32_t id;
    const std::vector<ButtonWant>* rows;
  } pages[] = {
      {0x12350000, &processed}, {0x12350003, &resizer_rows}, {0x12350002, &crop_rows},
      {0x12350004, &enhanced_rows}, {0x12350005, &mask_rows},
  };
  for (const Page& p : pages) {
    // swmenu4 has no Mask page but on M/E-1 Key1 of its large model.
    if (build::FourMe && p.id == 0x12350005) continue;
    SCOPED_TRACE(std::to_string(p.id & 0xFF));
    // Each page starts from a reset model, since the touches on the previous page have already
    // asked for values of the same key, such as its Resizer.
    ResetModel();
    Model(kLarge);
    ASSERT_EQ(Show(p.id), p.id);
    // Show may end on a record other than the id asked for, as the compact model does with
    // 0x11250100. The rows are written for the page's own layout, so this must match before any
    // button is touched.
    ASSERT_EQ(ShownRecord(), p.id);
    ExpectButtons(*p.rows);
  }
}

// The compact model has no interpolation modes: Resizer Process hides Multi and Linear.
TEST_F(ProcessedKeyPages, ResizerProcessOfTheCompactModelHidesTheInterpolationModes) {
  for (int32_t model : {kCompact, kLarge}) {
    SCOPED_TRACE(model);
    Model(model);
    ASSERT_EQ(Show(0x11150003), 0x11150003u);
    // Comparing two booleans checks both directions at once: the buttons must be hidden on the
    // compact model and must not be hidden on the large one.
    for (int32_t id : {49, 50}) EXPECT_EQ(BT_GetInhibit(id) == BT_HIDDEN, model == kCompact) << id;
    EXPECT_NE(BT_GetInhibit(51), BT_HIDDEN);
  }
}

// Resizer Process greys the modes the switcher's signal format cannot run.
TEST_F(ProcessedKeyPages, ResizerProcessGreysTheModesTheSignalFormatCannotRun) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 greys other button sets";
  // The greyed lists are compared in order, so the cases must list their ids in the order used
  // here.
  const std::vector<int32_t> ids = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54};
  struct Case {
    const char* what;
    int32_t model, format;
    std::vector<int32_t> greyed;
  } cases[] = {
      {"480i", kLarge, FORMAT_480I, {}},
      {"576i", kLarge, FORMAT_576I, {}},
      {"720p", kLarge, FORMAT_720P, {17, 18, 19, 33, 34}},
      {"1080PsF", kLarge, FORMAT_1080PSF, {17, 18, 19, 33, 34}},
      {"1080p", kLarge, FORMAT_1080P, {17, 18, 19, 33, 34}},
      {"1080i", kLarge, FORMAT_1080I, {17, 18, 20, 33, 35}},
      {"1080i on the compact model", 256, FORMAT_1080I, {}},
      {"no format", kLarge, FORMAT_NONE, ids},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModel();
    Model(c.model, true);
    SwrFormat = c.format;
    ASSERT_EQ(Show(0x12110000), 0x12110000u);  // the page is built anew, not kept
    ASSERT_EQ(Show(0x12150003), 0x12150003u);
    std::vector<int32_t> greyed;
    for (int32_t id : ids)
      if (BT_GetInhibit(id) == BT_GREYED) greyed.push_back(id);
    EXPECT_EQ(greyed, c.greyed);
  }
  // Without a switcher no format counts.
  ResetModel();
  // 720p would grey five buttons with a switcher present, as in the table above, so finding none
  // greyed shows that the format is not looked at without one.
  Model(kLarge, false);
  SwrFormat = FORMAT_720P;
  ASSERT_EQ(Show(0x12110000), 0x12110000u);
  ASSERT_EQ(Show(0x12150003), 0x12150003u);
  for (int32_t id : ids) EXPECT_NE(BT_GetInhibit(id), BT_GREYED) << id;
}

// The compact model's Enhanced Effect keeps the resizer, defocus, mosaic and the other pages.
TEST_F(ProcessedKeyPages, CompactModelEnhancedEffectKeepsTheDefocusButtons) {
  Model(kCompact);
  ASSERT_EQ(Show(0x12150004), 0x12150004u);
  std::vector<int32_t> hidden;
  for (int32_t id : {16, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
    if (BT_GetInhibit(id) == BT_HIDDEN) hidden.push_back(id);
  EXPECT_EQ(hidden, (std::vector<int32_t>{18, 19, 20, 21, 22, 33, 35, 53, 54}));
  EXPECT_EQ(CaptionOf(51), "Defocus Mode");
  EXPECT_EQ(CaptionOf(52), "Defocus Mode");
}

// The Mask page frees its shape buttons only while the mask is on and nothing blocks it, and Mask
// itself only while the effects leave the mask free.
TEST_F(ProcessedKeyPages, MaskPageFollowsTheMaskAndTheEffectsThatBlockIt) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has the Mask page on M/E-1 Key1 of its large model only";
  Model(kLarge);
  ASSERT_EQ(Show(0x12350005), 0x12350005u);
  const std::string pk = "M/E-2@Key3@Processed Key@";
  const std::vector<int32_t> shape = {34, 35, 36, 51, 52};
  const auto greyed = [](const std::vector<int32_t>& ids) {
    std::vector<int32_t> out;
    for (int32_t id : ids)
      if (BT_GetInhibit(id) == BT_GREYED) out.push_back(id);
    return out;
  };
  // This is a full set of conditions that frees the mask: resizer and combine on, mosaic on, and
  // the defocus mode on Video. Starting from it lets each later push take away one condition.
  Push({pk + "Resizer#true", pk + "Rszr Combine#true", pk + "Enhanced Effect@Mosaic#true",
        pk + "Enhanced Effect@Defocus Mode#Video", pk + "Mask@Mask#true"});
  EXPECT_EQ(greyed({33}), std::vector<int32_t>{});
  EXPECT_EQ(greyed(shape), std::vector<int32_t>{});
  Push(pk + "Mask@Mask#false");
  EXPECT_EQ(greyed(shape), shape);
  // The mask is switched on again first, so the shape buttons can be grey only because of
  // Video/Key. That mode greys the Mask button too, which a mask that is merely off does not need.
  Push({pk + "Mask@Mask#true", pk + "Enhanced Effect@Defocus Mode#Video/Key"});
  EXPECT_EQ(greyed({33}), std::vector<int32_t>{33});
  EXPECT_EQ(greyed(shape), shape);
}

// The partner key's Resizer and Rszr Combine on each sub-page of M/E-1 Key1 (its partner is Key2):
// which of the Resizer (16), Border/Crop's Resizer (17) and Dual Rszr Effect (18) buttons each greys.
TEST_F(ProcessedKeyPages, ThePartnersResizerAndCombineGreyEachSubPagesOwnButtons) {
  // The same id means different things on these pages: 17 is the Resizer on Border/Crop but an
  // adaptive mode on Resizer Process, and 18 is Crop on Border/Crop. An empty or short list
  // therefore also checks that the partner leaves those other buttons alone.
  Model(kLarge);
  const std::string partner = "M/E-1@Key2@Processed Key@";
  struct Case {
    uint32_t page;
    std::vector<int32_t> by_resizer, by_combine;
  };
  const Case cases[] = {
      {0x11150003, {}, {16}},       // Resizer Process
      {0x11150002, {}, {17}},       // Border/Crop
      {0x11150004, {18}, {16, 18}}, // Enhanced Effect
      {0x11150005, {18}, {16, 18}}, // Mask
  };
  const auto greyed = [] {
    std::vector<int32_t> out;
    for (int32_t id : {16, 17, 18})
      if (BT_GetInhibit(id) == BT_GREYED) out.push_back(id);
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_EQ(Show(c.page), c.page);
    const std::vector<std::string> entry = Sent();
    EXPECT_TRUE(Has(entry, "add " + partner + "Resizer"));
    EXPECT_TRUE(Has(entry, "add " + partner + "Rszr Combine"));
    // Nothing may be grey before the partner's values arrive, or the checks below could not tell
    // what caused it. Each value is switched off again before the next one is tried, which keeps
    // the two effects apart.
    ASSERT_EQ(greyed(), std::vector<int32_t>{});
    Push(partner + "Resizer#true");
    EXPECT_EQ(greyed(), c.by_resizer);
    Push(partner + "Resizer#false");
    EXPECT_EQ(greyed(), std::vector<int32_t>{});
    Push(partner + "Rszr Combine#true");
    EXPECT_EQ(greyed(), c.by_combine);
    Push(partner + "Rszr Combine#false");
    EXPECT_EQ(greyed(), std::vector<int32_t>{});
  }
  if constexpr (build::FourMe) {
    // swmenu4's split model has the partner too, as the five-M/E family's does.
    Model(kSplit);
    for (uint32_t page : {0x11150003u, 0x11150002u, 0x11150004u}) {
      SCOPED_TRACE(page);
      ASSERT_EQ(Show(page), page);
      const std::vector<std::string> entry = Sent();
      EXPECT_TRUE(Has(entry, "add " + partner + "Resizer"));
      EXPECT_TRUE(Has(entry, "add " + partner + "Rszr Combine"));
    }
  }
}

// The Enhanced Effect page's buttons by the key's effects: Video/Key and Video (51, 52) while the
// crop is free; Mask (53) while the mask is; the compact model's Defocus and Clean Defocus (49, 50)
// by the resizer, the rotation and the defocus.
TEST_F(ProcessedKeyPages, EnhancedEffectButtonsFollowTheKeysEffects) {
  struct Case {
    const char* what;
    bool compact;
    std::vector<std::string> values;  // below <bank>@<key>@Processed Key@
    std::vector<int32_t> greyed;      // of 49 to 53 (the compact model hides 53)
  };
  const Case cases[] = {
      {"mosaic on the resizer, dual, Video", false,
       {"Resizer#true", "Rszr Combine#true", "Enhanced Effect@Mosaic#true", "Enhanced Effect@Defocus#false",
        "Enhanced Effect@Defocus Mode#Video"},
       {}},
      {"neither mosaic nor defocus: the crop is blocked", false,
       {"Resizer#true", "Rszr Combine#true", "Enhanced Effect@Mosaic#false", "Enhanced Effect@Defocus#false",
        "Enhanced Effect@Defocus Mode#Video"},
       {51, 52, 53}},
      {"defocus without dual: the mask is blocked", false,
       {"Resizer#true", "Rszr Combine#false", "Enhanced Effect@Mosaic#false", "Enhanced Effect@Defocus#true",
        "Enhanced Effect@Defocus Mode#Video"},
       {53}},
      {"Video/Key blocks the mask", false,
       {"Resizer#true", "Rszr Combine#true", "Enhanced Effect@Mosaic#true", "Enhanced Effect@Defocus#false",
        "Enhanced Effect@Defocus Mode#Video/Key"},
       {53}},
      {"no resizer", false,
       {"Resizer#false", "Rszr Combine#true", "Enhanced Effect@Mosaic#true", "Enhanced Effect@Defocus#true",
        "Enhanced Effect@Defocus Mode#Video"},
       {51, 52, 53}},
      {"compact: defocus on the resizer", true,
       {"Resizer#true", "Enhanced Effect@Mosaic#false", "Enhanced Effect@Defocus#true"},
       {}},
      {"compact: no defocus", true,
       {"Resizer#true", "Enhanced Effect@Mosaic#true", "Enhanced Effect@Defocus#false"},
       {50, 51, 52}},
      {"compact: no resizer", true,
       {"Resizer#false", "Enhanced Effect@Mosaic#false", "Enhanced Effect@Defocus#true"},
       {49, 50, 51, 52}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model(c.compact ? kCompact : kLarge);
    // The page and the path prefix must name the same key. The large model uses Key3 and the
    // compact one Key1.
    const uint32_t page = c.compact ? 0x12150004 : 0x12350004;
    const std::string pk = c.compact ? "M/E-2@Key1@Processed Key@" : "M/E-2@Key3@Processed Key@";
    ASSERT_EQ(Show(page), page);
    // The values go in as one batch, and the case names each value its rule uses, so nothing left
    // from the case before decides the result.
    std::vector<std::string> lines;
    for (const std::string& v : c.values) lines.push_back(pk + v);
    Push(lines);
    std::vector<int32_t> greyed;
    for (int32_t id : {49, 50, 51, 52, 53})
      if (BT_GetInhibit(id) == BT_GREYED) greyed.push_back(id);
    EXPECT_EQ(greyed, c.greyed);
  }
  // The compact model with the key's rotation enabled: the crop is blocked, Defocus greyed; the
  // page reads the rotation at the tick after the table changed.
  Model(kCompact);
  ASSERT_EQ(Show(0x12150004), 0x12150004u);
  Push({"M/E-2@Key1@Processed Key@Resizer#true", "M/E-2@Key1@Processed Key@Enhanced Effect@Defocus#true"});
  ASSERT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Push("M/E-2@Key1@Processed Key@Rotation#X");
  Tick();
  for (int32_t id : {49, 50}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  // Buttons 51 and 52 are checked only after another value has arrived; straight after the tick
  // the test looks at 49 and 50 alone. Mosaic off is a handy value for this, as it does not free
  // anything on the compact model.
  Push("M/E-2@Key1@Processed Key@Enhanced Effect@Mosaic#false");
  for (int32_t id : {49, 50, 51, 52}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  // The table keeps axis 1 here with enable 0. The release shows that the page goes by the enable
  // flag and not by whether an axis is recorded.
  Push("M/E-2@Key1@Processed Key@Rotation#Disable X");
  Tick();
  for (int32_t id : {49, 50}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
}

}  // namespace
