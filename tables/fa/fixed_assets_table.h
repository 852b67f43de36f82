// The fixed assets register (FAASSETS.DAT): each asset's references must exist, its free-text
// memo (the calculated field "Memo") is written in the asset's own post transaction, and outside
// Iceland an asset with transactions is not deleted.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableFAAssets : public TBoundTable<FAAssetsObject> {
 public:
  TTableFAAssets();
  TvqField* Memo() const { return fMemo; }
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableFAAssets"; }
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalPost() override;

 private:
  TvqField* fMemo = nullptr;
};

}  // namespace brennic
