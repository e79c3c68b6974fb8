// The snapshot region table against the register-list store, the region masks, the crosspoint-hold
// readers of every region class and the hold summaries of a list entry by system type and split.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/listeners.h"
#include "pages/registers/snapshot_hold.h"
#include "pages/registers/snapshot_regs.h"
#include "tests/pages/registers/snapshot_harness.h"

namespace {

using namespace snapshot_test;

using SnapshotRegions = SnapshotPageTest;

TEST_F(SnapshotRegions, TheStoreFilesEveryRegionUnderTheRowOfItsName) {
  std::vector<std::string> lines;
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r)
    lines.push_back(Stored(SnapshotRegionTable[r].name, r + 1, "row" + std::to_string(r)));
  Push(lines);
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) {
    // The first argument is the region row and the second the register counted from 0, so region r
    // is looked up at register r + 1.
    const char* raw = RegList_SnapshotRaw(r, r);
    ASSERT_NE(raw, nullptr) << SnapshotRegionTable[r].name;
    EXPECT_EQ(std::string(raw), std::to_string(r + 1) + ",row" + std::to_string(r) + ",,,,,") << r;
    EXPECT_EQ(Snapshot_FindRegion(SnapshotRegionTable[r].name), r);
    EXPECT_EQ(Snapshot_RowOfCode(SnapshotRegionTable[r].code), r);
  }
  // A name no row has gives the end row, the store's master snapshot row.
  EXPECT_EQ(Snapshot_FindRegion("M/E-6"), REGLIST_MASTER_SNAPSHOT);
  EXPECT_EQ(Snapshot_FindRegion(nullptr), SNAPSHOT_REGIONS);
  // Row 4 belongs to M/E-5 in the build that has it; the other build treats the name as unknown.
  EXPECT_EQ(Snapshot_FindRegion("M/E-5"), build::FourMe ? SNAPSHOT_REGIONS : 4);
  EXPECT_EQ(SnapshotRegionTable[SNAPSHOT_REGIONS].mask, 0xFFFFFFFFu);
  // The DME and User rows follow one another in channel order, so a row is found by adding the
  // channel number less one to the first row.
  EXPECT_EQ(std::string(SnapshotRegionTable[SNAPSHOT_ROW_DME1 + 2].label), "DME 3ch");
  EXPECT_EQ(std::string(SnapshotRegionTable[SNAPSHOT_ROW_USER1 + 7].label), "User 8");
}

TEST_F(SnapshotRegions, EachBuildHasItsOwnMaskBitsAndClasses) {
  auto mask = [](const std::vector<const char*>& names) {
    uint32_t m = 0;
    // A misspelt name would find the end row, whose mask has all bits set, so the comparison fails
    // instead of reading beyond the table.
    for (const char* n : names) m |= SnapshotRegionTable[Snapshot_FindRegion(n)].mask;
    return m;
  };
  // With four M/Es this is 0x2 for M/E-1, 0x80 for User3 and 0x200000 for RTR; the extra M/E-5 bit
  // moves the later ones up, to 0x100 and 0x400000.
  EXPECT_EQ(mask({"M/E-1", "User3", "RTR"}), build::FourMe ? 0x200082u : 0x400102u);
  EXPECT_EQ(mask({"P/P"}), 0x1u);
  EXPECT_EQ(mask({"M/E-1 Sub"}), build::FourMe ? 0x800000u : 0x1000000u);
  EXPECT_EQ(mask({"P/P Sub"}), build::FourMe ? 0x400000u : 0x800000u);
  EXPECT_EQ(mask({"DME1", "DME8"}), build::FourMe ? 0x102000u : 0x204000u);
  // Together the regions must fill the low bits without a gap: 27 bits with four M/Es, 29 with
  // five, since M/E-5 and its Sub side add two.
  uint32_t all = 0;
  for (int32_t r = 0; r < SNAPSHOT_REGIONS; ++r) all |= SnapshotRegionTable[r].mask;
  EXPECT_EQ(all, build::FourMe ? 0x7FFFFFFu : 0x1FFFFFFFu);

  EXPECT_EQ(Snapshot_ClassOf(Snapshot_FindRegion("P/P")), SnapshotClass::Bank);
  EXPECT_EQ(Snapshot_ClassOf(Snapshot_FindRegion("P/P Sub")), SnapshotClass::Sub);
  EXPECT_EQ(Snapshot_ClassOf(Snapshot_FindRegion("User8")), SnapshotClass::User);
  EXPECT_EQ(Snapshot_ClassOf(Snapshot_FindRegion("DME1")), SnapshotClass::Dme);
  EXPECT_EQ(Snapshot_ClassOf(Snapshot_FindRegion("RTR")), SnapshotClass::Router);
  // The end row is a legal argument and belongs to no class, so a failed lookup can be passed
  // straight on.
  EXPECT_EQ(Snapshot_ClassOf(SNAPSHOT_REGIONS), SnapshotClass::None);
}

// ---- Hold readers ----

std::string Set(const uint8_t* flags, int32_t n) {
  // Gives the numbers of the set flags with blanks between them, such as "0 2 10 12", so a
  // mismatch names the flags directly.
  std::string out;
  for (int32_t i = 0; i < n; ++i)
    if (flags[i]) out += (out.empty() ? "" : " ") + std::to_string(i);
  return out;
}

// Were the single characters read first, the digits of U1 and D2 would count as keys 1 and 2 too.
TEST(SnapshotHold, BankAndSubTokensTakeTheTwoCharacterTokensOutFirst) {
  struct Case {
    const char* text;
    const char* bank;  // the bank form's flags
    const char* sub;   // the Sub form's
  };
  // The same text is read in both forms. "A1U1D2" gives A, key 1, U1 and D2 as bank flags 0, 2, 10
  // and 12, but in the Sub form, which lacks A and key 1, just U1 and D2 as 7 and 10. Blanks
  // between tokens do no harm.
  const Case cases[] = {
      {"A1U1D2", "0 2 10 12", "7 10"},
      {"B 8 U2", "1 9 11", "6 8"},
      {"U3 2", "3", "0 9"},   // "U3" sets nothing on a main side
      {"12345678", "2 3 4 5 6 7 8 9", "0 1 2 3 4 5 6"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    uint8_t bank[SNAPSHOT_HOLD_BANK_FLAGS];
    uint8_t sub[SNAPSHOT_HOLD_SUB_FLAGS];
    SnapshotHold_ReadBank(c.text, bank);
    SnapshotHold_ReadSub(c.text, sub);
    EXPECT_EQ(Set(bank, SNAPSHOT_HOLD_BANK_FLAGS), c.bank) << c.text;
    EXPECT_EQ(Set(sub, SNAPSHOT_HOLD_SUB_FLAGS), c.sub) << c.text;
  }
  uint8_t bank[SNAPSHOT_HOLD_BANK_FLAGS];
  EXPECT_EQ(SnapshotHold_ReadBank(nullptr, bank), 0);
}

TEST(SnapshotHold, UserTextReadsItsFixedPlacesAndNoAuxBeyond48) {
  // An all-"F" text: the Aux 33-64 word gives only Aux 33-48; no write past the 60 flags.
  uint8_t* flags = new uint8_t[SNAPSHOT_HOLD_USER_FLAGS];  // exactly sized, so an overrun is caught
  auto& f = *reinterpret_cast<uint8_t(*)[SNAPSHOT_HOLD_USER_FLAGS]>(flags);
  // The count is 8 monitors and 48 Aux flags. FM and CCR stay off because their places take the
  // character '1' and not any hex digit.
  EXPECT_EQ(SnapshotHold_ReadUser("FFFFFFFFFFFFFFFFFFFFFF", f), 8 + 48);
  for (int32_t i = 0; i < SNAPSHOT_HOLD_USER_FLAGS; ++i) {
    const bool want = i >= SNAPSHOT_HOLD_MON1 && i < SNAPSHOT_HOLD_CCR1;
    EXPECT_EQ(f[i] != 0, want) << i;
  }
  delete[] flags;

  uint8_t u[SNAPSHOT_HOLD_USER_FLAGS];
  EXPECT_EQ(SnapshotHold_ReadUser("0100000000000000000001", u), 2);
  EXPECT_EQ(Set(u, SNAPSHOT_HOLD_USER_FLAGS), "0 58") << "[1] FM1, [21] CCR1";
  // The text starts with FM2 before FM1, although FM1 is flag 0 and FM2 flag 1. Field 81 holds
  // monitor bits 0 and 7, flags 2 and 9; 8001 holds Aux bits 0 and 15, flags 10 + 32 = 42 and 10 +
  // 47 = 57.
  SnapshotHold_ReadUser((std::string("1081") + "00008001" + "00000000" + "10").c_str(), u);
  EXPECT_EQ(Set(u, SNAPSHOT_HOLD_USER_FLAGS), "1 2 9 42 57 59") << "FM2, Mon 1 and 8, Aux 33 and 48, CCR2";
  // The text ends at place 20, so CCR2 is read and CCR1, at place 21, stays off.
  SnapshotHold_ReadUser((std::string("0000") + "00000000" + "00000001" + "1").c_str(), u);
  EXPECT_EQ(Set(u, SNAPSHOT_HOLD_USER_FLAGS), "10 59") << "Aux 1 and CCR2 from a text one short";
  // The lower Aux word has six of its eight digits here, so its final 1 sets nothing. Flags of the
  // previous text must be gone as well.
  SnapshotHold_ReadUser("00zz00000000000001", u);
  EXPECT_EQ(Set(u, SNAPSHOT_HOLD_USER_FLAGS), "") << "no monitors from a field that is not hexadecimal, a cut Aux word";
}

TEST(SnapshotHold, RouterTextKeepsEveryDestinationAndLevel) {
  static uint8_t f[SNAPSHOT_HOLD_ROUTER_FLAGS];
  std::string text(SNAPSHOT_HOLD_ROUTER_DIGITS, '0');
  // The text runs from destination 128 down to 1, two digits each with the high digit first. This
  // 8 is bit 7 of the first pair, flag 127 * 8 + 7 = 1023.
  text[0] = '8';                                   // destination 128, level 8
  text[SNAPSHOT_HOLD_ROUTER_DIGITS - 1] = 'F';     // destination 1, levels 1-4: the last digit
  // The fourth digit from the end is the high one of destination 2, so its 1 is bit 4, level 5.
  text[SNAPSHOT_HOLD_ROUTER_DIGITS - 4] = '1';     // destination 2, level 5
  EXPECT_EQ(SnapshotHold_ReadRouter(text.c_str(), f), 6);
  EXPECT_EQ(Set(f, SNAPSHOT_HOLD_ROUTER_FLAGS), "0 1 2 3 12 1023");
  // The flag number is (destination - 1) * 8 + (level - 1), here 8 + 4.
  EXPECT_EQ(SnapshotHold_RouterFlag(2, 5), 12);
  // Lower-case digits count as well, and a full text sets every flag.
  EXPECT_EQ(SnapshotHold_ReadRouter(std::string(SNAPSHOT_HOLD_ROUTER_DIGITS, 'f').c_str(), f),
            SNAPSHOT_HOLD_ROUTER_FLAGS);
  EXPECT_EQ(SnapshotHold_ReadRouter("FF0G", f), 8) << "destination 128 only; the pair that is no number holds nothing";
  // One digit makes no pair, so nothing is read from it.
  EXPECT_EQ(SnapshotHold_ReadRouter("F", f), 0);

  uint8_t d[SNAPSHOT_HOLD_DME_FLAGS];
  // Fv is found anywhere in the text, but its case matters.
  EXPECT_EQ(SnapshotHold_ReadDme("xFvx", d), 1);
  EXPECT_EQ(SnapshotHold_ReadDme("fv", d), 0);
}

// ---- Hold summaries ----

struct SummaryCase {
  // Printed with a failure, to tell which case of the table it was.
  const char* what;
  int32_t system_type;
  int32_t split;  // M/E split mode; 3 and 4 set the split key counts
  bool switcher;  // Swr_HasFunction31 holds with a switcher
  const char* region;
  // A plain pointer: the long texts built in the test must outlive the table that refers to them.
  const char* hold;
  const char* want_hold;
  // " X" means everything held that the system asks for, " x" some of it, and an empty text
  // nothing.
  const char* want_summary;
};

void SetSplit(int32_t split) {
  MeSplitConfig.mode = split;
  // All counts go back to 8 first, so no bank keeps the count of an earlier case's split.
  for (int32_t& n : MeKeyCount) n = 8;
  // Keys per bank in panel order (M/E-1 ... P/P): split 3 gives 2, 2, 0 .. and P/P 4; split 4
  // gives 2, 2, 2, 0 .. and P/P 2.
  if (split == 3) MeKeyCount[0] = MeKeyCount[1] = 2, MeKeyCount[2] = MeKeyCount[3] = 0, MeKeyCount[BANK_COUNT - 1] = 4;
  if (split == 4) MeKeyCount[0] = MeKeyCount[1] = MeKeyCount[2] = 2, MeKeyCount[3] = 0, MeKeyCount[BANK_COUNT - 1] = 2;
  // Slot 4 is M/E-5, between M/E-4 in slot 3 and P/P in the last one; the build with four M/Es has
  // no such bank to clear.
  if (!build::FourMe && split >= 3) MeKeyCount[4] = 0;
}

void ExpectSummaries(const std::vector<SummaryCase>& cases) {
  for (const SummaryCase& c : cases) {
    // The system type, switcher count and split must be in place before the entry is parsed,
    // because the hold text and summary are worked out then and stored in the row.
    SwrModelType = c.system_type;
    ActiveSwrCount = c.switcher ? 1 : 0;
    SetSplit(c.split);
    SnapshotRow rows[SNAPSHOT_REGISTERS] = {};
    // Adds up to the required seven fields: number, name, state, hold and three empty attributes,
    // so the summary can hold nothing but the hold mark.
    const std::string value = std::string("5,REG5,X,") + c.hold + ",,,";
    // Register 5 is row 4. A failed assertion leaves this helper, skipping the remaining cases,
    // since the rows would mean nothing.
    ASSERT_EQ(Snapshot_ParseEntry(Snapshot_FindRegion(c.region), value.c_str(), rows), 4) << c.what;
    EXPECT_STREQ(rows[4].hold, c.want_hold) << c.what;
    EXPECT_STREQ(rows[4].summary, c.want_summary) << c.what;
    // The received text is kept unchanged beside the shortened one, also where keys or buses are
    // hidden.
    EXPECT_STREQ(rows[4].holdRaw, c.hold) << c.what;
  }
}

TEST_F(SnapshotRegions, HoldSummariesFollowSystemTypeSplitAndClass) {
  const std::string all_user(SNAPSHOT_HOLD_USER_CHARS, 'F');
  const std::string user_ccr = "11" + std::string(18, '0') + "11";
  std::string router(SNAPSHOT_HOLD_ROUTER_DIGITS, '0');
  // Digit 10 is the high digit of the sixth pair, destination 123, so 3 holds its levels 5 and 6:
  // some of the router, not all.
  router[10] = '3';
  const std::string router_all(SNAPSHOT_HOLD_ROUTER_DIGITS, 'F');
  // These hold in both builds. Function 31 hides keys 5 to 8 of the bank, so "15678" shows as " 1"
  // with a switcher and in full without one.
  std::vector<SummaryCase> cases = {
      {"tokens on type 512", 512, 1, true, "M/E-1", "A1U1D2", " A 1 U1 D2", " x"},
      {"DME channel", 512, 1, true, "DME2", "Fv", " Fv Fk Bv Bk", " X"},
      {"DME channel without Fv", 512, 1, true, "DME2", "Bv", "", ""},
      {"router, some", 512, 1, true, "RTR", router.c_str(), " RTR", " x"},
      {"router, all", 512, 1, true, "RTR", router_all.c_str(), " RTR", " X"},
      {"keys 5-8 with function 31", 512, 1, true, "M/E-2", "15678", " 1", " x"},
      {"keys 5-8 without it", 512, 1, false, "M/E-2", "15678", " 1 5 6 7 8", " x"},
  };
  if (!build::FourMe) {
    // A split bank can reach " X" with fewer flags: P/P with 4 keys needs 13 - 4 = 9, namely A, B,
    // four keys, U1, U2 and D2. The mark comes from the flags and not from the shown text: M/E-3
    // in split 4 shows no tokens and still gets " x". For User regions Aux and Mon together are
    // enough for " X", though FM and CCR are off.
    const std::vector<SummaryCase> five = {
        {"type 256", 256, 1, true, "M/E-1", "U1U2D2", " U D2", " x"},
        {"all 13 of 8 keys", 512, 1, false, "M/E-1", "AB12345678U1U2D2", " A B 1 2 3 4 5 6 7 8 U1 U2 D2", " X"},
        {"12 of 8 keys", 512, 1, false, "M/E-1", "AB1234567U1U2D2", " A B 1 2 3 4 5 6 7 U1 U2 D2", " x"},
        {"1024 split 3, M/E-2", 1024, 3, true, "M/E-2", "1234U1U2D2", " 1 2", " x"},
        {"1024 split 3, M/E-1", 1024, 3, true, "M/E-1", "1234U1U2D2", " 1 2 U1", " x"},
        {"1024 split 3, P/P", 1024, 3, true, "P/P", "1234U1U2D2", " 1 2 3 4 U1 U2 D2", " x"},
        {"1024 split 3, 9 of 13 with 4 keys", 1024, 3, true, "P/P", "AB1234U1U2D2", " A B 1 2 3 4 U1 U2 D2", " X"},
        {"1024 split 4, M/E-3", 1024, 4, true, "M/E-3", "U1U2D2", "", " x"},
        {"1024 split 4, M/E-4", 1024, 4, true, "M/E-4", "U1U2D2", " U1 U2 D2", " x"},
        {"1024 split 4, M/E-1", 1024, 4, true, "M/E-1", "U1U2D2", " U1", " x"},
        {"1024 without split", 1024, 1, false, "M/E-3", "5U2", " 5 U2", " x"},
        {"1024 split 3, keys 5-8 of a 2-key bank", 1024, 3, false, "M/E-1", "125", " 1 2", " x"},
        {"Sub side", 512, 1, true, "M/E-1 Sub", "2U3D2", " 2 U3 D2", " x"},
        {"Sub side of a 2-key bank, 7 of 11", 1024, 3, true, "M/E-2 Sub", "234U1U2U3D2", " 2 U1 U2 U3 D2", " X"},
        {"User, all F", 512, 1, true, "User1", all_user.c_str(), " Aux Mon", " X"},
        {"User FM and CCR", 512, 1, true, "User2", user_ccr.c_str(), " Fm1 Fm2 Ccr1 Ccr2", " x"},
    };
    cases.insert(cases.end(), five.begin(), five.end());
  } else {
    // Here the split belongs to type 2048 and 1024 has none. U2 is not shown but still counts
    // towards the 13, and a split does not lower that number, so nine flags on P/P stay at " x".
    // Sub sides are read in the bank form, which is why A and 1 appear, and CCR is not named for
    // User regions.
    const std::vector<SummaryCase> four = {
        {"type 256", 256, 1, true, "M/E-1", "U1U2D2", " U D2", " x"},
        {"all 13", 512, 1, false, "M/E-1", "AB12345678U1U2D2", " A B 1 2 3 4 5 6 7 8 U1 D2", " X"},
        {"12 of 13", 512, 1, false, "M/E-1", "AB1234567U1U2D2", " A B 1 2 3 4 5 6 7 U1 D2", " x"},
        {"2048 split 3, M/E-2", 2048, 3, true, "M/E-2", "1234U1U2D2", " 1 2 U1 D2", " x"},
        {"2048 split 3, all 13 needed", 2048, 3, false, "P/P", "AB1234U1U2D2", " A B 1 2 3 4 U1 D2", " x"},
        {"1024 is no split type here", 1024, 3, false, "M/E-2", "1234", " 1 2 3 4", " x"},
        {"2048 split 3, keys 5-8 of a 2-key bank", 2048, 3, false, "M/E-1", "125", " 1 2", " x"},
        {"2048 split 3, Sub side with its bank's two keys", 2048, 3, true, "M/E-2 Sub", "A1234", " A 1 2", " x"},
        {"Sub side in the bank form", 512, 1, true, "M/E-1 Sub", "A1U1", " A 1 U1", " x"},
        {"User, all F", 512, 1, true, "User1", all_user.c_str(), " Aux Mon", " x"},
        {"User FM and no CCR", 512, 1, true, "User2", user_ccr.c_str(), " Fm1 Fm2", " x"},
    };
    cases.insert(cases.end(), four.begin(), four.end());
  }
  ExpectSummaries(cases);
}

TEST_F(SnapshotRegions, EntriesNeedSevenFieldsAndANumberAndTakeTheirAttributes) {
  SnapshotRow rows[SNAPSHOT_REGISTERS] = {};
  const int32_t me1 = 0;
  // The summary joins the hold mark with D for the dissolve and G for the GPI; the empty auto
  // transition adds no T. State X is not kept, unlike L and E below.
  EXPECT_EQ(Snapshot_ParseEntry(me1, "5,REG5,X,A1U1D2,30,,3", rows), 4);
  EXPECT_STREQ(rows[4].dissolve, "30");
  EXPECT_STREQ(rows[4].autoTrans, "");
  EXPECT_STREQ(rows[4].gpi, "3");
  EXPECT_STREQ(rows[4].summary, " x D G");
  EXPECT_STREQ(rows[4].state, "");
  // With no hold there is no mark, and of the three attributes "on" alone counts, leaving " T".
  EXPECT_EQ(Snapshot_ParseEntry(me1, "6,averyverylongname,L,,none,on,nil", rows), 5);
  EXPECT_STREQ(rows[5].name, "averyveryl" "o") << "11 characters";
  EXPECT_STREQ(rows[5].state, "L");
  EXPECT_STREQ(rows[5].dissolve, "") << "a field starting with 'n' is off";
  EXPECT_STREQ(rows[5].autoTrans, "on");
  EXPECT_STREQ(rows[5].gpi, "");
  EXPECT_STREQ(rows[5].summary, " T");
  // The dissolve text is cut to three characters.
  EXPECT_EQ(Snapshot_ParseEntry(me1, "7,e,E,,1234,,", rows), 6);
  EXPECT_STREQ(rows[6].state, "E");
  EXPECT_STREQ(rows[6].dissolve, "123");
  // In turn: six fields, eight fields, a number below 1, one above 99 and no number. Each is
  // refused as a whole, so the row of register 8 keeps its empty name.
  for (const char* bad : {"8,six,,,,", "8,eight,,,,,,", "0,zero,,,,,", "100,hundred,,,,,", ",none,,,,,"}) {
    EXPECT_EQ(Snapshot_ParseEntry(me1, bad, rows), -1) << bad;
    EXPECT_STREQ(rows[7].name, "") << bad;
  }
  EXPECT_EQ(Snapshot_ParseEntry(SNAPSHOT_REGIONS, "8,x,,,,,", rows), -1) << "the end row is no region";
  // The second argument demands exactly seven fields; 0, which is no register number, reports a
  // refusal.
  EXPECT_EQ(Snapshot_EntryNumber("8,eight,,,,,,", false), 8) << "the Status page takes seven or more";
  EXPECT_EQ(Snapshot_EntryNumber("8,eight,,,,,,", true), 0);
}

// The side keys' targets as the program starts: once a page of a key's kind is shown, the key
// remembers that page instead.
const std::vector<uint32_t> kSideTargetsAtStart = [] {
  std::vector<uint32_t> targets;
  // The table ends at the first entry whose id is below 1. The targets are copied during start-up,
  // before a test has opened any page.
  for (int32_t i = 0; SnapshotSide[i].id >= 1; ++i) targets.push_back(SnapshotSide[i].target);
  return targets;
}();

TEST_F(SnapshotRegions, EverySideKeyAndTabOfTheSnapshotAndShotboxMenusLeadsToItsPage) {
  const uint32_t side[] = {0x63110000, 0x63210000, 0x63320000, 0x63420000, 0x63510000};
  EXPECT_EQ(kSideTargetsAtStart, std::vector<uint32_t>(std::begin(side), std::end(side)));
  for (int32_t key = 1; key <= 5; ++key) {
    // The page opened first is of another kind than the key, so the touch has to ask for a change:
    // key 2 starts from 0x6311, the others from 0x6326.
    Open(key == 2 ? 0x63110000 : 0x63260000);
    // Cleared so that a request left by the opening cannot pass for the key's own.
    RequestedPageId = 0;
    // The keys start at x 3, y 73 and repeat every 65 pixels; the touch lands 20 pixels inside,
    // for key 3 at y 73 + 130 + 20 = 223.
    Touch(3 + 20, 73 + 65 * (key - 1) + 20);
    // A side key goes back to the last page shown of its kind, so only the kind is fixed.
    EXPECT_EQ(RequestedPageId >> 20, side[key - 1] >> 20) << "side key " << key;
  }
  // Each kind's tabs: tab t leads to base + 0x10000 * t, from the first tab given on.
  struct Kind {
    uint32_t base;
    int32_t first_tab;
  };
  for (const Kind& k : {Kind{0x63100000, 1}, Kind{0x63200000, 1}, Kind{0x63300000, 2}, Kind{0x63400000, 2},
                        Kind{0x63500000, 1}, Kind{0x64100000, 1}}) {
    for (int32_t tab = k.first_tab; tab <= 7; ++tab) {
      // Opens tab 7, or tab 6 when 7 is the one tested, so the page asked for is never the one
      // already shown.
      Open(k.base + 0x10000u * (tab == 7 ? 6 : 7));
      RequestedPageId = 0;
      // Tabs start at x 100 and repeat every 86 pixels, so tab 3 is touched at 100 + 172 + 10 =
      // 282. In the 0x632 kind it leads to 0x63230000, the Copy page.
      Touch(100 + (tab - 1) * 86 + 10, 560);
      EXPECT_EQ(RequestedPageId, k.base + 0x10000u * tab) << std::hex << k.base << " tab " << tab;
    }
  }
}

}  // namespace
