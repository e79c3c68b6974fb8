// The page frame: the keys, title bar and status lamps around every page's work area.
#pragma once
#include <cstdint>

// Set a lamp and redraw it at once with screen update.
int32_t Frame_SetFileLamp(int32_t on);
int32_t Frame_SetBusyLamp(int32_t on);
// Redraws the title bar at the next tick (DME channel, frame-memory store number ...).
int32_t Frame_RefreshTitle();
// The external-HDD lamp.
int32_t Frame_SetHddLamp(int32_t on);
// Lights or darkens the page-number key and requests its redraw.
int32_t Frame_SetPageKeyLit(int32_t on);
