// The User Setup source-patch pages: the server's pair, source-name, user-source-name and patch
// tables in lists that move together with a knob, and the puts that change them.
#include "pages/operation/user_setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

// Keeps the server's source-patch tables in globals and runs three pages over them. Opening a page
// sends the reads and subscriptions, then fills its lists from whatever the tables already hold.
// Later values arrive as MSG_ITEM, where OnValue checks and stores them and tells the page which
// cells to redraw. Buttons only send puts; the tables change when the server reports back. Rows
// are 0-based in memory and 1-based towards the knobs and the server, and the selected rows are
// globals, so they outlast a page.
VkPair VkPairTable[US_PAIRS];
char SourceNameTable[US_SOURCES][US_NAME_LENGTH + 1];
// Names by pair row, apart from PatchSourceNames: this table is edited on the User Source Name
// page, the other is shown beside the patch rows. Both have one byte more than US_NAME_LENGTH for
// the terminator.
char UserSourceNames[US_PAIRS][US_NAME_LENGTH + 1];
char PatchSourceNames[US_PAIRS][US_NAME_LENGTH + 1];
PatchTableRow PatchTable[US_PAIRS];
// 0-based row shared by the User Source Name and Patch Table pages, so a selection made on one is
// still there on the other. The Assign page keeps its own two selections below.
int32_t UserSetupPairRow = 0;
int32_t UserSetupPatchRow = 0;
int32_t UserSetupAssignPair = 0;

// ---- Descriptors ----------------------------------------------------------------------------------

namespace {

using listener::ParseDecimalIn;

// Gives each button the same size, 84 by 65 from its top left corner, so the tables state only x
// and y.
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x, int32_t y, const char* item,
                           const char* caption = nullptr) {
  return {id, label, caption, type, x, y, x + 84, y + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}
// Rows of the lists that show at once, and the scroll bars of the lists that have one.
constexpr int32_t kUsnY = 100, kUsnRows = 13;
constexpr int32_t kPtY = 209, kPtRows = 8;
constexpr int32_t kPtaY = 109, kPtaRows = 13;
// Bottom of a scroll bar: the header row and the visible rows below y. With 8 rows it lies 9 row
// heights below the list's top, while the bar itself starts one row height down, under the header.
constexpr int32_t BarBottom(int32_t y, int32_t rows) { return y + (rows + 1) * LIST_ROW_HEIGHT; }

}  // namespace

// The LOCAL item texts must match the path constants that the page procedures compare with, up to
// the "#*". If only one of the two is changed, the press no longer finds its branch.
const ButtonRecord UserSourceNameButtons[] = {
    Key(1, "Usr Src\nName", BT_MOMENTARY, 602, 272,
        "LOCAL@User Setup@Source Patch@User Source Name@Usr Src Name#*"),
    Key(2, "Apply\nPatch Tbl", BT_MOMENTARY, 602, 360,
        "LOCAL@User Setup@Source Patch@User Source Name@Apply Patch Table#*"),
    Key(49, "File >\nExp Usr Src\nName", BT_JUMP, 112, 448, "#71160000"),
    {0},
};
const ListRecord UserSourceNameLists[] = {
    {1, 3, kUsnRows, 100, kUsnY, {"V/K Pair", "Video", "Key"}, {60, 72, 72}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {2, 2, kUsnRows, 335, kUsnY, {"No.", "User Source Name"}, {40, 160}, {LIST_SEPARATOR_NONE}, 0, 1, 0,
     kUsnY + LIST_ROW_HEIGHT, BarBottom(kUsnY, kUsnRows), 0},
    {0},
};
// The knob runs from 1 to US_PAIRS while rows start at 0, so the procedures subtract 1 from its
// value and the row setters add 1.
const KnobRecord UserSourceNameKnobs[] = {
    {1, "V/K Pair No", 16, 1, US_PAIRS, "Panel@Common@Knob1", 10},
    {0},
};

const ButtonRecord PatchTableButtons[] = {
    Key(1, "File >\nImp Usr Src\nName", BT_JUMP, 112, 97, "#71170000"),
    Key(2, "Patch Table\nAssign", BT_JUMP, 602, 272, "#72120001"),
    Key(49, "File >\nEffect 1-99", BT_JUMP, 112, 448, "#71210000"),
    Key(50, "File >\nSnapshot", BT_JUMP, 210, 448, "#71310000"),
    Key(51, "File >\nKey\nSnapshot", BT_JUMP, 308, 448, "#71340000"),
    Key(52, "File >\nAll", BT_JUMP, 406, 448, "#71610000"),
    {0},
};
const ListRecord PatchTableLists[] = {
    {1, 2, kPtRows, 100, kPtY, {"No.", "User Source Name"}, {40, 135}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {2, 3, kPtRows, 305, kPtY, {"V/K Pair", "Video", "Key"}, {60, 80, 80}, {LIST_SEPARATOR_NONE}, 0, 1, 0,
     kPtY + LIST_ROW_HEIGHT, BarBottom(kPtY, kPtRows), 0},
    {0},
};
const KnobRecord PatchTableKnobs[] = {
    {1, "User Source", 16, 1, US_PAIRS, "Panel@Common@Knob1", 10},
    {0},
};

const ButtonRecord PatchTableAssignButtons[] = {
    Key(51, "Set", BT_MOMENTARY, 308, 448, "LOCAL@User Setup@Source Patch@Patch Table Assign@Set#*",
        "@Table Assign"),
    Key(52, "Insert", BT_MOMENTARY, 406, 448, "LOCAL@User Setup@Source Patch@Patch Table Assign@Insert#*",
        "@Table Assign"),
    Key(53, "Delete", BT_MOMENTARY, 504, 448, "LOCAL@User Setup@Source Patch@Patch Table Assign@Delete#*",
        "@Table Assign"),
    Key(54, "Default", BT_MOMENTARY, 602, 448, "LOCAL@User Setup@Source Patch@Patch Table Assign@Default#*"),
    {0},
};
const ListRecord PatchTableAssignLists[] = {
    {1, 2, kPtaRows, 100, kPtaY, {"No.", "User Source"}, {35, 85}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {2, 3, kPtaRows, 250, kPtaY, {"Pair", "Video", "Key"}, {40, 78, 78}, {LIST_SEPARATOR_NONE}, 0, 1, 0,
     kPtaY + LIST_ROW_HEIGHT, BarBottom(kPtaY, kPtaRows), 0},
    {3, 2, kPtaRows, 540, kPtaY, {"Pair", "Video"}, {40, 110}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};
const KnobRecord PatchTableAssignKnobs[] = {
    {1, "User Source", 16, 1, US_PAIRS, "Panel@Common@Knob1", 10},
    {2, "V/K Pair No", 16, 1, US_PAIRS, "Panel@Common@Knob2", 10},
    {0},
};

const PageProcPair UserSourceNamePagePair = {UserSourceNamePage_Proc, UserSourceNamePage_Init};
const PageProcPair PatchTablePagePair = {PatchTablePage_Proc, PatchTablePage_Init};
const PageProcPair PatchTableAssignPagePair = {PatchTableAssignPage_Proc, PatchTableAssignPage_Init};

// ---- The tables -------------------------------------------------------------------------------------

namespace {

constexpr const char kXptAssign[] = "Engineering Setup@Panel@Xpt Assign@Assign";
constexpr const char kSourceList[] = "Engineering Setup@Panel@Xpt Assign@Source@List";
constexpr const char kUserName[] = "User Setup@Source Patch@User Source Name";
// This path and the kAssign paths have no "Source Patch" level, unlike kUserName and the LOCAL
// button paths, so one cannot be made from the other by dropping the prefix.
constexpr const char kPatchName[] = "User Setup@Patch Table@User Source Name";
constexpr const char kAssignSet[] = "User Setup@Patch Table Assign@Set";
constexpr const char kAssignDefault[] = "User Setup@Patch Table Assign@Default";
constexpr const char kAssignInsert[] = "User Setup@Patch Table Assign@Insert";
constexpr const char kAssignDelete[] = "User Setup@Patch Table Assign@Delete";
constexpr int32_t kValueSize = 1024;

// Tells a page procedure which table OnValue wrote to. The row index that comes with it counts
// sources for SOURCE and pair or patch rows for the others.
enum Change : int32_t { NONE, PAIR, SOURCE, USER_NAME, PATCH_NAME, PATCH_ROW };

const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

// A decimal number within lo..hi.
bool AnyNumber(const char* text, int32_t* out) { return ParseDecimalIn(text, 0, 0x7FFFFFFF, out); }

// Exactly n comma fields (a further comma makes one more field, and the value is refused).
struct Fields {
  char text[kValueSize];
  // The callers split into two to four fields, within these eight slots. A format with more than
  // eight needs a larger array.
  char* f[8];
};
// A null value is split as empty text, so the page procedures can pass their message argument on
// unchecked.
bool Split(const char* value, int32_t n, Fields* out) {
  return listener::SplitExactly(value ? value : "", out->text, out->f, n);
}

// A name of exactly US_NAME_LENGTH characters is accepted, because the name tables have room for
// the terminator.
bool ShortName(const char* name) { return std::strlen(name) <= static_cast<size_t>(US_NAME_LENGTH); }

// Stores a value of one of the tables' items; *index is the 0-based row it changed.
Change OnValue(const char* path, const char* value, int32_t* index) {
  // The two patch pages hand over their message argument without a check, so a null path has to
  // end here, before strcmp reads it.
  if (!path) return NONE;
  Fields v;
  int32_t a = 0, b = 0, c = 0;
  if (std::strcmp(path, kXptAssign) == 0) {
    // The tests run from left to right, so no field is read before the split has succeeded, and
    // nothing is stored unless all three numbers are good. "5,12,40" puts {5, 12, 40} into
    // VkPairTable[4] and sets the index to 4.
    if (!Split(value, 3, &v) || !ParseDecimalIn(v.f[0], 1, US_PAIRS, &a) || !AnyNumber(v.f[1], &b) ||
        !AnyNumber(v.f[2], &c))
      return NONE;
    VkPairTable[a - 1] = {a, b, c};
    *index = a - 1;
    return PAIR;
  }
  if (std::strcmp(path, kSourceList) == 0) {
    // Only the first and third of the four fields are used: "12,x,CAM,y" names source 12, which is
    // SourceNameTable[11].
    if (!Split(value, 4, &v) || !ParseDecimalIn(v.f[0], 1, US_SOURCES, &a)) return NONE;
    Str_CopyBounded(SourceNameTable[a - 1], v.f[2], sizeof SourceNameTable[0], US_NAME_LENGTH);
    *index = a - 1;
    return SOURCE;
  }
  const bool user = std::strcmp(path, kUserName) == 0;
  if (user || std::strcmp(path, kPatchName) == 0) {
    // An overlong name is refused whole, so the row keeps its old name. The source list above has
    // no such length test and relies on the bounded copy.
    if (!Split(value, 2, &v) || !ParseDecimalIn(v.f[0], 1, US_PAIRS, &a) || !ShortName(v.f[1])) return NONE;
    SafeStrCopy(user ? UserSourceNames[a - 1] : PatchSourceNames[a - 1], v.f[1], US_NAME_LENGTH + 1);
    *index = a - 1;
    return user ? USER_NAME : PATCH_NAME;
  }
  if (std::strcmp(path, kAssignSet) == 0) {
    // A pair outside 1..300 is stored as an unassigned row rather than ignored: that is how the
    // server reports a row it emptied, which would otherwise keep showing its old pair.
    if (!Split(value, 2, &v) || !ParseDecimalIn(v.f[0], 1, US_PAIRS, &a) || !AnyNumber(v.f[1], &b)) return NONE;
    // "7,3" makes PatchTable[6] pair 3 with that pair's video and key as VkPairTable holds them
    // now; "7,0" leaves {0, 0, 0}. The sources are copied, not looked up when drawn, so the pairs
    // have to be stored before the rows that use them.
    PatchTableRow& row = PatchTable[a - 1];
    row = {b, 0, 0};
    if (b >= 1 && b <= US_PAIRS) {
      row.video = VkPairTable[b - 1].video;
      row.key = VkPairTable[b - 1].key;
    }
    *index = a - 1;
    return PATCH_ROW;
  }
  return NONE;
}

// Keeps selections valid as table indexes, since the pages index with them unchecked: -1 becomes 0
// and US_PAIRS becomes US_PAIRS - 1.
int32_t ClampRow(intptr_t row) {
  return row < 0 ? 0 : (row >= US_PAIRS ? US_PAIRS - 1 : static_cast<int32_t>(row));
}

// Opening and closing a page must pass the same array, so that each item added is also removed.
// The array length comes from the type, so a new item needs no count.
template <size_t N>
void Subscribe(bool on, const char* const (&items)[N]) {
  for (const char* item : items) Net_SendCommandF(on ? "add %s" : "remove %s", item);
}

// Asks once for the pairs and source names. Neither path is in a page's item array, so these pages
// do not add or remove them, but OnValue takes their values whenever they arrive.
void ReadSources() {
  Net_SendCommandF("%s %s", "read", kXptAssign);
  Net_SendCommandF("%s %s", "read", kSourceList);
}

constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kPanelText = 0xB4FFC8;
constexpr int32_t kFont = 3;

// Draws the short strokes that join the rows of two neighbouring lists, 22 pixels apart. The pages
// pass a y0 33 below the list's top and n equal to its visible rows: from 133, 13 strokes end at
// 133 + 22 * 12 = 397.
void ShortLines(int32_t x, int32_t y0, int32_t n) {
  for (int32_t i = 0; i < n; ++i) Draw_HLine(x, y0 + 22 * i, 20, kWhite);
}

// Title box above a patch name list. Both callers pass a y 17 pixels above their list: 192 for 209
// and 92 for 109.
void PatchTableBox(int32_t y) {
  Fill_Rect(100, y, 200, y + 13, kBlack);
  Draw_Text(105, y + 2, "Patch Table", kFont, kPanelText);
}

// Patch table lists: list `names` the row numbers and the patch table's user source names, list
// `rows` each row's pair with its sources.
void ShowPatchNameRow(int32_t list, int32_t r) { List_SetCell(list, 1, r, PatchSourceNames[r]); }
// Uses the same range test as OnValue, so a row stored with a pair outside the table shows blank
// cells instead of a number without sources.
void ShowPatchRow(int32_t list, int32_t r) {
  const PatchTableRow& p = PatchTable[r];
  if (p.pair >= 1 && p.pair <= US_PAIRS) {
    List_SetCell(list, 0, r, NumString(p.pair));
    List_SetCell(list, 1, r, UserSetup_SourceName(p.video));
    List_SetCell(list, 2, r, UserSetup_SourceName(p.key));
  } else {
    List_SetCell(list, 0, r, " ");
    List_SetCell(list, 1, r, "");
    List_SetCell(list, 2, r, "");
  }
}
// Writes all US_PAIRS rows, not just the visible ones; afterwards a reported value needs only its
// own row set again.
void FillPatchLists(int32_t names, int32_t rows) {
  for (int32_t r = 0; r < US_PAIRS; ++r) {
    List_SetCell(names, 0, r, NumString(r + 1));
    ShowPatchNameRow(names, r);
    ShowPatchRow(rows, r);
  }
}

// The V/K pair row of the User Source Name and Patch Table pages: both lists and knob 1 follow it.
void SetPairRow(int32_t row) {
  // The clamped row is stored first and then goes to both lists and the knob, whichever of them
  // the change came from, so the three cannot drift apart. Row 4 sets the knob to 5.
  UserSetupPairRow = ClampRow(row);
  List_SetCurrentRow(1, UserSetupPairRow);
  List_SetCurrentRow(2, UserSetupPairRow);
  NB_SetVar(1, UserSetupPairRow + 1);
}

}  // namespace

// Returns a pointer into SourceNameTable, not a copy, so its text changes when OnValue stores a
// new name. It is never null, which the "%s" formatting in DrawPairPanel depends on.
const char* UserSetup_SourceName(int32_t s) {
  // The pair table names sources by number; only 1..236 have a name.
  return s >= 1 && s <= US_SOURCES ? SourceNameTable[s - 1] : "";
}

// ---- User Source Name page --------------------------------------------------------------------------

namespace {

constexpr const char* kUsnItems[] = {kUserName};
constexpr const char kUsrSrcNamePath[] = "LOCAL@User Setup@Source Patch@User Source Name@Usr Src Name";
constexpr const char kApplyPath[] = "LOCAL@User Setup@Source Patch@User Source Name@Apply Patch Table";
// Identifies the open confirmation popup, 0 when there is none. It is set when the popup opens and
// cleared when that pane quits or the page closes.
int32_t g_apply_pane = 0;

void UsnShowPair(int32_t r) {
  List_SetCell(1, 1, r, UserSetup_SourceName(VkPairTable[r].video));
  List_SetCell(1, 2, r, UserSetup_SourceName(VkPairTable[r].key));
}

// Called with the keyboard box's text. The row is read now, not when the box was opened, and a
// null text is sent as an empty name. With row 4, "CAM" goes out as "#5,CAM"; UserSourceNames
// changes only when the server reports the name.
int32_t UserSourceNameAnswer(intptr_t text) {
  char name[US_NAME_LENGTH + 1];
  Str_CopyBounded(name, Text(text) ? Text(text) : "", sizeof name, US_NAME_LENGTH);
  Net_SendCommandF("put %s#%d,%s", kUserName, UserSetupPairRow + 1, name);
  return 0;
}

}  // namespace

int32_t UserSourceNamePage_Init(int32_t on) {
  // Closing returns 1 and opening returns 0. The popup identifier is dropped, so a popup answered
  // after the page has closed no longer starts the patch.
  if (!on) {
    Subscribe(false, kUsnItems);
    g_apply_pane = 0;
    return 1;
  }
  ReadSources();
  Subscribe(true, kUsnItems);
  for (int32_t r = 0; r < US_PAIRS; ++r) {
    List_SetCell(1, 0, r, NumString(r + 1));
    UsnShowPair(r);
    List_SetCell(2, 0, r, NumString(r + 1));
    List_SetCell(2, 1, r, UserSourceNames[r]);
  }
  // Selecting the remembered row again puts both lists and the knob on it.
  SetPairRow(UserSetupPairRow);
  ShortLines(310, 133, 13);
  Draw_TextClip(105, 80, 230, "Step 1 : Set the User Source Name", kFont, kWhite);
  Draw_TextClip(105, 420, 170, "Step 2 : Export to memory", kFont, kWhite);
  Screen_UpdateAll();
  return 0;
}

int32_t UserSourceNamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      // Skips items under LOCAL, the page's own button paths; presses are handled in LMSG_BTNSEL.
      if (!a || std::strstr(Text(a), "LOCAL")) break;
      int32_t r = 0;
      switch (OnValue(Text(a), Text(b), &r)) {
        case PAIR: UsnShowPair(r); List_Refresh(1); break;
        // Here r is a source index, not a row, and any number of pairs may use that source, so the
        // list is refreshed as a whole.
        case SOURCE: List_Refresh(1); break;
        case USER_NAME: List_SetCell(2, 1, r, UserSourceNames[r]); List_Refresh(2); break;
        default: break;
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1 || a == 2) SetPairRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) SetPairRow(static_cast<int32_t>(b) - 1);
      break;
    case LMSG_BTNSEL:
      if (a && std::strcmp(Text(a), kUsrSrcNamePath) == 0) {
        // The box starts with the selected row's current name, and its result comes back through
        // UserSourceNameAnswer.
        Box_Open(BOX_KEYBOARD, "User Source Name", BoxArg(UserSourceNames[UserSetupPairRow]),
                 BoxArg(UserSourceNameAnswer), US_NAME_LENGTH, 0);
      } else if (a && std::strcmp(Text(a), kApplyPath) == 0) {
        g_apply_pane = OpenConfirmPopup(
            "Apply Patch Table", 1,
            "The User Source Name will be changed\naccording to th Patch Table.\n\nContinue?");
      }
      break;
    case LMSG_PANEQUIT:
      // The test against 0 keeps a pane reported as 0 from matching "no popup open". Only result 1
      // sends the put; any other answer just forgets the popup.
      if (g_apply_pane != 0 && a == g_apply_pane) {
        g_apply_pane = 0;
        if (b == 1) Net_SendCommand("put User Setup@Source Patch@Apply Patch Table#true");
      }
      break;
    default: break;
  }
  return 0;
}

// ---- Patch Table page -------------------------------------------------------------------------------

namespace {

// kAssignSet has two uses: the server reports patch rows under it, and the Assign page puts to it.
constexpr const char* kPtItems[] = {kPatchName, kAssignSet};

}  // namespace

int32_t PatchTablePage_Init(int32_t on) {
  if (!on) {
    Subscribe(false, kPtItems);
    return 1;
  }
  // The read of the pairs goes out before the subscription, because OnValue copies a pair's
  // sources at the moment a patch row arrives.
  ReadSources();
  Subscribe(true, kPtItems);
  FillPatchLists(1, 2);
  SetPairRow(UserSetupPairRow);
  ShortLines(280, 242, 8);
  Draw_TextClip(105, 80, 310, "Step 1 : Import from memory (User Source Name)", kFont, kWhite);
  Draw_TextClip(105, 175, 175, "Step 2 : Set the Patch Table", kFont, kWhite);
  PatchTableBox(192);
  Draw_TextClip(105, 420, 290, "Step 3 : Load from memory (Effect / Snapshot)", kFont, kWhite);
  Screen_UpdateAll();
  return 0;
}

int32_t PatchTablePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      int32_t r = 0;
      switch (OnValue(Text(a), Text(b), &r)) {
        case PATCH_NAME: ShowPatchNameRow(1, r); List_Refresh(1); break;
        case PATCH_ROW: ShowPatchRow(2, r); List_Refresh(2); break;
        // Only list 2 shows source names; list 1 holds user source names, which a change of source
        // does not touch.
        case SOURCE: List_Refresh(2); break;
        default: break;
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1 || a == 2) SetPairRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) SetPairRow(static_cast<int32_t>(b) - 1);
      break;
    default: break;
  }
  return 0;
}

// ---- Patch Table Assign page ------------------------------------------------------------------------

namespace {

// OnValue has no branch for the last three items and returns NONE for them. The rows on screen
// change through kAssignSet reports alone.
constexpr const char* kPtaItems[] = {kPatchName, kAssignSet, kAssignDefault, kAssignInsert, kAssignDelete};
constexpr const char kSetPath[] = "LOCAL@User Setup@Source Patch@Patch Table Assign@Set";
constexpr const char kInsertPath[] = "LOCAL@User Setup@Source Patch@Patch Table Assign@Insert";
constexpr const char kDeletePath[] = "LOCAL@User Setup@Source Patch@Patch Table Assign@Delete";
constexpr const char kDefaultPath[] = "LOCAL@User Setup@Source Patch@Patch Table Assign@Default";

// Shows the selected pair's two sources above list 3, which has room for the video source only.
// The box is cleared first so that a shorter name leaves nothing of a longer one, and the same
// rectangle is then updated. The eight extra bytes hold "V: " or "K: " and the terminator.
void DrawPairPanel() {
  const VkPair& p = VkPairTable[UserSetupAssignPair];
  char text[US_NAME_LENGTH + 8];
  Fill_Rect(540, 76, 698, 105, kBlack);
  Draw_Text(545, 78, "V/K Pair", kFont, kPanelText);
  std::snprintf(text, sizeof text, "V: %s", UserSetup_SourceName(p.video));
  Draw_Text(600, 78, text, kFont, kPanelText);
  std::snprintf(text, sizeof text, "K: %s", UserSetup_SourceName(p.key));
  Draw_Text(600, 94, text, kFont, kPanelText);
  Screen_UpdateRect(540, 76, 698, 105);
}

void PtaShowPair(int32_t r) { List_SetCell(3, 1, r, UserSetup_SourceName(VkPairTable[r].video)); }

// Counterpart of SetPairRow for this page. It keeps a separate row, so moving here leaves the
// selection of the other two pages alone.
void PtaSetPatchRow(int32_t row) {
  UserSetupPatchRow = ClampRow(row);
  List_SetCurrentRow(1, UserSetupPatchRow);
  List_SetCurrentRow(2, UserSetupPatchRow);
  NB_SetVar(1, UserSetupPatchRow + 1);
}

// Despite its name, pair is a 0-based row. It must be stored before DrawPairPanel runs, which
// reads the global and takes no argument.
void PtaSetPair(int32_t pair) {
  UserSetupAssignPair = ClampRow(pair);
  List_SetCurrentRow(3, UserSetupAssignPair);
  NB_SetVar(2, UserSetupAssignPair + 1);
  DrawPairPanel();
}

bool Is(intptr_t a, const char* path) { return a && std::strcmp(Text(a), path) == 0; }

}  // namespace

int32_t PatchTableAssignPage_Init(int32_t on) {
  if (!on) {
    Subscribe(false, kPtaItems);
    return 1;
  }
  ReadSources();
  Subscribe(true, kPtaItems);
  FillPatchLists(1, 2);
  for (int32_t r = 0; r < US_PAIRS; ++r) {
    List_SetCell(3, 0, r, NumString(r + 1));
    PtaShowPair(r);
  }
  PtaSetPatchRow(UserSetupPatchRow);
  ShortLines(225, 142, 13);
  PatchTableBox(92);
  // Besides restoring the selection this draws the pair panel, which nothing else in the opening
  // does.
  PtaSetPair(UserSetupAssignPair);
  Blit_Surface(500, 200, Graphics_Image(IMG_hidariya));
  Screen_UpdateAll();
  return 0;
}

int32_t PatchTableAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      int32_t r = 0;
      switch (OnValue(Text(a), Text(b), &r)) {
        case PAIR:
          PtaShowPair(r);
          List_Refresh(3);
          // The panel shows one pair, so a change to any other needs only its list row.
          if (r == UserSetupAssignPair) DrawPairPanel();
          break;
        case PATCH_NAME: ShowPatchNameRow(1, r); List_Refresh(1); break;
        case PATCH_ROW: ShowPatchRow(2, r); List_Refresh(2); break;
        // A source name may stand in the patch rows, the pair list and the panel, so all three are
        // renewed.
        case SOURCE:
          List_Refresh(2);
          List_Refresh(3);
          DrawPairPanel();
          break;
        default: break;
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1 || a == 2) PtaSetPatchRow(static_cast<int32_t>(b));
      else if (a == 3) PtaSetPair(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) PtaSetPatchRow(static_cast<int32_t>(b) - 1);
      else if (a == 2) PtaSetPair(static_cast<int32_t>(b) - 1);
      break;
    case LMSG_BTNSEL:
      // Each put turns the 0-based selections into server numbers: row 4 and pair 11 make Set send
      // "#5,12". Insert sends US_PAIRS between the two, and Delete sends the row and US_PAIRS
      // without a pair. Default ignores the selection and sends 1 and US_PAIRS. PatchTable is not
      // altered here.
      if (Is(a, kSetPath))
        Net_SendCommandF("put %s#%d,%d", kAssignSet, UserSetupPatchRow + 1, UserSetupAssignPair + 1);
      else if (Is(a, kInsertPath))
        Net_SendCommandF("put %s#%d,%d,%d", kAssignInsert, UserSetupPatchRow + 1, US_PAIRS,
                         UserSetupAssignPair + 1);
      else if (Is(a, kDeletePath))
        Net_SendCommandF("put %s#%d,%d", kAssignDelete, UserSetupPatchRow + 1, US_PAIRS);
      else if (Is(a, kDefaultPath))
        Net_SendCommandF("put %s#%d,%d", kAssignDefault, 1, US_PAIRS);
      break;
    default: break;
  }
  return 0;
}
