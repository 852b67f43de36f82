// The links that put a number into a sub-group of a member group (ORGRLINK.DAT in the company
// folder, index 0 = LineId, SequenceNumber; 2 = HeadId, LineId, Member; 3 = HeadId, Member). A
// new link takes its sequence number on index 0. The group type says what kind of number the
// links hold: it decides the existence check, the look-up fields and which party's record a
// delete stamps. Every post and delete empties the company's member look-up cache, since the
// members' sub-group columns may change; a delete also logs the member's removal unless
// NOTLoggDelete is set (reset after every delete, failed or not).
//
// Ownership: the linked head is not owned; the look-up objects are; the private head and
// sub-group tables are made on first need and freed with the table unless its database is
// freeing its tables.
#pragma once

#include <cstdint>
#include <memory>

#include "records/base/registered_detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/group_head_table.h"

namespace brennic {

class TCRMPerson;
class TItemsGroupLookupClass;
class TItemsLookupClass;
class TMemberWorkplace;
class TTableORGroupline;

class TTableORGrouplink : public TBoundTable<ORGroupLinkObject> {
 public:
  static constexpr uint8_t kMemberGroupType = 11;
  static constexpr uint8_t kItemGroupType = 12;
  // No type: no look-up objects are bound.
  static constexpr uint8_t kNoGroupType = 255;

  TTableORGrouplink();
  ~TTableORGrouplink() override;

  void SetGroupType(uint8_t value);
  uint8_t GroupType() const { return fGroupType; }
  // Item groups instead of items as the numbers of a type-12 table; nothing for other types.
  void SetUpForGroupInput();

  // Follows head (ranged on its RecordId on every scroll); null unlinks this table alone.
  void LinkMaster(TTableORGrouphead* head) { fHeadLink.Link(head); }
  TTableORGrouphead* Master() const { return fHeadLink.Master(); }
  // Ranges the links on the linked head and goes to the first; nothing without a head.
  void AfterMasterScroll(TvqTable& dataSet);

  TItemsGroupLookupClass& ItemsGroup() { return *fItemsGroup; }
  TMemberWorkplace& MemberWorkplace() { return *fMemberWorkplace; }
  TCRMPerson& CRMPerson() { return *fCRMPerson; }

  // When set, the next delete writes no action-log row; every delete clears it again.
  bool NOTLoggDelete = false;
  // Set while links go because the linked item or record is being deleted.
  bool fDeletingItem = false;

  void Validate(StringList* warningMessage) override;

 protected:
  void DoAfterOpen() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void AssignProperties(TvqTable& aClone) override;
  String ClassName() const override { return u"_TTableORGrouplink"; }

 private:
  struct CalcFields;
  uint8_t StampGroupType();
  void StampLinkedParty();
  void LogRemoval();
  void LookUpHead();
  bool LookUpSubGroup();

  uint8_t fGroupType = kMemberGroupType;
  std::unique_ptr<TCRMPerson> fCRMPerson;
  std::unique_ptr<TItemsLookupClass> fItems;
  std::unique_ptr<TItemsGroupLookupClass> fItemsGroup;
  std::unique_ptr<TMemberWorkplace> fMemberWorkplace;
  std::unique_ptr<CalcFields> fCalc;
  TTableORGrouphead* fHeads = nullptr;
  TTableORGroupline* fSubGroups = nullptr;
  TRegisteredDetailLink<TTableORGrouphead, TTableORGrouplink, &TTableORGrouphead::LinkGroupLinks>
      fHeadLink{*this, [this](TvqTable& head) { AfterMasterScroll(head); }};
};

}  // namespace brennic
