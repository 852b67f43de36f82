#include "support/process_barrier.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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
    return true;
  }
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (fShared->round.load() == round) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    ::sched_yield();
  }
  return true;
}

}  // namespace brennic::test
