#include "upgrade/file_list_check.h"

#include <algorithm>

#include "platform/filesystem.h"
#include "platform/string_functions.h"

namespace brennic {

String FileListNameWithoutTemplate(const String& fileList, const String& templateFolder) {
  const String folder = IncludeTrailingPathDelimiter(templateFolder);
  for (size_t start = 0, end = 0; start <= fileList.size(); start = end + 1) {
    end = std::min(fileList.find(u',', start), fileList.size());
    const String name = Trim(fileList.substr(start, end - start));
    if (name.empty() || name.find(u"..") != String::npos ||
        name.find_first_of(u"*?") != String::npos) {
      continue;
    }
    // A folder part never names a table of the template.
    if (name.find_first_of(u"/\\") != String::npos || !FileExists(folder + name + u".DAT")) {
      return name;
    }
  }
  return String();
}

}  // namespace brennic
