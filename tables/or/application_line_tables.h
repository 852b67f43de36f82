// The lines of the grant applications (ORAPLINE.DAT in the company folder, index 0 = HeadId,
// SequenceNumber, index 1 = LineId): the read-only look-up class and the line class on the same
// file. A line is one scheduled payment; the lines of payment type 0 make up the head's
// TotalAmount, and booking or paying lines moves the head's status (fully or partly paid,
// processed).
//
// Ownership: the linked head is not owned; the own head, grant, fund and look-up tables and the
// CRM person are.
#pragma once

#include <memory>

#include "records/base/registered_detail_link.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/application_head_table.h"

namespace brennic {

class TCRMPerson;
class TTableORGrant;
class TTableOrFund;

class TTableORApplicationLineLookup : public TBoundTable<ORApplicationLineObject> {
 public:
  TTableORApplicationLineLookup();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableORApplicationLineLookup"; }
};

class TTableORApplicationLine : public TTableORApplicationLineLookup {
 public:
  TTableORApplicationLine();
  ~TTableORApplicationLine() override;

  // Follows head from now on (null: none); the same head again changes nothing.
  void LinkMaster(TTableORApplicationHead* head) { fHeadLink.Link(head); }
  TTableORApplicationHead* Master() const { return fHeadLink.Master(); }
  // Ranges the lines on the linked head and goes to the first.
  void AfterMasterScroll(TvqTable& dataSet);
  // The linked head, else the own head table on the line's HeadId (raising when it is gone).
  TTableORApplicationHead& GetHead();
  // Fills FundName, GrantName and the head's fields on every row from now on.
  void ActiveHeadFields();
  void OpenHeadTable();
  void OpenGrantTable();
  void OpenFundTable();
  void OpenLineLookup();
  using TvqTable::CanDelete;
  // A paid line stays.
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

  // While set (the head copies its fields to the lines) a post leaves the head's total alone.
  bool DoNotUpdateHead = false;
  // While set the head's status does not follow the lines.
  bool InFixMode = false;
  TCRMPerson* CRMPerson() const { return fCRMPerson.get(); }
  // A field by name, calculated ones included; null when there is none.
  TvqField* Calc(const String& name) const;

 protected:
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  // A new line without a LineId takes one more than the highest, inside the post's transaction.
  void InternalPost() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORApplicationLine"; }

 private:
  void PaymentBookedChanged(TTableORApplicationHead& head, int32_t headId);
  void PaymentPaidChanged(TTableORApplicationHead& head, int32_t headId);
  void SetHeadStatus(TTableORApplicationHead& head, int32_t status);
  int32_t NextLineId();

  TRegisteredDetailLink<TTableORApplicationHead, TTableORApplicationLine, &TTableORApplicationHead::SetApplicationLineTable> fHeadLink{
      *this, [this](TvqTable& dataSet) { AfterMasterScroll(dataSet); }};
  std::unique_ptr<TCRMPerson> fCRMPerson;
  TTableORApplicationHead* fOwnHead = nullptr;
  TTableORGrant* fGrants = nullptr;
  TTableOrFund* fFunds = nullptr;
  TTableORApplicationLineLookup* fLineLookup = nullptr;
  bool fHeadFields = false;
};

}  // namespace brennic
