// The member organisation's funds: the same DOFUNDS.DAT file as the donation funds, seen as the
// ledger's third dimension. A fund is booked in this company or in a booking company of the
// installation, whose accounts, bank accounts and department it then names.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TValidationMessages;
class TvqDefaultDatabase;

class TTableOrFund : public TBoundTable<DoFundObject> {
 public:
  TTableOrFund();
  void Validate(StringList* warningMessage) override;
  using TvqTable::CanDelete;
  // False while a donation or fund transaction names the fund; the text is always set.
  bool CanDelete(String& errorText) override;

 protected:
  void InternalOpen() override;
  // Clears the accounts of the company the fund is not booked in.
  void InternalPost() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableOrFund"; }

 private:
  // Each failing check moves focus to its field.
  void ValidateCustomerList(TvqDefaultDatabase& company, TValidationMessages& messages,
                            TvqField*& focus);
  void ValidateBookingCompany(TvqDefaultDatabase& company, TValidationMessages& messages,
                              TvqField*& focus);
};

}  // namespace brennic
