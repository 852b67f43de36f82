#include "engine/database_full_names.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brennic::engine {
namespace {

// How SQLite spelt a folder, and the folder that spelling led to then.
struct KeptFolder {
  std::string spelt;  // with its closing '/'
  dev_t device = 0;
  ino_t inode = 0;
  bool throughLink = false;  // SQLite followed a link on the way (it answers SQLITE_OK_SYMLINK)
};

// A process that opens the files of many installations would otherwise keep every folder's.
constexpr size_t kMostFolders = 1024;

std::mutex& FoldersMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unordered_map<std::string, KeptFolder>& Folders() {
  static std::unordered_map<std::string, KeptFolder> folders;
  return folders;
}

// An absolute path without an empty, "." or ".." part: SQLite's spelling folds those away, so
// only such a path's folder is spelt the same way every time.
bool Plain(std::string_view path) {
  if (path.empty() || path[0] != '/') return false;
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool LeadsTo(const std::string& folder, dev_t device, ino_t inode) {
  struct stat st;
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == device &&
         st.st_ino == inode;
}

}  // namespace

int DatabaseFullName(sqlite3_vfs* base, const char* name, int size, char* out) {
  const std::string_view path(name ? name : "");
  if (!Plain(path)) return base->xFullPathname(base, name, size, out);
  const size_t slash = path.rfind('/');
  const std::string folder(path.substr(0, slash + 1));
  const std::string_view leaf = path.substr(slash + 1);
  // A linked file has its journal beside the link's target: SQLite spells that one itself, and
  // reports a failure to look at the name as it does.
  struct stat file;
  if (::lstat(name, &file) != 0 ? errno != ENOENT : S_ISLNK(file.st_mode)) {
    return base->xFullPathname(base, name, size, out);
  }
  struct stat here;
  if (::stat(folder.c_str(), &here) != 0 || !S_ISDIR(here.st_mode)) {
    return base->xFullPathname(base, name, size, out);
  }
  KeptFolder kept;
  bool found = false;
  {
    const std::lock_guard<std::mutex> lock(FoldersMutex());
    const auto it = Folders().find(folder);
    if (it != Folders().end()) {
      kept = it->second;
      found = true;
    }
  }
  // The kept spelling holds while it leads to the very folder the name leads to now: the file
  // and its journal are then the same entries of the same folder under either name.
  if (found && kept.device == here.st_dev && kept.inode == here.st_ino &&
      (kept.spelt == folder || LeadsTo(kept.spelt, here.st_dev, here.st_ino))) {
    const size_t length = kept.spelt.size() + leaf.size();
    if (length + 1 > static_cast<size_t>(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, kept.spelt.data(), kept.spelt.size());
    std::memcpy(out + kept.spelt.size(), leaf.data(), leaf.size());
    out[length] = '\0';
    return kept.throughLink ? SQLITE_OK_SYMLINK : SQLITE_OK;
  }
  const int rc = base->xFullPathname(base, name, size, out);
  if (rc != SQLITE_OK && rc != SQLITE_OK_SYMLINK) return rc;
  const std::string_view spelt(out);
  if (spelt.size() <= leaf.size() || !spelt.ends_with(leaf) ||
      spelt[spelt.size() - leaf.size() - 1] != '/') {
    return rc;
  }
  KeptFolder now{std::string(spelt.substr(0, spelt.size() - leaf.size())), here.st_dev, here.st_ino,
                 rc == SQLITE_OK_SYMLINK};
  const std::lock_guard<std::mutex> lock(FoldersMutex());
  if (Folders().size() >= kMostFolders) Folders().clear();
  Folders().insert_or_assign(folder, std::move(now));
  return rc;
}

}  // namespace brennic::engine
