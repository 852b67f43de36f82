// A small property-tax assessment as its five files: two assets, two payers, one charge code,
// three due dates and the totals rows, every sum in agreement.
#pragma once

#include "tables/gl/property_tax/fastegj_controller.h"

namespace brennic::test_support {

struct PropertyTaxFiles {
  TCsvStringList gjoldteg, g, f, gbr, d;
};

PropertyTaxFiles SmallAssessment(const String& number);

}  // namespace brennic::test_support
