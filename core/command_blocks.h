// What the start-up and shut-down command blocks share, so that what one subscribes the other
// removes by the same names: the unit and panel-row names of their items, the own panel's name,
// and one command word sent for every bank or every key's rotation item.
#pragma once

inline constexpr const char* kBlockUnits6[] = {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"};
inline constexpr const char* kBlockKfxs[] = {"KFX1", "KFX2", "KFX3", "KFX4"};
inline constexpr const char* kBlockPanelRows[] = {"1st Row", "2nd Row", "3rd Row", "4th Row",
                                                  "Ext1",    "Ext2",    "Ext3"};

// This panel's unit name (the table's entry 0, "--", while the unit number is out of range).
const char* CommandBlock_OwnPanelName();
// "<word> <head><bank>" for M/E-1 ... M/E-5 and P/P; swmenu4 has no M/E-5.
void CommandBlock_SendBanks(const char* word, const char* head);
// "<word> <bank>@Key<n>@Processed Key@Rotation" (PGM/PST: DSK<n>) for keys 1-8 of every bank.
void CommandBlock_SendKeyRotations(const char* word);
