// Sizes of the widget images. Each size is the largest that fits where the image is drawn: the
// coordinates in the notes are the screen places (inclusive) that bound it. Families share a size
// by name prefix; exact names come first. Pages that load an image of their own add a row to
// kExtraImages.
#include "tools/assetgen/image_table.h"

#include <cstring>

namespace {

struct Row {
  const char* name;  // exact name, or a prefix when it ends in '*'
  int32_t w, h;
  // where it is drawn / what bounds it
};

const Row kRows[] = {
    // Page frame, top row y 6..63 (58 rows).
    {"PG_*2", 86, 58},              // page key x 3..88
    {"TIT_off2", 285, 58},          // title bar x 89..373
    {"TIT_on2", 285, 58},
    {"TIT_sub_off", 285, 58},       // exact names before the short pieces below
    {"TIT_sub_on", 285, 58},
    {"TIT_*_short_l*", 210, 58},    // left piece x 89..298
    {"TIT_*_short_r", 72, 58},      // right piece x 299..370 (Main/Sub, KEY1-4/KEY5-8)
    {"BACK_*", 52, 58},             // Back key at x 389 inside 374..440
    {"NEXT_*", 52, 58},
    {"KF_*_short_l", 59, 58},       // top macro key x 513..571
    {"KF_*_short_r", 59, 58},       // its right-hand twin, same box
    {"KF_*2", 287, 58},             // key-frame keys x 508..794
    // Page frame, bottom row.
    {"NBA_*", 84, 65},              // bottom-left keys x 4..87, y 531..595
    {"PRV_*", 81, 53},              // Prev key x 710..790, y 547..599
    {"MMCR_*", 81, 53},             // macro insert keys in the Prev place
    {"lock_on_button_bk", 18, 18},  // cleared 18 x 18 area above a protected button
    {"lock_*_button*", 24, 24},     // lock marks on the bottom-left key at (35,555) / (55,565)
    {"JMP_Pop_*", 85, 66},          // standard button rectangle
    // Bottom tab row.
    {"HFS_*", 86, 44},              // short tabs y 556..599
    {"HFM_*", 86, 69},              // tabs y 531..599
    {"HF_*", 86, 69},
    // Side column: touch area x 3..93, y 73..527, seven keys 65 apart from (3,73); a key draws its
    // Main/Sub indicator at y+45 in font 3 and its item underline at y+53..55.
    {"VFM_*", 90, 52},
    {"VF_*", 91, 65},
    // Knob column (x 706..795).
    {"NBS_*", 90, 45},              // knob header at (706,73), counter at (766,104)
    {"NB_*", 90, 70},
    // Scroll bars.
    {"SB_up_*", 41, 40},            // up arrow box x..x+40, 40 rows
    {"SB_dw_*", 46, 40},            // down arrow box x..x+45
    // Keypads: keys 54 px apart in x, 59 in y.
    {"10K_input", 158, 55},         // entry field at (17,74), keys from x 17 to 229
    {"16K_input", 201, 55},         // 14 places from x 36, 13 px apart: 17..217
    {"10K_*", 50, 55},
    // Keyboard: keys 54 px apart in x, 60 in y, from the origin (4,90), panel 790 wide.
    {"KYB_input2", 340, 40},        // text field at (226,30), cursor rows 36..59
    {"KYB_input", 340, 40},
    {"KYB_caps_*", 74, 56},         // (11,211) before "A" at (90,211)
    {"KYB_shift_*", 86, 56},        // (12,271) before "Z" at (102,271)
    {"KYB_space_*", 360, 56},       // (170,331) before "Clear" at (534,331)
    {"KYB_arrow_*", 58, 56},        // (654,331) and (717,331)
    {"KYB_back_*", 70, 56},         // (714,91) after "+=" ending at 710
    {"KYB_enter_*", 96, 56},        // (684,211) after the last key ending at 680
    {"KYB_close_*", 60, 50},        // (718,15) above the first key row at 91
    {"KYB_*", 50, 56},
    // Message and choice boxes: "Yes" at (100,248) next to "No" at (210,248).
    {"BOX_key_off_L", 140, 40},
    {"BOX_key_*", 90, 40},
    {"BOX_up_*", 50, 40},
    {"BOX_down_*", 50, 40},
    {"BOX_alert", 48, 48},          // message icons
    {"BOX_fatal", 48, 48},
    {"BOX_info", 48, 48},
    // Pattern selectors and selection keys.
    {"PSELs_flexi_*", 56, 56},      // multi-function module keys
    {"PSELs_*", 46, 46},            // module key faces
    {"PSELm_*", 60, 46},            // selector keys (the narrower of the places that draw them)
    {"PSEL_*", 84, 46},             // group tabs 95 px apart, touch zone 84 x 46
    {"wipe_back", 80, 60},          // hold key background at (x0-10, y0-7)
    {"wipe_pattern_sel", 70, 56},
    // Lists.
    {"LST_*", 40, 22},              // list rows are 22 px apart
    {"lock_*_list*", 16, 18},       // at (sx+8, sy+2) / (sx+10, sy+2) inside a 22-px row
    {"round_list*", 18, 18},        // at (sx+2, sy+2)
    // Key-frame path editor cells and the path select box (keys 65 px apart, rows 70 apart).
    {"PATHSEL_*", 60, 60},
    {"PATH_*", 60, 20},
    {"KEYFRAME_RUN_*", 85, 66},
    // Small pull-down and grid keys: (120+70k)..(179+70k) by 40 rows.
    {"PDs_*", 60, 40},
    {"pulldown_*", 52, 40},
    // Status-box pictures.
    {"Combiner_Base_e", 200, 60},
    {"Combiner_Base", 200, 112},    // four rows 28 px apart
    {"Combiner_x*", 98, 26},        // blocks from X+103, 25 + 28(length-1) high at most
    {"Combiner_Trail_*", 30, 26},
    {"edge_*", 60, 46},             // the status-box symbol place
    {"tst_image", 60, 46},          // the style test page's image box, at the symbol place
    // Frame-memory pages.
    {"FMCLIP_*", 70, 60},           // 68 x 56 pair rectangle at x+6, y+4
    {"FMSTILL_*", 70, 60},
    {"FMTC_*", 60, 40},
    {"FMOUT_*", 92, 46},            // markers at x+4 and x+78
    {"FMs_*", 60, 40},
    {"FM_*", 85, 66},
    // Format-converter keys: tabs 76 px apart, hit box 74 x 41.
    {"FC_sel_*", 76, 42},
    {"FC_input_*", 76, 42},
    // User-page popups and favourite keys.
    {"UP_sel_*", 80, 40},
    {"OKINI_*", 85, 66},
    {"icon_*", 32, 24},             // deck icons on a button
    // Arrows between two lists (a 40 x 12 box around "sitaya" at (385,285)).
    {"ueya", 32, 32},
    {"sitaya", 32, 32},
    {"hidariya", 32, 32},
    {"migiya", 32, 32},
    {"ryouya", 32, 32},
    // Unit pictures of the maintenance pages.
    {"wdr1k", 171, 75},             // (340,315)-(510,389)
    {"wdr6k", 79, 75},              // (375,315)-(453,389)
    {"swr", 64, 49},                // (200,300)-(263,348)
    {"rkh_dcu", 67, 26},            // (290,245)-(356,270)
    {"menu", 100, 75},
    // Non-linear type pictures: blitted 11 px into a 70 x 73 cell, above its label.
    {"nonlinear/*", 48, 38},
    // Button families: the standard button rectangle, e.g. x 112..196, y 448..513.
    {"TGL_*", 85, 66},
    {"TGA_*", 85, 66},
    {"EXE_*", 85, 66},
    {"JMP_*", 85, 66},
    {"PDl_*", 85, 66},
    {"PD_*", 89, 40},               // pull-down grid cells at (89k, 40r) to (89k+88, 40r+39);
                                    // directory pane keys 92 x 42 apart
    {"TRR_*", 85, 66},
    {"TRL_*", 85, 66},
    {"TAB_*", 85, 66},
};

// Images outside the loader's list that pages load on their own: the display test picture and the
// DME non-linear type pictures.
const std::vector<std::string> kExtraImages = {
    "tst_image",
    "nonlinear/wave",         "nonlinear/mosaicglass",  "nonlinear/flag",       "nonlinear/twist",
    "nonlinear/ripple",       "nonlinear/rings",        "nonlinear/brokenglass", "nonlinear/flyingbars",
    "nonlinear/blind",        "nonlinear/split",        "nonlinear/splitslide", "nonlinear/mirror",
    "nonlinear/multimirror",  "nonlinear/kaleidoscope", "nonlinear/lens",       "nonlinear/circle",
    "nonlinear/panorama",     "nonlinear/pageturn",     "nonlinear/roll",       "nonlinear/cylinder",
    "nonlinear/sphere",       "nonlinear/explosion",    "nonlinear/swirl",      "nonlinear/melt",
    "nonlinear/charactertrail",
};

// Glob match with '*' for any run of characters.
bool Matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') {
    for (const char* n = name;; ++n) {
      if (Matches(pattern + 1, n)) return true;
      if (*n == '\0') return false;
    }
  }
  return *pattern == *name && Matches(pattern + 1, name + 1);
}

}  // namespace

ImageSize ImageSizeOf(const std::string& name) {
  for (const Row& r : kRows)
    if (std::strchr(r.name, '*') == nullptr && name == r.name) return {r.w, r.h};
  for (const Row& r : kRows)
    if (std::strchr(r.name, '*') != nullptr && Matches(r.name, name.c_str())) return {r.w, r.h};
  return {};
}

const std::vector<std::string>& ExtraImageNames() { return kExtraImages; }

const std::vector<int32_t>& AlternatePatterns() {
  static const std::vector<int32_t> numbers = {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122,
                                               1124, 1131, 1132, 1133, 1135, 2605, 2606, 2607,
                                               2608, 2625, 2626, 2627, 2628, 2631, 2632, 2633,
                                               2634, 2642, 2644, 2651, 2652};
  return numbers;
}
