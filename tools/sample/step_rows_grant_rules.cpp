// A grant rule of the sickness fund F6 (50 000 within a rolling year) over its grants G0 and G1,
// with an accumulated right's accrual row; a member with complete bank data and his application
// for G1 with one paid payment line of 30 000, so that the rule leaves him 20 000. No step
// converts them; the upgrade keeps their bytes.
#include "platform/datetime.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of their own, after the applications' 12401 on.
constexpr int32_t kGrantRule = 12501;
constexpr int32_t kGrantRuleApplication = 12502;
constexpr int32_t kGrantRuleMemberRow = 12501;
constexpr int32_t kGrantRuleMemberType = 2;  // a member only
// PERSISTENT: rule type 0 (amount per rolling period), interval type 1 (months), amount base 0
// (a fixed allowance); application status 5 "Greidd"; payment type 0, a grant payment.
constexpr int32_t kRollingAmount = 0, kMonths = 1, kFixedAllowance = 0;
constexpr int32_t kFullyPaid = 5, kGrantPaymentLine = 0;
const TDateTime kGrantRulesStamped = EncodeDate(2023, 10, 2) + 0.5;

SampleRecord GrantRuleStamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kGrantRulesStamped, u"Dóra", recordId);
}

}  // namespace

void AppendGrantRuleStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ORGRRUHE") {
    rows.push_back(GrantRuleStamped(u"ORGRRUHE", kGrantRule)
                       .Integer(u"RuleType", kRollingAmount)
                       .Float(u"RuleValue", kSampleGrantRuleAllowance)
                       .Integer(u"IntervalType", kMonths)
                       .Integer(u"Interval", 12)
                       .Integer(u"PeriodInDays", 360)
                       .Integer(u"AmountBase", kFixedAllowance)
                       .Text(u"FundCodeForRightCalc", kSampleGrantRuleFund)
                       .Float(u"MaxAmountForRightCalc", 20000)
                       .Bytes());
  } else if (tableName == u"ORGRRULI") {
    const char16_t* grants[] = {kSampleGrantRuleOtherGrant, kSampleGrantRuleGrant};
    for (int i = 0; i < 2; ++i) {
      rows.push_back(GrantRuleStamped(u"ORGRRULI")
                         .Integer(u"HeadId", kGrantRule)
                         .Integer(u"SequenceNumber", i + 1)
                         .Text(u"FundCode", kSampleGrantRuleFund)
                         .Text(u"Grant", grants[i])
                         .Bytes());
    }
  } else if (tableName == u"ORGRRUAR") {
    rows.push_back(GrantRuleStamped(u"ORGRRUAR")
                       .Integer(u"HeadId", kGrantRule)
                       .Integer(u"SequenceNumber", 1)
                       .Date(u"DateFrom", 2023, 1, 1)
                       .Date(u"DateTo", 2023, 12, 31)
                       .Float(u"IncreasePerMonth", 1000)
                       .Bytes());
  } else if (tableName == u"ARCUST") {
    rows.push_back(GrantRuleStamped(u"ARCUST", kGrantRuleMemberRow)
                       .Text(u"Number", Justified(kSampleGrantRuleMember))
                       .Text(u"Name", kSampleGrantRuleMemberName)
                       .Integer(u"RecType", kGrantRuleMemberType)
                       .Text(u"BankCode", u"0101")
                       .Text(u"BankAccGroup", u"26")
                       .Text(u"BankAccount", u"123456")
                       .Bytes());
  } else if (tableName == u"ORAPHEAD") {
    rows.push_back(GrantRuleStamped(u"ORAPHEAD", kGrantRuleApplication)
                       .Integer(u"LineCounter", 1)
                       .Text(u"Member", Justified(kSampleGrantRuleMember))
                       .Text(u"FundCode", kSampleGrantRuleFund)
                       .Text(u"Grant", kSampleGrantRuleGrant)
                       .Text(u"Description", u"Sjúkradagpeningar")
                       .Integer(u"ApplicationNumber", 2)
                       .Integer(u"Status", kFullyPaid)
                       .Date(u"ApplicationDate", 2023, 10, 2)
                       .Float(u"TotalAmount", kSampleGrantRulePaid)
                       .Float(u"ApplicationAmount", kSampleGrantRulePaid)
                       .Bytes());
  } else if (tableName == u"ORAPLINE") {
    rows.push_back(GrantRuleStamped(u"ORAPLINE")
                       .Integer(u"HeadId", kGrantRuleApplication)
                       .Integer(u"SequenceNumber", 1)
                       .Integer(u"LineId", 4)
                       .Text(u"Member", Justified(kSampleGrantRuleMember))
                       .Integer(u"TypeOfPayment", kGrantPaymentLine)
                       .Date(u"PaymentDate", 2023, 10, 16)
                       .Date(u"ActualPaymentDate", 2023, 10, 16)
                       .Float(u"PaymentAmount", kSampleGrantRulePaid)
                       .Flag(u"PaymentApproved", true)
                       .Flag(u"PaymentPaid", true)
                       .Text(u"FundCode", kSampleGrantRuleFund)
                       .Text(u"Grant", kSampleGrantRuleGrant)
                       .Bytes());
  }
}

}  // namespace brennic::sample
