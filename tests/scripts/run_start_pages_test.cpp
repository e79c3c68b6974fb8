// The run command's start-page choices (scripts/run.sh, tested in run_args_test.sh): Home's own Top
// Menu when SW_START_PAGE is unset, the page it names, or none when it is set empty. The program
// with the run command's line, in this process, against the scripted server and launcher.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/build_config.h"
#include "core/pages.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"

namespace {

struct StartCase {
  const char* name;        // the test's name
  const char* start_page;  // the fourth argument, null when there is none
  uint32_t first;          // the page built at start-up
  uint32_t shown;          // the page on screen after the first passes
  const char* last_title;  // the last part of its title path
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class RunCommandStart : public InProcessProgramTest, public testing::WithParamInterface<StartCase> {};

TEST_P(RunCommandStart, BuildsTheChosenPage) {
  const StartCase& c = GetParam();
  Prepare("LogFileName=/var/log/md2.log\n");
  std::vector<std::string> args = {"swmenu", "127.0.0.1", "1", std::to_string(server_.Port())};
  if (c.start_page) args.emplace_back(c.start_page);
  ASSERT_EQ(StartWithArgs(args), 0);
  EXPECT_EQ(CurrentPageId, c.first);
  SkipStartupPane();
  for (int i = 0; i < 3; ++i) App_Pass();

  EXPECT_EQ(CurrentPageId, c.shown);
  const PageRecord* page = Page_CurrentRecord();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->id, c.shown);
  const char* last = nullptr;
  for (int i = 0; i < PAGE_TITLE_PARTS && page->title[i]; ++i) last = page->title[i];
  EXPECT_STREQ(last, c.last_title);
  char active[32];
  std::snprintf(active, sizeof active, "1:0:%08X:active", c.shown);
  EXPECT_TRUE(launcher_.WaitForLine(active));
  EXPECT_EQ(ReadFile(root_.At(build::FourMe ? "/var/log2/md2.log" : "/var/log/md2.log")).find("Can't find ID"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(StartPages, RunCommandStart,
                         testing::Values(StartCase{"Home", "0011", 0x00110000, 0x00110000, "Top Menu List"},
                                         StartCase{"MeKey", "1111", 0x00110000, 0x11110000, "Type"},
                                         StartCase{"None", nullptr, 0x73110000, 0x73110000, "Network Config"}),
                         [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
