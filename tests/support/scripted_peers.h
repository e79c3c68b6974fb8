// Scripted peers on 127.0.0.1 for tests: the menu server (binary channel on port P, text channel on
// P + 1) and the launcher's control link. Each peer serves on a thread of its own, records every
// byte it receives and writes what the test scripts, byte-exact.
//
// Each listener keeps one connection at a time and accepts the next one after a close, so a
// program that reconnects finds the peer again. Lines and frames are cut per connection: a partial
// line or frame left when a connection ends is kept in the byte record only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/wait.h"

class FileService;

struct BinaryFrame {
  uint8_t command = 0;
  uint32_t argument = 0;
  std::string data;  // the n data bytes
};

class ScriptedMenuServer {
 public:
  // Listens on two adjacent free ports P (binary) and P + 1 (text).
  ScriptedMenuServer();
  // Listens on `port` (binary) and port + 1 (text); port 0 picks a free pair as above.
  explicit ScriptedMenuServer(int port);
  ~ScriptedMenuServer();
  ScriptedMenuServer(const ScriptedMenuServer&) = delete;
  ScriptedMenuServer& operator=(const ScriptedMenuServer&) = delete;

  int Port() const;  // P, the port given on the program's command line (0 when not listening)
  bool Listening() const;

  // Text channel: lines received so far (without the "\n"), and every byte as received.
  std::vector<std::string> Lines() const;
  std::string TextBytes() const;
  // Waits until a received line equals `line` (or, with prefix, starts with it); false when none
  // does within timeout_ms. Every wait of the peers returns as soon as its condition holds.
  bool WaitForLine(const std::string& line, int timeout_ms = kWaitLimitMs, bool prefix = false) const;
  bool WaitForLineCount(size_t count, int timeout_ms = kWaitLimitMs) const;
  // Forgets the lines and the bytes received so far (a long run keeps only what came after).
  void ClearLines();
  // Until the channel's connection holds no byte the server has not yet taken into its record:
  // once the program's socket has delivered all it wrote (WaitForDelivered), the record then
  // holds all of it. True at once without a connection.
  bool WaitUntilTextTaken(int timeout_ms = kWaitLimitMs) const;
  bool WaitUntilBinaryTaken(int timeout_ms = kWaitLimitMs) const;

  // Binary channel: whole frames received so far and every byte as received.
  std::vector<BinaryFrame> Frames() const;
  std::string BinaryBytes() const;
  bool WaitForBinaryBytes(size_t count, int timeout_ms = kWaitLimitMs) const;
  bool WaitForFrameCount(size_t count, int timeout_ms = kWaitLimitMs) const;
  // Frames whose length field is below 7 or whose end mark is not 0xFFFF (skipped, not in Frames).
  int MalformedFrames() const;

  // Writes bytes as they stand on the current connection of each channel (no line end added).
  // Without a connection it waits up to 2000 ms for one; bytes that still find none go to the
  // next connection accepted. A close drops what was not yet written.
  void SendText(const std::string& bytes);
  void SendBinary(const std::string& bytes);
  static std::string Frame(uint8_t command, uint32_t argument, const std::string& data);

  // Closes the current connection of a channel; the listener stays open for a reconnect.
  void CloseText();
  void CloseBinary();
  // Silent: neither channel answers a connection attempt any more (no accept, no refusal), as a
  // host that has gone from the network; open connections stay. Off: both accept again.
  void SetSilent(bool on);
  // Holding: connection attempts complete (the kernel answers them) but wait in the listener's queue,
  // never accepted; ResetHeld takes the waiting ones and resets them, and returns how many there
  // were; what the kernel had taken on them (and so acknowledged) is appended to text_taken and
  // binary_taken when given. Off: both accept again, the waiting connections first.
  void SetHolding(bool on);
  int ResetHeld(std::string* text_taken = nullptr, std::string* binary_taken = nullptr);
  // Takes the connection waiting in each channel's listener queue (while holding) as its current
  // one and closes the server's side gracefully (a FIN), as a server that has what it asked for.
  // What the kernel took on it (and acknowledged) is left unread, so the window stays shut, until
  // SetHolding(false) reads it into the record up to the program's own close. Returns how many
  // connections it took.
  int CloseHeldGracefully();
  // The receive buffer (SO_RCVBUF) of the connections completed from now on, for the server's
  // whole life: a small one shuts the window after a few lines, so that a connection nobody reads
  // leaves part of what one pass of the program sent unacknowledged.
  void SetReceiveBuffer(int bytes);
  // Resets the current connection of each channel, as a server host that restarts: the server's
  // side is gone at once, with what it had not read. While the network drops the packets (see
  // tests/support/net_namespace.h) the program hears nothing of it.
  void ResetConnections();
  // Each connection is accepted and closed straight away (it counts as a connection).
  void SetCloseAtOnce(bool on);
  int TextConnections() const;    // connections accepted so far
  int BinaryConnections() const;
  bool WaitForTextConnections(int count, int timeout_ms = kWaitLimitMs) const;
  bool WaitForBinaryConnections(int count, int timeout_ms = kWaitLimitMs) const;

  // Answers "read <path>" and "add <path>" with "<path>#<value>" from the seed values (a path given
  // more than once, as the rows of a list item, with one line per value in their order). Paths
  // without a seed value get no answer.
  void SetSeed(std::vector<std::pair<std::string, std::string>> values);
  // What a "put <path>#<value>" is answered with. Unless puts are left alone (kNone, the start),
  // a put becomes the one value later reads answer with, and is echoed back as "<path>#<value>":
  // every put (kEvery), or, as a server tells its subscribers, only a put that changes the stored
  // value (kChanges, the run command's server); a path's first put is a change.
  enum class PutEcho { kNone, kEvery, kChanges };
  void SetEchoPuts(PutEcho echo);
  // Seed values from the text of a seed file: "path#value" lines split at the first '#'; empty
  // lines and lines that begin with '#' are skipped; a carriage return before the line end is cut.
  // A line the server cannot answer as written (no '#', so all path and an empty value; a
  // "LOCAL@" path, which the panel drops) is still taken, and noted in `faults` as
  // "line <n>: <why>: <line>" when faults is given.
  static std::vector<std::pair<std::string, std::string>> ParseSeed(const std::string& text,
                                                                      std::vector<std::string>* faults = nullptr);

  // The file service (tests/support/file_service.h), off until enabled: "put File@..." commands
  // are then carried out over the two folders and answered by it (and never echoed). Off, they are
  // handled like any other put, so tests can push the File@ answers themselves.
  void EnableFileService(const std::string& panel_root, const std::string& units_folder);
  // Runs f on the file service under the server's lock (its controls and its record); nothing
  // while the service is off.
  void WithFileService(const std::function<void(FileService&)>& f);

  // Receives a readable note of every connect, close, line and frame (for the standalone server).
  // Called on a server thread; it must not call back into the server.
  void SetTrace(std::function<void(const std::string&)> trace);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class ScriptedLauncher {
 public:
  static constexpr int kFixedPortLockMs = 240000;  // test runs of other build folders go first

  // port 0 picks a free port; the program's fixed control-link port is 10100, one per machine:
  // the launchers of test runs (and of the run command's server) take turns on it through a lock
  // file, held for the launcher's whole life. The lock is waited for up to lock_wait_ms, then a
  // fixed port still held by a process that is ending is tried again for as long (at most
  // kWaitLimitMs). A launcher that does not listen says why in Failure(), and nothing else.
  explicit ScriptedLauncher(int port = 0, int lock_wait_ms = kFixedPortLockMs);
  ~ScriptedLauncher();
  ScriptedLauncher(const ScriptedLauncher&) = delete;
  ScriptedLauncher& operator=(const ScriptedLauncher&) = delete;

  int Port() const;  // 0 when not listening
  bool Listening() const;
  const std::string& Failure() const;  // why it does not listen ("" while it does)
  // On: while a panel's connection is open a second panel's is closed at once, so that a panel
  // started beside another never takes the first one's link (the run command's server). Off (the
  // start): a new connection replaces the open one, as a reconnect does.
  void SetOnePanelAtATime(bool on);
  std::vector<std::string> Lines() const;  // lines received, without "\n"
  std::string Bytes() const;
  bool WaitForLine(const std::string& line, int timeout_ms = kWaitLimitMs, bool prefix = false) const;
  void Send(const std::string& bytes);     // as it stands, no line end added (as SendText)
  void Close();
  int Connections() const;
  bool WaitForConnections(int count, int timeout_ms = kWaitLimitMs) const;
  void SetTrace(std::function<void(const std::string&)> trace);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Two adjacent ports P and P + 1 on 127.0.0.1 that refuse every connection while this lives: bound,
// never listened on. A test that needs a peer that is not there takes these rather than the port
// of a peer it closed, which another test process could take in between.
class RefusingPorts {
 public:
  RefusingPorts();
  ~RefusingPorts();
  RefusingPorts(const RefusingPorts&) = delete;
  RefusingPorts& operator=(const RefusingPorts&) = delete;
  int Port() const;  // P (0 when no pair could be bound)

 private:
  int first_ = -1;
  int second_ = -1;
};
