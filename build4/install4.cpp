// swmenu4's install.cfg search on the USB disk.
#include "build4/install4.h"

#include <cstdio>
#include <cstring>

#include "components/panes.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_system/install.h"
#include "pages/setup_system/new_install.h"

namespace {

constexpr int32_t kLogCategory = 10;
constexpr size_t kListLineSize = 1024;  // a line of the list holds at most 1023 characters

// The found paths, one a line, in the scratch file; false when it cannot be written.
bool WriteList(char (*paths)[256], int32_t count) {
  FILE* out = FileOpen(GL_TempFile, "wt");
  if (!out) return false;
  for (int32_t i = 0; i < count; ++i) std::fprintf(out, "%s\n", paths[i]);
  FileClose(out);
  return true;
}

void ReadList() {
  FILE* list = FileOpen(GL_TempFile, "rt");
  if (!list) return;
  char line[kListLineSize];
  while (std::fgets(line, sizeof line, list)) {
    Str_CutAtControl(line);
    if (NewInstallPackageCount >= NEW_INSTALL_PACKAGES) break;
    if (line[0]) NewInstall_ReadPackage(line);
  }
  FileClose(list);
}

}  // namespace

int32_t InstallCfg_FindOnUsb(int32_t pane) {
  std::remove(DevicePath(GL_TempFile).c_str());
  SetPopupProgress(pane, 30, "");
  Page_Redraw();
  // Logged as the find command it stands for. The search itself is done here, without a shell: the
  // import path comes from the server, and in a shell line it could run anything.
  Log(5, kLogCategory, "Execute: /usr/bin/find %s -iname install.cfg > %s", GL_ImportDataPath, GL_TempFile);
  static char paths[NEW_INSTALL_PACKAGES][256];
  int32_t found = 0;
  found = Install_FindFiles(GL_ImportDataPath, "install.cfg", paths, NEW_INSTALL_PACKAGES);
  const bool listed = WriteList(paths, found);
  SetPopupProgress(pane, 70, "");
  Page_Redraw();
  if (listed) ReadList();
  return 0;
}
