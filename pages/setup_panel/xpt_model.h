// The panel's cross-point model: the bank/bus rows with their button tables, the switcher sources
// with their panel names and LCD colours, the 300 V/K pairs, the 14 sub button tables, the shift
// states, the row width and the source ranges. Every page of the Xpt Assign family and the key
// Signal Select pages keep their state here, so a value taken on one page is there on the next.
#pragma once
#include <cstdint>

#include "core/build_config.h"

constexpr int32_t XPT_SOURCES = build::FourMe ? 236 : 244;  // cross-point numbers 1..XPT_SOURCES
constexpr int32_t XPT_PAIRS = 300;
constexpr int32_t XPT_SUB_TABLES = 14;
constexpr int32_t XPT_BANK_ROWS = build::FourMe ? 38 : 140;
constexpr int32_t XPT_BANK_ROWS_NO_MP2 = build::FourMe ? 38 : 134;
constexpr int32_t XPT_EXCHANGE_INPUTS = 164;  // the inputs with a 3D L/R exchange flag
constexpr int32_t XPT_SIDE_FLAGS_ON = build::FourMe ? 65297 : 65331;

// Cut lengths of the texts the lists show.
constexpr int32_t XPT_NUMBER_SIZE = 4;          // "300" and the src# texts
constexpr int32_t XPT_BANK_NAME_SIZE = 16;      // 15 characters
constexpr int32_t XPT_TABLE_SIZE = 8;           // "Table14", "Enable"
constexpr int32_t XPT_NAME_SIZE = 32;           // 31
constexpr int32_t XPT_SOURCE_NAME_SIZE = 17;    // 16
constexpr int32_t XPT_LCD_SIZE = 16;            // 15
constexpr int32_t XPT_LABEL_SIZE = 20;          // 19

// Bank/bus row flag: the Audio Follow button may be used on the row.
constexpr uint16_t XPT_BANK_AUDIO = 1;

struct XptBankBusRow {
  char no[XPT_NUMBER_SIZE];
  char name[XPT_BANK_NAME_SIZE];
  char table[XPT_TABLE_SIZE];  // "Main", "Table1".."Table14", empty until a value arrives
  char audio[XPT_TABLE_SIZE];  // "Enable" on the row audio follows
  uint16_t flags;
};
struct XptSourceRow {
  char src[XPT_NUMBER_SIZE];
  char name[XPT_NAME_SIZE];
  char source_name[XPT_SOURCE_NAME_SIZE];
  char lcd[XPT_LCD_SIZE];
  int32_t unassigned;  // an M/E output source whose output carries no known signal
};
struct XptPairRow {
  char no[XPT_NUMBER_SIZE];
  int32_t video, key;  // source numbers, 0 none
  char video_src[XPT_NUMBER_SIZE], key_src[XPT_NUMBER_SIZE];
  int32_t inhibit;
  int32_t mixer;  // -1 none
  char mixer_text[XPT_NUMBER_SIZE];
};
struct XptButtonRow {
  char no[XPT_NUMBER_SIZE];
  int32_t pair;  // 0 until a value names it
  char pair_text[XPT_NUMBER_SIZE];
  int32_t inhibit;
};

// Open page codes: the page whose list an M/E Output Assign record re-marks.
enum XptOpenPage : int32_t {
  XPT_PAGE_NONE = -1,
  XPT_PAGE_ASSIGN = 0,
  XPT_PAGE_TABLE_BUTTON = 1,
  XPT_PAGE_PAIR = 5,
  XPT_PAGE_SRC_NAME = 6,
  XPT_PAGE_TABLE_COPY = 8,
  XPT_PAGE_NAME_EXPORT = 9,
  XPT_PAGE_MIXER = 10,
};

struct XptModel {
  XptBankBusRow banks[XPT_BANK_ROWS];
  XptSourceRow sources[XPT_SOURCES + 1];       // by source number; 0 holds none
  uint8_t exchange[XPT_EXCHANGE_INPUTS + 1];   // by input number
  XptPairRow pairs[XPT_PAIRS + 1];             // by pair number
  XptButtonRow buttons[XPT_SUB_TABLES + 1][XPT_PAIRS + 1];  // [sub table][button]
  int32_t open_page;
  int32_t side_flags;  // 255 on; -1 unknown
  int32_t xpt_shift;   // 255 on, 0 off
  int32_t row_width;   // N
  // Source ranges: the source count S and two half-open ranges of list row indexes (-1 none).
  int32_t source_count;
  int32_t prem_first, prem_end, fc_first, fc_end;
  // The rows the operator works on, kept while the pages are not shown.
  int32_t pair;        // p, shared by the pair, mixer and table button pages
  int32_t button;      // b of the Table Button Assign page, 0 before its first visit
  int32_t sub_table;   // t of the Table Button Assign page
  int32_t source_row;  // s, shared by the pair and source name pages
};
extern XptModel PnlXpt;

// The model at its start state (the run's first use, and tests).
void PnlXpt_Reset();
// Fills the bank/bus rows' numbers and names once; the row count shown (140 with MP2, else 134).
int32_t PnlXpt_BankRows();

int32_t PnlXpt_SetupSourceRanges();
int32_t PnlXpt_SourceIndex(int32_t n);
// The cross-point number of list row index row; -1 outside the S rows and for a row that names no
// source of the model.
int32_t PnlXpt_SourceNumber(int32_t row);
// The Src# label of a list row index on the pair page: "%d :PREM%d", "%d :FC%d" or "%d".
void PnlXpt_SourceLabel(int32_t row, char* out, int32_t size);
// N of the panel (the last Xpt Button Count, else by the panel model); also kept in row_width.
int32_t PnlXpt_WorkOutRowWidth();

int32_t PnlXpt_ParseSourceValue(const char* value);
int32_t PnlXpt_ParseAssignValue(const char* value);
// Inhibit value: the pair number, or -1.
int32_t PnlXpt_ParseInhibitValue(const char* value);
// Mixer Xpt Assign value: the pair number, or -1.
int32_t PnlXpt_ParseMixerValue(const char* value);
// A sub table's Assign/Inhibit value: the button number, or -1.
int32_t PnlXpt_ParseButtonValue(int32_t table, const char* value);
// Xpt Shift Mode and Display Shift Mode values: true with the table ("Main" or "Sub %d") and mode.
bool PnlXpt_SplitShiftValue(const char* value, char* table, char* mode, int32_t size);
int32_t PnlXpt_ApplyAssignRecord(const char* value);
int32_t PnlXpt_SetSideFlagsValue(int32_t n);
// 1 when row number r (a pair, or a button of a sub table) lies in the band.
int32_t PnlXpt_InBand(int32_t r);
int32_t PnlXpt_MarkPairRow(int32_t p);
int32_t PnlXpt_MarkButtonRow(int32_t b);
// The attribute PnlXpt_MarkPairRow / _MarkButtonRow give their row.
uint8_t PnlXpt_PairMark(int32_t p);
uint8_t PnlXpt_ButtonMark(int32_t b);
// The same for button b of sub table t.
uint8_t PnlXpt_TableButtonMark(int32_t t, int32_t b);
// Greys column c of list 1 for rows 1..rows (band kept) and its title.
void PnlXpt_GreyColumn(int32_t column, int32_t rows);

// The family's item paths.
#define XPT_BASE "Engineering Setup@Panel@Xpt Assign"
#define XPT_SOURCE_LIST XPT_BASE "@Source@List"
#define XPT_ASSIGN XPT_BASE "@Assign"
#define XPT_INHIBIT XPT_BASE "@Inhibit"
#define XPT_BUTTON_NO XPT_BASE "@Button No"
#define XPT_SHIFT_MODE XPT_BASE "@Xpt Shift Mode"
#define XPT_DISPLAY_SHIFT_MODE XPT_BASE "@Display Shift Mode"
#define XPT_SIDE_FLAGS XPT_BASE "@Side Flags Button Assign"
#define XPT_MIXER XPT_BASE "@Mixer Xpt Assign"
#define XPT_TABLE_ASSIGN XPT_BASE "@Table Assign"
#define XPT_BUTTON_ENABLE XPT_BASE "@Button Enable"
#define XPT_ME_OUTPUT_ASSIGN "Engineering Setup@Switcher@Config@M/E Output Assign@List"
#define XPT_VK_MODE "Info@Operation Setup Data@V/K Pair Assign"
