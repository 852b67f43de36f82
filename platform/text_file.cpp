#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace brennic {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

DecodedText DecodeText(std::string_view bytes) {
  DecodedText decoded;
  if (bytes.starts_with(kUtf16LeBom)) {
    decoded.utf8 = false;
    decoded.bom = decoded.utf16 = true;
    // A last odd byte is no unit of text.
    for (size_t i = kUtf16LeBom.size(); i + 1 < bytes.size(); i += 2) {
      decoded.text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                   (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return decoded;
  }
  std::string_view body = bytes;
  if (body.starts_with(kBom)) body.remove_prefix(kBom.size());
  if (IsValidUtf8(body)) {
    decoded.bom = body.size() != bytes.size();
    decoded.text = FromUtf8(body);
  } else {
    decoded.utf8 = false;
    decoded.text = FromAnsi(bytes);
  }
  return decoded;
}

std::string EncodeText(std::u16string_view text, bool utf8, bool bom, bool utf16) {
  if (utf16) {
    std::string out(kUtf16LeBom);
    for (const char16_t unit : text) {
      out.push_back(static_cast<char>(unit & 0xFF));
      out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
  }
  if (!utf8) return ToAnsi(text);
  std::string out = bom ? std::string(kBom) : std::string();
  return out + ToUtf8(text);
}

int OpenRegularFile(const std::string& native, int flags, mode_t mode) {
  // Without O_NONBLOCK the open of a FIFO waits for its other end, however long that takes.
  const int fd = ::open(native.c_str(), flags | O_NONBLOCK, mode);
  if (fd < 0) {
    if (errno == ENXIO) errno = kErrorNotARegularFile;  // a FIFO no one reads, an absent device
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISREG(st.st_mode) ? errno : kErrorNotARegularFile;
    ::close(fd);
    errno = error;
    return -1;
  }
  if ((flags & O_NONBLOCK) == 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

int ReadFileBytes(const std::string& native, std::string& bytes) {
  bytes.clear();
  const int fd = OpenRegularFile(native, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buffer[64 * 1024];
  int error = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return error;
}

int WriteFileBytes(const std::string& native, std::string_view bytes) {
  const int fd = OpenRegularFile(native, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

int ReplaceFileBytes(const std::string& native, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  // A symbolic link is replaced by the new file, never written through: what it leads to stays
  // as it is, wherever that lies.
  const std::string& target = native;
  struct stat st;
  const bool regularFile = ::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  // A read-only file stays unchanged although its folder would let a rename replace it.
  if (regularFile && ::access(target.c_str(), W_OK) != 0) return EACCES;
  int fd = -1;
  std::string temp;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int error = 0;
  // The replacement keeps the file's mode and owner; a file whose owner cannot be kept (another
  // user's, in a folder we may write) is left as it is.
  if (regularFile) {
    if (::fchmod(fd, st.st_mode & 07777) != 0) error = errno;
    if (error == 0 && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(fd, st.st_uid, st.st_gid) != 0) {
      error = errno;
    }
  }
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp.c_str());
  return error;
}

String FileErrorMessage(const String& text, const String& fileName, int error) {
  if (error == kErrorNotARegularFile) {
    return text + u" \"" + fileName +
           u"\". It is no regular file (a FIFO, a device or a socket): "
           u"the program reads and writes only regular files there. Remove it and run again.";
  }
  return text + u" \"" + fileName + u"\". " + FromUtf8(std::strerror(error));
}

}  // namespace brennic
