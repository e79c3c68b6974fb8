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

// A name of dots alone, which would name the folder itself or its parent once it becomes a file name.
bool Name_IsOnlyDots(const char* text);
int32_t Name_Sanitize(char* text);
int32_t Name_SanitizeKeepDot(char* text);
int32_t Name_SanitizeKeepPipe(char* text);
int32_t Name_CommaToUnderscore(char* text);

int32_t KeyValue_ReadLine(FILE* file, char** key, char** value);

const char* NumString(int32_t n);
int32_t Version_CutBuildTag(char* line);

// Formats a text that is of no use cut short (an item path, a command, a file or folder path): 0
// when it fits; -1 when it would not, with a log line naming `what`, and the buffer then holds "".
int32_t Text_Format(char* out, size_t size, const char* what, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Formats a text that is shown (on the screen, in a list cell, in a log line) and may be cut to
// the buffer on purpose: a long name then shows its start.
void Text_FormatCut(char* out, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));

// "true" / "false" for a flag.
const char* BoolString(int32_t flag);
const char* BoolStringNot(int32_t flag);
