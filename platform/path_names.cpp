// Path pieces in the run time's manner. Paths from outside may be written with "\" or "/", so
// both count as delimiters here; nothing touches the disk.
#include "platform/filesystem.h"

namespace brennic {
namespace {

bool IsDelimiter(char16_t c) { return c == u'/' || c == u'\\'; }

// Index of the last delimiter, npos when none.
size_t LastDelimiter(const String& path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsDelimiter(path[i - 1])) return i - 1;
  return String::npos;
}

// Index of the dot that starts the extension of the last component, npos when none.
size_t ExtensionDot(const String& path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (path[i - 1] == u'.') return i - 1;
    if (IsDelimiter(path[i - 1])) break;
  }
  return String::npos;
}

}  // namespace

String NormalizeDelimiters(const String& path) {
  String out(path);
  for (char16_t& c : out)
    if (c == u'\\') c = PathDelim;
  return out;
}

String ExtractFilePath(const String& path) {
  const size_t delim = LastDelimiter(path);
  return delim == String::npos ? String() : path.substr(0, delim + 1);
}

String ExtractFileName(const String& path) {
  const size_t delim = LastDelimiter(path);
  return delim == String::npos ? path : path.substr(delim + 1);
}

String ExtractFileExt(const String& path) {
  const size_t dot = ExtensionDot(path);
  return dot == String::npos ? String() : path.substr(dot);
}

String ChangeFileExt(const String& path, const String& ext) {
  const size_t dot = ExtensionDot(path);
  return (dot == String::npos ? path : path.substr(0, dot)) + ext;
}

String IncludeTrailingPathDelimiter(const String& path) {
  if (!path.empty() && IsDelimiter(path.back())) return path;
  return path + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& path) {
  if (!path.empty() && IsDelimiter(path.back())) return path.substr(0, path.size() - 1);
  return path;
}

}  // namespace brennic
