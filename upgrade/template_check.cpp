/*
 * Checks by file name that the tables and templates an upgrade needs are present, and throws at
 * the first gap. Names are put through FoldCaseLatin1 before they meet in a set, so a.dat and
 * A.DAT count as the same table. The two checks that take a list of names share RequireTables and
 * differ in the folders searched and in the message ending, which says how far the upgrade got.
 */
#include "upgrade/template_check.h"

#include <algorithm>
#include <set>
#include <vector>

#include "db/table_field_manager.h"
#include "platform/case_fold.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr char16_t kNothingStepped[] = u"; the company's repairs are done, its steps were not run.";
constexpr char16_t kNothingRun[] = u"; neither the company's repairs nor its steps were run.";

std::set<String> TableFilesIn(const String& folder) {
  std::set<String> present;
  for (const DirEntry& entry :
       ListDirectory(IncludeTrailingPathDelimiter(folder), u"*.DAT", EntryKind::Files)) {
    present.insert(FoldCaseLatin1(entry.name));
  }
  return present;
}

// Throws for the first of fileNames that none of folders holds.
void RequireTables(const String& templateFolder, const std::vector<String>& folders,
                   const std::vector<String>& fileNames, const char16_t* outcome) {
  // Each folder is listed once up front, however many names are looked up afterwards.
  std::vector<std::set<String>> present;
  for (const String& folder : folders) present.push_back(TableFilesIn(folder));
  for (const String& name : fileNames) {
    const String folded = FoldCaseLatin1(name);
    // One folder holding the name is enough: given the company and template folders, a table found
    // only among the templates passes.
    if (std::any_of(present.begin(), present.end(),
                    [&](const std::set<String>& files) { return files.count(folded) != 0; })) {
      continue;
    }
    throw Exception(u"The table " + UpperCase(name) + u" is missing from the company and from its "
                    u"templates: " + IncludeTrailingPathDelimiter(templateFolder) +
                    UpperCase(name) + outcome);
  }
}

}  // namespace

void CheckSyncTemplates(const String& templateFolder, const String& companyFolder,
                        const String& fileMask) {
  const String folder = IncludeTrailingPathDelimiter(templateFolder);
  const String mask = u"*" + fileMask;
  // Called before every synchronisation, also those of a single file: only the mask's files.
  std::set<String> templates;
  for (const DirEntry& entry : ListDirectory(folder, mask, EntryKind::Files)) {
    templates.insert(FoldCaseLatin1(entry.name));
  }
  // An empty match for the mask is no error by itself. With fileMask "X.DAT" and only Y.DAT in the
  // folder, the check goes on, and the loop below throws only if the company has a file matching
  // the mask.
  if (templates.empty() && ListDirectory(folder, u"*.DAT", EntryKind::Files).empty()) {
    throw Exception(u"The templates of the company tables are missing: " + folder +
                    u" holds no table file" + kNothingStepped);
  }
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  const TTableFieldManager::HeldOpen lookUps(dictionary);
  for (const DirEntry& entry :
       ListDirectory(IncludeTrailingPathDelimiter(companyFolder), mask, EntryKind::Files)) {
    // A file unknown to the dictionary needs no template and is passed over. Without a dictionary
    // nothing can be ruled out, so each matching company file must have one.
    if (dictionary != nullptr && !dictionary->TableExists(entry.name)) continue;
    if (templates.count(FoldCaseLatin1(entry.name)) == 0) {
      throw Exception(u"The template of " + entry.name + u" is missing: " + folder +
                      UpperCase(entry.name) + kNothingStepped);
    }
  }
}

void CheckCompanyTables(const String& templateFolder, const String& companyFolder,
                        const std::vector<String>& fileNames) {
  RequireTables(templateFolder, {companyFolder}, fileNames, kNothingStepped);
}

void CheckRepairTables(const String& templateFolder, const String& companyFolder,
                       const std::vector<String>& fileNames) {
  RequireTables(templateFolder, {companyFolder, templateFolder}, fileNames, kNothingRun);
}

}  // namespace brennic
