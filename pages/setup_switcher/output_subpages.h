// The sub-pages of Engineering Setup > Switcher > Output from FC Adjust on: Output FC Adjust
// (0x73330006), FC Output Assign (0x73330007), Simple P/P Re-Entry Assign (0x73330008), Multi Viewer
// (0x73330009) with its Output Assign page (0x73330010), Aux Mix (0x73330012) and Active Area Size
// (0x73330013). All but Active Area Size read their outputs through the switcher output model
// (sw_output.h); swmenu4 has neither FC Output Assign, Simple P/P nor Active Area Size.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// The four output format converters, each row in the layout its pair's formats allow; the page
// builds its lists, keys and knobs when the FC Format value arrives.
extern const ListRecord SwitcherOutFcAdjustLists[];
extern const PageProcPair SwitcherOutFcAdjustPair;
int32_t SwitcherOutFcAdjustPage_Init(int32_t on);
int32_t SwitcherOutFcAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The two multi viewers: split mode, border, window names and their position (0x73330009), and
// the output of each window (0x73330010). Both pages share one model.
extern const ListRecord SwitcherMultiViewerLists[];
extern const ButtonRecord SwitcherMultiViewerButtons[];
extern const KnobRecord SwitcherMultiViewerKnobs[];
extern const PageProcPair SwitcherMultiViewerPair;
int32_t SwitcherMultiViewerPage_Init(int32_t on);
int32_t SwitcherMultiViewerPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
extern const ListRecord SwitcherMvOutputAssignLists[];
extern const ButtonRecord SwitcherMvOutputAssignButtons[];
extern const KnobRecord SwitcherMvOutputAssignKnobs[];
extern const PageProcPair SwitcherMvOutputAssignPair;
int32_t SwitcherMvOutputAssignPage_Init(int32_t on);
int32_t SwitcherMvOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// FC outputs 1 and 2 on outputs 15-16 or on one each of 17-22.
extern const ListRecord SwitcherFcOutputAssignLists[];
extern const ButtonRecord SwitcherFcOutputAssignButtons[];
extern const KnobRecord SwitcherFcOutputAssignKnobs[];
extern const PageProcPair SwitcherFcOutputAssignPair;
int32_t SwitcherFcOutputAssignPage_Init(int32_t on);
int32_t SwitcherFcOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// A re-entry primary for each of outputs 1-24 that carries a P/P signal.
extern const ListRecord SwitcherReEntryAssignLists[];
extern const ButtonRecord SwitcherReEntryAssignButtons[];
extern const KnobRecord SwitcherReEntryAssignKnobs[];
extern const PageProcPair SwitcherReEntryAssignPair;
int32_t SwitcherReEntryAssignPage_Init(int32_t on);
int32_t SwitcherReEntryAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// AUX bus pairs mixed on output pairs: pending rows on the page, sent together by Execute.
extern const ListRecord SwitcherAuxMixLists[];
extern const ButtonRecord SwitcherAuxMixButtons[];
extern const KnobRecord SwitcherAuxMixKnobs[];
extern const PageProcPair SwitcherAuxMixPair;
int32_t SwitcherAuxMixPage_Init(int32_t on);
int32_t SwitcherAuxMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The active size of the twelve 4K output groups, set on the first group of each pair. The page
// keeps its own source list and output table.
extern const ListRecord SwitcherOutActiveAreaLists[];
extern const ButtonRecord SwitcherOutActiveAreaButtons[];
extern const KnobRecord SwitcherOutActiveAreaKnobs[];
extern const PageProcPair SwitcherOutActiveAreaPair;
int32_t SwitcherOutActiveAreaPage_Init(int32_t on);
int32_t SwitcherOutActiveAreaPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
