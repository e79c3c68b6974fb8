// The Key Frame > Region Select page: the panel's region keys in the arrangement of the connected
// panel, with the regions of each key (the ten-key records of the panel set-up pages), and the
// detail panel whose buttons make a region the key-frame reference or switch it into or out of the
// effect. The model and page code (key_frame_region_select.cpp) and the drawing
// (key_frame_region_draw.cpp) share what is declared here.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/build_config.h"
#include "core/page_record.h"
#include "pages/setup_panel/ten_key.h"

constexpr uint32_t KF_REGION_SELECT_PAGE = 0x61170000;

// A key or detail button: a point is on it when left <= x < right and top <= y < bottom.
using KeyRect = TenKeyBox;

constexpr int32_t KF_DETAIL_RECTS = 9;  // 0 the copy of the selected key, 1-4 Ref Region, 5-8 Region
constexpr int32_t KF_MAX_LAYOUT_KEYS = 22;

// A key layout of a panel class (and Flexi Pad mode), with its detail panel.
struct KeyFrameRegionLayout {
  int32_t keys;
  const KeyRect* rect;    // keys 1..keys at 0..keys-1
  bool large;             // 56-pixel keys and the large detail panel
  const KeyRect* detail;  // KF_DETAIL_RECTS rectangles
};
// The 22-, 12-, 7- and 15-key layouts.
extern const KeyFrameRegionLayout KeyFrameRegionLayout22, KeyFrameRegionLayout12, KeyFrameRegionLayout7,
    KeyFrameRegionLayout15;

// The timeline unit code of each panel region code (the DME regions twice: DMEn and DMEn GLB).
struct RegionCodeRow {
  int32_t panel;
  uint32_t timeline;
};
constexpr int32_t REGION_CODE_MAP_ROWS = build::FourMe ? 51 : 53;  // swmenu4 has no M/E5 rows
extern const RegionCodeRow RegionCodeMap[REGION_CODE_MAP_ROWS];

// The page state, kept across visits.
struct KeyFrameRegionSelectState {
  int32_t panel_class;     // TENKEY_CLASS_22, _12 or _FLEXI
  int32_t flexi_mode;      // 0 Region Sel, 1 Memory Recall
  int32_t saved_key[2];    // the selected key of each Flexi Pad mode
  int32_t selected;        // 1..keys of the layout
  // The last touched target: a key (touched_key 1..keys, touched_button 0) or a detail button
  // (touched_key 0, touched_button 1..8).
  int32_t touched_key;
  int32_t touched_button;
  int32_t touch_redraw;    // requests carried out at the next tick
  int32_t keys_redraw;
  uint32_t ref_drawn;      // the reference unit code the detail panel was last drawn with
};
extern KeyFrameRegionSelectState KfRegionSelect;

// The layout of the current class and mode.
const KeyFrameRegionLayout& KeyFrameRegionSelectPage_Layout();

// The panel code of a timeline unit code: the first RegionCodeMap row with it, -1 when none.
int32_t KeyFrameRegionSelectPage_MapRegionCode(uint32_t timeline_code);
// 1 when a region name or key label stands for a region the switcher cannot use now (M/E banks
// in 3D mode or single at 1080p, DME channels in 3D mode or DME mode 6 without function 129,
// MASTER on the Flexi Pad): it is drawn grey and its buttons send nothing.
int32_t KeyFrameRegionSelectPage_IsUnavailable(const char* text);
// The in-use flags of every key record's packed codes, from the timeline regions.
int32_t KeyFrameRegionSelectPage_UpdateInUse();

// Drawing (key numbers are 1-based). The detail panel is the small or the large one of the current
// layout.
int32_t KeyFrameRegionSelectPage_DrawLayout(const KeyFrameRegionLayout& layout);
int32_t KeyFrameRegionSelectPage_DrawDetail(int32_t key);
int32_t KeyFrameRegionSelectPage_ShowTouch(const KeyFrameRegionLayout& layout);
int32_t KeyFrameRegionSelectPage_RedrawKeys(const KeyFrameRegionLayout& layout);
int32_t KeyFrameRegionSelectPage_DrawFlexiLabels(const KeyFrameRegionLayout& layout);
uint32_t KeyFrameRegionSelectPage_KeyTextColour(int32_t key);
int32_t KeyFrameRegionSelectPage_IsPartlyInUse(int32_t key);

int32_t KeyFrameRegionSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t KeyFrameRegionSelectPage_Init(int32_t on);
extern const PageProcPair KeyFrameRegionSelectPage;
extern const ButtonRecord KeyFrameRegionSelectButtons[];
