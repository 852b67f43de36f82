// Right-justified text keys written through the field: every search of the table finds them with
// the value given as typed, partly padded or in the stored form, on an index of the field alone
// and on one where it is the first of two segments, in the default width and in a
// MaxInputLength of its own.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

constexpr uint16_t kRecordSize = 21;
constexpr int kByNumber = 1, kByNumberAndSeq = 2;

// Num is a right-justified number, as the tables' set-ups make customer and member numbers.
class NumberTable : public TvqTable {
 public:
  NumberTable(TvqDatabase* database, uint8_t maxInputLength)
      : TvqTable(database), fMaxInputLength(maxInputLength) {}

 protected:
  void DoCreateFields() override {
    TvqField* number = vqFieldByName(u"Num");
    number->StringRJust = true;
    number->MaxInputLength = fMaxInputLength;
  }

 private:
  uint8_t fMaxInputLength;
};

// RecordId and Seq are numbers that carry the right-justify mark, as some classes give their
// integer workplace ids: only text is ever padded, so the mark must not change what they match.
class MarkedNumbersTable : public NumberTable {
 public:
  explicit MarkedNumbersTable(TvqDatabase* database) : NumberTable(database, 0) {}

 protected:
  void DoCreateFields() override {
    NumberTable::DoCreateFields();
    vqFieldByName(u"RecordId")->StringRJust = true;
    vqFieldByName(u"Seq")->StringRJust = true;
  }
};

class RightJustifiedKeys : public test::TableTest {
 protected:
  // NUMS.DAT: RecordId (0), Num (4, 13-byte text), Seq (17); key 0 RecordId, key 1 Num, key 2
  // Num and Seq.
  void CreateFile(const String& fileName) {
    using test::SegmentSpec;
    const uint16_t dup = engine::kKeyDuplicates | engine::kKeyModifiable;
    test::FileSpecBuilder file;
    file.recordLength = kRecordSize;
    file.keys = {{SegmentSpec{1, 4, 0, engine::kTypeInteger}},
                 {SegmentSpec{5, 13, dup, engine::kTypeZString}},
                 {SegmentSpec{5, 13, dup, engine::kTypeZString}, SegmentSpec{18, 4, dup, engine::kTypeInteger}}};
    test::CreateTableFiles(Dir(),
                           fileName,
                           {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"Num", 1018, 4, 13),
                            test::TabRecord(u"Seq", 1004, 17, 4)},
                           file);
  }

  std::unique_ptr<NumberTable> Open(const String& fileName, uint8_t maxInputLength) {
    auto table = std::make_unique<NumberTable>(&db, maxInputLength);
    table->SetTableName(fileName);
    table->Open();
    return table;
  }

  // The rows, written as a user types them; 12 twice, its later row with the lower Seq.
  void WriteRows(TvqTable& table) {
    const struct {
      int32_t id;
      const char16_t* number;
      int32_t seq;
    } rows[] = {{1, u"7", 1}, {2, u"12", 2}, {3, u"345", 1}, {4, u"12", 1}, {5, u"1000", 1}, {6, u"13", 1}};
    for (const auto& r : rows) {
      table.Insert();
      table.vqFieldByName(u"RecordId")->SetAsInteger(r.id);
      table.vqFieldByName(u"Num")->SetAsString(r.number);
      table.vqFieldByName(u"Seq")->SetAsInteger(r.seq);
      table.Post();
    }
  }
};

int32_t Id(TvqTable& t) { return t.vqFieldByName(u"RecordId")->GetAsInteger(); }

std::vector<int32_t> WalkFromHere(TvqTable& t, const String& number) {
  std::vector<int32_t> ids;
  for (; !t.Eof() && t.vqFieldByName(u"Num")->Compare(Variant::Str(number)) == 0; t.Next()) {
    ids.push_back(Id(t));
  }
  return ids;
}

TEST_F(RightJustifiedKeys, EverySearchFindsTheRowsInEveryFormOfTheValue) {
  using Search = std::function<std::vector<int32_t>(TvqTable&, const String&)>;
  const struct {
    const char* name;
    bool single;  // finds the first row only
    Search search;
  } searches[] = {
      {"Findkey", true, [](TvqTable& t, const String& v) {
         // An exact search: with Seq given where the key has it.
         std::vector<Variant> key{Variant::Str(v)};
         if (t.IndexNumber() == kByNumberAndSeq) key.push_back(Variant::Integer(1));
         return t.Findkey(key) ? std::vector<int32_t>{Id(t)} : std::vector<int32_t>{};
       }},
      {"SetRange", false,
       [](TvqTable& t, const String& v) {
         t.SetRange({Variant::Str(v)}, {Variant::Str(v)});
         std::vector<int32_t> ids = test::Walk(t);
         t.CancelRange();
         return ids;
       }},
      {"FindNearest then Next", false,
       [](TvqTable& t, const String& v) {
         if (!t.FindNearest({Variant::Str(v)}, true)) return std::vector<int32_t>{};
         return WalkFromHere(t, v);
       }},
      {"FindNearest back then Next", false,
       [](TvqTable& t, const String& v) {
         // The last row before the number, then on: the scans that start below a member.
         t.FindNearest({Variant::Str(u"11")}, false);
         t.Next();
         return WalkFromHere(t, v);
       }},
      {"Locate", true,
       [](TvqTable& t, const String& v) {
         t.IndexNumberToLocate = t.IndexNumber();
         const bool found = t.Locate(u"Num", {Variant::Str(v)});
         t.IndexNumberToLocate = -1;
         return found ? std::vector<int32_t>{Id(t)} : std::vector<int32_t>{};
       }},
      {"Filter", false,
       [](TvqTable& t, const String& v) {
         t.Filter(t.vqFieldByName(u"Num"), Variant::Str(v), Eq, false);
         t.SetFiltered(true);
         std::vector<int32_t> ids = test::Walk(t);
         t.ClearFilter();
         return ids;
       }},
  };
  for (const uint8_t maxInputLength : {uint8_t{0}, uint8_t{6}}) {
    const String fileName = u"NUMS" + IntToStr(maxInputLength) + u".DAT";
    CreateFile(fileName);
    WriteRows(*Open(fileName, maxInputLength));
    const String stored = maxInputLength ? u"    12" : u"          12";
    auto table = Open(fileName, maxInputLength);
    table->First();
    ASSERT_EQ(table->vqFieldByName(u"Num")->GetAsString(), maxInputLength ? u"     7" : u"           7");
    for (const int index : {kByNumber, kByNumberAndSeq}) {
      table->SetIndexNumber(index);
      // Alone, duplicates come in the order they were written; with Seq, by it.
      const std::vector<int32_t> all = index == kByNumber ? std::vector<int32_t>{2, 4}
                                                          : std::vector<int32_t>{4, 2};
      for (const auto& s : searches) {
        for (const String& value : {String(u"12"), String(u"  12"), stored}) {
          SCOPED_TRACE(std::string(s.name) + " on key " + std::to_string(index) + ", width " +
                       std::to_string(maxInputLength) + ", value \"" + ToUtf8(value) + "\"");
          EXPECT_EQ(s.search(*table, value), s.single ? std::vector<int32_t>{all.front()} : all);
        }
      }
    }
  }
}

// A number given as text ("3") to a number field that carries the mark: compared and keyed as
// the number, never as "  3", which no stored number equals.
TEST_F(RightJustifiedKeys, ANumberFieldWithTheMarkIsFoundByItsNumberGivenAsText) {
  CreateFile(u"MARKED.DAT");
  MarkedNumbersTable table(&db);
  table.SetTableName(u"MARKED.DAT");
  table.Open();
  WriteRows(table);

  table.SetIndexNumber(0);
  ASSERT_TRUE(table.Findkey({Variant::Str(u"3")})) << "key 0 by the id given as text";
  EXPECT_EQ(Id(table), 3);
  EXPECT_EQ(table.vqFieldByName(u"RecordId")->Compare(Variant::Str(u"3")), 0);
  EXPECT_EQ(table.vqFieldByName(u"Seq")->Compare(Variant::Str(u"1")), 0) << "row 3 has Seq 1";
  EXPECT_LT(table.vqFieldByName(u"Seq")->Compare(Variant::Str(u"0")), 0);

  table.IndexNumberToLocate = 0;
  EXPECT_TRUE(table.Locate(u"RecordId", {Variant::Str(u"5")}));
  EXPECT_EQ(Id(table), 5);
  table.IndexNumberToLocate = -1;
  table.Close();
}

}  // namespace
}  // namespace brennic
