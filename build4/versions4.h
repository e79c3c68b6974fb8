// swmenu4's version texts: the unit's application, kernel, boot loader and FPGA lines.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t VERSION_INFO_ROWS = 256;
constexpr size_t VERSION_TEXT_SIZE = 256;
constexpr size_t VERSION_NUMBER_SIZE = 64;
constexpr size_t VERSION_BUILD_SIZE = 32;

struct VersionInfoRow {
  char key[VERSION_TEXT_SIZE];    // "HZN3800/9000-UI-APP", ...
  char full[VERSION_TEXT_SIZE];   // the line as read
  char short_value[VERSION_TEXT_SIZE];  // the line without its build tag
};

struct VersionInfo {
  int32_t count;  // 3 after a collection, plus one per FPGA line
  VersionInfoRow rows[VERSION_INFO_ROWS];
  char number[VERSION_NUMBER_SIZE];  // the application's version number, "1.23.4"
  char build[VERSION_BUILD_SIZE];    // the application's build text, "2014/03/26"
};

// Rows 0, 1, 2 are the application, the kernel and the boot loader; "--" until read.
extern VersionInfo VersionInfoTable;
