// The scripted name server: one UDP socket, one thread, answers queued until they are due.
#include "tests/support/name_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/platform/name_servers.h"
#include "tests/support/wait.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kHeaderBytes = 12;
constexpr uint16_t kTypeA = 1;
constexpr uint16_t kClassIn = 1;
constexpr uint8_t kNoSuchName = 3;
constexpr int kStepMs = 5;  // how often the thread looks for a query or a due answer

std::string Lower(std::string s) {
  // tolower is undefined for negative values, hence the step through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Network order, high byte first: 0x01 0x2C reads as 300.
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
void Put16(std::string* out, uint16_t v) {
  out->push_back(static_cast<char>(v >> 8));
  out->push_back(static_cast<char>(v & 0xFF));
}

struct Query {
  std::string name;        // dotted, lower case
  uint16_t type = 0;
  size_t question_end = 0; // where the question section ends
};

// The one question of a query; false when the bytes are no query this server can answer.
bool ParseQuery(const uint8_t* bytes, size_t size, Query* q) {
  // The top bit of the third byte marks an answer, and bytes 4 and 5 hold the number of questions,
  // which must be one.
  if (size < kHeaderBytes || (bytes[2] & 0x80) || Read16(bytes + 4) != 1) return false;
  size_t at = kHeaderBytes;
  std::string name;
  while (at < size && bytes[at] != 0) {
    const size_t label = bytes[at];
    // A label has at most 63 bytes; larger length bytes, compression pointers among them, are
    // refused. The second test keeps the label inside the datagram.
    if (label > 63 || at + 1 + label > size) return false;
    if (!name.empty()) name.push_back('.');
    name.append(reinterpret_cast<const char*>(bytes + at + 1), label);
    at += 1 + label;
  }
  // Room for the closing zero byte, the type and the class. For "a.b" the labels fill bytes 12 to
  // 15, the zero is at 16 and question_end is 21.
  if (at + 5 > size) return false;
  q->name = Lower(name);
  q->type = Read16(bytes + at + 1);
  q->question_end = at + 5;
  return true;
}

}  // namespace

struct ScriptedNameServer::Impl {
  int fd = -1;
  int port = 0;
  std::thread thread;
  std::atomic<bool> stop{false};

  // Guards names, delay_ms, silent and queried, which the test's thread and the server's thread
  // share. fd and port are set before the thread starts.
  mutable std::mutex mutex;
  std::map<std::string, in_addr> names;
  int delay_ms = 0;
  bool silent = false;
  std::vector<std::string> queried;  // the name of every query, in order

  struct Due {
    SteadyClock::time_point at;
    sockaddr_in to;
    std::string bytes;
  };
  std::vector<Due> due;  // answers waiting for their time (the thread's own)

  std::string AnswerTo(const uint8_t* bytes, const Query& q) {
    std::string out(reinterpret_cast<const char*>(bytes), 2);  // the query's id
    bool known = false;
    in_addr address{};
    {
      std::lock_guard<std::mutex> lock(mutex);
      auto it = names.find(q.name);
      if (it != names.end()) {
        known = true;
        address = it->second;
      }
    }
    // A known name asked for another type gets an answer without an error code and without a
    // record; only an unknown name gets kNoSuchName.
    const bool record = known && q.type == kTypeA;
    out.push_back(static_cast<char>(0x80 | (bytes[2] & 0x01)));  // an answer; recursion as asked
    out.push_back(static_cast<char>(0x80 | (known ? 0 : kNoSuchName)));
    // The four counts of the header: one question, the answer records, then no authority and no
    // additional records.
    Put16(&out, 1);
    Put16(&out, record ? 1 : 0);
    Put16(&out, 0);
    Put16(&out, 0);
    // The question goes back byte for byte, in the asker's spelling. Whatever followed it in the
    // query is left out, in line with the zero counts above.
    out.append(reinterpret_cast<const char*>(bytes + kHeaderBytes), q.question_end - kHeaderBytes);
    if (record) {
      // The two top bits mark a pointer and the rest is the offset 12, where the question's name
      // starts right after the header.
      Put16(&out, 0xC00C);  // the name of the question
      Put16(&out, kTypeA);
      Put16(&out, kClassIn);
      // Upper half of the 32-bit time to live, which the next value completes to 60 seconds.
      Put16(&out, 0);
      Put16(&out, 60);  // time to live
      Put16(&out, 4);
      // s_addr is already in network order, so its bytes are copied without a swap.
      out.append(reinterpret_cast<const char*>(&address.s_addr), 4);
    }
    return out;
  }

  void Serve() {
    while (!stop) {
      pollfd p = {fd, POLLIN, 0};
      // The timeout bounds how long a stop request or a due answer waits while no query comes in.
      if (poll(&p, 1, kStepMs) > 0 && (p.revents & POLLIN)) {
        uint8_t bytes[512];
        sockaddr_in from{};
        socklen_t from_size = sizeof from;
        const ssize_t got = recvfrom(fd, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &from_size);
        Query q;
        if (got > 0 && ParseQuery(bytes, static_cast<size_t>(got), &q)) {
          int delay = 0;
          bool quiet = false;
          {
            std::lock_guard<std::mutex> lock(mutex);
            queried.push_back(q.name);
            delay = delay_ms;
            quiet = silent;
          }
          // AnswerTo takes the mutex itself, so the block above must have released it. The answer
          // is built now, not when it is sent: a later Answer() does not change one already
          // queued.
          if (!quiet) due.push_back({SteadyClock::now() + std::chrono::milliseconds(delay), from, AnswerTo(bytes, q)});
        }
      }
      const SteadyClock::time_point now = SteadyClock::now();
      // The whole list is checked, since a delay shortened in between can make a later answer due
      // first.
      for (auto it = due.begin(); it != due.end();) {
        if (it->at > now) {
          ++it;
          continue;
        }
        sendto(fd, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<const sockaddr*>(&it->to), sizeof it->to);
        it = due.erase(it);
      }
    }
  }
};

ScriptedNameServer::ScriptedNameServer() : impl_(new Impl) {
  Impl& m = *impl_;
  m.fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, which getsockname then reads back.
  a.sin_port = 0;
  socklen_t size = sizeof a;
  if (m.fd < 0 || bind(m.fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      getsockname(m.fd, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
    if (m.fd >= 0) close(m.fd);
    // After a failure there is no thread and Port() stays 0.
    m.fd = -1;
    return;
  }
  m.port = ntohs(a.sin_port);
  m.thread = std::thread([&m] { m.Serve(); });
}

ScriptedNameServer::~ScriptedNameServer() {
  impl_->stop = true;
  // The thread still uses the socket until it has ended, so the join comes before the close.
  if (impl_->thread.joinable()) impl_->thread.join();
  if (impl_->fd >= 0) close(impl_->fd);
}

int ScriptedNameServer::Port() const { return impl_->port; }
std::string ScriptedNameServer::Address() const { return "127.0.0.1:" + std::to_string(impl_->port); }

void ScriptedNameServer::Answer(const std::string& name, const std::string& address) {
  in_addr a{};
  inet_pton(AF_INET, address.c_str(), &a);
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Stored in lower case like the parsed queries, so lookups ignore case. A second call for a name
  // replaces its address.
  impl_->names[Lower(name)] = a;
}

void ScriptedNameServer::SetDelay(int ms) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->delay_ms = ms;
}

void ScriptedNameServer::SetSilent(bool on) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->silent = on;
}

int ScriptedNameServer::Queries() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Queries left unanswered in silent mode count too.
  return static_cast<int>(impl_->queried.size());
}

int ScriptedNameServer::QueriesFor(const std::string& name) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return static_cast<int>(std::count(impl_->queried.begin(), impl_->queried.end(), Lower(name)));
}

bool ScriptedNameServer::WaitForQueries(int count) const {
  return WaitUntil([&] { return Queries() >= count; });
}

ScopedNameServers::ScopedNameServers(const ScriptedNameServer& server) {
  NameServers_Install(server.Address().c_str());
}
ScopedNameServers::~ScopedNameServers() { NameServers_Install(nullptr); }
