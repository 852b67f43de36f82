/*
 * Hands files and web addresses to the desktop's opener and tells who and where the process is.
 * ShellOpenFile turns a path into a numeric result, looks up the text for that number and shows
 * it; OpenUrl goes straight to the spawn step and ignores its result. Both can learn only whether
 * the opener started, not whether it opened anything. The identity functions keep no state between
 * calls.
 */
#include "foundation/process_identity.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

#include "foundation/icelandic_collation.h"
#include "foundation/message_dialogs.h"
#include "foundation/path_parts.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

extern char** environ;

namespace brennic {
namespace {

// The shell-open results the error texts are keyed by; above 32 is success.
constexpr int kOpenOk = 33;

// Starts the opener with one argument; 0 when started, else errno. A detached waiter reaps it.
int SpawnOpener(const std::string& argument) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH and returns the error number itself instead of setting errno, so rc
  // is passed on as it is.
  const int rc = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (rc != 0) return rc;
  // The waiter collects the ended child, which would otherwise remain a zombie while this program
  // runs. Being detached, it lets the caller go on without waiting for the opener.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return 0;
}

// Yields 0, 2, 3, 5, 8, 31 or 33. A missing path is 2 when its parent folder exists, else 3;
// existence is tested before access, so that a missing file isn't reported as denied. An opener
// that isn't installed gives ENOENT and becomes 31.
int ShellOpenResult(const String& path) {
  if (!FileExists(path) && !DirectoryExists(path)) {
    return DirectoryExists(ExtractFilePath(path)) ? 2 : 3;
  }
  if (::access(NativePath(path).c_str(), R_OK) != 0) return 5;
  switch (SpawnOpener(NativePath(path))) {
    case 0:
      return kOpenOk;
    case ENOENT:
      return 31;
    case ENOMEM:
      return 8;
    case EACCES:
      return 5;
    default:
      return 0;
  }
}

const char16_t* ShellOpenErrorText(int result) {
  switch (result) {
    case 0:
      return u"The operating system is out of memory or resources.";
    case 2:
      return u"The specified file was not found.";
    case 3:
      return u"The specified path was not found.";
    case 5:
      return u"The operating system denied access to the specified file.";
    case 8:
      return u"There was not enough memory to complete the operation.";
    case 11:
      return u"The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).";
    case 26:
      return u"A sharing violation occurred.";
    case 27:
      return u"The file name association is incomplete or invalid.";
    case 28:
      return u"The DDE transaction could not be completed because the request timed out.";
    case 29:
      return u"The DDE transaction failed.";
    case 30:
      return u"The Dynamic Data Exchange (DDE) transaction could not be completed because other "
             u"DDE transactions were being processed.";
    case 31:
      return u"There is no application associated with the given file name extension. This "
             u"error will also be returned if you attempt to print a file that is not printable.";
    case 32:
      return u"The specified DLL was not found.";
    default:
      return nullptr;
  }
}

bool StartsWithNoCase(const String& text, const String& prefix) {
  return text.size() >= prefix.size() &&
         CompareTextIcelandic(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

void OpenUrl(const String& address) {
  String url = address;
  if (!StartsWithNoCase(url, u"http://") && !StartsWithNoCase(url, u"https://")) {
    url = u"http://" + url;
  }
  SpawnOpener(ToUtf8(url));
}

void ShellOpenFile(const String& path) {
  const int result = ShellOpenResult(path);
  if (result > 32) return;
  const char16_t* message = ShellOpenErrorText(result);
  if (message == nullptr) return;
  ErrorDialog(String(message) + u"\nFile: " + path + u"\nErrorCode: " + IntToStr(result));
}

uint64_t CurrentThreadId() { return static_cast<uint64_t>(::syscall(SYS_gettid)); }

// On Linux the main thread's kernel id equals the process id. The argument must therefore come
// from CurrentThreadId, not from a pthread or std::thread id.
bool IsMainThread(uint64_t threadId) {
  if (threadId == 0) threadId = CurrentThreadId();
  return threadId == static_cast<uint64_t>(::getpid());
}

AnsiStr GetEnvironmentVariableShort(const AnsiStr& name) {
  const char* value = std::getenv(ToUtf8(FromAnsi(name)).c_str());
  if (value == nullptr) return {};
  AnsiStr result = ToAnsi(FromUtf8(value));
  if (result.size() > kShortStringMax) result.resize(kShortStringMax);
  return result;
}

String GetWindowsUserName() {
  String name;
  struct passwd entry {};
  struct passwd* found = nullptr;
  std::string buffer(16384, '\0');
  // A return of 0 with a null found means that the user has no entry, so both are tested before
  // USER is tried. pw_name points into buffer and has to be copied while buffer lives.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    name = FromUtf8(found->pw_name);
  } else if (const char* user = std::getenv("USER")) {
    name = FromUtf8(user);
  }
  if (name.size() > 253) name.resize(253);
  return name;
}

String GetLocalComputerName() {
  char host[256] = {};
  // The zeroed array and the byte held back guarantee a terminator even for a name that fills the
  // rest.
  if (::gethostname(host, sizeof host - 1) != 0) return {};
  std::string name(host);
  // Without a dot, find gives npos and the whole name stays; "kassi3.verslun" becomes "kassi3".
  name = name.substr(0, name.find('.'));
  String result = FromUtf8(name);
  if (result.size() > 15) result.resize(15);
  return result;
}

bool IsTerminalSession() { return false; }

String GetTerminalClientName() { return GetLocalComputerName(); }

}  // namespace brennic
