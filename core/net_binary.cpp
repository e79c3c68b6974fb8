// The binary command channel: framed commands to the menu server and the timeline frames back.
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/timeline.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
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

NetQueue g_queue = {nullptr, nullptr, 0};

uint8_t g_work[NET_BIN_MAX_DATA + kFrameOverhead];
uint8_t g_receive[NET_BIN_RECEIVE_BUFFER];
int32_t g_held = 0;
uint8_t g_frame[kFrameBufferSize];

void Reconnect() {
  g_bin_socket = Net_ConnectStep(&g_bin_attempt, NetServerHost, Net_ServerPort());
  NetSocketSet_Add(&g_bin_set, g_bin_socket);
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

void DropHeld() { g_held = 0; }

}  // namespace

int32_t Net_InitBinary() {
  Reconnect();
  g_held = 0;
  return 0;
}

int32_t Net_BinarySocket() { return g_bin_socket; }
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
  while (g_queue.head) {
    if (g_bin_socket < 0) {
      Reconnect();
      return 0;
    }
    NetQueueNode* node = g_queue.head;
    ssize_t sent = send(g_bin_socket, node->data, static_cast<size_t>(node->length), MSG_NOSIGNAL);
    LogFrame(reinterpret_cast<const uint8_t*>(node->data), node->length);
    if (sent <= 0) {
      Log(1, kLogCategory, "send_client_command: ERROR on send() returns [%d].",
          static_cast<int>(sent));
      return -1;
    }
    if (sent < node->length) {
      Log(1, kLogCategory, "send_client_command: nsend [%d] != length [%d] on send().",
          static_cast<int>(sent), node->length);
      int32_t rest = node->length - static_cast<int32_t>(sent);
      std::memmove(node->data, node->data + sent, static_cast<size_t>(rest));
      node->length = static_cast<int16_t>(rest);
      return 0;
    }
    NetQueue_Unlink(&g_queue, node);
  }
  return 0;
}

int32_t net_read_bin(char* buffer, int32_t size) {
  if (g_bin_socket < 0) Reconnect();
  return Net_ReadSocket(&g_bin_socket, &g_bin_set, buffer, size);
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
