// The M/E Split page: the edited split of the mix boards, the server's preview of the logical M/Es
// it gives, and Execute.
#include "pages/setup_system/me_split.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"

uint32_t SYS_LogicalMeChanged = 0;
MeSplitEdit MeSplitEdits[ME_SPLIT_BOARDS];

namespace {

constexpr const char* kSetItem = "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split Set";
#define ME_SPLIT_CLEAR "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split@Clear"
#define ME_SPLIT_EXECUTE "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split@Execute"
constexpr const char* kClearItem = ME_SPLIT_CLEAR;
constexpr const char* kExecuteItem = ME_SPLIT_EXECUTE;
constexpr const char* kSplitItem = "Engineering Setup@System@Install@Unit Config@M/E Split";

// Board b's key k (ids 16b + k), its item's value 10b + k.
#define ME_SPLIT_SET "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split Set#"
constexpr ButtonRecord Board(int32_t b, int32_t k, const char* label, const char* group, const char* item) {
  return EngSetup_Button(16 * b + k, label, group, BT_TOGGLE, 112 + 98 * (k - 1), 188 + 84 * b, item);
}
}  // namespace

const ListRecord MeSplitLists[] = {
    {1, 9, 3, 100, 76, {"MIX Board ", "M/E Split", "Logical ", "M/E", "", "", "", "", ""},
     {100, 90, 50, 50, 50, 50, 50, 50, 100}, {LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 1, 76, 160, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord MeSplitButtons[] = {
    Board(0, 1, "1ME", "M/E Split (1st Board)", ME_SPLIT_SET "1"),
    Board(0, 2, "2ME", "M/E Split (1st Board)", ME_SPLIT_SET "2"),
    Board(0, 3, "3ME", "M/E Split (1st Board)", ME_SPLIT_SET "3"),
    Board(0, 4, "4ME", "M/E Split (1st Board)", ME_SPLIT_SET "4"),
    Board(0, 5, "Disable", "M/E Split (1st Board)", ME_SPLIT_SET "5"),
    Board(1, 1, "1ME", "M/E Split (2nd Board)", ME_SPLIT_SET "11"),
    Board(1, 2, "2ME", "M/E Split (2nd Board)", ME_SPLIT_SET "12"),
    Board(1, 3, "3ME", "M/E Split (2nd Board)", ME_SPLIT_SET "13"),
    Board(1, 4, "4ME", "M/E Split (2nd Board)", ME_SPLIT_SET "14"),
    Board(1, 5, "Disable", "M/E Split (2nd Board)", ME_SPLIT_SET "15"),
    Board(2, 1, "1ME", "M/E Split (3rd Board)", ME_SPLIT_SET "21"),
    Board(2, 2, "2ME", "M/E Split (3rd Board)", ME_SPLIT_SET "22"),
    Board(2, 3, "3ME", "M/E Split (3rd Board)", ME_SPLIT_SET "23"),
    Board(2, 4, "4ME", "M/E Split (3rd Board)", ME_SPLIT_SET "24"),
    Board(2, 5, "Disable", "M/E Split (3rd Board)", ME_SPLIT_SET "25"),
    EngSetup_GridButton(52, "Clear", nullptr, BT_MOMENTARY, ME_SPLIT_CLEAR "#*"),
    EngSetup_GridButton(53, "Execute", nullptr, BT_MOMENTARY, ME_SPLIT_EXECUTE "#*"),
    EngSetup_GridButton(54, "Logical M/E\nAssign", nullptr, BT_JUMP, "#73310005"),
    {},
};
const PageProcPair MeSplitPair = {SystemMeSplitPage_Proc, SystemMeSplitPage_Init};

namespace {

constexpr int32_t kBtnClear = 52, kBtnExecute = 53, kBtnLogicalMe = 54;
constexpr int32_t kDisable = 255;
constexpr int32_t kMaskChars = build::FourMe ? 5 : 6;
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kDrainPasses = 100;
constexpr uint32_t kDrainMs = 9;
const char* const kBoardNames[ME_SPLIT_SHOWN_BOARDS] = {"1st (Slot 9)", "2nd (Slot 6)", "3rd (Slot 5)"};
const char* const kLogicalNames[6] = {"P/P", "M/E1", "M/E2", "M/E3", "M/E4", "M/E5"};

struct PageState {
  bool first_entry = true;
  int32_t signal_position = -1;
  bool preview_received = false;
  int32_t confirm_pane = 0;
};
PageState g_page;

const char* ValueText(int32_t v) {
  switch (v) {
    case 1: return "1ME";
    case 2: return "2ME";
    case 3: return "3ME";
    case 4: return "4ME";
    case kDisable: return "Disable";
    default: return "--";
  }
}
int32_t ButtonOf(int32_t board, int32_t value) { return 16 * board + (value == kDisable ? 5 : value); }
const MeSplitRow& Current(int32_t b) { return MeSplitConfig.row[b]; }

void TakeCurrent(int32_t b) {
  MeSplitEdits[b].value = Current(b).split;
  SafeStrCopy(MeSplitEdits[b].mask, Current(b).assign, sizeof MeSplitEdits[b].mask);
}

void SendSplit(const char* kind, bool edited) {
  int32_t v[ME_SPLIT_BOARDS];
  for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b) v[b] = edited ? MeSplitEdits[b].value : Current(b).split;
  Net_SendCommandF("put %s#%s,%d,%d,%d,%d,%d", kSplitItem, kind, v[0], v[1], v[2], v[3], v[4]);
}

void GreyLocked() {
  if (!EngSetup_PageLocked()) return;
  for (int32_t b = 0; b < ME_SPLIT_SHOWN_BOARDS; ++b)
    for (int32_t k = 1; k <= 5; ++k) BT_SetInhibit(16 * b + k, 1);
  for (int32_t id : {kBtnClear, kBtnExecute, kBtnLogicalMe}) BT_SetInhibit(id, 1);
}

void EmptyGrid() {
  List_Clear(1);
  for (int32_t b = 0; b < ME_SPLIT_SHOWN_BOARDS; ++b) {
    List_SetCell(1, 0, b, kBoardNames[b]);
    for (int32_t c = 1; c < 9; ++c) List_SetCell(1, c, b, "");
    List_SetRowAttr(1, b, 0);
    for (int32_t k = 1; k <= 5; ++k) BT_SetState(16 * b + k, BT_STATE_OFF);
  }
  if (Swr_HasFunction31()) {
    for (int32_t b = 0; b < ME_SPLIT_SHOWN_BOARDS; ++b)
      for (int32_t k = 1; k <= 5; ++k) BT_SetInhibit(16 * b + k, 1);
    BT_SetInhibit(kBtnClear, 1);
    BT_SetInhibit(kBtnExecute, 1);
  }
  List_Refresh(1);
}

void DrawFromEdits() {
  EmptyGrid();
  for (int32_t b = 0; b < ME_SPLIT_SHOWN_BOARDS; ++b) {
    const MeSplitEdit& e = MeSplitEdits[b];
    List_SetCell(1, 1, b, ValueText(e.value));
    const bool none = e.value == 0;
    for (int32_t k = 1; k <= 5; ++k) BT_SetInhibit(16 * b + k, none ? 1 : 0);
    if (!none && (e.value == kDisable || (e.value >= 1 && e.value <= 4))) BT_SetState(ButtonOf(b, e.value), BT_STATE_ON);
    if (!none && e.value != kDisable)
      for (int32_t j = 0; j < kMaskChars && e.mask[j]; ++j)
        if (e.mask[j] == '1') List_SetCell(1, 2 + j, b, kLogicalNames[j]);
    if (std::strncmp(Current(b).assign, e.mask, 6) != 0) {
      List_SetRowAttr(1, b, 3);
      List_SetCellAttr(1, 0, b, 0);
    }
  }
  GreyLocked();
  List_Refresh(1);
}

void OnPreview(const char* value) {
  char buffer[256];
  SafeStrCopy(buffer, value, sizeof buffer);
  char* f[12] = {};
  if (Split_Commas(buffer, f, 12) != 11) return;
  for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b) SafeStrCopy(MeSplitEdits[b].mask, f[6 + b], sizeof MeSplitEdits[b].mask);
  g_page.preview_received = true;
}

void OnSet(const char* value) {
  int32_t v = 0;
  if (!Num_Read("M/E Split Set", value, 1, 25, &v)) return;
  const int32_t b = v / 10, k = v % 10;
  if (b >= ME_SPLIT_SHOWN_BOARDS || k < 1 || k > 5) return;
  if (BT_IsOn(16 * b + k)) return;
  for (MeSplitEdit& e : MeSplitEdits) {
    if ((k == 3 || k == 4) && e.value != 0) e.value = kDisable;
    else if ((k == 1 || k == 2) && (e.value == 3 || e.value == 4)) e.value = 1;
  }
  MeSplitEdits[b].value = k == 5 ? kDisable : k;
  for (int32_t s = 0; s < ME_SPLIT_SHOWN_BOARDS; ++s) {
    const MeSplitEdit& e = MeSplitEdits[s];
    for (int32_t n = 1; n <= 5; ++n) BT_SetState(16 * s + n, BT_STATE_OFF);
    if (e.value == kDisable || (e.value >= 1 && e.value <= 4)) BT_SetState(ButtonOf(s, e.value), BT_STATE_ON);
    if (s != b && e.value == Current(s).split) {
      List_SetCell(1, 1, s, ValueText(Current(s).split));
      List_SetCellAttr(1, 1, s, 0);
    } else {
      List_SetCell(1, 1, s, ValueText(e.value));
      List_SetCellAttr(1, 1, s, 3);
    }
    if (e.value == kDisable)
      for (int32_t c = 2; c < 8; ++c) List_SetCell(1, c, s, "");
  }
  List_Refresh(1);
  SendSplit("pre", true);
}

void OnClear() {
  for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b) MeSplitEdits[b].value = Current(b).split;
  EmptyGrid();
  SendSplit("pre", false);
}

void OnExecute() {
  for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b) {
    if (MeSplitEdits[b].value == Current(b).split) continue;
    g_page.confirm_pane =
        OpenConfirmPopup("M/E Split", kAlertIcon, "This operation will cause the system to\nreboot.\n\nContinue?");
    return;
  }
}

void OnExecuteConfirmed() {
  InitPopup_Open(0);
  SendSplit("normal", true);
  EngSetup_Drain(kDrainPasses, kDrainMs);
}

bool Same(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }

}  // namespace

int32_t SystemMeSplitPage_Init(int32_t on) {
  if (!on) return 0;
  Net_SendCommandF("read %s", kSplitItem);
  bool changed = false;
  if (SYS_SignalListPosition != g_page.signal_position) {
    g_page.signal_position = SYS_SignalListPosition;
    changed = true;
  }
  if (g_page.first_entry || SYS_LogicalMeChanged || changed) {
    for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b) TakeCurrent(b);
    g_page.first_entry = false;
    SYS_LogicalMeChanged = 0;
  }
  for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b)
    if (MeSplitEdits[b].value == 0 || Current(b).split == 0) TakeCurrent(b);
  g_page.preview_received = false;
  g_page.confirm_pane = 0;
  EmptyGrid();
  SendSplit("pre", true);
  GreyLocked();
  return 0;
}

int32_t SystemMeSplitPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = reinterpret_cast<const char*>(b);
  switch (code) {
    case MSG_ITEM:
      if (Same(path, kSplitItem) && value && std::strstr(value, "pre")) OnPreview(value);
      break;
    case MSG_TICK: {
      if (g_page.preview_received) {
        g_page.preview_received = false;
        DrawFromEdits();
      }
      // A page jump, usable under the setup lock too: only a split of three or four M/Es keeps
      // the logical assignment from being changed.
      const auto three_or_four = [](int32_t v) { return v == 3 || v == 4; };
      const bool grey = three_or_four(MeSplitConfig.mode) || three_or_four(Current(1).split) ||
                        three_or_four(Current(2).split);
      BT_SetInhibit(kBtnLogicalMe, grey ? 1 : 0);
      break;
    }
    case LMSG_BTNSEL:
      if (!path || EngSetup_PageLocked()) break;
      if (Same(path, kSetItem)) OnSet(value);
      else if (Same(path, kClearItem)) OnClear();
      else if (Same(path, kExecuteItem)) OnExecute();
      break;
    case LMSG_PANEQUIT:
      if (a != 0 && a == g_page.confirm_pane) {
        g_page.confirm_pane = 0;
        if (b == 1) OnExecuteConfirmed();
      }
      break;
    default: break;
  }
  return 0;
}
