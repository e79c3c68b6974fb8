// Frame-memory thumbnails: fetching the registers' SFT files from the first active switcher,
// turning them into BMP files, keeping half-size surfaces, retrying failures and choosing which
// pending thumbnails to fetch first.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/platform/path_root.h"
#include "kit/draw.h"
#include "framememory/framememory.h"

// Fetches register thumbnails for two banks that share the same code, each described by one kBanks
// entry. Request starts a transfer or leaves the register pending, Done turns the arrived file
// into a BMP and a half-size surface, and FMCtrl_ScheduleThumbnails takes up pending registers
// once a bank's running count has dropped to zero. The banks share one limit on running fetches.
// The fetch handle kept in a register ties a completion to its request: Delete clears it, and Done
// then discards the late file.
const char* const FM_THUMBNAIL_DIR = build::FourMe ? "/mnt/sys/FrameMemory/" : "/var/tmp/FrameMemory/";
int32_t ThumbGetting = 0;
int32_t ThumbGetting2 = 0;

namespace {

constexpr int32_t kLogCategory = 22;
constexpr size_t kPathSize = 160;
constexpr long kSftHeader = 64;        // the SFT header is skipped unread; a BMP file follows it
constexpr size_t kCopyPiece = 256;
constexpr int32_t kLastThreeDigitNumber = 999;
constexpr int32_t kClasses = 5;        // middle frames (main), main stills, middle frames (sub), sub stills, other frames

// Full-size picture last loaded for each bank. Thumbnail frees it before loading the next one, so
// a caller's pointer lasts at most until the next mode 0 load of that bank.
SDL_Surface* g_full[FM_BANKS] = {nullptr, nullptr};

struct Bank {
  int32_t index;
  const char* unit_prefix;   // the switcher's file names
  const char* local_prefix;  // the local copies
  const char* counter_name;
  int32_t* count;
  FileReplyCallback done;
};
const Bank kBanks[FM_BANKS] = {
    {0, "FMEM", "FM_", "ThumbGetting", &ThumbGetting, FMCtrl_ThumbnailDone},
    {1, "FMEX", "FX_", "ThumbGetting2", &ThumbGetting2, FMCtrl2_ThumbnailDone},
};

FmRegister* Reg(int32_t bank, intptr_t n) {
  // The index is checked at full intptr_t width, because Done passes the callback argument on
  // before narrowing it. A bank without a register table gives null too.
  if (n < 0 || n >= SYS_FmemRegMax || !FmRegisterTable[bank]) return nullptr;
  return &FmRegisterTable[bank][n];
}

int32_t RegisterId(int32_t bank, int32_t n) { return bank * FM_BANK2_BASE + n; }

// "MYHOST:<folder>FM_0999.SFT" and the like; number = register index + 1.
void LocalFile(char* out, size_t size, const Bank& b, int32_t n, const char* extension, bool host) {
  std::snprintf(out, size, "%s%s%s%04d.%s", host ? "MYHOST:" : "", FM_THUMBNAIL_DIR, b.local_prefix, n + 1,
                extension);
}

void RemoveFile(const char* path) {
  Log(1, kLogCategory, "remove %s", path);
  std::remove(DevicePath(path).c_str());
}

// Bytes 64 to the end of the SFT file become the BMP file.
bool CopyBmp(const char* sft, const char* bmp) {
  FILE* in = std::fopen(DevicePath(sft).c_str(), "rb");
  if (!in) return false;
  FILE* out = std::fopen(DevicePath(bmp).c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  bool ok = std::fseek(in, kSftHeader, SEEK_SET) == 0;
  char piece[kCopyPiece];
  for (size_t got; ok && (got = std::fread(piece, 1, sizeof piece, in)) > 0;)
    ok = std::fwrite(piece, 1, got, out) == got;
  std::fclose(in);
  // Buffered bytes may reach the disk only at the close, so a full disk can show up here first and
  // has to count as a failed copy.
  if (std::fclose(out) != 0) ok = false;
  return ok;
}

int32_t Request(const Bank& b, int32_t n) {
  FmRegister* r = Reg(b.index, n);
  if (ActiveSwrCount < 1 || !ActiveSwr[0] || !r) return -1;
  // FM_THUMB_FETCHES covers both banks together. At the limit, or while one of the three flags
  // holds fetching back, control falls through to the pending mark and the result is 1.
  if (ThumbGetting + ThumbGetting2 < FM_THUMB_FETCHES && UnnecessaryThumbnail == 0 && ThumbHold != 1 &&
      GL_FMRec == 0) {
    char source[kPathSize], target[kPathSize];
    const int32_t number = n + 1;
    // Up to three digits follow an underscore, and a fourth digit takes its place, so the length
    // stays the same: index 11 gives FMEM_012.SFT, index 999 gives FMEM1000.SFT.
    if (number <= kLastThreeDigitNumber)
      std::snprintf(source, sizeof source, "%s:%s_%03d.SFT", ActiveSwr[0]->id, b.unit_prefix, number);
    else
      std::snprintf(source, sizeof source, "%s:%s%04d.SFT", ActiveSwr[0]->id, b.unit_prefix, number);
    LocalFile(target, sizeof target, b, n, "SFT", true);
    const int32_t handle = File_FetchThumbnail(source, target, b.done, n);
    // A fetch that did not start (handle 0 or -1) leaves the register pending and uncounted: no
    // completion would ever come to bring the count down, and thirty such would stop every fetch.
    if (handle > 0) {
      r->fetch_handle = handle;
      ++*b.count;
      Log(1, kLogCategory, "++%s = %d", b.counter_name, *b.count);
      return 0;
    }
  }
  r->pending = 1;
  return 1;
}

int32_t Done(const Bank& b, int32_t handle, intptr_t n, const char* result) {
  // The slot is given back before any check, so a completion for a dropped thumbnail or an index
  // out of range still lowers the count that Request raised.
  --*b.count;
  FmRegister* r = Reg(b.index, n);
  if (!r) return -1;
  const int32_t index = static_cast<int32_t>(n);
  Log(1, kLogCategory, "--%s (A) = %d", b.counter_name, *b.count);
  // With the last running fetch of this bank finished, the next batch starts here, before this
  // result is handled; the other bank may still have fetches running.
  if (*b.count < 1) {
    *b.count = 0;
    FMCtrl_ScheduleThumbnails();
  }
  char sft[kPathSize], bmp[kPathSize];
  LocalFile(sft, sizeof sft, b, index, "SFT", false);
  LocalFile(bmp, sizeof bmp, b, index, "BMP", false);
  if (r->fetch_handle != handle) {
    // The thumbnail was dropped while its fetch ran.
    Log(1, kLogCategory, "...but, not find filelabel...");
    RemoveFile(sft);
    return -1;
  }
  r->fetch_handle = 0;
  const char outcome = result ? result[0] : '\0';
  // Result O needs the copy to a BMP first; C goes straight to loading the BMP already under that
  // name. Anything else, a null result included, is a failure.
  bool failed = outcome != 'O' && outcome != 'C';
  if (outcome == 'O') failed = !CopyBmp(sft, bmp);
  if (!failed) {
    // The old surface goes before the load, so after a failed load the register has no thumbnail
    // rather than an outdated one.
    if (r->thumbnail) SDL_FreeSurface(r->thumbnail);
    r->thumbnail = nullptr;
    SDL_Surface* full = Image_LoadBMP(bmp);
    if (full) {
      r->thumbnail = Surface_MakeHalf(full);
      SDL_FreeSurface(full);
    }
    if (r->thumbnail) {
      r->retries = 0;
      DispatchMessage(LMSG_FMCTRLCHANGE, RegisterId(b.index, index), FM_CHANGE_THUMBNAIL, b.index, 0);
    } else {
      failed = true;
    }
  }
  if (failed) {
    // Failures add up until a thumbnail loads or Delete resets them. Request may just mark the
    // register pending here, in which case a later scheduling run carries on with the same tally.
    ++r->retries;
    if (r->retries < FM_THUMB_TRIES) {
      Log(9, kLogCategory, "retry thumbnail get... (%d times)", r->retries);
      Request(b, index);
    } else {
      Log(9, kLogCategory, "### GIVE UP THUMBNAIL ###");
    }
  }
  RemoveFile(sft);
  return 0;
}

SDL_Surface* Thumbnail(const Bank& b, int32_t n, int32_t mode) {
  const FmRegister* r = Reg(b.index, n);
  if (!r || !r->thumbnail) return nullptr;
  if (mode == 1) return r->thumbnail;
  if (mode != 0) return nullptr;
  if (g_full[b.index]) SDL_FreeSurface(g_full[b.index]);
  char bmp[kPathSize];
  LocalFile(bmp, sizeof bmp, b, n, "BMP", false);
  g_full[b.index] = Image_LoadBMP(bmp);
  return g_full[b.index];
}

int32_t Delete(const Bank& b, int32_t n, const char* name) {
  Log(1, kLogCategory, "%s(%d) called", name, n);
  FmRegister* r = Reg(b.index, n);
  if (!r) return 0;
  r->pending = 0;
  r->retries = 0;
  if (r->fetch_handle) {
    // The count goes down when the completion arrives, which then finds no handle.
    File_CancelTransfer(r->fetch_handle);
    r->fetch_handle = 0;
  }
  if (r->thumbnail) {
    SDL_FreeSurface(r->thumbnail);
    r->thumbnail = nullptr;
    char bmp[kPathSize];
    LocalFile(bmp, sizeof bmp, b, n, "BMP", false);
    RemoveFile(bmp);
  }
  return 0;
}

// Candidates of one scheduling run: per bank and class at most FM_THUMB_FETCHES register indexes.
struct Candidates {
  int32_t index[FM_BANKS][kClasses][FM_THUMB_FETCHES];
  int32_t count[FM_BANKS][kClasses];
  void Add(int32_t bank, int32_t cls, int32_t n) {
    // A full class drops further indexes; those registers stay pending for a later run.
    if (count[bank][cls] < FM_THUMB_FETCHES) index[bank][cls][count[bank][cls]++] = n;
  }
};

void CollectCandidates(int32_t bank, Candidates* c) {
  for (int32_t n = 0; n < SYS_FmemRegMax; ++n) {
    FmRegister* r = Reg(bank, n);
    if (!r || !r->pending) continue;
    const bool main = r->name[0] == 'M';
    const int32_t clip = FMCtrl_ClipOfFile(r->name);
    if (clip < 0) {
      c->Add(bank, main ? 1 : 3, n);
      continue;
    }
    const int32_t middle = FMCtrl_GetClipMiddleReg(clip, main ? 0 : 1);
    if (middle < 0) continue;
    // The middle frame may lie in the other bank. The second bank then passes the frame over,
    // while the first still offers it as an ordinary frame of class 4.
    const bool middle_in_bank = (middle >= FM_BANK2_BASE) == (bank == 1);
    if (bank == 1 && !middle_in_bank) continue;
    if (middle_in_bank) {
      const int32_t middle_index = middle - bank * FM_BANK2_BASE;
      FmRegister* m = Reg(bank, middle_index);
      // The pending frames of a clip lead to the same middle register. The mark lets it in once,
      // and also keeps it out of class 4 when the loop comes to that register itself.
      if (m && m->pending && !m->scheduled) {
        m->scheduled = 1;
        c->Add(bank, main ? 0 : 2, middle_index);
      }
    }
    if (!r->scheduled) c->Add(bank, 4, n);
  }
}

}  // namespace

int32_t FMCtrl_RequestThumbnail(int32_t n) { return Request(kBanks[0], n); }
int32_t FMCtrl2_RequestThumbnail(int32_t n) { return Request(kBanks[1], n); }
int32_t FMCtrl_ThumbnailDone(int32_t handle, intptr_t n, const char* result) { return Done(kBanks[0], handle, n, result); }
int32_t FMCtrl2_ThumbnailDone(int32_t handle, intptr_t n, const char* result) { return Done(kBanks[1], handle, n, result); }

int32_t FMCtrl_ScheduleThumbnails() {
  for (int32_t bank = 0; bank < FM_BANKS; ++bank)
    for (int32_t n = 0; n < SYS_FmemRegMax && FmRegisterTable[bank]; ++n) FmRegisterTable[bank][n].scheduled = 0;
  Candidates c = {};
  for (int32_t bank = 0; bank < FM_BANKS; ++bank) CollectCandidates(bank, &c);
  // One class per run: the first that has a candidate in either bank.
  for (int32_t cls = 0; cls < kClasses; ++cls) {
    if (c.count[0][cls] == 0 && c.count[1][cls] == 0) continue;
    for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
      for (int32_t i = 0; i < c.count[bank][cls]; ++i) {
        const int32_t n = c.index[bank][cls][i];
        // The mark goes down before the request, since Request raises it again when the limit, a
        // hold or a failed start keeps the fetch from running; clearing it afterwards would lose
        // that register.
        Reg(bank, n)->pending = 0;
        Request(kBanks[bank], n);
        if (ThumbGetting + ThumbGetting2 >= FM_THUMB_FETCHES) return 0;
      }
    }
    break;
  }
  return 0;
}

int32_t FMCtrl_ResumeThumbnails() { return FMCtrl_ScheduleThumbnails(); }

SDL_Surface* FMCtrl_GetThumbnail(int32_t n, int32_t mode) { return Thumbnail(kBanks[0], n, mode); }
SDL_Surface* FMCtrl2_GetThumbnail(int32_t n, int32_t mode) { return Thumbnail(kBanks[1], n, mode); }
SDL_Surface* FMCtrl_GetThumbnailAny(int32_t id, int32_t mode) {
  // Ids of the first bank are plain indexes; anything else is taken as FM_BANK2_BASE plus index.
  // An id between the two ranges becomes negative and yields null.
  if (id >= 0 && id < SYS_FmemRegMax) return FMCtrl_GetThumbnail(id, mode);
  return FMCtrl2_GetThumbnail(id - FM_BANK2_BASE, mode);
}

int32_t FMCtrl_DeleteThumbnail(int32_t n) { return Delete(kBanks[0], n, "FMCtrl_DeleteThumbnail"); }
int32_t FMCtrl2_DeleteThumbnail(int32_t n) { return Delete(kBanks[1], n, "FMCtrl2_DeleteThumbnail"); }

int32_t FMCtrl_ReloadThumbnails() {
  for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
    for (int32_t n = 0; n < SYS_FmemRegMax; ++n) {
      Delete(kBanks[bank], n, bank == 0 ? "FMCtrl_DeleteThumbnail" : "FMCtrl2_DeleteThumbnail");
      // Listeners hear of each register before its new fetch is requested, so they can drop the
      // old picture at once. Unused registers are reported but not fetched.
      DispatchMessage(LMSG_FMCTRLCHANGE, RegisterId(bank, n), FM_CHANGE_THUMBNAIL, bank, 0);
      const FmRegister* r = Reg(bank, n);
      if (r && r->used) Request(kBanks[bank], n);
    }
  }
  return 0;
}

void FMCtrl_FreeThumbnailSurfaces() {
  for (SDL_Surface*& s : g_full) {
    if (s) SDL_FreeSurface(s);
    s = nullptr;
  }
}
