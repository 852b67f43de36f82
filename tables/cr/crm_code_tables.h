// The small CRM tables of the company folder: campaigns and campaign types, CRM groups, the
// contact persons of prospects (kept by the prospect's right-justified number) and the old sales
// history (sales rows by customer and item). Their rules are field settings, the refusal of
// blank keys and, for contacts and sales history, look-ups in other tables.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableCRCampaign : public TBoundTable<CRCampaignObject> {
 public:
  TTableCRCampaign();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCRCampaign"; }
};

class TTableCRCampaignType : public TBoundTable<CRCampaignTypeObject> {
 public:
  TTableCRCampaignType();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableCRCampaignType"; }
};

class TTableCRGroup : public TBoundTable<CRGroupObject> {
 public:
  TTableCRGroup();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableCRGroup"; }
};

// A contact is refused for an unknown prospect, and a new one for a number the prospect's
// number already has among the customer contacts or the CRM contacts.
class TTableCRContact : public TBoundTable<CRContactObject> {
 public:
  TTableCRContact();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableCRContact"; }
};

class TTableCROldSalesHistory : public TBoundTable<CROldSalesHistoryObject> {
 public:
  TTableCROldSalesHistory();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableCROldSalesHistory"; }
};

}  // namespace brennic
