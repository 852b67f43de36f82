#include "support/temp_dir.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/file_tree.h"

namespace brennic::test {
namespace {

// A test may have taken rights away from a folder; give them back so it can be removed (what
// the quick removal of file_tree.h left, when it left anything).
void MakeRemovable(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
  for (auto it = fs::recursive_directory_iterator(root, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_directory(error) && !it->is_symlink(error))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
}

}  // namespace

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = (base != nullptr && *base != '\0') ? base : "/tmp";
  if (pattern.back() != '/') pattern.push_back('/');
  pattern += "brennic-test-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot create a temporary folder from " + pattern);
  fPath = FromUtf8(pattern + "/");
}

TempDir::~TempDir() {
  const std::string native = ToUtf8(fPath);
  RemoveFileTree(native);
  const std::filesystem::path root(native);
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(root, error))) return;
  MakeRemovable(root);
  std::filesystem::remove_all(root, error);
}

}  // namespace brennic::test
