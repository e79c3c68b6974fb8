// The page-record tables of the menu areas, which the page engine joins in this order.
#pragma once
#include "core/page_record.h"

// Each menu area's file (or each page family's file, where an area has several) holds one const table, ended by a record with id PAGE_TABLE_END. A new
// area adds its table here and to the join in core/pages.cpp.
extern const PageRecord HomePages[];           // 0x00 Home
// The M/E banks and PGM/PST (0x11-0x18, 0x81-0x86), one table per page family.
extern const PageRecord MeKeyPages[];          // M/E top, keys, processed keys, key transition, HSL
extern const PageRecord MeWipePages[];         // wipes, wipe and DME wipe snapshots, M/E snapshot
extern const PageRecord MeDmeWipePages[];      // DME wipes
extern const PageRecord MeMiscPages[];         // M/E Misc and Key Assign
extern const PageRecord FrameMemoryPages[];    // 0x21, 0x25 Frame Memory
extern const PageRecord ColorBkgdPages[];      // 0x22 Color Bkgd
extern const PageRecord AuxPages[];            // 0x23 Aux/Mon
extern const PageRecord CcrPages[];            // 0x24 CCR
extern const PageRecord CopySwapPages[];       // 0x31 Copy/Swap
extern const PageRecord MiscPages[];           // 0x32 Misc
extern const PageRecord StatusPages[];         // 0x33 Status
extern const PageRecord RouterPages[];         // 0x51 Router
extern const PageRecord KfxPages[];            // 0x52 KFX and SP
extern const PageRecord DevicePages[];         // 0x53 Device
extern const PageRecord MacroPages[];          // 0x54 Macro
extern const PageRecord KeyFrameTimeLinePages[];  // 0x6111 the Time Line page (with the timeline)
extern const PageRecord KeyFramePages[];       // 0x61 Key Frame
extern const PageRecord EffectPages[];         // 0x62 Effect
extern const PageRecord SnapshotPages[];       // 0x63 Snapshot
extern const PageRecord ShotboxPages[];        // 0x64 Shotbox
extern const PageRecord UserSetupPages[];      // 0x72 User Setup
// Engineering Setup, in the order of its second-level areas (the setup-lock index groups by them).
extern const PageRecord EngSystemPages[];      // 0x731 System
extern const PageRecord EngPanelPages[];       // 0x732 Panel
extern const PageRecord EngSwitcherPages[];    // 0x733 Switcher
extern const PageRecord EngDmePages[];         // 0x734 DME
extern const PageRecord EngDevicePages[];      // 0x735 device interface
extern const PageRecord EngRouterKfxPages[];   // 0x736 Router/Tally, 0x737 KFX
extern const PageRecord DiagPages[];           // 0x74 Diag
extern const PageRecord MaintenancePages[];    // the maintenance, error-list and utility pages
#if SW_ME_COUNT == 4
extern const PageRecord Build4Pages[];         // the four-M/E build's own pages
#endif
