// Makes memory resident before the program needs it quickly: the kernel maps a page of a large
// table only when it is first written, and a page build that writes a part of a table no build
// wrote before waited for every new page in turn.
#pragma once
#include <cstddef>

// Maps every page of [data, data + size) now. The contents stay as they are.
void Memory_MakeResident(void* data, size_t size);
