// The Key Config page: its buttons and list, then the page code.
#include "pages/setup_switcher/key_config.h"

#include <cstring>

#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows and sets how four keys are divided between the two banks of each pair, M/E-1 with M/E-2
// and M/E-3 with P/P. Init adds one item per pair; a value of 0 to 4 is the first bank's key
// count, and OnValue derives the second bank's count from it. A button press just sends a put, and
// the list follows when the item's value arrives. The split mode and ThreeDMode decide which
// buttons and rows can be used.
#define SW_KEY_CONFIG "Engineering Setup@Switcher@Config@Key Config@Key Assign"

namespace {
constexpr const char* kCaption1 = "Key Assign (M/E-1. M/E-2)";
constexpr const char* kCaption2 = "Key Assign (M/E-3. P/P)";
constexpr ButtonRecord Assign(int32_t id, const char* label, const char* caption, const char* item) {
  return SwButton(id, BT_SELECT, label, caption, item);
}
}  // namespace

// The digit after "Key Assign" picks the bank pair and the number after '#' is the first bank's
// key count. OnValue posts the same text, such as "Key Assign1#2" for button 35, so the labels,
// the items and that post must agree.
const ButtonRecord SwitcherKeyConfigButtons[] = {
    Assign(33, "0Key(ME1)\n4Key(ME2)", kCaption1, "LOCAL@" SW_KEY_CONFIG "1#0"),
    Assign(34, "1Key(ME1)\n3Key(ME2)", kCaption1, "LOCAL@" SW_KEY_CONFIG "1#1"),
    Assign(35, "2Key(ME1)\n2Key(ME2)", kCaption1, "LOCAL@" SW_KEY_CONFIG "1#2"),
    Assign(36, "3Key(ME1)\n1Key(ME2)", kCaption1, "LOCAL@" SW_KEY_CONFIG "1#3"),
    Assign(37, "4Key(ME1)\n0Key(ME2)", kCaption1, "LOCAL@" SW_KEY_CONFIG "1#4"),
    Assign(49, "0Key(ME3)\n4Key(PP)", kCaption2, "LOCAL@" SW_KEY_CONFIG "2#0"),
    Assign(50, "1Key(ME3)\n3Key(PP)", kCaption2, "LOCAL@" SW_KEY_CONFIG "2#1"),
    Assign(51, "2Key(ME3)\n2Key(PP)", kCaption2, "LOCAL@" SW_KEY_CONFIG "2#2"),
    Assign(52, "3Key(ME3)\n1Key(PP)", kCaption2, "LOCAL@" SW_KEY_CONFIG "2#3"),
    Assign(53, "4Key(ME3)\n0Key(PP)", kCaption2, "LOCAL@" SW_KEY_CONFIG "2#4"),
    SwButton(54, BT_JUMP, "M/E Split", nullptr, "#73160011"),
    SW_BUTTONS_END,
};
const ListRecord SwitcherKeyConfigLists[] = {
    {1, 2, 4, 100, 76, {"Bank", "Key Number"}, {80, 120}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherKeyConfigPair = {SwitcherKeyConfigPage_Proc, SwitcherKeyConfigPage_Init};

namespace {

constexpr int32_t kRows = 4;
// The order matters: rows 0 and 1 belong to Key Assign1, rows 2 and 3 to Key Assign2, which is why
// OnValue starts at row 2 * which.
constexpr const char* kBanks[kRows] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr size_t kNumberSize = 4;

struct KeyConfigState {
  char assign[2][2];               // the last Key Assign1 and Key Assign2 values, kept for the run
  // Init hands these buffers to the list; OnValue then rewrites them in place and calls
  // List_Refresh without setting the cells again.
  char number[kRows][kNumberSize];  // the Key Number cells
};
KeyConfigState g;

int32_t Split() { return MeSplitConfig.row[0].split; }
using sw::Text;

// "Key Assign1" or "Key Assign2" and the rest of the text: 0 or 1, -1 for neither.
int32_t AssignOf(const char* text, const char** rest) {
  constexpr size_t kHead = sizeof "Key Assign" - 1;
  const char* at = std::strstr(text, "Key Assign");
  // "Key Assign2#3" gives 1 with rest at "#3". For -1, rest is left unset by this function, so
  // test the result before using it.
  if (!at || (at[kHead] != '1' && at[kHead] != '2')) return -1;
  *rest = at + kHead + 1;
  return at[kHead] - '1';
}

void OnValue(const char* path, const char* value) {
  constexpr const char kItem[] = SW_KEY_CONFIG;
  // The comparison starts at the first character, so the page's own posts, which begin with
  // "LOCAL@", do not match and cannot loop back. With ThreeDMode at 1 the number cells keep their
  // blanks.
  if (std::strncmp(path, kItem, sizeof kItem - 1) != 0 || ThreeDMode == 1) return;
  const char* rest = nullptr;
  const int32_t which = AssignOf(path, &rest);
  if (which < 0 || rest[0] != '\0') return;
  int32_t k = 0;
  // The range 0 to 4 keeps both k and 4 - k a single digit, which the writes below depend on.
  if (!Num_Read("Key Config assign", value, 0, 4, &k)) return;
  g.assign[which][0] = static_cast<char>('0' + k);
  g.assign[which][1] = '\0';
  // For Key Assign2 with value 3, which is 1, so row 2 gets "3" and row 3 gets "1".
  char* first = g.number[2 * which];
  char* second = g.number[2 * which + 1];
  // In split 3 the second pair is greyed, so its numbers are blanked and no button is posted for
  // it.
  if (which == 1 && Split() == 3) {
    SafeStrCopy(first, " ", kNumberSize);
    SafeStrCopy(second, " ", kNumberSize);
  } else {
    first[0] = static_cast<char>('0' + k);
    first[1] = '\0';
    second[0] = static_cast<char>('0' + 4 - k);
    second[1] = '\0';
    Local_PostF("LOCAL@" SW_KEY_CONFIG "%d#%s", which + 1, g.assign[which]);
  }
  List_Refresh(1);
}

void OnButton(const char* path, const char* value) {
  if (!std::strstr(path, "LOCAL@" SW_KEY_CONFIG)) return;
  const char* rest = nullptr;
  const int32_t which = AssignOf(path, &rest);
  // An empty value fails here too, because its end mark is below '0'.
  if (which < 0 || value[0] < '0' || value[0] > '4') return;
  Net_SendCommandF("put " SW_KEY_CONFIG "%d#%c", which + 1, value[0]);
}

}  // namespace

int32_t SwitcherKeyConfigPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " SW_KEY_CONFIG "1");
    Net_SendCommand("remove " SW_KEY_CONFIG "2");
    return 0;
  }
  Net_SendCommand("add " SW_KEY_CONFIG "1");
  Net_SendCommand("add " SW_KEY_CONFIG "2");
  // Blanks the numbers of an earlier visit until values arrive.
  for (int32_t r = 0; r < kRows; ++r) {
    SafeStrCopy(g.number[r], " ", kNumberSize);
    List_SetCell(1, 1, r, g.number[r]);
  }
  if (ThreeDMode == 1) {
    SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50, 51, 52, 53, 54});
  } else {
    for (int32_t r = 0; r < kRows; ++r) List_SetCell(1, 0, r, kBanks[r]);
  }
  // Assignment is possible in splits 3 and 4; otherwise the M/E Split jump is the one key released
  // again.
  if (Split() != 3 && Split() != 4) {
    SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50, 51, 52, 53, 54});
    BT_SetInhibit(54, 0);
  }
  if (Split() == 3) {
    SwButtons_Inhibit({49, 50, 51, 52, 53});
    List_SetRowAttr(1, 2, 1);
    List_SetRowAttr(1, 3, 1);
  }
  // Must stay last: the step above may release key 54, and a locked page has to end with all of
  // these keys greyed.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50, 51, 52, 53, 54});
  return 0;
}

int32_t SwitcherKeyConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) OnValue(Text(a), Text(b));
  else if (code == LMSG_BTNSEL) OnButton(Text(a), Text(b));
  return 0;
}
