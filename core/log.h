// Levelled, categorised log file with rotation; the in-memory error list; the maintenance log.
#pragma once
#include <cstddef>
#include <cstdint>

int32_t LogInit(const char* name, int32_t size_limit);
int32_t Log(int32_t level, int32_t category, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int32_t Log_Raw(int32_t level, const char* text);
int32_t Log_SetLevel(int32_t level);
int32_t Log_SetCategory(int32_t category, int32_t on);
int32_t Log_SetAllCategories(int32_t on);
int32_t Log_IsCategoryOn(int32_t category);
int32_t Log_FileSize(const char* path);
// Lets go of the generations the last rotations dropped (their names are already gone); the main
// loop calls it after each pass's work, so that giving their space back delays no page build.
void Log_ReleaseRotated();
int32_t Log_ReadRamSize();

int32_t AddErrorEntry(const char* format, ...) __attribute__((format(printf, 1, 2)));
int32_t ErrorList_Clear();
int32_t ErrorList_Count();
int32_t ErrorList_Dump();
int32_t ErrorList_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The allocation the error list makes its texts with: MemAlloc unless a test installs one that
// fails (null restores MemAlloc). The texts are always freed with MemFree.
void ErrorList_SetAllocator(void* (*alloc)(size_t size));

// "Jan" .. "Dec": the month names of the log stamps, by month 0 .. 11.
extern const char* const MonthAbbrev[12];

int32_t MaintenanceLog(const char* tag, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
