// USB and file-server storage (kept for the callers that include it under this name).
#pragma once
#include "core/storage.h"
