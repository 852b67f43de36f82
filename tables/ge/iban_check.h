// The IBAN test of an account number (ISO 13616): a listed country, allowed check digits, the
// country's length and the MOD 97-10 checksum (ISO 7064).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct IbanCountry {
  const char16_t* code;  // ISO 3166 two letters
  int32_t length;        // of the whole IBAN
};

// Every country the test knows, in the order the system lists them.
const std::vector<IbanCountry>& IbanCountries();

// The 1-based place of the two-letter code in IbanCountries (case-sensitive); 0 when absent.
int32_t FindIbanCountry(const String& code);
// Check digits "00", "01" and "99" are never given.
bool IbanCheckDigitsAllowed(const String& checkDigits);
// The number, trimmed, is as long as its country's IBANs; an unlisted country fails.
bool IbanHasCountryLength(const String& iban);
// The remainder of a digit string modulo 97, worked through in chunks of at most seven digits.
int32_t IbanMod97(const String& digits);
// A number with its country and check digits moved behind the rest: letters as two digits
// (A = 10 .. Z = 35), the remainder modulo 97 is 1. Any character outside A-Z and 0-9 fails.
bool IbanRearrangedPassesMod97(const String& rearranged);
// The checksum: the first four characters moved behind the rest, then as above.
bool IbanIsValid(const String& iban);

enum class IbanFailure { kCountry, kCheckDigits, kLength, kChecksum };
// Every test the number fails, in the order above; empty for a valid IBAN.
std::vector<IbanFailure> IbanFailures(const String& iban);

}  // namespace brennic
