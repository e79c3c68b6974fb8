// The DME wipe-pattern selector (component kind 11): the pattern group table with its knob
// tables, the ten selector descriptors of the DME wipe pages, and the selector itself.
#pragma once
#include <cstdint>

struct KnobRecord;

constexpr int32_t DME_PATTERN_SLOTS = 18;  // group slots of a descriptor (12 in the four-row layout)

// The descriptor of a kind-11 component.
struct DmePatternRecord {
  const char* path;                      // the pattern item, expanded by Path_Expand
  int32_t groups[DME_PATTERN_SLOTS];     // group code per slot; 0 or below (or unknown) is empty
};

// One cell of a group: a pattern number (0 = an empty cell, a negative number ends the list) and
// the knob table the pattern brings into the knob column (null: none).
struct DmePatternEntry {
  int32_t number;
  const KnobRecord* knobs;
};

// One group: its code, tab label ("\n" breaks it) and cells. The table ends with code -1.
struct DmePatternGroup {
  int32_t code;
  const char* label;
  const DmePatternEntry* entries;
};

extern const DmePatternGroup DmePatternGroups[];
// The group of that code (the first row holding it), null when none.
const DmePatternGroup* DmePattern_FindGroup(int32_t code);
// Entries before the end of a group's list.
int32_t DmePattern_GroupCount(const DmePatternGroup* group);

// The knob tables of the patterns that carry modifiers: A Frame I/O delay (2851-2854), B Frame I/O
// rotation (2861-2864), C Brick (2801-2804, 2811-2814), D Brick 3ch (3601).
extern const KnobRecord DmePatternKnobsA[];
extern const KnobRecord DmePatternKnobsB[];
extern const KnobRecord DmePatternKnobsC[];
extern const KnobRecord DmePatternKnobsD[];

// The descriptors of the DME wipe pattern-select pages, by record number 1..10 (index 0..9):
// 1-3 key "1ch Pattern Select" (layouts 0x0000, 0x0100, 0x0200 of PGM/PST), 4 key "2ch Pattern
// Select", 5-7 bank "DME Wipe" 1ch (layouts 0x0000, 0x0100, 0x0200), 8-9 bank 2ch (0x0000, 0x0100),
// 10 bank 3ch.
constexpr int32_t DME_PATTERN_RECORDS = 10;
extern const DmePatternRecord DmePatternRecords[DME_PATTERN_RECORDS];

// Kind-11 create (0); null tears the selector down (-1).
int32_t DmePattern_Create(const DmePatternRecord* record, uint32_t argument);
// Ticks, presses, item values, scroll-bar and register messages; never consumes one (0).
int32_t DmePattern_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Main-loop wheel hook: moves a wheel point over the selector onto its scroll arrow (then 1), else 0.
int32_t DmePattern_WheelToArrow(int32_t* x, int32_t* y, int32_t button);

// The selector's state, read by tests and by the pages that share the pattern item.
extern int32_t DmePattern_Group;        // the selected slot; kept from one page to the next
extern int32_t DmePattern_Scroll;       // first entry shown, a multiple of 5
extern int32_t DmePattern_Current;      // the item's last value, -1 after a create
extern int32_t DmePattern_HeldPattern;  // a pattern whose knob table the grey-out took away
extern int32_t DmePattern_Ready;
