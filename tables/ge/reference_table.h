// The reference register (GEREFR): payees and persons referred to. A number found in the
// national register fills the person's data; a reference of the pay-slip kind (RSK201) needs a
// valid identification number and a known post code.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeReference : public TBoundTable<GeReferenceObject> {
 public:
  TTableGeReference() : TBoundTable(u"COMPANY", IDTABLEGEREFERENCE) {}
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;
  String ClassName() const override { return u"_TTableGeReference"; }

 private:
  void FillFromNationalRegister(const String& number);
};

}  // namespace brennic
