// The reader's records are every record of the file, in the key's order, whatever the type and
// direction of the key's segments.
#include "support/sample/table_file_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_client.h"
#include "support/temp_dir.h"

namespace brennic::test {
namespace {

using namespace engine;

template <typename T>
std::string Bytes(T value) {
  // Copies the value's bytes as they lie in memory, which is how the records hold them. On a
  // little-endian machine -5 becomes FB FF FF FF, which would sort after 7 if compared as plain
  // bytes, so the signed case fails unless the key's type is honoured.
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

TEST(TableFileReader, RecordsAreEveryRecordInKeyOrder) {
  struct Case {
    const char* name;
    SegmentSpec segment;
    std::vector<std::string> inKeyOrder;  // 4-byte records, each its own key
  } cases[] = {
      {"signed integer", {.length = 4, .type = kTypeInteger}, {Bytes(-5), Bytes(0), Bytes(7)}},
      {"float", {.length = 4, .type = kTypeFloat}, {Bytes(-2.5f), Bytes(0.0f), Bytes(1.5f)}},
      {"descending text", {.length = 4, .flags = kKeyDescending}, {"zzzz", "bbbb", "aaaa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    const std::string path = ToUtf8(dir.File(u"T.DAT"));
    {
      // The block ends the writing client's life before the reader opens the same file.
      EngineClient client;
      ASSERT_EQ(client.Create(path, {.recordLength = 4, .keys = {{c.segment}}}), 0);
      ASSERT_EQ(client.Open(path), 0);
      // Inserts in the reverse of key order (7, 0, -5 for the integers), so reading the records
      // back in the order they were written cannot pass.
      for (auto it = c.inKeyOrder.rbegin(); it != c.inKeyOrder.rend(); ++it) {
        ASSERT_EQ(client.Write(kOpInsert, *it), 0);
      }
      ASSERT_EQ(client.Close(), 0);
    }
    TableFileReader file(FromUtf8(path));
    ASSERT_EQ(file.OpenStatus(), 0);
    std::vector<std::string> read;
    for (const std::vector<uint8_t>& record : file.Records(0)) {
      read.emplace_back(record.begin(), record.end());
    }
    EXPECT_EQ(read, c.inKeyOrder);
  }
}

}  // namespace
}  // namespace brennic::test
