/*
 * Tests barcodes, book numbers and container numbers by their check digits, and splits price and
 * weight labels into item and value. The 13-digit tests share one weighted sum, while ISBN-10 and
 * container numbers use remainders by 11. Price and weight labels differ in their second digit,
 * which decides which value function can give something other than 0. Only the container check
 * explains a failure, through its output texts.
 */
#include "foundation/product_codes.h"

#include <algorithm>

#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

bool IsCodeDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool AllDigits(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), IsCodeDigit);
}

// Characters as the check-digit sums count them: the code minus that of '0', digit or not.
int DigitValue(char16_t c) { return static_cast<int>(c) - u'0'; }

int WeightedEanSum(std::u16string_view digits) {
  int sum = 0;
  // Weights alternate 1, 3 from the left: 123456789012 gives 26 + 3 * 22 = 92, so its check digit
  // is 8.
  for (size_t i = 0; i < digits.size(); ++i) sum += DigitValue(digits[i]) * (i % 2 == 0 ? 1 : 3);
  return sum;
}

// C++ remainders take the sign of the dividend, and a character below '0' counts as negative:
// Mod(-3, 10) is 7, where -3 % 10 is -3.
int Mod(int value, int divisor) { return (value % divisor + divisor) % divisor; }

bool IsInStoreCode(const String& text, char16_t lowKind, char16_t highKind) {
  return text.size() == 13 && text[0] == u'2' && text[1] >= lowKind && text[1] <= highKind;
}

double InStoreValue(const String& text) {
  // Characters 8 to 12 hold the value, taken unscaled: "2012345012349" gives 1234.
  const AnsiStr value = ToAnsi(text.substr(7, 5));
  return IsNumberShort(value) ? static_cast<double>(StrToFloatLocale(value)) : 0;
}

// ISO 6346 letter values run from 10 and leave out the multiples of 11.
int ContainerLetterValue(char16_t letter) {
  // A is 10, B is 12 since 11 is skipped, K is 21 and L is 23. The letter must be A to Z, which
  // IsValidContainerNumber tests first.
  int value = 10;
  for (char16_t c = u'A'; c < letter; ++c) {
    ++value;
    if (value % 11 == 0) ++value;
  }
  return value;
}

}  // namespace

bool EAN13CheckDigitValid(const String& text) {
  const String digits = RemoveChar(text, u' ');
  if (digits.empty() || digits.size() > 20) return false;
  const String padded = FromAnsi(ZeroPadShort(ToAnsi(digits), 13)).substr(0, 13);
  const int c = WeightedEanSum(std::u16string_view(padded).substr(0, 12)) % 10;
  return DigitValue(padded[12]) == (10 - c) % 10;
}

bool IsValidBarcode(const String& text) {
  if (RemoveChar(text, u' ').empty()) return false;
  // Label codes are accepted by length and first two characters, before the check digit is looked
  // at.
  if (IsPriceBarcode(text) || IsWeightBarcode(text)) return true;
  return AllDigits(text) && EAN13CheckDigitValid(text);
}

bool IsPriceBarcode(const String& text) { return IsInStoreCode(text, u'0', u'2'); }

bool IsWeightBarcode(const String& text) { return IsInStoreCode(text, u'3', u'7'); }

String BarcodeItemPart(const String& text) {
  // Zeros replace the value and the check digit, so labels of one item with different values give
  // the same text, such as "2012345000000".
  if (IsPriceBarcode(text) || IsWeightBarcode(text)) return text.substr(0, 7) + u"000000";
  return text;
}

double BarcodePriceValue(const String& text) {
  return IsPriceBarcode(text) ? InStoreValue(text) : 0;
}

double BarcodeWeightValue(const String& text) {
  return IsWeightBarcode(text) ? InStoreValue(text) : 0;
}

bool IsThirteenDigits(const AnsiStr& text) {
  return text.size() == 13 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

char16_t Ean13CheckChar(const String& text) {
  const int sum = WeightedEanSum(std::u16string_view(text).substr(0, 12));
  return static_cast<char16_t>(u'0' + Mod(10 - sum % 10, 10));
}

char16_t Isbn10CheckChar(const String& text) {
  const std::u16string_view digits = std::u16string_view(text).substr(0, 9);
  int sum = 0;
  for (size_t i = 0; i < digits.size(); ++i)
    sum += DigitValue(digits[i]) * static_cast<int>(10 - i);
  // 123456789 sums to 210, which leaves 1, so c is 10 and is written as X. The outer Mod turns 11
  // into 0.
  const int c = Mod(11 - Mod(sum, 11), 11);
  return c == 10 ? u'X' : static_cast<char16_t>(u'0' + c);
}

bool IsValidISBN10(const String& text) {
  const String upper = UpperCase(text);
  if (upper.size() != 10 || !AllDigits(std::u16string_view(upper).substr(0, 9))) return false;
  if (!IsCodeDigit(upper[9]) && upper[9] != u'X') return false;
  return upper[9] == Isbn10CheckChar(upper);
}

bool IsValidISBN13(const String& text) {
  if (text.size() != 13 || !AllDigits(std::u16string_view(text).substr(0, 12))) return false;
  return text[12] == Ean13CheckChar(text);
}

// checkChar stays empty when the length or the letters are wrong; once they pass it holds the
// expected character, on success too.
bool IsValidContainerNumber(const String& text, String& checkChar, String& message) {
  checkChar.clear();
  message.clear();
  if (text.size() != 11) {
    message = SafeFormat(u"Gámanúmer er ekki af réttri lengd(11)", {});
    return false;
  }
  if (!std::all_of(text.begin(), text.begin() + 4,
                   [](char16_t c) { return c >= u'A' && c <= u'Z'; })) {
    message = SafeFormat(
        u"Gámanúmer er ekki á réttu formi, fyrstu 4 stafirnir eiga að vera bókstafir", {});
    return false;
  }
  int sum = 0;
  for (size_t i = 0; i < 10; ++i) {
    const int value = i < 4 ? ContainerLetterValue(text[i]) : DigitValue(text[i]);
    sum += value << i;
  }
  // AAAA000000 sums to 10 * (1 + 2 + 4 + 8) = 150, which leaves 7. A remainder of 10 becomes check
  // digit 0.
  const int check = Mod(sum, 11) % 10;
  checkChar = String(1, static_cast<char16_t>(u'0' + check));
  if (text[10] == checkChar[0]) return true;
  message =
      SafeFormat(u"Gámanúmer stenst ekki vartöluprófun, vartalan ætti að vera %s", {checkChar});
  return false;
}

}  // namespace brennic
