// The customer-relations campaigns and attribute lines, in the company folder. Each binds its
// record definition; the rules come with the customer-relations module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class CRCampaignObject;
class CRAttributeLineObject;

class TTableCRCampaign : public TvqTable {
 public:
  TTableCRCampaign();
  CRCampaignObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCRCampaign"; }

 private:
  CRCampaignObject* fObj = nullptr;
};

class TTableCRAttributeLine : public TvqTable {
 public:
  TTableCRAttributeLine();
  CRAttributeLineObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableCRAttributeLine"; }

 private:
  CRAttributeLineObject* fObj = nullptr;
};

}  // namespace brennic
