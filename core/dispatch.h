// Dispatch codes, widget messages and the one entry through which every event and value travels.
#pragma once
#include <cstdint>

// First argument of every handler; a, b, c, d depend on the code (texts travel as const char*,
// valid during the call only).
enum DispatchCode : uint32_t {
  MSG_TICK = 1,          // a = ms since the previous pass (0 = redraw request)
  MSG_PRESS = 2,         // a = x, b = y, c = mouse button (0 for a press made from a wheel turn)
  MSG_RELEASE = 4,       // a = x, b = y
  MSG_ITEM = 8,          // a = item path, b = value text, c = Path_Checksum of the path
  MSG_MOTION = 16,       // a = x, b = y, c = left button held, d = right button held
  MSG_KEY = 32,          // a = SDL key symbol, b = modifier state
  MSG_BINCMD = 128,      // a = frame argument, b = frame data, c = data byte count (never dispatched)
  MSG_PANETICK = 256,    // tick while a pane is open, a = ms
  MSG_WHEELUP = 512,     // a = x, b = y
  MSG_WHEELDOWN = 1024,  // a = x, b = y
};

// Widget messages that components post back into the dispatcher.
enum WidgetMessage : uint32_t {
  LMSG_BASE = 0x10000000,
  LMSG_LISTSEL = 0x10000001,
  LMSG_BTNSEL = 0x10000002,
  LMSG_KNOBVAR = 0x10000003,
  LMSG_KNOBFVAR = 0x10000004,
  LMSG_PULLDOWNSEL = 0x10000005,
  LMSG_SBSEL = 0x10000006,
  LMSG_LISTAREASEL = 0x10000007,
  LMSG_REGIONSTATUS = 0x10000008,
  LMSG_REGSELCHANGE = 0x10000009,
  LMSG_SELECTBOX = 0x1000000a,
  LMSG_PATHSELSEL = 0x1000000b,
  LMSG_LISTFLASH = 0x1000000c,
  LMSG_KNOBUPPER = 0x1000000d,
  LMSG_KNOBLOWER = 0x1000000e,
  LMSG_KNOBCREATE = 0x1000000f,
  LMSG_KNOBDEFAULT = 0x10000010,
  LMSG_FMPAIRCHANGE = 0x10000011,
  LMSG_FMSELCHANGE = 0x10000012,
  LMSG_FMOUTCHANGE = 0x10000013,
  LMSG_FMREGSEL = 0x10000014,
  LMSG_FMCTRLCHANGE = 0x10000015,
  LMSG_PANEBTNSEL = 0x10000016,
  LMSG_PANEQUIT = 0x10000017,
  LMSG_PANEREGION = 0x10000018,
  LMSG_FILESTATUS = 0x10000019,
  LMSG_REGISTER = 0x1000001a,
  LMSG_DMEREFCHANGE = 0x1000001b,
  LMSG_KNOBDIFF = 0x1000001c,
  // Not in the name table and never logged.
  LMSG_PAGEHOLD = 0x1000001d,
  LMSG_FILEJOBEND = 0x1000001e,
  LMSG_KNOBPAGE = 0x1000001f,
  LMSG_FMFOLDERCHANGE = 0x10000020,
  LMSG_DIAGCHANGE = 0x10000021,
  LMSG_XPTSRCNAME = 0x10000022,
  LMSG_XPTASSIGN = 0x10000023,
};

// Names of the widget messages 1..28 (index 0 is unused), as the log writes them.
constexpr int32_t LMSG_NAMED_COUNT = 28;
extern const char* const LMSG_Names[LMSG_NAMED_COUNT + 1];

// The handler shape shared by components, panes, boxes, page code and listeners.
// Returns non-zero when it consumed the message.
using MessageHandler = int32_t (*)(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// 1 when a system item (TopMenu, Page, DME channel items) was taken, -1 when a TopMenu or Page
// request was refused, else 0.
int32_t DispatchMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Input codes hidden from component kinds: kind below 1 means every kind. The word of kind 1 also
// gates the scroll bars. Widget messages are never masked.
int32_t SetKindMask(int32_t kind, uint32_t bits);
int32_t ClearKindMask(int32_t kind);
uint32_t KindEventMask_Get(int32_t kind);

// Who the dispatcher offers every message to before the page's components, in this order. The
// listeners always see it; the pane and the box may consume it; input_held stops the input codes
// while the frame-memory pages hold input.
struct DispatchReceivers {
  MessageHandler listeners[4];  // register lists, file jobs, frame-memory status, global listeners
  MessageHandler pane;
  MessageHandler box;
  MessageHandler scroll_bars;
  int32_t (*input_held)();
};
// The program's own receivers.
const DispatchReceivers* Dispatch_DefaultReceivers();
// Tests: other receivers; null restores the program's own.
void Dispatch_InstallReceivers(const DispatchReceivers* receivers);
