/*
 * Makes a named sample folder once per build of the running program and hands its path to every
 * process that asks. A folder that exists is returned without locking; otherwise the caller takes
 * a file lock, looks again, writes into a folder of its own and renames that to the final name.
 * The process that wrote then removes the folders of other builds of the same program file.
 */
#include "support/sample/shared_sample_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace brennic::test {
namespace {

namespace fs = std::filesystem;

std::string Hex(size_t value) {
  char text[2 * sizeof(size_t) + 1];
  // Padded with zeros to a fixed width: with an 8-byte size_t, 255 gives "00000000000000ff".
  std::snprintf(text, sizeof text, "%0*zx", static_cast<int>(2 * sizeof(size_t)), value);
  return text;
}

fs::path TemporaryBase() {
  const char* base = std::getenv("TMPDIR");
  return (base != nullptr && *base != '\0') ? fs::path(base) : fs::path("/tmp");
}

// The folder names of this program's file ("brennic-samples-<file>-<hash of its path>") and of
// this build of it (a hash of the file's identity).
struct ProgramNames {
  // Stays the same when the program is rebuilt at the same path, which is how folders of other
  // builds are found.
  std::string program;
  std::string build;
};

ProgramNames NamesOfThisProgram() {
  std::error_code error;
  const fs::path file = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("cannot name the test program's file: " + error.message());
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    throw std::runtime_error("cannot read " + file.string() + ": " + std::strerror(errno));
  }
  const std::string identity = std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) +
                               ':' + std::to_string(info.st_size) + ':' +
                               std::to_string(info.st_mtim.tv_sec) + '.' +
                               std::to_string(info.st_mtim.tv_nsec);
  return {"brennic-samples-" + file.filename().string() + "-" +
              Hex(std::hash<std::string>{}(file.string())),
          Hex(std::hash<std::string>{}(identity))};
}

// An exclusive lock on a file, held by this process until the object goes.
class ExclusiveLock {
 public:
  // The lock belongs to the open descriptor, so closing it in the destructor releases it; the file
  // itself stays for the next process to lock.
  explicit ExclusiveLock(const fs::path& file)
      : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ < 0) throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
    while (::flock(fd_, LOCK_EX) != 0) {
      // A signal can interrupt the wait; it is then taken up again.
      if (errno == EINTR) continue;
      // Kept because close() may change errno before the message is built.
      const int error = errno;
      ::close(fd_);
      throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
    }
  }
  ~ExclusiveLock() { ::close(fd_); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

 private:
  const int fd_;
};

void Check(const std::error_code& error, const std::string& what) {
  if (error) throw std::runtime_error("cannot " + what + ": " + error.message());
}

}  // namespace

String SharedSampleFolder(const std::string& name,
                          const std::function<void(const String& root)>& write) {
  static const ProgramNames names = NamesOfThisProgram();
  const fs::path base = TemporaryBase();
  const fs::path folder = base / (names.program + "-" + names.build);
  const fs::path written = folder / name;
  const String answer = FromUtf8(written.string() + "/");
  std::error_code error;
  // Needs no lock, since the folder gets this name only by the rename below, after write has
  // returned.
  if (fs::is_directory(written, error)) return answer;
  fs::create_directories(folder, error);
  Check(error, "make " + folder.string());
  const ExclusiveLock lock(folder / (name + ".lock"));
  // Another process may have published the folder while this one waited for the lock.
  if (fs::is_directory(written, error)) return answer;
  // A writer killed before its rename left its part; under the lock no other writes now.
  const std::string part = "writing-" + name + "-";
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(part)) fs::remove_all(entry.path());
  }
  // Lies in the same folder as the final name, so that the rename stays within one file system.
  // What write stores must not name this root, which is gone after the rename.
  const fs::path writing = folder / (part + std::to_string(::getpid()));
  fs::create_directory(writing, error);
  Check(error, "make " + writing.string());
  try {
    write(FromUtf8(writing.string() + "/"));
  } catch (...) {
    // The error_code form does not throw over a failed removal, so the exception from write is the
    // one passed on.
    fs::remove_all(writing, error);
    throw;
  }
  fs::rename(writing, written, error);
  Check(error, "publish " + written.string());
  // What earlier builds of this program left: no process of theirs reads it any more.
  for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(names.program + "-") && entry.path() != folder) {
      // The sample is published already, so a folder that cannot be removed does not fail the
      // call.
      std::error_code ignored;
      fs::remove_all(entry.path(), ignored);
    }
  }
  return answer;
}

}  // namespace brennic::test
