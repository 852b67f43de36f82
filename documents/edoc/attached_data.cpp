/*
 * Strips blanks, tabs and line breaks from an embedded file's text, then hands the rest to the
 * Base64 decoder.
 */
#include "documents/edoc/attached_data.h"

#include "foundation/base64.h"

namespace brennic {

AnsiStr DecodeAttachedData(std::string_view base64Utf8) {
  String text;
  text.reserve(base64Utf8.size());
  for (const char c : base64Utf8) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += static_cast<char16_t>(c);
  }
  return DecodeBase64(text);
}

}  // namespace brennic
