/*
 * Records the calls that progress reports make to their handlers as strings in one list, so both
 * the arguments and the order are checked.
 */
#include "upgrade/update_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/numbers.h"
#include "upgrade/progress_handlers.h"

namespace brennic {
namespace {

TEST(UpdateProgress, HandlersAreCalledOnlyWhenGiven) {
  ShowUpdateProgress(TUpgradeHandlers{}, u"phase", 5);  // nothing to call, nothing fails
  StepUpdateProgress(TUpgradeHandlers{}, u"row");

  std::vector<String> calls;
  TUpgradeHandlers handlers;
  handlers.OnMessage = [&](const String& msg, const String& from, const String& to, int32_t count) {
    calls.push_back(msg + u"|" + from + u"|" + to + u"|" + IntToStr(count));
  };
  StepUpdateProgress(handlers, u"row");
  ShowUpdateProgress(handlers, u"phase", 5);
  // Set only now, so the earlier 5 leaves no entry, while 7 is recorded ahead of its message.
  handlers.OnProgressCount = [&](int32_t count) { calls.push_back(u"count " + IntToStr(count)); };
  ShowUpdateProgress(handlers, u"next", 7);
  // The count in a message is -2 for a step and -1 for a phase, not the phase's 5 or 7.
  EXPECT_EQ(calls, (std::vector<String>{u"row|||-2", u"phase|||-1", u"count 7", u"next|||-1"}));
  EXPECT_EQ(CreateProgressForm(u"phase", 5, true), nullptr);
}

}  // namespace
}  // namespace brennic
