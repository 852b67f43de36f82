// A member's payment history: its totals per fund and period, and whether it meets a fund's
// membership rules counted back from this month (the clock stands at 15 June 2024).
#include "tables/or/fund_info_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "support/pinned_clock.h"

namespace brennic::test {
namespace {

// The packed first and last day of the month `back` months before June 2024.
int32_t MonthStart(int back) {
  // Months are counted as one running number, so stepping back crosses a year end without a
  // special case. June 2024 is 2024 * 12 + 5 = 24293, the month being zero-based; with `back` 6
  // the index is 24287, which gives year 2023 and remainder 11, so December 2023. A negative
  // `back` runs forward: -1 is July 2024.
  const int index = 2024 * 12 + 5 - back;
  return ((index / 12) << 16) | ((index % 12 + 1) << 8) | 1;
}
int32_t MonthEnd(int back) {
  // February has 29 days here because the table is for 2024, a leap year. Keep `back` at 15 or
  // less: 16 would reach February 2023, which has 28.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int index = 2024 * 12 + 5 - back;
  return ((index / 12) << 16) | ((index % 12 + 1) << 8) | kDays[index % 12];
}

// The cases fill this by position and leave the rest to the defaults, so a new field belongs at
// the end; one put in between would shift the values of the longer initializers.
struct Payment {
  int back;  // months before June 2024
  double amount;
  const char16_t* fund = u"F1";
  const char16_t* customer = u"100";
  int32_t salType = 9;
  const char16_t* company = u"VR";
  int months = 1;  // the months the line covers from its first
};

TFundInfoList History(const std::vector<Payment>& payments) {
  TFundInfoList list;
  for (const Payment& p : payments) {
    auto entry = std::make_unique<TFundInfo>();
    entry->Amount = p.amount;
    entry->DateFrom = MonthStart(p.back);
    // A line of several months ends later than it starts: with `back` 0 and `months` 2 the end is
    // MonthEnd(-1), so the line runs from 1 June to 31 July 2024.
    entry->DateTo = MonthEnd(p.back - p.months + 1);
    entry->FundCode = p.fund;
    entry->Customer = p.customer;
    entry->SALType = p.salType;
    entry->MembershipCompany = p.company;
    list.AddFundInfo(std::move(entry));
  }
  // Payments may be given in any order; the period test below hands them over unsorted and relies
  // on this call.
  list.Sort();
  return list;
}

class FundInfoList : public ::testing::Test {
 protected:
  // The half day puts the clock at noon. Every `back` is counted from June 2024, so the pinned
  // month and the constant in MonthStart and MonthEnd have to change together.
  test_support::PinnedClock clock{EncodeDate(2024, 6, 15) + 0.5};
};

TEST_F(FundInfoList, MembershipRulesCountMonthsBackFromThisMonth) {
  struct Case {
    const char* name;
    std::vector<Payment> payments;
    // The months needed without a break, the months needed in all, and the grace, that is how many
    // missing months are forgiven.
    int32_t inSequence, total, variation;
    double minPerMonth;
    bool active;
    const char16_t* company = u"";
    const char16_t* fund = u"F1";
    int32_t fundType = 9;
    const char16_t* exceptions = u"";
    int32_t periodFrom = 0;
  };
  // April to June, which includes the current month; the next list is March to May, so it is one
  // month short at the near end.
  const std::vector<Payment> lastThree = {{2, 500}, {1, 500}, {0, 500}};
  const std::vector<Payment> currentMissing = {{3, 500}, {2, 500}, {1, 500}};
  // Most cases come in pairs that differ in one thing. March, May and June fail a sequence of
  // three with grace 0 and pass with grace 1. In the excepted employer's pair the June payment
  // goes to F2 from customer 500: SAL type 8 satisfies fund type 9, type 4 does not, and the
  // blanks in front of 500 make no difference.
  const Case cases[] = {
      {"each of the last three months", lastThree, 3, 3, 0, 0, true},
      {"the current month missing", currentMissing, 3, 3, 0, 0, false},
      {"the current month missing within the grace", currentMissing, 3, 3, 1, 0, true},
      {"a negative grace counts as none", currentMissing, 3, 3, -1, 0, false},
      {"a negative grace ends with a line that runs past this month",
       {{1, 500}, {0, 500, u"F1", u"100", 9, u"VR", 2}},
       2,
       2,
       -1,
       0,
       true},
      {"a gap breaks the sequence", {{3, 500}, {1, 500}, {0, 500}}, 3, 3, 0, 0, false},
      {"a gap within the grace", {{3, 500}, {1, 500}, {0, 500}}, 3, 3, 1, 0, true},
      {"a second line of a month neither counts nor breaks",
       {{2, 500}, {1, 500}, {0, 500}, {0, 300}},
       3,
       3,
       0,
       0,
       true},
      {"a month paid twice is one month", {{1, 500}, {0, 500}, {0, 300}}, 3, 3, 0, 0, false},
      {"a month below the least amount does not count",
       {{2, 500}, {1, 500}, {0, 50}},
       3,
       3,
       0,
       100,
       false},
      {"a negative amount counts", {{2, 500}, {1, 500}, {0, -50}}, 3, 3, 0, 100, true},
      {"a zero amount does not count", {{2, 500}, {1, 500}, {0, 0}}, 3, 3, 0, 0, false},
      {"another membership company's payments", lastThree, 3, 3, 0, 0, false, u"EF"},
      {"the member's own membership company", lastThree, 1, 3, 0, 0, true, u"vr"},
      {"another fund's payments", lastThree, 3, 3, 0, 0, false, u"", u"F2"},
      {"a fund selection", lastThree, 3, 3, 0, 0, true, u"", u"F0..F5"},
      {"months paid in total without a sequence", {{4, 500}, {2, 500}, {0, 500}}, 1, 3, 0, 0, true},
      {"payments before the period start", lastThree, 3, 3, 0, 0, false, u"", u"F1", 9, u"",
       MonthStart(1)},
      {"an excepted employer's other fund, with a payment of the fund type",
       {{2, 500, u"F1", u"100", 1}, {1, 500, u"F1", u"100", 1}, {0, 500, u"F2", u"  500", 8}},
       3,
       3,
       0,
       0,
       true,
       u"",
       u"F1",
       9,
       u"500"},
      {"an excepted employer's other fund, without a payment of the fund type",
       {{2, 500, u"F1", u"100", 1}, {1, 500, u"F1", u"100", 1}, {0, 500, u"F2", u"500", 4}},
       3,
       3,
       0,
       0,
       false,
       u"",
       u"F1",
       9,
       u"500"},
      {"another employer's other fund",
       {{2, 500}, {1, 500}, {0, 500, u"F2", u"501", 9}},
       3,
       3,
       0,
       0,
       false,
       u"",
       u"F1",
       9,
       u"500"},
      {"no payments at all", {}, 0, 0, 0, 0, false},
      {"payments only after this month", {{-1, 500}}, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TFundInfoList list = History(c.payments);
    // With an empty history the answer is false even when zero months are asked for, so a
    // requirement of 0 is not met by default.
    EXPECT_EQ(list.ActiveInFund(c.company, c.fund, c.fundType, c.inSequence, c.total, c.variation,
                                c.periodFrom, 0, c.minPerMonth, c.exceptions),
              c.active);
  }
}

TEST_F(FundInfoList, KeepsItsMembershipCompaniesAndFundTypesAndTotalsAFundOverAPeriod) {
  const TFundInfoList list = History({{0, 100, u"F1", u"1", 8, u"VR"},
                                      {2, 50, u"F1", u"1", 1, u"EF"},
                                      {1, 20, u"F2", u"1", 1, u"VR"},
                                      {1, 30, u"F1", u"1", 4, u"VR"},
                                      {3, 1000, u"F1", u"1", 1, u"VR"}});
  // VR was added first and four times, yet it is listed once and after EF: the result is sorted
  // and free of duplicates.
  EXPECT_EQ(list.MembershipCompanyList(), (std::vector<String>{u"EF", u"VR"}));
  // The entries carry types 8, 1, 1, 4 and 1; type 8 is reported as 9.
  EXPECT_EQ(list.GetFundSALType(), (TSALTypeSet{1, 4, 9}));
  std::vector<int32_t> order;
  for (int32_t i = 0; i < list.Count(); ++i) order.push_back(list.GetFundInfo(i).DateTo);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  // By DateTo, then fund type: of the two May entries the type-1 one comes first.
  EXPECT_EQ(list.GetFundInfo(2).FundCode, u"F2");
  // April to June for F1 is 50 + 30 + 100 = 180. The 1000 of March lies before the period and the
  // 20 belongs to F2. The lower-case code shows that case is ignored, and the membership company
  // plays no part.
  EXPECT_DOUBLE_EQ(list.GetTotalAmount(u"f1", MonthStart(2), MonthEnd(0)), 180);
  // The period equals the May line's own first and last day, so both bounds are inclusive.
  EXPECT_DOUBLE_EQ(list.GetTotalAmount(u"F1", MonthStart(1), MonthEnd(1)), 30);
  EXPECT_DOUBLE_EQ(list.GetTotalAmount(u"F3", MonthStart(3), MonthEnd(0)), 0);
}

}  // namespace
}  // namespace brennic::test
