// The thumbnail edition's tests: records of their own for the Frame Mem pages (the program has none),
// the stills panel with the descriptor words each page asks for, a bank-1 register model filled by
// File Name Sense lines and NewFrameMemoryMode held at 0 so the 0x21 ids stay as they are.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dispatch_state.h"
#include "core/page_record.h"
#include "framememory/fm_stills.h"
#include "tests/framememory/fm_harness.h"

namespace fm_test {

// Each array is one panel descriptor, handed to a page as the data of its KIND_FM_STILLS entry.
// The positions mean the same in every array: the outputs arrays set word 0, the group arrays word
// 4. A word moved in one array has to move in all of them, kNoView below included.
constexpr uint32_t kOutputsGrid8[FM_STILL_WORDS] = {1, 1, 0, 0, 0, 0};
constexpr uint32_t kOutputsOnly[FM_STILL_WORDS] = {1, 0, 0, 0, 0, 0};
constexpr uint32_t kMarked12[FM_STILL_WORDS] = {0, 0, 0, 0, 0, 1};
constexpr uint32_t kGrid12[FM_STILL_WORDS] = {0, 0, 1, 0, 0, 0};
constexpr uint32_t kOutputsGroups[FM_STILL_WORDS] = {1, 0, 0, 0, 1, 0};
// The same words as kOutputsGrid8 plus word 3, so the two test pages that use them differ in the
// panel just by the pairs word.
constexpr uint32_t kPairsOnly8[FM_STILL_WORDS] = {1, 1, 0, 1, 0, 0};
constexpr uint32_t kGroupsOnly[FM_STILL_WORDS] = {0, 0, 0, 0, 1, 0};
constexpr uint32_t kTestPanelPage = 0x21190000;  // a test page: the 2 x 4 panel alone
constexpr uint32_t kTestPairsPage = 0x21190001;  // with pairs only
constexpr uint32_t kTestGroupPage = 0x21190002;  // the group view alone
// This page has no components at all. Showing it takes the stills panel off the screen, which
// TearDown relies on.
constexpr uint32_t kTestEmptyPage = 0x21190099;

class StillsTest : public FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    NewFrameMemoryMode = 0;
    Page_InstallTable(Pages());
    // Going to 0 first makes the 1000 a real change of count, whatever count an earlier test left
    // behind.
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(1000);
    FmStoreNumber[0] = 10;
    FM_FieldInvertPending = 0;
    FMClip_Init();  // the model's count-change hook empties the outputs
    FMStill_ClearOutputs();
    // The result is dropped on purpose. Sent() takes the lines gathered so far, so a test's first
    // Sent() or FmSent() starts without the set-up traffic.
    Sent();
  }
  void TearDown() override {
    // Closing stops after eight panes, so a pane that brings up another one on closing cannot hang
    // the teardown.
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    // Pair mode lives outside the fixture and would carry over into the next test. It is switched
    // off the way the server does it, with a page that has the pairs word on screen when the value
    // arrives.
    if (FMStill_GetPairMode()) {
      Show(kTestPairsPage);
      Pair(false);
    }
    Show(kTestEmptyPage);  // the panel's removes go out now
    while (Net_TextQueueCount() > 0) send_client_command();
    Sent();
    // The model is emptied while the base fixture is still up, hence before FmTest::TearDown().
    FMCtrl_SetRegMax(0);
    FM_FieldInvertPending = 0;
    FmTest::TearDown();
  }

  // Each record holds the page id, its title path and its components as kind, data and a last
  // number. PAGE_TABLE_END closes the table, so new pages go above it. The list pages for Delete
  // and Rename carry the panel with kNoView, while Pattern Adjust has no panel entry at all.
  static const PageRecord* Pages() {
    // Static storage matters here: the array must outlive the Page_InstallTable() call that
    // receives its address. It is built on the first call, which is also when GroupKnobs() is
    // first run.
    static const PageRecord pages[] = {
        {kTestPanelPage, {"Frame Mem", "Test"},
         {{KIND_BUTTONS, FmRecallButtons, 0}, {KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kOutputsGrid8, 0}}},
        {kTestPairsPage, {"Frame Mem", "Test"}, {{KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kPairsOnly8, 0}}},
        {kTestGroupPage, {"Frame Mem", "Test"}, {{KIND_KNOBS, GroupKnobs(), 0}, {KIND_FM_STILLS, kGroupsOnly, 0}}},
        {kTestEmptyPage, {"Frame Mem", "Empty"}, {}},
        {FM_RECALL_PAGE, {"Frame Mem", "Recall", "Recall Thumbnail"},
         {{KIND_SIDE, FmThumbSide, 0}, {KIND_TABS, FmRecallTabs, 0}, {KIND_BUTTONS, FmRecallButtons, 0},
          {KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kOutputsGrid8, 0}, {KIND_PAGE_CODE, &FmRecallPair, 0}}},
        {FM_RECALL_LIST_PAGE, {"Frame Mem", "Recall", "Recall List"},
         {{KIND_TABS, FmRecallTabs, 0}, {KIND_BUTTONS, FmRecallListButtons, 0}, {KIND_LIST, FmPairLists, 0},
          {KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kOutputsOnly, 0}, {KIND_PAGE_CODE, &FmRecallListPair, 0}}},
        {FM_FIELD_INVERT_PAGE, {"Frame Mem", "Recall", "Field Invert"},
         {{KIND_TABS, FmRecallTabs, 0}, {KIND_BUTTONS, FmFieldInvertButtons, 0}, {KIND_KNOBS, FmRowKnobs, 0},
          {KIND_FM_STILLS, kMarked12, 0}, {KIND_PAGE_CODE, &FmRecallThumbPair, 0}}},
        {FM_FREEZE_PAGE, {"Frame Mem", "Edit", "Freeze"},
         {{KIND_TABS, FmEditTabs, 0}, {KIND_BUTTONS, FmFreezeButtons, 0}, {KIND_KNOBS, FmNoKnobs, 0},
          {KIND_FM_STILLS, kOutputsOnly, 0}, {KIND_PAGE_CODE, &FmEditFreezePair, 0}}},
        {FM_COMPOSITE_PAGE, {"Frame Mem", "Edit", "Composite"},
         {{KIND_TABS, FmEditTabs, 0}, {KIND_BUTTONS, FmCompositeButtons, 0}, {KIND_KNOBS, FmNoKnobs, 0},
          {KIND_FM_STILLS, kOutputsOnly, 0}, {KIND_PAGE_CODE, &FmEditCompositePair, 0}}},
        {FM_INPUT_ADJUST_PAGE, {"Frame Mem", "Edit", "Composite"},
         {{KIND_BUTTONS, FmInputAdjustButtons, 0}, {KIND_KNOBS, FmNoKnobs, 0}, {KIND_FM_STILLS, kOutputsOnly, 0},
          {KIND_PAGE_CODE, &FmEditComposite2Pair, 0}}},
        {FM_PATTERN_ADJUST_PAGE, {"Frame Mem", "Edit", "Composite", "Pattern Adjust"},
         {{KIND_BUTTONS, FmPatternAdjustButtons, 0}, {KIND_KNOBS, FmNoKnobs, 0}}},
        {FM_REPOSITION_PAGE, {"Frame Mem", "Reposition/Lock", "Reposition"},
         {{KIND_TABS, FmReposLockTabs, 0}, {KIND_BUTTONS, FmRepositionButtons, 0}, {KIND_KNOBS, FmNoKnobs, 0},
          {KIND_FM_STILLS, kOutputsOnly, 0}, {KIND_PAGE_CODE, &FmRepositionPair, 0}}},
        {FM_LOCK_PAGE, {"Frame Mem", "Reposition/Lock", "Lock"},
         {{KIND_TABS, FmReposLockTabs, 0}, {KIND_BUTTONS, FmLockButtons, 0}, {KIND_FM_STILLS, kOutputsOnly, 0},
          {KIND_PAGE_CODE, &FmLockPair, 0}}},
        {FM_DELETE_THUMB_PAGE, {"Frame Mem", "File", "Delete Thumbnail"},
         {{KIND_TABS, FmFileTabs, 0}, {KIND_BUTTONS, FmDeleteThumbButtons, 0}, {KIND_KNOBS, FmRowKnobs, 0},
          {KIND_FM_STILLS, kGrid12, 0}, {KIND_PAGE_CODE, &FmDeleteThumbPair, 0}}},
        {FM_DELETE_LIST_PAGE, {"Frame Mem", "File", "Delete List"},
         {{KIND_TABS, FmFileTabs, 0}, {KIND_BUTTONS, FmDeleteListButtons, 0}, {KIND_LIST, FmPairLists, 0},
          {KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kNoView, 0}, {KIND_PAGE_CODE, &FmDeleteListPair, 0}}},
        {FM_RENAME_THUMB_PAGE, {"Frame Mem", "File", "Rename Thumbnail"},
         {{KIND_TABS, FmFileTabs, 0}, {KIND_BUTTONS, FmRenameThumbButtons, 0}, {KIND_KNOBS, FmRowKnobs, 0},
          {KIND_FM_STILLS, kGrid12, 0}, {KIND_PAGE_CODE, &FmRenameThumbPair, 0}}},
        {FM_RENAME_LIST_PAGE, {"Frame Mem", "File", "Rename List"},
         {{KIND_TABS, FmFileTabs, 0}, {KIND_BUTTONS, FmRenameListButtons, 0}, {KIND_LIST, FmPairLists, 0},
          {KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kNoView, 0}, {KIND_PAGE_CODE, &FmRenameListPair, 0}}},
        {FM_ANIM_RECORD_PAGE, {"Frame Mem", "Animation", "Record"},
         {{KIND_TABS, FmAnimTabs, 0}, {KIND_BUTTONS, FmAnimRecordButtons, 0}, {KIND_FM_STILLS, kOutputsOnly, 0},
          {KIND_PAGE_CODE, &FmAnimRecordPair, 0}}},
        {FM_KEY_FRAME_PAGE, {"Frame Mem", "Animation", "Create Key Frame"},
         {{KIND_TABS, FmAnimTabs, 0}, {KIND_BUTTONS, FmKeyFrameButtons, 0}, {KIND_KNOBS, FmKeyFrameKnobs, 0},
          {KIND_FM_STILLS, kOutputsGroups, 0}, {KIND_PAGE_CODE, &FmCreateKeyFramePair, 0}}},
        {PAGE_TABLE_END, {}, {}},
    };
    return pages;
  }
  static const KnobRecord* GroupKnobs() {
    // Static for the same reason as the pages, whose records keep this pointer. Knob 2 is left
    // out, and the row with a null name comes last to end the list.
    static const KnobRecord knobs[] = {{1, "Group", 16, 1, 1, "LOCAL", 1},
                                       {3, "Frame", 16, 0, 0, "LOCAL", 1},
                                       {0, nullptr, 0, 0, 0, nullptr, 0}};
    return knobs;
  }
  // Pages() can use this although it is declared further down, because member function bodies see
  // the whole class.
  static constexpr uint32_t kNoView[FM_STILL_WORDS] = {0, 0, 0, 0, 0, 0};

  // Register n (from 1) holds name.
  static void Still(int32_t n, const std::string& name) {
    // Still(3, "Mpic") feeds in "3,81,Mpic". The name goes in unescaped, so a comma in it would
    // reach the parser as one more separator. The built string lives just until the call returns.
    FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81," + name).c_str());
  }
  void Pair(bool on) { Push(std::string("Frame Mem@Recall@Recall Thumbnail@Pair#") + (on ? "true" : "false")); }
  // Selects output o (0..7) through the server's Select value and a touch on the output box.
  void Select(int32_t o) {
    // Two outputs share a Select value, so o / 2 picks the pair and o & 1 the box within it. For o
    // = 5 that is "FM5&6" and a touch at y = 188. A value outside 0..7 would read past the array.
    static const char* const pairs[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
    Push(std::string("Frame Mem@Recall@Recall Thumbnail@Select#") + pairs[o / 2]);
    // The touch is skipped when the pushed value already selected o. Otherwise a page showing the
    // output boxes must be up, since the touch goes to a screen position.
    if (FMStill_GetSelected() != o) Touch(150, 100 + 88 * (o & 1));
  }
  // The message carries the bare pointer, so path has to stay valid through the dispatch. The
  // button is named by its path, and no touch position is involved.
  void Button(const char* path) { DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), 0, 0, 0); }
  // The lines of the items of the frame memory.
  std::vector<std::string> FmSent() {
    std::vector<std::string> out;
    // Sent() is emptied here, so lines that match neither text are lost to later checks. MD2WAIT
    // lines are kept in sequence with the items, which lets a test check where a wait falls.
    for (const std::string& l : Sent())
      if (l.find("Frame Mem@") != std::string::npos || l.find("MD2WAIT") != std::string::npos) out.push_back(l);
    return out;
  }
  static std::string TopTitle() {
    // No pane and a pane without a title both give an empty string, as building a std::string from
    // a null pointer is undefined.
    const PaneRecord* p = page_test::TopPane();
    return p && p->title ? p->title : "";
  }
  static std::string TopText() {
    const char* t = Popup_Text(GetTopPopup());
    return t ? t : "";
  }
  static int32_t Count(uint32_t code) { return static_cast<int32_t>(PostedOf(code).size()); }
};

}  // namespace fm_test
