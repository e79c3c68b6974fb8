// The file-job queue against answers the server pushes (its file service off): acceptances,
// results of simple and multi-step lists, retries, imports, cancels, transfer routes, refused paths,
// jobs removed from their own callbacks, a request taken out of its list, the data-port tests and
// the busy marks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/services.h"
#include "core/storage.h"
#include "framememory/framememory.h"
#include "tests/framememory/fm_harness.h"

namespace {

using fm_test::Calls;
using fm_test::FmTest;
using fm_test::ListCallback;
using fm_test::PaneState;
using fm_test::PaneText;
using fm_test::ResultsAtCallback;
using fm_test::TestList;

// In these tests a request made from this path reports its result under the last part alone, as
// "A.SFM: OK" or "A.SFM: NG(Busy.)".
constexpr const char* kSource = "MYHOST:/x/A.SFM";
constexpr const char* kTarget = "SWR000D001:FMEM_001.SFM";

// A test here plays the server by hand. It pushes an acceptance, which ties a line such as L1 to
// an id such as 3021, then a status carrying that id, and reads with Sent() what the library put
// out in return. A status whose id was not accepted first finds no request.
class FileJobs : public FmTest {
 protected:
  // A job of the op over the test list with one request, its command sent as the library does.
  FileJob* ListJob(int32_t op, int32_t step = 0, const char* work = "") {
    // The add appends to whatever the list already holds, so the walk below stops at the request
    // just made, not at the head.
    FileReq_Add(&TestList(), kSource, kTarget);
    FileRequest* r = TestList();
    while (r->next) r = r->next;
    // Step and work file are set before any answer is pushed, because the next OK or NG is handled
    // according to them: with step 0 an OK ends the request, with another step it may lead to a
    // further command.
    r->step = step;
    SafeStrCopy(r->work, work, sizeof r->work);
    // Adding a job puts nothing on the wire, so the command has to be sent separately. It goes
    // through FileReq_SendCommand because a retry sends the request's command again.
    FileJob* job = File_AddJob(op, &TestList(), ListCallback, 7);
    FileReq_SendCommand(r, "put File@Transfer@Transfer#L%d,%s,%s", r->line, r->source, r->destination);
    // Reading the sent lines also empties them, so a test that uses this helper sees only the
    // commands its own answers cause.
    Sent();
    return job;
  }
};

TEST_F(FileJobs, ASimpleListFollowsItsAcceptanceAndResult) {
  // swmenu4 runs op 129 as the simple list and has no op 130.
  const int32_t op = build::FourMe ? 129 : 130;
  ASSERT_EQ(FileReq_Add(&TestList(), kSource, kTarget), 0);
  FileJob* job = nullptr;
  std::string log = LogEcho([&] { job = File_AddJob(op, &TestList(), ListCallback, 7); });
  ASSERT_NE(job, nullptr);
  // Requests and jobs draw their lines from one counter: the request made first has 1, the job
  // after it 2. The server's answers name the request's line, while the log, the callback and the
  // posted message name the job's.
  EXPECT_EQ(TestList()->line, 1);
  EXPECT_EQ(job->line, 2);
  EXPECT_NE(log.find("file queue is added. (L2)"), std::string::npos);
  EXPECT_EQ(File_AddJob(op, &TestList(), ListCallback, 7), job);  // the same list: the same job

  Push("File@Transfer@Transfer#L1,3021");
  EXPECT_EQ(TestList()->state, FILE_REQUEST_ACCEPTED);
  EXPECT_EQ(TestList()->server_id, 3021);
  // The id was given to the request, yet it leads to the job that holds the request's list. A
  // status line carries no L number, so this is how it finds its way.
  EXPECT_EQ(File_FindJob(3021), job);
  log = LogEcho([&] { Push("File@Transfer@Transfer@Status#3021,OK"); });
  EXPECT_EQ(Calls(), std::vector<std::string>{"list 2,7"});
  // The number in brackets is not the op, which is 129 or 130 here. In these tests it is 128 after
  // an OK, 129 after a failure and 130 after a cancel.
  EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"A.SFM: OK (128)"});
  // The last value is the address of the list's head pointer, not of a request, so it can still be
  // compared after the requests are gone.
  EXPECT_TRUE(WasPosted(LMSG_FILESTATUS, op, 2, reinterpret_cast<intptr_t>(&TestList())));
  EXPECT_NE(log.find("file queue is removed. (L2)"), std::string::npos);
  EXPECT_EQ(TestList(), nullptr);
  EXPECT_EQ(File_FirstJob(), nullptr);
  // Answers for lines and ids nobody has, and "Lx", are ignored.
  Push({"File@Transfer@Transfer#L1,3030", "File@Transfer@Transfer#Lx,3031", "File@Transfer@Transfer@Status#3030,OK"});
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(FileJobs, ALateAcceptanceOfAnEndedRequestLeavesItEndedAndTheJobEnds) {
  const int32_t op = build::FourMe ? 129 : 130;
  FileReq_Add(&TestList(), kSource, kTarget);
  FileReq_Add(&TestList(), "MYHOST:/x/B.SFM", "SWR000D001:FMEM_002.SFM");
  File_AddJob(op, &TestList(), ListCallback, 7);
  Push({"File@Transfer@Transfer#L1,3021", "File@Transfer@Transfer#L2,3022", "File@Transfer@Transfer@Status#3021,OK"});
  Push("File@Transfer@Transfer#L1,3040");
  EXPECT_EQ(TestList()->state, FILE_REQUEST_DONE);
  EXPECT_EQ(TestList()->server_id, 3021);
  Push("File@Transfer@Transfer@Status#3022,OK");
  EXPECT_EQ(Calls(), std::vector<std::string>{"list 3,7"});
  EXPECT_EQ(File_FirstJob(), nullptr);
}

TEST_F(FileJobs, AMultiStepCopyRunsThroughItsWorkFile) {
  FileJob* job = ListJob(128, 1, "MYHOST:/mnt/data/w.SFM");
  const int32_t line = job->line;
  Push({"File@Transfer@Transfer#L1,3021", "File@Transfer@Transfer@Status#3021,OK"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Access@Copy#L1,MYHOST:/mnt/data/w.SFM,SWR000D001:FMEM_001.SFM"});
  Push({"File@Access@Copy#L1,3022", "File@Access@Copy@Status#3022,OK"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Access@Remove#L1,MYHOST:/mnt/data/w.SFM"});
  EXPECT_TRUE(Calls().empty());
  Push({"File@Access@Remove#L1,3023", "File@Access@Remove@Status#3023,OK"});
  EXPECT_EQ(Calls(), std::vector<std::string>{"list " + std::to_string(line) + ",7"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(File_FindJobByLine(line), nullptr);
}

TEST_F(FileJobs, BusyAnswersAreSentAgainThreeTimesThenTheRequestFails) {
  FileJob* job = ListJob(128);
  FileReq_Add(&TestList(), "MYHOST:/x/B.SFM", "SWR000D001:FMEM_002.SFM");
  File_TransferList(&TestList(), ListCallback, 7);  // the new second request goes out
  const int32_t pane = OpenProgressPopup("Transfer", "", 1);
  job->pane = pane;
  Push({"File@Transfer@Transfer#L1,3021", "File@Transfer@Transfer#L3,3022"});
  Sent();
  // Four busy answers arrive in all: the first three each cause another send, the fourth ends the
  // request. No new acceptance is pushed between them, so the request must keep its id 3021 while
  // its state is back at sent, or the next status would find nothing.
  for (int32_t attempt = 1; attempt <= 3; ++attempt) {
    const std::string log = LogEcho([&] { Push("File@Transfer@Transfer@Status#3021,NG(Busy.)"); });
    EXPECT_NE(log.find("Retry FileXfer (" + std::to_string(attempt) + " times...)"), std::string::npos);
    EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Transfer@Transfer#L1,MYHOST:/x/A.SFM,SWR000D001:FMEM_001.SFM"});
    EXPECT_EQ(TestList()->state, FILE_REQUEST_SENT);
  }
  Push("File@Transfer@Transfer@Status#3021,NG(Busy.)");
  EXPECT_EQ(TestList()->state, FILE_REQUEST_FAILED);
  EXPECT_STREQ(TestList()->result, "A.SFM: NG(Busy.)");
  // The pane holds a single line: the three answers that led to a retry left no text there, only
  // the final failure did.
  EXPECT_EQ(PaneText(pane), "A.SFM: NG(Busy.)\n");
  EXPECT_TRUE(Sent().empty());
  // An NG without ".)" is not sent again; the job ends with both results.
  Push("File@Transfer@Transfer@Status#3022,NG(x");
  EXPECT_EQ(ResultsAtCallback(),
            (std::vector<std::string>{"A.SFM: NG(Busy.) (129)", "B.SFM: NG(x (129)"}));
  EXPECT_FALSE(IsPopupOpen(pane));
}

// "MYHOST:/x/" is 10 characters and ".SFM" 4, so 10 + 113 + 4 = 127; with the 11 of "SWR000D001:"
// it is 11 + 112 + 4 = 127. The command is then 30 + 127 + 1 + 127 = 285 characters, so a 256-byte
// buffer anywhere on the way, or for the text kept for a retry, would cut it.
TEST_F(FileJobs, ATransferOfTwoFullLengthPathsIsSentWholeAndSentAgainWhole) {
  const std::string source = "MYHOST:/x/" + std::string(113, 's') + ".SFM";
  const std::string target = "SWR000D001:" + std::string(112, 't') + ".SFM";
  ASSERT_EQ(source.size(), 127u);
  ASSERT_EQ(target.size(), 127u);
  ASSERT_EQ(FileReq_Add(&TestList(), source.c_str(), target.c_str()), 0);
  File_AddJob(128, &TestList(), ListCallback, 7);
  const std::string command = "put File@Transfer@Transfer#L1," + source + "," + target;
  FileReq_SendCommand(TestList(), "put File@Transfer@Transfer#L%d,%s,%s", TestList()->line, TestList()->source,
                      TestList()->destination);
  EXPECT_EQ(Sent(), std::vector<std::string>{command});
  Push("File@Transfer@Transfer#L1,3021");
  Push("File@Transfer@Transfer@Status#3021,NG(Busy.)");
  EXPECT_EQ(Sent(), std::vector<std::string>{command});
}

TEST_F(FileJobs, AnImportShowsItsStepsAndPutsBothImagesIntoTheirRegisters) {
  // With the file service off nothing produces the import's output, so the test lays out both
  // images itself. Their names follow from the request's line, which is 1 for the first request of
  // a test.
  WriteFile(root_.At("/mnt/data/XPORT/L1_1.SFM"), "one");
  WriteFile(root_.At("/mnt/data/XPORT/L1_2.SFM"), "two");
  File_SetImportStart(1);
  // The register index comes first and the import file second. The mapping is set before the
  // import starts, and the destination of the request is the bare unit, since the register names
  // are worked out from this mapping.
  File_SetImportRegister(4, 0);   // import file 0 goes to register index 4 (number 5)
  File_SetImportRegister(999, 1); // import file 1 to number 1000
  ASSERT_EQ(FileReq_Add(&TestList(), "MYHOST:/mnt/usb/usb1/a.TIF", "SWR000D001"), 0);
  const int32_t line = File_ImportImageList(&TestList(), ListCallback, 0);
  ASSERT_GT(line, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Frame Memory@Import#L1,MYHOST:/mnt/usb/usb1/a.TIF,"
                                             "MYHOST:/mnt/data/XPORT/L1_1.SFM,MYHOST:/mnt/data/XPORT/L1_2.SFM"});
  Push({"File@Frame Memory@Import#L1,3021", "File@Frame Memory@Import@Status#3021,OK"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Frame Memory@PutV3#L1,MYHOST:/mnt/data/XPORT/L1_1.SFM,"
                                             "SWR000D001:FMEM_005.SF2"});
  // The count covers the import and the two puts, three steps in all. The removals of the work
  // files are not counted, so the text stays at [3/3] until the last removal is answered and then
  // becomes the plain OK.
  EXPECT_STREQ(TestList()->result, "a.TIF: OK [1/3]");
  Push({"File@Frame Memory@PutV3#L1,3022", "File@Frame Memory@PutV3@Status#3022,OK"});
  // The number is the index plus one. Index 4 gives FMEM_005, padded to three digits, while index
  // 999 gives 1000, whose fourth digit takes the place of the underscore, so that both names have
  // eight characters.
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Frame Memory@PutV3#L1,MYHOST:/mnt/data/XPORT/L1_2.SFM,"
                                             "SWR000D001:FMEM1000.SF2"});
  EXPECT_STREQ(TestList()->result, "a.TIF: OK [2/3]");
  Push({"File@Frame Memory@PutV3#L1,3023", "File@Frame Memory@PutV3@Status#3023,OK"});
  // Removal starts only once both images are in their registers, so a work file is not taken away
  // while a put still has to read it.
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Access@Remove#L1,MYHOST:/mnt/data/XPORT/L1_1.SFM"});
  EXPECT_STREQ(TestList()->result, "a.TIF: OK [3/3]");
  Push({"File@Access@Remove#L1,3024", "File@Access@Remove@Status#3024,OK"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Access@Remove#L1,MYHOST:/mnt/data/XPORT/L1_2.SFM"});
  Push({"File@Access@Remove#L1,3025", "File@Access@Remove@Status#3025,OK"});
  EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"a.TIF: OK (128)"});
  EXPECT_EQ(File_FindJobByLine(line), nullptr);
  // Import files are counted from 0, so an index equal to the number of registers is already one
  // too many.
  EXPECT_EQ(File_SetImportRegister(0, FILE_IMPORT_REGISTERS), -1);
}

// An export fetches the register into its work file, uncompresses it into an SFM file, removes the
// fetched copy, converts the SFM file into the image kind of the destination and removes it.
TEST_F(FileJobs, AnExportConvertsIntoTheKindOfItsDestination) {
  const std::pair<const char*, const char*> kinds[] = {
      {"TIF", "SFM2TIF"}, {"BMP", "SFM2BMP"}, {"PNG", "SFM2PNG"}, {"TGA", "SFM2TGA"}, {"JPG", "SFM2TGA"}};
  // The id is raised before each use and runs on through all the kinds, so no status can match a
  // step or a request that has already ended.
  int32_t id = 3020;
  for (const auto& [extension, convert] : kinds) {
    SCOPED_TRACE(extension);
    Calls().clear();
    const std::string destination = std::string("MYHOST:/mnt/usb/usb1/LOGO.") + extension;
    ASSERT_EQ(FileReq_Add(&TestList(), "SWR000D001:FMEM_001.SF2", destination.c_str()), 0);
    const int32_t job = File_ExportImageList(&TestList(), ListCallback, 7);
    ASSERT_GT(job, 0);
    const std::string line = "L" + std::to_string(TestList()->line);
    const std::string work = "MYHOST:/mnt/data/XPORT/" + line + ".SF2";
    const std::string sfm = "MYHOST:/mnt/data/XPORT/" + line + ".SFM";
    const std::vector<std::string> steps = {
        "put File@Transfer@Transfer#" + line + ",SWR000D001:FMEM_001.SF2," + work,
        "put File@Frame Memory@Uncompress#" + line + "," + work + "," + sfm,
        "put File@Access@Remove#" + line + "," + work,
        std::string("put File@Frame Memory@") + convert + "#" + line + "," + sfm + "," + destination,
        "put File@Access@Remove#" + line + "," + sfm,
    };
    for (const std::string& step : steps) {
      EXPECT_EQ(Sent(), std::vector<std::string>{step});
      EXPECT_TRUE(Calls().empty());
      ++id;
      // Each step is answered under the plain transfer item, even the uncompress, the conversions
      // and the removals. The library goes by the line and the id, not by the item's name, so what
      // comes next depends on the request's step alone.
      Push({"File@Transfer@Transfer#" + line + "," + std::to_string(id),
            "File@Transfer@Transfer@Status#" + std::to_string(id) + ",OK"});
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Calls(), std::vector<std::string>{"list " + std::to_string(job) + ",7"});
    EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"FMEM_001.SF2: OK (128)"});
  }
}

// Where an op has a cancel command, it names the server's id and carries "Lx" instead of a line,
// so that its answer belongs to no request. The job ends at the key press, without waiting for
// that answer.
TEST_F(FileJobs, TheCancelKeyOfAJobsPaneEndsItWithItsOpsCancel) {
  struct Case {
    int32_t op;
    const char* cancel;  // "" none
  } cases[] = {
      {128, "put File@Transfer@Cancel#Lx,3021"},
      {192, "put File@Access@Cancel#Lx,3021"},
      {64, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Calls().clear();
    FileJob* job = nullptr;
    if (c.op == 64) {
      const int32_t line = File_Find("MYHOST:/mnt/data/", "*.SFM", fm_test::FindCallback, 5);
      job = File_FindJobByLine(line);
      Sent();
      // A find job has no request, so its own line goes out in the command and comes back in the
      // acceptance. The list jobs below are accepted under their request's line.
      Push("File@Access@Find#L" + std::to_string(line) + ",3021");
    } else {
      job = ListJob(c.op);
      Push("File@Transfer@Transfer#L" + std::to_string(TestList()->line) + ",3021");
    }
    ASSERT_NE(job, nullptr);
    const int32_t line = job->line;
    const int32_t pane = OpenProgressPopup("Transfer", "", 1);
    job->pane = pane;
    if (c.op == 128) {
      Push("FILEXFER@Transfer Route#3021,0,1");
      EXPECT_EQ(PaneState(pane), 3);
    }
    // The key press is only a quit message carrying the pane's handle, so the job can be found
    // only because its pane was set before.
    const std::string log = LogEcho([&] { DispatchMessage(LMSG_PANEQUIT, pane, 0, 0, 0); });
    EXPECT_NE(log.find("[Cancel] is selected. (L" + std::to_string(line) + ")"), std::string::npos);
    const std::vector<std::string> sent = Sent();
    if (c.cancel[0]) {
      EXPECT_EQ(sent, std::vector<std::string>{c.cancel});
      EXPECT_EQ(ResultsAtCallback(), std::vector<std::string>{"A.SFM: Canceled (130)"});
      EXPECT_EQ(Calls(), std::vector<std::string>{"list " + std::to_string(line) + ",7"});
    } else {
      EXPECT_TRUE(sent.empty());
      // A cancelled find tells its callback the same as one that has run out: a last call with
      // both texts null.
      EXPECT_EQ(Calls(), std::vector<std::string>{"find " + std::to_string(line) + ",5,(null),(null)"});
    }
    EXPECT_EQ(File_FindJobByLine(line), nullptr);
    ClosePopup(pane);
    // The server's answer to the cancel matches nothing.
    Push("File@Transfer@Cancel@Status#3021,OK");
  }
}

TEST_F(FileJobs, PathsWithCommasControlCharactersOrOver127CharactersAreRefusedAndNothingIsSent) {
  // Commas part the fields of a command, so one inside a path would shift the fields after it. Tab
  // and 0x7f stand for the control characters at the low end and at 127. The list calls and the
  // calls that start a job at once refuse alike, with -1.
  for (const char* bad : {"MYHOST:/a,b.SFM", "MYHOST:/a\tb", "MYHOST:/a\x7f"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(FileReq_Add(&TestList(), bad, kTarget), -1);
    EXPECT_EQ(FileReq_Add(&TestList(), kSource, bad), -1);
    EXPECT_EQ(File_TransferFile(bad, kTarget, fm_test::ReplyCallback, 0), -1);
    EXPECT_EQ(File_Find(bad, "*.SFM", fm_test::FindCallback, 0), -1);
    EXPECT_EQ(File_CheckUnit(bad, fm_test::CheckCallback, 0), -1);
  }
  // A request keeps 127 characters of a path: a longer one would go out naming another file.
  const std::string longest = "MYHOST:/" + std::string(FILE_REQUEST_TEXT - 9, 'a');
  const std::string too_long = longest + "b";
  std::string log = LogEcho([&] {
    EXPECT_EQ(FileReq_Add(&TestList(), too_long.c_str(), kTarget), -1);
    EXPECT_EQ(FileReq_Add(&TestList(), kSource, too_long.c_str()), -1);
  });
  EXPECT_EQ(Occurrences(log, "is longer than 127 characters; not added"), 2) << log;
  // A refused add leaves the head null; no half-filled request stays behind in the list.
  EXPECT_EQ(TestList(), nullptr);
  ASSERT_EQ(FileReq_Add(&TestList(), longest.c_str(), longest.c_str()), 0);
  EXPECT_EQ(std::string(TestList()->source), longest);
  EXPECT_EQ(std::string(TestList()->destination), longest);
  FileReq_FreeList(&TestList());
  EXPECT_EQ(TestList(), nullptr);
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(File_TransferList(&TestList(), ListCallback, 0), -1);  // an empty list
}

// Callbacks that remove their own job: the handler goes on with the job it holds.
int32_t RemovingReply(int32_t line, intptr_t, const char*) { return File_RemoveJob(line); }
// This takes away both the job and the requests while the library is still handling the status, so
// nothing of the list may be used once the callback has returned.
int32_t RemovingList(int32_t line, intptr_t) {
  File_RemoveJob(line);
  return FileReq_FreeList(&TestList());
}
// The result is kept plus one: a removal that returns 0 gives 1, and one that returns -1 gives 0,
// the same as a message that was not seen.
int32_t g_removed_on_status = 0;
int32_t RemoveOnStatus(uint32_t code, intptr_t, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_FILESTATUS) g_removed_on_status = File_RemoveJob(static_cast<int32_t>(b)) + 1;
  return 0;
}

TEST_F(FileJobs, JobsRemovedByTheirOwnCallbacksOrMessagesAreFreedAfterTheAnswer) {
  // A single transfer has no request, so the job's own line is the one in the acceptance.
  const int32_t line = File_TransferFile(kSource, kTarget, RemovingReply, 0);
  Push({"File@Transfer@Transfer#L" + std::to_string(line) + ",3021", "File@Transfer@Transfer@Status#3021,OK"});
  EXPECT_EQ(File_FirstJob(), nullptr);

  FileReq_Add(&TestList(), kSource, kTarget);
  File_TransferList(&TestList(), RemovingList, 0);
  Push({"File@Transfer@Transfer#L2,3022", "File@Transfer@Transfer@Status#3022,OK"});
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_EQ(TestList(), nullptr);

  // A page that removes the job when it sees its status message.
  receivers_.listeners[0] = RemoveOnStatus;
  Dispatch_InstallReceivers(&receivers_);
  FileReq_Add(&TestList(), kSource, kTarget);
  File_TransferList(&TestList(), ListCallback, 0);
  // Lines so far: 1 for the single transfer, 2 and 3 for the first list's request and job, so this
  // list's request has 4 and its job 5.
  Push({"File@Transfer@Transfer#L4,3023", "File@Transfer@Transfer@Status#3023,OK"});
  EXPECT_EQ(g_removed_on_status, 1);
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_EQ(FileCounter_Get(), 0);
}

TEST_F(FileJobs, TheDataPortTestsAskForTheFirstSwitchersPort) {
  SwrDataPortStatus[0] = 1;
  FmDataPortSetting[0] = 1;
  struct Case {
    const char* path;
    int32_t hold;        // File_CheckFmDataPort
    intptr_t pane_state; // File_FmPortState
  } cases[] = {
      {"SWR000D001:FMEM_001.SFM", 1, 3},
      {"MYHOST:/SWR000D001/FMEM_001.SFT", 1, 3},  // the folder names the unit
      {"SWR000D002:FMEM_001.SFM", 0, 2},          // not the first active switcher
      {"SWR000D001:STATUS.DAT", 0, 2},            // no frame-memory file
      {"SWR000D001", 1, 2},                       // a bare unit counts for the check alone
      {"MYHOST:/mnt/data/FMEM_001.SFM", 0, 2},
  };
  const int32_t pane = OpenProgressPopup("Transfer", "", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(File_CheckFmDataPort(c.path), c.hold);
    // The check also writes its answer into ThumbHold, in both directions: the third case has to
    // clear the hold that the second one set.
    EXPECT_EQ(ThumbHold, c.hold);
    File_FmPortState(c.path, pane);
    EXPECT_EQ(PaneState(pane), c.pane_state);
    // The transfer notice takes the check's rule, a bare unit included.
    File_FmPortXferState(c.path, 0);
    const int32_t notice = OpenXferPopup(0);
    EXPECT_EQ(PaneState(notice), c.hold ? 3 : 2);
    ClosePopup(notice);
  }
  FreeXferText();
  // Both conditions are needed: with the port's status at 0, or with none of the low seven setting
  // bits on, the answer is 0 even for a path that qualified above.
  SwrDataPortStatus[0] = 0;
  EXPECT_EQ(File_CheckFmDataPort("SWR000D001:FMEM_001.SFM"), 0);
  SwrDataPortStatus[0] = 1;
  FmDataPortSetting[0] = 1 << 7;  // only the port's other bits
  EXPECT_EQ(File_CheckFmDataPort("SWR000D001:FMEM_001.SFM"), 0);
  FmDataPortSetting[0] = 1 << 6;  // the highest of its low seven bits
  EXPECT_EQ(File_CheckFmDataPort("SWR000D001:FMEM_001.SFM"), 1);
}

// A request leaves its list by its source and destination both, the first that matches alone.
TEST_F(FileJobs, ARequestIsRemovedByItsSourceAndDestination) {
  const auto list = [] {
    std::vector<std::string> out;
    for (const FileRequest* r = TestList(); r; r = r->next) out.push_back(std::string(r->source) + ">" + r->destination);
    return out;
  };
  FileReq_Add(&TestList(), "MYHOST:/a", "X:/1");
  FileReq_Add(&TestList(), "MYHOST:/a", "X:/2");
  FileReq_Add(&TestList(), "MYHOST:/b", "X:/1");
  FileReq_Add(&TestList(), "MYHOST:/a", "X:/2");
  // The list holds a>1, a>2, b>1, a>2 here. The first a>2 goes, and its twin at the end stays.
  EXPECT_EQ(FileReq_Remove(&TestList(), "MYHOST:/a", "X:/2"), 0);
  EXPECT_EQ(list(), (std::vector<std::string>{"MYHOST:/a>X:/1", "MYHOST:/b>X:/1", "MYHOST:/a>X:/2"}));
  // The return is 0 here as well, so it does not tell whether a request was removed.
  EXPECT_EQ(FileReq_Remove(&TestList(), "MYHOST:/b", "X:/2"), 0);  // no such pair: nothing goes
  EXPECT_EQ(list().size(), 3u);
  // This pair is at the head, so the removal has to move the caller's head pointer, which is why
  // the address of the list is passed.
  FileReq_Remove(&TestList(), "MYHOST:/a", "X:/1");
  FileReq_Remove(&TestList(), "MYHOST:/a", "X:/2");
  EXPECT_EQ(list(), std::vector<std::string>{"MYHOST:/b>X:/1"});
  FileReq_Remove(&TestList(), "MYHOST:/b", "X:/1");
  EXPECT_EQ(TestList(), nullptr);
}

// The end of a frame-memory transfer releases the thumbnails a data-port transfer held back; the
// end of any other job leaves them held.
TEST_F(FileJobs, TheEndOfAFrameMemoryTransferReleasesTheThumbnails) {
  struct Case {
    int32_t op;
    bool releases;
  };
  const std::vector<Case> cases =
      build::FourMe ? std::vector<Case>{{128, true}, {160, true}, {162, true}, {171, true}, {172, true},
                                        {129, false}, {164, false}, {170, false}, {192, false}}
                    : std::vector<Case>{{128, true}, {129, true}, {160, true}, {162, true}, {171, true}, {172, true},
                                        {173, true}, {164, false}, {170, false}, {192, false}};
  int32_t id = 5000;
  for (const Case& c : cases) {
    // The hold is raised anew for each case, because a case that releases it leaves 0 behind.
    ThumbHold = 1;
    ListJob(c.op);
    const int32_t line = TestList()->line;
    ++id;
    Push("File@Transfer@Transfer#L" + std::to_string(line) + "," + std::to_string(id));
    Push("File@Transfer@Transfer@Status#" + std::to_string(id) + ",OK");
    EXPECT_EQ(File_FirstJob(), nullptr) << c.op;
    EXPECT_EQ(ThumbHold, c.releases ? 0 : 1) << c.op;
    // The list is emptied so that the next case's request is its head, whose line the acceptance
    // reads.
    FileReq_FreeList(&TestList());
  }
  // The last case does not release, so the global would otherwise stay at 1 for the tests that
  // follow.
  ThumbHold = 0;
}

TEST_F(FileJobs, EachBuildsOpsTakeTheirProgressAndTheirTransferRoutes) {
  // swmenu4 has no ops 130 and 173: their answers are ignored and the job waits.
  struct Case {
    int32_t op;
    bool ends;   // an OK result ends the job
    bool route;  // a transfer-route report sets its pane
  };
  const std::vector<Case> cases =
      build::FourMe ? std::vector<Case>{{129, true, true},   {130, false, false}, {161, true, true},
                                        {163, true, false},  {170, true, false},  {173, false, false},
                                        {200, false, false}}
                    : std::vector<Case>{{129, true, true},  {130, true, true},  {161, true, true},
                                        {163, true, false}, {170, true, false}, {173, true, true},
                                        {200, false, false}};
  int32_t id = 6000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    FileJob* job = ListJob(c.op);
    const int32_t line = job->line;
    const int32_t pane = OpenProgressPopup("Transfer", "", 1);
    job->pane = pane;
    ++id;
    Push("File@Transfer@Transfer#L" + std::to_string(TestList()->line) + "," + std::to_string(id));
    // The state is read after the acceptance, so only the route report can account for a
    // difference.
    const intptr_t before = PaneState(pane);
    Push("FILEXFER@Transfer Route#" + std::to_string(id) + ",0,1");
    EXPECT_EQ(PaneState(pane), c.route ? 3 : before);
    Push("File@Transfer@Transfer@Status#" + std::to_string(id) + ",OK");
    EXPECT_EQ(File_FindJobByLine(line) == nullptr, c.ends);
    // A job whose answers were ignored is still there and has to be taken away by hand; for the
    // others the job is already gone.
    File_RemoveJob(line);
    if (IsPopupOpen(pane)) ClosePopup(pane);
  }
}

TEST_F(FileJobs, AFailedConversionGoesOverUnconvertedAndSaysSo) {
  FileJob* job = ListJob(128, 201, "MYHOST:/mnt/data/w.SF2");
  const int32_t line = job->line;
  const int32_t pane = OpenProgressPopup("Transfer", "", 1);
  job->pane = pane;
  // "NG(convert)" does not end in ".)", so it is not a matter for the retries. At step 201 it puts
  // the request back to step 0 and sends the original source, not the work file, straight to the
  // destination.
  Push({"File@Transfer@Transfer#L1,3021", "File@Transfer@Transfer@Status#3021,NG(convert)"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Transfer@Transfer#L1,MYHOST:/x/A.SFM,SWR000D001:FMEM_001.SFM"});
  EXPECT_EQ(TestList()->state, FILE_REQUEST_SENT);
  EXPECT_EQ(TestList()->step, 0);
  EXPECT_EQ(PaneText(pane), "A.SFM: Can't convert file.\n");
  EXPECT_TRUE(Calls().empty());
  Push({"File@Transfer@Transfer#L1,3022", "File@Transfer@Transfer@Status#3022,OK"});
  // The second transfer succeeded, as the 128 shows, but the result keeps the conversion's remark
  // in place of "OK". The pane was given only the shorter text.
  EXPECT_EQ(ResultsAtCallback(),
            std::vector<std::string>{"A.SFM: Can't convert file. It is not supported version. (128)"});
  EXPECT_EQ(Calls(), std::vector<std::string>{"list " + std::to_string(line) + ",7"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(IsPopupOpen(pane));
}

TEST_F(FileJobs, TheFirstProcessorFailingOrTheLostConnectionReleasesTheThumbnails) {
  ThumbHold = 1;
  // Processor 2 failing leaves the hold alone. For processor 1 a report of the change, "OK->NG",
  // is enough.
  Push("Info@Processor Status@2#NG");
  EXPECT_EQ(ThumbHold, 1);
  Push("Info@Processor Status@1#OK->NG");
  EXPECT_EQ(ThumbHold, 0);
  ThumbHold = 1;
  Push("CONNECT@Status#NG");
  EXPECT_EQ(ThumbHold, 0);
  ThumbHold = 1;
  // Closing the server's side changes nothing by itself; the program notices only when it polls,
  // hence the loop.
  server_.CloseText();
  WaitUntil([] {
    NetPoll();
    return ThumbHold == 0;
  });
  EXPECT_EQ(ThumbHold, 0);
}

// The marks outlive each call and no fixture resets them, so every step builds on the ones before
// it and their order matters.
TEST(FileBusy, OneMaskForTheFilePagesAndOneForTheExternalHdd) {
  // Each File page that starts file work has its own mark; "all" marks every one but XPort's.
  const uint32_t pages[] = {0x71210000, 0x71220000, 0x71230000, 0x71240000, 0x71310000, 0x71320000, 0x71330000,
                            0x71340000, 0x71410000, 0x71420000, 0x71430000, 0x71510000, 0x71620000};
  // Each page is marked alone and compared with all the others, so two pages that shared a mark
  // would show up. Asking for page 0 means "is any marked".
  for (uint32_t page : pages) {
    ASSERT_EQ(File_SetBusy(page, 1), 0);
    for (uint32_t other : pages) EXPECT_EQ(File_IsBusy(other), other == page ? 1 : 0) << std::hex << page << " " << other;
    ASSERT_EQ(File_SetBusy(page, 0), 0);
    EXPECT_EQ(File_IsBusy(0), 0) << std::hex << page;
  }
  EXPECT_EQ(File_SetBusy(0, 1), 0);
  for (uint32_t page : pages) EXPECT_EQ(File_IsBusy(page), page == 0x71620000 ? 0 : 1) << std::hex << page;
  struct Case {
    uint32_t page;
    // With all marked, 0x71213400 counts as its page 0x71210000, but 0x71210001, which differs in
    // the lowest byte, does not.
    int32_t busy;
  } cases[] = {
      {0, 1}, {0x71620000, 0}, {0x71213400, 1}, {0x71210001, 0}, {0x71510000, 1}, {0x62110000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(File_IsBusy(c.page), c.busy) << std::hex << c.page;
  // A value other than 0 or 1 is refused and leaves the mark as it was, here still set.
  EXPECT_EQ(File_SetBusy(0x71210000, 2), -1);
  EXPECT_EQ(File_IsBusy(0x71210000), 1);
  EXPECT_EQ(File_SetBusy(0, 0), 0);
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_EQ(File_SetBusy(0x71620000, 1), 0);
  // Asking for any page does take in 0x71620000, although marking all leaves it out.
  EXPECT_EQ(File_IsBusy(0), 1);
  EXPECT_EQ(File_IsBusy(0x71610000), 0);

  // The File page 0x71620000 is still marked at this point, so the 0 shows that the two masks are
  // separate.
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
  EXPECT_EQ(FmHdd_SetBusy(0x25620000, 1), 0);
  EXPECT_EQ(FmHdd_IsBusy(0x25620000), 1);
  EXPECT_EQ(FmHdd_IsBusy(0x25621100), 1);
  EXPECT_EQ(FmHdd_IsBusy(0x25610000), 0);
  EXPECT_EQ(FmHdd_IsBusy(0), 1);
  EXPECT_EQ(FmHdd_SetBusy(0x25620000, -1), -1);
  EXPECT_EQ(FmHdd_SetBusy(0, 0), 0);
  EXPECT_EQ(FmHdd_IsBusy(0x25620000), 0);
}

TEST_F(FileJobs, TheRememberedPaneGoesToListJobsAndCanBeHandedOver) {
  const int32_t first = OpenProgressPopup("Copy", "", 1);
  File_SetProgressPopup(first);
  FileReq_Add(&TestList(), kSource, kTarget);
  const int32_t line = File_TransferList(&TestList(), ListCallback, 0);
  FileJob* job = File_FindJobByLine(line);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->pane, first);
  const int32_t second = OpenProgressPopup("Copy", "", 1);
  File_ReplaceProgressPopup(second);
  EXPECT_EQ(job->pane, second);
  // The hand-over changes the pane of the job, not the remembered one. Closing the progress
  // therefore shuts the first pane and leaves the one the job now uses.
  EXPECT_EQ(File_ProgressPopup(), first);
  File_CloseProgress();
  EXPECT_FALSE(IsPopupOpen(first));
  EXPECT_TRUE(IsPopupOpen(second));
  EXPECT_EQ(File_OpenOnlineManual(), 1);
}

}  // namespace
