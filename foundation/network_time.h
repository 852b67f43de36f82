// The network clock: the time of the configured time servers for record stamps, asked at most
// once per refresh interval and carried forward by the local clock in between.
#pragma once

#include <cstdint>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// Comma-separated time servers; empty: ServerNow is the local clock.
extern String NtpServerList;
// The last time obtained from the servers (0: none yet) and the local clock at that moment.
extern TDateTime NetworkTimeCache;
extern TDateTime NetworkTimeCachedAt;
// Age in milliseconds after which the servers are asked again.
extern int64_t NetworkTimeRefreshInterval;  // 180000

// Asks each server in turn (split at commas only; blanks stay part of the names) with a receive
// timeout of 2500 ms and returns the first time that is not zero. Every error of one server is
// absorbed; when none answers, the local clock of the last attempt.
TDateTime GetNetworkTime(const String& servers);
// True when nothing is cached or the cache is older than NetworkTimeRefreshInterval.
bool NetworkTimeIsStale(TDateTime localTime);
// The system's current time (local). An error while asking disables the network clock for the
// rest of the process.
TDateTime ServerNow();

// Reads NtpServerList from the ini value [NTPServers] DEFAULT= of the given ini file (the
// paths manager's when none is given); a value shorter than 6 characters counts as none.
// The main program calls it once the paths manager is loaded; the cache is cleared.
void LoadNtpServers();
void LoadNtpServers(const String& iniFileName);

}  // namespace brennic
