// Bounded text copies, comparisons, name sanitisers, key/value lines, number texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

char* SafeStrCopy(char* dst, const char* src, size_t size);
char* SafeStrCat(char* dst, const char* src, size_t size);
char* Str_CopyN(char* dst, const char* src, size_t n);
char* Str_CopyBounded(char* dst, const char* src, size_t size, size_t len);

int Str_CaseCompare(const char* a, const char* b);
int Str_CaseCompareN(const char* a, const char* b, size_t n);
int32_t Str_ContainsNoCase(const char* text, const char* part);
int32_t Str_ToUpper(char* text);
int32_t Str_ToLower(char* text);
int32_t Str_CutAtControl(char* text);

int32_t Name_Sanitize(char* text);
int32_t Name_SanitizeKeepDot(char* text);
int32_t Name_SanitizeKeepPipe(char* text);
int32_t Name_CommaToUnderscore(char* text);

int32_t KeyValue_ReadLine(FILE* file, char** key, char** value);

const char* NumString(int32_t n);
int32_t Version_CutBuildTag(char* line);

// "true" / "false" for a flag.
const char* BoolString(int32_t flag);
const char* BoolStringNot(int32_t flag);
