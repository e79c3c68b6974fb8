// Counted files and memory, the device shell runner, versions, disk size and small system services.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern int32_t UsedMemPtr;  // live blocks allocated through the Mem* functions

FILE* FileOpen(const char* path, const char* mode);
int32_t FileClose(FILE* file);
int32_t FileCounterUp();
int32_t FileCounterDown();
int32_t BusyCounterUp();
int32_t BusyCounterDown();
int32_t File_Exists(const char* path);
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
