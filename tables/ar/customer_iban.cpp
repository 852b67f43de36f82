#include "tables/ar/customer_iban.h"

#include <algorithm>

#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr size_t kMovedLength = 4;  // the country and the check digits

}  // namespace

std::vector<IbanFailure> CustomerIbanFailures(const String& iban) {
  // The general test but for its checksum, which is taken here from the trimmed number whole.
  std::vector<IbanFailure> failures = IbanFailures(iban);
  std::erase(failures, IbanFailure::kChecksum);
  const String trimmed = Trim(iban);
  const size_t moved = std::min(trimmed.size(), kMovedLength);
  if (!IbanRearrangedPassesMod97(trimmed.substr(moved) + trimmed.substr(0, moved))) {
    failures.push_back(IbanFailure::kChecksum);
  }
  return failures;
}

}  // namespace brennic
