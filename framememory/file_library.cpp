// The device file library: every operation queues a job and sends its File@ command(s) with the
// line of the job or request; the job queue follows the server's answers from there.
//
//   operations                           op            first command ("put File@...#L<line>,...")
//   TransferFile, FetchThumbnail         0, 32         Transfer@Transfer: source, destination
//   CopyFile, UsbReload                  33, 34        Access@Copy: same; Access@UsbReload: word
//   Find, FindEx, ListDir, FindSFM       64, 64, 65, 73  Access@Find: dir, pattern, mode; @ListDir; @FindSFM
//   MakeDir, RenameDir, RemoveDir        66, 69, 70    Access@MakeDir, @RenameDir (old, new), @RemoveDir
//   IdCopyList                           72            Access@ListDir per request
//   TransferList(Alt), RestoreList       128 (129), 160  Transfer@Transfer, step 0
//   TransferFrameMemory                  192 or 128    Access@Copy storage to storage, else Transfer@Transfer
//   GetList, TextureList                 161, 163      Transfer@Transfer; Frame Memory@Texture
//   FieldInvert                          170           Frame Memory@FieldInvert: source
//   ImportImageList(Alt)                 171 (172)     Frame Memory@Import: source, two work files, step 101
//   ExportImageList                      173 (swmenu4 172)  Transfer@Transfer: source, work file, step 111
//   CopyList, RenameList, RemoveList     192, 193, 194 Access@Copy, @Rename, @Remove (source)
//   CopyDirList, UsbRefresh, CheckUnit   195, 197, 199 Access@CopyDir; Access@UsbRefresh: word;
//                                                      Status@FM Data Port Status@<unit>
// Commands of one path (single replies, listings, records, the data port) carry the job's line;
// lists carry each request's line and go out whole, imports and exports one request at a time.
#include <cstdio>
#include <cstring>

#include "components/panes.h"
#include "core/build_config.h"
#include "core/log.h"
#include "core/net.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"

namespace {

constexpr int32_t kLogCategory = 20;
constexpr int32_t kNoImportRegister = 9999;
constexpr int32_t kSwitchers = 2;
#if SW_ME_COUNT == 4
constexpr int32_t kExportOp = FILE_OP_IMPORT_ALT;
#else
constexpr int32_t kExportOp = FILE_OP_EXPORT;
#endif

int32_t g_import_counter[kSwitchers] = {1, 1};
int32_t g_import_register[FILE_IMPORT_REGISTERS] = {};

// A job without requests for a command of one or two paths; null when a path is refused.
FileJob* OnePathJob(int32_t op, FileCallback callback, intptr_t argument, const char* a, const char* b = "") {
  if (File_CheckPath(a) != 0 || File_CheckPath(b) != 0) return nullptr;
  return File_AddJob(op, nullptr, callback, argument);
}

int32_t TwoPaths(int32_t op, const char* item, const char* a, const char* b, FileCallback callback,
                 intptr_t argument) {
  FileJob* job = OnePathJob(op, callback, argument, a, b);
  if (!job) return -1;
  Net_SendCommandF("put File@%s#L%d,%s,%s", item, job->line, a, b);
  return job->line;
}

int32_t OnePath(int32_t op, const char* item, const char* a, FileCallback callback, intptr_t argument) {
  FileJob* job = OnePathJob(op, callback, argument, a);
  if (!job) return -1;
  Net_SendCommandF("put File@%s#L%d,%s", item, job->line, a);
  return job->line;
}

// The menu-macro engine's transfer copy of a register ("mm_reg<nn>.tmp").
bool IsMacroTransferCopy(const char* path) { return std::strstr(path, "mm_reg") && std::strstr(path, ".tmp"); }

// Sends a new request's first command (with its step and work files).
using FirstCommand = void (*)(FileRequest* r, const char* item);

void SendTwoPaths(FileRequest* r, const char* item) {
  r->step = 0;
  FileReq_SendCommand(r, "put File@%s#L%d,%s,%s", item, r->line, r->source, r->destination);
}

void SendSource(FileRequest* r, const char* item) {
  r->step = 0;
  FileReq_SendCommand(r, "put File@%s#L%d,%s", item, r->line, r->source);
}

void SendImport(FileRequest* r, const char* item) {
  std::snprintf(r->work, sizeof r->work, "MYHOST:/mnt/data/XPORT/L%d_1.SFM,MYHOST:/mnt/data/XPORT/L%d_2.SFM",
                r->line, r->line);
  r->step = 101;
  FileReq_SendCommand(r, "put File@%s#L%d,%s,%s", item, r->line, r->source, r->work);
}

void SendExport(FileRequest* r, const char* item) {
  std::snprintf(r->work, sizeof r->work, "MYHOST:/mnt/data/XPORT/L%d.SF2", r->line);
  r->step = 111;
  FileReq_SendCommand(r, "put File@%s#L%d,%s,%s", item, r->line, r->source, r->work);
}

// Queues (or finds) the list's job, gives it the remembered progress pane and sends its new
// requests: all of them, or with one_at_a_time the first.
int32_t SubmitList(int32_t op, File_RequestList* list, FileCallback callback, intptr_t argument, const char* item,
                   FirstCommand first, bool one_at_a_time = false) {
  if (!list || !*list) return -1;
  FileJob* job = File_AddJob(op, list, callback, argument);
  if (!job) return -1;
  if (!job->pane) job->pane = File_ProgressPopup();
  for (FileRequest* r = *list; r; r = r->next) {
    if (r->state != FILE_REQUEST_NEW) continue;
    first(r, item);
    if (one_at_a_time) break;
  }
  return job->line;
}

}  // namespace

// ---- Import settings -----------------------------------------------------------------------------

int32_t File_SetImportStart(int32_t n) {
  for (int32_t& counter : g_import_counter) counter = n;
  return 0;
}

int32_t File_SetImportRegister(int32_t register_index, int32_t i) {
  if (i < 0 || i >= FILE_IMPORT_REGISTERS) return -1;
  g_import_register[i] = register_index + 1;
  return 0;
}

int32_t File_TakeImportRegister(int32_t switcher) {
  if (switcher < 0 || switcher >= kSwitchers) return kNoImportRegister;
  const int32_t c = g_import_counter[switcher]++;
  return c >= 1 && c <= FILE_IMPORT_REGISTERS ? g_import_register[c - 1] : kNoImportRegister;
}

// ---- Operations of one or two paths --------------------------------------------------------------

int32_t File_TransferFile(const char* source, const char* destination, FileReplyCallback callback,
                          intptr_t argument) {
  return TwoPaths(FILE_OP_TRANSFER_FILE, "Transfer@Transfer", source, destination, callback, argument);
}

int32_t File_FetchThumbnail(const char* source, const char* destination, FileReplyCallback callback,
                            intptr_t argument) {
  return TwoPaths(FILE_OP_FETCH_THUMBNAIL, "Transfer@Transfer", source, destination, callback, argument);
}

int32_t File_CopyFile(const char* source, const char* destination, FileReplyCallback callback, intptr_t argument) {
  return TwoPaths(FILE_OP_COPY_FILE, "Access@Copy", source, destination, callback, argument);
}

int32_t File_FindEx(const char* directory, int32_t mode, const char* pattern, FileFindCallback callback,
                    intptr_t argument) {
  FileJob* job = OnePathJob(FILE_OP_FIND, callback, argument, directory, pattern);
  if (!job) return -1;
  Net_SendCommandF("put File@Access@Find#L%d,%s,%s,%d", job->line, directory, pattern, mode);
  return job->line;
}

int32_t File_Find(const char* directory, const char* pattern, FileFindCallback callback, intptr_t argument) {
  return File_FindEx(directory, 0, pattern, callback, argument);
}

int32_t File_ListDir(const char* directory, FileFindCallback callback, intptr_t argument) {
  return OnePath(FILE_OP_LIST_DIR, "Access@ListDir", directory, callback, argument);
}

int32_t File_FindSFM(const char* directory, const char* pattern, FileFindCallback callback, intptr_t argument) {
  return TwoPaths(FILE_OP_FIND_SFM, "Access@FindSFM", directory, pattern, callback, argument);
}

int32_t File_MakeDir(const char* path, FileReplyCallback callback, intptr_t argument) {
  return OnePath(FILE_OP_MAKE_DIR, "Access@MakeDir", path, callback, argument);
}

int32_t File_RemoveDir(const char* path, FileReplyCallback callback, intptr_t argument) {
  return OnePath(FILE_OP_REMOVE_DIR, "Access@RemoveDir", path, callback, argument);
}

int32_t File_RenameDir(const char* old_path, const char* new_path, FileReplyCallback callback, intptr_t argument) {
  return TwoPaths(FILE_OP_RENAME_DIR, "Access@RenameDir", old_path, new_path, callback, argument);
}

int32_t File_UsbReload(int32_t status, FileReplyCallback callback, intptr_t argument) {
  FileJob* job = File_AddJob(FILE_OP_USB_RELOAD, nullptr, callback, argument);
  if (!job) return -1;
  Net_SendCommandF("put File@Access@UsbReload#L%d,%d", job->line, status);
  return job->line;
}

int32_t File_UsbRefresh(int32_t status, FileRecordCallback callback, intptr_t argument) {
  FileJob* job = File_AddJob(FILE_OP_USB_REFRESH, nullptr, callback, argument);
  if (!job) return -1;
  Net_SendCommandF("put File@Access@UsbRefresh#L%d,%d", job->line, status);
  return job->line;
}

int32_t File_CheckUnit(const char* unit, FileCheckCallback callback, intptr_t argument) {
  FileJob* job = OnePathJob(FILE_OP_DATA_PORT, callback, argument, unit);
  if (!job) return -1;
  Net_SendCommandF("put File@Status@FM Data Port Status@%s#L%d", unit, job->line);
  return job->line;
}

// ---- Request lists -------------------------------------------------------------------------------

int32_t File_TransferList(File_RequestList* list, FileCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_TRANSFER_LIST, list, callback, argument, "Transfer@Transfer", SendTwoPaths);
}

#if SW_ME_COUNT != 4
int32_t File_TransferListAlt(File_RequestList* list, FileCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_TRANSFER_LIST_ALT, list, callback, argument, "Transfer@Transfer", SendTwoPaths);
}

int32_t File_ImportImageListAlt(File_RequestList* list, FileCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_IMPORT_ALT, list, callback, argument, "Frame Memory@Import", SendImport, true);
}
#endif

int32_t File_GetList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_GET_LIST, list, callback, argument, "Transfer@Transfer", SendTwoPaths);
}

int32_t File_RestoreList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_RESTORE_LIST, list, callback, argument, "Transfer@Transfer", SendTwoPaths);
}

int32_t File_TransferFrameMemory(int32_t direction, File_RequestList* list, FileListCallback callback,
                                 intptr_t argument) {
  if (!list || !*list) return -1;
  switch (direction) {
    case FILE_FM_COPY:
      return SubmitList(FILE_OP_COPY_LIST, list, callback, argument, "Access@Copy", SendTwoPaths);
    case FILE_FM_FROM_REGISTER: {
      // The engine writes each register's transfer copy before it goes; a register it cannot write
      // fails at once and the rest still go.
      bool any = false;
      for (FileRequest* r = *list; r; r = r->next) {
        if (r->state != FILE_REQUEST_NEW) continue;
        if (IsMacroTransferCopy(r->source) && MenuMacro_Export(r->source) != 0) {
          FileReq_End(r, FILE_REQUEST_FAILED, "NG(the register could not be exported)");
          continue;
        }
        any = true;
      }
      if (!any) {
        if (callback) callback(0, argument);
        return -1;
      }
      return SubmitList(FILE_OP_TRANSFER_LIST, list, callback, argument, "Transfer@Transfer", SendTwoPaths);
    }
    case FILE_FM_TO_REGISTER:
      // The job queue hands each fetched register file to its engine (TakeMacroFile).
      return SubmitList(FILE_OP_TRANSFER_LIST, list, callback, argument, "Transfer@Transfer", SendTwoPaths);
    default:
      Log(5, kLogCategory, "File_TransferFrameMemory: direction %d refused", direction);
      return -1;
  }
}

int32_t File_TextureList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_TEXTURE_LIST, list, callback, argument, "Frame Memory@Texture", SendTwoPaths);
}

int32_t File_ImportImageList(File_RequestList* list, FileCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_IMPORT, list, callback, argument, "Frame Memory@Import", SendImport, true);
}

int32_t File_ExportImageList(File_RequestList* list, FileCallback callback, intptr_t argument) {
  return SubmitList(kExportOp, list, callback, argument, "Transfer@Transfer", SendExport, true);
}

int32_t File_CopyList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_COPY_LIST, list, callback, argument, "Access@Copy", SendTwoPaths);
}

int32_t File_RenameList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_RENAME_LIST, list, callback, argument, "Access@Rename", SendTwoPaths);
}

int32_t File_RemoveList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_REMOVE_LIST, list, callback, argument, "Access@Remove", SendSource);
}

int32_t File_CopyDirList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_COPY_DIR_LIST, list, callback, argument, "Access@CopyDir", SendTwoPaths);
}

int32_t File_IdCopyList(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  return SubmitList(FILE_OP_ID_COPY, list, callback, argument, "Access@ListDir", SendSource);
}

int32_t File_FieldInvert(File_RequestList* list, FileListCallback callback, intptr_t argument) {
  if (!list || !*list) return -1;
  FileJob* job = File_AddJob(FILE_OP_FIELD_INVERT, list, callback, argument);
  if (!job) return -1;
  if (!job->pane) {
    job->pane = OpenProgressPopup("Field Invert", "", 1);
    SetPopupProgress(job->pane, 0, "Just a moment, please...");
  }
  for (FileRequest* r = *list; r; r = r->next)
    if (r->state == FILE_REQUEST_NEW) SendSource(r, "Frame Memory@FieldInvert");
  return job->line;
}

// ---- Others --------------------------------------------------------------------------------------

int32_t File_OpenOnlineManual() {
  Log(2, kLogCategory, "File_OpenOnlineManual: no manual viewer is installed");
  return 1;
}

int32_t File_OnPageChange() { return 0; }
