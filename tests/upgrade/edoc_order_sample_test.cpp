// A received e-order written as a back order in the old company, beside a sales line whose head
// is gone, then the upgrade: step 410 removes only the orphan line, step 353 adds nothing for the
// back order's lines, and the order's head and line stay as the import wrote them.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "documents/bdoc_order_plan.h"
#include "documents/edoc/bdocs_data_service.h"
#include "platform/numbers.h"
#include "support/row_insert.h"
#include "support/sample/table_file_reader.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_plan.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr int32_t kOrderLedgerRow = 17415;
constexpr int32_t kMissingHead = 9907;

void InsertOrder(const TestInstallation& installation) {
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, installation, u"FORN");
  RegisterThreadDatabase(&forn);
  // The order's item, stored as it stands: its own stock rows are not what the order writes.
  auto items = forn.Factory(IDTABLEINITEMS, u"COMPANY");
  InsertRowInto(*items, {{u"ItemCode", Variant::Str(u"EO1")},
                         {u"Description", Variant::Str(u"Pantað")},
                         {u"UnitCode", Variant::Str(u"STK")}});
  // A line is stored only for an item the order's warehouse holds.
  auto stock = forn.Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
  InsertRowInto(*stock, {{u"ItemCode", Variant::Str(u"EO1")}, {u"Warehouse", Variant::Str(u"BG1")}});
  OrderPlan plan;
  plan.partyId = u"500";
  plan.orderId = u"EO-17415";
  plan.lines = {{.lineId = u"1", .item = u"EO1", .quantity = 6}};
  TBDOCvqDataService service(forn);
  service.InsertBDocOrder(PlannedOrderOf(plan), kOrderLedgerRow);
  auto lines = forn.Factory(IDTABLESOLINE, u"COMPANY");
  InsertRowInto(*lines, {{u"HeadId", Variant::Integer(kMissingHead)},
                         {u"SequenceNumber", Variant::Integer(1)},
                         {u"SalesType", Variant::Integer(1)},
                         {u"ItemCode", Variant::Str(u"A1")},
                         {u"Quantity", Variant::Str(u"2")}});
  RegisterThreadDatabase(nullptr);
}

const UpgradedSample& OrderRun() {
  static const UpgradedSample run(SampleOfCompanies({u"FORN"}), InsertOrder);
  return run;
}

TEST(EDocOrderSample, TheEOrderComesThroughTheUpgradeAndTheOrphanLineGoes) {
  ASSERT_EQ(OrderRun().exitCode, 0) << OrderRun().output;
  const std::vector<Record> heads =
      RowsWhere(OrderRun().before, u"SOHEAD", u"OriginRecordId", IntToStr(kOrderLedgerRow));
  ASSERT_EQ(heads.size(), 1u);
  const String head = FieldText(sample::SampleTable(u"SOHEAD"), heads[0], u"RecordId");
  EXPECT_EQ(FieldText(sample::SampleTable(u"SOHEAD"), heads[0], u"Origin"), u"15");
  ExpectRowsKept(u"SOHEAD", u"OriginRecordId", IntToStr(kOrderLedgerRow), 1, OrderRun());
  ExpectRowsKept(u"SOLINE", u"HeadId", head, 1, OrderRun());
  EXPECT_EQ(RowsWhere(OrderRun().before, u"SOLINE", u"HeadId", IntToStr(kMissingHead)).size(), 1u);
  EXPECT_TRUE(RowsWhere(OrderRun().after, u"SOLINE", u"HeadId", IntToStr(kMissingHead)).empty());
  EXPECT_EQ(FieldText(sample::SampleTable(u"SOLINE"),
                      RowsWhere(OrderRun().before, u"SOLINE", u"HeadId", head).at(0), u"ItemCode"),
            u"EO1");
  // 353 counts confirmed orders only: the back order's item keeps its stock row as it was, and
  // A1's rows hold what the sample's own orders give.
  ExpectRowsKept(u"INITMWH", u"ItemCode", u"EO1", 1, OrderRun());
  const sample::SampleTableDef& stock = sample::SampleTable(u"INITMWH");
  std::vector<String> undispatched;
  for (const Record& row : RowsWhere(OrderRun().after, u"INITMWH", u"ItemCode", u"A1")) {
    undispatched.push_back(FieldText(stock, row, u"Warehouse") + u"|" +
                           FieldText(stock, row, u"QuantityUndispatchedSalesOrder"));
  }
  EXPECT_EQ(undispatched, (std::vector<String>{u"AP|15", u"BR|4.5"}));
}

}  // namespace
}  // namespace brennic::test
