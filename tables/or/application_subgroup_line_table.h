// The sub-group lines of a grant application (ORAPSUBL.DAT, index 0 = HeadId, SequenceNumber):
// the application split over its sub-groups, each line a sub-group, a description and an amount.
// A new line on a linked table takes the application's record id and member.
//
// Ownership: the linked head is not owned.
#pragma once

#include "records/base/registered_detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/application_head_table.h"

namespace brennic {

class TTableORApplicationSubGroupLine : public TBoundTable<ORApplicationSubGroupLineObject> {
 public:
  TTableORApplicationSubGroupLine();
  // Follows head from now on (null: none); the same head again changes nothing.
  void LinkMaster(TTableORApplicationHead* head) { fHeadLink.Link(head); }
  TTableORApplicationHead* Master() const { return fHeadLink.Master(); }
  // Ranges the lines on the linked head and goes to the first.
  void AfterMasterScroll(TvqTable& dataSet);
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableORApplicationSubGroupLine"; }
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  // A changed sub-group fills an empty description with the sub-group's name.
  void DoFieldChange(TvqField& field) override;

 private:
  TRegisteredDetailLink<TTableORApplicationHead, TTableORApplicationSubGroupLine, &TTableORApplicationHead::SetApplicationSubGroupLineTable> fHeadLink{
      *this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
};

}  // namespace brennic
