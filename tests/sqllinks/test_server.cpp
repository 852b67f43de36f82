#include "sqllinks/test_server.h"

#include <gtest/gtest.h>

#include <memory>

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

const auto* const kStopServer = ::testing::AddGlobalTestEnvironment(new StopServerAtEnd);

}  // namespace

const PostgresCluster& TestServer() {
  if (!Cluster()) {
    auto cluster = std::make_unique<PostgresCluster>();
    cluster->CreateDatabase(kDatabase);
    Cluster() = std::move(cluster);
  }
  return *Cluster();
}

String TestServerName() {
  const PostgresCluster& server = TestServer();
  return FromUtf8(server.SocketDir() + ":" + std::to_string(server.Port()));
}

String TestDatabaseName() { return FromUtf8(kDatabase); }

}  // namespace brennic::test
