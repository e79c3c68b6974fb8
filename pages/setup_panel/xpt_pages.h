// The pages of the Xpt Assign family (Engineering Setup > Panel > Xpt Assign) and the key Signal
// Select pages: their descriptor tables and page pairs, and the helpers the pages share.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/setup_panel/eng_panel.h"

// Xpt Assign 0x73220000.
extern const ListRecord XptAssignLists[];
extern const ButtonRecord XptAssignButtons[];
extern const KnobRecord XptAssignKnobs[];
extern const PageProcPair XptAssignPair;
int32_t PanelXptAssignPage_Init(int32_t on);
int32_t PanelXptAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Table Button Assign 0x73220001.
extern const ListRecord XptTableButtonLists[];
extern const ButtonRecord XptTableButtonButtons[];
extern const KnobRecord XptTableButtonKnobs[];
extern const PageProcPair XptTableButtonPair;

// Main, V/K Pair Assign 0x73220005 and Mixer Xpt Assign 0x73220011.
extern const ListRecord XptPairLists[];
extern const ButtonRecord XptPairButtons[];
extern const KnobRecord XptPairKnobs[];
extern const PageProcPair XptPairPair;
extern const ListRecord XptMixerLists[];
extern const ButtonRecord XptMixerButtons[];
extern const KnobRecord XptMixerKnobs[];
extern const PageProcPair XptMixerPair;
// The Insert, Delete and Main commands of the pair page for pair p, source src, present V and K,
// mode 1 video only, 2 key only, 3 both; insert: 1 insert, 0 delete.
void PnlXptPair_SendInsertDelete(bool insert, int32_t mode, int32_t p, int32_t src, int32_t v, int32_t k);

// Src Name/LCD Color 0x73220006.
extern const ListRecord XptSrcNameLists[];
extern const ButtonRecord XptSrcNameButtons[];
extern const KnobRecord XptSrcNameKnobs[];
extern const PageProcPair XptSrcNamePair;

// Table Copy 0x73220008, Name Export 0x73220009, Side Flags Button Assign 0x73220010.
extern const ListRecord XptTableCopyLists[];
extern const ButtonRecord XptTableCopyButtons[];
extern const KnobRecord XptTableCopyKnobs[];
extern const PageProcPair XptTableCopyPair;
extern const ListRecord XptNameExportLists[];
extern const ButtonRecord XptNameExportButtons[];
extern const PageProcPair XptNameExportPair;
extern const ButtonRecord XptSideFlagsButtons[];
extern const PageProcPair XptSideFlagsPair;

// The key Signal Select pages (every keyer of every bank).
extern const ListRecord KeySignalSelectLists[];
extern const ButtonRecord KeySignalSelectButtons[];
extern const ListRecord KeyTypeSignalSelectLists[];
extern const ButtonRecord KeyTypeSignalSelectButtons[];
extern const KnobRecord KeySignalSelectKnobs[];
extern const PageProcPair KeySignalSelectPair;
extern const PageProcPair KeyTypeSignalSelectPair;


// ---- Shared by the family's pages ------------------------------------------------------------------
// A grid button of these pages (slot 17..54) whose top stands at y.
constexpr ButtonRecord PnlXpt_ButtonAtY(int32_t id, int32_t y, int32_t type, const char* label,
                                        const char* caption, const char* item) {
  ButtonRecord r = PnlButton(id, type, label, caption, item);
  r.y1 = y + (r.y1 - r.y0);
  r.y0 = y;
  return r;
}
// The black caption strip (x0, y0)-(x1, y0 + 16) with its text at (x0 + 4, y0 + 2) in the family's
// caption colour, clipped to width.
void PnlXpt_Caption(int32_t x0, int32_t y0, int32_t x1, const char* text, int32_t width);
// The open page code of the page being left goes back to none, so that an M/E Output Assign
// record on a page that sets no code (Signal Select, Side Flags) re-marks none of its rows by the
// rows of the page left.
void PnlXpt_LeavePage();
// Insert (36) and Delete (37) stop at row 121 (not on a setup-locked page).
void PnlXpt_InsertDeleteRule(int32_t row);
// A Side Flags Button Assign value (a number) stored by PnlXpt_SetSideFlagsValue.
void PnlXpt_TakeSideFlags(const char* value);
// Button No: the panel's pressed cross-point button 0..299 as row number 1..300; false otherwise.
bool PnlXpt_ReadButtonNo(const char* value, int32_t* row);
// An Xpt Shift Mode value of the page's own table ("Main" or "Sub %d"): the lamp posted with
// "<local>Xpt Shift Mode#<mode>"; unless the page is setup-locked the shift state, Shift All Bus
// (54, greyed for Hold) and a read of reread, whose values re-mark the rows. Another table: nothing.
void PnlXpt_TakeShiftMode(const char* value, const char* own_table, const char* local, const char* reread);
// A Display Shift Mode value of the page's own table: the lamp "<local>Shift Mode#<mode>".
void PnlXpt_TakeDisplayShiftMode(const char* value, const char* own_table, const char* local);
