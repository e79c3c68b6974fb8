// Self-diagnosis notices, status files, maintenance tables and Ethernet link status of the units.
#pragma once
#include <cstdint>

// category: the path behind "INFORMATION@<kind> Self Diagnosis Notice@".
int32_t SelfDiag_OnSwrNotice(const char* category, const char* value);
int32_t SelfDiag_OnDmeNotice(const char* category, const char* value);
int32_t SelfDiag_OnPnlNotice(const char* category, const char* value);
int32_t SelfDiag_OnKfxStatus(const char* unit, const char* value);
int32_t SelfDiag_FetchSwrStatusFile(const char* unit);
int32_t SelfDiag_FetchDmeStatusFile(const char* unit);
int32_t SelfDiag_FetchPnlStatusFile(int32_t n);  // 0 the panel, 1 and 2 the DCUs

int32_t Maint_SwrStatus(const char* category, const char* value);
int32_t Maint_DmeStatus(const char* category, const char* value);
int32_t Maint_PnlStatus(const char* category, const char* value);

int32_t ProcStatus_OnSwrEthernet(const char* value);
int32_t ProcStatus_OnDmeEthernet(const char* value);
int32_t ProcStatus_OnPnlEthernet(const char* value);

// Gives every board, fan and PSU row of every maintenance unit its reset value (start-up).
int32_t Maint_ResetBoardTables();
// Refreshes the self-diagnosis state of every unit kind.
int32_t SelfDiag_RefreshAll();

// Counts the diagnosis slots in error (SelfDiag_ErrorCount) and raises the frame's error indicator
// when the operator wants it; returns the count.
int32_t SelfDiag_CountErrors();
// The slots in error at the last count; the page frame's title touch reads it.
extern int32_t SelfDiag_ErrorCount;
// 1 while the frame's error indicator is raised; the diagnosis pages lower it.
extern int32_t SelfDiag_IndicatorOn;
