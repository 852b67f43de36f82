#include "tables/ar/customer_iban.h"

#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr size_t kCountryLength = 2;
constexpr size_t kMovedLength = 4;  // the country and the check digits

String Part(const String& text, size_t pos, size_t count) {
  return pos >= text.size() ? String() : text.substr(pos, count);
}

}  // namespace

std::vector<IbanFailure> CustomerIbanFailures(const String& iban) {
  std::vector<IbanFailure> failures;
  if (FindIbanCountry(Part(iban, 0, kCountryLength)) == 0) failures.push_back(IbanFailure::kCountry);
  if (!IbanCheckDigitsAllowed(Part(iban, kCountryLength, 2))) {
    failures.push_back(IbanFailure::kCheckDigits);
  }
  if (!IbanHasCountryLength(iban)) failures.push_back(IbanFailure::kLength);
  const String trimmed = Trim(iban);
  const size_t moved = std::min(trimmed.size(), kMovedLength);
  if (!IbanRearrangedPassesMod97(trimmed.substr(moved) + trimmed.substr(0, moved))) {
    failures.push_back(IbanFailure::kChecksum);
  }
  return failures;
}

}  // namespace brennic
