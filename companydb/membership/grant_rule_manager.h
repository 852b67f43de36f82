// The grant-rule manager of the member-organisation subsystem (TORGrantRuleManager) as the
// company database reaches it: what a member may still be granted of a fund's grant under the
// grant's rules. The subsystem provides the manager through the database's factory
// (SetORGrantRuleManagerFactory); until it does, asking for one raises "not built yet".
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
};

}  // namespace brennic
