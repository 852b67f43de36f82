// The posted GL journal of the old sample company (tools/sample/step_rows_posted_journals.cpp)
// through the upgrade: the journal, its lines, its GL transactions, their balance rows and the
// posted sales journal naming it keep their bytes, and the upgraded company reads them back
// through their classes; taking the three transactions back through their class leaves every
// balance row at zero, so the sample's balances are exactly what the transactions make.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/sample/table_file_reader.h"
#include "tables/gl/gl_posted_journals.h"
#include "tables/gl/gl_transactions.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kJournalId = 1;

TEST(SamplePostedJournal, TheUpgradeKeepsTheJournalItsTransactionsAndTheirBalances) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"GLPJHEAD", 1}, {u"GLPJLINE", 3}, {u"GLABAL", 4}, {u"SOPJHEAD", 1}};
  for (const auto& t : tables) {
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty()) << ToUtf8(t.table);
    EXPECT_EQ(changes.unchanged, t.rows) << ToUtf8(t.table);
  }
  // Steps 437 and 475 change other GL transactions of the company, none of the journal's.
  const TableChanges transactions = ChangesOf(u"GLTRANS");
  for (const auto& [before, after] : transactions.changed) {
    EXPECT_FALSE(FieldText(*transactions.table, before, u"Origin") == u"0" &&
                 FieldText(*transactions.table, before, u"HeadId") == u"1");
  }

  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  auto heads = forn.Factory<TTableGLPostedJournalHead>();
  ASSERT_TRUE(heads->Findkey({Variant::Integer(kJournalId)}));
  EXPECT_EQ(heads->Obj()->Code()->GetAsString(), u"SALA");
  EXPECT_FALSE(heads->IsOraclePaymentJournal());
  auto sales = forn.Factory(IDTABLESOPOSTEDJOURNALHEAD, u"COMPANY");
  sales->First();
  EXPECT_EQ(sales->vqFieldByName(u"GLPostedJournalId")->GetAsInteger(), kJournalId);

  auto lines = forn.Factory<TTableGLPostedJournalLine>();
  lines->SetRange({Variant::Integer(kJournalId)});
  String types;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    types += IntToStr(lines->Obj()->LineType()->GetAsInteger());
  }
  EXPECT_EQ(types, u"015");

  auto ledger = forn.Factory<TTableGlTGrans>();
  ledger->SetIndexNumber(1);
  ledger->SetRange({Variant::Integer(0), Variant::Integer(kJournalId)});
  int deleted = 0;
  for (ledger->First(); !ledger->Eof(); ledger->First()) {
    ledger->Delete();
    ++deleted;
  }
  EXPECT_EQ(deleted, 3);
  auto balances = forn.Factory(IDTABLEGLACCOUNTBALANCE, u"COMPANY");
  int rows = 0;
  for (balances->First(); !balances->Eof(); balances->Next()) {
    ++rows;
    SCOPED_TRACE(ToUtf8(balances->vqFieldByName(u"AccountNumber")->GetAsString()));
    EXPECT_EQ(balances->vqFieldByName(u"Debet05")->GetAsFloat(), 0);
    EXPECT_EQ(balances->vqFieldByName(u"Credit05")->GetAsFloat(), 0);
  }
  EXPECT_EQ(rows, 4);
}

}  // namespace
}  // namespace brennic::test
