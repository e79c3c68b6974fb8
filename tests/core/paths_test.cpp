// Item paths: relative-path expansion on the current page, checksums, values, comma lists,
// splitting, page-id offsets and LOCAL posts.
#include "core/paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/services.h"
#include "core/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"

namespace {

constexpr uint32_t kMainSidePage = 0x11510000;  // M/E-1 Wipe, main side
constexpr uint32_t kMp2SidePage = 0x15510000;   // the same page on the MP2 side

// Puts a page with the given title parts on screen (at most eight, the rest absent).
class PathTest : public ::testing::Test {
 protected:
  void SetTitle(std::vector<const char*> parts, uint32_t page_id = kMainSidePage) {
    for (int i = 0; i < 8; ++i) title_[i] = i < static_cast<int>(parts.size()) ? parts[i] : nullptr;
    CurrentTitle = title_;
    CurrentPageId = page_id;
  }
  void TearDown() override {
    CurrentTitle = nullptr;
    CurrentPageId = 0;
  }

  std::string Expand(const char* path, size_t size = 256) {
    char dest[256];
    EXPECT_EQ(Path_Expand(dest, path, size), 0);
    return dest;
  }

  const char* title_[8] = {};
};

}  // namespace

TEST_F(PathTest, ExpandReplacesTheLeadingTildeWithTitleParts) {
  SetTitle({"M/E-1", "Key1", "Type"});
  struct Case { const char* path; const char* want; } cases[] = {
      {"~2@Edge@Border", "M/E-1@Key1@Edge@Border"},
      {"~1@Key Type#!Chroma", "M/E-1@Key Type#!Chroma"},
      {"~@Pattern@$@No.", "M/E-1@Key1@Type@Pattern@$@No."},  // no count: every part
      {"~3@X", "M/E-1@Key1@Type@X"},
      {"~6@X", "M/E-1@Key1@Type@X"},          // missing parts are skipped
      {"~7@X", "M/E-1@Key1@Type7@X"},         // 7 is no count; the rest overwrites the joint
      {"~2", "M/E-1@Key1"},                    // nothing behind: the joint is simply dropped
      {"Info@Processor Status@1", "Info@Processor Status@1"},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Expand(c.path), c.want) << (c.path ? c.path : "(null)");
}

TEST_F(PathTest, ExpandWithoutTitlePartsKeepsTheRestWithItsAt) {
  SetTitle({});
  EXPECT_EQ(Expand("~2@Edge"), "@Edge");
  CurrentTitle = nullptr;
  EXPECT_EQ(Expand("~@Edge"), "@Edge");
  SetTitle({"A", nullptr, "C"});
  EXPECT_EQ(Expand("~3@Z"), "A@C@Z");
}

TEST_F(PathTest, ExpandIsCutToTheBuffer) {
  SetTitle({"M/E-1", "Key1"});
  EXPECT_EQ(Expand("~2@Edge@Border", 9), "M/E-1@Ke");
  EXPECT_EQ(Expand("~2@Edge@Border", 12), "M/E-1@Key1@");
  EXPECT_EQ(Expand("~2@Edge@Border", 13), "M/E-1@Key1@E");
  EXPECT_EQ(Expand("plain path", 6), "plain");
  char untouched[4] = "abc";
  EXPECT_EQ(Path_Expand(untouched, "~2@X", 0), 0);
  EXPECT_STREQ(untouched, "abc");
}

TEST_F(PathTest, ExpandSubstReplacesTheFirstDollarAndDropsTheOthers) {
  SetTitle({"M/E-2", "Key"});
  struct Case { const char* path; const char* subst; const char* want; } cases[] = {
      {"~@$@Knob@Hue", "Key1", "M/E-2@Key@Key1@Knob@Hue"},
      {"~@Size XYZ@$@Knob@Curve", "Pos", "M/E-2@Key@Size XYZ@Pos@Knob@Curve"},
      {"~1@$@$x@$", "S", "M/E-2@S@x@"},
      {"Info@$", "V", "Info@V"},
      {"~1@$", nullptr, "M/E-2@"},
  };
  for (const auto& c : cases) {
    char dest[128];
    EXPECT_EQ(Path_ExpandSubst(dest, c.path, c.subst, sizeof dest), 0);
    EXPECT_STREQ(dest, c.want) << c.path;
  }
  char small[10];
  Path_ExpandSubst(small, "~1@$@Knob", "LongSubstitution", sizeof small);
  EXPECT_STREQ(small, "M/E-2@Lon");
}

TEST_F(PathTest, OnTheMp2SideTheFirstPartGetsSub) {
  SetTitle({"M/E-1", "Misc", "Transition"}, kMp2SidePage);
  ASSERT_EQ(PageId_Category(0), 2);
  EXPECT_EQ(Expand("~1@Transition"), "M/E-1 SUB@Transition");
  EXPECT_EQ(Expand("~2@Wipe"), "M/E-1 SUB@Misc@Wipe");
  CurrentPageId = kMainSidePage;
  EXPECT_EQ(Expand("~1@Transition"), "M/E-1@Transition");
}

TEST(PathChecksum, SumsTheBytesAsSignedValues) {
  EXPECT_EQ(Path_Checksum("A"), 65);
  EXPECT_EQ(Path_Checksum(""), 0);
  EXPECT_EQ(Path_Checksum(nullptr), 0);
  EXPECT_EQ(Path_Checksum("\xe9"), -23);
  EXPECT_EQ(Path_Checksum("A\xe9" "B"), 65 - 23 + 66);
  EXPECT_EQ(Path_Checksum("CONNECT@Status"), Path_Checksum("CONNECT@Statsu"));  // same sum
}

TEST(PathValue, PointsBehindTheFirstHash) {
  const char* text = "a#b#c";
  EXPECT_EQ(Path_Value(text), text + 2);
  EXPECT_STREQ(Path_Value("a@b"), "");
  EXPECT_STREQ(Path_Value("Info@X#"), "");
  EXPECT_STREQ(Path_Value("#v"), "v");
}

TEST(ValueListMatch, PlainEntriesMustEqualNegatedEntriesMustDiffer) {
  struct Case { const char* list; const char* value; int32_t want; } cases[] = {
      {"!A,!B", "A", 1},   // the entry !B matches
      {"A,B", "C", 0},
      {"A,B", "B", 1},
      {"", "", 1},
      {"", "x", 0},
      {"!A", "A", 0},
      {"A, B", "B", 0},    // no trimming
      {"A, B", " B", 1},
      {"on", "On", 0},     // case-sensitive
      {"A,", "", 1},       // an empty last entry
  };
  for (const auto& c : cases)
    EXPECT_EQ(Value_ListMatch(c.list, c.value), c.want) << c.list << " / " << c.value;

  char list[] = "X,!Y";
  Value_ListMatch(list, "Z");
  EXPECT_STREQ(list, "X,!Y");  // the list is not changed

  // Only the first 1023 characters of the list are looked at.
  std::string long_list(1023, 'a');
  EXPECT_EQ(Value_ListMatch((long_list + ",b").c_str(), "b"), 0);
  EXPECT_EQ(Value_ListMatch((long_list + ",b").c_str(), long_list.c_str()), 1);
}

TEST(Split, CommasDropOneBlankAndTheLastPartKeepsTheRest) {
  struct Case { const char* text; int32_t n; std::vector<std::string> want; } cases[] = {
      {"1, 2,3", 8, {"1", "2", "3"}},
      {"1, 2,3", 2, {"1", "2,3"}},
      {"1, 2,3", 1, {"1, 2,3"}},
      {"a,", 8, {"a", ""}},
      {"a,  b", 8, {"a", " b"}},  // only one blank is dropped
      {"", 8, {""}},
      {",,", 8, {"", "", ""}},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    char* parts[8];
    ASSERT_EQ(Split_Commas(&text[0], parts, c.n), static_cast<int32_t>(c.want.size())) << c.text;
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(parts[i], c.want[i]) << c.text;
    for (int32_t i = static_cast<int32_t>(c.want.size()); i < c.n; ++i) EXPECT_EQ(parts[i], nullptr);
  }
  char stale[] = "stale";
  char* parts[3] = {stale, stale, stale};
  EXPECT_EQ(Split_Commas(nullptr, parts, 3), 0);  // a null text leaves every part null
  EXPECT_EQ(parts[0], nullptr);
  EXPECT_EQ(parts[2], nullptr);
}

TEST(Split, PathsSplitAtAtWithoutTheBlankRule) {
  std::string text = "Engineering Setup@ System@Network Config@Define";
  char* parts[8];
  ASSERT_EQ(Split_Path(&text[0], parts, 8), 4);
  EXPECT_STREQ(parts[0], "Engineering Setup");
  EXPECT_STREQ(parts[1], " System");
  EXPECT_STREQ(parts[3], "Define");
  std::string again = "a@b@c";
  ASSERT_EQ(Split_Path(&again[0], parts, 2), 2);
  EXPECT_STREQ(parts[1], "b@c");
}

TEST_F(PathTest, PageIdAdjustMovesToTheBankAndTabOfTheCurrentPage) {
  struct Case { std::vector<const char*> title; uint32_t id; uint32_t want; } cases[] = {
      {{"M/E-1", "Key1"}, 0x11200000, 0x11200000},
      {{"M/E-2", "Key1"}, 0x11200000, 0x12200000},
      {{"M/E-3"}, 0x11200000, 0x13200000},
      {{"M/E-4", "Key6"}, 0x11200000, 0x85300000},
      {{"PGM/PST", "DSK2"}, 0x11100000, 0x14200000},
      {{"M/E-1", "Key4"}, 0x11100000, 0x11400000},
      {{"M/E-1", "Key8"}, 0x11100000, 0x15400000},
      {{"M/E-2", "CCR2"}, 0x11100000, 0x12200000},
      {{"M/E-1", "Misc"}, 0x11700000, 0x11700000},  // main side: no MP2 offset
      {{"M/E-1", "DME Wipe"}, 0x11600000, 0x11600000},
      {{}, 0x11200000, 0x11200000},                    // no title: unchanged
      {{nullptr, "Key2"}, 0x11200000, 0x11200000},     // part 0 missing: unchanged
      {{"Status", "Key2"}, 0x33000000, 0x33100000},
  };
  for (const auto& c : cases) {
    SetTitle(c.title);
    uint32_t id = c.id;
    EXPECT_EQ(PageId_Adjust(&id), 0);
    EXPECT_EQ(id, c.want) << std::hex << c.id << " on " << (c.title.empty() ? "" : c.title[0]);
  }

  // Every key and DSK tab of the table, on M/E-1's Key1 page.
  const std::pair<const char*, uint32_t> tabs[] = {
      {"Key2", 0x00100000}, {"DSK2", 0x00100000}, {"CCR2", 0x00100000}, {"Key3", 0x00200000},
      {"DSK3", 0x00200000}, {"Key4", 0x00300000}, {"DSK4", 0x00300000}, {"Key5", 0x04000000},
      {"DSK5", 0x04000000}, {"Key6", 0x04100000}, {"DSK6", 0x04100000}, {"Key7", 0x04200000},
      {"DSK7", 0x04200000}, {"Key8", 0x04300000}, {"DSK8", 0x04300000}, {"Key1", 0},
      {"DSK1", 0},          {"CCR3", 0},
  };
  for (const auto& tab : tabs) {
    SetTitle({"M/E-1", tab.first});
    uint32_t page = 0x11100000;
    PageId_Adjust(&page);
    EXPECT_EQ(page, 0x11100000u + tab.second) << tab.first;
  }

  SetTitle({"M/E-5", "Key2"});
  uint32_t id = 0x11200000;
  PageId_Adjust(&id);
  // swmenu4 knows no M/E-5.
  EXPECT_EQ(id, build::FourMe ? 0x11300000u : 0x82300000u);
}

TEST_F(PathTest, PageIdAdjustOnTheMp2Side) {
  SetTitle({"M/E-1", "Misc"}, kMp2SidePage);
  ASSERT_EQ(PageId_Category(0), 2);
  struct Case { const char* bank; const char* tab; uint32_t id; uint32_t want; } cases[] = {
      {"M/E-1", "Misc", 0x11710000, 0x15710000},
      {"M/E-4", "Misc", 0x11710000, 0x85710000},  // 0x81... after the bank row: still moved
      {"M/E-1", "Misc", 0x15710000, 0x15710000},  // already on the MP2 side
      {"PGM/PST", "Misc", 0x11710000, 0x18710000},  // 0x14... after the bank row: below 0x15...
      {"M/E-4", "Misc", 0x15710000, 0x85710000},  // 0x85... is the MP2 side of M/E-4
      {"M/E-1", "DME Wipe", 0x11610000, 0x15610000},
      {"M/E-1", "Key2", 0x11100000, 0x11200000},
  };
  for (const auto& c : cases) {
    SetTitle({c.bank, c.tab}, kMp2SidePage);
    uint32_t id = c.id;
    PageId_Adjust(&id);
    EXPECT_EQ(id, c.want) << c.bank << " " << c.tab;
  }
}

TEST(LocalPost, NullTextIsRefused) { EXPECT_EQ(Local_Post(nullptr), -1); }


namespace {

// What the receivers saw: code, path, value and checksum as texts at the moment of each call.
struct Seen {
  uint32_t code;
  std::string path, value;
  intptr_t checksum;
};
std::vector<Seen> g_first_seen, g_later_seen;
std::vector<std::string> g_depth_faults;

void Record(std::vector<Seen>* into, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  if (code != MSG_ITEM) {
    into->push_back({code, "", "", 0});
    return;
  }
  into->push_back({code, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b), c});
}

// The first listener posts again from inside the dispatch of "LOCAL@Outer", and down a chain of
// "LOCAL@Depth" posts deeper than the fixed buffers; after each nested post it checks that its own
// texts are intact.
int32_t FirstListener(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  Record(&g_first_seen, code, a, b, c);
  if (code != MSG_ITEM) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = reinterpret_cast<const char*>(b);
  if (std::string(path) == "LOCAL@Outer") Local_Post("LOCAL@Inner#2");
  if (std::string(path) == "LOCAL@Depth") {
    int n = std::atoi(value);
    std::string mine = value;
    if (n > 0) Local_Post(("LOCAL@Depth#" + std::to_string(n - 1)).c_str());
    if (mine != value || std::string(path) != "LOCAL@Depth")
      g_depth_faults.push_back("level " + mine + " now reads " + path + "#" + value);
  }
  return 0;
}

int32_t LaterListener(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  Record(&g_later_seen, code, a, b, c);
  return 0;
}

const DispatchReceivers kRecorders = {{FirstListener, LaterListener, nullptr, nullptr},
                                      nullptr, nullptr, nullptr, nullptr};

class LocalPostTest : public ::testing::Test {
 protected:
  LocalPostTest() {
    g_first_seen.clear();
    g_later_seen.clear();
    g_depth_faults.clear();
    LogInit("/var/log/md2.log", 1000000);
    Dispatch_InstallReceivers(&kRecorders);
  }
  ~LocalPostTest() override { Dispatch_InstallReceivers(nullptr); }
  std::string LogText() const { return ReadFile(root_.At("/var/log/md2.log")); }

  TempRoot root_;
  ScopedEnv level_{"MD2LOGLEVEL", "0"};
};

}  // namespace

TEST_F(LocalPostTest, DispatchesPathAndValueLogsAndSendsNothing) {
  ScriptedMenuServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectChannels(server, false));

  EXPECT_EQ(Local_Post("LOCAL@X#1"), 0);
  ASSERT_EQ(g_later_seen.size(), 1u);
  EXPECT_EQ(g_later_seen[0].code, static_cast<uint32_t>(MSG_ITEM));
  EXPECT_EQ(g_later_seen[0].path, "LOCAL@X");
  EXPECT_EQ(g_later_seen[0].value, "1");
  EXPECT_EQ(g_later_seen[0].checksum, Path_Checksum("LOCAL@X"));
  EXPECT_NE(LogText().find("][ 11] LOCAL: LOCAL@X#1\n"), std::string::npos) << LogText();

  // A mark sent after the post is the first and only line the server gets.
  Net_SendCommand("read local-post-mark");
  for (int i = 0; i < 100 && Net_TextQueueCount() > 0; i++) send_client_command();
  ASSERT_TRUE(server.WaitForLine("read local-post-mark"));
  EXPECT_EQ(server.Lines(), std::vector<std::string>{"read local-post-mark"});
}

TEST_F(LocalPostTest, TextWithoutHashPostsAnEmptyValueAndLongTextsAreCut) {
  Local_Post("LOCAL@NoValue");
  std::string long_text = "LOCAL@" + std::string(1100, 'p') + "#v";
  Local_Post(long_text.c_str());
  ASSERT_EQ(g_later_seen.size(), 2u);
  EXPECT_EQ(g_later_seen[0].path, "LOCAL@NoValue");
  EXPECT_EQ(g_later_seen[0].value, "");
  EXPECT_EQ(g_later_seen[1].path, long_text.substr(0, 1023));  // the "#" lies beyond the cut
  EXPECT_EQ(g_later_seen[1].value, "");
}

TEST_F(LocalPostTest, NestedPostLeavesTheOuterPathAndValueToLaterReceivers) {
  EXPECT_EQ(Local_Post("LOCAL@Outer#1"), 0);
  ASSERT_EQ(g_later_seen.size(), 2u);
  EXPECT_EQ(g_later_seen[0].path, "LOCAL@Inner");  // the nested post is delivered first
  EXPECT_EQ(g_later_seen[0].value, "2");
  EXPECT_EQ(g_later_seen[1].path, "LOCAL@Outer");  // then the outer one, still intact
  EXPECT_EQ(g_later_seen[1].value, "1");
  EXPECT_EQ(g_later_seen[1].checksum, Path_Checksum("LOCAL@Outer"));
}

TEST_F(LocalPostTest, DeepNestingKeepsEveryLevelsTexts) {
  Local_Post("LOCAL@Depth#20");
  EXPECT_TRUE(g_depth_faults.empty()) << g_depth_faults.front();
  ASSERT_EQ(g_later_seen.size(), 21u);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(g_later_seen[i].value, std::to_string(i));
}

TEST_F(LocalPostTest, PageRedrawAsksEveryReceiverToDrawNow) {
  EXPECT_EQ(Page_Redraw(), 0);  // no screen yet: the update is skipped
  ASSERT_EQ(g_later_seen.size(), 1u);
  EXPECT_EQ(g_later_seen[0].code, static_cast<uint32_t>(MSG_TICK));
}
