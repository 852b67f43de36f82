// A vendor's item catalogue as received from the vendor (APVENDIN.DAT), with a memo per row that
// is written and deleted with the row in one transaction.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

class TTableAPVendorIn : public TBoundTable<APVendInObject> {
 public:
  TTableAPVendorIn();
  // The calculated memo; null until the first open builds the fields.
  TvqField* Memo() const { return fMemo; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableAPVendorIn"; }

 private:
  TvqField* fMemo = nullptr;
};

}  // namespace brennic
