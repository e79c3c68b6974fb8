// The binary command channel: framed commands to the menu server and the timeline frames back.
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/timeline.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/run_state.h"
#include "core/services.h"
#include "core/settings.h"

namespace {

constexpr int32_t kLogCategory = 15;
constexpr int32_t kHeaderBytes = 7;           // length field, command, argument
constexpr int32_t kFrameOverhead = 9;         // header and end mark
constexpr uint32_t kWrongLength = 0x410;      // no frame the server sends is this long
constexpr int32_t kFrameBufferSize = kWrongLength + 2;

int32_t g_bin_socket = NET_NO_SOCKET;
NetSocketSet g_bin_set = {{}, 0, -1};
NetConnectAttempt g_bin_attempt = {NET_NO_SOCKET, 0};
int32_t g_bin_stalled = 0;  // the server took nothing at the last send (logged once)
int32_t g_bin_fresh = 0;    // a connection came up since the last send pass (as the text channel)

NetQueue g_queue = {};

uint8_t g_work[NET_BIN_MAX_DATA + kFrameOverhead];
uint8_t g_receive[NET_BIN_RECEIVE_BUFFER];
int32_t g_held = 0;
uint8_t g_frame[kFrameBufferSize];

void Reconnect() {
  g_bin_socket = Net_ConnectStep(&g_bin_attempt, NetServerHost, Net_ServerPort());
  NetSocketSet_Add(&g_bin_set, g_bin_socket);
  g_bin_fresh = g_bin_socket >= 0 ? 1 : 0;
}

// ">" and " %02X" per byte, with " /" after the command byte and after the argument.
void LogFrame(const uint8_t* bytes, int32_t length) {
  constexpr int32_t kTextSize = 3 * (NET_BIN_MAX_DATA + kFrameOverhead) + 8;
  static char text[kTextSize];
  int32_t at = 0;
  text[at++] = '>';
  for (int32_t i = 0; i < length && at < kTextSize - 6; ++i) {
    at += std::snprintf(text + at, static_cast<size_t>(kTextSize - at), " %02X", bytes[i]);
    if (i == 2 || i == 6) at += std::snprintf(text + at, static_cast<size_t>(kTextSize - at), " /");
  }
  text[at] = '\0';
  Log(1, kLogCategory, "%s", text);
}

// What a send handed over (the rest of a frame after a partial send).
void LogSent(const NetQueueNode* node) {
  LogFrame(reinterpret_cast<const uint8_t*>(node->data + node->sent), node->length - node->sent);
}

void DropHeld() { g_held = 0; }

// The bytes of the whole frames at the start of the held bytes.
int32_t HeldWholeFrames() {
  int32_t at = 0;
  while (g_held - at >= 2) {
    const int32_t length = g_receive[at] | (g_receive[at + 1] << 8);
    if (g_held - at < length + 2) break;
    at += length + 2;
  }
  return at;
}

// The connection is gone (what it had not delivered is back in the queue). Whole frames it brought
// are still handed on; the start of a frame it did not finish is dropped, since the next connection
// begins with a frame of its own.
void BinaryConnectionEnded() {
  g_bin_stalled = 0;
  const int32_t whole = HeldWholeFrames();
  if (whole == g_held) return;
  Log(5, kLogCategory, "net_read_bin: the connection ended inside a frame; %d bytes dropped",
      static_cast<int>(g_held - whole));
  g_held = whole;
}

}  // namespace

int32_t Net_InitBinary() {
  Net_LetGoChannel(&g_bin_socket, &g_bin_set, &g_bin_attempt, &g_bin_stalled, &g_queue, false);
  Reconnect();
  g_bin_fresh = 0;
  g_held = 0;
  return 0;
}

int32_t Net_BinarySocket() { return g_bin_socket; }

namespace {
// As the text channel: a second start begins without the first one's connection and queue.
void RestartBinaryChannel() {
  Net_LetGoChannel(&g_bin_socket, &g_bin_set, &g_bin_attempt, &g_bin_stalled, &g_queue, true);
}
[[maybe_unused]] const bool kBinaryRestartRow = RunState_OnRestart(RestartBinaryChannel);
}  // namespace
int32_t Net_BinQueueCount() { return g_queue.count; }

NetQueueNode* Net_NewBinNode(size_t data_size) { return NetQueue_Append(&g_queue, data_size); }

int32_t Net_SendBinCommand(uint8_t command, uint32_t argument, const void* data, int32_t n) {
  if (n < 0 || n > NET_BIN_MAX_DATA) return -1;
  uint16_t length = static_cast<uint16_t>(n + kHeaderBytes);
  g_work[0] = static_cast<uint8_t>(length & 0xFF);
  g_work[1] = static_cast<uint8_t>(length >> 8);
  g_work[2] = command;
  for (int i = 0; i < 4; ++i) g_work[3 + i] = static_cast<uint8_t>(argument >> (8 * i));
  if (n > 0 && data) std::memcpy(g_work + kHeaderBytes, data, static_cast<size_t>(n));
  else if (n > 0) std::memset(g_work + kHeaderBytes, 0, static_cast<size_t>(n));
  g_work[kHeaderBytes + n] = 0xFF;
  g_work[kHeaderBytes + n + 1] = 0xFF;

  int32_t bytes = n + kFrameOverhead;
  NetQueueNode* node = Net_NewBinNode(static_cast<size_t>(bytes) + 1);
  if (!node) {
    Log(1, kLogCategory, "Net_SendBinCommand:alloc error !\n");
    return 0;
  }
  std::memcpy(node->data, g_work, static_cast<size_t>(bytes));
  node->data[bytes] = '\0';
  node->length = static_cast<int16_t>(bytes);
  return 0;
}

int32_t send_client_bincommand() {
  const int32_t fresh = g_bin_fresh;
  g_bin_fresh = 0;
  Net_TakeAcknowledged(g_bin_socket, &g_queue);
  if (g_queue.head && fresh && g_bin_socket >= 0) return 0;
  while (g_queue.head) {
    if (g_bin_socket < 0) {
      Reconnect();
      g_bin_fresh = 0;
      return 0;
    }
    NetQueueNode* node = g_queue.head;
    // The binary channel logs a send error without the error number in both builds.
    const int32_t result = Net_SendNode(g_bin_socket, node, &g_bin_stalled, false, LogSent);
    if (result <= 0) return result;
    NetQueue_Sent(&g_queue);
  }
  return 0;
}

int32_t net_read_bin(char* buffer, int32_t size) {
  if (g_bin_socket < 0) Reconnect();
  const bool connected = g_bin_socket >= 0;
  const int32_t got = Net_ReadSocket(&g_bin_socket, &g_bin_set, &g_queue, "frames", buffer, size);
  if (connected && g_bin_socket < 0) BinaryConnectionEnded();
  return got;
}

const uint8_t* Net_ReceiveBinCommand() {
  if (g_held < NET_BIN_RECEIVE_BUFFER) {
    int32_t got = net_read_bin(reinterpret_cast<char*>(g_receive) + g_held,
                               NET_BIN_RECEIVE_BUFFER - g_held);
    if (got > 0) g_held += got;
  }
  if (g_held == 0) return nullptr;
  if (g_held >= NET_BIN_RECEIVE_BUFFER) Log(5, kLogCategory, "Net_ReceiveBinCommand() Buffer Full!!");
  if (g_held < 2) return nullptr;  // the length field is not complete yet

  uint32_t length = static_cast<uint32_t>(g_receive[0]) | (static_cast<uint32_t>(g_receive[1]) << 8);
  // A length below the header would make the data count negative: resynchronise as for a
  // length that is too long.
  if (length >= kWrongLength || length < static_cast<uint32_t>(kHeaderBytes)) {
    Log(9, kLogCategory, "ERROR: Wrong BC");
    DropHeld();
    return nullptr;
  }
  int32_t bytes = static_cast<int32_t>(length) + 2;
  if (g_held < bytes) return nullptr;
  std::memcpy(g_frame, g_receive, static_cast<size_t>(bytes));
  std::memmove(g_receive, g_receive + bytes, static_cast<size_t>(g_held - bytes));
  g_held -= bytes;

  if (GL_DebugMode) {
    static char text[4 * kFrameBufferSize + 8];
    int32_t at = std::snprintf(text, sizeof text, "<--(");
    for (int32_t i = 0; i < bytes; ++i)
      at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), " %02X", g_frame[i]);
    std::snprintf(text + at, sizeof text - static_cast<size_t>(at), ")");
    Log(0, kLogCategory, "%s", text);
  }
  return g_frame;
}

int32_t Net_PollBinary() {
  for (int32_t taken = 0; taken < NET_BIN_FRAMES_PER_PASS; ++taken) {
    const uint8_t* frame = Net_ReceiveBinCommand();
    if (!frame) break;
    if (frame[2] != NET_BIN_TIMELINE_COMMAND) continue;
    int32_t length = frame[0] | (frame[1] << 8);
    uint32_t argument = static_cast<uint32_t>(frame[3]) | (static_cast<uint32_t>(frame[4]) << 8) |
                        (static_cast<uint32_t>(frame[5]) << 16) |
                        (static_cast<uint32_t>(frame[6]) << 24);
    Timeline_Handle(MSG_BINCMD, static_cast<intptr_t>(argument),
                    reinterpret_cast<intptr_t>(frame + kHeaderBytes), length - kHeaderBytes, 0);
  }
  return 0;
}
