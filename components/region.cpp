// The region kinds (keys, states, maps), the run-time unit cells, the region pane and the router
// level pane.
#include "components/region.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// Holds, for each region kind, a grid of cells with a selection state and a map from codes to
// device and tag names, and lets the user choose regions in a popup. The constant specs are
// expanded into g_tables on first access through TableOf; cells for switcher and DME units are
// written later by Region_BuildUnitEntries, which OpenRegionPopup calls each time. The region pane
// works on copies of the states in its keys and stores them back on OK, so the shared tables carry
// the choice to the query functions and to the next opening. In a state, 0 is unselected, 1
// selected and 2 the reference region. The router level pane follows the same pattern with a small
// table of its own.
constexpr int32_t kLogCategory = 7;

// ---- Region codes -----------------------------------------------------------------------------

constexpr int32_t E = 0;  // an empty cell
constexpr int32_t kCodeMe5 = 266, kCodeMe5Sub = 267, kCodePp = 256, kCodePpSub = 260;
// With three codes a unit, the second switcher has 899 to 901; with one code a unit it has 897.
constexpr int32_t kCodeSwitcher = 896;  // switcher units from here, three codes a unit on some kinds
constexpr int32_t kCodeDmeUnit = 1152;
constexpr int32_t kUnitIdDmeRow = 1296, kGroupIdDmeRow = 1552;
constexpr const char* kDme1chLabel = "DME\n1ch";

const char* const kCopyLabels[] = {"Setup", "InitStat", "Key\nMem", "VProc\nMem", "EFF",     "SS",
                                   "WipeSS", "DmeSS",   "KeySS",   "Frame\nMem", "FM\nName", "User\nSetup"};

// Turns a region code into its key label; null for an empty cell or a code without a label. The
// kind matters only where the same code is worded differently, as with 1024 and 1792 to 1795.
const char* LabelOf(int32_t kind, int32_t code) {
  static const char* const kPpKeys[] = {"PP\nKey1", "\nKey2", "\nKey3", "\nKey4",
                                        "\nKey5",   "\nKey6", "\nKey7", "\nKey8"};
  static const char* const kFirstKeys[] = {"ME1\nKey1", "ME2\nKey1", "ME3\nKey1", "ME4\nKey1", "ME5\nKey1"};
  static const char* const kUsers[] = {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"};
  static const char* const kDmeChannels[] = {"DME\n1ch", "DME\n2ch", "DME\n3ch", "DME\n4ch",
                                             "DME\n5ch", "DME\n6ch", "DME\n7ch", "DME\n8ch"};
  static const char* const kDevices[] = {"DEV1", "DEV2", "DEV3",  "DEV4",  "DEV5",  "DEV6",
                                         "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12"};
  static const char* const kPairs[] = {"DME\n1-2ch", "DME\n3-4ch", "DME\n5-6ch", "DME\n7-8ch"};
  static const char* const kGroups[] = {"DME\n1-4ch", "DME\n5-6ch", "DME\n7-8ch"};
  if (code >= 1 && code <= 8) return kPpKeys[code - 1];
  // Key codes are 16 times the bank plus the key: 34 is bank 2, key 2. Only key 1 names its bank,
  // so 33 reads "ME2\nKey1" while 34 reads "\nKey2", with its first line left empty.
  const int32_t bank = code / 16, key = code % 16;
  if (code < 256 && bank >= 1 && bank <= 5 && key >= 1 && key <= 8)
    return key == 1 ? kFirstKeys[bank - 1] : kPpKeys[key - 1];
  switch (code) {
    case 256: return "PP";
    case 257: return "ME1";
    case 258: return "ME2";
    case 259: return "ME3";
    case 264: return "ME4";
    case 266: return "ME5";
    case 260: return "PP\nSub";
    case 261: return "ME1\nSub";
    case 262: return "ME2\nSub";
    case 263: return "ME3\nSub";
    case 265: return "ME4\nSub";
    case 267: return "ME5\nSub";
    case 320: return "PBUS";
    case 336: return "GPI";
    case 352: return "RTR";
    case 368: return "MCRO";
    case 384: return "MTR";
    case 512: return "PNL";
    case 513: return "TLY";
    case 514: return "RTR";
    case 515: return "XLN";
    case 516: return "GUI";
    case 517: return "GUI";
    case 1024: return (kind == 9 || kind == 11) ? "DME\n1-2ch" : "DME\n1-4ch";
    case 1025: return "DME\n5-8ch";
    default: break;
  }
  if (code >= 272 && code <= 279) return kUsers[code - 272];
  if (code >= 288 && code <= 295) return kDmeChannels[code - 288];
  if (code >= 304 && code <= 315) return kDevices[code - 304];
  if (code >= 1280 && code <= 1291) return kCopyLabels[code - 1280];
  if (code >= 1296 && code <= 1307) return kCopyLabels[code - 1296];
  if (code >= 1536 && code <= 1547) return kCopyLabels[code - 1536];
  if (code >= 1552 && code <= 1563) return kCopyLabels[code - 1552];
  if (code >= 1792 && code <= 1795) {
    // These kinds have three channel groups instead of four pairs, so code 1795 has no label here.
    if (kind >= 43 && kind <= 45) return code - 1792 < 3 ? kGroups[code - 1792] : nullptr;
    return kPairs[code - 1792];
  }
  return nullptr;
}

// ---- Region kinds -----------------------------------------------------------------------------

struct KindSpec {
  // The cells are listed row by row, cols * rows of them; the rest of the array is zero and not
  // used.
  const char* name;
  int32_t cols, rows;
  int16_t cells[REGION_MAX_CELLS];  // row order
};

// clang-format off
#define ME_ROW 257, 258, 259, 264, 266, 256
#define SUB_ROW 261, 262, 263, 265, 267, 260
#define USR_ROW 272, 273, 274, 275, 276, 277, 278, 279
#define DME_ROW 288, 289, 290, 291, 292, 293, 294, 295
#define DME_ROW_HALF 288, 289, E, E, 292, 293, 294, 295
#define DEV_ROW 304, 305, 306, 307, 308, 309, 310, 311
// The position in this array is the kind number, so entries must not be moved or left out. Kinds
// with blank cells get them from Region_BuildUnitEntries at run time, if it handles that kind.
const KindSpec kKinds[REGION_KINDS] = {
    /* 0 */ {"SETUP", 6, 4, {E, E, E, E, E, E, E, E, E, E, E, E, 512, 516, E, E, E, E, 513, 514, 515, E, E, E}},
    /* 1 */ {"INITSTAT", 4, 3, {E, E, E, E, E, E, E, E, 512, E, E, E}},
    /* 2 */ {"KEYMEM", 2, 1, {E, E}},
    /* 3 */ {"VPROCMEM", 2, 1, {E, E}},
    /* 4 */ {"EFFECT", 8, 5, {ME_ROW, 320, 336, USR_ROW, DME_ROW, DEV_ROW, 312, 313, 314, 315, E, 384, 368, E}},
    /* 5 */ {"EFFECT", 8, 5, {ME_ROW, 320, 336, USR_ROW, DME_ROW, DEV_ROW, 312, 313, 314, 315, E, 368, E, E}},
    /* 6 */ {"EFFECT", 8, 6, {257, 258, 259, 264, 256, E, 336, E, E, E, E, E, E, E, 320, E, USR_ROW, DME_ROW_HALF,
                              DEV_ROW, 312, 313, 314, 315, E, 368, E, E}},
    /* 7 */ {"EFFECT", 8, 5, {257, 258, 259, 264, 256, 320, 336, 384, USR_ROW, DME_ROW_HALF, DEV_ROW,
                              312, 313, 314, 315, E, E, 368, E}},
    /* 8 */ {"EFFECT", 2, 1, {1024, 1025}},
    /* 9 */ {"EFFECT", 2, 1, {1024, 1025}},
    /* 10 */ {"EFFECT", 2, 1, {1024, 1025}},
    /* 11 */ {"EFFECT", 2, 1, {1024, 1025}},
    /* 12 */ {"EFFECT", 2, 1, {1024, 1025}},
    /* 13 */ {"SNAPSHOT", 8, 3, {ME_ROW, 352, 384, USR_ROW, DME_ROW}},
    /* 14 */ {"SNAPSHOT", 8, 3, {ME_ROW, 352, E, USR_ROW, DME_ROW}},
    /* 15 */ {"SNAPSHOT", 8, 3, {257, 258, 259, 264, 256, E, 352, E, USR_ROW, DME_ROW_HALF}},
    /* 16 */ {"SNAPSHOT", 8, 3, {257, 258, 259, 264, 256, E, 352, 384, USR_ROW, DME_ROW_HALF}},
    /* 17 */ {"WSNAP", 6, 1, {ME_ROW}},
    /* 18 */ {"DSNAP", 6, 1, {ME_ROW}},
    /* 19 */ {"KSNAP", 8, 6, {17, 18, 19, 20, 21, 22, 23, 24, 33, 34, 35, 36, 37, 38, 39, 40,
                             49, 50, 51, 52, 53, 54, 55, 56, 65, 66, 67, 68, 69, 70, 71, 72,
                             81, 82, 83, 84, 85, 86, 87, 88, 1, 2, 3, 4, 5, 6, 7, 8}},
    /* 20 */ {"SHOTBOX", 1, 1, {512}},
    /* 21 */ {"MACRO", 1, 1, {512}},
    /* 22 */ {"MACROATC", 1, 1, {512}},
    /* 23 */ {"FRAMEMEM", 2, 1, {E, E}},
    /* 24 */ {"UNITIDCP", 5, 4, {1280, 1281, 1282, 1283, 1291, 1284, 1285, 1286, 1287, 1288,
                                 1289, 1290, E, E, E, 1296, 1297, 1300, 1301, E}},
    /* 25 */ {"GROUPIDCP", 5, 4, {1536, 1537, 1538, 1539, 1547, 1540, 1541, 1542, 1543, 1544,
                                  1545, 1546, E, E, E, 1552, 1553, 1556, 1557, E}},
    /* 26 */ {"EFFECT", 8, 6, {ME_ROW, 320, 336, SUB_ROW, E, E, USR_ROW, DME_ROW, DEV_ROW, 312, 313, 314, 315,
                               E, 368, E, E}},
    /* 27 */ {"SNAPSHOT", 8, 4, {ME_ROW, 352, E, SUB_ROW, E, E, USR_ROW, DME_ROW}},
    /* 28 */ {"EFFECT", 8, 6, {ME_ROW, 320, 336, SUB_ROW, E, E, USR_ROW, DME_ROW, DEV_ROW, 312, 313, 314, 315,
                               E, 384, 368, E}},
    /* 29 */ {"SNAPSHOT", 8, 4, {ME_ROW, 352, 384, SUB_ROW, E, E, USR_ROW, DME_ROW}},
    /* 30 */ {"WSNAP", 6, 2, {ME_ROW, SUB_ROW}},
    /* 31 */ {"DSNAP", 6, 2, {ME_ROW, SUB_ROW}},
    /* 32 */ {"FRAMEMEM", 2, 1, {E, E}},
    /* 33 */ {"MENUMACRO", 1, 1, {517}},
    /* 34 */ {"EFFECT", 8, 3, {E, E, E, E, E, 320, E, E, DEV_ROW, 312, 313, 314, 315, E, E, E, E}},
    /* 35 */ {"EFFECT", 8, 3, {E, E, E, E, E, 320, E, E, DEV_ROW, 312, 313, 314, 315, E, E, E, E}},
    /* 36 */ {"EFFECT", 4, 1, {1792, 1793, 1794, 1795}},
    /* 37 */ {"EFFECT", 4, 1, {1792, 1793, 1794, 1795}},
    /* 38 */ {"EFFECT", 4, 1, {1792, 1793, 1794, 1795}},
    /* 39 */ {"FRAMEMEM", 2, 1, {E, E}},
    /* 40 */ {"FMNAME", 2, 1, {E, E}},
    /* 41 */ {"USRSETUP", 3, 2, {E, E, E, E, E, E}},
    /* 42 */ {"USRSETUP", 2, 1, {E, E}},
    /* 43 */ {"EFFECT", 3, 1, {1792, 1793, 1794}},
    /* 44 */ {"EFFECT", 3, 1, {1792, 1793, 1794}},
    /* 45 */ {"EFFECT", 3, 1, {1792, 1793, 1794}},
    /* 46 */ {"ASSIGNED", 1, 1, {E}},
};

// The four-M/E build's kinds that differ by more than the missing M/E-5 cells.
struct KindOverride {
  // A whole replacement spec, applied before DropMe5 runs over the cells.
  int32_t kind;
  KindSpec spec;
};
const KindOverride kFourMeKinds[] = {
    {0, {"SETUP", 4, 4, {E, E, E, E, E, E, E, E, 512, 516, E, E, 513, 514, 515, E}}},
    // Without MP2 the snapshot pane offers M/E-1, M/E-2 and P/P, and the DME channels of two units.
    {14, {"SNAPSHOT", 8, 3, {257, 258, 256, E, E, E, 352, E, USR_ROW, DME_ROW_HALF}}},
    {15, {"SNAPSHOT", 8, 3, {257, 258, 256, E, E, E, 352, E, USR_ROW, DME_ROW_HALF}}},
    {17, {"WSNAP", 3, 1, {257, 258, 256}}},
    {18, {"DSNAP", 3, 1, {257, 258, 256}}},
    {19, {"KSNAP", 8, 3, {17, 18, 19, 20, E, E, E, E, 33, 34, 35, 36, E, E, E, E, 1, 2, 3, 4, 5, 6, 7, 8}}},
};
#undef ME_ROW
#undef SUB_ROW
#undef USR_ROW
#undef DME_ROW
#undef DME_ROW_HALF
#undef DEV_ROW

// ---- Region maps ------------------------------------------------------------------------------

struct MapCell {
  // One map column: the region code with the device and tag strings that belong to it. Code 0 with
  // a device is a placeholder whose code is written at run time.
  int32_t code;
  const char* device;
  const char* tag;
};
struct MapRowSpec {
  // A row ends at the first cell with code 0 and no device, which is what the unwritten cells of
  // the initialiser are. In a repeat row only the first cell is read.
  const char* unit;
  uint32_t number;
  int32_t repeat;  // 1: the first cell stands for all twelve columns
  MapCell cells[REGION_MAP_COLUMNS];
};
struct MapSpec {
  // An inclusive range of kinds that share the same map rows.
  int32_t first_kind, last_kind;
  const MapRowSpec* rows;
  int32_t count;
};

#define MAP(first, last, rows) {first, last, rows, static_cast<int32_t>(sizeof rows / sizeof rows[0])}
const MapRowSpec kMapSetup[] = {
    {"SWR", 0, 1, {{0, "DEV", "SST"}}},
    {"DME", 1, 1, {{0, "DEV", "DST"}}},
    {"PNL", 5, 0, {{512, "PNL", "PST"}, {516, "GUI", "PST"}}},
    {"SYS", 6, 0, {{513, "TLY", "PST"}, {514, "RTR", "PST"}, {515, "XLN", "PST"}}},
};
const MapRowSpec kMapInitStat[] = {
    {"SWR", 0, 1, {{0, "DEV", "SIS"}}},
    {"DME", 1, 1, {{0, "CHF", "DIS"}}},
    {"PNL", 5, 0, {{512, "PNL", "PIS"}}},
};
const MapRowSpec kMapKeyMem[] = {{"SWR", 0, 1, {{0, "DEV", "SKM"}}}};
const MapRowSpec kMapVprocMem[] = {{"SWR", 0, 1, {{0, "DEV", "SVM"}}}};
#define USR_CELLS(tag) {{272, "USR1", tag}, {273, "USR2", tag}, {274, "USR3", tag}, {275, "USR4", tag}, \
                        {276, "USR5", tag}, {277, "USR6", tag}, {278, "USR7", tag}, {279, "USR8", tag}}
// The device names start again at CH1 for the fifth channel, so codes 288 and 292 have the same
// device and differ only by code and column.
#define DME_CELLS(tag) {{288, "CH1", tag}, {289, "CH2", tag}, {290, "CH3", tag}, {291, "CH4", tag}, \
                        {292, "CH1", tag}, {293, "CH2", tag}, {294, "CH3", tag}, {295, "CH4", tag}}
#define DEV_CELLS {{304, "DV1", "PTL"}, {305, "DV2", "PTL"}, {306, "DV3", "PTL"}, {307, "DV4", "PTL"},   \
                   {308, "DV5", "PTL"}, {309, "DV6", "PTL"}, {310, "DV7", "PTL"}, {311, "DV8", "PTL"},   \
                   {312, "DV9", "PTL"}, {313, "DVA", "PTL"}, {314, "DVB", "PTL"}, {315, "DVC", "PTL"}}
// Has no outer braces, so that it can be joined with SUB_CELLS in one row: six banks and six Sub
// regions fill all twelve columns.
#define ME_CELLS(tag) {257, "ME1", tag}, {258, "ME2", tag}, {259, "ME3", tag}, {264, "ME4", tag}, \
                      {266, "ME5", tag}, {256, "PP", tag}
#define SUB_CELLS(tag) {261, "ME1S", tag}, {262, "ME2S", tag}, {263, "ME3S", tag}, {265, "ME4S", tag}, \
                       {267, "ME5S", tag}, {260, "PPS", tag}
const MapRowSpec kMapEffect[] = {
    {"M/E", 0, 0, {ME_CELLS("SKF")}},
    {"USR", 1, 0, USR_CELLS("SKF")},
    {"DME", 2, 0, DME_CELLS("DKF")},
    {"DEV", 5, 0, DEV_CELLS},
    {"PBUS", 6, 0, {{320, "PBS", "PTL"}}},
    {"GPI", 7, 0, {{336, "GPI", "PTL"}}},
    {"MCRO", 8, 0, {{368, "MTL", "PTL"}}},
    {"MTR", 4, 0, {{384, "PNL", "PMT"}}},
};
const MapRowSpec kMapDmeEffect[] = {{"DME", 0, 0, {{1024, "CHF", "DKF"}, {1025, "CHF", "DKF"}}}};
const MapRowSpec kMapSnapshot[] = {
    {"M/E", 0, 0, {ME_CELLS("SSS")}},
    {"USR", 1, 0, USR_CELLS("SSS")},
    {"DME", 2, 0, DME_CELLS("DSS")},
    {"RTR", 5, 0, {{352, "PNL", "PRS"}}},
    {"MTR", 4, 0, {{384, "PNL", "PMS"}}},
};
#define BANK_ROWS(tag)                                                                              \
  {"ME1", 0, 0, {{257, "ME1", tag}}}, {"ME2", 1, 0, {{258, "ME2", tag}}}, {"ME3", 2, 0, {{259, "ME3", tag}}}, \
  {"ME4", 3, 0, {{264, "ME4", tag}}}, {"ME5", 4, 0, {{266, "ME5", tag}}}, {"P/P", 5, 0, {{256, "PP", tag}}}
const MapRowSpec kMapWipeSnap[] = {BANK_ROWS("SWS")};
const MapRowSpec kMapDmeSnap[] = {BANK_ROWS("SDS")};
// Adjacent string literals are joined by the compiler, so KEY_CELLS(17, "ME1") gives codes 17 to
// 24 with devices "ME1_1" to "ME1_8".
#define KEY_CELLS(first, name)                                                                         \
  {{first, name "_1", "SKS"}, {first + 1, name "_2", "SKS"}, {first + 2, name "_3", "SKS"},              \
   {first + 3, name "_4", "SKS"}, {first + 4, name "_5", "SKS"}, {first + 5, name "_6", "SKS"},          \
   {first + 6, name "_7", "SKS"}, {first + 7, name "_8", "SKS"}}
const MapRowSpec kMapKeySnap[] = {
    {"ME1", 0, 0, KEY_CELLS(17, "ME1")}, {"ME2", 1, 0, KEY_CELLS(33, "ME2")}, {"ME3", 2, 0, KEY_CELLS(49, "ME3")},
    {"ME4", 3, 0, KEY_CELLS(65, "ME4")}, {"ME5", 4, 0, KEY_CELLS(81, "ME5")}, {"P/P", 5, 0, KEY_CELLS(1, "PP")},
};
const MapRowSpec kMapShotbox[] = {{"PNL", 0, 0, {{512, "PNL", "PSB"}}}};
const MapRowSpec kMapMacro[] = {{"PNL", 0, 0, {{512, "PNL", "PMR"}}}};
const MapRowSpec kMapMacroAtc[] = {{"PNL", 0, 0, {{512, "PNL", "PMA"}}}};
const MapRowSpec kMapFrameMem[] = {{"SWR", 0, 1, {{0, "FMEM", "SFM"}}}};
// Here the device column holds the name of another region kind, such as "EFFECT" for 1284, and
// there is no tag.
const MapRowSpec kMapUnitIdCopy[] = {
    {"SWR", 0, 0, {{1280, "SETUP", nullptr}, {1281, "INITSTAT", nullptr}, {1282, "KEYMEM", nullptr},
                   {1283, "VPROCMEM", nullptr}, {1284, "EFFECT", nullptr}, {1285, "SNAPSHOT", nullptr},
                   {1286, "WSNAP", nullptr}, {1287, "DSNAP", nullptr}, {1288, "KSNAP", nullptr},
                   {1289, "FRAMEMEM", nullptr}, {1290, "FMNAME", nullptr}, {1291, "USRSETUP", nullptr}}},
    {"DME", 1, 0, {{1296, "SETUP", nullptr}, {1297, "INITSTAT", nullptr}, {1300, "EFFECT", nullptr},
                   {1301, "SNAPSHOT", nullptr}}},
};
const MapRowSpec kMapGroupIdCopy[] = {
    {"SWR", 0, 0, {{1536, "SETUP", nullptr}, {1537, "INITSTAT", nullptr}, {1538, "KEYMEM", nullptr},
                   {1539, "VPROCMEM", nullptr}, {1540, "EFFECT", nullptr}, {1541, "SNAPSHOT", nullptr},
                   {1542, "WSNAP", nullptr}, {1543, "DSNAP", nullptr}, {1544, "KSNAP", nullptr},
                   {1545, "FRAMEMEM", nullptr}, {1546, "FMNAME", nullptr}, {1547, "USRSETUP", nullptr}}},
    {"DME", 1, 0, {{1552, "SETUP", nullptr}, {1553, "INITSTAT", nullptr}, {1556, "EFFECT", nullptr},
                   {1557, "SNAPSHOT", nullptr}}},
};
const MapRowSpec kMapEffectSub[] = {
    {"M/E", 0, 0, {ME_CELLS("SKF"), SUB_CELLS("SKF")}},
    {"USR", 1, 0, USR_CELLS("SKF")},
    {"DME", 2, 0, DME_CELLS("DKF")},
    {"DEV", 5, 0, DEV_CELLS},
    {"PBUS", 6, 0, {{320, "PBS", "PTL"}}},
    {"GPI", 7, 0, {{336, "GPI", "PTL"}}},
    {"MCRO", 8, 0, {{368, "MTL", "PTL"}}},
    {"MTR", 4, 0, {{384, "PNL", "PMT"}}},
};
const MapRowSpec kMapSnapshotSub[] = {
    {"M/E", 0, 0, {ME_CELLS("SSS"), SUB_CELLS("SSS")}},
    {"USR", 1, 0, USR_CELLS("SSS")},
    {"DME", 2, 0, DME_CELLS("DSS")},
    {"RTR", 5, 0, {{352, "PNL", "PRS"}}},
    {"MTR", 4, 0, {{384, "PNL", "PMS"}}},
};
// Unlike the effect and snapshot maps, each bank has its own row, with its Sub region beside it in
// column 1.
#define BANK_SUB_ROWS(tag)                                                                      \
  {"ME1", 0, 0, {{257, "ME1", tag}, {261, "ME1S", tag}}}, {"ME2", 1, 0, {{258, "ME2", tag}, {262, "ME2S", tag}}}, \
  {"ME3", 2, 0, {{259, "ME3", tag}, {263, "ME3S", tag}}}, {"ME4", 3, 0, {{264, "ME4", tag}, {265, "ME4S", tag}}}, \
  {"ME5", 4, 0, {{266, "ME5", tag}, {267, "ME5S", tag}}}, {"P/P", 5, 0, {{256, "PP", tag}, {260, "PPS", tag}}}
const MapRowSpec kMapWipeSnapSub[] = {BANK_SUB_ROWS("SWS")};
const MapRowSpec kMapDmeSnapSub[] = {BANK_SUB_ROWS("SDS")};
// The four-M/E build's wipe and DME snapshot maps with Sub regions have ten rows, all in column 0:
// M/E-1 to M/E-4 and P/P in rows 0-4, their Sub regions in rows 5-9 (numbered 5-9, so the region
// area shows them on its second line, under their banks).
#define BANK_SUB_ROWS4(tag)                                                                                  \
  {"ME1", 0, 0, {{257, "ME1", tag}}}, {"ME2", 1, 0, {{258, "ME2", tag}}}, {"ME3", 2, 0, {{259, "ME3", tag}}},  \
  {"ME4", 3, 0, {{264, "ME4", tag}}}, {"P/P", 4, 0, {{256, "PP", tag}}}, {"ME1S", 5, 0, {{261, "ME1S", tag}}}, \
  {"ME2S", 6, 0, {{262, "ME2S", tag}}}, {"ME3S", 7, 0, {{263, "ME3S", tag}}},                                 \
  {"ME4S", 8, 0, {{265, "ME4S", tag}}}, {"P/PS", 9, 0, {{260, "PPS", tag}}}
const MapRowSpec kMapWipeSnapSub4[] = {BANK_SUB_ROWS4("SWS")};
const MapRowSpec kMapDmeSnapSub4[] = {BANK_SUB_ROWS4("SDS")};
const MapRowSpec kMapMenuMacro[] = {{"GUI", 0, 0, {{517, "GUI", "MMR"}}}};
const MapRowSpec kMapDevPbus[] = {{"DEV", 0, 0, DEV_CELLS}, {"PBUS", 1, 0, {{320, "PBS", "PTL"}}}};
const MapRowSpec kMapDmePairs[] = {
    {"DME", 0, 0, {{1792, "CHF", "DKF"}, {1793, "CHF", "DKF"}, {1794, "CHF", "DKF"}, {1795, "CHF", "DKF"}}}};
const MapRowSpec kMapFmName[] = {{"SWR", 0, 1, {{0, "DEV", "SFR"}}}};
const MapRowSpec kMapUserSetup[] = {{"SWR", 0, 1, {{0, "DEV", "SUS"}}}};
const MapRowSpec kMapUserSetup2[] = {{"SWR", 0, 1, {{0, "DEV", "SUN"}}}};
const MapRowSpec kMapDmeGroups[] = {
    {"DME", 0, 0, {{1792, "CHF", "DKF"}, {1793, "CHF", "DKF"}, {1794, "CHF", "DKF"}}}};

// Kinds 0 to 45 are each covered by one range. Kind 46 has none, so its map rows stay zero.
const MapSpec kMaps[] = {
    MAP(0, 0, kMapSetup),        MAP(1, 1, kMapInitStat),      MAP(2, 2, kMapKeyMem),
    MAP(3, 3, kMapVprocMem),     MAP(4, 7, kMapEffect),        MAP(8, 12, kMapDmeEffect),
    MAP(13, 16, kMapSnapshot),   MAP(17, 17, kMapWipeSnap),    MAP(18, 18, kMapDmeSnap),
    MAP(19, 19, kMapKeySnap),    MAP(20, 20, kMapShotbox),     MAP(21, 21, kMapMacro),
    MAP(22, 22, kMapMacroAtc),   MAP(23, 23, kMapFrameMem),    MAP(24, 24, kMapUnitIdCopy),
    MAP(25, 25, kMapGroupIdCopy), MAP(26, 26, kMapEffectSub),  MAP(27, 27, kMapSnapshotSub),
    MAP(28, 28, kMapEffectSub),  MAP(29, 29, kMapSnapshotSub), MAP(30, 30, kMapWipeSnapSub),
    MAP(31, 31, kMapDmeSnapSub), MAP(32, 32, kMapFrameMem),    MAP(33, 33, kMapMenuMacro),
    MAP(34, 35, kMapDevPbus),    MAP(36, 38, kMapDmePairs),    MAP(39, 39, kMapFrameMem),
    MAP(40, 40, kMapFmName),     MAP(41, 41, kMapUserSetup),   MAP(42, 42, kMapUserSetup2),
    MAP(43, 45, kMapDmeGroups),
};
// The four-M/E build's own maps, in place of the ones above.
const MapSpec kFourMeMaps[] = {MAP(30, 30, kMapWipeSnapSub4), MAP(31, 31, kMapDmeSnapSub4)};
#undef MAP
#undef USR_CELLS
#undef DME_CELLS
#undef DEV_CELLS
#undef ME_CELLS
#undef SUB_CELLS
#undef BANK_ROWS
#undef KEY_CELLS
#undef BANK_SUB_ROWS
#undef BANK_SUB_ROWS4
// clang-format on

// ---- The tables -------------------------------------------------------------------------------

constexpr int32_t kLabelSize = 16;

// The expanded, writable form of the constant specs. It has static storage, so whatever is not
// written is zero or null.
struct Tables {
  RegionTable table[REGION_KINDS];
  RegionEntry entries[REGION_KINDS][REGION_MAX_CELLS + 1];  // and the end mark
  RegionMapRow map[REGION_KINDS][REGION_MAP_ROWS];
  // The entries keep pointers into these buffers, one for each cell, so a composed label lives as
  // long as the table and is overwritten when the same cell is built again.
  char unit_label[REGION_KINDS][REGION_MAX_CELLS][kLabelSize];  // composed unit-cell labels
};
Tables g_tables;
bool g_built = false;

// Codes 81 to 88 are the keys of bank 5: 16 * 5 + 1 to 16 * 5 + 8.
bool IsMe5Code(int32_t code) { return code == kCodeMe5 || code == kCodeMe5Sub || (code >= 81 && code <= 88); }

// The four-M/E build has no M/E-5: P/P (and P/P Sub) take the M/E-5 place, which leaves a hole
// after them; other M/E-5 cells become empty.
void DropMe5(int16_t* cells, int32_t n) {
  // The row 257, 258, 259, 264, 266, 256 becomes 257, 258, 259, 264, 256, 0. The cell count does
  // not change, so the cells behind keep their place in the grid.
  for (int32_t i = 0; i < n; ++i) {
    if (!IsMe5Code(cells[i])) continue;
    const bool pp_follows = i + 1 < n && (cells[i + 1] == kCodePp || cells[i + 1] == kCodePpSub);
    if (pp_follows) {
      cells[i] = cells[i + 1];
      cells[i + 1] = E;
    } else {
      cells[i] = E;
    }
  }
}

constexpr int32_t kFirstDeviceCode = 304;

// Index of the cell that starts as the reference, or -1 for kinds that start without one. On the
// device kinds it is the cell of code 304, which is at index 8.
int32_t FirstRefIndex(int32_t kind, const KindSpec& spec) {
  if (kind == 34 || kind == 35) {
    for (int32_t i = 0; i < spec.cols * spec.rows; ++i)
      if (spec.cells[i] == kFirstDeviceCode) return i;
  }
  if (kind == 24 || kind == 25 || kind == 46) return -1;
  return 0;
}

void BuildKind(int32_t kind) {
  // A copy, because the override and DropMe5 change it while kKinds is constant.
  KindSpec spec = kKinds[kind];
  if (build::FourMe) {
    for (const KindOverride& o : kFourMeKinds)
      if (o.kind == kind) spec = o.spec;
    DropMe5(spec.cells, spec.cols * spec.rows);
  }
  RegionEntry* entries = g_tables.entries[kind];
  const int32_t n = spec.cols * spec.rows;
  const int32_t ref = FirstRefIndex(kind, spec);
  for (int32_t i = 0; i < n; ++i) {
    entries[i].id = spec.cells[i];
    entries[i].label = LabelOf(kind, spec.cells[i]);
    // The copy kinds have no reference, only selected cells. Kind 32 may hold one region only, so
    // its second cell starts unselected. State 2 can fall on a cell that is still empty, as in
    // kind 0; it applies once a unit is written there.
    if (kind == 24 || kind == 25) entries[i].state = spec.cells[i] != E ? 1 : 0;
    else if (kind == 32 && i == 1) entries[i].state = 0;
    else entries[i].state = i == ref ? 2 : 1;
  }
  // The entries array has one element more than the largest grid for this end mark.
  entries[n].id = -1;

  RegionMapRow* map = g_tables.map[kind];
  int32_t row = 0;
  const auto covers = [kind](const MapSpec& m) { return kind >= m.first_kind && kind <= m.last_kind; };
  // For kinds 30 and 31 the four-M/E build searches only its own list; searching both would put
  // the rows of the two maps one after the other.
  const bool own_map = build::FourMe && std::any_of(std::begin(kFourMeMaps), std::end(kFourMeMaps), covers);
  const MapSpec* const first = own_map ? std::begin(kFourMeMaps) : std::begin(kMaps);
  const MapSpec* const last = own_map ? std::end(kFourMeMaps) : std::end(kMaps);
  for (const MapSpec* spec_it = first; spec_it != last; ++spec_it) {
    const MapSpec& m = *spec_it;
    if (!covers(m)) continue;
    for (int32_t r = 0; r < m.count && row < REGION_MAP_ROWS; ++r) {
      const MapRowSpec& rs = m.rows[r];
      RegionMapRow& out = map[row];
      // Clears the row first, since it may still hold the unit and number of a spec row that ended
      // up without cells.
      out = RegionMapRow{};
      out.unit = rs.unit;
      out.number = rs.number;
      int32_t column = 0;
      for (int32_t c = 0; c < REGION_MAP_COLUMNS; ++c) {
        // A repeat row copies its first cell to all twelve columns, so device and tag are ready
        // for as many units as are written later.
        const MapCell& cell = rs.repeat ? rs.cells[0] : rs.cells[c];
        if (!rs.repeat && cell.code == 0 && !cell.device) break;
        // Skipped cells leave no gap: without M/E-5, P/P moves from column 5 to column 4 of the
        // "M/E" row. Map columns therefore have to be found by code and not assumed.
        if (build::FourMe && IsMe5Code(cell.code)) continue;
        out.code[column] = cell.code;
        out.device[column] = cell.device;
        out.tag[column] = cell.tag;
        ++column;
      }
      if (column > 0) ++row;  // the four-M/E build drops the rows left without a cell
    }
  }
  g_tables.table[kind] = {entries, map, spec.name, spec.cols, spec.rows};
}

// Builds all kinds on the first call. BuildKind writes to g_tables directly and must not call this
// function for its data.
Tables& T() {
  if (!g_built) {
    g_built = true;
    for (int32_t kind = 0; kind < REGION_KINDS; ++kind) BuildKind(kind);
  }
  return g_tables;
}

// Null for a kind out of range. All access to a table goes through here, which also makes sure
// that the tables are built.
RegionTable* TableOf(int32_t kind) {
  if (kind < 0 || kind >= REGION_KINDS) return nullptr;
  return &T().table[kind];
}

int32_t CellCount(const RegionTable* t) { return t->cols * t->rows; }

// Finds the first DME channel by comparing label text, so a changed wording in LabelOf must be
// made in kDme1chLabel as well. -1 when the kind has no such cell.
int32_t Dme1chIndex(const RegionEntry* entries, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (entries[i].label && std::strcmp(entries[i].label, kDme1chLabel) == 0) return i;
  return -1;
}

bool NoSwitcher() { return ActiveSwrCount < 1; }

// ---- Unit cells -------------------------------------------------------------------------------

const char* UnitName(DeviceRecord* record) { return record ? record->name : ""; }

// Writes unit cells into [first, last) of the kind's entries and the map row; reports once when
// the units do not fit.
struct UnitWriter {
  // The cell index runs through the grid and the column through the map row, independently: a unit
  // can have a map column without having a key.
  int32_t kind;
  RegionEntry* entries;
  int32_t cell, last;
  RegionMapRow* map_row;
  int32_t column;
  bool overflow;

  void Cell(int32_t code, const char* name, const char* suffix) {
    // A full range drops the unit and only notes the fact; Finish then logs once, however many
    // were dropped.
    if (cell >= last) {
      overflow = true;
      return;
    }
    char* label = g_tables.unit_label[kind][cell];
    SafeStrCopy(label, name, kLabelSize);
    if (suffix) SafeStrCat(label, suffix, kLabelSize);
    // Only id and label are written. The state is left as it was, so a selection belongs to the
    // position and survives a rebuild, even if another unit now stands there.
    entries[cell].id = code;
    entries[cell].label = label;
    ++cell;
  }
  void Map(int32_t code, const char* tag) {
    if (!map_row) return;
    if (column >= REGION_MAP_COLUMNS) {
      overflow = true;
      return;
    }
    // A null tag keeps the one that BuildKind copied from the spec. The device string is not
    // touched in either case.
    map_row->code[column] = code;
    if (tag) map_row->tag[column] = tag;
    ++column;
  }
  void Finish() {
    // Empties what is left of the range, so units that were there at the last build and have gone
    // do not stay behind. In the map only the codes are cleared.
    for (; cell < last; ++cell) {
      entries[cell].id = E;
      entries[cell].label = nullptr;
    }
    for (; map_row && column < REGION_MAP_COLUMNS; ++column) map_row->code[column] = 0;
    if (overflow) Log(5, kLogCategory, "Region_BuildUnitEntries(%d): the units do not fit the kind", kind);
  }
};

UnitWriter Writer(int32_t kind, RegionTable* t, int32_t first, int32_t last, int32_t map_row) {
  return UnitWriter{kind, t->entries, first, last, map_row < REGION_MAP_ROWS ? &t->map[map_row] : nullptr,
                    0, false};
}

// Kinds with an "FC" cell show it freely unless the switcher has four DME channels; then it
// depends on the format in the five-M/E build and is left out in the others.
bool FcCellAllowed() {
  if (!Swr_HasFourDmeChannels()) return true;
#if SW_ME_COUNT == 5
  return Format_FcAltUsable() != 0;
#else
  return false;
#endif
}

void BuildDmeRow(int32_t kind, RegionTable* t) {
  // DME units take the second grid row and map row 1. With six columns these are cells 6 to 11.
  UnitWriter w = Writer(kind, t, t->cols, 2 * t->cols, 1);
  for (int32_t j = 0; j < ActiveDmeCount; ++j) {
    w.Cell(kCodeDmeUnit + j, UnitName(Device_ActiveDme(j)), nullptr);
    w.Map(kCodeDmeUnit + j, nullptr);
  }
  w.Finish();
}

}  // namespace

// ---- Queries ---------------------------------------------------------------------------------

const RegionTable* Region_Table(int32_t kind) { return TableOf(kind); }

// Refreshes the cells that stand for the active units; kinds without such cells are left as they
// are. Returns 0 in every case, an unknown kind included, so the result tells nothing.
int32_t Region_BuildUnitEntries(int32_t kind) {
  RegionTable* t = TableOf(kind);
  if (!t) return 0;
  const int32_t n = ActiveSwrCount;
  switch (kind) {
    case 0: {
      UnitWriter w = Writer(kind, t, 0, t->cols, 0);
      const bool fc = FcCellAllowed();
      for (int32_t i = 0; i < n; ++i) {
        const char* name = UnitName(Device_ActiveSwr(i));
        w.Cell(kCodeSwitcher + 3 * i, name, nullptr);
        // Leaving out this key moves the next one up in the grid, but its code stays reserved:
        // "CCR" of the first switcher is 898 with or without it.
        if (fc) w.Cell(kCodeSwitcher + 3 * i + 1, name, "\n   FC");
        w.Cell(kCodeSwitcher + 3 * i + 2, name, "\n CCR");
        // All three codes go into the map even when the FC key is missing, so a switcher always
        // takes three of the twelve columns.
        w.Map(kCodeSwitcher + 3 * i, "SST");
        w.Map(kCodeSwitcher + 3 * i + 1, "SFS");
        w.Map(kCodeSwitcher + 3 * i + 2, "SCC");
      }
      w.Finish();
      BuildDmeRow(kind, t);
      break;
    }
    case 1: {
      UnitWriter w = Writer(kind, t, 0, t->cols, 0);
      for (int32_t i = 0; i < n; ++i) {
        w.Cell(kCodeSwitcher + i, UnitName(Device_ActiveSwr(i)), nullptr);
        w.Map(kCodeSwitcher + i, nullptr);
      }
      w.Finish();
      BuildDmeRow(kind, t);
      break;
    }
    // The range is the whole grid instead of its first row, but the map codes still go into row 0
    // alone.
    case 41: {
      // Three cells a switcher: the rows of this kind hold one switcher each.
      UnitWriter w = Writer(kind, t, 0, CellCount(t), 0);
      for (int32_t i = 0; i < n; ++i) {
        const char* name = UnitName(Device_ActiveSwr(i));
        w.Cell(kCodeSwitcher + 3 * i, name, nullptr);
        w.Cell(kCodeSwitcher + 3 * i + 1, name, "\nUsrSrc");
        w.Cell(kCodeSwitcher + 3 * i + 2, name, "\nPatch");
        w.Map(kCodeSwitcher + 3 * i, "SUS");
        w.Map(kCodeSwitcher + 3 * i + 1, "SUN");
        w.Map(kCodeSwitcher + 3 * i + 2, "SUP");
      }
      w.Finish();
      break;
    }
    case 2: case 3: case 23: case 32: case 39: case 40: case 42: {
      UnitWriter w = Writer(kind, t, 0, t->cols, 0);
      for (int32_t i = 0; i < n; ++i) {
        w.Cell(kCodeSwitcher + i, UnitName(Device_ActiveSwr(i)), nullptr);
        w.Map(kCodeSwitcher + i, nullptr);
      }
      w.Finish();
      break;
    }
    default: break;
  }
  return 0;
}

int32_t Region_Rebuild(int32_t kind) { return Region_BuildUnitEntries(kind); }

// 0 also means that the kind or the code does not exist, so a caller cannot tell an absent region
// from an unselected one.
int32_t Region_GetState(int32_t kind, int32_t code) {
  const RegionTable* t = TableOf(kind);
  if (!t) return 0;
  for (int32_t i = 0; i < CellCount(t); ++i)
    if (t->entries[i].id == code) return static_cast<int32_t>(t->entries[i].state);
  return 0;
}

// The code of the reference region, 0 when there is none. Empty cells are skipped because they can
// carry state 2, as the first cell of kind 0 does before a unit is written.
int32_t Region_GetSelected(int32_t kind) {
  const RegionTable* t = TableOf(kind);
  if (!t) return 0;
  for (int32_t i = 0; i < CellCount(t); ++i)
    if (t->entries[i].id > 0 && t->entries[i].state == 2) return t->entries[i].id;
  return 0;
}

const char* Region_GetName(int32_t kind) {
  const RegionTable* t = TableOf(kind);
  return t ? t->name : nullptr;
}

int32_t Region_IsSwitcherLabel(const char* label) {
  if (!label) return 0;
  static const char* const kPrefixes[] = {"ME1",  "ME2",  "ME3",  "ME4",  "ME5",  "PP",   "USR1",
                                          "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"};
  // Compares only the beginning, so "ME1\nSub" and "PP\nKey1" count as well, whereas "\nKey2" does
  // not.
  for (const char* p : kPrefixes)
    if (std::strncmp(label, p, std::strlen(p)) == 0) return 1;
  return 0;
}

// Takes the switcher regions out of the selection when no switcher is active. With ME1 as
// reference and USR1 selected, both become 0 and "DME\n1ch" becomes the reference; if the
// reference was elsewhere it stays there. Cells from the DME channel on are not cleared.
void Region_FixDmeChannels(int32_t kind) {
  RegionTable* t = TableOf(kind);
  if (!t || !NoSwitcher()) return;
  const int32_t dme1 = Dme1chIndex(t->entries, CellCount(t));
  if (dme1 < 0) return;
  bool had_reference = false;
  for (int32_t i = 0; i < dme1; ++i) {
    if (!Region_IsSwitcherLabel(t->entries[i].label)) continue;
    if (t->entries[i].state == 2) had_reference = true;
    t->entries[i].state = 0;
  }
  if (had_reference) t->entries[dme1].state = 2;
}

// ---- Maps ------------------------------------------------------------------------------------

namespace {
// The shared bounds check of the map queries: null for an unknown kind or row, which they turn
// into 0 or null.
const RegionMapRow* MapRow(int32_t kind, int32_t row) {
  const RegionTable* t = TableOf(kind);
  if (!t || row < 0 || row >= REGION_MAP_ROWS) return nullptr;
  return &t->map[row];
}
bool ColumnOk(int32_t column) { return column >= 0 && column < REGION_MAP_COLUMNS; }
}  // namespace

// The same number for nearly all kinds, whether or not every row is filled; unused rows have a
// null unit and zero codes. The exception is the ten-row Sub maps of the four-M/E build.
int32_t RegionMap_RowCount(int32_t kind) {
  if (build::FourMe && (kind == 30 || kind == 31)) return 10;
  return 8;
}

int32_t RegionMap_GetCode(int32_t kind, int32_t row, int32_t column) {
  const RegionMapRow* r = MapRow(kind, row);
  return r && ColumnOk(column) ? r->code[column] : 0;
}

const char* RegionMap_GetDevice(int32_t kind, int32_t row, int32_t column) {
  const RegionMapRow* r = MapRow(kind, row);
  return r && ColumnOk(column) ? r->device[column] : nullptr;
}

const char* RegionMap_GetTag(int32_t kind, int32_t row, int32_t column) {
  const RegionMapRow* r = MapRow(kind, row);
  return r && ColumnOk(column) ? r->tag[column] : nullptr;
}

const char* RegionMap_GetDeviceAt(int32_t kind, int32_t row, int32_t column) {
  const RegionMapRow* r = MapRow(kind, row);
  // In a "DME" row, columns are folded onto the first two: column 5 gives column 1, hence "CH2". A
  // negative column is kept out of this, since -2 % 2 is 0 and would pass the bounds check below.
  if (r && r->unit && std::strcmp(r->unit, "DME") == 0 && column >= 0) column %= 2;
  return RegionMap_GetDevice(kind, row, column);
}

// Goes through the whole map without stopping, so with repeated codes the last place is reported.
// An unknown code gives row 0, column 0, and the result is 0 either way; RegionMap_GetCode at that
// place shows whether it matched. Either pointer may be null.
int32_t RegionMap_FindCode(int32_t kind, int32_t code, int32_t* row, int32_t* column) {
  int32_t found_row = 0, found_column = 0;
  for (int32_t r = 0; r < REGION_MAP_ROWS; ++r) {
    const RegionMapRow* m = MapRow(kind, r);
    if (!m) break;
    for (int32_t c = 0; c < REGION_MAP_COLUMNS; ++c) {
      if (m->code[c] != code) continue;
      found_row = r;
      found_column = c;
    }
  }
  if (row) *row = found_row;
  if (column) *column = found_column;
  return 0;
}

const char* RegionMap_GetRowUnit(int32_t kind, int32_t row) {
  const RegionMapRow* r = MapRow(kind, row);
  return r ? r->unit : nullptr;
}

int32_t RegionMap_GetRowNumber(int32_t kind, int32_t row) {
  const RegionMapRow* r = MapRow(kind, row);
  return r ? static_cast<int32_t>(r->number) : 0;
}

// ---- Region pane -----------------------------------------------------------------------------

namespace {

constexpr int32_t kKeyPitchX = 64, kKeyPitchY = 44;
// Indices into the pane's word array: the kind, whether one press chooses and closes, and the
// number of grid cells.
enum RegionWord { kRegionKind = 0, kRegionSingle = 1, kRegionCells = 2 };

bool IsCopyKind(int32_t kind) { return kind == 24 || kind == 25; }
// The effect and snapshot kinds whose grid begins with the M/E banks and has user regions, the
// layout that InSwitcherGroup relies on.
bool HasSwitcherGroupKey(int32_t kind) {
  return (kind >= 4 && kind <= 7) || (kind >= 13 && kind <= 16) || (kind >= 26 && kind <= 29);
}

// The pane's words and pointers in typed form, made anew for each event. keys[i] and entries[i]
// are the same cell for i below n; keys from n on are the command keys and have no entry.
struct RegionPaneView {
  PaneRecord* pane;
  int32_t kind;
  bool single;
  int32_t n;
  PaneButtonRecord* keys;
  RegionEntry* entries;
};

RegionPaneView View(PaneRecord* p) {
  return {p, static_cast<int32_t>(p->word[kRegionKind]), p->word[kRegionSingle] != 0,
          static_cast<int32_t>(p->word[kRegionCells]), p->keys, p->entries};
}

bool IsRegionKey(const PaneButtonRecord& k) { return k.id > 0; }

int32_t FirstRegionKey(const RegionPaneView& v) {
  for (int32_t i = 0; i < v.n; ++i)
    if (IsRegionKey(v.keys[i])) return i;
  return -1;
}

// True for a switcher region when no switcher is active and the kind has DME channels to use
// instead. Keys after the first DME channel are not refused.
bool Refused(const RegionPaneView& v, int32_t index) {
  if (!NoSwitcher()) return false;
  const int32_t dme1 = Dme1chIndex(v.entries, v.n);
  return dme1 >= 0 && index < dme1 && Region_IsSwitcherLabel(v.keys[index].label);
}

// Works as a toggle: if anything is selected, all is cleared and nothing is chosen instead; only
// from an empty selection does it select all.
void PressAll(const RegionPaneView& v) {
  bool any = false;
  for (int32_t i = 0; i < v.n; ++i) any = any || (IsRegionKey(v.keys[i]) && v.keys[i].selected);
  if (any) {
    for (int32_t i = 0; i < v.n; ++i) v.keys[i].selected = 0;
    return;
  }
  if (IsCopyKind(v.kind)) {
    for (int32_t i = 0; i < v.n; ++i)
      if (IsRegionKey(v.keys[i])) v.keys[i].selected = 1;
    return;
  }
  // Applies the same rule as Refused, so "ALL" does not select what a single press could not. dme1
  // stays -1 while a switcher is active and then leaves nothing out.
  const int32_t dme1 = NoSwitcher() ? Dme1chIndex(v.entries, v.n) : -1;
  for (int32_t i = 0; i < v.n; ++i) {
    if (!IsRegionKey(v.keys[i])) continue;
    const bool left_out = dme1 >= 0 && i < dme1 && Region_IsSwitcherLabel(v.keys[i].label);
    if (!left_out) v.keys[i].selected = 1;
  }
  // The reference: "DME\n1ch" without switchers, the first device on the device kinds, else the
  // first key (empty cells are never keys of their own).
  constexpr int32_t kFirstDevice = 8;
  int32_t reference = dme1 >= 0 ? dme1 : FirstRegionKey(v);
  // Index 8 is where the device kinds have code 304, the same cell that FirstRefIndex finds by its
  // code.
  if ((v.kind == 34 || v.kind == 35) && kFirstDevice < v.n) reference = kFirstDevice;
  if (reference >= 0) v.keys[reference].selected = 2;
}

// The switcher rows of the unit and group id copy kinds, or their DME rows.
void PressCopyRow(const RegionPaneView& v, bool dme_row) {
  // The codes divide the rows: in kind 24, 1280 to 1291 are below 1296 and belong to the switcher,
  // 1296 and up to the DME.
  const int32_t split = v.kind == 24 ? kUnitIdDmeRow : kGroupIdDmeRow;
  auto in_row = [&](const PaneButtonRecord& k) {
    return IsRegionKey(k) && (dme_row ? k.id >= split : k.id < split);
  };
  bool any = false;
  for (int32_t i = 0; i < v.n; ++i) any = any || (in_row(v.keys[i]) && v.keys[i].selected);
  for (int32_t i = 0; i < v.n; ++i)
    if (in_row(v.keys[i])) v.keys[i].selected = any ? 0 : 1;
}

// Tests the position in the eight-column grid, not the code. The banks are at the start of the
// first row. With MP2 the Sub regions take the second row and the users the third, positions 16 to
// 23; otherwise the users are at 8 to 15.
bool InSwitcherGroup(int32_t position) {
  const int32_t banks = build::FourMe ? 5 : 6;
  if (position >= 0 && position < banks) return true;
  if (IsMp2Available()) return (position >= 8 && position < 8 + banks) || (position >= 16 && position <= 23);
  return position >= 8 && position <= 15;
}

void PressSwitcherGroup(const RegionPaneView& v) {
  if (NoSwitcher()) return;
  // The position alone is not enough, since a place inside the group can be an empty cell.
  auto in_group = [&](int32_t i) { return InSwitcherGroup(i) && IsRegionKey(v.keys[i]); };
  bool any = false, had_reference = false;
  for (int32_t i = 0; i < v.n; ++i) {
    if (!in_group(i) || !v.keys[i].selected) continue;
    any = true;
    if (v.keys[i].selected == 2) had_reference = true;
  }
  if (!any) {
    for (int32_t i = 0; i < v.n; ++i) {
      // A reference outside the group is lowered to plain selected, because the first key of the
      // group takes it over below and there must not be two.
      if (in_group(i)) v.keys[i].selected = 1;
      else if (v.keys[i].selected == 2) v.keys[i].selected = 1;
    }
    for (int32_t i = 0; i < v.n; ++i) {
      if (!in_group(i)) continue;
      v.keys[i].selected = 2;
      break;
    }
    return;
  }
  for (int32_t i = 0; i < v.n; ++i)
    if (in_group(i)) v.keys[i].selected = 0;
  // The reference was among the cleared keys, so it passes to the first key still selected. If
  // none is left, there is no reference.
  if (!had_reference) return;
  for (int32_t i = 0; i < v.n; ++i) {
    if (!IsRegionKey(v.keys[i]) || !v.keys[i].selected) continue;
    v.keys[i].selected = 2;
    break;
  }
}

// Recognises unit cells by the device name at the start of the label. The "SWR\nALL" command keys
// begin the same way, which is why callers look only at keys below n.
bool IsUnitLabel(const char* label) { return label && std::strncmp(label, "SWR", 3) == 0; }

// With four DME channels the four-M/E build keeps the switcher cells together. The one-region kind
// is left out: it holds one region only, the reference, and taking the other cells along would
// break that rule of the kind.
bool KeepsUnitCellsTogether(const RegionPaneView& v, const PaneButtonRecord& key) {
  return build::FourMe && v.kind != 32 && Swr_HasFourDmeChannels() && IsUnitLabel(key.label);
}

void SetUnitCells(const RegionPaneView& v, int32_t index, uint32_t selected) {
  for (int32_t i = 0; i < v.n; ++i)
    if (i != index && IsUnitLabel(v.keys[i].label)) v.keys[i].selected = selected;
}

// A press on an unselected or plainly selected key makes it the reference; a press on the
// reference unselects it. With A = 2 and B = 1, pressing B gives A = 1, B = 2, and pressing B
// again gives B = 0, A = 2.
void PressRegionKey(const RegionPaneView& v, int32_t index) {
  PaneButtonRecord& key = v.keys[index];
  const bool together = KeepsUnitCellsTogether(v, key);
  if (v.kind == 32) {
    // Kind 32 acts like a group of radio buttons: the pressed key is the only one selected, and
    // pressing it again changes nothing.
    for (int32_t i = 0; i < v.n; ++i) v.keys[i].selected = 0;
    key.selected = 2;
  } else if (key.selected == 2 && v.kind == 39) {
    // Kind 39 does not let go of its reference directly; it moves only when another key is
    // pressed.
    return;
  } else if (key.selected == 2) {
    key.selected = 0;
    // The cells that go with it are cleared first, so that the reference passes to a region that
    // stays selected.
    if (together) SetUnitCells(v, index, 0);
    for (int32_t i = 0; i < v.n; ++i) {
      if (!IsRegionKey(v.keys[i]) || v.keys[i].selected != 1) continue;
      v.keys[i].selected = 2;
      break;
    }
    return;
  } else {
    // The old reference stays selected, just without the role. This comes before the new one is
    // set, so at most one key has the value 2.
    for (int32_t i = 0; i < v.n; ++i)
      if (v.keys[i].selected == 2) v.keys[i].selected = 1;
    // Copy kinds know only 0 and 1, so the press is a plain toggle there.
    if (IsCopyKind(v.kind)) key.selected = key.selected ? 0 : 1;
    else key.selected = 2;
  }
  // The other unit cells get 1 and not the key's own 2, which would make several references.
  if (together) SetUnitCells(v, index, key.selected ? 1 : 0);
}

int32_t RegionPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Must come first: when it returns 1 the pane has been closed and its record is gone, so nothing
  // may be read from p after that.
  if (Pane_CommonTick(p, code)) return 0;
  const RegionPaneView v = View(p);
  if (code == MSG_PRESS) {
    // In a pane for a single choice, a press while no key flash is running closes it and is
    // reported as 0, which is no region code.
    if (v.single && !Pane_AnyKeyTimer(p)) p->result = PANE_RESULT_ZERO;
    return 0;
  }
  if (code != LMSG_PANEBTNSEL) return 0;
  PaneButtonRecord* key = Pane_OwnKey(p, b);
  if (!key) return 0;
  // The keys are one array in grid order, so the distance from its start is the cell index, and
  // for command keys a number from n up.
  const int32_t index = static_cast<int32_t>(key - v.keys);
  switch (a) {
    case PANE_KEY_OK:
      // Until now the choices existed only in the pane's keys. This writes them to the shared
      // table; a pane closed in another way leaves the table as it was.
      for (int32_t i = 0; i < v.n; ++i) v.entries[i].state = v.keys[i].selected;
      p->result = 1;
      return 0;
    case PANE_KEY_ALL: PressAll(v); break;
    case PANE_KEY_SWR_ALL_ROW: PressCopyRow(v, false); break;
    case PANE_KEY_DME_ALL_ROW: PressCopyRow(v, true); break;
    case PANE_KEY_SWR_ALL: PressSwitcherGroup(v); break;
    default:
      if (index >= v.n || Refused(v, index)) return 0;
      if (v.single) {
        // The region code itself is the result, and the table's states are not changed.
        p->result = key->id;
        return 0;
      }
      PressRegionKey(v, index);
      break;
  }
  // One press can change several keys, for example the old and the new reference, so the whole
  // grid is drawn again at the next tick.
  for (int32_t i = 0; i < v.n; ++i) v.keys[i].redraw = 1;
  return 0;
}

void RegionPane_Draw(PaneRecord* p) {
  const RegionPaneView v = View(p);
  // The inset of 61 leaves 50 more at the bottom than 11 does, the same 50 that OpenRegionPopup
  // adds to the height for the command keys.
  Pane_DrawDarkFrame(p, v.single ? 11 : 61);
  if (!IsCopyKind(v.kind)) return;
  Draw_TextUpd(p->x + 15, p->y + 15, "SWR", 7, 0xFFFFFF);
  // 147 is 15 + 3 * 44, the top of the fourth grid row, where the copy kinds have their DME cells.
  Draw_TextUpd(p->x + 15, p->y + 147, "DME", 7, 0xFFFFFF);
}

void RegionPane_Close(PaneRecord* p) { Pane_Finish(p); }

const PaneTypeOps kRegionOps = {RegionPane_Event, RegionPane_Draw, RegionPane_Close};

}  // namespace

// Opens the pane for a kind and returns its id, or 0 when the kind is unknown or memory is short;
// pane ids are never 0. With single set, one press chooses and closes; otherwise keys are toggled
// until OK.
int32_t OpenRegionPopup(int32_t kind, int32_t single) {
  RegionTable* t = TableOf(kind);
  if (!t) {
    Log(5, kLogCategory, "OpenRegionPopup: no region kind %d", kind);
    return 0;
  }
  // Done before the keys are made, since they take their ids and labels from the entries.
  Region_BuildUnitEntries(kind);
  const int32_t n = CellCount(t);
  const bool copy = IsCopyKind(kind);
  // Kind 4 with 8 by 5 cells measures 8 * 64 + 26 = 538 by 5 * 44 + 76 = 296. Copy kinds are 150
  // wider, 100 of it on the left for the row captions.
  const int32_t w = t->cols * kKeyPitchX + (copy ? 176 : 26);
  const int32_t h = t->rows * kKeyPitchY + (single ? 26 : 76);
  // Room for the grid and at most four command keys: OK, the two row keys and ALL.
  PaneButtonRecord* keys = Pane_NewKeys(n + 4);
  if (!keys) return 0;
  const int32_t left = copy ? 115 : 15;
  for (int32_t i = 0; i < n; ++i)
    Pane_SetKey(&keys[i], t->entries[i].id, t->entries[i].label, PANE_KEY_SELECT,
                left + (i % t->cols) * kKeyPitchX, 15 + (i / t->cols) * kKeyPitchY);
  int32_t count = n;
  if (!single) {
    const int32_t bottom = h - 50;
    Pane_SetKey(&keys[count++], PANE_KEY_OK, "OK", PANE_KEY_ENTER, (build::FourMe ? w / 3 : w / 2) - 30,
                bottom);
    // Narrower grids get only the OK key. The group keys are placed from the right edge.
    if (t->cols >= (build::FourMe ? 3 : 4)) {
      if (copy) {
        Pane_SetKey(&keys[count++], PANE_KEY_SWR_ALL_ROW, "SWR\nALL", PANE_KEY_ENTER, w - 205, bottom);
        Pane_SetKey(&keys[count++], PANE_KEY_DME_ALL_ROW, "DME\nALL", PANE_KEY_ENTER, w - 140, bottom);
      } else if (HasSwitcherGroupKey(kind)) {
        Pane_SetKey(&keys[count++], PANE_KEY_SWR_ALL, "SWR\nALL", PANE_KEY_ENTER, w - 140, bottom);
      }
      Pane_SetKey(&keys[count++], PANE_KEY_ALL, "ALL", PANE_KEY_ENTER, w - 75, bottom);
    }
  }
  // Fewer than four command keys may have been set, so the end mark is put right behind the last
  // one.
  keys[count].id = -1;
  // From here the pane owns the keys. On failure Pane_Open has already freed them, so they must
  // not be freed again here.
  PaneRecord* p = Pane_Open(PANE_REGION, &kRegionOps, "Region", keys);
  if (!p) return 0;
  p->w = w;
  p->h = h;
  // Centred on x = 400; a width of 538 gives 400 - 269 = 131.
  p->x = 400 - w / 2;
  p->y = (single ? 220 : 300) - h / 2;
  p->entries = t->entries;
  p->word[kRegionKind] = kind;
  p->word[kRegionSingle] = single ? 1 : 0;
  p->word[kRegionCells] = n;
  // Has to follow Pane_Open, which prepares the keys and sets selected to 0 for this image kind;
  // states set earlier would be lost. A single-choice pane shows nothing selected.
  for (int32_t i = 0; i < n; ++i) keys[i].selected = single ? 0 : t->entries[i].state;
  return static_cast<int32_t>(p->id);
}

// ---- Router levels ---------------------------------------------------------------------------

namespace {

constexpr int32_t kLevels = 8;
// Level ids are the index plus one. All levels start selected, and the states are kept between
// openings. The last element is the end mark and not a level.
RegionEntry g_levels[kLevels + 1] = {
    {1, "Level 1", 1}, {2, "Level 2", 1}, {3, "Level 3", 1}, {4, "Level 4", 1},
    {5, "Level 5", 1}, {6, "Level 6", 1}, {7, "Level 7", 1}, {8, "Level 8", 1}, {-1, nullptr, 0},
};

// A simpler form of RegionPane_Event: states are only 0 and 1, without a reference, and each
// toggle redraws just its own key.
int32_t RouterLevelPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  const bool single = p->word[0] != 0;
  if (code == MSG_PRESS) {
    if (single && !Pane_AnyKeyTimer(p)) p->result = PANE_RESULT_ZERO;
    return 0;
  }
  if (code != LMSG_PANEBTNSEL) return 0;
  PaneButtonRecord* key = Pane_OwnKey(p, b);
  if (!key) return 0;
  if (a == PANE_KEY_OK) {
    // As in the region pane, the choice reaches the table only here.
    for (int32_t i = 0; i < kLevels; ++i) g_levels[i].state = p->keys[i].selected;
    p->result = 1;
  } else if (a == PANE_KEY_ALL) {
    bool any = false;
    // Any selected level makes "ALL" clear them all; from an empty selection it selects all eight.
    for (int32_t i = 0; i < kLevels; ++i) any = any || p->keys[i].selected;
    for (int32_t i = 0; i < kLevels; ++i) {
      p->keys[i].selected = any ? 0 : 1;
      p->keys[i].redraw = 1;
    }
  } else if (a >= 1 && a <= kLevels) {
    if (single) {
      // The result is the level number, 1 to 8, and the stored states stay as they are.
      p->result = static_cast<int32_t>(a);
    } else {
      key->selected = key->selected ? 0 : 1;
      key->redraw = 1;
    }
  }
  return 0;
}

void RouterLevelPane_Draw(PaneRecord* p) { Pane_DrawDarkFrame(p, p->word[0] ? 11 : 61); }

const PaneTypeOps kRouterLevelOps = {RouterLevelPane_Event, RouterLevelPane_Draw, RegionPane_Close};

}  // namespace

int32_t OpenRouterLevelPopup(int32_t single) {
  const int32_t w = kLevels * kKeyPitchX + 26, h = kKeyPitchY + (single ? 26 : 76);
  // The eight levels plus OK and ALL; Pane_NewKeys adds the end mark itself, and a single-choice
  // pane sets its own right after the levels.
  PaneButtonRecord* keys = Pane_NewKeys(kLevels + 2);
  if (!keys) return 0;
  for (int32_t i = 0; i < kLevels; ++i)
    Pane_SetKey(&keys[i], g_levels[i].id, g_levels[i].label, PANE_KEY_SELECT, 15 + i * kKeyPitchX, 15);
  int32_t count = kLevels;
  if (!single) {
    Pane_SetKey(&keys[count++], PANE_KEY_OK, "OK", PANE_KEY_ENTER, w / 2 - 30, h - 50);
    Pane_SetKey(&keys[count++], PANE_KEY_ALL, "ALL", PANE_KEY_ENTER, w - 75, h - 50);
  }
  keys[count].id = -1;
  PaneRecord* p = Pane_Open(PANE_ROUTER_LEVEL, &kRouterLevelOps, "Router Level", keys);
  if (!p) return 0;
  p->w = w;
  p->h = h;
  p->x = 400 - w / 2;
  p->y = (single ? 370 : 450) - h / 2;
  p->entries = g_levels;
  p->word[0] = single ? 1 : 0;
  p->word[1] = kLevels;
  // Reduced to 0 or 1, because RouterLevel_SetState stores any number and a key with 2 would be
  // shown as a reference. Set after Pane_Open for the same reason as in the region pane.
  for (int32_t i = 0; i < kLevels; ++i) keys[i].selected = single ? 0 : (g_levels[i].state != 0 ? 1 : 0);
  return static_cast<int32_t>(p->id);
}

// Bit i stands for level i + 1: with levels 1 and 3 on, the mask is 1 + 4 = 5. Any state other
// than 0 counts as on.
int32_t RouterLevel_GetMask() {
  int32_t mask = 0;
  for (int32_t i = 0; i < kLevels; ++i)
    if (g_levels[i].state != 0) mask |= 1 << i;
  return mask;
}

// Replaces all eight states; bits above the lowest eight are ignored. A pane that is already open
// keeps its own selection and overwrites these states on OK.
int32_t RouterLevel_SetMask(int32_t mask) {
  for (int32_t i = 0; i < kLevels; ++i) g_levels[i].state = (mask >> i) & 1 ? 1 : 0;
  return 0;
}

// An id outside 1 to 8 reads as 0, the same as a level that is off.
int32_t RouterLevel_GetState(int32_t id) {
  return id >= 1 && id <= kLevels ? static_cast<int32_t>(g_levels[id - 1].state) : 0;
}

// Returns -1 and changes nothing for an id outside 1 to 8. The state is stored as given, without
// being reduced to 0 or 1.
int32_t RouterLevel_SetState(int32_t id, int32_t state) {
  if (id < 1 || id > kLevels) return -1;
  g_levels[id - 1].state = static_cast<uint32_t>(state);
  return 0;
}
