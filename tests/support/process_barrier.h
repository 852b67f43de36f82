// A barrier that processes of one test meet at: each waits until all have arrived, so that what
// comes next starts in all of them at the same moment instead of when the scheduler happens to let
// them overlap.
#pragma once

#include <string>

namespace brennic::test {

class ProcessBarrier {
 public:
  // Makes the barrier's file for count processes; the test does it before it starts them.
  static void Create(const std::string& file, int count);
  // Opens the barrier's file that Create made (in each process that meets at it).
  explicit ProcessBarrier(const std::string& file);
  ~ProcessBarrier();
  ProcessBarrier(const ProcessBarrier&) = delete;
  ProcessBarrier& operator=(const ProcessBarrier&) = delete;

  // Waits until every process has arrived at this round; false when they did not within a
  // minute (a process that died on the way), which the caller reports as its failure.
  bool Wait();

 private:
  struct Shared;
  Shared* fShared = nullptr;
};

}  // namespace brennic::test
