// The Global Effect Combiner Priority pages of every combine layout: their buttons and the page
// code that greys the priority buttons while an automatic, mix or depth ordering is on.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

// Auto, Mix and Depth of one combiner as the server last reported them.
struct GeOrderSwitches {
  int32_t automatic;
  int32_t mix;
  int32_t depth;
};
// Kept for the whole run and brought up to date by the reports that follow a page's
// subscriptions: per group (0 Ch1-Ch4, 1 Ch5-Ch8) the switches of the single-combiner layouts,
// which combiner 1 of the two-combiner layout shares, those of combiner 2, and per pair (Ch1-Ch2,
// Ch3-Ch4, Ch5-Ch6, Ch7-Ch8) those of the pair layouts.
struct GeCombinerState {
  GeOrderSwitches group[2];
  GeOrderSwitches second[2];
  GeOrderSwitches pair[4];
};
extern GeCombinerState GeCombiner;

extern const ButtonRecord GeCombinerCh12Buttons[];    // 0x42110100
extern const ButtonRecord GeCombinerCh123Buttons[];   // 0x42110200
extern const ButtonRecord GeCombinerCh23Buttons[];    // 0x42110300
extern const ButtonRecord GeCombinerCh234Buttons[];   // 0x42110400
extern const ButtonRecord GeCombinerCh34Buttons[];    // 0x42110500
extern const ButtonRecord GeCombinerTwoButtons[];     // 0x42110600
extern const ButtonRecord GeCombinerCh1234Buttons[];  // 0x42110700
extern const ButtonRecord GeCombinerPairsButtons[];   // 0x42110900
extern const ButtonRecord GeCombinerCh56Buttons[];    // 0x42210100
extern const ButtonRecord GeCombinerCh567Buttons[];   // 0x42210200
extern const ButtonRecord GeCombinerCh67Buttons[];    // 0x42210300
extern const ButtonRecord GeCombinerCh678Buttons[];   // 0x42210400
extern const ButtonRecord GeCombinerCh78Buttons[];    // 0x42210500
extern const ButtonRecord GeCombinerTwo58Buttons[];   // 0x42210600
extern const ButtonRecord GeCombinerCh5678Buttons[];  // 0x42210700
extern const ButtonRecord GeCombinerPairs58Buttons[]; // 0x42210800
extern const ButtonRecord GeCombinerPair56Buttons[];  // pair Ch5-Ch6 alone (no layout id)

extern const PageProcPair GeCombinerCh12PagePair;
extern const PageProcPair GeCombinerCh123PagePair;
extern const PageProcPair GeCombinerCh23PagePair;
extern const PageProcPair GeCombinerCh234PagePair;
extern const PageProcPair GeCombinerCh34PagePair;
extern const PageProcPair GeCombinerTwoPagePair;
extern const PageProcPair GeCombinerCh1234PagePair;
extern const PageProcPair GeCombinerPairsPagePair;
extern const PageProcPair GeCombinerCh56PagePair;
extern const PageProcPair GeCombinerCh567PagePair;
extern const PageProcPair GeCombinerCh67PagePair;
extern const PageProcPair GeCombinerCh678PagePair;
extern const PageProcPair GeCombinerCh78PagePair;
extern const PageProcPair GeCombinerTwo58PagePair;
extern const PageProcPair GeCombinerCh5678PagePair;
extern const PageProcPair GeCombinerPairs58PagePair;
extern const PageProcPair GeCombinerPair56PagePair;

int32_t GeCombinerCh12Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh12Page_Init(int32_t on);
int32_t GeCombinerCh123Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh123Page_Init(int32_t on);
int32_t GeCombinerCh23Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh23Page_Init(int32_t on);
int32_t GeCombinerCh234Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh234Page_Init(int32_t on);
int32_t GeCombinerCh34Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh34Page_Init(int32_t on);
int32_t GeCombinerTwoPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerTwoPage_Init(int32_t on);
int32_t GeCombinerCh1234Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh1234Page_Init(int32_t on);
int32_t GeCombinerPairsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerPairsPage_Init(int32_t on);
int32_t GeCombinerCh56Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh56Page_Init(int32_t on);
int32_t GeCombinerCh567Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh567Page_Init(int32_t on);
int32_t GeCombinerCh67Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh67Page_Init(int32_t on);
int32_t GeCombinerCh678Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh678Page_Init(int32_t on);
int32_t GeCombinerCh78Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh78Page_Init(int32_t on);
int32_t GeCombinerTwo58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerTwo58Page_Init(int32_t on);
int32_t GeCombinerCh5678Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerCh5678Page_Init(int32_t on);
int32_t GeCombinerPairs58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerPairs58Page_Init(int32_t on);
int32_t GeCombinerPair56Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombinerPair56Page_Init(int32_t on);
