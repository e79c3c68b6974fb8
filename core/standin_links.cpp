// Stand-ins for the page engine, the screen saver's wake-up and the USB storage that the main loop
// and the dispatcher call, until their modules are built. The page engine keeps only a table of
// empty records (the top-menu start pages and Network Config) or the table a test installs.
#include <cstdint>
#include <cstring>

#include "core/app.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/standin.h"
#include "core/standin_trace.h"
#include "core/usb_storage.h"

namespace {

struct TopMenuRow {
  const char* name;
  uint32_t page_id;
};
const TopMenuRow kTopMenu[] = {
    {"M/E-1", 0x11110000}, {"M/E-2", 0x12110000}, {"M/E-3", 0x13110000},
    {"M/E-4", 0x81110000}, {"M/E-5", 0x82110000}, {"PGM/PST", 0x14110000},
    {"Frame Memory", 0x21110000}, {"Color Bkgd", 0x22100000}, {"Aux/Mon", 0x23110000},
    {"CCR", 0x24110000}, {"Copy/Swap", 0x31110000}, {"Misc", 0x32110000},
    {"Status", 0x33110000}, {"DME", 0x41110000}, {"Global Effect", 0x42110000},
    {"Router", 0x51110000}, {"KFX", 0x52110000}, {"SP", 0x52110000},
    {"Device", 0x53210000}, {"Macro", 0x54120000}, {"Key Frame", 0x61110000},
    {"Effect", 0x62110000}, {"Snapshot", 0x63110000}, {"Shotbox", 0x64110000},
    {"File", 0x71110000}, {"User Setup", 0x72110000}, {"Engineering Setup", 0x73110000},
    {"Setup", 0x73110000}, {"Diag", 0x74110000}, {"Top", 0x00110000},
};
constexpr int32_t kTopMenuRows = sizeof kTopMenu / sizeof kTopMenu[0];

PageRecord g_default_table[kTopMenuRows + 1];
const PageRecord* g_table = nullptr;
const PageKindOps* g_kinds = nullptr;
const PageRecord* g_current = nullptr;
int32_t g_omote = 1;
uint32_t g_face_page[2] = {0x00110000, 0x00110000};  // Ura, Omote

const PageRecord* Table() {
  if (g_table) return g_table;
  if (g_default_table[0].id == 0) {
    for (int32_t i = 0; i < kTopMenuRows; ++i) g_default_table[i].id = kTopMenu[i].page_id;
    g_default_table[kTopMenuRows].id = PAGE_TABLE_END;
  }
  return g_default_table;
}

void CreateKinds(const PageRecord* record, bool build) {
  if (!record || !g_kinds) return;
  for (const PageComponent& c : record->comp) {
    if (c.kind < 1) break;
    if (c.kind >= KIND_COUNT || !g_kinds[c.kind].create) continue;
    if (build) g_kinds[c.kind].create(c.descriptor, c.argument);
    else g_kinds[c.kind].create(nullptr, 0);
  }
}

}  // namespace

STANDIN uint32_t PreviousPageId = 0;

STANDIN void Page_InstallTable(const PageRecord* table) {
  g_table = table;
  g_current = nullptr;
}
STANDIN void Page_InstallKinds(const PageKindOps* kinds) { g_kinds = kinds; }
STANDIN const PageRecord* Page_CurrentRecord() { return g_current; }
STANDIN MessageHandler Page_KindHandler(int32_t kind) {
  if (!g_kinds || kind < 1 || kind >= KIND_COUNT) return nullptr;
  return g_kinds[kind].handle;
}

STANDIN const PageRecord* FindPage(uint32_t id) {
  for (const PageRecord* r = Table(); r->id != PAGE_TABLE_END; ++r)
    if (r->id == id) return r;
  return nullptr;
}

STANDIN int32_t CreatePage(uint32_t id) {
  Log(5, 16, "***** CreatePage(%Xh) Called *****", id);
  StandinTrace("CreatePage(%08X)", id);
  const PageRecord* record = FindPage(id);
  if (!record) {
    Log(5, 16, "Can't find ID: %Xh", id);
    return -1;
  }
  const PageRecord* old = g_current;
  g_current = record;
  PreviousPageId = CurrentPageId;
  CurrentPageId = id;
  g_face_page[g_omote] = id;
  ActiveNotifyPending = 1;
  CreateKinds(old, false);
  CreateKinds(record, true);
  return 0;
}

STANDIN int32_t Page_HasKind(int32_t kind) {
  if (!g_current) return 0;
  for (const PageComponent& c : g_current->comp) {
    if (c.kind < 1) break;
    if (c.kind == kind) return 1;
  }
  return 0;
}

STANDIN int32_t Page_FaceIsOmote() { return g_omote; }
STANDIN uint32_t Page_ToggleFace() {
  g_omote = !g_omote;
  return g_face_page[g_omote];
}

STANDIN int32_t TopMenu_Lookup(const char* name, uint32_t* page_id) {
  for (const TopMenuRow& row : kTopMenu) {
    if (name && std::strcmp(name, row.name) == 0) {
      if (page_id) *page_id = row.page_id;
      return 1;
    }
  }
  return 0;
}

STANDIN int32_t BuildEngineeringPageIndex() { return 0; }

STANDIN int32_t ScreenSaverWake() {
  if (!StandinModel().screen_saver_active) return 0;
  StandinModel().screen_saver_active = 0;
  return 1;
}

STANDIN int32_t Usb_Auto_Scan() { return 0; }
STANDIN int32_t DataPort_QueryStatus() {
  StandinTrace("DataPort_QueryStatus()");
  return 0;
}
