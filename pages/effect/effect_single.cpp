// The effect register pages with one register list: the list, buttons and knobs of the Effect 1-99
// Lock, Delete and Rename pages, then the one page code of every family's one-list pages: a range
// of registers of the shown region locked, given Effect Dissolve, deleted after a Yes/No box, or one
// register renamed, in every region the family's pane has chosen; then the Effect 1-99 family.
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/paths.h"
#include "core/text.h"
#include "components/button_procs.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/region.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_list_pages.h"
#include "pages/effect/effect_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define EFFECT_SINGLE_LIST(single, page_marks)                                                           \
  {1, 11, 12, 100, 150, {"No", "Name", "L/E", "Eff Diss", "", "", "", "", "", "", ""},                     \
   {35, 110, 40, 60, 40, 40, 40, 40, 45, 50, 50}, {1, 1, 1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0}, 0, \
   single, page_marks, 150, 438, 1}
const ListRecord Effect199SingleLists[] = {EFFECT_SINGLE_LIST(0, 1), {0}};
const ListRecord Effect199RenameLists[] = {EFFECT_SINGLE_LIST(1, 0), {0}};
#undef EFFECT_SINGLE_LIST

namespace {
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x0, int32_t y0, int32_t x1,
                           int32_t y1, ButtonClassProcs procs, const char* item) {
  return {id, label, nullptr, type, x0, y0, x1, y1, procs, {item}, KNOB_NONE, 0};
}
constexpr ButtonRecord RegionKey(const char* item) {
  return Key(1, "", BT_LOCAL_TAB, 100, 105, 200, 150, BT_REGION_KEY_PROCS, item);
}
constexpr ButtonRecord OperationKey(const char* label, int32_t type, const char* item) {
  return Key(49, label, type, 112, 448, 196, 513, BT_GENERIC, item);
}
}  // namespace

const ButtonRecord EffectLockButtons[] = {
    RegionKey("LOCAL@Effect@Lock@Region#*"), OperationKey("Lock", BT_TOGGLE, "LOCAL@Effect@Lock@Lock#*"), {}};
const ButtonRecord EffectDeleteButtons[] = {RegionKey("LOCAL@Effect@Delete@Region#*"),
                                            OperationKey("Delete", BT_MOMENTARY, "LOCAL@Effect@Delete@Delete#*"),
                                            {}};
const ButtonRecord EffectRenameButtons[] = {RegionKey("LOCAL@Effect@Rename@Region#*"),
                                            OperationKey("Rename", BT_JUMP_KEY, "LOCAL@Effect@Rename@Rename#*"),
                                            {}};

const KnobRecord EffectRangeKnobs[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1},
    {0},
};
const KnobRecord EffectRegisterKnobs[] = {{1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}, {0}};

const PageProcPair EffectLockPagePair = {EffectLockPage_Proc, EffectLockPage_Init};
const PageProcPair EffectDeletePagePair = {EffectDeletePage_Proc, EffectDeletePage_Init};
const PageProcPair EffectRenamePagePair = {EffectRenamePage_Proc, EffectRenamePage_Init};

// ---- One implementation for every family ------------------------------------------------------------

namespace {

const EffectRegisterRow& Current(const EffectListFamily& f) { return f.rows[*f.range().first]; }

struct PagePaths {
  const char* region;     // the region button's item
  const char* operation;  // button 49's item
  const char* recall;     // carried by no record
};
PagePaths PathsOf(EffectListPage page) {
  switch (page) {
    case EffectListPage::Attribute:
      return {"LOCAL@Effect@Attribute@Region", "LOCAL@Effect@Attribute@Effect Dissolve",
              "LOCAL@Effect@Attribute@Recall"};
    case EffectListPage::Lock: return {"LOCAL@Effect@Lock@Region", "LOCAL@Effect@Lock@Lock", "LOCAL@Effect@Lock@Recall"};
    case EffectListPage::Delete:
      return {"LOCAL@Effect@Delete@Region", "LOCAL@Effect@Delete@Delete", "LOCAL@Effect@Delete@Recall"};
    case EffectListPage::Rename:
      return {"LOCAL@Effect@Rename@Region", "LOCAL@Effect@Rename@Rename", "LOCAL@Effect@Rename@Recall"};
  }
  return {"", "", ""};
}

void Operate(const EffectListFamily& f, EffectListPage page) {
  switch (page) {
    case EffectListPage::Attribute: EffectList_ToggleDissolve(f); break;
    case EffectListPage::Lock: f.operations->toggle_lock(f); break;
    case EffectListPage::Delete: f.operations->confirm_delete(f); break;
    case EffectListPage::Rename: f.operations->open_keyboard(f); break;
  }
}

void Echo(const EffectListFamily& f, EffectListPage page) {
  if (page == EffectListPage::Lock) f.operations->show_lock(f);
  else if (page == EffectListPage::Attribute && f.show_current) f.show_current();
}

// The family whose Yes/No box or keyboard is open (their answers carry no family).
const EffectListFamily* g_asking = nullptr;

int32_t DeleteOnYes(intptr_t family) {
  return EffectList_Delete(*reinterpret_cast<const EffectListFamily*>(family));
}
int32_t RenameOnEntry(intptr_t text) {
  if (!g_asking) return 0;
  return EffectList_Rename(*g_asking, reinterpret_cast<const char*>(text));
}

}  // namespace

bool EffectList_CurrentLocked(const EffectListFamily& f) { return Current(f).le[0] == 'L'; }

int32_t EffectList_ShowLock(const EffectListFamily& f) {
  Local_Post(EffectList_CurrentLocked(f) ? "LOCAL@Effect@Lock@Lock#true" : "LOCAL@Effect@Lock@Lock#false");
  return 0;
}

int32_t EffectList_ToggleLock(const EffectListFamily& f) {
  const EffectRange r = f.range();
  EffectRegs_SendLock(f.mask(), *r.first + r.base, *r.first + r.base + *r.count - 1, !EffectList_CurrentLocked(f));
  return 0;
}

int32_t EffectList_ConfirmDelete(const EffectListFamily& f) {
  EffectRegs_AskDelete(f.delete_title, DeleteOnYes, reinterpret_cast<intptr_t>(&f));
  return 0;
}

int32_t EffectList_Delete(const EffectListFamily& f) {
  const EffectRange r = f.range();
  EffectRegs_SendDelete(f.mask(), *r.first + r.base, *r.first + r.base + *r.count - 1);
  return 0;
}

int32_t EffectList_OpenKeyboard(const EffectListFamily& f) {
  g_asking = &f;
  EffectRegs_OpenNameKeyboard(Current(f).name, RenameOnEntry);
  return 0;
}

int32_t EffectList_Rename(const EffectListFamily& f, const char* text) {
  const EffectRange r = f.range();
  EffectRegs_SendRename(f.mask(), *r.first + r.base, text);
  return 0;
}

int32_t EffectList_SelectOneRow(const EffectListFamily& f, int32_t row) {
  return EffectRegs_SelectOneRow(f.range(), row);
}

int32_t EffectList_SetOneKnob(const EffectListFamily& f, int32_t value) { return EffectRegs_SetOneKnob(f.range(), value); }

// The family's own mask and range: EffectRegs_Recall and EffectRegs_RecallOne send the Effect 1-99
// pane's mask and select in the Effect 1-99 range, whose knob 1 would read 1 for a user DME wipe
// register 101 and whose regions are none of a DEV/P-Bus or DME group choice.
int32_t EffectList_Recall(const EffectListFamily& f, EffectListPage page) {
  const EffectRange r = f.range();
  if (*r.first < 0) return -1;
  if (page != EffectListPage::Rename && *r.count < 1) return -1;
  EffectRegs_SendRecall(f.mask(), *r.first + r.base);
  if (page == EffectListPage::Rename) {
    EffectState.detail_redraw = 1;
    return 0;
  }
  EffectRegs_SelectRecalled(r, *r.first);
  *r.count = 1;
  return 0;
}

const EffectListOperations EffectListSharedOperations = {
    EffectList_ShowLock,     EffectList_ToggleLock, EffectList_ConfirmDelete, EffectList_OpenKeyboard,
    EffectList_SelectOneRow, EffectList_SetOneKnob, EffectList_Recall,
};

int32_t EffectList_ToggleDissolve(const EffectListFamily& f) {
  const EffectRange r = f.range();
  const EffectRegisterRow& row = Current(f);
  EffectRegs_SendDissolve(f.mask(), *r.first + r.base, *r.first + r.base + *r.count - 1, row.diss[0] == '\0',
                          row.duration);
  return 0;
}

int32_t EffectList_SetDissolveDuration(const EffectListFamily& f, int32_t value) {
  if (value < 0 || value > EFFECT_DURATION_MAX) return -1;
  const EffectRange r = f.range();
  EffectRegs_SendDissolve(f.mask(), *r.first + r.base, *r.first + r.base + *r.count - 1, Current(f).diss[0] != '\0',
                          value);
  return 0;
}

int32_t EffectList_Proc(const EffectListFamily& f, EffectListPage page, uint32_t code, intptr_t a, intptr_t b,
                        intptr_t c) {
  constexpr intptr_t kDurationKnob = 4;
  const bool rename = page == EffectListPage::Rename;
  const EffectRange range = f.range();
  const PagePaths paths = PathsOf(page);
  const int32_t value = static_cast<int32_t>(b);
  bool changed = false;
  switch (code) {
    case MSG_TICK:
      if (!EffectState.detail_redraw) break;
      EffectState.detail_redraw = 0;
      f.draw_detail(*range.first);
      break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, paths.region)) *f.pane = OpenRegionPopup(f.pane_kind(), 0);
      else if (EffectRegs_IsPath(a, paths.operation)) Operate(f, page);
      else if (EffectRegs_IsPath(a, paths.recall)) changed = f.operations->recall(f, page) == 0;
      break;
    case LMSG_KNOBVAR:
      if (a == kDurationKnob && page == EffectListPage::Attribute) EffectList_SetDissolveDuration(f, value);
      else if (rename) changed = a == 1 && f.operations->set_one_knob(f, value) == 0;
      else changed = EffectRegs_RangeMessage(range, false, code, a, b) == 1;
      break;
    case LMSG_LISTSEL:
      if (rename) changed = a == 1 && f.operations->select_one_row(f, value) == 0;
      else changed = EffectRegs_RangeMessage(range, false, code, a, b) == 1;
      break;
    case LMSG_LISTFLASH:
      if (!rename) changed = EffectRegs_RangeMessage(range, false, code, a, b) == 1;
      break;
    case LMSG_PANEQUIT:
      if (a == 0 || a != *f.pane) break;
      *f.pane = 0;
      f.load();
      changed = true;
      break;
    case LMSG_REGISTER:
      if (a == f.register_kind) changed = f.on_register(b, c) == 1;
      break;
    default: break;
  }
  if (changed) Echo(f, page);
  return 0;
}

int32_t EffectList_Init(const EffectListFamily& f, EffectListPage page, int32_t on) {
  if (!on) {
    RegList_SetNotify(0);
    return 1;
  }
  EffectState.detail_redraw = 0;
  f.load();
  RegList_SetNotify(1);
  const EffectRange r = f.range();
  if (page == EffectListPage::Rename) {
    NB_SetRange(1, r.base, r.base + r.registers - 1);
    NB_SetVar(1, *r.first + r.base);
    List_SetCurrentRow(1, *r.first);
    return 0;
  }
  EffectRegs_EnterRange(r);
  if (page == EffectListPage::Attribute && f.dissolve_shown) *f.dissolve_shown = -1;
  Echo(f, page);
  return 0;
}

// ---- Effect 1-99 ----------------------------------------------------------------------------------------

namespace {

// The list, and the shown region's list read again.
int32_t Load199() {
  EffectRegs_LoadList();
  EffectRegs_ReadList(EffectState.shown);
  return 0;
}
int32_t PaneKind199() { return EffectRegs_PaneKind(); }
int32_t OnRegister199(intptr_t region, intptr_t index) {
  return EffectRegs_OnRegister(static_cast<int32_t>(region), static_cast<int32_t>(index));
}

// The Effect 1-99 pages call their operations by their own names.
const EffectListOperations kEffect199Operations = {
    [](const EffectListFamily&) { return EffectLockPage_ShowLock(); },
    [](const EffectListFamily&) { return EffectLockPage_ToggleLock(); },
    [](const EffectListFamily&) { return EffectDeletePage_Confirm(); },
    [](const EffectListFamily&) { return EffectRenamePage_OpenKeyboard(); },
    [](const EffectListFamily&, int32_t row) { return EffectRenamePage_SelectRow(row); },
    [](const EffectListFamily&, int32_t value) { return EffectRenamePage_SetRegisterKnob(value); },
    [](const EffectListFamily&, EffectListPage page) {
      if (page == EffectListPage::Rename) return EffectRegs_RecallOne(0, EffectState.current);
      if (EffectRegs_Recall(0, EffectState.range_count, EffectState.current) != 0) return -1;
      EffectState.range_count = 1;
      return 0;
    },
};

}  // namespace

const EffectListFamily Effect199List = {
    EffectRegs_Range, EffectState.single, REGLIST_KIND_EFFECT, &EffectState.pane, PaneKind199, Load199,
    OnRegister199, EffectRegs_DrawDetail, EffectRegs_MaskText, "Effect 1-99 Delete", nullptr, nullptr,
    &kEffect199Operations,
};

int32_t EffectLockPage_ShowLock() { return EffectList_ShowLock(Effect199List); }
int32_t EffectLockPage_ToggleLock() { return EffectList_ToggleLock(Effect199List); }
int32_t EffectLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectList_Proc(Effect199List, EffectListPage::Lock, code, a, b, c);
}
int32_t EffectLockPage_Init(int32_t on) { return EffectList_Init(Effect199List, EffectListPage::Lock, on); }

int32_t EffectDeletePage_Confirm() {
  EffectRegs_AskDelete(Effect199List.delete_title, EffectDeletePage_Delete);
  return 0;
}
int32_t EffectDeletePage_Delete(intptr_t) { return EffectList_Delete(Effect199List); }
int32_t EffectDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectList_Proc(Effect199List, EffectListPage::Delete, code, a, b, c);
}
int32_t EffectDeletePage_Init(int32_t on) { return EffectList_Init(Effect199List, EffectListPage::Delete, on); }

int32_t EffectRenamePage_SelectRow(int32_t row) { return EffectRegs_SelectOneRow(EffectRegs_Range(), row); }
int32_t EffectRenamePage_SetRegisterKnob(int32_t value) { return EffectRegs_SetOneKnob(EffectRegs_Range(), value); }
int32_t EffectRenamePage_OpenKeyboard() {
  EffectRegs_OpenNameKeyboard(EffectState.single[EffectState.current].name, EffectRenamePage_Rename);
  return 0;
}
int32_t EffectRenamePage_Rename(intptr_t text) {
  return EffectList_Rename(Effect199List, reinterpret_cast<const char*>(text));
}
int32_t EffectRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectList_Proc(Effect199List, EffectListPage::Rename, code, a, b, c);
}
int32_t EffectRenamePage_Init(int32_t on) { return EffectList_Init(Effect199List, EffectListPage::Rename, on); }
