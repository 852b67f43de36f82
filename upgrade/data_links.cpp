/*
 * Finds where symbolic links really lead and stops with an Exception at the first one not allowed.
 * Both entry points resolve paths on disk and compare them with the resolved folders through one
 * containment test. The company check lets links that stay inside pass; the check of the program's
 * own files refuses every link, and the target only selects the message. The messages say that
 * nothing was changed, so both checks must run before any write.
 */
#include "upgrade/data_links.h"

#include <filesystem>
#include <system_error>

#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

namespace fs = std::filesystem;

// Compares whole components, so /srv/database/x is not below /srv/data, which a plain text prefix
// would accept. A folder counts as below itself. Both paths must be resolved already, since ".."
// is not interpreted here.
bool Below(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // the trailing "/" of a folder
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

String LinkText(const char16_t* what, const fs::path& entry, const fs::path& target,
                bool leadsNowhere) {
  return String(what) + FromUtf8(entry.string()) + u" is a link to " +
         (leadsNowhere ? String(u"a file that does not exist") : FromUtf8(target.string()));
}

[[noreturn]] void RaiseLinkOut(const char16_t* what, const fs::path& entry, const fs::path& target,
                               bool leadsNowhere, const String& dataFolder,
                               const char16_t* unchanged = u"nothing of the company") {
  throw Exception(LinkText(what, entry, target, leadsNowhere) + u", outside the data folder " +
                  dataFolder + u"; " + unchanged + u" was read or changed.");
}

// The folder itself, when it is a link (or lies below one) that leads out of the data folder.
void CheckFolder(const char16_t* what, const fs::path& folder, const fs::path& data,
                 const String& dataFolder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return;
  // Follows links in the parents too, so an ordinary folder reached through a linked parent is
  // judged by its real place.
  const fs::path target = fs::canonical(folder, error);
  if (!error && Below(target, data)) return;
  RaiseLinkOut(what, folder, target, static_cast<bool>(error), dataFolder);
}

// Every entry at any depth of folder; a linked folder is looked at as a link, never entered.
void CheckEntries(const char16_t* what, const fs::path& folder, const fs::path& data,
                  const String& dataFolder) {
  std::error_code error;
  fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                           error);
  if (error) return;
  for (auto it = fs::begin(entries); it != fs::end(entries); it.increment(error)) {
    if (error) return;
    std::error_code linkError;
    if (!it->is_symlink(linkError)) continue;
    // Resolves a chain of links to its final target; a missing target gives an error, which is
    // reported as leading nowhere.
    const fs::path target = fs::canonical(it->path(), linkError);
    if (!linkError && Below(target, data)) continue;
    RaiseLinkOut(what, it->path(), target, static_cast<bool>(linkError), dataFolder);
  }
}

}  // namespace

void CheckLinksStayInsideData(const String& companyFolder, const String& dataFolder) {
  std::error_code error;
  // The targets are compared in resolved form, so this must be too: if the data folder were itself
  // reached through a link, every target inside it would look outside.
  const fs::path data = fs::canonical(NativePath(dataFolder), error);
  if (error) return;  // no data folder: the company open reports it
  const fs::path company = NativePath(ExcludeTrailingPathDelimiter(companyFolder));
  CheckFolder(u"The company's folder ", company, data, dataFolder);
  CheckEntries(u"The company's file ", company, data, dataFolder);
  // The shared files the run writes beside the companies' own.
  const String shared = IncludeTrailingPathDelimiter(dataFolder);
  // An absent folder passes both checks.
  for (const String& name : {String(u"SYSTEM"), String(u"COMMON")}) {
    const fs::path folder = NativePath(ResolvePath(shared + name));
    CheckFolder(u"The data folder ", folder, data, dataFolder);
    CheckEntries(u"The shared file ", folder, data, dataFolder);
  }
}

void CheckOwnFilesAreNoLinks(const std::vector<String>& files, const String& installationFolder,
                             const String& dataFolder) {
  for (const String& file : files) {
    // With a trailing delimiter the link test would look at the folder behind the link, not at the
    // link.
    const fs::path entry = NativePath(ExcludeTrailingPathDelimiter(file));
    std::error_code error;
    if (!fs::is_symlink(entry, error)) continue;
    const bool leadsNowhere = !fs::exists(entry, error);
    // Where a write through it would go, also when nothing is there yet.
    fs::path target = fs::read_symlink(entry, error);
    // A relative target counts from the link's folder, not the working directory:
    // /data/log/run.log to ../../etc/x gives /etc/x.
    if (target.is_relative()) target = entry.parent_path() / target;
    target = fs::weakly_canonical(target, error);
    bool inside = false;
    for (const String& folder : {installationFolder, dataFolder}) {
      std::error_code folderError;
      const fs::path real = fs::canonical(NativePath(folder), folderError);
      // Being below either folder is enough; a folder that cannot be resolved contains nothing.
      inside = inside || (!error && !folderError && Below(target, real));
    }
    if (!inside) {
      RaiseLinkOut(u"The program's own file ", entry, target, leadsNowhere, dataFolder, u"nothing");
    }
    throw Exception(LinkText(u"The program's own file ", entry, target, leadsNowhere) +
                    u": the program writes its own files only as files of their own, never "
                    u"through a link; nothing was read or changed.");
  }
}

}  // namespace brennic
