// The vendors with their rules (APVEND.DAT): a new row starts from the company's default record;
// a store fills BOffNumber and writes the row with its memo and quality notes in one transaction;
// a delete takes its contacts, memos, quality notes and file links with it in one transaction.
#pragma once

#include "tables/ap/vendor_lookup_table.h"

namespace brennic {

class TTableAPVendorBalance;
class TTableSOMisc;
class TValidationMessages;

class TTableAPVendor : public TTableAPVendorLookup {
 public:
  TTableAPVendor();
  ~TTableAPVendor() override;

  // The calculated fields; null until the first open builds the fields.
  TvqField* Memo() const { return fMemo; }
  TvqField* TheCity() const { return fTheCity; }
  TvqField* VendorBalanceAmount() const { return fVendorBalanceAmount; }
  TvqField* QualityField(int index) const { return fQuality[index]; }  // 0..7, the eight notes

  // Refused while the vendor has ledger transactions.
  bool CanDelete(String& errorText) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void InternalOpen() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableAPVendor"; }

 private:
  static constexpr int kQualityFieldCount = 8;
  bool OwnsTables() const;
  double BalanceOfVendor();
  void LookupQualityNotes();
  void StoreQualityNotes();
  void DeleteDependents();
  void ValidateCodesAndApprovers(TValidationMessages& messages);
  void ValidateAccountsAndDimensions(TValidationMessages& messages);

  TvqField* fTheCity = nullptr;
  TvqField* fVendorBalanceAmount = nullptr;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableAPVendorBalance* fApVendorBalanceTable = nullptr;
  // Open only while quality control is on.
  TTableSOMisc* fTableSOMisc = nullptr;
  TvqField* fMemo = nullptr;
  TvqField* fQuality[kQualityFieldCount] = {};
};

}  // namespace brennic
