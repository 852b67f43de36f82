// The heads of the member groups (ORGRHEAD.DAT in the company folder, index 0 = RecordId,
// index 1 = GroupType, Group). The group type says what kind of number the group's sub-groups
// hold and what the table shows. A head's delete takes its memo lines, its sub-groups with their
// links and memo lines, and the links of a linked link table with it, all or nothing; a sub-group
// used by a point-calculation rule stops it.
//
// Ownership: the linked sub-group and link tables are set by their own LinkMaster and are not
// owned; the head unlinks both when it is freed.
#pragma once

#include <cstdint>

#include "records/base/detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGroupline;
class TTableORGrouplink;

class TTableORGrouphead : public TBoundTable<ORGroupheadObject> {
 public:
  static constexpr uint8_t kMemberGroupType = 11;

  TTableORGrouphead();
  ~TTableORGrouphead() override;

  // Stores the type; on an open table also the display name and field states it gives.
  void SetGroupType(uint8_t value);
  uint8_t GroupType() const { return fGroupType; }

  // The hand-linked details follow the head through this list.
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  // Each stores (null: clears) the reference to the linked detail of its kind.
  void LinkSubGroups(TTableORGroupline* subGroups) { fSubGroups = subGroups; }
  void LinkGroupLinks(TTableORGrouplink* links) { fLinks = links; }
  TTableORGroupline* LinkedSubGroups() const { return fSubGroups; }
  TTableORGrouplink* LinkedGroupLinks() const { return fLinks; }

 protected:
  void DoAfterOpen() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORGrouphead"; }

 private:
  void DeleteSubGroups(int32_t headId);

  uint8_t fGroupType = kMemberGroupType;
  TTableORGroupline* fSubGroups = nullptr;
  TTableORGrouplink* fLinks = nullptr;
  TDetailLinks fDetailLinks{*this};
};

}  // namespace brennic
