// The donation transactions ("DOTRANS.DAT", the file the member-organisation fund transactions
// share): each gift booked to a supporter, fund and appeal, with the supporter's name and e-mail
// and the first page of the row's memo as calculated fields.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/me_records.h"

namespace brennic {

class TTableDoTransaction : public TBoundTable<DoTransObject> {
 public:
  TTableDoTransaction();
  // The calculated fields; null until the first open builds the fields.
  TvqField* SupporterName() const { return fSupporterName; }
  TvqField* MemoText() const { return fMemoText; }
  TvqField* SupporterEmail() const { return fSupporterEmail; }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  String ClassName() const override { return u"_TTableDoTransaction"; }

 private:
  TvqField* fSupporterName = nullptr;
  TvqField* fMemoText = nullptr;
  TvqField* fSupporterEmail = nullptr;
};

}  // namespace brennic
