// The old company's switched-off connection row of the outside warehouse system through the
// upgrade: the row keeps its bytes, and every operation of the link over the upgraded company
// does nothing (the row names a server that does not exist, so any connection would fail).
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/table/table.h"
#include "sqllinks/evatic_database.h"
#include "sqllinks/sql_database.h"
#include "tables/ar/customer_table.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tables/in/items_table.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Each call builds its own table object, which the caller owns; Open is called only when the
// factory hands back an inactive one.
template <class Table>
std::unique_ptr<Table> Opened(TvqDefaultDatabase& database) {
  auto table = database.Factory<Table>();
  if (!table->Active()) table->Open();
  return table;
}

TEST(SampleWarehouseLink, TheSwitchedOffRowIsKeptAndTheLinkDoesNothingOverIt) {
  const TableChanges changes = ChangesOf(u"GEDBCONN");
  EXPECT_TRUE(changes.Empty());
  EXPECT_EQ(changes.unchanged, 1u);

  // Declared ahead of forn, so the copied installation is destroyed after the database connected
  // to it.
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  // The link below is constructed without a database argument, so this pins the thread's database
  // to the upgraded copy first.
  ASSERT_EQ(&ThreadDatabase(), &forn);
  // Tables are opened anew on every call, so the closing comparison doesn't reuse the objects of
  // the first count.
  const auto counts = [&] {
    return std::vector<int32_t>{Opened<TTableSoHead>(forn)->GetRecordCount(),
                                Opened<TTableSoLine>(forn)->GetRecordCount(),
                                Opened<TTableInJournalHead>(forn)->GetRecordCount(),
                                Opened<TTableInJournalLine>(forn)->GetRecordCount()};
  };
  const std::vector<int32_t> before = counts();
  auto customers = Opened<TTableARCustomer>(forn);
  customers->First();
  // Obj() is passed to the link further down, so the cursor must stand on a row.
  ASSERT_FALSE(customers->Eof());
  auto items = Opened<TTableINItems>(forn);
  items->First();
  ASSERT_FALSE(items->Eof());

  TEvaticDatabase link;
  EXPECT_TRUE(link.PrepareConnection());
  link.InsertCustomer(*customers->Obj());
  link.UpdateCustomer(*customers->Obj());
  link.DeleteCustomer(u"C10");
  link.InsertArticle(*items->Obj());
  link.UpdateArticle(*items->Obj());
  link.DeleteArticle(u"A1");
  link.UpdateItemWarehouseQuantity(u"A1", u"W1", 1);
  link.InsertTestExternalOrderHead();
  // Starting at -1 exposes counters left unwritten: two untouched ones would sum to -2, not 0.
  int32_t heads = -1, journalLines = -1, count = -1, inserts = -1, updates = -1;
  link.CreateSalesOrders(heads, journalLines);
  EXPECT_EQ(heads + journalLines, 0);
  EXPECT_EQ(link.CheckCreatevqCustomers(true, count, inserts, updates), nullptr);
  EXPECT_EQ(count + inserts + updates, 0);
  // Reset because the previous check should have left zeros, which would hide a call that writes
  // nothing; three untouched counters give -3.
  count = inserts = updates = -1;
  EXPECT_EQ(link.CheckCreatevqItems(true, count, inserts, updates), nullptr);
  EXPECT_EQ(count + inserts + updates, 0);
  EXPECT_EQ(counts(), before);
  EXPECT_FALSE(link.CheckConnection(false));
}

}  // namespace
}  // namespace brennic::test
