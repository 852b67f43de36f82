// The donation funds ("DOFUNDS.DAT"): each fund names an optional parent fund, a fund group, a
// type with its subtype, ledger accounts, dimensions and a pair of SoFA classes (income and
// expenditure) that the table keeps matched. The same file is the general third dimension, and
// the member-organisation fund class works on it too.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TValidationMessages;
class TvqDefaultDatabase;

class TTableDoFund : public TBoundTable<DoFundObject> {
 public:
  TTableDoFund();
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // False with the text while transactions or child funds refer to the fund.
  bool CanDelete(String& errorText) override;

 protected:
  void DoCreateFields() override;
  // Setting one SoFA class sets its partner; the partner's change does not come back here.
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableDoFund"; }

 private:
  void ValidateParent(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidateGroupAndType(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidateSoFAClasses(TvqDefaultDatabase& company, TValidationMessages& messages);
  void ValidateAccountsAndDimensions(TvqDefaultDatabase& company, TValidationMessages& messages);

  bool fPairingSoFAClasses = false;
};

}  // namespace brennic
