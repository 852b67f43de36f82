#include "documents/edoc/xml_references.h"

#include <charconv>
#include <cstdint>

namespace brennic {
namespace {

bool IsXmlChar(uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A character reference's value; false for no digits, other characters or one past Unicode.
bool CharacterValue(std::string_view digits, int base, uint32_t& value) {
  if (digits.empty()) return false;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return error == std::errc() && end == digits.data() + digits.size();
}

// The fault of the reference that begins at xml[at], an '&'; empty when XML reads it.
std::string ReferenceFault(std::string_view xml, size_t at) {
  const size_t end = xml.find_first_of(";<&\"' \t\r\n", at + 1);
  if (end == std::string_view::npos || xml[end] != ';') return "a '&' that begins no reference";
  const std::string_view name = xml.substr(at + 1, end - at - 1);
  if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") return {};
  const std::string reference = "&" + std::string(name.substr(0, 40)) + ";";
  if (!name.starts_with('#')) return "the undeclared entity " + reference;
  uint32_t value = 0;
  const bool hex = name.starts_with("#x");
  if (!CharacterValue(name.substr(hex ? 2 : 1), hex ? 16 : 10, value) || !IsXmlChar(value)) {
    return "the reference " + reference + " to a character XML forbids";
  }
  return {};
}

// The first raw character that XML forbids: the control characters and U+FFFE, U+FFFF.
TXmlTextFault ForbiddenCharacter(std::string_view xml) {
  for (size_t i = 0; i < xml.size(); ++i) {
    const auto c = static_cast<unsigned char>(xml[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      return {i, "the control character " + std::to_string(c) + ", which XML forbids"};
    }
    const auto byte = [&](size_t at) {
      return at < xml.size() ? static_cast<unsigned char>(xml[at]) : 0;
    };
    if (c == 0xEF && byte(i + 1) == 0xBF && (byte(i + 2) == 0xBE || byte(i + 2) == 0xBF)) {
      return {i, "the character U+FFFE or U+FFFF, which XML forbids"};
    }
  }
  return {};
}

// Where the markup that begins at xml[at] ('<') ends, its last character; npos when it does not.
// Inside a tag, the references of its quoted attribute values are checked.
size_t MarkupEnd(std::string_view xml, size_t at, TXmlTextFault& fault) {
  const std::string_view rest = xml.substr(at);
  const auto skipTo = [&](std::string_view close) {
    const size_t found = xml.find(close, at);
    return found == std::string_view::npos ? found : found + close.size() - 1;
  };
  if (rest.starts_with("<!--")) return skipTo("-->");
  if (rest.starts_with("<![CDATA[")) return skipTo("]]>");
  if (rest.starts_with("<?")) return skipTo("?>");
  char quote = 0;
  for (size_t i = at + 1; i < xml.size(); ++i) {
    const char c = xml[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      if (c == '&' && fault.what.empty()) {
        if (std::string what = ReferenceFault(xml, i); !what.empty()) fault = {i, std::move(what)};
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

TXmlTextFault FindXmlTextFault(std::string_view xml) {
  TXmlTextFault fault = ForbiddenCharacter(xml);
  for (size_t i = 0; i < xml.size() && fault.what.empty(); ++i) {
    if (xml[i] == '<') {
      i = MarkupEnd(xml, i, fault);
      if (i == std::string_view::npos) break;
    } else if (xml[i] == '&') {
      if (std::string what = ReferenceFault(xml, i); !what.empty()) fault = {i, std::move(what)};
    }
  }
  return fault;
}

}  // namespace brennic
