// menu_server: the scripted menu server as a program, answering from a seed file and telling the
// panel of the puts that change a value.
//
//   menu_server [--launcher [--launcher-wait SECONDS]] [--port-file FILE] [--panel-root DIR --units DIR]
//               <port> [seed-file]
//
// Listens on 127.0.0.1: the binary channel on <port>, the text channel on <port> + 1 (port 0 picks a
// free pair). "read <path>" and "add <path>" are answered with "<path>#<value>" from the seed file;
// a "put <path>#<value>" that changes the item's stored value (a first put of an item does) is
// sent back as a value line, as a server tells its subscribers, and a put of the value stored is
// not. "put File@..." commands go to the file service (tests/support/file_service.h), which works
// over the panel's root folder (the panel's SW_PATH_ROOT) and a folder of unit folders
// (<units>/SWR000D001/ ...); without the two folders the file service is off. With --launcher it
// also takes the control link on 127.0.0.1:10100 for one panel at a time; when that port or its
// lock is still held by another server or test run after --launcher-wait seconds (2 unless given)
// it says so and goes on without it. The port file is written once both are settled. Everything
// received is printed. SIGINT or SIGTERM ends it.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scripted_peers.h"

namespace {

constexpr int kLauncherPort = 10100;
// How long the control link's port and lock are tried unless --launcher-wait says otherwise: long
// enough for a server that is ending, short enough not to hold up a second panel's run command.
constexpr int kLauncherWaitSeconds = 2;
constexpr int kLauncherWaitMaxSeconds = 3600;

std::mutex g_print_mutex;

void Print(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_print_mutex);
  std::printf("menu_server: %s\n", text.c_str());
  std::fflush(stdout);
}

int Usage() {
  std::fprintf(stderr,
               "usage: menu_server [--launcher [--launcher-wait SECONDS]] [--port-file FILE]\n"
               "                   [--panel-root DIR --units DIR] <port> [seed-file]\n"
               "Answers read and add from the seed file; a put is sent back as a value line only when it\n"
               "changes the item's stored value (a first put of an item does). --launcher takes the control\n"
               "link on 127.0.0.1:%d, or goes on without it when its port or lock is still held elsewhere\n"
               "after --launcher-wait seconds (%d unless given).\n",
               kLauncherPort, kLauncherWaitSeconds);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool launcher = false;
  const char* port_file = nullptr;
  const char* port_text = nullptr;
  const char* seed_file = nullptr;
  const char* panel_root = nullptr;
  const char* units = nullptr;
  long launcher_wait = kLauncherWaitSeconds;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--launcher") == 0) {
      launcher = true;
    } else if (std::strcmp(argv[i], "--launcher-wait") == 0 && i + 1 < argc) {
      char* end = nullptr;
      launcher_wait = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || end == argv[i] || launcher_wait < 0 || launcher_wait > kLauncherWaitMaxSeconds) {
        std::fprintf(stderr, "menu_server: bad --launcher-wait '%s' (0 to %d seconds)\n", argv[i],
                     kLauncherWaitMaxSeconds);
        return 2;
      }
    } else if (std::strcmp(argv[i], "--port-file") == 0 && i + 1 < argc) {
      port_file = argv[++i];
    } else if (std::strcmp(argv[i], "--panel-root") == 0 && i + 1 < argc) {
      panel_root = argv[++i];
    } else if (std::strcmp(argv[i], "--units") == 0 && i + 1 < argc) {
      units = argv[++i];
    } else if (argv[i][0] == '-') {
      return Usage();
    } else if (!port_text) {
      port_text = argv[i];
    } else if (!seed_file) {
      seed_file = argv[i];
    } else {
      return Usage();
    }
  }
  if (!port_text || (panel_root == nullptr) != (units == nullptr)) return Usage();
  char* end = nullptr;
  long port = std::strtol(port_text, &end, 10);
  if (*end != '\0' || port < 0 || port > 65534) {
    std::fprintf(stderr, "menu_server: bad port '%s'\n", port_text);
    return 2;
  }

  std::vector<std::pair<std::string, std::string>> seed;
  if (seed_file) {
    std::ifstream in(seed_file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "menu_server: cannot read seed file %s\n", seed_file);
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> faults;
    seed = ScriptedMenuServer::ParseSeed(text.str(), &faults);
    for (const std::string& fault : faults) std::fprintf(stderr, "menu_server: %s %s\n", seed_file, fault.c_str());
  }

  // The serving threads inherit this mask, so only sigwait below sees the signals.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  ScriptedMenuServer server(static_cast<int>(port));
  if (!server.Listening()) return 1;
  server.SetTrace(Print);
  server.SetSeed(seed);
  server.SetEchoPuts(ScriptedMenuServer::PutEcho::kChanges);
  if (panel_root) {
    server.EnableFileService(panel_root, units);
    Print(std::string("file service over ") + panel_root + " and " + units);
  }
  Print("listening on 127.0.0.1, binary port " + std::to_string(server.Port()) + ", text port " +
        std::to_string(server.Port() + 1) + ", " + std::to_string(seed.size()) + " seed values");

  std::unique_ptr<ScriptedLauncher> link;
  if (launcher) {
    link.reset(new ScriptedLauncher(kLauncherPort, static_cast<int>(launcher_wait * 1000)));
    if (link->Listening()) {
      link->SetTrace(Print);
      link->SetOnePanelAtATime(true);
      Print("control link on 127.0.0.1:" + std::to_string(kLauncherPort));
    } else {
      // Another panel's server (or a test run) has the link; this panel runs without one.
      Print("no control link: " + link->Failure() + "; going on without it");
      link.reset();
    }
  }

  // Written last and renamed into place, so a script that waits for the file finds both peers up.
  if (port_file) {
    std::string tmp = std::string(port_file) + ".tmp";
    {
      std::ofstream out(tmp, std::ios::trunc);
      out << server.Port() << "\n";
    }
    if (std::rename(tmp.c_str(), port_file) != 0) {
      std::fprintf(stderr, "menu_server: cannot write %s\n", port_file);
      return 1;
    }
  }

  int sig = 0;
  sigwait(&stop_signals, &sig);
  Print(std::string("stopping on ") + (sig == SIGINT ? "SIGINT" : "SIGTERM"));
  return 0;
}
