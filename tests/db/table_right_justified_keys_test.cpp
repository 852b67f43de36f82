// Right-justified text keys written through the field: every search of the table finds them with
// the value given as typed, partly padded, padded in the field's width or in another, or with a
// trailing blank, on an index of the field alone and on one where it is the first of two
// segments, in the default width, in a MaxInputLength of its own and in a field narrower than 12.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "platform/numbers.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

constexpr int kByNumber = 1, kByNumberAndSeq = 2;
constexpr int32_t kDefaultNumSize = 13;

// Num is a right-justified number, as the tables' set-ups make customer and member numbers.
class NumberTable : public TvqTable {
 public:
  NumberTable(TvqDatabase* database, uint8_t maxInputLength, bool rightJustified = true)
      : TvqTable(database), fMaxInputLength(maxInputLength), fRightJustified(rightJustified) {}

 protected:
  void DoCreateFields() override {
    TvqField* number = vqFieldByName(u"Num");
    number->StringRJust = fRightJustified;
    number->MaxInputLength = fMaxInputLength;
  }

 private:
  uint8_t fMaxInputLength;
  bool fRightJustified;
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
  // RecordId (0), Num (4, a text of numSize bytes and the given code), Seq (after it); key 0
  // RecordId, key 1 Num, key 2 Num and Seq.
  void CreateFile(const String& fileName, int32_t numSize = kDefaultNumSize, int32_t code = 1018) {
    using test::SegmentSpec;
    const uint16_t dup = engine::kKeyDuplicates | engine::kKeyModifiable;
    const auto size = static_cast<uint16_t>(numSize);
    const bool shortText = code == 1017 || code == 1020 || code == 1024;
    const uint8_t type = shortText ? engine::kTypeLString : engine::kTypeZString;
    test::FileSpecBuilder file;
    // A narrow number makes a record shorter than where a head record keeps its filler values.
    file.recordLength = static_cast<uint16_t>(8 + size);
    file.keys = {{SegmentSpec{1, 4, 0, engine::kTypeInteger}},
                 {SegmentSpec{5, size, dup, type}},
                 {SegmentSpec{5, size, dup, type},
                  SegmentSpec{static_cast<uint16_t>(5 + size), 4, dup, engine::kTypeInteger}}};
    test::CreateTableFiles(Dir(), fileName,
                           {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"Num", code, 4, numSize),
                            test::TabRecord(u"Seq", 1004, 4 + numSize, 4)},
                           file);
  }

  std::unique_ptr<NumberTable> Open(const String& fileName, uint8_t maxInputLength,
                                    bool rightJustified = true) {
    auto table = std::make_unique<NumberTable>(&db, maxInputLength, rightJustified);
    table->SetTableName(fileName);
    table->Open();
    return table;
  }

  // The rows, written as a user types them; 12 twice, its later row with the lower Seq. The two
  // rows of 12 may come in other forms of the number.
  void WriteRows(TvqTable& table, const String& twelve = u"12", const String& twelveAgain = u"12") {
    const struct {
      int32_t id;
      String number;
      int32_t seq;
    } rows[] = {{1, u"7", 1}, {2, twelve, 2}, {3, u"345", 1}, {4, twelveAgain, 1}, {5, u"1000", 1}, {6, u"13", 1}};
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

using Search = std::function<std::vector<int32_t>(TvqTable&, const String&)>;

struct NamedSearch {
  const char* name;
  bool single;  // finds the first row only
  Search search;
};

// A holder of the value exactly as given, as another table's field hands it over.
class HeldKey {
 public:
  HeldKey(const String& number, bool withSeq) {
    fNumber.SetFieldName(u"Num");
    fNumber.SetInternalDataType(1018);
    fNumber.MakeHolder(ifkBuffer, 21);
    fNumber.NoRTrim = true;  // a trailing blank stays
    fNumber.SetAsString(number);
    fSeq.SetFieldName(u"Seq");
    fSeq.SetInternalDataType(1004);
    fSeq.MakeHolder(ifkBuffer, 4);
    fSeq.SetAsInteger(1);
    fList.SetIsObjLink(true);
    fList.Add(&fNumber);
    if (withSeq) fList.Add(&fSeq);
  }
  const TvqFieldList& List() const { return fList; }

 private:
  TvqField fNumber, fSeq;
  TvqFieldList fList;
};

const std::vector<NamedSearch>& Searches() {
  static const std::vector<NamedSearch> searches = {
      {"Findkey", true, [](TvqTable& t, const String& v) {
         // An exact search: with Seq given where the key has it.
         std::vector<Variant> key{Variant::Str(v)};
         if (t.IndexNumber() == kByNumberAndSeq) key.push_back(Variant::Integer(1));
         return t.Findkey(key) ? std::vector<int32_t>{Id(t)} : std::vector<int32_t>{};
       }},
      {"FindKey by a field list", true, [](TvqTable& t, const String& v) {
         const HeldKey key(v, t.IndexNumber() == kByNumberAndSeq);
         return t.FindKey(key.List()) ? std::vector<int32_t>{Id(t)} : std::vector<int32_t>{};
       }},
      {"SetRange", false,
       [](TvqTable& t, const String& v) {
         t.SetRange({Variant::Str(v)}, {Variant::Str(v)});
         std::vector<int32_t> ids = test::Walk(t);
         t.CancelRange();
         return ids;
       }},
      {"PrepareRange", false,
       [](TvqTable& t, const String& v) {
         t.PrepareRange(t.IndexNumber(), {Variant::Str(v)}, {Variant::Str(v)});
         std::vector<int32_t> ids;
         for (; !t.Eof(); t.Next()) ids.push_back(Id(t));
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
  return searches;
}

TEST_F(RightJustifiedKeys, EverySearchFindsTheRowsInEveryFormOfTheValue) {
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
      for (const auto& s : Searches()) {
        for (const String& value : {String(u"12"), String(u"  12"), stored}) {
          SCOPED_TRACE(std::string(s.name) + " on key " + std::to_string(index) + ", width " +
                       std::to_string(maxInputLength) + ", value \"" + ToUtf8(value) + "\"");
          EXPECT_EQ(s.search(*table, value), s.single ? std::vector<int32_t>{all.front()} : all);
        }
      }
    }
  }
}

String Padded(const String& number, int width) {
  return String(static_cast<size_t>(width) - number.size(), u' ') + number;
}

// The first row rewritten in each form stores stored and compares equal to every form and not to
// other; then every search finds the rows of 12 (2 and 4) in each form, and none for other.
void ExpectEveryFormWrittenAndFound(TvqTable& table, const std::vector<String>& forms,
                                    const String& stored, const String& other,
                                    const std::string& where) {
  TvqField& number = *table.vqFieldByName(u"Num");
  for (const String& written : forms) {
    SCOPED_TRACE(where + ", written \"" + ToUtf8(written) + "\"");
    table.First();
    table.Edit();
    number.SetAsString(written);
    EXPECT_EQ(ToUtf8(number.GetAsString()), ToUtf8(stored));
    for (const String& compared : forms) EXPECT_EQ(number.Compare(Variant::Str(compared)), 0);
    EXPECT_NE(number.Compare(Variant::Str(other)), 0);
    table.Cancel();
  }
  for (const int index : {kByNumber, kByNumberAndSeq}) {
    table.SetIndexNumber(index);
    const std::vector<int32_t> all = index == kByNumber ? std::vector<int32_t>{2, 4}
                                                        : std::vector<int32_t>{4, 2};
    for (const NamedSearch& s : Searches()) {
      for (const String& value : forms) {
        SCOPED_TRACE(std::string(s.name) + " on key " + std::to_string(index) + ", " + where +
                     ", value \"" + ToUtf8(value) + "\"");
        EXPECT_EQ(s.search(table, value), s.single ? std::vector<int32_t>{all.front()} : all);
      }
      SCOPED_TRACE(std::string(s.name) + " on key " + std::to_string(index) + ", " + where +
                   ", a number not there");
      EXPECT_EQ(s.search(table, other), std::vector<int32_t>{});
    }
  }
}

// A number handed over padded in a wider field's form, with a trailing blank, between control
// characters, or (an identity number) with dashes, is written and sought as the same number: none
// of its digits is cut, and every search finds the rows of 12 whichever form they were written in
// and whichever form is sought, and no row for 2. A MaxInputLength wider than the field's room
// pads within the room.
TEST_F(RightJustifiedKeys, ANumberInAnyFormIsWrittenAndFoundAsTheSameNumberInEveryWidth) {
  const struct {
    int32_t numSize;
    uint8_t maxInputLength;
    int width;
    int32_t code;
  } widths[] = {{kDefaultNumSize, 6, 6, 1018},  {11, 0, 10, 1018},
                {kDefaultNumSize, 0, 12, 1018}, {kDefaultNumSize, 15, 12, 1018},
                {kDefaultNumSize, 0, 12, 1025}, {11, 0, 10, 1025}};
  for (const auto& w : widths) {
    const String stored = Padded(u"12", w.width);
    std::vector<String> forms = {u"12", Padded(u"12", 12), stored, u"12 ", u"\t12\r"};
    if (w.code == 1025) forms.insert(forms.end(), {u"1-2", Padded(u"1-2", 12)});
    const String fileName = u"WIDTH" + IntToStr(w.width) + u"_" + IntToStr(w.maxInputLength) +
                            u"_" + IntToStr(w.code) + u".DAT";
    CreateFile(fileName, w.numSize, w.code);
    WriteRows(*Open(fileName, w.maxInputLength), Padded(u"12", 12), w.code == 1025 ? u"1-2" : u"12 ");
    auto table = Open(fileName, w.maxInputLength);
    const std::string where = "code " + std::to_string(w.code) + ", width " +
                              std::to_string(w.width) + ", input length " +
                              std::to_string(w.maxInputLength);
    ExpectEveryFormWrittenAndFound(*table, forms, stored, Padded(u"2", 12), where);
  }
}

// The texts whose write takes their dashes off (short texts with the mark, and identity numbers,
// which are not right-justified here) store the number without them: every search finds it, and
// the field compares equal to it, with the dashes given or not. A number that fits the field only
// without its dashes is still sought.
TEST_F(RightJustifiedKeys, ANumberIsWrittenComparedAndFoundWithoutTheDashesItsWriteTakesOff) {
  const struct {
    int32_t code;
    bool rightJustified;
    int32_t numSize;
  } fields[] = {{1017, true, kDefaultNumSize}, {1020, true, kDefaultNumSize},
                {1024, false, kDefaultNumSize}, {1025, false, kDefaultNumSize},
                {1017, true, 3}, {1024, false, 3}, {1025, false, 3}};
  const String forms[] = {u"12", u"1-2", u"-1-2-"};
  for (const auto& f : fields) {
    const String fileName = u"DASH" + IntToStr(f.code) + u"_" + IntToStr(f.numSize) + u".DAT";
    CreateFile(fileName, f.numSize, f.code);
    WriteRows(*Open(fileName, 0, f.rightJustified), u"1-2", u"12-");
    auto table = Open(fileName, 0, f.rightJustified);
    ExpectEveryFormWrittenAndFound(*table, std::vector<String>(std::begin(forms), std::end(forms)),
                                   u"12", u"1-4",
                                   "code " + std::to_string(f.code) + ", size " +
                                       std::to_string(f.numSize));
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
