// CRM attribute links: CRATLNK.DAT in the company folder, one row per party and chosen attribute
// value. The party is a CRM link type and its number, kept right-justified, and shows through a
// CRM person object with bare field names; the attribute and the value show in calculated
// fields read from own head and value tables. Linked to an attribute head, the table shows that
// head's links.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/cr/crm_attribute_master_link.h"

namespace brennic {

class TCRMPerson;
class TTableCRAttributeLine;

class TTableCRAttributeLink : public TBoundTable<CRAttributelinkObject> {
 public:
  TTableCRAttributeLink();
  ~TTableCRAttributeLink() override;

  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  // Follows the head's rows; null unlinks.
  void LinkMaster(TTableCRAttributeHead* head);
  // The links of the linked head, then the head's previous handler (dataSet null: only the
  // range).
  void AfterMasterScroll(TvqTable* dataSet);
  // The linked head, or an own one on this link's head.
  TTableCRAttributeHead& MasterHead();

  TvqField* Attribute() const { return fAttribute; }
  TvqField* AttributeDescription() const { return fAttributeDescription; }
  TvqField* AttributeIsActive() const { return fAttributeIsActive; }
  TvqField* AttributeAttributeTypeInput() const { return fAttributeTypeInput; }
  TvqField* AttributeAllowMultiSelection() const { return fAttributeAllowMultiSelection; }
  TvqField* AttributeValue() const { return fAttributeValue; }
  TvqField* AttributeValueDescription() const { return fAttributeValueDescription; }
  TvqField* AttributeLookupTable() const { return fAttributeLookupTable; }
  TvqField* AttributeLookupDescription() const { return fAttributeLookupDescription; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableCRAttributeLink"; }

 private:
  // The own head table on this link's head; null when that head is gone.
  TTableCRAttributeHead* LinkedHeadRow();
  // The own value table on this link's value; null when that value is gone.
  TTableCRAttributeLine* LinkedValueRow();
  void ShowValue(TTableCRAttributeLine& value, TTableCRAttributeHead* head);

  std::unique_ptr<TCRMPerson> fCRMPerson;
  TCRAttributeMasterLink fMaster{*this};
  TTableCRAttributeHead* fHeads = nullptr;
  TTableCRAttributeLine* fValues = nullptr;
  TvqField* fAttribute = nullptr;
  TvqField* fAttributeDescription = nullptr;
  TvqField* fAttributeIsActive = nullptr;
  TvqField* fAttributeTypeInput = nullptr;
  TvqField* fAttributeAllowMultiSelection = nullptr;
  TvqField* fAttributeValue = nullptr;
  TvqField* fAttributeValueDescription = nullptr;
  TvqField* fAttributeLookupTable = nullptr;
  TvqField* fAttributeLookupDescription = nullptr;
};

}  // namespace brennic
