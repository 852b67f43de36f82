// The small CRM tables of the company folder: the campaigns, and the contact persons of
// prospects (CRCONTCT.DAT), kept by the prospect's right-justified number.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TTableCRCampaign : public TBoundTable<CRCampaignObject> {
 public:
  TTableCRCampaign();

 protected:
  String ClassName() const override { return u"_TTableCRCampaign"; }
};

class TTableCRContact : public TBoundTable<CRContactObject> {
 public:
  TTableCRContact();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCRContact"; }
};

}  // namespace brennic
