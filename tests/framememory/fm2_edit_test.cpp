// The folder/clip edition's Edit Freeze and Edit Composite pages: greying by the freeze state and
// the format, the store dialog with its deletes and waits, Freeze & Store through the core, and the
// PROC that each key and knob of Edit Freeze addresses (pair mode, Mask Link).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/buttons.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "kit/boxes.h"
#include "tests/framememory/fm2_pages_harness.h"

namespace {

using fm2_test::kComposite;
using fm2_test::kComposite2;
using fm2_test::kEditFreeze;
using page_test::Has;

class Fm2Edit : public fm2_test::Fm2Test {
 protected:
  void SetUp() override {
    Fm2Test::SetUp();
    ActiveSwr[0]->format = 4;
    Model(1, true);
  }
  void Enable(int32_t proc, bool on, const char* item = "Freeze@Freeze Enable") {
    Push("Frame Mem@Edit@" + std::string(item) + "@PROC" + std::to_string(proc) + (on ? "#true" : "#false"));
  }
  static std::string Item(int32_t id) {
    const ::Button* b = page_test::ButtonOf(id);
    return b ? std::string(b->item[0].path) + "#" + b->item[0].value : "(no button)";
  }
  static std::string KnobPath(int32_t id) {
    const KnobObject* k = page_test::KnobWithId(id);
    return k ? k->path : "(no knob)";
  }
};

TEST_F(Fm2Edit, FieldStaysGreyOnProgressiveFormatsWhileFrameFollowsTheEnable) {
  ActiveSwr[0]->format = 6;
  Show(kEditFreeze);
  EXPECT_EQ(BT_GetInhibit(49), 1);
  Enable(1, true);
  EXPECT_EQ(BT_GetInhibit(49), 0);
  EXPECT_EQ(BT_GetInhibit(50), 1);
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC3#false");  // no such PROC
  EXPECT_EQ(BT_GetInhibit(49), 0);
  Enable(1, false);
  EXPECT_EQ(BT_GetInhibit(49), 1);
}

TEST_F(Fm2Edit, StoreDeletesBothThumbnailsWithWaitsThenStores) {
  Show(kEditFreeze);
  Enable(1, true);
  Push("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
  ASSERT_EQ(BT_GetInhibit(53), 0);
  // With a switcher a frame takes two registers, named A and B; without one, one register.
  Sent();
  EXPECT_EQ(Fm2_StoreName("two"), 0);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#MtwoA",
                                                "put Frame Mem@File@Delete Thumbnail@Single#StwoA",
                                                "put Frame Mem@Edit@Freeze@StoreV3#Mtwo,0,0"}));
  Model(1, false);
  Sent();
  clock_.ClearDelays();
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  AnswerKeyboard("abc");
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mabc",
                                                "put Frame Mem@File@Delete Thumbnail@Single#Sabc",
                                                "put Frame Mem@Edit@Freeze@StoreV3#Mabc,0,0"}));
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{1, 1}));

  // On the second FM of a pair in single mode the store takes the field form.
  FmClipSelected = 1;
  DispatchMessage(LMSG_FMSELCHANGE, 1, 0, 0, 0);
  EXPECT_EQ(Fm2_StoreName("abc"), 0);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Edit@Freeze@StoreV3#Mabc,,0"));
}

TEST_F(Fm2Edit, OverwriteQuestionAndFullRegisters) {
  Model(1, false);
  Show(kEditFreeze);
  Still(1, "Sonly");
  Sent();
  // A sub file only: single mode stores at once, pair mode asks.
  EXPECT_EQ(Fm2_StoreName("only"), 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  PairMode(true);
  Sent();
  EXPECT_EQ(Fm2_StoreName("only"), 1);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Store");
  EXPECT_TRUE(FmSent().empty());
  Box_Close();
  // No free register.
  PairMode(false);
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(1);
  Still(1, "Mfull");
  Sent();
  EXPECT_EQ(Fm2_StoreName("new"), 1);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.text, "Cannot be executed.\nStore Register is full.");
  EXPECT_TRUE(FmSent().empty());
  Box_Close();
  EXPECT_EQ(Fm2_StoreName(""), -1);
  EXPECT_STREQ(BoxCurrent.title, "Invalid Name");
}

TEST_F(Fm2Edit, FreezeAndStoreArmsTheCoreToStoreTheNextFreeze) {
  Show(kEditFreeze);
  Enable(1, true);
  Push("Frame Mem@Edit@Freeze@Freeze@Off@PROC1#true");
  TouchButton(54);
  EXPECT_EQ(FM_StoreAfterFreeze, 1);
  EXPECT_EQ(FM_FreezeWatch, 1);
  EXPECT_EQ(BT_GetInhibit(52), 1);
  EXPECT_EQ(BT_GetInhibit(53), 1);
  Sent();
  TouchButton(49);  // Frame
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true"));
  Push("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
  const std::vector<std::string> stored = FmSent();
  EXPECT_EQ(std::count(stored.begin(), stored.end(), "put Frame Mem@Edit@Freeze@StoreV3#Mimag001,0,0"), 1);

  // Off: a freeze stores nothing.
  Push("Frame Mem@Edit@Freeze@Freeze@Off@PROC1#true");
  TouchButton(54);
  EXPECT_EQ(FM_StoreAfterFreeze, 0);
  TouchButton(49);
  Push("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true");
  for (const std::string& l : FmSent()) EXPECT_EQ(l.find("StoreV3"), std::string::npos) << l;
}

TEST_F(Fm2Edit, StoreNumberThatForbidsStoringSwitchesFreezeAndStoreOff) {
  Show(kEditFreeze);
  Push("Frame Mem@Edit@Freeze@Freeze@Off@PROC1#true");
  TouchButton(54);
  ASSERT_EQ(FM_StoreAfterFreeze, 1);
  PostedMessages().clear();
  page_test::Handled().clear();
  Push("Frame Mem@Status@Store Number Sense#0");
  EXPECT_EQ(FM_StoreAfterFreeze, 0);
  EXPECT_EQ(FM_FreezeWatch, 0);
  EXPECT_TRUE(Has(page_test::Handled(), "LOCAL@Freeze & Store#false"));
  EXPECT_EQ(BT_GetInhibit(54), 1);
}

// Freeze Enable and the freeze keys address PROC1 in pair mode and the selected FM's PROC
// otherwise; Video Process, Unity and Box Mask, with the Video Process knobs, always the selected
// FM's own PROC.
TEST_F(Fm2Edit, InPairModeTheFreezeKeysAddressProcOneAndTheVideoProcessTheSelectedFmsOwn) {
  struct Case {
    const char* what;
    bool pair;
    int32_t fm;
    int32_t p, q;  // the PROC of the freeze keys, of the selected FM
  } cases[] = {
      {"single mode, FM1", false, 0, 1, 1},
      {"single mode, FM2", false, 1, 2, 2},
      {"pair mode, FM2", true, 1, 1, 2},
      {"pair mode, FM1", true, 0, 1, 1},
  };
  Show(kEditFreeze);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PairMode(c.pair);
    SelectFm(c.fm);
    const std::string p = std::to_string(c.p), q = std::to_string(c.q);
    EXPECT_EQ(Item(17), "Frame Mem@Edit@Freeze@Freeze Enable@PROC" + p + "#*");
    EXPECT_EQ(Item(49), "Frame Mem@Edit@Freeze@Freeze@Frame@PROC" + p + "#true");
    EXPECT_EQ(Item(50), "Frame Mem@Edit@Freeze@Freeze@Field@PROC" + p + "#true");
    EXPECT_EQ(Item(51), "Frame Mem@Edit@Freeze@Freeze@Off@PROC" + p + "#*");
    EXPECT_EQ(Item(52), "Frame Mem@Edit@Freeze@Freeze@Undo@PROC" + p + "#*");
    EXPECT_EQ(Item(33), "Frame Mem@Edit@Freeze@Video Process@PROC" + q + "#*");
    EXPECT_EQ(Item(34), "Frame Mem@Edit@Freeze@Video Process@Unity@PROC" + q + "#*");
    EXPECT_EQ(Item(35), "Frame Mem@Edit@Freeze@Box Mask@PROC" + q + "#*");
    TouchButton(33);
    ASSERT_EQ(BT_GetSelected(), 33);
    const char* const knobs[] = {"Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"};
    for (int32_t k = 1; k <= 5; ++k)
      EXPECT_EQ(KnobPath(k), std::string("Frame Mem@Edit@Freeze@Video Process@") + knobs[k - 1] + "@PROC" + q);
    // The press of Freeze Enable puts the bound item.
    Sent();
    TouchButton(17);
    EXPECT_EQ(page_test::Starting(FmSent(), "put Frame Mem@Edit@Freeze@Freeze Enable@PROC" + p + "#").size(), 1u);
  }
}

// With Mask Link on, Box Mask and its four knobs are PROC1's whichever FM is selected, in single
// and in pair mode; the link's value rebinds them at once, the knobs of a selected Box Mask too.
TEST_F(Fm2Edit, MaskLinkPutsTheBoxMaskAndItsKnobsOnProcOne) {
  Show(kEditFreeze);
  for (bool pair : {false, true}) {
    SCOPED_TRACE(pair ? "pair mode" : "single mode");
    PairMode(pair);
    SelectFm(1);
    TouchButton(35);
    ASSERT_EQ(BT_GetSelected(), 35);
    for (const char* link : {"false", "true", "false"}) {
      SCOPED_TRACE(std::string("Mask Link ") + link);
      Push(std::string("Frame Mem@Edit@Freeze@Mask Link#") + link);
      const std::string proc = std::strcmp(link, "true") == 0 ? "1" : "2";
      EXPECT_EQ(Item(35), "Frame Mem@Edit@Freeze@Box Mask@PROC" + proc + "#*");
      const char* const edges[] = {"Top", "Left", "Right", "Bottom"};
      for (int32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(KnobPath(k), std::string("Frame Mem@Edit@Freeze@Box Mask@") + edges[k - 1] + "@PROC" + proc);
      EXPECT_EQ(Item(33), "Frame Mem@Edit@Freeze@Video Process@PROC2#*") << "Video Process keeps its PROC";
    }
  }
}

TEST_F(Fm2Edit, CompositeGreysByEditEnableAndPairAndBothFormsShareTheState) {
  Show(kComposite);
  Enable(1, false, "Composite@Edit Enable");
  for (int32_t id : {19, 49, 50, 51, 52, 53}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  for (int32_t id : {33, 35, 36}) EXPECT_EQ(BT_GetInhibit(id), 0) << id;
  EXPECT_EQ(BT_GetInhibit(34), 1);  // Ext Key: pair mode only
  PairMode(true);
  Enable(1, true, "Composite@Edit Enable");
  EXPECT_EQ(BT_GetInhibit(34), 0);
  EXPECT_EQ(BT_GetInhibit(19), 0);
  Show(kComposite2);
  Push("Frame Mem@Status@Store Number Sense#50");
  EXPECT_EQ(BT_GetInhibit(19), 0);
  EXPECT_EQ(BT_GetInhibit(49), 0);

  // The small models offer only the Pair key on the first form.
  Model(build::FourMe ? 2048 : 1024, true);
  Show(kComposite);
  EXPECT_EQ(BT_GetInhibit(1), 0);
  for (int32_t id : {17, 19, 33, 49, 53}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  // The model that is small in the other build keeps the whole first form here.
  Model(build::FourMe ? 1024 : 2048, true);
  Show(kComposite);
  EXPECT_EQ(BT_GetInhibit(17), 0);
  EXPECT_EQ(BT_GetInhibit(33), 0);
  Model(512, true);
  Show(kComposite);
  EXPECT_EQ(BT_GetInhibit(17), 1);
  Show(kComposite2);
  EXPECT_EQ(BT_GetInhibit(17), 0);
}

// In pair mode with FM2 selected the composite keys address PROC1 (P) and the colour keys and the
// knobs the selected FM's own PROC2 (Q); the second form keeps Box Mask on PROC2 with Mask Link on.
TEST_F(Fm2Edit, CompositeKeysAddressTheProcNumberAndTheColoursAndKnobsTheFmsOwnProc) {
  Show(kComposite);
  PairMode(true);
  SelectFm(1);
  Enable(1, true, "Composite@Edit Enable");
  struct Bound {
    int32_t id;
    const char* item;
  };
  const Bound first[] = {
      {17, "Frame Mem@Edit@Composite@Edit Enable@PROC1#*"}, {19, "Frame Mem@Edit@Composite@Frgd Color@PROC2#*"},
      {20, "Frame Mem@Edit@Composite@Bkgd Black@PROC1#*"},  {33, "Frame Mem@Edit@Composite@Type@PROC1#Ptrn Key"},
      {34, "Frame Mem@Edit@Composite@Type@PROC1#Ext Key"},  {35, "Frame Mem@Edit@Composite@Type@PROC1#Mix"},
      {36, "Frame Mem@Edit@Composite@Type@PROC1#NAM"},      {49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true"},
      {50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC1#true"}, {51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC1#*"},
      {52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#*"},
  };
  for (const Bound& i : first) EXPECT_EQ(Item(i.id), i.item) << i.id;
  struct Knobs {
    int32_t button;
    std::vector<std::string> paths;
  };
  const Knobs first_knobs[] = {
      {19, {"Frame Mem@Edit@Composite@Frgd Color@Lum@PROC2", "Frame Mem@Edit@Composite@Frgd Color@Sat@PROC2",
            "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC2"}},
      {34, {"Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC2", "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC2"}},
      {35, {"Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC2"}},
  };
  for (const Knobs& k : first_knobs) {
    TouchButton(k.button);
    ASSERT_EQ(BT_GetSelected(), k.button);
    for (size_t n = 0; n < k.paths.size(); ++n) EXPECT_EQ(KnobPath(static_cast<int32_t>(n) + 1), k.paths[n]) << k.button;
  }

  Show(kComposite2);
  Push("Frame Mem@Edit@Freeze@Mask Link#true");  // no part on this page
  const Bound second[] = {
      {17, "Frame Mem@Edit@Composite@Edit Enable@PROC1#*"}, {19, "Frame Mem@Edit@Composite@Frgd Color@PROC2#*"},
      {33, "Frame Mem@Edit@Freeze@Video Process@PROC2#*"},  {34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC2#*"},
      {35, "Frame Mem@Edit@Freeze@Box Mask@PROC2#*"},       {51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC1#*"},
  };
  for (const Bound& i : second) EXPECT_EQ(Item(i.id), i.item) << i.id;
  TouchButton(35);
  ASSERT_EQ(BT_GetSelected(), 35);
  const char* const edges[] = {"Top", "Left", "Right", "Bottom"};
  for (int32_t k = 1; k <= 4; ++k)
    EXPECT_EQ(KnobPath(k), std::string("Frame Mem@Edit@Freeze@Box Mask@") + edges[k - 1] + "@PROC2");
  Push("Frame Mem@Edit@Freeze@Mask Link#false");
}

// The Enable press: off puts true and then the freeze folder (the bar's folder), on puts false
// alone; the server's freeze folder is underlined while the enable is on and loses it when off.
TEST_F(Fm2Edit, EnablingPutsTheBarsFolderAsTheFreezeFolderWhichTheBarUnderlines) {
  FMCtrl_FolderNameSenseMsg("1,NEWS");
  Fm2Page.folder = 1;
  Show(kComposite);
  ASSERT_NE(Fm2Page.bar, nullptr);
  ASSERT_EQ(Fm2Page.bar->selected, 1);
  Enable(1, false, "Composite@Edit Enable");
  Sent();
  TouchButton(17);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Edit@Composite@Edit Enable@PROC1#true",
                                                "put Frame Mem@Folder@Freeze Folder Set#1"}));
  Push("Frame Mem@Folder@Freeze Folder Set#1");
  EXPECT_EQ(Fm2Page.bar->mark, -1) << "no underline while the enable is off";
  Enable(1, true, "Composite@Edit Enable");
  Push("Frame Mem@Folder@Freeze Folder Set#1");
  EXPECT_EQ(Fm2Page.bar->mark, 1);
  Sent();
  TouchButton(17);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Edit@Composite@Edit Enable@PROC1#false"});
  Enable(1, false, "Composite@Edit Enable");
  EXPECT_EQ(Fm2Page.bar->mark, -1);
}

// A store needs two registers a frame on four-DME-channel systems (any active switcher here).
TEST_F(Fm2Edit, StoringNeedsOneFrameOfRegistersForEachFmStored) {
  struct Case {
    bool two_a_frame, pair;
    int32_t free;
    bool can;
  } cases[] = {
      {true, true, 3, false},   {true, true, 4, true},   {true, false, 1, false},  {true, false, 2, true},
      {false, true, 1, false},  {false, true, 2, true},  {false, false, 0, false}, {false, false, 1, true},
  };
  Show(kEditFreeze);  // the clip panel follows the pair mode
  const int32_t active = ActiveSwrCount;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.two_a_frame << c.pair << c.free);
    ActiveSwrCount = c.two_a_frame ? active : 0;
    ASSERT_EQ(Swr_HasFourDmeChannels() != 0, c.two_a_frame);
    PairMode(c.pair);
    FmStoreNumber[0] = c.free;
    ASSERT_EQ(FMClip_GetPairMode() != 0, c.pair);
    EXPECT_EQ(Fm2_CanStore() != 0, c.can);
  }
  ActiveSwrCount = active;
}

}  // namespace
