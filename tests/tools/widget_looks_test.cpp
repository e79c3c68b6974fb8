// The generated widget pictures as an operator reads them: within each family a lit, pressed, on or
// selected key stands apart from the idle key and a greyed one is still told from it, every label
// colour the drawing code writes on a state reads on that state's body, arrow and icon pictures
// carry enough ink to be seen, and no two pictures share their probe colour. Contrast is WCAG 2:
// relative luminance of sRGB, (L1 + 0.05) / (L2 + 0.05).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/graphics.h"
#include "graphics_manifest.h"
#include "tests/support/contrast.h"
#include "tests/support/screen.h"

namespace {

// Looks a picture up in the manifest by its exact name; null when no entry has it, which Body
// turns into a test failure.
const GraphicsManifestEntry* Entry(const std::string& name) {
  for (const GraphicsManifestEntry& e : GraphicsManifest)
    if (name == e.name) return &e;
  return nullptr;
}

// The index into GraphicsImageNames is also the image id, so the position of the matching name is
// what Graphics_Image takes. The graphics must be loaded first, which WidgetLooks does in SetUp.
// Null when no name matches.
SDL_Surface* Picture(const std::string& name) {
  for (int32_t id = 0; id < GraphicsNamedCount; ++id)
    if (name == GraphicsImageNames[id]) return Graphics_Image(id);
  return nullptr;
}

// The body of a loaded picture: its colour at the manifest's probe point.
RgbColor Body(const std::string& name) {
  // Both lookups are needed: the manifest knows where the probe point is, the surface holds the
  // pixel drawn there.
  const GraphicsManifestEntry* e = Entry(name);
  SDL_Surface* s = Picture(name);
  if (!e || !s) {
    // ADD_FAILURE marks the test as failed but lets it run on, so one run reports every missing
    // name. The 0 handed back is black and may pass or fail the contrast check that follows; the
    // test is red either way.
    ADD_FAILURE() << "no picture " << name;
    return 0;
  }
  return SurfaceColourAt(s, e->px, e->py);
}

// Colours are 0xRRGGBB. The greys set tight bounds: kGreyed has a luminance of about 0.216, so
// 4.5:1 asks for a body of at most 0.266 / 4.5 - 0.05 = 0.009. No lighter body will do, as even
// white gives only 1.05 / 0.266 = 3.9. kGreyedDim needs a body still darker, at most about 0.003.
constexpr RgbColor kWhite = 0xFFFFFF, kBlack = 0x000000, kGreyed = 0x808080, kGreyedDim = 0x787878;
// kPulldownGrey is a dark label (luminance about 0.04), so the greyed bodies it is written on have
// to be light, about 0.36 or more. kOrange at about 0.35 needs a body of at most 0.039, far darker
// than white text asks for.
constexpr RgbColor kPulldownGrey = 0x313A41, kBoxGreyed = 0x8C9696, kOrange = 0xE48B1B, kCyan = 0x00DDD4;

// Each test gets a new screen and loads the pictures again, so Picture and Body work from the
// first line of a TEST_F. A plain TEST has no pictures loaded and can only read the manifest.
class WidgetLooks : public testing::Test {
 protected:
  void SetUp() override { screen_.LoadGraphics(); }
  TestScreen screen_{true};
};

// A family: its idle key, the keys that must stand 3:1 from it (lit, pressed, on, selected) and
// its greyed keys (1.5:1).
struct Family {
  std::string idle;
  // Each of these is compared with the idle key only, not with the others in the list, so two lit
  // looks of one family may be alike.
  std::vector<std::string> apart;
  std::vector<std::string> greyed;
};

// Stems without a state: users add "_off" and "_on", so a name added here needs both pictures and
// gets a contrast check between them and a white label check on each.
constexpr const char* kKeyboardKeys[] = {"KYB_key",   "KYB_arrow", "KYB_back",  "KYB_caps",
                                         "KYB_close", "KYB_enter", "KYB_shift", "KYB_space"};
// Stems for three pictures each: PATH_<mode>, PATHSEL_<mode>_off and PATHSEL_<mode>_on. A new mode
// needs all three, or the tests below report a missing picture.
constexpr const char* kPathModes[] = {"xpt_enable", "xpt_disable", "hue_off",    "hue_step",     "hue_cw",
                                      "hue_ccw",    "hue_long",    "hue_short",  "curve_off",    "curve_step",
                                      "curve_linear", "curve_scurve", "curve_spline"};

TEST_F(WidgetLooks, EveryStateStandsApartFromItsFamilysIdleKey) {
  // The first name is the idle key, the first list goes by 3:1 and the second by 1.5:1. An empty
  // second list means that no greyed picture is checked for that family.
  std::vector<Family> families = {
      {"TGL_p0o0", {"TGL_p0o1", "TGL_p0o2", "TGL_p1o0", "TGL_p1o1", "TGL_p1o2"}, {"TGL_o0_dis", "TGL_o1_dis", "TGL_o2_dis"}},
      {"TGA_p0o0a0",
       {"TGA_p0o0a1", "TGA_p0o1a0", "TGA_p0o1a1", "TGA_p1o0a0", "TGA_p1o0a1", "TGA_p1o1a0", "TGA_p1o1a1"},
       {"TGA_o0_dis", "TGA_o1_dis"}},
      {"EXE_p0o0", {"EXE_p0o1", "EXE_p1o0", "EXE_p1o1"}, {"EXE_dis"}},
      {"JMP_p0", {"JMP_p1"}, {"JMP_dis"}},
      {"JMP_10_p0", {"JMP_10_p1"}, {"JMP_10_dis"}},
      {"JMP_Key_p0", {"JMP_Key_p1"}, {"JMP_Key_dis"}},
      {"JMP_Find_p0", {"JMP_Find_p1"}, {"JMP_Find_dis"}},
      {"JMP_Pop_p0", {"JMP_Pop_p1"}, {"JMP_Pop_dis"}},
      {"TAB_p0", {"TAB_p1"}, {"TAB_dis"}},
      {"PD_p0o0", {"PD_p1o0", "PD_p0o1", "PD_p1o1"}, {"PD_dis"}},
      {"PDl_p0o0", {"PDl_p1o0", "PDl_p0o1", "PDl_p1o1"}, {"PDl_dis"}},
      {"PDs_p0o0", {"PDs_p1o0", "PDs_p0o1", "PDs_p1o1", "PDs_p0o2", "PDs_p1o2"}, {"PDs_p0o0_dis", "PDs_p0o1_dis"}},
      {"PDs_enter_off", {"PDs_enter_on"}, {}},
      {"TRR_p0o0", {"TRR_p0o1", "TRR_p1o0", "TRR_p1o1"}, {}},
      {"TRL_p0o0", {"TRL_p0o1", "TRL_p1o0", "TRL_p1o1"}, {}},
      {"HF_off", {"HF_on"}, {}},
      {"HFS_off", {"HFS_on"}, {}},
      {"HFM_off", {"HFM_on"}, {}},
      {"VF_off", {"VF_on"}, {}},
      {"VFM_off", {"VFM_on"}, {}},
      {"NB_off", {"NB_on"}, {}},
      {"NBS_off", {"NBS_on"}, {}},
      {"NBA_off", {"NBA_on", "NBA_on_rev", "NBA_off_rev"}, {}},
      {"BACK_off", {"BACK_on"}, {"BACK_dis"}},
      {"NEXT_off", {"NEXT_on"}, {"NEXT_dis"}},
      {"pulldown_BACK_off", {"pulldown_BACK_on"}, {"pulldown_BACK_dis"}},
      {"pulldown_NEXT_off", {"pulldown_NEXT_on"}, {"pulldown_NEXT_dis"}},
      {"PG_off2", {"PG_on2"}, {}},
      {"PRV_off", {"PRV_on"}, {}},
      {"MMCR_Ins_off", {"MMCR_Ins_on", "MMCR_AutoIns_off", "MMCR_AutoIns_on"}, {}},
      {"KF_off2", {"KF_on2"}, {}},
      {"KF_off_short_l", {"KF_on_short_l"}, {}},
      {"KF_off_short_r", {"KF_on_short_r"}, {}},
      {"TIT_off2", {"TIT_on2"}, {}},
      {"TIT_sub_off", {"TIT_sub_on"}, {}},
      {"TIT_off_short_l2", {"TIT_on_short_l2"}, {}},
      {"TIT_sub_off_short_l", {"TIT_sub_on_short_l"}, {}},
      {"TIT_off_short_r", {"TIT_on_short_r"}, {}},
      {"10K_key_off", {"10K_key_on"}, {"10K_key_dis"}},
      {"10K_enter_off", {"10K_enter_on"}, {}},
      {"10K_close_off", {"10K_close_on"}, {}},
      {"BOX_key_off", {"BOX_key_on"}, {}},
      {"BOX_up_off", {"BOX_up_on"}, {}},
      {"BOX_down_off", {"BOX_down_on"}, {}},
      {"PSEL_off", {"PSEL_on", "PSEL_push"}, {"PSEL_dis"}},
      {"PSELm_off", {"PSELm_on", "PSELm_off_an"}, {"PSELm_dis", "PSELm_an_dis"}},
      {"PSELs_off", {"PSELs_on", "PSELs_org_off", "PSELs_org_on", "PSELs_off_an", "PSELs_off_gr"}, {"PSELs_dis"}},
      {"PSELs_flexi_off",
       {"PSELs_flexi_on", "PSELs_flexi_org_off", "PSELs_flexi_org_on", "PSELs_flexi_off_an", "PSELs_flexi_off_gr"},
       {}},
      {"LST_off", {"LST_on"}, {}},
      {"LST_up_off", {"LST_up_on"}, {}},
      {"LST_dw_off", {"LST_dw_on"}, {}},
      {"SB_up_off", {"SB_up_on"}, {}},
      {"SB_dw_off", {"SB_dw_on"}, {}},
      {"KEYFRAME_RUN_off", {"KEYFRAME_RUN_on"}, {}},
      {"FM_off", {"FM_on"}, {}},
      {"FMs_off", {"FMs_on"}, {}},
      {"FMTC_up", {"FMTC_down"}, {}},
      {"FMOUT_up", {"FMOUT_down"}, {}},
      {"FMCLIP_up", {"FMCLIP_down"}, {}},
      {"FMSTILL_up", {"FMSTILL_down"}, {}},
      {"FC_sel_off", {"FC_sel_on", "FC_sel_off_water", "FC_sel_on_water"}, {"FC_sel_dis"}},
      {"FC_input_off_sita", {"FC_input_on_sita"}, {}},
      {"FC_input_off_ue", {"FC_input_on_ue"}, {}},
      {"UP_sel_off", {"UP_sel_on", "UP_sel_off_amber", "UP_sel_on_amber"}, {"UP_sel_dis"}},
  };
  // KYB_key, for instance, becomes the family KYB_key_off with KYB_key_on to stand apart. The stem
  // is made a std::string first because two character pointers cannot be joined with +.
  for (const char* key : kKeyboardKeys) families.push_back({std::string(key) + "_off", {std::string(key) + "_on"}, {}});
  // Nine families, from OKINI_1_p0 with OKINI_1_p1 up to OKINI_9_p0 with OKINI_9_p1.
  for (int k = 1; k <= 9; ++k) {
    const std::string okini = "OKINI_" + std::to_string(k);
    families.push_back({okini + "_p0", {okini + "_p1"}, {}});
  }
  for (const char* mode : kPathModes) {
    const std::string key = std::string("PATHSEL_") + mode;
    families.push_back({key + "_off", {key + "_on"}, {}});
  }

  for (const Family& f : families) {
    // The ratio takes the lighter colour on top, so a state may stand apart by being lighter or
    // darker. With an idle luminance of 0.02 only lighter works: 3 x 0.07 - 0.05 gives at least
    // 0.16 for a lit key and 1.5 x 0.07 - 0.05 gives 0.055 for a greyed one, while the darkest
    // body, black, reaches just 0.07 / 0.05 = 1.4.
    const RgbColor idle = Body(f.idle);
    for (const std::string& state : f.apart)
      EXPECT_GE(Contrast(Body(state), idle), 3.0) << state << " against " << f.idle;
    for (const std::string& state : f.greyed)
      EXPECT_GE(Contrast(Body(state), idle), 1.5) << state << " against " << f.idle;
  }
}

// The label colours the drawing code writes on each state: black on lit keys, white on idle and
// pressed ones, grey on greyed ones; minimum 4.5:1, 3:1 for a greyed label on an idle body.
struct LabelCase {
  std::string picture;
  RgbColor label;
  // Stays at 4.5 when a case lists only picture and label; the greyed labels on an idle body give
  // 3.0 as a third value.
  double minimum = 4.5;
};

TEST_F(WidgetLooks, EveryLabelColourReadsOnTheBodyItIsDrawnOn) {
  // A picture stands here once for each label colour written on it, and the strictest one bounds
  // its body. White needs a luminance of at most 1.05 / 4.5 - 0.05 = 0.183, black at least 4.5 x
  // 0.05 - 0.05 = 0.175. NBA_on takes both, so its body has to lie in the narrow band between
  // them; a small change of its colour breaks one of the two.
  std::vector<LabelCase> cases = {
      {"TGL_p0o0", kWhite}, {"TGL_p0o1", kBlack}, {"TGL_p0o2", kBlack}, {"TGL_p1o0", kWhite},
      {"TGL_p1o1", kBlack}, {"TGL_p1o2", kBlack}, {"TGL_o0_dis", kGreyed}, {"TGL_o0_dis", kGreyedDim},
      {"TGL_o1_dis", kBlack}, {"TGL_o2_dis", kBlack},
      {"TGA_p0o0a0", kWhite}, {"TGA_p0o0a1", kWhite}, {"TGA_p1o0a0", kWhite}, {"TGA_p1o0a1", kWhite},
      {"TGA_p0o1a0", kBlack}, {"TGA_p0o1a1", kBlack}, {"TGA_p1o1a0", kBlack}, {"TGA_p1o1a1", kBlack},
      {"TGA_o0_dis", kGreyed}, {"TGA_o1_dis", kBlack},
      {"EXE_p0o0", kWhite}, {"EXE_p0o1", kBlack}, {"EXE_p1o0", kWhite}, {"EXE_p1o1", kBlack}, {"EXE_dis", kGreyed},
      {"TAB_p0", kWhite}, {"TAB_p1", kWhite}, {"TAB_dis", kGreyed}, {"TAB_dis", kWhite},
      {"PD_p0o0", kWhite}, {"PD_p0o0", kOrange}, {"PD_p1o0", kWhite}, {"PD_p0o1", kBlack}, {"PD_p1o1", kBlack},
      {"PD_dis", kPulldownGrey}, {"PDl_p0o0", kWhite}, {"PDl_p1o0", kWhite}, {"PDl_p0o1", kBlack},
      {"PDl_p1o1", kBlack}, {"PDl_dis", kPulldownGrey},
      {"PDs_p0o0", kWhite}, {"PDs_p1o0", kWhite}, {"PDs_p0o1", kBlack}, {"PDs_p1o1", kBlack}, {"PDs_p0o2", kBlack},
      {"PDs_p1o2", kBlack}, {"PDs_p0o0_dis", kGreyed}, {"PDs_p0o0_dis", kWhite}, {"PDs_p0o1_dis", kBlack},
      {"PDs_enter_off", kWhite}, {"PDs_enter_on", kWhite},
      {"TRR_p0o0", kWhite}, {"TRR_p0o0", kGreyed, 3.0}, {"TRR_p0o1", kBlack}, {"TRR_p1o1", kBlack},
      {"TRL_p0o0", kWhite}, {"TRL_p0o0", kGreyed, 3.0}, {"TRL_p0o1", kBlack}, {"TRL_p1o1", kBlack},
      {"HF_off", kWhite}, {"HF_on", kBlack}, {"HFS_off", kWhite}, {"HFS_on", kBlack},
      {"VF_off", kWhite}, {"VF_off", kCyan}, {"VF_off", kOrange}, {"VF_on", kBlack},
      {"NB_off", kWhite}, {"NB_off", 0x78FFFF}, {"NB_on", kWhite}, {"NBS_off", kWhite}, {"NBS_off", 0xC8C8C8},
      {"NBS_on", kWhite}, {"NBS_blank", kWhite},
      {"NBA_off", kWhite}, {"NBA_on", kBlack}, {"NBA_on", kWhite}, {"NBA_on_rev", kBlack}, {"NBA_off_rev", kBlack},
      {"BACK_off", kWhite}, {"BACK_on", kWhite}, {"NEXT_off", kWhite}, {"NEXT_on", kWhite},
      {"PG_off2", kWhite}, {"PG_on2", kWhite}, {"PRV_off", kWhite}, {"PRV_off", kOrange}, {"PRV_on", kWhite},
      {"MMCR_AutoIns_off", kBlack}, {"MMCR_Ins_off", kWhite}, {"MMCR_Ins_on", kWhite},
      {"KF_off2", kWhite}, {"KF_on2", kWhite}, {"KF_off_short_l", kWhite}, {"KF_off_short_l", kGreyedDim, 3.0},
      {"KF_on_short_l", kBlack}, {"KF_off_short_r", kWhite},
      {"TIT_off2", kWhite}, {"TIT_off2", kOrange}, {"TIT_on2", kWhite}, {"TIT_off_short_r", kWhite},
      {"TIT_off_short_r", kCyan}, {"TIT_on_short_r", kWhite},
      {"10K_key_off", kWhite}, {"10K_key_on", kWhite}, {"10K_key_dis", kBoxGreyed}, {"10K_enter_off", kWhite},
      {"10K_enter_on", kWhite}, {"10K_close_off", kWhite}, {"10K_close_on", kWhite}, {"10K_input", kWhite},
      {"16K_input", kWhite}, {"KYB_input", kWhite}, {"KYB_input2", kWhite}, {"KYB_input2", 0x00FFFF},
      {"BOX_key_off", kBlack}, {"BOX_key_on", kBlack}, {"BOX_key_off_L", kBlack},
      {"PSEL_off", kWhite}, {"PSEL_on", kBlack}, {"PSEL_push", kWhite}, {"PSEL_dis", kGreyed},
      {"PSELm_off", kWhite}, {"PSELm_off", kOrange}, {"PSELm_on", kBlack}, {"PSELm_off_an", kBlack},
      {"PSELm_dis", kGreyed}, {"PSELm_dis", kGreyedDim}, {"PSELm_an_dis", kGreyedDim},
      {"PSELs_off", kWhite}, {"PSELs_on", kWhite}, {"PSELs_dis", kGreyedDim}, {"PSELs_org_off", kBlack},
      {"PSELs_org_on", kBlack}, {"PSELs_off_an", kBlack}, {"PSELs_off_gr", kBlack},
      {"PSELs_flexi_off", kWhite}, {"PSELs_flexi_on", kWhite}, {"PSELs_flexi_org_off", kBlack},
      {"PSELs_flexi_org_on", kBlack}, {"PSELs_flexi_off_an", kBlack}, {"PSELs_flexi_off_gr", kBlack},
      {"LST_off", kWhite}, {"LST_on", kWhite}, {"KEYFRAME_RUN_off", kWhite}, {"KEYFRAME_RUN_on", kBlack},
      {"FMTC_up", kWhite}, {"FMTC_down", kWhite}, {"FMCLIP_up", kWhite}, {"FMCLIP_up", kCyan},
      {"FMSTILL_up", kWhite}, {"FMSTILL_up", kCyan}, {"FMSTILL_up", kOrange},
      {"UP_sel_off", kWhite}, {"UP_sel_on", kWhite}, {"UP_sel_off_amber", kBlack}, {"UP_sel_on_amber", kBlack},
      {"UP_sel_dis", kGreyedDim}, {"FC_sel_off", kWhite}, {"FC_sel_on", kWhite}, {"FC_sel_off_water", kBlack},
      {"FC_sel_on_water", kBlack}, {"FC_sel_dis", kPulldownGrey},
      {"wipe_back", kWhite}, {"Combiner_Base", kWhite}, {"Combiner_Base_e", kWhite}, {"Combiner_x2", kWhite},
  };
  // Idle and pressed both carry white, so both stay at or below 0.183, yet the family test wants
  // them 3:1 apart. The darker of the two can therefore be at most 0.233 / 3 - 0.05 = 0.028.
  for (const char* jump : {"JMP", "JMP_10", "JMP_Key", "JMP_Find", "JMP_Pop"}) {
    cases.push_back({std::string(jump) + "_p0", kWhite});
    cases.push_back({std::string(jump) + "_p1", kWhite});
    cases.push_back({std::string(jump) + "_dis", kGreyed});
  }
  for (const char* key : kKeyboardKeys)
    for (const char* state : {"_off", "_on"}) cases.push_back({std::string(key) + state, kWhite});
  // The label is printed in hexadecimal without leading zeros, so kCyan shows up as 0xddd4.
  for (const LabelCase& c : cases)
    EXPECT_GE(Contrast(Body(c.picture), c.label), c.minimum) << c.picture << " with a label of 0x" << std::hex << c.label;
}

// Plain pixel counts; the callers multiply ink instead of dividing, since an integer ink / inside
// would come out as 0 for nearly every picture.
struct InkShare {
  int32_t ink = 0, inside = 0;
};
// The pixels of a picture's inside (all but its outer ring) that stand 3:1 from its body.
InkShare InkOf(const std::string& name) {
  InkShare share;
  SDL_Surface* s = Picture(name);
  if (!s) {
    ADD_FAILURE() << "no picture " << name;
    // Hands back 0 of 0, which meets the callers' bounds by itself; the failure recorded above is
    // what turns the test red.
    return share;
  }
  const RgbColor body = Body(name);
  // Starting at 1 and stopping before the last row and column leaves out the outer ring, so a
  // border drawn in a contrasting colour does not count as ink. A picture of 40 x 40 has 38 x 38 =
  // 1444 pixels inside.
  for (int32_t y = 1; y < s->h - 1; ++y)
    for (int32_t x = 1; x < s->w - 1; ++x) {
      ++share.inside;
      // Ink may be lighter or darker than the body. Blended pixels at the edge of a stroke count
      // only if they reach 3:1 themselves, so thin, soft lines score less than they seem to cover.
      if (Contrast(SurfaceColourAt(s, x, y), body) >= 3.0) ++share.ink;
    }
  return share;
}

// Arrow, icon and mark pictures: at least a tenth of the inside (the picture without its outer
// ring) in ink that stands 3:1 from the body.
TEST_F(WidgetLooks, ArrowsIconsAndMarksCarryInkThatStandsOutOfTheirBody) {
  std::vector<std::string> names = {"ueya", "sitaya", "hidariya", "migiya", "ryouya", "BOX_alert", "BOX_info",
                                    "BOX_fatal", "wdr1k", "wdr6k", "menu", "rkh_dcu", "swr"};
  // Every family here must have both an "_off" and an "_on" picture; those that also have a greyed
  // look get it by its full name in the list further down.
  for (const char* family : {"SB_up", "SB_dw", "BOX_up", "BOX_down", "KYB_arrow", "BACK", "NEXT", "LST_up",
                             "LST_dw", "pulldown_BACK", "pulldown_NEXT"})
    for (const char* state : {"_off", "_on"}) names.push_back(std::string(family) + state);
  for (const char* state : {"p0o0", "p0o1", "p1o0", "p1o1"}) {
    names.push_back(std::string("TRR_") + state);
    names.push_back(std::string("TRL_") + state);
  }
  for (const char* name : {"BACK_dis", "NEXT_dis", "pulldown_BACK_dis", "pulldown_NEXT_dis", "FC_input_off_sita",
                           "FC_input_on_sita", "FC_input_off_ue", "FC_input_on_ue", "icon_ff", "icon_play", "icon_rew",
                           "icon_stop", "icon_record", "icon_record2", "lock_on_list", "lock_on_list_rev",
                           "lock_off_list", "lock_off_list_rev", "lock_on_list_gry", "lock_on_button_bk",
                           "lock_on_button", "lock_off_button_rev", "round_list", "round_list_rev"})
    names.push_back(name);
  for (const std::string& name : names) {
    const InkShare share = InkOf(name);
    // At least a tenth without a division: with 1444 pixels inside, 144 of ink give 1440 and fail,
    // 145 give 1450 and pass.
    EXPECT_GE(share.ink * 10, share.inside) << name << ": " << share.ink << " of " << share.inside;
  }
  // The key-frame path pictograms are line drawings: a twentieth of the inside.
  for (const char* mode : kPathModes)
    for (const std::string& name : {std::string("PATH_") + mode, std::string("PATHSEL_") + mode + "_off",
                                    std::string("PATHSEL_") + mode + "_on"}) {
      const InkShare share = InkOf(name);
      // The same sum with a twentieth: 1444 pixels inside need 73 of ink, as 72 x 20 = 1440 falls
      // short.
      EXPECT_GE(share.ink * 20, share.inside) << name << ": " << share.ink << " of " << share.inside;
    }
}

// Reads only the manifest's own figures, so it needs no screen and no loaded pictures. It also
// guards Body, which reads a surface at the px and py checked here.
TEST(WidgetManifest, EveryPictureHasAProbeColourOfItsOwnOnItsBody) {
  std::set<RgbColor> probes;
  for (const GraphicsManifestEntry& e : GraphicsManifest) {
    // insert gives false in second when the colour is already in the set, so the entry named is
    // the later one of the pair that share it.
    EXPECT_TRUE(probes.insert(e.probe).second) << e.name;
    // The upper bounds are exclusive, as pixels count from 0: in a picture 89 wide the last valid
    // px is 88.
    EXPECT_TRUE(e.px >= 0 && e.px < e.w && e.py >= 0 && e.py < e.h) << e.name;
  }
  // Compares the distinct colours with the separately kept count, so it also fails when the
  // table's length and GraphicsManifestCount drift apart.
  EXPECT_EQ(static_cast<int32_t>(probes.size()), GraphicsManifestCount);
}

}  // namespace
