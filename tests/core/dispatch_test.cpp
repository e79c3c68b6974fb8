// The dispatcher's order of receivers, the kind masks, consuming receivers and components, the
// frame-memory input hold, nested widget messages and their log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/panes.h"
#include "components/reglist.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/scrollbar.h"
#include "tests/core/link_support.h"

namespace {

class Dispatcher : public testing::Test {
 protected:
  void SetUp() override {
    Dispatch_InstallReceivers(&kRecordingReceivers);
    Page_InstallTable(FixturePages());
    Page_InstallKinds(RecordingKinds());
    ASSERT_EQ(CreatePage(0x11110000), 0);
    Offers().clear();
  }
  void TearDown() override {
    Dispatch_InstallReceivers(nullptr);
    Page_InstallKinds(nullptr);
    Page_InstallTable(nullptr);
    Answers() = OfferAnswers();
  }

  // Who was offered one message, in order (the first word of each offer).
  std::vector<std::string> Walk(uint32_t code, intptr_t a = 1, intptr_t b = 2) {
    size_t first = Offers().size();
    DispatchMessage(code, a, b, 0, 0);
    std::vector<std::string> who;
    for (const std::string& offer : OffersFrom(first)) who.push_back(offer.substr(0, offer.find(' ')));
    return who;
  }
};

const std::vector<std::string> kEveryone = {"reglist", "file", "fmstatus", "listeners", "pane",
                                            "box",     "scroll", "kind2",  "kind7",     "kind14",
                                            "kind15"};

TEST_F(Dispatcher, TheProgramsOwnReceiversInTheirOrder) {
  const DispatchReceivers* r = Dispatch_DefaultReceivers();
  EXPECT_EQ(r->listeners[0], &RegList_OnMessage);
  EXPECT_EQ(r->listeners[1], &File_HandleMessage);
  EXPECT_EQ(r->listeners[2], &FMCtrl_HandleStatus);
  EXPECT_EQ(r->listeners[3], &GlobalListeners);
  EXPECT_EQ(r->pane, &Popup_Event);
  EXPECT_EQ(r->box, &Box_Event);
  EXPECT_EQ(r->scroll_bars, &ScrollBar_Event);
}

TEST_F(Dispatcher, EveryReceiverInOrderAndConsumersStopTheWalk) {
  EXPECT_EQ(Walk(MSG_PRESS), kEveryone);
  Answers().box = 1;
  EXPECT_EQ(Walk(MSG_PRESS), std::vector<std::string>(kEveryone.begin(), kEveryone.begin() + 6));
  Answers().pane = 1;
  EXPECT_EQ(Walk(MSG_ITEM, reinterpret_cast<intptr_t>("a@b"), reinterpret_cast<intptr_t>("1")),
            std::vector<std::string>(kEveryone.begin(), kEveryone.begin() + 5));
}

TEST_F(Dispatcher, AConsumingComponentHidesTheMessageFromLaterOnesButKinds14And15Never) {
  Answers().kind[KIND_BUTTONS] = 1;
  EXPECT_EQ(Walk(MSG_PRESS),
            std::vector<std::string>(kEveryone.begin(), kEveryone.begin() + 8));
  Answers().kind[KIND_BUTTONS] = 0;
  Answers().kind[KIND_ENG_INFO] = 1;
  Answers().kind[KIND_ERROR_DUMP] = 1;
  EXPECT_EQ(Walk(MSG_PRESS), kEveryone);
}

TEST_F(Dispatcher, AnOpenBoxMasksOnlyTicksPressesAndReleases) {
  SetKindMask(0, MSG_TICK | MSG_PRESS | MSG_RELEASE);
  const std::vector<std::string> before_components(kEveryone.begin(), kEveryone.begin() + 6);
  for (uint32_t code : {MSG_TICK, MSG_PRESS, MSG_RELEASE})
    EXPECT_EQ(Walk(code), before_components) << code;
  for (uint32_t code : {static_cast<uint32_t>(MSG_MOTION), static_cast<uint32_t>(MSG_WHEELUP),
                        static_cast<uint32_t>(LMSG_LISTSEL)})
    EXPECT_EQ(Walk(code), kEveryone) << code;
  EXPECT_EQ(Walk(MSG_ITEM, reinterpret_cast<intptr_t>("a@b"), reinterpret_cast<intptr_t>("1")),
            kEveryone);
  ClearKindMask(0);
  EXPECT_EQ(Walk(MSG_TICK), kEveryone);

  // One kind alone.
  SetKindMask(KIND_LIST, MSG_PRESS);
  std::vector<std::string> without_list = kEveryone;
  without_list.erase(without_list.begin() + 8);
  EXPECT_EQ(Walk(MSG_PRESS), without_list);
  EXPECT_EQ(KindEventMask_Get(KIND_LIST), static_cast<uint32_t>(MSG_PRESS));
  ClearKindMask(KIND_LIST);
  EXPECT_EQ(KindEventMask_Get(KIND_LIST), 0u);
}

TEST_F(Dispatcher, TheFrameMemoryHoldStopsInputBeforeTheComponents) {
  Answers().held = 1;
  const std::vector<std::string> before_components(kEveryone.begin(), kEveryone.begin() + 7);
  for (uint32_t code : {MSG_PRESS, MSG_RELEASE, MSG_MOTION, MSG_WHEELUP, MSG_WHEELDOWN})
    EXPECT_EQ(Walk(code), before_components) << code;
  EXPECT_EQ(Walk(MSG_TICK), kEveryone);
  EXPECT_EQ(Walk(MSG_KEY), kEveryone);
}

TEST_F(Dispatcher, ANestedWidgetMessageRunsTheWholeOrderFirst) {
  Answers().post_from_kind2 = LMSG_BTNSEL;
  std::vector<std::string> expected(kEveryone.begin(), kEveryone.begin() + 8);  // up to kind2
  expected.insert(expected.end(), kEveryone.begin(), kEveryone.end());          // the nested post
  expected.insert(expected.end(), kEveryone.begin() + 8, kEveryone.end());      // rest of the press
  std::string log = LogEcho([&] { EXPECT_EQ(Walk(MSG_PRESS), expected); });
  EXPECT_NE(log.find("LMSG: LMSG_BTNSEL ax=1, bx=2, cx=3, dx=4"), std::string::npos);
}

TEST_F(Dispatcher, NamedWidgetMessagesAreLoggedByName) {
  struct Case {
    uint32_t code;
    const char* logged;
  } cases[] = {
      {LMSG_LISTSEL, "LMSG: LMSG_LISTSEL ax=5, bx=6, cx=7, dx=8"},
      {LMSG_KNOBDIFF, "LMSG: LMSG_KNOBDIFF ax=5, bx=6, cx=7, dx=8"},
      {LMSG_PAGEHOLD, nullptr},
      {LMSG_XPTASSIGN, nullptr},
      {LMSG_BASE, nullptr},
  };
  for (const Case& c : cases) {
    std::string log = LogEcho([&] { DispatchMessage(c.code, 5, 6, 7, 8); });
    if (c.logged) EXPECT_NE(log.find(c.logged), std::string::npos) << std::hex << c.code;
    else EXPECT_EQ(log.find("LMSG:"), std::string::npos) << std::hex << c.code;
  }
  EXPECT_EQ(Walk(LMSG_PAGEHOLD), kEveryone);
}

}  // namespace
