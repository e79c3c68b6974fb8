// Stand-ins for the panes, the register-list refresh and the timeline's region setters until their
// modules are built. The panes keep only a stack of ids.
#include <algorithm>
#include <cstdint>

#include "components/panes.h"
#include "components/reglist.h"
#include "components/timeline.h"
#include "core/standin.h"
#include "core/standin_trace.h"

STANDIN int32_t Register_RefreshDME() {
  StandinTrace("Register_RefreshDME()");
  return 0;
}

STANDIN int32_t OpenMessagePopup(const char* title, int32_t icon_kind, const char* text) {
  const int32_t id = StandinModel().next_pane_id++;
  StandinModel().open_panes.push_back(id);
  StandinTrace("OpenMessagePopup(%s,%d,%s)->%d", StandinText(title), icon_kind, StandinText(text), id);
  return id;
}
STANDIN int32_t OpenProgressPopup(const char* title, const char* text, int32_t cancel) {
  const int32_t id = StandinModel().next_pane_id++;
  StandinModel().open_panes.push_back(id);
  StandinTrace("OpenProgressPopup(%s,%s,%d)->%d", StandinText(title), StandinText(text), cancel, id);
  return id;
}
STANDIN int32_t SetPopupProgress(int32_t pane_id, int32_t percent, const char* text) {
  StandinTrace("SetPopupProgress(%d,%d,%s)", pane_id, percent, StandinText(text));
  return IsPopupOpen(pane_id) ? 0 : -1;
}
STANDIN int32_t ClosePopup(int32_t pane_id) {
  auto& panes = StandinModel().open_panes;
  const auto it = std::find(panes.begin(), panes.end(), pane_id);
  if (it == panes.end()) return -1;
  panes.erase(it);
  StandinTrace("ClosePopup(%d)", pane_id);
  return 0;
}
STANDIN int32_t GetTopPopup() {
  const auto& panes = StandinModel().open_panes;
  return panes.empty() ? 0 : panes.back();
}
STANDIN int32_t IsPopupOpen(int32_t pane_id) {
  const auto& panes = StandinModel().open_panes;
  return std::find(panes.begin(), panes.end(), pane_id) != panes.end() ? 1 : 0;
}
STANDIN int32_t FreeHddText() {
  StandinTrace("FreeHddText()");
  return 0;
}

STANDIN int32_t Timeline_SetRegionDisplay(int32_t region, int32_t display) {
  StandinTrace("Timeline_SetRegionDisplay(%d,%d)", region, display);
  return 0;
}
STANDIN int32_t Timeline_SetPriority(int32_t region, int32_t priority) {
  StandinTrace("Timeline_SetPriority(%d,%d)", region, priority);
  return 0;
}
