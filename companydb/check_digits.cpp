#include "companydb/check_digits.h"

#include "platform/exception.h"

namespace brennic {
namespace {

constexpr std::u16string_view kModulus11Weights = u"234567234567234567234567";

int DigitAt(const String& base, size_t i) {
  const char16_t c = base[i];
  if (c < u'0' || c > u'9') throw EConvertError(u"'" + base + u"' is not a valid integer value");
  return c - u'0';
}

}  // namespace

char16_t Modulus10CheckDigit(const String& base) {
  int sum = 0;
  for (size_t k = 0; k < base.size(); ++k) {
    sum += DigitAt(base, base.size() - 1 - k) * (k % 2 == 0 ? 3 : 1);
  }
  const int rest = sum % 10;
  return static_cast<char16_t>(u'0' + (rest == 0 ? 0 : 10 - rest));
}

char16_t Modulus11CheckCharacter(const String& base) {
  if (base.size() > kModulus11Weights.size()) {
    throw EConvertError(u"'" + base + u"' is too long for a modulus 11 check digit");
  }
  int sum = 0;
  for (size_t k = 0; k < base.size(); ++k) {
    sum += DigitAt(base, base.size() - 1 - k) * (kModulus11Weights[k] - u'0');
  }
  const int rest = sum % 11;
  if (rest == 0) return u'0';
  if (rest == 1) return u'X';
  return static_cast<char16_t>(u'0' + 11 - rest);
}

}  // namespace brennic
