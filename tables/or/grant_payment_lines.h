// The single payments of a grant payment batch, open (ORGRPALI.DAT) and posted (ORGRPPAL.DAT),
// index 0 = HeadId, SequenceNumber. Each pays one application line (ApplicationLineId); its
// Status (1 in error, 3 paid, 4 booked) is counted on the head, which derives its BatchStatus.
//
// An insert, a delete and a status change of a line linked to its head change the head in the
// same transaction as the line, so a failing head post leaves the line as it was. Lines of the
// posted file, and lines with no linked head, are stored alone (a delete still needs the head).
//
// Ownership: the linked head is not owned; the own application tables and the CRM person are.
#pragma once

#include <memory>

#include "records/base/registered_detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/grant_payment_tables.h"

namespace brennic {

class TCRMPerson;
class TTableORApplicationHead;
class TTableORApplicationLineLookup;

class TTableORGrantPaymentLine : public TBoundTable<ORGrantPaymentLineObject> {
 public:
  TTableORGrantPaymentLine();
  ~TTableORGrantPaymentLine() override;

  // Follows head from now on (null: none); the same head again changes nothing.
  void LinkMaster(TTableORGrantPaymentHead* head) { fHeadLink.Link(head); }
  TTableORGrantPaymentHead* Master() const { return fHeadLink.Master(); }
  // Ranges the lines on the linked head and goes to the first.
  void AfterMasterScroll(TvqTable& dataSet);
  // Moves delta of a line from oldStatus's counter to newStatus's on the linked head, and the
  // batch status after them; the head is in edit state.
  void UpdateHeadCounters(int32_t oldStatus, int32_t newStatus, int32_t delta);
  void OpenApplicationTables();
  using TvqTable::CanDelete;
  // A paid line stays.
  bool CanDelete(String& errorText) override;

  TvqField* VoucherTag() const { return fVoucherTag; }
  TvqField* GrantDescription() const { return fGrantDescription; }
  TvqField* FundDescription() const { return fFundDescription; }
  TvqField* TaxPeriod() const { return fTaxPeriod; }
  TvqField* Tax() const { return fTax; }
  TvqField* ConfirmedApAmount() const { return fConfirmedApAmount; }
  TCRMPerson* CRMPerson() const { return fCRMPerson.get(); }

 protected:
  explicit TTableORGrantPaymentLine(int32_t tableId);
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORGrantPaymentLine"; }

 private:
  void LookupTaxPeriod();
  void PostCountedOn(TTableORGrantPaymentHead& head, bool inserting, int32_t oldStatus);

  TRegisteredDetailLink<TTableORGrantPaymentHead, TTableORGrantPaymentLine, &TTableORGrantPaymentHead::LinkLineDetail> fHeadLink{
      *this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
  std::unique_ptr<TCRMPerson> fCRMPerson;
  TTableORApplicationHead* fApplicationHeads = nullptr;
  TTableORApplicationLineLookup* fApplicationLines = nullptr;
  TvqField* fVoucherTag = nullptr;
  TvqField* fGrantDescription = nullptr;
  TvqField* fFundDescription = nullptr;
  TvqField* fTaxPeriod = nullptr;
  TvqField* fTax = nullptr;
  TvqField* fConfirmedApAmount = nullptr;
};

// The posted payments: the open line's rules on ORGRPPAL.DAT, with the member's membership
// company at the time of the application.
class TTableORGrantPostedPaymentLine : public TTableORGrantPaymentLine {
 public:
  TTableORGrantPostedPaymentLine();
  TvqField* MemberShip() const { return fMemberShip; }

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORGrantPostedPaymentLine"; }

 private:
  TvqField* fMemberShip = nullptr;
};

}  // namespace brennic
