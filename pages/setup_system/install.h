// Engineering Setup > System > Install/Unit Config: the version table of every unit (its selected
// row names the unit that Detail Information and the Unit Config forms work on, and the page lookup
// chooses the Unit Config form by it), the Detail Information page with the software parts of one
// unit, and the older Install page that lists the install.cfg files of the removable disk.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t INSTALL_VERSION_ROWS = 28;  // Menu, the panel's three, 8 switchers, 8 DMEs, 8 KFX
constexpr int32_t INSTALL_DETAIL_ROWS = 256;
constexpr int32_t INSTALL_CFG_ENTRIES = 100;

struct InstallVersionRow {
  char name[16];
  char version[256];
  char file[128];   // "<unit id>:VERSION.SCU" ...; empty when the row has none
  int32_t handle;   // the copy requested for the row, 0 none
};
struct InstallDetailRow {
  char device[16];
  char software[256];
  char version[256];
};
struct InstallCfgEntry {
  char target[8];
  char version[80];
  char title[80];
  char path[256];
};

extern InstallVersionRow InstallVersions[INSTALL_VERSION_ROWS];
extern int32_t InstallVersionCount;
extern int32_t InstallSelectedRow;  // -1 when the table is empty; kept across visits
extern InstallDetailRow InstallDetails[INSTALL_DETAIL_ROWS];
extern int32_t InstallDetailCount;
extern InstallCfgEntry InstallCfgEntries[INSTALL_CFG_ENTRIES];
extern int32_t InstallCfgCount;

extern const ListRecord InstallUnitConfigLists[];
extern const ButtonRecord InstallUnitConfigButtons[];
extern const KnobRecord InstallUnitConfigKnobs[];
extern const PageProcPair InstallUnitConfigPair;
extern const ListRecord InstallDetailLists[];
extern const PageProcPair InstallDetailPair;
extern const ListRecord InstallOldLists[];
extern const ButtonRecord InstallOldButtons[];
extern const PageProcPair InstallOldPair;

int32_t SystemInstallUnitConfigPage_Init(int32_t on);
int32_t SystemInstallUnitConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemInstallDetailPage_Init(int32_t on);
int32_t SystemInstallDetailPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemInstallPage_Init(int32_t on);
int32_t SystemInstallPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The name of the selected row, "" when none.
const char* Install_SelectedName();
// Makes the named unit the selected row, adding a row for it when the table has none ("" clears
// the selection). For the pages that are reached without the version list, and tests.
int32_t Install_SelectUnit(const char* name);
// The Detail Information, Unit Config and Texture Package buttons by the selected row.
int32_t Install_RefreshButtons();

// The menu program's own version text: "Version <version> (<Mon D YYYY> <HH:MM:SS>)".
const char* Install_MenuVersionText();

// A unit name that may name a local file: not empty, no '/', no control character, not only dots.
bool Install_NameIsFileSafe(const char* name);
// An absolute path without a ".." part that lies in root (root itself or below it).
bool Install_PathIsUnder(const char* path, const char* root);
// A folder that may be searched for packages: under /mnt/usb or the file server's /var/nfs; in
// swmenu4 a folder the import path may name.
bool Install_SearchPathIsAcceptable(const char* path);
// The device paths of the files under the device folder whose name is name, case ignored (the
// folder and its sub-folders, symbolic links not followed), in name order, at most max; none when
// the folder is refused (logged).
int32_t Install_FindFiles(const char* folder, const char* name, char (*paths)[256], int32_t max);
// The first line of a local device file (at most size - 1 characters) without its line end (tabs
// and bytes from 0x80 stay in it); line keeps what it held when the file holds no line. false when
// the file does not open.
bool Install_ReadFirstLine(const char* path, char* line, size_t size);
// Splits a detail line "<name>: <version>" into the name without blanks and control characters and
// the version after the colon and the blanks that follow it, the build tag cut unless cut_tag is
// false. false when the name is empty.
bool Install_SplitDetailLine(const char* line, bool cut_tag, char* name, size_t name_size, char* version,
                             size_t version_size);
