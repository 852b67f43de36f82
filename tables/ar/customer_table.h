// The customers with their rules: ARCUST.DAT also holds the members' and the grant beneficiaries'
// rows, told apart by RecType. A new row starts from the company's default record; a store
// fills BOffNumber, refuses a blank number and a CRM prospect's number, and in one transaction
// renames the member fees, writes the memo, brings the linked persons and the quality notes in
// line and copies the row to the companies named for it; a delete takes the dependent rows with
// it in one transaction.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/variant.h"
#include "tables/ar/customer_lookup_table.h"

namespace brennic {

class TBDOCvqDataService;
class TPersonController;
class TTableARCustomerBalance;
class TTableGePerson;
class TTableGePersonLink;
class TTableORMemberFee;
class TTableSOMisc;

class TTableARCustomer : public TTableARCustomerLookup {
 public:
  // PERSISTENT: the kinds of row (value list TComboBox_CustomerRecType).
  static constexpr int32_t kCustomer = 0, kCustomerAndMember = 1, kMember = 2, kBeneficiary = 3;

  TTableARCustomer();
  ~TTableARCustomer() override;

  // The kind of the rows this object makes and names; set before the open.
  int32_t WorkingWithType = kCustomer;
  // Whether a number that exists as a CRM prospect is refused; a prospect's conversion turns it
  // off for one store, and every store turns it on again.
  bool CheckIfProspectExists = true;
  // Set by the member fees while they store a customer, so that it does not write them back;
  // every store clears it.
  bool UpdatingFromORMemberFee = false;
  // The register row whose store is writing to this customer, left alone when the persons are
  // brought in line; 0 otherwise.
  int32_t GePersonRecordId = 0;
  bool LinkToGeperson = false;
  bool DeadAreActive = false;
  // Only customers and customers-and-members while on (the table's system filter switch).
  bool FilterEmployer() const { return SystemFiltered(); }
  void SetFilterEmployer(bool value) { SetSystemFiltered(value); }

  // The calculated fields; null until the first open builds the fields.
  TvqField* Memo() const { return fMemo; }
  TvqField* ReminderMemo() const { return fReminderMemo; }
  TvqField* TheCity() const { return fTheCity; }
  TvqField* LastORDateTo() const { return fLastORDateTo; }
  TvqField* CustomerBalanceAmount() const { return fCustomerBalanceAmount; }
  TvqField* QualityField(int index) const { return fQuality[index]; }  // 0..7, the eight notes
  TvqField* WorkPlaceGroup() const { return fWorkPlaceGroup; }
  TvqField* ProfileIDSubmitInvoice() const { return fProfileSubmit; }
  TvqField* ProfileIDCorrectWithCredit() const { return fProfileCredit; }

  // Members (kinds 1 and 2) ask the member rules, every other kind the customer's transactions.
  bool CanDelete(String& errorText) override;
  // Every rule a row must pass before it is stored, all of them run (customer_validation.cpp).
  void Validate(StringList* warningMessage) override;

 protected:
  void DoAfterInsert() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableARCustomer"; }

 private:
  static constexpr int kQualityFieldCount = 8;
  struct StoredValues {
    String number, name;
    bool allowPhoneCall = false;
  };

  bool OwnsTables() const;
  void SetDisplayNameByKind();
  void HideFieldsBySwitches();
  double BalanceOfCustomer();
  void LookupLastSettlement();
  void LookupQualityNotes();
  void LookupProfiles();
  TTableARCustomerBalance& Balances();
  TTableORMemberFee& MemberFees();
  TTableGePerson& Persons();
  TTableGePersonLink& PersonLinks();
  TBDOCvqDataService& DataService();
  StoredValues ReadStored();
  void RenameMemberFees();
  void StoreQualityNotes(const std::vector<Variant>& values);
  void DeleteDependents();

  TvqField* fMemo = nullptr;
  TvqField* fReminderMemo = nullptr;
  TvqField* fTheCity = nullptr;
  TvqField* fLastORDateTo = nullptr;
  TvqField* fCustomerBalanceAmount = nullptr;
  TvqField* fQuality[kQualityFieldCount] = {};
  TvqField* fWorkPlaceGroup = nullptr;
  TvqField* fProfileSubmit = nullptr;
  TvqField* fProfileCredit = nullptr;
  bool fSystemFilterAdded = false;
  // Opened on first use; freed with this table unless its database is freeing its tables.
  TTableARCustomerBalance* fBalances = nullptr;
  TTableORMemberFee* fMemberFees = nullptr;
  TTableGePerson* fPersons = nullptr;
  TTableGePersonLink* fPersonLinks = nullptr;
  TTableSOMisc* fQualityNotes = nullptr;
  // Kept for the table's life; it reads the company the calling thread is on at each call, not
  // the one this table was on when it was made.
  TBDOCvqDataService* fDataService = nullptr;
  // The class method is called instead; kept empty.
  TPersonController* fPersonController = nullptr;
};

}  // namespace brennic
