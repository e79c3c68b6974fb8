// The device file library end to end against the scripted server's file service: transfers,
// listings, retries of injected failures, a cancel of a held job, the data-port status, refused
// paths and the waiting copy.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/platform/clock.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"
#include "tests/framememory/fm_harness.h"
#include "tests/support/macro_files.h"

namespace {

using fm_test::Calls;
using fm_test::CheckCallback;
using fm_test::FindCallback;
using fm_test::FmTest;
using fm_test::ListCallback;
using fm_test::ReplyCallback;
using fm_test::ResultsAtCallback;
using fm_test::TestList;

constexpr const char* kStatusCopy = "MYHOST:/var/tmp/ErrorStatus/SWR000D001/STATUS.DAT";
// Listings show this as "Jan.02.2014 12:34"; the seconds are dropped.
constexpr time_t kJan2nd2014 = 1388666096;  // Thu Jan 02 12:34:56 2014 UTC

// Here the answers come from the scripted server's own file service, so a test starts a job and
// runs the program until that job's line is gone, then looks at the callbacks and the files.
class FileService_ : public FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
  }
  // A file written with the listing's fixed time.
  static void Dated(const std::string& path, const std::string& bytes) {
    WriteFile(path, bytes);
    // The times are set after the write, since writing would put the present time back.
    utimbuf times = {kJan2nd2014, kJan2nd2014};
    utime(path.c_str(), &times);
  }
  // Each item the program has handled adds 1 if it starts with the head. The closing "#" in a head
  // matters: "File@Transfer@Transfer#" counts acceptances and leaves out the "@Status#" lines.
  int Count(const std::string& head) {
    int n = 0;
    for (const std::string& item : page_test::Handled()) n += page_test::StartsWith(item, head);
    return n;
  }
};

TEST_F(FileService_, ATransferCopiesTheFileAndAnswersOnceAcceptedAndOnceDone) {
  server_.SetEchoPuts(ScriptedMenuServer::PutEcho::kChanges);  // as in the run command: a file command is never echoed
  WriteFile(UnitFile("SWR000D001", "STATUS.DAT"), "status bytes");
  const int32_t line = File_TransferFile("SWR000D001:STATUS.DAT", kStatusCopy, ReplyCallback, 3);
  ASSERT_GT(line, 0);
  ASSERT_TRUE(RunUntilGone(line));
  EXPECT_EQ(Calls(), std::vector<std::string>{"reply " + std::to_string(line) + ",3,OK"});
  EXPECT_EQ(ReadFile(root_.At("/var/tmp/ErrorStatus/SWR000D001/STATUS.DAT")), "status bytes");
  EXPECT_TRUE(page_test::Has(server_.Lines(), "put File@Transfer@Transfer#L" + std::to_string(line) +
                                                  ",SWR000D001:STATUS.DAT," + kStatusCopy));
  EXPECT_EQ(Count("File@Transfer@Transfer#"), 1);
  EXPECT_EQ(Count("File@Transfer@Transfer@Status#"), 1);

  Calls().clear();
  const int32_t missing = File_TransferFile("SWR000D001:NONE.DAT", kStatusCopy, ReplyCallback, 4);
  ASSERT_TRUE(RunUntilGone(missing));
  ASSERT_EQ(Calls().size(), 1u);
  // Only the start of the reply is compared, up to the N of the refusal; a missing source still
  // ends the job with a single reply.
  EXPECT_EQ(Calls()[0].rfind("reply " + std::to_string(missing) + ",4,N", 0), 0u) << Calls()[0];
}

TEST_F(FileService_, RefusedUnitsAndPathsGetNgAndTouchNothingOutsideTheFolders) {
  WriteFile(UnitFile("SWR000D001", "STATUS.DAT"), "status");
  // One step up from the unit's folder, which is where "SWR000D001:../x" would land if the dots
  // were followed.
  const std::string outside = units_.Path() + "/x";
  struct Case {
    const char* source;
    const char* destination;
  } cases[] = {
      {"SWR000D001:STATUS.DAT", "SWR000D001:../x"},
      {"SWR000D001:STATUS.DAT", "SWR1:x"},
      {"SWR000D001:../SWR000D001/STATUS.DAT", "MYHOST:/var/tmp/y"},
      {"SWR000D001:STATUS.DAT", "MYHOST:../x"},
      {"SWR000D001:STATUS.DAT", "/var/tmp/y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    Calls().clear();
    // The library's own path check lets all of these through, having no comma, control character
    // or excess length to object to. The refusal is therefore the server's NG in the callback, not
    // an immediate -1.
    const int32_t line = File_CopyFile(c.source, c.destination, ReplyCallback, 0);
    ASSERT_TRUE(RunUntilGone(line));
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].rfind("reply " + std::to_string(line) + ",0,NG(", 0), 0u) << Calls()[0];
  }
  EXPECT_FALSE(FileExists(outside));
  EXPECT_FALSE(FileExists(root_.At("/var/tmp/y")));
}

TEST_F(FileService_, FindListsMatchingFilesWithTheirDatesAndEnds) {
  Dated(root_.At("/mnt/data/find/b.SFM"), "b");
  Dated(root_.At("/mnt/data/find/a.sfm"), "a");
  Dated(root_.At("/mnt/data/find/note.txt"), "n");
  Dated(root_.At("/mnt/data/find/sub/c.SFM"), "c");
  const int32_t line = File_Find("MYHOST:/mnt/data/find/", "*.SFM", FindCallback, 1);
  ASSERT_TRUE(RunUntilGone(line));
  const std::string head = "find " + std::to_string(line) + ",1,";
  // The pattern ignores case, so a.sfm matches "*.SFM", and the search goes down into sub. The
  // call with two nulls marks the end; it posts the job-end message, not a fourth file status.
  EXPECT_EQ(Calls(), (std::vector<std::string>{head + "/mnt/data/find/a.sfm,Jan.02.2014 12:34",
                                               head + "/mnt/data/find/b.SFM,Jan.02.2014 12:34",
                                               head + "/mnt/data/find/sub/c.SFM,Jan.02.2014 12:34",
                                               head + "(null),(null)"}));
  EXPECT_TRUE(WasPosted(LMSG_FILEJOBEND, FILE_OP_FIND, line, 0));
  EXPECT_EQ(PostedOf(LMSG_FILESTATUS).size(), 3u);

  Calls().clear();
  // With a depth of 1 the search stays in the folder itself, so sub/c.SFM is not reached.
  const int32_t flat = File_FindEx("MYHOST:/mnt/data/find", 1, "?.SFM", FindCallback, 2);
  ASSERT_TRUE(RunUntilGone(flat));
  EXPECT_EQ(Calls().size(), 3u);  // a.sfm, b.SFM and the end

  Calls().clear();
  const int32_t dirs = File_ListDir("MYHOST:/mnt/data/", FindCallback, 3);
  ASSERT_TRUE(RunUntilGone(dirs));
  ASSERT_EQ(Calls().size(), 2u);
  // A folder is reported with a slash at its end.
  EXPECT_EQ(Calls()[0].rfind("find " + std::to_string(dirs) + ",3,/mnt/data/find/,", 0), 0u) << Calls()[0];

  Calls().clear();
  const int32_t none = File_Find("MYHOST:/mnt/data/none/", "*.SFM", FindCallback, 4);
  ASSERT_TRUE(RunUntilGone(none));
  // A folder that does not exist gives an empty listing, with just the closing call, and no error.
  EXPECT_EQ(Calls(), std::vector<std::string>{"find " + std::to_string(none) + ",4,(null),(null)"});
}

TEST_F(FileService_, InjectedFailuresAreRetriedThreeTimesThenTheListEnds) {
  WriteFile(root_.At("/x/A.SFM"), "a");
  // Four failures cover the first send and its three retries. The text ends in ".)", without which
  // the first one would already be final.
  Files([](FileService& f) { f.FailNext("put File@Transfer@Transfer#", 4, "NG(Disk full.)"); });
  FileReq_Add(&TestList(), "MYHOST:/x/A.SFM", "SWR000D001:FMEM_001.SFM");
  const int32_t line = File_TransferList(&TestList(), ListCallback, 9);
  ASSERT_TRUE(RunUntilGone(line));
  EXPECT_EQ(Calls(), std::vector<std::string>{"list " + std::to_string(line) + ",9"});
  EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"A.SFM: NG(Disk full.) (129)"});
  int transfers = 0;
  Files([&](FileService& f) {
    for (const std::string& c : f.Commands()) transfers += c.rfind("put File@Transfer@Transfer#", 0) == 0;
  });
  EXPECT_EQ(transfers, 4);
  EXPECT_FALSE(FileExists(UnitFile("SWR000D001", "FMEM_001.SFM")));

  // Without failures the same list copies its file.
  FileReq_Add(&TestList(), "MYHOST:/x/A.SFM", "SWR000D001:FMEM_001.SFM");
  ASSERT_TRUE(RunUntilGone(File_TransferList(&TestList(), ListCallback, 9)));
  EXPECT_EQ(ReadFile(UnitFile("SWR000D001", "FMEM_001.SFM")), "a");
}

TEST_F(FileService_, AHeldJobStaysUntilTheCancelKeyOfTheRememberedPane) {
  WriteFile(root_.At("/x/A.SFM"), "a");
  Files([](FileService& f) { f.Hold(); });
  const int32_t pane = OpenProgressPopup("Transfer", "", 1);
  File_SetProgressPopup(pane);
  FileReq_Add(&TestList(), "MYHOST:/x/A.SFM", "SWR000D001:FMEM_001.SFM");
  const int32_t line = File_TransferList(&TestList(), ListCallback, 0);
  // The cancel has to name the server's id, and the request has one only once it is accepted.
  ASSERT_TRUE(RunUntil([] { return TestList() && TestList()->state == FILE_REQUEST_ACCEPTED; }));
  // The id is copied now because the list ends with the cancel, and its request cannot be asked
  // afterwards.
  const int32_t id = TestList()->server_id;
  for (int i = 0; i < 20; ++i) Pass();
  EXPECT_NE(File_FindJobByLine(line), nullptr);
  DispatchMessage(LMSG_PANEQUIT, pane, 0, 0, 0);
  EXPECT_EQ(File_FindJobByLine(line), nullptr);
  EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"A.SFM: Canceled (130)"});
  const std::string cancel = "put File@Transfer@Cancel#Lx," + std::to_string(id);
  // The held transfer is answered as cancelled while the service is still holding; the cancel's
  // own status is awaited only after the release.
  ASSERT_TRUE(RunUntil([&] { return Count("File@Transfer@Transfer@Status#" + std::to_string(id) + ",Canceled") == 1; }));
  EXPECT_TRUE(page_test::Has(server_.Lines(), cancel));
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntil([&] { return Count("File@Transfer@Cancel@Status#") == 1; }));
  EXPECT_EQ(Calls().size(), 1u);  // the answers match nothing
  EXPECT_FALSE(FileExists(UnitFile("SWR000D001", "FMEM_001.SFM")));
}

TEST_F(FileService_, TheDataPortAnswersOnItsOwnItem) {
  Files([](FileService& f) { f.SetDataPortStatus("SWR1", 1); });
  const int32_t line = File_CheckUnit("SWR1", CheckCallback, 1);
  ASSERT_TRUE(RunUntilGone(line));
  ASSERT_EQ(Calls().size(), 1u);
  const std::string head = "check File@Status@FM Data Port Status@SWR1,";
  ASSERT_EQ(Calls()[0].compare(0, head.size(), head), 0) << Calls()[0];
  // The last two fields are the port's status and the value given to the call: 1 and 1 here, 0 and
  // 2 for the unit below. What stands between them and the item's name is not compared.
  EXPECT_EQ(Calls()[0].substr(Calls()[0].size() - 4), ",1,1");
  // Unset units answer 0.
  Calls().clear();
  ASSERT_TRUE(RunUntilGone(File_CheckUnit("SWR2", CheckCallback, 2)));
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].substr(Calls()[0].size() - 4), ",0,2");
}

TEST_F(FileService_, ListingsOfTheUsbFoldersAndDirectoryCopies) {
  // The folders are made in reverse order, so the listing below shows that the records are sorted
  // by name. The folder "other" is left out of it.
  std::filesystem::create_directories(root_.At("/mnt/usb/usb2"));
  std::filesystem::create_directories(root_.At("/mnt/usb/usb1"));
  std::filesystem::create_directories(root_.At("/mnt/usb/other"));
  ASSERT_TRUE(RunUntilGone(File_UsbRefresh(0, fm_test::RecordCallback, 0)));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"record 1,usb1,0,0,0,/mnt/usb/usb1", "record 2,usb2,0,0,0,/mnt/usb/usb2",
                                               "record OK"}));
  Calls().clear();
  WriteFile(root_.At("/mnt/data/user/root/A/f.SFM"), "f");
  FileReq_Add(&TestList(), "MYHOST:/mnt/data/user/root/A/", "MYHOST:/mnt/data/user/root/B/");
  const int32_t line = File_CopyDirList(&TestList(), ListCallback, 0);
  ASSERT_TRUE(RunUntilGone(line));
  // The result names the last folder of the source, even though the path ends in a slash.
  EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"A: OK (128)"});
  EXPECT_EQ(ReadFile(root_.At("/mnt/data/user/root/B/f.SFM")), "f");
}

TEST_F(FileService_, AFetchedMacroRegisterFileGoesToTheMacroEngineAndItsCopyIsRemoved) {
  const std::string far = "SWR000D001:MENUMACRO/CTRLCPU/NEWS.MMR";
  const std::string copy = "MYHOST:" + macro_test::TransferPath(5);
  struct Case {
    int count;           // the header's command count
    const char* result;  // of the request when its list ends
  } cases[] = {
      {1, "NEWS.MMR: OK (128)"},
      {MENU_MACRO_MAX_COMMANDS + 1, "NEWS.MMR:NG([Error] Transfer Result) (129)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    WriteFile(UnitFile("SWR000D001", "MENUMACRO/CTRLCPU/NEWS.MMR"),
              macro_test::FileText(5, "NEWS", macro_test::OneTextEvents({"put A#1\n"}), 500, 0, c.count));
    FileReq_Add(&TestList(), far.c_str(), copy.c_str());
    ASSERT_TRUE(RunUntilGone(File_TransferList(&TestList(), ListCallback, 0)));
    EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{c.result});
    EXPECT_FALSE(FileExists(root_.At(macro_test::TransferPath(5))));  // the temporary copy goes either way
  }
  char name[MENU_MACRO_NAME_SIZE];
  MenuMacro_GetName(5, name, sizeof name);
  EXPECT_STREQ(name, "NEWS");  // taken over the first time
}

// A clock whose delays move it on at once. Once the program has sent the waiting copy's command,
// the next delay waits until the server has answered it and the acceptance has reached the
// program, so that it comes long before the thirty seconds are up however busy the machine is.
uint32_t g_counted_ms = 0;
const ScriptedMenuServer* g_copy_server = nullptr;
bool g_acceptance_in = false;
uint32_t CountedTicks() { return g_counted_ms; }
void CountedDelay(uint32_t ms) {
  // The time is counted before the wait, so however long the server takes, the program sees just
  // the delay it asked for.
  g_counted_ms += ms;
  if (g_acceptance_in || Net_TextQueueCount() > 0) return;  // the copy's command is not sent yet
  g_acceptance_in = g_copy_server->WaitForLine("put File@Transfer@Transfer#", kWaitLimitMs, true) &&
                    WaitForUnread(Net_TextSocket(), 1);
}
const ClockOps kCountedClock = {CountedTicks, CountedDelay};
// Time that passes as it does on the panel, for a wait whose answer comes from another thread.
uint32_t RealTicks() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
void RealDelay(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
const ClockOps kRealClock = {RealTicks, RealDelay};

TEST_F(FileService_, TheWaitingCopyEndsWithItsAnswerOrAfterThirtySeconds) {
  WriteFile(root_.At("/var/tmp/x.DAT"), "x");
  Files([](FileService& f) { f.Hold(); });
  g_copy_server = &server_;
  g_counted_ms = 0;
  Clock_Install(&kCountedClock);
  EXPECT_EQ(File_CopyWait("/var/tmp/x.DAT", "X.DAT", "SWR000D001"), -1);
  // The wait may not give up before its limit, and may overshoot it by less than 100 ms, so its
  // delays have to be short ones.
  EXPECT_GE(g_counted_ms, FILE_COPY_WAIT_MS);
  EXPECT_LT(g_counted_ms, FILE_COPY_WAIT_MS + 100);
  EXPECT_EQ(File_FirstJob(), nullptr);
  // Running out of time cancels the job at the server too, under the id it was accepted with;
  // otherwise the release below would let the copy be made.
  ASSERT_TRUE(RunUntil([&] { return page_test::Has(server_.Lines(), "put File@Transfer@Cancel#Lx,3021"); }));
  Files([](FileService& f) { f.Release(); });
  EXPECT_FALSE(FileExists(UnitFile("SWR000D001", "X.DAT")));  // the cancelled copy was not made

  // With the counted clock the thirty seconds would be used up at once, before the server's thread
  // could finish the copy.
  Clock_Install(&kRealClock);
  EXPECT_EQ(File_CopyWait("/var/tmp/x.DAT", "X.DAT", "SWR000D001"), 0);
  // The installed clock would outlast this test, so it is taken out again.
  Clock_Install(nullptr);
  EXPECT_EQ(ReadFile(UnitFile("SWR000D001", "X.DAT")), "x");
}

}  // namespace
