// Item paths and values: relative-path expansion, checksums, splitting, LOCAL posts, page-id offsets.
#pragma once
#include <cstddef>
#include <cstdint>

int32_t Path_Expand(char* dest, const char* path, size_t size);
int32_t Path_ExpandSubst(char* dest, const char* path, const char* subst, size_t size);
int32_t Path_Checksum(const char* text);
const char* Path_Value(const char* text);
// Cuts an item line "path#value" at its first '#' in place; the value behind it ("" without one).
const char* Path_CutValue(char* line);
int32_t Value_ListMatch(const char* list, const char* value);
// The page-id offset of a bank's pages from M/E-1's ("M/E-2" ... "PGM/PST"); 0 for M/E-1 or no bank.
uint32_t PageId_BankOffset(const char* bank);
int32_t PageId_Adjust(uint32_t* page_id);
int32_t Split_Commas(char* text, char** parts, int32_t n);
int32_t Split_Path(char* text, char** parts, int32_t n);
int32_t Local_Post(const char* text);
// Local_Post of a formatted "LOCAL@<path>#<value>" text (cut at 1023 characters).
int32_t Local_PostF(const char* format, ...) __attribute__((format(printf, 1, 2)));
