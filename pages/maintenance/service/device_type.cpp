// The Device Type Setting page: model-type keys for the panel, the switchers and the DMEs (usable
// from the third consecutive entry on), and Refresh of the model identification.
#include "pages/maintenance/service/device_type.h"

#include <cstdio>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/version_requests.h"

int32_t DeviceTypeVisits = 0;

namespace {

constexpr const char* kPnl = "LOCAL@Device Type Setting@PNL";
constexpr const char* kSwr = "LOCAL@Device Type Setting@SWR";
constexpr const char* kDme = "LOCAL@Device Type Setting@DME";
constexpr const char* kRefresh = "LOCAL@Device Type Setting@Refresh";
constexpr int32_t kSettingKeys[] = {17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38,
                                    49, 50, 51, 52, 53, 54, 55, 56, 57, 64, 65};
constexpr int32_t kVisitsToUse = 3;

constexpr ButtonRecord Key(int32_t id, const char* label, const char* caption, int32_t x, int32_t y,
                           const char* item) {
  return {id, label, caption, BT_SELECT, x, y, x + 60, y + 40, BT_GENERIC, {item}, KNOB_NONE, 0};
}

int32_t g_posted_pnl = 0, g_posted_swr = 0, g_posted_dme = 0;

void Post(const char* path, int32_t value) {
  char line[96];
  std::snprintf(line, sizeof line, "%s#%d", path, value);
  Local_Post(line);
}

// swmenu4 shows its single-M/E compact model (type 2048 with the single-M/E flag) as 2049.
int32_t ShownSwitcher() {
  if (build::FourMe && CompactModelFlags[0]) return 2049;
  return SwrModelType;
}

// GL_DmeModel's index of a DME model type, -1 for a type without one.
int32_t DmeModelIndex(int32_t v) {
  switch (v) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 4;
    case 32: return 5;
    case 64: return 6;
#if SW_ME_COUNT == 4
    case 128: return 7;
#endif
    default: return -1;
  }
}

void SetAllRecords(DeviceRecord* records, int32_t count, int32_t v) {
  for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i) records[i].model_type = v;
}

// The key's value as a decimal number (a text without digits reads 0); a negative one is ignored.
int32_t KeyValue(const char* text) {
  int32_t v = 0;
  Num_Read(nullptr, text, INT32_MIN, INT32_MAX, &v);
  return v;
}

void OnKey(const char* path, const char* value) {
  if (listener::HasPrefix(path, kPnl)) {
    const int32_t v = KeyValue(value);
    if (v < 0) return;
    Device_SetModelTypes(v, SwrModelType, DmeModelType, SetupTargetModelType);
    SetAllRecords(PnlRecords, PnlRecordCount, v);
    Post(kPnl, v);
  }
  if (listener::HasPrefix(path, kDme)) {
    const int32_t v = KeyValue(value);
    if (v < 0) return;
    Device_SetModelTypes(PnlModelType, SwrModelType, v, SetupTargetModelType);
    SetAllRecords(DmeRecords, DmeRecordCount, v);
    const int32_t k = DmeModelIndex(v);
    if (k >= 0) {
      GL_DmeModel[0] = k;
      if (k == 5 && ActiveDmeCount > 1) {
        GL_DmeModel[1] = 2;
        DmeRecords[1].model_type = 4;
      } else if (k != 6) {
        GL_DmeModel[1] = k;
      }
    }
    Post(kDme, v);
  }
  if (listener::HasPrefix(path, kSwr)) {
    int32_t v = KeyValue(value);
    if (v < 0) return;
    if (build::FourMe && v == 2049) {
      v = 2048;
      CompactModelFlags[0] = 1;
    }
    Device_SetModelTypes(PnlModelType, v, DmeModelType, v);
    SetAllRecords(SwrRecords, SwrRecordCount, v);
    Post(kSwr, ShownSwitcher());
  }
  if (std::strcmp(path, kRefresh) == 0) {
    ModelCode_RequestAll();
    Device_SetModelTypes(0, 0, 0, SetupTargetModelType);
  }
}

// The keys follow model types that changed since they were last posted.
void Follow() {
  if (PnlModelType != g_posted_pnl) Post(kPnl, g_posted_pnl = PnlModelType);
  if (ShownSwitcher() != g_posted_swr) Post(kSwr, g_posted_swr = ShownSwitcher());
  if (DmeModelType != g_posted_dme) Post(kDme, g_posted_dme = DmeModelType);
}

}  // namespace

const ButtonRecord DeviceTypeSettingButtons[] = {
    Key(17, "1", "PNL", 100, 100, "LOCAL@Device Type Setting@PNL#1"),
    Key(18, "2", "PNL", 165, 100, "LOCAL@Device Type Setting@PNL#2"),
    Key(19, "4", "PNL", 230, 100, "LOCAL@Device Type Setting@PNL#4"),
    Key(20, "8", "PNL", 295, 100, "LOCAL@Device Type Setting@PNL#8"),
    Key(21, "16", "PNL", 360, 100, "LOCAL@Device Type Setting@PNL#16"),
    Key(22, "32", "PNL", 425, 100, "LOCAL@Device Type Setting@PNL#32"),
    Key(23, "512", "PNL", 490, 100, "LOCAL@Device Type Setting@PNL#512"),
    Key(33, "1", "DME", 100, 180, "LOCAL@Device Type Setting@DME#1"),
    Key(34, "2", "DME", 165, 180, "LOCAL@Device Type Setting@DME#2"),
    Key(35, "4", "DME", 230, 180, "LOCAL@Device Type Setting@DME#4"),
    Key(36, "8", "DME", 295, 180, "LOCAL@Device Type Setting@DME#8"),
    Key(37, "32", "DME", 360, 180, "LOCAL@Device Type Setting@DME#32"),
    Key(38, "64", "DME", 425, 180, "LOCAL@Device Type Setting@DME#64"),
    Key(49, "1", "SWR", 100, 260, "LOCAL@Device Type Setting@SWR#1"),
    Key(50, "2", "SWR", 165, 260, "LOCAL@Device Type Setting@SWR#2"),
    Key(51, "4", "SWR", 230, 260, "LOCAL@Device Type Setting@SWR#4"),
    Key(52, "8", "SWR", 295, 260, "LOCAL@Device Type Setting@SWR#8"),
    Key(53, "16", "SWR", 360, 260, "LOCAL@Device Type Setting@SWR#16"),
    Key(54, "32", "SWR", 425, 260, "LOCAL@Device Type Setting@SWR#32"),
    Key(55, "64", "SWR", 490, 260, "LOCAL@Device Type Setting@SWR#64"),
    Key(56, "128", "SWR", 100, 320, "LOCAL@Device Type Setting@SWR#128"),
    Key(57, "256", "SWR", 165, 320, "LOCAL@Device Type Setting@SWR#256"),
    Key(64, "512", "SWR", 230, 320, "LOCAL@Device Type Setting@SWR#512"),
#if SW_ME_COUNT == 4
    Key(65, "2049", "SWR", 295, 320, "LOCAL@Device Type Setting@SWR#2049"),
#else
    Key(65, "1024", "SWR", 295, 320, "LOCAL@Device Type Setting@SWR#1024"),
#endif
    {66, "Refresh", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Device Type Setting@Refresh#*"},
     KNOB_NONE, 0},
    {0},
};
const PageProcPair DeviceTypeSettingPagePair = {DeviceTypeSettingPage_Proc, DeviceTypeSettingPage_Init};

int32_t DeviceTypeSettingPage_Init(int32_t on) {
  if (!on) {
    // Read on purpose while leaving, when the current page is already the next one: only entries
    // of this page one after the other count towards the keys.
    if (CurrentPageId != SECRET_DEVICE_TYPE_PAGE) DeviceTypeVisits = 0;
    return 1;
  }
  ++DeviceTypeVisits;
  Post(kPnl, g_posted_pnl = PnlModelType);
  Post(kDme, g_posted_dme = DmeModelType);
  Post(kSwr, g_posted_swr = ShownSwitcher());
  if (DeviceTypeVisits < kVisitsToUse)
    for (int32_t id : kSettingKeys) BT_SetInhibit(id, 1);
  return 0;
}

int32_t DeviceTypeSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && a) OnKey(listener::ItemPath(a), listener::ItemValue(b));
  Follow();
  return 0;
}
