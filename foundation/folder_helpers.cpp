#include "foundation/folder_helpers.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/paths_manager.h"
#include "foundation/random_texts.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int kRandomFolderTries = 1000;

// One random-folder loop; makeFolder answers whether the folder was made.
template <typename MakeFolder>
void CreateNamedFolder(const String& base, String& out, const String& prefix, int width,
                       MakeFolder makeFolder) {
  out.clear();
  Randomize();
  for (int attempt = 0; attempt < kRandomFolderTries; ++attempt) {
    const String name = prefix + RandomHexText(width);
    out = name;
    if (DirectoryExists(base + name)) continue;
    if (makeFolder(base + name)) {
      out = base + name + PathDelim;
      return;
    }
  }
}

bool MakeSingleFolder(const String& path) { return ::mkdir(NativePath(path).c_str(), 0777) == 0; }

String WorkBase(const String& base) { return base.empty() ? ThePathsManager().WorkPath : base; }

void ReportDeleteFailure(bool quiet, const char16_t* text, int32_t id, const String& path) {
  if (!quiet) ErrorDialog(FormatCatalogMessage(text, {path}, id));
}

bool RemoveFolder(const std::string& native, bool quiet, const String& path) {
  if (::rmdir(native.c_str()) == 0 || errno == ENOENT) return true;
  ReportDeleteFailure(quiet, u"Mistókst að fella directory %s", 3013070, path);
  return false;
}

bool DeleteEntry(const std::string& native, bool quiet, const String& path) {
  if (::unlink(native.c_str()) == 0 || errno == ENOENT) return true;
  ReportDeleteFailure(quiet, u"Mistókst að eyða skránni %s", 3013071, path);
  return false;
}

}  // namespace

bool EnsureFolder(const String& path, bool create) {
  if (DirectoryExists(path)) return true;
  if (!create) return false;
  if (!path.empty() && ForceDirectories(path)) return true;
  throw Exception(FormatCatalogMessage(u"Tókst ekki að stofna möppu %s", {path}, 3038956));
}

void CreateRandomFolder(const String& base, String& out) {
  CreateNamedFolder(base, out, String(), 8, [](const String& path) {
    try {
      return MakeSingleFolder(path);
    } catch (const std::exception&) {
      return false;
    }
  });
}

void CreatePrefixedRandomFolder(const String& base, char16_t prefix, String& out) {
  CreateNamedFolder(base, out, String(1, prefix), 7, [](const String& path) {
    try {
      return ForceDirectories(path);
    } catch (const std::exception&) {
      return false;
    }
  });
}

void CreateEmailFolder(const String& base, String& out) {
  CreateNamedFolder(base, out, u"EMAIL", 7,
                    [](const String& path) { return ForceDirectories(path); });
}

String CreateRandomWorkFolder(const String& base) {
  String out;
  CreateRandomFolder(WorkBase(base), out);
  return out;
}

String CreateTempWorkFolder(const String& base) {
  String out;
  CreatePrefixedRandomFolder(WorkBase(base), u'X', out);
  return out;
}

String CreateProcessWorkFolder(const String& base) {
  const String path = WorkBase(base) + IntToStr(::getpid() & 0xFFFF) + PathDelim;
  if (!DirectoryExists(path)) {
    try {
      ForceDirectories(path);
    } catch (const std::exception&) {
    }
  }
  return path;
}

bool DeleteDirectoryTree(const String& folder, bool quiet) {
  // No closing delimiter: lstat of "link/" would follow the link.
  const String bare = ExcludeTrailingPathDelimiter(NormalizeDelimiters(folder));
  const String dir = bare + PathDelim;
  const std::string native = NativePath(bare);
  struct stat info {};
  if (::lstat(native.c_str(), &info) != 0) return errno == ENOENT;
  // A link to a folder is removed as a link: its target lies outside this tree.
  if (!S_ISDIR(info.st_mode)) return DeleteEntry(native, quiet, folder);

  for (const DirEntry& entry : ListDirectory(dir, u"*.*", EntryKind::Both)) {
    const String path = dir + entry.name;
    const std::string entryNative = NativePath(path);
    struct stat entryInfo {};
    if (::lstat(entryNative.c_str(), &entryInfo) != 0) {
      if (errno == ENOENT) continue;
      ReportDeleteFailure(quiet, u"Mistókst að eyða skránni %s", 3013071, path);
      break;
    }
    if (S_ISDIR(entryInfo.st_mode)) {
      DeleteDirectoryTree(path, quiet);
      if (!RemoveFolder(entryNative, quiet, path)) break;
    } else if (!DeleteEntry(entryNative, quiet, path)) {
      break;
    }
  }
  return RemoveFolder(native, quiet, folder);
}

String GetAppDataFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return FromUtf8(config);
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
    home = env;
  } else if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_dir) {
    home = entry->pw_dir;
  }
  if (home.empty()) return {};
  if (home.back() != '/') home.push_back('/');
  return FromUtf8(home + ".config");
}

}  // namespace brennic
