// A network of the test's own: the calling thread enters a new network namespace (root only), with
// its loopback up, and nftables rules there cut TCP ports off without a word, as a server host that
// vanishes from the network (no reset, no refusal, nothing at all comes back).
#pragma once
#include <string>
#include <vector>

class NetNamespace {
 public:
  // Enters a new network namespace; the threads the caller starts from then on are in it too.
  // Failure() says why not (not root, no namespaces on this machine).
  NetNamespace();
  // Goes back to the namespace the thread came from; the rules go with the namespace.
  ~NetNamespace();
  NetNamespace(const NetNamespace&) = delete;
  NetNamespace& operator=(const NetNamespace&) = delete;

  bool Entered() const;
  const std::string& Failure() const;

  // Every packet to and from these TCP ports is dropped until Restore. False with the reason in
  // *error when the rules cannot be set.
  bool Cut(const std::vector<int>& ports, std::string* error);
  bool Restore(std::string* error);

 private:
  int home_ = -1;  // the namespace the thread came from
  bool entered_ = false;
  bool cut_ = false;
  std::string failure_;
};
