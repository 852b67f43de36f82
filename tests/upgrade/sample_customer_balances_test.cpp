// A customer's entries, monthly balances and claim in the old sample company
// (tools/sample/step_rows_customer_balances.cpp): step 437 stamps the entries without a modified
// stamp from their creation and nothing else, the balances and the claim come through byte for
// byte, and rebuilding the customer's balances on the upgraded company gives the same rows.
#include <gtest/gtest.h>

#include <map>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/paths_manager.h"
#include "platform/string_list.h"
#include "support/raised_message.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// 01.01.2019 12:00 by Gudrun, the rows' creation.
const Fields kEntryFromCreation = {{u"RecordModified", u"737060/43200000"},
                                   {u"RecordModifier", u"Gudrun"}};

const bool kEntryStamps = RegisterExpectedChanges({
    {.table = u"ARTRANS",
     .changed = {{.which = {{u"RecordId", u"9502"}}, .after = kEntryFromCreation},
                 {.which = {{u"RecordId", u"9503"}}, .after = kEntryFromCreation}},
     .steps = {437}},
});

// A customer's balance rows (every customer's with an empty customer) by period, kind and
// dimension: every amount column that is not zero.
using Columns = std::map<String, double>;
std::map<String, Columns> BalanceRows(TvqDefaultDatabase& company,
                                      const String& customer = sample::kSampleBalanceCustomer) {
  std::map<String, Columns> rows;
  TvqTable& balances = company.GetARCustomerBalanceTable();
  balances.SetIndexNumber(0);
  for (balances.First(); !balances.Eof(); balances.Next()) {
    const String rowCustomer = balances.vqFieldByName(u"Customer")->GetAsString();
    if (!customer.empty() && rowCustomer != customer) continue;
    const String key = (customer.empty() ? rowCustomer + u"/" : String()) +
                       balances.vqFieldByName(u"AccountPeriod")->GetAsString() + u"/" +
                       balances.vqFieldByName(u"RecordType")->GetAsString() + u"/" +
                       balances.vqFieldByName(u"Dim")->GetAsString();
    Columns& columns = rows[key];
    for (int i = 0; i < balances.vqFieldCount(); ++i) {
      TvqField& field = *balances.vqFields(i);
      if (field.DataType() != ftFloat || field.GetAsFloat() == 0) continue;
      columns[field.FieldName()] = field.GetAsFloat();
    }
  }
  return rows;
}

TEST(SampleCustomerBalances, TheUpgradeStampsOnlyTheEntriesAndTheBalancesRebuildAsTheyWere) {
  for (const char16_t* table : {u"ARCBAL", u"ARBSHEAD", u"ARBSLINE"}) {
    const TableChanges changes = ChangesOf(table);
    EXPECT_TRUE(changes.Empty()) << ToUtf8(table);
  }
  EXPECT_GE(ChangesOf(u"ARBSLINE").unchanged, 2u);
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  TvqTable& entries = tables::ARTransTable(forn);
  entries.SetIndexNumber(0);
  for (const int32_t id : sample::kSampleBalanceEntryIds) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(entries.Findkey({Variant::Integer(id)}));
    EXPECT_EQ(entries.vqFieldByName(u"RecordModified")->GetAsDateTime(),
              entries.vqFieldByName(u"RecordCreated")->GetAsDateTime());
    EXPECT_EQ(entries.vqFieldByName(u"CurrencyCode")->GetAsString(),
              id == sample::kSampleBalanceEntryIds[2] ? u"" : u"ISK");
  }
  // Worked out by hand: the invoice counts as debit and invoice, the payment as credit and credit
  // journal entry, each in its month.
  const std::map<String, Columns> expected = {
      {u"2021/0/",
       {{u"Debet03", 1000}, {u"DebetInvoice03", 1000}, {u"Credit03", 400}, {u"CreditJournal03", 400}}},
      {u"2022/0/", {{u"Debet06", 250}, {u"DebetInvoice06", 250}}},
  };
  EXPECT_EQ(BalanceRows(forn), expected);
  StringList customer;
  customer.Add(sample::kSampleBalanceCustomer);
  forn.FixCustomerBalanceTable(&customer);
  EXPECT_EQ(BalanceRows(forn), expected);
}

// Rebuilt for every customer, the table starts from its empty file: the ledger's entries give the
// same rows again, and the entry without a journal date ("S-1", which no month holds) is passed
// over instead of stopping the rebuild with the customers after it left without balances.
TEST(SampleCustomerBalances, RebuildingEveryCustomersBalancesGivesTheUpgradedRowsAgain) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  const std::map<String, Columns> upgraded = BalanceRows(forn, u"");
  ASSERT_FALSE(upgraded.empty());
  const String savedTemplates = ThePathsManager().DataEmptyDBPath;
  ThePathsManager().DataEmptyDBPath = copy.Root() + u"EmptyDB/";
  EXPECT_EQ(RaisedMessage([&] { forn.FixCustomerBalanceTable(nullptr); }), kNothingRaised);
  ThePathsManager().DataEmptyDBPath = savedTemplates;
  EXPECT_EQ(BalanceRows(forn, u""), upgraded);
}

}  // namespace
}  // namespace brennic::test
