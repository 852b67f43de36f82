/*
 * Asks a time server for the time over UDP and turns the answer into local date-time. A query
 * opens a connected socket, sends one request stamped with the local clock, and waits until a
 * reply echoing that stamp arrives or the time runs out. The local stamp serves only to recognise
 * the reply; elapsed time comes from the steady clock, so a wrong or changing system clock does
 * not distort the result. CurrentTimeServerClient hands out the installed client or a shared
 * standard one.
 */
#include "foundation/sntp_client.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "platform/exception.h"

namespace brennic {
namespace {

constexpr size_t kPacketSize = 48;
// 1900-01-01, the NTP epoch, is day 2 of TDateTime (day 0 is 1899-12-30).
constexpr double kNtpEpochDay = 2.0;
constexpr double kSecsPerDay = 86400.0;
// From 1900-01-01 to 1970-01-01 there are 25567 days of 86400 seconds.
constexpr uint64_t kNtpUnixOffset = 2208988800ull;

// Closes the descriptor on each way out of a query, early returns and exceptions included.
struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

// NTP sends its fields with the high byte first; assembling byte by byte works on any host byte
// order and alignment.
uint64_t ReadTimestamp(const uint8_t* p) {
  uint64_t value = 0;
  for (int i = 0; i < 8; ++i) value = (value << 8) | p[i];
  return value;
}

void WriteTimestamp(uint8_t* p, uint64_t value) {
  for (int i = 7; i >= 0; --i) {
    p[i] = static_cast<uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

// Seconds since 1900 of an NTP timestamp; a clear top bit means the era that begins in 2036.
double NtpSeconds(uint64_t stamp) {
  const uint64_t seconds = stamp >> 32;
  const double fraction = static_cast<double>(stamp & 0xFFFFFFFFull) / 4294967296.0;
  // The seconds field has 32 bits and wraps in 2036, so a small value such as 5 is read as
  // 4294967301 seconds.
  const double era = (seconds & 0x80000000ull) ? 0.0 : 4294967296.0;
  return static_cast<double>(seconds) + era + fraction;
}

uint64_t NowAsNtp() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  const uint64_t seconds = static_cast<uint64_t>(micros / 1000000) + kNtpUnixOffset;
  // The remainder is below 1000000, so shifting it by 32 bits still fits in 64. Half a second,
  // 500000, becomes 0x80000000.
  const uint64_t fraction = (static_cast<uint64_t>(micros % 1000000) << 32) / 1000000;
  return (seconds << 32) | fraction;
}

// Returns a descriptor that the caller must close. Addresses are tried in the order the resolver
// gives them, IPv4 or IPv6, until one connects.
int OpenConnected(const std::string& host, uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (rc != 0) {
    throw EInOutError(u"Time server " + FromUtf8(host) + u": " + FromUtf8(::gai_strerror(rc)));
  }
  // Frees the address list both on the return from the loop and on the exception after it.
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, ::freeaddrinfo);
  for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    // Connecting a UDP socket sends nothing; it fixes the peer, so only that peer's datagrams are
    // received and a refusal can surface as an error from recv.
    if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) return fd;
    ::close(fd);
  }
  throw EInOutError(u"Time server " + FromUtf8(host) + u": no usable address");
}

}  // namespace

TDateTime SntpClient::QueryDateTime(const String& host, int timeoutMs) {
  Socket socket;
  socket.fd = OpenConnected(ToUtf8(host), fPort);

  uint8_t request[kPacketSize] = {};
  request[0] = (4 << 3) | 3;  // version 4, client
  const uint64_t sent = NowAsNtp();
  // The transmit time is at offset 40. A server copies it into the originate time at offset 24 of
  // its reply, where the loop looks for it.
  WriteTimestamp(request + 40, sent);
  // Taken after the name lookup, so neither the timeout nor the round trip includes it.
  const auto start = std::chrono::steady_clock::now();
  if (::send(socket.fd, request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) {
    return 0;
  }
  const auto deadline = start + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // The remaining time is worked out anew on each pass, so ignored datagrams do not extend the
    // wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 0;
    pollfd waiter{socket.fd, POLLIN, 0};
    if (::poll(&waiter, 1, static_cast<int>(left.count())) <= 0) return 0;
    uint8_t reply[kPacketSize + 16];
    const ssize_t n = ::recv(socket.fd, reply, sizeof reply, 0);
    if (n < 0) return 0;  // refused by the host: nobody listens
    const auto arrived = std::chrono::steady_clock::now();
    // Replies to an earlier request are not ours; keep waiting for our own.
    if (n < static_cast<ssize_t>(kPacketSize) || ReadTimestamp(reply + 24) != sent) continue;
    const int leap = reply[0] >> 6;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    const uint64_t received = ReadTimestamp(reply + 32);
    const uint64_t transmitted = ReadTimestamp(reply + 40);
    if (mode != 4 || leap == 3 || stratum < 1 || stratum > 15 || transmitted == 0) return 0;
    const double roundTrip = std::chrono::duration<double>(arrived - start).count();
    // The time the server held the request is no network delay. With a round trip of 0.080 s and
    // 0.020 s held, the delay is 0.060 s and 0.030 s is added to the transmit time.
    const double serverHeld = received != 0 ? NtpSeconds(transmitted) - NtpSeconds(received) : 0.0;
    // Clock steps or rounding at the server can make the held time exceed the round trip; the
    // delay then counts as zero.
    const double delay = roundTrip > serverHeld ? roundTrip - serverHeld : 0.0;
    const double utcSeconds = NtpSeconds(transmitted) + delay / 2;
    // For example, 3155673600 seconds are 36524 days, and day 36526 is 2000-01-01.
    return UtcToLocal(kNtpEpochDay + utcSeconds / kSecsPerDay);
  }
}

namespace {
// Not owned: whoever installs a client must reset this before destroying it.
TimeServerClient* gInstalledClient = nullptr;
}  // namespace

TimeServerClient& CurrentTimeServerClient() {
  static SntpClient standard;
  return gInstalledClient != nullptr ? *gInstalledClient : standard;
}

void SetTimeServerClient(TimeServerClient* client) { gInstalledClient = client; }

}  // namespace brennic
