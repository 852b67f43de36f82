#include "support/without_file_privileges.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace brennic::test {
namespace {

// The raw system calls act on the calling thread only (a library's wrapper may act on them all).
bool DropFilePrivilegesOfThisThread() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    const unsigned bit = 1u << (capability % 32);
    data[capability / 32].effective &= ~bit;
    data[capability / 32].permitted &= ~bit;
    data[capability / 32].inheritable &= ~bit;
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

bool WithoutFilePrivileges(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return true;
  }
  bool dropped = false;
  std::thread thread([&] {
    dropped = DropFilePrivilegesOfThisThread();
    if (dropped) body();
  });
  thread.join();
  return dropped;
}

}  // namespace brennic::test
