#include "upgrade/file_list_check.h"

#include <algorithm>
#include <vector>

#include "db/table_field_manager.h"
#include "db/table_registry.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// The base names of the template's tables that the synchronisation takes, upper-cased.
std::vector<String> SyncedTemplateTables(const String& templateFolder) {
  std::vector<String> names;
  const String folder = IncludeTrailingPathDelimiter(templateFolder);
  for (const DirEntry& entry : ListDirectory(folder, u"*.dat", EntryKind::Files)) {
    if (SyncTakesTable(entry.name)) names.push_back(UpperCase(ChangeFileExt(entry.name, String())));
  }
  return names;
}

bool IsPattern(const String& entry) {
  return entry.empty() || entry.find(u"..") != String::npos ||
         entry.find_first_of(u"*?/\\") != String::npos;
}

}  // namespace

bool SyncTakesTable(const String& fileName) {
  if (FileNameToTableId(fileName) == 0) return false;
  if (UpperCase(fileName.substr(0, 2)) == u"RE") return false;
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  return dictionary != nullptr && dictionary->TableExists(fileName);
}

std::vector<String> FileListEntries(const String& fileList) {
  std::vector<String> entries;
  for (size_t start = 0, end = 0; start <= fileList.size(); start = end + 1) {
    end = std::min(fileList.find(u',', start), fileList.size());
    entries.push_back(Trim(fileList.substr(start, end - start)));
  }
  return entries;
}

std::optional<String> FileListEntryNamingNoTable(const String& fileList,
                                                  const String& templateFolder) {
  const std::vector<String> tables = SyncedTemplateTables(templateFolder);
  for (const String& entry : FileListEntries(fileList)) {
    const String upper = UpperCase(entry);
    const bool namesTable =
        !IsPattern(entry) && std::any_of(tables.begin(), tables.end(), [&](const String& table) {
          return !table.empty() && upper.find(table) != String::npos;
        });
    if (!namesTable) return entry;
  }
  return std::nullopt;
}

}  // namespace brennic
