// The sales balances: a month's figures go to the right fields of the key's row, a second call
// adds to the first, and a month outside 1 to 12 is error 10013.
#include "tables/so/sales_balance_table.h"

#include <gtest/gtest.h>

#include <array>

#include "db/database_error.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "tables/planned_tables_fixture.h"

namespace brennic {
namespace {

class SalesBalances : public test::PlannedTablesTest {
 protected:
  SalesBalances() : PlannedTablesTest({u"SOBAL"}), balances(Open<TTableSOBalance>()) {}

  // The six figures of the month on the key's row, in the order UpdateBalacne takes them.
  std::array<double, 6> Figures(const String& key, int32_t month) {
    balances->SetIndexNumber(1);
    EXPECT_TRUE(balances->Findkey({Variant::Str(key), Variant::Integer(3), Variant::Str(u"2024")}));
    return {balances->getSaleRevenue(month)->GetAsFloat(),
            balances->getTaxAmount(month)->GetAsFloat(),
            balances->getSaleRevenueWithTax(month)->GetAsFloat(),
            balances->getCostAmount(month)->GetAsFloat(),
            balances->getDiscount(month)->GetAsFloat(),
            balances->getMarginRatio(month)->GetAsFloat()};
  }

  std::unique_ptr<TTableSOBalance> balances;
};

TEST_F(SalesBalances, AMonthsFiguresAddUpOnTheRowOfTheirKey) {
  balances->UpdateBalacne(u"K1", 3, u"2024", 2, 100, 24, 124, 60, 5, 40);
  balances->UpdateBalacne(u"K1", 3, u"2024", 2, 10, 2.4, 12.4, 6, 1, 4);
  balances->UpdateBalacne(u"K1", 3, u"2024", 12, 7, 0, 7, 0, 0, 0);
  balances->UpdateBalacne(u"K2", 3, u"2024", 2, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(balances->GetRealRecordCount(), 2);

  const std::array<double, 6> february{110, 26.4, 136.4, 66, 6, 44};
  const std::array<double, 6> december{7, 0, 7, 0, 0, 0};
  const std::array<double, 6> nothing{};
  EXPECT_EQ(Figures(u"K1", 2), february);
  EXPECT_EQ(Figures(u"K1", 12), december);
  EXPECT_EQ(Figures(u"K1", 1), nothing);
  EXPECT_EQ(balances->KeyId()->GetAsString(), u"K1");
  // Month 1 is fields 9 to 14, month 12 fields 86 to 91; the seventh of a block is left alone.
  EXPECT_EQ(balances->getSaleRevenue(2), balances->vqFields(16));
  EXPECT_EQ(balances->getMarginRatio(12), balances->vqFields(91));
  EXPECT_EQ(balances->vqFields(22)->GetAsFloat(), 0);
}

TEST_F(SalesBalances, AMonthOutsideTheYearIsError10013) {
  balances->UpdateBalacne(u"K1", 3, u"2024", 1, 1, 1, 1, 1, 1, 1);
  for (const int32_t month : {0, 13}) {
    SCOPED_TRACE(month);
    try {
      balances->getSaleRevenue(month);
      ADD_FAILURE() << "no error";
    } catch (const EvqDatabaseError& e) {
      EXPECT_EQ(e.ErrorNumber(), 10013);
      EXPECT_NE(e.Message().find(u"Index \"" + IntToStr(month) +
                                 u"\" out of range for field \"SaleRevenue01\" in table"),
                String::npos)
          << ToUtf8(e.Message());
    }
    EXPECT_THROW(balances->UpdateBalacne(u"K1", 3, u"2024", month, 1, 1, 1, 1, 1, 1),
                 EvqDatabaseError);
  }
  EXPECT_EQ(Figures(u"K1", 1)[0], 1);
}

}  // namespace
}  // namespace brennic
