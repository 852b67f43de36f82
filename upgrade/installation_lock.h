// One upgrader per installation: a run that writes holds an exclusive lock on
// ".brennic/upgrader.lck" in the data directory for its whole life, taken before its first
// write. The lock is the record manager's own kind (an OFD lock), so the kernel drops it with the
// process however that ends; nothing is left behind to clear by hand.
#pragma once

#include <memory>

#include "platform/text.h"

namespace brennic {

namespace engine {
class LockFile;
}

class TInstallationLock {
 public:
  // Throws Exception with one line for the user when another process holds the installation or
  // the lock file cannot be made.
  explicit TInstallationLock(const String& dataDirectory);
  ~TInstallationLock();
  TInstallationLock(const TInstallationLock&) = delete;
  TInstallationLock& operator=(const TInstallationLock&) = delete;

 private:
  std::unique_ptr<engine::LockFile> fLock;
};

}  // namespace brennic
