// The fund transactions, fund groups and grant denial codes over real table files: the names a
// transaction shows (and those it leaves empty), a transaction stored unchecked, and the code
// tables' empty and duplicate codes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/row_insert.h"
#include "tables/or/fund_code_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Fund F "Sjúkrasjóður" with grant G1 "Gleraugu", customer 1001 "Jón" with workplace 7
// "Skrifstofa", fund group G1 and denial code D1.
class MemberFundCodes : public PlannedCompanyTest {
 protected:
  MemberFundCodes()
      : PlannedCompanyTest({u"DOTRANS", u"DOFUNDS", u"ORGRANT", u"ARCUST", u"ARWORKPL",
                            u"DOFUNDGR", u"ORGRANTD", u"GEMEMO", u"USERS", u"GEDEFREC"}) {
    Plain(IDTABLEDOFUNDS, {{u"FundCode", S(u"F")}, {u"Name", S(u"Sjúkrasjóður")}});
    // A grant is found by fund and code together. A transaction with fund X and grant G1 therefore
    // shows no grant name, although G1 exists under F.
    Plain(IDTABLEORGRANT,
          {{u"FundCode", S(u"F")}, {u"Grant", S(u"G1")}, {u"Description", S(u"Gleraugu")}});
    Plain(IDTABLEARCUSTOMERS, {{u"Number", S(u"1001")}, {u"Name", S(u"Jón")}},
          {u"Number"});
    // Workplace 7 belongs to customer 1001, so both parts of the key are needed to find its name.
    Plain(IDTABLEARWORKPLACE,
          {{u"Customer", S(u"1001")}, {u"Number", S(u"7")}, {u"Name", S(u"Skrifstofa")}},
          {u"Customer", u"Number"});
    Plain(IDTABLEDOFUNDGROUPS, {{u"GroupId", S(u"G1")}});
    Plain(IDTABLEORGRANTDENIAL, {{u"DenialCode", S(u"D1")}});
  }
  // A row stored past the table class, the named fields right-justified as the class keeps them.
  void Plain(int32_t tableId, FieldValues values,
             std::initializer_list<const char16_t*> rightJustified = {}) {
    auto table = database->Factory(tableId, u"COMPANY");
    // The flag is set on this table object's fields before the row is filled, so that the key
    // values go in right-justified.
    for (const char16_t* field : rightJustified) table->vqFieldByName(field)->StringRJust = true;
    InsertRowInto(*table, values);
  }
};

TEST_F(MemberFundCodes, ATransactionShowsTheNamesOfWhatItNamesAndIsStoredUnchecked) {
  struct Case {
    const char* what;
    FieldValues values;
    // The names expected for the four looked-up fields, with an empty string where nothing is
    // found. A missing name must not disturb the others: workplace 8 of customer 1001 still shows
    // "Jón".
    const char16_t *fund, *grant, *customer, *workplace;
  };
  const Case cases[] = {
      {"everything known",
       {{u"Fund", S(u"F")}, {u"Grant", S(u"G1")}, {u"BatchCustomer", S(u"1001")},
        {u"BatchWorkplaceId", S(u"7")}},
       u"Sjúkrasjóður", u"Gleraugu", u"Jón", u"Skrifstofa"},
      {"an unknown fund and grant", {{u"Fund", S(u"X")}, {u"Grant", S(u"G1")}}, u"", u"", u"",
       u""},
      {"a workplace without its batch customer", {{u"Fund", S(u"F")}, {u"BatchWorkplaceId", S(u"7")}},
       u"Sjúkrasjóður", u"", u"", u""},
      {"an unknown workplace of a known customer",
       {{u"Fund", S(u"F")}, {u"BatchCustomer", S(u"1001")}, {u"BatchWorkplaceId", S(u"8")}},
       u"Sjúkrasjóður", u"", u"Jón", u""},
  };
  auto transactions = database->Factory<TTableOrFundTrans>();
  for (TvqField* name : {transactions->FundName(), transactions->GrantName(),
                         transactions->BatchCustomerName(), transactions->BatchWorkplaceIdName()}) {
    // The name fields are switched on before the first row is entered, since every expectation
    // below reads them.
    name->SetActive(true);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transactions->Insert();
    for (const auto& [field, value] : c.values) {
      transactions->vqFieldByName(field)->SetAsVariant(value);
    }
    // This holds for the unknown fund X too: a wrong code leads to an empty name, not to a
    // refusal.
    EXPECT_EQ(CollectValidation(*database, *transactions).text, u"") << "nothing is checked";
    transactions->Post();
    // The names are compared after the stored row has been read again, not as they stood during
    // entry. Unlike the code tables' cases below, each of these rows stays in the table.
    transactions->Refresh();
    EXPECT_EQ(transactions->FundName()->GetAsString(), c.fund);
    EXPECT_EQ(transactions->GrantName()->GetAsString(), c.grant);
    EXPECT_EQ(transactions->BatchCustomerName()->GetAsString(), c.customer);
    EXPECT_EQ(transactions->BatchWorkplaceIdName()->GetAsString(), c.workplace);
  }
}

TEST_F(MemberFundCodes, ACodeMustBeGivenAndANewOneUnused) {
  struct Case {
    const char* what;
    // Returns the table through its base class, so that one loop can run the same steps on both
    // tables. The lambdas use the fixture's database and must not outlive the test.
    std::function<std::unique_ptr<TvqTable>()> open;
    const char16_t* codeField;
    // A code the fixture has already stored, used both for the duplicate and for the edit.
    const char16_t* stored;
    const char16_t* emptyText;
    const char16_t* usedText;
  };
  const Case cases[] = {
      {"fund groups", [&] { return std::unique_ptr<TvqTable>(database->Factory<TTableOrFundGroup>()); },
       u"GroupId", u"G1", u"Skrá þarf inn númer flokks.",
       u"Þegar er til sjóðsflokkur með þessu númeri."},
      {"denial codes",
       [&] { return std::unique_ptr<TvqTable>(database->Factory<TTableOrGrantDenial>()); },
       u"DenialCode", u"D1", u"Skrá þarf inn kóda.", u"Þegar er til kódi með þessu númeri."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto table = c.open();
    // Tries a code on a new row and always cancels, so no attempt leaves a row that the next one
    // could collide with. The result is the list of messages; an empty list means the code was
    // accepted.
    const auto refusalFor = [&](const char16_t* code) {
      table->Insert();
      table->vqFieldByName(c.codeField)->SetAsString(code);
      const CollectedValidation refusal = CollectValidation(*database, *table);
      table->Cancel();
      return CollectedMessages(refusal.text);
    };
    // Two blanks count as no code, and they give the one message for an empty code without a
    // second one about duplicates.
    EXPECT_EQ(refusalFor(u"  "), std::vector<String>{c.emptyText});
    EXPECT_EQ(refusalFor(c.stored), std::vector<String>{c.usedText});
    EXPECT_EQ(refusalFor(u"N1"), std::vector<String>{});
    // Findkey searches the current index, so the index on the code has to be chosen first.
    table->SetIndexNumber(1);
    ASSERT_TRUE(table->Findkey({S(c.stored)}));
    table->Edit();
    // The stored row must not count as a duplicate of itself when it is edited.
    EXPECT_EQ(CollectValidation(*database, *table).text, u"") << "the stored code edited";
    table->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
