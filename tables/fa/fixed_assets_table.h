// The fixed assets register (FAASSETS.DAT). The asset rules come with the fixed-assets module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableFAAssets : public TBoundTable<FAAssetsObject> {
 public:
  TTableFAAssets();

 protected:
  String ClassName() const override { return u"_TTableFAAssets"; }
};

}  // namespace brennic
