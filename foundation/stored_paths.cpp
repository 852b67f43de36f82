#include "foundation/stored_paths.h"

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

}  // namespace

String AddStoredFolderDelimiter(const String& folder) {
  if (folder.empty() || IsPathDelimiter(folder.back())) return folder;
  const size_t last = folder.find_last_of(u"\\/");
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

}  // namespace brennic
