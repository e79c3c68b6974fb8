// One implementation of the effect register pages with one list (Attribute, Lock, Delete, Rename)
// and with two lists (Copy/Merge, Move, Swap), bound to a family (Effect 1-99, DEV/P-Bus, the user
// DME wipe families) by a constant row of the family's state, list, region choice and commands.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "pages/effect/effect_regs.h"

// ---- One list -------------------------------------------------------------------------------------

enum class EffectListPage { Attribute, Lock, Delete, Rename };

struct EffectListOperations;

// What a family's one-list pages do with their own state. Every hook is the family's own; the
// range is that of the Attribute, Lock and Delete pages, and its first register is the register
// of the Rename page and the current register of them all.
struct EffectListFamily {
  EffectRange (*range)();
  EffectRegisterRow* rows;  // the list's rows, by register index
  int32_t register_kind;    // LMSG_REGISTER a of the family's store lists
  // The family's region pane (multiple choice): where its id is kept, and its region kind.
  int32_t* pane;
  int32_t (*pane_kind)();
  // The region summary and the list from the store, then the lists read as the family does: on
  // entry and when the region pane closes.
  int32_t (*load)();
  // A register notice of the family's kind: 1 when it was about the current register.
  int32_t (*on_register)(intptr_t region, intptr_t index);
  // The detail panel of a register, drawn at a tick while the detail-redraw flag is set.
  int32_t (*draw_detail)(int32_t index);
  // The mask of the chosen regions, for every command.
  const char* (*mask)();
  const char* delete_title;
  // The Attribute page (null for a family without one): its echo and its knob-table state.
  int32_t (*show_current)();
  int32_t* dissolve_shown;
  // What the Lock, Delete and Rename pages do on their keys, rows and knobs.
  const EffectListOperations* operations;
};

// The operations of a family's Lock, Delete and Rename pages, each given the family's row. The
// shared table below serves the families whose operations have no names of their own; a family
// whose pages call operations of their own names gives a table that calls those.
struct EffectListOperations {
  int32_t (*show_lock)(const EffectListFamily& family);  // the Lock key's lamp
  int32_t (*toggle_lock)(const EffectListFamily& family);
  int32_t (*confirm_delete)(const EffectListFamily& family);  // the Yes/No box, whose Yes deletes
  int32_t (*open_keyboard)(const EffectListFamily& family);   // the keyboard, whose text renames
  // Rename's one register: a touched row, knob 1.
  int32_t (*select_one_row)(const EffectListFamily& family, int32_t row);
  int32_t (*set_one_knob)(const EffectListFamily& family, int32_t value);
  // The "@Recall" items, which no record carries: Rename recalls its register, the others also
  // shrink the range to it.
  int32_t (*recall)(const EffectListFamily& family, EffectListPage page);
};
extern const EffectListOperations EffectListSharedOperations;

int32_t EffectList_Proc(const EffectListFamily& family, EffectListPage page, uint32_t code, intptr_t a, intptr_t b,
                        intptr_t c);
int32_t EffectList_Init(const EffectListFamily& family, EffectListPage page, int32_t on);

// The page operations, on the family's current register and range.
bool EffectList_CurrentLocked(const EffectListFamily& family);
int32_t EffectList_ShowLock(const EffectListFamily& family);
int32_t EffectList_ToggleLock(const EffectListFamily& family);
int32_t EffectList_ConfirmDelete(const EffectListFamily& family);
int32_t EffectList_Delete(const EffectListFamily& family);
int32_t EffectList_OpenKeyboard(const EffectListFamily& family);
int32_t EffectList_Rename(const EffectListFamily& family, const char* text);
int32_t EffectList_SelectOneRow(const EffectListFamily& family, int32_t row);
int32_t EffectList_SetOneKnob(const EffectListFamily& family, int32_t value);
int32_t EffectList_Recall(const EffectListFamily& family, EffectListPage page);
int32_t EffectList_ToggleDissolve(const EffectListFamily& family);
// -1 and nothing sent for a value outside 0-999.
int32_t EffectList_SetDissolveDuration(const EffectListFamily& family, int32_t value);

// The Effect 1-99 family.
extern const EffectListFamily Effect199List;

// ---- Two lists ------------------------------------------------------------------------------------

// What one of the three two-list pages is: the word of its LOCAL items ("Copy", "Move", "Swap"),
// the word of its server items ("Copy/Merge", "Move", "Swap"), the range command
// ("Copy/Merge@Copy", ...), its button tables, the arrow between the lists and its Merge key.
struct EffectPairPage {
  const char* word;
  const char* item;
  const char* operation;
  const ButtonRecord* buttons;
  const ButtonRecord* mp2_buttons;  // null: the family offers no MP2 Auto Correct
  int32_t image;
  bool merge;
};
extern const EffectPairPage EffectCopyMergePairPage, EffectMovePairPage, EffectSwapPairPage;

// A family whose two lists show one region each, chosen in single-choice panes of one kind.
struct EffectPairFamily {
  EffectPairRange (*range)();
  int32_t* source;  // region rows
  int32_t* destination;
  int32_t* source_pane;
  int32_t* destination_pane;
  int32_t (*pane_kind)();
  // After a change of one side the other must fit it.
  int32_t (*fit_destination)();
  int32_t (*fit_source)();
  int32_t (*load_lists)();
  int32_t (*on_register)(int32_t region, int32_t index);
  // A row touch, knob turn or ALL key (LMSG_LISTSEL, LMSG_KNOBVAR, LMSG_LISTFLASH) on the range:
  // 1 when it moved the range.
  int32_t (*range_message)(uint32_t code, intptr_t a, intptr_t b);
  bool blank_dissolve;  // the "Eff Diss" columns have no title
};

int32_t EffectPair_Proc(const EffectPairFamily& family, const EffectPairPage& page, uint32_t code, intptr_t a,
                        intptr_t b, intptr_t c);
int32_t EffectPair_Init(const EffectPairFamily& family, const EffectPairPage& page, int32_t on);

// The W/o Name lamp of a page and, on Copy/Merge, Merge greyed while the count is 2 or more.
void EffectPair_ShowOptions(const char* word, bool merge, int32_t count);
// "LOCAL@Effect@<word>@<name>".
bool EffectPair_IsLocal(const char* word, intptr_t path, const char* name);
