// swmenu4 reads its unit's version files, keeps them for the version pages and writes the summary
// that the unit's updater reads.
#include "build4/versions4.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "build4/build4.h"
#include "core/engmenu.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/text.h"

VersionInfo VersionInfoTable;
char SYS_VersionBoot[256] = "";

namespace {

constexpr size_t kLineSize = 255;  // a version line holds at most 254 characters
constexpr const char* kNone = "--";
constexpr const char* kKeyPrefix = "HZN3800/9000-";
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr int32_t kInfoX = 110;

bool Stop(char c) { return c == '\0' || c == '\n'; }

// Reads the first line of a version file into the full and short values of a row.
void ReadVersionLine(const char* path, VersionInfoRow& row) {
  FILE* file = FileOpen(path, "rt");
  if (!file) return;
  char line[kLineSize];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  FileClose(file);
  if (!read) return;
  Str_CutAtControl(line);
  SafeStrCopy(row.full, line, sizeof row.full);
  Version_CutBuildTag(line);
  SafeStrCopy(row.short_value, line, sizeof row.short_value);
}

// The version number (from the first digit to a blank, '#', tab or '(') and the build text (inside
// the parentheses) of the application's short value; both copied with their fields' bounds.
void ParseApplication(const char* text) {
  const char* p = text;
  while (!Stop(*p) && !std::isdigit(static_cast<unsigned char>(*p))) ++p;
  size_t n = 0;
  while (!Stop(*p) && *p != ' ' && *p != '#' && *p != '\t' && *p != '(') {
    if (n + 1 < sizeof VersionInfoTable.number) VersionInfoTable.number[n++] = *p;
    ++p;
  }
  VersionInfoTable.number[n] = '\0';
  while (!Stop(*p) && *p != '(') ++p;
  if (*p == '(') ++p;  // without one the build text is empty; never step past the line's end
  n = 0;
  while (!Stop(*p) && *p != ')') {
    if (n + 1 < sizeof VersionInfoTable.build) VersionInfoTable.build[n++] = *p;
    ++p;
  }
  VersionInfoTable.build[n] = '\0';
}

// The key is shown on the version page and written to the summary; a key of an FPGA line longer
// than the row's text shows its start.
void SetKey(VersionInfoRow& row, const char* name) {
  Text_FormatCut(row.key, sizeof row.key, "%s%s", kKeyPrefix, name);
}

// Each line of the FPGA file "name:value" (or a bare name) adds a row, up to the table's end.
void ReadFpgaLines() {
  FILE* file = FileOpen("/root/version_fpga.dat", "rt");
  if (!file) return;
  char line[kLineSize];
  while (std::fgets(line, sizeof line, file)) {
    if (VersionInfoTable.count >= VERSION_INFO_ROWS) break;
    Str_CutAtControl(line);
    char* colon = std::strchr(line, ':');
    const char* value = "";
    if (colon) {
      *colon = '\0';
      value = colon + 1;
    }
    VersionInfoRow& row = VersionInfoTable.rows[VersionInfoTable.count++];
    SetKey(row, line);
    SafeStrCopy(row.full, value, sizeof row.full);
    SafeStrCopy(row.short_value, value, sizeof row.short_value);
    Version_CutBuildTag(row.short_value);
  }
  FileClose(file);
}

void WriteSummary() {
  RunShellCommand("/bin/mkdir -p /var/tmp/version2");
  FILE* out = FileOpen("/var/tmp/version2/MENU", "wt");
  if (!out) return;
  std::fprintf(out, "%s\n", VersionInfoTable.rows[0].full);
  for (int32_t i = 0; i < VersionInfoTable.count; ++i)
    std::fprintf(out, "%s: %s\n", VersionInfoTable.rows[i].key, VersionInfoTable.rows[i].full);
  FileClose(out);
}

void PostToggle(const char* name, bool on) {
  char text[128];
  std::snprintf(text, sizeof text, "LOCAL@Vexa Engineering Menu@%s#%s", name, on ? "true" : "false");
  Local_Post(text);
}

}  // namespace

int32_t Version_Collect() {
  VersionInfoTable.count = 3;
  SafeStrCopy(VersionInfoTable.number, kNone, sizeof VersionInfoTable.number);
  SafeStrCopy(VersionInfoTable.build, kNone, sizeof VersionInfoTable.build);
  for (int32_t i = 0; i < 3; ++i) {
    SafeStrCopy(VersionInfoTable.rows[i].full, kNone, VERSION_TEXT_SIZE);
    SafeStrCopy(VersionInfoTable.rows[i].short_value, kNone, VERSION_TEXT_SIZE);
  }
  VersionInfoRow* rows = VersionInfoTable.rows;
  ReadVersionLine("/root/version_app.dat", rows[0]);
  if (std::strcmp(rows[0].full, kNone) != 0) ParseApplication(rows[0].short_value);
  SetKey(rows[0], "UI-APP");
  ReadVersionLine("/root/version_linux.dat", rows[1]);
  SetKey(rows[1], "UI-LINUX");
  ReadVersionLine("/root/version_uboot.dat", rows[2]);
  SetKey(rows[2], "UI-UBOOT");
  ReadFpgaLines();

  // The shared version texts that main logs and the Install page shows.
  SafeStrCopy(SYS_VersionGui, rows[0].full, SYS_VersionSize);
  SafeStrCopy(SYS_VersionIf, rows[0].full, SYS_VersionSize);
  SafeStrCopy(SYS_VersionKernel, rows[1].full, SYS_VersionSize);
  SafeStrCopy(SYS_VersionBoot, rows[2].full, sizeof SYS_VersionBoot);

  WriteSummary();
  return 0;
}

int32_t EngMenu_Create() {
  static const char* const kLabels[3] = {"Application", "Kernel", "Boot"};
  for (int32_t i = 0; i < 3; ++i) {
    char line[VERSION_TEXT_SIZE + 32];
    std::snprintf(line, sizeof line, "%s :  %s", kLabels[i], VersionInfoTable.rows[i].full);
    Draw_TextUpd(kInfoX, 90 + 25 * i, line, 8, kWhite);
  }
  PostToggle("Log Extension", std::strncmp(GL_LogFileName, "/var", 4) != 0);
  PostToggle("Detail Info Full Disp", SYS_DetailInfoFullDisp != 0);
  PostToggle("Screen Capture", SYS_ScreenCapture != 0);
  return 0;
}
