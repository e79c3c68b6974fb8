// The scripted menu server and launcher: TCP listeners on 127.0.0.1, one serving thread per port.
#include "tests/support/scripted_peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "tests/support/file_service.h"

namespace {

constexpr int kSendWaitMs = 2000;       // how long a write waits for a connection to appear
constexpr size_t kFrameHeader = 7;      // length field, command, argument
constexpr uint16_t kFrameEnd = 0xFFFF;

constexpr int kBacklog = 16;

// A socket bound to 127.0.0.1:port (0: a free one), listening or not: one bound and never listened
// on refuses every connection to its port.
int BindOn(int port, bool listening) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (listening && listen(fd, kBacklog) != 0)) {
    close(fd);
    return -1;
  }
  return fd;
}

int ListenOn(int port) { return BindOn(port, true); }

int BoundPort(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
  return ntohs(a.sin_port);
}

// Two sockets on P and P + 1, listening or not. The kernel picks a free P; P + 1 may be taken, so
// try again.
bool BindPair(int port, bool listening, int* first, int* second) {
  if (port != 0) {
    *first = BindOn(port, listening);
    *second = *first >= 0 && port < 65535 ? BindOn(port + 1, listening) : -1;
  } else {
    for (int attempt = 0; attempt < 500; ++attempt) {
      *first = BindOn(0, listening);
      if (*first < 0) break;
      int p = BoundPort(*first);
      *second = p > 0 && p < 65535 ? BindOn(p + 1, listening) : -1;
      if (*second >= 0) return true;
      close(*first);
      *first = -1;
    }
  }
  if (*first >= 0 && *second >= 0) return true;
  if (*first >= 0) close(*first);
  if (*second >= 0) close(*second);
  *first = *second = -1;
  return false;
}

bool ListenOnPair(int port, int* first, int* second) { return BindPair(port, true, first, second); }

uint16_t U16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

uint32_t U32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", v);
  return buf;
}

// One listening port with at most one live connection. Everything but the poll itself runs under
// the owning peer's mutex, so the recorders and the scripted answers see one consistent state.
struct Channel {
  std::string name;
  int listen_fd = -1;
  int wake_fd = -1;
  int conn_fd = -1;        // closed only by the serving thread, so its poll never sees a reused fd
  bool conn_open = false;  // false once closed by either side; the thread then closes conn_fd
  int connections = 0;
  bool silent = false;     // connection attempts neither complete nor fail (see SetSilent)
  bool one_at_a_time = false;  // a connection made while one is open is closed at once
  int filler_fd = -1;      // the connection that keeps the listener's queue full while silent
  bool holding = false;    // connections are left waiting in the listener's queue (SetHolding)
  bool take_held = false;  // the waiting connection is to be taken and closed gracefully
  bool reading_held = false;  // the connection is left unread until holding ends
  bool close_at_once = false;  // each accepted connection is closed straight away
  std::string out;         // bytes waiting for the socket (or for the next connection)
  std::thread thread;
  std::function<void(const char*, size_t)> on_receive;  // called with the lock held
  std::function<void()> on_connect;                     // called with the lock held
};

class Core {
 public:
  mutable std::mutex mu;
  mutable std::condition_variable cv;
  std::function<void(const std::string&)> trace;

  void Trace(const std::string& note) {
    if (trace) trace(note);
  }

  void Start(Channel& ch, int listen_fd) {
    ch.listen_fd = listen_fd;
    ch.wake_fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    ch.thread = std::thread([this, &ch] { Serve(ch); });
  }

  void Stop(Channel& ch) {
    {
      std::lock_guard<std::mutex> lock(mu);
      stop_ = true;
    }
    Wake(ch);
    if (ch.thread.joinable()) ch.thread.join();
    if (ch.listen_fd >= 0) close(ch.listen_fd);
    if (ch.wake_fd >= 0) close(ch.wake_fd);
    if (ch.filler_fd >= 0) close(ch.filler_fd);
    ch.filler_fd = -1;
    ch.listen_fd = ch.wake_fd = -1;
  }

  void Write(Channel& ch, const std::string& bytes) {
    std::unique_lock<std::mutex> lock(mu);
    cv.wait_for(lock, std::chrono::milliseconds(kSendWaitMs), [&] { return ch.conn_open || stop_; });
    WriteLocked(ch, bytes);
  }

  // Queues bytes and writes what the socket takes now; the serving thread writes the rest.
  void WriteLocked(Channel& ch, const std::string& bytes) {
    ch.out += bytes;
    Flush(ch);
    if (!ch.out.empty()) Wake(ch);
  }

  void CloseConnection(Channel& ch, const char* why) {
    {
      std::lock_guard<std::mutex> lock(mu);
      if (!ch.conn_open) return;
      CloseLocked(ch, why);
    }
    Wake(ch);
  }

  // Silent: the listener stops accepting and its queue is kept full by one connection of our own
  // (a backlog of 0 holds one), so the kernel drops every further attempt unanswered: no accept,
  // no refusal. Open connections stay as they are.
  void SetSilent(Channel& ch, bool on) {
    {
      std::lock_guard<std::mutex> lock(mu);
      if (ch.silent == on) return;
      ch.silent = on;
      if (on) {
        listen(ch.listen_fd, 0);
        ch.filler_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(BoundPort(ch.listen_fd)));
        if (connect(ch.filler_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
          std::fprintf(stderr, "scripted peer: cannot fill the queue of %s: %s\n", ch.name.c_str(),
                       std::strerror(errno));
        Trace(ch.name + ": silent");
      } else {
        // The filler is first in the queue: take it out before the program's attempts.
        int filler = accept4(ch.listen_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (filler >= 0) close(filler);
        if (ch.filler_fd >= 0) close(ch.filler_fd);
        ch.filler_fd = -1;
        listen(ch.listen_fd, kBacklog);
        Trace(ch.name + ": answering again");
      }
    }
    Wake(ch);
  }

  // Holding: the listener takes no connection out of its queue, where the kernel has completed them.
  void SetHolding(Channel& ch, bool on) {
    {
      std::lock_guard<std::mutex> lock(mu);
      ch.holding = on;
      if (!on) ch.reading_held = false;
      Trace(ch.name + (on ? ": holding connections" : ": accepting again"));
    }
    Wake(ch);
  }

  // Takes the connections waiting in the listener's queue and resets each: they were never accepted.
  // What the kernel had taken on them (and acknowledged) is appended to `taken` when given.
  int ResetHeld(Channel& ch, std::string* taken) {
    std::lock_guard<std::mutex> lock(mu);
    int n = 0;
    for (pollfd p = {ch.listen_fd, POLLIN, 0}; poll(&p, 1, 0) > 0; ++n) {
      const int fd = accept4(ch.listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) break;
      // Looked at, not read: reading would open the window, and the program's kernel would hand
      // over what it still held before the reset.
      int queued = 0;
      if (taken && ioctl(fd, FIONREAD, &queued) == 0 && queued > 0) {
        std::string bytes(static_cast<size_t>(queued), '\0');
        const ssize_t got = recv(fd, &bytes[0], bytes.size(), MSG_PEEK | MSG_DONTWAIT);
        if (got > 0) taken->append(bytes, 0, static_cast<size_t>(got));
      }
      linger reset = {1, 0};
      setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      close(fd);
    }
    Trace(ch.name + ": " + std::to_string(n) + " waiting connections reset");
    return n;
  }

  // Has the serving thread take the connection waiting in the listener's queue and close it
  // gracefully (see Serve); true once it has, false when none was waiting within timeout_ms.
  bool TakeHeldGracefully(Channel& ch, int timeout_ms) {
    {
      std::lock_guard<std::mutex> lock(mu);
      ch.take_held = true;
    }
    Wake(ch);
    std::unique_lock<std::mutex> lock(mu);
    const bool taken = cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return !ch.take_held; });
    ch.take_held = false;
    return taken;
  }

  // The receive buffer of the connections the listener completes from now on.
  void SetReceiveBuffer(Channel& ch, int bytes) {
    std::lock_guard<std::mutex> lock(mu);
    if (setsockopt(ch.listen_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) != 0)
      std::fprintf(stderr, "scripted peer: cannot set the receive buffer of %s: %s\n", ch.name.c_str(),
                   std::strerror(errno));
  }

  // Resets the current connection: our side is gone at once, with what it held unread.
  void ResetConnection(Channel& ch) {
    {
      std::lock_guard<std::mutex> lock(mu);
      if (!ch.conn_open) return;
      linger reset = {1, 0};
      setsockopt(ch.conn_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
      ch.conn_open = false;
      ch.out.clear();
      Trace(ch.name + ": connection reset");
      cv.notify_all();
    }
    Wake(ch);  // the serving thread closes it
  }

  void SetCloseAtOnce(Channel& ch, bool on) {
    std::lock_guard<std::mutex> lock(mu);
    ch.close_at_once = on;
  }

  // Nothing waits in the connection to be read: the serving thread reads under the lock, so with
  // the lock held all that was read is in the record. The thread is woken for each receive.
  static bool Taken(const Channel& ch) {
    int unread = 0;
    return !ch.conn_open || (ioctl(ch.conn_fd, FIONREAD, &unread) == 0 && unread == 0);
  }

  template <class Pred>
  bool WaitFor(int timeout_ms, Pred pred) const {
    std::unique_lock<std::mutex> lock(mu);
    return cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), pred);
  }

 private:
  bool stop_ = false;

  void Wake(Channel& ch) {
    uint64_t one = 1;
    if (ch.wake_fd >= 0 && write(ch.wake_fd, &one, sizeof one) < 0) {
      // The counter can only overflow after billions of wakes; a lost wake is then harmless.
    }
  }

  void CloseLocked(Channel& ch, const char* why) {
    shutdown(ch.conn_fd, SHUT_RDWR);
    ch.conn_open = false;
    ch.out.clear();
    Trace(ch.name + ": connection closed (" + why + ")");
    cv.notify_all();
  }

  void Flush(Channel& ch) {
    while (ch.conn_open && !ch.out.empty()) {
      ssize_t n = send(ch.conn_fd, ch.out.data(), ch.out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n > 0) {
        ch.out.erase(0, static_cast<size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;
      } else {
        CloseLocked(ch, std::strerror(errno));
        return;
      }
    }
  }

  // Reads what the connection holds; false once it has ended.
  bool ReadLocked(Channel& ch, int fd) {
    char buf[4096];
    for (;;) {
      ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n > 0) {
        ch.on_receive(buf, static_cast<size_t>(n));
        cv.notify_all();
        if (static_cast<size_t>(n) < sizeof buf) return true;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return true;
      } else {
        return false;
      }
    }
  }

  void Serve(Channel& ch) {
    for (;;) {
      int conn;
      int listen_fd;
      bool want_out;
      {
        std::lock_guard<std::mutex> lock(mu);
        if (stop_) break;
        if (ch.conn_fd >= 0 && !ch.conn_open) {
          close(ch.conn_fd);
          ch.conn_fd = -1;
        }
        conn = ch.conn_fd;
        // poll skips a negative descriptor
        listen_fd = ch.silent || (ch.holding && !ch.take_held) ? -1 : ch.listen_fd;
        want_out = !ch.out.empty();
        if (ch.reading_held) conn = -1;
      }
      pollfd fds[3] = {{ch.wake_fd, POLLIN, 0}, {listen_fd, POLLIN, 0}, {conn, 0, 0}};
      nfds_t count = 2;
      if (conn >= 0) {
        fds[2].events = static_cast<short>(POLLIN | (want_out ? POLLOUT : 0));
        count = 3;
      }
      if (poll(fds, count, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[0].revents & POLLIN) {
        uint64_t v;
        if (read(ch.wake_fd, &v, sizeof v) < 0) {
          // Nothing to do: the wake only ends the poll.
        }
      }
      std::lock_guard<std::mutex> lock(mu);
      if (conn >= 0 && ch.conn_open && fds[2].revents) {
        if ((fds[2].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadLocked(ch, conn))
          CloseLocked(ch, "by the peer");
        if (fds[2].revents & POLLOUT) Flush(ch);
      }
      if ((fds[1].revents & POLLIN) && !ch.silent && (!ch.holding || ch.take_held)) {
        int fd = accept4(ch.listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        if (ch.close_at_once) {
          close(fd);
          ch.connections++;
          Trace(ch.name + ": connection " + std::to_string(ch.connections) + " closed at once");
          cv.notify_all();
          continue;
        }
        // A new connection while the old one seems open: keep what the old one still holds, and
        // see whether it has ended meanwhile.
        if (ch.conn_open && !ReadLocked(ch, ch.conn_fd)) CloseLocked(ch, "by the peer");
        if (ch.conn_open && ch.one_at_a_time) {
          close(fd);
          Trace(ch.name + ": a second connection turned away (one panel at a time)");
          continue;
        }
        if (ch.conn_fd >= 0) {
          // The program opened a new connection without our seeing the old one end: take it.
          if (ch.conn_open) CloseLocked(ch, "replaced");
          close(ch.conn_fd);
        }
        std::string pending;
        pending.swap(ch.out);  // bytes written while no connection was there go to this one
        ch.conn_fd = fd;
        ch.conn_open = true;
        ch.connections++;
        if (ch.on_connect) ch.on_connect();
        Trace(ch.name + ": connected (" + std::to_string(ch.connections) + ")");
        if (!pending.empty()) WriteLocked(ch, pending);
        if (ch.take_held) {
          // A server ends its side gracefully (a FIN) and reads on to the peer's close; here what
          // the kernel took waits unread until holding ends, so the window stays as it was.
          ch.take_held = false;
          shutdown(fd, SHUT_WR);
          ch.reading_held = true;
          Trace(ch.name + ": waiting connection taken and closed gracefully");
        }
        cv.notify_all();
      }
    }
    std::lock_guard<std::mutex> lock(mu);
    if (ch.conn_fd >= 0) close(ch.conn_fd);
    ch.conn_fd = -1;
    ch.conn_open = false;
  }
};

// Cuts "\n"-ended lines from a connection's bytes; the rest waits for more.
void TakeLines(std::string& pending, const char* data, size_t n,
               const std::function<void(const std::string&)>& on_line) {
  pending.append(data, n);
  size_t start = 0;
  for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
    on_line(pending.substr(start, end - start));
  pending.erase(0, start);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menu server

struct ScriptedMenuServer::Impl {
  Core core;
  Channel binary;
  Channel text;
  int port = 0;

  std::vector<std::string> lines;
  std::string text_bytes;
  std::string text_pending;
  std::vector<BinaryFrame> frames;
  std::string binary_bytes;
  std::string binary_pending;
  int malformed = 0;
  std::map<std::string, std::vector<std::string>> seed;  // the values of a path, answered in order
  PutEcho echo_puts = PutEcho::kNone;
  std::unique_ptr<FileService> files;
  std::thread file_timer;  // sends the file service's delayed results
  bool stopping = false;

  void Answer(const std::string& value_line) {
    core.Trace("text -> " + value_line);
    core.WriteLocked(text, value_line + "\n");
  }

  void RunFileTimer() {
    std::unique_lock<std::mutex> lock(core.mu);
    while (!stopping) {
      files->Tick(FileService::Clock::now());
      FileService::Clock::time_point due;
      if (files->NextDue(&due)) core.cv.wait_until(lock, due);
      else core.cv.wait(lock);
    }
  }

  void OnLine(const std::string& line) {
    lines.push_back(line);
    core.Trace("text <- " + line);
    if (files && files->Handle(line)) return;
    auto answer = [&](const std::string& value_line) { Answer(value_line); };
    for (const char* word : {"read ", "add "}) {
      size_t len = std::strlen(word);
      if (line.compare(0, len, word) == 0) {
        auto it = seed.find(line.substr(len));
        if (it != seed.end())
          for (const std::string& value : it->second) answer(it->first + "#" + value);
        return;
      }
    }
    if (echo_puts != PutEcho::kNone && line.compare(0, 4, "put ") == 0) {
      std::string item = line.substr(4);
      size_t hash = item.find('#');
      std::vector<std::string> value = {hash == std::string::npos ? std::string() : item.substr(hash + 1)};
      auto stored = seed.find(item.substr(0, hash));
      const bool changed = stored == seed.end() || stored->second != value;
      if (changed) seed[item.substr(0, hash)] = std::move(value);
      if (changed || echo_puts == PutEcho::kEvery) answer(item);
    }
  }

  void OnBinary(const char* data, size_t n) {
    binary_bytes.append(data, n);
    binary_pending.append(data, n);
    size_t at = 0;
    while (binary_pending.size() - at >= 2) {
      size_t length = U16(binary_pending, at);
      if (binary_pending.size() - at < length + 2) break;
      if (length < kFrameHeader || U16(binary_pending, at + length) != kFrameEnd) {
        malformed++;
        core.Trace("binary <- malformed frame, length " + std::to_string(length));
      } else {
        BinaryFrame f;
        f.command = static_cast<uint8_t>(binary_pending[at + 2]);
        f.argument = U32(binary_pending, at + 3);
        f.data = binary_pending.substr(at + kFrameHeader, length - kFrameHeader);
        core.Trace("binary <- command " + std::to_string(f.command) + ", argument " +
                   Hex(f.argument) + ", " + std::to_string(f.data.size()) + " data bytes");
        frames.push_back(std::move(f));
      }
      at += length + 2;
    }
    binary_pending.erase(0, at);
  }
};

ScriptedMenuServer::ScriptedMenuServer() : ScriptedMenuServer(0) {}

ScriptedMenuServer::ScriptedMenuServer(int port) : impl_(new Impl) {
  Impl& m = *impl_;
  m.binary.name = "binary";
  m.text.name = "text";
  m.text.on_receive = [&m](const char* d, size_t n) {
    m.text_bytes.append(d, n);
    TakeLines(m.text_pending, d, n, [&m](const std::string& line) { m.OnLine(line); });
  };
  m.text.on_connect = [&m] { m.text_pending.clear(); };
  m.binary.on_receive = [&m](const char* d, size_t n) { m.OnBinary(d, n); };
  m.binary.on_connect = [&m] { m.binary_pending.clear(); };
  int bin_fd, text_fd;
  if (!ListenOnPair(port, &bin_fd, &text_fd)) {
    std::fprintf(stderr, "scripted menu server: cannot listen on 127.0.0.1 ports %d and %d: %s\n",
                 port, port + 1, std::strerror(errno));
    return;
  }
  m.port = BoundPort(bin_fd);
  m.core.Start(m.binary, bin_fd);
  m.core.Start(m.text, text_fd);
}

ScriptedMenuServer::~ScriptedMenuServer() {
  if (impl_->file_timer.joinable()) {
    {
      std::lock_guard<std::mutex> lock(impl_->core.mu);
      impl_->stopping = true;
    }
    impl_->core.cv.notify_all();
    impl_->file_timer.join();
  }
  if (impl_->port == 0) return;
  impl_->core.Stop(impl_->text);
  impl_->core.Stop(impl_->binary);
}

int ScriptedMenuServer::Port() const { return impl_->port; }
bool ScriptedMenuServer::Listening() const { return impl_->port != 0; }

std::vector<std::string> ScriptedMenuServer::Lines() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->lines;
}

std::string ScriptedMenuServer::TextBytes() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->text_bytes;
}

static bool HasLine(const std::vector<std::string>& lines, const std::string& line, bool prefix) {
  for (const auto& l : lines)
    if (prefix ? l.compare(0, line.size(), line) == 0 : l == line) return true;
  return false;
}

bool ScriptedMenuServer::WaitForLine(const std::string& line, int timeout_ms, bool prefix) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return HasLine(impl_->lines, line, prefix); });
}

bool ScriptedMenuServer::WaitUntilTextTaken(int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return Core::Taken(impl_->text); });
}

bool ScriptedMenuServer::WaitUntilBinaryTaken(int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return Core::Taken(impl_->binary); });
}

bool ScriptedMenuServer::WaitForLineCount(size_t count, int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return impl_->lines.size() >= count; });
}

void ScriptedMenuServer::ClearLines() {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  impl_->lines.clear();
  impl_->text_bytes.clear();
}

std::vector<BinaryFrame> ScriptedMenuServer::Frames() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->frames;
}

std::string ScriptedMenuServer::BinaryBytes() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->binary_bytes;
}

bool ScriptedMenuServer::WaitForBinaryBytes(size_t count, int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return impl_->binary_bytes.size() >= count; });
}

bool ScriptedMenuServer::WaitForFrameCount(size_t count, int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return impl_->frames.size() >= count; });
}

int ScriptedMenuServer::MalformedFrames() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->malformed;
}

void ScriptedMenuServer::SendText(const std::string& bytes) {
  impl_->core.Write(impl_->text, bytes);
}

void ScriptedMenuServer::SendBinary(const std::string& bytes) {
  impl_->core.Write(impl_->binary, bytes);
}

std::string ScriptedMenuServer::Frame(uint8_t command, uint32_t argument, const std::string& data) {
  size_t length = data.size() + kFrameHeader;
  std::string f;
  f += static_cast<char>(length & 0xFF);
  f += static_cast<char>(length >> 8 & 0xFF);
  f += static_cast<char>(command);
  for (int i = 0; i < 4; ++i) f += static_cast<char>(argument >> (8 * i) & 0xFF);
  f += data;
  f += static_cast<char>(kFrameEnd & 0xFF);
  f += static_cast<char>(kFrameEnd >> 8);
  return f;
}

void ScriptedMenuServer::SetSilent(bool on) {
  impl_->core.SetSilent(impl_->binary, on);
  impl_->core.SetSilent(impl_->text, on);
}

void ScriptedMenuServer::SetHolding(bool on) {
  impl_->core.SetHolding(impl_->binary, on);
  impl_->core.SetHolding(impl_->text, on);
}

int ScriptedMenuServer::ResetHeld(std::string* text_taken, std::string* binary_taken) {
  return impl_->core.ResetHeld(impl_->binary, binary_taken) + impl_->core.ResetHeld(impl_->text, text_taken);
}

void ScriptedMenuServer::SetReceiveBuffer(int bytes) {
  impl_->core.SetReceiveBuffer(impl_->binary, bytes);
  impl_->core.SetReceiveBuffer(impl_->text, bytes);
}

int ScriptedMenuServer::CloseHeldGracefully() {
  return impl_->core.TakeHeldGracefully(impl_->binary, kWaitLimitMs) +
         impl_->core.TakeHeldGracefully(impl_->text, kWaitLimitMs);
}

void ScriptedMenuServer::ResetConnections() {
  impl_->core.ResetConnection(impl_->text);
  impl_->core.ResetConnection(impl_->binary);
}

void ScriptedMenuServer::SetCloseAtOnce(bool on) {
  impl_->core.SetCloseAtOnce(impl_->binary, on);
  impl_->core.SetCloseAtOnce(impl_->text, on);
}

void ScriptedMenuServer::CloseText() { impl_->core.CloseConnection(impl_->text, "by the server"); }
void ScriptedMenuServer::CloseBinary() {
  impl_->core.CloseConnection(impl_->binary, "by the server");
}

int ScriptedMenuServer::TextConnections() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->text.connections;
}

int ScriptedMenuServer::BinaryConnections() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->binary.connections;
}

bool ScriptedMenuServer::WaitForTextConnections(int count, int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return impl_->text.connections >= count; });
}

bool ScriptedMenuServer::WaitForBinaryConnections(int count, int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return impl_->binary.connections >= count; });
}

void ScriptedMenuServer::SetSeed(std::vector<std::pair<std::string, std::string>> values) {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  impl_->seed.clear();
  for (auto& v : values) impl_->seed[v.first].push_back(std::move(v.second));
}

void ScriptedMenuServer::SetEchoPuts(PutEcho echo) {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  impl_->echo_puts = echo;
}

std::vector<std::pair<std::string, std::string>> ScriptedMenuServer::ParseSeed(
    const std::string& text, std::vector<std::string>* faults) {
  std::vector<std::pair<std::string, std::string>> values;
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t hash = line.find('#');
    if (hash == std::string::npos)
      values.emplace_back(line, std::string());
    else
      values.emplace_back(line.substr(0, hash), line.substr(hash + 1));
    // (A line that begins with '#' is a comment, so every path has a character at least.)
    const char* why = hash == std::string::npos           ? "no '#' after the path"
                      : line.compare(0, 6, "LOCAL@") == 0 ? "a LOCAL@ path, which the panel drops"
                                                          : nullptr;
    if (why && faults) faults->push_back("line " + std::to_string(number) + ": " + why + ": " + line);
  }
  return values;
}

void ScriptedMenuServer::SetTrace(std::function<void(const std::string&)> trace) {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  impl_->core.trace = std::move(trace);
}

void ScriptedMenuServer::EnableFileService(const std::string& panel_root, const std::string& units_folder) {
  Impl& m = *impl_;
  {
    std::lock_guard<std::mutex> lock(m.core.mu);
    if (m.files) return;
    m.files.reset(new FileService(panel_root, units_folder, [&m](const std::string& line) { m.Answer(line); }));
  }
  m.file_timer = std::thread([&m] { m.RunFileTimer(); });
}

void ScriptedMenuServer::WithFileService(const std::function<void(FileService&)>& f) {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  if (impl_->files) f(*impl_->files);
  // A control may have made results due.
  impl_->core.cv.notify_all();
}

// ---------------------------------------------------------------------------------------------
// Launcher

struct ScriptedLauncher::Impl {
  Core core;
  Channel link;
  int port = 0;
  std::vector<std::string> lines;
  std::string bytes;
  std::string pending;
  int port_lock = -1;  // held while a fixed port is ours, so that test runs of other build folders wait
  std::string failure;
};

namespace {
// The fixed control-link port is one per machine: test runs of several build folders at once take
// turns on it through a lock file, held for the launcher's whole life (the program under test
// connects to whichever launcher owns the port). The lock, or -1 with *failure set when another
// launcher still holds it after wait_ms (or the file cannot be had).
int LockFixedPort(int port, int wait_ms, std::string* failure) {
  const std::string path = "/tmp/swmenu-launcher-" + std::to_string(port) + ".lock";
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    *failure = "cannot open the lock " + path + " of port " + std::to_string(port) + ": " + std::strerror(errno);
    return -1;
  }
  int error = 0;  // a failure other than another holder's lock
  const bool locked = WaitUntil(
      [&] {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) error = errno;
        return error != 0;
      },
      wait_ms);
  if (locked && error == 0) return fd;
  *failure = error != 0 ? "cannot take the lock " + path + ": " + std::strerror(error)
                        : "the lock " + path + " of port " + std::to_string(port) +
                              " is still held by another launcher (a test run or a menu server) after " +
                              std::to_string(wait_ms) + " ms";
  close(fd);
  return -1;
}
}  // namespace

ScriptedLauncher::ScriptedLauncher(int port, int lock_wait_ms) : impl_(new Impl) {
  Impl& m = *impl_;
  if (port != 0) {
    m.port_lock = LockFixedPort(port, lock_wait_ms, &m.failure);
    if (m.port_lock < 0) return;
  }
  m.link.name = "launcher";
  m.link.on_receive = [&m](const char* d, size_t n) {
    m.bytes.append(d, n);
    TakeLines(m.pending, d, n, [&m](const std::string& line) {
      m.lines.push_back(line);
      m.core.Trace("launcher <- " + line);
    });
  };
  m.link.on_connect = [&m] { m.pending.clear(); };
  int fd = ListenOn(port);
  int error = errno;
  if (fd < 0 && port != 0) {
    WaitUntil(
        [&] {
          fd = ListenOn(port);
          if (fd < 0) error = errno;
          return fd >= 0;
        },
        std::min(lock_wait_ms, kWaitLimitMs));
  }
  if (fd < 0) {
    m.failure = "cannot listen on 127.0.0.1 port " + std::to_string(port) + ": " + std::strerror(error);
    if (m.port_lock >= 0) close(m.port_lock);
    m.port_lock = -1;
    return;
  }
  m.port = BoundPort(fd);
  m.core.Start(m.link, fd);
}

ScriptedLauncher::~ScriptedLauncher() {
  if (impl_->port != 0) impl_->core.Stop(impl_->link);
  if (impl_->port_lock >= 0) close(impl_->port_lock);
}

int ScriptedLauncher::Port() const { return impl_->port; }
bool ScriptedLauncher::Listening() const { return impl_->port != 0; }
const std::string& ScriptedLauncher::Failure() const { return impl_->failure; }

void ScriptedLauncher::SetOnePanelAtATime(bool on) {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  impl_->link.one_at_a_time = on;
}

std::vector<std::string> ScriptedLauncher::Lines() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->lines;
}

std::string ScriptedLauncher::Bytes() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->bytes;
}

bool ScriptedLauncher::WaitForLine(const std::string& line, int timeout_ms, bool prefix) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return HasLine(impl_->lines, line, prefix); });
}

void ScriptedLauncher::Send(const std::string& bytes) { impl_->core.Write(impl_->link, bytes); }

void ScriptedLauncher::Close() { impl_->core.CloseConnection(impl_->link, "by the launcher"); }

int ScriptedLauncher::Connections() const {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  return impl_->link.connections;
}

bool ScriptedLauncher::WaitForConnections(int count, int timeout_ms) const {
  return impl_->core.WaitFor(timeout_ms, [&] { return impl_->link.connections >= count; });
}

void ScriptedLauncher::SetTrace(std::function<void(const std::string&)> trace) {
  std::lock_guard<std::mutex> lock(impl_->core.mu);
  impl_->core.trace = std::move(trace);
}

RefusingPorts::RefusingPorts() { BindPair(0, false, &first_, &second_); }

RefusingPorts::~RefusingPorts() {
  if (first_ >= 0) close(first_);
  if (second_ >= 0) close(second_);
}

int RefusingPorts::Port() const { return first_ >= 0 ? BoundPort(first_) : 0; }
