// The DME Spot Lighting family: the Spot Lighting page, the texture pattern chooser, the light
// Copy/Swap page, one page per light and one Light Color Adjust page per light; their buttons,
// lists and knobs, the state the family shares and its page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// 1 while "DME@Light/Trail@Spot Lighting@Light <n>@Light <n>" was last "true" (lights 1..3); the
// Light jump buttons draw their marker from it.
constexpr int32_t DME_SPOT_LIGHTS = 3;
extern int32_t DmeSpotLightOn[DME_SPOT_LIGHTS];

constexpr int32_t DME_FACTORY_PATTERNS = 30;  // numbers 1-30
constexpr int32_t DME_USER_PATTERNS = 64;     // numbers 101-164
constexpr int32_t DME_USER_PATTERN_BASE = 100;
constexpr int32_t DME_PATTERN_NUMBER_SIZE = 4;  // 3 characters
constexpr int32_t DME_PATTERN_NAME_SIZE = 20;   // 19 characters

struct DmePatternRow {
  char number[DME_PATTERN_NUMBER_SIZE];
  char name[DME_PATTERN_NAME_SIZE];
};

// What the family's pages share for the whole run.
struct DmeSpotState {
  int32_t unit;             // the reference unit of the last entry's unit check
  int32_t full_set;         // a page of the family found a unit of model setting 1, 2 or 6
  int32_t spot_on;          // "Spot Lighting" was last "true"
  int32_t test_sphere;      // "Test Sphere" was last "true"
  int32_t surface_texture;  // "Surface Select" was last "Texture"
  int32_t texture_ready;    // the Texture Ptn Select page has set itself up
  int32_t list_mode;        // 0 factory list, 1 user list, -1 while switching; kept between visits
  int32_t current_row;      // of the pattern list
  DmePatternRow factory[DME_FACTORY_PATTERNS];
  DmePatternRow user[DME_USER_PATTERNS];  // names empty until reported
  int32_t set_value;        // the pattern in use, 0 before one was reported
  DmePatternRow set;
  int32_t shape_on[DME_SPOT_LIGHTS];       // per Light page
  int32_t shape_pending[DME_SPOT_LIGHTS];  // the page asked for the shape pattern
  int32_t wide_spot[DME_SPOT_LIGHTS];      // spot mode "Parallel" or "Whole"
  int32_t copy_from, copy_to;              // rows 0-2 of the Copy/Swap lists
};
extern DmeSpotState DmeSpot;

extern const ButtonRecord DmeSpotLightingButtons[];     // 0x41560000
extern const ButtonRecord DmeTexturePtnSelectButtons[];  // 0x41560001
extern const ListRecord DmeTexturePtnSelectLists[];
extern const KnobRecord DmeTexturePtnSelectKnobs[];
extern const ButtonRecord DmeLightCopySwapButtons[];     // 0x41560002
extern const ListRecord DmeLightCopySwapLists[];
extern const KnobRecord DmeLightCopySwapKnobs[];
// The Light n pages (0x41560003, 0x41560005, 0x41560007), by light 0-2.
extern const ButtonRecord* const DmeLightButtons[DME_SPOT_LIGHTS];
extern const ButtonRecord DmeLightColorAdjustButtons[];  // 0x41560004, 0x41560006, 0x41560008

extern const PageProcPair DmeSpotLightingPagePair;
extern const PageProcPair DmeTexturePtnSelectPagePair;
extern const PageProcPair DmeLightCopySwapPagePair;
extern const PageProcPair DmeLight1PagePair;
extern const PageProcPair DmeLight2PagePair;
extern const PageProcPair DmeLight3PagePair;
extern const PageProcPair DmeLight1ColorAdjustPagePair;
extern const PageProcPair DmeLight2ColorAdjustPagePair;
extern const PageProcPair DmeLight3ColorAdjustPagePair;

int32_t DmeSpotLightingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeSpotLightingPage_Init(int32_t on);
int32_t DmeTexturePtnSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeTexturePtnSelectPage_Init(int32_t on);
int32_t DmeLightCopySwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLightCopySwapPage_Init(int32_t on);
int32_t DmeLight1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLight1Page_Init(int32_t on);
int32_t DmeLight2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLight2Page_Init(int32_t on);
int32_t DmeLight3Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLight3Page_Init(int32_t on);
int32_t DmeLight1ColorAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLight1ColorAdjustPage_Init(int32_t on);
int32_t DmeLight2ColorAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLight2ColorAdjustPage_Init(int32_t on);
int32_t DmeLight3ColorAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLight3ColorAdjustPage_Init(int32_t on);
