/*
 * Decides whether a stored folder or file text may reach the file system and asks there only after
 * ruling out empty texts and Windows places. StoredFileInFolder goes further and joins a folder
 * with a file name from data, first testing the name as text and then the resolved location.
 */
#include "foundation/stored_paths.h"

#include <filesystem>
#include <string>

#include "foundation/path_parts.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// "C:..." or "\\server...": places that only Windows can reach.
bool NamesWindowsPlace(const String& text) {
  if (text.size() >= 2 && text[1] == u':' && IsAsciiLetter(text[0])) return true;
  return text.size() >= 2 && IsPathDelimiter(text[0]) && IsPathDelimiter(text[1]);
}

bool HasDrivePart(const String& name) {
  return name.size() >= 2 && name[1] == u':' && IsAsciiLetter(name[0]);
}

std::filesystem::path Resolved(const String& path, std::error_code& error) {
  return std::filesystem::weakly_canonical(NativePath(path), error);
}

}  // namespace

String AddStoredFolderDelimiter(const String& folder) {
  if (folder.empty() || IsPathDelimiter(folder.back())) return folder;
  const size_t last = folder.find_last_of(u"\\/");
  // "C:\Docs" becomes "C:\Docs\", while "docs" without a delimiter becomes "docs/".
  return folder + (last == String::npos ? u'/' : folder[last]);
}

bool StoredFolderExists(const String& folder) {
  return !folder.empty() && !NamesWindowsPlace(folder) && DirectoryExists(folder);
}

bool ForceStoredFolder(const String& folder) {
  return !folder.empty() && !NamesWindowsPlace(folder) && ForceDirectories(folder);
}

bool StoredFileExists(const String& fileName) {
  return !fileName.empty() && !NamesWindowsPlace(fileName) && FileExists(fileName);
}

String StoredFileInFolder(const String& folder, const String& fileName) {
  if (folder.empty() || NamesWindowsPlace(folder)) return String();
  // A name such as "C:x.pdf" holds no folder delimiter, so the drive part gets its own test.
  if (!IsPlainPathPart(fileName) || HasDrivePart(fileName)) return String();
  const String joined = AddStoredFolderDelimiter(folder) + fileName;
  std::error_code error;
  // weakly_canonical accepts a path whose last parts do not exist, so the place of a file still to
  // be written can be tested as well.
  const std::filesystem::path inner = Resolved(joined, error);
  if (error) return String();
  std::filesystem::path outer = Resolved(folder, error);
  if (error) return String();
  // A closing delimiter can leave an empty last component; without dropping it the folder would
  // never equal the file's parent.
  if (outer.filename().empty()) outer = outer.parent_path();
  // The file must resolve to a direct child of the folder, so a link leading elsewhere gives an
  // empty text. The result itself is the joined text, not the resolved path.
  if (inner.parent_path() != outer) return String();
  return joined;
}

}  // namespace brennic
