/*
 * Checks a re-entrant lock: the state of a new instance, the nesting count, the trace lines and
 * the exclusion between threads. The fixture installs a trace sink before each test and gathers
 * title and colour in one list, so a test can also prove silence by finding that list empty.
 * Acquires and releases have to be paired, and the count is back at 0 after the outermost release.
 */
#include "foundation/critical_section.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace brennic {
namespace {

class CriticalSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCriticalSectionTrace(
        [this](const String& title, uint32_t colour) { lines.emplace_back(title, colour); });
  }
  // The sink captured the fixture's address, so it has to go before the fixture and its list are
  // destroyed.
  void TearDown() override { SetCriticalSectionTrace(nullptr); }

  std::vector<std::pair<String, uint32_t>> lines;
};

bool AllAlphaNumeric(const String& s) {
  for (char16_t c : s)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
      return false;
  return true;
}

TEST_F(CriticalSectionTest, FreshInstance) {
  TvqCriticalSection a, b;
  EXPECT_TRUE(a.Active);
  EXPECT_FALSE(a.Log);
  EXPECT_TRUE(a.Name.empty());
  EXPECT_TRUE(a.MethodName.empty());
  EXPECT_EQ(a.Counter(), 0);
  EXPECT_EQ(a.Id().size(), 10u);
  EXPECT_TRUE(AllAlphaNumeric(a.Id()));
  EXPECT_NE(a.Id(), b.Id());
}

TEST_F(CriticalSectionTest, ReentersAndCounts) {
  TvqCriticalSection lock;
  std::vector<int> seen{lock.Counter()};
  lock.Acquire();
  seen.push_back(lock.Counter());
  lock.Acquire(u"Nested");
  seen.push_back(lock.Counter());
  lock.Release();
  seen.push_back(lock.Counter());
  lock.Release(u"Nested");
  seen.push_back(lock.Counter());
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 0}));
  EXPECT_TRUE(lines.empty());  // Log is off
}

TEST_F(CriticalSectionTest, TracesColouredLines) {
  TvqCriticalSection lock;
  lock.Log = true;
  lock.Name = u"vqDatabase";
  lock.MethodName = u"Before";
  lock.Acquire();
  lock.Acquire(u"Post");
  lock.Release(u"Post");
  lock.Release();
  const String id = lock.Id();
  // Unlabelled calls write the id and a count, labelled ones the bracketed text. The four calls
  // give three, two, one and one lines; only the outermost acquire writes a "Before" line.
  const std::vector<std::pair<String, uint32_t>> expected = {
      {u"vqDatabase.Acquire: id=" + id, kTraceYellow},
      {u"Before aquire: count = 0", kTraceRed},
      {u"After aquire: count = 1", kTraceRed},
      {u"vqDatabase.Acquire [Post]", kTraceYellow},
      {u"After aquire: count = 2", kTraceRed},
      {u"vqDatabase.Release [Post]", kTraceGreen},
      // The named acquire did not store its label: the stored one shows.
      {u"vqDatabase.Release [Before]: id=" + id + u", : count = 0", kTraceGreen},
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(CriticalSectionTest, ExcludesOtherThreads) {
  TvqCriticalSection lock;
  std::atomic<bool> entered{false};
  lock.Acquire();
  std::thread other([&] {
    TvqLockGuard hold(lock);
    entered = true;
  });
  // Gives the other thread time to reach the guard. A late start cannot make the next check fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(entered);
  // Has to come before join, which would otherwise wait for a thread that is itself waiting for
  // this lock.
  lock.Release();
  other.join();
  EXPECT_TRUE(entered);
  EXPECT_EQ(lock.Counter(), 0);
}

TEST_F(CriticalSectionTest, InactiveGivesNoExclusion) {
  TvqCriticalSection lock;
  lock.Active = false;
  lock.Log = true;
  lock.Acquire();
  // An inactive lock neither counts nor traces, even with Log on.
  EXPECT_EQ(lock.Counter(), 0);
  std::atomic<bool> entered{false};
  std::thread other([&] {
    lock.Acquire();
    entered = true;
    lock.Release();
  });
  other.join();  // would hang if the lock excluded
  EXPECT_TRUE(entered);
  lock.Release();
  EXPECT_EQ(lock.Counter(), 0);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace brennic
