// Engineering Setup > System > System Maintenance: the clock, the USB storage devices (the import
// path among them, USB driver reload and rescan, memory-card format), the disk usage of the data
// disk and of the file server, and the re-initialization of a damaged hard disk.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t SYSTEM_MAINTENANCE_PAGE = 0x73160012;
constexpr int32_t MAINTENANCE_USB_RECORDS = 32;

struct MaintenanceUsbRecord {
  char device[24];  // as the refresh named it ("sdd1"), empty until then
  char size[16];    // MB as "%d", or "--"
  char used[16];
  char free[16];
  char mount[32];   // empty: no device
};
extern MaintenanceUsbRecord MaintenanceUsb[MAINTENANCE_USB_RECORDS];
extern int32_t MaintenanceUsbCount;

extern const ListRecord MaintenanceLists[];
extern const ButtonRecord MaintenanceButtons[];
extern const PageProcPair MaintenancePair;
int32_t SystemMaintenancePage_Init(int32_t on);
int32_t SystemMaintenancePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Rescans USB storage and shows the records in the USB list with the primary mark.
int32_t Maintenance_RefreshUsbList();
// The format OK step of the HDD re-initialization: the reboot put, the drain, the reboot.
int32_t HddFormat_Restart(intptr_t unused = 0);
// "/dev/sd<letters>" of a device the USB refresh named ("sdd1" or "/dev/sdd1" gives "/dev/sdd");
// false for a name that is not "sd", letters and an optional partition number.
bool Maintenance_DeviceOfPartition(const char* name, char* device, size_t size);
