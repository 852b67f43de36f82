/*
 * Runs the holder program with pipes as its standard input and output and takes its first output
 * line as the answer. Only "held" lets the constructor finish; on another answer it ends the child
 * and throws. The open write end of the input pipe is what keeps the resource held, and Release()
 * closes it. The functions at the end only build the holder's arguments.
 */
#include "support/sample/held_resource.h"
#include "support/child_wait.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace brennic::test {
namespace {

// The first line the child writes, without its line end; "" when it ends without one.
std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
  return line;
}

}  // namespace

HeldResource::HeldResource(const std::vector<std::string>& args) {
  int toChild[2], fromChild[2];
  // Without close-on-exec, another program started meanwhile could inherit the write end and keep
  // the child's input open past Release().
  if (::pipe2(toChild, O_CLOEXEC) != 0) throw std::runtime_error("holder: no pipe");
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    ::close(toChild[0]);
    ::close(toChild[1]);
    throw std::runtime_error("holder: no pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The dup2 copies lose close-on-exec, so the child keeps just these two ends.
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::vector<std::string> argv{BRENNIC_TEST_HOLDER};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  const int spawned =
      posix_spawn(&fPid, argv[0].c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  fRelease = toChild[1];
  if (spawned != 0) {
    // No destructor runs after a throwing constructor, so Release() closes the pipe here; at -1 it
    // waits for no child.
    fPid = -1;
    ::close(fromChild[0]);
    Release();
    throw std::runtime_error("holder: cannot start " + argv[0]);
  }
  const std::string answer = ReadLine(fromChild[0]);
  ::close(fromChild[0]);
  if (answer != "held") {
    Release();
    throw std::runtime_error("holder: " + (answer.empty() ? std::string("ended") : answer));
  }
}

HeldResource::HeldResource(HeldResource&& other) noexcept
    : fPid(other.fPid), fRelease(other.fRelease) {
  other.fPid = -1;
  other.fRelease = -1;
}

HeldResource::~HeldResource() { Release(); }

void HeldResource::Release() {
  // Must come before the wait: the child ends only after its input does.
  if (fRelease >= 0) ::close(fRelease);  // the child reads the end of its input
  fRelease = -1;
  if (fPid > 0) WaitForChild(fPid);
  fPid = -1;
}

HeldResource HoldOpenFile(const String& path, HoldMode mode) {
  const char* modes[] = {"normal", "exclusive", "readonly"};
  return HeldResource({"open", ToUtf8(path), modes[static_cast<int>(mode)]});
}

HeldResource HoldRecordLock(const String& path, int keyNumber, const String& keyText) {
  return HeldResource({"lock", ToUtf8(path), std::to_string(keyNumber), ToUtf8(keyText)});
}

HeldResource HoldCompanyLock(const String& companyFolder) {
  // Joined without a separator, so companyFolder must end in "/".
  return HoldRecordLock(companyFolder + u"GECTRLN.DAT", 1, u"GE-DATAVERSION");
}

}  // namespace brennic::test
