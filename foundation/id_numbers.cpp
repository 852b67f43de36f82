#include "foundation/id_numbers.h"

#include <algorithm>

#include "foundation/locale_manager.h"

namespace brennic {
namespace {

bool IsTenDigits(const AnsiStr& text) {
  return text.size() == 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Digit(const AnsiStr& text, size_t index) { return text[index] - '0'; }

int WeightedSum(const AnsiStr& text, const int (&weights)[9]) {
  int sum = 0;
  for (size_t i = 0; i < 9; ++i) sum += weights[i] * Digit(text, i);
  return sum;
}

}  // namespace

bool IsValidIcelandicId(const AnsiStr& text) {
  static constexpr int kWeights[9] = {3, 2, 7, 6, 5, 4, 3, 2, 1};
  return IsTenDigits(text) && WeightedSum(text, kWeights) % 11 == 0;
}

bool IsValidDanishId(const AnsiStr& text) {
  static constexpr int kWeights[9] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
  if (!IsTenDigits(text)) return false;
  const int sum = WeightedSum(text, kWeights);
  return sum == 0 || Digit(text, 9) == 11 - sum % 11;
}

bool IsValidSwedishId(const AnsiStr& text) {
  if (!IsTenDigits(text)) return false;
  if (Digit(text, 2) >= 2) return true;
  int sum = 0;
  for (size_t i = 0; i < 9; ++i) {
    int d = Digit(text, i);
    if (i % 2 == 0) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
  }
  return sum == 0 || Digit(text, 9) == (10 - sum % 10) % 10;
}

bool IsValidIdNumber(const AnsiStr& text) {
  switch (TheLocaleManager.SystemCountry()) {
    case _scIceland:
      return IsValidIcelandicId(text);
    case _scDenmark:
      return IsValidDanishId(text);
    case _scSweden:
      return IsValidSwedishId(text);
    case _scEngland:
    case _scUSA:
      return true;
    default:
      return false;
  }
}

bool IsValidIdNumberStrict(const AnsiStr& text) {
  if (!IsValidIdNumber(text)) return false;
  return !(text.size() == 10 && text.find_first_not_of(text[0]) == AnsiStr::npos);
}

bool CheckLeadingIdNumber(AnsiStr& text, size_t maxLength) {
  if (text.size() < 10) return false;
  if (text.size() == 10) return IsValidIdNumberStrict(text);
  const AnsiStr leading = text.substr(0, 10);
  if (!IsValidIdNumberStrict(leading)) return false;
  text = leading.substr(0, maxLength);
  return true;
}

}  // namespace brennic
