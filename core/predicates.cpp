// Capability predicates over the device structure, the listeners' configuration and the
// dispatcher's system state; each is a few comparisons and changes nothing.
#include "core/predicates.h"

#include <cstring>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/settings.h"
#include "pages/maintenance/all_page_display.h"

namespace {

bool AnySwitcher() { return ActiveSwrCount >= 1; }

// Model types that take the second MP2 flag (the larger switcher of each family).
constexpr int32_t kMp2SecondFlagModel = build::FourMe ? 2048 : 1024;

// n 1 or 2 picks one board and hands back its flag as stored; other values ask about both. With
// flags {0, 1}, n = 1 gives 0, n = 2 gives 1 and n = 0 gives 1.
int32_t BoardFlag(const int32_t (&flags)[2], int32_t n) {
  if (n == 1 || n == 2) return flags[n - 1];
  return (flags[0] || flags[1]) ? 1 : 0;
}

// The first processor of 3 to 6 whose status is 1 decides alone; later ones are not tried. With
// two active DMEs, position 3 or 4 gives 1, while position 5 gives 5 - 3 = 2, which is not below
// 2, so 0.
int32_t OkUnitHasFunction() {
  for (int32_t p = 3; p <= 6; p++) {
    if (SYS_ProcessorStatus[p] == 1) return (p - 3) < ActiveDmeCount ? 1 : 0;
  }
  return 0;
}

bool FirstDmeIsModel64Mode6() {
  // The count is tested first, as ActiveDme[0] may be read only when a DME is active.
  return ActiveDmeCount >= 1 && ActiveDme[0]->model_type == 64 && DmeMode[0] == 6;
}

}  // namespace

int32_t IsMp2Available() {
  // The simulation overrides the installed flags and models, so it is asked first.
  if (AllPageDisp_Simulating) return AllPageDisp_SimMp2 ? 1 : 0;
  if (SwrModelType == 512 || SwrModelType == kMp2SecondFlagModel) return Mp2Flag[1];
  if (SwrModelType == 256) return 0;
  return Mp2Flag[0];
}

int32_t IsMp2OnMe(int32_t bank) {
  // The simulated answer comes before the bank check, so -1 can come back only outside the
  // simulation.
  if (AllPageDisp_Simulating) return AllPageDisp_SimMp2 ? 1 : 0;
  if (!Bank_IsValid(bank)) return -1;
  return (IsMp2Available() && MeMp2Flag[bank]) ? 1 : 0;
}

int32_t IsMp2OnAnyMe() {
  if (!IsMp2Available()) return 0;
  for (int32_t bank = 0; bank < BANK_COUNT; bank++) {
    if (MeMp2Flag[bank]) return 1;
  }
  return 0;
}

int32_t Me_ConfigMode(int32_t bank) { return Bank_IsValid(bank) ? MeConfigMode[bank] : 0; }

int32_t Swr_HasModelOption(int32_t) { return AnySwitcher(); }

int32_t Board_HasFc(int32_t n) { return BoardFlag(BoardFc, n); }

#if SW_ME_COUNT == 5
int32_t Board_HasFcAlt(int32_t n) { return BoardFlag(BoardFcAlt, n); }
int32_t Board_HasOut(int32_t n) { return BoardFlag(BoardOut, n); }
#endif

int32_t Dme_SlotOfChannel(int32_t n) {
  if (n < 0 || n >= DME_POSITIONS) return -1;
  // An own panel number outside the table falls back to row 0, while a bad main row ends the
  // search with -1.
  const int32_t own = (OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS) ? OwnPanelNumber : 0;
  const int32_t main = PanelAssign[own].main;
  if (main < 0 || main >= ASSIGN_ROWS) return -1;
  // Panel row, then switcher row, then unit number: if the panel's main is 2 and
  // SwitcherAssign[2][1] is 3, channel 1 gives the index in ActiveDme of the unit numbered 3.
  const int32_t wanted = SwitcherAssign[main][n];
  for (int32_t i = 0; i < ActiveDmeCount; i++) {
    if (Device_UnitNumber(ActiveDme[i]) == wanted) return i;
  }
  return -1;
}

int32_t Panel_HasKeyModule43() { return KeyModule43Flag; }

int32_t Dme_AnyModelIs(int32_t model) {
  for (int32_t channel = 0; channel < 2; channel++) {
    const int32_t slot = Dme_SlotOfChannel(channel);
    if (slot >= 0 && ActiveDme[slot]->model_type == model) return 1;
  }
  return 0;
}

int32_t Dme_AllModelsAre(int32_t model) {
  int32_t found = 0;
  for (int32_t channel = 0; channel < 2; channel++) {
    const int32_t slot = Dme_SlotOfChannel(channel);
    // A channel without an active DME is passed over; found keeps a system with neither channel
    // from answering 1.
    if (slot < 0) continue;
    if (ActiveDme[slot]->model_type != model) return 0;
    found++;
  }
  return found > 0 ? 1 : 0;
}

int32_t Dme_RefModelBits() {
  const int32_t index = Dme_RefChannelIndex();
  if (index < 0 || index >= 4) return -1;
  // The bits do not follow the codes in order: code 3 gives 16 and code 4 gives 8.
  switch (GL_DmeModel[index]) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 16;
    case 4: return 8;
    case 5: return 32;
    case 6: return 64;
    case 7: return build::FourMe ? 128 : 32;
    default: return -1;
  }
}

int32_t PnlModel_Is4or8or16or32() {
  return PnlModelType == 4 || PnlModelType == 8 || PnlModelType == 16 || PnlModelType == 32;
}

int32_t Swr_HasModelOption2(int32_t) { return AnySwitcher(); }
int32_t Swr_SingleAt1080p() { return 0; }
int32_t Swr_HasFourDmeChannels() { return AnySwitcher(); }
int32_t Swr_HasFunction31() { return AnySwitcher(); }
int32_t Dme_Mode6WithoutFunction129() { return 0; }

int32_t Dme_OkUnitHasFunction129() {
  if (ActiveDmeCount == 0) return 0;
  if (FirstDmeIsModel64Mode6()) return 0;
  return OkUnitHasFunction();
}

int32_t Dme_OkUnitHasFunction130() {
  if (build::FourMe && SwrModelType == 2048) return 0;
  if (ActiveDmeCount == 0) return 0;
  return OkUnitHasFunction();
}

int32_t Dme_IsModel64Mode6() { return FirstDmeIsModel64Mode6() ? 1 : 0; }

int32_t Format_Is720pOrDual() { return (SwrFormat == 3 || Swr_HasFourDmeChannels() == 1) ? 1 : 0; }

int32_t Swr_HasFunction27() { return AnySwitcher(); }
int32_t Swr_HasOption30or34() { return AnySwitcher(); }

int32_t Unit_HasOption() {
  if (build::FourMe && SwrModelType == 2048) return 0;
  return (ActiveDmeCount >= 1 || AnySwitcher()) ? 1 : 0;
}

#if SW_ME_COUNT == 5
int32_t Swr_HasOption43or44() { return AnySwitcher(); }
int32_t Swr_HasFunction45() { return AnySwitcher(); }
#endif

int32_t SwrModel_ByName(const char* name) {
  if (name == nullptr) return 0;
  // The count is cut to the table's length so that the loop cannot read past its end.
  const int32_t count = SwrRecordCount < DEVICE_RECORDS ? SwrRecordCount : DEVICE_RECORDS;
  for (int32_t i = 0; i < count; i++) {
    if (std::strcmp(SwrRecords[i].name, name) == 0) return SwrRecords[i].model_type;
  }
  return 0;
}

int32_t DmeModel_ByName(const char* name) {
  if (name == nullptr) return 0;
  for (int32_t i = 0; i < ActiveDmeCount; i++) {
    if (std::strcmp(ActiveDme[i]->name, name) == 0) return ActiveDme[i]->model_type;
  }
  return 0;
}

int32_t FcChannel_FormatMatches(int32_t n) {
  return (n >= 1 && n <= FC_CONVERTERS) ? FcFormatMatch[n - 1] : 0;
}

int32_t Dme_RefChannelIndex() {
  const int32_t mask = SYS_DMEReference;
  // With an active switcher the mask is four groups of two bits, otherwise two groups of four, and
  // the lowest group with a bit set wins. Mask 0x30 gives index 2 in the first case and 1 in the
  // second.
  const int32_t group_bits = Swr_HasFourDmeChannels() == 1 ? 2 : 4;
  const int32_t groups = 8 / group_bits;
  const int32_t group_mask = (1 << group_bits) - 1;
  for (int32_t g = 0; g < groups; g++) {
    if ((mask >> (g * group_bits)) & group_mask) return g;
  }
  return -1;
}

int32_t Dme_RefMode() {
  const int32_t index = Dme_RefChannelIndex();
  return index < 0 ? -1 : DmeMode[index];
}

int32_t Dme_RefUnit() {
  // The low half wins when both halves hold bits: 0x11 gives unit 0.
  if (SYS_DMEReference & 0x0F) return 0;
  if (SYS_DMEReference & 0xF0) return 1;
  return -1;
}

int32_t Dme_RefSdiIF() {
  const int32_t unit = Dme_RefUnit();
  // No reference unit gives 0 here, not the -1 of the other reference lookups.
  return unit < 0 ? 0 : GL_DmeSdiIF[unit];
}

int32_t Swr_HasModel64Dme(const char* unit) {
  if (unit == nullptr) return 0;
  if (std::strcmp(unit, "SWR1") == 0) return DmeModel_ByName("DME1") == 64;
  if (std::strcmp(unit, "SWR2") == 0) return DmeModel_ByName("DME3") == 64;
  return 0;
}
