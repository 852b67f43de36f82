// The donation supporters ("DOSUPPRT.DAT"), keyed by IdNumber: the persons and organisations who
// give. A supporter shows its name and two ages as calculated fields, may be numbered from a
// company counter, keeps its name in its gift-aid declarations current, takes its declarations,
// mandates, cards, pledges, memos and person links with it when deleted, and is not deleted
// while it has transactions.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableDoCreditCard;
class TTableDoGADS;
class TTableDoPledge;
class TTableDoSOMandate;
class TValidationMessages;
class TvqDefaultDatabase;

class TTableDoSupporter : public TBoundTable<DoSupporterObject> {
 public:
  TTableDoSupporter();
  ~TTableDoSupporter() override;
  // When set, Validate stops after the id-number and post-code steps; nothing here sets it.
  bool fSkipCheck = false;
  // The calculated fields; null until the first open builds the fields.
  TvqField* Name() const { return fName; }
  TvqField* Age() const { return fAge; }
  TvqField* MembershipAge() const { return fMembershipAge; }
  // The companions on the supporter's database, made and opened on first use.
  TTableDoGADS& GADSTable();
  TTableDoSOMandate& SOMandateTable();
  TTableDoCreditCard& CreditCardTable();
  TTableDoPledge& PledgeTable();
  // The display name of the record's name parts: "surname, first middle".
  String ComposedName() const;
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // False with the text while the supporter has donation transactions.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  // The companions' rows, memos and person links, then the row: one transaction.
  void InternalDelete() override;
  // An organisation loses its personal name parts and its declarations take the new name: one
  // transaction with the row's own write.
  void InternalPost() override;
  String ClassName() const override { return u"_TTableDoSupporter"; }

 private:
  void UpdateDeclarationNames();
  void ValidateRegisters(TvqDefaultDatabase& company, TValidationMessages& messages);
  void AddAddressWarnings(StringList& warnings);

  TvqField* fName = nullptr;
  TvqField* fAge = nullptr;
  TvqField* fMembershipAge = nullptr;
  TTableDoGADS* fGADSTable = nullptr;
  TTableDoSOMandate* fSOMandateTable = nullptr;
  TTableDoCreditCard* fCreditCardTable = nullptr;
  TTableDoPledge* fPledgeTable = nullptr;
};

}  // namespace brennic
