// The setup operation lock's pages: the password dialogs that the Setup Operation Lock and File
// Load Lock pages share, the block selection of their lists, and both pages (reached by page
// number only).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- Password dialogs ----
// Every password box is masked; no typed password is logged, posted, sent or recorded.

// The confirm pane "Change Password"; its Yes (SetupLock_OnPaneQuit) opens the password boxes.
int32_t SetupLock_AskChangePassword();
// The keyboard boxes: old password, new password, confirmation. The new password is stored only
// when the confirmation matches, and the success box shows only when the record was saved.
int32_t SetupLock_ChangePassword();
int32_t SetupLock_OnOldPassword(const char* text);
int32_t SetupLock_OnNewPassword(const char* text);
int32_t SetupLock_OnConfirmPassword(const char* text);
// 1 when the pane was the Change Password pane (its Yes then opens the boxes), else 0.
int32_t SetupLock_OnPaneQuit(intptr_t pane, intptr_t result);
// The stored or the master password; a password an older record kept plain is saved protected
// right after its first successful check. 1 accepted, 0 not.
int32_t SetupLock_CheckPassword(const char* text);

// ---- Block selection of the lock lists ----
// A list of rows with a current row and a block of rows from it that one touch of Lock marks;
// list 1, knob 1 (current row) and knob 3 (block size).
struct LockBlock {
  int32_t rows;
  int32_t current;
  int32_t block;
};
// current and block again within rows, knob ranges and values, ALL off, the block selected.
void LockBlock_Reset(LockBlock& b);
// A touched row, knob 1 or 3 turned to v (1..rows), the ALL key: 1 when the block changed.
int32_t LockBlock_Touch(LockBlock& b, int32_t row);
int32_t LockBlock_KnobRow(LockBlock& b, int32_t v);
int32_t LockBlock_KnobSize(LockBlock& b, int32_t v);
int32_t LockBlock_AllKey(LockBlock& b);
// The page messages that move the block (list 1's LMSG_LISTSEL and LMSG_LISTFLASH, LMSG_KNOBVAR
// of knobs 1 and 3): 1 when the block moved.
int32_t LockBlock_Handle(LockBlock& b, uint32_t code, intptr_t a, intptr_t value);

// ---- Setup Operation Lock page (0x73170001) ----
extern const ListRecord SetupOpeLockLists[];
extern const KnobRecord SetupOpeLockKnobs[];
extern const ButtonRecord SetupOpeLockButtons[];
extern const PageProcPair SetupOpeLockPair;
int32_t SystemSetupOpeLockPage_Init(int32_t on);
int32_t SystemSetupOpeLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The answer of the Lock box: the lock toggles on the right password.
int32_t SetupLock_OnPassword(const char* text);

// ---- File Load Lock page (0x73170002) ----
constexpr int32_t FILE_LOAD_LOCK_ROWS = 14;
// The categories in wire order: "Setup", "Initial Status", ... "User Setup".
extern const char* const FileLoadLockTable[FILE_LOAD_LOCK_ROWS];
// The eight hex digits of the wire form of 14 flags: categories 1..8 in bits 7..0 of byte 0, 9..14
// in bits 7..2 of byte 1, bytes 2 and 3 zero.
void FileLoadLock_Pack(const int32_t (&flags)[FILE_LOAD_LOCK_ROWS], char (&digits)[9]);
extern const ListRecord FileLoadLockLists[];
extern const KnobRecord FileLoadLockKnobs[];
extern const ButtonRecord FileLoadLockButtons[];
extern const PageProcPair FileLoadLockPair;
int32_t SystemFileLoadLockPage_Init(int32_t on);
int32_t SystemFileLoadLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FileLoadLock_Refresh();
int32_t FileLoadLock_OnPassword(const char* text);
