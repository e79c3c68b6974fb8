// The file-job queue: request lists, jobs numbered by line, the server's acceptances and progress
// lines of the File@ items, the multi-step requests, cancels, the waiting copy and the data-port
// tests.
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/platform/clock.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"

// File_CheckFmDataPort sets this to 1 or 0, and ReleaseThumbHold puts it back to 0 and resumes the
// thumbnails when a transfer job ends.
int32_t ThumbHold = 0;

namespace {

using listener::HasPrefix;
using listener::ItemPath;
using listener::ItemValue;

constexpr int32_t kLogCategory = 20;
constexpr int32_t kRetries = 3;            // NG answers holding ".)" are sent again this often
constexpr size_t kDateSize = 32;           // "Jan.02.2014 12:34" and the like, 31 characters at most
constexpr size_t kServerDateLength = 24;   // "Thu Jan 02 12:34:56 2014"
constexpr size_t kHostPrefixLength = 7;    // "MYHOST:"
constexpr int32_t kDataPortBits = 0x7F;
constexpr int32_t kPaneStateDirect = 2;    // a transfer route: through the network
constexpr int32_t kPaneStateDataPort = 3;  // through a switcher's data port
// The number of comma-separated fields is what tells an entry from the closing line:
// OnFindSfmProgress and OnRecordProgress end their job on any other count.
constexpr int32_t kSfmFields = 7;
constexpr int32_t kRecordFields = 6;

// Linked in the order of adding. Jobs marked as removed may still be linked here, so every walk
// has to test `removed`.
FileJob* g_jobs = nullptr;
// Jobs and requests draw from the same counter, so a line number names one job or one request,
// never both.
int32_t g_line_counter = 0;
int32_t g_handling = 0;  // nesting of File_HandleMessage; removals inside it are freed after it

// Panes keep the pointer of their status text, so the texts live here, one per pane.
constexpr int32_t kProgressTexts = 8;
struct ProgressText {
  int32_t pane;
  char text[FILE_REQUEST_TEXT];
};
ProgressText g_pane_texts[kProgressTexts];
int32_t g_pane_text_next = 0;
char g_xfer_text[FILE_REQUEST_TEXT];

// A pane that already has a slot gets the same buffer again, so its text changes in place. A new
// pane takes the next slot in turn, and with more than eight panes the oldest slot is overwritten
// while its pane may still point to it.
const char* KeptPaneText(int32_t pane, const char* text) {
  ProgressText* slot = nullptr;
  for (ProgressText& t : g_pane_texts)
    if (t.pane == pane) slot = &t;
  if (!slot) {
    slot = &g_pane_texts[g_pane_text_next];
    g_pane_text_next = (g_pane_text_next + 1) % kProgressTexts;
    slot->pane = pane;
  }
  SafeStrCopy(slot->text, text, sizeof slot->text);
  return slot->text;
}

// ---- What each op does -----------------------------------------------------------------------

enum class Handler { NONE, SINGLE, FIND, LISTING, FIND_SFM, STEPS, SIMPLE_LIST, DIR_LIST, RECORDS, DATA_PORT };

bool In(int32_t op, int32_t lo, int32_t hi) { return op >= lo && op <= hi; }

// Chooses how DispatchProgress reads the progress lines of a job. Some numbers depend on the
// build: op 129 is a simple list with FourMe and a multi-step job otherwise, and op 173 has a
// handler only without FourMe.
Handler HandlerOf(int32_t op) {
  if (op == 0 || op == 32 || op == 33 || op == 34 || In(op, 66, 71)) return Handler::SINGLE;
  if (op == 64 || op == 65) return Handler::FIND;
  if (op == 72) return Handler::LISTING;
  if (op == 73) return Handler::FIND_SFM;
  if (op == 128 || op == 160 || op == 162 || In(op, 164, 172) || In(op, 192, 194) || op == 196)
    return Handler::STEPS;
  if (op == 161 || op == 163) return Handler::SIMPLE_LIST;
  if constexpr (build::FourMe) {
    if (op == 129) return Handler::SIMPLE_LIST;
  } else {
    if (op == 129 || op == 173) return Handler::STEPS;
    if (op == 130) return Handler::SIMPLE_LIST;
  }
  if (op == 195) return Handler::DIR_LIST;
  if (op == 197 || op == 198) return Handler::RECORDS;
  if (op == 199) return Handler::DATA_PORT;
  return Handler::NONE;
}

// The ops for which TransferRouteMsg accepts a route report; for others the report is refused.
bool TakesRoute(int32_t op) {
  if (op == 0 || op == 32 || op == 33 || op == 34 || op == 128 || op == 129 || In(op, 160, 162) ||
      op == 171 || op == 172)
    return true;
  return !build::FourMe && (op == 130 || op == 173);
}

bool ReleasesThumbHold(int32_t op) {
  if (op == 128 || op == 160 || op == 162 || op == 171 || op == 172) return true;
  return !build::FourMe && (op == 129 || op == 173);
}

// Gives a format that takes the server id. Ops below 128 have no cancel command, so CancelByPopup
// then only ends the requests on this side.
const char* CancelCommand(int32_t op) {
  if (op >= 192) return "put File@Access@Cancel#Lx,%d";
  if (op >= 128) return "put File@Transfer@Cancel#Lx,%d";
  return nullptr;
}

// ---- Jobs ------------------------------------------------------------------------------------

bool IsDone(const FileRequest* r) { return r->state >= FILE_REQUEST_DONE; }

// Lets File_RemoveJob find a job by the line of one of its requests as well as by its own.
bool HasRequestLine(const FileJob* job, int32_t line) {
  if (!job->list) return false;
  for (const FileRequest* r = *job->list; r; r = r->next)
    if (r->line == line) return true;
  return false;
}

// A request not yet accepted has server id 0, so callers must pass a positive id or they would
// match such a request.
FileRequest* RequestWithId(const FileJob* job, int32_t id) {
  if (!job->list) return nullptr;
  for (FileRequest* r = *job->list; r; r = r->next)
    if (r->server_id == id) return r;
  return nullptr;
}

// Frees the entries and empties the head. The head variable itself belongs to whoever made the
// list and is not freed.
void FreeRequests(File_RequestList* list) {
  if (!list) return;
  for (FileRequest* r = *list; r;) {
    FileRequest* next = r->next;
    MemFree(r);
    r = next;
  }
  *list = nullptr;
}

// `link` points at the pointer that leads to the current job, so the first job is unlinked in the
// same way as a later one. It moves on only past a job that is kept.
void FreeRemovedJobs() {
  for (FileJob** link = &g_jobs; *link;) {
    FileJob* job = *link;
    if (!job->removed) {
      link = &job->next;
      continue;
    }
    *link = job->next;
    MemFree(job);
  }
}

// c and d often carry addresses of local buffers or of text in the current message, so a receiver
// must copy whatever it wants to keep.
void Post(const FileJob* job, intptr_t c, intptr_t d) {
  DispatchMessage(LMSG_FILESTATUS, job->op, job->line, c, d);
}
// Hands over the list itself, so it has to come before File_RemoveJob, which frees the requests.
void PostList(const FileJob* job) { Post(job, reinterpret_cast<intptr_t>(job->list), 0); }

// The end of a list job in its callback's form.
void CallEnd(const FileJob* job) {
  // A FIND callback learns of the end by a null name and date. Callbacks of other forms are not
  // called here, because their handlers call them directly.
  const FileCallback& cb = job->callback;
  if (cb.form == FileCallback::LIST) cb.list(job->line, job->argument);
  else if (cb.form == FileCallback::FIND) cb.find(job->line, job->argument, nullptr, nullptr);
}

// Takes the op and not the job, so that it can be called after the job is removed. Thumbnails
// resume only if a hold was really in force.
void ReleaseThumbHold(int32_t op) {
  if (!ReleasesThumbHold(op) || ThumbHold != 1) return;
  ThumbHold = 0;
  FMCtrl_ResumeThumbnails();
}

// `idle` means that no request waits for the server. Requests not started yet do not clear it, so
// idle with done < total means there are requests left to start.
void CountRequests(const FileJob* job, int32_t* done, int32_t* total, bool* idle) {
  *done = *total = 0;
  *idle = true;
  if (!job->list) return;
  for (const FileRequest* r = *job->list; r; r = r->next) {
    ++*total;
    if (IsDone(r)) ++*done;
    if (r->state == FILE_REQUEST_SENT || r->state == FILE_REQUEST_ACCEPTED) *idle = false;
  }
}

// Rounds down, so 2 of 3 gives 66 and 100 appears only when all have ended. An empty list gives 0
// instead of a division by zero.
int32_t Percent(int32_t done, int32_t total) { return total > 0 ? done * 100 / total : 0; }

// ---- Texts -----------------------------------------------------------------------------------

// The file name part of a source: after its last '/', else after its ':', else all of it; with
// last_dir the last folder name of a source that ends in '/'.
void FileNameOf(const char* source, bool last_dir, char* out, size_t size) {
  // With last_dir, "MYHOST:/a/b/" gives "b"; without it the same source gives an empty name, since
  // nothing follows the last '/'.
  const size_t n = std::strlen(source);
  if (last_dir && n > 1 && source[n - 1] == '/') {
    size_t start = n - 1;
    while (start > 0 && source[start - 1] != '/' && source[start - 1] != ':') --start;
    Str_CopyBounded(out, source + start, size, n - 1 - start);
    return;
  }
  const char* slash = std::strrchr(source, '/');
  const char* colon = std::strchr(source, ':');
  SafeStrCopy(out, slash ? slash + 1 : colon ? colon + 1 : source, size);
}

void SetResult(FileRequest* r, const char* answer, bool last_dir = false) {
  char name[FILE_REQUEST_TEXT];
  FileNameOf(r->source, last_dir, name, sizeof name);
  const size_t name_length = std::strlen(name);
  // What the name leaves of FILE_RESULT_MAX goes to the answer. The test keeps the unsigned
  // subtraction from wrapping when the name is longer than that.
  const size_t room = name_length < static_cast<size_t>(FILE_RESULT_MAX) ? FILE_RESULT_MAX - name_length : 0;
  char cut[FILE_REQUEST_TEXT];
  Str_CopyBounded(cut, answer, sizeof cut, room);
  // The answer is cut to make room for the name; only a name of nearly the whole result is cut.
  Text_FormatCut(r->result, sizeof r->result, "%s: %s", name, cut);
}

// "Www Mmm dd hh:mm:ss yyyy" as "Mmm.dd.yyyy hh:mm"; a shorter text is given as it stands.
void ListingDate(const char* server_date, char* out, size_t size) {
  // The fixed offsets below reach up to character 23, so a shorter text must not get there. "Thu
  // Jan 02 12:34:56 2014" becomes "Jan.02.2014 12:34".
  if (std::strlen(server_date) < kServerDateLength) {
    SafeStrCopy(out, server_date, size);
    return;
  }
  std::snprintf(out, size, "%.3s.%.2s.%.4s %.5s", server_date + 4, server_date + 8, server_date + 20,
                server_date + 11);
}

// A listing line "<name>,<date>": split at its last comma, so a name with commas stays whole.
bool SplitListing(char* text, char** name, char** date) {
  // Writes a terminator into the text and returns pointers into it, so callers pass a copy that
  // outlives both pointers. Without a comma the text and the outputs are left untouched.
  char* comma = std::strrchr(text, ',');
  if (!comma) return false;
  *comma = '\0';
  *name = text;
  *date = comma + 1;
  return true;
}

// Counts commas plus one, so an empty text has one field.
int32_t FieldCount(const char* text) {
  int32_t n = 1;
  for (const char* p = text; *p; ++p) n += *p == ',';
  return n;
}

// ---- Commands --------------------------------------------------------------------------------

// The two work files of an import ("<first>,<second>"); the second is "" without a comma.
void WorkFiles(const FileRequest* r, char* first, char* second, size_t size) {
  // `size` is the size of both buffers. Without a comma `first` holds the whole work path.
  SafeStrCopy(first, r->work, size);
  char* comma = std::strchr(first, ',');
  second[0] = '\0';
  if (comma) {
    *comma = '\0';
    SafeStrCopy(second, comma + 1, size);
  }
}

// True only while the file exists, so the import steps skip a work file that was never made or is
// already removed.
bool OnThisHost(const char* path) {
  return std::strncmp(path, "MYHOST:", kHostPrefixLength) == 0 && File_Exists(path + kHostPrefixLength);
}

// The "Lx" tag is no line number, so AcceptReply drops the reply and the removal does not affect
// any request.
void RemoveWorkFileLx(const char* path) { Net_SendCommandF("put File@Access@Remove#Lx,%s", path); }

// Puts one image of an import into its register: false when it is not put.
bool PutImportImage(FileRequest* r, const char* work, int32_t reg, bool has_comma) {
  // Register 0 means none was taken. On false nothing is sent, and the caller has to go on to its
  // next step itself because no answer will come.
  if (!has_comma || !OnThisHost(work) || reg < 1) return false;
  // The register part is four characters in both forms: 12 gives "FMEM_012.SF2" and 1234 gives
  // "FMEM1234.SF2". A nonzero parameter selects FMEX.
  const char* bank = r->parameter ? "FMEX" : "FMEM";
  const char* extension = std::strstr(work, ".SFA") ? "SF4" : "SF2";
  if (reg <= 999)
    FileReq_SendCommand(r, "put File@Frame Memory@PutV3#L%d,%s,%s:%s_%03d.%s", r->line, work, r->destination, bank,
                       reg, extension);
  else
    FileReq_SendCommand(r, "put File@Frame Memory@PutV3#L%d,%s,%s:%s%04d.%s", r->line, work, r->destination, bank,
                       reg, extension);
  return true;
}

// Sends the command of the request's step after an OK answer (the request is finished when none
// is sent) and moves it to its next step.
void RunStep(FileRequest* r) {
  // `step` names what to do once the previous command is answered OK. ProcessStep has already set
  // the state to DONE; FileReq_SendCommand turns it back to SENT, so a path that sends nothing
  // leaves the request ended.
  char first[FILE_REQUEST_TEXT], second[FILE_REQUEST_TEXT];
  WorkFiles(r, first, second, sizeof first);
  const bool has_comma = std::strchr(r->work, ',') != nullptr;
  switch (r->step) {
    case 1:
      FileReq_SendCommand(r, "put File@Access@Copy#L%d,%s,%s", r->line, r->work, r->destination);
      r->step = 9;
      return;
    case 2:
    // Sends the same command as step 2, but the number matters before that: a refusal that arrives
    // at step 201 makes ProcessStep send the source unconverted.
    case 201:
      FileReq_SendCommand(r, "put File@Transfer@Transfer#L%d,%s,%s", r->line, r->work, r->destination);
      r->step = 9;
      return;
    case 3:
      FileReq_SendCommand(r, "put File@Frame Memory@PutV3#L%d,%s,%s", r->line, r->work, r->destination);
      r->step = 9;
      return;
    case 4:
      FileReq_SendCommand(r, "put File@Frame Memory@Uncompress#L%d,%s,%s", r->line, r->work, r->destination);
      r->step = 9;
      return;
    // The command that used the work file has succeeded, so the file is removed. With step 0 the
    // next OK sends nothing and the request stays DONE.
    case 9:
      FileReq_SendCommand(r, "put File@Access@Remove#L%d,%s", r->line, r->work);
      r->step = 0;
      return;
    case 101: {
      // The switcher is the second one when the destination names SWR000D002.
      const int32_t switcher = std::strlen(r->destination) >= 10 && r->destination[9] == '2' ? 1 : 0;
      // Both registers are taken now and kept in the request, because the second is used only
      // after the first image has been answered. An image not on this host takes no register.
      r->register_a = OnThisHost(first) ? File_TakeImportRegister(switcher) : 0;
      r->register_b = OnThisHost(second) ? File_TakeImportRegister(switcher) : 0;
      // The next step is set before trying to put the image. If it is put, the answer leads to
      // step 102; if not, control falls through to the second image at once, since no answer would
      // move the request on.
      r->step = 102;
      if (PutImportImage(r, first, r->register_a, has_comma)) return;
    }
      [[fallthrough]];
    case 102:
      r->step = 103;
      if (PutImportImage(r, second, r->register_b, has_comma)) return;
      [[fallthrough]];
    case 103:
      // Both images are dealt with, so the work files go one by one, each removal waiting for its
      // answer. A file that does not exist is passed over without a command.
      r->step = 104;
      if (OnThisHost(first)) {
        FileReq_SendCommand(r, "put File@Access@Remove#L%d,%s", r->line, first);
        return;
      }
      [[fallthrough]];
    case 104:
      // Without a second file no command is sent here, and the request ends with the OK that led
      // to this step.
      r->step = 0;
      if (OnThisHost(second)) FileReq_SendCommand(r, "put File@Access@Remove#L%d,%s", r->line, second);
      return;
    case 111: {
      char sfm[FILE_REQUEST_TEXT];
      SafeStrCopy(sfm, r->work, sizeof sfm);
      const size_t n = std::strlen(sfm);
      // Exchanges the last four characters, so "pic.SFA" gives "pic.SFM". The size passed is what
      // remains of the buffer from that point.
      if (n >= 4) SafeStrCopy(sfm + n - 4, ".SFM", sizeof sfm - (n - 4));
      FileReq_SendCommand(r, "put File@Frame Memory@Uncompress#L%d,%s,%s", r->line, r->work, sfm);
      r->step = 112;
      return;
    }
    case 112: {
      // The removal has to be formatted before `work` is renamed: it deletes the compressed file,
      // while steps 113 and 114 need `work` to name the .SFM file.
      FileReq_SendCommand(r, "put File@Access@Remove#L%d,%s", r->line, r->work);
      const size_t n = std::strlen(r->work);
      if (n >= 4) SafeStrCopy(r->work + n - 4, ".SFM", sizeof r->work - (n - 4));
      r->step = 113;
      return;
    }
    case 113: {
      const size_t n = std::strlen(r->destination);
      // A destination shorter than four characters gets an empty extension, so the pointer never
      // goes before its start. Any extension but the three compared, in capitals, is converted to
      // TGA.
      const char* extension = n >= 4 ? r->destination + n - 4 : "";
      const char* convert = std::strcmp(extension, ".TIF") == 0   ? "SFM2TIF"
                            : std::strcmp(extension, ".BMP") == 0 ? "SFM2BMP"
                            : std::strcmp(extension, ".PNG") == 0 ? "SFM2PNG"
                                                                  : "SFM2TGA";
      FileReq_SendCommand(r, "put File@Frame Memory@%s#L%d,%s,%s", convert, r->line, r->work, r->destination);
      r->step = 114;
      return;
    }
    case 114:
      FileReq_SendCommand(r, "put File@Access@Remove#L%d,%s", r->line, r->work);
      r->step = 0;
      return;
    default:
      return;  // step 0 and any other: the request is finished
  }
}

// The macro engine's temporary register number n - 1 of "mm_reg<nn>" in a path; -1 none.
int32_t MacroTempIndex(const char* path) {
  // The checks run from left to right, so a path that ends early stops at its terminator.
  // "mm_reg07" gives 6 and "mm_reg00" gives -1.
  const char* at = std::strstr(path, "mm_reg");
  if (!at || at[6] < '0' || at[6] > '9' || at[7] < '0' || at[7] > '9') return -1;
  const int32_t n = (at[6] - '0') * 10 + (at[7] - '0');
  return n >= 1 ? n - 1 : -1;
}

// A menu-macro register file that has gone over: a fetched one is taken in by the engine, whose
// refusal fails the request and leaves the register as it was; the transfer copy is removed once
// the request has ended, well or not, so none is left for a later copy to find.
void TakeMacroFile(const FileJob* job, FileRequest* r) {
  if ((job->op != 128 && job->op != 192) || !IsDone(r)) return;
  // The direction follows from the names: .MMR to .tmp was fetched, .tmp to .MMR was sent. Other
  // files are left alone.
  const bool fetched = std::strstr(r->source, ".MMR") && std::strstr(r->destination, ".tmp");
  const bool sent = std::strstr(r->source, ".tmp") && std::strstr(r->destination, ".MMR");
  if (fetched && r->state == FILE_REQUEST_DONE && MenuMacro_TakeTransferred(r->source, r->destination) != 0) {
    char name[FILE_REQUEST_TEXT];
    FileNameOf(r->source, false, name, sizeof name);
    r->state = FILE_REQUEST_FAILED;
    Text_FormatCut(r->result, sizeof r->result, "%s:NG([Error] Transfer Result)", name);
  }
  // Comes after the engine has read the fetched file, because the copy is deleted here. It is done
  // for failed requests too.
  if (fetched || sent) {
    const int32_t index = MacroTempIndex(fetched ? r->destination : r->source);
    if (index >= 0) MenuMacro_RemoveTemp(index);
  }
}

// Passes the job's own list, callback and argument on again so that its remaining requests can be
// started. The first request keeps its line number, by which File_AddJob recognises the list and
// returns the existing job instead of queueing a second one.
void HandBack(FileJob* job) {
  File_RequestList* list = job->list;
  const FileCallback cb = job->callback;
  const intptr_t argument = job->argument;
  if (job->op == 171) File_ImportImageList(list, cb, argument);
#if SW_ME_COUNT == 4
  else if (job->op == 172) File_ExportImageList(list, cb, argument);
#else
  else if (job->op == 129) File_TransferListAlt(list, cb, argument);
  else if (job->op == 172) File_ImportImageListAlt(list, cb, argument);
  else if (job->op == 173) File_ExportImageList(list, cb, argument);
#endif
  else File_TransferList(list, cb, argument);
}

void JobDoneHook() {}

// ---- Progress handlers -----------------------------------------------------------------------

int32_t ProcessStep(FileJob* job, int32_t id, const char* text) {
  // The id may have matched the job itself and not one of its requests; then there is nothing to
  // step.
  FileRequest* r = RequestWithId(job, id);
  if (!r) return -1;
  const char* answer = text;
  // Only the first letter decides: N is a refusal, O is success, and anything else ends the
  // request as OTHER.
  if (text[0] == 'N') {
    if (r->step == 201) {
      // The conversion failed: the file goes over unconverted.
      r->step = 0;
      FileReq_SendCommand(r, "put File@Transfer@Transfer#L%d,%s,%s", r->line, r->source, r->destination);
      answer = "Can't convert file.";
      char line[FILE_REQUEST_TEXT + 32];  // the whole file name, the answer and the line end
      char name[FILE_REQUEST_TEXT];
      FileNameOf(r->source, false, name, sizeof name);
      std::snprintf(line, sizeof line, "%s: %s\n", name, answer);
      AppendPopupText(job->pane, line);
    } else if (std::strstr(text, ".)") && r->retries < kRetries) {
      // The same command goes out again and the request is not counted as ended, so progress and
      // results stay untouched. The count belongs to the whole request, not to one step: three
      // such answers are retried and the fourth fails it.
      ++r->retries;
      Log(2, kLogCategory, "Retry FileXfer (%d times...)", r->retries);
      r->state = FILE_REQUEST_SENT;
      Net_SendCommand(r->last_command);
      return 0;
    } else {
      r->state = FILE_REQUEST_FAILED;
      // At step 9 the command that used the work file has failed, so the step that would have
      // removed it never runs. The import steps below likewise still have their two files.
      if (r->step == 9) RemoveWorkFileLx(r->work);
      if (r->step == 102 || r->step == 103) {
        char first[FILE_REQUEST_TEXT], second[FILE_REQUEST_TEXT];
        WorkFiles(r, first, second, sizeof first);
        if (OnThisHost(first)) RemoveWorkFileLx(first);
        if (OnThisHost(second)) RemoveWorkFileLx(second);
      }
    }
  } else if (text[0] == 'O') {
    // The state must be set first, since RunStep changes it back to SENT when there is another
    // command to send.
    r->state = FILE_REQUEST_DONE;
    RunStep(r);
  } else {
    r->state = FILE_REQUEST_OTHER;
    if (r->step == 9) RemoveWorkFileLx(r->work);
  }
  // Reads the previous result, so it must come before SetResult replaces it. The longer text
  // contains the same words, so the remark survives later answers of this request, even an OK.
  if (std::strstr(r->result, "Can't convert file.")) answer = "Can't convert file. It is not supported version.";
  SetResult(r, answer);
  // RunStep has already moved on: step 102 shows as [1/3], 103 as [2/3] and 104 as [3/3]. A
  // finished request has step 0 and gets no counter.
  if (job->op == 171 && r->step != 0) {
    char stepped[FILE_REQUEST_TEXT];
    // Built in a separate buffer, because r->result is an input and must not be written while it
    // is being read.
    Text_FormatCut(stepped, sizeof stepped, "%s [%d/3]", r->result, r->step - 101);
    SafeStrCopy(r->result, stepped, sizeof r->result);
  }
  // A refused register file shows as the failure it is, in the pane as in the completion.
  TakeMacroFile(job, r);
  const bool any_busy = File_IsBusy(0) != 0;
  // Looks at the state again, because TakeMacroFile may have turned a DONE request into a failed
  // one.
  if (r->state == FILE_REQUEST_FAILED) {
    char line[FILE_REQUEST_TEXT + 2];
    std::snprintf(line, sizeof line, "%s\n", r->result);
    AppendPopupText(job->pane, line);
    if (any_busy) AddXferText(line);
  }
  int32_t done = 0, total = 0;
  bool idle = true;
  CountRequests(job, &done, &total, &idle);
  // While file pages are busy, the pane is updated only if the current page is one of them. The
  // transfer display below is updated whichever page is shown.
  if (!any_busy || File_IsBusy(CurrentPageId))
    SetPopupProgress(job->pane, Percent(done, total), KeptPaneText(job->pane, r->result));
  if (any_busy) {
    SafeStrCopy(g_xfer_text, r->result, sizeof g_xfer_text);
    SetXferProgress(Percent(done, total), g_xfer_text);
  }
  if (done < total) {
    // Op 172 counts as an import only without FourMe, which matches the choice in HandBack.
    const bool import = job->op == 171 || (!build::FourMe && job->op == 172);
    // Other jobs wait until nothing is under way before their next requests are started. An import
    // goes on as soon as one request has gone through all its steps, even while others still wait.
    if (idle || (import && r->state == FILE_REQUEST_DONE)) HandBack(job);
    return 0;
  }
  JobDoneHook();
  // The callback and the message both need the requests, so they come before File_RemoveJob frees
  // them. After that neither `r` nor the list entries may be used.
  CallEnd(job);
  PostList(job);
  if (job->pane) ClosePopup(job->pane);
  const int32_t op = job->op;
  File_RemoveJob(job->line);
  ReleaseThumbHold(op);
  return 0;
}

void SetListState(FileRequest* r, const char* text) {
  r->state = text[0] == 'N' ? FILE_REQUEST_FAILED : text[0] == 'O' ? FILE_REQUEST_DONE : FILE_REQUEST_OTHER;
}

// Each request gets a single answer that ends it, with no retry, no further step and no pane. The
// job ends when the last one is answered.
int32_t OnSimpleList(FileJob* job, int32_t id, const char* text) {
  FileRequest* r = RequestWithId(job, id);
  if (!r) return -1;
  SetListState(r, text);
  SetResult(r, text);
  int32_t done = 0, total = 0;
  bool idle = true;
  CountRequests(job, &done, &total, &idle);
  if (done < total) return 0;
  CallEnd(job);
  PostList(job);
  File_RemoveJob(job->line);
  return 0;
}

// The directory list (195) and the listing with results (72).
int32_t OnDirList(FileJob* job, int32_t id, const char* text, bool listing) {
  FileRequest* r = RequestWithId(job, id);
  if (!r) return -1;
  if (listing && text[0] != 'N' && text[0] != 'O') {
    char copy[NET_LINE_SIZE];
    SafeStrCopy(copy, text, sizeof copy);
    char *name = nullptr, *date = nullptr;
    // An entry is passed on at once and does not change the request's state. A line without a
    // comma falls through and ends the request as OTHER.
    if (SplitListing(copy, &name, &date)) {
      char shown[kDateSize];
      ListingDate(date, shown, sizeof shown);
      Post(job, reinterpret_cast<intptr_t>(name), reinterpret_cast<intptr_t>(shown));
      return 0;
    }
  }
  SetListState(r, text);
  // Folder sources may end in '/', so the last folder name is shown instead of an empty one.
  SetResult(r, text, true);
  if (r->state == FILE_REQUEST_FAILED) {
    char line[FILE_REQUEST_TEXT + 2];
    std::snprintf(line, sizeof line, "%s\n", r->result);
    AppendPopupText(job->pane, line);
  }
  int32_t done = 0, total = 0;
  bool idle = true;
  CountRequests(job, &done, &total, &idle);
  SetPopupProgress(job->pane, Percent(done, total), listing ? "" : KeptPaneText(job->pane, r->result));
  if (done < total) return 0;
  // A listing has already delivered its entries one by one, so its end sends neither the callback
  // nor the list.
  if (!listing) {
    CallEnd(job);
    PostList(job);
  }
  if (job->pane) ClosePopup(job->pane);
  File_RemoveJob(job->line);
  return 0;
}

// The first reply ends the job, whatever it says. `text` belongs to the message being handled, so
// the callback must copy what it keeps.
void OnSingleReply(FileJob* job, const char* text) {
  if (job->callback.form == FileCallback::REPLY) job->callback.reply(job->line, job->argument, text);
  Post(job, reinterpret_cast<intptr_t>(text), 0);
  File_RemoveJob(job->line);
}

void OnFindProgress(FileJob* job, const char* text) {
  char copy[NET_LINE_SIZE];
  // SplitListing writes into its text, and the message has to stay intact.
  SafeStrCopy(copy, text, sizeof copy);
  char *name = nullptr, *date = nullptr;
  const bool entry = SplitListing(copy, &name, &date);
  const FileCallback& cb = job->callback;
  // A line with a comma is an entry and leaves the job running; a line without one is the end of
  // the search.
  if (entry) {
    char shown[kDateSize];
    ListingDate(date, shown, sizeof shown);
    if (cb.form == FileCallback::FIND) cb.find(job->line, job->argument, name, shown);
    Post(job, reinterpret_cast<intptr_t>(name), reinterpret_cast<intptr_t>(shown));
    return;
  }
  // A null name and date tell the callback that no more entries follow.
  if (cb.form == FileCallback::FIND) cb.find(job->line, job->argument, nullptr, nullptr);
  DispatchMessage(LMSG_FILEJOBEND, job->op, job->line, 0, 0);
  File_RemoveJob(job->line);
}

void OnFindSfmProgress(FileJob* job, const char* text) {
  const FileCallback& cb = job->callback;
  // Seven fields are one entry, passed on unsplit. Any other count ends the job, and that text
  // itself is not passed on.
  if (FieldCount(text) == kSfmFields) {
    if (cb.form == FileCallback::FIND) cb.find(job->line, job->argument, text, nullptr);
    Post(job, reinterpret_cast<intptr_t>(text), 0);
    return;
  }
  if (cb.form == FileCallback::FIND) cb.find(job->line, job->argument, nullptr, nullptr);
  File_RemoveJob(job->line);
}

// The closing line also reaches the callback and the message, so receivers must expect a last text
// that does not have six fields.
void OnRecordProgress(FileJob* job, const char* text) {
  if (job->callback.form == FileCallback::RECORD) job->callback.record(text);
  Post(job, reinterpret_cast<intptr_t>(text), 0);
  if (FieldCount(text) != kRecordFields) File_RemoveJob(job->line);
}

// ---- Messages --------------------------------------------------------------------------------

// A line or server id of 1 .. INT32_MAX; "Lx" and other texts are quietly no number.
bool PositiveNumber(const char* text, int32_t* out) { return Num_Read(nullptr, text, 1, INT32_MAX, out); }

int32_t AcceptReply(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[2];
  if (!listener::SplitExactly(value, buffer, f, 2)) return -1;
  int32_t line = 0, id = 0;
  // "Lx" answers a command whose reply is not followed.
  if (f[0][0] != 'L' || !PositiveNumber(f[0] + 1, &line) || !PositiveNumber(f[1], &id)) return -1;
  for (FileJob* job = g_jobs; job; job = job->next) {
    if (job->removed) continue;
    if (job->line == line) job->server_id = id;
    if (!job->list) continue;
    for (FileRequest* r = *job->list; r; r = r->next) {
      if (r->line != line) continue;
      // A request that has ended keeps its end: a late or repeated acceptance would reopen it,
      // and its job would never end.
      if (!IsDone(r)) {
        r->server_id = id;
        r->state = FILE_REQUEST_ACCEPTED;
      }
      break;
    }
  }
  // A line that belongs to no live job is no error, as the job may have been removed before the
  // acceptance came.
  return 0;
}

// Splits only at the first comma, because the rest may hold commas of its own: "345,a,b" gives id
// 345 and the text "a,b".
int32_t DispatchProgress(const char* value) {
  const char* comma = std::strchr(value, ',');
  if (!comma) return -1;
  // Sixteen bytes hold the ten digits of INT32_MAX with room to spare.
  char number[16];
  Str_CopyBounded(number, value, sizeof number, static_cast<size_t>(comma - value));
  int32_t id = 0;
  if (!PositiveNumber(number, &id)) return -1;
  FileJob* job = File_FindJob(id);
  if (!job) return -1;
  const char* text = comma + 1;
  switch (HandlerOf(job->op)) {
    case Handler::SINGLE: OnSingleReply(job, text); return 0;
    case Handler::FIND: OnFindProgress(job, text); return 0;
    case Handler::LISTING: return OnDirList(job, id, text, true);
    case Handler::FIND_SFM: OnFindSfmProgress(job, text); return 0;
    case Handler::STEPS: return ProcessStep(job, id, text);
    case Handler::SIMPLE_LIST: return OnSimpleList(job, id, text);
    case Handler::DIR_LIST: return OnDirList(job, id, text, false);
    case Handler::RECORDS: OnRecordProgress(job, text); return 0;
    // A data-port test gets its result through DataPortStatusMsg, so a progress line for it is
    // ignored and leaves the job waiting.
    case Handler::DATA_PORT:
    case Handler::NONE: return 0;
  }
  return 0;
}

// The first field is the server id and the third the route: 0 is direct and 1 is through the data
// port. The second is not used.
int32_t TransferRouteMsg(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (!listener::SplitExactly(value, buffer, f, 3)) return -1;
  int32_t id = 0, route = 0;
  if (!PositiveNumber(f[0], &id)) return -1;
  FileJob* job = File_FindJob(id);
  if (!job || !TakesRoute(job->op)) return -1;
  // `route` is compared only after Num_Read has accepted it. An unreadable route gives state -1,
  // which is still passed to the displays.
  const int32_t state =
      !Num_Read(nullptr, f[2], 0, 1, &route) ? -1 : route == 0 ? kPaneStateDirect : kPaneStateDataPort;
  if (job->pane) SetPopupState(job->pane, state);
  if (File_IsBusy(0)) SetXferState(job->pane, state);
  return 0;
}

int32_t DataPortStatusMsg(const char* path, const char* value) {
  // The acceptance and the result arrive under the same path. An acceptance starts with its line
  // tag 'L', a result with the server id.
  if (value[0] == 'L') return AcceptReply(value);
  char buffer[NET_LINE_SIZE];
  char* f[2];
  if (!listener::SplitExactly(value, buffer, f, 2)) return -1;
  int32_t id = 0;
  if (!PositiveNumber(f[0], &id)) return -1;
  FileJob* job = File_FindJob(id);
  if (!job || job->op != FILE_OP_DATA_PORT) return -1;
  char path_copy[NET_LINE_SIZE];
  // The path is split in a copy, so the callback receives it whole.
  SafeStrCopy(path_copy, path, sizeof path_copy);
  char* parts[5];
  if (Split_Path(path_copy, parts, 5) != 4) return -1;
  if (job->callback.form == FileCallback::CHECK) job->callback.check(path, value, job->argument);
  // One status ends the test; a later one with the same id finds no job.
  File_RemoveJob(job->line);
  return 0;
}

// Called with a nonzero pane, so jobs without a pane never match. Only the first live job of the
// pane is cancelled.
void CancelByPopup(int32_t pane) {
  FileJob* job = nullptr;
  for (FileJob* j = g_jobs; j && !job; j = j->next)
    if (!j->removed && j->pane == pane) job = j;
  if (!job) return;
  Log(2, kLogCategory, "[Cancel] is selected. (L%d)", job->line);
  const char* cancel = CancelCommand(job->op);
  if (job->list) {
    for (FileRequest* r = *job->list; r; r = r->next) {
      // Only an accepted request has a server id to cancel by. One that was merely sent is just
      // marked as ended here.
      if (cancel && r->state == FILE_REQUEST_ACCEPTED) Net_SendCommandF(cancel, r->server_id);
      // Requests that ended before the cancel keep their state and result, so the receiver can
      // tell them from the cancelled ones.
      if (IsDone(r)) continue;
      r->state = FILE_REQUEST_OTHER;
      char name[FILE_REQUEST_TEXT];
      const char* slash = std::strrchr(r->source, '/');
      SafeStrCopy(name, slash ? slash + 1 : r->source, sizeof name);
      Text_FormatCut(r->result, sizeof r->result, "%s: Canceled", name);
    }
  }
  JobDoneHook();
  CallEnd(job);
  PostList(job);
  // The op is read before the job is removed, because outside File_HandleMessage the removal frees
  // the job at once.
  const int32_t op = job->op;
  File_RemoveJob(job->line);
  ReleaseThumbHold(op);
}

// ---- Data ports ------------------------------------------------------------------------------

bool IsFrameMemoryFile(const char* path, bool dotless_counts) {
  // Looks for the extension anywhere in the path, in capitals only. With dotless_counts a path
  // without any '.' counts as well.
  for (const char* extension : {".SFM", ".SF2", ".SFA", ".SF4", ".SFT"})
    if (std::strstr(path, extension)) return true;
  return dotless_counts && !std::strchr(path, '.');
}

// "SWR000D002" gives "002"; a text without a 'D' gives null.
const char* AfterLastD(const char* text) {
  const char* d = std::strrchr(text, 'D');
  return d ? d + 1 : nullptr;
}

// The file goes through the first active switcher's data port.
bool ThroughDataPort(const char* path, bool whole_path_unit) {
  // True only if the path names a frame-memory file on a switcher and that switcher passes all the
  // tests at the end. With "SWR000D001:FMEM_012.SFM" the unit is "SWR000D001", and "001" is
  // compared with the same part of each record's id.
  if (!path || !IsFrameMemoryFile(path, whole_path_unit)) return false;
  char unit[FILE_REQUEST_TEXT];
  const char* slash = std::strrchr(path, '/');
  const char* colon = std::strchr(path, ':');
  if (slash) Str_CopyBounded(unit, path, sizeof unit, static_cast<size_t>(slash - path));
  else if (colon) Str_CopyBounded(unit, path, sizeof unit, static_cast<size_t>(colon - path));
  else if (whole_path_unit && !std::strchr(path, '.')) SafeStrCopy(unit, path, sizeof unit);
  else return false;
  if (!std::strstr(unit, "SWR")) return false;
  const char* number = AfterLastD(unit);
  if (!number) return false;
  // The loop also indexes the port status, so it stops at SWR_DATA_PORTS even when there are more
  // records.
  const int32_t count = SwrRecordCount < SWR_DATA_PORTS ? SwrRecordCount : SWR_DATA_PORTS;
  for (int32_t i = 0; i < count; ++i) {
    const char* own = AfterLastD(SwrRecords[i].id);
    if (!own || std::strcmp(own, number) != 0) continue;
    // The first record with the same number decides. It must be the first active switcher, its
    // port status must be 1, and its setting must have at least one of the low seven bits set.
    const bool first_active = ActiveSwrCount >= 1 && ActiveSwr[0] == &SwrRecords[i];
    // Only the first two records have their setting read; a later one gets 0 and so never uses the
    // port.
    const int32_t port_word = i < 2 ? FmDataPortSetting[i] : 0;
    return first_active && SwrDataPortStatus[i] == 1 && (port_word & kDataPortBits) != 0;
  }
  return false;
}

// ---- The waiting copy ------------------------------------------------------------------------

struct CopyWaitState {
  int32_t waiting;
  int32_t result;
};

// `argument` points at the state on File_CopyWait's stack. Clearing `waiting` ends its loop; a
// missing text or one that does not start with "OK" counts as a failure.
int32_t CopyWaitDone(int32_t, intptr_t argument, const char* text) {
  auto* state = reinterpret_cast<CopyWaitState*>(argument);
  state->result = text && std::strncmp(text, "OK", 2) == 0 ? 0 : -1;
  state->waiting = 0;
  return 0;
}

}  // namespace

// ---- Request lists -------------------------------------------------------------------------------

int32_t File_CheckPath(const char* path) {
  if (!path) return -1;
  // A comma would add a field to the commands, whose arguments are separated by commas. The bytes
  // are read as unsigned, because a signed char of 0x80 or more would compare below 0x20 and be
  // refused. An empty path passes.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(path); *p; ++p) {
    if (*p == ',' || *p < 0x20 || *p == 0x7F) {
      Log(5, kLogCategory, "file path refused: a comma or a control character at %d",
          static_cast<int>(reinterpret_cast<const char*>(p) - path));
      return -1;
    }
  }
  return 0;
}

// The finished text is kept in the request so that ProcessStep can send the same command again on
// a retry. The SENT state also makes CountRequests see the job as not idle.
int32_t FileReq_SendCommand(FileRequest* r, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(r->last_command, sizeof r->last_command, format, args);
  va_end(args);
  r->state = FILE_REQUEST_SENT;
  return Net_SendCommand(r->last_command);
}

int32_t FileReq_End(FileRequest* r, int32_t state, const char* answer) {
  // Only end states are accepted, so this cannot put a request back among those still to be done.
  if (!r || state < FILE_REQUEST_DONE) return -1;
  r->state = state;
  SetResult(r, answer ? answer : "");
  return 0;
}

int32_t FileReq_AddWithParam(File_RequestList* list, const char* source, const char* destination,
                             int32_t parameter) {
  if (!list || File_CheckPath(source) != 0 || File_CheckPath(destination) != 0) return -1;
  // A path that is too long is refused and not cut, because a cut path would name a different
  // file.
  for (const char* path : {source, destination})
    if (std::strlen(path) >= static_cast<size_t>(FILE_REQUEST_TEXT)) {
      Log(5, kLogCategory, "FileReq_Add: [%.160s...] is longer than %d characters; not added", path,
          FILE_REQUEST_TEXT - 1);
      return -1;
    }
  auto* r = static_cast<FileRequest*>(MemCalloc(1, sizeof(FileRequest)));
  if (!r) {
    Log(5, kLogCategory, "FileReq_Add: alloc error");
    return -1;
  }
  SafeStrCopy(r->source, source, sizeof r->source);
  SafeStrCopy(r->destination, destination, sizeof r->destination);
  r->parameter = parameter;
  // Appends at the end, so the list keeps the order in which requests were added.
  FileRequest** tail = list;
  while (*tail) tail = &(*tail)->next;
  *tail = r;
  return 0;
}

int32_t FileReq_Add(File_RequestList* list, const char* source, const char* destination) {
  return FileReq_AddWithParam(list, source, destination, 0);
}

// Removes only the first request with both paths equal; further duplicates stay. Finding none is
// no error.
int32_t FileReq_Remove(File_RequestList* list, const char* source, const char* destination) {
  if (!list || !source || !destination) return 0;
  for (FileRequest** link = list; *link; link = &(*link)->next) {
    FileRequest* r = *link;
    if (std::strcmp(r->source, source) != 0 || std::strcmp(r->destination, destination) != 0) continue;
    *link = r->next;
    MemFree(r);
    break;
  }
  return 0;
}

int32_t FileReq_FreeList(File_RequestList* list) {
  FreeRequests(list);
  return 0;
}

// ---- Jobs ----------------------------------------------------------------------------------------

FileJob* File_AddJob(int32_t op, File_RequestList* list, FileCallback callback, intptr_t argument) {
  if (g_line_counter == 0) g_line_counter = 1;
  if (list) {
    // Numbers already given are kept, so a list handed in again numbers only the requests added
    // since.
    for (FileRequest* r = *list; r; r = r->next)
      if (r->line == 0) r->line = g_line_counter++;
  }
  // A list whose first request has the same line as that of a live job is the same list, so that
  // job is returned unchanged: the op, callback and argument of this call are not stored.
  if (list && *list) {
    for (FileJob* job = g_jobs; job; job = job->next)
      if (!job->removed && job->list && *job->list && (*job->list)->line == (*list)->line) return job;
  }
  auto* job = static_cast<FileJob*>(MemCalloc(1, sizeof(FileJob)));
  if (!job) {
    Log(5, kLogCategory, "File_AddJob: alloc error");
    return nullptr;
  }
  job->line = g_line_counter++;
  job->op = op;
  // The job keeps the address of the caller's list head, so the head must stay valid until the job
  // is removed.
  job->list = list;
  job->callback = callback;
  job->argument = argument;
  FileJob** tail = &g_jobs;
  while (*tail) tail = &(*tail)->next;
  *tail = job;
  // Counted up once per new job and down once in File_RemoveJob, so the two must stay paired.
  FileCounterUp();
  Log(1, kLogCategory, "file queue is added. (L%d)", job->line);
  return job;
}

// Takes the line of the job or of one of its requests. A job already marked is not found again, so
// a second call does nothing and the counter goes down only once.
int32_t File_RemoveJob(int32_t line) {
  FileJob* job = nullptr;
  for (FileJob* j = g_jobs; j && !job; j = j->next)
    if (!j->removed && (j->line == line || HasRequestLine(j, line))) job = j;
  if (!job) return 0;
  FileCounterDown();
  Log(1, kLogCategory, "file queue is removed. (L%d)", job->line);
  // The requests are freed at once and the caller's list becomes empty, even when the job itself
  // is kept until the message has been handled.
  FreeRequests(job->list);
  // While a message is being handled the job may still be in use: it is freed after it.
  job->removed = 1;
  if (g_handling == 0) FreeRemovedJobs();
  return 0;
}

int32_t File_DropJob(int32_t line) { return File_RemoveJob(line); }

FileJob* File_FindJob(int32_t server_id) {
  // Id 0 belongs to whatever the server has not accepted yet, so it must not match.
  if (server_id <= 0) return nullptr;
  for (FileJob* job = g_jobs; job; job = job->next)
    if (!job->removed && (job->server_id == server_id || RequestWithId(job, server_id))) return job;
  return nullptr;
}

FileJob* File_FindJobByLine(int32_t line) {
  for (FileJob* job = g_jobs; job; job = job->next)
    if (!job->removed && job->line == line) return job;
  return nullptr;
}

// Only removed jobs at the front are skipped. Whoever walks on through `next` has to test
// `removed` again.
FileJob* File_FirstJob() {
  FileJob* job = g_jobs;
  while (job && job->removed) job = job->next;
  return job;
}

int32_t File_CancelTransfer(int32_t line) {
  Log(1, kLogCategory, "File_CancelTransfer(%d) called.", line);
  const FileJob* job = File_FindJobByLine(line);
  // Only asks the server to stop: the job stays queued, and without a server id nothing is sent.
  // The "Lx" tag keeps the reply from being matched to a line.
  if (job && job->server_id) Net_SendCommandF("put File@Transfer@Cancel#Lx,%d", job->server_id);
  return 0;
}

int32_t File_CopyWait(const char* local_path, const char* unit_path, const char* unit) {
  if (!local_path || !unit_path || !unit) return -1;
  char source[FILE_REQUEST_TEXT], destination[FILE_REQUEST_TEXT];
  if (Text_Format(source, sizeof source, "copy source", "MYHOST:%s", local_path) < 0 ||
      Text_Format(destination, sizeof destination, "copy destination", "%s:%s", unit, unit_path) < 0)
    return -1;
  // Starts out as failed. The callback writes to this local variable, so the job must not outlive
  // this function.
  CopyWaitState state = {1, -1};
  const int32_t line = File_TransferFile(source, destination, CopyWaitDone, reinterpret_cast<intptr_t>(&state));
  if (line < 0) return -1;
  const uint32_t start = Clock_Ticks();
  uint32_t mark = start;
  while (state.waiting) {
    // The unsigned difference stays right when the tick counter wraps around during the wait.
    if (Clock_Ticks() - start >= FILE_COPY_WAIT_MS) {
      // The answer does not come: the copy is cancelled and its job goes, so a late answer finds
      // nothing to call.
      Log(2, kLogCategory, "File_CopyWait: no answer for %s (L%d)", destination, line);
      // Has to come before the removal, since the cancel looks up the server id in the live job.
      File_CancelTransfer(line);
      File_RemoveJob(line);
      return -1;
    }
    // The loop does the network work itself while it waits: it polls for input and sends what is
    // pending, since the caller is held here until the answer or the time limit.
    App_PacePass(&mark);
    NetPoll();
    send_client_command();
    send_client_bincommand();
  }
  return state.result;
}

int32_t File_CheckFmDataPort(const char* path) {
  // Writes the hold in both cases, so a path that does not use the port clears an earlier hold.
  ThumbHold = ThroughDataPort(path, true) ? 1 : 0;
  return ThumbHold;
}

int32_t File_FmPortState(const char* path, int32_t pane) {
  // Passes false, so a path without an extension counts as direct here, while File_FmPortXferState
  // passes true and accepts a bare unit.
  return SetPopupState(pane, ThroughDataPort(path, false) ? kPaneStateDataPort : kPaneStateDirect);
}

int32_t File_FmPortXferState(const char* path, int32_t pane) {
  return SetXferState(pane, ThroughDataPort(path, true) ? kPaneStateDataPort : kPaneStateDirect);
}

int32_t File_HandleMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // A callback may lead back into this function, so the depth is counted and not just flagged.
  // Jobs removed at any depth stay allocated until the outermost call is done with them.
  ++g_handling;
  // Here `a` is the id of the pane that was closed; for an item it leads to the path instead.
  if (code == LMSG_PANEQUIT && a != 0) {
    CancelByPopup(static_cast<int32_t>(a));
  } else if (code == MSG_ITEM && a != 0) {
    const char* path = ItemPath(a);
    const char* value = ItemValue(b);
    if (HasPrefix(path, "File@Transfer@") || HasPrefix(path, "File@Access@") ||
        HasPrefix(path, "File@Frame Memory@")) {
      // The same prefixes carry both kinds of message: a path with "@Status" brings progress, any
      // other the acceptance of a command.
      if (std::strstr(path, "@Status")) DispatchProgress(value);
      else AcceptReply(value);
    } else if (HasPrefix(path, "File@Status@FM Data Port Status@")) {
      DataPortStatusMsg(path, value);
    } else if (HasPrefix(path, "FILEXFER@Transfer Route")) {
      TransferRouteMsg(value);
    }
  }
  // Every branch must come through here. An early return would leave the depth above zero, and
  // removed jobs would never be freed again.
  if (--g_handling == 0) FreeRemovedJobs();
  return 0;
}
