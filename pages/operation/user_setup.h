// The User Setup pages for source patching: User Source Name, Patch Table and Patch Table Assign,
// the tables they show and their descriptors.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t US_PAIRS = 300;          // V/K pairs and patch table rows 1..300
constexpr int32_t US_SOURCES = 236;        // source names 1..236
constexpr int32_t US_NAME_LENGTH = 16;     // source and user source names, without the terminator

struct VkPair {
  int32_t pair;  // 1..300
  int32_t video;
  int32_t key;
};
struct PatchTableRow {
  int32_t pair;  // 1..300 assigned, any other value unassigned
  int32_t video;
  int32_t key;
};

extern VkPair VkPairTable[US_PAIRS];
extern char SourceNameTable[US_SOURCES][US_NAME_LENGTH + 1];
extern char UserSourceNames[US_PAIRS][US_NAME_LENGTH + 1];
extern char PatchSourceNames[US_PAIRS][US_NAME_LENGTH + 1];
extern PatchTableRow PatchTable[US_PAIRS];
// Current rows: the V/K pair row of the User Source Name and Patch Table pages, the patch row and
// the pair of the Patch Table Assign page (all 0..299).
extern int32_t UserSetupPairRow;
extern int32_t UserSetupPatchRow;
extern int32_t UserSetupAssignPair;

// The name of source s (1..236); "" for any other number.
const char* UserSetup_SourceName(int32_t s);

int32_t UserSourceNamePage_Init(int32_t on);
int32_t UserSourceNamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PatchTablePage_Init(int32_t on);
int32_t PatchTablePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PatchTableAssignPage_Init(int32_t on);
int32_t PatchTableAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord UserSourceNameButtons[];
extern const ListRecord UserSourceNameLists[];
extern const KnobRecord UserSourceNameKnobs[];
extern const ButtonRecord PatchTableButtons[];
extern const ListRecord PatchTableLists[];
extern const KnobRecord PatchTableKnobs[];
extern const ButtonRecord PatchTableAssignButtons[];
extern const ListRecord PatchTableAssignLists[];
extern const KnobRecord PatchTableAssignKnobs[];
extern const PageProcPair UserSourceNamePagePair;
extern const PageProcPair PatchTablePagePair;
extern const PageProcPair PatchTableAssignPagePair;
