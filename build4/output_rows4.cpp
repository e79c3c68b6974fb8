// swmenu4's output rows: the link codes, the output-type names and the labels and marks of the 32
// output rows, written into list 1 of the output page on screen.
#include "build4/output_rows4.h"

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "core/pages.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"
#include "pages/setup_switcher/sw_output.h"

static_assert(OUTPUT_ROWS == SW_OUTPUTS, "one output row per switcher output");

const OutputLinkCode OutputLinkCodes[OUTPUT_LINK_CODES] = {
    {20928, 1, "FC1"},    {20929, 2, "FC2"},    {20992, 1, "Out1"},   {20993, 2, "Out2"},   {20994, 3, "Out3"},
    {20995, 4, "Out4"},   {20996, 5, "Out5"},   {20997, 6, "Out6"},   {20998, 7, "Out7"},   {20999, 8, "Out8"},
    {21000, 9, "Out9"},   {21001, 10, "Out10"}, {21002, 11, "Out11"}, {21003, 12, "Out12"}, {21004, 13, "Out13"},
    {21005, 14, "Out14"}, {21006, 15, "Out15"}, {21007, 16, "Out16"}, {21008, 17, "Out17"}, {21009, 18, "Out18"},
    {21010, 19, "Out19"}, {21011, 20, "Out20"}, {21012, 21, "Out21"}, {21013, 22, "Out22"}, {21014, 23, "Out23"},
    {21015, 24, "Out24"},
};
OutputRow OutputRows[OUTPUT_ROWS];

namespace {

constexpr int32_t kFcLinks = 2;  // the first two link codes are the FC outputs
constexpr int32_t kOutNames = 24;
constexpr int32_t kAuxMixOutputs = 24;  // the outputs the Aux Mix page lists

bool OnAuxMixPage() { return CurrentPageId == SW_AUX_MIX_PAGE; }
bool InTable(int32_t row) { return row >= 0 && row < OUTPUT_ROWS; }

// The outputs that keep an FC label: 15, 16, 31 and 32.
bool FcFixedRow(int32_t n) { return n == 14 || n == 15 || n == 30 || n == 31; }

void SetNumberLabel(OutputRow& r, int32_t n) { std::snprintf(r.label, sizeof r.label, "%d", n + 1); }

// On the Aux Mix page the page draws its rows: it takes the labels from the table and the names
// from the Aux Mix rows of the output model.
void ShowLabel(int32_t n) {
  if (!OnAuxMixPage()) List_SetCell(1, 0, n, OutputRows[n].label);
}
void ShowName(int32_t n, const char* name) {
  SafeStrCopy(SwOutputs.shown[n], name, sizeof SwOutputs.shown[n]);
  if (!OnAuxMixPage()) {
    List_SetCell(1, 1, n, SwOutputs.shown[n]);
  } else if (n < kAuxMixOutputs) {
    SwAuxMixPageRow& row = SwOutputs.aux_mix_rows[n];
    SafeStrCopy(row.name, name, sizeof row.name);
    row.state = OutputRows[n].named ? 1 : 0;
  }
}

// A linked row shows the source label of the output at the end of its chain. A chain that comes
// back on itself ends nowhere and changes nothing.
void ShowFollowedName(int32_t n) {
  int32_t row = OutputRows[n].follows - 1;
  for (int32_t steps = 0; InTable(row) && OutputRows[row].follows != 0; ++steps) {
    if (steps >= OUTPUT_ROWS) {
      Log(5, 11, "Output %d: its links run in a circle", n + 1);
      return;
    }
    row = OutputRows[row].follows - 1;
  }
  if (!InTable(row)) return;
  const char* name = SwOutput_SourceLabel(row);
  if (name) ShowName(n, name);
}

// The decimal digits of a text read as one number; 0 without digits, -1 beyond any output number.
int64_t DigitsOf(const char* text) {
  constexpr int64_t kBeyond = 1000000;
  int64_t value = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') continue;
    value = value * 10 + (*p - '0');
    if (value >= kBeyond) return -1;
  }
  return value;
}

int32_t CodeOf(int32_t row) {
  int32_t code = -1;
  Num_Read(nullptr, SwOutputs.rows[row].code, 0, INT32_MAX, &code);
  return code;
}

}  // namespace

const OutputRow* OutputRow_Get(int32_t row) { return InTable(row) ? &OutputRows[row] : nullptr; }
bool OutputRow_IsNamed(int32_t row) { return InTable(row) && OutputRows[row].named != 0; }

bool OutputType_IsName(const char* text) {
  if (!text) return false;
  static const char* const kFixed[OUTPUT_TYPE_NAMES - kOutNames] = {
      "Multi Viewer 1", "Multi Viewer 2", "FC Output 1", "FC Output 2", "DME Monitor 1", "DME Monitor 2"};
  for (const char* fixed : kFixed)
    if (std::strcmp(text, fixed) == 0) return true;
  char out[16];
  for (int32_t n = 1; n <= kOutNames; ++n) {
    std::snprintf(out, sizeof out, "Out %d", n);
    if (std::strcmp(text, out) == 0) return true;
  }
  return false;
}

void OutputRows_Reset() {
  for (int32_t n = 0; n < OUTPUT_ROWS; ++n) {
    OutputRows[n] = OutputRow{};
    SetNumberLabel(OutputRows[n], n);
  }
}

int32_t SwitcherOutput_LabelRow(int32_t n, int32_t code) {
  if (!InTable(n)) return -1;
  OutputRow& r = OutputRows[n];
  SetNumberLabel(r, n);
  r.fixed = r.linked = r.follows = 0;
  int32_t link = 0;
  while (link < OUTPUT_LINK_CODES && OutputLinkCodes[link].code != code) ++link;
  if (link < OUTPUT_LINK_CODES) {
    const OutputLinkCode& l = OutputLinkCodes[link];
    std::snprintf(r.label, sizeof r.label, "%d (%s)", n + 1, l.name);
    if (link < kFcLinks) {
      if (FcFixedRow(n)) r.fixed = 1;
      else SetNumberLabel(r, n);
    } else {
      r.linked = 1;
      r.follows = l.output;
    }
  }
  ShowLabel(n);
  // Every linked row shows the name at the end of its chain as it is now, not only the row just
  // labelled: the server's values come in any order, and a row that took its name before the
  // output it follows was assigned or renamed would go on showing a name no output carries.
  for (int32_t i = 0; i < OUTPUT_ROWS; ++i)
    if (OutputRows[i].linked) ShowFollowedName(i);
  return 0;
}

int32_t SwitcherOutput_MarkNamedOutput(int32_t n, const char* label) {
  if (!InTable(n)) return -1;
  // The mark also goes when the output's source is no longer an output-type source: a mark left
  // standing would keep the row refusing FC outputs until the page is opened again.
  OutputRows[n].named = OutputType_IsName(label) ? 1 : 0;
  if (!OutputRows[n].named) return 0;
  if (!OnAuxMixPage()) List_SetRowAttr(1, n, 1);
  else if (n < kAuxMixOutputs) SwOutputs.aux_mix_rows[n].state = 1;
  return 0;
}

int32_t SwitcherOutput_RenameLinkedRows(int32_t n, int32_t m) {
  if (!InTable(n) || !InTable(m)) return -1;
  // Only the rows that have a link-code row of their own are compared.
  for (int32_t i = 0; i < OUTPUT_LINK_CODES; ++i)
    if (CodeOf(i) == OutputLinkCodes[i].code) OutputRows[i].fixed = 1;
  const char* name = SwOutput_SourceLabel(m);
  if (!name) return 0;
  for (int32_t i = 0; i < OUTPUT_ROWS; ++i) {
    if (!OutputRows[i].fixed) continue;
    const char* label = SwOutput_SourceLabel(i);
    if (label && DigitsOf(label) - 1 == n) ShowName(i, name);
  }
  return 0;
}
