/*
 * Copies and removes folder trees by recursion over open folder descriptors, naming each entry
 * relative to its parent's descriptor. EntriesOf() lists a folder for both jobs, and Descriptor
 * closes every handle as the recursion unwinds, also when an exception passes. The two jobs differ
 * on failure: copying throws at the first error through Refused(), while removing goes on with
 * what it can and reports nothing to its caller.
 */
#include "support/file_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace brennic::test {
namespace {

// Sole owner of a file descriptor. A negative one is accepted, so a failed open can be wrapped
// first and checked afterwards.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fFd(fd) {}
  ~Descriptor() {
    if (fFd >= 0) ::close(fFd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fFd; }

 private:
  int fFd;
};

// A folder's entries, read whole before any is changed.
struct Entry {
  // A copy of the name, because readdir may overwrite its entry on the next call.
  std::string name;
  unsigned char type;  // d_type
};

// Gives an empty list also when the folder cannot be listed.
std::vector<Entry> EntriesOf(int folder) {
  std::vector<Entry> entries;
  // closedir closes the descriptor it was given, so it gets a duplicate and the caller's stays
  // open. Both share one read position: a second listing through the same descriptor would start
  // where the first ended.
  const int own = ::dup(folder);
  if (own < 0) return entries;
  DIR* d = ::fdopendir(own);
  if (d == nullptr) {
    ::close(own);
    return entries;
  }
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    entries.push_back({e->d_name, e->d_type});
  }
  ::closedir(d);
  return entries;
}

// The rights a new file or folder loses to the process's mask, read once (asking for the mask
// changes it, which other threads would see).
mode_t ProcessMask() {
  static const mode_t mask = [] {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("Umask:", 0) == 0) {
        // The rest of the line is an octal number after white space, which stoul skips: 0022 gives
        // binary 000 010 010.
        return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
      }
    }
    return static_cast<mode_t>(07777);  // not known: every copy's rights are set afterwards
  }();
  return mask;
}

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void Refused(const char* what, const std::string& path) {
  throw std::runtime_error(std::string(what) + " " + path + ": " + std::strerror(errno));
}

void CopyRegularFile(int fromFolder, int toFolder, const char* name, const struct stat& source,
                     const std::string& shown) {
  const Descriptor in(::openat(fromFolder, name, O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) Refused("cannot open", shown);
  // Keeps the permission, set-id and sticky bits and drops the file type.
  const mode_t mode = source.st_mode & 07777;
  bool existed = false;
  // O_EXCL tells a new file from an existing one: the mode counts only on creation, so an existing
  // file is emptied instead and gets its rights below. A read-only mode does not hinder this first
  // open for writing.
  int made = ::openat(toFolder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (made < 0 && errno == EEXIST) {
    existed = true;
    made = ::openat(toFolder, name, O_WRONLY | O_TRUNC | O_CLOEXEC);
  }
  // Wrapping makes no system call, so errno still holds the open's error for the check that
  // follows.
  const Descriptor out(made);
  if (made < 0) Refused("cannot write", shown);
  for (off_t left = source.st_size; left > 0;) {
    // May send less than asked, hence the loop. With a null offset it reads from the source's own
    // position and moves it on.
    const ssize_t sent = ::sendfile(out.get(), in.get(), nullptr, static_cast<size_t>(left));
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0) Refused("cannot copy", shown);
    if (sent == 0) break;  // shorter than it was a moment ago
    left -= sent;
  }
  // Needed when the file existed or the mask took a right away: 0664 under mask 022 loses 020 and
  // is set again, while 0644 loses nothing and saves the call.
  if ((existed || (mode & ProcessMask()) != 0) && ::fchmod(out.get(), mode) != 0) {
    Refused("cannot set the rights of", shown);
  }
}

// Holds references only, so the caller's name and list must outlive the copy.
struct Skipped {
  const std::string& folderName;
  const std::vector<std::string>& paths;  // below the tree's root
};

// relative: the folder's path below the tree's root, "" for the root, else ending with "/".
void CopyFolder(int from, int to, const std::string& shown, const std::string& relative,
                const Skipped& skipped) {
  for (const Entry& entry : EntriesOf(from)) {
    const char* name = entry.name.c_str();
    const std::string path = shown + "/" + entry.name;
    struct stat source;
    // Follows symbolic links: a link to a file or folder is copied as what it points to, and a
    // dangling link ends the copy.
    if (::fstatat(from, name, &source, 0) != 0) Refused("cannot read", path);
    if (S_ISDIR(source.st_mode)) {
      // The name is skipped at every depth, while a path must match in full from the root: a/b
      // skips only that folder. Neither applies to files.
      if (!skipped.folderName.empty() && entry.name == skipped.folderName) continue;
      const std::string below = relative + entry.name;
      if (std::find(skipped.paths.begin(), skipped.paths.end(), below) != skipped.paths.end()) {
        continue;
      }
      // An existing folder is accepted and filled further, keeping its own rights.
      if (::mkdirat(to, name, source.st_mode & 07777) != 0 && errno != EEXIST) {
        Refused("cannot make", path);
      }
      const Descriptor inner(::openat(from, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      const Descriptor made(::openat(to, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (inner.get() < 0 || made.get() < 0) Refused("cannot open", path);
      CopyFolder(inner.get(), made.get(), path, below + "/", skipped);
    } else if (S_ISREG(source.st_mode)) {
      CopyRegularFile(from, to, name, source, path);
    } else {
      // No call has failed here, so errno is set by hand to give Refused() a fitting text.
      errno = EINVAL;
      Refused("neither a file nor a folder:", path);
    }
  }
}

// Gives the owner every right on a folder, so that its entries can be read and removed.
void GiveOwnerRights(int parent, const char* name) { ::fchmodat(parent, name, S_IRWXU, 0); }

// Everything in folder; false when something stays.
bool RemoveContents(int folder) {
  bool all = true;
  bool rightsGiven = false;
  for (const Entry& entry : EntriesOf(folder)) {
    const char* name = entry.name.c_str();
    bool isFolder = entry.type == DT_DIR;
    // Some file systems do not report the type in the listing. The link itself is looked at, so a
    // link to a folder counts as a plain entry.
    if (entry.type == DT_UNKNOWN) {
      struct stat st;
      isFolder = ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    }
    if (isFolder) {
      // O_NOFOLLOW keeps the removal inside the tree should the name be a link.
      int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner < 0 && errno == EACCES) {
        GiveOwnerRights(folder, name);
        inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      }
      const Descriptor held(inner);
      // A folder that could not be emptied cannot be removed either; it is counted as left over
      // and its siblings are still handled.
      if (inner < 0 || !RemoveContents(inner)) {
        all = false;
        continue;
      }
    }
    const int flags = isFolder ? AT_REMOVEDIR : 0;
    if (::unlinkat(folder, name, flags) == 0) continue;
    // Removing an entry needs rights on the folder that holds it, not on the entry. They are given
    // at most once per folder, and the entry is then tried again.
    if ((errno == EACCES || errno == EPERM) && !rightsGiven) {
      rightsGiven = true;
      ::fchmod(folder, S_IRWXU);
      if (::unlinkat(folder, name, flags) == 0) continue;
    }
    all = false;
  }
  return all;
}

}  // namespace

void CopyFileTree(const std::string& from, const std::string& to, const std::string& skippedFolder,
                  const std::vector<std::string>& skippedPaths) {
  struct stat source;
  if (::stat(from.c_str(), &source) != 0 || !S_ISDIR(source.st_mode)) Refused("no folder", from);
  // Makes only the last folder of the path, so its parent must exist; a target that is already
  // there is copied into.
  if (::mkdir(to.c_str(), source.st_mode & 07777) != 0 && errno != EEXIST) {
    Refused("cannot make", to);
  }
  const Descriptor in(::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const Descriptor out(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (in.get() < 0) Refused("cannot open", from);
  if (out.get() < 0) Refused("cannot open", to);
  CopyFolder(in.get(), out.get(), from, "", Skipped{skippedFolder, skippedPaths});
}

void RemoveFileTree(const std::string& root) {
  int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0 && errno == EACCES) {
    ::chmod(root.c_str(), S_IRWXU);
    folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (folder < 0) {
    // The root is a file or a link: it is removed itself, and a link's target stays. With other
    // errors, such as a missing root, nothing is done.
    if (errno == ENOTDIR || errno == ELOOP) ::unlink(root.c_str());
    return;
  }
  const Descriptor held(folder);
  // The root goes only once it is empty; otherwise what could not be removed stays in it.
  if (RemoveContents(folder)) ::rmdir(root.c_str());
}

}  // namespace brennic::test
