// The small record queries over their tables: found and absent records, the consolidation
// reference answered from the current record, the quantity tests at their edges, the average
// stock over a stand-in for the on-hand service and the work-contract education row.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "records/values/generated/value_objects.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/ar/customer_table.h"
#include "tables/in/items_table.h"
#include "db/table_ids.h"
#include "tables/em/em_resource_tables.h"
#include "tables/ge/calendar_type_table.h"
#include "tables/ge/card_types_table.h"
#include "tables/ge/consolidation_companies_table.h"
#include "tables/ge/default_rec_tables.h"
#include "tables/ge/employee_table.h"
#include "tables/ge/saldo_head_table.h"
#include "tables/or/application_head_table.h"
#include "tables/or/course_table.h"
#include "tables/or/mem_education_table.h"
#include "tables/system/country_table.h"

namespace brennic {
namespace {

// Stores rows through table objects made for the purpose and then compares what the database
// object answers for them. Most tests share the SmallQueries fixture, whose constructor names the
// tables and whose Add writes one row and hands back its record id. The queries work on table
// objects that the database keeps, so several tests also look at what a call leaves behind there:
// the index number, the current record or the active flag of a field. The last test stores
// nothing: it overrides the on-hand call in a database subclass and counts the calls that arrive.
constexpr int32_t kQuantityDecimals = 24912;

// A field name with the value to store in it. Add takes a list of these, so a test names just the
// fields its query depends on.
struct FieldValue {
  const char16_t* field;
  Variant value;
};

class SmallQueries : public test::PlannedCompanyTest {
 protected:
  SmallQueries()
      : PlannedCompanyTest({u"GEDEFREC", u"COUNTRY", u"GECONSCO", u"ORAPHEAD", u"GEEMPL",
                            u"EMRGROUP", u"INITEMS", u"GECARDTY", u"GECALTYP", u"GESALDOH",
                            u"ARCUST", u"ORMEMEDU", u"ORCOURSE", u"GEMEMO", u"NATION",
                            u"INITMWH", u"INWHOUSE", u"GECTRLN", u"USERS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INCPWH", u"INBARCOD",
                            u"GENUMBER"}) {}

  // Inserts one row through a table object of its own and answers its record id.
  template <class T>
  int32_t Add(std::initializer_list<FieldValue> values) {
    // The insert goes through a fresh object from Factory, so it does not move the current record
    // of the table objects that the queries use.
    auto table = database->Factory<T>();
    // Insert has to come before the field loop, since the values are set on the new record. Post
    // then stores it.
    table->Insert();
    for (const FieldValue& v : values) table->vqFieldByName(v.field)->SetAsVariant(v.value);
    table->Post();
    // No test passes a RecordId of its own; it is read after Post, from the record just stored.
    return table->vqFieldByName(u"RecordId")->GetAsInteger();
  }
};

using test_support::S;
using test_support::I;

TEST_F(SmallQueries, AMemoSizeIsReadForItsRecordTypeOnly) {
  // The two rows differ only in record type and size: type 12 stores 112 and type 13 stores 113,
  // so the size tells which row answered.
  for (int32_t type : {12, 13}) {
    Add<TTableGEDefaultRec>({{u"RecordType", I(type)},
                             {u"UserId", S(u"jon")},
                             {u"ItemId", I(7)},
                             {u"SequenceNumber", I(1)},
                             {u"DefHeadID", I(0)},
                             {u"RecordSize", I(100 + type)}});
  }
  TvqTable& records = tables::GEDefaultRecTable(*database);
  // Index 2 is set on purpose, so that the later check for index 1 shows that the query selects
  // its own index.
  records.SetIndexNumber(2);
  // A row for type 12 exists with size 112 and the other arguments fit it, yet the answer is 0.
  // The size is given for type 13 here, not for any row that happens to match.
  EXPECT_EQ(database->GetMemStringSize(12, 7, u"jon", 1, 0), 0);
  EXPECT_EQ(records.IndexNumber(), 1);
  EXPECT_EQ(database->GetMemStringSize(13, 7, u"jon", 1, 0), 113);
  // One argument at a time is changed from the call that succeeded, first the user and then the
  // sequence number, and each change alone gives 0.
  EXPECT_EQ(database->GetMemStringSize(13, 7, u"anna", 1, 0), 0);
  EXPECT_EQ(database->GetMemStringSize(13, 7, u"jon", 2, 0), 0);
}

TEST_F(SmallQueries, TheCodeLookupsAnswerTheFieldOrTheirFallback) {
  // One row for each lookup. EASID is stored as the integer 9902, but the query answers it as
  // text.
  Add<TTableCountry>({{u"ISO2", S(u"ZZ")}, {u"EASID", I(9902)}});
  Add<TTableGeCardTypes>({{u"CardTypeShortName", S(u"VI")}, {u"CardTypeName", S(u"Visa")}});
  Add<TTableGeCalendarType>({{u"CalendarType", S(u"ORLOF")}, {u"PaymentCode", S(u"510")}});
  Add<TTableORApplicationHead>(
      {{u"ApplicationNumber", I(41)}, {u"ApplicationAmount", Variant::Double(12500.5)}});
  EXPECT_EQ(database->GetCountryEASId(u"ZZ"), u"9902");
  // An absent code gives an empty string and an absent application an amount of 0, so a caller
  // cannot tell these from a stored empty or zero value.
  EXPECT_EQ(database->GetCountryEASId(u"QQ"), u"");
  EXPECT_EQ(database->GetGECardTypeName(u"VI"), u"Visa");
  EXPECT_EQ(database->GetGECardTypeName(u"MC"), u"");
  EXPECT_EQ(database->GetGeCalendarPaymentCode(u"ORLOF"), u"510");
  EXPECT_EQ(database->GetGeCalendarPaymentCode(u"VEIK"), u"");
  EXPECT_DOUBLE_EQ(database->GetORApplicationAmount(41), 12500.5);
  EXPECT_DOUBLE_EQ(database->GetORApplicationAmount(42), 0);
}

TEST_F(SmallQueries, TheConsolidationReferenceIsAnsweredFromTheCurrentRecordOfItsPair) {
  Add<TTableConsolidationCompanies>({{u"ConsolidationCompanyListNumber", S(u"L1")},
                                     {u"CompanyNumber", S(u"ALFA")},
                                     {u"ImportReference", S(u"A")}});
  Add<TTableConsolidationCompanies>({{u"ConsolidationCompanyListNumber", S(u"L1")},
                                     {u"CompanyNumber", S(u"BETA")},
                                     {u"ImportReference", S(u"B")}});
  // This call leaves the row L1/ALFA as the current record, which the steps below depend on.
  EXPECT_EQ(database->GetGEConsolidationCompanyReference(u"L1", u"ALFA"), u"A");
  // Another object changes the row: the current record still answers, without a search.
  auto other = database->Factory<TTableConsolidationCompanies>();
  other->SetIndexNumber(1);
  // The index must be chosen before the search, as the key values are list number and then
  // company. The ASSERT stops the test here if the row is not found, so that Edit does not work on
  // another record.
  ASSERT_TRUE(other->Findkey({S(u"L1"), S(u"ALFA")}));
  other->Edit();
  other->vqFieldByName(u"ImportReference")->SetAsString(u"A2");
  other->Post();
  EXPECT_EQ(database->GetGEConsolidationCompanyReference(u"L1", u"ALFA"), u"A");
  // Letter case counts in the current-record test: the search finds the row again.
  EXPECT_EQ(database->GetGEConsolidationCompanyReference(u"L1", u"alfa"), u"A2");
  // The current record is ALFA's after the previous call, so BETA does not match it and has to be
  // searched for. GAMMA has no row and gives an empty string.
  EXPECT_EQ(database->GetGEConsolidationCompanyReference(u"L1", u"BETA"), u"B");
  EXPECT_EQ(database->GetGEConsolidationCompanyReference(u"L1", u"GAMMA"), u"");
}

TEST_F(SmallQueries, AnEmployeeComesAsANewValueObject) {
  Add<TTableGeEmpl>({{u"Number", S(u"E7")}, {u"Name", S(u"Jóna Jónsdóttir")}});
  std::unique_ptr<GeEmployeeValueObject> employee = database->GetEmployee(u"E7");
  ASSERT_NE(employee, nullptr);
  // The lookup is given a plain E7 but the object carries the padded number, so the two texts are
  // not equal.
  EXPECT_EQ(employee->Number, u"          E7");  // as the register keeps it, right-justified
  EXPECT_EQ(employee->Name, u"Jóna Jónsdóttir");
  // An unknown number gives a null pointer, not an empty object, so a caller has to test the
  // result before using it.
  EXPECT_EQ(database->GetEmployee(u"E8"), nullptr);
}

TEST_F(SmallQueries, AResourceGroupsColourOrWhite) {
  // The record id is kept for the overload that looks a group up by id instead of by code and
  // owner.
  const int32_t id = Add<TTableEMResourceGroup>(
      {{u"GroupId", S(u"SALUR")}, {u"OwnerRecordId", I(3)}, {u"Color", I(0x00FF00)}});
  EXPECT_EQ(database->GetEMResourceGroupColor(u"SALUR", 3), 0x00FF00);
  // The code exists but belongs to owner 3, so asking for owner 4 finds nothing. The fallback
  // 16777215 is 0xFFFFFF, all three colour bytes full.
  EXPECT_EQ(database->GetEMResourceGroupColor(u"SALUR", 4), 16777215);
  EXPECT_EQ(database->GetEMResourceGroupColor(id), 0x00FF00);
  EXPECT_EQ(database->GetEMResourceGroupColor(id + 1), 16777215);
}

TEST_F(SmallQueries, TheQuantityTestsFollowTheCompanysQuantityDecimals) {
  struct Case {
    const char* company;
    int32_t decimals;
    double q;
    bool zero, notNegative;
  };
  // With 3 decimals the last place is 0.001, so 0.0004 counts as zero while 0.001 does not.
  // -0.0004 counts as zero too and therefore passes the not-negative test, which -0.001 fails.
  // With 5 decimals the same 0.0004 is 40 units of the last place and no longer zero.
  const Case cases[] = {
      {"ALFA", 3, 0.0004, true, true},    {"ALFA", 3, 0.001, false, true},
      {"ALFA", 3, -0.0004, true, true},   {"ALFA", 3, -0.001, false, false},
      {"ALFA", 3, 0.0001, true, true},    {"BETA", 5, 0.0004, false, true},
      {"BETA", 5, 0.00005, false, false}, {"BETA", 5, 0.000005, true, true},
      {"BETA", 5, 0.00011, false, true},  {"BETA", 5, -0.000005, true, true},
  };
  for (const Case& c : cases) {
    // std::to_string prints six decimals, just enough to show the smallest quantity here,
    // 0.000005.
    SCOPED_TRACE(std::string(c.company) + " " + std::to_string(c.q));
    // The company is logged on before its decimals are set, and both are done again for each case,
    // so the cases do not rely on their order.
    LogOn(FromUtf8(c.company));
    database->SetGeCtrlNumber(kQuantityDecimals, c.decimals);
    EXPECT_EQ(database->InItemQuantityZero(c.q), c.zero);
    EXPECT_EQ(database->InItemQuantityGreaterThanOrEquealZero(c.q), c.notNegative);
  }
}

TEST_F(SmallQueries, TheMinimumStockTestCountsTheItemsOnHandFieldAndLeavesItAsItWas) {
  for (const auto& [item, minimum] : {std::pair{u"V1", 5.0}, std::pair{u"V2", 0.0}}) {
    Add<TTableINItems>({{u"ItemCode", S(item)}, {u"MinInventOnHand", Variant::Double(minimum)}});
  }
  // Only V1 gets a stock row, 8 pieces in warehouse A. V2 passes with 100 sold although it has
  // none, because its minimum is 0.
  auto stock = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  stock->Insert();
  stock->vqFieldByName(u"ItemCode")->SetAsString(u"V1");
  stock->vqFieldByName(u"Warehouse")->SetAsString(u"A");
  stock->vqFieldByName(u"Quantity")->SetAsFloat(8);
  stock->Post();
  // A cast to a reference throws std::bad_cast if the table is of another class, so the test
  // cannot go on with a wrong object.
  auto& items = dynamic_cast<TTableINItems&>(tables::InItemsTable(*database));
  // The on-hand field is switched off first. The query must still count the stock, and the check
  // in the loop wants the field off again after each case, the unknown item V9 included.
  items.InventOnHand().SetActive(false);
  struct Case {
    const char16_t* item;
    double sold;
    bool enough;
  };
  const Case cases[] = {{u"V1", 2, true},   // 8 - 2 stays above 5
                        {u"V1", 3, true},   // reaches 5
                        {u"V1", 4, false},  // falls below 5
                        {u"V2", 100, true}, // no minimum
                        {u"V9", 1, false}}; // no such item
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item) + " " + std::to_string(c.sold));
    EXPECT_EQ(database->InItemMinInventOnHandLessThanQuantity(c.item, c.sold), c.enough);
    EXPECT_FALSE(items.InventOnHand().Active());
  }
}

TEST_F(SmallQueries, ABalanceHeadOfAKindAndTheCustomerCount) {
  EXPECT_FALSE(database->GeSaldoHeadExists(TComboBox_GeSaldoType::_cbARSaldo));
  EXPECT_EQ(database->GetCustomerCount(), 0);
  // Type 1 answers for _cbAPSaldo only: the question for _cbARSaldo stays false although the table
  // is no longer empty.
  Add<TTableGeSaldoHead>({{u"SaldoType", I(1)}});
  for (const char16_t* number : {u"1", u"2", u"3"}) Add<TTableARCustomer>({{u"Number", S(number)}});
  EXPECT_FALSE(database->GeSaldoHeadExists(TComboBox_GeSaldoType::_cbARSaldo));
  EXPECT_TRUE(database->GeSaldoHeadExists(TComboBox_GeSaldoType::_cbAPSaldo));
  EXPECT_EQ(database->GetCustomerCount(), 3);
}

TEST_F(SmallQueries, TheLatestWorkContractEducationGivesMasterAndCompany) {
  Add<TTableORCourse>({{u"Course", S(u"RAF")}, {u"WorkContract", Variant::Boolean(true)}});
  Add<TTableORCourse>({{u"Course", S(u"SKOLI")}, {u"WorkContract", Variant::Boolean(false)}});
  // Stores one education row. The company number is the master number with -C added, so both
  // answers can be traced to the same row.
  auto education = [&](const char16_t* member, uint32_t from, const char16_t* course,
                       const char16_t* graduation, const char16_t* master) {
    auto rows = database->Factory<TTableORMemEducation>();
    rows->Insert();
    rows->vqFieldByName(u"Member")->SetAsString(member);
    rows->vqFieldByName(u"DateFrom")->SetAsDate(from);
    rows->vqFieldByName(u"Course")->SetAsString(course);
    rows->vqFieldByName(u"Graduation")->SetAsString(graduation);
    rows->vqFieldByName(u"MasterSSNumber")->SetAsString(master);
    rows->vqFieldByName(u"CompanySSNumber")->SetAsString(String(master) + u"-C");
    rows->Post();
  };
  education(u"M1", PackDateRec(2020, 1, 1), u"RAF", u"Sveinn", u"old");
  education(u"M1", PackDateRec(2022, 1, 1), u"RAF", u"SVEINN", u"first");
  education(u"M1", PackDateRec(2022, 1, 1), u"RAF", u"Sveinn", u"second");    // same start
  education(u"M1", PackDateRec(2023, 1, 1), u"SKOLI", u"Sveinn", u"school");  // no contract
  education(u"M1", PackDateRec(2024, 1, 1), u"HORFID", u"Sveinn", u"gone");   // no course
  education(u"M1", PackDateRec(2025, 1, 1), u"RAF", u"Meistari", u"other");
  education(u"M2", PackDateRec(2026, 1, 1), u"RAF", u"Sveinn", u"member2");
  struct Case {
    const char16_t *member, *graduation;
    bool found;
    const char16_t* master;
  };
  // For M1 and sveinn the row of 2024 falls out because its course is unknown and that of 2023
  // because SKOLI has no work contract. The two rows of 2022 share a start date, and the one
  // stored first wins. It was stored as SVEINN, so letter case does not count. An empty member or
  // graduation finds nothing.
  const Case cases[] = {
      {u"M1", u"sveinn", true, u"first"},    {u"M1", u"Meistari", true, u"other"},
      {u"M2", u"Sveinn", true, u"member2"},  {u"M1", u"Doktor", false, u"untouched"},
      {u"", u"Sveinn", false, u"untouched"}, {u"M1", u"", false, u"untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.member) + u"/" + c.graduation));
    // Both outputs start with a known text, which shows that a call that finds nothing leaves them
    // alone.
    String master = u"untouched", company = u"untouched";
    EXPECT_EQ(database->GetMasterAndCompanyFromMemEduWorkContract(c.member, c.graduation, master,
                                                                  company),
              c.found);
    EXPECT_EQ(master, c.master);
    EXPECT_EQ(company, c.found ? String(c.master) + u"-C" : String(u"untouched"));
  }
}

// The on-hand service as a table of (date, quantity) per call.
class OnHandStandIn : public TvqDefaultDatabase {
 public:
  double InVentOnHandForItem(const String& itemCode, int32_t toDate,
                             const String& warehouse) override {
    calls.push_back(itemCode + u"@" + warehouse);
    // at() throws for a date that is not in the map, so a query for an unexpected day fails the
    // test instead of counting as 0.
    return onHand.at(toDate);
  }
  std::map<int32_t, double> onHand;
  std::vector<String> calls;
};

TEST(AverageInventory, TheMeanOfTheTwoEndPointsOfTheItemInTheWarehouse) {
  OnHandStandIn database;
  database.onHand = {{10, 4}, {20, 7}, {30, 100}};
  // (4 + 7) / 2 = 5.5. When both dates are 20 the mean is (7 + 7) / 2 = 7, and the service is
  // still asked twice, which makes the four calls expected below.
  EXPECT_DOUBLE_EQ(database.GetAverageInventory(u"V1", 10, 20, u"BG1"), 5.5);
  EXPECT_DOUBLE_EQ(database.GetAverageInventory(u"V1", 20, 20, u"BG1"), 7);
  EXPECT_EQ(database.calls, (std::vector<String>(4, u"V1@BG1")));
  database.calls.clear();
  // A start after the end gives 0 without asking the service, although both dates have quantities
  // in the map.
  EXPECT_DOUBLE_EQ(database.GetAverageInventory(u"V1", 30, 10, u"BG1"), 0);
  EXPECT_TRUE(database.calls.empty());
}

}  // namespace
}  // namespace brennic
