// National identification numbers of persons and companies, checked by the installation country.
// A number is a short string of exactly ten digits, without hyphen or space.
#pragma once

#include "platform/text.h"

namespace brennic {

// Digits 1 to 9 weighted 3 2 7 6 5 4 3 2 1 sum to a multiple of 11; digit 10 is not tested.
bool IsValidIcelandicId(const AnsiStr& text);
// Digits 1 to 9 weighted 4 3 2 7 6 5 4 3 2 give s; valid when s is 0 or digit 10 is
// 11 - s mod 11 (so remainders 0 and 1 are never valid).
bool IsValidDanishId(const AnsiStr& text);
// Organisation numbers (digit 3 at least 2) pass unchecked; others by the Luhn sum of digits
// 1 to 9 against digit 10.
bool IsValidSwedishId(const AnsiStr& text);

// By the installation country: Iceland, Denmark and Sweden by their rules, Great Britain and the
// United States always true, any other country false.
bool IsValidIdNumber(const AnsiStr& text);
// IsValidIdNumber, and not ten equal digits.
bool IsValidIdNumberStrict(const AnsiStr& text);
// Ten characters: IsValidIdNumberStrict; fewer: false; more: the first ten are tested, and when
// they pass, text is cut to them (within maxLength).
bool CheckLeadingIdNumber(AnsiStr& text, size_t maxLength);

}  // namespace brennic
