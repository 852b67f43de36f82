#include "engine/engine_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <string_view>

#include "engine/engine_codes.h"
#include "platform/text.h"

namespace brennic::engine {
namespace {

// Case fold of one UTF-16 unit for file-name comparison (ASCII and Latin-1 letters).
char16_t FoldUnit(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  return c;
}

bool SameName(const std::string& a, const std::string& b) {
  const String wa = FromUtf8(a);
  const String wb = FromUtf8(b);
  if (wa.size() != wb.size()) return false;
  for (size_t i = 0; i < wa.size(); ++i) {
    if (FoldUnit(wa[i]) != FoldUnit(wb[i])) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The component's spelling on disk inside dir: the exact name when it exists, else the first
// case-insensitive match, else the name as written.
std::string ResolveComponent(const std::string& dir, const std::string& name) {
  const std::string exact = dir + name;
  if (Exists(exact) || name == "." || name == "..") return name;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = ::readdir(d)) {
    if (SameName(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

int16_t PathFromKeyBuffer(const uint8_t* keyBuffer, uint8_t keyLength, std::string& native) {
  if (!keyBuffer) return kStatusInvalidFileName;
  size_t n = 0;
  while (n < keyLength && keyBuffer[n] != 0) ++n;
  if (n == 0 || n == keyLength) return kStatusInvalidFileName;
  std::string text = ToUtf8(FromAnsi(std::string_view(reinterpret_cast<const char*>(keyBuffer), n)));
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  // Walk the components, keeping each resolved prefix.
  std::string out;
  size_t i = 0;
  if (text[0] == '/') {
    out = "/";
    i = 1;
  }
  while (i <= text.size()) {
    size_t j = text.find('/', i);
    if (j == std::string::npos) j = text.size();
    const std::string name = text.substr(i, j - i);
    if (!name.empty()) {
      out += ResolveComponent(out, name);
      if (j < text.size()) out += '/';
    }
    i = j + 1;
  }
  if (out.empty() || out.back() == '/') return kStatusInvalidFileName;
  native = out;
  return kStatusSuccess;
}

int16_t CheckExistingFile(const std::string& native) {
  struct stat st;
  if (::stat(native.c_str(), &st) == 0) {
    return S_ISREG(st.st_mode) ? kStatusSuccess : kStatusFileNotFound;
  }
  const size_t slash = native.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kStatusDirectoryError;
  return kStatusFileNotFound;
}

}  // namespace brennic::engine
