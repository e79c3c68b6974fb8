// Test helpers for the page engine: fixture page tables made from id lists, recording component
// kinds that log every create, teardown and message, and a reset of the models and modes that the
// page lookup reads.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "build4/key_flags.h"
#include "build4/unit_config.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/settings.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/setup_panel/key_row.h"
#include "pages/setup_system/install.h"

// Every create, teardown and message of the recording kinds, in order: "create<k> <argument>",
// "teardown<k>", "tick<k> <ms>", "press<k> <x>,<y>", "item<k> <path>#<value>", "msg<k> <code>".
inline std::vector<std::string>& KindLog() {
  static std::vector<std::string> log;
  return log;
}

template <int K>
int32_t LoggedCreate(const void* descriptor, uint32_t argument) {
  KindLog().push_back(descriptor ? "create" + std::to_string(K) + " " + std::to_string(argument)
                                 : "teardown" + std::to_string(K));
  return descriptor ? 0 : 1;
}
template <int K>
int32_t LoggedHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  std::string k = std::to_string(K);
  if (code == MSG_TICK) KindLog().push_back("tick" + k + " " + std::to_string(a));
  else if (code == MSG_PRESS) KindLog().push_back("press" + k + " " + std::to_string(a) + "," + std::to_string(b));
  else if (code == MSG_ITEM)
    KindLog().push_back("item" + k + " " + reinterpret_cast<const char*>(a) + "#" + reinterpret_cast<const char*>(b));
  else KindLog().push_back("msg" + k + " " + std::to_string(code));
  return 0;
}

inline const PageKindOps* LoggedKinds() {
  static const PageKindOps kinds[KIND_COUNT] = {
      {nullptr, nullptr},
      {LoggedCreate<1>, LoggedHandle<1>},   {LoggedCreate<2>, LoggedHandle<2>},
      {LoggedCreate<3>, LoggedHandle<3>},   {LoggedCreate<4>, LoggedHandle<4>},
      {LoggedCreate<5>, LoggedHandle<5>},   {LoggedCreate<6>, LoggedHandle<6>},
      {LoggedCreate<7>, LoggedHandle<7>},   {LoggedCreate<8>, LoggedHandle<8>},
      {LoggedCreate<9>, LoggedHandle<9>},   {LoggedCreate<10>, LoggedHandle<10>},
      {LoggedCreate<11>, LoggedHandle<11>}, {LoggedCreate<12>, LoggedHandle<12>},
      {LoggedCreate<13>, LoggedHandle<13>}, {LoggedCreate<14>, LoggedHandle<14>},
      {LoggedCreate<15>, LoggedHandle<15>}, {LoggedCreate<16>, LoggedHandle<16>},
  };
  return kinds;
}

// Kinds that do nothing (a page build without any component module).
inline const PageKindOps* SilentKinds() {
  static const PageKindOps kinds[KIND_COUNT] = {};
  return kinds;
}

// The entries of the log that begin with a prefix, from entry `first` on.
inline std::vector<std::string> KindLogFrom(size_t first, const std::string& prefix = "") {
  std::vector<std::string> out;
  for (size_t i = first; i < KindLog().size(); ++i)
    if (KindLog()[i].compare(0, prefix.size(), prefix) == 0) out.push_back(KindLog()[i]);
  return out;
}

// A fixture page table: one record per id with a title and, optionally, components. The table
// ends itself; the records live as long as the object.
class FixtureTable {
 public:
  FixtureTable& Add(uint32_t id, std::vector<const char*> title = {"Fixture"},
                    std::vector<PageComponent> comps = {}) {
    PageRecord r = {};
    r.id = id;
    for (size_t i = 0; i < title.size() && i < PAGE_TITLE_PARTS; ++i) r.title[i] = title[i];
    for (size_t i = 0; i < comps.size() && i < PAGE_COMPONENTS; ++i) r.comp[i] = comps[i];
    records_.push_back(r);
    return *this;
  }
  FixtureTable& AddIds(const std::vector<uint32_t>& ids) {
    for (uint32_t id : ids) Add(id);
    return *this;
  }
  // Installs the table (with its end) as the page table.
  void Install() {
    table_ = records_;
    PageRecord end = {};
    end.id = PAGE_TABLE_END;
    table_.push_back(end);
    Page_InstallTable(table_.data());
  }

 private:
  std::vector<PageRecord> records_;
  std::vector<PageRecord> table_;
};

// The models and modes the page lookup reads, back to their start values.
inline void ResetPageModel() {
  static DeviceRecord swr = {};
  SwrModelType = 0;
  SetupTargetModelType = 0;
  PnlModelType = 0;
  DmeModelType = 0;
  SwrFormat = 0;
  NewFrameMemoryMode = 0;
  ThreeDMode = 0;
  std::memset(GL_DmeModel, 0, sizeof GL_DmeModel);
  std::memset(GL_DmeSdiIF, 0, sizeof GL_DmeSdiIF);
  SYS_DMEReference = 0;
  MeOperation = {};
  KeyTransitionMode = {};
  SingleSimulMode = 0;
  std::memset(GlobalEffectCombine, 0, sizeof GlobalEffectCombine);
  std::memset(CombineGroup1, 0, sizeof CombineGroup1);
  std::memset(CombineGroup2, 0, sizeof CombineGroup2);
  ActiveSwrCount = 0;
  ActiveDmeCount = 0;
  ActivePnlCount = 0;
  swr = DeviceRecord{};
  ActiveSwr[0] = &swr;
  std::memset(Mp2Flag, 0, sizeof Mp2Flag);
  std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
  std::memset(MeConfigMode, 0, sizeof MeConfigMode);
  for (int32_t& n : MeKeyCount) n = 8;
  std::memset(BoardFc, 0, sizeof BoardFc);
  std::memset(BoardFcAlt, 0, sizeof BoardFcAlt);
  std::memset(MeBoardFlags, 0, sizeof MeBoardFlags);
  std::memset(CompactModelFlags, 0, sizeof CompactModelFlags);
  for (int32_t& bank : PanelMeAssign) bank = 255;
  for (int32_t& side : PanelMp2Assign) side = 255;
  MeSplitConfig.mode = 1;
  CcrConfigFlag = 1;
  AllPageDisplayOn = 0;
  KeyRowMode_IsKeyBus = 0;
  KeyRowMode_IsKeyDeleg = 0;
  FmHdd_PanelReleased = 0;
  MenuMacroEditorOn = 0;
  MenuMacroEditFlag = 0;
  Install_SelectUnit("");
  FmHdd_SetBusy(0, 0);
  ScreenSaverStartRequest = 0;
  if (ScreenSaver_IsActive()) ScreenSaverWake();
#if SW_ME_COUNT == 4
  for (auto& row : MeKeyFlagTable)
    for (int32_t& f : row) f = 1;
  FcConfigWord = 1;
#endif
}

// swmenu4's key flags and FC configuration word (nothing in swmenu5, which has neither).
inline void SetMeKeyFlag(int32_t row, int32_t key, int32_t flag) {
#if SW_ME_COUNT == 4
  MeKeyFlagTable[row][key] = flag;
#else
  (void)row, (void)key, (void)flag;
#endif
}
// One M/E board reported by the switcher's Circuit Board ID notices.
inline void SetOneMeBoard() { MeBoardFlags[0] = 1; }
inline void SetFcConfig(int32_t value) {
#if SW_ME_COUNT == 4
  FcConfigWord = value;
#else
  (void)value;
#endif
}

// One switcher active (the four-DME-channel, option and function tests then hold).
inline void OneSwitcher(int32_t model = 0) {
  ActiveSwrCount = 1;
  ActiveSwr[0]->model_type = model;
  if (model) SwrModelType = model;
}
