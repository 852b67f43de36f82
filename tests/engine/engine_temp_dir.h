// A fresh folder for one test, removed with everything in it at the end (the engine tests' own,
// until the shared one exists in tests/support).
#pragma once

#include <filesystem>
#include <string>

namespace brennic::test {

class EngineTempDir {
 public:
  EngineTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brennic-engine-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~EngineTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  EngineTempDir(const EngineTempDir&) = delete;
  EngineTempDir& operator=(const EngineTempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace brennic::test
