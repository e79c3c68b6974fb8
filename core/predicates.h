// Capability questions about the installed system (MP2, boards, DME channels, models, formats) that
// pages, components and the page engine ask many times per page build; none of them changes state.
// Those of swmenu5 only are declared in both programs, for callers that test build::FourMe.
#pragma once
#include <cstdint>

int32_t IsMp2Available();
int32_t IsMp2OnMe(int32_t bank);  // bank 0 PGM/PST, 1.. the M/E banks; -1 outside
int32_t IsMp2OnAnyMe();
int32_t Me_ConfigMode(int32_t bank);  // 0 outside the banks
int32_t Swr_HasModelOption(int32_t model);
int32_t Board_HasFc(int32_t n);
int32_t Board_HasFcAlt(int32_t n);  // swmenu5 only
int32_t Board_HasOut(int32_t n);     // swmenu4 has one of its own
int32_t Dme_SlotOfChannel(int32_t n);  // -1 outside 0..3 or when no active DME has the number
int32_t Panel_HasKeyModule43();
int32_t Dme_AnyModelIs(int32_t model);
int32_t Dme_AllModelsAre(int32_t model);
int32_t Dme_RefModelBits();
int32_t PnlModel_Is4or8or16or32();
int32_t Swr_HasModelOption2(int32_t model);
int32_t Swr_SingleAt1080p();
int32_t Swr_HasFourDmeChannels();
int32_t Swr_HasFunction31();
int32_t Dme_Mode6WithoutFunction129();
int32_t Dme_OkUnitHasFunction129();
int32_t Dme_OkUnitHasFunction130();
int32_t Dme_IsModel64Mode6();
int32_t Format_Is720pOrDual();
int32_t Swr_HasFunction27();
int32_t Swr_HasOption30or34();
int32_t Unit_HasOption();
int32_t Swr_HasOption43or44();  // swmenu5 only
int32_t SwrModel_ByName(const char* name);
int32_t DmeModel_ByName(const char* name);
int32_t FcChannel_FormatMatches(int32_t n);
int32_t Dme_RefChannelIndex();
int32_t Dme_RefMode();
// The DME unit of the reference channel: 0 for channels 1-4, 1 for 5-8, -1 for none.
int32_t Dme_RefUnit();
int32_t Dme_RefSdiIF();
int32_t Swr_HasModel64Dme(const char* unit);
int32_t Swr_HasFunction45();  // swmenu5 only

// The name the operation pages use.
inline int32_t Dme_OkSlotAvailable() { return Dme_OkUnitHasFunction129(); }
