// The links that put a number into a sub-group of a member group (ORGRLINK.DAT in the company
// folder, index 0 = LineId, SequenceNumber). A new link takes its sequence number on index 0.
// The group type says what kind of number the links hold; the look-ups, validation and delete
// logging that follow from it come with the member-organisation module.
#pragma once

#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TTableORGrouplink : public TBoundTable<ORGroupLinkObject> {
 public:
  static constexpr uint8_t kMemberGroupType = 11;
  static constexpr uint8_t kNoGroupType = 255;

  TTableORGrouplink();

  void SetGroupType(uint8_t value) { fGroupType = value; }
  uint8_t GroupType() const { return fGroupType; }
  // When set, the next delete writes no action-log row; every delete clears it again.
  bool NOTLoggDelete = false;
  // Set while links go because the linked item or record is being deleted.
  bool fDeletingItem = false;

 protected:
  String ClassName() const override { return u"_TTableORGrouplink"; }
  void InternalDelete() override;
  void AssignProperties(TvqTable& aClone) override;

 private:
  uint8_t fGroupType = kMemberGroupType;
};

}  // namespace brennic
