#include "db/kernel_lock.h"

#include "foundation/critical_section.h"

namespace brennic {

TvqCriticalSection& KernelLock() {
  // Leaked on purpose: objects freed at exit may still release sessions through it.
  static TvqCriticalSection* lock = new TvqCriticalSection();
  return *lock;
}

}  // namespace brennic
