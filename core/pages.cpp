// The page engine: the joined page table and its lookup, the component-kind table, page creation,
// the two faces with their histories, the top-menu table and the saved-button words.
#include "core/pages.h"

#include <cstring>
#include <vector>

#include "components/button_ops.h"
#include "components/buttons.h"
#include "components/dme_pattern.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/me_pattern.h"
#include "components/page_code.h"
#include "components/path_editor.h"
#include "components/side_column.h"
#include "components/status_boxes.h"
#include "components/tabs.h"
#include "components/timeline.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/engmenu.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/page_rules.h"
#include "core/page_tables.h"
#include "core/services.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/scrollbar.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/all_page_display.h"

uint32_t PreviousPageId = 0;
const char* const* CurrentTitle = nullptr;
uint32_t LastRecordablePage = 0;
uint32_t LastKeyCategory = 0;

const int32_t PageTeardownOrder[PAGE_TEARDOWN_KINDS] = {
    KIND_FRAME,       KIND_BUTTONS,  KIND_SIDE,     KIND_TABS,        KIND_KNOBS,
    KIND_WIPE_PATTERN, KIND_DME_PATTERN, KIND_FM_STILLS, KIND_FM_CLIPS, KIND_LIST,
    KIND_TIMELINE,    KIND_PATH_EDITOR, KIND_STATUS, KIND_PAGE_CODE,
};

namespace {

constexpr int32_t kLogCategory = 16;
constexpr uint32_t kHomePage = 0x00110000;
constexpr size_t kCategoryNameSize = 256;

// ---- The page table ------------------------------------------------------------------------------

// The menu areas' tables in area order; FindPage searches the join from the start.
const PageRecord* const kAreaTables[] = {
    HomePages,      MeKeyPages,     MeWipePages,      MeDmeWipePages,   MeMiscPages,
    FrameMemoryPages, ColorBkgdPages,   AuxPages,
    CcrPages,       CopySwapPages,  MiscPages,        StatusPages,      RouterPages,
    KfxPages,       DevicePages,    MacroPages,       KeyFrameTimeLinePages, KeyFramePages,    EffectPages,
    SnapshotPages,  ShotboxPages,   UserSetupPages,   EngSystemPages,   EngPanelPages,
    EngSwitcherPages, EngDmePages,  EngDevicePages,   EngRouterKfxPages, DiagPages,
    MaintenancePages,
#if SW_ME_COUNT == 4
    Build4Pages,
#endif
};

std::vector<PageRecord> g_joined;
const PageRecord* g_table = nullptr;
// The saved-button word of every record, parallel to the table in use.
std::vector<int32_t> g_saved_buttons;
const PageRecord* g_current = nullptr;
// Pages built so far; a popup compares it with the count it saved the screen at.
uint32_t g_build_count = 0;

size_t CountRecords(const PageRecord* table) {
  size_t n = 0;
  while (table[n].id != PAGE_TABLE_END) ++n;
  return n;
}

void UseTable(const PageRecord* table) {
  g_table = table;
  g_saved_buttons.assign(CountRecords(table), 0);
  g_current = nullptr;
}

const PageRecord* JoinedTable() {
  if (g_joined.empty()) {
    for (const PageRecord* area : kAreaTables)
      for (const PageRecord* r = area; r->id != PAGE_TABLE_END; ++r) g_joined.push_back(*r);
    PageRecord end = {};
    end.id = PAGE_TABLE_END;
    g_joined.push_back(end);
  }
  return g_joined.data();
}

// ---- The component kinds -------------------------------------------------------------------------

// The kinds' create functions take their own record types; the page record holds a plain pointer.
template <typename Record, int32_t (*Create)(const Record*, uint32_t)>
int32_t CreateKind(const void* descriptor, uint32_t argument) {
  return Create(static_cast<const Record*>(descriptor), argument);
}
// A page record's argument cannot carry the knob column's heading; the column starts without one.
int32_t CreateKnobs(const void* descriptor, uint32_t) {
  return NB_Create(static_cast<const KnobRecord*>(descriptor), nullptr);
}
// Kinds 14 and 15 take no arguments and have no teardown.
int32_t CreateEngMenu(const void*, uint32_t) { return EngMenu_Create(); }
int32_t CreateErrorDump(const void*, uint32_t) { return ErrorList_Dump(); }

const PageKindOps kKinds[KIND_COUNT] = {
    {nullptr, nullptr},
    {CreateKind<FrameRecord, Frame_Create>, Frame_Handle},                 // 1 page frame
    {CreateKind<ButtonRecord, BT_Create>, BT_Handle, BT_Prepare},          // 2 buttons
    {CreateKind<TabRecord, HF_Create>, HF_Handle},                         // 3 bottom tab row
    {CreateKind<SideRecord, VF_Create>, VF_Handle},                        // 4 side column
    {CreateKnobs, NB_Handle},                                              // 5 knob column
    {MePattern_Create, MePattern_Handle},                                  // 6 M/E wipe-pattern selector
    {CreateKind<ListRecord, List_Create>, List_Handle},                    // 7 list widget
    {CreateKind<PageProcPair, Hook_Create>, Hook_Handle},                  // 8 page code
    {Timeline_Create, Timeline_Handle},                                    // 9 key-frame time line
    {ST_Create, ST_Handle, ST_Prepare},                                    // 10 status boxes
    {CreateKind<DmePatternRecord, DmePattern_Create>, DmePattern_Handle},  // 11 DME wipe-pattern selector
    {FMStill_Create, FMStill_Handle},                                      // 12 frame-memory stills
    {CreateKind<PathEditRecord, PathEdit_Create>, PathEdit_Handle},        // 13 key-frame path editor
    {CreateEngMenu, EngMenu_Handle},                                       // 14 engineering-menu information
    {CreateErrorDump, ErrorList_Handle},                                   // 15 error-list dump
    {FMClip_Create, FMClip_Handle},                                        // 16 frame-memory clips
};
const PageKindOps* g_kinds = kKinds;

bool KindInRange(int32_t kind) { return kind >= 1 && kind < KIND_COUNT; }

// ---- Faces, histories and the top-menu table -----------------------------------------------------

struct PageHistory {
  uint32_t entry[PAGE_HISTORY_SIZE];
  int32_t index = -1;  // the page shown, -1 = empty
  int32_t end = -1;    // the newest entry
};

// Index 1 is the front face (Omote), 0 the back face (Ura).
PageHistory g_history[2];
uint32_t g_face_current[2] = {kHomePage, kHomePage};
uint32_t g_face_previous[2] = {kHomePage, kHomePage};
int32_t g_face_omote = 1;
int32_t g_face_change = 0;
char g_category_name[kCategoryNameSize] = "";

int32_t FaceIndex(int32_t face) { return face ? 1 : 0; }
const char* FaceName(int32_t face) { return face ? "Omote" : "Ura"; }

struct TopMenuRow {
  const char* name;
  uint32_t page_id;
  // The category's own top byte, that of its first page: page_id may later hold a page of
  // another category (the last recordable one), which must not take the row's pages away from it.
  uint32_t top = page_id >> 24;
};
constexpr int32_t kTopMenuRows = 30;
// The last page shown per top-menu category; a null row ends the table.
TopMenuRow g_top_menu[kTopMenuRows + 1] = {
    {"M/E-1", 0x11110000},        {"M/E-2", 0x12110000},       {"M/E-3", 0x13110000},
    {"M/E-4", 0x81110000},        {"M/E-5", 0x82110000},       {"PGM/PST", 0x14110000},
    {"Frame Memory", 0x21110000}, {"Color Bkgd", 0x22100000},  {"Aux/Mon", 0x23110000},
    {"CCR", 0x24110000},          {"Copy/Swap", 0x31110000},   {"Misc", 0x32110000},
    {"Status", 0x33110000},       {"DME", 0x41110000},         {"Global Effect", 0x42110000},
    {"Router", 0x51110000},       {"KFX", 0x52110000},         {"SP", 0x52110000},
    {"Device", 0x53210000},       {"Macro", 0x54120000},       {"Key Frame", 0x61110000},
    {"Effect", 0x62110000},       {"Snapshot", 0x63110000},    {"Shotbox", 0x64110000},
    {"File", 0x71110000},         {"User Setup", 0x72110000},  {"Engineering Setup", 0x73110000},
    {"Setup", 0x73110000},        {"Diag", 0x74110000},        {"Top", 0x00110000},
    {nullptr, 0},
};

// The first row whose category owns a page of this top byte: the M/E rows also own their MP2
// side, the Frame Memory row both frame-memory modes.
TopMenuRow* TopMenu_RowOf(uint32_t id) {
  const uint32_t top = id >> 24;
  for (int32_t i = 0; g_top_menu[i].name; ++i) {
    const uint32_t own = g_top_menu[i].top;
    bool owns = top == own;
    if (i <= 5) owns = owns || top == own + 4;
    if (i == 6) owns = owns || top == 0x25;
    if (owns) return &g_top_menu[i];
  }
  return nullptr;
}

void History_Record(int32_t face, uint32_t id) {
  PageHistory& h = g_history[FaceIndex(face)];
  // Building the entry at the index again (a rebuild, or a move in the history) keeps the history.
  if (h.index >= 0 && h.entry[h.index] == id) return;
  ++h.index;
  if (h.index >= PAGE_HISTORY_SIZE) {
    std::memmove(&h.entry[0], &h.entry[1], (PAGE_HISTORY_SIZE - 1) * sizeof h.entry[0]);
    h.index = PAGE_HISTORY_SIZE - 1;
  }
  h.end = h.index;
  h.entry[h.index] = id;
}

void Faces_Record(uint32_t id, bool recordable) {
  const int32_t f = FaceIndex(g_face_omote);
  if (g_face_change) {
    g_face_change = 0;
    LastRecordablePage = g_face_previous[f];
    Log(5, kLogCategory, "Turn to %s Page: %Xh", FaceName(g_face_omote), CurrentPageId);
  } else if (g_face_current[f] != id) {
    // Building the face's own page again leaves its pages as they are.
    g_face_previous[f] = g_face_current[f];
    if (recordable) {
      g_face_current[f] = id;
      Log(5, kLogCategory, "Add %s Page: %Xh", FaceName(g_face_omote), CurrentPageId);
    }
  }
  PreviousPageId = g_face_previous[f];
}

// The pages that are shown without entering a history (written as page numbers in the comments).
constexpr uint32_t kNotRecordable[] = {
    0x86270046,  // 8627.46
    0x55550000,  // 5555
    0x71420002, 0x71420003, 0x71440002,  // 7142.2, 7142.3, 7144.2
    0x73160010,  // 7316.10
    0x77770000,  // 7777
    0x27490000,  // 2749
    0x99000000,  // 9900
    0x59370000, 0x59370001, 0x59370002, 0x59370003, 0x59370004, 0x59370009,  // 5937 ... 5937.9
    0x99940000,  // 9994
    0x46820000,  // 4682
    0x99960000, 0x99960001, 0x99960002, 0x99960003, 0x99960004, 0x99960005,  // 9996 ... 9996.5
    0x26830000, 0x26830001,  // 2683, 2683.1
    0x99980000,  // 9998
    0x99990000, 0x99995555,  // 9999, 9999.5555
};

// Pages whose buttons do not keep the selected one between visits.
constexpr uint32_t kNoSavedButton[] = {0x73310007, 0x73320000, 0x73330003, 0x73330004,
                                       0x73350000, 0x73350001, 0x73610001};

// Pages FindPage_Plain never finds, whatever the table holds (7327.1 among them). The two Install
// pages 7316.5 and 7316.10 are found: the Install button and the page number reach them.
constexpr uint32_t kNeverFound[] = {0x71720000, 0x71730000, 0x73270001};

void TearDownKinds() {
  for (int32_t kind : PageTeardownOrder)
    if (g_kinds[kind].create) g_kinds[kind].create(nullptr, 0);
  Box_Close();
  ScrollBar_ResetAll();
}

void BuildComponents(const PageRecord* record) {
  for (const PageComponent& c : record->comp) {
    if (c.kind < 1) break;
    if (!KindInRange(c.kind) || !g_kinds[c.kind].create) continue;
    // The knob column of a page that comes up with a selected button is that button's.
    if (c.kind == KIND_KNOBS && BT_GetSelected() >= 1) continue;
    g_kinds[c.kind].create(c.descriptor, c.argument);
  }
}

}  // namespace

// ---- Table and lookup ----------------------------------------------------------------------------

const PageRecord* Page_Table() {
  if (!g_table) UseTable(JoinedTable());
  return g_table;
}

void Page_InstallTable(const PageRecord* table) { UseTable(table ? table : JoinedTable()); }

void Page_InstallKinds(const PageKindOps* kinds) { g_kinds = kinds ? kinds : kKinds; }

void Page_PrepareKinds() {
  for (int32_t kind = 1; kind < KIND_COUNT; ++kind)
    if (g_kinds[kind].prepare) g_kinds[kind].prepare();
}

const PageKindOps* Page_ProgramKinds() { return kKinds; }

MessageHandler Page_KindHandler(int32_t kind) { return KindInRange(kind) ? g_kinds[kind].handle : nullptr; }

const PageRecord* FindPage_Plain(int32_t, uint32_t id) {
  if (PageId_InList(kNeverFound, id)) return nullptr;
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r)
    if (r->id == id) return r;
  return nullptr;
}

const PageRecord* FindPage(uint32_t id) {
  if (AllPageDisplayOn) return FindPage_Plain(0, id);
  const uint32_t working = PageRules_BeforeLookup(id);
  if (working == 0) return nullptr;
  const PageRecord* record = FindPage_Plain(0, working);
  if (record && PageRules_RefusedAfterLookup(working)) return nullptr;
  return record;
}

const char* Page_TitlePart(int32_t i) {
  if (!CurrentTitle || i < 0 || i >= PAGE_TITLE_PARTS) return nullptr;
  return CurrentTitle[i];
}

const PageRecord* Page_CurrentRecord() { return g_current; }

uint32_t Page_BuildCount() { return g_build_count; }

// ---- Page creation --------------------------------------------------------------------------------

int32_t CreatePage(uint32_t id) {
  constexpr uint32_t kOfflineEditorPage = 0x71420003;
  Log(5, kLogCategory, "***** CreatePage(%Xh) Called *****", id);
  if constexpr (build::FourMe) Net_SendCommand("read Engineering Setup@System@Install@Unit Config@FC Config");

  // The off-line macro editor asks the operator before unsaved edits are left.
  if (CurrentPageId == kOfflineEditorPage && MacroEditUnsaved) {
    DispatchMessage(LMSG_PAGEHOLD, static_cast<intptr_t>(id), 0, 0, 0);
    return 0;
  }

  id = PageRules_Redirect(id);
  const PageRecord* record = FindPage(id);
  if (!record) {
    Log(5, kLogCategory, "Can't find ID: %Xh", id);
    return -1;
  }

  const bool recordable = Page_IsRecordable(id) != 0;
  // The new record is current before the old components go, so that messages posted by their
  // teardown walk the new record (whose kinds are emptied first) and never a freed one.
  g_current = record;
  if (CurrentPageId != id && Page_IsRecordable(CurrentPageId)) LastRecordablePage = CurrentPageId;
  CurrentPageId = id;

  Faces_Record(id, recordable);
  Net_SendCommand(g_face_omote ? "put TopMenu@SubMenuSite#false" : "put TopMenu@SubMenuSite#true");

  CurrentTitle = record->title;
  if (const int32_t key = PageId_KeyCategory(id)) LastKeyCategory = static_cast<uint32_t>(key);
  if (recordable) History_Record(g_face_omote, id);
  ActiveNotifyPending = 1;
  if (record->title[0] && std::strcmp(record->title[0], g_category_name) != 0)
    SafeStrCopy(g_category_name, record->title[0], sizeof g_category_name);
  if (TopMenuRow* row = TopMenu_RowOf(id)) row->page_id = recordable ? id : LastRecordablePage;

  TearDownKinds();
  // Counted after the teardown: the popup box it closes restores the page it covered, and a popup
  // opened while the new components are built belongs to the new page.
  ++g_build_count;
  BuildComponents(record);
  Page_Redraw();
  return 0;
}

void Page_Leave() {
  // As in CreatePage, the record goes before the components, so that what their teardown posts
  // walks no freed page.
  g_current = nullptr;
  CurrentTitle = nullptr;
  CurrentPageId = 0;
  TearDownKinds();
}

int32_t Page_GetSavedButton() {
  if (!g_current || !g_table) return 0;
  return g_saved_buttons[static_cast<size_t>(g_current - g_table)];
}

int32_t Page_SetSavedButton(int32_t value) {
  if (!g_current || !g_table || PageId_InList(kNoSavedButton, CurrentPageId)) return 0;
  g_saved_buttons[static_cast<size_t>(g_current - g_table)] = value;
  return 0;
}

int32_t Page_HasKind(int32_t kind) {
  if (!g_current) return 0;
  for (const PageComponent& c : g_current->comp) {
    if (c.kind < 1) break;
    if (c.kind == kind) return 1;
  }
  return 0;
}

int32_t Page_IsRecordable(uint32_t id) { return PageId_InList(kNotRecordable, id) ? 0 : 1; }

// ---- Faces and histories --------------------------------------------------------------------------

int32_t Page_FaceIsOmote() { return g_face_omote; }

uint32_t Page_ToggleFace() {
  g_face_omote = g_face_omote ? 0 : 1;
  g_face_change = 1;
  return g_face_current[FaceIndex(g_face_omote)];
}

int32_t Page_FaceChangePending() { return g_face_change; }

void Page_CancelFaceChange() {
  if (!g_face_change) return;
  g_face_omote = g_face_omote ? 0 : 1;
  g_face_change = 0;
}

uint32_t Page_FaceCurrent(int32_t face) { return g_face_current[FaceIndex(face)]; }
uint32_t Page_FacePrevious(int32_t face) { return g_face_previous[FaceIndex(face)]; }

int32_t History_IsAtStart(int32_t face) { return g_history[FaceIndex(face)].index < 1 ? 1 : 0; }

int32_t History_IsAtEnd(int32_t face) {
  const PageHistory& h = g_history[FaceIndex(face)];
  return h.index >= h.end ? 1 : 0;
}

uint32_t History_PeekBack(int32_t face) {
  const PageHistory& h = g_history[FaceIndex(face)];
  if (h.index < 1) return 0;
  return Page_IsRecordable(CurrentPageId) ? h.entry[h.index - 1] : h.entry[h.index];
}

uint32_t History_PeekForward(int32_t face) {
  const PageHistory& h = g_history[FaceIndex(face)];
  if (h.index >= h.end) return 0;
  return h.entry[h.index + 1];
}

int32_t History_Back(int32_t face) {
  PageHistory& h = g_history[FaceIndex(face)];
  if (h.index < 1) return -1;
  // A page outside the history goes back to the entry it was reached from.
  if (Page_IsRecordable(CurrentPageId)) --h.index;
  RequestedPageId = h.entry[h.index];
  return 0;
}

int32_t History_Forward(int32_t face) {
  PageHistory& h = g_history[FaceIndex(face)];
  if (h.index >= h.end) return -1;
  ++h.index;
  RequestedPageId = h.entry[h.index];
  return 0;
}

uint32_t History_Entry(int32_t face, int32_t i) {
  const PageHistory& h = g_history[FaceIndex(face)];
  return i >= 0 && i <= h.end ? h.entry[i] : 0;
}
int32_t History_Index(int32_t face) { return g_history[FaceIndex(face)].index; }
int32_t History_End(int32_t face) { return g_history[FaceIndex(face)].end; }

// ---- Top-menu table --------------------------------------------------------------------------------

int32_t TopMenu_Lookup(const char* name, uint32_t* page_id) {
  if (!name) return 0;
  for (const TopMenuRow* row = g_top_menu; row->name; ++row) {
    if (std::strcmp(row->name, name) != 0) continue;
    if (page_id) *page_id = row->page_id;
    return 1;
  }
  return 0;
}

const char* Page_CategoryName() { return g_category_name; }
