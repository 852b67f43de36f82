// The sub-groups of the member groups (ORGRLINE.DAT in the company folder, index 0 = HeadId,
// SequenceNumber, index 1 = LineId, index 2 = HeadId, SubGroup). A new sub-group takes its
// sequence number on index 0 and, left at 0, its LineId from the file's counter, so that one
// head can take several new sub-groups and links can name each.
//
// The counts of a sub-group's links are kept per LineId from the first time they are shown: a
// snapshot until SetRefreshCount (or switching the break-down on) clears it. A delete takes the
// sub-group's links and memo lines with it, all or nothing; a sub-group named by a
// point-calculation rule cannot be deleted.
//
// Ownership: the linked head is not owned. The private head, link and customer tables are made
// on first need and freed with the table unless its database is freeing its tables.
#pragma once

#include <cstdint>
#include <map>

#include "records/base/registered_detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/group_head_table.h"

namespace brennic {

class TTableORGrouplink;

// The counts of one sub-group's links, by the linked customer's state.
struct TCountObj {
  int32_t Count = 0;
  int32_t ActiveCount = 0;
  int32_t InactiveCount = 0;
  int32_t DeadCount = 0;
};

class TTableORGroupline : public TBoundTable<ORGrouplineObject> {
 public:
  static constexpr uint8_t kMemberGroupType = 11;
  static constexpr uint8_t kItemGroupType = 12;

  TTableORGroupline();
  ~TTableORGroupline() override;

  // Follows head (ranged on its RecordId on every scroll); null unlinks this table alone.
  void LinkMaster(TTableORGrouphead* head) { fHeadLink.Link(head); }
  TTableORGrouphead* Master() const { return fHeadLink.Master(); }
  // Ranges the table on the linked head and goes to its first row; nothing without a head.
  void AfterMasterScroll(TvqTable& dataSet);

  void SetGroupType(uint8_t value);
  uint8_t GroupType() const { return fGroupType; }
  // Off for group type 12 whatever is asked; switching it on clears the counts.
  void SetShowCountBreakDown(bool value);
  bool ShowCountBreakDown() const { return fShowCountBreakDown; }
  // Any value: the counts are computed again when next shown.
  void SetRefreshCount(bool value);
  // Index 1..4; any other raises error 10013.
  TvqField* GetFundCode(int32_t index) const;
  TvqField* GetFundPercent(int32_t index) const;

  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;
  using TvqTable::CanDelete;

 protected:
  void DoAfterOpen() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORGroupline"; }

 private:
  class TCountCustomers;
  void ApplyGroupTypeFields();
  void ShowBreakDownFields();
  // The head of the current row: the linked one, else the own head table positioned on HeadId.
  TTableORGrouphead& RowHead();
  const TCountObj& CountsOf(int32_t lineId);
  TTableORGrouplink& Links();

  uint8_t fGroupType = kMemberGroupType;
  bool fShowCountBreakDown = false;
  std::map<int32_t, TCountObj> fCountMap;
  TTableORGrouphead* fOwnHeads = nullptr;
  TTableORGrouplink* fLinks = nullptr;
  TCountCustomers* fCustomers = nullptr;
  TvqField* fGroup = nullptr;
  TvqField* fGroupDescription = nullptr;
  TvqField* fCount = nullptr;
  TvqField* fActiveCount = nullptr;
  TvqField* fInactiveCount = nullptr;
  TvqField* fDeadCount = nullptr;
  TRegisteredDetailLink<TTableORGrouphead, TTableORGroupline, &TTableORGrouphead::LinkSubGroups>
      fHeadLink{*this, [this](TvqTable& head) { AfterMasterScroll(head); }};
};

}  // namespace brennic
