// Who the units are: model-code reads, copies of the units' version files and their reader.
#pragma once
#include <cstdint>

struct FileRequest;

// The version request list while its copies run; emptied when they have ended.
extern FileRequest* VersionRequestList;

// 1 for a unit name that may become a local file name: PNL, SWR, DME, KFX or DCU and 1 to 3 digits.
int32_t Unit_IsPlainName(const char* name);

int32_t ModelCode_RequestAll();
// 0 when the requests were queued (or there were none), -1 while the list is not empty.
int32_t Version_RequestUnitFiles();
// Completion of the copies (the file job's callback): logs and stores each unit's version.
int32_t Version_ShowUnitInfo(int32_t line = 0, intptr_t argument = 0);
