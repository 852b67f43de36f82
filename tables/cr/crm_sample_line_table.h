// The parties of CRM samples: CRSAMPLI.DAT in the company folder, one row per party (a CRM link
// type and its number, kept without leading blanks) with its grant and payment amounts. The
// party shows through one CRM person object, a workplace's customer through a second one with
// "Customer" names; the sample's code, description and campaign, a member's membership number
// and an application's missing attachments show in calculated fields. Linked to a sample head,
// the table shows that sample's lines and keeps its count.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ar_records.h"

namespace brennic {

class TCRMPerson;
class TTableCRSampleHead;
class TTableGeActionLogg;
class TTableORApplicationHead;
class TTableORMemberShip;

class TTableCRSampleLine : public TBoundTable<CRSampleLineObject> {
 public:
  TTableCRSampleLine();
  ~TTableCRSampleLine() override;

  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  TCRMPerson& CRMCustomer() const { return *fCRMCustomer; }
  // Follows the head's rows (the head's earlier after-scroll handler is replaced); null unlinks.
  void ActiveMaster(TTableCRSampleHead* head);
  TTableCRSampleHead* Master() const { return fTableCRSampleHeadMaster; }
  void AfterMasterScroll();

  TvqField* Sample() const { return fSample; }
  TvqField* SampleDescription() const { return fSampleDescription; }
  TvqField* SampleCampaignId() const { return fSampleCampaignId; }
  TvqField* MemberShipNumber() const { return fMemberShipNumber; }
  TvqField* AppNeedAttachment(int number) const { return fAppNeedAttachment[number - 1]; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void InternalDelete() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableCRSampleLine"; }

 private:
  void LookupMembership();
  void LookupAttachments();

  std::unique_ptr<TCRMPerson> fCRMPerson;
  std::unique_ptr<TCRMPerson> fCRMCustomer;
  TTableGeActionLogg* fTableGeActionLogg = nullptr;
  TTableCRSampleHead* fmyTableCRSampleHead = nullptr;
  TTableORApplicationHead* fTableORApplicationHead = nullptr;
  TTableORMemberShip* fTableORMemberShip = nullptr;
  TTableCRSampleHead* fTableCRSampleHeadMaster = nullptr;
  TvqField* fSample = nullptr;
  TvqField* fSampleDescription = nullptr;
  TvqField* fSampleCampaignId = nullptr;
  TvqField* fMemberShipNumber = nullptr;
  TvqField* fAppNeedAttachment[4] = {};
};

}  // namespace brennic
