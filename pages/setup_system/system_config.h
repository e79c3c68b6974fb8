// Engineering Setup > System > System Config and its two sub-pages, Panel Assign and Switcher
// Assign (swmenu5 only): the unit assignment edited on the model of unit_assign.h, and the apply
// sequence that sends it and waits while the system restarts.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/page_record.h"

// ---- System Config (0x73120000) ----
extern const ButtonRecord SystemConfigButtons[];
extern const PageProcPair SystemConfigPair;
int32_t SystemConfigPage_Init(int32_t on);
int32_t SystemConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The confirm box before applying; its Yes runs the apply sequence.
int32_t SystemConfig_AskApply();
// Sends the edited assignment, asks the server to execute it and holds the screen (about 55 s)
// while the start-up blocks run again, then re-reads the assignment.
int32_t SystemConfig_Apply();

// ---- Panel Assign (0x73120001) ----
extern const ButtonRecord PanelAssignButtons[];
extern const PageProcPair PanelAssignPair;
int32_t SystemConfigPanelAssignPage_Init(int32_t on);
int32_t SystemConfigPanelAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelAssign_RefreshButtons();
int32_t PanelAssign_RefreshSBusButton();
// The edits of the current panel row; 1 without change when there is none.
int32_t PanelAssign_SetFirstSwitcher(const char* name);
int32_t PanelAssign_SetSecondSwitcher(const char* name);
int32_t PanelAssign_CheckTallyMaster(const char* word);
int32_t PanelAssign_SetSBusRemote(const char* mode);

// ---- Switcher Assign (0x73120002) ----
extern const KnobRecord SwitcherAssignKnobs[];
extern const PageProcPair SwitcherAssignPair;
int32_t SystemConfigSwitcherAssignPage_Init(int32_t on);
int32_t SystemConfigSwitcherAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherAssign_RefreshButtons();
// The edits of the current switcher row; 1 without change when there is none.
int32_t SwitcherAssign_ToggleDme(int32_t n);
int32_t SwitcherAssign_SetFirstDme(const char* name);
int32_t SwitcherAssign_SetSecondDme(const char* name);
int32_t SwitcherAssign_ToggleFmDataPort();
int32_t SwitcherAssign_SelectRow(int32_t row);
int32_t SwitcherAssign_KnobSelectRow(int32_t value);

// The reads all three pages send at entry (System Config adds the Setup Target).
void SystemConfig_SendReads(bool setup_target);
// The entry all three pages share: the large-switcher flag taken, lists 1 and 2 created in its
// layout (working_list marks its current row), the reads sent.
void SystemConfig_EnterPage(int32_t working_list, bool setup_target);
