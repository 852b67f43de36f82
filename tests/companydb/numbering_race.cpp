/*
 * Passes the barrier path and an output prefix to the children as environment entries, has each
 * child draw round by round into a file of its own, and then adds those files up. RaceEnvironment
 * must run before the children start, because it creates the barrier they open, and ReadRaceDraws
 * after they have ended.
 */
#include "companydb/numbering_race.h"

#include <cstdlib>
#include <fstream>

#include "support/process_barrier.h"

namespace brennic::test {

ChildEnvironment RaceEnvironment(const String& folder, int count) {
  const std::string root = ToUtf8(folder);
  ProcessBarrier::Create(root + "race.barrier", count);
  return {{"CHILD_BARRIER", root + "race.barrier"}, {"CHILD_OUT", root + "race.out"}};
}

bool RunRaceRounds(const std::function<std::string(int round, bool cancel)>& draw) {
  ProcessBarrier barrier(std::getenv("CHILD_BARRIER"));
  const int child = ChildIndex();
  std::ofstream out(std::string(std::getenv("CHILD_OUT")) + std::to_string(child));
  for (int round = 0; round < kRaceRounds; ++round) {
    if (!barrier.Wait()) return false;
    const bool cancel = RaceCancels(round, child);
    out << (cancel ? "c " : "k ") << draw(round, cancel) << "\n";
  }
  // Closing flushes first, so good() also reports a write that fails only then.
  out.close();
  return out.good();
}

RaceDraws ReadRaceDraws(const String& folder, int count) {
  RaceDraws draws;
  for (int child = 0; child < count; ++child) {
    std::ifstream in(ToUtf8(folder) + "race.out" + std::to_string(child));
    std::string how, number;
    while (in >> how >> number) {
      // "c 501" counts under drawn alone, "k 501" under drawn and kept.
      ++draws.drawn[number];
      ++draws.draws;
      if (how == "k") ++draws.kept[number];
    }
  }
  return draws;
}

}  // namespace brennic::test
