// Existence tests, row stamps and value-object queries over a table class and key values, on a
// small sample installation.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/table_has_transactions.h"
#include "db/field/field.h"
#include "foundation/locale_manager.h"
#include "records/values/base_value_collection.h"
#include "records/values/generated/value_objects.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/ge/table_property_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Groups that count the posts that reach their post steps.
class CountingGroups : public TTableGeGroups {
 public:
  // Static because the database makes the table objects through a factory and the test never holds
  // one; each case must therefore set it back to zero.
  static inline int posts = 0;

 protected:
  void DoBeforePost() override {
    // Counted before the base class runs, so a post that the base steps refuse would count as
    // well.
    ++posts;
    TTableGeGroups::DoBeforePost();
  }
};

TvqTable* NewCountingGroups() { return new CountingGroups(); }
TvqTable* NewProperties() { return new TTableGeTableProperty(); }
TvqTable* NewResourceGroups() { return new TTableEMResourceGroup(); }

class KeyServices : public PlannedTablesTest {
 protected:
  KeyServices() : PlannedTablesTest({u"GEGROUPS", u"GETAPROP", u"EMRGROUP", u"GECTRLN"}) {
    TvqTable& groups = tables::GeGroupsTable(*database);
    // The key cases are chosen around these two rows, (30, A) and (31, B).
    for (const auto& [type, code] : {std::pair{30, u"A"}, std::pair{31, u"B"}}) {
      groups.Insert();
      groups.vqFieldByName(u"GroupType")->SetAsInteger(type);
      groups.vqFieldByName(u"Group")->SetAsString(code);
      groups.Post();
    }
  }
};

// The values are the leading fields of index 1, group type and then code. Key 29 sorts before both
// rows and (30, Z) falls between them, so a search that stops at the next larger row must not pass
// for a match; 32 lies past the end.
const struct KeyCase {
  const char* name;
  std::vector<Variant> values;
  bool found;
} kKeyCases[] = {
    {"leading part", {Variant::Integer(30)}, true},
    {"leading part of none", {Variant::Integer(32)}, false},
    {"leading part before the first", {Variant::Integer(29)}, false},
    {"whole key", {Variant::Integer(31), Variant::Str(u"B")}, true},
    {"whole key of none", {Variant::Integer(30), Variant::Str(u"Z")}, false},
};

TEST_F(KeyServices, ARowHasTheKeyOrBeginsWithIt) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(database->TableHasTransactions(NewCountingGroups, 1, c.values), c.found);
  }
}

TEST_F(KeyServices, StampsPostTheRowOfTheKeyUnchanged) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    CountingGroups::posts = 0;
    database->StampTableRecord(NewCountingGroups, 1, c.values);
    // Key 30 gives only the leading part, yet it posts the row (30, A) once; a key without a row
    // posts nothing.
    EXPECT_EQ(CountingGroups::posts, c.found ? 1 : 0);
  }
}

TEST_F(KeyServices, TheFoundRowIsDescribedWithoutALeadingSeparator) {
  database->SetTableInputProperty(u"", u"Customer", 8960, 0, 3);
  TTableHasTransactionsRec rec;
  // An entry from earlier use must be replaced, not added to; otherwise the size check below would
  // see five values.
  rec.IndexValues = {u"left over"};
  ASSERT_TRUE(database->TableHasTransactions(NewProperties, 1,
                                             {Variant::Str(u""), Variant::Str(u"Customer")}, &rec));
  EXPECT_EQ(rec.TableName, u"GETAPROP.DAT");
  EXPECT_NE(rec.RecordId, 0);
  // The whole index key comes back, four values, although the search gave only the first two.
  ASSERT_EQ(rec.IndexValues.size(), 4u);
  EXPECT_EQ(rec.IndexValues[0], u"");
  EXPECT_EQ(rec.IndexValues[1], u"Customer");
  const String separator(1, TheLocaleManager.vqListSeparator());
  // The empty first value is dropped together with its separator: with a semicolon, the values "",
  // Customer, x and y give Customer;x;y and not ;Customer;x;y.
  EXPECT_EQ(rec.IndexValuesCSVFormat,
            u"Customer" + separator + rec.IndexValues[2] + separator + rec.IndexValues[3]);
  EXPECT_NE(rec.FieldAndValuesNewline.find(u":Customer\n"), String::npos);
}

TEST_F(KeyServices, QueriesAppendTheRowsOfEachRange) {
  TvqTable& groups = tables::EMResourceGroupTable(*database);
  for (const char16_t* id : {u"A", u"B", u"C"}) {
    groups.Insert();
    groups.vqFieldByName(u"GroupId")->SetAsString(id);
    groups.Post();
  }
  // Starts null: StartQuery fills it through the reference, DoQuery needs the filled collection,
  // and EndQuery sets it back to null.
  std::unique_ptr<TBaseValueCollection> values;
  database->StartQuery(NewResourceGroups, EMResourceGroupValueObject::Class(), values);
  // C is asked for before A to B, so the result C, A, B proves that rows are kept in the order of
  // the calls and not of the index.
  database->DoQuery(*values, 1, {Variant::Str(u"C")}, {Variant::Str(u"C")});
  database->DoQuery(*values, 1, {Variant::Str(u"A")}, {Variant::Str(u"B")});
  std::vector<String> ids;
  for (int i = 0; i < values->Count(); ++i) {
    // The cast relies on the class handed to StartQuery, which decides what the collection holds.
    ids.push_back(static_cast<EMResourceGroupValueObject&>(values->Items(i)).GroupId);
  }
  EXPECT_EQ(ids, (std::vector<String>{u"C", u"A", u"B"}));
  database->EndQuery(values);
  EXPECT_EQ(values, nullptr);
}

}  // namespace
}  // namespace brennic::test
