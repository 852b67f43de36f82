#include "upgrade/ini_file_check.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/filesystem.h"
#include "platform/string_list.h"
#include "platform/text_file.h"

namespace brennic {
namespace {

TIniFileCheck Refused(const String& fileName, const char16_t* what) {
  return {TIniFileCheck::Verdict::kRefused,
          u"\"" + fileName + u"\" is " + what + u", not an ini file; nothing was read or written."};
}

// Control characters other than tab, line ends and form feed do not occur in text. Looked for in
// the decoded text: a UTF-16 file's bytes hold zeros between its characters.
bool IsBinary(const String& text) {
  for (const char16_t c : text) {
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f') return true;
  }
  return false;
}

bool HasSectionOrIsBlank(const String& text) {
  StringList lines;
  lines.SetText(text);
  bool blank = true;
  for (const String& line : lines.Lines()) {
    const size_t first = line.find_first_not_of(u" \t\f");
    if (first == String::npos) continue;
    if (line[first] == u'[') return true;
    if (line[first] != u';') blank = false;
  }
  return blank;
}

}  // namespace

TIniFileCheck CheckIniFile(const String& fileName) {
  struct stat st;
  if (::stat(NativePath(fileName).c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {TIniFileCheck::Verdict::kUnreadable, u"The ini file \"" + fileName +
                                                     u"\" cannot be read: " +
                                                     FromUtf8(std::strerror(errno)) + u"."};
  }
  if (S_ISDIR(st.st_mode)) return Refused(fileName, u"a folder");
  if (S_ISFIFO(st.st_mode)) return Refused(fileName, u"a FIFO");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return Refused(fileName, u"a device");
  if (!S_ISREG(st.st_mode)) return Refused(fileName, u"a special file");
  std::string bytes;
  if (const int error = ReadFileBytes(NativePath(fileName), bytes); error != 0) {
    return {TIniFileCheck::Verdict::kUnreadable, u"The ini file \"" + fileName +
                                                     u"\" cannot be read: " +
                                                     FromUtf8(std::strerror(error)) + u"."};
  }
  const String text = DecodeText(bytes).text;
  if (IsBinary(text)) return Refused(fileName, u"a file of binary bytes");
  if (!HasSectionOrIsBlank(text)) {
    return Refused(fileName, u"a text without sections");
  }
  return {};
}

}  // namespace brennic
