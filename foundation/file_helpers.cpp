#include "foundation/file_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "foundation/digests.h"
#include "foundation/message_catalogue.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

String SystemErrorText(int error) { return FromUtf8(std::strerror(error)); }

[[noreturn]] void ThrowOpenError(const String& fileName, int error) {
  throw EInOutError(u"Cannot open file \"" + fileName + u"\". " + SystemErrorText(error));
}

AnsiStr ShortText(const String& text) {
  AnsiStr result = ToAnsi(text);
  if (result.size() > kShortStringMax) result.resize(kShortStringMax);
  return result;
}

}  // namespace

TDateTime FileModifiedTime(const String& path) {
  if (!FileExists(path) && !DirectoryExists(path)) {
    throw EConvertError(u"Invalid argument to date encode");
  }
  return FileModified(path);
}

bool FileMaskExists(const String& nameOrMask) {
  String folder = ExtractFilePath(nameOrMask);
  const String mask = ExtractFileName(nameOrMask);
  if (mask.empty()) return false;
  if (folder.empty()) folder = CurrentDirectory();
  return !ListDirectory(folder, mask, EntryKind::Files).empty();
}

TBytes LoadResourceBytes(const String& resourceName, const String& resourceType) {
  throw Exception(SafeFormat(
      u"Tókst ekki að lesa frá auðlind: %s",
      {u"this program carries no resource " + resourceName + u" of type " + resourceType}));
}

TBytes LoadFileBytes(const String& fileName) {
  const int fd = ::open(NativePath(fileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowOpenError(fileName, errno);
  // Sized by the file, the content comes in one read; a file that grows meanwhile is read on.
  struct stat info {};
  TBytes bytes(::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1
                                                           : 4096);
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw EInOutError(u"Read error on \"" + fileName + u"\"");
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

TBytes ReadFileBytes(const String& fileName) { return LoadFileBytes(fileName); }

void WriteBytesToFile(const TBytes& bytes, const String& fileName) {
  errno = 0;
  std::ofstream out(NativePath(fileName), std::ios::binary | std::ios::trunc);
  if (!out) ThrowOpenError(fileName, errno);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw EInOutError(u"Write error on \"" + fileName + u"\"");
}

void SaveBytesToFile(const TBytes& bytes, const String& fileName) {
  WriteBytesToFile(bytes, fileName);
}

String FileMD5Text(const String& fileName) {
  if (!FileMaskExists(fileName)) return {};
  const TBytes bytes = LoadFileBytes(fileName);
  return Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void CopyFileReplacing(const String& sourceFile, const String& targetFile) {
  errno = 0;
  if (!CopyFileAt(sourceFile, targetFile, false)) {
    const int error = errno != 0 ? errno : EIO;
    const String number = IntToStr(error) + u" (" + SystemErrorText(error) + u")";
    throw Exception(
        SystemMessageText(4107, {ShortText(sourceFile), ShortText(targetFile), ToAnsi(number)}));
  }
  // Windows clears the read-only attribute here; the owner's write bit is its counterpart.
  const std::string native = NativePath(targetFile);
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0 || ::chmod(native.c_str(), info.st_mode | S_IWUSR) != 0) {
    throw Exception(SystemMessageText(4108, {ShortText(targetFile), ToAnsi(IntToStr(errno))}));
  }
}

bool CopyFileUnchecked(const String& sourceFile, const String& targetFile, bool failIfExists) {
  CopyFileAt(sourceFile, targetFile, failIfExists);
  return true;
}

String MakeUniqueFileName(const String& fileName, const String& folder) {
  const String dir = AddPathDelimiter(folder, true);
  if (!FileExists(dir + fileName)) return fileName;
  const String base = ReplaceFileExt(fileName, String());
  String ext = ExtractFileExt(fileName);
  if (!ext.empty()) ext.erase(0, 1);
  for (int n = 1; n <= 999; ++n) {
    const String candidate = base + u"-" + IntToStr(1000 + n).substr(1) + u"." + ext;
    if (!FileExists(dir + candidate)) return candidate;
  }
  // Giving back the taken name would overwrite an existing file.
  throw Exception(u"No free file name for " + fileName + u" in " + dir +
                  u": the numbers 001 to 999 are taken");
}

}  // namespace brennic
