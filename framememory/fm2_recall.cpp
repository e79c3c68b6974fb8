// Frame Mem > Recall of the folder/clip edition: the current folder's stills (or clips) in a 5 x 3
// grid under the folder bar; touch or knob selects, Recall (or a touch with Direct Recall) recalls
// onto the current FM, Find searches names across the folders.
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/text.h"
#include "framememory/fm2_pages.h"
#include "framememory/framememory.h"

namespace {

constexpr const char* kDirectRecallItem = "Info@Operation Setup Data@Direct Recall";
constexpr int32_t kFindResultNewText = 16;

constexpr ButtonRecord kFind = {10, "Find", nullptr, BT_FIND, 602, 323, 686, 371, BT_GENERIC,
                                {"LOCAL@Frame Mem@Recall@Find#*"}, KNOB_NONE, 0};
constexpr ButtonRecord kDirect = {11, "Direct\nRecall", nullptr, BT_TOGGLE, 602, 377, 686, 442, BT_GENERIC,
                                  {"LOCAL@Frame Mem@Recall@Direct Recall#*"}, KNOB_NONE, 0};
constexpr ButtonRecord kRecall = {12, "Recall", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC,
                                  {"LOCAL@Frame Mem@Recall@Recall#*"}, KNOB_NONE, 0};

// 0 the still page, 1 the clip page.
int32_t Mode(int32_t clip_page) { return clip_page ? FM_LIST_CLIPS : FM_LIST_STILLS; }

int32_t OnClipFindTyped(intptr_t text) {
  return Fm2DirectRecall2_FindTextEntered(reinterpret_cast<const char*>(text));
}

void Recall(int32_t clip_page) {
  if (clip_page) Fm2DirectRecall2_RecallClip();
  else Fm2_RecallCurrent();
}

void ArrangeAndSelect() {
  if (Fm2Page.view) FmList_Finish(Fm2Page.view->list, FMClip_GetPairMode() ? 1 : 0);
  Fm2_SelectFirst();
}

void Reload(int32_t clip_page, bool sub_display) {
  Fm2_ReloadList(Mode(clip_page));
  if (Fm2Page.view) FmList_Finish(Fm2Page.view->list, FMClip_GetPairMode() ? 1 : 0);
  if (sub_display && Fm2Page.direct_recall && Fm2Page.sub_display && Fm2Page.view)
    FmList_SetSideAll(Fm2Page.view->list, 1);
  Fm2_SelectFirst();
}

// A run of file changes reloads the page's list once, at the pass's tick.
int32_t g_reload_clip_page = 0;
void ReloadChanged() {
  Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
  FmFolderTabs_SetFolder(Fm2Page.bar, Fm2Page.folder);
  Reload(g_reload_clip_page, true);
}
DeferredWork g_reload = {ReloadChanged, 0, 0};

// Whether the clip page is locked to single mode at entry: the page requested from an M/E page
// whose MP2 mode keeps the pair apart.
bool LockedToSingle() {
  const uint32_t id = CurrentPageId;
  const int32_t mode = Me_CurrentMp2Mode();
  const bool low = id < 0x15000000u || (id >= 0x80000000u && id < 0x85000000u);
  const bool high = (id >= 0x15000000u && id < 0x20000000u) || (id >= 0x85000000u && id < 0x90000000u);
  return (low && mode == 1) || (high && mode == 0);
}

int32_t Enter(int32_t clip_page) {
  Deferred_Cancel(&g_reload);
  if (clip_page && LockedToSingle()) {
    FMClip_SetPairDisabled(1);
    BT_SetInhibit(11, 1);
    BT_SetInhibit(12, 1);
  }
  Net_SendCommandF("add %s", kDirectRecallItem);
  if (!clip_page) Fm2_EnterHook();
  Fm2_TakeCurrentFm();
  Fm2Page.view = Fm2_NewView({545, 327, 190, 5, 3, 110, 327, 0, 0});
  FmView* v = Fm2Page.view;
  Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
  if (v) {
    FmList_BuildFolder(v->list, Mode(clip_page), 0, Fm2Page.folder);
    FmView_Open(v);
  }
  ArrangeAndSelect();
  Fm2Page.output_seen = 0;
  Fm2_ApplyDirectRecall();
  Fm2_CreateBar();
  Fm2Page.find_reopen = 0;
  Fm2Page.find_busy = 0;
  return 0;
}

int32_t Exit(int32_t clip_page) {
  Deferred_Cancel(&g_reload);
  if (clip_page) FMClip_SetPairDisabled(0);
  Fm2_FreeAll();
  Net_SendCommandF("remove %s", kDirectRecallItem);
  Fm2Page.find_reopen = 0;
  Fm2Page.find_busy = 0;
  return 1;
}

int32_t Proc(int32_t clip_page, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  g_reload_clip_page = clip_page;
  if (Deferred_Take(&g_reload, code, code == LMSG_FMCTRLCHANGE && b == FM_CHANGE_FILE)) return 0;
  FmList* l = Fm2Page.view ? Fm2Page.view->list : nullptr;
  switch (code) {
    case MSG_TICK:
      if (Fm2Page.find_reopen) {
        Fm2Page.find_reopen = 0;
        Fm2_OpenFind();
      }
      break;
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      if (path && std::strncmp(path, kDirectRecallItem, std::strlen(kDirectRecallItem)) == 0)
        Fm2_SetDirectRecall(reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (std::strcmp(path, "LOCAL@Frame Mem@Recall@Direct Recall") == 0) {
        Fm2_ToggleDirectRecall();
      } else if (std::strcmp(path, "LOCAL@Frame Mem@Recall@Recall") == 0) {
        if (Fm2Page.direct_recall) {
          Fm2Page.sub_display = Fm2Page.sub_display ? 0 : 1;
          Fm2_ApplySubDisplay();
        } else {
          Recall(clip_page);
        }
      } else if (std::strcmp(path, "LOCAL@Frame Mem@Recall@Find") == 0) {
        if (!clip_page) Fm2Page.find_busy = 0;
        Fm2_OpenFind();
      }
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1) {
        Fm2_SelectEntry(static_cast<int32_t>(b - 1));
        if (Fm2Page.view) FmView_ShowRow(Fm2Page.view, static_cast<int32_t>(b - 1));
      } else if (a == 3 && b >= 0) {
        NB_SetVar(3, static_cast<double>(b));
        FmList_SetCursorFrame(l, static_cast<int32_t>(b));
      }
      break;
    case LMSG_FMPAIRCHANGE: Fm2_OnPairChange(clip_page ? FM_LIST_CLIP : FM_LIST_STILL); break;
    case LMSG_FMSELCHANGE:
      Fm2_OnFmSelect(static_cast<int32_t>(a));
      if (clip_page && (SwrModelType == 16 || SwrModelType == 32)) {
        Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
        FmFolderTabs_SetFolder(Fm2Page.bar, Fm2Page.folder);
        Fm2_ReloadList(FM_LIST_CLIPS);
        ArrangeAndSelect();
      }
      Fm2_RemarkRecalled();
      break;
    case LMSG_FMOUTCHANGE:
      Fm2_OnFmOutput(static_cast<int32_t>(a));
      Fm2_RemarkRecalled();
      break;
    case LMSG_FMREGSEL:
      if (reinterpret_cast<FmView*>(a) != Fm2Page.view || !Fm2Page.view) break;
      Fm2_SelectEntry(static_cast<int32_t>(b));
      if (Fm2Page.direct_recall) Recall(clip_page);
      break;
    case LMSG_FMCTRLCHANGE:
      if (b == FM_CHANGE_ANCILLARY && clip_page) {
        Deferred_Flush(&g_reload);
        Fm2_ShowEntryInfo();
      }
      break;
    case LMSG_PANEBTNSEL: {
      const int32_t cursor = l ? l->cursor : -1;
      if (a == 17) Fm2_Find(cursor - 1, Mode(clip_page), 0, 0);
      else if (a == 18) Fm2_Find(cursor + 1, Mode(clip_page), 1, 0);
      break;
    }
    case LMSG_PANEQUIT:
      if (a != Fm2Page.find_pane) break;
      if (b == kFindResultNewText) {
        Fm2_OpenFindKeyboard(clip_page ? OnClipFindTyped : nullptr);
        Fm2Page.find_reopen = 1;
        if (!clip_page) Fm2Page.find_busy = 0;
      }
      if (l) l->redraw_all = 1;
      if (Fm2Page.bar) Fm2Page.bar->redraw = 1;
      break;
    case LMSG_FMFOLDERCHANGE:
      Deferred_Flush(&g_reload);
      if (Fm2_OnFolderMessage(a) == 1) Reload(clip_page, true);
      break;
    default: break;
  }
  (void)c;
  return 0;
}

}  // namespace

const ButtonRecord Fm2StillRecallButtons[] = {
    FM2_PAIR_BUTTON, kFind, kDirect, kRecall, {},
};
const ButtonRecord Fm2ClipRecallButtons[] = {kFind, kDirect, kRecall, {}};
// Knob 1 the entry number, knob 3 the frame of the current clip.
const KnobRecord Fm2RecallKnobs[] = {
    {1, "No.", 16, 1, 1, "LOCAL@Frame Mem@Recall@Number", 1},
    {3, "Frame", 32, -1, -1, "LOCAL@Frame Mem@Recall@Frame", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The info row: number, name, pair, bank 2, ancillary, -, length.
const ListRecord Fm2InfoLists[] = {
    {FM2_INFO_LIST, 7, 1, 110, 240, {"No.", "Name", "P", "E", "A", "", "Length"}, {50, 150, 30, 30, 30, 10, 130},
     {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair Fm2DirectRecallPair = {Fm2DirectRecall_Proc, Fm2DirectRecall_Create};
const PageProcPair Fm2DirectRecall2Pair = {Fm2DirectRecall2_Proc, Fm2DirectRecall2_Create};

int32_t Fm2DirectRecall_Create(int32_t on) { return on ? Enter(0) : Exit(0); }
int32_t Fm2DirectRecall_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(0, code, a, b, c);
}
int32_t Fm2DirectRecall2_Create(int32_t on) { return on ? Enter(1) : Exit(1); }
int32_t Fm2DirectRecall2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return Proc(1, code, a, b, c);
}

int32_t Fm2DirectRecall2_RecallClip() {
  const FmList* l = Fm2Page.view ? Fm2Page.view->list : nullptr;
  if (!l || !FmList_IsRow(l, l->cursor)) return -1;
  const FmListRow* row = l->rows[l->cursor];
  const bool pair = FMClip_GetPairMode() != 0;
  const int32_t channel = !FmList_RowHasMain(l, l->cursor) ? 1 : pair ? 0 : row->side;
  const char letter = "MS"[channel ? 1 : 0];
  const int32_t fm = pair ? (FMClip_GetFmSelect() & ~1) + 1 : FMClip_GetFmSelect() + 1;
  const char* name = FmList_RowName(l, l->cursor);
  Net_SendCommandF("put Frame Mem@Clip@Recall@FM%d#%d,%c%s", fm, pair ? 1 : 0, letter, name);
  Net_SendCommandF("put Macro@Clip Recall@FM%d#%d,%s", fm, pair ? 1 : 0, name);
  return 0;
}

int32_t Fm2DirectRecall2_FindTextEntered(const char* text) { return Fm2_FindTextEnteredIn(text, FM_LIST_CLIPS); }
