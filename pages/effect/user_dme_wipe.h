// The user DME wipe effect families 101-199, 201-299 and 301-399: one constant row of parameters
// per family, the DME channel group layouts, the evaluation of a family's group choice, its
// register rows, mask and detail panel, and its seven pages (Attribute, Lock, Copy/Merge, Move,
// Swap, Delete, Rename), each written once and bound to the three families.
#pragma once
#include <cstdint>

#include "components/knobs.h"
#include "components/reglist.h"
#include "components/tabs.h"
#include "core/page_record.h"
#include "pages/effect/effect_regs.h"

constexpr int32_t DME_WIPE_FAMILIES = 3;
constexpr int32_t DME_WIPE_PAGES = 7;  // Attribute, Lock, Copy/Merge, Move, Swap, Delete, Rename
constexpr int32_t DME_WIPE_REGISTERS = 99;
constexpr int32_t DME_WIPE_LABEL_SIZE = 20;  // 19 characters: "DME 1-2ch\nDME 5-6ch"

extern const TabRecord UserDmeWipeTabs[DME_WIPE_FAMILIES][DME_WIPE_PAGES + 1];
extern const PageProcPair UserDmeWipePagePairs[DME_WIPE_FAMILIES][DME_WIPE_PAGES];

// One family's parameters.
struct UserDmeWipeFamily {
  int32_t index;  // 0, 1, 2: its state and tables
  int32_t base;   // the register number of list row 0
  uint32_t first_page;  // Attribute; the other pages follow 0x10000 apart
  uint32_t group_page;
  uint32_t side_entry;
  const char* title;  // of the page records' title paths
  const TabRecord* tabs;
  const PageProcPair* pairs;  // one per page, in tab order
  // The register-list store's tables of the family (DME group, index 0-98).
  const char* (*raw)(int32_t group, int32_t index);
  int32_t (*holders)(int32_t index, uint8_t* mask);
  uint32_t (*exist)(int32_t group, int32_t index);
  uint32_t (*lock)(int32_t group, int32_t index);
  int32_t register_kind;  // LMSG_REGISTER a
  // The region kinds of the DME group popup: three-group, four-group, two-group layouts, and the
  // two-group kind while the 1-2ch variant applies (the same kind when it never does).
  int32_t three_kind, four_kind, two_kind, two_half_kind;
  const char* delete_title;
};

inline constexpr UserDmeWipeFamily UserDmeWipeFamilies[DME_WIPE_FAMILIES] = {
    {0, 101, 0x62310000, 0x62300000, 3, "User DME Wipe Effect 101-199", UserDmeWipeTabs[0], UserDmeWipePagePairs[0],
     RegList_Effect1xxRaw, RegList_Effect1xxMask, RegList_Effect1xxExist, RegList_Effect1xxLock,
     REGLIST_KIND_EFFECT_1XX, 43, 36, 8, 9, "User DME Wipe 101-199 Delete"},
    {1, 201, 0x62410000, 0x62400000, 4, "User DME Wipe Effect 201-299", UserDmeWipeTabs[1], UserDmeWipePagePairs[1],
     RegList_Effect2xxRaw, RegList_Effect2xxMask, RegList_Effect2xxExist, RegList_Effect2xxLock,
     REGLIST_KIND_EFFECT_2XX, 44, 37, 10, 11, "User DME Wipe 201-299 Delete"},
    {2, 301, 0x62510000, 0x62500000, 5, "User DME Wipe Effect 301-399", UserDmeWipeTabs[2], UserDmeWipePagePairs[2],
     RegList_Effect3xxRaw, RegList_Effect3xxMask, RegList_Effect3xxExist, RegList_Effect3xxLock,
     REGLIST_KIND_EFFECT_3XX, 45, 38, 12, 12, "User DME Wipe 301-399 Delete"},
};

// ---- DME groups ----------------------------------------------------------------------------------------

enum class DmeGroupLayout { Three, Four, Two };
// One DME channel group: its mask words (the DME channel rows it covers), the region code of its
// popup key, the region name of the commands, its label, and its slot in the store's lists.
struct DmeGroup {
  uint32_t high, low;
  uint32_t code;
  const char* name;
  const char* label;
  int32_t group;
};
struct DmeGroupTable {
  const DmeGroup* rows;
  int32_t count;
};

// Three groups with the first DME of model 64 in mode 6, four with a switcher's four DME
// channels, two otherwise.
DmeGroupLayout UserDmeWipe_Layout();
DmeGroupTable UserDmeWipe_GroupTable(DmeGroupLayout layout);
// The region kind of the family's DME group popup in the current layout.
int32_t UserDmeWipe_RegionKind(const UserDmeWipeFamily& family);
// The label of a group: the first two-group group reads "DME 1-2ch" while the 1-2ch variant
// applies to the family.
const char* UserDmeWipe_GroupLabel(const UserDmeWipeFamily& family, const DmeGroup& group);

// What a family's pages keep for the whole run.
struct UserDmeWipeState {
  int32_t first, count;  // r and n of the one-list pages; n is also the two-list pages' count
  int32_t shown;         // the shown group of the one-list pages
  int32_t pair_shown;    // of the two-list pages
  int32_t source_first, destination_first;  // s and d
  int32_t dissolve_shown;                    // the Attribute page's knob table: -1, 0 or 1
  int32_t pane, source_pane, destination_pane;
  char label[DME_WIPE_LABEL_SIZE];
  EffectRegisterRow rows[DME_WIPE_REGISTERS];  // holders[0]: the DME groups holding the register
  EffectRegisterRow source_rows[DME_WIPE_REGISTERS];
  EffectRegisterRow destination_rows[DME_WIPE_REGISTERS];
};
extern UserDmeWipeState UserDmeWipeStates[DME_WIPE_FAMILIES];

// The group choice of the family's popup: the shown group *shown, the chosen count and groups
// (EffectState's chosen count and byte 0 of its chosen groups) and the region buttons' label.
int32_t UserDmeWipe_Evaluate(const UserDmeWipeFamily& family, int32_t* shown);
// A list value of a DME group into its row (results as EffectRegs_ParseEntry, -1 for a number
// outside the family).
int32_t UserDmeWipe_ParseEntry(const UserDmeWipeFamily& family, const char* text, EffectRegisterRow* rows);
int32_t UserDmeWipe_ExistsInChosen(const UserDmeWipeFamily& family, int32_t index);
// The mask of the chosen groups.
const char* UserDmeWipe_MaskText(const UserDmeWipeFamily& family);
int32_t UserDmeWipe_DrawDetail(const UserDmeWipeFamily& family, int32_t index);
int32_t UserDmeWipe_DrawGroupLabels(const UserDmeWipeFamily& family, int32_t index);
int32_t UserDmeWipe_SetDmeMark(const UserDmeWipeFamily& family, int32_t index);
// The evaluation, the region button's label and list 1's 99 rows of the shown group.
int32_t UserDmeWipe_LoadList(const UserDmeWipeFamily& family);
// A register notice of the family: 1 when it is about the current register of the shown group;
// indexes outside 0-98 are ignored (0).
int32_t UserDmeWipe_OnRegister(const UserDmeWipeFamily& family, intptr_t group, intptr_t index);
int32_t UserDmeWipePair_LoadLists(const UserDmeWipeFamily& family);
int32_t UserDmeWipePair_OnRegister(const UserDmeWipeFamily& family, intptr_t group, intptr_t index);

// ---- Pages -----------------------------------------------------------------------------------------------

extern const KnobRecord UserDmeWipeRangeKnobs[];     // Register, Num
extern const KnobRecord UserDmeWipeDissolveKnobs[];  // Register, Num, Eff Diss Duration
extern const KnobRecord UserDmeWipeRegisterKnobs[];  // Register
extern const KnobRecord UserDmeWipeCopyKnobs[];      // From Reg, To Reg, Num
extern const KnobRecord UserDmeWipeSwapKnobs[];      // Left Reg, Right Reg, Num

int32_t UserDmeWipeAttributePage_ShowCurrent(const UserDmeWipeFamily& family);
int32_t UserDmeWipeLockPage_ShowLock(const UserDmeWipeFamily& family);

int32_t UserDmeWipeAttributePage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b,
                                      intptr_t c, intptr_t d);
int32_t UserDmeWipeAttributePage_Init(const UserDmeWipeFamily& family, int32_t on);
int32_t UserDmeWipeLockPage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                 intptr_t d);
int32_t UserDmeWipeLockPage_Init(const UserDmeWipeFamily& family, int32_t on);
int32_t UserDmeWipeDeletePage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b,
                                   intptr_t c, intptr_t d);
int32_t UserDmeWipeDeletePage_Init(const UserDmeWipeFamily& family, int32_t on);
int32_t UserDmeWipeRenamePage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b,
                                   intptr_t c, intptr_t d);
int32_t UserDmeWipeRenamePage_Init(const UserDmeWipeFamily& family, int32_t on);
int32_t UserDmeWipeCopyMergePage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b,
                                      intptr_t c, intptr_t d);
int32_t UserDmeWipeCopyMergePage_Init(const UserDmeWipeFamily& family, int32_t on);
int32_t UserDmeWipeMovePage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                 intptr_t d);
int32_t UserDmeWipeMovePage_Init(const UserDmeWipeFamily& family, int32_t on);
int32_t UserDmeWipeSwapPage_Proc(const UserDmeWipeFamily& family, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                 intptr_t d);
int32_t UserDmeWipeSwapPage_Init(const UserDmeWipeFamily& family, int32_t on);
