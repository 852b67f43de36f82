// Inside the safe XML parser: what the parser would let through of text that is not XML. Our
// parser has no DTD, so an entity other than the five predefined ones is undeclared; it keeps
// such a reference as text and writes a character reference to a character XML forbids (&#0;
// ends the text there) without a word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brennic {

struct TXmlTextFault {
  size_t offset = 0;
  std::string what;  // empty: no fault
};

// The first reference in text or an attribute value that is neither one of the five predefined
// entities nor a character reference to a character XML allows, or the first character XML
// forbids anywhere (a control character other than tab, line feed and carriage return, U+FFFE,
// U+FFFF). Comments, CDATA sections and processing instructions are passed over, as their
// references are not references. xml is UTF-8.
TXmlTextFault FindXmlTextFault(std::string_view xml);

}  // namespace brennic
