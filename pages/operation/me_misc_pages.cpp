// The M/E Misc Transition, Video Process and Key Priority pages: their button and knob tables,
// then their page code.
#include "pages/operation/me_misc_pages.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_procs.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_misc.h"

// Eleven characters and the terminator, enough for "Util2 Bus" and "Flat Color". TransitionValue
// fills it when the fill item arrives; opening a page does not clear it, so until then it still
// holds the value of the page shown before.
char PresetColorMixFill[ME_PRESET_FILL_SIZE] = "";

namespace {

// ---- Transition: knob tables ---------------------------------------------------------------------------

#define ME_RATE(type) MeKnob(1, "Transition\nRate", 0, 999, "~@Transition Type@" type "@Transition Rate", ME_KNOB_INT)
// ME_RATE joins string literals, so its argument must be a literal and must spell the type as the
// item path does: "Mix" gives "~@Transition Type@Mix@Transition Rate".
constexpr KnobRecord kMixKnobs[] = {ME_RATE("Mix"), ME_KNOBS_END};
constexpr KnobRecord kNamKnobs[] = {ME_RATE("Nam"), ME_KNOBS_END};
constexpr KnobRecord kSuperMixKnobs[] = {ME_RATE("Super Mix"),
                                         MeKnob(2, "A Gain", 0, 100, "~@Transition Type@Super Mix@A Gain"),
                                         MeKnob(3, "B Gain", 0, 100, "~@Transition Type@Super Mix@B Gain"),
                                         ME_KNOBS_END};
// Hue takes its limits in falling order, 359.99 and then 0, unlike the other knobs here;
// kFlatColorKnobs does the same.
constexpr KnobRecord kPresetMixKnobs[] = {
    ME_RATE("Preset Color Mix"),
    MeKnob(2, "Luminance", 0, 100, "~@Transition Type@Preset Color Mix@Luminance"),
    MeKnob(3, "Saturation", 0, 100, "~@Transition Type@Preset Color Mix@Saturation"),
    MeKnob(4, "Hue", 359.99, 0, "~@Transition Type@Preset Color Mix@Hue"), ME_KNOBS_END};
constexpr KnobRecord kWipeKnobs[] = {ME_RATE("Wipe"), ME_KNOBS_END};
constexpr KnobRecord kDmeWipeKnobs[] = {ME_RATE("DME Wipe"), ME_KNOBS_END};
// The same three colour items as in kPresetMixKnobs but without the rate, so each moves up one
// knob: Luminance is knob 2 there and knob 1 here.
constexpr KnobRecord kFlatColorKnobs[] = {
    MeKnob(1, "Luminance", 0, 100, "~@Transition Type@Preset Color Mix@Luminance"),
    MeKnob(2, "Saturation", 0, 100, "~@Transition Type@Preset Color Mix@Saturation"),
    MeKnob(3, "Hue", 359.99, 0, "~@Transition Type@Preset Color Mix@Hue"), ME_KNOBS_END};
// The FTB rate lies directly under the page's path and not under Transition Type, so ME_RATE
// cannot build it.
constexpr KnobRecord kFtbKnobs[] = {
    MeKnob(1, "Transition\nRate", 0, 999, "~@FTB@Transition Rate", ME_KNOB_INT), ME_KNOBS_END};
#undef ME_RATE

// The knob column's code that picks the Preset Color Mix knobs by the fill (Flat Color or Util2 Bus).
constexpr int32_t kPresetMixKnobCode = 112;

// ---- Transition: button tables ------------------------------------------------------------------------

constexpr const char* kTypeGroup = "Transition Type";
constexpr const char* kFillGroup = "Preset Color Mix Fill";

// Transition types and clips by button id, with the type names of their items.
struct TransitionType {
  // The id ties an entry to its button. The name goes into the commands and is compared with
  // arriving items and values, while the local path is compared with the path of a pressed button.
  int32_t id;
  const char* name;
  const char* local;  // the button's item without its "#*"
};
// TransitionState::next is indexed by position in this table, so a new type needs only a row here
// and a button with the same id and item.
constexpr TransitionType kTypes[] = {
    {17, "Mix", "LOCAL@M/E@Misc@Transition@Transition Type@Mix"},
    {18, "Nam", "LOCAL@M/E@Misc@Transition@Transition Type@Nam"},
    {19, "Super Mix", "LOCAL@M/E@Misc@Transition@Transition Type@Super Mix"},
    {20, "Preset Color Mix", "LOCAL@M/E@Misc@Transition@Transition Type@Preset Color Mix"},
    {21, "Wipe", "LOCAL@M/E@Misc@Transition@Transition Type@Wipe"},
    {22, "DME Wipe", "LOCAL@M/E@Misc@Transition@Transition Type@DME Wipe"},
};
// The name is the value of the Clip Transition Type item, and the local path has "Clip" attached
// to it without a blank: "FM1&2" is sent, "FM1&2Clip" is what a press reports.
constexpr TransitionType kClips[] = {
    {33, "FM1&2", "LOCAL@M/E@Misc@Transition@Transition Type@FM1&2Clip"},
    {34, "FM3&4", "LOCAL@M/E@Misc@Transition@Transition Type@FM3&4Clip"},
    {35, "FM5&6", "LOCAL@M/E@Misc@Transition@Transition Type@FM5&6Clip"},
    {36, "FM7&8", "LOCAL@M/E@Misc@Transition@Transition Type@FM7&8Clip"},
};
constexpr int32_t kTypeCount = static_cast<int32_t>(sizeof kTypes / sizeof kTypes[0]);

// The id is also the slot on the page. The item built here, without its "#*", must equal the local
// path in kTypes character for character, because TransitionPress finds the type by comparing the
// two.
#define ME_TYPE(id, label, name, knobs)                                                              \
  MeButton(id, id, BT_TOGGLE, label, kTypeGroup, {{"LOCAL@M/E@Misc@Transition@Transition Type@" name "#*"}}, \
           KnobTable(knobs))
// The types are split around Preset Color Mix, so that its two variants can stand between Super
// Mix and Wipe without a second copy of the other five buttons.
#define ME_TYPES_BEFORE_PCM                             \
  ME_TYPE(17, "Mix", "Mix", kMixKnobs), ME_TYPE(18, "Nam", "Nam", kNamKnobs), \
      ME_TYPE(19, "Super Mix", "Super Mix", kSuperMixKnobs)
#define ME_TYPES_AFTER_PCM \
  ME_TYPE(21, "Wipe", "Wipe", kWipeKnobs), ME_TYPE(22, "DME Wipe", "DME Wipe", kDmeWipeKnobs)
#define ME_TYPES \
  ME_TYPES_BEFORE_PCM, ME_TYPE(20, "Preset\nColor Mix", "Preset Color Mix", kPresetMixKnobs), ME_TYPES_AFTER_PCM
// The main side's clip variant: the fill picks the knobs, and an empty fill greys the button.
#define ME_TYPES_FILL                                                                                  \
  ME_TYPES_BEFORE_PCM,                                                                                 \
      MeButton(20, 20, BT_TOGGLE, "Preset\nColor Mix", kTypeGroup,                                     \
               {{"LOCAL@M/E@Misc@Transition@Transition Type@Preset Color Mix#*", "~@Preset Color Mix Fill#"}}, \
               KnobCode(kPresetMixKnobCode)),                                                          \
      ME_TYPES_AFTER_PCM
// "Clip" is appended to the name here, so callers pass the bare name as in kClips.
#define ME_CLIP(id, label, name) \
  MeButton(id, id, BT_TOGGLE, label, kTypeGroup, {{"LOCAL@M/E@Misc@Transition@Transition Type@" name "Clip#*"}})
#define ME_CLIPS                                                                                 \
  ME_CLIP(33, "FM1&2\nClip", "FM1&2"), ME_CLIP(34, "FM3&4\nClip", "FM3&4"), ME_CLIP(35, "FM5&6\nClip", "FM5&6"), \
      ME_CLIP(36, "FM7&8\nClip", "FM7&8")
// The value selects the fill. The other two items are the same for both fills and tie the button
// to the state of Preset Color Mix and of the clip type.
#define ME_FILL(id, label, value, knobs)                                                              \
  MeButton(id, id, BT_SELECT, label, kFillGroup,                                                      \
           {{"~@Preset Color Mix Fill#" value, "~@Transition Type@Preset Color Mix#false",            \
             "~@Clip Transition Type#!Off"}},                                                         \
           knobs)
#define ME_FILLS \
  ME_FILL(50, "Utility2\nBus", "Util2 Bus", KNOB_NONE), ME_FILL(51, "Flat Color", "Flat Color", KnobTable(kFlatColorKnobs))
// FTB sends nothing of its own: it is there for its knob.
#define ME_FTB(slot) MeButton(49, slot, BT_SELECT_ONLY, "FTB", nullptr, {{}}, KnobTable(kFtbKnobs))

// Without the clips both sides show the same buttons.
constexpr ButtonRecord kBank[] = {ME_TYPES, ME_BUTTONS_END};
// FTB takes slot 33 here because no clip buttons use that row. In the tables with clips, slot 33
// belongs to FM1&2 and FTB moves to 49. Its id is 49 in both cases, so code that addresses it by
// id need not know the layout.
constexpr ButtonRecord kPgm[] = {ME_TYPES, ME_FTB(33), ME_BUTTONS_END};
// Just the main side has fill buttons. Its Preset Color Mix button therefore takes its knobs
// through kPresetMixKnobCode, whereas the SUB tables below keep the fixed kPresetMixKnobs.
constexpr ButtonRecord kMainBankClips[] = {ME_TYPES_FILL, ME_CLIPS, ME_FILLS, ME_BUTTONS_END};
constexpr ButtonRecord kMainPgmClips[] = {ME_TYPES_FILL, ME_CLIPS, ME_FILLS, ME_FTB(49), ME_BUTTONS_END};
constexpr ButtonRecord kSubBankClips[] = {ME_TYPES, ME_CLIPS, ME_BUTTONS_END};
constexpr ButtonRecord kSubPgmClips[] = {ME_TYPES, ME_CLIPS, ME_FTB(49), ME_BUTTONS_END};

#undef ME_TYPE
#undef ME_TYPES_BEFORE_PCM
#undef ME_TYPES_AFTER_PCM
#undef ME_TYPES
#undef ME_TYPES_FILL
#undef ME_CLIP
#undef ME_CLIPS
#undef ME_FILL
#undef ME_FILLS
#undef ME_FTB

// ---- Key Priority: button tables ------------------------------------------------------------------------

// Priority row R (1..4) and key column c (1..4) make the id 16R + c; the class procedures read
// both from it.
constexpr int32_t kPriorityX[4] = {308, 406, 504, 602};
// Rows lie 88 apart and columns 98 apart. The group selectors use the same steps to the left of
// the grid, level with its first two rows.
constexpr int32_t kPriorityY[4] = {184, 272, 360, 448};
constexpr const char* kPriorityGroups[4] = {"Priority 1", "Priority 2", "Priority 3", "Priority 4"};
// Both key groups share the drawing procedure; press and update differ, since the two grids use
// the same ids and item text and the procedure is what tells Key1 from Key5.
constexpr ButtonClassProcs kKeys14Procs = {BT_PressKeyPriority, BT_DrawKeyPriority, BT_UpdateKeyPriority};
constexpr ButtonClassProcs kKeys58Procs = {BT_PressKeyPriority2, BT_DrawKeyPriority, BT_UpdateKeyPriority2};

// Builds a record from pixel positions instead of a grid slot. The lower right corner is
// inclusive, hence the minus one: the next button may start at x + ME_GRID_W without overlap.
// Fields not named here stay zero.
constexpr ButtonRecord At(int32_t id, int32_t x, int32_t y, int32_t type, const char* label, const char* caption,
                          const char* item, ButtonClassProcs procs = BT_GENERIC) {
  ButtonRecord r{};
  r.id = id;
  r.label = label;
  r.caption = caption;
  r.type = type;
  r.x0 = x;
  r.y0 = y;
  r.x1 = x + ME_GRID_W - 1;
  r.y1 = y + ME_GRID_H - 1;
  r.procs = procs;
  r.item[0] = item;
  r.link = KNOB_NONE;
  return r;
}

// Row and column count from 0 here but from 1 in the id: row 2, column 3 gives 16 * 3 + 4 = 52.
// The upper group reuses the same ids, so the loops in DrawPriorityButtons work on either grid.
constexpr ButtonRecord PriorityButton(int32_t row, int32_t column, bool upper) {
  constexpr const char* kLower[4] = {"Key1", "Key2", "Key3", "Key4"};
  constexpr const char* kUpper[4] = {"Key5", "Key6", "Key7", "Key8"};
  return At(16 * (row + 1) + column + 1, kPriorityX[column], kPriorityY[row], BT_SELECT,
            upper ? kUpper[column] : kLower[column], kPriorityGroups[row], "~#*", upper ? kKeys58Procs : kKeys14Procs);
}

// The four group selectors: 81/82 the higher group, 97/98 the lower group, Key1-4 / Key5-8.
constexpr int32_t kSelectorX[2] = {112, 210};
constexpr int32_t kSelectorY[2] = {184, 272};
// The field which is 0 for the higher group and 1 for the lower, and group is 0 for Key1-4 and 1
// for Key5-8. The id must stay 81 + 16 * which + group, for example 81 + 16 + 1 = 98, because
// DrawPriorityButtons computes it that way.
struct Selector {
  int32_t id, which, group;
  const char* local;  // the item without its "#*"
};
// The paths say "M/E-X" for every bank. They just identify the button; the bank comes from the
// page's prefix when the command is sent.
constexpr Selector kSelectors[4] = {
    {81, 0, 0, "LOCAL@M/E-X@Misc@Key Priority@Higher Group@Key1-4"},
    {82, 0, 1, "LOCAL@M/E-X@Misc@Key Priority@Higher Group@Key5-8"},
    {97, 1, 0, "LOCAL@M/E-X@Misc@Key Priority@Lower Group@Key1-4"},
    {98, 1, 1, "LOCAL@M/E-X@Misc@Key Priority@Lower Group@Key5-8"},
};
// The group picks the column and the rank picks the row, so index 2 (lower, Key1-4) lands at x
// 112, y 272.
#define ME_SELECTOR(i, label, caption, item)                                                          \
  At(kSelectors[i].id, kSelectorX[kSelectors[i].group], kSelectorY[kSelectors[i].which], BT_SELECT, label, \
     caption, item)
// Each index must go with the text of the same kSelectors entry. The item minus "#*" is compared
// with that entry's local path on a press, and a mismatch would leave the button without effect.
#define ME_SELECTORS                                                                                     \
  ME_SELECTOR(0, "Key1-4", "Higher Group", "LOCAL@M/E-X@Misc@Key Priority@Higher Group@Key1-4#*"),       \
      ME_SELECTOR(1, "Key5-8", "Higher Group", "LOCAL@M/E-X@Misc@Key Priority@Higher Group@Key5-8#*"),   \
      ME_SELECTOR(2, "Key1-4", "Lower Group", "LOCAL@M/E-X@Misc@Key Priority@Lower Group@Key1-4#*"),     \
      ME_SELECTOR(3, "Key5-8", "Lower Group", "LOCAL@M/E-X@Misc@Key Priority@Lower Group@Key5-8#*")
#define ME_PRIORITY_ROW(r, upper) \
  PriorityButton(r, 0, upper), PriorityButton(r, 1, upper), PriorityButton(r, 2, upper), PriorityButton(r, 3, upper)
#define ME_PRIORITIES(upper) \
  ME_PRIORITY_ROW(0, upper), ME_PRIORITY_ROW(1, upper), ME_PRIORITY_ROW(2, upper), ME_PRIORITY_ROW(3, upper)

constexpr ButtonRecord kPriorityKeys14[] = {ME_PRIORITIES(false), ME_BUTTONS_END};
// The two selector tables differ in the grid alone. Switching the shown group means creating the
// other table, which DrawPriorityButtons does.
constexpr ButtonRecord kPriorityKeys14Selectors[] = {ME_PRIORITIES(false), ME_SELECTORS, ME_BUTTONS_END};
constexpr ButtonRecord kPriorityKeys58Selectors[] = {ME_PRIORITIES(true), ME_SELECTORS, ME_BUTTONS_END};

#undef ME_SELECTOR
#undef ME_SELECTORS
#undef ME_PRIORITY_ROW
#undef ME_PRIORITIES

}  // namespace

// ---- Video Process: button table (page data) -------------------------------------------------------------

namespace {
// Second item of all the Video Process buttons, so one setup entry governs the whole page.
constexpr const char* kBusCcrAux = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR Select@Aux@1#Enable";
// The knobs of a bus's Video Process button: its gains, hue delay and black level.
#define ME_VP_KNOBS(table, bus)                                                                 \
  constexpr KnobRecord table[] = {MeKnob(1, "Video Gain", -200, 200, "~@" bus "@Video Process@Video Gain"), \
                                  MeKnob(2, "Y Gain", -200, 200, "~@" bus "@Video Process@Y Gain"),         \
                                  MeKnob(3, "C Gain", -200, 200, "~@" bus "@Video Process@C Gain"),         \
                                  MeKnob(4, "Hue Delay", -180, 180, "~@" bus "@Video Process@Hue Delay"),   \
                                  MeKnob(5, "Black Level", -7.31, 109.59, "~@" bus "@Video Process@Black Level"), \
                                  ME_KNOBS_END};
// Every bus needs a table of its own because the bus name is part of each knob's item path.
ME_VP_KNOBS(kVideoProcessKnobsBkgdA, "Bkgd-A")
ME_VP_KNOBS(kVideoProcessKnobsBkgdB, "Bkgd-B")
ME_VP_KNOBS(kVideoProcessKnobsUtility1, "Utility1")
ME_VP_KNOBS(kVideoProcessKnobsUtility2, "Utility2")
ME_VP_KNOBS(kVideoProcessKnobsUtility3, "Utility3")
#undef ME_VP_KNOBS
}  // namespace

// Each bus has a toggle with an odd id and its Unity button on the next even id. VideoProcessEntry
// hides and inhibits by these ids, so a bus is handled as a pair: 33 and 34 for Utility1, 35 and
// 36 for Utility2, 37 and 38 for Utility3.
const ButtonRecord MeMiscVideoProcessButtons[] = {
    MeButton(17, 17, BT_TOGGLE, "Video\nProcess", "@Bkgd-A", {{"~@Bkgd-A@Video Process#*", kBusCcrAux}},
             KnobTable(kVideoProcessKnobsBkgdA)),
    MeButton(18, 18, BT_MOMENTARY, "Unity", "@Bkgd-A", {{"~@Bkgd-A@Unity#true", kBusCcrAux}}),
    MeButton(19, 19, BT_TOGGLE, "Video\nProcess", "@Bkgd-B", {{"~@Bkgd-B@Video Process#*", kBusCcrAux}},
             KnobTable(kVideoProcessKnobsBkgdB)),
    MeButton(20, 20, BT_MOMENTARY, "Unity", "@Bkgd-B", {{"~@Bkgd-B@Unity#true", kBusCcrAux}}),
    MeButton(33, 33, BT_TOGGLE, "Video\nProcess", "@Utility1", {{"~@Utility1@Video Process#*", kBusCcrAux}},
             KnobTable(kVideoProcessKnobsUtility1)),
    MeButton(34, 34, BT_MOMENTARY, "Unity", "@Utility1", {{"~@Utility1@Unity#*", kBusCcrAux}}),
    MeButton(35, 35, BT_TOGGLE, "Video\nProcess", "@Utility2", {{"~@Utility2@Video Process#*", kBusCcrAux}},
             KnobTable(kVideoProcessKnobsUtility2)),
    MeButton(36, 36, BT_MOMENTARY, "Unity", "@Utility2", {{"~@Utility2@Unity#*", kBusCcrAux}}),
    MeButton(37, 37, BT_TOGGLE, "Video\nProcess", "@Utility3", {{"~@Utility3@Video Process#*", kBusCcrAux}},
             KnobTable(kVideoProcessKnobsUtility3)),
    MeButton(38, 38, BT_MOMENTARY, "Unity", "@Utility3", {{"~@Utility3@Unity#*", kBusCcrAux}}),
    ME_BUTTONS_END,
};

const ButtonRecord MeMiscNoButtons[] = {ME_BUTTONS_END};

// ---- Transition: page code ----------------------------------------------------------------------------------

namespace {

// The item prefix of the open Transition page ("M/E-2@Misc@Transition@", on the SUB side
// "M/E-2 SUB@Misc@Transition@"); one state serves the main and the SUB pages.
struct TransitionState {
  // Ends in "@", so an item name can follow directly. It stays set after the page closes, because
  // leaving needs it for the remove command.
  char prefix[ME_PATH_SIZE];
  // Runs parallel to kTypes: next[i] belongs to kTypes[i].
  int32_t next[kTypeCount];  // 1: the type takes part in the next transition
  int32_t clip;              // 0 none, else the id of the selected clip button
  int32_t swr_present;       // what decided the inhibit state of the buttons 35 and 36
};
// Zeroed at start; the empty prefix means that no Transition page has been opened yet, and
// TransitionValue then ignores items.
TransitionState g_transition = {};

// The PGM/PST pages, 0x03000000 above the first bank's 0x11710000 and 0x15710000. They are told
// apart because they alone show FTB.
constexpr uint32_t kPgmMainPage = 0x14710000;
constexpr uint32_t kPgmSubPage = 0x18710000;

// Gives an empty string when there is no title or the part is missing, so callers can compare or
// print it directly. The index is not checked against the length of the title.
const char* Title(int32_t i) { return CurrentTitle && CurrentTitle[i] ? CurrentTitle[i] : ""; }
bool TitleIs(int32_t i, const char* name) { return std::strcmp(Title(i), name) == 0; }

// path equals the prefix followed by the item's name. The type items' knob items (Transition Rate
// and the like) begin with the type item's path: only the item itself is taken.
bool IsItem(const char* path, const char* prefix, const char* name) {
  // Example: with the name "Transition Type@Mix", the path ending in "Transition Type@Mix" matches
  // and the one ending in "Transition Type@Mix@Transition Rate" does not.
  const size_t n = std::strlen(prefix);
  // The order matters: path + n is read after the first n characters have matched, which shows
  // that the path is at least that long.
  return std::strncmp(path, prefix, n) == 0 && std::strcmp(path + n, name) == 0;
}

// A selected clip takes precedence over the types: all types go off, whatever next[] holds. The
// next[] values are kept, so when the clip goes back to "Off" the types light again without
// another read.
void RefreshTransitionButtons() {
  const TransitionState& s = g_transition;
  if (s.clip) {
    for (const TransitionType& t : kTypes) BT_SetState(t.id, BT_STATE_OFF);
    for (const TransitionType& c : kClips) BT_SetState(c.id, c.id == s.clip ? BT_STATE_ON : BT_STATE_OFF);
    return;
  }
  // Several types can be lit together, since each has its own flag.
  for (int32_t i = 0; i < kTypeCount; ++i) BT_SetState(kTypes[i].id, s.next[i] ? BT_STATE_ON : BT_STATE_OFF);
  for (const TransitionType& c : kClips) BT_SetState(c.id, BT_STATE_OFF);
}

// Covers the FM5&6 and FM7&8 clips. The value is stored along with the change so that the tick
// handler can tell when it differs.
void SetClipButtonsInhibit(int32_t swr_present) {
  g_transition.swr_present = swr_present;
  BT_SetInhibit(35, swr_present);
  BT_SetInhibit(36, swr_present);
}

// The Preset Color Mix fill of a bank whose Util2 bus the M/E split takes away.
void PutFlatColorFill() {
  // Built from the title parts and not from the stored prefix. The SUB page carries the main
  // page's titles, so from there too the command names the main side's item.
  Net_SendCommandF("put %s@%s@%s@Preset Color Mix Fill#Flat Color", Title(0), Title(1), Title(2));
}

// Shared entry of both pages; side is 1 for the main page and 0 for the SUB page. It picks one of
// six button tables, resets the state, asks for the items and then adjusts single buttons for the
// system type and split mode. The buttons light up later, when the values arrive.
int32_t TransitionEntry(int32_t side) {
  const bool pgm = CurrentPageId == (side ? kPgmMainPage : kPgmSubPage);
  const bool clips = NewFrameMemoryMode_Get() != 0;
  const ButtonRecord* table;
  if (!clips)
    table = pgm ? kPgm : kBank;
  else if (side)
    table = pgm ? kMainPgmClips : kMainBankClips;
  else
    table = pgm ? kSubPgmClips : kSubBankClips;
  // Created before anything else, because the labels and inhibits below address its buttons by id.
  BT_Create(table, 0);

  TransitionState& s = g_transition;
  // Must come before the add command and before any value is handled, as both build on the prefix.
  Path_Expand(s.prefix, "~3@", sizeof s.prefix);
  // Drops what the last visit left, possibly from another bank, so that it is not shown before
  // this bank's values arrive.
  s.clip = 0;
  for (int32_t& n : s.next) n = 0;
  // The matching remove is in TransitionCreate. The value of this item starts the reads of all the
  // type items, see TransitionValue.
  Net_SendCommandF("add %sNext Transition", s.prefix);

  // The main page is grey while the panel works only the bank's SUB side, the SUB page while it
  // works only the main side (or the bank runs no MP2).
  if (Me_CurrentMp2Mode() == side) {
    // One list for all table variants, so it also names buttons that the current table may not
    // have.
    static const int32_t kGreyed[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 54};
    for (int32_t id : kGreyed) BT_SetInhibit(id, 1);
  }
  // Button 50 is the Util2 Bus fill; its label changes here while the value it sends stays the
  // same.
  if (SystemType == 256) BT_SetLabel(50, "Utility\nBus");
  // The split rules touch button 50 alone, which exists just in the main tables with clips, hence
  // the test for clips.
  if (SystemType == ME_MODEL_SPLIT && clips) {
    // Without M/E-2, PGM/PST keeps its Utility2 label, M/E-1 is relabelled Utility1 and M/E-2
    // loses the bus fill. M/E-3 is left as it is in this mode.
    if (MeSplitMode == ME_SPLIT_WITHOUT_ME2) {
      if (TitleIs(0, "PGM/PST")) {
        BT_SetLabel(50, "Utility2\nBus");
      } else if (TitleIs(0, "M/E-1")) {
        BT_SetLabel(50, "Utility1\nBus");
      } else if (TitleIs(0, "M/E-2")) {
        // Greying the button does not change a fill that is already set to the bus, so the fill is
        // also moved to Flat Color.
        BT_SetInhibit(50, 1);
        PutFlatColorFill();
      }
    } else if (MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3) {
      if (TitleIs(0, "PGM/PST") || TitleIs(0, "M/E-1")) {
        BT_SetLabel(50, "Utility1\nBus");
      } else if (TitleIs(0, "M/E-2") || TitleIs(0, "M/E-3")) {
        BT_SetInhibit(50, 1);
        PutFlatColorFill();
        if (build::FourMe) BT_SetLabel(50, "Utility1\nBus");
      }
    }
  }
  // Records the state as well as applying it, which gives the tick handler its first value to
  // compare with.
  SetClipButtonsInhibit(Swr_IsPresent() ? 1 : 0);
  return 0;
}

// Opening returns 0 and closing returns 1. The remove uses the stored prefix and so names exactly
// the item that the entry added.
int32_t TransitionCreate(int32_t on, int32_t side) {
  if (!on) {
    Net_SendCommandF("remove %sNext Transition", g_transition.prefix);
    return 1;
  }
  return TransitionEntry(side);
}

// Takes one arriving item into the state and redraws the buttons. Paths outside the open page are
// dropped. Handles the six types, the clip, the fill and Next Transition, in that order, and
// returns 0 in every case.
int32_t TransitionValue(const char* path, const char* value) {
  TransitionState& s = g_transition;
  // The test for an empty prefix is needed because a comparison over zero characters would accept
  // any path.
  if (!s.prefix[0] || std::strncmp(path, s.prefix, std::strlen(s.prefix)) != 0) return 0;
  for (int32_t i = 0; i < kTypeCount; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Transition Type@%s", kTypes[i].name);
    if (!IsItem(path, s.prefix, name)) continue;
    // The first letter decides between "true" and "false". Any other value leaves both the flag
    // and the buttons unchanged.
    if (value[0] == 't')
      s.next[i] = 1;
    else if (value[0] == 'f')
      s.next[i] = 0;
    else
      return 0;
    RefreshTransitionButtons();
    return 0;
  }
  if (IsItem(path, s.prefix, "Clip Transition Type")) {
    // Without the new frame memory mode the page has no clip buttons, and a stored clip would
    // wrongly keep all the types dark.
    if (!NewFrameMemoryMode_Get()) return 0;
    if (std::strcmp(value, "Off") == 0) {
      s.clip = 0;
      RefreshTransitionButtons();
      return 0;
    }
    // The value is a clip's short name: "FM3&4" selects button 34. An unknown name keeps the
    // previous clip.
    for (const TransitionType& c : kClips) {
      if (std::strcmp(value, c.name) != 0) continue;
      s.clip = c.id;
      RefreshTransitionButtons();
      break;
    }
    // Reached for every value except "Off", even one that matches no clip. Clip buttons have no
    // knobs of their own, so the knob table and the button selection of a type must not stay
    // behind.
    NB_ClearTable();
    BT_Select(-1);
    return 0;
  }
  if (IsItem(path, s.prefix, "Preset Color Mix Fill")) {
    SafeStrCopy(PresetColorMixFill, value, sizeof PresetColorMixFill);  // 11 characters kept
    return 0;
  }
  // The value itself is not used. Its arrival is the signal to read all six type items again, and
  // the answers come in through the loop above.
  if (IsItem(path, s.prefix, "Next Transition")) {
    for (const TransitionType& t : kTypes) Net_SendCommandF("read %sTransition Type@%s", s.prefix, t.name);
  }
  return 0;
}

// Turns a press into commands for the open page. It changes no state and no button: those follow
// when the new values come back through TransitionValue. The button paths hold no bank, which is
// why the prefix supplies it.
int32_t TransitionPress(const char* path) {
  const TransitionState& s = g_transition;
  const bool clips = NewFrameMemoryMode_Get() != 0;
  for (const TransitionType& t : kTypes) {
    if (std::strcmp(path, t.local) != 0) continue;
    // An active clip would keep the types dark, so it is switched off before the type is set.
    if (clips) Net_SendCommandF("put %sClip Transition Type#Off", s.prefix);
    // Sends "true" even if the type is already on, so pressing a lit type does not switch it off
    // here.
    Net_SendCommandF("put %sTransition Type@%s#true", s.prefix, t.name);
    return 0;
  }
  if (!clips) return 0;
  for (const TransitionType& c : kClips) {
    if (std::strcmp(path, c.local) != 0) continue;
    // Example on M/E-2: a press that reports "...@FM3&4Clip" sends "put M/E-2@Misc@Transition@Clip
    // Transition Type#FM3&4".
    Net_SendCommandF("put %sClip Transition Type#%s", s.prefix, c.name);
    return 0;
  }
  return 0;
}

}  // namespace

int32_t MeMiscTransition_Create(int32_t on) { return TransitionCreate(on, 1); }
int32_t MeMiscTransition2_Create(int32_t on) { return TransitionCreate(on, 0); }

// Page procedure of both sides. For an item, a is the path and b the value, both C strings; for a
// button selection, a is the button's path. Messages without their strings are ignored.
int32_t MeMiscTransition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: {
      // Brought to 0 or 1 like the stored value, so the comparison sees real changes alone and the
      // inhibits are not set again on each tick.
      const int32_t present = Swr_IsPresent() ? 1 : 0;
      if (present != g_transition.swr_present) SetClipButtonsInhibit(present);
      return 0;
    }
    case MSG_ITEM:
      if (a && b) TransitionValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      return 0;
    case LMSG_BTNSEL:
      if (a) TransitionPress(reinterpret_cast<const char*>(a));
      return 0;
    default:
      return 0;
  }
}

// Can share the main procedure because the side is already contained in the stored prefix.
int32_t MeMiscTransition2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  return MeMiscTransition_Proc(code, a, b, c, d);
}

const PageProcPair MeMiscTransitionPair = {MeMiscTransition_Proc, MeMiscTransition_Create};
const PageProcPair MeMiscTransition2Pair = {MeMiscTransition2_Proc, MeMiscTransition2_Create};

// ---- Video Process: page code ----------------------------------------------------------------------------

namespace {

void HideAll(std::initializer_list<int32_t> ids) {
  for (int32_t id : ids) BT_SetHidden(id, 1);
}
void InhibitAll(std::initializer_list<int32_t> ids) {
  for (int32_t id : ids) BT_SetInhibit(id, 1);
}

// The bank of the first title part (0 PGM/PST, 1.. M/E-1 ..), -1 for another title.
int32_t TitleBank() {
  // The index is written by MePage_BankIndex, so it is read just when that call succeeds.
  BankIndex bank;
  return MePage_BankIndex(&bank) ? MeIndex(bank) : -1;
}

// Adapts the fixed button table to the system. Hidden buttons are for buses that the page does not
// offer, inhibited ones stay visible but cannot be used. Bkgd-A and Bkgd-B, ids 17 to 20, are not
// touched in any branch.
int32_t VideoProcessEntry() {
  // This system type shows a single utility bus, so the Utility1 pair is retitled and the other
  // two pairs are hidden. The return skips the MP2 and split rules.
  if (SystemType == 256) {
    BT_SetGroup(33, "Utility");
    BT_SetGroup(34, "Utility");
    HideAll({35, 36, 37, 38});
    return 0;
  }
  int32_t bank = -1;
  // Utility3 is kept just where MP2 is available and runs on this bank. A title that names no bank
  // ends the setup here and leaves the table unchanged.
  if (IsMp2Available()) {
    bank = TitleBank();
    if (bank < 0) return 0;
    if (IsMp2OnMe(bank) != 1) HideAll({37, 38});
  } else {
    HideAll({37, 38});
  }
  if (SystemType != ME_MODEL_SPLIT) return 0;
  // The ids fall away bus by bus: without M/E-2, PGM/PST loses Utility3, M/E-1 also loses
  // Utility2, and M/E-2 loses all three. M/E-3 has its utility buttons hidden instead of greyed.
  if (MeSplitMode == ME_SPLIT_WITHOUT_ME2) {
    if (TitleIs(0, "M/E-1"))
      InhibitAll({35, 36, 37, 38});
    else if (TitleIs(0, "PGM/PST"))
      InhibitAll({37, 38});
    else if (TitleIs(0, "M/E-3"))
      HideAll({33, 34, 35, 36, 37, 38});
    else if (TitleIs(0, "M/E-2"))
      InhibitAll({33, 34, 35, 36, 37, 38});
  } else if (MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3) {
    if (TitleIs(0, "M/E-1") || TitleIs(0, "PGM/PST"))
      InhibitAll({35, 36, 37, 38});
    else if (TitleIs(0, "M/E-2") || TitleIs(0, "M/E-3"))
      InhibitAll({33, 34, 35, 36, 37, 38});
  }
  // The bank is still -1 when MP2 is not available, and the first half of the condition then keeps
  // IsMp2OnMe from being called with it.
  if (!(bank >= 0 && IsMp2OnMe(bank) == 1)) HideAll({37, 38});
  return 0;
}

}  // namespace

// The entry adds no items, so closing has nothing to undo.
int32_t MeMiscVideoProcess_Create(int32_t on) {
  if (!on) return 1;
  return VideoProcessEntry();
}

// Nothing to handle: the buttons carry the real items in their records, not LOCAL ones that page
// code would have to translate.
int32_t MeMiscVideoProcess_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

const PageProcPair MeMiscVideoProcessPair = {MeMiscVideoProcess_Proc, MeMiscVideoProcess_Create};

// ---- Key Priority: page code -----------------------------------------------------------------------------

namespace {

// State of the Key Priority and Next Key Priority pages, which share one page pair; the prefix
// tells which of them is open. shown_group is the user's choice on the panel, while shown_rank is
// derived from the switcher's Key Group value.
struct KeyPriorityState {
  // Has no "@" at the end, unlike the Transition prefix, so each item name used with it begins
  // with "@".
  char prefix[ME_PATH_SIZE];  // the page's title path ("M/E-3@Misc@Key Priority")
  int32_t shown_group = 1;    // 0: the buttons show Key1..Key4, 1: Key5..Key8 (kept across visits)
  int32_t shown_rank = 0;     // 0: the shown group is the higher one, 1: the lower one
  // Set by opening and by a new Key Group value, and handled on the next tick. Several changes
  // between two ticks thus cost one drawing.
  int32_t redraw = 0;
};
KeyPriorityState g_priority;

constexpr int32_t kGroupKeys = 4;
// Used when both key groups exist and the priorities run from 1 to 8. The table's own captions
// stop at 4.
const char* const kPriorityCaptions[8] = {"Priority1", "Priority2", "Priority3", "Priority4",
                                          "Priority5", "Priority6", "Priority7", "Priority8"};

// The number of keys differs by bank on the split model alone. If the page's bank cannot be found,
// the full number is assumed.
int32_t PageKeyCount() {
  if (SystemType != ME_MODEL_SPLIT) return ME_KEYS;
  BankRow row;
  return MePage_BankRow(&row) ? MeKeyCount[MeRow(row)] : ME_KEYS;
}

// True when Key5-8 cannot be chosen on this page. The grid then shows Key1-4 without selectors,
// and MeMiscKeyPriority_Create must move shown_group back to 0.
bool OnlyFirstGroup(int32_t keys) {
  return Swr_IsPresent() || (SystemType == ME_MODEL_SPLIT && keys <= kGroupKeys);
}

// Creates the whole table anew from the state and then sets captions, selector states and
// inhibits, in that order, since they apply to the buttons just created.
void DrawPriorityButtons() {
  KeyPriorityState& s = g_priority;
  const int32_t keys = PageKeyCount();
  if (OnlyFirstGroup(keys)) {
    BT_Create(kPriorityKeys14, 0);
  } else {
    BT_Create(s.shown_group ? kPriorityKeys58Selectors : kPriorityKeys14Selectors, 0);
    // The higher group shows priorities 1 to 4 and the lower one 5 to 8: row index 2 with rank 1
    // takes entry 6, "Priority7".
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = 0; c < 4; ++c) BT_SetGroup(16 * (r + 1) + c + 1, kPriorityCaptions[r + 4 * s.shown_rank]);
  }
  for (const Selector& sel : kSelectors) BT_SetState(sel.id, BT_STATE_OFF);
  // Marks the selector of the group on screen, and the next line marks the other group in the
  // other rank. With rank 1 and group 0 these are 97 (lower, Key1-4) and 82 (higher, Key5-8).
  BT_SetState(81 + 16 * s.shown_rank + s.shown_group, BT_STATE_OTHER);
  BT_SetState(81 + 16 * (1 - s.shown_rank) + (1 - s.shown_group), BT_STATE_ON);
  // Greys the columns of keys that the bank does not have. With 2 keys, columns 2 and 3 go in
  // every row, so ids 19 and 20 in the first; with 0 keys the whole grid goes.
  if (keys >= 0 && keys < kGroupKeys)
    for (int32_t r = 0; r < 4; ++r)
      for (int32_t c = keys; c < 4; ++c) BT_SetInhibit(16 * (r + 1) + c + 1, 1);
  s.redraw = 0;
}

}  // namespace

// Shows the chosen group and gives it the chosen rank, 0 for higher and 1 for lower. Returns -1
// without any change if an argument is not 0 or 1. Just shown_group changes at once; the rank and
// the redraw follow when the Key Group value comes back.
int32_t MeMiscKeyPriority_Select(int32_t which, int32_t group) {
  if (which < 0 || which > 1 || group < 0 || group > 1) return -1;
  g_priority.shown_group = group;
  // The Key Group item names the higher group.
  Net_SendCommandF("put %s@Key Group#%s", g_priority.prefix, which == group ? "Key1-4" : "Key5-8");
  return 0;
}

int32_t MeMiscKeyPriority_Create(int32_t on) {
  KeyPriorityState& s = g_priority;
  if (!on) {
    Net_SendCommandF("remove %s@Key Group", s.prefix);
    return 1;
  }
  // Expanded before the add, and kept so that the remove on closing names the same item.
  Path_Expand(s.prefix, "~", sizeof s.prefix);
  Net_SendCommandF("add %s@Key Group", s.prefix);
  // The group is kept across visits and may come from a bank with eight keys. This page has no
  // selectors to leave Key5-8 again, so it must start on Key1-4.
  if (OnlyFirstGroup(PageKeyCount())) s.shown_group = 0;
  s.redraw = 1;
  return 0;
}

// Drawing happens on the tick alone; items and presses just change the state or send a command.
// Presses on the priority grid match no selector path and are left to the class procedures of
// those buttons.
int32_t MeMiscKeyPriority_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  KeyPriorityState& s = g_priority;
  if (code == MSG_TICK) {
    if (s.redraw) DrawPriorityButtons();
    return 0;
  }
  if (code == MSG_ITEM && a && b) {
    if (!IsItem(reinterpret_cast<const char*>(a), s.prefix, "@Key Group")) return 0;
    const char* value = reinterpret_cast<const char*>(b);
    // The value names the higher group, so the shown group has rank 0 if it is the one named and
    // rank 1 otherwise. Any other value keeps the rank, though the page is still redrawn.
    if (std::strcmp(value, "Key1-4") == 0) s.shown_rank = s.shown_group == 0 ? 0 : 1;
    else if (std::strcmp(value, "Key5-8") == 0) s.shown_rank = s.shown_group == 0 ? 1 : 0;
    s.redraw = 1;
    return 0;
  }
  if (code == LMSG_BTNSEL && a) {
    for (const Selector& sel : kSelectors) {
      if (std::strcmp(reinterpret_cast<const char*>(a), sel.local) != 0) continue;
      MeMiscKeyPriority_Select(sel.which, sel.group);
      break;
    }
  }
  return 0;
}

const PageProcPair MeMiscKeyPriorityPair = {MeMiscKeyPriority_Proc, MeMiscKeyPriority_Create};
