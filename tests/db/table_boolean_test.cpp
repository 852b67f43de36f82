// Boolean fields in a table file whose records hold true in more than one form (the code's own,
// the other width's, other non-zero bytes): filter conditions, filter texts, ranges and Locate
// treat every form as true, in the engine and in the client-side check alike.
#include <gtest/gtest.h>

#include <cstring>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

using test::Bookmarks;
using test::ClientFold;
using test::Requests;
using test::Walk;
using Bytes = std::vector<uint8_t>;

// The three byte strings are as long as `size`. `truth` is also the form a filter condition has to
// send, while `old` and `other` occur only in stored records.
struct BooleanField {
  const char16_t* name;
  int16_t code, offset, size;
  int8_t key;  // RecordId, then this field
  Bytes truth, old, other;
};

// The order of the rows matters: SetUp adds one key per row after the RecordId key, which is
// number 0, so `key` has to equal the row's position counted from 1.
const BooleanField kFields[] = {
    {u"B1023", 1023, 4, 1, 1, {0x01}, {0xFF}, {0x07}},
    {u"B1027", 1027, 5, 1, 2, {0x01}, {0xFF}, {0x07}},
    {u"B1028", 1028, 6, 1, 3, {0x01}, {0xFF}, {0x07}},
    {u"B1034", 1034, 7, 4, 4, {0xFF, 0xFF, 0xFF, 0xFF}, {1, 0, 0, 0}, {2, 0, 0, 0}},
    {u"B1035", 1035, 11, 4, 5, {0xFF, 0xFF, 0xFF, 0xFF}, {1, 0, 0, 0}, {2, 0, 0, 0}},
};
// RecordId takes bytes 0 to 3, the three one-byte fields 4 to 6 and the two four-byte fields 7 to
// 14, which makes 4 + 3 + 8 = 15. A new field has to raise this length.
constexpr uint16_t kRecordLength = 15;

// Records 1 and 6 hold the code's own true, 3 the other width's, 4 another non-zero value;
// 2 and 5 are false.
enum class Form { kTruth, kFalse, kOld, kOther };
// Indexed by RecordId - 1. kTrue and kFalse below are derived from it by hand and have to change
// with it.
const Form kForms[] = {Form::kTruth, Form::kFalse, Form::kOld, Form::kOther, Form::kFalse,
                       Form::kTruth};
// Ids stand in ascending order because the walks are compared as vectors, where order counts as
// well as content.
const std::vector<int32_t> kTrue = {1, 3, 4, 6};
const std::vector<int32_t> kFalse = {2, 5};

class BooleanTable : public test::TableTest {
 protected:
  void SetUp() override {
    std::vector<TTableFieldDefRec> fields = {test::TabRecord(u"RecordId", 1004, 0, 4)};
    test::FileSpecBuilder spec;
    spec.recordLength = kRecordLength;
    spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
    // Booleans are keyed as signed integers, as the installations key them.
    for (const BooleanField& f : kFields) {
      fields.push_back(test::TabRecord(f.name, f.code, f.offset, f.size));
      const uint16_t flags = engine::kKeyDuplicates;
      // Segment positions count from 1 and field offsets from 0, hence the + 1: B1034 at offset 7
      // is keyed from position 8. RecordId leads in these keys, so they run in RecordId order
      // whatever the boolean holds.
      spec.keys.push_back({test::SegmentSpec{1, 4, flags, engine::kTypeInteger},
                           test::SegmentSpec{static_cast<uint16_t>(f.offset + 1),
                                             static_cast<uint16_t>(f.size), flags,
                                             engine::kTypeInteger}});
    }
    test::CreateTableFiles(Dir(), u"FLAGS.DAT", fields, spec);
    std::vector<test::RecordBytes> records;
    for (int32_t id = 1; id <= 6; ++id) {
      // The record starts as zeros, so a false value needs no bytes of its own and the loop below
      // can skip it. Record 3, for example, gets 0xFF in B1023 but 01 00 00 00 in B1034.
      test::RecordBytes r(kRecordLength, 0);
      std::memcpy(&r[0], &id, 4);
      for (const BooleanField& f : kFields) {
        const Form form = kForms[id - 1];
        if (form == Form::kFalse) continue;
        const Bytes& bytes = form == Form::kTruth ? f.truth : form == Form::kOld ? f.old : f.other;
        std::copy(bytes.begin(), bytes.end(), r.begin() + f.offset);
      }
      records.push_back(r);
    }
    test::InsertRecords(Dir() + u"FLAGS.DAT", records);
    table = NewTable(u"FLAGS.DAT");
    table->Open();
    // Taken before a filter or range is set, so the client-side check is given the records that a
    // condition should refuse as well as those it should keep.
    all = Bookmarks(*table);
  }
  std::unique_ptr<TvqTable> table;
  std::vector<TBookmark> all;
};

const Variant kTrueValues[] = {Variant::Boolean(true), Variant::Integer(1), Variant::Integer(-1),
                               Variant::Str(u"True"),  Variant::Str(u"-1"), Variant::Str(u"J")};
const Variant kFalseValues[] = {Variant::Boolean(false), Variant::Integer(0), Variant::Str(u"Nei")};

TEST_F(BooleanTable, AConditionOnABooleanSendsTheOneFormAndFindsEveryForm) {
  // `truth` says which value the condition names, not which records match: a NotEq against true
  // still sends the bytes of true but expects the false records.
  struct Case {
    Variant value;
    bool truth;
    TCompareType compare;
    std::vector<int32_t> ids;
  };
  std::vector<Case> cases;
  for (const Variant& v : kTrueValues) {
    cases.push_back({v, true, Eq, kTrue});
    cases.push_back({v, true, NotEq, kFalse});
  }
  for (const Variant& v : kFalseValues) {
    cases.push_back({v, false, Eq, kFalse});
    cases.push_back({v, false, NotEq, kTrue});
  }
  for (const BooleanField& f : kFields) {
    for (const Case& c : cases) {
      SCOPED_TRACE(ToUtf8(String(f.name) + u" " + c.value.AsString()) + " compare " +
                   std::to_string(c.compare));
      // Filtering is still on from the previous case. Without this the old condition would stay
      // beside the new one, and the check for exactly one term would fail.
      table->ClearFilter();
      table->Filter(table->vqFieldByName(f.name), c.value, c.compare, false);
      // The spy starts after the condition is set and its requests are read before Walk, so they
      // stem from switching the filter on and going to the first record.
      test::CallSpy spy;
      table->SetFiltered(true);
      table->First();
      const std::vector<test::ExtendedRequestView> requests = Requests(spy);
      ASSERT_FALSE(requests.empty());
      ASSERT_EQ(requests.back().terms.size(), 1u);
      const test::RequestTerm& term = requests.back().terms[0];
      EXPECT_EQ(term.type, engine::kTypeLogical);
      // For B1034, the values True, 1 and "J" all have to arrive as FF FF FF FF, and "Nei" as four
      // zero bytes. The stored forms 1 and 2 must still be found with that single term.
      EXPECT_EQ(term.value, c.truth ? f.truth : Bytes(f.truth.size(), 0));
      EXPECT_EQ(Walk(*table), c.ids);
      EXPECT_EQ(ClientFold(*table, all), c.ids);
    }
  }
}

TEST_F(BooleanTable, AFilterTextReadsEveryFormAsTrue) {
  const struct {
    const char16_t* form;
    std::vector<int32_t> ids;
  } cases[] = {
      {u"(%s = True)", kTrue},  {u"(%s = -1)", kTrue},  {u"(%s = 1)", kTrue},
      {u"(%s <> False)", kTrue}, {u"(%s = False)", kFalse}, {u"(%s = 0)", kFalse},
  };
  for (const BooleanField& f : kFields) {
    for (const auto& c : cases) {
      String text = c.form;
      // Replaces the two characters of the placeholder, giving for instance "(B1023 = True)". Only
      // the first occurrence is replaced, so a pattern may name the field once.
      text.replace(text.find(u"%s"), 2, f.name);
      SCOPED_TRACE(ToUtf8(text));
      table->SetFilterText(text);
      table->SetFiltered(true);
      EXPECT_EQ(Walk(*table), c.ids);
      table->SetFiltered(false);
    }
  }
}

// The range runs along RecordId, so every record meets the terms on the boolean.
TEST_F(BooleanTable, ARangeOnABooleanKeySegmentHoldsEveryFormOfTrue) {
  for (const BooleanField& f : kFields) {
    for (const Variant& v : kTrueValues) {
      SCOPED_TRACE(ToUtf8(String(f.name) + u" " + v.AsString()));
      table->SetIndexNumber(f.key);
      // In key order record 2 with false lies between (1, true) and (6, true), so the bounds alone
      // would let it in. The expected 1, 3, 4, 6 come out only if the boolean is also tested on
      // each record.
      table->SetRange({Variant::Integer(1), v}, {Variant::Integer(6), v});
      EXPECT_EQ(Walk(*table), kTrue);
      EXPECT_EQ(ClientFold(*table, all), kTrue);
      table->CancelRange();
    }
    table->SetIndexNumber(f.key);
    table->SetRange({Variant::Integer(1), Variant::Boolean(false)},
                    {Variant::Integer(6), Variant::Boolean(false)});
    EXPECT_EQ(Walk(*table), kFalse) << ToUtf8(f.name);
    table->CancelRange();
  }
}

TEST_F(BooleanTable, LocateFindsTrueByEveryValueForm) {
  for (const BooleanField& f : kFields) {
    const String fields = String(u"RecordId;") + f.name;
    for (int32_t id = 1; id <= 6; ++id) {
      // In a signed key an 8-bit 0xFF sorts before false: a search key of true cannot reach it.
      if (f.size == 1 && kForms[id - 1] == Form::kOld) continue;
      const bool isTrue = kForms[id - 1] != Form::kFalse;
      // RecordId is part of the search, so a hit can only be the record under test. A value of the
      // wrong truth has to miss, even though a record with that id exists.
      auto locates = [&](const Variant& v, bool found) {
        SCOPED_TRACE(ToUtf8(fields + u" " + v.AsString()) + " record " + std::to_string(id));
        EXPECT_EQ(table->Locate(fields, {Variant::Integer(id), v}), found);
        if (found) {
          EXPECT_EQ(table->vqFieldByName(u"RecordId")->GetAsInteger(), id);
        }
      };
      for (const Variant& v : kTrueValues) locates(v, isTrue);
      for (const Variant& v : kFalseValues) locates(v, !isTrue);
    }
  }
}

}  // namespace
}  // namespace brennic
