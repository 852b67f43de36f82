// The table properties: one lazily made object per backing field, reopened after a close, the
// shared and the separate objects, the flags some getters force, the not-built-yet error and the
// refusal of an object of another class.
// The classes are stand-ins registered under the real class names, over a small sample file.
#include "companydb/table_getters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "foundation/cannot_run_errors.h"
#include "support/table_fixture.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/control_values_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

class StandIn : public TvqTable {
 public:
  StandIn() {
    SetTableName(u"SAMPLE.DAT");
    SetDatapath(u"COMPANY");
    UseCompany = true;
  }
};

class WithoutFile : public StandIn {
 public:
  WithoutFile() { SetTableName(u"NOFILE.DAT"); }
};

const char16_t* const kStandIns[] = {
    u"_TTableCRAttributeLine", u"_TTableCurrencyHead",     u"_TTableEMResourceBooking",
    u"_TTableGEMemo",          u"_TTableDefaultRec",       u"_TTableGEDefaultRec",
    u"_TTableDefaultRecHead",  u"_TTableGEDefaultRecHead", u"_TTableARPostedBankServiceHead",
};

class Getters : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTableClassesRegistered();
    for (const char16_t* name : kStandIns) {
      RegisterTableClass({name, 0, [] { return static_cast<TvqTable*>(new StandIn()); }});
    }
    RegisterTableClass(
        {u"_TTableGLAccount", 0, [] { return static_cast<TvqTable*>(new WithoutFile()); }});
    std::vector<test::SampleRow> rows{{1, "A", 1, 1, 0}, {2, "B", 1, 2, 0}, {3, "C", 2, 3, 0}};
    test::CreateSampleTable(company.CompanyDir(), u"SAMPLE.DAT", rows);
    test::CreateSampleTable(company.DefinitionsDir(), u"SAMPLE.DAT", {});
    company.Connect(db);
  }
  // The stand-ins give way to the real classes again.
  void TearDown() override { RegisterTableClasses(); }
  static int32_t Id(TvqTable& table) { return table.vqFieldByName(u"RecordId")->GetAsInteger(); }

  test::CompanyFixture company;
  TvqDefaultDatabase db;
};

String MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

TEST_F(Getters, AReadHandsOutTheSameObjectAndReopensItAfterAClose) {
  TvqTable& first = tables::CRAttributeLineTable(db);
  EXPECT_EQ(&tables::CRAttributeLineTable(db), &first);
  EXPECT_TRUE(first.Active());
  EXPECT_EQ(first.Database(), &db);
  db.CloseDataSets(false);
  EXPECT_FALSE(first.Active());
  EXPECT_EQ(&tables::CRAttributeLineTable(db), &first);
  EXPECT_TRUE(first.Active());
}

TEST_F(Getters, SharedAndSeparateObjects) {
  EXPECT_EQ(&tables::CRAttributeLineTable(db), &tables::CRAttributePossibleValueTable(db));
  TvqTable& head = tables::CurrencyHeadTable(db);
  TvqTable& code = tables::CurrencyCodeTable(db);
  ASSERT_NE(&head, &code);
  head.First();
  code.Last();
  EXPECT_EQ(Id(head), 1);
  EXPECT_EQ(Id(code), 3);
  const std::set<TvqTable*> bookings{&tables::EMResourceBookingTable(db),
                                     &tables::EMResourceBookingTable2(db),
                                     &tables::EMResourceBookingTable3(db)};
  EXPECT_EQ(bookings.size(), 3u);
}

TEST_F(Getters, SomeGettersSwitchCalculatedFieldsOffOnEveryRead) {
  TvqTable& memo = tables::GeMemoTable(db);
  EXPECT_TRUE(memo.BoolProp(tbpDoNotCalcFields));
  memo.SetBoolProp(tbpDoNotCalcFields, false);
  EXPECT_TRUE(tables::GeMemoTable(db).BoolProp(tbpDoNotCalcFields));
  EXPECT_FALSE(db.TableOfProperty(u"ARPostedBankServiceHeadTable").BoolProp(tbpDoNotCalcFields));
  EXPECT_TRUE(
      db.TableOfProperty(u"ARPostedBankServiceHeadTableLookup").BoolProp(tbpDoNotCalcFields));
}

TEST_F(Getters, AMissingFileRaisesOnEveryReadAndTheObjectStays) {
  for (int read = 0; read < 2; ++read) {
    EXPECT_NE(MessageOf([&] { db.TableOfProperty(u"GLAccountTable"); }).find(u"NOFILE.DAT"),
              String::npos);
    EXPECT_EQ(db.DataSetCount(), 1);
  }
}

TEST_F(Getters, AClassThatIsNotRegisteredIsNotBuiltYet) {
  // A class taken out of the registry for the test; the registry is made whole again after.
  UnregisterTableClass(u"_TTableARVehicle");
  struct Reregister {
    ~Reregister() { RegisterTableClasses(); }
  } reregister;
  EXPECT_EQ(MessageOf([&] { db.TableOfProperty(u"ARVehicleTable"); }),
            u"table class _TTableARVehicle (property ARVehicleTable) is not built yet");
  EXPECT_EQ(db.DataSetCount(), 0);
  EXPECT_THROW(db.TableOfProperty(u"ARVehicleTable"), ENotBuiltYet);
}

// A typed property whose registered class makes an object of another class refuses it rather
// than handing it out as its own class.
TEST_F(Getters, ATypedPropertyRefusesAnObjectOfAnotherClass) {
  RegisterTableClass(
      {u"_TTableGeControlNumbers", 0, [] { return static_cast<TvqTable*>(new StandIn()); }});
  EXPECT_EQ(MessageOf([&] { tables::GeControlNumbersTable(db); }),
            u"table property GeControlNumbersTable holds no object of class "
            u"_TTableGeControlNumbers");
}

TEST_F(Getters, TheDefaultRecordTablesAndTheirSelectors) {
  db.CloseGEDefaultRecTable();  // never read: nothing to do
  TvqTable* table = nullptr;
  db.PrepareDefRecTable(table, true);
  EXPECT_EQ(table, &db.TableOfProperty(u"DefaultRecTable"));
  db.PrepareDefRecTable(table, false);
  EXPECT_EQ(table, &db.TableOfProperty(u"GEDefaultRecTable"));
  db.PrepareDefRecHeadTable(table, true);
  EXPECT_EQ(table, &db.GetDefaultRecHeadTable());
  db.PrepareDefRecHeadTable(table, false);
  EXPECT_EQ(table, &db.TableOfProperty(u"GEDefaultRedHeadTable"));
  // Closing drops the object; the next read makes a new one (it does not carry the old mark).
  db.TableOfProperty(u"GEDefaultRecTable").SetBoolProp(tbpIsPostedTable, true);
  const int before = db.DataSetCount();
  db.CloseGEDefaultRecTable();
  EXPECT_EQ(db.DataSetCount(), before - 1);
  EXPECT_FALSE(db.TableOfProperty(u"GEDefaultRecTable").BoolProp(tbpIsPostedTable));
}

TEST_F(Getters, OnlyTheControlValuesTableIsHandedOutWithoutALink) {
  EXPECT_FALSE(tables::ControlValuesTable(db).HasLinkToVarible());
  EXPECT_TRUE(tables::GeControlNumbersTable(db).HasLinkToVarible());
}

// The committed slot table against the listing it was transcribed from.
TEST(GetterSlots, HoldEveryPropertyOnceWithItsGroupAndClass) {
  std::map<std::u16string_view, int> groups;
  std::set<std::u16string_view> properties, fields;
  int byRule = 0;
  for (const TableGetterSlot& s : TableGetterSlots()) {
    ++groups[s.group];
    EXPECT_TRUE(properties.insert(s.property).second) << ToUtf8(s.property);
    fields.insert(s.field);
    const std::u16string_view p = s.property;
    if (p.size() > 5 && p.substr(p.size() - 5) == u"Table" &&
        s.className.substr(0, 7) == u"_TTable" &&
        s.className.substr(7) == p.substr(0, p.size() - 5)) {
      ++byRule;
    }
  }
  const std::map<std::u16string_view, int> expected{
      {u"system", 79}, {u"ge", 103}, {u"rec", 4}, {u"gl", 18}, {u"ar", 35}, {u"cr", 11},
      {u"do", 11},     {u"ap", 17},  {u"so", 26}, {u"po", 9},  {u"in", 49}, {u"customs", 6},
      {u"pr", 47},     {u"pj", 14},  {u"or", 45}, {u"me", 8},  {u"em", 38}, {u"method", 4}};
  EXPECT_EQ(groups, expected);
  EXPECT_EQ(properties.size(), 524u);
  EXPECT_EQ(byRule, 433);
  // One field is shared (CRAttributeLineTable and CRAttributePossibleValueTable).
  EXPECT_EQ(fields.size(), 523u);
  EXPECT_EQ(TableGetterFieldCount(), 523u);
  const auto& slots = TableGetterSlots();
  EXPECT_EQ(slots[FindTableGetterSlot(u"GeFormsTable")].field, u"fTableGeForms");
  EXPECT_EQ(slots[FindTableGetterSlot(u"GlTransTable")].className, u"_TTableGlTGrans");
  EXPECT_EQ(FindTableGetterSlot(u"NoSuchTable"), -1);
}

}  // namespace
}  // namespace brennic
