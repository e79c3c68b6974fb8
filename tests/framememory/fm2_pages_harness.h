// The Frame Mem folder pages on test records: clip panel (kind 16), info list, buttons, knobs and
// the page code of each pair, over the register model fed by the tests; the server's commands read
// back, the file service on to show that the pages send it nothing.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/page_record.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_clip.h"
#include "framememory/framememory.h"
#include "tests/framememory/fm_harness.h"

namespace fm2_test {

using page_test::Has;

constexpr uint32_t kStillRecall = FM2_STILL_RECALL_PAGE;
constexpr uint32_t kClipRecall = FM2_CLIP_RECALL_PAGE;
constexpr uint32_t kEditFreeze = 0x25120000;
constexpr uint32_t kComposite = 0x25130000;
constexpr uint32_t kComposite2 = 0x25140000;
constexpr uint32_t kClipRecord = 0x25230000;
constexpr uint32_t kAnimRecord = 0x25240000;
constexpr uint32_t kKeyFrame = 0x25260000;
constexpr uint32_t kFieldInvert = 0x25150000;
constexpr uint32_t kClipPlay = 0x25270000;
constexpr uint32_t kEmpty = 0x25390000;

// Panel words: file grids; group view; still-side view; none.
inline constexpr uint32_t kGridWords[8] = {0, 0, 0, 0, 0, 1, 0, 0};
inline constexpr uint32_t kGroupWords[8] = {0, 0, 0, 0, 0, 0, 1, 0};
inline constexpr uint32_t kSideWords[8] = {0, 0, 0, 0, 0, 0, 0, 1};
inline constexpr uint32_t kPlainWords[8] = {0, 0, 0, 0, 0, 0, 0, 0};

inline const PageRecord* Records() {
  static const PageRecord pages[] = {
      {kStillRecall, {"Frame Mem", "Recall", "Still"},
       {{KIND_FM_CLIPS, kGridWords, 0}, {KIND_LIST, Fm2InfoLists, 0}, {KIND_BUTTONS, Fm2StillRecallButtons, 0},
        {KIND_KNOBS, Fm2RecallKnobs, 0}, {KIND_PAGE_CODE, &Fm2DirectRecallPair, 0}}},
      {kClipRecall, {"Frame Mem", "Recall", "Clip"},
       {{KIND_FM_CLIPS, kGridWords, 0}, {KIND_LIST, Fm2InfoLists, 0}, {KIND_BUTTONS, Fm2ClipRecallButtons, 0},
        {KIND_KNOBS, Fm2RecallKnobs, 0}, {KIND_PAGE_CODE, &Fm2DirectRecall2Pair, 0}}},
      {kEditFreeze, {"Frame Mem", "Edit", "Freeze"},
       {{KIND_FM_CLIPS, kPlainWords, 0}, {KIND_BUTTONS, Fm2EditFreezeButtons, 0}, {KIND_PAGE_CODE, &Fm2EditFreezePair, 0}}},
      {kComposite, {"Frame Mem", "Edit", "Composite"},
       {{KIND_FM_CLIPS, kPlainWords, 0}, {KIND_BUTTONS, Fm2EditCompositeButtons, 0},
        {KIND_PAGE_CODE, &Fm2EditCompositePair, 0}}},
      {kComposite2, {"Frame Mem", "Edit", "Composite 2"},
       {{KIND_FM_CLIPS, kPlainWords, 0}, {KIND_BUTTONS, Fm2EditComposite2Buttons, 0},
        {KIND_PAGE_CODE, &Fm2EditComposite2Pair, 0}}},
      {kEmpty, {"Frame Mem", "Empty"}, {}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

class Fm2Test : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    NewFrameMemoryMode = 1;
    Page_InstallTable(Records());
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(200);
    FMClip_SetPairDisabled(1);
    FMClip_SetPairDisabled(0);
    FMClip_ResetOutputs();
    FmClipSelected = 0;
    RequestedDmeIndex = -1;
    FmStoreNumber[0] = FmStoreNumber[1] = 50;
    Fm2Page.folder = -1;
    Fm2Page.find_text[0] = '\0';
    FMClip_SetStillNameBaseText("image000");
    FreezePairFlag = 0;
    FileServiceOn();
    Sent();
  }
  void TearDown() override {
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    PairMode(false);  // the panel keeps the recall pair
    Show(kEmpty);
    while (Net_TextQueueCount() > 0) send_client_command();
    Sent();
    Files([](FileService& f) { EXPECT_TRUE(f.Commands().empty()) << "a page sent a File@ command"; });
    FMCtrl_SetRegMax(0);
    FM_StoreAfterFreeze = FM_FreezeWatch = FM_FreezeSent = 0;
    NewFrameMemoryMode = 0;
    FmTest::TearDown();
  }

  // Register n (1-based) named name.
  static void Still(int32_t n, const std::string& name) {
    FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81," + name).c_str());
  }
  // The selection moves to FM fm + 1 (0-based fm) as the panel reports it.
  static void SelectFm(int32_t fm) {
    FmClipSelected = fm;
    DispatchMessage(LMSG_FMSELCHANGE, fm, 0, 0, 0);
  }
  // The lines of the frame-memory items the server received.
  std::vector<std::string> FmSent() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("Frame Mem@") != std::string::npos || l.find("Macro@") != std::string::npos ||
          l.find("Direct Recall") != std::string::npos)
        out.push_back(l);
    return out;
  }
  // Sets pair mode through the recall pair item (the panel follows it without its Pair button).
  void PairMode(bool on) { Push(std::string("Frame Mem@Recall@Recall Thumbnail@Pair#") + (on ? "true" : "false")); }
  static std::string Info(int32_t column) {
    const char* t = List_GetCell(FM2_INFO_LIST, column, 0);
    return t ? t : "(null)";
  }
  static std::string TopTitle() {
    return BoxCurrent.title;
  }
};

}  // namespace fm2_test
