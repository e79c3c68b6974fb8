// What the Format pages send: Execute by the class of pending change (the whole format set, the FC
// settings, the references or the 4K up-converter settings), and the 3D and 4K mode switches.
#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/startup_commands.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/format_model.h"

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kAlertIcon = 1;
// The blocking drain before a rebooting send: 300 x (send the queue, wait 9 ms), about 2.7 s.
constexpr int32_t kDrainPasses = 300;
constexpr uint32_t kDrainPassMs = 9;
// Between the reference puts and their reads.
constexpr uint32_t kReferenceSettleMs = 1000;

constexpr const char* kSwitcherUnits[] = {"SWR1", "SWR2"};
constexpr const char* kDmeUnits[] = {"DME1", "DME2", "DME3", "DME4"};

bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// Switcher and DME rows are matched by the first four characters of their names.
template <size_t N>
bool RowIsOneOf(int32_t row, const char* const (&units)[N]) {
  for (const char* u : units)
    if (std::strncmp(FormatEdited[row].name, u, 4) == 0) return true;
  return false;
}
bool IsSwitcherRow(int32_t row) { return RowIsOneOf(row, kSwitcherUnits); }
bool IsDmeRow(int32_t row) { return RowIsOneOf(row, kDmeUnits); }
bool IsSwitcherOrDmeRow(int32_t row) { return IsSwitcherRow(row) || IsDmeRow(row); }


// The row's unit prefix; 0, logged, for a row whose switcher is no longer active (it left while the
// page was shown): no prefix addresses that switcher any more, and a line with none would land on
// no unit, so its own items are not sent.
int32_t PrefixOf(int32_t row) {
  const int32_t prefix = Format_UnitPrefix(FormatEdited[row].name);
  if (prefix == 0)
    Log(5, kLogCategory, "Format: %s is no active switcher, its own items are not sent", FormatEdited[row].name);
  return prefix;
}

// The size, rate, scan and frame-synchronizer bit of the four input groups (FC or 4K), two names
// at a time.
constexpr int32_t kInputGroups = 4;
static_assert(FORMAT_FC_INPUTS == kInputGroups && FORMAT_UPCONV_GROUPS == kInputGroups, "two pairs of groups");
struct GroupCodes {
  int32_t c[kInputGroups][4];
};
void PairCodes(const char* a, const char* b, int32_t (&ca)[4], int32_t (&cb)[4]) {
  Format_NamesToCodes(a, b, &ca[0], &ca[1], &ca[2], &ca[3], &cb[0], &cb[1], &cb[2], &cb[3]);
}
GroupCodes CodesOf(const char (&names)[kInputGroups][FORMAT_TEXT_SIZE]) {
  GroupCodes g{};
  PairCodes(names[0], names[1], g.c[0], g.c[1]);
  PairCodes(names[2], names[3], g.c[2], g.c[3]);
  return g;
}
struct OutputCodes {
  int32_t size[FORMAT_FC_OUTPUTS], rate[FORMAT_FC_OUTPUTS], scan[FORMAT_FC_OUTPUTS];
};
OutputCodes OutputCodesOf(const FormatRow& e) {
  OutputCodes o{};
  Format_NamePairToTriples(e.fc_out[0], e.fc_out[1], &o.size[0], &o.rate[0], &o.scan[0], &o.size[1], &o.rate[1],
                           &o.scan[1]);
  return o;
}

void SendUpConverter(int32_t prefix, const FormatRow& e) {
  const GroupCodes u = CodesOf(e.up_conv);
  const auto& c = u.c;
  Net_SendCommandF(
      "put %d@Engineering Setup@Switcher@Input@4K Adjust@4K Signal Format#%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", prefix,
      c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1], c[2][2], c[3][0], c[3][1], c[3][2]);
}

void SendFcFormat(const FormatRow& e) {
  const GroupCodes g = CodesOf(e.fc_in);
  const auto& in = g.c;
  const OutputCodes o = OutputCodesOf(e);
  const FormatCodeTriple s = Format_NameToTriple(e.signal);
  Net_SendCommandF(
      "put Engineering Setup@System@Format@FC Format@%s#%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
      e.name, in[0][0], in[0][1], in[0][2], in[1][0], in[1][1], in[1][2], in[2][0], in[2][1], in[2][2], in[3][0],
      in[3][1], in[3][2], o.size[0], o.rate[0], o.scan[0], o.size[1], o.rate[1], o.scan[1], s.size, s.rate, s.scan);
}

void SendFcAdjust(int32_t prefix, const FormatRow& e) {
  const GroupCodes g = CodesOf(e.fc_in);
  const auto& in = g.c;
  Net_SendCommandF(
      "put %d@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", prefix,
      in[0][0], in[0][1], in[0][2], in[1][0], in[1][1], in[1][2], in[2][0], in[2][1], in[2][2], in[3][0], in[3][1],
      in[3][2]);
  const OutputCodes o = OutputCodesOf(e);
  Net_SendCommandF("put %d@Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format#%d,%d,%d,%d,%d,%d", prefix,
                   o.size[0], o.rate[0], o.scan[0], o.size[1], o.rate[1], o.scan[1]);
}

// The four channels of an FC input group synchronize while its format is an "(FS)" form.
void SendFrameSyncs(int32_t prefix, const FormatRow& e) {
  const GroupCodes g = CodesOf(e.fc_in);
  for (int32_t ch = 0; ch < FORMAT_FS_CHANNELS; ++ch)
    Net_SendCommandF("put %d@Engineering Setup@System@Format@FC Format@Frame Synchronizer@%d#%s", prefix, ch,
                     g.c[ch / 4][3] ? "true" : "false");
}

int32_t OwnPanel() { return OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0; }

// A single switcher of the large models runs "Single Proc", with "3G" for a 1080P system format.
void SendOperationMode(const FormatRow& e) {
  const bool large = SwrModelType == 512 || SwrModelType == (build::FourMe ? 2048 : 1024);
  if (!large || (!build::FourMe && PanelAssign[OwnPanel()].second != 0)) return;
  Net_SendCommandF("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#%s", OwnPanelNumber,
                   std::strstr(e.signal, "1080P/") ? "Single Proc 3G" : "Single Proc");
}

void SendAll(int32_t mode) {
  Format_StartRebootingSend();
  for (int32_t row = 0; row < FormatRowCount; ++row) {
    const FormatRow& e = FormatEdited[row];
    if (Format_IsOwnPanelRow(row)) {
      Format_SendPanelVideoFormat();
    } else if (IsSwitcherRow(row)) {
      Format_SendReference(row);
      const int32_t prefix = PrefixOf(row);
      if (!build::FourMe && prefix && (mode == FORMAT_EXEC_ALL_UPCONV || Format_HasFcAlt(0)))
        SendUpConverter(prefix, e);
      SendFcFormat(e);
      if (!build::FourMe && prefix) SendFrameSyncs(prefix, e);
      if (Begins(e.name, "SWR1")) SendOperationMode(e);
    } else if (IsDmeRow(row)) {
      Format_SendReference(row);
      Format_SendVideoFormat(row);
    }
  }
}

void SendFcOnly() {
  Format_StartRebootingSend();
  for (int32_t row = 0; row < FormatRowCount; ++row) {
    if (!IsSwitcherRow(row)) continue;
    const int32_t prefix = PrefixOf(row);
    if (!prefix) continue;
    SendFcAdjust(prefix, FormatEdited[row]);
    if (!build::FourMe) SendFrameSyncs(prefix, FormatEdited[row]);
    if (Format_HasFcAlt(0)) SendUpConverter(prefix, FormatEdited[row]);
  }
}

void SendUpConvOnly() {
  Format_StartRebootingSend();
  for (int32_t row = 0; row < FormatRowCount; ++row) {
    if (!IsSwitcherRow(row)) continue;
    const int32_t prefix = PrefixOf(row);
    if (prefix) SendUpConverter(prefix, FormatEdited[row]);
  }
}

}  // namespace

void Format_StartRebootingSend() {
  InitPopup_Open(0);
  EngSetup_Drain(kDrainPasses, kDrainPassMs);
}

int32_t Format_UnitPrefix(const char* name) {
  if (!name) return 0;
  for (int32_t pos = 0; pos < ActiveSwrCount && pos < FORMAT_SWITCHERS; ++pos)
    if (ActiveSwr[pos] && std::strcmp(ActiveSwr[pos]->name, name) == 0) return 16 * (pos + 1);
  return 0;
}

bool Format_IsOwnPanelRow(int32_t row) {
  char own[FORMAT_TEXT_SIZE];
  std::snprintf(own, sizeof own, "PNL%d", OwnPanelNumber);
  return row >= 0 && row < FormatRowCount && std::strcmp(FormatEdited[row].name, own) == 0;
}

void Format_SendPanelVideoFormat() {
  int32_t source = -1;
  for (int32_t row = 0; row < FormatRowCount && source < 0; ++row) {
    const char* name = FormatEdited[row].name;
    if (ActiveSwrCount == 0 ? Begins(name, "DME") : (ActiveSwr[0] && std::strcmp(name, ActiveSwr[0]->name) == 0))
      source = row;
  }
  if (source < 0) return;
  Net_SendCommandF("put Engineering Setup@System@Format@Video Format@PNL%d#%s,%s", OwnPanelNumber,
                   FormatEdited[source].frame_rate, FormatEdited[source].format);
}

void Format_SendReference(int32_t row) {
  Net_SendCommandF("put Engineering Setup@System@Format@Reference@%.4s#%s", FormatEdited[row].name,
                   FormatEdited[row].reference);
}

void Format_SendVideoFormat(int32_t row) {
  Net_SendCommandF("put Engineering Setup@System@Format@Video Format@%.4s#%s,%s", FormatEdited[row].name,
                   FormatEdited[row].frame_rate, FormatEdited[row].format);
}

void Format_SendReferencesOnly() {
  for (int32_t row = 0; row < FormatRowCount; ++row)
    if (IsSwitcherOrDmeRow(row)) Format_SendReference(row);
  // The puts go out before the wait, so that the units have changed when the reads come.
  EngSetup_Drain(1, kReferenceSettleMs);
  for (int32_t row = 0; row < FormatRowCount; ++row)
    if (IsSwitcherOrDmeRow(row))
      Net_SendCommandF("read Engineering Setup@System@Format@Reference@%.4s", FormatEdited[row].name);
}

int32_t Format_Execute(intptr_t) {
  switch (FormatExecMode) {
    case FORMAT_EXEC_ALL: case FORMAT_EXEC_ALL_UPCONV: SendAll(FormatExecMode); break;
    case FORMAT_EXEC_FC: SendFcOnly(); break;
    case FORMAT_EXEC_REFERENCE: Format_SendReferencesOnly(); break;
    case FORMAT_EXEC_UPCONV:
      if (!build::FourMe) SendUpConvOnly();
      break;
    default: break;
  }
  return 0;
}

// ---- 3D and 4K mode ------------------------------------------------------------------------------

int32_t SystemFormatPage_Ask3dMode() {
  return Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(FormatOutputBoardQuestion),
                  BoxArg(Format_Execute3dMode), 0);
}
int32_t SystemFormatPage_Ask4kOff() {
  return Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(FormatRebootQuestion), BoxArg(Format_Put4kOff), 0);
}
int32_t SystemFormatPage_Ask4kSqd() {
  return Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(FormatRebootQuestion), BoxArg(Format_Put4kSqd), 0);
}
int32_t SystemFormatPage_Ask4k2si() {
  return Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(FormatRebootQuestion), BoxArg(Format_Put4k2si), 0);
}

// Every switcher and DME goes to the other mode.
int32_t Format_Execute3dMode(intptr_t) {
  InitPopup_Open(0);
  for (int32_t row = 0; row < FormatRowCount; ++row)
    if (IsSwitcherOrDmeRow(row))
      Net_SendCommandF("put Engineering Setup@System@Format@3D Mode@%.4s#%s", FormatEdited[row].name,
                       ThreeDMode != 0 ? "2D" : "3D");
  return 0;
}

namespace {
int32_t Put4kMode(const char* mode) {
  InitPopup_Open(0);
  Net_SendCommandF("put Engineering Setup@System@Format@4K Mode#%s", mode);
  return 0;
}
}  // namespace

int32_t Format_Put4kOff(intptr_t) { return Put4kMode("Off"); }
int32_t Format_Put4kSqd(intptr_t) { return Put4kMode("SQD"); }
int32_t Format_Put4k2si(intptr_t) { return Put4kMode("2SI"); }
