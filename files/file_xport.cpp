// The File@XPort page (older form): frame-memory stills exported as TIF, BMP, TGA or PNG images to
// the memory card, and image files of the card imported into frame-memory registers; a still's
// key channel travels as a second image whose name ends in ".SUB".
#include <cstdio>
#include <cstring>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "files/file_all.h"
#include "framememory/fm_model.h"

int32_t XPort_FileType = 0;
int32_t XPort_Mode = 0;
int32_t XPort_StillRow = -1;
int32_t XPort_FileRow = -1;

namespace {

constexpr int32_t kCategory = 23;
constexpr int32_t kFileTypeKey = 1, kExportKey = 3, kModeKey = 5;
constexpr int32_t kSwitcherCode = 896;  // region code of active switcher 0 in kind 23
constexpr int32_t kErrorIcon = 2;
constexpr const char* kTypes[4] = {"TIF", "BMP", "TGA", "PNG"};
constexpr const char* kTypeLabels[4] = {"Frame Memory (.TIF)", "Frame Memory (.BMP)", "Frame Memory (.TGA)",
                                        "Frame Memory (.PNG)"};

struct XPortFileNode {
  char name[20];
  char detail[20];
  char path[128];
  XPortFileNode* next;
};

XPortFileNode* g_files = nullptr;
int32_t g_file_count = 0;
int32_t g_jobs[2] = {};
int32_t g_type_pane = 0, g_mode_pane = 0, g_import_pane = 0;
PaneEntry g_type_entries[5] = {{1, "FrameMem\n(.TIF)", 0}, {2, "FrameMem\n(.BMP)", 0}, {3, "FrameMem\n(.TGA)", 0},
                               {4, "FrameMem\n(.PNG)", 0}, {-1, nullptr, 0}};
PaneEntry g_mode_entries[3] = {{1, "Still/Clip", 0}, {2, "Ext Clip", 0}, {-1, nullptr, 0}};

int32_t Registers() { return RegFile_RegisterCount(kCategory); }
bool Used(int32_t i) { return XPort_Mode ? FMCtrl2_IsUsed(i) != 0 : FMCtrl_IsUsed(i) != 0; }
const char* NameOf(int32_t i) {
  const char* n = XPort_Mode ? FMCtrl2_GetName(i) : FMCtrl_GetName(i);
  return n ? n : "";
}

// The image files lie in the card's folder, also when the setting names it without a final "/".
const char* CardSlash() {
  const size_t n = std::strlen(GL_ImportDataPath);
  return n > 0 && GL_ImportDataPath[n - 1] == '/' ? "" : "/";
}

void FreeFiles() {
  for (XPortFileNode* n = g_files; n;) {
    XPortFileNode* next = n->next;
    MemFree(n);
    n = next;
  }
  g_files = nullptr;
  g_file_count = 0;
}

void SearchCard() {
  char directory[FILE_PATH_SIZE * 2];
  const bool searched = Text_Format(directory, sizeof directory, "card folder", "MYHOST:%s", GL_ImportDataPath) == 0;
  char main[16], sub[16];
  std::snprintf(main, sizeof main, "*.%s", kTypes[XPort_FileType]);
  std::snprintf(sub, sizeof sub, "*.%s.SUB", kTypes[XPort_FileType]);
  FreeFiles();
  List_Clear(2);
  List_SetRowCount(2, 0);
  NB_SetRange(2, 0, 0);
  NB_ClearVar(2);
  g_jobs[0] = searched ? File_Find(directory, main, static_cast<FileFindCallback>(nullptr), 0) : 0;
  g_jobs[1] = searched ? File_Find(directory, sub, static_cast<FileFindCallback>(nullptr), 0) : 0;
}

void ShowState() {
  BT_SetLabel(kFileTypeKey, kTypeLabels[XPort_FileType]);
  if (FMCtrl_IsExtendedCapacity() && NewFrameMemoryMode && !Swr_SingleAt1080p()) {
    BT_SetHidden(kModeKey, 0);
    BT_SetLabel(kModeKey, XPort_Mode ? "Ext Clip" : "Still/Clip");
  } else {
    BT_SetHidden(kModeKey, 1);
    XPort_Mode = 0;
  }
  FileSingle_RefreshPane(FILE_PANE_A);
  const int32_t count = Registers();
  NB_SetRange(1, count > 0 ? 1 : 0, count > 0 ? count : 0);
  if (XPort_StillRow >= 0 && XPort_StillRow < count) {
    NB_SetVar(1, XPort_StillRow + 1);
    List_SetCurrentRow(1, XPort_StillRow);
  } else {
    NB_ClearVar(1);
  }
}

void OnFound(const char* path, const char* text) {
  XPortFileNode* node = static_cast<XPortFileNode*>(MemAlloc(sizeof(XPortFileNode)));
  if (!node) return;
  std::memset(node, 0, sizeof *node);
  const char* slash = std::strrchr(path, '/');
  SafeStrCopy(node->name, slash ? slash + 1 : path, sizeof node->name);
  SafeStrCopy(node->detail, text ? text : "", sizeof node->detail);
  SafeStrCopy(node->path, path, sizeof node->path);
  XPortFileNode** link = &g_files;
  int32_t row = 0;
  while (*link && std::strcmp((*link)->name, node->name) <= 0) {
    link = &(*link)->next;
    ++row;
  }
  node->next = *link;
  *link = node;
  ++g_file_count;
  List_SetRowCount(2, g_file_count);
  int32_t r = 0;
  for (XPortFileNode* n = g_files; n; n = n->next, ++r)
    if (r >= row) {
      List_SetCell(2, 0, r, n->name);
      List_SetCell(2, 1, r, n->detail);
    }
  NB_SetRange(2, 1, g_file_count);
  if (XPort_FileRow >= 0 && XPort_FileRow < g_file_count) {
    NB_SetVar(2, XPort_FileRow + 1);
    List_SetCurrentRow(2, XPort_FileRow);
  } else {
    NB_ClearVar(2);
  }
}

int32_t ExportDone(int32_t, intptr_t) {
  SearchCard();
  FileSingle_CheckResults();
  if (File_IsBusy(0)) {
    File_SetBusy(0, 0);
    FreeXferText();
  }
  return 0;
}

int32_t ImportDone(int32_t, intptr_t) {
  ErrorList_Clear();
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next)
    if (r->state == FILE_REQUEST_FAILED) AddErrorEntry("%s", r->result);
  if (ErrorList_Count() > 0) RequestedPageId = FILE_ERROR_PAGE;
  else if (File_IsBusy(0)) RequestedPageId = CurrentPageId;
  if (File_IsBusy(0)) {
    File_SetBusy(0, 0);
    FreeXferText();
  }
  return 0;
}

void Export() {
  if (ActiveSwrCount <= 0) return;
  // The switcher chosen in the region area; a code naming no active switcher exports nothing.
  const int32_t unit = Region_GetSelected(kCategory) - kSwitcherCode;
  if (unit < 0 || unit >= ActiveSwrCount || unit >= DEVICE_RECORDS || !ActiveSwr[unit]) {
    Log(3, 20, "xport: no switcher selected, nothing exported");
    return;
  }
  const char* id = ActiveSwr[unit]->id;
  FileSingle_DropStaleRequests();
  for (int32_t i = 0; i < Registers(); ++i) {
    if (!List_IsRowSelected(1, i) || !Used(i)) continue;
    char source[FILE_PATH_SIZE];
    if (XPort_Mode) std::snprintf(source, sizeof source, i >= 999 ? "%s:FMEX%04d.SFM" : "%s:FMEX_%03d.SFM", id, i + 1);
    else if (!NewFrameMemoryMode) std::snprintf(source, sizeof source, "%s:FMEM_%03d.SFM", id, i + 1);
    else std::snprintf(source, sizeof source, i >= 999 ? "%s:FMEM%04d.SFM" : "%s:FMEM_%03d.SFM", id, i + 1);
    char name[16];
    SafeStrCopy(name, NameOf(i), sizeof name);
    Name_Sanitize(name);
    if (!name[0]) continue;  // no name, no channel letter: there is no image name to write
    const bool key = name[0] == 'S';
    char destination[FILE_PATH_SIZE];
    if (Text_Format(destination, sizeof destination, "export path", "MYHOST:%s%s%s.%s%s", GL_ImportDataPath,
                    CardSlash(), name + 1, kTypes[XPort_FileType], key ? ".SUB" : "") == 0)
      FileReq_Add(&FileSingle_Requests, source, destination);
  }
  if (!FileSingle_Requests) return;
  File_SetBusy(CurrentPageId, 1);
  File_ExportImageList(&FileSingle_Requests, ExportDone, 0);
}

void PrepareImport() {
  if (g_file_count == 0) return;
  RunShellCommand("/bin/rm -rf /mnt/data/XPORT");
  RunShellCommand("/bin/sync");
  RunShellCommand("/bin/sync");
  g_import_pane = OpenConfirmPopup("Import", 0,
                                   "If the image file includes 2nd channel, two \nframe memory images will be created.");
}

void Import() {
  if (ActiveSwrCount <= 0) return;
  FileSingle_DropStaleRequests();
  int32_t conflicts = 0;
  int32_t row = 0;
  for (const XPortFileNode* n = g_files; n; n = n->next, ++row) {
    if (!List_IsRowSelected(2, row)) continue;
    char base[9];
    Str_CopyBounded(base, n->name, sizeof base, 8);
    if (char* dot = std::strchr(base, '.')) *dot = '\0';
    Name_SanitizeKeepPipe(base);
    char name[20];
    std::snprintf(name, sizeof name, "%c%s", std::strstr(n->name, ".SUB") ? 'S' : 'M', base);
    int32_t r = 0;
    for (const XPortFileNode* m = g_files; m != n; m = m->next, ++r) {
      if (!List_IsRowSelected(2, r)) continue;
      char other_base[9];
      Str_CopyBounded(other_base, m->name, sizeof other_base, 8);
      if (char* dot = std::strchr(other_base, '.')) *dot = '\0';
      Name_SanitizeKeepPipe(other_base);
      char other[20];
      std::snprintf(other, sizeof other, "%c%s", std::strstr(m->name, ".SUB") ? 'S' : 'M', other_base);
      if (std::strcmp(other, name) == 0) {
        ++conflicts;
        break;
      }
    }
    if (FMCtrl_NameExistsAny(name)) ++conflicts;
    if (conflicts) continue;
    char source[FILE_PATH_SIZE];
    if (Text_Format(source, sizeof source, "import path", "MYHOST:%s", n->path) < 0) continue;
    for (int32_t u = 0; u < ActiveSwrCount && u < DEVICE_RECORDS; ++u) {
      if (!ActiveSwr[u] || Region_GetState(kCategory, kSwitcherCode + u) == 0) continue;
      FileReq_AddWithParam(&FileSingle_Requests, source, ActiveSwr[u]->id, XPort_Mode);
    }
  }
  if (conflicts == 0) {
    if (!FileSingle_Requests) return;
    File_SetImportStart(XPort_StillRow + 1);
    File_SetBusy(CurrentPageId, 1);
    File_ImportImageList(&FileSingle_Requests, ImportDone, 0);
    return;
  }
  OpenMessagePopup("File Import/Export", kErrorIcon,
                   conflicts == 1
                       ? "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that will cause "
                         "duplicate\n    register name."
                       : "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading to WORK "
                         "AREA.\n  - Loading that will cause duplicate\n    register name.");
  FileReq_FreeList(&FileSingle_Requests);
}

void OnButton(const char* path) {
  if (std::strcmp(path, "LOCAL@File@XPort@Export") == 0) Export();
  else if (std::strcmp(path, "LOCAL@File@XPort@Import") == 0) PrepareImport();
  else if (std::strcmp(path, "LOCAL@File@XPort@File Type") == 0) g_type_pane = OpenPullDownPopup(g_type_entries, 210, 130);
  else if (std::strcmp(path, "LOCAL@File@XPort@Mode") == 0) g_mode_pane = OpenPullDownPopup(g_mode_entries, 110, 130);
  else if (std::strcmp(path, "LOCAL@File@XPort@Memory Card") == 0) {
    Usb_Auto_Scan();
    SearchCard();
  }
}

void OnPaneQuit(intptr_t pane, intptr_t b) {
  if (pane == g_type_pane) {
    g_type_pane = 0;
    if (b < 1 || b > 4) return;
    Usb_Auto_Scan();
    XPort_FileType = static_cast<int32_t>(b) - 1;
    ShowState();
    SearchCard();
  } else if (pane == g_mode_pane) {
    g_mode_pane = 0;
    if (b < 1 || b > 2) return;
    XPort_Mode = static_cast<int32_t>(b) - 1;
    ShowState();
  } else if (pane == g_import_pane) {
    g_import_pane = 0;
    if (b == 1) Import();
  }
}

}  // namespace

int32_t XPort_BuildStillList(int32_t pane) {
  for (int32_t i = 0; i < SYS_FmemRegMax; ++i) {
    const char* shown = RegFile_FmNameFromFile(NameOf(i));
    for (int32_t u = 0; u < ActiveSwrCount && u < DEVICE_RECORDS; ++u) {
      RegFileKey key{};
      key.number = i;
      key.main = 0;
      key.sub = u;
      key.unit = static_cast<uint32_t>(u);
      SafeStrCopy(key.name, shown, sizeof key.name);
      if (Used(i)) FileList_AddCell(pane, key, "");
      else FileList_RemoveCell(pane, key);
    }
  }
  return 0;
}

namespace {
// A run of register-model changes lists the registers again once, at the pass's tick.
void RebuildStillList() { XPort_BuildStillList(FILE_PANE_A); }
DeferredWork g_still_list = {RebuildStillList, 0, 0};
}  // namespace

int32_t XPort_Init(int32_t on) {
  Deferred_Cancel(&g_still_list);
  if (!on) {
    FreeFiles();
    FileSingle_ShowPanes(0);
    return 1;
  }
  FileSingle_ShowPanes(1);
  if (Swr_HasFourDmeChannels()) BT_SetInhibit(kExportKey, 1);
  FileSingle_Category = kCategory;
  FileSingle_ListBuilder = XPort_BuildStillList;
  FilePane& a = FilePaneState[FILE_PANE_A];
  FilePane& b = FilePaneState[FILE_PANE_B];
  a.device = FILE_DEVICE_REGISTER;
  a.label = "Register";
  if (b.device == FILE_DEVICE_REGISTER) {
    b.device = FILE_DEVICE_HDD;
    b.label = FileSingle_DeviceLabel(FILE_DEVICE_HDD);
    SafeStrCopy(b.directory, b.remembered[FILE_DEVICE_HDD - 1], sizeof b.directory);
  }
  Frame_SetRegionKind(kCategory);
  ShowState();
  SearchCard();
  FileSingle_ShowBusyProgress();
  return 0;
}

int32_t XPort_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (Deferred_Take(&g_still_list, code, code == LMSG_FMCTRLCHANGE)) return 0;
  switch (code) {
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < Registers()) {
        XPort_StillRow = static_cast<int32_t>(b);
        NB_SetVar(1, XPort_StillRow + 1);
      } else if (a == 2 && b >= 0 && b < g_file_count) {
        XPort_FileRow = static_cast<int32_t>(b);
        NB_SetVar(2, XPort_FileRow + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= Registers()) {
        XPort_StillRow = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, XPort_StillRow);
      } else if (a == 2 && b >= 1 && b <= g_file_count) {
        XPort_FileRow = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(2, XPort_FileRow);
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      if (a) OnPaneQuit(a, b);
      break;
    case LMSG_PANEREGION:
      FileList_UpdateAll(FILE_PANE_A);
      break;
    case LMSG_FILESTATUS:
      if (a == FILE_OP_FIND && b != 0 && (b == g_jobs[0] || b == g_jobs[1]) && c)
        OnFound(reinterpret_cast<const char*>(c), reinterpret_cast<const char*>(d));
      break;
    default:
      break;
  }
  return 0;
}

const ButtonRecord XPortButtons[] = {
    {kFileTypeKey, "", nullptr, BT_PULLDOWN_LEFT, 200, 80, 379, 119, BT_GENERIC, {"LOCAL@File@XPort@File Type#*"},
     KNOB_NONE, 0},
    {2, build::FourMe ? "Removable\nDisk" : "Memory\nCard", nullptr, BT_PULLDOWN, 390, 120, 478, 159, BT_GENERIC,
     {"LOCAL@File@XPort@Memory Card#*"}, KNOB_NONE, 0},
    {kExportKey, "Export", nullptr, BT_ARROW_RIGHT, 297, 250, 384, 315, BT_GENERIC, {"LOCAL@File@XPort@Export#*"},
     KNOB_NONE, 0},
    {4, "Import", nullptr, BT_ARROW_LEFT, 297, 350, 381, 415, BT_GENERIC, {"LOCAL@File@XPort@Import#*"}, KNOB_NONE, 0},
    {kModeKey, "", nullptr, BT_PULLDOWN, 100, 80, 188, 119, BT_GENERIC, {"LOCAL@File@XPort@Mode#*"}, KNOB_NONE, 0},
    {},
};
const ListRecord XPortLists[] = {
    {1, 3, 12, 60, 160, {"No", "Name", "Files"}, {50, 150, 50}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 160, 430, 1},
    {2, 2, 12, 480, 160, {"Name", "Detail"}, {130, 130}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 160, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord XPortKnobs[] = {
    {1, "Register", 16, 0, 0, "Panel@Common@Knob0", 1},
    {2, "File", 16, 0, 0, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair XPortPair = {XPort_Proc, XPort_Init};
