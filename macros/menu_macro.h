// The menu-macro recorder and player: every queued command passes the recorder.
#pragma once
#include <cstdint>

// Every line queued for the text channel, with its "\n".
int32_t MenuMacro_Record(const char* line);
int32_t MenuMacro_Load(int32_t reg);
int32_t MenuMacro_Run(int32_t reg);
int32_t MenuMacro_Tick(int32_t elapsed_ms);
