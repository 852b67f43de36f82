// Where the running program and the process stand.
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/filesystem.h"

namespace brennic {
namespace {

// The link names the running binary whatever the working directory is. readlink adds no
// terminating zero, so the text is cut to the returned count; a failure gives an empty string.
std::string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

String ProgramFileName() {
  const std::string exe = ExecutablePath();
  const size_t slash = exe.rfind('/');
  return FromUtf8(slash == std::string::npos ? exe : exe.substr(slash + 1));
}

String ProgramDirectory() {
  const std::string exe = ExecutablePath();
  // The slash is kept, so "/opt/tool" gives "/opt/".
  const size_t slash = exe.rfind('/');
  return FromUtf8(slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1));
}

String CurrentDirectory() {
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr) return u"./";
  std::string dir(buffer);
  // getcwd ends only the root in a slash: "/tmp" becomes "/tmp/", "/" stays.
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  return FromUtf8(dir);
}

}  // namespace brennic
