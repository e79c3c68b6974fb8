// The Misc > Enable pages: Port Enable (with its four-DME variant), Plug-In Editor and Side Flags.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

// Port Enable: 0x32110000 with its lists, 0x32110100 (four DME channels) without.
extern const ButtonRecord MiscPortEnableButtons[];
extern const ButtonRecord MiscPortEnableButtons4Dme[];
extern const ListRecord MiscPortEnableLists[];
extern const PageProcPair MiscPortEnablePair;
int32_t MiscPortEnable_Create(int32_t on);
int32_t MiscPortEnable_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord MiscPlugInEditorButtons[];
extern const ListRecord MiscPlugInEditorLists[];
extern const PageProcPair MiscPlugInEditorPair;
int32_t MiscPlugInEditor_Create(int32_t on);
int32_t MiscPlugInEditor_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Side Flags: the flag buttons are toggles of server items, so the handler does nothing; swmenu4
// pairs it with an entry that changes no button.
extern const ButtonRecord MiscSideFlagsButtons[];
extern const PageProcPair MiscSideFlagsPair;
int32_t MiscSideFlags_Create(int32_t on);
int32_t MiscSideFlags_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
