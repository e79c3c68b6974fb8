// The frame-memory tests' fixture: the page tests' screen, manual clock and scripted server with the
// program's own receivers (widget messages recorded), a units folder beside the device root with
// SWR000D001/ and SWR000D002/, the switchers SWR1 and SWR2, the file service of the scripted server
// on demand, and recording callbacks of every form the file jobs call.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "tests/pages/page_harness.h"
#include "tests/support/file_service.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"
#include "tests/support/posted_messages.h"
#include "tests/support/wait.h"

namespace fm_test {

// What the callbacks were called with, one text per call: "reply <line>,<argument>,<text>",
// "find <line>,<argument>,<name>,<date>", "list <line>,<argument>", "record <text>",
// "check <path>,<value>,<argument>"; a null text shows as "(null)".
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}
inline std::string Text(const char* t) { return t ? t : "(null)"; }

// The request list of a test: a head in static state, as the file layer requires.
inline File_RequestList& TestList() {
  static File_RequestList list = nullptr;
  return list;
}
// The results of the test list's requests when its list callback ran.
inline std::vector<std::string>& ResultsAtCallback() {
  static std::vector<std::string> results;
  return results;
}

inline int32_t ReplyCallback(int32_t line, intptr_t argument, const char* text) {
  Calls().push_back("reply " + std::to_string(line) + "," + std::to_string(argument) + "," + Text(text));
  return 0;
}
inline int32_t FindCallback(int32_t line, intptr_t argument, const char* name, const char* date) {
  Calls().push_back("find " + std::to_string(line) + "," + std::to_string(argument) + "," + Text(name) + "," +
                    Text(date));
  return 0;
}
// "<result> (<state>)" per request.
inline int32_t ListCallback(int32_t line, intptr_t argument) {
  Calls().push_back("list " + std::to_string(line) + "," + std::to_string(argument));
  ResultsAtCallback().clear();
  for (const FileRequest* r = TestList(); r; r = r->next)
    ResultsAtCallback().push_back(std::string(r->result) + " (" + std::to_string(r->state) + ")");
  return 0;
}
inline int32_t RecordCallback(const char* text) {
  Calls().push_back("record " + Text(text));
  return 0;
}
inline int32_t CheckCallback(const char* path, const char* value, intptr_t argument) {
  Calls().push_back("check " + Text(path) + "," + Text(value) + "," + std::to_string(argument));
  return 0;
}

// A progress pane's accumulated text and state word (the words of components/panes.cpp).
inline std::string PaneText(int32_t pane) {
  const PaneRecord* p = Popup_Find(pane);
  return p && p->word[3] ? reinterpret_cast<const char*>(p->word[3]) : "";
}
inline intptr_t PaneState(int32_t pane) {
  const PaneRecord* p = Popup_Find(pane);
  return p ? p->word[6] : -99;
}

// The top pane's text and title ("" when none).
inline std::string TopText() {
  const char* t = Popup_Text(GetTopPopup());
  return t ? t : "";
}
inline std::string TopTitle() {
  const PaneRecord* p = page_test::TopPane();
  return p && p->title ? p->title : "";
}

class FmTest : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    for (const char* unit : {"SWR000D001", "SWR000D002"})
      std::filesystem::create_directories(units_.Path() + "/" + unit);
    Switchers(1);
    Calls().clear();
    ResultsAtCallback().clear();
    TestList() = nullptr;
  }
  void TearDown() override {
    FileReq_FreeList(&TestList());
    PageTest::TearDown();
  }

  // SWR1 "SWR000D001" and SWR2 "SWR000D002" as the switcher records, the first `active` of them
  // active.
  static void Switchers(int32_t active) {
    const char* const ids[2] = {"SWR000D001", "SWR000D002"};
    for (int32_t i = 0; i < 2; ++i) {
      std::snprintf(SwrRecords[i].name, sizeof SwrRecords[i].name, "SWR%d", i + 1);
      SafeStrCopy(SwrRecords[i].id, ids[i], sizeof SwrRecords[i].id);
      ActiveSwr[i] = &SwrRecords[i];
    }
    SwrRecordCount = 2;
    ActiveSwrCount = active;
  }

  // The scripted server's file service over the device root and the units folder; its controls.
  void FileServiceOn() { server_.EnableFileService(root_.Path(), units_.Path()); }
  void Files(const std::function<void(FileService&)>& f) { server_.WithFileService(f); }

  // Sends the program's queued commands and takes the server's answers until done() holds; false
  // when it does not within kWaitLimitMs.
  bool RunUntil(const std::function<bool()>& done) {
    return WaitUntil([&] {
      while (Net_TextQueueCount() > 0) send_client_command();
      NetPoll();
      return done();
    });
  }
  // Runs until the job with that line is gone.
  bool RunUntilGone(int32_t line) {
    return RunUntil([line] { return File_FindJobByLine(line) == nullptr; });
  }

  // A file in a unit's folder, and in the device root.
  std::string UnitFile(const std::string& unit, const std::string& file) const {
    return units_.Path() + "/" + unit + "/" + file;
  }

  TempFolder units_{"swunits."};
};

// The folder/clip edition's pages on the test's own page records, with the file service on and
// NewFrameMemoryMode set. Every pane and box is closed at the end, and the file service must have
// received no File@ command: these pages do no file work.
class RecordsTest : public FmTest {
 protected:
  explicit RecordsTest(const PageRecord* pages) : pages_(pages) {}
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    NewFrameMemoryMode = 1;
    Page_InstallTable(pages_);
  }
  void TearDown() override {
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    if (Box_GetOpenKind() != 0) Box_Close();
    Files([](FileService& f) { EXPECT_TRUE(f.Commands().empty()) << "the page sent a File@ command"; });
    NewFrameMemoryMode = 0;
    FmTest::TearDown();
  }
  // Every command the program has sent since the fixture began, queued ones included.
  const std::vector<std::string>& All() {
    while (Net_TextQueueCount() > 0) send_client_command();
    for (const std::string& l : Sent()) all_.push_back(l);
    return all_;
  }
  static bool Inhibited(int32_t id) { return page_test::ButtonOf(id)->inhibit != 0; }

  std::vector<std::string> all_;

 private:
  const PageRecord* pages_;
};

}  // namespace fm_test
