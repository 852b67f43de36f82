// TvqCriticalSection: a recursive process-local lock that can be switched off as a whole
// (Active), counts how deep it is held and can trace every acquire and release with its name and
// a random identity. Callers pair every Acquire with one Release (TvqLockGuard does it).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/text.h"

namespace brennic {

// Trace colours of the lock's lines (platform colour values, BGR).
constexpr uint32_t kTraceYellow = 0xFFFF;
constexpr uint32_t kTraceRed = 0xFF;
constexpr uint32_t kTraceGreen = 0x8000;

// Where the lock's coloured title lines go. Empty: the platform trace sink at message level.
using TColouredTraceFn = std::function<void(const String& title, uint32_t colour)>;
void SetCriticalSectionTrace(TColouredTraceFn trace);

class TvqCriticalSection {
 public:
  TvqCriticalSection();
  virtual ~TvqCriticalSection() = default;
  TvqCriticalSection(const TvqCriticalSection&) = delete;
  TvqCriticalSection& operator=(const TvqCriticalSection&) = delete;

  // Blocks until free; re-entry by the holding thread succeeds at once. Nothing when not Active.
  virtual void Acquire();
  // The label appears in the trace only; MethodName is not changed.
  void Acquire(const String& methodName);
  virtual void Release();
  void Release(const String& methodName);

  bool Log = false;
  String Name;
  String MethodName;  // shown by the unnamed Release
  // Switching Active while the lock is held leaves the pairing to the caller.
  bool Active = true;

  // Diagnostics: the nesting depth (changed only while held) and the 10-character identity.
  int32_t Counter() const { return fCounter.load(std::memory_order_relaxed); }
  const String& Id() const { return fID; }

 private:
  int32_t Enter();  // the depth after entering
  int32_t Leave();  // the depth after leaving

  std::recursive_mutex fLock;
  // Atomic only so that the "before" trace may read it unlocked; it moves under the lock.
  std::atomic<int32_t> fCounter{0};
  String fID;
};

// Holds the lock for a scope: Release runs on every path out, exceptions included.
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
