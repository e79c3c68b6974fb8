// The Unit Config page's selection, which the page lookup reads.
#pragma once
#include <cstdint>

// The text of the selected row of the unit table (it begins with the unit name), "" when none.
const char* UnitConfig_SelectedRow();
