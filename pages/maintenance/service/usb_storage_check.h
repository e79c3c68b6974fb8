// The USB Storage Check page: writes 5 MiB copies of a pattern file to the storage under the import
// path (swmenu4: the fixed USB or SSD folder), reads each back and compares it, until the storage is
// nearly full; a non-stop mode goes on and counts the errors. Copies go through the file service;
// the free space, the pattern's memory and the clean-up go through a small storage seam; the compare
// and the unmount of the stick after every step are run directly (Exec_Run).
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/maintenance/secret_menu.h"

constexpr int32_t USB_CHECK_PATTERN_BYTES = 5 * 1024 * 1024;
constexpr int32_t USB_CHECK_LOW_KB = 5121;  // below this the storage is full enough

enum UsbCheckAction : int32_t { USB_CHECK_STOP = 0, USB_CHECK_WRITE = 1, USB_CHECK_READ = 2, USB_CHECK_COMPARE = 3 };

struct UsbCheckState {
  int32_t action;
  int32_t step_due;
  int32_t non_stop;
  int32_t free_kb;
  int32_t count;
  int32_t errors;
  char last_error[16];
  int32_t usable;     // 0 when the path is refused: Start stays grey
  int32_t job;        // the file job of the copy in flight, -1 none
  int32_t speed_ms;   // swmenu4: start of the write to the end of its compare
  uint32_t write_started;
};
extern UsbCheckState UsbCheck;

// The storage seam: the free space of a device path in 1K blocks (false when it cannot be read)
// and the pattern's memory (a block of the counted heap, MemFree'd when the page is left). Null
// restores the real operations (statvfs, MemAlloc).
struct UsbCheckOps {
  bool (*free_kb)(const char* device_path, int64_t* kb);
  uint8_t* (*allocate)(size_t bytes);
};
void UsbCheck_Install(const UsbCheckOps* ops);

// The checked folder as a device path: the import path; swmenu4 "/mnt/usb/usb1/", or "/mnt/data/"
// while its SSD key (build4/ui_unit4.h) is set.
const char* UsbCheck_Path();
// Redraws the list values, the buttons and the "Checking now..." banner (swmenu4 first posts the
// SSD key's state).
int32_t UsbCheck_Refresh();

extern const ButtonRecord UsbStorageCheckButtons[];
extern const ListRecord UsbStorageCheckLists[];
extern const PageProcPair UsbStorageCheckPagePair;
int32_t UsbStorageCheckPage_Init(int32_t on);
int32_t UsbStorageCheckPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
