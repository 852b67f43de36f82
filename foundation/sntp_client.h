// Asking one time server for the time: the seam of the network clock, and our own SNTP client
// (RFC 4330, UDP).
#pragma once

#include <cstdint>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TimeServerClient {
 public:
  virtual ~TimeServerClient() = default;
  // The server's time as local date-time, corrected by half the network delay; 0 when the
  // server gives no usable answer within timeoutMs. May throw on a name or socket error.
  virtual TDateTime QueryDateTime(const String& host, int timeoutMs) = 0;
};

// One request from a fresh socket per query. An answer counts only when it is a server reply to
// this very request (its originate time echoes our transmit time) from a synchronised server
// (stratum 1 to 15, no alarm) with a transmit time.
class SntpClient : public TimeServerClient {
 public:
  explicit SntpClient(uint16_t port = 123) : fPort(port) {}
  TDateTime QueryDateTime(const String& host, int timeoutMs) override;

 private:
  uint16_t fPort;
};

// The client the network clock uses (an SntpClient on port 123 unless a test installed
// another). SetTimeServerClient(nullptr) restores it; the caller keeps ownership.
TimeServerClient& CurrentTimeServerClient();
void SetTimeServerClient(TimeServerClient* client);

}  // namespace brennic
