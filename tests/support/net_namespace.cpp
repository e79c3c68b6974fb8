// The test's own network namespace and its nftables cut.
#include "tests/support/net_namespace.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Moves the calling thread into a new network namespace, brings its loopback up and runs nft there
// to drop the TCP traffic of chosen ports. The constructor opens the old namespace first, since
// the destructor needs that descriptor to go back. Membership belongs to a thread, so the object
// must be destroyed on the thread that made it.
extern char** environ;

namespace {

constexpr const char kTable[] = "swtest_cut";

// Runs nft with one argument, the commands, and no shell; false with its status otherwise.
bool RunNft(const std::string& commands, std::string* error) {
  const char* argv[] = {"nft", commands.c_str(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "nft", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  // posix_spawnp returns the error number itself, so the text is made from that and not from
  // errno.
  if (spawned != 0) {
    if (error) *error = std::string("nft cannot be started: ") + std::strerror(spawned);
    return false;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  // This is the raw wait status, not the exit code: an exit code of 1 is reported as 256.
  if (error) *error = "nft [" + commands + "] failed with status " + std::to_string(status);
  return false;
}

bool LoopbackUp(std::string* error) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
  up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  if (!up) *error = std::string("the loopback does not come up: ") + std::strerror(errno);
  if (fd >= 0) close(fd);
  return up;
}

}  // namespace

NetNamespace::NetNamespace() {
  home_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  if (home_ < 0) {
    failure_ = std::string("no network namespaces here: ") + std::strerror(errno);
    return;
  }
  if (unshare(CLONE_NEWNET) != 0) {
    failure_ = std::string("a network namespace of its own needs root: ") + std::strerror(errno);
    return;
  }
  // Set before the loopback is tried: if that fails, Entered() is false because of failure_, yet
  // the destructor still takes the thread back.
  entered_ = true;
  LoopbackUp(&failure_);
}

NetNamespace::~NetNamespace() {
  if (entered_ && setns(home_, CLONE_NEWNET) != 0) std::perror("NetNamespace: setns back");
  if (home_ >= 0) close(home_);
}

bool NetNamespace::Entered() const { return entered_ && failure_.empty(); }
const std::string& NetNamespace::Failure() const { return failure_; }

bool NetNamespace::Cut(const std::vector<int>& ports, std::string* error) {
  if (!Entered()) {
    if (error) *error = failure_;
    return false;
  }
  std::string set;
  for (int port : ports) set += (set.empty() ? "" : ", ") + std::to_string(port);
  // On the loopback every packet passes the output hook once: dropping there cuts both directions.
  const std::string t = std::string("inet ") + kTable;
  // For ports 80 and 443 the set reads "80, 443". The dport rule drops what is sent to them, the
  // sport rule what they send back.
  const std::string commands = "add table " + t + "; add chain " + t +
                               " out { type filter hook output priority 0; policy accept; }; add rule " + t +
                               " out tcp dport { " + set + " } drop; add rule " + t + " out tcp sport { " + set +
                               " } drop";
  cut_ = RunNft(commands, error);
  return cut_;
}

// A failed delete leaves cut_ true, so a later call tries again; with no cut in place nft is not
// run.
bool NetNamespace::Restore(std::string* error) {
  if (!cut_) return true;
  cut_ = !RunNft(std::string("delete table inet ") + kTable, error);
  return !cut_;
}
