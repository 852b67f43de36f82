// CRM attributes of the company folder: the heads (CRATTRHE.DAT, one row per attribute and its
// value type) and their possible values (CRATTRLI.DAT, one row per value, numbered per head).
// A value or link table linked to a head follows it; a head deletes its values and links with
// itself, a value the links that chose it.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/cr/crm_attribute_master_link.h"

namespace brennic {

class TTableCRAttributeLine;
class TTableCRAttributeLink;

class TTableCRAttributeHead : public TBoundTable<CRAttributeHeadObject> {
 public:
  TTableCRAttributeHead();
  // The linked details stop following this head.
  ~TTableCRAttributeHead() override;
  // Called by the details' LinkMaster; null forgets.
  void SetLineDetail(TTableCRAttributeLine* line) { fTableCRAttributeLine = line; }
  void SetLinkDetail(TTableCRAttributeLink* link) { fTableCRAttributeLink = link; }
  TTableCRAttributeLine* LineDetail() const { return fTableCRAttributeLine; }
  TTableCRAttributeLink* LinkDetail() const { return fTableCRAttributeLink; }

 protected:
  void DoOnNewRecord() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableCRAttributeHead"; }

 private:
  void DeleteValues(int32_t headId);
  void DeleteLinks(int32_t headId);

  TTableCRAttributeLine* fTableCRAttributeLine = nullptr;
  TTableCRAttributeLink* fTableCRAttributeLink = nullptr;
  TTableCRAttributeLine* fOwnLines = nullptr;
  TTableCRAttributeLink* fOwnLinks = nullptr;
  bool fMasterInEditMode = false;
  bool fInLinePost = false;
};

class TTableCRAttributeLine : public TBoundTable<CRAttributeLineObject> {
 public:
  // PERSISTENT: the value types of AttributeTypeInput.
  static constexpr int32_t kText = 0, kWholeNumber = 1, kNumber = 2, kDate = 3;

  TTableCRAttributeLine();
  ~TTableCRAttributeLine() override;
  TvqField* Attribute() const { return fAttribute; }
  TvqField* Value() const { return fValue; }

  // Follows the head's rows; null unlinks.
  void LinkMaster(TTableCRAttributeHead* head);
  // The values of the linked head, then the head's previous handler (dataSet null: only the
  // range).
  void AfterMasterScroll(TvqTable* dataSet);
  // The linked head, or an own one on this value's head.
  TTableCRAttributeHead& MasterHead();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableCRAttributeLine"; }

 private:
  TvqField* ValueField(int32_t type) const;

  TCRAttributeMasterLink fMaster{*this};
  TTableCRAttributeLink* fTableCRAttributeLink = nullptr;
  TvqField* fAttribute = nullptr;
  TvqField* fValue = nullptr;
};

}  // namespace brennic
