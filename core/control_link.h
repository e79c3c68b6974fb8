// Control link to the local launcher (127.0.0.1:10100).
#pragma once
#include <cstdint>

int32_t Ctl_Send(const char* word);
