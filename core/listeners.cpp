// The global listener chain in its fixed order, and its first listeners: processor and connection
// state, the "Initial Read" and "File Processing" panes, and the panel's power-on auto-load check.
#include "core/listeners.h"

#include <cstdlib>
#include <cstring>

#include "components/panes.h"
#include "components/reglist.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#if SW_ME_COUNT == 4
#include "build4/unit_config.h"
#endif

// Hands each dispatched message to a fixed table of handlers and holds the first four of them with
// their state. A server item arrives as a path in a and a value in b; a handler compares the path,
// parses the value and updates globals that other code reads. Two handlers keep per-unit state and
// derive one shared pane from it, so a pane closes only when no unit is busy any more. The
// auto-load handler spreads its work over several messages, with flags carrying what is still due
// from an item to a later tick.
int32_t SYS_ProcessorStatus[PROCESSOR_FLAGS] = {1, 1, 1, 1, 1, 1, 1};
int32_t FileProcessingActive;
int32_t GL_AutoLoad = -1;

using listener::HasPrefix;
using listener::ItemPath;
using listener::ItemValue;
using listener::SplitExactly;

namespace {

// The chain, in calling order. Later listeners see the state earlier ones left: listener 1 has
// run the start-up blocks before the auto-load listener takes "CONNECT@Status".
// Most listeners take server lines only; the others also see ticks and widget messages, so a tick
// (every pass) runs two listeners, not the whole chain.
struct ChainRow {
  ItemListener listener;
  // The flag only saves calls. The item listeners defined below still test the code themselves, so
  // they also hold up when called directly.
  bool items_only;  // returns at once for anything but MSG_ITEM
};
constexpr ChainRow kChain[] = {
    {Listen_ProcessorStatus, true},
    {Listen_InitialReadStatus, true},
    {Listen_FileProcessProgress, true},
    {Listen_AutoLoad, false},
    {Listen_MeConfig, true},
    {Listen_MeOutputAssign, true},
    {Listen_PanelMeAssign, true},
    {Listen_PanelMp2Assign, true},
    {Listen_MemoryCount, true},
    {Listen_SetupTarget, true},
    {Listen_ModelCode, true},
    {Listen_CircuitBoardId, true},
    {Listen_XptButtonCount, true},
    {Listen_InitialMenuSet, true},
    {Listen_TouchCrosshair, false},
#if SW_ME_COUNT == 5
    {Listen_EthernetStatus, true},
#endif
    {Listen_SelfDiagNotice, true},
    {Listen_SelfDiagStatus, true},
    {Listen_FreezeProc, true},
    {Listen_OperationSetupData, true},
    {Listen_SystemSetupData, true},
    {Listen_CompactKeyModule, true},
    {Listen_ExternalHdd, true},
    {Listen_3DMode, true},
#if SW_ME_COUNT == 5
    {Listen_4KMode, true},
#endif
    {Listen_KfxSelect, true},
    {Listen_ClipRec, true},
    {Listen_MeSplit, true},
#if SW_ME_COUNT == 4
    {UnitConfig_ReadFcConfig, true},
    {UnitConfig_ReadPanelType, true},
#endif
    {Listen_KfxChannel, true},
};
// 27 rows are common to both builds, and each build adds two of its own: Ethernet and 4K, or the
// two UnitConfig readers. A listener added to one build alone therefore breaks this count.
static_assert(sizeof kChain / sizeof kChain[0] == 29, "the chain holds 29 listeners in each build");

constexpr uint32_t kEngineeringMenuPage = 0x99990000;
constexpr uint32_t kFilePage = 0x71610000;

// ---- Initial read ----
constexpr int32_t kUnits = 7;  // 0 the panel, 1 and 2 SWR1 and SWR2, 3..6 DME1..DME4
// Room for 15 characters. Only the first letter of the state word is read, so a long word cut here
// still counts.
constexpr size_t kInitialReadValueSize = 16;
int32_t g_reading[kUnits];
int32_t g_read_shown;
int32_t g_read_pane;

// ---- File processing ----
constexpr int64_t kFullAmount = 65535;  // remaining amounts count in 65535ths
// -1 marks a unit with no job running, so that a new job may begin at step 0.
int32_t g_last_step[kUnits] = {-1, -1, -1, -1, -1, -1, -1};
int32_t g_remaining[kUnits];
int32_t g_progress_pane;

// ---- Auto load ----
int32_t g_connected_before_setting = 1;
int32_t g_panel_check_due;

// A hexadecimal amount held to 0..65535, so that no sum of them can overflow the percentage.
int32_t ParseAmount(const char* text) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 16);
  // Text without a hexadecimal number counts as 0, which the caller takes as finished. "8000"
  // gives 32768, and "1FFFF" is held to 65535.
  if (end == text) return 0;
  return v > static_cast<unsigned long long>(kFullAmount) ? static_cast<int32_t>(kFullAmount)
                                                           : static_cast<int32_t>(v);
}

int32_t ParseStep(const char* text) {
  const long long v = std::strtoll(text, nullptr, 16);
  // Clamping before the cast keeps a huge step from wrapping to a small or negative one, which
  // would upset the step comparison in Listen_FileProcessProgress.
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// Shows the average progress of the units still at work. With 32768 and 65535 remaining, the sum
// is 98303, 75 percent of two full amounts, so the pane shows 25. A finished unit leaves both sum
// and count, so the figure can drop when one unit ends before another.
void UpdateFileProgressPane() {
  int64_t active = 0;
  int64_t sum = 0;
  for (int32_t u = 0; u < kUnits; u++) {
    if (g_remaining[u] > 0) {
      active++;
      sum += g_remaining[u];
    }
  }
  if (active == 0) {
    ClosePopup(g_progress_pane);
    g_progress_pane = 0;
    FileProcessingActive = 0;
    return;
  }
  if (g_progress_pane == 0) {
    g_progress_pane = OpenProgressPopup("File Processing", "", CurrentPageId != kFilePage);
    FileProcessingActive = 1;
  }
  int64_t percent = 100 - (sum * 100) / (active * kFullAmount);
  // Amounts of 1..65535 already keep the result within 0..100; these bounds matter only if
  // ParseAmount's range changes.
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  SetPopupProgress(g_progress_pane, static_cast<int32_t>(percent), "");
}

}  // namespace

int32_t GlobalListeners(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  const bool item = code == MSG_ITEM;
  // A listener's result does not stop the loop, so several may act on one item, as two do on
  // "CONNECT@Status".
  for (const ChainRow& row : kChain)
    if (item || !row.items_only) row.listener(code, a, b, c, d);
  return 0;
}

int32_t Bank_FromConfigName(const char* name) {
  if (name == nullptr) return -1;
  if (std::strcmp(name, "P/P") == 0) return 0;
  // Only one digit is accepted: "M/E-2" gives 2, while "M/E-10" fails at the terminator test. The
  // digit is tested first, so name[5] is read only when name[4] is not the end of the text.
  if (std::strncmp(name, "M/E-", 4) == 0 && name[4] >= '1' && name[4] <= '0' + build::MeCount &&
      name[5] == '\0') {
    return name[4] - '0';
  }
  return -1;
}

int32_t Listen_ProcessorStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* number = nullptr;
  if (HasPrefix(path, "Info@Processor Status@", &number)) {
    // strtol would skip blanks and accept a sign, so the first character must be a digit.
    if (*number < '0' || *number > '9') return 0;
    const long processor = std::strtol(number, nullptr, 10);
    // 0 is refused because flag 0 belongs to the connection and is set only by "CONNECT@Status".
    if (processor < 1 || processor > 6) return 0;
    if (std::strcmp(value, "OK") == 0 || std::strcmp(value, "NG->OK") == 0) {
      SYS_ProcessorStatus[processor] = 1;
      if (!build::FourMe && processor >= 3) Register_RefreshDME();
    } else if (std::strcmp(value, "NG") == 0 || std::strcmp(value, "OK->NG") == 0) {
      SYS_ProcessorStatus[processor] = 0;
      if (processor == 1) ThumbHold = 0;  // no data-port transfer of the first switcher goes on
    }
    return 0;
  }
  if (std::strcmp(path, "CONNECT@Status") == 0) {
    if (std::strcmp(value, "OK") == 0) {
      // Only the connection flag comes back here. After an NG has cleared all seven, each
      // processor's flag waits for its own status item.
      SYS_ProcessorStatus[0] = 1;
      // swmenu4 runs its start-up blocks from a timer armed by the initial read.
      if (!build::FourMe) {
        InitialCommand0();
        InitialCommand1();
      }
    } else if (std::strcmp(value, "NG") == 0) {
      for (int32_t& flag : SYS_ProcessorStatus) flag = 0;
      ThumbHold = 0;
    }
  }
  return 0;
}

int32_t Listen_InitialReadStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0 || std::strcmp(ItemPath(a), "Info@Initial Read Status") != 0) return 0;
  char buffer[kInitialReadValueSize];
  char* field[2];
  // The value is "unit,state": "3,s" marks DME1 as reading and "3,e" as done. A malformed value
  // returns -1 and leaves the state untouched.
  if (!SplitExactly(ItemValue(b), buffer, field, 2)) return -1;
  if (field[0][0] < '0' || field[0][0] > '9') return -1;
  const long unit = std::strtol(field[0], nullptr, 10);
  if (unit < 0 || unit >= kUnits) return -1;
  switch (field[1][0]) {
    case 's':
    case 'p':
      g_reading[unit] = 1;
      break;
    case 'e':
      g_reading[unit] = 0;
      if (build::FourMe && unit == 0) InitialCommand_ArmTimer();
      break;
    default:
      break;
  }
  int32_t any = 0;
  // The pane follows all units together: with units 0 and 3 reading, "0,e" changes nothing on
  // screen until "3,e" arrives.
  for (int32_t flag : g_reading) any |= flag;
  if (any == g_read_shown) return 0;
  // A pane held back now stays away for the rest of this reading period: shown follows the
  // reading state, not the pane.
  g_read_shown = any;
  if (!any) {
    ClosePopup(g_read_pane);
    g_read_pane = 0;
  } else if (GL_InitialReadPopupDisable == 0 && CurrentPageId != kEngineeringMenuPage &&
             Box_GetOpenKind() == 0) {
    g_read_pane = OpenMessagePopup("Initial Read", 0, "Initializing now...");
  }
  return 0;
}

// Panel values are "step,amount"; the others put a unit name first, and both numbers are
// hexadecimal. "DME2,1,7FFF" becomes unit 4, step 1, with 32767 remaining.
int32_t Listen_FileProcessProgress(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  char buffer[128];
  char* field[3];
  int32_t unit = -1;
  const char* step_text = nullptr;
  const char* amount_text = nullptr;
  if (std::strcmp(path, "INFORMATION@PNL File Process Progress") == 0) {
    if (!SplitExactly(ItemValue(b), buffer, field, 2)) return -1;
    unit = 0;
    step_text = field[0];
    amount_text = field[1];
  } else {
    const bool swr = std::strcmp(path, "INFORMATION@SWR File Process Progress") == 0;
    const bool dme = std::strcmp(path, "INFORMATION@DME File Process Progress") == 0;
    if (!swr && !dme) return 0;
    if (!SplitExactly(ItemValue(b), buffer, field, 3)) return -1;
    static const char* const kSwr[] = {"SWR1", "SWR2"};
    static const char* const kDme[] = {"DME1", "DME2", "DME3", "DME4"};
    const char* const* names = swr ? kSwr : kDme;
    const int32_t count = swr ? 2 : 4;
    const int32_t first_unit = swr ? 1 : 3;
    for (int32_t i = 0; i < count; i++) {
      if (std::strcmp(field[0], names[i]) == 0) unit = first_unit + i;
    }
    // An unknown unit name must stop here, since unit indexes the arrays below.
    if (unit < 0) return -1;
    step_text = field[1];
    amount_text = field[2];
  }
  const int32_t step = ParseStep(step_text);
  // A report from an earlier step than the last one taken is dropped. An equal step passes,
  // because the amount changes within a step.
  if (step < g_last_step[unit]) return 0;
  const int32_t amount = ParseAmount(amount_text);
  if (amount < 1) {
    // Forgetting the step lets the unit's next job start again from a low number.
    g_last_step[unit] = -1;
    g_remaining[unit] = 0;
  } else {
    g_last_step[unit] = step;
    g_remaining[unit] = amount;
  }
  UpdateFileProgressPane();
  return 0;
}

int32_t Listen_AutoLoad(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == MSG_TICK) {
    // Ticks come every pass, so the flag is tested first and AutoLoad_DataExist is called only
    // while a check is due. It is asked again on each tick for as long as it answers 1.
    if (g_panel_check_due && AutoLoad_DataExist("PNL") != 1) g_panel_check_due = 0;
    return 0;
  }
  if (code == LMSG_FILESTATUS) {
    // The job id keeps out messages of other file jobs. Files are collected one status at a time,
    // and the folders are loaded when the same job ends.
    if (a == 64 && b == AutoLoad_JobId) AutoLoad_CollectFmFile(c, d);
    return 0;
  }
  if (code == LMSG_FILEJOBEND) {
    if (a == 64 && b == AutoLoad_JobId) AutoLoad_LoadFmFolders();
    return 0;
  }
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* unit = nullptr;
  if (std::strcmp(path, "Info@Operation Setup Data@Auto Load") == 0) {
    GL_AutoLoad = value[0] == 't' ? 1 : 0;
    // Connection and setting can arrive in either order. If the connection came first, the check
    // becomes due here, once; later changes of the setting do not repeat it.
    if (g_connected_before_setting) {
      g_panel_check_due = 1;
      g_connected_before_setting = 0;
    }
  } else if (HasPrefix(path, "Info@Auto Load@Data Exist@", &unit)) {
    AutoLoad_DataExist(unit);
  } else if (HasPrefix(path, "Info@Auto Load@Start@", &unit)) {
    AutoLoad_Start(unit);
  } else if (std::strcmp(path, "CONNECT@Status") == 0) {
    if (std::strcmp(value, "OK") != 0) {
      // Losing the connection makes the setting unknown again, so after a reconnection the check
      // waits for a fresh value instead of using the old one.
      GL_AutoLoad = -1;
      g_connected_before_setting = 0;
    } else if (GL_AutoLoad == -1) {
      g_connected_before_setting = 1;
    } else if (GL_AutoLoad == 1) {
      g_panel_check_due = 1;
    }
  }
  return 0;
}
