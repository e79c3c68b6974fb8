// The AUX Signal Format page: its list, buttons and knob, then the page code with the outputs'
// formats, the source tables and Execute.
#include "pages/setup_system/aux_signal_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"

AuxFormatPage AuxFormat;

const ListRecord AuxSignalFormatLists[] = {
    {1, 4, 15, 100, 76, {"Out#", "Output", "AUX Signal Format", nullptr}, {130, 150, 150, 0},
     {1, 1, LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord AuxSignalFormatButtons[] = {
    EngSetup_Button(49, "59.94Hz", "AUX Signal Format", BT_SELECT, 112, 448,
                    "LOCAL@Engineering Setup@System@Format@AUX Signal Format#59.94Hz"),
    EngSetup_Button(50, "59.94Hz(2x)", "AUX Signal Format", BT_SELECT, 210, 448,
                    "LOCAL@Engineering Setup@System@Format@AUX Signal Format#59.94Hz(2x)"),
    // The item paths of Clear and Execute are the system's own, "Forma" included.
    EngSetup_Button(53, "Clear", nullptr, BT_MOMENTARY, 504, 448,
                    "LOCAL@Engineering Setup@System@Format@AUX Signal Forma@Clear#*"),
    EngSetup_Button(54, "Execute", nullptr, BT_MOMENTARY, 602, 448,
                    "LOCAL@Engineering Setup@System@Format@AUX Signal Forma@Execute#*"),
    {},
};
// A page knob: its turns reach the page code, which moves the row.
const KnobRecord AuxSignalFormatKnobs[] = {
    {1, "Output No", 16, 1, AUX_FORMAT_OUTPUTS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair AuxSignalFormatPair = {SystemAuxSignalFormatPage_Proc, SystemAuxSignalFormatPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr const char* kSignalFormatItem = "Engineering Setup@Switcher@Output@Signal Format";
constexpr const char* kSourceItem = "Engineering Setup@Switcher@Output@Source";
constexpr const char* kAssignItem = "Engineering Setup@Switcher@Output@Assign";
constexpr const char* kFormatButtons = "LOCAL@Engineering Setup@System@Format@AUX Signal Format";
constexpr const char* kClearItem = "LOCAL@Engineering Setup@System@Format@AUX Signal Forma@Clear";
constexpr const char* kExecuteItem = "LOCAL@Engineering Setup@System@Format@AUX Signal Forma@Execute";
constexpr const char* kDoubleRate = "59.94Hz(2x)";
constexpr const char* k5994 = "59.94Hz";
constexpr const char* k2997 = "29.97Hz";
constexpr const char* kNone = "--";
constexpr const char* kRebootText = "This operation will cause the system to\nreboot.\n\nContinue?";
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kKnob = 1;
constexpr int32_t kBtnNormal = 49, kBtnDouble = 50, kBtnClear = 53, kBtnExecute = 54;
constexpr int32_t kNameColumn = 1, kFormatColumn = 2;
constexpr uint8_t kNormal = 0, kGrey = 1, kChanged = 3;
constexpr int32_t kSourceFields = 3, kAssignFields = 3;
constexpr int32_t kSecondTable = 9;
// The Execute wait: 300 x (send the queue, wait 9 ms).
constexpr int32_t kExecutePasses = 300;
constexpr uint32_t kExecutePassMs = 9;
// The 3D re-entry sources by source number (entry index + 1) of the first table; model 512 has
// them lower.
constexpr int32_t kReEntryFirst = 31, kReEntryLast = 46;
constexpr int32_t kReEntryFirst512 = 23, kReEntryLast512 = 38;
// The preview sources of each bank (P/P, M/E-1 .. M/E-4): codes first .. first + 5, 256 apart,
// and the name they carry; a bank running Multi Program 2 names them as its first preview.
constexpr int32_t kPreviewCodeFirst = 2080, kPreviewCodes = 6, kPreviewBankStep = 256;
constexpr const char* kPreviewNames[] = {"P/P PVW", "M/E-1 PVW", "M/E-2 PVW", "M/E-3 PVW", "M/E-4 PVW"};
constexpr const char* kDmeMonitorName = "DME Monitor Video";
constexpr size_t kDmeMonitorChars = 11;  // "DME Monitor"

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return text && std::strncmp(text, head, std::strlen(head)) == 0; }
const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

// The normal rate's text: at 1080PsF the frame rate (swmenu4 has no such form).
const char* NormalText() { return !build::FourMe && SwrFormat == FORMAT_1080PSF ? k2997 : k5994; }

// Double rate is offered at 1080i (and at 1080PsF in swmenu5) of 29.97 frames outside 3D mode.
bool FormatsOffered() {
  const bool format = SwrFormat == FORMAT_1080I || (!build::FourMe && SwrFormat == FORMAT_1080PSF);
  return format && std::fabs(SwrFrameRate - 29.97) < 1e-6 && ThreeDMode != 1;
}

struct Fields {
  char text[NET_LINE_SIZE];
  char* part[4];
  int32_t count;
};
int32_t Split(const char* value, Fields* f, int32_t fields) {
  Copy(f->text, value);
  f->count = Split_Commas(f->text, f->part, fields + 1);
  return f->count;
}

uint32_t TableOf(const char* field) {
  int32_t n = 0;
  return Num_Read(nullptr, field, kSecondTable, kSecondTable, &n) ? 1u : 0u;
}

AuxFormatSource* FindSource(uint32_t table, const char* code) {
  for (int32_t i = 0; i < AuxFormat.source_count[table]; ++i)
    if (Same(AuxFormat.sources[table][i].code, code)) return &AuxFormat.sources[table][i];
  return nullptr;
}

// A source's name as this page shows it.
void NameSource(AuxFormatSource& s, uint32_t table, const char* name) {
  SafeStrCopy(s.name, name, AUX_FORMAT_NAME_CHARS + 1);
  int32_t code = 0;
  if (Num_Read(nullptr, s.code, 0, INT32_MAX, &code)) {
    for (int32_t bank = 0; bank < static_cast<int32_t>(sizeof kPreviewNames / sizeof kPreviewNames[0]); ++bank) {
      const int32_t first = kPreviewCodeFirst + bank * kPreviewBankStep;
      if (code >= first && code < first + kPreviewCodes && IsMp2OnMe(bank) == 1 && Same(s.name, kPreviewNames[bank]))
        SafeStrCat(s.name, "1", sizeof s.name);
    }
  }
  if (ThreeDMode == 1 && table == 0 && Same(s.name, kDmeMonitorName)) s.name[kDmeMonitorChars] = '\0';
}

void ShowName(int32_t output, const char* name) {
  AuxFormatOutput& o = AuxFormat.outputs[output];
  Copy(o.name, name);
  List_SetCell(1, kNameColumn, output, o.name);
}

void SetFormat(int32_t output, bool double_rate) {
  AuxFormatOutput& o = AuxFormat.outputs[output];
  const char* text = double_rate ? kDoubleRate : NormalText();
  if (Same(o.edited, o.current)) Copy(o.edited, text);
  Copy(o.current, text);
  if (double_rate) std::snprintf(o.number, sizeof o.number, "%-2d (59.94Hz(2x))", output + 1);
  else std::snprintf(o.number, sizeof o.number, "%-2d", output + 1);
}

void ResetOutputs() {
  for (int32_t i = 0; i < AUX_FORMAT_OUTPUTS; ++i) {
    AuxFormatOutput& o = AuxFormat.outputs[i];
    o = AuxFormatOutput{};
    std::snprintf(o.number, sizeof o.number, "%-2d", i + 1);
    Copy(o.code, "0");
    List_SetCell(1, 0, i, o.number);
    List_SetCell(1, kNameColumn, i, o.name);
    List_SetCell(1, kFormatColumn, i, o.edited);
  }
}

void SendItems(const char* word) {
  for (const char* item : {kSignalFormatItem, kSourceItem, kAssignItem}) Net_SendCommandF("%s %s", word, item);
}

void SetCurrent(int32_t output) {
  AuxFormat.current = output;
  AuxFormat_RefreshButtons();
}

int32_t OnExecuteYes(intptr_t) { return AuxFormat_Execute(); }

}  // namespace

int32_t AuxFormat_3dState(int32_t output) {
  if (ThreeDMode != 1 || output < 0 || output >= AUX_FORMAT_OUTPUTS) return 0;
  int32_t state = 0;
  const bool low = SetupTargetModelType == 512;
  const int32_t first = low ? kReEntryFirst512 : kReEntryFirst, last = low ? kReEntryLast512 : kReEntryLast;
  for (int32_t n = first; n <= last && n <= AuxFormat.source_count[0]; ++n)
    if (Same(AuxFormat.outputs[output].code, AuxFormat.sources[0][n - 1].code)) state = 1;
  // The other eye of a pair, whatever its source.
  const int32_t i = output;
  if (CcrConfigPairing == 21) {
    if (i == 21 || i == 23 || i == 45 || i == 47 || (i >= 24 && i <= 43)) state = 2;
  } else if (i % 2 == 1) {
    state = 2;
  }
  return state;
}

int32_t AuxFormat_TakeSignalFormat(const char* value) {
  if (!value) return -1;
  const size_t length = std::strlen(value);
  int32_t kept = 0;
  for (int32_t i = 0; i < AUX_FORMAT_OUTPUTS; ++i) {
    const size_t at = static_cast<size_t>(2 * i);
    // The value carries a digit for each output: anything else there reports no rate for that
    // output, which keeps its state.
    if (at >= length || value[at] < '0' || value[at] > '9') {
      ++kept;
      continue;
    }
    SetFormat(i, value[at] != '0');
  }
  if (kept > 0)
    Log(5, kLogCategory, "AUX Signal Format: %d output(s) without a digit in [%.*s] keep their format",
        static_cast<int>(kept), 120, value);
  AuxFormat_MarkChanges();
  return 0;
}

int32_t AuxFormat_TakeSource(const char* value) {
  if (Same(value, "KILL")) {
    AuxFormat.source_count[0] = AuxFormat.source_count[1] = 0;
    return 0;
  }
  Fields f;
  if (Split(value, &f, kSourceFields) != kSourceFields) return -1;
  const uint32_t table = TableOf(f.part[2]);
  char code[AUX_FORMAT_CODE_SIZE];
  Copy(code, f.part[0]);
  AuxFormatSource* s = FindSource(table, code);
  if (!s) {
    int32_t& count = AuxFormat.source_count[table];
    if (count >= AUX_FORMAT_SOURCES) {
      Log(5, kLogCategory, "AUX Signal Format: source table %u is full, source %s dropped", table + 1, code);
      return -1;
    }
    s = &AuxFormat.sources[table][count++];
    Copy(s->code, code);
  }
  NameSource(*s, table, f.part[1]);
  for (int32_t i = 0; i < AUX_FORMAT_OUTPUTS; ++i) {
    const AuxFormatOutput& o = AuxFormat.outputs[i];
    if (o.table != table || !Same(o.code, s->code)) continue;
    ShowName(i, AuxFormat_3dState(i) == 2 ? kNone : s->name);
  }
  List_Refresh(1);
  return 0;
}

int32_t AuxFormat_TakeAssign(const char* value) {
  Fields f;
  if (Split(value, &f, kAssignFields) != kAssignFields) return -1;
  int32_t n = 0;
  if (!Num_Read("AUX Signal Format output", f.part[0], 1, AUX_FORMAT_OUTPUTS, &n)) return -1;
  const int32_t i = n - 1;
  AuxFormatOutput& o = AuxFormat.outputs[i];
  Copy(o.code, f.part[1]);
  o.table = TableOf(f.part[2]);
  const AuxFormatSource* s = FindSource(o.table, o.code);
  ShowName(i, s ? s->name : "");
  if (ThreeDMode == 1) {
    const int32_t state = AuxFormat_3dState(i);
    if (state == 2) {
      Copy(o.code, "0");
      ShowName(i, kNone);
    }
    List_SetRowAttr(1, i, state != 0 ? kGrey : kNormal);
  }
  List_Refresh(1);
  return 0;
}

int32_t AuxFormat_RefreshButtons() {
  const AuxFormatOutput& o = AuxFormat.outputs[AuxFormat.current];
  EngSetup_Deliver(kFormatButtons, o.edited, !Same(o.edited, o.current));
  if (!EngSetup_PageLocked()) {
    const int32_t grey = AuxFormat.changed ? 0 : 1;
    BT_SetInhibit(kBtnClear, grey);
    BT_SetInhibit(kBtnExecute, grey);
  }
  return 0;
}

int32_t AuxFormat_MarkChanges() {
  AuxFormat.changed = 0;
  for (int32_t i = 0; i < AUX_FORMAT_OUTPUTS; ++i) {
    const AuxFormatOutput& o = AuxFormat.outputs[i];
    const bool changed = !Same(o.edited, o.current);
    List_SetCellAttr(1, kFormatColumn, i, changed ? kChanged : kNormal);
    if (changed) AuxFormat.changed = 1;
  }
  List_Refresh(1);
  return AuxFormat_RefreshButtons();
}

int32_t AuxFormat_SetGroup(const char* format) {
  if (!format) return -1;
  const int32_t first = AuxFormat.current / AUX_FORMAT_GROUP * AUX_FORMAT_GROUP;
  for (int32_t i = first; i < first + AUX_FORMAT_GROUP; ++i) Copy(AuxFormat.outputs[i].edited, format);
  return AuxFormat_MarkChanges();
}

int32_t AuxFormat_AskExecute() {
  if (!AuxFormat.changed) return 1;
  Page_Redraw();
  return Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(kRebootText), BoxArg(OnExecuteYes), 0);
}

int32_t AuxFormat_Execute() {
  InitPopup_Open(0);
  EngSetup_Drain(kExecutePasses, kExecutePassMs);
  char line[NET_LINE_SIZE];
  SafeStrCopy(line, "put Engineering Setup@Switcher@Output@Signal Format#", sizeof line);
  for (const AuxFormatOutput& o : AuxFormat.outputs) SafeStrCat(line, Same(o.edited, kDoubleRate) ? "1," : "0,", sizeof line);
  return Net_SendCommand(line);
}

int32_t SystemAuxSignalFormatPage_Init(int32_t on) {
  if (!on) {
    SendItems("remove");
    return 1;
  }
  AuxFormat.changed = 0;
  SendItems("add");
  ResetOutputs();
  AuxFormat.source_count[0] = AuxFormat.source_count[1] = 0;
  AuxFormat.current = 0;
  NB_SetRange(kKnob, 1, AUX_FORMAT_OUTPUTS);
  NB_SetVar(kKnob, 1);
  List_SetCurrentRow(1, 0);
  // Button 49 names the normal rate; rebinding it forgets its lit state, so the refresh follows.
  char normal_item[NET_LINE_SIZE];
  std::snprintf(normal_item, sizeof normal_item, "%s#%s", kFormatButtons, NormalText());
  BT_SetLabel(kBtnNormal, NormalText());
  BT_ChangeItem(kBtnNormal, 0, normal_item);
  AuxFormat_RefreshButtons();
  if (EngSetup_PageLocked()) BT_SetInhibit(kBtnExecute, 1);
  if (!FormatsOffered()) {
    BT_SetInhibit(kBtnNormal, 1);
    BT_SetInhibit(kBtnDouble, 1);
  }
  return 0;
}

int32_t SystemAuxSignalFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (Begins(Text(a), kSignalFormatItem)) AuxFormat_TakeSignalFormat(Text(b));
      else if (Same(Text(a), kSourceItem)) AuxFormat_TakeSource(Text(b));
      else if (Same(Text(a), kAssignItem)) AuxFormat_TakeAssign(Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < AUX_FORMAT_OUTPUTS) {
        SetCurrent(static_cast<int32_t>(b));
        NB_SetVar(kKnob, b + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob && b >= 1 && b <= AUX_FORMAT_OUTPUTS) {
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        SetCurrent(static_cast<int32_t>(b - 1));
      }
      break;
    case LMSG_BTNSEL:
      if (Same(Text(a), kFormatButtons)) AuxFormat_SetGroup(Text(b));
      else if (Same(Text(a), kClearItem)) {
        for (AuxFormatOutput& o : AuxFormat.outputs) Copy(o.edited, o.current);
        AuxFormat_MarkChanges();
      } else if (Same(Text(a), kExecuteItem)) {
        AuxFormat_AskExecute();
      }
      break;
    default: break;
  }
  return 0;
}
