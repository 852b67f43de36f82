// The VAT codes (GETAX) and their history of rates (GETAXOLD). New rows of both start from the
// stored default record. A new code is in use, on the VAT report and reconciled; a code needs
// its number, and mixed business is allowed only on input VAT when the company uses it.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGETaxCodes : public TBoundTable<GETaxObject> {
 public:
  TTableGETaxCodes();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableGETaxCodes"; }
};

class TTableGETaxOldPercent : public TBoundTable<GETaxOldObject> {
 public:
  TTableGETaxOldPercent();

 protected:
  String ClassName() const override { return u"_TTableGETaxOldPercent"; }
};

}  // namespace brennic
