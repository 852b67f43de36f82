/*
 * Keeps one PostgresCluster for the whole test program in a function-local static that the
 * accessor, the shutdown hooks and the name functions share. The first TestServer() call creates
 * the cluster and its database, and later calls return the same object. TestServerName() goes
 * through TestServer() and so may start the server, while TestDatabaseName() only converts a
 * constant.
 */
#include "sqllinks/test_server.h"

#include <gtest/gtest.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "support/postgres_cluster.h"

namespace brennic::test {
namespace {

constexpr char kDatabase[] = "brennic_links";

std::unique_ptr<PostgresCluster>& Cluster() {
  static std::unique_ptr<PostgresCluster> cluster;
  return cluster;
}

class StopServerAtEnd : public ::testing::Environment {
 public:
  void TearDown() override { Cluster().reset(); }
};

// Registered during static initialization because gtest wants environments before RUN_ALL_TESTS;
// gtest owns and deletes the object.
const auto* const kStopServer = ::testing::AddGlobalTestEnvironment(new StopServerAtEnd);

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer report ends the process without unwinding: the server is stopped all the same.
void StopServerOnSanitizerDeath() { Cluster().reset(); }
#endif

}  // namespace

const PostgresCluster& TestServer() {
  if (!Cluster()) {
    auto cluster = std::make_unique<PostgresCluster>();
    // Stored before the death callback is set, since that callback reaches the cluster only
    // through Cluster().
    Cluster() = std::move(cluster);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(StopServerOnSanitizerDeath);
#endif
    Cluster()->CreateDatabase(kDatabase);
  }
  return *Cluster();
}

String TestServerName() {
  const PostgresCluster& server = TestServer();
  return FromUtf8(server.SocketDir() + ":" + std::to_string(server.Port()));
}

String TestDatabaseName() { return FromUtf8(kDatabase); }

}  // namespace brennic::test
