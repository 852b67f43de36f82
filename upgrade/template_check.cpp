#include "upgrade/template_check.h"

#include "db/table_field_manager.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"

namespace brennic {

void CheckSyncTemplates(const String& templateFolder, const String& companyFolder,
                        const String& fileMask) {
  const String folder = IncludeTrailingPathDelimiter(templateFolder);
  const std::vector<DirEntry> templates = ListDirectory(folder, u"*.DAT", EntryKind::Files);
  if (templates.empty()) {
    throw Exception(u"The templates of the company tables are missing: " + folder +
                    u" holds no table file; the company was not upgraded.");
  }
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  for (const DirEntry& entry : ListDirectory(IncludeTrailingPathDelimiter(companyFolder),
                                             u"*" + fileMask, EntryKind::Files)) {
    if (dictionary != nullptr && !dictionary->TableExists(entry.name)) continue;
    bool found = false;
    for (const DirEntry& model : templates) found = found || SameFileName(model.name, entry.name);
    if (!found) {
      throw Exception(u"The template of " + entry.name + u" is missing: " + folder +
                      UpperCase(entry.name) + u"; the company was not upgraded.");
    }
  }
}

}  // namespace brennic
