// Stand-in for the Unit Config selection that the page lookup reads, until the Engineering Setup
// system pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/setup_system/unit_config.h"

// The row the stand-in reports as selected; tests of the page lookup set it.
STANDIN char StandinUnitConfigRow[64] = "";

STANDIN const char* UnitConfig_SelectedRow() { return StandinUnitConfigRow; }
