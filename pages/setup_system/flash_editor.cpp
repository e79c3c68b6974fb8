// The Flash Editor page: the byte table, Clear and the blocking Execute.
#include "pages/setup_system/flash_editor.h"

#include "core/build_config.h"

#if SW_ME_COUNT == 5

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_switcher/eng_switcher.h"

#define FLASH_EDITOR "Engineering Setup@System@System Config@Flash Editor"

FlashEditorRow FlashEditorRows[FLASH_EDITOR_ROWS];
int32_t FlashEditorReady = 0;
int32_t FlashEditorCurrent = 0;

namespace {

constexpr int32_t kBytes = FLASH_EDITOR_ROWS * FLASH_EDITOR_ROWS;
constexpr const char kRowPrefix[] = FLASH_EDITOR "@";
constexpr const char* kWait = "Wait a moment, please.";
constexpr int32_t kExecutePasses = 100, kExecuteFullAt = 50;
constexpr uint32_t kExecuteDelayMs = 99;
constexpr uint8_t kChanged = 3, kSame = 0;  // cell attributes: the alarm colour
constexpr int32_t kValueSize = 256;

}  // namespace

#define FLASH_EDITOR_TITLES                                                                          \
  {nullptr, "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "0A", "0B", "0C", "0D", "0E", \
   "0F"},                                                                                            \
      {50, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24},                           \
      {1, LIST_SEPARATOR_NONE}
const ListRecord FlashEditorLists[] = {
    {1, FLASH_EDITOR_ROWS + 1, FLASH_EDITOR_ROWS, 100, 76, FLASH_EDITOR_TITLES, 1, 1, 0, 76, 448, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#undef FLASH_EDITOR_TITLES
const ButtonRecord FlashEditorButtons[] = {
    {38, "Clear", nullptr, BT_MOMENTARY, 602, 360, 686, 425, BT_GENERIC, {"LOCAL@Flash Editor@Clear#*"}, KNOB_NONE, 0},
    {54, "Execute", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Flash Editor@Execute#*"}, KNOB_NONE,
     0},
    {},
};
const KnobRecord FlashEditorKnobs[] = {
    {1, "Address", 16, 0, kBytes - 1, "Panel@Common@Knob0", 10},
    {3, "Data", 16, 0, 255, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair FlashEditorPair = {FlashEditorPage_Proc, FlashEditorPage_Init};

namespace {

int32_t ByteValue(int32_t index) {
  const char* text = FlashEditorRows[index / FLASH_EDITOR_ROWS].edited[index % FLASH_EDITOR_ROWS];
  int32_t value = 0;
  // An empty text (no report yet) reads as 0, as the knob shows it.
  if (!text[0] || !Num_ReadHex("Flash Editor byte", text, 0, 255, &value)) return 0;
  return value;
}

void MarkChanges() {
  bool any = false;
  for (int32_t r = 0; r < FLASH_EDITOR_ROWS; ++r)
    for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) {
      const FlashEditorRow& row = FlashEditorRows[r];
      const bool differs = std::strncmp(row.edited[i], row.read[i], FLASH_EDITOR_BYTE_TEXT) != 0;
      any = any || differs;
      List_SetCellAttr(1, i + 1, r, differs ? kChanged : kSame);
    }
  List_Refresh(1);
  BT_SetValue("LOCAL@Flash Editor@Execute#*", any ? 1 : 0);
}

void SendRow(int32_t r, const char* const texts[FLASH_EDITOR_ROWS]) {
  char line[NET_LINE_SIZE];
  int32_t n = std::snprintf(line, sizeof line, "put %s%d#", kRowPrefix, r);
  for (int32_t i = 0; i < FLASH_EDITOR_ROWS && n > 0 && n < static_cast<int32_t>(sizeof line); ++i)
    n += std::snprintf(line + n, sizeof line - n, i ? ",%s" : "%s", texts[i]);
  Net_SendCommand(line);
}

void OnRowValue(const char* path, const char* value) {
  int32_t r = 0;
  if (!Num_Read("Flash Editor row", path + sizeof kRowPrefix - 1, 0, FLASH_EDITOR_ROWS - 1, &r)) return;
  char copy[kValueSize];
  char* parts[FLASH_EDITOR_ROWS];
  if (!listener::SplitExactly(value, copy, parts, FLASH_EDITOR_ROWS)) return;
  FlashEditorRow& row = FlashEditorRows[r];
  for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) {
    SafeStrCopy(row.edited[i], parts[i], FLASH_EDITOR_BYTE_TEXT);
    if (std::strcmp(row.read[i], "?") == 0) SafeStrCopy(row.read[i], parts[i], FLASH_EDITOR_BYTE_TEXT);
  }
  if (r == FlashEditorCurrent / FLASH_EDITOR_ROWS) NB_SetDispVar(3, ByteValue(FlashEditorCurrent));
  MarkChanges();
}

void SetByte(int32_t value) {
  if (value < 0 || value > 255) return;
  const int32_t r = FlashEditorCurrent / FLASH_EDITOR_ROWS;
  char replaced[FLASH_EDITOR_BYTE_TEXT];
  std::snprintf(replaced, sizeof replaced, "%02X", static_cast<unsigned>(value));
  const char* texts[FLASH_EDITOR_ROWS];
  for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) texts[i] = FlashEditorRows[r].edited[i];
  texts[FlashEditorCurrent % FLASH_EDITOR_ROWS] = replaced;
  SendRow(r, texts);
}

void Clear() {
  for (int32_t r = 0; r < FLASH_EDITOR_ROWS; ++r) {
    const char* texts[FLASH_EDITOR_ROWS];
    for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) texts[i] = FlashEditorRows[r].read[i];
    SendRow(r, texts);
  }
  for (FlashEditorRow& row : FlashEditorRows)
    for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) SafeStrCopy(row.edited[i], row.read[i], FLASH_EDITOR_BYTE_TEXT);
  MarkChanges();
}

void ExecuteStep(int32_t pass, void*) { Box_SetProgress(kWait, pass * 100 / kExecuteFullAt); }

void Execute() {
  Net_SendCommand("put Engineering Setup@System@System Config@Execute#true");
  Box_Open(BOX_PROGRESS, "Execute", BoxArg(kWait), 0, 0, 0);
  // The switcher writes its flash meanwhile; it gives no answer, so the whole wait runs.
  EngSetup_DrainWith({kExecutePasses, kExecuteDelayMs, false, nullptr, ExecuteStep, nullptr});
  Box_Close();
  for (FlashEditorRow& row : FlashEditorRows)
    for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) SafeStrCopy(row.read[i], row.edited[i], FLASH_EDITOR_BYTE_TEXT);
  MarkChanges();
}

void ShowCurrent() {
  NB_SetVar(1, FlashEditorCurrent);
  NB_SetVar(3, ByteValue(FlashEditorCurrent));
}

void Subscribe(const char* word) {
  for (int32_t r = 0; r < FLASH_EDITOR_ROWS; ++r) Net_SendCommandF("%s %s%d", word, kRowPrefix, r);
}

}  // namespace

int32_t FlashEditorPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  if (!FlashEditorReady) {
    FlashEditorReady = 1;
    for (FlashEditorRow& row : FlashEditorRows)
      for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) {
        row.edited[i][0] = '\0';
        SafeStrCopy(row.read[i], "?", FLASH_EDITOR_BYTE_TEXT);
      }
  }
  for (int32_t r = 0; r < FLASH_EDITOR_ROWS; ++r) {
    FlashEditorRow& row = FlashEditorRows[r];
    std::snprintf(row.address, sizeof row.address, "%04X", static_cast<unsigned>(r * FLASH_EDITOR_ROWS));
    List_SetCell(1, 0, r, row.address);
    for (int32_t i = 0; i < FLASH_EDITOR_ROWS; ++i) List_SetCell(1, i + 1, r, row.edited[i]);
  }
  MarkChanges();
  ShowCurrent();
  List_SetCurrentColumn(1, FlashEditorCurrent % FLASH_EDITOR_ROWS + 1);
  List_SetCurrentRow(1, FlashEditorCurrent / FLASH_EDITOR_ROWS);
  return 0;
}

int32_t FlashEditorPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (std::strncmp(sw::Text(a), kRowPrefix, sizeof kRowPrefix - 1) == 0) OnRowValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL: {
      if (a != 1 || b < 0 || b >= FLASH_EDITOR_ROWS) break;
      // The address column holds no byte.
      const int32_t column = List_GetCurrentColumn(1);
      if (column < 1 || column > FLASH_EDITOR_ROWS) break;
      FlashEditorCurrent = static_cast<int32_t>(b) * FLASH_EDITOR_ROWS + column - 1;
      ShowCurrent();
      break;
    }
    case LMSG_BTNSEL: {
      const char* path = sw::Text(a);
      if (std::strncmp(path, "LOCAL@Flash Editor@Clear", 24) == 0) Clear();
      else if (std::strncmp(path, "LOCAL@Flash Editor@Execute", 26) == 0) Execute();
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 0 && b < kBytes) {
        FlashEditorCurrent = static_cast<int32_t>(b);
        List_SetCurrentColumn(1, FlashEditorCurrent % FLASH_EDITOR_ROWS + 1);
        List_SetCurrentRow(1, FlashEditorCurrent / FLASH_EDITOR_ROWS);
        NB_SetVar(3, ByteValue(FlashEditorCurrent));
      } else if (a == 3) {
        SetByte(static_cast<int32_t>(b));
      }
      break;
    default: break;
  }
  return 0;
}

#endif  // SW_ME_COUNT == 5
