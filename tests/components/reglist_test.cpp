// The register-list store fed by the scripted menu server through the dispatcher: value formats,
// register ranges, inactive DME channels, notification, masks, subscriptions and the DME refresh.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "components/reglist.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/settings.h"
#include "core/listeners.h"
#include "tests/components/pane_support.h"

using namespace pane_test;

namespace {

// Region numbers follow one sequence: banks, Sub banks, User1-8, DME1-8, Dev1-12, P-Bus, GPI,
// MACRO. With six banks (five M/Es and P/P) kMe1Sub is 6, kUser1 12, kDme1 20, kDev1 28 and kPBus
// 40; with five banks they are 5, 10, 18, 26 and 38.
constexpr int32_t kMe1 = 0, kMe2 = 1;
constexpr int32_t kMe1Sub = REGLIST_BANKS;
constexpr int32_t kUser1 = 2 * REGLIST_BANKS;
constexpr int32_t kDme1 = kUser1 + 8;
constexpr int32_t kDev1 = kDme1 + 8;
constexpr int32_t kPBus = kDev1 + 12;

// A list value of n comma-separated fields: the given ones first, the rest empty.
std::string Fields(std::vector<std::string> given, int32_t n) {
  std::string out;
  // n fields give n - 1 commas: Fields({"5", "S"}, 4) is "5,S,,". Given fields beyond n are
  // dropped.
  for (int32_t i = 0; i < n; ++i) {
    if (i) out += ",";
    if (i < static_cast<int32_t>(given.size())) out += given[static_cast<size_t>(i)];
  }
  return out;
}

// Fixture that sets up the device state the store consults. Reports go in as server lines and are
// checked through the RegList readers, where region and register index both count from 0.
class RegisterStore : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    ShowProbe();
    // The active device counts are globals, so they are cleared to let a test begin without
    // switcher or DME. Both influence how a value is stored or read: slot width, replacement of
    // inactive channels, and halved clip times.
    ActiveSwrCount = 0;
    ActiveDmeCount = 0;
  }
  // Replaces the active set instead of adding to it. Dmes({1, 2}) names records 0 and 1 and points
  // ActiveDme at them; Dmes({1}) afterwards drops DME2 by lowering the count.
  static void Dmes(std::vector<int32_t> numbers) {
    ActiveDmeCount = 0;
    for (int32_t n : numbers) {
      DeviceRecord& r = DmeRecords[ActiveDmeCount];
      std::snprintf(r.name, sizeof r.name, "DME%d", n);
      ActiveDme[ActiveDmeCount++] = &r;
    }
  }
  // One active switcher is enough to turn on the four-DME layout, with two channels to a slot.
  static void Switcher() {
    std::snprintf(SwrRecords[0].name, sizeof SwrRecords[0].name, "SWR1");
    ActiveSwr[0] = &SwrRecords[0];
    ActiveSwrCount = 1;
  }
};

TEST_F(RegisterStore, EffectValuesFillTheirRegisters) {
  // The fields here are number, empty mark, name and lock, followed by two more. Register 5 is
  // index 4, and a blank second field means that the register exists.
  Report("Effect@Effect@Attribute@List@M/E-1#5,,Wipe 5,L,,");
  EXPECT_EQ(RegList_EffectExist(kMe1, 4), 1u);
  EXPECT_EQ(RegList_EffectLock(kMe1, 4), 1u);
  EXPECT_STREQ(RegList_EffectName(kMe1, 4), "Wipe 5");
  EXPECT_STREQ(RegList_EffectRaw(kMe1, 4), "5,,Wipe 5,L,,");
  // A second value replaces the whole register: the E clears exist, the blank fourth field clears
  // the lock, and the name becomes the "5" that was sent.
  Report("Effect@Effect@Attribute@List@M/E-1#5,E,5,,,30");
  EXPECT_EQ(RegList_EffectExist(kMe1, 4), 0u);
  EXPECT_EQ(RegList_EffectLock(kMe1, 4), 0u);
  EXPECT_STREQ(RegList_EffectName(kMe1, 4), "5");
  EXPECT_STREQ(RegList_EffectRaw(kMe1, 4), "5,E,5,,,30");

  // Numbers outside a region's range, unknown regions and short values are ignored.
  ReportLines({"Effect@Effect@Attribute@List@M/E-1#120,,Far,,,",
          "Effect@Effect@Attribute@List@M/E-1#100,,Far,,,",
          "Effect@Effect@Attribute@List@M/E-1#0,,Far,,,",
          "Effect@Effect@Attribute@List@M/E-9#6,,Lost,,,",
          "Effect@Effect@Attribute@List@M/E-2#6,,Short,,"});
  // Scanning the whole table shows that none of the ignored values spilled into a neighbouring
  // region or register.
  for (int32_t r = 0; r < REGLIST_EFFECT_REGIONS; ++r)
    for (int32_t i = 0; i < REGLIST_EFFECT_REGISTERS; ++i)
      if (!(r == kMe1 && i == 4)) { ASSERT_EQ(RegList_EffectRaw(r, i), nullptr) << r << "," << i; }
  // Index 19 is where 120 would go in the User DME table (120 - 101), so a bank value must not end
  // up there.
  for (int32_t slot = 0; slot < 4; ++slot) EXPECT_EQ(RegList_Effect1xxRaw(slot, 19), nullptr);

  // The device regions hold 250 registers; a name keeps 11 characters; the last field takes the rest.
  ReportLines({"Effect@Effect@Attribute@List@Dev3#250,,A name of twenty ch,,,",
          "Effect@Effect@Attribute@List@GPI#250,,Far,,,",
          "Effect@Effect@Attribute@List@P-Bus#7,,Bus,,,30,extra,fields"});
  // Dev3 is the third device region, hence kDev1 + 2, and register 250 is its last index, 249.
  EXPECT_EQ(RegList_EffectExist(kDev1 + 2, 249), 1u);
  EXPECT_STREQ(RegList_EffectName(kDev1 + 2, 249), "A name of t");
  EXPECT_EQ(RegList_EffectRaw(kPBus + 1, 249), nullptr);  // GPI: 1-99
  EXPECT_EQ(RegList_EffectExist(kPBus, 6), 1u);
}

TEST_F(RegisterStore, UserDmeEffectsGoToTheirChannelSlot) {
  Switcher();  // four DME channels: DME3/DME4 are slot 1
  Dmes({1, 2});
  // Slot (3 - 1) / 2 = 1, index 120 - 101 = 19.
  Report("Effect@Effect@Attribute@List@DME3#120,,Dme wipe,,,30");
  EXPECT_EQ(RegList_Effect1xxExist(1, 19), 1u);
  EXPECT_STREQ(RegList_Effect1xxName(1, 19), "Dme wipe");
  ReportLines({"Effect@Effect@Attribute@List@DME8#301,,Last,L,,", "Effect@Effect@Attribute@List@DME1#299,,Two,,,"});
  // DME8 falls in slot (8 - 1) / 2 = 3. Exist, lock and name are replaced by an empty register
  // named "301", while the raw text keeps what the server sent.
  EXPECT_EQ(RegList_Effect3xxLock(3, 0), 0u);  // DME8 belongs to DME4, not active: empty
  EXPECT_EQ(RegList_Effect3xxExist(3, 0), 0u);
  EXPECT_STREQ(RegList_Effect3xxName(3, 0), "301");
  EXPECT_STREQ(RegList_Effect3xxRaw(3, 0), "301,,Last,L,,");
  // Register 299 is index 299 - 201 = 98, the last of the 2xx table.
  EXPECT_EQ(RegList_Effect2xxExist(0, 98), 1u);
  Report("Effect@Effect@Attribute@List@DME1#399,,Top,,,");
  EXPECT_EQ(RegList_Effect3xxExist(0, 98), 1u) << "399 is the highest DME effect";
  // A table covers x01 to x99, so 400 and 200 belong to none of them.
  ReportLines({"Effect@Effect@Attribute@List@DME3#400,,Far,,,", "Effect@Effect@Attribute@List@DME3#200,,Far,,,"});
  EXPECT_EQ(RegList_Effect2xxRaw(1, 98), nullptr);

  // DME2 gone: the channel's registers read as empty, named by their numbers.
  Dmes({1});
  // The line is reported again because the replacement happens as a value arrives; changing the
  // active DMEs does not rewrite what is already stored.
  Report("Effect@Effect@Attribute@List@DME3#120,,Dme wipe,,,30");
  EXPECT_EQ(RegList_Effect1xxExist(1, 19), 0u);
  EXPECT_STREQ(RegList_Effect1xxName(1, 19), "120");
  EXPECT_STREQ(RegList_Effect1xxRaw(1, 19), "120,,Dme wipe,,,30");
  Report("Snapshot@Snapshot@Attribute@DME4@List#9,Snap,,,,,");
  // The same replacement applies to snapshots: DME4 belongs to the second DME, so register 9 reads
  // as empty with "9" for its name.
  EXPECT_EQ(RegList_SnapshotExist(kDme1 + 3, 8), 0u);
  EXPECT_STREQ(RegList_SnapshotName(kDme1 + 3, 8), "9");

  // Without a switcher there are two DME slots of four channels and no replacement.
  ActiveSwrCount = 0;
  // With four channels to a slot, DME6 is in slot (6 - 1) / 4 = 1, at index 105 - 101 = 4.
  Report("Effect@Effect@Attribute@List@DME6#105,,Two,,,30");
  EXPECT_EQ(RegList_Effect1xxExist(1, 4), 1u);
  uint8_t mask[7];
  // The mask has one bit per slot, so slot 1 alone gives 0x02. The return value tells whether a
  // slot holds the register.
  EXPECT_EQ(RegList_Effect1xxMask(4, mask), 1);
  EXPECT_EQ(mask[0], 0x02);
  // Register 120 was stored as empty while the switcher was present, and it stays empty after the
  // switcher is gone.
  EXPECT_EQ(RegList_Effect1xxMask(19, mask), 0) << "slot 1's 120 is empty";
  Switcher();
  Report("Effect@Effect@Attribute@List@DME7#105,,Four,,,30");  // slot 3, but DME4 is not active
  Dmes({1, 2, 3, 4});
  // The first report was stored as empty, so the value has to arrive again once DME4 is active.
  // DME7 is slot (7 - 1) / 2 = 3, and slots 1 and 3 give 0x02 + 0x08 = 0x0A.
  Report("Effect@Effect@Attribute@List@DME7#105,,Four,,,30");
  EXPECT_EQ(RegList_Effect1xxMask(4, mask), 1);
  EXPECT_EQ(mask[0], 0x0A);
  // Slot 3 keeps its register, but without a switcher the mask looks at slots 0 and 1 alone.
  ActiveSwrCount = 0;
  EXPECT_EQ(RegList_Effect1xxMask(4, mask), 1);
  EXPECT_EQ(mask[0], 0x02) << "slots 2 and 3 only with four channels";
}

TEST_F(RegisterStore, ListFormatsAndRanges) {
  // The reader pointers let one loop check different register families. Region and index name the
  // place to inspect, which for an ignored line is a place that must still be blank.
  struct Case {
    const char* what;
    std::string line;
    uint32_t (*exist)(int32_t, int32_t);
    uint32_t (*lock)(int32_t, int32_t);
    const char* (*name)(int32_t, int32_t);
    int32_t region, index;
    int32_t stored;  // 1 stored: exist / lock / name as below; 0 ignored
    uint32_t want_exist, want_lock;
    const char* want_name;
  };
  // The empty mark moves with the format: second field for a macro, third for a snapshot or master
  // timeline. A Shotbox register has no such mark: "8,Named,L" with the rest blank does not exist,
  // while "9,Shot,,,,x" does because a later field is filled. Its line needs 48 fields, or 46 in
  // the four-M/E build; with one less it is ignored.
  const Case cases[] = {
      {"snapshot", "Snapshot@Snapshot@Attribute@RTR@List#12,Router,L,,,,", RegList_SnapshotExist,
       RegList_SnapshotLock, RegList_SnapshotName, kDev1, 11, 1, 1, 1, "Router"},
      {"snapshot 99", "Snapshot@Snapshot@Attribute@RTR@List#99,Last,,,,,", RegList_SnapshotExist,
       RegList_SnapshotLock, RegList_SnapshotName, kDev1, 98, 1, 1, 0, "Last"},
      {"snapshot empty", "Snapshot@Snapshot@Attribute@M/E-2@List#1,Gone,E,,,,", RegList_SnapshotExist,
       RegList_SnapshotLock, RegList_SnapshotName, kMe2, 0, 1, 0, 0, "Gone"},
      {"wipe snapshot 10", "Snapshot@Wipe Snapshot@P/P Sub@List#10,Ten,X", RegList_WipeSnapshotExist,
       RegList_WipeSnapshotLock, RegList_WipeSnapshotName, 2 * REGLIST_BANKS - 1, 9, 1, 1, 0, "Ten"},
      {"wipe snapshot 11", "Snapshot@Wipe Snapshot@M/E-1@List#11,Far,X", RegList_WipeSnapshotExist,
       RegList_WipeSnapshotLock, RegList_WipeSnapshotName, kMe1, 9, 0, 0, 0, ""},
      {"DME snapshot", "Snapshot@DME Snapshot@M/E-1 Sub@List#3,Locked,L", RegList_DmeSnapshotExist,
       RegList_DmeSnapshotLock, RegList_DmeSnapshotName, kMe1Sub, 2, 1, 1, 1, "Locked"},
      {"key snapshot", "Snapshot@Key Snapshot@Attribute@P/P@Key8@List#4,Key,X", RegList_KeySnapshotExist,
       RegList_KeySnapshotLock, RegList_KeySnapshotName, REGLIST_KEY_REGIONS - 1, 3, 1, 1, 0, "Key"},
      {"key snapshot 5", "Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List#5,Key,X", RegList_KeySnapshotExist,
       RegList_KeySnapshotLock, RegList_KeySnapshotName, 0, 3, 0, 0, 0, ""},
      {"macro", "Macro@Register@List#250,,Macro name,L", RegList_MacroExist, RegList_MacroLock,
       RegList_MacroName, 0, 249, 1, 1, 1, "Macro name"},
      {"macro empty", "Macro@Register@List#2,E,Old,", RegList_MacroExist, RegList_MacroLock, RegList_MacroName,
       0, 1, 1, 0, 0, "Old"},
      {"shotbox named but empty",
       "Shotbox@Register@Store/Recall@List#" + Fields({"8", "Named", "L"}, build::FourMe ? 46 : 48),
       RegList_ShotboxExist, RegList_ShotboxLock, RegList_ShotboxName, 0, 7, 1, 0, 1, "Named"},
      {"shotbox", "Shotbox@Register@Store/Recall@List#" +
                      Fields({"9", "Shot", "", "", "", "x"}, build::FourMe ? 46 : 48),
       RegList_ShotboxExist, RegList_ShotboxLock, RegList_ShotboxName, 0, 8, 1, 1, 0, "Shot"},
      {"shotbox short", "Shotbox@Register@Store/Recall@List#" + Fields({"10", "Short"}, build::FourMe ? 45 : 47),
       RegList_ShotboxExist, RegList_ShotboxLock, RegList_ShotboxName, 0, 9, 0, 0, 0, ""},
      {"master snapshot", "Snapshot@Master Snapshot@Store/Recall@List#" +
                              Fields({"2", "Master", "", "L"}, build::FourMe ? 31 : 34),
       RegList_SnapshotExist, RegList_SnapshotLock, RegList_SnapshotName, REGLIST_MASTER_SNAPSHOT, 1, 1, 1, 1,
       "Master"},
      {"master timeline", "Effect@Master Timeline@Store/Recall@List#" +
                              Fields({"3", "Timeline", "E", "L"}, build::FourMe ? 45 : 47),
       RegList_EffectExist, RegList_EffectLock, RegList_EffectName, REGLIST_MASTER_TIMELINE, 2, 1, 0, 1,
       "Timeline"},
      {"master timeline 120", "Effect@Master Timeline@Store/Recall@List#" +
                                  Fields({"120", "Far"}, build::FourMe ? 45 : 47),
       RegList_EffectExist, RegList_EffectLock, RegList_EffectName, REGLIST_MASTER_TIMELINE, 119, 0, 0, 0, ""},
  };
  // The store is not cleared between cases, so a case that expects nothing must look at a register
  // that no earlier case has filled.
  for (const Case& c : cases) {
    Report(c.line);
    EXPECT_EQ(c.exist(c.region, c.index), c.want_exist) << c.what;
    EXPECT_EQ(c.lock(c.region, c.index), c.want_lock) << c.what;
    EXPECT_STREQ(c.name(c.region, c.index), c.want_name) << c.what;
  }
  // Macro 2 was reported as empty, yet its raw text is kept. A null raw pointer therefore means
  // that no value is held, which is different from an empty register.
  EXPECT_EQ(RegList_MacroRaw(0, 1) != nullptr, true);
  EXPECT_EQ(RegList_WipeSnapshotRaw(kMe1, 9), nullptr);
  EXPECT_EQ(RegList_KeySnapshotRaw(0, 3), nullptr);
}

TEST_F(RegisterStore, ReadersStayInsideTheTables) {
  // Out-of-range arguments yield 0, an empty string or null, so a caller can use the result
  // without checking first. The indexes sit just outside the tables: 250 for effects and macros,
  // 99 for the 2xx table, 4 for key snapshots, 8 for the clip event's User and FM numbers.
  EXPECT_EQ(RegList_EffectExist(REGLIST_EFFECT_REGIONS, 0), 0u);
  EXPECT_EQ(RegList_EffectExist(-1, 0), 0u);
  EXPECT_EQ(RegList_EffectLock(0, 250), 0u);
  EXPECT_STREQ(RegList_EffectName(0, -1), "");
  EXPECT_EQ(RegList_EffectRaw(0, 250), nullptr);
  EXPECT_EQ(RegList_Effect1xxExist(4, 0), 0u);
  EXPECT_STREQ(RegList_Effect2xxName(0, 99), "");
  EXPECT_EQ(RegList_SnapshotExist(REGLIST_SNAPSHOT_REGIONS, 0), 0u);
  EXPECT_EQ(RegList_WipeSnapshotExist(REGLIST_BANK_REGIONS, 0), 0u);
  EXPECT_EQ(RegList_KeySnapshotExist(0, 4), 0u);
  EXPECT_EQ(RegList_ShotboxExist(1, 0), 0u);
  EXPECT_STREQ(RegList_MacroName(0, 250), "");
  EXPECT_EQ(RegList_ClipEventExist(8, 0, 0), 0u);
  EXPECT_STREQ(RegList_ClipEventName(0, 8, 0), "");
  EXPECT_EQ(RegList_ClipEventIn(0, 0, 99), 0);
  // The first byte is preset to 0xFF to show that the mask is cleared even when the register index
  // is refused.
  uint8_t mask9[9] = {0xFF};
  EXPECT_EQ(RegList_EffectRegionMask(250, mask9), 0);
  EXPECT_EQ(mask9[0], 0);
  // The nameless master rows are not found by an empty region name.
  ReportLines({"Effect@Effect@Attribute@List@#1,,Nameless,,,", "Snapshot@Snapshot@Attribute@@List#1,Nameless,,,,,"});
  EXPECT_EQ(RegList_EffectRaw(REGLIST_MASTER_TIMELINE, 0), nullptr);
  EXPECT_EQ(RegList_SnapshotRaw(REGLIST_MASTER_SNAPSHOT, 0), nullptr);
}

TEST_F(RegisterStore, ClipEvents) {
  Switcher();  // the times are halved while a switcher is present
  // User2, FM3 and number 7 become indexes 1, 2 and 6. The three ON/OFF fields feed exist, word 1
  // and flag in that order.
  Report("Snapshot@Snapshot@Clip Event@User2@List#FM3,7,ON,OFF,ON,A clip name longer than thirty-one,101,-4");
  EXPECT_EQ(RegList_ClipEventExist(1, 2, 6), 1u);
  EXPECT_EQ(RegList_ClipEventWord1(1, 2, 6), 0u);
  EXPECT_EQ(RegList_ClipEventFlag(1, 2, 6), 1u);
  // The name keeps 31 characters.
  EXPECT_STREQ(RegList_ClipEventName(1, 2, 6), "A clip name longer than thirty-");
  // Integer halving turns 101 into 50. The negative time comes back as it was sent.
  EXPECT_EQ(RegList_ClipEventIn(1, 2, 6), 50);
  EXPECT_EQ(RegList_ClipEventOut(1, 2, 6), -4);
  ActiveSwrCount = 0;
  SwrFormat = FORMAT_1080I;
  // Nothing was reported in between, so the halving is done when the time is read; the stored
  // value is still 101.
  EXPECT_EQ(RegList_ClipEventIn(1, 2, 6), 101);
  // Each line breaks one rule: User9, FM9, number 100, and a value with seven fields instead of
  // eight.
  ReportLines({"Snapshot@Snapshot@Clip Event@User9@List#FM1,1,ON,ON,ON,x,1,1",
          "Snapshot@Snapshot@Clip Event@User1@List#FM9,1,ON,ON,ON,x,1,1",
          "Snapshot@Snapshot@Clip Event@User1@List#FM1,100,ON,ON,ON,x,1,1",
          "Snapshot@Snapshot@Clip Event@User1@List#FM1,1,ON,ON,ON,x,1"});
  for (int32_t m = 0; m < 8; ++m) EXPECT_EQ(RegList_ClipEventExist(0, m, 0), 0u) << m;
}

TEST_F(RegisterStore, NotificationFollowsTheSwitch) {
  // Taking the log size first limits the later searches to messages posted after this point.
  size_t from = ProbeLog().size();
  Report("Snapshot@Wipe Snapshot@M/E-2@List#10,NAME,X");
  EXPECT_TRUE(ProbeOf(LMSG_REGISTER, from).empty());
  EXPECT_EQ(RegList_WipeSnapshotExist(kMe2, 9), 1u) << "stored all the same";

  EXPECT_EQ(RegList_SetNotify(1), 0);
  struct Case {
    std::string line;
    intptr_t a, b, c, d;
  };
  // The four numbers are the register family, the region or slot, the register index, and the
  // event index for clip events (0 otherwise). DME1#204 gives family 2, slot 0, index 204 - 201 =
  // 3; M/E-2 Key3 gives region 1 * 8 + 2 = 10; User3 FM2 event 4 gives 2, 1, 3.
  const Case cases[] = {
      {"Snapshot@Wipe Snapshot@M/E-2@List#10,NAME,X", 5, kMe2, 9, 0},
      {"Effect@Effect@Attribute@List@User1#4,,U,,,", 0, kUser1, 3, 0},
      {"Effect@Effect@Attribute@List@DME1#204,,U,,,", 2, 0, 3, 0},
      {"Snapshot@Snapshot@Attribute@RTR@List#2,R,,,,,", 4, kDev1, 1, 0},
      {"Snapshot@DME Snapshot@P/P@List#1,D,X", 6, REGLIST_BANKS - 1, 0, 0},
      {"Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List#2,K,X", 7, 10, 1, 0},
      {"Shotbox@Register@Store/Recall@List#" + Fields({"5", "S", "", "", "x"}, build::FourMe ? 46 : 48), 8, 0, 4,
       0},
      {"Macro@Register@List#6,,M,", 9, 0, 5, 0},
      {"Snapshot@Snapshot@Clip Event@User3@List#FM2,4,ON,ON,ON,c,1,2", 10, 2, 1, 3},
      {"Effect@Master Timeline@Store/Recall@List#" + Fields({"1", "T"}, build::FourMe ? 45 : 47), 0,
       REGLIST_MASTER_TIMELINE, 0, 0},
      {"Snapshot@Master Snapshot@Store/Recall@List#" + Fields({"1", "T"}, build::FourMe ? 31 : 34), 4,
       REGLIST_MASTER_SNAPSHOT, 0, 0},
  };
  for (const Case& c : cases) {
    // A fresh mark per case makes the size check below prove exactly one message per stored value.
    from = ProbeLog().size();
    Report(c.line);
    const auto posted = ProbeOf(LMSG_REGISTER, from);
    ASSERT_EQ(posted.size(), 1u) << c.line;
    EXPECT_EQ(posted[0].a, c.a) << c.line;
    EXPECT_EQ(posted[0].b, c.b) << c.line;
    EXPECT_EQ(posted[0].c, c.c) << c.line;
    EXPECT_EQ(posted[0].d, c.d) << c.line;
  }
  from = ProbeLog().size();
  // A key has four snapshot registers, so 5 is refused before any notification.
  Report("Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List#5,K,X");  // ignored: nothing posted
  EXPECT_TRUE(ProbeOf(LMSG_REGISTER, from).empty());
  RegList_SetNotify(0);
  Report("Macro@Register@List#7,,M,");
  EXPECT_TRUE(ProbeOf(LMSG_REGISTER, from).empty());
  // The value message itself still reaches the page.
  EXPECT_EQ(ProbeOf(MSG_ITEM, from).size(), 4u);  // two lists and their markers
}

TEST_F(RegisterStore, RegionMasksOfOneRegister) {
  ReportLines({"Effect@Effect@Attribute@List@M/E-2#7,,a,,,", "Effect@Effect@Attribute@List@M/E-1 Sub#7,,a,,,",
          "Effect@Effect@Attribute@List@User3#7,,a,,,", "Effect@Effect@Attribute@List@DME2#7,,a,,,",
          "Effect@Effect@Attribute@List@Dev9#7,,a,,,", "Effect@Effect@Attribute@List@Dev2#7,,a,,,",
          "Effect@Effect@Attribute@List@P-Bus#7,,a,,,", "Effect@Effect@Attribute@List@MACRO#7,,a,,,",
          "Effect@Effect@Attribute@List@GPI#8,,a,,,"});
  // Bytes 0 and 1 hold the banks and Sub banks by region number, byte 2 the Users, byte 3 the
  // DMEs, bytes 4 and 5 the Devs. Bytes 6 to 8 are plain 0 or 1 for P-Bus, GPI and MACRO.
  uint8_t mask[9];
  // Both are globals that could carry over from elsewhere, and the Sub bits depend on the MP2
  // flag.
  Mp2Flag[0] = 0;
  SwrModelType = 0;
  EXPECT_EQ(RegList_EffectRegionMask(6, mask), 1);
  // M/E-2 is region 1, hence bit 1.
  EXPECT_EQ(mask[0], 0x02);  // M/E-2; the Sub bit only with MP2
  EXPECT_EQ(mask[1], 0x00);
  EXPECT_EQ(mask[2], 0x04);  // User3
  EXPECT_EQ(mask[3], 0x02);  // DME2
  EXPECT_EQ(mask[4], 0x02);  // Dev2
  EXPECT_EQ(mask[5], 0x01);  // Dev9
  EXPECT_EQ(mask[6], 1);     // P-Bus
  EXPECT_EQ(mask[7], 0);     // GPI holds register 8, not 7
  EXPECT_EQ(mask[8], 1);     // MACRO
  // With MP2 on, M/E-1 Sub adds its bit to that of M/E-2: 0x02 + 0x40 = 0x42, or 0x02 + 0x20 =
  // 0x22 with five banks.
  Mp2Flag[0] = 1;
  RegList_EffectRegionMask(6, mask);
  // M/E-1 Sub is region 6 (bit 6 of byte 0) in the five-M/E build, region 5 in the four-M/E build.
  EXPECT_EQ(mask[0], build::FourMe ? 0x22 : 0x42);
  // Index 7 is register 8, which GPI alone holds.
  EXPECT_EQ(RegList_EffectRegionMask(7, mask), 1);
  EXPECT_EQ(mask[7], 1);
  EXPECT_EQ(RegList_EffectRegionMask(8, mask), 0);

  // Only a Sub region holds register 9: held, but no bit without MP2.
  Report("Effect@Effect@Attribute@List@P/P Sub#9,,a,,,");
  Mp2Flag[0] = 0;
  // The return value and the mask answer different questions: whether a region holds the register,
  // and which regions may be shown. A caller must not infer one from the other.
  EXPECT_EQ(RegList_EffectRegionMask(8, mask), 1);
  for (uint8_t byte : mask) EXPECT_EQ(byte, 0);

  // This variant has eight bytes, without the one for MACRO, and leaves the bank, User and DME
  // bytes out of account.
  uint8_t dme_mask[8];
  EXPECT_EQ(RegList_DmeEffectRegionMask(6, dme_mask), 1);
  EXPECT_EQ(dme_mask[3], 0) << "only the device regions";
  EXPECT_EQ(dme_mask[4], 0x02);
  EXPECT_EQ(dme_mask[5], 0x01);
  EXPECT_EQ(dme_mask[6], 1);
  // Register 9 is held by P/P Sub alone, which this variant does not count, so the result is 0
  // where the full mask returned 1.
  EXPECT_EQ(RegList_DmeEffectRegionMask(8, dme_mask), 0);
}

TEST_F(RegisterStore, SubscriptionsCoverEveryList) {
  // Sent returns the lines since its previous call, so this call discards what the set-up
  // produced.
  Sent();
  RegList_SubscribeAll();
  const std::vector<std::string> all = Sent();
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), "add Effect@Effect@Attribute@List@M/E-1");
  EXPECT_EQ(all.back(), "add Macro@Register@List");
  int32_t effects = 0, keys = 0;
  for (const std::string& line : all) {
    EXPECT_EQ(line.find("Sub"), std::string::npos) << line;
    EXPECT_EQ(line.compare(0, 4, "add "), 0) << line;
    // The length passed to compare has to equal that of the literal; otherwise the comparison
    // cannot give 0 and the count stays at zero. A changed prefix needs a changed length.
    effects += line.compare(0, 30, "add Effect@Effect@Attribute@Li") == 0;
    keys += line.compare(0, 34, "add Snapshot@Key Snapshot@Attribut") == 0;
  }
  // The Sub regions are named too but have their own subscription call, so they are taken off. The
  // master timeline line begins differently and is not counted here.
  EXPECT_EQ(effects, REGLIST_EFFECT_NAMED - REGLIST_BANKS);
  EXPECT_EQ(keys, REGLIST_KEY_REGIONS);
  // Gives the position in sending order, or -1 for a line that was not sent. The M/E-5 check
  // relies on that -1 in the four-M/E build.
  const auto at = [&](const std::string& line) {
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == line) return static_cast<int>(i);
    return -1;
  };
  EXPECT_GE(at("add Effect@Master Timeline@Store/Recall@List"), 0);
  EXPECT_LT(at("add Effect@Effect@Attribute@List@MACRO"), at("add Effect@Master Timeline@Store/Recall@List"));
  EXPECT_LT(at("add Snapshot@Snapshot@Attribute@RTR@List"), at("add Snapshot@Master Snapshot@Store/Recall@List"));
  EXPECT_LT(at("add Snapshot@Wipe Snapshot@P/P@List"), at("add Snapshot@DME Snapshot@M/E-1@List"));
  EXPECT_GE(at("add Snapshot@Key Snapshot@Attribute@P/P@Key8@List"), 0);
  EXPECT_EQ(at("add Snapshot@Key Snapshot@Attribute@M/E-5@Key1@List") >= 0, !build::FourMe);
  EXPECT_LT(at("add Shotbox@Register@Store/Recall@List"), at("add Macro@Register@List"));

  RegList_SubscribeSub();
  const std::vector<std::string> sub = Sent();
  // Four lists for each Sub bank make 24 lines with six banks and 20 with five.
  EXPECT_EQ(sub.size(), static_cast<size_t>(4 * REGLIST_BANKS));
  for (const std::string& line : sub) EXPECT_NE(line.find(" Sub"), std::string::npos) << line;
  EXPECT_EQ(sub.front(), "add Effect@Effect@Attribute@List@M/E-1 Sub");

  RegList_SubscribeClipEvent();
  const std::vector<std::string> clips = Sent();
  ASSERT_EQ(clips.size(), 8u);
  EXPECT_EQ(clips.front(), "add Snapshot@Snapshot@Clip Event@User1@List");

  RegList_UnsubscribeAll();
  const std::vector<std::string> removes = Sent();
  // One call removes what the three subscribe calls added, in the same order: the general lists,
  // the Sub lists, then the clip events.
  EXPECT_EQ(removes.size(), all.size() + sub.size() + clips.size());
  EXPECT_EQ(removes.front(), "remove Effect@Effect@Attribute@List@M/E-1");
  EXPECT_EQ(removes.back(), "remove Snapshot@Snapshot@Clip Event@User8@List");
  int32_t sub_removes = 0;
  // Effect lines end in " Sub" while the other Sub lists continue with "@List", so both forms are
  // tested. If " Sub" is missing, npos + 4 wraps round to 3, which is not the length of any of
  // these lines.
  for (const std::string& line : removes) sub_removes += line.find(" Sub@") != std::string::npos ||
                                                        line.find(" Sub") + 4 == line.size();
  EXPECT_EQ(sub_removes, 4 * REGLIST_BANKS);
}

TEST_F(RegisterStore, DmeRefreshEmptiesTheDmeRegisters) {
  Switcher();
  Dmes({1, 2});
  // The values fill a DME snapshot, a DME effect, a User DME effect in slot 0, and one bank effect
  // that must survive.
  ReportLines({"Snapshot@Snapshot@Attribute@DME1@List#3,S,,,,,", "Effect@Effect@Attribute@List@DME2#4,,E,L,,",
          "Effect@Effect@Attribute@List@DME1#101,,U,,,", "Effect@Effect@Attribute@List@M/E-1#4,,E,,,"});
  ASSERT_EQ(RegList_SnapshotExist(kDme1, 2), 1u);
  Sent();
  // Debug mode is on just around the call, because the trace line is printed in that mode, and it
  // is reset before the checks can leave the test.
  const std::string log = [] {
    GL_DebugMode = 1;
    testing::internal::CaptureStdout();
    Register_RefreshDME();
    std::string out = testing::internal::GetCapturedStdout();
    GL_DebugMode = 0;
    return out;
  }();
  const std::vector<std::string> reads = Sent();
  // In the four-M/E build the call leaves everything alone: no reads, no trace and the registers
  // still held.
  if (build::FourMe) {
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(log.find("Register_RefreshDME"), std::string::npos);
    EXPECT_EQ(RegList_SnapshotExist(kDme1, 2), 1u);
    return;
  }
  EXPECT_NE(log.find("Register_RefreshDME() Called"), std::string::npos) << log;
  // Eight snapshot reads come first, then eight effect reads, one per DME channel.
  ASSERT_EQ(reads.size(), 16u);
  EXPECT_EQ(reads.front(), "read Snapshot@Snapshot@Attribute@DME1@List");
  EXPECT_EQ(reads[7], "read Snapshot@Snapshot@Attribute@DME8@List");
  EXPECT_EQ(reads[8], "read Effect@Effect@Attribute@List@DME1");
  EXPECT_EQ(reads.back(), "read Effect@Effect@Attribute@List@DME8");
  // The registers are emptied by the call itself, without waiting for the server's answers. The
  // name becomes "" and the raw text null, unlike an inactive channel, which keeps its raw text
  // and is named by its number.
  EXPECT_EQ(RegList_SnapshotExist(kDme1, 2), 0u);
  EXPECT_STREQ(RegList_SnapshotName(kDme1, 2), "");
  EXPECT_EQ(RegList_SnapshotRaw(kDme1, 2), nullptr);
  EXPECT_EQ(RegList_EffectLock(kDme1 + 1, 3), 0u);
  EXPECT_EQ(RegList_Effect1xxExist(0, 0), 0u);
  EXPECT_EQ(RegList_EffectExist(kMe1, 3), 1u) << "the other regions stay";
}

}  // namespace
