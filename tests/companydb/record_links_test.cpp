// General links between record keys and the paired rows of person links.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ge/record_link_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

using Unit = TComboBox_GeLinksSystemUnit;
// Two units are used so that a test can tell a call that filters by unit from one that does not.
constexpr Unit kSystem = Unit::_cbGeLinkSoVehicle;
// A unit whose keys the links class leaves as they are (the doctor units date their KeyTo).
constexpr Unit kOther = Unit::_cbGeLinkPriceGroupToGroup;

// Fixture for the general links and the person links, working on the tables that the database
// itself hands out. The helpers therefore share cursor, index and range with the calls under test:
// a listing can leave a range behind, and reading rows moves the table off the row it stood on. A
// test that passes the current row on must position the table last.
class RecordLinks : public PlannedTablesTest {
 protected:
  RecordLinks() : PlannedTablesTest({u"GELINKS", u"GEPERLNK", u"GEPERSON", u"GECTRLN", u"GECTRLS"}) {}

  TvqTable& Links() { return tables::GeLinksTable(*database); }
  TvqTable& Persons() { return tables::GePersonLinkTable(*database); }
  // The range is cancelled first because GeLinksValueList leaves its own on the same table, and
  // the walk would then count just the rows inside it.
  int Count(TvqTable& table) {
    table.CancelRange();
    int count = 0;
    for (table.First(); !table.Eof(); table.Next()) ++count;
    return count;
  }
  // Each person row as (from, to, ExtraLinkNumber, Quantity).
  std::vector<std::tuple<String, String, int32_t, double>> PersonRows() {
    // Index 0 runs by RecordId, the key that SetRelation searches it with, so the rows come back
    // in the order they were inserted and the tests can compare whole lists.
    std::vector<std::tuple<String, String, int32_t, double>> rows;
    TvqTable& t = Persons();
    t.CancelRange();
    t.SetIndexNumber(0);
    for (t.First(); !t.Eof(); t.Next()) {
      // The class keeps the numbers right-justified, as the register does.
      rows.emplace_back(Trim(t.vqFieldByName(u"FromNumber")->GetAsString()),
                        Trim(t.vqFieldByName(u"ToNumber")->GetAsString()),
                        t.vqFieldByName(u"ExtraLinkNumber")->GetAsInteger(),
                        t.vqFieldByName(u"Quantity")->GetAsFloat());
    }
    return rows;
  }
  // Gives the RecordId of the first row that starts at the person, or 0 when there is none. It
  // cancels no range, so it relies on none being active.
  int32_t PersonRowId(const String& from) {
    TvqTable& t = Persons();
    t.SetIndexNumber(0);
    for (t.First(); !t.Eof(); t.Next()) {
      if (Trim(t.vqFieldByName(u"FromNumber")->GetAsString()) == from) {
        return t.vqFieldByName(u"RecordId")->GetAsInteger();
      }
    }
    return 0;
  }
  // Leaves the table standing on the changed row, so a caller must search again before it uses
  // Obj(). A failed ASSERT_TRUE here leaves this helper but not the test that called it.
  void SetRelation(int32_t recordId, int32_t relation) {
    TvqTable& t = Persons();
    t.SetIndexNumber(0);
    ASSERT_TRUE(t.Findkey({Variant::Integer(recordId)}));
    t.Edit();
    t.vqFieldByName(u"RelationRecordId")->SetAsInteger(relation);
    t.Post();
  }
  // One call writes both rows, a to b and b to a. The two variants end up in ExtraLinkNumber and
  // Quantity.
  void Link(const String& a, const String& b, int32_t extra = 0) {
    database->TableInsertGePersonLink(1, a, 1, b, {Variant::Integer(extra), Variant::Double(2.5)});
  }
};

TEST_F(RecordLinks, ListsEachValueOnceAndCutsWhenTheNextWouldNotFit) {
  struct Case {
    const char* name;
    std::vector<String> keys;
    int32_t length;
    String expected;
  };
  // The length limits the values but not the mark that shows the cut: the first case asks for 10
  // and gets 15 characters. Duplicates are compared as whole values, so 12 is still listed after
  // 112, which contains it.
  const std::vector<Case> cases = {
      // 0 + 2 + 4 and 4 + 2 + 4 fit in 10; 10 + 2 + 1 does not.
      {"cut", {u"AAAA", u"BBBB", u"C"}, 10, u"AAAA, BBBB, ..."},
      {"part of another", {u"112", u"12"}, 20, u"112, 12"},
      {"nothing fits", {u"ABCDEFGHIJKL"}, 10, u", ..."},
      {"exactly full", {u"AB", u"CD"}, 6, u"AB, CD"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own KeyFrom, K0 to K3, since all of them write to one unit and would
    // otherwise find each other's links.
    const String from = u"K" + String(1, static_cast<char16_t>(u'0' + n++));
    for (const String& key : c.keys) database->SetGeLinksValue(kSystem, from, key, 0, 0);
    EXPECT_EQ(database->GeLinksValueList(true, kSystem, from, u", ", c.length, false, false),
              c.expected)
        << c.name;
  }
}

// The first flag tells which side the given key is on, true for KeyFrom and false for KeyTo. Of
// the last two, the first chooses tags over keys, and the second takes them from the from side
// when true and from the to side when false.
TEST_F(RecordLinks, ListsTagsAndKeysFromEitherSide) {
  database->SetGeLinksValue(kSystem, u"A", u"X", 7, 5);
  database->SetGeLinksValue(kSystem, u"B", u"X", 8, 5);
  // Points at X as well, but under another unit, so neither C nor 9 may turn up in the lists.
  database->SetGeLinksValue(kOther, u"C", u"X", 9, 5);
  EXPECT_EQ(database->GeLinksValueList(false, kSystem, u"X", u";", 80, false, true), u"A;B");
  EXPECT_EQ(database->GeLinksValueList(false, kSystem, u"X", u";", 80, true, true), u"7;8");
  // The same tag twice is listed once.
  EXPECT_EQ(database->GeLinksValueList(false, kSystem, u"X", u";", 80, true, false), u"5");
  EXPECT_TRUE(Links().RangeStartActive());
}

// The flag picks the type of the answer, true for the tag as a number and false for the key as
// text. A missing link gives the empty value of that same type, which is why the comparison spells
// out int32_t{0} and String().
TEST_F(RecordLinks, ValueLookupsAnswerZeroOrEmptyForAMissingLink) {
  using Answer = std::variant<int32_t, String>;
  EXPECT_EQ(database->GeLinksValueTo(kSystem, u"A", true), Answer(int32_t{0}));
  EXPECT_EQ(database->GeLinksValueTo(kSystem, u"A", false), Answer(String()));
  database->SetGeLinksValue(kSystem, u"A", u"X", 3, 4);
  database->SetGeLinksValue(kSystem, u"A", u"X", 30, 40);  // edits the same link
  EXPECT_EQ(Count(Links()), 1);
  EXPECT_EQ(database->GeLinksValueTo(kSystem, u"A", true), Answer(int32_t{40}));
  EXPECT_EQ(database->GeLinksValueTo(kSystem, u"A", false), Answer(String(u"X")));
  EXPECT_EQ(database->GeLinksValueFrom(kSystem, u"X", true), Answer(int32_t{30}));
  EXPECT_EQ(database->GeLinksValueFrom(kSystem, u"X", false), Answer(String(u"A")));
  EXPECT_EQ(database->GeLinksValueFrom(kOther, u"X", false), Answer(String()));
}

// Clearing by A alone removes A-X and A-Y although their units differ, which leaves two links.
// Clearing by unit and KeyTo X then removes B-X and spares C-X of the other unit.
TEST_F(RecordLinks, ClearingByKeyFromTakesEverySystemAndByKeyToOnlyItsOwn) {
  database->SetGeLinksValue(kSystem, u"A", u"X", 0, 0);
  database->SetGeLinksValue(kOther, u"A", u"Y", 0, 0);
  database->SetGeLinksValue(kSystem, u"B", u"X", 0, 0);
  database->SetGeLinksValue(kOther, u"C", u"X", 0, 0);
  database->ClearGeLinks(u"A");
  EXPECT_EQ(Count(Links()), 2);
  database->ClearGeLinks(kSystem, u"X");
  EXPECT_EQ(Count(Links()), 1);
  EXPECT_EQ(database->GeLinksValueFrom(kOther, u"X", false),
            (std::variant<int32_t, String>(String(u"C"))));
}

TEST_F(RecordLinks, APersonLinkIsTwoRowsReplacedByTheNextInsert) {
  Link(u"A", u"B", 1);
  Link(u"A", u"B", 2);
  using Row = std::tuple<String, String, int32_t, double>;
  EXPECT_EQ(PersonRows(), (std::vector<Row>{{u"A", u"B", 2, 2.5}, {u"B", u"A", 2, 2.5}}));
}

// Inserts still let through before one is refused. Starting from 1, the first insert sees 1 and
// passes, the second sees 0 and is refused, and later ones see negative numbers and pass. Other
// operations do not count, because the operation is tested first.
int gInsertsBeforeRefusal = 0;
int16_t RefuseSecondInsert(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                           uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert && gInsertsBeforeRefusal-- == 0) {
    return engine::kStatusDuplicateKey;
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// The new pair's first row goes in and its second is refused. The old rows with number 1 must both
// be there afterwards, so the removal of the old pair and the first new row have to be undone
// together.
TEST_F(RecordLinks, AFailedSecondRowLeavesTheOldPair) {
  Link(u"A", u"B", 1);
  gInsertsBeforeRefusal = 1;
  SetRecordManagerEntry(&RefuseSecondInsert);
  EXPECT_THROW(Link(u"A", u"B", 2), Exception);
  // Reached even if the insert did not raise, since EXPECT_THROW carries on, so the replaced entry
  // does not stay in force for later tests.
  SetRecordManagerEntry(nullptr);
  using Row = std::tuple<String, String, int32_t, double>;
  EXPECT_EQ(PersonRows(), (std::vector<Row>{{u"A", u"B", 1, 2.5}, {u"B", u"A", 1, 2.5}}));
}

TEST_F(RecordLinks, DeletingByPersonTakesLinksFromAndToIt) {
  Link(u"A", u"B");
  Link(u"C", u"A");
  Link(u"C", u"D");
  database->TableDeleteGePersonLink(1, u"A");
  using Row = std::tuple<String, String, int32_t, double>;
  EXPECT_EQ(PersonRows(), (std::vector<Row>{{u"C", u"D", 0, 2.5}, {u"D", u"C", 0, 2.5}}));
  EXPECT_FALSE(Persons().RangeStartActive());
}

TEST_F(RecordLinks, DeletingByRowTakesBothRowsOfThePair) {
  auto& table = dynamic_cast<TTableGePersonLink&>(Persons());
  // Without relation ids the pair is found by its keys.
  Link(u"A", u"B");
  Link(u"C", u"D");
  // Puts the table on the row from A to B, the lowest RecordId, because Obj() hands over the
  // current row.
  table.SetIndexNumber(0);
  table.First();
  database->TableDeleteGePersonLink(*table.Obj());
  EXPECT_EQ(PersonRows().size(), 2u);
  // With relation ids pointing at each other.
  const int32_t c = PersonRowId(u"C"), d = PersonRowId(u"D");
  SetRelation(c, d);
  SetRelation(d, c);
  // SetRelation left the table on D's row, so it is moved back to C's before the delete.
  ASSERT_TRUE(table.Findkey({Variant::Integer(c)}));
  database->TableDeleteGePersonLink(*table.Obj());
  EXPECT_TRUE(PersonRows().empty());
}

// A's row names B's as its partner, but B's names C's instead of pointing back. The delete must
// notice this and leave all four rows, including the one it was asked to remove.
TEST_F(RecordLinks, APartnerPointingElsewhereRaisesAndDeletesNothing) {
  auto& table = dynamic_cast<TTableGePersonLink&>(Persons());
  Link(u"A", u"B");
  Link(u"C", u"D");
  const int32_t a = PersonRowId(u"A"), b = PersonRowId(u"B"), c = PersonRowId(u"C");
  SetRelation(a, b);
  SetRelation(b, c);  // b points at a third row
  ASSERT_TRUE(table.Findkey({Variant::Integer(a)}));
  EXPECT_EQ(RaisedMessage([&] { database->TableDeleteGePersonLink(*table.Obj()); }),
            u"Ósamræmi á milli vísana á recordid á venslum!");
  EXPECT_EQ(PersonRows().size(), 4u);
}

}  // namespace
}  // namespace brennic::test
