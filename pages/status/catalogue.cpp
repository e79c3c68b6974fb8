// The status box sets of the page data: rows, rectangles, renderers, target pages and item paths.
#include "pages/status/catalogue.h"

#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

// A standard 100 x 90 box with its top-left corner at (x, y).
#define ST_AT(x, y) x, y, (x) + 99, (y) + 89
// The end row of a set.
#define ST_END {ST_ID_END}
// A placeholder box: one empty item, nothing subscribed.
#define ST_PLACEHOLDER(x, y) {ST_ID_EMPTY, ST_AT(x, y), ST_RenderEmpty, {""}, 0}

// ---- Key set: every key page of every bank, both sides -------------------------------------------
// The Global Effect items of one combiner group (Ch1-Ch4 or Ch5-Ch8), as box 97 reads them.
#define ST_GROUP_ITEMS(G)                                                                        \
  "Global Effect@" G "@Brick@Brick", "Global Effect@" G "@Combiner Priority@Auto",               \
      "Global Effect@" G "@Combiner Priority@Mix", "Global Effect@" G "@Combiner Priority@Depth", \
      "Global Effect@" G "@Combiner Priority@Priority1",                                          \
      "Global Effect@" G "@Combiner Priority@Priority2",                                          \
      "Global Effect@" G "@Combiner Priority@Priority3",                                          \
      "Global Effect@" G "@Combiner Priority@Combiner1 Auto",                                     \
      "Global Effect@" G "@Combiner Priority@Combiner1 Mix",                                      \
      "Global Effect@" G "@Combiner Priority@Combiner1 Depth",                                    \
      "Global Effect@" G "@Combiner Priority@Combiner1 Priority1",                                \
      "Global Effect@" G "@Combiner Priority@Combiner1 Priority2",                                \
      "Global Effect@" G "@Combiner Priority@Combiner2 Auto",                                     \
      "Global Effect@" G "@Combiner Priority@Combiner2 Mix",                                      \
      "Global Effect@" G "@Combiner Priority@Combiner2 Depth",                                    \
      "Global Effect@" G "@Combiner Priority@Combiner2 Priority1",                                \
      "Global Effect@" G "@Combiner Priority@Combiner2 Priority2",                                \
      "Global Effect@" G "@Shadow@Ch1 Shadow", "Global Effect@" G "@Shadow@Ch2 Shadow",          \
      "Global Effect@" G "@Shadow@Ch3 Shadow"
// The combiner items of one channel pair, as box 98 reads them.
#define ST_PAIR_ITEMS(P)                                                                           \
  "Global Effect@" P "@Combiner Priority@Auto", "Global Effect@" P "@Combiner Priority@Mix",       \
      "Global Effect@" P "@Combiner Priority@Depth", "Global Effect@" P "@Combiner Priority@Priority1", \
      "Global Effect@" P "@Combiner Priority@Priority2", "Global Effect@" P "@Shadow@Ch1 Shadow"
// This path names M/E-1 and Key1 outright, so it is the same item whichever bank or key the page
// shows. It comes first in both processed-key boxes and in the lists of the DME Status pages.
#define ST_DME_STATUS "M/E-1@Key1@Processed Key@DME Status"
// Seven items. T is "ON Transition Type" or "OFF Transition Type" and serves both as an item
// itself and as the parent of the wipe pattern and the three rates. The DME wipe pattern and the
// rate display setting do not contain T, so the ON and OFF boxes share those two.
#define ST_TRANSITION_ITEMS(T)                                                            \
  "~2@Transition@" T, "~2@Transition@" T "@Wipe@Pattern",                                 \
      "~2@Transition@DME Wipe Adjust@Pattern Select@Pattern",                             \
      "~2@Transition@" T "@Mix@Transition Rate", "~2@Transition@" T "@Wipe@Transition Rate", \
      "~2@Transition@" T "@DME Wipe@Transition Rate",                                     \
      "Engineering Setup@Panel@Operation@Trans Rate Display"

// A row holds an id, an inclusive rectangle, the renderer, its items and the target page. In a
// path ~1 stands where the fixed paths below write a bank ("M/E-1") and ~2 where they write bank
// and key ("M/E-1@Key1"). The two processed-key rows share the place (300, 165) and the target and
// differ in id, renderer and items, so their ids must stay distinct. ST_ID_EMPTY does not mean an
// unused row here: the OFF transition and priority rows carry it with a real renderer, items and
// target.
const StatusBoxDef KeyStatusSet[] = {
    {1, ST_AT(100, 75), ST_RenderKeyType,
     {"~2@Type@Key Type", "~2@Type@Clean Mode@Luminance", "~2@Type@Chroma Adjust@Mix Mode",
      "~2@Type@Key Invert", "~1@Wipe@Main Pattern@Pattern",
      "~2@Transition@Wipe Adjust@Pattern Select@Pattern", "~2@Type@Clean Mode@Linear",
      "~2@Type@Clean Mode@Color Vector"},
     0x11110000},
    {1, ST_AT(200, 75), ST_RenderKeyParams,
     {"~2@Type@Key Type", "~2@Type@Key Type@Luminance@Clip", "~2@Type@Key Type@Luminance@Gain",
      "~2@Type@Key Type@Luminance@Density", "~2@Type@Key Type@Linear@Clip",
      "~2@Type@Key Type@Linear@Gain", "~2@Type@Key Type@Linear@Density",
      "~2@Type@Key Type@Chroma@Clip", "~2@Type@Key Type@Chroma@Gain",
      "~2@Type@Key Type@Chroma@Density", "~2@Type@Key Type@Chroma@Hue",
      "~2@Type@Key Type@Color Vector@Y Clip", "~2@Type@Key Type@Color Vector@Y Gain",
      "~2@Type@Key Type@Color Vector@C Clip", "~2@Type@Key Type@Color Vector@C Gain",
      "~2@Type@Key Type@Wipe Pattern@Size", "~2@Type@Key Type@Wipe Pattern@Soft",
      "~2@Type@Key Type@Wipe Pattern@Density", "~2@Type@Key Type@Key Wipe Pattern@Size",
      "~2@Type@Key Type@Key Wipe Pattern@Soft", "~2@Type@Key Type@Key Wipe Pattern@Density"},
     0x11110000},
    {1, ST_AT(300, 75), ST_RenderKeyEdge,
     {"~2@Edge@Edge", "~2@Edge@Edge Fill", "~2@Edge@8H Mode", "~2@Edge@Edge@Drop Border@Position",
      "~2@Edge@Edge@Shadow@Position", "~2@Edge@Edge@Emboss@Position", "~2@Edge@Key Drop",
      "~2@Edge@Frame Delay"},
     0x11120000},
    {1, ST_AT(400, 75), ST_RenderKeyMainMask,
     {"~2@Main Mask@Mask Type", "~2@Main Mask@Mask Source", "~2@Main Mask@Mask Invert",
      "~2@Main Mask@Mask Ptn Select@Pattern", "~2@Main Mask@Mask Source@Box@Top",
      "~2@Main Mask@Mask Source@Box@Left", "~2@Main Mask@Mask Source@Box@Right",
      "~2@Main Mask@Mask Source@Box@Bottom"},
     0x11130000},
    {1, ST_AT(500, 75), ST_RenderKeySubMask,
     {"~2@Sub Mask@Mask Type", "~2@Sub Mask@Mask Source", "~2@Sub Mask@Mask Invert",
      "~1@Wipe@Main Pattern@Pattern", "~1@Status@Xpt Assign@UTIL1"},
     0x11140000},
    {1, ST_AT(600, 75), ST_RenderKeyVideoProcess, {"~2@Video Process@Video Process"}, 0x11170000},
    {1, ST_AT(100, 165), ST_RenderKeyFill,
     {"~2@Type@Key Fill", "~2@Type@Matte Adjust@Fill Matte", "~1@Status@Xpt Assign@K1F",
      "~1@Status@Xpt Assign@K2F", "~1@Status@Xpt Assign@K3F", "~1@Status@Xpt Assign@K4F",
      "~1@Status@Xpt Assign@K5F", "~1@Status@Xpt Assign@K6F", "~1@Status@Xpt Assign@K7F",
      "~1@Status@Xpt Assign@K8F"},
     0x11110003},
    {1, ST_AT(200, 165), ST_RenderKeySource,
     {"~2@Type@Key Source", "~1@Status@Xpt Assign@K1S", "~1@Status@Xpt Assign@K2S",
      "~1@Status@Xpt Assign@K3S", "~1@Status@Xpt Assign@K4S", "~1@Status@Xpt Assign@K5S",
      "~1@Status@Xpt Assign@K6S", "~1@Status@Xpt Assign@K7S", "~1@Status@Xpt Assign@K8S"},
     0x11110003},
    {ST_ID_PROC_KEY, ST_AT(300, 165), ST_RenderProcKeyDme,
     {ST_DME_STATUS, ST_GROUP_ITEMS("Ch1-Ch4"), ST_GROUP_ITEMS("Ch5-Ch8"),
      "Global Effect@Ch1-Ch4@Combiner Priority@Priority4",
      "Global Effect@Ch5-Ch8@Combiner Priority@Priority4",
      "Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow", "Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow",
      "Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow", "Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow",
      "~2@Processed Key@Resizer"},
     0x11150000},
    {ST_ID_PROC_KEY_PAIR, ST_AT(300, 165), ST_RenderProcKeyDmePair,
     {ST_DME_STATUS, "~2@Processed Key@Resizer", ST_PAIR_ITEMS("Ch1-Ch2"), ST_PAIR_ITEMS("Ch3-Ch4"),
      ST_PAIR_ITEMS("Ch5-Ch6"), ST_PAIR_ITEMS("Ch7-Ch8")},
     0x11150000},
    {1, ST_AT(400, 165), ST_RenderKeyOnTransition, {ST_TRANSITION_ITEMS("ON Transition Type")},
     0x11160000},
    {ST_ID_EMPTY, ST_AT(500, 165), ST_RenderKeyOffTransition,
     {ST_TRANSITION_ITEMS("OFF Transition Type")}, 0x11160000},
    {ST_ID_EMPTY, ST_AT(600, 165), ST_RenderKeyPriority,
     {"~1@Misc@Key Priority", "~1@Misc@Key Priority@Key Group"}, 0x11730000},
    ST_END,
};

// ---- Wipe sets: the Wipe pages of every bank -----------------------------------------------------
#define ST_WIPE_POSITION_ITEMS(M)                                                          \
  "~1@Wipe@" M "@Position@Position", "~1@Wipe@" M "@Position@Position@H Position",        \
      "~1@Wipe@" M "@Position@Position@V Position", "~1@Wipe@" M "@Position@Auto Center"
// M is "Main Modify" or "Sub Modify". The Mp2 set spells out its own shorter list without Pairing,
// so an item added here does not reach it.
#define ST_WIPE_MODIFY_ITEMS(M) \
  "~1@Wipe@" M "@Rotation", "~1@Wipe@" M "@Aspect", "~1@Wipe@" M "@Multi", "~1@Wipe@" M "@Pairing"
// Five items; H, V and Fringe lie under Modulation, while Spring and Spiral hang directly under M.
#define ST_WIPE_MODULATION_ITEMS(M)                                                  \
  "~1@Wipe@" M "@Modulation@H", "~1@Wipe@" M "@Modulation@V", "~1@Wipe@" M "@Modulation@Fringe", \
      "~1@Wipe@" M "@Spring", "~1@Wipe@" M "@Spiral"
// The four row macros of this group are shared by both Wipe sets, so an edit changes both. They
// end without a comma, which the set supplies.
#define ST_WIPE_MAIN_PATTERN_ROW \
  {1, ST_AT(100, 75), ST_RenderWipeMainPattern, {"~1@Wipe@Main Pattern@Pattern"}, 0x11510000}
// The position items lie under Main Modify, hence the same target as the main modify and
// modulation boxes.
#define ST_WIPE_MAIN_POSITION_ROW                                                               \
  {1, ST_AT(200, 75), ST_RenderWipeMainPosition, {ST_WIPE_POSITION_ITEMS("Main Modify")}, \
   0x11550000}
// Normal, Reverse and Normal/Reverse are three separate items rather than one with three values,
// so a change of direction can touch more than one of them.
#define ST_WIPE_DIRECTION_ROW                                                               \
  {1, ST_AT(300, 75), ST_RenderWipeDirection,                                               \
   {"~1@Wipe@Edge/Direction@Direction@Normal", "~1@Wipe@Edge/Direction@Direction@Reverse", \
    "~1@Wipe@Edge/Direction@Direction@Normal/Reverse", "~1@Wipe@Edge/Direction@Pattern Limit"}, \
   0x11540000}
// Sits directly below the direction box, since 75 + 90 = 165, and shares its target because both
// read Edge/Direction items.
#define ST_WIPE_EDGE_ROW                                                                      \
  {1, ST_AT(300, 165), ST_RenderWipeEdge,                                                     \
   {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Split"}, 0x11540000}

// Twelve boxes fill the grid of six columns and two rows without gaps: a box at x = 100 ends at
// 199 and the next starts at 200. The sub pattern box also lists the Pattern Mix item, and the
// edge fill box lists UTIL2 before UTIL1; keep such orders when editing, since the renderer gets
// no other label for an item than its path and place.
const StatusBoxDef WipeStatusSet[] = {
    ST_WIPE_MAIN_PATTERN_ROW,
    ST_WIPE_MAIN_POSITION_ROW,
    ST_WIPE_DIRECTION_ROW,
    {1, ST_AT(400, 75), ST_RenderWipePatternMix,
     {"~1@Wipe@Pattern Mix@Pattern Mix", "~1@Wipe@Pattern Mix@Dust Mix",
      "~1@Wipe@Pattern Mix@Main/Sub Link"},
     0x11520000},
    {1, ST_AT(500, 75), ST_RenderWipeSubPattern,
     {"~1@Wipe@Sub Pattern@Pattern", "~1@Wipe@Pattern Mix@Pattern Mix"}, 0x11530000},
    {1, ST_AT(600, 75), ST_RenderWipeSubPosition, {ST_WIPE_POSITION_ITEMS("Sub Modify")},
     0x11560000},
    {1, ST_AT(100, 165), ST_RenderWipeMainModify, {ST_WIPE_MODIFY_ITEMS("Main Modify")}, 0x11550000},
    {1, ST_AT(200, 165), ST_RenderWipeMainModulation, {ST_WIPE_MODULATION_ITEMS("Main Modify")},
     0x11550000},
    ST_WIPE_EDGE_ROW,
    {1, ST_AT(400, 165), ST_RenderWipeEdgeFill,
     {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Edge Fill",
      "~1@Wipe@Edge/Direction@Matte Adjust@Edge Matte", "~1@Status@Xpt Assign@UTIL2",
      "~1@Status@Xpt Assign@UTIL1"},
     0x11540000},
    {1, ST_AT(500, 165), ST_RenderWipeSubModify, {ST_WIPE_MODIFY_ITEMS("Sub Modify")}, 0x11560000},
    {1, ST_AT(600, 165), ST_RenderWipeSubModulation, {ST_WIPE_MODULATION_ITEMS("Sub Modify")},
     0x11560000},
    ST_END,
};

// The reduced set has five boxes and no sub pattern, pattern mix, modulation or edge fill. The
// boxes it keeps stay at the places they have in the full set, which leaves (200, 165) free
// between modify and edge.
const StatusBoxDef WipeStatusSetMp2[] = {
    ST_WIPE_MAIN_PATTERN_ROW,
    ST_WIPE_MAIN_POSITION_ROW,
    ST_WIPE_DIRECTION_ROW,
    {1, ST_AT(100, 165), ST_RenderWipeModifyMp2,
     {"~1@Wipe@Main Modify@Rotation", "~1@Wipe@Main Modify@Aspect", "~1@Wipe@Main Modify@Multi"},
     0x11550000},
    ST_WIPE_EDGE_ROW,
    ST_END,
};

// ---- Misc sets: the Misc pages of every bank ------------------------------------------------------
#define ST_PGM_CONFIG "Engineering Setup@Switcher@Config@PGM Config@List"
// Sixteen items. The six type flags come first and the six rates follow in the same order, so a
// rate stands six places after its flag: counting from 0, Nam is item 1 and its rate item 7. A new
// type has to go into both runs at the same place. The two patterns, the rate display setting and
// the clip type close the list.
#define ST_ME_TRANSITION_ROW                                                                    \
  {1, ST_AT(100, 75), ST_RenderMeTransition,                                                    \
   {"~1@Misc@Transition@Transition Type@Mix", "~1@Misc@Transition@Transition Type@Nam",        \
    "~1@Misc@Transition@Transition Type@Super Mix",                                             \
    "~1@Misc@Transition@Transition Type@Preset Color Mix",                                      \
    "~1@Misc@Transition@Transition Type@Wipe", "~1@Misc@Transition@Transition Type@DME Wipe",  \
    "~1@Misc@Transition@Transition Type@Mix@Transition Rate",                                   \
    "~1@Misc@Transition@Transition Type@Nam@Transition Rate",                                   \
    "~1@Misc@Transition@Transition Type@Super Mix@Transition Rate",                             \
    "~1@Misc@Transition@Transition Type@Preset Color Mix@Transition Rate",                      \
    "~1@Misc@Transition@Transition Type@Wipe@Transition Rate",                                  \
    "~1@Misc@Transition@Transition Type@DME Wipe@Transition Rate",                              \
    "~1@Wipe@Main Pattern@Pattern", "~1@DME Wipe@Pattern Select@Pattern",                       \
    "Engineering Setup@Panel@Operation@Trans Rate Display",                                     \
    "~1@Misc@Transition@Clip Transition Type"},                                                 \
   0x11710000}

// One row of six boxes. The last two have the id ST_ID_MP2_READ and list the same single item,
// whose path has no bank part; only their renderers tell assignment 1-2 from 3-4.
const StatusBoxDef MiscStatusSet[] = {
    ST_ME_TRANSITION_ROW,
    {1, ST_AT(200, 75), ST_RenderMeVideoProcess,
     {"~1@Misc@Video Process@Bkgd-A@Video Process", "~1@Misc@Video Process@Bkgd-B@Video Process",
      "~1@Misc@Video Process@Utility1@Video Process", "~1@Misc@Video Process@Utility2@Video Process",
      "~1@Misc@Video Process@Utility3@Video Process"},
     0x11720000},
    {1, ST_AT(300, 75), ST_RenderMeKeyPriority,
     {"~1@Misc@Key Priority", "~1@Misc@Key Priority@Key Group"}, 0x11730000},
    {1, ST_AT(400, 75), ST_RenderMeNextKeyPriority,
     {"~1@Misc@Next Key Priority", "~1@Misc@Next Key Priority@Key Group"}, 0x11740000},
    {ST_ID_MP2_READ, ST_AT(500, 75), ST_RenderPgmKeyAssign12, {ST_PGM_CONFIG}, 0x11750000},
    {ST_ID_MP2_READ, ST_AT(600, 75), ST_RenderPgmKeyAssign34, {ST_PGM_CONFIG}, 0x11750000},
    ST_END,
};

// Only the transition box, taken from the shared row, so it keeps the items and target it has in
// the full set.
const StatusBoxDef MiscStatusSetMp2[] = {
    ST_ME_TRANSITION_ROW,
    ST_END,
};

// ---- Status > DME Status pages ---------------------------------------------------------------------
// M/E-5 rows exist only in swmenu5 (its table carries 103 and 109 items; swmenu4's 86 and 91).
#if SW_ME_COUNT == 5
#define ST_IF_ME5(...) __VA_ARGS__,
#else
// The comma belongs to the macro, so in this branch it vanishes together with the items. A use is
// therefore written without a comma after it; adding one would leave an empty element and fail to
// compile.
#define ST_IF_ME5(...)
#endif
// For "M/E-1" this gives "M/E-1@Misc@Transition@Transition Type", the parent of the per-type flags
// that the M/E transition row lists one by one.
#define ST_MISC_TYPE(B) B "@Misc@Transition@Transition Type"
// B, K and T must be string literals, since the path is built by joining them: "PGM/PST", "DSK1"
// and "ON Transition Type" give "PGM/PST@DSK1@Transition@ON Transition Type".
#define ST_KEY_TYPE(B, K, T) B "@" K "@Transition@" T
// The key number is joined to the name, so K is "Key" or "DSK" without a digit. Mind the commas
// between items: two literals without one merge silently into a single wrong path.
#define ST_KEYS2(B, K, T) ST_KEY_TYPE(B, K "1", T), ST_KEY_TYPE(B, K "2", T)
#define ST_KEYS4(B, K, T) ST_KEYS2(B, K, T), ST_KEY_TYPE(B, K "3", T), ST_KEY_TYPE(B, K "4", T)
// Keys run 1 to 8 in order, so key k stands at place k - 1 of its bank.
#define ST_KEYS8(B, K, T)                                                                \
  ST_KEYS4(B, K, T), ST_KEY_TYPE(B, K "5", T), ST_KEY_TYPE(B, K "6", T), ST_KEY_TYPE(B, K "7", T), \
      ST_KEY_TYPE(B, K "8", T)
// Bank by bank, PGM/PST first, whose keys are named DSK: 40 items, or 48 with M/E-5. The expansion
// already ends in a comma, either the one after M/E-4 or the one inside ST_IF_ME5, so what follows
// it must not start with another.
#define ST_BANK_KEYS8(T)                                                                      \
  ST_KEYS8("PGM/PST", "DSK", T), ST_KEYS8("M/E-1", "Key", T), ST_KEYS8("M/E-2", "Key", T),  \
      ST_KEYS8("M/E-3", "Key", T), ST_KEYS8("M/E-4", "Key", T),                              \
      ST_IF_ME5(ST_KEYS8("M/E-5", "Key", T))
// Counting from 0, the DME status is item 0 and the bank types start at 1. With four M/Es the ON
// types start at 6 and the OFF types at 46, giving 1 + 5 + 40 + 40 = 86 items; with five they
// start at 7 and 55, giving 103. Example with four: the ON type of M/E-2 Key3 is item 6 + 2 * 8 +
// 2 = 24. The missing commas between the parts are intended, because each part before them brings
// its own.
#define ST_DME_STATUS_NORMAL_ITEMS                                                            \
  ST_DME_STATUS, ST_MISC_TYPE("PGM/PST"), ST_MISC_TYPE("M/E-1"), ST_MISC_TYPE("M/E-2"),       \
      ST_MISC_TYPE("M/E-3"), ST_MISC_TYPE("M/E-4"), ST_IF_ME5(ST_MISC_TYPE("M/E-5"))        \
      ST_BANK_KEYS8("ON Transition Type") ST_BANK_KEYS8("OFF Transition Type")

// One large box instead of the 100 x 90 grid; its target page is 0. Its renderer also serves the
// small set below, which has a shorter list.
const StatusBoxDef DmeStatusPageSet[] = {
    {1, 200, 165, 600, 391, ST_RenderDmeStatus, {ST_DME_STATUS_NORMAL_ITEMS}, 0},
    ST_END,
};

// The SUB banks are appended after the normal items, so the normal ones keep the places they have
// in the plain set. Only their transition types are added, no keys: 5 more items, or 6 with M/E-5.
// The box is a little wider, 192 to 618 against 200 to 600.
const StatusBoxDef DmeStatusPageSetSub[] = {
    {1, 192, 165, 618, 391, ST_RenderDmeStatusSub,
     {ST_DME_STATUS_NORMAL_ITEMS ST_MISC_TYPE("PGM/PST SUB"), ST_MISC_TYPE("M/E-1 SUB"),
      ST_MISC_TYPE("M/E-2 SUB"), ST_MISC_TYPE("M/E-3 SUB"), ST_MISC_TYPE("M/E-4 SUB"),
      ST_IF_ME5(ST_MISC_TYPE("M/E-5 SUB"))},
     0},
    ST_END,
};

// Two DSKs and four keys on each of four M/Es: 2 + 4 * 4 = 18 items. Unlike the full list it has
// no M/E-5 part and no trailing comma.
#define ST_SMALL_KEYS(T)                                                                  \
  ST_KEYS2("PGM/PST", "DSK", T), ST_KEYS4("M/E-1", "Key", T), ST_KEYS4("M/E-2", "Key", T), \
      ST_KEYS4("M/E-3", "Key", T), ST_KEYS4("M/E-4", "Key", T)

// Holds 1 + 5 + 2 * 18 = 42 items in either build, with the OFF types starting at 24 rather than
// 46 or 55. As ST_RenderDmeStatus also draws the full set, a change to that renderer or to either
// list has to be checked against both layouts.
const StatusBoxDef DmeStatusPageSetSmall[] = {
    {1, 200, 165, 600, 391, ST_RenderDmeStatus,
     {ST_DME_STATUS, ST_MISC_TYPE("PGM/PST"), ST_MISC_TYPE("M/E-1"), ST_MISC_TYPE("M/E-2"),
      ST_MISC_TYPE("M/E-3"), ST_MISC_TYPE("M/E-4"), ST_SMALL_KEYS("ON Transition Type"),
      ST_SMALL_KEYS("OFF Transition Type")},
     0},
    ST_END,
};

// ---- DME 3D parameters -------------------------------------------------------------------------------
#define ST_3D "DME@Status@3D Param@"
// G is the path below "3D Param", so "Local@Skew" gives "DME@Status@3D Param@Local@Skew@X" and the
// same for Y and Z, always as three neighbouring items.
#define ST_XYZ(G) ST_3D G "@X", ST_3D G "@Y", ST_3D G "@Z"
// The Size X and Y items are stored with this ending.
#define ST_3D_SIZE(S) ST_3D S "@Size@X :-)", ST_3D S "@Size@Y :-)", ST_3D S "@Size@Z"

// Two wide boxes one above the other, Local with 12 triples (36 items) and Global with 10 (30
// items). Global has no Aspect and Skew, so the later triples sit six places earlier: Source
// Location starts at item 9 in Local but at item 3 in Global. An offset taken from one box is
// wrong in the other.
const StatusBoxDef Dme3dParamSet[] = {
    {1, 100, 75, 699, 308, ST_RenderDme3dLocal,
     {ST_3D_SIZE("Local"), ST_XYZ("Local@Aspect"), ST_XYZ("Local@Skew"),
      ST_XYZ("Local@Source Location"), ST_XYZ("Local@Target Location"),
      ST_XYZ("Local@Axis Location"), ST_XYZ("Local@Source Rotation"),
      ST_XYZ("Local@Target Rotation"), ST_XYZ("Local@Source Spin"), ST_XYZ("Local@Target Spin"),
      ST_XYZ("Local@Perspective"), ST_XYZ("Local@Target Loc/Size")},
     0},
    {1, 100, 315, 699, 500, ST_RenderDme3dGlobal,
     {ST_3D_SIZE("Global"), ST_XYZ("Global@Source Location"), ST_XYZ("Global@Target Location"),
      ST_XYZ("Global@Axis Location"), ST_XYZ("Global@Source Rotation"),
      ST_XYZ("Global@Target Rotation"), ST_XYZ("Global@Source Spin"),
      ST_XYZ("Global@Target Spin"), ST_XYZ("Global@Perspective"),
      ST_XYZ("Global@Target Loc/Size")},
     0},
    ST_END,
};

// The reference sets: the group box, then placeholders at the other places of the two rows.
#define ST_3D_PLACEHOLDERS                                                                   \
  ST_PLACEHOLDER(200, 75), ST_PLACEHOLDER(300, 75), ST_PLACEHOLDER(400, 75),                 \
      ST_PLACEHOLDER(500, 75), ST_PLACEHOLDER(600, 75), ST_PLACEHOLDER(100, 165),            \
      ST_PLACEHOLDER(200, 165), ST_PLACEHOLDER(300, 165), ST_PLACEHOLDER(400, 165),          \
      ST_PLACEHOLDER(500, 165), ST_PLACEHOLDER(600, 165)
// S is "Local" or "Global"; five triples, 15 items, in the same order for both.
#define ST_3D_TARGET_ITEMS(S)                                                                 \
  ST_XYZ(S "@Target Location"), ST_XYZ(S "@Target Loc/Size"), ST_XYZ(S "@Target Rotation"), \
      ST_XYZ(S "@Target Spin"), ST_XYZ(S "@Perspective")
// Five triples again, but the second one is put together from Source Location X and Y and Size Z,
// so X and Y occur twice. The repeat is not redundant: without it Source Rotation would move from
// item 6 to item 4. Size Z is written plainly because only Size X and Y are stored with the odd
// ending.
#define ST_3D_SOURCE_ITEMS(S)                                                                   \
  ST_XYZ(S "@Source Location"), ST_3D S "@Source Location@X", ST_3D S "@Source Location@Y",    \
      ST_3D S "@Size@Z", ST_XYZ(S "@Source Rotation"), ST_XYZ(S "@Source Spin"),              \
      ST_XYZ(S "@Axis Location")

// The group box takes the first grid place and the eleven placeholders the other eleven, so the
// twelve places of both rows are covered.
const StatusBoxDef Dme3dLocalTargetSet[] = {
    {ST_ID_DME3D, ST_AT(100, 75), ST_RenderDme3dLocalTarget, {ST_3D_TARGET_ITEMS("Local")}, 0},
    ST_3D_PLACEHOLDERS,
    ST_END,
};

// Adds two triples to the 15 shared source items: Skew X, Skew Y and Aspect Z at 15 to 17, then
// the whole Aspect at 18 to 20. Aspect Z is therefore listed twice, at 17 and 20.
const StatusBoxDef Dme3dLocalSourceSet[] = {
    {ST_ID_DME3D, ST_AT(100, 75), ST_RenderDme3dLocalSource,
     {ST_3D_SOURCE_ITEMS("Local"), ST_3D "Local@Skew@X", ST_3D "Local@Skew@Y", ST_3D "Local@Aspect@Z",
      ST_XYZ("Local@Aspect")},
     0},
    ST_3D_PLACEHOLDERS,
    ST_END,
};

// The same item layout as the Local target set, with Global paths and a renderer of its own.
const StatusBoxDef Dme3dGlobalTargetSet[] = {
    {ST_ID_DME3D, ST_AT(100, 75), ST_RenderDme3dGlobalTarget, {ST_3D_TARGET_ITEMS("Global")}, 0},
    ST_3D_PLACEHOLDERS,
    ST_END,
};

// Stops after the 15 shared items, since the Global parameters listed above include neither Skew
// nor Aspect.
const StatusBoxDef Dme3dGlobalSourceSet[] = {
    {ST_ID_DME3D, ST_AT(100, 75), ST_RenderDme3dGlobalSource, {ST_3D_SOURCE_ITEMS("Global")}, 0},
    ST_3D_PLACEHOLDERS,
    ST_END,
};

// ---- Global Effect combiner sets ------------------------------------------------------------------
// Light/Trail items of one channel (its bit 1, 2, 4 or 8 in the group) of DME side S.
#define ST_LT(S, BIT, E) S "@DME@" BIT "@Light/Trail@" E "@" E, S "@DME@" BIT "@Light/Trail@" E "@Combine Process"
// Twelve ST_LT uses of two items each, 24 in all, with the effect as the outer order and the
// channel as the inner one. Item = 2 * (4 * effect + channel), both from 0: KF Strobe of bit "4"
// is 2 * (4 * 1 + 2) = 12, and its Combine Process is 13.
#define ST_LT_QUAD(S)                                                                          \
  ST_LT(S, "1", "Trail"), ST_LT(S, "2", "Trail"), ST_LT(S, "4", "Trail"), ST_LT(S, "8", "Trail"), \
      ST_LT(S, "1", "KF Strobe"), ST_LT(S, "2", "KF Strobe"), ST_LT(S, "4", "KF Strobe"),        \
      ST_LT(S, "8", "KF Strobe"), ST_LT(S, "1", "Wind"), ST_LT(S, "2", "Wind"),                  \
      ST_LT(S, "4", "Wind"), ST_LT(S, "8", "Wind")
// The same order for two channels, 12 items: KF Strobe of B is 2 * (2 * 1 + 1) = 6. A and B are
// the bit strings, so the second pair of a group is "4" and "8", not "3" and "4".
#define ST_LT_DUAL(S, A, B)                                                                  \
  ST_LT(S, A, "Trail"), ST_LT(S, B, "Trail"), ST_LT(S, A, "KF Strobe"), ST_LT(S, B, "KF Strobe"), \
      ST_LT(S, A, "Wind"), ST_LT(S, B, "Wind")
// The diagram boxes: group 1 (Ch1-) or group 2 (Ch5-) at the upper or lower place of the left area.
#define ST_UPPER 100, 75, 499, 254
// Starts at 255, right below the upper place, which ends at 254. Each place is as high as two rows
// of output boxes (75 and 165, or 255 and 345) and ends at x = 499, just before their first column
// at 500.
#define ST_LOWER 100, 255, 499, 434
// P is one argument that expands to four coordinates. That works while P is used directly in the
// row; handed on to another function-like macro it would count as four arguments.
#define ST_TRAIL_QUAD1(P) {1, P, ST_RenderTrailQuadCh1to4, {ST_LT_QUAD("1")}, 0}
// Channel bits restart in the second group: Ch5 is bit "1" of side "2".
#define ST_TRAIL_QUAD2(P) {1, P, ST_RenderTrailQuadCh5to8, {ST_LT_QUAD("2")}, 0}
// Lists the same 24 items as the quad box of this side, but pair by pair: Ch1 and Ch2 with their
// three effects, then Ch3 and Ch4. KF Strobe of bit "1" is thus item 4 here and item 8 in the quad
// box, so the renderers cannot be swapped.
#define ST_TRAIL_PAIRS1(P) \
  {1, P, ST_RenderTrailPairsCh1to4, {ST_LT_DUAL("1", "1", "2"), ST_LT_DUAL("1", "4", "8")}, 0}
#define ST_TRAIL_PAIRS2(P) \
  {1, P, ST_RenderTrailPairsCh5to8, {ST_LT_DUAL("2", "1", "2"), ST_LT_DUAL("2", "4", "8")}, 0}
// Only the first two channels of side "1", 12 items.
#define ST_TRAIL_DUAL1(P) {1, P, ST_RenderTrailDualCh1to2, {ST_LT_DUAL("1", "1", "2")}, 0}
// Differs from ST_TRAIL_DUAL1 only in the renderer. The sets below use this one beside quad output
// boxes and ST_TRAIL_DUAL1 beside the two-channel output boxes.
#define ST_TRAIL_DUAL_PRE1(P) {1, P, ST_RenderTrailDualPreCh1to2, {ST_LT_DUAL("1", "1", "2")}, 0}
// The sets below combine this with pair outputs (sets 4 and 13) as well as with quad outputs (sets
// 6 and 14).
#define ST_TRAIL_DUAL_PRE2(P) {1, P, ST_RenderTrailDualPreCh5to6, {ST_LT_DUAL("2", "1", "2")}, 0}

// The output boxes: groups of four (18 items), pairs (6), the two-channel DME (5). Group Ch5-Ch8
// reads the same Ch5+Ch6 and Ch6+Ch7 shadow items as the processed-key box.
#define ST_QUAD_OUT_ITEMS(G, C, S12, S23)                                                          \
  "Global Effect@" G "@Brick@Brick", "Global Effect@" G "@Combiner Priority@Auto",                 \
      "Global Effect@" G "@Combiner Priority@Mix", "Global Effect@" G "@Combiner Priority@Depth",   \
      "Global Effect@" G "@Combiner Priority@Priority1",                                            \
      "Global Effect@" G "@Combiner Priority@Priority2",                                            \
      "Global Effect@" G "@Combiner Priority@Priority3",                                            \
      "Global Effect@" G "@Combiner Priority@" C " Auto",                                           \
      "Global Effect@" G "@Combiner Priority@" C " Mix",                                            \
      "Global Effect@" G "@Combiner Priority@" C " Depth",                                          \
      "Global Effect@" G "@Combiner Priority@" C " Priority1",                                      \
      "Global Effect@" G "@Combiner Priority@" C " Priority2", "Global Effect@" G "@Shadow@Ch1 Shadow", \
      "Global Effect@" G "@Shadow@Ch2 Shadow", "Global Effect@" G "@Shadow@Ch3 Shadow",            \
      "Global Effect@" G "@Combiner Priority@Priority4", "Global Effect@" G "@Shadow@" S12 " Shadow", \
      "Global Effect@" G "@Shadow@" S23 " Shadow"
// C picks which combiner's five items fill places 7 to 11; the other 13 items are the same for the
// four outputs of the group.
#define ST_QUAD1_ITEMS(C) ST_QUAD_OUT_ITEMS("Ch1-Ch4", C, "Ch1+Ch2", "Ch2+Ch3")
// The single shadows keep the names Ch1 to Ch3 in this group too, while the sums are named by the
// real channels, Ch5+Ch6 and Ch6+Ch7. That is why only the sums are passed as arguments.
#define ST_QUAD2_ITEMS(C) ST_QUAD_OUT_ITEMS("Ch5-Ch8", C, "Ch5+Ch6", "Ch6+Ch7")
// Outputs 1 and 2 read Combiner1, outputs 3 and 4 Combiner2. Boxes with the same combiner list
// identical items, so the renderer alone decides which channel is shown.
#define ST_QUAD_OUT1(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh1, {ST_QUAD1_ITEMS("Combiner1")}, 0}
#define ST_QUAD_OUT2(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh2, {ST_QUAD1_ITEMS("Combiner1")}, 0}
#define ST_QUAD_OUT3(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh3, {ST_QUAD1_ITEMS("Combiner2")}, 0}
#define ST_QUAD_OUT4(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh4, {ST_QUAD1_ITEMS("Combiner2")}, 0}
// The second group repeats the split: 5 and 6 on Combiner1, 7 and 8 on Combiner2.
#define ST_QUAD_OUT5(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh5, {ST_QUAD2_ITEMS("Combiner1")}, 0}
#define ST_QUAD_OUT6(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh6, {ST_QUAD2_ITEMS("Combiner1")}, 0}
#define ST_QUAD_OUT7(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh7, {ST_QUAD2_ITEMS("Combiner2")}, 0}
#define ST_QUAD_OUT8(X, Y) {1, ST_AT(X, Y), ST_RenderQuadOutCh8, {ST_QUAD2_ITEMS("Combiner2")}, 0}
// The pair path does not say which of its two channels the box shows, so R and P have to be chosen
// together, as the four groupings below do.
#define ST_PAIR_OUT(R, P, X, Y) {1, ST_AT(X, Y), R, {ST_PAIR_ITEMS(P)}, 0}
// The two-channel form still reads the Ch1-Ch4 group, not Ch1-Ch2, and has no Depth item, so
// Priority1 is item 2 here but item 3 in the pair list.
#define ST_DUAL_OUT_ITEMS                                                                          \
  "Global Effect@Ch1-Ch4@Combiner Priority@Auto", "Global Effect@Ch1-Ch4@Combiner Priority@Mix",   \
      "Global Effect@Ch1-Ch4@Combiner Priority@Priority1",                                          \
      "Global Effect@Ch1-Ch4@Combiner Priority@Priority2", "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow"
#define ST_DUAL_OUT(R, X, Y) {1, ST_AT(X, Y), R, {ST_DUAL_OUT_ITEMS}, 0}

// Right area groupings: the upper rows (75, 165) and the lower rows (255, 345).
#define ST_QUAD1_AT(Y0, Y1) \
  ST_QUAD_OUT1(500, Y0), ST_QUAD_OUT2(600, Y0), ST_QUAD_OUT3(500, Y1), ST_QUAD_OUT4(600, Y1)
// Y0 is the row of the first two channels and Y1 that of the last two; passing (75, 165) instead
// of (255, 345) moves the whole group to the upper half.
#define ST_QUAD2_AT(Y0, Y1) \
  ST_QUAD_OUT5(500, Y0), ST_QUAD_OUT6(600, Y0), ST_QUAD_OUT7(500, Y1), ST_QUAD_OUT8(600, Y1)
#define ST_PAIRS12_AT(Y)                                         \
  ST_PAIR_OUT(ST_RenderPairOutCh1, "Ch1-Ch2", 500, Y),           \
      ST_PAIR_OUT(ST_RenderPairOutCh2, "Ch1-Ch2", 600, Y)
#define ST_PAIRS34_AT(Y)                                         \
  ST_PAIR_OUT(ST_RenderPairOutCh3, "Ch3-Ch4", 500, Y),           \
      ST_PAIR_OUT(ST_RenderPairOutCh4, "Ch3-Ch4", 600, Y)
#define ST_PAIRS56_AT(Y)                                         \
  ST_PAIR_OUT(ST_RenderPairOutCh5, "Ch5-Ch6", 500, Y),           \
      ST_PAIR_OUT(ST_RenderPairOutCh6, "Ch5-Ch6", 600, Y)
#define ST_PAIRS78_AT(Y)                                         \
  ST_PAIR_OUT(ST_RenderPairOutCh7, "Ch7-Ch8", 500, Y),           \
      ST_PAIR_OUT(ST_RenderPairOutCh8, "Ch7-Ch8", 600, Y)
// Needs a single row; the sets below fill the row under it with placeholders.
#define ST_DUAL_AT(Y) ST_DUAL_OUT(ST_RenderDualOutCh1, 500, Y), ST_DUAL_OUT(ST_RenderDualOutCh2, 600, Y)
// Covers a row of the right area that has no outputs, next to a diagram that is two rows high.
#define ST_TWO_PLACEHOLDERS_AT(Y) ST_PLACEHOLDER(500, Y), ST_PLACEHOLDER(600, Y)

// Both groups as quads: two diagrams and eight outputs, with the first group in the upper half and
// the second in the lower.
const StatusBoxDef GlobalEffectSet1[] = {
    ST_TRAIL_QUAD1(ST_UPPER), ST_TRAIL_QUAD2(ST_LOWER), ST_QUAD1_AT(75, 165), ST_QUAD2_AT(255, 345),
    ST_END,
};
// Two channels above, a quad below. The two-channel part needs only the row at 75, so placeholders
// take the row at 165.
const StatusBoxDef GlobalEffectSet2[] = {
    ST_TRAIL_DUAL1(ST_UPPER), ST_TRAIL_QUAD2(ST_LOWER), ST_DUAL_AT(75), ST_TWO_PLACEHOLDERS_AT(165),
    ST_QUAD2_AT(255, 345), ST_END,
};
// Four pairs, one row of outputs for each.
const StatusBoxDef GlobalEffectSet3[] = {
    ST_TRAIL_PAIRS1(ST_UPPER), ST_TRAIL_PAIRS2(ST_LOWER), ST_PAIRS12_AT(75), ST_PAIRS34_AT(165),
    ST_PAIRS56_AT(255), ST_PAIRS78_AT(345), ST_END,
};
// As set 3 without Ch7 and Ch8: the lower diagram is the two-channel one and placeholders take the
// row at 345.
const StatusBoxDef GlobalEffectSet4[] = {
    ST_TRAIL_PAIRS1(ST_UPPER), ST_TRAIL_DUAL_PRE2(ST_LOWER), ST_PAIRS12_AT(75), ST_PAIRS34_AT(165),
    ST_PAIRS56_AT(255), ST_TWO_PLACEHOLDERS_AT(345), ST_END,
};
// The first group alone; the lower half gets no rows at all, not even placeholders.
const StatusBoxDef GlobalEffectSet5[] = {
    ST_TRAIL_QUAD1(ST_UPPER), ST_QUAD1_AT(75, 165), ST_END,
};
// Two channels in each group, but with quad output boxes. Channels 1, 2, 5 and 6 are the Combiner1
// outputs, so no Combiner2 item is listed in this set.
const StatusBoxDef GlobalEffectSet6[] = {
    ST_TRAIL_DUAL_PRE1(ST_UPPER), ST_TRAIL_DUAL_PRE2(ST_LOWER), ST_QUAD_OUT1(500, 75),
    ST_QUAD_OUT2(600, 75), ST_TWO_PLACEHOLDERS_AT(165), ST_QUAD_OUT5(500, 255),
    ST_QUAD_OUT6(600, 255), ST_TWO_PLACEHOLDERS_AT(345), ST_END,
};
// Quad above and pairs below; the two halves are independent, so each takes its macros unchanged.
const StatusBoxDef GlobalEffectSet7[] = {
    ST_TRAIL_QUAD1(ST_UPPER), ST_TRAIL_PAIRS2(ST_LOWER), ST_QUAD1_AT(75, 165), ST_PAIRS56_AT(255),
    ST_PAIRS78_AT(345), ST_END,
};
// The upper half of set 2 on its own.
const StatusBoxDef GlobalEffectSet8[] = {
    ST_TRAIL_DUAL1(ST_UPPER), ST_DUAL_AT(75), ST_TWO_PLACEHOLDERS_AT(165), ST_END,
};
// The upper half of set 3 on its own.
const StatusBoxDef GlobalEffectSet9[] = {
    ST_TRAIL_PAIRS1(ST_UPPER), ST_PAIRS12_AT(75), ST_PAIRS34_AT(165), ST_END,
};
// The upper half of set 6 on its own; compared with set 8 both the diagram renderer and the output
// items differ.
const StatusBoxDef GlobalEffectSet10[] = {
    ST_TRAIL_DUAL_PRE1(ST_UPPER), ST_QUAD_OUT1(500, 75), ST_QUAD_OUT2(600, 75),
    ST_TWO_PLACEHOLDERS_AT(165), ST_END,
};
// When only the second group is present it moves to the upper place, so both the diagram and the
// output rows change from the lower to the upper coordinates.
const StatusBoxDef GlobalEffectSet11[] = {
    ST_TRAIL_QUAD2(ST_UPPER), ST_QUAD2_AT(75, 165), ST_END,
};
// The pairs of the second group, moved up in the same way.
const StatusBoxDef GlobalEffectSet12[] = {
    ST_TRAIL_PAIRS2(ST_UPPER), ST_PAIRS56_AT(75), ST_PAIRS78_AT(165), ST_END,
};
// Same diagram as set 14, but the outputs read the six items of Ch5-Ch6.
const StatusBoxDef GlobalEffectSet13[] = {
    ST_TRAIL_DUAL_PRE2(ST_UPPER), ST_PAIRS56_AT(75), ST_TWO_PLACEHOLDERS_AT(165), ST_END,
};
// Here the outputs read the 18 items of the group Ch5-Ch8, so sets 13 and 14 are not
// interchangeable although both show Ch5 and Ch6.
const StatusBoxDef GlobalEffectSet14[] = {
    ST_TRAIL_DUAL_PRE2(ST_UPPER), ST_QUAD_OUT5(500, 75), ST_QUAD_OUT6(600, 75),
    ST_TWO_PLACEHOLDERS_AT(165), ST_END,
};

// ---- Status style test page and clip-transition boxes ------------------------------------------
const StatusBoxDef StatusStyleTestSet[] = {
    {1, ST_AT(100, 75), ST_RenderTestLabel, {""}, 0},
    {1, ST_AT(200, 75), ST_RenderTestRows, {""}, 0},
    {1, ST_AT(300, 75), ST_RenderTestValues, {""}, 0},
    {1, ST_AT(400, 75), ST_RenderTestImage2, {""}, 0},
    {1, ST_AT(500, 75), ST_RenderTestImage3, {""}, 0},
    {1, ST_AT(600, 75), ST_RenderTestImage4, {""}, 0},
    {1, ST_AT(100, 165), ST_RenderTestImage1, {""}, 0},
    {ST_ID_EMPTY, ST_AT(200, 165), ST_RenderTestWide, {""}, 0},
    {ST_ID_EMPTY, ST_AT(300, 165), ST_RenderTestFonts, {""}, 0},
    {ST_ID_EMPTY, ST_AT(400, 165), ST_RenderTestTextSize, {""}, 0},
    {ST_ID_EMPTY, ST_AT(500, 165), ST_RenderTestLines, {""}, 0},
    {ST_ID_EMPTY, ST_AT(600, 165), ST_RenderTestWrap, {""}, 0},
    ST_END,
};

// The same six flags in the same order as at the start of the M/E transition row, but without the
// rates.
#define ST_CLIP_TYPE_FLAGS                                                                      \
  "~1@Misc@Transition@Transition Type@Mix", "~1@Misc@Transition@Transition Type@Nam",          \
      "~1@Misc@Transition@Transition Type@Super Mix",                                           \
      "~1@Misc@Transition@Transition Type@Preset Color Mix",                                    \
      "~1@Misc@Transition@Transition Type@Wipe", "~1@Misc@Transition@Transition Type@DME Wipe"
#define ST_CLIP_TYPE "~1@Misc@Transition@Clip Transition Type"
// Eight items without a bank part, so each bank's clip boxes read the same thumbnails.
#define ST_RECALL_THUMBNAILS                                                                      \
  "Frame Mem@Recall@Recall Thumbnail@FM1", "Frame Mem@Recall@Recall Thumbnail@FM2",               \
      "Frame Mem@Recall@Recall Thumbnail@FM3", "Frame Mem@Recall@Recall Thumbnail@FM4",           \
      "Frame Mem@Recall@Recall Thumbnail@FM5", "Frame Mem@Recall@Recall Thumbnail@FM6",           \
      "Frame Mem@Recall@Recall Thumbnail@FM7", "Frame Mem@Recall@Recall Thumbnail@FM8"
// Wipe, DME wipe and clip keep their directions under separate paths; the boxes list them side by
// side because the direction that applies depends on the transition type.
#define ST_WIPE_REVERSE "~1@Wipe@Edge/Direction@Direction@Reverse"
#define ST_DME_WIPE_REVERSE "~1@DME Wipe@Edge/Direction@Direction@Reverse"
#define ST_WIPE_NORMAL_REVERSE "~1@Wipe@Edge/Direction@Direction@Normal/Reverse"
#define ST_DME_WIPE_NORMAL_REVERSE "~1@DME Wipe@Edge/Direction@Direction@Normal/Reverse"
#define ST_CLIP_REVERSE "~1@Misc@Clip Transition@Clip Direction@Reverse"
#define ST_CLIP_NORMAL_REVERSE "~1@Misc@Clip Transition@Clip Direction@Normal/Reverse"

// Two boxes stacked on the left and the timeline beside them over their full height, 81 to 246,
// with three free pixels between neighbours. The lists overlap but are not aligned: FM1 is item 1
// of the thumbnail box and item 5 of the timeline, and the clip type is item 9 of the first box
// but item 0 of the other two. Insert an item only after checking the renderer of that box.
const StatusBoxDef ClipTransitionSet[] = {
    {1, 112, 81, 304, 160, ST_RenderClipTransition,
     {ST_CLIP_TYPE_FLAGS, "~1@Misc@Clip Transition@BKGD Start TC", "~1@Wipe@Main Pattern@Pattern",
      "~1@DME Wipe@Pattern Select@Pattern", ST_CLIP_TYPE, ST_WIPE_REVERSE, ST_DME_WIPE_REVERSE,
      ST_WIPE_NORMAL_REVERSE, ST_DME_WIPE_NORMAL_REVERSE, "~1@Misc@Clip Transition@BKGD Stop TC"},
     0},
    {1, 112, 164, 304, 246, ST_RenderClipThumbnail,
     {ST_CLIP_TYPE, ST_RECALL_THUMBNAILS, ST_CLIP_REVERSE, ST_CLIP_NORMAL_REVERSE},
     0},
    {1, 308, 81, 684, 246, ST_RenderClipTimeline,
     {ST_CLIP_TYPE, "~1@Misc@Clip Transition@Start TC", "~1@Misc@Clip Transition@BKGD Start TC",
      "~1@Misc@Clip Transition@BKGD Stop TC", "~1@Misc@Clip Transition@Current",
      ST_RECALL_THUMBNAILS, "~1@Misc@Transition@Transition Type@Wipe",
      "~1@Misc@Transition@Transition Type@DME Wipe", ST_CLIP_REVERSE, ST_WIPE_REVERSE,
      ST_DME_WIPE_REVERSE, "~1@Misc@Transition@Transition Type@Mix@Transition Rate",
      ST_WIPE_NORMAL_REVERSE, ST_DME_WIPE_NORMAL_REVERSE, ST_CLIP_NORMAL_REVERSE},
     0},
    ST_END,
};

// ---- Boxes that the dispatcher marks for redraw -----------------------------------------------
const StatusDirtyRow ST_DirtyKeyTable[] = {
    {ST_ID_PROC_KEY_PAIR, 300, 165, 399, 254, ST_RenderProcKeyDmePair},
    {-1, 0, 0, 0, 0, nullptr},
};
