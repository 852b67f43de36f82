#include "tables/ge/iban_check.h"

#include "platform/string_functions.h"

namespace brennic {
namespace {

constexpr size_t kCountryLength = 2;
constexpr size_t kMovedLength = 4;  // the country and the check digits
constexpr size_t kChunkDigits = 7;

// The characters from pos on, at most count of them; none past the end.
String Part(const String& text, size_t pos, size_t count) {
  return pos >= text.size() ? String() : text.substr(pos, count);
}

}  // namespace

int32_t FindIbanCountry(const String& code) {
  const std::vector<IbanCountry>& countries = IbanCountries();
  for (size_t i = 0; i < countries.size(); ++i) {
    if (code == countries[i].code) return static_cast<int32_t>(i) + 1;
  }
  return 0;
}

bool IbanCheckDigitsAllowed(const String& checkDigits) {
  return checkDigits != u"00" && checkDigits != u"01" && checkDigits != u"99";
}

bool IbanHasCountryLength(const String& iban) {
  const int32_t place = FindIbanCountry(Part(iban, 0, kCountryLength));
  if (place == 0) return false;
  return Trim(iban).size() == static_cast<size_t>(IbanCountries()[place - 1].length);
}

int32_t IbanMod97(const String& digits) {
  int64_t remainder = 0;
  for (size_t at = 0; at < digits.size(); at += kChunkDigits) {
    for (char16_t digit : digits.substr(at, kChunkDigits)) {
      remainder = remainder * 10 + (digit - u'0');
    }
    remainder %= 97;
  }
  return static_cast<int32_t>(remainder);
}

bool IbanRearrangedPassesMod97(const String& rearranged) {
  String digits;
  for (char16_t c : rearranged) {
    if (c >= u'0' && c <= u'9') {
      digits += c;
    } else if (c >= u'A' && c <= u'Z') {
      const int value = c - u'A' + 10;
      digits += static_cast<char16_t>(u'0' + value / 10);
      digits += static_cast<char16_t>(u'0' + value % 10);
    } else {
      return false;
    }
  }
  return IbanMod97(digits) == 1;
}

bool IbanIsValid(const String& iban) {
  const size_t length = Trim(iban).size();
  if (length < kMovedLength) return false;
  return IbanRearrangedPassesMod97(
      Trim(iban.substr(kMovedLength, length - kMovedLength) + iban.substr(0, kMovedLength)));
}

std::vector<IbanFailure> IbanFailures(const String& iban) {
  std::vector<IbanFailure> failures;
  if (FindIbanCountry(Part(iban, 0, kCountryLength)) == 0) failures.push_back(IbanFailure::kCountry);
  if (!IbanCheckDigitsAllowed(Part(iban, kCountryLength, 2))) {
    failures.push_back(IbanFailure::kCheckDigits);
  }
  if (!IbanHasCountryLength(iban)) failures.push_back(IbanFailure::kLength);
  if (!IbanIsValid(iban)) failures.push_back(IbanFailure::kChecksum);
  return failures;
}

}  // namespace brennic
