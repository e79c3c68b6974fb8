// The XPort page (File@XPort): frame-memory stills and clips of pane A (always the registers)
// exported as image files to the memory card or the network store, and image files imported from
// there into free registers of the active switchers.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/platform/path_root.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"
#include "kit/draw.h"

const char* const FMEM_XPORT_ROOT_DIR = "/(root)";

namespace {

constexpr int32_t kLogXPort = 20, kLogNotice = 5;
constexpr int32_t kFatalIcon = 2, kAlertIcon = 1;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr int32_t kImageList = 2, kImageKnob = 4, kCountKnob = 2;
constexpr int32_t kFirstUnitCode = 896;
constexpr int32_t kImageNameMax = 11;
constexpr int32_t kRegisterNameMax = 8;
constexpr int32_t kNoFreeRegister = 9998;
constexpr const char* kNetworkBase = "/var/nfs/user/root/";

constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, const char* item, int32_t x0, int32_t y0,
                           int32_t x1, int32_t y1) {
  return {id, label, nullptr, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}

#define XPORT_TYPE_KEY Key(1, "Frame Memory (.TIF)", BT_PULLDOWN_LEFT, "LOCAL@File@XPort@File Type#*", 392, 80, 571, 119)
#define XPORT_PANE_A_KEYS                                                                  \
  Key(2, "Register", BT_PULLDOWN, "LOCAL@File@XPort@Device A#*", 100, 125, 188, 164),      \
      Key(9, "SYSTEM", BT_PULLDOWN, "LOCAL@File@XPort@Dir A#*", 200, 125, 288, 164)
#define XPORT_IMAGE_KEYS                                                                                         \
  Key(5, build::FourMe ? "Removable\nDisk" : "Memory\nCard", BT_PULLDOWN, "LOCAL@File@XPort@Device B#*", 392, 125, \
      480, 164),                                                                                                 \
      Key(6, "/(root)", BT_PULLDOWN, "LOCAL@File@XPort@Dir B#*", 492, 125, 580, 164),                            \
      Key(7, "Export", BT_ARROW_RIGHT, "LOCAL@File@XPort@Export#*", 297, 250, 384, 315),                         \
      Key(8, "Import", BT_ARROW_LEFT, "LOCAL@File@XPort@Import#*", 297, 350, 381, 415)

}  // namespace

const ButtonRecord FmemXPortButtons[] = {
    XPORT_TYPE_KEY,
    XPORT_PANE_A_KEYS,
    Key(3, "DEFAULT", BT_PULLDOWN, "LOCAL@File@XPort@Fol A#*", 300, 125, 388, 164),
    XPORT_IMAGE_KEYS,
    {},
};
const ButtonRecord FmemXPortButtonsNoFolder[] = {XPORT_TYPE_KEY, XPORT_PANE_A_KEYS, XPORT_IMAGE_KEYS, {}};
// List 1's block is marked by the page (as on page A); list 2's rows by the operator's touches.
const ListRecord FmemXPortLists[] = {
    {1, build::FourMe ? 2 : 3, 12, 60, 200, {"No", "Name", build::FourMe ? nullptr : "Ext"}, {40, 120, 40},
     {LIST_SEPARATOR_NONE}, 0, 0, 1, 200, 430, 1},
    {2, 2, 12, 400, 200, {"File", "Info"}, {190, 190}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 200, 430, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord FmemXPortKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {2, "Count", 16, 1, 1, "Panel@Common@Knob1", 1},
    {4, "File", 16, 1, 1, "Panel@Common@Knob3", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair FmemXPortPair = {FileXPort_Proc, FmemXPort_Init};

const char* const FmemXPort_TypeLabels[FMEM_XPORT_TYPES] = {"Frame Memory (.TIF)", "Frame Memory (.BMP)",
                                                            "Frame Memory (.TGA)", "Frame Memory (.PNG)"};

FmemXPortState FmemXPort = {0, FMEM_DEVICE_MEMORY_CARD, build::FourMe ? "Removable\nDisk" : "Memory\nCard",
                            "/(root)", "/(root)", "/(root)", "", {0, 0}, 0, nullptr, 0, 0, 0, 0, 0, 0, 0};

namespace {

constexpr const char* kTypeEntries[FMEM_XPORT_TYPES] = {"FrameMem\n(.TIF)", "FrameMem\n(.BMP)", "FrameMem\n(.TGA)",
                                                        "FrameMem\n(.PNG)"};
constexpr const char* kMainExt[FMEM_XPORT_TYPES] = {".TIF", ".BMP", ".TGA", ".PNG"};
constexpr const char* kSubExt[FMEM_XPORT_TYPES] = {".TIF.SUB", ".BMP.SUB", ".TGA.SUB", ".PNG.SUB"};

PaneEntry g_type_entries[FMEM_XPORT_TYPES + 1];
PaneEntry g_device_entries[3];
PaneEntry g_dir_entries[FMEM_NETWORK_DIRS + 1];
PaneEntry g_folder_entries[FMEM_FOLDER_ENTRIES + 1];

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool AtRoot() { return Same(FmemXPort.directory, FMEM_XPORT_ROOT_DIR); }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }

const char* DeviceBase() {
  if (FmemXPort.device == FMEM_DEVICE_MEMORY_CARD) return GL_ImportDataPath;
  if (FmemXPort.device == FMEM_DEVICE_NETWORK) return kNetworkBase;
  return nullptr;
}
char* RememberedDir() {
  return FmemXPort.device == FMEM_DEVICE_NETWORK ? FmemXPort.remembered_network : FmemXPort.remembered_card;
}

void ShowImageKnob() {
  if (FmemXPort.image_row >= 0 && FmemXPort.image_row < FmemXPort.image_rows) NB_SetVar(kImageKnob, FmemXPort.image_row + 1);
  else NB_ClearVar(kImageKnob);
}

void SelectBlock(int32_t mode) {
  const FmemPane& a = FmemPanes[FMEM_PANE_A];
  if (a.row_count > 0) List_SelectRange(1, a.current_row, Min(FmemFile_SelCount, a.row_count), mode);
}

void AddRequest(const char* source, const char* destination) {
  if (FileReq_Add(&FmemFile_Requests, source, destination) < 0)
    Log(kLogNotice, kLogXPort, "xport: request %s -> %s refused", source, destination);
}

// One register of pane A's cell out as an image file.
void ExportFile(const FmemFileCell& cell, int32_t id, int32_t channel, const char* name, const char* target) {
  if (id < 0 || !name) return;
  char image[kImageNameMax + 1];
  SafeStrCopy(image, name, sizeof image);
  Name_Sanitize(image);
  char file[FMEM_TEXT_SIZE];
  std::snprintf(file, sizeof file, "%c%s", channel == 0 ? 'M' : 'S', image);
  const FmemFoundFile source = FmemFile_RegisterFile(cell, id, 0, file);
  char from[FMEM_PATH_SIZE];
  if (FmemFile_MakePath(&source, from, FMEM_DEVICE_REGISTER, FilePaneState[FMEM_PANE_A].directory, FMEM_PANE_A,
                        sizeof from) < 0)
    return;
  char to[FILE_REQUEST_TEXT];
  std::snprintf(to, sizeof to, "MYHOST:%s%s%s", target, image, channel == 0 ? kMainExt[FmemXPort.type] : kSubExt[FmemXPort.type]);
  AddRequest(from, to);
}

void ExportCell(const FmemFileCell& cell, const char* target) {
  const int32_t index = static_cast<int32_t>(cell.index);
  if (FmemFile_Kind == FMEM_KIND_CLIP || FmemFile_Kind == FMEM_KIND_EXT_CLIP) {
    const int32_t frames = FMCtrl_GetClipFrameCount(index, FMCtrl_ClipHasMain(index) ? 0 : 1);
    for (int32_t k = 0; k < frames; ++k)
      for (int32_t channel = 0; channel < 2; ++channel) {
        const int32_t reg = FMCtrl_GetClipFrameReg(index, channel, k);
        const char* name = reg >= 0 ? FMCtrl_GetNameAny(reg) : nullptr;
        if (name) ExportFile(cell, reg, channel, name[0] ? name + 1 : name, target);
      }
    return;
  }
  const char* name = FMCtrl_GetStillName(index);
  if (FMCtrl_StillHasMain(index)) ExportFile(cell, FMCtrl_GetStillReg(index, 0), 0, name, target);
  if (FMCtrl_StillHasSub(index)) ExportFile(cell, FMCtrl_GetStillReg(index, 1), 1, name, target);
}

bool ClipKind() { return FmemFile_Kind == FMEM_KIND_CLIP || FmemFile_Kind == FMEM_KIND_EXT_CLIP; }

void ClearBusyMarks() {
  if (!File_IsBusy(0)) return;
  File_SetBusy(0, 0);
  FreeXferText();
}

// The source's file name (after the last "/", cut at the first "."), into out.
void SourceName(const char* source, char* out, size_t size) {
  const char* slash = std::strrchr(source, '/');
  SafeStrCopy(out, slash ? slash + 1 : source, size);
  if (char* dot = std::strchr(out, '.')) *dot = '\0';
}

}  // namespace

// ---- Entry ---------------------------------------------------------------------------------------

namespace {
// A run of register-model changes reads pane A once, at the pass's tick.
void RefreshChanged() { FmemFile_RefreshList(FMEM_PANE_A); }
DeferredWork g_refresh = {RefreshChanged, 0, 0};
}  // namespace

int32_t FmemXPort_Init(int32_t on) {
  Deferred_Cancel(&g_refresh);
  if (!on) {
    FmemFile_FreePane(FMEM_PANE_A);
    FmemXPort_FreeImageList();
    return 1;
  }
  if (!NewFrameMemoryMode) {
    FmemFile_Kind = FMEM_KIND_STILL;
    SafeStrCopy(FmemPanes[FMEM_PANE_A].folder, FMEM_DEFAULT_FOLDER, sizeof FmemPanes[0].folder);
    BT_Create(FmemXPortButtonsNoFolder, 0);
  }
  if (Swr_HasFourDmeChannels()) BT_SetInhibit(7, 1);
  FmemFile_RowBuilder = FmemFile_BuildRegisterRows;
  Frame_SetRegionKind(FMEM_REGION_KIND);
  FilePane& a = FilePaneState[FMEM_PANE_A];
  if (a.device != FMEM_DEVICE_REGISTER) {
    a.device = FMEM_DEVICE_REGISTER;
    a.label = FmemFile_DeviceLabel(FMEM_DEVICE_REGISTER);
  }
  FilePane& b = FilePaneState[FMEM_PANE_B];
  if (b.device == FMEM_DEVICE_REGISTER) {
    b.device = FMEM_DEVICE_HDD;
    b.label = FmemFile_DeviceLabel(FMEM_DEVICE_HDD);
    SafeStrCopy(b.directory, b.remembered[FMEM_DEVICE_HDD - 1], sizeof b.directory);
  }
  Draw_HLine(189, 144, 11, kWhite);
  if (NewFrameMemoryMode) Draw_HLine(289, 144, 11, kWhite);
  Draw_HLine(482, 144, 11, kWhite);
  Screen_UpdateRect(189, 144, 493, 144);
  BT_SetInhibit(9, 1);
  FmemFile_LoadPane(FMEM_PANE_A);
  FmemXPort_LoadDirList();
  FmemXPort_FindImageFiles();
  FmemXPort_SetButtonLabels();
  FmemFile_SetExtColumn();
  FmemFile_ShowBusyProgress();
  FmemFile_KindBase = 100;
  for (int32_t& m : FmemFile_KindMark) m = 1;
  return 0;
}

int32_t FmemXPort_SetButtonLabels() {
  BT_SetLabel(1, FmemXPort_TypeLabels[FmemXPort.type]);
  BT_SetLabel(2, FilePaneState[FMEM_PANE_A].label ? FilePaneState[FMEM_PANE_A].label : "");
  BT_SetLabel(3, FmemPanes[FMEM_PANE_A].folder);
  BT_SetLabel(5, FmemXPort.label ? FmemXPort.label : "");
  BT_SetLabel(6, FmemXPort.directory);
  return 0;
}

int32_t FmemXPort_SelectKind(int32_t position) {
  const int32_t positions = build::FourMe ? 2 : 3;
  if (position < 0 || position >= positions || position == FmemFile_Kind) return -1;
  if (position == FMEM_KIND_EXT_CLIP && (!FMCtrl_IsExtendedCapacity() || Swr_SingleAt1080p())) return -1;
  FmemFile_Kind = position;
  for (int32_t& m : FmemFile_KindMark) m = 1;
  FmemFile_RefreshList(FMEM_PANE_A);
  return 0;
}

// ---- Choosers ------------------------------------------------------------------------------------

int32_t XPort_TypeList() {
  for (int32_t i = 0; i < FMEM_XPORT_TYPES; ++i) g_type_entries[i] = {i + 1, kTypeEntries[i], 0};
  g_type_entries[FMEM_XPORT_TYPES] = {-1, nullptr, 0};
  FmemXPort.type_pane = OpenPullDownPopup(g_type_entries, 400, 130);
  return 0;
}

int32_t FmemXPort_SetType(int32_t code) {
  if (code < 1 || code > FMEM_XPORT_TYPES) return -1;
  Usb_Auto_Scan();
  FmemXPort.type = code - 1;
  FmemXPort_FindImageFiles();
  FmemXPort_SetButtonLabels();
  return 0;
}

int32_t FmemXPort_OpenFolderPopup() {
  if (FmemRegisterFolders.count < 1) return -1;
  int32_t n = 0;
  for (; n < FmemRegisterFolders.count && n < FMEM_FOLDER_ENTRIES; ++n)
    g_folder_entries[n] = {n + 1, FmemRegisterFolders.entries[n].name, 0};
  g_folder_entries[n] = {-1, nullptr, 0};
  FmemXPort.folder_pane = OpenPullDownPopup(g_folder_entries, 310, 175);
  return 0;
}

int32_t FmemXPort_SetFolder(int32_t code) {
  FmemFile_SetFolder(code);
  FmemFile_LoadPane(FMEM_PANE_A);
  FmemXPort_SetButtonLabels();
  return 0;
}

int32_t XPort_DeviceList() {
  int32_t n = 0;
  g_device_entries[n++] = {FMEM_CODE_CARD, FmemFile_DeviceLabel(FMEM_DEVICE_MEMORY_CARD), 0};
  if (NfsMounted) g_device_entries[n++] = {FMEM_CODE_NETWORK, FmemFile_DeviceLabel(FMEM_DEVICE_NETWORK), 0};
  g_device_entries[n] = {-1, nullptr, 0};
  FmemXPort.device_pane = OpenPullDownPopup(g_device_entries, 400, 170);
  return 0;
}

int32_t FmemXPort_SetDevice(int32_t code) {
  if (code == FMEM_CODE_CARD) {
    FmemXPort.device = FMEM_DEVICE_MEMORY_CARD;
    SafeStrCopy(FmemXPort.directory, FmemXPort.remembered_card, sizeof FmemXPort.directory);
    Usb_Auto_Scan();
  } else if (code == FMEM_CODE_NETWORK) {
    FmemXPort.device = FMEM_DEVICE_NETWORK;
    SafeStrCopy(FmemXPort.directory, FmemXPort.remembered_network, sizeof FmemXPort.directory);
  } else {
    return -1;
  }
  FmemXPort.label = FmemFile_DeviceLabel(FmemXPort.device);
  FmemXPort_LoadDirList();
  FmemXPort_FindImageFiles();
  FmemXPort_SetButtonLabels();
  return 0;
}

int32_t FmemXPort_OpenDirPopup() {
  const FmemDirList* dirs = FmemDirList_Of(FmemXPort.device);
  if (!dirs || dirs->count < 1) return -1;
  int32_t n = 0;
  for (; n < dirs->count && n < FMEM_NETWORK_DIRS; ++n) g_dir_entries[n] = {n + 1, dirs->entries[n].name, 0};
  g_dir_entries[n] = {-1, nullptr, 0};
  FmemXPort.dir_pane = OpenDirectoryPopup(g_dir_entries, 210, 130, RememberedDir());
  return 0;
}

int32_t FmemXPort_SetDir(int32_t code) {
  const FmemDirList* dirs = FmemDirList_Of(FmemXPort.device);
  if (!dirs || code < 1 || code > dirs->count) return -1;
  const char* name = dirs->entries[code - 1].name;
  if (!Same(name, FMEM_XPORT_ROOT_DIR) && !FmemFile_IsListableName(name[0] == '/' ? name + 1 : name)) return -1;
  SafeStrCopy(FmemXPort.directory, name, sizeof FmemXPort.directory);
  SafeStrCopy(RememberedDir(), name, FMEM_XPORT_DIR_SIZE);
  FmemXPort_FindImageFiles();
  FmemXPort_SetButtonLabels();
  return 0;
}

// ---- Selection -----------------------------------------------------------------------------------

int32_t FmemXPort_OnListSel(int32_t row) { return FmemFile_OnListSelA(row); }
int32_t FmemXPort_OnRowKnob(int32_t v) { return FmemFile_OnRowKnobA(v); }

int32_t FmemXPort_OnCountKnob(int32_t v) {
  FmemPane& a = FmemPanes[FMEM_PANE_A];
  if (v < 1 || v > a.row_count) return -1;
  FmemFile_SelCount = v;
  int32_t r = a.current_row;
  if (r + v > a.row_count) r = a.row_count - v;
  if (r < 0) r = 0;
  if (r != a.current_row) {
    a.current_row = r;
    NB_SetVar(1, r + 1);
  }
  SelectBlock(2);
  List_SetAll(1, 0);
  return 0;
}

int32_t FmemXPort_OnAllKey() {
  FmemPane& a = FmemPanes[FMEM_PANE_A];
  if (List_IsAll(1)) {
    FmemFile_SelCount = a.row_count > 0 ? a.row_count : 1;
    a.current_row = 0;
    NB_SetVar(1, 1);
  } else {
    FmemFile_SelCount = 1;
  }
  NB_SetVar(kCountKnob, FmemFile_SelCount);
  SelectBlock(0);
  return 0;
}

int32_t FmemXPort_OnImageListSel(int32_t row) {
  if (row < 0 || row >= FmemXPort.image_rows) return -1;
  FmemXPort.image_row = row;
  NB_SetVar(kImageKnob, row + 1);
  return 0;
}

int32_t FmemXPort_OnImageKnob(int32_t v) {
  if (v < 1 || v > FmemXPort.image_rows) return -1;
  FmemXPort.image_row = v - 1;
  List_SetCurrentRow(kImageList, v - 1);
  return 0;
}

// ---- Image directories and files -----------------------------------------------------------------

int32_t FmemXPort_LoadDirList() {
  return FmemXPort.device == FMEM_DEVICE_NETWORK ? FmemXPort_ReadNetworkDirs() : FmemXPort_ReadCardDirs();
}
int32_t FmemXPort_ReadCardDirs() { return FmemDirList_ReadImageDirs(FMEM_DEVICE_MEMORY_CARD, GL_ImportDataPath); }
int32_t FmemXPort_ReadNetworkDirs() { return FmemDirList_ReadImageDirs(FMEM_DEVICE_NETWORK, kNetworkBase); }

int32_t FmemXPort_FindImageFiles() {
  const char* base = DeviceBase();
  if (!base) return -1;
  std::snprintf(FmemXPort.source, sizeof FmemXPort.source, "MYHOST:%s%s", base, AtRoot() ? "" : FmemXPort.directory);
  char main_pattern[16], sub_pattern[16];
  std::snprintf(main_pattern, sizeof main_pattern, "*%s", kMainExt[FmemXPort.type]);
  std::snprintf(sub_pattern, sizeof sub_pattern, "*%s", kSubExt[FmemXPort.type]);
  const FileFindCallback none = nullptr;
  if (AtRoot()) {
    FmemXPort.find_jobs[0] = File_FindEx(FmemXPort.source, 1, main_pattern, none, 0);
    FmemXPort.find_jobs[1] = File_FindEx(FmemXPort.source, 1, sub_pattern, none, 0);
  } else {
    FmemXPort.find_jobs[0] = File_Find(FmemXPort.source, main_pattern, none, 0);
    FmemXPort.find_jobs[1] = File_Find(FmemXPort.source, sub_pattern, none, 0);
  }
  List_Clear(kImageList);
  FmemXPort.image_rows = 0;
  NB_SetRange(kImageKnob, 0, 0);
  NB_ClearVar(kImageKnob);
  FmemXPort_FreeImageList();
  FmemXPort.finds_ended = 0;
  return 0;
}

int32_t FmemXPort_OnFoundImage(const char* path, const char* info) {
  if (!path) return -1;
  const char* slash = std::strrchr(path, '/');
  if (!slash) return -1;
  const char* name = slash + 1;
  // Names from the card or the network become paths and File@ fields: listable names only.
  if (!FmemFile_IsListableName(name)) {
    Log(kLogNotice, kLogXPort, "xport: image \"%s\" refused", name);
    return -1;
  }
  return FmemXPort_InsertImage(name, info, path);
}

int32_t FmemXPort_InsertImage(const char* name, const char* info, const char* path) {
  auto* node = static_cast<FmemImageNode*>(MemAlloc(sizeof(FmemImageNode)));
  if (!node) return -1;
  std::memset(node, 0, sizeof *node);
  SafeStrCopy(node->name, name, sizeof node->name);
  SafeStrCopy(node->info, info ? info : "", sizeof node->info);
  SafeStrCopy(node->path, path, sizeof node->path);
  FmemImageNode** at = &FmemXPort.images;
  int32_t row = 0;
  if (*at && std::strcmp(name, (*at)->name) < 0) {
    // in front of the head
  } else {
    while (*at) {
      FmemImageNode* next = (*at)->next;
      if (std::strcmp(name, (*at)->name) > 0 && next && std::strcmp(name, next->name) < 0) {
        at = &(*at)->next;
        ++row;
        break;
      }
      at = &(*at)->next;
      ++row;
    }
  }
  node->next = *at;
  *at = node;
  ++FmemXPort.image_rows;
  int32_t r = row;
  for (const FmemImageNode* n = node; n; n = n->next, ++r) {
    List_SetCell(kImageList, 0, r, n->name);
    List_SetCell(kImageList, 1, r, n->info);
  }
  NB_SetRange(kImageKnob, 1, FmemXPort.image_rows);
  List_SetCurrentRow(kImageList, FmemXPort.image_row);
  ShowImageKnob();
  return 0;
}

int32_t FmemXPort_OnFindEnd() {
  ++FmemXPort.finds_ended;
  if (FmemXPort.finds_ended >= 2 && FmemXPort.image_rows > 0) {
    if (FmemXPort.image_row > FmemXPort.image_rows - 1) FmemXPort.image_row = FmemXPort.image_rows - 1;
    if (FmemXPort.image_row < 0) FmemXPort.image_row = 0;
    NB_SetVar(kImageKnob, FmemXPort.image_row + 1);
    List_SetCurrentRow(kImageList, FmemXPort.image_row);
  }
  return 0;
}

int32_t FmemXPort_FreeImageList() {
  for (FmemImageNode* n = FmemXPort.images; n;) {
    FmemImageNode* next = n->next;
    MemFree(n);
    n = next;
  }
  FmemXPort.images = nullptr;
  FmemXPort.image_rows = 0;
  return 0;
}

// ---- Export and import ---------------------------------------------------------------------------

int32_t XPort_Export() {
  const char* base = DeviceBase();
  if (!base) return -1;
  if (FmemFile_Requests) {
    Log(kLogNotice, kLogXPort, "xport: the previous file operation still runs, refused");
    return -1;
  }
  char target[FILE_REQUEST_TEXT];
  SafeStrCopy(target, base, sizeof target);
  if (!AtRoot()) SafeStrCat(target, FmemXPort.directory, sizeof target);
  const size_t len = std::strlen(target);
  if (len == 0 || target[len - 1] != '/') SafeStrCat(target, "/", sizeof target);
  const int32_t unit = Region_GetSelected(FMEM_REGION_KIND) - kFirstUnitCode;
  const FmemPane& a = FmemPanes[FMEM_PANE_A];
  for (int32_t r = 0; r < a.row_count; ++r) {
    if (!List_IsRowSelected(1, r)) continue;
    for (const FmemFileCell* c = a.rows[r].cells; c; c = c->next)
      if (!c->hidden && !c->shadowed && static_cast<int32_t>(c->dev & 0xFF) == unit) ExportCell(*c, target);
  }
  if (!FmemFile_Requests) return 0;
  File_SetBusy(CurrentPageId, 1);
  File_ExportImageList(&FmemFile_Requests, FmemXPort_OnExportDone, 0);
  return 0;
}

int32_t XPort_ImportConfirm() {
  if (FmemXPort.image_rows < 1) return -1;
  // The work folder of the library's import steps goes first. The shell runner does nothing on this
  // platform, and files left there by an earlier import would be read into the new registers.
  std::error_code error;
  std::filesystem::remove_all(DevicePath(FMEM_XPORT_WORK_DIR), error);
  if (error) Log(kLogNotice, kLogXPort, "xport: %s not removed: %s", FMEM_XPORT_WORK_DIR, error.message().c_str());
  sync();
  sync();
  FmemXPort.confirm_pane = OpenConfirmPopup(
      "Import", kAlertIcon, "If the image file includes 2nd channel, two \nframe memory images will be created.");
  return 0;
}

int32_t FmemXPort_ImageRegisterName(const char* file, char* out, size_t size) {
  if (!file || !out || size == 0) return -1;
  char name[kRegisterNameMax + 1];
  SafeStrCopy(name, file, sizeof name);
  if (char* dot = std::strchr(name, '.')) *dot = '\0';
  Name_SanitizeKeepPipe(name);
  std::snprintf(out, size, "%s%s", std::strstr(file, ".SUB") ? "S" : "M", name);
  return 0;
}

int32_t XPort_Import(int32_t answer) {
  if (answer != 1 || ActiveSwrCount < 1) return -1;
  if (FmemFile_Requests) {
    Log(kLogNotice, kLogXPort, "xport: the previous file operation still runs, refused");
    return -1;
  }
  const int32_t bank2 = FmemFile_Kind == FMEM_KIND_EXT_CLIP ? 1 : 0;
  int32_t conflicts = 0, number = 0, start = 0;
  int32_t r = 0;
  for (const FmemImageNode* n = FmemXPort.images; n; n = n->next, ++r) {
    if (!List_IsRowSelected(kImageList, r)) continue;
    char reg_name[kRegisterNameMax + 2];
    FmemXPort_ImageRegisterName(n->name, reg_name, sizeof reg_name);
    int32_t k = 0;
    for (const FmemImageNode* e = FmemXPort.images; e != n; e = e->next, ++k) {
      if (!List_IsRowSelected(kImageList, k)) continue;
      char other[kRegisterNameMax + 2];
      FmemXPort_ImageRegisterName(e->name, other, sizeof other);
      if (Same(other, reg_name)) {
        ++conflicts;
        break;
      }
    }
    if (FMCtrl_NameExistsAny(reg_name)) ++conflicts;
    if (conflicts) continue;
    char source[FILE_REQUEST_TEXT];
    if (Text_Format(source, sizeof source, "import path", "MYHOST:%s", n->path) < 0) continue;
    for (int32_t u = 0; u < ActiveSwrCount; ++u)
      if (ActiveSwr[u] && Region_GetState(FMEM_REGION_KIND, kFirstUnitCode + u) != 0)
        if (FileReq_AddWithParam(&FmemFile_Requests, source, ActiveSwr[u]->id, bank2) < 0)
          Log(kLogNotice, kLogXPort, "xport: import of %s refused", source);
    for (int32_t i = 0; i < 2; ++i) {
      const int32_t reg = bank2 ? FMCtrl2_FindFreeReg(start) : FMCtrl_FindFreeReg(start);
      if (reg < 0) {
        Log(kLogNotice, kLogXPort, "xport: no free register for import file %d, %d given", number, kNoFreeRegister);
        File_SetImportRegister(kNoFreeRegister, number++);
        continue;
      }
      File_SetImportRegister(reg, number++);
      start = reg + 1;
    }
  }
  if (conflicts == 1 || conflicts > 1) {
    OpenMessagePopup("Import", kFatalIcon,
                     conflicts == 1 ? "Following operation is not permitted.\n  - Loading to WORK AREA.\n"
                                      "  - Loading that will cause duplicate\n    register name."
                                    : "Some requests are skipped. \nFollowing operation is not permitted.\n"
                                      "  - Loading to WORK AREA.\n  - Loading that will cause duplicate\n"
                                      "    register name.");
    FileReq_FreeList(&FmemFile_Requests);
    return -1;
  }
  int32_t requests = 0;
  for (const FileRequest* q = FmemFile_Requests; q; q = q->next) ++requests;
  if (requests == 0) return 0;
  if (ClipKind() && requests < (Format_Is720pOrDual() ? 4 : 2)) {
    OpenMessagePopup("Import", kFatalIcon,
                     "Cannot create the clip file, because the\nnumber of selected files is insufficient.");
    FileReq_FreeList(&FmemFile_Requests);
    return -1;
  }
  File_SetImportStart(1);
  File_SetBusy(CurrentPageId, 1);
  File_ImportImageList(&FmemFile_Requests, FmemXPort_OnImportDone, 0);
  return 0;
}

int32_t FmemXPort_OnExportDone(int32_t line, intptr_t arg) {
  FmemXPort_FindImageFiles();
  FmemFile_MoveStill(line, arg, 0);
  ClearBusyMarks();
  return 0;
}

int32_t FmemXPort_OnImportDone(int32_t, intptr_t) {
  ErrorList_Clear();
  const bool move = FmemFile_RegFolderInUse >= 1;
  for (const FileRequest* q = FmemFile_Requests; q; q = q->next) {
    if (q->state == FILE_REQUEST_FAILED) {
      AddErrorEntry("%s", q->result);
      continue;
    }
    if (!move || q->state != FILE_REQUEST_DONE) continue;
    char name[FILE_REQUEST_TEXT];
    SourceName(q->source, name, sizeof name);
    const int32_t folder = FMCtrl_GetFolderNumber(FmemFile_RegFolderInUse);
    Net_SendCommandF("put Frame Mem@Folder@Move Still#0,S%s,%d", name, folder);
    Net_SendCommandF("put Frame Mem@Folder@Move Still#0,M%s,%d", name, folder);
  }
  if (ErrorList_Count() > 0) RequestedPageId = FMEM_FILE_ERROR_PAGE;
  else if (File_IsBusy(0) && CurrentPageId != FMEM_XPORT_PAGE) RequestedPageId = CurrentPageId;
  ClearBusyMarks();
  return 0;
}

// ---- Handler -------------------------------------------------------------------------------------

int32_t FileXPort_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (Deferred_Take(&g_refresh, code, code == LMSG_FMCTRLCHANGE)) return 0;
  switch (code) {
    case MSG_TICK:
      for (int32_t i = 0; i < FMEM_KIND_BUTTONS; ++i)
        if (FmemFile_KindMark[i]) FmemFile_DrawKindButton(i);
      break;
    case MSG_PRESS:
      if (b >= 76 && b < 122)
        for (int32_t i = 0; i < FMEM_KIND_BUTTONS; ++i)
          if (a >= 100 + 69 * i && a < 160 + 69 * i) FmemXPort_SelectKind(i);
      break;
    case LMSG_LISTSEL:
      if (a == 1) FmemXPort_OnListSel(static_cast<int32_t>(b));
      else if (a == kImageList) FmemXPort_OnImageListSel(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (Same(path, "LOCAL@File@XPort@File Type")) XPort_TypeList();
      else if (Same(path, "LOCAL@File@XPort@Fol A")) FmemXPort_OpenFolderPopup();
      else if (Same(path, "LOCAL@File@XPort@Device B")) XPort_DeviceList();
      else if (Same(path, "LOCAL@File@XPort@Dir B")) FmemXPort_OpenDirPopup();
      else if (Same(path, "LOCAL@File@XPort@Export")) XPort_Export();
      else if (Same(path, "LOCAL@File@XPort@Import")) XPort_ImportConfirm();
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 1) FmemXPort_OnRowKnob(static_cast<int32_t>(b));
      else if (a == kCountKnob) FmemXPort_OnCountKnob(static_cast<int32_t>(b));
      else if (a == kImageKnob) FmemXPort_OnImageKnob(static_cast<int32_t>(b));
      break;
    case LMSG_LISTFLASH:
      if (a == 1) FmemXPort_OnAllKey();
      break;
    case LMSG_PANEQUIT: {
      if (a == 0) break;
      const int32_t answer = static_cast<int32_t>(b);
      if (a == FmemXPort.type_pane) {
        FmemXPort.type_pane = 0;
        FmemXPort_SetType(answer);
      } else if (a == FmemXPort.folder_pane) {
        FmemXPort.folder_pane = 0;
        FmemXPort_SetFolder(answer);
      } else if (a == FmemXPort.device_pane) {
        FmemXPort.device_pane = 0;
        FmemXPort_SetDevice(answer);
      } else if (a == FmemXPort.dir_pane) {
        FmemXPort.dir_pane = 0;
        FmemXPort_SetDir(answer);
      } else if (a == FmemXPort.confirm_pane) {
        FmemXPort.confirm_pane = 0;
        XPort_Import(answer);
      }
      break;
    }
    case LMSG_PANEREGION:
      FmemFile_LoadPane(FMEM_PANE_A);
      FmemXPort_SetButtonLabels();
      break;
    case LMSG_FILESTATUS:
    case LMSG_FILEJOBEND:
      if (a == FILE_OP_FIND && b != 0 && (b == FmemXPort.find_jobs[0] || b == FmemXPort.find_jobs[1])) {
        if (code == LMSG_FILESTATUS) {
          FmemXPort_OnFoundImage(reinterpret_cast<const char*>(c), reinterpret_cast<const char*>(d));
        } else {
          if (b == FmemXPort.find_jobs[0]) FmemXPort.find_jobs[0] = 0;
          else FmemXPort.find_jobs[1] = 0;
          FmemXPort_OnFindEnd();
        }
        break;
      }
      FmemFile_RouteMessage(0x1, code, a, b, c, d);
      break;
    case LMSG_FMFOLDERCHANGE:
      Deferred_Cancel(&g_refresh);
      FmemFile_RefreshList(FMEM_PANE_A);
      FmemXPort_SetButtonLabels();
      FmemFile_SetExtColumn();
      break;
    default:
      break;
  }
  return 0;
}
