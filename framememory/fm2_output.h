// Frame Mem > Reposition/Lock of the folder/clip edition: Reposition (pair 95), Lock (pair 96) and
// Pair Recombination (pair 97), all acting on the FM output chosen on the clip panel.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t FM2_PAIR_LIST = 1;  // the two rows of the current FM pair

// One row of the Pair Recombination list: what one output of the pair shows.
struct Fm2PairRow {
  char number[4];
  char label[16];
  char pair[4];
  char ext[4];
  char ancillary[4];
  char duration[12];
  char file[16];  // the recalled file name, 15 characters
  int32_t kind;   // 0 nothing recalled, 1 still, 2 clip
};
struct Fm2OutputState {
  Fm2PairRow rows[2];
  int32_t couplePane;
  int32_t separatePane;
};
extern Fm2OutputState Fm2Output;

extern const ButtonRecord Fm2RepositionButtons[];
extern const ButtonRecord Fm2LockButtons[];
extern const ButtonRecord Fm2PairRecombinationButtons[];
extern const ListRecord Fm2PairRecombinationLists[];
extern const PageProcPair Fm2RepositionPair;         // pair 95
extern const PageProcPair Fm2LockPair;               // pair 96
extern const PageProcPair Fm2PairRecombinationPair;  // pair 97
int32_t Fm2Reposition_Create(int32_t on);
int32_t Fm2Reposition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2Reposition_BindButtons();
int32_t Fm2Reposition_BindKnobs();
int32_t Fm2Lock_Create(int32_t on);
int32_t Fm2Lock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2Lock_BindButton();
int32_t Fm2PairRecombination_Create(int32_t on);
int32_t Fm2PairRecombination_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Fills both rows for the current FM pair and releases Couple or Separate by them.
int32_t Fm2PairRecombination_FillRows();
