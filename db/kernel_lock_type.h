// The lock type of the kernel's locks (the global one and each database's own): the logged
// critical section. Until that lands in foundation/, a plain recursive lock with its interface
// stands in; this header then only names the real one.
#pragma once

#if __has_include("foundation/critical_section.h")
#include "foundation/critical_section.h"
#else
#include <mutex>

#include "platform/text.h"

namespace brennic {

class TvqCriticalSection {
 public:
  void Acquire() { fLock.lock(); }
  void Release() { fLock.unlock(); }
  String Name;

 private:
  std::recursive_mutex fLock;
};

class TvqLockGuard {
 public:
  explicit TvqLockGuard(TvqCriticalSection& lock) : fLock(lock) { fLock.Acquire(); }
  ~TvqLockGuard() { fLock.Release(); }
  TvqLockGuard(const TvqLockGuard&) = delete;
  TvqLockGuard& operator=(const TvqLockGuard&) = delete;

 private:
  TvqCriticalSection& fLock;
};

}  // namespace brennic
#endif
