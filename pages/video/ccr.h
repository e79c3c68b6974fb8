// The CCR1/CCR2 colour-corrector pages: their button and knob tables, the tab row, the Unity keys
// with the CCR Unity confirmation, the re-read groups and each page's code pair.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/me_pattern.h"
#include "components/tabs.h"
#include "core/page_record.h"

// The re-read groups, in the order a CCR Unity reads them all.
enum CcrReadGroup : int32_t {
  CCR_GROUP_PRIMARY_MASK = 0,
  CCR_GROUP_INPUT_PROCESS,
  CCR_GROUP_PRIMARY_CCR_ADJUST,
  CCR_GROUP_SECONDARY_CCR,
  CCR_GROUP_RGB_CLIP,
  CCR_GROUP_LUMINANCE_PROCESS,
  CCR_GROUP_OUTPUT_PROCESS,
  CCR_GROUP_OUTER_OUTPUT_PROCESS,
  CCR_GROUP_SPOT_CCR,
  CCR_GROUP_YUV_CLIP,
  CCR_GROUPS,
};

// Sends the "read" lines of a group for a corrector ("CCR1", "CCR2"); the RGB clip and YUV clip
// groups read under section (a page's third title part), the others under their own. The number of
// lines sent, -1 for an unknown group or a null name.
int32_t Ccr_ReadGroup(int32_t group, const char* ccr, const char* section);
// The model types whose CCR pages combine the two clip pages (512 and 1024, swmenu4 2048).
bool Ccr_ClipModel();
// The pending CCR Unity confirmation pane of the whole family (0 none).
extern int32_t CcrUnityPane;

extern const TabRecord CcrTabs[];

// Button tables of the records; the Primary CCR, Secondary CCR and Spot CCR/Output pages create
// theirs by model at entry and their records hold the empty table.
extern const ButtonRecord CcrNoButtons[];
extern const ButtonRecord CcrInputProcessButtons[];
extern const ButtonRecord CcrMask1AdjustButtons[];
extern const ButtonRecord CcrMask2AdjustButtons[];
extern const ButtonRecord CcrRgbClipButtons[];
extern const ButtonRecord CcrLuminanceProcessButtons[];
extern const ButtonRecord CcrYuvClipButtons[];
extern const ButtonRecord CcrYuvRgbClipButtons[];
// The tables the entries choose between: for model types 512 and 1024 (Big), and for the others.
extern const ButtonRecord CcrPrimaryCcrButtons[];
extern const ButtonRecord CcrPrimaryCcrButtonsBig[];
extern const ButtonRecord CcrSecondaryCcrButtons[];
extern const ButtonRecord CcrSecondaryCcrButtonsBig[];
extern const ButtonRecord CcrSpotCcrOutputButtons[];
extern const ButtonRecord CcrSpotCcrOutputButtonsBig[];
// The Mask Ptn Select pages' pattern selector.
extern const MePatternRecord CcrMaskPatternSelector;

int32_t CcrInputProcessPage_Init(int32_t on);
int32_t CcrInputProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrPrimaryCcrPage_Init(int32_t on);
int32_t CcrPrimaryCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrMask1AdjustPage_Init(int32_t on);
int32_t CcrMask1AdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrMask2AdjustPage_Init(int32_t on);
int32_t CcrMask2AdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrSecondaryCcrPage_Init(int32_t on);
int32_t CcrSecondaryCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrRgbClipPage_Init(int32_t on);
int32_t CcrRgbClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrLuminanceProcessPage_Init(int32_t on);
int32_t CcrLuminanceProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrSpotCcrOutputPage_Init(int32_t on);
int32_t CcrSpotCcrOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrYuvClipPage_Init(int32_t on);
int32_t CcrYuvClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrYuvRgbClipPage_Init(int32_t on);
int32_t CcrYuvRgbClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const PageProcPair CcrInputProcessPair;
extern const PageProcPair CcrPrimaryCcrPair;
extern const PageProcPair CcrMask1AdjustPair;
extern const PageProcPair CcrMask2AdjustPair;
extern const PageProcPair CcrSecondaryCcrPair;
extern const PageProcPair CcrRgbClipPair;
extern const PageProcPair CcrLuminanceProcessPair;
extern const PageProcPair CcrSpotCcrOutputPair;
extern const PageProcPair CcrYuvClipPair;
extern const PageProcPair CcrYuvRgbClipPair;
