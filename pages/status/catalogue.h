// The status box sets of the page data: each an array of StatusBoxDef rows ended by an id of -1.
#pragma once

#include "components/status_boxes.h"

// Operation pages.
extern const StatusBoxDef KeyStatusSet[];
extern const StatusBoxDef WipeStatusSet[];
extern const StatusBoxDef WipeStatusSetMp2[];
extern const StatusBoxDef MiscStatusSet[];
extern const StatusBoxDef MiscStatusSetMp2[];

// Status > DME Status pages.
extern const StatusBoxDef DmeStatusPageSet[];
extern const StatusBoxDef DmeStatusPageSetSub[];
extern const StatusBoxDef DmeStatusPageSetSmall[];

// DME 3D parameters; the four reference sets are chosen by the 3D reference mode.
extern const StatusBoxDef Dme3dParamSet[];
extern const StatusBoxDef Dme3dLocalTargetSet[];
extern const StatusBoxDef Dme3dLocalSourceSet[];
extern const StatusBoxDef Dme3dGlobalTargetSet[];
extern const StatusBoxDef Dme3dGlobalSourceSet[];

// Global Effect combiner sets.
extern const StatusBoxDef GlobalEffectSet1[];
extern const StatusBoxDef GlobalEffectSet2[];
extern const StatusBoxDef GlobalEffectSet3[];
extern const StatusBoxDef GlobalEffectSet4[];
extern const StatusBoxDef GlobalEffectSet5[];
extern const StatusBoxDef GlobalEffectSet6[];
extern const StatusBoxDef GlobalEffectSet7[];
extern const StatusBoxDef GlobalEffectSet8[];
extern const StatusBoxDef GlobalEffectSet9[];
extern const StatusBoxDef GlobalEffectSet10[];
extern const StatusBoxDef GlobalEffectSet11[];
extern const StatusBoxDef GlobalEffectSet12[];
extern const StatusBoxDef GlobalEffectSet13[];
extern const StatusBoxDef GlobalEffectSet14[];

// The status style test page and the clip-transition boxes.
extern const StatusBoxDef StatusStyleTestSet[];
extern const StatusBoxDef ClipTransitionSet[];

