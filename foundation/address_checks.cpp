#include "foundation/address_checks.h"

#include <algorithm>

#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/regular_expression.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

bool Contains(const String& text, std::u16string_view part) {
  return text.find(part) != String::npos;
}

bool MatchesIgnoringCase(const String& text, const String& pattern) {
  return RegExIsMatch(text, pattern, {.ignoreCase = true});
}

}  // namespace

bool IsValidX400Address(const String& text) {
  const String upper = UpperCase(text);
  if (upper.empty()) return true;
  if (Contains(upper, u";") || !Contains(upper, u"/C=")) return false;
  return Contains(upper, u"/A=") || Contains(upper, u"/ADMD=");
}

bool IsValidEmailAddress(const String& text) {
  // The hyphen stands last in the class, so that it is itself and never a range: a range there
  // once let "@", "," and "<" into the local part.
  static const String kPattern =
      u"^[A-Za-z0-9._%+áÁéÉíÍóÓúÚýÝðÐþÞæÆöÖ-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$";
  return MatchesIgnoringCase(text, kPattern);
}

bool IsValidEmailList(const String& text) {
  if (TrimChar(text, u' ').empty()) return false;
  String rest = text;
  std::replace(rest.begin(), rest.end(), u',', u';');
  bool valid = false;
  do {
    String token;
    ExtractToken(rest, ';', token);
    valid = IsValidEmailAddress(TrimLeftChar(token, u' '));
  } while (valid && !rest.empty());
  return valid;
}

int GetCreditCardType(const String& text) {
  if (MatchesIgnoringCase(text, u"^4[0-9]{12}(?:[0-9]{3})?$")) return 1;
  if (MatchesIgnoringCase(text, u"^5[1-5][0-9]{14}$")) return 2;
  if (MatchesIgnoringCase(text, u"^3[47][0-9]{13}$")) return 3;
  return 0;
}

String MaskCardNumber(const String& text) {
  const String stars(12, u'*');
  if (UpperCase(text.substr(0, 6)) == u"VCARD_") return stars;
  if (text.size() <= 10) {
    const String padded = text.size() < 4 ? String(4 - text.size(), u'0') + text : text;
    return stars + padded.substr(padded.size() - 4);
  }
  return text.substr(0, 6) + String(text.size() - 10, u'*') + text.substr(text.size() - 4);
}

String FormatSevenCharCode(const String& text) {
  return text.size() == 7 ? text.substr(0, 6) + u"-" + text.substr(6) : text;
}

int32_t BankLedgerKind(const AnsiStr& bankCode) {
  static constexpr struct {
    const char* prefix;
    int32_t kind;
  } kBanks[] = {{"01", 1}, {"05", 2}, {"03", 3}, {"11", 4}, {"07", 5}};
  const AnsiStr prefix = bankCode.substr(0, 2);
  for (const auto& bank : kBanks) {
    if (prefix == bank.prefix) return bank.kind;
  }
  return 0;
}

}  // namespace brennic
