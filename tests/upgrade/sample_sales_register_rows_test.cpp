// The old company's till through the upgrade: its register, the register's two computers, a
// deposit, a credit note, a gift card and the sales journals with their lines and ledger lines keep
// their bytes, and the upgraded rows read through their classes.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/so/deposit_table.h"
#include "tables/so/paper_table.h"
#include "tables/so/sales_journal_tables.h"
#include "tables/so/register_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

TEST(SampleSalesRegisterRows, TheUpgradeKeepsTheRegisterComputersDepositAndPapers) {
  const struct {
    const char16_t* table;
    size_t rows;
  } tables[] = {{u"SOREGSTR", 1}, {u"SOCPREG", 2},  {u"SODEPOS", 1},
                {u"SOPAPERS", 2}, {u"SOJHEAD", 1},  {u"SOJLINE", 2},
                {u"SOBATCH", 2},  {u"SOPJLINE", 1}};
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(t.table));
    const TableChanges changes = ChangesOf(t.table);
    EXPECT_TRUE(changes.Empty());
    EXPECT_EQ(changes.unchanged, t.rows);
  }
}

TEST(SampleSalesRegisterRows, TheUpgradedRowsReadThroughTheirClasses) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  EXPECT_EQ(forn.RegisterName(u"K1"), u"Afgreiðslukassi");
  EXPECT_TRUE(forn.SOComputersInRegisterExists(u"KASSI-2", false));
  auto deposits = forn.Factory<TTableSODeposits>();
  deposits->First();
  ASSERT_FALSE(deposits->Eof());
  EXPECT_EQ(deposits->Obj()->Amount()->GetAsFloat(), 15000);
  EXPECT_EQ(deposits->Obj()->DepositDate()->GetAsDate(), PackDateRec(2023, 12, 1));
  EXPECT_TRUE(forn.SOPaperExists(8, u"N100", false));
  EXPECT_TRUE(forn.SOPaperExists(1, u"G100", false));
  EXPECT_FALSE(forn.SOPaperExists(1, u"N100", false));
  auto journals = forn.Factory<TTableSOJournalHead>();
  journals->First();
  ASSERT_FALSE(journals->Eof());
  EXPECT_EQ(journals->Obj()->Code()->GetAsString(), u"SB12");
  auto lines = forn.Factory<TTableSOJournalLine>();
  lines->First();
  ASSERT_FALSE(lines->Eof());
  EXPECT_EQ(lines->Obj()->InvoiceNumber()->GetAsInteger(), 7001);
}

}  // namespace
}  // namespace brennic::test
