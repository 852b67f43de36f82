// The grant-rule manager over real rule, application and member files, with the dues payments
// coming from a stand-in journal utility: what a member may still be granted, judged with the
// clock and both control numbers pinned per case; the received payments with their expiry.
#include "tables/or/grant_rule_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/or_journal_utils.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "records/definitions/generated/or_records.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/fund_info_list.h"
#include "tables/or/grant_rule_tables.h"

namespace brennic::test {
namespace {

// A packed date keeps the year above bit 16, the month in the next eight bits and the day in the
// lowest eight. Comparing two of them as integers therefore compares the dates.
int32_t Day(int year, int month, int day) {
  return static_cast<int32_t>(PackDateRec(year, month, day));
}

// Numbers of the two control settings that Pin sets for a case.
constexpr int32_t kConfirmedOnly = 24775, kByPaymentDates = 24797;
constexpr char16_t kMember[] = u"M1";
constexpr char16_t kFund[] = u"F1";

// A posted dues payment of the member: one month of one fund.
struct DuesPayment {
  const char16_t* fund;
  int32_t month;  // its first day
  double amount;
};

// Monthly payments of amount to fund from the month of first to the month of last.
std::vector<DuesPayment> Monthly(const char16_t* fund, int32_t first, int32_t last, double amount) {
  // Both end months are included, and first and last may be any day of their month: 1 March to 1
  // April 2023 gives two payments.
  std::vector<DuesPayment> payments;
  for (uint32_t m = FirstDayOfMonthRec(static_cast<uint32_t>(first));
       m <= static_cast<uint32_t>(last); m = IncMonths(m, 1)) {
    payments.push_back({fund, static_cast<int32_t>(m), amount});
  }
  return payments;
}

// Answers the posted payment history from the payments of the case: every payment whose month
// overlaps the dates, of the listed funds (none listed: all).
class StandInDuesHistory : public TOrJournalUtils {
 public:
  // Keeps a reference to the caller's vector, which must outlive this object.
  explicit StandInDuesHistory(const std::vector<DuesPayment>& payments) : fPayments(payments) {}
  void Init(TvqDefaultDatabase&) override {}
  bool CheckORMembershipRules(const String&, const String&, int32_t, int32_t) override {
    return true;
  }
  // The whole string is compared with one fund code, so a request here names a single fund, or
  // with an empty string takes them all.
  std::unique_ptr<TFundInfoList> GetORPostedPaymentHistory(const String&, const String& funds,
                                                           int32_t dateFrom, int32_t dateTo,
                                                           const String&) override {
    auto list = std::make_unique<TFundInfoList>();
    for (const DuesPayment& p : fPayments) {
      const int32_t to = static_cast<int32_t>(LastDayOfMonthRec(static_cast<uint32_t>(p.month)));
      // A payment that merely touches the dates counts in full: June's payment of 1 to 30 June is
      // returned for a range that starts on 15 June.
      if (to < dateFrom || p.month > dateTo) continue;
      if (!funds.empty() && funds != p.fund) continue;
      auto info = std::make_unique<TFundInfo>();
      info->Amount = p.amount;
      info->DateFrom = p.month;
      info->DateTo = to;
      info->FundCode = p.fund;
      list->AddFundInfo(std::move(info));
    }
    list->Sort();
    return list;
  }

 private:
  // Refers to the fixture's own vector, so a case that assigns new payments changes what every
  // existing history answers.
  const std::vector<DuesPayment>& fPayments;
};

// A span of dates and what each paid month within it adds to an accumulated right.
struct Right {
  int32_t dateFrom, dateTo;
  double increasePerMonth;
};

// The defaults describe an unconditional amount rule over a rolling 12 months. The tests name just
// the fields that differ, and designated initializers must follow the order of declaration here.
struct RuleRow {
  int32_t ruleType = 0;
  double ruleValue = 0;
  int32_t intervalType = 1, interval = 12;
  int32_t dayFrom = 0, monthFrom = 0;
  bool accumulate = false;
  int32_t yearCount = 0;
  int32_t amountBase = 0;
  double ratio = 0;
  int32_t dateVariation = 0;
  int32_t conditionType = 0, ageFrom = 0, ageTo = 0;
  double paidFrom = 0, paidTo = 0;  // the dues a payment condition asks for
  const char16_t* paidFunds = u"";
  int32_t paidMonths = 0;
  const char16_t* rightFund = u"";
  double maxRight = 0;
  std::vector<Right> rights = {};
  bool missingHead = false;  // a line whose rule head is not there
};

// A date of 0 stands for no date. Which of the two dates and the application's date decides is
// part of what the cases check.
struct PaymentLine {
  double amount;
  int32_t paymentDate = 0, actualPaymentDate = 0;
  int32_t typeOfPayment = 0;
};

struct Application {
  int32_t date;
  std::vector<PaymentLine> lines;
  // Comes last so that a case can write a date and its lines and leave the status at 1.
  int32_t status = 1;
};

// The defaults are the complete answer for a grant without rules, so a case lists just what
// differs from it.
struct Expected {
  double availableAmount = 0;
  int32_t availableCount = 0;
  double ruleAmount = 0;
  int32_t ruleCount = 0;
  int32_t dateFrom = 0, dateTo = 0;
  bool hasRules = false, hasAmountRules = false, hasCountRules = false, conditionFailed = false;
};

// What is left of the right, what grants took from it, what the months added, and what the rule's
// plain allowance leaves in its period.
struct Accumulated {
  double status, used, accrued, withinPeriod;
};

class GrantRuleManager : public PlannedCompanyTest {
 public:
  GrantRuleManager()
      : PlannedCompanyTest({u"ORGRRUHE", u"ORGRRULI", u"ORGRRUAR", u"ORAPHEAD", u"ORAPLINE",
                            u"ORAPSUBL", u"ARCUST", u"ORMEMSHP", u"ORMEMCAH", u"DOFUNDS",
                            u"ORGRANT", u"GENUMBER", u"GEMEMO", u"GEMISC", u"GEFILELI", u"ORPJLINE",
                            u"ORPJHEAD", u"ORJHEAD", u"ORJLINE", u"ORJKLOG"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {
    // Each request gets a new history over the same vector, so dues assigned after this point are
    // still seen.
    database->SetOrJournalUtilsFactory(
        [this] { return std::make_unique<StandInDuesHistory>(payments); });
    InsertRowInto(tables::ARCustomerTable(*database),
                  {{u"Number", Variant::Str(kMember)}, {u"Name", Variant::Str(u"Anna")}});
  }

  // Sets the day and both control numbers together, so a case inherits none of them from the one
  // before. The packed date is taken apart into year, month and day, and the added half day puts
  // the clock at noon.
  void Pin(int32_t today, int32_t confirmedOnly, int32_t byPaymentDates) {
    const uint32_t d = static_cast<uint32_t>(today);
    clock.Set(EncodeDate(static_cast<uint16_t>(d >> 16), static_cast<uint16_t>((d >> 8) & 0xFF),
                         static_cast<uint16_t>(d & 0xFF)) +
              0.5);
    database->SetGeCtrlNumber(kConfirmedOnly, confirmedOnly);
    database->SetGeCtrlNumber(kByPaymentDates, byPaymentDates);
  }

  // The rule with its line for the grant (and its accumulated rights); its RecordId.
  int32_t AddRule(const String& grant, const RuleRow& r) {
    // A number for the missing-head case, where the line points at a rule that was not stored.
    // Otherwise the posted head's record id replaces it.
    int32_t headId = 9000 + ++missingHeads;
    if (!r.missingHead) {
      auto heads = database->Factory<TTableORGrantRuleHead>();
      heads->Insert();
      const ORGrantRuleHeadObject& h = *heads->Obj();
      h.RuleType()->SetAsInteger(r.ruleType);
      h.RuleValue()->SetAsFloat(r.ruleValue);
      h.IntervalType()->SetAsInteger(r.intervalType);
      h.Interval()->SetAsInteger(r.interval);
      h.DayFrom()->SetAsInteger(r.dayFrom);
      h.MonthFrom()->SetAsInteger(r.monthFrom);
      h.AccumulateRule()->SetAsBoolean(r.accumulate);
      h.AccumulateYearCount()->SetAsInteger(r.yearCount);
      h.AmountBase()->SetAsInteger(r.amountBase);
      h.AmountBaseRatio()->SetAsFloat(r.ratio);
      h.DateVariation()->SetAsInteger(r.dateVariation);
      h.ConditionType()->SetAsInteger(r.conditionType);
      h.MemberAgeMonthsFrom()->SetAsInteger(r.ageFrom);
      h.MemberAgeMonthsTo()->SetAsInteger(r.ageTo);
      h.ConditionFundAmountFrom()->SetAsFloat(r.paidFrom);
      h.ConditionFundAmountTo()->SetAsFloat(r.paidTo);
      h.ConditionFundID()->SetAsString(r.paidFunds);
      h.ConditionPaymentPeriod()->SetAsInteger(r.paidMonths);
      h.FundCodeForRightCalc()->SetAsString(r.rightFund);
      h.MaxAmountForRightCalc()->SetAsFloat(r.maxRight);
      heads->Post();
      headId = h.RecordId()->GetAsInteger();
    }
    auto lines = database->Factory<TTableORGrantRuleLine>();
    lines->Insert();
    lines->Obj()->HeadId()->SetAsInteger(headId);
    // The counter runs on through the whole test, so of two rules for one grant the one added
    // first has the lower sequence number. The case of equal availability depends on that order.
    lines->Obj()->SequenceNumber()->SetAsInteger(++ruleLines);
    lines->Obj()->FundCode()->SetAsString(kFund);
    lines->Obj()->Grant()->SetAsString(grant);
    lines->Post();
    auto rights = database->Factory<TTableORGrantRuleAccumulatedRight>();
    int32_t sequence = 0;
    // Rights belong to the head and are numbered from 1 for each rule.
    for (const Right& right : r.rights) {
      rights->Insert();
      const ORGrantRuleAccumulatedRightObject& a = *rights->Obj();
      a.HeadId()->SetAsInteger(headId);
      a.SequenceNumber()->SetAsInteger(++sequence);
      a.DateFrom()->SetAsDate(static_cast<uint32_t>(right.dateFrom));
      a.DateTo()->SetAsDate(static_cast<uint32_t>(right.dateTo));
      a.IncreasePerMonth()->SetAsFloat(right.increasePerMonth);
      rights->Post();
    }
    return headId;
  }

  // The application of the member for the grant with its payment lines; its RecordId.
  int32_t AddApplication(const String& grant, const Application& a) {
    auto heads = database->Factory<TTableORApplicationHead>();
    heads->Insert();
    const ORApplicationHeadObject& h = *heads->Obj();
    h.Member()->SetAsString(kMember);
    h.FundCode()->SetAsString(kFund);
    h.Grant()->SetAsString(grant);
    h.Status()->SetAsInteger(a.status);
    h.ApplicationDate()->SetAsDate(static_cast<uint32_t>(a.date));
    heads->Post();
    // The lines carry this number as their HeadId, so the head has to be posted before they are
    // inserted.
    const int32_t id = h.RecordId()->GetAsInteger();
    auto lines = database->Factory<TTableORApplicationLine>();
    int32_t sequence = 0;
    for (const PaymentLine& p : a.lines) {
      lines->Insert();
      const ORApplicationLineObject& l = *lines->Obj();
      l.HeadId()->SetAsInteger(id);
      l.SequenceNumber()->SetAsInteger(++sequence);
      // Member, fund and grant are repeated on each line, equal to those of its head.
      l.Member()->SetAsString(kMember);
      l.FundCode()->SetAsString(kFund);
      l.Grant()->SetAsString(grant);
      l.TypeOfPayment()->SetAsInteger(p.typeOfPayment);
      l.PaymentAmount()->SetAsFloat(p.amount);
      l.PaymentDate()->SetAsDate(static_cast<uint32_t>(p.paymentDate));
      l.ActualPaymentDate()->SetAsDate(static_cast<uint32_t>(p.actualPaymentDate));
      lines->Post();
    }
    return id;
  }

  // The cases of a test share one database and one member. A grant code of its own keeps the rules
  // and applications of one case out of the next.
  String NextGrant() { return u"C" + IntToStr(++grants); }

  test_support::PinnedClock clock;
  std::vector<DuesPayment> payments;
  int32_t missingHeads = 0, ruleLines = 0, grants = 0;
};

// Jun 2024 is the judging month of most cases: today and the compare date are 15 June 2024.
const int32_t kJudged = Day(2024, 6, 15);

// Interval type 1 counts the interval in months: 12 months back from 15 June 2024 start the period
// on 15 June 2023.
RuleRow Rolling(double value, int32_t months = 12) {
  return {.ruleValue = value, .intervalType = 1, .interval = months};
}
// Rule type 1 limits the number of grants instead of their amount, here over the default 12
// months.
RuleRow RollingCount(int32_t count) { return {.ruleType = 1, .ruleValue = double(count)}; }
// Rule type 2 starts its period from a fixed day and month, and interval type 2 counts in years.
// The expected period starts on 2 January, the day after the one given.
RuleRow YearlyFromJanuary(double value) {
  return {.ruleType = 2,
          .ruleValue = value,
          .intervalType = 2,
          .interval = 1,
          .dayFrom = 1,
          .monthFrom = 1};
}
RuleRow WithAccumulation(RuleRow rule, int32_t years) {
  rule.accumulate = true;
  rule.yearCount = years;
  return rule;
}
// Condition type 1 tests the length of membership in months.
RuleRow WithCondition(RuleRow rule, int32_t ageFrom, int32_t ageTo) {
  rule.conditionType = 1;
  rule.ageFrom = ageFrom;
  rule.ageTo = ageTo;
  return rule;
}
// Rolling 12 months of 100 000 capped by a right of the fund F9 earning increase a month in 2024.
RuleRow RightOf(double increase, double maximum) {
  // The plain allowance stays at 100 000, so the accumulated right is the tighter limit in these
  // cases. The dues have to be there for a month to count, but their amount does not enter: 300
  // paid still earns the full increase.
  RuleRow rule = Rolling(100000);
  rule.amountBase = 2;
  rule.rightFund = u"F9";
  rule.maxRight = maximum;
  rule.rights = {{Day(2024, 1, 1), Day(2024, 12, 31), increase}};
  return rule;
}
// The answer of one amount rule taken: by default a rolling year back from the judging day.
Expected AmountLeft(double available, double allowance, int32_t from = Day(2023, 6, 15),
                    int32_t to = kJudged) {
  return {.availableAmount = available,
          .ruleAmount = allowance,
          .dateFrom = from,
          .dateTo = to,
          .hasRules = true,
          .hasAmountRules = true};
}
// An application with one line whose payment date equals the application date, so it falls in the
// same period whichever date decides.
Application Paid(int32_t date, double amount, int32_t status = 1) {
  return {date, {{amount, date}}, status};
}

TEST_F(GrantRuleManager, WhatAMemberMayStillBeGrantedUnderTheGrantsRules) {
  // The cases are written by position. One that sets a late field, such as the excluded
  // application, has to spell out each field before it.
  struct Case {
    const char* name;
    std::vector<RuleRow> rules;
    std::vector<Application> applications;
    Expected expected;
    std::vector<DuesPayment> payments = {};
    std::optional<Accumulated> accumulated = std::nullopt;
    int32_t today = kJudged;
    int32_t confirmedOnly = 0, byPaymentDates = 1;
    int excludeApplication = -1;  // index into applications
  };
  // Two months of 500 in 2023. Having paid dues earns a whole further allowance and not the 1000
  // paid: the rule of 10 000 ends at 20 000, and the period's start moves back to 1 January 2023.
  // With the payment of March 2022 in front, the rolling rule's period starts on 1 January 2022.
  const std::vector<DuesPayment> paid2023 = Monthly(u"F1", Day(2023, 3, 1), Day(2023, 4, 1), 500);
  std::vector<DuesPayment> paid2022 = Monthly(u"F1", Day(2022, 3, 1), Day(2022, 3, 1), 500);
  paid2022.insert(paid2022.end(), paid2023.begin(), paid2023.end());
  // The rolling case counts 40 000 and 5000 and leaves 55 000 of 100 000; the payment of 14 June
  // 2023 is a day too early. The reversal gives 20 000 + 15 000 - 10 000 = 25 000 used and a count
  // of 2 - 1 = 1, leaving 25 000 and 2. For a right of 1000 a month, 2000 paid on 1 January use up
  // January's 1000, and February to May bring it to 4000, while the accrual sum still shows 5000.
  // With a maximum of 4500, four months add 1000 and the fifth adds 500.
  const std::vector<Case> cases = {
      {"a grant without rule lines", {}, {Paid(Day(2024, 6, 1), 1000)}, {}},
      {"a rolling rule of 12 months covers both days a year apart",
       {Rolling(100000)},
       {Paid(Day(2023, 6, 14), 10000), Paid(Day(2023, 6, 15), 40000), Paid(Day(2024, 6, 15), 5000)},
       AmountLeft(55000, 100000)},
      {"a yearly fixed period starts the day after the anniversary and ends a year ahead",
       {YearlyFromJanuary(50000)},
       {Paid(Day(2024, 1, 1), 7000), Paid(Day(2024, 1, 2), 20000)},
       AmountLeft(30000, 50000, Day(2024, 1, 2), Day(2025, 6, 15))},
      {"a fixed period from 29 February in a leap year",
       {{.ruleType = 2,
         .ruleValue = 100,
         .intervalType = 2,
         .interval = 1,
         .dayFrom = 29,
         .monthFrom = 2}},
       {},
       AmountLeft(100, 100, Day(2024, 3, 1), Day(2025, 6, 15))},
      {"accumulation adds 2023's payments to a fixed period and starts it on 1 January 2023",
       {WithAccumulation(YearlyFromJanuary(10000), 3)},
       {},
       AmountLeft(20000, 20000, Day(2023, 1, 1), Day(2025, 6, 15)),
       paid2023},
      {"a rolling rule starts its accumulation search with 2022",
       {WithAccumulation(Rolling(10000), 3)},
       {},
       AmountLeft(20000, 20000, Day(2022, 1, 1)),
       paid2022},
      {"of two amount rules the one leaving less sets the answer",
       {Rolling(60000), Rolling(40000, 6)},
       {Paid(Day(2024, 6, 1), 10000)},
       AmountLeft(30000, 40000, Day(2023, 12, 15))},
      {"on equal availability the earlier line's rule stays",
       {Rolling(40000), Rolling(40000, 6)},
       {Paid(Day(2024, 6, 1), 10000)},
       AmountLeft(30000, 40000)},
      {"a reversal lowers the used amount and the used count",
       {Rolling(50000), RollingCount(3)},
       {{Day(2024, 5, 1), {{20000, Day(2024, 5, 1)}, {15000, Day(2024, 5, 2)}}},
        Paid(Day(2024, 5, 3), -10000)},
       {.availableAmount = 25000,
        .availableCount = 2,
        .ruleAmount = 50000,
        .ruleCount = 3,
        .dateFrom = Day(2023, 6, 15),
        .dateTo = kJudged,
        .hasRules = true,
        .hasAmountRules = true,
        .hasCountRules = true}},
      {"used above the allowance leaves nothing, never less",
       {Rolling(10000), RollingCount(1)},
       {Paid(Day(2024, 5, 1), 9000), Paid(Day(2024, 5, 2), 6000)},
       {.availableAmount = 0,
        .availableCount = 0,
        .ruleAmount = 10000,
        .ruleCount = 1,
        .dateFrom = Day(2023, 6, 15),
        .dateTo = kJudged,
        .hasRules = true,
        .hasAmountRules = true,
        .hasCountRules = true}},
      {"by payment dates: a line paid after the period is out, one without dates counts today",
       {Rolling(100000)},
       {{Day(2023, 6, 1), {{10000}}}, {Day(2024, 4, 1), {{20000, 0, Day(2024, 6, 20)}}}},
       AmountLeft(90000, 100000)},
      {"by application dates: the application inside the period counts with all its lines",
       {Rolling(100000)},
       {{Day(2023, 6, 1), {{10000}}}, {Day(2024, 4, 1), {{20000, 0, Day(2024, 6, 20)}}}},
       AmountLeft(80000, 100000),
       {},
       std::nullopt,
       kJudged,
       0,
       0},
      {"applications in progress count while 24775 is 0",
       {Rolling(100000)},
       {Paid(Day(2024, 6, 1), 10000, 0), Paid(Day(2024, 6, 1), 1000, 2)},
       AmountLeft(90000, 100000)},
      {"applications in progress do not count while 24775 is 1",
       {Rolling(100000)},
       {Paid(Day(2024, 6, 1), 10000, 0), Paid(Day(2024, 6, 1), 1000, 5)},
       AmountLeft(99000, 100000),
       {},
       std::nullopt,
       kJudged,
       1},
      {"the excluded application is not counted",
       {Rolling(100000)},
       {Paid(Day(2024, 6, 1), 10000), Paid(Day(2024, 6, 2), 2000)},
       AmountLeft(98000, 100000),
       {},
       std::nullopt,
       kJudged,
       0,
       1,
       0},
      {"the last rule's condition fails and no conditioned rule passed",
       {Rolling(100000), WithCondition(Rolling(50000), 12, 999)},
       {},
       {.availableAmount = 100000,
        .ruleAmount = 100000,
        .dateFrom = Day(2023, 6, 15),
        .dateTo = kJudged,
        .hasRules = true,
        .hasAmountRules = true,
        .conditionFailed = true}},
      {"only a failing condition still has rules",
       {WithCondition(Rolling(50000), 12, 999)},
       {},
       {.hasRules = true, .conditionFailed = true}},
      {"an earlier conditioned rule passed",
       {WithCondition(Rolling(30000), 0, 999), WithCondition(Rolling(50000), 12, 999)},
       {},
       AmountLeft(30000, 30000)},
      {"an accumulated right of five paid months reaches its maximum",
       {RightOf(1000, 5000)},
       {},
       AmountLeft(5000, 100000),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 5, 1), 300),
       Accumulated{5000, 0, 5000, 100000}},
      {"a grant paid after the right is full is deducted at the next month step",
       {RightOf(1000, 5000)},
       {Paid(Day(2024, 6, 5), 2000)},
       AmountLeft(3000, 100000),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 5, 1), 300),
       Accumulated{3000, 2000, 5000, 98000}},
      {"a grant paid on a month's step day is deducted once",
       {RightOf(1000, 5000)},
       {Paid(Day(2024, 6, 1), 2000)},
       AmountLeft(3000, 100000),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 5, 1), 300),
       Accumulated{3000, 2000, 5000, 98000}},
      {"a grant paid on the first month's first day is deducted in the first month, once",
       {RightOf(1000, 5000)},
       {Paid(Day(2024, 1, 1), 2000)},
       AmountLeft(4000, 100000),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 5, 1), 300),
       Accumulated{4000, 2000, 5000, 98000}},
      {"the right grows again by a month's rate after the deduction",
       {RightOf(1000, 5000)},
       {Paid(Day(2024, 6, 5), 2000)},
       AmountLeft(4000, 100000, Day(2023, 9, 15), Day(2024, 9, 15)),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 8, 1), 300),
       Accumulated{4000, 2000, 6000, 98000},
       Day(2024, 9, 15)},
      {"a month reaching the maximum adds only what was missing to the accrual sum",
       {RightOf(1000, 4500)},
       {},
       AmountLeft(4500, 100000),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 5, 1), 300),
       Accumulated{4500, 0, 4500, 100000}},
      {"the accrual sum restarts for each accumulated-right rule",
       {RightOf(1000, 5000), RightOf(500, 5000)},
       {},
       AmountLeft(2500, 100000),
       Monthly(u"F9", Day(2024, 1, 1), Day(2024, 5, 1), 300),
       Accumulated{2500, 0, 2500, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String grant = NextGrant();
    for (const RuleRow& rule : c.rules) AddRule(grant, rule);
    std::vector<int32_t> applicationIds;
    for (const Application& a : c.applications) applicationIds.push_back(AddApplication(grant, a));
    payments = c.payments;
    Pin(c.today, c.confirmedOnly, c.byPaymentDates);
    // Built after the case's rows, dues and settings are in place, and new for each case, so
    // nothing it may hold stems from an earlier one.
    TORGrantRuleTableManager manager(*database);
    // The case names an application by its position, the manager by its record id; -1 excludes
    // none.
    const int32_t exclude = c.excludeApplication < 0 ? -1 : applicationIds[c.excludeApplication];
    const TGrantInfoData info =
        manager.GetGrantAvailableData(kMember, kFund, grant, c.today, exclude);
    const Expected& e = c.expected;
    EXPECT_EQ(info.AvailableAmount, e.availableAmount);
    EXPECT_EQ(info.AvailableCount, e.availableCount);
    EXPECT_EQ(info.RuleAmount, e.ruleAmount);
    EXPECT_EQ(info.RuleCount, e.ruleCount);
    EXPECT_EQ(info.RuleDateFrom, e.dateFrom);
    EXPECT_EQ(info.RuleDateTo, e.dateTo);
    EXPECT_EQ(info.HasRules, e.hasRules);
    EXPECT_EQ(info.HasAmountRules, e.hasAmountRules);
    EXPECT_EQ(info.HasCountRules, e.hasCountRules);
    EXPECT_EQ(info.ConditionFailed, e.conditionFailed);
    // These four fields are compared only in the cases of an accumulated right.
    if (c.accumulated) {
      EXPECT_EQ(info.AccumulatedStatus, c.accumulated->status);
      EXPECT_EQ(info.TotalAccumulatedUsedAmount, c.accumulated->used);
      EXPECT_EQ(info.TotalAccumulatedAmount, c.accumulated->accrued);
      EXPECT_EQ(info.AvailableAmountWithinPeriod, c.accumulated->withinPeriod);
    }
  }
}

TEST_F(GrantRuleManager, ARuleThatCannotBeEvaluatedRaisesItsPlainError) {
  struct Case {
    const char* name;
    RuleRow rule;
    int32_t judged;
    const char16_t* member;
    String expected;  // %d: the rule's RecordId
  };
  // The day is judged in the year it falls in: 29 February fails for 2025, while the same day is
  // accepted for 2024 in the cases above. The missing rule is named by the number its line
  // carries, as there is no head to take it from.
  const Case cases[] = {
      {"29 February in a common year",
       {.ruleType = 3,
        .ruleValue = 1,
        .intervalType = 2,
        .interval = 1,
        .dayFrom = 29,
        .monthFrom = 2},
       Day(2025, 6, 15),
       kMember,
       u"Grant rule with RecordID %d has an invalid date information"},
      {"a line whose rule is gone",
       {.missingHead = true},
       kJudged,
       kMember,
       u"Grant rule with RecordID %d not found"},
      {"a rule type the rules do not have",
       {.ruleType = 7},
       kJudged,
       kMember,
       u"No grant rule found for type 7"},
      {"a conditioned rule for a member the member file lacks", WithCondition(Rolling(100), 0, 999),
       kJudged, u"M9", u"member with number M9 not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String grant = NextGrant();
    // For the case without a head this is the unused number from AddRule, which is what the
    // message has to show.
    const int32_t id = AddRule(grant, c.rule);
    Pin(c.judged, 0, 1);
    TORGrantRuleTableManager manager(*database);
    String expected = c.expected;
    const size_t at = expected.find(u"%d");
    // Two of the messages name the type or the member instead and have no place for the id.
    if (at != String::npos) expected.replace(at, 2, IntToStr(id));
    EXPECT_EQ(ToUtf8(RaisedMessage(
                  [&] { manager.GetGrantAvailableData(c.member, kFund, grant, c.judged, -1); })),
              ToUtf8(expected));
    // The manager stays usable.
    EXPECT_FALSE(manager.GetGrantAvailableData(kMember, kFund, u"NONE", c.judged, -1).HasRules);
  }
}

// The share of the member's own dues (AmountBase 1, half of them) with two earlier grants,
// worked out by hand. Dues of 10 000 are paid each month from January 2022 to May 2024; the
// grant is judged on 15 June 2024, so the base period is 31 May 2023 to 31 May 2024.
//   Level 0: the last grant, 40 000 of 10 January 2024, ends its base period on 31 December
//     2023 (the cut). Dues since: January to May 2024, 50 000, half 25 000. Older dues of the
//     period: June 2023 to May 2024 is 120 000, half 60 000, less 25 000 = 35 000, which count
//     only as far as level 1 leaves them.
//   Level 1 (31 December 2022 to 31 December 2023, before 10 January 2024, less 40 000): the
//     grant of 55 000 of 10 March 2023 cuts at 28 February 2023. Since: March to December 2023,
//     100 000, half 50 000; older: 2023 whole 60 000 less 50 000 = 10 000, up to level 2.
//   Level 2 (28 February 2022 to 28 February 2023, before 10 March 2023, less 55 000): no grant;
//     March 2022 to February 2023 is 120 000, half 60 000, less 55 000 = 5 000.
//   Level 1: 50 000 + min(10 000, 5 000) - 40 000 = 15 000.
//   Level 0: 25 000 + min(35 000, 15 000) - 0 = 40 000.
TEST_F(GrantRuleManager, AShareOfTheMembersDuesLeavesWhatEarlierGrantsDidNotTake) {
  const String grant = NextGrant();
  // The rule's own value is 0, so the whole allowance has to come from the dues. The ratio of 50
  // takes half of them.
  RuleRow rule = Rolling(0);
  rule.amountBase = 1;
  rule.ratio = 50;
  AddRule(grant, rule);
  AddApplication(grant, Paid(Day(2023, 3, 10), 55000));
  AddApplication(grant, Paid(Day(2024, 1, 10), 40000));
  // Another grant of the fund that the rule does not cover is passed over.
  AddApplication(NextGrant(), Paid(Day(2024, 5, 10), 99000));
  // The dues start before March 2022, the first month that level 2 reaches, so no level runs short
  // of payments.
  payments = Monthly(u"F1", Day(2022, 1, 1), Day(2024, 5, 1), 10000);
  Pin(kJudged, 0, 1);
  TORGrantRuleTableManager manager(*database);
  const TGrantInfoData info = manager.GetGrantAvailableData(kMember, kFund, grant, kJudged, -1);
  EXPECT_EQ(info.AvailableAmount, 40000);
  // The rule amount shows the allowance after the earlier grants have been taken off, so it equals
  // what is available.
  EXPECT_EQ(info.RuleAmount, 40000);
  // The period ends with the last full month before the judging day and reaches back a year from
  // there.
  EXPECT_EQ(info.RuleDateFrom, Day(2023, 5, 31));
  EXPECT_EQ(info.RuleDateTo, Day(2024, 5, 31));
  EXPECT_TRUE(info.HasAmountRules);
}

TEST_F(GrantRuleManager, TheShareOfTheDuesReachesBackNoDeeperThanTheBound) {
  const String grant = NextGrant();
  RuleRow rule = Rolling(0);
  rule.amountBase = 1;
  AddRule(grant, rule);
  // Each grant's base period ends inside the year before the next one: every grant is a level.
  for (int month = 1; month <= 4; ++month) AddApplication(grant, Paid(Day(2024, month, 10), 100));
  payments = Monthly(u"F1", Day(2022, 1, 1), Day(2024, 5, 1), 1000);
  Pin(kJudged, 0, 1);
  // The second argument is the number of earlier grants the calculation may go back through. Four
  // grants fit a bound of 4, and with 3 the fourth raises the error.
  TORGrantRuleTableManager deepEnough(*database, 4);
  EXPECT_TRUE(deepEnough.GetGrantAvailableData(kMember, kFund, grant, kJudged, -1).HasRules);
  TORGrantRuleTableManager tooShallow(*database, 3);
  EXPECT_EQ(ToUtf8(RaisedMessage(
                [&] { tooShallow.GetGrantAvailableData(kMember, kFund, grant, kJudged, -1); })),
            "The fund-payment amount of member M1 reaches back through more than 3 earlier "
            "grants");
}

TEST_F(GrantRuleManager, AnAmountBaseOutsideItsValuesTakesTheShareOfTheDues) {
  const String grant = NextGrant();
  RuleRow rule = Rolling(0);
  rule.amountBase = 5;
  AddRule(grant, rule);
  // Twelve payments of 100, June 2023 to May 2024, fill the base period and give 1200. The ratio
  // was left at 0, and the dues count in full.
  payments = Monthly(u"F1", Day(2023, 6, 1), Day(2024, 5, 1), 100);
  Pin(kJudged, 0, 1);
  TORGrantRuleTableManager manager(*database);
  EXPECT_EQ(manager.GetGrantAvailableData(kMember, kFund, grant, kJudged, -1).AvailableAmount,
            1200);
}

TEST_F(GrantRuleManager, ReceivedPaymentsListTheirExpiryAndWhatIsLeft) {
  const String rolling = NextGrant();
  const int32_t ruleId = AddRule(rolling, Rolling(50000));
  // A second rule for the same grant, over 24 months. It would free the payment in June 2026 and
  // leave 60 000, so the first rule decides both the expiry and the amount in the list.
  AddRule(rolling, Rolling(80000, 24));
  const String lasting = NextGrant();
  AddRule(lasting, {.ruleValue = 10000, .intervalType = 2, .interval = 50});
  const int32_t application = AddApplication(rolling, Paid(Day(2024, 6, 5), 20000));
  AddApplication(lasting, Paid(Day(2024, 6, 6), 1000));
  Pin(kJudged, 0, 1);
  TORGrantRuleTableManager manager(*database);
  int32_t ruleRecordId = -1, ruleType = -1;
  // Without a rule for the grant the date is 0 and the record id goes from -1 to 0, while the rule
  // type ends as -1.
  EXPECT_EQ(manager.GetDateWhenRuleExpires(kFund, u"NONE", kJudged, ruleRecordId, ruleType), 0);
  EXPECT_EQ(ruleRecordId, 0);
  EXPECT_EQ(ruleType, -1);

  // The empty grant code lists the payments of all the fund's grants, here two.
  const std::vector<TUsedGrantData> list = manager.GetGrantUsedInfoList(kMember, kFund, u"");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ApplicationRecordId, application);
  EXPECT_EQ(list[0].PaymentAmount, 20000);
  EXPECT_EQ(list[0].PaymentDate, Day(2024, 6, 5));
  // The earliest expiry of the rolling rules wins.
  EXPECT_EQ(list[0].RuleAvailableDate, Day(2025, 6, 5));
  EXPECT_EQ(list[0].RuleRecordID, ruleId);
  EXPECT_EQ(list[0].RuleType, 0);
  // The 12-month rule leaves 50 000 - 20 000.
  EXPECT_EQ(list[0].AvailableAmount, 30000);
  // A rule running 50 years gives this number in place of a packed date. Its available amount is
  // still worked out: 10 000 - 1000 = 9000.
  EXPECT_EQ(list[1].RuleAvailableDate, -699999);
  EXPECT_EQ(list[1].AvailableAmount, 9000);
}

// Membership from 1 January 2021 to 30 April 2024 is 3 years and 3 or 4 months by the member
// file's count: 36 to 44 months take it in, 41 to 50 leave it out.
TEST_F(GrantRuleManager, TheLengthOfMembershipComesFromTheMembersPeriods) {
  // A second member is used because M1 has no membership period, which other tests count on.
  InsertRowInto(tables::ARCustomerTable(*database),
                {{u"Number", Variant::Str(u"M2")}, {u"Name", Variant::Str(u"Björn")}});
  InsertRowInto(tables::ORMemberShipTable(*database),
                {{u"Member", Variant::Str(u"M2")},
                 {u"DateFrom", Variant::Integer(Day(2021, 1, 1))},
                 {u"DateTo", Variant::Integer(Day(2024, 4, 30))},
                 {u"MembershipType", Variant::Integer(1)}});
  Pin(kJudged, 0, 1);
  const struct {
    int32_t from, to;
    bool fails;
  } cases[] = {{36, 44, false}, {41, 50, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const String grant = NextGrant();
    AddRule(grant, WithCondition(Rolling(100), c.from, c.to));
    TORGrantRuleTableManager manager(*database);
    const TGrantInfoData info = manager.GetGrantAvailableData(u"M2", kFund, grant, kJudged, -1);
    EXPECT_EQ(info.ConditionFailed, c.fails);
    // A rule whose condition fails is not evaluated, so the grant is left without an amount rule.
    EXPECT_EQ(info.HasAmountRules, !c.fails);
  }
}

// The dues condition sums the listed funds' payments over the last months; a month without a
// posted dues line of the member (this one, the one before) is taken as not yet remitted and
// moves the window a month back. The member pays F1 500 a month from January to June 2024, F2
// 300 in February and in April and F3 1000 in May; judged on 15 June 2024, three months back.
TEST_F(GrantRuleManager, ADuesConditionSumsTheListedFundsOverTheMonthsRemittedSoFar) {
  payments = Monthly(u"F1", Day(2024, 1, 1), Day(2024, 6, 1), 500);
  payments.push_back({u"F2", Day(2024, 2, 1), 300});
  payments.push_back({u"F2", Day(2024, 4, 1), 300});
  payments.push_back({u"F3", Day(2024, 5, 1), 1000});
  Pin(kJudged, 0, 1);
  TvqTable& lines = tables::ORPostedJournalLineTable(*database);
  int32_t sequence = 0;
  const auto remittedIn = [&](std::vector<int32_t> months) {
    // There is no Next in this loop: a delete brings up the following line, and the loop ends when
    // none is left.
    for (lines.First(); !lines.Eof();) lines.Delete();
    for (int32_t month : months) {
      // Adding 27 to the first of a month gives its 28th, a day that every month has. The sequence
      // number keeps rising over the cases, so no key is used twice.
      InsertRowInto(lines, {{u"HeadId", Variant::Integer(1)},
                            {u"SequenceNumber", Variant::Integer(++sequence)},
                            {u"Supporter", Variant::Str(kMember)},
                            {u"DateFrom", Variant::Integer(month)},
                            {u"DateTo", Variant::Integer(month + 27)}});
    }
  };
  const int32_t may = Day(2024, 5, 1), june = Day(2024, 6, 1);
  struct Case {
    const char* name;
    std::vector<int32_t> remitted;
    const char16_t* funds;
    double sum;  // what the condition sums
  };
  // April to June is F1 3 x 500 = 1500, and F2's 300 of April make it 1800. With June not remitted
  // the start moves back to March while June stays in: 4 x 500 + 300 = 2300. With neither month
  // remitted it moves to February: 5 x 500 + 2 x 300 = 3100.
  const Case cases[] = {
      {"both months remitted: April to June", {may, june}, u"F1", 1500},
      {"the codes of the list are trimmed", {may, june}, u" F1 , F2 ", 1800},
      {"the list ends at an empty code", {may, june}, u"F1,,F2", 1500},
      {"a fund outside the list is left out", {may, june}, u"F1,F3", 2500},
      {"June not remitted yet: March to June", {may}, u"F1,F2", 2300},
      {"neither month remitted: February to June", {}, u"F1,F2", 3100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    remittedIn(c.remitted);
    const struct {
      double from, to;
      // The three bounds fix the sum from both sides. For 1500, the range 1500 to 1500 passes as
      // both ends are included, a lower bound of 1501 fails, and so does an upper bound of 1499.
      bool fails;
    } bounds[] = {{c.sum, c.sum, false}, {c.sum + 1, 1e9, true}, {0, c.sum - 1, true}};
    for (const auto& b : bounds) {
      SCOPED_TRACE(b.from);
      RuleRow rule = Rolling(50000);
      rule.conditionType = 2;
      rule.paidFrom = b.from;
      rule.paidTo = b.to;
      rule.paidFunds = c.funds;
      rule.paidMonths = 3;
      const String grant = NextGrant();
      AddRule(grant, rule);
      TORGrantRuleTableManager manager(*database);
      const TGrantInfoData info = manager.GetGrantAvailableData(kMember, kFund, grant, kJudged, -1);
      EXPECT_EQ(info.ConditionFailed, b.fails);
      // With its one rule ruled out by the condition the grant has nothing available; otherwise
      // the full 50 000 are left, as no application was stored.
      EXPECT_EQ(info.AvailableAmount, b.fails ? 0 : 50000);
    }
  }
}

// Condition 3 asks for both the length of membership (the member has none) and the dues.
TEST_F(GrantRuleManager, AMembershipAndDuesConditionFailsWhenEitherFails) {
  // No posted dues line is inserted here, so the window reaches back to February and sums 5 x 500
  // = 2500. That meets a lower bound of 1000 but not one of 100 000.
  payments = Monthly(u"F1", Day(2024, 1, 1), Day(2024, 6, 1), 500);
  Pin(kJudged, 0, 1);
  const struct {
    int32_t ageFrom;
    double paidFrom;
    bool fails;
  } cases[] = {{0, 1000, false}, {12, 1000, true}, {0, 100000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ageFrom << " " << c.paidFrom);
    RuleRow rule = WithCondition(Rolling(50000), c.ageFrom, 999);
    // Set after WithCondition, which puts type 1 there along with the membership bounds.
    rule.conditionType = 3;
    rule.paidFrom = c.paidFrom;
    rule.paidTo = 1e9;
    rule.paidFunds = u"F1";
    rule.paidMonths = 3;
    const String grant = NextGrant();
    AddRule(grant, rule);
    TORGrantRuleTableManager manager(*database);
    EXPECT_EQ(manager.GetGrantAvailableData(kMember, kFund, grant, kJudged, -1).ConditionFailed,
              c.fails);
  }
}

TEST_F(GrantRuleManager, TheDatabaseHandsOutTheAccumulatedRightsTable) {
  EXPECT_TRUE(tables::ORGrantRuleAccumulatedRightTable(*database).Active());
}

// The expiry counts the rule's year from 29 February of the payment's year as the packed date
// stands, whether or not that year has the day; the member's list of payments answers with it.
TEST_F(GrantRuleManager, AFixedPeriodFrom29FebruaryExpiresAYearAfterThatDayOfThePaymentsYear) {
  const String grant = NextGrant();
  const int32_t id = AddRule(grant, {.ruleType = 2,
                                     .ruleValue = 1000,
                                     .intervalType = 2,
                                     .interval = 1,
                                     .dayFrom = 29,
                                     .monthFrom = 2});
  Pin(kJudged, 0, 1);
  TORGrantRuleTableManager manager(*database);
  // The payment's calendar year sets the start, even when the payment comes before that day: 10
  // January 2025 counts from 29 February 2025 and expires on 29 February 2026. Neither day exists,
  // which does no harm as the packed numbers are compared as integers.
  const struct {
    int32_t paid, expires;
  } cases[] = {{Day(2023, 6, 1), Day(2024, 2, 29)},
               {Day(2024, 6, 1), Day(2025, 2, 29)},
               {Day(2025, 1, 10), Day(2026, 2, 29)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paid);
    // Both start at 0, which is neither the expected type nor a value the call could leave
    // unnoticed.
    int32_t ruleRecordId = 0, ruleType = 0;
    EXPECT_EQ(manager.GetDateWhenRuleExpires(kFund, grant, c.paid, ruleRecordId, ruleType),
              c.expires);
    EXPECT_EQ(ruleRecordId, id);
    EXPECT_EQ(ruleType, 2);
  }

  AddApplication(grant, Paid(Day(2023, 6, 1), 100));
  // With fund and grant both empty the list covers all of the member's payments.
  const std::vector<TUsedGrantData> list = manager.GetGrantUsedInfoList(kMember, u"", u"");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].RuleAvailableDate, Day(2024, 2, 29));
  EXPECT_EQ(list[0].RuleRecordID, id);
  // Judged on 15 June 2024 the period runs from 1 March 2024: the 2023 payment is outside it.
  EXPECT_EQ(list[0].AvailableAmount, 1000);
}

}  // namespace
}  // namespace brennic::test
