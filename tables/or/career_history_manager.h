// One member's career periods in memory, sorted by employer, workplace, work percentage, start
// and salary group: a new period fills what it lacks from its neighbours and ends where the next
// period or the member's posted dues remittances say, periods of the same employer, workplace,
// division and salary group that touch or overlap are merged, and every change is written back
// in one transaction.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "companydb/membership/member_history_managers.h"
#include "records/values/generated/value_objects.h"

namespace brennic {

class TTableORMemCareer;
class TTableORPostedJournalHead;
class TvqDatabase;
class TvqTable;

class TORMemberCareerHistoryTableManager : public TORMemberCareerHistoryManager {
 public:
  // Opens its own career tables and posted remittance tables on database.
  explicit TORMemberCareerHistoryTableManager(TvqDatabase& database);
  ~TORMemberCareerHistoryTableManager() override;
  TORMemberCareerHistoryTableManager(const TORMemberCareerHistoryTableManager&) = delete;
  TORMemberCareerHistoryTableManager& operator=(const TORMemberCareerHistoryTableManager&) = delete;

  bool NeedLoadingAndSaving(const String& member, const String& company, const String& workplace,
                            const String& jobTitleCode, int32_t dateFrom, int32_t dateTo,
                            double workPercentage, const String& membershipCompany,
                            const String& workPlaceDivision) override;
  // The deletions the two flags ask for run in one transaction with the load.
  void LoadData(const String& member, bool deleteIfDatesInMess, bool skipAdmin) override;
  // Through a record inserted in the main table and cancelled again in every case.
  void AddItem(const String& member, const String& company, const String& workplace,
               const String& salaryGroup, int32_t dateFrom, int32_t dateTo, double workPercentage,
               const String& membershipCompany, const String& workPlaceDivision) override;
  ORMemberCareerHistoryValueObject& AddItem(const ORMemberCareerHistoryObject& record) override;
  void DoExecute() override;
  // Also reopens the member's last period when it ended less than six months before today.
  int32_t SaveData() override;
  // Each repair is posted at once, outside any transaction.
  void FixWorkPlace(const String& member) override;

  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  ORMemberCareerHistoryValueObject& GetItem(int32_t index) const { return *fItems.at(index); }
  TCollectionState GetItemState(int32_t index) const;

 private:
  using Item = ORMemberCareerHistoryValueObject;
  TTableORMemCareer& Careers();
  TTableORMemCareer& Lookup();
  void FillFromNeighbours(Item& item);
  bool EndBeforeNextOfMember(Item& item);
  // The end the member's posted remittances give a period of the company; 0 without any.
  int32_t PostedRemittanceEnd(const String& member, const String& company, int32_t messageId);

  TvqDatabase& fDatabase;
  String fMember;
  TTableORMemCareer* fTableORMemCareer = nullptr;
  TTableORMemCareer* fTableORMemCareerLookup = nullptr;
  TTableORPostedJournalHead* fORPostedJournalHeadTable = nullptr;
  TvqTable* fORPostedJournalLineTable = nullptr;
  std::vector<std::unique_ptr<Item>> fItems;
};

}  // namespace brennic
