// The Src Name/LCD Color page: the panel name and LCD colour of one source or a block of sources.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/devices.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_panel/xpt_model.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/panel_pieces4.h"
#endif

using sw::Equals;
using sw::Text;

namespace {

// Edits the name and LCD colour of a block of neighbouring list rows. The block is the 1-based
// first row held in the shared model plus a size held here, and FitBlock pulls it back inside the
// list after list or knob changes. Edits leave as one put per source without touching the local
// rows; those are rewritten when Source List records arrive. Row positions and source numbers are
// different things, so the code converts with PnlXpt_SourceNumber and PnlXpt_SourceIndex before it
// addresses a source.
constexpr int32_t kNameLength = XPT_SOURCE_NAME_SIZE - 1;

struct SrcNamePage {
  // Rows in the block, at least 1. Knob 3 and the block key set it, and each entry to the page
  // starts again at 1.
  int32_t size = 1;          // m
  int32_t output_names = 0;  // an M/E Output Assign record named the M/E outputs while open
};
SrcNamePage g_src;

int32_t Count() { return PnlXpt.source_count; }
// Returned by reference so that callers can assign through it. The row counts from 1 and lives in
// the shared model, so it outlasts this page.
int32_t& Current() { return PnlXpt.source_row; }

// The block covers Current() to Current() + size - 1 and must end by the last row. With 128
// sources, row 125 and size 10, 135 exceeds 129, so the row becomes 119 and the block ends at 128.
// The result tells the caller that the row moved and knob 1 needs the new value.
bool FitBlock() {
  if (Current() + g_src.size <= Count() + 1) return false;
  Current() = Count() + 1 - g_src.size;
  if (Current() < 1) Current() = 1;
  return true;
}
void SelectBlock(int32_t mode) { List_SelectRange(1, Current() - 1, g_src.size, mode); }

// The M/E output sources whose names the M/E Output Assign record builds.
bool IsOutputSource(int32_t n) {
  // Each entry starts a run of six numbers: 197 to 202 match, 203 and 204 do not. The 0 used on
  // four-M/E builds is skipped by the test on first.
  constexpr int32_t kFirsts[] = {197, 205, 213, 221, 229, build::FourMe ? 0 : 237};
  for (int32_t first : kFirsts)
    if (first && n >= first && n < first + 6) return true;
  return false;
}

void ReleaseButtons() {
  // Without the lock test, a mere row change would undo the inhibit that SrcName_Init put on a
  // locked page.
  if (!EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51, 52}, 0);
}

// After a row change: the row's colour lamp, and the buttons usable again.
void AfterRowChange(int32_t row) {
  const int32_t n = PnlXpt_SourceNumber(row - 1);
  if (n < 1) return;
#if SW_ME_COUNT == 4
  // On this build ParseRecord may have renamed the stored colour for display, so it is turned back
  // into the server's name, which is what the colour buttons carry.
  Local_PostF("LOCAL@LCD Color#%s", PanelXptSrcNameLcdColorPage_ServerColour(PnlXpt.sources[n].lcd));
#else
  Local_PostF("LOCAL@LCD Color#%s", PnlXpt.sources[n].lcd);
#endif
  ReleaseButtons();
}

// Knob 1 moves the block and knob 3 resizes it. Either may push the block past the end, and then
// knob 1 is written back with the corrected row.
void OnKnob(int32_t id, int32_t v) {
  if (v < 1 || v > Count()) return;
  if (id == 1) {
    Current() = v;
    if (FitBlock()) NB_SetVar(1, Current());
    SelectBlock(1);
    AfterRowChange(Current());
  } else if (id == 3) {
    g_src.size = v;
    if (FitBlock()) NB_SetVar(1, Current());
    SelectBlock(2);
    // A size set by knob is no longer the whole-list choice, so the list's All mark is taken off.
    List_SetAll(1, 0);
    ReleaseButtons();
  }
}

// Switches between the whole list, starting at row 1, and a single row at the current position,
// depending on the list's All mark.
void OnBlockKey() {
  const int32_t before = Current();
  if (List_IsAll(1)) {
    g_src.size = Count();
    Current() = 1;
    NB_SetVar(1, 1);
  } else {
    g_src.size = 1;
  }
  NB_SetVar(3, g_src.size);
  SelectBlock(0);
  AfterRowChange(before);
}

void PanelXptSrcNameLcdColorPage_ParseRecord(const char* value) {
  char buffer[256];
  char* f[4];
  int32_t n = 0;
  // A record that does not split into four fields, or whose number is outside 1 to XPT_SOURCES, is
  // dropped before anything is written.
  if (!listener::SplitExactly(value, buffer, f, 4) || !Num_Read("Source List number", f[0], 1, XPT_SOURCES, &n)) return;
  const int32_t i = PnlXpt_SourceIndex(n);
  // The source has no row in the list, so its record is ignored.
  if (i < 0) return;
  XptSourceRow& s = PnlXpt.sources[n];
  // While the M/E Output Assign record supplies the output names, a Source List record must not
  // overwrite them. The other two texts are still taken.
  if (!(g_src.output_names && IsOutputSource(n))) SafeStrCopy(s.name, f[1], XPT_NAME_SIZE);
  SafeStrCopy(s.source_name, f[2], XPT_SOURCE_NAME_SIZE);
  SafeStrCopy(s.lcd, f[3], XPT_LCD_SIZE);
  // Keeps the colour as the server sent it, because the rename below is handed the stored text and
  // the lamp needs the original.
  char received[XPT_LCD_SIZE];
  SafeStrCopy(received, s.lcd, sizeof received);
#if SW_ME_COUNT == 4
  PanelXptSrcNameLcdColorPage_Rename(s.source_name, sizeof s.source_name, s.lcd, sizeof s.lcd);
#endif
  // The colour keys carry the server's colour names.
  if (i == Current() - 1) Local_PostF("LOCAL@LCD Color#%s", received);
  List_Refresh(1);
}

// The keyboard box's answer: the name of the current source, or counted names for the block.
int32_t SourceNameAnswer(intptr_t text) {
  char name[kNameLength + 1];
  SafeStrCopy(name, Text(text), sizeof name);
  // The put command separates number and name with a comma, so a typed comma would read as another
  // field.
  Name_CommaToUnderscore(name);
  const size_t length = std::strlen(name);
  // Counting needs a block of several rows and a name ending in a digit. That digit alone runs on,
  // without carry: "CAM8" over four rows gives CAM8, CAM9, CAM0, CAM1.
  const bool counted = g_src.size > 1 && length > 0 && name[length - 1] >= '0' && name[length - 1] <= '9';
  int32_t digit = counted ? name[length - 1] - '0' : 0;
  if (counted) name[length - 1] = '\0';
  const int32_t last = g_src.size > 1 ? Current() + g_src.size - 1 : Current();
  for (int32_t row = Current(); row <= last; ++row) {
    const int32_t n = PnlXpt_SourceNumber(row - 1);
    // A row without a source is passed over before the digit advances, so the names sent have no
    // gap in their count.
    if (n < 1) continue;
    if (counted) {
      Net_SendCommandF("put " XPT_BASE "@Source@Name#%d,%s%d", n, name, digit);
      digit = (digit + 1) % 10;
    } else {
      Net_SendCommandF("put " XPT_BASE "@Source@Name#%d,%s", n, name);
    }
  }
  return 0;
}

void OnButton(const char* path, const char* value) {
  if (Equals(path, "LOCAL@Source Name")) {
    const int32_t n = PnlXpt_SourceNumber(Current() - 1);
    if (n < 1) return;
    // The box opens with the present name and hands the typed text to SourceNameAnswer; the length
    // given leaves room for the terminator.
    Box_Open(BOX_KEYBOARD, "Source Name", BoxArg(PnlXpt.sources[n].source_name), BoxArg(SourceNameAnswer),
             kNameLength, 0);
  } else if (Equals(path, "LOCAL@LCD Color")) {
    // The colour goes to the whole block, one command per source. The value is the text behind "#"
    // in the pressed button's item.
    for (int32_t row = Current(); row < Current() + g_src.size; ++row) {
      const int32_t n = PnlXpt_SourceNumber(row - 1);
      if (n >= 1) Net_SendCommandF("put " XPT_BASE "@Source@LCD Color#%d,%s", n, value);
    }
  }
}

int32_t SrcName_Init(int32_t on) {
  if (!on) {
    g_src.output_names = 0;
    PnlXpt_LeavePage();
    return 1;
  }
  PnlXpt_SetupSourceRanges();
  PnlXpt.open_page = XPT_PAGE_SRC_NAME;
  Net_SendCommandF("read %s", XPT_SOURCE_LIST);
  Net_SendCommand("read " XPT_ME_OUTPUT_ASSIGN);
  // Walks source numbers and asks for the row of each. A source without a row gets number "0" and
  // no cells.
  for (int32_t n = 1; n <= XPT_SOURCES; ++n) {
    XptSourceRow& s = PnlXpt.sources[n];
    const int32_t i = PnlXpt_SourceIndex(n);
    if (i < 0 || i >= XPT_SOURCES) {
      SafeStrCopy(s.src, "0", XPT_NUMBER_SIZE);
      continue;
    }
    std::snprintf(s.src, XPT_NUMBER_SIZE, "%d", i + 1);
    List_SetCell(1, 0, i, s.src);
    List_SetCell(1, 1, i, s.name);
    List_SetCell(1, 2, i, s.source_name);
    List_SetCell(1, 3, i, s.lcd);
  }
  g_src.size = 1;
  // A row kept from a model of more sources moves to the last row.
  if (Current() < 1) Current() = 1;
  FitBlock();
  NB_SetVar(1, Current());
  NB_SetVar(3, g_src.size);
  List_SetAll(1, 0);
  SelectBlock(3);
  // The knob table is fixed at 128, so both ranges are set again here to the present number of
  // sources.
  NB_WidenRange(1, 1, Count());
  NB_WidenRange(3, 1, Count());
  SwButtons_Inhibit({49, 50, 51, 52}, EngSetup_PageLocked() ? 1 : 0);
  return 0;
}

int32_t SrcName_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (Equals(Text(a), XPT_SOURCE_LIST)) {
        PanelXptSrcNameLcdColorPage_ParseRecord(Text(b));
      } else if (Equals(Text(a), XPT_ME_OUTPUT_ASSIGN) && PnlXpt_ApplyAssignRecord(Text(b)) == 0) {
        // Set after a record has been applied successfully; from then until the page is left,
        // ParseRecord leaves the output names alone.
        g_src.output_names = 1;
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < Count()) {
        Current() = static_cast<int32_t>(b) + 1;
        FitBlock();
        SelectBlock(0);
        // Written even when FitBlock did not move the row, since the change came from the list and
        // knob 1 does not know it yet.
        NB_SetVar(1, Current());
        AfterRowChange(Current());
      }
      break;
    case LMSG_LISTFLASH:
      if (a == 1) OnBlockKey();
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

#if SW_ME_COUNT == 5
constexpr const char* kColourCaption = "LCD Color";
#else
constexpr const char* kColourCaption = "Source Color";
#endif

}  // namespace

const ListRecord XptSrcNameLists[] = {
#if SW_ME_COUNT == 5
    {1, 4, 15, 100, 76, {"Src#", "Source", "Source Name", "Color"}, {60, 200, 140, 80}, {1, 1, 1, 999}, 0, 0, 1, 76,
     429, 1},
#else
    {1, 4, 15, 100, 76, {"Src#", "Source", "Source Name", "Source Color"}, {60, 200, 140, 150}, {1, 1, 1, 999}, 0, 0,
     1, 76, 429, 1},
#endif
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// Four-M/E builds caption the colours as User Color 1 to 3 but post the same Orange, Green and
// Yellow, so the code behind the buttons needs no build switch.
const ButtonRecord XptSrcNameButtons[] = {
    // A LOCAL item: the button posts its press and requests no page.
    PnlButton(49, BT_JUMP_KEY, "Source\nName", nullptr, "LOCAL@Source Name#*"),
#if SW_ME_COUNT == 5
    PnlButton(50, BT_SELECT, "Orange", kColourCaption, "LOCAL@LCD Color#Orange"),
    PnlButton(51, BT_SELECT, "Green", kColourCaption, "LOCAL@LCD Color#Green"),
    PnlButton(52, BT_SELECT, "Yellow", kColourCaption, "LOCAL@LCD Color#Yellow"),
#else
    PnlButton(50, BT_SELECT, "User\nColor 1", kColourCaption, "LOCAL@LCD Color#Orange"),
    PnlButton(51, BT_SELECT, "User\nColor 2", kColourCaption, "LOCAL@LCD Color#Green"),
    PnlButton(52, BT_SELECT, "User\nColor 3", kColourCaption, "LOCAL@LCD Color#Yellow"),
    PnlButton(53, BT_JUMP, "User Color\nSelect", nullptr, "#73220012"),
#endif
    PNL_BUTTONS_END,
};

const KnobRecord XptSrcNameKnobs[] = {
    {1, "Source No", 16, 1, 128, "Panel@Common@Knob0", 10},
    {3, "Num", 16, 1, 128, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair XptSrcNamePair = {SrcName_Proc, SrcName_Init};
