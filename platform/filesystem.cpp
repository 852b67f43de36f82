// The file-system layer over POSIX. Existing names are found case-insensitively: a path is first
// tried as written (one lstat, the common case); only when that fails is a folder scanned, and
// only for a component that does not exist exactly.
#include "platform/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/case_fold.h"
#include "platform/folder_spellings.h"
#include "platform/rename_hook.h"
#include "platform/text_file.h"

namespace brennic {
namespace {

bool NameExists(const std::string& native) {
  struct stat st;
  return ::lstat(native.c_str(), &st) == 0;
}

// ResolvePath of a normalised path that does not exist as written.
String SpellMissing(const String& normal) {
  // The components up to the first missing one are kept as written; missing is also every
  // component after it, as the system walks through each one to reach the next. So the search
  // for it goes back from the end: in the common case (a name still to be created, or spelled
  // in another case, in a folder that exists) two lstats find it instead of one per component.
  const size_t start = normal[0] == PathDelim ? 1 : 0;
  std::vector<size_t> ends;  // of the components that are looked up, in order
  for (size_t pos = start;;) {
    size_t end = normal.find(PathDelim, pos);
    if (end == String::npos) end = normal.size();
    const std::u16string_view component(normal.data() + pos, end - pos);
    if (!component.empty() && component != u"." && component != u"..") ends.push_back(end);
    if (end == normal.size()) break;
    pos = end + 1;
  }
  size_t found = ends.size();  // the components before it exist as written
  while (found > 0) {
    const size_t end = ends[found - 1];
    // The whole path is known to be missing.
    if (end != normal.size() && NameExists(ToUtf8(normal.substr(0, end)))) break;
    --found;
  }
  size_t pos = found == 0 ? start : ends[found - 1] + 1;
  String result = normal.substr(0, pos);
  std::string prefix = ToUtf8(result);  // the resolved part, native
  bool knownMissing = true;
  for (;;) {
    size_t end = normal.find(PathDelim, pos);
    if (end == String::npos) end = normal.size();
    String component = normal.substr(pos, end - pos);
    std::string native = ToUtf8(component);
    if (!component.empty() && component != u"." && component != u"..") {
      if (knownMissing || !NameExists(prefix + native)) {
        std::string spelled;
        if (!FindFoldedSpelling(prefix, native, spelled)) return result + normal.substr(pos);
        component = FromUtf8(spelled);
        native = std::move(spelled);
      }
      knownMissing = false;
    }
    result += component;
    prefix += native;
    if (end == normal.size()) return result;
    result += PathDelim;
    prefix += '/';
    pos = end + 1;
  }
}

bool StatPath(const String& path, struct stat& st) {
  const String normal = NormalizeDelimiters(path);
  if (normal.empty()) return false;
  // The lstat that finds the path as written answers for all but a link.
  const std::string native = ToUtf8(normal);
  if (::lstat(native.c_str(), &st) == 0)
    return !S_ISLNK(st.st_mode) || ::stat(native.c_str(), &st) == 0;
  const String resolved = SpellMissing(normal);
  return resolved != normal && ::stat(ToUtf8(resolved).c_str(), &st) == 0;
}

// Seconds since the epoch as the local TDateTime (days since 1899-12-30 = Unix days + 25569).
TDateTime LocalDateTimeOfUnix(time_t seconds) {
  struct tm local;
  if (::localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<double>(seconds + local.tm_gmtoff) / 86400.0 + 25569.0;
}

bool CopyContent(int in, int out) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (WriteAll(out, std::string_view(buffer, static_cast<size_t>(n))) != 0) return false;
  }
}

}  // namespace

String ResolvePath(const String& path) {
  const String normal = NormalizeDelimiters(path);
  if (normal.empty() || NameExists(ToUtf8(normal))) return normal;
  return SpellMissing(normal);
}

std::string NativePath(const String& path) { return ToUtf8(ResolvePath(path)); }

bool FileExists(const String& path) {
  struct stat st;
  return StatPath(path, st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const String& path) {
  struct stat st;
  return StatPath(path, st) && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const String& path) {
  const String dir = ExcludeTrailingPathDelimiter(NormalizeDelimiters(path));
  if (dir.empty()) return false;
  const std::string native = NativePath(dir);
  struct stat st;
  if (::stat(native.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  // Only the folders after the deepest one that exists are made; a mkdir of any before it would
  // answer EEXIST.
  size_t made = native.size();
  while (made > 0) {
    made = native.rfind('/', made - 1);
    if (made == std::string::npos) {
      made = 0;
    } else if (made > 0 && ::stat(native.substr(0, made).c_str(), &st) == 0) {
      break;
    }
  }
  for (size_t i = made + 1; i <= native.size(); ++i) {
    if (i < native.size() && native[i] != '/') continue;
    const std::string prefix = native.substr(0, i);
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFileAt(const String& path) {
  const std::string native = NativePath(path);
  return !native.empty() && ::unlink(native.c_str()) == 0;
}

namespace {

// Makes a change of folder's entries (a new or replaced name) survive a power loss.
bool SyncFolderOf(const std::string& native) {
  const size_t slash = native.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

namespace {
RenameFileHook& RenameHook() {
  static RenameFileHook hook;
  return hook;
}
}  // namespace

void SetRenameFileHookForTests(RenameFileHook hook) { RenameHook() = std::move(hook); }

bool RenameFileAt(const String& from, const String& to) {
  if (RenameHook() && !RenameHook()(from, to)) return false;
  const std::string source = NativePath(from), target = NativePath(to);
  return !source.empty() && !target.empty() && ::rename(source.c_str(), target.c_str()) == 0 &&
         SyncFolderOf(target);
}

bool CopyFileAt(const String& from, const String& to, bool failIfExists) {
  const std::string source = NativePath(from), target = NativePath(to);
  if (source.empty() || target.empty()) return false;
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat sourceStat, targetStat;
  bool ok = ::fstat(in, &sourceStat) == 0 && !S_ISDIR(sourceStat.st_mode);
  if (ok && ::stat(target.c_str(), &targetStat) == 0) {
    // Replacing the target would destroy the source when both are one file.
    ok = !failIfExists &&
         !(targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino);
  }
  // The content goes to a name of its own first and takes the target's name only once it is
  // whole and synced: a kill or a full disk mid-copy never leaves a partial file under the
  // target's name (a step that finds the name there takes the file for done).
  const std::string part = target + kCopyInProgressSuffix;
  int out = -1;
  if (ok) {
    out = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ok = out >= 0;
  }
  if (ok) {
    ok = CopyContent(in, out) && ::fsync(out) == 0;
    ok = ::close(out) == 0 && ok;
    if (ok && failIfExists) {
      // link(2) fails on an existing target, as the exclusive create did.
      ok = ::link(part.c_str(), target.c_str()) == 0;
      ::unlink(part.c_str());
    } else if (ok) {
      ok = ::rename(part.c_str(), target.c_str()) == 0;
    }
    ok = ok && SyncFolderOf(target);
    if (!ok) ::unlink(part.c_str());
  }
  ::close(in);
  return ok;
}

int64_t FileSizeOf(const String& path) {
  struct stat st;
  if (!StatPath(path, st) || S_ISDIR(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

TDateTime FileModified(const String& path) {
  struct stat st;
  if (!StatPath(path, st)) return 0;
  return LocalDateTimeOfUnix(st.st_mtime);
}

std::vector<DirEntry> ListDirectory(const String& dir, const String& mask, EntryKind kind) {
  std::vector<DirEntry> entries;
  const std::string native = NativePath(dir);
  DIR* d = ::opendir(native.empty() ? "." : native.c_str());
  if (d == nullptr) return entries;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view raw(e->d_name);
    if (raw == "." || raw == ".." || !IsValidUtf8(raw)) continue;
    DirEntry entry;
    entry.name = FromUtf8(raw);
    if (!MatchesMask(entry.name, mask)) continue;
    // The folder's own record tells a file from a folder; a link reports what it points to (a
    // dangling one reports itself), and so does an entry of a file system that does not say.
    if (e->d_type == DT_DIR || e->d_type == DT_REG) {
      entry.isDirectory = e->d_type == DT_DIR;
    } else {
      struct stat st;
      if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0 &&
          ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        continue;
      entry.isDirectory = S_ISDIR(st.st_mode);
    }
    if (kind == EntryKind::Files && entry.isDirectory) continue;
    if (kind == EntryKind::Directories && !entry.isDirectory) continue;
    entries.push_back(std::move(entry));
  }
  ::closedir(d);
  std::vector<std::pair<String, size_t>> keys;
  keys.reserve(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) keys.emplace_back(FoldCaseLatin1(entries[i].name), i);
  std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return entries[a.second].name < entries[b.second].name;
  });
  std::vector<DirEntry> sorted;
  sorted.reserve(entries.size());
  for (const auto& key : keys) sorted.push_back(std::move(entries[key.second]));
  return sorted;
}

}  // namespace brennic
