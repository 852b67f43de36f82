// Record counts, sorting and typing suggestions over the groups table of a small sample
// installation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "platform/string_list.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

TvqTable* NewGroups() { return new TTableGeGroups(); }

struct GroupRow {
  int32_t type;
  const char16_t* code;
  const char16_t* description;
  int32_t color;
  double number;
};

class GroupServices : public PlannedTablesTest {
 protected:
  GroupServices() : PlannedTablesTest({u"GEGROUPS", u"GECTRLN"}) {}
  // The record ids of the rows, in the order given.
  std::vector<int32_t> AddGroups(const std::vector<GroupRow>& rows) {
    std::vector<int32_t> ids;
    TvqTable& groups = tables::GeGroupsTable(*database);
    for (const GroupRow& r : rows) {
      groups.Insert();
      groups.vqFieldByName(u"GroupType")->SetAsInteger(r.type);
      groups.vqFieldByName(u"Group")->SetAsString(r.code);
      groups.vqFieldByName(u"Description")->SetAsString(r.description);
      groups.vqFieldByName(u"Color")->SetAsInteger(r.color);
      groups.vqFieldByName(u"Tala1")->SetAsFloat(r.number);
      groups.Post();
      ids.push_back(groups.vqFieldByName(u"RecordId")->GetAsInteger());
    }
    return ids;
  }
  // The record ids of the rows in the order Sort gives them.
  std::vector<int32_t> SortedIds(TTableGeGroups& table, const char16_t* field1,
                                 const char16_t* field2 = nullptr, const char16_t* field3 = nullptr) {
    auto field = [&](const char16_t* name) { return name ? table.vqFieldByName(name) : nullptr; };
    std::unique_ptr<StringList> sorted =
        database->Sort(table, *field(field1), field(field2), field(field3));
    std::vector<int32_t> ids;
    for (int i = 0; i < sorted->Count(); ++i) {
      EXPECT_EQ((*sorted)[i].size(), 4u);
      table.GotoBookmark(static_cast<TvqTableBookmark>(sorted->Objects(i)));
      ids.push_back(table.vqFieldByName(u"RecordId")->GetAsInteger());
    }
    return ids;
  }
};

TEST_F(GroupServices, CountsTheWholeTableOrAKeyRange) {
  AddGroups({{30, u"A", u"", 0, 0}, {30, u"B", u"", 0, 0}, {31, u"C", u"", 0, 0}});
  EXPECT_EQ(database->RecordCount(NewGroups), 3);
  EXPECT_EQ(database->RecordCount(NewGroups, 1, {Variant::Integer(30)}, {Variant::Integer(30)}, false), 2);
  EXPECT_EQ(database->RecordCount(NewGroups, 1, {Variant::Integer(32)}, {Variant::Integer(40)}, false), 0);
}

// Values 0.4 apart would compare equal by a rounded difference while their neighbours do not;
// by value they order, and equal values keep the table's order.
TEST_F(GroupServices, SortsByValueAndKeepsTheOrderOfEqualValues) {
  const std::vector<int32_t> ids = AddGroups({{1, u"A", u"b", 3, 1.8},
                                              {1, u"B", u"a", 2, 1.0},
                                              {1, u"C", u"a", 2, 1.4},
                                              {1, u"D", u"b", 1, 1.0}});
  auto table = Open<TTableGeGroups>();
  EXPECT_EQ(SortedIds(*table, u"Tala1"), (std::vector<int32_t>{ids[1], ids[3], ids[2], ids[0]}));
  EXPECT_EQ(SortedIds(*table, u"Description", u"Color"),
            (std::vector<int32_t>{ids[1], ids[2], ids[3], ids[0]}));
  // Without a second field the third is not looked at.
  EXPECT_EQ(SortedIds(*table, u"Description", nullptr, u"Color"),
            (std::vector<int32_t>{ids[1], ids[2], ids[0], ids[3]}));
}

// The stored field types all have an order; a calculated field of raw bytes has none.
TEST_F(GroupServices, SortRefusesAFieldOfAnotherType) {
  AddGroups({{1, u"A", u"", 0, 0}});
  auto table = std::make_unique<TTableGeGroups>();
  table->SetDatabase(database.get());
  table->AddLookupField(u"Raw", u"Raw", ftBytes, 4, nullptr, false, 0, 0);
  table->Open();
  try {
    database->Sort(*table, *table->vqFieldByName(u"Group"),
                   table->vqFieldByName(u"Raw", true));
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Unknown data type");
  }
}

TEST_F(GroupServices, ItemsLookupGivesTheDistinctValuesOfTheNewestRows) {
  AddGroups({{30, u"A", u"x", 1, 0}, {30, u"B", u"y", 1, 0}, {30, u"C", u"x", 2, 0},
             {31, u"D", u"z", 3, 0}});
  const struct {
    int32_t maxItems;
    std::vector<String> descriptions, codes;
  } cases[] = {
      {10, {u"x", u"y"}, {u"C", u"B", u"A"}},
      {2, {u"x", u"y"}, {u"C", u"B"}},
      {1, {u"x"}, {u"C"}},
      {0, {u"x"}, {u"C"}},  // one row is read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxItems);
    StringList descriptions, codes;
    descriptions.Add(u"old");
    database->GetItemsLookup(NewGroups, 1, {Variant::Integer(30)}, {Variant::Integer(30)},
                             {u"Description", u"Group"}, {&descriptions, &codes}, c.maxItems);
    EXPECT_EQ(descriptions.Lines(), c.descriptions);
    EXPECT_EQ(codes.Lines(), c.codes);
  }
  TvqTable& shared = database->ReturnTable<TTableGeGroups>();
  EXPECT_FALSE(shared.BoolProp(tbpDisableDoAfterScroll));
}

}  // namespace
}  // namespace brennic::test
