// Engineering Setup > System > Install/Unit Config > Install: the install.cfg packages found on
// the removable disk, the units with their model and software version, the newest fitting package
// proposed per unit, the operator's choice and marks. Nothing is installed from this panel.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t NEW_INSTALL_PAGE = 0x73160010;
constexpr int32_t NEW_INSTALL_PACKAGES = 256;
constexpr int32_t NEW_INSTALL_UNITS = 10;

// The unit kinds that packages name in their TARGET key.
enum InstallTarget : int32_t {
  INSTALL_TARGET_NONE = -1,
  INSTALL_TARGET_MENU = 0,    // "MENU"
  INSTALL_TARGET_SWR = 1,     // "SWR", "QTR"
  INSTALL_TARGET_DME = 2,     // "DME", "RKH"
  INSTALL_TARGET_PANEL = 3,   // "PNL", "CTRL"
  INSTALL_TARGET_DCU = 4,     // "DCU"
};

struct NewInstallPackage {
  char path[256];
  uint32_t code;          // version code: higher is newer (compared as signed)
  int32_t target_class;   // InstallTarget
  uint32_t model_mask;    // models the package fits
  char number[4];         // reading order + 1
  char target[8];
  char version[32];       // always beginning with 'V'
  char title[128];
};
struct NewInstallUnitRow {
  char version_file[128];
  char status_file[128];
  int32_t version_handle;
  int32_t status_handle;
  char unit_id[16];
  int32_t target_class;
  uint32_t model_mask;
  int32_t chosen;         // package index, -1 none
  char device[16];
  char model[16];         // "--" until the status file is read, "N/A" when that failed
  char current[32];
  char install_version[32];
  char flag[8];           // "On": marked for installation
  char title[128];
};

extern NewInstallPackage NewInstallPackages[NEW_INSTALL_PACKAGES];
extern int32_t NewInstallPackageCount;
extern int32_t NewInstallSortIndex[NEW_INSTALL_PACKAGES];
extern NewInstallUnitRow NewInstallUnits[NEW_INSTALL_UNITS];
extern int32_t NewInstallUnitCount;

extern const ListRecord NewInstallLists[];
extern const ButtonRecord NewInstallButtons[];
extern const KnobRecord NewInstallKnobs[];
extern const PageProcPair NewInstallPair;
int32_t SystemNewInstallPage_Init(int32_t on);
int32_t SystemNewInstallPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t NewInstall_RefreshPackageList();
uint32_t NewInstall_PackageVersionCode(int32_t package);
// The code of a version text ("V1.23") and a title (Upgrade, Full or neither).
uint32_t NewInstall_VersionCode(const char* version, const char* title);
int32_t NewInstall_TargetClass(int32_t package);
int32_t NewInstall_ClassOfTarget(const char* target);
uint32_t NewInstall_MatchModel(int32_t target_class, const char* text);
int32_t NewInstall_SelectDefaultPackage(int32_t row);
int32_t NewInstall_BuildUnitList();
int32_t NewInstall_ReadPackage(const char* path);
// Sorts the packages by version code, highest first (signed order; equal codes keep their order).
int32_t NewInstall_SortPackages();
// The model text of a status file line after "Mainframe:Model:" ("QTR1000X" gives "QTR-1000X").
void NewInstall_ModelText(const char* after_prefix, char* out, size_t size);
