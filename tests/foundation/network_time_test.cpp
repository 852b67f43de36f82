/*
 * Checks how network time is fetched from a list of servers, cached, and carried forward by the
 * local clock. The fixture swaps in a fixed clock and a scripted client, so a test decides what a
 * host answers and how much time has passed. The server list, the cached time and the moment of
 * caching are globals, which is why they are reset on both sides of a test.
 */
#include "foundation/network_time.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "foundation/sntp_client.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

// Answers by host name: a time, 0 (no answer) or, for "throws", an error.
class ScriptedClient : public TimeServerClient {
 public:
  // The call is recorded before it can throw, so a failing host still appears in asked.
  TDateTime QueryDateTime(const String& host, int timeoutMs) override {
    asked.push_back(host);
    timeouts.push_back(timeoutMs);
    if (host == u"throws") throw std::runtime_error("unreachable");
    const auto found = times.find(host);
    return found == times.end() ? 0.0 : found->second;
  }
  std::map<String, TDateTime> times;
  std::vector<String> asked;
  std::vector<int> timeouts;
};

// Pins the clock and the client, and starts every test with an empty cache.
class NetworkTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&clock);
    SetTimeServerClient(&client);
    NtpServerList.clear();
    NetworkTimeCache = NetworkTimeCachedAt = 0;
  }
  void TearDown() override {
    // The setters were handed the addresses of fixture members, so they must let go of them before
    // the fixture is destroyed.
    SetClock(nullptr);
    SetTimeServerClient(nullptr);
    NtpServerList.clear();
    NetworkTimeCache = NetworkTimeCachedAt = 0;
  }

  const TDateTime local = EncodeDate(2026, 12, 16) + EncodeTime(10, 0, 0, 0);
  // Seven minutes ahead, so an expected value shows which of the two clocks it came from.
  const TDateTime server = local + 7 * kMinute;
  FixedClock clock{local};
  ScriptedClient client;
};

TEST_F(NetworkTimeTest, WithoutServersTheLocalClock) {
  EXPECT_EQ(ServerNow(), local);
  EXPECT_TRUE(client.asked.empty());
}

TEST_F(NetworkTimeTest, AskedOnceThenCarriedForwardUntilStale) {
  NtpServerList = u"time.example";
  client.times[u"time.example"] = server;
  EXPECT_DOUBLE_EQ(ServerNow(), server);
  clock.Set(local + kMinute);
  // Within the cache's life the answer is the cached time plus the local time elapsed: 10:07
  // becomes 10:08 with no second query.
  EXPECT_NEAR(ServerNow(), server + kMinute, 1e-9);
  EXPECT_EQ(client.asked.size(), 1u);
  EXPECT_EQ(client.timeouts[0], 2500);

  clock.Set(local + 3 * kMinute + 1.0 / 86400000.0 * 10);  // just past three minutes
  client.times[u"time.example"] = server + 10 * kMinute;
  EXPECT_DOUBLE_EQ(ServerNow(), server + 10 * kMinute);
  EXPECT_EQ(client.asked.size(), 2u);
}

TEST_F(NetworkTimeTest, ServersAreTriedInTurnSplitAtCommasOnly) {
  // The key starts with a blank because the list is not trimmed when split: the host is asked for
  // as " b".
  client.times[u" b"] = server;
  EXPECT_DOUBLE_EQ(GetNetworkTime(u"throws,a, b"), server);
  EXPECT_EQ(client.asked, (std::vector<String>{u"throws", u"a", u" b"}));

  // No server answers: the local clock of the last attempt.
  EXPECT_EQ(GetNetworkTime(u"a,throws"), local);
  EXPECT_EQ(GetNetworkTime(u""), local);
}

TEST_F(NetworkTimeTest, AnAbsorbedFailureCachesTheLocalClock) {
  NtpServerList = u"silent.example";
  // A failed round is cached like an answer, so a silent server is not asked again a minute later.
  EXPECT_EQ(ServerNow(), local);
  EXPECT_FALSE(NetworkTimeIsStale(local + kMinute));
  EXPECT_EQ(NtpServerList, u"silent.example");
}

TEST_F(NetworkTimeTest, StaleRules) {
  EXPECT_TRUE(NetworkTimeIsStale(local));  // nothing cached
  NetworkTimeCache = server;
  NetworkTimeCachedAt = local;
  // The limit is inclusive: exactly three minutes is still fresh, one second more is stale.
  EXPECT_FALSE(NetworkTimeIsStale(local + 3 * kMinute));
  EXPECT_TRUE(NetworkTimeIsStale(local + 3 * kMinute + 1.0 / 86400.0));
  EXPECT_FALSE(NetworkTimeIsStale(local - 60 * kMinute));  // the clock went back
}

TEST_F(NetworkTimeTest, ServerListFromTheIniFile) {
  test::TempDir dir;
  struct Case {
    std::string ini;
    String expected;
  };
  const Case cases[] = {
      {"[NTPServers]\nDEFAULT=ntp1.example,ntp2.example\n", u"ntp1.example,ntp2.example"},
      {"[ntpservers]\ndefault=a.b\n", u""},  // shorter than 6 characters
      {"[OTHER]\nDEFAULT=x\n", u""},
  };
  for (const Case& c : cases) {
    // A non-zero cache is planted so that the check below proves that loading a list also drops
    // the cached time.
    NetworkTimeCache = server;
    test::WriteBytes(dir.File(u"vq.ini"), c.ini);
    LoadNtpServers(dir.File(u"vq.ini"));
    EXPECT_EQ(NtpServerList, c.expected) << c.ini;
    EXPECT_EQ(NetworkTimeCache, 0.0);
  }
  LoadNtpServers(dir.File(u"missing.ini"));
  EXPECT_EQ(NtpServerList, u"");
  EXPECT_EQ(ServerNow(), local);
}

}  // namespace
}  // namespace brennic
