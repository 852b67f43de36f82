#include "support/process_barrier.h"

#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <ctime>
#include <new>
#include <stdexcept>

namespace brennic::test {

// The counters live in the file's shared pages; atomics of this size are lock-free, so they work
// between processes.
struct ProcessBarrier::Shared {
  std::atomic<int> count;
  std::atomic<int> arrived;
  std::atomic<int> round;
};
static_assert(std::atomic<int>::is_always_lock_free);
// The waiters sleep on the round's word itself, a futex of the shared pages.
static_assert(sizeof(std::atomic<int>) == sizeof(int));

namespace {

void* MapShared(const std::string& file, bool create) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_TRUNC : 0), 0600);
  if (fd < 0) throw std::runtime_error("cannot open the barrier file " + file);
  if (create && ::ftruncate(fd, 4096) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot size the barrier file " + file);
  }
  void* pages = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (pages == MAP_FAILED) throw std::runtime_error("cannot map the barrier file " + file);
  return pages;
}

// A futex between processes: not the private kind, which only threads of one process share.
int* FutexWord(std::atomic<int>& word) { return reinterpret_cast<int*>(&word); }

void SleepWhileRoundIs(std::atomic<int>& round, int seen, std::chrono::nanoseconds left) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
  const timespec timeout{static_cast<time_t>(seconds.count()),
                         static_cast<long>((left - seconds).count())};
  // Returns at once when the round moved on already, else when woken, at the timeout or at a
  // signal; the caller looks at the round again in each case.
  ::syscall(SYS_futex, FutexWord(round), FUTEX_WAIT, seen, &timeout, nullptr, 0);
}

void WakeEveryone(std::atomic<int>& round) {
  ::syscall(SYS_futex, FutexWord(round), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

}  // namespace

void ProcessBarrier::Create(const std::string& file, int count) {
  void* pages = MapShared(file, true);
  Shared* shared = new (pages) Shared{};
  shared->count = count;
  ::msync(pages, 4096, MS_SYNC);
  ::munmap(pages, 4096);
}

ProcessBarrier::ProcessBarrier(const std::string& file)
    : fShared(static_cast<Shared*>(MapShared(file, false))) {}

ProcessBarrier::~ProcessBarrier() { ::munmap(fShared, 4096); }

bool ProcessBarrier::Wait() {
  const int round = fShared->round.load();
  if (fShared->arrived.fetch_add(1) + 1 == fShared->count.load()) {
    fShared->arrived.store(0);
    fShared->round.fetch_add(1);
    WakeEveryone(fShared->round);
    return true;
  }
  // Asleep, not spinning: the processes still on their way (a sanitizer build's start takes a
  // while) get the processor that a spinning waiter would take from them.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (fShared->round.load() == round) {
    const auto left = giveUp - std::chrono::steady_clock::now();
    if (left <= std::chrono::nanoseconds::zero()) return false;
    SleepWhileRoundIs(fShared->round, round, left);
  }
  return true;
}

}  // namespace brennic::test
