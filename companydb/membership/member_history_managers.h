// The managers of a member's career rows and membership periods in the member-organisation
// subsystem (TORMemberCareerHistoryManager, TORMembershipPeriodManager) as the company database
// reaches them. The database makes the table-backed managers itself unless a factory is set.
// Dates are packed.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class ORMemberCareerHistoryObject;
class ORMembershipPeriodObject;
struct ORMemberCareerHistoryValueObject;
struct ORMembershipPeriodValueObject;

// What saving an item writes; read from its RecordModifier and RecordId.
enum TCollectionState { colsNone, colsEdit, colsInsert, colsDelete };

// An item marked changed has an empty RecordModifier, one marked deleted "-"; any other text is
// the modifier it was loaded with.
inline constexpr char16_t kItemDeletedMark[] = u"-";
inline TCollectionState CollectionStateOf(const String& recordModifier, int32_t recordId) {
  if (recordModifier == kItemDeletedMark) return recordId != 0 ? colsDelete : colsNone;
  if (!recordModifier.empty()) return colsNone;
  return recordId != 0 ? colsEdit : colsInsert;
}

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
  // A copy of the career record, adjusted and put in its sorted place; the record is not posted.
  virtual ORMemberCareerHistoryValueObject& AddItem(const ORMemberCareerHistoryObject& record) = 0;
  virtual void DoExecute() = 0;
  // The number of rows written, inserted or deleted.
  virtual int32_t SaveData() = 0;
  // Repairs the member's stored rows at once.
  virtual void FixWorkPlace(const String& member) = 0;
};

class TORMembershipPeriodManager {
 public:
  virtual ~TORMembershipPeriodManager() = default;
  virtual void LoadData(const String& member) = 0;
  virtual void AddItem(const String& member, int32_t dateFrom, int32_t dateTo,
                       int32_t membershipType, const String& membershipCompany) = 0;
  // A copy of the membership record in its place by date.
  virtual ORMembershipPeriodValueObject& AddItem(const ORMembershipPeriodObject& record) = 0;
  virtual void DoExecute() = 0;
  // The number of rows written or deleted.
  virtual int32_t SaveData() = 0;
};

}  // namespace brennic
