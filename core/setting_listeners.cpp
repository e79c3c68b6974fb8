// Setting and status listeners: operator and system settings, diagnosis routing, freeze and clip
// recording, the external HDD, 3D/4K modes, KFX assignments, the M/E split and the KFX channel,
// and the menu-macro clock and touch debug displays of the tick.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/panes.h"
#include "components/timeline.h"
#include "core/app.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "core/storage.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/operation/favorites.h"

using listener::HasPrefix;
using listener::ItemPath;
using listener::ItemValue;
using listener::SplitExactly;

// Keeps the menu's copy of settings and states that arrive as messages, and hands some of them on
// to the panes, the timeline, the diagnosis and the frame memory. The listeners share one shape:
// they drop other message codes and a null path, match the path taken from a, then parse the value
// taken from b. Results land in the globals below, which other code can read at any time.
// Listen_TouchCrosshair differs in that it runs on the tick. Listen_MeSplit and Listen_KfxChannel
// also drop their messages while the screen saver is active.
int32_t ScreenSaverTime = 1200;
int32_t TouchBuzzSetting = 1;
#if SW_ME_COUNT == 4
char GL_ImportDataPath[IMPORT_PATH_SIZE] = "/mnt/usb/usb1/";
#else
char GL_ImportDataPath[IMPORT_PATH_SIZE] = "/mnt/usb/usb1";
#endif
int32_t TimelineDisplayPriority;
int32_t SelfDiag_ErrorPopup;
int32_t SramMapKeyCode;
int32_t UsbAutoScan;
int32_t UnnecessaryThumbnail;
int32_t MouseWheelDirection;
int32_t MouseSliderControl;
int32_t RegNameDisplayOn;
// The installation's file server until the server reports its own.
char NfsServerAddress[NFS_SERVER_SIZE] = "192.168.10.100";
int32_t FileLoadLockMask[FILE_LOAD_LOCK_FLAGS];
int32_t PanelOperationLog;

int32_t GL_FMRec;
int32_t ThreeDMode;
int32_t FourKMode;
int32_t KfxScuSelect[4];
int32_t KfxSwrSelect[4];
int32_t KfxFxSelectedMask;
int32_t KfxFxReferenceMask;
int32_t KfxFxChanged;
int32_t KfxFxReread[2];
int32_t FreezePairFlag;
int32_t CrosshairDebug;
int32_t GridDebug;

// The starting point that MeSplit_Parse compares the first message with: mode 1, no split and no
// bank assigned in the rows, both flags clear.
MeSplitTable MeSplitConfig = {1,
                              {{0, "000000"}, {0, "000000"}, {0, "000000"}, {0, "000000"},
                               {0, "000000"}},
                              0,
                              0};
// Indexed by the row that Bank_ToRow returns, not by the bank number; SetKeys does the conversion.
int32_t MeKeyCount[BANK_COUNT] = {8, 8, 8, 8, 8
#if SW_ME_COUNT == 5
                                  , 8
#endif
};

namespace {

constexpr int32_t kCategory = 11;

// ---- Touch debug displays ----
constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;
constexpr int32_t kLabelFont = 3;
// -1 stands for nothing drawn yet. The crosshair and the grid each remember their own last touch,
// because with a shared one the crosshair's update would hide the move from the grid.
int32_t g_cross_x = -1;
int32_t g_cross_y = -1;
int32_t g_grid_x = -1;
int32_t g_grid_y = -1;

void DrawCrosshair(int32_t x, int32_t y, RgbColor line, RgbColor label_colour) {
  Draw_VLine(x, 0, kScreenH, line);
  Draw_HLine(0, y, kScreenW, line);
  char label[32];
  std::snprintf(label, sizeof label, "X:%d,Y:%d", x, y);
  Draw_Text(x + 2, y + 2, label, kLabelFont, label_colour);
}

void DrawGrid() {
  constexpr int32_t kStep = 10;
  for (int32_t x = kStep; x <= kScreenW; x += kStep) {
    // Lines are 10 pixels apart, and those at 100, 200 and so on get the stronger colour for
    // counting.
    Draw_VLine(x, 0, kScreenH, x % 100 == 0 ? 0xFF0000 : 0x787878);
  }
  for (int32_t y = kStep; y <= kScreenH; y += kStep) {
    Draw_HLine(0, y, kScreenW, y % 100 == 0 ? 0xFF0000 : 0x787878);
  }
}

// ---- Setting checks ----
// The import path becomes the folder of screenshots and file copies: only an absolute folder on
// the removable, data or file-server storage, with no way out of it.
constexpr const char* kImportRoots[] = {"/mnt/usb/", "/mnt/data/", "/var/nfs/"};

}  // namespace

// Expects a non-null path. "/mnt/usb/usb1" passes; "/mnt/usb/../x" has a permitted root but fails
// on its ".." part.
bool ImportPath_IsAcceptable(const char* path) {
  // Leaves room for the terminator, so an accepted path fits GL_ImportDataPath whole.
  if (std::strlen(path) >= IMPORT_PATH_SIZE) return false;
  bool rooted = false;
  // The roots end in a slash, so a sibling such as "/mnt/usbx" does not match, and neither does
  // "/mnt/usb" by itself.
  for (const char* root : kImportRoots) rooted = rooted || HasPrefix(path, root);
  if (!rooted) return false;
  for (const char* p = path; *p != '\0'; p++) {
    // Bytes from 0x80 up count as control bytes on this system.
    const signed char c = static_cast<signed char>(*p);
    if (c < 0x20 || c == 0x7F) return false;
  }
  // Compares whole parts between slashes, so a name like "a..b" is allowed. The last part has no
  // slash after it and is still checked before part becomes null.
  for (const char* part = path; part != nullptr;) {
    const char* next = std::strchr(part, '/');
    const size_t length = next != nullptr ? static_cast<size_t>(next - part) : std::strlen(part);
    if (length == 2 && part[0] == '.' && part[1] == '.') return false;
    part = next != nullptr ? next + 1 : nullptr;
  }
  return true;
}

namespace {

// The file server's address reaches the mount and ping command lines; the setting also refuses
// one that begins with a dot.
bool NfsServer_IsAcceptable(const char* address) {
  return address[0] != '.' && Nfs_AddressIsAcceptable(address) == 1;
}

// Gives -1 for other characters, the terminator included, which is how ApplyFileLoadLock notices a
// text that is too short.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads eight hex digits as four bytes and spreads them over the flags, highest bit first.
// "80010000" sets flag 0 from the 0x80 and flag 15 from the 0x01. Text after the eighth digit is
// ignored.
void ApplyFileLoadLock(const char* value) {
  constexpr int32_t kBytes = 4;
  // The bytes are collected here first, so that a bad digit near the end cannot leave the flags
  // half changed.
  int32_t bytes[kBytes];
  for (int32_t i = 0; i < kBytes; i++) {
    const int hi = HexDigit(value[0]);
    // The second digit is looked at after the first proved good; otherwise the read could go past
    // the terminator.
    const int lo = hi < 0 ? -1 : HexDigit(value[1]);
    if (hi < 0 || lo < 0) return;  // malformed: the flags stay as they were
    bytes[i] = hi * 16 + lo;
    value += 2;
  }
  int32_t flag = 0;
  for (int32_t i = 0; i < kBytes && flag < FILE_LOAD_LOCK_FLAGS; i++) {
    // The flag limit is tested in both loops, so bits beyond the last flag are dropped without
    // writing past the array.
    for (int32_t bit = 7; bit >= 0 && flag < FILE_LOAD_LOCK_FLAGS; bit--) {
      FileLoadLockMask[flag++] = (bytes[i] >> bit) & 1;
    }
  }
}

// The fourth '@' part of a path of exactly four parts, as a number.
bool FourthPartNumber(const char* path, int32_t* n) {
  // Works on a copy because splitting needs a writable text. "Info@Operation Setup Data@Group
  // Name@3" yields 3.
  char buffer[256];
  SafeStrCopy(buffer, path, sizeof buffer);
  // One slot more than the four wanted, so that a path with a fifth part can be told apart and
  // refused.
  char* parts[5];
  if (Split_Path(buffer, parts, 5) != 4) return false;
  return Num_Read("Favorites group number", parts[3], 0, INT32_MAX, n);
}

// A timeline region setting: two comma fields, the region (1 to the timeline's regions) and a
// number within lo..hi; false, with a log line for a refused number.
bool RegionAndNumber(const char* what, const char* value, int64_t lo, int64_t hi, int32_t* region,
                     int32_t* number) {
  char buffer[64];
  char* field[2];
  if (!SplitExactly(value, buffer, field, 2)) return false;
  // The region is read first and may already be stored when the number is refused, so callers may
  // use the two outputs only after true.
  return Num_Read(what, field[0], 1, TIMELINE_REGIONS, region) &&
         Num_Read(what, field[1], lo, hi, number);
}

// Does not refuse anything: "12abc" gives 12, and a text without leading digits gives 0. Settings
// that must reject bad input go through Num_Read instead.
int32_t Decimal(const char* value) { return static_cast<int32_t>(std::strtol(value, nullptr, 10)); }

// ---- External HDD ----
void FreePendingHddMessages() {
  FmHddPendingMsg* node = FmHdd_PendingList;
  while (node != nullptr) {
    // The link is fetched before the node is freed, since the node may not be read afterwards.
    FmHddPendingMsg* next = node->next;
    MemFree(node);
    node = next;
  }
  // Without this the next KeepPendingHddMessage would walk into freed nodes.
  FmHdd_PendingList = nullptr;
}

// Appends a copy of the message, so the list keeps the order of arrival and does not depend on the
// sender's strings. The nodes come from MemAlloc and must go back through MemFree to keep the
// block count right.
void KeepPendingHddMessage(const char* path, const char* value) {
  auto* node = static_cast<FmHddPendingMsg*>(MemAlloc(sizeof(FmHddPendingMsg)));
  if (node == nullptr) return;  // the message is dropped
  // The walk to the tail stops at a null link, so a new node must carry one.
  node->next = nullptr;
  node->code = MSG_ITEM;
  SafeStrCopy(node->path, path, sizeof node->path);
  SafeStrCopy(node->value, value, sizeof node->value);
  // Pointing at the link rather than at a node lets an empty list and a filled one take the same
  // path.
  FmHddPendingMsg** tail = &FmHdd_PendingList;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = node;
}

// ---- M/E split ----
void SetKeys(int32_t bank, int32_t keys) {
  // Bank numbers can come straight from a position in the assign text, so one that this unit does
  // not have is skipped here.
  if (!Bank_IsValid(bank)) return;
  MeKeyCount[static_cast<int32_t>(Bank_ToRow(BankIndex(bank)))] = keys;
}

void SetKeysOfMes(int32_t first, int32_t last, int32_t keys) {
  // The cap lets MeSplit_Parse name M/Es up to 5 on smaller units: with four M/Es, 3 to 5 touches
  // 3 and 4.
  for (int32_t bank = first; bank <= last && bank <= build::MeCount; bank++) SetKeys(bank, keys);
}

constexpr uint32_t kMeSplitPage = 0x73160011;

// The value is binary text with the highest bit first, so "0101" becomes 5. A new mask raises
// KfxFxChanged, and the selected channels also raise both KfxFxReread flags; the reference
// channels do not.
int32_t KfxChannelMask(const char* value, int32_t* stored, bool selected) {
  const int32_t mask = static_cast<int32_t>(std::strtol(value, nullptr, 2));
  if (mask != *stored) {
    *stored = mask;
    KfxFxChanged = 1;
    if (selected) KfxFxReread[0] = KfxFxReread[1] = 1;
  }
  // Sent even when the mask is unchanged, so the button and knob assignments are asked for again
  // with each message.
  Net_SendCommand("read KFX@Fx@Modify@Button Assign@all");
  Net_SendCommand("read KFX@Fx@Modify@Knob@all@all@Assign");
  return 0;
}

// Gives the index 0 to 3 for the KfxScuSelect and KfxSwrSelect arrays, or -1 for another name,
// which must not be used as an index.
int32_t KfxIndex(const char* unit) {
  static const char* const kUnits[] = {"KFX1", "KFX2", "KFX3", "KFX4"};
  for (int32_t i = 0; i < 4; i++) {
    if (std::strcmp(unit, kUnits[i]) == 0) return i;
  }
  return -1;
}

}  // namespace

int32_t Listen_TouchCrosshair(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code != MSG_TICK) return 0;
  // Runs on each tick, before and apart from the debug displays, so menu macros advance with both
  // displays off.
  MenuMacro_Tick(static_cast<int32_t>(a));
  // Draws when the touch has moved. The previous crosshair is repainted in another colour rather
  // than erased, so earlier positions stay visible as a trail.
  if (CrosshairDebug == 1 && (LastTouchX != g_cross_x || LastTouchY != g_cross_y)) {
    // Before the first one there is no old crosshair to draw over.
    if (g_cross_x >= 0) DrawCrosshair(g_cross_x, g_cross_y, 0x0000FF, 0xB4B4B4);
    g_cross_x = LastTouchX;
    g_cross_y = LastTouchY;
    DrawCrosshair(g_cross_x, g_cross_y, 0xFF0000, 0xFFFFFF);
    Screen_UpdateRect(0, 0, kScreenW - 1, kScreenH - 1);
  }
  if (GridDebug == 1 && (LastTouchX != g_grid_x || LastTouchY != g_grid_y)) {
    g_grid_x = LastTouchX;
    g_grid_y = LastTouchY;
    DrawGrid();
    Screen_UpdateRect(0, 0, kScreenW - 1, kScreenH - 1);
  }
  return 0;
}

#if SW_ME_COUNT == 5
// Matches the full paths. The same messages also fit the prefixes in Listen_SelfDiagNotice and
// Listen_SelfDiagStatus, so one Ethernet notice can concern all three listeners.
int32_t Listen_EthernetStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  if (std::strcmp(path, "INFORMATION@SWR Self Diagnosis Notice@Ethernet Status") == 0) {
    ProcStatus_OnSwrEthernet(value);
  } else if (std::strcmp(path, "INFORMATION@DME Self Diagnosis Notice@Ethernet Status") == 0) {
    ProcStatus_OnDmeEthernet(value);
  } else if (std::strcmp(path, "INFORMATION@PNL Self Diagnosis Notice@Ethernet Status") == 0) {
    ProcStatus_OnPnlEthernet(value);
  }
  return 0;
}
#endif

// Passes on what follows the prefix: a path ending in "Notice@Ethernet Status" reaches the handler
// as "Ethernet Status".
int32_t Listen_SelfDiagNotice(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* rest = nullptr;
  if (HasPrefix(path, "INFORMATION@SWR Self Diagnosis Notice@", &rest)) {
    Maint_SwrStatus(rest, value);
  } else if (HasPrefix(path, "INFORMATION@DME Self Diagnosis Notice@", &rest)) {
    Maint_DmeStatus(rest, value);
  } else if (HasPrefix(path, "INFORMATION@PNL Self Diagnosis Notice@", &rest)) {
    Maint_PnlStatus(rest, value);
  }
  return 0;
}

// Takes the same three notice prefixes as Listen_SelfDiagNotice but feeds the SelfDiag handlers,
// and adds the KFX states and the warnings that lead to fetching a status file.
int32_t Listen_SelfDiagStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* rest = nullptr;
  if (HasPrefix(path, "INFORMATION@SWR Self Diagnosis Notice@", &rest)) {
    SelfDiag_OnSwrNotice(rest, value);
  } else if (HasPrefix(path, "INFORMATION@DME Self Diagnosis Notice@", &rest)) {
    SelfDiag_OnDmeNotice(rest, value);
  } else if (HasPrefix(path, "INFORMATION@PNL Self Diagnosis Notice@", &rest)) {
    SelfDiag_OnPnlNotice(rest, value);
  } else if (HasPrefix(path, "Info@Self Diagnosis Notice@KFX Status@", &rest)) {
    SelfDiag_OnKfxStatus(rest, value);
  } else if (std::strcmp(path, "WARNING@Switcher Error Status") == 0) {
    SelfDiag_FetchSwrStatusFile(value);
  } else if (std::strcmp(path, "WARNING@DME Error Status") == 0) {
    SelfDiag_FetchDmeStatusFile(value);
  } else if (std::strcmp(path, "WARNING@Panel Error Status") == 0) {
    // The status is hexadecimal. 6, 7 and 8 select the files 0, 1 and 2; other values fetch
    // nothing, so "10", which is 16, is ignored.
    const long status = std::strtol(value, nullptr, 16);
    if (status >= 6 && status <= 8) SelfDiag_FetchPnlStatusFile(static_cast<int32_t>(status - 6));
  }
  return 0;
}

// Stores a finished freeze under a new still name. 0 means the commands were sent and 1 that no
// store is waiting; -1 is an unknown kind, -2 a value that does not start with "t", -3 no free
// register.
int32_t Freeze_StoreToRegister(int32_t kind, const char* value) {
  if (!FM_StoreAfterFreeze || !FM_FreezeSent) return 1;
  if (kind != 1 && kind != 2) return -1;
  if (value == nullptr || value[0] != 't') return -2;
  // Cleared before the remaining steps, so a second report for the same freeze returns 1 instead
  // of storing twice. It also means that a store given up for lack of a register is not tried
  // again.
  FM_FreezeSent = 0;
  if (FMCtrl_FindFreeReg(0) < 0) return -3;
  const char* name = FMClip_NewStillName();
  if (name == nullptr) name = "";
  // Room for the letter, ten characters of the name and the terminator; a longer name is cut.
  constexpr size_t kNameSize = 12;
  char m_name[kNameSize];
  char s_name[kNameSize];
  std::snprintf(m_name, sizeof m_name, "M%s", name);
  std::snprintf(s_name, sizeof s_name, "S%s", name);
  // A pair stores both halves from one report, whichever kind came, under names that differ in
  // their first letter. A single store uses the "M" name for both kinds, and the kind shows in the
  // second field: "0" for kind 1, empty for kind 2.
  if (FreezePairFlag) {
    Net_SendCommandF("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", m_name);
    Net_SendCommandF("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", s_name);
  } else if (kind == 1) {
    Net_SendCommandF("put Frame Mem@Edit@Freeze@StoreV3#%s,0,0", m_name);
  } else {
    Net_SendCommandF("put Frame Mem@Edit@Freeze@StoreV3#%s,,0", m_name);
  }
  return 0;
}

int32_t Listen_FreezeProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* number = nullptr;
  if (HasPrefix(path, "Frame Mem@Edit@Freeze@Freeze@Frame@PROC", &number) ||
      HasPrefix(path, "Frame Mem@Edit@Freeze@Freeze@Field@PROC", &number)) {
    // A path ending in "PROC2" with the value "true" becomes kind 2. The result code is not used
    // here.
    Freeze_StoreToRegister(Decimal(number), value);
  } else if (std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Pair") == 0) {
    // Freeze_StoreToRegister reads this flag when it runs, so the last pair message before the
    // freeze report decides the form of the store.
    FreezePairFlag = value[0] == 't' ? 1 : 0;
  }
  return 0;
}

int32_t Listen_OperationSetupData(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* setting = nullptr;
  // The prefix is taken off once, and the branches below compare just the name of the setting.
  if (!HasPrefix(ItemPath(a), "Info@Operation Setup Data@", &setting)) return 0;
  const char* value = ItemValue(b);
  const char* rest = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  if (std::strcmp(setting, "Screen Saver") == 0) {
    ScreenSaverTime = Decimal(value);
  } else if (std::strcmp(setting, "Touch Buzz") == 0) {
    TouchBuzzSetting = Decimal(value);
    TouchBuzz_Apply();
  } else if (std::strcmp(setting, "Import Path") == 0) {
    if (ImportPath_IsAcceptable(value)) {
      SafeStrCopy(GL_ImportDataPath, value, sizeof GL_ImportDataPath);
    } else {
      // The refused text is cut to 64 characters in the log, as its length is not limited before
      // this point.
      Log(5, kCategory, "Import Path [%.64s] refused, kept [%s]", value, GL_ImportDataPath);
    }
  } else if (std::strcmp(setting, "Timeline Display Priority") == 0) {
    TimelineDisplayPriority = Decimal(value);
  } else if (std::strcmp(setting, "Error Status") == 0) {
    SelfDiag_ErrorPopup = Decimal(value);
  } else if (std::strcmp(setting, "Timeline Region Display") == 0) {
    // Regions count from 1 in the message and from 0 in the timeline: "2,1" sets region index 1 to
    // display 1. The priority below shifts the region in the same way but accepts the full 32-bit
    // range.
    if (RegionAndNumber("Timeline Region Display", value, 0, 2, &x, &y))
      Timeline_SetRegionDisplay(x - 1, y);
  } else if (std::strcmp(setting, "Timeline Region Priority") == 0) {
    if (RegionAndNumber("Timeline Region Priority", value, INT32_MIN, INT32_MAX, &x, &y))
      Timeline_SetPriority(x - 1, y);
  } else if (HasPrefix(setting, "Group Name@", &rest)) {
    // The whole path is passed, not the rest after the prefix, because FourthPartNumber counts its
    // parts from the start of the path.
    if (FourthPartNumber(ItemPath(a), &x)) Favorites_SetGroupName(x, value);
  } else if (HasPrefix(setting, "Shortcut Name@", &rest)) {
    if (FourthPartNumber(ItemPath(a), &x)) Favorites_ParseShortcut(x, value);
  } else if (std::strcmp(setting, "SRAM Map KeyCode") == 0) {
    // The exact text "true" gives 1 and other text gives 0, so an unknown value switches the
    // option off instead of keeping the old state. The USB scan and the two mouse settings compare
    // in the same way.
    SramMapKeyCode = std::strcmp(value, "true") == 0;
  } else if (std::strcmp(setting, "Usb Auto Scan") == 0) {
    UsbAutoScan = std::strcmp(value, "true") == 0;
  } else if (std::strcmp(setting, "Unnecessary Thumbnail") == 0) {
    UnnecessaryThumbnail = Decimal(value);
  } else if (std::strcmp(setting, "Mouse Wheel Direction") == 0) {
    MouseWheelDirection = std::strcmp(value, "Scrl Up Clockwise") == 0;
  } else if (std::strcmp(setting, "Mouse Slider Control") == 0) {
    MouseSliderControl = std::strcmp(value, "Left Button") == 0;
  } else if (std::strcmp(setting, "Reg Name Display") == 0) {
    RegNameDisplayOn = Decimal(value);
  }
  return 0;
}

int32_t Listen_SystemSetupData(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* setting = nullptr;
  if (!HasPrefix(ItemPath(a), "Info@System Setup Data@", &setting)) return 0;
  const char* value = ItemValue(b);
  if (std::strcmp(setting, "NFS Server") == 0) {
    // A refused address leaves the previous one in use, so NfsServerAddress holds either its
    // initial value or one that passed the check.
    if (NfsServer_IsAcceptable(value)) {
      SafeStrCopy(NfsServerAddress, value, sizeof NfsServerAddress);
    } else {
      Log(5, kCategory, "NFS Server [%.64s] refused, kept [%s]", value, NfsServerAddress);
    }
  } else if (std::strcmp(setting, "File Load Lock") == 0) {
    // A malformed mask is dropped without a log line, unlike a refused server address.
    ApplyFileLoadLock(value);
  } else if (std::strcmp(setting, "Panel Operation Log") == 0) {
    // Reduced to 0 or 1, so the command sent next agrees with the stored flag; a value such as 2
    // counts as off.
    PanelOperationLog = Decimal(value) == 1 ? 1 : 0;
    Net_SendCommand(PanelOperationLog ? "set Option@LogFile@Panel Operation Log#true"
                                      : "set Option@LogFile@Panel Operation Log#false");
  }
  return 0;
}

int32_t Listen_ExternalHdd(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  // Searched for inside the path, not at its start, so whatever stands in front of "@Frame Mem"
  // does not matter.
  if (std::strstr(path, "@Frame Mem@External HDD@") == nullptr) return 0;
  // The external-HDD page handles these itself while it is on screen.
  if (!FmHdd_IsBusy(0) || (CurrentPageId != 0 && FmHdd_IsBusy(CurrentPageId))) return 0;
  const char* value = ItemValue(b);
  const auto has = [path](const char* word) { return std::strstr(path, word) != nullptr; };
  // The order of the tests matters: "Restore Cancel" also contains the general "@External
  // HDD@Restore" further down, so the cancel forms must be tested before it.
  if (has("@Frame Mem@External HDD@Progress Restore")) {
    FmHdd_ProgressMsg(0, path, value);
  } else if (has("@Frame Mem@External HDD@Progress Backup")) {
    FmHdd_ProgressMsg(1, path, value);
  } else if (has("@Frame Mem@External HDD@Restore Cancel") ||
             has("@Frame Mem@External HDD@Backup Cancel")) {
    // A cancel with a value other than "0" changes nothing, and the job goes on.
    if (std::strcmp(value, "0") != 0) return 0;
    // Ends the job: the kept messages are freed, the busy mark and the texts are cleared, and only
    // then is the current page requested again, so it comes up without the job's leftovers.
    FmHdd_Running = 0;
    FreePendingHddMessages();
    FmHdd_SetBusy(0, 0);
    FreeHddText();
    RequestedPageId = CurrentPageId;
  } else if (has("@Frame Mem@External HDD@Restore") || has("@Frame Mem@External HDD@Backup")) {
    // Also the "Restore Append" and "Backup Append" forms.
    FmHdd_StatusMsg(path, value);
    KeepPendingHddMessage(path, value);
  }
  return 0;
}

// One reference unit decides the mode: the active SWR at index 0, or the active DME at index 0
// when SwrFormat is FORMAT_1080P. The same item from another unit is skipped, and a value other
// than "3D" gives 0.
int32_t Listen_3DMode(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* unit = nullptr;
  if (!HasPrefix(ItemPath(a), "Engineering Setup@System@Format@3D Mode@", &unit)) return 0;
  // The items are subscribed at start, before any unit is known: without the reference unit
  // the value belongs to no one.
  const DeviceRecord* reference =
      SwrFormat != FORMAT_1080P ? Device_ActiveSwr(0) : Device_ActiveDme(0);
  if (reference == nullptr || std::strcmp(unit, reference->name) != 0) return 0;
  ThreeDMode = std::strcmp(ItemValue(b), "3D") == 0 ? 1 : 0;
  return 0;
}

#if SW_ME_COUNT == 5
// Stores 1 for "SQD" and 2 for "2SI". Other text gives 0, so an unknown value ends a 4K mode set
// earlier.
int32_t Listen_4KMode(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strcmp(ItemPath(a), "Engineering Setup@System@Format@4K Mode") != 0) return 0;
  const char* value = ItemValue(b);
  if (std::strcmp(value, "SQD") == 0) {
    FourKMode = 1;
  } else if (std::strcmp(value, "2SI") == 0) {
    FourKMode = 2;
  } else {
    FourKMode = 0;
  }
  return 0;
}
#endif

int32_t Listen_KfxSelect(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = ItemPath(a);
  const char* value = ItemValue(b);
  const char* unit = nullptr;
  if (HasPrefix(path, "Engineering Setup@KFX@Config@SCU Select@", &unit)) {
    const int32_t i = KfxIndex(unit);
    // Must come before the array writes, as -1 is no valid index.
    if (i < 0) return -1;
    // Stored counting from 0. A value that names neither unit leaves the earlier selection in
    // place.
    if (std::strcmp(value, "SCU1") == 0) KfxScuSelect[i] = 0;
    if (std::strcmp(value, "SCU2") == 0) KfxScuSelect[i] = 1;
  } else if (HasPrefix(path, "Engineering Setup@KFX@Config@SWR Select@", &unit)) {
    const int32_t i = KfxIndex(unit);
    if (i < 0) return -1;
    if (std::strcmp(value, "SWR1") == 0) KfxSwrSelect[i] = 0;
    if (std::strcmp(value, "SWR2") == 0) KfxSwrSelect[i] = 1;
  }
  return 0;
}

int32_t Listen_ClipRec(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (!HasPrefix(ItemPath(a), "Frame Mem@Clip@Rec@PROC")) return 0;
  char buffer[256];
  char* field[4];
  // Fewer or more than four fields return here, before GL_FMRec or the remembered state is
  // touched.
  if (!SplitExactly(ItemValue(b), buffer, field, 4)) return -1;
  // Remembers the last state across calls to catch the moment a recording ends. States 2, 2, 0
  // make GL_FMRec 1, 1, 0, and the thumbnails are scheduled once, on the third message.
  static int32_t previous;
  int32_t state = 0;
  constexpr int32_t kLevel = 1;
  constexpr int32_t kClipCategory = 22;
  // State 2 alone means recording; an unreadable third field is taken as the end of it.
  if (Num_Read(nullptr, field[2], 0, INT32_MAX, &state) && state == 2) {
    GL_FMRec = 1;
    Log(kLevel, kClipCategory, "Clip Rec Start : GL_FMRec = %d", GL_FMRec);
  } else {
    GL_FMRec = 0;
    Log(kLevel, kClipCategory, "Clip Rec End : GL_FMRec = %d", GL_FMRec);
  }
  if (previous == 1 && GL_FMRec == 0) {
    // Thumbnails held back during the recording are fetched now.
    Log(kLevel, kClipCategory, "call thumbnail_checkwait()");
    FMCtrl_ScheduleThumbnails();
  }
  previous = GL_FMRec;
  return 0;
}

// Field 0 is not read here. Row i takes its split from field 1 + i and its bank assignment from
// field 1 + ME_SPLIT_ROWS + i. A wrong number of fields gives -1 with the table untouched.
int32_t MeSplit_Parse(const char* value) {
  char buffer[256];
  constexpr int32_t kFields = 1 + 2 * ME_SPLIT_ROWS;
  char* field[kFields];
  if (!SplitExactly(value, buffer, field, kFields)) return -1;
  int32_t changed = 0;
  for (int32_t i = 0; i < ME_SPLIT_ROWS; i++) {
    const int32_t split = Decimal(field[1 + i]);
    if (split != MeSplitConfig.row[i].split) changed = 1;
    MeSplitConfig.row[i].split = split;
  }
  // The mode stays 1 unless the model is 1024; there the first row whose split is neither 0 nor
  // 255 sets it. Splits 0, 255, 3, 4 give mode 3.
  int32_t mode = 1;
  if (SwrModelType == 1024) {
    for (const MeSplitRow& row : MeSplitConfig.row) {
      if (row.split != 0 && row.split != 255) {
        mode = row.split;
        break;
      }
    }
  }
  MeSplitConfig.mode = mode;
  constexpr size_t kAssignChars = 9;
  for (int32_t i = 0; i < ME_SPLIT_ROWS; i++) {
    char assign[ME_SPLIT_ASSIGN_SIZE];
    // Cut to nine characters before comparing. Comparing the full text with the stored, shortened
    // one would report a change each time a longer text arrived.
    SafeStrCopy(assign, field[1 + ME_SPLIT_ROWS + i], kAssignChars + 1);
    if (std::strcmp(assign, MeSplitConfig.row[i].assign) != 0) changed = 1;
    SafeStrCopy(MeSplitConfig.row[i].assign, assign, sizeof MeSplitConfig.row[i].assign);
  }
  // In these two modes eight keys are shared out: 4 + 2 + 2 in mode 3, and 2 for each of bank 0
  // and M/E 1 to 3 in mode 4. The remaining M/Es get none.
  if (mode == 3) {
    SetKeysOfMes(1, 2, 2);
    SetKeysOfMes(3, 5, 0);
    SetKeys(0, 4);
  } else if (mode == 4) {
    SetKeysOfMes(1, 3, 2);
    SetKeysOfMes(4, 5, 0);
    SetKeys(0, 2);
  } else {
    // Back to 8 first, so a bank that the new rows no longer name does not keep its count from an
    // earlier split.
    for (int32_t& keys : MeKeyCount) keys = 8;
    if (SwrModelType == 1024) {
      for (const MeSplitRow& row : MeSplitConfig.row) {
        // A row with split 2 and the assignment "010100" gives banks 1 and 3 four keys each. When
        // two rows name the same bank, the later row wins.
        const int32_t keys = row.split == 1 ? 8 : 4;
        // Character 0 is PGM/PST, characters 1.. the M/E banks.
        for (int32_t c = 0; c <= 5 && row.assign[c] != '\0'; c++) {
          if (row.assign[c] == '1') SetKeys(c, keys);
        }
      }
    }
  }
  MeSplitConfig.read = 1;
  // Set but not cleared here, so a change that arrives while another page is open is still pending
  // when a message comes in with the split page on screen.
  if (changed) MeSplitConfig.changed = 1;
  if (MeSplitConfig.changed && CurrentPageId == kMeSplitPage) {
    RequestedPageId = kMeSplitPage;
    // Cleared together with the page request, so one change does not request the page again with
    // each following message.
    MeSplitConfig.changed = 0;
  }
  return 0;
}

int32_t Listen_MeSplit(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0 || ScreenSaver_IsActive()) return 0;
  if (std::strcmp(ItemPath(a), "Engineering Setup@System@Install@Unit Config@M/E Split") != 0) {
    return 0;
  }
  // Values without "normal" in them are ignored, and the table keeps the last split that was
  // parsed.
  if (std::strstr(ItemValue(b), "normal") != nullptr) MeSplit_Parse(ItemValue(b));
  return 0;
}

// The selected channels pass true, so a change of them also asks for the two rereads, which a
// change of the reference channels does not.
int32_t KfxFx_OnChannelSelected(const char* value) {
  return KfxChannelMask(value, &KfxFxSelectedMask, true);
}

int32_t KfxFx_OnChannelReference(const char* value) {
  return KfxChannelMask(value, &KfxFxReferenceMask, false);
}

int32_t Listen_KfxChannel(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // A channel message that arrives while the saver is active is not kept for later; the masks stay
  // as they were until the next one.
  if (code != MSG_ITEM || a == 0 || ScreenSaver_IsActive()) return 0;
  const char* path = ItemPath(a);
  if (std::strcmp(path, "KFX@Fx@Channel@Selected") == 0) {
    KfxFx_OnChannelSelected(ItemValue(b));
  } else if (std::strcmp(path, "KFX@Fx@Channel@Reference") == 0) {
    KfxFx_OnChannelReference(ItemValue(b));
  }
  return 0;
}
