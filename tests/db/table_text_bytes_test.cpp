// A record edited through a table keeps the bytes of every field the edit does not write: texts
// in forms no write would give them (trailing blanks and line ends, bytes after the terminator or
// the length, no terminator at all, dashes in identity numbers) come back unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kRecordId = 3;
constexpr uint16_t kCounterAt = 4;

// (name, code, text bytes of the whole field)
struct StoredText {
  const char16_t* name;
  int16_t code;
  std::string bytes;
};

const StoredText kTexts[] = {
    {u"Name", 1018, std::string("J\xF3n  \r\n\0stale\xFE\xE6\0", 16)},
    {u"Title", 1017, std::string("\x05\xDE\xF3r  xyz\r\n\xF0", 12)},
    {u"Ident", 1024, std::string("\x0B" "120345-6789", 12)},
    {u"Code", 1025, std::string(" 12-34\r\n\0zz\xFD", 12)},
    {u"Full", 1018, std::string("abcdefgh", 8)},
    {u"Note", 1030, std::string("\xE1 \r\n\0\r\n  \x01", 10)},
};

class TableTextBytes : public test::TableTest {
 protected:
  TableTextBytes() {
    std::vector<TTableFieldDefRec> fields = {test::TabRecord(u"RecordId", 1004, 0, 4),
                                             test::TabRecord(u"Counter", 1004, kCounterAt, 4)};
    record.assign(8, 0);
    std::memcpy(record.data(), &kRecordId, 4);
    for (const StoredText& t : kTexts) {
      fields.push_back(test::TabRecord(t.name, t.code, static_cast<int16_t>(record.size()),
                                       static_cast<int16_t>(t.bytes.size())));
      record.insert(record.end(), t.bytes.begin(), t.bytes.end());
    }
    test::FileSpecBuilder spec;
    spec.recordLength = static_cast<uint16_t>(record.size());
    spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
    test::CreateTableFiles(Dir(), u"TEXTS.DAT", fields, spec);
    test::InsertRecords(Dir() + u"TEXTS.DAT", {record});
  }

  Bytes StoredRecord() {
    Bytes stored(record.size() + 16, 0);
    KeyBufferType key;
    std::memcpy(key.bytes, &kRecordId, 4);
    EXPECT_TRUE(ReadFileRecord(engine::kOpGetEqual, Dir() + u"TEXTS.DAT", 0, stored.data(),
                               static_cast<uint32_t>(stored.size()), key));
    stored.resize(record.size());
    return stored;
  }

  Bytes record;
};

TEST_F(TableTextBytes, AnEditOfOneIntegerWritesOnlyThatField) {
  auto table = NewTable(u"TEXTS.DAT");
  table->Open();
  table->First();
  // Reading the texts must not store them again in their written form.
  for (const StoredText& t : kTexts) table->vqFieldByName(t.name)->GetAsString();
  table->Edit();
  table->vqFieldByName(u"Counter")->SetAsInteger(0x01020304);
  table->Post();
  table->Close();

  Bytes expected = record;
  const int32_t counter = 0x01020304;
  std::memcpy(expected.data() + kCounterAt, &counter, 4);
  EXPECT_EQ(StoredRecord(), expected);
}

}  // namespace
}  // namespace brennic
