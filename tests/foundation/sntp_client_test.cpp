/*
 * Runs the SNTP client against a small UDP server on the loopback address, so no outside network
 * is needed. The server answers from its own thread, following a script of replies, and counts the
 * requests it gets. Good answers must come back as local time, unusable ones as 0.0, and
 * GetNetworkTime must then go on to the next server in its list.
 */
#include "foundation/sntp_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "foundation/network_time.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

// A time server on 127.0.0.1 that answers each request in turn as its script says.
class FakeTimeServer {
 public:
  // KissOfDeath answers with stratum 0, NotOurs echoes a damaged client stamp, and Silent counts
  // the request without answering.
  enum class Reply { Good, KissOfDeath, NotOurs, Silent };

  // The port is left at 0 so that the system picks a free one, which getsockname then reads back.
  // The thread starts last because Serve uses the socket from its first step.
  FakeTimeServer(TDateTime utc, std::vector<Reply> script) : fUtc(utc), fScript(std::move(script)) {
    fSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(fSocket, reinterpret_cast<sockaddr*>(&address), &length);
    fPort = ntohs(address.sin_port);
    fThread = std::thread([this] { Serve(); });
  }
  ~FakeTimeServer() {
    // The order matters: the thread has to end before the socket is closed, or it would go on
    // polling a closed descriptor.
    fStop = true;
    fThread.join();
    ::close(fSocket);
  }
  uint16_t Port() const { return fPort; }
  int Requests() const { return fRequests; }

 private:
  // Writes the highest byte first, as network order requires.
  static void Put(uint8_t* p, uint64_t v) {
    for (int i = 7; i >= 0; --i, v >>= 8) p[i] = static_cast<uint8_t>(v);
  }

  void Serve() {
    while (!fStop) {
      pollfd waiter{fSocket, POLLIN, 0};
      // The short wait lets the loop notice fStop within about 20 ms even when no request arrives.
      if (::poll(&waiter, 1, 20) <= 0) continue;
      uint8_t request[64];
      sockaddr_in from{};
      socklen_t length = sizeof from;
      if (::recvfrom(fSocket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from),
                     &length) < 48) {
        continue;
      }
      const size_t index = static_cast<size_t>(fRequests++);
      // Requests beyond the end of the script get a good answer.
      const Reply reply = index < fScript.size() ? fScript[index] : Reply::Good;
      if (reply == Reply::Silent) continue;
      uint8_t answer[48] = {};
      answer[0] = (4 << 3) | 4;  // version 4, server
      answer[1] = reply == Reply::KissOfDeath ? 0 : 1;
      std::memcpy(answer + 24, request + 40, 8);  // originate = the client's transmit time
      // Byte 31 is the last of the echoed stamp, so the client can tell that the answer belongs to
      // another request.
      if (reply == Reply::NotOurs) answer[31] ^= 0xFF;
      // A TDateTime counts days from 30 December 1899 and NTP counts seconds from 1 January 1900,
      // two days later.
      const double seconds = (fUtc - 2.0) * 86400.0;
      // The upper 32 bits hold whole seconds and the lower 32 the fraction: a quarter of a second
      // is about 0.25 * 4294967296 = 1073741824.
      const uint64_t stamp = (static_cast<uint64_t>(seconds) << 32) |
                             static_cast<uint64_t>((seconds - std::floor(seconds)) * 4294967296.0);
      Put(answer + 32, stamp);
      Put(answer + 40, stamp);
      ::sendto(fSocket, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }

  TDateTime fUtc;
  std::vector<Reply> fScript;
  int fSocket = -1;
  uint16_t fPort = 0;
  // Written by the server thread and read by the test, hence atomic.
  std::atomic<int> fRequests{0};
  std::atomic<bool> fStop{false};
  std::thread fThread;
};

const TDateTime kServerUtc = EncodeDate(2026, 12, 16) + EncodeTime(12, 30, 15, 250);
constexpr double kOneSecond = 1.0 / 86400.0;

TEST(SntpClient, AnswerIsTheServerTimeInLocalTime) {
  FakeTimeServer server(kServerUtc, {FakeTimeServer::Reply::Good});
  SntpClient client(server.Port());
  const TDateTime answer = client.QueryDateTime(u"127.0.0.1", 2500);
  EXPECT_NEAR(answer, UtcToLocal(kServerUtc), kOneSecond);
  EXPECT_EQ(server.Requests(), 1);
}

TEST(SntpClient, UnusableAnswersGiveZero) {
  using Reply = FakeTimeServer::Reply;
  for (Reply reply : {Reply::KissOfDeath, Reply::NotOurs, Reply::Silent}) {
    FakeTimeServer server(kServerUtc, {reply});
    SntpClient client(server.Port());
    EXPECT_EQ(client.QueryDateTime(u"127.0.0.1", 300), 0.0) << static_cast<int>(reply);
  }
}

TEST(SntpClient, NoListenerGivesZeroAndABadNameThrows) {
  uint16_t closedPort = 0;
  {
    // This server lives just long enough to yield a port number that nobody listens on afterwards.
    FakeTimeServer server(kServerUtc, {});
    closedPort = server.Port();
  }
  SntpClient client(closedPort);
  EXPECT_EQ(client.QueryDateTime(u"127.0.0.1", 300), 0.0);
  EXPECT_ANY_THROW(client.QueryDateTime(u"not a host name", 300));
}

TEST(SntpClient, NetworkTimeMovesOnToTheNextServer) {
  FakeTimeServer server(kServerUtc, {FakeTimeServer::Reply::KissOfDeath});
  SntpClient client(server.Port());
  SetTimeServerClient(&client);
  // Both names lead to the same server: the first request gets the scripted refusal, the second is
  // past the script and succeeds, which makes two requests.
  const TDateTime answer = GetNetworkTime(u"127.0.0.1,127.0.0.1");
  // The client is a local object, so the global pointer to it must be cleared before the test
  // ends.
  SetTimeServerClient(nullptr);
  EXPECT_NEAR(answer, UtcToLocal(kServerUtc), kOneSecond);
  EXPECT_EQ(server.Requests(), 2);
}

}  // namespace
}  // namespace brennic
