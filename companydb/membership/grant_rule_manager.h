// The grant-rule manager of the member-organisation subsystem (TORGrantRuleManager) as the
// company database reaches it: what a member may still be granted of a fund's grant under the
// grant's rules, and the member's received grant payments with the date each stops counting.
// The database makes the table-reading manager (tables/or/grant_rule_manager.h) unless a
// factory is set (SetORGrantRuleManagerFactory). A manager only reads.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

// One received grant payment or application that a rule counted. Dates are packed.
struct TUsedGrantData {
  int32_t ApplicationDate = 0;
  double Amount = 0;
  int32_t ApplicationNumber = 0;
  int32_t ApplicationRecordId = 0;
  double ApplicationAmount = 0;
  double PaymentAmount = 0;
  double TotalAmount = 0;
  int32_t PaymentDate = 0;
  int32_t ActualPaymentDate = 0;
  String FundCode;
  String Grant;
  double AvailableAmount = 0;
  int32_t AvailableCount = 0;
  int32_t RuleAvailableDate = 0;
  int32_t RuleRecordID = 0;
  int32_t RuleType = 0;
};

// What the manager answers for one member, fund and grant. Dates are packed.
struct TGrantInfoData {
  double AvailableAmount = 0;
  int32_t AvailableCount = 0;
  double RuleAmount = 0;
  int32_t RuleCount = 0;
  int32_t RuleDateFrom = 0;
  int32_t RuleDateTo = 0;
  bool HasRules = false;
  bool HasAmountRules = false;
  bool HasCountRules = false;
  std::vector<TUsedGrantData> UsedGrantData;
  bool ConditionFailed = false;
  double AccumulatedStatus = 0;
  double TotalAccumulatedUsedAmount = 0;
  double TotalAccumulatedAmount = 0;
  double AvailableAmountWithinPeriod = 0;

  void MergeUsedGrantData(const std::vector<TUsedGrantData>& used) {
    UsedGrantData.insert(UsedGrantData.end(), used.begin(), used.end());
  }
};

class TORGrantRuleManager {
 public:
  virtual ~TORGrantRuleManager() = default;
  // excludeApplicationRecordID: the application head left out of the counts, -1 for none.
  virtual TGrantInfoData GetGrantAvailableData(const String& member, const String& fund,
                                               const String& grant, int32_t compareDate,
                                               int32_t excludeApplicationRecordID) = 0;
  // What the member received of one fund's grant within dateFrom..dateTo: AvailableAmount is
  // the amount, AvailableCount the number of payments (a reversal counts -1), UsedGrantData the
  // counted applications; every other field stays zero.
  virtual TGrantInfoData GetGrantUsedInfo(const String& member, const String& fund,
                                          const String& grant, int32_t dateFrom, int32_t dateTo,
                                          int32_t excludeApplicationRecordID) = 0;
  // Every counted grant payment of the member (empty: every member), of the fund and grant when
  // given, with its expiry and what is still available; -699999 as RuleAvailableDate: never.
  virtual std::vector<TUsedGrantData> GetGrantUsedInfoList(const String& member, const String& fund,
                                                           const String& grant) = 0;
  // The date on which a grant paid at compareDate stops counting against the grant's rules, 0
  // when it has no rule of type 0 to 3; the rule that sets it goes to ruleRecordId and ruleType
  // (ruleType is left alone when no rule does).
  virtual int32_t GetDateWhenRuleExpires(const String& fund, const String& grant,
                                         int32_t compareDate, int32_t& ruleRecordId,
                                         int32_t& ruleType) = 0;
};

}  // namespace brennic
