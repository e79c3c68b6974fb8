// Frame Mem > Edit of the folder/clip edition: Edit Freeze (freeze a frame or field of the current
// PROC, undo, video process, box mask, store, Freeze & Store) and the two Edit Composite forms
// (key or colour over the frozen picture); the still store dialog that they share.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"

// The Freeze & Store setting and the core's freeze watch (see framememory.h).
int32_t FM_StoreAfterFreeze = 0;
// Follows FM_StoreAfterFreeze on each change made here; SetFreezeStore writes both, so change them
// through it and not one by one.
int32_t FM_FreezeWatch = 0;
int32_t FM_FreezeSent = 0;

namespace {

constexpr int32_t kItemSize = 160;
constexpr int32_t kNameTextSize = 32;   // the typed name, 31 characters
// Room for the longest built name: one prefix letter, 31 typed characters, an optional half letter
// and the terminator make 34 bytes.
constexpr int32_t kFileNameSize = 40;
constexpr int32_t kAlertIcon = 1;

// Per-PROC freeze state: the Edit Freeze page's, and the one both Edit Composite pages share.
struct FreezeRecord {
  // Only one mode holds at a time; FreezeValue folds three separate true/false items into this
  // number.
  int32_t mode;    // 0 off, 1 frame, 2 field
  int32_t enable;  // freeze enable (Edit Freeze) or edit enable (Edit Composite)
  int32_t undo;
};
// Entry n - 1 holds PROC n. Both entries keep following incoming values whichever PROC is shown,
// so the keys can be greyed from memory after a switch.
FreezeRecord g_freeze[2] = {};
FreezeRecord g_composite[2] = {};
// When set, the Edit Freeze page binds its box mask button and knobs to PROC1 whichever PROC is
// shown.
int32_t g_mask_link = 0;
// Worked out on each entry to the first composite form. While it is 0, that form's binding and
// greying functions return at once.
int32_t g_composite_available = 1;
// Keeps the name while the overwrite question is open, because the local buffer in Fm2_StoreName
// is gone by the time Yes is pressed.
char g_store_name[kNameTextSize];

// Index into the freeze records. Pair mode reads entry 0 for both PROCs; otherwise the page's
// zero-based proc picks the entry.
int32_t Record() { return FMClip_GetPairMode() ? 0 : Fm2Page.proc; }
int32_t MaskProc() { return g_mask_link ? 1 : Fm2_OwnProc(); }

// Returns 0 when there is no active switcher, which FieldFormat then counts as a format with
// fields.
int32_t FormatCode() { return ActiveSwrCount > 0 && ActiveSwr[0] ? ActiveSwr[0]->format : 0; }
bool FieldFormat() {
  const int32_t f = FormatCode();
  return f != 3 && f != 5 && f != 6;
}
// Three things depend on this and must agree: the registers needed for a store, the half letter in
// the file names and the length limit of the typed name.
bool TwoRegistersAFrame() { return Swr_HasFourDmeChannels() || Swr_SingleAt1080p(); }

// The format must hold exactly one %d, filled with the PROC number. The result is cut at kItemSize
// - 1 characters, so a longer path would silently name another item.
void ReadItem(int32_t id, const char* format, int32_t proc) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, format, proc);
  BT_ReadItem(id, 0, item);
}
void ChangeItem(int32_t id, const char* format, int32_t proc) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, format, proc);
  BT_ChangeItem(id, 0, item);
}
void ChangeKnob(int32_t id, const char* format, int32_t proc) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, format, proc);
  NB_ChangeItem(id, item);
}

// The Frame, Field, Off and Undo keys of both pages.
void BindFreezeKeys() {
  // The freeze keys use Fm2_ProcNumber, while the video process, mask and colour items use
  // Fm2_OwnProc. Keep the two apart when adding items.
  const int32_t p = Fm2_ProcNumber();
  ReadItem(49, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC%d#true", p);
  ReadItem(50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC%d#true", p);
  ChangeItem(51, "Frame Mem@Edit@Freeze@Freeze@Off@PROC%d#*", p);
  ChangeItem(52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC%d#*", p);
}
void BindVideoProcessKnobs() {
  // Knob numbers 1 to 5 must match the rows of Fm2VideoProcessKnobs, whose LOCAL entries are
  // placeholders until this runs.
  const int32_t q = Fm2_OwnProc();
  ChangeKnob(1, "Frame Mem@Edit@Freeze@Video Process@Video Gain@PROC%d", q);
  ChangeKnob(2, "Frame Mem@Edit@Freeze@Video Process@Y Gain@PROC%d", q);
  ChangeKnob(3, "Frame Mem@Edit@Freeze@Video Process@C Gain@PROC%d", q);
  ChangeKnob(4, "Frame Mem@Edit@Freeze@Video Process@Hue Delay@PROC%d", q);
  ChangeKnob(5, "Frame Mem@Edit@Freeze@Video Process@Black Level@PROC%d", q);
}
void BindBoxMaskKnobs(int32_t proc) {
  ChangeKnob(1, "Frame Mem@Edit@Freeze@Box Mask@Top@PROC%d", proc);
  ChangeKnob(2, "Frame Mem@Edit@Freeze@Box Mask@Left@PROC%d", proc);
  ChangeKnob(3, "Frame Mem@Edit@Freeze@Box Mask@Right@PROC%d", proc);
  ChangeKnob(4, "Frame Mem@Edit@Freeze@Box Mask@Bottom@PROC%d", proc);
}
void BindFrgdColorKnobs() {
  const int32_t q = Fm2_OwnProc();
  ChangeKnob(1, "Frame Mem@Edit@Composite@Frgd Color@Lum@PROC%d", q);
  ChangeKnob(2, "Frame Mem@Edit@Composite@Frgd Color@Sat@PROC%d", q);
  ChangeKnob(3, "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC%d", q);
}

// Frame, Field, Off and Undo greyed by the record's enable, mode and undo.
void InhibitFreezeKeys(const FreezeRecord& r) {
  // An inhibit of 1 greys the key. With enable 1, mode 0 and undo 0, Frame stays usable, Field
  // depends on the format, and Off and Undo are greyed.
  BT_SetInhibit(49, r.enable ? 0 : 1);
  BT_SetInhibit(50, r.enable && FieldFormat() ? 0 : 1);
  BT_SetInhibit(51, r.enable && r.mode != 0 ? 0 : 1);
  BT_SetInhibit(52, r.enable && r.undo ? 0 : 1);
}

// Looks at the first letter only, so "true" counts as on; null, an empty text and "false" count as
// off.
bool Truth(const char* value) { return value && value[0] == 't'; }

// The freeze values both pages follow; 1 when the path was one of them.
bool FreezeValue(FreezeRecord (&records)[2], const char* path, const char* value) {
  // Undo is tested first because it sets a flag of its own and leaves the mode alone. A path that
  // matches with a PROC other than 1 or 2 is still reported as handled, but changes nothing.
  int32_t n = -1;
  static constexpr struct {
    const char* prefix;
    int32_t mode;
  } kModes[] = {{"Frame Mem@Edit@Freeze@Freeze@Frame@PROC", 1},
                {"Frame Mem@Edit@Freeze@Freeze@Field@PROC", 2},
                {"Frame Mem@Edit@Freeze@Freeze@Off@PROC", 0}};
  if (Fm2_Numbered(path, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC", &n)) {
    if (n == 1 || n == 2) records[n - 1].undo = Truth(value) ? 1 : 0;
    return true;
  }
  for (const auto& m : kModes)
    if (Fm2_Numbered(path, m.prefix, &n)) {
      if (n != 1 && n != 2) return true;
      FreezeRecord& r = records[n - 1];
      // A false value clears the mode only if that same mode is current, so the order of arrival
      // does not matter. Going from Frame to Field, "Field true" sets 2; a later "Frame false"
      // finds 2 instead of 1 and leaves it.
      if (Truth(value)) r.mode = m.mode;
      else if (r.mode == m.mode) r.mode = 0;
      return true;
    }
  return false;
}

// An enable value of record n: 1 when the path was the enable item.
bool EnableValue(FreezeRecord (&records)[2], const char* prefix, const char* path, const char* value) {
  int32_t n = -1;
  if (!Fm2_Numbered(path, prefix, &n)) return false;
  if (n != 1 && n != 2) return true;
  records[n - 1].enable = Truth(value) ? 1 : 0;
  // Turning off the enable of the record on show also takes the freeze mark off the folder bar; a
  // change to the other record must not touch the bar.
  if (n - 1 == Record() && !Truth(value)) Fm2_MarkFreezeFolder(-1);
  return true;
}

void OnFreezeFolder(const FreezeRecord (&records)[2], const char* value) {
  // A folder value is ignored while the shown record is disabled, which keeps the mark that
  // EnableValue cleared from coming back.
  if (ActiveSwrCount <= 0 || !records[Record()].enable) return;
  Fm2_MarkFreezeFolder(Fm2_ReadFolderValue(value));
}

void PostFreezeStore() { Local_PostF("LOCAL@Freeze & Store#%s", BoolString(FM_StoreAfterFreeze)); }
// Switching on leaves FM_FreezeSent as it is; only switching off resets it. Callers post the new
// state themselves, since nothing is sent to the button here.
void SetFreezeStore(int32_t on) {
  FM_StoreAfterFreeze = on ? 1 : 0;
  FM_FreezeWatch = FM_StoreAfterFreeze;
  if (!on) FM_FreezeSent = 0;
}

// Adapters to the dialog's callback form. The typed text arrives as a pointer packed in an
// integer, whereas the Yes callback ignores its argument and uses the saved name.
int32_t OnStoreTyped(intptr_t text) { return Fm2_StoreName(reinterpret_cast<const char*>(text)); }
int32_t OnStoreYes(intptr_t) { return Fm2_StoreConfirmed(g_store_name); }

// Frame-memory names of the typed text: main and sub.
void FileNames(const char* text, char (&main)[kFileNameSize], char (&sub)[kFileNameSize]) {
  // With two registers a frame, "SHOT1" gives "MSHOT1A" and "SSHOT1A"; otherwise it gives "MSHOT1"
  // and "SSHOT1". Only the A half is named here.
  const char* half = TwoRegistersAFrame() ? "A" : "";
  std::snprintf(main, sizeof main, "M%s%s", text, half);
  std::snprintf(sub, sizeof sub, "S%s%s", text, half);
}

// Message handling shared by the three pages. Each page passes its own records, enable path and
// functions; for MSG_ITEM, a is the path and b the value, both as text pointers. It returns 0 for
// every message, handled or not.
int32_t CommonProc(FreezeRecord (&records)[2], const char* enable_prefix, int32_t (*update)(), int32_t (*bind)(),
                   int32_t (*bind_knobs)(), uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path) break;
      // The || stops at the first function that claims the path, so one item updates one field,
      // and the greying is then recomputed from the changed record.
      if (EnableValue(records, enable_prefix, path, value) || FreezeValue(records, path, value)) update();
      else if (std::strcmp(path, "Frame Mem@Folder@Freeze Folder Set") == 0) OnFreezeFolder(records, value);
      // Store (and Freeze & Store) follow the free registers they are counted from.
      else if (std::strncmp(path, "Frame Mem@Status@Store Number", 29) == 0) update();
      break;
    }
    case LMSG_KNOBCREATE: bind_knobs(); break;
    // Pair mode decides which record and which PROC numbers apply, so the buttons are rebound
    // before the greying is worked out.
    case LMSG_FMPAIRCHANGE:
      bind();
      update();
      break;
    case LMSG_FMSELCHANGE:
      // The new selection must be taken before bind, which builds its paths from the current PROC.
      // The knob table and button selection are dropped in between, so no knobs of the former PROC
      // stay on show.
      Fm2_OnFmSelect(static_cast<int32_t>(a));
      NB_ClearTable();
      BT_Select(-1);
      bind();
      break;
    case LMSG_FMFOLDERCHANGE: Fm2_OnFolderMessage(a); break;
    default: break;
  }
  return 0;
}

}  // namespace

// ---- Tables --------------------------------------------------------------------------------------

const KnobRecord Fm2VideoProcessKnobs[] = {
    {1, "Video Gain", 2, -200, 200, "LOCAL", 1},  {2, "Y Gain", 2, -200, 200, "LOCAL", 1},
    {3, "C Gain", 2, -200, 200, "LOCAL", 1},      {4, "Hue Delay", 2, -180, 180, "LOCAL", 1},
    {5, "Black Level", 2, -7.31, 109.59, "LOCAL", 1}, {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The order Top, Left, Right, Bottom is repeated by number in BindBoxMaskKnobs; change both
// together.
const KnobRecord Fm2BoxMaskKnobs[] = {
    {1, "Top", 2, -100, 100, "LOCAL", 1},   {2, "Left", 2, -100, 100, "LOCAL", 1},
    {3, "Right", 2, -100, 100, "LOCAL", 1}, {4, "Bottom", 2, -100, 100, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Hue gives its two limits in falling order, 359.99 then 0, unlike the two rows above it.
const KnobRecord Fm2FrgdColorKnobs[] = {
    {1, "Luminance", 2, 0, 100, "LOCAL", 1},
    {2, "Saturation", 2, 0, 100, "LOCAL", 1},
    {3, "Hue", 2, 359.99, 0, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// These rows carry full paths with no PROC number, so Fm2EditComposite_BindKnobs needs no branch
// for the Pattern Key button.
const KnobRecord Fm2PatternKeyKnobs[] = {
    {1, "Size", 2, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Size", 1},
    {2, "Soft", 2, 0, 100, "Frame Mem@Edit@Composite@Type@Ptrn Key@Softness", 1},
    {3, "Pattern", 16, 1, 24, "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Clip and Gain are bound to the PROC's Key Clip and Key Gain items when button 34 is selected on
// the first composite form.
const KnobRecord Fm2ExtKeyKnobs[] = {
    {1, "Clip", 2, 109.59, -7.31, "LOCAL", 1},
    {2, "Gain", 2, -100, 100, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord Fm2MixKnobs[] = {
    {1, "Mix Rate", 2, 0, 100, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// Enable presses go through Fm2_EnablePress in place of the generic press handler; drawing and
// updating stay standard.
constexpr ButtonClassProcs kEnableProcs = {Fm2_EnablePress, BT_DefaultDraw, BT_DefaultUpdate};
constexpr const char* kAuxEnable = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR Select@Aux@1#Enable";

// Buttons used by more than one page are defined once. Their numbers are repeated as literals in
// the bind and inhibit functions, so renumbering one means changing those too.
constexpr ButtonRecord kPair = FM2_PAIR_BUTTON;
constexpr ButtonRecord kVkMode = {18, "V/K Mode", nullptr, BT_TOGGLE, 210, 272, 294, 337, BT_GENERIC,
                                  {"Frame Mem@Edit@Freeze@V/K Mode#*"}, KNOB_NONE, 0};
// LOCAL in the first item is a placeholder that the page's BindButtons replaces with the path for
// the PROC; the second item stays as given.
constexpr ButtonRecord kVideoProcess = {33, "Video\nProcess", "@Video Process", BT_TOGGLE, 112, 360, 196, 425, BT_GENERIC,
                                        {"LOCAL", kAuxEnable}, KnobTable(Fm2VideoProcessKnobs), 0};
constexpr ButtonRecord kUnity = {34, "Unity", "@Video Process", BT_MOMENTARY, 210, 360, 294, 425, BT_GENERIC,
                                 {"LOCAL", kAuxEnable}, KNOB_NONE, 0};
constexpr ButtonRecord kBoxMask = {35, "Box Mask", nullptr, BT_TOGGLE, 308, 360, 392, 425, BT_GENERIC, {"LOCAL"},
                                   KnobTable(Fm2BoxMaskKnobs), 0};
constexpr ButtonRecord kMaskLink = {36, "Mask Link", nullptr, BT_TOGGLE, 406, 360, 490, 425, BT_GENERIC,
                                    {"Frame Mem@Edit@Freeze@Mask Link#*"}, KNOB_NONE, 0};
constexpr ButtonRecord kFrame = {49, "Frame", "@Freeze", BT_SELECT, 112, 448, 196, 513, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0};
constexpr ButtonRecord kField = {50, "Field", "@Freeze", BT_SELECT, 210, 448, 294, 513, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0};
constexpr ButtonRecord kOff = {51, "Off", "@Freeze", BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0};
constexpr ButtonRecord kUndo = {52, "Undo", "@Freeze", BT_MOMENTARY, 406, 448, 490, 513, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0};
constexpr ButtonRecord kEditEnable = {17, "Edit\nEnable", nullptr, BT_TOGGLE, 112, 272, 196, 337, kEnableProcs,
                                      {"LOCAL"}, KNOB_NONE, 0};
constexpr ButtonRecord kFrgdColor = {19, "Frgd\nColor", nullptr, BT_TOGGLE, 308, 272, 392, 337, BT_GENERIC, {"LOCAL"},
                                     KnobTable(Fm2FrgdColorKnobs), 0};
constexpr ButtonRecord kBkgdBlack = {20, "Bkgd\nBlack", nullptr, BT_TOGGLE, 406, 272, 490, 337, BT_GENERIC, {"LOCAL"},
                                     KNOB_NONE, 0};
// This path must equal, up to the #, the one CompositeProc compares. The Edit Freeze page has its
// own Store button with another path.
constexpr ButtonRecord kCompositeStore = {53, "Store", nullptr, BT_MOMENTARY, 504, 448, 588, 513, BT_GENERIC,
                                          {"LOCAL@Frame Memory@Edit@Composite@Store#*"}, KNOB_NONE, 0};

}  // namespace

const ButtonRecord Fm2EditFreezeButtons[] = {
    kPair,
    {17, "Freeze\nEnable", nullptr, BT_TOGGLE, 112, 272, 196, 337, kEnableProcs, {"LOCAL"}, KNOB_NONE, 0},
    kVkMode, kVideoProcess, kUnity, kBoxMask, kMaskLink, kFrame, kField, kOff, kUndo,
    {53, "Store", nullptr, BT_MOMENTARY, 504, 448, 588, 513, BT_GENERIC, {"LOCAL@Frame Memory@Edit@Freeze@Store#*"},
     KNOB_NONE, 0},
    {54, "Freeze &\nStore", nullptr, BT_TOGGLE, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Freeze & Store#*"}, KNOB_NONE, 0},
    {},
};
// Numbers 33 to 36 are the key type buttons here, but Video Process, Unity, Box Mask and Mask Link
// on the other two pages. Code shared between the pages must therefore not touch them without
// knowing the form.
const ButtonRecord Fm2EditCompositeButtons[] = {
    kPair, kEditEnable, kVkMode, kFrgdColor, kBkgdBlack,
    {21, "Input\nAdjust", nullptr, BT_JUMP, 504, 272, 588, 337, BT_GENERIC, {"#25130001"}, KNOB_NONE, 0},
    {22, "Pattern\nAdjust", nullptr, BT_JUMP, 602, 272, 686, 337, BT_GENERIC, {"#25130002"}, KNOB_NONE, 0},
    {33, "Pattern\nKey", "Type", BT_SELECT_CLEAR, 112, 360, 196, 425, BT_GENERIC, {"LOCAL"}, KnobTable(Fm2PatternKeyKnobs), 0},
    {34, "Ext Key", "Type", BT_SELECT_CLEAR, 210, 360, 294, 425, BT_GENERIC, {"LOCAL"}, KnobTable(Fm2ExtKeyKnobs), 0},
    {35, "Mix", "Type", BT_SELECT_CLEAR, 308, 360, 392, 425, BT_GENERIC, {"LOCAL"}, KnobTable(Fm2MixKnobs), 0},
    {36, "Nam", "Type", BT_SELECT_CLEAR, 406, 360, 490, 425, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0},
    {37, "Key Invert", nullptr, BT_TOGGLE, 504, 360, 588, 425, BT_GENERIC, {"Frame Mem@Edit@Composite@Key Invert#*"},
     KNOB_NONE, 0},
    kFrame, kField, kOff, kUndo, kCompositeStore, {},
};
const ButtonRecord Fm2EditComposite2Buttons[] = {
    kPair, kEditEnable, kVkMode, kFrgdColor, kBkgdBlack, kVideoProcess, kUnity, kBoxMask, kMaskLink,
    kFrame, kField, kOff, kUndo, kCompositeStore, {},
};
const PageProcPair Fm2EditFreezePair = {Fm2EditFreeze_Proc, Fm2EditFreeze_Create};
const PageProcPair Fm2EditCompositePair = {Fm2EditComposite_Proc, Fm2EditComposite_Create};
const PageProcPair Fm2EditComposite2Pair = {Fm2EditComposite2_Proc, Fm2EditComposite2_Create};

// ---- Edit Freeze ---------------------------------------------------------------------------------

int32_t Fm2EditFreeze_BindButtons() {
  // The page's proc must already be set, since every path below is built from it. The box mask
  // goes through MaskProc so that Mask Link can send it to PROC1.
  const int32_t p = Fm2_ProcNumber(), q = Fm2_OwnProc();
  ReadItem(17, "Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#*", p);
  ChangeItem(33, "Frame Mem@Edit@Freeze@Video Process@PROC%d#*", q);
  ChangeItem(34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d#*", q);
  ChangeItem(35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d#*", MaskProc());
  BindFreezeKeys();
  return 0;
}

int32_t Fm2EditFreeze_BindKnobs() {
  // Only the selected button's knobs are on show, so only those are bound; with any other
  // selection nothing changes.
  const int32_t selected = BT_GetSelected();
  if (selected == 33) BindVideoProcessKnobs();
  else if (selected == 35) BindBoxMaskKnobs(MaskProc());
  return 0;
}

int32_t Fm2EditFreeze_UpdateInhibits() {
  // Without an active switcher the keys keep their last state.
  if (ActiveSwrCount <= 0) return 0;
  const FreezeRecord& r = g_freeze[Record()];
  const bool can_store = Fm2_CanStore() != 0;
  InhibitFreezeKeys(r);
  BT_SetInhibit(53, r.enable && r.mode != 0 && can_store ? 0 : 1);
  // This override must follow the ordinary rules above, which would otherwise enable Undo and
  // Store again.
  if (FM_StoreAfterFreeze) {
    BT_SetInhibit(52, 1);
    BT_SetInhibit(53, 1);
  }
  // With no room to store, the setting is switched off and the button is told, so that Freeze &
  // Store cannot stay armed.
  if (!can_store) {
    SetFreezeStore(0);
    Local_PostF("LOCAL@Freeze & Store#%s", BoolString(0));
  }
  // Freeze & Store can be changed only while nothing is frozen: in mode 1 or 2 the button is
  // greyed, and Off, giving mode 0, frees it if there is room.
  BT_SetInhibit(54, r.mode == 0 && can_store ? 0 : 1);
  return 0;
}

int32_t Fm2EditFreeze_ToggleFreezeStore() {
  // The greying comes last because it reads the new setting, and it may switch the setting off
  // again when there is no room to store.
  SetFreezeStore(FM_StoreAfterFreeze ? 0 : 1);
  PostFreezeStore();
  return Fm2EditFreeze_UpdateInhibits();
}

int32_t Fm2EditFreeze_Create(int32_t on) {
  // A zero argument means the page is being left. The folder bar is dropped and the add sent on
  // entry is matched by a remove; this path returns 1, entry returns 0.
  if (!on) {
    FmFolderTabs_FreeAll();
    Fm2Page.bar = nullptr;
    Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
    return 1;
  }
  Fm2_EnterHook();
  // The current frame memory is taken before binding because the paths and the record index depend
  // on it. The Freeze & Store state is posted after the greying, which may just have changed it.
  Fm2_TakeCurrentFm();
  Fm2EditFreeze_BindButtons();
  Fm2EditFreeze_BindKnobs();
  Fm2EditFreeze_UpdateInhibits();
  PostFreezeStore();
  Fm2_CreateBar();
  Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
  return 0;
}

int32_t Fm2EditFreeze_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) {
    const char* path = reinterpret_cast<const char*>(a);
    if (std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link") == 0) {
      // Both buttons and knobs are rebound, since a selected Box Mask may have its knobs open on
      // the PROC that was right before the link changed.
      g_mask_link = b && std::strcmp(reinterpret_cast<const char*>(b), "true") == 0 ? 1 : 0;
      Fm2EditFreeze_BindButtons();
      Fm2EditFreeze_BindKnobs();
      return 0;
    }
  } else if (code == LMSG_BTNSEL && a) {
    // The path arrives without the "#*" of the button table. Button messages end here and do not
    // reach CommonProc.
    const char* path = reinterpret_cast<const char*>(a);
    if (std::strcmp(path, "LOCAL@Frame Memory@Edit@Freeze@Store") == 0) Fm2_StoreOpenName();
    else if (std::strcmp(path, "LOCAL@Freeze & Store") == 0) Fm2EditFreeze_ToggleFreezeStore();
    return 0;
  }
  return CommonProc(g_freeze, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", Fm2EditFreeze_UpdateInhibits,
                    Fm2EditFreeze_BindButtons, Fm2EditFreeze_BindKnobs, code, a, b);
}

// ---- Store dialog --------------------------------------------------------------------------------

int32_t Fm2_StoreOpenName() {
  // Holds at most 11 characters of the proposed name; a null proposal becomes an empty one.
  char name[12];
  const char* next = FMClip_NewStillName();
  SafeStrCopy(name, next ? next : "", sizeof name);
  static char initial[12];  // the keyboard may keep the pointer
  SafeStrCopy(initial, name, sizeof initial);
  // The half letter costs one typed character: M, 7 characters and A make 9, the same as M and 8
  // characters.
  return Box_Open(BOX_KEYBOARD, "File Name", BoxArg(initial), BoxArg(OnStoreTyped), TwoRegistersAFrame() ? 7 : 8, 0);
}

int32_t Fm2_StoreName(const char* text) {
  char name[kNameTextSize];
  SafeStrCopy(name, text ? text : "", sizeof name);
  // Sanitizing comes before the empty test, so a name left with nothing after it is refused as
  // well.
  Name_SanitizeKeepPipe(name);
  if (name[0] == '\0') {
    Box_Open(BOX_MESSAGE, "Invalid Name", kAlertIcon, BoxArg("Empty..."), 0, 0);
    return -1;
  }
  char main[kFileNameSize], sub[kFileNameSize];
  FileNames(name, main, sub);
  // Pair mode also looks for the sub name, so either existing file brings up the question. Outside
  // pair mode only the main name is checked.
  const bool exists = FMClip_GetPairMode() ? FMCtrl_NameExistsAny(main) || FMCtrl_NameExistsAny(sub)
                                           : FMCtrl_NameExistsAny(main) != 0;
  if (exists) {
    SafeStrCopy(g_store_name, name, sizeof g_store_name);
    Box_Open(BOX_QUESTION, "Store", kAlertIcon, BoxArg("This operation will overwrite the file.\n\nContinue?"),
             BoxArg(OnStoreYes), 0);
    return 1;
  }
  return Fm2_StoreConfirmed(name);
}

// Returns -1 for a missing name, 1 when there are too few free registers and 0 once the commands
// are sent. All checks come before the first command, so a refusal leaves the stored files alone.
int32_t Fm2_StoreConfirmed(const char* name) {
  if (!name || !name[0]) return -1;
  char main[kFileNameSize], sub[kFileNameSize];
  FileNames(name, main, sub);
  // One register for a single picture, two for a pair, doubled when a frame takes two: a pair in
  // such a format needs 4.
  int32_t need = FMClip_GetPairMode() ? 2 : 1;
  if (TwoRegistersAFrame()) need *= 2;
  // Each search starts just after the last hit, so no register is counted twice. With need 2 and
  // registers 5 and 9 free, the searches start at 0 and 6 and the loop ends with found at 2.
  for (int32_t found = 0, from = 0; found < need; ++found) {
    const int32_t r = FMCtrl_FindFreeReg(from);
    if (r < 0) {
      Box_Open(BOX_MESSAGE, "Store", kAlertIcon, BoxArg("Cannot be executed.\nStore Register is full."), 0, 0);
      return 1;
    }
    from = r + 1;
  }
  // Old thumbnails of both names are deleted before the store is sent, also outside pair mode,
  // with a wait command after each.
  Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%s", main);
  Net_SendCommand("MD2WAIT#1");
  Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%s", sub);
  Net_SendCommand("MD2WAIT#1");
  // Outside pair mode the second PROC leaves the first field after the name empty: "MSHOT1,,0"
  // against "MSHOT1,0,0" in the other cases. The store command takes the name without the half
  // letter, unlike the deletes above.
  const bool second = !FMClip_GetPairMode() && Fm2Page.proc == 1;
  Net_SendCommandF(second ? "put Frame Mem@Edit@Freeze@StoreV3#M%s,,0" : "put Frame Mem@Edit@Freeze@StoreV3#M%s,0,0", name);
  return 0;
}

// ---- Edit Composite ------------------------------------------------------------------------------

namespace {

void BindCompositeCommon() {
  // Edit Enable and Bkgd Black use Fm2_ProcNumber, Frgd Color uses Fm2_OwnProc. Both composite
  // forms have these buttons under the same numbers.
  const int32_t p = Fm2_ProcNumber(), q = Fm2_OwnProc();
  ReadItem(17, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#*", p);
  ReadItem(19, "Frame Mem@Edit@Composite@Frgd Color@PROC%d#*", q);
  ReadItem(20, "Frame Mem@Edit@Composite@Bkgd Black@PROC%d#*", p);
}

int32_t UpdateComposite(bool first) {
  if (ActiveSwrCount <= 0 || (first && !g_composite_available)) return 0;
  const FreezeRecord& r = g_composite[Record()];
  BT_SetInhibit(19, r.enable ? 0 : 1);
  // Ext Key needs pair mode. The test on first matters because button 34 is Unity on the second
  // form.
  if (first) BT_SetInhibit(34, FMClip_GetPairMode() ? 0 : 1);
  InhibitFreezeKeys(r);
  BT_SetInhibit(53, r.enable && r.mode != 0 && Fm2_CanStore() ? 0 : 1);
  return 0;
}

// Which models are refused depends on the build: 512 in both, with 2048 in a FourMe build and 1024
// in the other.
bool CompositeModel() {
  const int32_t m = SwrModelType;
  return build::FourMe ? m != 512 && m != 2048 : m != 512 && m != 1024;
}

int32_t EnterComposite(bool first) {
  // Must be set before the bind calls below, which test it.
  if (first) g_composite_available = CompositeModel() ? 1 : 0;
  Fm2_EnterHook();
  Fm2_TakeCurrentFm();
  if (first) {
    Fm2EditComposite_BindButtons();
    Fm2EditComposite_BindKnobs();
  } else {
    Fm2EditComposite2_BindButtons();
    Fm2EditComposite2_BindKnobs();
  }
  Fm2_CreateBar();
  if (!first || g_composite_available) {
    Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
  } else {
    // On a refused model everything is greyed and button 1 alone is freed again, and the freeze
    // folder item is not requested.
    BT_SetInhibitAll(1);
    BT_SetInhibit(1, 0);
  }
  return 0;
}

int32_t ExitComposite(bool first) {
  FmFolderTabs_FreeAll();
  Fm2Page.bar = nullptr;
  // Repeats the condition used on entry, so a remove is sent only where an add was.
  if (!first || g_composite_available) Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
  return 1;
}

int32_t CompositeProc(bool first, uint32_t code, intptr_t a, intptr_t b) {
  if (code == LMSG_BTNSEL && a) {
    if (std::strcmp(reinterpret_cast<const char*>(a), "LOCAL@Frame Memory@Edit@Composite@Store") == 0)
      Fm2_StoreOpenName();
    return 0;
  }
  // Both forms pass the same records and enable path, so the freeze state learned on one holds on
  // the other; only the greying and binding functions differ.
  if (first)
    return CommonProc(g_composite, "Frame Mem@Edit@Composite@Edit Enable@PROC", Fm2EditComposite_UpdateInhibits,
                      Fm2EditComposite_BindButtons, Fm2EditComposite_BindKnobs, code, a, b);
  return CommonProc(g_composite, "Frame Mem@Edit@Composite@Edit Enable@PROC", Fm2EditComposite2_UpdateInhibits,
                    Fm2EditComposite2_BindButtons, Fm2EditComposite2_BindKnobs, code, a, b);
}

}  // namespace

int32_t Fm2EditComposite_BindButtons() {
  if (!g_composite_available) return 0;
  const int32_t p = Fm2_ProcNumber();
  BindCompositeCommon();
  // The four type keys share one item per PROC and differ only in the value after the #.
  ChangeItem(33, "Frame Mem@Edit@Composite@Type@PROC%d#Ptrn Key", p);
  ChangeItem(34, "Frame Mem@Edit@Composite@Type@PROC%d#Ext Key", p);
  ChangeItem(35, "Frame Mem@Edit@Composite@Type@PROC%d#Mix", p);
  ChangeItem(36, "Frame Mem@Edit@Composite@Type@PROC%d#NAM", p);
  BindFreezeKeys();
  return 0;
}

int32_t Fm2EditComposite_BindKnobs() {
  if (!g_composite_available) return 0;
  const int32_t selected = BT_GetSelected(), q = Fm2_OwnProc();
  // Selected numbers are those of this form's table, where 34 is Ext Key and 35 is Mix.
  if (selected == 19) {
    BindFrgdColorKnobs();
  } else if (selected == 34) {
    ChangeKnob(1, "Frame Mem@Edit@Composite@Type@Ext Key@Key Clip@PROC%d", q);
    ChangeKnob(2, "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC%d", q);
  } else if (selected == 35) {
    ChangeKnob(1, "Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC%d", q);
  }
  return 0;
}

int32_t Fm2EditComposite_UpdateInhibits() { return UpdateComposite(true); }

int32_t Fm2EditComposite2_BindButtons() {
  const int32_t q = Fm2_OwnProc();
  BindCompositeCommon();
  // These three are the Edit Freeze page's own items, so a change made on either page acts on the
  // same video process and mask.
  ChangeItem(33, "Frame Mem@Edit@Freeze@Video Process@PROC%d#*", q);
  ChangeItem(34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC%d#*", q);
  ChangeItem(35, "Frame Mem@Edit@Freeze@Box Mask@PROC%d#*", q);
  BindFreezeKeys();
  return 0;
}

int32_t Fm2EditComposite2_BindKnobs() {
  const int32_t selected = BT_GetSelected();
  // Here 33 and 35 are Video Process and Box Mask, which is why this form cannot share the knob
  // binding of the first.
  if (selected == 19) BindFrgdColorKnobs();
  else if (selected == 33) BindVideoProcessKnobs();
  else if (selected == 35) BindBoxMaskKnobs(Fm2_OwnProc());
  return 0;
}

int32_t Fm2EditComposite2_UpdateInhibits() { return UpdateComposite(false); }
int32_t Fm2EditComposite_Store() { return Fm2_StoreOpenName(); }
int32_t Fm2EditComposite2_Store() { return Fm2_StoreOpenName(); }

// A nonzero argument enters the page and returns 0; zero leaves it and returns 1, as on Edit
// Freeze.
int32_t Fm2EditComposite_Create(int32_t on) { return on ? EnterComposite(true) : ExitComposite(true); }
int32_t Fm2EditComposite_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CompositeProc(true, code, a, b);
}
int32_t Fm2EditComposite2_Create(int32_t on) { return on ? EnterComposite(false) : ExitComposite(false); }
int32_t Fm2EditComposite2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CompositeProc(false, code, a, b);
}
