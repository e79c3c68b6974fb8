// The Format Converter page (Engineering Setup > System > Format > Format Converter) and, on
// 1080P systems with the 4K up converter, its 4K Up Converter form: each switcher's converter
// formats chosen from popup lists that offer only what fits the system format.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"
#include "pages/setup_system/format_pages.h"

namespace {

constexpr int32_t kGroupButtons = 12;  // six per switcher: Input1-4 .. Input13-16, Output1-2, Output3-4

constexpr ButtonRecord Key(int32_t id, const char* label, const char* caption, int32_t type, int32_t x0, int32_t y0,
                           const char* item) {
  return {id, label, caption, type, x0, y0, x0 + 84, y0 + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}

#define FC_ITEM(SWR, GROUP) "LOCAL@Format@Format Converter@" SWR "@" GROUP " Format"
#define UP_ITEM(SWR, GROUP) "LOCAL@Format@4K Up Converter@" SWR "@" GROUP " Format"
#define GROUP_KEY(ITEM, ID, SWR, GROUP, LABEL, CAPTION, X, Y) \
  Key(ID, LABEL, SWR " " CAPTION, BT_JUMP_POPUP, X, Y, ITEM(SWR, GROUP) "#*")
#define INPUT_KEYS(ITEM, BASE, SWR, Y)                                                            \
  GROUP_KEY(ITEM, BASE + 17, SWR, "Input1-4", "Input1-4\nFormat", "FC Input", 112, Y),            \
      GROUP_KEY(ITEM, BASE + 18, SWR, "Input5-8", "Input5-8\nFormat", "FC Input", 210, Y),        \
      GROUP_KEY(ITEM, BASE + 19, SWR, "Input9-12", "Input9-12\nFormat", "FC Input", 308, Y),      \
      GROUP_KEY(ITEM, BASE + 20, SWR, "Input13-16", "Input13-16\nFormat", "FC Input", 406, Y)
#define OUTPUT_KEYS(BASE, SWR, Y)                                                                     \
  GROUP_KEY(FC_ITEM, BASE + 21, SWR, "Output1-2", "Output1-2\nFormat", "FC Output", 504, Y),          \
      GROUP_KEY(FC_ITEM, BASE + 22, SWR, "Output3-4", "Output3-4\nFormat", "FC Output", 602, Y)

// The group items in button index order (without their value).
constexpr const char* kFcItems[kGroupButtons] = {
    FC_ITEM("SWR1", "Input1-4"),  FC_ITEM("SWR1", "Input5-8"),   FC_ITEM("SWR1", "Input9-12"),
    FC_ITEM("SWR1", "Input13-16"), FC_ITEM("SWR1", "Output1-2"), FC_ITEM("SWR1", "Output3-4"),
    FC_ITEM("SWR2", "Input1-4"),  FC_ITEM("SWR2", "Input5-8"),   FC_ITEM("SWR2", "Input9-12"),
    FC_ITEM("SWR2", "Input13-16"), FC_ITEM("SWR2", "Output1-2"), FC_ITEM("SWR2", "Output3-4")};
constexpr const char* kUpItems[kGroupButtons] = {
    UP_ITEM("SWR1", "Input1-4"),  UP_ITEM("SWR1", "Input5-8"),   UP_ITEM("SWR1", "Input9-12"),
    UP_ITEM("SWR1", "Input13-16"), UP_ITEM("SWR1", "Output1-2"), UP_ITEM("SWR1", "Output3-4"),
    UP_ITEM("SWR2", "Input1-4"),  UP_ITEM("SWR2", "Input5-8"),   UP_ITEM("SWR2", "Input9-12"),
    UP_ITEM("SWR2", "Input13-16"), UP_ITEM("SWR2", "Output1-2"), UP_ITEM("SWR2", "Output3-4")};

}  // namespace

const ButtonRecord SystemFormatConverterButtons[] = {
#if SW_ME_COUNT == 5
    INPUT_KEYS(FC_ITEM, 0, "SWR1", 272), OUTPUT_KEYS(0, "SWR1", 272),
    INPUT_KEYS(FC_ITEM, 16, "SWR2", 360), OUTPUT_KEYS(16, "SWR2", 360),
#else
    GROUP_KEY(FC_ITEM, 17, "SWR1", "Input1-4", "Input1-4\nFormat", "FC Input", 112, 272),
    GROUP_KEY(FC_ITEM, 18, "SWR1", "Input5-8", "Input5-8\nFormat", "FC Input", 210, 272),
    Key(21, "Output1-2\nFormat", nullptr, BT_JUMP_POPUP, 504, 272, FC_ITEM("SWR1", "Output1-2") "#*"),
#endif
    Key(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@Format@Format Converter@Clear#*"),
    Key(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@Format@Format Converter@Execute#*"),
    {},
};

const ListRecord SystemFormatConverterLists[] = {
    {1, 2, 2, 100, 76, {"Device", "Signal Format"}, {54, 98}, {1, 999}, 0, 1, 1, 0, 0, 0},
    {2, 3, build::FourMe ? 3 : 6, 422, 76, {"FC", "", ""}, {78, 98, 98}, {1, 1, 999}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SystemFormatConverterPair = {SystemFormatConverterPage_Proc, SystemFormatConverterPage_Init};

#if SW_ME_COUNT == 5
const ButtonRecord SystemFormatConverter4kButtons[] = {
    INPUT_KEYS(UP_ITEM, 0, "SWR1", 272),
    INPUT_KEYS(UP_ITEM, 16, "SWR2", 360),
    Key(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@Format@4K Up Converter@Clear#*"),
    Key(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@Format@4K Up Converter@Execute#*"),
    {},
};
const ListRecord SystemFormatConverter4kLists[] = {
    {1, 2, 2, 100, 76, {"Device", "Signal Format"}, {54, 98}, {1, 999}, 0, 1, 1, 0, 0, 0},
    {2, 3, 4, 422, 76, {"FC", "", ""}, {78, 98, 98}, {1, 1, 999}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SystemFormatConverter4kPair = {SystemFormatConverter4kPage_Proc, SystemFormatConverter4kPage_Init};

#endif

namespace {

constexpr int32_t kBtnClear = 53, kBtnExecute = 54;
constexpr int32_t kSwitcher2Base = 16;
constexpr int32_t kFirstGroupButton = 17;
constexpr int32_t kFcListKind = build::FourMe ? 3 : 4;
constexpr int32_t kSignalListKind = 3;
constexpr int32_t kEightInputModel = build::FourMe ? 2048 : 1024;
constexpr const char* kGroupLabels[] = {"Input1-4", "Input5-8", "Input9-12", "Input13-16", "Output1-2", "Output3-4"};
constexpr const char* kNoBoard = "--";
// The keys of the converter lists.
constexpr int32_t kFcListKeys[] = {1, 2, 16, 17, 3, 4, 5, 6, 10, 11, 15};
constexpr int32_t kSignalListKeys[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15};
// The 4K form's list keeps the formats a 4K up converter takes.
constexpr int32_t kUpHiddenKeys[] = {8, 9, 2, 17, 1, 16, 10, 11, 15};
constexpr int32_t kUpKeys[] = {3, 4, 5, 6, 13, 14};
// At these system formats the converters run no format conversion.
constexpr const char* kNoConversion[] = {"1080PsF/23.98", "1080PsF/24", "1080P/50", "1080P/59.94"};

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

bool EightInputs() { return SetupTargetModelType == kEightInputModel; }
int32_t InputGroups() { return EightInputs() ? 2 : FORMAT_FC_INPUTS; }
bool IsInputGroup(int32_t i) { return i % 6 < FORMAT_FC_INPUTS; }

// What both forms keep: the table rows of the shown switchers (list row k = k-th switcher row)
// and the group button whose list is open.
struct Shown {
  int32_t rows[FORMAT_SWITCHERS];
  int32_t count;
  int32_t open_button;
};
Shown g_shown = {{}, 0, -1};

int32_t RowOfButton(int32_t i) {
  if (i < 0 || i >= kGroupButtons) return -1;
  const char* swr = i < 6 ? "SWR1" : "SWR2";
  for (int32_t k = 0; k < g_shown.count; ++k)
    if (Same(FormatEdited[g_shown.rows[k]].name, swr)) return g_shown.rows[k];
  return -1;
}

int32_t ButtonIndex(const char* const (&items)[kGroupButtons], const char* path) {
  for (int32_t i = 0; i < kGroupButtons; ++i)
    if (Same(items[i], path)) return i;
  return -1;
}

// The group labels of list 2 (without the board-2 inputs on the eight-input model) and list 1's
// switcher rows; the shown rows.
void ShowSwitchers(int32_t labels) {
  List_Clear(1);
  for (int32_t g = 0, row = 0; g < labels; ++g) {
    if (g >= 2 && g < FORMAT_FC_INPUTS && EightInputs()) continue;
    List_SetCell(2, 0, row++, kGroupLabels[g]);
  }
  g_shown.count = Format_SwitcherRows(g_shown.rows);
  for (int32_t k = 0; k < g_shown.count; ++k) {
    FormatRow& e = FormatEdited[g_shown.rows[k]];
    List_SetCell(1, 0, k, e.name);
    List_SetCell(1, 1, k, e.signal);
    List_SetColumnTitle(2, k + 1, e.name);
  }
}

int32_t BaseOf(int32_t row) { return Same(FormatEdited[row].name, "SWR1") ? 0 : kSwitcher2Base; }

void RefreshClearExecute() {
  if (EngSetup_PageLocked()) return;
  BT_SetInhibit(kBtnClear, FormatExecMode != FORMAT_EXEC_NONE ? 0 : 1);
  BT_SetInhibit(kBtnExecute, FormatExecMode != FORMAT_EXEC_NONE ? 0 : 1);
}

void HideBoard2Buttons() {
  if (!EightInputs()) return;
  for (int32_t id : {19, 20, 35, 36}) BT_SetHidden(id, 1);
}

// ---- Format Converter page ----

char* GroupOf(FormatRow& row, int32_t group) {
  return group < FORMAT_FC_INPUTS ? row.fc_in[group] : row.fc_out[group - FORMAT_FC_INPUTS];
}

// Only the formats that fit the system format can be chosen; an input group at the system format
// itself is chosen as "Frame\nDelay".
void OpenFcList(int32_t i) {
  const int32_t row = SystemFormatConverterPage_RowOfButton(i);
  if (row < 0) return;
  g_shown.open_button = i;
  FormatRow& e = FormatEdited[row];
  const bool input = IsInputGroup(i);
  const char* group = GroupOf(e, i % 6);
  int32_t p = input ? Format_FsListIndex(group) : Format_SignalListIndex(group);
  const int32_t delay_key = Format_FrameDelayKey(e.signal);
  if (input && delay_key != 0 && p == Format_SignalListIndex(e.signal)) p = FORMAT_KEY_FRAME_DELAY;
  FormatPopupId = OpenPopupList(kFcListKind, p);
  // An output takes no frame delay and no frame synchronizer: those keys are hidden.
  const auto input_only = [](int32_t key) { return key == FORMAT_KEY_FRAME_DELAY || key == 16 || key == 17; };
  const auto disable_unfit = [&](int32_t key) {
    if (!input && input_only(key)) {
      HidePopupButton(FormatPopupId, key);
      return;
    }
    bool fits = false;
    if (key == FORMAT_KEY_FRAME_DELAY) fits = input && delay_key != 0;
    else if (input) fits = Format_FcInputAllowed(e.signal, Format_KeyName(key)) && !Same(Format_KeyName(key), e.signal);
    else fits = Format_FcOutputAllowed(e.signal, Format_KeyName(key));
    if (!fits) DisablePopupButton(FormatPopupId, key);
  };
  if (build::FourMe)
    for (int32_t key : kSignalListKeys) disable_unfit(key);
  else
    for (int32_t key : kFcListKeys) disable_unfit(key);
}

void OnFcChosen(int32_t result, int32_t i) {
  const int32_t row = SystemFormatConverterPage_RowOfButton(i);
  if (result < 1 || row < 0) return;
  FormatRow& e = FormatEdited[row];
  if (result == FORMAT_KEY_FRAME_DELAY && Format_FrameDelayKey(e.signal) != 0) result = Format_FrameDelayKey(e.signal);
  const char* name = Format_KeyName(result);
  if (!name) return;
  SafeStrCopy(GroupOf(e, i % 6), name, FORMAT_TEXT_SIZE);
  SystemFormatConverterPage_MarkChanges();
}

void OnFcValue(const char* path, const char* value) {
  if (!path) return;
  if (!build::FourMe && Format_TakeFrameSync(path, value, FORMAT_FC_SYNC_PATH)) {
    SystemFormatConverterPage_MarkChanges();
  } else if (Format_TakeUnitValue(path, value, false)) {
    SystemFormatConverterPage_MarkChanges();
  } else if (const char* swr = Format_SwitcherOf(path, FORMAT_FC_PATH)) {
    Format_ParseFcFormat(swr, value);
    SystemFormatConverterPage_MarkChanges();
  } else if (!build::FourMe && (swr = Format_SwitcherOf(path, FORMAT_UPCONV_PATH)) != nullptr) {
    Format_ParseUpConverter(swr, value);
    FcFormat_RefreshExecute();
  }
}

void SendFcRequests(const char* word) {
  if (Same(word, "add")) {
    Format_ReadVideoFormats(false);
    Format_ReadReferences();
  }
  Format_SubscribeSwitchers(word, FORMAT_FC_PATH, false);
  if (build::FourMe) return;
  Format_SubscribeSwitchers(word, FORMAT_UPCONV_PATH, false);
  Format_SubscribeFrameSyncs(word, FORMAT_FC_PATH);
}

#if SW_ME_COUNT == 5
// ---- 4K Up Converter form ----

void OpenUpList(int32_t i) {
  const int32_t row = SystemFormatConverter4kPage_RowOfButton(i);
  if (row < 0) return;
  g_shown.open_button = i;
  if (!IsInputGroup(i)) return;
  const FormatRow& e = FormatEdited[row];
  FormatPopupId = OpenPopupList(kSignalListKind, Format_FsListIndex(e.up_conv[i % 6]));
  for (int32_t key : kUpHiddenKeys) HidePopupButton(FormatPopupId, key);
  for (int32_t key : kUpKeys)
    if (!Format_UpConvAllowed(e.signal, Format_KeyName(key))) DisablePopupButton(FormatPopupId, key);
}

void OnUpChosen(int32_t result, int32_t i) {
  const int32_t row = SystemFormatConverter4kPage_RowOfButton(i);
  if (result < 1 || row < 0 || !IsInputGroup(i)) return;
  const char* name = Format_KeyName(result);
  if (!name) return;
  SafeStrCopy(FormatEdited[row].up_conv[i % 6], name, FORMAT_TEXT_SIZE);
  FcFormat_RefreshExecute();
  SystemFormatConverter4kPage_RefreshButtons();
}

void OnUpValue(const char* path, const char* value) {
  if (!path) return;
  bool taken = Format_TakeFrameSync(path, value, FORMAT_UPCONV_SYNC_PATH) || Format_TakeUnitValue(path, value, false);
  if (!taken) {
    if (const char* swr = Format_SwitcherOf(path, FORMAT_UPCONV_PATH)) {
      Format_ParseUpConverter(swr, value);
      taken = true;
    }
  }
  if (!taken) return;
  FcFormat_RefreshExecute();
  SystemFormatConverter4kPage_RefreshButtons();
}

void SendUpRequests(const char* word) {
  if (Same(word, "add")) {
    Format_ReadVideoFormats(false);
    Format_ReadReferences();
  }
  Format_SubscribeSwitchers(word, FORMAT_UPCONV_PATH, true);
}

#endif

int32_t PopupAnswer(intptr_t a, intptr_t b, void (*chosen)(int32_t result, int32_t i)) {
  if (FormatPopupId == 0 || a != FormatPopupId) return 0;
  FormatPopupId = 0;
  chosen(static_cast<int32_t>(b), g_shown.open_button);
  return 0;
}

}  // namespace

// ---- Format Converter page -----------------------------------------------------------------------

int32_t SystemFormatConverterPage_RowOfButton(int32_t i) { return RowOfButton(i); }

int32_t SystemFormatConverterPage_MarkChanges() {
  int32_t signal_changes = 0, reference_changes = 0, fc_changes = 0;
  Format_MarkUnitRows(&signal_changes, &reference_changes);
  const int32_t inputs = InputGroups();
  for (int32_t k = 0; k < g_shown.count; ++k) {
    const FormatRow& e = FormatEdited[g_shown.rows[k]];
    const FormatRow& r = FormatReported[g_shown.rows[k]];
    const bool bb = e.reference[0] == 'B';
    for (int32_t g = 0; g < inputs + FORMAT_FC_OUTPUTS; ++g) {
      const bool input = g < inputs;
      const int32_t group = input ? g : FORMAT_FC_INPUTS + (g - inputs);
      const bool board = input ? Board_HasFc(group < 2 ? 1 : 2) != 0
                               : Board_HasFc(0) && (group == FORMAT_FC_INPUTS || Board_HasOut(2));
      uint8_t attr = 1;
      if (board) {
        const char* edited = input ? e.fc_in[group] : e.fc_out[group - FORMAT_FC_INPUTS];
        const char* reported = input ? r.fc_in[group] : r.fc_out[group - FORMAT_FC_INPUTS];
        const bool changed = !Same(edited, reported);
        fc_changes += changed;
        const bool fits = input ? Format_FcInputAllowed(e.signal, edited) : Format_FcOutputAllowed(e.signal, edited);
        attr = bb && fits ? (changed ? 3 : 0) : 1;
      }
      List_SetCellAttr(2, k + 1, g, attr);
    }
  }
  Format_SetExecClass(signal_changes, reference_changes, fc_changes, false);
  return SystemFormatConverterPage_RefreshButtons();
}

int32_t SystemFormatConverterPage_RefreshButtons() {
  const bool board2 = !EightInputs();
  for (int32_t base : {0, kSwitcher2Base})
    for (int32_t g = 0; g < 6; ++g)
      if (board2 || (g != 2 && g != 3)) BT_SetInhibit(base + kFirstGroupButton + g, 1);
  for (int32_t k = 0; k < g_shown.count; ++k) {
    const FormatRow& e = FormatEdited[g_shown.rows[k]];
    if (!std::strstr(e.name, "SWR")) continue;
    const int32_t base = BaseOf(g_shown.rows[k]) + kFirstGroupButton;
    bool converts = Board_HasFc(0) && e.reference[0] == 'B';
    for (const char* f : kNoConversion) converts = converts && !Same(e.signal, f);
    if (!converts) continue;
    const bool usable[6] = {Board_HasFc(1) != 0, Board_HasFc(1) != 0, board2 && Board_HasFc(2),
                            board2 && Board_HasFc(2), Board_HasOut(1) != 0, Board_HasOut(2) != 0};
    for (int32_t g = 0; g < 6; ++g)
      if (usable[g]) BT_SetInhibit(base + g, 0);
  }
  RefreshClearExecute();
  return 0;
}

int32_t SystemFormatConverterPage_Init(int32_t on) {
  if (!on) {
    SendFcRequests("remove");
    return 0;
  }
  SendFcRequests("add");
  Format_EnterPage(FORMAT_VIEW_SWITCHERS);
  Format_BuildRows(0);
  ShowSwitchers(FORMAT_FC_INPUTS + FORMAT_FC_OUTPUTS);
  const int32_t inputs = InputGroups();
  for (int32_t k = 0; k < g_shown.count; ++k) {
    FormatRow& e = FormatEdited[g_shown.rows[k]];
    for (int32_t g = 0; g < inputs; ++g) List_SetCell(2, k + 1, g, Board_HasFc(g < 2 ? 1 : 2) ? e.fc_in[g] : kNoBoard);
    List_SetCell(2, k + 1, inputs, Board_HasFc(0) ? e.fc_out[0] : kNoBoard);
    List_SetCell(2, k + 1, inputs + 1, Board_HasFc(0) && Board_HasOut(2) ? e.fc_out[1] : kNoBoard);
  }
  SystemFormatConverterPage_MarkChanges();
  if (EngSetup_PageLocked()) {
    BT_SetInhibit(kBtnClear, 1);
    BT_SetInhibit(kBtnExecute, 1);
  }
  HideBoard2Buttons();
  return 0;
}

int32_t SystemFormatConverterPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  switch (code) {
    case MSG_ITEM: OnFcValue(path, reinterpret_cast<const char*>(b)); break;
    case LMSG_BTNSEL:
      if (Same(path, "LOCAL@Format@Format Converter@Clear")) {
        Format_ClearEdits();
        SystemFormatConverterPage_MarkChanges();
      } else if (Same(path, "LOCAL@Format@Format Converter@Execute")) {
        Format_AskExecute();
      } else {
        OpenFcList(ButtonIndex(kFcItems, path));
      }
      break;
    case LMSG_PANEQUIT: PopupAnswer(a, b, OnFcChosen); break;
    default: break;
  }
  return 0;
}

// ---- 4K Up Converter form (swmenu5) --------------------------------------------------------------
#if SW_ME_COUNT == 5

int32_t SystemFormatConverter4kPage_RowOfButton(int32_t i) { return RowOfButton(i); }

int32_t SystemFormatConverter4kPage_RefreshButtons() {
  const bool board2 = !EightInputs();
  for (int32_t base : {0, kSwitcher2Base})
    for (int32_t g = 0; g < FORMAT_UPCONV_GROUPS; ++g)
      if (board2 || g < 2) BT_SetInhibit(base + kFirstGroupButton + g, 1);
  for (int32_t k = 0; k < g_shown.count; ++k) {
    if (!std::strstr(FormatEdited[g_shown.rows[k]].name, "SWR")) continue;
    const int32_t base = BaseOf(g_shown.rows[k]) + kFirstGroupButton;
    if (Format_HasFcAlt(1)) {
      BT_SetInhibit(base, 0);
      BT_SetInhibit(base + 1, 0);
    }
    if (board2 && Format_HasFcAlt(2)) {
      BT_SetInhibit(base + 2, 0);
      BT_SetInhibit(base + 3, 0);
    }
  }
  RefreshClearExecute();
  return 0;
}

int32_t SystemFormatConverter4kPage_Init(int32_t on) {
  if (!on) {
    SendUpRequests("remove");
    return 0;
  }
  SendUpRequests("add");
  Format_EnterPage(FORMAT_VIEW_SWITCHERS);
  Format_BuildRows(0);
  ShowSwitchers(FORMAT_UPCONV_GROUPS);
  const int32_t groups = InputGroups();
  for (int32_t k = 0; k < g_shown.count; ++k) {
    FormatRow& e = FormatEdited[g_shown.rows[k]];
    for (int32_t g = 0; g < groups; ++g)
      List_SetCell(2, k + 1, g, Format_HasFcAlt(g < 2 ? 1 : 2) ? e.up_conv[g] : kNoBoard);
  }
  FcFormat_RefreshExecute();
  SystemFormatConverter4kPage_RefreshButtons();
  if (EngSetup_PageLocked()) {
    BT_SetInhibit(kBtnClear, 1);
    BT_SetInhibit(kBtnExecute, 1);
  }
  HideBoard2Buttons();
  return 0;
}

int32_t SystemFormatConverter4kPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  switch (code) {
    case MSG_ITEM: OnUpValue(path, reinterpret_cast<const char*>(b)); break;
    case LMSG_BTNSEL:
      if (Same(path, "LOCAL@Format@4K Up Converter@Clear")) {
        Format_ClearEdits();
        FcFormat_RefreshExecute();
        SystemFormatConverter4kPage_RefreshButtons();
      } else if (Same(path, "LOCAL@Format@4K Up Converter@Execute")) {
        Format_AskExecute();
      } else {
        OpenUpList(ButtonIndex(kUpItems, path));
      }
      break;
    case LMSG_PANEQUIT: PopupAnswer(a, b, OnUpChosen); break;
    default: break;
  }
  return 0;
}
#endif
