// Start-up, the 10 ms main loop pass with its staged start-up, and the end of the run.
#include "core/app.h"

#include <SDL.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "build4/build4.h"
#include "components/dme_pattern.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/path_editor.h"
#include "components/reglist.h"
#include "components/timeline.h"
#include "core/build_config.h"
#include "core/control_link.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/run_state.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "core/usb_storage.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/boxes.h"
#include "kit/scrollbar.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"

uint32_t CurrentPageId = 0;
uint32_t RequestedPageId = 0;
uint32_t StartPageRequest = 0;
uint32_t PassCount = 0;
int32_t StartupPhaseActive = 0;
int32_t InitPopupId = 0;
int32_t PressLatched = 0;
uint32_t LastPressTicks = 0;
int32_t LastTouchX = 0;  // the last taken touch, for the debug crosshair and grid
int32_t LastTouchY = 0;
int32_t TouchCount = 0;
int32_t ClockCountdown = 0;
int32_t ActiveNotifyPending = 0;
int32_t TimelineFirstEntry = 2;

char SYS_ProgVersionFull[64] = "0.00#0";
char SYS_ProgVersion[64] = "0.00#0";
char SYS_BuildDate[16] = "";
char SYS_BuildTime[16] = "";

namespace {

constexpr int32_t kLogCategory = 14;
constexpr const char* kCaptionFormat = "Vexa QTR-1000 GUI [%s]";
constexpr const char* kCaption = "Vexa QTR-1000 GUI";
constexpr const char* kIconCaption = "GUI";
constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;
constexpr int32_t kLogSizeLimit = 1000000;
constexpr const char* kFourMeLogFile = "/var/log2/md2.log";
constexpr const char* kVersionFile = "/usr/local/etc/VERSION";
constexpr size_t kVersionSize = 64;
constexpr uint32_t kHomePage = 0x00110000;
constexpr uint32_t kNetworkConfigPage = 0x73110000;
constexpr uint32_t kTimelinePage = 0x61110000;
constexpr uint32_t kStartupDelayMs = 5000;

constexpr uint32_t kPassMs = 10;
constexpr uint32_t kLongestTickMs = 5000;
constexpr int32_t kClockLogMs = 3600000;
constexpr uint32_t kTickHookMs = 5000;  // four-M/E build
constexpr int32_t kMotionsPerPass = 9;
constexpr int32_t kScreenshots = 9;
constexpr size_t kScreenshotNameSize = 64;
constexpr int32_t kMacroRegisters = 99;

// Passes of the staged start-up after which each step runs.
struct StartupSchedule {
  uint32_t block0, block1, block2, refresh_dme, end, percent_divisor;
};
constexpr StartupSchedule kSchedule5 = {0, 500, 3000, 4000, 4500, 45};
constexpr StartupSchedule kSchedule4 = {100, 300, 2000, 0, 3000, 30};
constexpr const StartupSchedule& kSchedule = build::FourMe ? kSchedule4 : kSchedule5;

constexpr int32_t kExitHandlers = 16;
void (*g_exit_handlers[kExitHandlers])() = {};
int32_t g_exit_count = 0;

uint32_t g_pass_mark = 0;
uint32_t g_tick_hook_ms = 0;
bool g_ran_block1 = false;
bool g_ran_block2 = false;
bool g_ran_refresh = false;
bool g_ran_block0_4 = false;

void DrawQuitHandler() { Draw_Quit(); }
void SdlQuitHandler() { SDL_Quit(); }

void ReadVersionFile() {
  char text[kVersionSize];
  std::memset(text, 0, sizeof text);
  SafeStrCopy(text, "0.00#0", sizeof text);
  std::string path = DevicePath(kVersionFile);
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char line[kVersionSize];
    std::memset(line, 0, sizeof line);
    if (std::fgets(line, sizeof line, file)) {
      std::memcpy(text, line, sizeof text);
      Str_CutAtControl(text);
    }
    std::fclose(file);
  }
  text[kVersionSize - 1] = '\0';
  SafeStrCopy(SYS_ProgVersionFull, text, sizeof SYS_ProgVersionFull);
  SafeStrCopy(SYS_ProgVersion, text, sizeof SYS_ProgVersion);
  Version_CutBuildTag(SYS_ProgVersion);
}

}  // namespace

// "Mar 26 2014" becomes "Mar.26.2014", "Mar  6 2014" "Mar.6.2014"; "09:54:51" becomes "9:54".
void App_PrepareBuildTexts(const char* date, const char* time) {
  if (build::FourMe) {
    SafeStrCopy(SYS_BuildDate, date, sizeof SYS_BuildDate);
    SafeStrCopy(SYS_BuildTime, time, sizeof SYS_BuildTime);
    return;
  }
  char out[sizeof SYS_BuildDate];
  size_t o = 0;
  for (size_t i = 0; date[i] && o + 1 < sizeof out; ++i) {
    if (date[i] == ' ' && date[i + 1] == ' ') continue;  // the padding blank of a one-digit day
    out[o++] = date[i] == ' ' ? '.' : date[i];
  }
  out[o] = '\0';
  SafeStrCopy(SYS_BuildDate, out, sizeof SYS_BuildDate);
  char hm[6];
  SafeStrCopy(hm, time, sizeof hm);
  SafeStrCopy(SYS_BuildTime, hm[0] == '0' ? hm + 1 : hm, sizeof SYS_BuildTime);
}

namespace {

bool PathExists(const char* resolved) {
  struct stat st;
  return stat(resolved, &st) == 0;
}

// F10: the screen into the first free "menuss_<page>_<sub>_<n>.bmp" of the import folder.
void TakeScreenshot() {
  Usb_Auto_Scan();
  if (!Dir_Exists(GL_ImportDataPath)) return;
  for (int32_t n = 1; n <= kScreenshots; ++n) {
    char full[PATH_MAX];
    std::snprintf(full, sizeof full, "%s/menuss_%04X_%02X_%d.bmp", GL_ImportDataPath,
                  static_cast<unsigned>(CurrentPageId >> 16), static_cast<unsigned>(CurrentPageId & 0xFF),
                  n);
    char name[kScreenshotNameSize];  // the name is kept to 63 characters
    SafeStrCopy(name, full, sizeof name);
    char path[PATH_MAX];
    DevicePath_Into(path, name, sizeof path);
    if (PathExists(path)) continue;
    if (ScreenSurface) SDL_SaveBMP(ScreenSurface, path);
    return;
  }
}

// F3 / F4 in debug mode: the same picture in a full-screen or windowed video mode.
void SwitchVideoMode(uint32_t flags) {
  SDL_Surface* screen = SDL_GetVideoSurface();
  if (!screen) return;
  SDL_Surface* saved = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
  SDL_Surface* fresh = SDL_SetVideoMode(kScreenW, kScreenH, 0, flags);
  if (fresh) {
    ScreenSurface = fresh;
    if (saved) SDL_BlitSurface(saved, nullptr, fresh, nullptr);
    SDL_UpdateRect(fresh, 0, 0, 0, 0);
  }
  if (saved) SDL_FreeSurface(saved);
}

void HandleKeyDown(const SDL_KeyboardEvent& key) {
  DispatchMessage(MSG_KEY, key.keysym.sym, key.keysym.mod, 0, 0);
  if (GL_DebugMode) {
    switch (key.keysym.sym) {
      case SDLK_F1: App_Exit(0);
      case SDLK_F3: SwitchVideoMode(SDL_FULLSCREEN); break;
      case SDLK_F4: SwitchVideoMode(0); break;
      case SDLK_F5: Timeline_Init(); break;
      default: break;
    }
  }
  if (key.keysym.sym == SDLK_F10) TakeScreenshot();
}

void DispatchMotion(const SDL_MouseMotionEvent& m) {
  DispatchMessage(MSG_MOTION, m.x, m.y, (m.state & SDL_BUTTON(1)) ? 1 : 0,
                  (m.state & SDL_BUTTON(3)) ? 1 : 0);
}

void HandleMotion(const SDL_MouseMotionEvent& first) {
  DispatchMotion(first);
  SDL_Event more;
  for (int32_t n = 1; n < kMotionsPerPass; ++n) {
    if (SDL_PeepEvents(&more, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) != 1) break;
    DispatchMotion(more.motion);
  }
  if (ScreenSaverWake()) {
    PressLatched = 1;  // the touch that woke the screen does not press
    LastPressTicks = Clock_Ticks();
  }
}

// A wheel step over a list, pattern grid, frame-memory panel or path editor becomes a press on
// that component's scroll arrow; a step that no hook moves presses where the wheel turned.
void HandleWheel(int32_t button, int32_t x, int32_t y) {
  if (MouseWheelDirection == 1) button = button == SDL_BUTTON_WHEELUP ? SDL_BUTTON_WHEELDOWN : SDL_BUTTON_WHEELUP;
  DispatchMessage(button == SDL_BUTTON_WHEELUP ? MSG_WHEELUP : MSG_WHEELDOWN, x, y, 0, 0);
  struct Hook {
    int32_t kind;
    int32_t (*map)(int32_t* x, int32_t* y, int32_t button);
  };
  static const Hook kHooks[] = {
      {KIND_LIST, List_WheelToArrow},           {KIND_DME_PATTERN, DmePattern_WheelToArrow},
      {KIND_FM_STILLS, FMStill_MapWheel},       {KIND_FM_CLIPS, FMClip_MapWheel},
      {KIND_PATH_EDITOR, PathEdit_WheelToArrow},
  };
  for (const Hook& hook : kHooks)
    if (Page_HasKind(hook.kind) == 1 && hook.map(&x, &y, button)) break;
  if (!ScreenSaverWake()) {
    ScrollBar_SkipButtonRedraw(1);
    DispatchMessage(MSG_PRESS, x, y, 0, 0);
    ++TouchCount;
  }
}

void HandlePress(const SDL_MouseButtonEvent& button) {
  if (PressLatched) return;
  if (button.button == SDL_BUTTON_WHEELUP || button.button == SDL_BUTTON_WHEELDOWN) {
    HandleWheel(button.button, button.x, button.y);
    return;
  }
  uint32_t now = Clock_Ticks();
  bool taken = static_cast<int32_t>(now - LastPressTicks) > GL_ChatteringTime || now < LastPressTicks;
  if (taken && !ScreenSaverWake()) {
    // The touch point the crosshair and grid of the debug display follow.
    LastTouchX = button.x;
    LastTouchY = button.y;
    DispatchMessage(MSG_PRESS, button.x, button.y, button.button, 0);
    ++TouchCount;
    PressLatched = 1;
  }
  LastPressTicks = now;
}

// Step 6: at most one event a pass (motion events a few more). Returns true for the quit event.
bool HandleOneEvent() {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) {
    PressLatched = 0;
    return false;
  }
  switch (event.type) {
    case SDL_ACTIVEEVENT:
      if (event.active.gain && (event.active.state & SDL_APPACTIVE)) Ctl_Send("active");
      break;
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_MOUSEMOTION: HandleMotion(event.motion); break;
    case SDL_MOUSEBUTTONDOWN: HandlePress(event.button); break;
    case SDL_MOUSEBUTTONUP: DispatchMessage(MSG_RELEASE, event.button.x, event.button.y, 0, 0); break;
    case SDL_QUIT: return true;
    default: break;
  }
  return false;
}

// Step 7: the start page first. The start-up pane, open from before the first pass, does not hold
// the start page back: the first pass builds it over the Home page. Other requests wait for the
// pane to close.
void BuildPendingPage() {
  if (RequestedPageId == 0 || ScreenSaver_IsActive() || Box_GetOpenKind() != 0) return;
  int32_t top = GetTopPopup();
  bool start_page = StartPageRequest != 0;
  if (top != 0 && !(start_page && top == InitPopupId)) return;
  if (start_page) {
    uint32_t id = StartPageRequest;
    StartPageRequest = 0;
    CreatePage(id);
  } else {
    CreatePage(RequestedPageId);
  }
  RequestedPageId = 0;
}

void DrawPassCount() {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(PassCount));
  Fill_Rect(730, 2, 799, 11, 0x000000);
  Draw_Text(730, 2, text, 0, 0xFFFFFF);
  Screen_UpdateRect(730, 2, 799, 11);
}

// Runs once when the pass count first goes above the threshold; a pass at or below re-arms it.
void OnceAbove(uint32_t threshold, bool* ran, int32_t (*step)()) {
  if (PassCount > threshold) {
    if (!*ran) {
      *ran = true;
      step();
    }
  } else {
    *ran = false;
  }
}

void EndStartupPhase() {
  StartupPhaseActive = 0;
  ClosePopup(InitPopupId);
  for (int32_t n = 0; n < kMacroRegisters; ++n) MenuMacro_Load(n);
}

// Step 11.
void StagedStartup() {
  if constexpr (build::FourMe) {
    if (StartupBlocksArmed) {
      OnceAbove(kSchedule.block0, &g_ran_block0_4, InitialCommand0);
      OnceAbove(kSchedule.block1, &g_ran_block1, InitialCommand1);
      OnceAbove(kSchedule.block2, &g_ran_block2, InitialCommand2);
      if (PassCount > kSchedule.block2) StartupBlocksArmed = 0;
    }
  }
  if (!StartupPhaseActive) return;
  if (PassCount > kSchedule.end) {
    EndStartupPhase();
    return;
  }
  if constexpr (!build::FourMe) {
    OnceAbove(kSchedule.block1, &g_ran_block1, InitialCommand1);
    OnceAbove(kSchedule.block2, &g_ran_block2, InitialCommand2);
    OnceAbove(kSchedule.refresh_dme, &g_ran_refresh, Register_RefreshDME);
  }
  SetPopupProgress(InitPopupId, static_cast<int32_t>(PassCount / kSchedule.percent_divisor), "");
}

void FatalExit(const char* format, const char* detail) {
  std::printf(format, detail);
  std::fflush(stdout);
  App_Exit(1);
}

}  // namespace

void App_AtExit(void (*handler)()) {
  if (handler && g_exit_count < kExitHandlers) g_exit_handlers[g_exit_count++] = handler;
}

void App_RunExitHandlers() {
  while (g_exit_count > 0) {
    void (*handler)() = g_exit_handlers[--g_exit_count];
    handler();
  }
}

void App_Exit(int status) {
  std::fflush(stdout);
  App_RunExitHandlers();
  std::fflush(stdout);
  std::exit(status);
}

void InitSystem_Cleanup() {
  TextPools_Free();
  FMCtrl_Free();
}

int32_t InitSystem() {
  // A second start in one process (the tests start the program many times) begins as the first.
  RunState_Restart();
  if (Ini_Load() != 0) FatalExit("Fatal Error: Couldn't load md2.ini.\n%s", "");
  LogInit(build::FourMe ? kFourMeLogFile : GL_LogFileName, kLogSizeLimit);

  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) < 0) FatalExit("Couldn't initialize SDL: %s\n", SDL_GetError());
  App_AtExit(SdlQuitHandler);
  SDL_Surface* screen = SDL_SetVideoMode(kScreenW, kScreenH, 0, 0);
  if (!screen) FatalExit("Couldn't set video mode: %s\n", SDL_GetError());
  SDL_WM_SetCaption(kCaption, kIconCaption);
  SDL_EnableKeyRepeat(500, 30);
  if (Draw_Init(screen) < 0) FatalExit("Couldn't initialize PXD.\n%s", "");
  App_AtExit(DrawQuitHandler);

  DeviceRecords_Init();
  Device_SetSwitcherModelKnown(0);
  if constexpr (!build::FourMe) ReadVersionFile();
  App_PrepareBuildTexts(__DATE__, __TIME__);
  TextPools_Create();

  BuildEngineeringPageIndex();
  TouchBuzz_Apply();
  ScreenSaverWake();
  Timeline_Init();
  FMCtrl_Init();
  FMClip_Init();
  Maint_ResetBoardTables();
  Page_PrepareKinds();
  App_AtExit(InitSystem_Cleanup);
  return 0;
}

int32_t App_ReadCommandLine(int argc, char** argv) {
  if (argc == 2) {
    SafeStrCopy(NetServerHost, argv[1], sizeof NetServerHost);
    NetPortText[0] = '\0';
  } else if (argc >= 4) {
    SafeStrCopy(NetServerHost, argv[1], sizeof NetServerHost);
    SafeStrCopy(CtlPanelId, argv[2], sizeof CtlPanelId);
    SafeStrCopy(NetPortText, argv[3], sizeof NetPortText);
    // The start page needs its own argument; a command line of four stops before it.
    uint32_t number = 0;
    if (argc >= 5 && Num_ReadHex("Start page", argv[4], 0, 0xFFFF, &number)) {
      const uint32_t page = number << 16;
      RequestedPageId = page;
      StartPageRequest = page;
    }
  }
  if (argc == 2 || argc >= 4) {
    char caption[NET_HOST_SIZE + 32];
    std::snprintf(caption, sizeof caption, kCaptionFormat, NetServerHost);
    SDL_WM_SetCaption(caption, kIconCaption);
  }
  return 0;
}

int32_t App_Start(int argc, char** argv) {
  InitSystem();
  // md2.ini is read now: its host stands until the command line replaces it.
  SafeStrCopy(NetServerHost, GL_ServerAddress, sizeof NetServerHost);

  Fill_Rect(0, 0, kScreenW - 1, kScreenH - 1, 0x000000);
  Draw_Text(20, 20, "Initializing now...", 8, 0xFFFFFF);
  Screen_UpdateAll();

#if SW_ME_COUNT == 4
  Version_Collect();
  Log(9, kLogCategory, "APP  : %s\n", SYS_VersionGui);
  Log(9, kLogCategory, "LINUX: %s\n", SYS_VersionKernel);
  Log(9, kLogCategory, "UBOOT: %s\n", SYS_VersionBoot);
#else
  Log(9, kLogCategory, "Version: %s, %s\n", SYS_BuildDate, SYS_BuildTime);
#endif

  App_ReadCommandLine(argc, argv);
  Net_Init();
  Clock_Delay(kStartupDelayMs);
  Graphics_LoadAll();
  if constexpr (build::FourMe) Net_SendCommand("put Info@Initial Read Status#true");
  else InitialCommand0();

  TimelineFirstEntry = RequestedPageId == kTimelinePage ? 1 : 2;
  // An existing start page is built by the first pass, over the Home page.
  CreatePage(FindPage(RequestedPageId) ? kHomePage : kNetworkConfigPage);
  Ctl_Connect("127.0.0.1", Ctl_LauncherPort());
  InitPopup_Open(0);
  g_pass_mark = Clock_Ticks();
  return 0;
}

uint32_t App_PacePass(uint32_t* mark) {
  uint32_t now = Clock_Ticks();
  uint32_t dt = now >= *mark ? now - *mark : 0;
  if (dt < kPassMs) {
    Clock_Delay(kPassMs - dt);
    dt = kPassMs;
  }
  if (dt > kLongestTickMs) dt = kLongestTickMs;
  *mark = Clock_Ticks();
  return dt;
}

int32_t App_Pass() {
  const uint32_t dt = App_PacePass(&g_pass_mark);

  if constexpr (build::FourMe) {
    g_tick_hook_ms += dt;
    if (g_tick_hook_ms >= kTickHookMs) {
      g_tick_hook_ms -= kTickHookMs;
#if SW_ME_COUNT == 4
      Main_TickHook();
#endif
    }
  } else {
    ClockCountdown -= static_cast<int32_t>(dt);
    if (ClockCountdown <= 0) {
      ClockCountdown = kClockLogMs;
      HwClock_Read();
    }
  }

  if (ActiveNotifyPending) {
    Ctl_Send("active");
    ActiveNotifyPending = 0;
  }

  // One poll for the launcher and both server channels; a socket with nothing costs no poll of its own.
  const int32_t sockets[NET_PASS_SOCKETS] = {Ctl_Socket(), Net_TextSocket(), Net_BinarySocket()};
  Net_PollPassSockets(sockets, NET_PASS_SOCKETS);
  if (const char* message = Ctl_Receive()) {
    if (!Ctl_HandleLine(message)) {
      char path[CTL_BUFFER_SIZE];
      SafeStrCopy(path, message, sizeof path);
      const char* value = Path_CutValue(path);
      DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value),
                      Path_Checksum(path), 0);
    }
  }

  NetPoll();
  Net_PollPassSockets(nullptr, 0);
  send_client_command();
  send_client_bincommand();

  bool quit = HandleOneEvent();
  BuildPendingPage();
  DispatchMessage(MSG_TICK, static_cast<intptr_t>(dt), 0, 0, 0);
  if (SelfDiag_IndicatorOn) ScreenSaverWake();

  ++PassCount;
  if (GL_LoopCounter) DrawPassCount();
  StagedStartup();
  if (AllPageDisplayOn) AllPageDisp_Tick();
  Log_ReleaseRotated();
  return quit ? 1 : 0;
}

int32_t App_End() {
  std::printf("UsedMemPtr = %d\n", static_cast<int>(UsedMemPtr));
  std::fflush(stdout);
  App_RunExitHandlers();
  return 0;
}

int App_Main(int argc, char** argv) {
  App_Start(argc, argv);
  while (!App_Pass()) {
  }
  return App_End();
}
