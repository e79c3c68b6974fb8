// The text command channel: its send queue, value lines from the server, socket start-up, and the
// queue, readiness and read helpers both channels share.
#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/net_lookup.h"
#include "core/run_state.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"

char NetServerHost[NET_HOST_SIZE] = "";
char NetPortText[NET_PORT_TEXT_SIZE] = "";

namespace {

constexpr int32_t kLogCategory = 15;
constexpr int32_t kCommandCut = NET_LINE_SIZE - 2;  // room for "\n" and the terminator
constexpr const char* kWaitPrefix = "MD2WAIT#";
constexpr size_t kWaitPrefixLength = 8;
// The longest pause a queued MD2WAIT may hold the whole program for. The program's own pauses are
// 2000 ms at most; a longer one can only come from a replayed macro file and would freeze the panel.
constexpr int64_t kWaitLimitMs = 10000;
// The freeze listener waits for one of these to have been queued.
constexpr const char* kFreezeFrame = "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC";
constexpr const char* kFreezeField = "put Frame Mem@Edit@Freeze@Freeze@Field@PROC";
constexpr size_t kFreezeCompare = 43;
// The server may not pose as one of the program's own items.
constexpr const char* kLocalPrefix = "LOCAL@";
constexpr size_t kLocalPrefixLength = 6;
constexpr uint32_t kFrameMemoryOldFamily = 0x21;  // its own lines are logged one level lower

int32_t g_text_socket = NET_NO_SOCKET;
NetSocketSet g_text_set = {{}, 0, -1};
NetConnectAttempt g_text_attempt = {NET_NO_SOCKET, 0};
int32_t g_text_stalled = 0;  // the server took nothing at the last send (logged once)
// A connection came up since the last send pass: nothing goes out in the pass of a reconnect, so a
// server that closes a connection at once has a pass to say so before lines go into it.
int32_t g_text_fresh = 0;

NetQueue g_queue = {};

// What poll reports for a socket with something to read: data, the peer's close or an error.
constexpr short kReadableEvents = POLLIN | POLLHUP | POLLERR;
// Sockets the pass's poll found with nothing to read, each answer to be used once.
int32_t g_pass_quiet[NET_PASS_SOCKETS] = {NET_NO_SOCKET, NET_NO_SOCKET, NET_NO_SOCKET};

char g_receive[NET_RECEIVE_BUFFER + 1];
int32_t g_held = 0;
char g_line[NET_LINE_SIZE];
char g_send_line[NET_LINE_SIZE];
char g_send_line_f[NET_LINE_SIZE];

void Reconnect() {
  const int32_t port = Net_ServerPort();
  g_text_socket = Net_ConnectStep(&g_text_attempt, NetServerHost, port < 0 ? port : port + 1);
  NetSocketSet_Add(&g_text_set, g_text_socket);
  g_text_fresh = g_text_socket >= 0 ? 1 : 0;
}

void ConnectFailed(int* fd) {
  Log(5, kLogCategory, "ERROR: Failed to connect server");
  if (*fd >= 0) close(*fd);
  *fd = NET_NO_SOCKET;
}

// The server did not take a connection at its address: a name is looked up again.
void AttemptFailed(int* fd) {
  ConnectFailed(fd);
  NetLookup_AttemptFailed();
}

// The connection is gone (what it had not delivered is back in the queue). The start of a line it
// did not finish is dropped: the next connection begins with a line of its own, which would
// otherwise be read as the rest of this one.
void TextConnectionEnded() {
  g_text_stalled = 0;
  int32_t whole = g_held;
  while (whole > 0 && g_receive[whole - 1] != '\r' && g_receive[whole - 1] != '\n') --whole;
  if (whole == g_held) return;
  Log(5, kLogCategory, "net_read: the connection ended inside a line; [%.*s] dropped",
      static_cast<int>(g_held - whole), g_receive + whole);
  g_held = whole;
  g_receive[g_held] = '\0';
}

// The line as the log and the macro recorder may see it: the value of a secret is hidden.
void MaskSecret(const char* line, char* out, size_t size) {
  const char* hash = std::strchr(line, '#');
  if (!hash) {
    SafeStrCopy(out, line, size);
    return;
  }
  size_t keep = static_cast<size_t>(hash - line);
  if (keep > size - 7) keep = size - 7;
  std::memcpy(out, line, keep);
  out[keep] = '\0';
  bool had_line_end = std::strchr(hash, '\n') != nullptr;
  SafeStrCat(out, had_line_end ? "#****\n" : "#****", size);
}

int32_t Queue(const char* text, int16_t secret) {
  if (!text) text = "";
  // One queued text is one command: whatever follows a line end inside it is not sent.
  size_t n = std::strcspn(text, "\r\n");
  if (text[n] != '\0') {
    char shown[NET_LINE_SIZE];
    if (secret) MaskSecret(text, shown, sizeof shown);
    else SafeStrCopy(shown, text, sizeof shown);
    shown[std::strcspn(shown, "\r\n")] = '\0';
    Log(5, kLogCategory, "Net_SendCommand: text cut at its line end: [%s]", shown);
  }
  if (n > static_cast<size_t>(kCommandCut)) n = kCommandCut;
  std::memcpy(g_send_line, text, n);
  g_send_line[n] = '\n';
  g_send_line[n + 1] = '\0';

  NetQueueNode* node = Net_NewTextNode(n + 2);
  if (!node) {
    Log(1, kLogCategory, "Net_SendCommand:alloc error !\n");
  } else {
    std::memcpy(node->data, g_send_line, n + 2);
    node->length = static_cast<int16_t>(n + 1);
    node->secret = secret;
    if (secret) {
      char shown[NET_LINE_SIZE];
      MaskSecret(g_send_line, shown, sizeof shown);
      MenuMacro_Record(shown);
    } else {
      MenuMacro_Record(g_send_line);
    }
  }
  if (FM_FreezeWatch &&
      (std::strncmp(g_send_line, kFreezeFrame, kFreezeCompare) == 0 ||
       std::strncmp(g_send_line, kFreezeField, kFreezeCompare) == 0))
    FM_FreezeSent = 1;
  return 0;
}

// What a send handed over (the rest of a line after a partial send).
void LogSent(const NetQueueNode* node) {
  const char* data = node->data + node->sent;
  if (node->secret) {
    char shown[NET_LINE_SIZE];
    MaskSecret(data, shown, sizeof shown);
    Log(1, kLogCategory, "%s", shown);
  } else {
    Log(1, kLogCategory, "%s", data);
  }
}

// Blocks of sent commands are kept for the next ones instead of going back to the allocator, up
// to a bound: taking one is a pointer swap, where a fresh allocation for every command was a good
// part of what queuing a page's subscriptions cost. They count as used blocks while queued.
constexpr size_t kKeptData = 192;  // room for a command line of most kinds
constexpr int32_t kKeptBlocks = 2048;
struct KeptBlock {
  KeptBlock* next;
};
KeptBlock* g_kept = nullptr;
int32_t g_kept_count = 0;

// A block with room for kKeptData bytes after its node, from the store or new.
void* TakeKeptBlock() {
  if (!g_kept) return MemAlloc(sizeof(NetQueueNode) + kKeptData);
  KeptBlock* block = g_kept;
  g_kept = block->next;
  --g_kept_count;
  ++UsedMemPtr;
  return block;
}

void ReturnKeptBlock(NetQueueNode* node) {
  if (!node->kept) {
    MemFree(node);
    return;
  }
  if (g_kept_count >= kKeptBlocks) {
    MemFree(node);
    return;
  }
  auto* block = reinterpret_cast<KeptBlock*>(node);
  block->next = g_kept;
  g_kept = block;
  ++g_kept_count;
  --UsedMemPtr;
}

// Takes the node out of the queue's list of nodes to send, without freeing it.
void Detach(NetQueue* queue, NetQueueNode* node) {
  if (node->prev) node->prev->next = node->next;
  else queue->head = node->next;
  if (node->next) node->next->prev = node->prev;
  else queue->tail = node->prev;
  if (queue->head) queue->head->prev = nullptr;
  node->prev = node->next = nullptr;
  --queue->count;
}

// Takes the oldest sent node out of the sent list, without freeing it.
NetQueueNode* DetachOldestSent(NetQueue* queue) {
  NetQueueNode* node = queue->sent_head;
  queue->sent_head = node->next;
  if (queue->sent_head) queue->sent_head->prev = nullptr;
  else queue->sent_tail = nullptr;
  node->next = nullptr;
  queue->sent_bytes -= node->length;
  return node;
}

// Puts the node before every other one to send.
void PushFront(NetQueue* queue, NetQueueNode* node) {
  node->prev = nullptr;
  node->next = queue->head;
  if (queue->head) queue->head->prev = node;
  else queue->tail = node;
  queue->head = node;
  ++queue->count;
}

// Makes the socket find out by itself that its peer is gone (see NET_USER_TIMEOUT_MS).
void WatchPeer(int fd) {
  const int on = 1, idle = NET_KEEPALIVE_IDLE_S, interval = NET_KEEPALIVE_INTERVAL_S, probes = NET_KEEPALIVE_PROBES;
  const unsigned int timeout = NET_USER_TIMEOUT_MS;
  if (setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0 ||
      setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle) != 0 ||
      setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval) != 0 ||
      setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes) != 0 ||
      setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, sizeof timeout) != 0)
    Log(5, kLogCategory, "create_inet_connection: a server that vanishes goes unnoticed on this connection (%s)",
        std::strerror(errno));
}

}  // namespace

NetQueueNode* NetQueue_Append(NetQueue* queue, size_t data_size) {
  // One block for the node and its data: a page build queues hundreds of commands, which mostly
  // come from the store of sent ones.
  const bool kept = data_size <= kKeptData;
  void* block = kept ? TakeKeptBlock() : MemAlloc(sizeof(NetQueueNode) + data_size);
  auto* node = static_cast<NetQueueNode*>(block);
  if (!node) return nullptr;
  *node = NetQueueNode{};
  node->kept = kept ? 1 : 0;
  node->data = reinterpret_cast<char*>(node + 1);
  node->prev = queue->tail;
  if (queue->tail) queue->tail->next = node;
  else queue->head = node;
  queue->tail = node;
  ++queue->count;
  return node;
}

void NetQueue_Unlink(NetQueue* queue, NetQueueNode* node) {
  Detach(queue, node);
  ReturnKeptBlock(node);
}

void NetQueue_Rewind(NetQueue* queue) {
  NetQueueNode* node = queue->head;
  if (!node || node->sent == 0) return;
  Log(1, kLogCategory, "send_client_command: %d of %d bytes went on a connection that ended; all go again",
      node->sent, node->length);
  node->sent = 0;
}

void NetQueue_Sent(NetQueue* queue) {
  NetQueueNode* node = queue->head;
  if (!node) return;
  Detach(queue, node);
  node->prev = queue->sent_tail;
  if (queue->sent_tail) queue->sent_tail->next = node;
  else queue->sent_head = node;
  queue->sent_tail = node;
  queue->sent_bytes += node->length;
}

void NetQueue_Acknowledged(NetQueue* queue, int32_t unacknowledged) {
  // The connection took the sent nodes, then the part of the head node sent so far: the bytes it
  // still holds unacknowledged are the last ones of these.
  const int64_t taken = queue->sent_bytes + (queue->head ? queue->head->sent : 0);
  int64_t acknowledged = taken - unacknowledged;
  // Every node holds a byte at least, so a pass in which nothing was acknowledged (each pass while a
  // dead peer holds them) lets none go.
  while (queue->sent_head && queue->sent_head->length <= acknowledged) {
    acknowledged -= queue->sent_head->length;
    ReturnKeptBlock(DetachOldestSent(queue));
  }
}

int32_t NetQueue_GiveBack(NetQueue* queue, int32_t unacknowledged, const char* what) {
  NetQueue_Acknowledged(queue, unacknowledged);
  NetQueue_Rewind(queue);
  int32_t given = 0;
  while (queue->sent_tail) {
    NetQueueNode* node = queue->sent_tail;
    queue->sent_tail = node->prev;
    if (queue->sent_tail) queue->sent_tail->next = nullptr;
    else queue->sent_head = nullptr;
    queue->sent_bytes -= node->length;
    node->sent = 0;
    PushFront(queue, node);
    ++given;
  }
  if (given > 0)
    Log(5, kLogCategory, "send_client_command: %d %s the server had not acknowledged go again", given, what);
  return given;
}

void NetQueue_ForgetSent(NetQueue* queue) {
  while (queue->sent_head) ReturnKeptBlock(DetachOldestSent(queue));
}

void NetSocketSet_Add(NetSocketSet* set, int32_t socket) {
  if (!set || socket < 0) return;
  for (int32_t i = 0; i < set->count; ++i)
    if (set->sockets[i] == socket) return;
  if (set->count >= NET_SOCKET_SET_SIZE) return;
  set->sockets[set->count++] = socket;
  if (socket > set->highest) set->highest = socket;
}

void NetSocketSet_Remove(NetSocketSet* set, int32_t socket) {
  if (!set || socket < 0) return;
  int32_t kept = 0;
  set->highest = -1;
  for (int32_t i = 0; i < set->count; ++i) {
    if (set->sockets[i] == socket) continue;
    set->sockets[kept++] = set->sockets[i];
    if (set->sockets[i] > set->highest) set->highest = set->sockets[i];
  }
  set->count = kept;
}

int32_t NetSocketSet_Readable(const NetSocketSet* set, int32_t socket) {
  if (!set || socket < 0) return 0;
  bool member = false;
  for (int32_t i = 0; i < set->count; ++i)
    if (set->sockets[i] == socket) member = true;
  return member && Net_SocketReadable(socket) ? 1 : 0;
}

bool Net_SocketReadable(int32_t socket) {
  if (socket < 0 || Net_TakePassQuiet(socket)) return false;
  // poll, not select: a socket number above FD_SETSIZE must not write past an fd_set.
  pollfd p = {socket, POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & kReadableEvents);
}

void Net_PollPassSockets(const int32_t* sockets, int32_t count) {
  for (int32_t& quiet : g_pass_quiet) quiet = NET_NO_SOCKET;
  pollfd p[NET_PASS_SOCKETS];
  nfds_t n = 0;
  for (int32_t i = 0; sockets && i < count && n < NET_PASS_SOCKETS; ++i)
    if (sockets[i] >= 0) p[n++] = {sockets[i], POLLIN, 0};
  if (n == 0 || poll(p, n, 0) < 0) return;
  for (nfds_t i = 0; i < n; ++i)
    if (!(p[i].revents & kReadableEvents)) g_pass_quiet[i] = p[i].fd;
}

bool Net_TakePassQuiet(int32_t socket) {
  if (socket < 0) return false;
  for (int32_t& quiet : g_pass_quiet) {
    if (quiet != socket) continue;
    quiet = NET_NO_SOCKET;
    return true;
  }
  return false;
}

void Net_CloseSocket(int32_t* socket, NetSocketSet* set) {
  if (!socket || *socket < 0) return;
  NetSocketSet_Remove(set, *socket);
  close(*socket);
  *socket = NET_NO_SOCKET;
}

int32_t Net_ReadSocket(int32_t* socket, NetSocketSet* set, NetQueue* queue, const char* what, char* buffer,
                       int32_t size) {
  if (*socket < 0) return -1;
  if (!NetSocketSet_Readable(set, *socket)) return 0;
  ssize_t got = recv(*socket, buffer, static_cast<size_t>(size), 0);
  // A readiness that a signal or the kernel took back again is no end of the connection.
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  if (got <= 0) {
    Log(5, kLogCategory, "ERROR: net_read() -> %d", static_cast<int>(got));
    const int32_t unacknowledged = Net_Unacknowledged(*socket);
    NetQueue_GiveBack(queue, unacknowledged, what);
    if (unacknowledged > 0) {
      // What went back into the queue must not reach the server from this connection after all.
      linger reset = {1, 0};
      setsockopt(*socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    Net_CloseSocket(socket, set);
    return got == 0 ? 0 : -1;
  }
  return static_cast<int32_t>(got);
}

int32_t Net_Unacknowledged(int32_t socket) {
  int held = 0;
  if (socket < 0 || ioctl(socket, SIOCOUTQ, &held) != 0 || held < 0) return 0;
  return held;
}

void Net_TakeAcknowledged(int32_t socket, NetQueue* queue) {
  if (socket >= 0 && queue->sent_head) NetQueue_Acknowledged(queue, Net_Unacknowledged(socket));
}

int32_t Net_SendNode(int32_t socket, NetQueueNode* node, int32_t* stalled, bool with_errno,
                     void (*log_sent)(const NetQueueNode* node)) {
  const int32_t rest = node->length - node->sent;
  const ssize_t sent = send(socket, node->data + node->sent, static_cast<size_t>(rest), MSG_NOSIGNAL);
  const int send_error = errno;
  const bool full = sent < 0 && (send_error == EAGAIN || send_error == EWOULDBLOCK || send_error == EINTR);
  if (full && *stalled) return -1;  // said once already: the server still takes nothing
  *stalled = full ? 1 : 0;
  log_sent(node);
  if (sent <= 0) {
    if (with_errno)
      Log(1, kLogCategory, "send_client_command: ERROR on send() returns [%d] err=%d.",
          static_cast<int>(sent), send_error);
    else
      Log(1, kLogCategory, "send_client_command: ERROR on send() returns [%d].", static_cast<int>(sent));
    return -1;
  }
  if (sent < rest) {
    Log(1, kLogCategory, "send_client_command: nsend [%d] != length [%d] on send().",
        static_cast<int>(sent), static_cast<int>(rest));
    node->sent = static_cast<int16_t>(node->sent + sent);
    return 0;
  }
  return 1;
}

int32_t Net_Startup() { return 0; }  // BSD sockets need no library start-up

int32_t Net_ServerPort() {
  constexpr int64_t kHighestPort = 65534;  // the text channel takes the port after it
  int32_t port = -1;
  Num_Read("Server port", NetPortText, 1, kHighestPort, &port);
  return port;
}

int32_t create_inet_connection(const char* host, int32_t port) {
  if (!host) host = "";
  // The address comes from the lookup both channels share; a name without one yet gets no attempt.
  in_addr address;
  if (!NetLookup_Address(host, &address)) return NET_NO_SOCKET;
  Log(5, kLogCategory, "create_inet_connection(%s:%d)", host, port);
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0 || port < 0 || port > 65535) {
    ConnectFailed(&fd);
    return NET_NO_SOCKET;
  }
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  WatchPeer(fd);

  sockaddr_in addr;
  std::memset(&addr, 0, sizeof addr);
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr = address;
  const int flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    ConnectFailed(&fd);
    return NET_NO_SOCKET;
  }
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    AttemptFailed(&fd);
    return NET_NO_SOCKET;
  }
  return fd;
}

void Net_LetGoChannel(int32_t* socket, NetSocketSet* set, NetConnectAttempt* attempt, int32_t* stalled,
                      NetQueue* queue, bool empty_queue) {
  Net_CloseSocket(socket, set);
  Net_DropAttempt(attempt);
  *stalled = 0;
  // A connection closed here still delivers what it holds.
  NetQueue_ForgetSent(queue);
  if (empty_queue) {
    while (queue->head) NetQueue_Unlink(queue, queue->head);
  } else {
    NetQueue_Rewind(queue);
  }
}

void Net_DropAttempt(NetConnectAttempt* attempt) {
  if (attempt->socket >= 0) close(attempt->socket);
  attempt->socket = NET_NO_SOCKET;
}

int32_t Net_ConnectStep(NetConnectAttempt* attempt, const char* host, int32_t port) {
  int32_t wait_ms = 0;
  if (attempt->socket < 0) {
    attempt->socket = create_inet_connection(host, port);
    attempt->started = Clock_Ticks();
    if (attempt->socket < 0) return NET_NO_SOCKET;
    wait_ms = NET_CONNECT_STEP_MS;
  }
  pollfd p = {attempt->socket, POLLOUT, 0};
  const int ready = poll(&p, 1, wait_ms);
  // A signal (the log's change watch raises one) cuts the wait short: the next step waits again.
  if (ready == 0 || (ready < 0 && errno == EINTR)) {
    if (Clock_Ticks() - attempt->started >= NET_CONNECT_GIVE_UP_MS) AttemptFailed(&attempt->socket);
    return NET_NO_SOCKET;
  }
  int error = 0;
  socklen_t size = sizeof error;
  if (ready < 0 || getsockopt(attempt->socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
    AttemptFailed(&attempt->socket);
    return NET_NO_SOCKET;
  }
  const int32_t fd = attempt->socket;
  attempt->socket = NET_NO_SOCKET;
  return fd;
}

int32_t Net_Init() {
  Net_Startup();
  // Opened anew: whatever an earlier start left is let go first, the server's address with it.
  NetLookup_Reset();
  Net_LetGoChannel(&g_text_socket, &g_text_set, &g_text_attempt, &g_text_stalled, &g_queue, false);
  Reconnect();
  g_text_fresh = 0;  // the connection of the start is no reconnect
  g_held = 0;
  g_receive[0] = '\0';
  return Net_InitBinary();
}

int32_t Net_TextSocket() { return g_text_socket; }

namespace {
// A second start begins without the first one's connection and queue; the queued blocks go back
// as sent ones do, so the counted memory starts where the first start found it.
void RestartTextChannel() {
  Net_LetGoChannel(&g_text_socket, &g_text_set, &g_text_attempt, &g_text_stalled, &g_queue, true);
}
[[maybe_unused]] const bool kTextRestartRow = RunState_OnRestart(RestartTextChannel);
}  // namespace
int32_t Net_TextQueueCount() { return g_queue.count; }

NetQueueNode* Net_NewTextNode(size_t data_size) { return NetQueue_Append(&g_queue, data_size); }

int32_t Net_SendCommand(const char* text) { return Queue(text, 0); }

int32_t Net_SendCommandSecret(const char* text) { return Queue(text, 1); }

int32_t Net_SendCommandF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(g_send_line_f, sizeof g_send_line_f, format ? format : "", args);
  va_end(args);
  return Net_SendCommand(g_send_line_f);
}

int32_t send_client_command() {
  const int32_t fresh = g_text_fresh;
  g_text_fresh = 0;
  Net_TakeAcknowledged(g_text_socket, &g_queue);
  if (!g_queue.head) return 0;
  if (g_text_socket < 0) {
    Reconnect();
    g_text_fresh = 0;
    return 0;  // nothing goes out in the pass of a reconnect
  }
  if (fresh) return 0;
  for (int32_t taken = 0; g_queue.head && taken < NET_SEND_LINES_PER_PASS; ++taken) {
    NetQueueNode* node = g_queue.head;
    if (std::strncmp(node->data, kWaitPrefix, kWaitPrefixLength) == 0) {
      Log(1, kLogCategory, "%s", node->data);
      char number[32];  // the queued line ends in its line end, which the log line does without
      SafeStrCopy(number, node->data + kWaitPrefixLength, sizeof number);
      number[std::strcspn(number, "\r\n")] = '\0';
      uint32_t wait = 0;
      if (Num_Read("MD2WAIT pause (ms)", number, 0, kWaitLimitMs, &wait) && wait > 0) Clock_Delay(wait);
    } else {
      const int32_t result = Net_SendNode(g_text_socket, node, &g_text_stalled, build::FourMe, LogSent);
      if (result <= 0) return result;
      NetQueue_Sent(&g_queue);
      continue;
    }
    NetQueue_Unlink(&g_queue, node);
  }
  return 0;
}

int32_t net_read(char* buffer, int32_t size) {
  if (g_text_socket < 0) Reconnect();
  const bool connected = g_text_socket >= 0;
  const int32_t got = Net_ReadSocket(&g_text_socket, &g_text_set, &g_queue, "commands", buffer, size);
  if (g_text_socket < 0) {
    ThumbHold = 0;  // the connection is lost: no transfer holds thumbnails back
    if (connected) TextConnectionEnded();
  }
  return got;
}

// Where the first held line ends (its CR or LF), or g_held when no whole line is held.
int32_t HeldLineEnd() {
  int32_t end = 0;
  while (end < g_held && g_receive[end] != '\r' && g_receive[end] != '\n') ++end;
  return end;
}

const char* Net_ReceiveCommand() {
  bool full = g_held >= NET_RECEIVE_BUFFER;
  int32_t end = HeldLineEnd();
  // The socket is read only once the held lines are taken: a burst costs one read per buffer, not
  // a poll of the socket for every line.
  if (full) {
    Log(5, kLogCategory, "Net_ReceiveCommand() Buffer Full!!");
  } else if (end >= g_held) {
    int32_t got = net_read(g_receive + g_held, NET_RECEIVE_BUFFER - g_held);
    if (got > 0) {
      g_held += got;
      g_receive[g_held] = '\0';
      end = HeldLineEnd();
    }
  }

  if (end >= g_held) {
    if (full) {
      Log(9, kLogCategory, "Command is too long!!  Received data is lost.");
      g_held = 0;
      g_receive[0] = '\0';
    }
    return nullptr;
  }
  int32_t n = end < NET_LINE_SIZE - 1 ? end : NET_LINE_SIZE - 1;
  std::memcpy(g_line, g_receive, static_cast<size_t>(n));
  g_line[n] = '\0';
  int32_t next = end;
  while (next < g_held && (g_receive[next] == '\r' || g_receive[next] == '\n')) ++next;
  std::memmove(g_receive, g_receive + next, static_cast<size_t>(g_held - next));
  g_held -= next;
  g_receive[g_held] = '\0';

  if (GL_DebugMode) Log(1, kLogCategory, "<--[%s]", g_line);
  else Log_Raw((CurrentPageId >> 24) == kFrameMemoryOldFamily ? 0 : 1, g_line);
  return g_line;
}

int32_t NetPoll() {
  int32_t dispatched = 0;
  while (dispatched < NET_RECEIVE_LINES_PER_PASS) {
    const char* received = Net_ReceiveCommand();
    if (!received) break;
    char line[NET_LINE_SIZE];
    SafeStrCopy(line, received, sizeof line);
    const char* value = Path_CutValue(line);
    // These two are taken from the launcher only.
    if (std::strcmp(line, "TopMenu") == 0 || std::strcmp(line, "Page") == 0) continue;
    if (std::strncmp(line, kLocalPrefix, kLocalPrefixLength) == 0) {
      Log(5, kLogCategory, "NetPoll: server line for a local item dropped: [%s]", line);
      continue;
    }
    DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(line), reinterpret_cast<intptr_t>(value),
                    Path_Checksum(line), 0);
    ++dispatched;
  }
  Net_PollBinary();
  return 0;
}
