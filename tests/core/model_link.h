// Test link for the system-model tests: the program's text channel connected to the scripted menu
// server, value lines fed from the server through NetPoll and the dispatcher, and the command lines
// the program sent back.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/settings.h"
#include "core/text.h"
#include "tests/support/log_echo.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

class ModelLink {
 public:
  ModelLink() { ConnectChannels(server_, false); }

  // Value lines ("path#value", no line end) from the server, in order; returns when the program
  // has dispatched all of them. A last line the program cannot mistake marks the end.
  void Feed(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    const int32_t kept = XptButtonCount;
    const int32_t mark = kMarkBase + ++marks_;
    bytes += "Info@Xpt Button Count#" + std::to_string(mark) + "\n";
    server_.SendText(bytes);
    WaitUntil([mark] {
      NetPoll();
      return XptButtonCount == mark;
    });
    ASSERT_EQ(XptButtonCount, mark) << "the value lines did not arrive";
    XptButtonCount = kept;
  }
  void Feed(const std::string& line) { Feed({line}); }

  // Command lines the program sent since the last call, in order, without their line ends.
  std::vector<std::string> Sent() { return sent_.Take(); }

  // Dispatches a tick as the main loop does.
  static void Tick(int32_t ms = 10) { DispatchMessage(MSG_TICK, ms, 0, 0, 0); }

  ScriptedMenuServer& Server() { return server_; }

 private:
  static constexpr int32_t kMarkBase = 900000;
  ScriptedMenuServer server_;
  SentCommands sent_{server_, 100};
  int32_t marks_ = 0;
};

inline int CountOf(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

inline int CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const std::string& l : lines) n += l.compare(0, prefix.size(), prefix) == 0;
  return n;
}
