// The vendor's expense account for an invoice's VAT rate: the first of the vendor's accounts whose
// VAT percentage on the invoice date is the invoice's.
#pragma once

#include <functional>
#include <vector>

#include "platform/text.h"

namespace brennic::lookups {

// Percentages are equal within a relative 1e-12 of the smaller, and never closer than 1e-12.
bool SameTaxPercent(double p, double t);
// The first account, blanks trimmed away to test for empty, whose percentOf is taxPercent; empty
// when none.
String FirstAccountOfTaxPercent(const std::vector<String>& accounts, double taxPercent,
                                const std::function<double(const String&)>& percentOf);

}  // namespace brennic::lookups
