/*
 * Checks a text's written form before turning it into a value, and answers nullopt for whatever
 * does not fit, the empty text included, so that a caller can tell a bad value from 0 or false.
 */
#include "documents/edoc/ubl_lexical.h"

#include <charconv>

namespace brennic {

std::optional<double> XsDecimal(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) body.remove_prefix(1);
  bool digit = false;
  bool point = false;
  // Lets "5." and ".5" through; "1e3" and "1.2.3" fail here, a lone "-" at the digit test.
  for (const char c : body) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  // from_chars takes a '-' but no '+'.
  if (text[0] == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;  // too large
  return value;
}

std::optional<bool> XsBoolean(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

}  // namespace brennic
