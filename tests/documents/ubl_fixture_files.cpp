#include "documents/ubl_fixture_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "documents/edoc/ubl_namespaces.h"
#include "support/file_bytes.h"

namespace brennic::test {

std::string UblFixtureFolder(const std::string& folder) {
  return std::string(BRENNIC_SOURCE_DIR) + "/tests/documents/" + folder;
}

String ReadUblFixture(const std::string& path) {
  std::string bytes = ReadBytes(FromUtf8(UblFixtureFolder(path)));
  EXPECT_FALSE(bytes.empty()) << path;
  constexpr std::string_view kPlaceholder = "{ubl}";
  for (size_t at = bytes.find(kPlaceholder); at != std::string::npos;
       at = bytes.find(kPlaceholder, at + kUblSchemaNamespace.size())) {
    bytes.replace(at, kPlaceholder.size(), kUblSchemaNamespace);
  }
  return FromUtf8(bytes);
}

std::vector<std::string> UblFixtureNames(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(UblFixtureFolder(folder))) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(suffix)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace brennic::test
