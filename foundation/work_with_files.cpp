/*
 * Copies, moves and deletes groups of files matched by name, with two remembered folders as the
 * usual ends. The setters store each path with its closing delimiter and make sure that the folder
 * exists, and the move relies on this when it puts a file name straight behind a stored path. Each
 * operation collects the matching names first and then handles them one by one. A failed copy or
 * delete becomes an exception carrying the file names and the system error.
 */
#include "foundation/work_with_files.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/file_helpers.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

String WithDelimiter(const String& folder) {
  // The length limit applies to the ANSI form of the path, and the cut comes before the delimiter
  // is added.
  return FromAnsi(AddBackslashShort(ToAnsi(folder).substr(0, kShortStringMax)));
}

// The two name parts are simply joined, so "*" and ".txt" list "*.txt". The result holds bare
// names; callers must put the folder in front.
std::vector<String> MatchingFiles(const String& folder, const String& names, const String& ext) {
  std::vector<String> files;
  for (const DirEntry& entry :
       ListDirectory(WithDelimiter(folder), names + ext, EntryKind::Files)) {
    files.push_back(entry.name);
  }
  return files;
}

void StorePath(String& field, const String& value, int32_t messageId) {
  field = WithDelimiter(value);
  bool exists = DirectoryExists(field);
  if (!exists) {
    try {
      exists = ForceDirectories(field);
    } catch (const std::exception&) {
      // A thrown error and a false result count as the same failure, so the caller gets one
      // message with its own number.
      exists = false;
    }
  }
  if (!exists) {
    throw Exception(
        FormatCatalogMessage(u"Mistókst að stofna skráarsvæðið: %s", {field}, messageId));
  }
}

// The number and the system's words for it: a number alone does not tell a full disk from a
// missing folder.
String LastError() {
  // Read before anything else, since building the text may itself change errno.
  const int error = errno;
  return IntToStr(error) + u" (" + FromUtf8(std::strerror(error)) + u")";
}

void RaiseCopyFailed(const String& source, const String& target, int32_t messageId) {
  const String error = LastError();
  throw Exception(FormatCatalogMessage(u"Mistókst að afrita skrána %s yfir í skrána %s%s.Villa %s",
                                       {source, target, String(u"\n"), error}, messageId));
}

void DeleteOrRaise(const String& file, int32_t messageId) {
  // Cleared so that a number left by some earlier call cannot end up in the message.
  errno = 0;
  if (DeleteFileAt(file)) return;
  const String error = LastError();
  throw Exception(FormatCatalogMessage(u"Mistókst að eyða skránni %s%s.Villa %s",
                                       {file, String(u"\n"), error}, messageId));
}

}  // namespace

void TWorkWithFiles::SetSourcePath(const String& value) { StorePath(fSourcePath, value, 3033402); }

void TWorkWithFiles::SetDestinationPath(const String& value) {
  StorePath(fDestinationPath, value, 3033401);
}

void TWorkWithFiles::DeleteFiles(const String& fromPath, const String& fileNames,
                                 const String& fileExt) {
  const String folder = WithDelimiter(fromPath);
  for (const String& name : MatchingFiles(fromPath, fileNames, fileExt)) {
    DeleteOrRaise(folder + name, 3033397);
  }
}

void TWorkWithFiles::CopyFilesToDestination(const String& fromPath, const String& fileNames,
                                            const String& fileExt) {
  CopyFiles(fromPath, fDestinationPath, fileNames, fileExt);
}

void TWorkWithFiles::CopyFilesToSource(const String& fromPath, const String& fileNames,
                                       const String& fileExt) {
  CopyFiles(fromPath, fSourcePath, fileNames, fileExt);
}

void TWorkWithFiles::CopyFiles(const String& fromPath, const String& toPath,
                               const String& fileNames, const String& fileExt) {
  const String from = WithDelimiter(fromPath);
  const String to = WithDelimiter(toPath);
  for (const String& name : MatchingFiles(fromPath, fileNames, fileExt)) {
    const String target = to + name;
    // Tested file by file, just before each copy: with a.txt, b.txt and c.txt to copy and c.txt
    // already there, a.txt and b.txt have been copied when this raises.
    if (FileMaskExists(target)) {
      throw Exception(FormatCatalogMessage(
          u"Gagnabreyting mistókst, skráin %s er þegar til.%sEkki er hægt að halda áfram.",
          {target, String(u"\n")}, 3036889));
    }
    errno = 0;
    if (!CopyFileAt(from + name, target, false)) RaiseCopyFailed(from + name, target, 3033400);
  }
}

void TWorkWithFiles::MoveFromSourceToDestinationPath(const String& fileNames,
                                                     const String& fileExt) {
  for (const String& name : MatchingFiles(fSourcePath, fileNames, fileExt)) {
    const String source = fSourcePath + name;
    errno = 0;
    if (!CopyFileAt(source, fDestinationPath + name, false)) {
      RaiseCopyFailed(source, fDestinationPath + name, 3033398);
    }
    // Reached only after the copy succeeded, so a failed move never loses the source; if the
    // deletion fails, the file is in both folders.
    DeleteOrRaise(source, 3033399);
  }
}

void TWorkWithFiles::SplitFileName(const String& fileName, String& path, String& name,
                                   String& ext) {
  const String folder = FromAnsi(ExtractFilePathShort(ToAnsi(fileName).substr(0, kShortStringMax)));
  path = WithDelimiter(folder);
  // The folder length serves as the cutting position; the minimum keeps substr from throwing if
  // that length exceeds the file name.
  name = fileName.substr(std::min(folder.size(), fileName.size()));
  ext.clear();
  // Only the last dot counts: "list.old.txt" gives "list.old" and "txt", "readme" gives an empty
  // extension, and ".profile" an empty name with "profile" as extension.
  const size_t dot = name.rfind(u'.');
  if (dot != String::npos) {
    ext = name.substr(dot + 1);
    name.erase(dot);
  }
}

}  // namespace brennic
