// Small services of the popup boxes: the system halt, reserved file names and knob value texts.
#pragma once
#include <cstddef>
#include <cstdint>

// The action behind every "Shutdown" confirmation: a progress box, the log backup and the halt
// command, both through the device shell runner. Takes the confirmation box's callback argument,
// which it does not use. Returns 0.
int32_t System_Halt(intptr_t unused = 0);
// 1 when the whole name is a reserved device name (any letter case), else 0.
int32_t IsReservedFileName(const char* name);
// A knob value by its display format code (1, 2, 4, 16, 32); any other code writes nothing.
int32_t Value_FormatByCode(char* buffer, double value, uint32_t code, size_t size);
