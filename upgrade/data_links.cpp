#include "upgrade/data_links.h"

#include <filesystem>
#include <system_error>

#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

bool Below(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // the trailing "/" of a folder
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

void CheckLinksStayInsideData(const String& companyFolder, const String& dataFolder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path data = fs::canonical(NativePath(dataFolder), error);
  if (error) return;  // no data folder: the company open reports it
  fs::directory_iterator entries(NativePath(companyFolder), error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    std::error_code linkError;
    if (!entry.is_symlink(linkError)) continue;
    const fs::path target = fs::canonical(entry.path(), linkError);
    if (!linkError && Below(target, data)) continue;
    const String name = FromUtf8(entry.path().string());
    throw Exception(u"The company's file " + name + u" is a link to " +
                    (linkError ? String(u"a file that does not exist")
                               : FromUtf8(target.string())) +
                    u", outside the data folder " + dataFolder +
                    u"; nothing of the company was read or changed.");
  }
}

}  // namespace brennic
