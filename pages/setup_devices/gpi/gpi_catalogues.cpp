// The GPI action catalogues, built once at start from the per-bank templates, and the H/L choice
// tables. Only the shown flags change later (on entering a GPI Input page).
#include <cstdio>

#include "core/text.h"
#include "pages/setup_devices/gpi/gpi_model.h"

GpiActionEntry GpiInputCatalogue[GPI_IN_ENTRIES];
GpiActionEntry GpiLevelCatalogue[GPI_LEVEL_ENTRIES];
GpiOutActionEntry GpiOutputCatalogue[GPI_OUT_ENTRIES];
SwGpiActionEntry SwGpiNoTargetList[2];
SwGpiActionEntry SwGpiInputCatalogue[SW_GPI_IN_ENTRIES];
SwGpiActionEntry SwGpiOutputCatalogue[SW_GPI_OUT_ENTRIES];

namespace {

// Appends entries to one catalogue; a write past its end is dropped (the table test counts them).
template <class Entry>
struct Writer {
  Entry* table;
  int32_t size;
  int32_t at = 0;

  Entry* Next() {
    static Entry spare;
    if (at >= size) return &spare;
    return &table[at++];
  }
};

void Name(char (&out)[GPI_NAME_SIZE], const char* format, int32_t n = 0) {
  std::snprintf(out, GPI_NAME_SIZE, format, n);
}

// ---- Panel inputs ----

using InWriter = Writer<GpiActionEntry>;

void In(InWriter& w, int32_t action, const char* name, uint32_t target, uint32_t argkind = 0, uint32_t shown = 1,
        int32_t n = 0) {
  GpiActionEntry* e = w.Next();
  e->action = action;
  Name(e->name, name, n);
  e->target = target;
  e->argkind = argkind;
  e->aux = 0;
  e->shown = shown;
}
void InEnd(InWriter& w) {
  In(w, 0, "No Action", 0);
  In(w, -1, "", 0, 0, 0);
}

// A bank's list: base 0x200 ... (keyers "K", or "DSK" on P/P), with the sub transitions when asked,
// FTB on P/P.
void InBank(InWriter& w, uint32_t base, bool sub, bool pp) {
  const char* k = pp ? "DSK%d" : "K%d";
  char name[32];
  In(w, 2, "Cut", base + 0x10);
  if (sub) In(w, 2, "Sub Cut", base + 0x30);
  In(w, 1, "Auto Trans", base + 0x10);
  if (sub) In(w, 1, "Sub Auto Trans", base + 0x30);
  for (int32_t i = 1; i <= 8; ++i) {
    std::snprintf(name, sizeof name, pp ? "DSK%d CUT" : "K%d CUT", i);
    In(w, 2, name, base + 0x10 + i);
  }
  for (int32_t i = 1; i <= 8; ++i) {
    std::snprintf(name, sizeof name, pp ? "DSK%d Auto Trans" : "K%d Auto Trans", i);
    In(w, 1, name, base + 0x10 + i);
  }
  for (int32_t i = 1; i <= 8; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, k, i);
    std::snprintf(name, sizeof name, "%s SS ? Rcl", key);
    In(w, 0x11, name, base + 0x10 + i, GPI_ARG_KEY_SNAPSHOT);
  }
  if (pp) {
    In(w, 3, "FTB Auto Trans", 0);
    In(w, 4, "FTB Cut", 0);
  }
  InEnd(w);
}

void InCommon(InWriter& w, bool edges) {
  In(w, 0x1A, "Master SS ? Rcl", 0, GPI_ARG_REGISTER);
  In(w, 0x10, "SS ? Rcl", 0, GPI_ARG_REGISTER);
  In(w, 0x1B, "Master Effect ? Rcl", 0, GPI_ARG_REGISTER);
  In(w, 0xC, "Effect ? Rcl", 0, GPI_ARG_EFFECT);
  In(w, 0xD, "Effect ? Rcl & Run", 0, GPI_ARG_EFFECT);
  In(w, 9, "KF Run", 0);
  In(w, 0xA, "KF Stop", 0);
  In(w, 0xB, "KF Rewind", 0);
  In(w, 0x1001, "Simul ON", 0, 0, 0);
  In(w, 0x1002, "Simul OFF", 0, 0, 0);
  for (int32_t i = 1; i <= 10; ++i) In(w, 0x100 + i - 1, "Custom %d", 0, 0, 0, i);
  In(w, 0x20, "FM Src1 Field Freeze", 0x711);
  In(w, 0x20, "FM Src2 Field Freeze", 0x712);
  In(w, 0x21, "FM Src1 Frame Freeze", 0x711);
  In(w, 0x21, "FM Src2 Frame Freeze", 0x712);
  In(w, 0x22, "FM Src1 Freeze Off", 0x711);
  In(w, 0x22, "FM Src2 Freeze Off", 0x712);
  In(w, 0x26, "FM Src1 Clip Record", 0x711);
  In(w, 0x27, "FM Src1 Clip Stop", 0x711);
  In(w, 0x26, "FM Src2 Clip Record", 0x712);
  In(w, 0x27, "FM Src2 Clip Stop", 0x712);
  for (int32_t i = 1; i <= 8; ++i) {
    In(w, 0x23, "FM%d Clip Cueup", 0x720 + i, 0, 1, i);
    In(w, 0x24, "FM%d Clip Play", 0x720 + i, 0, 1, i);
    In(w, 0x25, "FM%d Clip Stop ", 0x720 + i, 0, 1, i);
  }
  In(w, 0x14, "Shotbox ? Rcl", 0, GPI_ARG_REGISTER);
  In(w, 0x1C, "Macro Take", 0);
  In(w, 0x17, "Macro ? Rcl", 0, GPI_ARG_MACRO);
  if (edges) {
    In(w, GPI_ACT_AUX_OVERRIDE, "Aux ? O'ride Src ?", GPI_TARGET_AUX);
    w.table[w.at - 1].aux = 1;
  }
  In(w, 0x1F, "Prefs Button ?", 0, GPI_ARG_PREFS);
  InEnd(w);
}

void BuildPanelInputs() {
  InWriter w{GpiInputCatalogue, GPI_IN_ENTRIES};
  InEnd(w);
  for (int32_t b = 0; b < GPI_BANKS; ++b) {
    InBank(w, Gpi_BankBase(b), false, false);
    InBank(w, Gpi_BankBase(b), true, false);
    InEnd(w);
  }
  InBank(w, 0x100, false, true);
  InBank(w, 0x100, true, true);
  InEnd(w);
  InCommon(w, false);
  InCommon(w, true);

  InWriter l{GpiLevelCatalogue, GPI_LEVEL_ENTRIES};
  In(l, GPI_ACT_FORMAT, "SWR Format", 0xF000, 0, 0);
  In(l, GPI_ACT_FORMAT, "DME1 Format", 0x100F, 0, 0);
  In(l, GPI_ACT_FORMAT, "DME2 Format", 0x10F0, 0, 0);
  In(l, GPI_ACT_FORMAT, "System Format", GPI_TARGET_SYSTEM);
  In(l, GPI_ACT_ASPECT, "SWR Aspect", 0xF000, 0, 0);
  In(l, GPI_ACT_ASPECT, "DME1 Aspect", 0x100F, 0, 0);
  In(l, GPI_ACT_ASPECT, "DME2 Aspect", 0x10F0, 0, 0);
  In(l, GPI_ACT_ASPECT, "System Aspect", GPI_TARGET_SYSTEM);
  In(l, 0x1002, "Simul", 0);
  In(l, GPI_ACT_LEVEL_ENABLE, "Level Enable", GPI_TARGET_SYSTEM);
  In(l, GPI_ACT_PANEL_STATUS, "Panel Status", 0, 0, 0);
  InEnd(l);
}

// ---- Panel outputs ----

using OutWriter = Writer<GpiOutActionEntry>;

void Out(OutWriter& w, int32_t action, const char* name, uint32_t target, uint32_t argkind = 0, int32_t n = 0,
         uint32_t shown = 1) {
  GpiOutActionEntry* e = w.Next();
  e->action = action;
  Name(e->name, name, n);
  e->target = target;
  e->argkind = argkind;
  e->shown = shown;
}
void OutEnd(OutWriter& w) {
  Out(w, 0, "No Action", 0);
  Out(w, -1, "", 0, 0, 0, 0);
}
void OutKeys(OutWriter& w, uint32_t base, bool pp, bool status) {
  for (int32_t i = 1; i <= 8; ++i) Out(w, 0x11, pp ? "DSK%d SS ? Rcl" : "K%d SS ? Rcl", base + 0x10 + i, 2, i);
  if (status)
    for (int32_t i = 1; i <= 8; ++i) Out(w, 2, pp ? "DSK%d On" : "K%d On", base + 0x10 + i, 0, i);
  OutEnd(w);
}

void BuildPanelOutputs() {
  OutWriter w{GpiOutputCatalogue, GPI_OUT_ENTRIES};
  OutEnd(w);
  for (int32_t b = 0; b <= GPI_BANKS; ++b) OutKeys(w, Gpi_BankBase(b), b == GPI_BANKS, false);
  Out(w, 9, "KF Run", 0);
  OutEnd(w);
  for (int32_t b = 0; b <= GPI_BANKS; ++b) OutKeys(w, Gpi_BankBase(b), b == GPI_BANKS, true);
  Out(w, 0x18, "Error Make", 0);
  Out(w, 0x418, "Error Break", 0);
  Out(w, 0x19, "Keep Make", 0);
  Out(w, 0x419, "Keep Break", 0);
  for (int32_t i = 1; i <= 16; ++i) Out(w, GPI_OUT_ACT_PREFS, "PREFS %d", 0, GPI_ARG_PREFS, i);
  Out(w, 0x28, "Device Recording", 0);
  OutEnd(w);
}

// ---- Switcher ----

using SwWriter = Writer<SwGpiActionEntry>;

void Sw(SwWriter& w, uint32_t group, int32_t action, const char* name, uint32_t bus, uint32_t index,
        uint32_t argkind = 0, int32_t n = 0, uint32_t shown = 1) {
  SwGpiActionEntry* e = w.Next();
  e->group = group;
  e->action = action;
  Name(e->name, name, n);
  e->bus = bus;
  e->index = index;
  e->argkind = argkind;
  e->shown = shown;
}
void SwEnd(SwWriter& w) {
  Sw(w, 0, 0, "No Action", 0, 0);
  Sw(w, 0, -1, "", 0, 0, 0, 0, 0);
}

// Bank b's bus (b = GPI_BANKS: P/P) and region codes.
uint32_t SwBus(int32_t b) { return b == GPI_BANKS ? 0x1 : static_cast<uint32_t>(b + 1) << 8 | 1; }
uint32_t SwRegion(int32_t b) {
  static const uint32_t kRegions[] = {0x2, 0x4, 0x8, 0x9, 0xA};
  return b == GPI_BANKS ? 0x1 : kRegions[b];
}
uint32_t SwSubRegion(int32_t b) { return SwRegion(b) << 4; }

// A pair of entries for the main and (inputs only) the sub program.
void SwPair(SwWriter& w, bool sub, uint32_t group, int32_t action, const char* name, uint32_t main_bus,
            uint32_t sub_bus, uint32_t argkind = 0) {
  Sw(w, group, action, name, main_bus, 0, argkind);
  if (!sub) return;
  char sub_name[GPI_NAME_SIZE];
  std::snprintf(sub_name, sizeof sub_name, "Sub %s", name);
  Sw(w, group, action, sub_name, sub_bus, 0, argkind);
}

// A bank's main list of the Switcher input (sub = true) or edge list of the output.
void SwBank(SwWriter& w, int32_t b, bool sub) {
  const bool pp = b == GPI_BANKS;
  const uint32_t bus = SwBus(b);
  const char* k = pp ? "DSK%d" : "K%d";
  char name[GPI_NAME_SIZE];
  SwPair(w, sub, 0, 0x10, "Cut", bus, bus + 1);
  SwPair(w, sub, 0, 0x11, "Auto Trans", bus, bus + 1);
  for (int32_t i = 1; i <= 8; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, k, i);
    std::snprintf(name, sizeof name, "%s Cut", key);
    Sw(w, 0, 0x12, name, bus, i - 1);
    std::snprintf(name, sizeof name, "%s Auto Trans", key);
    Sw(w, 0, 0x13, name, bus, i - 1);
  }
  if (pp) {
    Sw(w, 0, 0x17, "FTB Cut", bus, 0);
    Sw(w, 0, 0x18, "FTB Auto Trans", bus, 0);
  }
  const uint32_t region = SwRegion(b), sub_region = SwSubRegion(b);
  if (sub) SwPair(w, sub, 1, 0, "SS ? Rcl", region, sub_region, GPI_ARG_REGISTER);
  for (int32_t i = 1; i <= 8; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, k, i);
    std::snprintf(name, sizeof name, "%s SS ? Rcl", key);
    Sw(w, 0, 0x14, name, bus, i - 1, GPI_ARG_KEY_SNAPSHOT);
  }
  SwPair(w, sub, 1, 0x10, "Effect ? Rcl", region, sub_region, GPI_ARG_EFFECT);
  SwPair(w, sub, 1, 0x11, "Effect ? Rcl & Run", region, sub_region, GPI_ARG_EFFECT);
  SwPair(w, sub, 1, 0x12, "KF Run", region, sub_region);
  SwPair(w, sub, 1, 0x13, "KF Stop", region, sub_region);
  SwPair(w, sub, 1, 0x14, "KF Rewind", region, sub_region);
  if (sub) SwPair(w, sub, 1, 0x15, "KF Rev Run", region, sub_region);
  SwEnd(w);
}

void SwBankLevel(SwWriter& w, int32_t b) {
  const uint32_t bus = SwBus(b);
  Sw(w, 1, SW_GPI_ACT_ASPECT, "Aspect", SwRegion(b), 0);
  Sw(w, 0, SW_GPI_ACT_SIDE_FLAGS, "Bkgd A Side Flags", bus, 1);
  Sw(w, 0, SW_GPI_ACT_SIDE_FLAGS, "Bkgd B Side Flags", bus, 2);
  Sw(w, 0, SW_GPI_ACT_SIDE_FLAGS, "Sub Util 2 Side Flags", bus, 4);
  Sw(w, 0, SW_GPI_ACT_SIDE_FLAGS, "Sub Util 3 Side Flags", bus, 8);
  SwEnd(w);
}

void SwCommon(SwWriter& w) {
  Sw(w, 0, 0x20, "FM Src1 Field Freeze", 0, 0);
  Sw(w, 0, 0x21, "FM Src1 Frame Freeze", 0, 0);
  Sw(w, 0, 0x20, "FM Src2 Field Freeze", 1, 0);
  Sw(w, 0, 0x21, "FM Src2 Frame Freeze", 1, 0);
  Sw(w, 0, 0x22, "FM Src1 Freeze Off", 0, 0);
  Sw(w, 0, 0x22, "FM Src2 Freeze Off", 1, 0);
  Sw(w, 0, 0x26, "FM Src1 Clip Record", 0, 0);
  Sw(w, 0, 0x27, "FM Src1 Clip Stop", 0, 0);
  Sw(w, 0, 0x26, "FM Src2 Clip Record", 1, 0);
  Sw(w, 0, 0x27, "FM Src2 Clip Stop", 1, 0);
  for (int32_t i = 1; i <= 8; ++i) {
    Sw(w, 0, 0x23, "FM%d Clip Cueup", i - 1, 0, 0, i);
    Sw(w, 0, 0x24, "FM%d Clip Play", i - 1, 0, 0, i);
    Sw(w, 0, 0x25, "FM%d Clip Stop", i - 1, 0, 0, i);
  }
  for (int32_t i = 1; i <= 8; ++i) {
    const uint32_t user = 1u << (i - 1);
    Sw(w, 1, 0, "User%d SS ? Rcl", 0, user, GPI_ARG_REGISTER, i);
    Sw(w, 1, 0x10, "User%d Effect ? Rcl", 0, user, GPI_ARG_EFFECT, i);
    Sw(w, 1, 0x11, "User%d Effect ? Rcl & Run", 0, user, GPI_ARG_EFFECT, i);
    Sw(w, 1, 0x12, "User%d KF Run", 0, user, 0, i);
    Sw(w, 1, 0x13, "User%d KF Stop", 0, user, 0, i);
    Sw(w, 1, 0x14, "User%d KF Rewind", 0, user, 0, i);
    Sw(w, 1, 0x15, "User%d KF Rev Run", 0, user, 0, i);
  }
  SwEnd(w);
  Sw(w, 0, SW_GPI_ACT_FORMAT, "Format", 0xFF, 0xFF);
  Sw(w, 1, SW_GPI_ACT_ASPECT, "Aspect", 0xFF, 0xFF);
  Sw(w, 0, SW_GPI_ACT_LEVEL_ENABLE, "Level Enable", 0xFF, 0xFF);
  SwEnd(w);
}

void SwStatus(SwWriter& w, int32_t b) {
  const bool pp = b == GPI_BANKS;
  for (int32_t i = 1; i <= 8; ++i) Sw(w, 0, 0x15, pp ? "DSK%d On" : "K%d On", SwBus(b), i - 1, 0, i);
  SwEnd(w);
}

void BuildSwitcher() {
  SwWriter none{SwGpiNoTargetList, 2};
  SwEnd(none);
  SwWriter w{SwGpiInputCatalogue, SW_GPI_IN_ENTRIES};
  for (int32_t b = 0; b <= GPI_BANKS; ++b) {
    SwBank(w, b, true);
    SwBankLevel(w, b);
  }
  SwCommon(w);

  SwWriter o{SwGpiOutputCatalogue, SW_GPI_OUT_ENTRIES};
  SwEnd(o);
  for (int32_t b = 0; b <= GPI_BANKS; ++b) {
    SwBank(o, b, false);
    SwStatus(o, b);
  }
  Sw(o, 0, 0x30, "Error Make", 0, 0);
  Sw(o, 0, 0x31, "Error Break", 0, 0);
  SwEnd(o);
}

struct Builder {
  Builder() {
    BuildPanelInputs();
    BuildPanelOutputs();
    BuildSwitcher();
  }
} g_builder;

}  // namespace

// ---- H/L choices ----

GpiHlChoice PnlGpiAspectChoices[] = {{0x1003, "4:3", 1}, {0x1004, "16:9", 1}, {-1, "", 0}};
GpiHlChoice PnlGpiLevelEnableChoices[] = {{0x1006, "Disable", 1}, {0x1005, "Enable", 1}, {-1, "", 0}};
GpiHlChoice PnlGpiFormatChoices[] = {
    {0x1080, "480i/59.94", 1},    {0x10C0, "480i/59.94(with FS)", 1}, {0x1081, "576i/50", 1},
    {0x10C1, "576i/50(with FS)", 1}, {0x1082, "720P/50", 1},          {0x1083, "720P/59.94", 1},
    {0x1084, "720P/60", 0},       {0x1085, "1035i/59.94", 0},         {0x1086, "1035i/60", 0},
    {0x1087, "1080i/50", 1},      {0x1088, "1080i/59.94", 1},         {0x1089, "1080i/60", 1},
    {0x108A, "1080PsF/23.98", 1}, {0x108B, "1080PsF/24", 1},          {0x108C, "1080PsF/50", 0},
    {0x108D, "1080PsF/59.94", 0}, {0x108E, "1080PsF/60", 0},          {0x108F, "1080PsF/25", 1},
    {0x1090, "1080PsF/29.97", 1}, {0x1091, "1080PsF/30", 1},          {0x1092, "1080P/50", 0},
    {0x1093, "1080P/59.94", 0},   {0x109F, "Frame Delay", 0},         {-1, "", 0},
};
GpiHlChoice SwGpiFormatChoices[] = {
    {0x00, "480i/59.94", 1},    {0x80, "480i/59.94(with FS)", 1}, {0x01, "576i/50", 1},
    {0x81, "576i/50(with FS)", 1}, {0x0B, "720P/50", 1},          {0x02, "720P/59.94", 1},
    {0x03, "1080i/50", 1},      {0x04, "1080i/59.94", 1},         {0x05, "1080i/60", 1},
    {0x06, "1080PsF/23.98", 1}, {0x07, "1080PsF/24", 1},          {0x08, "1080PsF/25", 1},
    {0x09, "1080PsF/29.97", 1}, {0x0A, "1080PsF/30", 1},          {0x0C, "1080P/50", 0},
    {0x0D, "1080P/59.94", 0},   {0x14, "Frame Delay", 0},         {-1, "", 0},
};
GpiHlChoice SwGpiAspectChoices[] = {{0x21, "4:3", 1}, {0x20, "16:9", 1}, {-1, "", 0}};
GpiHlChoice SwGpiLevelEnableChoices[] = {{0x66, "Disable", 1}, {0x65, "Enable", 1}, {-1, "", 0}};
