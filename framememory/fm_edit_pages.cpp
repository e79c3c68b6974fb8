// Frame Mem > Edit and Reposition/Lock of the thumbnail edition: freeze the input into a processor,
// composite it, store the result as a new still, reposition and lock the outputs. The buttons and
// knobs follow the processor or output that the stills panel has selected.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/text.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"

// Drives the edit, reposition and lock pages from one shared state: the current page, the selected
// output and what is known of two processors. The button tables hold LOCAL where the target
// depends on the selection; entering a page, or a change of selection or pair mode, rewrites those
// items for the right processor or output. Item messages on the edit pages update the processor
// state, from which the buttons' availability is worked out. Store opens a keyboard whose callback
// checks the name and sends the commands.
const TabRecord FmEditTabs[] = {
    {1, "Freeze", FM_FREEZE_PAGE, {}},
    {2, "Composite", FM_COMPOSITE_PAGE, {}},
    {0, nullptr, 0, {}},
};
const TabRecord FmReposLockTabs[] = {
    {1, "Reposition", FM_REPOSITION_PAGE, {}},
    {2, "Lock", FM_LOCK_PAGE, {}},
    {0, nullptr, 0, {}},
};

const KnobRecord FmNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
// Video Process, Box Mask, Frgd Color, Pattern Key, Ext Key and Mix are the folder edition's tables:
// both editions bind the same knobs.
const KnobRecord FmRepositionKnobs[] = {
    {1, "Position H", 2, -200, 200, "LOCAL", 1},
    {2, "Position V", 2, -200, 200, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// This and the other Pattern Adjust tables name no processor in their paths, so BindKnobs leaves
// them alone; the LOCAL paths of the reposition knobs are filled in there.
const KnobRecord FmMultiKnobs[] = {
    {1, "H Multi", 16, 1, 63, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@H Multi", 1},
    {2, "V Multi", 16, 1, 63, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@V Multi", 1},
    {3, "Invert Type", 16, 1, 4, "Frame Mem@Edit@Composite@Pattern Adjust@Multi@Invert Type", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord FmPatternPositionKnobs[] = {
    {1, "Position H", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Position@Position H", 1},
    {2, "Position V", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Position@Position V", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord FmAspectKnobs[] = {
    {1, "Aspect", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Aspect@Aspect", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord FmRotationKnobs[] = {
    {1, "Angle", 2, -100, 100, "Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle@Angle", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// slot is read as two hexadecimal digits, row then column, both counted from 1. Slot 35 is 0x23:
// row index 1 and column index 2, the third button of the second row. A digit of 0 would step
// outside the grid. The Row entries use the same number as button id, which is what the Bind
// functions address.
constexpr ButtonRecord Row(int32_t id, const char* label, const char* caption, int32_t type, int32_t slot,
                           const char* item, KnobLink link = KNOB_NONE) {
  const int32_t col = (slot & 15) - 1, row = (slot >> 4) - 1;
  const int32_t x0 = BT_GRID_X0 + BT_GRID_PITCH * col, y0 = BT_GRID_ROW_Y[row];
  return {id, label, caption, type, x0, y0, x0 + 84, y0 + 65, BT_GENERIC, {item}, link, 0};
}

}  // namespace

// Shared by the three edit pages. BindFreezeRow addresses these buttons by the ids 49 to 52, so
// both have to change together.
#define FM_FREEZE_ROW                                                                   \
  Row(49, "Frame", "@Freeze", BT_SELECT, 49, "LOCAL"), Row(50, "Field", "@Freeze", BT_SELECT, 50, "LOCAL"), \
      Row(51, "Off", "@Freeze", BT_MOMENTARY, 51, "LOCAL"), Row(52, "Undo", "@Freeze", BT_MOMENTARY, 52, "LOCAL")

const ButtonRecord FmFreezeButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    Row(17, "Freeze\nEnable", nullptr, BT_TOGGLE, 17, "LOCAL"),
    Row(18, "V/K Mode", nullptr, BT_TOGGLE, 18, "Frame Mem@Edit@Freeze@V/K Mode#*"),
    Row(33, "Video\nProcess", "@Video Process", BT_TOGGLE, 33, "LOCAL", KnobTable(Fm2VideoProcessKnobs)),
    Row(34, "Unity", "@Video Process", BT_MOMENTARY, 34, "LOCAL"),
    Row(35, "Box Mask", nullptr, BT_TOGGLE, 35, "LOCAL", KnobTable(Fm2BoxMaskKnobs)),
    Row(36, "Mask Link", nullptr, BT_TOGGLE, 36, "Frame Mem@Edit@Freeze@Mask Link#*"),
    FM_FREEZE_ROW,
    Row(53, "Store", nullptr, BT_MOMENTARY, 53, "LOCAL@Frame Memory@Edit@Freeze@Store#*"),
    {},
};
const ButtonRecord FmCompositeButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    Row(17, "Edit\nEnable", nullptr, BT_TOGGLE, 17, "LOCAL"),
    Row(18, "V/K Mode", nullptr, BT_TOGGLE, 18, "Frame Mem@Edit@Freeze@V/K Mode#*"),
    Row(19, "Frgd\nColor", nullptr, BT_TOGGLE, 19, "LOCAL", KnobTable(Fm2FrgdColorKnobs)),
    Row(20, "Bkgd\nBlack", nullptr, BT_TOGGLE, 20, "LOCAL"),
    Row(21, "Input\nAdjust", nullptr, BT_JUMP, 21, "#21220001"),
    Row(22, "Pattern\nAdjust", nullptr, BT_JUMP, 22, "#21220002"),
    Row(33, "Pattern\nKey", "Type", BT_SELECT_CLEAR, 33, "LOCAL", KnobTable(Fm2PatternKeyKnobs)),
    Row(34, "Ext Key", "Type", BT_SELECT_CLEAR, 34, "LOCAL", KnobTable(Fm2ExtKeyKnobs)),
    Row(35, "Mix", "Type", BT_SELECT_CLEAR, 35, "LOCAL", KnobTable(Fm2MixKnobs)),
    Row(36, "Nam", "Type", BT_SELECT_CLEAR, 36, "LOCAL"),
    Row(37, "Key Invert", nullptr, BT_TOGGLE, 37, "Frame Mem@Edit@Composite@Key Invert#*"),
    FM_FREEZE_ROW,
    Row(53, "Store", nullptr, BT_MOMENTARY, 53, "LOCAL@Frame Memory@Edit@Composite@Store#*"),
    {},
};
// Ids 33 to 36 are different buttons here than on the Composite page, which is why BindKnobs asks
// for the page as well as the button.
const ButtonRecord FmInputAdjustButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    Row(17, "Edit\nEnable", nullptr, BT_TOGGLE, 17, "LOCAL"),
    Row(18, "V/K Mode", nullptr, BT_TOGGLE, 18, "Frame Mem@Edit@Freeze@V/K Mode#*"),
    Row(19, "Frgd\nColor", nullptr, BT_TOGGLE, 19, "LOCAL", KnobTable(Fm2FrgdColorKnobs)),
    Row(20, "Bkgd\nBlack", nullptr, BT_TOGGLE, 20, "LOCAL"),
    Row(33, "Video\nProcess", "@Video Process", BT_TOGGLE, 33, "LOCAL", KnobTable(Fm2VideoProcessKnobs)),
    Row(34, "Unity", "@Video Process", BT_MOMENTARY, 34, "LOCAL"),
    Row(35, "Box Mask", nullptr, BT_TOGGLE, 35, "LOCAL", KnobTable(Fm2BoxMaskKnobs)),
    Row(36, "Mask Link", nullptr, BT_TOGGLE, 36, "Frame Mem@Edit@Freeze@Mask Link#*"),
    FM_FREEZE_ROW,
    Row(53, "Store", nullptr, BT_MOMENTARY, 53, "LOCAL@Frame Memory@Edit@Composite@Store#*"),
    {},
};
// Pattern Adjust has no page code: its buttons name their items. Pattern Select leads to a page
// that has no content yet.
const ButtonRecord FmPatternAdjustButtons[] = {
    Row(17, "Pattern\nSelect", nullptr, BT_JUMP, 17, "#21220003"),
    Row(22, "Multi", nullptr, BT_TOGGLE, 22, "Frame Mem@Edit@Composite@Pattern Adjust@Multi#*", KnobTable(FmMultiKnobs)),
    Row(33, "Position", nullptr, BT_TOGGLE, 33, "Frame Mem@Edit@Composite@Pattern Adjust@Position#*",
        KnobTable(FmPatternPositionKnobs)),
    Row(35, "Aspect", nullptr, BT_TOGGLE, 35, "Frame Mem@Edit@Composite@Pattern Adjust@Aspect#*", KnobTable(FmAspectKnobs)),
    Row(36, "Rotation\nAngle", nullptr, BT_TOGGLE, 36, "Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle#*",
        KnobTable(FmRotationKnobs)),
    {},
};
// Both modes open the same two knobs, which BindKnobs points at the selected output.
const ButtonRecord FmRepositionButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    Row(18, "V/K Mode", nullptr, BT_TOGGLE, 18, "Frame Mem@Edit@Freeze@V/K Mode#*"),
    Row(33, "Normal", "Reposition", BT_SELECT_CLEAR, 33, "LOCAL", KnobTable(FmRepositionKnobs)),
    Row(34, "Black &\nWhite", "Reposition", BT_SELECT_CLEAR, 34, "LOCAL", KnobTable(FmRepositionKnobs)),
    Row(35, "Center", "Reposition", BT_MOMENTARY, 35, "LOCAL"),
    {},
};
const ButtonRecord FmLockButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    Row(33, "Lock", nullptr, BT_TOGGLE, 33, "LOCAL"),
    {},
};
#undef FM_FREEZE_ROW

const PageProcPair FmEditFreezePair = {FmEditFreeze_Proc, FmEditFreeze_Create};
const PageProcPair FmEditCompositePair = {FmEditComposite_Proc, FmEditComposite_Create};
const PageProcPair FmEditComposite2Pair = {FmEditComposite2_Proc, FmEditComposite2_Create};
const PageProcPair FmRepositionPair = {FmReposition_Proc, FmReposition_Create};
const PageProcPair FmLockPair = {FmLock_Proc, FmLock_Create};

namespace {

constexpr int32_t kErrorIcon = 2;
constexpr int32_t kStoreChars = 8;
constexpr int32_t kStoreTextSize = 32;
// The order matters: UpdateAvailability treats everything after PAGE_INPUT_ADJUST as a page
// without processor buttons.
enum Page : int32_t { PAGE_FREEZE, PAGE_COMPOSITE, PAGE_INPUT_ADJUST, PAGE_REPOSITION, PAGE_LOCK };

// What the item messages last reported for one processor. mode is 0 for no freeze, 1 for Frame and
// 2 for Field. enable follows Freeze Enable on the Freeze page and Edit Enable on the two
// composite pages, by the prefix given to OnProcValue.
struct ProcState {
  int32_t enable, mode, undo;
};
// One state for all five pages, with page telling which is current. selected counts outputs from
// 0, while procs[0] belongs to PROC1.
struct EditState {
  int32_t page;
  int32_t selected;
  int32_t mask_link;
  ProcState procs[2];
};
EditState g = {};

const char* Path(intptr_t a) { return a ? reinterpret_cast<const char*>(a) : ""; }
bool Is(intptr_t a, const char* path) { return std::strcmp(Path(a), path) == 0; }
bool PairMode() { return FMStill_GetPairMode() != 0; }
// Colour, video process, key and mix adjustments go to Q(), the processor of the selected output.
// Enables, freeze commands, background and composite type go to P(), the one FmThumb_PairProc
// names for it.
int32_t Q() { return FmThumb_Proc(g.selected); }
int32_t P() { return FmThumb_PairProc(g.selected); }
// Linked masks are worked through PROC1, whichever processor is selected.
int32_t MaskProc() { return g.mask_link ? 1 : Q(); }
// In pair mode the first output stands for both: selected 5 gives FM5, and without pair mode FM6.
int32_t OutputNumber() { return PairMode() ? (g.selected & ~1) + 1 : g.selected + 1; }

void Read(int32_t id, const char* format, int32_t n) {
  char text[BT_TEXT_SIZE];
  std::snprintf(text, sizeof text, format, n);
  BT_ReadItem(id, 0, text);
}
void Change(int32_t id, const char* format, int32_t n, int32_t item = 0) {
  char text[BT_TEXT_SIZE];
  std::snprintf(text, sizeof text, format, n);
  BT_ChangeItem(id, item, text);
}
void Knob(int32_t id, const char* format, int32_t n) {
  char text[KNOB_PATH_SIZE];
  std::snprintf(text, sizeof text, format, n);
  NB_ChangeItem(id, text);
}

void BindFreezeRow() {
  Read(49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d#true", P());
  Read(50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d#true", P());
  Change(51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d#*", P());
  Change(52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d#*", P());
}
// The box mask processor is passed in because only the Freeze page follows Mask Link; Input Adjust
// hands over Q().
void BindVideoProcess(int32_t box_mask_proc) {
  Change(33, "Frame Mem@Edit@Freeze@Video Process@PROC%d#*", Q());
  Change(34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d#*", Q());
  Change(35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d#*", box_mask_proc);
}
void BindCompositeTop() {
  Read(17, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#*", P());
  Read(19, "Frame Mem@Edit@Composite@Frgd Color@PROC%d#*", Q());
  Read(20, "Frame Mem@Edit@Composite@Bkgd Black@PROC%d#*", P());
}

// The knobs on show belong to the selected button, so that button and the page together decide
// which paths are written; for other buttons nothing is bound. Handle calls this again on
// LMSG_KNOBCREATE.
void BindKnobs() {
  const int32_t b = BT_GetSelected();
  switch (g.page) {
    case PAGE_FREEZE:
    case PAGE_INPUT_ADJUST: {
      const int32_t mask = g.page == PAGE_FREEZE ? MaskProc() : Q();
      if (b == 33) {
        Knob(1, "Frame Mem@Edit@Freeze@Video Process@Video Gain@PROC%d", Q());
        Knob(2, "Frame Mem@Edit@Freeze@Video Process@Y Gain@PROC%d", Q());
        Knob(3, "Frame Mem@Edit@Freeze@Video Process@C Gain@PROC%d", Q());
        Knob(4, "Frame Mem@Edit@Freeze@Video Process@Hue Delay@PROC%d", Q());
        Knob(5, "Frame Mem@Edit@Freeze@Video Process@Black Level@PROC%d", Q());
      } else if (b == 35) {
        Knob(1, "Frame Mem@Edit@Freeze@Box Mask@Top@PROC%d", mask);
        Knob(2, "Frame Mem@Edit@Freeze@Box Mask@Left@PROC%d", mask);
        Knob(3, "Frame Mem@Edit@Freeze@Box Mask@Right@PROC%d", mask);
        Knob(4, "Frame Mem@Edit@Freeze@Box Mask@Bottom@PROC%d", mask);
      }
      // Input Adjust goes on into the Composite case for the Frgd Color knobs, which both pages
      // have.
      if (g.page == PAGE_FREEZE) break;
      [[fallthrough]];
    }
    case PAGE_COMPOSITE:
      // The page tests on 34 and 35 are needed because Input Adjust falls in here: its button 35
      // is Box Mask, and without the test its first knob would be turned into Mix Rate.
      if (b == 19) {
        Knob(1, "Frame Mem@Edit@Composite@Frgd Color@Lum@PROC%d", Q());
        Knob(2, "Frame Mem@Edit@Composite@Frgd Color@Sat@PROC%d", Q());
        Knob(3, "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC%d", Q());
      } else if (b == 34 && g.page == PAGE_COMPOSITE) {
        Knob(1, "Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC%d", Q());
        Knob(2, "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC%d", Q());
      } else if (b == 35 && g.page == PAGE_COMPOSITE) {
        Knob(1, "Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC%d", Q());
      }
      break;
    case PAGE_REPOSITION:
      if (b == 33 || b == 34) {
        // The knobs address the selected output itself, so selected 5 is FM6 even in pair mode,
        // where the buttons use FM5.
        Knob(1, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM%d", g.selected + 1);
        Knob(2, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM%d", g.selected + 1);
      }
      break;
    default: break;
  }
}

// Points the LOCAL buttons of the current page at the present processor or output; stale items
// would act on the one selected before.
void BindButtons() {
  switch (g.page) {
    case PAGE_FREEZE:
      Read(17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#*", P());
      BindVideoProcess(MaskProc());
      BindFreezeRow();
      break;
    case PAGE_COMPOSITE:
      BindCompositeTop();
      Change(33, "Frame Mem@Edit@Composite@Type@PROC%d#Ptrn Key", P());
      Change(34, "Frame Mem@Edit@Composite@Type@PROC%d#Ext Key", P());
      Change(35, "Frame Mem@Edit@Composite@Type@PROC%d#Mix", P());
      Change(36, "Frame Mem@Edit@Composite@Type@PROC%d#NAM", P());
      BindFreezeRow();
      break;
    case PAGE_INPUT_ADJUST:
      BindCompositeTop();
      BindVideoProcess(Q());
      BindFreezeRow();
      break;
    case PAGE_REPOSITION:
      Read(33, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#Normal", OutputNumber());
      Read(34, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#Black & White", OutputNumber());
      // Item 1 is a second item on the same button, next to the mode in item 0: it names Edit
      // Enable as true for the processor.
      Change(33, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#true", P(), 1);
      Change(34, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#true", P(), 1);
      Change(35, "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM%d#*", OutputNumber());
      // Handle answers a pair or selection change with BindButtons but not BindKnobs, so this page
      // renews its knob paths from here.
      BindKnobs();
      break;
    case PAGE_LOCK: Read(33, "Frame Mem@Reposition/Lock@Lock@Lock@FM%d#Normal", OutputNumber()); break;
    default: break;
  }
}

// Returns 0 when there is no active switcher, a value that does not block Field in
// UpdateAvailability.
int32_t FirstSwitcherFormat() {
  const DeviceRecord* r = ActiveSwrCount > 0 ? ActiveSwr[0] : nullptr;
  return r ? r->format : 0;
}

// Turns the known processor state into inhibits. It looks at the state of P(), the processor the
// freeze commands go to, and relies on P() being 1 or 2, as it indexes procs.
void UpdateAvailability() {
  if (g.page > PAGE_INPUT_ADJUST) return;
  const ProcState& s = g.procs[P() - 1];
  const bool on = s.enable != 0, frozen = on && s.mode != 0;
  const int32_t fmt = FirstSwitcherFormat();
  BT_SetInhibit(49, on ? 0 : 1);
  BT_SetInhibit(50, on && fmt != 3 && fmt != 5 ? 0 : 1);
  BT_SetInhibit(51, frozen ? 0 : 1);
  BT_SetInhibit(52, on && s.undo ? 0 : 1);
  // A pair needs two registers, so pair mode asks for at least 2: with FmStoreNumber[0] at 1,
  // Freeze and Composite inhibit Store in pair mode and can offer it outside.
  const bool stores = FmStoreNumber[0] >= (PairMode() ? 2 : 1);
  BT_SetInhibit(53, frozen && (g.page == PAGE_INPUT_ADJUST || stores) ? 0 : 1);
  // Freeze has no Frgd Color and its button 34 is Unity, so the rest applies to the composite
  // pages only.
  if (g.page == PAGE_FREEZE) return;
  BT_SetInhibit(19, on ? 0 : 1);
  if (g.page == PAGE_COMPOSITE) BT_SetInhibit(34, PairMode() ? 0 : 1);
}

// A processor's state item (1..2 behind the prefix); true when the path was one of them.
bool OnProcValue(const char* path, const char* value, const char* enable_prefix) {
  int32_t n = 0;
  const bool on = value[0] == 't';
  // A false clears the mode only while that mode is current. If Field true arrives before Frame
  // false, the late false would otherwise reset mode 2 to 0. n is captured by reference, so
  // FmPath_Numbered has to fill it, and its range be tested, before the call.
  auto mode = [&](int32_t m) {
    ProcState& s = g.procs[n - 1];
    if (on) s.mode = m;
    else if (s.mode == m) s.mode = 0;
  };
  if (FmPath_Numbered(path, enable_prefix, &n)) {
    if (n >= 1 && n <= 2) g.procs[n - 1].enable = on ? 1 : 0;
  } else if (FmPath_Numbered(path, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC", &n)) {
    if (n >= 1 && n <= 2) g.procs[n - 1].undo = on ? 1 : 0;
  } else if (FmPath_Numbered(path, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC", &n)) {
    if (n >= 1 && n <= 2) mode(1);
  } else if (FmPath_Numbered(path, "Frame Mem@Edit@Freeze@Freeze@Field@PROC", &n)) {
    if (n >= 1 && n <= 2) mode(2);
  } else if (FmPath_Numbered(path, "Frame Mem@Edit@Freeze@Freeze@Off@PROC", &n)) {
    // Off set true means no freeze: mode 0 is current.
    if (n >= 1 && n <= 2 && on) g.procs[n - 1].mode = 0;
  } else {
    return false;
  }
  UpdateAvailability();
  return true;
}

void Refuse(const char* title, const char* text) { Box_Open(BOX_MESSAGE, title, kErrorIcon, BoxArg(text), 0, 0); }

int32_t StoreTyped(intptr_t text) { return FmEdit_StoreTyped(reinterpret_cast<const char*>(text)); }

void OpenStore() {
  const int32_t n = FMCtrl_NewImageNumber();
  if (n < 0) {
    Refuse("Store", "Cannot be executed.\nStore Register is full.");
    return;
  }
  static char preset[kStoreTextSize];  // the box keeps the pointer while it opens
  // Number 7 gives image007, which has just as many characters as kStoreChars.
  std::snprintf(preset, sizeof preset, "image%03d", n);
  Box_Open(BOX_KEYBOARD, "File Name", BoxArg(preset), BoxArg(StoreTyped), kStoreChars, 0);
}

// An open knob table still points at the old processor, so a new selection closes it and leaves no
// button selected.
void Deselect() {
  NB_ClearTable();
  BT_Select(-1);
}

// page and selected are set before binding because the Bind functions read them from g. With on
// zero nothing changes and 1 is returned.
int32_t Enter(int32_t page, int32_t on) {
  if (!on) return 1;
  g.page = page;
  g.selected = FMStill_GetSelected();
  BindButtons();
  BindKnobs();
  UpdateAvailability();
  return 0;
}

// Common message handling. A null enable_prefix switches off the processor items and a null
// store_path the Store button, which is how Reposition and Lock use it.
int32_t Handle(uint32_t code, intptr_t a, intptr_t b, const char* enable_prefix, const char* store_path) {
  switch (code) {
    case MSG_ITEM:
      if (!a || !b) break;
      if (enable_prefix && OnProcValue(Path(a), Path(b), enable_prefix)) break;
      if (g.page == PAGE_FREEZE && Is(a, "Frame Mem@Edit@Freeze@Mask Link")) {
        // The link moves the box mask between Q() and PROC1, so its button and its knobs are both
        // bound again.
        g.mask_link = std::strcmp(Path(b), "true") == 0 ? 1 : 0;
        BindButtons();
        BindKnobs();
      }
      break;
    case LMSG_BTNSEL:
      if (store_path && Is(a, store_path)) OpenStore();
      break;
    case LMSG_KNOBCREATE: BindKnobs(); break;
    case LMSG_FMPAIRCHANGE:
      BindButtons();
      UpdateAvailability();
      break;
    case LMSG_FMSELCHANGE:
      // The mask keeps the output index within 0 to 7.
      g.selected = static_cast<int32_t>(a) & 7;
      Deselect();
      BindButtons();
      UpdateAvailability();
      break;
    default: break;
  }
  return 0;
}

constexpr const char* kFreezeEnable = "Frame Mem@Edit@Freeze@Freeze Enable@PROC";
constexpr const char* kEditEnable = "Frame Mem@Edit@Composite@Edit Enable@PROC";

}  // namespace

// Ends the store dialogue. In pair mode both the M and the S name must be unused and two registers
// free; otherwise only the M name and one register count. The checks come before the first
// command, so a refusal sends nothing.
int32_t FmEdit_StoreTyped(const char* text) {
  char t[kStoreTextSize];
  SafeStrCopy(t, text ? text : "", sizeof t);
  Name_SanitizeKeepPipe(t);
  if (!t[0]) {
    Refuse("Invalid Name", "Empty...");
    return 0;
  }
  char m[FM_NAME_SIZE + kStoreTextSize], s[FM_NAME_SIZE + kStoreTextSize];
  std::snprintf(m, sizeof m, "M%s", t);
  std::snprintf(s, sizeof s, "S%s", t);
  const bool pair = PairMode();
  if (FMCtrl_NameExists(m) || (pair && FMCtrl_NameExists(s))) {
    Refuse("Invalid Name", "The file exists already...");
    return 0;
  }
  const int32_t first = FMCtrl_FindFreeReg(0);
  // The second search is given first + 1, so that one free register is not counted twice.
  if (first < 0 || (pair && FMCtrl_FindFreeReg(first + 1) < 0)) {
    Refuse("Store", "Cannot be executed.\nStore Register is full.");
    return 0;
  }
  Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%s", m);
  Net_SendCommand("MD2WAIT#1");
  if (pair) {
    Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%s", s);
    Net_SendCommand("MD2WAIT#1");
  }
  // The field after the name is 0 for a pair or PROC1 and left empty otherwise: Mlogo,0,0 against
  // Mlogo,,0.
  if (pair || Q() == 1) Net_SendCommandF("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", m);
  else Net_SendCommandF("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", m);
  return 0;
}

int32_t FmEditFreeze_Create(int32_t on) { return Enter(PAGE_FREEZE, on); }
int32_t FmEditFreeze_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Handle(code, a, b, kFreezeEnable, "LOCAL@Frame Memory@Edit@Freeze@Store");
}
int32_t FmEditComposite_Create(int32_t on) { return Enter(PAGE_COMPOSITE, on); }
int32_t FmEditComposite_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Handle(code, a, b, kEditEnable, "LOCAL@Frame Memory@Edit@Composite@Store");
}
int32_t FmEditComposite2_Create(int32_t on) { return Enter(PAGE_INPUT_ADJUST, on); }
// Input Adjust shares the enable item and the store path with Composite; only the page set on
// entry tells them apart.
int32_t FmEditComposite2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Handle(code, a, b, kEditEnable, "LOCAL@Frame Memory@Edit@Composite@Store");
}
int32_t FmReposition_Create(int32_t on) { return Enter(PAGE_REPOSITION, on); }
int32_t FmReposition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Item messages are dropped, so the processor state stays as the edit pages left it.
  if (code == MSG_ITEM) return 0;
  return Handle(code, a, b, nullptr, nullptr);
}
int32_t FmLock_Create(int32_t on) { return Enter(PAGE_LOCK, on); }
int32_t FmLock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // This page has no knobs to bind and no Store, so only pair and selection changes are passed on.
  if (code != LMSG_FMPAIRCHANGE && code != LMSG_FMSELCHANGE) return 0;
  return Handle(code, a, b, nullptr, nullptr);
}
