/*
 * Runs the PostgreSQL command line programs as child processes to build, start and stop a
 * throwaway cluster. The constructor finds the programs and a port, makes the folder, runs initdb,
 * appends the settings and starts the server; each step needs the one before it. Data, logs,
 * program output and the socket all live in that one folder, so removing it clears everything
 * away. Server programs go through AsServerUser, while createdb runs directly as the test user.
 */
#include "support/postgres_cluster.h"
#include "support/child_wait.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace brennic::test {
namespace {

namespace fs = std::filesystem;

// Runs argv with its output in outputPath and its working folder at cwd; the exit status.
int RunProgram(const std::vector<std::string>& argv, const std::string& cwd,
               const std::string& outputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order they were added: stdout must already point at the file when
  // stderr is duplicated from it, or error texts would miss the output that the exceptions quote.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  std::vector<char*> pointers;
  // The pointers borrow from argv, which outlives the spawn; the null after them ends the list.
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  const int status = WaitForChild(pid);
  // A child killed by a signal has no exit status and counts as -1, like one that could not be
  // spawned, so callers need only compare with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Debian keeps the server programs in a versioned folder; the newest one that has initdb.
std::string ServerBinDir() {
  std::vector<fs::path> candidates;
  std::error_code error;
  // With the error code, a missing folder yields no entries instead of throwing, and the search
  // ends at the clearer message below.
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    const std::string version = entry.path().filename().string();
    // Only names made of digits pass, which the stoi calls in the sort rely on.
    if (!version.empty() && version.find_first_not_of("0123456789") == std::string::npos &&
        fs::exists(entry.path() / "bin" / "initdb"))
      candidates.push_back(entry.path() / "bin");
  }
  if (candidates.empty()) throw std::runtime_error("no PostgreSQL server programs under /usr/lib/postgresql");
  // Compared as numbers, since as text "9" would sort ahead of "10".
  std::sort(candidates.begin(), candidates.end(), [](const fs::path& a, const fs::path& b) {
    return std::stoi(a.parent_path().filename()) > std::stoi(b.parent_path().filename());
  });
  return candidates.front().string();
}

// A port that nothing listens on now; with no TCP listener it only names the socket file.
int FreePort() {
  // Binding to port 0 lets the kernel pick an unused port, which getsockname then reads back. If
  // any step fails the preset number is returned.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  int port = 54329;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

std::string CurrentUserName() {
  const passwd* entry = ::getpwuid(::geteuid());
  if (entry == nullptr) throw std::runtime_error("the current user has no name");
  return entry->pw_name;
}

}  // namespace

PostgresCluster::PostgresCluster() : fBinDir(ServerBinDir()), fPort(FreePort()) {
  std::string pattern = "/tmp/brennic-pg-XXXXXX";
  // mkdtemp replaces the X characters in pattern itself, so the string holds the real path
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  fFolder = pattern;
  // A constructor that throws gets no destructor call, so the catch block has to remove the
  // folder.
  try {
    if (::geteuid() == 0) {
      const passwd* account = ::getpwnam("postgres");
      if (account == nullptr) account = ::getpwnam("nobody");
      if (account == nullptr) throw std::runtime_error("no unprivileged account for the server");
      // Copied into a string at once, because the entry is static storage that a later account
      // lookup, as in CurrentUserName, may overwrite.
      fServerUser = account->pw_name;
      if (::chown(fFolder.c_str(), account->pw_uid, account->pw_gid) != 0)
        throw std::runtime_error("cannot hand " + fFolder + " to " + fServerUser);
    }
    const std::string data = fFolder + "/data";
    const std::string output = fFolder + "/initdb.out";
    // The superuser role is named after the test user, not the server account: peer authentication
    // lets a system user in under the role of the same name.
    if (RunProgram(AsServerUser({fBinDir + "/initdb", "-D", data, "-U", CurrentUserName(),
                                 "--auth-local=peer", "--auth-host=reject", "-E", "UTF8",
                                 "--no-locale", "--no-sync"}),
                   fFolder, output) != 0)
      throw std::runtime_error("initdb failed: " + ReadText(output));
    {
      // The inner block closes the file, and so flushes it, before the server reads it. Appended
      // settings win because PostgreSQL takes the last value given for a name.
      std::ofstream conf(data + "/postgresql.conf", std::ios::app);
      conf << "\nlisten_addresses = ''\nunix_socket_directories = '" << fFolder
           << "'\nport = " << fPort << "\nfsync = off\nmax_connections = 20\n";
    }
    const std::string start = fFolder + "/start.out";
    if (RunProgram(AsServerUser({fBinDir + "/pg_ctl", "-D", data, "-l", fFolder + "/server.log",
                                 "-w", "-t", "60", "start"}),
                   fFolder, start) != 0)
      throw std::runtime_error("the server did not start: " + ReadText(start) +
                               ReadText(fFolder + "/server.log"));
    fStarted = true;
  } catch (...) {
    std::error_code error;
    fs::remove_all(fFolder, error);
    throw;
  }
}

PostgresCluster::~PostgresCluster() {
  // Immediate mode skips the clean shutdown, which the data does not need as it is deleted next.
  if (fStarted) {
    RunProgram(AsServerUser({fBinDir + "/pg_ctl", "-D", fFolder + "/data", "-m", "immediate",
                             "-w", "-t", "60", "stop"}),
               fFolder, fFolder + "/stop.out");
  }
  std::error_code error;
  fs::remove_all(fFolder, error);
}

std::vector<std::string> PostgresCluster::AsServerUser(std::vector<std::string> argv) const {
  if (fServerUser.empty()) return argv;
  // The "--" ends runuser's own options, so that "-D" and the rest reach the server program.
  std::vector<std::string> wrapped = {"runuser", "-u", fServerUser, "--"};
  wrapped.insert(wrapped.end(), argv.begin(), argv.end());
  return wrapped;
}

void PostgresCluster::CreateDatabase(const std::string& name) const {
  const std::string output = fFolder + "/createdb.out";
  // Run without AsServerUser even under root: the connecting system user must match the role that
  // initdb created, which then owns the database.
  if (RunProgram({fBinDir + "/createdb", "-h", fFolder, "-p", std::to_string(fPort), name},
                 fFolder, output) != 0)
    throw std::runtime_error("createdb failed: " + ReadText(output));
}

}  // namespace brennic::test
