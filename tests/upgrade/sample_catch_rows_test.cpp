// The upgraded sample's catch rows: the trip's division with its catches and percentage rows, the
// prepayment with its crew and the landing with its lines come through unchanged and consistent,
// and deleting the trip in the upgraded company takes its own rows and nothing of the prepayment.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "records/definitions/generated/pr_records.h"
#include "support/row_count.h"
#include "tables/pr/catch_division_tables.h"
#include "tables/pr/catch_table.h"
#include "tables/pr/fishing_trip_table.h"
#include "tools/sample/fishing_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

constexpr const char16_t* kCatchTables[] = {u"PRFISTRP", u"PRCATDIV", u"PRCATCH", u"PRCDVPCT",
                                            u"PRFTCOST", u"PRFISTPP", u"PRCREWPP", u"PRCATCHH",
                                            u"PRCATCHL"};

// The rows of table whose integer field holds value.
int32_t RowsOf(TvqDefaultDatabase& company, int32_t tableId, const char16_t* field,
               int32_t value) {
  // Opens a table of its own at each call and walks the whole of it, comparing the field row by
  // row. The field therefore needs no index, and a count taken after a delete does not rest on an
  // earlier cursor.
  auto table = company.Factory(tableId, u"COMPANY");
  table->SetIndexNumber(0);
  int32_t n = 0;
  for (table->First(); !table->Eof(); table->Next()) {
    if (table->vqFieldByName(field)->GetAsInteger() == value) ++n;
  }
  return n;
}

TEST(SampleCatchRows, TheDivisionsTotalsAreItsCatchesAfterTheUpgradeAndNoRowChanged) {
  for (const char16_t* table : kCatchTables) {
    SCOPED_TRACE(ToUtf8(table));
    // These rows belong to ALFA, so the company is named here and in the copy below.
    const TableChanges changes = ChangesOf(table, u"ALFA");
    EXPECT_TRUE(changes.Empty());
    EXPECT_GT(changes.unchanged, 0u);
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  {
    TvqDefaultDatabase alfa;
    ConnectToCompany(alfa, copy, u"ALFA");
    auto divisions = alfa.Factory<TTablePrCatchDivision>();
    divisions->SetIndexNumber(0);
    ASSERT_TRUE(divisions->Findkey({Variant::Integer(sample::kSampleCatchDivisionId)}));
    // The stored totals are kept as plain numbers, since they are compared twice: with the sum of
    // the catches and with each percentage row.
    const double quantity = divisions->Obj()->TotalQuantity()->GetAsFloat();
    const double value = divisions->Obj()->TotalValue()->GetAsFloat();

    auto catches = alfa.Factory<TTablePrCatch>();
    catches->RangeOnCatchDivision(sample::kSampleCatchDivisionId);
    double catchQuantity = 0, catchValue = 0;
    int rows = 0;
    // The loop has no call to First, so it relies on RangeOnCatchDivision leaving the table on the
    // first row of the range. The row count below would show a walk that started elsewhere.
    for (; !catches->Eof(); catches->Next(), ++rows) {
      catchQuantity += catches->Obj()->Quantity()->GetAsFloat();
      // A catch adds its quantity times its price, so the division's value is checked against the
      // rows' own prices and not against another stored total.
      catchValue += catches->Obj()->Quantity()->GetAsFloat() * catches->Obj()->Price()->GetAsFloat();
    }
    EXPECT_EQ(rows, 2);
    // Sums of floating-point products can differ in the last digits, so amounts are compared with
    // AmountsEqual and not with exact equality.
    EXPECT_TRUE(AmountsEqual(quantity, catchQuantity)) << quantity << " " << catchQuantity;
    EXPECT_TRUE(AmountsEqual(value, catchValue)) << value << " " << catchValue;

    // This is a reference to a table reached through the divisions, not one made by the factory,
    // so the divisions table must stay alive while it is used.
    TTablePrCatchDivPercentages& percentages = divisions->TablePrCatchDivPercentages();
    percentages.SetIndexNumber(1);
    percentages.SetRange({Variant::Integer(sample::kSampleFishingTripId),
                          Variant::Integer(sample::kSampleCatchDivisionId)});
    rows = 0;
    for (percentages.First(); !percentages.Eof(); percentages.Next(), ++rows) {
      // Each percentage row repeats the whole total of the division, not its own share, so both
      // rows must equal the same two figures and are not added up.
      EXPECT_TRUE(AmountsEqual(percentages.Obj()->TotalQuantity()->GetAsFloat(), quantity));
      EXPECT_TRUE(AmountsEqual(percentages.Obj()->TotalValue()->GetAsFloat(), value));
    }
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(RowsOf(alfa, IDTABLEPRCATCHLINE, u"HeadId", sample::kSampleCatchLandingId), 2);
  }
  ShutdownDatabaseRegistry();
}

TEST(SampleCatchRows, TheUpgradedTripsDeleteTakesItsOwnRowsAndNothingOfThePrepayment) {
  const TestInstallation copy = UpgradedCompanyCopy(u"ALFA");
  {
    TvqDefaultDatabase alfa;
    ConnectToCompany(alfa, copy, u"ALFA");
    const int32_t trip = sample::kSampleFishingTripId;
    // The trip's dependent tables with the field that points to the trip, which has another name
    // in the percentage rows, and the number of rows expected before the delete.
    const struct {
      int32_t tableId;
      const char16_t* field;
      int32_t before;
    } ownRows[] = {{IDTABLEPRCREW, u"FishingTripID", 2},
                   {IDTABLEPRCATCHDIVISION, u"FishingTripID", 1},
                   {IDTABLEPRCATCH, u"FishingTripID", 2},
                   {IDTABLEPRCATCHDIVPERCENTAGES, u"FishingTripRecID", 2},
                   {IDTABLEPRFISHINGTRIPCOST, u"FishingTripID", 1}};
    for (const auto& r : ownRows) {
      SCOPED_TRACE(ToUtf8(r.field));
      // Counting first gives the zeros after the delete their meaning: a table that never held
      // rows of this trip would fail here.
      EXPECT_EQ(RowsOf(alfa, r.tableId, r.field, trip), r.before);
    }
    auto trips = alfa.Factory<TTablePrFishingTrips>();
    trips->SetIndexNumber(0);
    ASSERT_TRUE(trips->Findkey({Variant::Integer(trip)}));
    // One delete on the trip table must clear the rows in five other tables; nothing else in the
    // test removes them.
    trips->Delete();
    for (const auto& r : ownRows) {
      SCOPED_TRACE(ToUtf8(r.field));
      EXPECT_EQ(RowsOf(alfa, r.tableId, r.field, trip), 0);
    }
    // The prepayment and its crew row are counted by the prepayment's own id. Finding one of each
    // afterwards also proves that they were there before the delete.
    EXPECT_EQ(RowsOf(alfa, IDTABLEPRFISHINGTRPP, u"RecordId", sample::kSampleFishingPrepaymentId),
              1);
    EXPECT_EQ(RowsOf(alfa, IDTABLEPRCREWPP, u"FishingPpID", sample::kSampleFishingPrepaymentId),
              1);
  }
  // Comes after the block for the same reason as in the test above: the trip table and the
  // database are gone by then.
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
