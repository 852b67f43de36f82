// BaseLineTable ("_BaseLineTable"): the line base most line tables of the modules derive from.
// Serial numbers and variations stay off until an heir overrides the deciding virtuals.
#pragma once

#include "records/base/base_variation_table.h"

namespace brennic {

class BaseLineTable : public TBaseVariationTable {
 public:
  using TBaseVariationTable::TBaseVariationTable;

  bool SupportsVariations() const override { return false; }

 protected:
  String ClassName() const override { return u"_BaseLineTable"; }
};

}  // namespace brennic
