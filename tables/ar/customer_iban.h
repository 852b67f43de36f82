// The IBAN test of a customer's bank number: the country and the check digits are read from the
// number as typed, its length and checksum from the number without its surrounding blanks.
#pragma once

#include <vector>

#include "platform/text.h"
#include "tables/ge/iban_check.h"

namespace brennic {

// Every test the number fails (country, check digits, length, checksum, in that order); empty
// when it is a valid IBAN of a listed country.
std::vector<IbanFailure> CustomerIbanFailures(const String& iban);

}  // namespace brennic
