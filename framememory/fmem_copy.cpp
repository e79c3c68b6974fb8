// The copy between the panes of the frame-memory file pages: loads into free registers, saves out
// of the registers, copies between file stores; the paths of frame-memory files, the destination
// numbers, and the move of loaded stills into the register folder shown.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "components/panes.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"

namespace {

// Builds a list of source and destination paths for the selected block of one pane and hands it to
// the file jobs as a whole. CopyBlock walks the rows and sends each to SaveCell, LoadRecord or
// CopyRecord, depending on which side is the register side; these pick a destination number, build
// both paths and add a request. The Copy struct carries the state between them. When the job ends,
// CopyDone reloads the two panes, and FmemFile_MoveStill goes through the request list for
// failures and for stills to move into a folder.
constexpr int32_t kLogCopy = 20, kLogNotice = 5;
constexpr int32_t kFatalIcon = 2;
constexpr int32_t kFolderPartSize = 32;  // 31 characters
constexpr int32_t kLoadNameMax = 11;
constexpr int32_t kMoveSourceSize = 255;  // 254 characters
constexpr const char* kTitle = "File Frame Memory";
constexpr const char* kSkippedText =
    "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading that will cause duplicate\n"
    "    register name.";

bool IsFileDevice(int32_t device) { return device >= FMEM_DEVICE_HDD && device <= FMEM_DEVICE_NETWORK; }
const char* After(const char* name) { return name[0] ? name + 1 : name; }
// Slot 0 is the record itself, slot 1 the chained record of another switcher, which may be null.
const FmemFoundFile* SlotRecord(const FmemFoundFile& r, int32_t slot) { return slot == 0 ? &r : r.second; }

// One copy: which slots take part, the four number counters, what was skipped.
struct Copy {
  int32_t src, dst;
  int32_t slots[FMEM_SWITCHER_SLOTS];
  // Next number to try, by switcher slot and bank. It is set just past a number handed out,
  // because the files of this copy do not exist yet and a new search would find the same number
  // free.
  int32_t counter[FMEM_SWITCHER_SLOTS][2];
  int32_t skipped;
  // Once set, no further request is added and CopyBlock frees those already listed, so a copy that
  // runs out of numbers does not transfer even the part that fits.
  bool no_space;
  bool left_to_right;
};

// Both slots go on from the larger number, so that the files of one record on two switchers can
// land in the same register: counters 5 and 8 both become 8, and slot 0 passes over 5 to 7.
void AlignCounters(Copy& c) {
  for (int32_t bank = 0; bank < 2; ++bank) {
    const int32_t m = c.counter[0][bank] > c.counter[1][bank] ? c.counter[0][bank] : c.counter[1][bank];
    c.counter[0][bank] = c.counter[1][bank] = m;
  }
}

void Add(const char* source, const char* destination) {
  if (FileReq_Add(&FmemFile_Requests, source, destination) < 0)
    Log(kLogNotice, kLogCopy, "copy: request %s -> %s refused", source, destination);
}

// A file without a whole path (no frame-memory region cell, or too long) gets no request: a cut
// path would name another file or a folder. The callers count it with the skipped files.
bool PanePath(const FmemFoundFile& f, char* out, int32_t pane) {
  const FilePane& fp = FilePaneState[pane];
  return FmemFile_MakePath(&f, out, fp.device, fp.directory, pane, FMEM_PATH_SIZE) == 0;
}

// One channel of a record into a free register.
void LoadChannel(Copy& c, const FmemFoundFile& rec, int32_t slot, char letter) {
  const int32_t reg = letter == 'M' ? rec.main : rec.sub;
  if (reg < 0 || c.no_space) return;
  // A register name holds 11 characters: a longer file name goes in cut to them.
  char name[kLoadNameMax + 1];
  Text_FormatCut(name, sizeof name, "%c%s", letter, After(rec.name));
  if (FMCtrl_NameExistsAny(name)) {
    ++c.skipped;
    return;
  }
  const int32_t bank = rec.bank2 ? 1 : 0;
  const int32_t free = bank ? FMCtrl2_FindFreeReg(c.counter[slot][bank]) : FMCtrl_FindFreeReg(c.counter[slot][bank]);
  if (free < 0) {
    c.no_space = true;
    return;
  }
  c.counter[slot][bank] = free + 1;
  FmemFoundFile source = rec;
  // FmemFile_MakePath takes the number from main alone, so a sub file's number has to be moved
  // there.
  source.main = reg;
  SafeStrCopy(source.name, name, sizeof source.name);
  FmemFoundFile destination = source;
  destination.main = free;
  destination.unit = rec.unit & 0xFF;
  char from[FMEM_PATH_SIZE], to[FMEM_PATH_SIZE];
  if (!PanePath(source, from, c.src) || !PanePath(destination, to, c.dst)) {
    ++c.skipped;
    return;
  }
  Add(from, to);
}

void LoadRecord(Copy& c, const FmemFoundFile& r) {
  AlignCounters(c);
  for (int32_t slot = 0; slot < FMEM_SWITCHER_SLOTS; ++slot) {
    const FmemFoundFile* rec = SlotRecord(r, slot);
    if (!c.slots[slot] || !rec) continue;
    LoadChannel(c, *rec, slot, 'M');
    LoadChannel(c, *rec, slot, 'S');
  }
}

// A name that does not split as a clip frame matches no clip, which ends the walks over a clip's
// records.
bool SameClip(const FmemFoundFile& a, const char* clip) {
  char other[FMEM_TEXT_SIZE];
  return FMCtrl_SplitClipFileName(a.name, other, nullptr, sizeof other, 0) == 0 && std::strcmp(other, clip) == 0;
}

// A register of the model out to a file of the destination pane.
void SaveFile(Copy& c, const FmemFileCell& cell, int32_t id, const char* name) {
  if (c.no_space || id < 0) return;
  const int32_t slot = static_cast<int32_t>(cell.sub);
  const int32_t bank = cell.bank2 ? 1 : 0;
  // This may be the number of a file that already has this name, see get_regfile_empty; that file
  // is then the destination.
  const int32_t number = get_regfile_empty(c.dst, c.counter[slot][bank], bank, slot, name);
  if (number < 0) {
    c.no_space = true;
    return;
  }
  c.counter[slot][bank] = number + 1;
  const FmemFoundFile source = FmemFile_RegisterFile(cell, id, cell.flag, name);
  FmemFoundFile destination = source;
  destination.main = number;
  destination.unit = cell.dev & 0xFF;
  char from[FMEM_PATH_SIZE], to[FMEM_PATH_SIZE];
  // The source is built for the register device, which leaves out directory and folder: index 2 of
  // the first bank, with flag 0, reads as the switcher's id followed by :FMEM_003.SFM.
  if (FmemFile_MakePath(&source, from, FMEM_DEVICE_REGISTER, "", c.src, sizeof from) < 0 || !PanePath(destination, to, c.dst)) {
    ++c.skipped;
    return;
  }
  if (c.left_to_right) {
    FmemFile_FixAncillaryExt(from);
    FmemFile_FixAncillaryExt(to);
  }
  Add(from, to);
}

void SaveCell(Copy& c, const FmemFileCell& cell) {
  // The region column doubles as the switcher slot and indexes slots and counter, so it is bounded
  // before use.
  if (cell.sub >= FMEM_SWITCHER_SLOTS || !c.slots[cell.sub]) return;
  const int32_t index = static_cast<int32_t>(cell.index);
  char name[FMEM_TEXT_SIZE];
  if (FmemFile_Kind == FMEM_KIND_STILL || FmemFile_Kind == FMEM_KIND_ALL) {
    if (FMCtrl_StillHasMain(index)) {
      std::snprintf(name, sizeof name, "M%s", FMCtrl_GetStillName(index));
      SaveFile(c, cell, FMCtrl_GetStillReg(index, 0), name);
    }
    if (FMCtrl_StillHasSub(index)) {
      std::snprintf(name, sizeof name, "S%s", FMCtrl_GetStillName(index));
      SaveFile(c, cell, FMCtrl_GetStillReg(index, 1), name);
    }
    return;
  }
  // Main decides the frame count when the clip has it; otherwise the sub channel is counted.
  const int32_t frames = FMCtrl_GetClipFrameCount(index, FMCtrl_ClipHasMain(index) ? 0 : 1);
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t channel = 0; channel < 2; ++channel) {
      const int32_t id = FMCtrl_GetClipFrameReg(index, channel, f);
      const char* reg_name = id >= 0 ? FMCtrl_GetNameAny(id) : nullptr;
      if (!reg_name) continue;
      std::snprintf(name, sizeof name, "%c%s", channel == 0 ? 'M' : 'S', After(reg_name));
      SaveFile(c, cell, id, name);
    }
}

// One record copied between file stores, each present channel to a new number.
void CopyRecord(Copy& c, const FmemFoundFile& r) {
  for (int32_t slot = 0; slot < FMEM_SWITCHER_SLOTS; ++slot) {
    const FmemFoundFile* rec = SlotRecord(r, slot);
    if (!c.slots[slot] || !rec) continue;
    for (char letter : {'M', 'S'}) {
      const int32_t reg = letter == 'M' ? rec->main : rec->sub;
      if (reg < 0 || c.no_space) continue;
      // The channel letter takes the place of the record's own: the name keeps its length.
      char name[FMEM_TEXT_SIZE];
      if (Text_Format(name, sizeof name, "file name", "%c%s", letter, After(r.name)) < 0) continue;
      const int32_t bank = rec->bank2 ? 1 : 0;
      const int32_t number = get_regfile_empty(c.dst, c.counter[slot][bank], bank, slot, name);
      if (number < 0) {
        c.no_space = true;
        return;
      }
      c.counter[slot][bank] = number + 1;
      FmemFoundFile source = *rec;
      source.main = reg;
      SafeStrCopy(source.name, name, sizeof source.name);
      FmemFoundFile destination = source;
      destination.main = number;
      // The low byte is the switcher index. Dropping FMEM_UNIT_WHOLE_ID turns 257 into 1, and the
      // copy goes into a directory of the short SWR000 form.
      destination.unit = rec->unit & 0xFF;
      char from[FMEM_PATH_SIZE], to[FMEM_PATH_SIZE];
      if (!PanePath(source, from, c.src) || !PanePath(destination, to, c.dst)) {
        ++c.skipped;
        continue;
      }
      Add(from, to);
    }
  }
}

}  // namespace

FmemFoundFile FmemFile_RegisterFile(const FmemFileCell& cell, int32_t id, uint32_t sfa, const char* name) {
  FmemFoundFile f{};
  // Ids from FM_BANK2_BASE on become the index within their bank: FM_BANK2_BASE + 4 gives 4, which
  // the path shows as number 5.
  f.main = id >= FM_BANK2_BASE ? id - FM_BANK2_BASE : id;
  f.sub = -1;
  f.bank2 = cell.bank2;
  f.sfa = sfa;
  f.region_row = cell.main;
  f.region_column = cell.sub;
  f.unit = cell.dev;
  SafeStrCopy(f.name, name ? name : "", sizeof f.name);
  return f;
}

int32_t FmemFile_TakingSlots(int32_t* slots) {
  int32_t any = 0;
  for (int32_t slot = 0; slot < FMEM_SWITCHER_SLOTS; ++slot) {
    const int32_t code = RegionMap_GetCode(FMEM_REGION_KIND, 0, slot);
    slots[slot] = code != 0 && Region_GetState(FMEM_REGION_KIND, code) != 0;
    any |= slots[slot];
  }
  return any;
}

namespace {

// Returns 0 when a job was handed over or no switcher slot takes part, and -1 when both sides are
// the same place, the source has nothing to offer, the numbers ran out or no request came about.
int32_t CopyBlock(int32_t src, int32_t dst, bool left_to_right) {
  const FilePane& s = FilePaneState[src];
  const FilePane& d = FilePaneState[dst];
  FmemPane& sp = FmemPanes[src];
  // The same device, directory, folder and row on both sides would copy files onto themselves;
  // with another row current the copy goes ahead.
  if (s.device == d.device && std::strcmp(s.directory, d.directory) == 0 &&
      std::strcmp(sp.folder, FmemPanes[dst].folder) == 0 && sp.current_row == FmemPanes[dst].current_row)
    return -1;
  if (s.device == FMEM_DEVICE_REGISTER && d.device == FMEM_DEVICE_REGISTER) return -1;
  const int32_t view = FmemFile_KindView();
  // The row loop reads the files and the view without null checks, so a file source that lacks
  // them ends here.
  if (IsFileDevice(s.device) && (!sp.files || sp.file_count == 0 || !sp.views[view] || sp.view_count[view] == 0)) return -1;
  Copy c{};
  c.src = src;
  c.dst = dst;
  c.left_to_right = left_to_right;
  if (!FmemFile_TakingSlots(c.slots)) return 0;
  const int32_t first = sp.current_row;
  // The block is cut at the last row: with 10 rows, row 8 current and 5 selected, 2 are left to
  // copy.
  const int32_t rows = FmemFile_SelCount < sp.row_count - first ? FmemFile_SelCount : sp.row_count - first;
  for (int32_t k = first; k < first + rows && !c.no_space; ++k) {
    if (s.device == FMEM_DEVICE_REGISTER) {
      for (const FmemFileCell* cell = sp.rows[k].cells; cell && !c.no_space; cell = cell->next)
        if (!cell->hidden && !cell->shadowed) SaveCell(c, *cell);
      continue;
    }
    if (k >= sp.view_count[view]) break;
    const FmemRowView& e = sp.views[view][k];
    const FmemFoundFile& f = sp.files[e.record];
    if (e.group == FMEM_GROUP_STILL) {
      if (d.device == FMEM_DEVICE_REGISTER) {
        const int32_t dup = FmemFile_Kind == FMEM_KIND_STILL ? FmemFile_StillBlockHasDup(src, first, rows, f.name, c.slots)
                            : FmemFile_Kind == FMEM_KIND_ALL ? FmemFile_AllBlockHasDup(src, first, rows, f.name, c.slots)
                                                             : 0;
        // Rows that share a name each see the other in their count, so none of them is loaded,
        // rather than the first one winning.
        if (dup) {
          ++c.skipped;
          continue;
        }
        LoadRecord(c, f);
      } else {
        CopyRecord(c, f);
      }
      continue;
    }
    char clip[FMEM_TEXT_SIZE];
    if (FMCtrl_SplitClipFileName(f.name, clip, nullptr, sizeof clip, 0) != 0) continue;
    if (d.device == FMEM_DEVICE_REGISTER &&
        FmemFile_ClipHasDup(src, e.group == FMEM_GROUP_EXT_CLIP, static_cast<int32_t>(e.record), f.name, c.slots)) {
      ++c.skipped;
      continue;
    }
    // A clip row stands for a run of records: the walk starts at the row's own record and ends at
    // the first one with another clip name.
    for (int32_t i = static_cast<int32_t>(e.record); i < sp.file_count && SameClip(sp.files[i], clip) && !c.no_space; ++i) {
      const FmemFoundFile& rec = sp.files[i];
      // Records of both banks can lie within the run; a row copies those of its own bank.
      if (rec.bank2 != f.bank2) continue;
      if (d.device == FMEM_DEVICE_REGISTER) {
        LoadRecord(c, rec);
      } else {
        if (left_to_right) c.counter[1][0] = c.counter[0][0];
        CopyRecord(c, rec);
      }
    }
  }
  if (c.no_space) {
    OpenMessagePopup(kTitle, kFatalIcon, "No Space");
    FileReq_FreeList(&FmemFile_Requests);
    return -1;
  }
  // Skipped files do not stop the copy; the requests that were made still run after the notice.
  if (c.skipped) OpenMessagePopup(kTitle, kFatalIcon, kSkippedText);
  if (!FmemFile_Requests) return -1;
  const FileListCallback done = left_to_right ? FmemFile_CopyLtoRDone : FmemFile_CopyRtoLDone;
  if (s.device == FMEM_DEVICE_REGISTER || d.device == FMEM_DEVICE_REGISTER) {
    File_SetBusy(CurrentPageId, 1);
    File_TransferList(&FmemFile_Requests, done, 0);
  } else {
    File_CopyList(&FmemFile_Requests, done, 0);
  }
  return 0;
}

// Counts the block's records (or second-unit records) of the name through a view.
int32_t CountInBlock(int32_t pane, int32_t view, int32_t first_row, int32_t rows, const char* name, int32_t slot,
                     bool bank1_only) {
  const FmemPane& p = FmemPanes[pane];
  int32_t n = 0;
  for (int32_t k = first_row; k < first_row + rows && k < p.file_count && k < p.view_count[view]; ++k) {
    const FmemFoundFile* rec = SlotRecord(p.files[p.views[view][k].record], slot);
    if (!rec || (bank1_only && rec->bank2 != 0)) continue;
    // Names are compared past the channel letter, so MABC and SABC count as the same name.
    n += std::strcmp(After(rec->name), After(name)) == 0;
  }
  return n;
}

int32_t BlockHasDup(int32_t pane, int32_t view, int32_t first_row, int32_t rows, const char* name, const int32_t* slots,
                    bool bank1_only) {
  // Bad arguments or missing tables report a duplicate, so that the caller skips the file instead
  // of loading it.
  if (pane < 0 || pane >= FMEM_PANES || !name || !slots) return 1;
  const FmemPane& p = FmemPanes[pane];
  if (!p.files || !p.views[view]) return 1;
  // The asking row can count itself once, so a duplicate starts at two.
  if (slots[0] && CountInBlock(pane, view, first_row, rows, name, 0, bank1_only) > 1) return 1;
  if (slots[1] && CountInBlock(pane, view, first_row, rows, name, 1, bank1_only) >= 2) return 1;
  return 0;
}

}  // namespace

int32_t FmemFile_CopyLtoR() { return CopyBlock(FMEM_PANE_A, FMEM_PANE_B, true); }
int32_t FmemFile_CopyRtoL() { return CopyBlock(FMEM_PANE_B, FMEM_PANE_A, false); }

// Second-bank records are left out of the count here, while the check over the All view counts
// both banks.
int32_t FmemFile_StillBlockHasDup(int32_t pane, int32_t first_row, int32_t rows, const char* name, const int32_t* slots) {
  return BlockHasDup(pane, FMEM_VIEW_STILL, first_row, rows, name, slots, true);
}
int32_t FmemFile_AllBlockHasDup(int32_t pane, int32_t first_row, int32_t rows, const char* name, const int32_t* slots) {
  return BlockHasDup(pane, FMEM_VIEW_ALL, first_row, rows, name, slots, false);
}

// Looks for the same whole name, channel letter included, a second time within the clip; the block
// checks leave the letter out.
int32_t FmemFile_ClipHasDup(int32_t pane, int32_t bank2, int32_t first_record, const char* name, const int32_t* slots) {
  if (pane < 0 || pane >= FMEM_PANES || !name || !slots) return 1;
  const FmemPane& p = FmemPanes[pane];
  if (!p.files || !p.views[bank2 ? FMEM_VIEW_EXT_CLIP : FMEM_VIEW_CLIP] || first_record < 0 || first_record >= p.file_count)
    return 1;
  // The records of one clip lie together in the sorted table: the scan ends with the clip.
  char clip[FMEM_TEXT_SIZE];
  if (FMCtrl_SplitClipFileName(p.files[first_record].name, clip, nullptr, sizeof clip, 0) != 0) return 0;
  int32_t own = 0, second = 0;
  for (int32_t i = first_record; i < p.file_count && SameClip(p.files[i], clip); ++i) {
    const FmemFoundFile& r = p.files[i];
    // own counts the records for switcher slot 0, second the chained ones for slot 1; each matters
    // to the result when its slot takes part.
    if (r.bank2 == static_cast<uint32_t>(bank2 ? 1 : 0) && std::strcmp(r.name, name) == 0) ++own;
    if (r.second && r.second->bank2 == static_cast<uint32_t>(bank2 ? 1 : 0) && std::strcmp(r.second->name, name) == 0) ++second;
  }
  return (slots[0] && own > 1) || (slots[1] && second >= 2) ? 1 : 0;
}

// Finds the destination number for a name in a pane: that of an existing file, else the first from
// start on that no M or S file of the slot and bank uses, or -1. With 3 and 4 taken, start 3 gives
// 5.
int32_t get_regfile_empty(int32_t pane, int32_t start, int32_t bank2, int32_t slot, const char* name) {
  if (pane < 0 || pane >= FMEM_PANES) return -1;
  const FmemPane& p = FmemPanes[pane];
  if (!p.files || p.file_count == 0) return start;
  const uint32_t bank = bank2 ? 1 : 0;
  // Returning the number in use aims the copy at the file of that name rather than storing it a
  // second time under another number. FourMe builds pass this by and look for an unused number.
  if (!build::FourMe && name && name[0]) {
    for (int32_t i = 0; i < p.file_count; ++i) {
      const FmemFoundFile* rec = SlotRecord(p.files[i], slot);
      if (!rec || rec->bank2 != bank || std::strcmp(After(rec->name), After(name)) != 0) continue;
      const int32_t reg = name[0] == 'S' ? rec->sub : rec->main;
      if (reg < 0) continue;
      Log(kLogNotice, kLogCopy, "get_regfile_empty: [%s] is already exist!! (#%d)", name, reg);
      return reg;
    }
  }
  for (int32_t n = start < 0 ? 0 : start; n < SYS_FmemRegMax; ++n) {
    bool used = false;
    for (int32_t i = 0; i < p.file_count && !used; ++i) {
      const FmemFoundFile* rec = SlotRecord(p.files[i], slot);
      used = rec && rec->bank2 == bank && (rec->main == n || rec->sub == n);
    }
    if (!used) return n;
  }
  return -1;
}

// Puts together folder, switcher directory, name and number. For a file store, name MABC with main
// 2 in the first bank and sfa 0 ends in SWR0001/MABC.FMEM_003.SFM, if the text after the sixth
// character of the switcher's id is 1 and the unit is below 256.
int32_t FmemFile_MakePath(const FmemFoundFile* file, char* out, int32_t device, const char* directory, int32_t pane,
                          size_t size) {
  if (!out || size == 0) return -1;
  // Emptied first, so that a failed check further down leaves an empty path in out.
  out[0] = '\0';
  if (!file || pane < 0 || pane >= FMEM_PANES) return -1;
  const char* dir = directory ? directory : "";
  char folder[kFolderPartSize];
  const char* category = Region_GetName(FMEM_REGION_KIND);
  if (std::strcmp(FmemPanes[pane].folder, FMEM_DEFAULT_FOLDER) != 0)
    std::snprintf(folder, sizeof folder, "FMEMFOL/%s", FmemPanes[pane].folder);
  else
    SafeStrCopy(folder, category ? category : "FRAMEMEM", sizeof folder);
  // The path is put together here and goes to out whole or not at all; this buffer holds the
  // longest folder with every part after it, so any path it had to cut is one out refuses too.
  char path[FMEM_PREFIX_SIZE * 2] = "";
  int32_t placed = 0;
  switch (device) {
    case FMEM_DEVICE_HDD:
      placed = Text_Format(path, sizeof path, "frame memory folder", "MYHOST:%suser/root/%s/%s/", GL_RegistDataPath,
                           dir, folder);
      break;
    case FMEM_DEVICE_MEMORY_CARD:
      placed = Text_Format(path, sizeof path, "frame memory folder", "MYHOST:%s%s/%s/", GL_ImportDataPath, dir, folder);
      break;
    case FMEM_DEVICE_NETWORK:
      placed = Text_Format(path, sizeof path, "frame memory folder", "MYHOST:/var/nfs/user/root/%s/%s/", dir, folder);
      break;
    // A register path has no folder part: path stays empty here and will begin with the switcher's
    // id.
    default: break;
  }
  if (placed < 0) return -1;
  const char* tag = RegionMap_GetTag(FMEM_REGION_KIND, static_cast<int32_t>(file->region_row),
                                     static_cast<int32_t>(file->region_column));
  if (!tag || std::strcmp(tag, "SFM") != 0) return -1;
  const int32_t index = static_cast<int32_t>(file->unit & 0xFF);
  if (index >= ActiveSwrCount || !ActiveSwr[index]) return -1;
  const char* id = ActiveSwr[index]->id;
  char unit[FMEM_PREFIX_SIZE];
  // Units from 256 on keep the whole id as their directory; smaller ones use SWR000 and what
  // follows the sixth character of the id.
  if (IsFileDevice(device) && file->unit < FMEM_UNIT_WHOLE_ID)
    std::snprintf(unit, sizeof unit, "SWR000%s", std::strlen(id) > 6 ? id + 6 : "");
  else
    SafeStrCopy(unit, id, sizeof unit);
  SafeStrCat(path, unit, sizeof path);
  if (IsFileDevice(device)) {
    char name[FMEM_TEXT_SIZE];
    SafeStrCopy(name, file->name, sizeof name);
    if (device == FMEM_DEVICE_MEMORY_CARD) Name_SanitizeKeepDot(name);
    // A stored file always has a name; without one the path would name none of its files.
    if (!name[0]) {
      Log(kLogNotice, kLogCopy, "copy: a frame memory file without a name has no path");
      return -1;
    }
    SafeStrCat(path, "/", sizeof path);
    SafeStrCat(path, name, sizeof path);
    SafeStrCat(path, ".", sizeof path);
  } else {
    SafeStrCat(path, ":", sizeof path);
  }
  // main counts from 0 and file numbers from 1. The underscore gives way to the fourth digit: main
  // 998 becomes FMEM_999, main 999 becomes FMEM1000.
  const int32_t number = file->main + 1;
  char tail[32];
  if (number > 999)
    std::snprintf(tail, sizeof tail, "%s%04d.%s", file->bank2 ? "FMEX" : "FMEM", number, file->sfa ? "SFA" : "SFM");
  else
    std::snprintf(tail, sizeof tail, "%s_%03d.%s", file->bank2 ? "FMEX" : "FMEM", number, file->sfa ? "SFA" : "SFM");
  SafeStrCat(path, tail, sizeof path);
  return Text_Format(out, size, "frame memory file", "%s", path);
}

int32_t FmemFile_FixAncillaryExt(char* path) {
  if (!path) return -1;
  // Turns the extension into the one CcrConfigFlag selects: .SFA when set, .SFM otherwise. A path
  // that has that one already finds no match and stays as it is.
  char* at = std::strstr(path, CcrConfigFlag ? ".SFM" : ".SFA");
  if (at) std::memcpy(at, CcrConfigFlag ? ".SFA" : ".SFM", 4);
  return 0;
}

namespace {
int32_t CopyDone(int32_t line, intptr_t arg, int32_t first, int32_t second, int32_t into) {
  FmemFile_LoadPane(first);
  FmemFile_LoadPane(second);
  FmemFile_SetButtonLabels();
  // Has to run before the busy state is cleared, since FmemFile_MoveStill asks for the current
  // page again while that state is set.
  FmemFile_MoveStill(line, arg, FilePaneState[into].device == FMEM_DEVICE_REGISTER);
  if (File_IsBusy(0)) {
    File_SetBusy(0, 0);
    FreeXferText();
  }
  return 0;
}
}  // namespace

int32_t FmemFile_CopyLtoRDone(int32_t line, intptr_t arg) { return CopyDone(line, arg, FMEM_PANE_B, FMEM_PANE_A, FMEM_PANE_B); }
int32_t FmemFile_CopyRtoLDone(int32_t line, intptr_t arg) { return CopyDone(line, arg, FMEM_PANE_A, FMEM_PANE_B, FMEM_PANE_A); }

int32_t FmemFile_MoveStill(int32_t, intptr_t, int32_t into_register) {
  ErrorList_Clear();
  // A folder slot below 1 means no move, and the stills stay where they were loaded.
  const bool move = into_register && FmemFile_RegFolderInUse >= 1;
  for (const FileRequest* r = FmemFile_Requests; r; r = r->next) {
    if (r->state == FILE_REQUEST_FAILED) {
      AddErrorEntry("%s", r->result);
      continue;
    }
    if (!move || r->state != FILE_REQUEST_DONE) continue;
    char source[kMoveSourceSize];
    // The path is cut up in place below, so this works on a copy and leaves the request's own text
    // whole.
    SafeStrCopy(source, r->source, sizeof source);
    char* slash = std::strrchr(source, '/');
    if (!slash || slash == source) continue;
    char unit_name[8];
    // The last character of the switcher directory picks the unit: a source ending in
    // /SWR0002/MABC.FMEM_003.SFM gives unit SWR2 and, cut at the first dot, the still MABC.
    std::snprintf(unit_name, sizeof unit_name, "SWR%c", slash[-1]);
    char* file = slash + 1;
    if (char* dot = std::strchr(file, '.')) *dot = '\0';
    for (int32_t i = 0; i < ActiveSwrCount; ++i) {
      if (!ActiveSwr[i] || std::strcmp(ActiveSwr[i]->name, unit_name) != 0) continue;
      // The command addresses switcher i as 16 * (i + 1), so the second one, i = 1, gets 32.
      Net_SendCommandF("put %d@Frame Mem@Folder@Move Still#0,%s,%d", 16 * (i + 1), file,
                       FMCtrl_GetFolderNumber(FmemFile_RegFolderInUse));
      break;
    }
  }
  if (ErrorList_Count() > 0) {
    RequestedPageId = FMEM_FILE_ERROR_PAGE;
    return 1;
  }
  if (File_IsBusy(0)) RequestedPageId = CurrentPageId;
  return 0;
}
