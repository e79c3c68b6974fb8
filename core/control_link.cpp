// The control link: state lines to the launcher, and its close, caption, alive and jump messages.
#include "core/control_link.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/app.h"
#include "core/log.h"
#include "core/net.h"
#include "core/run_state.h"
#include "core/pages.h"
#include "core/text.h"

char CtlPanelId[CTL_PANEL_ID_SIZE] = "";
char CtlCaptionA[CTL_CAPTION_PART_SIZE] = "";
char CtlCaptionB[CTL_CAPTION_PART_SIZE] = "";

namespace {

constexpr int32_t kLogCategory = 15;
constexpr const char* kIconCaption = "GUI";
constexpr size_t kCaptionTextOffset = 8;  // "Connect#" and "TopMenu#"

int32_t g_port = CTL_LAUNCHER_PORT;
int32_t g_socket = NET_NO_SOCKET;
char g_receive[CTL_BUFFER_SIZE];  // received text not yet taken as messages
int32_t g_held = 0;
// 1 while the rest of a message that overflowed the buffer is dropped: up to its line end, or up
// to where the launcher stopped sending it.
bool g_skipping = false;
char g_message[CTL_BUFFER_SIZE];
char g_send[CTL_BUFFER_SIZE];

void SetCaption() {
  char caption[2 * CTL_CAPTION_PART_SIZE + 2];
  std::snprintf(caption, sizeof caption, "%s@%s", CtlCaptionA, CtlCaptionB);
  SDL_WM_SetCaption(caption, kIconCaption);
}

bool StartsWith(const char* text, const char* word) {
  return std::strncmp(text, word, std::strlen(word)) == 0;
}

// The text after "Connect#" / "TopMenu#", or "" for a message that ends before it.
const char* AfterWord(const char* message) {
  return std::strlen(message) > kCaptionTextOffset ? message + kCaptionTextOffset : "";
}

// Takes the first whole message out of the held text, or null when none is complete. The link is
// a stream: one receive may hold two messages or part of one, so a message ends at its line end,
// not at the end of a receive (an Alive joined to a TopMenu would otherwise lose the TopMenu).
const char* TakeMessage() {
  void* found = std::memchr(g_receive, '\n', static_cast<size_t>(g_held));
  if (!found) return nullptr;
  int32_t end = static_cast<int32_t>(static_cast<char*>(found) - g_receive);
  int32_t n = end;
  if (n > 0 && g_receive[n - 1] == '\r') --n;
  std::memcpy(g_message, g_receive, static_cast<size_t>(n));
  g_message[n] = '\0';
  g_held -= end + 1;
  std::memmove(g_receive, g_receive + end + 1, static_cast<size_t>(g_held));
  return g_message;
}

bool Readable() { return Net_SocketReadable(g_socket); }

// Drops the held rest of an overflowed message; what follows its line end starts a new message.
void DropFragmentRest() {
  void* found = std::memchr(g_receive, '\n', static_cast<size_t>(g_held));
  if (!found) {
    g_held = 0;
    if (!Readable()) g_skipping = false;  // the launcher stopped inside the message: it ends here
    return;
  }
  const int32_t end = static_cast<int32_t>(static_cast<char*>(found) - g_receive) + 1;
  g_held -= end;
  std::memmove(g_receive, g_receive + end, static_cast<size_t>(g_held));
  g_skipping = false;
}

}  // namespace

int32_t Ctl_LauncherPort() { return g_port; }
void Ctl_SetLauncherPort(int32_t port) { g_port = port > 0 ? port : CTL_LAUNCHER_PORT; }
int32_t Ctl_Socket() { return g_socket; }

int32_t Ctl_Connect(const char* host, int32_t port) {
  Net_Startup();
  Ctl_Close();
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd >= 0) {
    sockaddr_in local;
    std::memset(&local, 0, sizeof local);
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);

    sockaddr_in remote;
    std::memset(&remote, 0, sizeof remote);
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, host ? host : "", &remote.sin_addr) == 1 &&
        connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) {
      g_socket = fd;
    } else {
      close(fd);  // the program runs on without a launcher
    }
  }
  g_held = 0;
  g_skipping = false;
  CtlCaptionA[0] = '\0';
  CtlCaptionB[0] = '\0';
  Ctl_Send("connect");
  return 0;
}

int32_t Ctl_Close() {
  if (g_socket >= 0) close(g_socket);
  g_socket = NET_NO_SOCKET;
  g_held = 0;
  g_skipping = false;
  return 0;
}

namespace {
// A second start connects anew (the launcher's port, set before the start, stays).
void RestartControlLink() { Ctl_Close(); }
[[maybe_unused]] const bool kControlRestartRow = RunState_OnRestart(RestartControlLink);
}  // namespace

int32_t Ctl_Send(const char* word) {
  int n = std::snprintf(g_send, sizeof g_send, "%s:%d:%08x:%s\n", CtlPanelId, 0,
                        static_cast<unsigned>(CurrentPageId), word ? word : "");
  if (n < 0) return -1;
  if (n >= static_cast<int>(sizeof g_send)) n = static_cast<int>(sizeof g_send) - 1;
  if (g_socket < 0) return -1;
  return static_cast<int32_t>(send(g_socket, g_send, static_cast<size_t>(n), MSG_NOSIGNAL));
}

const char* Ctl_Receive() {
  if (const char* message = TakeMessage()) return message;
  if (g_socket < 0 || !Readable()) return nullptr;
  ssize_t got = recv(g_socket, g_receive + g_held, static_cast<size_t>(CTL_BUFFER_SIZE - 1 - g_held), 0);
  if (got <= 0) {
    // The launcher has gone; the link is never made again.
    if (g_socket >= 0) close(g_socket);
    g_socket = NET_NO_SOCKET;
    return nullptr;
  }
  g_held += static_cast<int32_t>(got);
  if (g_skipping) DropFragmentRest();
  if (const char* message = TakeMessage()) return message;
  if (g_held >= CTL_BUFFER_SIZE - 1) {
    Log(5, kLogCategory, "Ctl_Receive: message without line end dropped at the buffer's limit (%d bytes)",
        g_held);
    g_held = 0;
    g_skipping = Readable();
  }
  return nullptr;
}

int32_t Ctl_HandleLine(const char* message) {
  if (!message) return 0;
  if (StartsWith(message, "ClosePanel")) {
    Ctl_Close();
    App_Exit(0);
    return 1;
  }
  if (StartsWith(message, "Connect")) {
    char text[CTL_CAPTION_PART_SIZE];
    SafeStrCopy(text, AfterWord(message), sizeof text);
    if (char* at = std::strchr(text, '@')) {
      *at = '\0';
      SafeStrCopy(CtlCaptionA, text, sizeof CtlCaptionA);
      SafeStrCopy(CtlCaptionB, at + 1, sizeof CtlCaptionB);
    }
    SetCaption();
    return 1;
  }
  if (StartsWith(message, "Alive")) {
    Ctl_Send("alive");
    return 1;
  }
  if (StartsWith(message, "TopMenu")) {
    if (std::strlen(message) > kCaptionTextOffset) {
      SafeStrCopy(CtlCaptionA, AfterWord(message), sizeof CtlCaptionA);
      SetCaption();
    }
    return 0;
  }
  return 0;
}
