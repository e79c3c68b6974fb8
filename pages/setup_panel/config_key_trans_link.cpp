// The Key Trans Link page: the master key table, the key buttons and the link masks.
#include "pages/setup_panel/config_key_trans_link.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/panel_pieces4.h"
#endif

// Edits which keys are linked to each master key, held by the server as one bit mask per master
// key. Create builds the rows and subscribes; OnValue decodes each mask into cell texts or, with
// SW_ME_COUNT at 4, hands it to PanelKeyTransLinkPage_ParseRow. The list and the knob both choose
// g_current, and PnlKeyTransLink_PostKeySelect sets the key buttons to match that row. A key
// button sends a new mask made from the cell texts and changes no cell itself.
#define PNL_KEY_SELECT "Engineering Setup@Panel@Config@Key Trans Link@Key Select@"

namespace {

constexpr int32_t kKeys = 8;
constexpr int32_t kTextSize = 8;
constexpr int32_t kItems = 48;  // the server's master key items, 8 a bank

// The first letter of a link text is also the state: a cell starting with 'L' counts as linked
// wherever masks or buttons are worked out.
struct MasterKey {
  char bank[kTextSize];  // "M/E-1" .. "M/E-5", "P/P"
  char key[kTextSize];   // "Key1" .. "Key8", "DSK1" .. "DSK8"
  char link[kKeys][kTextSize];  // "Link", "" or "--" for its own key
  int32_t item;          // 1..48
  int32_t own;           // its own key, 0..7
  int32_t keys;          // the keys of its bank that can link: 8, or 4 for swmenu4's M/E banks
};
MasterKey g_rows[KEY_TRANS_LINK_ROWS];
int32_t g_current = 0;  // kept across visits

// Rebuilds all rows with empty links, dropping what an earlier visit showed. The number of rows
// added must match KEY_TRANS_LINK_ROWS, because n is not checked against it.
void BuildRows() {
  int32_t n = 0;
  auto add = [&](int32_t bank, int32_t key, bool pp, int32_t keys) {
    MasterKey& r = g_rows[n++];
    if (pp) {
      SafeStrCopy(r.bank, "P/P", kTextSize);
      std::snprintf(r.key, kTextSize, "DSK%d", key + 1);
    } else {
      std::snprintf(r.bank, kTextSize, "M/E-%d", bank + 1);
      std::snprintf(r.key, kTextSize, "Key%d", key + 1);
    }
    for (char* text : r.link) text[0] = '\0';
    // Each bank takes eight item numbers even when fewer keys have rows. In swmenu4 the rows
    // therefore hold items 1-4, 9-12 and 33-40; otherwise they run from 1 to 48 without gaps.
    r.item = bank * kKeys + key + 1;
    r.own = key;
    r.keys = keys;
  };
  if (build::FourMe) {
    for (int32_t bank = 0; bank < 2; ++bank)
      for (int32_t key = 0; key < 4; ++key) add(bank, key, false, 4);
    for (int32_t key = 0; key < kKeys; ++key) add(4, key, true, kKeys);
  } else {
    for (int32_t bank = 0; bank < 5; ++bank)
      for (int32_t key = 0; key < kKeys; ++key) add(bank, key, false, kKeys);
    for (int32_t key = 0; key < kKeys; ++key) add(5, key, true, kKeys);
  }
}

// Gives -1 for an item without a row, so callers must test the result before indexing.
int32_t RowOfItem(int32_t item) {
  for (int32_t r = 0; r < KEY_TRANS_LINK_ROWS; ++r)
    if (g_rows[r].item == item) return r;
  return -1;
}

// Key k (0..7) is button 33 + k for keys 1-4 and 49 + k - 4 for keys 5-8.
int32_t ButtonOfKey(int32_t k) { return k < 4 ? 33 + k : 49 + k - 4; }

void FillList() {
  for (int32_t r = 0; r < KEY_TRANS_LINK_ROWS; ++r) {
    List_SetCell(1, 0, r, g_rows[r].bank);
    List_SetCell(1, 1, r, g_rows[r].key);
    for (int32_t k = 0; k < kKeys; ++k) List_SetCell(1, 2 + k, r, g_rows[r].link[k]);
  }
  List_Refresh(1);
}

// Every master key item of the server, also those of keys that swmenu4's rows leave out.
void Subscribe(const char* word) {
  for (int32_t n = 1; n <= kItems; ++n) Net_SendCommandF("%s " PNL_KEY_SELECT "%d", word, n);
}

void OnValue(const char* path, const char* value) {
  // sizeof counts the closing zero, hence the - 1; path + kPrefix then points at the item number.
  // Paths starting with LOCAL@ fail the comparison and are ignored.
  constexpr size_t kPrefix = sizeof PNL_KEY_SELECT - 1;
  if (std::strncmp(path, PNL_KEY_SELECT, kPrefix) != 0) return;
  int32_t item = 0;
  if (!Num_Read("Key Trans Link master key", path + kPrefix, 1, kItems, &item)) return;
  // A value that is no hexadecimal number links nothing.
  uint32_t mask = 0;
  Num_ReadHexOr0("Key Trans Link mask", value, 0, 0xFFFFFFFFLL, &mask);
#if SW_ME_COUNT == 4
  PanelKeyTransLinkPage_ParseRow(item, mask);
  return;
#endif
  const int32_t r = RowOfItem(item);
  if (r < 0) return;
  MasterKey& row = g_rows[r];
  // Bit k stands for Key k + 1: mask 5 links Key1 and Key3. Bits above 7 are not shown.
  for (int32_t k = 0; k < kKeys; ++k) SafeStrCopy(row.link[k], (mask >> k) & 1 ? "Link" : "", kTextSize);
  // Written after the loop so that the mark replaces whatever the mask said about the master key
  // itself.
  SafeStrCopy(row.link[row.own], "--", kTextSize);
  // Always posts the current row, which may differ from the row just updated.
  PnlKeyTransLink_PostKeySelect();
  List_Refresh(1);
}

// Rebuilds the mask from the current row and flips one bit. With Key2 and Key3 linked the mask is
// 6, and pressing Key4 sends E. The "--" cell does not start with 'L', so the master key's own bit
// is not collected. g_current is used unchecked; Create and Proc keep it in range.
void OnKeyButton(int32_t k) {
  const MasterKey& row = g_rows[g_current];
  uint32_t mask = 0;
  for (int32_t j = 0; j < kKeys; ++j)
    if (row.link[j][0] == 'L') mask |= 1u << j;
  mask ^= 1u << k;
  Net_SendCommandF("put " PNL_KEY_SELECT "%d#%X", row.item, mask);
}

void OnButton(const char* path) {
  for (int32_t k = 0; k < kKeys; ++k) {
    char item[NET_LINE_SIZE];
    // Built without the "#*" of the button records, since only the path is compared.
    std::snprintf(item, sizeof item, "LOCAL@" PNL_KEY_SELECT "Key%d", k + 1);
    if (sw::Equals(path, item)) OnKeyButton(k);
  }
}

#define PNL_KEY(N) "LOCAL@" PNL_KEY_SELECT "Key" #N "#*"
constexpr const char* kKeyCaption = "@Key Select";
constexpr ButtonRecord Key(int32_t id, const char* label, const char* item) {
  return PnlButton(id, BT_TOGGLE, label, kKeyCaption, item);
}

}  // namespace

const char* PnlKeyTransLink_RowBank(int32_t r) { return r >= 0 && r < KEY_TRANS_LINK_ROWS ? g_rows[r].bank : ""; }

// Returns -1 and stores nothing when the row or key is out of range. It neither refreshes the list
// nor posts the buttons, so that is left to the caller.
int32_t PnlKeyTransLink_SetCell(int32_t r, int32_t k, const char* text) {
  if (r < 0 || r >= KEY_TRANS_LINK_ROWS || k < 0 || k >= kKeys) return -1;
  SafeStrCopy(g_rows[r].link[k], text, kTextSize);
  return 0;
}

// Brings the eight key buttons in line with the current row, and must run after each change of
// g_current or of that row's links.
int32_t PnlKeyTransLink_PostKeySelect() {
  if (g_current < 0 || g_current >= KEY_TRANS_LINK_ROWS) return 0;
  const MasterKey& row = g_rows[g_current];
  // On a locked page Create has inhibited all the buttons; setting them one by one here would
  // release some of them again.
  if (!EngSetup_PageLocked()) {
    // Blocks the master key's own button and those its bank cannot link. For own 1 and keys 4,
    // that is Key2 and Key5 to Key8.
    for (int32_t k = 0; k < kKeys; ++k) BT_SetInhibit(ButtonOfKey(k), k == row.own || k >= row.keys ? 1 : 0);
  }
  for (int32_t k = 0; k < kKeys; ++k)
    Local_PostF("LOCAL@" PNL_KEY_SELECT "Key%d#%s", k + 1, BoolString(row.link[k][0] == 'L'));
  return 0;
}

// The eight key buttons carry LOCAL paths that OnButton turns into a mask. Button 54 names its
// item directly, and OnButton matches nothing for it.
const ButtonRecord KeyTransLinkButtons[] = {
    Key(33, "Key1", PNL_KEY(1)),
    Key(34, "Key2", PNL_KEY(2)),
    Key(35, "Key3", PNL_KEY(3)),
    Key(36, "Key4", PNL_KEY(4)),
    Key(49, "Key5", PNL_KEY(5)),
    Key(50, "Key6", PNL_KEY(6)),
    Key(51, "Key7", PNL_KEY(7)),
    Key(52, "Key8", PNL_KEY(8)),
    PnlButton(54, BT_TOGGLE, "Next Trans\nLink", nullptr, "Engineering Setup@Panel@Config@Key Trans Link@Next Trans Link#*"),
    PNL_BUTTONS_END,
};
#undef PNL_KEY
const ListRecord KeyTransLinkLists[] = {
    {1, 10, 10, 100, 76, {"Bank", "Master", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"},
     {60, 130, 45, 45, 45, 45, 45, 45, 45, 45}, {2, 1, 1, 1, 1, 1, 1, 1, 999}, 0, 1, 0, 76, 317, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Create replaces the upper limit given here with KEY_TRANS_LINK_ROWS.
const KnobRecord KeyTransLinkKnobs[] = {
    {1, "Master Key", 16, 1, 16, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair KeyTransLinkPair = {EsPnlConfigPgmBtnKeyTransLink_Proc, EsPnlConfigPgmBtnKeyTransLink_Create};

// Returns 1 after unsubscribing on exit and 0 after building the page. The rows must exist before
// Subscribe, because incoming values are matched to them by item number.
int32_t EsPnlConfigPgmBtnKeyTransLink_Create(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  BuildRows();
  Subscribe("add");
  FillList();
  if (g_current < 0 || g_current >= KEY_TRANS_LINK_ROWS) g_current = 0;
  List_SetCurrentRow(1, g_current);
  NB_SetRange(1, 1, KEY_TRANS_LINK_ROWS);
  NB_SetVar(1, g_current + 1);
  PnlKeyTransLink_PostKeySelect();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 49, 50, 51, 52, 54});
  return 0;
}

int32_t EsPnlConfigPgmBtnKeyTransLink_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      // The row is checked before it becomes g_current, which other functions use as an index. The
      // knob shows the row plus 1, so row 0 is knob value 1.
      if (a == 1 && b >= 0 && b < KEY_TRANS_LINK_ROWS) {
        g_current = static_cast<int32_t>(b);
        NB_SetVar(1, g_current + 1);
        PnlKeyTransLink_PostKeySelect();
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= KEY_TRANS_LINK_ROWS) {
        g_current = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, g_current);
        PnlKeyTransLink_PostKeySelect();
      }
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
