// The sales totals: period arithmetic, and how UpdateBalance sums lines, keeps the latest sale
// and counts invoices.
#include "tables/so/so_totals_table.h"

#include <gtest/gtest.h>

#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "records/definitions/generated/so_records.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// A period is year * 100 + month, so stepping past January or December has to carry into the year:
// 202401 less 1 is 202312, not 202400.
TEST(SalesTotalsPeriods, MonthsMoveAcrossYears) {
  EXPECT_EQ(TTableSOTotals::AJustPeriod(PackDateRec(2024, 3, 15), 0), 202403);
  // Kind 1 adds 10000000 to the plain period, 202403 becoming 10202403, which keeps it apart from
  // the periods of kinds 0 and 2.
  EXPECT_EQ(TTableSOTotals::AJustPeriod(PackDateRec(2024, 3, 15), 1), 10202403);
  EXPECT_EQ(TTableSOTotals::AJustPeriod(PackDateRec(2024, 3, 15), 2), 202403);
  // The two directions treat a negative count differently: DecPeriod takes -2 as 2, from 202403 to
  // 202401, while IncPeriod leaves 202402 as it is for -3. Thirteen months back from 202401 cross
  // two year ends and give 202212.
  const struct {
    bool forwards;
    int32_t period;
    int32_t count;
    int32_t expected;
  } cases[] = {
      {false, 202401, 1, 202312}, {false, 202403, -2, 202401}, {false, 202403, 0, 202403},
      {false, 202401, 13, 202212}, {true, 202312, 1, 202401},  {true, 202402, 13, 202503},
      {true, 202402, -3, 202402},  {true, 202402, 0, 202402},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.forwards ? TTableSOTotals::IncPeriod(c.period, c.count)
                         : TTableSOTotals::DecPeriod(c.period, c.count),
              c.expected)
        << c.period << (c.forwards ? " + " : " - ") << c.count;
  }
}

constexpr uint32_t kMay2 = PackDateRec(2024, 5, 2);
constexpr uint32_t kMay5 = PackDateRec(2024, 5, 5);

class SalesTotals : public test::PlannedTablesTest {
 protected:
  // A sales line lays out its fields by the company's settings, the user's rights and currencies.
  SalesTotals()
      : PlannedTablesTest({u"SOTOTALS", u"SOPLINE",  u"GECTRLN",  u"GECTRLS",  u"GECTRLU",
                           u"USERS",    u"CURHEADS", u"SOPHEAD",  u"SOPLINEX", u"INITEMS",
                           u"INTRANS",  u"INITMWH",  u"INWHOUSE", u"GEMEMO",   u"GELINKS",
                           u"PJTRANS",  u"GETASKS",  u"SOHMISC",  u"GESPERSN", u"ARCUST",
                           u"GEEMPL",   u"GENUMBER", u"INCPWH",   u"INBARCOD", u"PJPJLINE",
                           u"PJJLINE",  u"PJJOB",    u"PJJBAL",   u"PJTAXCOD"}),
        totals(Open<TTableSOTotals>()) {}

  // A line of customer 10, sales person S, warehouse W; amounts from the quantity and price.
  void Add(TTableSOTotals& table, uint32_t date, const String& item, double quantity,
           double price, int32_t headId, bool deleting = false) {
    // The 1 is added to Discount for each line, while the 5 is what LastDiscount keeps; price / 2
    // is a unit cost, so quantity 5 at price 100 costs 250. A removal passes a negative quantity,
    // which turns the amounts negative as well.
    table.UpdateBalance(date, item, u"W", u"10", u"S", quantity * price, quantity * price * 1.24,
                        1, quantity, price / 2, price, 5, headId, deleting);
  }

  // Finds the row by the key order of index 1: period, item, customer, sales person, warehouse. A
  // failed find is reported but does not stop the call. The result belongs to the shared `totals`,
  // so read it before moving that table again.
  SOTotalsObject& Row(const String& item, uint32_t date = kMay5) {
    totals->SetIndexNumber(1);
    EXPECT_TRUE(totals->Findkey({Variant::Integer(TTableSOTotals::AJustPeriod(date, 0)),
                                 Variant::Str(item), Variant::Str(u"10"), Variant::Str(u"S"),
                                 Variant::Str(u"W")}))
        << ToUtf8(item);
    return *totals->Obj();
  }

  std::pair<int32_t, int32_t> CountsOf(const String& item) {
    SOTotalsObject& row = Row(item);
    return {row.CustSalespeInvoiceCount()->GetAsInteger(),
            row.ItemCodeInvoiceCount()->GetAsInteger()};
  }

  void AddPostedLine(int32_t headId, const String& item) {
    const auto lines = Open<TTableSoPostedLine>();
    lines->Append();
    lines->vqFieldByName(u"HeadId")->SetAsInteger(headId);
    lines->vqFieldByName(u"ItemCode")->SetAsString(item);
    lines->Post();
  }

  std::unique_ptr<TTableSOTotals> totals;
};

TEST_F(SalesTotals, AnInvoiceCountsOnceAndEachOfItsItemsOnce) {
  // The first line of invoice 7 raises both counts of A. B then raises its item count alone, since
  // the invoice has been counted already, and the second A raises neither.
  Add(*totals, kMay5, u"A", 2, 100, 7);
  Add(*totals, kMay5, u"B", 1, 50, 7);
  Add(*totals, kMay5, u"A", 3, 100, 7);
  Add(*totals, kMay5, u"B", 1, 50, 0);  // no head: no count
  EXPECT_EQ(CountsOf(u"A"), std::make_pair(1, 1));
  EXPECT_EQ(CountsOf(u"B"), std::make_pair(0, 1));
  SOTotalsObject& a = Row(u"A");
  EXPECT_EQ(a.Quantity()->GetAsFloat(), 5);
  EXPECT_EQ(a.NetAmount()->GetAsFloat(), 500);
  EXPECT_EQ(a.Discount()->GetAsFloat(), 2);
  EXPECT_EQ(a.CostAmount()->GetAsFloat(), 5 * 50);
  EXPECT_EQ(totals->GetRealRecordCount(), 2);
  // Another object remembers nothing of what this one counted.
  const auto other = Open<TTableSOTotals>();
  Add(*other, kMay5, u"A", 1, 100, 7);
  EXPECT_EQ(CountsOf(u"A"), std::make_pair(2, 2));
}

TEST_F(SalesTotals, OnlyALaterDateTakesTheLastSale) {
  Add(*totals, kMay5, u"A", 2, 100, 0);
  // Neither an earlier nor an equal date replaces the last sale, so price 100 and quantity 2 stay,
  // while the quantities still add up to 2 + 3 + 4 = 9.
  Add(*totals, kMay2, u"A", 3, 80, 0);
  Add(*totals, kMay5, u"A", 4, 90, 0);
  SOTotalsObject& row = Row(u"A");
  EXPECT_EQ(row.LastDate()->GetAsDate(), kMay5);
  EXPECT_EQ(row.LastPrice()->GetAsFloat(), 100);
  EXPECT_EQ(row.LastQuantity()->GetAsFloat(), 2);
  EXPECT_EQ(row.LastDiscount()->GetAsFloat(), 5);
  EXPECT_EQ(row.Quantity()->GetAsFloat(), 9);
  Add(*totals, PackDateRec(2024, 6, 1), u"A", 1, 70, 0);  // another month, another row
  EXPECT_EQ(Row(u"A").Quantity()->GetAsFloat(), 9);
  EXPECT_EQ(totals->GetRealRecordCount(), 2);
}

TEST_F(SalesTotals, RemovingALineWithoutARowChangesNothing) {
  Add(*totals, kMay5, u"A", -2, 100, 7, true);
  EXPECT_EQ(totals->GetRealRecordCount(), 0);
}

TEST_F(SalesTotals, RemovalsUncountTheInvoicesTheirHeadsStillShow) {
  AddPostedLine(1, u"A");
  AddPostedLine(2, u"A");
  AddPostedLine(2, u"B");
  AddPostedLine(3, u"A");
  AddPostedLine(3, u"A");
  // The lines are still stored while their removal is booked, so finding a single line means it is
  // the last one. Counts fall below zero here because the row is created with head 0 and starts
  // uncounted.
  const struct {
    int32_t headId;
    std::pair<int32_t, int32_t> expected;
  } cases[] = {
      {1, {-1, -1}},  // the invoice's only line
      {2, {0, -1}},   // one of two items
      {3, {0, 0}},    // one of two lines of the item
  };
  for (const auto& c : cases) {
    // A new object per case, so nothing counted or uncounted for an earlier head is remembered.
    const auto table = Open<TTableSOTotals>();
    Add(*table, kMay5, u"A", 1, 100, 0);  // the row, uncounted
    Add(*table, kMay5, u"A", -1, 100, c.headId, true);
    EXPECT_EQ(CountsOf(u"A"), c.expected) << c.headId;
    // Positions `totals` on the row so that it can be deleted; otherwise the next case would add
    // to these counts.
    Row(u"A");
    totals->Delete();
  }
}

}  // namespace
}  // namespace brennic
