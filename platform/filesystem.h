// The file-system layer: the platform delimiter, outside paths written with "\" or "/", and
// case-insensitive lookup of existing files and folders ("GECOMP.DAT", "gecomp.dat" and
// "Gecomp.Dat" name the same file). Paths are String; the native form is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

constexpr char16_t PathDelim = u'/';

// "\" -> "/"; nothing else changes.
String NormalizeDelimiters(const String& path);

// The path with every existing component spelled as it is on disk (compared case-insensitively;
// an exact match wins over a case-folded one). Components from the first missing one on are kept
// as written, so the result also names files that are still to be created. Delimiters are
// normalised first.
String ResolvePath(const String& path);
// The UTF-8 native form of ResolvePath, for system calls.
std::string NativePath(const String& path);

// Case-insensitive equality of two file names as the file system layer compares them
// (Latin-1 letters fold too: "Á" = "á").
bool SameFileName(const String& a, const String& b);
// Windows wildcard match: "*" and "?", case-insensitive; "*.*" matches everything and "*."
// matches names without an extension.
bool MatchesMask(const String& name, const String& mask);

// All of these find existing names case-insensitively and report failure as false.
bool FileExists(const String& path);  // anything but a folder (a link counts as its target)
bool DirectoryExists(const String& path);
// Creates the missing folders of path; true when the folder exists afterwards.
bool ForceDirectories(const String& path);
bool DeleteFileAt(const String& path);  // not folders
// rename(2): an existing target is replaced; the folder is synced, so the new name survives a
// power loss once this answers true.
bool RenameFileAt(const String& from, const String& to);
// Copies the content only, synced to disk (content and name) before it answers true. False when
// the target exists and failIfExists, when from and to are one file, or on any I/O error. The
// target's name appears only with the whole content: the copy is written beside it under the
// name + kCopyInProgressSuffix (removed on failure; a killed copy may leave it behind).
inline constexpr char kCopyInProgressSuffix[] = ".~copy";
bool CopyFileAt(const String& from, const String& to, bool failIfExists);
int64_t FileSizeOf(const String& path);  // -1 when missing
TDateTime FileModified(const String& path);  // local time; 0 when missing

enum class EntryKind { Files, Directories, Both };

struct DirEntry {
  String name;
  bool isDirectory = false;
};

// Entries of dir (not "." or "..") whose names match mask, sorted by name (CompareTextIcelandic
// is above this layer, so the order is by UTF-16 units of the case-folded name).
std::vector<DirEntry> ListDirectory(const String& dir, const String& mask, EntryKind kind);

// Path pieces, accepting both delimiters.
String ExtractFilePath(const String& path);  // up to and including the last delimiter
String ExtractFileName(const String& path);
String ExtractFileExt(const String& path);   // with the dot; "" when none
String ChangeFileExt(const String& path, const String& ext);
String IncludeTrailingPathDelimiter(const String& path);
String ExcludeTrailingPathDelimiter(const String& path);

// The folder of the running program (with a closing delimiter) and its file name.
String ProgramDirectory();
String ProgramFileName();
String CurrentDirectory();

}  // namespace brennic
