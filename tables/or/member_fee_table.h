// The members' fee agreements (ORMEMFEE): what is charged, to whom and how, under which fee head
// and batch key. A fee row also shows sixteen fields of its member's customer row, which its post
// writes back, and a memo page. The payment card's number is stored as the data needs it; it is
// never written to a log or a message text: texts for a user take the masked form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/or_records.h"

namespace brennic {

class TCRMPerson;
class TTableARCustomer;
class TTableGePersonLink;
class TTableORMemberFeeTrans;

class TTableORMemberFee : public TBoundTable<ORMemberFeeObject> {
 public:
  // PERSISTENT: who pays the fee (PayerType).
  static constexpr int32_t kPayerCustomer = 1, kPayerRelative = 8, kPayerMember = 11;
  static constexpr size_t kLinkFieldCount = 16;
  // PERSISTENT: the memo page of a fee row (its MiscId; page 0).
  static constexpr int32_t kMemoKind = 100;

  TTableORMemberFee();
  ~TTableORMemberFee() override;

  // Leaves the blocked-customer rules out of the check.
  bool SkipBlockedValidate = false;

  // A fee-head run: the rows belong to customers of the fee head, whose defaults a new row gets.
  // Empty: the rows belong to members.
  const String& RunnedFromORFeeHeadNumber() const { return fRunnedFromORFeeHeadNumber; }
  void SetRunnedFromORFeeHeadNumber(const String& number);

  // The batch key the fee transactions carry, stored as its digits; 0 for none.
  int32_t BatchKey() const;

  // The stored card number as it is; for the payment services only.
  String CreditCardNumber() const;
  void SetCreditCardNumber(const String& number);
  // Every character but the last four masked; writing back the masked form changes nothing.
  String MaskedCreditCardNumber() const;
  void SetMaskedCreditCardNumber(const String& text);

  // The agreement of the batch key whose member is the number, either with or without its
  // leading spaces; the cursor stays on it when found.
  bool FindRecord(int32_t batchKey, const String& member);

  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // An agreement with fee transactions stays.
  bool CanDelete(String& errorText) override;

  // The customer-row fields: shown and kept only while switched on.
  bool ArLinkFieldsActive() const { return fArLinkFieldsActive; }
  void SetArLinkFieldsActive(bool value);
  bool LinkFieldsModified() const;
  void RefreshLinkFields();
  void PostLinkFields();

  // The calculated fields; null until the first open builds the fields.
  TvqField* ItemDescription() const { return fItemDescription; }
  TvqField* FeeTypeDescription() const { return fFeeTypeDescription; }
  TvqField* FeeHeadDescription() const { return fFeeHeadDescription; }
  TvqField* Memo() const { return fMemo; }
  TvqField* DateLastInvoice() const { return fDateLastInvoice; }
  // In the order ARLinkName, ARLinkAddress1 ... ARLinkUrl.
  TvqField* ARLinkField(size_t index) const { return fARLinks[index]; }
  TvqField* ARLinkName() const { return fARLinks[0]; }
  TvqField* ARLinkPhoneMobile() const { return fARLinks[11]; }
  TCRMPerson& CRMPerson() { return *fCRMPerson; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  // The customer row's edited fields, the fee row and its memo page: one transaction.
  void InternalPost() override;
  // The agreement's person-register links and the agreement: one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORMemberFee"; }

 private:
  void ApplyFeeHeadDefaults();
  void SetMemberViews(int32_t viewId);
  void CreateLinkCalcFields();
  void SetUpLinkFields();
  void FillMemberName();
  TTableARCustomer* FindMemberCustomer();
  void ClearLinkFieldsModified();

  std::unique_ptr<TCRMPerson> fCRMPerson;
  TTableGePersonLink* fTableGePersonLink = nullptr;
  TTableARCustomer* fTableARCustomer = nullptr;
  TTableORMemberFeeTrans* fTableORMemberFeeTrans = nullptr;
  String fRunnedFromORFeeHeadNumber;
  bool fArLinkFieldsActive = false;
  TvqField* fItemDescription = nullptr;
  TvqField* fFeeTypeDescription = nullptr;
  TvqField* fFeeHeadDescription = nullptr;
  TvqField* fMemo = nullptr;
  TvqField* fDateLastInvoice = nullptr;
  std::array<TvqField*, kLinkFieldCount> fARLinks{};
};

}  // namespace brennic
