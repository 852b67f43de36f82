/*
 * Trims by moving two ends inwards and shifts ASCII letters by 0x20; an accented letter keeps its
 * case.
 */
#include "platform/string_functions.h"

namespace brennic {

String Trim(const String& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (end > begin && text[end - 1] <= u' ') --end;
  // For a text of blanks begin meets end, giving an empty result.
  return text.substr(begin, end - begin);
}

String UpperCase(String text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 0x20);
  }
  return text;
}

String LowerCase(String text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
  }
  return text;
}

}  // namespace brennic
