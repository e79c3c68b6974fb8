// swmenu4's two Multi Viewer pages of the compact switcher and the model they share: per viewer
// ("Viewer1", "Viewer2") the split count (4, 10 or 16 windows), the border, the names shown, and per
// window the source or the switcher output it shows. The Multi Viewer page (0x73331009) sets the
// display, the Source/Output Assign page (0x73331010) what each window shows.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t MV4_VIEWERS = 2;
constexpr int32_t MV4_WINDOWS = 16;
constexpr int32_t MV4_SOURCES = 82;
constexpr int32_t MV4_OUTPUTS = 32;
// The empty mark: a code equal to it means none, a number text equal to it means not used.
constexpr const char MV4_EMPTY[] = "--";

struct Mv4Window {
  char number[3];
  char source[8];  // the source code shown, or the empty mark
  char output[8];  // the output number shown, or the empty mark
  char name[3];    // "On" while the window shows its name, else a blank (the empty mark before a value)
  char shown[33];  // the name of the source or output shown
  char source_number[8];
  char output_number[8];
};
struct Mv4Viewer {
  Mv4Window windows[MV4_WINDOWS];
  int32_t split;      // 4, 10 or 16
  int32_t border;     // 1 with the border on
  int32_t all_names;  // 1 while every window below the split count shows its name
};
struct Mv4Entry {
  char number[8];
  char name[33];
  char code[8];
  int32_t grey;  // outputs: it carries an output-type source and cannot be shown
};
struct Mv4Model {
  Mv4Viewer viewers[MV4_VIEWERS];
  Mv4Entry sources[MV4_SOURCES];
  Mv4Entry outputs[MV4_OUTPUTS];
  int32_t viewer;  // selected viewer 0, 1
  int32_t window;  // selected window 0..15
  int32_t mode;    // assign page: 0 sources, 1 outputs
  int32_t entry;   // assign page: the selected row of list 2
};
extern Mv4Model Mv4;

extern const ListRecord SwitcherMultiViewerSplitLists[];
extern const ButtonRecord SwitcherMultiViewerSplitButtons[];
extern const KnobRecord SwitcherMultiViewerSplitKnobs[];
extern const PageProcPair SwitcherMultiViewerSplitPair;
extern const ListRecord SwitcherMultiViewerSrcOutAssignLists[];
extern const ButtonRecord SwitcherMultiViewerSrcOutAssignButtons[];
extern const KnobRecord SwitcherMultiViewerSrcOutAssignKnobs[];
extern const PageProcPair SwitcherMultiViewerSrcOutAssignPair;

// Entry (1) subscribes the outputs and every window's items; leaving (0) removes them and gives 1.
int32_t SwitcherMultiViewerSplitPage_Init(int32_t on);
int32_t SwitcherMultiViewerSplitPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherMultiViewerSrcOutAssignPage_Init(int32_t on);
int32_t SwitcherMultiViewerSrcOutAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
