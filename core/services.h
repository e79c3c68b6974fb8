// Counted files and memory, the device shell runner, versions, disk size and small system services.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern int32_t UsedMemPtr;  // live blocks allocated through the Mem* functions

// Version texts for the version pages, filled by Version_Collect.
constexpr size_t SYS_VersionSize = 256;
extern char SYS_VersionGui[SYS_VersionSize];     // the menu program's version line
extern char SYS_VersionIf[SYS_VersionSize];      // the interface version line (the same text)
extern char SYS_VersionFcv[SYS_VersionSize];     // the format converter's, "Not Found." without it
extern char SYS_VersionKernel[SYS_VersionSize];  // the kernel's, empty when unreadable

// Paths are device paths as they stand ("/mnt/data/..."); these services resolve them through
// DevicePath themselves, so callers do not resolve them again.
// FileOpen / FileClose drive the frame's file lamp: it is on while the file counter is above 0.
FILE* FileOpen(const char* path, const char* mode);
int32_t FileClose(FILE* file);
int32_t FileCounterUp();
int32_t FileCounterDown();
// The same pair for the frame's busy lamp, without log lines; no operation of the program counts
// itself busy yet.
int32_t BusyCounterUp();
int32_t BusyCounterDown();
int32_t FileCounter_Get();  // files open through FileOpen plus counted transfer jobs
int32_t File_Exists(const char* path);
int32_t Dir_Exists(const char* path);
int32_t Dir_Make(const char* path);

void* MemAlloc(size_t size);
void* MemCalloc(size_t count, size_t size);
void* MemRealloc(void* block, size_t size);
void MemFree(void* block);

int32_t RunShellCommand(const char* command_line);
int32_t RunShellCommandToFile(const char* command_line, const char* output_file);
int32_t HwClock_Read();
int32_t GetDiskSize(const char* mount_point);
int32_t Page_Redraw();
int32_t TouchBuzz_Apply();
void qtr_sig_alarm(int signal);
void Sleep_Seconds(int32_t seconds);

// swmenu4 has a Version_Collect of its own.
int32_t Version_Collect();
int32_t Version_ReadKernel(const char* prefix, char* dst, size_t size);

int32_t EffectNumber_ToIndex(int32_t number);
int32_t EffectIndex_ToNumber(int32_t index);
