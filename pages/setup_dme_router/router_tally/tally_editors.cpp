// The editors of the Router/Tally lists: Wiring New and Modify, Tally Enable New and Modify, Tally
// Copy New and Modify, and Parallel Tally Set. Each holds one entry in a buffer that its knobs and
// keys change; Execute sends one command and goes back to the list, whose rows the server resends.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Seven editor pages share one pattern: Init fills a file-level buffer, hands its text fields to
// the list cells and sets the knobs to match, and Proc then changes that buffer as knob and key
// messages arrive. Edits rewrite the text in place and call List_Refresh, so the cells are bound
// once per opening. Execute builds a "put" line from the buffer text, then sets RequestedPageId
// whether or not a line was sent. Proc relies on Init having run first, because the buffers
// outlive the page and would still hold the previous entry. The tables at the end supply the key
// paths and knob numbers that the Procs compare against.
constexpr uint32_t kWiringPage = 0x73630000, kEnablePage = 0x73640000, kCopyPage = 0x73650000,
                   kParallelPage = 0x73660000;
// Both the knob ranges and the clamping in the two New editors use this limit, so a range shifted
// by the code ends where the knobs end.
constexpr int32_t kAddressLast = 1024;

// An editor's number field: the decimal text of its knob value, cut to the field.
template <size_t N>
void PutNumber(char (&field)[N], int32_t value) {
  // N comes from the array type, so this takes real arrays only, not pointers. The tightest use is
  // the two-byte level of Parallel Tally Set, where the knob range 1 to 8 leaves room for one
  // digit and the terminator.
  std::snprintf(field, N, "%d", value);
}
// The leading number of a field for its knob (0 when it holds none).
int32_t NumberOf(const char* text) {
  int32_t n = 0;
  return Num_Read(nullptr, text, INT32_MIN, INT32_MAX, &n) ? n : 0;
}

// A locked editor greys its keys and offers no knobs.
void LockEditor(std::initializer_list<int32_t> buttons, int32_t knobs) {
  // Each Init calls this last, after its knobs are set. The button list must name every key the
  // page shows, and the count must equal the number of entries in the page's knob table, since one
  // table is popped per knob.
  if (!EngSetup_PageLocked()) return;
  SwButtons_Inhibit(buttons);
  for (int32_t k = 0; k < knobs; ++k) NB_PopTable();
}

// For a key message, a carries the path as text and b the value. The path passed in has no "#*"
// ending, although the button table writes the key with one.
bool IsExecute(uint32_t code, intptr_t a, const char* path) {
  return code == LMSG_BTNSEL && sw::Equals(sw::Text(a), path);
}

// ---- Wiring New -------------------------------------------------------------------------------

struct WiringNewBuffer {
  // Both ranges keep the same length: b - a equals e - d after every knob change. Init starts them
  // all at 1, and each branch of WiringNew_OnKnob restores the equality.
  int32_t a, b, l1;  // destination from, to, level
  int32_t d, e, l2;  // source from, to, level
  char text[2][3][6];
};
WiringNewBuffer g_wiring_new;

// Writes all six numbers to the cell text, then brings the knobs into line, because turning one
// knob can move values that belong to others. The turned knob is left out so it is not written
// while the operator is using it; 0 matches no knob, so Init sets all five.
void ShowWiringNew(int32_t turned) {
  WiringNewBuffer& w = g_wiring_new;
  const int32_t values[2][3] = {{w.a, w.b, w.l1}, {w.d, w.e, w.l2}};
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < 3; ++c) PutNumber(w.text[r][c], values[r][c]);
  List_Refresh(1);
  // Source To (w.e) is missing here because it has no knob. It follows from the source start and
  // the length of the destination range.
  const int32_t knobs[5] = {w.a, w.b, w.l1, w.d, w.l2};
  for (int32_t k = 1; k <= 5; ++k)
    if (k != turned) NB_SetVar(k, knobs[k - 1]);
}

void WiringNew_OnKnob(int32_t knob, int32_t v) {
  WiringNewBuffer& w = g_wiring_new;
  if (knob >= 1 && knob <= 3) {
    (knob == 1 ? w.a : knob == 2 ? w.b : w.l1) = v;
    // The range may not run backwards, so a knob that crosses the other end takes both with it.
    // With 5 to 9, turning From to 12 gives 12 to 12, and turning To to 3 gives 3 to 3.
    if (w.a > w.b) w.a = w.b = v;
    w.e = w.d + (w.b - w.a);
    // A source range pushed past the end slides back at full length. With destination 1 to 10 and
    // source From 1020, To would be 1029, so the source becomes 1015 to 1024. The length is at
    // most 1023, so From cannot drop below 1.
    if (w.e > kAddressLast) {
      w.e = kAddressLast;
      w.d = kAddressLast - (w.b - w.a);
    }
  } else if (knob == 4 || knob == 5) {
    if (knob == 4) {
      // This needs the old w.d to keep the length, so it must come before w.d is replaced. With
      // source 1 to 10 and v = 20, it gives 10 - 1 + 20 = 29, and the source becomes 20 to 29.
      w.e = w.e - w.d + v;
      w.d = v;
    } else {
      w.l2 = v;
    }
    // Both ends move back by the overshoot, which keeps the length: 1020 to 1029 becomes 1015 to
    // 1024. The destination stays as it is.
    if (w.e > kAddressLast) {
      w.d -= w.e - kAddressLast;
      w.e = kAddressLast;
    }
  } else {
    return;
  }
  ShowWiringNew(knob);
}

int32_t WiringNewPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_KNOBVAR) {
    WiringNew_OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b));
  } else if (IsExecute(code, a, "LOCAL@" RT_WIRING "@New@Execute")) {
    const WiringNewBuffer& w = g_wiring_new;
    // The command puts the source first, though the list shows the destination first. The
    // destination To is not sent, as it lies as far from its From as the source To does.
    Net_SendCommandF("put " RT_WIRING "@New#%s,%s,%s,%s,%s", w.text[1][0], w.text[1][1], w.text[1][2], w.text[0][0],
                     w.text[0][2]);
    RequestedPageId = kWiringPage;
  }
  return 0;
}
int32_t WiringNewPage_Init(int32_t on) {
  if (!on) return 1;
  WiringNewBuffer& w = g_wiring_new;
  w.a = w.b = w.l1 = w.d = w.e = w.l2 = 1;
  static const char* const kRows[2] = {"Destination", "Source"};
  for (int32_t r = 0; r < 2; ++r) {
    // The cells are bound before the text is filled; ShowWiringNew below writes the numbers and
    // refreshes the list.
    List_SetCell(1, 0, r, kRows[r]);
    for (int32_t c = 0; c < 3; ++c) List_SetCell(1, c + 1, r, w.text[r][c]);
  }
  ShowWiringNew(0);
  LockEditor({54}, 5);
  return 0;
}

// ---- Wiring Modify ----------------------------------------------------------------------------

// Destination address and level, source address and level; empty while no wiring row is current.
char g_wiring_modify[4][6];
// Set when the page opens and tested at Execute. The knobs can still fill the buffer when there is
// no row, so the text alone does not show whether there is an entry to change.
bool g_wiring_modify_row = false;

int32_t WiringModifyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_KNOBVAR && a >= 1 && a <= 4) {
    // Knobs 1 to 4 map straight to fields 0 to 3. The four values are independent here, so nothing
    // else has to be adjusted as in Wiring New.
    PutNumber(g_wiring_modify[a - 1], static_cast<int32_t>(b));
    List_Refresh(1);
  } else if (IsExecute(code, a, "LOCAL@" RT_WIRING "@Modify@Execute")) {
    // With no wiring row there is no entry to change.
    if (g_wiring_modify_row)
      Net_SendCommandF("put " RT_WIRING "@Modify#%s,%s,%s,%s", g_wiring_modify[2], g_wiring_modify[3],
                       g_wiring_modify[0], g_wiring_modify[1]);
    RequestedPageId = kWiringPage;
  }
  return 0;
}
int32_t WiringModifyPage_Init(int32_t on) {
  if (!on) return 1;
  std::memset(g_wiring_modify, 0, sizeof g_wiring_modify);
  const WiringRow* r = TallyTable_CurrentRow(WiringTable);
  g_wiring_modify_row = r != nullptr;
  if (r) {
    // The addresses are numbers in the row and the levels are text, hence the two ways of copying.
    // Working on copies leaves the table row unchanged while the operator edits.
    std::snprintf(g_wiring_modify[0], sizeof g_wiring_modify[0], "%u", r->destination_number);
    SafeStrCopy(g_wiring_modify[1], r->destination_level, sizeof g_wiring_modify[1]);
    std::snprintf(g_wiring_modify[2], sizeof g_wiring_modify[2], "%u", r->source_number);
    SafeStrCopy(g_wiring_modify[3], r->source_level, sizeof g_wiring_modify[3]);
  }
  static const char* const kRows[2] = {"Destination", "Source"};
  for (int32_t row = 0; row < 2; ++row) {
    List_SetCell(1, 0, row, kRows[row]);
    // Row 0 takes fields 0 and 1, and row 1 takes fields 2 and 3, so each row shows an address
    // followed by its level.
    List_SetCell(1, 1, row, g_wiring_modify[row * 2]);
    List_SetCell(1, 2, row, g_wiring_modify[row * 2 + 1]);
  }
  for (int32_t k = 1; k <= 4; ++k)
    if (r) NB_SetVar(k, NumberOf(g_wiring_modify[k - 1]));
  LockEditor({54}, 4);
  return 0;
}

// ---- Tally Enable New and Modify --------------------------------------------------------------

TallyEnableRow g_enable;
bool g_enable_modify_row = false;

// Has to follow every change to dcu or input_port: the last column shows the input field, while
// Execute sends the other two separately.
void RebuildInput() { TallyEnable_RebuildInput(g_enable); }

void PointEnableCells() {
  List_SetCell(1, 0, 0, g_enable.destination_address);
  List_SetCell(1, 1, 0, g_enable.level);
  List_SetCell(1, 2, 0, g_enable.tally_type);
  List_SetCell(1, 3, 0, g_enable.enable);
  List_SetCell(1, 4, 0, g_enable.input);
}

// The knobs, keys and Execute of both editors; editor is "New" or "Modify".
void TallyEnableEdit(uint32_t code, intptr_t a, intptr_t b, const char* editor) {
  char path[NET_LINE_SIZE];
  if (code == LMSG_KNOBVAR) {
    const int32_t v = static_cast<int32_t>(b);
    switch (a) {
      case 1: PutNumber(g_enable.destination_address, v); break;
      case 2: PutNumber(g_enable.level, v); break;
      case 3: SafeStrCopy(g_enable.tally_type, TallyType_Name(v), sizeof g_enable.tally_type); break;
      // Number 4 is skipped because the fourth column, Enable, is set by keys rather than by a
      // knob.
      case 5:
        PutNumber(g_enable.input_port, v);
        RebuildInput();
        break;
      default: return;
    }
    List_Refresh(1);
    return;
  }
  if (code != LMSG_BTNSEL) return;
  const char* value = sw::Text(b);
  std::snprintf(path, sizeof path, "LOCAL@" RT_ENABLE "@%s@Tally Enable", editor);
  if (sw::Equals(sw::Text(a), path)) {
    SafeStrCopy(g_enable.enable, value, sizeof g_enable.enable);
    List_Refresh(1);
    // The choice is posted on the key group's own path, in the same form Init uses to announce the
    // starting choice.
    Local_PostF("%s#%s", path, value);
    return;
  }
  std::snprintf(path, sizeof path, "LOCAL@" RT_ENABLE "@%s@Tally Input", editor);
  if (sw::Equals(sw::Text(a), path)) {
    // Drops the three letters before the number, so "DCU2" stores "2". A value shorter than four
    // characters has no number to take and leaves dcu as it was.
    if (std::strlen(value) >= 4) SafeStrCopy(g_enable.dcu, value + 3, sizeof g_enable.dcu);
    RebuildInput();
    List_Refresh(1);
    Local_PostF("%s#%s", path, value);
    return;
  }
  std::snprintf(path, sizeof path, "LOCAL@" RT_ENABLE "@%s@Execute", editor);
  if (!sw::Equals(sw::Text(a), path)) return;
  const TallyEnableRow& e = g_enable;
  // The first letter is enough to tell "New" from "Modify". Modify sends the row number ahead of
  // the same six fields and sends nothing if no row was current on opening; both then return to
  // the list.
  if (editor[0] == 'N') {
    Net_SendCommandF("put " RT_ENABLE "@New#%s,%s,%s,%s,%s,%s", e.destination_address, e.level, e.tally_type,
                     e.enable, e.dcu, e.input_port);
  } else if (g_enable_modify_row) {
    Net_SendCommandF("put " RT_ENABLE "@Modify#%s,%s,%s,%s,%s,%s,%s", e.no, e.destination_address, e.level,
                     e.tally_type, e.enable, e.dcu, e.input_port);
  }
  RequestedPageId = kEnablePage;
}

int32_t TallyEnableNewPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  TallyEnableEdit(code, a, b, "New");
  return 0;
}
int32_t TallyEnableNewPage_Init(int32_t on) {
  if (!on) return 1;
  g_enable = TallyEnableRow{};
  SafeStrCopy(g_enable.destination_address, "1", sizeof g_enable.destination_address);
  SafeStrCopy(g_enable.level, "1", sizeof g_enable.level);
  SafeStrCopy(g_enable.tally_type, "R1", sizeof g_enable.tally_type);
  SafeStrCopy(g_enable.enable, "Tally Input", sizeof g_enable.enable);
  SafeStrCopy(g_enable.dcu, "1", sizeof g_enable.dcu);
  SafeStrCopy(g_enable.input_port, "1", sizeof g_enable.input_port);
  RebuildInput();
  PointEnableCells();
  // These positions go with the defaults written above. The loop names 1, 2, 3 and 5 because this
  // editor has no knob 4.
  for (int32_t k : {1, 2, 3, 5}) NB_SetVar(k, 1);
  Local_Post("LOCAL@" RT_ENABLE "@New@Tally Enable#Tally Input");
  Local_Post("LOCAL@" RT_ENABLE "@New@Tally Input#DCU1");
  LockEditor({33, 34, 35, 49, 50, 54}, 4);
  return 0;
}

int32_t TallyEnableModifyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  TallyEnableEdit(code, a, b, "Modify");
  return 0;
}
int32_t TallyEnableModifyPage_Init(int32_t on) {
  if (!on) return 1;
  const TallyEnableRow* r = TallyTable_CurrentRow(TallyEnableTable);
  g_enable_modify_row = r != nullptr;
  // Copies the row, so edits stay in the buffer until Execute. With no current row the cells are
  // bound to a fresh row, and the knobs and key groups are not set.
  g_enable = r ? *r : TallyEnableRow{};
  if (r) RebuildInput();
  PointEnableCells();
  if (r) {
    NB_SetVar(1, NumberOf(g_enable.destination_address));
    NB_SetVar(2, NumberOf(g_enable.level));
    NB_SetVar(3, TallyType_Number(g_enable.tally_type));
    NB_SetVar(5, NumberOf(g_enable.input_port));
    Local_PostF("LOCAL@" RT_ENABLE "@Modify@Tally Enable#%s", g_enable.enable);
    Local_PostF("LOCAL@" RT_ENABLE "@Modify@Tally Input#DCU%s", g_enable.dcu);
  }
  LockEditor({33, 34, 35, 49, 50, 54}, 4);
  return 0;
}

// ---- Tally Copy New and Modify ----------------------------------------------------------------

struct TallyCopyNewBuffer {
  // As in Wiring New, both ranges keep one length, so b - a equals q - p after every knob change.
  // Here both To values have knobs, so either range can set the length.
  int32_t a, b;  // copy-from first, last
  int32_t p, q;  // copy-to first, last
  char text[2][2][6];
};
TallyCopyNewBuffer g_copy_new;

void ShowTallyCopyNew(int32_t turned) {
  TallyCopyNewBuffer& t = g_copy_new;
  const int32_t values[4] = {t.a, t.b, t.p, t.q};
  // Index i runs through from first, from last, to first, to last; i = 2 lands in text[1][0], the
  // first cell of the Copy To row.
  for (int32_t i = 0; i < 4; ++i) PutNumber(t.text[i / 2][i % 2], values[i]);
  List_Refresh(1);
  for (int32_t k = 1; k <= 4; ++k)
    if (k != turned) NB_SetVar(k, values[k - 1]);
}

void TallyCopyNew_OnKnob(int32_t knob, int32_t v) {
  TallyCopyNewBuffer& t = g_copy_new;
  if (knob == 1 || knob == 2) {
    (knob == 1 ? t.a : t.b) = v;
    if (t.a > t.b) t.a = t.b = v;
    // The Copy From range decides the length and the Copy To range follows. If that runs past the
    // end, it slides back whole: From 1 to 10 with a target start of 1020 gives 1015 to 1024.
    t.q = t.p + (t.b - t.a);
    if (t.q > kAddressLast) {
      t.q = kAddressLast;
      t.p = kAddressLast - (t.b - t.a);
    }
  } else if (knob == 3 || knob == 4) {
    if (knob == 3) {
      // Knob 3 moves the target range without changing its length, so the old t.p must be used
      // before it is overwritten. Knob 4 moves only the end and so changes the length.
      t.q = t.q - t.p + v;
      t.p = v;
    } else {
      t.q = v;
    }
    if (t.q > kAddressLast) {
      t.p -= t.q - kAddressLast;
      t.q = kAddressLast;
    }
    // Only knob 4 can bring this about: with a target of 5 to 9, turning To to 3 gives 3 to 3. It
    // must run before the new length is passed to the Copy From range below.
    if (t.p > t.q) t.p = t.q = v;
    // Now the target decides the length. With Copy From 1020 to 1020 and the target widened to 1
    // to 10, t.b would be 1029, so Copy From slides back to 1015 to 1024.
    t.b = t.a + (t.q - t.p);
    if (t.b > kAddressLast) {
      t.b = kAddressLast;
      t.a = kAddressLast - (t.q - t.p);
    }
  } else {
    return;
  }
  ShowTallyCopyNew(knob);
}

int32_t TallyCopyNewPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_KNOBVAR) {
    TallyCopyNew_OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b));
  } else if (IsExecute(code, a, "LOCAL@" RT_COPY "@New@Execute")) {
    const TallyCopyNewBuffer& t = g_copy_new;
    Net_SendCommandF("put " RT_COPY "@New#%s,%s,%s,%s", t.text[0][0], t.text[0][1], t.text[1][0], t.text[1][1]);
    RequestedPageId = kCopyPage;
  }
  return 0;
}
int32_t TallyCopyNewPage_Init(int32_t on) {
  if (!on) return 1;
  TallyCopyNewBuffer& t = g_copy_new;
  t.a = t.b = t.p = t.q = 1;
  static const char* const kRows[2] = {"Copy From", "Copy To"};
  for (int32_t r = 0; r < 2; ++r) {
    List_SetCell(1, 0, r, kRows[r]);
    for (int32_t c = 0; c < 2; ++c) List_SetCell(1, c + 1, r, t.text[r][c]);
  }
  ShowTallyCopyNew(0);
  LockEditor({54}, 4);
  return 0;
}

char g_copy_modify[2][6];  // copy-from and copy-to address; empty while no row is current
// Init reads the row through this pointer; Proc tests it only for null, to know whether the editor
// opened on an entry.
const TallyCopyRow* g_copy_modify_row = nullptr;

int32_t TallyCopyModifyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_KNOBVAR && (a == 1 || a == 2)) {
    PutNumber(g_copy_modify[a - 1], static_cast<int32_t>(b));
    List_Refresh(1);
  } else if (IsExecute(code, a, "LOCAL@" RT_COPY "@Modify@Execute")) {
    // The row number comes from the row that is current at this moment, while the addresses come
    // from the buffer. Nothing is sent unless there was a row on opening and there is one now.
    if (const TallyCopyRow* r = TallyTable_CurrentRow(TallyCopyTable); r && g_copy_modify_row)
      Net_SendCommandF("put " RT_COPY "@Modify#%s,%s,%s", r->no, g_copy_modify[0], g_copy_modify[1]);
    RequestedPageId = kCopyPage;
  }
  return 0;
}
int32_t TallyCopyModifyPage_Init(int32_t on) {
  if (!on) return 1;
  std::memset(g_copy_modify, 0, sizeof g_copy_modify);
  g_copy_modify_row = TallyTable_CurrentRow(TallyCopyTable);
  if (g_copy_modify_row) {
    SafeStrCopy(g_copy_modify[0], g_copy_modify_row->from_address, sizeof g_copy_modify[0]);
    SafeStrCopy(g_copy_modify[1], g_copy_modify_row->to_address, sizeof g_copy_modify[1]);
    NB_SetVar(1, NumberOf(g_copy_modify[0]));
    NB_SetVar(2, NumberOf(g_copy_modify[1]));
  }
  static const char* const kRows[2] = {"Copy From", "Copy To"};
  for (int32_t r = 0; r < 2; ++r) {
    List_SetCell(1, 0, r, kRows[r]);
    List_SetCell(1, 1, r, g_copy_modify[r]);
  }
  LockEditor({54}, 2);
  return 0;
}

// ---- Parallel Tally Set -----------------------------------------------------------------------

struct ParallelSetBuffer {
  // Device, slot and port say which output is being set and stay fixed while the page is open; the
  // knobs and keys change only the other four fields.
  char device[8];
  char slot[2];
  char port[3];
  char src_dest[8];
  char address[17];
  char level[2];
  char tally_type[4];
};
ParallelSetBuffer g_set;

// Init and the key handler both post through this, so the Src/Dest key group is told the same text
// that the list shows and Execute sends.
void PostSrcDest() { Local_PostF("LOCAL@" RT_PARALLEL "@Set@Src/Dest#%s", g_set.src_dest); }

int32_t ParallelTallySetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_KNOBVAR) {
    const int32_t v = static_cast<int32_t>(b);
    if (a == 1) PutNumber(g_set.address, v);
    else if (a == 2) PutNumber(g_set.level, v);
    else if (a == 3) SafeStrCopy(g_set.tally_type, TallyType_Name(v), sizeof g_set.tally_type);
    else return 0;
    // Address and level are in list 2 and the type is in list 3. List 1 shows the port, which no
    // knob changes, so it needs no refresh.
    List_Refresh(2);
    List_Refresh(3);
  } else if (code == LMSG_BTNSEL && sw::Equals(sw::Text(a), "LOCAL@" RT_PARALLEL "@Set@Src/Dest")) {
    SafeStrCopy(g_set.src_dest, sw::Text(b), sizeof g_set.src_dest);
    List_Refresh(2);
    PostSrcDest();
  } else if (IsExecute(code, a, "LOCAL@" RT_PARALLEL "@Set@Execute")) {
    // ParallelTally.dcu counts from 0 and the command from 1, so 0 is sent as 1, in step with the
    // DCU1 shown in the Device cell.
    Net_SendCommandF("put " RT_PARALLEL "@Set#%d,%s,%s,%s,%s,%s,%s", ParallelTally.dcu + 1, g_set.slot, g_set.port,
                     g_set.src_dest, g_set.address, g_set.level, g_set.tally_type);
    RequestedPageId = kParallelPage;
  }
  return 0;
}
int32_t ParallelTallySetPage_Init(int32_t on) {
  if (!on) return 1;
  const ParallelTallyRow& r = ParallelTally.rows[ParallelTally.dcu][ParallelTally.current];
  SafeStrCopy(g_set.device, ParallelTally.dcu == 1 ? "DCU2" : "DCU1", sizeof g_set.device);
  SafeStrCopy(g_set.slot, r.slot, sizeof g_set.slot);
  SafeStrCopy(g_set.port, r.port, sizeof g_set.port);
  // A port that has no setting yet gets usable starting values: Src, address 1, level 1 and type
  // R1. A level of "-" counts as unset too, so the level knob starts at 1 and not at the 0 that
  // NumberOf gives for text without a number.
  SafeStrCopy(g_set.src_dest, r.src_dest[0] ? r.src_dest : "Src", sizeof g_set.src_dest);
  SafeStrCopy(g_set.address, r.address[0] ? r.address : "1", sizeof g_set.address);
  SafeStrCopy(g_set.level, r.level[0] && r.level[0] != '-' ? r.level : "1", sizeof g_set.level);
  SafeStrCopy(g_set.tally_type, r.tally_type[0] ? r.tally_type : "R1", sizeof g_set.tally_type);
  static const char* const kPortRows[3] = {"Device", "Slot", "Output"};
  const char* const port_values[3] = {g_set.device, g_set.slot, g_set.port};
  static const char* const kSrcRows[3] = {"Src/Dest", "Address", "Level"};
  const char* const src_values[3] = {g_set.src_dest, g_set.address, g_set.level};
  for (int32_t row = 0; row < 3; ++row) {
    List_SetCell(1, 0, row, kPortRows[row]);
    List_SetCell(1, 1, row, port_values[row]);
    List_SetCell(2, 0, row, kSrcRows[row]);
    List_SetCell(2, 1, row, src_values[row]);
  }
  List_SetCell(3, 0, 0, "Type");
  List_SetCell(3, 1, 0, g_set.tally_type);
  NB_SetVar(1, NumberOf(g_set.address));
  NB_SetVar(2, NumberOf(g_set.level));
  NB_SetVar(3, TallyType_Number(g_set.tally_type));
  PostSrcDest();
  LockEditor({33, 34, 54}, 3);
  return 0;
}

}  // namespace

// ---- Descriptors --------------------------------------------------------------------------------

#define RT_EXECUTE(EDITOR) SwButton(54, BT_MOMENTARY, "Execute", nullptr, "LOCAL@" EDITOR "@Execute#*")

const ButtonRecord WiringNewButtons[] = {RT_EXECUTE(RT_WIRING "@New"), SW_BUTTONS_END};
// The record's four columns and two rows must agree with the cells Init binds: a caption and three
// numbers for each of Destination and Source.
const ListRecord WiringNewLists[] = {
    {1, 4, 2, 100, 76, {" ", "From", "To", "Level"}, {130, 90, 90, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 141,
     0},
    RT_LISTS_END,
};
// The first number in each record is what arrives as a in LMSG_KNOBVAR and what NB_SetVar takes.
// The panel names count from 0, so knob 1 is Knob0. An entry with number 0 ends the table.
const KnobRecord WiringNewKnobs[] = {
    {1, "Destination\n(From)", 16, 1, kAddressLast, "Panel@Common@Knob0", 10},
    {2, "Destination\n(To)", 16, 1, kAddressLast, "Panel@Common@Knob1", 10},
    {3, "Destination\n(Level)", 16, 1, 8, "Panel@Common@Knob2", 10},
    {4, "Source\n(From)", 16, 1, kAddressLast, "Panel@Common@Knob3", 10},
    {5, "Source\n(Level)", 16, 1, 8, "Panel@Common@Knob4", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyWiringNewPagePair = {WiringNewPage_Proc, WiringNewPage_Init};

const ButtonRecord WiringModifyButtons[] = {RT_EXECUTE(RT_WIRING "@Modify"), SW_BUTTONS_END};
const ListRecord WiringModifyLists[] = {
    {1, 3, 2, 100, 76, {" ", "Address", "Level"}, {130, 90, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 141, 0},
    RT_LISTS_END,
};
const KnobRecord WiringModifyKnobs[] = {
    {1, "Destination\n(Address)", 16, 1, kAddressLast, "Panel@Common@Knob0", 10},
    {2, "Destination\n(Level)", 16, 1, 8, "Panel@Common@Knob1", 10},
    {3, "Source\n(Address)", 16, 1, kAddressLast, "Panel@Common@Knob2", 10},
    {4, "Source\n(Level)", 16, 1, 8, "Panel@Common@Knob3", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyWiringModifyPagePair = {WiringModifyPage_Proc, WiringModifyPage_Init};

// The text after each "#" is what TallyEnableEdit stores or takes apart, so a changed key value
// must still suit it: the Tally Enable values go into the row as they are, and the Tally Input
// values need three letters before the number.
#define RT_ENABLE_BUTTONS(EDITOR)                                                                          \
  SwButton(33, BT_SELECT, "Enable", "Tally Enable", "LOCAL@" EDITOR "@Tally Enable#Enable"),               \
      SwButton(34, BT_SELECT, "Disable", "Tally Enable", "LOCAL@" EDITOR "@Tally Enable#Disable"),         \
      SwButton(35, BT_SELECT, "Tally Input", "Tally Enable", "LOCAL@" EDITOR "@Tally Enable#Tally Input"), \
      SwButton(49, BT_SELECT, "DCU1", "Tally Input", "LOCAL@" EDITOR "@Tally Input#DCU1"),                 \
      SwButton(50, BT_SELECT, "DCU2", "Tally Input", "LOCAL@" EDITOR "@Tally Input#DCU2"), RT_EXECUTE(EDITOR)

const ButtonRecord TallyEnableNewButtons[] = {RT_ENABLE_BUTTONS(RT_ENABLE "@New"), SW_BUTTONS_END};
const ButtonRecord TallyEnableModifyButtons[] = {RT_ENABLE_BUTTONS(RT_ENABLE "@Modify"), SW_BUTTONS_END};
// New and Modify use the same list and knob tables, as both edit g_enable through the same cells;
// only their button tables differ, since the key paths contain the editor name.
const ListRecord TallyEnableEditLists[] = {
    {1, 5, 1, 100, 76, {"Address", "Level", "Tally Type", "Enable", "Input #"}, {90, 60, 90, 110, 80},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 119, 0},
    RT_LISTS_END,
};
const KnobRecord TallyEnableEditKnobs[] = {
    {1, "Destination\nAddress", 16, 1, kAddressLast, "Panel@Common@Knob0", 10},
    {2, "Destination\nLevel", 16, 1, 8, "Panel@Common@Knob1", 10},
    {3, "Tally Type", 16, 1, TALLY_TYPES, "Panel@Common@Knob2", 10},
    {5, "Input Port", 16, 1, 102, "Panel@Common@Knob4", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyTallyEnableNewPagePair = {TallyEnableNewPage_Proc, TallyEnableNewPage_Init};
const PageProcPair RouterTallyTallyEnableModifyPagePair = {TallyEnableModifyPage_Proc, TallyEnableModifyPage_Init};

const ButtonRecord TallyCopyNewButtons[] = {RT_EXECUTE(RT_COPY "@New"), SW_BUTTONS_END};
const ListRecord TallyCopyNewLists[] = {
    {1, 3, 2, 100, 76, {" ", "From", "To"}, {130, 90, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 141, 0},
    RT_LISTS_END,
};
const KnobRecord TallyCopyNewKnobs[] = {
    {1, "Copy From\n(From)", 16, 1, kAddressLast, "Panel@Common@Knob0", 10},
    {2, "Copy From\n(To)", 16, 1, kAddressLast, "Panel@Common@Knob1", 10},
    {3, "Copy To\n(From)", 16, 1, kAddressLast, "Panel@Common@Knob2", 10},
    {4, "Copy To\n(To)", 16, 1, kAddressLast, "Panel@Common@Knob3", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyTallyCopyNewPagePair = {TallyCopyNewPage_Proc, TallyCopyNewPage_Init};

const ButtonRecord TallyCopyModifyButtons[] = {RT_EXECUTE(RT_COPY "@Modify"), SW_BUTTONS_END};
const ListRecord TallyCopyModifyLists[] = {
    {1, 2, 2, 100, 76, {" ", "Address"}, {130, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 141, 0},
    RT_LISTS_END,
};
const KnobRecord TallyCopyModifyKnobs[] = {
    {1, "Copy From", 16, 1, kAddressLast, "Panel@Common@Knob0", 10},
    {2, "Copy To", 16, 1, kAddressLast, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyTallyCopyModifyPagePair = {TallyCopyModifyPage_Proc, TallyCopyModifyPage_Init};

const ButtonRecord ParallelTallySetButtons[] = {
    SwButton(33, BT_SELECT, "Src", "Source / Destination", "LOCAL@" RT_PARALLEL "@Set@Src/Dest#Src"),
    SwButton(34, BT_SELECT, "Dest", "Source / Destination", "LOCAL@" RT_PARALLEL "@Set@Src/Dest#Dest"),
    RT_EXECUTE(RT_PARALLEL "@Set"),
    SW_BUTTONS_END,
};
// Three lists stand side by side: the fixed port, then the source or destination settings, then
// the type. Their numbers are the ones Init binds cells to and Proc refreshes.
const ListRecord ParallelTallySetLists[] = {
    {1, 2, 3, 100, 76, {"Port", " "}, {90, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 163, 0},
    {2, 2, 3, 300, 76, {"Src/Dest", " "}, {90, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 163, 0},
    {3, 2, 1, 500, 76, {"Tally Type", " "}, {90, 60}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 119, 0},
    RT_LISTS_END,
};
const KnobRecord ParallelTallySetKnobs[] = {
    {1, "Address", 16, 1, kAddressLast, "Panel@Common@Knob0", 10},
    {2, "Level", 16, 1, 8, "Panel@Common@Knob1", 10},
    {3, "Type", 16, 1, TALLY_TYPES, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyParallelTallySetPagePair = {ParallelTallySetPage_Proc, ParallelTallySetPage_Init};
