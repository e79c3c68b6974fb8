// Engineering Setup > Panel > Config > (Link/Program Button >) Multi Function > Mode Sel Assign
// 0x73210021, Eff Edit Assign 0x73210022 and Macro Edit Assign 0x73210023: the functions of the
// keys of the multi-function module's mode select, effect edit (two key pages) and macro edit
// groups. Fixed keys show their own label in grey and take no function.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord MfModeSelButtons[];
extern const KnobRecord MfModeSelKnobs[];
extern const ListRecord MfModeSelLists[];
extern const PageProcPair MfModeSelPair;
extern const ButtonRecord MfEffEditButtons[];
extern const KnobRecord MfEffEditKnobs[];
extern const ListRecord MfEffEditLists[];
extern const PageProcPair MfEffEditPair;
extern const ButtonRecord MfMacroEditButtons[];
extern const KnobRecord MfMacroEditKnobs[];
extern const ListRecord MfMacroEditLists[];
extern const PageProcPair MfMacroEditPair;

// Entry (1) subscribes the group's keys and draws them; leaving (0) removes them.
int32_t EsPnlConfigPgmBtnMfModeSelAssign_Create(int32_t on);
int32_t EsPnlConfigPgmBtnMfModeSelAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsPnlConfigPgmBtnMfEffEditAssign_Create(int32_t on);
int32_t EsPnlConfigPgmBtnMfEffEditAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsPnlConfigPgmBtnMfMacroEditAssign_Create(int32_t on);
int32_t EsPnlConfigPgmBtnMfMacroEditAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
