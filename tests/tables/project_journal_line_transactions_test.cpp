// A journal line as the record of new project transactions: the quantities and unit of each
// transaction type, the prices of a time line and of a cost line, and the tools-fee transaction.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/pj_records.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/project_journal_line_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kLineItemForTime = 54;
constexpr int32_t kDiscountInCost = 125;

// One transaction record stays in insert state through a whole test and is filled again and again
// by AssignTo. It is never posted; TearDown cancels it.
class JournalLineTransactions : public JournalLineTest {
 protected:
  void SetUp() override {
    database->SetGeCtrlNumber(kLineItemForTime, 1);
    database->ClearStoreValue();
    AddItem(u"TIMI");
    // VERK has its own unit, price and cost, which the tools-fee test works its amounts from.
    AddItem(u"VERK", {{u"UnitCode", Variant::Str(u"stk")},
                      {u"UnitPrice1", Variant::Double(500)},
                      {u"CostPrice", Variant::Double(100)}});
    trans = Open<TTablePJTrans>();
    trans->Insert();
    // A value left in the record must not pass for a currency price.
    pjt().CurAmount()->SetAsFloat(999);
  }
  // The pending insert is cancelled while the table still exists; only then is the table released.
  void TearDown() override {
    trans->Cancel();
    trans.reset();
  }

  PJTransObject& pjt() { return *trans->Obj(); }
  double Value(TvqField* field) { return field->GetAsFloat(); }

  std::unique_ptr<TTablePJTrans> trans;
};

TEST_F(JournalLineTransactions, EachTypeOfATimeLineTakesItsOwnQuantity) {
  OpenJournal(0);
  PjJournalLineObject& line = NewLine();
  line.EmployeeNumber()->SetAsString(u"E1");
  line.ItemNumber()->SetAsString(u"TIMI");
  // The four quantities (8, 2, 30 and 1) all differ, and the sale quantity of 10 differs from
  // them, so a transaction type that reads the wrong field shows up in the numbers.
  line.QuantityDayTime()->SetAsFloat(8);
  line.QuantityOverTime()->SetAsFloat(2);
  line.QuantityDriveTime()->SetAsFloat(30);
  line.QuantityDayPayUnits()->SetAsFloat(1);
  line.DriveUnit()->SetAsInteger(2);
  line.UnitCode()->SetAsString(u"klst");
  line.SaleQuantity()->SetAsFloat(10);
  // The day-time row comes to 8 × 1000 = 8000 with a cost of 8 × 600 = 4800. The amount follows
  // the hours, since the sale quantity of 10 would have given 10000. Drive and per diem find no
  // rate item here, so their item is empty and their amounts are 0.
  const struct {
    int32_t jobType;
    double quantity, saleQuantity;
    const char16_t *item, *unit;
    double total, cost;
  } cases[] = {
      // The line's sale quantity belongs to its day time, the rate item to its hours.
      {0, 8, 10, u"TIMI", u"klst", 8000, 4800},
      {1, 2, 2, u"TIMI", u"klst", 2000, 1200},
      {2, 30, 30, u"", u"Km. sé", 0, 0},
      {3, 1, 1, u"", u"klst", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jobType);
    lines->AssignTo(pjt(), c.jobType, 0);
    EXPECT_EQ(pjt().Origin()->GetAsInteger(), 8);
    EXPECT_EQ(pjt().JobType()->GetAsInteger(), c.jobType);
    EXPECT_EQ(pjt().BilledStatusDate()->GetAsDate(), line.JournalDate()->GetAsDate());
    EXPECT_EQ(pjt().ItemNumber()->GetAsString(), c.item);
    EXPECT_DOUBLE_EQ(Value(pjt().Quantity()), c.quantity);
    EXPECT_DOUBLE_EQ(Value(pjt().SaleQuantity()), c.saleQuantity);
    EXPECT_EQ(pjt().UnitCode()->GetAsString(), c.unit);
    EXPECT_DOUBLE_EQ(Value(pjt().TotalAmount()), c.total);
    // Local currency: the currency amount is the amount.
    EXPECT_DOUBLE_EQ(Value(pjt().CurAmount()), c.total);
    EXPECT_DOUBLE_EQ(Value(pjt().Exchange()), 1);
    EXPECT_DOUBLE_EQ(Value(pjt().TotalCost()), c.cost);
    // For day time the margin is 8000 - 4800 = 3200, which is 40 percent of 8000; overtime gives
    // 800 of 2000, again 40.
    EXPECT_DOUBLE_EQ(Value(pjt().MarginRatio()), c.total - c.cost);
    // The percentage is a share of the total, so it is checked just where there is a total to
    // divide by.
    if (c.total != 0) {
      EXPECT_DOUBLE_EQ(Value(pjt().MarginRatioPercent()), 40);
    }
    EXPECT_DOUBLE_EQ(Value(pjt().DiscountPercent()), 0);
    EXPECT_FALSE(pjt().HasBeenBilled()->GetAsBoolean());
    // The same record serves the next case, so the odd value is put back. Otherwise an amount left
    // from this pass could hide that the next one was not written.
    pjt().CurAmount()->SetAsFloat(999);
  }
}

// The transaction keeps the break as the number of its packed time (its field is a number), the
// start and end as times.
TEST_F(JournalLineTransactions, TheWorkingTimesGoOverAsTheLineHoldsThem) {
  OpenJournal(0);
  PjJournalLineObject& line = NewLine();
  line.EmployeeNumber()->SetAsString(u"E1");
  line.ItemNumber()->SetAsString(u"TIMI");
  // Despite its name, four holds 16:30; half is a break of thirty minutes.
  const uint32_t eight = PackTimeRec(8, 0, 0, 0), four = PackTimeRec(16, 30, 0, 0),
                 half = PackTimeRec(0, 30, 0, 0);
  const struct {
    const char* name;
    uint32_t from, to, subtract;
  } cases[] = {{"all set", eight, four, half}, {"no break", eight, four, 0}, {"none", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.FromTime()->SetAsTime(c.from);
    line.ToTime()->SetAsTime(c.to);
    line.SubtractTime()->SetAsTime(c.subtract);
    // A break left in the record must be overwritten even when the line has none: the cases with 0
    // would otherwise read 7.
    pjt().SubtractTime()->SetAsFloat(7);
    lines->AssignTo(pjt(), 0, 0);
    EXPECT_EQ(pjt().FromTime()->GetAsTime(), c.from);
    EXPECT_EQ(pjt().ToTime()->GetAsTime(), c.to);
    // The packed time is compared as a plain number, not as hours or minutes.
    EXPECT_DOUBLE_EQ(Value(pjt().SubtractTime()), c.subtract);
  }
}

// With the setting on, the unit price becomes 200 less 10 percent, 180, while PjOrgUnitPrice keeps
// 200. The amount is 2 × 180 = 360 either way, and the discount percent on the transaction is 0 in
// both cases, with the setting on or off.
TEST_F(JournalLineTransactions, ACostLineKeepsItsAmountAndTakesTheDiscountIntoThePriceWhenAsked) {
  OpenJournal(1);
  PjJournalLineObject& line = NewLine();
  line.ItemNumber()->SetAsString(u"TIMI");
  line.QuantityItem()->SetAsFloat(2);
  line.Price()->SetAsFloat(200);
  line.DiscountPercent()->SetAsFloat(10);
  line.CostPrice()->SetAsFloat(50);
  line.CostAmount()->SetAsFloat(100);
  // The amount is set last, and the checks compare with what the line holds, so they ask whether
  // it is carried over and not how it was worked out.
  line.Amount()->SetAsFloat(360);
  for (int discountInPrice : {0, 1}) {
    SCOPED_TRACE(discountInPrice);
    // The line is not touched between the passes; just the setting changes, so the difference in
    // unit price arises in AssignTo.
    database->SetGeCtrlNumber(kDiscountInCost, discountInPrice);
    lines->AssignTo(pjt(), 4, 1);
    EXPECT_EQ(pjt().ItemNumber()->GetAsString(), u"TIMI");
    EXPECT_DOUBLE_EQ(Value(pjt().Quantity()), 2);
    EXPECT_DOUBLE_EQ(Value(pjt().UnitAmount()), discountInPrice == 1 ? 180 : 200);
    EXPECT_DOUBLE_EQ(Value(pjt().PjOrgUnitPrice()), 200);
    EXPECT_DOUBLE_EQ(Value(pjt().TotalAmount()), Value(line.Amount()));
    EXPECT_DOUBLE_EQ(Value(pjt().CurAmount()), Value(line.Amount()));
    EXPECT_DOUBLE_EQ(Value(pjt().UnitCost()), 50);
    EXPECT_DOUBLE_EQ(Value(pjt().TotalCost()), 100);
    EXPECT_DOUBLE_EQ(Value(pjt().DiscountPercent()), 0);
  }
}

TEST_F(JournalLineTransactions, TheToolsFeeTransactionPricesTheFeeItem) {
  OpenJournal(0);
  PjJournalLineObject& line = NewLine();
  line.EmployeeNumber()->SetAsString(u"E1");
  line.QuantityDayTime()->SetAsFloat(8);
  line.ToolsFeeQuantity()->SetAsFloat(3);
  // The extra item code turns the call into the tools fee. Quantity and sale quantity then come
  // from ToolsFeeQuantity (3), not from the 8 day hours, and price, cost and unit come from VERK:
  // 3 × 500 = 1500, 3 × 100 = 300, margin 1200 of 1500, or 80 percent.
  lines->AssignTo(pjt(), 0, 0, u"VERK");
  EXPECT_EQ(pjt().ItemNumber()->GetAsString(), u"VERK");
  EXPECT_EQ(pjt().UnitCode()->GetAsString(), u"stk");
  EXPECT_DOUBLE_EQ(Value(pjt().Quantity()), 3);
  EXPECT_DOUBLE_EQ(Value(pjt().SaleQuantity()), 3);
  EXPECT_DOUBLE_EQ(Value(pjt().TotalAmount()), 1500);
  EXPECT_DOUBLE_EQ(Value(pjt().CurAmount()), 1500);
  EXPECT_DOUBLE_EQ(Value(pjt().UnitCost()), 100);
  EXPECT_DOUBLE_EQ(Value(pjt().TotalCost()), 300);
  EXPECT_DOUBLE_EQ(Value(pjt().MarginRatioPercent()), 80);
  // Unlike the time transactions above, which take the journal date, this one keeps an empty date.
  EXPECT_EQ(pjt().BilledStatusDate()->GetAsDate(), 0u);
}

}  // namespace
}  // namespace brennic::test
