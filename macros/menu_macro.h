// The menu-macro recorder and player: every queued command passes the recorder.
#pragma once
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
