// The External Box Assign page: the twelve small N x 1 routers that take part in the router
// addressing (size, first source, destination and level), shown below the two switchers' ranges.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

#define RT_BOX "Engineering Setup@Router/Tally@Router@External Box Assign"
#define RT_BOX_LOCAL "LOCAL@" RT_BOX

namespace {

constexpr int32_t kBoxes = 12;
constexpr int32_t kRows = kBoxes + 2;  // SWR1, SWR2, then the boxes
constexpr int32_t kFirstBoxRow = 2;
constexpr size_t kText = 64;
constexpr const char* kMatrixItem = "Engineering Setup@Router/Tally@Router@Matrix";

enum Field { F_NO, F_DEVICE, F_SIZE, F_SRC_WIDTH, F_DST_WIDTH, F_ENABLE, F_SRC_ADDR, F_DST_ADDR, F_LEVEL, F_COUNT };
// The server fields of a box, in the order they are subscribed.
constexpr const char* kBoxFields[6] = {"@Src Width", "@Dst Width", "@Enable", "@Src Addr", "@Dst Addr", "@Level"};
constexpr Field kBoxFieldSlots[6] = {F_SRC_WIDTH, F_DST_WIDTH, F_ENABLE, F_SRC_ADDR, F_DST_ADDR, F_LEVEL};

struct ExternalBoxRow {
  char text[F_COUNT][kText];
};
ExternalBoxRow g_rows[kRows];

struct BoxSize {
  const char* size;
  const char* width;
  int32_t source_last;  // knob 1's maximum
};
constexpr BoxSize kSizes[] = {{"4x1", "4", 1021}, {"8x1", "8", 1017}, {"16x1", "16", 1009}, {"32x1", "32", 993}};

void Store(char* field, const char* text) { SafeStrCopy(field, text, kText); }
void StoreAddress(char* field, const char* text) {
  Store(field, std::strcmp(text, "65535") == 0 || std::strcmp(text, "0") == 0 ? "Undefined" : text);
}
void StoreLevel(char* field, const char* text) {
  int32_t level = 0;
  if (Num_Read(nullptr, text, 1, 8, &level)) std::snprintf(field, kText, "%d", level);
  else Store(field, "Undefined");
}

const BoxSize* SizeOfRow(const ExternalBoxRow& r) {
  if (std::strcmp(r.text[F_ENABLE], "true") != 0) return nullptr;
  for (const BoxSize& s : kSizes)
    if (std::strcmp(r.text[F_SRC_WIDTH], s.width) == 0 && std::strcmp(r.text[F_DST_WIDTH], "1") == 0) return &s;
  return nullptr;
}
void ExtBox_MatrixSizeText(ExternalBoxRow& r) {
  if (std::strcmp(r.text[F_ENABLE], "false") == 0) Store(r.text[F_SIZE], "No Assign");
  else if (const BoxSize* s = SizeOfRow(r)) Store(r.text[F_SIZE], s->size);
  else Store(r.text[F_SIZE], " ");
}

void ShowRow(int32_t row) {
  const ExternalBoxRow& r = g_rows[row];
  constexpr Field kColumns[6] = {F_NO, F_DEVICE, F_SIZE, F_SRC_ADDR, F_DST_ADDR, F_LEVEL};
  for (int32_t c = 0; c < 6; ++c) List_SetCell(2, c, row, r.text[kColumns[c]]);
  if (row < kFirstBoxRow) {
    List_SetRowAttr(2, row, 1);
  } else {
    const uint8_t attr = SizeOfRow(r) ? 0 : 1;
    for (int32_t c = 3; c < 6; ++c) List_SetCellAttr(2, c, row, attr);
  }
}

void PostLocals(int32_t row) {
  if (row < kFirstBoxRow || row >= kRows) return;
  Local_PostF(RT_BOX_LOCAL "@Device#External Box%d", row - 1);
  Local_PostF(RT_BOX_LOCAL "@Matrix Size#%s", g_rows[row].text[F_SIZE]);
}

constexpr KnobRecord kBoxKnobs[] = {
    {1, "Source", 16, 1, 1024, "Panel@Common@Knob0", 10},
    {2, "Destination", 16, 1, 1024, "Panel@Common@Knob1", 10},
    {3, "Level", 16, 1, 8, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// The leading digits of a text for a knob (at least 1); false when it starts with none.
bool KnobValue(const char* text, int32_t* out) {
  if (text[0] < '0' || text[0] > '9') return false;
  int64_t v = 0;
  if (!Num_Read(nullptr, text, 0, INT64_MAX, &v)) v = INT32_MAX;
  *out = v < 1 ? 1 : (v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v));
  return true;
}

void ExtBox_SelectRow(int32_t previous) {
  const int32_t row = List_GetCurrentRow(2);
  if (row < kFirstBoxRow || row >= kRows || EngSetup_PageLocked()) return;
  const ExternalBoxRow& r = g_rows[row];
  if (row != previous) {
    BT_Select(-1);
    char title[32];
    std::snprintf(title, sizeof title, "External\nBox%d", row - 1);
    NB_Create(kBoxKnobs, title);
    BT_Select(row <= 7 ? 17 + row - kFirstBoxRow : 33 + row - 8);
  }
  int32_t v = 0;
  if (KnobValue(r.text[F_SRC_ADDR], &v)) NB_SetDispVar(1, v);
  if (KnobValue(r.text[F_DST_ADDR], &v)) NB_SetDispVar(2, v);
  if (KnobValue(r.text[F_LEVEL], &v)) NB_SetDispVar(3, v);
  if (std::strcmp(r.text[F_SIZE], "No Assign") == 0)
    for (int32_t k = 1; k <= 3; ++k) NB_ClearVar(k);
  const BoxSize* s = SizeOfRow(r);
  NB_SetRange(1, 1, s ? s->source_last : 1024);
}

void FillRows() {
  for (int32_t row = 0; row < kRows; ++row) {
    ExternalBoxRow& r = g_rows[row];
    for (char* t : {r.text[F_SIZE], r.text[F_SRC_WIDTH], r.text[F_DST_WIDTH], r.text[F_ENABLE], r.text[F_SRC_ADDR],
                    r.text[F_DST_ADDR], r.text[F_LEVEL]})
      Store(t, " ");
    std::snprintf(r.text[F_NO], kText, "%d", row + 1);
    if (row < kFirstBoxRow) std::snprintf(r.text[F_DEVICE], kText, "SWR%d", row + 1);
    else std::snprintf(r.text[F_DEVICE], kText, "External Box%d", row - 1);
  }
}

void Subscribe(const char* word) {
  Net_SendCommandF("%s %s", word, kMatrixItem);
  for (int32_t n = 1; n <= kBoxes; ++n)
    for (const char* field : kBoxFields) Net_SendCommandF("%s %s@External Box %d%s", word, RT_BOX, n, field);
}

void OnMatrixValue(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[5];
  if (!listener::SplitExactly(value, buffer, f, 5)) return;
  const int32_t row = sw::Equals(f[0], "SWR1") ? 0 : sw::Equals(f[0], "SWR2") ? 1 : -1;
  if (row < 0) return;
  ExternalBoxRow& r = g_rows[row];
  Store(r.text[F_SIZE], f[1]);
  StoreAddress(r.text[F_SRC_ADDR], f[2]);
  StoreAddress(r.text[F_DST_ADDR], f[3]);
  StoreLevel(r.text[F_LEVEL], f[4]);
  ShowRow(row);
  List_Refresh(2);
}

void OnBoxValue(const char* path, const char* value) {
  int32_t box = 0;
  for (int32_t n = kBoxes; n >= 1 && box == 0; --n) {
    char name[24];
    std::snprintf(name, sizeof name, "External Box %d", n);
    if (std::strstr(path, name)) box = n;
  }
  if (box == 0) return;
  const int32_t row = box + 1;
  ExternalBoxRow& r = g_rows[row];
  int32_t field = -1;
  for (int32_t i = 0; i < 6 && field < 0; ++i)
    if (std::strstr(path, kBoxFields[i])) field = i;
  if (field < 0) return;
  char* text = r.text[kBoxFieldSlots[field]];
  switch (kBoxFieldSlots[field]) {
    case F_SRC_ADDR: case F_DST_ADDR: StoreAddress(text, value); break;
    case F_LEVEL: StoreLevel(text, value); break;
    default: Store(text, value); break;
  }
  ExtBox_MatrixSizeText(r);
  ShowRow(row);
  List_Refresh(2);
  if (row == List_GetCurrentRow(2)) {
    PostLocals(row);
    ExtBox_SelectRow(row);
  }
}

void SendSize(const char* size) {
  const int32_t box = List_GetCurrentRow(2) - 1;
  if (box < 1 || box > kBoxes) return;
  if (std::strcmp(size, "No Assign") == 0) {
    Net_SendCommandF("put %s@External Box %d%s#%s", RT_BOX, box, "@Enable", "false");
    return;
  }
  for (const BoxSize& s : kSizes) {
    if (std::strcmp(size, s.size) != 0) continue;
    Net_SendCommandF("put %s@External Box %d%s#%s", RT_BOX, box, "@Src Width", s.width);
    Net_SendCommandF("put %s@External Box %d%s#1", RT_BOX, box, "@Dst Width");
    Net_SendCommandF("put %s@External Box %d%s#%s", RT_BOX, box, "@Enable", "true");
  }
}

int32_t g_shown_row = kFirstBoxRow;  // the box row the page shows; a touch on a switcher row goes back to it

int32_t ExtBoxPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  switch (code) {
    case MSG_ITEM:
      if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) break;
      if (sw::Equals(path, kMatrixItem)) OnMatrixValue(sw::Text(b));
      else if (std::strstr(path, RT_BOX)) OnBoxValue(path, sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a != 2) break;
      if (b >= kFirstBoxRow && b < kRows) {
        const int32_t previous = g_shown_row;
        g_shown_row = static_cast<int32_t>(b);
        PostLocals(g_shown_row);
        ExtBox_SelectRow(previous);
      } else {
        List_SetCurrentRow(2, g_shown_row);
      }
      break;
    case LMSG_KNOBVAR: {
      const int32_t box = List_GetCurrentRow(2) - 1;
      if (box < 1 || box > kBoxes || a < 1 || a > 3) break;
      static const char* const kKnobFields[3] = {"@Src Addr", "@Dst Addr", "@Level"};
      Net_SendCommandF("put %s@External Box %d%s#%d", RT_BOX, box, kKnobFields[a - 1], static_cast<int32_t>(b));
      break;
    }
    case LMSG_BTNSEL:
      if (sw::Equals(path, RT_BOX_LOCAL "@Device")) {
        int32_t n = 0;
        const char* value = sw::Text(b);
        if (std::strncmp(value, "External Box", 12) == 0 && Num_Read(nullptr, value + 12, 1, kBoxes, &n)) {
          const int32_t previous = g_shown_row;
          g_shown_row = n + 1;
          List_SetCurrentRow(2, g_shown_row);
          ExtBox_SelectRow(previous);
        }
      } else if (sw::Equals(path, RT_BOX_LOCAL "@Matrix Size")) {
        SendSize(sw::Text(b));
      } else {
        break;
      }
      PostLocals(g_shown_row);
      break;
    default: break;
  }
  return 0;
}

int32_t ExtBoxPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  FillRows();
  Subscribe("add");
  for (int32_t row = 0; row < kRows; ++row) ShowRow(row);
  g_shown_row = kFirstBoxRow;
  List_SetCurrentRow(2, g_shown_row);
  PostLocals(g_shown_row);
  ExtBox_SelectRow(-1);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
  return 0;
}

#define RT_BOX_BUTTON(ID, N) \
  SwButton(ID, BT_SELECT, "External\nBox" #N, "Device", RT_BOX_LOCAL "@Device#External Box" #N)
#define RT_BOX_SIZE(SLOT, ID, SIZE) \
  SwButtonIn(SLOT, ID, BT_SELECT, SIZE, "Matrix Size", RT_BOX_LOCAL "@Matrix Size#" SIZE)

}  // namespace

const ButtonRecord ExtBoxAssignButtons[] = {
    RT_BOX_BUTTON(17, 1),  RT_BOX_BUTTON(18, 2),  RT_BOX_BUTTON(19, 3),  RT_BOX_BUTTON(20, 4),
    RT_BOX_BUTTON(21, 5),  RT_BOX_BUTTON(22, 6),  RT_BOX_BUTTON(33, 7),  RT_BOX_BUTTON(34, 8),
    RT_BOX_BUTTON(35, 9),  RT_BOX_BUTTON(36, 10), RT_BOX_BUTTON(37, 11), RT_BOX_BUTTON(38, 12),
    RT_BOX_SIZE(49, 49, "No Assign"), RT_BOX_SIZE(50, 53, "4x1"), RT_BOX_SIZE(51, 50, "8x1"),
    RT_BOX_SIZE(52, 51, "16x1"), RT_BOX_SIZE(53, 52, "32x1"),
    SW_BUTTONS_END,
};
const ListRecord ExtBoxAssignLists[] = {
    {2, 6, 6, 100, 76, {"No", "Device", "Matrix Size", "Source", "Destination", "Level"}, {40, 120, 100, 90, 100, 60},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 229, 0},
    RT_LISTS_END,
};
const PageProcPair RouterTallyExtBoxAssignPagePair = {ExtBoxPage_Proc, ExtBoxPage_Init};
