/*
 * Loads the UBL documents the tests read from the source tree and lists a folder's file names. The
 * path leads through the bytes, an optional gzip expansion and the filling in of namespaces to
 * UTF-16 text, in that order, because the placeholder can only be found in expanded bytes.
 */
#include "documents/ubl_fixture_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "documents/edoc/ubl_namespaces.h"
#include "support/file_bytes.h"

namespace brennic::test {

std::string UblFixtureFolder(const std::string& folder) {
  return std::string(BRENNIC_SOURCE_DIR) + "/tests/documents/" + folder;
}

namespace {

// The bytes a gzip file holds; empty when they cannot be read whole.
std::string Gunzip(const std::string& compressed) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::string();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string bytes;
  char buffer[1 << 16];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  // A truncated file ends the loop with a status other than Z_STREAM_END, and bytes after the gzip
  // stream leave avail_in above 0; both give the empty text.
  return status == Z_STREAM_END && stream.avail_in == 0 ? bytes : std::string();
}

}  // namespace

String ReadUblFixture(const std::string& path) {
  std::string bytes = ReadBytes(FromUtf8(UblFixtureFolder(path)));
  if (path.ends_with(".gz")) bytes = Gunzip(bytes);
  EXPECT_FALSE(bytes.empty()) << path;
  constexpr std::string_view kPlaceholder = "{ubl}";
  // The search goes on behind the inserted name, so inserted text is not searched again.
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
  // directory_iterator gives names in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace brennic::test
