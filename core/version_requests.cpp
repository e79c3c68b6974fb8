// Model-code and version requests of the units, and the reader of the copied version files.
#include "core/version_requests.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/devices.h"
#include "core/log.h"
#include "core/model_items.h"
#include "core/net.h"
#include "core/platform/path_root.h"
#include "core/text.h"
#include "framememory/framememory.h"

// Asks the units for their model codes, and copies each unit's version file to the local disk to
// read its version into the device record. Version_RequestUnitFiles walks the three record tables,
// queues one copy per plainly named unit and hands the list to the file job with
// Version_ShowUnitInfo as its completion. The completion ties each finished copy back to its
// record through the source text, so both ends depend on the source beginning with the record's
// id. The list also serves as the busy mark: a new round is refused while it holds anything.
FileRequest* VersionRequestList = nullptr;

namespace {

constexpr int32_t kLogCategory = 11;
constexpr size_t kRequestTextSize = 64;
constexpr const char* kHostPrefix = "MYHOST:";
constexpr size_t kHostPrefixLength = 7;
constexpr const char* kVersionTag = "Version ";
constexpr size_t kVersionTagLength = 8;
constexpr int32_t kVersionLineSize = 255;
// Only this many leading characters of a record id are compared with the source. A shorter id ends
// where the source has its ":" and so does not match.
constexpr size_t kUnitIdCompare = 10;

// One record table with the pattern of its version file's source, which takes the record's id. The
// count is held by pointer, so each walk sees the current number of units.
struct UnitKind {
  DeviceRecord* records;
  const int32_t* count;
  const char* source_format;
};
const UnitKind kUnitKinds[] = {
    {PnlRecords, &PnlRecordCount, "%s:VERSION.SCU"},
    {SwrRecords, &SwrRecordCount, "%s:VERSION.DAT"},
    {DmeRecords, &DmeRecordCount, "%s:VERSION.DAT"},
};

// Clamps the count to 0..DEVICE_RECORDS so that the walks stay inside the table: -1 gives 0.
int32_t RecordCount(const UnitKind& kind) {
  int32_t n = *kind.count;
  return n < 0 ? 0 : n > DEVICE_RECORDS ? DEVICE_RECORDS : n;
}

// The version text of a copied file: false when the file cannot be read or no line begins with
// "Version ". The text ends at the first blank or control byte (every byte from 0x80 up is one).
bool ReadVersion(const char* local_path, char* version, size_t size) {
  // Emptied first, so the text is defined on the failure returns too.
  version[0] = '\0';
  std::string path = DevicePath(local_path);
  FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return false;
  char line[kVersionLineSize];
  bool found = false;
  while (std::fgets(line, sizeof line, file)) {
    if (std::strncmp(line, kVersionTag, kVersionTagLength) != 0) continue;
    size_t n = 0;
    const char* text = line + kVersionTagLength;
    // "Version 2.10 b" gives "2.10". The line's final NUL is below 33 as well, so the scan cannot
    // leave the line.
    while (n + 1 < size && n < DEVICE_VERSION_SIZE - 1 && static_cast<signed char>(text[n]) >= 33)
      ++n;
    std::memcpy(version, text, n);
    version[n] = '\0';
    found = true;
    break;
  }
  std::fclose(file);
  return found;
}

}  // namespace

int32_t Unit_IsPlainName(const char* name) {
  static const char* const kKinds[] = {"PNL", "SWR", "DME", "KFX", "DCU"};
  if (!name) return 0;
  bool kind = false;
  for (const char* k : kKinds) kind = kind || std::strncmp(name, k, 3) == 0;
  if (!kind) return 0;
  // A matched prefix proves that three characters are there, so name + 3 is inside the text.
  // "SWR1/x" passes this length test with "1/x" and fails at the slash below.
  size_t digits = std::strlen(name + 3);
  if (digits < 1 || digits > 3) return 0;
  for (const char* p = name + 3; *p; ++p)
    if (*p < '0' || *p > '9') return 0;
  return 1;
}

int32_t ModelCode_RequestAll() {
  static const char* const kUnits[] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                       "SWR2", "DME1", "DME2", "DME3", "DME4"};
  for (const char* unit : kUnits) Net_SendCommandF("read %s%s", MODEL_CODE_ITEM, unit);
  Net_SendCommand("read Engineering Setup@DME@Model@DME1");
  Net_SendCommand("read Engineering Setup@DME@Model@DME2");
  return 0;
}

int32_t Version_RequestUnitFiles() {
  if (VersionRequestList) return -1;
  for (const UnitKind& kind : kUnitKinds) {
    for (int32_t i = 0; i < RecordCount(kind); ++i) {
      const DeviceRecord& record = kind.records[i];
      // The name becomes a local file name: only a plain unit name may.
      if (!Unit_IsPlainName(record.name)) {
        Log(5, kLogCategory, "Version request skipped for unit name [%s]", record.name);
        continue;
      }
      char source[kRequestTextSize];
      char destination[kRequestTextSize];
      std::snprintf(source, sizeof source, kind.source_format, record.id);
      std::snprintf(destination, sizeof destination, "MYHOST:/var/tmp/version2/%s", record.name);
      std::error_code ignored;
      // The old copy goes first, so a copy that fails leaves no earlier version behind. The offset
      // drops "MYHOST:" and leaves the plain path; the error code keeps a failed removal from
      // throwing.
      std::filesystem::remove(DevicePath(destination + kHostPrefixLength), ignored);
      FileReq_Add(&VersionRequestList, source, destination);
    }
  }
  if (VersionRequestList) File_GetList(&VersionRequestList, Version_ShowUnitInfo, 0);
  return 0;
}

int32_t Version_ShowUnitInfo(int32_t, intptr_t) {
  for (FileRequest* request = VersionRequestList; request; request = request->next) {
    if (request->state != FILE_REQUEST_DONE) continue;
    // The prefix must be there before kHostPrefixLength is added to the destination below.
    if (std::strncmp(request->destination, kHostPrefix, kHostPrefixLength) != 0) continue;
    char version[DEVICE_VERSION_SIZE];
    // A file without a version line gives nothing: no text of an earlier file is reused.
    if (!ReadVersion(request->destination + kHostPrefixLength, version, sizeof version)) continue;
    for (const UnitKind& kind : kUnitKinds) {
      for (int32_t i = 0; i < RecordCount(kind); ++i) {
        DeviceRecord& record = kind.records[i];
        // The search does not stop at a match: each record whose id agrees takes the version.
        if (std::strncmp(record.id, request->source, kUnitIdCompare) != 0) continue;
        Log(3, kLogCategory, "Version Info: %s: [%s]", record.name, version);
        SafeStrCopy(record.version, version, sizeof record.version);
      }
    }
  }
  DeviceStructure();
  return 0;
}
