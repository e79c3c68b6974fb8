// Starts the real program as a child process in a working folder of its own (md2.ini, the
// generated assets), with its device folders under a temporary root (SW_PATH_ROOT) and the dummy
// video driver, and collects its log, standard output and exit status.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/support/fixtures.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

class ProgramRun {
 public:
  // md2.ini text; "LogFileName=/var/log/md2.log" is added in front of it (swmenu4 logs to its
  // fixed /var/log2/md2.log). Both lie under the temporary root.
  explicit ProgramRun(const std::string& ini = "") {
    work_.LinkAssets();
    log_path_ = root_.At(build::FourMe ? "/var/log2/md2.log" : "/var/log/md2.log");
    WriteFile(work_.Path() + "/md2.ini", "LogFileName=/var/log/md2.log\n" + ini);
  }
  ~ProgramRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_fd_ >= 0) close(out_fd_);
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  void Start(const std::vector<std::string>& args) {
    std::vector<std::string> argv_text = {SW_PROGRAM_PATH};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_text) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*e, "SW_PATH_ROOT=", 13) != 0)
        env_text.emplace_back(*e);
    env_text.emplace_back("SDL_VIDEODRIVER=dummy");
    env_text.emplace_back("SW_PATH_ROOT=" + root_.Path());
    std::vector<char*> envp;
    for (std::string& e : env_text) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    std::string dir = work_.Path();

    int pipe_fd[2];
    if (pipe(pipe_fd) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec.
      dup2(pipe_fd[1], 1);
      close(pipe_fd[0]);
      close(pipe_fd[1]);
      if (chdir(dir.c_str()) != 0) _exit(126);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(pipe_fd[1]);
    out_fd_ = pipe_fd[0];
    fcntl(out_fd_, F_SETFL, O_NONBLOCK);
  }

  // Standard output so far.
  const std::string& Output() {
    char buffer[4096];
    ssize_t n;
    while (out_fd_ >= 0 && (n = read(out_fd_, buffer, sizeof buffer)) > 0) out_.append(buffer, n);
    return out_;
  }
  std::string Log() const { return ReadFile(log_path_); }

  // Waits until the log holds the text (false when it does not within timeout_ms).
  bool WaitForLog(const std::string& text, int timeout_ms = kWaitLimitMs) const {
    return WaitUntil([&] { return Log().find(text) != std::string::npos; }, timeout_ms);
  }

  void Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
  }
  // The exit status, or -1 when the program is still running after timeout_ms (or ended by a
  // signal).
  int Wait(int timeout_ms = kWaitLimitMs) {
    int status = 0;
    if (pid_ <= 0 || !WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, timeout_ms)) return -1;
    pid_ = -1;
    Output();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& WorkDir() const { return work_.Path(); }
  const TempRoot& Root() const { return root_; }

 private:
  TempRoot root_;
  ScopedWorkDir work_;
  std::string log_path_;
  pid_t pid_ = -1;
  int out_fd_ = -1;
  std::string out_;
};
