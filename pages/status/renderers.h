// The status-box renderers that the box sets name, one StatusBoxRenderer each.
#pragma once
#include <cstdint>

#include "components/status_boxes.h"

// Key boxes.
int32_t ST_RenderKeyType(STObject* box);
int32_t ST_RenderKeyParams(STObject* box);
int32_t ST_RenderKeyEdge(STObject* box);
int32_t ST_RenderKeyMainMask(STObject* box);
int32_t ST_RenderKeySubMask(STObject* box);
int32_t ST_RenderKeyVideoProcess(STObject* box);
int32_t ST_RenderKeyFill(STObject* box);
int32_t ST_RenderKeySource(STObject* box);

// Key transition and key priority boxes.
int32_t ST_RenderKeyOnTransition(STObject* box);
int32_t ST_RenderKeyOffTransition(STObject* box);
int32_t ST_RenderKeyPriority(STObject* box);

// Wipe boxes.
int32_t ST_RenderWipeMainPattern(STObject* box);
int32_t ST_RenderWipeMainPosition(STObject* box);
int32_t ST_RenderWipeDirection(STObject* box);
int32_t ST_RenderWipePatternMix(STObject* box);
int32_t ST_RenderWipeSubPattern(STObject* box);
int32_t ST_RenderWipeSubPosition(STObject* box);
int32_t ST_RenderWipeMainModify(STObject* box);
int32_t ST_RenderWipeModifyMp2(STObject* box);
int32_t ST_RenderWipeMainModulation(STObject* box);
int32_t ST_RenderWipeEdge(STObject* box);
int32_t ST_RenderWipeEdgeFill(STObject* box);
int32_t ST_RenderWipeSubModify(STObject* box);
int32_t ST_RenderWipeSubModulation(STObject* box);

// DME 3D parameter boxes.
int32_t ST_RenderDme3dLocal(STObject* box);
int32_t ST_RenderDme3dGlobal(STObject* box);
int32_t ST_RenderDme3dLocalTarget(STObject* box);
int32_t ST_RenderDme3dLocalSource(STObject* box);
int32_t ST_RenderDme3dGlobalTarget(STObject* box);
int32_t ST_RenderDme3dGlobalSource(STObject* box);

// Status style test boxes and clip-transition boxes.
int32_t ST_RenderTestLabel(STObject* box);
int32_t ST_RenderTestRows(STObject* box);
int32_t ST_RenderTestValues(STObject* box);
int32_t ST_RenderTestImage1(STObject* box);
int32_t ST_RenderTestImage2(STObject* box);
int32_t ST_RenderTestImage3(STObject* box);
int32_t ST_RenderTestImage4(STObject* box);
int32_t ST_RenderTestWide(STObject* box);
int32_t ST_RenderTestFonts(STObject* box);
int32_t ST_RenderTestTextSize(STObject* box);
int32_t ST_RenderTestLines(STObject* box);
int32_t ST_RenderTestWrap(STObject* box);
int32_t ST_RenderClipTransition(STObject* box);
int32_t ST_RenderClipThumbnail(STObject* box);
int32_t ST_RenderClipTimeline(STObject* box);

// Processed-key DME boxes and the DME Status tables.
int32_t ST_RenderProcKeyDme(STObject* box);
int32_t ST_RenderProcKeyDmePair(STObject* box);
int32_t ST_RenderDmeStatus(STObject* box);
int32_t ST_RenderDmeStatusSub(STObject* box);

// M/E Misc boxes.
int32_t ST_RenderMeTransition(STObject* box);
int32_t ST_RenderMeVideoProcess(STObject* box);
int32_t ST_RenderMeKeyPriority(STObject* box);
int32_t ST_RenderMeNextKeyPriority(STObject* box);
int32_t ST_RenderPgmKeyAssign12(STObject* box);
int32_t ST_RenderPgmKeyAssign34(STObject* box);

// DME combiner trail diagrams.
int32_t ST_RenderTrailQuadCh1to4(STObject* box);
int32_t ST_RenderTrailQuadCh5to8(STObject* box);
int32_t ST_RenderTrailPairsCh1to4(STObject* box);
int32_t ST_RenderTrailPairsCh5to8(STObject* box);
int32_t ST_RenderTrailDualCh1to2(STObject* box);
int32_t ST_RenderTrailDualPreCh1to2(STObject* box);
int32_t ST_RenderTrailDualPreCh5to6(STObject* box);

// DME combiner output boxes.
int32_t ST_RenderQuadOutCh1(STObject* box);
int32_t ST_RenderQuadOutCh2(STObject* box);
int32_t ST_RenderQuadOutCh3(STObject* box);
int32_t ST_RenderQuadOutCh4(STObject* box);
int32_t ST_RenderQuadOutCh5(STObject* box);
int32_t ST_RenderQuadOutCh6(STObject* box);
int32_t ST_RenderQuadOutCh7(STObject* box);
int32_t ST_RenderQuadOutCh8(STObject* box);
int32_t ST_RenderPairOutCh1(STObject* box);
int32_t ST_RenderPairOutCh2(STObject* box);
int32_t ST_RenderPairOutCh3(STObject* box);
int32_t ST_RenderPairOutCh4(STObject* box);
int32_t ST_RenderPairOutCh5(STObject* box);
int32_t ST_RenderPairOutCh6(STObject* box);
int32_t ST_RenderPairOutCh7(STObject* box);
int32_t ST_RenderPairOutCh8(STObject* box);
int32_t ST_RenderDualOutCh1(STObject* box);
int32_t ST_RenderDualOutCh2(STObject* box);
