// Scripted peers on 127.0.0.1 for tests: the menu server (binary channel on port P, text channel on
// P + 1) and the launcher's control link. Each peer serves on a thread of its own, records every
// byte it receives and writes what the test scripts, byte-exact.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct BinaryFrame {
  uint8_t command = 0;
  uint32_t argument = 0;
  std::string data;  // the n data bytes
};

class ScriptedMenuServer {
 public:
  // Listens on two adjacent free ports P (binary) and P + 1 (text).
  ScriptedMenuServer();
  ~ScriptedMenuServer();
  ScriptedMenuServer(const ScriptedMenuServer&) = delete;
  ScriptedMenuServer& operator=(const ScriptedMenuServer&) = delete;

  int Port() const;  // P, the port given on the program's command line

  // Text channel: lines received so far (without the "\n"), and every byte as received.
  std::vector<std::string> Lines() const;
  std::string TextBytes() const;
  // Waits until a received line equals `line` (or, with prefix, starts with it); false on timeout.
  bool WaitForLine(const std::string& line, int timeout_ms = 2000, bool prefix = false) const;
  bool WaitForLineCount(size_t count, int timeout_ms = 2000) const;
  void ClearLines();

  // Binary channel: whole frames received so far and every byte as received.
  std::vector<BinaryFrame> Frames() const;
  std::string BinaryBytes() const;
  bool WaitForBinaryBytes(size_t count, int timeout_ms = 2000) const;

  // Writes bytes as they stand on the current connection of each channel (no line end added).
  void SendText(const std::string& bytes);
  void SendBinary(const std::string& bytes);
  static std::string Frame(uint8_t command, uint32_t argument, const std::string& data);

  // Closes the current connection of a channel; the listener stays open for a reconnect.
  void CloseText();
  void CloseBinary();
  int TextConnections() const;    // connections accepted so far
  int BinaryConnections() const;
  bool WaitForTextConnections(int count, int timeout_ms = 2000) const;

  // Answers "read <path>" and "add <path>" with "<path>#<value>" from the seed values, and echoes
  // "put <path>#<value>" back as "<path>#<value>" (the run command's server does this).
  void SetSeed(std::vector<std::pair<std::string, std::string>> values);
  void SetEchoPuts(bool on);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class ScriptedLauncher {
 public:
  // port 0 picks a free port; the program's fixed control-link port is 10100.
  explicit ScriptedLauncher(int port = 0);
  ~ScriptedLauncher();
  ScriptedLauncher(const ScriptedLauncher&) = delete;
  ScriptedLauncher& operator=(const ScriptedLauncher&) = delete;

  int Port() const;
  std::vector<std::string> Lines() const;  // lines received, without "\n"
  std::string Bytes() const;
  bool WaitForLine(const std::string& line, int timeout_ms = 2000, bool prefix = false) const;
  void Send(const std::string& bytes);     // as it stands, no line end added
  void Close();
  int Connections() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
