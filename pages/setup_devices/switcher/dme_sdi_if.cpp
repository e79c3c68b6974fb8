// The switcher's DME SDI I/F page: which Aux bus or re-entry source feeds each of the 24 DME
// channel signals (video, key and external input of DME1 to DME8) of an SDI-connected DME.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_devices/switcher/remote_assign.h"
#include "pages/setup_switcher/eng_switcher.h"

// Shows the source of each DME channel signal in list 1 and offers the Aux buses or re-entry
// sources in list 2. Init builds the name tables and subscribes; the server sends row numbers,
// which OnSetValue turns into names from those tables. The user's choice sits in g as select,
// channel and index, and the Set key sends the three together as a put. The channel table is not
// changed by that put but by the value the server sends. Each unit's connection and model decide
// which rows are grey and which keys are open.
#define SW_DME_SDI_SET "Engineering Setup@Switcher@Device Interface@DME Type Setting@DME SDI Interface@Set@"
#define SW_DME_SDI_LOCAL "LOCAL@DME SDI I/F"
#define SW_XPT_SOURCE_LIST "Engineering Setup@Panel@Xpt Assign@Source@List"

namespace {

constexpr int32_t kChannels = 24;           // 8 DME channels x video, key, external input
// Four DME channels of three signals each: rows 0 to 11 belong to unit 0 and rows 12 to 23 to unit
// 1.
constexpr int32_t kUnitChannels = 12;       // the rows of one DME unit
constexpr int32_t kAuxRows = build::FourMe ? 25 : 49;  // "No Assign" and the Aux buses
constexpr int32_t kMaxSources = 164;
constexpr int32_t kPremiumFirst = 145;      // model 512: sources from 145 on are Premium1 ...
// "DME8 Ext In" is the longest channel text, 11 characters and the terminator, so it fits exactly.
constexpr int32_t kTextSize = 12;
constexpr int32_t kExtIn = 2;               // the signal of a row: 0 Video, 1 Key, 2 Ext In

struct ChannelRow {
  char no[4];
  char channel[kTextSize];
  char aux[kTextSize];
  char re_entry[kTextSize];
};
struct NameRow {
  char no[4];
  char name[kTextSize];
  char source_name[kTextSize];
};

// The channel texts live for the run: a visit shows the last values until the server's arrive.
ChannelRow* ChannelRows() {
  static ChannelRow rows[kChannels];
  static bool built = false;
  if (!built) {
    static const char* const kSignals[] = {"Video", "Key", "Ext In"};
    for (int32_t r = 0; r < kChannels; ++r) {
      std::snprintf(rows[r].no, sizeof rows[r].no, "%d", r + 1);
      // Row 5 gives 5 / 3 + 1 = 2 and 5 % 3 = 2, so it reads "DME2 Ext In".
      std::snprintf(rows[r].channel, sizeof rows[r].channel, "DME%d %s", r / 3 + 1, kSignals[r % 3]);
    }
    built = true;
  }
  return rows;
}

struct State {
  NameRow aux[kAuxRows];
  NameRow sources[kMaxSources + 1];
  // Row 0, "No Assign", is not counted, so the source list has one row more than this.
  int32_t source_count;
  int32_t select;   // 0 Aux Bus, 1 Re-Entry
  int32_t channel;  // the selected channel row
  // Its meaning depends on select, so it goes back to 0 whenever select changes.
  int32_t index;    // the Aux bus or source row picked in list 2
} g;

bool Locked() { return SetupLock_PageLocked() != 0; }
bool Sdi(int32_t unit) { return GL_DmeSdiIF[unit] != 0; }
int32_t Model(int32_t unit) { return GL_DmeModel[unit]; }

// What a unit's connection and model let its rows take.
bool UnitTakesVideoKey(int32_t u) {
  return Sdi(u) && (Model(u) == 2 || Model(u) == 6 || Model(u) == 4);
}
bool UnitTakesExtIn(int32_t u) {
  // Models 2 and 6 take it with either connection, model 1 only without SDI. An SDI unit of model
  // 4 therefore has its video and key rows open and its Ext In rows grey.
  return Model(u) == 2 || Model(u) == 6 || (!Sdi(u) && Model(u) == 1);
}
bool RowGrey(int32_t r) {
  const int32_t u = r / kUnitChannels;
  return r % 3 == kExtIn ? !UnitTakesExtIn(u) : !UnitTakesVideoKey(u);
}
bool UnitAllGrey(int32_t u) {
  for (int32_t r = u * kUnitChannels; r < (u + 1) * kUnitChannels; ++r)
    if (!RowGrey(r)) return false;
  return true;
}

void ShowChannels() {
  ChannelRow* rows = ChannelRows();
  for (int32_t r = 0; r < kChannels; ++r) {
    List_SetCell(1, 0, r, rows[r].no);
    List_SetCell(1, 1, r, rows[r].channel);
    // The cells are given the static row texts. OnSetValue later writes into those same arrays and
    // only refreshes the list.
    List_SetCell(1, 2, r, rows[r].aux);
    List_SetCell(1, 3, r, rows[r].re_entry);
  }
  List_Refresh(1);
}

// Needs g.source_count and the model to be set, since they decide how many source rows there are
// and what they are called.
void BuildRows() {
  for (int32_t i = 0; i < kAuxRows; ++i) {
    std::snprintf(g.aux[i].no, sizeof g.aux[i].no, "%d", i);
    if (i == 0) SafeStrCopy(g.aux[i].name, "No Assign", sizeof g.aux[i].name);
    else std::snprintf(g.aux[i].name, sizeof g.aux[i].name, "Aux%d", i);
  }
  // The source count is at most kMaxSources, so each number and name fits its cell.
  for (int32_t i = 0; i <= g.source_count && i <= kMaxSources; ++i) {
    NameRow& s = g.sources[i];
    std::snprintf(s.no, sizeof s.no, "%d", i);
    if (i == 0) {
      SafeStrCopy(s.name, "No Assign", sizeof s.name);
      SafeStrCopy(s.source_name, "No Assign", sizeof s.source_name);
      continue;
    }
    // With model 512, source 144 is "Primary144", 145 is "Premium1" and 164 is "Premium20".
    if (SetupTargetModelType == 512 && i >= kPremiumFirst) std::snprintf(s.name, sizeof s.name, "Premium%d", i - kPremiumFirst + 1);
    else std::snprintf(s.name, sizeof s.name, "Primary%d", i);
    // Emptied on each opening; OnSourceList fills in the names as they arrive.
    s.source_name[0] = '\0';
  }
}

void FillList2() {
  // The two choices have different row counts, so rows of the longer one must not remain below the
  // shorter.
  List_Clear(2);
  const bool aux = g.select == 0;
  const int32_t rows = aux ? kAuxRows : g.source_count + 1;
  for (int32_t i = 0; i < rows; ++i) {
    const NameRow& n = aux ? g.aux[i] : g.sources[i];
    List_SetCell(2, 0, i, n.no);
    List_SetCell(2, 1, i, n.name);
    if (!aux) List_SetCell(2, 2, i, n.source_name);
  }
  List_SetColumnTitle(2, 2, aux ? "" : "Source Name");
  // The range is set before the value so that the knob's limits already fit the list now shown.
  NB_SetRange(2, 0, rows - 1);
  NB_SetVar(2, g.index);
  // Row 0 agrees with the knob because both callers set g.index to 0 first.
  List_SetCurrentRow(2, 0);
  List_Refresh(2);
}

// The keys follow the row's unit and signal: an Ext In signal takes only an Aux bus, a re-entry
// source goes only to the video and key of an SDI-connected DME.
void UpdateKeys() {
  // On a locked page Init has the last word on the keys, and a change of row must not open them
  // again.
  if (Locked()) return;
  const int32_t u = g.channel / kUnitChannels;
  const bool ext_in = g.channel % 3 == kExtIn;
  const bool open = ext_in ? UnitTakesExtIn(u) : UnitTakesVideoKey(u);
  // Aux Bus and Set open together, while Re-Entry also needs a video or key row. On row 2, DME1
  // Ext In, key 50 stays closed whatever the model.
  SwButtons_Inhibit({49, 51}, open ? 0 : 1);
  BT_SetInhibit(50, open && !ext_in ? 0 : 1);
}

void SelectChannel(int32_t r, bool knob) {
  if (r < 0 || r >= kChannels) return;
  g.channel = r;
  // Only the control that did not cause the change is moved to match. The knob counts from 1 and
  // the rows from 0, so row 4 puts the knob at 5.
  if (!knob) NB_SetVar(1, r + 1);
  else List_SetCurrentRow(1, r);
  UpdateKeys();
}

void OnSelect(const char* value) {
  int32_t v = 0;
  // Pressing the key already chosen returns here, which keeps the row picked in list 2.
  if (!Num_Read("DME SDI I/F select", value, 0, 1, &v) || v == g.select) return;
  g.select = v;
  Local_PostF(SW_DME_SDI_LOCAL "@Select#%d", g.select);
  g.index = 0;
  FillList2();
}

void OnSetValue(const char* path, const char* value) {
  constexpr size_t kBase = sizeof(SW_DME_SDI_SET) - 1;
  if (std::strncmp(path, SW_DME_SDI_SET, kBase) != 0) return;
  // After the prefix comes 0 for Aux or 1 for re-entry, then "@" and the channel counted from 0:
  // "0@5" is the Aux bus of DME2 Ext In.
  const char kind = path[kBase];
  // The kind is tested first, so a path that ends at the prefix is not read past its terminator.
  if ((kind != '0' && kind != '1') || path[kBase + 1] != '@') return;
  int32_t channel = 0, v = 0;
  if (!Num_Read("DME SDI I/F channel", path + kBase + 2, 0, kChannels - 1, &channel)) return;
  ChannelRow& row = ChannelRows()[channel];
  if (kind == '0') {
    if (!Num_Read("DME SDI I/F Aux bus", value, 0, kAuxRows - 1, &v)) return;
    // The value is a row number of the Aux table, so 3 shows as "Aux3" and 0 as "No Assign".
    SafeStrCopy(row.aux, g.aux[v].name, sizeof row.aux);
  } else {
    if (!Num_Read("DME SDI I/F re-entry source", value, 0, g.source_count, &v)) return;
    // An Ext In row takes no re-entry source, so 0 shows there as dashes instead of "No Assign".
    const char* name = v == 0 && channel % 3 == kExtIn ? "     --" : g.sources[v].name;
    SafeStrCopy(row.re_entry, name, sizeof row.re_entry);
  }
  List_Refresh(1);
}

void OnSourceList(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[4];
  int32_t source = 0;
  // The order matters: f[0] is read only after the split has given exactly four fields, and the
  // number is range-checked before it is used as an index.
  if (!listener::SplitExactly(value, buffer, f, 4) ||
      !Num_Read("DME SDI I/F source", f[0], 1, g.source_count, &source) || Xpt_ToCompact(source) < 1)
    return;
  // The fields point into the local buffer, so the name is copied out before returning.
  SafeStrCopy(g.sources[source].source_name, f[2], sizeof g.sources[source].source_name);
  List_Refresh(2);
}

void Subscribe(const char* word) {
  for (int32_t ch = 0; ch < kChannels; ++ch) {
    Net_SendCommandF("%s %s0@%d", word, SW_DME_SDI_SET, ch);
    Net_SendCommandF("%s %s1@%d", word, SW_DME_SDI_SET, ch);
  }
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      const char* path = listener::ItemPath(a);
      if (std::strcmp(path, SW_XPT_SOURCE_LIST) == 0) OnSourceList(listener::ItemValue(b));
      else OnSetValue(path, listener::ItemValue(b));
      break;
    }
    case LMSG_BTNSEL: {
      const char* path = listener::ItemPath(a);
      // Select carries its choice in the value, while Set takes everything from g: re-entry source
      // 12 for row 4 is sent as "1@4#12" after the prefix.
      if (std::strcmp(path, SW_DME_SDI_LOCAL "@Select") == 0) OnSelect(sw::Text(b));
      else if (std::strcmp(path, SW_DME_SDI_LOCAL "@Set") == 0)
        Net_SendCommandF("put %s%d@%d#%d", SW_DME_SDI_SET, g.select, g.channel, g.index);
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) {
        SelectChannel(v, false);
      } else if (a == 2 && v >= 0 && v < (g.select == 0 ? kAuxRows : g.source_count + 1)) {
        // A pick in the list moves the knob, and a turn of the knob moves the list row. Both store
        // the same index, within the row count of the list now shown.
        g.index = v;
        NB_SetVar(2, v);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        SelectChannel(v - 1, true);
      } else if (a == 2 && v >= 0 && v < (g.select == 0 ? kAuxRows : g.source_count + 1)) {
        g.index = v;
        List_SetCurrentRow(2, v);
      }
      break;
    default: break;
  }
  return 0;
}

int32_t Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  Net_SendCommand("read " SW_XPT_SOURCE_LIST);
  g.select = g.channel = g.index = 0;
  // Must precede BuildRows and FillList2, which both size their work by it.
  g.source_count = SetupTargetModelType == 1024 ? 80 : kMaxSources;
  ShowChannels();
  Local_PostF(SW_DME_SDI_LOCAL "@Select#%d", g.select);
  BuildRows();
  FillList2();
  Blit_SurfaceUpd(428, 240, Graphics_Image(IMG_hidariya));
  for (int32_t r = 0; r < kChannels; ++r) List_SetRowAttr(1, r, RowGrey(r) ? 1 : 0);
  // Starts on the first unit with a usable row. If unit 0 is all grey the start is row 12, and if
  // unit 1 is all grey too it goes back to row 0.
  if (UnitAllGrey(0)) g.channel = kUnitChannels;
  if (g.channel == kUnitChannels && UnitAllGrey(1)) g.channel = 0;
  List_SetCurrentRow(1, g.channel);
  SelectChannel(g.channel, false);
  // Needed here because UpdateKeys, reached through SelectChannel, does nothing on a locked page.
  if (Locked()) SwButtons_Inhibit({49, 50, 51});
  List_Refresh(1);
  return 0;
}

}  // namespace

const ButtonRecord SwDmeSdiIfButtons[] = {
    SwButton(49, BT_SELECT, "Aux Bus", "Select", SW_DME_SDI_LOCAL "@Select#0"),
    SwButton(50, BT_SELECT, "Re-Entry", "Select", SW_DME_SDI_LOCAL "@Select#1"),
    SwButton(51, BT_MOMENTARY, "Set", nullptr, SW_DME_SDI_LOCAL "@Set#*"),
    SW_BUTTONS_END,
};
// The third title of list 2 is empty to suit the Aux buses shown at opening; FillList2 sets it to
// "Source Name" for re-entry.
const ListRecord SwDmeSdiIfLists[] = {
    {1, 4, 15, 100, 76, {"No", "DME Ch", "Aux Bus", "Re-Entry"}, {25, 90, 80, 80}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0,
     76, 406, 0},
    {2, 3, 15, 450, 76, {"No", "Source", ""}, {33, 80, 87}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 406, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The range of knob 2 fits the Aux buses; FillList2 replaces it when the sources are shown, with 0
// to 164 or, for model 1024, 0 to 80.
const KnobRecord SwDmeSdiIfKnobs[] = {
    {1, "DME Ch No", 16, 1, kChannels, "Panel@Common@Knob0", 10},
    {2, "Src No", 16, 0, kAuxRows - 1, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherDmeSdiIfPagePair = {Proc, Init};
