// The frame-memory register model: both banks' registers, the still and clip lists and the folder
// table, kept from the menu server's "16@Frame Mem@Status@..." and "Frame Mem@..." items.
#include "framememory/fm_model.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "framememory/framememory.h"

// Turns the menu server's status items into a register table for each bank, a still list, a clip
// list and a folder table, and answers queries from them. FMCtrl_SetRegMax makes the tables; a
// Register Status bitmap then makes the model ask for the name of each register in use, and the
// File Name Sense answer stores that name and files the register. Filing goes through
// FMCtrl_UpdateLists: out of both lists, into the still list, and into a clip once one channel has
// a second frame of the same clip name. Both lists are sorted by names read from the registers, so
// a register must leave them before its name changes.
int32_t SYS_FmemRegMax = 0;
// Both stay null until FMCtrl_SetRegMax takes a count of at least 1. The tables own their
// thumbnail surfaces.
FmRegister* FmRegisterTable[FM_BANKS] = {nullptr, nullptr};
// No frame-memory page sets the input hold yet; the dispatcher reads them.
int32_t FM_InputHold = 0;
int32_t FM_InputHoldPane = 0;
int32_t FM_FieldInvertPending = 0;

namespace {

using listener::HasPrefix;
using listener::ItemPath;
using listener::ItemValue;

constexpr int32_t kLogCategory = 22;
// Register Status blocks: 128 registers each, blocks from 128 on address bank 2.
constexpr int32_t kBlockRegisters = 128;
constexpr int32_t kBank2Block = 128;
constexpr int32_t kMaxBlock = 255;
// A Register Status value is 32 hexadecimal digits: four groups of eight, each one a 32-bit word,
// which gives 4 * 32 = 128 registers.
constexpr int32_t kStatusGroups = 4;
constexpr int32_t kGroupDigits = 8;
constexpr int32_t kGroupBits = 32;
// Reads asked for on every Max Register and Extended Capacity.
constexpr int32_t kFolderStatusBlocks = 45;
// The 45 blocks from 128 on cover bank 2's first 45 * 128 = 5760 registers.
constexpr int32_t kExtendedFirstBlock = 128;
constexpr int32_t kExtendedBlocks = 45;
constexpr int32_t kFolderNameFields = 26;  // 13 pairs
constexpr int32_t kStatusNamed = 1;        // File Name Sense: a file with a new image
constexpr int32_t kStatusRenamed = 0x81;   // a file whose image did not change
constexpr int32_t kImageNumbers = 999;
constexpr int32_t kFrameDigits = 4;
// One channel letter, at least one character of clip name and the four frame digits.
constexpr int32_t kClipFrameMinLength = 6;
constexpr int32_t kGrowStep = 64;

// Entries are owned by the list and sorted by name without the channel letter. The pointer is null
// whenever the count is 0.
FmStillEntry** g_stills = nullptr;
int32_t g_still_count = 0;
FmClipEntry** g_clips = nullptr;
int32_t g_clip_count = 0;
FmFolder g_folders[FM_FOLDER_SLOTS];
// Starts at 1 because the default folder in slot 0 counts from the beginning. Slots below this
// count are the named ones.
int32_t g_folder_count = 1;
// Handed out by FMCtrl_GetFolder for a slot out of range, so its callers need no null check.
const FmFolder kNoFolder = {"", 0, 0};
// While this is 0, Register Status blocks for bank 2 are ignored.
int32_t g_extended_capacity = 0;
// The next number FMCtrl_NewImageNumber tries; it wraps from 999 to 1.
int32_t g_image_counter = 1;

FmModelHook g_count_hooks[FM_MODEL_HOOKS] = {};

// Where each register is filed, one byte a register and bank: kInStill while a side of a still
// entry holds it, kInClip while a clip's frames do. A filed register keeps its name (a new name is
// taken only after it has left both lists), so both lists are searched by the name it has; a file
// name that arrives costs a search of each list, not a walk of them.
constexpr uint8_t kInStill = 1, kInClip = 2;
// Indexed by the register's number within its bank, with SYS_FmemRegMax bytes a bank; both are
// replaced together with the register tables.
uint8_t* g_filed[FM_BANKS] = {nullptr, nullptr};
// Bank 1's file stamps and their counter (FMCtrl_FileStamps).
uint32_t* g_stamps = nullptr;
// Goes up with every stamp. A reader that remembers the value it last saw finds the changed
// registers as those with a greater stamp.
uint32_t g_generation = 0;

// ---- Growing arrays (MemRealloc in steps; an emptied array is freed) ------------------------------

template <class T>
bool InsertAt(T** items, int32_t* count, int32_t at, T value) {
  // A count of 0, 64 or 128 may mean a full block, so the array is sized anew there to the count
  // plus 64. After erasures the block can be larger than needed, and this step then asks for the
  // same size or a smaller one that still holds every element. On failure the list is left as it
  // was and the caller still owns the value.
  if (*count % kGrowStep == 0) {
    void* grown = MemRealloc(*items, sizeof(T) * static_cast<size_t>(*count + kGrowStep));
    if (!grown) {
      std::printf("alloc error\n");
      return false;
    }
    *items = static_cast<T*>(grown);
  }
  // With at equal to the count nothing moves and the value is appended.
  std::memmove(*items + at + 1, *items + at, sizeof(T) * static_cast<size_t>(*count - at));
  (*items)[at] = value;
  ++*count;
  return true;
}

// Takes the element out of the array without freeing what it points to, which is the caller's
// task. The index must lie within the count. Once the last element is gone the pointer goes back
// to null, because the next InsertAt hands it to MemRealloc.
template <class T>
void EraseAt(T** items, int32_t* count, int32_t at) {
  std::memmove(*items + at, *items + at + 1, sizeof(T) * static_cast<size_t>(*count - at - 1));
  if (--*count == 0) {
    MemFree(*items);
    *items = nullptr;
  }
}

// ---- Registers -----------------------------------------------------------------------------------

bool IsBank1(int32_t id) { return id >= 0 && id < SYS_FmemRegMax; }
// Bank 2's ids start at FM_BANK2_BASE: with 1000 registers a bank they run from 16384 to 17383,
// and the ids from 1000 to 16383 belong to no register.
bool IsBank2(int32_t id) { return id >= FM_BANK2_BASE && id < FM_BANK2_BASE + SYS_FmemRegMax; }
// Sorts by the base alone and does not check that the register exists.
int32_t BankOf(int32_t id) { return id >= FM_BANK2_BASE ? 1 : 0; }

// Gives null for an id outside both banks and while there are no tables. The pointer must not be
// kept across FMCtrl_SetRegMax, which may replace the tables.
FmRegister* Reg(int32_t id) {
  if (IsBank1(id) && FmRegisterTable[0]) return &FmRegisterTable[0][id];
  if (IsBank2(id) && FmRegisterTable[1]) return &FmRegisterTable[1][id - FM_BANK2_BASE];
  return nullptr;
}

// The result points into the register itself, so its text changes when the register is renamed.
// Unknown ids give an empty name instead of null.
const char* NameOf(int32_t id) {
  const FmRegister* r = Reg(id);
  return r ? r->name : "";
}

// A name without its first letter ("" stays "").
const char* Rest(const char* name) { return name[0] ? name + 1 : name; }

uint8_t* FiledOf(int32_t id) {
  if (IsBank1(id) && g_filed[0]) return &g_filed[0][id];
  if (IsBank2(id) && g_filed[1]) return &g_filed[1][id - FM_BANK2_BASE];
  return nullptr;
}
bool IsFiled(int32_t id, uint8_t where) {
  const uint8_t* f = FiledOf(id);
  return f && (*f & where) != 0;
}
// Sets or clears one mark and leaves the other alone; ids outside both banks are ignored.
void SetFiled(int32_t id, uint8_t where, bool on) {
  if (uint8_t* f = FiledOf(id)) *f = static_cast<uint8_t>(on ? *f | where : *f & ~where);
}

// A bank-1 register's used flag or name changed.
void Stamp(int32_t id) {
  // The counter is raised first, so two stamps set here are never equal.
  if (IsBank1(id) && g_stamps) g_stamps[id] = ++g_generation;
}

void PostChange(int32_t id, int32_t what) {
  DispatchMessage(LMSG_FMCTRLCHANGE, id, what, BankOf(id), 0);
}

void DeleteThumbnailOf(int32_t id) {
  // The bank 2 function takes a number counted from the start of its bank, so the base comes off
  // first.
  if (IsBank2(id)) FMCtrl2_DeleteThumbnail(id - FM_BANK2_BASE);
  else FMCtrl_DeleteThumbnail(id);
}

// Frees the surfaces of the registers from up to but not including to; the table itself stays.
// Clearing the pointers keeps a second pass from freeing a surface twice.
void FreeTable(int32_t bank, int32_t from, int32_t to) {
  FmRegister* table = FmRegisterTable[bank];
  if (!table) return;
  for (int32_t n = from; n < to; ++n) {
    if (table[n].thumbnail) SDL_FreeSurface(table[n].thumbnail);
    table[n].thumbnail = nullptr;
  }
}

// ---- Clip frames ---------------------------------------------------------------------------------

bool ClipNameOf(const char* name, char* clip, size_t size) {
  // Mscene0012 is a frame of clip scene; a name without four digits at its end is an ordinary
  // still.
  return FMCtrl_SplitClipFileName(name, clip, nullptr, size, 0) == 0;
}

// The four frame digits of a register's name ("" for a name too short).
const char* FrameDigits(int32_t id) {
  // The result points into the register's name and lasts only as long as that name.
  const char* name = NameOf(id);
  const size_t n = std::strlen(name);
  return n >= static_cast<size_t>(kFrameDigits) ? name + n - kFrameDigits : "";
}

// A clip stores no name of its own: it is taken from the first main frame, or the first sub frame
// when there is no main. All frames of a clip share it, so it does not matter which frame goes
// first.
void ClipNameInto(const FmClipEntry* c, char* out, size_t size) {
  out[0] = '\0';
  const int32_t first = c->main_count > 0 ? c->main_frames[0] : c->sub_count > 0 ? c->sub_frames[0] : -1;
  if (first >= 0) ClipNameOf(NameOf(first), out, size);
}

// Main frames come before sub frames here as in ClipNameInto, so name, folder and bank of a clip
// come from the same register. An empty clip gives -1.
int32_t FirstFrame(const FmClipEntry* c) {
  return c->main_count > 0 ? c->main_frames[0] : c->sub_count > 0 ? c->sub_frames[0] : -1;
}

// The first frame of the channel whose digits compare greater than those of id.
int32_t FrameAfter(const int32_t* frames, int32_t count, int32_t id) {
  // The digits have a fixed width, so comparing them as text gives number order. With equal digits
  // the new frame goes behind: 0003 among 0001, 0003 and 0005 gives place 2.
  const char* digits = FrameDigits(id);
  return static_cast<int32_t>(
      std::upper_bound(frames, frames + count, digits,
                       [](const char* d, int32_t f) { return std::strcmp(d, FrameDigits(f)) < 0; }) -
      frames);
}

// Where id stands in the channel, -1 when it is not there: among the frames of its digits, or
// anywhere when a name was changed under it.
int32_t FrameIndex(const int32_t* frames, int32_t count, int32_t id) {
  const char* digits = FrameDigits(id);
  const int32_t lo = static_cast<int32_t>(
      std::lower_bound(frames, frames + count, digits,
                       [](int32_t f, const char* d) { return std::strcmp(FrameDigits(f), d) < 0; }) -
      frames);
  // Registers in a channel can share the same digits, so the id itself is compared along the whole
  // run of equal digits.
  for (int32_t k = lo; k < count && std::strcmp(FrameDigits(frames[k]), digits) == 0; ++k)
    if (frames[k] == id) return k;
  // If a name was changed in place the order by digits no longer leads to the frame, so the
  // channel is walked in full.
  for (int32_t k = 0; k < count; ++k)
    if (frames[k] == id) return k;
  return -1;
}

// Puts the frame before the first one whose digits compare greater; the channel's current frame
// becomes the middle. A frame already in a clip (it can only be its own clip's) is not entered twice.
bool InsertFrame(int32_t** frames, int32_t* count, int32_t* current, int32_t id) {
  // The mark stands in for a search of the channel, so it must be exact: a mark left over from a
  // dissolved clip would keep the frame out of a new one.
  if (IsFiled(id, kInClip)) return true;
  if (!InsertAt(frames, count, FrameAfter(*frames, *count, id), id)) return false;
  // Marked only after the insertion worked, so a failed allocation leaves no mark without a frame.
  SetFiled(id, kInClip, true);
  *current = *count / 2;
  return true;
}

// False means the id is not in this channel, which lets RemoveFromLists try the other one. The
// kInClip mark is left to the caller. The current frame goes back to the middle: four remaining
// frames give index 2.
bool RemoveFrame(int32_t** frames, int32_t* count, int32_t* current, int32_t id) {
  const int32_t k = FrameIndex(*frames, *count, id);
  if (k < 0) return false;
  EraseAt(frames, count, k);
  *current = *count / 2;
  return true;
}

// Frees the entry and its two frame arrays but does not touch g_clips; the caller takes the
// pointer out.
void FreeClip(FmClipEntry* c) {
  MemFree(c->main_frames);
  MemFree(c->sub_frames);
  MemFree(c);
}

// The first clip whose name is not below clip (the clips stand in name order).
int32_t ClipBound(const char* clip) {
  // Each comparison builds the clip's name from its first frame, so the search holds only while no
  // clip in the list is empty and no frame has been renamed in place.
  return static_cast<int32_t>(
      std::lower_bound(g_clips, g_clips + g_clip_count, clip,
                       [](const FmClipEntry* c, const char* key) {
                         char name[FM_NAME_SIZE];
                         ClipNameInto(c, name, sizeof name);
                         return std::strcmp(name, key) < 0;
                       }) -
      g_clips);
}

int32_t ClipIndex(const char* clip) {
  const int32_t at = ClipBound(clip);
  char name[FM_NAME_SIZE];
  // The bound can be one past the last clip, so this test has to come before the entry is read.
  if (at >= g_clip_count) return -1;
  ClipNameInto(g_clips[at], name, sizeof name);
  return std::strcmp(name, clip) == 0 ? at : -1;
}

// Puts id into the clip of its name and makes the clip if there is none. The two earlier ids are
// lone stills of the same clip name, one a channel, that become frames along with it; -1 means
// there is none.
void AddClipFrames(int32_t id, int32_t earlier_main, int32_t earlier_sub) {
  char clip[FM_NAME_SIZE];
  if (!ClipNameOf(NameOf(id), clip, sizeof clip)) return;
  const int32_t at = ClipBound(clip);
  char name[FM_NAME_SIZE] = "";
  // At the end of the list the name stays empty and no clip is matched.
  if (at < g_clip_count) ClipNameInto(g_clips[at], name, sizeof name);
  FmClipEntry* c = nullptr;
  bool created = false;
  if (at < g_clip_count && std::strcmp(name, clip) == 0) {
    c = g_clips[at];
  } else {
    // The entry has to start zeroed: InsertAt reads the frame counts and hands the frame pointers
    // to MemRealloc.
    c = static_cast<FmClipEntry*>(MemCalloc(1, sizeof(FmClipEntry)));
    if (!c) {
      std::printf("alloc error\n");
      return;
    }
    c->ancillary = FM_ANCILLARY_UNKNOWN;
    // The clip goes into the list before it has frames and so has no name yet. That works because
    // its place is already known and no search of the clips runs until the frames are in.
    if (!InsertAt(&g_clips, &g_clip_count, at, c)) {
      MemFree(c);
      return;
    }
    created = true;
  }
  // Any first letter other than M counts as the sub channel, the same split as in AddToStillList.
  const bool main = NameOf(id)[0] == 'M';
  if (main) InsertFrame(&c->main_frames, &c->main_count, &c->main_current, id);
  else InsertFrame(&c->sub_frames, &c->sub_count, &c->sub_current, id);
  if (earlier_main >= 0) InsertFrame(&c->main_frames, &c->main_count, &c->main_current, earlier_main);
  if (earlier_sub >= 0) InsertFrame(&c->sub_frames, &c->sub_count, &c->sub_current, earlier_sub);
  if (created) {
    const FmRegister* first = Reg(FirstFrame(c));
    c->folder = first ? first->folder : 0;
    // The new clip's setting is unknown, so it is asked for here, once per new clip. The name goes
    // out with its channel letter in front, and FMCtrl_AncillaryMsg takes that letter off again in
    // the answer.
    Net_SendCommandF("put Frame Mem@Clip@Ancillary Playback Enable#0,%c%s", main ? 'M' : 'S', clip);
  }
  // Done for an existing clip too, since the new frame may have become its first one, and the
  // clip's folder follows the first frame.
  const FmRegister* first = Reg(FirstFrame(c));
  c->folder = first ? first->folder : 0;
}

// ---- Still list ----------------------------------------------------------------------------------

const char* EntryName(const FmStillEntry* e) {
  // Both sides of an entry have the same name after the channel letter, so either one can supply
  // it; main is asked first.
  return Rest(e->main >= 0 ? NameOf(e->main) : e->sub >= 0 ? NameOf(e->sub) : "");
}

// The first still entry whose name is not below key (strict: above it); the entries stand in
// byte-wise order of their names.
int32_t StillBound(const char* key, bool strict) {
  // The two searches want their arguments in opposite order, hence two comparisons. For a name
  // that is present, the strict search gives the place after it and the other one gives its own
  // place.
  const auto below = [](const FmStillEntry* e, const char* k) { return std::strcmp(EntryName(e), k) < 0; };
  const auto above = [](const char* k, const FmStillEntry* e) { return std::strcmp(k, EntryName(e)) < 0; };
  FmStillEntry** const end = g_stills + g_still_count;
  return static_cast<int32_t>(
      (strict ? std::upper_bound(g_stills, end, key, above) : std::lower_bound(g_stills, end, key, below)) -
      g_stills);
}

// Takes the name without its channel letter.
int32_t StillIndex(const char* name) {
  const int32_t at = StillBound(name, false);
  return at < g_still_count && std::strcmp(EntryName(g_stills[at]), name) == 0 ? at : -1;
}

// The entry one of whose sides is id: at the register's name, or anywhere when a name was changed
// under it; -1 none.
int32_t StillOf(int32_t id) {
  const int32_t at = StillIndex(Rest(NameOf(id)));
  // The entry at that name may hold another register of the same name, so the id is checked before
  // the place is trusted.
  if (at >= 0 && (g_stills[at]->main == id || g_stills[at]->sub == id)) return at;
  for (int32_t i = 0; i < g_still_count; ++i)
    if (g_stills[i]->main == id || g_stills[i]->sub == id) return i;
  return -1;
}

// The frames of one clip that a walk of the still list from its start meets before it reaches a
// side of another clip at or after the place of a new name (gt: the first entry whose name is
// greater), per channel, with the last id of each. The clip's frames all stand between
// <clip>0000 and <clip>9999; counting ends once a channel has two, which is all the caller asks.
struct ClipSides {
  // The last ids are -1 while their channel has none. With a count of 1 the last id is that
  // channel's single frame.
  int32_t mains, subs, last_main, last_sub;
};
ClipSides CountClipSides(const char* clip, int32_t gt) {
  ClipSides n = {0, 0, -1, -1};
  char low[FM_NAME_SIZE + 4], high[FM_NAME_SIZE + 4];
  // For clip scene the range runs from scene0000 to scene9999. It can hold strangers: scene10001
  // sorts in between but is a frame of clip scene1, which is why each name is split again below.
  std::snprintf(low, sizeof low, "%s0000", clip);
  std::snprintf(high, sizeof high, "%s9999", clip);
  // The strict search puts the end after an entry named exactly like the upper limit, so frame
  // 9999 is counted.
  const int32_t to = StillBound(high, true);
  for (int32_t i = StillBound(low, false); i < to && n.mains < 2 && n.subs < 2; ++i) {
    const FmStillEntry* e = g_stills[i];
    bool other_clip = false;
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t reg = side == 0 ? e->main : e->sub;
      char other[FM_NAME_SIZE];
      // An empty side or a plain still is passed over; it neither counts nor ends the walk.
      if (reg < 0 || !ClipNameOf(NameOf(reg), other, sizeof other)) continue;
      if (std::strcmp(other, clip) != 0) {
        other_clip = true;
      } else if (side == 0) {
        ++n.mains;
        n.last_main = reg;
      } else {
        ++n.subs;
        n.last_sub = reg;
      }
    }
    // A stranger before the new name's place does not stop the walk; one at or after it does, once
    // both of its sides have been looked at.
    if (other_clip && i >= gt) break;
  }
  return n;
}

// Files a register that is in neither list, under its present name. It joins an entry that has the
// same name after the channel letter, or gets an entry of its own, and then may start or extend a
// clip.
void AddToStillList(int32_t id) {
  const char* name = NameOf(id);
  const char* rest = Rest(name);
  const bool main = name[0] == 'M';
  char clip[FM_NAME_SIZE];
  const bool clip_frame = ClipNameOf(name, clip, sizeof clip);
  // Where the name stands if it is present, and otherwise where its entry has to go in to keep the
  // list sorted.
  const int32_t at = StillBound(rest, false);
  const bool found = at < g_still_count && std::strcmp(EntryName(g_stills[at]), rest) == 0;
  // Counted before the entry takes the new side, as the walk meets the sides it holds.
  const ClipSides sides = clip_frame ? CountClipSides(clip, found ? at + 1 : at) : ClipSides{0, 0, -1, -1};
  if (found) {
    int32_t& side = main ? g_stills[at]->main : g_stills[at]->sub;
    if (side >= 0 && side != id) SetFiled(side, kInStill, false);  // a register of the same name
    side = id;
  } else {
    auto* e = static_cast<FmStillEntry*>(MemAlloc(sizeof(FmStillEntry)));
    if (!e) {
      std::printf("alloc error\n");
      return;
    }
    e->main = main ? id : -1;
    e->sub = main ? -1 : id;
    // The folder is taken from the register that creates the entry; a second side joining later
    // leaves it as it is.
    e->folder = Reg(id)->folder;
    if (!InsertAt(&g_stills, &g_still_count, at, e)) {
      MemFree(e);
      return;
    }
  }
  // Reached only when an entry holds the register, so the mark and the list agree even after a
  // failed allocation above.
  SetFiled(id, kInStill, true);
  // With Mscene0001 filed, Mscene0002 finds one main frame and both enter a new clip, along with a
  // lone sub frame if the walk met one. Mscene0003 then finds two, so the clip exists and only the
  // new frame is added.
  if (!clip_frame) return;
  // A clip comes into being when a second frame of one clip name arrives in a channel.
  if (sides.mains >= 2 || sides.subs >= 2) AddClipFrames(id, -1, -1);
  else if ((main && sides.mains == 1) || (!main && sides.subs == 1)) AddClipFrames(id, sides.last_main, sides.last_sub);
}

// The clip one of whose frames is id: the clip of its name, or any when a name was changed under
// it; -1 none.
int32_t ClipOfRegister(int32_t id) {
  char clip[FM_NAME_SIZE];
  const int32_t at = ClipNameOf(NameOf(id), clip, sizeof clip) ? ClipIndex(clip) : -1;
  const auto holds = [id](const FmClipEntry* c) {
    return FrameIndex(c->main_frames, c->main_count, id) >= 0 || FrameIndex(c->sub_frames, c->sub_count, id) >= 0;
  };
  // A clip of the right name is not enough, because it need not contain this register, so
  // membership is checked before the walk over all clips.
  if (at >= 0 && holds(g_clips[at])) return at;
  for (int32_t i = 0; i < g_clip_count; ++i)
    if (holds(g_clips[i])) return i;
  return -1;
}

// The register must still have the name it was filed under, because both searches start from it.
// The marks make this cheap for a register that is in neither list, and a second call does
// nothing.
void RemoveFromLists(int32_t id) {
  if (IsFiled(id, kInStill)) {
    SetFiled(id, kInStill, false);
    const int32_t i = StillOf(id);
    if (i >= 0) {
      FmStillEntry* e = g_stills[i];
      if (e->main == id) e->main = -1;
      else e->sub = -1;
      // While the other side is still held the entry stays and goes on under that side's name.
      if (e->main < 0 && e->sub < 0) {
        MemFree(e);
        EraseAt(&g_stills, &g_still_count, i);
      }
    }
  }
  if (!IsFiled(id, kInClip)) return;
  SetFiled(id, kInClip, false);
  // The clip has to be found before the frame is taken out, since the search looks for the id
  // among its frames.
  const int32_t i = ClipOfRegister(id);
  if (i < 0) return;
  FmClipEntry* c = g_clips[i];
  if (!RemoveFrame(&c->main_frames, &c->main_count, &c->main_current, id))
    RemoveFrame(&c->sub_frames, &c->sub_count, &c->sub_current, id);
  // A lone remaining frame stays in the still list as an ordinary still.
  if (c->main_count <= 1 && c->sub_count <= 1) {
    // The marks of the frames left over must go with the clip; otherwise InsertFrame would take
    // them for filed and leave them out when the clip forms again.
    for (int32_t k = 0; k < c->main_count; ++k) SetFiled(c->main_frames[k], kInClip, false);
    for (int32_t k = 0; k < c->sub_count; ++k) SetFiled(c->sub_frames[k], kInClip, false);
    FreeClip(c);
    EraseAt(&g_clips, &g_clip_count, i);
  }
}

void ListsChanged() {}

// Carries a register's new folder into the lists. A still entry takes the folder of whichever side
// changed last, a clip only that of its first frame.
void SetRegFolderInLists(int32_t id) {
  const FmRegister* r = Reg(id);
  if (!r) return;
  if (IsFiled(id, kInStill)) {
    const int32_t i = StillOf(id);
    if (i >= 0) g_stills[i]->folder = r->folder;
  }
  if (IsFiled(id, kInClip)) {
    const int32_t i = ClipOfRegister(id);
    if (i >= 0 && FirstFrame(g_clips[i]) == id) g_clips[i]->folder = r->folder;
  }
}

// Relies on SYS_FmemRegMax still being the size of the arrays, so it has to run before a resize or
// a release changes either.
void ClearFiled() {
  for (int32_t bank = 0; bank < FM_BANKS; ++bank)
    if (g_filed[bank]) std::memset(g_filed[bank], 0, static_cast<size_t>(SYS_FmemRegMax));
}

// Drops both lists and the marks together, so that no register counts as filed without an entry.
void FreeLists() {
  for (int32_t i = 0; i < g_still_count; ++i) MemFree(g_stills[i]);
  MemFree(g_stills);
  g_stills = nullptr;
  g_still_count = 0;
  for (int32_t i = 0; i < g_clip_count; ++i) FreeClip(g_clips[i]);
  MemFree(g_clips);
  g_clips = nullptr;
  g_clip_count = 0;
  ClearFiled();
}

// The register becomes empty: out of both lists, no thumbnail, the default folder.
void EmptyRegister(int32_t id, bool delete_thumbnail) {
  FmRegister* r = Reg(id);
  // Cleared before FMCtrl_UpdateLists, which would otherwise file the register again. The name is
  // left in place because the lists are searched by it.
  r->used = 0;
  r->folder = 0;
  Stamp(id);
  if (delete_thumbnail) DeleteThumbnailOf(id);
  FMCtrl_UpdateLists(id);
  PostChange(id, FM_CHANGE_FILE);
}

// ---- Values --------------------------------------------------------------------------------------

int32_t HexDigit(char c) {
  // Gives -1 for any other character. Register Status counts such a digit as 0, while Folder
  // Status stops there.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int32_t FolderCountOf() {
  int32_t n = 0;
  for (const FmFolder& f : g_folders) n += f.name[0] != '\0';
  return n < 1 ? 1 : n;
}

// Tells whether the later folder belongs in front: named before unnamed, named ones by name,
// unnamed ones by number. Equal names give false, so they are not swapped.
bool SwapBefore(const FmFolder& later, const FmFolder& earlier) {
  const bool later_named = later.name[0] != '\0';
  const bool earlier_named = earlier.name[0] != '\0';
  if (!later_named && !earlier_named) return later.number < earlier.number;
  if (later_named && !earlier_named) return true;
  return later_named && earlier_named && std::strcmp(later.name, earlier.name) < 0;
}

void RunHooks(const FmModelHook* hooks) {
  for (int32_t i = 0; i < FM_MODEL_HOOKS; ++i)
    if (hooks[i]) hooks[i]();
}

// Slots fill from the front without gaps, so an empty slot proves that the hook is not in the
// table yet. Adding a hook twice succeeds but runs it once; a full table gives -1.
int32_t AddHook(FmModelHook* hooks, FmModelHook hook) {
  for (int32_t i = 0; i < FM_MODEL_HOOKS; ++i) {
    if (hooks[i] == hook) return 0;
    if (!hooks[i]) {
      hooks[i] = hook;
      return 0;
    }
  }
  return -1;
}

// The block number that follows a path's prefix, 0..255.
bool BlockOf(const char* rest, int32_t* block) { return Num_Read("Frame Mem status block", rest, 0, kMaxBlock, block); }

// The stills or clips in the folder of a named slot, of bank 1, bank 2 or either.
constexpr int32_t kBank1 = 0, kBank2 = 1, kEitherBank = -1;
// A clip counts for the bank of its first frame, while a still counts for bank 2 as soon as either
// side is there. A slot without a named folder gives 0.
int32_t CountInFolder(int32_t slot, bool clips, int32_t bank) {
  const int32_t number = FMCtrl_GetNamedFolderNumber(slot);
  if (number < 0) return 0;
  int32_t n = 0;
  const int32_t count = clips ? g_clip_count : g_still_count;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t folder = clips ? g_clips[i]->folder : g_stills[i]->folder;
    const int32_t ext = clips ? FMCtrl_ClipIsExt(i) : FMCtrl_StillIsExt(i);
    // The bank test works because the two functions answer 0 or 1, the same values as kBank1 and
    // kBank2.
    n += folder == number && (bank == kEitherBank || ext == bank);
  }
  return n;
}

template <size_t N>
int32_t SplitInto(const char* value, char (&buffer)[N], char** fields, int32_t n) {
  // The split works on a copy, so the message text stays as it came. The copy is in the caller's
  // buffer because one made here would be gone on return.
  SafeStrCopy(buffer, value, N);
  return Split_Commas(buffer, fields, n);
}

}  // namespace

// ---- Start and end -------------------------------------------------------------------------------

int32_t FMCtrl_Init() {
  // The register tables and their count are left alone; they come with FMCtrl_SetRegMax.
  FreeLists();
  FMCtrl_ResetFolders();
  return 0;
}

int32_t FMCtrl_Free() {
  // The lists go first, because clearing the marks needs the arrays and the count that are
  // released below.
  FreeLists();
  for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
    FreeTable(bank, 0, SYS_FmemRegMax);
    MemFree(FmRegisterTable[bank]);
    FmRegisterTable[bank] = nullptr;
    MemFree(g_filed[bank]);
    g_filed[bank] = nullptr;
  }
  MemFree(g_stamps);
  g_stamps = nullptr;
  // Comes after FreeTable has used the count. From here on every register lookup fails cleanly,
  // and the next count builds new tables.
  SYS_FmemRegMax = 0;
  FMCtrl_FreeThumbnailSurfaces();
  return 0;
}

// A hook runs after a resize, when the new tables and count are both in force. Null is refused
// with -1.
int32_t FMCtrl_AddCountChangeHook(FmModelHook hook) { return hook ? AddHook(g_count_hooks, hook) : -1; }

// ---- Messages ------------------------------------------------------------------------------------

int32_t FMCtrl_HandleStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // The result is 0 whatever a handler reports, so a malformed item is dropped here without
  // telling the sender.
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* rest = nullptr;
  int32_t block = 0;
  if (std::strcmp(path, "16@Frame Mem@Status@Max Register") == 0) {
    // A count beyond 16384 would run bank 1's register ids into bank 2's: no such count is taken.
    int32_t n = 0;
    if (Num_Read("SYS_FmemRegMax", value, 0, FM_BANK2_BASE, &n)) FMCtrl_SetRegMax(n);
  } else if (HasPrefix(path, "16@Frame Mem@Status@Register Status@", &rest)) {
    if (BlockOf(rest, &block)) FMCtrl_RegisterStatusMsg(block, value);
  } else if (std::strcmp(path, "16@Frame Mem@Status@File Name Sense") == 0) {
    FMCtrl_FileNameSenseMsg(value);
  } else if (HasPrefix(path, "16@Frame Mem@Status@Folder Status@", &rest)) {
    if (BlockOf(rest, &block)) FMCtrl_FolderStatusMsg(block, value);
  } else if (std::strcmp(path, "16@Frame Mem@Status@Folder Name Sense") == 0) {
    FMCtrl_FolderNameSenseMsg(value);
  } else if (std::strcmp(path, "Frame Mem@Folder@Move Still") == 0) {
    FMCtrl_MoveStillMsg(value);
  } else if (std::strcmp(path, "Frame Mem@Status@Extended Capacity") == 0) {
    FMCtrl_ExtendedCapacityMsg(value);
  } else if (std::strcmp(path, "Frame Mem@Clip@Ancillary Playback Enable") == 0) {
    FMCtrl_AncillaryMsg(value);
  }
  return 0;
}

// An unchanged count still empties the lists and folders and asks for the folder data again, but
// it keeps the tables. A new count also replaces tables, marks and stamps and runs the hooks. A
// count out of range changes nothing.
int32_t FMCtrl_SetRegMax(int32_t n) {
  if (n < 0 || n > FM_BANK2_BASE) return -1;
  FreeLists();
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
  FMCtrl_ResetFolders();
  for (int32_t b = 0; b < kFolderStatusBlocks; ++b)
    Net_SendCommandF("read 16@Frame Mem@Status@Folder Status@%d", b);
  Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
  DispatchMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
  if (n != SYS_FmemRegMax) {
    const int32_t old = SYS_FmemRegMax;
    FmRegister* tables[FM_BANKS] = {nullptr, nullptr};
    uint8_t* filed[FM_BANKS] = {nullptr, nullptr};
    uint32_t* stamps = nullptr;
    // Everything is allocated before anything old is released, so a failure leaves the old tables
    // and count in force. With a count of 0 the new pointers stay null and the old tables are just
    // freed.
    if (n >= 1) {
      const size_t count = static_cast<size_t>(n);
      for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
        tables[bank] = static_cast<FmRegister*>(MemAlloc(sizeof(FmRegister) * count));
        filed[bank] = static_cast<uint8_t*>(MemCalloc(count, 1));
      }
      stamps = static_cast<uint32_t*>(MemCalloc(count, sizeof(uint32_t)));
      if (!tables[0] || !tables[1] || !filed[0] || !filed[1] || !stamps) {
        std::printf("alloc error\n");
        for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
          MemFree(tables[bank]);
          MemFree(filed[bank]);
        }
        MemFree(stamps);
        return -1;
      }
    }
    // The lists are empty here, so nothing is filed; every register of the new count counts as
    // changed, as a reader's copy may be of another table of the same size.
    for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
      MemFree(g_filed[bank]);
      g_filed[bank] = filed[bank];
    }
    MemFree(g_stamps);
    g_stamps = stamps;
    ++g_generation;
    // Does not run for a count of 0, when there is no stamp array.
    for (int32_t r = 0; r < n; ++r) g_stamps[r] = g_generation;
    // The records below both sizes are kept; surfaces of records that go are freed with them.
    const int32_t kept = old < n ? old : n;
    for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
      // Going from 1000 registers to 600 frees the surfaces of 600 to 999 and keeps 600 records.
      // Going from 600 to 1000 frees nothing and zeroes the 400 new records.
      FreeTable(bank, kept, old);
      if (tables[bank]) {
        // The copy hands the surfaces over to the new table, which is why the old one is freed
        // below without freeing them.
        if (kept > 0) std::memcpy(tables[bank], FmRegisterTable[bank], sizeof(FmRegister) * static_cast<size_t>(kept));
        std::memset(tables[bank] + kept, 0, sizeof(FmRegister) * static_cast<size_t>(n - kept));
      }
      MemFree(FmRegisterTable[bank]);
      FmRegisterTable[bank] = tables[bank];
    }
    Log(9, kLogCategory, "SYS_FmemRegMax %d -> %d change", old, n);
    // Set once both tables are in place, so that the hooks see a count that matches them.
    SYS_FmemRegMax = n;
    RunHooks(g_count_hooks);
  }
  // The folder-edition pages rebuild their file lists from the change posted above at the pass's
  // tick, after this resize; nothing more is rebuilt here.
  return 0;
}

// Reads one block of the bitmap of registers in use. A set bit asks for the register's file name,
// whose answer arrives in FMCtrl_FileNameSenseMsg; a clear bit empties a register that was in use.
int32_t FMCtrl_RegisterStatusMsg(int32_t block, const char* value) {
  if (block < 0 || block > kMaxBlock || !value) return -1;
  const int32_t bank = block >= kBank2Block ? 1 : 0;
  if (bank == 1 && !g_extended_capacity) return 0;
  // Block 130 is bank 2's third block: (130 - 128) * 128 gives 256 as its first register.
  const int32_t base = (block - bank * kBank2Block) * kBlockRegisters;
  // Digits missing at the end of a short value count as 0.
  const size_t length = std::strlen(value);
  for (int32_t g = 0; g < kStatusGroups; ++g) {
    // The groups stand with the highest registers first, so group 0 is read from digit 24 and
    // group 3 from digit 0. A value ending in 00000005 has bits 0 and 2 set, which are the block's
    // registers 0 and 2.
    const size_t start = static_cast<size_t>((kStatusGroups - 1 - g) * kGroupDigits);
    uint32_t bits = 0;
    for (size_t i = 0; i < static_cast<size_t>(kGroupDigits); ++i) {
      const int32_t d = start + i < length ? HexDigit(value[start + i]) : 0;
      bits = bits << 4 | static_cast<uint32_t>(d < 0 ? 0 : d);
    }
    for (int32_t k = 0; k < kGroupBits; ++k) {
      const int32_t n = base + g * kGroupBits + k;
      // The numbers only rise from here, so nothing later in the block can exist either.
      if (n >= SYS_FmemRegMax) return 0;
      const int32_t id = bank * FM_BANK2_BASE + n;
      if (bits >> k & 1u) {
        // The server counts registers from 1 across both banks: id 0 goes out as 1, and bank 2's
        // first register as 16385.
        Net_SendCommandF("put 16@Frame Mem@Status@File Name Sense#%d", id + 1);
      } else if (Reg(id) && Reg(id)->used) {
        // Only for a register in use, so a repeated status posts no change for one that is already
        // empty.
        EmptyRegister(id, true);
      }
    }
  }
  return 0;
}

// Takes a register number, a hexadecimal status and a file name. The two known statuses file the
// register under the name; any other empties it.
int32_t FMCtrl_FileNameSenseMsg(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (SplitInto(value ? value : "", buffer, f, 3) < 3) return -1;
  int32_t number = 0, status = 0;
  if (!Num_Read("File Name Sense register", f[0], 1, FM_BANK2_BASE + FM_BANK2_BASE, &number) ||
      !Num_ReadHex("File Name Sense status", f[1], 0, INT32_MAX, &status))
    return -1;
  const int32_t id = number - 1;
  FmRegister* r = Reg(id);
  // A number can be valid in itself and still lie beyond the present register count.
  if (!r) return -1;
  // A mere rename keeps the picture; in every other case it no longer fits the register.
  if (status != kStatusRenamed) DeleteThumbnailOf(id);
  if (status != kStatusNamed && status != kStatusRenamed) {
    // The thumbnail has just been deleted, hence the false.
    if (r->used) EmptyRegister(id, false);
    return 0;
  }
  // Out of both lists under the old name, then filed under the new one.
  RemoveFromLists(id);
  r->used = 1;
  Str_CopyBounded(r->name, f[2], sizeof r->name, FM_NAME_MAX);
  Stamp(id);
  // The removal inside this call finds no marks any more, so it only files the register under its
  // new name.
  FMCtrl_UpdateLists(id);
  if (status == kStatusNamed) {
    // While either counter is above 0 no request goes out; the register is just marked as pending.
    if (ThumbGetting > 0 || ThumbGetting2 > 0) r->pending = 1;
    else if (IsBank2(id)) FMCtrl2_RequestThumbnail(id - FM_BANK2_BASE);
    else FMCtrl_RequestThumbnail(id);
  }
  PostChange(id, FM_CHANGE_FILE);
  return 0;
}

// Two hexadecimal digits a register give its folder number, in rising register order, unlike the
// groups of Register Status.
int32_t FMCtrl_FolderStatusMsg(int32_t block, const char* value) {
  if (block < 0 || block > kMaxBlock || !value) return -1;
  const int32_t bank = block >= kBank2Block ? 1 : 0;
  const int32_t base = (block - bank * kBank2Block) * kBlockRegisters;
  const size_t length = std::strlen(value);
  // The walk ends where the value ends (or stops being two hexadecimal digits per register).
  for (int32_t i = 0; i < kBlockRegisters && static_cast<size_t>(2 * i + 1) < length; ++i) {
    const int32_t n = base + i;
    if (n >= SYS_FmemRegMax) break;
    const int32_t hi = HexDigit(value[2 * i]), lo = HexDigit(value[2 * i + 1]);
    if (hi < 0 || lo < 0) break;
    const int32_t id = bank * FM_BANK2_BASE + n;
    FmRegister* r = Reg(id);
    if (!r) break;
    // Stored for an empty register as well, since the folder can arrive before the file name and
    // AddToStillList then picks it up. The digits 1A give 1 * 16 + 10 = 26.
    r->folder = hi * 16 + lo;
    if (r->used) {
      SetRegFolderInLists(id);
      PostChange(id, FM_CHANGE_FILE);
    }
  }
  return 0;
}

// The value is a row of folder number and name pairs; a last field without a partner is ignored.
int32_t FMCtrl_FolderNameSenseMsg(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[kFolderNameFields];
  const int32_t count = SplitInto(value ? value : "", buffer, f, kFolderNameFields);
  bool changed = false;
  for (int32_t p = 0; p + 1 < count; p += 2) {
    int32_t number = 0;
    // Sorting moves folders between slots, so the slot is looked up by number and not taken as the
    // number itself.
    const int32_t slot = Num_Read("Folder Name Sense folder", f[p], 0, INT32_MAX, &number) ? FMCtrl_FindFolderSlot(number) : -1;
    // An unknown or unreadable number ends the reading, but the names taken before it stay and are
    // still sorted and announced.
    if (slot < 0) break;
    char name[FM_FOLDER_NAME_SIZE];
    Str_CopyBounded(name, f[p + 1], sizeof name, FM_FOLDER_NAME_MAX);
    // An unchanged name does not count, so a repeated message causes neither a sort nor a change
    // message.
    if (std::strcmp(g_folders[slot].name, name) == 0) continue;
    SafeStrCopy(g_folders[slot].name, name, sizeof g_folders[slot].name);
    changed = true;
  }
  if (!changed) return 0;
  // Named folders first in name order, the unnamed ones after them in number order.
  for (int32_t i = 1; i <= FM_FOLDER_SLOTS - 2; ++i) {
    // Each pass carries the foremost remaining folder down to slot i by swapping neighbours from
    // the end. Slot 0 is never touched, so the default folder stays in front.
    for (int32_t j = FM_FOLDER_SLOTS - 1; j >= i + 1; --j) {
      if (!SwapBefore(g_folders[j], g_folders[j - 1])) continue;
      const FmFolder kept = g_folders[j];
      g_folders[j] = g_folders[j - 1];
      g_folders[j - 1] = kept;
    }
  }
  g_folder_count = FolderCountOf();
  DispatchMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
  return 0;
}

// The second field is the file name with its channel letter and the third the new folder; the
// first is not used.
int32_t FMCtrl_MoveStillMsg(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (SplitInto(value ? value : "", buffer, f, 3) < 3) return -1;
  const int32_t id = FMCtrl_FindNameAny(f[1]);
  int32_t folder = 0;
  if (id < 0 || !Num_Read("Move Still folder", f[2], 0, INT32_MAX, &folder)) return -1;
  // The register is known to exist, as the search above has just found it in a table.
  Reg(id)->folder = folder;
  SetRegFolderInLists(id);
  PostChange(id, FM_CHANGE_FILE);
  return 0;
}

int32_t FMCtrl_ExtendedCapacityMsg(const char* value) {
  int32_t flag = 0;
  if (!Num_Read("Extended Capacity", value, 0, INT32_MAX, &flag)) return -1;
  // Stored before the reads go out, because FMCtrl_RegisterStatusMsg drops bank 2's blocks while
  // it is 0. Going back to 0 does not clear the bank 2 registers already held.
  g_extended_capacity = flag;
  if (flag != 0)
    for (int32_t b = kExtendedFirstBlock; b < kExtendedFirstBlock + kExtendedBlocks; ++b)
      Net_SendCommandF("read 16@Frame Mem@Status@Register Status@%d", b);
  return 0;
}

int32_t FMCtrl_AncillaryMsg(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (SplitInto(value ? value : "", buffer, f, 3) < 3) return -1;
  // The name comes with its channel letter, but clips are searched without it.
  const int32_t clip = FMCtrl_FindClip(Rest(f[1]));
  int32_t ancillary = 0;
  if (clip < 0 || !Num_Read("Ancillary Playback Enable", f[2], 0, INT32_MAX, &ancillary)) return -1;
  g_clips[clip]->ancillary = ancillary;
  // Here the message carries the clip's index in the list, not a register id.
  DispatchMessage(LMSG_FMCTRLCHANGE, clip, FM_CHANGE_ANCILLARY, 0, 0);
  return 0;
}

// Files a register afresh after its used flag or name changed. A caller that changes the name must
// call RemoveFromLists beforehand, as the removal here would search under the new name.
int32_t FMCtrl_UpdateLists(int32_t id) {
  const FmRegister* r = Reg(id);
  if (!r) return -1;
  RemoveFromLists(id);
  if (r->used) AddToStillList(id);
  ListsChanged();
  return 0;
}

uint32_t FMCtrl_FileGeneration() { return g_generation; }
// One stamp for each bank 1 register, null while the count is 0. A resize replaces the array, so
// the pointer must be fetched again afterwards.
const uint32_t* FMCtrl_FileStamps() { return g_stamps; }

// ---- Registers -----------------------------------------------------------------------------------

int32_t FMCtrl_IsUsed(int32_t n) { return IsBank1(n) && FmRegisterTable[0] ? FmRegisterTable[0][n].used : 0; }
// A negative number is turned into -1 because adding the base could make it a bank 1 id: 16384 - 1
// is 16383.
int32_t FMCtrl2_IsUsed(int32_t n) { return FMCtrl_IsUsedAny(n >= 0 ? FM_BANK2_BASE + n : -1); }
int32_t FMCtrl_IsUsedAny(int32_t id) {
  const FmRegister* r = Reg(id);
  return r ? r->used : 0;
}

// Null means there is no such register. An emptied register still gives its old name, so ask
// FMCtrl_IsUsed as well.
const char* FMCtrl_GetName(int32_t n) { return IsBank1(n) && FmRegisterTable[0] ? FmRegisterTable[0][n].name : nullptr; }
const char* FMCtrl2_GetName(int32_t n) {
  return n >= 0 && n < SYS_FmemRegMax && FmRegisterTable[1] ? FmRegisterTable[1][n].name : nullptr;
}
const char* FMCtrl_GetNameAny(int32_t id) {
  const char* name = FMCtrl_GetName(id);
  return name ? name : FMCtrl2_GetName(id - FM_BANK2_BASE);
}

// Compares the whole name with its channel letter, in bank 1 only. The used flag is tested because
// an emptied register keeps its old name.
int32_t FMCtrl_FindName(const char* name) {
  if (!name) return -1;
  for (int32_t n = 0; n < SYS_FmemRegMax && FmRegisterTable[0]; ++n)
    if (FmRegisterTable[0][n].used && std::strcmp(FmRegisterTable[0][n].name, name) == 0) return n;
  return -1;
}

// Goes by register number with both banks side by side, so bank 2's register 3 is found before
// bank 1's register 5. The result is an id over both banks.
int32_t FMCtrl_FindNameAny(const char* name) {
  if (!name) return -1;
  for (int32_t n = 0; n < SYS_FmemRegMax; ++n) {
    for (int32_t bank = 0; bank < FM_BANKS; ++bank) {
      const FmRegister* r = FmRegisterTable[bank] ? &FmRegisterTable[bank][n] : nullptr;
      if (r && r->used && std::strcmp(r->name, name) == 0) return bank * FM_BANK2_BASE + n;
    }
  }
  return -1;
}

int32_t FMCtrl_NameExists(const char* name) { return FMCtrl_FindName(name) >= 0 ? 1 : 0; }
int32_t FMCtrl_NameExistsAny(const char* name) { return FMCtrl_FindNameAny(name) >= 0 ? 1 : 0; }

// Finds a number that is free in both channels of bank 1, or gives -1 when all 999 are taken.
int32_t FMCtrl_NewImageNumber() {
  // Every number is tried once at the most, so a full set of images ends the search.
  for (int32_t tries = 0; tries < kImageNumbers; ++tries) {
    if (g_image_counter > kImageNumbers) g_image_counter = 1;
    char main[2 * FM_NAME_SIZE], sub[2 * FM_NAME_SIZE];
    std::snprintf(main, sizeof main, "Mimage%03d", g_image_counter);
    std::snprintf(sub, sizeof sub, "Simage%03d", g_image_counter);
    // The counter moves on whether or not the number is free, so after 5 was given the next search
    // starts at 6.
    const int32_t number = g_image_counter++;
    if (!FMCtrl_NameExists(main) && !FMCtrl_NameExists(sub)) return number;
  }
  return -1;
}

int32_t FMCtrl_FindFreeReg(int32_t n) {
  for (int32_t i = n < 0 ? 0 : n; i < SYS_FmemRegMax && FmRegisterTable[0]; ++i)
    if (!FmRegisterTable[0][i].used) return i;
  return -1;
}

// The result counts from the start of bank 2; add FM_BANK2_BASE to get an id.
int32_t FMCtrl2_FindFreeReg(int32_t n) {
  for (int32_t i = n < 0 ? 0 : n; i < SYS_FmemRegMax && FmRegisterTable[1]; ++i)
    if (!FmRegisterTable[1][i].used) return i;
  return -1;
}

int32_t FMCtrl_IsExtendedCapacity() { return g_extended_capacity != 0 ? 1 : 0; }
int32_t FMCtrl_IsExtRegId(int32_t id) { return IsBank2(id) ? 1 : 0; }

// Gives -1 for no register, as 0 is the default folder.
int32_t FMCtrl_GetRegFolder(int32_t id) {
  const FmRegister* r = Reg(id);
  return r ? r->folder : -1;
}

int32_t FMCtrl_SplitClipFileName(const char* name, char* clip, char* digits, size_t clip_size,
                                 size_t digits_size) {
  // The outputs are emptied before any check, so a caller that ignores the result finds empty text
  // after a failure.
  if (clip && clip_size > 0) clip[0] = '\0';
  if (digits && digits_size > 0) digits[0] = '\0';
  if (!name) return -1;
  const size_t n = std::strlen(name);
  if (n < static_cast<size_t>(kClipFrameMinLength) || (name[0] != 'M' && name[0] != 'S')) return -1;
  for (size_t i = n - kFrameDigits; i < n; ++i)
    if (name[i] < '0' || name[i] > '9') return -1;
  // Leaves out the letter and the four digits: Mscene0012 has 10 characters, so 10 - 4 - 1 = 5 are
  // copied, giving scene.
  if (clip && clip_size > 0) Str_CopyBounded(clip, name + 1, clip_size, n - kFrameDigits - 1);
  if (digits && digits_size > 0) SafeStrCopy(digits, name + n - kFrameDigits, digits_size);
  return 0;
}

// ---- Clips ---------------------------------------------------------------------------------------

int32_t FMCtrl_ClipCount() { return g_clip_count; }

int32_t FMCtrl_ClipRowCount() {
  int32_t rows = g_clip_count;
  // A clip with frames in both channels takes a second row: three clips, one of them paired, make
  // four rows.
  for (int32_t i = 0; i < g_clip_count; ++i) rows += FMCtrl_ClipHasPair(i);
  return rows;
}

FmClipEntry* FMCtrl_GetClip(int32_t clip) { return clip >= 0 && clip < g_clip_count ? g_clips[clip] : nullptr; }

// The text is in one static buffer that the next call overwrites, so copy it if it is needed
// longer.
const char* FMCtrl_GetClipName(int32_t clip) {
  static char name[FM_NAME_SIZE + 1];
  name[0] = '\0';
  if (const FmClipEntry* c = FMCtrl_GetClip(clip)) ClipNameInto(c, name, sizeof name);
  return name;
}

int32_t FMCtrl_FindClip(const char* name) { return name ? ClipIndex(name) : -1; }

// Takes a channel letter and clip name without digits, such as Mscene, and gives the first frame's
// register in that channel. FMCtrl_ClipOfFile takes a full frame name instead and gives the clip's
// index.
int32_t FMCtrl_FindClipByFile(const char* name) {
  if (!name || !name[0]) return -1;
  const FmClipEntry* c = FMCtrl_GetClip(FMCtrl_FindClip(name + 1));
  if (!c) return -1;
  if (name[0] == 'M') return c->main_count > 0 ? c->main_frames[0] : -1;
  return c->sub_count > 0 ? c->sub_frames[0] : -1;
}

int32_t FMCtrl_ClipOfFile(const char* name) {
  char clip[FM_NAME_SIZE];
  if (!ClipNameOf(name, clip, sizeof clip)) return -1;
  return FMCtrl_FindClip(clip);
}

int32_t FMCtrl_ClipHasPair(int32_t clip) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  return c && c->main_count >= 1 && c->sub_count >= 1 ? 1 : 0;
}

int32_t FMCtrl_ClipHasMain(int32_t clip) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  return c && c->main_count >= 1 ? 1 : 0;
}

int32_t FMCtrl_ClipIsExt(int32_t clip) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  return c && IsBank2(FirstFrame(c)) ? 1 : 0;
}

int32_t FMCtrl_GetClipFrameCount(int32_t clip, int32_t channel) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  if (!c) return 0;
  // Channel 0 is main; any other value means sub.
  return channel == 0 ? c->main_count : c->sub_count;
}

int32_t FMCtrl_GetClipFrameReg(int32_t clip, int32_t channel, int32_t frame) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  if (!c || frame < 0 || frame >= FMCtrl_GetClipFrameCount(clip, channel)) return -1;
  return channel == 0 ? c->main_frames[frame] : c->sub_frames[frame];
}

// Gives a place within the channel, not a register; FMCtrl_GetClipFrameReg turns it into one.
int32_t FMCtrl_GetClipFrame(int32_t clip, int32_t channel) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  if (!c || FMCtrl_GetClipFrameCount(clip, channel) < 1) return -1;
  return channel == 0 ? c->main_current : c->sub_current;
}

// The choice lasts until a frame enters or leaves this channel, which puts the current frame back
// to the middle.
int32_t FMCtrl_SetClipFrame(int32_t clip, int32_t channel, int32_t frame) {
  FmClipEntry* c = FMCtrl_GetClip(clip);
  if (!c || frame < 0 || frame >= FMCtrl_GetClipFrameCount(clip, channel)) return -1;
  if (channel == 0) c->main_current = frame;
  else c->sub_current = frame;
  return 0;
}

int32_t FMCtrl_GetClipMiddleReg(int32_t clip, int32_t channel) {
  // Five frames give index 2. An empty channel asks for frame 0 of none and so gets -1.
  return FMCtrl_GetClipFrameReg(clip, channel, FMCtrl_GetClipFrameCount(clip, channel) / 2);
}

// Counts from the start of bank 2, so it is for clips whose frames are there; a bank 1 register
// would come out negative.
int32_t FMCtrl2_GetClipMiddleReg(int32_t clip, int32_t channel) {
  const int32_t id = FMCtrl_GetClipMiddleReg(clip, channel);
  return id < 0 ? -1 : id - FM_BANK2_BASE;
}

// Gives -1 for no clip; a new clip has FM_ANCILLARY_UNKNOWN until the server's answer comes in.
int32_t FMCtrl_GetClipAncillary(int32_t clip) {
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  return c ? c->ancillary : -1;
}

// ---- Stills --------------------------------------------------------------------------------------

int32_t FMCtrl_StillCount() { return g_still_count; }
FmStillEntry* FMCtrl_GetStill(int32_t entry) { return entry >= 0 && entry < g_still_count ? g_stills[entry] : nullptr; }

const char* FMCtrl_GetStillName(int32_t entry) {
  const FmStillEntry* e = FMCtrl_GetStill(entry);
  return e ? EntryName(e) : "";
}

// Gives -1 both for a missing entry and for a side that is empty. Side 0 is main, any other is
// sub.
int32_t FMCtrl_GetStillReg(int32_t entry, int32_t side) {
  const FmStillEntry* e = FMCtrl_GetStill(entry);
  if (!e) return -1;
  return side == 0 ? e->main : e->sub;
}

int32_t FMCtrl_StillHasPair(int32_t entry) { return FMCtrl_StillHasMain(entry) && FMCtrl_StillHasSub(entry) ? 1 : 0; }
int32_t FMCtrl_StillHasMain(int32_t entry) { return FMCtrl_GetStillReg(entry, 0) >= 0 ? 1 : 0; }
int32_t FMCtrl_StillHasSub(int32_t entry) { return FMCtrl_GetStillReg(entry, 1) >= 0 ? 1 : 0; }

int32_t FMCtrl_StillIsExt(int32_t entry) {
  const FmStillEntry* e = FMCtrl_GetStill(entry);
  if (!e) return 0;
  return IsBank2(e->main) || (!IsBank2(e->main) && IsBank2(e->sub)) ? 1 : 0;
}

// Takes the full file name and drops its channel letter, while FMCtrl_GetStillFolder below expects
// the name without it.
int32_t FMCtrl_FindStill(const char* name) { return name && name[0] ? StillIndex(name + 1) : -1; }

const FmFolder* FMCtrl_GetStillFolder(const char* name) {
  const int32_t i = name ? StillIndex(name) : -1;
  return i >= 0 ? FMCtrl_GetFolderByNumber(g_stills[i]->folder) : nullptr;
}

int32_t FMCtrl_GetStillAncillary(int32_t entry) {
  if (!FMCtrl_GetStill(entry)) return -1;
  // "M" and the still's name, cut to the longest register name, so nine-character frames match.
  char name[FM_NAME_SIZE];
  // FMCtrl_ClipOfFile needs a channel letter to split the name. M serves for sub stills too, since
  // both channels of a clip share its name.
  std::snprintf(name, sizeof name, "M%s", FMCtrl_GetStillName(entry));
  name[FM_NAME_MAX] = '\0';
  return FMCtrl_GetClipAncillary(FMCtrl_ClipOfFile(name));
}

// ---- Folders -------------------------------------------------------------------------------------

int32_t FMCtrl_ResetFolders() {
  // Slot 0 gets folder number 0 from this, and the loop below gives every other slot its own index
  // as number until names arrive and the slots are sorted.
  std::memset(g_folders, 0, sizeof g_folders);
  SafeStrCopy(g_folders[0].name, "Default.", sizeof g_folders[0].name);
  for (int32_t slot = 1; slot < FM_FOLDER_SLOTS; ++slot) {
    g_folders[slot].number = slot;
    g_folders[slot].kind = 1;
  }
  g_folder_count = 1;
  return 0;
}

int32_t FMCtrl_FolderCount() { return g_folder_count; }

int32_t FMCtrl_GetFolderNumber(int32_t slot) {
  return slot >= 0 && slot < FM_FOLDER_SLOTS ? g_folders[slot].number : -1;
}

// Covers the named folders only, while FMCtrl_GetFolderNumber covers every slot. The same
// difference holds between FMCtrl_FindNamedFolderSlot and FMCtrl_FindFolderSlot.
int32_t FMCtrl_GetNamedFolderNumber(int32_t slot) {
  return slot >= 0 && slot < g_folder_count ? g_folders[slot].number : -1;
}

int32_t FMCtrl_FindFolderSlot(int32_t number) {
  for (int32_t slot = 0; slot < FM_FOLDER_SLOTS; ++slot)
    if (g_folders[slot].number == number) return slot;
  return -1;
}

int32_t FMCtrl_FindNamedFolderSlot(int32_t number) {
  for (int32_t slot = 0; slot < g_folder_count; ++slot)
    if (g_folders[slot].number == number) return slot;
  return -1;
}

const FmFolder* FMCtrl_GetFolder(int32_t slot) {
  return slot >= 0 && slot < FM_FOLDER_SLOTS ? &g_folders[slot] : &kNoFolder;
}

// An unknown number gives slot -1 and with it the empty kNoFolder record, not null.
const FmFolder* FMCtrl_GetFolderByNumber(int32_t number) { return FMCtrl_GetFolder(FMCtrl_FindFolderSlot(number)); }

// Unlike FMCtrl_GetFolder this gives null for a slot past the named folders.
const FmFolder* FMCtrl_GetNamedFolder(int32_t slot) {
  return slot >= 0 && slot < g_folder_count ? &g_folders[slot] : nullptr;
}

int32_t FMCtrl_FolderStillCount(int32_t slot) { return CountInFolder(slot, false, kBank1); }
int32_t FMCtrl_FolderStillCountAll(int32_t slot) { return CountInFolder(slot, false, kEitherBank); }
int32_t FMCtrl_FolderClipCount(int32_t slot) { return CountInFolder(slot, true, kBank1); }
int32_t FMCtrl_FolderExtClipCount(int32_t slot) { return CountInFolder(slot, true, kBank2); }

int32_t FMCtrl_FolderNameExists(const char* name) {
  if (!name) return 0;
  // Stops at the named folders, so an empty name is not matched by the unnamed slots behind them.
  for (int32_t slot = 0; slot < g_folder_count; ++slot)
    if (Str_CaseCompare(g_folders[slot].name, name) == 0) return 1;
  return 0;
}
