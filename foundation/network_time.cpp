/*
 * Gives the time of the configured servers, kept in process-wide variables. LoadNtpServers fills
 * the server list and empties the cache; ServerNow then asks through GetNetworkTime when the cache
 * is stale, and otherwise adds the local time elapsed since. The variables are shared without a
 * lock.
 */
#include "foundation/network_time.h"

#include <exception>

#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "foundation/paths_manager.h"
#include "foundation/sntp_client.h"
#include "platform/filesystem.h"
#include "platform/ini_file.h"

namespace brennic {

String NtpServerList;
TDateTime NetworkTimeCache = 0;
TDateTime NetworkTimeCachedAt = 0;
int64_t NetworkTimeRefreshInterval = 180000;

namespace {
constexpr int kReceiveTimeoutMs = 2500;
constexpr size_t kShortestServerList = 6;
}  // namespace

TDateTime GetNetworkTime(const String& servers) {
  TDateTime result = Now();
  size_t from = 0;
  while (from <= servers.size()) {
    size_t comma = servers.find(u',', from);
    if (comma == String::npos) comma = servers.size();
    const String host = servers.substr(from, comma - from);
    from = comma + 1;
    try {
      const TDateTime answer = CurrentTimeServerClient().QueryDateTime(host, kReceiveTimeoutMs);
      if (!IsZeroAmount(answer)) return answer;
    } catch (...) {
    }
    result = Now();
    // Ends the loop after the last name. "a,b" asks a, then b; "a," also asks an empty name.
    if (comma == servers.size()) break;
  }
  return result;
}

bool NetworkTimeIsStale(TDateTime localTime) {
  return IsZeroAmount(NetworkTimeCache) ||
         MillisecondsBetween(localTime, NetworkTimeCachedAt) > NetworkTimeRefreshInterval;
}

TDateTime ServerNow() {
  const TDateTime local = Now();
  if (NtpServerList.empty()) return local;
  if (NetworkTimeIsStale(local)) {
    try {
      const TDateTime obtained = GetNetworkTime(NtpServerList);
      // When no server answered, this is the local clock. It is cached like an answer, so the
      // servers rest until the interval has passed.
      NetworkTimeCache = obtained;
      // The clock is read again because asking may have taken seconds; the older reading would
      // count that wait as elapsed time.
      NetworkTimeCachedAt = Now();
      return obtained;
    } catch (...) {
      NtpServerList.clear();
      return local;
    }
  }
  return NetworkTimeCache + MillisecondsBetween(local, NetworkTimeCachedAt) / kMSecsPerDay;
}

void LoadNtpServers(const String& iniFileName) {
  NetworkTimeCache = 0;
  NetworkTimeCachedAt = 0;
  NtpServerList.clear();
  if (iniFileName.empty() || !FileExists(iniFileName)) return;
  try {
    NtpServerList = IniFile(iniFileName).ReadString(u"NTPServers", u"DEFAULT", String());
  } catch (const std::exception&) {
    NtpServerList.clear();
  }
  if (NtpServerList.size() < kShortestServerList) NtpServerList.clear();
}

void LoadNtpServers() { LoadNtpServers(ThePathsManager().IniFileName); }

}  // namespace brennic
