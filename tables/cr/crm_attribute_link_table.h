// CRM attribute links: CRATLNK.DAT in the company folder, one row per party and chosen attribute
// value. The party is a CRM link type and its number, kept right-justified. Linked to an
// attribute head, the table shows that head's links.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/cr/crm_attribute_master_link.h"

namespace brennic {

class TTableCRAttributeLink : public TBoundTable<CRAttributelinkObject> {
 public:
  TTableCRAttributeLink();
  ~TTableCRAttributeLink() override;

  // Follows the head's rows; null unlinks.
  void LinkMaster(TTableCRAttributeHead* head);
  // The links of the linked head, then the head's previous handler (dataSet null: only the
  // range).
  void AfterMasterScroll(TvqTable* dataSet);
  // The linked head, or an own one on this link's head.
  TTableCRAttributeHead& MasterHead();

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableCRAttributeLink"; }

 private:
  TCRAttributeMasterLink fMaster{*this};
};

}  // namespace brennic
