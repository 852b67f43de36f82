// Numbering races between child processes: every round of draws starts in all children at the
// same moment (a barrier they all reach), some numbers are cancelled or given back, and each
// child writes what it drew for the test to check.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "companydb/numbering_fixture.h"

namespace brennic::test {

inline constexpr int kRacers = 3;
inline constexpr int kRaceRounds = 40;

// A child cancels (or gives back) the number of round r when this is true; the others it keeps.
inline bool RaceCancels(int round, int child) { return (round + child) % 3 == 0; }

// In the test: the barrier for count children under folder and the entries RunChildren passes on.
ChildEnvironment RaceEnvironment(const String& folder, int count);

// In a child: kRaceRounds rounds, each begun at the barrier; draw answers the number of a round
// (cancelling it when RaceCancels says so). False when the barrier or the output failed.
bool RunRaceRounds(const std::function<std::string(int round, bool cancel)>& draw);

// What the children wrote: how often each number was kept and how often it was drawn in all.
struct RaceDraws {
  std::map<std::string, int> kept, drawn;
  int draws = 0;
};
RaceDraws ReadRaceDraws(const String& folder, int count);

}  // namespace brennic::test
