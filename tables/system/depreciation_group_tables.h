// The depreciation groups of the tax rules and the asset groups of the fixed-asset register.
#pragma once

#include "tables/system/code_list_tables.h"

namespace brennic {

class DepreciationGroupObject;
class DepreciationAssetGroupObject;

// DEPGRPS.DAT: a two-character group with its rate and the lowest and highest rates allowed.
class TTableDepreciationGroups : public TCodeListTable<DepreciationGroupObject> {
 public:
  TTableDepreciationGroups();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
};

// ADEPGRPS.DAT: the asset groups.
class TTableDepreciationAssetGroups : public TCodeListTable<DepreciationAssetGroupObject> {
 public:
  TTableDepreciationAssetGroups();
  void Validate(StringList* warningMessage) override;
};

}  // namespace brennic
