// File work on the units: request lists, the queue of jobs that the menu server's file service
// carries out (File@ commands out, progress lines in), the device file library that submits them,
// and the busy marks and progress panes of the File pages.
#pragma once
#include <cstddef>
#include <cstdint>

// ---- Requests ------------------------------------------------------------------------------------
constexpr int32_t FILE_REQUEST_TEXT = 128;   // source, destination, work, result
// A request's last command: room for the longest one, with two paths of FILE_REQUEST_TEXT and
// a bank file name, so that a retry sends it whole.
constexpr int32_t FILE_COMMAND_SIZE = 512;
constexpr int32_t FILE_RESULT_MAX = 120;     // "<file name>: <answer>" stays within this

enum FileRequestState : int32_t {
  FILE_REQUEST_NEW = 0,
  FILE_REQUEST_SENT = 1,
  FILE_REQUEST_ACCEPTED = 2,
  FILE_REQUEST_DONE = 128,      // finished OK; a request is done from here on
  FILE_REQUEST_FAILED = 129,    // finished with an NG answer
  FILE_REQUEST_OTHER = 130,     // cancelled or any other answer
};

// One file of a job. Paths name their unit: MYHOST:<path> for this host, <unit id>:<path>.
struct FileRequest {
  char source[FILE_REQUEST_TEXT];
  char destination[FILE_REQUEST_TEXT];
  char work[FILE_REQUEST_TEXT];   // intermediate file(s); an import's two are "<first>,<second>"
  int32_t line;                   // 0 until queued
  int32_t server_id;              // 0 until accepted
  int32_t state;                  // FileRequestState
  char result[FILE_REQUEST_TEXT]; // "<file name>: <answer>"
  int32_t step;                   // the next part of a multi-step request, 0 none
  char last_command[FILE_COMMAND_SIZE];
  int32_t retries;
  int32_t register_a;             // an import's first and second register numbers
  int32_t register_b;
  int32_t parameter;              // an import: non-zero means bank 2 ("FMEX")
  FileRequest* next;
};
// The head of a request list. Jobs keep its address, so the head lives in static page or service
// state (never on the stack) while a job uses it; removing the job frees the requests and empties it.
using File_RequestList = FileRequest*;

// Both refuse (-1, logged) a path with ',' or a control character, or one longer than 127
// characters: a request never goes out with a path cut short.
int32_t FileReq_Add(File_RequestList* list, const char* source, const char* destination);
int32_t FileReq_AddWithParam(File_RequestList* list, const char* source, const char* destination,
                             int32_t parameter);
int32_t FileReq_Remove(File_RequestList* list, const char* source, const char* destination);
int32_t FileReq_FreeList(File_RequestList* list);
// Formats a request's command, keeps it as its last command (sent again on a retry), marks the
// request sent and queues the command.
int32_t FileReq_SendCommand(FileRequest* request, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Ends a request without the server: the state (FILE_REQUEST_DONE or above) and the result
// "<file name>: <answer>".
int32_t FileReq_End(FileRequest* request, int32_t state, const char* answer);
// 0 when the path may go into a File@ command (no ',' and no control character); else logged, -1.
int32_t File_CheckPath(const char* path);

// ---- Jobs ----------------------------------------------------------------------------------------
// The op of a job selects how its progress lines are handled (and its cancel command).
enum FileOpCode : int32_t {
  FILE_OP_TRANSFER_FILE = 0,
  FILE_OP_FETCH_THUMBNAIL = 32,
  FILE_OP_COPY_FILE = 33,
  FILE_OP_USB_RELOAD = 34,
  FILE_OP_FIND = 64,
  FILE_OP_LIST_DIR = 65,
  FILE_OP_MAKE_DIR = 66,
  FILE_OP_RENAME_DIR = 69,
  FILE_OP_REMOVE_DIR = 70,
  FILE_OP_ID_COPY = 72,
  FILE_OP_FIND_SFM = 73,
  FILE_OP_TRANSFER_LIST = 128,
  FILE_OP_TRANSFER_LIST_ALT = 129,  // swmenu4: a simple transfer list
  FILE_OP_SIMPLE_LIST = 130,        // swmenu5 only
  FILE_OP_RESTORE_LIST = 160,
  FILE_OP_GET_LIST = 161,
  FILE_OP_TEXTURE_LIST = 163,
  FILE_OP_FIELD_INVERT = 170,
  FILE_OP_IMPORT = 171,
  FILE_OP_IMPORT_ALT = 172,         // swmenu4: the export
  FILE_OP_EXPORT = 173,             // swmenu5 only
  FILE_OP_COPY_LIST = 192,
  FILE_OP_RENAME_LIST = 193,
  FILE_OP_REMOVE_LIST = 194,
  FILE_OP_COPY_DIR_LIST = 195,
  FILE_OP_USB_REFRESH = 197,
  FILE_OP_DATA_PORT = 199,
};

// Callback forms; each op calls one of them (see the op table in file_jobs.cpp).
using FileReplyCallback = int32_t (*)(int32_t line, intptr_t argument, const char* text);
using FileFindCallback = int32_t (*)(int32_t line, intptr_t argument, const char* name, const char* date);
using FileListCallback = int32_t (*)(int32_t line, intptr_t argument);
using FileRecordCallback = int32_t (*)(const char* text);
using FileCheckCallback = int32_t (*)(const char* path, const char* value, intptr_t argument);

// A job's callback with its form, so that a handler calls it only in the form it was given.
struct FileCallback {
  enum Form : int32_t { NONE, REPLY, FIND, LIST, RECORD, CHECK };
  Form form = NONE;
  union {
    FileReplyCallback reply;
    FileFindCallback find;
    FileListCallback list;
    FileRecordCallback record;
    FileCheckCallback check;
  };
  FileCallback() : reply(nullptr) {}
  FileCallback(std::nullptr_t) : reply(nullptr) {}
  FileCallback(FileReplyCallback f) : form(f ? REPLY : NONE), reply(f) {}
  FileCallback(FileFindCallback f) : form(f ? FIND : NONE), find(f) {}
  FileCallback(FileListCallback f) : form(f ? LIST : NONE), list(f) {}
  FileCallback(FileRecordCallback f) : form(f ? RECORD : NONE), record(f) {}
  FileCallback(FileCheckCallback f) : form(f ? CHECK : NONE), check(f) {}
};

struct FileJob {
  int32_t line;
  int32_t server_id;           // 0 until accepted
  int32_t op;                  // FileOpCode
  File_RequestList* list;      // the caller's head; null for one-command jobs
  FileCallback callback;
  intptr_t argument;
  int32_t pane;                // progress pane, 0 none
  int32_t removed;             // removed while a message was being handled; freed after it
  FileJob* next;
};

// Numbers the list's new requests, then returns the job of that list (an existing one when a
// queued job's list begins with the same request) or a new job; null when no memory is left.
FileJob* File_AddJob(int32_t op, File_RequestList* list, FileCallback callback, intptr_t argument);
// Removes the job with that line, or the job that has a request with that line; 0.
int32_t File_RemoveJob(int32_t line);
int32_t File_DropJob(int32_t line);
FileJob* File_FindJob(int32_t server_id);   // by the job's or one of its requests' server id
FileJob* File_FindJobByLine(int32_t line);
FileJob* File_FirstJob();                   // the queue in order of creation (next links)
int32_t File_CancelTransfer(int32_t line);  // sends the cancel of an accepted job; it stays queued
// Copies MYHOST:<local path> to <unit>:<unit path> and waits for the answer, at most
// FILE_COPY_WAIT_MS; 0 when it begins with "OK", else -1.
constexpr uint32_t FILE_COPY_WAIT_MS = 30000;
int32_t File_CopyWait(const char* local_path, const char* unit_path, const char* unit);
// Data-port tests of a path (see file_jobs.cpp).
int32_t File_CheckFmDataPort(const char* path);
int32_t File_FmPortState(const char* path, int32_t pane);
int32_t File_FmPortXferState(const char* path, int32_t pane);
// The listener: pane quits and the File@ / FILEXFER@ items; always 0.
int32_t File_HandleMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// 1 while a frame-memory transfer through a switcher's data port runs: thumbnail fetches wait.
extern int32_t ThumbHold;

// ---- Device file library -------------------------------------------------------------------------
// Every operation sends File@ commands and returns the job line (the handle File_CancelTransfer
// takes); -1 when a path is refused or no job could be queued.
constexpr int32_t FILE_IMPORT_REGISTERS = 5662;
int32_t File_SetImportStart(int32_t n);
int32_t File_SetImportRegister(int32_t register_index, int32_t i);
// The register number of the next import file of switcher 0 or 1 (9999 for none); counts it.
int32_t File_TakeImportRegister(int32_t switcher);

int32_t File_TransferFile(const char* source, const char* destination, FileReplyCallback callback, intptr_t argument);
int32_t File_FetchThumbnail(const char* source, const char* destination, FileReplyCallback callback, intptr_t argument);
int32_t File_CopyFile(const char* source, const char* destination, FileReplyCallback callback, intptr_t argument);
int32_t File_Find(const char* directory, const char* pattern, FileFindCallback callback, intptr_t argument);
int32_t File_FindEx(const char* directory, int32_t mode, const char* pattern, FileFindCallback callback,
                    intptr_t argument);
int32_t File_ListDir(const char* directory, FileFindCallback callback, intptr_t argument);
int32_t File_FindSFM(const char* directory, const char* pattern, FileFindCallback callback, intptr_t argument);
int32_t File_MakeDir(const char* path, FileReplyCallback callback, intptr_t argument);
int32_t File_RemoveDir(const char* path, FileReplyCallback callback, intptr_t argument);
int32_t File_RenameDir(const char* old_path, const char* new_path, FileReplyCallback callback, intptr_t argument);
int32_t File_TransferList(File_RequestList* list, FileCallback callback, intptr_t argument);
#if SW_ME_COUNT != 4
int32_t File_TransferListAlt(File_RequestList* list, FileCallback callback, intptr_t argument);
int32_t File_ImportImageListAlt(File_RequestList* list, FileCallback callback, intptr_t argument);
#endif
int32_t File_GetList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_RestoreList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_ImportImageList(File_RequestList* list, FileCallback callback, intptr_t argument);
int32_t File_ExportImageList(File_RequestList* list, FileCallback callback, intptr_t argument);
int32_t File_CopyList(File_RequestList* list, FileListCallback callback, intptr_t argument);
// The menu-macro copies of the File pages, by direction: storage to storage (an Access@Copy list),
// from the Register device (each register's transfer copy is first written by its engine) and to
// it (a fetched register file is taken in by its engine when its request has ended well).
enum FileFmDirection : int32_t { FILE_FM_COPY = 0, FILE_FM_FROM_REGISTER = 1, FILE_FM_TO_REGISTER = 2 };
int32_t File_TransferFrameMemory(int32_t direction, File_RequestList* list, FileListCallback callback,
                                 intptr_t argument);
int32_t File_RenameList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_RemoveList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_CopyDirList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_IdCopyList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_TextureList(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_FieldInvert(File_RequestList* list, FileListCallback callback, intptr_t argument);
int32_t File_UsbReload(int32_t status, FileReplyCallback callback, intptr_t argument);
int32_t File_UsbRefresh(int32_t status, FileRecordCallback callback, intptr_t argument);
int32_t File_CheckUnit(const char* unit, FileCheckCallback callback, intptr_t argument);
// No viewer is installed: 1, so the caller shows its message.
int32_t File_OpenOnlineManual();
int32_t File_OnPageChange();

// ---- Busy marks and progress panes ---------------------------------------------------------------
// One bit per File page that can start an operation (ids looked up with bits 8-15 cleared); page 0
// asks whether any runs. on must be 0 or 1 (else -1); page 0 writes the whole mask as on x 4095.
int32_t File_IsBusy(uint32_t page_id);
int32_t File_SetBusy(uint32_t page_id, int32_t on);
int32_t File_CloseProgress();
int32_t File_SetProgressPopup(int32_t pane_id);
int32_t File_ProgressPopup();  // the remembered pane, 0 none
int32_t File_ReplaceProgressPopup(int32_t pane_id);
// The same for the external-HDD backup page (0x25620000).
int32_t FmHdd_IsBusy(uint32_t page_id);
int32_t FmHdd_SetBusy(uint32_t page_id, int32_t on);
int32_t FmHdd_CloseProgress();
int32_t FmHdd_SetProgressPopup(int32_t pane_id);
