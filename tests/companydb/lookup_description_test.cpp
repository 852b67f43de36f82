// The lookup description dispatch over companies ALFA and BETA: rows by view id, the rows that
// read the table and field showing the value, the fallback by the field's type and name, the
// fund rule that describes a fund's accounts in its own company, a failing member that gives
// nothing, and the colour of group codes; and the dispatch table itself.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_dispatch_rows.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "tables/least_table_classes.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;
const TvqRecordIdValue kNoRecord{};

// ALFA: customer C1, vendor V1, employee E1 (department D2), department D2, account 4000, funds
// F1 (accounts in BETA) and F2 (accounts in the missing company GAMMA), groups of types 1 and 11
// with colour 255. BETA: account 4000.
class LookupDescriptions : public PlannedCompanyTest {
 protected:
  LookupDescriptions()
      : PlannedCompanyTest({u"ARCUST", u"APVEND", u"GEEMPL", u"GEDIM2", u"GLACCNTS", u"DOFUNDS",
                            u"GEGROUPS", u"USERS", u"GEDEFREC", u"NATION", u"GEMEMO",
                            u"COMPANY", u"COGRHEAD", u"COGRLINE", u"COGRLINK", u"VQMENUS"}) {
    TvqDefaultDatabase& alfa = *database;
    InsertRowInto(tables::ARCustomerTable(alfa), {{u"Number", S(u"C1")}, {u"Name", S(u"Kaupandi")}});
    InsertRowInto(tables::APVendorTable(alfa), {{u"Number", S(u"V1")}, {u"Name", S(u"Seljandi")}});
    InsertRowInto(tables::GeEmployeeTable(alfa), {{u"Number", S(u"E1")}, {u"Name", S(u"Jón")}});
    InsertRowInto(tables::GEDim2Table(alfa), {{u"Number", S(u"D2")}, {u"Name", S(u"Verkstæði")}});
    InsertRowInto(tables::GLAccountTable(alfa), {{u"Number", S(u"4000")}, {u"Name", S(u"Tekjur A")}});
    fundInBeta = InsertRowInto(tables::DoFundTable(alfa), {{u"FundCode", S(u"F1")},
                                                           {u"FundvqCompany", S(u"BETA")},
                                                           {u"IncomeAccvqCompany", S(u"4000")}});
    fundInGamma = InsertRowInto(tables::DoFundTable(alfa), {{u"FundCode", S(u"F2")},
                                                            {u"FundvqCompany", S(u"GAMMA")},
                                                            {u"IncomeAccvqCompany", S(u"4000")}});
    for (int32_t type : {1, 11}) {
      InsertRowInto(tables::GeGroupsTable(alfa),
                    {{u"GroupType", I(type)}, {u"Group", S(u"G1")}, {u"Color", I(255)}});
    }
    for (const char16_t* company : {u"ALFA", u"BETA"}) {
      InsertRowInto(tables::CompanyTable(alfa), {{u"CompanyId", S(company)}});
    }
    const auto beta = alfa.Factory(u"BETA", true);
    InsertRowInto(tables::GLAccountTable(*beta), {{u"Number", S(u"4000")}, {u"Name", S(u"Tekjur B")}});
    employees = alfa.Factory(FindTableClassByName(u"_TTableGeEmpl")->create);
  }
  String Describe(TvqField* field, const char16_t* value, int32_t viewId,
                  const TvqRecordIdValue& recordId = kNoRecord, TvqTable* table = nullptr) {
    return database->LookupDescription(table, field, value, recordId, viewId);
  }
  TvqField* EmployeeField(const char16_t* name) { return employees->vqFieldByName(name); }
  int32_t fundInBeta = 0, fundInGamma = 0;
  std::unique_ptr<TvqTable> employees;
};

TEST_F(LookupDescriptions, EachViewIdAndFallbackDescribesAsItsRuleSays) {
  TvqDefaultDatabase& db = *database;
  TvqTable& funds = tables::DoFundTable(db);
  TvqField* income = funds.vqFieldByName(u"IncomeAccvqCompany");
  TvqField* kind = EmployeeField(u"Status");
  TvqField* shown = EmployeeField(u"Name");
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"view id 0 takes the field's view id",
       [&] {
         EmployeeField(u"Number")->Viewid = 10250;
         return Describe(EmployeeField(u"Number"), u"E1", 0);
       },
       u"Jón"},
      {"view id 0 without a table-layer field", [&] { return Describe(nullptr, u"E1", 0); }, u""},
      {"view id 8204 falls back by the field's name",
       [&] { return Describe(EmployeeField(u"Dim2"), u"D2", 8204); }, u"Verkstæði"},
      {"an unlisted view id falls back by the field's internal type",
       [&] {
         EmployeeField(u"Address1")->SetInternalDataType(1044);
         return Describe(EmployeeField(u"Address1"), u"C1", 55555);
       },
       u"Kaupandi"},
      {"a journal line whose linked field names a vendor, and one naming kind 7",
       [&] {
         employees->Insert();
         shown->LinkToField = kind;
         kind->SetAsInteger(2);
         const String vendor = Describe(shown, u"V1", 8194);
         kind->SetAsInteger(7);
         const String none = Describe(shown, u"V1", 8194);
         employees->Cancel();
         return vendor + u"|" + none;
       },
       u"Seljandi|"},
      {"a fund's income account comes from the fund's company",
       [&] { return Describe(income, u"4000", 8192, TvqRecordIdValue(int64_t{fundInBeta}), &funds); },
       u"Tekjur B"},
      {"with that company missing, only the fallback describes it here",
       [&] { return Describe(income, u"4000", 8192, TvqRecordIdValue(int64_t{fundInGamma}), &funds); },
       u"Tekjur A"},
      {"another field of a fund row is described in this company",
       [&] {
         return Describe(funds.vqFieldByName(u"Name"), u"4000", 8192,
                         TvqRecordIdValue(int64_t{fundInBeta}), &funds);
       },
       u"Tekjur A"},
      {"a member that fails (its table is not installed) gives the empty string",
       [&] { return Describe(nullptr, u"X", 8705); }, u""},
      {"payroll years are their own description", [&] { return Describe(nullptr, u"2024", 9987); },
       u"2024"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(LookupDescriptions, SimpleRowsGiveTheirMembersTextForAStoredCode) {
  const struct {
    int32_t viewId;
    const char16_t* code;
    String expected;
  } rows[] = {{8448, u"C1", u"Kaupandi"}, {10377, u"C1", u"Kaupandi"}, {8704, u"V1", u"Seljandi"},
              {10250, u"E1", u"Jón"},     {10243, u"D2", u"Verkstæði"}, {10243, u"D9", u""}};
  for (const auto& row : rows) {
    EXPECT_EQ(Describe(nullptr, row.code, row.viewId), row.expected) << row.viewId;
  }
}

TEST_F(LookupDescriptions, NothingIsDescribedWithoutACompany) {
  TvqDefaultDatabase unconnected;
  EXPECT_EQ(unconnected.LookupDescription(nullptr, nullptr, u"E1", kNoRecord, 10250), u"");
}

TEST_F(LookupDescriptions, GroupsShowTheirColourExceptTheTypesWithoutOne) {
  TvqField* group = EmployeeField(u"Name");
  group->Viewid = 10336;
  group->SubViewid = 1;
  EXPECT_EQ(database->LookupColor(nullptr, group, u"G1", kNoRecord), 255);
  EXPECT_EQ(database->LookupColor(nullptr, group, u"G9", kNoRecord), 8388608);
  group->SubViewid = 11;
  EXPECT_EQ(database->LookupColor(nullptr, group, u"G1", kNoRecord), 8388608);
}

TEST(LookupDispatchTable, EachViewIdIsListedOnceAndEachGenericClassIsKnown) {
  EnsureTableClassesRegistered();
  std::multiset<int32_t> viewIds;
  for (const auto& row : lookups::SimpleDispatchRows()) viewIds.insert(row.viewId);
  for (const auto& row : lookups::GenericDispatchRows()) {
    viewIds.insert(row.viewId);
    EXPECT_NE(FindTableClassByName(row.tableClass), nullptr) << ToUtf8(String(row.tableClass));
  }
  for (int32_t viewId : lookups::ArgumentDispatchViewIds()) viewIds.insert(viewId);
  for (int32_t viewId : viewIds) EXPECT_EQ(viewIds.count(viewId), 1u) << viewId;
}

}  // namespace
}  // namespace brennic::test
