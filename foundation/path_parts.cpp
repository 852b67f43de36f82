#include "foundation/path_parts.h"

#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr std::u16string_view kInvalidFileNameChars = u";=+<>|\"[]/\\§$%{}'?:@()";

size_t LastDelimiter(const String& path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (IsPathDelimiter(path[i - 1])) return i - 1;
  }
  return String::npos;
}

// Where the name's extension begins ("." after the last delimiter), or npos.
size_t ExtensionStart(const String& path) {
  const size_t dot = path.rfind(u'.');
  if (dot == String::npos) return dot;
  const size_t delim = LastDelimiter(path);
  return (delim != String::npos && delim > dot) ? String::npos : dot;
}

AnsiStr ToShort(const String& text) {
  AnsiStr result = ToAnsi(text);
  if (result.size() > kShortStringMax) result.resize(kShortStringMax);
  return result;
}

}  // namespace

bool IsPathDelimiter(char16_t c) { return c == u'/' || c == u'\\'; }

bool IsPlainPathPart(const String& name, size_t maxLength) {
  if (name.empty() || name == u"." || name.size() > maxLength) return false;
  for (const char16_t c : name) {
    if (IsPathDelimiter(c) || c < 0x20 || c == 0x7F) return false;
  }
  return name.find(u"..") == String::npos;
}

String JoinPlainName(const String& folder, const String& name) {
  if (!IsPlainPathPart(name)) {
    throw Exception(u"The name \"" + name + u"\" does not name a file inside a folder");
  }
  if (folder.empty() || IsPathDelimiter(folder.back())) return folder + name;
  return folder + PathDelim + name;
}

String ExtractLastPathPart(const String& path) {
  const size_t delim = LastDelimiter(path);
  return delim == String::npos ? path : path.substr(delim + 1);
}

String RemoveLastPathPart(const String& path) {
  const size_t delim = LastDelimiter(path);
  return delim == String::npos ? String() : path.substr(0, delim + 1);
}

String AddPathDelimiter(const String& path, bool /*backslash*/) {
  String result = Trim(path);
  if (!result.empty() && !IsPathDelimiter(result.back())) result.push_back(PathDelim);
  return result;
}

AnsiStr AddBackslashShort(const AnsiStr& path) {
  return ToShort(AddPathDelimiter(FromAnsi(path), true));
}

String ReplaceInvalidFileNameChars(const String& text) {
  String result = text;
  for (char16_t& c : result) {
    if (kInvalidFileNameChars.find(c) != std::u16string_view::npos) c = u'_';
  }
  return result;
}

String MakeValidFileName(const String& path) {
  return AddPathDelimiter(RemoveLastPathPart(path), true) +
         ReplaceInvalidFileNameChars(ExtractLastPathPart(path));
}

AnsiStr ExpandUNCFileNameShort(const AnsiStr& path) {
  String full = NormalizeDelimiters(FromAnsi(path));
  if (full.empty() || full.front() != PathDelim) full = CurrentDirectory() + full;
  return ToShort(full);
}

bool IsUNCPath(const String& path) { return path.find(u"\\\\") != String::npos; }

String UNCHostName(const String& path) {
  if (!IsUNCPath(path)) {
    throw Exception(FormatCatalogMessage(u"Path %s is not a valid UNC path.", {path}, 3030626));
  }
  if (path.size() <= 2) return {};
  const size_t next = path.find(u'\\', 2);
  return next == String::npos ? String() : path.substr(2, next - 2);
}

String ReplaceFileExt(const String& fileName, const String& text) {
  const size_t dot = ExtensionStart(fileName);
  return (dot == String::npos ? fileName : fileName.substr(0, dot)) + text;
}

AnsiStr RemoveFileExtShort(const AnsiStr& fileName) {
  return ToShort(ReplaceFileExt(FromAnsi(fileName), String()));
}

AnsiStr ExtractFileNameShort(const AnsiStr& path) {
  return ToShort(ExtractLastPathPart(FromAnsi(path)));
}

AnsiStr FileExtNoDotShort(const AnsiStr& fileName) {
  const String name = FromAnsi(fileName);
  const size_t dot = ExtensionStart(name);
  return dot == String::npos ? AnsiStr() : ToShort(name.substr(dot + 1));
}

}  // namespace brennic
