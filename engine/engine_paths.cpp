/*
 * Turns the name bytes of a call into a native path and tells by stat what stands there, answering
 * with status codes.
 */
#include "engine/engine_paths.h"

#include <sys/stat.h>

#include <string_view>

#include "engine/engine_codes.h"
#include "engine/file_schema.h"
#include "platform/filesystem.h"
#include "platform/text.h"

namespace brennic::engine {

int16_t PathFromKeyBuffer(const uint8_t* keyBuffer, uint8_t keyLength, std::string& native) {
  if (!keyBuffer) return kStatusInvalidFileName;
  size_t n = 0;
  while (n < keyLength && keyBuffer[n] != 0) ++n;
  // The scan stops at a zero or at keyLength, so n == keyLength means no terminator: "AB" with
  // keyLength 2 is refused, with a zero and keyLength 3 it passes.
  if (n == 0 || n == keyLength) return kStatusInvalidFileName;
  const std::string out =
      NativePath(FromAnsi(std::string_view(reinterpret_cast<const char*>(keyBuffer), n)));
  if (out.empty() || out.back() == '/') return kStatusInvalidFileName;
  native = out;
  return kStatusSuccess;
}

int16_t CheckExistingFile(const std::string& native) {
  struct stat st;
  if (::stat(native.c_str(), &st) == 0) {
    if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) {
      return S_ISREG(st.st_mode) ? kStatusSuccess : kStatusFileNotFound;
    }
    // Opened, a FIFO would keep the call waiting for its other end.
    NoteNotARegularFile(native);
    return kStatusNotAnEngineFile;
  }
  const size_t slash = native.rfind('/');
  // The slash is kept, so "/a.dat" gives "/" and not an empty path; a bare name is checked against
  // the working directory.
  const std::string dir = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kStatusDirectoryError;
  return kStatusFileNotFound;
}

}  // namespace brennic::engine
