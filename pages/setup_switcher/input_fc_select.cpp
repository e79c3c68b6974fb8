// The FC Input Select page: its two lists, keys and knobs, then the page code that shows each
// channel's primary and names and sends assignments and channel names.
#include "pages/setup_switcher/input_fc_select.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/unit_config.h"
#endif

#define SW_FC_SELECT "Engineering Setup@Switcher@Input@FC Input Select@"

const ListRecord SwitcherInputFcSelectLists[] = {
    {1, 4, 8, 100, 76, {"FC", "FC Name", "Primary", "Source Name"}, {30, 120, 58, 120}, {LIST_SEPARATOR_NONE}, 0, 1,
     0, 76, 274, 0},
    {2, 2, 15, 470, 76, {"Primary", "Source Name"}, {58, 120}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherInputFcSelectButtons[] = {
    SwButton(49, BT_JUMP_KEY, "FC Name", nullptr, "LOCAL@FC Name#*"),
    SwButton(51, BT_MOMENTARY, "Set", nullptr, "LOCAL@Set#*"),
    SwButton(54, BT_JUMP, "Xpt\nAssign", nullptr, "#73220000"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherInputFcSelectKnobs[] = {
    {1, "FC", 16, 1, 8, "Panel@Common@Knob0", 1},
    {2, "Primary", 16, 1, 80, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

constexpr int32_t kChannelList = 1, kPrimaryList = 2;
constexpr int32_t kPrimaries = build::FourMe ? 48 : 80;
constexpr size_t kText = 64;
constexpr size_t kNameLength = 16;  // an FC name as the keyboard takes it and the server keeps it
constexpr int32_t kArrowX = 435, kArrowY = 172;
// swmenu4's converter configuration: in "4 In 2 Out" a compact switcher feeds only its first
// four channels. The rule holds on the compact switcher alone: its knob ending four below the
// count and its fifth channel on taking nothing are the same rule on its eight channels only; on
// sixteen the knob would run to a twelfth channel that takes no touch or Set.
constexpr const char* kFcConfigItem = "Engineering Setup@System@Install@Unit Config@FC Config";

struct ChannelRow {
  char number[kText];
  char name[kText];
  char primary[kText];
  char source[kText];
};
struct PrimaryRow {
  char number[kText];
  char name[kText];
};
struct FcSelectState {
  ChannelRow channels[SW_FC_CHANNELS];
  PrimaryRow primaries[kPrimaries];
  int32_t channel_count;
  int32_t four_in;  // swmenu4 "4 In 2 Out": channels from the fifth on take no touch or Set
};
FcSelectState g;

const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
const char* SourceName(int32_t xpt) {
  if (xpt < 1 || xpt > XPT_SOURCE_NAMES || !XptSourceNames[xpt - 1]) return "";
  return XptSourceNames[xpt - 1];
}
int32_t ChannelXpt(int32_t channel) { return Xpt_FromCompact(SwInputCount.fc_first + channel + 1); }
// The channels the operator may address: in "4 In 2 Out" the last four take nothing.
int32_t UsableChannels() { return g.four_in && g.channel_count > 4 ? g.channel_count - 4 : g.channel_count; }

void ShowChannel(int32_t i) {
  ChannelRow& c = g.channels[i];
  List_SetCell(kChannelList, 0, i, c.number);
  List_SetCell(kChannelList, 1, i, c.name);
  List_SetCell(kChannelList, 2, i, c.primary);
  List_SetCell(kChannelList, 3, i, c.source);
}

void FillRows() {
  for (int32_t i = 0; i < g.channel_count; ++i) {
    ChannelRow& c = g.channels[i];
    std::snprintf(c.number, kText, "%d", i + 1);
    const int32_t xpt = ChannelXpt(i);
    if (xpt >= 1) SafeStrCopy(c.name, SourceName(xpt), kText);
    c.primary[0] = c.source[0] = '\0';
    ShowChannel(i);
  }
  for (int32_t p = 1; p <= kPrimaries; ++p) {
    PrimaryRow& row = g.primaries[p - 1];
    std::snprintf(row.number, kText, "%d", p);
    SafeStrCopy(row.name, SourceName(Xpt_FromCompact(p)), kText);
    List_SetCell(kPrimaryList, 0, p - 1, row.number);
    List_SetCell(kPrimaryList, 1, p - 1, row.name);
  }
  // Only channels 1, 5, 9 and 13 stay usable beside the second kind of board.
  for (int32_t i = 0; i < g.channel_count; ++i) {
    if (i % 4 == 0) continue;
    if ((i < 8 && SwInput_HasFcAlt(1)) || (i >= 8 && SwInput_HasFcAlt(2)))
      for (int32_t col = 0; col < 4; ++col) List_SetCellAttr(kChannelList, col, i, 1);
  }
  List_Refresh(kChannelList);
  List_Refresh(kPrimaryList);
}

void OnAssignValue(const char* number, const char* value) {
  int32_t channel = 0;
  if (!Num_Read("FC Input Select channel", number, 1, g.channel_count, &channel)) return;
  ChannelRow& c = g.channels[channel - 1];
  int32_t primary = 0;
  // An unassigned channel, or a primary this build has not, shows empty cells.
  if (Num_Read(nullptr, value, 1, kPrimaries, &primary)) {
    SafeStrCopy(c.primary, g.primaries[primary - 1].number, kText);
    SafeStrCopy(c.source, g.primaries[primary - 1].name, kText);
  } else {
    c.primary[0] = c.source[0] = '\0';
  }
  ShowChannel(channel - 1);
  List_Refresh(kChannelList);
}

void OnSourceName(intptr_t s) {
  if (s < 0 || s >= XPT_SOURCE_NAMES) return;
  const int32_t k = Xpt_ToCompact(static_cast<int32_t>(s) + 1);
  const char* name = SourceName(static_cast<int32_t>(s) + 1);
  if (k > SwInputCount.fc_first && k <= SwInputCount.fc_end) {
    const int32_t i = k - SwInputCount.fc_first - 1;
    if (i < g.channel_count) {
      SafeStrCopy(g.channels[i].name, name, kText);
      ShowChannel(i);
    }
  }
  if (k >= 1 && k <= kPrimaries) {
    PrimaryRow& p = g.primaries[k - 1];
    SafeStrCopy(p.name, name, kText);
    List_SetCell(kPrimaryList, 1, k - 1, p.name);
    for (int32_t i = 0; i < g.channel_count; ++i) {
      if (std::strcmp(g.channels[i].primary, p.number) != 0) continue;
      SafeStrCopy(g.channels[i].source, name, kText);
      ShowChannel(i);
    }
  }
  List_Refresh(kChannelList);
  List_Refresh(kPrimaryList);
}

int32_t CurrentChannel() {
  const int32_t r = List_GetCurrentRow(kChannelList);
  return r >= 0 && r < UsableChannels() ? r : -1;
}

int32_t OnNameEntered(intptr_t word) {
  const int32_t channel = CurrentChannel();
  if (channel < 0 || !word) return 0;
  char name[kNameLength + 1];
  SafeStrCopy(name, reinterpret_cast<const char*>(word), sizeof name);
  Name_CommaToUnderscore(name);
  Net_SendCommandF("put Engineering Setup@Panel@Xpt Assign@Source@Name#%d,%s", ChannelXpt(channel), name);
  return 0;
}

void OnButton(const char* path) {
  const int32_t channel = CurrentChannel();
  if (channel < 0) return;
  if (std::strcmp(path, "LOCAL@FC Name") == 0) {
    const char* shown = List_GetCell(kChannelList, 1, channel);
    Box_Open(BOX_KEYBOARD, "FC Name", BoxArg(shown ? shown : ""), BoxArg(OnNameEntered),
             static_cast<intptr_t>(kNameLength), 0);
  } else if (std::strcmp(path, "LOCAL@Set") == 0) {
    const int32_t primary = List_GetCurrentRow(kPrimaryList);
    if (primary < 0 || primary >= kPrimaries) return;
    Net_SendCommandF("put " SW_FC_SELECT "%d@Assign#%d", channel + 1, primary + 1);
  }
}

void OnListTouch(intptr_t list, intptr_t row) {
  if (list == kChannelList && row >= 0 && row < UsableChannels()) NB_SetVar(1, static_cast<double>(row + 1));
  if (list == kPrimaryList && row >= 0 && row < kPrimaries) NB_SetVar(2, static_cast<double>(row + 1));
}

void OnKnob(intptr_t knob, intptr_t v) {
  if (knob == 1 && v >= 1 && v <= UsableChannels()) List_SetCurrentRow(kChannelList, static_cast<int32_t>(v) - 1);
  if (knob == 2 && v >= 1 && v <= kPrimaries) List_SetCurrentRow(kPrimaryList, static_cast<int32_t>(v) - 1);
}

// The configuration word, which the core keeps from the FC Config item, on swmenu4's compact switcher.
int32_t FourIn2Out() {
#if SW_ME_COUNT == 4
  return SetupTargetModelType == 2048 && FcConfigWord == 1 ? 1 : 0;
#else
  return 0;
#endif
}

// The core has taken the new configuration before the page sees the value.
void OnFcConfig() {
  g.four_in = FourIn2Out();
  NB_SetRange(1, 1, UsableChannels());
}

void AssignItems(const char* verb) {
  for (int32_t n = 1; n <= g.channel_count; ++n) Net_SendCommandF("%s " SW_FC_SELECT "%d@Assign", verb, n);
}

}  // namespace

const PageProcPair SwitcherInputFcSelectPair = {SwitcherInputFcSelectPage_Proc, SwitcherInputFcSelectPage_Init};

int32_t SwitcherInputFcSelectPage_Init(int32_t on) {
  if (!on) {
    AssignItems("remove");
    return 1;
  }
  SwInput_SetupCounts();
  g.channel_count = SwInputCount.fc_end - SwInputCount.fc_first;
  g.four_in = FourIn2Out();
  AssignItems("add");
  Blit_SurfaceUpd(kArrowX, kArrowY, Graphics_Image(IMG_hidariya));
  FillRows();
  NB_SetRange(1, 1, UsableChannels());
  NB_SetRange(2, 1, kPrimaries);
  const int32_t row = SwInputCurrentRow;
  const int32_t channel = SwInput_IsFcRow(row) ? row - SwInputCount.fc_first : 0;
  List_SetCurrentRow(kChannelList, channel);
  NB_SetVar(1, channel + 1);
  NB_SetVar(2, 1);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 51});
  return 0;
}

int32_t SwitcherInputFcSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Text(a);
      constexpr size_t kPrefix = sizeof SW_FC_SELECT - 1;
      if (std::strncmp(path, SW_FC_SELECT, kPrefix) == 0 && std::strstr(path, "Assign")) {
        char number[16];
        SafeStrCopy(number, path + kPrefix, sizeof number);
        if (char* at = std::strchr(number, '@')) *at = '\0';
        OnAssignValue(number, Text(b));
      } else if (std::strcmp(path, kFcConfigItem) == 0) {
        OnFcConfig();
      }
      break;
    }
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_BTNSEL: OnButton(Text(a)); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_XPTSRCNAME: OnSourceName(a); break;
    default: break;
  }
  return 0;
}
