// One member's membership periods in memory: loaded from the membership table, a new period put
// in its place by date, the list tidied (gaps closed, membership numbers carried forward,
// adjoining and overlapping periods merged, exactly the latest period left open) and only what
// changed written back in one transaction. Periods of membership type 3 are set apart: never
// opened, closed or merged.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "companydb/membership/member_history_managers.h"
#include "records/values/generated/value_objects.h"

namespace brennic {

class TTableORMemberShip;
class TvqDatabase;

class TORMembershipPeriodTableManager : public TORMembershipPeriodManager {
 public:
  // Opens its own membership table on database.
  explicit TORMembershipPeriodTableManager(TvqDatabase& database);
  ~TORMembershipPeriodTableManager() override;
  TORMembershipPeriodTableManager(const TORMembershipPeriodTableManager&) = delete;
  TORMembershipPeriodTableManager& operator=(const TORMembershipPeriodTableManager&) = delete;

  // Empties the list and adds the member's rows in date order.
  void LoadData(const String& member) override;
  // A new period of the values; every other value empty, so it is inserted on save.
  void AddItem(const String& member, int32_t dateFrom, int32_t dateTo, int32_t membershipType,
               const String& membershipCompany) override;
  ORMembershipPeriodValueObject& AddItem(const ORMembershipPeriodObject& record) override;
  void DoExecute() override;
  // In one transaction, from the last item to the first; the items keep their states.
  int32_t SaveData() override;

  int32_t Count() const { return static_cast<int32_t>(fItems.size()); }
  ORMembershipPeriodValueObject& GetItem(int32_t index) const { return *fItems.at(index); }
  TCollectionState GetItemState(int32_t index) const;
  const String& Member() const { return fMember; }

 private:
  ORMembershipPeriodValueObject& Insert(std::unique_ptr<ORMembershipPeriodValueObject> item);
  void CloseGaps();
  void FillMembershipNumbers();
  void MergePeriods();
  void OpenLatestPeriod();

  TvqDatabase& fDatabase;
  TTableORMemberShip* fTableORMembership = nullptr;
  String fMember;
  std::vector<std::unique_ptr<ORMembershipPeriodValueObject>> fItems;
};

}  // namespace brennic
