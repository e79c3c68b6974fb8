// The panel's cross-point model shared by the Xpt Assign family and the key Signal Select pages.
#include "pages/setup_panel/xpt_model.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/list.h"
#include "core/devices.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"

// Holds the cross-point data in one global and turns the server's text values into it. The start
// state is set during static initialization, and the bank rows are built on the first request for
// their count. The parse functions check a value's fields, store them in arrays indexed from 1 and
// return the index they changed or a negative number, so a caller knows which row to mark again.
// Marks are not stored here but worked out from inhibits, unassigned outputs and the shift band,
// so they must be set again after any of these change. Only an output assign record does this by
// itself, for the page named in open_page.
XptModel PnlXpt;

namespace {

constexpr int32_t kBankFlagNone = 0;
constexpr int32_t kBankFlagUtil2 = 2;  // no reader; kept as the panel defines the rows
constexpr int32_t kLastMixer = 255;    // a Mixer Xpt number; below 0 none

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Rows get their place from the order of the calls. Additions past XPT_BANK_ROWS are dropped
// without notice, so a longer list needs that constant raised too.
struct BankBuilder {
  int32_t n = 0;
  void Add(const char* name, uint16_t flags) {
    if (n >= XPT_BANK_ROWS) return;
    SafeStrCopy(PnlXpt.banks[n].name, name, XPT_BANK_NAME_SIZE);
    PnlXpt.banks[n].flags = flags;
    ++n;
  }
  // Formats with a single %d simply ignore the second number, so one function serves both kinds of
  // name.
  void AddF(uint16_t flags, const char* format, int32_t a, int32_t b = 0) {
    char name[XPT_BANK_NAME_SIZE];
    std::snprintf(name, sizeof name, format, a, b);
    Add(name, flags);
  }
};

// The order is part of the contract: PnlXpt_BankRows hides the Multi Program 2 rows by returning a
// smaller count, so they must stay last. Names are matched as text by the output assign records
// and the Xpt Assign page, so a changed spelling breaks those lookups.
void BuildBankRows() {
  BankBuilder rows;
#if SW_ME_COUNT == 5
  for (const char* bank : {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"}) rows.Add(bank, XPT_BANK_AUDIO);
  rows.Add("EDPVW", kBankFlagNone);
  for (int32_t i = 1; i <= 48; ++i) rows.AddF(XPT_BANK_AUDIO, "AUX%d", i);
  rows.Add("FM", kBankFlagNone);
  for (int32_t i = 1; i <= 8; ++i) rows.AddF(i == 3 || i == 4 ? kBankFlagUtil2 : kBankFlagNone, "DME%d", i);
  rows.Add("PP UTIL 1", kBankFlagNone);
  rows.Add("PP UTIL 2", kBankFlagUtil2);
  for (int32_t m = 1; m <= 5; ++m) {
    rows.AddF(kBankFlagNone, "ME%d UTIL 1", m);
    rows.AddF(kBankFlagUtil2, "ME%d UTIL 2", m);
  }
  for (int32_t i = 1; i <= 8; ++i) rows.AddF(kBankFlagNone, "DSK%d", i);
  for (int32_t m = 1; m <= 5; ++m)
    for (int32_t k = 1; k <= 8; ++k) rows.AddF(kBankFlagNone, "ME%d KEY%d", m, k);
  rows.Add("PP EXT DME", kBankFlagNone);
  for (int32_t m = 1; m <= 5; ++m) rows.AddF(kBankFlagNone, "ME%d EXT DME", m);
  rows.Add("DME UTIL1", kBankFlagUtil2);
  rows.Add("DME UTIL2", kBankFlagUtil2);
  rows.Add("CCR1", kBankFlagNone);
  rows.Add("CCR2", kBankFlagNone);
  // The rows that exist only with Multi Program 2.
  for (int32_t m = 1; m <= 5; ++m) rows.AddF(XPT_BANK_AUDIO, "M/E%d SUB", m);
  rows.Add("P/P SUB", XPT_BANK_AUDIO);
#else
  for (const char* bank : {"M/E-1", "M/E-2", "P/P"}) rows.Add(bank, XPT_BANK_AUDIO);
  rows.Add("EDPVW", kBankFlagNone);
  for (int32_t i = 1; i <= 24; ++i) rows.AddF(XPT_BANK_AUDIO, "AUX%d", i);
  rows.Add("FM", kBankFlagNone);
  for (int32_t i : {1, 2, 5, 6, 7, 8}) rows.AddF(kBankFlagNone, "DME%d", i);
  for (const char* util : {"PP UTIL 1", "ME1 UTIL 1", "ME2 UTIL 1"}) rows.Add(util, kBankFlagNone);
#endif
  // Numbers every row, even one the builder did not reach, and starts at 1 while the index starts
  // at 0.
  for (int32_t r = 0; r < XPT_BANK_ROWS; ++r) std::snprintf(PnlXpt.banks[r].no, XPT_NUMBER_SIZE, "%d", r + 1);
}

// The first source of a bank's six M/E outputs; 0 for another name.
int32_t FirstOutputSource(const char* bank, int32_t* mp2_bank) {
  struct Bank {
    const char* name;
    int32_t first;
    int32_t index;  // IsMp2OnMe's bank
  };
#if SW_ME_COUNT == 5
  // Banks lie eight numbers apart but only six outputs are named, so M/E-2 covers sources 205 to
  // 210. P/P follows the last M/E of its table, which is why its first source differs between the
  // two builds.
  constexpr Bank kBanks[] = {{"P/P", 237, 0},   {"M/E-1", 197, 1}, {"M/E-2", 205, 2},
                             {"M/E-3", 213, 3}, {"M/E-4", 221, 4}, {"M/E-5", 229, 5}};
#else
  constexpr Bank kBanks[] = {{"P/P", 229, 0}, {"M/E-1", 197, 1}, {"M/E-2", 205, 2}, {"M/E-3", 213, 3},
                             {"M/E-4", 221, 4}};
#endif
  for (const Bank& b : kBanks)
    if (Same(bank, b.name)) {
      *mp2_bank = b.index;
      return b.first;
    }
  return 0;
}

// Left is the code in the record, right the text shown. Codes that read the same both ways are
// still listed, because finding a code here is what makes an output count as assigned.
constexpr const char* kSignalCodes[][2] = {
    {"PGM1", "PGM1"}, {"PGM2", "PGM2"}, {"PGM3", "PGM3"},   {"PGM4", "PGM4"},           {"PVW", "PVW"},
    {"PVW2", "PVW2"}, {"PVW3", "PVW3"}, {"PVW4", "PVW4"},   {"CLEAN", "Clean"},         {"SUB CLEAN", "Sub Clean"},
    {"K-PVW1", "K-PVW1"}, {"K-PVW2", "K-PVW2"},
};

// Number 0, a pair without a source, gives false, so an empty pair is not greyed for it. The range
// test also keeps the index inside the table.
bool SourceUnassigned(int32_t n) { return n >= 1 && n <= XPT_SOURCES && PnlXpt.sources[n].unassigned; }

// Marks first and refreshes afterwards, so the lists are redrawn with the new attributes. The
// source name page has no marks that depend on the outputs and needs only the redraw; a page
// without a case here is left untouched.
void RemarkOpenPage() {
  switch (PnlXpt.open_page) {
    case XPT_PAGE_TABLE_BUTTON:
      for (int32_t b = 1; b <= XPT_PAIRS; ++b) PnlXpt_MarkButtonRow(b);
      List_Refresh(2);
      List_Refresh(1);
      break;
    case XPT_PAGE_PAIR:
    case XPT_PAGE_MIXER:
      for (int32_t p = 1; p <= XPT_PAIRS; ++p) PnlXpt_MarkPairRow(p);
      List_Refresh(2);
      List_Refresh(1);
      break;
    case XPT_PAGE_SRC_NAME: List_Refresh(1); break;
    default: break;
  }
}

}  // namespace

// Zeroing leaves every text empty, which also makes PnlXpt_BankRows build the bank rows again. The
// values set afterwards are those where 0 would mislead: mixer 0 is a real number, so none is -1,
// and pair, table and source positions count from 1. Clearing with memset requires XptModel to
// stay a plain data struct.
void PnlXpt_Reset() {
  std::memset(&PnlXpt, 0, sizeof PnlXpt);
  for (XptPairRow& row : PnlXpt.pairs) row.mixer = -1;
  PnlXpt.open_page = XPT_PAGE_NONE;
  PnlXpt.side_flags = -1;
  PnlXpt.xpt_shift = 255;
  PnlXpt.row_width = 24;
  PnlXpt.pair = 1;
  PnlXpt.sub_table = 1;
  PnlXpt.source_row = 1;
  PnlXpt_SetupSourceRanges();
}

namespace {
// The model starts in its start state before any page is shown.
const bool kModelReady = (PnlXpt_Reset(), true);
}  // namespace

int32_t PnlXpt_BankRows() {
  (void)kModelReady;
  // An empty first name is the sign that the rows have not been built yet.
  if (!PnlXpt.banks[0].name[0]) BuildBankRows();
  if (build::FourMe) return XPT_BANK_ROWS;
  return IsMp2Available() ? XPT_BANK_ROWS : XPT_BANK_ROWS_NO_MP2;
}

// ---- Sources --------------------------------------------------------------------------------------

namespace {
struct SourceRanges {
  int32_t count, prem_first, prem_end, fc_first, fc_end;
};
// The compact switcher has fewer sources and no PREM range.
constexpr int32_t kCompactTarget = build::FourMe ? 2048 : 1024;
// Ranges are 0-based rows with the end excluded. A first and end of -1 make an empty range, since
// no row is both at least -1 and below -1.
constexpr SourceRanges kCompactRanges = build::FourMe ? SourceRanges{144, -1, -1, 48, 56} : SourceRanges{152, -1, -1, 80, 88};
constexpr SourceRanges kFullRanges = {XPT_SOURCES, 144, 164, 164, 180};
}  // namespace

// Copies the limits into the model, so it has to run again whenever SetupTargetModelType changes;
// until then labels and indexes follow the old switcher.
int32_t PnlXpt_SetupSourceRanges() {
  const SourceRanges& r = SetupTargetModelType == kCompactTarget ? kCompactRanges : kFullRanges;
  PnlXpt.source_count = r.count;
  PnlXpt.prem_first = r.prem_first;
  PnlXpt.prem_end = r.prem_end;
  PnlXpt.fc_first = r.fc_first;
  PnlXpt.fc_end = r.fc_end;
  return 0;
}

// Turns a 1-based source number into its 0-based row in the connected switcher's list, or -1 when
// that list has no such source.
int32_t PnlXpt_SourceIndex(int32_t n) {
  if (n < 1 || n > XPT_SOURCES) return -1;
  const int32_t i = Xpt_ToCompact(n) - 1;
  return i >= 0 && i < PnlXpt.source_count ? i : -1;
}

// The reverse of PnlXpt_SourceIndex: any result other than -1 is sure to lead back to the same
// row, so callers may go both ways without losing their place.
int32_t PnlXpt_SourceNumber(int32_t row) {
  if (row < 0 || row >= PnlXpt.source_count) return -1;
  // The compact switcher's list (144 rows) is longer than its 82 sources: the compact numbers past
  // its map give numbers of no source it has, some beyond the source table. Such a row has none.
  const int32_t n = Xpt_FromCompact(row + 1);
  return PnlXpt_SourceIndex(n) == row ? n : -1;
}

// The number in front is the row counted from 1, the one behind the name counts within its range.
// With the full ranges, row 144 gives "145 :PREM1" and row 164 gives "165 :FC1".
void PnlXpt_SourceLabel(int32_t row, char* out, int32_t size) {
  const XptModel& m = PnlXpt;
  if (row >= m.prem_first && row < m.prem_end)
    std::snprintf(out, static_cast<size_t>(size), "%d :PREM%d", row + 1, row - m.prem_first + 1);
  else if (row >= m.fc_first && row < m.fc_end)
    std::snprintf(out, static_cast<size_t>(size), "%d :FC%d", row + 1, row - m.fc_first + 1);
  else
    std::snprintf(out, static_cast<size_t>(size), "%d", row + 1);
}

// A button count other than 0 wins over the panel type. Only without one does the type decide: 4,
// 8, 16 and 32 give 12, the rest 24. PnlXpt_InBand uses the result, so marks set before this call
// follow the former width.
int32_t PnlXpt_WorkOutRowWidth() {
  int32_t n = XptButtonCount;
  if (n == 0) {
    const int32_t p = PnlModelType;
    n = (p == 4 || p == 8 || p == 16 || p == 32) ? 12 : 24;
  }
  PnlXpt.row_width = n;
  return n;
}

// Returns -1 for a wrong number of fields, -2 for a bad source number and -3 for a source the
// connected switcher lacks. In the last case the names and the shown number are still overwritten
// with a blank, so nothing old stays visible.
int32_t PnlXpt_ParseSourceValue(const char* value) {
  char buffer[256];
  char* f[4];
  if (!listener::SplitExactly(value, buffer, f, 4)) return -1;
  int32_t n = 0;
  if (!Num_Read("Xpt Assign source number", f[0], 1, XPT_SOURCES, &n)) return -2;
  XptSourceRow& s = PnlXpt.sources[n];
  const int32_t i = PnlXpt_SourceIndex(n);
  if (i < 0 || i >= XPT_SOURCES) {
    SafeStrCopy(s.name, " ", XPT_NAME_SIZE);
    SafeStrCopy(s.source_name, " ", XPT_SOURCE_NAME_SIZE);
    SafeStrCopy(s.src, " ", XPT_NUMBER_SIZE);
    return -3;
  }
  SafeStrCopy(s.name, f[1], XPT_NAME_SIZE);
  SafeStrCopy(s.source_name, f[2], XPT_SOURCE_NAME_SIZE);
  SafeStrCopy(s.lcd, f[3], XPT_LCD_SIZE);
  // The shown number is the position in this switcher's list, which can differ from n, the number
  // used in the model.
  std::snprintf(s.src, XPT_NUMBER_SIZE, "%d", i + 1);
  return n;
}

int32_t PnlXpt_ParseAssignValue(const char* value) {
  char buffer[128];
  char* f[3];
  if (!listener::SplitExactly(value, buffer, f, 3)) return -1;
  int32_t p = 0, v = 0, k = 0;
  // All three numbers are read before anything is stored, so a bad field leaves the pair as it
  // was.
  if (!Num_Read("Xpt Assign pair", f[0], 1, XPT_PAIRS, &p) || !Num_Read("Xpt Assign video", f[1], 0, XPT_SOURCES, &v) ||
      !Num_Read("Xpt Assign key", f[2], 0, XPT_SOURCES, &k))
    return -2;
  XptPairRow& row = PnlXpt.pairs[p];
  row.video = v;
  row.key = k;
  // The shown numbers are copied at this moment, so sources should be parsed before the pairs that
  // use them. Number 0 picks entry 0, which PnlXpt_ParseSourceValue never fills, and its empty
  // text leaves the cell blank.
  SafeStrCopy(row.video_src, PnlXpt.sources[v].src, XPT_NUMBER_SIZE);
  SafeStrCopy(row.key_src, PnlXpt.sources[k].src, XPT_NUMBER_SIZE);
  return p;
}

int32_t PnlXpt_ParseInhibitValue(const char* value) {
  char buffer[64];
  char* f[2];
  int32_t p = 0;
  if (!listener::SplitExactly(value, buffer, f, 2) || !Num_Read("Xpt Assign inhibit pair", f[0], 1, XPT_PAIRS, &p))
    return -1;
  PnlXpt.pairs[p].inhibit = Same(f[1], "true") ? 1 : 0;
  return p;
}

int32_t PnlXpt_ParseMixerValue(const char* value) {
  char buffer[64];
  char* f[2];
  int32_t p = 0, mixer = 0;
  // The lower limit is wide open on purpose: a negative number is a valid value meaning no mixer.
  // "-1" therefore clears the text and stores -1, while "0" is kept and shown as a number.
  if (!listener::SplitExactly(value, buffer, f, 2) || !Num_Read("Mixer Xpt pair", f[0], 1, XPT_PAIRS, &p) ||
      !Num_Read("Mixer Xpt number", f[1], INT32_MIN, kLastMixer, &mixer))
    return -1;
  XptPairRow& row = PnlXpt.pairs[p];
  if (mixer >= 0 && mixer <= kLastMixer) {
    row.mixer = mixer;
    std::snprintf(row.mixer_text, XPT_NUMBER_SIZE, "%d", mixer);
  } else {
    row.mixer = -1;
    row.mixer_text[0] = '\0';
  }
  return p;
}

// Tables count from 1 here; Main is not among them, so table 0 is refused. The row is written only
// when both numbers have been read.
int32_t PnlXpt_ParseButtonValue(int32_t table, const char* value) {
  if (table < 1 || table > XPT_SUB_TABLES) return -1;
  char buffer[64];
  char* f[3];
  int32_t b = 0, p = 0;
  if (!listener::SplitExactly(value, buffer, f, 3) || !Num_Read("Button Assign button", f[0], 1, XPT_PAIRS, &b) ||
      !Num_Read("Button Assign pair", f[1], 1, XPT_PAIRS, &p))
    return -1;
  XptButtonRow& row = PnlXpt.buttons[table][b];
  row.pair = p;
  std::snprintf(row.pair_text, XPT_NUMBER_SIZE, "%d", p);
  row.inhibit = Same(f[2], "true") ? 1 : 0;
  return b;
}

// One size serves both outputs, so each buffer must hold at least that many bytes. On false
// neither has been written.
bool PnlXpt_SplitShiftValue(const char* value, char* table, char* mode, int32_t size) {
  char buffer[64];
  char* f[2];
  if (!listener::SplitExactly(value, buffer, f, 2)) return false;
  SafeStrCopy(table, f[0], static_cast<size_t>(size));
  SafeStrCopy(mode, f[1], static_cast<size_t>(size));
  return true;
}

// The first field names the bank, the next six its outputs. For "M/E-1" with PGM1 as first output,
// source 197 becomes "M/E-1 PGM1"; an unlisted code in third place makes source 199 "M/E-1 Out 3"
// and sets it unassigned, which greys the pairs using it. An unknown bank changes nothing.
int32_t PnlXpt_ApplyAssignRecord(const char* value) {
  char buffer[256];
  char* f[7];
  if (!listener::SplitExactly(value, buffer, f, 7)) return -1;
  int32_t mp2_bank = 0;
  const int32_t first = FirstOutputSource(f[0], &mp2_bank);
  if (first == 0) return -1;
  for (int32_t k = 1; k <= 6; ++k) {
    XptSourceRow& s = PnlXpt.sources[first + k - 1];
    const char* shown = nullptr;
    for (const auto& code : kSignalCodes)
      if (Same(f[k], code[0])) shown = code[1];
    if (shown) {
      // With Multi Program 2 on this bank the plain preview is shown as PVW1, to tell it apart
      // from PVW2.
      if (Same(f[k], "PVW") && IsMp2OnMe(mp2_bank) == 1) std::snprintf(s.name, XPT_NAME_SIZE, "%s PVW1", f[0]);
      else std::snprintf(s.name, XPT_NAME_SIZE, "%s %s", f[0], shown);
      s.unassigned = 0;
    } else {
      std::snprintf(s.name, XPT_NAME_SIZE, "%s Out %d", f[0], k);
      s.unassigned = 1;
    }
  }
  // Done once after all six outputs, since a pair's mark can depend on several of them.
  RemarkOpenPage();
  return 0;
}

// ---- Shift states, band and marks ----------------------------------------------------------------

int32_t PnlXpt_SetSideFlagsValue(int32_t n) {
  // PnlXpt_InBand knows only 255 as on, so the server's value for on is translated; any other
  // number is kept and counts as off.
  PnlXpt.side_flags = n == XPT_SIDE_FLAGS_ON ? 255 : n;
  return 0;
}

// Takes r counted from 1. With a width of 24, side flags and shift together give rows 23 to 44,
// neither gives 25 to 48, and just one of them gives 24 to 46.
int32_t PnlXpt_InBand(int32_t r) {
  // The width comes from the server: twice a large count is past the range of an int.
  const int64_t n = PnlXpt.row_width;
  const bool side = PnlXpt.side_flags == 255, shift = PnlXpt.xpt_shift == 255;
  if (side && shift) return r >= n - 1 && r <= 2 * n - 4;
  if (!side && !shift) return r >= n + 1 && r <= 2 * n;
  return r >= n && r <= 2 * n - 2;
}

// Bit 1 greys the row and bit 4 marks the band; both may be set. An inhibited pair 30 at width 24
// with only the shift on lies in 24 to 46 and gives 5. A number out of range gives 0.
uint8_t PnlXpt_PairMark(int32_t p) {
  if (p < 1 || p > XPT_PAIRS) return 0;
  const XptPairRow& row = PnlXpt.pairs[p];
  const bool grey = row.inhibit || SourceUnassigned(row.video) || SourceUnassigned(row.key);
  return static_cast<uint8_t>((grey ? 1 : 0) | (PnlXpt_InBand(p) ? 4 : 0));
}

uint8_t PnlXpt_ButtonMark(int32_t b) { return PnlXpt_TableButtonMark(PnlXpt.sub_table, b); }

// A button is greyed by its own inhibit or by an unassigned source of the pair it stands for; the
// pair's inhibit is not consulted. A pair of 0 means none has been read yet, so only the button's
// flag counts. The band goes by the button's number, not the pair's.
uint8_t PnlXpt_TableButtonMark(int32_t t, int32_t b) {
  if (b < 1 || b > XPT_PAIRS || t < 1 || t > XPT_SUB_TABLES) return 0;
  const XptButtonRow& row = PnlXpt.buttons[t][b];
  bool grey = row.inhibit != 0;
  if (row.pair >= 1 && row.pair <= XPT_PAIRS) {
    const XptPairRow& pair = PnlXpt.pairs[row.pair];
    grey = grey || SourceUnassigned(pair.video) || SourceUnassigned(pair.key);
  }
  return static_cast<uint8_t>((grey ? 1 : 0) | (PnlXpt_InBand(b) ? 4 : 0));
}

int32_t PnlXpt_MarkPairRow(int32_t p) {
  if (p < 1 || p > XPT_PAIRS) return -1;
  return List_SetRowAttr(1, p - 1, PnlXpt_PairMark(p));
}

// Uses the table in sub_table, so that must be set before the rows are marked.
int32_t PnlXpt_MarkButtonRow(int32_t b) {
  if (b < 1 || b > XPT_PAIRS) return -1;
  return List_SetRowAttr(1, b - 1, PnlXpt_ButtonMark(b));
}

// Here the cells are greyed whatever the row holds: 1 is grey alone, 5 is grey plus the band bit.
// The loop counts from 1 for PnlXpt_InBand and takes one off for the list.
void PnlXpt_GreyColumn(int32_t column, int32_t rows) {
  for (int32_t r = 1; r <= rows; ++r) List_SetCellAttr(1, column, r - 1, PnlXpt_InBand(r) ? 5 : 1);
  List_SetColumnFlag(1, column, 1);
}
