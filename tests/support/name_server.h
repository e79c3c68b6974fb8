// A scripted name server on 127.0.0.1 for tests and benchmarks: a UDP port of its own that
// answers the A queries for the names it is given (other names: "no such name"), at once or after
// a delay, or answers nothing at all. It serves on a thread of its own and counts the queries.
#pragma once
#include <memory>
#include <string>

class ScriptedNameServer {
 public:
  ScriptedNameServer();  // listens on a free UDP port
  ~ScriptedNameServer();
  ScriptedNameServer(const ScriptedNameServer&) = delete;
  ScriptedNameServer& operator=(const ScriptedNameServer&) = delete;

  int Port() const;
  // The server as a name-server list takes it: "127.0.0.1:<port>".
  std::string Address() const;

  // Queries for `name` (any case) are answered with this dotted IPv4 address from now on.
  void Answer(const std::string& name, const std::string& address);
  // Each answer goes out this long after its query came (0: at once).
  void SetDelay(int ms);
  // Silent: queries are taken and counted, and never answered.
  void SetSilent(bool on);

  int Queries() const;                          // queries received so far, of any name
  int QueriesFor(const std::string& name) const;
  // Until `count` queries have come; false after the limit (tests/support/wait.h).
  bool WaitForQueries(int count) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The program's lookups ask this server while the object lives; the system's name servers after.
class ScopedNameServers {
 public:
  explicit ScopedNameServers(const ScriptedNameServer& server);
  ~ScopedNameServers();
  ScopedNameServers(const ScopedNameServers&) = delete;
  ScopedNameServers& operator=(const ScopedNameServers&) = delete;
};
