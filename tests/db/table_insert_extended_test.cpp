// Batched inserts: how many records a batch holds, when it goes to the engine, what reaches the
// file, and a refused batch that stays for the next try.
#include <gtest/gtest.h>

#include <cstring>

#include "db/field/field.h"
#include "db/table_insert_extended.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::ErrorOf;

TEST(InsertExtendedBatchSize, FillsUpTo61437BytesAndAlwaysHoldsOneRecord) {
  struct Case {
    uint32_t recordLength, ext, count, buffer;
  };
  const Case cases[] = {
      {100, 102, 602, 61406},   // 61437 div 102 = 602
      {40, 42, 1462, 61406},
      {61435, 61437, 1, 61439},  // the last length that fills a batch by the division
      {61436, 61438, 1, 61440},  // the division gives none
      {65534, 65536, 1, 65538},  // length + 2 no longer fits 16 bits
      {65535, 65537, 1, 65539},  // the engine's longest record
  };
  for (const Case& c : cases) {
    const InsertExtendedBatchSize size = InsertExtendedBatchSizeFor(c.recordLength);
    EXPECT_EQ(size.extRecordLength, c.ext) << c.recordLength;
    EXPECT_EQ(size.maxRecordCount, c.count) << c.recordLength;
    EXPECT_EQ(size.bufferSize, c.buffer) << c.recordLength;
  }
}

// Files of one record length: RecordId (key 0) at 0 and Mark at 4, the rest unnamed.
class TableInsertExtended : public test::TableTest {
 protected:
  std::unique_ptr<TvqTable> OpenFile(uint16_t recordLength) {
    test::FileSpecBuilder spec;
    spec.recordLength = recordLength;
    spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
    test::CreateTableFiles(Dir(), u"INS.DAT",
                           {test::TabRecord(u"RecordId", 1004, 0, 4),
                            test::TabRecord(u"Mark", 1004, 4, 4)},
                           spec);
    auto table = NewTable(u"INS.DAT");
    table->Open();
    return table;
  }
  static std::vector<uint8_t> Record(uint32_t length, int32_t id, int32_t mark) {
    std::vector<uint8_t> r(length, 0xA5);
    std::memcpy(r.data(), &id, 4);
    std::memcpy(r.data() + 4, &mark, 4);
    return r;
  }
  // (RecordId, Mark) of every record in key order.
  static std::vector<std::pair<int32_t, int32_t>> Rows(TvqTable& table) {
    table.Close();
    table.Open();
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (table.First(); !table.Eof(); table.Next()) {
      rows.emplace_back(table.vqFieldByName(u"RecordId")->GetAsInteger(),
                        table.vqFieldByName(u"Mark")->GetAsInteger());
    }
    return rows;
  }
};

TEST_F(TableInsertExtended, AFullBatchGoesOutBeforeTheNextRecordAndTheCallerPostsTheRest) {
  auto table = OpenFile(100);
  TTableInsertExtended batch(*table);
  ASSERT_EQ(batch.MaxRecordCount(), 602u);
  test::CallSpy spy;
  batch.Post();  // empty: no call
  EXPECT_TRUE(spy.calls.empty());
  for (int32_t id = 1; id <= 602; ++id) batch.InsertRecord(Record(100, id, id * 2));
  EXPECT_EQ(spy.Count(engine::kOpInsertExtended), 0);
  batch.InsertRecord(Record(100, 603, 1206));
  ASSERT_EQ(spy.calls.size(), 1u);
  EXPECT_EQ(spy.calls[0].operation, engine::kOpInsertExtended);
  EXPECT_EQ(spy.calls[0].keyNumber, -1);
  EXPECT_EQ(batch.RecordCount(), 1u);
  batch.Post();
  EXPECT_EQ(spy.Count(engine::kOpInsertExtended), 2);
  EXPECT_EQ(batch.RecordCount(), 0u);
  const auto rows = Rows(*table);
  ASSERT_EQ(rows.size(), 603u);
  for (int32_t i = 0; i < 603; ++i) {
    EXPECT_EQ(rows[i], std::make_pair(i + 1, (i + 1) * 2)) << i;
  }
}

TEST_F(TableInsertExtended, ARefusedBatchRaisesWithTheStatusAndStaysForTheNextPost) {
  auto table = OpenFile(40);
  TTableInsertExtended batch(*table);
  batch.InsertRecord(Record(40, 1, 10));
  batch.InsertRecord(Record(40, 2, 20));
  test::CallSpy spy;
  spy.answer = [](uint16_t op) -> int16_t { return op == engine::kOpInsertExtended ? 80 : -1; };
  const auto [number, message] = ErrorOf([&] { batch.Post(); });
  EXPECT_EQ(number, 80);
  EXPECT_NE(message.find(u"Insert extended error 80 in table \"" + Dir() + u"INS.DAT\""),
            String::npos);
  EXPECT_EQ(batch.RecordCount(), 2u);
  spy.answer = nullptr;
  batch.Post();
  EXPECT_EQ(Rows(*table), (std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {2, 20}}));
}

TEST_F(TableInsertExtended, RecordsTooLongForTheDivisionGoOneABatch) {
  for (const uint16_t length : {uint16_t{61436}, uint16_t{65535}}) {
    SCOPED_TRACE(length);
    auto table = OpenFile(length);
    {
      TTableInsertExtended batch(*table);
      test::CallSpy spy;
      batch.InsertRecord(Record(length, 1, 7));
      const int32_t idOnly = 2;  // a short record: the rest of it is zeros
      batch.InsertRecord(std::span(reinterpret_cast<const uint8_t*>(&idOnly), 4));
      EXPECT_EQ(spy.Count(engine::kOpInsertExtended), 1);
      batch.Post();
    }
    EXPECT_EQ(Rows(*table), (std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {2, 0}}));
    table.reset();
    std::remove(ToUtf8(Dir() + u"INS.DAT").c_str());
  }
}

}  // namespace
}  // namespace brennic
