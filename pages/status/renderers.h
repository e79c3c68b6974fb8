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
// The kind name (0 Local Target .. 3 Global Source), the group name and the X, Y and Z values
// (items 3i to 3i + 2) of a small box; -1 for a kind outside 0 to 3.
int32_t ST_DrawDme3dValues(const STObject* box, const char* name, int32_t i, int32_t kind);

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
struct StatusRowTable;
// The two-row table of the Key Assign boxes, whose values are two-line key texts.
int32_t ST_DrawKeyAssignTable(const STBox* box, StatusRowTable* table);

// DME combiner trail diagrams.
int32_t ST_RenderTrailQuadCh1to4(STObject* box);
int32_t ST_RenderTrailQuadCh5to8(STObject* box);
int32_t ST_RenderTrailPairsCh1to4(STObject* box);
int32_t ST_RenderTrailPairsCh5to8(STObject* box);
int32_t ST_RenderTrailDualCh1to2(STObject* box);
int32_t ST_RenderTrailDualPreCh1to2(STObject* box);
int32_t ST_RenderTrailDualPreCh5to6(STObject* box);
// The diagrams: code = combiner code (high nibble the start rows, low nibble the length); on, kind
// and pre = masks of the group's channels (kind bit i KF Strobe, bit i + 4 Wind).
int32_t ST_DrawTrailQuadDiagram(const STBox* box, int32_t side, int32_t code, int32_t on, int32_t kind,
                                int32_t pre, const char* name);
int32_t ST_DrawTrailPairsDiagram(const STBox* box, int32_t first_pair, const int32_t* codes, const int32_t* on,
                                 const int32_t* kind, const int32_t* pre, const char* name);
int32_t ST_DrawTrailDualDiagram(const STBox* box, int32_t code, int32_t on, int32_t kind, int32_t pre,
                                const char* name);
int32_t ST_DrawTrailDualPreDiagram(const STBox* box, int32_t side, int32_t code, int32_t on, int32_t kind,
                                   int32_t pre, const char* name);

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
