// Frame-only stand-ins for the renderers of the DME, Misc, combiner, style-test and clip boxes
// until those boxes are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {
// Gives many status-box renderers one shared behaviour: the plain box frame and nothing inside it.
// Each public ST_Render function hands its box straight to FrameOnly, which rejects a null pointer
// and otherwise calls ST_DrawFrame from the drawing kit, whose result travels back unchanged. No
// state is kept between calls, no value text of the box is read and ST_CacheStep is not involved,
// so the functions can run in any order and repeated calls draw the same frame.
int32_t FrameOnly(STObject* box) {
  // The null check has to come first because ST_DrawFrame reads the box coordinates without
  // testing the pointer. The -1 is the same answer ST_RenderEmpty gives for a null box.
  if (!box) return -1;
  // Highlight 0 selects the grey inner line and a black interior, and the null title makes
  // ST_DrawFrame skip its title step. The interior is filled on each call, so whatever the box
  // showed before is wiped. ST_UpdateBoxRect is not called here, unlike in ST_RenderEmpty.
  return ST_DrawFrame(box, 0, nullptr);
}
}  // namespace

// From here on the functions stand outside the unnamed namespace, so other source files can link
// to them by name, while FrameOnly stays private to this one.
STANDIN int32_t ST_RenderDme3dLocal(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDme3dGlobal(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDme3dLocalTarget(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDme3dLocalSource(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDme3dGlobalTarget(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDme3dGlobalSource(STObject* box) { return FrameOnly(box); }
// The result is 0 for any non-null box, since ST_DrawFrame ends with a fixed 0; it says that a
// frame was requested, not that the box had values.
STANDIN int32_t ST_RenderTestLabel(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestRows(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestValues(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestImage1(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestImage2(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestImage3(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestImage4(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestWide(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestFonts(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestTextSize(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestLines(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTestWrap(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderClipTransition(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderClipThumbnail(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderClipTimeline(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderProcKeyDme(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderProcKeyDmePair(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDmeStatus(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDmeStatusSub(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderMeTransition(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderMeVideoProcess(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderMeKeyPriority(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderMeNextKeyPriority(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPgmKeyAssign12(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPgmKeyAssign34(STObject* box) { return FrameOnly(box); }
// The channel range in the name changes nothing here: the position and size of the frame come only
// from the box passed in.
STANDIN int32_t ST_RenderTrailQuadCh1to4(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTrailQuadCh5to8(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTrailPairsCh1to4(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTrailPairsCh5to8(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTrailDualCh1to2(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTrailDualPreCh1to2(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderTrailDualPreCh5to6(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh1(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh2(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh3(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh4(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh5(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh6(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh7(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderQuadOutCh8(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh1(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh2(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh3(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh4(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh5(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh6(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh7(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderPairOutCh8(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDualOutCh1(STObject* box) { return FrameOnly(box); }
STANDIN int32_t ST_RenderDualOutCh2(STObject* box) { return FrameOnly(box); }
