// TBaseVariationTable ("_TBaseVariationTable"): the item-variation level of the line chain. For
// now it carries only its deciding virtuals; the variation handling itself joins here.
#pragma once

#include "records/base/table_base_serial.h"

namespace brennic {

class TBaseVariationTable : public TTableBaseSerial {
 public:
  using TTableBaseSerial::TTableBaseSerial;

  virtual bool SupportsVariations() const = 0;
  // Inventory-count lines answer true.
  virtual bool IsCountingLine() const { return false; }
  // Whether the variation checks look at serial numbers.
  virtual bool CheckSerialNumbers() const { return true; }
  // Whether the current line's item has variations.
  virtual bool ItemUsesVariations() const { return false; }

 protected:
  String ClassName() const override { return u"_TBaseVariationTable"; }
};

}  // namespace brennic
