// CRM prospects: CRPROSP.DAT in the company folder, index 1 on IdNumber (the party's national
// id, right-justified). A stored prospect is mirrored into the person register in the same
// transaction; a number a customer holds is refused (10034) before anything is written. A delete
// takes the prospect's memos, file links, activity links, attribute links, sample lines and
// member-group links with it, in one transaction on the table's own database.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableCRProspect : public TBoundTable<CRProspectObject> {
 public:
  TTableCRProspect();
  // Calculated: the zip code's place name.
  TvqField* TheCity() const { return fTheCity; }
  // True while the person register writes the prospect itself: the post mirrors nothing back.
  bool LinkToGeperson = false;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableCRProspect"; }

 private:
  // A firm's id (day part raised by 40) makes the prospect a firm.
  void GenderFromSSNumber();

  TvqField* fTheCity = nullptr;
};

}  // namespace brennic
