// The md2.ini reader and the settings it fills.
#include "core/settings.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/build_config.h"
#include "core/log.h"
#include "core/text.h"

char GL_ServerAddress[GL_ServerAddressSize] = "";
int32_t GL_ChatteringTime = 130;
char GL_RegistDataPath[GL_RegistDataPathSize] = "/mnt/data/";
char GL_TempFile[GL_TempFileSize] = "/var/tmp/__md2__.tmp";
char GL_FormatCommand[GL_FormatCommandSize] = "";
int32_t GL_DebugMode = 0;
// The four-M/E family keeps its log in RAM from the start; swmenu5 logs only when md2.ini says so.
char GL_LogFileName[GL_LogFileNameSize] =
#if SW_ME_COUNT == 4
    "/var/log2/md2.log";
#else
    "";
#endif
int32_t GL_LoopCounter = 0;
int32_t GL_NextVersion = 0;
int32_t GL_InitialReadPopupDisable = 0;
int32_t GL_ContinuousLoad = 0;
int32_t GL_UtilCommand = 0;
int32_t GL_EmergencyMode = build::FourMe ? 0 : 1;
char GL_NFS_Option[GL_NFS_OptionSize] = "retrans=5,soft,tcp";
char GL_SetupMasterPassword[GL_SetupMasterPasswordSize] = "";

int32_t GL_DmeSdiIF[2] = {0, 0};
int32_t GL_DmeModel[4] = {0, 0, 0, 0};
int32_t SYS_DMEReference = 0;

namespace {

constexpr const char* kIniFileName = "md2.ini";
constexpr int kIniLineSize = 256;  // a longer physical line is read, and applied, in pieces
constexpr const char* kDefaultTempFile = "/var/tmp/__md2__.tmp";
constexpr const char* kDefaultRegistDataPath = "/mnt/data/";

enum IniKind {
  kIniText,      // copied into a fixed buffer, cut to fit
  kIniSecret,    // a text whose echo hides it
  kIniInt,       // decimal number
  kIniLogLevel,  // number handed to the log, no variable of its own
  kIniDmeGate,   // opens the DMEDebug* presets for the rest of the file
  kIniDmeInt,    // number applied only after a non-zero DMEDebugMode
};

struct IniKey {
  const char* key;
  IniKind kind;
  void* target;       // char[size] for text, int32_t otherwise; null for the log level and gate
  size_t size;        // buffer size of a text setting
  const char* echo;   // printed with the new value
  bool swmenu5_only;  // keys the four-M/E family does not know
};

// In the order the keys are tested.
const IniKey kIniKeys[] = {
    {"I/FAddress", kIniText, GL_ServerAddress, sizeof GL_ServerAddress,
     "md2.ini: GL_ServerAddress = [%s]\n", false},
    {"ChatteringTime", kIniInt, &GL_ChatteringTime, 0, "md2.ini: GL_ChatteringTime = [%d]\n", false},
    {"RegistDataPath", kIniText, GL_RegistDataPath, sizeof GL_RegistDataPath,
     "md2.ini: GL_RegistDataPath = [%s]\n", false},
    {"TempFile", kIniText, GL_TempFile, sizeof GL_TempFile, "md2.ini: GL_TempFile = [%s]\n", false},
    {"FormatCommand", kIniText, GL_FormatCommand, sizeof GL_FormatCommand,
     "md2.ini: GL_FormatCommand = [%s]\n", true},
    {"DebugMode", kIniInt, &GL_DebugMode, 0, "md2.ini: GL_DebugMode = [%d]\n", false},
    {"LogFileName", kIniText, GL_LogFileName, sizeof GL_LogFileName,
     "md2.ini: GL_LogFileName = [%s]\n", false},
    {"LoopCounter", kIniInt, &GL_LoopCounter, 0, "md2.ini: GL_LoopCounter = [%d]\n", false},
    {"NextVersion", kIniInt, &GL_NextVersion, 0, "md2.ini: GL_NextVersion = [%d]\n", false},
    {"LogLevel", kIniLogLevel, nullptr, 0, "md2.ini: Log Level = [%d]\n", false},
    {"DMEDebugMode", kIniDmeGate, nullptr, 0, "md2.ini: DMEDebugMode = [%d]\n", false},
    {"DMEDebugSdiIF1", kIniDmeInt, &GL_DmeSdiIF[0], 0, "md2.ini: GL_DmeSdiIF[0] = [%d]\n", false},
    {"DMEDebugSdiIF2", kIniDmeInt, &GL_DmeSdiIF[1], 0, "md2.ini: GL_DmeSdiIF[1] = [%d]\n", false},
    {"DMEDebugModel1", kIniDmeInt, &GL_DmeModel[0], 0, "md2.ini: GL_DmeModel[0] = [%d]\n", false},
    {"DMEDebugModel2", kIniDmeInt, &GL_DmeModel[1], 0, "md2.ini: GL_DmeModel[1] = [%d]\n", false},
    {"DMEDebugRefCH", kIniDmeInt, &SYS_DMEReference, 0, "md2.ini: SYS_DMEReference = [%d]\n", false},
    {"InitialReadPopupDisable", kIniInt, &GL_InitialReadPopupDisable, 0,
     "md2.ini: GL_InitialReadPopupDisable = [%d]\n", false},
    {"ContinuousLoad", kIniInt, &GL_ContinuousLoad, 0, "md2.ini: GL_ContinuousLoad = [%d]\n", false},
    {"UtilCommand", kIniInt, &GL_UtilCommand, 0, "md2.ini: GL_UtilCommand = [%d]\n", false},
    {"EmergencyMode", kIniInt, &GL_EmergencyMode, 0, "md2.ini: GL_EmergencyMode = [%d]\n", false},
    {"NFSMountOption", kIniText, GL_NFS_Option, sizeof GL_NFS_Option,
     "md2.ini: GL_NFS_Option = [%s]\n", true},
    {"SetupMasterPassword", kIniSecret, GL_SetupMasterPassword, sizeof GL_SetupMasterPassword,
     "md2.ini: GL_SetupMasterPassword = [%s]\n", false},
};

const IniKey* Ini_FindKey(const char* key) {
  for (const IniKey& k : kIniKeys) {
    if (build::FourMe && k.swmenu5_only) continue;
    if (std::strcmp(k.key, key) == 0) return &k;
  }
  return nullptr;
}

// Applies one key; dme_debug is the gate of the DMEDebug* presets for this reading.
void Ini_Apply(const IniKey& k, const char* value, int32_t& dme_debug) {
  switch (k.kind) {
    case kIniText: {
      char* text = static_cast<char*>(k.target);
      SafeStrCopy(text, value, k.size);
      std::printf(k.echo, text);
      break;
    }
    case kIniSecret: {
      char* text = static_cast<char*>(k.target);
      SafeStrCopy(text, value, k.size);
      std::printf(k.echo, text[0] ? "****" : "");
      break;
    }
    case kIniInt: {
      int32_t* number = static_cast<int32_t*>(k.target);
      *number = Ini_ToInt(value);
      std::printf(k.echo, static_cast<int>(*number));
      break;
    }
    case kIniLogLevel: {
      int32_t level = Ini_ToInt(value);
      Log_SetLevel(level);
      std::printf(k.echo, static_cast<int>(level));
      break;
    }
    case kIniDmeGate:
      dme_debug = Ini_ToInt(value);
      std::printf(k.echo, static_cast<int>(dme_debug));
      break;
    case kIniDmeInt: {
      if (dme_debug == 0) break;  // presets are ignored, silently, unless debugging the DMEs
      int32_t* number = static_cast<int32_t*>(k.target);
      *number = Ini_ToInt(value);
      std::printf(k.echo, static_cast<int>(*number));
      break;
    }
  }
}

}  // namespace

int32_t Ini_ToInt(const char* text) {
  if (!text) return 0;
  long n = std::strtol(text, nullptr, 10);
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}

int32_t Ini_Load() {
  SafeStrCopy(GL_TempFile, kDefaultTempFile, sizeof GL_TempFile);
  SafeStrCopy(GL_RegistDataPath, kDefaultRegistDataPath, sizeof GL_RegistDataPath);
  // A master password is only what this reading of the file sets.
  GL_SetupMasterPassword[0] = '\0';
  int32_t dme_debug = 0;

  FILE* file = std::fopen(kIniFileName, "r");
  if (!file) {
    std::printf("Error: Can't open md2.ini\n");
    return -1;
  }

  char line[kIniLineSize];
  // A read error ends the file as its end does.
  while (std::fgets(line, sizeof line, file)) {
    if (line[0] == '#') continue;
    // Only the first '=' splits; blanks are part of the key and the value.
    char* eq = std::strchr(line, '=');
    // Without '=' there is no value: the key still carries its line end, or it is the cut piece of
    // a long line, and neither is applied.
    if (!eq) continue;
    *eq = '\0';
    char* value = eq + 1;
    value[std::strcspn(value, "\r\n")] = '\0';
    if (line[0] == '\0') continue;
    if (const IniKey* k = Ini_FindKey(line)) Ini_Apply(*k, value, dme_debug);
  }
  std::fclose(file);
  return 0;
}
