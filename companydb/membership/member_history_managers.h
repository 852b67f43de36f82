// The managers of a member's career rows and membership periods in the member-organisation
// subsystem (TORMemberCareerHistoryManager, TORMembershipPeriodManager) as the company database
// reaches them. The subsystem provides them through the database's factories; until it does,
// the first use raises "not built yet". Dates are packed.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TORMemberCareerHistoryManager {
 public:
  virtual ~TORMemberCareerHistoryManager() = default;
  // False when the member's current career row already covers the values.
  virtual bool NeedLoadingAndSaving(const String& member, const String& company,
                                    const String& workplace, const String& jobTitleCode,
                                    int32_t dateFrom, int32_t dateTo, double workPercentage,
                                    const String& membershipCompany,
                                    const String& workPlaceDivision) = 0;
  virtual void LoadData(const String& member, bool deleteIfDatesInMess, bool skipAdmin) = 0;
  virtual void AddItem(const String& member, const String& company, const String& workplace,
                       const String& salaryGroup, int32_t dateFrom, int32_t dateTo,
                       double workPercentage, const String& membershipCompany,
                       const String& workPlaceDivision) = 0;
  virtual void DoExecute() = 0;
  // The number of rows written, inserted or deleted.
  virtual int32_t SaveData() = 0;
};

class TORMembershipPeriodManager {
 public:
  virtual ~TORMembershipPeriodManager() = default;
  virtual void LoadData(const String& member) = 0;
  virtual void AddItem(const String& member, int32_t dateFrom, int32_t dateTo,
                       int32_t membershipType, const String& membershipCompany) = 0;
  virtual void DoExecute() = 0;
  virtual int32_t SaveData() = 0;
};

}  // namespace brennic
