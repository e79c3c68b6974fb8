// Text and binary command channels to the menu server.
#pragma once
#include <cstddef>
#include <cstdint>

// Where the server is: the host (md2.ini or the command line) and the command-line port text.
// The binary channel uses the port, the text channel port + 1.
constexpr int32_t NET_HOST_SIZE = 64;
constexpr int32_t NET_PORT_TEXT_SIZE = 16;
extern char NetServerHost[NET_HOST_SIZE];
extern char NetPortText[NET_PORT_TEXT_SIZE];

// One queued command line or frame (doubly linked; data is a terminated copy held in the node's
// own allocation, right after it).
struct NetQueueNode {
  NetQueueNode* prev;
  NetQueueNode* next;
  int16_t length;  // bytes of the command line or frame
  int16_t sent;    // how many of them the current connection has taken (a partial send)
  char* data;
  int16_t secret;  // 1: logged with its value hidden
  int16_t kept;    // 1: a block of the queues' own store, taken back there when sent
};

// One channel's send queue: its nodes in order and their count; and the nodes the current
// connection has taken whole, oldest first, as long as its peer may not have acknowledged them,
// with the bytes they hold. The byte total is kept as nodes join and leave the sent list, so that
// the acknowledgement check of a pass costs the same however many a dead peer leaves there.
struct NetQueue {
  NetQueueNode* head;
  NetQueueNode* tail;
  int32_t count;
  NetQueueNode* sent_head;
  NetQueueNode* sent_tail;
  int64_t sent_bytes;
};
// A node with room for data_size bytes of data (zeroed fields, data not cleared), added at the end
// of the queue, or null when no memory is left.
NetQueueNode* NetQueue_Append(NetQueue* queue, size_t data_size);
// Takes the node out of the queue and frees it with its data.
void NetQueue_Unlink(NetQueue* queue, NetQueueNode* node);
// After a connection ended: a command or frame it took only part of goes again whole on the next
// one, since the server drops what a connection left unfinished.
void NetQueue_Rewind(NetQueue* queue);
// The head node went whole into the current connection: it waits among the sent ones until the
// peer has acknowledged it.
void NetQueue_Sent(NetQueue* queue);
// The current connection still holds `unacknowledged` bytes the peer has not acknowledged (the
// last ones it took): the sent nodes before them are let go.
void NetQueue_Acknowledged(NetQueue* queue, int32_t unacknowledged);
// The connection ended holding `unacknowledged` bytes: every node they belong to, one the peer
// acknowledged only part of included, goes back to the front of the queue whole and in its order,
// ahead of newer ones; the others are let go. A command taken in part goes again whole. Returns how
// many sent nodes went back; `what` names them in the log line ("commands", "frames").
int32_t NetQueue_GiveBack(NetQueue* queue, int32_t unacknowledged, const char* what);
// Lets go of the sent nodes without sending them again.
void NetQueue_ForgetSent(NetQueue* queue);

// A socket that is "none" is -1 throughout.
constexpr int32_t NET_NO_SOCKET = -1;

int32_t Net_Startup();
int32_t Net_Init();
// Starts a TCP connection to host:port without waiting for it: the socket being connected
// (non-blocking until Net_ConnectStep has it connected), or NET_NO_SOCKET when it cannot even be
// started. A host name is not looked up here: the address comes from the lookup both channels
// share (core/net_lookup.h), and while the name has none no attempt is made (nothing logged).
int32_t create_inet_connection(const char* host, int32_t port);

// A connection being made to the server over several passes, so that a server that answers no
// connection attempt never holds up a pass: the step that starts an attempt waits at most
// NET_CONNECT_STEP_MS for it (a server that answers at all has answered by then), later steps only
// look, and an attempt not connected NET_CONNECT_GIVE_UP_MS after it began is given up as failed;
// the next step starts a new one. A pass thus waits at most one step per channel, and only in the
// pass that starts an attempt.
constexpr int32_t NET_CONNECT_STEP_MS = 20;
// A server host that vanishes (a power cut, a pulled cable, a restart) closes nothing: without a
// check, an idle connection to it looks open for ever, and data written into it is retried by the
// kernel for about 15 minutes before the send fails. Each server connection is therefore probed
// after 3 s without traffic, once a second, under a user time-out of 5 s. The time-out decides
// both ways: data the peer has not acknowledged within 5 s ends the connection, and so do probes
// still unanswered 5 s after the peer was last heard from (the kernel then gives up at the next
// probe without waiting for the probe count, which holds only where the time-out could not be
// set). An idle connection to a vanished host is thus found dead after about 5 s, as a busy one
// is. A live server is dropped alike when it reads nothing for 5 s while data waits for it: once
// its receive window has stayed shut that long, the kernel ends the connection. Either way the
// connection ends as on a receive error, and what the peer had not acknowledged goes again on the
// next one.
constexpr int32_t NET_KEEPALIVE_IDLE_S = 3;
constexpr int32_t NET_KEEPALIVE_INTERVAL_S = 1;
constexpr int32_t NET_KEEPALIVE_PROBES = 3;
constexpr uint32_t NET_USER_TIMEOUT_MS = 5000;
constexpr uint32_t NET_CONNECT_GIVE_UP_MS = 2000;
struct NetConnectAttempt {
  int32_t socket;   // being connected, NET_NO_SOCKET when no attempt is under way
  uint32_t started; // Clock_Ticks() when it began
};
// Lets an attempt under way go without a word (the channel is opened anew).
void Net_DropAttempt(NetConnectAttempt* attempt);
// One step: the connected socket, or NET_NO_SOCKET while there is none yet. The socket stays
// non-blocking: a server that takes no more bytes leaves them queued instead of stopping the pass.
int32_t Net_ConnectStep(NetConnectAttempt* attempt, const char* host, int32_t port);
// The command line's port P (the binary channel; the text channel takes P + 1), or -1 with a log
// line when the text is no port.
int32_t Net_ServerPort();

// Text channel (host, port + 1): one command line per queued node, value lines back.
constexpr int32_t NET_LINE_SIZE = 1024;        // a command with its "\n" and terminator
constexpr int32_t NET_SEND_LINES_PER_PASS = 33;
constexpr int32_t NET_RECEIVE_LINES_PER_PASS = 129;
constexpr int32_t NET_RECEIVE_BUFFER = 404;    // characters held while a line is incomplete
int32_t Net_SendCommand(const char* text);
int32_t Net_SendCommandF(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As Net_SendCommand; the log and the macro recorder see "<word> <path>#****".
int32_t Net_SendCommandSecret(const char* text);
NetQueueNode* Net_NewTextNode(size_t data_size);
int32_t send_client_command();
const char* Net_ReceiveCommand();
int32_t net_read(char* buffer, int32_t size);
int32_t NetPoll();
int32_t Net_TextQueueCount();
int32_t Net_TextSocket();

// Binary channel (host, port): frames of u16 length (n + 7), u8 command, u32 argument, n data bytes,
// u16 0xFFFF, little-endian.
constexpr int32_t NET_BIN_MAX_DATA = 1024;
constexpr int32_t NET_BIN_RECEIVE_BUFFER = 8192;
constexpr int32_t NET_BIN_FRAMES_PER_PASS = 257;
constexpr uint8_t NET_BIN_TIMELINE_COMMAND = 0x84;
// Opens the binary channel and empties its receive count (part of Net_Init).
int32_t Net_InitBinary();
int32_t Net_SendBinCommand(uint8_t command, uint32_t argument, const void* data, int32_t n);
NetQueueNode* Net_NewBinNode(size_t data_size);
int32_t send_client_bincommand();
// The next whole received frame (valid until the next call), or null.
const uint8_t* Net_ReceiveBinCommand();
int32_t net_read_bin(char* buffer, int32_t size);
int32_t Net_PollBinary();
int32_t Net_BinQueueCount();
int32_t Net_BinarySocket();

// Readiness bookkeeping of one channel: up to 64 sockets and the highest of them.
constexpr int32_t NET_SOCKET_SET_SIZE = 64;
struct NetSocketSet {
  int32_t sockets[NET_SOCKET_SET_SIZE];
  int32_t count;
  int32_t highest;
};
void NetSocketSet_Add(NetSocketSet* set, int32_t socket);
void NetSocketSet_Remove(NetSocketSet* set, int32_t socket);
// True when the socket has something to read now, its end or an error included (no wait). The
// pass's poll answers for a socket it found with nothing (see Net_PollPassSockets).
bool Net_SocketReadable(int32_t socket);
// 1 when the socket is in the set and readable now (no wait), else 0.
int32_t NetSocketSet_Readable(const NetSocketSet* set, int32_t socket);
void Net_CloseSocket(int32_t* socket, NetSocketSet* set);
// The pass asks once, in one poll, whether its sockets hold anything; a socket found with nothing
// then answers its channel's next readiness check without a poll of its own. Each such answer is
// used once, so a wait loop inside the pass polls for itself. Called with no sockets, it forgets
// what it found.
constexpr int32_t NET_PASS_SOCKETS = 3;
void Net_PollPassSockets(const int32_t* sockets, int32_t count);
// True when this pass's poll found nothing on the socket (the answer is then used up).
bool Net_TakePassQuiet(int32_t socket);
// Lets go of a channel's socket and connect attempt and forgets a stalled send. The queue goes back
// to be sent whole on the next connection, or is emptied (its blocks handed back) when a restart
// begins the program's state anew.
void Net_LetGoChannel(int32_t* socket, NetSocketSet* set, NetConnectAttempt* attempt, int32_t* stalled,
                      NetQueue* queue, bool empty_queue);
// What a channel's socket holds now, without waiting: the bytes read, 0 when nothing is there, -1
// without a socket. A failed read or the server's close is logged and closes the socket (-1, 0);
// what the connection had not had acknowledged goes back into the channel's queue first.
int32_t Net_ReadSocket(int32_t* socket, NetSocketSet* set, NetQueue* queue, const char* what, char* buffer,
                       int32_t size);
// The bytes the socket's peer has not acknowledged yet (sent or still waiting in the kernel), or 0
// when the socket cannot say.
int32_t Net_Unacknowledged(int32_t socket);
// Lets go of the sent nodes the peer has acknowledged on this socket.
void Net_TakeAcknowledged(int32_t socket, NetQueue* queue);
// Sends what is left of the node (one send call) on a channel's socket: 1 when all of it has gone,
// 0 when part of it has, -1 after a send error; the node then waits at the head of its queue, the
// rest to go first. A server that takes nothing more for now counts as a send error, logged once
// until a send goes through again (*stalled). log_sent logs what was handed over; with_errno adds
// the system's error number to the error line.
int32_t Net_SendNode(int32_t socket, NetQueueNode* node, int32_t* stalled, bool with_errno,
                     void (*log_sent)(const NetQueueNode* node));
