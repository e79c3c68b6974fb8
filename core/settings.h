// The md2.ini settings (GL_* globals) and their reader.
#pragma once
#include <cstddef>
#include <cstdint>

// Buffer sizes of the text settings; a setting holds at most size - 1 characters.
constexpr size_t GL_ServerAddressSize = 64;
constexpr size_t GL_RegistDataPathSize = 256;
constexpr size_t GL_TempFileSize = 64;
constexpr size_t GL_FormatCommandSize = 256;
constexpr size_t GL_LogFileNameSize = 256;
constexpr size_t GL_NFS_OptionSize = 32;
constexpr size_t GL_SetupMasterPasswordSize = 32;

extern char GL_ServerAddress[GL_ServerAddressSize];    // "I/FAddress": menu server host
extern int32_t GL_ChatteringTime;                      // ms; presses closer than this are dropped
extern char GL_RegistDataPath[GL_RegistDataPathSize];  // register and file data folder
extern char GL_TempFile[GL_TempFileSize];              // scratch file for shell command output
extern char GL_FormatCommand[GL_FormatCommandSize];    // memory-card format command (swmenu5 only)
extern int32_t GL_DebugMode;
extern char GL_LogFileName[GL_LogFileNameSize];        // empty: no log file
extern int32_t GL_LoopCounter;
extern int32_t GL_NextVersion;
extern int32_t GL_InitialReadPopupDisable;
extern int32_t GL_ContinuousLoad;                      // ms
extern int32_t GL_UtilCommand;
extern int32_t GL_EmergencyMode;
extern char GL_NFS_Option[GL_NFS_OptionSize];          // file-server mount options (swmenu5 only)
// "SetupMasterPassword": accepted by the setup-lock password checks besides the stored password;
// empty (the default) accepts none. Its echo never shows it.
extern char GL_SetupMasterPassword[GL_SetupMasterPasswordSize];

// Presets from the DMEDebug* keys; the dispatcher replaces them with the server's values.
extern int32_t GL_DmeSdiIF[2];
extern int32_t GL_DmeModel[4];
extern int32_t SYS_DMEReference;  // reference-DME channel mask

// Reads md2.ini from the working directory, echoing every key it applies: 0, or -1 when the file
// cannot be opened.
int32_t Ini_Load();

// Decimal number of a settings text as atoi reads it (leading blanks and sign, stops at the first
// non-digit, no digits give 0), held to the 32-bit range.
int32_t Ini_ToInt(const char* text);
