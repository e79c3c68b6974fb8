// USB and file-server storage: the SCSI disks the kernel reports, the USB media and mount tables,
// the import path on the USB stick, the file-server (NFS) mount and the frame-memory data-port query.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// One SCSI disk of "/proc/scsi/scsi"; the list belongs to the caller of Usb_ScanScsi.
constexpr size_t USB_MOUNT_FOLDER_SIZE = 16;
struct ScsiDevice {
  int32_t host;      // the digits after "scsi" in the Host field
  int32_t lun;
  char* mount;       // USB_MOUNT_FOLDER_SIZE bytes, allocated by Usb_Auto_Scan
  char* vendor;      // allocated to fit, trailing blanks removed
  char* model;
  int32_t unused[4];
  int32_t attached;  // 1 unless the unit's usb-storage file says "Attached: No"
  ScsiDevice* next;
};

// An entry of the USB media and mount tables (32 entries each, overwritten by the next call).
constexpr int32_t USB_TABLE_ENTRIES = 32;
constexpr size_t USB_DEVICE_TEXT_SIZE = 24;
constexpr size_t USB_FOLDER_TEXT_SIZE = 32;
struct UsbMountEntry {
  char device[USB_DEVICE_TEXT_SIZE];  // the file system column of df, "==" present but not mounted, "--" absent
  int32_t size;                       // KB
  int32_t used;
  int32_t available;
  char mount[USB_FOLDER_TEXT_SIZE];   // empty for an unused entry
};

// The file server: its address (the "NFS Server" setting, NfsServerAddress) is mounted here.
extern int32_t NfsMounted;  // 1 after a successful Nfs_Mount
// Per switcher record, the state its frame-memory data port reported last.
constexpr int32_t SWR_DATA_PORTS = 8;
extern int32_t SwrDataPortStatus[SWR_DATA_PORTS];

// Finds the USB stick and makes it the import path; 1 when the path changed. swmenu4 has its own.
int32_t Usb_Auto_Scan();
// swmenu5 only: the SCSI disks into a new list (the old one freed first); the number found.
int32_t Usb_ScanScsi(ScsiDevice** head);
void Usb_FreeList(ScsiDevice** head);
// The mount folders named in "/etc/auto.misc"; the present USB media and where they are mounted.
const UsbMountEntry* Usb_ListMountPoints();
const UsbMountEntry* Usb_CheckMedia();

// 1 when the address may reach the ping, rpcinfo and mount commands: a dotted address or a host
// name, never an option.
int32_t Nfs_AddressIsAcceptable(const char* address);
// Mounts the file server's export after testing that it answers: 0 mounted, -1 not.
int32_t Nfs_Mount();
int32_t Nfs_Unmount();

// Asks the switchers for the state of their frame-memory data ports.
int32_t DataPort_QueryStatus();
int32_t DataPort_StatusCallback(const char* path, const char* value, intptr_t argument);

// The seam through which a program is run directly, without a shell: argv[0] is looked up on the
// PATH, argv ends with a null. Its standard output is collected into *output (at most 64 KB).
// Result: the exit status, or -1 when it could not be run (or was stopped after its time limit).
struct ExecOps {
  int (*run)(const char* const* argv, std::string* output);
};
int Exec_Run(const char* const* argv, std::string* output);
// Installs other operations (tests record the argument vectors); null restores the real one.
void Exec_Install(const ExecOps* ops);
