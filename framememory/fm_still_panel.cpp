// Component kind 12, the stills panel of the thumbnail edition: the selected output pair with its
// recalled stills, the two processors, the Repos and Lock rows, and the bank-1 stills as thumbnail
// grids (2 x 4, 3 x 4, marked 3 x 4) or as groups of numbered frames. It follows the frame-memory
// items it shows and turns touches into widget messages for the page code.
#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/deferred.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"

// Keeps a sorted table of stills in step with the register model and paints it as picture cells or
// groups, beside the output and processor boxes. FMStill_Create copies the descriptor words that
// switch each part on, subscribes the items and builds the list. After that FMStill_Handle is the
// way in: values and touches change the shared state in g and raise redraw flags, and OnTick does
// the painting. Register changes mark g_rebuild, so code that uses list indexes calls Fresh first.
// Touches leave as LMSG_FMREGSEL or LMSG_FMSELCHANGE messages.
FmMarkedEntry FmPanel_MarkedEntry = {-1, ""};
// Indexed from 0, while item paths and labels count from FM1. The name belongs to the picture only
// while the mode is "Fil": ApplyRecall leaves the old name standing when the output goes to black
// or another state.
FmOutputState FmStillOutputs[FM_OUTPUTS] = {{"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
                                             {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}};
FmProcState FmStillProcs[2] = {{"FMS", "Stl", 0, 0, 0}, {"FMS", "Stl", 0, 0, 0}};

namespace {

constexpr int32_t kLogCategory = 22;
constexpr int32_t kBar = 0;
constexpr int32_t kPairs = 4;
constexpr const char* kPairNames[kPairs] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
constexpr uint32_t kRecordPage = 0x21510000;
constexpr uint32_t kHighlight = 0xE48B1B, kLabelBar = 0x1E2832, kSeparator = 0x3C5096, kEdge = 0x505050,
                   kEdge2 = 0x5A5A5A, kDim = 0x323232, kSelectedColour = 0x00DDD4, kRed = 0xFF0000,
                   kBand = 0x45425B, kWhite = 0xFFFFFF;
// Indexes into the descriptor words, where nonzero means on. The words are tested one by one, so a
// page can combine the output boxes with a view below them. W_PAIRS_ONLY is no view: it filters
// the list, and just while pair mode is on.
enum Word : int32_t { W_OUTPUTS = 0, W_GRID8 = 1, W_GRID12 = 2, W_PAIRS_ONLY = 3, W_GROUPS = 4, W_MARKED12 = 5 };

// One main and sub pair of a group. A register of -1 stands for a placeholder. The names are
// copies, so they do not point into g_entries, which a later build overwrites.
struct Frame {
  int32_t number;
  int32_t main_reg, sub_reg;
  char main_name[FM_PANEL_NAME_SIZE];
  char sub_name[FM_PANEL_NAME_SIZE];
};
// The cursor is an index into frames, not a frame number. The press fields hold the milliseconds
// left of the pressed look. BuildGroups makes new groups, so marks, presses and cursors do not
// outlive a rebuild.
struct Group {
  uint32_t cursor;
  uint32_t main_mark, sub_mark;
  int32_t main_press, sub_press;
  uint32_t redraw;
  char name[FM_PANEL_NAME_SIZE];
  std::vector<Frame> frames;
};

// "selected" is an output, 0 to 7: its low bit picks the box and the rest the pair. "first" is the
// entry in the top left cell and moves in fours. "current_group" is the group in the upper row,
// while "selected_group" is the one that knob 3 and the cursor calls act on. The redraw fields are
// requests that OnTick clears as it paints.
struct Panel {
  uint32_t words[FM_STILL_WORDS];
  int32_t selected;
  int32_t pair_mode;
  int32_t mask_link;
  int32_t box_mask[2];
  int32_t first;
  int32_t count;
  int32_t groups;
  int32_t current_group;
  int32_t selected_group;
  int32_t box_timer[2], box_redraw[2];
  int32_t proc_redraw[2];
  int32_t repos_redraw, lock_redraw, cells_redraw;
  int32_t bar_created;
  int32_t subscribed;
};
Panel g = {};
FmPanelEntry g_entries[FM_PANEL_ENTRIES];
std::vector<Group> g_groups;  // groups + the trailing record

// A run of register-model changes rebuilds the list once, at the pass's tick; whatever reads or
// moves the list first takes the rebuild then.
void RebuildMarked() { FMStill_BuildList(); }
DeferredWork g_rebuild = {RebuildMarked, 0, 0};
// Takes a pending rebuild at once, so that an index or count read next belongs to the present bank
// and not to the list before the change.
void Fresh() { Deferred_Flush(&g_rebuild); }

bool W(int32_t w) { return g.words[w] != 0; }
bool CellView() { return W(W_GRID8) || W(W_GRID12) || W(W_MARKED12); }
int32_t VisibleRows() { return W(W_GRID8) ? 2 : 3; }
bool InList(int32_t i) { return i >= 0 && i < g.count; }
// Leaves out the trailing record at index g.groups, which can be drawn but must not be selected,
// marked or posted.
bool InGroups(int32_t gi) { return gi >= 0 && gi < g.groups; }

void CopyName(char (&out)[FM_PANEL_NAME_SIZE], const char* name) { SafeStrCopy(out, name ? name : "", sizeof out); }

bool Numbered(const char* path, const char* prefix, int32_t* n) { return FmPath_Numbered(path, prefix, n); }
// Looks at the first letter alone, so an empty value counts as false.
bool IsTrue(const char* value) { return value[0] == 't'; }

// ---- Subscriptions -------------------------------------------------------------------------------

// The panel's items with the word ("add", "remove", "read"); Select only with add and remove.
void Items(const char* word, bool with_select) {
  // Select is left out when OnPair reads the items again, as it wants fresh values for the outputs
  // and processors and not a new selection.
  if (with_select) Net_SendCommandF("%s Frame Mem@Recall@Recall Thumbnail@Select", word);
  for (int32_t n = 1; n <= FM_OUTPUTS; ++n) {
    Net_SendCommandF("%s Frame Mem@Recall@Recall Thumbnail@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Reposition/Lock@Lock@Lock@FM%d", word, n);
  }
  FmPanel_ProcessorItems(word, [](const char* w, int32_t p) {
    Net_SendCommandF("%s Frame Mem@Animation@Record@Record@PROC%d", w, p);
  });
}

// ---- The list ------------------------------------------------------------------------------------
// The list is what a build from the whole bank gives (one entry per file of bank 1, a placeholder
// in the place of a missing partner, the files taken in register order while they fit, then sorted
// by the name without its first letter, main before sub, equal entries in register order), but it
// is kept up to date a changed register at a time: the bank's names are counted, the entries are
// held in list order, and a count of entries per register finds the first register that no longer
// fits. A change costs a few searches, however many files the bank holds; the entries are written
// into the list once a pass, when something changed.

struct EntryKey {
  // "Mimage001" is held as rest "image001" and letter 'M'. Sorting by the rest first brings the
  // two partners together, and 'M' sorts before 'S'.
  char rest[FM_PANEL_NAME_SIZE];  // the name without its first letter
  unsigned char letter;
  int32_t owner;  // the register the entry is made for
  int32_t reg;    // the owner, or -1 for a placeholder
};
// The owner breaks ties, so two registers holding the same file name both keep an entry in the
// set. The reg field can stay out of the order, because the two keys of one owner differ in their
// letter.
bool operator<(const EntryKey& x, const EntryKey& y) {
  const int c = std::strcmp(x.rest, y.rest);
  if (c != 0) return c < 0;
  if (x.letter != y.letter) return x.letter < y.letter;
  return x.owner < y.owner;
}
// Compares reg too, unlike the order above. When a register changes from "Mx" to "Sx" its two keys
// sort the same as before, but file and placeholder have changed places, and Remake must see that
// as a change.
bool operator==(const EntryKey& x, const EntryKey& y) {
  return std::strcmp(x.rest, y.rest) == 0 && x.letter == y.letter && x.owner == y.owner && x.reg == y.reg;
}

// What the list holds of one bank-1 register.
struct Known {
  char name[FM_NAME_SIZE];  // its file, "" when it holds none
  int32_t count;            // its entries, 0..2
  bool listed;              // its entries are in the list
  // Kept exactly as they were put into the set, since Unlist needs equal keys to find and erase
  // them.
  EntryKey keys[2];
};

// Entries per register in register order, summed by a binary indexed tree.
struct EntryCounts {
  std::vector<int32_t> tree;
  // Position 0 of the tree is unused, so register r sits at r + 1 and the vector is one longer
  // than the register count.
  void Reset(int32_t n) { tree.assign(static_cast<size_t>(n) + 1, 0); }
  void Add(int32_t r, int32_t delta) {
    // The term i & (~i + 1) is the lowest set bit of i, which leads to the next node that covers
    // this register. With 8 registers, a change at r = 4 updates nodes 5, 6 and 8.
    for (size_t i = static_cast<size_t>(r) + 1; i < tree.size(); i += i & (~i + 1)) tree[i] += delta;
  }
  // The first register r whose entries with those of every register before it pass limit
  // (the register count when all fit).
  int32_t FirstBeyond(int32_t limit) const {
    // Walks down from the largest power of two inside the tree and takes each block that still
    // fits. This needs counts that are never negative. With counts 2, 1, 2 and limit 4, the block
    // of two gives 3 and is taken, the next register would make 5, and the result is 2.
    size_t at = 0, step = 1;
    while (step * 2 < tree.size()) step *= 2;
    int32_t sum = 0;
    for (; step > 0; step /= 2)
      if (at + step < tree.size() && sum + tree[at + step] <= limit) {
        at += step;
        sum += tree[at];
      }
    return static_cast<int32_t>(at);
  }
};

// A private copy of the bank's names with the indexes derived from it. Count keeps names and
// by_rest in step, Remake keeps the keys and counts, and Unlist and Place keep listed. Changing
// one of these without the others breaks later updates, which work from differences.
struct ListModel {
  bool built = false;
  int32_t size = 0;        // SYS_FmemRegMax the copy was made for
  bool pairs_only = false;  // word 3 with pair mode on
  uint32_t generation = 0;  // the register model's file generation last taken
  std::vector<Known> known;
  std::unordered_map<std::string, int32_t> names;                 // bank-1 files by name
  std::unordered_map<std::string, std::vector<int32_t>> by_rest;  // registers by name without its letter
  std::set<EntryKey> listed;                                      // the entries, in list order
  EntryCounts counts;
  int32_t fit_end = 0;  // the registers below it have their entries listed
  bool changed = true;  // listed changed since the entries were last written
};
ListModel g_list;

const char* RestOf(const char* name) { return name[0] ? name + 1 : name; }

// The map holds a number and not a flag because several registers may carry the same name: the
// file exists until the last of them is gone.
bool NameExists(const char* name) {
  const auto it = g_list.names.find(name);
  return it != g_list.names.end() && it->second > 0;
}

// The entries of register r as a build makes them: the file alone when both partners exist in
// bank 1, else the pair with a placeholder in the partner's place (none under pairs only).
int32_t MakeKeys(int32_t r, const char* name, EntryKey keys[2]) {
  if (!name[0]) return 0;
  char main_name[FM_PANEL_NAME_SIZE], sub_name[FM_PANEL_NAME_SIZE];
  std::snprintf(main_name, sizeof main_name, "M%s", name + 1);
  std::snprintf(sub_name, sizeof sub_name, "S%s", name + 1);
  auto key = [r](const char* n, int32_t reg) {
    EntryKey k = {};
    SafeStrCopy(k.rest, RestOf(n), sizeof k.rest);
    k.letter = static_cast<unsigned char>(n[0]);
    k.owner = r;
    k.reg = reg;
    return k;
  };
  // With both partners present, each register brings its own half. Registers 4 "Mimage001" and 9
  // "Simage001" give one entry each. Without register 9, register 4 gives "Mimage001" with reg 4
  // and "Simage001" with reg -1, both owned by 4.
  if (NameExists(main_name) && NameExists(sub_name)) {
    keys[0] = key(name, r);
    return 1;
  }
  if (g_list.pairs_only) return 0;
  // The main entry goes first whichever half is the real file, and a name that does not start with
  // 'M' is treated as the sub half.
  keys[0] = name[0] == 'M' ? key(name, r) : key(main_name, -1);
  keys[1] = name[0] == 'M' ? key(sub_name, -1) : key(name, r);
  return 2;
}

// Must run while k still holds the keys and count that were inserted, so callers call it before
// they overwrite them.
void Unlist(Known& k) {
  if (!k.listed) return;
  for (int32_t i = 0; i < k.count; ++i) g_list.listed.erase(k.keys[i]);
  k.listed = false;
  g_list.changed = true;
}

// Makes register r's entries again; those that change leave the list until Place puts them back.
void Remake(int32_t r, std::vector<int32_t>* remade) {
  // The names of the whole bank must be counted before this runs, since MakeKeys asks whether the
  // partner exists. A register whose entries come out equal is left alone, which keeps the changed
  // flag down and saves rewriting the table.
  Known& k = g_list.known[static_cast<size_t>(r)];
  EntryKey keys[2] = {};
  const int32_t count = MakeKeys(r, k.name, keys);
  bool same = count == k.count;
  for (int32_t i = 0; same && i < count; ++i) same = keys[i] == k.keys[i];
  if (same) return;
  // The old keys leave the set first, because the lines below replace them and they could not be
  // found again.
  Unlist(k);
  // The tree takes the difference, so a register that goes from two entries to one adds -1.
  g_list.counts.Add(r, count - k.count);
  k.count = count;
  k.keys[0] = keys[0];
  k.keys[1] = keys[1];
  remade->push_back(r);
}

// Brings the listed state in line with fit_end and the entry count. It does nothing when they
// already agree, so Refit may call it twice for one register.
void Place(int32_t r) {
  Known& k = g_list.known[static_cast<size_t>(r)];
  const bool fits = r < g_list.fit_end && k.count > 0;
  if (fits == k.listed) return;
  if (!fits) {
    Unlist(k);
    return;
  }
  for (int32_t i = 0; i < k.count; ++i) g_list.listed.insert(k.keys[i]);
  k.listed = true;
  g_list.changed = true;
}

// Adds a file with delta 1 or takes it away with delta -1, and must get the same name both times.
// Keys that run empty are erased, so the maps hold only names now in the bank.
void Count(const char* name, int32_t r, int32_t delta) {
  if (!name[0]) return;
  if ((g_list.names[name] += delta) <= 0) g_list.names.erase(name);
  std::vector<int32_t>& regs = g_list.by_rest[RestOf(name)];
  if (delta > 0) {
    regs.push_back(r);
  } else {
    regs.erase(std::remove(regs.begin(), regs.end(), r), regs.end());
    if (regs.empty()) g_list.by_rest.erase(RestOf(name));
  }
}

// A new first register that does not fit: the registers between the old and the new one move in
// or out of the list, and so do those whose entries were made again.
void Refit(const std::vector<int32_t>& remade) {
  const int32_t end = g_list.counts.FirstBeyond(FM_PANEL_ENTRIES);
  const int32_t from = std::min(end, g_list.fit_end), to = std::max(end, g_list.fit_end);
  // Set before the loops, because Place decides by the new end.
  g_list.fit_end = end;
  // If the end moves from 40 to 37, registers 37 to 39 leave the list; if it moves back, they
  // return. The registers outside that range keep their place unless their entries were made
  // again.
  for (int32_t r = from; r < to && r < g_list.size; ++r) Place(r);
  for (int32_t r : remade) Place(r);
}

// Every register from the bank, as at the first build, after a change of the register count and
// when pairs only comes on or goes off.
void Resync() {
  ListModel& m = g_list;
  m.built = true;
  m.size = SYS_FmemRegMax > 0 ? SYS_FmemRegMax : 0;
  m.pairs_only = W(W_PAIRS_ONLY) && g.pair_mode;
  m.generation = FMCtrl_FileGeneration();
  m.known.assign(static_cast<size_t>(m.size), Known{});
  m.names.clear();
  m.by_rest.clear();
  m.listed.clear();
  m.counts.Reset(m.size);
  // Starting from 0 makes Refit see all registers below the new end as moved in, so the whole list
  // is placed in one go.
  m.fit_end = 0;
  m.changed = true;
  for (int32_t r = 0; r < m.size; ++r) {
    const char* name = FMCtrl_IsUsed(r) ? FMCtrl_GetName(r) : nullptr;
    SafeStrCopy(m.known[static_cast<size_t>(r)].name, name ? name : "", FM_NAME_SIZE);
    Count(m.known[static_cast<size_t>(r)].name, r, 1);
  }
  std::vector<int32_t> remade;
  // A second loop, since a partner may sit in a later register: all names must be counted before
  // the first entry is made.
  for (int32_t r = 0; r < m.size; ++r) Remake(r, &remade);
  Refit(remade);
}

// The registers whose file changed since the last look, and the registers that share a name
// (without its first letter) with their old or new file, since a partner came or went for them.
void FollowChanges() {
  ListModel& m = g_list;
  const uint32_t generation = FMCtrl_FileGeneration();
  const uint32_t* stamps = FMCtrl_FileStamps();
  if (generation == m.generation) return;
  std::vector<int32_t> changed;
  std::vector<std::string> rests;
  for (int32_t r = 0; stamps && r < m.size; ++r) {
    if (stamps[r] <= m.generation) continue;
    Known& k = m.known[static_cast<size_t>(r)];
    const char* now = FMCtrl_IsUsed(r) ? FMCtrl_GetName(r) : "";
    char name[FM_NAME_SIZE];
    SafeStrCopy(name, now ? now : "", sizeof name);
    // A newer stamp does not prove a new name. If the name is the same there is no entry to
    // change, and the register is passed over.
    if (std::strcmp(name, k.name) == 0) continue;
    if (k.name[0]) rests.emplace_back(RestOf(k.name));
    if (name[0]) rests.emplace_back(RestOf(name));
    // The old name is taken out before it is overwritten, as Count finds its map entries by the
    // text.
    Count(k.name, r, -1);
    SafeStrCopy(k.name, name, sizeof k.name);
    Count(k.name, r, 1);
    changed.push_back(r);
  }
  m.generation = generation;
  std::vector<int32_t> remade;
  // Needed beside the loop over rests: a register that lost its file is no longer in by_rest, so
  // this call is what removes its old entries.
  for (int32_t r : changed) Remake(r, &remade);
  // If register 9 receives "Simage001" while register 4 holds "Mimage001", the rest "image001"
  // leads to register 4 as well. Its placeholder goes, and its count drops from two to one.
  for (const std::string& rest : rests) {
    const auto it = m.by_rest.find(rest);
    if (it == m.by_rest.end()) continue;
    const std::vector<int32_t> regs = it->second;
    for (int32_t r : regs) Remake(r, &remade);
  }
  Refit(remade);
}

// The register that holds a file (the first bank-1 register of that name, -1 none): from the
// list's copy of the bank while it is current, so that a redrawn output box does not walk the bank.
int32_t FileRegister(const char* name) {
  const ListModel& m = g_list;
  // A copy that is behind the bank, or was made for another register count, could name the wrong
  // register, so the model is asked instead.
  if (!name[0] || !m.built || m.size != SYS_FmemRegMax || m.generation != FMCtrl_FileGeneration())
    return FMCtrl_FindName(name);
  const auto it = m.by_rest.find(RestOf(name));
  int32_t first = -1;
  if (it == m.by_rest.end()) return first;
  // The registers stand in the order in which their files came, not in register order, so the
  // lowest is searched for. The full name is compared because main and sub share one rest.
  for (int32_t r : it->second)
    if ((first < 0 || r < first) && std::strcmp(m.known[static_cast<size_t>(r)].name, name) == 0) first = r;
  return first;
}

// The entries in list order into the panel's table: an entry keeps its index's mark and press.
void WriteEntries() {
  if (!g_list.changed) return;
  g_list.changed = false;
  // The write needs no bound check: the set holds just the entries of registers below fit_end, and
  // FirstBeyond chose that end so that their sum stays within FM_PANEL_ENTRIES.
  g.count = 0;
  for (const EntryKey& k : g_list.listed) {
    FmPanelEntry& e = g_entries[g.count++];
    e.reg = k.reg;
    e.name[0] = static_cast<char>(k.letter);
    SafeStrCopy(e.name + 1, k.rest, sizeof e.name - 1);
    e.redraw = 1;
  }
}

// Limits g.first and then gives bar and knob the same position, the bar counting rows from 0 and
// the knob from 1. For 30 entries and 3 visible rows there are 8 rows, the knob runs from 1 to 6
// and g.first ends at 20. An empty list counts as one row.
void SetBarAndKnob() {
  const int32_t rows = (g.count - 1) / 4 + 1;
  const int32_t visible = VisibleRows();
  if (g.first / 4 > rows - visible) g.first = (rows - visible) * 4;
  // Comes after the upper limit, which turns negative when there are fewer rows than the view
  // shows.
  if (g.first < 0) g.first = 0;
  ScrollBar_SetRange(kBar, g.first / 4, visible, rows);
  NB_SetRange(1, 1, std::max(1, rows - visible + 1));
  NB_SetVar(1, g.first / 4 + 1);
}

// Reads the digits from the seventh character on, so "Mimage012" gives 12. A name without digits
// there gives 0. The loop stops once the number has passed 1000, so a long run of digits cannot
// overflow, and CloseGroup refuses such a value.
int32_t FrameNumber(const char* group_name, const char* main_name) {
  if (std::strlen(group_name) < 6) return 0;
  const char* digits = std::strlen(main_name) >= 7 ? main_name + 6 : "";
  int32_t n = 0;
  for (; *digits >= '0' && *digits <= '9' && n <= 1000; ++digits) n = n * 10 + (*digits - '0');
  return n;
}

// Turns the pairs of a run into numbered frames. A number above 999, or a 0 after the first frame,
// is replaced by the last number plus one, and an unusable first number by 0. Three pairs without
// digits thus become 0, 1, 2. The caller reads last_number afterwards for its trailing record.
void CloseGroup(Group& grp, int32_t first_pair, int32_t pairs, int32_t* last_number) {
  grp.frames.reserve(static_cast<size_t>(pairs));
  for (int32_t k = 0; k < pairs; ++k) {
    const FmPanelEntry& m = g_entries[2 * (first_pair + k)];
    const FmPanelEntry& s = g_entries[2 * (first_pair + k) + 1];
    Frame f = {};
    int32_t n = FrameNumber(grp.name, m.name);
    if (n < 0 || n > 999 || (n == 0 && k > 0)) n = k == 0 ? 0 : *last_number + 1;
    f.number = n;
    *last_number = n;
    f.main_reg = m.reg;
    f.sub_reg = s.reg;
    CopyName(f.main_name, m.name);
    CopyName(f.sub_name, s.name);
    grp.frames.push_back(f);
  }
}

// Compares the five characters after the first letter, then the lengths. "Mimage001" and
// "Mimage0002" join, as both have at least seven characters. "Mimage" and "Mimage1" do not, since
// the first is too short to carry a number and the lengths differ.
bool JoinsGroup(const char* group, const char* name) {
  if (std::strlen(group) < 1 || std::strlen(name) < 1) return false;
  if (std::strncmp(group + 1, name + 1, 5) != 0) return false;
  const size_t a = std::strlen(group), b = std::strlen(name);
  return a == b || (a >= 7 && b >= 7);
}

// Knob 3 works in frame numbers, so its range runs from the first number to the last and its value
// is the number under the cursor, not the index.
void SetFrameKnob(const Group& grp) {
  if (grp.frames.empty()) return;
  NB_SetRange(3, grp.frames.front().number, grp.frames.back().number);
  NB_SetVar(3, grp.frames[std::min<size_t>(grp.cursor, grp.frames.size() - 1)].number);
}

// Cuts the table into groups, reading entry 2k as a main file and entry 2k + 1 as its sub file.
// Selection, upper row and cursors go back to the start with each build.
void BuildGroups() {
  g_groups.clear();
  g.groups = 0;
  // Here g_groups stays empty, without even a trailing record, so code that indexes it must first
  // check that g.groups is not zero.
  if (g.count == 0) {
    g.current_group = g.selected_group = 0;
    NB_SetRange(1, 1, 1);
    NB_SetVar(1, 1);
    ScrollBar_SetRange(kBar, 0, 2, 0);
    NB_SetRange(3, 0, 0);
    NB_SetVar(3, 0);
    BT_SetInhibit(33, 1);
    BT_SetInhibit(49, 1);
    return;
  }
  const int32_t pairs = g.count / 2;
  int32_t open = 0, last_number = 0;
  bool full = false;
  // Closes the group that began at pair "open" and ends before "end". At the limit it logs once
  // and sets full, which also stops the loop below.
  auto close = [&](int32_t end) {
    if (static_cast<int32_t>(g_groups.size()) >= FM_PANEL_GROUPS) {
      if (!full) Log(2, kLogCategory, "FMStill: more than %d groups, the rest are not shown", FM_PANEL_GROUPS);
      full = true;
      return;
    }
    Group grp = {};
    CopyName(grp.name, g_entries[2 * open].name);
    grp.redraw = 1;
    CloseGroup(grp, open, end - open, &last_number);
    g_groups.push_back(std::move(grp));
  };
  // Each pair is compared with the first pair of the open group, not with its neighbour. The last
  // group has no follower to close it, so that happens after the loop.
  for (int32_t k = 1; k < pairs && !full; ++k)
    if (!JoinsGroup(g_entries[2 * open].name, g_entries[2 * k].name)) {
      close(k);
      open = k;
    }
  if (!full) close(pairs);
  g.groups = static_cast<int32_t>(g_groups.size());
  // Gives the lower row something to draw when the last group stands in the upper one: registers
  // of -1 come out as black cells. It is added after g.groups is taken, so it is not counted.
  Group trailing = {};
  trailing.redraw = 1;
  trailing.frames.push_back(Frame{last_number, -1, -1, "", ""});
  g_groups.push_back(std::move(trailing));
  g.current_group = g.selected_group = 0;
  NB_SetRange(1, 1, std::max(1, g.groups));
  NB_SetVar(1, 1);
  ScrollBar_SetRange(kBar, 0, 2, g.groups);
  SetFrameKnob(g_groups[0]);
  BT_SetInhibit(33, 0);
  BT_SetInhibit(49, 0);
}

// Checks against the vector size and not g.groups, so that the trailing record can be drawn too.
// The pointer holds until the next BuildGroups. The cursor is limited to the last frame.
const Frame* CursorFrame(int32_t gi) {
  if (gi < 0 || gi >= static_cast<int32_t>(g_groups.size()) || g_groups[gi].frames.empty()) return nullptr;
  const Group& grp = g_groups[gi];
  return &grp.frames[std::min<size_t>(grp.cursor, grp.frames.size() - 1)];
}

// LMSG_FMREGSEL for the selected group: its sub side when the cursor frame has no main file.
void PostGroup(int32_t gi) {
  // The cursor frame decides the side, but the name sent is that of the group's first frame.
  const Frame* f = CursorFrame(gi);
  if (!f || !InGroups(gi)) return;
  if (f->main_reg < 0)
    DispatchMessage(LMSG_FMREGSEL, gi, 1, reinterpret_cast<intptr_t>(g_groups[gi].frames[0].sub_name), 0);
  else
    DispatchMessage(LMSG_FMREGSEL, gi, 0, reinterpret_cast<intptr_t>(g_groups[gi].name), 0);
}

void RedrawAll() {
  g.cells_redraw = 1;
  // The output boxes are included because they look up their thumbnail by file name, and a changed
  // bank can alter the result.
  g.box_redraw[0] = g.box_redraw[1] = 1;
}

// ---- Drawing -------------------------------------------------------------------------------------

void Caption(int32_t o, char* out, int32_t size) {
  const FmOutputState& s = FmStillOutputs[o];
  if (std::strcmp(s.mode, "Fil") == 0) {
    // A sub file is told by its first letter: "Simage001" is shown as "image001 (S)".
    if (s.name[0] == 'S') std::snprintf(out, size, "%s (S)", s.name + 1);
    else std::snprintf(out, size, "%s", s.name[0] ? s.name + 1 : "");
    return;
  }
  const char* t = "";
  // "Fil" has been dealt with above, so 'F' can only be the freeze state "Frz" here.
  switch (s.mode[0]) {
    case 'B': t = "- Black -"; break;
    case 'T': t = "- Through -"; break;
    case 'C': t = "- Composite -"; break;
    case 'R': t = "- Record -"; break;
    case 'F': t = "- Freeze -"; break;
    default: break;
  }
  SafeStrCopy(out, t, size);
}

// Draws output o of the selected pair: with g.selected at 5, box 0 shows FM5 and box 1 shows FM6.
// The foreground and background words come from processor i, matched by box and not by output.
void DrawOutputBox(int32_t i) {
  const int32_t o = (g.selected & ~1) + i;
  const FmOutputState& s = FmStillOutputs[o];
  const FmProcState& p = FmStillProcs[i];
  const int32_t bx = 110, by = 84 + 88 * i;
  const bool pressed = g.box_timer[i] > 0;
  const int32_t x = bx + (pressed ? 1 : 0), y = by + (pressed ? 1 : 0);
  // Clears one pixel more than the box on each side, because the pressed look is drawn shifted by
  // one pixel and would otherwise leave an edge behind.
  Fill_Rect(bx - 1, by - 1, bx + 190, by + 80, 0);
  Fill_Rect(x + 128, y, x + 185, y + 79, 0);
  Draw_HLine(x + 128, y + 79, 58, kEdge);
  Draw_VLine(x + 185, y, 79, kEdge);
  Draw_Text(x + 130, y + 12, "Out:", 1, kHighlight);
  Draw_Text(x + 130, y + 30, "FG:", 1, kHighlight);
  Draw_Text(x + 130, y + 48, "BG:", 1, kHighlight);
  Draw_Text(x + 152, y + 10, s.mode, 5, s.mode[0] == 'R' ? kRed : kWhite);
  Draw_Text(x + 152, y + 28, p.fg, 5, kWhite);
  Draw_Text(x + 152, y + 46, p.bg, 5, kWhite);
  Blit_Surface(x, y, Graphics_Image(pressed ? IMG_FMs_on : IMG_FMs_off));
  const int32_t reg = std::strcmp(s.mode, "Fil") == 0 ? FileRegister(s.name) : -1;
  SDL_Surface* thumb = reg >= 0 ? FMCtrl_GetThumbnail(reg, 0) : nullptr;
  if (thumb) Blit_Surface(x + 63 - thumb->w / 2, y + 7, thumb);
  else Fill_Rect(x + 7, y + 7, x + 118, y + 69, 0);
  uint32_t line = 0;
  bool underline = false;
  if (o == g.selected) {
    line = kSelectedColour;
    underline = true;
  } else if (g.pair_mode) {
    line = kHighlight;
    underline = true;
  }
  if (underline) {
    Draw_HLine(x + 7, y + 70, 112, line);
    Draw_HLine(x + 7, y + 71, 112, line);
  }
  char label[16];
  std::snprintf(label, sizeof label, "FM%d", o + 1);
  // Drawn in black at one pixel up-left and down-right first, so the label stays readable on a
  // bright picture.
  Draw_Text(x + 11, y + 11, label, 7, 0);
  Draw_Text(x + 13, y + 13, label, 7, 0);
  Draw_Text(x + 12, y + 12, label, 7, underline ? line : kWhite);
  char caption[24];
  Caption(o, caption, sizeof caption);
  Fill_RectAlpha(x + 7, y + 50, x + 118, y + 64, 0, 120);
  Draw_TextCentered(x + 7, y + 50, x + 118, y + 64, caption, 3, s.mode[0] == 'R' ? kRed : kWhite);
  Screen_UpdateRect(bx - 1, by - 1, bx + 190, by + 80);
}

const char* MiddleWord(int32_t p) {
  return FmStillProcs[p].record_ready && CurrentPageId == kRecordPage ? "Rec" : "Frz";
}
// Exactly one word is lit. Freeze comes before edit when both are on, and "Off" is lit when
// neither is.
bool WordLit(int32_t p, int32_t word) {
  const FmProcState& s = FmStillProcs[p];
  if (s.freeze) return word == 1;
  if (s.edit) return word == 2;
  return word == 0;
}

void DrawProcBox(int32_t i) {
  const int32_t y = 84 + 40 * i;
  Fill_Rect(308, y, 398, y + 37, 0);
  Draw_HLine(308, y + 37, 90, kEdge);
  Draw_VLine(398, y, 37, kEdge);
  char label[12];
  std::snprintf(label, sizeof label, "[Proc.%d]", i + 1);
  Draw_Text(312, y + 8, label, 1, kHighlight);
  const FmProcState& s = FmStillProcs[i];
  // With neither freeze nor edit the middle word shows "Rec" on the Record page.
  const char* middle = s.freeze ? MiddleWord(i) : CurrentPageId == kRecordPage && !s.edit ? "Rec" : "Frz";
  const char* words[3] = {"Off", middle, "Edt"};
  const int32_t xs[3] = {313, 339, 365};
  for (int32_t w = 0; w < 3; ++w) Draw_Text(xs[w], y + 22, words[w], 5, WordLit(i, w) ? kWhite : kDim);
  Screen_UpdateRect(308, y, 398, y + 37);
}

void DrawFlagRow(int32_t y0, const char* label, bool lock) {
  Fill_Rect(406, y0, 588, y0 + 37, 0);
  Draw_HLine(407, y0 + 37, 182, kEdge);
  Draw_VLine(588, y0 + 1, 37, kEdge2);
  Draw_Text(410, y0 + 8, label, 1, kHighlight);
  for (int32_t n = 0; n < FM_OUTPUTS; ++n) {
    char text[8];
    std::snprintf(text, sizeof text, "FM%d", n + 1);
    const bool on = lock ? FmStillOutputs[n].locked : FmStillOutputs[n].repositioned;
    // Odd outputs stand above even ones in four columns: n = 5, labelled FM6, lands at x 520 and
    // 22 pixels below the top.
    Draw_Text(448 + 36 * (n / 2), y0 + 6 + 16 * (n % 2), text, 5, on ? kWhite : kDim);
  }
  Screen_UpdateRect(406, y0, 588, y0 + 38);
}

// One picture cell at (x0, y0): a file with its register (or a black cell), pressed look, mark.
void DrawCell(int32_t x0, int32_t y0, int32_t reg, const char* name, bool pressed, bool marked, bool framed) {
  if (reg < 0 || !name) {
    Fill_Rect(x0 + 2, y0 + 2, x0 + 129, y0 + 99, 0);
    Screen_UpdateRect(x0, y0, x0 + 129, y0 + 99);
    return;
  }
  Fill_Rect(x0, y0, x0 + 129, y0 + 99, 0);
  Blit_Surface(x0 + 2, y0 + 2, Graphics_Image(pressed ? IMG_FM_on : IMG_FM_off));
  const int32_t x = x0 + (pressed ? 1 : 0), y = y0 + (pressed ? 1 : 0);
  SDL_Surface* thumb = FMCtrl_GetThumbnail(reg, 1);
  if (thumb) Blit_Surface(x + 65 - thumb->w / 2, y + 9, thumb);
  else Fill_Rect(x + 9, y + 9, x + 121, y + 71, 0);
  Fill_Rect(x + 9, y + 75, x + 121, y + 90, marked ? kHighlight : kLabelBar);
  Draw_Text(x + 13, y + 78, name[0] ? name + 1 : "", 3, marked ? 0 : kWhite);
  if (name[0] == 'S') Draw_Text(x + 105, y + 79, "(S)", 1, marked ? 0 : kWhite);
  // Four nested rectangles make a frame four pixels thick inside the cell.
  if (framed && !pressed)
    for (int32_t k = 5; k <= 8; ++k) Draw_Rect(x0 + k, y0 + k, x0 + 129 - k, y0 + 99 - k, kSelectedColour);
  Screen_UpdateRect(x0, y0, x0 + 129, y0 + 99);
}

// Gives 110, 240, 380 and 510. The extra 10 pixels after the second column leave room for the
// separator at x 375.
int32_t CellX(int32_t c) { return 110 + 130 * c + 10 * (c / 2); }

void DrawGrid(int32_t y_top, int32_t rows, bool marked_view, int32_t elapsed) {
  if (g.cells_redraw) {
    for (int32_t i = 0; i < g.count; ++i) g_entries[i].redraw = 1;
    if (rows == 2) {
      Draw_HLine(110, 385, 530, kSeparator);
      Draw_VLine(375, 280, 210, kSeparator);
    } else {
      Draw_HLine(110, 185, 530, kSeparator);
      Draw_HLine(110, 295, 530, kSeparator);
      Draw_VLine(375, 80, 320, kSeparator);
    }
  }
  for (int32_t cell = 0; cell < rows * 4; ++cell) {
    const int32_t i = g.first + cell;
    const int32_t x0 = CellX(cell % 4), y0 = y_top + 110 * (cell / 4);
    // Cells past the end of the list have no entry to hold a redraw flag, so they are painted
    // black on a full redraw alone.
    if (!InList(i)) {
      if (g.cells_redraw) DrawCell(x0, y0, -1, nullptr, false, false, false);
      continue;
    }
    FmPanelEntry& e = g_entries[i];
    // The press time runs down only while the entry is on view. When it ends, one more redraw
    // brings back the normal look.
    if (e.press > 0) {
      e.press -= elapsed;
      if (e.press <= 0) {
        e.press = 0;
        e.redraw = 1;
      }
    }
    if (!e.redraw) continue;
    e.redraw = 0;
    // The name must match as well as the index, so after a rebuild the frame does not jump to
    // another file that has moved into the same place.
    const bool framed = marked_view && i == FmPanel_MarkedEntry.index && std::strcmp(e.name, FmPanel_MarkedEntry.name) == 0;
    DrawCell(x0, y0, e.reg, e.reg >= 0 ? e.name : nullptr, e.press > 0, e.mark != 0, framed);
  }
}

void DrawGroups(int32_t elapsed) {
  if (g.cells_redraw) {
    for (Group& grp : g_groups) grp.redraw = 1;
    Draw_HLine(375, 385, 265, kSeparator);
  }
  if (g.groups == 0) {
    if (g.cells_redraw)
      for (int32_t r = 0; r < 2; ++r) {
        Fill_RectUpd(382, 282 + 110 * r, 509, 379 + 110 * r, 0);
        Fill_RectUpd(512, 282 + 110 * r, 639, 379 + 110 * r, 0);
      }
    return;
  }
  for (int32_t r = 0; r < 2; ++r) {
    const int32_t gi = g.current_group + r;
    // GroupMoved holds current_group at g.groups - 1 at most, so the second row reaches g.groups
    // and no further, which is the last index in g_groups.
    if (gi > g.groups) break;  // the row after the last group shows the trailing record
    Group& grp = g_groups[gi];
    for (int32_t* t : {&grp.main_press, &grp.sub_press})
      if (*t > 0) {
        *t -= elapsed;
        if (*t <= 0) {
          *t = 0;
          grp.redraw = 1;
        }
      }
    if (!grp.redraw) continue;
    grp.redraw = 0;
    const Frame* f = CursorFrame(gi);
    const int32_t y0 = 280 + 110 * r;
    DrawCell(380, y0, f ? f->main_reg : -1, f ? f->main_name : nullptr, grp.main_press > 0, grp.main_mark != 0, false);
    DrawCell(510, y0, f ? f->sub_reg : -1, f ? f->sub_name : nullptr, grp.sub_press > 0, grp.sub_mark != 0, false);
  }
}

void OnTick(int32_t elapsed) {
  if (W(W_OUTPUTS)) {
    for (int32_t i = 0; i < 2; ++i)
      if (g.box_timer[i] > 0) {
        g.box_timer[i] -= elapsed;
        if (g.box_timer[i] <= 1) {
          g.box_timer[i] = 0;
          g.box_redraw[i] = 1;
        }
      }
    for (int32_t i = 0; i < 2; ++i) {
      if (g.box_redraw[i]) {
        g.box_redraw[i] = 0;
        DrawOutputBox(i);
      }
      if (g.proc_redraw[i]) {
        g.proc_redraw[i] = 0;
        DrawProcBox(i);
      }
    }
    if (g.repos_redraw) {
      g.repos_redraw = 0;
      DrawFlagRow(84, "Repos", false);
    }
    if (g.lock_redraw) {
      g.lock_redraw = 0;
      DrawFlagRow(124, "Lock", true);
    }
  }
  if (W(W_GRID8)) DrawGrid(280, 2, false, elapsed);
  if (W(W_GRID12)) DrawGrid(80, 3, false, elapsed);
  if (W(W_GROUPS)) DrawGroups(elapsed);
  if (W(W_MARKED12)) DrawGrid(80, 3, true, elapsed);
  // Cleared last, since the grid and group drawing above read it to decide on a full redraw.
  g.cells_redraw = 0;
}

// ---- Touches -------------------------------------------------------------------------------------

int32_t PressCell(int32_t cell, bool pair_flash, bool marked_view) {
  const int32_t i = g.first + cell;
  if (!InList(i)) return -1;
  FmPanelEntry& e = g_entries[i];
  if (e.reg < 0) return -2;
  e.press = FM_PRESS_MS;
  e.redraw = 1;
  // Flipping the low bit gives the neighbour in the pair, 6 to 7 and 7 to 6, so both halves flash
  // in pair mode.
  if (pair_flash && g.pair_mode && InList(i ^ 1)) {
    g_entries[i ^ 1].press = FM_PRESS_MS;
    g_entries[i ^ 1].redraw = 1;
  }
  if (marked_view) {
    // The entry that had the mark is redrawn so that its frame goes away. Only the index is set
    // here; DrawGrid also wants the name to match before it draws the new frame.
    if (InList(FmPanel_MarkedEntry.index)) g_entries[FmPanel_MarkedEntry.index].redraw = 1;
    FmPanel_MarkedEntry.index = i;
  }
  DispatchMessage(LMSG_FMREGSEL, i, e.reg, reinterpret_cast<intptr_t>(e.name), 0);
  return 0;
}

// Cells count across: 0 and 1 are main and sub of the upper row, 2 and 3 of the lower. The cursor
// frame decides whether the touched side has a file, but the message names the group's first
// frame.
int32_t PressGroup(int32_t cell) {
  const int32_t gi = g.current_group + cell / 2;
  if (!InGroups(gi)) return -1;
  Group& grp = g_groups[gi];
  const Frame* f = CursorFrame(gi);
  const bool sub = cell % 2 == 1;
  if (!f || (sub ? f->sub_reg : f->main_reg) < 0) return -2;
  (sub ? grp.sub_press : grp.main_press) = FM_PRESS_MS;
  grp.redraw = 1;
  SetFrameKnob(grp);
  g.selected_group = gi;
  if (sub) DispatchMessage(LMSG_FMREGSEL, gi, 1, reinterpret_cast<intptr_t>(grp.frames[0].sub_name), 0);
  else DispatchMessage(LMSG_FMREGSEL, gi, 0, reinterpret_cast<intptr_t>(grp.name), 0);
  return 0;
}

bool Inside(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
}

void OnPress(int32_t x, int32_t y) {
  if (W(W_OUTPUTS))
    for (int32_t i = 0; i < 2; ++i)
      if (x >= 110 && x <= 237 && y >= 84 + 88 * i && y <= 163 + 88 * i) {
        // Keeps the pair and swaps the side: with output 4 selected, a touch on the lower box
        // selects 5. Both boxes are redrawn because the underline moves from one to the other.
        g.selected = (g.selected & ~1) + i;
        DispatchMessage(LMSG_FMSELCHANGE, g.selected, 0, 0, 0);
        g.box_timer[i] = FM_PRESS_MS;
        g.box_redraw[0] = g.box_redraw[1] = 1;
        break;
      }
  auto grid = [&](int32_t y_top, int32_t rows, bool pair_flash, bool marked_view) {
    for (int32_t cell = 0; cell < rows * 4; ++cell)
      if (Inside(x, y, CellX(cell % 4), y_top + 110 * (cell / 4), 130, 100)) {
        PressCell(cell, pair_flash, marked_view);
        return;
      }
  };
  if (W(W_GRID8)) grid(280, 2, true, false);
  if (W(W_GRID12)) grid(80, 3, false, false);
  if (W(W_MARKED12)) grid(80, 3, false, true);
  if (W(W_GROUPS))
    for (int32_t cell = 0; cell < 4; ++cell)
      if (Inside(x, y, 380 + 130 * (cell % 2), 280 + 110 * (cell / 2), 130, 100)) {
        PressGroup(cell);
        break;
      }
}

// ---- Values --------------------------------------------------------------------------------------

void RedrawOutput(int32_t o) {
  // An output outside the shown pair has no box, so its new state is just stored and appears when
  // its pair is selected.
  if ((o & ~1) == (g.selected & ~1)) g.box_redraw[o & 1] = 1;
}

void ApplyRecall(int32_t o, const char* value, bool partner) {
  FmOutputState& s = FmStillOutputs[o];
  const char* state = nullptr;
  // The first letter tells a state from a file, and any other letter, or an empty value, is taken
  // as a file name.
  switch (value[0]) {
    case 'B': state = "Blk"; break;
    case 'T': state = "Thr"; break;
    case 'F': state = "Frz"; break;
    case 'E': state = "Com"; break;
    default: state = "Fil"; break;
  }
  SafeStrCopy(s.mode, state, sizeof s.mode);
  // The second letter is needed because "Frz" and "Fil" both begin with 'F'.
  if (state[0] == 'F' && state[1] == 'i') {
    // The partner output shows the sub half: the value "Mimage001" is stored as "Simage001". The
    // message below still carries the value as it came.
    if (partner) std::snprintf(s.name, sizeof s.name, "S%s", value[0] ? value + 1 : "");
    else SafeStrCopy(s.name, value, sizeof s.name);
  }
  DispatchMessage(LMSG_FMOUTCHANGE, o, reinterpret_cast<intptr_t>(value), 0, 0);
  RedrawOutput(o);
}

void OnRecall(int32_t n, const char* value) {
  if (n < 1 || n > FM_OUTPUTS) return;
  ApplyRecall(n - 1, value, g.pair_mode && n % 2 == 0);
  // In pair mode a value for FM3 sets index 2 to the file itself and index 3 to its sub file. An
  // odd n is at most 7 here, so index n stays inside the table.
  if (g.pair_mode && n % 2 == 1) ApplyRecall(n, value, true);
}

// A per-output flag (reposition, lock) for n and, in pair mode, its partner.
void SetOutputFlag(int32_t n, uint32_t FmOutputState::*flag, uint32_t on) {
  if (n < 1 || n > FM_OUTPUTS) return;
  FmStillOutputs[n - 1].*flag = on;
  if (g.pair_mode && n % 2 == 1) FmStillOutputs[n].*flag = on;
}

void UpdateRecordReady(int32_t p) {
  // With the masks linked, processor 1's box mask counts for both; otherwise the side of the
  // selected output picks the mask.
  const int32_t m = g.mask_link ? 0 : (g.selected & 1);
  FmStillProcs[p].record_ready = FmStillProcs[p].freeze && !g.box_mask[m] ? 1 : 0;
}

// A per-processor value for p (1..2) and, in pair mode, processor 2 when p is 1.
template <typename F>
void ForProcs(int32_t p, bool copied, F apply) {
  if (p < 1 || p > 2) return;
  apply(p - 1);
  g.proc_redraw[p - 1] = 1;
  if (copied && g.pair_mode && p == 1) {
    apply(1);
    g.proc_redraw[1] = 1;
  }
}

void OnRecord(int32_t p, const char* value) {
  if (p < 1 || p > 2) return;
  char text[64];
  // The split needs text it may write to, so it works on a copy.
  SafeStrCopy(text, value, sizeof text);
  char* fields[4] = {};
  if (Split_Commas(text, fields, 4) != 3) return;
  if (std::strcmp(fields[1], "1") != 0) return;
  const int32_t o = (g.selected & ~1) + p - 1;
  SafeStrCopy(FmStillOutputs[o].mode, "Rec", sizeof FmStillOutputs[o].mode);
  RedrawOutput(o);
}

void OnPair(const char* value) {
  // Taken before pair mode changes, so the group indexes used further down belong to the present
  // list.
  Fresh();
  const int32_t before = g.pair_mode;
  g.pair_mode = std::strcmp(value, "true") == 0 ? 1 : 0;
  const bool changed = g.pair_mode != before;
  if (changed) {
    // Pair mode decides what a pairs-only list holds. The rebuild comes before the message so that
    // its receivers find the new list.
    if (W(W_PAIRS_ONLY)) FMStill_BuildList();
    DispatchMessage(LMSG_FMPAIRCHANGE, g.pair_mode, 0, 0, 0);
    g.box_redraw[0] = g.box_redraw[1] = 1;
    // Pair mode copies values from an odd output or from processor 1 to the partner, so each item
    // is read again to settle both sides under the new mode.
    Items("read", false);
  }
  if (!W(W_GROUPS) || g.groups == 0) return;
  const int32_t gi = g.selected_group;
  if (!InGroups(gi)) return;
  // A real change only reports the selected group again. A repeated value falls through, marks
  // that group and reports it.
  if (changed) {
    PostGroup(gi);
    return;
  }
  Group& grp = g_groups[gi];
  const Frame* f = CursorFrame(gi);
  if (!f) return;
  grp.redraw = 1;
  if (f->main_reg < 0) {
    grp.sub_mark = 1;
    DispatchMessage(LMSG_FMREGSEL, gi, 1, reinterpret_cast<intptr_t>(grp.frames[0].sub_name), 0);
  } else {
    grp.main_mark = 1;
    if (g.pair_mode) grp.sub_mark = 1;
    DispatchMessage(LMSG_FMREGSEL, gi, 0, reinterpret_cast<intptr_t>(grp.name), 0);
  }
}

void OnSelect(const char* value) {
  const int32_t before = g.selected;
  for (int32_t k = 0; k < kPairs; ++k)
    if (std::strcmp(value, kPairNames[k]) == 0) g.selected = 2 * k + (before & 1);
  // Selecting a pair keeps the side: from output 1, "FM5&6" leads to output 5. A name that is not
  // in the table leaves the selection as it is.
  if (g.selected != before) {
    DispatchMessage(LMSG_FMSELCHANGE, g.selected, 0, 0, 0);
    g.box_redraw[0] = g.box_redraw[1] = 1;
  }
  Local_PostF("LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#%s", value);
}

void OnValue(const char* path, const char* value) {
  int32_t n = 0;
  if (Numbered(path, "Frame Mem@Recall@Recall Thumbnail@FM", &n)) {
    OnRecall(n, value);
  } else if (Numbered(path, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM", &n)) {
    SetOutputFlag(n, &FmOutputState::repositioned, value[0] != 'n' ? 1 : 0);
    g.repos_redraw = 1;
  } else if (Numbered(path, "Frame Mem@Reposition/Lock@Lock@Lock@FM", &n)) {
    SetOutputFlag(n, &FmOutputState::locked, IsTrue(value) ? 1 : 0);
    g.lock_redraw = 1;
  } else if (Numbered(path, "Frame Mem@Edit@Composite@Frgd Color@PROC", &n)) {
    // The foreground is not copied to processor 2 in pair mode, unlike the background, freeze and
    // edit values.
    ForProcs(n, false, [&](int32_t p) { SafeStrCopy(FmStillProcs[p].fg, IsTrue(value) ? "Col" : "FMS", 4); });
    if (n >= 1 && n <= 2) g.box_redraw[n - 1] = 1;
  } else if (Numbered(path, "Frame Mem@Edit@Composite@Bkgd Black@PROC", &n)) {
    ForProcs(n, true, [&](int32_t p) {
      SafeStrCopy(FmStillProcs[p].bg, IsTrue(value) ? "Blk" : "Stl", 4);
      g.box_redraw[p] = 1;
    });
  } else if (Numbered(path, "Frame Mem@Edit@Freeze@Box Mask@PROC", &n)) {
    if (n >= 1 && n <= 2) g.box_mask[n - 1] = IsTrue(value) ? 1 : 0;
  } else if (Numbered(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", &n)) {
    ForProcs(n, true, [&](int32_t p) {
      FmStillProcs[p].freeze = IsTrue(value) ? 1 : 0;
      UpdateRecordReady(p);
    });
  } else if (Numbered(path, "Frame Mem@Edit@Composite@Edit Enable@PROC", &n)) {
    ForProcs(n, true, [&](int32_t p) { FmStillProcs[p].edit = IsTrue(value) ? 1 : 0; });
  } else if (std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Pair") == 0) {
    OnPair(value);
  } else if (std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Select") == 0) {
    OnSelect(value);
  } else if (std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link") == 0) {
    g.mask_link = IsTrue(value) ? 1 : 0;
  } else if (Numbered(path, "Frame Mem@Animation@Record@Record@PROC", &n)) {
    OnRecord(n, value);
  }
}

// ---- Knob 1 and the scroll bar -------------------------------------------------------------------

void GroupMoved() {
  // Needs at least one group, since g_groups is indexed after the limits; both callers check that.
  // Knob 1 is not set here: it either caused the move or was set by OnScroll.
  if (g.current_group > g.groups - 1) g.current_group = g.groups - 1;
  if (g.current_group < 0) g.current_group = 0;
  ScrollBar_SetRange(kBar, g.current_group, 2, g.groups);
  g.selected_group = g.current_group;
  SetFrameKnob(g_groups[g.selected_group]);
  PostGroup(g.selected_group);
  g.cells_redraw = 1;
}

void OnKnob(int32_t value) {
  if (CellView()) {
    // Knob 1 counts rows from 1, so the value 3 puts entry 8 in the top left cell.
    g.first = value * 4 - 4;
    SetBarAndKnob();
    g.cells_redraw = 1;
  }
  if (W(W_GROUPS) && g.groups > 0) {
    g.current_group = value - 1;
    GroupMoved();
  }
}

void OnScroll(int32_t kind, int32_t step) {
  // A track position is taken as a line counted from 1, as knob 1 counts them, so the top of
  // the track and the line below it both show the first line; the limits keep it in the list.
  if (CellView()) {
    // Kind 0 carries a position and kinds 1 and 2 a signed step, so the latter are added to the
    // present place.
    if (kind == 0) g.first = step * 4 - 4;
    else if (kind == 1 || kind == 2) g.first += step * 4;
    SetBarAndKnob();
    g.cells_redraw = 1;
  }
  if (W(W_GROUPS) && g.groups > 0) {
    if (kind == 0) g.current_group = step - 1;
    else if (kind == 1 || kind == 2) g.current_group += step;
    // Limited here as well as in GroupMoved, because the knob must be given a valid group number
    // first.
    if (g.current_group > g.groups - 1) g.current_group = g.groups - 1;
    if (g.current_group < 0) g.current_group = 0;
    NB_SetVar(1, g.current_group + 1);
    GroupMoved();
  }
}

}  // namespace

// ---- The component -------------------------------------------------------------------------------

int32_t FMStill_BuildList() {
  // This build does the pending work, so the deferred one is dropped and not run a second time.
  Deferred_Cancel(&g_rebuild);
  const bool pairs_only = W(W_PAIRS_ONLY) && g.pair_mode;
  // The difference-based update needs a copy of the same size, made under the same filter. A
  // generation lower than the stored one means the count started over, so the stamps can no longer
  // be compared with it.
  if (!g_list.built || g_list.size != (SYS_FmemRegMax > 0 ? SYS_FmemRegMax : 0) || g_list.pairs_only != pairs_only ||
      FMCtrl_FileGeneration() < g_list.generation)
    Resync();
  else
    FollowChanges();
  WriteEntries();
  if (g_list.fit_end < g_list.size)
    Log(2, kLogCategory, "FMStill: more than %d entries, the rest are not shown", FM_PANEL_ENTRIES);
  if (CellView()) SetBarAndKnob();
  if (W(W_GROUPS)) BuildGroups();
  RedrawAll();
  return g.count;
}

int32_t FMStill_Create(const void* descriptor, uint32_t) {
  g.bar_created = 0;
  // A null descriptor closes the panel and returns 1. The subscribed flag makes sure the items are
  // removed once, however often the close is repeated.
  if (!descriptor) {
    Deferred_Cancel(&g_rebuild);
    if (!g.subscribed) return 1;
    g.subscribed = 0;
    Items("remove", true);
    return 1;
  }
  std::memcpy(g.words, descriptor, sizeof g.words);
  Items("add", true);
  g.subscribed = 1;
  g.box_timer[0] = g.box_timer[1] = 0;
  g.box_redraw[0] = g.box_redraw[1] = 1;
  g.proc_redraw[0] = g.proc_redraw[1] = 1;
  g.repos_redraw = g.lock_redraw = 1;
  if (W(W_GRID8) || W(W_GROUPS)) {
    ScrollBar_Create(kBar, 645, 282, 208);
    g.bar_created = 1;
  } else if (W(W_GRID12) || W(W_MARKED12)) {
    ScrollBar_Create(kBar, 645, 82, 318);
    g.bar_created = 1;
  }
  g.first = g.count = g.current_group = 0;
  g_list.changed = true;  // the entries are written again into the emptied table
  FMStill_BuildList();
  // Comes after the build because WriteEntries leaves marks and presses at their index, and those
  // of the previous page would show on the new one.
  for (FmPanelEntry& e : g_entries) {
    e.mark = 0;
    e.press = 0;
  }
  if (W(W_OUTPUTS)) {
    Fill_Rect(97, 259, 702, 262, kBand);
    Draw_HLine(98, 258, 605, 0x646464);
    Draw_HLine(99, 257, 603, kEdge);
    Draw_HLine(97, 263, 606, 0);
    Draw_HLine(97, 264, 606, 0);
    Screen_UpdateRect(97, 257, 702, 264);
  }
  return 0;
}

int32_t FMStill_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  // A value changes the list only through the pair item, which takes a marked rebuild itself.
  if (Deferred_Take(&g_rebuild, code, code == LMSG_FMCTRLCHANGE)) return 0;
  switch (code) {
    case MSG_TICK: OnTick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a && b) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_BTNSEL:
      // The touch only sends the request. The selection itself changes in OnSelect, when the
      // item's value arrives.
      if (a && b && std::strcmp(reinterpret_cast<const char*>(a), "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select") == 0)
        Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@Select#%s", reinterpret_cast<const char*>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) OnKnob(static_cast<int32_t>(b));
      break;
    case LMSG_SBSEL: OnScroll(static_cast<int32_t>(a), static_cast<int32_t>(c)); break;
    default: break;
  }
  return 0;
}

// Turns a wheel turn over a view into a position on the scroll bar's up or down end. The area runs
// from the view's left edge to the bar's right edge, and *x and *y are changed only when the
// result is 1.
int32_t FMStill_MapWheel(int32_t* x, int32_t* y, int32_t button) {
  if (!x || !y || !g.bar_created) return 0;
  const ScrollBarRecord bar = ScrollBar_Get(kBar);
  const struct {
    int32_t word, x_min;
  } views[] = {{W_GRID8, 110}, {W_GROUPS, 380}, {W_GRID12, 110}, {W_MARKED12, 110}};
  for (const auto& v : views) {
    if (!W(v.word)) continue;
    if (*x < v.x_min || *x > bar.down_x1 || *y < bar.up_y0 || *y > bar.down_y1) continue;
    *x = bar.up_x0;
    *y = button == 4 ? bar.up_y0 : bar.down_y1;
    return 1;
  }
  return 0;
}

// ---- Accessors -----------------------------------------------------------------------------------

int32_t FMStill_GetSelected() { return g.selected; }
int32_t FMStill_GetPairMode() { return g.pair_mode; }
const char* FMStill_GetOutputFile(int32_t n) {
  if (n < 0 || n >= FM_OUTPUTS || std::strcmp(FmStillOutputs[n].mode, "Fil") != 0) return nullptr;
  return FmStillOutputs[n].name;
}
// Counts placeholders too, so it can be larger than FMStill_CountFiles.
int32_t FMStill_GetEntryCount() {
  Fresh();
  return g.count;
}
int32_t FMStill_CountFiles() {
  Fresh();
  int32_t n = 0;
  for (int32_t i = 0; i < g.count; ++i) n += g_entries[i].reg >= 0 ? 1 : 0;
  return n;
}
const char* FMStill_GetEntryName(int32_t i) {
  Fresh();
  return InList(i) && g_entries[i].reg >= 0 ? g_entries[i].name : nullptr;
}
// A placeholder gives -1 and an index outside the list -999, so a caller can tell the two apart.
int32_t FMStill_GetEntryReg(int32_t i) {
  Fresh();
  return InList(i) ? g_entries[i].reg : -999;
}
// Counts files from 0 and skips placeholders: n falls by one at each file, and the one met at 0 is
// the answer. A negative n finds nothing.
int32_t FMStill_GetNthFileReg(int32_t n) {
  Fresh();
  for (int32_t i = 0; i < g.count; ++i)
    if (g_entries[i].reg >= 0 && n-- == 0) return g_entries[i].reg;
  return -999;
}
int32_t FMStill_IsEntryMarked(int32_t i) {
  Fresh();
  return InList(i) && g_entries[i].reg >= 0 && g_entries[i].mark ? 1 : 0;
}
// A negative index sets or clears the mark on the whole table, also beyond the present count, so a
// longer list later starts from the same state.
int32_t FMStill_SetEntryMarked(int32_t i, int32_t on) {
  Fresh();
  if (i >= g.count) return -1;
  if (i >= 0) {
    g_entries[i].mark = on ? 1 : 0;
    g_entries[i].redraw = 1;
    return 0;
  }
  for (FmPanelEntry& e : g_entries) e.mark = on ? 1 : 0;
  g.cells_redraw = 1;
  return 0;
}
int32_t FMStill_RequestRedraw() {
  g.cells_redraw = 1;
  return 0;
}
// Resets what the panel shows and sends no command, so the outputs themselves are not touched from
// here.
int32_t FMStill_ClearOutputs() {
  for (FmOutputState& o : FmStillOutputs) {
    o.name[0] = '\0';
    SafeStrCopy(o.mode, "Blk", sizeof o.mode);
  }
  g.box_redraw[0] = g.box_redraw[1] = 1;
  return 0;
}

int32_t FMStill_FindMarkedGroup() {
  Fresh();
  for (int32_t gi = 0; gi < g.groups; ++gi)
    if (g_groups[gi].main_mark || g_groups[gi].sub_mark) return gi;
  return -1;
}
// "which" is 0 for main, 1 for sub and 2 for both. Switching on adds to the marks already there,
// while switching off clears both sides whatever "which" says.
int32_t FMStill_SetGroupMarked(int32_t gi, int32_t which, int32_t on) {
  Fresh();
  if (!InGroups(gi)) return -1;
  Group& grp = g_groups[gi];
  grp.redraw = 1;
  if (!on) {
    grp.main_mark = grp.sub_mark = 0;
    return 0;
  }
  if (which == 0 || which == 2) grp.main_mark = 1;
  if (which == 1 || which == 2) grp.sub_mark = 1;
  return 0;
}
int32_t FMStill_GetGroupSize(int32_t gi) {
  Fresh();
  return InGroups(gi) ? static_cast<int32_t>(g_groups[gi].frames.size()) : 0;
}
int32_t FMStill_GetGroupCount() {
  Fresh();
  return g.groups;
}
int32_t FMStill_GetGroupFrame(int32_t gi, int32_t frame) {
  Fresh();
  if (!InGroups(gi) || frame < 0 || frame >= static_cast<int32_t>(g_groups[gi].frames.size())) return -1;
  return g_groups[gi].frames[frame].number;
}

// Only the sign of the number counts, so "5" moves one frame on, and so does a text that is no
// number. At either end the cursor stays and the result is -1.
int32_t FMStill_StepGroupCursor(const char* text) {
  Fresh();
  if (g.groups == 0 || !text || !InGroups(g.selected_group)) return -1;
  Group& grp = g_groups[g.selected_group];
  const int32_t next = static_cast<int32_t>(grp.cursor) + (std::atoi(text) >= 0 ? 1 : -1);
  if (next < 0 || next >= static_cast<int32_t>(grp.frames.size())) return -1;
  grp.cursor = static_cast<uint32_t>(next);
  NB_SetVar(3, grp.frames[next].number);
  grp.redraw = 1;
  return 0;
}

// Goes to the first frame numbered n or higher: with frames 1, 2 and 5, a seek to 3 lands on 5 and
// sets knob 3 to match. Past the last number the cursor stays, and the result is still 0.
int32_t FMStill_SeekGroupCursor(int32_t n) {
  Fresh();
  if (g.groups == 0 || !InGroups(g.selected_group)) return -1;
  Group& grp = g_groups[g.selected_group];
  for (size_t k = 0; k < grp.frames.size(); ++k)
    if (grp.frames[k].number >= n) {
      grp.cursor = static_cast<uint32_t>(k);
      NB_SetVar(3, grp.frames[k].number);
      grp.redraw = 1;
      return 0;
    }
  return 0;
}

int32_t FMStill_GetFirstEntry() {
  Fresh();
  return g.first;
}
int32_t FMStill_GetCurrentGroup() {
  Fresh();
  return g.current_group;
}

const char* FMStill_OutputCaption(int32_t n, char* out, int32_t size) {
  if (!out || size <= 0) return "";
  out[0] = '\0';
  if (n >= 0 && n < FM_OUTPUTS) Caption(n, out, size);
  return out;
}
int32_t FMStill_ProcWordLit(int32_t p, int32_t word) { return p >= 0 && p < 2 && WordLit(p, word) ? 1 : 0; }
const char* FMStill_ProcMiddleWord(int32_t p) { return p >= 0 && p < 2 ? MiddleWord(p) : "Frz"; }
