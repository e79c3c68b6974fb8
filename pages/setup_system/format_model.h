// The signal format model that every Format page shares: the format names and their code triples,
// the unit rows (what the server reported and what the operator chose), the converter formats that
// fit each system format, the class of pending change and its confirm box, and the sends of
// Execute, 3D mode and 4K mode.
//
// Each unit has one row in two tables: FormatReported holds what the server last reported,
// FormatEdited what the lists show and the operator chose. A reported value also replaces the
// edited one while the operator has not changed that field. Cells whose two copies differ are
// yellow, and only Execute (after the confirm box) sends them. The tables live for the whole run:
//
//   Format_BuildRows(0);                          // the rows follow SYS_ActiveUnitList
//   Format_ParseVideoFormat("SWR1", "25/50,1080PsF");
//   FormatEdited[Format_RowOf("SWR1")].signal     // "1080PsF/25"
//
// The page lookup asks Format_Is1080P (pages/setup_system/format_converter.h) which form of the
// Format Converter page to build.
#pragma once
#include <cstddef>
#include <cstdint>

#include "pages/setup_system/format_converter.h"

// ---- Rows ---------------------------------------------------------------------------------------

constexpr int32_t FORMAT_ROWS = 16;
constexpr size_t FORMAT_TEXT_SIZE = 16;       // names, rates, formats, aspects, groups, flags
constexpr size_t FORMAT_REFERENCE_SIZE = 24;
constexpr int32_t FORMAT_FC_INPUTS = 4;       // Input1-4, Input5-8, Input9-12, Input13-16
constexpr int32_t FORMAT_FC_OUTPUTS = 2;      // Output1-2, Output3-4
constexpr int32_t FORMAT_FS_CHANNELS = 16;    // frame synchronizers of the FC inputs
constexpr int32_t FORMAT_UPCONV_GROUPS = 4;   // 4K up-converter inputs 1-4 .. 13-16
constexpr int32_t FORMAT_SWITCHERS = 2;       // switcher rows the converter pages show

struct FormatRow {
  char name[FORMAT_TEXT_SIZE];        // "PNL1", "SWR1", "DME2", "KFX1" ...
  char frame_rate[FORMAT_TEXT_SIZE];  // of the Video Format value; "-" for a new row
  char format[FORMAT_TEXT_SIZE];      // of the Video Format value; "-" for a new row
  char aspect[FORMAT_TEXT_SIZE];      // "Independ" when the unit's aspects differ
  char reference[FORMAT_REFERENCE_SIZE];  // "Tri Sync", "BB"
  char signal[FORMAT_TEXT_SIZE];      // signal format name ("1080i/59.94"); "-" for a new row
  char fc_in[FORMAT_FC_INPUTS][FORMAT_TEXT_SIZE];   // signal format names, "(FS)" forms included
  char fc_out[FORMAT_FC_OUTPUTS][FORMAT_TEXT_SIZE];
  char frame_sync[FORMAT_FS_CHANNELS][FORMAT_TEXT_SIZE];  // "true" / "false"
  char up_conv[FORMAT_UPCONV_GROUPS][FORMAT_TEXT_SIZE];
};

extern FormatRow FormatEdited[FORMAT_ROWS];
extern FormatRow FormatReported[FORMAT_ROWS];
extern int32_t FormatRowCount;  // rows in use of both tables

// The class of the pending change, which decides the confirm box and what Execute sends.
enum FormatExecClass : int32_t {
  FORMAT_EXEC_NONE = 0,
  FORMAT_EXEC_ALL = 1,          // a signal format, or a reference with an FC change
  FORMAT_EXEC_FC = 2,           // only FC formats
  FORMAT_EXEC_REFERENCE = 3,    // only references
  FORMAT_EXEC_UPCONV = 4,       // only 4K up-converter formats
  FORMAT_EXEC_ALL_UPCONV = 5,   // a signal format, or a reference with a 4K change
};
extern int32_t FormatExecMode;

// Shared by the Format pages for the whole run: the selected unit row of the Format page and the
// older forms (-1 none), the id of the open format popup list, and the list position of the
// signal format the Format page's list last opened at (read by the M/E Split page).
extern int32_t FormatSelectedRow;
extern int32_t FormatPopupId;
extern int32_t SYS_SignalListPosition;

// Rebuilds both tables from SYS_ActiveUnitList: a unit that had a row keeps it whole (edits
// included), a new unit gets a new row; at most FORMAT_ROWS units (the rest are logged once).
// The rows of units that left stay beyond the row count while there is room, for when they come
// back. fill 1 also fills the Format page's two lists.
int32_t Format_BuildRows(int32_t fill);
// The row of a unit name, -1 when none.
int32_t Format_RowOf(const char* name);
// The table rows of the rows whose name begins "SWR", in table order, at most FORMAT_SWITCHERS;
// their number.
int32_t Format_SwitcherRows(int32_t rows[FORMAT_SWITCHERS]);
bool Format_IsSwitcherRow(int32_t row);  // the name begins "SWR"
// Board_HasFcAlt in swmenu5; swmenu4 has no format converter of the second kind (false).
bool Format_HasFcAlt(int32_t n);

// ---- The server's values ------------------------------------------------------------------------
// Each returns 0, -1 for a wrong field count and -2 when no row has the unit; nothing changes then.

int32_t Format_ParseVideoFormat(const char* unit, const char* value);   // "25/50,1080PsF"
int32_t Format_ParseReference(const char* unit, const char* value);     // "Tri Sync"
int32_t Format_ParseFcFormat(const char* unit, const char* value);      // 21 numbers
int32_t Format_ParseUpConverter(const char* unit, const char* value);   // 12 numbers
// The row is the first whose name begins with the unit's first four characters; -2 also for a
// channel outside 0..15.
int32_t Format_ParseFrameSync(const char* unit, int32_t channel, const char* value);
int32_t Format_ParseSwitcherAspect(const char* value);  // unit and one aspect a bank (six in swmenu4)
int32_t Format_ParseDmeAspect(const char* value);       // unit and four channel aspects
// An aspect value of the unit name and `aspects` aspect texts: the row's aspect is the first text
// when the first `compared` all equal it, else "Independ"; under the field rule when pending,
// else written to both tables. List 1 is redrawn.
int32_t Format_TakeAspect(const char* value, int32_t aspects, int32_t compared, bool pending);
// The aspect of a row from its aspect fields: the first when all equal it, else "Independ".
const char* Format_AspectOf(char* const* aspects, int32_t count);
// The field rule of the reported values: the edited field takes the value too while it equals
// the reported one.
void Format_TakeReported(char* edited, char* reported, const char* value, size_t size);

// ---- What the pages share -----------------------------------------------------------------------

// Entry of a Format page: this panel's Video Format path formatted, the marks' view set.
void Format_EnterPage(int32_t view);
// The reads of the units' Video Format (this panel, SWR1, SWR2, DME1..DME4, with KFX1..KFX4 when
// asked) and of the switchers' and DMEs' Reference items.
void Format_ReadVideoFormats(bool kfx);
void Format_ReadReferences();
// "add" or "remove" of "<head>SWR1" and "<head>SWR2", and of "<head>Frame Synchronizer@<n>@SWR1"
// then "...@SWR2" for the 16 channels when frame_syncs is set.
void Format_SubscribeSwitchers(const char* word, const char* head, bool frame_syncs);
// Only the 32 frame-synchronizer lines: "<head>Frame Synchronizer@<n>@SWR1", then "...@SWR2".
void Format_SubscribeFrameSyncs(const char* word, const char* head);
// A Video Format (this panel, the switchers, DMEs and, when asked, KFX units) or Reference value
// taken into the rows: true when the path is one of them (the page marks again).
bool Format_TakeUnitValue(const char* path, const char* value, bool kfx);
// A frame-synchronizer value under head ("Engineering Setup@System@Format@FC Format@Frame
// Synchronizer@" or the 4K one): the path split into 7 parts at '@', the channel read. True when
// the path is under head, whether or not the value was taken.
bool Format_TakeFrameSync(const char* path, const char* value, const char* head);
// "<head>SWR1" or "<head>SWR2": the unit, else null.
const char* Format_SwitcherOf(const char* path, const char* head);

constexpr const char* FORMAT_FC_PATH = "Engineering Setup@System@Format@FC Format@";
constexpr const char* FORMAT_UPCONV_PATH = "Engineering Setup@System@Format@4K Up Converter@";
constexpr const char* FORMAT_FC_SYNC_PATH = "Engineering Setup@System@Format@FC Format@Frame Synchronizer@";
constexpr const char* FORMAT_UPCONV_SYNC_PATH = "Engineering Setup@System@Format@4K Up Converter@Frame Synchronizer@";

// ---- Names and codes ----------------------------------------------------------------------------

// The size, rate and scan of a signal format: sizes 0 1080, 2 720, 3 576, 4 480; rates 0 60,
// 1 59.94, 2 50, 3 30, 4 29.97, 5 25, 6 24, 7 23.98; scans 0 interlace, 1 progressive, 2 PsF.
// A name outside the code table codes as 255, 255, 255.
struct FormatCodeTriple {
  int32_t size, rate, scan;
};
constexpr int32_t FORMAT_CODE_NONE = 255;

// The signal format name of a frame rate and format text pair ("25/50", "1080PsF": "1080PsF/25");
// "-" for any other pair.
const char* Format_SignalName(const char* frame_rate, const char* format);
// The name of a triple, " " when it is not in the code table. One 16-character buffer that the
// next call overwrites.
const char* Format_TripleToName(int32_t size, int32_t rate, int32_t scan);
// As Format_TripleToName, with "(FS)" appended to "576i/50" and "480i/59.94" when flag begins 't'.
const char* Format_CodesToName(int32_t size, int32_t rate, int32_t scan, const char* flag);
// From the code table alone (no "(FS)" forms): FC outputs and signal formats.
FormatCodeTriple Format_NameToTriple(const char* name);
void Format_NameToTriple(const char* name, int32_t* size, int32_t* rate, int32_t* scan);
void Format_NamePairToTriples(const char* a, const char* b, int32_t* size_a, int32_t* rate_a, int32_t* scan_a,
                              int32_t* size_b, int32_t* rate_b, int32_t* scan_b);
// With the "(FS)" forms, which give the plain triple and frame-synchronizer bit 1.
void Format_NameToCodes(const char* name, int32_t* size, int32_t* rate, int32_t* scan, int32_t* fs);
void Format_NamesToCodes(const char* a, const char* b, int32_t* size_a, int32_t* rate_a, int32_t* scan_a,
                         int32_t* fs_a, int32_t* size_b, int32_t* rate_b, int32_t* scan_b, int32_t* fs_b);
// The three triples of an FC Adjust line: "%d,%d,%d,%d,%d,%d,%d,%d,%d".
int32_t Format_FcAdjustText(const char* a, const char* b, const char* c, char* out, size_t size);

// Positions in the 16-entry signal format list (the keys of popup list kind 3) and in the
// frame-synchronizer list ("(FS)" forms at 2 and 3); -1 when absent.
int32_t Format_SignalListIndex(const char* name);
int32_t Format_FsListIndex(const char* name);
// The format a key of the popup lists stands for (1 "576i/50" .. 15 "Frame Delay",
// 16 "576i/50(FS)", 17 "480i/59.94(FS)"); null for another id.
const char* Format_KeyName(int32_t key);
constexpr int32_t FORMAT_KEY_FRAME_DELAY = 15;
constexpr int32_t FORMAT_KEYS = 17;
// The key that stands for a system format when "Frame\nDelay" is chosen; 0 when none does.
int32_t Format_FrameDelayKey(const char* system);

// What a key of the signal format popup list (kinds 0 and 3) sets in every row: the frame rate,
// format and signal format; in switcher rows the FC default for FC groups that no longer fit (null:
// the FC groups go back to their reported values) and the 4K default of the 1080P keys; in the
// rows of all but the panels the reference (null: unchanged). Null for another key.
struct FormatChoice {
  int32_t key;
  const char* frame_rate;
  const char* format;
  const char* signal;
  const char* fc_default;
  const char* up_default;
  const char* reference;
};
const FormatChoice* Format_ChoiceOf(int32_t key);
// A row takes a choice's frame rate, format and signal format, and the reference unless null or
// the row is a panel's.
void Format_TakeChoice(int32_t row, const FormatChoice& choice, const char* reference);
// The KFX units keep their own format: their rows take back the reported frame rate, format,
// signal format and reference.
void Format_RestoreKfxRows();

// 1 when a converter format fits the system signal format, else 0.
int32_t Format_FcInputAllowed(const char* system, const char* input);
int32_t Format_FcOutputAllowed(const char* system, const char* output);
int32_t Format_UpConvAllowed(const char* system, const char* input);

// ---- Pending changes ----------------------------------------------------------------------------

// Where the marks of FcFormat_RefreshExecute go: the Format page and the older forms show table
// row i as list row i; the converter pages show the switcher rows only.
enum FormatListView : int32_t { FORMAT_VIEW_UNITS = 0, FORMAT_VIEW_SWITCHERS = 1 };

// The class of a set of changes: converter changes (FC, or 4K with up_converter) alone give 2
// (4); a signal change, or a reference with a converter change, 1 (5); a reference alone 3;
// nothing 0. Sets FormatExecMode and the Execute button's label ("FC Format\nExecute" for the
// converter classes, else "Execute"), and returns the class.
int32_t Format_SetExecClass(int32_t signal_changes, int32_t reference_changes, int32_t converter_changes,
                            bool up_converter);
// The label of the Execute button for a class.
const char* Format_ExecLabel(int32_t exec_class);
constexpr int32_t FORMAT_EXECUTE_BUTTON = 54;

// The signal format and reference marks of list 1 (columns 1 and 3) at each unit's list row of
// the view; the numbers of changed signal formats and references.
void Format_MarkUnitRows(int32_t* signal_changes, int32_t* reference_changes);
// On entry of the Format page and the older forms: the selected row kept inside the rows (0, or
// -1 without rows) and made list 1's current row; then, after the marks, the "Device" knob's
// range and value.
void Format_KeepSelectedRow();
void Format_SetDeviceKnob();
constexpr int32_t FORMAT_DEVICE_KNOB = 1;  // "Device": turns select the unit row

// The 4K refresh: signal and reference marks, the 4K group cells of list 2 and the class of
// pending change with the 4K classes.
int32_t FcFormat_RefreshExecute();
// Every edited field but the name and the aspect takes the reported value.
int32_t Format_ClearEdits();
// The row's edited frame rate, format, signal format and reference take the reported values.
void Format_ClearUnitFields(int32_t row);
// The confirm box of FormatExecMode ("Initialize"); Yes runs Format_Execute. Class 0 opens none.
int32_t Format_AskExecute();
// The confirm texts.
extern const char* const FormatRebootQuestion;
extern const char* const FormatFcRebootQuestion;
extern const char* const FormatReferenceQuestion;
extern const char* const FormatOutputBoardQuestion;

// ---- Execute ------------------------------------------------------------------------------------

// The Yes of the Execute box: sends by FormatExecMode. A rebooting send opens the start-up pane
// and drains the queue first (300 x 9 ms, blocking); the reference class waits 1000 ms between
// its puts and its reads.
int32_t Format_Execute(intptr_t argument);
// The start of every rebooting send: the start-up pane, then the blocking drain.
void Format_StartRebootingSend();
// The reference puts of the switcher and DME rows, the 1000 ms wait and their reads.
void Format_SendReferencesOnly();
// The unit prefix of a switcher's own items: 16 for position 0 of SYS_ActiveSwitchers, 32 for
// position 1; 0 when the name is no active switcher.
int32_t Format_UnitPrefix(const char* name);
// The panel's Video Format line from the source row (the first DME row without a switcher, else
// the first active switcher's row); nothing without one.
void Format_SendPanelVideoFormat();
// The row's "put ...@Reference@<unit>#<edited reference>".
void Format_SendReference(int32_t row);
// The row's "put ...@Video Format@<unit>#<edited frame rate>,<edited format>".
void Format_SendVideoFormat(int32_t row);
// 1 when the row's name begins with this menu's panel name ("PNL%d").
bool Format_IsOwnPanelRow(int32_t row);

// The 3D mode and 4K mode switches of the Format page: a confirm box each, then the send.
int32_t SystemFormatPage_Ask3dMode();
int32_t SystemFormatPage_Ask4kOff();
int32_t SystemFormatPage_Ask4kSqd();
int32_t SystemFormatPage_Ask4k2si();
int32_t Format_Execute3dMode(intptr_t argument);
int32_t Format_Put4kOff(intptr_t argument);
int32_t Format_Put4kSqd(intptr_t argument);
int32_t Format_Put4k2si(intptr_t argument);
