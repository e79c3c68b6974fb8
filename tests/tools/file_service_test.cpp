// The scripted server's file service by itself: its answers to malformed commands, delayed
// results, extra listing entries and a cancel of a delayed command.
#include "tests/support/file_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixtures.h"

namespace {

// Members are built in the order they stand, so the two folders and sent_ exist before service_
// takes their paths and a callback that writes to sent_, and they outlive it at the end. Each test
// gets a service of its own, so the numbers start at 3021 again.
class FileServiceAlone : public testing::Test {
 protected:
  TempFolder root_{"swroot."};
  TempFolder units_{"swunits."};
  std::vector<std::string> sent_;
  FileService service_{root_.Path(), units_.Path(), [this](const std::string& line) { sent_.push_back(line); }};
};

TEST_F(FileServiceAlone, OnlyFileCommandsAreTakenAndABadLineFieldGetsNg) {
  EXPECT_FALSE(service_.Handle("put Foo@Bar#1"));
  EXPECT_FALSE(service_.Handle("read File@Transfer@Transfer"));
  EXPECT_TRUE(service_.Handle("put File@Access@MakeDir#7,MYHOST:/d"));
  // An unknown File@Access command still counts as taken: it gets the next number and then its NG
  // under that number, while the two lines refused above use up none.
  EXPECT_TRUE(service_.Handle("put File@Access@Nothing#L8,MYHOST:/d"));
  EXPECT_EQ(sent_, (std::vector<std::string>{"File@Access@MakeDir#7,3021", "File@Access@MakeDir@Status#3021,NG(Bad parameter.)",
                                             "File@Access@Nothing#L8,3022",
                                             "File@Access@Nothing@Status#3022,NG(Unknown command.)"}));
  EXPECT_EQ(service_.Commands().size(), 2u);
}

TEST_F(FileServiceAlone, DelayedResultsGoOutWhenDueAndACancelEndsThem) {
  service_.SetDelay(50);
  service_.AddListingEntry("Access@ListDir", "/extra/,Thu Jan 02 12:34:56 2014");
  const auto start = FileService::Clock::now();
  service_.Handle("put File@Access@ListDir#L1,MYHOST:/");
  service_.Handle("put File@Access@MakeDir#L2,MYHOST:/made");
  // Only the numbers go out at once; both results wait for the delay.
  EXPECT_EQ(sent_, (std::vector<std::string>{"File@Access@ListDir#L1,3021", "File@Access@MakeDir#L2,3022"}));
  FileService::Clock::time_point due;
  ASSERT_TRUE(service_.NextDue(&due));
  EXPECT_GE(due, start + std::chrono::milliseconds(50));
  service_.Handle("put File@Access@Cancel#Lx,3022");  // ends the second before it is done
  EXPECT_EQ(sent_.back(), "File@Access@MakeDir@Status#3022,Canceled");
  sent_.clear();
  // The time is passed in, so nothing sleeps. The cancel has number 3023 and a delay of its own
  // that began after the listing's, so the tick goes past due to reach its OK too.
  service_.Tick(due + std::chrono::milliseconds(100));
  EXPECT_EQ(sent_, (std::vector<std::string>{"File@Access@ListDir@Status#3021,/extra/,Thu Jan 02 12:34:56 2014",
                                             "File@Access@ListDir@Status#3021,OK",
                                             "File@Access@Cancel@Status#3023,OK"}));
  EXPECT_FALSE(FileExists(root_.Path() + "/made"));
  EXPECT_EQ(service_.Waiting(), 0u);
}

}  // namespace
