// The File@Single pages of the categories the register-list store holds: EFFECT and the DME
// effects 101-399, SNAPSHOT, WSNAP, DSNAP, KSNAP, SHOTBOX, DEV/P-Bus; their cells follow the store
// through LMSG_REGISTER while a page is shown, and page B's detail strips show locked registers in
// red.
#include <cstdio>
#include <cstring>

#include "components/reglist.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/page_record.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_single.h"
#include "kit/text.h"

namespace {

// In the effect, snapshot, wipe and DME snapshot stores, regions 0 to B - 1 are the banks and B to
// 2B - 1 their Sub sides. DrawBanks indexes its label tables up to B - 1, so B must fit the table
// of the build: six labels, or five with build::FourMe.
constexpr int32_t B = REGLIST_BANKS;  // M/E banks and P/P
constexpr uint32_t kCaption = 0xE48B1B;

using NameOf = const char* (*)(int32_t region, int32_t index);
using FlagOf = uint32_t (*)(int32_t region, int32_t index);


// The unit loops run to this bound, so a device count above DEVICE_RECORDS does not yield unit
// numbers past it.
int32_t Switchers() { return ActiveSwrCount < DEVICE_RECORDS ? ActiveSwrCount : DEVICE_RECORDS; }
int32_t Slot(int32_t i) { return DmeSlotIndex[i]; }

// The units of DME channel ch (0-7) of the effect and snapshot regions.
int32_t DmeUnits(int32_t ch, int32_t units[2]) {
  // The return value says how many entries of units are filled; with 1 the second stays as the
  // caller set it. In four-channel mode channels 0-1, 2-3, 4-5 and 6-7 take slots 0, 2, 1 and 3,
  // the same order as kSlots in DmeColumn.
  const bool four = Swr_HasFourDmeChannels() != 0;
  if (ch < 4) {
    // Tested before the four-channel case because channels 0-3 share slot 0 here, while the next
    // line would send channels 2 and 3 to slot 2.
    if (Dme_IsModel64Mode6()) return units[0] = Slot(0), 1;
    if (four) return units[0] = Slot(ch < 2 ? 0 : 2), 1;
  } else if (four) {
    return units[0] = Slot(ch < 6 ? 1 : 3), 1;
  }
  // Two units carry the same channel in this case: channel 5 gives slots 2 and 3 and a return of
  // 2, so the caller applies the cell once for each.
  units[0] = Slot(ch < 4 ? 0 : 2);
  units[1] = Slot(ch < 4 ? 1 : 3);
  return 2;
}

// ---- Effect and snapshot regions ---------------------------------------------------------------

struct StoreRegions {
  int32_t count;     // regions of the store
  int32_t user;      // first User region
  int32_t dme;       // first DME channel region
  // Registers per region that ApplyStoreRegion accepts, indices 0 to 98 in both tables;
  // EffectBuildHigh starts at this value for the rest.
  int32_t registers;
  NameOf name;
  FlagOf exist;
  FlagOf lock;
};

// With B = 6 the effect regions are banks 0-5, Sub 6-11, User 12-19, DME channels 20-27, Dev
// 28-39, then P-Bus 40, GPI 41, macro 42 and master 43.
const StoreRegions kEffect = {REGLIST_EFFECT_REGIONS, 2 * B, 2 * B + 8, 99, RegList_EffectName, RegList_EffectExist,
                              RegList_EffectLock};
const StoreRegions kSnapshot = {REGLIST_SNAPSHOT_REGIONS, 2 * B, 2 * B + 8, 99, RegList_SnapshotName,
                                RegList_SnapshotExist, RegList_SnapshotLock};

// The map place of a region of the effect or snapshot store: banks and Sub sides on row 0, User on
// row 1, DME channels on row 2, then one row for each of the rest.
void MapPlace(const StoreRegions& s, int32_t r, int32_t* row, int32_t* column) {
  // The store is told apart by address, so s must be kEffect or kSnapshot itself; a copy of
  // kEffect would be mapped as a snapshot store. With B = 6, effect region 30 goes to row 3 column
  // 2 and region 43 to row 4 + 3 = 7, while snapshot region 29 goes to row 3 + 1 = 4. The drawers
  // use these rows as literals, so both sides must change together.
  if (r < s.user) {
    *row = 0, *column = r;
  } else if (r < s.dme) {
    *row = 1, *column = r - s.user;
  } else if (r < s.dme + 8) {
    *row = 2, *column = r - s.dme;
  } else if (&s == &kEffect && r < s.dme + 8 + 12) {
    *row = 3, *column = r - s.dme - 8;
  } else {
    *row = &s == &kEffect ? 4 + (r - s.dme - 20) : 3 + (r - s.dme - 8);
    *column = 0;
  }
}

// The full build and the single store message both pass through here, so a cell comes out the same
// either way. -1 means a region or register outside the table; a Sub region skipped for want of
// MP2 still returns 0.
int32_t ApplyStoreRegion(const StoreRegions& s, int32_t pane, int32_t r, int32_t i) {
  if (r < 0 || r >= s.count || i < 0 || i >= s.registers) return -1;
  int32_t row = 0, column = 0;
  MapPlace(s, r, &row, &column);
  const char* name = s.name(r, i);
  const bool exists = s.exist(r, i) != 0;
  const uint32_t lock = s.lock(r, i);
  if (r < s.dme) {
    if (r >= B && r < 2 * B && !IsMp2Available()) return 0;
    // Bank, Sub and User registers go to one cell per active switcher, with the same name, state
    // and lock in each.
    for (int32_t u = 0; u < Switchers(); ++u) FileList_ApplyCell(pane, i, row, column, u, name, exists, lock);
  } else if (r < s.dme + 8) {
    // DmeUnits fills one or two entries, and only the first n may be used.
    int32_t units[2] = {-1, -1};
    const int32_t n = DmeUnits(r - s.dme, units);
    for (int32_t k = 0; k < n; ++k) FileList_ApplyCell(pane, i, row, column, units[k], name, exists, lock);
  } else {
    // The remaining regions are not split by device and use unit 0 alone.
    FileList_ApplyCell(pane, i, row, column, 0, name, exists, lock);
  }
  return 0;
}

int32_t BuildStore(const StoreRegions& s, int32_t pane) {
  // Registers that do not exist are passed on as well, with exists false, so the list hears about
  // empty ones too.
  for (int32_t r = 0; r < s.count; ++r)
    for (int32_t i = 0; i < s.registers; ++i) ApplyStoreRegion(s, pane, r, i);
  return 0;
}

// ---- The colour of a strip label -----------------------------------------------------------------

const FilePaneRow* RowC() { return FileSingle_CurrentRowC(); }

// Without a current row the state is 0, which makes Mark draw nothing and return false, so the
// drawers need no check of their own.
int32_t StateC(int32_t main, int32_t sub) {
  const FilePaneRow* row = RowC();
  return row ? FileList_CellState(*row, main, sub) : 0;
}

// Draws a label when its cell state is not 0: grey for -1, red for a locked register on the
// Register device, else white; true when drawn.
bool Mark(int32_t x, int32_t y, const char* text, int32_t main, int32_t sub, bool locked) {
  return FileSingleB_DrawMarkColour(x, y, text, StateC(main, sub), locked);
}

// Reads the lock kept with the list row, whereas EffectLocked asks the store.
bool CellLockedC(int32_t main, int32_t sub) {
  const FilePaneRow* row = RowC();
  return row && FileList_CellLocked(*row, main, sub);
}

// EffectLocked takes this row number as a register index, which holds only while list row n stands
// for register n.
int32_t CurrentIndexC() { return FileSinglePanes[FILE_PANE_C].first_row; }

// The bank labels of line 103: with MP2 the M/E and Sub pairs, an M/E absent while its Sub is
// present shown as "%sS"; without MP2 the banks alone.
using LockedAt = bool (*)(int32_t main, int32_t sub, int32_t region);
// The place callback turns a bank and side into a map cell; locked gets that cell plus the store
// region, b for the bank and b + B for its Sub side. With MP2 a bank spans two steps of pitch: for
// x0 330 and pitch 30, bank 2 stands at 450 and its Sub at 480.
void DrawBanks(int32_t y, int32_t x0, int32_t pitch, int32_t s_x0, int32_t plain_pitch,
               void (*place)(int32_t bank, bool sub, int32_t* main, int32_t* column), LockedAt locked) {
  static const char* const kBanks5[] = {"ME1", "ME2", "ME3", "ME4", "ME5", "P/P"};
  static const char* const kBanks4[] = {"ME1", "ME2", "ME3", "ME4", "P/P"};
  const char* const* banks = build::FourMe ? kBanks4 : kBanks5;
  for (int32_t b = 0; b < B; ++b) {
    int32_t main = 0, column = 0, sub_main = 0, sub_column = 0;
    place(b, false, &main, &column);
    place(b, true, &sub_main, &sub_column);
    if (!IsMp2Available()) {
      Mark(x0 + plain_pitch * b, y, banks[b], main, column, locked(main, column, b));
      continue;
    }
    const int32_t position = 2 * b;
    // One label replaces the pair only when the bank cell is empty and the Sub cell is not. It is
    // placed from s_x0: with 350 and pitch 30, bank 2 shows ME3S at 470, between the two usual
    // places.
    if (StateC(main, column) == 0 && StateC(sub_main, sub_column) != 0) {
      // The bank names are three characters long, so the name, the S and the terminator take five
      // of the eight bytes.
      char label[8];
      std::snprintf(label, sizeof label, "%sS", banks[b]);
      Mark(s_x0 + pitch * position, y, label, sub_main, sub_column, locked(sub_main, sub_column, b + B));
      continue;
    }
    // Mark skips an empty cell by itself, so a bank without a Sub shows its name alone and an
    // absent pair leaves a gap.
    Mark(x0 + pitch * position, y, banks[b], main, column, locked(main, column, b));
    Mark(x0 + pitch * (position + 1), y, "Sub", sub_main, sub_column, locked(sub_main, sub_column, b + B));
  }
}

// Numbers "1".."n" of a map row with a caption drawn when any was drawn.
bool DrawNumbers(int32_t main, int32_t count, int32_t y, int32_t (*x_of)(int32_t k), LockedAt locked, int32_t region0) {
  bool any = false;
  // The |= evaluates its right side for each k; a short-circuit || would stop drawing after the
  // first number shown. region0 must be the store region of column 0 whenever locked looks at the
  // region.
  for (int32_t k = 0; k < count; ++k) any |= Mark(x_of(k), y, NumString(k + 1), main, k, locked(main, k, region0 + k));
  return any;
}

void Caption(bool shown, int32_t x, int32_t y, const char* text) {
  if (shown) Draw_Text(x, y, text, 2, kCaption);
}

int32_t X15From360(int32_t k) { return 360 + 15 * k; }
int32_t X15From530(int32_t k) { return 530 + 15 * k; }
// Two-digit numbers get a wider step: 9 stands at 480, 10 at 493 and 12 at 531.
int32_t XDev(int32_t k) { return k < 9 ? 360 + 15 * k : 322 + 19 * k; }

// ---- EFFECT ------------------------------------------------------------------------------------

bool EffectLocked(int32_t, int32_t, int32_t region) {
  // Ignores the map cell and asks the store about the register of the current row. DevPbusDraw
  // depends on this, because DevPbusUpdate hands its cells a lock of 0.
  return RegList_EffectLock(region, CurrentIndexC()) != 0;
}

// Must give the same cells as row 0 of MapPlace; with B = 6 the Sub side of bank 2 is column 8.
// SnapshotDraw uses it too, as both stores share that row.
void EffectBankPlace(int32_t bank, bool sub, int32_t* main, int32_t* column) {
  *main = 0;
  *column = sub ? bank + B : bank;
}

// The four-M/E program keeps one category a page whatever MP2 and the DME mode say; the cells its
// region rows lack (Sub regions, the four-channel columns) are refused there by the map.
int32_t EffectForm() { return GL_DmeModel[0] == 5 ? 7 : IsMp2Available() ? 28 : 4; }

// EffectForm only picks a number, so its callers have to pass the result to Region_FixDmeChannels
// themselves, here and in AllEffect. In EffectForm a first DME of model 5 wins over MP2.
int32_t ChooseEffect() {
  const int32_t c = build::FourMe ? 4 : EffectForm();
  Region_FixDmeChannels(c);
  return c;
}
int32_t EffectUpdate(int32_t pane, int32_t region, int32_t index) { return ApplyStoreRegion(kEffect, pane, region, index); }
int32_t EffectBuild(int32_t pane) { return BuildStore(kEffect, pane); }

int32_t EffectDraw() {
  FileSingleB_DrawHeader();
  // These regions follow the twelve Dev regions, and the literals 4 to 7 in the Mark calls below
  // are the rows MapPlace gives them.
  const int32_t pbus = kEffect.dme + 20, gpi = pbus + 1, macro = pbus + 2, master = pbus + 3;
  DrawBanks(103, 330, 30, 350, 40, EffectBankPlace, EffectLocked);
  if (IsMp2Available() && build::FourMe) {
    // The first line has room after the ten bank labels there.
    Mark(330 + 30 * 2 * B + 5, 103, "PBUS", 4, 0, EffectLocked(4, 0, pbus));
    // With five banks this is 330 + 330 + 15 = 675; PBUS stands at 635, past the tenth bank label
    // at 600.
    Mark(330 + 30 * (2 * B + 1) + 15, 103, "GPI", 5, 0, EffectLocked(5, 0, gpi));
    Mark(670, 118, "MTR", 7, 0, EffectLocked(7, 0, master));
  } else if (IsMp2Available()) {
    Mark(590, 133, "PBUS", 4, 0, EffectLocked(4, 0, pbus));
    Mark(630, 133, "GPI", 5, 0, EffectLocked(5, 0, gpi));
    Mark(670, 133, "MTR", 7, 0, EffectLocked(7, 0, master));
  } else {
    Mark(330 + 40 * B + 20, 103, "PBUS", 4, 0, EffectLocked(4, 0, pbus));
    Mark(330 + 40 * (B + 1) + 20, 103, "GPI", 5, 0, EffectLocked(5, 0, gpi));
    Mark(330 + 40 * (B + 2) + 20, 103, "MTR", 7, 0, EffectLocked(7, 0, master));
  }
  // The numbers are drawn first, as their result decides on the caption; an empty group leaves no
  // caption standing alone.
  Caption(DrawNumbers(1, 8, 118, X15From360, EffectLocked, kEffect.user), 330, 118, "USR");
  const bool dme = DrawNumbers(2, 8, 118, X15From530, EffectLocked, kEffect.dme);
  Caption(dme, 500, 118, "DME");
  Caption(dme, 645, 118, "ch");
  Mark(660, 118, "MCRO", 6, 0, EffectLocked(6, 0, macro));
  Caption(DrawNumbers(3, 12, 133, XDev, EffectLocked, kEffect.dme + 8), 330, 133, "DEV");
  return FileSingleB_FinishDetail();
}

const FileCategoryHooks kEffectHooks = {ChooseEffect, REGLIST_KIND_EFFECT, EffectUpdate, 1, 1, 0, nullptr, nullptr};

// ---- DME effects 101-399 -----------------------------------------------------------------------

struct DmeStore {
  NameOf name;
  FlagOf exist;
};
const DmeStore kDme1xx = {RegList_Effect1xxName, RegList_Effect1xxExist};
const DmeStore kDme2xx = {RegList_Effect2xxName, RegList_Effect2xxExist};
const DmeStore kDme3xx = {RegList_Effect3xxName, RegList_Effect3xxExist};

// The column and units of a store DME region (0-3) in the present DME mode; -1 none.
int32_t DmeColumn(int32_t region, int32_t units[2], int32_t* count) {
  *count = 1;
  // Region 1 has no column in this mode. The other three close up, so region 2 is column 1 and
  // region 3 column 2, matching the label order in DmeDraw.
  if (Dme_IsModel64Mode6()) {
    if (region == 0) return units[0] = Slot(0), 0;
    if (region == 2) return units[0] = Slot(1), 1;
    if (region == 3) return units[0] = Slot(3), 2;
    return -1;
  }
  if (Swr_HasFourDmeChannels()) {
    // Maps a region to its slot, not to its column: region 1, shown as channels 3-4, lives in slot
    // 2, while its column stays 1.
    static const int32_t kSlots[4] = {0, 2, 1, 3};
    units[0] = Slot(kSlots[region]);
    return region;
  }
  // Only regions 0 and 1 are used here, and each fills two units: region 1 gives slots 2 and 3 in
  // column 1.
  if (region > 1) return -1;
  *count = 2;
  units[0] = Slot(region == 0 ? 0 : 2);
  units[1] = Slot(region == 0 ? 1 : 3);
  return region;
}

int32_t ApplyDme(const DmeStore& s, int32_t pane, int32_t region, int32_t i) {
  if (region < 0 || region >= REGLIST_DME_SLOTS || i < 0 || i >= REGLIST_DME_REGISTERS) return -1;
  int32_t units[2] = {-1, -1}, count = 0;
  const int32_t column = DmeColumn(region, units, &count);
  // A region without a column in the present mode is passed over with 0, so DmeBuild can run
  // through all regions in any mode.
  if (column < 0) return 0;
  // The lock is passed as 0, and DmeDraw likewise draws these labels as not locked.
  for (int32_t k = 0; k < count; ++k) FileList_ApplyCell(pane, i, 0, column, units[k], s.name(region, i), s.exist(region, i) != 0, 0);
  return 0;
}

// A store message names one region; regions the mode has no column for update the last column.
int32_t DmeMessageRegion(int32_t region) {
  // In this mode a message for region 1 comes out as 3, which DmeColumn puts in column 2. In the
  // two-region mode 1, 2 and 3 all come out as 1.
  if (Dme_IsModel64Mode6()) return region == 0 || region == 2 ? region : 3;
  if (Swr_HasFourDmeChannels()) return region < 3 ? region : 3;
  return region == 0 ? 0 : 1;
}

// The store is a template argument so that each instance is a plain function of the pane, fit for
// the page and build tables.
template <const DmeStore& S>
int32_t DmeBuild(int32_t pane) {
  for (int32_t i = 0; i < REGLIST_DME_REGISTERS; ++i)
    for (int32_t r = 0; r < REGLIST_DME_SLOTS; ++r) ApplyDme(S, pane, r, i);
  return 0;
}
template <const DmeStore& S>
int32_t DmeUpdate(int32_t pane, int32_t region, int32_t index) {
  // The check must come before the mapping, since DmeMessageRegion would turn a region of 9 into a
  // valid 3 or 1.
  if (region < 0 || region >= REGLIST_DME_SLOTS) return -1;
  // Name and existence are read from the mapped region, not from the one the message named.
  return ApplyDme(S, pane, DmeMessageRegion(region), index);
}

int32_t DmeDraw() {
  FileSingleB_DrawHeader();
  const char* labels[4] = {};
  // The labels follow the columns of DmeColumn, with the modes tested in the same order; entries
  // left null are skipped below.
  if (Dme_IsModel64Mode6()) {
    labels[0] = "DME 1-4ch", labels[1] = "DME 5-6ch", labels[2] = "DME 7-8ch";
  } else if (Swr_HasFourDmeChannels()) {
    labels[0] = "DME 1-2ch", labels[1] = "DME 3-4ch", labels[2] = "DME 5-6ch", labels[3] = "DME 7-8ch";
  } else {
    labels[0] = GL_DmeModel[0] == 5 ? "DME 1-2ch" : "DME 1-4ch", labels[1] = "DME 5-8ch";
  }
  for (int32_t k = 0; k < 4; ++k)
    if (labels[k]) Mark(330 + 90 * k, 103, labels[k], 0, k, false);
  return FileSingleB_FinishDetail();
}

// Model 64 in mode 6 is tested first, then the four channels, and the model 5 form is reached only
// when neither holds. Dme3xxForm has no separate number for model 5.
int32_t Dme1xxForm() { return Dme_IsModel64Mode6() ? 43 : Swr_HasFourDmeChannels() ? 36 : GL_DmeModel[0] == 5 ? 9 : 8; }
int32_t Dme2xxForm() { return Dme_IsModel64Mode6() ? 44 : Swr_HasFourDmeChannels() ? 37 : GL_DmeModel[0] == 5 ? 11 : 10; }
int32_t Dme3xxForm() { return Dme_IsModel64Mode6() ? 45 : Swr_HasFourDmeChannels() ? 38 : 12; }
int32_t Choose1xx() { return build::FourMe ? 9 : Dme1xxForm(); }
int32_t Choose2xx() { return build::FourMe ? 11 : Dme2xxForm(); }
int32_t Choose3xx() { return build::FourMe ? 12 : Dme3xxForm(); }

const FileCategoryHooks kDme1xxHooks = {Choose1xx, REGLIST_KIND_EFFECT_1XX, DmeUpdate<kDme1xx>, 0, 1, 0, nullptr, nullptr};
const FileCategoryHooks kDme2xxHooks = {Choose2xx, REGLIST_KIND_EFFECT_2XX, DmeUpdate<kDme2xx>, 0, 1, 0, nullptr, nullptr};
const FileCategoryHooks kDme3xxHooks = {Choose3xx, REGLIST_KIND_EFFECT_3XX, DmeUpdate<kDme3xx>, 0, 1, 0, nullptr, nullptr};

// ---- SNAPSHOT ----------------------------------------------------------------------------------

bool CellLockedAt(int32_t main, int32_t sub, int32_t) { return CellLockedC(main, sub); }

int32_t SnapshotForm() { return GL_DmeModel[0] == 5 ? 16 : IsMp2Available() ? 29 : 13; }
int32_t ChooseSnapshot() {
  const int32_t c = build::FourMe ? 13 : SnapshotForm();
  Region_FixDmeChannels(c);
  return c;
}
int32_t SnapshotUpdate(int32_t pane, int32_t region, int32_t index) {
  return ApplyStoreRegion(kSnapshot, pane, region, index);
}
int32_t SnapshotBuild(int32_t pane) { return BuildStore(kSnapshot, pane); }

int32_t SnapshotDraw() {
  FileSingleB_DrawHeader();
  // The ten labels of the smaller build can stand wider: at pitch 34 the last starts at 636.
  if (build::FourMe) DrawBanks(103, 330, 34, 355, 40, EffectBankPlace, CellLockedAt);
  else DrawBanks(103, 330, 30, 350, 40, EffectBankPlace, CellLockedAt);
  // The region base is 0 because CellLockedAt ignores the region and reads the lock from the row's
  // cell.
  Caption(DrawNumbers(1, 8, 118, X15From360, CellLockedAt, 0), 330, 118, "USR");
  const bool dme = DrawNumbers(2, 8, 118, X15From530, CellLockedAt, 0);
  Caption(dme, 500, 118, "DME");
  Caption(dme, 645, 118, "ch");
  // Rows 3 and 4 are where MapPlace puts the two snapshot regions after the DME channels.
  Mark(665, 118, "RTR", 3, 0, CellLockedC(3, 0));
  Mark(665, 133, "MTR", 4, 0, CellLockedC(4, 0));
  return FileSingleB_FinishDetail();
}

const FileCategoryHooks kSnapshotHooks = {ChooseSnapshot, REGLIST_KIND_SNAPSHOT, SnapshotUpdate, 1, 1, 0, nullptr, nullptr};

// ---- WSNAP and DSNAP ---------------------------------------------------------------------------

struct BankStore {
  NameOf name;
  FlagOf exist;
  FlagOf lock;
};
const BankStore kWipe = {RegList_WipeSnapshotName, RegList_WipeSnapshotExist, RegList_WipeSnapshotLock};
const BankStore kDmeSnap = {RegList_DmeSnapshotName, RegList_DmeSnapshotExist, RegList_DmeSnapshotLock};

// The map place of a bank or Sub region: the Sub region beside its bank, in column 1. The
// four-M/E build's wipe and DME snapshot maps with Sub regions, which only its all-category
// operations use, keep them in rows 5-9 of column 0 (components/region.cpp), so there the Sub
// region of bank b is cell (b + 5, 0); its category pages' maps have no Sub cell at all.
void BankPlace(int32_t r, int32_t* main, int32_t* column) {
  // With six banks, region 8 is the Sub side of bank 2 and goes to row 2, column 1.
  const bool sub = r >= B;
  *main = sub && !build::FourMe ? r - B : r;
  *column = sub && !build::FourMe ? 1 : 0;
}

template <const BankStore& S>
int32_t BankUpdate(int32_t pane, int32_t r, int32_t i) {
  if (r < 0 || r >= REGLIST_BANK_REGIONS || i < 0 || i >= REGLIST_BANK_REGISTERS) return -1;
  // Placed after the range check, so a bad region still gives -1 while a Sub region without MP2
  // gives 0 and leaves the list alone.
  if (r >= B && !IsMp2Available()) return 0;
  int32_t main = 0, column = 0;
  BankPlace(r, &main, &column);
  for (int32_t u = 0; u < Switchers(); ++u)
    FileList_ApplyCell(pane, i, main, column, u, S.name(r, i), S.exist(r, i) != 0, S.lock(r, i));
  return 0;
}
template <const BankStore& S>
int32_t BankBuild(int32_t pane) {
  for (int32_t r = 0; r < REGLIST_BANK_REGIONS; ++r)
    for (int32_t i = 0; i < REGLIST_BANK_REGISTERS; ++i) BankUpdate<S>(pane, r, i);
  return 0;
}

void BankRowPlace(int32_t bank, bool sub, int32_t* main, int32_t* column) {
  // Goes through BankPlace so that the labels read the very cells BankUpdate fills.
  BankPlace(sub ? bank + B : bank, main, column);
}

int32_t BankDraw() {
  FileSingleB_DrawHeader();
  if (build::FourMe) DrawBanks(103, 334, 35, 364, 35, BankRowPlace, CellLockedAt);
  else DrawBanks(103, 330, 30, 350, 35, BankRowPlace, CellLockedAt);
  return FileSingleB_FinishDetail();
}

// The four-M/E build stays on 17 here even with MP2, unlike AllWipe, which then gives 30.
int32_t ChooseWipe() { return build::FourMe || !IsMp2Available() ? 17 : 30; }
int32_t ChooseDmeSnap() { return build::FourMe || !IsMp2Available() ? 18 : 31; }

const FileCategoryHooks kWipeHooks = {ChooseWipe, REGLIST_KIND_WIPE_SNAPSHOT, BankUpdate<kWipe>, 0, 1, 0, nullptr, nullptr};
const FileCategoryHooks kDmeSnapHooks = {ChooseDmeSnap, REGLIST_KIND_DME_SNAPSHOT, BankUpdate<kDmeSnap>, 0, 1, 0, nullptr, nullptr};

// ---- KSNAP -------------------------------------------------------------------------------------

int32_t KeyUpdate(int32_t pane, int32_t r, int32_t i) {
  if (r < 0 || r >= REGLIST_KEY_REGIONS || i < 0 || i >= REGLIST_KEY_REGISTERS) return -1;
  // A region number is bank row times 8 plus key: region 19 is row 2, column 3, drawn as key 4 of
  // that row.
  for (int32_t u = 0; u < Switchers(); ++u)
    FileList_ApplyCell(pane, i, r / 8, r % 8, u, RegList_KeySnapshotName(r, i), RegList_KeySnapshotExist(r, i) != 0,
              RegList_KeySnapshotLock(r, i));
  return 0;
}
int32_t KeyBuild(int32_t pane) {
  for (int32_t r = 0; r < REGLIST_KEY_REGIONS; ++r)
    for (int32_t i = 0; i < REGLIST_KEY_REGISTERS; ++i) KeyUpdate(pane, r, i);
  return 0;
}

int32_t KeyDraw() {
  FileSingleB_DrawHeader();
  struct Bank {
    int32_t row;
    const char* caption;
    int32_t x, y;
  };
  static const Bank kBanks5[] = {{0, "ME1 Key", 330, 103}, {1, "ME2 Key", 515, 103}, {2, "ME3 Key", 330, 118},
                                 {3, "ME4 Key", 515, 118}, {4, "ME5 Key", 330, 133}, {5, "P/P Key", 515, 133}};
  // The row is a map row, not a position in this table: P/P is row 4, and rows 2 and 3 get no
  // label here.
  static const Bank kBanks4[] = {{0, "ME1 Key", 330, 103}, {1, "ME2 Key", 515, 103}, {4, "P/P Key", 330, 133}};
  const Bank* banks = build::FourMe ? kBanks4 : kBanks5;
  // Must equal the length of the table chosen above, since the loop has no other end.
  const int32_t count = build::FourMe ? 3 : 6;
  for (int32_t n = 0; n < count; ++n) {
    const Bank& b = banks[n];
    bool any = false;
    // The eighth number starts at b.x + 158, so the left group ends before the right one begins at
    // 515.
    for (int32_t k = 0; k < 8; ++k) any |= Mark(b.x + 60 + 14 * k, b.y, NumString(k + 1), b.row, k, CellLockedC(b.row, k));
    if (any) Draw_Text(b.x, b.y, b.caption, 2, kCaption);
  }
  return FileSingleB_FinishDetail();
}

const FileCategoryHooks kKeyHooks = {nullptr, REGLIST_KIND_KEY_SNAPSHOT, KeyUpdate, 1, 1, 0, nullptr, nullptr};

// ---- SHOTBOX -----------------------------------------------------------------------------------

int32_t ShotboxUpdate(int32_t pane, int32_t, int32_t i) {
  // The region argument is ignored; the store is asked for region 0 and the one cell is (0, 0) of
  // unit 0.
  if (i < 0 || i >= REGLIST_SHOTBOX_REGISTERS) return -1;
  FileList_ApplyCell(pane, i, 0, 0, 0, RegList_ShotboxName(0, i), RegList_ShotboxExist(0, i) != 0, RegList_ShotboxLock(0, i));
  return 0;
}
int32_t ShotboxBuild(int32_t pane) {
  for (int32_t i = 0; i < REGLIST_SHOTBOX_REGISTERS; ++i) ShotboxUpdate(pane, 0, i);
  return 0;
}
int32_t ShotboxDraw() {
  FileSingleB_DrawHeader();
  Mark(330, 103, "PNL", 0, 0, CellLockedC(0, 0));
  return FileSingleB_FinishDetail();
}

const FileCategoryHooks kShotboxHooks = {nullptr, REGLIST_KIND_SHOTBOX, ShotboxUpdate, 0, 1, 0, nullptr, nullptr};

// ---- DEV/P-Bus ---------------------------------------------------------------------------------

constexpr int32_t kDevRegion = 2 * B + 16;  // Dev1 in the effect store; P-Bus 12 further

int32_t DevPbusUpdate(int32_t pane, int32_t region, int32_t n) {
  // Regions keep their effect store numbers, and the upper bound is inclusive because P-Bus is the
  // thirteenth region. With B = 6 the range is 28 to 40.
  if (region < kDevRegion || region > kDevRegion + 12 || n < 0 || n >= REGLIST_EFFECT_REGISTERS) return -1;
  // This is the offset from Dev1, not a map row: offsets 0-11 become columns of row 0, and 12
  // becomes cell (1, 0).
  const int32_t row = region - kDevRegion;
  FileList_ApplyCell(pane, n, row < 12 ? 0 : 1, row < 12 ? row : 0, 0, RegList_EffectName(region, n),
            RegList_EffectExist(region, n) != 0, 0);
  return 0;
}
int32_t DevPbusBuild(int32_t pane) {
  for (int32_t r = kDevRegion; r <= kDevRegion + 12; ++r)
    for (int32_t n = 0; n < REGLIST_EFFECT_REGISTERS; ++n) DevPbusUpdate(pane, r, n);
  return 0;
}
int32_t DevPbusDraw() {
  FileSingleB_DrawHeader();
  // The cell is that of this page's map, where P-Bus is row 1 instead of row 4, but the lock is
  // asked with the store region.
  Mark(510, 103, "PBUS", 1, 0, EffectLocked(1, 0, kDevRegion + 12));
  bool any = false;
  for (int32_t k = 0; k < 12; ++k) any |= Mark(XDev(k), 133, NumString(k + 1), 0, k, EffectLocked(0, k, kDevRegion + k));
  Caption(any, 330, 133, "DEV");
  return FileSingleB_FinishDetail();
}

// The kind is the same as on the EFFECT page, so DevPbusUpdate has to turn down the bank, User and
// DME regions of that store itself.
const FileCategoryHooks kDevPbusHooks = {nullptr, REGLIST_KIND_EFFECT, DevPbusUpdate, 0, 1, 0, nullptr, nullptr};

// ---- The pairs ---------------------------------------------------------------------------------

constexpr int32_t kBoth = 3;
// Where a page has a chooser, its first number is the form that chooser gives when no special mode
// holds, such as 4 here from EffectForm.
const FileCategoryPage kEffectPage = {4, EffectBuild, EffectDraw, 4, kBoth, 0, &kEffectHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kDme1xxPage = {8, DmeBuild<kDme1xx>, DmeDraw, 4, kBoth, 0, &kDme1xxHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kDme2xxPage = {10, DmeBuild<kDme2xx>, DmeDraw, 4, kBoth, 0, &kDme2xxHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kDme3xxPage = {12, DmeBuild<kDme3xx>, DmeDraw, 4, kBoth, 0, &kDme3xxHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kSnapshotPage = {13, SnapshotBuild, SnapshotDraw, 5, kBoth, 0, &kSnapshotHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kWipePage = {17, BankBuild<kWipe>, BankDraw, 6, kBoth, 0, &kWipeHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kDmeSnapPage = {18, BankBuild<kDmeSnap>, BankDraw, 7, kBoth, 0, &kDmeSnapHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kKeyPage = {19, KeyBuild, KeyDraw, 8, kBoth, 0, &kKeyHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kShotboxPage = {20, ShotboxBuild, ShotboxDraw, 9, kBoth, 0, &kShotboxHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kDevPbusPage = {35, DevPbusBuild, DevPbusDraw, 4, kBoth, 0, &kDevPbusHooks, FILE_KEEPS_PWON_LD};

// Effect save step 2: Dev1-Dev12 and P-Bus registers 100-250 in the effect category, unit 0.
int32_t EffectBuildHigh(int32_t pane) {
  // Starts at index 99, where EffectBuild stops, so the two steps do not overlap.
  // FileList_ApplyCell is called directly because ApplyStoreRegion refuses indices from 99 up, and
  // MapPlace keeps both steps on the same map cells.
  for (int32_t r = kDevRegion; r <= kDevRegion + 12; ++r)
    for (int32_t n = kEffect.registers; n < REGLIST_EFFECT_REGISTERS; ++n) {
      int32_t row = 0, column = 0;
      MapPlace(kEffect, r, &row, &column);
      FileList_ApplyCell(pane, n, row, column, 0, RegList_EffectName(r, n), RegList_EffectExist(r, n) != 0, 0);
    }
  return 0;
}

// The all-category operations take one rule in both programs: the DME1 model, MP2, the four DME
// channels and model 64 in mode 6 choose the form, also where swmenu4's category pages keep one.
int32_t AllEffect() {
  const int32_t c = EffectForm();
  Region_FixDmeChannels(c);
  return c;
}
int32_t AllSnapshot() {
  const int32_t c = SnapshotForm();
  Region_FixDmeChannels(c);
  return c;
}
// Unlike ChooseWipe this ignores build::FourMe, so the four-M/E build gets the form with Sub
// regions here.
int32_t AllWipe() { return IsMp2Available() ? 30 : 17; }
int32_t AllDmeSnap() { return IsMp2Available() ? 31 : 18; }

}  // namespace

// The effect category takes two entries, EffectBuild for registers 1-99 and EffectBuildHigh for
// the rest, both with the AllEffect form. SHOTBOX and DEV/P-Bus have no builder here.
const FileStoreBuild FileStoreBuilds[FILE_STORE_BUILDS] = {
    {AllEffect, EffectBuild},         {AllEffect, EffectBuildHigh},      {Dme1xxForm, DmeBuild<kDme1xx>},
    {Dme2xxForm, DmeBuild<kDme2xx>},  {Dme3xxForm, DmeBuild<kDme3xx>},   {AllSnapshot, SnapshotBuild},
    {AllWipe, BankBuild<kWipe>},    {AllDmeSnap, BankBuild<kDmeSnap>}, {nullptr, KeyBuild},
};

FILE_CATEGORY_PAIRS(FileEffect, kEffectPage)
FILE_CATEGORY_PAIRS(FileEffect1xx, kDme1xxPage)
FILE_CATEGORY_PAIRS(FileEffect2xx, kDme2xxPage)
FILE_CATEGORY_PAIRS(FileEffect3xx, kDme3xxPage)
FILE_CATEGORY_PAIRS(FileSnapshot, kSnapshotPage)
FILE_CATEGORY_PAIRS(FileWipeSnapshot, kWipePage)
FILE_CATEGORY_PAIRS(FileDmeSnapshot, kDmeSnapPage)
FILE_CATEGORY_PAIRS(FileKeySnapshot, kKeyPage)
FILE_CATEGORY_PAIRS(FileShotbox, kShotboxPage)
FILE_CATEGORY_PAIRS(FileDevPbusEffect, kDevPbusPage)
