// The Effect Mode page: key-frame behaviour of the panel. Auto save, the default key-frame duration
// and Rewind & 1st KF exist once per effect unit; the page writes them to every unit at once and
// shows the value of one representative unit.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/boxes.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/operation.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Connects the page to the server in two separate directions. Opening the page subscribes to the
// items, and each report then runs through OnValue, which updates the text of a row, the shared
// g_rewind and g_duration, and the LOCAL items that the buttons carry. A press runs through
// OnButton, which only sends the negated state of the button or opens the numpad. Neither touches
// the shown rows, so the display changes when a report arrives. The numpad hands its text to
// EffectMode_DurationEntered, which needs the g_duration of the last report for relative entries.
#define PNL_EFFECT PNL_OPERATION "@Effect Mode"
#define PNL_AUTO_SAVE PNL_EFFECT "@Effect Auto Save"
#define PNL_KF_DURATION PNL_EFFECT "@Default KF Duration"
#define PNL_REWIND PNL_EFFECT "@Rewind&1st KF"

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kTimecodeInvalid = 9999999;  // what Timecode_Parse gives for a field out of range

constexpr const char* kUnits[] = {"QTR",  "DME",  "DEV1",  "DEV2",  "DEV3",  "DEV4",  "DEV5",  "DEV6",  "DEV7",
                                  "DEV8", "DEV9", "DEV10", "DEV11", "DEV12", "P-Bus", "GPI",   "MACRO"};
// DEV1 .. DEV12, the DDR/VTR units.
constexpr int32_t kFirstDev = 2, kDevs = 12;

// The Rewind & 1st KF items, their flag bits and the LOCAL items of their buttons.
struct RewindItem {
  const char* item;
  uint32_t bit;
  const char* local;
};
// DEV1 stands for all twelve DDR/VTR units here, so only its report moves the DDR/VTR bit and
// button.
constexpr RewindItem kRewind[] = {
    {PNL_REWIND "@DDR/VTR@DEV1", 1u << 0, "LOCAL@Rewind&1st KF@DDR/VTR"},
    {PNL_REWIND "@MACRO@MACRO", 1u << 1, "LOCAL@Rewind&1st KF@MACRO"},
    {PNL_REWIND "@P-Bus@P-Bus", 1u << 2, "LOCAL@Rewind&1st KF@P-Bus"},
    {PNL_REWIND "@GPI@GPI", 1u << 3, "LOCAL@Rewind&1st KF@GPI"},
};

// One bit per kRewind item that is on. With GPI and MACRO on it is 8 + 2 = 10 and the row shows
// Enable. The row goes to Disable only when the last bit is cleared.
uint32_t g_rewind = 0;
int32_t g_duration = 0;  // frames, the last reported default duration

#if SW_ME_COUNT == 5
// Zero-based positions in kRows. They differ between the two builds because one row is left out,
// so a row added or moved below must be matched here.
constexpr int32_t kRewindRow = 3, kAutoSaveRow = 4, kDurationRow = 5;
// The two PNL_OWN rows have no item because their text is made in this file, by OnRewind and
// OnValue, and written with PnlSettings_Show.
const PnlSettingRow kRows[] = {
    {"Recall Mode", PNL_EFFECT "@Recall Mode", PNL_CUT, 15, 0},
    {"Edit Enable Auto Off", PNL_EFFECT "@Edit Enable Auto Off", PNL_ENABLE_IF_T, 0, 0},
    {"1st KF Auto Insert", PNL_EFFECT "@1st KF Auto Insert", PNL_ENABLE_IF_T, 0, 0},
    {"Rewind & 1st KF", nullptr, PNL_OWN, 7, 0},
    {"Effect Auto Save", PNL_AUTO_SAVE "@DEV1", PNL_ENABLE_IF_T, 0, 0},
    {"Default KF Duration", nullptr, PNL_OWN, 15, 0},
};
// Ids of the buttons in PanelEffectModeButtons, closed by 0. Id 35 is listed only in the build
// that has that button.
const int32_t kLocked[] = {33, 34, 35, 36, 49, 50, 51, 52, 53, 54, 0};
#else
// swmenu4 has no Edit Enable Auto Off.
constexpr int32_t kRewindRow = 2, kAutoSaveRow = 3, kDurationRow = 4;
const PnlSettingRow kRows[] = {
    {"Recall Mode", PNL_EFFECT "@Recall Mode", PNL_CUT, 15, 0},
    {"1st KF Auto Insert", PNL_EFFECT "@1st KF Auto Insert", PNL_ENABLE_IF_T, 0, 0},
    {"Rewind & 1st KF", nullptr, PNL_OWN, 7, 0},
    {"Effect Auto Save", PNL_AUTO_SAVE "@DEV1", PNL_ENABLE_IF_T, 0, 0},
    {"Default KF Duration", nullptr, PNL_OWN, 15, 0},
};
const int32_t kLocked[] = {33, 34, 36, 49, 50, 51, 52, 53, 54, 0};
#endif
char g_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
const PnlSettingsPage kPage = {kRows, sizeof kRows / sizeof kRows[0], nullptr, kLocked, g_texts};

// The word is "add" or "remove", and both must cover the same items. One call sends 17 + 17 + 12 +
// 3 = 49 commands.
void Subscribe(const char* word) {
  for (const char* unit : kUnits) Net_SendCommandF("%s " PNL_AUTO_SAVE "@%s", word, unit);
  for (const char* unit : kUnits) Net_SendCommandF("%s " PNL_KF_DURATION "@%s", word, unit);
  for (int32_t d = 0; d < kDevs; ++d) Net_SendCommandF("%s " PNL_REWIND "@DDR/VTR@%s", word, kUnits[kFirstDev + d]);
  Net_SendCommandF("%s " PNL_REWIND "@GPI@GPI", word);
  Net_SendCommandF("%s " PNL_REWIND "@P-Bus@P-Bus", word);
  Net_SendCommandF("%s " PNL_REWIND "@MACRO@MACRO", word);
}

// One minute less one frame: at 30 frames per second 30 * 60 - 1 = 1799. It is worked out at each
// call, so it follows TimecodeFps.
int32_t MaxDuration() { return TimecodeFps * 60 - 1; }

void PutDuration(int32_t frames) {
  for (const char* unit : kUnits) Net_SendCommandF("put " PNL_KF_DURATION "@%s#%d", unit, frames);
}

// Returns true when the path was one of the four items, which tells OnValue to stop there.
bool OnRewind(const char* path, const char* value) {
  for (const RewindItem& r : kRewind) {
    if (!sw::Equals(path, r.item)) continue;
    // Only the first letter is tested: "true" sets the bit, and any other text, an empty one
    // included, clears it.
    if (value[0] == 't') g_rewind |= r.bit;
    else g_rewind &= ~r.bit;
    PnlSettings_Show(kPage, kRewindRow, g_rewind ? "Enable" : "Disable");
    Local_PostF("%s#%s", r.local, value);
    return true;
  }
  return false;
}

void OnValue(const char* path, const char* value) {
  if (OnRewind(path, value)) return;
  if (sw::Equals(path, PNL_KF_DURATION "@DEV1")) {
    int32_t frames = 0;
    // A value that Num_Read refuses leaves both g_duration and the shown row at the last good
    // report.
    if (!Num_Read("Default KF Duration", value, 0, 0x7FFFFFFF, &frames)) return;
    g_duration = frames;
    PnlSettings_Show(kPage, kDurationRow, Timecode_Format(frames, 2));
    return;
  }
  // The order of the two tests matters. PnlSettings_OnValue has to run for every remaining path
  // because it serves the other rows too; the path test after it only decides whether the Auto
  // Save button is told.
  if (PnlSettings_OnValue(kPage, path, value) && sw::Equals(path, PNL_AUTO_SAVE "@DEV1"))
    Local_PostF("LOCAL@" PNL_AUTO_SAVE "#%s", value);
}

void OnButton(const char* path) {
  if (sw::Equals(path, "LOCAL@" PNL_AUTO_SAVE)) {
    // Read once before the loop, so all 17 units get the same value even if the button changes
    // while the commands go out.
    const char* value = BoolStringNot(BT_IsOn(49));
    for (const char* unit : kUnits) Net_SendCommandF("put " PNL_AUTO_SAVE "@%s#%s", unit, value);
  } else if (sw::Equals(path, "LOCAL@Rewind&1st KF@GPI")) {
    Net_SendCommandF("put " PNL_REWIND "@GPI@GPI#%s", BoolStringNot(BT_IsOn(51)));
  } else if (sw::Equals(path, "LOCAL@Rewind&1st KF@P-Bus")) {
    Net_SendCommandF("put " PNL_REWIND "@P-Bus@P-Bus#%s", BoolStringNot(BT_IsOn(52)));
  } else if (sw::Equals(path, "LOCAL@Rewind&1st KF@DDR/VTR")) {
    const char* value = BoolStringNot(BT_IsOn(53));
    // Index 2 + 0 is DEV1 and 2 + 11 is DEV12, so QTR, DME and the units after DEV12 are left out.
    for (int32_t d = 0; d < kDevs; ++d) Net_SendCommandF("put " PNL_REWIND "@DDR/VTR@%s#%s", kUnits[kFirstDev + d], value);
  } else if (sw::Equals(path, "LOCAL@Rewind&1st KF@MACRO")) {
    Net_SendCommandF("put " PNL_REWIND "@MACRO@MACRO#%s", BoolStringNot(BT_IsOn(54)));
  } else if (sw::Equals(path, "LOCAL@" PNL_KF_DURATION)) {
    // Static because the box is given a pointer to this text and may use it after this function
    // has returned.
    static char maximum[16];
    std::snprintf(maximum, sizeof maximum, "%d", MaxDuration());
    Page_Redraw();
    Box_Open(BOX_NUMPAD, "Duration", BoxArg("0"), BoxArg(maximum), 1, BoxArg(&EffectMode_DurationEntered));
  }
}

int32_t EffectInit(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Cleared before subscribing, so that a bit left from an earlier visit cannot hold the row at
  // Enable. The reports that follow build it up again.
  g_rewind = 0;
  Subscribe("add");
  return PnlSettings_Init(kPage, 1);
}

int32_t EffectProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) OnValue(sw::Text(a), sw::Text(b));
  else if (code == LMSG_BTNSEL) OnButton(sw::Text(a));
  return 0;
}

constexpr ButtonRecord Toggle(int32_t id, const char* label, const char* group, const char* item) {
  return PnlButton(id, BT_TOGGLE, label, group, item);
}

}  // namespace

// Receives the text entered in the numpad. A leading 'T' marks a trim, an offset to the last
// reported duration; without it the entry is the new duration itself.
int32_t EffectMode_DurationEntered(intptr_t text_word) {
  const char* text = sw::Text(text_word);
  const bool trim = text[0] == 'T';
  const int32_t parsed = Timecode_Parse(trim ? text + 1 : text);
  // The invalid mark is no duration: sent as one (or added to one and limited) it would set every
  // unit to a length the operator never entered.
  if (parsed == kTimecodeInvalid) {
    Log(5, kLogCategory, "Default KF Duration: entry %s has a field out of range, not sent", text);
    return 0;
  }
  // 64 bits wide because g_duration may be as large as 0x7FFFFFFF, and adding an offset to that
  // would overflow 32 bits.
  int64_t frames = parsed;
  if (trim) {
    // With g_duration at 30, an offset of 10 gives 40, and an offset of -50 gives -20, which is
    // raised to 0.
    frames += g_duration;
    if (frames < 0) frames = 0;
    if (frames > MaxDuration()) frames = MaxDuration();
  }
  // g_duration is left alone here. It changes when the server reports the new value for DEV1, so a
  // second trim before that report still starts from the old duration.
  PutDuration(static_cast<int32_t>(frames));
  return 0;
}

// The ids 49 and 51 to 54 are also used by OnButton to read the toggle states, and the LOCAL paths
// must equal the ones it compares. Renumbering a button means changing OnButton and kLocked as
// well.
const ButtonRecord PanelEffectModeButtons[] = {
    PnlButton(33, BT_SELECT, "Recall", "Recall Mode", "~@Recall Mode#Recall"),
    PnlButton(34, BT_SELECT, "Recall\n&Rewind", "Recall Mode", "~@Recall Mode#Recall&Rewind"),
#if SW_ME_COUNT == 5
    Toggle(35, "Edit Enable\nAuto Off", nullptr, "~@Edit Enable Auto Off#*"),
#endif
    Toggle(36, "1st KF\nAuto Insert", nullptr, "~@1st KF Auto Insert#*"),
    Toggle(49, "Effect\nAuto Save", nullptr, "LOCAL@" PNL_AUTO_SAVE "#*"),
    PnlButton(50, BT_JUMP_10KEY, "Default KF\nDuration", nullptr, "LOCAL@" PNL_KF_DURATION "#*"),
    Toggle(51, "GPI", "Rewind&1st KF", "LOCAL@Rewind&1st KF@GPI#*"),
    Toggle(52, "P-Bus", "Rewind&1st KF", "LOCAL@Rewind&1st KF@P-Bus#*"),
    Toggle(53, "DDR/VTR", "Rewind&1st KF", "LOCAL@Rewind&1st KF@DDR/VTR#*"),
    Toggle(54, "Macro", "Rewind&1st KF", "LOCAL@Rewind&1st KF@MACRO#*"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelEffectModePair = {EffectProc, EffectInit};
