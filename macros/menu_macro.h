// The menu-macro recorder and player: every queued command passes the recorder.
#pragma once
#include <cstddef>
#include <cstdint>

// Every line queued for the text channel, with its "\n".
int32_t MenuMacro_Record(const char* line);
int32_t MenuMacro_Load(int32_t reg);
int32_t MenuMacro_Run(int32_t reg);
int32_t MenuMacro_Tick(int32_t elapsed_ms);

// The menu-macro editor: on while the operator edits a macro on line; auto insert beside it.
extern int32_t MenuMacroEditorOn;
extern int32_t MenuMacroAutoInsert;
// The macro edit page 0x71420002 is kept only while this is 1.
extern int32_t MenuMacroEditFlag;
// The off-line editor (page 0x71420003) holds unsaved edits.
extern int32_t MacroEditUnsaved;
// Draws the recorder's status line into the page frame's top-right strip (no screen update).
int32_t MenuMacro_StatusText();
// Closes the pending recorded event into the recording register.
int32_t MenuMacro_FlushEvent();

// 1 while a macro register plays back.
extern int32_t MenuMacroPlaying;

// The menu-macro registers as the favourites pages read them (registers 1..99).
constexpr int32_t MENU_MACRO_REGISTERS = 99;
constexpr int32_t MENU_MACRO_NAME_SIZE = 9;
struct MenuMacroInfoEntry {
  uint32_t command_count;
  char name[MENU_MACRO_NAME_SIZE];
  uint8_t lock;   // 1 = locked
  uint8_t empty;  // 1 = the register holds no events
};
// Filled by MenuMacro_CopyInfo; entry i is register i + 1.
extern MenuMacroInfoEntry MenuMacroInfo[MENU_MACRO_REGISTERS];
int32_t MenuMacro_IsEmpty(int32_t reg);
// The register's name, or "MMCR<n>" when it has none.
int32_t MenuMacro_GetName(int32_t reg, char* out, size_t size);
int32_t MenuMacro_InitNames();
int32_t MenuMacro_CopyInfo();
int32_t MenuMacro_Stop();
