// The DCU tab row, the parallel port tables of both DCUs and the records of the 50 DCU GPI inputs
// and outputs with the port that feeds each.
#include <cstdio>
#include <cstring>

#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_devices/dcu/dcu_pages.h"

const TabRecord DcuTabs[] = {
    {1, "Input\nConfig", DCU_INPUT_CONFIG_PAGE, {}},
    {2, "GPI Input\nAssign", DCU_GPI_INPUT_ASSIGN_PAGE, {}},
    {3, "Output\nConfig", DCU_OUTPUT_CONFIG_PAGE, {}},
    {4, "GPI Output\nAssign", DCU_GPI_OUTPUT_ASSIGN_PAGE, {}},
    {5, "Serial Port\nAssign", DCU_SERIAL_PORT_ASSIGN_PAGE, {}},
    {0, nullptr, 0, {}},
};

DcuPortRow DcuInputPorts[DCU_UNITS][DCU_INPUT_PORTS];
DcuPortRow DcuOutputPorts[DCU_UNITS][DCU_OUTPUT_PORTS];
DcuGpiInputRow DcuGpiInputs[DCU_GPIS];
DcuGpiOutputRow DcuGpiOutputs[DCU_GPIS];

namespace {

const char* const kInputRoots[DCU_UNITS] = {"Engineering Setup@DCU1@Input Config",
                                            "Engineering Setup@DCU2@Input Config"};
const char* const kOutputRoots[DCU_UNITS] = {"Engineering Setup@DCU1@Output Config",
                                             "Engineering Setup@DCU2@Output Config"};

// "<verb> <root>@<port>" for every port of both DCUs; the part before the port is written once.
void Subscribe(const char* verb, const char* const* roots, int32_t ports) {
  char line[NET_LINE_SIZE];
  for (int32_t d = 0; d < DCU_UNITS; ++d) {
    const int prefix = std::snprintf(line, sizeof line, "%s %s@", verb, roots[d]);
    if (prefix < 0 || static_cast<size_t>(prefix) >= sizeof line) continue;
    for (int32_t n = 1; n <= ports; ++n) {
      SafeStrCopy(line + prefix, NumString(n), sizeof line - static_cast<size_t>(prefix));
      Net_SendCommand(line);
    }
  }
}

// The DCU (1, 2) whose root the path holds and the port 1..ports of its fourth part; false when
// the path is not a port item.
bool PortOf(const char* path, const char* const* roots, int32_t ports, int32_t* dcu, int32_t* port) {
  int32_t d = 0;
  for (int32_t i = 0; i < DCU_UNITS && d == 0; ++i)
    if (std::strstr(path, roots[i])) d = i + 1;
  if (d == 0) return false;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[5];
  if (Split_Path(copy, parts, 5) != 4 || !Num_Read("DCU port", parts[3], 1, ports, port)) return false;
  *dcu = d;
  return true;
}

bool IsGpi(uint32_t code) { return code >= 1 && code <= static_cast<uint32_t>(DCU_GPIS); }

}  // namespace

void DcuInput_Subscribe(const char* verb) { Subscribe(verb, kInputRoots, DCU_INPUT_PORTS); }
void DcuOutput_Subscribe(const char* verb) { Subscribe(verb, kOutputRoots, DCU_OUTPUT_PORTS); }

void DcuInput_ResetPorts() {
  for (auto& dcu : DcuInputPorts)
    for (int32_t i = 0; i < DCU_INPUT_PORTS; ++i) {
      SafeStrCopy(dcu[i].label, NumString(i + 1), sizeof dcu[i].label);
      dcu[i].value = DCU_ASSIGN_NONE;
    }
}

void DcuOutput_ResetPorts() {
  for (auto& dcu : DcuOutputPorts)
    for (int32_t i = 0; i < DCU_OUTPUT_PORTS; ++i) {
      DcuPortRow& r = dcu[i];
      std::memset(r.label, 0, sizeof r.label);
      r.label[0] = static_cast<char>('0' + i / DCU_SLOT_PORTS + 2);
      SafeStrCopy(r.label + 2, NumString(i % DCU_SLOT_PORTS + 1), sizeof r.label - 2);
      r.value = DCU_ASSIGN_NONE;
    }
}

void DcuGpiInputs_Reset() {
  for (int32_t i = 0; i < DCU_GPIS; ++i) {
    DcuGpiInputRow& r = DcuGpiInputs[i];
    r = DcuGpiInputRow{};
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    std::snprintf(r.name, sizeof r.name, "GPI Input %d", i + 1);
    SafeStrCopy(r.port_text, " - ", sizeof r.port_text);
    SafeStrCopy(r.target, " ", sizeof r.target);
    SafeStrCopy(r.action_text, " ", sizeof r.action_text);
    SafeStrCopy(r.trigger, " ", sizeof r.trigger);
    SafeStrCopy(r.arg_reg, "0x0000", sizeof r.arg_reg);
    SafeStrCopy(r.arg_aux, "0x0000", sizeof r.arg_aux);
    SafeStrCopy(r.arg_src, "0x0000", sizeof r.arg_src);
  }
}

void DcuGpiOutputs_Reset() {
  for (int32_t i = 0; i < DCU_GPIS; ++i) {
    DcuGpiOutputRow& r = DcuGpiOutputs[i];
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    std::snprintf(r.name, sizeof r.name, "GPI Output %d", i + 1);
    r.dcu = r.port = 0;
    SafeStrCopy(r.port_text, " - ", sizeof r.port_text);
    if (r.source[0] == '\0') SafeStrCopy(r.source, " ", sizeof r.source);
    if (r.trigger[0] == '\0') SafeStrCopy(r.trigger, " ", sizeof r.trigger);
    if (r.reg_text[0] == '\0') SafeStrCopy(r.reg_text, "0x0000", sizeof r.reg_text);
    r.entry = nullptr;
    SafeStrCopy(r.action_text, " ", sizeof r.action_text);
    SafeStrCopy(r.pulse_width, " ", sizeof r.pulse_width);
    SafeStrCopy(r.timing, " ", sizeof r.timing);
  }
}

namespace {
// GPI gpi (1..50) is fed by port (1..) of dcu (1, 2), or by none (dcu 0).
void TakeInput(int32_t gpi, int32_t dcu, int32_t port) {
  DcuGpiInputRow& r = DcuGpiInputs[gpi - 1];
  r.dcu = static_cast<uint32_t>(dcu);
  r.port = static_cast<uint32_t>(dcu ? port : 0);
  if (dcu) std::snprintf(r.port_text, sizeof r.port_text, "%d-%d", dcu, port);
  else SafeStrCopy(r.port_text, " - ", sizeof r.port_text);
}
void TakeOutput(int32_t gpi, int32_t dcu, int32_t port) {
  DcuGpiOutputRow& r = DcuGpiOutputs[gpi - 1];
  // A port of the output table, or none: slot 2..6 and port 1..54 in the text.
  if (dcu < 1 || dcu > DCU_UNITS || port < 1 || port > DCU_OUTPUT_PORTS) dcu = 0;
  r.dcu = static_cast<uint32_t>(dcu);
  r.port = static_cast<uint32_t>(dcu ? port : 0);
  if (dcu)
    std::snprintf(r.port_text, sizeof r.port_text, "%d-%d.%d", dcu, (port - 1) / DCU_SLOT_PORTS + 2,
                  (port - 1) % DCU_SLOT_PORTS + 1);
  else
    SafeStrCopy(r.port_text, " - ", sizeof r.port_text);
}
// The first port of DCU1, then DCU2, whose code is gpi.
template <int32_t Ports>
void FindFeeding(int32_t gpi, const DcuPortRow (&table)[DCU_UNITS][Ports], void (*take)(int32_t, int32_t, int32_t)) {
  if (!IsGpi(static_cast<uint32_t>(gpi))) return;
  for (int32_t d = 0; d < DCU_UNITS; ++d)
    for (int32_t p = 0; p < Ports; ++p)
      if (table[d][p].value == static_cast<uint32_t>(gpi)) {
        take(gpi, d + 1, p + 1);
        return;
      }
  take(gpi, 0, 0);
}
}  // namespace

void DcuGpiInput_FindFeedingPort(int32_t gpi) { FindFeeding(gpi, DcuInputPorts, TakeInput); }

void DcuGpiOutput_FindFeedingPort(int32_t gpi) { FindFeeding(gpi, DcuOutputPorts, TakeOutput); }

namespace {
// The port that just took a GPI feeds it; a GPI that lost its port is named by any other port that
// still holds its code, or by none. Keeping the port that let it go, or clearing a GPI that another
// port still drives, would show the operator a feeding port that is not the one.
template <int32_t Ports>
int32_t OnPortValue(const char* path, const char* value, const char* const* roots, DcuPortRow (&table)[DCU_UNITS][Ports],
                    void (*find)(int32_t), void (*take)(int32_t, int32_t, int32_t), int32_t* dcu, int32_t* port,
                    int32_t* old_gpi, int32_t* new_gpi) {
  *old_gpi = *new_gpi = 0;
  if (!PortOf(path, roots, Ports, dcu, port)) return -1;
  uint32_t code = 0;
  if (!Num_ReadHex("DCU port assignment", value, 0, 0xFFFFFFFF, &code)) return -1;
  DcuPortRow& row = table[*dcu - 1][*port - 1];
  const uint32_t old = row.value;
  row.value = code;
  if (IsGpi(old) && old != code) {
    find(static_cast<int32_t>(old));
    *old_gpi = static_cast<int32_t>(old);
  }
  if (IsGpi(code)) {
    take(static_cast<int32_t>(code), *dcu, *port);
    *new_gpi = static_cast<int32_t>(code);
  }
  return 0;
}
}  // namespace

int32_t DcuInput_OnPortValue(const char* path, const char* value, int32_t* dcu, int32_t* port, int32_t* old_gpi,
                             int32_t* new_gpi) {
  return OnPortValue(path, value, kInputRoots, DcuInputPorts, DcuGpiInput_FindFeedingPort, TakeInput, dcu, port,
                     old_gpi, new_gpi);
}
int32_t DcuOutput_OnPortValue(const char* path, const char* value, int32_t* dcu, int32_t* port, int32_t* old_gpi,
                              int32_t* new_gpi) {
  return OnPortValue(path, value, kOutputRoots, DcuOutputPorts, DcuGpiOutput_FindFeedingPort, TakeOutput, dcu, port,
                     old_gpi, new_gpi);
}

const char* DcuInput_CodeText(uint32_t code) {
  if (IsGpi(code)) return DcuGpiInputs[code - 1].name;
  if (code == DCU_ASSIGN_TALLY) return "Tally Input";
  if (code == DCU_ASSIGN_TALLY_EXT) return "Tally Input (Ext Box)";
  if (code == DCU_ASSIGN_NONE) return "No Assign";
  return nullptr;
}
const char* DcuOutput_CodeText(uint32_t code) {
  if (IsGpi(code)) return DcuGpiOutputs[code - 1].name;
  if (code == DCU_ASSIGN_TALLY) return "Tally Output";
  if (code == DCU_ASSIGN_TALLY_EXT) return "Tally Output (Ext Box)";
  if (code == DCU_ASSIGN_NONE) return "No Assign";
  return nullptr;
}
