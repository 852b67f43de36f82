// A private PostgreSQL cluster for one test program: initdb into a fresh temporary folder, a
// server that listens only on a Unix socket in that folder (no TCP), peer authentication for
// the user running the tests. When the tests run as root the server programs run as the
// unprivileged "postgres" account (or "nobody"), since the server refuses root. The cluster is
// stopped and its folder removed when the object is destroyed, also after a failed test.
#pragma once

#include <string>
#include <vector>

namespace brennic::test {

class PostgresCluster {
 public:
  // Starts the cluster; throws std::runtime_error (with the programs' output) when it cannot.
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // The socket folder (libpq's host for a Unix socket) and the port that names the socket.
  const std::string& SocketDir() const { return fFolder; }
  int Port() const { return fPort; }
  // Creates an empty database owned by the user running the tests.
  void CreateDatabase(const std::string& name) const;

 private:
  std::vector<std::string> AsServerUser(std::vector<std::string> argv) const;

  std::string fFolder;
  std::string fBinDir;
  std::string fServerUser;  // empty: the current user
  int fPort = 0;
  bool fStarted = false;
};

}  // namespace brennic::test
