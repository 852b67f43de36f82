/*
 * Keeps one pair of lists for the whole process: a text is queued only the first time a run adds
 * it, taking empties the queue but not the memory of what was given, and a new run clears both.
 */
#include "upgrade/run_notices.h"

#include <algorithm>

namespace brennic {
namespace {

struct Notices {
  std::vector<String> given;    // every text of the run
  std::vector<String> pending;  // not yet taken
};

Notices& TheNotices() {
  static Notices notices;
  return notices;
}

}  // namespace

void AddRunNotice(const String& text) {
  Notices& n = TheNotices();
  if (std::find(n.given.begin(), n.given.end(), text) != n.given.end()) return;
  n.given.push_back(text);
  n.pending.push_back(text);
}

std::vector<String> TakeRunNotices() {
  std::vector<String> taken;
  taken.swap(TheNotices().pending);
  return taken;
}

void StartRunNotices() { TheNotices() = Notices{}; }

}  // namespace brennic
